// The calculation sketch of the item: one virtual step per part of the
// section, so the derived items can replace single steps. Model lengths are
// metres; the canvas receives millimetres.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "items/SoftSoilData.h"

namespace {

// Sizes handed to the canvas without this factor, such as the 200 and 300 in DrawWaterLevelMark,
// are already in canvas units.
constexpr float kMm = 1000.0f;
// Point and triangle patterns stop after this many rows and points a row.
constexpr int kPatternLimit = 500;
// Treatment lines are drawn at any positive spacing however close; only a
// count this large is left undrawn, as the drawing would no longer fit in
// memory (a spacing of a micrometre over a 40 m base asks for 40 million).
constexpr double kMaxColumnLines = 2000000;

// Unit weight that turns a load into a fill height; `fallback` below 0.001.
float LoadUnitWeight(const CSoftSoilData& d, float fallback) {
  // Index 0 is the lowest layer, and its weight alone stands for the whole fill. Having no layers
  // gives 0 and so the fallback, which keeps the callers from dividing by zero. A load of 40 over
  // a weight of 20 makes a box 2 m high.
  const float g = d.m_nEmbLayerCount > 0 ? d.m_aEmbLayers[0].m_Sample.m_fGama : 0;
  return g < 0.001f ? fallback : g;
}

// A box standing on (x, y), drawn as up, across and down (its bottom is the crest line).
void DrawStandingBox(CBase_SGT* canvas, float x, float y, float w, float h) {
  canvas->Draw_Line(x, y, x, y + h);
  canvas->Draw_Line(x, y + h, x + w, y + h);
  canvas->Draw_Line(x + w, y + h, x + w, y);
}

// First and last multiple of `step` (counted from 0) inside [a, b], bounded.
bool PatternRange(float a, float b, float step, int& j0, int& j1) {
  // This exit leaves j0 and j1 untouched, so callers start them as an empty range (0 and -1).
  if (b < a) return false;
  // The small tolerance keeps a multiple that rounding has pushed just outside the range: a =
  // 3.00001 with step 1.5 gives 2.0000067, which would round up to 3 but now yields 2.
  j0 = static_cast<int>(std::ceil(a / step - 1e-5f));
  j1 = static_cast<int>(std::floor(b / step + 1e-5f));
  // A range that is too wide keeps its first 500 multiples and is cut at the right.
  j1 = std::min(j1, j0 + kPatternLimit - 1);
  // A range lying between two multiples holds none: 1.6 to 2.9 with step 1.5 gives j0 = 2 and j1 =
  // 1.
  return j1 >= j0;
}

}  // namespace

// Leaves 10 m of ground on both sides of the base. Unlike the other geometry helpers it returns
// millimetres, so callers must not scale again: a 40 m base gives -10000 and 50000.
int CSoftSoilData::GetDrawingRange(float& left, float& right) {
  left = -10.0f * kMm;
  right = (BaseWidth() + 10.0f) * kMm;
  return 1;
}

int CSoftSoilData::DrawEmbankment(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const float H = m_fEmbHeight, dx = H * m_fSlope;
  // The outline is one chain of relative moves from the left toe, so their order matters. With
  // height 4, slope 1.5 and top width 10, it runs through (0, 0), (6, 4), (16, 4) and (22, 0), all
  // shifted by BermOffset(). The bottom stays open; DrawSoilLayers draws the ground line at y = 0.
  canvas->MoveTo(BermOffset() * kMm, 0);
  canvas->LineTo_Relative(dx * kMm, H * kMm);
  canvas->LineTo_Relative(m_fTopWidth * kMm, 0);
  canvas->LineTo_Relative(dx * kMm, -H * kMm);
  return 1;
}

int CSoftSoilData::DrawSurcharges(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const float g = LoadUnitWeight(*this, 1.0f);
  const float left = SlopeWidth(), H = m_fEmbHeight;
  for (int i = 0; i < std::clamp(m_nSurchargeCount, 0, kMaxSurcharges); ++i) {
    const SurchargeRec& s = m_aSurcharges[i];
    // Offsets count from x = SlopeWidth(), where DrawDimensions also starts the top width. The
    // load becomes a height of fill; with no usable weight the divisor is 1 and the height in
    // metres equals the load.
    DrawStandingBox(canvas, (left + s.m_fOffset) * kMm, H * kMm, s.m_fWidth * kMm, s.m_fValue / g * kMm);
  }
  return 1;
}

