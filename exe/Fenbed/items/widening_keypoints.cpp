// Key points across the widened section and, at each, the additional
// vertical stress of every load state integrated over the compression depth
// (the stress areas by which the consolidation weights the load increments).
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "items/WideningData.h"
#include "settlement/AdditionalStress.h"
#include "settlement/SoilColumn.h"

namespace {

constexpr float kOnBoundary = 0.001f;
constexpr float kNoWidth = 0.00001f;
constexpr float kLeastStep = 0.01f;

int Clamp(int n, int hi) { return std::clamp(n, 0, hi); }

float LeftSlopeWidth(const CComplexDamData& e) {
  float w = 0;
  for (int i = 0; i < Clamp(e.m_nLeftSlopeCount, kMaxSlopeSegments); ++i) w += e.m_aLeftSlope[i].dx;
  return w;
}

// Fill height of stage s; the pass after the last stage keeps the last stage's height.
float StageHeight(const CSoftSoilData& e, int s) {
  const int n = Clamp(e.m_nStageCount, kMaxStages);
  if (n == 0) return 0;
  return e.m_fStageFill[std::min(s, n - 1)];
}

// Integral of stress(z) dz (kPa m) over the ground column at x, from the
// ground surface down to the compression depth, in sub-layers of at most h.
template <class Stress>
float IntegrateOverDepth(CWideningData& item, float x, Stress stress) {
  const float limit = item.m_fCompressDepth;
  const float h = std::max(item.m_fSliceThick, kLeastStep);
  CSoilColumn column;
  item.BuildGroundColumnAt(x, &column);
  // Depths below the ground surface, as the stress routines take them.
  float top = 0, sum = 0;
  for (int k = 0; k < column.m_nCount; ++k) {
    const float d = column[k].fThick, bottom = top + d;
    float cur = top;
    const int steps = static_cast<int>(d / h) + 1;
    for (int i = 0; i < steps; ++i) {
      float next = cur + h;
      bool last = false;
      if (std::fabs(next - bottom) < kOnBoundary) {
        last = true;
      } else if (next > bottom) {
        next = bottom;
        last = true;
      }
      const float m = (cur + next) / 2;
      if (m > limit) return sum;
      sum += stress(m) * (next - cur);
      cur = next;
      if (last) break;
    }
    top = bottom;
  }
  return sum;
}

// The surcharge preloading strip of an embankment on its crest: position and width.
void PreloadStrip(const CComplexDamData& e, float x0, float& start, float& width) {
  width = std::min(e.m_fPreloadWidth, e.m_fTopWidth);
  start = x0 + LeftSlopeWidth(e) + (e.m_fTopWidth - e.m_fPreloadWidth) / 2;
}

}  // namespace

int CWideningData::CollectKeyPoints(float* xs) {
  // The section limits, with both stored outlines complete for the cuts that follow.
  CacheSurfaceNodes();
  const float x1 = m_fSectionX[0], x2 = m_fSectionX[1], x3 = m_fSectionX[2], x4 = m_fSectionX[3];
  const float W = x4 - x1, M = (x1 + x4) / 2;
  const bool rightOnly = std::fabs(x2 - x1) < 0.001f && std::fabs(x4 - x3) > 0.5f;
  std::vector<float> list;
  auto add = [&](float x) {
    if (static_cast<int>(list.size()) < kMaxKeyPoints) InsertBreakpoint(list, x);
  };
  for (float x : {x1 - 4, x1, M, x4, x4 + 4}) add(x);
  const float c1 = x2 + LeftSlopeWidth(*this), c2 = c1 + m_fTopWidth;
  if (std::fabs(x2 - x1) >= 0.05f * W) {
    add((x1 + x2) / 2);
    add(x2);
    if (!rightOnly) add(WideningPartX());
  }
  if (!rightOnly || c1 - x2 > 0.05f * W) add((x2 + c1) / 2);
  if (std::fabs(c1 - M) >= 0.05f * W) {
    add(c1);
    if (std::fabs(c1 - M) >= 0.08f * W) add((c1 + M) / 2);
  }
  if (std::fabs(c2 - M) >= 0.05f * W) add(c2);
  if (std::fabs(M - x3) >= 1 && std::fabs(c1 - x3) >= 1 && std::fabs(c2 - x3) >= 1) add(x3);
  if (std::fabs(x4 - x3) >= 0.05f * W || rightOnly) {
    add((x3 + x4) / 2);
    if (rightOnly) add(WideningPartX());
  }
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i) xs[i] = list[i];
  return n;
}

