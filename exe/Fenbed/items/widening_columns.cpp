// Soil columns, breakpoints and treatment zones of the widened section.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "items/WideningData.h"
#include "items/dam_division.h"
#include "settlement/SoilColumn.h"

namespace {

constexpr float kEps = 0.00001f;
constexpr float kLeast = 0.001f;
constexpr float kWater = 10.0f;
// Layers a fill column of the widened section holds: one short of the room of
// the division lists, for horizontal layers and regions alike.
constexpr int kMaxColumnLayers = kMaxDamDivisions - 1;

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

float OwnBottomWidth(CComplexDamData& e) { return e.SlopeWidth() + e.SlopeWidthRight() + e.m_fTopWidth; }

SoilPropertyRec FillDivision(const CFenbedTuCeng& layer, int index, float thick) {
  const CFenbedTuCengSample& s = layer.m_Sample;
  SoilPropertyRec r;
  r.m_nLead = index;
  r.m_fThick = thick;
  r.m_fGama = s.m_fGama;
  r.m_fGama1 = s.m_fGama1;
  r.m_fC = s.m_fC;
  r.m_fFai = s.m_fFai;
  r.m_fC1 = s.m_fC1;
  r.m_fFai1 = s.m_fFai1;
  return r;
}

SoilLayerRec GroundLayerRecord(const CFenbedTuCeng& layer, int index, float thick) {
  const CFenbedTuCengSample& s = layer.m_Sample;
  SoilLayerRec r;
  r.nLayer = index;
  r.fThick = thick;
  r.bNotDrain = layer.m_bDrainLayer ? 0 : 1;
  r.fGama = s.m_fGama;
  r.fGamaF = s.m_fGama1 - kWater;
  r.fm = s.m_fm;
  r.fC = s.m_fC;
  r.fFai = s.m_fFai;
  r.fFai_g = s.m_fFai_g;
  r.fC_g = s.m_fC_g;
  r.nItemLayer = index;
  r.fmm = s.m_fmm;
  r.fFa_CZL = s.m_fFa_CZL;
  return r;
}

}  // namespace

int InsertBreakpoint(std::vector<float>& list, float x) {
  size_t lo = 0, hi = list.size();
  if (list.size() > 5) {
    // Narrow the range by halving (at most ten times) before the scan.
    for (int k = 0; k < 10 && hi - lo > 2; ++k) {
      const size_t mid = (lo + hi) / 2;
      if (list[mid] < x - kEps) lo = mid;
      else if (list[mid] > x + kEps) hi = mid + 1;
      else break;
    }
  }
  for (size_t i = lo; i < hi && i < list.size(); ++i)
    if (std::fabs(list[i] - x) <= kEps) return 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] > x) {
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), x);
      return 1;
    }
  list.push_back(x);
  return 1;
}

int CWideningData::DivideLayers(float x) {
  return m_nEmbankmentType >= 1 && m_nEmbankmentType <= 3 ? BuildRegionColumn(x) : BuildLayerColumn(x);
}

int CWideningData::BuildLayerColumn(float x) {
  const int saved = m_nOutlineMode;
  const float g = GroundElevationAt(x, 1);
  m_nOutlineMode = 0;
  const float tOld = OutlineHeightAt(x, 0);
  int count = 0;
  // Each embankment's layers stack from elevation 0: the running sum of their
  // thicknesses is a layer's top. Walk one embankment's layers from `bottom`
  // up to the surface t, skipping those that end below `from`.
  auto walk = [&](CSoftSoilData& e, float from, float t, float bottom) {
    float top = 0;
    for (int i = 0; i < Clamp(e.m_nEmbLayerCount, 0, kMaxSoilLayers) && count < kMaxColumnLayers; ++i) {
      top += e.m_aEmbLayers[i].m_fThick;
      if (top < from) continue;
      if (top > t) {
        const float h = t - bottom;
        if (h > kLeast) m_aDivAbove[count++] = FillDivision(e.m_aEmbLayers[i], i, h);
        return;
      }
      if (top - bottom > 0) m_aDivAbove[count++] = FillDivision(e.m_aEmbLayers[i], i, top - bottom);
      bottom = top;
    }
  };
  m_bColumnFromNew = 0;
  walk(*this, g, tOld, g);
  if (!m_bOldOnly) {
    m_nOutlineMode = 1;
    const float tNew = OutlineHeightAt(x, 0);
    if (tNew > tOld) {
      m_bColumnFromNew = 1;
      walk(m_NewEmbankment, tOld + kEps, tNew, tOld);
      m_bColumnFromNew = 0;
    }
  }
  m_nDivAbove = count;
  m_nDivBelow = 0;
  m_nOutlineMode = saved;
  return 1;
}

