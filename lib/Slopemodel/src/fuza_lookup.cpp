// Complex-layer data: vertex and region lookup, strengths at a point, the
// input checks and the soil column at an abscissa.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "slopemodel/SlipcalFuZa.h"

CTuCengColumnCache G_TuCengColumnCache;

namespace {

constexpr float kTol = 0.00001f;
constexpr float kRad = 3.14159265f / 180.0f;
constexpr int kMaxEntries = 400;
// The region tree: divided five times (32 leaves a side), no leaf under 0.2 m.
constexpr int kTreeLevels = 5;
constexpr float kTreeLeastCell = 0.2f;

float PointSegmentDistance(float px, float py, float x1, float y1, float x2, float y2) {
  return get_dist_point_segment_2d(x1, y1, x2, y2, px, py);
}

// Whether the segment (x1, y1)-(x2, y2) meets the box (clipped against it).
bool SegmentMeetsBox(double x1, double y1, double x2, double y2, double left, double bottom, double right, double top) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

// ---- column cache -------------------------------------------------------------

CTuCengColumnCache::~CTuCengColumnCache() { Clear(); }

CTuCengColumnCache::CTuCengColumnCache(const CTuCengColumnCache& o) { *this = o; }

CTuCengColumnCache& CTuCengColumnCache::operator=(const CTuCengColumnCache& o) {
  if (this == &o) return *this;
  m_fTol = o.m_fTol;
  m_nCapacity = o.m_nCapacity;
  m_nStoreCount = o.m_nStoreCount;
  m_nHitCount = o.m_nHitCount;
  std::vector<Entry*> entries;
  entries.reserve(o.m_entries.size());
  for (const Entry* e : o.m_entries) entries.push_back(new Entry(*e));
  for (Entry* e : m_entries) delete e;
  m_entries = std::move(entries);
  return *this;
}

void CTuCengColumnCache::Clear() {
  for (Entry* e : m_entries) delete e;
  m_entries.clear();
  m_nStoreCount = m_nHitCount = 0;
}

void CTuCengColumnCache::DropLast() {
  delete m_entries.back();
  m_entries.pop_back();
}

void CTuCengColumnCache::DropFirst() {
  delete m_entries.front();
  m_entries.erase(m_entries.begin());
}

void CTuCengColumnCache::SetCapacity(int capacity) {
  m_nCapacity = std::max(capacity, 2);
  while (int(m_entries.size()) > m_nCapacity) {
    DropLast();
    if (int(m_entries.size()) > m_nCapacity) DropFirst();
  }
}

int CTuCengColumnCache::Find(float x) const {
  const int n = int(m_entries.size());
  if (n == 0) return -1;
  auto key = [&](int i) { return m_entries[size_t(i)]->x; };
  auto matches = [&](int i) { return std::fabs(key(i) - x) < m_fTol; };
  int lo = 0, hi = n - 1;
  if (hi != 1) {
    do {
      const int mid = (lo + hi) / 2;
      if (matches(mid)) return mid;
      if (key(mid) > x) hi = mid;
      else lo = mid;
      if (lo == hi) return -1;
    } while (hi - lo != 1);
  }
  if (matches(lo)) return lo;
  if (matches(hi)) return hi;
  return -1;
}

int CTuCengColumnCache::Add(float x, const CSlipcalData_FuZa& d) {
  if (m_fTol == 0.0f) return 0;
  ++m_nStoreCount;
  if (int(m_entries.size()) == m_nCapacity) {
    DropLast();
    DropFirst();
  }
  auto entry = std::make_unique<Entry>();
  entry->x = x;
  entry->uses = 1;
  entry->column.nUp = d.m_nShangCengShu;
  entry->column.up.assign(d.m_ShangCeng, d.m_ShangCeng + std::clamp(d.m_nShangCengShu, 0, CSlipcalData_FuZa::kMaxColumn));
  entry->column.nLo = d.m_nXiaCengShu;
  entry->column.lo.assign(d.m_XiaCeng, d.m_XiaCeng + std::clamp(d.m_nXiaCengShu, 0, CSlipcalData_FuZa::kMaxColumn));
  const int n = int(m_entries.size());
  auto key = [&](int i) { return m_entries[size_t(i)]->x; };
  auto put = [&](int at) {
    m_entries.insert(m_entries.begin() + at, entry.release());
    return 1;
  };
  if (n == 0) return put(0);
  if (x < key(0)) return put(0);
  if (x > key(n - 1)) return put(n);
  int lo = 0, hi = n - 1;
  for (int round = 0; round < n; ++round) {
    if (hi - lo == 1) return put(hi);
    const int mid = (lo + hi) / 2;
    if (key(mid) > x) hi = mid;
    else lo = mid;
    // x equals the key of a single-entry list: there is no place between two keys.
    if (lo >= hi) return 0;
  }
  return 0;
}

void CTuCengColumnCache::Restore(const std::vector<float>& keys, const std::vector<TuCengColumn>& columns,
                                 const std::vector<int>& uses, int stores, int hits) {
  Clear();
  for (size_t i = 0; i < keys.size() && i < columns.size() && i < uses.size() && i < size_t(m_nCapacity); ++i) {
    auto entry = std::make_unique<Entry>();
    entry->x = keys[i];
    entry->column = columns[i];
    entry->uses = uses[i];
    m_entries.push_back(entry.release());
  }
  m_nStoreCount = stores;
  m_nHitCount = hits;
}

int CTuCengColumnCache::Use(int key, CSlipcalData_FuZa& d) {
  // An index no entry has is refused rather than read outside the list.
  if (key < 0 || key >= int(m_entries.size())) return 0;
  Entry& e = *m_entries[size_t(key)];
  ++m_nHitCount;
  ++e.uses;
  const TuCengColumn& c = e.column;
  d.m_nShangCengShu = c.nUp;
  std::copy(c.up.begin(), c.up.end(), d.m_ShangCeng);
  d.m_nXiaCengShu = c.nLo;
  std::copy(c.lo.begin(), c.lo.end(), d.m_XiaCeng);
  return 1;
}

// ---- vertices and regions --------------------------------------------------------

int CSlipcalData_FuZa::GetPoXianPoint(int k, float* x, float* y) const {
  *x = 0.0f;
  *y = 0.0f;
  if (k > 0) {
    const int n = std::clamp(m_nJieDianShu, 0, kMaxJieDian);
    // Without nodes a number names none; the origin stands in.
    if (n == 0) return 1;
    // A number beyond the nodes in use takes the last of them.
    const CFZJieDian& node = m_JieDian[std::min(k, n) - 1];
    *x = node.m_fX;
    *y = node.m_fY;
    return 1;
  }
  const int n = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  k = std::max(k, -n);
  for (int i = 0; i < -k; ++i) {
    *x += m_PoXian[i].m_fDx;
    *y += m_PoXian[i].m_fDy;
  }
  return 1;
}

void CSlipcalData_FuZa::RegionPoints(const CFZTuCeng& r, std::vector<float>& xs, std::vector<float>& ys) const {
  const int n = r.DingDianShu();
  xs.resize(n);
  ys.resize(n);
  for (int i = 0; i < n; ++i) GetPoXianPoint(r.m_nDingDian[i], &xs[i], &ys[i]);
}

const CSlipcalData_FuZa::Outline& CSlipcalData_FuZa::OutlineOf(int region, Outline& scratch) const {
  if (m_bPrepared && m_nPointCacheStamp != 0 && region >= 0 && static_cast<size_t>(region) < m_outlines.size())
    return m_outlines[static_cast<size_t>(region)];
  RegionPoints(m_TuCeng[region], scratch.xs, scratch.ys);
  return scratch;
}

void CSlipcalData_FuZa::CalcWaiJie(CFZTuCeng& r) const {
  r.m_rcWaiJie.SetRect(1e10f, 1e10f, -1e10f, -1e10f);
  std::vector<float> xs, ys;
  RegionPoints(r, xs, ys);
  for (size_t i = 0; i < xs.size(); ++i) r.m_rcWaiJie.AddPoint(xs[i], ys[i]);
}

bool CSlipcalData_FuZa::Contains(int region, float x, float y, float* area) const {
  Outline scratch;
  const Outline& o = OutlineOf(region, scratch);
  const std::vector<float>&xs = o.xs, &ys = o.ys;
  if (xs.size() < 3) return false;
  const int n = static_cast<int>(xs.size());
  if (!in_domain(n, xs.data(), ys.data(), x, y)) return false;
  *area = std::fabs(area_poli(n, xs.data(), ys.data()));
  return true;
}

bool CSlipcalData_FuZa::OnBoundary(int region, float x, float y) const {
  Outline scratch;
  const Outline& o = OutlineOf(region, scratch);
  const std::vector<float>&xs = o.xs, &ys = o.ys;
  const size_t n = xs.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    if (PointSegmentDistance(x, y, xs[i], ys[i], xs[j], ys[j]) <= kTol) return true;
  }
  return false;
}

