// The calculation sketch of the planar items: ground, layers, sections and
// anchors of the base, and each item's sliding surface, water and loads.
#include <algorithm>
#include <cmath>
#include <vector>

#include "complex_item.h"
#include "drawkit3d/base_sgt.h"
#include "plane_item.h"

namespace {
CString Fmt(const char* f, double v) {
  CString s;
  s.Format(f, v);
  return s;
}

// Dimensions are sized as on paper (millimetres) and drawn at the scale: the
// sketch spans about a thousand units, so scale 5 gives texts of 15, of a size
// with the water and load labels beside them.
void SetDimensionScale(CBase_SGT* c, float scale) {
  static constexpr float kPaper[8] = {3.0f, 2.0f, 0.7f, 1.5f, 0.0f, 1.5f, 1.0f, 0.3f};
  // Every entry is worked out from the paper sizes and not from its current value, so repeated
  // calls do not compound: 5 makes the first entry 15, and a later call with 1 brings it back to
  // 3.
  c->SetBiLiChi(scale);
  for (int i = 0; i < 8; ++i) c->m_DimStyle[i] = kPaper[i] * scale;
}
}  // namespace

// The ground, layers, anchors and sections are drawn by the base, while the sliding surface, water
// and loads come from the item's own DrawUnits, DrawWater and DrawLoads. The environment is pushed
// first and popped last, so an early return added in between would have to pop it too.
int CPlanarRockBase::DrawSlope(CBase_SGT* c, int own) {
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(1);
  const float H = m_fSlopeHeight;
  // Metres become drawing units through this member, and the helpers below read it, so it has to
  // be set before the first of them runs. With an extent of 1000 and H = 20 it is 33.3, which
  // draws the slope 667 units high. The lower bound of 1e-3 keeps a zero height from dividing by
  // zero.
  m_fDrawScale = m_fDrawExtent / 1.5f / std::max(H, 1e-3f);
  // m_nSorted has to be current before the first and last sections are looked up through it.
  SortSections(0);
  float left = -0.5f * H, right = SumSegmentWidths() + 0.7f * H;
  if (m_nSectionCount > 0) {
    right = std::max(right, m_Sections[m_nSorted[m_nSectionCount - 1]].fX + 0.25f * H);
    left = std::min(left, m_Sections[m_nSorted[0]].fX - 0.25f * H);
  }
  // A surface that leaves the ground far behind the crest widens the picture. The simple item
  // reports 0 when it has no surface, which leaves right unchanged.
  right = std::max(right, GetSlipExitX() + 0.25f * H);
  DrawGround(c, left, right);
  DrawUnits(c);
  DrawLayerLines(c, left, right);
  DrawWater(c);
  if (UsesAnchors() == 1) DrawAnchors(c, own);
  DrawSections(c);
  DrawLoads(c, right);
  c->Pop_ENV();
  return 1;
}

// The toe is the origin and the segments are offsets added up from it. left and right come in
// metres and are multiplied by k only when they are handed to the canvas.
void CPlanarRockBase::DrawGround(CBase_SGT* c, float left, float right) {
  const float k = m_fDrawScale, xc = SumSegmentWidths(), H = m_fSlopeHeight;
  c->SetCurColor("7");
  c->Draw_TuMianXian(left * k, 0, 0, 0, 25, 1);
  float x = 0, y = 0;
  for (int i = 0; i < m_nSegCount; ++i) {
    c->Draw_TuMianXian(x * k, y * k, (x + m_Segs[i][0]) * k, (y + m_Segs[i][1]) * k, 25, 1);
    x += m_Segs[i][0], y += m_Segs[i][1];
  }
  // Behind the crest the ground follows m_fTopAngle: 20 m at 5 degrees rises about 1.75 m.
  c->Draw_TuMianXian(xc * k, H * k, right * k, (H + (right - xc) * std::tan(m_fTopAngle * kRad)) * k, 25, 1);
  c->SetCurColor("3");
  SetDimensionScale(c, 5);
  const float cx = 0.75f * left;
  // With a single segment the loop below already dimensions the height, so an overall dimension
  // would only repeat it.
  if (m_nSegCount > 1) c->Draw_Dim_Points(cx * k, 0, cx * k, H * k, Fmt("%.3f", H), 1, 1);
  x = y = 0;
  for (int i = 0; i < m_nSegCount; ++i) {
    const float dx = m_Segs[i][0], dy = m_Segs[i][1];
    if (dx >= 0.0001f) c->Draw_Dim_Points(x * k, 0, (x + dx) * k, 0, Fmt("%.3f", dx), 0, 1);
    if (dy >= 0.0001f)
      c->Draw_Dim_Points(cx * k + 2 * m_fSymbolSize, y * k, cx * k + 2 * m_fSymbolSize, (y + dy) * k, Fmt("%.3f", dy), 1, 1);
    x += dx, y += dy;
  }
  // DrawSlope set the scale to 1 for the whole sketch, so the enlarged dimensions are undone
  // before the other parts draw.
  SetDimensionScale(c, 1);
}

