// The combined basin: a lowered floor that ends in a sill. The sill is sized
// for a critical jump below it, then the depth for a slightly drowned jump in
// the basin.
#include <cmath>
#include <cstdio>

#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/textfile.h"
#include "services/HydroServices.h"
#include "services/ReportText.h"

using canalwork::Coloured;
using canalwork::kBlue;
using canalwork::kRed;

// Finds the head H1 above the sill while the basin stands at depth k * hc2: the total head from
// SillHead less the velocity head of q at that depth. With g = 9.81, q = 10 and a depth of 5, the
// velocity head is 100 / (19.62 * 25) = 0.204. Since k * hc2 is squared in the divisor, hc2 must
// already hold a real depth, so call this after CalcConjugateDepth.
int CEnergyDissipatorData::CombinedHead(float q, float hc2, float sigmaS, float k, float& H1) const {
  float H = 0;
  SillHead(sigmaS, q, H);
  const float h = k * hc2;
  H1 = H - (q * q) / (2.0f * m_fG * (h * h));
  return 1;
}

// Solves the energy equation behind the sill for the sill height: the head needed to reach
// contracted depth h, less the head H10 already standing over the crest. With q = 10, h = 1,
// m_fPhi2 = 1, g = 9.81 and H10 = 3, c = 1 + 5.097 - 3 = 3.097. The result may be negative, and h
// must not be zero.
int CEnergyDissipatorData::SillResidualHead(float q, float h, float H10, float& c) const {
  c = h + (q * q) / (2.0f * m_fG * (m_fPhi2 * m_fPhi2) * (h * h)) - H10;
  return 1;
}

void CEnergyDissipatorData::WriteCombinedSillFormula(FILE* fp) {
  std::fprintf(fp, "    计算公式：\n");
  std::fprintf(fp, "        c+H10=hc+(q^2~)/(2*g*(φ^2~)*(hc^2~))\n");
  std::fprintf(fp, "    其中：φ坎后水流收缩断面流速系数。\n");
  std::fprintf(fp, "\n");
}

// Works backwards from the tailwater. Its conjugate depth h1 is the depth ahead of a jump that
// ends exactly at ht, and SillResidualHead turns h1 into the sill that produces it. Returns 0 when
// the design sill is marked infeasible, which stops the design before depth and length.
int CEnergyDissipatorData::CalcCombinedSillHeight(FILE* fp, int& counter, const Groups& g, int design) {
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%d、确定坎高。\n", counter++);
  std::fprintf(fp, "\n");
  WriteCombinedSillFormula(fp);
  std::fprintf(fp, "    确定使下游形成临界水跃的坎高，即跃后水深等于下游水深。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    序号  佛汝德数   跃前水深   坎顶水头    坎高\n");
  std::fprintf(fp, "                      (m)        (m)      (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    // A skipped group leaves its entry in m_fSillPerGroup as it was. CalcCombinedBasinDepth
    // applies the same test, so it does not read that entry.
    if (m_nNeedDissipator[i] != 1) continue;
    const float q = m_fUnitQ[i];
    const float ht = g.ht[i];
    const float Fr = FroudeNumber(q, ht);
    float h1 = 0, H10 = 0, c = 0;
    CalcConjugateDepth(q, ht, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &h1);
    SillHead(1.0f, q, H10);
    SillResidualHead(q, h1, H10, c);
    std::fprintf(fp, "%6d%10.3f%10.3f%10.3f%10.3f\n", i + 1, Fr, h1, H10, c);
    std::fprintf(fp, "\n");
    // The upstream level is taken above the downstream floor because c is measured from there too.
    // With a level of 34 over a floor of 27, a sill above 7 would stand higher than the water. The
    // row printed above still shows the computed height; the marker replaces it afterwards.
    if (m_fUpLevels[i] - m_fDownBottom < c) {
      Coloured(fp, kRed, "    计算出的坎高高于上游水位，此组数据不合理或不适宜修建综合式消力池，不再计算后面的内容。\n\n");
      c = kInfeasibleSill;
    }
    m_fSillPerGroup[i] = c;
    // The other groups' sills are kept per group for the depth step, while the member holds the
    // design group's value.
    if (i == design) m_fSillHeight = c;
  }
  // The marker is a float, so it is compared with a margin of 0.001 instead of for equality.
  if (m_fSillHeight < kInfeasibleSill - 0.001f) {
    Coloured(fp, kBlue, "    设计流量所对应的坎高为：%.3f(m)。\n", m_fSillHeight);
    std::fprintf(fp, "\n");
    Coloured(fp, kBlue, "    为安全起见，实际采用的坎高可较算出值稍低一些，使坎后形成稍有淹没的水跃。\n");
    return 1;
  }
  return 0;
}

