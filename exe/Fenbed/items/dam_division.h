// Division of a body of polygon regions on a vertical into property divisions,
// and the fill column made from them. The complex dam divides its own regions
// down to its base; the widened section divides the regions of both its
// embankments down to the sloping ground, so the regions come in through
//   polygon(r, xs, ys) -> node count  (coordinates into room for kMaxRegionNodes)
//   record(r) -> const DamRegionRec&  (the region's soil values)
// for r in 0..count-1.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "items/ComplexDamData.h"
#include "settlement/SoilColumn.h"

namespace dam_division {

inline constexpr float kEps = 0.00001f;
inline constexpr float kFar = 9000000.0f;
inline constexpr float kGapStep = 0.1f;  // m, the first piece of a level gap no region covers
inline constexpr int kMaxGapPieces = 10;
inline constexpr int kMaxDivisions = 400;

struct Division {
  float height;
  int region;  // -1: no region (record defaults)
};

// Index of the innermost region containing the point, -1 when none.
template <class Polygon>
int InnermostRegionAt(int count, const Polygon& polygon, float x, float y) {
  float xs[kMaxRegionNodes], ys[kMaxRegionNodes];
  float best = kFar;
  int found = -1;
  for (int r = 0; r < count; ++r) {
    const int n = polygon(r, xs, ys);
    // in_domain's answer, measuring only the edges near the point.
    int onEdge = 0;
    if (n < 3 || !in_domain_on_edge(n, xs, ys, x, y, kEps, &onEdge)) continue;
    const float area = std::fabs(area_poli(n, xs, ys));
    if (area < best) {  // nested regions resolve to the innermost
      best = area;
      found = r;
    }
  }
  return found;
}

// Index of the region with the edge nearest to the point, -1 without regions.
template <class Polygon>
int NearestRegionEdge(int count, const Polygon& polygon, float x, float y) {
  float xs[kMaxRegionNodes], ys[kMaxRegionNodes];
  float best = kFar;
  int found = -1;
  for (int r = 0; r < count; ++r) {
    const int n = polygon(r, xs, ys);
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

inline SoilPropertyRec DivisionProperties(const DamRegionRec* region, const Division& d) {
  SoilPropertyRec p;
  p.m_fThick = d.height;
  p.m_nLead = d.region;
  if (region) {
    p.m_fGama = region->m_fGama;
    p.m_fGama1 = region->m_fGama1;
    p.m_fC = region->m_fC;
    p.m_fFai = region->m_fFai;
    p.m_fReserved = region->m_fReserved;
    p.m_fC1 = region->m_fC1;
    p.m_fFai1 = region->m_fFai1;
  }
  return p;
}

// Merges divisions first..last-1 into at most `limit` list entries, a new
// entry where the region changes.
template <class Record>
int MergeDivisions(const Record& record, const std::vector<Division>& divs, int first, int last,
                   SoilPropertyRec* list, const char* overflow, int limit) {
  int n = 0;
  for (int k = first; k < last; ++k) {
    if (n > 0 && k > first && divs[k].region == divs[k - 1].region) {
      list[n - 1].m_fThick += divs[k].height;
      continue;
    }
    if (n == limit) {
      tell_error(0, overflow);
      break;
    }
    list[n++] = DivisionProperties(divs[k].region >= 0 ? &record(divs[k].region) : nullptr, divs[k]);
  }
  return n;
}

// Fills item's m_aDivAbove (from base up to yTop) and m_aDivBelow (from the
// lowest level up to base) for the vertical x. aboveOverflow is the message
// when the divisions above do not fit; each list holds at most listLimit
// entries (the dam its whole room, the widened section one less, as its
// fill-layer walk does).
template <class Polygon, class Record>
void DivideOnVertical(CComplexDamData& item, int count, const Polygon& polygon, const Record& record, float x,
                      float yTop, float base, const char* aboveOverflow, int listLimit = kMaxDamDivisions) {
  // Levels where region edges cross the vertical, with the top, the base and 0.
  std::vector<float> levels;
  float xs[kMaxRegionNodes], ys[kMaxRegionNodes];
  for (int r = 0; r < count; ++r) {
    const int n = polygon(r, xs, ys);
    for (int k = 0; k < n; ++k) {
      const int j = (k + 1) % n;
      // An edge that keeps farther from the vertical than twice the tolerance
      // cannot meet it within the tolerance.
      const double reach = 2.0 * kEps;
      if (double(std::min(xs[k], xs[j])) - x > reach || x - double(std::max(xs[k], xs[j])) > reach) continue;
      float px = 0, py = 0;
      if (JH_GetInterPoint_LineSection(xs[k], ys[k], xs[j], ys[j], x, yTop, x, base, px, py, kEps))
        InsertSortedLevel(levels, py);
    }
  }
  InsertSortedLevel(levels, yTop);
  InsertSortedLevel(levels, base);
  InsertSortedLevel(levels, 0.0f);

  // Divisions between consecutive levels; a gap no region covers is cut
  // into pieces of the working step, each taking the nearest region.
  std::vector<Division> divs;
  float s = kGapStep;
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
    const int r = InnermostRegionAt(count, polygon, x, m);
    if (r >= 0) {
      add(hi - lo, r);
      continue;
    }
    int k = static_cast<int>((hi - lo) / s + 0.5f);
    if (k >= 1) {
      k = std::min(k, kMaxGapPieces);
      s = (hi - lo) / k;
      for (int p = 0; p < k; ++p)
        if (!add(s, NearestRegionEdge(count, polygon, x, lo + (p + 0.5f) * s))) break;
    } else {
      add(hi - lo, NearestRegionEdge(count, polygon, x, m));
    }
  }

  // The division at the base: a sliver thinner than s/1000 counts as below it.
  int z = 0;
  if (!divs.empty()) {
    z = static_cast<int>(divs.size()) - 1;
    float t = levels.front();
    for (size_t d = 0; d < divs.size(); ++d) {
      t += divs[d].height;
      if (t >= base) {
        z = t - base <= s / 1000 ? static_cast<int>(d) : static_cast<int>(d) - 1;
        break;
      }
    }
  }

  // The divisions above the base, merged by region; those below it.
  const int n = static_cast<int>(divs.size());
  if (z + 1 < n) {
    item.m_nDivAbove = MergeDivisions(record, divs, z + 1, n, item.m_aDivAbove, aboveOverflow, listLimit);
  } else {
    item.m_aDivAbove[0] = SoilPropertyRec();
    item.m_nDivAbove = 1;
  }
  item.m_nDivBelow =
      MergeDivisions(record, divs, 0, std::clamp(z + 1, 0, n), item.m_aDivBelow, "下部地层数不能超过200!", listLimit);
}

// Column of the first n divisions above the base, top at 0, no water, the
// last layer 1000 m thick; adjust(rec, i) may amend each record.
template <class Adjust>
void FillColumnFromDivisions(const CComplexDamData& item, int n, CSoilColumn* column, const Adjust& adjust) {
  column->Free();
  column->m_fTop = 0;
  column->m_fWater = -10000.0f;
  column->m_fLower = -10000.0f;
  column->Allocate(n);
  for (int i = 0; i < n && i < column->m_nCount; ++i) {
    const SoilPropertyRec& d = item.m_aDivAbove[i];
    SoilLayerRec& rec = (*column)[i];
    rec.nLayer = i;
    rec.fThick = i == n - 1 ? 1000.0f : d.m_fThick;
    rec.fGama = d.m_fGama;
    rec.fGamaF = d.m_fGama1 - 10.0f;
    rec.fC = d.m_fC;
    rec.fFai = d.m_fFai;
    rec.fC1 = d.m_fC1;
    rec.fFai1 = d.m_fFai1;
    adjust(rec, i);
  }
}

// fn(x) for the abscissa of every node of the item's own regions that names a node.
template <class Fn>
void ForEachRegionNodeX(const CComplexDamData& item, const Fn& fn) {
  for (int r = 0; r < std::clamp(item.m_nRegionCount, 0, kMaxDamRegions); ++r) {
    const DamRegionRec& reg = item.m_aRegions[r];
    for (int k = 0; k < reg.NodeCount(); ++k) {
      float x = 0, y = 0;
      if (item.GetNodeXY(reg.m_aNodes[k], &x, &y)) fn(x);
    }
  }
}

}  // namespace dam_division
