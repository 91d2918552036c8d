// The chapter that names, for every check of a gravity-type building-slope
// wall, the combination that governs (the earliest one on equal margins).
#include <algorithm>
#include <cmath>

#include "drawkit3d/rtf.h"
#include "murus/jpdtq.h"
#include "murus/jpjs_zhongli.h"

// Builds the closing chapter of a wall report, which shows for each check the load combination
// that comes out worst. Out_Result_Worst writes the chapter heading and then runs the checks in a
// fixed order, choosing them by wall type, foundation type and the overall-stability flag. Each
// check turns the stored per-combination results into one array of margins or excesses, lets Worst
// pick an index, and prints that combination's name, figures and verdict. Nothing is recalculated
// here, so the result arrays must already be filled for all m_nZuHe combinations.
int CJPDTQ_JiSuan_ZhongLi::Worst(int n, const float* key, bool smallest, float start) {
  int w = 0;
  // A NaN start means "seed from the first key", so the scan can begin at 1. A numeric start is a
  // threshold instead: a key must beat it to be chosen, and if none does, index 0 is returned.
  // With smallest set, keys 0.3, 0.1, 0.1 and a NaN start give index 1, because the strict
  // comparison leaves the later equal key out. An n of 0 also gives 0.
  float cur = std::isnan(start) ? (n > 0 ? key[0] : 0) : start;
  for (int i = std::isnan(start) ? 1 : 0; i < n; ++i)
    if (smallest ? key[i] < cur : key[i] > cur) w = i, cur = key[i];
  return w;
}

