#include "calcore/FRegion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawkit3d/frect.h"
#include "mfc/file.h"

using fgeom::kFullTurn;
using fgeom::kHalfTurn;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Arc edges are followed in steps of one degree for the area tests; their
// boundary itself is tested exactly.
constexpr double kArcStep = kPi / 180.0;
constexpr int kBytesPerVertex = 16;

struct Vec {
  double x, y;
};

// An arc edge: centre, radius, start angle and signed sweep.
struct Arc {
  double cx, cy, r, start, sweep;
  Vec at(double t) const {
    const double a = start + sweep * t;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
  }
  // 1 when the direction `a` lies within the swept angles.
  bool covers(double a) const {
    double off = (sweep >= 0.0 ? a - start : start - a);
    off = std::fmod(off, kTwoPi);
    if (off < 0.0) off += kTwoPi;
    return off <= std::fabs(sweep);
  }
};

// The arc of sweep c from a to b, counter-clockwise about its centre for c > 0.
// A straight edge, a full circle (whose centre the two vertices do not fix) and
// an edge of zero length have none.
bool edge_arc(const CFShoot& a, const CFShoot& b, Arc& arc) {
  const double c = a.C;
  if (c == 0.0 || std::fabs(c) >= kFullTurn) return false;
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double len = std::hypot(dx, dy);
  if (len == 0.0) return false;
  const double half = c / 2.0;
  const double off = (len / 2.0) / std::tan(half);  // signed, towards the left of a->b
  arc.cx = (double(a.x) + b.x) / 2.0 - dy / len * off;
  arc.cy = (double(a.y) + b.y) / 2.0 + dx / len * off;
  arc.r = len / (2.0 * std::fabs(std::sin(half)));
  arc.start = std::atan2(double(a.y) - arc.cy, double(a.x) - arc.cx);
  arc.sweep = c;
  return true;
}

// The region as a plane polygon with arcs replaced by short chords, plus the
// arcs themselves for the boundary test.
struct Outline {
  std::vector<Vec> pts;
  std::vector<Arc> arcs;
  double extent = 0.0;  // largest |coordinate|, for the boundary tolerance
};

Outline outline_of(const CFRegion& rg) {
  Outline o;
  const int n = rg.GetSize();
  for (int i = 0; i < n; ++i) {
    const CFShoot& a = rg[i];
    const CFShoot& b = rg[(i + 1) % n];
    o.pts.push_back({a.x, a.y});
    Arc arc;
    if (n > 1 && edge_arc(a, b, arc)) {
      o.arcs.push_back(arc);
      const int steps = std::max(2, int(std::ceil(std::fabs(arc.sweep) / kArcStep)));
      for (int k = 1; k < steps; ++k) o.pts.push_back(arc.at(double(k) / steps));
    }
  }
  for (const Vec& p : o.pts) o.extent = std::max({o.extent, std::fabs(p.x), std::fabs(p.y)});
  return o;
}

double boundary_tol(const Outline& o, double x, double y) {
  return 4.0 * FLT_EPSILON * std::max({1.0, o.extent, std::fabs(x), std::fabs(y)});
}

double segment_distance(Vec q, Vec a, Vec b) {
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double len2 = ex * ex + ey * ey;
  double t = len2 > 0.0 ? ((q.x - a.x) * ex + (q.y - a.y) * ey) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(q.x - a.x - t * ex, q.y - a.y - t * ey);
}

bool on_boundary(const Outline& o, Vec q) {
  const double tol = boundary_tol(o, q.x, q.y);
  for (const Arc& arc : o.arcs) {
    if (std::fabs(std::hypot(q.x - arc.cx, q.y - arc.cy) - arc.r) <= tol &&
        arc.covers(std::atan2(q.y - arc.cy, q.x - arc.cx)))
      return true;
  }
  const size_t n = o.pts.size();
  for (size_t i = 0; i < n; ++i)
    if (segment_distance(q, o.pts[i], o.pts[(i + 1) % n]) <= tol) return true;
  return false;
}

