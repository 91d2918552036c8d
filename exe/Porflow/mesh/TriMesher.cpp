/*
 * Fills a container of points and triangles in two ways. MeshWithTriangle hands the points and the
 * boundary to the quality generator and takes its result back. Triangulate instead works on a
 * polygon of point numbers: it starts at the sharpest corner, scores three ways of closing it,
 * carries out the best one and recurses on what remains. Triangles refer to points by index, so
 * the recursive way appends points and does not reorder them. Smoothing moves the points from
 * m_nFixed on, a count that TriangulateBoundary sets before new points can be added.
 */
#include "TriMesher.h"

#include <algorithm>
#include <cmath>

#include "TriGenerator.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

// Largest minus smallest angle of a triangle, degrees.
float AngleSpread(float ax, float ay, float bx, float by, float cx, float cy) {
  const POINT_2D a{ax, ay}, b{bx, by}, c{cx, cy};
  return max_angle_of_tri(a, b, c) - min_angle_of_tri(a, b, c);
}

// The interior angle at c of a counter-clockwise polygon, from its
// neighbours p (before) and n (after).
float Interior(float px, float py, float cx, float cy, float nx, float ny) {
  return static_cast<float>(dk_two_line_angle(px, py, cx, cy, nx, ny));
}

}  // namespace

void CTriMesher::Clear() {
  m_points.clear(), m_triangles.clear(), m_boundary.clear();
}

int CTriMesher::MeshWithTriangle(float x) {
  CTriGenerator g;
  g.m_nDiv = 0;
  g.m_fAngleConstraint = 30.0;
  g.m_nArea = 1;
  // The length x becomes an area limit by squaring, so x = 0.5 allows triangles of up to 0.25.
  g.m_fAreaConstraint = static_cast<double>(x) * x;
  g.m_nNumberOfPoints = static_cast<int>(m_points.size());
  for (const auto& p : m_points) g.m_points.push_back({p[0], p[1]});
  g.m_nRegions = 1;
  CTriPolygon outline;
  outline.m_nflag = 2;
  outline.points = m_boundary;
  g.m_polygons.push_back(outline);
  // The members are written only after the generator succeeds, which is what keeps the old mesh
  // intact on failure.
  if (!g.Generator()) return 0;
  m_points.resize(g.m_nNumberOfPoints);
  for (int i = 0; i < g.m_nNumberOfPoints; ++i) g.getpoint(i, m_points[i][0], m_points[i][1]);
  m_triangles.clear();
  for (int i = 0; i < g.TriangleCount(); ++i) {
    const CTriTri t = g.gettriangle(i);
    m_triangles.push_back({t.n[0], t.n[1], t.n[2]});
  }
  return 1;
}

// Twice the signed area is compared with the mean side length, so clockwise triangles fail as well
// as slivers. For sides 3, 4 and 5 taken counter-clockwise, 12 is tested against 0.0001 * 4 =
// 0.0004.
bool CTriMesher::IsTriangleProper(float ax, float ay, float bx, float by, float cx, float cy) const {
  const float twice = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
  const float mean = (get_dist(ax, ay, bx, by) + get_dist(bx, by, cx, cy) + get_dist(cx, cy, ax, ay)) / 3.0f;
  return twice >= 0.0001f * mean;
}

// Tests the segment p-q against the polygon's edges. i and j are the polygon positions of its
// ends; the edges meeting there are left out, since they touch the segment by nature and would
// count as hits. An end that is not a polygon vertex is passed as -1.
bool CTriMesher::IsSegmentFree(const std::vector<int>& poly, float px, float py, float qx, float qy, int i,
                               int j) const {
  const int n = static_cast<int>(poly.size());
  auto touches = [&](int k, int at) { return at >= 0 && (k == at || (k + 1) % n == at); };
  for (int k = 0; k < n; ++k) {
    if (touches(k, i) || touches(k, j)) continue;
    const auto& a = m_points[poly[k]];
    const auto& b = m_points[poly[(k + 1) % n]];
    float x, y;
    if (JH_GetInterPoint_LineSection(px, py, qx, qy, a[0], a[1], b[0], b[1], x, y, 1e-5f)) return false;
  }
  return true;
}

int CTriMesher::TriangulatePolygon(const std::vector<int>& polygon) {
  // The budget is passed by reference through the whole recursion, so the branches of a split
  // polygon draw on one common allowance.
  int budget = m_nMaxNewPoints;
  return Triangulate(polygon, budget);
}

int CTriMesher::TriangulateBoundary() {
  // The points present now are the given ones; those the triangulation appends get higher numbers,
  // and these are the ones smoothing may move.
  m_nFixed = static_cast<int>(m_points.size());
  return TriangulatePolygon(m_boundary);
}

