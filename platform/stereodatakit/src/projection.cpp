#include "stereodatakit/projection.h"

#include <algorithm>
#include <cmath>

#include "stereodatakit/vector_calc.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kRad = kPi / 180.0f;
}  // namespace

float CStereoProjection::RadiusOfPlunge(float plunge) const {
  const float half = (45.0f - plunge / 2.0f) * kRad;
  if (m_kind == ProjectionKind::EqualAngle) return m_fRadius * std::tan(half);
  return std::sqrt(2.0f) * m_fRadius * std::sin(half);
}

ProjectedPoint CStereoProjection::Line(const SXian3D& line) const {
  const float r = RadiusOfPlunge(line.fDip);
  const float trend = (m_bLower ? line.fDipDir : line.fDipDir + 180.0f) * kRad;
  return {r * std::sin(trend), r * std::cos(trend)};
}

ProjectedPoint CStereoProjection::Pole(const SXian3D& plane) const {
  return Line(SXian3D(90.0f - plane.fDip, plane.fDipDir + 180.0f));
}

std::vector<ProjectedPoint> CStereoProjection::GreatCircle(const SXian3D& plane, int n) const {
  n = std::max(n, 2);
  // The plane's lines swept from one strike end (dip direction - 90) through
  // the dip line to the other: direction = cos(t) strike + sin(t) dip line.
  const SVector strike = CVectorCalculation::Get_Line_Direction(SXian3D(0.0f, plane.fDipDir - 90.0f));
  const SVector dipLine = CVectorCalculation::Get_Line_Direction(SXian3D(plane.fDip, plane.fDipDir));
  std::vector<ProjectedPoint> pts;
  pts.reserve(size_t(n) + 1);
  for (int k = 0; k <= n; ++k) {
    const float t = kPi * float(k) / float(n);
    const SVector d = strike * std::cos(t) + dipLine * std::sin(t);
    SXian3D line;
    CVectorCalculation::Get_Line_From_Vector(d, line);
    // Keep the sweep continuous at the strike ends, where a horizontal line's
    // trend would otherwise jump to the opposite side.
    const float wanted = std::atan2(d.x, d.y) / kRad;
    line.fDipDir = wanted;
    pts.push_back(Line(line));
  }
  return pts;
}

int CStereoProjection::LineAt(float x, float y, SXian3D& line) const {
  const float r = std::sqrt(x * x + y * y);
  if (r > m_fRadius * (1.0f + 1e-6f) || m_fRadius <= 0) return 0;
  float half;
  if (m_kind == ProjectionKind::EqualAngle) half = std::atan(r / m_fRadius);
  else half = std::asin(std::min(1.0f, r / (std::sqrt(2.0f) * m_fRadius)));
  line.fDip = 90.0f - 2.0f * half / kRad;
  float trend = r > 0 ? std::atan2(x, y) / kRad : 0.0f;
  if (!m_bLower) trend += 180.0f;
  trend = std::fmod(trend + 720.0f, 360.0f);
  line.fDipDir = trend;
  return 1;
}
