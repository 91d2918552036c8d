// Plane regions: their area properties and the intersection of two of them.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "objectarx/host.h"

namespace arx {

ErrorStatus Region::CreateFromCurves(const std::vector<const Entity*>& curves, std::vector<Region>& regions) {
  regions.clear();
  for (const Entity* c : curves) {
    if (!c || c->kind != EntityKind::Polyline) return ErrorStatus::eInvalidInput;
    Loop loop;
    loop.verts = c->verts;
    loop.bulges = c->bulges;
    loop.bulges.resize(loop.verts.size(), 0.0);
    // An open polyline that ends where it starts is closed all the same.
    const bool meets = loop.verts.size() > 1 && loop.verts.front() == loop.verts.back();
    if (!c->closed && !meets) return ErrorStatus::eInvalidInput;
    if (meets) {
      loop.verts.pop_back();
      loop.bulges.pop_back();
    }
    // Two vertices enclose an area only through an arc between them.
    const bool arcs = std::any_of(loop.bulges.begin(), loop.bulges.end(), [](double b) { return b != 0; });
    if (loop.verts.size() < 2 || (loop.verts.size() == 2 && !arcs)) return ErrorStatus::eInvalidInput;
    Region r;
    r.m_loops.push_back(std::move(loop));
    regions.push_back(std::move(r));
  }
  return ErrorStatus::eOk;
}

std::vector<Point2> Region::Verts() const {
  std::vector<Point2> all;
  for (const Loop& l : m_loops) all.insert(all.end(), l.verts.begin(), l.verts.end());
  return all;
}

namespace {

using Ring = std::vector<Point2>;

double Cross(const Point2& a, const Point2& b) { return a.x * b.y - a.y * b.x; }
Point2 Sub(const Point2& a, const Point2& b) { return {a.x - b.x, a.y - b.y}; }
double Len(const Point2& a) { return std::hypot(a.x, a.y); }

struct Arc {
  Point2 centre;
  double radius = 0, start = 0, sweep = 0;
};

// The arc from a to b with the bulge (the tangent of a quarter of its
// sweep; positive turns counter-clockwise).
Arc ArcOf(const Point2& a, const Point2& b, double bulge) {
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  Arc arc;
  arc.sweep = 4 * std::atan(bulge);
  arc.radius = chord / (2 * std::sin(std::fabs(arc.sweep) / 2));
  // The centre lies off the chord's midpoint to the left for a positive bulge.
  const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  const double off = arc.radius * std::cos(arc.sweep / 2) * (arc.sweep > 0 ? 1 : -1);
  const double ux = -(b.y - a.y) / chord, uy = (b.x - a.x) / chord;
  arc.centre = {mx + ux * off, my + uy * off};
  arc.start = std::atan2(a.y - arc.centre.y, a.x - arc.centre.x);
  return arc;
}

// The loop with arcs cut into chords; steps sets the chords per arc, 0 by
// the chord tolerance.
Ring Flatten(const Region::Loop& loop, int steps) {
  Ring ring;
  const std::size_t n = loop.verts.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point2 a = loop.verts[i], b = loop.verts[(i + 1) % n];
    ring.push_back(a);
    const double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0;
    if (bulge == 0 || (a.x == b.x && a.y == b.y)) continue;
    const Arc arc = ArcOf(a, b, bulge);
    int k = steps;
    if (k == 0) {
      // A chord over the angle φ stands r(1 − cos φ/2) off its arc.
      const double maxStep = 2 * std::acos(1 - Region::kChordTolerance);
      k = static_cast<int>(std::ceil(std::fabs(arc.sweep) / maxStep));
    }
    for (int j = 1; j < k; ++j) {
      const double t = arc.start + arc.sweep * j / k;
      ring.push_back({arc.centre.x + arc.radius * std::cos(t), arc.centre.y + arc.radius * std::sin(t)});
    }
  }
  return ring;
}

double Area2(const Ring& r) {
  double s = 0;
  for (std::size_t i = 0; i < r.size(); ++i) s += Cross(r[i], r[(i + 1) % r.size()]);
  return s;
}

// Points closer than eps are one point: the ends that both outlines' edges
// share must be the same point for their pieces to link up.
class PointSet {
 public:
  explicit PointSet(double eps) : m_eps(eps), m_cell(4 * eps) {}
  int Index(const Point2& p) {
    const long long cx = static_cast<long long>(std::floor(p.x / m_cell));
    const long long cy = static_cast<long long>(std::floor(p.y / m_cell));
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto it = m_grid.find(Key(cx + dx, cy + dy));
        if (it == m_grid.end()) continue;
        for (int k : it->second)
          if (std::hypot(m_pts[k].x - p.x, m_pts[k].y - p.y) <= m_eps) return k;
      }
    m_pts.push_back(p);
    m_grid[Key(cx, cy)].push_back(static_cast<int>(m_pts.size() - 1));
    return static_cast<int>(m_pts.size() - 1);
  }
  const Point2& operator[](int k) const { return m_pts[k]; }