int CTriMesher::MinAngleVertex(const std::vector<int>& P) const {
  const int n = static_cast<int>(P.size());
  // The double modulo wraps -1 to n - 1, because % keeps the negative sign in C++.
  auto pt = [&](int pos) { return m_points[P[(pos % n + n) % n]]; };
  int cur = 0;
  float best = 1e30f;
  for (int k = 0; k < n; ++k) {
    const auto a = pt(k - 1), c = pt(k), b = pt(k + 1);
    const float angle = Interior(a[0], a[1], c[0], c[1], b[0], b[1]);
    if (angle < best) best = angle, cur = k;
  }
  return cur;
}

float CTriMesher::EarQuality(const std::vector<int>& P, int prev, int cur, int next) const {
  const auto &A = m_points[P[prev]], &C = m_points[P[cur]], &B = m_points[P[next]];
  if (!IsSegmentFree(P, A[0], A[1], B[0], B[1], prev, next)) return 1e7f;
  return AngleSpread(A[0], A[1], C[0], C[1], B[0], B[1]);
}

// Tries each other vertex K as the common tip of the triangles prev-cur-K and cur-next-K. The
// three lines to K must be free and both triangles counter-clockwise and not too thin.
float CTriMesher::FanQuality(const std::vector<int>& P, int prev, int cur, int next, int& fanK) const {
  const int n = static_cast<int>(P.size());
  const auto &A = m_points[P[prev]], &C = m_points[P[cur]], &B = m_points[P[next]];
  float fan = 1e7f;
  fanK = -1;
  for (int k = 0; k < n; ++k) {
    if (k == prev || k == cur || k == next) continue;
    const auto& K = m_points[P[k]];
    if (!IsSegmentFree(P, C[0], C[1], K[0], K[1], cur, k) || !IsSegmentFree(P, A[0], A[1], K[0], K[1], prev, k) ||
        !IsSegmentFree(P, B[0], B[1], K[0], K[1], next, k))
      continue;
    if (!IsTriangleProper(A[0], A[1], C[0], C[1], K[0], K[1]) || !IsTriangleProper(C[0], C[1], B[0], B[1], K[0], K[1]))
      continue;
    // The worse of the two triangles decides: spreads of 20 and 70 degrees score 70.
    const float s = std::max(AngleSpread(A[0], A[1], C[0], C[1], K[0], K[1]), AngleSpread(C[0], C[1], B[0], B[1], K[0], K[1]));
    if (s < fan) fan = s, fanK = k;
  }
  return fan;
}

float CTriMesher::MinEdgeDistance(const std::vector<int>& P, int prev, int cur, float px, float py) const {
  const int n = static_cast<int>(P.size());
  float nearest = 1e30f;
  for (int k = 0; k < n; ++k) {
    if (k == prev || k == cur) continue;  // the edges prev-cur and cur-next
    const auto &e0 = m_points[P[k]], &e1 = m_points[P[(k + 1) % n]];
    nearest = std::min(nearest, get_dist_point_segment_2d(e0[0], e0[1], e1[0], e1[1], px, py));
  }
  return nearest;
}

// Tests a grid of 24 positions inside the corner, three directions by eight distances, and keeps
// the one whose worse triangle has the smallest angle spread. newPoint is written only when a
// position qualifies.
float CTriMesher::NewPointQuality(const std::vector<int>& P, int prev, int cur, int next,
                                  std::array<float, 2>& newPoint) const {
  const auto &A = m_points[P[prev]], &C = m_points[P[cur]], &B = m_points[P[next]];
  float fresh = 1e7f;
  const double a1 = get_line_angle<double, double, double, double>(C[0], C[1], B[0], B[1]);
  double a2 = get_line_angle<double, double, double, double>(C[0], C[1], A[0], A[1]);
  // Adding a full turn makes a2 - a1 the counter-clockwise opening from next to prev, even where
  // the angle passes zero.
  if (a2 < a1) a2 += 2 * 3.14159265358979;
  const double w = (a2 - a1) / 4;
  const float d = (get_dist(C[0], C[1], B[0], B[1]) + get_dist(C[0], C[1], A[0], A[1])) / 2, s = d / 4;
  // The directions lie at a quarter, half and three quarters of the opening, the distances between
  // d/4 and 2d. A corner of 90 degrees with both sides 2 gives 22.5, 45 and 67.5 degrees at
  // distances 0.5, 1.0 and so on up to 4.0.
  for (int i = -1; i <= 1; ++i)
    for (int j = -3; j <= 4; ++j) {
      const double t = (a1 + a2) / 2 + i * w;
      const float px = C[0] + static_cast<float>((d + j * s) * std::cos(t));
      const float py = C[1] + static_cast<float>((d + j * s) * std::sin(t));
      if (!IsSegmentFree(P, C[0], C[1], px, py, cur, -1) || !IsSegmentFree(P, A[0], A[1], px, py, prev, -1) ||
          !IsSegmentFree(P, B[0], B[1], px, py, next, -1))
        continue;
      // A point closer than half the mean side to another edge would force thin triangles in the
      // remaining polygon.
      if (MinEdgeDistance(P, prev, cur, px, py) < d / 2) continue;
      const float sc = std::max(AngleSpread(A[0], A[1], C[0], C[1], px, py), AngleSpread(C[0], C[1], B[0], B[1], px, py));
      if (sc < fresh) fresh = sc, newPoint = {px, py};
    }
  return fresh;
}

