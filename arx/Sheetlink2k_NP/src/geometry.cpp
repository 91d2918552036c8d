#include "sheetlink/geometry.h"

#include <algorithm>
#include <cmath>

namespace VrShareArxFun::CArxBaseFun {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kInvTwoPi = 0.15915494309189535;
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalfPi = 4.71238898038469;

arx::Matrix2d Turn(double a, const arx::Point2& c) {
  arx::Matrix2d r;
  const double cs = std::cos(a), sn = std::sin(a);
  r.m[0][0] = cs;
  r.m[0][1] = -sn;
  r.m[1][0] = sn;
  r.m[1][1] = cs;
  r.m[0][2] = c.x - (cs * c.x - sn * c.y);
  r.m[1][2] = c.y - (sn * c.x + cs * c.y);
  return r;
}

double Extreme(const std::vector<arx::Point2>& pts, int index, bool max) {
  index = std::clamp(index, 0, 2);
  if (index == 2 || pts.empty()) return 0.0;
  double v = index == 0 ? pts[0].x : pts[0].y;
  for (const auto& p : pts) v = max ? std::max(v, index == 0 ? p.x : p.y) : std::min(v, index == 0 ? p.x : p.y);
  return v;
}
}  // namespace

double NormalizeAngle(double a) {
  if (a >= 0) return std::fmod(a, kTwoPi);
  return std::fmod(std::ceil(std::fabs(a) * kInvTwoPi) * kTwoPi + a, kTwoPi);
}

double GetAngle(double x1, double y1, double x2, double y2) { return NormalizeAngle(std::atan2(y2 - y1, x2 - x1)); }

double GetAngle(const arx::Point2& p1, const arx::Point2& p2) { return GetAngle(p1.x, p1.y, p2.x, p2.y); }

double GetAngle3Pt(const arx::Point2& p1, const arx::Point2& vertex, const arx::Point2& p3) {
  return NormalizeAngle(GetAngle(vertex, p3) - GetAngle(vertex, p1));
}

double GetTwoLineAngle(const arx::Point2& p1, const arx::Point2& p2, const arx::Point2& p3, const arx::Point2& p4) {
  double d = NormalizeAngle(GetAngle(p1, p2) - GetAngle(p3, p4));
  d = std::fmod(d, kPi);
  return d <= kHalfPi ? d : std::fabs(kPi - d);
}

int GetAngleQuadrant(double angle) {
  const double a = NormalizeAngle(angle);
  return a < kHalfPi ? 0 : a < kPi ? 1 : a < kThreeHalfPi ? 2 : 3;
}

arx::Matrix2d GetMatrix2d(const arx::Point2& displacement, double angle, const arx::Point2* rotationBase, double scale,
                          const arx::Point2* scalingBase) {
  const arx::Point2 p = displacement;
  const arx::Point2 sb = scalingBase ? *scalingBase : p;
  arx::Matrix2d s;
  s.m[0][0] = s.m[1][1] = scale;
  s.m[0][2] = sb.x - scale * sb.x;
  s.m[1][2] = sb.y - scale * sb.y;
  arx::Matrix2d t;
  t.m[0][2] = displacement.x;
  t.m[1][2] = displacement.y;
  return t * Turn(angle, rotationBase ? *rotationBase : p) * s;
}

arx::Matrix2d GetMatrixScale(double sx, double sy, const arx::Point2& base) {
  arx::Matrix2d m;
  m.m[0][0] = sx;
  m.m[1][1] = sy;
  const arx::Point2 q = m.Apply(base);
  m.m[0][2] = base.x - q.x;
  m.m[1][2] = base.y - q.y;
  return m;
}

double GetMax(const std::vector<arx::Point2>& pts, int index) { return Extreme(pts, index, true); }
double GetMin(const std::vector<arx::Point2>& pts, int index) { return Extreme(pts, index, false); }

}  // namespace VrShareArxFun::CArxBaseFun
