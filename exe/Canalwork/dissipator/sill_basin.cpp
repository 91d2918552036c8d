/*
 * Designs or checks a stilling basin closed by a sill, writing the same kind of numbered report as
 * the sunken basin. A design first assumes free overflow to get a sill height, then tests that
 * assumption for each group, checks the jump below the sill where flow is free, and reports a
 * separate height where it is submerged. A check takes m_fSillHeight and m_fBasinLength as given.
 * The Sill flags carry the overflow state between steps, and m_fBasinDepth is held at 0 so the
 * shared length formulas add no excavation.
 */
#include <cmath>
#include <cstdio>

#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/textfile.h"
#include "services/HydroServices.h"
#include "services/ReportText.h"

using canalwork::Coloured;
using canalwork::kBlue;
using canalwork::kRed;

namespace {

constexpr int kSillPoints = 19;
// Submergence ratio and coefficient are paired by index, and the ratios must stay ascending for
// the segment search. The first pair is 0.45 and 1.00, matching the free-overflow limit used
// elsewhere here, so the coefficient has no jump at that limit.
const float kSillRatio[kSillPoints] = {0.45f, 0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.72f, 0.74f, 0.76f, 0.78f,
                                       0.80f, 0.82f, 0.84f, 0.86f, 0.88f, 0.90f, 0.92f, 0.95f, 1.00f};
const float kSillSigma[kSillPoints] = {1.00f,  0.99f,  0.985f, 0.975f, 0.96f, 0.94f,  0.93f,  0.915f, 0.90f, 0.885f,
                                       0.865f, 0.845f, 0.815f, 0.785f, 0.75f, 0.71f, 0.651f, 0.535f, 0.0f};

void WriteOverflowCriterion(FILE* fp) {
  std::fprintf(fp, "    判别标准：\n");
  std::fprintf(fp, "        hs/H10=(ht-c)/H10 ＞ 0.45，淹没溢流；\n");
  std::fprintf(fp, "        hs/H10=(ht-c)/H10 ≤ 0.45，自由溢流；\n");
  std::fprintf(fp, "    其中：hs由坎顶算起的下游水深；\n");
  std::fprintf(fp, "          H10 = (q/(m*sqrt(2*g)))^(2/3)~；\n");
  std::fprintf(fp, "          m过坎水流的流量系数。\n");
  std::fprintf(fp, "\n");
}

}  // namespace

int CEnergyDissipatorData::SillEnergyHead(float q, float hc2, float& E) const {
  const float h = m_fSigma * hc2;
  E = h + (q * q) / (2.0f * m_fG * (h * h));
  return 1;
}

int CEnergyDissipatorData::SillHead(float sigmaS, float q, float& H) const {
  H = std::pow(q / (sigmaS * m_fSillM * std::sqrt(2.0f * m_fG)), 2.0f / 3.0f);
  return 1;
}

// The height is what remains of the energy head after the overflow head, here about
// 4.27-1.93=2.34. If nothing remains it returns -1 and leaves c alone.
int CEnergyDissipatorData::FreeSillHeight(float q, float hc2, float& c) const {
  float E = 0, H = 0;
  SillEnergyHead(q, hc2, E);
  SillHead(1.0f, q, H);
  const float value = E - H;
  if (value < 0.000001f) return -1;
  c = value;
  return 1;
}

// Below the first ratio the flow is free and the coefficient 1; beyond the last it is 0. In
// between the enclosing segment is interpolated: 0.71 lies halfway from 0.70 to 0.72 and gives
// 0.935.
int CEnergyDissipatorData::SillSubmergence(float r, float& sigmaS) const {
  if (r < kSillRatio[0]) {
    sigmaS = 1.0f;
    return 1;
  }
  if (r > kSillRatio[kSillPoints - 1]) {
    sigmaS = 0.0f;
    return 1;
  }
  for (int k = 0; k + 1 < kSillPoints; ++k) {
    if (r >= kSillRatio[k] && r <= kSillRatio[k + 1]) {
      LinearInterp(kSillRatio[k], kSillRatio[k + 1], kSillSigma[k], kSillSigma[k + 1], r, &sigmaS);
      return 1;
    }
  }
  return 1;
}

