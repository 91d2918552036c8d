// Plane and space geometry of the drawing library: pure functions, no state.
//
// Conventions and choices (callers rely on them; keep them):
// - Angles are radians. Directions are counter-clockwise from +x and reduced
//   into [0, 2*pi): a result never equals 2*pi (it becomes 0).
// - get_two_line_angle (P, Q, R) is the angle at the middle point Q swept
//   CLOCKWISE from the ray Q->P to the ray Q->R, in [0, 2*pi). Walking P->Q
//   and turning left gives less than pi, straight on gives pi, turning right
//   more than pi, going straight back 0. The region tracer picks the smallest
//   value, i.e. the sharpest left turn.
// - Signed areas (det_tri, area_tri, area_poli) are positive for
//   counter-clockwise corners.
// - Tolerances are absolute distances in the caller's length unit. A meeting
//   "within tol" means the two figures come within tol of each other; in
//   particular a crossing exactly at, or within tol of, a segment's end COUNTS.
// - Arcs run counter-clockwise from aStart to aEnd (radians). aEnd may pass
//   2*pi (pi .. 2*pi, 3*pi/2 .. 5*pi/2); aEnd < aStart is read modulo 2*pi;
//   a span of 2*pi or more is the whole circle. Angular slack is tol / R.
// - Two crossing points of a segment (with a circle or an arc) come in their
//   order along the segment from its first point.
// - Circle-circle and arc-arc: the first point lies on the left of the ray
//   from the first centre to the second centre.
// - in_domain and JH_TestPointIn_TuPolygon count a point on the boundary
//   (within 1e-5, resp. within tol) as inside.
// - Point transforms: rotate_coordinate, rotate_points and JH_RotatePoint0
//   turn CLOCKWISE by their angle (coordinates in axes turned by the angle:
//   a point at direction a lands on +x); shift_coordinate and JH_MovePoint0
//   subtract their offset, shift_points ADDS it (each as its callers use it).
// - 3x3 matrices are row-major. form_zhigan_lamda and form_vecter_lamda give
//   M with global = M * local (form_zhigan_lamda: column j is local axis j);
//   form_euler_lamda gives G with local = G * global (row i is local axis i).
#pragma once

#include <cmath>
#include <type_traits>

// A point of two floats (mesh quality and distance helpers).
struct POINT_2D {
  float x = 0.0f;
  float y = 0.0f;
};

namespace dk_geom_detail {
template <class... T>
using real_t = std::common_type_t<float, T...>;
template <class... T>
concept all_arithmetic = (std::is_arithmetic_v<T> && ...);
constexpr double kTwoPi = 6.283185307179586;
// atan2 folded into [0, 2*pi) in the result type R.
template <class R>
R fold_angle(double a) {
  if (a < 0.0) a += kTwoPi;
  R r = static_cast<R>(a);
  if (!(r < static_cast<R>(kTwoPi))) r = R(0);
  return r;
}
}  // namespace dk_geom_detail

// ---- distances ------------------------------------------------------------
// Float when every argument is float (or integer), double otherwise.
template <class A, class B, class C, class D>
  requires dk_geom_detail::all_arithmetic<A, B, C, D>
dk_geom_detail::real_t<A, B, C, D> get_dist(A x1, B y1, C x2, D y2) {
  const double dx = double(x2) - double(x1), dy = double(y2) - double(y1);
  return static_cast<dk_geom_detail::real_t<A, B, C, D>>(std::sqrt(dx * dx + dy * dy));
}
template <class A, class B, class C, class D, class E, class F>
  requires dk_geom_detail::all_arithmetic<A, B, C, D, E, F>
dk_geom_detail::real_t<A, B, C, D, E, F> get_dist(A x1, B y1, C z1, D x2, E y2, F z2) {
  const double dx = double(x2) - double(x1), dy = double(y2) - double(y1), dz = double(z2) - double(z1);
  return static_cast<dk_geom_detail::real_t<A, B, C, D, E, F>>(std::sqrt(dx * dx + dy * dy + dz * dz));
}
float JH_GetDist(float x1, float y1, float x2, float y2);
float JH_GetDistance(float x1, float y1, float x2, float y2);

// Distance from P to the segment 1-2 (to the point when the segment has no length).
float get_dist_point_segment_2d(float x1, float y1, float x2, float y2, float px, float py);
float get_dist_point_segment_2d(const POINT_2D& a, const POINT_2D& b, const POINT_2D& p);
float JH_GetMinDist_PointToLineSection(float px, float py, float x1, float y1, float x2, float y2);
// Grows the rectangle (xmin, ymin)-(xmax, ymax) so that it holds (x, y).
void JH_Update_OutLook_Rect(float x, float y, float& xmin, float& ymin, float& xmax, float& ymax);
// Distance from P to the unbounded line through 1 and 2.
float JH_GetMinDist_PointToLine(float px, float py, float x1, float y1, float x2, float y2);

