// Crossings of lines, segments, circles and arcs.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "geom_internal.h"

using namespace dk_geom;

int line_func(float x1, float y1, float x2, float y2, float& a, float& b, float& c) {
  a = y2 - y1;
  b = x1 - x2;
  c = static_cast<float>(double(x2) * y1 - double(x1) * y2);
  return (x1 == x2 && y1 == y2) ? 0 : 1;
}

int line_func_inter(float a1, float b1, float c1, float a2, float b2, float c2, float& x, float& y) {
  const double det = double(a1) * b2 - double(a2) * b1;
  const double scale = std::hypot(double(a1), double(b1)) * std::hypot(double(a2), double(b2));
  if (det == 0.0 || std::fabs(det) <= 1e-12 * scale) return 0;
  x = static_cast<float>((double(b1) * c2 - double(b2) * c1) / det);
  y = static_cast<float>((double(a2) * c1 - double(a1) * c2) / det);
  return 1;
}

namespace {

// Crossing of the unbounded lines; false when the sine of their angle is at most sinTol.
bool LineCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
               double sinTol, double& t, double& u) {
  const double d1x = x2 - x1, d1y = y2 - y1, d2x = x4 - x3, d2y = y4 - y3;
  const double den = Cross(d1x, d1y, d2x, d2y);
  const double scale = std::hypot(d1x, d1y) * std::hypot(d2x, d2y);
  if (den == 0.0 || scale == 0.0 || std::fabs(den) <= sinTol * scale) return false;
  t = Cross(x3 - x1, y3 - y1, d2x, d2y) / den;
  u = Cross(x3 - x1, y3 - y1, d1x, d1y) / den;
  return true;
}

}  // namespace

int line_point_inter(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                     float& y) {
  double t = 0.0, u = 0.0;
  if (!LineCross(x1, y1, x2, y2, x3, y3, x4, y4, 0.0, t, u)) return 0;
  x = static_cast<float>(x1 + t * (double(x2) - x1));
  y = static_cast<float>(y1 + t * (double(y2) - y1));
  return 1;
}

int JH_GetInterPoint_Line(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                          float& x, float& y, float tol) {
  double t = 0.0, u = 0.0;
  if (!LineCross(x1, y1, x2, y2, x3, y3, x4, y4, std::fabs(double(tol)), t, u)) return 0;
  x = static_cast<float>(x1 + t * (double(x2) - x1));
  y = static_cast<float>(y1 + t * (double(y2) - y1));
  return 1;
}