void CSlipcalData_FuZa::BuildIndex() {
  const int n = std::clamp(m_nTuCengShu, 0, kMaxTuCeng);
  auto tree = std::make_shared<CVrQuadTree>();
  tree->Create(m_rcFanWei, kTreeLevels, kTreeLeastCell);
  constexpr float e = 0.01f;  // the margin of a lookup around its point
  for (int r = 0; r < n; ++r) {
    const CFRect& b = m_TuCeng[r].m_rcWaiJie;
    if (b.right < b.left) continue;
    const CFRect box(b.left - e, b.top - e, b.right + e, b.bottom + e);
    if (static_cast<size_t>(r) >= m_outlines.size() || m_outlines[size_t(r)].xs.size() < 3) {
      tree->Insert(r, box);
      continue;
    }
    // A leaf that the region's outline neither crosses nor encloses can hold
    // none of its points: its lookups need not try the region.
    const Outline& o = m_outlines[size_t(r)];
    tree->Insert(r, box, [&o](const CFRect& leaf) {
      const double left = double(leaf.left) - e, right = double(leaf.right) + e;
      const double bottom = double(leaf.top) - e, top = double(leaf.bottom) + e;
      const size_t m = o.xs.size();
      bool meets = in_domain(static_cast<int>(m), o.xs.data(), o.ys.data(), float((left + right) / 2),
                             float((bottom + top) / 2)) != 0;
      for (size_t a = 0; a < m && !meets; ++a) {
        const size_t c = (a + 1) % m;
        meets = SegmentMeetsBox(o.xs[a], o.ys[a], o.xs[c], o.ys[c], left, bottom, right, top);
      }
      return meets;
    });
  }
  tree->SetItemCount(n);
  m_pQuadTree = std::move(tree);
}