int CWideningData::BuildRegionColumn(float x) {
  // The complex dam's division of the regions at x, with the surface of the
  // part under calculation as its top and the sloping ground as its base. The
  // new embankment's regions (numbered after the item's own in m_nLead) take
  // part once it is being calculated.
  std::vector<const DamRegionRec*> recs;
  std::vector<std::vector<float>> rxs, rys;
  auto addRegion = [&](const DamRegionRec& reg, bool isNew) {
    const int n = std::min(reg.NodeCount(), kMaxRegionNodes);
    std::vector<float> xs(n), ys(n);
    for (int k = 0; k < n; ++k) {
      if (isNew) NewRegionNodeXY(reg.m_aNodes[k], &xs[k], &ys[k]);
      else GetNodeXY(reg.m_aNodes[k], &xs[k], &ys[k]);
    }
    recs.push_back(&reg);
    rxs.push_back(std::move(xs));
    rys.push_back(std::move(ys));
  };
  for (int r = 0; r < Clamp(m_nRegionCount, 0, kMaxDamRegions); ++r) addRegion(m_aRegions[r], false);
  if (m_nActivePart > 0 && !m_bOldOnly)
    for (int r = 0; r < Clamp(m_NewEmbankment.m_nRegionCount, 0, kMaxDamRegions); ++r)
      addRegion(m_NewEmbankment.m_aRegions[r], true);
  auto polygon = [&](int r, float* xs, float* ys) {
    std::copy(rxs[r].begin(), rxs[r].end(), xs);
    std::copy(rys[r].begin(), rys[r].end(), ys);
    return static_cast<int>(rxs[r].size());
  };
  auto record = [&](int r) -> const DamRegionRec& { return *recs[r]; };

  const int saved = m_nOutlineMode;
  m_nOutlineMode = m_nActivePart;
  const float yTop = OutlineHeightAt(x, 0);
  m_nOutlineMode = saved;
  const float g = GroundElevationAt(x, 1);
  dam_division::DivideOnVertical(*this, static_cast<int>(recs.size()), polygon, record, x, yTop, g,
                                 "上部地层数不能超过200!", kMaxColumnLayers);
  return 1;
}

int CWideningData::BuildFillColumnAt(float x, CSoilColumn* column) {
  if (!column) return 0;
  DivideLayers(x);
  const int n = std::max(m_nDivAbove, 0);
  // Beside the old base the old-only column stands in the new lightweight
  // fill, which must not load the old embankment's share of the section; the
  // old fill itself keeps its weight whatever its material.
  dam_division::FillColumnFromDivisions(*this, n, column, [&](SoilLayerRec& rec, int) {
    if (m_bOldOnly && IsFoamedFillAt(-1, x)) rec.fGama = 0;
  });
  if (n == 0) {
    // No fill at x: one weightless layer keeps the column usable.
    (*column)[0] = SoilLayerRec();
    (*column)[0].fThick = 1000.0f;
  }
  return column->m_nCount;
}

