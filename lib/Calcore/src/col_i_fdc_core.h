// The unequal-bar I-section driver that the 2002 and 2010 objects share: the
// eccentric and axial designs over h combined, then the two face minimums,
// the whole-section minimum and the maximum on the I area. The two classes sit
// on different base chains, so the driver is a template on the object; a small
// struct carries what the editions do differently. Internal.
#pragma once

#include <algorithm>
#include <cmath>

#include "col_i_core.h"

namespace colifdc {

template <class C>
struct FdcDriverEdition {
  int (*major)();           // the book's section number, read once the flags are cleared
  int (*tension)(float N);  // which forces the headings call tension
  // Which forces take the tension minimums: the 2002 design treats N = 0 as
  // a small tension and so takes them there too, the 2010 one does not.
  int (*tensionMinimums)(float N);
  float C::*rhoLaN;   // one-side minimum of a member in tension
  float C::*rhoAll3;  // whole-section minimum of a member in compression
  // 1: the line of a raised whole section quotes the compression member's
  // minimum even where the tension rule applied (the 2010 minima hold the
  // same value in both); 0: it quotes the minimum applied.
  int raisedLineQuotesAll3;
};

// The result is As_x (far face) and m_fAsX1 (compression face).
template <class C, class Flag>
void FdcDriver(C& c, const FdcDriverEdition<C>& ed, const Flag& flag) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  c.Ini_CJCX();
  const int S = ed.major();
  c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const int tens = ed.tension(c.N);
  const float A = c.AreaI();
  float& As_x = c.As_x;
  float& As_x1 = c.m_fAsX1;
  float Ae = 0, Ae1 = 0, Az = 0;
  if (c.Mx != 0) {
    coli::Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算", S);
    c.Dan_PianLaYa(c.b, c.h, c.l0, c.Mx, c.N, &Ae, &Ae1);
    coli::Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算", S);
    c.Dan_ZhouLaYa(c.b, c.h, c.l0, c.N, &Az);
    const float D = Ae + Ae1 < Az ? Az - Ae - Ae1 : 0.0f;
    As_x = Ae + D / 2;
    As_x1 = Ae1 + D / 2;
    COLI_T("　  偏压计算配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", Ae, Ae1);
    COLI_T("　  轴压计算配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", Az / 2, Az / 2);
    COLI_T("　  计算配筋结果: A`s~=%.0fmm^2~, A`s~'=%.0fmm^2~", As_x, As_x1);
  } else {
    coli::Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算", S);
    c.Dan_ZhouLaYa(c.b, c.h, c.l0, c.N, &Az);
    As_x = As_x1 = std::max(0.0f, Az / 2);
    COLI_T("　  按照轴压计算的配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", As_x, As_x1);
  }
  COLI_T("　  ");
  COLI_T("　  最终配筋面积: ");
  const int laMin = ed.tensionMinimums(c.N);
  const float rLa = laMin ? c.*ed.rhoLaN : c.rho_min_t;
  const char* capLa = laMin ? "受拉构件竖向拉边构造配筋" : "受压构件竖向拉边构造配筋";
  const char* capYa = laMin ? "受拉构件竖向压边构造配筋" : "受压构件竖向压边构造配筋";
  if (A * rLa > As_x) {
    flag(3, "受拉边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", 100 * As_x / A, 100 * rLa);
    COLI_T("　  x方向受拉边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", As_x, rLa, A, rLa * A,
           rLa * A);
    As_x = rLa * A;
    c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", capLa, "%d", 1);
  } else {
    COLI_T(laMin ? "　  x方向受拉边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
                 : "　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~",
           As_x, rLa, A, rLa * A);
  }
  // A tension force between the two bar layers (e0 <= h/2 - as) leaves the
  // other face in tension as well: it takes the tension minimum.
  const int nearInTension = laMin && c.N > 0 && std::fabs(c.Mx) <= (c.h / 2 - c.as) * c.N;
  const float rYa = nearInTension ? rLa : c.rho_min_side;
  if (A * rYa > As_x1) {
    flag(4, nearInTension ? "另一受拉边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n"
                          : "受压边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n",
         100 * As_x1 / A, 100 * rYa);
    COLI_T(nearInTension ? "　  x方向另一受拉边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~'=%.0fmm^2~"
                         : "　  x方向受压边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~'=%.0fmm^2~",
           As_x1, rYa, A, rYa * A, rYa * A);
    As_x1 = rYa * A;
    c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", capYa, "%d", 1);
  } else {
    COLI_T(nearInTension ? "　  x方向另一受拉边: A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
                         : "　  x方向受压边: A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~",
           As_x1, rYa, A, rYa * A);
  }
  float T = As_x + As_x1;
  const float rAll3 = c.*ed.rhoAll3;
  // In tension the whole-section rule is the seismic one (rho_min).
  const float rAll = laMin ? c.rho_min : rAll3;
  const int allApplies = laMin ? c.iSeisGrade != 0 : 1;
  if (allApplies && A * rAll > T) {
    flag(3, "全部纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", 100 * T / A, 100 * rAll);
    const float quoted = ed.raisedLineQuotesAll3 ? rAll3 : rAll;
    COLI_T("　  全截面: A`s~=A`sx~+A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", T, quoted, A,
           quoted * A, rAll * A);
    // Half of the whole-section minimum each, but no face below the minimum
    // of its own side just applied.
    const float half = rAll * A / 2;
    As_x = std::max(As_x, half);
    As_x1 = std::max(As_x1, half);
    c.vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    c.vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", capYa, "%d", 0);
    c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", capLa, "%d", 0);
  } else {
    COLI_T("　  全截面: A`s~=A`sx~+A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", T, rAll3, A, rAll3 * A);
  }
  T = As_x + As_x1;
  if (A * c.rho_max < T) {
    flag(2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", 100 * T / A, 100 * c.rho_max);
    COLI_T("　  A`s~=%.0fmm^2~ > ρ`max~×A=%.2f×%.2f=%.0fmm^2~, \x01" "06超筋!", T, c.rho_max, A, c.rho_max * A);
    c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

}  // namespace colifdc
