// Distances, angles, areas and point transforms.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "geom_internal.h"

using namespace dk_geom;

float JH_GetDist(float x1, float y1, float x2, float y2) { return get_dist(x1, y1, x2, y2); }
float JH_GetDistance(float x1, float y1, float x2, float y2) { return get_dist(x1, y1, x2, y2); }

// The point comes last here, but first in JH_GetMinDist_PointToLineSection; both end in the same
// SegmentDistance call.
float get_dist_point_segment_2d(float x1, float y1, float x2, float y2, float px, float py) {
  return static_cast<float>(SegmentDistance(px, py, x1, y1, x2, y2));
}
float get_dist_point_segment_2d(const POINT_2D& a, const POINT_2D& b, const POINT_2D& p) {
  return get_dist_point_segment_2d(a.x, a.y, b.x, b.y, p.x, p.y);
}
float JH_GetMinDist_PointToLineSection(float px, float py, float x1, float y1, float x2, float y2) {
  return static_cast<float>(SegmentDistance(px, py, x1, y1, x2, y2));
}
// Only ever widens the box, so the caller must start it from a first point or from inverted
// limits.
void JH_Update_OutLook_Rect(float x, float y, float& xmin, float& ymin, float& xmax, float& ymax) {
  xmin = std::min(xmin, x), xmax = std::max(xmax, x);
  ymin = std::min(ymin, y), ymax = std::max(ymax, y);
}
// Distance to the endless line, not the segment: the cross product is the area of the
// parallelogram on the base len, so dividing by len leaves its height. For (0, 0)-(4, 0) and the
// point (7, 3) it is 12 / 4 = 3, though the point lies past the end.
float JH_GetMinDist_PointToLine(float px, float py, float x1, float y1, float x2, float y2) {
  const double dx = double(x2) - x1, dy = double(y2) - y1, len = std::hypot(dx, dy);
  if (len == 0.0) return get_dist(px, py, x1, y1);
  return static_cast<float>(std::fabs(Cross(dx, dy, double(px) - x1, double(py) - y1)) / len);
}

// Drops a perpendicular from the point and returns 1 if its foot lies on the segment, within tol
// beyond either end. The foot is written in both cases and is not pulled back to an end.
int JH_GetCuiZu_PointToLineSection(float px, float py, float x1, float y1, float x2, float y2, float& fx,
                                   float& fy, float tol) {
  const double dx = double(x2) - x1, dy = double(y2) - y1, len2 = dx * dx + dy * dy;
  // Without a direction the foot is the single point itself, and the answer is whether the point
  // lies within tol of it.
  if (len2 == 0.0) {
    fx = x1;
    fy = y1;
    return get_dist(px, py, x1, y1) <= tol ? 1 : 0;
  }
  const double t = ((double(px) - x1) * dx + (double(py) - y1) * dy) / len2;
  fx = static_cast<float>(x1 + t * dx);
  fy = static_cast<float>(y1 + t * dy);
  // t is a fraction of the segment, so the length tol has to become one too. With length 10 and
  // tol 0.5 the slack is 0.05, and a foot at t = 1.04 still counts.
  const double slack = tol / std::sqrt(len2);
  return (t >= -slack && t <= 1.0 + slack) ? 1 : 0;
}

// For the endless line any t is accepted, so 0 is returned only when the two points coincide. The
// unnamed last argument has no effect.
int JH_GetCuiZu_PointToLine(float px, float py, float x1, float y1, float x2, float y2, float& fx, float& fy,
                            float) {
  const double dx = double(x2) - x1, dy = double(y2) - y1, len2 = dx * dx + dy * dy;
  if (len2 == 0.0) {
    fx = x1;
    fy = y1;
    return 0;
  }
  const double t = ((double(px) - x1) * dx + (double(py) - y1) * dy) / len2;
  fx = static_cast<float>(x1 + t * dx);
  fy = static_cast<float>(y1 + t * dy);
  return 1;
}

