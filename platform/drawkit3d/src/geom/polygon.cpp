// Points against segments, polygons and domains of straight and arc edges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "geom_internal.h"

using namespace dk_geom;

namespace {

constexpr double kBoundaryTol = 1e-5;  // in_domain's boundary band

template <class T>
double BoundaryDistance(int n, const T* xs, const T* ys, double x, double y) {
  double best = INFINITY;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    best = std::min(best, SegmentDistance(x, y, xs[i], ys[i], xs[j], ys[j]));
  }
  return best;
}

// Even-odd rule with half-open edges, so a ray through a corner counts once.
template <class T>
bool EvenOdd(int n, const T* xs, const T* ys, double x, double y) {
  bool in = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const double yi = ys[i], yj = ys[j], xi = xs[i], xj = xs[j];
    if ((yi > y) != (yj > y)) {
      const double xcross = xi + (y - yi) * (xj - xi) / (yj - yi);
      if (x < xcross) in = !in;
    }
  }
  return in;
}

template <class T>
int InPolygon(int n, const T* xs, const T* ys, double x, double y, double tol) {
  if (n <= 0 || !xs || !ys) return 0;
  if (BoundaryDistance(n, xs, ys, x, y) <= tol) return 1;
  return (n >= 3 && EvenOdd(n, xs, ys, x, y)) ? 1 : 0;
}

}  // namespace

int in_domain(int n, const float* xs, const float* ys, float x, float y) {
  return InPolygon(n, xs, ys, x, y, kBoundaryTol);
}
int in_domain(int n, const double* xs, const double* ys, double x, double y) {
  return InPolygon(n, xs, ys, x, y, kBoundaryTol);
}
int in_domain_on_edge(int n, const float* xs, const float* ys, float x, float y, float tol, int* onEdge) {
  *onEdge = 0;
  if (n <= 0 || !xs || !ys) return 0;
  // An edge whose box lies farther than twice the reach from the point is
  // farther than either band; the differences of floats are close enough in
  // double for that.
  const double reach = 2 * std::max(kBoundaryTol, double(std::fabs(tol)));
  const double px = x, py = y;
  bool near = false, in = false;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double xi = xs[i], yi = ys[i], xj = xs[j], yj = ys[j];
    // The even-odd rule of in_domain: the edge from j back to i.
    if ((yj > py) != (yi > py)) {
      const double xcross = xj + (py - yj) * (xi - xj) / (yi - yj);
      if (px < xcross) in = !in;
    }
    if (std::min(xi, xj) - px > reach || px - std::max(xi, xj) > reach || std::min(yi, yj) - py > reach ||
        py - std::max(yi, yj) > reach)
      continue;
    const double d = SegmentDistance(px, py, xi, yi, xj, yj);
    if (d <= kBoundaryTol) near = true;
    if (static_cast<float>(d) <= tol) *onEdge = 1;
  }
  if (near) return 1;
  return n >= 3 && in ? 1 : 0;
}

int JH_TestPointIn_TuPolygon(float x, float y, int n, const float* xs, const float* ys, float tol) {
  return InPolygon(n, xs, ys, x, y, std::fabs(double(tol)));
}

int JH_TestPointIn_LineSection(float x, float y, float x1, float y1, float x2, float y2, float tol) {
  return SegmentDistance(x, y, x1, y1, x2, y2) <= std::fabs(double(tol)) ? 1 : 0;
}

int JH_TestCrossRegon_LineSection_TuPolygon(int n, const float* xs, const float* ys, float x1, float y1,
                                            float x2, float y2, float tol) {
  if (n <= 0 || !xs || !ys) return 0;
  if (JH_TestPointIn_TuPolygon(x1, y1, n, xs, ys, tol) || JH_TestPointIn_TuPolygon(x2, y2, n, xs, ys, tol))
    return 1;
  float px = 0.0f, py = 0.0f;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if (JH_GetInterPoint_LineSection_LineSection(x1, y1, x2, y2, xs[i], ys[i], xs[j], ys[j], px, py, tol)) return 1;
  }
  return 0;
}

int _JH_TestCrossRegon_Arc_TuPolygon(int n, const float* xs, const float* ys, float xc, float yc, float R,
                                     float a1, float a2, float tol) {
  if (n <= 0 || !xs || !ys) return 0;
  const float sx = xc + R * std::cos(a1), sy = yc + R * std::sin(a1);
  const float ex = xc + R * std::cos(a2), ey = yc + R * std::sin(a2);
  if (JH_TestPointIn_TuPolygon(sx, sy, n, xs, ys, tol) || JH_TestPointIn_TuPolygon(ex, ey, n, xs, ys, tol)) return 1;
  float p1x, p1y, p2x, p2y;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if (JH_GetInterPoint_LineSection_Arc(xs[i], ys[i], xs[j], ys[j], xc, yc, R, a1, a2, p1x, p1y, p2x, p2y, tol))
      return 1;
  }
  return 0;
}

