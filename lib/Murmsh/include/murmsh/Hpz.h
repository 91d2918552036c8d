// A retaining pile, or a one-metre strip of a diaphragm or cement-soil wall,
// as a vertical beam of finite elements on elastic supports, calculated stage
// by stage as the pit is dug and the basement floors take over.
//
// Depths are positive downward from elevation 0 of the exchange data; the
// horizontal direction is positive from the pit toward the retained soil, so
// loads of the retained side are negative in the earth-pressure table and soil
// resistance and anchor pull act in the positive direction. Lengths m (pile
// spacing and size mm), forces kN, pressures kPa; displacements m while
// solving and mm in the stored case-0 results. Rotations are positive when
// the displacement decreases with depth.
#pragma once

#include <algorithm>

#include "murmsh/ShuJu.h"
#include "murmsh/SoilColumn.h"

struct TUYALI_HPZ {
  int count = 0;
  float* depth = nullptr;
  float* above = nullptr;
  float* below = nullptr;
  float* second_above = nullptr;
  float* second_below = nullptr;
  TUYALI_HPZ() = default;
  ~TUYALI_HPZ() { Free(); }
  // A copy owns its own arrays, so either diagram may be freed first.
  TUYALI_HPZ(const TUYALI_HPZ& o) { *this = o; }
  TUYALI_HPZ& operator=(const TUYALI_HPZ& o);
  void Free();
  // n zeroed points; false, with the diagram left empty, when memory runs out.
  bool Allocate(int n);
};

struct HPZ_ANCHOR {
  float depth = 0;      // m, absolute
  float space = 1;      // m
  float stiff = 0;      // kN/m per pile or per metre of wall
  float over_dig = 0;   // m
  float pre_force = 0;  // kN per pile or per metre of wall
};

// One node: 22 four-byte values; the pairs hold case 0 (elastic) and case 1.
struct HPZ_NODE {
  float depth = 0;
  int number = 0;
  float spring = 0;
  float area = 0;
  float k_above = 0;
  float k_below = 0;
  float react[2] = {};
  float react_below[2] = {};
  float q_above[2] = {};
  float q_below[2] = {};
  float m_above[2] = {};
  float m_below[2] = {};
  float disp[2] = {};
  float limit_above = 0;
  float limit_below = 0;
};

struct HPZ_GIVED {
  int node = 0;
  float depth = 0;
  int kind = 0;          // 0 anchor, 1 floor
  float force_each = 0;  // kN per anchor
  float force = 0;       // kN per pile or per metre
  float disp = 0;
  int state = 0;         // 0 not acting, 1 acting, 2 floor acting from this stage on
  int fixed = 0;
};

struct HPZ_STATION {
  float depth = 0;
  float q_min[2] = {}, q_max[2] = {}, m_min[2] = {}, m_max[2] = {};
};

struct HPZ_LINE {
  float depth = 0;
  float value_above[2] = {};
  float value_below[2] = {};
};

// Equivalent nodal loads of a load varying linearly from q1 at a to q2 at b
// along an element of length L: (w1, twist1, theta1, w2, twist2, theta2).
void cal_load_beam(double L, double q1, double q2, double a, double b, double* out);
// The same of a point force P, moment M and twist T at a from the first node.
void cal_eload_beam(double L, double P, double M, double T, double a, double* out);
// 6 x 6 beam element matrix, row-major, in the freedom order above.
void beam_element_stiff(double z1, double z2, double ix, double iy, double E, double mu, double* k);
// Skyline factorisation and substitution of the upper triangle; 1-based
// equations first+1..last, diag_addr and first_row as the storage holds them.
void skyline_factor(double* a, int first, int last, const int* diag_addr, const int* first_row, double* pivot);
void skyline_solve(const double* a, int lead, int first, int last, const int* diag_addr, const int* first_row,
                   const double* pivot, int nrhs, double* b);

class HPZ {
 public:
  HPZ();
  ~HPZ();
  // A copy owns its own arrays (the exchange data stays shared): either
  // model may be calculated or destroyed while the other is in use.
  HPZ(const HPZ& o);
  HPZ& operator=(const HPZ& o);