// Foot of the perpendicular from P. Segment form: 1 when the foot lies on the
// segment within tol, else 0 (the foot on the line is written either way).
// Line form: 1 with the foot, 0 (foot = the point 1) when 1 and 2 coincide.
int JH_GetCuiZu_PointToLineSection(float px, float py, float x1, float y1, float x2, float y2, float& fx,
                                   float& fy, float tol);
int JH_GetCuiZu_PointToLine(float px, float py, float x1, float y1, float x2, float y2, float& fx, float& fy,
                            float tol);
// Radial projection of P on the circle (xc, yc, R); 1 when it lies on the arc
// aStart..aEnd within tol (P at the centre: 0, foot = the arc's start).
int JH_GetCuiZu_PointToArc(float px, float py, float xc, float yc, float R, float aStart, float aEnd,
                           float& fx, float& fy, float tol);

// ---- angles ---------------------------------------------------------------
// Direction of 1->2 in [0, 2*pi); 0 for coincident points.
template <class A, class B, class C, class D>
  requires dk_geom_detail::all_arithmetic<A, B, C, D>
dk_geom_detail::real_t<A, B, C, D> get_line_angle(A x1, B y1, C x2, D y2) {
  const double dx = double(x2) - double(x1), dy = double(y2) - double(y1);
  if (dx == 0.0 && dy == 0.0) return 0;
  return dk_geom_detail::fold_angle<dk_geom_detail::real_t<A, B, C, D>>(std::atan2(dy, dx));
}
// Angle at (px, py) clockwise from the ray towards (ax, ay) to the ray towards (bx, by).
double dk_two_line_angle(double ax, double ay, double px, double py, double bx, double by);
template <class A, class B, class C, class D, class E, class F>
  requires dk_geom_detail::all_arithmetic<A, B, C, D, E, F>
dk_geom_detail::real_t<A, B, C, D, E, F> get_two_line_angle(A ax, B ay, C px, D py, E bx, F by) {
  using R = dk_geom_detail::real_t<A, B, C, D, E, F>;
  const R a = static_cast<R>(dk_two_line_angle(ax, ay, px, py, bx, by));
  return a < static_cast<R>(dk_geom_detail::kTwoPi) ? a : R(0);
}
// Direction of the vector from (x0, y0) to (x, y), [0, 2*pi).
float JH_GetAngle(float x0, float y0, float x, float y);
// The angle reduced into [0, 2*pi) in single precision (2*pi = 6.2831855f).
float JH_Set2PI(float a);

// ---- areas ----------------------------------------------------------------
// Twice the signed area of the triangle 1-2-3: (x2-x1)(y3-y1) - (x3-x1)(y2-y1).
template <class A, class B, class C, class D, class E, class F>
  requires dk_geom_detail::all_arithmetic<A, B, C, D, E, F>
dk_geom_detail::real_t<A, B, C, D, E, F> det_tri(A x1, B y1, C x2, D y2, E x3, F y3) {
  using R = dk_geom_detail::real_t<A, B, C, D, E, F>;
  return static_cast<R>((double(x2) - double(x1)) * (double(y3) - double(y1)) -
                        (double(x3) - double(x1)) * (double(y2) - double(y1)));
}
float JH_GetDet_Tri(float x1, float y1, float x2, float y2, float x3, float y3);
// Signed triangle area (half of det_tri).
template <class A, class B, class C, class D, class E, class F>
  requires dk_geom_detail::all_arithmetic<A, B, C, D, E, F>
dk_geom_detail::real_t<A, B, C, D, E, F> area_tri(A x1, B y1, C x2, D y2, E x3, F y3) {
  return det_tri(x1, y1, x2, y2, x3, y3) / 2;
}
// Signed polygon area (closed implicitly), positive counter-clockwise.
float area_poli(int n, const float* x, const float* y);
double area_poli(int n, const double* x, const double* y);
// Centroid of the polygon's area. 1 on success; for a polygon without area
// (|A| < 1e-12 of its extent squared) the mean of the corners and 0.
int centroid_poli(int n, const float* x, const float* y, float& cx, float& cy);
int centroid_poli(int n, const float* x, const float* y, float* cx, float* cy);
int centroid_poli(int n, const double* x, const double* y, double& cx, double& cy);
int centroid_poli(int n, const double* x, const double* y, double* cx, double* cy);
// The value at (x, y) of the plane through the triangle's three corner values
// (area coordinates; the point may lie outside). A triangle without area
// (twice its area below 1e-12) gives its first corner's value.
double PinMianChaZhi(double x, double y, const double* xs, const double* ys, const double* vs);
// Largest / smallest interior angle of a triangle, in DEGREES (0 for a degenerate corner).
float max_angle_of_tri(const POINT_2D& a, const POINT_2D& b, const POINT_2D& c);
float min_angle_of_tri(const POINT_2D& a, const POINT_2D& b, const POINT_2D& c);

