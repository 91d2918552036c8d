// Reinforcement of one section of a retaining pile (round) or of a one-metre
// strip of a diaphragm wall (rectangle) for a moment, an axial force and a
// shear; the national code, or the 2004 highway code when G_guifan is 2004.
//
// Units: mm, N, N*mm, N/mm2; bar areas mm2. The axial force keeps its sign:
// positive in tension, negative in compression. The field order is read by
// the calling programs.
#pragma once

#include "mfc/cstring.h"
#include "murmsh/ShuJu.h"

enum HPZ_TYPE { HPZ_ROUND = 0, HPZ_RECT = 1 };

class HPZ_PJ {
 public:
  HPZ_TYPE kind = HPZ_ROUND;
  int con_grade = 30;
  int bar_grade = 2;
  int stir_grade = 1;
  float as = 35, as2 = 35;
  float M = 0, V = 0, N = 0;
  float M_in = 0, V_in = 0, N_in = 0;
  int symmetric = 1;
  float tension_arc = 0.25f;
  float area_ratio = 0.2f;
  int stir_space = 150;
  float comp_arc = 0.25f;
  float comp_zone = 0.5f;
  int zone_over = 0;
  float fc = 0, alpha1_fc = 0, ft = 0, con_value7 = 0;
  float fy = 0, fyv = 0;
  float h0 = 0;
  float xib = 0, alpha_s_max = 0;
  float As1 = 0, As2 = 0, Asv = 0, As = 0;
  char message[300] = "# Ok!";
  float b = 0, h = 0, l = 0;
  float axial_ratio = 0, axial_limit = 0;
  float rho_min_all = 0, rho_max = 0, rho_sv_min = 0, rho_min_one = 0;
  int axial_flag = 0, shear_flag = 0, over_flag = 0, min_flag = 0;
  float gl_N = 0, gl_M = 0, gl_r = 500.0f, gl_rho = 0.005f, gl_xi = 0.2f;
  float carried[3] = {47.0f, 29.0f, 60.7f};

  void Ini(int con, int bar, int stir, float as_, HPZ_TYPE kind_, int sym, int space, float arc, float ratio);
  void Ini_GL2004(int con, int bar, int stir, float as_, HPZ_TYPE kind_, int sym, int space);
  // M and V are taken as magnitudes; N keeps its sign (tension positive).
  void set_value(float M_, float N_, float V_, float b_or_r, float h_, float l_);
  float ZhouYaBi();
  void PianLaYa();
  void Round_PianLaYa_FJY();
  void LaYaJian_x();
  void Out_CJCX(CString& text) const;

  void Bent_SJ();
  void Sheer();
  void Dan_PianLaYa(float b_, float h_, float l_, float M_, float N_);
  void Dan_LaYaJian(float x1, float x2, float l_, float V_, float N_);
  void Round_PianLaYa(float r, float l_, float M_, float N_);
  float Js_alfas(float M_, float a1fc, float b_, float h0_) const;
  void default_min_PJ();
  void default_max_PJ();
  void default_min_PJ_GL2004();
  void default_max_PJ_GL2004();
  void Round_PianLaYa_GL2004(float r, float l_, float M_, float N_, float* As_out);
  void Dan_LaYaJian_GL2004(float x1, float x2, float l_, float V_, float N_, float* Asv_out);

  void ZJ_Xuanjin(float As_, int* diameter, int* count_or_spacing) const;
  void GJ_Xuanjin(float Asv_, int* diameter, int* grade_out, int grade) const;

 private:
  // N' of the design formulas: never zero, so that N = 0 reads as compression.
  float axial_design() const { return N > 0 ? N + 1 : N - 1; }
  // Amplified eccentricity eta * ei under compression (section depth d).
  void amplified(float e0, float d, float h0_, float A, float Nd, float* eta, float* ei) const;
  void say(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
};

struct Con_Prop;
struct Rein_Prop;
int get_rc_property_GL2004(int grade, Con_Prop* out);
int get_rein_property_GL2004(int grade, Rein_Prop* out);
void Calcu_ABCD(float xi, float& A, float& B, float& C, float& D);
float equ_N_GL2004(float xi);
float equ_M_GL2004(float xi, float eta);

void Ini_HPZ_PJ(CLiMian_ZQSNTShuJu* data, HPZ_PJ* pj);
// M in N*mm, N (tension positive) and V in N; over-limit messages appended to text.
// 0 when the section could not be designed.
int Cal_HPZ_PJ(CLiMian_ZQSNTShuJu* data, HPZ_PJ* pj, float M, float N, float V, CString& text);
// Both faces, the shear and the bar choice of an analysed pile or wall;
// success is the reinforcement-done flag of data.
void ZhuangQiang_PeiJin(CLiMian_ZQSNTShuJu* data, CString& text);
