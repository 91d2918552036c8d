// The 2004 highway code for pile sections: its materials, the round-section
// coefficients A, B, C, D in closed form and its shear rule.
#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "murmsh/HpzPj.h"

namespace {
// Looks up concrete and bar values by grade and sizes the steel of a pile section with them.
// Ini_GL2004 has to run first, because it sets the strengths and minimum ratios the design methods
// read. Round_PianLaYa_GL2004 balances the axial force by bisection and raises the steel ratio
// until the moment is carried, with Calcu_ABCD supplying the coefficients of both equations. The
// ratio it ends with stays in gl_rho, where Dan_LaYaJian_GL2004 picks it up for the shear
// reinforcement.
constexpr float kPi = 3.1415927f;
constexpr float kBarCircle = 0.88f;  // radius of the bar circle over the section radius

struct HighwayConcrete {
  int grade;
  float fcd, ftd, fck, ftk, Ec;
};
// JTG D62-2004, N/mm2.
constexpr HighwayConcrete kConcrete[] = {
    {15, 6.9f, 0.88f, 10.0f, 1.27f, 22000}, {20, 9.2f, 1.06f, 13.4f, 1.54f, 25500},
    {25, 11.5f, 1.23f, 16.7f, 1.78f, 28000}, {30, 13.8f, 1.39f, 20.1f, 2.01f, 30000},
    {35, 16.1f, 1.52f, 23.4f, 2.20f, 31500}, {40, 18.4f, 1.65f, 26.8f, 2.40f, 32500},
    {45, 20.5f, 1.74f, 29.6f, 2.51f, 33500}, {50, 22.4f, 1.83f, 32.4f, 2.65f, 34500},
    {55, 24.4f, 1.89f, 35.5f, 2.74f, 35500}, {60, 26.5f, 1.96f, 38.5f, 2.85f, 36000},
    {65, 28.5f, 2.02f, 41.5f, 2.93f, 36500}, {70, 30.5f, 2.07f, 44.5f, 3.00f, 37000},
    {75, 32.4f, 2.10f, 47.4f, 3.05f, 37500}, {80, 34.6f, 2.14f, 50.2f, 3.10f, 38000},
};

struct HighwayBar {
  int grade;
  float fsd, fsd2, fsk, Es;
};
constexpr HighwayBar kBars[] = {
    {1, 195, 195, 235, 210000}, {2, 280, 280, 335, 200000}, {3, 330, 330, 400, 200000}, {4, 330, 330, 400, 200000}};

// Working values of the round-section design, read by the bisection.
struct Working {
  float N, M, r, rho, fc, fy;
} g_work;

// The bisection takes a function of xi alone, so the other inputs travel through g_work, which
// must be filled before the call.
float equ_N_bisect(float xi) { return equ_N_GL2004(xi); }
}  // namespace

int get_rc_property_GL2004(int grade, Con_Prop* out) {
  for (const HighwayConcrete& c : kConcrete) {
    if (c.grade != grade) continue;
    // Slots count from 1 and their order is a contract with Ini_GL2004, which reads 2, 3, 4 and 7.
    // An unknown grade does not get here: the function returns 0 and leaves out untouched.
    const float v[11] = {static_cast<float>(grade), c.fcd, c.fcd, c.ftd, c.fck, c.fck, c.ftk, c.Ec, c.Ec, 0.2f, 0.00001f};
    for (int i = 0; i < 11; ++i) out->SetValue(i + 1, v[i]);
    return 1;
  }
  return 0;
}

int get_rein_property_GL2004(int grade, Rein_Prop* out) {
  for (const HighwayBar& b : kBars) {
    if (b.grade != grade) continue;
    const float v[5] = {static_cast<float>(grade), b.fsd, b.fsd2, b.fsk, b.Es};
    for (int i = 0; i < 5; ++i) out->SetValue(i + 1, v[i]);
    return 1;
  }
  return 0;
}

