/*
 * Converts between dip and dip direction in degrees and vectors with x east, y north and z up, and
 * derives intersections and angles from them. Planes become upward normals and lines become
 * downward directions; cross products of these are turned back into records by
 * Get_Line_From_Vector and Get_Face_From_Normal. Those two normalise sign and length, so the order
 * of factors in a cross product does not affect the resulting line or plane, apart from rounding.
 */
#include "stereodatakit/vector_calc.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kRad = kPi / 180.0f;
constexpr float kZero = 1e-6f;

float Degrees(float radians) { return radians / kRad; }
float Wrap360(float deg) {
  float a = std::fmod(deg, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in range.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}
// Rounding can push a cosine of parallel vectors just past 1, where acos would return NaN.
float AcosClamped(float c) { return std::acos(std::clamp(c, -1.0f, 1.0f)); }
}  // namespace

SVector CVectorCalculation::Get_Face_Normal_Vector(const SMian3D& plane) {
  // The cast selects the base overload; without it this function would call itself endlessly.
  return Get_Face_Normal_Vector(static_cast<const SXian3D&>(plane));
}

SVector CVectorCalculation::Get_Face_Normal_Vector(const SXian3D& r) {
  const float psi = r.fDip * kRad, alpha = r.fDipDir * kRad;
  // Unit length for any input. A dip of 30 towards 90 gives about (0.5, 0, 0.866): the horizontal
  // part points down the dip.
  return {std::sin(psi) * std::sin(alpha), std::sin(psi) * std::cos(alpha), std::cos(psi)};
}

SVector CVectorCalculation::Get_Line_Direction(const SXian3D& line) {
  // The normal of a plane dipping 90 minus the plunge has the line's horizontal part, and flipping
  // z points it down. Plunge 30 towards 90 gives about (0.866, 0, -0.5).
  SVector n = Get_Face_Normal_Vector(SXian3D(90.0f - line.fDip, line.fDipDir));
  n.z = -n.z;
  return n;
}

SVector CVectorCalculation::Get_Face_InterSection_Vector(const SXian3D& p, const SXian3D& q) {
  // Not normalised: the length is the sine of the angle between the planes and falls to zero when
  // they are parallel.
  return MultipleVector(Get_Face_Normal_Vector(q), Get_Face_Normal_Vector(p));
}