 private:
  struct KeyHash {
    std::size_t operator()(const std::pair<long long, long long>& k) const {
      return std::hash<long long>()(k.first) * 1000003u ^ std::hash<long long>()(k.second);
    }
  };
  static std::pair<long long, long long> Key(long long x, long long y) { return {x, y}; }
  double m_eps, m_cell;
  std::vector<Point2> m_pts;
  std::unordered_map<std::pair<long long, long long>, std::vector<int>, KeyHash> m_grid;
};

struct Edge {
  Point2 p, q;
  std::vector<double> cuts{0.0, 1.0};
};

std::vector<Edge> Edges(const std::vector<Ring>& rings) {
  std::vector<Edge> edges;
  for (const Ring& r : rings)
    for (std::size_t i = 0; i < r.size(); ++i) edges.push_back({r[i], r[(i + 1) % r.size()], {0.0, 1.0}});
  return edges;
}

// Cuts both edges where they meet or overlap.
void Cut(Edge& a, Edge& b, double eps) {
  if (std::max(a.p.x, a.q.x) + eps < std::min(b.p.x, b.q.x) || std::max(b.p.x, b.q.x) + eps < std::min(a.p.x, a.q.x) ||
      std::max(a.p.y, a.q.y) + eps < std::min(b.p.y, b.q.y) || std::max(b.p.y, b.q.y) + eps < std::min(a.p.y, a.q.y))
    return;
  const Point2 r = Sub(a.q, a.p), s = Sub(b.q, b.p);
  const double lr = Len(r), ls = Len(s);
  if (lr == 0 || ls == 0) return;
  const double et = eps / lr, eu = eps / ls;
  const Point2 d = Sub(b.p, a.p);
  const double denom = Cross(r, s);
  auto clamp = [](double t) { return std::min(1.0, std::max(0.0, t)); };
  if (std::fabs(denom) > 1e-12 * lr * ls) {
    const double t = Cross(d, s) / denom, u = Cross(d, r) / denom;
    if (t >= -et && t <= 1 + et && u >= -eu && u <= 1 + eu) {
      a.cuts.push_back(clamp(t));
      b.cuts.push_back(clamp(u));
    }
    return;
  }
  // Parallel: only an overlap on one line cuts, at the other's ends.
  if (std::fabs(Cross(r, d)) / lr > eps) return;
  for (const Point2& x : {b.p, b.q}) {
    const double t = ((x.x - a.p.x) * r.x + (x.y - a.p.y) * r.y) / (lr * lr);
    if (t > -et && t < 1 + et) a.cuts.push_back(clamp(t));
  }
  for (const Point2& x : {a.p, a.q}) {
    const double u = ((x.x - b.p.x) * s.x + (x.y - b.p.y) * s.y) / (ls * ls);
    if (u > -eu && u < 1 + eu) b.cuts.push_back(clamp(u));
  }
}