// The lines are drawn strip by strip between the places where they can bend or begin: the toe, the
// points where a layer meets the slope, and the sections. Beyond the first and last break they run
// level to the edges of the sketch.
void CPlanarRockBase::DrawLayerLines(CBase_SGT* c, float left, float right) {
  const float k = m_fDrawScale;
  std::vector<float> breaks;
  // The toe goes in first, so the list is never empty and front() and back() are valid even
  // without layers or sections.
  InsertSortedUnique(breaks, 0.0f);
  for (int j = 0; j < m_nLayerCount; ++j) {
    const float X = GetSlopeXAtY(m_Layers[j].fY, 1);
    // An X of 999 or more is taken as no meeting point and adds no break.
    if (X < 999) InsertSortedUnique(breaks, X);
  }
  for (int s = 0; s < m_nSectionCount; ++s) InsertSortedUnique(breaks, m_Sections[s].fX);
  c->SetCurColor("8");
  float a[kMaxLayers], b[kMaxLayers];
  GetLayerBoundaries(breaks.front(), a, 1);
  for (int j = FirstLayerAt(left, 1); j < m_nLayerCount; ++j) c->Draw_Line(left * k, a[j] * k, breaks.front() * k, a[j] * k);
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    GetLayerBoundaries(breaks[i], a, 1);
    // A strip reads its start with flag 1 and its end with flag 0, so one break may hold different
    // heights for the strips on its two sides.
    GetLayerBoundaries(breaks[i + 1], b, 0);
    for (int j = FirstLayerAt(breaks[i], 1); j < m_nLayerCount; ++j)
      c->Draw_Line(breaks[i] * k, a[j] * k, breaks[i + 1] * k, b[j] * k);
  }
  GetLayerBoundaries(breaks.back(), a, 1);
  for (int j = FirstLayerAt(breaks.back(), 1); j < m_nLayerCount; ++j)
    c->Draw_Line(breaks.back() * k, a[j] * k, right * k, a[j] * k);
}

void CPlanarRockBase::DrawAnchors(CBase_SGT* c, int own) {
  const float k = m_fDrawScale;
  c->SetCurColor("6");
  for (int a = 0; a < m_nAnchorCount; ++a) {
    float xh, yh, xs, ys, xe, ye;
    if (AnchorGeometry(a, xh, yh, xs, ys, xe, ye, own) != 0) continue;
    c->Draw_Line(xh * k, yh * k, xe * k, ye * k);
    c->Draw_Pline(xs * k, ys * k, xe * k, ye * k, 10, 10);
  }
}

void CPlanarRockBase::DrawSections(CBase_SGT* c) {
  const float k = m_fDrawScale;
  c->SetCurColor("8");
  for (int s = 0; s < m_nSectionCount; ++s) {
    const float x = m_Sections[s].fX, top = GetSlopeYAtX(x, 0);
    float depth = 0;
    // Entries before the first layer present at x do not count. If that layer is index 3, with
    // thicknesses 3.5 and 0 from there on, the column is 3.5 m deep.
    for (int j = FirstLayerAt(x, 0); j < m_nLayerCount; ++j) depth += m_Sections[s].fThick[j];
    c->Draw_Pline(x * k, top * k, x * k, (top - depth) * k, 10, 10);
  }
}

// x, y and size are already in drawing units, while level is the height in metres that gets
// printed.
void CPlanarRockBase::DrawWaterSymbol(CBase_SGT* c, float x, float y, float size, float level) const {
  const float E = m_fDrawExtent;
  c->Draw_Text(x - E / 75, y + E / 50, E / 80, 0, Fmt("%.3f", level));
  // The first point is repeated to close the triangle, whose tip rests on the water line.
  const float xs[] = {x, x - size, x + size, x}, ys[] = {y, y + size, y + size, y};
  c->Draw_Lines(4, xs, ys);
  c->Draw_Line(x - 3 * size, y, x + 3 * size, y);
  c->Draw_Line(x - size, y - size / 2, x + size, y - size / 2);
  c->Draw_Line(x - size / 2, y - size, x + size / 2, y - size);
}

