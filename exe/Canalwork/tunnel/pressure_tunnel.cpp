/*
 * Calculates pressure flow through the tunnel and writes the steps to the report book.
 * WritePressureReport runs the sequence: the loss coefficients give the discharge coefficient,
 * this gives either the discharge or the upstream level, and both then feed the head-loss table
 * and the optional tables and checks. The steps share a Pressure record of per-segment arrays, so
 * their order matters: LossCoefficients fills the areas and friction terms that HeadLossTable
 * needs, and HeadLossTable fills the heads that the margin and cavitation checks read. Heads are
 * measured from the outlet floor, and 19.6 stands for 2g in metres and seconds.
 */
#include <cmath>
#include <cstdio>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "services/ReportText.h"
#include "tunnel/HydroTunnel.h"

using canalwork::Coloured;
using canalwork::kBlue;
using canalwork::kRed;

namespace {
const char* const kDashes = "----------------------------------------------------------------------\n";
// The two-entry lists here are indexed by a comparison with 1, so an option holding some other
// number prints as the first entry and cannot index past the end.
const char* const kOptions[2] = {"不验算", "验算"};
const char* const kCalc[2] = {"不计算", "计算"};
const char* const kGoals[2] = {"计算流量", "校核上游水位"};
const char* const kOutflows[2] = {"自由出流", "淹没出流"};
const char* const kGates[2] = {"不考虑", "考虑"};

// Gives an empty name for a kind outside the list, so the tables can still be printed.
const char* Name(const CTunnelSegment& s) {
  return s.m_nKind >= 0 && s.m_nKind < 7 ? kTunnelSegmentKinds[s.m_nKind] : "";
}
}  // namespace

float CHydroTunnelData::OutletArea() const {
  const CTunnelSegment& o = m_Segments.back();
  return SectionArea(o.m_nSectionType, o.m_fHeight, o.m_fHeight, o.m_fWidth, o.m_fArchAngle);
}

// For a circle the height is the diameter, and it serves as the gate's width; the other shapes
// have a width of their own.
float CHydroTunnelData::GateWidth() const {
  const CTunnelSegment& o = m_Segments.back();
  return o.m_nSectionType == 0 ? o.m_fHeight : o.m_fWidth;
}

// H is the upstream level above the outlet floor. Taking off the downstream depth above the same
// floor leaves the difference of the two levels as the driving head. With mu 0.6, omega 25 and a
// difference of 5 m, the root is 9.90 and the discharge about 148.5 m3/s.
float CHydroTunnelData::SubmergedDischarge(float mu, float omega, float H) const {
  return mu * omega * std::sqrt(19.6f * (H - (m_fDownLevel - m_fOutletFloor)));
}

// The driving head is H less the depth of the contracted jet. The area is the full opening w * e,
// because mu already contains the contraction coefficient when the gate is considered. Callers
// first make sure that the driving head reaches m_fTol.
float CHydroTunnelData::GateDischarge(float mu, float w, float e, float H) const {
  return std::sqrt(19.6f * (H - m_fGateContraction * e)) * mu * w * e;
}

int CHydroTunnelData::FreeOutflowDischarge(float mu, float omega, float H, float& Q) const {
  const float x = std::sqrt(19.6f * (H - m_fEnergyCorrection * OutletHeight()));
  // Written as a negated >= so that the NaN from the root of a negative head is refused too; x <
  // m_fTol would let it through. Q is left untouched on refusal.
  if (!(x >= m_fTol)) return -1;
  Q = x * mu * omega;
  return 1;
}

// Solves SubmergedDischarge for the level. The outlet floor cancels out, so the result is the
// downstream level plus the head needed: for Q / (mu * omega) = 14 m/s that is 196 / 19.6 = 10 m
// above it.
float CHydroTunnelData::SubmergedUpstreamLevel(float mu, float omega, float Q) const {
  const float v = Q / (mu * omega);
  return m_fOutletFloor + v * v / 19.6f + (m_fDownLevel - m_fOutletFloor);
}

