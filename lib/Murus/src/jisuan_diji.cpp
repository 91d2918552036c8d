// Foundation checks of a case and over all cases, with their report lines.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/varscript.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"

// Compares base pressures with their allowables for one load case, then picks the governing case
// of several checks over all cases and writes both to the report. The per-case step stores the
// allowables that the closing step subtracts from the stored pressures, so it has to run first.
// Beside these stand helpers that sum forces about the toe, turn a force and moment into an
// eccentricity, and word that eccentricity for a file or a document. Verdicts go into members,
// while return values mostly tell whether the step ran.
int CDTQ_JiSuan::Get_W_and_M(CDTQ_Base*, float& W, float& M) {
  W = M = 0;
  return 1;
}

// Adds to the W and M passed in and does not clear them, so the caller must have set both. Moments
// are taken about the toe point, positive when they hold the wall back. Upward water force is
// positive: an uplift of 50 kN acting 2 m from the toe takes 50 off W and 100 off M.
int CDTQ_JiSuan::Get_W_and_M_FuJia(CDTQ_Base* m, float& W, float& M) {
  const float x0 = m_fQiangDi_X2, y0 = m_fQiangDi_Y2;
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi, &m_ShuiDing}) {
    W -= (*w)[kPy];
    M -= ((*w)[kXp] - x0) * (*w)[kPy];
    M += ((*w)[kYp] - y0) * (*w)[kPx];
  }
  M -= (m_fDiZhen_Yp - y0) * m_fDiZhen_Px;
  float X = 0, Y = 0, Mo = 0, Mr = 0;
  // The very low level lets in the added forces at any height. The horizontal sum X is not used
  // here, since its turning effect arrives through Mo and Mr below.
  m->GetFuJiaLi_HuaYi(m_nCurGK, X, Y, -1.0e7f);
  W += Y;
  m->GetFuJiaLi_QingFu(m_nCurGK, x0, y0, Mo, Mr, -1.0e7f);
  M += Mr - Mo;
  return 1;
}

// Returns 1 once the lines are written, even when the soil fails; the verdict is in
// m_bChengZai_OK. Without a file it returns 0 and stores nothing.
int CDTQ_JiSuan::Out_BCF_Result(CDTQ_Base* m, FILE* fp, float sToe, float sHeel, float sMean) {
  if (!fp) return 0;
  const float fa = m->m_nJiChuLeiXing == 3 ? m->m_JcHuanTianTu.m_fChengZaiLi : m->m_fChengZaiLi;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (!PressuresStandOnTheBase(sToe, sHeel, sMean)) {
    // The allowables are stored on this path too, because the comparison over all cases reads
    // them.
    m_fRongXu_QiangZhi[k] = fa * m_fTiGao_QiangZhi, m_fRongXu_QiangZhong[k] = fa * m_fTiGao_QiangZhong;
    m_fRongXu_PingJun[k] = fa * m_fTiGao_PingJun;
    CheckLine(fp, false, "    地基承载力验算不满足:  合力作用点超出基础范围，基底压应力为负值，没有意义!\n");
    m_bChengZai_OK = 0;
    return 1;
  }
  bool all = true;
  // Equality passes: with fa = 200 and a factor of 1.2 the limit is 240, so 240 is accepted and
  // 241 is not. A failure does not end the run of checks, so all three allowables get stored.
  auto line = [&](float p, float factor, float* store, const char* yes, const char* no) {
    const float allowed = fa * factor;
    const bool ok = allowed >= p;
    CheckLine(fp, ok, ok ? yes : no, p, allowed);
    store[k] = allowed;
    all = all && ok;
  };
  line(sToe, m_fTiGao_QiangZhi, m_fRongXu_QiangZhi, "    墙趾处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n",
       "    墙趾处地基承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n");
  line(sHeel, m_fTiGao_QiangZhong, m_fRongXu_QiangZhong, "    墙踵处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n",
       "    墙踵处地基承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n");
  line(sMean, m_fTiGao_PingJun, m_fRongXu_PingJun, "    地基平均承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n",
       "    地基平均承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n");
  m_bChengZai_OK = all ? 1 : 0;
  return 1;
}

