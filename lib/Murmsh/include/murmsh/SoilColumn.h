// Layered soil column of the pile and wall analyses: layer lookup, cutting,
// overburden and Rankine earth pressure with water taken separately or not.
//
// Elevations are 0 at the top of the column of the exchange data and fall
// downward (negative below); lengths m, unit weights kN/m3, pressures kPa.
// The water unit weight is 10 kN/m3 throughout.
#pragma once

#include "mfc/cstring.h"

struct soil_layer_date {
  int type = 0;           // stratum type (nonzero: rock)
  float thick = 0;        // m
  int water_combined = 0; // 0: water pressure taken separately below the water table
  float gama = 0;         // kN/m3
  float gama_f = 0;       // buoyant, kN/m3
  float m = 0;            // kN/m4
  float c_value = 0;      // C of the C method
  float k = 0;            // kN/m3
  float c = 0;            // kPa
  float fai = 0;          // degrees
  float carry1 = 0, carry2 = 0;
  float value4 = 0;
  int method = 0;         // subgrade method of the layer: 0 m, 1 C, 2 K
  float kh = 0;           // horizontal coefficient of rock
  float eta = 0;          // reduction factor of rock
  float rc = 0;           // uniaxial compressive strength of rock, kPa
  float ka_factor = 1, kp_factor = 1, kw_factor = 1;
};

class soil_date_xy {
 public:
  int num = 0;
  float top = 0;         // elevation of the top of layer 0
  float water = 0;       // elevation of the water table
  float water2 = 0;      // carried for the caller (inside water level)
  soil_layer_date* layers = nullptr;

  soil_date_xy() = default;
  ~soil_date_xy();
  // A copy owns its own records; the analyses copy columns between stages.
  soil_date_xy(const soil_date_xy& o);
  soil_date_xy& operator=(const soil_date_xy& o);

  void init() { layers = nullptr; }
  int Prepare_Memery(int n);
  void free();

  int get_soil_layer_id(float z) const;
  float Get_Total_Thick() const;
  int Get_Z1_Z2(int i, float& z1, float& z2) const;
  void get_soil_date_up_xy(soil_date_xy* out, float z) const;
  void get_soil_date_down_xy(soil_date_xy* out, float z) const;
  float get_soil_grav(int flag) const;
  float get_soil_grav(float z, int flag) const;
  float get_even(float z, const CString& key) const;
  float get_soil_press_a(float q, float z, float unused = 0) const;
  float get_soil_press_a_GF(float q, float z, float zc) const;
  float get_soil_press_p(float z) const;
  // Profiles of n + 3 points at most (elevation, value just above, just below);
  // the caller frees the arrays with delete[].
  void form_soil_press_a_func(int* count, float** z, float** above, float** below) const;
  void form_soil_press_p_func(int* count, float** z, float** above, float** below) const;

 private:
  void copy_from(const soil_date_xy& o);
  void form_profile(bool passive, int* count, float** z, float** above, float** below) const;
};
