// The 2002 rectangle under biaxial eccentric compression with unequal bars:
// the symmetric design first, then a growth search from the two uniaxial
// asymmetric designs that raises whichever face gains most; the cheaper
// result is kept. Biaxial tension with unequal bars is refused.
#include <cmath>

#include "calcore/Column2002Asym.h"
#include "calcore/VarStoreEx.h"
#include "col_biaxial_trials.h"
#include "drawkit3d/messages.h"

#define BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define BF(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

namespace {
const char* const kTensionRefused = "矩形截面非对称配筋双偏拉计算 错 !";
}  // namespace

PJ_COLUMN_SPY_FDC_2002::PJ_COLUMN_SPY_FDC_2002() : m_fAsX1(0), m_fAsY1(0) {}

PJ_COLUMN_SPY_FDC_2002::~PJ_COLUMN_SPY_FDC_2002() = default;

void PJ_COLUMN_SPY_FDC_2002::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* pAs,
                                          float* pAs1) {
  Col2002_PianLaYa_FDC(*this, b_, h_, l0_, M, N_, pAs, pAs1);
}

void PJ_COLUMN_SPY_FDC_2002::Shuang_PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  const BiaxialTrialEdition ed{2, "7.3.14-3", "7.3.6", fy};
  BiaxialUnequalDesign(
      *this, ed, N > 0, [this](float* sx, float* sy) { return SymmetricTrials(sx, sy, 0); },
      [this](const char* text) { ReportUnmet(text); }, m_vsWan);
}

void PJ_COLUMN_SPY_FDC_2002::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  // Without axial force every capacity is 0 and any bars would pass the
  // reciprocal-load check: the section is designed for biaxial bending by the
  // symmetric rules, whose faces then serve both sides.
  if (std::fabs(N) < 1) {
    PJ_COLUMN_SPY_2002::PianLaYa();
    m_fAsX1 = As_x;
    m_fAsY1 = As_y;
    return;
  }
  Ini_CJCX();
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_X", "受压构件水平向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_X", "受拉构件水平向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  if (std::fabs(Mx) < 1) Mx = 1.0f;
  if (std::fabs(My) < 1) My = 1.0f;
  Shuang_PianLaYa();
  const float A = b * h;
  float Asx = As_x, Asx1 = m_fAsX1, Asy = As_y, Asy1 = m_fAsY1;

  if (N > 0) {
    tell_error(100, kTensionRefused);
  } else {
    const float rLa = rho_min_t, rYa = rho_min_side;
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
        SetMsg(f.flag, f.us, *f.area / A * 100, f.rho * 100);
        BT(f.raise, *f.area, f.rho, A, lim, lim);
        *f.area = lim;
        m_vsWan.SetVar(f.var, f.cap, "%d", 1);
      } else {
        BT(f.keep, *f.area, f.rho, A, lim);
      }
    }
    const float rAll = m_fRouMinAll3;
    const float total = Asx + Asx1 + Asy + Asy1;
    if (A * rAll + 1 > total) {
      SetMsg(5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", total / A * 100, rAll * 100);
      BT("　  全截面: A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", total,
         rAll, A, A * rAll, A * rAll);
      const float m = A * rAll, w = b / (b + h), lim = A * rYa;
      Asx = Asx1 = m * w / 2;
      Asy = Asy1 = m * (1 - w) / 2;
      BT("　  将纵筋按边长分配可得: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~, A`sx~'=%.0fmm^2~, A`sy~'=%.0fmm^2~", Asx, Asy, Asx1,
         Asy1);
      if (lim > Asx) {
        BT("　  验算一边最小配筋: A`sx~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=A`sx~'=%.0fmm^2~", Asx, rYa, A,
           lim, lim);
        Asx = lim;
        Asy = m / 2 - Asx;
        if (lim > Asy) {
          BT("　  此时: A`sy~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=A`sy~'=%.0fmm^2~", Asy, rYa, A, lim, lim);
          Asy = lim;
        } else {
          BT("　  此时: A`sy~=A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asy, rYa, A, lim);
        }
      }
      if (lim > Asy) {
        BT("　  验算一边最小配筋: A`sy~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=A`sy~'=%.0fmm^2~", Asy, rYa, A,
           lim, lim);
        Asy = lim;
        Asx = m / 2 - Asy;
        if (lim > Asx) {
          BT("　  此时: A`sx~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=A`sx~'=%.0fmm^2~", Asx, rYa, A, lim, lim);
          Asx = lim;
        } else {
          BT("　  此时: A`sx~=A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asx, rYa, A, lim);
        }
      }
      Asx1 = Asx;
      Asy1 = Asy;
      m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    } else {
      BT("　  全截面: A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", total, rAll, A, A * rAll);
    }
  }
  As_x = Asx;
  m_fAsX1 = Asx1;
  As_y = Asy;
  m_fAsY1 = Asy1;
  const float total = Asx + Asx1 + Asy + Asy1;
  if (A * rho_max - 1 < total) {
    SetMsg(2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", total / A * 100, rho_max * 100);
    BT("　  A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`max~×A=%.4f×%.0f=%.0fmm^2~", total, rho_max, A, A * rho_max);
    m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}
