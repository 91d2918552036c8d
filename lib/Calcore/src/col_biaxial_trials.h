// The biaxial column designs shared by the 2002 and 2010 editions: the
// capacity of one direction, the reciprocal-load trials, the equal-bar
// design with its tension formula and the minimum and maximum ratios of both
// bar layouts. The two edition families sit on different base chains, so the
// steps are templates on the object; small structs carry what the editions
// do differently (clause numbers, bar strengths, minimum-ratio members, the
// tension tests). Internal.
#pragma once

#include <cmath>
#include <functional>

#include "calcore/Column.h"
#include "calcore/MemberBase.h"
#include "calcore/VarStoreEx.h"
#include "col_min_share.h"
#include "axial_capacity.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varstore.h"
#include "mfc/mfc.h"

// The larger root of A·ξ² − B·ξ + C = 0, not below 0; a negative
// discriminant is reported with the text failure (none when it is null) and
// taken as 0.
inline float BiaxialRoot(float A, float B, float C, const char* failure) {
  float D = B * B - 4 * A * C;
  if (D < 0) {
    if (failure) tell_error(0, failure);
    D = 0;
  }
  const float xi = (B + std::sqrt(D)) / (2 * A);
  return xi < 0 ? 0 : xi;
}

struct BiaxialTrialEdition {
  int major;                  // the book's section number
  const char* formulaClause;  // of the reciprocal-load formula
  const char* sideClause;     // of the side bars taking part
  float fyc;                  // bar strength in compression for Nu0, N/mm²
};

// Doubles the uniaxial areas until the reciprocal load carries N, then bisects
// back to within 1 % of the first pair; writes the check into the book when
// bReport is set. 1 when a passing pair was found.
template <class Spy>
int BiaxialSymmetricTrials(Spy& c, const BiaxialTrialEdition& ed, const std::function<void(const char*)>& unmet,
                           float* pAsx, float* pAsy, int bReport) {
  constexpr float kPi = 3.1415927f;
  const int rec = G_vsNewJss.IsNewJSS();
  G_vsNewJss.Disable();
  float Asx = 0, Asy = 0;
  const float bh = c.b * c.h;
  c.Dan_PianLaYa(c.b, c.h, c.l0, c.Mx, c.N, &Asx);
  c.Dan_PianLaYa(c.h, c.b, c.l0, c.My, c.N, &Asy);
  const float lim = c.rho_min_side * bh;
  if (Asx < lim) Asx = lim;
  if (Asy < lim) Asy = lim;
  // Without minimum ratios a uniaxial area may be 0 or negative; doubling
  // must start from a positive pair.
  if (Asx < 1) Asx = 1;
  if (Asy < 1) Asy = 1;
  G_vsNewJss.NewJSS(rec);
  if (bReport) {
    G_vsNewJss.AddVar("LAYA", "InsertText", "%d.%d 受压计算 \n", ed.major, 2);
    G_vsNewJss.AddVar("LAYA", "InsertText", "　  双向偏心受压采用《混凝土规范》式%s验算: \n", ed.formulaClause);
  }
  const float Asx0 = Asx;
  float loX = 0, loY = 0, hiX = 0, hiY = 0;
  int found = 0, done = 0;
  float Asj = c.m_fJiaoJinA;
  for (int i = 0; i < 1000; ++i) {
    float Nux = 0, Nuy = 0;
    if (c.m_bCeJin) {
      auto g = [](float v) { return v > 1 ? v : 1.0f; };
      c.GetNu(c.b, c.h, c.l0, c.Mx, c.N, &Nux, g(Asx - Asj), g(Asy - Asj));
      c.GetNu(c.h, c.b, c.l0, c.My, c.N, &Nuy, g(Asy - Asj), g(Asx - Asj));
    } else {
      c.GetNu(c.b, c.h, c.l0, c.Mx, c.N, &Nux, Asx, 0);
      c.GetNu(c.h, c.b, c.l0, c.My, c.N, &Nuy, Asy, 0);
    }
    if (Asx + Asy < 4 * Asj) {
      Asj = (Asx + Asy) / 4;
      c.m_fJiaoJinA = Asj;
      c.m_nJiaoJinD = static_cast<int>(std::sqrt(4 * Asj / kPi));
    }
    const float Ag = Asx + Asy - 2 * Asj;
    float Nu0 = ReciprocalAxialCapacity(bh, 2 * Ag, c.fc, ed.fyc);
    if (Nux < 0.00001f) Nux = 0.00001f;
    if (Nuy < 0.00001f) Nuy = 0.00001f;
    if (Nu0 < 0.00001f) Nu0 = 0.00001f;
    const float Nu = 1 / (1 / Nux + 1 / Nuy - 1 / Nu0);
    if (Nu > std::fabs(c.N) - 1) {
      found = 1;
      if ((Asx - loX) * 100 < Asx0) {
        done = 1;
        if (!bReport) break;
        if (c.m_bCeJin)
          G_vsNewJss.AddVar("LAYA", "InsertText", "　  （Nux及Nuy计算时，侧边纵筋按《混凝土规范》%s条，参与计算）",
                            ed.sideClause);
        else
          G_vsNewJss.AddVar("LAYA", "InsertText", "%s", "　  （Nux及Nuy计算时，只考虑弯矩作用方向的对边纵筋，忽略侧边纵筋）");
        CString f;
        if (i != 0) f.Format("(放大%.2f倍试算)", Asx / Asx0);
        G_vsNewJss.AddVar("LAYA", "InsertText", "　  经试算, 取每侧全部纵筋面积%s: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~,",
                          f.GetString(), Asx, Asy);
        G_vsNewJss.AddVar("LAYA", "InsertText", "　  四根角筋总面积近似按%.0fmm^2~", 4 * Asj);
        G_vsNewJss.AddVar("LAYA", "InsertText", "%s", "　  代入公式验算如下:");
        G_vsNewJss.AddVar("LAYA", "InsertFormula", "N=%.2f**10^3<(1/(1/N`ux+1/N`uy-1/N`uo))", std::fabs(c.N) / 1000);
        G_vsNewJss.AddVar("LAYA", "InsertFormula", "=(1/(1/%.0f+1/%.0f-1/%.0f))=%.2f**10^3", Nux, Nuy, Nu0, Nu / 1000);
        G_vsNewJss.AddVar("LAYA", "InsertText", "%s", "　  结论: 满足!");
        break;
      }
      hiX = Asx;
      hiY = Asy;
      Asx = (loX + Asx) / 2;
      Asy = (loY + Asy) / 2;
    } else if (found) {
      loX = Asx;
      loY = Asy;
      Asx = (Asx + hiX) / 2;
      Asy = (Asy + hiY) / 2;
    } else {
      loX = Asx;
      loY = Asy;
      Asx *= 2;
      Asy *= 2;
    }
  }
  if (!found) tell_error(0, "矩形双偏压计算异常(方程无解) !");
  if (!done && found) {
    // Without convergence the last trial may be a failing one; the passing
    // end of the bracket is the nearest safe pair.
    Asx = hiX;
    Asy = hiY;
  }
  if (!found && bReport) unmet("双向偏心受压计算无解, 配筋不满足!\n");
  *pAsx = Asx;
  *pAsy = Asy;
  return found;
}