// Prints a height for each repelled group but keeps only the one of the design group in
// m_fSillHeight. The following steps judge all groups against that single height.
int CEnergyDissipatorData::CalcFreeSillHeight(FILE* fp, int& counter, const Groups& g, int design) {
  std::fprintf(fp, "\n%d、假定过坎水流为自由溢流，计算消力坎高度。\n", counter++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    自由溢流计算坎高c公式：\n");
  std::fprintf(fp, "        c=σ*hc'+(q^2~)/(2*g*(σ*hc')^2~)-(q/(m*sqrt(2*g)))^(2/3)~。\n");
  std::fprintf(fp, "    其中：σ水跃淹没系数(又称安全系数)，hc'跃后水深，m过坎水流的流量系数。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    序号    单宽流量  自由溢流消力坎高度\n");
  std::fprintf(fp, "           (m^3~/s*m)       (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1) continue;
    // A group without a positive height keeps this 0, which is then printed and, for the design
    // group, stored.
    float c = 0;
    FreeSillHeight(m_fUnitQ[i], g.hc2[i], c);
    std::fprintf(fp, "%6d%12.3f%12.3f\n", i + 1, m_fUnitQ[i], c);
    std::fprintf(fp, "\n");
    if (i == design) m_fSillHeight = c;
  }
  if (m_nGroupCount > 1) {
    std::fprintf(fp, "\n");
    Coloured(fp, kBlue, "    设计流量对应的消力坎高度为：%.3f(m)。\n", m_fSillHeight);
  }
  return 1;
}

// Tests the free-overflow assumption for the groups coded 1 and records the outcome in s, which
// decides the steps that RunSillDesign runs next.
int CEnergyDissipatorData::ClassifySillOverflow(FILE* fp, int& counter, const Groups& g, Sill& s) {
  std::fprintf(fp, "\n%d、判断过坎水流为自由溢流还是淹没溢流。\n", counter++);
  std::fprintf(fp, "\n");
  WriteOverflowCriterion(fp);
  std::fprintf(fp, "    按坎高等于%.3fm判断过坎水流为自由溢流还是淹没溢流。\n", m_fSillHeight);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    序号  坎顶以上下游水深  坎顶水头    过坎水流流态\n");
  std::fprintf(fp, "              (m)           (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1) continue;
    const float hs = g.ht[i] - m_fSillHeight;
    float H10 = 0;
    SillHead(1.0f, m_fUnitQ[i], H10);
    // Tailwater below the crest makes hs negative and counts as free. With H10=1.93, hs=0.66 gives
    // 0.34, free, and hs=1.06 gives 0.55, submerged. Exactly 0.45 is meant as free, as in the
    // printed criterion.
    const bool submerged = hs / H10 > 0.45f;
    std::fprintf(fp, "%6d%14.3f%14.3f", i + 1, hs, H10);
    const char* flow = submerged ? "淹没溢流" : "自由溢流";
    std::fprintf(fp, "%*s", StoredFieldWidth(15, flow), flow);
    std::fprintf(fp, "\n\n");
    s.free[i] = submerged ? 0 : 1;
    s.anyFree = s.anyFree || !submerged;
    s.anySubmerged = s.anySubmerged || submerged;
  }
  return 1;
}

// Same test for a given sill, but over all groups: a check run has no step that judges the need,
// so m_nNeedDissipator is not consulted.
int CEnergyDissipatorData::CheckSillOverflow(FILE* fp, int& counter, const Groups& g, Sill& s) {
  std::fprintf(fp, "\n%d、判断过坎水流为自由溢流还是淹没溢流。\n", counter++);
  std::fprintf(fp, "\n");
  WriteOverflowCriterion(fp);
  std::fprintf(fp, "    如果是淹没溢流则消力坎满足消能要求，如果是自由溢流则再验算坎后流态。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    序号  坎顶以上下游水深  坎顶水头    过坎水流流态\n");
  std::fprintf(fp, "              (m)           (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float hs = g.ht[i] - m_fSillHeight;
    float H10 = 0;
    SillHead(1.0f, m_fUnitQ[i], H10);
    const bool submerged = hs / H10 > 0.45f;
    std::fprintf(fp, "%6d%13.3f%14.3f", i + 1, hs, H10);
    const char* flow = submerged ? "淹没溢流\n" : "自由溢流\n";
    std::fprintf(fp, "%*s", StoredFieldWidth(15, flow), flow);
    std::fprintf(fp, "\n");
    s.free[i] = submerged ? 0 : 1;
    s.anyFree = s.anyFree || !submerged;
    s.anySubmerged = s.anySubmerged || submerged;
  }
  return 1;
}

// Looks at the flow that falls over the sill in groups with free overflow. A repelled jump there
// calls for a second sill; a critical or submerged one is accepted. The wording depends on whether
// this is a design or a check.
int CEnergyDissipatorData::CheckSillConnection(FILE* fp, int& counter, const Groups& g, const Sill& s) {
  std::fprintf(fp, "\n%d、判断消力坎下游水流衔接流态。\n", counter++);
  std::fprintf(fp, "\n");
  const bool check = m_nTarget == 1;
  // In a design these formulas were already printed by CheckDissipatorNeed; in a check this is
  // their first use so far.
  if (check) {
    WriteJumpFormulas(fp);
    WriteJumpTypeRule(fp);
  }
  std::fprintf(fp, "    序号  过坎水流流态  坎顶水头  收缩断面水深  跃后水深  坎后水跃型式\n");
  std::fprintf(fp, "                         (m)        (m)           (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (!s.free[i]) continue;
    const float q = m_fUnitQ[i];
    float H10 = 0, hc = 0, hc2 = 0;
    SillHead(1.0f, q, H10);
    // The head above the downstream bed is the overflow head plus the sill height, e.g.
    // 1.93+2.34=4.27. φ2 is used in place of the φ of the main fall.
    if (ContractedDepth(q, m_fPhi2, H10 + m_fSillHeight, hc) != 1) {
      std::fprintf(fp, "%6d", i + 1);
      Coloured(fp, kRed, "    无法计算坎后收缩断面水深！\n");
      std::fprintf(fp, "\n");
      continue;
    }
    CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &hc2);
    int type = 0;
    JumpTypeOf(hc2, g.ht[i], type);
    char name[32];
    JumpTypeName(type, name);
    std::fprintf(fp, "%6d%*s%12.3f%12.3f%12.3f", i + 1, StoredFieldWidth(13, "自由溢流"), "自由溢流", H10, hc, hc2);
    std::fprintf(fp, "%*s\n", StoredFieldWidth(12, name), name);
    std::fprintf(fp, "\n");
    if (type == 1) {
      Coloured(fp, kRed, "           由于坎后发生远离水跃，所以需要修建二级消力坎。\n");
      if (check) Coloured(fp, kRed, "           原消力坎高度不满足消能要求。\n");
    } else if (check) {
      Coloured(fp, kBlue, "           原消力坎高度满足消能要求。\n");
    } else {
      Coloured(fp, kBlue, "           消力坎高度满足要求，坎后不需要修建二级消力坎。\n");
    }
    std::fprintf(fp, "\n");
  }
  return 1;
}

