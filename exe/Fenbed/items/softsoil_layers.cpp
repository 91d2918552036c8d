// Ground-layer lookup, the layers' compression curves and their preparation.
#include <cmath>

#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"

namespace {

// Smallest pressure step and coefficient that the modulus divides by.
constexpr float kMinDenominator = 0.0000001f;
constexpr float kMinModulus = 1e-10f;

int Borehole(int k) { return k < 0 ? 0 : k >= kMaxBoreholes ? kMaxBoreholes - 1 : k; }

int Steps(const CFenbedTuCengSample& s) {
  return s.m_nPressureNum < 0 ? 0 : s.m_nPressureNum > kPressureTableSize ? kPressureTableSize : s.m_nPressureNum;
}

// a[j] of the first interval j with p < p[j + 1]; a[n - 2] at or beyond the last pressure.
float IntervalValue(const CFenbedTuCengSample& s, float p) {
  const int n = Steps(s);
  if (n < 2) return n == 1 ? s.m_fav[0] : 0;
  for (int j = 0; j <= n - 2; ++j)
    if (p < s.m_fP[j + 1]) return s.m_fav[j];
  return s.m_fav[n - 2];
}

}  // namespace

int CSoftSoilData::Get_TuCeng_id(float z, int upper, int k) {
  constexpr double kTol = 0.00001;
  if (z < -0.001f) {
    tell_error(301, "土层计算高度超过坡顶！");
    return 0;
  }
  const int n = m_nGroundLayerCount > kMaxSoilLayers ? kMaxSoilLayers : m_nGroundLayerCount;
  const int b = Borehole(k);
  const double zd = z;
  double top = 0;
  for (int i = 0; i < n; ++i) {
    const double bottom = top + m_aGroundLayers[i].m_fBoreThick[b];
    if (top < zd && zd < bottom) return i;
    if (std::fabs(zd - top) < kTol) return upper && i > 0 ? i - 1 : i;
    if (std::fabs(zd - bottom) < kTol) return !upper && i < n - 1 ? i + 1 : i;
    top = bottom;
  }
  // The lowest layer reaches down without end.
  if (n > 0 && zd > top) return n - 1;
  tell_error(301, "Error in Get_TuCeng_id");
  return -1;
}

int CSoftSoilData::GetLayerDepths(int n, float& top, float& bottom, int k) {
  if (n < 0 || n >= m_nGroundLayerCount || n >= kMaxSoilLayers) {
    tell_error(301, "土层号越界！");
    return 0;
  }
  const int b = Borehole(k);
  top = 0;
  for (int i = 0; i < n; ++i) top += m_aGroundLayers[i].m_fBoreThick[b];
  bottom = top + m_aGroundLayers[n].m_fBoreThick[b];
  return 1;
}

int CSoftSoilData::GetTreatedLayerRange(int& top, int& bottom, float& depth) {
  // Later treatments win: the drains over all others, the rigid piles lose to all.
  depth = 0;
  if (m_bRigidPiles) depth = m_aRigidZones[0].m_fLength;
  if (m_bCementSoil) depth = m_aCementZones[0].m_fLength;
  if (m_bGranular) depth = m_aGranularZones[0].m_fLength;
  // The treated layer's thickness as given; its borehole thicknesses are never edited.
  if (m_bShallow) depth = m_ShallowLayer.m_fThick;
  if (m_bDrains) depth = m_aDrainZones[0].m_fLength;
  top = Get_TuCeng_id(0, 0, 0);
  bottom = Get_TuCeng_id(depth, 1, 0);
  return 1;
}

int CSoftSoilData::GetLayerBottomsAtBoreholes(int k, float* x, float* y) {
  const int bores = m_nBoreholeCount < 0 ? 0 : m_nBoreholeCount > kMaxBoreholes ? kMaxBoreholes : m_nBoreholeCount;
  const int last = k >= kMaxSoilLayers ? kMaxSoilLayers - 1 : k;
  for (int b = 0; b < bores; ++b) {
    x[b] = m_fBoreholeX[b];
    float sum = 0;
    for (int i = 0; i <= last; ++i) sum += m_aGroundLayers[i].m_fBoreThick[b];
    y[b] = GroundElevationAt(x[b], 1) - sum;
  }
  return bores;
}

float CSoftSoilData::VoidRatioAt(int i, float p) const {
  if (i < 0 || i >= kMaxSoilLayers) return 0;
  const CFenbedTuCengSample& s = m_aGroundLayers[i].m_Sample;
  const float e = liner_inter(s.m_fP, s.m_fe, Steps(s), p);
  return e < 0 ? 0 : e;
}

float CSoftSoilData::LayerModulusAt(int i, float p1, float p2) const {
  if (i < 0 || i >= kMaxSoilLayers) return kMinModulus;
  float es;
  if (m_nSettleMethod == 2) {
    es = IntervalValue(m_aGroundLayers[i].m_Sample, p2);
  } else {
    const float e1 = VoidRatioAt(i, p1), e2 = VoidRatioAt(i, p2);
    float dp = p2 - p1;
    if (std::fabs(dp) < kMinDenominator) dp = kMinDenominator;
    float av = (e1 - e2) / dp;
    if (std::fabs(av) < kMinDenominator) av = kMinDenominator;
    es = (1 + e1) / av / 1000;
  }
  return es < kMinModulus ? kMinModulus : es;
}

float CSoftSoilData::LayerTableValueAt(int i, float p) const {
  if (i < 0 || i >= kMaxSoilLayers) return 0;
  const float a = IntervalValue(m_aGroundLayers[i].m_Sample, p);
  return a < 0 ? 0 : a;
}

int CSoftSoilData::GetLayerValues(int i, float& pc, float& cs, float& ocr) const {
  if (i < 0 || i >= kMaxSoilLayers) return 0;
  const CFenbedTuCeng& layer = m_aGroundLayers[i];
  pc = layer.m_Sample.m_fPci;
  cs = layer.m_Sample.m_fCsi;
  ocr = layer.m_fOcrAdjust;
  return 1;
}

float CSoftSoilData::LayerModulusAtDepth(float z, float p1, float p2) const {
  const int n = m_nGroundLayerCount > kMaxSoilLayers ? kMaxSoilLayers : m_nGroundLayerCount;
  int layer = 0;
  float top = 0;
  for (int i = 0; i < n; ++i) {
    const float bottom = top + m_aGroundLayers[i].m_fThick;
    if (top <= z && z <= bottom) {
      layer = i;
      break;
    }
    top = bottom;
  }
  return LayerModulusAt(layer, p1, p2);
}

int CSoftSoilData::PrepareLayers() {
  // Reinforced road embankments are calculated with total-stress strengths.
  const int method = m_nStabMethod;
  if (IsRoadItem() && m_bGeogrid) m_nStabMethod = 2;
  const int n = m_nGroundLayerCount > kMaxSoilLayers ? kMaxSoilLayers : m_nGroundLayerCount;
  for (int i = 0; i < n; ++i) m_aGroundLayers[i].ComputeRepresentative(m_nStabMethod);
  if (m_bShallow) m_ShallowLayer.ComputeRepresentative(m_nStabMethod);
  // The new embankment's treated layer stands in the widened parts' columns
  // and takes its strength by the method of the item under calculation.
  if (auto* widening = IsWidening() ? dynamic_cast<CWideningData*>(this) : nullptr) {
    CSoftSoilData& e = widening->m_NewEmbankment;
    if (e.m_bShallow) e.m_ShallowLayer.ComputeRepresentative(m_nStabMethod);
  }
  m_nStabMethod = method;
  return 1;
}