// Projects the point along its radius onto the full circle; the return value tells whether that
// spot belongs to the arc.
int JH_GetCuiZu_PointToArc(float px, float py, float xc, float yc, float R, float aStart, float aEnd,
                           float& fx, float& fy, float tol) {
  const double dx = double(px) - xc, dy = double(py) - yc, d = std::hypot(dx, dy);
  // The centre has no direction of its own, so the arc's start point stands in and 0 is returned.
  if (d == 0.0) {
    fx = static_cast<float>(xc + R * std::cos(double(aStart)));
    fy = static_cast<float>(yc + R * std::sin(double(aStart)));
    return 0;
  }
  fx = static_cast<float>(xc + R * dx / d);
  fy = static_cast<float>(yc + R * dy / d);
  // Dividing by R turns the length tol into an angle: tol 0.5 at R = 50 allows 0.01 rad past each
  // end.
  return OnArc(std::atan2(dy, dx), aStart, aEnd, R > 0.0f ? tol / double(R) : 0.0) ? 1 : 0;
}

// ---- angles -------------------------------------------------------------------

double dk_two_line_angle(double ax, double ay, double px, double py, double bx, double by) {
  // Both directions are taken from p as the vertex; exchanging a and b negates the difference
  // handed to Fold.
  const double toA = get_line_angle(px, py, ax, ay), toB = get_line_angle(px, py, bx, by);
  return Fold(toA - toB);
}

float JH_GetAngle(float x0, float y0, float x, float y) { return get_line_angle(x0, y0, x, y); }

// Brings an angle into [0, 2*pi), with 0 for infinities and NaN. fmod keeps the sign of its
// argument, so -1 stays -1 and needs the added turn to become about 5.283.
float JH_Set2PI(float a) {
  constexpr float kTwoPiF = 6.2831855f;
  if (!std::isfinite(a)) return 0.0f;
  a = std::fmod(a, kTwoPiF);
  if (a < 0.0f) a += kTwoPiF;
  if (!(a < kTwoPiF)) a = 0.0f;  // -tiny + 2*pi rounds up to 2*pi
  return a;
}

// ---- areas ----------------------------------------------------------------------

float JH_GetDet_Tri(float x1, float y1, float x2, float y2, float x3, float y3) {
  return det_tri(x1, y1, x2, y2, x3, y3);
}

namespace {

// Shoelace about the first corner, which keeps far-off coordinates accurate.
template <class T>
double SignedArea(int n, const T* x, const T* y) {
  // Fewer than three corners enclose nothing. The outline closes by itself, the sign flips with
  // the direction of travel, and repeating the first corner at the end adds only a zero term.
  if (n < 3 || !x || !y) return 0.0;
  double s = 0.0;
  const double x0 = x[0], y0 = y[0];
  for (int i = 1; i + 1 < n; ++i)
    s += Cross(double(x[i]) - x0, double(y[i]) - y0, double(x[i + 1]) - x0, double(y[i + 1]) - y0);
  return 0.5 * s;
}

// Area centroid, summed relative to the first corner. Returns 1 for a proper area and 0 for a
// fallback. The direction of travel does not matter, as a, sx and sy change sign together. For the
// square (0, 0), (2, 0), (2, 2), (0, 2), a = 4 and sx = 24, so cx = 24 / (6 * 4) = 1.
template <class T>
int Centroid(int n, const T* x, const T* y, T& cx, T& cy) {
  if (n <= 0 || !x || !y) {
    cx = cy = T(0);
    return 0;
  }
  const double x0 = x[0], y0 = y[0];
  double a = 0.0, sx = 0.0, sy = 0.0, ext = 0.0, mx = 0.0, my = 0.0;
  for (int i = 0; i < n; ++i) {
    const double xi = double(x[i]) - x0, yi = double(y[i]) - y0;
    const double xj = double(x[(i + 1) % n]) - x0, yj = double(y[(i + 1) % n]) - y0;
    const double c = Cross(xi, yi, xj, yj);
    a += c;
    sx += (xi + xj) * c;
    sy += (yi + yj) * c;
    mx += xi;
    my += yi;
    ext = std::max({ext, std::fabs(xi), std::fabs(yi)});
  }
  a *= 0.5;
  // Dividing by a vanishing area would throw the result far off, so collinear or coincident
  // corners get the mean of the corners. The limit grows with the square of the extent, as an area
  // does: 1e-8 for an extent of 100.
  if (std::fabs(a) <= 1e-12 * ext * ext || a == 0.0) {
    cx = static_cast<T>(x0 + mx / n);
    cy = static_cast<T>(y0 + my / n);
    return 0;
  }
  cx = static_cast<T>(x0 + sx / (6.0 * a));
  cy = static_cast<T>(y0 + sy / (6.0 * a));
  return 1;
}

// Unsigned angle at p, from 0 to 180 degrees. atan2 keeps its accuracy near both limits, where an
// arc cosine loses digits. If two corners of a triangle coincide, all three of its angles come out
// as 0, and so does max_angle_of_tri.
double CornerAngleDeg(const POINT_2D& p, const POINT_2D& q, const POINT_2D& r) {
  const double ux = double(q.x) - p.x, uy = double(q.y) - p.y, vx = double(r.x) - p.x, vy = double(r.y) - p.y;
  if ((ux == 0.0 && uy == 0.0) || (vx == 0.0 && vy == 0.0)) return 0.0;
  return std::atan2(std::fabs(Cross(ux, uy, vx, vy)), ux * vx + uy * vy) * 180.0 / kPi;
}

}  // namespace

