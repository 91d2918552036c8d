// Load stages: fill height and preload in time, the item at a fill height and
// the per-stage load tables of the multi-stage consolidation correction.
#include <cmath>
#include <memory>

#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "settlement/SoilColumn.h"

namespace {

// A stage shorter than this is taken as placed at once.
constexpr float kInstantStage = 0.00001f;
// Start of the "next stage" after the last one.
constexpr float kNoNextStage = 100000000.0f;

int StageCount(const CSoftSoilData& item) {
  return item.m_nStageCount < 0 ? 0 : item.m_nStageCount > kMaxStages ? kMaxStages : item.m_nStageCount;
}

}  // namespace

float CSoftSoilData::LoadAtTime(float t) const {
  const int n = StageCount(*this);
  float c = 0, p = 0;
  for (int i = 0; i < n; ++i) {
    const float start = m_fStageTime[i][0], end = m_fStageTime[i][1];
    c += m_fStageFill[i];
    if (start <= t && t <= end) {
      // A stage of no duration is placed whole at its time.
      if (end - start < kInstantStage) return c;
      return p + (c - p) * (t - start) / (end - start);
    }
    const float next = i + 1 < n ? m_fStageTime[i + 1][0] : kNoNextStage;
    if (end <= t && t <= next) return c;
    p = c;
  }
  return 0;
}

float CSoftSoilData::PreloadAt(float t) const {
  const int n = StageCount(*this);
  if (n == 0) return 0;
  int k = m_nPreloadStage - 1;
  if (k < 0) k = 0;
  if (k > n - 1) k = n - 1;
  const float e = m_fStageTime[k][1];
  return e <= t && t <= e + m_fPreloadTime ? m_fPreloadQ : 0;
}

float CSoftSoilData::EmbLayerTop(int a, int exceptTop) const {
  const int n = m_nEmbLayerCount > kMaxSoilLayers ? kMaxSoilLayers : m_nEmbLayerCount;
  if (n <= 0) return 0;
  const int last = a < 0 || a >= n ? n - 1 : a;
  float sum = 0;
  for (int i = 0; i <= last; ++i) sum += m_aEmbLayers[i].m_fThick;
  if (exceptTop) sum -= m_aEmbLayers[n - 1].m_fThick;
  return sum;
}

int MakeItemAtHeight(CSoftSoilData* item, CSoftSoilData* copy, float h, float s) {
  if (!item || !copy) return 0;
  int ok;
  switch (item->m_nItemType) {
    case kItemComplexSubgrade:
      ok = MakeItemAtHeight_ComplexSubgrade(item, copy, h, s);
      break;
    case kItemSimpleDam:
      ok = MakeItemAtHeight_SimpleDam(item, copy, h, s);
      break;
    case kItemComplexDam:
      ok = MakeItemAtHeight_ComplexDam(item, copy, h, s);
      break;
    case kItemWidening:
      // The widening item cuts the embankment of its active part.
      ok = copy->IsWidening()
               ? MakeItemAtTime_Widening(static_cast<CWideningData*>(item), static_cast<CWideningData*>(copy), h, s)
               : 0;
      break;
    case kItemSimpleSubgrade:
      ok = MakeItemAtHeight_SimpleSubgrade(item, copy, h, s);
      break;
    default:
      ok = 0;  // an item type without a fill-height cut
      break;
  }
  copy->m_fMakeUpSettlement = s;
  return ok;
}

int MakeItemAtHeight_SimpleSubgrade(CSoftSoilData* item, CSoftSoilData* copy, float h, float s) {
  const float H = item->m_fEmbHeight;
  if (s > H) s = H;

  // Embankment layer holding h (a boundary belongs to the lower layer).
  int layer = -1;
  if (h >= 0) {
    const int n = item->m_nEmbLayerCount > kMaxSoilLayers ? kMaxSoilLayers : item->m_nEmbLayerCount;
    float below = 0;
    for (int i = 0; i < n; ++i) {
      const float top = below + item->m_aEmbLayers[i].m_fThick;
      if (h >= below && (h <= top || i == n - 1)) {
        layer = i;
        break;
      }
      below = top;
    }
  }

  const float height = h + s;
  copy->m_fEmbHeight = height;
  if (copy->m_fBermHeight > height) copy->m_fBermHeight = height;
  if (copy->m_fCushionThick > height) copy->m_fCushionThick = height;

  if (layer == 0) {
    copy->m_nEmbLayerCount = 1;
  } else {
    // The pavement layer has begun: the fill below it grows by the make-up.
    copy->m_nEmbLayerCount = 2;
    copy->m_aEmbLayers[0].m_fThick += s;
  }

  const float m = item->m_fSlope;
  copy->m_fTopWidth = h < H ? item->m_fTopWidth + 2 * m * (H - h) : item->m_fTopWidth;

  // The toes stay where they are while the height grows by s.
  const float extent = h * m;
  if (extent > 0.00001f && height > 0.00001f) {
    const float m2 = extent / height;
    copy->m_fSlope = m2;
    copy->m_fBermSlope = item->m_fBermSlope - (m2 - m);
  }

  if (std::fabs(h - H) >= 0.001f) copy->m_nSurchargeCount = 0;

  if (copy->m_bGeogrid) {
    const int n = copy->m_nGeogridCount > kMaxGeogrids ? kMaxGeogrids : copy->m_nGeogridCount;
    int kept = 0;
    while (kept < n && copy->m_fGridLevel[kept] <= height) ++kept;
    copy->m_nGeogridCount = kept;
  }
  return 1;
}

int CSoftSoilData::PrepareStageLoads() {
  {
    std::unique_ptr<CSoftSoilData> copy(MakeCalcCopy());
    CSoilColumn column;
    copy->BuildFillColumnAt(copy->BaseWidth() / 2, &column);
    float d = 0, w = 0;
    m_fFillLevels[0] = 0;
    m_fFillWeights[0] = 0;
    int n = column.m_nCount;
    if (n > kWorkTableSize - 1) n = kWorkTableSize - 1;
    for (int j = 0; j < n; ++j) {
      d += column[j].fThick;
      w += column[j].fGama * column[j].fThick;
      m_fFillLevels[j + 1] = d;
      m_fFillWeights[j + 1] = w;
    }
    m_nWorkCount = n + 1;
  }

  float g = 0;
  for (int i = 0; i < StageCount(*this); ++i) {
    g += m_fStageFill[i];
    std::unique_ptr<CSoftSoilData> copy(MakeCalcCopy());
    MakeItemAtHeight(this, copy.get(), g, 0);
    float load = 0, area = 0;
    IntegrateStressDiagrams(copy.get(), load, area);
    m_fStageLoad[i] = load;
    m_fStageArea[i] = area;
  }
  return 1;
}