void CSlipcalData_FuZa::DropPreparedRegions() {
  m_pQuadTree.reset();
  m_outlines.clear();
}

int CSlipcalData_FuZa::Prepare() {
  CSlipcalData::Prepare();
  // Every preparation is a new state: points resolved before it may lie elsewhere now.
  static unsigned stamps = 0;
  if (++stamps == 0) ++stamps;
  m_nPointCacheStamp = stamps;
  m_rcFanWei.SetRect(1e10f, 1e10f, -1e10f, -1e10f);
  for (int i = 0; i < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++i) {
    CalcWaiJie(m_TuCeng[i]);
    m_TuCeng[i].m_nQuYuHao = i;
    if (m_TuCeng[i].m_rcWaiJie.right >= m_TuCeng[i].m_rcWaiJie.left) m_rcFanWei.UnionFRect(m_TuCeng[i].m_rcWaiJie);
  }
  m_outlines.assign(static_cast<size_t>(std::clamp(m_nTuCengShu, 0, kMaxTuCeng)), {});
  for (size_t i = 0; i < m_outlines.size(); ++i) {
    Outline& o = m_outlines[i];
    RegionPoints(m_TuCeng[i], o.xs, o.ys);
    if (o.xs.empty()) continue;
    o.left = *std::min_element(o.xs.begin(), o.xs.end());
    o.right = *std::max_element(o.xs.begin(), o.xs.end());
    o.bottom = *std::min_element(o.ys.begin(), o.ys.end());
    o.top = *std::max_element(o.ys.begin(), o.ys.end());
    if (o.xs.size() >= 3) o.area = std::fabs(area_poli(static_cast<int>(o.xs.size()), o.xs.data(), o.ys.data()));
  }
  BuildIndex();
  // The crossings of the region edges with the water lines divide slices too.
  AddWaterLayerIntersections(g_ShuiMianJiaoDian);
  if (m_bKaoLvShui && NeedDrawdownWaterLine()) {
    m_nShuiXianSel = 1;
    AddWaterLayerIntersections(g_ShuiMianJiaoDian);
    m_nShuiXianSel = 0;
  }
  return 1;
}

void CSlipcalData_FuZa::FreeCalcStorage() {
  DropPreparedRegions();
  // The pieces stay in the result lists; the next run cuts them afresh.
  m_nJinDaiDuanShu = -1;
  if (m_nPointCacheStamp) PointCache().Use(0);
  m_nPointCacheStamp = 0;
  CSlipcalData::FreeCalcStorage();
}

int CSlipcalData_FuZa::FindTuCengAt(float x, float y, bool exhaustive) const {
  const int n = std::clamp(m_nTuCengShu, 0, kMaxTuCeng);
  std::vector<int> all;
  const std::vector<int>* candidates = &all;
  // A point on the model's outer edge may lie a rounding outside its extent
  // and still be on a region's edge: the extent is searched with the margin
  // of the region boxes.
  constexpr float kNear = 0.01f;
  const bool nearExtent = x >= m_rcFanWei.left - kNear && x <= m_rcFanWei.right + kNear &&
                          y >= m_rcFanWei.top - kNear && y <= m_rcFanWei.bottom + kNear;
  if (!exhaustive && m_pQuadTree && nearExtent) {
    // The regions' boxes went in with the lookup's margin: the leaf of the point holds them.
    candidates = &m_pQuadTree->ItemsAt(x, y);
  } else if (!exhaustive && m_pQuadTree) {
    return -1;  // well outside the extent no region holds the point
  } else {
    for (int r = 0; r < n; ++r) all.push_back(r);
  }
  int best = -1;
  float bestArea = 8999999488.0f;
  std::vector<int> boundary;
  // A point well outside a region's box is neither on its edge nor inside.
  constexpr float kMargin = 0.001f;
  // Outlines not prepared are gathered into storage kept from one lookup to
  // the next; prepared ones need none (nor the thread's storage looked up).
  Outline unused;
  const auto outline = [&](int r) -> const Outline& {
    if (!m_outlines.empty()) return OutlineOf(r, unused);
    thread_local Outline kept;
    return OutlineOf(r, kept);
  };
  for (int r : *candidates) {
    const Outline& o = outline(r);
    const bool prepared = !m_outlines.empty() && &o != &unused;
    if (prepared && (x < o.left - kMargin || x > o.right + kMargin || y < o.bottom - kMargin || y > o.top + kMargin))
      continue;
    const std::vector<float>&xs = o.xs, &ys = o.ys;
    const size_t m = xs.size();
    // The edge test and the inside test walk the outline once.
    int onEdge = 0;
    const int inside = in_domain_on_edge(static_cast<int>(m), xs.data(), ys.data(), x, y, kTol, &onEdge);
    if (onEdge) boundary.push_back(r);
    if (m < 3 || !inside) continue;
    const float area = prepared ? o.area : std::fabs(area_poli(static_cast<int>(m), xs.data(), ys.data()));
    if (area < bestArea) {
      bestArea = area;
      best = r;
    }
  }
  if (boundary.empty()) return best;
  // On a boundary the weakest neighbour governs.
  const float w = Get_ShuiWeiXian_Y(x, 1);
  float tauMin = 1e10f;
  for (int r : boundary) {
    const CFZTuCeng& t = m_TuCeng[r];
    auto test = [&](float c, float fai) {
      const float tau = c + m_fCalcAux * std::tan(fai * kRad);
      if (tau < tauMin) {
        tauMin = tau;
        best = r;
      }
    };
    if (w + kTol < y) test(t.m_fC, t.m_fFai);
    else if (w - kTol > y) test(t.m_fC_Shui, t.m_fFai_Shui);
    else {
      test(t.m_fC, t.m_fFai);
      test(t.m_fC_Shui, t.m_fFai_Shui);
    }
  }
  return best;
}

