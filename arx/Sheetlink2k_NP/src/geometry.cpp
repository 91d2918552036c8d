#include "sheetlink/geometry.h"

#include <algorithm>
#include <cmath>

namespace VrShareArxFun {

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

double Extreme(const std::vector<arx::Point3>& pts, int index, bool max) {
  index = std::clamp(index, 0, 2);
  const Extents e = CArxBaseFun::GetExtents(pts);
  const arx::Point3& c = max ? e.max : e.min;
  return index == 0 ? c.x : index == 1 ? c.y : c.z;
}

std::vector<arx::Point3> Lift(const std::vector<arx::Point2>& pts) {
  std::vector<arx::Point3> r;
  r.reserve(pts.size());
  for (const auto& p : pts) r.push_back({p.x, p.y, 0});
  return r;
}

arx::Matrix3d Product(const arx::Matrix3d& a, const arx::Matrix3d& b) {
  arx::Matrix3d r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    r.t[i] = a.m[i][0] * b.t[0] + a.m[i][1] * b.t[1] + a.m[i][2] * b.t[2] + a.t[i];
  }
  return r;
}

// The linear part acts about c, which stays where it is.
void FixPoint(arx::Matrix3d& m, const arx::Point3& c) {
  const arx::Point3 q = m.Apply(c);
  m.t[0] += c.x - q.x;
  m.t[1] += c.y - q.y;
  m.t[2] += c.z - q.z;
}
}  // namespace

double CArxBaseFun::NormalizeAngle(double a) {
  if (a >= 0) return std::fmod(a, kTwoPi);
  return std::fmod(std::ceil(std::fabs(a) * kInvTwoPi) * kTwoPi + a, kTwoPi);
}

double CArxBaseFun::GetAngle(double x1, double y1, double x2, double y2) { return NormalizeAngle(std::atan2(y2 - y1, x2 - x1)); }

double CArxBaseFun::GetAngle(const arx::Point2& p1, const arx::Point2& p2) { return GetAngle(p1.x, p1.y, p2.x, p2.y); }

double CArxBaseFun::GetAngle3Pt(const arx::Point2& p1, const arx::Point2& vertex, const arx::Point2& p3) {
  return NormalizeAngle(GetAngle(vertex, p3) - GetAngle(vertex, p1));
}

double CArxBaseFun::GetTwoLineAngle(const arx::Point2& p1, const arx::Point2& p2, const arx::Point2& p3, const arx::Point2& p4) {
  double d = NormalizeAngle(GetAngle(p1, p2) - GetAngle(p3, p4));
  d = std::fmod(d, kPi);
  return d <= kHalfPi ? d : std::fabs(kPi - d);
}

int CArxBaseFun::GetAngleQuadrant(double angle) {
  const double a = NormalizeAngle(angle);
  return a < kHalfPi ? 0 : a < kPi ? 1 : a < kThreeHalfPi ? 2 : 3;
}

arx::Matrix2d CArxBaseFun::GetMatrix2d(const arx::Point2& displacement, double angle, const arx::Point2* rotationBase, double scale,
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

arx::Matrix2d CArxBaseFun::GetMatrixScale(double sx, double sy, const arx::Point2& base) {
  arx::Matrix2d m;
  m.m[0][0] = sx;
  m.m[1][1] = sy;
  const arx::Point2 q = m.Apply(base);
  m.m[0][2] = base.x - q.x;
  m.m[1][2] = base.y - q.y;
  return m;
}

arx::Matrix3d CArxBaseFun::GetMatrix3d(const arx::Point3& displacement, double angle, const arx::Point3* axis,
                          const arx::Point3* rotationBase, double scale, const arx::Point3* scalingBase) {
  const arx::Point3 p = displacement;
  arx::Matrix3d s;
  s.m[0][0] = s.m[1][1] = s.m[2][2] = scale;
  FixPoint(s, scalingBase ? *scalingBase : p);
  arx::Point3 u = axis ? *axis : arx::Point3{0, 0, 1};
  const double len = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
  if (len > 0) u = {u.x / len, u.y / len, u.z / len};
  const double c = std::cos(angle), sn = std::sin(angle), k = 1 - c;
  arx::Matrix3d r;
  r.m[0][0] = c + u.x * u.x * k;
  r.m[0][1] = u.x * u.y * k - u.z * sn;
  r.m[0][2] = u.x * u.z * k + u.y * sn;
  r.m[1][0] = u.y * u.x * k + u.z * sn;
  r.m[1][1] = c + u.y * u.y * k;
  r.m[1][2] = u.y * u.z * k - u.x * sn;
  r.m[2][0] = u.z * u.x * k - u.y * sn;
  r.m[2][1] = u.z * u.y * k + u.x * sn;
  r.m[2][2] = c + u.z * u.z * k;
  FixPoint(r, rotationBase ? *rotationBase : p);
  return Product(arx::Matrix3d::Translation(p.x, p.y, p.z), Product(r, s));
}

arx::Matrix3d CArxBaseFun::GetMatrixScale(double sx, double sy, double sz, const arx::Point3& base) {
  arx::Matrix3d m;
  m.m[0][0] = sx;
  m.m[1][1] = sy;
  m.m[2][2] = sz;
  FixPoint(m, base);
  return m;
}

arx::Matrix2d CArxBaseFun::GetMatrix2dFrom3d(const arx::Matrix3d& m, arx::Point3 normal, double elevation) {
  return m.ConvertToLocal(normal, elevation);
}

void CArxBaseFun::TransMatrix(const arx::Matrix3d& m, double out[4][4]) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out[i][j] = m.m[i][j];
    out[i][3] = m.t[i];
  }
  out[3][0] = out[3][1] = out[3][2] = 0;
  out[3][3] = 1;
}