// What both unequal-bar steps say when asked for biaxial tension.
inline const char* const kBiaxialTensionRefused = "矩形截面非对称配筋双偏拉计算 错 !";

// The unequal-bar biaxial design of both editions: the symmetric pair first,
// then a growth search from the two uniaxial unequal-bar designs that raises
// whichever face gains most; the cheaper result is kept. Biaxial tension with
// unequal bars is refused.
template <class Spy>
void BiaxialUnequalDesign(Spy& c, const BiaxialTrialEdition& ed, bool tension,
                          const std::function<int(float*, float*)>& symmetric,
                          const std::function<void(const char*)>& unmet, CVarStore& wan) {
  constexpr float kTie = 0.00001f;
  c.As_all = c.As_x = c.As_y = c.m_fAsX1 = c.m_fAsY1 = 0;
  if (tension) {
    tell_error(100, kBiaxialTensionRefused);
  } else {
    const float bh = c.b * c.h;
    const int rec = G_vsNewJss.IsNewJSS();
    G_vsNewJss.Disable();
    float sx = 0, sy = 0;
    const int symOk = symmetric(&sx, &sy);
    const float Asj = c.m_fJiaoJinA;
    const float Ts = 2 * sx + 2 * sy - 4 * Asj;
    float Asx = 0, Asx1 = 0, Asy = 0, Asy1 = 0;
    c.Dan_PianLaYa(c.b, c.h, c.l0, c.Mx, c.N, &Asx, &Asx1);
    c.Dan_PianLaYa(c.h, c.b, c.l0, c.My, c.N, &Asy, &Asy1);
    const float lim = c.rho_min_side * bh;
    for (float* a : {&Asx, &Asx1, &Asy, &Asy1}) {
      if (*a < lim) *a = lim;
      // Growth by a factor needs a positive start (no minimum ratios).
      if (*a < 1) *a = 1;
    }
    G_vsNewJss.NewJSS(rec);
    G_vsNewJss.AddVar("LAYA", "InsertText", "%d.%d 受压计算 \n", ed.major, 2);
    G_vsNewJss.AddVar("LAYA", "InsertText", "　  双向偏心受压采用《混凝土规范》式%s验算: \n", ed.formulaClause);

    auto g = [](float v) { return v > 1 ? v : 1.0f; };
    auto floorNu = [](float v) { return v < 0.00001f ? 0.00001f : v; };
    // x capacity of the face pair (ax, ax1) with the y pair (sy1, sy2) as side faces.
    auto nux = [&](float ax, float ax1, float ay, float ay1) {
      float v = 0;
      if (c.m_bCeJin)
        c.GetNu_FDC(c.b, c.h, c.l0, c.Mx, c.N, &v, g(ax - Asj), g(ax1 - Asj), g(ay - Asj), g(ay1 - Asj));
      else
        c.GetNu_FDC(c.b, c.h, c.l0, c.Mx, c.N, &v, ax, ax1, 0, 0);
      return floorNu(v);
    };
    auto nuy = [&](float ay, float ay1, float ax, float ax1) {
      float v = 0;
      if (c.m_bCeJin)
        c.GetNu_FDC(c.h, c.b, c.l0, c.My, c.N, &v, g(ay - Asj), g(ay1 - Asj), g(ax - Asj), g(ax1 - Asj));
      else
        c.GetNu_FDC(c.h, c.b, c.l0, c.My, c.N, &v, ay, ay1, 0, 0);
      return floorNu(v);
    };
    // Which faces of one direction to raise: the one that gains more, unless
    // it is already three times its opposite face; both on a tie.
    auto pick = [&](float rA, float rB, float a, float a1, float k, float* ca, float* ca1) {
      *ca = a;
      *ca1 = a1;
      if (rA > rB + kTie && a / a1 < 3) {
        *ca = k * a;
      } else if (rB > rA + kTie && a1 / a < 3) {
        *ca1 = k * a1;
      } else {
        *ca = k * a;
        *ca1 = k * a1;
      }
    };

    float k = 1.01f;
    int found = 0, restarted = 0;
    float Nux = 0, Nuy = 0, Nu0 = 0, Nu = 0;
    for (int i = 0; i < 1000; ++i) {
      Nux = nux(Asx, Asx1, Asy, Asy1);
      Nuy = nuy(Asy, Asy1, Asx, Asx1);
      const float Ag = Asx + Asx1 + Asy + Asy1 - 4 * Asj;
      Nu0 = floorNu(ReciprocalAxialCapacity(bh, Ag, c.fc, ed.fyc));
      Nu = 1 / (1 / Nux + 1 / Nuy - 1 / Nu0);
      if (Nu > std::fabs(c.N) - 1) {
        found = 1;
        break;
      }
      float cx, cx1, cy, cy1;
      pick(nux(k * Asx, Asx1, Asy, Asy1) / Nux, nux(Asx, k * Asx1, Asy, Asy1) / Nux, Asx, Asx1, k, &cx, &cx1);
      pick(nuy(k * Asy, Asy1, Asx, Asx1) / Nuy, nuy(Asy, k * Asy1, Asx, Asx1) / Nuy, Asy, Asy1, k, &cy, &cy1);
      const float gx = nux(cx, cx1, Asy, Asy1) / Nux;
      const float gy = nuy(cy, cy1, Asx, Asx1) / Nuy;
      const float sumX = Asx + Asx1, sumY = Asy + Asy1;
      if (gx > gy + kTie && sumX / sumY < 3) {
        Asx = cx;
        Asx1 = cx1;
      } else if (gy > gx + kTie && sumY / sumX < 3) {
        Asy = cy;
        Asy1 = cy1;
      } else {
        Asx = cx;
        Asx1 = cx1;
        Asy = cy;
        Asy1 = cy1;
      }
      if (i == 999 && !restarted) {
        k = 1.5f;
        i = 900;
        restarted = 1;
      }
    }
    if (found) {
      if (c.m_bCeJin)
        G_vsNewJss.AddVar("LAYA", "InsertText", "　  （Nux及Nuy计算时，侧边纵筋按《混凝土规范》%s条，参与计算）", ed.sideClause);
      else
        G_vsNewJss.AddVar("LAYA", "InsertText", "%s", "　  （Nux及Nuy计算时，只考虑弯矩作用方向的对边纵筋，忽略侧边纵筋）");
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  经试算, 取每侧全部纵筋面积: A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~, A`sy~=%.0fmm^2~, A`sy~'=%.0fmm^2~", Asx, Asx1,
         Asy, Asy1);
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  四根角筋总面积近似按%.0fmm^2~ 代入验算", 4 * Asj);
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "N=%.2f**10^3<(1/(1/N`ux+1/N`uy-1/N`uo))", std::fabs(c.N) / 1000);
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "=(1/(1/%.0f+1/%.0f-1/%.0f))=%.2f**10^3", Nux, Nuy, Nu0, Nu / 1000);
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  结论: 满足!");
    } else {
      tell_error(0, "矩形双偏压计算异常(方程无解) !");
    }
    c.As_x = Asx;
    c.m_fAsX1 = Asx1;
    c.As_y = Asy;
    c.m_fAsY1 = Asy1;
    c.As_all = Asx + Asx1 + Asy + Asy1 - 4 * Asj;
    // The symmetric pair wins on a tie of totals, and whenever it is the only
    // one of the two that carries the load.
    if (symOk && (!found || Ts <= c.As_all)) {
      c.As_x = c.m_fAsX1 = sx;
      c.As_y = c.m_fAsY1 = sy;
      c.As_all = Ts;
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  对称配筋总面积较小, 取对称配筋结果: A`sx~=A`sx~'=%.0fmm^2~, A`sy~=A`sy~'=%.0fmm^2~", sx, sy);
    } else if (!found) {
      unmet("双向偏心受压计算无解, 配筋不满足!\n");
    }
  }
  if (c.As_x < 0) c.As_x = 0;
  if (c.As_y < 0) c.As_y = 0;
  if (c.m_fAsX1 < 0) c.m_fAsX1 = 0;
  if (c.m_fAsY1 < 0) c.m_fAsY1 = 0;
  if (c.As_all < 0) c.As_all = 0;
  wan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", tension ? "双偏拉" : "双偏压");
  wan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", tension ? "双向偏心受拉" : "双向偏心受压");
}

