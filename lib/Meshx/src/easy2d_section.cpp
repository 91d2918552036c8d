// Forces and deflections of plate members along straight sections, and
// their diagrams.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "meshx/easy2d_model.h"
#include "meshx/plate_elements.h"

namespace {

// Reads three nodes without a check, so callers must have tested for a triangle first.
void TriXY(const CFemElement* e, double* xs, double* ys) {
  for (int k = 0; k < 3; ++k) xs[k] = e->m_aNode[k]->m_dX, ys[k] = e->m_aNode[k]->m_dY;
}

// Points of a section kept in order of their fraction, none closer than 0.0001 m to another.
// Each point keeps its own position: the value is taken there, not at a point
// rebuilt from the fraction.
struct SectionPoints {
  struct Point {
    double t, x, y;
  };
  // Length of the section, the divisor of the fractions; Add relies on it being set beforehand.
  double x1, y1, x2, y2, L;
  std::vector<Point> pts;
  // The first point to arrive wins: on a 5 m section a later one whose fraction differs by less
  // than 0.00002 is dropped. With L = 0 every fraction is 0 and a single point remains.
  void Add(double x, double y) {
    x = static_cast<float>(x), y = static_cast<float>(y);
    const double f = L > 0 ? get_dist(x1, y1, x, y) / L : 0.0;
    for (const Point& p : pts)
      if (std::fabs(p.t - f) * L < 0.0001) return;
    // Inserting at the upper bound keeps pts sorted, so the readers need no sort of their own.
    const auto at = std::upper_bound(pts.begin(), pts.end(), f, [](double v, const Point& p) { return v < p.t; });
    pts.insert(at, Point{f, x, y});
  }
};

// Slot of a force kind in the plate's three values; kinds other than 9 and 6 read slot 0.
int ForceIndex(int kind) { return kind == 9 ? 1 : (kind == 6 ? 2 : 0); }

}  // namespace

// Appends the crossed triangles in list order and does not clear out. The return is 1 even when
// nothing was found, so callers look at the list.
int FindFemElementBySection(const std::vector<CFemElement*>& list, std::vector<CFemElement*>& out, double x1,
                            double y1, double x2, double y2) {
  // Section and corners are rounded to float alike, so coordinates that are equal as doubles stay
  // equal in the box test.
  const float sx1 = static_cast<float>(x1), sy1 = static_cast<float>(y1);
  const float sx2 = static_cast<float>(x2), sy2 = static_cast<float>(y2);
  for (CFemElement* e : list) {
    if (e->m_nType != FEM_PLATE_TRI3) continue;
    double xs[3], ys[3];
    TriXY(e, xs, ys);
    const float fx[3] = {static_cast<float>(xs[0]), static_cast<float>(xs[1]), static_cast<float>(xs[2])};
    const float fy[3] = {static_cast<float>(ys[0]), static_cast<float>(ys[1]), static_cast<float>(ys[2])};
    // Boxes that only touch still overlap.
    if (std::max({fx[0], fx[1], fx[2]}) < std::min(sx1, sx2) || std::min({fx[0], fx[1], fx[2]}) > std::max(sx1, sx2) ||
        std::max({fy[0], fy[1], fy[2]}) < std::min(sy1, sy2) || std::min({fy[0], fy[1], fy[2]}) > std::max(sy1, sy2))
      continue;
    // The boxes can overlap while a slanting section passes beside the triangle, so the outline
    // itself decides.
    if (JH_TestCrossRegon_LineSection_TuPolygon(3, fx, fy, sx1, sy1, sx2, sy2, 1e-5f)) out.push_back(e);
  }
  return 1;
}

