// The 1989 column designs: axial design with the stability factor, the
// symmetric eccentric design of one direction, the shear of one direction and
// the whole-column operations with the minimum and maximum bar rules.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calcore/Column.h"
#include "col_min_share.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
constexpr float kPi = 3.1415927f;

// Stability factor against l0/b (rectangular) and l0/d (circular).
const float kLamRect[22] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
const float kLamRound[22] = {7,  8.5f, 10.5f, 12, 14, 15.5f, 17, 19, 21, 22.5f, 24,
                             26, 28,   29.5f, 31, 33, 34.5f, 36.5f, 38, 40, 41.5f, 43};
// Row i here belongs to row i of both slenderness tables, so the three must stay in step: l0/b =
// 20 and l0/d = 17 both stand in row 6 and give 0.75.
const float kFai[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
                        0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};
}  // namespace

// Positive N_ is tension; zero and below go through the compression branch. For a circle b_ is the
// radius and h_ is not read. For a rectangle swapping b_ and h_ changes nothing, as only their
// product and the smaller one count.
void PJ_COLUMN_OLD::Dan_ZhouLaYa(float b_, float h_, float l0_, float N_, float* As) {
  float A_s = 0;
  if (N_ > 0) {
    const float fy1 = std::min(fy, 310.0f);
    A_s = N_ / fy1;
    vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=N/fy=%.0fmm^2~", A_s);
  } else {
    N_ = std::fabs(N_);
    float A, lam, fai = 1.0f;
    float limit;
    if (type == COLUMN_RECT) {
      A = b_ * h_;
      lam = l0_ / std::min(b_, h_);
      if (lam > 8) fai = liner_inter(kLamRect, kFai, 22, lam);
      limit = 50;
    } else {
      A = kPi * b_ * b_;
      lam = l0_ / (2 * b_);
      if (lam > 7) fai = liner_inter(kLamRound, kFai, 22, lam);
      limit = 43;
    }
    if (lam > limit) {
      tell_error(0, "长细比超出范围!");
      vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 1);
      if (fai < 0) fai = 0.0001f;
    } else {
      vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    }
    A_s = (N_ / fai - fc * A) / fy;
    vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积",
                   "As=(N/`greek(φ)~-f`c~A)/f`y~'=%.0fmm^2~", A_s);
    // Above 3% the concrete displaced by the bars is deducted by using fy - fc. With fc = 10, fy =
    // 310, A = 160000 and 1550000 N left for the steel, the first pass gives 5000 mm2 (3.1%) and
    // this one 1550000 / 300 = 5167 mm2.
    if (A_s / A > 0.03f) {
      A_s = (N_ / fai - fc * A) / (fy - fc);
      this->vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积",
                     "As=(N/`greek(φ)~-f`c~A)/(f`y~'-f`c~)=%.0fmm^2~", A_s);
    }
    this->vsWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
  }
  *As = std::max(A_s, 0.0f);
}

// Gives the bar area of one face for equal bars on both, with h_ the depth in the plane of M. The
// compression result can be negative, so callers must raise it to a minimum.
void PJ_COLUMN_OLD::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* As) {
  const float h0 = h_ - as;
  M = std::fabs(M);
  // Moving N_ one unit away from zero keeps the division by it valid. N_ = 0 becomes 1 and takes
  // the tension branch, where the huge e0 leaves practically M / (fy * (h0 - as)).
  N_ = N_ < 0 ? N_ - 1 : N_ + 1;
  const float e0 = M / std::fabs(N_);
  if (N_ >= 0) {
    const float fy1 = e0 <= h_ / 2 - as ? std::min(fy, 310.0f) : fy;
    *As = N_ * (h_ / 2 - as + e0) / (fy1 * (h0 - as));
    return;
  }
  N_ = std::fabs(N_);
  // The extra eccentricity fades out at e0 = 0.3 * h0: with h0 = 500 and e0 = 50 it is 0.12 * (150
  // - 50) = 12. It also keeps ei above zero when M is 0, which the division in eta needs.
  const float ea = e0 < 0.3f * h0 ? 0.12f * (0.3f * h0 - e0) : 0.0f;
  const float ei = e0 + ea;
  float zeta1 = 0.5f * fc * b_ * h_ / std::fabs(N_in);
  if (zeta1 > 1) zeta1 = 1;
  const float lh = l0_ / h_;
  const float zeta2 = lh < 15 ? 1.0f : 1.15f - 0.01f * lh;
  float eta = 1 + lh * lh * zeta1 * zeta2 / (1400 * ei / h0);
  if (lh <= 8) eta = 1;
  const float e = eta * ei + h_ / 2 - as;
  const float Nb = xib * fcm * b_ * h0;
  // Above the balanced force Nb the far bars do not reach yield in tension, so xi comes from a
  // direct formula and is held between xib and the full depth.
  if (N_ > Nb) {
    float xi = xib + (N_ - xib * fcm * b_ * h0) /
                         ((N_ * e - 0.45f * fcm * b_ * h0 * h0) / ((0.8f - xib) * (h0 - as)) + fcm * b_ * h0);
    xi = std::min(std::max(xi, xib), h_ / h0);
    *As = (N_ * e - xi * (1 - 0.5f * xi) * fcm * b_ * h0 * h0) / (fy * (h0 - as));
  } else {
    // Equal bars on both faces cancel in the force balance, which leaves x = N_ / (fcm * b_).
    // Raising x to 2 * as turns the next formula into moments about the compression bars, for a
    // compressed zone too shallow to make them yield.
    float x = N_ / (fcm * b_);
    x = std::min(std::max(x, 2 * as), h0);
    *As = N_ * (eta * ei - h_ / 2 + x / 2) / (fy * (h0 - as));
  }
}