void HPZ_PJ::Ini_GL2004(int con, int bar, int stir, float as_, HPZ_TYPE kind_, int sym, int space) {
  JS_ERROR_CODE = 0;
  kind = kind_;
  symmetric = sym;
  stir_space = space;
  con_grade = con;
  bar_grade = bar;
  stir_grade = stir;
  as = as2 = as_;
  if (as <= 0) {
    tell_error(20, "a,a1 Error in HPZ_PJ");
    as = as2 = 30;
  }
  Con_Prop cp;
  get_rc_property_GL2004(con, &cp);
  fc = cp.Value(2);
  alpha1_fc = cp.Value(3);
  ft = cp.Value(4);
  con_value7 = cp.Value(7);
  Rein_Prop main, st;
  get_rein_property_GL2004(bar, &main);
  get_rein_property_GL2004(stir, &st);
  fy = main.Value(2);
  fyv = st.Value(2);
  if (fc < 0.00001f) {
    tell_error(11, "Concrete property error in zhuang PJ!");
    fc = alpha1_fc = 6.9f;
  }
  if (fy < 0.00001f || fyv < 0.00001f) {
    tell_error(11, "Reinforce property error in zhuang PJ!");
    fy = fyv = 195.0f;
  }
  xib = 0.53f;
  alpha_s_max = xib * (1 - 0.5f * xib);
  // Reads the final ft and fy and may divide by fy, so it has to stay after the fallbacks above.
  default_min_PJ_GL2004();
  default_max_PJ_GL2004();
}

void HPZ_PJ::default_min_PJ_GL2004() {
  if (kind == HPZ_RECT) {
    // With ft 1.39 and fy 280 the second term is 0.00223 and governs; with ft 1.23 it is 0.00198
    // and 0.002 holds.
    rho_min_one = std::max(0.002f, 0.45f * ft / fy);
  } else {
    rho_min_all = con_grade >= 50 ? 0.006f : 0.005f;
    rho_min_one = 0.002f;
  }
  rho_sv_min = stir_grade > 1 ? 0.0012f : 0.0018f;
}

void HPZ_PJ::default_max_PJ_GL2004() {
  rho_max = 0.05f;
  if (kind == HPZ_ROUND) axial_limit = 0.95f;
}

void Calcu_ABCD(float xi, float& A, float& B, float& C, float& D) {
  const float beta = xi < 1 ? 0.8f : 1.067f - 0.267f * xi;
  // The clamp keeps acos defined. At xi 0.5 its argument is 1 - 0.8 = 0.2; at xi 1.5 beta is
  // 0.6665 and the argument -0.9995, almost the whole circle in compression.
  const float theta = std::acos(std::clamp(1 - 2 * beta * xi, -1.0f, 1.0f));
  const float u = 2 * xi, f = 1 - u;
  const float t1 = std::acos(std::clamp(f / kBarCircle + u * 0.00154f / 0.002904f, -1.0f, 1.0f));
  const float t2 = std::acos(std::clamp(f / kBarCircle - u * 0.00154f / 0.002904f, -1.0f, 1.0f));
  A = theta - std::sin(2 * theta) / 2;
  B = 2.0f / 3.0f * std::pow(std::sin(theta), 3.0f);
  float W = kBarCircle * std::cos(t1) - f;
  // W vanishes at xi 0.06, where t1 is clamped to 0 and f equals 0.88; the floor keeps the
  // divisions in C and D finite.
  if (std::fabs(W) < 0.00001f) W = 0.00001f;
  C = t1 - kPi + t2 + (kBarCircle * (std::sin(t2) - std::sin(t1)) - f * (t2 - t1)) / W;
  D = std::sin(t2) + std::sin(t1) +
      (kBarCircle * ((std::sin(2 * t2) - std::sin(2 * t1)) / 4 + (t2 - t1) / 2) - f * (std::sin(t2) - std::sin(t1))) / W;
}

float equ_N_GL2004(float xi) {
  float A, B, C, D;
  Calcu_ABCD(xi, A, B, C, D);
  const Working& w = g_work;
  return A * w.r * w.r * w.fc + C * w.rho * w.r * w.r * w.fy - w.N;
}