int CDTQ_JiSuan::Out_Result_Worst_DiJi_A(CDTQ_Base* m, FILE* fp, int bHuanTian) {
  if (!fp) return 0;
  const int n = std::clamp(m->m_nZuHeNum, 0, kMaxGK);
  // With no case there is nothing to call the worst; the calculation refuses such an item, once.
  if (n <= 0) return 0;
  // Only the cases whose base pressures were found are compared; with none there is nothing to name.
  int first = 0;
  while (first < n && m_bDiJi_NoN[first]) ++first;
  if (first == n) {
    fprintf_stored(fp, "(三) 地基验算\n");
    m_bChengZai_OK = 0;
    return 1;
  }
  // Returns the case with the largest excess over its limit, which may well be negative when all
  // cases pass. The strict comparison keeps the earliest of equals: excesses of -30, -5 and -5
  // give the second case.
  auto worst = [&](auto excess) {
    int w = first;
    float best = -100000;
    for (int i = first; i < n; ++i)
      if (!m_bDiJi_NoN[i] && excess(i) > best) best = excess(i), w = i;
    return w;
  };
  // The eccentricity is compared by size, whichever side it leans to, and one base width serves
  // all cases.
  const int we = worst([&](int i) { return std::fabs(m_fPianXinJu[i]) - m->m_ZuHe[i].m_fXiShuD * m_fB_JiDi; });
  // A case whose pressures are negative has its resultant outside the base: it is the worst of all.
  auto excess = [&](const float* p, const float* a, int i) {
    return p[i] < 0 ? 1e30f : p[i] - a[i];
  };
  const int wt = worst([&](int i) { return excess(m_fYingLi_QiangZhi, m_fRongXu_QiangZhi, i); });
  const int wh = worst([&](int i) { return excess(m_fYingLi_QiangZhong, m_fRongXu_QiangZhong, i); });
  const int wm = worst([&](int i) { return excess(m_fYingLi_PingJun, m_fRongXu_PingJun, i); });
  const int wf = worst([&](int i) { return m_fYingLi_HuanTian[i] - m->m_ZuHe[i].m_fXiShuF[3] * m->m_fChengZaiLi; });
  auto name = [&](int i) { return m->m_ZuHe[i].m_strZuHeMing.GetString(); };
  fprintf_stored(fp, "(三) 地基验算\n");
  fprintf_stored(fp, "\n    作用于基底的合力偏心距验算最不利为：组合%d(%s)\n", we + 1, name(we));
  const float r = m->m_ZuHe[we].m_fXiShuD, B = m_fB_JiDi, e = std::fabs(m_fPianXinJu[we]);
  if (r * B >= e) CheckLine(fp, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)\n", e, r, B, r * B);
  else CheckLine(fp, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)\n", e, r, B, r * B);
  // For foundation types 2 and 4 this part is skipped and m_bChengZai_OK keeps its earlier value.
  if (m->m_nJiChuLeiXing != 4 && m->m_nJiChuLeiXing != 2) {
    bool all = true;
    auto block = [&](const char* head, int w, const float* p, const float* a, const char* yes, const char* no) {
      fprintf_stored(fp, head, w + 1, name(w));
      // A negative pressure would pass the plain comparison with the limit, so it is ruled out
      // separately.
      const bool ok = p[w] >= 0 && p[w] <= a[w];
      if (p[w] < 0) CheckLine(fp, false, "    合力作用点超出基础范围，基底压应力为负值，地基承载力验算不满足\n");
      else CheckLine(fp, ok, ok ? yes : no, p[w], a[w]);
      all = all && ok;
    };
    block("\n    墙趾处地基承载力验算最不利为：组合%d(%s)\n", wt, m_fYingLi_QiangZhi, m_fRongXu_QiangZhi,
          "    墙趾处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", "    墙趾处地基承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n");
    block("\n    墙踵处地基承载力验算最不利为：组合%d(%s)\n", wh, m_fYingLi_QiangZhong, m_fRongXu_QiangZhong,
          "    墙踵处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", "    墙踵处地基承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n");
    block("\n\t地基平均承载力验算最不利为：组合%d(%s)\n", wm, m_fYingLi_PingJun, m_fRongXu_PingJun,
          "    地基平均承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", "    地基平均承载力验算不满足:  压应力=%.3f > %.3f(kPa)\n");
    m_bChengZai_OK = all ? 1 : 0;
  }
  if (bHuanTian && m->m_nJiChuLeiXing == 3) {
    fprintf_stored(fp, "\n    换填土基础下地基承载力验算最不利为：组合%d(%s)\n", wf + 1, name(wf));
    const float allowed = m->m_ZuHe[wf].m_fXiShuF[3] * m->m_fChengZaiLi, p = m_fYingLi_HuanTian[wf];
    if (p <= allowed) CheckLine(fp, true, "    换填土基础下地基承载力验算满足:  扩散后压应力=%.3f <= %.3f(kPa)\n", p, allowed);
    else CheckLine(fp, false, "    换填土基础下地基承载力验算不满足:  扩散后压应力=%.3f > %.3f(kPa)\n", p, allowed);
  }
  return 1;
}

