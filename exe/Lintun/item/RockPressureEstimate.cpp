#include "item/RockPressureEstimate.h"

#include <algorithm>
#include <cmath>

#include "item/LiningItem.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kQuarterPi = 0.7853982f;

float Radians(float degrees) { return degrees * kPi / 180.0f; }

// tan(45° − φ/2): its square is the active (Rankine) lateral coefficient.
float WedgeTan(float phiDegrees) { return std::tan(kQuarterPi - 0.5f * Radians(phiDegrees)); }

// Width factor of the tunnel codes' deep formula, ω = 1 + i(B − 5).
float WidthFactor(float B) {
  const float i = B < 5.0f ? 0.2f : 0.1f;
  return 1.0f + i * (B - 5.0f);
}

bool Is(const void* field, const void* member) { return field == member; }

}  // namespace

int CRockPressureEstimate::ClassNumber() const { return m_nIndustry == kHighway ? m_nGrade + 4 : m_nGrade + 1; }

RockEstimateLayout RockEstimateLayoutOf(const CLiningItem* item) {
  RockEstimateLayout l;
  if (!item) return l;
  l.openSection = item->m_bOpenSection;
  l.structSymmetric = item->m_bStructSymmetric;
  l.loadsSymmetric = item->m_Loads.m_bSymmetric ? 1 : 0;
  return l;
}

float CRockPressureEstimate::DesignHeight() const {
  return Layout().TwoHeights() ? std::max(m_fH, m_fHr) : m_fH;
}

float CRockPressureEstimate::EquivalentHalfWidth() const {
  // The taller side governs an asymmetric open structure even while its
  // loads are entered as symmetric: the wedge is as wide as its highest wall.
  const float h = Layout().LeftHeightOnly() ? std::max(m_fH, m_fHr) : m_fH;
  return 0.5f * m_fB + h * WedgeTan(m_fPhi);
}

void CRockPressureEstimate::ShallowLambda() {
  // Above φc the soil column's side friction would exceed the rock's own and
  // the wedge formula has no root.
  if (m_fPhi <= m_fTheta) m_fTheta = 0.9f * m_fPhi;
  const float a = std::tan(Radians(m_fPhi));
  const float b = std::tan(Radians(m_fTheta));
  const float tanBeta = a + std::sqrt((a * a + 1.0f) * a / (a - b));
  m_fLambda = (tanBeta - a) / (tanBeta * (1.0f + tanBeta * (a - b) + a * b));
}

void CRockPressureEstimate::AfterInputChange(const void* f) {
  const RockEstimateLayout layout = Layout();
  const bool choice = Is(f, &m_nClassify) || (m_nClassify == kByIndustry ? Is(f, &m_nIndustry) : Is(f, &m_nMethod));
  if (m_nClassify == kByIndustry) {
    if (m_nIndustry == kHydraulic || m_nIndustry == kPower) {
      if (choice) m_fKv = 0.25f, m_fKh = 0.075f;
      return;
    }
    const bool railway = m_nIndustry == kRailway;
    if (choice) {
      m_nGrade = railway ? 3 : 1;
      m_fKhRail = railway ? 0.25f : 0.4f;
      m_nFormula = 0;
    }
    // kh follows the class whenever the cell in the class's place changes:
    // the class itself in a deep tunnel, φc in a shallow one.
    if (choice || (m_bDeep ? Is(f, &m_nGrade) : Is(f, &m_fPhi))) {
      static const float kRail[6] = {0, 0, 0.1f, 0.25f, 0.4f, 0.75f};
      static const float kRoad[3] = {0.25f, 0.4f, 0.75f};
      if (railway) m_nGrade = std::clamp(m_nGrade, 0, 5), m_fKhRail = kRail[m_nGrade];
      else m_nGrade = std::clamp(m_nGrade, 0, 2), m_fKhRail = kRoad[m_nGrade];
    }
    // m_nS is the class rows' to keep; the formulas take S from the class index.
    const int S = ClassNumber();
    const bool common = choice || Is(f, &m_bDeep);
    if (!m_bDeep) {
      if (common || Is(f, &m_fPhi) || Is(f, &m_fTheta)) ShallowLambda();
    } else if (railway && m_nFormula == 1) {
      if (common || Is(f, &m_nFormula) || Is(f, &m_nGrade)) m_fArchHeight = 0.41f * std::pow(1.79f, float(S));
    } else if (common || Is(f, &m_nFormula) || Is(f, &m_nGrade) || Is(f, &m_fB)) {
      m_fArchHeight = 0.45f * std::pow(2.0f, float(S - 1)) * WidthFactor(m_fB);
    }
    return;
  }
  const bool geometry = choice || Is(f, &m_fB) || Is(f, &m_fH) || (layout.TwoHeights() && Is(f, &m_fHr));
  if (m_nMethod == kProtodyakonov) {
    // f = 0 would be an arch without end; the height then stays as typed.
    if ((geometry || Is(f, &m_fF) || Is(f, &m_fPhi)) && m_fF > 0)
      m_fArchHeight = (0.5f * m_fB + DesignHeight() * WedgeTan(m_fPhi)) / m_fF;
  } else if (m_nMethod == kLoosenedColumn) {
    // The method holds only for weak rock; a stronger φ is cut at its limit.
    if (m_fPhi > 30.0f) m_fPhi = 30.0f;
    if (geometry || Is(f, &m_fPhi) || Is(f, &m_fDepth)) {
      const float t = WedgeTan(m_fPhi);
      const float b1 = 0.5f * m_fB + DesignHeight() * t;
      const float K = t * t * std::tan(Radians(m_fPhi));
      if (K > 0 && b1 > 0) {
        m_fHLimit = b1 / K;
        if (m_fDepth > m_fHLimit) m_fDepth = m_fHLimit;
        m_fEta = 1.0f - 0.5f * m_fDepth * K / b1;
      }
    }
  }
}

