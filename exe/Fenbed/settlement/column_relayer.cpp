#include <algorithm>
#include <cmath>
#include <vector>

#include "items/SoftSoilData.h"
#include "settlement/Relayering.h"

namespace {

int Borehole(const CFenbedTuCengSample& s) {
  const int b = s.m_nBorehole - 1;
  return b < 0 || b >= kMaxBoreholes ? 0 : b;
}

bool SameCurve(const CFenbedTuCengSample& a, const CFenbedTuCengSample& b) {
  if (a.m_nPressureNum != b.m_nPressureNum) return false;
  for (int j = 0; j < a.m_nPressureNum && j < kPressureTableSize; j++)
    if (std::fabs(a.m_fe[j] - b.m_fe[j]) > 0.01f) return false;
  return true;
}

// Relative depths of the samples with a compression curve, measured in the
// borehole of the layer's first sample; none when every curve is the same.
std::vector<float> SplitLevels(const CFenbedTuCeng& layer, const float* tops) {
  std::vector<float> levels;
  const int n = layer.m_aSamples.GetSize();
  if (n <= 1) return levels;
  const CFenbedTuCengSample* first = nullptr;
  bool same = true;
  for (int i = 0; i < n; i++) {
    const CFenbedTuCengSample& s = layer.m_aSamples[i];
    if (s.m_nPressureNum <= 1) continue;
    if (!first) first = &s;
    else if (!SameCurve(s, *first)) same = false;
  }
  if (same) return levels;
  const int b = Borehole(layer.m_aSamples[0]);
  const float t = layer.m_fBoreThick[b];
  if (t <= 0.00001f) return levels;
  for (int i = 0; i < n; i++) {
    const CFenbedTuCengSample& s = layer.m_aSamples[i];
    if (s.m_nPressureNum > 1) InsertSortedUnique(levels, (s.m_fDepth - tops[b]) / t);
  }
  return levels;
}

// Relative depth of a sample within its layer, in the sample's own borehole.
float RelativeDepth(const CFenbedTuCeng& layer, const CFenbedTuCengSample& s, const float* tops) {
  const int b = Borehole(s);
  const float t = layer.m_fBoreThick[b];
  return t > 0.00001f ? (s.m_fDepth - tops[b]) / t : 0;
}

}  // namespace

int RelayerByConsolidationSamples(const CSoftSoilData* item, CSoftSoilData* copy) {
  if (item->m_nSettleMethod != 1) return 1;
  const int holes = std::clamp(item->m_nBoreholeCount, 1, kMaxBoreholes);
  const int layers = std::clamp(item->m_nGroundLayerCount, 0, kMaxSoilLayers);
  float tops[kMaxBoreholes] = {};
  std::vector<CFenbedTuCeng> made;
  for (int i = 0; i < layers; i++) {
    const CFenbedTuCeng& layer = item->m_aGroundLayers[i];
    const std::vector<float> levels = SplitLevels(layer, tops);
    if (levels.size() < 2) {
      made.push_back(layer);
    } else {
      const int m = static_cast<int>(levels.size());
      float lower = 0;
      for (int j = 0; j < m; j++) {
        const float upper = j + 1 < m ? (levels[j] + levels[j + 1]) / 2 : 1.0f;
        CFenbedTuCeng sub = layer;
        sub.m_aSamples.RemoveAll();
        for (int s = 0; s < layer.m_aSamples.GetSize(); s++) {
          const float u = RelativeDepth(layer, layer.m_aSamples[s], tops);
          // The outer sublayers also take samples a rounding outside the layer.
          if ((j == 0 || u >= lower) && (j == m - 1 || u < upper)) sub.m_aSamples.Add(layer.m_aSamples[s]);
        }
        for (int b = 0; b < kMaxBoreholes; b++) sub.m_fBoreThick[b] = (upper - lower) * layer.m_fBoreThick[b];
        sub.m_fThick = (upper - lower) * layer.m_fThick;
        made.push_back(sub);
        if (static_cast<int>(made.size()) > kMaxRelayeredLayers) return 0;
        lower = upper;
      }
    }
    if (static_cast<int>(made.size()) > kMaxRelayeredLayers) return 0;
    for (int b = 0; b < holes; b++) tops[b] += layer.m_fBoreThick[b];
  }
  for (size_t i = 0; i < made.size(); i++) copy->m_aGroundLayers[i] = made[i];
  copy->m_nGroundLayerCount = static_cast<int>(made.size());
  return 1;
}
