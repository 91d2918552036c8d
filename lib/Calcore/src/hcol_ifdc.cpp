// Hydraulic I-section columns with unequal bars on the two faces.
#include <algorithm>
#include <cmath>

#include "calcore/ColumnHydro.h"
#include "drawkit3d/messages.h"
#include "hcol_internal.h"

namespace {

using hcol::ISection;

// Sizes the bars of both faces for one pair of M and N: AsOut is the tension face, AsCOut the
// compression face. The sign of N picks tension (N >= 0) or compression, the eccentricity picks
// the small or large case, and the compressed depth x decides which widths carry the concrete
// force. In this function the edition affects only the tension branch. An equation without a real
// root is reported and the calculation goes on with a limit value.
void DanIFdc(PJ_COLUMN_OLD& c, int edition, float b, float h, float l0, float M, float N, float* AsOut,
             float* AsCOut, const ISection& f) {
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsWan;
  const char* capType = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
  const char* capRtf = "拉压类型大小偏心";
  const float as = c.as, fc = c.fc, fy = c.fy;
  const float h0 = h - as;
  const float bfc = f.bf_c, hfc = f.hf_c, bft = f.bf_t, hft = f.hf_t;
  // Ff is the force of the compression flange overhangs beside the web, and Mf its moment about
  // the tension bars. With both taken out, the remaining concrete works as a rectangle of width b.
  const float Ff = fc * (bfc - b) * hfc;
  const float Mf = Ff * (h0 - hfc / 2);
  // Depth from the compression face at which the compressed zone enters the tension flange.
  const float d1 = h - hft;
  const float rmin = c.rho_min_side * b * h0;
  const float den = (h0 - as) * fy;
  // Solves xi * (1 - xi / 2) = value / denom for the smaller root and returns the depth xi * h0. A
  // ratio of 0.18 gives D = 0.64 and a depth of 0.2 * h0. A ratio above 0.5 has no root, so the
  // depth becomes h0 after the message; a negative ratio would give a negative depth and is held
  // at 0.
  auto solve = [&](float value, float denom, const char* text) {
    float D = 1 - 2 * (value / denom);
    if (D < 0) {
      tell_error(0, text);
      D = 0;
    }
    return std::max(1 - std::sqrt(D), 0.0f) * h0;
  };
  auto disc = [&](float D, const char* text) {
    if (D < 0) {
      tell_error(0, text);
      return 0.0f;
    }
    return D;
  };

  // Moves N one unit away from zero so that the division for e0 is defined. N = 0 becomes 1 and is
  // treated as tension.
  N = N >= 0 ? N + 1 : N - 1;
  const float e0 = std::fabs(M) / std::fabs(N);
  float As = 0, AsC = 0;
  if (N >= 0) {
    // The force acts between the two bar layers here, so both are in tension and the concrete
    // takes nothing.
    if (h / 2 - as >= e0) {
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "小偏拉");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, h / 2 - as);
      const float cap = e08 ? 300.0f : 310.0f;
      float fys = fy;
      if (fy > cap) {
        vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf,
                  e08 ? "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。"
                      : "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>310N/mm^2~，按fy=310N/mm^2~计算。",
                  e0, h / 2 - as, fy);
        fys = cap;
      }
      // Each layer's share follows from moments about the other layer. With h = 600, as = 40 and
      // e0 = 60 the lever arm is 520, and the shares of N are 320/520 and 200/520.
      As = N * (h / 2 - as + e0) / (fys * (h0 - as));
      AsC = N * (h / 2 - as - e0) / (fy * (h0 - as));
    } else {
      // Distances from N to the tension bars (e) and to the compression bars (e1). They differ by
      // the lever arm h0 - as.
      const float e = e0 - h / 2 + as, e1 = h / 2 + e0 - as;
      // The 2008 code lowers the balanced depth for this case only; the
      // member keeps its value.
      const float xib = e08 ? 0.85f * c.xib : c.xib;
      const float asb = xib * (1 - 0.5f * xib);
      auto rule = [&](float x) {
        // At such a small depth the compression bars cannot be counted on to yield, so moments are
        // taken about them instead. The max means this can raise As but never lower it, which is
        // why it must follow each new value of As.
        if (x <= 2 * as) As = std::max(As, N * e1 / (fy * (h0 - as)));
      };
      if (xib * h0 <= hfc) {
        // Setting the depth to its balanced value lets the concrete take as much moment as it may,
        // which leaves the least area for the compression bars.
        AsC = std::max((N * e - asb * fc * bfc * h0 * h0) / den, rmin);
        // The depth is solved again from the area really chosen: when rmin governs, the bars carry
        // more than needed and x falls below the balanced depth.
        const float x = solve(N * e - fy * AsC * (h0 - as), fc * bfc * h0 * h0, "I形非对称配筋大偏心受拉异常(方程无解) 11!");
        As = (fy * AsC + N + fc * bfc * x) / fy;
        rule(x);
      } else {
        // True when the balanced depth reaches into the tension flange, so that a strip of width
        // bft also counts as compressed concrete.
        const bool far = xib * h0 > d1;
        const char* t1 = far ? "I形非对称配筋大偏心受拉异常(方程无解) 41!" : "I形非对称配筋大偏心受拉异常(方程无解) 21!";
        const char* t2 = far ? "I形非对称配筋大偏心受拉异常(方程无解) 41!" : "I形非对称配筋大偏心受拉异常(方程无解) 31!";
        if (!far) {
          AsC = std::max((N * e - Mf - asb * fc * b * h0 * h0) / den, rmin);
        } else {
          const float cc = xib * h0 - d1;
          // The strip beyond d1 has depth cc and lies hft - as - cc / 2 from the tension bars,
          // which equals h0 - d1 - cc / 2.
          AsC = std::max(
              (N * e - Mf - fc * b * d1 * (h0 - d1 / 2) - fc * bft * cc * (hft - as - cc / 2)) / den, rmin);
        }
        // First assumes that x stays within the compression flange, width bfc. If it does not, the
        // block below replaces both x and As with the web solution, so nothing of this trial
        // remains.
        float x = solve(N * e - fy * AsC * (h0 - as), fc * bfc * h0 * h0, t1);
        As = (fy * AsC + N + fc * bfc * x) / fy;
        rule(x);
        if (x > hfc) {
          x = solve(N * e - Mf - fy * AsC * (h0 - as), fc * b * h0 * h0, t2);
          As = (fy * AsC + N + Ff + fc * b * x) / fy;
          rule(x);
        }
        // The web solution ignores the wider concrete beyond d1, so a depth that ends there is
        // solved once more with width bft for that part.
        if (far && d1 < x && x <= xib * h0) {
          // a2 equals h0 - d1 / 2 and a3 equals h0. With h = 600, hft = 100 and as = 40, d1 is
          // 500, a2 is 310 and a3 is 560.
          const float a3 = (h + hft) / 2 - as + d1 / 2, a2 = (h + hft) / 2 - as;
          const float R = Mf + fc * b * d1 * (h0 - d1 / 2) + fy * AsC * (h0 - as) - N * e;
          const float D = disc(a3 * a3 - 2 * (d1 * a2 - R / (fc * bft)), "I形非对称配筋大偏心受拉异常(方程无解) 51!");
          // The smaller root is the usable one, since the other lies beyond h0.
          x = a3 - std::sqrt(D);
          if (x < 0) {
            tell_error(0, "I形非对称配筋大偏心受拉异常(方程无解) 52!");
            x = 0;
          }
          As = (fy * AsC + N + Ff + fc * b * d1 + fc * bft * (x - d1)) / fy;
          rule(x);
        }
      }
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "大偏拉");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, h / 2 - as);
    }
  } else {
    // From here on N is a magnitude; the formulas below take compression as positive.
    N = std::fabs(N);
    const float xib = c.xib;
    const float A = hcol::IArea(b, h, f);
    const float i = std::sqrt(hcol::IIx(b, h, f) / A);
    const float zeta1 = std::min(0.5f * fc * (b * h + 2 * (bfc - b) * hfc) / N, 1.0f);
    const float lh = l0 / h;
    // Both forms give 1.0 at l0 / h = 15, so there is no jump; a ratio of 20 gives 0.95.
    const float zeta2 = lh >= 15 ? 1.15f - 0.01f * lh : 1.0f;
    // The floor of h0 / 30 serves only as divisor in eta and keeps it from being zero when M is 0.
    // The eccentricity that is magnified stays e0.
    const float e0c = std::max(e0, h0 / 30);
    const float eta = l0 / i > 28 ? 1 + lh * lh * zeta1 * zeta2 / (1400 * e0c / h0) : 1.0f;
    const float ei = eta * e0;
    const float e = ei + h / 2 - as;
    const float r = as / h0;
    if (ei < 0.3f * h0) {
      // Area needed if the whole section were compressed and the far face governed, from moments
      // about the compression bars. It is negative for moderate loads, and then the minimum below
      // applies.
      As = (N * (h / 2 - as - e0) -
            fc * ((bfc - b) * hfc * (hfc / 2 - as) + (bft - b) * hft * (h - as - hft / 2) + b * h * (h / 2 - as))) /
           den;
      As = std::max(As, rmin);
      // k carries the stress of the tension-face bars, taken as linear in xi: fy in tension at
      // xib, zero at 0.8 and fy in compression at 1.6 - xib. Force and moment balance together
      // then give a quadratic in xi with AsC eliminated.
      float k = fy * As / ((0.8f - xib) * fc * bfc * h0);
      float B = r * (1 + k) - k;
      float D = disc(B * B + 2 * (N / (fc * bfc * h0) + 0.8f * k) * (1 - r) - 2 * N * e / (fc * bfc * h0 * h0),
                     "I形非对称配筋小偏心受压异常(方程无解) 11!");
      float xi = std::max(B + std::sqrt(D), 0.0f);
      float x = xi * h0;
      if (x <= hfc) {
        // Up to this limit the linear stress holds. For xib = 0.55 it is 1.05; beyond it the bars
        // would exceed fy in compression.
        if (xi <= 1.6f - xib) {
          AsC = (N * e - xi * (1 - 0.5f * xi) * fc * bfc * h0 * h0) / den;
        } else if (xi >= h / h0) {
          AsC = (N * e - fc * bfc * h * (h0 - h / 2)) / den;
        } else {
          const float T = (N * e - (N - fy * As) * (h0 - as)) / (fc * bfc * h0 * h0);
          D = disc(r * r - 2 * r * T, "I形非对称配筋小偏心受压异常(方程无解) 21!");
          xi = std::max(r + std::sqrt(D), 0.0f);
          AsC = (N - fc * bfc * xi * h0 - fy * As) / fy;
        }
      } else {
        // The depth left the flange, so the same quadratic is set up again with width b, after Ff
        // and Mf are taken from the load side.
        k = fy * As / ((0.8f - xib) * fc * b * h0);
        B = r * (1 + k) - k;
        D = disc(B * B + 2 * ((N - Ff) / (fc * b * h0) + 0.8f * k) * (1 - r) - 2 * (N * e - Mf) / (fc * b * h0 * h0),
                 "I形非对称配筋小偏心受压异常(方程无解) 31!");
        xi = std::max(B + std::sqrt(D), 0.0f);
        x = xi * h0;
        if (x <= d1) {
          if (xi <= 1.6f - xib) {
            AsC = (N * e - Mf - xi * (1 - 0.5f * xi) * fc * b * h0 * h0) / den;
          } else if (xi < h / h0) {
            const float T = (N * e - Mf - (N - Ff - fy * As) * (h0 - as)) / (fc * b * h0 * h0);
            D = disc(r * r - 2 * r * T, "I形非对称配筋小偏心受压异常(方程无解) 41!");
            xi = std::max(r + std::sqrt(D), 0.0f);
            AsC = (N - Ff - fc * b * xi * h0 - fy * As) / fy;
          } else {
            AsC = (N * e - Mf - fc * b * h * (h / 2 - as)) / den;
          }
        } else {
          const float Ft = fc * (bft - b);
          const float g = (h + hft) / 2 - as;
          const float a = -0.5f * fc * bft * h0 * h0;
          // Root of the balance when the depth ends in the tension flange. The force of the
          // tension-face bars is written as s1 * xi - s0, so one formula serves both the linear
          // stress and bars yielding in compression. As a is negative, the minus sign before the
          // root selects the larger solution.
          auto root = [&](float s1, float s0, const char* text) {
            const float beta =
                fc * b * h0 * h0 + Ft * h0 * g + 0.5f * Ft * h0 * d1 - (h0 - as) * (fc * b * h0 + Ft * h0 - s1);
            const float gamma = Mf - N * e - Ft * d1 * g - (h0 - as) * (Ff - Ft * d1 + s0 - N);
            const float Dq = disc(beta * beta - 4 * a * gamma, text);
            return std::max((-beta - std::sqrt(Dq)) / (2 * a), 0.0f);
          };
          const float s1 = fy * As / (xib - 0.8f);
          xi = root(s1, 0.8f * s1, "I形非对称配筋小偏心受压异常(方程无解) 51!");
          if (xi <= 1.6f - xib) {
            const float cc = xi * h0 - d1;
            AsC = (N * e - Mf - fc * b * d1 * (h0 - d1 / 2) - fc * bft * cc * (hft - as - cc / 2)) / den;
          } else if (xi < h / h0) {
            // With s1 = 0 and s0 = fy * As the bar force is a constant -fy * As, that is, yielding
            // in compression.
            xi = root(0, fy * As, "I形非对称配筋小偏心受压异常(方程无解) 61!");
            AsC = (N - Ff - fc * b * d1 - fc * bft * (xi * h0 - d1) - fy * As) / fy;
          } else {
            AsC = (N * e - Mf - fc * b * h * (h / 2 - as) - fc * (bft - b) * hft * (hft / 2 - as)) / den;
          }
        }
      }
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "小偏压");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xi * h0, xi,
                xib);
    } else {
      const float asb = xib * (1 - 0.5f * xib);
      float x;
      if (xib * h0 <= hfc) {
        AsC = std::max((N * e - asb * fc * bfc * h0 * h0) / den, rmin);
        x = solve(N * e - fy * AsC * (h0 - as), fc * bfc * h0 * h0, "I形非对称配筋大偏心受压异常(方程无解) 1!");
        As = (fc * bfc * x + fy * AsC - N) / fy;
        if (x <= 2 * as) As = std::max(As, N * (ei - h / 2 + as) / (fy * (h0 - as)));
      } else {
        AsC = std::max((N * e - Mf - asb * fc * b * h0 * h0) / den, rmin);
        x = solve(N * e - fy * AsC * (h0 - as), fc * bfc * h0 * h0, "I形非对称配筋大偏心受压异常(方程无解) 3!");
        As = x > hfc ? (fy * AsC + fc * b * x + Ff - N) / fy : (fy * AsC + fc * bfc * x - N) / fy;
        As = std::max(As, N * (ei - h / 2 + as) / (fy * (h0 - as)));
      }
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "大偏压");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, x / h0, xib);
    }
  }
  *AsOut = std::max(As, 0.0f);
  *AsCOut = std::max(AsC, 0.0f);
}

