// The 2010 asymmetric column driver: which directions need an eccentric
// design, the axial share, then the one-face, whole-section and maximum
// ratios with their flags and report switches (2010 minima; a member without
// axial force takes the compression rules).
#include <algorithm>
#include <cmath>

#include "calcore/Column2010Asym.h"
#include "calcore/VarStoreEx.h"

#define BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)

namespace {
void Heading(const char* fmt) {
  BT(fmt, Col2010_HeadingMajor(), G_nJssSection);
  ++G_nJssSection;
}
}  // namespace

void PJ_COLUMN_FDC_2010::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_X", "受压构件水平向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_X", "受拉构件水平向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const float A = b * h;
  const int tens = IsShouLa(N);
  const int hasX = std::fabs(Mx) > 1, hasY = std::fabs(My) > 1;
  float Asx = 0, Asx1 = 0, Asy = 0, Asy1 = 0;

  auto share = [&](float Az, float* ax, float* ay) {
    const float w = m_bQuanBuX ? 1.0f : b / (b + h);
    *ax = Az * w / 2;
    *ay = Az * (1 - w) / 2;
    Asx = std::max(Asx, *ax);
    Asx1 = std::max(Asx1, *ax);
    Asy = std::max(Asy, *ay);
    Asy1 = std::max(Asy1, *ay);
  };
  auto resultLines = [&](float ex, float ex1, float ey, float ey1, float ax, float ay) {
    BT("　  偏压计算配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", ex, ex1);
    BT("　              : y方向A`sy~=%.0fmm^2~, A`sy~'=%.0fmm^2~", ey, ey1);
    BT("　  轴压计算配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", ax, ax);
    BT("　              : y方向A`sy~=%.0fmm^2~, A`sy~'=%.0fmm^2~", ay, ay);
    BT("　  计算配筋结果: x方向A`s~=%.0fmm^2~, A`s~'=%.0fmm^2~", Asx, Asx1);
    BT("　                y方向A`s~=%.0fmm^2~, A`s~'=%.0fmm^2~", Asy, Asy1);
  };

  if (hasX && !hasY) {
    Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算");
    Dan_PianLaYa(b, h, l0, Mx, N, &Asx, &Asx1);
    const float ex = Asx, ex1 = Asx1;
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
    float Az = 0, ax, ay;
    Dan_ZhouLaYa(h, b, l0, N, &Az);
    share(Az, &ax, &ay);
    resultLines(ex, ex1, 0, 0, ax, ay);
  } else if (hasY && !hasX) {
    Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算");
    Dan_PianLaYa(h, b, l0, My, N, &Asy, &Asy1);
    const float ey = Asy, ey1 = Asy1;
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
    float Az = 0, ax, ay;
    Dan_ZhouLaYa(b, h, l0, N, &Az);
    share(Az, &ax, &ay);
    resultLines(0, 0, ey, ey1, ax, ay);
  } else if (hasX && hasY) {
    Heading("%d.%d h方向偏压计算");
    Dan_PianLaYa(b, h, l0, Mx, N, &Asx, &Asx1);
    Heading("%d.%d b方向偏压计算");
    Dan_PianLaYa(h, b, l0, My, N, &Asy, &Asy1);
  } else {
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
    float Az1 = 0, Az2 = 0, ax, ay;
    Dan_ZhouLaYa(h, b, l0, N, &Az1);
    const int rec = G_vsNewJss.IsNewJSS();
    G_vsNewJss.Disable();
    Dan_ZhouLaYa(b, h, l0, N, &Az2);
    G_vsNewJss.NewJSS(rec);
    share(std::max({0.0f, Az1, Az2}), &ax, &ay);
  }
  BT("　  ");
  BT("　  最终配筋面积: ");

  // One-face minimums: the ratio of each face by the member's state.
  // A member without axial force takes the compression rules.
  const int comp = !IsShouLa(N);
  float rX = comp ? rho_min_t : m_fRouMinLaN_2010, rY = rX;
  float rX1, rY1;
  int tensCase = 0;  // tension: 1 x bending only, 2 y bending only, 3 otherwise
  if (comp) {
    rX1 = rY1 = rho_min_side;
  } else if (std::fabs(Mx) > 1 && std::fabs(My) < 1) {
    rX1 = rho_min_side;
    rY1 = m_fRouMinLaN_2010;
    tensCase = 1;
  } else if (std::fabs(Mx) < 1 && std::fabs(My) > 1) {
    rX1 = m_fRouMinLaN_2010;
    rY1 = rho_min_side;
    tensCase = 2;
  } else {
    rX1 = rY1 = m_fRouMinLaN_2010;
    tensCase = 3;
  }
  struct Face {
    float* area;
    float rho;
    int flag;
    const char* us;
    const char* raise;
    const char* keep;
    const char* var;
    const char* capComp;
    const char* capTens;
  };
  const Face faces[4] = {
      {&Asx, rX, 3, "x向受拉边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
       comp ? "　  x方向受拉边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~"
            : "　  x方向受拉边: x向A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~",
       comp ? "　  x方向受拉边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
            : "　  x方向受拉边: x向A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~",
       "Zhu.Wan.bGouZaoLa_Y", "受压构件竖向拉边构造配筋", "受拉构件竖向拉边构造配筋"},
      {&Asy, rY, 5, "y向受拉边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
       "　  y方向受拉边: A`sy~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=%.0fmm^2~",
       "　  y方向受拉边: A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", "Zhu.Wan.bGouZaoLa_X",
       "受压构件水平向拉边构造配筋", "受拉构件水平向拉边构造配筋"},
      {&Asx1, rX1, 4, "x向受压边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
       tensCase == 1 ? "　  x方向受压边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取x向A`sx~'=%.0fmm^2~"
                     : "　  x方向受压边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~'=%.0fmm^2~",
       "　  x方向受压边: A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", "Zhu.Wan.bGouZaoYa_Y",
       "受压构件竖向压边构造配筋", "受拉构件竖向压边构造配筋"},
      {&Asy1, rY1, 6, "y向受压边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
       tensCase >= 2 ? "　  y方向受压边: A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取y向A`sy~'=%.0fmm^2~"
                     : "　  y方向受压边: A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~'=%.0fmm^2~",
       "　  y方向受压边: A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", "Zhu.Wan.bGouZaoYa_X",
       "受压构件水平向压边构造配筋", "受拉构件水平向压边构造配筋"},
  };
  for (const Face& f : faces) {
    const float lim = f.rho * A;
    if (lim + 1 > *f.area) {
      SetMsg(f.flag, f.us, *f.area / A * 100, f.rho * 100);
      BT(f.raise, *f.area, f.rho, A, lim, lim);
      *f.area = lim;
      m_vsWan.SetVar(f.var, comp ? f.capComp : f.capTens, "%d", 1);
    } else {
      BT(f.keep, *f.area, f.rho, A, lim);
    }
  }

  // Whole section: always in compression, in tension only with a seismic grade.
  if (comp || iSeisGrade != 0) {
    const float rho = comp ? m_fRouMinAll3_2010 : rho_min;
    const float rho1 = comp ? rho_min_side : m_fRouMinLaN_2010;
    float total = Asx + Asx1 + Asy + Asy1;
    if (rho * A + 1 > total) {
      SetMsg(7, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", total / A * 100, rho * 100);
      BT(comp ? "　  全截面: A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~"
              : "　  A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~",
         total, rho, A, rho * A, rho * A);
      total = rho * A;
      const float w = b / (b + h);
      Asx = total * w / 2;
      Asy = total * (1 - w) / 2;
      BT("　  将纵筋按边长分配可得: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~, A`sx~'=%.0fmm^2~, A`sy~'=%.0fmm^2~", Asx, Asy, Asx,
         Asy);
      const float lim = rho1 * A;
      if (lim > Asx) {
        BT("　  验算一边最小配筋: A`sx~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=A`sx~'=%.0fmm^2~", Asx, rho1, A,
           lim, lim);
        Asx = lim;
        Asy = total / 2 - Asx;
        if (lim > Asy) {
          BT("　  此时: A`sy~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=A`sy~'=%.0fmm^2~", Asy, rho1, A, lim, lim);
          Asy = lim;
        } else {
          BT("　  此时: A`sy~=A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asy, rho1, A, lim);
        }
      }
      if (lim > Asy) {
        BT("　  验算一边最小配筋: A`sy~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=A`sy~'=%.0fmm^2~", Asy, rho1, A,
           lim, lim);
        Asy = lim;
        Asx = total / 2 - Asy;
        if (lim > Asx) {
          BT("　  此时: A`sx~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=A`sx~'=%.0fmm^2~", Asx, rho1, A, lim, lim);
          Asx = lim;
        } else {
          BT("　  此时: A`sx~=A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asx, rho1, A, lim);
        }
      }
      Asx1 = Asx;
      Asy1 = Asy;
      m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    } else {
      BT(comp ? "　  全截面: A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
              : "　  A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~",
         total, rho, A, rho * A);
    }
  }

  As_x = Asx;
  As_y = Asy;
  m_fAsX1 = Asx1;
  m_fAsY1 = Asy1;

  const float total = Asx + Asx1 + Asy + Asy1;
  if (total > rho_max * A) {
    SetMsg(2, "全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", total / A * 100, rho_max * 100);
    BT("　  A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`max~×A=%.2f×%.2f=%.0fmm^2~, \x01" "06超筋!", total, rho_max, A,
       rho_max * A);
    m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}