// The edges of an outline by the cells of a grid their boxes (grown by eps)
// cover, so that arcs cut into thousands of chords meet only their
// neighbours rather than every edge of the other outline.
class EdgeGrid {
 public:
  EdgeGrid(const std::vector<Edge>& edges, double eps) : m_eps(eps) {
    if (edges.empty()) return;
    m_lo = {HUGE_VAL, HUGE_VAL};
    Point2 hi{-HUGE_VAL, -HUGE_VAL};
    for (const Edge& e : edges)
      for (const Point2& p : {e.p, e.q}) {
        m_lo = {std::min(m_lo.x, p.x), std::min(m_lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
    m_n = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(edges.size()))), 1, 512);
    m_w = std::max((hi.x - m_lo.x) / m_n, eps);
    m_h = std::max((hi.y - m_lo.y) / m_n, eps);
    m_cells.resize(static_cast<std::size_t>(m_n) * m_n);
    for (std::size_t k = 0; k < edges.size(); ++k) {
      const Edge& e = edges[k];
      ForCells(std::min(e.p.x, e.q.x), std::min(e.p.y, e.q.y), std::max(e.p.x, e.q.x), std::max(e.p.y, e.q.y),
               [&](std::vector<std::size_t>& cell) { cell.push_back(k); });
    }
    m_seen.assign(edges.size(), 0);
  }
  // Calls f once with each edge whose grown box meets the box.
  template <typename F>
  void Near(double x0, double y0, double x1, double y1, F f) {
    if (m_cells.empty()) return;
    ++m_stamp;
    ForCells(x0, y0, x1, y1, [&](std::vector<std::size_t>& cell) {
      for (std::size_t k : cell)
        if (m_seen[k] != m_stamp) {
          m_seen[k] = m_stamp;
          f(k);
        }
    });
  }
  // The cells of a horizontal line's band, for counting crossings.
  template <typename F>
  void Row(double y, F f) {
    if (m_cells.empty()) return;
    ++m_stamp;
    const int r = Index(y, m_lo.y, m_h);
    for (int c = 0; c < m_n; ++c)
      for (std::size_t k : m_cells[static_cast<std::size_t>(r) * m_n + c])
        if (m_seen[k] != m_stamp) {
          m_seen[k] = m_stamp;
          f(k);
        }
  }

 private:
  int Index(double v, double lo, double size) const {
    return std::clamp(static_cast<int>(std::floor((v - lo) / size)), 0, m_n - 1);
  }
  template <typename F>
  void ForCells(double x0, double y0, double x1, double y1, F f) {
    const int c0 = Index(x0 - m_eps, m_lo.x, m_w), c1 = Index(x1 + m_eps, m_lo.x, m_w);
    const int r0 = Index(y0 - m_eps, m_lo.y, m_h), r1 = Index(y1 + m_eps, m_lo.y, m_h);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) f(m_cells[static_cast<std::size_t>(r) * m_n + c]);
  }
  double m_eps;
  Point2 m_lo;
  double m_w = 1, m_h = 1;
  int m_n = 0;
  std::vector<std::vector<std::size_t>> m_cells;
  std::vector<unsigned> m_seen;
  unsigned m_stamp = 0;
};

// +1 inside the outline, -1 outside; on an edge +2 when that edge runs the
// same way as dir, -2 when it runs against it.
int Side(const Point2& m, const Point2& dir, const std::vector<Edge>& edges, EdgeGrid& grid, double eps) {
  int onEdge = 0;
  grid.Near(m.x, m.y, m.x, m.y, [&](std::size_t k) {
    const Point2 a = edges[k].p, ab = Sub(edges[k].q, a);
    const double l = Len(ab);
    if (onEdge || l == 0) return;
    const double t = ((m.x - a.x) * ab.x + (m.y - a.y) * ab.y) / (l * l);
    if (t >= 0 && t <= 1 && std::fabs(Cross(ab, Sub(m, a))) / l <= eps) onEdge = ab.x * dir.x + ab.y * dir.y > 0 ? 2 : -2;
  });
  if (onEdge) return onEdge;
  // Every edge a line through m crosses spans m's height: all are in its band.
  bool inside = false;
  grid.Row(m.y, [&](std::size_t k) {
    const Point2 a = edges[k].p, b = edges[k].q;
    if ((a.y > m.y) != (b.y > m.y) && m.x < a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  });
  return inside ? 1 : -1;
}

}  // namespace

