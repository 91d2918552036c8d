// Copies of a widening item that show one embankment at a fill height with a
// settlement placed into its fill: the time cut (the embankment cut at H and
// stretched by S) and the height cut (the design geometry kept, S added to the
// fill below H).
#include <algorithm>
#include <cmath>

#include "items/WideningData.h"

namespace {

constexpr float kOnPoint = 0.001f;
constexpr float kNoHeight = 0.00001f;
constexpr float kOpenTop = 1e10f;

int Clamp(int n, int hi) { return std::clamp(n, 0, hi); }

// The fill layer whose range (from the bottom up; the last one open upward) holds h.
int LayerAt(const CSoftSoilData& e, float h) {
  const int n = Clamp(e.m_nEmbLayerCount, kMaxSoilLayers);
  float below = 0;
  for (int i = 0; i < n; ++i) {
    const float top = i == n - 1 ? kOpenTop : below + e.m_aEmbLayers[i].m_fThick;
    if (h >= below && h <= top) return i;
    below = top;
  }
  return n - 1;
}

// One side's walk from the toe up to the level H: K, L the segment start.
// Returns the number of segments kept in out (the last one ending at the
// crossing xc). dir +1 walks rightwards (left slope), -1 leftwards (right slope).
template <class Adjust>
int WalkSlope(const DamSlopeSegment* in, int n, float K, float L, float xc, float H, int dir, DamSlopeSegment* out,
              Adjust adjust) {
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    DamSlopeSegment s = in[i];
    const float endX = K + dir * s.dx, endY = L + s.dy;
    const bool startsAt = std::fabs(K - xc) < kOnPoint;
    const bool endsAt = std::fabs(endX - xc) < kOnPoint;
    const bool inside = dir > 0 ? (xc > K && xc < endX) : (xc < K && xc > endX);
    if (startsAt || endsAt || inside) {
      s.dx = startsAt ? 0 : dir * (xc - K);
      adjust(s, L, H, true);
      out[kept++] = s;
      return kept;
    }
    adjust(s, L, endY, false);
    out[kept++] = s;
    K = endX;
    L = endY;
  }
  return kept;
}

// The source and destination embankments of a cut, with their start abscissa and base width.
struct CutTarget {
  CComplexDamData* src;
  CComplexDamData* dst;
  int which;
  float xs;
  float B;
};

CutTarget Target(CWideningData* src, CWideningData* dst) {
  const int which = src->m_nActivePart > 0 ? 1 : 0;
  CutTarget t{&src->Embankment(which), &dst->Embankment(which), which, src->StartX(which), 0};
  const int mode = src->m_nOutlineMode;
  src->m_nOutlineMode = which;
  t.B = src->BaseWidth();
  src->m_nOutlineMode = mode;
  return t;
}

void KeepGeogrids(CComplexDamData& e, float limit) {
  if (!e.m_bGeogrid) return;
  const int n = Clamp(e.m_nGeogridCount, kMaxGeogrids);
  int kept = 0;
  while (kept < n && e.m_fGridLevel[kept] <= limit) ++kept;
  e.m_nGeogridCount = kept;
}

}  // namespace

