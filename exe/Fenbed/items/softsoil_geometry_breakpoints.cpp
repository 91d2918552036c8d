// Breakpoint lists of the cross-section: where the load diagram changes slope
// (load integration), where results are printed (output points), and where a
// slip circle's slices must be cut (slice boundaries). All lists are ascending
// and hold no two values within 0.00001.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "items/SoftSoilData.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kInBase = 0.001f;       // outline vertices this far outside the base still count
constexpr float kOutputStep = 2.0f;     // spacing of the extra output points, m
constexpr float kBeyondBoreholes = 100; // layer bottoms run on flat this far past the boreholes, m

// Adds a crossing found inside the base (0 < x < W).
void AddInside(std::vector<float>& list, float x, float W) {
  if (x > 0 && x < W) InsertSortedUnique(list, x);
}

}  // namespace

int CSoftSoilData::CollectLoadBreakpoints(std::vector<float>& list) {
  list.clear();
  const float W = BaseWidth(), H = m_fEmbHeight;
  float px[kMaxOutlinePoints], py[kMaxOutlinePoints];
  const int n = GetOutlinePoints(px, py, m_nOutlineMode);
  for (int i = 0; i < n; i++)
    if (px[i] > -kInBase && px[i] < W + kInBase) InsertSortedUnique(list, px[i]);

  float xl = 0, xr = 0;
  if (m_bCushion && m_fCushionThick < H) {
    OutlineCrossingsAt(m_fCushionThick, xl, xr, 0);
    AddInside(list, xl, W);
    AddInside(list, xr, W);
  }
  if (IsDam() && -m_fWaterDepth < H) {
    OutlineCrossingsAt(-m_fWaterDepth, xl, xr, 0);
    AddInside(list, xl, W);
    AddInside(list, xr, W);
  }
  if (m_bBerm) {
    const float F = BermOffset();
    InsertSortedUnique(list, F);
    InsertSortedUnique(list, W - F);
  }
  float h = 0;
  for (int i = 0; i + 1 < m_nEmbLayerCount; i++) {
    h += m_aEmbLayers[i].m_fThick;
    if (GetSlopeIntersections(h, xl, xr)) {
      AddInside(list, xl, W);
      AddInside(list, xr, W);
    }
  }
  if (m_bBerm && m_bCushion && GetSlopeIntersections(m_fCushionThick, xl, xr)) {
    AddInside(list, xl, W);
    AddInside(list, xr, W);
  }
  return 1;
}

int CSoftSoilData::CollectOutputAbscissas(std::vector<float>& list) {
  CollectLoadBreakpoints(list);
  const float W = BaseWidth();
  for (int i = 0; i < m_nBoreholeCount && i < kMaxBoreholes; i++) AddInside(list, m_fBoreholeX[i], W);
  std::vector<float> extra;
  for (size_t i = 0; i + 1 < list.size(); i++) {
    const float a = list[i], b = list[i + 1];
    const int steps = static_cast<int>((b - a) / kOutputStep);
    for (int j = 1; j < steps; j++) extra.push_back(a + kOutputStep * j);
  }
  for (float x : extra) InsertSortedUnique(list, x);
  return 1;
}

int CSoftSoilData::CollectSliceBreakpoints(std::vector<float>& list, float xc, float yc, float R) {
  InsertSortedUnique(list, xc + R);
  InsertSortedUnique(list, xc - R);
  const float water = -m_fWaterDepth;

  // Ground layer bottoms, carried on flat beyond the outer boreholes, cut by
  // the lower half of the circle and by the water line.
  for (int k = 0; k < m_nGroundLayerCount; k++) {
    float bx[kMaxBoreholes + 2], by[kMaxBoreholes + 2];
    int nb = GetLayerBottomsAtBoreholes(k, bx + 1, by + 1);
    if (nb <= 0) continue;
    if (nb > kMaxBoreholes) nb = kMaxBoreholes;
    bx[0] = bx[1] - kBeyondBoreholes;
    by[0] = by[1];
    bx[nb + 1] = bx[nb] + kBeyondBoreholes;
    by[nb + 1] = by[nb];
    for (int i = 0; i <= nb; i++) {
      float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
      const int hits = JH_GetInterPoint_LineSection_Arc(bx[i], by[i], bx[i + 1], by[i + 1], xc, yc, R, kPi, 2 * kPi,
                                                        p1x, p1y, p2x, p2y, 0.00001f);
      if (hits >= 1) InsertSortedUnique(list, p1x);
      if (hits >= 2) InsertSortedUnique(list, p2x);
      float wx = 0, wy = 0;
      if (JH_GetInterPoint_LineSection(bx[i], by[i], bx[i + 1], by[i + 1], -500, water, 500, water, wx, wy,
                                       0.00001f))
        InsertSortedUnique(list, wx);
    }
  }

  // Where a horizontal level meets the circle below the outline (and not above the centre).
  auto addLevel = [&](float h) {
    if (yc < h) return false;
    const float d = R * R - (yc - h) * (yc - h);
    const float s = d < 0.000001f ? 0 : std::sqrt(d);
    for (float x : {xc + s, xc - s})
      if (h < OutlineHeightAt(x, 0)) InsertSortedUnique(list, x);
    return true;
  };
  float h = 0;
  if (addLevel(h))
    for (int i = 0; i + 1 < m_nEmbLayerCount; i++) {
      h += m_aEmbLayers[i].m_fThick;
      if (!addLevel(h)) break;
    }

  // The slope crossings go in whether or not the level meets the slopes: a
  // level above the fill (a cushion thicker than an early stage's fill)
  // leaves the toes there, where the slices must be cut anyway.
  float xl = 0, xr = 0;
  h = 0;
  for (int i = 0; i + 1 < m_nEmbLayerCount; i++) {
    h += m_aEmbLayers[i].m_fThick;
    GetSlopeIntersections(h, xl, xr);
    InsertSortedUnique(list, xl);
    InsertSortedUnique(list, xr);
  }
  if (m_bCushion) {
    GetSlopeIntersections(m_fCushionThick, xl, xr);
    InsertSortedUnique(list, xl);
    InsertSortedUnique(list, xr);
  }
  if (m_bBerm) {
    const float F = BermOffset(), W = BaseWidth();
    InsertSortedUnique(list, F);
    InsertSortedUnique(list, W - F);
  }

  addLevel(water);
  if (m_bShallow) addLevel(-m_ShallowLayer.m_fThick);
  if (m_bCushion) addLevel(m_fCushionThick);
  if (m_bDrains || m_bGranular || m_bCementSoil) addLevel(-MaxZoneLength());

  if (m_bGranular || m_bCementSoil || m_bDrains) {
    float x1 = 0, x2 = 0, top = 0;
    GetTreatmentExtent(x1, x2, top);
    if (m_bDrains && !IsSimpleSubgrade() && m_nDrainZones > 0) {
      float a = 0, b = 0, hz = 0;
      GetZoneExtent(&m_aDrainZones[std::min(m_nDrainZones, kMaxTreatmentZones) - 1], a, b, hz);
      x2 = b;
      x1 = m_fDrainStartX;
    }
    InsertSortedUnique(list, x1);
    InsertSortedUnique(list, x2);
  }
  return 1;
}