int CSlipcalData_FuZa::FindNearestTuCeng(float x, float y) const {
  // Every region is examined: a search box beside the point can miss the
  // regions near the extent's edge. A region or an edge whose box already
  // stands farther off than the nearest edge so far cannot come nearer: it
  // is passed over (with a margin beyond the distances' rounding, so the
  // answer is the one the full walk gives).
  int best = -1;
  float dmin = 9000000.0f;
  const auto beyond = [&](float left, float right, float bottom, float top) {
    const double dx = std::max(std::max(double(left) - x, double(x) - right), 0.0);
    const double dy = std::max(std::max(double(bottom) - y, double(y) - top), 0.0);
    const double reach = double(dmin) * (1.0 + 1e-6);
    return dx * dx + dy * dy > reach * reach;
  };
  Outline scratch;
  const int last = std::clamp(m_nTuCengShu, 0, kMaxTuCeng) - 1;
  for (int r = 0; r <= last; ++r) {
    const Outline& o = OutlineOf(r, scratch);
    const std::vector<float>&xs = o.xs, &ys = o.ys;
    const size_t n = xs.size();
    if (r == last && n > 0) {
      // Its first edge passes through its first vertex: nearer than the
      // nearest so far, the last region is the answer whatever its other edges give.
      const double dx = double(xs[0]) - x, dy = double(ys[0]) - y;
      if ((dx * dx + dy * dy) * (1.0 + 1e-5) < double(dmin) * dmin) return r;
    }
    if (&o != &scratch && n > 0 && beyond(o.left, o.right, o.bottom, o.top)) continue;
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      if (beyond(std::min(xs[i], xs[j]), std::max(xs[i], xs[j]), std::min(ys[i], ys[j]), std::max(ys[i], ys[j])))
        continue;
      const float d = PointSegmentDistance(x, y, xs[i], ys[i], xs[j], ys[j]);
      if (d < dmin) {
        dmin = d;
        best = r;
      }
      // The last region's other edges can only name it again.
      if (best == r && r == last) return best;
    }
  }
  return best;
}

CTuCengPointCache G_TuCengPointCache;

int CTuCengPointCache::Find(float x, float y) const {
  if (!m_bIndexed) return -1;
  if (x < m_fMinX - kTol || x > m_fMaxX + kTol || y < m_fMinY - kTol || y > m_fMaxY + kTol) return -1;
  auto from = std::lower_bound(m_index.begin(), m_index.end(), x - m_fTol,
                               [](const Entry* e, float v) { return e->x < v; });
  const double t2 = double(m_fTol) * m_fTol;
  for (auto it = from; it != m_index.end() && (*it)->x <= x + m_fTol; ++it) {
    const double dx = double((*it)->x) - x, dy = double((*it)->y) - y;
    if (dx * dx + dy * dy < t2) return (*it)->index;
  }
  return -1;
}

int CTuCengPointCache::Add(float x, float y, int index) {
  ++m_nStoreCount;
  if (m_points.size() >= size_t(m_nCapacity)) {
    // The newest and the oldest go, from the index too.
    Entry* const gone[2] = {m_points.back(), m_points.front()};
    m_points.pop_back();
    m_points.erase(m_points.begin());
    std::erase_if(m_index, [&](const Entry* e) { return e == gone[0] || e == gone[1]; });
    delete gone[0];
    delete gone[1];
  }
  m_points.push_back(new Entry{x, y, index});
  m_fMinX = std::min(m_fMinX, x);
  m_fMinY = std::min(m_fMinY, y);
  m_fMaxX = std::max(m_fMaxX, x);
  m_fMaxY = std::max(m_fMaxY, y);
  return 1;
}