namespace {

// True when the boxes [ax0, ax1] x [ay0, ay1] and [bx0, bx1] x [by0, by1] (ends in
// any order) stand more than `gap` apart on an axis: then no two of their points
// come within `gap` of each other, and the tests below need not look further.
bool BoxesApart(double ax0, double ax1, double ay0, double ay1, double bx0, double bx1, double by0, double by1,
                double gap) {
  if (ax0 > ax1) std::swap(ax0, ax1);
  if (ay0 > ay1) std::swap(ay0, ay1);
  if (bx0 > bx1) std::swap(bx0, bx1);
  if (by0 > by1) std::swap(by0, by1);
  // The rounding of the exact tests' arithmetic, well inside the margin.
  const double scale = 1.0 + std::max({std::fabs(ax0), std::fabs(ax1), std::fabs(ay0), std::fabs(ay1),
                                       std::fabs(bx0), std::fabs(bx1), std::fabs(by0), std::fabs(by1)});
  gap += 1e-9 * scale;
  return bx0 - ax1 > gap || ax0 - bx1 > gap || by0 - ay1 > gap || ay0 - by1 > gap;
}

// The common work of the segment tests: 0 none, 1 a meeting point, 2 a
// collinear overlap longer than tol; (x, y) the point (the overlap's end nearest to point 1).
int MeetSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                 double tol, double& x, double& y) {
  tol = std::fabs(tol);
  // Every meeting below lies within tol of both segments.
  if (BoxesApart(x1, x2, y1, y2, x3, x4, y3, y4, 2.0 * tol)) return 0;
  const double len1 = std::hypot(x2 - x1, y2 - y1), len2 = std::hypot(x4 - x3, y4 - y3);
  // A segment shorter than tol is a point.
  if (len1 <= tol || len2 <= tol) {
    const bool firstIsPoint = len1 <= tol;
    const double px = firstIsPoint ? x1 : x3, py = firstIsPoint ? y1 : y3;
    const double d = firstIsPoint ? SegmentDistance(px, py, x3, y3, x4, y4) : SegmentDistance(px, py, x1, y1, x2, y2);
    if (d > tol) return 0;
    x = px;
    y = py;
    return 1;
  }
  // Collinear: each end within tol of the other segment's line.
  auto lineDist = [](double px, double py, double ax, double ay, double bx, double by, double len) {
    return std::fabs(Cross(bx - ax, by - ay, px - ax, py - ay)) / len;
  };
  if (lineDist(x3, y3, x1, y1, x2, y2, len1) <= tol && lineDist(x4, y4, x1, y1, x2, y2, len1) <= tol &&
      lineDist(x1, y1, x3, y3, x4, y4, len2) <= tol && lineDist(x2, y2, x3, y3, x4, y4, len2) <= tol) {
    const double ux = (x2 - x1) / len1, uy = (y2 - y1) / len1;
    const double s3 = (x3 - x1) * ux + (y3 - y1) * uy, s4 = (x4 - x1) * ux + (y4 - y1) * uy;
    const double lo = std::max(0.0, std::min(s3, s4)), hi = std::min(len1, std::max(s3, s4));
    if (hi - lo < -tol) return 0;
    const double s = hi - lo > tol ? lo : 0.5 * (lo + hi);
    x = x1 + s * ux;
    y = y1 + s * uy;
    return hi - lo > tol ? 2 : 1;
  }
  // A proper crossing, or one within tol of the ends.
  double t = 0.0, u = 0.0;
  if (LineCross(x1, y1, x2, y2, x3, y3, x4, y4, 1e-12, t, u)) {
    const double s1 = tol / len1, s2 = tol / len2;
    if (t >= -s1 && t <= 1.0 + s1 && u >= -s2 && u <= 1.0 + s2) {
      x = x1 + t * (x2 - x1);
      y = y1 + t * (y2 - y1);
      return 1;
    }
  }
  // Shallow angles: an end lying within tol of the other segment still meets it.
  struct End {
    double px, py, ax, ay, bx, by;
  };
  const End ends[4] = {{x1, y1, x3, y3, x4, y4}, {x2, y2, x3, y3, x4, y4}, {x3, y3, x1, y1, x2, y2},
                       {x4, y4, x1, y1, x2, y2}};
  for (const End& e : ends) {
    if (SegmentDistance(e.px, e.py, e.ax, e.ay, e.bx, e.by) <= tol) {
      const double f = std::clamp(FootParam(e.px, e.py, e.ax, e.ay, e.bx, e.by), 0.0, 1.0);
      x = e.ax + f * (e.bx - e.ax);
      y = e.ay + f * (e.by - e.ay);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int JH_GetInterPoint_LineSection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                 float& x, float& y, float tol) {
  double px = 0.0, py = 0.0;
  if (MeetSegments(x1, y1, x2, y2, x3, y3, x4, y4, tol, px, py) == 0) return 0;
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  return 1;
}

int JH_GetInterPoint_LineSection_New(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                     float y4, float& x, float& y, float tol) {
  float px = 0.0f, py = 0.0f;
  if (!JH_GetInterPoint_LineSection(x1 * 1000.0f, y1 * 1000.0f, x2 * 1000.0f, y2 * 1000.0f, x3 * 1000.0f,
                                    y3 * 1000.0f, x4 * 1000.0f, y4 * 1000.0f, px, py, tol))
    return 0;
  x = px / 1000.0f;
  y = py / 1000.0f;
  return 1;
}

int JH_GetInterPoint_LineSection_LineSection(float x1, float y1, float x2, float y2, float x3, float y3,
                                             float x4, float y4, float& x, float& y, float tol) {
  double px = 0.0, py = 0.0;
  const int r = MeetSegments(x1, y1, x2, y2, x3, y3, x4, y4, tol, px, py);
  if (r != 0) {
    x = static_cast<float>(px);
    y = static_cast<float>(py);
  }
  return r;
}

// ---- circles and arcs -------------------------------------------------------------

int dk_geom::SegmentCircle(double x1, double y1, double x2, double y2, double xc, double yc, double R,
                           double tol, double t[2]) {
  tol = std::fabs(tol);
  R = std::fabs(R);
  // A crossing lies on the circle and within tol of the segment (or its ends).
  if (BoxesApart(x1, x2, y1, y2, xc - R, xc + R, yc - R, yc + R, 2.0 * tol)) return 0;
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len == 0.0) {
    if (std::fabs(std::hypot(x1 - xc, y1 - yc) - R) > tol) return 0;
    t[0] = 0.0;
    return 1;
  }
  const double t0 = FootParam(xc, yc, x1, y1, x2, y2);
  const double h = std::hypot(x1 + t0 * dx - xc, y1 + t0 * dy - yc);
  if (h > R + tol) return 0;
  const double half = h < R ? std::sqrt((R - h) * (R + h)) : 0.0;  // half chord, length units
  const double slack = tol / len;
  double cand[2];
  int nc = 0;
  if (2.0 * half <= tol) {
    cand[nc++] = t0;
  } else {
    cand[nc++] = t0 - half / len;
    cand[nc++] = t0 + half / len;
  }
  int n = 0;
  for (int i = 0; i < nc; ++i)
    if (cand[i] >= -slack && cand[i] <= 1.0 + slack) t[n++] = cand[i];
  return n;
}

namespace {

struct XY {
  double x, y;
};

// Keeps the crossings of the segment that lie on the arc; returns their count.
int SegmentArc(double x1, double y1, double x2, double y2, double xc, double yc, double R, double aStart,
               double aEnd, bool wholeCircle, double tol, XY out[2]) {
  double t[2];
  const int nt = SegmentCircle(x1, y1, x2, y2, xc, yc, R, tol, t);
  const double tolA = R > 0.0 ? std::fabs(tol) / std::fabs(R) : kTwoPi;
  int n = 0;
  for (int i = 0; i < nt; ++i) {
    const XY p{x1 + t[i] * (x2 - x1), y1 + t[i] * (y2 - y1)};
    if (wholeCircle || OnArc(std::atan2(p.y - yc, p.x - xc), aStart, aEnd, tolA)) out[n++] = p;
  }
  return n;
}

void Put(const XY* pts, int n, float& p1x, float& p1y, float& p2x, float& p2y) {
  if (n >= 1) {
    p1x = static_cast<float>(pts[0].x);
    p1y = static_cast<float>(pts[0].y);
  }
  if (n >= 2) {
    p2x = static_cast<float>(pts[1].x);
    p2y = static_cast<float>(pts[1].y);
  }
}

// Common points of two circles, the one left of centre 1 -> centre 2 first.
int CircleCircle(double xc1, double yc1, double R1, double xc2, double yc2, double R2, double tol, XY out[2]) {
  tol = std::fabs(tol);
  R1 = std::fabs(R1);
  R2 = std::fabs(R2);
  const double dx = xc2 - xc1, dy = yc2 - yc1, d = std::hypot(dx, dy);
  if (d <= tol) return 0;  // concentric: none or infinitely many
  if (d > R1 + R2 + tol || d < std::fabs(R1 - R2) - tol) return 0;
  const double a = (d * d + R1 * R1 - R2 * R2) / (2.0 * d);  // from centre 1 along the centre line
  const double h2 = R1 * R1 - a * a;
  const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
  const double ux = dx / d, uy = dy / d;
  const double mx = xc1 + a * ux, my = yc1 + a * uy;
  if (2.0 * h <= tol) {
    out[0] = {mx, my};
    return 1;
  }
  out[0] = {mx - h * uy, my + h * ux};
  out[1] = {mx + h * uy, my - h * ux};
  return 2;
}

}  // namespace

int JH_GetInterPoint_LineSection_Arc(float x1, float y1, float x2, float y2, float xc, float yc, float R,
                                     float aStart, float aEnd, float& p1x, float& p1y, float& p2x, float& p2y,
                                     float tol) {
  XY pts[2];
  const int n = SegmentArc(x1, y1, x2, y2, xc, yc, R, aStart, aEnd, false, tol, pts);
  Put(pts, n, p1x, p1y, p2x, p2y);
  return n;
}

int JH_GetInterPoint_Circle_LineSection(float xc, float yc, float R, float x1, float y1, float x2, float y2,
                                        float& p1x, float& p1y, float& p2x, float& p2y, float tol) {
  XY pts[2];
  const int n = SegmentArc(x1, y1, x2, y2, xc, yc, R, 0.0, kTwoPi, true, tol, pts);
  Put(pts, n, p1x, p1y, p2x, p2y);
  return n;
}

int JH_GetInterPoint_Circle_Circle(float xc1, float yc1, float R1, float xc2, float yc2, float R2, float& p1x,
                                   float& p1y, float& p2x, float& p2y, float tol) {
  XY pts[2];
  const int n = CircleCircle(xc1, yc1, R1, xc2, yc2, R2, tol, pts);
  Put(pts, n, p1x, p1y, p2x, p2y);
  return n;
}

int JH_GetInterPoint_Arc_Arc(float xc1, float yc1, float R1, float a1s, float a1e, float xc2, float yc2,
                             float R2, float a2s, float a2e, float& p1x, float& p1y, float& p2x, float& p2y,
                             float tol) {
  XY all[2], pts[2];
  const int na = CircleCircle(xc1, yc1, R1, xc2, yc2, R2, tol, all);
  const double t1 = R1 != 0.0f ? std::fabs(tol / R1) : kTwoPi, t2 = R2 != 0.0f ? std::fabs(tol / R2) : kTwoPi;
  int n = 0;
  for (int i = 0; i < na; ++i) {
    const XY& p = all[i];
    if (OnArc(std::atan2(p.y - yc1, p.x - xc1), a1s, a1e, t1) && OnArc(std::atan2(p.y - yc2, p.x - xc2), a2s, a2e, t2))
      pts[n++] = p;
  }
  Put(pts, n, p1x, p1y, p2x, p2y);
  return n;
}

// ---- space ---------------------------------------------------------------------------

int get_break_point(const float* a1, const float* a2, const float* b1, const float* b2, float* p, float tol) {
  if (!a1 || !a2 || !b1 || !b2) return 0;
  tol = std::fabs(tol);
  double u[3], v[3], w[3];
  for (int i = 0; i < 3; ++i) {
    u[i] = double(a2[i]) - a1[i];
    v[i] = double(b2[i]) - b1[i];
    w[i] = double(a1[i]) - b1[i];
  }
  auto dot = [](const double* x, const double* y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
  const double a = dot(u, u), b = dot(u, v), c = dot(v, v), d = dot(u, w), e = dot(v, w);
  const double den = a * c - b * b;
  if (a == 0.0 || c == 0.0 || den <= 1e-12 * a * c) return 0;  // a point or parallel
  const double s = (b * e - c * d) / den, t = (a * e - b * d) / den;
  const double la = std::sqrt(a), lb = std::sqrt(c);
  if (s < -tol / la || s > 1.0 + tol / la || t < -tol / lb || t > 1.0 + tol / lb) return 0;
  double pa[3], pb[3];
  for (int i = 0; i < 3; ++i) {
    pa[i] = a1[i] + s * u[i];
    pb[i] = b1[i] + t * v[i];
  }
  const double gap = std::sqrt((pa[0] - pb[0]) * (pa[0] - pb[0]) + (pa[1] - pb[1]) * (pa[1] - pb[1]) +
                               (pa[2] - pb[2]) * (pa[2] - pb[2]));
  if (gap > tol) return 0;
  const bool endOfA = s * la <= tol || (1.0 - s) * la <= tol;
  const bool endOfB = t * lb <= tol || (1.0 - t) * lb <= tol;
  if (endOfA && endOfB) return 0;
  if (p)
    for (int i = 0; i < 3; ++i) p[i] = static_cast<float>(0.5 * (pa[i] + pb[i]));
  return 1;
}
