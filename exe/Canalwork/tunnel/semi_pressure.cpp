/*
 * Calculates a semi-pressure tunnel and writes the result as a numbered text book.
 * WriteSemiPressureReport drives it: OpenBook creates the file with title and sketch, the entered
 * conditions follow, and then each step appends its own section to the same FILE. The formulas sit
 * in small const methods, and the step methods around them print the numbers and colour the
 * findings, mostly blue for met and red for not met. Critical depth is the one result handed from
 * step to step: CheckSlopeSteepness must find it before the length and clearance checks can run.
 * Findings go into the book, not into the return value of the report.
 */
#include <cmath>
#include <cstdio>

#include "services/ReportText.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "tunnel/HydroTunnel.h"

using canalwork::Coloured;
using canalwork::kBlue;
using canalwork::kRed;

namespace {
const char* const kDashes = "----------------------------------------------------------------------\n";
const char* const kStars = "**********************************************************************\n";
// Index 0 is the choice switched off and 1 the choice switched on, so a comparison such as
// m_nCheckMargin == 1 can serve directly as the index.
const char* const kOptions[2] = {"不验算", "验算"};
const char* const kModes[2] = {"交互", "计算"};
const char* const kSlopes[2] = {"缓坡洞", "陡坡洞"};
}  // namespace

// Blue means the computed class agrees with the entered one, red that it contradicts it. The text
// goes through "%s", so a percent sign in it is printed and not taken as a format.
void CHydroTunnelData::WriteVerdict(FILE* fp, int verdict, int reference, const char* text) {
  Coloured(fp, verdict == reference ? kBlue : kRed, "%s", text);
}

// Q = mu A sqrt(2g (H0 - beta a)), with 19.6 for 2g. For H0 = 63, beta a = 6, mu = 0.34 and A =
// 32.137 the root is 33.42 and Q about 365.2. A head below beta a returns -1 and leaves Q
// untouched; a head equal to it is valid and gives Q = 0.
int CHydroTunnelData::SemiDischarge(float mu, float A, float beta, float H0, float& Q) const {
  const float x = H0 - beta * m_fHeight;
  if (x < 0) return -1;
  Q = std::sqrt(19.6f * x) * (mu * A);
  return 1;
}

// Solves the formula of SemiDischarge for the head and takes off the velocity head v^2/2g, so the
// result is a water depth that can be compared with the actual one.
float CHydroTunnelData::SemiUpstreamDepth(float mu, float A, float beta, float Q) const {
  const float v = Q / A;
  return Q * Q / (A * A * mu * mu) / 19.6f + beta * m_fHeight - v * v / 19.6f;
}

// Returns the entered limit when m_nCalcMildLimit is 0, and C and R then have no effect. Otherwise
// the limit grows with the inlet, local and friction losses (2gL/(C^2 R)), scaled by the outlet's
// squared Froude number, and falls by the drop of the floor relative to the height.
float CHydroTunnelData::MildSlopeLimit(float C, float R) const {
  if (m_nCalcMildLimit == 0) return m_fMildSemiLimit;
  return 0.5f * (1.0f + m_fLossSum + 19.6f * m_fLength / (C * C * R)) * m_fOutletFroude2 + 1.0f - m_fLength * m_fSlope / m_fHeight;
}

