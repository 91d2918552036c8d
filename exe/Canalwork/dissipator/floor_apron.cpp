/*
 * Sizes the concrete floor of the basin and the apron behind it, and writes both parts of the
 * report. The small functions each evaluate one formula, while the Calc functions run them over
 * the groups and keep the largest result. For the floor, CalcSlabLoads fills the loads in the
 * item, AskSlabLoads shows them to the user and CalcSlabThickness uses what then stands there, so
 * this order must hold. Basin depth, sill and length must have been set before.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dissipator/EnergyDissipator.h"
#include "services/ReportText.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "services/HydroServices.h"

using canalwork::Coloured;
using canalwork::kBlue;
using canalwork::kRed;

// Mean water pressure on the floor: the volume by the prismoidal formula, divided by the plan
// area. The middle section counts four times, which gives the product of summed widths and summed
// depths. With both widths 10, depths 1 and 5 and L = 12, V = 360 and A = 120, so W = 9.81 * 3 =
// 29.43 kPa. L must not be zero.
int CEnergyDissipatorData::WaterWeight(float hc, float hc2, float L, float& W) const {
  const float V = L / 6.0f * (m_fBasinWidth1 * hc + (m_fBasinWidth1 + m_fBasinWidth2) * (hc + hc2) + m_fBasinWidth2 * hc2);
  const float A = L * (m_fBasinWidth1 + m_fBasinWidth2) / 2.0f;
  W = 9.81f * V / A;
  return 1;
}

// The pressure grows with the square of the velocity at the contracted section. With q = 10, hc =
// 1 and a coefficient of 0.05 it is 2.31 * 0.05 * 100 / 2 = 5.775 kPa. hc must be above zero.
int CEnergyDissipatorData::PulsatingPressure(float q, float hc, float& Pm) const {
  const float v = q / hc;
  Pm = 2.31f * m_fPulseCoef * 1.0f * (v * v) / 2.0f;
  return 1;
}

// With m_fK1 = 0.2, q = 9 and dH = 16 the thickness is 0.2 * sqrt(9 * 4) = 1.2. A negative dH has
// no square root.
int CEnergyDissipatorData::ScourSlabThickness(float q, float dH, float& t) const {
  t = m_fK1 * std::sqrt(q * std::sqrt(dH));
  return 1;
}

// Takes the pulsation with the plus sign, the case of the front half. With m_fK2 = 1.2, U = 30, W
// = 20, Pm = 5 and a unit weight of 25, t = 0.72. When the water outweighs the lifting forces, t
// becomes 0 and -1 tells the caller.
int CEnergyDissipatorData::UpliftSlabThickness(float U, float W, float Pm, float& t) const {
  t = m_fK2 * (U - W + Pm) / m_fSlabGamma;
  if (t < 0.000001f) {
    t = 0;
    return -1;
  }
  return 1;
}

// The length is set even outside the formula's range of 1 to 9; -1 is just a warning. With qs = 9,
// dH = 16 and m_fKs = 10, s = 6 and La = 60.
int CEnergyDissipatorData::ApronLength(float qs, float dH, float& La) const {
  const float s = std::sqrt(qs * std::sqrt(dH));
  La = m_fKs * s;
  return s < 1.0f || s > 9.0f ? -1 : 1;
}

// With qm = 5, an allowed velocity of 1 and ht = 3, the scour is 5.5 - 3 = 2.5. If the tailwater
// is deeper than that, the depth is 0 and -1 is returned.
int CEnergyDissipatorData::ApronScourDepth(float qm, float ht, float& dm) const {
  dm = 1.1f * qm / m_fAllowVelocity - ht;
  if (dm < 0.000001f) {
    dm = 0;
    return -1;
  }
  return 1;
}

int CEnergyDissipatorData::CalcSlabLoads(const Groups& g) {
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float q = m_fUnitQ[i];
    float hc = 0, hc2 = 0;
    // g.T0 is measured without the basin depth here, so the depth is added. The test on hc keeps
    // PulsatingPressure from dividing by zero; a group dropped here keeps the loads it had.
    if (ContractedDepth(q, m_fPhi, g.T0[i] + m_fBasinDepth, hc) != 1 || hc < m_fPosTol) continue;
    CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &hc2);
    if (m_nNeedDissipator[i] != 1) continue;
    WaterWeight(hc, hc2, m_fBasinLength, m_fWaterWeight[i]);
    PulsatingPressure(q, hc, m_fPulsation[i]);
  }
  return 1;
}

// A cancel becomes -1, which FloorAndApron passes up as the result of the whole calculation.
int CEnergyDissipatorData::AskSlabLoads() { return ShowBasinSlabDialog(*this) == IDCANCEL ? -1 : 1; }

void CEnergyDissipatorData::WriteSlabFormulas(FILE* fp) {
  std::fprintf(fp, "    满足抗冲要求的底板厚度t：\n");
  std::fprintf(fp, "        t=k1*sqrt(q*sqrt(ΔH))\n");
  std::fprintf(fp, "    其中：k1底板计算系数，ΔH上下游水位差(m)。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    满足抗浮要求的底板厚度t：\n");
  std::fprintf(fp, "        t=k2*(U-W±Pm)/γb\n");
  std::fprintf(fp, "    其中：k2 底板安全系数；\n");
  std::fprintf(fp, "          U  作用在底板面的扬压力(kPa)；\n");
  std::fprintf(fp, "          W  作用在底板上的水重(kPa)；\n");
  std::fprintf(fp, "          Pm 作用在底板上的脉动压力(kPa)，计算底板前半部时取“+”号，计算底板后半部时取“-”号；\n");
  std::fprintf(fp, "          γb底板的饱和重度(kN/m^3~)。\n");
  std::fprintf(fp, "\n");
}

int CEnergyDissipatorData::CalcSlabThickness(FILE* fp, int& counter) {
  std::fprintf(fp, "\n%d、计算消力池底板厚度。\n", counter++);
  std::fprintf(fp, "\n");
  if (m_nKind == 0)
    std::fprintf(fp, "    采用池深为%.3fm，池长为%.3fm计算底板厚度。\n\n", m_fBasinDepth, m_fBasinLength);
  else if (m_nKind == 1)
    std::fprintf(fp, "    采用坎高为%.3fm，池长为%.3fm计算底板厚度。\n\n", m_fSillHeight, m_fBasinLength);
  else
    std::fprintf(fp, "    采用池深为%.3fm，坎高为%.3fm，池长为%.3fm计算底板厚度。\n\n", m_fBasinDepth, m_fSillHeight, m_fBasinLength);
  WriteSlabFormulas(fp);
  std::fprintf(fp, "    序号   扬压力      水重       脉动压力   抗冲厚度  首端抗浮厚度\n");
  std::fprintf(fp, "           (kPa)      (kPa)       (kPa)      (m)         (m)\n");
  std::fprintf(fp, "\n");
  float tmax = 0;
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1) continue;
    float ts = 0, tf = 0;
    ScourSlabThickness(m_fUnitQ[i], m_fUpLevels[i] - m_fDownLevels[i], ts);
    // The message does not stop the group: the zero thickness goes into the table and the scour
    // thickness can still govern.
    if (UpliftSlabThickness(m_fUplift[i], m_fWaterWeight[i], m_fPulsation[i], tf) == -1)
      tell_error1(100, "计算第%d组数据：满足抗浮要求的底板首端厚度小于0，程序默认取为0。", i + 1);
    std::fprintf(fp, "%6d%10.3f%12.3f%11.3f%10.3f%12.3f\n", i + 1, m_fUplift[i], m_fWaterWeight[i], m_fPulsation[i], ts,
                 tf);
    std::fprintf(fp, "\n");
    // One floor serves all discharges, so the largest value of both criteria over the groups
    // counts.
    tmax = std::max({tmax, ts, tf});
  }
  Coloured(fp, kBlue,
           "    经计算得所需消力池底板首端最大厚度为：%.3f(m)、末端厚度一般取首端厚度的一半为：%.3f(m)。\n", tmax,
           tmax / 2.0f);
  // The downstream end gets half the thickness, so the note appears for any maximum below 1.0:
  // with 0.8 at the head, the end has 0.4.
  if (tmax < 0.5f || tmax / 2.0f < 0.5f) {
    std::fprintf(fp, "\n");
    Coloured(fp, kRed, "    注意：根据规范，消力池底板厚度不宜小于0.5m的构造厚度。\n");
  }
  return 1;
}

void CEnergyDissipatorData::WriteApronFormulas(FILE* fp) {
  std::fprintf(fp, "    海漫长度L计算公式：\n");
  std::fprintf(fp, "        L=Ks*sqrt(qs*sqrt(ΔH))\n");
  std::fprintf(fp, "    其中：Ks海漫长度计算系数，qs消力池末端单宽流量(m^2~/s)，ΔH上下游水位差(m)。\n");
  std::fprintf(fp, "    公式的适用条件是：sqrt(qs*sqrt(ΔH)=1~9。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    海漫末端的河床冲刷深度dm计算公式：\n");
  std::fprintf(fp, "        dm=1.1*qm/v0-ht\n");
  std::fprintf(fp, "    其中：qm海漫末端单宽流量(m^2~/s)，v0河床土质允许不冲流速(m/s)。\n");
  std::fprintf(fp, "\n");
}

// Writes the apron part for the groups that need a dissipator. Length and scour depth have
// separate maxima, which may come from different groups.
int CEnergyDissipatorData::CalcApron(FILE* fp, int& counter, const Groups& g) {
  std::fprintf(fp, "\n%d、海漫计算。\n", counter++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    计算海漫长度和海漫末端的河床冲刷深度。\n");
  std::fprintf(fp, "\n");
  WriteApronFormulas(fp);
  std::fprintf(fp, "    序号  上下游水位差  海漫长度  海漫末端河床冲刷深度\n");
  std::fprintf(fp, "              (m)        (m)            (m)\n");
  std::fprintf(fp, "\n");
  float laMax = 0, dmMax = 0;
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1) continue;
    const float dH = std::fabs(m_fUpLevels[i] - m_fDownLevels[i]);
    // The same total flow spreads over the width at the basin's end: 10 per metre over a width of
    // 8 becomes 8 per metre over 10. The end width must not be zero.
    const float qs = m_fUnitQ[i] * m_fBasinWidth1 / m_fBasinWidth2;
    float La = 0, dm = 0;
    if (ApronLength(qs, dH, La) == -1)
      tell_error1(100, "警告：第%d组数据的单宽流量和上下游水位差不满足海漫计算公式的适用范围。", i + 1);
    if (ApronScourDepth(qs, g.ht[i], dm) == -1)
      tell_error1(100, "第%d组数据：计算出的海漫末端河床的冲刷深度小于0，即水流对河床不会造成冲刷，程序默认为0。",
                  i + 1);
    std::fprintf(fp, "%6d%12.3f%12.3f%14.3f\n", i + 1, dH, La, dm);
    std::fprintf(fp, "\n");
    laMax = std::max(laMax, La);
    dmMax = std::max(dmMax, dm);
  }
  if (m_nGroupCount == 1)
    Coloured(fp, kBlue, "    计算得海漫长度为：%.3f(m)。", laMax);
  else
    Coloured(fp, kBlue, "    最大的海漫长度为：%.3f(m)。", laMax);
  // Uses the same limit as ApronScourDepth, so a depth set to 0 there leads to the sentence
  // without scour.
  if (dmMax >= 0.000001f)
    Coloured(fp, kBlue, "海漫末端河床形成的最大冲刷深度为：%.3f(m)。\n", dmMax);
  else
    Coloured(fp, kBlue, "海漫末端水流不会对河床造成冲刷。\n");
  return 1;
}