// ---- points, segments and polygons ----------------------------------------
// Non-zero when (x, y) lies inside the polygon or on its boundary (within 1e-5).
int in_domain(int n, const float* xs, const float* ys, float x, float y);
int in_domain(int n, const double* xs, const double* ys, double x, double y);
// in_domain in one pass that measures only the edges within reach of the
// point, for callers that also ask whether the point lies on an edge: onEdge
// is set when some edge lies within tol of it (its distance as
// get_dist_point_segment_2d gives it).
int in_domain_on_edge(int n, const float* xs, const float* ys, float x, float y, float tol, int* onEdge);
// Non-zero inside the polygon or within tol of its boundary.
int JH_TestPointIn_TuPolygon(float x, float y, int n, const float* xs, const float* ys, float tol);
// 1 when (x, y) lies on the segment 1-2 within tol (ends included).
int JH_TestPointIn_LineSection(float x, float y, float x1, float y1, float x2, float y2, float tol);
// 1 when the segment / the arc meets the polygon: crosses or touches its
// boundary within tol, or lies inside it.
int JH_TestCrossRegon_LineSection_TuPolygon(int n, const float* xs, const float* ys, float x1, float y1,
                                            float x2, float y2, float tol);
int _JH_TestCrossRegon_Arc_TuPolygon(int n, const float* xs, const float* ys, float xc, float yc, float R,
                                     float a1, float a2, float tol);

// One edge of a domain boundary: from its start point to the next record's
// start point (the last back to the first), straight or an arc about the
// centre; an arc runs counter-clockwise when m_bForward is 1, clockwise when 0.
struct CDomainEdge {
  int m_nFlag = 1;   // first integer (callers set 1)
  int m_nFlag2 = 1;  // second integer
  int m_bArc = 0;
  float m_fx = 0.0f, m_fy = 0.0f;    // start point
  float m_fxc = 0.0f, m_fyc = 0.0f;  // arc centre
  int m_bForward = 1;
};

// Area, perimeter, centroid and point test of a boundary of CDomainEdge records.
class CPointInDomain {
 public:
  CPointInDomain() = default;
  // Enclosed area, always >= 0 whatever the boundary's orientation.
  float Get_Area(int n, const CDomainEdge* edges) const;
  float Get_ZhouChang(int n, const CDomainEdge* edges) const;
  // 1 with the centroid; 0 (centroid = first start point) without area.
  int Get_Centroid(int n, const CDomainEdge* edges, float& cx, float& cy) const;
  // 1 inside or within tol of the boundary.
  int Point_In_Domain(int n, const CDomainEdge* edges, float x, float y, float tol) const;
};

// ---- lines and intersections ----------------------------------------------
// a*x + b*y + c = 0 through the two points; 0 when they coincide (a = b = c = 0).
int line_func(float x1, float y1, float x2, float y2, float& a, float& b, float& c);
// Crossing of two such lines; 0 (x, y unchanged) when parallel.
int line_func_inter(float a1, float b1, float c1, float a2, float b2, float c2, float& x, float& y);
// Crossing of the unbounded lines 1-2 and 3-4; 0 only when exactly parallel.
int line_point_inter(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                     float& y);
// The same; 0 when the sine of the angle between the lines is below tol.
int JH_GetInterPoint_Line(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                          float& x, float& y, float tol);
// Segments 1-2 and 3-4 meeting within tol: 1 with the point, else 0. A
// collinear overlap gives 1 with the overlap's end nearest to point 1.
int JH_GetInterPoint_LineSection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                 float& x, float& y, float tol);
// The above in units 1000 times smaller: coordinates times 1000, point divided by 1000.
int JH_GetInterPoint_LineSection_New(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                     float y4, float& x, float& y, float tol);
// 0 none, 1 one meeting point (written), 2 collinear overlap longer than tol
// (the overlap's end nearest to point 1 is written).
int JH_GetInterPoint_LineSection_LineSection(float x1, float y1, float x2, float y2, float x3, float y3,
                                             float x4, float y4, float& x, float& y, float tol);