  // Settings (survive every re-initialisation inside the calculation).
  float elem_len = 0.5f;
  int base_spring = 0;
  int upper_spring = 0;
  float upper_factor = 0.5f;
  int one_step = 2;
  int press_num = 0;
  float press_depth[100] = {};
  float press_above[100] = {};
  float press_below[100] = {};
  float reverse_len = 0;
  float reverse_k = 0;  // MN/m3
  float normal_k = 0;   // MN/m3

  // Input from the exchange data.
  CLiMian_ZQSNTShuJu* shuju = nullptr;
  int support_type = 0;
  float pit_depth = 8.0f, embed_len = 3.5f, top_elev = 0;
  float slope_toe_elev = 0;
  float pile_space = 1200.0f, pile_size = 750.0f;  // mm
  int snt_type = 1;
  float snt_s = 0, snt_t = 0, snt_t1 = 0, snt_t2 = 0;
  float grade = 35;
  int cap_beam = 0;
  float cap_stiff = 100.0f;
  soil_date_xy soil;
  float water_in = 8.5f;
  int step_num = 3;
  float step_depth[40] = {};
  int anchor_num = 3;
  HPZ_ANCHOR anchor[20];
  int floor_num = 3;
  float floor_depth[20] = {};
  float gama0 = 1.0f;
  int stiff_method = 0;

  // Section and material.
  float calc_width = 1000.0f;  // mm
  double E = 0, mu = 0.2, ix = 0, iy = 0;
  int stage_num = 0, exc_num = 0, floor_stage_num = 0;
  soil_date_xy soil_slope, soil_top, soil_dig;
  float station_len = 0.05f;
  int station_num = 0;
  HPZ_STATION* station = nullptr;
  float* anchor_force_max[2] = {nullptr, nullptr};
  float anchor_disp[20] = {};

  // Stage model.
  int cur_step = -1;
  float dig_depth = 0;
  int key_num = 0;
  float* key_depth = nullptr;
  float* key_stiff = nullptr;
  int* key_kind = nullptr;
  int* key_anchor = nullptr;  // anchor index of each key point, -1 for none
  int extra_key_num = 0;
  int node_num = 0, elem_num = 0;
  HPZ_NODE* node = nullptr;
  // Rotation of every node (case 0, rad) of the stage held; beside the node
  // records because their layout is shared with the calling programs.
  double* rotation = nullptr;
  int eq_num = 0;
  int *id_lat = nullptr, *id_twist = nullptr, *id_rot = nullptr;
  int *diag_addr = nullptr, *first_row = nullptr;
  int block_first = 0, block_last = 0, block_count = 0, block_size = 0;
  double *stiff = nullptr, *stiff_work = nullptr, *pivot = nullptr, *load = nullptr, *load_work = nullptr;
  int gived_num = 0;
  HPZ_GIVED* gived[2] = {nullptr, nullptr};

  // Results.
  float max_m_neg[2] = {}, max_m_pos[2] = {}, max_q[2] = {};
  int line_num = 0;
  HPZ_LINE* line = nullptr;
  TUYALI_HPZ tuyali[2];
  float classic_embed = 0, classic_zero = 0;

  int SetData(CLiMian_ZQSNTShuJu* data);
  // Stage 0, repeated while the bottom zone of reversed reaction moves;
  // 0 when a calculation failed.
  int calculate_DTQ();
  int calculate_deep(float& out);
  int Cal_classical_result(int mode);
  int Cal_hpz_equ_beam_method(float L, int mode);
  float get_Q(float x, int n, const float* F, float h) const;
  float get_M(float x, int n, const float* F, float h) const;
  float Get_q0(float depth) const;

  void Get_Soil_Press_DTQ(int stage, double depth, double* value, double* second, int side) const;
  void Get_Soil_Press(int stage, double depth, double* value, double* second, int side) const;
  void Get_beam_load(int stage, double x1, double x2, double* q1, double* q2, float factor) const;

