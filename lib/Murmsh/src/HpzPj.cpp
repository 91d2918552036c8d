// Section reinforcement of piles and wall strips by the national code. The
// round-section equilibrium is the column library's.
#include "murmsh/HpzPj.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "calcore/Column.h"
#include "calcore/MemberBase.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
constexpr float kPi = 3.1415927f;
// With 1 % a round this lets the area grow about 20000 times before the search gives up.
constexpr int kMaxRounds = 1000;
constexpr float kStep = 1.01f;  // bar area grows by 1 % a round

// Operands of the split-bar equilibrium handed to the bisection.
struct SplitBars {
  // The root finder takes a plain float(float) function, so the operands travel through this one
  // object. Fill it before each solve and run one solve at a time.
  float fy, Ast, k, Nd, a1fc, r;
} g_split;

// Bar force plus axial force less the concrete compression. alpha is the half angle of the
// compressed segment divided by pi, so 0.5 means half the circle and 1 all of it.
float split_residual(float alpha) {
  const SplitBars& s = g_split;
  return s.fy * s.Ast * (1 - s.k) + s.Nd -
         s.a1fc * kPi * s.r * s.r * (alpha - std::sin(2 * kPi * alpha) / (2 * kPi));
}

float root_or_zero(float (*f)(float), float lo, float hi) {
  float root = 0;
  two_divide_equ(f, lo, hi, root);
  return root;
}
}  // namespace

// Keeps just the latest text and cuts it to the size of message; a later notice replaces an
// earlier one.
void HPZ_PJ::say(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(message, sizeof message, fmt, ap);
  va_end(ap);
}

// Must run before set_value, which needs the cover as for h0. Inside, strengths come first, then
// the balanced depth and the default ratios derived from them.
void HPZ_PJ::Ini(int con, int bar, int stir, float as_, HPZ_TYPE kind_, int sym, int space, float arc, float ratio) {
  JS_ERROR_CODE = 0;
  kind = kind_;
  symmetric = sym;
  stir_space = space;
  tension_arc = arc;
  area_ratio = ratio;
  con_grade = con;
  bar_grade = bar;
  stir_grade = stir;
  as = as2 = as_;
  if (as <= 0) {
    tell_error(20, "a,a1 Error in HPZ_PJ");
    as = as2 = 30;
  }
  Con_Prop cp;
  if (G_guifan == 2004) get_rc_property_GL2004(con, &cp);
  else get_rc_property(con, &cp);
  fc = cp.Value(2);
  ft = cp.Value(4);
  con_value7 = cp.Value(7);
  const canshu k = GetCanShu(con, bar, fc);
  // Up to C50 the record's own bending strength stands (the 1989 and 1996
  // editions' fcm); above it the reduced block works on the axial fc.
  const float g = cp.Value(1);
  alpha1_fc = cp.Value(3);
  // Between the two grades the factor falls linearly from 1.0 to 0.94: grade 65 gives 0.94 + 0.06
  // * 15 / 30 = 0.97.
  if (g >= 80) alpha1_fc = 0.94f * fc;
  else if (g > 50) alpha1_fc = (0.94f + 0.06f * (80 - g) / 30) * fc;
  Rein_Prop main, st;
  if (G_guifan == 2004) {
    get_rein_property_GL2004(bar, &main);
    get_rein_property_GL2004(stir, &st);
  } else {
    get_rein_property(bar, &main);
    get_rein_property(stir, &st);
  }
  fy = main.Value(2);
  const float Es = main.Value(5);
  fyv = st.Value(2);
  if (fc <= 0 || alpha1_fc <= 0) {
    tell_error(11, "Concrete property error in zhuang PJ!");
    // The replacement values keep the later divisions defined if the run goes on after the
    // message.
    fc = alpha1_fc = 10.0f;
  }
  if (fy <= 0 || fyv <= 0) {
    tell_error(11, "Reinforce property error in zhuang PJ!");
    fy = fyv = 310.0f;
  }
  // Balanced compression depth relative to h0. With beta1 = 0.8, fy = 360, Es = 2.0e5 and eps_cu =
  // 0.0033 it is 0.8 / 1.545 = 0.518, and alpha_s_max becomes 0.384.
  xib = k.beta1 / (1 + fy / ((Es > 0 ? Es : 2.0e5f) * k.eps_cu));
  alpha_s_max = xib * (1 - 0.5f * xib);
  default_min_PJ();
  default_max_PJ();
}