int MakeItemAtTime_Widening(CWideningData* src, CWideningData* dst, float H, float S) {
  if (!src || !dst) return 0;
  dst->m_nActivePart = src->m_nActivePart;
  dst->m_nOutlineMode = src->m_nActivePart;
  src->CacheSurfaceNodes();
  const CutTarget t = Target(src, dst);
  if (t.which == 0) {
    // The old embankment alone: the new one stands nowhere.
    CComplexDamData& n = dst->m_NewEmbankment;
    n.m_fEmbHeight = 0;
    n.m_fTopWidth = t.B;
    n.m_nLeftSlopeCount = 0;
    n.m_nRightSlopeCount = 0;
    n.m_nSurchargeCount = 0;
    n.m_nEmbLayerCount = 0;
  }
  const CComplexDamData& se = *t.src;
  CComplexDamData& de = *t.dst;
  const float D = se.m_fEmbHeight;
  S = std::min(S, D);
  const int layer = LayerAt(se, H);

  de.m_fEmbHeight = H + S;
  const bool stretch = H > kNoHeight;
  const float f = stretch ? 1 + S / H : 1;
  if (stretch)
    for (int i = 0; i <= layer && i < kMaxSoilLayers; ++i) de.m_aEmbLayers[i].m_fThick = se.m_aEmbLayers[i].m_fThick * f;

  if (H <= D) {
    float xl = 0, xr = 0;
    src->OutlineCrossingsAt(H, xl, xr, t.which);
    de.m_fTopWidth = xr - xl;
    auto adjust = [&](DamSlopeSegment& s, float L, float endY, bool last) {
      if (last) s.dy = endY - L;
      if (stretch) s.dy *= f;
    };
    DamSlopeSegment left[kMaxSlopeSegments], right[kMaxSlopeSegments];
    const int nl = WalkSlope(se.m_aLeftSlope, Clamp(se.m_nLeftSlopeCount, kMaxSlopeSegments), t.xs,
                             src->GroundElevationAt(t.xs, 1), xl, H, 1, left, adjust);
    const int nr = WalkSlope(se.m_aRightSlope, Clamp(se.m_nRightSlopeCount, kMaxSlopeSegments), t.xs + t.B,
                             src->GroundElevationAt(t.xs + t.B, 0), xr, H, -1, right, adjust);
    for (int i = 0; i < nl; ++i) de.m_aLeftSlope[i] = left[i];
    for (int i = 0; i < nr; ++i) de.m_aRightSlope[i] = right[i];
    de.m_nLeftSlopeCount = nl;
    de.m_nRightSlopeCount = nr;
  }
  KeepGeogrids(de, de.m_fEmbHeight);
  // The stored outlines of the copy follow its new geometry.
  dst->CacheSurfaceNodes();
  return 1;
}

int MakeItemAtHeight_Widening(CWideningData* src, CWideningData* dst, float H, float S) {
  if (!src || !dst) return 0;
  dst->m_nActivePart = src->m_nActivePart;
  dst->m_nOutlineMode = src->m_nOutlineMode;
  dst->m_nStageReport = 1;
  src->CacheSurfaceNodes();
  const CutTarget t = Target(src, dst);
  const CComplexDamData& se = *t.src;
  CComplexDamData& de = *t.dst;
  const float D = se.m_fEmbHeight, crest = se.m_fTopWidth;
  S = std::min(S, D);
  // The stage level below H from which the settlement has been made up.
  float l = 0;
  for (int i = 0; i < Clamp(se.m_nStageCount, kMaxStages); ++i)
    if (se.m_fStageFill[i] < H) l = std::max(l, se.m_fStageFill[i]);
  const int layer = LayerAt(se, H);
  const float u = H > kNoHeight ? S / H : 0;

  // The top layer is open upward: a fill height above the layers' sum is its fill too.
  const int top = Clamp(se.m_nEmbLayerCount, kMaxSoilLayers) - 1;
  float below = 0;
  for (int i = 0; i <= layer && i < kMaxSoilLayers; ++i) {
    const float thick = se.m_aEmbLayers[i].m_fThick;
    const float part = i == top ? std::max(H - below, 0.0f) : std::clamp(H - below, 0.0f, thick);
    de.m_aEmbLayers[i].m_fThick = thick + part * u;
    below += thick;
  }

  if (H <= D) {
    float xl = 0, xr = 0;
    src->OutlineCrossingsAt(H, xl, xr, t.which);
    auto adjust = [&](DamSlopeSegment& s, float L, float endY, bool last) {
      if (last) {
        s.dy += (H - std::max(L, l)) * u;
      } else if (endY > l) {
        s.dy += (std::min(endY, H) - std::max(L, l)) * u;
      }
    };
    DamSlopeSegment left[kMaxSlopeSegments], right[kMaxSlopeSegments];
    const int nl = Clamp(se.m_nLeftSlopeCount, kMaxSlopeSegments), nr = Clamp(se.m_nRightSlopeCount, kMaxSlopeSegments);
    const int kl = WalkSlope(se.m_aLeftSlope, nl, t.xs, src->GroundElevationAt(t.xs, 1), xl, H, 1, left, adjust);
    const int kr =
        WalkSlope(se.m_aRightSlope, nr, t.xs + t.B, src->GroundElevationAt(t.xs + t.B, 0), xr, H, -1, right, adjust);
    // The segments above H keep their values; only the walked ones change.
    for (int i = 0; i < kl; ++i) de.m_aLeftSlope[i].dy = left[i].dy;
    for (int i = 0; i < kr; ++i) de.m_aRightSlope[i].dy = right[i].dy;
  }
  KeepGeogrids(de, H + S);
  de.m_fEmbHeight = D + S;
  de.m_fTopWidth = crest;
  dst->CacheSurfaceNodes();
  return 1;
}
