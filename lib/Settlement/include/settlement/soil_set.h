// The soil layer set of the foundation programs: a horizontally layered
// column with its ground and water elevations and, per layer, unit weights,
// moduli and strength values. It cuts itself at an elevation, gives the
// vertical self-weight stress (buoyant below the water) and the Rankine
// active and passive pressures (water added below the table, the active
// tension zone cut off), and reads and writes the binary and text forms in
// which layer sets are kept. Elevations in m, falling downward; unit
// weights kN/m^3; stresses and pressures kPa.
//
// The settlement sums work over this set too: they read Es and Es1 and keep
// a layer's compression in e, its stress-coefficient integral in w and
// leave f to the callers, who clear it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace soilset {

struct soil_layer_xy {
  int32_t Type = 0;
  int32_t m_nReserve = 0;
  float Thick = 5.0f;
  float Gama = 18.0f;
  float m_fGamaFu = 10.0f;  // buoyant, below the water
  float Es = 1.0e5f;
  float Es1 = 1.5e5f;
  float fk = 150.0f;
  float zts = 1.0f;
  float e = 0.7f;   // void ratio
  float w = 0.4f;   // water content, %
  float c = 12.0f;  // kPa
  float sita = 25.0f;  // degrees
  float m_fCoefA = 1.0f;
  float m_fCoefB = 1.0f;
  float m_fCoefC = 100.0f;
  float m_fCoefD = 1.0f;
  float f = 150.0f;
};

constexpr int kSoilLayerBytes = 72;

// How a cut treats boundaries near the cut level. The dewatering program's
// columns take an elevation within 0.00001 of either boundary of a layer as
// in that layer, keep a cut layer at least 0.0001 thick and cut without a
// report outside the column.
enum class CutRule { Standard, Dewatering };

class soil_date_xy {
 public:
  int32_t Layer_num = 0;
  float dmbg = 1.0f;     // top (ground) elevation
  float dxsbg = -100.0f;  // water elevation
  float jdbg = -1.0f;
  float d_bg = 1.0f;
  float f1 = 200.0f;
  float zts = 1.0f;
  std::vector<soil_layer_xy> m_pLayer;  // top first; Layer_num entries

  // Layer_num layers of the defaults; 1.
  int SetLayers(int n);
  // Drop the layers: free when the set is done with them, init when another
  // set has taken them over. The count goes with them, so that no query
  // walks layers that are gone.
  void free() { SetLayers(0); }
  void init() { SetLayers(0); }

  // The layer holding z (a boundary belongs to the upper layer), or -1.
  int get_soil_layer_id(float z) const;
  float Get_Total_Thick() const;
  // 1 and the top and bottom of layer n; 0 with both at the column's bottom.
  int Get_Z1_Z2(int n, float& top, float& bottom) const;
  // The part below or above z into out, which is left unchanged after
  // "Error in get_soil_date_down" / "..._up" (301) when no layer holds z.
  void get_soil_date_down(soil_date_xy& out, float z, CutRule rule = CutRule::Standard) const;
  void get_soil_date_up(soil_date_xy& out, float z, CutRule rule = CutRule::Standard) const;

  // Vertical self-weight stress at z (0 at or above the top, and below the
  // column after the cut's report), and at the column's bottom.
  float get_soil_stress_z(float z) const;
  float get_soil_stress_bottom() const;

  // m_fCoefA of layer i: 1.1 when fk >= 50, else 1.0.
  float set_fk_coef(int i);
  // gamma' = Gama / (1 + 0.01 w) - 10 / (1 + e), stored; a negative value is
  // reported ("计算中发现浮容重为负 !", 205) and taken as 0.
  float cal_gama_fu(int i);

  // Active pressure under a surcharge q, passive pressure, at z; the
  // strength of the layer holding z; water 10 (dxsbg - z) added below it.
  float get_press_a_z(float q, float z) const;
  float get_press_p_z(float z) const;

  // Distributions from the top down: the ground, the water table where it
  // lies inside a layer and every layer's bottom, each with the value of
  // the layer above it and the value just below (0.001 lower). Vertical
  // stress with the surcharge; active pressure with its tension zone cut
  // off down to the zero point, which is inserted; passive pressure. The
  // number of points, or 0 after a message (the vectors then empty).
  int cal_soil_press(float q, std::vector<float>& z, std::vector<float>& above, std::vector<float>& below) const;
  int cal_soil_press_a(float q, std::vector<float>& z, std::vector<float>& above, std::vector<float>& below) const;
  int cal_soil_press_p(std::vector<float>& z, std::vector<float>& above, std::vector<float>& below) const;
};

// The binary form: the seven header words, then the 72-byte layers, little
// endian. A count not above 0 is reported (301); reading then stops,
// writing writes the header only. 1 when the whole set went through.
int soil_date_xy_read(FILE* fp, soil_date_xy& set);
int soil_date_xy_write(FILE* fp, const soil_date_xy& set);

// The four text forms: a header line, then a line per layer; fields a form
// does not carry keep the defaults. 1, or 0 after a message for a count
// not above 0 or a missing line.
int soil_date_xy_read_txt_mod(FILE* fp, soil_date_xy& set);
int soil_date_xy_read_txt_type(FILE* fp, soil_date_xy& set);
int soil_date_xy_read_txt_full(FILE* fp, soil_date_xy& set);
int soil_date_xy_read_txt_strength(FILE* fp, soil_date_xy& set);

void print_soil_date(FILE* fp, const soil_date_xy& set);
void print_soil_date_full(FILE* fp, const soil_date_xy& set);

// A file of binary sets behind a table of int32 offsets (set k's at byte 4k).
class soil_date_file {
 public:
  explicit soil_date_file(const char* path);
  ~soil_date_file();
  soil_date_file(const soil_date_file&) = delete;
  soil_date_file& operator=(const soil_date_file&) = delete;
  bool IsOpen() const { return m_fp != nullptr; }
  // 1 when set k was read; 0 after a message for an offset outside the file.
  int read_set(int k, soil_date_xy& out);
  int read_set_up(int k, soil_date_xy& out, float z);
  int read_set_down(int k, soil_date_xy& out, float z);
  int release(soil_date_xy& out);
  int loaded() const { return m_nLoaded; }

 private:
  FILE* m_fp = nullptr;
  long m_nSize = 0;
  int m_nLoaded = -1;
};

}  // namespace soilset