float equ_M_GL2004(float xi, float eta) {
  float A, B, C, D;
  Calcu_ABCD(xi, A, B, C, D);
  const Working& w = g_work;
  return B * w.r * w.r * w.r * w.fc + D * w.rho * kBarCircle * w.r * w.r * w.r * w.fy - eta * w.M;
}

void HPZ_PJ::Round_PianLaYa_GL2004(float r, float l_, float M_, float N_, float* As_out) {
  // Compression is negative here. A force near zero becomes a tiny compression, so the division
  // for e0 works; for tension *As_out is left unwritten.
  if (std::fabs(N_) < 0.00001f) N_ = -0.00001f;
  if (N_ >= 0) return;  // tension: not designed by this rule
  float e0 = std::fabs(M_) / std::fabs(N_);
  const float d = 2 * r, hh0 = 2 * r - as;
  float eta = 1;
  if (l_ / (r / 2) > 17.5f) {
    const float z1 = std::min(0.2f + 2.7f * e0 / hh0, 1.0f);
    const float z2 = std::min(1.15f - 0.01f * l_ / d, 1.0f);
    // With l_ 20000, d 1000 and e0/hh0 0.5, z1 is 1 and z2 0.95, so eta = 1 + 400 * 0.95 / 700 =
    // 1.54.
    eta = 1 + (l_ / d) * (l_ / d) * z1 * z2 / (1400 * e0 / hh0);
  }
  if (std::fabs(N) < 0.00001f) {
    eta = 1;
    e0 = 1;
  }
  gl_N = std::fabs(N_);
  gl_M = std::fabs(M_);
  gl_r = r;
  // The search starts at the minimum ratio and only goes up, so the result cannot fall below it.
  gl_rho = rho_min_all;
  tell_error1(-8888, "FALSE");
  for (int round = 0;; ++round) {
    g_work = {gl_N, gl_M, gl_r, gl_rho, fc, fy};
    float xi = 0;
    two_divide_equ(equ_N_bisect, 0.2f, 1.5f, xi);
    gl_xi = xi;
    // The axial balance fixes xi for this ratio. An xi still at zero counts as no root, and a
    // positive equ_M_GL2004 means the resistance exceeds the magnified moment.
    if (std::fabs(xi) >= 0.00001f && equ_M_GL2004(xi, eta) > 0) break;
    if (round >= 1000) {
      tell_error(10, "Can't iteration in Round_PianLaYa_GL2004!");
      break;
    }
    gl_rho *= 1.01f;
  }
  tell_error1(-8888, "TRUE");
  *As_out = kPi * r * r * gl_rho;
}

void HPZ_PJ::Dan_LaYaJian_GL2004(float x1, float x2, float, float V_, float, float* Asv_out) {
  over_flag = 0;
  V_ = std::fabs(V_);
  const float bb = 1.76f * x1, hh0 = 1.6f * x2;
  const float root = std::sqrt(static_cast<float>(con_grade));
  const float Vmax = 0.51f * root * bb * hh0;
  if (V_ > Vmax) {
    shear_flag = 1;
    say("## 抗剪截面不足：剪力设计值 = %.3f(kN) > 截面强度 = %.3f(kN)。", V_ / 1000, Vmax / 1000);
    *Asv_out = 0;
    return;
  }
  const float minimum = bb * rho_sv_min * stir_space;
  if (V_ >= 0.5f * ft * bb * hh0) {
    const float P = std::min(100 * gl_rho, 2.5f);
    // Solves the shear formula, in kN, for the stirrup ratio. With bb 880, hh0 800 and V_ 1000 kN,
    // q is 2.87; with root 5, P 0.5, fyv 195 and spacing 200 the area comes to about 646 mm2.
    const float q = V_ / 1000 / (0.000495f * bb * hh0);
    const float a = q * q / (root * (2 + 0.6f * P) * fyv) * bb * stir_space;
    if (a >= minimum) {
      *Asv_out = a;
      return;
    }
  }
  min_flag = 1;
  *Asv_out = minimum;
}