// ---- domains of CDomainEdge records ----------------------------------------------

namespace {

struct EdgeGeom {
  double sx, sy, ex, ey;  // start, end
  bool arc;
  double xc, yc, R, a0, sweep;  // sweep signed, positive counter-clockwise
};

EdgeGeom Edge(int n, const CDomainEdge* e, int k) {
  const CDomainEdge& a = e[k];
  const CDomainEdge& b = e[(k + 1) % n];
  EdgeGeom g{a.m_fx, a.m_fy, b.m_fx, b.m_fy, a.m_bArc != 0, a.m_fxc, a.m_fyc, 0.0, 0.0, 0.0};
  if (g.arc) {
    g.R = std::hypot(g.sx - g.xc, g.sy - g.yc);
    g.a0 = std::atan2(g.sy - g.yc, g.sx - g.xc);
    const double a1 = std::atan2(g.ey - g.yc, g.ex - g.xc);
    g.sweep = a.m_bForward ? Fold(a1 - g.a0) : -Fold(g.a0 - a1);
    if (g.R == 0.0) g.arc = false;
  }
  return g;
}

// The boundary as a polygon, arcs cut into steps of at most a quarter degree.
void Outline(int n, const CDomainEdge* e, std::vector<double>& x, std::vector<double>& y) {
  for (int k = 0; k < n; ++k) {
    const EdgeGeom g = Edge(n, e, k);
    x.push_back(g.sx);
    y.push_back(g.sy);
    if (!g.arc) continue;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(g.sweep) / (kPi / 720.0))));
    for (int i = 1; i < steps; ++i) {
      const double a = g.a0 + g.sweep * i / steps;
      x.push_back(g.xc + g.R * std::cos(a));
      y.push_back(g.yc + g.R * std::sin(a));
    }
  }
}

}  // namespace

float CPointInDomain::Get_Area(int n, const CDomainEdge* edges) const {
  if (n <= 0 || !edges) return 0.0f;
  // Green's theorem edge by edge: (x dy - y dx) / 2, exact for arcs.
  double s = 0.0;
  for (int k = 0; k < n; ++k) {
    const EdgeGeom g = Edge(n, edges, k);
    if (g.arc)
      s += 0.5 * (g.xc * (g.ey - g.sy) - g.yc * (g.ex - g.sx) + g.R * g.R * g.sweep);
    else
      s += 0.5 * (g.sx * g.ey - g.ex * g.sy);
  }
  return static_cast<float>(std::fabs(s));
}

float CPointInDomain::Get_ZhouChang(int n, const CDomainEdge* edges) const {
  if (n <= 0 || !edges) return 0.0f;
  double s = 0.0;
  for (int k = 0; k < n; ++k) {
    const EdgeGeom g = Edge(n, edges, k);
    s += g.arc ? g.R * std::fabs(g.sweep) : std::hypot(g.ex - g.sx, g.ey - g.sy);
  }
  return static_cast<float>(s);
}

int CPointInDomain::Get_Centroid(int n, const CDomainEdge* edges, float& cx, float& cy) const {
  if (n <= 0 || !edges) {
    cx = cy = 0.0f;
    return 0;
  }
  std::vector<double> x, y;
  Outline(n, edges, x, y);
  double gx = 0.0, gy = 0.0;
  const int r = centroid_poli(static_cast<int>(x.size()), x.data(), y.data(), gx, gy);
  if (!r) {
    cx = edges[0].m_fx;
    cy = edges[0].m_fy;
    return 0;
  }
  cx = static_cast<float>(gx);
  cy = static_cast<float>(gy);
  return 1;
}

int CPointInDomain::Point_In_Domain(int n, const CDomainEdge* edges, float x, float y, float tol) const {
  if (n <= 0 || !edges) return 0;
  const double t = std::fabs(double(tol));
  for (int k = 0; k < n; ++k) {  // on the boundary, arcs tested exactly
    const EdgeGeom g = Edge(n, edges, k);
    if (g.arc) {
      const double a = std::atan2(y - g.yc, x - g.xc);
      const double from = g.sweep >= 0.0 ? g.a0 : g.a0 + g.sweep;
      if (std::fabs(std::hypot(x - g.xc, y - g.yc) - g.R) <= t && OnArc(a, from, from + std::fabs(g.sweep), t / g.R))
        return 1;
    } else if (SegmentDistance(x, y, g.sx, g.sy, g.ex, g.ey) <= t) {
      return 1;
    }
  }
  std::vector<double> px, py;
  Outline(n, edges, px, py);
  return (px.size() >= 3 && EvenOdd(static_cast<int>(px.size()), px.data(), py.data(), x, y)) ? 1 : 0;
}