// Solves GateDischarge for the level, so a change to either formula must be made in both. The
// product mu * w * e must not be 0.
float CHydroTunnelData::GateUpstreamLevel(float mu, float w, float e, float Q) const {
  const float v = Q / (mu * w * e);
  return m_fOutletFloor + m_fGateContraction * e + v * v / 19.6f;
}

// Solves FreeOutflowDischarge for the level: outlet floor, corrected outlet height and the head
// for the velocity.
float CHydroTunnelData::FreeOutflowUpstreamLevel(float mu, float omega, float Q) const {
  const float v = Q / (mu * omega);
  return m_fOutletFloor + m_fEnergyCorrection * OutletHeight() + v * v / 19.6f;
}

void CHydroTunnelData::WritePressureConditions(FILE* fp) {
  std::fprintf(fp, "%s[ 计算条件 ]\n%s\n[基本参数]\n\n", kDashes, kDashes);
  // Indexes the list directly, unlike the options below, so the regime must already be 0, 1 or 2;
  // LoadBody ensures this for loaded items.
  std::fprintf(fp, "    水工隧洞中的水流流态:%s\n", kTunnelFlowStates[m_nFlowRegime]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    有压流计算目标:    %s\n", kGoals[m_nPressureTarget == 1]);
  std::fprintf(fp, "    水工隧洞的出流状态:%s\n", kOutflows[m_nOutflowState == 1]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    计算时是否考虑闸门:%s\n", kGates[m_nConsiderGate == 1]);
  if (m_nConsiderGate == 1) {
    std::fprintf(fp, "    闸门开度:          %.3f(m)\n", m_fGateOpening);
    std::fprintf(fp, "    闸门的垂直收缩系数:%.3f\n", m_fGateContraction);
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    隧洞衬砌的粗糙系数为:%.5f\n", m_fLiningRoughness);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否计算水位-流量关系曲线:%s\n", kCalc[m_nLevelCurve == 1]);
  if (m_nLevelCurve == 1) {
    std::fprintf(fp, "    最高水位:%.3f(m)\n", m_fMaxLevel);
    std::fprintf(fp, "    最低水位:%.3f(m)\n", m_fMinLevel);
    std::fprintf(fp, "    水位间隔:%.3f(m)\n", m_fLevelStep);
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否计算闸门开度-流量关系曲线:%s\n", kCalc[m_nOpeningCurve == 1]);
  if (m_nOpeningCurve == 1) {
    std::fprintf(fp, "    闸门开度的个数:%d\n", m_nOpeningCount);
    for (int j = 0; j < m_nOpeningCount; ++j) std::fprintf(fp, "    闸门开度%d:%.3f(m)\n", j + 1, m_fOpenings[j]);
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否验算压力余幅:%s\n", kOptions[m_nCheckMargin == 1]);
  if (m_nCheckMargin == 1) std::fprintf(fp, "    隧洞最小压力余幅:%.3f(m)\n", m_fMinMargin);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否验算空蚀:%s\n", kOptions[m_nCheckCavitation == 1]);
  if (m_nCheckCavitation == 1) {
    std::fprintf(fp, "    大气压压力水柱:  %.3f(m)\n", m_fAtmosphericHead);
    std::fprintf(fp, "    水的气化压力水柱:%.3f(m)\n", m_fVapourHead);
  }
  std::fprintf(fp, "\n");
  // Prints the quantity that is given. The other one is the result: the level when the target is
  // 1, the discharge otherwise.
  if (m_nPressureTarget == 1)
    std::fprintf(fp, "    设计流量:    %.3f(m3/s)\n", m_fDesignQ);
  else
    std::fprintf(fp, "    上游水位:    %.3f(m)\n", m_fUpLevel);
  if (m_nOutflowState == 1) std::fprintf(fp, "    下游水位:    %.3f(m)\n", m_fDownLevel);
  std::fprintf(fp, "    进口底板高程:%.3f(m)\n", m_fInletFloor);
  std::fprintf(fp, "    出口底板高程:%.3f(m)\n", m_fOutletFloor);
  // The correction coefficient enters only the free-outflow formulas without a gate, so it is
  // listed just for that case.
  if (m_nOutflowState == 0 && m_nConsiderGate == 0) std::fprintf(fp, "    修正系数:    %.3f\n", m_fEnergyCorrection);
}

// Returns a reference to one pointer shared by all items, so that other code can install its
// printer by assigning to the result. It is null until then, and WriteGeometryTable prints its
// heading alone.
CHydroTunnelData::SegmentTablePrinter& CHydroTunnelData::SegmentTable() {
  static SegmentTablePrinter printer = nullptr;
  return printer;
}

void CHydroTunnelData::WriteGeometryTable(FILE* fp) {
  std::fprintf(fp, "\n[几何参数]\n\n");
  if (SegmentTablePrinter print = SegmentTable()) print(fp, *this);
}

// Fills areas, wetted perimeters, hydraulic radii, Chezy coefficients, friction coefficients and
// area ratios for the first n segments, then prints them. The areas take a pass of their own
// because a transition needs the one of the segment after it.
int CHydroTunnelData::LossCoefficients(FILE* fp, int n, Pressure& p) {
  for (int j = 0; j < n; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    p.A[j] = SectionArea(s.m_nSectionType, s.m_fHeight, s.m_fHeight, s.m_fWidth, s.m_fArchAngle);
    p.chi[j] = WettedPerimeter(s.m_nSectionType, s.m_fHeight, s.m_fHeight, s.m_fWidth, s.m_fArchAngle);
  }
  for (int j = 0; j < n; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    if (s.m_nKind == 3 && j > 0 && j + 1 < n) {
      // A transition gets the mean of its neighbours in place of its own section. Between a 6 m
      // square (36 m2) and a 6 m circle (28.27 m2) it counts as 32.14 m2.
      p.A[j] = (p.A[j - 1] + p.A[j + 1]) / 2.0f;
      p.chi[j] = (p.chi[j - 1] + p.chi[j + 1]) / 2.0f;
    }
    p.R[j] = p.A[j] / p.chi[j];
    p.C[j] = ChezyManning(p.R[j]);
    // Friction as a multiple of the segment's own velocity head. With L = 100, C = 70 and R = 1.5
    // it is 1960 / 7350 = 0.267. A segment of length 0 has no friction loss, just its local one.
    p.lambda[j] = 19.6f * s.m_fLength / (p.C[j] * p.C[j] * p.R[j]);
  }
  const float omega = OutletArea();
  const float omegaC = GateWidth() * m_fGateContraction * m_fGateOpening;
  // The section whose velocity the coefficients are referred to: the contracted jet behind the
  // gate if there is one, otherwise the outlet.
  const float reference = m_nConsiderGate == 1 ? omegaC : omega;
  // By continuity this is also the ratio of the segment's velocity to the reference velocity; a 25
  // m2 outlet behind a 36 m2 segment gives 0.694.
  for (int j = 0; j < n; ++j) p.r[j] = reference / p.A[j];
  if (m_nConsiderGate == 1)
    std::fprintf(fp, "    收缩断面面积为：%.3f(m2)\n", omegaC);
  else
    std::fprintf(fp, "    隧洞出口断面面积为：%.3f(m2)\n", omega);
  std::fprintf(fp, "\n");
  std::fprintf(fp,
               "     名称      面积     面积比   局部损失系数     长度      底坡     水力半径  谢才系数   沿程损失系数\n");
  std::fprintf(fp, "              (m2)                               (m)               (m)\n");
  std::fprintf(fp, "\n");
  for (int j = 0; j < n; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    // The last row shows area and ratio alone, though DischargeCoefficient includes that segment's
    // loss terms in its sum as well.
    if (j == n - 1)
      std::fprintf(fp, "%*s%10.3f%10.5f\n", StoredFieldWidth(10, Name(s)), Name(s), p.A[j], p.r[j]);
    else
      std::fprintf(fp, "%*s%10.3f%10.4f%12.5f%12.3f%10.5f%10.5f%10.5f%10.5f\n", StoredFieldWidth(10, Name(s)), Name(s),
                   p.A[j], p.r[j], s.m_fLossCoef, s.m_fLength, s.m_fSlope, p.R[j], p.C[j], p.lambda[j]);
    std::fprintf(fp, "\n");
  }
  return 1;
}

// Velocity heads go with the square of the velocity, so each loss coefficient is multiplied by the
// squared area ratio before adding. The 1 under the root is the velocity head left at the
// reference section. A sum of 1.25 gives a root of 1.5 and a coefficient of 0.667.
float CHydroTunnelData::DischargeCoefficient(int n, const Pressure& p) const {
  float S = 0;
  for (int j = 0; j < n; ++j) S += p.r[j] * p.r[j] * p.lambda[j];
  for (int j = 0; j < n; ++j) S += p.r[j] * p.r[j] * m_Segments[static_cast<size_t>(j)].m_fLossCoef;
  const float root = std::sqrt(1.0f + S);
  // The contraction is multiplied in here, which is why the gate formulas use the uncontracted
  // opening.
  return m_nConsiderGate == 1 ? m_fGateContraction / root : 1.0f / root;
}

// Picks the formula by outflow first and by gate second, so the gate formula is reached only when
// the outflow is not submerged. On -1 the reason is in the book, Q is unchanged and the report
// ends early.
int CHydroTunnelData::ComputeDischarge(FILE* fp, int step, float mu, float omega, float& Q) {
  std::fprintf(fp, "%d、计算流量。\n", step);
  const float H = m_fUpLevel - m_fOutletFloor;
  if (m_nOutflowState == 1) {
    Q = SubmergedDischarge(mu, omega, H);
  } else if (m_nConsiderGate == 1) {
    // Tested before the call because GateDischarge takes the root without a check of its own.
    if (H - m_fGateContraction * m_fGateOpening < m_fTol) {
      std::fprintf(fp, "\n");
      Coloured(fp, kRed, "    上游水位过低或闸门开度过大，不符合有压流闸孔出流条件，程序退出计算！\n");
      return -1;
    }
    Q = GateDischarge(mu, GateWidth(), m_fGateOpening, H);
  } else if (FreeOutflowDischarge(mu, omega, H, Q) == -1) {
    std::fprintf(fp, "\n");
    Coloured(fp, kRed, "    上游水位不能够使洞中水流成为有压流，程序退出计算。\n");
    return -1;
  }
  std::fprintf(fp, "\n");
  Coloured(fp, kBlue, "    通过有压隧洞的流量为：%.3f(m3/s)\n", Q);
  return 1;
}

// Chooses among the cases in the same order as ComputeDischarge, with the inverse formula in each.
// The two must stay in step, or a discharge and its level would no longer agree.
float CHydroTunnelData::CheckUpstreamLevel(FILE* fp, int step, float mu, float omega) {
  std::fprintf(fp, "%d、校核上游水位。\n", step);
  float Zu = 0;
  if (m_nOutflowState == 1)
    Zu = SubmergedUpstreamLevel(mu, omega, m_fDesignQ);
  else if (m_nConsiderGate == 1)
    Zu = GateUpstreamLevel(mu, GateWidth(), m_fGateOpening, m_fDesignQ);
  else
    Zu = FreeOutflowUpstreamLevel(mu, omega, m_fDesignQ);
  std::fprintf(fp, "\n");
  Coloured(fp, kBlue, "    有压隧洞前通过设计流量必需的上游水位为：%.3f(m)\n", Zu);
  return Zu;
}

// Follows the flow from the inlet and takes each segment's losses off the total head, so E and P
// hold at the downstream end of the segment. With 10 m at the start, 1.2 m lost so far and a
// velocity head of 2 m, E is 8.8 m and P is 6.8 m.
int CHydroTunnelData::HeadLossTable(FILE* fp, int n, float Q, float Zu, Pressure& p) {
  const float E0 = Zu - m_fOutletFloor;
  float S = 0;
  for (int j = 0; j < n; ++j) {
    p.v[j] = Q / p.A[j];
    p.hv[j] = p.v[j] * p.v[j] / 19.6f;
    p.hj[j] = m_Segments[static_cast<size_t>(j)].m_fLossCoef * p.hv[j];
    p.hf[j] = p.lambda[j] * p.hv[j];
    S += p.hj[j] + p.hf[j];
    p.S[j] = S;
    p.E[j] = E0 - S;
    p.P[j] = p.E[j] - p.hv[j];
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "      名称     流速       流速水头   局部损失    沿程损失      总损失     总水头      测管水头\n");
  std::fprintf(fp, "              (m/s)        (m)        (m)        (m)          (m)       (m)         (m)\n");
  std::fprintf(fp, "\n");
  for (int j = 0; j < n; ++j) {
    const char* name = Name(m_Segments[static_cast<size_t>(j)]);
    std::fprintf(fp, "%*s%10.3f%12.3f%10.3f%12.3f%12.3f%12.3f%12.3f\n", StoredFieldWidth(10, name), name,
                 p.v[j], p.hv[j], p.hj[j], p.hf[j], p.S[j], p.E[j], p.P[j]);
    std::fprintf(fp, "\n");
  }
  return 1;
}

// Tabulates the discharge over the range of upstream levels. The levels and their number stay in
// p, where OpeningDischargeTable is later given them. Returns -1 when there are too many levels or
// when one gives no pressure flow without a gate.
int CHydroTunnelData::LevelDischargeTable(FILE* fp, int step, float mu, float omega, Pressure& p) {
  std::fprintf(fp, "\n%d、计算相对于不同水位的流量。\n", step);
  std::fprintf(fp, "\n");
  if (m_nConsiderGate == 1) {
    std::fprintf(fp, "    在闸门开度为%.3fm时对应于不同水位下的流量：\n", m_fGateOpening);
    std::fprintf(fp, "\n");
  }
  // Levels from the highest down by the interval while the last one lies
  // above the lowest, that last one then set to the lowest. A zero or
  // negative interval never gets there and counts as too many levels.
  int count = 0;
  bool tooMany = false;
  float Z = m_fMaxLevel;
  p.levels[count++] = Z;
  while (Z > m_fMinLevel) {
    // Checked before storing, so the hundredth level is the last that can be written to the array.
    if (count == kMaxSegments || !(m_fLevelStep > 0.0f)) {
      tooMany = true;
      break;
    }
    // Counted from the highest level each time, so that rounding errors do not build up as they
    // would with repeated subtraction.
    Z = m_fMaxLevel - static_cast<float>(count) * m_fLevelStep;
    p.levels[count++] = Z;
  }
  if (tooMany) {
    Coloured(fp, kRed, "    水位数超过了程序设定的最大值100！请增大水位间隔，以减少水位数。");
    return -1;
  }
  // For 110 down to 105 by 2 the loop stores 110, 108, 106 and 104, and the last becomes 105. If
  // the highest level is not above the lowest, the single entry becomes the lowest.
  p.levels[count - 1] = m_fMinLevel;
  p.levelCount = count;
  float Q[kMaxSegments] = {};
  for (int k = 0; k < count; ++k) {
    const float H = p.levels[k] - m_fOutletFloor;
    if (m_nOutflowState == 1) {
      Q[k] = SubmergedDischarge(mu, omega, H);
    } else if (m_nConsiderGate == 1) {
      // With a gate, a level that is too low is noted as 0 and the table goes on; the free-outflow
      // case below ends the calculation instead.
      if (H - m_fGateContraction * m_fGateOpening >= m_fTol) {
        Q[k] = GateDischarge(mu, GateWidth(), m_fGateOpening, H);
      } else {
        Coloured(fp, kBlue, "    计算水位为：%.3f。\n", p.levels[k]);
        Coloured(fp, kRed, "    计算水位过低或闸门开度过大，不符合有压流闸孔出流条件，程序无法计算其流量，记为0！\n");
        Q[k] = 0;
        std::fprintf(fp, "\n");
      }
    } else if (FreeOutflowDischarge(mu, omega, H, Q[k]) == -1) {
      std::fprintf(fp, "\n");
      Coloured(fp, kRed, "    上游水位不能够使洞中水流成为有压流，程序退出计算。\n");
      return -1;
    }
  }
  // Prints rows of five levels with their discharges beneath: 12 levels make rows of 5, 5 and 2.
  for (int g = 0; g < count; g += 5) {
    std::fprintf(fp, "%*s", StoredFieldWidth(12, "水位(m)"), "水位(m)");
    for (int k = g; k < count && k < g + 5; ++k) std::fprintf(fp, "%12.3f", p.levels[k]);
    std::fprintf(fp, "\n\n");
    std::fprintf(fp, "%*s", StoredFieldWidth(12, "流量(m3/s)"), "流量(m3/s)");
    for (int k = g; k < count && k < g + 5; ++k) std::fprintf(fp, "%12.3f", Q[k]);
    std::fprintf(fp, "\n\n");
  }
  return 1;
}

// Works out the discharge for each pair of level and opening, then prints it. The levels are
// either those of the level curve or the one upstream level passed as a list of 1.
int CHydroTunnelData::OpeningDischargeTable(FILE* fp, int step, const float* levels, int count, float mu) {
  std::fprintf(fp, "%d、计算不同的闸门开度在不同水位下的流量。\n", step);
  std::fprintf(fp, "\n");
  const int m = m_nOpeningCount;
  // One row per level and one column per opening, stored at r * m + j: with 3 openings, the second
  // level and third opening are at 1 * 3 + 2 = 5.
  std::vector<float> Q(static_cast<size_t>(count * m), 0.0f);
  const float w = GateWidth();
  for (int r = 0; r < count; ++r) {
    for (int j = 0; j < m; ++j) {
      const float e = m_fOpenings[j];
      // The jet depth is already taken off here, so the root below is the formula of GateDischarge
      // with its head ready.
      const float H = levels[r] - m_fOutletFloor - m_fGateContraction * e;
      float q = 0;
      if (H >= m_fTol) {
        q = std::sqrt(19.6f * H) * mu * w * e;
      } else {
        Coloured(fp, kBlue, "    上游水位为%.3fm、闸门开度为%.3fm，\n", levels[r], e);
        Coloured(fp, kRed,
                 "    由于上游水位过低或闸门开度过大，不符合有压流闸孔出流条件，程序无法计算其流量，记为0！\n");
        std::fprintf(fp, "\n");
      }
      Q[static_cast<size_t>(r * m + j)] = q;
    }
  }
  auto rule = [fp] {
    for (int k = 0; k < 8; ++k) std::fprintf(fp, "----------");
    std::fprintf(fp, "\n");
  };
  // Five openings fit across the page, so the table is repeated in full height for each further
  // group of five.
  for (int g = 0; g < m; g += 5) {
    rule();
    std::fprintf(fp, "%10s\t%2s%20s\t%s\n", " ", "|", " ", "闸门开度(m)");
    std::fprintf(fp, "%10s\t%2s", " ", "|");
    for (int k = 0; k < 64; ++k) std::fprintf(fp, "-");
    std::fprintf(fp, "\n");
    std::fprintf(fp, "%*s\t%2s", StoredFieldWidth(10, "水位(m)"), "水位(m)", "|");
    for (int j = g; j < m && j < g + 5; ++j) std::fprintf(fp, "%12.3f", m_fOpenings[j]);
    std::fprintf(fp, "\n");
    rule();
    for (int r = 0; r < count; ++r) {
      std::fprintf(fp, "%10.3f\t%2s", levels[r], "|");
      for (int j = g; j < m && j < g + 5; ++j) std::fprintf(fp, "%12.3f", Q[static_cast<size_t>(r * m + j)]);
      std::fprintf(fp, "\n");
      std::fprintf(fp, "%10s\t%2s\n", " ", "|");
    }
    rule();
  }
  return 1;
}

// Gives the pressure head at the crown at the downstream end of each segment. It lowers the floor
// z segment by segment, adds the section height and takes the sum from the piezometric head, so
// HeadLossTable must have filled p.P. With P = 6.8, the floor at 0 and a height of 6 the crown has
// 0.8 m.
void CHydroTunnelData::CrownPressureHeads(int n, const Pressure& p, float* head) const {
  float z = m_fInletFloor - m_fOutletFloor;
  for (int j = 0; j < n; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    // The first segment takes no drop: its end keeps the inlet floor level.
    if (j > 0) {
      float d = s.m_fLength * s.m_fSlope;
      if (s.m_nKind == 4) {
        const float c = 1.0f - std::cos(std::fabs(s.m_fTurnAngle) * 3.1415927f / 180.0f);
        // The turn radius belongs to the axis, so the floor's arc is half a height shorter or
        // longer depending on the sign of the angle. For 45 degrees, a radius of 40 and a height
        // of 6 the floor falls by 0.293 * 37 = 10.84 m, and by 0.293 * 43 = 12.59 m for -45
        // degrees.
        d = s.m_fTurnAngle > 0 ? c * (s.m_fTurnRadius - s.m_fHeight / 2.0f) : c * (s.m_fTurnRadius + s.m_fHeight / 2.0f);
      }
      z -= d;
    }
    // A transition's own height is 0: its end section is the next segment's.
    const float crown = s.m_nKind == 3 && j + 1 < n ? m_Segments[static_cast<size_t>(j) + 1].m_fHeight : s.m_fHeight;
    head[j] = p.P[j] - (z + crown);
  }
}

int CHydroTunnelData::CheckPressureMargin(FILE* fp, int step, int n, const Pressure& p) {
  std::fprintf(fp, "\n%d、验算压力余幅。\n", step);
  std::fprintf(fp, "\n");
  float head[kMaxSegments] = {};
  CrownPressureHeads(n, p, head);
  // Stops before the last segment, so the outlet is not judged.
  for (int j = 0; j + 1 < n; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    std::fprintf(fp, "    %s:", Name(s));
    const float margin = head[j];
    // The margin has to exceed the minimum by the tolerance, so one exactly equal to the minimum
    // is marked as not met. That is a finding in red and does not fail the report.
    if (margin - m_fMinMargin >= m_fTol)
      std::fprintf(fp, "此段末端断面洞顶的压力余幅为：%.3f(m)。满足要求。\n", margin);
    else
      Coloured(fp, kRed, "此段末端断面洞顶的压力余幅为：%.3f(m)。不满足要求。\n", margin);
    std::fprintf(fp, "\n");
  }
  return 1;
}

int CHydroTunnelData::CheckCavitation(FILE* fp, int step, int n, const Pressure& p) {
  std::fprintf(fp, "\n%d、验算是否空蚀。\n", step);
  std::fprintf(fp, "\n");
  // The piezometric heads are taken above the outlet floor; cavitation starts
  // where the pressure is least, at the crown of the section, so the number
  // takes the pressure head there (the same head the margin check tells).
  float head[kMaxSegments] = {};
  CrownPressureHeads(n, p, head);
  for (int j = 0; j < n; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    std::fprintf(fp, "    %s:", Name(s));
    std::fprintf(fp, "初生空化数为：%.3f。", s.m_fCavitationNumber);
    // Keeps the division below away from a velocity head near 0. The check ends there but still
    // returns 1, so the report counts as complete.
    if (p.hv[j] < m_fTol) {
      std::fprintf(fp, "\n");
      Coloured(fp, kRed, "    流速水头为0，无法计算实际空化数！请检查交互数据是否合理。");
      return 1;
    }
    // Pressure head at the crown, made absolute and reduced by the vapour head, per velocity head.
    // With 2, 10 and 0.2 m over a velocity head of 4 m it is 11.8 / 4 = 2.95, and no cavitation is
    // expected if the segment's own number is not above that.
    const float sigma = (head[j] + m_fAtmosphericHead - m_fVapourHead) / p.hv[j];
    if (sigma >= s.m_fCavitationNumber)
      std::fprintf(fp, "实际空化数为：%.3f，不可能发生空蚀。\n", sigma);
    else
      Coloured(fp, kRed, "实际空化数为：%.3f，有可能发生空蚀。\n", sigma);
    std::fprintf(fp, "\n");
  }
  return 1;
}

// Returns 1 only if the calculation ran to its end and the book closed without error. The layout
// is checked before the book is opened, so a refused tunnel writes nothing.
int CHydroTunnelData::WritePressureReport(Pressure& p) {
  const int n = static_cast<int>(m_Segments.size());
  // The per-segment arrays hold 100; a transition needs a segment on each side.
  if (n < 2 || n > kMaxSegments || CheckTransitions() == -1) return 0;
  FILE* fp = OpenBook();
  if (!fp) return 0;
  std::fprintf(fp, "\n");
  WritePressureConditions(fp);
  WriteGeometryTable(fp);
  std::fprintf(fp, "\n%s[ 计算过程 ]\n%s", kDashes, kDashes);
  // Raised as each step is started, so the headings stay numbered without gaps when optional steps
  // are left out.
  int step = 1;
  std::fprintf(fp, "\n%d、计算隧洞各段的局部与沿程能量损失系数。\n", step++);
  std::fprintf(fp, "\n");
  LossCoefficients(fp, n, p);
  std::fprintf(fp, "\n%d、计算流量系数。\n", step++);
  std::fprintf(fp, "\n");
  const float mu = DischargeCoefficient(n, p);
  std::fprintf(fp, "    流量系数为： %.5f。\n", mu);
  std::fprintf(fp, "\n");
  const float omega = OutletArea();
  bool complete = true;
  // Both start from the given values; the target then decides which one is replaced by a result.
  float Q = m_fDesignQ, Zu = m_fUpLevel;
  if (m_nPressureTarget == 0) {
    if (ComputeDischarge(fp, step++, mu, omega, Q) == -1) complete = false;
  } else {
    Zu = CheckUpstreamLevel(fp, step++, mu, omega);
  }
  // The results are stored in the item only after the main calculation succeeded, so a failed run
  // leaves the former ones in place.
  if (complete) {
    m_fPressureQ = Q;
    m_fPressureZu = Zu;
    std::fprintf(fp, "\n%d、计算水头损失。\n", step++);
    std::fprintf(fp, "\n");
    HeadLossTable(fp, n, Q, Zu, p);
    // Remembers that p.levels has been filled; without it the opening table has to make do with
    // the single upstream level.
    bool levels = false;
    if (m_nLevelCurve == 1) {
      if (LevelDischargeTable(fp, step++, mu, omega, p) == -1)
        complete = false;
      else
        levels = true;
      if (complete) std::fprintf(fp, "\n");
    }
    if (complete) {
      if (m_nConsiderGate == 1 && m_nOpeningCurve == 1) {
        if (levels)
          OpeningDischargeTable(fp, step++, p.levels, p.levelCount, mu);
        else
          OpeningDischargeTable(fp, step++, &m_fUpLevel, 1, mu);
      }
      if (m_nCheckMargin == 1) CheckPressureMargin(fp, step++, n, p);
      if (m_nCheckCavitation == 1) CheckCavitation(fp, step++, n, p);
    }
  }
  // Failed calculations also come through here, so the book is closed and the count of open files
  // lowered once on every path after opening.
  const bool written = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return written && complete ? 1 : 0;
}
