#include "calcore/FPoint.h"

#include <cmath>

#include "archive_floats.h"
#include "mfc/file.h"

double GetLineAngle(float x1, float y1, float x2, float y2) {
  const float dy = y2 - y1;
  const float dx = x2 - x1;
  return std::atan2(static_cast<double>(dy), static_cast<double>(dx));
}

double CFPoint::Distance(const CFPoint& p) const {
  const double dx = static_cast<float>(x - p.x);
  const double dy = static_cast<float>(y - p.y);
  const double dz = static_cast<float>(z - p.z);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int CFPoint::Similar(const CFPoint& p, float tol) const {
  // Differences of two floats are exact in double, so no rounding enters the test.
  const double t = tol;
  return std::fabs(double(x) - double(p.x)) < t && std::fabs(double(y) - double(p.y)) < t &&
                 std::fabs(double(z) - double(p.z)) < t
             ? 1
             : 0;
}

namespace {
bool between(float v, float a, float b) {
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  return v >= lo && v <= hi;
}
}  // namespace

int CFPoint::Contain(const CFPoint& a, const CFPoint& b) const {
  return between(x, a.x, b.x) && between(y, a.y, b.y) && between(z, a.z, b.z) ? 1 : 0;
}

CFPoint& CFPoint::Offset(const CFPoint& d) {
  x += d.x;
  y += d.y;
  z += d.z;
  return *this;
}

CFPoint& CFPoint::operator-=(const CFPoint& d) {
  x -= d.x;
  y -= d.y;
  z -= d.z;
  return *this;
}

int CFPoint::operator==(const CFPoint& p) const {
  const float dx = x - p.x;
  const float dy = y - p.y;
  const float dz = z - p.z;
  return std::fabs(dx) < fgeom::kPointTol && std::fabs(dy) < fgeom::kPointTol &&
                 std::fabs(dz) < fgeom::kPointTol
             ? 1
             : 0;
}

int CFPoint::operator!=(const CFPoint& p) const {
  return x != p.x || y != p.y || z != p.z ? 1 : 0;
}

CFPoint& CFPoint::Rotate(const CFPoint& c, double angle) {
  const double r = Distance(c);
  const float dy = y - c.y;
  const float dx = x - c.x;
  const double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) + angle;
  x = static_cast<float>(c.x + r * std::cos(theta));
  y = static_cast<float>(c.y + r * std::sin(theta));
  return *this;
}

CFPoint& CFPoint::Mirror(const CFPoint& a, const CFPoint& b) {
  const double alpha = GetLineAngle(a.x, a.y, b.x, b.y);
  const double beta = GetLineAngle(a.x, a.y, x, y);
  return Rotate(a, 2.0 * (alpha - beta));
}

CFPoint& CFPoint::Stretch(const CFPoint& c, double f) {
  x = static_cast<float>(c.x + (x - c.x) * f);
  y = static_cast<float>(c.y + (y - c.y) * f);
  z = static_cast<float>(c.z + (z - c.z) * f);
  return *this;
}

void CFPoint::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << x << y << z;
    return;
  }
  float v[3];
  if (fgeom::LoadFiniteFloats(ar, v, 3)) x = v[0], y = v[1], z = v[2];
}