int CWideningData::GetLayerBottomsAtBoreholes(int k, float* x, float* y) {
  const int n = Clamp(m_nBoreholeCount, 0, kMaxBoreholes);
  const int last = std::min(k, kMaxSoilLayers - 1);
  for (int i = 0; i < n; ++i) {
    x[i] = m_fBoreholeX[i];
    float sum = 0;
    for (int j = 0; j <= last; ++j) sum += m_aGroundLayers[j].m_fBoreThick[i];
    y[i] = GroundElevationAt(x[i], 1) - sum;
  }
  return n;
}

int CWideningData::ComposeGroundColumnAt(float x, CSoilColumn* column, GroundColumnFacts& facts, int withShallow) {
  if (!column) return 0;
  column->Free();
  const float g = GroundElevationAt(x, 1);
  column->m_fTop = g;
  column->m_fWater = -m_fWaterDepth;
  column->m_fLower = -10000.0f;
  const int n = Clamp(m_nGroundLayerCount, 0, kMaxSoilLayers);
  column->Allocate(n);
  float top = g;
  for (int k = 0; k < n && k < column->m_nCount; ++k) {
    float bx[kMaxBoreholes + 2], by[kMaxBoreholes + 2];
    const int m = GetLayerBottomsAtBoreholes(k, bx + 1, by + 1);
    float bottom = top;
    if (m > 0) {
      bx[0] = bx[1] - 100.0f;
      by[0] = by[1];
      bx[m + 1] = bx[m] + 100.0f;
      by[m + 1] = by[m];
      bottom = liner_inter(bx, by, m + 2, x);
    }
    const float t = std::max(top - bottom, kLeast);
    facts.thick[k] = t;
    facts.layers = k + 1;
    (*column)[k] = GroundLayerRecord(m_aGroundLayers[k], k, t);
    if (m_bTrace) tell_error1(6, "fx=%.3f, 第%d层, 厚度%.3f", x, k + 1, t);
    top = bottom;
  }

  const float* lim = m_fSectionX;
  // The treated layer keeps which embankment it came from (-1 old, -2 new):
  // the copies and depth averages of a point look its soil up by that tag.
  auto insertShallow = [&](CSoftSoilData& e, int tag) {
    const float t = e.m_ShallowLayer.m_fThick;
    if (t > kLeast && t < 1000.0f) column->InsertLevel(GroundLayerRecord(e.m_ShallowLayer, tag, t), column->m_fTop);
  };
  // A column asked for without the treated layer leaves out either embankment's.
  if (withShallow && m_bShallow && x >= lim[1] && x < lim[2]) insertShallow(*this, -1);
  if (withShallow && m_nActivePart > 0 && m_NewEmbankment.m_bShallow &&
      ((x >= lim[0] && x < lim[1]) || (x >= lim[2] && x < lim[3])))
    insertShallow(m_NewEmbankment, -2);

  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = 0;
  GetPileZones(zones, count, start);
  float left = start;
  for (int i = 0; i < count; ++i) {
    if (!zones[i]) continue;
    const float right = left + zones[i]->m_fWidth;
    if (x >= left && x < right && zones[i]->m_fLength > kEps) {
      column->SplitAtLevel(column->m_fTop - zones[i]->m_fLength);
      break;
    }
    left = right;
  }
  return column->m_nCount;
}

int CWideningData::CollectLoadBreakpoints(std::vector<float>& list) {
  list.clear();
  CollectBreakpoints(0, list);
  if (!m_bOldOnly) CollectBreakpoints(1, list);
  return 1;
}