void HPZ_PJ::default_min_PJ() {
  if (kind == HPZ_RECT) {
    // Ratio for one face. With ft = 1.43 and fy = 360 the second term is 0.0018 and 0.002 governs;
    // ft = 1.71 gives 0.0021.
    rho_min_one = std::max(0.002f, 0.45f * ft / fy);
  } else {
    rho_min_all = 0.006f;
    if (bar_grade > 2) rho_min_all -= 0.001f;
    if (con_grade > 59) rho_min_all += 0.001f;
    rho_min_one = 0.002f;
  }
  rho_sv_min = 0.24f * ft / fyv;
}

void HPZ_PJ::default_max_PJ() {
  rho_max = 0.05f;
  if (kind == HPZ_ROUND) axial_limit = 0.95f;
}

// Moment and shear lose their sign, but N keeps it: negative is compression. For a round section b
// is the radius. Results and flags of the previous section are cleared.
void HPZ_PJ::set_value(float M_, float N_, float V_, float b_or_r, float h_, float l_) {
  M = M_in = std::fabs(M_);
  V = V_in = std::fabs(V_);
  N = N_in = N_;
  b = b_or_r;
  h = h_;
  l = l_;
  h0 = h - as;
  As1 = As2 = Asv = As = 0;
  axial_flag = shear_flag = over_flag = min_flag = 0;
  say("# Ok!");
}

// For r = 400, fc = 14.3 and N = -3000000 the ratio is 0.417. A limit of zero or less switches the
// check off; tension returns 0.
float HPZ_PJ::ZhouYaBi() {
  axial_ratio = 0;
  if (N >= 0) return 0;  // tension, or no axial force
  const float A = kind == HPZ_RECT ? b * h : kPi * b * b;
  axial_ratio = std::fabs(N) / (A * fc);
  if (axial_limit > 0 && axial_ratio > axial_limit) {
    axial_flag = 1;
    say("## N/(Afc)=%.4f > %.4f", axial_ratio, axial_limit);
  }
  return axial_ratio;
}

float HPZ_PJ::Js_alfas(float M_, float a1fc, float b_, float h0_) const {
  float d = a1fc * b_ * h0_ * h0_;
  if (std::fabs(d) < 1e-6f) d = 1e-6f;
  // The upper bound keeps 1 - 2 * as_ in Bent_SJ from going negative under its root.
  return std::clamp(M_ / d, 0.0f, 0.5f);
}

// Symmetric bars work as a couple over h0 - as2. Otherwise a moment beyond the balanced one goes
// to compression bars, and a smaller one needs tension bars alone: as_ = 0.18 gives a relative
// depth of 1 - sqrt(0.64) = 0.2.
void HPZ_PJ::Bent_SJ() {
  say("# Ok!");
  shear_flag = over_flag = min_flag = 0;
  const float as_ = Js_alfas(M, alpha1_fc, b, h0);
  float rho_cap = xib * alpha1_fc / fy;
  if (symmetric) {
    As1 = As2 = M / (fy * (h0 - as2));
    rho_cap = std::min(rho_cap, 0.045f);
  } else if (as_ >= alpha_s_max) {
    As2 = (M - alpha_s_max * alpha1_fc * b * h0 * h0) / (fy * (h0 - as2));
    As1 = alpha1_fc * b * xib * h0 / fy + As2;
    rho_cap = std::min(rho_cap, 0.045f);
  } else {
    As1 = (1 - std::sqrt(1 - 2 * as_)) * alpha1_fc * b * h0 / fy;
    As2 = 0;
  }
  // The minimum is taken on the full depth h and the cap on h0. The notice is written before As1
  // is raised so that it shows the computed ratio.
  if (rho_min_one * b * h > As1) {
    min_flag = 1;
    say("## 纵筋构造配筋Us=%.4f < Us_min=%.4f", As1 / (b * h), rho_min_one);
    As1 = rho_min_one * b * h;
    // Symmetric bars stay symmetric when the minimum governs.
    if (symmetric) As2 = As1;
  }
  if (rho_cap * b * h0 < As1) {
    over_flag = 1;
    say("## 纵筋超筋Us=%.4f > Us_max=%.4f", As1 / (b * h0), rho_cap);
    tell_error(20, "## 纵筋超筋!");
  }
}