int CSoftSoilData::DrawEmbLayerBoundaries(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const int n = std::clamp(m_nEmbLayerCount, 0, kMaxSoilLayers);
  float level = 0;
  // The loop stops one short because the top of the last layer is the crest, which the outline
  // already shows.
  for (int i = 0; i + 1 < n; ++i) {
    level += m_aEmbLayers[i].m_fThick;
    // Levels add up from the ground, so once one reaches the crest the later ones lie no lower.
    // With height 4 and layers of 3, 0.8 and 0.7, lines appear at 3 and 3.8.
    if (level >= m_fEmbHeight) break;
    float xl = 0, xr = 0;
    if (GetSlopeIntersections(level, xl, xr)) canvas->Draw_Line(xl * kMm, level * kMm, xr * kMm, level * kMm);
  }
  return 1;
}

int CSoftSoilData::DrawFlyAsh(CBase_SGT* canvas) {
  if (!canvas) return 0;
  // These arguments make EmbLayerTop add up all layers and take off the uppermost, so the points
  // stay out of the top layer. A single layer gives 0, which leaves just the row at y = 0.
  const float step = 1.5f, top = EmbLayerTop(-1, 1);
  const int rows = IsDam() ? 1 : kPatternLimit;
  for (int i = 0; i < rows; ++i) {
    const float y = i * step;
    if (y > top) break;
    float xl = 0, xr = 0;
    int j0 = 0, j1 = -1;
    // Points sit at multiples of the step from x = 0, not from the slope, so the rows line up in
    // columns while the slopes narrow. A row with no crossing or no multiple is passed over and
    // the next is still tried.
    if (!GetSlopeIntersections(y, xl, xr) || !PatternRange(xl, xr, step, j0, j1)) continue;
    for (int j = j0; j <= j1; ++j) canvas->Draw_Point(j * step * kMm, y * kMm);
  }
  return 1;
}

int CSoftSoilData::DrawBerm(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const float hb = m_fBermHeight * kMm, wb = m_fBermWidth * kMm, run = m_fBermHeight * m_fBermSlope * kMm;
  const float W = BaseWidth() * kMm;
  // Each side starts at its own toe and works inwards, the right one as a mirror image. With berm
  // height 2, slope 1.5 and width 3, the left side runs through (0, 0), (3, 2) and (6, 2).
  canvas->MoveTo(0, 0);
  canvas->LineTo_Relative(run, hb);
  canvas->LineTo_Relative(wb, 0);
  canvas->MoveTo(W, 0);
  canvas->LineTo_Relative(-run, hb);
  canvas->LineTo_Relative(-wb, 0);
  return 1;
}

int CSoftSoilData::DrawSoilLayers(CBase_SGT* canvas) {
  if (!canvas) return 0;
  float left = 0, right = 0;
  GetDrawingRange(left, right);
  canvas->Draw_Pline(left, 0, right, 0, 50, 250, 1.0f);
  float bx[kMaxBoreholes] = {}, by[kMaxBoreholes] = {};
  int nb = 0;
  for (int k = 0; k < std::clamp(m_nGroundLayerCount, 0, kMaxSoilLayers); ++k) {
    // nb, bx and by outlive the loop, and the borehole lines below use what the last pass left. A
    // last layer without depths sets nb to 0, and no borehole lines are drawn.
    nb = std::clamp(GetLayerBottomsAtBoreholes(k, bx, by), 0, kMaxBoreholes);
    if (nb == 0) continue;
    // The two extra places are for the end points added at the edges of the drawing.
    float xs[kMaxBoreholes + 2], ys[kMaxBoreholes + 2];
    int n = 0;
    // The outermost depths are carried level to the edges, so a single borehole gives a horizontal
    // line. This takes bx[0] as the leftmost borehole and bx[nb - 1] as the rightmost.
    if (bx[0] * kMm > left) xs[n] = left, ys[n++] = by[0] * kMm;
    for (int b = 0; b < nb; ++b) xs[n] = bx[b] * kMm, ys[n++] = by[b] * kMm;
    if (bx[nb - 1] * kMm < right) xs[n] = right, ys[n++] = by[nb - 1] * kMm;
    for (int i = 0; i + 1 < n; ++i) canvas->Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  }
  // The borehole lines, down to the bottom of the last layer.
  if (nb > 1) {
    canvas->Push_ENV();
    canvas->SetCurColor("8");
    for (int b = 0; b < nb; ++b) {
      const float x = bx[b] * kMm;
      canvas->Draw_Pline(x, GroundElevationAt(bx[b], 0) * kMm, x, by[b] * kMm, 450, 450, 1.0f);
    }
    canvas->Pop_ENV();
  }
  return 1;
}