float area_poli(int n, const float* x, const float* y) { return static_cast<float>(SignedArea(n, x, y)); }
double area_poli(int n, const double* x, const double* y) { return SignedArea(n, x, y); }

int centroid_poli(int n, const float* x, const float* y, float& cx, float& cy) { return Centroid(n, x, y, cx, cy); }
// Either output pointer may be null; the locals let the shared routine write through references
// regardless.
int centroid_poli(int n, const float* x, const float* y, float* cx, float* cy) {
  float a = 0.0f, b = 0.0f;
  const int r = Centroid(n, x, y, a, b);
  if (cx) *cx = a;
  if (cy) *cy = b;
  return r;
}
int centroid_poli(int n, const double* x, const double* y, double& cx, double& cy) {
  return Centroid(n, x, y, cx, cy);
}
int centroid_poli(int n, const double* x, const double* y, double* cx, double* cy) {
  double a = 0.0, b = 0.0;
  const int r = Centroid(n, x, y, a, b);
  if (cx) *cx = a;
  if (cy) *cy = b;
  return r;
}

float max_angle_of_tri(const POINT_2D& a, const POINT_2D& b, const POINT_2D& c) {
  return static_cast<float>(std::max({CornerAngleDeg(a, b, c), CornerAngleDeg(b, c, a), CornerAngleDeg(c, a, b)}));
}
float min_angle_of_tri(const POINT_2D& a, const POINT_2D& b, const POINT_2D& c) {
  return static_cast<float>(std::min({CornerAngleDeg(a, b, c), CornerAngleDeg(b, c, a), CornerAngleDeg(c, a, b)}));
}

// ---- arcs -------------------------------------------------------------------------

int JH_GetXYOnArc(float R, float a0, float len, float xc, float yc, float t, float& x, float& y, float tol) {
  // t is the fraction of the arc length len travelled from angle a0, and is not limited to [0, 1].
  // A radius too small to divide by gives the centre and 0.
  if (std::fabs(R) < tol || R == 0.0f) {
    x = xc;
    y = yc;
    return 0;
  }
  const float a = a0 + t * len / R;
  x = xc + R * std::cos(a);
  y = yc + R * std::sin(a);
  return 1;
}

float JH_GetLenArc(float xc, float yc, float x1, float y1, float x2, float y2) {
  const float R = get_dist(xc, yc, x1, y1);
  // The sweep runs from point 1 to point 2 in the direction of increasing angle, so exchanging the
  // points gives the rest of the circle. Equal directions give 0, not a full turn.
  const float sweep = JH_Set2PI(get_line_angle(xc, yc, x2, y2) - get_line_angle(xc, yc, x1, y1));
  return R * sweep;
}