// Positive H points left, out of the slope, and positive V points down, the same senses in which
// Forces counts the simple item's loads. The printed value is the magnitude, since the arrow
// already shows the direction.
void CPlanarRockBase::DrawLoadArrows(CBase_SGT* c, float x, float y, float H, float V, float size) const {
  if (std::fabs(H) < 1e-6f && std::fabs(V) < 1e-6f) return;
  c->SetCurColor("3");
  if (std::fabs(H) > 1e-6f) {
    if (H > 0) {
      c->DrawLineArrow(x, y, x - 3 * size, y);
      c->Draw_Text(x - 2 * size, y + 0.2f * size, size / 2, 0, Fmt("%.3f", H));
    } else {
      c->DrawLineArrow(x, y, x + 3 * size, y);
      c->Draw_Text(x + size, y + 0.2f * size, size / 2, 0, Fmt("%.3f", -H));
    }
  }
  if (std::fabs(V) > 1e-6f) {
    if (V > 0) c->DrawLineArrow(x, y, x, y - 3 * size);
    else c->DrawLineArrow(x, y - 3 * size, x, y);
    c->Draw_Text(x + 0.1f * size, y - 1.5f * size, size / 2, 0, Fmt("%.3f", std::fabs(V)));
  }
}

// ------------------------------------------------------------------ complex item

void CRockComplexItem::DrawUnits(CBase_SGT* c) {
  const float k = m_fDrawScale;
  for (int i = 0; i < m_nUnitCount; ++i) {
    float x0, y0, x1, y1, xt, yt;
    const int r = GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt);
    c->SetCurColor("4");
    c->Draw_Line(x0 * k, y0 * k, x1 * k, y1 * k);
    // The last unit has no neighbour beyond it, so no dividing line is drawn there.
    if (r == 0 && i < m_nUnitCount - 1) {
      c->SetCurColor("2");
      c->Draw_Line(x1 * k, y1 * k, xt * k, yt * k);
    }
  }
}

void CRockComplexItem::DrawWater(CBase_SGT* c) {
  if (!m_bWater) return;
  const float k = m_fDrawScale;
  c->SetCurColor("3");
  if (m_bInnerWater) {
    for (int i = 0; i + 1 < m_nUnitCount; ++i) {
      float x0, y0, x1, y1, xt, yt;
      if (GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt) != 0) continue;
      const float level = GetSlopeYAtX(xt, 1) - m_Units[i].fFissureDepth;
      // A level that misses the dividing line by more than 0.0001 m has no point to mark.
      if (level < std::min(y1, yt) - 0.0001f || level > std::max(y1, yt) + 0.0001f) continue;
      // The symbol sits on the inclined dividing line at the water level. From (10, 5) to (12,
      // 15), a level of 10 gives x = 11. A nearly level line would divide by zero, so its middle
      // is taken.
      const float x = std::fabs(yt - y1) < 1e-5f ? (x1 + xt) / 2 : x1 + (level - y1) * (xt - x1) / (yt - y1);
      DrawWaterSymbol(c, x * k, level * k, m_fSymbolSize, level);
    }
    return;
  }
  float X = 0;
  for (int i = 0; i < m_nUnitCount; ++i) X += m_Units[i].fDx;
  const float level = m_fSlopeHeight - m_fGroundWaterDepth;
  DrawWaterSymbol(c, std::max(SumSegmentWidths(), X) * k, level * k, m_fSymbolSize, level);
}

void CRockComplexItem::DrawLoads(CBase_SGT* c, float) {
  const float k = m_fDrawScale;
  c->SetCurStyle("HZ");
  c->SetCurColor("4");
  for (int i = 0; i < m_nUnitCount; ++i) {
    float x0, y0, x1, y1, xt, yt;
    if (GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt) != 0) continue;
    // The arrows start halfway between the middle of the unit's base and the ground above it: 6
    // and 14 give 10.
    const float xm = (x0 + x1) / 2, ym = (y0 + y1) / 2, yg = GetSlopeYAtX(xm, 1);
    DrawLoadArrows(c, xm * k, (ym + yg) / 2 * k, m_Units[i].fH, m_Units[i].fV, m_fSymbolSize);
  }
}

// ------------------------------------------------------------------ simple item