int CSoftSoilData::DrawShallowTreatment(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const float step = 1.5f, x0 = IsWidening() ? m_fLeftOffset : 0;
  // The thickness the user gives and the ground column replaces; the
  // borehole thicknesses of this layer are never edited.
  const float depth = m_ShallowLayer.m_fThick;
  // Kept as a double so that a very large width never has to fit an integer; a width of 0 or less
  // gives no lines. A 40 m base gives 26 lines, from x0 to x0 + 37.5.
  const double count = std::floor(BaseWidth() / step);
  for (long long i = 0; i < count; ++i) {
    const float x = x0 + i * step, y = GroundElevationAt(x, 0);
    canvas->Draw_Line(x * kMm, y * kMm, x * kMm, (y - depth) * kMm);
  }
  return 1;
}

int CSoftSoilData::DrawCushion(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const float t = m_fCushionThick, H = m_fEmbHeight;
  float xl = 0, xr = 0;
  // A cushion as thick as the fill or thicker has no upper boundary inside it, so just its points
  // are drawn.
  if (t < H && GetSlopeIntersections(t, xl, xr)) canvas->Draw_Pline(xl * kMm, t * kMm, xr * kMm, t * kMm, 50, 50, 1.0f);
  for (int i = 0; i < kPatternLimit; ++i) {
    const float y = static_cast<float>(i);
    // Rows are 1 m apart and stop at the lower of cushion top and crest. A 0.5 m cushion shows the
    // single row at y = 0.
    if (y > t || y > H) break;
    int j0 = 0, j1 = -1;
    if (!GetSlopeIntersections(y, xl, xr) || !PatternRange(xl, xr, 1.0f, j0, j1)) continue;
    for (int j = j0; j <= j1; ++j) canvas->Draw_Point(j * kMm, y * kMm);
  }
  return 1;
}

int CSoftSoilData::DrawGeogrids(CBase_SGT* canvas) {
  if (!canvas) return 0;
  for (int i = 0; i < std::clamp(m_nGeogridCount, 0, kMaxGeogrids); ++i) {
    const float y = m_fGridLevel[i];
    float xl = 0, xr = 0;
    if (!GetSlopeIntersections(y, xl, xr)) continue;
    // Extent 1 runs from the left slope over the given width, and extent 2 between two given x
    // values. Other values keep the full width between the slopes. A level without slope crossings
    // is skipped in all these cases, even for extent 2, which does not use them.
    if (m_nGridExtent[i] == 1) {
      xr = xl + m_fGridWidth[i];
    } else if (m_nGridExtent[i] == 2) {
      xl = m_fGridStart[i];
      xr = m_fGridEnd[i];
    }
    canvas->Draw_Pline(xl * kMm, y * kMm, xr * kMm, y * kMm, 200, 200, 1.0f);
  }
  return 1;
}

namespace {

// Vertical lines at left + i * s, i = 0 .. floor((right - left) / s); the
// callback gives the top and bottom of the line at x.
template <class Ends>
void DrawColumns(CBase_SGT* canvas, float left, float right, float s, Ends ends) {
  // A spacing of 0 or less would never end the lines.
  if (!(s > 0) || right < left) return;
  const double count = std::floor((right - left) / s);
  // There is one line more than there are gaps: a width of 10 at spacing 3 gives 3 gaps and lines
  // at 0, 3, 6 and 9. The test is written in the negative so that a count that is not a number is
  // refused too.
  if (!(count + 1 <= kMaxColumnLines)) return;
  for (long long i = 0; i <= count; ++i) {
    // x is worked out from i rather than added up, so rounding errors do not build up across many
    // lines.
    const float x = left + i * s;
    float top = 0, bottom = 0;
    ends(x, top, bottom);
    canvas->Draw_Line(x * kMm, top * kMm, x * kMm, bottom * kMm);
  }
}

}  // namespace

