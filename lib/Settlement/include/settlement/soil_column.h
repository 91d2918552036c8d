// The settlement soil column: layers from the top down under one point.
//
// Elevations fall downward: the programs build their columns with the top at
// elevation 0 (the ground surface or the foundation base), so a depth d below
// the top is the elevation -d. Thicknesses m; moduli in the caller's unit, the
// same unit as the pressures it passes (kPa with kPa gives settlements in m).
#pragma once

namespace settlement {

struct soil_layer_date {
  float thick = 0;        // m
  float gama = 0;         // unit weight, kN/m3
  float gama_f = 0;       // buoyant unit weight, kN/m3
  float Es = 0;           // compression modulus
  float E2 = 0;           // second modulus; Es stands in for it when not above 0.00001
  float compression = 0;  // written by the layer settlement: the layer's share of the settlement
  float integral = 0;     // written with it: the stress-coefficient integral z2*a2 - z1*a1 (m)
  float reserved = 0;     // cleared by the callers
};

class soil_date_xy {
 public:
  int num = 0;             // layer count
  float top = 1.0f;        // elevation of the top of the first layer
  float water = -100.0f;   // elevation of the groundwater table
  float head2 = -1.0f;     // further header values, carried by the cuts
  float head3 = 1.0f;
  float head4 = 200.0f;
  float head5 = 1.0f;
  soil_layer_date* layers = nullptr;

  soil_date_xy() = default;
  ~soil_date_xy();
  soil_date_xy(const soil_date_xy& other);
  soil_date_xy& operator=(const soil_date_xy& other);

  // Replaces the layers by n cleared ones (none when n <= 0); 1 on success.
  int Prepare_Memery(int n);
  // Frees the layer array; the column is left without layers.
  void free();

  float Get_Total_Thick() const;
  // 1 and the top and bottom elevations of layer n; 0 with both at the bottom
  // of the last layer when n is not a layer.
  int Get_Z1_Z2(int n, float& z1, float& z2) const;

  soil_layer_date& operator[](int i) { return layers[i]; }
  const soil_layer_date& operator[](int i) const { return layers[i]; }
};

// How a cut treats boundaries near the cut level. The dewatering program's
// columns take boundaries within 0.00001 as equal, keep a cut layer at least
// 0.0001 thick and never report a cut below the last layer.
enum class CutRule { Standard, Dewatering };

// out becomes the part of src below z: top z, src's other header values, the
// layer containing z (shortened) and all below it. A boundary within 1e-7 of z
// is the top of the lower layer. z below the last layer: "Error in
// get_soil_date_down" (301), and nothing is filled once JS_ERROR_CODE is set.
void get_soil_date_down(const soil_date_xy& src, soil_date_xy& out, float z, CutRule rule = CutRule::Standard);
// out becomes the part of src above z: src's header, the layers from the top
// down to the one containing z, cut at z. A z within 1e-7 of a layer's bottom
// counts in that layer. No layer containing z: "Error in get_soil_date_up"
// (301), and nothing is copied once JS_ERROR_CODE is set.
void get_soil_date_up(const soil_date_xy& src, soil_date_xy& out, float z, CutRule rule = CutRule::Standard);

}  // namespace settlement