// Asv is stirrup area per unit of spacing, not a plain area. The axial force is taken from N_in,
// so the fifth argument has no effect.
void PJ_COLUMN_OLD::Dan_LaYaJian(float bw, float hd, float l0_, float V, float /*NotUsed*/, float* Asv,
                                 const char* label) {
  Ini_CJCX();
  const float h0 = hd - as;
  const float gv = gamma_RE_v;
  V = std::fabs(V);
  const float Vlim = bSeismic == 0 ? (0.25f / gv) * fc * bw * h0 + 1 : (0.2f / gv) * fc * bw * h0;
  if (V / gv > Vlim)
    SetMsg(1, "%s抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", label, (V / gv) / 1000, Vlim / 1000);
  float lam = l0_ / (2 * h0);
  lam = std::min(std::max(lam, 1.0f), 3.0f);
  float Vc, A_sv;
  // Compression adds to the concrete's share, but counts only up to 0.3 * fc * bw * hd; tension
  // reduces the share, down to zero at most. A_sv is negative when the concrete alone carries V,
  // and the comparison with Amin below deals with that.
  if (N_in <= 0) {
    const float Nc = std::min(std::fabs(N_in), 0.3f * fc * bw * hd);
    if (!bSeismic) {
      Vc = 0.2f / (lam + 1.5f) * fc * bw * h0 + 0.07f * Nc;
      A_sv = (V - Vc) / (1.25f * fyv * h0);
    } else {
      Vc = 0.16f / (lam + 1.5f) * fc * bw * h0 + 0.056f * Nc;
      A_sv = (V - Vc) / (fyv * h0);
    }
  } else {
    if (!bSeismic) {
      Vc = std::max(0.0f, 0.2f / (lam + 1.5f) * fc * bw * h0 - 0.2f * N_in);
      A_sv = (V - Vc) / (1.25f * fyv * h0);
    } else {
      Vc = std::max(0.0f, 0.16f / (lam + 1.5f) * fc * bw * h0 - 0.16f * N_in);
      A_sv = (V - Vc) / (fyv * h0);
    }
  }
  const float rv = rho_v_min;
  if (type == COLUMN_RECT) {
    const float bc = bw - 2 * (as - 10), hc = hd - 2 * (as - 10);
    // rv is a volume ratio, turned into area per spacing through the core sides. For bw = hd =
    // 400, as = 40 and rv = 0.01 the core sides are 340 and Amin is 1600 / 680 = 2.35.
    const float Amin = bw * rv * hd / (bc + hc);
    if (A_sv < Amin) {
      if (std::strcmp(label, "X向") == 0)
        SetMsg(3, "%s箍筋加密区构造配筋:   Av/(h*s)=%.3f%%   <   Av_min/(h*s)=%.3f%%\n", label, A_sv / bw * 100,
               Amin / bw * 100);
      else
        SetMsg(3, "%s箍筋加密区构造配筋:   Av/(b*s)=%.3f%%   <   Av_min/(b*s)=%.3f%%\n", label, A_sv / bw * 100,
               Amin / bw * 100);
      A_sv = Amin;
    }
  } else {
    const float r1 = bw / std::sqrt(2.0f);
    const float Amin = r1 * rv * r1 / (r1 - as);
    if (A_sv < Amin) {
      SetMsg(3, "%s箍筋加密区构造配筋:   Av/(D*s)=%.3f%%   <   Av_min/(D*s)=%.3f%%\n", label, A_sv / (2 * r1) * 100,
             Amin / (2 * r1) * 100);
      A_sv = Amin;
    }
  }
  *Asv = A_sv;
}

void PJ_COLUMN_OLD::ZhouLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  const float A = type == COLUMN_ROUND ? kPi * b * b : b * h;
  float A_s = 0;
  Dan_ZhouLaYa(b, h, l0, N, &A_s);
  if (A * rho_min_axial > A_s) {
    SetMsg(3, "轴压纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", A_s / A * 100, rho_min_axial * 100);
    A_s = A * rho_min_axial;
  }
  if (A * rho_max < A_s) SetMsg(2, "轴压纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", A_s / A * 100, rho_max * 100);
  As_all = A_s;
}