int CSoftSoilData::DrawDrains(CBase_SGT* canvas) {
  if (!canvas) return 0;
  auto draw = [&](float x1, float x2, const TreatmentZoneRec& z) {
    DrawColumns(canvas, x1, x2, z.m_fSpacing, [&](float x, float& top, float& bottom) {
      top = GroundElevationAt(x, 0);
      // The length is measured from the ground at each x, so the lower ends follow uneven ground.
      bottom = top - z.m_fLength;
    });
  };
  float x1 = 0, x2 = 0, h = 0;
  // These items use the first zone over the whole treatment width and ignore m_nDrainZones. Vacuum
  // has this effect only outside widening.
  if (IsSimpleSubgrade() || IsSimpleDam() || (!IsWidening() && m_bVacuum)) {
    GetTreatmentExtent(x1, x2, h);
    draw(x1, x2, m_aDrainZones[0]);
    return 1;
  }
  // GetZoneExtent must run before each draw, as it refills x1 and x2; a zone for which it returns
  // 0 is skipped.
  for (int k = 0; k < std::clamp(m_nDrainZones, 0, kMaxTreatmentZones); ++k)
    if (GetZoneExtent(&m_aDrainZones[k], x1, x2, h)) draw(x1, x2, m_aDrainZones[k]);
  return 1;
}

namespace {

// Granular and cement-soil piles share their layout rules.
template <class Zone>
void DrawPileTreatment(CSoftSoilData& d, CBase_SGT* canvas, Zone* zones, int count) {
  float x1 = 0, x2 = 0, h = 0;
  // The zone count matters for widening alone. The other items draw zone 0 over the whole
  // treatment extent.
  if (d.IsWidening()) {
    for (int k = 0; k < std::clamp(count, 0, kMaxTreatmentZones); ++k) {
      if (!d.GetZoneExtent(&zones[k], x1, x2, h)) continue;
      const float length = zones[k].m_fLength;
      DrawColumns(canvas, x1, x2, zones[k].m_fSpacing, [&](float x, float& top, float& bottom) {
        top = d.GroundElevationAt(x, 0);
        bottom = top - length;
      });
    }
    return;
  }
  d.GetTreatmentExtent(x1, x2, h);
  const float length = zones[0].m_fLength;
  const bool dam = d.IsDam();
  // Dam piles stand up into the dam body to their height above the ground.
  DrawColumns(canvas, x1, x2, zones[0].m_fSpacing, [&](float x, float& top, float& bottom) {
    const float ground = d.GroundElevationAt(x, 0);
    // In a dam the top is capped by the outline so that piles near the toe do not stick out: with
    // h = 2 and an outline height of 1.2 the pile stops at 1.2. The length still counts from the
    // ground, so the part inside the dam comes on top of it.
    top = dam ? std::min(d.OutlineHeightAt(x, 0), h) : ground;
    bottom = ground - length;
  });
}

}  // namespace

int CSoftSoilData::DrawGranularPiles(CBase_SGT* canvas) {
  if (!canvas) return 0;
  DrawPileTreatment(*this, canvas, m_aGranularZones, m_nGranularZones);
  return 1;
}

int CSoftSoilData::DrawCementSoilPiles(CBase_SGT* canvas) {
  if (!canvas) return 0;
  DrawPileTreatment(*this, canvas, m_aCementZones, m_nCementZones);
  return 1;
}

// Zones are chosen as for the other piles, but the tops stay at ground level in a dam too.
int CSoftSoilData::DrawRigidPiles(CBase_SGT* canvas) {
  if (!canvas) return 0;
  auto draw = [&](float x1, float x2, const TreatmentZoneRec& z) {
    DrawColumns(canvas, x1, x2, z.m_fSpacing, [&](float x, float& top, float& bottom) {
      top = GroundElevationAt(x, 0);
      bottom = top - z.m_fLength;
    });
  };
  float x1 = 0, x2 = 0, h = 0;
  if (IsWidening()) {
    for (int k = 0; k < std::clamp(m_nRigidZones, 0, kMaxTreatmentZones); ++k)
      if (GetZoneExtent(&m_aRigidZones[k], x1, x2, h)) draw(x1, x2, m_aRigidZones[k]);
    return 1;
  }
  GetTreatmentExtent(x1, x2, h);
  draw(x1, x2, m_aRigidZones[0]);
  return 1;
}

int CSoftSoilData::DrawEpsStack(CBase_SGT* canvas) {
  // There is no early return for a null canvas, because the stack must be built and applied to the
  // layers even when nothing is drawn. DrawEpsLayer does that check for itself.
  int n = m_aLoads.GetSize();
  if (m_bRebuildLoads) n = BuildEpsStack();
  // The embankment layers are the stack's from here on.
  ApplyEpsStackToLayers();
  // The second limit keeps the index inside the array if the count from BuildEpsStack is larger.
  for (int i = 0; i < n && i < m_aLoads.GetSize(); ++i) DrawEpsLayer(canvas, m_aLoads[i]);
  return 1;
}