namespace {
// Takes the zero-based index that Worst returns and prints it one-based, so index 0 reads as
// combination 1.
CString Named(const CJPDTQ_Base* m, int i) {
  return CStringFormat("组合%d(%s)", i + 1, m->m_ZuHe[i].m_strZuHeMing.GetString());
}
}  // namespace

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst(CRTF* rtf) {
  if (!rtf) return 0;
  // Not used by name again: it matters only through its construction and its lifetime, which runs
  // to the end of the function. It therefore has to stay a named local.
  const WorstBook book(*this, rtf);
  rtf->Push_ENV();
  rtf->SetCurZiTi(1);
  rtf->SetCurZiGao(25);
  // The chapter number is one past the number of combinations, so with 3 combinations this is
  // chapter 4.
  rtf->InsertText("\n%s、【%s】\n\n", Get_ChineseNum(m_nZuHe + 1).c_str(), "各组合最不利结果");
  rtf->Pop_ENV();
  // Running number of the headings, shared by all the items below, so a skipped check leaves no
  // gap.
  int item = 0;
  Item(item, "(%s) 滑动稳定性验算\n");
  Out_Result_Worst_HuaYi(rtf);
  Item(item, "(%s) 倾覆稳定性验算\n");
  Out_Result_Worst_QingFu(rtf);
  Item(item, "(%s) 地基应力及偏心距验算\n");
  Out_Result_Worst_DiJi(rtf);
  if (m_nQiangXing == 1 || m_nQiangXing == 2) {
    if (m_pJPDTQ->m_nJiChuLeiXing == 1) {
      Item(item, "(%s) 基础强度验算\n");
      Out_Result_Worst_JiChu(rtf);
    }
    if (m_nQiangXing == 2) {
      Item(item, "(%s) 上墙截面强度验算\n");
      Out_Result_Worst_JieMian_up(rtf);
    }
    // Takes item by reference because it writes its own headings, one or two depending on the
    // wall's steps.
    Out_Result_Worst_JieMian(rtf, item);
  }
  if (m_nQiangXing == 5 || m_nQiangXing == 6) {
    Item(item, "(%s) 墙趾板强度计算\n");
    Out_Result_Worst_QiangZhi(rtf);
    Item(item, "(%s) 墙踵板强度计算\n");
    Out_Result_Worst_QiangZhong(rtf);
    if (m_nQiangXing == 6) {
      Item(item, "(%s) 立面板强度验算\n");
      Out_Result_Worst_MianBan(rtf);
    }
    Item(item, m_nQiangXing == 5 ? "(%s) 立面板截面强度验算\n" : "(%s) 扶壁截面强度验算\n");
    Out_Result_Worst_JieMian_XBFB(rtf);
  }
  // A soil slope's circles and a rock slope's planes leave their factors alike, one per
  // combination: the same summary names the worst.
  if (m_pJPDTQ->m_bZTWD) {
    Item(item, "(%s) 整体稳定验算\n");
    Out_Result_Worst_ZTWD(m_pRTF);
  }
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_HuaYi(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  const CJPDTQ_Base* m = m_pJPDTQ;
  // Holds one key per combination, so m_nZuHe must not exceed kGK.
  float key[kGK];
  // Ranks by margin over each combination's own required factor, not by the factor itself. A 1.5
  // against 1.3 (margin 0.2) governs over a 1.4 against 1.1 (margin 0.3).
  for (int i = 0; i < m_nZuHe; ++i) key[i] = m_fHY_K[i] - m->m_ZuHe[i].m_fXiShuA;
  int w = Worst(m_nZuHe, key, true, kSlideStart);
  // A negative sliding force replaces the figures with a note, but only when K already exceeds Kc;
  // a K at or below Kc is reported as failing whatever the sign of T.
  auto verdict = [&](float K, float Kc, float T, const char* ok, const char* bad) {
    if (K > Kc && T >= 0) Out(ok, K, Kc);
    else if (K > Kc) Out("\t\001" "06滑移力为负值，不计算抗滑移稳定安全系数！\n");
    else Out(bad, K, Kc);
    Out("\n");
  };
  Out("\t抗滑移稳定系数最不利为：%s\n", Named(m, w).GetString());
  Out("\t抗滑力 = %.3f(kN)，滑移力 = %.3f(kN)。\n", m_fHY_R[w], m_fHY_T[w]);
  verdict(m_fHY_K[w], m->m_ZuHe[w].m_fXiShuA, m_fHY_T[w], "\t\001" "02滑移验算满足: K`c~ =  %.3f > %.3f\n",
          "\t\001" "06滑移验算不满足: K`c~ = %.3f ≤ %.3f\n");
  // The second sliding check reuses key and w, so everything printed for the first one has to come
  // before this point.
  if (!m->m_bTuSun && m_fN3 > 0.001f) {
    for (int i = 0; i < m_nZuHe; ++i) key[i] = m_fHY2_K[i] - m->m_ZuHe[i].m_fXiShuA;
    w = Worst(m_nZuHe, key, true, kSlideStart);
    Out("\t地基土水平向抗滑移稳定系数最不利为：%s\n", Named(m, w).GetString());
    Out("\t抗滑力 = %.3f(kN)，滑移力 = %.3f(kN)。\n", m_fHY2_R[w], m_fHY2_T[w]);
    verdict(m_fHY2_K[w], m->m_ZuHe[w].m_fXiShuA, m_fHY2_T[w],
            "\t\001" "02地基土水平向: 滑移验算满足: K`c2~ =  %.3f > %.3f\n",
            "\t\001" "06地基土水平向: 滑移验算不满足: K`c2~ = %.3f ≤ %.3f\n");
  }
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_QingFu(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  const CJPDTQ_Base* m = m_pJPDTQ;
  float key[kGK];
  for (int i = 0; i < m_nZuHe; ++i) key[i] = m_fQF_K[i] - m->m_ZuHe[i].m_fXiShuB;
  // A margin of 100000 or more is no overturning at all: none such is named over the first.
  const int w = Worst(m_nZuHe, key, true, kTurnStart);
  const float K = m_fQF_K[w], K0 = m->m_ZuHe[w].m_fXiShuB;
  Out("\t抗倾覆稳定系数最不利为：%s\n", Named(m, w).GetString());
  Out("\t抗倾覆力矩 = %.3f(kN-M)，倾覆力矩 = %.3f(kN-m)。\n", m_fQF_Mres[w], m_fQF_Mov[w]);
  // Equality counts as failing here, matching the ≤ in the message; the eccentricity and bearing
  // checks pass on equality.
  if (K > K0) Out("\t\001" "02倾覆验算满足: K`0~ = %.3f > %.3f\n", K, K0);
  else Out("\t\001" "06倾覆验算不满足: K`0~ = %.3f ≤ %.3f\n", K, K0);
  Out("\n");
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_DiJi(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  const CJPDTQ_Base* m = m_pJPDTQ;
  const float B = m_fB_JiDi2, fa = m->m_fChengZaiLi;
  float key[kGK];
  // The resultant may lie on either side of the centre, hence the absolute value. The key is the
  // excess over the allowance, so the largest governs: e = -1.2 with B = 4 and a ratio of 0.25
  // gives 1.2 - 1.0 = 0.2.
  for (int i = 0; i < m_nZuHe; ++i) key[i] = std::fabs(m_fJD_e[i]) - m->m_ZuHe[i].m_fXiShuD * B;
  int w = Worst(m_nZuHe, key, false, kWorstStart);
  const float e = std::fabs(m_fJD_e[w]), r = m->m_ZuHe[w].m_fXiShuD;
  Out("\t基底合力偏心距验算最不利为：%s\n", Named(m, w).GetString());
  if (e <= r * B) Out("\t\001" "02基底的合力偏心距验算满足：e = %.3f ≤ %.3f×%.3f = %.3f(m)\n", e, r, B, r * B);
  else Out("\t\001" "06基底的合力偏心距验算不满足：e = %.3f > %.3f×%.3f = %.3f(m)\n", e, r, B, r * B);
  Out("\n");
  // A combination whose resultant leaves the base fails the bearing whichever combination has
  // the worst eccentricity against its own allowance: its pressures were never worked out.
  int outside = std::fabs(m_fJD_e[w]) > B / 2 ? w : -1;
  // Needed because allowances differ. With B = 4, e = 1.5 at ratio 0.25 exceeds its limit by 0.5
  // and governs, while e = 2.1 at ratio 0.5 exceeds by only 0.1 yet lies beyond B / 2 = 2. The
  // search stops at the first such combination.
  for (int i = 0; i < m_nZuHe && outside < 0; ++i)
    if (std::fabs(m_fJD_e[i]) > B / 2) outside = i;
  if (outside >= 0) {
    // When it is the governing combination itself, its name already stands above.
    if (outside != w) Out("\t基底合力作用点超出基础范围：%s\n", Named(m, outside).GetString());
    Out("\t\001" "06基底的合力偏心距严重不合理：合力作用点超出基础范围，所得地基应力没有意义!\n");
    Out("\n");
    // Leaves before both pressure checks. The 1 says the section was written, not that the check
    // passed.
    return 1;
  }
  for (int i = 0; i < m_nZuHe; ++i) key[i] = m_fJD_Avg[i] - m->m_ZuHe[i].m_fXiShuF[3] * fa;
  w = Worst(m_nZuHe, key, false, kWorstStart);
  float lim = m->m_ZuHe[w].m_fXiShuF[3] * fa;
  Out("\t地基平均承载力验算最不利为：%s\n", Named(m, w).GetString());
  if (m_fJD_Avg[w] <= lim) Out("\t\001" "02地基平均承载力验算满足：压力=%.3f ≤ %.3f(kPa)\n", m_fJD_Avg[w], lim);
  else Out("\t\001" "06地基平均承载力验算不满足：压力=%.3f > %.3f(kPa)\n", m_fJD_Avg[w], lim);
  Out("\n");
  // The edge pressure is allowed 1.2 times the mean limit, so 200 kPa becomes 240. It is ranked
  // afresh, since another combination may govern than for the mean pressure, and lim must then be
  // taken again for the new w.
  for (int i = 0; i < m_nZuHe; ++i) key[i] = m_fJD_Max[i] - 1.2f * m->m_ZuHe[i].m_fXiShuF[3] * fa;
  w = Worst(m_nZuHe, key, false, kWorstStart);
  lim = 1.2f * m->m_ZuHe[w].m_fXiShuF[3] * fa;
  Out("\t基础边缘地基承载力验算最不利为：%s\n", Named(m, w).GetString());
  if (m_fJD_Max[w] <= lim) Out("\t\001" "02基础边缘地基承载力验算满足：最大压力=%.3f ≤ %.3f(kPa)\n", m_fJD_Max[w], lim);
  else Out("\t\001" "06基础边缘地基承载力验算不满足：最大压力=%.3f > %.3f(kPa)\n", m_fJD_Max[w], lim);
  Out("\n");
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_JieMian(CRTF* rtf, int& item) {
  const WorstBook book(*this, rtf);
  const CJPDTQ_Base* m = m_pJPDTQ;
  // Any number of steps gives just two sections, the wall bottom (k = 0) and the step top (k = 1).
  const int sections = const_cast<CJPDTQ_Base*>(m)->Get_TaiJieNum() >= 1 ? 2 : 1;
  for (int k = 0; k < sections; ++k) {
    Item(item, k == 0 ? "(%s) 墙底截面强度验算\n" : "(%s) 台顶截面强度验算\n");
    const float B = m_fJM_B[k];
    float key[kGK];
    for (int i = 0; i < m_nZuHe; ++i) key[i] = std::fabs(m_fJM_e_ZuHe[i][k]) - m->m_ZuHe[i].m_fXiShuC * B;
    int w = Worst(m_nZuHe, key, false, kWorstStart);
    const float e = std::fabs(m_fJM_e_ZuHe[w][k]), r = m->m_ZuHe[w].m_fXiShuC;
    Out("\t截面偏心距验算最不利为：%s\n", Named(m, w).GetString());
    if (e <= r * B) Out("\t\001" "02截面上偏心距验算满足: e = %.3f ≤ %.3f×%.3f = %.3f(m)\n", e, r, B, r * B);
    else Out("\t\001" "06截面偏心距验算不满足：e = %.3f > %.3f×%.3f = %.3f(m)\n", e, r, B, r * B);
    Out("\n");
    // Demand minus resistance: a positive key is a failure, and the largest one governs.
    // Eccentricity, compression and shear each pick their own combination.
    for (int i = 0; i < m_nZuHe; ++i) key[i] = m_fJM_NY[i][k] - m_fJM_NR[i][k];
    w = Worst(m_nZuHe, key, false, kWorstStart);
    Out("\t受压承载力验算最不利为：%s\n", Named(m, w).GetString());
    if (m_fJM_NY[w][k] > m_fJM_NR[w][k])
      Out("\t\001" "06受压承载力验算不满足：计算值= %.3f > %.3f(kN)\n", m_fJM_NY[w][k], m_fJM_NR[w][k]);
    else
      Out("\t\001" "02受压承载力验算满足：计算值= %.3f ≤ %.3f(kN)\n", m_fJM_NY[w][k], m_fJM_NR[w][k]);
    Out("\n");
    for (int i = 0; i < m_nZuHe; ++i) key[i] = m_fJM_VY[i][k] - m_fJM_VR[i][k];
    w = Worst(m_nZuHe, key, false, kWorstStart);
    Out("\t受剪承载力验算最不利为：%s\n", Named(m, w).GetString());
    if (m_fJM_VY[w][k] > m_fJM_VR[w][k])
      Out("\t\001" "06受剪承载力验算不满足：计算值= %.3f > %.3f(kN)\n", m_fJM_VY[w][k], m_fJM_VR[w][k]);
    else
      Out("\t\001" "02受剪承载力验算满足：计算值= %.3f ≤ %.3f(kN)\n", m_fJM_VY[w][k], m_fJM_VR[w][k]);
    Out("\n");
  }
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_JiChu(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  const CJPDTQ_Base* m = m_pJPDTQ;
  // The steel areas serve as keys directly: there is no limit to subtract, the largest area
  // governs, and no verdict is printed.
  int w = Worst(m_nZuHe, m_fJC_As, false, kWorstStart);
  Out("\t混凝土底板抗弯承载力验算最不利为：%s\n", Named(m, w).GetString());
  Out("\t配筋面积：As = %.0f(mm^2~)\n", m_fJC_As[w]);
  Out("\n");
  // Shared by the slab and its key; its own k keeps the shear choice apart from the bending choice
  // in w.
  auto shear = [&](const float* V, const float* Vu, const char* head) {
    float key[kGK];
    for (int i = 0; i < m_nZuHe; ++i) key[i] = V[i] - Vu[i];
    const int k = Worst(m_nZuHe, key, false, kWorstStart);
    Out(head, Named(m, k).GetString());
    if (V[k] > Vu[k]) Out("\t\001" "06混凝土截面抗剪承载力不满足要求：%.3f(kN) > 0.7β`h~f`t~bh`0~ = %.3f(kN)\n", V[k], Vu[k]);
    else Out("\t\001" "02混凝土截面抗剪承载力满足要求：%.3f(kN) ≤ 0.7β`h~f`t~bh`0~ = %.3f(kN)\n", V[k], Vu[k]);
    Out("\n");
  };
  shear(m_fJC_V, m_fJC_Vu, "\t混凝土底板抗剪承载力验算最不利为：%s\n");
  // The key is checked only when both its width and its height exceed 0.001.
  if (m->m_JcHNTDiBan.m_fSunTouKuan > 0.001f && m->m_JcHNTDiBan.m_fSunTouGao > 0.001f)
    shear(m_fJC_Vk, m_fJC_Vuk, "\t混凝土底板凸榫抗剪承载力验算最不利为：%s\n");
  return 1;
}