ErrorStatus Region::Intersect(const Region& other) {
  std::vector<Ring> rings[2];
  const Region* regions[2] = {this, &other};
  double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
  for (int k = 0; k < 2; ++k)
    for (const Loop& l : regions[k]->m_loops) {
      Ring r = Flatten(l, 0);
      if (r.size() < 3) continue;
      // Every loop counter-clockwise: the inside then lies left of each edge.
      if (Area2(r) < 0) std::reverse(r.begin(), r.end());
      for (const Point2& p : r) {
        lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
        hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
      }
      rings[k].push_back(std::move(r));
    }
  if (rings[0].empty() || rings[1].empty()) {
    m_loops.clear();
    return ErrorStatus::eOk;
  }
  const double scale = std::max({hi[0] - lo[0], hi[1] - lo[1], std::fabs(lo[0]), std::fabs(lo[1]),
                                 std::fabs(hi[0]), std::fabs(hi[1])});
  const double eps = 1e-10 * scale;

  std::vector<Edge> edges[2] = {Edges(rings[0]), Edges(rings[1])};
  {
    EdgeGrid grid(edges[1], eps);
    for (Edge& a : edges[0])
      grid.Near(std::min(a.p.x, a.q.x), std::min(a.p.y, a.q.y), std::max(a.p.x, a.q.x), std::max(a.p.y, a.q.y),
                [&](std::size_t k) { Cut(a, edges[1][k], eps); });
  }

  // The outlines' pieces between cuts, as point indices.
  PointSet pts(eps);
  for (int k = 0; k < 2; ++k)
    for (const Ring& r : rings[k])
      for (const Point2& p : r) pts.Index(p);
  std::vector<std::pair<int, int>> pieces[2];
  for (int k = 0; k < 2; ++k)
    for (Edge& e : edges[k]) {
      std::sort(e.cuts.begin(), e.cuts.end());
      int prev = -1;
      for (double t : e.cuts) {
        const Point2 p = t == 0 ? e.p : t == 1 ? e.q : Point2{e.p.x + t * (e.q.x - e.p.x), e.p.y + t * (e.q.y - e.p.y)};
        const int idx = pts.Index(p);
        if (prev >= 0 && idx != prev) pieces[k].push_back({prev, idx});
        prev = idx;
      }
    }

  // A piece bounds the intersection when it lies inside the other outline;
  // a piece both outlines share counts once, when their insides lie on the
  // same side of it.
  std::set<std::pair<int, int>> of[2] = {{pieces[0].begin(), pieces[0].end()}, {pieces[1].begin(), pieces[1].end()}};
  std::vector<std::pair<int, int>> kept;
  // The outlines before they were cut: what a piece lies in or on.
  const std::vector<Edge> whole[2] = {Edges(rings[0]), Edges(rings[1])};
  EdgeGrid grids[2] = {EdgeGrid(whole[0], eps), EdgeGrid(whole[1], eps)};
  for (int k = 0; k < 2; ++k)
    for (const auto& [i, j] : pieces[k]) {
      const auto& theirs = of[1 - k];
      if (theirs.count({i, j})) {
        if (k == 0) kept.push_back({i, j});
        continue;
      }
      if (theirs.count({j, i})) continue;
      const Point2 m{(pts[i].x + pts[j].x) / 2, (pts[i].y + pts[j].y) / 2};
      const int side = Side(m, Sub(pts[j], pts[i]), whole[1 - k], grids[1 - k], eps);
      if (side == 1 || (side == 2 && k == 0)) kept.push_back({i, j});
    }

  // Linking the pieces into loops; where several leave one point (outlines
  // that touch there) the sharpest left turn keeps each loop to itself.
  std::multimap<int, std::size_t> from;
  for (std::size_t k = 0; k < kept.size(); ++k) from.emplace(kept[k].first, k);
  std::vector<bool> used(kept.size(), false);
  std::vector<Loop> loops;
  for (std::size_t s = 0; s < kept.size(); ++s) {
    if (used[s]) continue;
    used[s] = true;
    std::vector<int> chain = {kept[s].first};
    int at = kept[s].second;
    bool closed = false;
    while (true) {
      if (at == chain.front()) {
        closed = true;
        break;
      }
      chain.push_back(at);
      const Point2 in = Sub(pts[at], pts[chain[chain.size() - 2]]);
      std::size_t best = kept.size();
      double bestTurn = -HUGE_VAL;
      for (auto [it, end] = from.equal_range(at); it != end; ++it) {
        if (used[it->second]) continue;
        const Point2 out = Sub(pts[kept[it->second].second], pts[at]);
        const double turn = std::atan2(Cross(in, out), in.x * out.x + in.y * out.y);
        if (turn > bestTurn) {
          bestTurn = turn;
          best = it->second;
        }
      }
      if (best == kept.size()) break;
      used[best] = true;
      at = kept[best].second;
    }
    if (!closed) continue;
    // Cuts that left a corner on a straight run are no corners.
    Ring ring;
    for (int idx : chain) ring.push_back(pts[idx]);
    for (bool again = true; again && ring.size() >= 3;) {
      again = false;
      for (std::size_t i = 0; i < ring.size() && ring.size() >= 3; ++i) {
        const Point2 a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
        const Point2 u = Sub(b, a), v = Sub(c, b);
        if (std::fabs(Cross(u, v)) <= eps * (Len(u) + Len(v)) && u.x * v.x + u.y * v.y > 0) {
          ring.erase(ring.begin() + static_cast<long>(i));
          again = true;
        }
      }
    }
    if (ring.size() < 3 || std::fabs(Area2(ring)) <= eps * scale) continue;
    Loop loop;
    loop.verts = std::move(ring);
    loop.bulges.assign(loop.verts.size(), 0.0);
    loops.push_back(std::move(loop));
  }
  m_loops = std::move(loops);
  return ErrorStatus::eOk;
}

