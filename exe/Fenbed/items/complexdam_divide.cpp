// Division of the complex dam's body into horizontal property divisions at an
// abscissa, its soil column, and the breakpoints of loads and slip circles.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "items/ComplexDamData.h"
#include "settlement/SoilColumn.h"

namespace {

constexpr float kEps = 0.00001f;
constexpr float kPi = 3.14159265f;
constexpr float kLevelTol = 0.01f;
constexpr int kMaxDivisions = 400;
constexpr float kInitialStep = 0.1f;  // m
constexpr int kMaxGapPieces = 10;
constexpr float kFar = 9000000.0f;

struct Division {
  float height;
  int region;  // -1: no region (record defaults)
};

SoilPropertyRec RegionProperties(const CComplexDamData& dam, const Division& d) {
  SoilPropertyRec p;
  p.m_fThick = d.height;
  p.m_nLead = d.region;
  if (d.region >= 0) {
    const DamRegionRec& r = dam.m_aRegions[d.region];
    p.m_fGama = r.m_fGama;
    p.m_fGama1 = r.m_fGama1;
    p.m_fC = r.m_fC;
    p.m_fFai = r.m_fFai;
    p.m_fReserved = r.m_fReserved;
    p.m_fC1 = r.m_fC1;
    p.m_fFai1 = r.m_fFai1;
  }
  return p;
}

// Merges divisions first..last-1 into list entries, a new entry where the region changes.
int MergeDivisions(const CComplexDamData& dam, const std::vector<Division>& divs, int first, int last,
                   SoilPropertyRec* list, const char* overflow) {
  int n = 0;
  for (int k = first; k < last; ++k) {
    if (n > 0 && divs[k].region == divs[k - 1].region && k > first) {
      list[n - 1].m_fThick += divs[k].height;
      continue;
    }
    if (n == kMaxDamDivisions) {
      tell_error(0, overflow);
      break;
    }
    list[n++] = RegionProperties(dam, divs[k]);
  }
  return n;
}

}  // namespace

int InsertSortedLevel(std::vector<float>& list, float value) {
  for (float v : list)
    if (std::fabs(v - value) < kLevelTol) return 0;
  list.insert(std::upper_bound(list.begin(), list.end(), value), value);
  return 1;
}

int CComplexDamData::RegionAt(float x, float y) const {
  float xs[kMaxRegionNodes], ys[kMaxRegionNodes];
  float best = kFar;
  int found = -1;
  for (int r = 0; r < std::clamp(m_nRegionCount, 0, kMaxDamRegions); ++r) {
    const int n = RegionPolygon(r, xs, ys);
    if (n < 3 || !in_domain(n, xs, ys, x, y)) continue;
    const float area = std::fabs(area_poli(n, xs, ys));
    if (area < best) {  // nested regions resolve to the innermost
      best = area;
      found = r;
    }
  }
  return found;
}

int CComplexDamData::NearestRegionEdge(float x, float y) const {
  float xs[kMaxRegionNodes], ys[kMaxRegionNodes];
  float best = kFar;
  int found = -1;
  for (int r = 0; r < std::clamp(m_nRegionCount, 0, kMaxDamRegions); ++r) {
    const int n = RegionPolygon(r, xs, ys);
    for (int k = 0; k < n; ++k) {
      const int j = (k + 1) % n;
      const float d = get_dist_point_segment_2d(xs[k], ys[k], xs[j], ys[j], x, y);
      if (d < best) {
        best = d;
        found = r;
      }
    }
  }
  return found;
}

