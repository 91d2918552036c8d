// Section solvers of the hydraulic column editions: one bending direction of
// a rectangle with symmetric bars, the circular section, the 2008 axial design.
#include <algorithm>
#include <cmath>

#include "calcore/ColumnHydro.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "hcol_internal.h"

namespace hcol {

namespace {
// Upper limit of the bar strength in tension, in N/mm^2; callers apply it only at small
// eccentricity.
float TensionCap(int edition) { return edition == 2008 ? 300.0f : 310.0f; }
}  // namespace

// Designs one bending direction and returns the area of one face, the opposite face being equal. N
// >= 0 is tension. In compression the result can be negative when the concrete suffices, so
// callers must apply their own minimum.
void Dan_PianLaYa(PJ_COLUMN_OLD& c, int edition, float b, float h, float l0, float M, float N, float* As) {
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsWan;
  const char* capType = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
  const char* capRtf = "拉压类型大小偏心";
  const float as = c.as;
  const float h0 = h - as;
  M = std::fabs(M);
  // Moves N one unit away from zero, keeping its sign, so the division below is always defined. N
  // = 0 becomes 1 and is treated as tension.
  N = N >= 0 ? N + 1 : N - 1;
  const float e0 = M / std::fabs(N);
  float A_s;
  if (N >= 0) {
    const float fyOwn = c.fy;
    float fy = c.fy;
    // True while the pull acts between the two bar layers: h = 500 and as = 40 give a limit of 210
    // mm.
    if (h / 2 - as >= e0) {
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "小偏拉");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, h / 2 - as);
      const float cap = TensionCap(edition);
      // The text is set again under the same name, now with the reduced strength.
      if (fy > cap) {
        vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf,
                  e08 ? "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。"
                      : "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>310N/mm^2~，按fy=310N/mm^2~计算。",
                  e0, h / 2 - as, fy);
        fy = cap;
      }
    } else {
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "大偏拉");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, h / 2 - as);
    }
    // Moments about the far bars, with lever arm h0 - as. N = 500 kN, e0 = 100, fy = 300, h = 500
    // and as = 40 give 500000 * 310 / 300 / 420 = 1230 mm^2.
    A_s = N * (h / 2 - as + e0) / fy / (h0 - as);
    c.fy = fyOwn;
    vs.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "%s", e08 ? "As=KN*e1/fy/(h`0~-as)" : "As=N*e1/fy/(h`0~-as)");
  } else {
    N = std::fabs(N);
    const float fc = c.fc, fy = c.fy, xib = c.xib;
    const float zeta1 = std::min(0.5f * fc * b * h / N, 1.0f);
    const float lh = l0 / h;
    // The two pieces meet at l0/h = 15, where 1.15 - 0.15 = 1; a ratio of 20 gives 0.95.
    const float zeta2 = lh >= 15 ? 1.15f - 0.01f * lh : 1.0f;
    // The floor serves only the magnifier below and keeps its divisor above zero when M = 0; e0
    // itself is not raised.
    const float ei = std::max(e0, h0 / 30);
    const float eta = lh > 8 ? 1 + lh * lh * zeta1 * zeta2 / (1400 * ei / h0) : 1.0f;
    // Equal faces cancel at the balanced point, so the concrete force alone separates the cases.
    // For b = 400, h0 = 460, fc = 11.9 and xib = 0.55 that is 1204 kN.
    if (N > xib * fc * b * h0) {
      const float e = eta * e0 + h / 2 - as;
      // Gives ξ directly, without iteration. xib must stay below 0.8 and h0 above as, or the
      // divisors fail.
      float xi = xib + (N - xib * fc * b * h0) /
                           (fc * b * h0 + (N * e - 0.45f * fc * b * h0 * h0) / ((0.8f - xib) * (h0 - as)));
      xi = std::max(xi, xib);
      // h/h0 means the whole depth is compressed, e.g. 500 / 460 = 1.087.
      xi = std::min(xi, h / h0);
      A_s = (N * e - xi * (1 - 0.5f * xi) * fc * b * h0 * h0) / ((h0 - as) * fy);
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "小偏压");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xi * h0, xi,
                xib);
      vs.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积",
                e08 ? "As=(KN*e-ξ*(1-0.5*ξ)*fc*b*h`0~^2~)/(fy*(h`0~-as'))=%.0f"
                    : "As=(N*e-ξ*(1-0.5*ξ)*fc*b*h`0~^2~)/(fy*(h`0~-as'))=%.0f",
                A_s);
    } else {
      float x = N / (fc * b);
      // With less depth the compression bars would not reach fy. At x = 2*as the formula below
      // becomes the moment about those bars, e.g. x = 60 is raised to 80 for as = 40.
      x = std::max(x, 2 * as);
      if (x > h0) x = h0;
      A_s = N * (eta * e0 - 0.5f * h + 0.5f * x) / ((h0 - as) * fy);
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "大偏压");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, x / h0,
                xib);
      vs.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积",
                e08 ? "As=KN*(η*e0-0.5*h+0.5*x)/(fy*(h`0~-as'))=%.0f" : "As=N*(η*e0-0.5*h+0.5*x)/(fy*(h`0~-as'))=%.0f",
                A_s);
    }
  }
  *As = A_s;
}

