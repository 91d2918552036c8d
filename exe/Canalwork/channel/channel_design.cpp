/*
 * Finds the width, the depth or both at which uniform flow carries the design discharge m_fQ, and
 * gives the best and economic trapezoid in closed form. Each trial method hands Halve a function
 * that puts the trial size into the section's dimensions and asks TrialDischarge for the flow,
 * then turns the outcome into its own return codes. The range methods supply brackets for these
 * searches. The trial methods are const yet record their halving count in m_nLastHalvings.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "channel/OpenChannel.h"

namespace {

// Halving search of an increasing discharge for the design discharge.
// 1 found, 0 no value, -1 no Chezy coefficient.
template <class Discharge>
int Halve(Discharge discharge, float Qd, float low, float high, float limit, float qTol, float& x, int& count) {
  // A discharge of some thousand m3/s is carried in single precision to a few
  // 1e-7 of itself, and one step of the sought size moves it by about as
  // much: there the tolerance widens to what the arithmetic can meet, else a
  // channel that exists would be reported as none.
  const float tol = std::max(qTol, 2e-6f * std::fabs(Qd));
  // The ends are not tested: when the answer lies outside the bracket, the interval shrinks onto
  // one end and the result is 0, with x left at the last midpoint.
  for (count = 0; count < channel::kMaxHalvings; ++count) {
    const float mid = (low + high) / 2;
    x = mid;
    // Near 100 the float term is about 4.8e-5 and overrides a limit of 1e-6, which neighbouring
    // floats there could not meet.
    const float span = std::max(limit, 4 * FLT_EPSILON * std::max(std::fabs(low), std::fabs(high)));
    if (std::fabs(high - low) < span || mid == low || mid == high) return 0;
    float Q = 0;
    if (!discharge(mid, Q)) return -1;
    // With qTol 0.001 the relative tolerance takes over above Qd = 500; at 2000 it is 0.004.
    if (std::fabs(Q - Qd) < tol) return 1;
    if (Q >= Qd)
      high = mid;
    else
      low = mid;
  }
  return 0;
}

}  // namespace

int COpenChannelData::TrialDischarge(int region, const ChannelDims& d, float Re, float& Q) const {
  ChannelElements e;
  HydraulicElements(d, e.A, e.chi, e.R, e.B, e.n);
  // An empty section counts as zero flow, not as a failure, so a search starting from size 0 moves
  // up instead of stopping.
  if (!(e.A > 0) || !(e.chi > 0)) {
    Q = 0;
    return 1;
  }
  if (region != 2 && !(Re > 0)) Re = GetReynolds(GetVelocity(m_fQ, e.A), e.R);
  float C = 0;
  if (GetChezyByRegion(region, e.R, e.n, Re, C) != 1) return 0;
  Q = UniformDischarge(e.A, C, e.R, m_fSlope);
  return 1;
}

int COpenChannelData::TrialWidth(int region, float low, float high, float Re, float& width) const {
  auto Q = [&](float w, float& q) {
    ChannelDims d = MainDims(m_nSectionKind == 1 ? m_fH0 : m_fH);
    d.b = w;
    return TrialDischarge(region, d, Re, q);
  };
  const int r = Halve(Q, m_fQ, low, high, 1e-6f, 0.001f, width, m_nLastHalvings);
  return r == 1 ? 1 : r == 0 ? -1 : -2;
}

int COpenChannelData::TrialDepth(int region, float low, float high, float Re, float& depth) const {
  auto Q = [&](float h, float& q) {
    ChannelDims d = MainDims(h);
    if (m_nFlowKind == 0) d.H = h;
    return TrialDischarge(region, d, Re, q);
  };
  const int r = Halve(Q, m_fQ, low, high, 1e-6f, 0.001f, depth, m_nLastHalvings);
  // Codes -1 and -2 mean the reverse of those in TrialWidth.
  return r == 1 ? 1 : r == 0 ? -2 : -1;
}

int COpenChannelData::TrialWidthAndDepth(int region, float low, float high, float Re, float& width) const {
  auto Q = [&](float w, float& q) {
    const float H = w / m_fBH;
    ChannelDims d = MainDims(H);
    d.b = w;
    d.H = H;
    return TrialDischarge(region, d, Re, q);
  };
  const int r = Halve(Q, m_fQ, low, high, 0.001f, 0.1f, width, m_nLastHalvings);
  return r == 1 ? 1 : r == 0 ? -1 : -2;
}

int COpenChannelData::GetWidthTrialRange(float& low, float& high) const {
  low = 0;
  high = 100;
  const float m = m_fM1;
  switch (m_nSectionKind) {
    case 1: low = m_fH0; break;
    case 3: {
      const float th = std::atan(1 / m);
      low = m_fB1;
      // With m = 2, m_fH = 5 and m_fB1 = 8 this is 5 / 0.2298 + 8 = 29.8. The depth range solves
      // the same relation for the depth.
      high = m_nTarget == 4 ? 100 : m_fH / std::sin(th / 2) + m_fB1;
      break;
    }
    case 4:
      if (m_nTarget != 4) {
        low = 2 * m * m_fH;
        high = 2 * m_fH / (std::sqrt(m * m + 1) - m);
      }
      break;
    default: break;
  }
  return 1;
}

int COpenChannelData::GetDepthTrialRange(float& low, float& high) const {
  const float m = m_fM1;
  low = 0;
  high = m_nFlowKind == 0 ? 50 : m_fH;
  switch (m_nSectionKind) {
    case 0:
      if (m_nFlowKind == 0) low = std::max(m_fH1, m_fH2);
      break;
    case 1: high = m_fB; break;
    case 3:
      if (m_nFlowKind == 0) low = std::sin(std::atan(1 / m) / 2) * (m_fB - m_fB1);
      break;
    case 4:
      if (m_nFlowKind == 0) {
        low = (std::sqrt(m * m + 1) - m) * m_fB / 2;
        // A nearly vertical side would divide by almost zero, so the general limit of 50 stands
        // in.
        high = m > 0.001f ? m_fB / (2 * m) : 50;
      }
      break;
    default: break;
  }
  return 1;
}

float COpenChannelData::GetBestDepth() const {
  const float m = m_fM1;
  // Manning's formula solved for h with R = h / 2 and A = (2 * sqrt(1 + m * m) - m) * h * h. For n
  // = 0.025, Q = 100, slope 0.003 and m = 2 it gives 3.55.
  return 2 * std::pow(m_fN * m_fQ / (std::sqrt(std::fabs(m_fSlope)) * 4 * (2 * std::sqrt(1 + m * m) - m)), 0.375f);
}

float COpenChannelData::GetBestWidth(float hm) const { return 2 * hm * (std::sqrt(1 + m_fM1 * m_fM1) - m_fM1); }

float COpenChannelData::GetEconomicDepth(float hm, float alpha) {
  const float c = -2 * std::pow(alpha, 2.5f);
  const float D = c * c - 4 * alpha;
  // For alpha between 0 and 1 there is no real root. At 1.04 the roots are 1.523 and 0.683, and
  // the one not above 1 is used.
  if (!(D >= 0)) return -1;
  const float eta1 = (std::sqrt(D) - c) / 2;
  if (eta1 <= 1) return eta1 * hm;
  const float eta2 = (c + std::sqrt(D)) / -2;
  if (eta2 <= 1) return eta2 * hm;
  return -1;
}

float COpenChannelData::GetEconomicRatio(float H, float hm, float alpha) const {
  const float m = m_fM1;
  // Follows from an area alpha times the best one. H is squared, so a -1 from GetEconomicDepth
  // must be caught beforehand: it would yield a plausible ratio.
  return alpha * (hm / H) * (hm / H) * (2 * std::sqrt(1 + m * m) - m) - m;
}