// Finds by bisection the height c at which c equals E minus the submerged overflow head, which
// itself depends on c through the submergence ratio. For the design group the free-overflow height
// bounds the search from above, since a coefficient below 1 only raises the head and lowers the
// sill.
int CEnergyDissipatorData::CalcSubmergedSillHeight(FILE* fp, int& counter, const Groups& g, const Sill& s) {
  std::fprintf(fp, "\n%d、按淹没溢流计算消力坎高度。\n", counter++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    淹没溢流计算坎高c公式：\n");
  std::fprintf(fp, "        c=σ*hc'+(q^2~)/(2*g*(σ*hc')^2~)-(q/(σs*m*sqrt(2*g)))^(2/3)~。\n");
  std::fprintf(fp, "    其中：σ水跃淹没系数(又称安全系数)，hc'跃后水深，m过坎水流的流量系数，σs坎的淹没系数。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    序号  过坎水流流态  坎顶水头  淹没系数  消力坎高度\n");
  std::fprintf(fp, "                        (m)                 (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1 || s.free[i]) continue;
    const float q = m_fUnitQ[i];
    float lo = 0, hi = m_fSillHeight, cm = 0, cn = 0, delta = 0, sigmaS = 1, H = 0, E = 0;
    SillEnergyHead(q, g.hc2[i], E);
    do {
      cm = (lo + hi) / 2.0f;
      SillSubmergence((g.ht[i] - cm) / (E - cm), sigmaS);
      SillHead(sigmaS, q, H);
      cn = E - H;
      delta = std::fabs(cm - cn);
      // A computed height above the trial means the sill must be higher, so the lower bound moves
      // up. Starting from 2.34 the first trial is 1.17; if it yields 1.5, the next trial is 1.755.
      if (cn > cm)
        lo = cm;
      else
        hi = cm;
    } while (delta > 0.001f && hi - lo > 0.001f);
    // The interval has closed while trial and computed height still differ, so the group is
    // reported as having no solution.
    if (delta > 0.001f && hi - lo < 0.001f) {
      std::fprintf(fp, "%6d%*s", i + 1, StoredFieldWidth(13, "淹没溢流"), "淹没溢流");
      Coloured(fp, kRed, "  坎高无解！程序默认坎高为0。\n\n");
      continue;
    }
    // Told only: the sill to build stays the free-overflow height, and the
    // per-group heights belong to the combined basin.
    std::fprintf(fp, "%6d%*s%10.3f%10.3f%10.3f\n", i + 1, StoredFieldWidth(13, "淹没溢流"), "淹没溢流", H, sigmaS, cn);
    std::fprintf(fp, "\n");
  }
  return 1;
}

// Computes velocity head, T0 and jump for each group itself, because a sill check has no earlier
// step that fills them. A group without a contracted depth gets its message row and is skipped.
int CEnergyDissipatorData::CheckSillBasinLength(FILE* fp, int& counter, Groups& g) {
  std::fprintf(fp, "\n%d、验算池长是否满足要求。\n", counter++);
  std::fprintf(fp, "\n");
  WriteJumpFormulas(fp);
  WriteLengthFormulas(fp);
  std::fprintf(fp,
               "    序号  单宽流量   流速水头  上游总水头  收缩断面水深  跃后水深   自由水跃跃长   水跃前消能工长度  "
               "消能工总长度   是否满足要求\n");
  std::fprintf(fp, "         (m^3~/s*m)    (m)       (m)         (m)         (m)         (m)              (m)           (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float q = m_fUnitQ[i];
    g.vhead[i] = VelocityHead(q, m_fUpLevels[i] - m_fUpBottom);
    g.T0[i] = g.T[i] + g.vhead[i];
    float hc = 0;
    if (!ContractedDepthRow(fp, i, q, g.T0[i], hc)) continue;
    float hc2 = 0, Lj = 0, Fr = 0, Ls = 0, L = 0;
    CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &hc2);
    JumpLength(q, hc, hc2, Lj, Fr);
    FrontLength(g.T0[i], Ls);
    TotalLength(Lj, Ls, L);
    std::fprintf(fp, "%6d%10.3f%10.3f%11.3f%12.3f%11.3f%13.3f%15.3f%14.3f", i + 1, q, g.vhead[i], g.T0[i], hc, hc2, Lj,
                 Ls, L);
    if (std::fabs(L - m_fBasinLength) < 0.001f || L < m_fBasinLength)
      Coloured(fp, kBlue, "         满足\n");
    else
      Coloured(fp, kRed, "        不满足\n");
    std::fprintf(fp, "\n");
  }
  return 1;
}