int CTuCengPointCache::Rebuild() {
  m_index.assign(m_points.begin(), m_points.end());
  std::stable_sort(m_index.begin(), m_index.end(), [](const Entry* a, const Entry* b) { return a->x < b->x; });
  m_bIndexed = true;
  return static_cast<int>(m_index.size());
}

void CTuCengPointCache::Clear() {
  m_bIndexed = false;
  m_index.clear();
  for (Entry* e : m_points) delete e;
  m_points.clear();
  m_nStoreCount = 0;
  m_fMinX = m_fMinY = 1e-20f;
  m_fMaxX = m_fMaxY = -1e-20f;
}

void CTuCengPointCache::Use(unsigned stamp) {
  if (stamp == m_nStamp) return;
  Clear();
  m_nStamp = stamp;
}

int CSlipcalData_FuZa::RegionAt(float x, float y) const {
  const bool cached = m_bPrepared && m_nPointCacheStamp != 0 && std::isfinite(x) && std::isfinite(y);
  if (cached) {
    PointCache().Use(m_nPointCacheStamp);
    const int hit = PointCache().Find(x, y);
    if (hit >= 0) return hit;
  }
  int r = FindTuCengAt(x, y);
  if (r < 0) r = FindNearestTuCeng(x, y);
  if (cached) PointCache().Add(x, y, r);
  return r;
}

int CSlipcalData_FuZa::GetTuCengDingMian(float x, float y, int region, float* top) const {
  float t = Get_XsY(x, 1);
  if (region >= 0 && region < kMaxTuCeng) {
    Outline scratch;
    const Outline& o = OutlineOf(region, scratch);
    const std::vector<float>&xs = o.xs, &ys = o.ys;
    const size_t n = xs.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      float px, py;
      if (JH_GetInterPoint_LineSection_LineSection(x, y, x, t, xs[i], ys[i], xs[j], ys[j], px, py, kTol) != 0)
        t = std::min(t, py);
    }
  }
  *top = t;
  return 1;
}

float CSlipcalData_FuZa::VaneDepth(float x, float y, int region) const {
  // Only a vane strength grows with the depth below the region's top; the
  // top is not looked for where nothing depends on it.
  if (region < 0 || region >= kMaxTuCeng || m_TuCeng[region].m_nQiangDuLeiXing == 0) return 0.0f;
  float top = 0.0f;
  GetTuCengDingMian(x, y, region, &top);
  return std::max(top - y, 0.0f);
}

float CSlipcalData_FuZa::PlainOrCombined(const CFZTuCeng& t, bool under, float* fai) const {
  const float c = under ? t.m_fC_Shui : t.m_fC;
  *fai = under ? t.m_fFai_Shui : t.m_fFai;
  // Only the combined envelope answers here; the non-linear models belong to
  // the slip-surface query, which weighs them at the base stress.
  if (!UseZuHeQiangDu() || t.m_nZuHeQiangDu != 1) return c;
  float cc = c, ff = *fai;
  t.GetCFai(&cc, &ff, m_fSigma, 0.0f, under, 1);
  *fai = ff;
  return cc;
}

float CSlipcalData_FuZa::GetC_At(float x, float y) const {
  const int r = RegionAt(x, y);
  if (r < 0) return 0.0f;
  const CFZTuCeng& t = m_TuCeng[r];
  const bool under = m_bKaoLvShui && y - Get_ShuiWeiXian_Y(x, 1) <= kTol;
  if (t.m_nQiangDuLeiXing == 1) {
    const float d = VaneDepth(x, y, r);
    return under ? t.m_fTao_Shui + d * t.m_fZengZhang_Shui : t.m_fTao + d * t.m_fZengZhang;
  }
  if (t.m_nQiangDuLeiXing != 0) return 0.0f;
  float f = 0.0f;
  return PlainOrCombined(t, under, &f);
}

float CSlipcalData_FuZa::GetFai_At(float x, float y) const {
  const int r = RegionAt(x, y);
  if (r < 0) return 0.0f;
  const CFZTuCeng& t = m_TuCeng[r];
  if (t.m_nQiangDuLeiXing != 0) return 0.0f;
  const bool under = m_bKaoLvShui && y - Get_ShuiWeiXian_Y(x, 1) <= kTol;
  float f = 0.0f;
  PlainOrCombined(t, under, &f);
  return f;
}

int CSlipcalData_FuZa::GetCFai_At(float x, float y, float* c, float* fai) const {
  *c = *fai = 0.0f;
  if (m_nMuBiao == 0 && m_nHuaMian == 2 && m_nZheXianMuBiao == 0 && !m_ZheXianSouSuo.m_bJuBuSouSuo) {
    float end = m_fHuaMianX0;
    for (int i = 0; i < std::clamp(m_nHuaMianXianShu, 0, kMaxSegments); ++i) {
      end += m_HuaMianXian[i].m_fDx;
      if (end - x <= kTol) continue;
      const CWDHuaMianXianDuan& s = m_HuaMianXian[i];
      if (!s.m_bQiangDu) break;
      *c = s.m_fC, *fai = s.m_fFai;
      if (UseZuHeQiangDu() && s.m_bZuHeQiangDu == 1) {
        auto tau = [this](float cc, float ff) { return cc + m_fSigma * std::tan(ff * 3.14159265f / 180.0f); };
        // The first envelope only where the second stands above it.
        if (!(tau(s.m_fC1, s.m_fFai1) > tau(s.m_fC, s.m_fFai))) *c = s.m_fC1, *fai = s.m_fFai1;
      }
      return 1;
    }
  }
  const int r = RegionAt(x, y);
  if (r < 0) return 1;
  const bool under = m_bKaoLvShui && y - Get_ShuiWeiXian_Y(x, 1) <= kTol;
  m_TuCeng[r].GetCFai(c, fai, m_fSigma, VaneDepth(x, y, r), under, UseZuHeQiangDu());
  return 1;
}

