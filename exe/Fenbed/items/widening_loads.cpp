// The widening item's load list split between its two widened sides, the
// drawing of those loads, the hatch of the widened parts and the two road
// predicates.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "items/WideningData.h"

namespace {

constexpr float kMm = 1000.0f;
constexpr float kNoWidth = 0.001f;
constexpr int kHatchRows = 500;
constexpr float kHatchStep = 1.5f;
constexpr float kTriangle = 400.0f;  // side of a hatch triangle, mm

float FinalFillHeight(const CSoftSoilData& e) {
  const int n = std::clamp(e.m_nStageCount, 0, kMaxStages);
  // Stage values of the widening item are the elevations reached.
  return n > 0 ? e.m_fStageFill[n - 1] : 0;
}

}  // namespace

int CWideningData::BuildEpsStack() {
  // The slope intersections below read the stored outlines of the design geometry.
  CacheSurfaceNodes();
  const float Hn = m_NewEmbankment.m_fEmbHeight;
  const float H = m_fEmbHeight;
  m_fEmbHeight = Hn;
  CSoftSoilData::BuildEpsStack();
  m_fEmbHeight = H;

  m_aLoads2.RemoveAll();
  for (int i = 0; i < m_aLoads.GetSize(); ++i) m_aLoads2.Add(m_aLoads[i]);

  // The strips stay clear of the slopes by the wrapping soil (the subgrade bed by twice its thickness).
  const float m = m_fEpsValue1;
  const float w = 2 * m_aEpsLayers[kEpsSubgradeBed].m_fThick;
  float lastA[2] = {0, 0}, lastB[2] = {0, 0};
  int missing = 0;
  auto width = [](float v) { return v <= kNoWidth ? 0.0f : v; };
  for (int i = 0; i < m_aLoads.GetSize(); ++i) {
    LoadStripRec& a = m_aLoads[i];
    LoadStripRec& b = m_aLoads2[i];
    const float y = a.y, top = a.y + a.thick;
    const float margin = a.kind == kEpsSubgradeBed ? w : m;
    float L0y = 0, R0y = 0, L1y = 0, R1y = 0, L0t = 0, R0t = 0, L1t = 0, R1t = 0;
    GetSlopeIntersections(y, L0y, R0y, 0);
    GetSlopeIntersections(y, L1y, R1y, 1);
    const int f0 = GetSlopeIntersections(top, L0t, R0t, 0);
    const int f1 = GetSlopeIntersections(top, L1t, R1t, 1);
    if (y >= Hn && f1) {
      // On the new crest: the whole strip counts on the right, none on the left.
      a.x = L1y;
      a.width = width((R1y - R0y) - margin);
      b.x = 0;
      b.width = 0;
    } else if (y < Hn && f0 && f1) {
      a.x = R0y;
      a.width = width((R1t - R0y) - margin);
      if (a.kind == kEpsSubgradeBed) {
        b.x = L1y + w;
        b.width = width((L0t - L1y) - w);
      } else {
        b.x = L1t + m;
        b.width = width(std::fabs(L1t - L0y) - m);
      }
    } else {
      // No slope at this level: repeat the last strip shifted by one margin per such record.
      ++missing;
      a.x = missing * m + lastA[0];
      a.width = lastA[1];
      b.x = missing * m + lastB[0];
      b.width = lastB[1];
      continue;
    }
    lastA[0] = a.x, lastA[1] = a.width;
    lastB[0] = b.x, lastB[1] = b.width;
  }

  m_aPavementRight.RemoveAll();
  m_aPavementLeft.RemoveAll();
  for (int i = 0; i < m_aLoads.GetSize(); ++i) m_aPavementRight.Add(m_aLoads[i]);
  for (int i = 0; i < m_aLoads2.GetSize(); ++i) m_aPavementLeft.Add(m_aLoads2[i]);
  return m_aLoads.GetSize();
}

void CWideningData::ApplyNewEmbankmentStack() {
  CComplexDamData& e = m_NewEmbankment;
  if (e.m_bEps && e.m_aLoads.GetSize() > 0) e.ApplyEpsStackToLayers();
}

int CWideningData::DrawEpsStack(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const int n = BuildEpsStack();
  ApplyNewEmbankmentStack();
  canvas->Push_ENV();
  for (int i = 0; i < n && i < m_aLoads.GetSize() && i < m_aLoads2.GetSize(); ++i) {
    DrawEpsLayer(canvas, m_aLoads[i]);
    DrawEpsLayer(canvas, m_aLoads2[i]);
  }
  canvas->Pop_ENV();
  return 1;
}

int CWideningData::DrawFoamSoil(CBase_SGT* canvas) {
  if (!canvas) return 0;
  CacheSurfaceNodes();
  const float H = FinalFillHeight(m_NewEmbankment);
  const float rise = kTriangle * 0.866f;
  for (int i = 0; i < kHatchRows; ++i) {
    const float y = kHatchStep * i;
    if (y > H - 0.00001f) break;
    float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
    if (!OutlineCrossingsAt(y, l1, r1, 1)) continue;
    // Above the old crest there is no old base to keep clear of.
    const bool old = OutlineCrossingsAt(y, l0, r0, 0) != 0;
    l0 -= 1, r0 += 1, l1 += 1, r1 -= 1;
    const float dy = y + kHatchStep > H ? -rise : rise;
    for (int j = -30; j < 250; ++j) {
      const float x = kHatchStep * j;
      if (x > r1) break;
      if ((old && x > l0 && x < r0) || x < l1) continue;
      const float X = x * kMm, Y = y * kMm;
      canvas->Draw_Line(X, Y, X + kTriangle, Y, 1.0f);
      canvas->Draw_Line(X + kTriangle, Y, X + kTriangle / 2, Y + dy, 1.0f);
      canvas->Draw_Line(X + kTriangle / 2, Y + dy, X, Y, 1.0f);
    }
  }
  return 1;
}

int CWideningData::HasRoadGeogrid() { return IsRoadItem() && (m_bGeogrid || m_NewEmbankment.m_bGeogrid) ? 1 : 0; }

int CWideningData::IsEpsRoad() { return IsRoadItem() && (m_bEps || m_NewEmbankment.m_bEps) ? 1 : 0; }

int CWideningData::WideningCheckValues(float& first, float& second, int kind, int side) {
  LightweightFillLoads(first, second, kind, side);
  return 1;
}