#define BIAX_T(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define BIAX_F(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

// The 2002 equal-bar design counts a force of exactly 0 as tension, where
// IsShouLa (used everywhere else) counts it as compression.
inline int BiaxialTensionFromZero(float N) { return N >= 0 ? 1 : 0; }

// The flag setter of the object (SetMsg is reachable only from its members):
// flag k with its message formatted from the two values.
using BiaxialFlag = std::function<void(int k, const char* fmt, float a, float b)>;

// What the one-direction capacities of the editions differ in. The strengths
// are the object's, read when the capacity is asked for.
struct BiaxialSectionEdition {
  int amplify;               // 1: the eccentricity is amplified for slender members
  float nudge;               // moves N off 0 before its sign is judged
  int (*tension)(float Nd);  // no capacity under such a (nudged) force
  float fy;                  // strength of every bar force
  float alpha1, beta1;       // stress block
};

// Capacity of one direction with As on the far face, As1 on the near face and
// web bars Asw in all; equal faces give the symmetric case.
inline float BiaxialSectionNu(const PJ_COLUMN_OLD& c, const BiaxialSectionEdition& ed, float b, float h, float l0,
                              float M, float N, float As, float As1, float Asw) {
  const float as = c.as, fc = c.fc, fy = ed.fy, xib = c.xib;
  const float h0 = h - as;
  const float Nd = N >= 0 ? N + ed.nudge : N - ed.nudge;
  if (ed.tension(Nd)) return 0;
  const float n = std::fabs(Nd);
  const float hs = h - 2 * as, w = hs / h0;
  const float e0 = std::fabs(M) / n;
  const float ea = h / 30 > 20 ? h / 30 : 20.0f;
  const float ei = e0 + ea;
  float etaEi = ei;
  if (ed.amplify) {
    float z1 = c.N_in != 0 ? 0.5f * fc * b * h / std::fabs(c.N_in) : 1.0f;
    if (z1 > 1) z1 = 1;
    const float z2 = l0 / h >= 15 ? 1.15f - 0.01f * l0 / h : 1.0f;
    float eta = 1 + (l0 / h) * (l0 / h) * z1 * z2 / (1400 * ei / h0);
    if (l0 / (h * std::sqrt(1.0 / 12)) <= 17.5) eta = 1;
    etaEi = eta * ei;
  }
  const float e = etaEi + h / 2 - as;
  const float a1fc = ed.alpha1 * fc, b1 = ed.beta1;
  auto Fsw = [&](float xi) { return fy * Asw * (1 + (xi - b1) / (0.5f * b1 * w)); };
  const float A = 0.5f * a1fc * b * h0 * h0 + fy * Asw * hs / (b1 * b1 * w * w);
  const float B = a1fc * b * h0 * h0 + fy * Asw * hs / (0.5f * b1 * w * w) - fy * Asw * e / (0.5f * b1 * w) -
                  a1fc * b * h0 * e;
  const float C = fy * Asw * hs / (w * w) + (1 - 2 / w) * fy * Asw * e - (h0 - as) * As1 * fy - 0.5f * fy * Asw * hs;
  // Large eccentricity takes the far bars yielding in tension (σs = fy),
  // which holds only for ξ ≤ ξb (with equal faces: a capacity not above the
  // balanced force Nb = α1·fc·b·h0·ξb + Fsw(ξb)). Which case applies is a
  // property of the capacity sought, not of the applied force: bars that
  // carry more than the load can put the depth beyond ξb while n is below
  // Nb, and the large case would then count the far bars at fy where they
  // are barely stressed (a capacity above the true one, a design short of
  // its load). Beyond ξb the small case, with σs = fy·(ξ − β1)/(ξb − β1),
  // gives the capacity; the two meet at ξ = ξb, where σs = fy. With unequal
  // faces the bar forces do not cancel: N = α1·fc·b·h0·ξ + Fsw(ξ) +
  // fy·(As1 − As), and the moment balance N·e = M about the far bars takes
  // that force into C.
  const float dF = fy * (As1 - As);
  const float CL = C + dF * e;
  const float xiL = BiaxialRoot(A, B, CL, nullptr);
  float nu = a1fc * b * h0 * xiL + Fsw(xiL) + dF;
  if (xiL <= xib) {
    if (B * B - 4 * A * CL < 0) tell_error(0, "计算Nux,Nuy大偏心受压异常(方程无解) 1!");
    if (xiL * h0 < 2 * as) {
      float e1 = etaEi - h / 2 + as;
      if (e1 < 0.00001f) e1 = 0.00001f;
      const float nu2 = ((h / 2 - as) * Asw * fy + (h0 - as) * As * fy) / e1;
      if (nu2 < nu) nu = nu2;
    }
    return nu;
  }
  const float s = xib - b1;
  const float B1 = B + As * fy * e / s;
  const float C1 = C + b1 * As * fy * e / s + As1 * fy * e;
  const float xi = BiaxialRoot(A, B1, C1, "计算Nux,Nuy小偏心受压异常(方程无解) 1!");
  if (xi <= b1) return a1fc * b * h0 * xi + As1 * fy - As * fy * (xi - b1) / s + Fsw(xi);
  const float A2 = 0.5f * a1fc * b * h0 * h0;
  const float B2 = (h0 - e) * a1fc * b * h0 + As * fy * e / s;
  const float C2 = Asw * fy * e + b1 * As * fy * e / s + As1 * fy * e - 0.5f * fy * Asw * hs - (h0 - as) * As1 * fy;
  const float xi2 = BiaxialRoot(A2, B2, C2, "计算Nux,Nuy小偏心受压异常(方程无解) 3!");
  if (xi2 >= h / h0) return a1fc * b * h + As * fy + As1 * fy + Asw * fy;
  return a1fc * b * h0 * xi2 + As1 * fy + Asw * fy - As * fy * (xi2 - b1) / s;
}

