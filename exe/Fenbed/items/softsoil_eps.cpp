// The EPS stack across the section and the lightweight-fill settings.
#include <cmath>

#include "items/SoftSoilData.h"

namespace {

constexpr float kFit = 0.00001f;

}  // namespace

void CSoftSoilData::AddEpsLayer(const LoadStripRec& r, float& top, float& x, float& width, int keepTop) {
  top = r.y;
  x = r.x;
  width = r.width;
  if (!keepTop) top = r.y + r.thick;
  m_aLoads.Add(r);
}

int CSoftSoilData::EpsLayerFits(float top, float h) const { return m_bRebuildLoads || top < h + kFit; }

int CSoftSoilData::BuildEpsStack() {
  const float H = m_fEmbHeight;
  const float B = m_fTopWidth;
  const float S = SlopeWidth();
  const float tp = m_aEpsLayers[kEpsPavement].m_fThick;
  const float tr = m_aEpsLayers[kEpsSubgradeBed].m_fThick;
  const float ws = m_aEpsLayers[kEpsWrapSoil].m_fThick;
  const float ts = m_aEpsLayers[kEpsSlab].m_fThick;
  const float te = m_aEpsLayers[kEpsBlock].m_fThick;
  const float tc = m_aEpsLayers[kEpsCushion].m_fThick;

  m_aLoads.RemoveAll();
  m_fEpsValue1 = ws;
  const float s = m_bRaiseForSettlement ? m_fMakeUpSettlement : 0;
  float top = tc, x = 0, width = 0, xl = 0, xr = 0;
  int stagger = 1;

  // Sand-gravel cushion.
  GetSlopeIntersections(tc, xl, xr);
  AddEpsLayer({xl + ws, 0, kEpsCushion, tc, std::fabs(xl - xr) - 2 * ws, 0}, top, x, width, 0);

  // One stepped-in layer whose bottom is at top - t.
  auto stepped = [&](int kind, float t, int flag) {
    GetSlopeIntersections(top, xl, xr);
    LoadStripRec r{xl + ws, top - t, kind, t, 0, flag};
    r.width = width - 2 * std::fabs(r.x - x);
    AddEpsLayer(r, top, x, width, 0);
  };

  // Block layers with a cast slab after every k of them.
  const int k = m_nSlabInterval;
  bool lastIsSlab = false;
  int sinceSlab = 0;
  for (int i = 0; i < m_nEpsBlockLayers;) {
    if (k > 0 && sinceSlab != 0 && sinceSlab % k == 0) {
      top += ts;
      if (EpsLayerFits(top, H)) stepped(kEpsSlab, ts, 0);
      sinceSlab = 0;
      lastIsSlab = true;
    } else {
      top += te;
      if (EpsLayerFits(top, H)) {
        stepped(kEpsBlock, te, stagger);
        stagger = !stagger;
      }
      ++sinceSlab;
      lastIsSlab = false;
      ++i;
    }
  }
  top += ts;
  if (EpsLayerFits(top, H) && !lastIsSlab) stepped(kEpsSlab, ts, 0);

  // Subgrade bed, raised by the settlement it makes up, then set from the slopes at its bottom.
  top += tr;
  if (EpsLayerFits(top, H)) {
    LoadStripRec r{S + ws, top - tr, kEpsSubgradeBed, tr + s, 0, 0};
    r.width = width - 2 * std::fabs(r.x - x);
    AddEpsLayer(r, top, x, width, 0);
    LoadStripRec& bed = m_aLoads[m_aLoads.GetUpperBound()];
    GetSlopeIntersections(bed.y, xl, xr);
    bed.x = xl + 2 * tr;
    bed.width = std::fabs(xr - xl - 4 * tr);
  }

  // Pavement structure.
  top += tp;
  if (EpsLayerFits(top, H)) AddEpsLayer({S + ws, top - tp, kEpsPavement, tp, B - 2 * ws, 0}, top, x, width, 0);
  return m_aLoads.GetSize();
}

void CSoftSoilData::TrimEpsStack(float h) {
  float sum = 0;
  for (int i = 0; i < m_aLoads.GetSize(); ++i) {
    sum += m_aLoads[i].thick;
    if (sum > h + kFit) {
      m_aLoads.SetSize(i);
      return;
    }
  }
}

float CSoftSoilData::EpsStackThickness() const {
  float sum = 0;
  for (int i = 0; i < m_aLoads.GetSize(); ++i) sum += m_aLoads[i].thick;
  return sum;
}