// Returns -1 when the head is too low for the formula, 0 when the rounds do not settle and 1 on
// success. m_fSemiQ is set only on success, so after the other two it keeps its earlier value.
int CHydroTunnelData::SemiDischargeByIteration(FILE* fp, int step, float A) {
  const float H = m_fUpLevel - m_fInletFloor;
  std::fprintf(fp, "\n%d、根据已知断面计算包含流速水头的流量。\n", step);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    洞前水深为：%.3f(m)。\n", H);
  float Q0 = 0;
  if (SemiDischarge(m_fDischargeCoef, A, m_fSemiCorrection, H, Q0) == -1) {
    std::fprintf(fp, "\n");
    Coloured(fp, kRed,
             "    涵洞前水头H0小于隧洞高度与修正系数的乘积(βD)，导致无法按半有压流计算流量！请检查参数交互是否正确。");
    std::fprintf(fp, "\n");
    return -1;
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "     流速    进口前水头      流量       流量差\n");
  std::fprintf(fp, "     (m/s)     (m)         (m3/s)     (m3/s)\n");
  std::fprintf(fp, "\n");
  // The starting row has no velocity yet: the width of 20 spans the first two columns and leaves
  // the velocity blank.
  std::fprintf(fp, "%20.3f%12.3f\n", H, Q0);
  // Each round multiplies the discharge by about sqrt(alpha) mu: from
  // alpha mu^2 = 1 on it grows without end, and near it the rounds barely
  // change it. Both end after a bounded number of rounds as a discharge that
  // cannot be found.
  float prev = Q0, Q = Q0, d = 0;
  int rounds = 0;
  bool converged = false;
  if (m_fVelocityCoef * m_fDischargeCoef * m_fDischargeCoef < 1.0f) {
    while (rounds++ < kMaxRounds) {
      const float v = prev / A;
      const float H0 = m_fVelocityCoef * v * v / 19.6f + H;
      // The status needs no test here: with a velocity coefficient that is not negative, H0 is at
      // least H, and H has already passed the same check above.
      SemiDischarge(m_fDischargeCoef, A, m_fSemiCorrection, H0, Q);
      d = std::fabs(Q - prev);
      std::fprintf(fp, "%10.3f%10.3f%12.3f%12.3f\n", v, H0, Q, d);
      prev = Q;
      // The tolerance is 1% of the new discharge. From 365.2 the rounds give about 385.7
      // (difference 20.5, limit 3.9) and then 388.0 (difference 2.3), which ends them. The <= also
      // lets a discharge of exactly 0 settle, where d and the limit are both 0.
      if (d <= 0.01f * Q) {
        converged = true;
        break;
      }
    }
  }
  std::fprintf(fp, "\n");
  if (!converged) {
    Coloured(fp, kRed, "    流速水头迭代不收敛（αμ^2~=%.3f），无法按半有压流计算流量！请检查参数交互是否正确。\n",
             m_fVelocityCoef * m_fDischargeCoef * m_fDischargeCoef);
    return 0;
  }
  m_fSemiQ = Q;
  Coloured(fp, kBlue, "    根据已知断面计算的流量为：%.3f(m3/s)。\n", Q);
  std::fprintf(fp, "\n");
  // The comparison works in both directions: a discharge more than 1% above the design value is
  // reported in red just like one below it.
  if (std::fabs(Q - m_fDesignQ) < 0.01f * m_fDesignQ)
    Coloured(fp, kBlue, "    计算所得流量与设计流量基本相等，所以隧洞断面设计满足流量要求。\n");
  else
    Coloured(fp, kRed, "    计算所得流量与设计流量不相等，所以隧洞断面不满足设计流量要求。\n");
  return 1;
}

// H is printed only for comparison; the required depth comes from the design discharge alone.
int CHydroTunnelData::RequiredUpstreamDepth(FILE* fp, int step, float A, float H) {
  std::fprintf(fp, "\n%d、根据设计流量推求隧洞前水深。\n", step);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    隧洞的设计流量为：%.3f(m3/s)。\n", m_fDesignQ);
  std::fprintf(fp, "    实际的洞前水深为：%.3f(m)。\n", H);
  const float Hreq = SemiUpstreamDepth(m_fDischargeCoef, A, m_fSemiCorrection, m_fDesignQ);
  std::fprintf(fp, "\n");
  Coloured(fp, kBlue, "    根据设计流量计算的洞前水深为：%.3f(m)（已减掉流速水头）。\n", Hreq);
  return 1;
}