int CSoftSoilData::DrawFoamSoil(CBase_SGT* canvas) {
  if (!canvas) return 0;
  // 0.866 is the height of an equilateral triangle of side 1, so a side of 0.4 rises about 0.346.
  const float step = 1.5f, side = 0.4f, rise = 0.4f * 0.866f, top = EmbLayerTop(-1, 1);
  for (int i = 0; i < kPatternLimit; ++i) {
    const float y = i * step;
    if (y > top) break;
    // The top row points down so that its triangles stay inside the fill.
    const float dy = (i + 1) * step > top ? -rise : rise;
    float xl = 0, xr = 0;
    int j0 = 0, j1 = -1;
    if (!GetSlopeIntersections(y, xl, xr) || !PatternRange(xl, xr, step, j0, j1)) continue;
    for (int j = j0; j <= j1; ++j) {
      const float x = j * step;
      const float xs[4] = {x * kMm, (x + side) * kMm, (x + side / 2) * kMm, x * kMm};
      // The fourth point repeats the first to close the triangle.
      const float ys[4] = {y * kMm, y * kMm, (y + dy) * kMm, y * kMm};
      canvas->Draw_Lines(4, xs, ys);
    }
  }
  return 1;
}

int CSoftSoilData::DrawEpsLayer(CBase_SGT* canvas, const LoadStripRec& layer) {
  if (!canvas) return 0;
  static const char* const kColours[6] = {"7", "4", "7", "2", "3", "8"};
  // A kind outside the table takes colour 3. The colour stays set on return, so whatever is drawn
  // next must choose its own.
  canvas->SetCurColor(layer.kind >= 0 && layer.kind < 6 ? kColours[layer.kind] : "3");
  const float x = layer.x, y = layer.y, t = layer.thick, w = layer.width;
  if (t > 0 && w > 0) canvas->Draw_Rect_LB(w * kMm, t * kMm, x * kMm, y * kMm);
  if (layer.kind == kEpsSlab) {
    const float xs[5] = {x * kMm, (x + w) * kMm, (x + w) * kMm, x * kMm, x * kMm};
    const float ys[5] = {y * kMm, y * kMm, (y + t) * kMm, (y + t) * kMm, y * kMm};
    const float zeros[5] = {0, 0, 0, 0, 0};
    CString pat;
    // The file name is joined on without a separator, so G_strExePath has to end with one.
    pat.Format("%sacad.pat", G_strExePath.GetString());
    canvas->Draw_Hatch(5, xs, ys, zeros, pat, "SOLID", 0, 1500, 0, 0);
  }
  if (layer.flag) {
    // Flagged layers get a vertical line every 3 m from their left edge: a width of 10 gives lines
    // at 3, 6 and 9.
    const double n = std::floor(w / 3);
    for (long long i = 0; i < n; ++i) {
      const float xi = (x + 3.0f * (i + 1)) * kMm;
      canvas->Draw_Line(xi, y * kMm, xi, (y + t) * kMm);
    }
  }
  return 1;
}

// All lengths here are in canvas units. A text height of 0.001 or less leaves out the figure and
// draws the bars alone.
int CSoftSoilData::DrawWaterLevelMark(CBase_SGT* canvas, float x, float y, float value, float textHeight) {
  if (!canvas) return 0;
  if (textHeight > 0.001f) {
    CString text;
    text.Format("%.3f", value);
    canvas->Push_ENV();
    canvas->SetCurColor("4");
    const float w = canvas->GetTextWidth(text, textHeight, 0.75f);
    canvas->Draw_Text(x - w / 2, y + 200, textHeight, 0, text);
    canvas->Pop_ENV();
  }
  const float halfLength[3] = {1000, 500, 200};
  for (int i = 0; i < 3; ++i) {
    // Three bars, each shorter than the one above, hang 300, 600 and 900 below the level.
    const float yy = y - 300.0f * (i + 1);
    canvas->Draw_Line(x - halfLength[i], yy, x + halfLength[i], yy);
  }
  return 1;
}

