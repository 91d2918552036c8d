// The embankment cross-section of a soft-soil item: widths, outline, surface
// height, crossings of horizontal levels, and the berm part of a fill column.
// Abscissas m from the left toe (of the left berm when there is one), heights
// m above the ground.
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "items/SoftSoilData.h"

namespace {

constexpr float kSameX = 0.00001f;     // abscissas this close are one vertical step
constexpr float kOnLevel = 0.0001f;    // an outline point this close to a level lies on it
constexpr float kCrossTol = 0.001f;    // segment crossing tolerance of the outline
constexpr float kSlopeTol = 0.00001f;  // crossing tolerance of the extended slope lines

}  // namespace

float CSoftSoilData::SlopeWidth() {
  if (m_bBerm) return (m_fEmbHeight - m_fBermHeight) * m_fSlope + m_fBermHeight * m_fBermSlope + m_fBermWidth;
  return m_fEmbHeight * m_fSlope;
}

float CSoftSoilData::SlopeWidthRight() { return SlopeWidth(); }

float CSoftSoilData::BaseWidth() { return SlopeWidth() + SlopeWidthRight() + m_fTopWidth; }

// Where the main slope, extended down past the berm, meets the ground.
float CSoftSoilData::BermOffset() {
  if (m_bBerm) return m_fBermHeight * m_fBermSlope + m_fBermWidth - m_fBermHeight * m_fSlope;
  return 0;
}

float CSoftSoilData::CentreLineX() { return (BaseWidth() + m_fLeftOffset) / 2; }

float CSoftSoilData::WaterLevel(float) { return -m_fWaterDepth; }

float CSoftSoilData::GroundElevationAt(float, int) { return 0; }

int CSoftSoilData::GetOutlinePoints(float* x, float* y, int) {
  const float H = m_fEmbHeight, B = m_fTopWidth, m = m_fSlope;
  if (!m_bBerm) {
    const float px[4] = {0, H * m, H * m + B, 2 * H * m + B};
    const float py[4] = {0, H, H, 0};
    for (int i = 0; i < 4; i++) x[i] = px[i], y[i] = py[i];
    return 4;
  }
  const float hb = m_fBermHeight, wb = m_fBermWidth, mb = m_fBermSlope;
  // Each abscissa adds to the previous one, so the last equals the base width.
  const float dx[8] = {0, hb * mb, wb, (H - hb) * m, B, (H - hb) * m, wb, hb * mb};
  const float py[8] = {0, hb, hb, H, H, hb, hb, 0};
  float run = 0;
  for (int i = 0; i < 8; i++) {
    run += dx[i];
    x[i] = run;
    y[i] = py[i];
  }
  return 8;
}

void CSoftSoilData::FormOutlineProfile(OutlineProfile& o) {
  o.steps = 0;
  o.n = GetOutlinePoints(o.px + 1, o.py + 1, m_nOutlineMode);
  if (o.n <= 0) {
    o.n = 0;
    return;
  }
  // Flat ground on both sides, so any abscissa finds a segment.
  int n = o.n;
  o.px[0] = -1000;
  o.py[0] = 0;
  o.px[n + 1] = o.px[n] + 1000;
  o.py[n + 1] = o.py[n];
  n += 2;
  o.n = n;
  for (int i = 0; i + 1 < n; i++) {
    if (std::fabs(o.px[i + 1] - o.px[i]) >= kSameX) continue;
    int j = i + 1;
    while (j + 1 < n && std::fabs(o.px[j + 1] - o.px[i]) < kSameX) j++;
    o.stepFirst[o.steps] = i;
    o.stepLast[o.steps] = j;
    o.steps++;
    i = j;
  }
}

float OutlineProfile::HeightAt(float x, int side) const {
  if (n <= 0) return 0;
  // Vertical steps first: the side picks the upper (last) or the lower (first) point of the run.
  for (int k = 0; k < steps; k++) {
    const int i = stepFirst[k];
    if (std::fabs(x - px[i]) < kSameX) return side == 1 ? py[stepLast[k]] : py[i];
  }
  for (int i = 0; i + 1 < n; i++) {
    const float x0 = px[i], x1 = px[i + 1];
    if (std::fabs(x - x0) < kSameX) return py[i];
    if (std::fabs(x - x1) < kSameX) return py[i + 1];
    if (x >= x0 && x <= x1) return py[i] + (x - x0) * (py[i + 1] - py[i]) / (x1 - x0);
  }
  return 0;
}