// Places H/a between the free-flow limit and the pressure limit. The lower limit is common to both
// slope classes; the upper one is the entered value for a steep tunnel and comes from
// MildSlopeLimit for a mild one.
int CHydroTunnelData::CheckSemiFlowState(FILE* fp, int step, float H) {
  std::fprintf(fp, "\n%d、验证水流状态。\n", step);
  std::fprintf(fp, "\n");
  const float r = H / m_fHeight;
  // The band of 0.001 around the limit must be tested before the plain comparison, which would
  // otherwise claim the boundary case. It also absorbs float rounding: a level of 284.2 less a
  // floor of 277 is not exactly 7.2, yet over a height of 6 it must count as 1.2.
  if (std::fabs(r - m_fFreeToSemiLimit) < 0.001f) {
    Coloured(fp, kRed, "    因为H/a=%.3f=%.3f，所以隧洞中水流处于由无压转换为半有压的临界状态。\n\n", r, m_fFreeToSemiLimit);
    return 1;
  }
  if (r <= m_fFreeToSemiLimit) {
    Coloured(fp, kRed, "    因为H/a=%.3f≤%.3f，所以隧洞中水流为无压流，不满足半有压流态。\n", r, m_fFreeToSemiLimit);
    return 1;
  }
  Coloured(fp, kBlue, "    因为H/a=%.3f＞%.3f，所以隧洞中水流不是无压流。\n\n", r, m_fFreeToSemiLimit);
  if (m_nSlopeClass == 1) {
    std::fprintf(fp, "    陡坡洞由半有压转换为有压的界限值K2s为：%.3f。\n", m_fSteepSemiLimit);
    std::fprintf(fp, "\n");
    if (std::fabs(r - m_fSteepSemiLimit) < 0.001f)
      Coloured(fp, kRed, "    因为K2s=%.3f=H/a=%.3f，所以水流处于由半有压转换为有压的临界状态。\n", m_fSteepSemiLimit, r);
    else if (r >= m_fSteepSemiLimit)
      Coloured(fp, kRed, "    因为H/a=%.3f＞%.3f，所以隧洞中水流是有压流，不满足半有压流态。\n", r, m_fSteepSemiLimit);
    else
      Coloured(fp, kBlue, "    因为K2s=%.3f＞H/a=%.3f＞%.3f，所以满足半有压流态。\n", m_fSteepSemiLimit, r, m_fFreeToSemiLimit);
    return 1;
  }
  // The height is passed both as water depth and as section height, so area and radius are those
  // of the full section.
  const float A = SectionArea(m_nSectionType, m_fHeight, m_fHeight, m_fWidth, m_fArchAngle);
  const float R = HydraulicRadius(A, WettedPerimeter(m_nSectionType, m_fHeight, m_fHeight, m_fWidth, m_fArchAngle));
  const float K2m = MildSlopeLimit(ChezyManning(R), R);
  std::fprintf(fp, "    缓坡洞由半有压转换为有压的界限值K2m为：%.3f。\n", K2m);
  std::fprintf(fp, "\n");
  if (std::fabs(r - K2m) < 0.001f)
    Coloured(fp, kRed, "    因为K2m=%.3f=H/a=%.3f，所以水流处于由半有压转换为有压的临界状态。\n", K2m, r);
  else if (r >= K2m)
    Coloured(fp, kRed, "    因为H/a=%.3f＞K2m=%.3f，所以隧洞中水流是有压流，不满足半有压流态。\n", r, K2m);
  else
    Coloured(fp, kBlue, "    因为K2m=%.3f＞H/a=%.3f＞%.3f，所以满足半有压流态。\n", K2m, r, m_fFreeToSemiLimit);
  return 1;
}

// Returns -1 only when no critical depth exists. A critical depth above the roof ends this step
// early but still returns 1, because hk is valid and the caller goes on to use it in the later
// checks.
int CHydroTunnelData::CheckSlopeSteepness(FILE* fp, int step, float& hk) {
  std::fprintf(fp, "\n%d、验证隧洞底坡的陡缓。\n", step);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "(1)、计算临界水深。\n");
  std::fprintf(fp, "\n");
  float h0 = 0;
  NormalDepth(m_fDesignQ, m_fHeight, m_fWidth, h0);
  if (CriticalDepth(h0, m_nSectionType, m_fHeight, m_fWidth, m_fArchAngle, m_fDesignQ, hk) != 1) {
    std::fprintf(fp, "\n");
    Coloured(fp, kRed, "    没有对应于设计流量的临界水深！无法判断隧洞的陡缓。程序退出计算。");
    return -1;
  }
  std::fprintf(fp, "    隧洞的临界水深为：%.3f(m)。\n", hk);
  std::fprintf(fp, "\n");
  if (hk > m_fHeight) {
    Coloured(fp, kRed, "    计算出的临界水深大于等于断面的高度，无法计算临界底坡，程序退出计算。\n");
    return 1;
  }
  std::fprintf(fp, "(2)、计算临界底坡。\n");
  std::fprintf(fp, "\n");
  const float ic = WriteCriticalSlope(fp, hk, m_fHeight, m_fWidth);
  char text[256];
  // The slope counts as steep only from m_fTol above the critical slope; anything closer is mild.
  // The finding only colours the text: m_nSlopeClass stays as entered, and the other steps keep
  // following it.
  if (m_fSlope >= ic + m_fTol) {
    std::snprintf(text, sizeof text, "    因为实际底坡%.3f＞临界底坡%.3f，所以隧洞属于陡坡。\n", m_fSlope, ic);
    WriteVerdict(fp, 1, m_nSlopeClass, text);
  } else {
    std::snprintf(text, sizeof text, "    因为实际底坡%.3f≤临界底坡%.3f，所以隧洞属于缓坡。\n", m_fSlope, ic);
    WriteVerdict(fp, 0, m_nSlopeClass, text);
  }
  return 1;
}