float CSlipcalData_FuZa::GetTuCengXiShu(float x, float y) {
  const int r = RegionAt(x, y);
  return r >= 0 ? m_TuCeng[r].m_fKongYaXiShu : 0.0f;
}

int CSlipcalData_FuZa::ValidateData() {
  const int n = std::clamp(m_nTuCengShu, 0, kMaxTuCeng);
  for (int i = 0; i < n; ++i) {
    const CFZTuCeng& r = m_TuCeng[i];
    const int nv = r.DingDianShu();
    if (nv < 3) {
      tell_error1(200, "第%d个地层边数少于3!", i + 1);
      return 0;
    }
    for (int k = 0; k < nv; ++k) {
      const int v = r.m_nDingDian[k];
      if (v > m_nJieDianShu) {
        tell_error1(200, "第%d个地层中节点号%d不存在，请修改后再计算 !", i + 1, v);
        return 0;
      }
      for (int l = k + 1; l < nv; ++l)
        if (r.m_nDingDian[l] == v && !(k == 0 && l == nv - 1)) {
          tell_error1(200, "第%d个地层节点号不正确 !", i + 1);
          return 0;
        }
    }
  }
  std::vector<int> from, to;
  if (CollectFenJieXian(from, to) == 0) {
    tell_error(200, "有效地层分界线等于0!");
    return 0;
  }
  for (size_t i = 0; i < from.size(); ++i)
    for (size_t j = i + 1; j < from.size(); ++j) {
      const int a = from[i], b = to[i], c = from[j], d = to[j];
      if (a == c || a == d || b == c || b == d) continue;
      float x1, y1, x2, y2, x3, y3, x4, y4, px, py;
      GetPoXianPoint(a, &x1, &y1);
      GetPoXianPoint(b, &x2, &y2);
      GetPoXianPoint(c, &x3, &y3);
      GetPoXianPoint(d, &x4, &y4);
      if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, x3, y3, x4, y4, px, py, kTol) && !IsNearJieDian(px, py, 0.001f)) {
        tell_error1(200, "线段%d ~ %d与线段%d ~ %d相交!", a, b, c, d);
        return 0;
      }
    }
  return 1;
}

int CSlipcalData_FuZa::CollectFenJieXian(std::vector<int>& a, std::vector<int>& b) const {
  a.clear();
  b.clear();
  const int n = std::clamp(m_nTuCengShu, 0, kMaxTuCeng);
  for (int i = 0; i < n; ++i) {
    const CFZTuCeng& r = m_TuCeng[i];
    const int nv = r.DingDianShu();
    for (int k = 0; k < nv; ++k) {
      const int p = r.m_nDingDian[k], q = r.m_nDingDian[(k + 1) % nv];
      bool known = false;
      for (size_t l = 0; l < a.size() && !known; ++l) known = (a[l] == p && b[l] == q) || (a[l] == q && b[l] == p);
      if (known) continue;
      a.push_back(p);
      b.push_back(q);
    }
  }
  return static_cast<int>(a.size());
}

int CSlipcalData_FuZa::IsNearJieDian(float x, float y, float tol) const {
  for (int i = 0; i < std::clamp(m_nJieDianShu, 0, kMaxJieDian); ++i)
    if (std::hypot(x - m_JieDian[i].m_fX, y - m_JieDian[i].m_fY) < tol) return 1;
  for (int k = 0; k <= std::clamp(m_nPoXianShu, 0, kMaxSegments); ++k) {
    float px, py;
    GetPoXianPoint(-k, &px, &py);
    if (std::hypot(x - px, y - py) < tol) return 1;
  }
  return 0;
}

// ---- soil column ----------------------------------------------------------------

slipcal::SoilColumn CSlipcalData_FuZa::Column() const {
  auto* self = const_cast<CSlipcalData_FuZa*>(this);
  return {self->m_ShangCeng, std::clamp(m_nShangCengShu, 0, kMaxColumn), self->m_XiaCeng,
          std::clamp(m_nXiaCengShu, 0, kMaxColumn)};
}

CTuCengPointCache& CSlipcalData_FuZa::PointCache() const {
  return m_ownCaches.point ? *m_ownCaches.point : G_TuCengPointCache;
}

CTuCengColumnCache& CSlipcalData_FuZa::ColumnCache() const {
  return m_ownCaches.column ? *m_ownCaches.column : G_TuCengColumnCache;
}