// Searches for each group's depth S by fixed point: S raises the head, the head fixes hc and its
// conjugate hc2, and these give the next depth Sn. The sill heights must already be set. The
// design group's positive depth ends up in m_fBasinDepth; without one, the depth becomes 0.
int CEnergyDissipatorData::CalcCombinedBasinDepth(FILE* fp, int& counter, Groups& g, int design) {
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%d、确定池深。\n", counter++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    使池内形成稍有淹没的水跃。\n");
  std::fprintf(fp, "    计算公式：\n");
  std::fprintf(fp, "        σ*hc'=H1+c+S\n");
  std::fprintf(fp, "    其中：σ水跃淹没系数(又称安全系数)，c坎高，S池深；\n");
  std::fprintf(fp, "          H1=(q/(m*sqrt(2*g)))^(2/3)~-(q^2)/(2*g*(σ*hc')^2~)\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    序号    单宽流量      总水头   收缩断面水深  跃后水深   消力池深度\n");
  std::fprintf(fp, "           (m^3~/s*m)      (m)        (m)        (m)        (m)\n");
  std::fprintf(fp, "\n");
  float designDepth = 0;
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1) continue;
    const float q = m_fUnitQ[i];
    const float ci = m_fSillPerGroup[i];
    // The search starts from the full drowned depth, as if neither sill nor head helped. S0 is
    // also the upper limit for the walk upward.
    const float S0 = m_fSigma * g.hc2[i];
    // Each group starts its own fixed point: a group that settled before must
    // not end the next one's walk after its first step.
    float S = S0, Sn = 0, delta = 100.0f, T0 = g.T0[i], hc = 0, hc2 = 0;
    int last = 1;
    bool failed = false;
    for (int trial = 0;; ++trial) {
      // The walks in 1 mm steps are bounded by the depth range; the fixed
      // point itself is capped and then reported as a group without depth.
      if (trial > kMaxDepthTrials) {
        failed = true;
        break;
      }
      // g.T0 is left without the basin depth here, and each trial adds its own S. Storing the sum
      // back would count the depth again in CalcSlabLoads, which adds m_fBasinDepth itself.
      T0 = g.T0[i] + S;
      last = ContractedDepth(q, m_fPhi, T0, hc);
      // When no contracted depth comes out, S moves by 1 mm and the trial repeats: up for -1 until
      // it passes S0, down for 0 until it falls below zero.
      if (last == -1) {
        S += 0.001f;
        if (S > S0) break;
      } else if (last == 0) {
        S -= 0.001f;
        if (S < 0) break;
      } else {
        CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &hc2);
        float H1 = 0;
        CombinedHead(q, hc2, 1.0f, m_fSigma, H1);
        // The drowned depth wanted, less what the head over the sill and the sill supply, must
        // come from excavation. With sigma 1.05, hc2 = 5, H1 = 3 and a sill of 1, Sn = 5.25 - 4 =
        // 1.25. A negative Sn means the sill alone is enough, and the search ends.
        Sn = m_fSigma * hc2 - H1 - ci;
        if (Sn < 0) break;
        delta = std::fabs(S - Sn);
        S = Sn;
      }
      // delta starts at 100 and changes only in a trial that found a depth, so the 1 mm steps
      // cannot pass for convergence. From S = 1.4 and Sn = 1.25 it is 0.15, and the next trial
      // runs with S = 1.25.
      if (delta <= m_fTol) break;
    }
    if (failed) {
      std::fprintf(fp, "%6d", i + 1);
      Coloured(fp, kRed, "    本组数据不合理，无法计算出池深，默认取池深为0。\n");
      Sn = 0;
    } else if (Sn > 0 && last != -1) {
      if (i == design) designDepth = Sn;
      if (m_nTarget == 0) std::fprintf(fp, "%6d%12.3f%12.3f%11.3f%11.3f%12.3f\n", i + 1, q, T0, hc, hc2, Sn);
    } else if (Sn < 0 && m_nTarget == 0) {
      std::fprintf(fp, "%6d", i + 1);
      Coloured(fp, kRed, "    计算出的池深小于0，此组流量不需要开挖消力池。\n");
    }
    std::fprintf(fp, "\n");
  }
  if (m_nGroupCount > 1) Coloured(fp, kBlue, "    设计流量所对应的消力池深度为：%.3f(m)。\n", designDepth);
  m_fBasinDepth = designDepth;
  return 1;
}