int CComplexDamData::DivideLayers(float x) {
  // 1-2. Levels where region edges cross the vertical, with the outline and the base.
  const float yTop = OutlineHeightAt(x, 0);
  std::vector<float> levels;
  float xs[kMaxRegionNodes], ys[kMaxRegionNodes];
  for (int r = 0; r < std::clamp(m_nRegionCount, 0, kMaxDamRegions); ++r) {
    const int n = RegionPolygon(r, xs, ys);
    for (int k = 0; k < n; ++k) {
      const int j = (k + 1) % n;
      float px = 0, py = 0;
      if (JH_GetInterPoint_LineSection(xs[k], ys[k], xs[j], ys[j], x, yTop, x, 0.0f, px, py, kEps))
        InsertSortedLevel(levels, py);
    }
  }
  InsertSortedLevel(levels, yTop);
  InsertSortedLevel(levels, 0.0f);

  // 3. Divisions between consecutive levels; a gap no region covers is cut
  // into pieces of the working step, each taking the nearest region.
  std::vector<Division> divs;
  float s = kInitialStep;
  bool full = false;
  auto add = [&](float h, int region) {
    if (divs.size() >= static_cast<size_t>(kMaxDivisions)) {
      if (!full) tell_error(0, "地层数不能超过400!");
      full = true;
      return false;
    }
    divs.push_back({h, region});
    return true;
  };
  for (size_t i = 0; i + 1 < levels.size() && !full; ++i) {
    const float lo = levels[i], hi = levels[i + 1];
    const float m = (lo + hi) / 2;
    const int r = RegionAt(x, m);
    if (r >= 0) {
      add(hi - lo, r);
      continue;
    }
    int k = static_cast<int>((hi - lo) / s + 0.5f);
    if (k >= 1) {
      k = std::min(k, kMaxGapPieces);
      s = (hi - lo) / k;
      for (int p = 0; p < k; ++p)
        if (!add(s, NearestRegionEdge(x, lo + (p + 0.5f) * s))) break;
    } else {
      add(hi - lo, NearestRegionEdge(x, m));
    }
  }

  // 4. The division at the base: a sliver thinner than s/1000 counts as below it.
  int z = 0;
  if (!divs.empty()) {
    z = static_cast<int>(divs.size()) - 1;
    float t = levels.front();
    for (size_t d = 0; d < divs.size(); ++d) {
      t += divs[d].height;
      if (t >= 0) {
        z = t <= s / 1000 ? static_cast<int>(d) : static_cast<int>(d) - 1;
        break;
      }
    }
  }

  // 5-6. The divisions above the base, merged by region; those below it.
  const int count = static_cast<int>(divs.size());
  if (z + 1 < count) {
    m_nDivAbove = MergeDivisions(*this, divs, z + 1, count, m_aDivAbove, "下部地层数不能超过200!");
  } else {
    m_aDivAbove[0] = SoilPropertyRec();
    m_nDivAbove = 1;
  }
  m_nDivBelow = MergeDivisions(*this, divs, 0, std::clamp(z + 1, 0, count), m_aDivBelow, "下部地层数不能超过200!");
  return 1;
}

int CComplexDamData::BuildFillColumnAt(float x, CSoilColumn* column) {
  if (!column) return 0;
  DivideLayers(x);
  column->Free();
  column->m_fTop = 0;
  column->m_fWater = -10000.0f;
  column->m_fLower = -10000.0f;
  column->Allocate(m_nDivAbove);
  for (int i = 0; i < m_nDivAbove && i < column->m_nCount; ++i) {
    const SoilPropertyRec& d = m_aDivAbove[i];
    SoilLayerRec& rec = (*column)[i];
    rec.nLayer = i;
    rec.fThick = i == m_nDivAbove - 1 ? 1000.0f : d.m_fThick;
    rec.fGama = d.m_fGama;
    rec.fGamaF = d.m_fGama1 - 10;
    rec.fC = d.m_fC;
    rec.fFai = d.m_fFai;
    rec.fC1 = d.m_fC1;
    rec.fFai1 = d.m_fFai1;
  }
  if (m_bCushion && m_fCushionThick > 0.001f && m_fCushionThick < 1000.0f) {
    SoilLayerRec cushion;
    cushion.nLayer = -1;
    cushion.fThick = m_fCushionThick;
    cushion.fGama = m_fCushionGamma;
    cushion.fGamaF = m_fCushionGamma - 10;
    cushion.fC = cushion.fC1 = m_fCushionC;
    cushion.fFai = cushion.fFai1 = m_fCushionPhi;
    column->InsertLevel(cushion, 0.0f);
  }
  return column->m_nCount;
}