// Inside (even-odd rule) or on the boundary.
bool contains(const Outline& o, Vec q) {
  if (o.pts.empty()) return false;
  if (on_boundary(o, q)) return true;
  bool in = false;
  const size_t n = o.pts.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec& a = o.pts[i];
    const Vec& b = o.pts[j];
    if ((a.y > q.y) != (b.y > q.y)) {
      const double xc = a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (q.x < xc) in = !in;
    }
  }
  return in;
}

double orient(Vec a, Vec b, Vec c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

int sign_of(double v) { return (v > 0.0) - (v < 0.0); }

bool within_box(Vec a, Vec b, Vec p) {
  return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y <= std::max(a.y, b.y);
}

// Segments a-b and c-d share a point (touching counts).
bool segments_meet(Vec a, Vec b, Vec c, Vec d) {
  const int o1 = sign_of(orient(a, b, c)), o2 = sign_of(orient(a, b, d));
  const int o3 = sign_of(orient(c, d, a)), o4 = sign_of(orient(c, d, b));
  if (o1 * o2 < 0 && o3 * o4 < 0) return true;
  return (o1 == 0 && within_box(a, b, c)) || (o2 == 0 && within_box(a, b, d)) ||
         (o3 == 0 && within_box(c, d, a)) || (o4 == 0 && within_box(c, d, b));
}

// Segments a-b and c-d cross at a point inside both.
bool segments_cross(Vec a, Vec b, Vec c, Vec d) {
  return sign_of(orient(a, b, c)) * sign_of(orient(a, b, d)) < 0 &&
         sign_of(orient(c, d, a)) * sign_of(orient(c, d, b)) < 0;
}

template <class Test>
bool any_edge_pair(const Outline& p, const Outline& q, Test test) {
  const size_t n = p.pts.size(), m = q.pts.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < m; ++j)
      if (test(p.pts[i], p.pts[(i + 1) % n], q.pts[j], q.pts[(j + 1) % m])) return true;
  return false;
}

}  // namespace

CFRegion::CFRegion(const CFPoint* pts, int n) { Init(pts, n); }

CFRegion::CFRegion(const CFRegion& src) : Base(src) {}

CFRegion::CFRegion(const CFRect& r) {
  const float x0 = std::min(r.left, r.right), x1 = std::max(r.left, r.right);
  const float y0 = std::min(r.top, r.bottom), y1 = std::max(r.top, r.bottom);
  Add(CFShoot(x0, y0, 0.0f));
  Add(CFShoot(x1, y0, 0.0f));
  Add(CFShoot(x1, y1, 0.0f));
  Add(CFShoot(x0, y1, 0.0f));
}

CFRegion::~CFRegion() = default;

void CFRegion::Init(const CFPoint* pts, int n) {
  SetSize(n);
  if (!pts) return;
  for (int i = 0; i < n; ++i) {
    CFShoot& v = ElementAt(i);
    v.x = pts[i].x;
    v.y = pts[i].y;
    v.C = 0.0f;
  }
}

void CFRegion::Init(const float* xs, const float* ys, int n) {
  SetSize(n);
  if (!xs || !ys) return;
  for (int i = 0; i < n; ++i) {
    CFShoot& v = ElementAt(i);
    v.x = xs[i];
    v.y = ys[i];
    v.C = 0.0f;
  }
}

CFRegion& CFRegion::operator=(const CFRegion& src) {
  if (this == &src) return *this;
  RemoveAll();
  for (const CFShoot& v : src) Add(v);
  return *this;
}

int CFRegion::Add(const CFShoot& v) {
  CFShoot copy(v);
  return Base::Add(copy);
}

void CFRegion::SetAt(int i, const CFShoot& v) {
  CFShoot copy(v);
  Base::SetAt(i, copy);
}

void CFRegion::SetAtGrow(int i, const CFShoot& v) {
  CFShoot copy(v);
  Base::SetAtGrow(i, copy);
}

void CFRegion::InsertAt(int i, const CFShoot& v, int count) {
  CFShoot copy(v);
  Base::InsertAt(i, copy, count);
}

