// The 2010 rectangle under biaxial eccentric force with equal bars on
// opposite faces: the section capacity of one direction (6.2.17, 6.2.19; no
// amplification, bars at fy'), the reciprocal-load check in compression
// (6.2.21-3) and the biaxial tension formula (6.2.25-1), then the minimum and
// maximum ratios.
#include <cmath>

#include "calcore/Column2010Asym.h"
#include "calcore/VarStoreEx.h"
#include "col_biaxial_trials.h"
#include "drawkit3d/messages.h"

#define BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define BF(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

PJ_COLUMN_SPY_2010::PJ_COLUMN_SPY_2010() : m_nJiaoJinD(0), m_fJiaoJinA(0), m_bCeJin(0) {}

PJ_COLUMN_SPY_2010::~PJ_COLUMN_SPY_2010() = default;

void PJ_COLUMN_SPY_2010::ReportUnmet(const char* text) {
  SetMsg(2, "%s", text);
  BT("　  结论: \x01" "06不满足!");
}

namespace {
// Capacity of one direction with As on the far face, As1 on the near face and
// web bars Asw in all (6.2.17, 6.2.19); equal faces give the symmetric case.
float SectionNu(const PJ_COLUMN_2010& c, float b, float h, float M, float N, float As, float As1, float Asw) {
  // Every bar force works at the compressive strength fy'.
  const float as = c.as, fc = c.fc, fy = c.m_fFy2, xib = c.xib;
  const float h0 = h - as;
  const float Nd = N >= 0 ? N + 0.0001f : N - 0.0001f;
  if (IsShouLa(Nd)) return 0;
  const float n = std::fabs(Nd);
  const float hs = h - 2 * as, w = hs / h0;
  const float e0 = std::fabs(M) / n;
  const float ea = h / 30 > 20 ? h / 30 : 20.0f;
  const float ei = e0 + ea;
  const float e = ei + h / 2 - as;
  const float a1fc = c.m_fAlpha1_2010 * fc, b1 = c.m_fBeta1_2010;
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
      float e1 = ei - h / 2 + as;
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
}  // namespace

void PJ_COLUMN_SPY_2010::GetNu(float b_, float h_, float, float M, float N_, float* Nu, float As, float Aside) {
  const float w = (h_ - 2 * as) / (h_ - as);
  *Nu = SectionNu(*this, b_, h_, M, N_, As, As, 2 * w * Aside);
}

void PJ_COLUMN_SPY_FDC_2010::GetNu_FDC(float b_, float h_, float, float M, float N_, float* Nu, float As,
                                       float As1, float Aside1, float Aside2) {
  const float w = (h_ - 2 * as) / (h_ - as);
  *Nu = SectionNu(*this, b_, h_, M, N_, As, As1, w * (Aside1 + Aside2));
}


int PJ_COLUMN_SPY_2010::SymmetricTrials(float* pAsx, float* pAsy, int bReport) {
  const BiaxialTrialEdition ed{Col2010_HeadingMajor(), "6.2.21-3", "6.2.19", m_fFy2};
  return BiaxialSymmetricTrials(*this, ed, [this](const char* text) { ReportUnmet(text); }, pAsx, pAsy, bReport);
}

void PJ_COLUMN_SPY_2010::Shuang_PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  As_all = As_x = As_y = 0;
  const float bh = b * h;
  if (IsShouLa(N)) {
    BT("　  计算类型: 双向偏心受拉\n");
    BT("　  根据《混凝土规范》式6.2.25-1: \n");
    BF("N<=(1/(1/N`uo+e`o/M`u))");
    const float n = std::fabs(N);
    const float e0x = std::fabs(My) / (n + 1), e0y = std::fabs(Mx) / (n + 1);
    const float ax = std::fabs(Mx) / ((h - 2 * as) * fy), ay = std::fabs(My) / ((b - 2 * as) * fy);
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
      Nu0 = Ast * fy;
      Nu = 1 / (1 / Nu0 + kk);
      mb = std::sqrt((Mx / Mux) * (Mx / Mux) + (My / Muy) * (My / Muy));
      return Nu > n - 1 && (!bending || mb <= 1);
    };
    float Ast = rho_min * bh;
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
    BT("　  经试算, 取受拉钢筋A`s~=%.0fmm^2~, 分配后A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~, 此时: ", Ast, Asx, Asy);
    BF("N`uo=f`y*A`s=%.1f**%.0f=%.0f*N", fy, Ast, Nu0);
    BF("e`ox=M`y/N=%.0f/%.0f=%.1f*mm", std::fabs(My_in), std::fabs(N_in), e0x);
    BF("e`oy=M`x/N=%.0f/%.0f=%.1f*mm", std::fabs(Mx_in), std::fabs(N_in), e0y);
    BF("M`ux=f`y*A`sx*(h`0-a`s)=%.1f**%.0f**(%.0f-%.0f)=%.2f*str(N.m)", fy, Asx, h - as, as, Mux);
    BF("M`uy=f`y*A`sy*(b`0-a`s)=%.1f**%.0f**(%.0f-%.0f)=%.2f*str(N.m)", fy, Asy, b - as, as, Muy);
    BF("e`o/M`u=sqr((e`ox/M`ux)^2+(e`oy/M`uy)^2)=sqr((%.1f/%.0f)^2+(%.1f/%.0f)^2)=%.10f*str(/N)", e0x, Mux, e0y, Muy,
       kk);
    BF("N=%.3f*kN<(1/(1/N`uo+e`o/M`u))=(1/(1/%.0f+%.10f))=%.3f*kN", N / 1000, Nu0, kk, Nu / 1000);
    if (bending) {
      BT("　  轴力近似为零, 按双向受弯验算: ");
      BF("sqr((M`x/M`ux)^2+(M`y/M`uy)^2)=sqr((%.0f/%.0f)^2+(%.0f/%.0f)^2)=%.3f<=1", std::fabs(Mx), Mux, std::fabs(My),
         Muy, mb);
    }
    if (met)
      BT("　  结论: 满足!");
    else
      ReportUnmet("双向偏心受拉计算未收敛, 配筋不满足!\n");
    As_x = Asx;
    As_y = Asy;
    As_all = Ast;
  } else {
    float Asx = 0, Asy = 0;
    SymmetricTrials(&Asx, &Asy, 1);
    As_x = Asx;
    As_y = Asy;
    As_all = 2 * Asx + 2 * Asy - 4 * m_fJiaoJinA;
  }
  if (As_x < 0) As_x = 0;
  if (As_y < 0) As_y = 0;
  m_vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s",
                 IsShouLa(N) ? "双偏拉" : "双偏压");
  m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", IsShouLa(N) ? "双向偏心受拉" : "双向偏心受压");
}