int CComplexDamData::CollectLoadBreakpoints(std::vector<float>& list) {
  CSimpleDamData::CollectLoadBreakpoints(list);
  for (int r = 0; r < std::clamp(m_nRegionCount, 0, kMaxDamRegions); ++r) {
    const DamRegionRec& reg = m_aRegions[r];
    for (int k = 0; k < reg.NodeCount(); ++k) {
      float x = 0, y = 0;
      if (GetNodeXY(reg.m_aNodes[k], &x, &y)) InsertSortedUnique(list, x);
    }
  }
  return 1;
}

int CComplexDamData::CollectSliceBreakpoints(std::vector<float>& list, float xc, float yc, float R) {
  CComplexSubgradeData::CollectSliceBreakpoints(list, xc, yc, R);
  std::vector<int> ea, eb;
  const int ne = CollectBoundaryEdges(ea, eb);
  auto edge = [&](int e, float& x1, float& y1, float& x2, float& y2) {
    GetNodeXY(ea[e], &x1, &y1);
    GetNodeXY(eb[e], &x2, &y2);
  };
  if (m_bWorkingWater) {
    float wx[2], wy[2];
    GetWaterLevels(wx, wy);
    InsertSortedUnique(list, wx[0]);
    InsertSortedUnique(list, wx[1]);
    std::swap(m_fLeftWaterLevel, m_fRightWaterLevel);
    GetWaterLevels(wx, wy);
    std::swap(m_fLeftWaterLevel, m_fRightWaterLevel);
    InsertSortedUnique(list, wx[0]);
    InsertSortedUnique(list, wx[1]);
    float xs[kMaxPhreaticSegments + 3], ys[kMaxPhreaticSegments + 3];
    const int np = WaterLinePoints(xs, ys);
    for (int i = 0; i + 1 < np; ++i) {
      float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
      const int k = JH_GetInterPoint_LineSection_Arc(xs[i], ys[i], xs[i + 1], ys[i + 1], xc, yc, R, kPi, 2 * kPi,
                                                     p1x, p1y, p2x, p2y, kEps);
      if (k >= 1 && p1y < OutlineHeightAt(p1x, 0)) InsertSortedUnique(list, p1x);
      if (k >= 2 && p2y < OutlineHeightAt(p2x, 0)) InsertSortedUnique(list, p2x);
      for (int e = 0; e < ne; ++e) {
        float x1, y1, x2, y2, px = 0, py = 0;
        edge(e, x1, y1, x2, y2);
        if (JH_GetInterPoint_LineSection(xs[i], ys[i], xs[i + 1], ys[i + 1], x1, y1, x2, y2, px, py, kEps) == 1)
          InsertSortedUnique(list, px);
      }
    }
  }
  if (m_nSurfNodeCount <= 0) return 1;
  for (int i = 0; i < std::clamp(m_nNodeCount, 0, kMaxDamNodes); ++i) {
    const DamNodeRec& nd = m_aNodes[i];
    if (nd.m_fY <= m_fEmbHeight && get_dist(nd.m_fX, nd.m_fY, xc, yc) < R) InsertSortedUnique(list, nd.m_fX);
  }
  const float c = SlopeWidth(), H = m_fEmbHeight, B = m_fTopWidth;
  for (int e = 0; e < ne; ++e) {
    float x1, y1, x2, y2, p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    edge(e, x1, y1, x2, y2);
    const int k = JH_GetInterPoint_LineSection_Arc(x1, y1, x2, y2, xc, yc, R, kPi, 2 * kPi, p1x, p1y, p2x, p2y, kEps);
    if (k >= 1) InsertSortedUnique(list, p1x);
    if (k >= 2) InsertSortedUnique(list, p2x);
    if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, c, H, c + B, H, p1x, p1y, kEps)) InsertSortedUnique(list, p1x);
  }
  return 1;
}
