/*
 * Designs a stilling basin for several discharge groups, or checks one of given depth and length,
 * printing numbered report sections along the way. A design run fills the heads, classifies the
 * hydraulic jump of each group, iterates a basin depth and then derives a length; a check run
 * recomputes the same quantities and compares them with the given size. Results pass between steps
 * through the Groups arrays and through m_nNeedDissipator, m_fBasinDepth and m_fBasinLength, so
 * the steps have to keep their order. The jump codes are 1 for repelled, 0 for critical, -1 for
 * submerged and 99 for a group that could not be judged. Depth and length design handle only
 * groups coded 1.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/textfile.h"
#include "services/ReportText.h"
#include "services/HydroServices.h"

namespace {

constexpr float kPi = 3.1415927f;
}  // namespace

using canalwork::Coloured;
using canalwork::kBlue;
using canalwork::kRed;

// ---- formulas ------------------------------------------------------------------

float CEnergyDissipatorData::VelocityHead(float q, float Ta) const {
  const float v = q / Ta;
  return m_fAlpha * (v * v) / (2.0f * m_fG);
}

// Solves hc^3 - T0*hc^2 + α*q^2/(2*g*φ^2) = 0 in closed form by the trigonometric method. Returns
// 1 with hc set, -1 when the head is too small for the discharge, and 0 when x exceeds 1, which
// takes a negative T0. On -1 and 0 hc keeps the caller's value, so callers set it beforehand.
int CEnergyDissipatorData::ContractedDepth(float q, float phi, float T0, float& hc) const {
  // x is the cosine of the triple angle of the cubic. With q=5, T0=5, α=1, φ=0.95 and g=9.81 it is
  // about 0.848, which gives hc of about 0.564.
  const float x = 1.0f - 3.375f * 2.0f * m_fAlpha * (q * q) / (m_fG * (phi * phi) * (T0 * T0 * T0));
  if (x < -1.0f) return -1;
  if (x > 1.0f) return 0;
  // Of the three real roots this picks the smaller positive one, the supercritical depth. It runs
  // from 0 at x=1 (no flow) to 2/3 of T0 at x=-1.
  hc = (1.0f - 2.0f * std::cos((std::acos(x) + kPi) / 3.0f)) * T0 / 3.0f;
  return 1;
}

int CEnergyDissipatorData::JumpTypeOf(float hc2, float ht, int& type) const {
  // The tolerance band is tested first, so depths closer than m_fTol count as a critical jump
  // whichever is larger.
  if (std::fabs(hc2 - ht) < m_fTol)
    type = 0;
  else
    type = hc2 > ht ? 1 : -1;
  return 1;
}

// The caller owns buf and must give room for the longest name plus its terminator; callers here
// pass 32 bytes. A code outside -1, 0 and 1, such as 99, yields the text for "cannot be judged".
int CEnergyDissipatorData::JumpTypeName(int type, char* buf) {
  const char* name = type == 0 ? "临界水跃" : type == 1 ? "远离水跃" : type == -1 ? "淹没水跃" : "无法判断";
  std::sprintf(buf, "%s", name);
  return 1;
}

// The drop is the velocity head leaving over the downstream depth ht, reduced by φ2, minus the
// velocity head in the basin at depth σ*hc2. Both depths are divisors and must not be zero.
int CEnergyDissipatorData::ExitDrop(float q, float ht, float hc2, float& dz) const {
  dz = m_fAlpha * (q * q) / (2.0f * m_fG * (m_fPhi2 * m_fPhi2) * (ht * ht)) -
       m_fAlpha * (q * q) / (2.0f * m_fG * (m_fSigma * m_fSigma) * (hc2 * hc2));
  return 1;
}

// With σ=1.05, hc2=4, ht=3 and dz=0.1 the basin must be 4.2-3-0.1=1.1 deep. A negative result
// means the tailwater already covers the jump without any deepening.
float CEnergyDissipatorData::RequiredBasinDepth(float, float hc2, float ht, float dz) const {
  return m_fSigma * hc2 - ht - dz;
}

float CEnergyDissipatorData::FroudeNumber(float q, float hc) const { return q / (hc * std::sqrt(m_fG * hc)); }

// Fr is written only by formula 2, and an unknown formula code leaves Lj alone as well, so callers
// start both at 0.
int CEnergyDissipatorData::JumpLength(float q, float hc, float hc2, float& Lj, float& Fr) const {
  switch (m_nJumpFormula) {
    case 0: Lj = m_fJumpCoef * (hc2 - hc); break;
    case 1: Lj = m_fJumpCoef * hc2; break;
    case 2:
      Fr = FroudeNumber(q, hc);
      Lj = m_fJumpCoef * (Fr - 1.0f) * hc;
      break;
    default: break;
  }
  return 1;
}

// Gives the length ahead of the jump: the entered value when m_nCalcFrontLength is 0, otherwise a
// jet trajectory length from the weir head. T0 must be measured from the basin floor, because P
// below includes m_fBasinDepth; mixing datums would distort H0.
int CEnergyDissipatorData::FrontLength(float T0, float& Ls) const {
  if (m_nCalcFrontLength == 0) {
    Ls = m_fFrontLength;
    return 1;
  }
  // A crest at 105, a downstream bed at 100 and a basin 1 deep give P=6; T0=9 then leaves H0=3.
  // For front type 1 with m=0.32 the length is 4*0.32*sqrt(6.75*3)=5.76.
  const float P = m_fFrontWeirCrest - m_fDownBottom + m_fBasinDepth;
  const float H0 = T0 - P;
  if (m_nFrontType == 1) {
    Ls = 4.0f * m_fFrontWeirM * std::sqrt((P + 0.25f * H0) * H0);
  } else {
    // This is half of the G printed by WriteLengthFormulas, so the 0.5*G terms of that text appear
    // here without the factor. The weir coefficient must not exceed 1.
    const float halfG = H0 * (1.0f - std::sqrt(1.0f - m_fFrontWeirM));
    Ls = 2.0f * m_fFrontWeirPhi * std::sqrt((H0 - halfG) * (P + halfG));
  }
  return 1;
}

int CEnergyDissipatorData::TotalLength(float Lj, float Ls, float& L) const {
  L = m_fJumpCorrection * Lj + Ls;
  return 1;
}

// ---- formula texts ---------------------------------------------------------------

void CEnergyDissipatorData::WriteJumpFormulas(FILE* fp) {
  std::fprintf(fp, "    流速水头公式：\n");
  std::fprintf(fp, "        α*V^2~/(2*g)，V=q/T\n");
  std::fprintf(fp, "    其中：q单宽流量(m^2~/s)，T上游水头(m)，α水流动能校正系数。\n\n");
  std::fprintf(fp, "    计算收缩断面水深公式：\n");
  std::fprintf(fp, "        hc^3~-T0*hc^2~+α*q^2~/(2*g*φ^2~)=0\n");
  std::fprintf(fp, "    其中：hc收缩断面水深(m)，T0消力池底部以上的总水头(m)，φ流速系数。\n\n");
  std::fprintf(fp, "    计算跃后水深公式(矩形断面扩散渠槽自由水跃)：\n");
  std::fprintf(fp, "        hc'=hc/2*(sqrt(1+(8*α*q^2~)/(g*hc^3~))-1)*(b1/b2)^0.25~\n");
  std::fprintf(fp, "    其中：hc'跃后水深(m)，b1消力池首端宽度(m)，b2消力池末端宽度(m)。\n\n");
}

void CEnergyDissipatorData::WriteJumpTypeRule(FILE* fp) {
  std::fprintf(fp, "    判断水跃型式的条件：\n");
  std::fprintf(fp, "        hc'＞ht，远离式水跃\n");
  std::fprintf(fp, "        hc'= ht，临界水跃\n");
  std::fprintf(fp, "        hc'＜ht，淹没式水跃\n");
  std::fprintf(fp, "    其中：ht下游水深(m)。\n\n");
}

void CEnergyDissipatorData::WriteDepthFormulas(FILE* fp) {
  std::fprintf(fp, "    计算消力池出口水面落差ΔZ公式：\n");
  std::fprintf(fp, "        ΔZ=(α*(q^2~))/(2*g*(φ^2~)*(ht^2~))-(α*(q^2~))/(2*g*(σ0^2~)*(hc'^2~))\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    计算消力池深度d公式：\n");
  std::fprintf(fp, "        d=σ0*hc'-ht-ΔZ\n");
  std::fprintf(fp, "    其中：σ0水跃淹没系数(又称为安全系数)。\n");
  std::fprintf(fp, "\n");
}

// The printed formulas follow the selected jump formula and front type. The coefficients 6.9,
// 5.9~6.15 and 9.4 are fixed text, while JumpLength multiplies by m_fJumpCoef.
void CEnergyDissipatorData::WriteLengthFormulas(FILE* fp) {
  std::fprintf(fp, "    自由水跃跃长Lj计算公式：\n");
  if (m_nJumpFormula == 0) {
    std::fprintf(fp, "        Lj=6.9*(hc'-hc)\n");
    std::fprintf(fp, "    系数6.9可以根据需要更改。\n");
  } else if (m_nJumpFormula == 1) {
    std::fprintf(fp, "        Lj=(5.9~6.15)*hc'\n");
    std::fprintf(fp, "    请在5.9~6.15之间选择系数。\n");
  } else if (m_nJumpFormula == 2) {
    std::fprintf(fp, "        Lj=9.4*(Fr-1)*hc\n");
    std::fprintf(fp, "    其中：Fr佛汝德数。系数9.4可以根据需要更改。\n");
  }
  std::fprintf(fp, "\n");
  if (m_nCalcFrontLength == 1) {
    std::fprintf(fp, "    计算消能工前段长度Ls公式：\n");
    if (m_nFrontType == 0) {
      std::fprintf(fp, "        Ls=2*φ*sqrt((H0-0.5*G)*(P+0.5*G))\n");
      std::fprintf(fp, "    其中：G=2*(1-sqrt(1-m))*H0\n");
      std::fprintf(fp, "         φ流速系数，H0堰顶以上水头(m)，P从池底算起的堰高(m)，m过堰流量系数。\n");
    } else {
      std::fprintf(fp, "        Ls=4*m*sqrt((P+0.25*H0)*H0)\n");
      std::fprintf(fp, "    其中：H0堰顶以上水头(m)，P从池底算起的堰高(m)，m过堰流量系数。\n");
    }
    std::fprintf(fp, "\n");
  }
  std::fprintf(fp, "    消力池池长计算公式：\n");
  std::fprintf(fp, "        L=Ls+β*Lj\n");
  std::fprintf(fp, "    其中：β水跃长度校正系数。\n");
  std::fprintf(fp, "\n");
}

// ---- steps ---------------------------------------------------------------------

bool CEnergyDissipatorData::ContractedDepthRow(FILE* fp, int i, float q, float T0, float& hc) const {
  // hc must come in as 0: when ContractedDepth returns 0 it leaves hc alone, and the group is then
  // caught by the m_fPosTol test below instead of passing with an old depth.
  if (ContractedDepth(q, m_fPhi, T0, hc) == -1) {
    std::fprintf(fp, "%6d%40s\n", i + 1, "    交互的初始数据不正确，无法计算收缩断面水深！");
    return false;
  }
  if (hc < m_fPosTol) {
    std::fprintf(fp, "%6d%40s\n", i + 1, "    计算出的收缩断面水深为零，交互数据不正确！");
    return false;
  }
  return true;
}

// Classifies the jump of each group and returns 1 if at least one is repelled, 0 if none is but
// some could not be judged, and -1 if all were judged and none is repelled. Codes {-1, 99, 1} give
// 1, {-1, 99} give 0 and {-1, 0} give -1. It relies on PrepareGroups having filled g.T.
int CEnergyDissipatorData::CheckDissipatorNeed(FILE* fp, int& counter, Groups& g, int& design) {
  std::fprintf(fp, "\n%d、判断是否需要建消能工。\n", counter++);
  std::fprintf(fp, "\n");
  WriteJumpFormulas(fp);
  WriteJumpTypeRule(fp);
  std::fprintf(fp, "    若发生远离式水跃，则需要修建消能工，否则不需要。\n\n");
  std::fprintf(fp, "    序号  单宽流量  流速水头  上游总水头  收缩断面水深  跃后水深  下游水深      水跃型式\n");
  std::fprintf(fp, "         (m^3~/s*m)   (m)        (m)         (m)         (m)      (m)\n");
  std::fprintf(fp, "\n");
  bool far = false, unjudged = false;
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float q = m_fUnitQ[i];
    // The approach velocity uses the depth over the upstream bed, whereas g.T is measured from the
    // downstream bed; the two datums are separate on purpose of the formula.
    g.vhead[i] = VelocityHead(q, m_fUpLevels[i] - m_fUpBottom);
    g.T0[i] = g.T[i] + g.vhead[i];
    // Each group starts without a contracted depth, so one that finds none is
    // judged on its own and never on the group before it.
    float hc = 0;
    const int found = ContractedDepth(q, m_fPhi, g.T0[i], hc);
    g.hc[i] = hc;
    if (found == -1) {
      std::fprintf(fp, "%6d%40s\n", i + 1, "    交互的初始数据不正确，无法计算收缩断面水深！\n");
      m_nNeedDissipator[i] = 99;
    } else if (hc >= m_fPosTol) {
      CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &g.hc2[i]);
      g.ht[i] = m_fDownLevels[i] - m_fDownBottom;
      JumpTypeOf(g.hc2[i], g.ht[i], m_nNeedDissipator[i]);
      char name[32];
      JumpTypeName(m_nNeedDissipator[i], name);
      std::fprintf(fp, "%6d%10.3f%10.3f%10.3f%12.3f%11.3f%10.3f%*s\n", i + 1, q, g.vhead[i], g.T0[i], hc, g.hc2[i],
                   g.ht[i], StoredFieldWidth(15, name), name);
      std::fprintf(fp, "\n");
    } else {
      std::fprintf(fp, "%6d%40s\n", i + 1, "    计算出的收缩断面水深为零，交互数据不正确！\n");
      m_nNeedDissipator[i] = 99;
    }
    far = far || m_nNeedDissipator[i] == 1;
    unjudged = unjudged || m_nNeedDissipator[i] == 99;
  }
  // One repelled group is enough to go on with the design, even if others are coded 99; those are
  // skipped by the later steps.
  if (far) {
    design = 0;
    if (m_nGroupCount > 1) ChooseDesignDischarge(fp, g, design);
    return 1;
  }
  return unjudged ? 0 : -1;
}

// Picks the repelled group with the largest gap between hc2 and ht and stores its discharge in
// m_fDesignQ. design keeps its incoming value if no group is coded 1.
int CEnergyDissipatorData::ChooseDesignDischarge(FILE* fp, const Groups& g, int& design) {
  float maximum = -1.0f;
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1) continue;
    const float diff = std::fabs(g.hc2[i] - g.ht[i]);
    maximum = std::max(maximum, diff);
    // The maximum was raised just before, so a new largest gap matches itself. Ties within
    // m_fPosTol go to the later group: gaps 0.8, 1.2, 1.2 choose index 2.
    if (std::fabs(diff - maximum) < m_fPosTol) design = i;
  }
  Coloured(fp, kBlue, "    按照设计流量的确定原则：跃后水深与下游水深之差的最大值所对应的流量为设计流量。\n");
  Coloured(fp, kBlue, "    采用设计流量为：%.3f(m^3~/s*m)。\n", m_fUnitQ[design]);
  m_fDesignQ = m_fUnitQ[design];
  return 1;
}

// Finds the depth of each repelled group by fixed-point iteration, since depth raises T0, which
// changes hc, hc2 and the exit drop, which in turn change the depth. Only the result of the design
// group is kept, in m_fBasinDepth, which CalcBasinLength and FrontLength then read.
int CEnergyDissipatorData::CalcBasinDepth(FILE* fp, int& counter, Groups& g, int design) {
  std::fprintf(fp, "\n%d、计算消力池池深。\n", counter++);
  std::fprintf(fp, "\n");
  WriteDepthFormulas(fp);
  std::fprintf(fp, "    序号    单宽流量      总水头   收缩断面水深  跃后水深  出口断面落差  消力池池深\n");
  std::fprintf(fp, "           (m^3~/s*m)       (m)        (m)        (m)         (m)         (m)\n");
  std::fprintf(fp, "\n");
  float designDepth = 0;
  float delta = 0;
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1) continue;
    const float q = m_fUnitQ[i];
    const float ht = g.ht[i];
    // The starting guess leaves out the exit drop. With σ=1.05, hc2=4 and ht=3 it is 1.2; if the
    // first pass yields 1.1, the next one runs with d=1.1.
    const float d0 = m_fSigma * g.hc2[i] - ht;
    float d = d0, dn = 0, hc = g.hc[i], hc2 = g.hc2[i], dz = 0, T0 = g.T0[i];
    int last = 1;
    int trials = 0;
    bool failed = false;
    do {
      // A fixed point that does not settle must still end: after the cap the
      // group is reported as one whose depth cannot be found.
      if (++trials > kMaxTrials) {
        std::fprintf(fp, "%6d", i + 1);
        Coloured(fp, kRed, "    本组数据不合理，无法计算出池深，默认取池深为0。\n");
        std::fprintf(fp, "\n");
        dn = 0;
        failed = true;
        break;
      }
      // The trial depth is added to the original head of the group, not to the previous T0, so the
      // trials do not accumulate.
      T0 = g.T0[i] + d;
      last = ContractedDepth(q, m_fPhi, T0, hc);
      if (last == -1) {
        d += 0.001f;
        if (d > d0) break;
      } else if (last == 0) {
        d -= 0.001f;
        if (d < 0) break;
      } else {
        CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &hc2);
        ExitDrop(q, ht, hc2, dz);
        dn = RequiredBasinDepth(q, hc2, ht, dz);
        // A negative depth cannot be built, so the group is reported and its depth becomes 0,
        // which also suppresses the result row below.
        if (dn < 0) {
          std::fprintf(fp, "%6d", i + 1);
          Coloured(fp, kRed, "    本组数据不合理，无法计算出池深，默认取池深为0。\n");
          std::fprintf(fp, "\n");
          dn = 0;
          break;
        }
        delta = std::fabs(d - dn);
        d = dn;
      }
    } while (delta > m_fTol);
    std::fprintf(fp, "\n");
    if (!failed && dn > 0 && last != -1) {
      std::fprintf(fp, "%6d%12.3f%12.3f%11.3f%11.3f%12.3f%12.3f\n", i + 1, q, T0, hc, hc2, dz, dn);
      std::fprintf(fp, "\n");
    }
    if (i == design) designDepth = dn;
  }
  if (m_nGroupCount == 1)
    Coloured(fp, kBlue, "    消力池深度为：%.3f(m)。\n", designDepth);
  else
    Coloured(fp, kBlue, "    设计流量所对应的消力池深度为：%.3f(m)。\n", designDepth);
  // Stored after the loop, so the groups are all computed against their own trial depth and not a
  // half-updated member.
  m_fBasinDepth = designDepth;
  return 1;
}

// Computes the length for each repelled group and stores the longest in m_fBasinLength. It needs
// m_fBasinDepth to be final.
int CEnergyDissipatorData::CalcBasinLength(FILE* fp, int& counter, Groups& g) {
  std::fprintf(fp, "\n%d、计算池长。\n", counter++);
  std::fprintf(fp, "\n");
  WriteLengthFormulas(fp);
  std::fprintf(fp, "    序号  自由水跃跃长    水跃前消能工长度    消能工总长度\n");
  std::fprintf(fp, "             (m)              (m)              (m)\n");
  std::fprintf(fp, "\n");
  float longest = 0;
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] != 1) continue;
    const float q = m_fUnitQ[i];
    // g.T0 was prepared without the basin depth in a design run, so it is added here to measure
    // the head from the basin floor. In a sill design the depth is 0 and this changes nothing.
    const float T0 = g.T0[i] + m_fBasinDepth;
    float hc = 0;
    if (!ContractedDepthRow(fp, i, q, T0, hc)) continue;
    float hc2 = 0, Lj = 0, Fr = 0, Ls = 0, L = 0;
    CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &hc2);
    JumpLength(q, hc, hc2, Lj, Fr);
    FrontLength(T0, Ls);
    TotalLength(Lj, Ls, L);
    std::fprintf(fp, "%6d%12.3f%17.3f%15.3f\n", i + 1, Lj, Ls, L);
    std::fprintf(fp, "\n");
    longest = std::max(longest, L);
  }
  if (m_nGroupCount == 1)
    Coloured(fp, kBlue, "    计算得消能工长度为：%.3f(m)。\n", longest);
  else
    Coloured(fp, kBlue, "    消能工长度采用最大流量所对应的长度为：%.3f(m)。\n", longest);
  m_fBasinLength = longest;
  return 1;
}

// Recomputes the depth each group needs and compares it with the given m_fBasinDepth. It also
// refills g.T0, g.hc, g.hc2 and m_nNeedDissipator, on which CheckBasinLength depends.
int CEnergyDissipatorData::CheckBasinDepth(FILE* fp, int& counter, Groups& g) {
  std::fprintf(fp, "\n%d、验算池深是否满足要求。\n", counter++);
  std::fprintf(fp, "\n");
  WriteJumpFormulas(fp);
  WriteDepthFormulas(fp);
  std::fprintf(fp,
               "    序号  单宽流量  流速水头  上游总水头  收缩断面水深  跃后水深  出口断面落差  下游水深   是否满足要求\n");
  std::fprintf(fp, "         (m^3~/s*m)              (m)         (m)         (m)           (m)      (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float q = m_fUnitQ[i];
    g.vhead[i] = VelocityHead(q, m_fUpLevels[i] - m_fUpBottom);
    g.T0[i] = g.T[i] + g.vhead[i];
    float hc = 0;
    const bool found = ContractedDepthRow(fp, i, q, g.T0[i], hc);
    g.hc[i] = hc;
    if (!found) {
      // The code 99 makes CheckBasinLength skip this group, whose hc2 was not computed here.
      m_nNeedDissipator[i] = 99;
      continue;
    }
    CalcConjugateDepth(q, hc, m_fAlpha, m_fBasinWidth1, m_fBasinWidth2, &g.hc2[i]);
    g.ht[i] = m_fDownLevels[i] - m_fDownBottom;
    JumpTypeOf(g.hc2[i], g.ht[i], m_nNeedDissipator[i]);
    float dz = 0;
    ExitDrop(q, g.ht[i], g.hc2[i], dz);
    const float dr = RequiredBasinDepth(q, g.hc2[i], g.ht[i], dz);
    std::fprintf(fp, "%6d%10.3f%10.3f%10.3f%12.3f%11.3f%12.3f%11.3f", i + 1, q, g.vhead[i], g.T0[i], hc, g.hc2[i], dz,
                 g.ht[i]);
    // The comparison is strict: a need equal to the given depth is reported as not met. A negative
    // need passes for a depth of 0 or more.
    if (dr < m_fBasinDepth)
      Coloured(fp, kBlue, "       满足\n");
    else
      Coloured(fp, kRed, "      不满足\n");
    std::fprintf(fp, "\n");
  }
  return 1;
}

int CEnergyDissipatorData::CheckBasinLength(FILE* fp, int& counter, Groups& g) {
  std::fprintf(fp, "\n%d、验算池长是否满足要求。\n", counter++);
  std::fprintf(fp, "\n");
  WriteLengthFormulas(fp);
  std::fprintf(fp, "    序号  自由水跃跃长  水跃前消能工长度  需要消能工总长度  是否满足要求\n");
  std::fprintf(fp, "             (m)            (m)              (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    if (m_nNeedDissipator[i] == 99) continue;
    float Lj = 0, Fr = 0, Ls = 0, L = 0;
    JumpLength(m_fUnitQ[i], g.hc[i], g.hc2[i], Lj, Fr);
    FrontLength(g.T0[i], Ls);
    TotalLength(Lj, Ls, L);
    std::fprintf(fp, "%6d%12.3f%15.3f%17.3f", i + 1, Lj, Ls, L);
    // Unlike the depth check, a length short by less than m_fTol still counts as sufficient.
    if (std::fabs(L - m_fBasinLength) < m_fTol || L < m_fBasinLength)
      Coloured(fp, kBlue, "         满足\n");
    else
      Coloured(fp, kRed, "        不满足\n");
    std::fprintf(fp, "\n");
  }
  return 1;
}

// raise is 0 for a design and the basin depth for a basin check, so that heads start at the basin
// floor. Upstream level 110, bed 100 and raise 1.5 give T=11.5. The tailwater depth stays relative
// to the original bed.
void CEnergyDissipatorData::PrepareGroups(Groups& g, float raise) const {
  for (int i = 0; i < m_nGroupCount; ++i) {
    g.T[i] = m_fUpLevels[i] - m_fDownBottom + raise;
    g.ht[i] = m_fDownLevels[i] - m_fDownBottom;
  }
}

// Shared first step of the basin and sill designs. It passes on the result of CheckDissipatorNeed,
// and callers continue only on 1; the other two results end the report with a message. lineEnd
// only decides whether the "not needed" message closes its line.
int CEnergyDissipatorData::DesignNeedStep(FILE* fp, int& counter, Groups& g, int& design, bool lineEnd) {
  PrepareGroups(g, 0);
  design = 0;
  const int need = CheckDissipatorNeed(fp, counter, g, design);
  if (need == -1)
    Coloured(fp, kBlue, lineEnd ? "    没有远离水跃产生，所以下游不需要修建消能工。\n" : "    没有远离水跃产生，所以下游不需要修建消能工。");
  else if (need == 0)
    Coloured(fp, kRed, "    有数据异常，请调整输入参数再计算。");
  return need;
}

int CEnergyDissipatorData::RunBasinDesign(FILE* fp, int& counter, Groups& g) {
  int design = 0;
  const int need = DesignNeedStep(fp, counter, g, design, false);
  if (need != 1) return need;
  CalcBasinDepth(fp, counter, g, design);
  CalcBasinLength(fp, counter, g);
  return 1;
}

int CEnergyDissipatorData::RunBasinCheck(FILE* fp, int& counter, Groups& g) {
  // The given depth goes in as raise, so neither check step may add m_fBasinDepth to T0 again.
  PrepareGroups(g, m_fBasinDepth);
  CheckBasinDepth(fp, counter, g);
  CheckBasinLength(fp, counter, g);
  return 1;
}
