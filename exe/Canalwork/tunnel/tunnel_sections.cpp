#include <cmath>

#include "tunnel/HydroTunnel.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kRad = kPi / 180.0f;
}  // namespace

float CHydroTunnelData::ArchRadius(float B, float theta) const { return B / (2.0f * std::sin(theta * kRad / 2.0f)); }

float CHydroTunnelData::SectionArea(int shape, float h, float a, float B, float theta) const {
  if (shape == 0) {
    const float r = a / 2.0f;
    const float phi = 2.0f * std::acos(std::fabs(h - r) / r);
    const float s = r * r * (phi - std::sin(phi)) / 2.0f;
    return h > r ? kPi * r * r - s : s;
  }
  if (shape == 1) return h * B;
  const float Ra = ArchRadius(B, theta);
  const float s = std::sin(theta * kRad / 4.0f);
  const float f = 2.0f * Ra * s * s;
  if (a - f > h) return h * B;
  const float psi = 2.0f * std::acos((Ra + h - a) / Ra);
  const float t = theta * kRad;
  return (std::sin(psi) + (t - psi) - std::sin(t)) * Ra * Ra / 2.0f + (a - f) * B;
}

float CHydroTunnelData::WettedPerimeter(int shape, float h, float a, float B, float theta) const {
  if (shape == 0) {
    const float r = a / 2.0f;
    float chi = a * std::acos(std::fabs(h - r) / r);
    if (h > r) chi = 6.2831855f * r - chi;
    return chi;
  }
  if (shape == 1) return std::fabs(h - a) >= m_fTol ? B + 2.0f * h : 2.0f * (a + B);
  const float Ra = ArchRadius(B, theta);
  const float s = std::sin(theta * kRad / 4.0f);
  const float f = 2.0f * Ra * s * s;
  if (a - f >= h) return B + 2.0f * h;
  const float psi = std::acos((Ra + h - a) / Ra);
  return B + 2.0f * (a - f) + Ra * std::fabs(theta * kRad - 2.0f * psi);
}

float CHydroTunnelData::SurfaceWidth(int shape, float h, float a, float B, float theta) const {
  if (shape == 0) return 2.0f * std::sqrt(a * a / 4.0f - (a / 2.0f - h) * (a / 2.0f - h));
  if (shape == 1) return B;
  const float Ra = ArchRadius(B, theta);
  const float s = std::sin(theta * kRad / 4.0f);
  const float f = 2.0f * Ra * s * s;
  if (h < a - f) return B;
  return 2.0f * Ra * std::sin(std::acos((Ra + h - a) / Ra));
}

float CHydroTunnelData::ChezyManning(float R) const { return std::pow(R, 1.0f / 6.0f) / m_fLiningRoughness; }

float CHydroTunnelData::UniformDischarge(float A, float C, float R) const { return A * C * std::sqrt(R * m_fSlope); }

float CHydroTunnelData::CriticalSlope(float chi, float C, float width) const {
  return 9.8f * chi / (m_fVelocityCoef * C * C * width);
}

int CHydroTunnelData::NormalDepth(float Q, float a, float B, float& h0) const {
  float lo = 0, hi = a, h = 0, Qc = 0;
  do {
    h = (lo + hi) / 2.0f;
    const float A = SectionArea(m_nSectionType, h, a, B, m_fArchAngle);
    const float chi = WettedPerimeter(m_nSectionType, h, a, B, m_fArchAngle);
    const float R = HydraulicRadius(A, chi);
    Qc = UniformDischarge(A, ChezyManning(R), R);
    if (Q + m_fTol >= Qc)
      lo = h;
    else
      hi = h;
    if (std::fabs(Qc - Q) <= 0.01f * Q) break;
  } while (std::fabs(lo - hi) > 0.001f);
  h0 = h;
  if (std::fabs(Qc - Q) <= 0.01f * Q || std::fabs(lo - hi) >= 0.001f) return 1;
  if (Qc < Q - m_fTol) return 0;
  if (Qc > Q + m_fTol) return -1;
  return 1;
}

