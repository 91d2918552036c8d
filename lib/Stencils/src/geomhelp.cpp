/*
 * Holds free functions for plane and space geometry: polygon offsetting, segment crossing,
 * interpolation, tolerant comparison, sorted insertion and corner rounding. They share no state,
 * and results leave through return values, references or pointers. Both offset forms walk a closed
 * polygon and hand each corner, with its two neighbours, to OffsetVertex. leftline is a float
 * wrapper round left_line, and cmp asks eq before it orders two values.
 */
#include "stencils/geomhelp.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"

namespace {

constexpr double kStraight = 0.0001;  // |sin| of a corner treated as straight
constexpr double kTiny = 1e-6;
constexpr float kPiF = 3.1415927f;

// New vertex for the corner P0 -> P1 -> P2.
void OffsetVertex(double x0, double y0, double x1, double y1, double x2, double y2, double g, double& ox,
                  double& oy) {
  // Both edges must have length: l1 and l2 are divisors below.
  const double l1 = std::hypot(x1 - x0, y1 - y0);
  const double l2 = std::hypot(x2 - x1, y2 - y1);
  // Start with the corner moved by g along the left normal of the incoming edge. This stands as
  // the answer when the corner is straight.
  ox = x1 + g * (-(y1 - y0)) / l1;
  oy = y1 + g * (x1 - x0) / l1;
  const double u1x = (x1 - x0) / l1, u1y = (y1 - y0) / l1;
  // u2 points back from P2 to P1, so A is the sine of the turn from the first edge to the second,
  // positive for a left turn.
  const double u2x = (x1 - x2) / l2, u2y = (y1 - y2) / l2;
  const double A = u2x * u1y - u1x * u2y;
  // Near a straight corner g / |A| would grow without bound, so the plain normal shift is kept.
  if (std::fabs(A) < kStraight) return;
  const double k = g / std::fabs(A);
  // Corner (1,0) between (0,0) and (1,1) with g = 0.1: u1 = (1,0), u2 = (0,-1), A = 1, k = 0.1,
  // giving (0.9, 0.1). A right turn flips the sign, so the point still lands on the left of
  // travel.
  if (A > 0) {
    ox = x1 - k * (u1x + u2x);
    oy = y1 - k * (u1y + u2y);
  } else {
    ox = x1 + k * (u1x + u2x);
    oy = y1 + k * (u1y + u2y);
  }
}

}  // namespace

// The output arrays must not be the input arrays: each corner reads its neighbours' old
// coordinates, and the last one reads point 0 again.
void offset(int n, const float* x, const float* y, float* ox, float* oy, float g) {
  for (int i = 0; i < n; ++i) {
    const int p = i == 0 ? n - 1 : i - 1, q = i == n - 1 ? 0 : i + 1;
    double rx, ry;
    OffsetVertex(x[p], y[p], x[i], y[i], x[q], y[q], g, rx, ry);
    ox[i] = static_cast<float>(rx);
    oy[i] = static_cast<float>(ry);
  }
}

void offset(CFRegion src, CFRegion& result, float g) {
  const int n = static_cast<int>(src.GetSize());
  result.RemoveAll();
  for (int i = 0; i < n; ++i) {
    const int p = i == 0 ? n - 1 : i - 1, q = i == n - 1 ? 0 : i + 1;
    double rx, ry;
    OffsetVertex(src[p].x, src[p].y, src[i].x, src[i].y, src[q].x, src[q].y, g, rx, ry);
    // Only x and y come from the source point; z and the second CFShoot argument are set to 0.
    result.Add(CFShoot(CFPoint(static_cast<float>(rx), static_cast<float>(ry), 0.0f), 0.0f));
  }
}

void left_line(double x1, double y1, double x2, double y2, double e, double& ox1, double& oy1, double& ox2,
               double& oy2) {
  // (dy, -dx) is the direction turned a quarter turn clockwise, so a positive e shifts to the
  // right of travel, opposite to offset. For (0,0) to (10,0) and e = 1, h = 0.1 and both y become
  // -1.
  const double dx = x2 - x1, dy = y2 - y1;
  const double h = e / std::hypot(dx, dy);
  ox1 = x1 + dy * h, oy1 = y1 - dx * h;
  ox2 = x2 + dy * h, oy2 = y2 - dx * h;
}

void leftline(CFPoint a, CFPoint b, float e, CFPoint& oa, CFPoint& ob) {
  double x1, y1, x2, y2;
  left_line(a.x, a.y, b.x, b.y, e, x1, y1, x2, y2);
  oa.x = static_cast<float>(x1), oa.y = static_cast<float>(y1);
  ob.x = static_cast<float>(x2), ob.y = static_cast<float>(y2);
}