// Tests the given basin for all groups and stores hc, hc2 and T0 in g for the length check. Unlike
// the design, T0 here already contains the basin depth.
int CEnergyDissipatorData::CheckCombinedBasinJump(FILE* fp, int& counter, Groups& g) {
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%d、判断综合消力池池内是否形成淹没水跃。\n", counter++);
  std::fprintf(fp, "\n");
  WriteJumpFormulas(fp);
  WriteJumpTypeRule(fp);
  std::fprintf(fp,
               "    序号  单宽流量  池底以上水深  流速水头  上游总水头  收缩断面水深  跃后水深   坎顶水深+池深+坎高  "
               "是否满足要求\n");
  std::fprintf(fp, "         (m^3~/s*m)    (m)          (m)         (m)         (m)         (m)           (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float q = m_fUnitQ[i];
    const float h0 = m_fUpLevels[i] - m_fDownBottom + m_fBasinDepth;
    g.vhead[i] = VelocityHead(q, m_fUpLevels[i] - m_fUpBottom);
    g.T0[i] = h0 + g.vhead[i];
    float hc = 0;
    const bool found = ContractedDepthRow(fp, i, q, g.T0[i], hc);
    g.hc[i] = hc;
    if (!found) {
      // 99 marks a group without a contracted depth. CheckCombinedBasinLength skips it, since no
      // jump length can be worked out from it.
      m_nNeedDissipator[i] = 99;
      continue;
    }
    m_nNeedDissipator[i] = 1;
    CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &g.hc2[i]);
    float H1 = 0;
    // The water ahead of the sill stands at the drowned jump's depth, sigma
    // hc', as the design takes it; the velocity coefficient behind the sill
    // is no depth factor, and with it a basin as designed would fail here.
    CombinedHead(q, g.hc2[i], 1.0f, m_fSigma, H1);
    const float total = H1 + m_fSillHeight + m_fBasinDepth;
    std::fprintf(fp, "%6d%10.3f%11.3f%11.3f%11.3f%12.3f%12.3f%14.3f", i + 1, q, h0, g.vhead[i], g.T0[i], hc, g.hc2[i],
                 total);
    // The water ahead of the sill must exceed sigma times the conjugate depth. With sigma 1.05 and
    // hc2 = 4 the limit is 4.2, so a head of 2.5, a sill of 1 and a depth of 0.8 pass with 4.3.
    if (total > m_fSigma * g.hc2[i])
      Coloured(fp, kBlue, "             满足");
    else
      Coloured(fp, kRed, "           不满足");
    std::fprintf(fp, "\n\n");
  }
  return 1;
}