ErrorStatus Region::GetAreaProp(AreaProps& out) const {
  // The boundary as a fine polygon: arcs are cut into short chords, which
  // keeps every sum to the polygon formulas.
  double perimeter = 0;
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
  for (const Loop& loop : m_loops) {
    const std::size_t n = loop.verts.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Point2 a = loop.verts[i], b = loop.verts[(i + 1) % n];
      const double chord = std::hypot(b.x - a.x, b.y - a.y);
      const double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0;
      perimeter += bulge == 0 || chord == 0 ? chord : ArcOf(a, b, bulge).radius * std::fabs(4 * std::atan(bulge));
    }
    const Ring ring = Flatten(loop, 2048);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point2 p = ring[i], q = ring[(i + 1) % ring.size()];
      const double c = p.x * q.y - q.x * p.y;
      A += c;
      Sx += (p.x + q.x) * c;
      Sy += (p.y + q.y) * c;
      Ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * c;  // ∫y² dA
      Iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * c;  // ∫x² dA
      Ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * c;
    }
  }
  A /= 2;
  if (A == 0) return ErrorStatus::eInvalidInput;
  // A clockwise loop encloses the same area.
  const double sign = A < 0 ? -1 : 1;
  A *= sign;
  const Point2 g{Sx * sign / (6 * A), Sy * sign / (6 * A)};
  Ixx *= sign / 12;
  Iyy *= sign / 12;
  Ixy *= sign / 24;
  out.perimeter = perimeter;
  out.area = A;
  out.centroid = g;
  out.momInertia[0] = Ixx;
  out.momInertia[1] = Iyy;
  out.prodInertia = Ixy;
  const double cxx = Ixx - A * g.y * g.y, cyy = Iyy - A * g.x * g.x, cxy = Ixy - A * g.x * g.y;
  const double mid = (cxx + cyy) / 2, rad = std::hypot((cxx - cyy) / 2, cxy);
  out.prinMoments[0] = mid + rad;
  out.prinMoments[1] = mid - rad;
  const double theta = 0.5 * std::atan2(-2 * cxy, cxx - cyy);
  out.prinAxes[0] = {std::cos(theta), std::sin(theta)};
  out.prinAxes[1] = {-std::sin(theta), std::cos(theta)};
  out.radiiGyration[0] = std::sqrt(Ixx / A);
  out.radiiGyration[1] = std::sqrt(Iyy / A);
  return ErrorStatus::eOk;
}

}  // namespace arx
