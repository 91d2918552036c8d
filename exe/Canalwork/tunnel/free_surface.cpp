// The free-surface tunnel: the inlet as a broad-crested weir whose width is
// the section's mean width at critical depth, a submergence coefficient for a
// long tunnel with a drowned inlet, and the checks of the flow state, the
// tunnel's length class and the free space above the water.
#include <cmath>
#include <cstdio>

#include "canalworkengine/sluice.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "services/ReportText.h"
#include "tunnel/HydroTunnel.h"

using canalwork::Coloured;
using canalwork::kBlue;
using canalwork::kRed;

namespace {

// Each dash string already ends in a newline, so the format strings that print it add no line
// break of their own after it.
const char* const kDashes = "----------------------------------------------------------------------\n";
// The two-entry arrays here are indexed by a comparison result, false reading entry 0 and true
// entry 1, so the order of the texts carries the meaning and a flag with any other value than 1
// prints the first text.
const char* const kOptions[2] = {"不验算", "验算"};
const char* const kModes[2] = {"交互", "计算"};
const char* const kFreeTypes[2] = {"短洞", "长洞"};

// Entry i belongs to the ratio A(hs)/(H b) = 0.70 + 0.02 i, so 16 points end at 1.00. The count,
// the start 0.70 and the step 0.02 are repeated in SubmergenceFromRatio and must change together
// with the table.
constexpr int kSigmaPoints = 16;
constexpr float kSigma[kSigmaPoints] = {1.0f,  1.0f,  0.99f,  0.989f, 0.978f, 0.967f, 0.935f, 0.9f,
                                        0.85f, 0.815f, 0.761f, 0.7f,   0.62f,  0.522f, 0.4f,   0.2f};
// The design trial looks for heights up to this (m).
constexpr float kMaxDesignHeight = 20.0f;
// Upper end of the discharge bracket (m3/s) and also the starting difference, which lets the loop
// run its first pass. The first guess is therefore 50000.
constexpr float kMaxTrialDischarge = 100000.0f;

}  // namespace

// Hands back the coefficient from the item's data unchanged; the report fetches it once and passes
// it to whichever trial runs.
float CHydroTunnelData::FreeDischargeCoefficient() const { return m_fDischargeCoef; }

float CHydroTunnelData::WeirDischarge(float sigma, float m, float b, float H) const {
  return std::pow(H, 1.5f) * std::sqrt(19.6f) * (sigma * m * b);
}

// Either takes sigma from the data or derives it in two steps: the contracted depth hs, searched
// with hk as its upper bound, then the table at the ratio of the flow area at hs to H b. H and b
// must not be zero, as their product is the divisor.
int CHydroTunnelData::SubmergenceCoefficient(float H, float b, float Q, float a, float B, float hk, float& sigma,
                                             float& hs) const {
  // With a given coefficient hs is not written, so the caller keeps the value it passed in; the
  // design table then shows 0.000 in that column.
  if (m_nCalcSubmergence == 0) {
    sigma = m_fSubmergence;
    return 1;
  }
  // Sigma is set to 1 here as well, so a caller that carries on after status 0 calculates without
  // a submergence reduction.
  if (ContractedDepth(Q, H, a, B, hk, hs) == -1) {
    sigma = 1.0f;
    return 0;
  }
  return SubmergenceFromRatio(SectionArea(m_nSectionType, hs, a, B, m_fArchAngle) / (H * b), sigma);
}