  virtual int divide_beam(float x);
  virtual int Form_beam_date(int stage);
  virtual int Form_surport_stiff();
  virtual int Form_load_vecter(int stage, double* loads);
  virtual int Cal_react_force(int c);
  virtual int Smoth_result();
  virtual int calculate_step(int stage);

  int Ini_Data();
  int Ini_JiSuan();
  int Check_date_error();
  void get_ix_iy_iz(float b, float h, double* ix, double* iy, double* iz) const;
  void get_ix_iy_iz_SNT(double* ix, double* iy, double* iz) const;
  int Form_id();
  int Form_m();
  int Form_col();
  int Form_stiff_matrix();
  int find_half_band(int count, const int* freedoms, int index) const;
  int Gived_disp_infor(int c);
  int Change_stiff_loads_for_Gived_disp(int c);
  int Check_result(int c);
  int Update_recorder(int c);
  int Form_output_result(int c);
  int Cal_outlook_force(int c);
  int Form_react_force_line(int c);
  int Get_Max_result();

  void ini_pointer();
  void del_pointer();
  void del_temp_pointer();

 private:
  void copy_from(const HPZ& o);
  int FormReactForceLine(int c);

 protected:
  int dig_node() const;
  int pile_bottom_condition() const;
  bool is_rect_pile() const;
  float pile_rect_b() const;
  float pile_rect_h() const;
  float per_pile() const { return pile_space / 1000.0f; }
  // Nodes of key points p + 1 that are anchors acting in the stage.
  int anchor_node(int p) const;
  int alloc_stage_arrays();
  int solve_stage();
  void assemble_element_loads(int stage, double* loads, bool subtract, int c, const double* u, int elem);
  float bottom_reverse_zone() const;
  void element_loads(int elem, double* f) const;
  virtual void element_pressure(int stage, double x1, double x2, double* q1, double* q2) const;
  int rebuild();
  int check_key_points();
  int set_key_points(const float* depth, const float* stiff, const int* kind, const int* anchor, int n);
  float stage_anchor_force(int p, const HPZ_NODE& nd) const;
  // Whether anchor p, a spring of the stage, also carries its prestress and
  // its displacement at installation. The pile with limited resistance loads
  // only the anchors of the steps before (every anchor in its single step):
  // an anchor that an over-dig has already passed is a plain spring until its
  // own step has recorded where the pile stood.
  bool anchor_loaded(int p) const {
    return !staged_anchor_loads || one_step == 1 || p < std::min(anchor_num, cur_step);
  }
  bool staged_anchor_loads = false;
};

class HPZ_ZM : public HPZ {
 public:
  HPZ_ZM();
  virtual ~HPZ_ZM();
  HPZ_ZM(const HPZ_ZM& o);
  HPZ_ZM& operator=(const HPZ_ZM& o);

  int limit_method = 0;
  int iterate = 1;
  float* factor_above = nullptr;
  float* factor_below = nullptr;
  float resist_q = 0;
  int round_max = 10;
  int slope_flag = 0;
  float slope_angle = 0;
  int front_num = 0;
  float front_depth[100] = {};
  float front_above[100] = {};
  float front_below[100] = {};
  float top_moment = 0;

  int calculate_ZM(int step);
  int Form_point_reactmax(int unused, int side);
  int BeiFen_control();
  void Get_beam_load_all(double x1, double x2, double* q1, double* q2, float factor) const;
  // A load table's value at an element end; 0 beyond the table's own depths.
  static float table_load(int n, const float* depth, const float* above, const float* below, float z, bool lowerEnd);

  int divide_beam(float x) override;
  int Form_beam_date(int stage) override;
  int Form_surport_stiff() override;
  int Form_load_vecter(int stage, double* loads) override;
  int Cal_react_force(int c) override;
  int Smoth_result() override;
  int calculate_step(int stage) override;

 protected:
  void element_pressure(int stage, double x1, double x2, double* q1, double* q2) const override;
  float limit_at(float u, int side) const;

 private:
  void copy_own(const HPZ_ZM& o);
};