void PJ_COLUMN_SPY_2010::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_X", "受压构件水平向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_X", "受拉构件水平向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  if (std::fabs(Mx) < 1) Mx = 1.0f;
  if (std::fabs(My) < 1) My = 1.0f;
  if (std::fabs(N) < 1) N = 1.0f;
  Shuang_PianLaYa();

  const float A = b * h;
  float Asx = As_x, Asy = As_y;
  const float Asj = m_fJiaoJinA;
  const int tens = IsShouLa(N);
  const float rho = tens ? m_fRouMinLaN_2010 : rho_min_side;
  const float margin = tens ? 0.0f : 1.0f;
  const char* capX = tens ? "受拉构件竖向构造配筋" : "受压构件竖向构造配筋";
  const char* capY = tens ? "受拉构件水平向构造配筋" : "受压构件水平向构造配筋";
  const float lim = A * rho;
  if (lim + margin > Asx) {
    SetMsg(3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", Asx / A * 100, rho * 100);
    BT("　  x方向单边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", Asx, rho, A, lim, lim);
    Asx = lim;
    m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", capX, "%d", 1);
    m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", capX, "%d", 1);
  } else {
    BT("　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asx, rho, A, lim);
  }
  if (lim + margin > Asy) {
    SetMsg(4, "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", Asy / A * 100, rho * 100);
    BT("　  y方向单边: A`sy~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=%.0fmm^2~", Asy, rho, A, lim, lim);
    Asy = lim;
    m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_X", capY, "%d", 1);
    m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_X", capY, "%d", 1);
  } else {
    BT("　  y方向单边: A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asy, rho, A, lim);
  }
  if (!tens || iSeisGrade != 0) {
    const float rAll = tens ? rho_min : m_fRouMinAll3_2010;
    const float As = tens ? 2 * Asx + 2 * Asy : 2 * Asx + 2 * Asy - 4 * Asj;
    if (A * rAll + margin > As) {
      SetMsg(5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As / A * 100, rAll * 100);
      BT(tens ? "　  全截面: A`s~=2×A`sx~+2×A`sy~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~"
              : "　  全截面: A`s~=2×A`sx~+2×A`sy~-4×A`sj~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~(A`sj~为一根角筋的面积), 取A`s~=%.0fmm^2~",
         As, rAll, A, A * rAll, A * rAll);
      const float m = A * rAll, w = b / (b + h);
      Asx = m * w / 2;
      Asy = m * (1 - w) / 2;
      BT("　  将纵筋按边长分配可得: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~", Asx, Asy);
      if (lim > Asx) {
        BT("　  验算一边最小配筋: A`sx~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", Asx, rho, A, lim, lim);
        Asx = lim;
        Asy = m / 2 - Asx;
        if (lim > Asy) {
          BT("　  此时: A`sy~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=%.0fmm^2~", Asy, rho, A, lim, lim);
          Asy = lim;
        } else {
          BT("　  此时: A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asy, rho, A, lim);
        }
      }
      if (lim > Asy) {
        BT("　  验算一边最小配筋: A`sy~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=%.0fmm^2~", Asy, rho, A, lim, lim);
        Asy = lim;
        Asx = m / 2 - Asy;
        if (lim > Asx) {
          BT("　  此时: A`sx~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", Asx, rho, A, lim, lim);
          Asx = lim;
        } else {
          BT("　  此时: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asx, rho, A, lim);
        }
      }
      m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    } else {
      BT(tens ? "　  全截面: A`s~=2×A`sx~+2×A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~"
              : "　  全截面: A`s~=2×A`sx~+2×A`sy~-4×A`sj~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~(A`sj~为一根角筋的面积)",
         As, rAll, A, A * rAll);
    }
  }
  As_x = Asx;
  As_y = Asy;
  // In tension the corner bars are not deducted, as in the whole-section minimum.
  const float AsTot = tens ? 2 * Asx + 2 * Asy : 2 * Asx + 2 * Asy - 4 * Asj;
  if (A * rho_max - 1 < AsTot) {
    SetMsg(2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", AsTot / A * 100, rho_max * 100);
    BT("　  全截面: A`s~=2×A`sx~+2×A`sy~-4×A`sj~=%.0fmm^2~ > ρ`max~×A=%.4f×%.0f=%.0fmm^2~(A`sj~为一根角筋的面积), \x01" "06超筋!",
       AsTot, rho_max, A, A * rho_max);
    m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}
