#include "calcore/FShape.h"

#include <cmath>
#include <numbers>

#include "archive_floats.h"
#include "mfc/file.h"

using fgeom::kFullTurn;
using fgeom::kHalfTurn;

CFShape::CFShape(const CFPoint& p1, const CFPoint& p2)
    : P(p1.x, p1.y, 0.0f),
      R(static_cast<float>(p1.Distance(p2))),
      A(static_cast<float>(GetLineAngle(p1.x, p1.y, p2.x, p2.y))) {}

float CFShape::GetA() const { return static_cast<float>(GetStartAngle()); }

double CFShape::GetStartAngle() const { return R >= 0.0f ? double(A) : A + kHalfTurn; }

float CFShape::GetR() const { return std::fabs(R); }

double CFShape::GetRadius() const { return std::fabs(double(R)); }

void CFShape::SetA(float a) { A = R >= 0.0f ? a : static_cast<float>(a + kHalfTurn); }

void CFShape::SetR(float r) { R = R >= 0.0f ? r : -r; }

int CFShape::IsPoint() const { return R == 0.0f ? 1 : 0; }

int CFShape::IsLine() const { return R != 0.0f && B == 0.0f ? 1 : 0; }

int CFShape::IsArc() const {
  return R != 0.0f && B != 0.0f && std::fabs(double(B)) < kFullTurn ? 1 : 0;
}

int CFShape::IsCircle() const { return R != 0.0f && std::fabs(double(B)) >= kFullTurn ? 1 : 0; }

namespace {
// P + r (cos a, sin a), on the plane z = 0.
CFPoint polar(const CFPoint& p, float r, float a) {
  const double ad = a;
  return CFPoint(static_cast<float>(p.x + r * std::cos(ad)), static_cast<float>(p.y + r * std::sin(ad)),
                 0.0f);
}
}  // namespace

CFPoint CFShape::GetStartPoint() const { return B != 0.0f ? polar(P, R, A) : P; }

CFPoint CFShape::GetEndPoint() const { return B != 0.0f ? polar(P, R, A + B) : polar(P, R, A); }

CFPoint CFShape::GetMiddlePoint() const {
  if (B == 0.0f) return polar(P, R / 2.0f, A);
  if (std::fabs(double(B)) < kFullTurn) return polar(P, R, A + B / 2.0f);
  return CFPoint(P.x, P.y + std::fabs(R), 0.0f);
}

double CFShape::GetLength() const { return B != 0.0f ? std::fabs(B * R) : std::fabs(R); }

double CFShape::Distance(const CFPoint& q) const {
  const double d = P.Distance(q);
  if (B == 0.0f) return std::fabs(std::sin(GetLineAngle(P.x, P.y, q.x, q.y) - A)) * d;
  return std::fabs(d - std::fabs(R));
}

int CFShape::AtLeft(const CFPoint& q) const {
  const float dx = q.x - P.x;
  const float dy = q.y - P.y;
  const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
  const double theta = std::atan2(double(dy), double(dx));
  return r * std::sin(theta - A) > 0.0 ? 1 : 0;
}

namespace {
// Plane distance from q to the segment a-b.
double segment_distance(const CFPoint& q, const CFPoint& a, const CFPoint& b) {
  const double ex = double(b.x) - a.x, ey = double(b.y) - a.y;
  const double qx = double(q.x) - a.x, qy = double(q.y) - a.y;
  const double len2 = ex * ex + ey * ey;
  double t = len2 > 0.0 ? (qx * ex + qy * ey) / len2 : 0.0;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  return std::hypot(qx - t * ex, qy - t * ey);
}

double plane_distance(const CFPoint& a, const CFPoint& b) {
  return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}
}  // namespace

int CFShape::OnShape(const CFPoint& q, float tol) const {
  // The piece lies on the plane z = 0, so only x and y of q take part.
  const double t = tol;
  if (IsPoint()) return plane_distance(q, P) <= t ? 1 : 0;
  if (IsLine()) return segment_distance(q, P, GetEndPoint()) <= t ? 1 : 0;
  const double radius = GetRadius();
  if (std::fabs(plane_distance(q, P) - radius) > t) return 0;
  if (IsCircle()) return 1;
  // Within the sweep, or near enough to an end of the arc.
  double off = std::atan2(double(q.y) - P.y, double(q.x) - P.x) - GetStartAngle();
  if (B < 0.0f) off = -off;
  constexpr double twoPi = 2.0 * std::numbers::pi;
  off = std::fmod(off, twoPi);
  if (off < 0.0) off += twoPi;
  if (off <= std::fabs(double(B))) return 1;
  return plane_distance(q, GetStartPoint()) <= t || plane_distance(q, GetEndPoint()) <= t ? 1 : 0;
}

CFShape& CFShape::Offset(const CFPoint& d) {
  P += d;
  return *this;
}

CFShape& CFShape::Rotate(const CFPoint& c, double angle) {
  P.Rotate(c, angle);
  A = static_cast<float>(A + angle);
  return *this;
}

CFShape& CFShape::Mirror(const CFPoint& a, const CFPoint& b) {
  P.Mirror(a, b);
  A = static_cast<float>(2.0 * GetLineAngle(a.x, a.y, b.x, b.y) - A);
  B = -B;
  return *this;
}

CFShape& CFShape::Stretch(const CFPoint& c, double f) {
  P.Stretch(c, f);
  R = static_cast<float>(R * f);
  return *this;
}

void CFShape::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    P.Serialize(ar);
    ar << R << A << B;
    return;
  }
  float v[6];
  if (fgeom::LoadFiniteFloats(ar, v, 6)) P.x = v[0], P.y = v[1], P.z = v[2], R = v[3], A = v[4], B = v[5];
}