int CRockPressureEstimate::Calculate() {
  const float g = m_fGamma;
  if (m_nClassify == kByIndustry && (m_nIndustry == kHydraulic || m_nIndustry == kPower)) {
    m_fQv = m_fKv * g * m_fB;
    m_fSideUpper = m_fSideLower = m_fKh * g * m_fH;
    m_fRightUpper = m_fRightLower = m_fKh * g * m_fHr;
  } else if (m_nClassify == kByIndustry && m_bDeep) {
    m_fQv = g * m_fArchHeight;
    m_fSideUpper = m_fSideLower = m_fRightUpper = m_fRightLower = m_fKhRail * m_fQv;
  } else if (m_nClassify == kByIndustry) {
    const float h = m_fDepth;
    m_fQv = g * h * (1.0f - m_fLambda * h * std::tan(Radians(m_fTheta)) / m_fB);
    m_fSideUpper = m_fRightUpper = g * m_fLambda * h;
    m_fSideLower = g * m_fLambda * (h + m_fH);
    m_fRightLower = g * m_fLambda * (h + m_fHr);
  } else {
    if (m_nMethod == kProtodyakonov) {
      m_fQv = g * m_fArchHeight;
    } else if (m_nMethod == kTerzaghi) {
      const float b1 = EquivalentHalfWidth();
      const float K = m_fK0 * std::tan(Radians(m_fPhi));
      const float E = std::exp(-K * m_fDepth / b1);
      // Without friction the arching vanishes: the column's weight less its
      // cohesion, which is the formula's limit as K goes to zero.
      m_fQv = K > 0 ? (b1 * g - m_fC) * (1.0f - E) / K + m_fP * E : (b1 * g - m_fC) * m_fDepth / b1 + m_fP;
    } else {
      m_fQv = m_fEta * g * m_fDepth;
    }
    const float t = WedgeTan(m_fPhi);
    const float Kh = t * t;
    m_fSideUpper = m_fRightUpper = Kh * m_fQv;
    m_fSideLower = Kh * (m_fQv + g * m_fH);
    m_fRightLower = Kh * (m_fQv + g * m_fHr);
  }
  m_fTopSide = m_fQv * m_fRatioLeft;
  m_fTopRight = m_fQv * m_fRatioRight;
  return 1;
}

int CRockPressureEstimate::ApplyToLoads() const {
  if (!m_pItem) return 1;
  CLiningLoads& loads = m_pItem->m_Loads;
  const RockEstimateLayout layout = Layout();
  loads.m_fTopSide = m_fTopSide;
  loads.m_fTopMid = m_fQv;
  loads.m_fSideUpper = m_fSideUpper;
  loads.m_fSideLower = m_fSideLower;
  if (layout.LeftRight()) {
    loads.m_fTopRight = m_fTopRight;
    // A symmetric structure under asymmetric loads still has mirrored walls:
    // its right laterals are the left ones.
    loads.m_fRightUpper = layout.structSymmetric ? m_fSideUpper : m_fRightUpper;
    loads.m_fRightLower = layout.structSymmetric ? m_fSideLower : m_fRightLower;
  }
  return 1;
}