void CSlipcalData_FuZa::UseOwnCaches() {
  const float tolerance = ColumnCache().Tolerance();
  m_ownCaches.point = std::make_unique<CTuCengPointCache>();
  m_ownCaches.column = std::make_unique<CTuCengColumnCache>();
  m_ownCaches.column->SetTolerance(tolerance);
}

int CSlipcalData_FuZa::SetTuZhu(float x) {
  CTuCengColumnCache& cache = ColumnCache();
  if (m_ownCaches.source) {
    m_ownCaches.source(x, cache.Tolerance(), *this);
    return 1;
  }
  const int hit = cache.Find(x);
  if (cache.m_told) cache.m_told(x, cache.m_fTol, hit >= 0 ? cache.KeyAt(hit) : std::numeric_limits<float>::quiet_NaN());
  if (hit >= 0) {
    cache.Use(hit, *this);
    return 1;
  }
  BuildTuZhu(x);
  cache.Add(x, *this);
  return 1;
}

float CSlipcalData_FuZa::GetTuZhuNianJuLi(float x, float y) {
  SetTuZhu(x);
  return Column().GetTuZhuNianJuLi(*this, x, y);
}

void CSlipcalData_FuZa::AddSortedValue(std::vector<float>& list, float v) {
  for (float e : list)
    if (std::fabs(e - v) < 0.01f) return;
  list.insert(std::upper_bound(list.begin(), list.end(), v), v);
}

int CSlipcalData_FuZa::GetTuCengYFanWei(float* ymax, float* ymin) const {
  if (m_bPrepared) {
    *ymax = m_rcFanWei.bottom;
    *ymin = m_rcFanWei.top;
    return 1;
  }
  *ymax = -9000000.0f;
  *ymin = 9000000.0f;
  std::vector<float> xs, ys;
  for (int r = 0; r < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++r) {
    RegionPoints(m_TuCeng[r], xs, ys);
    for (float y : ys) *ymax = std::max(*ymax, y), *ymin = std::min(*ymin, y);
  }
  return 1;
}

int CSlipcalData_FuZa::BuildTuZhu(float x) {
  if (m_bPrepared) {
    if (x > m_rcFanWei.right) x = m_rcFanWei.right - 0.01f;
    if (x < m_rcFanWei.left) x = m_rcFanWei.left + 0.01f;
  }
  float ymax, ymin;
  GetTuCengYFanWei(&ymax, &ymin);
  float extent = 0.0f;  // the largest coordinate of any outline, in size
  Outline scratch;
  for (int r = 0; r < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++r) {
    const Outline& o = OutlineOf(r, scratch);
    if (&o != &scratch) {
      // A prepared outline knows its extent.
      if (!o.ys.empty())
        extent = std::max({extent, std::fabs(o.left), std::fabs(o.right), std::fabs(o.bottom), std::fabs(o.top)});
      continue;
    }
    for (float y : o.ys) extent = std::max(extent, std::fabs(y));
    for (float v : o.xs) extent = std::max(extent, std::fabs(v));
  }
  if (ymax <= 0.0f) ymax = 10.0f;
  if (ymin >= 0.0f) ymin = -10.0f;
  // Columns are built millions of times a search: their lists keep their storage.
  std::vector<float>& heights = m_columnScratch.heights;
  heights.clear();
  auto addSorted = [&](float v) { AddSortedValue(heights, v); };
  // An edge standing clear of the vertical to either side cannot meet it: the
  // margin is wider than the one the crossing test leaves itself.
  const double margin =
      2.0 * kTol + 1e-6 * (1.0 + std::fabs(x) + std::fabs(ymax) + std::fabs(ymin) + 4.0 * double(extent));
  for (int r = 0; r < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++r) {
    const Outline& o = OutlineOf(r, scratch);
    const std::vector<float>&xs = o.xs, &ys = o.ys;
    const size_t n = xs.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      const double sep = std::max(double(std::min(xs[i], xs[j])) - x, double(x) - std::max(xs[i], xs[j]));
      if (sep > margin) continue;
      float px, py;
      if (JH_GetInterPoint_LineSection(x, ymax, x, ymin, xs[i], ys[i], xs[j], ys[j], px, py, kTol)) addSorted(py);
    }
  }
  addSorted(ymax);
  addSorted(ymin);
  addSorted(0.0f);
  std::vector<ColumnPiece>& entries = m_columnScratch.pieces;
  entries.clear();
  float t = 0.1f;
  bool full = false;
  for (size_t i = 0; i + 1 < heights.size() && !full; ++i) {
    const float y0 = heights[i], y1 = heights[i + 1];
    const int r = FindTuCengAt(x, 0.5f * (y0 + y1));
    auto push = [&](float b, float tp, int reg) {
      if (entries.size() >= static_cast<size_t>(kMaxEntries)) {
        tell_error(0, "地层数不能超过400!");
        full = true;
        return;
      }
      entries.push_back({b, tp, reg});
    };
    if (r >= 0) {
      push(y0, y1, r);
      continue;
    }
    // A gap in no region is cut into thin parts, each from its nearest region.
    int m = static_cast<int>(std::floor((y1 - y0) / t + 0.5f));
    if (m < 1) {
      push(y0, y1, FindNearestTuCeng(x, 0.5f * (y0 + y1)));
      continue;
    }
    m = std::min(m, 10);
    t = (y1 - y0) / m;
    for (int k = 0; k < m && !full; ++k) push(y0 + k * t, y0 + (k + 1) * t, FindNearestTuCeng(x, y0 + (k + 0.5f) * t));
  }
  size_t split = entries.size();
  for (size_t i = 0; i < entries.size(); ++i)
    if (0.5f * (entries[i].bottom + entries[i].top) > 0.0f) {
      split = i;
      break;
    }
  static const CWDTuCeng kFresh = CWDTuCeng();
  auto fill = [&](CWDTuCeng& layer, const ColumnPiece& e) {
    layer = kFresh;
    layer.m_fHouDu = e.top - e.bottom;
    if (e.region < 0) return;
    const CFZTuCeng& s = m_TuCeng[e.region];
    layer.m_fZhongDu = s.m_fZhongDu;
    layer.m_fBaoHeZhongDu = s.m_fBaoHeZhongDu;
    layer.m_fC = s.m_fC;
    layer.m_fFai = s.m_fFai;
    layer.m_fKongYaXiShu = s.m_fKongYaXiShu;
    layer.m_nQiangDuLeiXing = s.m_nQiangDuLeiXing;
    layer.m_fC_Shui = s.m_fC_Shui;
    layer.m_fFai_Shui = s.m_fFai_Shui;
    layer.m_fTao = s.m_fTao;
    layer.m_fZengZhang = s.m_fZengZhang;
    layer.m_fTao_Shui = s.m_fTao_Shui;
    layer.m_fZengZhang_Shui = s.m_fZengZhang_Shui;
  };
  // Below the origin, from the top down; neighbours of one region merge (the
  // thickness summed in the order the pieces come, then stored).
  auto stack = [&](CWDTuCeng* layers, int* count, size_t from, size_t to, int step, const char* full) {
    *count = 0;
    int lastRegion = -2;
    float thickness = 0.0f;
    for (size_t i = from; i != to; i += step) {
      const ColumnPiece& e = entries[i];
      if (*count > 0 && e.region == lastRegion) {
        thickness += e.top - e.bottom;
        continue;
      }
      if (*count > 0) layers[*count - 1].m_fHouDu = thickness;
      if (*count >= kMaxColumn - 1) {
        tell_error(0, full);
        return;
      }
      fill(layers[(*count)++], e);
      thickness = layers[*count - 1].m_fHouDu;
      lastRegion = e.region;
    }
    if (*count > 0) layers[*count - 1].m_fHouDu = thickness;
  };
  stack(m_XiaCeng, &m_nXiaCengShu, split - 1, size_t(-1), -1, "下部地层数不能超过200!");
  stack(m_ShangCeng, &m_nShangCengShu, split, entries.size(), 1, "上部地层数不能超过200!");
  return 1;
}