// Returns the total area of all bars. Compression is solved by trial areas, tension in closed form
// on a square.
void Round_PianLaYa(PJ_COLUMN_OLD& c, int edition, float r, float l0, float M, float N, float* As) {
  M = std::fabs(M);
  // Unlike the rectangle, N = 0 becomes -1 here and goes to the compression branch.
  N = N > 0 ? N + 1 : N - 1;
  const float e0 = M / std::fabs(N);
  const float D = 2 * r;
  const float d0 = D - c.as;
  const float A = kPi * r * r;
  float A_s = 0;
  if (N < 0) {
    N = std::fabs(N);
    const float zeta1 = std::min(0.5f * c.fc * A / N, 1.0f);
    const float ld = l0 / D;
    const float zeta2 = ld < 15 ? 1.0f : 1.15f - 0.01f * ld;
    const float ei = std::max(e0, d0 / 30);
    float eta = 1 + ld * ld * zeta1 * zeta2 / (1400 * ei / d0);
    if (ld <= 8) eta = 1;
    A_s = A * c.rho_min_axial;
    for (int k = 0;;) {
      // Round_Alpha receives no section data, so each new trial area must be handed over before it
      // runs.
      Round_SetData(N, c.fc, c.fy, r, A_s, nullptr);
      float alpha = 0;
      const int carried = Round_Alpha(Round_N_Residual, &alpha);
      // Without a neutral axis the capacity counts as zero, so the trial area is taken as too
      // small.
      const float Nu = carried ? Round_Fun(A_s, alpha, r, c.as, eta, e0, c.fc, c.fy, nullptr) : 0.0f;
      if (GrowBisectStep(&A_s, carried && Nu >= N ? 1 : 0, 0.5f, k)) break;
      ++k;
      // Bounds the search; after the message the last trial area is still returned.
      if (k > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
  } else {
    // Replaces the circle by its inscribed square, side 424 for r = 300. The area for one face is
    // then multiplied by four.
    const float hs = std::sqrt(2.0f) * r;
    const float h0s = hs - c.as;
    const float es = hs / 2 - c.as + e0;
    float fy = c.fy;
    const float cap = TensionCap(edition);
    if (r - c.as >= e0 && fy > cap) fy = cap;
    A_s = 4 * N * es / fy / (h0s - c.as);
  }
  c.vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
  *As = A_s;
}

}  // namespace hcol

void PJ_COLUMN_SG::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* As) {
  hcol::Dan_PianLaYa(*this, 96, b_, h_, l0_, M, N_, As);
}

void PJ_COLUMN_SG::Round_PianLaYa(float r, float l0_, float M, float N_, float* As) {
  hcol::Round_PianLaYa(*this, 96, r, l0_, M, N_, As);
}

void PJ_COLUMN_SG2008::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* As) {
  hcol::Dan_PianLaYa(*this, 2008, b_, h_, l0_, M, N_, As);
}

void PJ_COLUMN_SG2008::Round_PianLaYa(float r, float l0_, float M, float N_, float* As) {
  hcol::Round_PianLaYa(*this, 2008, r, l0_, M, N_, As);
}

namespace {
// Stability factor against l0/b (rectangles) and l0/i, i = r/2 (circles).
const float kLamB[22] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
const float kLamI[22] = {28,  35,  42,  48,  55,  62,  69,  76,  83,  90,  97,
                         104, 111, 118, 125, 132, 139, 146, 153, 160, 167, 174};
// Entries pair by index with both slenderness tables, so all three must keep 22 values in step:
// l0/b = 20 or l0/i = 69 belongs to 0.75.
const float kPhi[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
                        0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};
}  // namespace

// Returns the total bar area under pure axial force, never below zero. For circles b_ is the
// radius and h_ is not used.
void PJ_COLUMN_SG2008::Dan_ZhouLaYa(float b_, float h_, float l0_, float N_, float* As) {
  float A_s;
  if (N_ > 0) {
    const float fy1 = fy > 299.99f ? 300.0f : fy;
    A_s = N_ / fy1;
    vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=N/fy=%.0fmm^2~", A_s);
  } else {
    N_ = std::fabs(N_);
    float A, lam, phi = 1.0f, limit;
    const float* lams;
    float start;
    if (type != COLUMN_RECT) {
      A = hcol::kPi * b_ * b_;
      lam = l0_ / (0.5f * b_);
      lams = kLamI;
      start = 28;
      limit = 174;
    } else {
      A = b_ * h_;
      // The smaller side governs, since buckling occurs about the weaker axis.
      lam = l0_ / std::min(b_, h_);
      lams = kLamB;
      start = 8;
      limit = 50;
    }
    if (lam > start) phi = liner_inter(lams, kPhi, 22, lam);
    if (lam > limit) {
      tell_error(0, "长细比超出范围!");
      vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 1);
      // A negative factor would make the required area negative and hide the failure; the tiny
      // value yields a huge area instead.
      if (phi < 0) phi = 0.0001f;
    } else {
      vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    }
    // The texts show the code's 0.9, which this edition's computation does
    // not apply; the book says what is computed.
    A_s = (N_ / phi - fc * A) / fy;
    vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ-fc*A)/fy=%.0fmm^2~", A_s);
    // Above 3% the concrete displaced by the bars is deducted, so each bar counts with fy - fc.
    // For 400 x 400 this starts above 4800 mm^2, and the new text replaces the first.
    if (A_s / A > 0.03f) {
      A_s = (N_ / phi - fc * A) / (fy - fc);
      this->vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ-fc*A)/(fy-fc)=%.0fmm^2~", A_s);
    }
    this->vsWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", phi);
  }
  *As = std::max(A_s, 0.0f);
}