// Length of the water surface between two depths, taken as one step: the difference in specific
// energy over bed slope minus friction slope, the latter from the mean v, C and R of both ends.
// For Q = 100 in a 6 m wide rectangle with n = 0.014 and slope 0.001, depths 2 and 3 give energies
// 5.543 and 4.575 and J = 0.00635, so about 181 m. The absolute value makes the order of the
// depths irrelevant.
float CHydroTunnelData::ProfileLength(float h1, float h2, float Q) const {
  struct End {
    float v, C, R, E;
  };
  auto at = [&](float h) {
    const float A = SectionArea(m_nSectionType, h, m_fHeight, m_fWidth, m_fArchAngle);
    const float R = HydraulicRadius(A, WettedPerimeter(m_nSectionType, h, m_fHeight, m_fWidth, m_fArchAngle));
    const float v = Q / A;
    return End{v, ChezyManning(R), R, v * v / 19.6f + h};
  };
  const End a = at(h1), b = at(h2);
  const float v = (a.v + b.v) / 2.0f, C = (a.C + b.C) / 2.0f, R = (a.R + b.R) / 2.0f;
  const float J = v * v / (C * C * R);
  return std::fabs((b.E - a.E) / (m_fSlope - J));
}

// The limiting length is the sum of inlet reach, surface profile and outlet reach. Without a
// contracted depth the profile has no starting point, so the step ends with -1 before any verdict.
int CHydroTunnelData::CheckShortTunnel(FILE* fp, int step, float hk) {
  std::fprintf(fp, "\n%d、验证隧洞是否为短洞。\n", step);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "(1)、计算进口段长度。\n");
  std::fprintf(fp, "\n");
  const float L1 = m_fInletReachCoef * m_fHeight;
  std::fprintf(fp, "    进口段长度为：%.3f(m)。\n", L1);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "(2)、计算水面曲线长度。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    a、计算收缩断面水深。\n");
  std::fprintf(fp, "\n");
  float hs = 0;
  if (ContractedDepth(m_fDesignQ, m_fUpLevel - m_fInletFloor, m_fHeight, m_fWidth, hk, hs) != 1) {
    Coloured(fp, kRed, "    求解收缩断面水深时无解！程序退出计算。\n");
    return -1;
  }
  std::fprintf(fp, "        收缩断面的水深为：%.3f(m)。\n", hs);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    b、分段求和法计算水面曲线长度。\n");
  std::fprintf(fp, "\n");
  float L2 = 0;
  // The entered slope class picks where the profile ends: at the full height for a steep tunnel,
  // at the critical depth hk for a mild one.
  if (m_nSlopeClass == 1) {
    std::fprintf(fp, "        陡坡洞水面曲线长度为由收缩断面水深至水深达到洞高时的壅水曲线长度。\n");
    L2 = ProfileLength(hs, m_fHeight, m_fDesignQ);
  } else {
    std::fprintf(fp, "        缓坡洞水面曲线长度为由收缩断面水深至临界水深时的壅水曲线长度。\n");
    L2 = ProfileLength(hs, hk, m_fDesignQ);
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    计算的水面曲线长度为：%.3f(m)。\n", L2);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "(3)、计算出口段长度。\n");
  std::fprintf(fp, "\n");
  const float L3 = m_fOutletReachCoef * m_fHeight;
  std::fprintf(fp, "    出口段长度为：%.3f(m)。\n", L3);
  std::fprintf(fp, "\n");
  const float Lk = L1 + L2 + L3;
  std::fprintf(fp, "    所以，隧洞的长度界限为：%.3f(m)。\n", Lk);
  std::fprintf(fp, "\n");
  // The tunnel must be shorter than the limit by more than m_fTol to count as short; a borderline
  // length is reported as not short.
  if (Lk - m_fTol > m_fLength)
    Coloured(fp, kBlue, "    因为隧洞的实际长度%.3f(m)＜界限长度%.3f(m),所以隧洞是短洞。\n", m_fLength, Lk);
  else
    Coloured(fp, kRed, "    因为隧洞的实际长度%.3f(m)≥界限长度%.3f(m),所以隧洞不是短洞。\n", m_fLength, Lk);
  return 1;
}