int get_cross_point(const float* P1, const float* P2, const float* Q1, const float* Q2, float* out, float tol) {
  const double a[3] = {double(Q1[0]) - P1[0], double(Q1[1]) - P1[1], double(Q1[2]) - P1[2]};
  const double b[3] = {double(P2[0]) - P1[0], double(P2[1]) - P1[1], double(P2[2]) - P1[2]};
  const double c[3] = {double(Q2[0]) - Q1[0], double(Q2[1]) - Q1[1], double(Q2[2]) - Q1[2]};
  // This is the triple product a · (b × c), which is zero when both lines lie in one plane. Skew
  // lines leave here with out untouched.
  const double det = a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                     a[2] * (b[0] * c[1] - b[1] * c[0]);
  if (std::fabs(det) > kTiny) return 0;
  auto d3 = [](const float* p, const float* q) { return get_dist(p[0], p[1], p[2], q[0], q[1], q[2]); };
  // Segments that meet at an end point within tol do not count as crossing, and out is again left
  // as it was.
  if (d3(P1, Q1) < tol || d3(P1, Q2) < tol || d3(P2, Q1) < tol || d3(P2, Q2) < tol) return 0;

  float u, v;
  auto cross = [&](int i, int j) {
    return line_point_inter(P1[i], P1[j], P2[i], P2[j], Q1[i], Q1[j], Q2[i], Q2[j], u, v) != 0;
  };
  if (cross(0, 1)) {
    // u and v must be stored before the next cross call, which writes both of them again.
    out[0] = u, out[1] = v;
    // The xy view gives no z, so another view supplies it. If neither view crosses, as when both
    // segments lie in a plane of constant z, P1's z serves.
    if (cross(1, 2)) out[2] = v;
    else if (cross(0, 2)) out[2] = v;
    else out[2] = P1[2];
  } else if (cross(1, 2)) {
    out[1] = u, out[2] = v;
    if (cross(0, 2)) out[0] = u;
    else out[0] = P1[0];
  } else if (cross(0, 2)) {
    out[0] = u, out[2] = v;
    out[1] = P1[1];
  }
  // With no projection crossing (segments on one line) the caller's point is
  // tested as it stands: a point given on both segments is where they meet.
  auto onSegment = [&](const float* s, const float* e) {
    // A point lies on a segment when its distances to the two ends add up to the length. As out is
    // filled before this test, it may hold a new point although 0 is returned.
    return std::fabs(d3(s, e) - (d3(out, s) + d3(out, e))) < kTiny;
  };
  return onSegment(P1, P2) && onSegment(Q1, Q2) ? 1 : 0;
}

bool eq(double a, double b, double eps) {
  // The limit is eps * (1 + m), absolute near zero and relative for large values. For 100 and 105
  // with eps 0.01 it is 1.01, so they differ. The test is strict: with eps 0 even identical values
  // are unequal, and cmp then returns 1 for them.
  const double m = std::min(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) < eps + eps * m;
}

int cmp(double a, double b, double eps) {
  if (eq(a, b, eps)) return 0;
  return a >= b ? 1 : -1;
}

int JH_GetXYOnArc(double R, double start, double s, double cx, double cy, double k, double* x, double* y,
                  double minR) {
  // A radius below minR yields the centre and also returns 1, so the result code does not tell the
  // two cases apart.
  if (R < minR) {
    *x = cx, *y = cy;
    return 1;
  }
  // s is a length along the arc, so s / R is the angle walked, and the sign of k sets the
  // direction. With R = 2, start 0, s = π and k = 1 the angle is π/2.
  const double phi = JH_Set2PI(static_cast<float>(start)) + k * s / R;
  *x = cx + R * std::cos(phi);
  *y = cy + R * std::sin(phi);
  return 1;
}

double InterPolation(double x1, double y1, double x2, double y2, double x3, double y3, double f1, double f2) {
  const double D = get_dist(x1, y1, x2, y2);
  if (D < kTiny) return f1;
  // The weight is a ratio of distances and never negative, so a point before the start is weighted
  // like one after it: 1 away on a length of 4 gives 0.25 either way.
  return f1 + get_dist(x1, y1, x3, y3) / D * (f2 - f1);
}