// Designs both faces for the stored load case: strength first, then minimum areas, then the
// maximum. The results are left in c.As_x and AsC_x.
void DesignIFdc(PJ_COLUMN_OLD& c, int edition, float& AsC_x, const ISection& f) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  CVarStore& vs = c.vsWan;
  c.Ini_CJCX();
  const float b = c.b, h = c.h, l0 = c.l0;
  const float h0 = h - c.as;
  const float A = hcol::IArea(b, h, f);
  vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const bool axial = c.Mx == 0;
  float T = 0;
  if (!axial) {
    float S = 0, SC = 0;
    DanIFdc(c, edition, b, h, l0, c.Mx, c.N, &S, &SC, f);
    c.Dan_ZhouLaYa(b, h, l0, c.N, &T);
    // Any shortfall against the axial-only area T is split evenly. With S = 800, SC = 400 and T =
    // 1500 the faces become 950 and 550.
    const float E = S + SC < T ? T - S - SC : 0.0f;
    c.As_x = S + E / 2;
    AsC_x = SC + E / 2;
  } else {
    c.Dan_ZhouLaYa(b, h, l0, c.N, &T);
    c.As_x = AsC_x = T / 2;
  }
  const float Ab = b * h0;
  const float rs = c.rho_min_side;
  if (axial) {
    if (A * c.rho_min_axial > c.As_x + AsC_x) {
      hcol::SetMsg(c, 3, "全部纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", (c.As_x + AsC_x) / A * 100,
                   c.rho_min_axial * 100);
      c.As_x = AsC_x = A * c.rho_min_axial / 2;
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
    }
  } else {
    if (c.As_x < rs * Ab) {
      // The message has to be formatted before the area is raised, because it prints the ratio
      // that fell short.
      hcol::SetMsg(c, 3, "受拉边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", c.As_x / Ab * 100, rs * 100);
      c.As_x = rs * Ab;
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 1);
    }
    if (rs * Ab > AsC_x) {
      hcol::SetMsg(c, 4, "受压边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", AsC_x / Ab * 100, rs * 100);
      AsC_x = rs * Ab;
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 1);
    }
    // The total is checked after the faces, as their minimums may already satisfy it. If it
    // governs, its flag replaces the two face flags.
    if (c.rho_min * Ab > c.As_x + AsC_x) {
      hcol::SetMsg(c, 3, "全部纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", (c.As_x + AsC_x) / Ab * 100,
                   c.rho_min * 100);
      // Half the minimum each, but neither face below its design.
      c.As_x = std::max(c.As_x, c.rho_min * Ab / 2);
      // For a required total of 1200, areas of 900 and 200 become 900 and 600, while 250 and 250
      // become 600 each.
      AsC_x = std::max(AsC_x, c.rho_min * Ab / 2);
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
    }
  }
  const float sum = c.As_x + AsC_x;
  const float base = axial ? A : Ab;
  // Too much steel is only reported; the areas stay as designed.
  if (sum > base * c.rho_max) {
    hcol::SetMsg(c, 2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", sum / base * 100, c.rho_max * 100);
    vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

}  // namespace

PJ_COLUMN_I_FDC_SG::PJ_COLUMN_I_FDC_SG() : AsC_x(0) {}
PJ_COLUMN_I_FDC_SG::~PJ_COLUMN_I_FDC_SG() = default;
void PJ_COLUMN_I_FDC_SG::Dan_PianLaYa_I_FDC(float b_, float h_, float l0_, float M, float N_, float* As,
                                            float* AsC) {
  // The braces fill ISection by position, so the order must remain tension width and thickness,
  // then compression width and thickness. M and N are used as passed, with no load factor applied
  // here.
  DanIFdc(*this, 96, b_, h_, l0_, M, N_, As, AsC, {bf_t, hf_t, bf_c, hf_c});
}
void PJ_COLUMN_I_FDC_SG::PianLaYa() { DesignIFdc(*this, 96, AsC_x, {bf_t, hf_t, bf_c, hf_c}); }

PJ_COLUMN_I_FDC_SG2008::PJ_COLUMN_I_FDC_SG2008() : AsC_x(0) {}
PJ_COLUMN_I_FDC_SG2008::~PJ_COLUMN_I_FDC_SG2008() = default;
void PJ_COLUMN_I_FDC_SG2008::Dan_PianLaYa_I_FDC(float b_, float h_, float l0_, float M, float N_, float* As,
                                                float* AsC) {
  DanIFdc(*this, 2008, b_, h_, l0_, M, N_, As, AsC, {bf_t, hf_t, bf_c, hf_c});
}
void PJ_COLUMN_I_FDC_SG2008::PianLaYa() { DesignIFdc(*this, 2008, AsC_x, {bf_t, hf_t, bf_c, hf_c}); }