int CHydroTunnelData::CheckOutletClearance(FILE* fp, int step, float hk) {
  std::fprintf(fp, "\n%d、验算隧洞余幅。\n", step);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    按临界水深验算隧洞余幅。\n");
  std::fprintf(fp, "\n");
  const float s = hk + m_fMinMargin;
  // The height must exceed critical depth plus margin by more than m_fTol; an exact fit is
  // reported in red.
  if (s + m_fTol >= m_fHeight)
    Coloured(fp, kRed, "    因为隧洞高度%.3f(m)＜临界水深%.3f(m)+最小余幅%.3f(m)=%.3f(m)。所以不满足要求。\n", m_fHeight, hk,
             m_fMinMargin, s);
  else
    Coloured(fp, kBlue, "    因为隧洞高度%.3f(m)≥临界水深%.3f(m)+最小余幅%.3f(m)=%.3f(m)。所以满足要求。\n", m_fHeight, hk,
             m_fMinMargin, s);
  return 1;
}

// Written twice in a book, by OpenBook ahead of the sketch and by WriteSemiPressureConditions
// after it.
void CHydroTunnelData::WriteTitleBlock(FILE* fp) const {
  std::fprintf(fp, "%s计算项目：%s\n%s", kStars, static_cast<const char*>(canalwork::BookSafe(m_strTitle)), kStars);
}