// Finds the two table points around x and interpolates between them. A ratio of 0.91 lies between
// 0.90 and 0.92, so sigma falls between 0.761 and 0.7.
int CHydroTunnelData::SubmergenceFromRatio(float x, float& sigma) {
  float xs[kSigmaPoints];
  int k = 0;
  if (!CShuiZhaVOVData::Get_ZiBianLiang(kSigmaPoints, 0.70f, 0.02f, x, xs, k)) {
    // The abscissae summed in single precision stop a hair short of 1.00:
    // a ratio up to 1.00 itself still reads the table's end value.
    if (x >= 0.70f && x <= 1.00f) {
      sigma = CShuiZhaVOVData::TableValue(kSigma, kSigmaPoints, 0.70f, 0.02f, x);
      return 1;
    }
    sigma = 1.0f;
    return -1;
  }
  // k is the index of the upper neighbour, and k - 1 that of the lower one.
  CShuiZhaVOVData::ChaZhi(xs[k - 1], xs[k], kSigma[k - 1], kSigma[k], x, sigma);
  return 1;
}

// Prints only the inputs that the chosen options make relevant. m_nFlowRegime and m_nSectionType
// index their name lists directly, so both must lie within 0 to 2 before this is called.
void CHydroTunnelData::WriteFreeFlowConditions(FILE* fp) {
  const bool longTunnel = m_nLengthClass == 1;
  std::fprintf(fp, "\n%s[ 计算条件 ]\n%s\n[基本参数]\n\n", kDashes, kDashes);
  std::fprintf(fp, "    水工隧洞中的水流流态:%s\n", kTunnelFlowStates[m_nFlowRegime]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    无压流计算目标:  %s\n", kTunnelFreeGoals[m_nFreeTarget == 1]);
  std::fprintf(fp, "    无压隧洞类型:    %s\n", kFreeTypes[longTunnel]);
  std::fprintf(fp, "    无压流的流量系数:%.3f\n", m_fDischargeCoef);
  if (longTunnel) {
    std::fprintf(fp, "    进口局部损失系数:%.3f\n", m_fInletLossCoef);
    std::fprintf(fp, "    是否计算淹没系数:%s\n", kModes[m_nCalcSubmergence == 1]);
    if (m_nCalcSubmergence == 0) std::fprintf(fp, "    淹没系数:%.3f\n", m_fSubmergence);
  }
  if (m_nFreeTarget == 1) std::fprintf(fp, "    设计流量:    %.3f(m3/s)\n", m_fDesignQ);
  std::fprintf(fp, "    上游水位:    %.3f(m)\n", m_fUpLevel);
  std::fprintf(fp, "    进口底板高程:%.3f(m)\n", m_fInletFloor);
  std::fprintf(fp, "    流速分布系数:%.3f\n", m_fVelocityCoef);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否验证长短洞:  %s\n", kOptions[m_nCheckLongShort == 1]);
  if (m_nCheckLongShort == 1) {
    std::fprintf(fp, "    缓坡隧洞洞长与进口水深的关系系数:%.3f\n", m_fMildLongCoef);
    std::fprintf(fp, "    陡坡隧洞洞长与进口水深的关系系数:%.3f\n", m_fSteepLongCoef);
    std::fprintf(fp, "    隧洞衬砌的粗糙系数:              %.5f\n", m_fLiningRoughness);
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    是否验证空间余幅:%s\n", kOptions[m_nCheckMargin == 1]);
  if (m_nCheckMargin == 1) std::fprintf(fp, "    隧洞最小空间余幅:    %.3f(m)\n", m_fMinMargin);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    隧洞长度:    %.3f(m)\n", m_fLength);
  std::fprintf(fp, "    隧洞坡度:    %.3f\n", m_fSlope);
  std::fprintf(fp, "    隧洞断面类型:%s\n", kTunnelShapes[m_nSectionType]);
  // When the section is to be designed, its height and width are results, so only the proportions
  // are listed; a circle has none and prints nothing here.
  if (m_nFreeTarget == 1) {
    if (m_nSectionType == 1) {
      std::fprintf(fp, "    矩形断面高宽比:%.3f\n", m_fAspectRatio);
    } else if (m_nSectionType == 2) {
      std::fprintf(fp, "    拱形断面高宽比:%.3f\n", m_fAspectRatio);
      std::fprintf(fp, "    拱形断面中心角:%.1f(度)\n", m_fArchAngle);
    }
  } else if (m_nSectionType == 0) {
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

// Compares the inlet depth with 1.2 times the height for a rectangle and 1.1 times for the other
// shapes. At a height of 6 m the limits are 7.2 m and 6.6 m. A depth equal to the limit still
// counts as free-surface flow. The height is a parameter because the design trial checks its own
// result, not m_fHeight. Both trials ignore the returned value: the outcome only goes into the
// book and does not undo a found section or discharge.
int CHydroTunnelData::CheckFreeFlowState(FILE* fp, int step, int shape, float a) {
  const float H = m_fUpLevel - m_fInletFloor;
  std::fprintf(fp, "\n%d、验算水流流态。\n", step);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    进口水深为：%.3fm。\n", H);
  std::fprintf(fp, "    隧洞高度为：%.3fm。\n", a);
  const bool rectangle = shape == 1;
  const float limit = (rectangle ? 1.2f : 1.1f) * a;
  if (H > limit)
    Coloured(fp, kRed,
             rectangle ? "    因为：%.3fm＞1.2*%.3fm=%.3fm，不满足无压流态。\n" : "    因为：%.3fm＞1.1*%.3fm=%.3fm，不满足无压流态。\n",
             H, a, limit);
  else
    Coloured(fp, kBlue,
             rectangle ? "    因为：%.3fm＜1.2*%.3fm=%.3fm，满足无压流态。\n" : "    因为：%.3fm＜1.1*%.3fm=%.3fm，满足无压流态。\n",
             H, a, limit);
  return H > limit ? 0 : 1;
}

// Classifies the slope first, as flat, mild or steep, because each class has its own factor k on
// the inlet depth h1; the length is then compared with k h1. The critical slope needs the hk,
// height and width of the finished trial, so this runs only after one has succeeded.
int CHydroTunnelData::CheckLongShort(FILE* fp, int step, float hk, float a, float B) {
  std::fprintf(fp, "\n%d、验算长短洞。\n", step);
  std::fprintf(fp, "\n");
  const float ic = WriteCriticalSlope(fp, hk, a, B);
  const float h1 = m_fUpLevel - m_fInletFloor;
  // Shared by the flat and the mild case: short while L does not exceed k h1, with m_fTol in
  // favour of short. With k = 65 and h1 = 4 m the limit is 260 m, so a 50 m tunnel is short.
  // m_nLengthClass, the class chosen in the data, goes along as the reference.
  auto verdict = [&](float k) {
    char text[256];
    int v = 0;
    if (k * h1 + m_fTol > m_fLength) {
      std::snprintf(text, sizeof text, "    因为隧洞长度%.3f≤%.3f*%.3f（进口水深），所以隧洞是短洞。\n", m_fLength, k, h1);
      v = 0;
    } else {
      std::snprintf(text, sizeof text, "    因为隧洞长度%.3f＞%.3f*%.3f（进口水深），所以隧洞是长洞。\n", m_fLength, k, h1);
      v = 1;
    }
    WriteVerdict(fp, v, m_nLengthClass, text);
    return v;
  };
  // Must come before the comparison with the critical slope, which would otherwise take a flat
  // tunnel with a positive critical slope for a mild one. A negative slope lands here too.
  if (m_fSlope < m_fTol) {
    std::fprintf(fp, "    因为隧洞的实际坡度为：%.3f，所以隧洞为平坡。\n", m_fSlope);
    std::fprintf(fp, "    平坡隧洞的判别标准是：");
    std::fprintf(fp, "隧洞长度L≤%.3fh1（进口水深）时为短洞。反之，为长洞。\n", m_fFlatK);
    std::fprintf(fp, "\n");
    return verdict(m_fFlatK);
  }
  // The tolerance makes a slope equal to the critical one count as mild.
  if (ic + m_fTol > m_fSlope) {
    std::fprintf(fp, "    因为隧洞的实际坡度为：%.3f，所以隧洞为缓坡。\n", m_fSlope);
    std::fprintf(fp, "    缓坡隧洞的判别标准是：");
    std::fprintf(fp, "隧洞长度L≤%.3fh1（进口水深）时为短洞。反之，为长洞。\n", m_fMildLongCoef);
    std::fprintf(fp, "\n");
    return verdict(m_fMildLongCoef);
  }
  std::fprintf(fp, "    因为隧洞的实际坡度为：%.3f，所以隧洞为陡坡。\n", m_fSlope);
  std::fprintf(fp, "    陡坡隧洞的判别标准是：");
  std::fprintf(fp, "隧洞长度L≥%.3fh1（进口水深）时均按短洞计算。\n", m_fSteepLongCoef);
  std::fprintf(fp, "\n");
  // A steep tunnel entered as long is reported at once, without comparing its length.
  if (m_nLengthClass == 1) {
    Coloured(fp, kRed, "    陡坡隧洞没有长洞计算。\n");
    return 1;
  }
  // A steep tunnel is short from L = k h1 on: a shorter one is not.
  if (m_fSteepLongCoef * h1 + m_fTol >= m_fLength) {
    Coloured(fp, kRed, "    因为隧洞长度%.3f＜%.3f*%.3f（进口水深），所以隧洞不是短洞。\n", m_fLength, m_fSteepLongCoef, h1);
    return 1;
  }
  Coloured(fp, kBlue, "    因为隧洞长度%.3f≥%.3f*%.3f（进口水深），所以隧洞是短洞。\n", m_fLength, m_fSteepLongCoef, h1);
  return 0;
}

void CHydroTunnelData::WriteFreeboardVerdict(FILE* fp, float depth, float a) {
  const float s = depth + m_fMinMargin;
  if (s + m_fTol >= a)
    Coloured(fp, kRed, "    隧洞高度%.3f＜%.3f+%.3f=%.3f。不满足余幅要求。", a, depth, m_fMinMargin, s);
  else
    Coloured(fp, kBlue, "    隧洞高度%.3f≥%.3f+%.3f=%.3f。满足余幅要求。", a, depth, m_fMinMargin, s);
}

// The larger of the normal and critical depths governs, since it leaves the least space under the
// roof. The return value is 1 whatever the verdict, which appears only in the book.
int CHydroTunnelData::CheckFreeboard(FILE* fp, int step, float hk, float h0, float a) {
  std::fprintf(fp, "\n%d、验算隧洞余幅。\n", step);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    正常水深为：%.3f(m)。\n", h0);
  std::fprintf(fp, "    临界水深为：%.3f(m)。\n", hk);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    按正常水深和临界水深中的大值验算隧洞余幅。\n");
  std::fprintf(fp, "\n");
  float depth = h0;
  if (h0 < hk) {
    std::fprintf(fp, "    因为临界水深大于正常水深，所以按临界水深验算。\n");
    depth = hk;
  } else {
    std::fprintf(fp, "    因为正常水深大于临界水深，所以按正常水深验算。\n");
  }
  std::fprintf(fp, "\n");
  WriteFreeboardVerdict(fp, depth, a);
  return 1;
}

// Bisects the height between 0 and 20 m, the width following as height / m_fAspectRatio, until the
// weir discharge agrees with the design discharge within 1 %. For 100 m3/s the accepted difference
// is 1 m3/s. The ratio must not be zero. Returns 1 with m_fDesignA and m_fDesignB set, or 0 with
// both left as they were.
int CHydroTunnelData::DesignSectionByTrial(FILE* fp, float m, float H, int step) {
  const bool longTunnel = m_nLengthClass == 1;
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%d、试算法求解断面。\n", step++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "\n");
  if (longTunnel) {
    std::fprintf(fp, "    假定高度   临界水深  计算宽度 收缩断面水深 淹没系数  计算流量    流量差\n");
    std::fprintf(fp, "     (m)        (m)       (m)        (m)               (m3/s)     (m3/s)\n");
  } else {
    std::fprintf(fp, "    假定高度   临界水深  计算宽度    计算流量    流量差\n");
    std::fprintf(fp, "     (m)        (m)       (m)        (m3/s)     (m3/s)\n");
  }
  std::fprintf(fp, "\n");
  float lo = 0, hi = kMaxDesignHeight, sigma = 1, h = 0, Bh = 0, h0 = 0, hk = 0, hs = 0;
  // Starts above the 1 % tolerance, even for a design discharge of 0. If no pass gets as far as a
  // weir discharge, d keeps this value and the test after the loop reports failure.
  float d = 2.0f * m_fDesignQ + 1.0f;
  // Every pass halves the bracket or lifts its lower end by 1 mm, so the
  // trial ends.
  for (int trial = 0; trial < kMaxTrials && d > 0.01f * m_fDesignQ && std::fabs(lo - hi) > 0.001f; ++trial) {
    h = (lo + hi) / 2.0f;
    Bh = h / m_fAspectRatio;
    const int normal = NormalDepth(m_fDesignQ, h, Bh, h0);
    // Status 0 means that even the full section cannot carry the discharge, so the height has to
    // grow; the other two failures below lower the upper end instead.
    if (normal == 0) {
      lo = h;
      continue;
    }
    if (normal == -1) {
      hi = h;
      continue;
    }
    if (CriticalDepth(h0, m_nSectionType, h, Bh, m_fArchAngle, m_fDesignQ, hk) != 1) {
      hi = h;
      continue;
    }
    // Area at critical depth over that depth: the mean width used as the weir width. For a
    // rectangle it is simply the tunnel width.
    const float b = SectionArea(m_nSectionType, hk, h, Bh, m_fArchAngle) / hk;
    if (longTunnel) {
      const int status = SubmergenceCoefficient(H, b, m_fDesignQ, h, Bh, hk, sigma, hs);
      if (status == -1) {
        tell_error1(0, "当高度为%.3f时，超出淹没系数的查值范围。程序默认淹没系数为1，继续计算。", h);
      } else if (status == 0) {
        lo += 0.001f;
        continue;
      }
    }
    const float Qc = WeirDischarge(sigma, m, b, H);
    d = std::fabs(m_fDesignQ - Qc);
    // A larger section passes more, so too much discharge brings the upper end down.
    if (Qc > m_fDesignQ)
      hi = h;
    else
      lo = h;
    if (longTunnel)
      std::fprintf(fp, "%10.3f%10.3f%10.3f%10.3f%10.3f%11.3f%10.3f\n", h, hk, b, hs, sigma, Qc, d);
    else
      std::fprintf(fp, "%10.3f%10.3f%10.3f%10.3f%10.3f\n", h, hk, b, Qc, d);
  }
  if (d > 0.01f * m_fDesignQ) {
    std::fprintf(fp, "\n");
    Coloured(fp, kRed, "    无法求出满足设计流量的隧洞尺寸！请检查原始数据是否合理。\n");
    return 0;
  }
  std::fprintf(fp, "\n");
  if (m_nSectionType == 0) {
    Coloured(fp, kBlue, "    圆形无压隧洞断面的直径为：%.3fm。\n", h);
  } else {
    Coloured(fp, kBlue, m_nSectionType == 1 ? "    矩形无压隧洞断面的高度为：%.3fm。\n" : "    拱形无压隧洞断面的高度为：%.3fm。\n",
             h);
    Coloured(fp, kBlue, "    对应的宽度为：%.3fm。\n", Bh);
  }
  // The loop ends as soon as a pass meets the tolerance, so h, Bh, hk and h0 all stem from that
  // same pass and can be handed to the checks together.
  m_fDesignA = h;
  m_fDesignB = Bh;
  CheckFreeFlowState(fp, step++, m_nSectionType, h);
  if (m_nCheckLongShort == 1) CheckLongShort(fp, step++, hk, h, Bh);
  if (m_nCheckMargin == 1) CheckFreeboard(fp, step++, hk, h0, h);
  return 1;
}

// Searches for the discharge that reproduces itself: an assumed Qg gives the critical depth, that
// gives the weir width and, for a long tunnel, sigma, and these give Qc. It stops when both agree
// within 1 % of Qc, here measured against the computed value because no target is given.
int CHydroTunnelData::DischargeByTrial(FILE* fp, float m, float H, int step) {
  const bool longTunnel = m_nLengthClass == 1;
  const bool computedSigma = longTunnel && m_nCalcSubmergence == 1;
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%d、试算法求解流量。\n", step++);
  // The normal depth rests on uniform flow, which needs a bed slope, so the trial is not started
  // on a flat bed.
  if (std::fabs(m_fSlope) < m_fTol) {
    Coloured(fp, kRed, "    隧洞的底坡为0，隧洞中没有流量！程序退出计算。");
    return 0;
  }
  std::fprintf(fp, "\n");
  if (!longTunnel) {
    std::fprintf(fp, "    假定流量   临界水深  计算宽度   计算流量   流量差\n");
    std::fprintf(fp, "     (m3/s)     (m)       (m)      (m3/s)    (m3/s)\n");
  } else if (computedSigma) {
    std::fprintf(fp, "    假定流量   临界水深  计算宽度 收缩断面水深 淹没系数  计算流量    流量差\n");
    std::fprintf(fp, "     (m3/s)     (m)       (m)        (m)               (m3/s)     (m3/s)\n");
  } else {
    std::fprintf(fp, "    假定流量   临界水深  计算宽度   计算流量    流量差\n");
    std::fprintf(fp, "     (m3/s)     (m)       (m)     (m3/s)     (m3/s)\n");
  }
  std::fprintf(fp, "\n");
  float lo = 0, hi = kMaxTrialDischarge, sigma = 1, h0 = 0, hk = 0, hs = 0, Qc = 0;
  float d = kMaxTrialDischarge;
  for (int trial = 0; trial < kMaxTrials && d > 0.01f * Qc && std::fabs(lo - hi) > 0.001f; ++trial) {
    const float Qg = (lo + hi) / 2.0f;
    const int normal = NormalDepth(Qg, m_fHeight, m_fWidth, h0);
    // The directions are the reverse of the design trial: here the section is fixed, so one that
    // cannot carry Qg calls for a smaller discharge.
    if (normal == 0) {
      hi = Qg;
      continue;
    }
    if (normal == -1) {
      lo = Qg;
      continue;
    }
    if (CriticalDepth(h0, m_nSectionType, m_fHeight, m_fWidth, m_fArchAngle, Qg, hk) != 1) {
      hi = Qg;
      continue;
    }
    // A critical depth within 1 mm of the roof is taken as the full height, so the area and mean
    // width are those of the full section.
    if (std::fabs(hk - m_fHeight) < 0.001f) hk = m_fHeight;
    const float b = SectionArea(m_nSectionType, hk, m_fHeight, m_fWidth, m_fArchAngle) / hk;
    if (longTunnel) {
      const int status = SubmergenceCoefficient(H, b, Qg, m_fHeight, m_fWidth, hk, sigma, hs);
      if (status == -1) {
        tell_error1(0, "当流量为：%.3f时，超出淹没系数的查值范围。程序默认淹没系数为1，继续计算。", Qg);
      } else if (status == 0) {
        // Cleared so that the table row shows 0.000 and not a depth left from an earlier pass.
        hs = 0;
        tell_error1(0, "当流量为：%.3f时，收缩断面水深无解，因而无法计算淹没系数。程序默认淹没系数为1，继续计算。", Qg);
      }
    }
    Qc = WeirDischarge(sigma, m, b, H);
    d = std::fabs(Qg - Qc);
    // An assumed discharge above what the weir passes is too large, so it becomes the new upper
    // end.
    if (Qg > Qc)
      hi = Qg;
    else
      lo = Qg;
    if (computedSigma)
      std::fprintf(fp, "%10.3f%10.3f%10.3f%10.3f%10.3f%11.3f%10.3f\n", Qg, hk, b, hs, sigma, Qc, d);
    else if (longTunnel)
      std::fprintf(fp, "%10.3f%10.3f%10.3f%11.3f%10.3f\n", Qg, hk, b, Qc, d);
    else
      std::fprintf(fp, "%10.3f%10.3f%10.3f%10.3f%10.3f\n", Qg, hk, b, Qc, d);
  }
  // A trial that never reached a discharge (no step computed one) has failed
  // as surely as one whose bracket closed without agreement.
  if (Qc > 0 && d <= 0.01f * Qc) {
    std::fprintf(fp, "\n");
    Coloured(fp, kBlue, "    无压隧洞中通过的流量为：%.3fm3/s。\n", Qc);
    // The stored result is the weir discharge, not the assumed one; the two may differ by up to 1
    // %.
    m_fFreeQ = Qc;
    CheckFreeFlowState(fp, step++, m_nSectionType, m_fHeight);
    if (m_nCheckLongShort == 1) CheckLongShort(fp, step++, hk, m_fHeight, m_fWidth);
    if (m_nCheckMargin == 1) CheckFreeboard(fp, step++, hk, h0, m_fHeight);
    return 1;
  }
  std::fprintf(fp, "\n");
  Coloured(fp, kRed, "    无法求出无压隧洞中的流量！请检查原始数据是否合理。\n");
  return 0;
}

// Writes the conditions, the coefficient and the inlet depth, then runs the design trial for
// target 1 and the discharge trial otherwise. The step number is passed on so that numbering
// continues: the trial is step 3, or step 4 when a given submergence coefficient has taken a step
// of its own.
int CHydroTunnelData::WriteFreeFlowReport() {
  FILE* fp = OpenBook();
  if (!fp) return 0;
  WriteFreeFlowConditions(fp);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%s[ 计算过程 ]\n%s\n", kDashes, kDashes);
  int step = 1;
  const float m = FreeDischargeCoefficient();
  std::fprintf(fp, "%d、无压流的流量系数。\n", step++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    流量系数为：%.3f。\n", m);
  std::fprintf(fp, "\n");
  const float H = m_fUpLevel - m_fInletFloor;
  std::fprintf(fp, "%d、计算洞前水深。\n", step++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    隧洞前水深为：%.3f(m)。\n", H);
  if (m_nLengthClass == 1 && m_nCalcSubmergence == 0) {
    std::fprintf(fp, "\n");
    std::fprintf(fp, "%d、淹没系数。\n", step++);
    std::fprintf(fp, "\n");
    std::fprintf(fp, "    无压长洞的淹没系数为：%.3f。\n", m_fSubmergence);
    std::fprintf(fp, "\n");
  }
  // Results are cleared before the trial, so a failed one leaves zeros and not the figures of an
  // earlier calculation.
  m_fFreeQ = 0;
  m_fDesignA = m_fDesignB = 0;
  const int r = m_nFreeTarget == 1 ? DesignSectionByTrial(fp, m, H, step) : DischargeByTrial(fp, m, H, step);
  // Buffered text may reach the disk only on closing, so a failure here means the book is
  // incomplete and counts as not written, even if the trial has already stored its result. The
  // open-file count drops in both cases, because fclose gives up the stream even when it fails.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!ok) return 0;
  return r == 1 ? 1 : 2;
}