// The extra eccentricity fades out at 0.3 h0 and keeps ei positive even for e0 = 0, where it is
// 0.036 h0. Slenderness counts above 8: lambda = 20, zeta1 = 1 and ei = 0.5 h0 give eta = 1 + 400
// * 0.95 / 700 = 1.54. Nd must not be zero.
void HPZ_PJ::amplified(float e0, float d, float h0_, float A, float Nd, float* eta, float* ei) const {
  const float ea = e0 < 0.3f * h0_ ? 0.12f * (0.3f * h0_ - e0) : 0.0f;
  *ei = e0 + ea;
  const float zeta1 = std::min(0.5f * fc * A / std::fabs(Nd), 1.0f);
  const float lambda = l / d;
  const float zeta2 = lambda >= 15 ? 1.15f - 0.01f * lambda : 1.0f;
  *eta = lambda > 8 ? 1 + lambda * lambda * zeta1 * zeta2 / (1400 * *ei / h0_) : 1.0f;
}

void HPZ_PJ::Dan_PianLaYa(float b_, float h_, float l_, float M_, float N_) {
  if (std::fabs(N_) < 1) {
    Bent_SJ();
    return;
  }
  // Moves the force one unit away from zero, which keeps the divisions by it defined.
  const float Nd = N_ > 0 ? N_ + 1 : N_ - 1;
  const float e0 = M_ / std::fabs(Nd);
  const float hh0 = h_ - as;
  if (Nd > 0) {
    As1 = As2 = Nd * (h_ / 2 - as + e0) / (fy * (hh0 - as));
    return;
  }
  const float Nc = std::fabs(Nd);
  float eta, ei;
  const float save = l;
  // amplified reads the member l, so the argument is swapped in for the call and the old value put
  // back.
  l = l_;
  amplified(e0, h_, hh0, b_ * h_, Nd, &eta, &ei);
  l = save;
  // Compression the concrete carries at the balanced depth. A larger Nc means small eccentricity,
  // where the tension bars do not yield.
  const float Nb = xib * alpha1_fc * b_ * hh0;
  const float e = eta * ei + h_ / 2 - as;
  // The unsymmetric small-eccentricity case is designed with symmetric bars
  // (no caller reaches it; symmetric bars are on the safe side there).
  if (symmetric || Nc > Nb) {
    if (Nc > Nb) {
      const float xi = xib + (Nc - xib * alpha1_fc * b_ * hh0) /
                                 ((Nc * e - 0.45f * alpha1_fc * b_ * hh0 * hh0) / ((0.8f - xib) * (hh0 - as2)) +
                                  alpha1_fc * b_ * hh0);
      As1 = As2 = (Nc * e - xi * (1 - 0.5f * xi) * alpha1_fc * b_ * hh0 * hh0) / ((hh0 - as2) * fy);
    } else {
      // The depth is held at 2 * as2 or more; at that bound the moment is taken about the
      // compression bars.
      const float x = std::max(Nc / (alpha1_fc * b_), 2 * as2);
      As1 = As2 = Nc * (eta * ei - h_ / 2 + x / 2) / ((hh0 - as2) * fy);
    }
    return;
  }
  // Fixes the depth at the balanced value, so As2 follows from moments and As1 from the sum of
  // forces. Each face then gets at least 0.2 %.
  As2 = (Nc * e - xib * (1 - 0.5f * xib) * alpha1_fc * b_ * hh0 * hh0) / (fy * (hh0 - as2));
  As1 = (alpha1_fc * b_ * hh0 * xib + fy * As2 - Nc) / fy;
  As1 = std::max(As1, 0.002f * b_ * hh0);
  As2 = std::max(As2, 0.002f * b_ * hh0);
}

void HPZ_PJ::Round_PianLaYa(float r, float l_, float M_, float N_) {
  const float Nd = N_ > 0 ? N_ + 1 : N_ - 1;
  const float e0 = M_ / std::fabs(Nd);
  if (Nd > 0) {
    As = 4 * Nd * (e0 + 0.88f * r - as) / (fy * (1.6f * r - as));
    return;
  }
  float demand = M_, force = 0, eta = 1, ei = 1;
  // With axial force the capacity is compared as a force. Otherwise demand stays the moment, force
  // is 0 and eta * ei = 1.
  if (std::fabs(N_) > 1) {
    demand = force = std::fabs(Nd);
    const float save = l;
    l = l_;
    amplified(e0, 2 * r, 2 * r - as, kPi * r * r, Nd, &eta, &ei);
    l = save;
  }
  // Starts from the minimum ratio and adds steel until the capacity reaches the demand, so the
  // result overshoots by at most one step unless the round limit ends it.
  As = rho_min_all * kPi * r * r;
  tell_error1(-8888, "FALSE");
  for (int round = 0;; ++round) {
    Round_SetData(force, alpha1_fc, fy, r, As, nullptr);
    const float alpha = root_or_zero(Round_N_Residual, 0.0f, 1.0f);
    comp_zone = alpha;
    if (Round_Fun(As, alpha, r, as, eta, ei, alpha1_fc, fy, nullptr) >= demand) break;
    if (round >= kMaxRounds) {
      tell_error(10, "Can't iteration in Round_PianLaYa!");
      break;
    }
    As *= kStep;
  }
  // The loop leaves through break alone, so this counterpart of the call before it runs on either
  // outcome.
  tell_error1(-8888, "TRUE");
}