int CFRegion::IsOrder() const {
  const int n = GetSize();
  if (n < 2) return 0;
  const CFShoot& v0 = ElementAt(0);
  const CFShoot& v1 = ElementAt(1);
  const CFShoot& vl = ElementAt(n - 1);
  const double a = GetLineAngle(v0.x, v0.y, v1.x, v1.y) + v0.C;
  const double e = GetLineAngle(v0.x, v0.y, vl.x, vl.y) - vl.C;
  double g = std::fmod(e - a, kFullTurn);
  if (g < 0.0) g += kFullTurn;
  return g < kHalfTurn ? 1 : 0;
}

int CFRegion::InRegion(const CFPoint& q) const {
  return contains(outline_of(*this), Vec{q.x, q.y}) ? 1 : 0;
}

int CFRegion::GetRect(CFPoint& lo, CFPoint& hi) const {
  const int n = GetSize();
  if (n == 0) {
    lo = hi = CFPoint();
    return 0;
  }
  lo = hi = CFPoint(ElementAt(0).x, ElementAt(0).y, ElementAt(0).z);
  auto take = [&](float x, float y) {
    lo.x = std::min(lo.x, x);
    lo.y = std::min(lo.y, y);
    hi.x = std::max(hi.x, x);
    hi.y = std::max(hi.y, y);
  };
  for (int i = 0; i < n; ++i) {
    const CFShoot& v = ElementAt(i);
    take(v.x, v.y);
    lo.z = std::min(lo.z, v.z);
    hi.z = std::max(hi.z, v.z);
    Arc arc;
    if (n > 1 && edge_arc(v, ElementAt((i + 1) % n), arc)) {
      // The arc reaches beyond its ends where it passes an axis direction.
      for (int k = 0; k < 4; ++k) {
        const double dir = k * kPi / 2.0;
        if (arc.covers(dir))
          take(static_cast<float>(arc.cx + arc.r * std::cos(dir)),
               static_cast<float>(arc.cy + arc.r * std::sin(dir)));
      }
    }
  }
  return 1;
}

int CFRegion::Intersect(const CFRegion& other, int mode) const {
  if (IsEmpty() || other.IsEmpty()) return 0;
  const Outline mine = outline_of(*this);
  const Outline theirs = outline_of(other);
  if (mode == 0) {
    if (any_edge_pair(mine, theirs, segments_meet)) return 1;
    // No boundary contact: either one holds the other, or they are apart.
    return contains(mine, theirs.pts.front()) || contains(theirs, mine.pts.front()) ? 1 : 0;
  }
  const size_t m = theirs.pts.size();
  for (size_t j = 0; j < m; ++j) {
    const Vec& a = theirs.pts[j];
    const Vec& b = theirs.pts[(j + 1) % m];
    // The middle of each edge catches an edge that leaves through one of our vertices.
    if (!contains(mine, a) || !contains(mine, Vec{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0})) return 0;
  }
  return any_edge_pair(mine, theirs, segments_cross) ? 0 : 1;
}

CFRegion& CFRegion::Offset(const CFPoint& d) {
  for (CFShoot& v : *this) v.Offset(d);
  return *this;
}

CFRegion& CFRegion::Rotate(const CFPoint& c, double angle) {
  for (CFShoot& v : *this) v.Rotate(c, angle);
  return *this;
}

CFRegion& CFRegion::Stretch(const CFPoint& c, double f) {
  for (CFShoot& v : *this) v.Stretch(c, f);
  return *this;
}

CFRegion& CFRegion::Mirror(const CFPoint& a, const CFPoint& b) {
  for (CFShoot& v : *this) {
    v.Mirror(a, b);
    v.C = -v.C;
  }
  return *this;
}

void CFRegion::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(GetSize());
    for (CFShoot& v : *this) v.Serialize(ar);
    return;
  }
  int n = 0;
  ar >> n;
  // A damaged count must not make us allocate what the file cannot hold.
  if (ar.IsError() || n < 0 || n > kMaxArchivedVertices || !ar.Holds(static_cast<unsigned>(n), kBytesPerVertex)) {
    ar.SetError();
    return;
  }
  // The vertices go into a copy, so a damaged file leaves this region as it was.
  CFRegion read;
  read.SetSize(n);
  for (CFShoot& v : read) {
    v.Serialize(ar);
    if (ar.IsError()) return;
  }
  *this = read;
}