int CSlipcalData_FuZa::GetTuTiaoZhong(float x1, float y1, float x2, float y2, float* weight, float* px, float* py) {
  // The soil is that just inside the slice (an edge on a region boundary
  // belongs to the slice), but the column stands on the edge itself: a face
  // vertex there gives the edge its ground height. The column routines count
  // from the origin level, and a region column fills the air of a channel
  // below that level with its nearest soil: take off the column between a
  // surface below that level and the origin. An edge on an upright side
  // stands on the ground inside the slice (the foot of a bank falling from
  // the toe's level, or of a trench's wall, not its top), and the column at
  // the edge counts from the top: take off what stands above that ground. A
  // corner on or above that ground has no soil over it and never weighs less
  // than nothing.
  auto upright = [&](float x) {
    float at = 0.0f;
    for (int i = 0; i < std::clamp(m_nPoXianShu, 0, kMaxSegments); ++i) {
      if (std::fabs(m_PoXian[i].m_fDx) < kTol && std::fabs(at - x) < 0.0001f) return true;
      at += m_PoXian[i].m_fDx;
    }
    return false;
  };
  auto side = [&](float soilX, float x, float y, int upper) {
    SetTuZhu(soilX);
    const slipcal::SoilColumn c = Column();
    float w = c.GetTuZhuZhong(*this, x, y, upper);
    const float edge = Get_XsY(x, upper);
    const float h = upright(x) ? std::min(edge, Get_XsY(soilX, upper)) : edge;
    if (y >= h) return 0.0f;
    // A wall, not the reading of a sloping side a hair inside the slice.
    if (h < 0.0f || h < edge - 0.001f) w = std::max(0.0f, w - c.GetTuZhuZhong(*this, x, h - 0.0001f, upper));
    return w;
  };
  const float l = side(x1 + 0.0001f, x1, y1, 1), u = side(x2 - 0.0001f, x2, y2, 0);
  *weight = (x2 - x1) * (l + u) / 2.0f;
  GetChaoZaiLi(x1, y1, x2, y2, px, py, &m_fChaoZaiDiZhenLi);
  return 1;
}