SVector CVectorCalculation::MultipleVector(const SVector& u, const SVector& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

float CVectorCalculation::MultipleNumeric(const SVector& u, const SVector& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }

float CVectorCalculation::Get_LineSection_Length(const SPoint3D& a, const SPoint3D& b) { return (b - a).mod(); }

// Gives the point on the first line nearest to the second, so skew lines also succeed and out need
// not lie on both.
int CVectorCalculation::Get_Line_InterSection(const SPoint3D& p1, const SVector& d1, const SPoint3D& p2,
                                              const SVector& d2, SPoint3D& out) {
  // Double inside: the wedge corners lie hundreds of metres out along nearly
  // parallel traces, where float cancellation would move them visibly.
  const double ax = d1.x, ay = d1.y, az = d1.z, bx = d2.x, by = d2.y, bz = d2.z;
  const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
  const double cc = cx * cx + cy * cy + cz * cz;
  const double l1 = ax * ax + ay * ay + az * az, l2 = bx * bx + by * by + bz * bz;
  // Compares squared sines, so the limit of 1e-12 means a sine of 1e-6 whatever the lengths of d1
  // and d2.
  if (l1 <= 0 || l2 <= 0 || cc <= 1e-12 * l1 * l2) return 0;
  const double wx = double(p2.x) - p1.x, wy = double(p2.y) - p1.y, wz = double(p2.z) - p1.z;
  // t = ((p2 - p1) x d2) . (d1 x d2) / |d1 x d2|^2
  const double ex = wy * bz - wz * by, ey = wz * bx - wx * bz, ez = wx * by - wy * bx;
  // Position along d1: from the origin along x, against a line through (2, -1, 0) along y, t is 2
  // and out is (2, 0, 0).
  const double t = (ex * cx + ey * cy + ez * cz) / cc;
  out = SPoint3D(float(p1.x + t * ax), float(p1.y + t * ay), float(p1.z + t * az));
  return 1;
}

float CVectorCalculation::Get_Vector_Angle(const SVector& u, const SVector& v) {
  const float lu = u.mod(), lv = v.mod();
  // A vector without length has no angle; callers get 0, the same as for parallel vectors.
  if (lu < kZero || lv < kZero) return 0.0f;
  return Degrees(AcosClamped(MultipleNumeric(u, v) / (lu * lv)));
}

int CVectorCalculation::Get_Line_From_Vector(const SVector& v, SXian3D& line) {
  const float len = v.mod();
  if (len < kZero) return 0;
  SVector d = v / len;
  // A line has two ends, and the downward one is kept so that the plunge is never negative.
  if (d.z > 0) d = -d;
  float trend = 0.0f;
  if (std::fabs(d.x) >= kZero || std::fabs(d.y) >= kZero) trend = Wrap360(Degrees(std::atan2(d.x, d.y)));
  // Both ends of a horizontal line are equally valid, so one is chosen: a trend of 270 becomes 90.
  if (std::fabs(d.z) < kZero && trend >= 180.0f - 1e-4f) trend = Wrap360(trend - 180.0f);
  line.fDip = Degrees(std::asin(std::clamp(-d.z, -1.0f, 1.0f)));
  line.fDipDir = trend;
  return 1;
}

int CVectorCalculation::Get_Face_From_Normal(const SVector& v, SMian3D& plane) {
  const float len = v.mod();
  if (len < kZero) return 0;
  SVector n = v / len;
  // Takes the upward normal, which keeps the dip between 0 and 90. A level plane gets dip
  // direction 0, and the record's other fields are not touched.
  if (n.z < 0) n = -n;
  float dipDir = 0.0f;
  if (std::fabs(n.x) >= kZero || std::fabs(n.y) >= kZero) dipDir = Wrap360(Degrees(std::atan2(n.x, n.y)));
  plane.fDip = Degrees(AcosClamped(n.z));
  plane.fDipDir = dipDir;
  return 1;
}

int CVectorCalculation::Get_Planes_InterSection_Line(const SXian3D& p, const SXian3D& q, SXian3D& line) {
  return Get_Line_From_Vector(Get_Face_InterSection_Vector(p, q), line);
}

int CVectorCalculation::Get_Plane_Through_Lines(const SXian3D& a, const SXian3D& b, SMian3D& plane) {
  // Parallel lines give a zero product, so the call returns 0 and leaves plane unchanged.
  return Get_Face_From_Normal(MultipleVector(Get_Line_Direction(a), Get_Line_Direction(b)), plane);
}

float CVectorCalculation::Get_Lines_Angle(const SXian3D& a, const SXian3D& b) {
  const float g = Get_Vector_Angle(Get_Line_Direction(a), Get_Line_Direction(b));
  // Lines have no sense of direction, so 150 degrees is reported as 30.
  return g > 90.0f ? 180.0f - g : g;
}

float CVectorCalculation::Get_Line_Normal_Angle(const SXian3D& line, const SXian3D& plane) {
  const float g = Get_Vector_Angle(Get_Line_Direction(line), Get_Face_Normal_Vector(plane));
  return g > 90.0f ? 180.0f - g : g;
}

float CVectorCalculation::Get_Planes_Angle(const SXian3D& p, const SXian3D& q) {
  const float g = Get_Vector_Angle(Get_Face_Normal_Vector(p), Get_Face_Normal_Vector(q));
  return g > 90.0f ? 180.0f - g : g;
}

float CVectorCalculation::Get_Wedge_Angle(const SXian3D& p, const SXian3D& q) {
  // Opening angle between the planes, deliberately not folded to 90: two planes dipping 30 towards
  // each other have normals 60 apart and enclose 120.
  return 180.0f - Get_Vector_Angle(Get_Face_Normal_Vector(p), Get_Face_Normal_Vector(q));
}