void CArxBaseFun::TransMatrix(const double[4][4], arx::Matrix3d) {}

Extents CArxBaseFun::GetExtents(const std::vector<arx::Point3>& pts) {
  Extents e;
  AddExtents(e, pts);
  return e;
}

Extents CArxBaseFun::GetExtents(const std::vector<arx::Point2>& pts) { return GetExtents(Lift(pts)); }

Extents CArxBaseFun::GetExtents(arx::Database* db) {
  if (!db) db = &arx::Host::Get().Current().Db();
  Extents e;
  arx::Point3 lo, hi;
  if (db->Extents(lo, hi)) AddExtents(e, {hi, lo});
  return e;
}

double CArxBaseFun::GetMax(const std::vector<arx::Point2>& pts, int index) { return Extreme(Lift(pts), index, true); }
double CArxBaseFun::GetMin(const std::vector<arx::Point2>& pts, int index) { return Extreme(Lift(pts), index, false); }
double CArxBaseFun::GetMax(const std::vector<arx::Point3>& pts, int index) { return Extreme(pts, index, true); }
double CArxBaseFun::GetMin(const std::vector<arx::Point3>& pts, int index) { return Extreme(pts, index, false); }

int CArxBaseFun::MsgCmdInfo(const arx::Matrix3d& m) {
  double a[4][4];
  TransMatrix(m, a);
  return VrShareArxFun::MsgCmdInfo("\n%f,%f,%f,%f\n%f,%f,%f,%f\n%f,%f,%f,%f\n%f,%f,%f,%f", a[0][0], a[0][1], a[0][2], a[0][3],
                    a[1][0], a[1][1], a[1][2], a[1][3], a[2][0], a[2][1], a[2][2], a[2][3], a[3][0], a[3][1], a[3][2],
                    a[3][3]);
}

int CArxBaseFun::MsgCmdInfo(const arx::Matrix2d& m) {
  const auto& a = m.m;
  return VrShareArxFun::MsgCmdInfo("\n%f,%f,%f\n%f,%f,%f\n%f,%f,%f", a[0][0], a[0][1], a[0][2], a[1][0], a[1][1], a[1][2], a[2][0],
                    a[2][1], a[2][2]);
}

int CArxBaseFun::MsgCmdInfo(const arx::Point3& p) { return VrShareArxFun::MsgCmdInfo("\n%f,%f,%f", p.x, p.y, p.z); }
int CArxBaseFun::MsgCmdInfo(const arx::Point2& p) { return VrShareArxFun::MsgCmdInfo("\n%f,%f", p.x, p.y); }

int CArxBaseFun::MsgCmdInfo(const std::vector<arx::Point3>& pts) {
  for (const auto& p : pts) MsgCmdInfo(p);
  return 1;
}

int CArxBaseFun::MsgCmdInfo(const std::vector<arx::Point2>& pts) {
  for (const auto& p : pts) MsgCmdInfo(p);
  return 1;
}

}  // namespace VrShareArxFun
