// Selection of components by a query region or rectangle, and their extents.
// Bands are a fixed width in world mm, so what a pick catches does not change
// with the zoom.
#include <cmath>

#include "drawkit3d/geometry.h"
#include "model/Components.h"
#include "model/JMData.h"

// Points into the first CJMData made, whose constructor sets it and whose destructor clears it. It
// owns nothing and is null while there is no such model, so readers have to test it.
CJMSetting* G_pJMSetting = nullptr;

namespace {
constexpr double kHalfPi = 1.5707963267948966;
// This much lies on either side of an edge, so a band is 20 across.
constexpr double kBandHalfWidth = 10.0;

CFRegion RegionOf(const std::vector<std::array<float, 2>>& pts) {
  CFRegion r;
  for (const auto& p : pts) r.Add(CFShoot(p[0], p[1], 0.0f));
  return r;
}

// A region without points has no corners, so nothing to show.
CFRect RectOf(const CFRegion& r) {
  CFPoint lo, hi;
  if (!r.GetRect(lo, hi)) return NoExtent();
  // The smaller y goes into top and the larger into bottom, the order that the comparisons in
  // CGouJian::HitTest rely on.
  return {lo.x, lo.y, hi.x, hi.y};
}

// The largest load arrow of the display settings; the construction value
// while no model has been made.
float MaxArrow() { return G_pJMSetting ? G_pJMSetting->fMaxArrow : CJMSetting{}.fMaxArrow; }

// Window: every band passes; crossing: one does. No band: a window holds it,
// a crossing query misses it.
template <class Band>
int BandsHit(size_t bands, const Band& band, const CFRegion& query, int mode) {
  // With band results 1, 0, 1 a window stops at the second band and gives 0, while a crossing
  // query stops at the first and gives 1.
  for (size_t i = 0; i < bands; ++i) {
    const int hit = RegionInRegion(query, band(i), mode);
    if (mode != 0 && !hit) return 0;
    if (mode == 0 && hit) return 1;
  }
  return mode != 0 ? 1 : 0;
}
}  // namespace

int RegionInRegion(const CFRegion& query, const CFRegion& shape, int mode) {
  const int n = static_cast<int>(shape.GetSize());
  // A shape without corners counts as hit in both modes, so a caller that wants a miss has to test
  // before the call, as CGouJian::HitTest does.
  if (n == 0) return 1;
  for (int i = 0; i < n; ++i) {
    const CFShoot& v = shape.GetAt(i);
    if (!query.InRegion(CFPoint(v.x, v.y, 0.0f))) {
      // A window fails at the first corner outside. A crossing query leaves the answer to
      // Intersect, since an edge can cut the query even when the corners lie outside it.
      if (mode != 0) return 0;
      return query.Intersect(shape, 0);
    }
  }
  return 1;
}

// The corners run round the segment in order, so the outline does not cross itself. For (0, 0) to
// (100, 0) they are (0, 10), (0, -10), (100, -10) and (100, 10); the band ends flush with both
// points.
CFRegion EdgeBand(float ax, float ay, float bx, float by) {
  const double a = get_line_angle(ax, ay, bx, by);
  const double h = kBandHalfWidth;
  return RegionOf({{static_cast<float>(ax + h * std::cos(a + kHalfPi)), static_cast<float>(ay + h * std::sin(a + kHalfPi))},
                   {static_cast<float>(ax + h * std::cos(a - kHalfPi)), static_cast<float>(ay + h * std::sin(a - kHalfPi))},
                   {static_cast<float>(bx + h * std::cos(a - kHalfPi)), static_cast<float>(by + h * std::sin(a - kHalfPi))},
                   {static_cast<float>(bx + h * std::cos(a + kHalfPi)), static_cast<float>(by + h * std::sin(a + kHalfPi))}});
}

// ---- the library's tests, by the extent ----------------------------------------------

int CGouJian::HitTest(const CFRegion& query, int mode, const CFCoor&) const {
  const CFRect r = GetFrect();
  if (IsNoExtent(r)) return 0;
  return RegionInRegion(query, CFRegion(r), mode);
}

int CGouJian::HitTest(const CFRect& query, int mode, const CFCoor&) const {
  const CFRect r = GetFrect();
  if (IsNoExtent(r)) return 0;
  CFRect q = query;
  // The comparisons below need left <= right and top <= bottom, which a rectangle dragged
  // backwards does not have.
  q.Normalize();
  if (mode != 0) return r.left >= q.left && r.right <= q.right && r.top >= q.top && r.bottom <= q.bottom;
  // Borders count in both modes: an extent from 0 to 10 is crossed by a query that starts at 10.
  return r.left <= q.right && r.right >= q.left && r.top <= q.bottom && r.bottom >= q.top;
}

CFRect CJMLianXian::GetFrect(const CFCoor&) const {
  if (!m_pNode1 || !m_pNode2) return NoExtent();
  CFRect r;
  r.SetRect(m_pNode1->m_fX, m_pNode1->m_fY, m_pNode1->m_fX, m_pNode1->m_fY);
  r.AddPoint(m_pNode2->m_fX, m_pNode2->m_fY);
  return r;
}

int CJMLianXian::HitTest(const CFRegion& query, int mode, const CFCoor&) const {
  if (!m_pNode1 || !m_pNode2) return 0;
  // The line goes in as its two bare end points, without the band that outlines and phreatic lines
  // get.
  return RegionInRegion(query, RegionOf({{m_pNode1->m_fX, m_pNode1->m_fY}, {m_pNode2->m_fX, m_pNode2->m_fY}}), mode);
}

// ---- chains of nodes -----------------------------------------------------------------