void HPZ_PJ::PianLaYa() {
  say("# Ok!");
  if (kind == HPZ_RECT) {
    const float A = b * h;
    Dan_PianLaYa(b, h, l, M, N);
    // Without axial force Bent_SJ has already applied its own minimum and cap.
    if (std::fabs(N) < 1) return;
    As = As1 + As2;
    if (rho_min_one * A > As1) {
      min_flag = 1;
      say("## 纵筋构造配筋 Usx=%.4f < Usx_min=%.4f", As1 / A, rho_min_one);
      As1 = rho_min_one * A;
    }
    if (rho_min_one * A > As2) {
      min_flag = 1;
      say("## 纵筋构造配筋 Us=%.4f < Us_min=%.4f", As2 / A, rho_min_one);
    }
    if (rho_max * A < As) {
      over_flag = 1;
      say("## 纵筋超筋 Us=%.4f > Us_max=%.4f", As / A, rho_max);
      tell_error(20, "## 纵筋超筋!");
    }
    return;
  }
  const float A = kPi * b * b;
  if (G_guifan == 2004) Round_PianLaYa_GL2004(b, l, M, N, &As);
  else Round_PianLaYa(b, l, M, N);
  if (rho_min_all * A > As) {
    min_flag = 1;
    say("## 纵筋构造配筋 Us=%.4f < Us_min=%.4f", As / A, rho_min_all);
    As = rho_min_all * A;
  }
  if (rho_max * A < As) {
    over_flag = 1;
    say("## 纵筋超筋 Us=%.4f > Us_max=%.4f", As / A, rho_max);
  }
}

// Designs a round section with bars gathered in two arcs: Ast on the tension side and k * Ast on
// the compression side. tension_arc is a divisor below and must not be zero.
void HPZ_PJ::Round_PianLaYa_FJY() {
  const float r = b, k = area_ratio, at = tension_arc;
  const float Nd = axial_design();
  const float rt_min = std::max(0.45f * ft / fy, 0.002f);
  const float A = kPi * r * r, rs = r - as;
  const float e0 = M / std::fabs(Nd);
  if (Nd > 0) {
    As1 = As2 = 4 * Nd * (e0 + 0.88f * r - as) / (fy * (1.6f * r - as));
    if (rho_min_one * A > As1) {
      min_flag = 1;
      say("## 纵筋构造配筋 Usx=%.4f < Usx_min=%.4f", As1 / A, rho_min_one);
      As1 = rho_min_one * A;
    }
    if (rho_min_one * A > As2) {
      min_flag = 1;
      say("## 纵筋构造配筋 Us=%.4f < Us_min=%.4f", As2 / A, rho_min_one);
    }
    return;
  }
  const bool bending = std::fabs(N) <= 1;
  float demand = M, force = 0, eta = 1, ei = 1;
  if (!bending) {
    demand = force = std::fabs(Nd);
    amplified(e0, 2 * r, 2 * r - as, A, Nd, &eta, &ei);
  }
  float Ast = rt_min * A, alpha = 0, capacity = 0;
  const float sa = std::sin(kPi * at) / (kPi * at);
  tell_error1(-8888, "FALSE");
  for (int round = 0;; ++round) {
    g_split = {fy, Ast, k, force, alpha1_fc, r};
    alpha = root_or_zero(split_residual, 0.01f, 1.0f);
    if (std::fabs(alpha) >= 0.00001f) {
      // In pure bending with a small compression zone the capacity comes from the tension bars
      // alone, with the concrete resultant taken at 0.78 r from the centre.
      if (bending && alpha < 0.2857143f) {
        capacity = fy * Ast * (0.78f * r + rs * sa) / (eta * ei);
      } else {
        const float w = alpha <= 0.00001f ? 1.0f : std::sin(kPi * alpha / 2) / (kPi * alpha / 2);
        const float s = std::sin(kPi * alpha);
        // The bracket is a moment. Dividing by eta * ei turns it into an axial capacity, while in
        // pure bending both are 1 and it stays a moment, matching demand.
        capacity = (2.0f / 3.0f * alpha1_fc * r * r * r * s * s * s + fy * rs * (Ast * sa + k * Ast * w)) / (eta * ei);
      }
    }
    if (capacity >= demand) break;
    if (round >= kMaxRounds) {
      tell_error(10, "Can't iteration in Round_PianLaYa!");
      break;
    }
    Ast *= kStep;
  }
  tell_error1(-8888, "TRUE");
  // In bending this flags a zone deeper than the balanced share of the effective depth, or an
  // equilibrium without a usable root.
  zone_over = (bending && (std::cos(kPi * alpha) < 1 - (1 + rs / r * std::cos(kPi * at)) * xib || std::fabs(alpha) < 0.00001f)) ? 1 : 0;
  comp_zone = std::fabs(alpha) < 0.00001f ? 1.0f : alpha;
  comp_arc = comp_zone / 2;
  As1 = Ast;
  As2 = k * Ast;
  if (Ast < rt_min * A) {
    min_flag = 1;
    say("## 纵筋构造配筋 Usx=%.4f < Usx_min=%.4f", Ast / A, rho_min_one);
    As1 = rt_min * A;
  }
}

