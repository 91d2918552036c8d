/*
 * Fills a closed outline with triangles by repeatedly cutting at the sharpest corner of what is
 * left. PlaceBoundary resets the mesh and spaces points along the outline, Form_Mesh divides it
 * and retries from another starting point when a triangle is too thin, and Smooth_Mesh then evens
 * out the inner points. All three share m_Points, where the boundary points come first and
 * m_nBound marks their end, so they must run in that order.
 */
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "nalc/fem.h"
#include "nalc/geo.h"

namespace nalc {
namespace {
// Stands for no usable candidate; it lies far above any real quality, which stays within 180.
constexpr double kNone = 1e7;

POINT_2D P2(const FePoint& p) {
  POINT_2D q;
  q.x = static_cast<float>(p.x), q.y = static_cast<float>(p.y);
  return q;
}

// The spread between largest and smallest angle: 0 for an equilateral triangle, near 180 for a
// flat one. Smaller is better.
double Quality(const FePoint& p, const FePoint& q, const FePoint& r) {
  return max_angle_of_tri(P2(p), P2(q), P2(r)) - min_angle_of_tri(P2(p), P2(q), P2(r));  // degrees
}

// The bound grows with the mean side, so it turns away flat triangles and those whose determinant
// is negative.
bool Valid(const FePoint& p, const FePoint& q, const FePoint& r) {
  const double mean = (get_dist(p.x, p.y, q.x, q.y) + get_dist(p.x, p.y, r.x, r.y) + get_dist(q.x, q.y, r.x, r.y)) / 3;
  return det_tri(p.x, p.y, q.x, q.y, r.x, r.y) >= 0.0001 * mean;
}

struct Poly {
  const std::vector<FePoint>& pts;
  const std::vector<int>& idx;
  int n() const { return static_cast<int>(idx.size()); }
  const FePoint& at(int pos) const { return pts[idx[pos]]; }
  // The segment P–Q meets no edge, the edges at positions a and b skipped. The test
  // is the plane kernel's, in doubles: the band of 1e-5 lies along P–Q, whatever
  // the size of the model's coordinates.
  bool Free(const FePoint& P, const FePoint& Q, int a, int b) const {
    for (int i = 0; i < n(); ++i) {
      const int j = (i + 1) % n();
      // Edges that touch the corners at a or b share a point with P–Q and would always count as
      // meeting it.
      if (i == a || j == a || i == b || j == b) continue;
      if (Geo_SegMeet(P.x, P.y, Q.x, Q.y, at(i).x, at(i).y, at(j).x, at(j).y, 1e-5)) return false;
    }
    return true;
  }
  double EdgeDistance(const FePoint& P, int a, int b, int c) const {
    double best = kNone;
    for (int i = 0; i < n(); ++i) {
      const int j = (i + 1) % n();
      // The two edges at corner b are left out, since a new point is meant to lie near them.
      if ((i == b && j == c) || (i == a && j == b)) continue;
      best = std::min(best, double(get_dist_point_segment_2d(P2(at(i)), P2(at(j)), P2(P))));
    }
    return best;
  }
};
}  // namespace

void CNewTri::Reset() {
  m_Points.clear(), m_Tris.clear(), m_Bound.clear();
  m_nBound = 0;
}

int CNewTri::Add_BoundPoint(double x, double y) {
  if (!m_Points.empty() && m_Points.back().x == x && m_Points.back().y == y) return 0;
  m_Points.push_back({x, y});
  return 1;
}

// Areas are signed, so the outline must run counter-clockwise; a clockwise one has a negative
// total area and fails on every try.
int CNewTri::Check_Tris() const {
  for (const Tri& t : m_Tris) {
    const FePoint &a = m_Points[t.a], &b = m_Points[t.b], &c = m_Points[t.c];
    if (0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) < 1e-7) return 0;
  }
  return 1;
}