void CSoftSoilData::ApplyEpsStackToLayers() {
  // The layer table holds 60 layers; a taller stack keeps its lowest 60.
  const int n = m_aLoads.GetSize() > kMaxSoilLayers ? kMaxSoilLayers : m_aLoads.GetSize();
  m_nEmbLayerCount = n;
  for (int a = n - 1; a >= 0; --a) {
    const LoadStripRec& r = m_aLoads[a];
    CFenbedTuCeng& layer = m_aEmbLayers[a];
    layer.m_Sample.m_fC = EpsMaterialValue(r.kind, 3);
    layer.m_Sample.m_fFai = EpsMaterialValue(r.kind, 4);
    layer.m_Sample.m_fGama = EpsMaterialValue(r.kind, 1);
    layer.m_Sample.m_fGama1 = EpsMaterialValue(r.kind, 2);
    layer.m_Sample.m_fC1 = EpsMaterialValue(r.kind, 5);
    layer.m_Sample.m_fFai1 = EpsMaterialValue(r.kind, 6);
    layer.m_fThick = r.thick;
  }
}

float CSoftSoilData::EpsMaterialValue(int kind, int k) const {
  if (kind < 0 || kind >= kEpsMaterialCount) return 0;
  const SoilPropertyRec& r = m_aEpsLayers[kind];
  switch (k) {
    case 0: return r.m_fThick;
    case 1: return r.m_fGama;
    case 2: return r.m_fGama1;
    case 3: return r.m_fC;
    case 4: return r.m_fFai;
    case 5: return r.m_fC1;
    case 6: return r.m_fFai1;
    default: return 0;
  }
}

float CSoftSoilData::WrapSoilArea(const CArray<LoadStripRec>* stack) const {
  const CArray<LoadStripRec>& s = stack ? *stack : m_aLoads;
  const float ws = EpsMaterialValue(kEpsWrapSoil, 0);
  float g = 0;
  for (int i = 0; i + 1 < s.GetSize(); ++i) {
    if (s[i].kind == kEpsPavement) continue;
    g += std::fabs((s[i + 1].x + s[i + 1].width) - (s[i].x + s[i].width)) * s[i].thick / 2;
  }
  return m_fEmbHeight * ws + g;
}

float CSoftSoilData::EpsAverageUnitWeight(int withSecond) const {
  float sum = 0, area = 0;
  auto add = [&](const CArray<LoadStripRec>& s) {
    for (int i = 0; i < s.GetSize(); ++i) {
      sum += EpsMaterialValue(s[i].kind, 1) * s[i].thick * s[i].width;
      area += s[i].thick * s[i].width;
    }
  };
  add(m_aLoads);
  if (withSecond) add(m_aLoads2);
  if (sum < 0.00001f) return area > 0 ? sum / area : 0;
  const float wrap = 2 * WrapSoilArea();
  const float gw = EpsMaterialValue(kEpsWrapSoil, 1);
  return (sum + gw * wrap) / (area + wrap);
}

void CSoftSoilData::CopyLightFillSettings(CSoftSoilData* dst, const CSoftSoilData* src) {
  if (!dst || !src) return;
  dst->m_bFlyAsh = src->m_bFlyAsh;
  dst->m_fFlyAshGamma = src->m_fFlyAshGamma;
  dst->m_fFlyAshC = src->m_fFlyAshC;
  dst->m_fFlyAshPhi = src->m_fFlyAshPhi;
  dst->m_bEps = src->m_bEps;
  for (int i = 0; i < kEpsMaterialCount; ++i) dst->m_aEpsLayers[i] = src->m_aEpsLayers[i];
  dst->m_fEpsStrength = src->m_fEpsStrength;
  dst->m_nSlabInterval = src->m_nSlabInterval;
  dst->m_nEpsBlockLayers = src->m_nEpsBlockLayers;
  dst->m_fEpsValue1 = src->m_fEpsValue1;
  dst->m_fEpsValue2 = src->m_fEpsValue2;
  dst->m_fEpsValue3 = src->m_fEpsValue3;
  dst->m_fWheelLoad = src->m_fWheelLoad;
  dst->m_fWheelAngle = src->m_fWheelAngle;
  dst->m_fImpact = src->m_fImpact;
  dst->m_fFriction = src->m_fFriction;
  dst->m_fLateralForce = src->m_fLateralForce;
  dst->m_bFoamSoil = src->m_bFoamSoil;
  dst->m_FoamLayer = src->m_FoamLayer;
}

void CSoftSoilData::ApplyFoamSoilToLayers(CSoftSoilData* item) {
  if (!item) return;
  const int n = item->m_nEmbLayerCount > kMaxSoilLayers ? kMaxSoilLayers : item->m_nEmbLayerCount;
  for (int i = 0; i < n - 1; ++i) {
    CFenbedTuCengSample& s = item->m_aEmbLayers[i].m_Sample;
    s.m_fGama = item->m_FoamLayer.m_fGama;
    s.m_fC = item->m_FoamLayer.m_fC;
    s.m_fFai = item->m_FoamLayer.m_fFai;
  }
}

CString CSoftSoilData::FillLayerName(const LoadStripRec& r) {
  switch (r.kind) {
    case kEpsSubgradeBed: return "路床层";
    case kEpsWrapSoil: return "包边土";
    case kEpsSlab: return "现浇板";
    case kEpsBlock: return "EPS";
    case kEpsCushion: return "砂砾垫层";
    default: return "路面结构层";
  }
}