namespace {

// Clips the segment against the three edge half-planes of the triangle
// (either turn), each widened by tol; false when nothing is left.
bool ClipToTriangle(const double* xs, const double* ys, double x1, double y1, double x2, double y2, double tol,
                    double& t0, double& t1) {
  const double area = det_tri(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
  // A triangle without area has no inside, and this exit also stops edges of zero length before
  // the division by len.
  if (area == 0) return false;
  // The sign makes the distances below positive inside for both turns of the corners.
  const double s = area > 0 ? 1 : -1;
  t0 = 0, t1 = 1;
  for (int k = 0; k < 3; ++k) {
    const double ex = xs[(k + 1) % 3] - xs[k], ey = ys[(k + 1) % 3] - ys[k], len = std::hypot(ex, ey);
    // Distance from the edge's line, positive inside: for the edge (0,0)-(4,0) of a triangle lying
    // above it, the point (1,2) gives 2 plus tol.
    auto dist = [&](double x, double y) { return s * (ex * (y - ys[k]) - ey * (x - xs[k])) / len + tol; };
    const double d0 = dist(x1, y1), d1 = dist(x2, y2);
    if (d0 < 0 && d1 < 0) return false;
    // The crossing is where the distance reaches zero: d0 = -1 and d1 = 3 give -1 / -4 = 0.25, so
    // the part before 0.25 is cut. The divisor cannot be zero, as both ends outside has already
    // returned.
    if (d0 < 0) t0 = std::max(t0, d0 / (d0 - d1));
    if (d1 < 0) t1 = std::min(t1, d0 / (d0 - d1));
  }
  // Equal bounds are a single point, such as a section touching a corner, and count as a hit.
  return t0 <= t1;
}

}  // namespace

// Gives the two ends of the part of the section inside the triangle; they may coincide. On return
// 0 the outputs are not written.
int GetSectionInTriangle(const double* xs, const double* ys, double x1, double y1, double x2, double y2, double& ax,
                         double& ay, double& bx, double& by) {
  // Exact points where the section crosses; the tolerance only admits a
  // section that grazes the triangle.
  double t0, t1;
  if (!ClipToTriangle(xs, ys, x1, y1, x2, y2, 0.0, t0, t1) && !ClipToTriangle(xs, ys, x1, y1, x2, y2, 1e-5, t0, t1))
    return 0;
  ax = x1 + t0 * (x2 - x1), ay = y1 + t0 * (y2 - y1);
  bx = x1 + t1 * (x2 - x1), by = y1 + t1 * (y2 - y1);
  return 1;
}

// The first triangle in list order that holds the point is taken, which settles points on a shared
// edge. element is null when none does.
int CJsMianGouJian::GetFemElement(CFemElement*& element, double x, double y) const {
  for (CFemElement* e : m_cFemEle) {
    if (e->m_nType != FEM_PLATE_TRI3) continue;
    double xs[3], ys[3];
    TriXY(e, xs, ys);
    const float fx[3] = {static_cast<float>(xs[0]), static_cast<float>(xs[1]), static_cast<float>(xs[2])};
    const float fy[3] = {static_cast<float>(ys[0]), static_cast<float>(ys[1]), static_cast<float>(ys[2])};
    if (JH_TestPointIn_TuPolygon(static_cast<float>(x), static_cast<float>(y), 3, fx, fy, 1e-5f))
      return element = e, 1;
  }
  element = nullptr;
  return 0;
}

// Returns 1 even for a point outside all triangles; the three values are then 0.
int CJsMianGouJian::GetMidNeiLi(double* out, double x, double y) const {
  out[0] = out[1] = out[2] = 0;
  CFemElement* e = nullptr;
  // The cast relies on GetFemElement returning only elements of type FEM_PLATE_TRI3.
  if (GetFemElement(e, x, y)) static_cast<CElePlateTri3*>(e)->GetMidNeiLiEven(out, x, y);
  return 1;
}

// Outside the triangles the result is 1 with zeros; inside, it is the element's own return.
int CJsMianGouJian::GetMidWeiYi(double* out, double x, double y, int) const {
  out[0] = out[1] = out[2] = 0;
  CFemElement* e = nullptr;
  if (GetFemElement(e, x, y)) return static_cast<CElePlateTri3*>(e)->GetMidWeiYi(out, x, y);
  return 1;
}

namespace {

// Samples value at n + 1 even stations and also where the section enters and leaves each crossed
// triangle, so the curve has points at the element borders. Results are appended; when no triangle
// is crossed it returns 0 and adds nothing.
template <class Value>
int SampleSection(const CJsMianGouJian& m, int n, double x1, double y1, double x2, double y2, std::vector<float>& ts,
                  std::vector<float>& values, Value value) {
  std::vector<CFemElement*> crossed;
  FindFemElementBySection(m.m_cFemEle, crossed, x1, y1, x2, y2);
  if (crossed.empty()) return 0;
  n = std::max(n, 1);
  SectionPoints pts{x1, y1, x2, y2, static_cast<float>(get_dist(x1, y1, x2, y2)), {}};
  // The even stations go in first, so a triangle border closer than 0.0001 m to one of them adds
  // no point.
  for (int i = 0; i <= n; ++i) pts.Add(x1 + i * (x2 - x1) / n, y1 + i * (y2 - y1) / n);
  for (CFemElement* e : crossed) {
    double xs[3], ys[3], ax, ay, bx, by;
    TriXY(e, xs, ys);
    if (GetSectionInTriangle(xs, ys, x1, y1, x2, y2, ax, ay, bx, by)) pts.Add(ax, ay), pts.Add(bx, by);
  }
  for (const SectionPoints::Point& p : pts.pts) {
    ts.push_back(static_cast<float>(p.t));
    values.push_back(static_cast<float>(value(p.x, p.y)));
  }
  return 1;
}

}  // namespace

int CJsMianGouJian::GetCurveNeiLi(int kind, int n, double x1, double y1, double x2, double y2, std::vector<float>& ts,
                                  std::vector<float>& values) const {
  return SampleSection(*this, n, x1, y1, x2, y2, ts, values, [&](double x, double y) {
    double f[3];
    GetMidNeiLi(f, x, y);
    return f[ForceIndex(kind)];
  });
}

int CJsMianGouJian::GetCurveWeiYi(int n, double x1, double y1, double x2, double y2, std::vector<float>& ts,
                                  std::vector<float>& values) const {
  return SampleSection(*this, n, x1, y1, x2, y2, ts, values, [&](double x, double y) {
    double w[3];
    GetMidWeiYi(w, x, y);
    return w[0];
  });
}

// Unlike the overload above, this fills caller arrays of n + 1 entries with distances instead of
// fractions, and skips the triangle crossings. Stations outside the plate get 0.
int CJsMianGouJian::GetCurveWeiYi(int n, double x1, double y1, double x2, double y2, double* dists,
                                  double* values) const {
  const double L = static_cast<float>(get_dist(x1, y1, x2, y2)), th = get_line_angle(x1, y1, x2, y2);
  for (int i = 0; i <= n; ++i) {
    // n = 0 gives one station at the start and avoids dividing by zero.
    const double s = n > 0 ? i * L / n : 0.0;
    double w[3];
    GetMidWeiYi(w, x1 + s * std::cos(th), y1 + s * std::sin(th));
    dists[i] = s, values[i] = w[0];
  }
  return 1;
}

namespace {

// ts and v must be of equal length. The base line is drawn before the colour is set, so it keeps
// the colour current at the call.
int DrawSection(const double* xs, const double* ys, double scale, CBase_SGT* dxf, const std::vector<float>& ts,
                const std::vector<float>& v) {
  dxf->Draw_Line(static_cast<float>(xs[0] * 1000), static_cast<float>(ys[0] * 1000), static_cast<float>(xs[1] * 1000),
                 static_cast<float>(ys[1] * 1000), 1);
  dxf->SetCurColor("2");
  const double th = get_line_angle(xs[0], ys[0], xs[1], ys[1]), L = get_dist(xs[0], ys[0], xs[1], ys[1]);
  const size_t n = ts.size();
  auto P = [&](size_t k, double& x, double& y) { x = xs[0] + ts[k] * L * std::cos(th), y = ys[0] + ts[k] * L * std::sin(th); };
  // The ordinate stands square to the section, a quarter turn from its running direction, so
  // swapping the end points puts the curve on the other side.
  auto C = [&](size_t k, double& x, double& y) {
    P(k, x, y);
    x += scale * v[k] * std::cos(th + M_PI / 2), y += scale * v[k] * std::sin(th + M_PI / 2);
  };
  auto line = [&](double ax, double ay, double bx, double by) {
    dxf->Draw_Line(static_cast<float>(ax * 1000), static_cast<float>(ay * 1000), static_cast<float>(bx * 1000),
                   static_cast<float>(by * 1000), 1);
  };
  // Written as k + 1 < n because n is unsigned and n - 1 would wrap for an empty curve; with fewer
  // than two points only the base line appears.
  for (size_t k = 0; k + 1 < n; ++k) {
    double px, py, cx, cy, dx, dy;
    C(k, cx, cy), C(k + 1, dx, dy);
    if (k == 0) P(0, px, py), line(cx, cy, px, py);
    // k + 2 == n marks the last segment; with two points it is also the first, and both end lines
    // are drawn.
    if (k + 2 == n) P(n - 1, px, py), line(dx, dy, px, py);
    line(cx, cy, dx, dy);
  }
  return 1;
}

}  // namespace

int CJsMianGouJian::DrawNeiLi(int kind, const double* xs, const double* ys, double scale, CBase_SGT* dxf) const {
  if (!dxf) return 0;
  std::vector<float> ts, v;
  // The result is not checked: a section that misses the plate leaves the lists empty and draws
  // only its base line.
  GetCurveNeiLi(kind, 50, xs[0], ys[0], xs[1], ys[1], ts, v);
  return DrawSection(xs, ys, scale, dxf, ts, v);
}

int CJsMianGouJian::DrawWeiYi(const double* xs, const double* ys, double scale, CBase_SGT* dxf) const {
  if (m_bVirtual || !dxf) return 0;
  std::vector<float> ts, v;
  // Ten even intervals, with the triangle borders adding further points where the mesh is finer.
  GetCurveWeiYi(10, xs[0], ys[0], xs[1], ys[1], ts, v);
  return DrawSection(xs, ys, scale, dxf, ts, v);
}