// Three ranges: above 0.25 fc b h0 the section is refused, up to 0.07 fc b h0 the concrete
// suffices, and between them steel takes the rest. With b = 1000, h0 = 550, fc = 14.3, fyv = 210
// and V = 700000, Asv is 149450 / 173250 = 0.86 per unit length.
void HPZ_PJ::Sheer() {
  say("# Ok!");
  shear_flag = over_flag = min_flag = 0;
  const float limit = 0.25f * fc * b * h0;
  if (V > limit) {
    shear_flag = 1;
    say("## 抗剪截面不够V=%.4f > %.4ffc*b*h0=%.4f", V, 0.25f, limit);
    tell_error(20, "## 抗剪截面强度不满足!");
    return;
  }
  if (V <= 0.07f * fc * b * h0) {
    Asv = 0;
    say("## 拉筋构造配筋");
  } else {
    Asv = (V - 0.07f * fc * b * h0) / (1.5f * fyv * h0);
  }
}

void HPZ_PJ::Dan_LaYaJian(float x1, float x2, float l_, float V_, float N_) {
  if (kind == HPZ_RECT && std::fabs(N_) < 1) {
    Sheer();
    return;
  }
  // A round section is checked as an equivalent rectangle: r = 400 gives 704 by 640.
  const float bb = 1.76f * x1, hh0 = 1.6f * x2;
  float per_s;
  if (V_ > 0.25f * fc * bb * hh0 + 1) {
    shear_flag = 1;
    say("## 抗剪截面不够 V=%.4f > %.4ffcbh0=%.4f", V_, 0.25f, 0.25f * fc * bb * hh0);
    tell_error(20, "## 抗剪截面强度不满足!");
    per_s = (V_ - 0.7f * ft * bb * hh0) / (1.25f * fyv * hh0);
    if (JS_ERROR_CODE) return;
  } else if (V_ <= 0.7f * ft * bb * hh0) {
    per_s = 0;
    say("## 箍筋构造配筋");
  } else {
    per_s = (V_ - 0.7f * ft * bb * hh0) / (1.25f * fyv * hh0);
  }
  // per_s is steel per unit length, so the spacing turns it into the area of one set: 0.8 at 150
  // gives 120.
  Asv = per_s * (kind == HPZ_ROUND ? stir_space : 400.0f);
  float minimum = kind == HPZ_ROUND ? bb * rho_sv_min * stir_space : rho_sv_min * 1000 * 400;
  if (kind == HPZ_ROUND && std::fabs(N_) >= 1) {
    const float a1 = bb - as, a2 = x2 - as;
    minimum = 0.004f * a1 * a2 / (a1 + a2);
  }
  if (Asv < minimum) {
    min_flag = 1;
    say("## 箍筋构造配筋 Av/s=%.4f < Av_min/s=%.4f", Asv, minimum);
    Asv = -minimum;  // the sign marks the minimum; callers use the magnitude
  }
}

void HPZ_PJ::LaYaJian_x() {
  say("# Ok!");
  if (kind == HPZ_RECT) {
    Dan_LaYaJian(b, h, l, V, N);
  } else if (G_guifan == 2004) {
    Dan_LaYaJian_GL2004(b, b, l, V, N, &Asv);
  } else {
    Dan_LaYaJian(b, b, l, V, N);
  }
}

void HPZ_PJ::Out_CJCX(CString& text) const {
  // Minimum notices and the axial ratio alone add nothing. What is appended is the last text
  // written by say.
  if (!shear_flag && !over_flag) return;
  text += message;
  text += "\n";
}