int CWideningData::IntegrateKeyPointStresses() {
  m_nKeyPoints = CollectKeyPoints(m_fKeyX);
  const int np = m_nKeyPoints;
  const int active = m_nActivePart;
  CAdditionalStress stress;

  // The old embankment alone, stage by stage.
  m_nActivePart = 0;
  std::unique_ptr<CWideningData> C(static_cast<CWideningData*>(MakeCalcCopy()));
  C->m_nActivePart = 0;
  for (int p = 0; p < np; ++p)
    m_fOldVacuumArea[p] =
        IntegrateOverDepth(*this, m_fKeyX[p], [&](float z) { return stress.VacuumLoadStressAt(C.get(), z, m_fKeyX[p], 0); });
  const int no = std::min(Clamp(m_nStageCount, kMaxStages), kKeyStageRows - 1);
  for (int s = 0; s <= no; ++s) {
    MakeItemAtTime_Widening(this, C.get(), StageHeight(*this, s), 0);
    if (s == no) C->m_nActivePart = 1;
    for (int p = 0; p < np; ++p)
      m_fOldStageArea[s][p] =
          IntegrateOverDepth(*this, m_fKeyX[p], [&](float z) { return ComputeAdditionalStress(C.get(), z, m_fKeyX[p]); });
  }
  float start = 0, width = 0;
  PreloadStrip(*this, m_fLeftOffset, start, width);
  for (int p = 0; p < np; ++p) {
    const float x = m_fKeyX[p];
    m_fOldSurchargeArea[p] =
        m_bSurchargePreload && width > kNoWidth
            ? IntegrateOverDepth(*this, x,
                                 [&](float z) { return CAdditionalStress::UniformStripStress(m_fPreloadQ, width, z, x - start); })
            : 0;
  }

  // The new embankment, stage by stage, on the completed old one.
  m_nActivePart = 1;
  C.reset(static_cast<CWideningData*>(MakeCalcCopy()));
  C->m_nActivePart = 1;
  MakeItemAtTime_Widening(this, C.get(), 0, 0);
  for (int p = 0; p < np; ++p)
    m_fNewVacuumArea[p] =
        IntegrateOverDepth(*this, m_fKeyX[p], [&](float z) { return stress.VacuumLoadStressAt(C.get(), z, m_fKeyX[p], 1); });
  const CComplexDamData& e = m_NewEmbankment;
  const int nn = std::min(Clamp(e.m_nStageCount, kMaxStages), kKeyStageRows - 1);
  for (int s = 0; s <= nn; ++s) {
    MakeItemAtTime_Widening(this, C.get(), StageHeight(e, s), 0);
    if (s == nn) C->m_nActivePart = 2;
    for (int p = 0; p < np; ++p)
      m_fNewStageArea[s][p] =
          IntegrateOverDepth(*this, m_fKeyX[p], [&](float z) { return ComputeAdditionalStress(C.get(), z, m_fKeyX[p]); });
  }
  PreloadStrip(e, m_fNewStartX, start, width);
  const float q = e.m_fPreloadQ;
  for (int p = 0; p < np; ++p) {
    const float x = m_fKeyX[p];
    m_fNewSurchargeArea[p] = IntegrateOverDepth(*this, x, [&](float z) {
      float sum = 0;
      if (m_fLeftPreloadWidth > kNoWidth)
        sum += CAdditionalStress::UniformStripStress(q, m_fLeftPreloadWidth, z, x - m_fLeftPreloadStart);
      if (e.m_bSurchargePreload && width > kNoWidth) sum += CAdditionalStress::UniformStripStress(q, width, z, x - start);
      return sum;
    });
    m_fFinalArea[p] = m_fNewStageArea[nn][p];
  }
  m_nActivePart = active;
  return 1;
}