void PJ_COLUMN_OLD::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  if (type == COLUMN_RECT) {
    const float A = b * h;
    // lb is the part of a total that goes to the two x faces, half to each. For b = 400, h = 600
    // and A0 = 3000 it is 0.4, so As_x = 600 and As_y = 900, and the four faces add up to 3000.
    const float lb = b / (b + h);
    const float aMx = std::fabs(Mx), aMy = std::fabs(My);
    float A0 = 0, A1 = 0;
    int axial = 0;
    if (aMy < 1 && aMx > 1) {
      Dan_PianLaYa(b, h, l0, Mx, N, &As_x);
      Dan_ZhouLaYa(h, b, l0, N, &A0);
      As_x = std::max(As_x, A0 * lb / 2);
      As_y = std::max(0.0f, A0 * (1 - lb) / 2);
    } else if (aMx < 1 && aMy > 1) {
      Dan_PianLaYa(h, b, l0, My, N, &As_y);
      Dan_ZhouLaYa(b, h, l0, N, &A0);
      As_x = std::max(0.0f, A0 * lb / 2);
      As_y = std::max(As_y, A0 * (1 - lb) / 2);
    } else if (aMx > 1 && aMy > 1) {
      Dan_PianLaYa(b, h, l0, Mx, N, &As_x);
      Dan_PianLaYa(h, b, l0, My, N, &As_y);
    } else {
      axial = 1;
      Dan_ZhouLaYa(h, b, l0, N, &A0);
      Dan_ZhouLaYa(b, h, l0, N, &A1);
      A0 = std::max({0.0f, A0, A1});
      As_x = A0 * lb / 2;
      As_y = A0 * (1 - lb) / 2;
    }
    const float side = A * rho_min_side;
    // No face goes below its design or its one-side minimum.
    auto redistribute = [&](float T) {
      // The two faces of a pair have the same weight and the same floor, so reading back one of
      // each pair is enough.
      const float w[4] = {lb, lb, 1 - lb, 1 - lb};
      const float ax = std::max(As_x, side), ay = std::max(As_y, side);
      float f[4] = {ax, ax, ay, ay};
      colshare::ShareTotal(T, 4, w, f, f);
      As_x = f[0];
      As_y = f[2];
    };
    float T;
    if (!axial) {
      if (side > As_x) {
        SetMsg(3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", As_x / A * 100, rho_min_side * 100);
        As_x = side;
      }
      if (side > As_y) {
        SetMsg(4, "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", As_y / A * 100, rho_min_side * 100);
        As_y = side;
      }
      T = 2 * As_x + 2 * As_y;
      if (A * rho_min > T) {
        SetMsg(5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", T / A * 100, rho_min * 100);
        T = A * rho_min;
        redistribute(T);
      }
    } else {
      T = 2 * As_x + 2 * As_y;
      if (A * rho_min_axial > T) {
        SetMsg(5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", T / A * 100, rho_min_axial * 100);
        T = A * rho_min_axial;
        redistribute(T);
      }
    }
    if (A * rho_max < T) SetMsg(2, "全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", T / A * 100, rho_max * 100);
    return;
  }

  const float A = kPi * b * b;
  // A circle bends alike in every direction, so the two moments act as one resultant.
  const float M = std::sqrt(Mx * Mx + My * My);
  float A0 = 0;
  int axial = 0;
  // A result of an earlier operation must not stand in for this design.
  As_all = 0;
  if (M != 0) {
    Round_PianLaYa(b, l0, M, N, &As_all);
  } else {
    axial = 1;
    Dan_ZhouLaYa(b, h, l0, N, &A0);
  }
  As_all = std::max(As_all, A0);
  const float rho = axial ? rho_min_axial : rho_min;
  if (A * rho + 0.01f > As_all) {
    SetMsg(3, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As_all / A * 100, rho * 100);
    As_all = A * rho;
  }
  if (A * rho_max < As_all)
    SetMsg(2, "全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", As_all / A * 100, rho_max * 100);
}

void PJ_COLUMN_OLD::LaYaJian_x() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  if (type == COLUMN_RECT) {
    Dan_LaYaJian(h, b, l0, Vx, N, &Asv_x, "X向");
  } else {
    // A circle of radius b is checked as its inscribed square, for example side 424 for b = 300.
    // Dan_LaYaJian divides by sqrt(2) to get the radius back for its stirrup minimum, so both
    // places must change together.
    const float s = std::sqrt(2.0f) * b;
    Dan_LaYaJian(s, s, l0, std::sqrt(Vx * Vx + Vy * Vy), N, &Asv_x, "全截面");
  }
}

void PJ_COLUMN_OLD::LaYaJian_y() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  if (type == COLUMN_RECT) {
    Dan_LaYaJian(b, h, l0, Vy, N, &Asv_y, "Y向");
  } else {
    const float s = std::sqrt(2.0f) * b;
    Dan_LaYaJian(s, s, l0, std::sqrt(Vx * Vx + Vy * Vy), N, &Asv_y, "全截面");
  }
}
