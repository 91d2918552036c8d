// The 2010 rectangle under biaxial eccentric compression with unequal bars:
// the symmetric design first, then a growth search from the two uniaxial
// asymmetric designs that raises whichever face gains most; the cheaper
// result is kept. Biaxial tension with unequal bars is refused.
#include <cmath>

#include "calcore/Column2010Asym.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"

#define BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define BF(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

namespace {
const char* const kTensionRefused = "矩形截面非对称配筋双偏拉计算 错 !";
constexpr float kTie = 0.00001f;
}  // namespace

PJ_COLUMN_SPY_FDC_2010::PJ_COLUMN_SPY_FDC_2010() : m_fAsX1(0), m_fAsY1(0) {}

PJ_COLUMN_SPY_FDC_2010::~PJ_COLUMN_SPY_FDC_2010() = default;

void PJ_COLUMN_SPY_FDC_2010::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* pAs,
                                          float* pAs1) {
  Col2010_PianLaYa_FDC(*this, b_, h_, l0_, M, N_, pAs, pAs1);
}

void PJ_COLUMN_SPY_FDC_2010::Shuang_PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  As_all = As_x = As_y = m_fAsX1 = m_fAsY1 = 0;
  if (IsShouLa(N)) {
    tell_error(100, kTensionRefused);
  } else {
    const int major = Col2010_HeadingMajor();
    const float bh = b * h;
    const int rec = G_vsNewJss.IsNewJSS();
    G_vsNewJss.Disable();
    float sx = 0, sy = 0;
    const int symOk = SymmetricTrials(&sx, &sy, 0);
    const float Asj = m_fJiaoJinA;
    const float Ts = 2 * sx + 2 * sy - 4 * Asj;
    float Asx = 0, Asx1 = 0, Asy = 0, Asy1 = 0;
    Dan_PianLaYa(b, h, l0, Mx, N, &Asx, &Asx1);
    Dan_PianLaYa(h, b, l0, My, N, &Asy, &Asy1);
    const float lim = rho_min_side * bh;
    for (float* a : {&Asx, &Asx1, &Asy, &Asy1}) {
      if (*a < lim) *a = lim;
      // Growth by a factor needs a positive start (no minimum ratios).
      if (*a < 1) *a = 1;
    }
    G_vsNewJss.NewJSS(rec);
    BT("%d.%d 受压计算 \n", major, 2);
    BT("　  双向偏心受压采用《混凝土规范》式6.2.21-3验算: \n");

    auto g = [](float v) { return v > 1 ? v : 1.0f; };
    auto floorNu = [](float v) { return v < 0.00001f ? 0.00001f : v; };
    // x capacity of the face pair (ax, ax1) with the y pair (sy1, sy2) as side faces.
    auto nux = [&](float ax, float ax1, float ay, float ay1) {
      float v = 0;
      if (m_bCeJin)
        GetNu_FDC(b, h, l0, Mx, N, &v, g(ax - Asj), g(ax1 - Asj), g(ay - Asj), g(ay1 - Asj));
      else
        GetNu_FDC(b, h, l0, Mx, N, &v, ax, ax1, 0, 0);
      return floorNu(v);
    };
    auto nuy = [&](float ay, float ay1, float ax, float ax1) {
      float v = 0;
      if (m_bCeJin)
        GetNu_FDC(h, b, l0, My, N, &v, g(ay - Asj), g(ay1 - Asj), g(ax - Asj), g(ax1 - Asj));
      else
        GetNu_FDC(h, b, l0, My, N, &v, ay, ay1, 0, 0);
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
      Nu0 = floorNu((bh - Ag) * fc + Ag * m_fFy2);
      Nu = 1 / (1 / Nux + 1 / Nuy - 1 / Nu0);
      if (Nu > std::fabs(N) - 1) {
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
      BT(m_bCeJin ? "　  （Nux及Nuy计算时，侧边纵筋按《混凝土规范》6.2.19条，参与计算）"
                  : "　  （Nux及Nuy计算时，只考虑弯矩作用方向的对边纵筋，忽略侧边纵筋）");
      BT("　  经试算, 取每侧全部纵筋面积: A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~, A`sy~=%.0fmm^2~, A`sy~'=%.0fmm^2~", Asx, Asx1,
         Asy, Asy1);
      BT("　  四根角筋总面积近似按%.0fmm^2~ 代入验算", 4 * Asj);
      BF("N=%.2f**10^3<(1/(1/N`ux+1/N`uy-1/N`uo))", std::fabs(N) / 1000);
      BF("=(1/(1/%.0f+1/%.0f-1/%.0f))=%.2f**10^3", Nux, Nuy, Nu0, Nu / 1000);
      BT("　  结论: 满足!");
    } else {
      tell_error(0, "矩形双偏压计算异常(方程无解) !");
    }
    As_x = Asx;
    m_fAsX1 = Asx1;
    As_y = Asy;
    m_fAsY1 = Asy1;
    As_all = Asx + Asx1 + Asy + Asy1 - 4 * Asj;
    // The symmetric pair wins on a tie of totals, and whenever it is the only
    // one of the two that carries the load.
    if (symOk && (!found || Ts <= As_all)) {
      As_x = m_fAsX1 = sx;
      As_y = m_fAsY1 = sy;
      As_all = Ts;
      BT("　  对称配筋总面积较小, 取对称配筋结果: A`sx~=A`sx~'=%.0fmm^2~, A`sy~=A`sy~'=%.0fmm^2~", sx, sy);
    } else if (!found) {
      ReportUnmet("双向偏心受压计算无解, 配筋不满足!\n");
    }
  }
  if (As_x < 0) As_x = 0;
  if (As_y < 0) As_y = 0;
  if (m_fAsX1 < 0) m_fAsX1 = 0;
  if (m_fAsY1 < 0) m_fAsY1 = 0;
  if (As_all < 0) As_all = 0;
  m_vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", IsShouLa(N) ? "双偏拉" : "双偏压");
  m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", IsShouLa(N) ? "双向偏心受拉" : "双向偏心受压");
}

void PJ_COLUMN_SPY_FDC_2010::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  // Without axial force every capacity is 0 and any bars would pass the
  // reciprocal-load check: the section is designed for biaxial bending by the
  // symmetric rules, whose faces then serve both sides.
  if (std::fabs(N) < 1) {
    PJ_COLUMN_SPY_2010::PianLaYa();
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

  if (IsShouLa(N)) {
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
    const float rAll = m_fRouMinAll3_2010;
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