// The equal-bar capacity (Aside web bars on each side face) and the
// unequal-bar one (side faces Aside1, Aside2).
inline float BiaxialEqualNu(const PJ_COLUMN_OLD& c, const BiaxialSectionEdition& ed, float b, float h, float l0,
                            float M, float N, float As, float Aside) {
  const float w = (h - 2 * c.as) / (h - c.as);
  return BiaxialSectionNu(c, ed, b, h, l0, M, N, As, As, 2 * w * Aside);
}

inline float BiaxialUnequalNu(const PJ_COLUMN_OLD& c, const BiaxialSectionEdition& ed, float b, float h, float l0,
                              float M, float N, float As, float As1, float Aside1, float Aside2) {
  const float w = (h - 2 * c.as) / (h - c.as);
  return BiaxialSectionNu(c, ed, b, h, l0, M, N, As, As1, w * (Aside1 + Aside2));
}

// The tension formula of the equal-bar design in each edition.
struct BiaxialTensionEdition {
  int (*tension)(float N);  // which forces take the tension formula
  const char* clause;       // of the tension formula
  float fyCap;              // bar strength limit of Nu0 ...
  const char* fyCapLine;    // ... and the book line saying so (null: no limit)
};

// Equal bars: biaxial tension by the tension formula (a bending check as N
// vanishes), compression by the symmetric reciprocal-load trials.
template <class Spy>
void BiaxialEqualDesign(Spy& c, const BiaxialTensionEdition& ed,
                        const std::function<int(float*, float*, int)>& symmetric,
                        const std::function<void(const char*)>& unmet) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  c.Ini_CJCX();
  c.As_all = c.As_x = c.As_y = 0;
  const float b = c.b, h = c.h, as = c.as, fy = c.fy, Mx = c.Mx, My = c.My, N = c.N;
  const float bh = b * h;
  if (ed.tension(N)) {
    BIAX_T("　  计算类型: 双向偏心受拉\n");
    BIAX_T("　  根据《混凝土规范》式%s: \n", ed.clause);
    BIAX_F("N<=(1/(1/N`uo+e`o/M`u))");
    const float n = std::fabs(N);
    const float e0x = std::fabs(My) / (n + 1), e0y = std::fabs(Mx) / (n + 1);
    const float ax = std::fabs(Mx) / ((h - 2 * as) * fy), ay = std::fabs(My) / ((b - 2 * as) * fy);
    const bool capped = ed.fyCapLine && fy > ed.fyCap;
    const float fyT = capped ? ed.fyCap : fy;
    // Without a real axial force the tension formula holds for any bars;
    // the section is then checked for biaxial bending, the formula's limit
    // as N vanishes.
    const int bending = n <= 1;
    float Asx = 0, Asy = 0, Mux = 0, Muy = 0, kk = 0, Nu0 = 0, Nu = 0, mb = 0;
    auto trial = [&](float Ast) {
      Asx = ax / (ax + ay) * Ast / 2;
      Asy = ay / (ax + ay) * Ast / 2;
      Mux = fy * Asx * (h - 2 * as);
      Muy = fy * Asy * (b - 2 * as);
      kk = std::sqrt((e0y / Mux) * (e0y / Mux) + (e0x / Muy) * (e0x / Muy));
      Nu0 = Ast * fyT;
      Nu = 1 / (1 / Nu0 + kk);
      mb = std::sqrt((Mx / Mux) * (Mx / Mux) + (My / Muy) * (My / Muy));
      return Nu > n - 1 && (!bending || mb <= 1);
    };
    float Ast = c.rho_min * bh;
    int met = 0;
    for (int j = 0;; ++j) {
      const int ok = trial(Ast);
      if (GrowBisectStep(&Ast, ok, 0.5f, j)) {
        met = 1;
        break;
      }
      if (j + 1 >= 1001) {
        tell_error(201, "Can't Find value in Shuang_PianLaYa()!");
        break;
      }
    }
    // The search ends on its passing bound, which need not be the last
    // trial: split and check that area so that the results and the book agree.
    met = trial(Ast) && met;
    BIAX_T("　  经试算, 取受拉钢筋A`s~=%.0fmm^2~, 分配后A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~, 此时: ", Ast, Asx, Asy);
    if (capped) BIAX_T(ed.fyCapLine, fy);
    BIAX_F("N`uo=f`y*A`s=%.1f**%.0f=%.0f*N", fyT, Ast, Nu0);
    BIAX_F("e`ox=M`y/N=%.0f/%.0f=%.1f*mm", std::fabs(c.My_in), std::fabs(c.N_in), e0x);
    BIAX_F("e`oy=M`x/N=%.0f/%.0f=%.1f*mm", std::fabs(c.Mx_in), std::fabs(c.N_in), e0y);
    BIAX_F("M`ux=f`y*A`sx*(h`0-a`s)=%.1f**%.0f**(%.0f-%.0f)=%.2f*str(N.m)", fy, Asx, h - as, as, Mux);
    BIAX_F("M`uy=f`y*A`sy*(b`0-a`s)=%.1f**%.0f**(%.0f-%.0f)=%.2f*str(N.m)", fy, Asy, b - as, as, Muy);
    BIAX_F("e`o/M`u=sqr((e`ox/M`ux)^2+(e`oy/M`uy)^2)=sqr((%.1f/%.0f)^2+(%.1f/%.0f)^2)=%.10f*str(/N)", e0x, Mux,
           e0y, Muy, kk);
    BIAX_F("N=%.3f*kN<(1/(1/N`uo+e`o/M`u))=(1/(1/%.0f+%.10f))=%.3f*kN", N / 1000, Nu0, kk, Nu / 1000);
    if (bending) {
      BIAX_T("　  轴力近似为零, 按双向受弯验算: ");
      BIAX_F("sqr((M`x/M`ux)^2+(M`y/M`uy)^2)=sqr((%.0f/%.0f)^2+(%.0f/%.0f)^2)=%.3f<=1", std::fabs(Mx), Mux,
             std::fabs(My), Muy, mb);
    }
    if (met)
      BIAX_T("　  结论: 满足!");
    else
      unmet("双向偏心受拉计算未收敛, 配筋不满足!\n");
    c.As_x = Asx;
    c.As_y = Asy;
    c.As_all = Ast;
  } else {
    float Asx = 0, Asy = 0;
    symmetric(&Asx, &Asy, 1);
    c.As_x = Asx;
    c.As_y = Asy;
    c.As_all = 2 * Asx + 2 * Asy - 4 * c.m_fJiaoJinA;
  }
  if (c.As_x < 0) c.As_x = 0;
  if (c.As_y < 0) c.As_y = 0;
  c.vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
  // The labels name the formula the bars were designed by.
  const int tensionDesign = ed.tension(c.N);
  c.vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s",
                   tensionDesign ? "双偏拉" : "双偏压");
  c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", tensionDesign ? "双向偏心受拉" : "双向偏心受压");
}