// The free-overflow height has to come first, as the classification reads m_fSillHeight. Mixed
// groups can lead to both the connection step and the submerged step. Returns 1 only when a design
// was made.
int CEnergyDissipatorData::RunSillDesign(FILE* fp, int& counter, Groups& g) {
  int design = 0;
  const int need = DesignNeedStep(fp, counter, g, design, true);
  if (need != 1) return need;
  CalcFreeSillHeight(fp, counter, g, design);
  Sill s;
  ClassifySillOverflow(fp, counter, g, s);
  if (s.anyFree) CheckSillConnection(fp, counter, g, s);
  if (s.anySubmerged) CalcSubmergedSillHeight(fp, counter, g, s);
  CalcBasinLength(fp, counter, g);
  return 1;
}

int CEnergyDissipatorData::RunSillCheck(FILE* fp, int& counter, Groups& g) {
  PrepareGroups(g, 0);
  Sill s;
  CheckSillOverflow(fp, counter, g, s);
  // Submerged overflow in all groups needs no look at the jump below the sill, so one line of
  // approval replaces that step.
  if (s.anyFree)
    CheckSillConnection(fp, counter, g, s);
  else
    Coloured(fp, kBlue, "    原消力坎高度满足消能要求。\n");
  CheckSillBasinLength(fp, counter, g);
  return 1;
}

int CEnergyDissipatorData::WriteSillReport(FILE*& fp) {
  // Must precede both branches: FrontLength and CalcBasinLength add m_fBasinDepth, and a value
  // left from a sunken basin would lengthen the result.
  m_fBasinDepth = 0;
  int counter = 1;
  Groups g;
  if (m_nTarget == 1) return RunSillCheck(fp, counter, g);
  // A design that stops early has already printed its reason, so it is reported to the caller as 1
  // and the floor and apron are left out.
  if (RunSillDesign(fp, counter, g) != 1) return 1;
  return FloorAndApron(fp, counter, g);
}
