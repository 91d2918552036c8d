// The 2010 I section with unequal bars: the eccentric design of one bending
// (the shared I-section paths under the 2010 rules) and the driver that
// combines it with the axial design and the face and whole-section ratios.
#include <algorithm>
#include <cmath>

#include "calcore/Column2010I.h"
#include "col2010_i_book.h"
#include "drawkit3d/messages.h"

PJ_COLUMN_I_FDC_2010::PJ_COLUMN_I_FDC_2010() : m_fAsX1(0) {}
PJ_COLUMN_I_FDC_2010::~PJ_COLUMN_I_FDC_2010() = default;

void PJ_COLUMN_I_FDC_2010::Dan_PianLaYa(float b_, float h_, float l0_, float M_, float N_, float* pAs, float* pAs1) {
  col2002i::FdcDesign(*this, col2010i::Section2010(*this, b_, h_), l0_, M_, N_, pAs, pAs1);
}

void PJ_COLUMN_I_FDC_2010::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  const int S = Col2010_HeadingMajor();
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const int tens = IsShouLa(N);
  const float A = AreaI();
  float Ae = 0, Ae1 = 0, Az = 0;
  if (Mx != 0) {
    col2010i::Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算", S);
    Dan_PianLaYa(b, h, l0, Mx, N, &Ae, &Ae1);
    col2010i::Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算", S);
    Dan_ZhouLaYa(b, h, l0, N, &Az);
    const float D = Ae + Ae1 < Az ? Az - Ae - Ae1 : 0.0f;
    As_x = Ae + D / 2;
    m_fAsX1 = Ae1 + D / 2;
    IBT("　  偏压计算配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", Ae, Ae1);
    IBT("　  轴压计算配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", Az / 2, Az / 2);
    IBT("　  计算配筋结果: A`s~=%.0fmm^2~, A`s~'=%.0fmm^2~", As_x, m_fAsX1);
  } else {
    col2010i::Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算", S);
    Dan_ZhouLaYa(b, h, l0, N, &Az);
    As_x = m_fAsX1 = std::max(0.0f, Az / 2);
    IBT("　  按照轴压计算的配筋: x方向A`sx~=%.0fmm^2~, A`sx~'=%.0fmm^2~", As_x, m_fAsX1);
  }
  IBT("　  ");
  IBT("　  最终配筋面积: ");
  // N = 0 takes the compression minimums here (the 2002 driver the tension ones).
  const int laMin = tens;
  const float rLa = laMin ? m_fRouMinLaN_2010 : rho_min_t;
  const char* capLa = laMin ? "受拉构件竖向拉边构造配筋" : "受压构件竖向拉边构造配筋";
  const char* capYa = laMin ? "受拉构件竖向压边构造配筋" : "受压构件竖向压边构造配筋";
  if (A * rLa > As_x) {
    SetMsg(3, "受拉边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", 100 * As_x / A, 100 * rLa);
    IBT("　  x方向受拉边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", As_x, rLa, A, rLa * A,
        rLa * A);
    As_x = rLa * A;
    m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", capLa, "%d", 1);
  } else {
    IBT(laMin ? "　  x方向受拉边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
              : "　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~",
        As_x, rLa, A, rLa * A);
  }
  const float rYa = rho_min_side;
  if (A * rYa > m_fAsX1) {
    SetMsg(4, "受压边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", 100 * m_fAsX1 / A, 100 * rYa);
    IBT("　  x方向受压边: A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~'=%.0fmm^2~", m_fAsX1, rYa, A, rYa * A,
        rYa * A);
    m_fAsX1 = rYa * A;
    m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", capYa, "%d", 1);
  } else {
    IBT("　  x方向受压边: A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", m_fAsX1, rYa, A, rYa * A);
  }
  float T = As_x + m_fAsX1;
  // In tension the whole-section rule is the seismic one (rho_min); the
  // 2010 minima hold the same value in both members.
  const float rAll = laMin ? rho_min : m_fRouMinAll3_2010;
  const int allApplies = laMin ? iSeisGrade != 0 : 1;
  if (allApplies && A * rAll > T) {
    SetMsg(3, "全部纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", 100 * T / A, 100 * rAll);
    IBT("　  全截面: A`s~=A`sx~+A`sx~'=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", T,
        m_fRouMinAll3_2010, A, m_fRouMinAll3_2010 * A, rAll * A);
    // Half of the whole-section minimum each, but no face below the minimum
    // of its own side just applied.
    const float half = rAll * A / 2;
    As_x = std::max(As_x, half);
    m_fAsX1 = std::max(m_fAsX1, half);
    m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", capYa, "%d", 0);
    m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", capLa, "%d", 0);
  } else {
    IBT("　  全截面: A`s~=A`sx~+A`sx~'=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", T, m_fRouMinAll3_2010, A,
        m_fRouMinAll3_2010 * A);
  }
  T = As_x + m_fAsX1;
  if (A * rho_max < T) {
    SetMsg(2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", 100 * T / A, 100 * rho_max);
    IBT("　  A`s~=%.0fmm^2~ > ρ`max~×A=%.2f×%.2f=%.0fmm^2~, \x01" "06超筋!", T, rho_max, A, rho_max * A);
    m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}