int CNewTri::Form_Mesh() {
  const size_t tries = m_Bound.size();
  for (size_t k = 0; k < tries; ++k) {
    if (!Form_Divide()) return 0;
    if (Check_Tris()) return 1;
    // A sliver: start again from the next boundary point.
    m_Tris.clear();
    // Drops the inner points of the failed try. Otherwise Form_Divide would count them as boundary
    // points in the next one.
    m_Points.resize(m_nBound);
    // The first of equally sharp corners wins, so another starting point can lead to a different
    // division.
    std::rotate(m_Bound.begin(), m_Bound.begin() + 1, m_Bound.end());
  }
  return 0;
}

int CNewTri::Form_Divide() {
  m_nBound = static_cast<int>(m_Points.size());
  return Divide_Poly(m_Bound);
}

int CNewTri::Divide_Poly(const std::vector<int>& start) {
  // Polygons still to be divided wait here as lists of indices into m_Points, which replaces
  // recursion.
  std::vector<std::vector<int>> work{start};
  while (!work.empty()) {
    std::vector<int> poly = std::move(work.back());
    work.pop_back();
    const int n = static_cast<int>(poly.size());
    if (n <= 2) {
      tell_error(0, "剖分时发现小于三条边的情况 !");
      return 0;
    }
    if (n == 3) {
      m_Tris.push_back({poly[0], poly[1], poly[2]});
      continue;
    }
    const Poly P{m_Points, poly};
    int b = 0;
    double least = 1e30;
    for (int i = 0; i < n; ++i) {
      const int a = (i + n - 1) % n, c = (i + 1) % n;
      const double ang = get_two_line_angle(P.at(a).x, P.at(a).y, P.at(i).x, P.at(i).y, P.at(c).x, P.at(c).y);
      if (ang < least) least = ang, b = i;
    }
    const int a = (b + n - 1) % n, c = (b + 1) % n;
    const FePoint &A = P.at(a), &B = P.at(b), &C = P.at(c);
    // The options in turn; a candidate is tested only when it would beat the best so
    // far (ear, then join, then new point, each replacing only when strictly better).
    int choice = 0, d = -1;
    // First option: cut off the corner as triangle A, B, C, which needs a clear line from C to A.
    double value = P.Free(C, A, c, a) ? Quality(A, B, C) : kNone;
    for (int j = 0; j < n; ++j) {
      if (j == a || j == b || j == c) continue;
      const FePoint& D = P.at(j);
      if (!Valid(A, B, D) || !Valid(B, C, D)) continue;
      // A pair of triangles is as good as its worse one.
      const double q = std::max(Quality(A, B, D), Quality(B, C, D));
      if (q >= value || !P.Free(B, D, b, j) || !P.Free(A, D, a, j) || !P.Free(C, D, c, j)) continue;
      value = q, d = j, choice = 1;
    }
    FePoint np;
    {
      const double a1 = get_line_angle(B.x, B.y, C.x, C.y);
      double a2 = get_line_angle(B.x, B.y, A.x, A.y);
      // Makes the sweep from BC to BA run counter-clockwise through the inside of the corner.
      if (a2 < a1) a2 += 6.283185307179586;
      const double L = (get_dist(B.x, B.y, C.x, C.y) + get_dist(B.x, B.y, A.x, A.y)) / 2;
      for (int i = -1; i <= 1; ++i)
        for (int jj = -3; jj <= 4; ++jj) {
          // Tries 24 places: the quarter, half and three-quarter directions of the corner, at
          // distances from L/4 to 2L.
          const double th = (a1 + a2) / 2 + i * (a2 - a1) / 4, r = L + jj * L / 4;
          const FePoint Q{B.x + r * std::cos(th), B.y + r * std::sin(th)};
          const double q = std::max(Quality(A, B, Q), Quality(B, C, Q));
          if (q >= value) continue;
          // A new point has no position in the polygon, so the same corner is passed twice. It
          // must also keep L/2 away from the other edges, to leave room for later triangles.
          if (!P.Free(B, Q, b, b) || !P.Free(A, Q, a, a) || !P.Free(C, Q, c, c) || P.EdgeDistance(Q, a, b, c) < L / 2) continue;
          value = q, np = Q, choice = 2;
        }
    }
    // Only the untouched kNone can exceed 180, so no option was found.
    if (value > 180) {
      tell_error(0, "构造三角形时出现异常 !");
      return 0;
    }
    if (choice == 0) {
      m_Tris.push_back({poly[a], poly[b], poly[c]});
      poly.erase(poly.begin() + b);
      work.push_back(std::move(poly));
    } else if (choice == 1) {
      m_Tris.push_back({poly[a], poly[b], poly[d]});
      m_Tris.push_back({poly[b], poly[c], poly[d]});
      std::vector<int> p1, p2;  // from d forward to a, and from c forward to d
      // With six corners, b = 2 and d = 5, the parts are 5, 0, 1 and 3, 4, 5. When d is next to a
      // or c, that part has two points and is dropped below.
      for (int k = d;; k = (k + 1) % n) {
        p1.push_back(poly[k]);
        if (k == a) break;
      }
      for (int k = c;; k = (k + 1) % n) {
        p2.push_back(poly[k]);
        if (k == d) break;
      }
      if (p2.size() > 2) work.push_back(std::move(p2));
      if (p1.size() > 2) work.push_back(std::move(p1));
    } else {
      // A, B and C refer into m_Points, and growing it can move them, so from here on only indices
      // are used.
      m_Points.push_back(np);
      const int ip = static_cast<int>(m_Points.size()) - 1;
      m_Tris.push_back({poly[a], poly[b], ip});
      m_Tris.push_back({poly[b], poly[c], ip});
      // The new point takes the place of B, so the polygon keeps its number of corners but shrinks
      // in area.
      poly[b] = ip;
      work.push_back(std::move(poly));
    }
  }
  return 1;
}