int CHydroTunnelData::CriticalDepth(float start, int shape, float a, float B, float theta, float Q,
                                    float& hk) const {
  auto F = [&](float h) { return Q * Q / 9.8f - std::pow(SectionArea(shape, h, a, B, theta), 3.0f) /
                                                    SurfaceWidth(shape, h, a, B, theta); };
  const float F0 = F(start);
  float lo = start, hi = start;
  float h = start;
  bool changed = false;
  if (F0 >= 0) {
    // A closed section (circle, arch) is searched only short of its crown:
    // above the height its functions have no values, and at the crown the
    // surface width vanishes, which would pass for a root. A rectangle keeps
    // its width above the height, so its critical depth may lie there; the
    // search ends when the step no longer moves the depth.
    const bool closed = shape != 1;
    while (!closed || h + kBracketStep < a - m_fTol) {
      const float next = h + kBracketStep;
      if (next <= h) break;
      h = next;
      if (F(h) * F0 <= 0) {
        changed = true;
        break;
      }
    }
    if (!changed) return 0;
    hi = h;
  } else {
    while (h > 0) {
      h -= kBracketStep;
      if (h <= 0) break;
      if (F(h) * F0 <= 0) {
        changed = true;
        break;
      }
    }
    if (!changed && h < m_fTol) return 0;
    lo = h;
  }
  do {
    h = (lo + hi) / 2.0f;
    const float f = F(h);
    if (f < 0)
      hi = h;
    else if (f > 0)
      lo = h;
    if (std::fabs(f) <= 0.001f) break;
  } while (std::fabs(lo - hi) > 0.001f);
  hk = h;
  return 1;
}

int CHydroTunnelData::ContractedDepth(float Q, float H, float a, float B, float upper, float& hs) const {
  if (m_nFlowRegime != 1 && m_nFlowRegime != 2) return 1;
  const float phi = 1.0f / std::sqrt(1.0f + m_fInletLossCoef);
  const float Afull = SectionArea(m_nSectionType, a, a, B, m_fArchAngle);
  const float Ac = (0.037f * H / a + 0.573f * m_fDischargeCoef + 0.182f) * Afull;
  float lo = 0, hi = upper, h = 0, residual = 0;
  do {
    h = (lo + hi) / 2.0f;
    const float A = SectionArea(m_nSectionType, h, a, B, m_fArchAngle);
    if (m_nFlowRegime == 1) {
      const float v = Q / A;
      const float E = v * v / (19.6f * phi * phi) + h;
      if (H < E)
        lo = h;
      else
        hi = h;
      residual = std::fabs(H - E);
    } else {
      if (Ac > A)
        lo = h;
      else
        hi = h;
      residual = std::fabs(Ac - A);
    }
    if (residual <= 0.001f) break;
  } while (std::fabs(lo - hi) > 0.001f);
  hs = h;
  return residual > 0.001f && std::fabs(lo - hi) < 0.001f ? -1 : 1;
}

float CHydroTunnelData::WriteCriticalSlope(FILE* fp, float hk, float a, float B) const {
  const float A = SectionArea(m_nSectionType, hk, a, B, m_fArchAngle);
  const float chi = WettedPerimeter(m_nSectionType, hk, a, B, m_fArchAngle);
  const float R = HydraulicRadius(A, chi);
  const float C = ChezyManning(R);
  const float width = SurfaceWidth(m_nSectionType, hk, a, B, m_fArchAngle);
  std::fprintf(fp, "    相对于临界水深的过水断面面积为：%.3f(m2)。\n", A);
  std::fprintf(fp, "    相对于临界水深的湿周为：%.3f(m)。\n", chi);
  std::fprintf(fp, "    相对于临界水深的水力半径为：%.3f。\n", R);
  std::fprintf(fp, "    相对于临界水深的谢才系数为：%.5f。\n", C);
  std::fprintf(fp, "    相对于临界水深的水面宽为：%.3f(m)。\n", width);
  const float ic = CriticalSlope(chi, C, width);
  if (ic >= m_fTol)
    std::fprintf(fp, "    隧洞的临界坡度为：%.6f。\n", ic);
  else
    std::fprintf(fp, "    隧洞的临界坡度为0。\n");
  std::fprintf(fp, "\n");
  return ic;
}