// Centre of the arc through two points with rise h over the chord. For (0, 0)-(8, 0) and h = 2, r
// = (16 + 4) / 4 = 5 and off = 3, so the centre is (4, 3) and the arc bulges to the right of the
// direction of travel. A negative h mirrors this to (4, -3). A zero chord or rise gives the
// chord's midpoint and 0.
int Get_YuanXin_From_ShiGao(float x1, float y1, float x2, float y2, float h, float& xc, float& yc) {
  const double dx = double(x2) - double(x1), dy = double(y2) - double(y1), c = std::sqrt(dx * dx + dy * dy);
  const double mx = 0.5 * (double(x1) + double(x2)), my = 0.5 * (double(y1) + double(y2));
  if (c == 0.0 || h == 0.0f) {
    xc = static_cast<float>(mx);
    yc = static_cast<float>(my);
    return 0;
  }
  // The radius from the half chord and the sagitta; the centre is as far
  // beyond the chord, on the far side from the arc's middle, as r exceeds h.
  const double s = h, r = (c * c / 4.0 + s * s) / (2.0 * s), off = r - s;
  xc = static_cast<float>(mx - dy / c * off);
  yc = static_cast<float>(my + dx / c * off);
  return 1;
}

// ---- transforms ---------------------------------------------------------------------

namespace {
template <class T>
void TurnClockwise(T& x, T& y, double a) {
  // u and v hold the old pair, because x is overwritten before y is computed. With a = pi/2 the
  // point (1, 0) goes to (0, -1), which is also how it reads in axes turned the other way by a.
  const double c = std::cos(a), s = std::sin(a), u = x, v = y;
  x = static_cast<T>(u * c + v * s);
  y = static_cast<T>(-u * s + v * c);
}
}  // namespace

void rotate_coordinate(float& x, float& y, float a) { TurnClockwise(x, y, a); }
void rotate_coordinate(double& x, double& y, double a) { TurnClockwise(x, y, a); }
// Moves the origin to (dx, dy), hence the subtraction; shift_points moves the points themselves
// and adds.
void shift_coordinate(float& x, float& y, float dx, float dy) {
  x -= dx;
  y -= dy;
}
void shift_coordinate(double& x, double& y, double dx, double dy) {
  x -= dx;
  y -= dy;
}
void rotate_points(int n, float* xs, float* ys, float a) {
  if (!xs || !ys) return;
  for (int i = 0; i < n; ++i) TurnClockwise(xs[i], ys[i], a);
}
void shift_points(int n, float* xs, float* ys, float dx, float dy) {
  if (!xs || !ys) return;
  for (int i = 0; i < n; ++i) {
    xs[i] += dx;
    ys[i] += dy;
  }
}
void JH_RotatePoint0(float& x, float& y, float theta) { TurnClockwise(x, y, theta); }
void JH_MovePoint0(float& x, float& y, float dx, float dy) {
  x -= dx;
  y -= dy;
}

// Shifts the segment sideways by d, to the left of its direction, or to the right if d is
// negative. (0, 0)-(4, 0) with d = 1 becomes (0, 1)-(4, 1). Coincident ends have no side, so they
// are copied unchanged and 0 is returned.
int line_offset_left(float x1, float y1, float x2, float y2, float d, float& ox1, float& oy1, float& ox2,
                     float& oy2) {
  const double dx = double(x2) - x1, dy = double(y2) - y1, len = std::hypot(dx, dy);
  if (len == 0.0) {
    ox1 = x1, oy1 = y1, ox2 = x2, oy2 = y2;
    return 0;
  }
  const double nx = -dy / len * d, ny = dx / len * d;  // left normal
  ox1 = static_cast<float>(x1 + nx);
  oy1 = static_cast<float>(y1 + ny);
  ox2 = static_cast<float>(x2 + nx);
  oy2 = static_cast<float>(y2 + ny);
  return 1;
}

// Value at (x, y) of the plane through three corner values, weighted by area ratios that sum to 1.
// For corners (0, 0), (1, 0), (0, 1) with values 10, 20, 30, the point (0.25, 0.5) gives 2.5 + 5 +
// 15 = 22.5. Points outside the triangle extrapolate.
double PinMianChaZhi(double x, double y, const double* xs, const double* ys, const double* vs) {
  const double a = det_tri(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
  if (std::fabs(a) < 1e-12) return vs[0];
  const double l0 = det_tri(x, y, xs[1], ys[1], xs[2], ys[2]) / a;
  const double l1 = det_tri(xs[0], ys[0], x, y, xs[2], ys[2]) / a;
  return l0 * vs[0] + l1 * vs[1] + (1 - l0 - l1) * vs[2];
}