// Each step closes the corner at cur and recurses on the rest until three points are left.
// Triangles and points appended before a failure deeper down stay in the lists, so a caller that
// gets 0 has a partial result.
int CTriMesher::Triangulate(const std::vector<int>& P, int& budget) {
  const int n = static_cast<int>(P.size());
  if (n <= 2) {
    tell_error(0, "剖分时发现小于三条边的情况 !");
    return 0;
  }
  if (n == 3) {
    m_triangles.push_back({P[0], P[1], P[2]});
    return 1;
  }
  const int cur = MinAngleVertex(P);
  const int prev = (cur + n - 1) % n, next = (cur + 1) % n;
  const float ear = EarQuality(P, prev, cur, next);
  int fanK = -1;
  const float fan = FanQuality(P, prev, cur, next, fanK);
  float fresh = 1e7f;
  std::array<float, 2> newPoint{};
  if (budget > 0) fresh = NewPointQuality(P, prev, cur, next, newPoint);
  // Both comparisons are strict, so on equal scores the ear wins over the fan, and a new point is
  // added only when it is really better than both.
  int way = fan < ear ? 1 : 0;
  float chosen = way == 1 ? fan : ear;
  if (fresh < chosen) way = 2, chosen = fresh;
  // An angle spread cannot exceed 180 degrees, so a larger score is the 1e7 that marks every way
  // as impossible.
  if (chosen > 180.0f) {
    tell_error(0, "构造三角形时出现异常 !");
    return 0;
  }
  if (way == 0) {
    m_triangles.push_back({P[prev], P[cur], P[next]});
    std::vector<int> rest = P;
    rest.erase(rest.begin() + cur);
    return Triangulate(rest, budget);
  }
  if (way == 1) {
    m_triangles.push_back({P[prev], P[cur], P[fanK]});
    m_triangles.push_back({P[cur], P[next], P[fanK]});
    std::vector<int> one, two;
    // The fan leaves a polygon on either side, both containing fanK. With n = 6, cur = 0 and fanK
    // = 3 they are the positions 3, 4, 5 and 1, 2, 3. If fanK is next to prev or next, that side
    // has two points and needs no triangles.
    for (int k = fanK;; k = (k + 1) % n) {
      one.push_back(P[k]);
      if (k == prev) break;
    }
    for (int k = next;; k = (k + 1) % n) {
      two.push_back(P[k]);
      if (k == fanK) break;
    }
    if (one.size() > 2 && !Triangulate(one, budget)) return 0;
    if (two.size() > 2 && !Triangulate(two, budget)) return 0;
    return 1;
  }
  --budget;
  m_points.push_back(newPoint);
  const int v = static_cast<int>(m_points.size()) - 1;
  m_triangles.push_back({P[prev], P[cur], v});
  m_triangles.push_back({P[cur], P[next], v});
  // The new point takes the place of cur, so the polygon keeps its size; the budget taken above is
  // what bounds these steps.
  std::vector<int> rest = P;
  rest[cur] = v;
  return Triangulate(rest, budget);
}

// The first point within 1e-5 on both axes wins. Refine relies on this tolerance to join points
// that were computed separately.
int CTriMesher::FindPoint(float x, float y) const {
  for (size_t i = 0; i < m_points.size(); ++i)
    if (std::fabs(m_points[i][0] - x) < 1e-5f && std::fabs(m_points[i][1] - y) < 1e-5f) return static_cast<int>(i);
  return -1;
}

int CTriMesher::AddPointUnique(float x, float y) {
  const int k = FindPoint(x, y);
  if (k >= 0) return k;
  m_points.push_back({x, y});
  return static_cast<int>(m_points.size()) - 1;
}

int CTriMesher::AddPointIfNew(float x, float y) {
  if (m_points.size() >= 2 && m_points.back()[0] == x && m_points.back()[1] == y) return 0;
  m_points.push_back({x, y});
  return 1;
}

int CTriMesher::AddTriangleIfProper(int a, int b, int c) {
  const auto &A = m_points[a], &B = m_points[b], &C = m_points[c];
  if (!IsTriangleProper(A[0], A[1], B[0], B[1], C[0], C[1])) {
    tell_error(0, "!");
    return 0;
  }
  m_triangles.push_back({a, b, c});
  return 1;
}