CFRegion jm_nodes::Region(const Links& links) {
  CFRegion r;
  for (const CJMJieDian* n : links)
    if (n) r.Add(CFShoot(n->m_fX, n->m_fY, 0.0f));
  return r;
}

CFRegion CJMZheXian::GetRegion() const { return jm_nodes::Region(m_links); }

CFRect CJMZheXian::GetFrect(const CFCoor&) const { return RectOf(GetRegion()); }

int CJMQuYu::HitTest(const CFRegion& query, int mode, const CFCoor&) const { return RegionInRegion(query, GetRegion(), mode); }

// The chain is closed: with four nodes, band 3 joins node 3 to node 0. Just the edges are tested,
// not the area between them as in CJMQuYu.
int CJMLunKuo::HitTest(const CFRegion& query, int mode, const CFCoor&) const {
  const size_t n = m_links.size();
  return BandsHit(
      n,
      [&](size_t i) {
        const CJMJieDian *a = m_links[i], *b = m_links[(i + 1) % n];
        return a && b ? EdgeBand(a->m_fX, a->m_fY, b->m_fX, b->m_fY) : CFRegion();
      },
      query, mode);
}

// The chain is open, so n nodes give n - 1 bands. The test for n < 2 keeps the unsigned n - 1 from
// wrapping round on an empty chain.
int CJMJinRunXian::HitTest(const CFRegion& query, int mode, const CFCoor&) const {
  const size_t n = m_links.size();
  return BandsHit(
      n < 2 ? 0 : n - 1,
      [&](size_t i) {
        const CJMJieDian *a = m_links[i], *b = m_links[i + 1];
        return a && b ? EdgeBand(a->m_fX, a->m_fY, b->m_fX, b->m_fY) : CFRegion();
      },
      query, mode);
}

// ---- loads ----------------------------------------------------------------------------

float CJMFenBuHeZai::TailAngle(int i) const {
  const int n = static_cast<int>(m_links.size());
  float alpha = 0;
  if (n >= 2) {
    // The last node starts no segment and takes the one before it.
    i = std::clamp(i, 0, n - 2);
    const CJMJieDian *a = m_links[i], *b = m_links[i + 1];
    if (m_bFanXiang) std::swap(a, b);
    if (a && b) alpha = static_cast<float>(std::atan2(b->m_fY - a->m_fY, b->m_fX - a->m_fX) * 57.29577951308232);
  }
  // The result is in degrees. For a segment running to the right alpha is 0 and case 0 gives 90;
  // with m_bFanXiang set the ends are swapped, alpha is 180 and case 0 gives 270.
  switch (m_nFangXiang) {
    case 0: return alpha + 90;
    case 1: return 90;
    case 2: return 180;
    case 3: return alpha + m_fJiaoDu;
    case 4: return m_fJiaoDu;
    default: return 90;
  }
}

int CJMFenBuHeZai::HitTest(const CFRegion& query, int mode, const CFCoor&) const {
  const size_t n = m_links.size();
  if (n < 2) return 0;
  const double lmax = MaxArrow();
  for (size_t i = 1; i < n; ++i) {
    const CJMJieDian *p0 = m_links[i - 1], *p1 = m_links[i];
    if (!p0 || !p1) continue;
    const double a = m_bFanXiang ? get_line_angle(p1->m_fX, p1->m_fY, p0->m_fX, p0->m_fY)
                                 : get_line_angle(p0->m_fX, p0->m_fY, p1->m_fX, p1->m_fY);
    // The band stands on one side of the segment, and m_bFanXiang flips the side. With nodes (0,
    // 0) and (1000, 0) and lmax 300 it reaches up to y = 300, or down to -300 when reversed.
    const double ox = lmax * std::cos(a + kHalfPi), oy = lmax * std::sin(a + kHalfPi);
    const CFRegion band = RegionOf({{p0->m_fX, p0->m_fY},
                                    {p1->m_fX, p1->m_fY},
                                    {static_cast<float>(p1->m_fX + ox), static_cast<float>(p1->m_fY + oy)},
                                    {static_cast<float>(p0->m_fX + ox), static_cast<float>(p0->m_fY + oy)}});
    if (RegionInRegion(query, band, mode)) return 1;
  }
  return 0;
}

CFRect CJMFenBuHeZai::GetFrect(const CFCoor&) const {
  const int n = static_cast<int>(m_links.size());
  const double l = 1.5 * MaxArrow();
  std::vector<std::array<float, 2>> pts;
  for (int i = 0; i < n; ++i) {
    const CJMJieDian* p = m_links[i];
    if (!p) continue;
    // Turns the tail direction into a rotation from straight up: a tail angle of 90 gives h = 0
    // and the points (x - l, y + l) and (x + l, y + l). For a single node the index is -1, which
    // TailAngle does not use when n < 2.
    const double h = (TailAngle(i < n - 1 ? i : n - 2) - 90.0) / 57.29577951308232;
    const double c = std::cos(h), s = std::sin(h);
    pts.push_back({p->m_fX, p->m_fY});
    for (const double x : {-l, l})
      pts.push_back({static_cast<float>(p->m_fX + x * c - l * s), static_cast<float>(p->m_fY + x * s + l * c)});
  }
  return RectOf(RegionOf(pts));
}

// ---- anchors and the container ------------------------------------------------------

CFRect CJMMaoGan::GetFrect(const CFCoor&) const { return RectOf(GetRegion()); }

int CObjectUndoContain::GetMaxRect(CFRect& rect) const {
  rect = NoExtent();
  for (const Item& c : m_items) rect.UnionFRect(c->GetFrect());
  if (!IsNoExtent(rect)) return 1;
  // The no-extent marker stays inside this method; callers get a plain rectangle and have to go by
  // the result 0.
  rect = CFRect();
  return 0;
}