// Looks at the second fall, from the sill to the river bed: the head over the crest plus the sill
// height drives the flow, with m_fPhi2 as velocity coefficient. The resulting jump is then
// compared with the tailwater in g.ht.
int CEnergyDissipatorData::CheckCombinedSillJump(FILE* fp, int& counter, const Groups& g) {
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%d、判断综合消力池坎后是否形成淹没水跃。\n", counter++);
  std::fprintf(fp, "\n");
  WriteCombinedSillFormula(fp);
  std::fprintf(fp, "    序号  单宽流量   坎顶水头  坎后收缩断面水深  跃后水深   下游水深   水跃型式   是否满足要求\n");
  std::fprintf(fp, "         (m^3~/s*m)     (m)           (m)          (m)         (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float q = m_fUnitQ[i];
    float H10 = 0, hc = 0, hc2 = 0;
    SillHead(1.0f, q, H10);
    const int found = ContractedDepth(q, m_fPhi2, H10 + m_fSillHeight, hc);
    std::fprintf(fp, "%6d", i + 1);
    if (found == -1) {
      Coloured(fp, kRed, "    交互的初始数据不正确，无法计算收缩断面水深！\n\n");
      continue;
    }
    // A depth this near zero cannot be carried into the conjugate depth, so the group ends here
    // with its message in the row.
    if (hc < 0.000001f) {
      Coloured(fp, kRed, "    计算出的收缩断面水深为零，交互数据不正确！\n\n");
      continue;
    }
    CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &hc2);
    int type = 0;
    JumpTypeOf(hc2, g.ht[i], type);
    char name[32];
    JumpTypeName(type, name);
    std::fprintf(fp, "%11.3f%10.3f%14.3f%13.3f%11.3f%*s", q, H10, hc, hc2, g.ht[i], StoredFieldWidth(13, name), name);
    if (type == 1)
      Coloured(fp, kRed, "     不满足");
    else
      Coloured(fp, kBlue, "       满足");
    std::fprintf(fp, "\n\n");
  }
  return 1;
}

// Needs the hc and hc2 that CheckCombinedBasinJump stored, so it has to run after it.
int CEnergyDissipatorData::CheckCombinedBasinLength(FILE* fp, int& counter, Groups& g) {
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%d、校核消力池的长度是否满足要求。\n", counter++);
  std::fprintf(fp, "\n");
  WriteLengthFormulas(fp);
  std::fprintf(fp, "    序号  自由水跃跃长  水跃前消能工长度  需要消能工总长度  是否满足要求\n");
  std::fprintf(fp, "             (m)            (m)              (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] == 99) continue;
    float Lj = 0, Fr = 0, Ls = 0, L = 0;
    JumpLength(m_fUnitQ[i], g.hc[i], g.hc2[i], Lj, Fr);
    const float T0 = m_fUpLevels[i] - m_fDownBottom + m_fBasinDepth + VelocityHead(m_fUnitQ[i], m_fUpLevels[i] - m_fUpBottom);
    FrontLength(T0, Ls);
    TotalLength(Lj, Ls, L);
    std::fprintf(fp, "%6d%12.3f%15.3f%17.3f", i + 1, Lj, Ls, L);
    // A required length up to 1 mm over the given one still passes: 12.0005 against 12 is
    // accepted, 12.002 is not.
    if (std::fabs(L - m_fBasinLength) < 0.001f || L < m_fBasinLength)
      Coloured(fp, kBlue, "         满足\n");
    else
      Coloured(fp, kRed, "        不满足\n");
    std::fprintf(fp, "\n");
  }
  return 1;
}

// The order is fixed by the data: the depth subtracts the sill height, and the basin length comes
// after both.
int CEnergyDissipatorData::RunCombinedDesign(FILE* fp, int& counter, Groups& g) {
  int design = 0;
  const int need = DesignNeedStep(fp, counter, g, design, false);
  if (need != 1) return need;
  // The sill step writes this member only when it reaches the design group, so a height left from
  // an earlier run is cleared first.
  m_fSillHeight = 0;
  if (CalcCombinedSillHeight(fp, counter, g, design) != 1) return 0;
  CalcCombinedBasinDepth(fp, counter, g, design);
  CalcBasinLength(fp, counter, g);
  return 1;
}

// PrepareGroups comes first because the sill check reads g.ht, which none of these checks fills.
// The result is 1 even when a check fails; the verdicts stand in the report.
int CEnergyDissipatorData::RunCombinedCheck(FILE* fp, int& counter, Groups& g) {
  PrepareGroups(g, 0);
  CheckCombinedBasinJump(fp, counter, g);
  CheckCombinedSillJump(fp, counter, g);
  CheckCombinedBasinLength(fp, counter, g);
  return 1;
}

// Takes fp by reference because FloorAndApron closes and reopens the file. A design that stops
// early still returns 1: its report is finished and gives the reason.
int CEnergyDissipatorData::WriteCombinedReport(FILE*& fp) {
  int counter = 1;
  Groups g;
  if (m_nTarget == 1) return RunCombinedCheck(fp, counter, g);
  if (RunCombinedDesign(fp, counter, g) != 1) return 1;
  return FloorAndApron(fp, counter, g);
}