// Depends on r = e/B through even powers only, so the sign of e does not matter. It gives 1 at r =
// 0, about 0.569 at r = 0.25 (0.99609/1.75) and 0 at r = 0.5, and turns negative beyond that. B
// must not be zero.
float CDTQ_JiSuan::Get_alfak(float e, float B) {
  // The powers in double, the numerator back to single before the division: the book's values.
  const double r = static_cast<double>(e / B);
  const float num = static_cast<float>(1 - 256 * std::pow(r, 8));
  return static_cast<float>(num / (1 + 12 * r * r));
}

int CDTQ_JiSuan::Deal_E(float& e) {
  e = std::fabs(e);
  return 1;
}

// On refusal Zn and e are left untouched, so the caller must look at the return value before using
// them.
int CDTQ_JiSuan::JM_HeLi(FILE* fp, const char* what, float width, float N, float M, const char* totals,
                         const char* lever, float& Zn, float& e) {
  // Written as negated comparisons so that a NaN is refused as well.
  if (!(width > 1e-5f) || !(N > 1e-5f)) {
    m_strError.Format("%s=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算截面，请检查输入数据。", what, width, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  // Zn is measured from the edge M is taken about, and e is positive when the resultant lies
  // nearer that edge. Width 3, N = 200 and M = 240 give Zn = 1.2 and e = 0.3.
  Zn = M / N, e = width / 2 - Zn;
  if (fp) {
    if (totals) fprintf_stored(fp, totals, N, M);
    fprintf_stored(fp, lever, Zn);
  }
  Write_B_e(1, fp, nullptr, width, e);
  return 1;
}

// Kinds 3 and 4 repeat the wording of 0 and 1 with the side of the lean added. The file takes
// precedence over the document; with neither, nothing is written.
int CDTQ_JiSuan::Write_B_e(int kind, FILE* fp, CRTF* rtf, float B, float e) {
  if (kind < 0 || kind > 4) return 1;
  const char* side = e > 0 ? "(左偏)" : "(右偏)";
  // Zero and negative values take the form that shows the absolute value: -0.2 prints as
  // |-0.200|(m) = 0.200(m).
  const bool plain = e > 1.0e-5f;
  float a = e;
  // Works on a copy, because the signed e is still printed between the bars.
  Deal_E(a);
  static const char* kPlainFile[5] = {"    基础底面宽度   B  = %.3f (m) 偏心距 e = %.3f(m)\n",
                                      "      截面宽度   B  = %.3f (m) 偏心距 e1 = %.3f(m)\n",
                                      "      墙计算宽度   B  = %.3f (m) 偏心距 e = %.3f(m)\n",
                                      "    基础底面宽度   B  = %.3f (m) 偏心距 e = %.3f(m)%s\n",
                                      "      截面宽度   B  = %.3f (m) 偏心距 e1 = %.3f(m)%s\n"};
  static const char* kPlainDoc[5] = {"    基础底面宽度   B  = %.3f (m) 偏心距 e = %.3f(m)\n",
                                     "    截面宽度   B  = %.3f (m) 偏心距 e1 = %.3f(m)\n",
                                     "    墙计算宽度   B  = %.3f (m) 偏心距 e = %.3f(m)\n",
                                     "    基础底面宽度   B  = %.3f (m) 偏心距 e = %.3f(m)%s\n",
                                     "    截面宽度   B  = %.3f (m) 偏心距 e1 = %.3f(m)%s\n"};
  static const char* kAbs[5] = {"    基础底面宽度   B  = %.3f (m) 偏心距 e = |%.3f|(m) = %.3f(m)\n",
                                "    截面宽度   B  = %.3f (m) 偏心距 e1 = |%.3f|(m) = %.3f(m)\n",
                                "    墙计算宽度   B  = %.3f (m) 偏心距 e1 = |%.3f|(m) = %.3f(m)\n",
                                "    基础底面宽度   B  = %.3f (m) 偏心距 e = |%.3f|(m) = %.3f(m)%s\n",
                                "    截面宽度   B  = %.3f (m) 偏心距 e1 = |%.3f|(m) = %.3f(m)%s\n"};
  char line[300];
  const char* fmt = plain ? (fp ? kPlainFile[kind] : kPlainDoc[kind]) : kAbs[kind];
  // The side is passed for all kinds; formats without a closing %s ignore the extra argument. It
  // must therefore stay last.
  if (plain) std::snprintf(line, sizeof line, fmt, B, e, side);
  else std::snprintf(line, sizeof line, fmt, B, e, a, side);
  if (fp) fprintf_stored(fp, "%s", line);
  else if (rtf) rtf->InsertText("%s", line);
  return 1;
}