// The variables of the ratio checks, cleared before a design.
inline void BiaxialClearRatioFlags(CVarStore& wan) {
  wan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  wan.SetVar("Zhu.Wan.bGouZaoYa_X", "受压构件水平向压边构造配筋", "%d", 0);
  wan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  wan.SetVar("Zhu.Wan.bGouZaoLa_X", "受拉构件水平向拉边构造配筋", "%d", 0);
  wan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  wan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
}

// The minimum ratios of the equal-bar design in each edition.
template <class Spy>
struct BiaxialRatioEdition {
  int (*tension)(float N);  // which forces take the tension minimums
  float Spy::*rhoLaN;       // one-side minimum of a member in tension
  float Spy::*rhoAll3;      // whole-section minimum of a member in compression
  int tensionKeepsCorners;  // 1: the maximum in tension does not deduct the corner bars
};

// Equal bars: the biaxial design, then the one-face, whole-section and
// maximum ratios.
template <class Spy>
void BiaxialEqualRatios(Spy& c, const BiaxialRatioEdition<Spy>& ed, const BiaxialFlag& flag) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  c.Ini_CJCX();
  BiaxialClearRatioFlags(c.vsWan);
  if (std::fabs(c.Mx) < 1) c.Mx = 1.0f;
  if (std::fabs(c.My) < 1) c.My = 1.0f;
  if (std::fabs(c.N) < 1) c.N = 1.0f;
  c.Shuang_PianLaYa();

  const float b = c.b, h = c.h, rho_max = c.rho_max;
  const float A = b * h;
  float Asx = c.As_x, Asy = c.As_y;
  const float Asj = c.m_fJiaoJinA;
  const int tens = ed.tension(c.N);
  const float rho = tens ? c.*ed.rhoLaN : c.rho_min_side;
  const float margin = tens ? 0.0f : 1.0f;
  const char* capX = tens ? "受拉构件竖向构造配筋" : "受压构件竖向构造配筋";
  const char* capY = tens ? "受拉构件水平向构造配筋" : "受压构件水平向构造配筋";
  const float lim = A * rho;
  if (lim + margin > Asx) {
    flag(3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", Asx / A * 100, rho * 100);
    BIAX_T("　  x方向单边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", Asx, rho, A, lim, lim);
    Asx = lim;
    c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", capX, "%d", 1);
    c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", capX, "%d", 1);
  } else {
    BIAX_T("　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asx, rho, A, lim);
  }
  if (lim + margin > Asy) {
    flag(4, "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", Asy / A * 100, rho * 100);
    BIAX_T("　  y方向单边: A`sy~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=%.0fmm^2~", Asy, rho, A, lim, lim);
    Asy = lim;
    c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_X", capY, "%d", 1);
    c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_X", capY, "%d", 1);
  } else {
    BIAX_T("　  y方向单边: A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asy, rho, A, lim);
  }
  if (!tens || c.iSeisGrade != 0) {
    const float rAll = tens ? c.rho_min : c.*ed.rhoAll3;
    const float As = tens ? 2 * Asx + 2 * Asy : 2 * Asx + 2 * Asy - 4 * Asj;
    if (A * rAll + margin > As) {
      flag(5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As / A * 100, rAll * 100);
      BIAX_T(tens ? "　  全截面: A`s~=2×A`sx~+2×A`sy~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~"
                  : "　  全截面: A`s~=2×A`sx~+2×A`sy~-4×A`sj~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~(A`sj~为一根角筋的面积), 取A`s~=%.0fmm^2~",
             As, rAll, A, A * rAll, A * rAll);
      // Each face keeps at least its design and the one-side minimum; in
      // compression the corner bars count once in the total, so the faces
      // together hold them twice.
      const float m = A * rAll + (tens ? 0.0f : 4 * Asj);
      const float w[4] = {b, b, h, h};
      float f[4] = {std::max(Asx, lim), std::max(Asx, lim), std::max(Asy, lim), std::max(Asy, lim)};
      const int kept = colshare::ShareTotal(m, 4, w, f, f);
      Asx = f[0];
      Asy = f[2];
      BIAX_T("　  将纵筋按边长分配可得: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~", Asx, Asy);
      if (kept) BIAX_T("%s", colshare::kKeptLine);
      c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    } else {
      BIAX_T(tens ? "　  全截面: A`s~=2×A`sx~+2×A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
                  : "　  全截面: A`s~=2×A`sx~+2×A`sy~-4×A`sj~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~(A`sj~为一根角筋的面积)",
             As, rAll, A, A * rAll);
    }
  }
  c.As_x = Asx;
  c.As_y = Asy;
  const float AsTot = tens && ed.tensionKeepsCorners ? 2 * Asx + 2 * Asy : 2 * Asx + 2 * Asy - 4 * Asj;
  if (A * rho_max - 1 < AsTot) {
    flag(2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", AsTot / A * 100, rho_max * 100);
    BIAX_T("　  全截面: A`s~=2×A`sx~+2×A`sy~-4×A`sj~=%.0fmm^2~ > ρ`max~×A=%.4f×%.0f=%.0fmm^2~(A`sj~为一根角筋的面积), \x01" "06超筋!",
           AsTot, rho_max, A, A * rho_max);
    c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

// Unequal bars: the biaxial design, then the minimum ratios of each of the
// four faces, the whole-section minimum and the maximum. Without axial force
// every capacity is 0 and any bars would pass the reciprocal-load check: the
// section is then designed by the equal-bar rules (equalBars), whose faces
// serve both sides.
template <class Fdc>
void BiaxialUnequalRatios(Fdc& c, int (*tension)(float N), float Fdc::*rhoAll3, const std::function<void()>& equalBars,
                          const BiaxialFlag& flag) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  if (std::fabs(c.N) < 1) {
    equalBars();
    c.m_fAsX1 = c.As_x;
    c.m_fAsY1 = c.As_y;
    return;
  }
  c.Ini_CJCX();
  BiaxialClearRatioFlags(c.vsWan);
  if (std::fabs(c.Mx) < 1) c.Mx = 1.0f;
  if (std::fabs(c.My) < 1) c.My = 1.0f;
  c.Shuang_PianLaYa();
  const float b = c.b, h = c.h, rho_max = c.rho_max;
  const float A = b * h;
  float Asx = c.As_x, Asx1 = c.m_fAsX1, Asy = c.As_y, Asy1 = c.m_fAsY1;

  if (tension(c.N)) {
    tell_error(100, kBiaxialTensionRefused);
  } else {
    const float rLa = c.rho_min_t, rYa = c.rho_min_side;
    struct Face {
      float* area;
      float rho;
      int flag;
      const char* us;
      const char* raise;
      const char* keep;
      const char* var;
      const char* cap;
    };
    const Face faces[4] = {
        {&Asx, rLa, 3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
         "　  x方向受拉边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~",
         "　  x方向受拉边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", "Zhu.Wan.bGouZaoLa_Y", "受压构件竖向拉边构造配筋"},
        {&Asy, rLa, 4, "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
         "　  y方向受拉边: A`sy~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=%.0fmm^2~",
         "　  y方向受拉边: A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", "Zhu.Wan.bGouZaoLa_X",
         "受压构件水平向拉边构造配筋"},
        {&Asx1, rYa, 3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
         "　  x方向受压边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~'=%.0fmm^2~",
         "　  x方向受压边: A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", "Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋"},
        {&Asy1, rYa, 4, "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
         "　  y方向受压边: A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~'=%.0fmm^2~",
         "　  y方向受压边: A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", "Zhu.Wan.bGouZaoYa_X",
         "受压构件水平向压边构造配筋"},
    };
    for (const Face& f : faces) {
      const float lim = A * f.rho;
      if (lim + 1 > *f.area) {
        flag(f.flag, f.us, *f.area / A * 100, f.rho * 100);
        BIAX_T(f.raise, *f.area, f.rho, A, lim, lim);
        *f.area = lim;
        c.vsWan.SetVar(f.var, f.cap, "%d", 1);
      } else {
        BIAX_T(f.keep, *f.area, f.rho, A, lim);
      }
    }
    const float rAll = c.*rhoAll3;
    const float total = Asx + Asx1 + Asy + Asy1;
    if (A * rAll + 1 > total) {
      flag(5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", total / A * 100, rAll * 100);
      BIAX_T("　  全截面: A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~",
             total, rAll, A, A * rAll, A * rAll);
      // Each face keeps at least its design and the one-side minimum.
      const float m = A * rAll, lim = A * rYa;
      const float w[4] = {b, b, h, h};
      float f[4] = {std::max(Asx, lim), std::max(Asx1, lim), std::max(Asy, lim), std::max(Asy1, lim)};
      const int kept = colshare::ShareTotal(m, 4, w, f, f);
      Asx = f[0];
      Asx1 = f[1];
      Asy = f[2];
      Asy1 = f[3];
      BIAX_T("　  将纵筋按边长分配可得: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~, A`sx~'=%.0fmm^2~, A`sy~'=%.0fmm^2~", Asx, Asy,
             Asx1, Asy1);
      if (kept) BIAX_T("%s", colshare::kKeptLine);
      c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    } else {
      BIAX_T("　  全截面: A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", total, rAll, A,
             A * rAll);
    }
  }
  c.As_x = Asx;
  c.m_fAsX1 = Asx1;
  c.As_y = Asy;
  c.m_fAsY1 = Asy1;
  const float total = Asx + Asx1 + Asy + Asy1;
  if (A * rho_max - 1 < total) {
    flag(2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", total / A * 100, rho_max * 100);
    BIAX_T("　  A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`max~×A=%.4f×%.0f=%.0fmm^2~", total, rho_max, A,
           A * rho_max);
    c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

#undef BIAX_T
#undef BIAX_F