// Coefficients that belong to an option are listed only when that option is on. m_nFlowRegime and
// m_nSectionType index name tables directly and must be valid indices.
void CHydroTunnelData::WriteSemiPressureConditions(FILE* fp) {
  WriteTitleBlock(fp);
  std::fprintf(fp, "\n%s[ 计算条件 ]\n%s\n[基本参数]\n\n", kDashes, kDashes);
  std::fprintf(fp, "    水工隧洞中的水流流态:%s\n", kTunnelFlowStates[m_nFlowRegime]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    隧洞坡度的类型:%s\n", kSlopes[m_nSlopeClass == 1 ? 1 : 0]);
  std::fprintf(fp, "    设计流量:      %.3f(m3/s)\n", m_fDesignQ);
  std::fprintf(fp, "    上游水位:      %.3f(m)\n", m_fUpLevel);
  std::fprintf(fp, "    进口底板高程:  %.3f(m)\n", m_fInletFloor);
  std::fprintf(fp, "    流量系数:      %.3f\n", m_fDischargeCoef);
  std::fprintf(fp, "    修正系数:      %.3f\n", m_fSemiCorrection);
  std::fprintf(fp, "    流速分布系数:  %.3f\n", m_fVelocityCoef);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否验算水流状态:    %s\n", kOptions[m_nCheckFlowState == 1]);
  if (m_nCheckFlowState == 1) {
    std::fprintf(fp, "    无压转换为半有压的界限值:      %.3f\n", m_fFreeToSemiLimit);
    std::fprintf(fp, "    陡坡洞半有压转换为有压的界限值:%.3f\n", m_fSteepSemiLimit);
    std::fprintf(fp, "\n");
    std::fprintf(fp, "    是否计算缓坡洞半有压转换为有压的界限值:%s\n", kModes[m_nCalcMildLimit == 1]);
    if (m_nCalcMildLimit == 1) {
      std::fprintf(fp, "    局部阻力系数之和:      %.3f\n", m_fLossSum);
      std::fprintf(fp, "    出口断面的佛汝德数平方:%.3f\n", m_fOutletFroude2);
      std::fprintf(fp, "    隧洞衬砌的粗糙系数为： %.5f\n", m_fLiningRoughness);
    } else {
      std::fprintf(fp, "    半有压转换为有压的界限值:%.3f\n", m_fMildSemiLimit);
    }
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否验算长短洞:      %s\n", kOptions[m_nCheckLongShort == 1]);
  if (m_nCheckLongShort == 1) {
    std::fprintf(fp, "    计算进口段长度的系数:%.3f\n", m_fInletReachCoef);
    std::fprintf(fp, "    计算出口段长度的系数:%.3f\n", m_fOutletReachCoef);
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否验算出口净空高度:%s\n", kOptions[m_nCheckMargin == 1]);
  if (m_nCheckMargin == 1) std::fprintf(fp, "    最小出口净空高度:    %.3f(m)\n", m_fMinMargin);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    隧洞长度:    %.3f(m)\n", m_fLength);
  std::fprintf(fp, "    隧洞坡度:    %.3f\n", m_fSlope);
  std::fprintf(fp, "    隧洞断面类型:%s\n", kTunnelShapes[m_nSectionType]);
  // A circle has no width of its own: m_fHeight holds its diameter.
  if (m_nSectionType == 0) {
    std::fprintf(fp, "    圆形断面直径:%.3f(m)\n", m_fHeight);
  } else if (m_nSectionType == 1) {
    std::fprintf(fp, "    矩形断面高度:%.3f(m)\n", m_fHeight);
    std::fprintf(fp, "    矩形断面宽度:%.3f(m)\n", m_fWidth);
  } else {
    std::fprintf(fp, "    拱形断面高度:  %.3f(m)\n", m_fHeight);
    std::fprintf(fp, "    拱形断面宽度:  %.3f(m)\n", m_fWidth);
    std::fprintf(fp, "    拱形断面中心角:%.1f(度)\n", m_fArchAngle);
  }
}

// Returns nullptr when the work path or file name is empty or the file cannot be opened. Otherwise
// the caller owns the open file and has to close it.
FILE* CHydroTunnelData::OpenBook() const {
  if (G_strWorkPath.IsEmpty() || GetRtfFileName(0).IsEmpty()) return nullptr;
  FILE* fp = open_file(G_strWorkPath + GetRtfFileName(0), "wt");
  if (!fp) return nullptr;
  WriteTitleBlock(fp);
  std::fprintf(fp, "%s[ 隧洞纵断面简图 ]\n%s", kDashes, kDashes);
  VarnothScript(fp, CStringFormat("InsertDxf=%s", static_cast<const char*>(GetDxfFileName(0))));
  return fp;
}

int CHydroTunnelData::WriteSemiPressureReport() {
  FILE* fp = OpenBook();
  if (!fp) return 0;
  WriteSemiPressureConditions(fp);
  std::fprintf(fp, "\n%s[ 计算过程 ]\n%s\n", kDashes, kDashes);
  // The number advances only when a step is written, so options that are off leave no gap in the
  // numbering.
  int step = 1;
  std::fprintf(fp, "%d、计算断面面积。\n", step++);
  const float A = SectionArea(m_nSectionType, m_fHeight, m_fHeight, m_fWidth, m_fArchAngle);
  std::fprintf(fp, "    断面面积为：%.3f(m2)。\n", A);
  const float H = m_fUpLevel - m_fInletFloor;
  // The status of this step and the next ones is dropped on purpose of the flow: a discharge that
  // cannot be found still leaves the required depth and the slope check meaningful.
  SemiDischargeByIteration(fp, step++, A);
  RequiredUpstreamDepth(fp, step++, A, H);
  if (m_nCheckFlowState == 1) CheckSemiFlowState(fp, step++, H);
  float hk = 0;
  if (CheckSlopeSteepness(fp, step++, hk) == 1) {
    if (m_nCheckLongShort == 1) CheckShortTunnel(fp, step++, hk);
    if (m_nCheckMargin == 1) CheckOutletClearance(fp, step++, hk);
  }
  // Buffered text may reach the disk only at fclose, so a full disk can show up here first; the
  // report then returns 0. fclose does not know the JS_OpenFileNum counter, which is lowered
  // separately.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}
