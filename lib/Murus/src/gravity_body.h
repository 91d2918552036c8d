// What the gravity wall and the prestressed-anchor wall share of their masonry body: the same
// sizing rule for the toe steps and the same closing summaries, over each class's own tables.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "murus/walls.h"
#include "wall_calc.h"

namespace murus::gravity {

using murus::calc::Line;

// The allowances of case i as its coefficients left them in the model's combination record of
// that case: the record holds them for every case, also one whose checks stopped before the
// sections, so the summary never weighs a case against allowances it did not take.
template <class W>
const CDTQ_HeZaiZuHe& CaseRecord(const W* m, int i) {
  return m->m_ZuHe[std::clamp(i, 0, CDTQ_Base::kMaxZuHe - 1)];
}

// The case whose value is the least (or the largest), the earliest among equal ones; case 0
// unless one beats the starting value.
template <class F>
int Worst(int n, float start, bool largest, F value) {
  int c = 0;
  float best = start;
  for (int i = 0; i < n; ++i) {
    const float v = value(i);
    if (largest ? v > best : v < best) best = v, c = i;
  }
  return c;
}

// A sliding force within rounding of zero divides as the small divisor; only one that truly
// points away from the fill cannot make the wall slide.
inline bool SlidesAway(float T) { return T <= -0.00001f; }
inline float SlideDivisor(float T) { return std::fabs(T) < 0.00001f ? 0.00001f : T; }

// Toe steps grow first while they are below a tenth of the wall height; 0 when they cannot.
template <class W>
int GrowToe(W* m, float s) {
  if (!m->m_bTaiJie || !(m->m_fH / 10 - 0.001f > m->m_fB1)) return 0;
  m->m_fB1 = m->m_fB1 >= 0.2f ? m->m_fB1 + s : 0.2f;
  m->m_fB1 = std::min(m->m_fB1, m->m_fH / 10);
  m->m_fH1 = 1.5f * m->m_fB1;
  return 1;
}

// The earth pressure's lines under its heading: the imaginary back's resultant, or the actual
// back's first plane and, on a back leaning over the fill, whether a second plane forms and its
// resultant (Zy above the bottom of the calculation height).
template <class J, class W>
void ThrustLines(J& j, FILE* fp, W* m, float Zy) {
  if (!fp) return;
  const int method = std::clamp(m->m_nTuYaLiFangFa, 0, 2);
  const char* ea = "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n";
  if (method != 0) {
    Line(fp, "    按假想墙背计算得到：\n");
    Line(fp, ea, j.m_TuYaLi_LangKen.m_fEa, j.m_TuYaLi_LangKen.m_fEx, j.m_TuYaLi_LangKen.m_fEy, Zy);
    return;
  }
  const CMurusTuYaLi_DCT &e1 = j.m_TuYaLi, &e2 = j.m_TuYaLi2;
  Line(fp, "    按实际墙背计算得到:\n");
  Line(fp, "        第1破裂角： %.3f(度)\n", e1.m_fSita1 * 180 / 3.1415927f);
  Line(fp, ea, e1.m_fEa1, e1.m_fEx1, e1.m_fEy1, j.m_fZy1);
  if (!(std::atan(m->m_fBeiPo) > 0.034906585f)) return;
  if (!j.m_bDiErPoLieMian) {
    Line(fp, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
    return;
  }
  Line(fp, "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
  Line(fp, "        第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", e2.m_fAlfa2 * 180 / 3.1415927f, e2.m_fSita2 * 180 / 3.1415927f);
  Line(fp, ea, e2.m_fEa2, e2.m_fEx2, e2.m_fEy2, Zy);
}

// "(一) 滑移验算" of the closing summary: the least sliding margin, the worst equation and, where
// the wall can slide with the soil wedge under an inclined base (soilPlane), the least margin of
// that sliding.
template <class J, class W>
int WorstSliding(J& j, const W* m, FILE* fp, bool soilPlane) {
  const int n = j.m_nGK;
  auto req = [&](int i) { return CaseRecord(m, i).m_fXiShuA; };
  const int c1 = Worst(n, 1.0e8f, false, [&](int i) { return j.m_fHuaYi_ZuHe[2][i] - req(i); });
  const int c2 = Worst(n, 1.0e5f, false, [&](int i) { return j.m_fHuaYi_FC_GK[i]; });
  const int c3 = Worst(n, 1.0e8f, false, [&](int i) { return j.m_fHuaYi_DiJiTu_ZuHe[2][i] - req(i); });
  Line(fp, "(一) 滑移验算\n");
  auto verdict = [&](float K, float req, float T, const char* pass, const char* fail) {
    if (req < K && T >= 0) j.CheckLine(fp, true, pass, K, req);
    else if (req < K) j.CheckLine(fp, false, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
    else j.CheckLine(fp, false, fail, K, req);
  };
  Line(fp, "\n    安全系数最不利为：组合%d(%s)\n", c1 + 1, j.m_strGK[c1].GetString());
  Line(fp, "    抗滑力 = %.3f(kN),滑移力 = %.3f(kN)。", j.m_fHuaYi_ZuHe[1][c1], j.m_fHuaYi_ZuHe[0][c1]);
  verdict(j.m_fHuaYi_ZuHe[2][c1], req(c1), j.m_fHuaYi_ZuHe[0][c1], "    滑移验算满足: Kc =  %.3f > %.3f\n",
          "    滑移验算不满足: Kc = %.3f <= %.3f\n");
  if (j.IsOut_WDFangCheng(m)) {
    Line(fp, "    滑动稳定方程验算最不利为：组合%d(%s)", c2 + 1, j.m_strGK[c2].GetString());
    const float v = j.m_fHuaYi_FC_GK[c2];
    j.CheckLine(fp, v > 0.00001f,
                v > 0.00001f ? "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0\n" : "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0\n",
                v);
  }
  if (soilPlane && std::fabs(m->m_fJiDiPoLv) > 0.00001f) {
    Line(fp, "\n    安全系数最不利为：组合%d(%s)\n", c3 + 1, j.m_strGK[c3].GetString());
    Line(fp, "    抗滑力 = %.3f(kN),滑移力 = %.3f(kN)。\n", j.m_fHuaYi_DiJiTu_ZuHe[1][c3], j.m_fHuaYi_DiJiTu_ZuHe[0][c3]);
    verdict(j.m_fHuaYi_DiJiTu_ZuHe[2][c3], req(c3), j.m_fHuaYi_DiJiTu_ZuHe[0][c3], "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f\n",
            "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f\n");
  }
  return 1;
}

// "(二) 倾覆验算" of the closing summary: the least overturning margin and the worst equation,
// whose heading each wall indents its own way.
template <class J, class W>
int WorstOverturning(J& j, const W* m, FILE* fp, const char* equationHead) {
  const int n = j.m_nGK;
  auto req = [&](int i) { return CaseRecord(m, i).m_fXiShuB; };
  const int c1 = Worst(n, 1.0e5f, false, [&](int i) { return j.m_fQingFu_ZuHe[2][i] - req(i); });
  const int c2 = Worst(n, 1.0e5f, false, [&](int i) { return j.m_fQingFu_FC_GK[i]; });
  Line(fp, "(二) 倾覆验算\n");
  Line(fp, "\n    安全系数最不利为：组合%d(%s)\n", c1 + 1, j.m_strGK[c1].GetString());
  Line(fp, "    抗倾覆力矩 = %.3f(kN-M),倾覆力矩 = %.3f(kN-m)。", j.m_fQingFu_ZuHe[1][c1], j.m_fQingFu_ZuHe[0][c1]);
  const bool q = req(c1) < j.m_fQingFu_ZuHe[2][c1];
  j.CheckLine(fp, q, q ? "    倾覆验算满足: K0 = %.3f > %.3f\n" : "    倾覆验算不满足: K0 = %.3f <= %.3f\n", j.m_fQingFu_ZuHe[2][c1],
              req(c1));
  if (j.IsOut_WDFangCheng(m)) {
    Line(fp, equationHead, c2 + 1, j.m_strGK[c2].GetString());
    const float v = j.m_fQingFu_FC_GK[c2];
    j.CheckLine(fp, v > 0.00001f,
                v > 0.00001f ? "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0\n" : "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0\n",
                v);
  }
  return 1;
}

// The worst of each section check over the cases: the wall-base section, then the section above
// the toe steps when there are steps; heading[0] and heading[1] their titles. The eccentricity is
// held against the width the section has, the one its last check found.
template <class J, class W>
int WorstSections(J& j, const W* m, FILE* fp, const char* const heading[2]) {
  const int n = j.m_nGK;
  for (int sl = 0; sl < 2; ++sl) {
    if (sl == 1 && !(m->Get_TaiJieNum() > 0)) break;
    // Compression, tension and shear factors, then the eccentricity ratio, of case i.
    auto kxs = [&](int i, int q) { return q < 3 ? CaseRecord(m, i).m_fXiShuF[q] : CaseRecord(m, i).m_fXiShuC; };
    float x[6];
    int c[6];
    const std::function<float(int)> excess[6] = {
        [&](int i) { return std::fabs(j.m_fJM_e_ZuHe[i][sl]) - kxs(i, 3) * j.m_fJM_B[sl]; },
        [&](int i) { return j.m_fSigma1_GK[i][sl] - kxs(i, 0) * j.m_fRongXu_Ya; },
        [&](int i) { return j.m_fLaYingLi_GK[i][sl] - kxs(i, 1) * j.m_fRongXu_La; },
        [&](int i) { return j.m_fTau_GK[i][sl] - kxs(i, 2) * j.m_fRongXu_Jian; },
        [&](int i) { return j.m_fJM_QiangDu_ZuHe[i][sl] - j.m_fJM_QiangDuR_ZuHe[i][sl]; },
        [&](int i) { return j.m_fJM_QiangDu_ZuHe[i][sl] - j.m_fJM_ZongWan_ZuHe[i][sl]; },
    };
    for (int q = 0; q < 6; ++q) c[q] = Worst(n, -1.0e5f, true, excess[q]), x[q] = excess[q](c[q]);
    Line(fp, heading[sl]);
    Line(fp, "[容许应力法]: \n");
    const int ce = c[0];
    const float ks = kxs(ce, 3), Be = j.m_fJM_B[sl], e = ks * Be + x[0];
    Line(fp, "\n    截面上偏心距验算最不利为：组合%d(%s)\n", ce + 1, j.m_strGK[ce].GetString());
    j.CheckLine(fp, e <= ks * Be,
                e <= ks * Be ? "      截面上偏心距验算满足: e1= %.3f <= %.3f*%.3f = %.3f(m)\n"
                             : "      截面上偏心距验算不满足: e1= %.3f > %.3f*%.3f = %.3f(m)\n",
                e, ks, Be, ks * Be);
    struct Item {
      const char* head;
      const char* fail;
      const char* pass;
      float allowed;
      int q;
    } items[3] = {
        {"\n    压应力验算最不利为：组合%d(%s)\n", "      压应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
         "      压应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", kxs(c[1], 0) * j.m_fRongXu_Ya, 1},
        {"\n    拉应力验算最不利为：组合%d(%s)\n", "      拉应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
         "      拉应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", kxs(c[2], 1) * j.m_fRongXu_La, 2},
        {"\n    剪应力验算最不利为：组合%d(%s)\n", "      剪应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
         "      剪应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", kxs(c[3], 2) * j.m_fRongXu_Jian, 3},
    };
    for (const Item& it : items) {
      const int ci = c[it.q];
      Line(fp, it.head, ci + 1, j.m_strGK[ci].GetString());
      j.CheckLine(fp, !(x[it.q] > 0), x[it.q] > 0 ? it.fail : it.pass, x[it.q] + it.allowed, it.allowed);
    }
    if (m->m_nBiaoZhun == BZ_GONGLU) {
      Line(fp, "[极限状态法]: \n");
      const int cq = c[4], cw = c[5];
      Line(fp, "\n    强度验算最不利为：组合%d(%s)\n", cq + 1, j.m_strGK[cq].GetString());
      j.CheckLine(fp, !(x[4] > 0),
                  x[4] > 0 ? "       强度验算不满足: 计算值= %.3f > %.3f(kN)\n" : "      强度验算满足: 计算值= %.3f <= %.3f(kN)\n",
                  j.m_fJM_QiangDu_ZuHe[cq][sl], j.m_fJM_QiangDuR_ZuHe[cq][sl]);
      Line(fp, "\n    稳定验算最不利为：组合%d(%s)\n", cw + 1, j.m_strGK[cw].GetString());
      j.CheckLine(fp, !(x[5] > 0),
                  x[5] > 0 ? "      稳定验算不满足: 计算值= %.3f > %.3f(kN)\n" : "      稳定验算满足: 计算值= %.3f <= %.3f(kN)\n",
                  j.m_fJM_QiangDu_ZuHe[cw][sl], j.m_fJM_ZongWan_ZuHe[cw][sl]);
    }
  }
  return 1;
}

}  // namespace murus::gravity