int CWideningData::CollectBreakpoints(int which, std::vector<float>& list) {
  CComplexDamData& e = Embankment(which);
  const float x0 = StartX(which), W = OwnBottomWidth(e);
  auto inside = [&](float v) { return v > x0 - 1 && v < x0 + W + 1; };
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  const int saved = m_nOutlineMode;
  const int n = GetOutlinePoints(xs, ys, which);
  for (int i = 0; i < n; ++i)
    if (inside(xs[i])) InsertBreakpoint(list, xs[i]);

  float xl, xr;
  if (m_nEmbankmentType == 2 || m_nEmbankmentType == 3) {
    const float levels[2] = {m_fLeftWaterLevel, m_fRightWaterLevel};
    for (float w : levels) {
      if (w >= m_fEmbHeight || !OutlineCrossingsAt(w, xl, xr, which)) continue;
      const float bw = BaseWidth();
      if (xl > 0 && xl < bw) InsertBreakpoint(list, xl);
      if (xr > 0 && xr < bw) InsertBreakpoint(list, xr);
    }
  }
  if (m_nEmbankmentType == 0) {
    const float oldX0 = m_fLeftOffset, oldW = OwnBottomWidth(*this);
    float top = 0;
    for (int i = 0; i + 1 < Clamp(e.m_nEmbLayerCount, 0, kMaxSoilLayers); ++i) {
      top += e.m_aEmbLayers[i].m_fThick;
      if (OutlineCrossingsAt(top, xl, xr, which)) {
        if (inside(xl)) InsertBreakpoint(list, xl);
        if (inside(xr)) InsertBreakpoint(list, xr);
      }
      if (which == 1 && OutlineCrossingsAt(top, xl, xr, 0)) {
        if (xl > oldX0 && xl < oldX0 + oldW) InsertBreakpoint(list, xl);
        if (xr > oldX0 && xr < oldX0 + oldW) InsertBreakpoint(list, xr);
      }
    }
  } else if (which == 0) {
    // Polygon types: every node of the old embankment's regions. The new
    // embankment's regions share the old nodes they use and add no abscissa
    // of their own here (their points are the outline points above).
    dam_division::ForEachRegionNodeX(*this, [&](float nx) { InsertBreakpoint(list, nx); });
  }
  m_nOutlineMode = saved;
  return 1;
}

int CWideningData::GetPileZones(TreatmentZoneRec** zones, int& count, float& start) {
  CSoftSoilData::GetPileZones(zones, count, start);
  float end = start;
  for (int i = 0; i < count; ++i) end += zones[i]->m_fWidth;
  if (m_nActivePart > 0) {
    TreatmentZoneRec* added[kMaxPileZoneList] = {};
    int n = 0;
    float s = 0;
    m_NewEmbankment.CSoftSoilData::GetPileZones(added, n, s);
    if (n > 0) {
      if (count == 0) start = s;
      if (count > 0 && std::fabs(s - end) > kEps && count < kMaxPileZoneList) {
        m_GapZone.m_nKind = 0;
        m_GapZone.m_fLength = 0;
        m_GapZone.m_fWidth = s - end;
        zones[count++] = &m_GapZone;
      }
      for (int i = 0; i < n && count < kMaxPileZoneList; ++i) zones[count++] = added[i];
    }
  }
  return 1;
}

int CWideningData::GetTreatmentExtent(float& x1, float& x2, float& h) {
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = 0;
  GetPileZones(zones, count, start);
  h = 0;
  x1 = start;
  if (count == 0) {
    x2 = 10000.0f;
    return 1;
  }
  x2 = x1;
  for (int i = 0; i < count; ++i) x2 += zones[i]->m_fWidth;
  return 1;
}

int CWideningData::HasRigidPileCaps(const TreatmentZoneRec* zone) {
  if (!zone || zone->m_nKind != kZoneRigidPile || zone->m_fLength <= kEps) return 0;
  const CSoftSoilData& e = zone->m_nReserved == 1 ? static_cast<CSoftSoilData&>(m_NewEmbankment) : *this;
  return e.m_bRigidCap ? 1 : 0;
}

float CWideningData::FillLoadAtHeight(float depth) {
  std::unique_ptr<CSoftSoilData> copy(MakeCalcCopy());
  CSoilColumn column;
  copy->BuildFillColumnAt(copy->CentreLineX(), &column);
  return column.SelfWeightStressAt(-depth, 0);
}