int CSoftSoilData::DrawGroundwaterLine(CBase_SGT* canvas) {
  if (!canvas) return 0;
  float left = 0, right = 0;
  GetDrawingRange(left, right);
  const float y = -m_fWaterDepth * kMm;
  canvas->Draw_Line(left - kMm, y, right + kMm, y);
  // Four marks divide the range into thirds: -10000 to 50000 puts them at -10000, 10000, 30000 and
  // 50000. The zero text height suppresses the figures.
  for (int i = 0; i <= 3; ++i) DrawWaterLevelMark(canvas, left + i * (right - left) / 3, y, 0, 0);
  return 1;
}

int CSoftSoilData::DrawDimensions(CBase_SGT* canvas) {
  if (!canvas) return 0;
  DxfDimStyle& ds = canvas->m_DimStyle;
  // The style is scaled in place through a reference, so the factors build on what it holds on
  // entry. Two calls without a restore between them would scale ds[0] by 36.
  ds[0] *= 6;
  ds[1] *= 5;
  ds[2] *= 5;
  ds[3] *= 5;
  CString text;
  auto vertical = [&](float x, float y1, float y2, float value) {
    // The label shows the value passed in, in metres, and not the distance between the points,
    // which are in millimetres.
    text.Format("%.3f", value);
    canvas->Draw_Dim_Points(x * kMm, y1 * kMm, x * kMm, y2 * kMm, text, 1, 1);
  };
  auto horizontal = [&](float y, float x1, float x2, float value) {
    text.Format("%.3f", value);
    canvas->Draw_Dim_Points(x1 * kMm, y * kMm, x2 * kMm, y * kMm, text, 0, 1);
  };
  const float H = m_fEmbHeight, B = m_fTopWidth, W = BaseWidth(), side = SlopeWidth();
  vertical(W + 5, 0, H, H);
  horizontal(H + 6, side + B, side, B);
  // The left slope width is dimensioned for dams alone, the right one for every item. Partial
  // widths share the row at H + 6, and the total stands above them at H + 10.
  if (IsDam()) horizontal(H + 6, side, 0, side);
  const float sideRight = SlopeWidthRight();
  horizontal(H + 6, W, W - sideRight, sideRight);
  horizontal(H + 10, W, 0, W);
  if (m_bBerm) {
    const float hb = m_fBermHeight, wb = m_fBermWidth, run = m_fBermHeight * m_fBermSlope;
    vertical(-5, 0, hb, hb);
    horizontal(H + 6, run + wb, run, wb);
    horizontal(H + 6, run, 0, run);
  }
  return 1;
}

int CSoftSoilData::DrawPreloadLabel(CBase_SGT* canvas) {
  if (!canvas) return 0;
  canvas->Push_ENV();
  const float g = LoadUnitWeight(*this, 0.001f);
  // Centres the preload on the crest: a top width of 10 and a preload width of 6 leave 2 m on
  // either side.
  const float x = SlopeWidth() + (m_fTopWidth - m_fPreloadWidth) / 2, H = m_fEmbHeight;
  DrawStandingBox(canvas, x * kMm, H * kMm, m_fPreloadWidth * kMm, m_fPreloadQ / g * kMm);
  canvas->SetCurStyle("HZ");
  CString text;
  text.Format("超载预压=%.1fkPa", m_fPreloadQ);
  canvas->Draw_Text((x + m_fPreloadWidth + 0.2f) * kMm, (H + 0.5f) * kMm, 1500, 0, text);
  canvas->Pop_ENV();
  return 1;
}

int CSoftSoilData::DrawCircleMarks(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const float xc = CentreLineX();
  // Both result positions are offsets from the centre line, not from the left toe as most other x
  // values are.
  const float xs = (xc + m_fSettleOutX) * kMm;
  canvas->Draw_Line(xs, 2 * kMm, xs, -BaseWidth() / 2 * kMm);
  const float cx = (xc + m_fConsolOutX) * kMm, cy = -m_fConsolOutDepth * kMm;
  for (float r : {1000.0f, 700.0f, 400.0f}) canvas->Draw_Circle(cx, cy, r);
  return 1;
}

int CSoftSoilData::DrawAxisMark(CBase_SGT* canvas) {
  if (!canvas) return 0;
  // Arms, dot and letters all derive from half the embankment height, so the mark grows with the
  // drawing.
  const float a = m_fEmbHeight / 2, am = a * kMm, h = am / 5;
  canvas->Push_ENV();
  canvas->m_fArrowLen *= 8;
  canvas->m_fArrowWidth *= 8;
  canvas->Draw_DoNut(0, 0, 0, am / 15);
  canvas->DrawLineArrow(0, 0, am, 0);
  canvas->DrawLineArrow(0, 0, 0, am);
  canvas->Draw_Text(am, 0.2f * kMm, h, 0, "X");
  canvas->Draw_Text(1 * kMm, (a - a / 5) * kMm, h, 0, "Y");
  canvas->Pop_ENV();
  return 1;
}

