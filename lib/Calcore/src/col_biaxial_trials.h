// The reciprocal-load trials of the biaxial designs with equal bars, shared by
// the 2002 and 2010 editions (they differ only in the clause numbers of the
// book and the compression strength of the bars in Nu0). Internal.
#pragma once

#include <cmath>
#include <functional>

#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"
#include "mfc/mfc.h"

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
    float Nu0 = (bh - 2 * Ag) * c.fc + 2 * Ag * ed.fyc;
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