float LinearInsert(float x1, float y1, float x2, float y2, float x, int flag) {
  // With equal abscissas there is no slope, and flag chooses which end's value is returned.
  // Otherwise x may lie outside the interval and the line is extended.
  if (std::fabs(x2 - x1) < kTiny) return flag ? y2 : y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

int Add_Float_To_FloatArray(CArray<float, float>& arr, float v) {
  // The array must already be ascending. Near-equal values are looked for first, so a refused
  // value changes nothing.
  for (int i = 0; i < arr.GetSize(); ++i)
    if (std::fabs(arr[i] - v) < kTiny) return 0;
  for (int i = 0; i < arr.GetSize(); ++i)
    if (arr[i] > v) {
      arr.InsertAt(i, v);
      return 1;
    }
  arr.Add(v);
  return 1;
}

int AddOneCFPoint2Array(CArray<CFPoint, CFPoint>* arr, CFPoint pt, int desc, float t) {
  // The whole array is searched for a near-equal point before any place is chosen, because the
  // place may come before the duplicate.
  for (int i = 0; i < arr->GetSize(); ++i) {
    const CFPoint& e = (*arr)[i];
    if (std::fabs(pt.x - e.x) <= t && std::fabs(pt.y - e.y) <= t && std::fabs(pt.z - e.z) <= t) return 0;
  }
  const float s = desc ? -1.0f : 1.0f;  // descending: every comparison turned round
  for (int i = 0; i < arr->GetSize(); ++i) {
    const CFPoint& e = (*arr)[i];
    const float dx = pt.x - e.x, dy = pt.y - e.y, dz = pt.z - e.z;
    // Insert before the first element that pt precedes by x, then y, then z; a later axis counts
    // only when the earlier ones agree within t. Ascending, (1,2,0) passes (0,9,0) and goes before
    // (1,5,0), as dx = 0 and dy = -3.
    if (s * dx < -t || (std::fabs(dx) < t && s * dy < -t) ||
        (std::fabs(dx) < t && std::fabs(dy) < t && s * dz < -t)) {
      arr->InsertAt(i, pt);
      return 1;
    }
  }
  arr->Add(pt);
  return 1;
}

void SortFloatArray(int n, float* keys, float* companions) {
  // Selection sort in which each swap of keys is repeated on companions. Equal keys may change
  // their relative order: keys 2, 2, 1 end with the first 2 last.
  for (int i = 0; i + 1 < n; ++i) {
    int k = i;
    for (int j = i + 1; j < n; ++j)
      if (keys[j] < keys[k]) k = j;
    if (k != i) {
      std::swap(keys[i], keys[k]);
      std::swap(companions[i], companions[k]);
    }
  }
}

int Fillet(float x0, float y0, float x1, float y1, float x2, float y2, float R, float& cx, float& cy, float& t1x,
           float& t1y, float& t2x, float& t2y) {
  if (std::fabs(JH_GetDet_Tri(x0, y0, x1, y1, x2, y2)) < kTiny) {
    cx = cy = t1x = t1y = t2x = t2y = 0;
    return -1;
  }
  const float a1 = JH_GetAngle(x0, y0, x1, y1), a2 = JH_GetAngle(x0, y0, x2, y2);
  // Exchange the arms so that a1 <= a2, and exchange the tangent outputs with them so that t1
  // still belongs to the arm towards P1. The call cannot recurse again.
  if (a1 > a2) return Fillet(x0, y0, x2, y2, x1, y1, R, cx, cy, t2x, t2y, t1x, t1y);
  float px1 = x1, py1 = y1, px2 = x2, py2 = y2;
  JH_MovePoint0(px1, py1, x0, y0);
  JH_MovePoint0(px2, py2, x0, y0);
  // Turn so that the reference arm lies on +x; the opening angle is the other arm's direction.
  float q2x = px2, q2y = py2;
  JH_RotatePoint0(q2x, q2y, a1);
  float ref = a1, theta = JH_GetAngle(0, 0, q2x, q2y);
  bool refIsFirst = true;
  // An angle of π or more means the smaller opening lies on the other side, so it is measured from
  // the second arm instead. Arms at 0 and 3π/2 give 3π/2 here, then π/2 from the second arm.
  if (!(theta < kPiF)) {
    float q1x = px1, q1y = py1;
    JH_RotatePoint0(q1x, q1y, a2);
    ref = a2;
    theta = JH_GetAngle(0, 0, q1x, q1y);
    refIsFirst = false;
  }
  // d is the distance from the corner to either tangent point. For a 60° opening and R = 2 it is 2
  // / tan 30°, about 3.46, with the centre at (d, R).
  const float d = R / std::tan(theta / 2);
  float ccx = d, ccy = R, rx = d, ry = 0;
  float ox = d * std::cos(theta), oy = d * std::sin(theta);
  // Back: turn by +ref (JH_RotatePoint0 turns by -angle) and move by +P0.
  auto back = [&](float& x, float& y) {
    JH_RotatePoint0(x, y, -ref);
    x += x0, y += y0;
  };
  back(ccx, ccy), back(rx, ry), back(ox, oy);
  cx = ccx, cy = ccy;
  // The point on the reference arm belongs to P1 or P2 depending on which arm was laid on +x.
  if (refIsFirst) {
    t1x = rx, t1y = ry, t2x = ox, t2y = oy;
  } else {
    t2x = rx, t2y = ry, t1x = ox, t1y = oy;
  }
  return 0;
}