int CSoftSoilData::DrawSketch(CBase_SGT* canvas) {
  if (canvas) canvas->Push_ENV();
  // Calling through a member pointer still dispatches virtually, so a step replaced in a derived
  // item is the one that runs. Steps run even without a canvas, because DrawEpsStack also changes
  // the item.
  auto step = [&](const char* colour, int (CSoftSoilData::*draw)(CBase_SGT*)) {
    if (canvas) canvas->SetCurColor(colour);
    (this->*draw)(canvas);
  };
  // A negative sketch mode leaves out just the outline and the dimensions.
  if (m_nSketchMode >= 0) step("7", &CSoftSoilData::DrawEmbankment);
  step("1", &CSoftSoilData::DrawSurcharges);
  if (!m_bEps || (IsWidening() && m_nOutlineMode == 0)) step("7", &CSoftSoilData::DrawEmbLayerBoundaries);
  if (m_bFlyAsh) step("7", &CSoftSoilData::DrawFlyAsh);
  if (m_bBerm) step("7", &CSoftSoilData::DrawBerm);
  step("7", &CSoftSoilData::DrawSoilLayers);
  if (m_bShallow) step("3", &CSoftSoilData::DrawShallowTreatment);
  if (m_bCushion) step("2", &CSoftSoilData::DrawCushion);
  if (m_bGeogrid) step("1", &CSoftSoilData::DrawGeogrids);
  if (m_bDrains) step("4", &CSoftSoilData::DrawDrains);
  if (m_bGranular) step("5", &CSoftSoilData::DrawGranularPiles);
  if (m_bCementSoil) step("6", &CSoftSoilData::DrawCementSoilPiles);
  if (m_bRigidPiles) step("3", &CSoftSoilData::DrawRigidPiles);
  // This step changes the embankment layers, so its place matters: the surcharges above use the
  // layers as they were on entry, while the foam soil and preload steps below read the stack's.
  if (m_bEps && !IsWidening()) step("3", &CSoftSoilData::DrawEpsStack);
  if (m_bFoamSoil && !IsWidening()) step("3", &CSoftSoilData::DrawFoamSoil);
  step("5", &CSoftSoilData::DrawGroundwaterLine);
  if (m_nSketchMode >= 0) step("5", &CSoftSoilData::DrawDimensions);
  if (m_bSurchargePreload && m_bPreloadActive) step("2", &CSoftSoilData::DrawPreloadLabel);
  step("1", &CSoftSoilData::DrawCircleMarks);
  step("1", &CSoftSoilData::DrawAxisMark);
  // Trimming waits until all steps are done, so DrawEpsStack has drawn the stack as it stood
  // before. It happens without a canvas too.
  if (!m_bRebuildLoads) TrimEpsStack(m_fEmbHeight);
  if (canvas) canvas->Pop_ENV();
  return 1;
}

