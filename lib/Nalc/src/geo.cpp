/*
 * Tests how points, boxes, segments and convex polygons meet in the plane, within a caller's
 * tolerance. The central step moves and turns a segment onto the x axis, so crossing and
 * on-segment questions become plain range checks. Nothing is stored between calls; results come
 * back by return value or through pointers.
 */
#include "nalc/geo.h"

#include <algorithm>
#include <cmath>

namespace nalc {

void Geo_Move(double* x, double* y, double ox, double oy) { *x -= ox, *y -= oy; }

// Gives the point's coordinates in axes turned counter-clockwise by a, so a segment at angle a
// falls on the x axis; calling with -a undoes it.
void Geo_Rotate(double* x, double* y, double a) {
  const double c = std::cos(a), s = std::sin(a), u = *x, v = *y;
  *x = u * c + v * s, *y = v * c - u * s;
}

// The result runs from 0 up to 2π: (0,0) to (-1,-1) has atan 0.785, plus π gives 3.927. Coincident
// points give π/2.
double Geo_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (dx == 0) return dy >= 0 ? 1.570796326795 : 4.712388980385;
  const double t = std::atan(dy / dx);
  if (dx >= 0) return dy >= 0 ? t : t + 6.28318530718;
  return t + 3.14159265358979;
}

double Geo_Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Twice the signed area, positive when the three points turn counter-clockwise.
double Geo_Area2(double x1, double y1, double x2, double y2, double x3, double y3) {
  return x1 * y2 + x2 * y3 + x3 * y1 - x2 * y1 - y2 * x3 - x1 * y3;
}

// The line is B·x - A·y + C = 0; dividing by the larger difference keeps the slope within ±1.
void Geo_LineCoef(double x1, double y1, double x2, double y2, double* A, double* B, double* C) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dy) > std::fabs(dx)) {
    *A = dx / dy, *B = 1, *C = y1 * *A - x1;
  } else {
    *A = 1, *B = dy / dx, *C = y1 - x1 * *B;
  }
}

void Geo_BoxAdd(double* xmin, double* ymin, double* xmax, double* ymax, double x, double y) {
  *xmin = std::min(*xmin, x), *ymin = std::min(*ymin, y), *xmax = std::max(*xmax, x), *ymax = std::max(*ymax, y);
}

// Both directions are tested because one interval may contain the other.
int Geo_Overlap(double lo1, double hi1, double lo2, double hi2, double tol) {
  auto within = [](double v, double lo, double hi) { return v > lo && v < hi; };
  return within(lo2, lo1 - tol, hi1 + tol) || within(hi2, lo1 - tol, hi1 + tol) || within(lo1, lo2 - tol, hi2 + tol) ||
         within(hi1, lo2 - tol, hi2 + tol);
}

int Geo_BoxOverlap(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2, double by2, double tol) {
  return Geo_Overlap(ax1, ax2, bx1, bx2, tol) && Geo_Overlap(ay1, ay2, by1, by2, tol);
}

int Geo_PtInConvex(double px, double py, int n, const double* xs, const double* ys, double tol) {
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double c = Geo_Dist(xs[i], ys[i], xs[j], ys[j]);
    // The area is edge length times distance, so scaling tol by the length makes it a distance;
    // vertices must run counter-clockwise.
    if (Geo_Area2(xs[i], ys[i], xs[j], ys[j], px, py) < -tol * c) return 0;
  }
  return 1;
}

int Geo_SegInPoly(int n, const double* xs, const double* ys, double ax, double ay, double bx, double by, double tol) {
  // A segment wholly inside crosses no edge, so its ends are tested first.
  if (Geo_PtInConvex(ax, ay, n, xs, ys, tol) || Geo_PtInConvex(bx, by, n, xs, ys, tol)) return 1;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if (Geo_SegMeet(xs[i], ys[i], xs[j], ys[j], ax, ay, bx, by, tol)) return 1;
  }
  return 0;
}

int Geo_SegSeg(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x, double* y, double tol) {
  if (!Geo_BoxOverlap(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), std::min(x3, x4), std::min(y3, y4),
                      std::max(x3, x4), std::max(y3, y4), tol))
    return 0;
  const double L = Geo_Dist(x1, y1, x2, y2), a = Geo_Angle(x1, y1, x2, y2);
  double u3 = x3, v3 = y3, u4 = x4, v4 = y4;
  Geo_Move(&u3, &v3, x1, y1), Geo_Move(&u4, &v4, x1, y1);
  Geo_Rotate(&u3, &v3, a), Geo_Rotate(&u4, &v4, a);
  // Both ends lie on one side of the first segment's line.
  if ((v3 > tol && v4 > tol) || (v3 < -tol && v4 < -tol)) return 0;
  double A, B, C;
  Geo_LineCoef(u3, v3, u4, v4, &A, &B, &C);
  if (std::fabs(B) >= 1e-5) {
    // Where y = 0: (1,-1)-(3,1) against (0,0)-(4,0) has B = 1, C = -2, so t = 2.
    const double t = -C / B;
    if (t < -tol || t > L + tol) return 0;
    double px = t, py = 0;
    Geo_Rotate(&px, &py, -a);
    if (x) *x = px + x1;
    if (y) *y = py + y1;
    return 1;
  }
  // Parallel segments: 2 means they share a line, and x and y stay unset.
  return std::fabs(C) < tol ? 2 : 0;
}

int Geo_SegMeet(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double tol) {
  double x, y;
  const int r = Geo_SegSeg(x1, y1, x2, y2, x3, y3, x4, y4, &x, &y, tol);
  return r == 1 || r == 2;
}

int Geo_PtOnSeg(double px, double py, double ax, double ay, double bx, double by, double tol) {
  const double L = Geo_Dist(ax, ay, bx, by);
  double u = px, v = py;
  Geo_Move(&u, &v, ax, ay);
  Geo_Rotate(&u, &v, Geo_Angle(ax, ay, bx, by));
  // u runs along the segment, v across it.
  return u >= -tol && u <= L + tol && v >= -tol && v <= tol;
}

}  // namespace nalc