float CSoftSoilData::OutlineHeightAt(float x, int side) {
  OutlineProfile profile;
  FormOutlineProfile(profile);
  return profile.HeightAt(x, side);
}

int CSoftSoilData::OutlineCrossingsAt(float y, float& xl, float& xr, int, CBase_SGT* canvas, float dx, float dy) {
  float px[kMaxOutlinePoints], py[kMaxOutlinePoints];
  const int n = GetOutlinePoints(px, py, m_nOutlineMode);
  if (n <= 0) return 0;
  xl = 0;
  xr = px[n - 1];
  const float W = BaseWidth();
  // The first hit walking segment a -> b: a point on the level, else a crossing.
  auto crossing = [&](int a, int b, float& out) {
    if (std::fabs(y - py[a]) < kOnLevel) return out = px[a], true;
    if (std::fabs(y - py[b]) < kOnLevel) return out = px[b], true;
    float cx = 0, cy = 0;
    if (JH_GetInterPoint_LineSection_LineSection(px[a], py[a], px[b], py[b], -10, y, W + 10, y, cx, cy, kCrossTol))
      return out = cx, true;
    return false;
  };
  bool left = false, right = false;
  for (int i = 0; i + 1 < n && !left; i++) left = crossing(i, i + 1, xl);
  for (int i = n - 1; i >= 1 && !right; i--) right = crossing(i, i - 1, xr);
  if (canvas && left && right) canvas->Draw_Line(dx + 1000 * xl, dy + 1000 * y, dx + 1000 * xr, dy + 1000 * y, 1.0f);
  return left && right ? 1 : 0;
}

// With a berm the slopes are the main slope lines carried down to the ground,
// so the crossings ignore the berm itself.
int CSoftSoilData::GetSlopeIntersections(float y, float& xl, float& xr, int side) {
  // The berm form is the simple section's; a widened section's slopes are
  // its outlines, which no berm changes.
  if (!m_bBerm || IsWidening()) return OutlineCrossingsAt(y, xl, xr, side);
  const float H = m_fEmbHeight, B = m_fTopWidth, m = m_fSlope, F = BermOffset();
  float cx = 0, cy = 0;
  int found = 0;
  if (JH_GetInterPoint_LineSection(F, 0, F + H * m, H, -500, y, 500, y, cx, cy, kSlopeTol)) xl = cx, found++;
  if (JH_GetInterPoint_LineSection(F + H * m + B, H, F + 2 * H * m + B, 0, -500, y, 500, y, cx, cy, kSlopeTol))
    xr = cx, found++;
  return found == 2 ? 1 : 0;
}

// Heights h1 ... hb above the ground that berm material occupies at x.
int CSoftSoilData::BermSplitAt(float x, float& h1, float& hb) {
  if (!HasBermSplit()) return 0;
  const float W = BaseWidth();
  if (x > W / 2) x = W - x;
  if (x <= 0 || x >= SlopeWidth()) return 0;
  const float F = BermOffset();
  if (x >= F) {
    if (x >= F + m_fSlope * m_fBermHeight) return 0;
    h1 = (x - F) / m_fSlope;
  } else {
    h1 = 0;
  }
  hb = m_fBermHeight;
  return 1;
}

// Weight per metre run of one side's berm (kN/m); the cushion under it counts
// at the cushion's unit weight.
float CSoftSoilData::BermWeight() {
  const float hb = m_fBermHeight, wb = m_fBermWidth, mb = m_fBermSlope;
  const float F = BermOffset(), W = BaseWidth();
  const float bx[4] = {0, F, hb * mb + wb, hb * mb};
  const float by[4] = {0, 0, hb, hb};
  const float A = std::fabs(area_poli(4, bx, by));
  float Ac = 0;
  if (m_bCushion) {
    const float tc = m_fCushionThick;
    float px = 0, py = 0, xl = 0, xr = 0;
    const int onBerm = JH_GetInterPoint_LineSection(W, 0, W - hb * mb, hb, -999, tc, 999, tc, px, py, kSlopeTol);
    if (onBerm && GetSlopeIntersections(tc, xl, xr)) {
      const int berm = m_bBerm;
      m_bBerm = 0;
      const float W0 = BaseWidth();
      m_bBerm = berm;
      const float cx[4] = {W, px, xr, W0 + (W - W0) / 2};
      const float cy[4] = {0, py, tc, 0};
      Ac = std::fabs(area_poli(4, cx, cy));
    }
  }
  return (A - Ac) * m_fBermGamma + Ac * m_fCushionGamma;
}