namespace {

constexpr float kCurveAxis = 8000;  // both axes of a compression curve, mm
constexpr float kSameValue = 0.1f;

bool Near(float a, float b) { return std::fabs(a - b) < kSameValue; }

// The e-lgp plot: pressure axis 10 .. L with decade grid lines.
void DrawLogCurve(CBase_SGT* canvas, float ox, float oy, const float* p, const float* e, int n, float pmax,
                  float ymin, float ymax) {
  float L = 5000;
  // The number of lines must match L: 10 to 100 by tens is 10 lines, 200 to 1000 by hundreds is 9,
  // and each further thousand adds one, so 2000 needs 20 and 5000 needs 23.
  int lines = 23;
  if (pmax <= 2000) L = 2000, lines = 20;
  else if (pmax <= 3000) L = 3000, lines = 21;
  else if (pmax <= 4000) L = 4000, lines = 22;
  // The axis starts at 10, whose logarithm is 1. With L = 2000 the span is 2.301, and a pressure
  // of 100 lies 8000 / 2.301, about 3477 mm, from the origin.
  const float lgSpan = std::log10(L) - 1;
  auto xAt = [&](float pressure) { return (std::log10(pressure) - 1) * kCurveAxis / lgSpan; };

  canvas->SetCurColor("2");
  canvas->Draw_Curve(ox, oy, n, p, e, 10, L, ymin, ymax, kCurveAxis, kCurveAxis, 10, 10, "lgp(kPa)", "e", 1, 0, 0);
  static const float kLabelled[] = {20, 30, 50, 100, 200, 300, 500, 1000, 2000, 3000, 4000};
  CString text;
  float pressure = 0;
  for (int i = 0; i < lines; ++i) {
    // The margin lets the step change at 100 and 1000 even if the running sum is slightly off.
    pressure += pressure < 100 - kSameValue ? 10 : pressure < 1000 - kSameValue ? 100 : 1000;
    const float x = ox + xAt(pressure);
    const bool end = Near(pressure, 10) || Near(pressure, L);
    bool labelled = end;
    for (float v : kLabelled) labelled |= Near(pressure, v) && v < L - kSameValue;
    canvas->SetCurColor(end ? "2" : "8");
    canvas->Draw_Line(x, oy, x, oy + kCurveAxis);
    if (labelled) {
      text.Format("%.0f", pressure);
      canvas->SetCurColor("2");
      canvas->Draw_Text(x - 200, oy - 350, 250, 0, text);
    }
  }
  // The first point lies at zero pressure, off the logarithmic axis.
  std::vector<float> xs, ys;
  // The caller guarantees ymax above ymin, so the division below is defined.
  const float span = ymax - ymin;
  for (int i = 1; i < n; ++i) {
    if (p[i] <= 0) continue;
    xs.push_back(ox + xAt(p[i]));
    ys.push_back(oy + (e[i] - ymin) * kCurveAxis / span);
  }
  canvas->SetCurColor("3");
  if (xs.size() >= 2) canvas->Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
}

}  // namespace

int DrawCompressionCurve(float ox, float oy, CBase_SGT* canvas, int type, const float* pressures,
                         const float* values, int count) {
  if (!canvas || !pressures || !values || count < 2) return 0;
  // Types 2 and 3 hold one value per pressure interval, so the last entry has no interval after it
  // and must not stretch the axis. As count is at least 2, one value remains.
  const int ranged = type == 2 || type == 3 ? count - 1 : count;
  float pmax = pressures[0], vmax = values[0], vmin = values[0];
  for (int i = 0; i < count; ++i) pmax = std::max(pmax, pressures[i]);
  for (int i = 0; i < ranged; ++i) vmax = std::max(vmax, values[i]), vmin = std::min(vmin, values[i]);
  const float ymin = 0;
  // Leaves a third of the spread free above the curve: values from 0.6 to 0.9 give an axis up to
  // 1.0. Values that are all zero would give an axis of no height, so it then becomes 1.
  float ymax = vmax + (vmax - vmin) / 3;
  if (ymax - ymin < 1e-6f) ymax = ymin + 1;
  if (pmax < 1e-6f) pmax = 1;

  canvas->Push_ENV();
  canvas->SetCurStyle("HZ");
  static const char* const kTitles[4][2] = {{"p(kPa)", "e"}, {"lgp(kPa)", "e"}, {"p(kPa)", "Es(MPa)"}, {"p(kPa)", "av"}};
  const int t = std::clamp(type, 0, 3);
  if (t == 1) {
    DrawLogCurve(canvas, ox, oy, pressures, values, count, pmax, ymin, ymax);
  } else {
    // Interval values are drawn over their intervals: each one also at the start of its interval.
    std::vector<float> second(values, values + count);
    if (t != 0)
      for (int i = count - 1; i >= 1; --i) second[i] = values[i - 1];
    canvas->SetCurColor("2");
    canvas->Draw_Curve2(ox, oy, count, pressures, values, second.data(), 0, pmax, ymin, ymax, kCurveAxis, kCurveAxis,
                        10, 10, kTitles[t][0], kTitles[t][1], 1, 0, 0);
    // The second pass differs in colour and two flags only. Ranges and sizes must stay the same in
    // both calls, or the passes would no longer lie on one scale.
    canvas->SetCurColor("3");
    canvas->Draw_Curve2(ox, oy, count, pressures, values, second.data(), 0, pmax, ymin, ymax, kCurveAxis, kCurveAxis,
                        10, 10, kTitles[t][0], kTitles[t][1], 0, 1, 0);
  }
  canvas->Pop_ENV();
  return 1;
}