// Crossings (0, 1 or 2) of the segment with the arc aStart..aEnd of the circle (xc, yc, R).
int JH_GetInterPoint_LineSection_Arc(float x1, float y1, float x2, float y2, float xc, float yc, float R,
                                     float aStart, float aEnd, float& p1x, float& p1y, float& p2x, float& p2y,
                                     float tol);
// Crossings (0, 1 or 2) of the segment with the whole circle.
int JH_GetInterPoint_Circle_LineSection(float xc, float yc, float R, float x1, float y1, float x2, float y2,
                                        float& p1x, float& p1y, float& p2x, float& p2y, float tol);
// Common points (0, 1 or 2) of two circles; concentric circles give 0.
int JH_GetInterPoint_Circle_Circle(float xc1, float yc1, float R1, float xc2, float yc2, float R2, float& p1x,
                                   float& p1y, float& p2x, float& p2y, float tol);
// Common points of two arcs that lie on both (0, 1 or 2).
int JH_GetInterPoint_Arc_Arc(float xc1, float yc1, float R1, float a1s, float a1e, float xc2, float yc2,
                             float R2, float a2s, float a2e, float& p1x, float& p1y, float& p2x, float& p2y,
                             float tol);
// 3-D segments a1-a2 and b1-b2 (float[3] each): 1 when they meet within tol
// at a point that is not an end of both (a shared end, or a T at an end of
// both, gives 0); the point (midway between the nearest points) into p.
// Parallel segments give 0.
int get_break_point(const float* a1, const float* a2, const float* b1, const float* b2, float* p, float tol);

// ---- arcs -------------------------------------------------------------------
// Point at the fraction t of the arc of radius R that starts at angle a0 and
// runs counter-clockwise for the length len about (xc, yc). 1; 0 (the centre)
// when R < tol.
int JH_GetXYOnArc(float R, float a0, float len, float xc, float yc, float t, float& x, float& y, float tol);
// Length of the arc about the centre counter-clockwise from P1 to P2 (radius |C P1|).
float JH_GetLenArc(float xc, float yc, float x1, float y1, float x2, float y2);
// Centre of the arc from P1 to P2 whose middle stands the sagitta h off the
// chord, to the right of the direction P1->P2 (h < 0: to the left), so that
// walking P1->P2 the arc sags away on the right and the centre lies on the
// left once h is below half the chord. 1; 0 (the chord's middle) when the
// points coincide or h is 0.
int Get_YuanXin_From_ShiGao(float x1, float y1, float x2, float y2, float h, float& xc, float& yc);

// ---- transforms -------------------------------------------------------------
void rotate_coordinate(float& x, float& y, float a);
void rotate_coordinate(double& x, double& y, double a);
void shift_coordinate(float& x, float& y, float dx, float dy);
void shift_coordinate(double& x, double& y, double dx, double dy);
void rotate_points(int n, float* xs, float* ys, float a);
void shift_points(int n, float* xs, float* ys, float dx, float dy);
void JH_RotatePoint0(float& x, float& y, float theta);
void JH_MovePoint0(float& x, float& y, float dx, float dy);
// The segment moved by d to the left of its direction 1->2 (d < 0: to the right).
// 0 (ends copied unchanged) for a segment without length.
int line_offset_left(float x1, float y1, float x2, float y2, float d, float& ox1, float& oy1, float& ox2,
                     float& oy2);
// M (3x3) whose rows are v1, v2, v3 as given: global = M * local.
void form_vecter_lamda(const float* v1, const float* v2, const float* v3, float* M);
// p <- origin + M * p (origin may be null: the origin).
void xyz_to_XYZ(const float* origin, const float* M, float* p);
// Bar from (xs[0], ys[0], zs[0]) to (xs[1], ys[1], zs[1]) rolled by beta:
// column 0 of R is the bar direction; before the roll local y is Z x x
// (horizontal), or global Y for a vertical bar, and local z = x x y; the roll
// turns y and z about x by beta. global = R * local. 0 (identity) for a bar
// without length.
int form_zhigan_lamda(const float* xs, const float* ys, const float* zs, float beta, float* R);
int form_zhigan_lamda(const double* xs, const double* ys, const double* zs, double beta, double* R);
// Classical z-x-z Euler angles (precession psi, nutation theta, spin phi):
// G = Rz(phi) * Rx(theta) * Rz(psi) as axis rotations, local = G * global.
void form_euler_lamda(float psi, float theta, float phi, float* G);
void form_euler_lamda(double psi, double theta, double phi, double* G);
void form_euler_lamda(const double* angles, double* G);