void CRockPlaneItem::DrawUnits(CBase_SGT* c) {
  // The static pressure method uses a bounding line only for the seismic weight, so without it
  // there is nothing to draw.
  if (m_nMethod == 1 && !m_bSeismic) return;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  const float k = m_fDrawScale;
  float x1, y1, x2, y2;
  const int kind = GetSlidingGeometry(x1, y1, x2, y2);
  c->SetCurColor("2");
  // Kind 1 is one straight line from the toe to its exit; kind 2 continues from the plane's end up
  // the crack to the ground.
  if (kind == 1) {
    c->Draw_Line(x1 * k, y1 * k, 0, 0, 1.0f);
  } else if (kind == 2) {
    const float xs[] = {0, x1 * k, x2 * k}, ys[] = {0, y1 * k, y2 * k};
    c->Draw_Lines(3, xs, ys);
  }
  c->SetCurColor("3");
  SetDimensionScale(c, 5);
  const bool lineAngle = m_nMethod == 1 && m_nWeightMethod == 0;
  if (m_nMethod != 1 || lineAngle) {
    const float a = m_nMethod == 1 ? m_fLineAngle : UsedDip();
    c->Draw_DimJiaoDu(0, 0, 0, a, Fmt("%10.2f", a), 15);
  }
  if (m_bCrack && (m_nMethod == 0 || m_nMethod == 3 || m_nMethod == 4)) {
    const float xc = SumSegmentWidths();
    // On ground rising behind the crest the crack's top lies above H, and the dimension moves up
    // with it.
    const float y = (kind == 2 && y2 > m_fSlopeHeight) ? y2 : m_fSlopeHeight;
    c->Draw_Dim_Points((xc + m_fCrackDistance) * k, y * k, xc * k, y * k, Fmt("%.3f", m_fCrackDistance), 1, 1);
  }
  c->Pop_ENV();
}

void CRockPlaneItem::DrawWater(CBase_SGT* c) {
  if (!(m_bCrack && m_bCrackWater && (m_nMethod == 0 || m_nMethod == 3 || m_nMethod == 4))) return;
  float x1, y1, x2, y2;
  if (GetSlidingGeometry(x1, y1, x2, y2) != 2) return;
  // The water depth is the variable of this curve, so the symbol stands at the middle of the crack
  // and gets no depth dimension.
  const bool curve = m_nMethod == 0 && m_nLeTarget == 4;
  const float yw = curve ? (y1 + y2) / 2 : GetSlopeYAtX(x1, 0) - m_fCrackWaterDepth;
  if (yw < y1 || yw > y2) return;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const float k = m_fDrawScale;
  DrawWaterSymbol(c, x1 * k, yw * k, m_fSymbolSize, yw);
  if (!curve) {
    SetDimensionScale(c, 5);
    c->Draw_Dim_Points(x1 * k, yw * k, x1 * k, GetSlopeYAtX(x1, 0) * k, Fmt("%.3f", m_fCrackWaterDepth), 1, 1);
  }
  c->Pop_ENV();
}

void CRockPlaneItem::DrawLoads(CBase_SGT* c, float right) {
  c->Push_ENV();
  c->SetCurStyle("HZ");
  const float k = m_fDrawScale;
  float x1, y1, x2, y2;
  const int kind = GetSlidingGeometry(x1, y1, x2, y2);
  float x, y;
  if (kind == 1) x = x1 / 2, y = 0.75f * GetSlopeYAtX(x, 1);
  else if (kind == 2) x = x1 / 2, y = (GetSlopeYAtX(x, 1) + y1) / 2;
  else x = m_fSlopeHeight / 2, y = GetSlopeYAtX(x, 1) / 2;
  DrawLoadArrows(c, x * k, y * k, m_fPx, m_fPy, m_fSymbolSize);
  if (m_nMethod == 2 && m_fQ >= 1e-6f) {
    c->SetCurColor("4");
    // Heads sized by the sketch's symbols: the canvas's default heads would
    // swamp a surcharge band only two symbols high.
    c->m_fArrowLen = 0.6f * m_fSymbolSize;
    c->m_fArrowWidth = 0.3f * m_fSymbolSize;
    const float xc = SumSegmentWidths(), H = m_fSlopeHeight;
    // Dividing by k cancels the later multiplication, so the band height and arrow spacing look
    // the same at any slope height.
    const float dz = 2 * m_fSymbolSize / k, s = 5 * m_fSymbolSize / k;
    c->Draw_Line(xc * k, (H + dz) * k, right * k, (H + dz) * k, 1.0f);
    c->Draw_Line(xc * k, H * k, right * k, H * k, 1.0f);
    // Stopping more than one spacing short of the right edge keeps the closing arrow from crowding
    // its neighbour. From 0 to 12 with s = 5 the arrows stand at 0, 5 and 12.
    for (float xa = xc; xa < right - s; xa += s) c->DrawLineArrow(xa * k, (H + dz) * k, xa * k, H * k);
    c->DrawLineArrow(right * k, (H + dz) * k, right * k, H * k);
  }
  c->Pop_ENV();
}