void CTriMesher::AddDividedPolygon(int n, const float* x, const float* y, float spacing) {
  for (int j = 0; j < n; ++j) {
    const int k = (j + 1) % n;
    // The small allowance keeps rounding from losing a piece: a length of 0.9999 at spacing 0.5
    // gives 1.0004 / 0.5, so 2 pieces and not 1. An edge shorter than the spacing stays whole.
    const int m = std::max(1, static_cast<int>((get_dist(x[j], y[j], x[k], y[k]) + 0.0005f) / spacing));
    // Each edge adds its start but not its end, which the next edge adds as its own start;
    // otherwise corners would appear twice.
    for (int s = 0; s < m; ++s) {
      m_points.push_back({x[j] + s * (x[k] - x[j]) / m, y[j] + s * (y[k] - y[j]) / m});
      m_boundary.push_back(static_cast<int>(m_points.size()) - 1);
    }
  }
}

int CTriMesher::AllTrianglesValid() const {
  for (const auto& t : m_triangles) {
    const auto &a = m_points[t[0]], &b = m_points[t[1]], &c = m_points[t[2]];
    // The absolute value makes this a test of size alone: orientation is ignored, and an empty
    // list counts as valid.
    if (std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2 < 1e-7f) return 0;
  }
  return 1;
}

// Every triangle at p adds its two other corners, so a neighbour shared by two triangles is listed
// twice. limitBefore chooses whether the limit is tested at every triangle or only at those that
// contain p.
bool CTriMesher::Neighbours(int p, bool limitBefore, std::vector<int>& out) const {
  out.clear();
  for (const auto& t : m_triangles) {
    if (limitBefore && out.size() >= 100) return false;
    for (int k = 0; k < 3; ++k) {
      if (t[k] != p) continue;
      if (!limitBefore && out.size() >= 100) return false;
      out.push_back(t[(k + 1) % 3]);
      out.push_back(t[(k + 2) % 3]);
    }
  }
  return true;
}

void CTriMesher::Smooth() {
  std::vector<int> around;
  for (int p = std::max(m_nFixed, 0); p < static_cast<int>(m_points.size()); ++p) {
    if (!Neighbours(p, false, around)) MessageBox("数组越界，优化中断", "三角优化时", MB_OK | MB_ICONERROR);
    if (around.empty()) continue;
    double x = 0, y = 0;
    for (int q : around) x += m_points[q][0], y += m_points[q][1];
    // The move is made in place, so points handled later already see the new position.
    m_points[p] = {static_cast<float>(x / around.size()), static_cast<float>(y / around.size())};
  }
}

void CTriMesher::SmoothByCentroid() {
  std::vector<int> around;
  for (int p = static_cast<int>(m_points.size()) - 1; p >= std::max(m_nFixed, 0); --p) {
    if (!Neighbours(p, true, around)) MessageBox("数组越界，优化中断", "三角优化时", MB_OK | MB_ICONERROR);
    if (around.size() < 3) continue;
    std::vector<float> xs, ys;
    for (int q : around) xs.push_back(m_points[q][0]), ys.push_back(m_points[q][1]);
    float cx, cy;
    if (centroid_poli(static_cast<int>(xs.size()), xs.data(), ys.data(), cx, cy)) m_points[p] = {cx, cy};
  }
}

// The second pass meshes each triangle in a mesher of its own and maps the local point numbers to
// this one's. If such a mesh fails, m_triangles still holds the smoothed first mesh, while points
// already added stay in m_points.
int CTriMesher::Refine() {
  if (!MeshWithTriangle(1.0f)) return 0;
  Smooth();
  m_scratch.clear();
  for (const auto& t : m_triangles) {
    CTriMesher one;
    // The coordinates are copied out because AddPointUnique below may grow m_points and move its
    // storage.
    const float xs[3] = {m_points[t[0]][0], m_points[t[1]][0], m_points[t[2]][0]};
    const float ys[3] = {m_points[t[0]][1], m_points[t[1]][1], m_points[t[2]][1]};
    one.AddDividedPolygon(3, xs, ys, m_fElementSize / 5);
    if (!one.MeshWithTriangle(1.0f)) return 0;
    for (const auto& u : one.m_triangles) {
      std::array<int, 3> mapped;
      // Points on an edge shared by two triangles come up once from each side; looking them up by
      // position gives both sides the same number, so the meshes connect.
      for (int k = 0; k < 3; ++k) mapped[k] = AddPointUnique(one.m_points[u[k]][0], one.m_points[u[k]][1]);
      m_scratch.push_back(mapped);
    }
  }
  m_triangles = m_scratch;
  m_scratch.clear();
  return 1;
}