void CNewTri::Smooth_Mesh() {
  // Boundary points stay fixed. Points are moved in place, so later ones already see the new
  // positions of earlier ones.
  for (int p = m_nBound; p < static_cast<int>(m_Points.size()); ++p) {
    double sx = 0, sy = 0;
    int count = 0;
    for (const Tri& t : m_Tris) {
      if (count > 99) {
        MessageBox("数组越界，优化中断", "三角优化时", MB_ICONERROR);
        break;
      }
      const int v[3] = {t.a, t.b, t.c};
      for (int k = 0; k < 3; ++k)
        if (v[k] == p) {
          // Inside the mesh each neighbour is met in two triangles, so all count twice and the
          // mean is unchanged.
          for (int o : {v[(k + 1) % 3], v[(k + 2) % 3]}) sx += m_Points[o].x, sy += m_Points[o].y, ++count;
        }
    }
    if (count > 0) m_Points[p] = {sx / count, sy / count};
  }
}

void PlaceBoundary(CNewTri& m, const std::vector<FePoint>& poly, double size) {
  m.Reset();
  const int n = static_cast<int>(poly.size());
  for (int i = 0; i < n; ++i) {
    const FePoint &p = poly[i], &q = poly[(i + 1) % n];
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    // The 0.005 forgives an edge slightly short of a whole number of steps: 1.998 at size 0.5
    // gives 4 parts, not 3. The size must be above 0.
    const int parts = std::max(static_cast<int>((len + 0.005) / size), 1);
    // The end of the edge is left to the next edge as its start. An index is stored only when the
    // point was really added, so a repeated corner does not enter m_Bound twice.
    for (int k = 0; k < parts; ++k)
      if (m.Add_BoundPoint(p.x + k * (q.x - p.x) / parts, p.y + k * (q.y - p.y) / parts)) m.m_Bound.push_back(static_cast<int>(m.m_Points.size()) - 1);
  }
  m.m_fSize = size;
}

}  // namespace nalc
