// The asymmetric column driver that the 2002 and 2010 objects share: which
// directions need an eccentric design, the axial share, then the one-face,
// whole-section and maximum ratios with their flags and report switches. The
// two classes sit on different base chains with differently named minima, so
// the driver is a template on the object; AsymDriverEdition carries what the
// editions do differently. Internal.
#pragma once

#include <algorithm>
#include <cmath>

#include "calcore/VarStoreEx.h"
#include "col_min_share.h"

#define ASYM_BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)

template <class Fdc>
struct AsymDriverEdition {
  // The book's section number. Asked at every heading rather than once: it
  // may come from a counter of the book, which the owner of the report sets.
  int (*major)();
  // Headings: eccentric and axial tension rather than compression.
  int (*inTension)(float N);
  // Minimum ratios: the rules of a compressed member. Not always the opposite
  // of inTension: 2002 counts a member without axial force as neither.
  int (*compressed)(float N);
  float Fdc::*rouMinLaN;   // one-face minimum of a member in tension
  float Fdc::*rouMinAll3;  // whole-section minimum of a compressed member
  // The y lines of the calculated and axial areas and of the result; the
  // editions align them differently.
  const char* yDesignLine;
  const char* yResultLine;
};

// setMsg(k, fmt, a, b) raises flag k with its message (the object's own SetMsg
// is reachable only from its members).
template <class Fdc, class SetMsgFn>
void AsymDriverPianLaYa(Fdc& c, const AsymDriverEdition<Fdc>& ed, SetMsgFn setMsg) {
  auto Heading = [&](const char* fmt) {
    ASYM_BT(fmt, ed.major(), G_nJssSection);
    ++G_nJssSection;
  };
  // The section and length as the object holds them at each use.
  const float &b = c.b, &h = c.h, &l0 = c.l0;
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  c.Ini_CJCX();
  c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_X", "受压构件水平向压边构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_X", "受拉构件水平向拉边构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const float A = b * h;
  const int tens = ed.inTension(c.N);
  const int hasX = std::fabs(c.Mx) > 1, hasY = std::fabs(c.My) > 1;
  float Asx = 0, Asx1 = 0, Asy = 0, Asy1 = 0;

  auto share = [&](float Az, float* ax, float* ay) {
    const float w = c.m_bQuanBuX ? 1.0f : b / (b + h);
    *ax = Az * w / 2;
    *ay = Az * (1 - w) / 2;
    Asx = std::max(Asx, *ax);
    Asx1 = std::max(Asx1, *ax);
    Asy = std::max(Asy, *ay);
    Asy1 = std::max(Asy1, *ay);
  };
  auto resultLines = [&](float ex, float ex1, float ey, float ey1, float ax, float ay) {
    ASYM_BT("　  偏压计算配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", ex, ex1);
    ASYM_BT(ed.yDesignLine, ey, ey1);
    ASYM_BT("　  轴压计算配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", ax, ax);
    ASYM_BT(ed.yDesignLine, ay, ay);
    ASYM_BT("　  计算配筋结果: x方向A`s~=%.0fmm^2~, A`s~'=%.0fmm^2~", Asx, Asx1);
    ASYM_BT(ed.yResultLine, Asy, Asy1);
  };

  if (hasX && !hasY) {
    Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算");
    c.Dan_PianLaYa(b, h, l0, c.Mx, c.N, &Asx, &Asx1);
    const float ex = Asx, ex1 = Asx1;
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
    float Az = 0, ax, ay;
    c.Dan_ZhouLaYa(h, b, l0, c.N, &Az);
    share(Az, &ax, &ay);
    resultLines(ex, ex1, 0, 0, ax, ay);
  } else if (hasY && !hasX) {
    Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算");
    c.Dan_PianLaYa(h, b, l0, c.My, c.N, &Asy, &Asy1);
    const float ey = Asy, ey1 = Asy1;
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
    float Az = 0, ax, ay;
    c.Dan_ZhouLaYa(b, h, l0, c.N, &Az);
    share(Az, &ax, &ay);
    resultLines(0, 0, ey, ey1, ax, ay);
  } else if (hasX && hasY) {
    Heading("%d.%d h方向偏压计算");
    c.Dan_PianLaYa(b, h, l0, c.Mx, c.N, &Asx, &Asx1);
    Heading("%d.%d b方向偏压计算");
    c.Dan_PianLaYa(h, b, l0, c.My, c.N, &Asy, &Asy1);
  } else {
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
    float Az1 = 0, Az2 = 0, ax, ay;
    c.Dan_ZhouLaYa(h, b, l0, c.N, &Az1);
    const int rec = G_vsNewJss.IsNewJSS();
    G_vsNewJss.Disable();
    c.Dan_ZhouLaYa(b, h, l0, c.N, &Az2);
    G_vsNewJss.NewJSS(rec);
    share(std::max({0.0f, Az1, Az2}), &ax, &ay);
  }
  ASYM_BT("　  ");
  ASYM_BT("　  最终配筋面积: ");

  // One-face minimums: the ratio of each face by the member's state.
  const int comp = ed.compressed(c.N);
  const float rLaN = c.*ed.rouMinLaN;
  float rX = comp ? c.rho_min_t : rLaN, rY = rX;
  float rX1, rY1;
  int tensCase = 0;  // tension: 1 x bending only, 2 y bending only, 3 otherwise
  // With the force between the two faces (e0 <= depth/2 - as) the near face
  // is in tension as well, so it takes the tension minimum, not that of a
  // compressed face.
  auto smallTension = [&](float M, float depth) { return std::fabs(M) <= (depth / 2 - c.as) * std::fabs(c.N); };
  int nearInTension = 0;
  if (comp) {
    rX1 = rY1 = c.rho_min_side;
  } else if (std::fabs(c.Mx) > 1 && std::fabs(c.My) < 1) {
    nearInTension = smallTension(c.Mx, h);
    rX1 = nearInTension ? rLaN : c.rho_min_side;
    rY1 = rLaN;
    tensCase = 1;
  } else if (std::fabs(c.Mx) < 1 && std::fabs(c.My) > 1) {
    nearInTension = smallTension(c.My, b);
    rX1 = rLaN;
    rY1 = nearInTension ? rLaN : c.rho_min_side;
    tensCase = 2;
  } else {
    rX1 = rY1 = rLaN;
    tensCase = 3;
  }
  const int xNearTension = tensCase == 1 && nearInTension, yNearTension = tensCase == 2 && nearInTension;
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
      {&Asx1, rX1, 4,
       xNearTension ? "x向另一受拉边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n"
                    : "x向受压边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
       xNearTension ? "　  x方向另一受拉边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取x向A`sx~'=%.0fmm^2~"
       : tensCase == 1
           ? "　  x方向受压边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取x向A`sx~'=%.0fmm^2~"
           : "　  x方向受压边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~'=%.0fmm^2~",
       xNearTension ? "　  x方向另一受拉边: A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
                    : "　  x方向受压边: A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~",
       "Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "受拉构件竖向压边构造配筋"},
      {&Asy1, rY1, 6,
       yNearTension ? "y向另一受拉边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n"
                    : "y向受压边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n",
       yNearTension ? "　  y方向另一受拉边: A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取y向A`sy~'=%.0fmm^2~"
       : tensCase >= 2
           ? "　  y方向受压边: A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取y向A`sy~'=%.0fmm^2~"
           : "　  y方向受压边: A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~'=%.0fmm^2~",
       yNearTension ? "　  y方向另一受拉边: A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
                    : "　  y方向受压边: A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~",
       "Zhu.Wan.bGouZaoYa_X", "受压构件水平向压边构造配筋", "受拉构件水平向压边构造配筋"},
  };
  for (const Face& f : faces) {
    const float lim = f.rho * A;
    if (lim + 1 > *f.area) {
      setMsg(f.flag, f.us, *f.area / A * 100, f.rho * 100);
      ASYM_BT(f.raise, *f.area, f.rho, A, lim, lim);
      *f.area = lim;
      c.vsWan.SetVar(f.var, comp ? f.capComp : f.capTens, "%d", 1);
    } else {
      ASYM_BT(f.keep, *f.area, f.rho, A, lim);
    }
  }

  // Whole section: always in compression, in tension only with a seismic grade.
  if (comp || c.iSeisGrade != 0) {
    const float rho = comp ? c.*ed.rouMinAll3 : c.rho_min;
    const float rho1 = comp ? c.rho_min_side : c.*ed.rouMinLaN;
    float total = Asx + Asx1 + Asy + Asy1;
    if (rho * A + 1 > total) {
      setMsg(7, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", total / A * 100, rho * 100);
      ASYM_BT(comp ? "　  全截面: A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~"
              : "　  A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~",
         total, rho, A, rho * A, rho * A);
      total = rho * A;
      // Each face keeps at least its design and the one-side minimum.
      const float lim = rho1 * A;
      const float w[4] = {b, b, h, h};
      float f[4] = {std::max(Asx, lim), std::max(Asx1, lim), std::max(Asy, lim), std::max(Asy1, lim)};
      const int kept = colshare::ShareTotal(total, 4, w, f, f);
      Asx = f[0];
      Asx1 = f[1];
      Asy = f[2];
      Asy1 = f[3];
      ASYM_BT("　  将纵筋按边长分配可得: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~, A`sx~'=%.0fmm^2~, A`sy~'=%.0fmm^2~", Asx, Asy, Asx1,
         Asy1);
      if (kept) ASYM_BT("%s", colshare::kKeptLine);
      c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    } else {
      ASYM_BT(comp ? "　  全截面: A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
              : "　  A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~",
         total, rho, A, rho * A);
    }
  }

  c.As_x = Asx;
  c.As_y = Asy;
  c.m_fAsX1 = Asx1;
  c.m_fAsY1 = Asy1;

  const float total = Asx + Asx1 + Asy + Asy1;
  if (total > c.rho_max * A) {
    setMsg(2, "全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", total / A * 100, c.rho_max * 100);
    ASYM_BT("　  A`s~=A`sx~+A`sy~+A`sx~'+A`sy~'=%.0fmm^2~ > ρ`max~×A=%.2f×%.2f=%.0fmm^2~, \x01" "06超筋!", total, c.rho_max,
       A, c.rho_max * A);
    c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

#undef ASYM_BT
