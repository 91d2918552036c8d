// The simple dam at a fill height and the mirrored dam.
#include <algorithm>
#include <cmath>

#include "items/SimpleDamData.h"

namespace {

constexpr float kNear = 0.001f;

// Index of the dam-body layer whose height range holds h (the last reaches
// infinitely high); -1 without layers.
int DamLayerAt(const CSoftSoilData* item, float h) {
  const int n = std::clamp(item->m_nEmbLayerCount, 0, kMaxSoilLayers);
  float below = 0;
  for (int i = 0; i < n; ++i) {
    const float t = item->m_aEmbLayers[i].m_fThick;
    if (h <= below + t || i == n - 1) return i;
    below += t;
  }
  return -1;
}

// Rebuilds one side's slope list of the copy up to the crossing xc of the
// level h: segments are copied from the toe until the one that reaches xc,
// which is cut there. dir is +1 for the left side (from x = 0 rightward), -1
// for the right side (from x = W leftward). The new segment count.
int CutSide(const DamSlopeSegment* src, int count, float xStart, int dir, float xc, float h, DamSlopeSegment* out) {
  float x = xStart, y = 0;
  int k = 0;
  for (int i = 0; i < count; ++i) {
    const float xEnd = x + dir * src[i].dx;
    if (std::fabs(x - xc) < kNear) {
      out[k] = src[i];
      out[k].dx = 0;
      out[k++].dy = h - y;
      return k;
    }
    const bool inside = dir > 0 ? (x < xc && xc < xEnd) : (xEnd < xc && xc < x);
    if (std::fabs(xEnd - xc) < kNear || inside) {
      out[k] = src[i];
      out[k].dx = dir * (xc - x);
      out[k++].dy = h - y;
      return k;
    }
    out[k++] = src[i];
    x = xEnd;
    y += src[i].dy;
  }
  return k;
}

}  // namespace

int MakeItemAtHeight_SimpleDam(CSoftSoilData* itemBase, CSoftSoilData* copyBase, float h, float s) {
  auto* item = dynamic_cast<CSimpleDamData*>(itemBase);
  auto* copy = dynamic_cast<CSimpleDamData*>(copyBase);
  if (!item || !copy) return 0;
  const float H = item->m_fEmbHeight;
  s = std::min(s, H);
  const int top = DamLayerAt(item, h);

  copy->m_fEmbHeight = h + s;
  copy->m_fBermHeight = std::min(copy->m_fBermHeight, h + s);
  copy->m_fCushionThick = std::min(copy->m_fCushionThick, h + s);

  const float r = h > 0.00001f ? 1 + s / h : 1.0f;
  for (int i = 0; i <= top; ++i) copy->m_aEmbLayers[i].m_fThick = item->m_aEmbLayers[i].m_fThick * r;

  if (h < H) {
    float xl = 0, xr = 0;
    item->OutlineCrossingsAt(h, xl, xr, 0);
    copy->m_fTopWidth = xr - xl;
    const int nl = std::clamp(item->m_nLeftSlopeCount, 0, kMaxSlopeSegments);
    const int nr = std::clamp(item->m_nRightSlopeCount, 0, kMaxSlopeSegments);
    copy->m_nLeftSlopeCount = CutSide(item->m_aLeftSlope, nl, 0.0f, 1, xl, h, copy->m_aLeftSlope);
    copy->m_nRightSlopeCount = CutSide(item->m_aRightSlope, nr, item->BaseWidth(), -1, xr, h, copy->m_aRightSlope);
  }
  for (int i = 0; i < std::clamp(copy->m_nLeftSlopeCount, 0, kMaxSlopeSegments); ++i) copy->m_aLeftSlope[i].dy *= r;
  for (int i = 0; i < std::clamp(copy->m_nRightSlopeCount, 0, kMaxSlopeSegments); ++i) copy->m_aRightSlope[i].dy *= r;

  // Surcharges act on the finished dam only.
  if (std::fabs(h - H) >= 0.001f) copy->m_nSurchargeCount = 0;
  if (copy->m_bGeogrid) {
    int n = 0;
    while (n < std::clamp(copy->m_nGeogridCount, 0, kMaxGeogrids) && copy->m_fGridLevel[n] <= copy->m_fEmbHeight) ++n;
    copy->m_nGeogridCount = n;
  }
  return 1;
}

int MirrorSimpleDamData(CSimpleDamData* src, CSimpleDamData* dst) {
  if (!src || !dst) return 0;
  if (src != dst) dst->CSimpleDamData::operator=(*src);
  const float W = src->BaseWidth();
  const float B = src->m_fTopWidth;

  // Slopes and water levels change sides (src may be dst itself: swap via copies).
  DamSlopeSegment left[kMaxSlopeSegments], right[kMaxSlopeSegments];
  std::copy(std::begin(src->m_aLeftSlope), std::end(src->m_aLeftSlope), left);
  std::copy(std::begin(src->m_aRightSlope), std::end(src->m_aRightSlope), right);
  const int nl = src->m_nLeftSlopeCount, nr = src->m_nRightSlopeCount;
  const float wl = src->m_fLeftWaterLevel, wr = src->m_fRightWaterLevel;
  std::copy(right, right + kMaxSlopeSegments, dst->m_aLeftSlope);
  std::copy(left, left + kMaxSlopeSegments, dst->m_aRightSlope);
  dst->m_nLeftSlopeCount = nr;
  dst->m_nRightSlopeCount = nl;
  dst->m_fLeftWaterLevel = wr;
  dst->m_fRightWaterLevel = wl;

  for (int i = 0; i < std::clamp(dst->m_nSurchargeCount, 0, kMaxSurcharges); ++i) {
    SurchargeRec& q = dst->m_aSurcharges[i];
    q.m_fOffset = B - q.m_fOffset - q.m_fWidth;
  }
  if (dst->m_bDrains) dst->m_fDrainStartX = W - (dst->m_fDrainStartX + dst->m_aDrainZones[0].m_fWidth);
  if (dst->m_bGranular) dst->m_fGranularStartX = W - (dst->m_fGranularStartX + dst->m_aGranularZones[0].m_fWidth);
  if (dst->m_bCementSoil) dst->m_fCementStartX = W - (dst->m_fCementStartX + dst->m_aCementZones[0].m_fWidth);

  const int nb = std::clamp(dst->m_nBoreholeCount, 0, kMaxBoreholes);
  float bx[kMaxBoreholes];
  std::copy(dst->m_fBoreholeX, dst->m_fBoreholeX + kMaxBoreholes, bx);
  for (int i = 0; i < nb; ++i) dst->m_fBoreholeX[i] = W - bx[nb - 1 - i];
  for (CFenbedTuCeng& layer : dst->m_aGroundLayers) {
    float t[kMaxBoreholes];
    std::copy(layer.m_fBoreThick, layer.m_fBoreThick + kMaxBoreholes, t);
    for (int i = 0; i < nb; ++i) layer.m_fBoreThick[i] = t[nb - 1 - i];
  }
  return 1;
}
