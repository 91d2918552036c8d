// The calculation sketch and the result drawings of a treatment item: the
// section (and plan) of the treatment, the stresses with depth, the
// settlement with depth, and the construction drawing on its sheet.
//
// Choices:
// - One section routine serves the sketch (a fixed drawing width) and the
//   construction drawing (the item's scale, with view titles); the stress and
//   settlement drawings draw their curves over the sketch's section, in its scale.
// - A point at x (m, 0 on the foundation axis) and depth z (m) is drawn at
//   (k x, -k z); the plan lies above the ground line.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "grout/treat_item.h"

namespace {

struct Scale {
  float k = 1.0f;      // drawing units per metre
  float h = 40.0f;     // text height for placing
  float left = 0.0f;   // the drawing's horizontal range (m)
  float right = 0.0f;
  int sheet = 0;       // 1: the construction drawing
};

// The program's pens. A sketch is some 1000 units wide whatever the ground;
// a sheet is drawn in paper millimetres. The drawings scale these sizes
// themselves (text twice the pen's, the dimension text and arrows divided),
// so a pen starts with the sizes that, so divided, read on its page.
void PenSizes(CBase_SGT& d, bool sheet) {
  DxfDimStyle& st = d.m_DimStyle;
  if (sheet) {
    d.m_fTextHeight = 3.5f;
    d.m_fArrowLen = 4.2f;
    d.m_fArrowWidth = 1.4f;
    st.fTextSize = 30.0f;
    st.fArrowSize = 17.5f;
    st.fArrowWidth = 5.25f;
    st.fExtBeyond = st.fExtOffset = 2.8f;
    st.fTextGap = 1.4f;
    st.fTextClear = 0.7f;
  } else {
    d.m_fTextHeight = 30.0f;
    d.m_fArrowLen = 30.0f;
    d.m_fArrowWidth = 10.0f;
    st.fTextSize = 30.0f;
    st.fArrowSize = 125.0f;
    st.fArrowWidth = 37.5f;
    st.fExtBeyond = st.fExtOffset = 20.0f;
    st.fTextGap = 10.0f;
    st.fTextClear = 5.0f;
  }
}

void Prepare(CBase_SGT& d, bool sheet = false) {
  d.New_MemDxf();
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  d.SetCurStyle("HZ");
  PenSizes(d, sheet);
}

// Dimension and label sizes that go with the drawing's text height.
void SizesFor(CBase_SGT& d, float h) {
  DxfDimStyle& st = d.m_DimStyle;
  st.fTextSize = 0.6f * h;
  st.fArrowSize = 0.5f * h;
  st.fArrowWidth = 0.15f * h;
  st.fExtBeyond = 0.4f * h;
  st.fExtOffset = 0.4f * h;
  st.fTextGap = 0.2f * h;
  st.fTextClear = 0.1f * h;
  d.m_fTextHeight = 0.6f * h;
  d.m_fArrowLen = 0.6f * h;
  d.m_fArrowWidth = 0.2f * h;
}

// The scale of a drawing `width` m wide: the item's scale on the sheet, else the
// sketch's fixed width; and the horizontal range with room for the labels.
// On the sheet the text is twice the pen's; the pen's dimension text and
// arrow length and width are divided by `div` (the sketch's by `sketchDiv`).
void SetScale(CBase_SGT& d, const CTreatItem& item, bool sheet, float sketchWidth, float width, float sketchText,
              const float (&div)[3], const float (&sketchDiv)[3], Scale& s) {
  const float* q = sheet ? div : sketchDiv;
  if (sheet) {
    d.SetBiLiChi(1);
    s.k = 1000.0f / std::max(item.m_nDrawScale, 1);
    s.h = 2.0f * d.m_fTextHeight;
  } else {
    d.SetBiLiChi(15);
    s.k = sketchWidth / std::max(width, 0.1f);
    s.h = sketchText;
  }
  d.m_DimStyle.fTextSize /= q[0];
  d.m_DimStyle.fArrowSize /= q[1];
  d.m_DimStyle.fArrowWidth /= q[2];
  s.left = -width / 2 - 10 * s.h / s.k;
  s.right = width / 2 + 10 * s.h / s.k;
}

// The millimetres of a length as the dimensions show them.
std::string Mm(float metres) { return std::to_string(static_cast<int>(metres * 1000.0f + 0.1f)); }

// A chain of equal spacings along one line: one dimension each where its text
// fits between the ends, else one dimension over the whole chain reading
// "n×750=6750", so the texts do not run together.
void DrawSpacingChain(CBase_SGT& d, float x1, float y1, float dx, float dy, int n, float spacing) {
  if (n < 1) return;
  const float room = std::hypot(dx, dy);
  if (d.TextWidth(Mm(spacing).c_str(), d.m_DimStyle.fTextSize) + 2 * d.m_DimStyle.fTextClear < room) {
    for (int j = 0; j < n; ++j)
      d.Draw_Dim_Points(x1 + j * dx, y1 + j * dy, x1 + (j + 1) * dx, y1 + (j + 1) * dy, Mm(spacing).c_str(), 0, 1);
    return;
  }
  const std::string text = std::to_string(n) + "×" + Mm(spacing) + "=" + Mm(spacing * static_cast<float>(n));
  d.Draw_Dim_Points(x1, y1, x1 + n * dx, y1 + n * dy, text.c_str(), 0, 1);
}

std::string Format(const char* fmt, float v) {
  char text[64];
  std::snprintf(text, sizeof text, fmt, v);
  return text;
}

// A sorted list without repeats closer than 0.00001.
std::vector<float> Depths(std::vector<float> z) {
  std::sort(z.begin(), z.end());
  std::vector<float> out;
  for (float v : z)
    if (out.empty() || v - out.back() >= 0.00001f) out.push_back(v);
  return out;
}

// The cushion's section: the input layers down to the drawing depth, their
// bottoms, elevations, thickness dimensions in mm on the left and the water
// table. A boundary stops at the dug slope above the base and at the cushion's
// top edges within it, so that no line crosses the excavation or the cushion.
void DrawCushionLayers(CBase_SGT& d, const CTreatItem& item, const Scale& s, float drawDepth) {
  const CTreatSoilLayers& S = item.m_SoilLayers;
  const float k = s.k, g0 = S.m_fGroundElev;
  const float D = item.m_Foundation.m_fD, z = item.m_Cushion.m_fZ, B1 = item.m_Cushion.m_fB1;
  float top = 0;
  for (int i = 0; i < S.m_nLayers; ++i) {
    const float bottom = top + S.m_Layers[static_cast<size_t>(i)].m_fThick;
    if (bottom > drawDepth) break;
    const float y = -bottom * k;
    d.SetCurColor("8");
    if (bottom <= D) {
      const float slope = B1 / 2 + D - bottom;
      d.Draw_Line(s.left * k, y, -slope * k, y);
      d.Draw_Line(slope * k, y, s.right * k, y);
    } else if (bottom <= D + z) {
      d.Draw_Line(s.left * k, y, -B1 / 2 * k, y);
      d.Draw_Line(B1 / 2 * k, y, s.right * k, y);
    } else {
      d.Draw_Line(s.left * k, y, s.right * k, y);
    }
    d.SetCurColor("7");
    d.Draw_BiaoGao(0.7f * s.right * k, y, g0 - bottom);
    top = bottom;
  }
  if (S.m_fWaterDepth < drawDepth) item.DrawWaterLevelMark(d, -0.7f * s.right * k, -S.m_fWaterDepth * k, s.h / 2, g0 - S.m_fWaterDepth);
  d.SetCurColor("7");
  top = 0;
  for (int i = 0; i < S.m_nLayers; ++i) {
    const float bottom = top + S.m_Layers[static_cast<size_t>(i)].m_fThick;
    if (bottom > drawDepth) break;
    d.Draw_Dim_Points(s.left * k, -top * k, s.left * k, -bottom * k, Mm(bottom - top).c_str(), 1, 1);
    top = bottom;
  }
}

// The pile layout of the plan: columns and rows, the steps and the first column.
struct Grid {
  int cols = 0, rows = 0;
  float cx = 0, cy = 0, x1 = 0, wc = 0, lc = 0;
};

Grid PileGrid(const CTreatMethod& m) {
  Grid g;
  m.GetPileCount(&g.cols, &g.rows, 1.0f);
  m.GetDrawSteps(g.cx, g.cy);
  g.cols = std::max(g.cols, 1);
  g.rows = std::max(g.rows, 1);
  g.x1 = g.cols % 2 == 1 ? -((g.cols - 1) / 2) * g.cx : -g.cx * (g.cols / 2 - 1) - g.cx / 2;
  const float a = m.m_nCushionExtend / 1000.0f;
  g.wc = (g.cols - 1) * g.cx + m.Diameter() + 2 * a;
  g.lc = (g.rows - 1) * g.cy + m.Diameter() + 2 * a;
  return g;
}

void DrawPile(CBase_SGT& d, float x, float top, float length, float diameter, float k) {
  const float xs[4] = {(x - diameter / 2) * k, (x - diameter / 2) * k, (x + diameter / 2) * k, (x + diameter / 2) * k};
  const float ys[4] = {-top * k, -(top + length) * k, -(top + length) * k, -top * k};
  d.Draw_Lines(4, xs, ys);
}

}  // namespace

int CTreatMethod::DrawTreatment(CBase_SGT& d, int withPlan, float x0, float y0, int sheetMode) {
  if (!m_pItem) return 0;
  const CTreatItem& item = *m_pItem;
  CTreatMethod& m = *this;
  const bool sheet = sheetMode != 0;
  Scale s;
  s.sheet = sheetMode;
  d.Push_ENV();
  d.m_fOrgX += d.m_fScale * x0;
  d.m_fOrgY += d.m_fScale * y0;
  d.SetCurStyle("HZ");
  const CTreatFoundation& f = item.m_Foundation;
  const Grid g = PileGrid(m);
  // The pile group's width sets the scale; the margins leave room for the footing and cushion.
  const float W = std::max(m.Diameter() + (g.cols - 1) * g.cx, 0.1f);
  SetScale(d, item, sheet, m.m_fSketchWidth, W, m.m_fTextHeight, {5, 5, 5}, {1, 5, 5}, s);
  m.m_fDrawScale = s.k;
  m.m_fDrawLeft = s.left;
  m.m_fDrawRight = s.right;
  const float k = s.k, h = s.h;
  const float D = f.m_fD, tc = m.CushionThick(), top = D + tc;
  const auto* multi = item.m_nMethod == 11 ? static_cast<const CMultiPileMethod*>(&m) : nullptr;
  const float L = multi ? std::max(multi->m_fLength1, multi->m_fLength2) : m.m_fLength;
  d.SetCurColor("7");
  d.Draw_TuMianXian(s.left * k, 0, -0.3f * k, 0, 0.2f * h);
  d.Draw_TuMianXian(0.3f * k, 0, s.right * k, 0, 0.2f * h);
  f.DrawSymbol(d, k, 0, 0);
  item.m_SoilLayers.DrawLayers(d, s.left, s.right, s.k, sheet ? 1 : 0, 0, 0);
  if (sheet) {
    const float x = s.left + 0.9f * (s.right - s.left);
    d.SetCurColor("7");
    d.Draw_BiaoGao(x * k, -D * k, item.m_SoilLayers.m_fGroundElev - D);
    d.SetCurColor("8");
    d.Draw_Line(f.m_fB / 2 * k, -D * k, x * k + 0.2f * h, -D * k);
  }
  // The cushion and the piles.
  d.SetCurColor("2");
  d.Draw_Rect_LB(g.wc * k, tc * k, -g.wc / 2 * k, -top * k);
  for (int j = 0; j < g.cols; ++j) {
    const float x = g.x1 + j * g.cx;
    if (!multi) {
      d.SetCurColor("3");
      DrawPile(d, x, top, m.m_fLength, m.Diameter(), k);
      continue;
    }
    const float d1 = multi->m_nDiameter1 / 1000.0f, d2 = multi->Diameter();
    const bool odd = (j + 1) % 2 == 1;
    const bool first = multi->m_nFirstRow == 0 ? odd : !odd;
    if (multi->m_nLayout == 1 || first) {
      d.SetCurColor("3");
      DrawPile(d, x, top, multi->m_fLength1, d1, k);
    }
    if (multi->m_nLayout == 1 || !first) {
      d.SetCurColor("1");
      DrawPile(d, x, top, multi->m_fLength2, d2, k);
    }
  }
  // Depth, cushion and pile length on the last column.
  const float xl = (g.x1 + (g.cols - 1) * g.cx) * k;
  d.SetCurColor("7");
  d.Draw_Dim_Points(xl, 0, xl, -D * k, Mm(D).c_str(), 0, 1);
  {
    // A cushion too thin for its text sets it beyond its end, onto the depth's
    // text: that one dimension then stands a little further out. A footing on
    // the piles still tells its cushion of 0 mm.
    const std::string thick = std::to_string(m.m_nCushionThick);
    const bool fits = d.TextWidth(thick.c_str(), d.m_DimStyle.fTextSize) + 2 * d.m_DimStyle.fTextClear < (top - D) * k;
    const float xc = fits ? xl : xl + 3 * h;
    d.Draw_Dim_Points(xc, -D * k, xc, -top * k, thick.c_str(), 0, 1);
  }
  d.Draw_Dim_Points(xl, -top * k, xl, -(top + L) * k, Mm(L).c_str(), 0, 1);
  if (sheet) {
    // Below all of the section: the layers may be drawn deeper than the piles.
    const CFRect r = d.GetFRect();
    item.DrawViewTitle(&d, 0, std::min(r.top, r.bottom) - 2 * h, "剖面图", item.m_nDrawScale, h);
  }
  if (withPlan) {
    const float P = 18 * h / k, ym = P + (g.rows - 1) * g.cy / 2;
    if (sheet) {
      d.SetCurColor("7");
      item.DrawViewTitle(&d, 0, (P - 12 * h / k) * k, "平面图", item.m_nDrawScale, h);
    }
    for (int i = 0; i < g.rows; ++i)
      for (int j = 0; j < g.cols; ++j) {
        const bool staggered = m.m_nLayout != 1;
        if (staggered && (i + j) % 2 != 0) continue;
        float r = m.Diameter() / 2;
        const char* colour = "3";
        if (multi) {
          const bool first = staggered ? ((i % 2 == 0) == (multi->m_nFirstRow == 0)) : (i % 2 == j % 2);
          r = (first ? multi->m_nDiameter1 / 1000.0f : multi->Diameter()) / 2;
          colour = first ? "3" : "1";
        }
        d.SetCurColor(colour);
        d.Draw_Circle((g.x1 + j * g.cx) * k, (P + i * g.cy) * k, r * k);
      }
    const float below = P - 3 * m.Diameter() / 2, above = P + (g.rows - 1) * g.cy + 3 * m.Diameter() / 2;
    d.SetCurColor("8");
    if (f.IsStrip()) {
      d.Draw_Line(-f.m_fB / 2 * k, below * k, -f.m_fB / 2 * k, above * k);
      d.Draw_Line(f.m_fB / 2 * k, below * k, f.m_fB / 2 * k, above * k);
    } else {
      d.Draw_Rect_C(f.m_fB * k, f.m_fL * k, 0, ym * k);
    }
    d.SetCurColor("2");
    if (f.IsStrip()) {
      d.Draw_Line(-g.wc / 2 * k, below * k, -g.wc / 2 * k, above * k);
      d.Draw_Line(g.wc / 2 * k, below * k, g.wc / 2 * k, above * k);
      d.SetCurColor("7");
      item.DrawBreakLine(&d, -g.wc / 2 * k, below * k, g.wc / 2 * k, below * k, 3 * h, 2 * h, 0.5f * h);
      item.DrawBreakLine(&d, -g.wc / 2 * k, above * k, g.wc / 2 * k, above * k, 3 * h, 2 * h, 0.5f * h);
    } else {
      d.Draw_Rect_C(g.wc * k, g.lc * k, 0, ym * k);
    }
    d.SetCurColor("7");
    DrawSpacingChain(d, g.x1 * k, P * k - 5 * h, g.cx * k, 0, g.cols - 1, g.cx);
    const float xr = (g.x1 + (g.cols - 1) * g.cx) * k + 4 * h;
    DrawSpacingChain(d, xr, P * k, 0, g.cy * k, g.rows - 1, g.cy);
    d.Draw_Dim_Points(-f.m_fB / 2 * k, P * k - 2 * h, f.m_fB / 2 * k, P * k - 2 * h, Mm(f.m_fB).c_str(), 0, 1);
    if (!f.IsStrip())
      d.Draw_Dim_Points(xl, (ym - f.m_fL / 2) * k, xl, (ym + f.m_fL / 2) * k, Mm(f.m_fL).c_str(), 0, 1);
  }
  d.Pop_ENV();
  return 1;
}

int CTreatCushion::GetPlanExtent(float* e1, float* e2) const {
  if (!e1 || !e2 || !m_pItem) return -1;
  const CTreatFoundation& f = m_pItem->m_Foundation;
  *e1 = f.m_fD + m_fZ + std::max({m_fB1, m_fB2, f.m_fB});
  *e2 = f.IsStrip() ? *e1 : std::max({m_fL1, m_fL2, f.m_fL});
  return 0;
}

int CTreatCushion::GetDrawingExtent(float* e1, float* e2) const {
  if (GetPlanExtent(e1, e2) != 0) return -1;
  const CTreatItem& item = *m_pItem;
  const CTreatSoilLayers& S = item.m_SoilLayers;
  *e2 = std::max(*e2, item.m_Foundation.m_fD + m_fZ);
  float depth = 0;
  for (int i = 0; i < S.m_nLayers; ++i) depth += S.m_Layers[static_cast<size_t>(i)].m_fThick;
  if (depth > item.m_fDrawDepth) *e2 = std::max(*e2, depth);
  if (S.m_fWaterDepth > item.m_fDrawDepth && S.m_fWaterDepth > *e2) *e2 = S.m_fWaterDepth;
  return 0;
}

int CTreatCushion::Draw(CBase_SGT& d, int plan, float x, float y, int construction) {
  if (!m_pItem) return 0;
  const CTreatItem& item = *m_pItem;
  const CTreatCushion& c = *this;
  const bool withPlan = plan != 0, sheet = construction != 0;
  d.Push_ENV();
  d.m_fOrgX += d.m_fScale * x;
  d.m_fOrgY += d.m_fScale * y;
  d.SetCurStyle("HZ");
  const CTreatFoundation& f = item.m_Foundation;
  const float D = f.m_fD, z = c.m_fZ, B1 = c.m_fB1, B2 = c.m_fB2;
  float e1 = 0, e2 = 0;
  GetPlanExtent(&e1, &e2);
  Scale s;
  s.sheet = construction;
  SetScale(d, item, sheet, c.m_fDrawBase, e1, c.m_fDrawText, {10, 5, 5}, {1, 5, 5}, s);
  m_fDrawScale = s.k;
  m_fDrawLeft = s.left;
  m_fDrawRight = s.right;
  const float k = s.k, h = s.h;
  const float g0 = item.m_SoilLayers.m_fGroundElev;
  d.SetCurColor("7");
  d.Draw_TuMianXian(s.left * k, 0, (-B1 / 2 - D) * k, 0, h / 2);
  d.Draw_TuMianXian((B1 / 2 + D) * k, 0, s.right * k, 0, h / 2);
  d.Draw_Line(-B1 / 2 * k, -D * k, (-B1 / 2 - D) * k, 0);
  d.Draw_Line(B1 / 2 * k, -D * k, (B1 / 2 + D) * k, 0);
  d.SetCurColor("8");
  d.Draw_Line((-B1 / 2 - D) * k, 0, -0.3f * k, 0);
  d.Draw_Line(0.3f * k, 0, (B1 / 2 + D) * k, 0);
  d.SetCurColor("7");
  d.Draw_BiaoGao(0.7f * s.right * k, 0, g0);
  f.DrawSymbol(d, k, 0, 0);
  if (sheet) {
    d.Draw_BiaoGao(0.7f * s.right * k, -D * k, g0 - D);
    d.Draw_Line(f.m_fB / 2 * k, -D * k, 0.7f * s.right * k + 0.2f * h, -D * k);
  } else {
    DrawCushionLayers(d, item, s, item.m_fDrawDepth);
  }
  d.SetCurColor("2");
  const float xs[5] = {-B1 / 2 * k, -B2 / 2 * k, B2 / 2 * k, B1 / 2 * k, -B1 / 2 * k};
  const float ys[5] = {-D * k, -(D + z) * k, -(D + z) * k, -D * k, -D * k};
  d.Draw_Lines(5, xs, ys);
  const float yb = -(D + z) * k;
  const float wmax = std::max(B1, B2), wmin = std::min(B1, B2);
  if (std::fabs(B1 - B2) >= 0.001f) {
    d.Draw_Dim_Points(-wmax / 2 * k, yb, -wmin / 2 * k, yb, Mm((wmax - wmin) / 2).c_str(), 0, 1);
    d.Draw_Dim_Points(-wmin / 2 * k, yb, wmin / 2 * k, yb, Mm(wmin).c_str(), 0, 1);
    d.Draw_Dim_Points(wmin / 2 * k, yb, wmax / 2 * k, yb, Mm((wmax - wmin) / 2).c_str(), 0, 1);
  } else {
    d.Draw_Dim_Points(-B2 / 2 * k, yb, B2 / 2 * k, yb, Mm(B2).c_str(), 0, 1);
  }
  const float xd = -wmax / 2 * k;
  d.Draw_Dim_Points(xd, -D * k, xd, -(D + z) * k, Mm(z).c_str(), 1, 1);
  d.Draw_Dim_Points(xd, 0, xd, -D * k, Mm(D).c_str(), 1, 1);
  if (sheet) {
    d.SetCurColor("7");
    item.DrawViewTitle(&d, 0, -(D + z) * k - 5 * h, "剖面图", item.m_nDrawScale, h);
  }
  if (withPlan) {
    // The plan stands below the section: below its title on the sheet, below
    // the drawn layers in the sketch.
    float lowest = D + z;
    if (!sheet) {
      float bottom = 0;
      for (int i = 0; i < item.m_SoilLayers.m_nLayers; ++i) {
        bottom += item.m_SoilLayers.m_Layers[static_cast<size_t>(i)].m_fThick;
        if (bottom > item.m_fDrawDepth) break;
        lowest = std::max(lowest, bottom);
      }
    }
    const float half = f.IsStrip() ? 1.0f : std::max({c.m_fL1, c.m_fL2, f.m_fL}) / 2;
    float ym = -lowest * k - (sheet ? 10 : 6) * h - half * k;
    // On the sheet the section's ground stands a fifth up the sheet, so a deep
    // section or a long plan would put the plan's title and dimensions below
    // the sheet's edge; such a plan stands above the ground line instead, clear
    // of the ground's elevation mark. The sheet's corner is the pen's origin.
    const float titleDrop = 6.55f * h, floor = -y + 10.0f;
    if (sheet && ym - half * k - titleDrop < floor) ym = 6 * h + titleDrop + half * k;
    if (sheet) {
      d.SetCurColor("7");
      item.DrawViewTitle(&d, 0, ym - half * k - 6 * h, "平面图", item.m_nDrawScale, h);
    }
    if (!f.IsStrip()) {
      const float lmax = std::max(c.m_fL1, c.m_fL2), lmin = std::min(c.m_fL1, c.m_fL2);
      d.SetCurColor("7");
      d.Draw_Rect_C(wmax * k, lmax * k, 0, ym);
      d.Draw_Rect_C(wmin * k, lmin * k, 0, ym);
      d.SetCurColor("2");
      d.Draw_Rect_C(f.m_fB * k, f.m_fL * k, 0, ym);
      d.SetCurColor("7");
      d.Draw_Dim_Points(-wmax / 2 * k, ym - lmax / 2 * k - 2 * h, wmax / 2 * k, ym - lmax / 2 * k - 2 * h, Mm(wmax).c_str(), 0, 1);
      d.Draw_Dim_Points(wmax / 2 * k + 2 * h, ym - lmax / 2 * k, wmax / 2 * k + 2 * h, ym + lmax / 2 * k, Mm(lmax).c_str(), 0, 1);
      // The smaller outline's sizes stand outside the larger's, the footing's
      // on the other two sides, so that no two texts meet.
      if (wmax - wmin >= 0.001f || lmax - lmin >= 0.001f) {
        d.Draw_Dim_Points(-wmin / 2 * k, ym - lmax / 2 * k - 4 * h, wmin / 2 * k, ym - lmax / 2 * k - 4 * h, Mm(wmin).c_str(), 0, 1);
        d.Draw_Dim_Points(wmax / 2 * k + 4 * h, ym - lmin / 2 * k, wmax / 2 * k + 4 * h, ym + lmin / 2 * k, Mm(lmin).c_str(), 0, 1);
      }
      const float xf = -std::max(wmax, f.m_fB) / 2 * k - 2 * h, yf = ym + half * k + 2 * h;
      d.Draw_Dim_Points(-f.m_fB / 2 * k, yf, f.m_fB / 2 * k, yf, Mm(f.m_fB).c_str(), 1, 1);
      d.Draw_Dim_Points(xf, ym - f.m_fL / 2 * k, xf, ym + f.m_fL / 2 * k, Mm(f.m_fL).c_str(), 1, 1);
    } else {
      const float run = half * k;
      auto edges = [&](float w) {
        d.Draw_Line(-w / 2 * k, ym - run, -w / 2 * k, ym + run);
        d.Draw_Line(w / 2 * k, ym - run, w / 2 * k, ym + run);
      };
      d.SetCurColor("2");
      edges(f.m_fB);
      d.SetCurColor("7");
      edges(B1);
      if (std::fabs(B1 - B2) > 0.01f) edges(B2);
      d.Draw_Dim_Points(-B1 / 2 * k, ym - run - 2 * h, B1 / 2 * k, ym - run - 2 * h, Mm(B1).c_str(), 0, 1);
      d.Draw_Dim_Points(-f.m_fB / 2 * k, ym - run - 4 * h, f.m_fB / 2 * k, ym - run - 4 * h, Mm(f.m_fB).c_str(), 0, 1);
      if (std::fabs(B1 - B2) > 0.01f)
        d.Draw_Dim_Points(-B2 / 2 * k, ym + run + 2 * h, B2 / 2 * k, ym + run + 2 * h, Mm(B2).c_str(), 1, 1);
    }
  }
  d.Pop_ENV();
  return 1;
}

int CTreatItem::DrawWaterLevelMark(CBase_SGT& d, float x, float y, float size, float value) const {
  d.SetCurColor("5");
  d.Draw_Text(x - size, y + size, size, 0, Format("%.3f", value).c_str());
  const float xs[4] = {x, x - size, x + size, x}, ys[4] = {y, y + size, y + size, y};
  d.Draw_Lines(4, xs, ys);
  d.Draw_Line(x - 3 * size, y, x + 3 * size, y);
  d.Draw_Line(x - size, y - size / 2, x + size, y - size / 2);
  d.Draw_Line(x - size / 2, y - size, x + size / 2, y - size);
  return 1;
}

int CTreatItem::DrawViewTitle(CBase_SGT* d, float x, float y, const char* title, int scale, float h) const {
  if (!d) return -1;
  d->Draw_Text(x - 1.5f * h, y, h, 0, title ? title : "");
  d->Draw_Line(x - 3.5f * h, y - h / 2, x + 3.5f * h, y - h / 2);
  d->Draw_Pline(x - 3.5f * h, y - h / 4, x + 3.5f * h, y - h / 4, 0.1f * h, 0.1f * h);
  d->Draw_Text(x + 1.5f * h, y, h / 2, 0, ("1:" + std::to_string(scale)).c_str());
  return 0;
}

// The line on e beyond both ends, a zigzag of amplitude a and length t at its
// middle; a slanting line is not cut.
int CTreatItem::DrawBreakLine(CBase_SGT* d, float x1, float y1, float x2, float y2, float e, float a, float t) const {
  if (!d || std::hypot(x2 - x1, y2 - y1) < 0.00001f) return -1;
  a = std::fabs(a);
  t = std::fabs(t);
  const bool vertical = std::fabs(x2 - x1) < 0.00001f, horizontal = std::fabs(y2 - y1) < 0.00001f;
  if (!vertical && !horizontal) return 0;
  // Along the line from its lower (left) end: u; across it: v.
  const float u1 = vertical ? std::min(y1, y2) : std::min(x1, x2), u2 = vertical ? std::max(y1, y2) : std::max(x1, x2);
  const float v = vertical ? x1 : y1, m = (u1 + u2) / 2;
  auto P = [&](float u, float w, float& x, float& y) {
    x = vertical ? v + w : u;
    y = vertical ? u : v + w;
  };
  float xs[6], ys[6];
  const float us[6] = {u1 - e, m - t / 2, m - t / 4, m + t / 4, m + t / 2, u2 + e};
  const float ws[6] = {0, 0, a, -a, 0, 0};
  for (int i = 0; i < 6; ++i) P(us[i], ws[i], xs[i], ys[i]);
  d->Draw_Lines(6, xs, ys);
  return 0;
}

// All in colour 8: the boundaries across the range, elevation marks at nine
// tenths of it (the ground surface's always, the boundaries' unless only the
// layers are wanted), and otherwise the thicknesses on the left and the water
// table near the left end.
int CTreatSoilLayers::DrawLayers(CBase_SGT& d, float xl, float xr, float s, int layersOnly, float x0, float y0) const {
  float drawDepth = 0;
  for (int i = 0; i < m_nLayers; ++i) drawDepth += m_Layers[static_cast<size_t>(i)].m_fThick;
  if (m_pItem) drawDepth = m_pItem->m_fDrawDepth;
  const float g0 = m_fGroundElev, XL = x0 + s * xl, XR = x0 + s * xr;
  const float xMark = x0 + s * (xl + 0.9f * (xr - xl));
  d.Push_ENV();
  d.SetCurColor("8");
  d.Draw_BiaoGao(xMark, y0, g0);
  float top = 0;
  for (int i = 0; i < m_nLayers; ++i) {
    const float bottom = top + m_Layers[static_cast<size_t>(i)].m_fThick;
    if (bottom > drawDepth) break;
    d.Draw_Line(XL, y0 - s * bottom, XR, y0 - s * bottom);
    if (!layersOnly) {
      d.Draw_BiaoGao(xMark, y0 - s * bottom, g0 - bottom);
      d.Draw_Dim_Points(XL, y0 - s * top, XL, y0 - s * bottom, Format("%.3f", bottom - top).c_str(), 1, 1);
    }
    top = bottom;
  }
  if (!layersOnly && m_pItem && m_fWaterDepth < drawDepth)
    m_pItem->DrawWaterLevelMark(d, x0 + s * 0.9f * xl, y0 - s * m_fWaterDepth, d.m_fTextHeight, g0 - m_fWaterDepth);
  d.Pop_ENV();
  return 1;
}

int CTreatFoundation::DrawSymbol(CBase_SGT& d, float k, float x, float y) const {
  const float B = m_fB, D = m_fD;
  d.SetCurColor("7");
  const float xs[8] = {x - 0.3f * k, x - 0.3f * k, x - B / 2 * k, x - B / 2 * k,
                       x + B / 2 * k, x + B / 2 * k, x + 0.3f * k, x + 0.3f * k};
  const float ys[8] = {y + D / 2 * k, y - D / 2 * k, y - D / 2 * k, y - D * k, y - D * k, y - D / 2 * k, y - D / 2 * k, y + D / 2 * k};
  d.Draw_Lines(8, xs, ys);
  d.Draw_Line(x - 0.6f * k, y + D / 2 * k, x + 0.6f * k, y + D / 2 * k);
  // The column is cut, not ended: a break mark on its cap.
  const float bx[4] = {x - 0.1f * k, x, x, x + 0.1f * k};
  const float by[4] = {y + D / 2 * k, y + (D / 2 + 0.3f) * k, y + (D / 2 - 0.3f) * k, y + D / 2 * k};
  d.Draw_Lines(4, bx, by);
  return 1;
}

void SetTreatPenSizes(CBase_SGT& d, bool sheet) { PenSizes(d, sheet); }

int CTreatItem::DrawSketch(const char* path) {
  // The canvas as the input dialog prepares it, so a calculation run without
  // the dialog writes the very sketch the dialog would have shown.
  CBase_SGT d;
  d.New_MemDxf();
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  SetTreatPenSizes(d);
  DrawSketch(d);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

int CTreatItem::DrawSketch(CBase_SGT& d) {
  d.Push_ENV();
  d.SetCurStyle("HZ");
  if (m_nMethod == 0) m_Cushion.Draw(d, 1, 0, 0, 0);
  else if (CTreatMethod* m = GetMethod()) m->DrawTreatment(d, 1, 0, 0, 0);
  d.Pop_ENV();
  return 1;
}

void CTreatItem::DrawLayoutPicture(CBase_SGT& d) {
  // The plan the foundation page's symbols refer to: the footing B x L with its
  // moments, and the piles with their spacings (or the cushion's outlines).
  Prepare(d);
  const CTreatFoundation& f = m_Foundation;
  const float k = 100.0f, h = 25.0f;
  SizesFor(d, h);
  const float B = f.m_fB * k, L = (f.IsStrip() ? std::max(f.m_fB, 2.0f) : f.m_fL) * k;
  d.SetCurColor("7");
  if (f.IsStrip()) {
    d.Draw_Line(-B / 2, -L / 2, -B / 2, L / 2);
    d.Draw_Line(B / 2, -L / 2, B / 2, L / 2);
  } else {
    d.Draw_Rect_C(B, L, 0, 0);
    d.DrawLineArrow(0, 0, B / 2 + 2 * h, 0);
    d.Draw_Text(B / 2 + 2.5f * h, -h / 2, h, 0, "Mx");
    d.DrawLineArrow(0, 0, 0, L / 2 + 2 * h);
    d.Draw_Text(h / 2, L / 2 + 2 * h, h, 0, "My");
  }
  d.Draw_Dim_Points(-B / 2, -L / 2 - 2 * h, B / 2, -L / 2 - 2 * h, "B", 0, 1);
  if (!f.IsStrip()) d.Draw_Dim_Points(-B / 2 - 2 * h, -L / 2, -B / 2 - 2 * h, L / 2, "L", 1, 1);
  if (m_nMethod == 0) {
    const CTreatCushion& c = m_Cushion;
    d.SetCurColor("2");
    const float l1 = (f.IsStrip() ? L / k : c.m_fL1) * k, l2 = (f.IsStrip() ? L / k : c.m_fL2) * k;
    d.Draw_Rect_C(c.m_fB1 * k, l1, 0, 0);
    d.Draw_Rect_C(c.m_fB2 * k, l2, 0, 0);
    d.Draw_Dim_Points(-c.m_fB1 * k / 2, l1 / 2 + 2 * h, c.m_fB1 * k / 2, l1 / 2 + 2 * h, "B1", 1, 1);
    d.Draw_Dim_Points(-c.m_fB2 * k / 2, l2 / 2 + 4 * h, c.m_fB2 * k / 2, l2 / 2 + 4 * h, "B2", 1, 1);
    return;
  }
  const CTreatMethod* m = GetMethod();
  if (!m) return;
  const Grid g = PileGrid(*m);
  const float y1 = -(g.rows - 1) * g.cy / 2;
  for (int i = 0; i < g.rows; ++i)
    for (int j = 0; j < g.cols; ++j) {
      if (m->m_nLayout != 1 && (i + j) % 2 != 0) continue;
      d.SetCurColor("3");
      d.Draw_Circle((g.x1 + j * g.cx) * k, (y1 + i * g.cy) * k, m->Diameter() / 2 * k);
    }
  d.SetCurColor("7");
  const float top = (y1 + (g.rows - 1) * g.cy) * k + 2 * h;
  const float step = m->m_nLayout == 1 ? g.cx : 2 * g.cx;
  if (g.cols > 1)
    d.Draw_Dim_Points(g.x1 * k, top, (g.x1 + step) * k, top, m->m_nLayout == 2 ? "s" : "dx", 1, 1);
  if (g.rows > 1 && m->m_nLayout != 2) {
    const float right = (g.x1 + (g.cols - 1) * g.cx) * k + 2 * h;
    d.Draw_Dim_Points(right, y1 * k, right, (y1 + g.cy) * k, "dy", 0, 1);
  }
}

namespace {

// A polyline through the values vs (kPa) at the depths ds, on the stress
// drawing's value axis.
void StressLine(CBase_SGT& d, float x0, float perKpa, float k, const std::vector<float>& vs, const std::vector<float>& ds) {
  if (vs.size() < 2) return;
  std::vector<float> xs, ys;
  for (size_t i = 0; i < vs.size(); ++i) {
    xs.push_back(x0 + vs[i] * perKpa);
    ys.push_back(-ds[i] * k);
  }
  d.Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
}

// The legend, the value axis and the grid of 100 to 500 kPa.
void StressFrame(CBase_SGT& d, float labels, float h, float x0, float perKpa, float k, float T, const char* pczColour) {
  struct Key {
    float x, y;
    const char* colour;
    const char* text;
  } keys[] = {{labels, 10 * h, pczColour, "pcz      自重应力"},
              {labels, 8.5f * h, "4", "pz       附加压力"},
              {0, 10 * h, "6", "pz + pcz"},
              {0, 8.5f * h, "1", "fz       承载力"}};
  for (const Key& key : keys) {
    d.SetCurColor(key.colour);
    d.Draw_Line(key.x, key.y, key.x + 5 * h, key.y);
    d.Draw_Text(key.x + 6 * h, key.y - 0.25f * h, h * 0.7f, 0, key.text);
  }
  d.SetCurColor("8");
  d.Draw_Line(x0, 0, x0, -T * k);
  for (int v = 100; v <= 500; v += 100) {
    d.SetCurColor("8");
    d.Draw_Line(x0 + v * perKpa, 0, x0 + v * perKpa, -T * k);
    d.SetCurColor("7");
    d.Draw_Text(x0 + v * perKpa - h, -T * k - 2 * h, h * 0.7f, 0, std::to_string(v).c_str());
  }
}

// Where a stress drawing puts its values: the value axis at x0 with perKpa a
// kPa, depths scaled by k, the labels' column, the text size and the depth drawn.
struct StressAxes {
  float x0, perKpa, k, labels, h, T;
};

// The additional pressure with its labels, its sum with the self-weight
// stress, and the frame: the part every stress drawing shares.
void PressureLinesAndFrame(CBase_SGT& d, const CTreatSoilLayers& layers, const std::vector<float>& pz, const std::vector<float>& zs,
                           const StressAxes& a, float labelHeight, const char* pczColour) {
  d.SetCurColor("4");
  for (size_t i = 0; i < pz.size(); ++i) d.Draw_Text(a.labels + 5 * a.h, -zs[i] * a.k, labelHeight, 0, Format("%6.1f", pz[i]).c_str());
  StressLine(d, a.x0, a.perKpa, a.k, pz, zs);
  std::vector<float> sum;
  for (size_t i = 0; i < pz.size(); ++i) sum.push_back(pz[i] + layers.GetSelfWeightStress(0.0f, zs[i], 0));
  d.SetCurColor("6");
  StressLine(d, a.x0, a.perKpa, a.k, sum, zs);
  StressFrame(d, a.labels, a.h, a.x0, a.perKpa, a.k, a.T, pczColour);
}

// The cumulative settlement down the rows, from the base: a polyline with
// each point's value and the curve's caption at its end.
void SettlementCurve(CBase_SGT& d, float x0, float perMm, float k, float base, float labelHeight, float h,
                     const std::vector<float>& zs, const std::vector<float>& ss, const char* colour, float labelGap,
                     const char* caption, float capDx, float capDy) {
  std::vector<float> xs{x0}, ys{-base * k};
  float sum = 0;
  d.SetCurColor(colour);
  for (size_t i = 0; i < zs.size(); ++i) {
    sum += ss[i];
    xs.push_back(x0 + sum * perMm);
    ys.push_back(-(base + zs[i]) * k);
    d.Draw_Text(xs.back() + labelGap, ys.back(), labelHeight, 0, Format("%.2f", sum).c_str());
  }
  d.Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
  d.Draw_Text(xs.back() + capDx, ys.back() + capDy, h * 0.6f, 0, caption);
}

}  // namespace

int CTreatCushion::DrawStressDistribution(const char* path) {
  if (!m_pItem) return 0;
  CTreatItem& item = *m_pItem;
  std::vector<float> zs, pz;
  CheckUnderlyingLayers(nullptr, &zs, &pz);
  if (zs.size() < 2) return 0;
  CBase_SGT d;
  Prepare(d);
  Draw(d, 0, 0, 0, 0);
  const float k = m_fDrawScale, h = m_fDrawText, r = item.m_fStressScale;
  const float x0 = k * item.m_Foundation.m_fX0, perKpa = k * r / 50.0f;
  const float base = item.m_Foundation.m_fD, t = item.GetTreatmentDepth();
  // The cushion's layers hold the cushion in place of the soil it replaced.
  const CTreatSoilLayers layers = BuildCushionLayers(1);
  const float T = layers.GetTotalThickness();
  const float labels = k * m_fDrawLeft;
  std::vector<float> points{base, t, T};
  float z = 0;
  for (int i = 0; i < layers.m_nCalcLayers; ++i) {
    z += layers.m_CalcLayers[static_cast<size_t>(i)].m_fThick;
    if (z > t && z < T - 0.1f) points.push_back(z);
  }
  points = Depths(points);
  points.erase(std::remove_if(points.begin(), points.end(), [&](float v) { return v < base; }), points.end());
  auto label = [&](float x, float zz, float v) { d.Draw_Text(x, -zz * k, h / 2, 0, Format("%6.1f", v).c_str()); };
  // Self-weight stress from the base down.
  std::vector<float> pcz, pczDepth;
  d.SetCurColor("3");
  for (float zz : points) {
    pczDepth.push_back(zz);
    pcz.push_back(layers.GetSelfWeightStress(0.0f, zz, 0));
    label(labels, zz, pcz.back());
  }
  StressLine(d, x0, perKpa, k, pcz, pczDepth);
  // Bearing, a step at each boundary: the values of the layer above and below.
  std::vector<float> fz, fzDepth;
  auto add = [&](float zz, float v) {
    fz.push_back(v);
    fzDepth.push_back(zz);
    label(labels, zz, v);
  };
  d.SetCurColor("1");
  add(base, layers.GetCorrectedBearing(layers.m_fB0, base, 0));
  for (float zz : points) {
    if (zz <= base + 0.001f) continue;
    add(zz, layers.GetCorrectedBearing(layers.m_fB0, zz, 1));
    add(zz, layers.GetCorrectedBearing(layers.m_fB0, zz, 0));
  }
  StressLine(d, x0, perKpa, k, fz, fzDepth);
  PressureLinesAndFrame(d, layers, pz, zs, StressAxes{x0, perKpa, k, labels, h, T}, h / 2, "3");
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

int CTreatMethod::DrawStressDiagram(const char* path) {
  if (!m_pItem) return 0;
  CTreatItem& item = *m_pItem;
  std::vector<float> zs, pz;
  CheckTreatedLayers(nullptr, &zs, &pz);
  if (zs.size() < 2) return 0;
  CBase_SGT d;
  Prepare(d);
  DrawTreatment(d, 0, 0, 0, 0);
  const float k = m_fDrawScale, h = m_fTextHeight, r = item.m_fStressScale;
  const float x0 = k * item.m_Foundation.m_fX0, perKpa = k * r / 50.0f;
  const float base = item.m_Foundation.m_fD, t = item.GetTreatmentDepth();
  const CTreatSoilLayers& layers = item.m_SoilLayers;
  const float T = layers.GetTotalThickness();
  const float labels = k * m_fDrawLeft;
  std::vector<float> points{base, t, T};
  float z = 0;
  for (int i = 0; i < layers.m_nCalcLayers; ++i) {
    z += layers.m_CalcLayers[static_cast<size_t>(i)].m_fThick;
    points.push_back(z);
  }
  points = Depths(points);
  auto label = [&](float x, float zz, float v) { d.Draw_Text(x, -zz * k, h, 0, Format("%6.1f", v).c_str()); };
  // Self-weight stress from the surface.
  std::vector<float> pcz{0.0f}, pczDepth{0.0f};
  d.SetCurColor("5");
  for (float zz : points) {
    pczDepth.push_back(zz);
    pcz.push_back(layers.GetSelfWeightStress(0.0f, zz, 0));
    label(labels, zz, pcz.back());
  }
  StressLine(d, x0, perKpa, k, pcz, pczDepth);
  // Bearing, a step at each boundary labelled with the value below it:
  // composite within the treated zone, natural below it.
  std::vector<float> fz, fzDepth;
  auto add = [&](float zz, float v, bool labelled) {
    fz.push_back(v);
    fzDepth.push_back(zz);
    if (labelled) label(labels + 10 * h, zz, v);
  };
  d.SetCurColor("1");
  add(base, GetCorrectedCompositeBearing(base, 0), true);
  z = 0;
  for (int i = 0; i < layers.m_nCalcLayers; ++i) {
    z += layers.m_CalcLayers[static_cast<size_t>(i)].m_fThick;
    if (z <= base + 0.00001f || z >= t - 0.00001f) continue;
    add(z, GetCorrectedCompositeBearing(z, 1), false);
    add(z, GetCorrectedCompositeBearing(z, 0), true);
  }
  add(t, GetCorrectedCompositeBearing(t, 1), false);
  add(t, layers.GetCorrectedBearing(layers.m_fB0, t, 0), true);
  z = 0;
  for (int i = 0; i < layers.m_nCalcLayers; ++i) {
    z += layers.m_CalcLayers[static_cast<size_t>(i)].m_fThick;
    if (z <= t + 0.00001f) continue;
    add(z, layers.GetCorrectedBearing(layers.m_fB0, z, 1), false);
    add(z, layers.GetCorrectedBearing(layers.m_fB0, z, 0), true);
  }
  StressLine(d, x0, perKpa, k, fz, fzDepth);
  PressureLinesAndFrame(d, layers, pz, zs, StressAxes{x0, perKpa, k, labels, h, T}, h, "5");
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

int CTreatCushion::DrawSettlementCurve(const char* path) {
  if (!m_pItem) return 0;
  CTreatItem& item = *m_pItem;
  std::vector<float> depth, settle;
  item.WriteSettlement(nullptr, &depth, &settle, 1);
  if (depth.empty()) return 0;
  CBase_SGT d;
  Prepare(d);
  Draw(d, 0, 0, 0, 0);
  const float k = m_fDrawScale, h = m_fDrawText, base = item.m_Foundation.m_fD;
  const float x0 = k * item.m_Foundation.m_fX0, perMm = k * item.m_fSettleScale / 5.0f;
  SettlementCurve(d, x0, perMm, k, base, h, h, depth, settle, "6", h, "处理后的沉降曲线", -h, 2 * h);
  std::vector<float> depth0, settle0;
  item.WriteSettlement(nullptr, &depth0, &settle0, 0);
  if (!depth0.empty()) SettlementCurve(d, x0, perMm, k, base, h, h, depth0, settle0, "3", 2 * h, "处理前的沉降曲线", h, 5 * h);
  d.SetCurColor("8");
  d.Draw_Line(x0, -base * k, x0, -item.m_SoilLayers.GetTotalThickness() * k);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

int CTreatMethod::DrawSettlementCurves(const char* path) {
  if (!m_pItem) return 0;
  CTreatItem& item = *m_pItem;
  std::vector<float> depth, settle;
  item.WriteSettlement(nullptr, &depth, &settle, 1);
  if (depth.empty()) return 0;
  CBase_SGT d;
  Prepare(d);
  DrawTreatment(d, 0, 0, 0, 0);
  const float k = m_fDrawScale, h = m_fTextHeight, base = item.m_Foundation.m_fD;
  const float x0 = k * item.m_Foundation.m_fX0, perMm = k * item.m_fSettleScale / 5.0f;
  SettlementCurve(d, x0, perMm, k, base, h * 0.5f, h, depth, settle, "6", h, "处理后的沉降曲线", -h, 2 * h);
  std::vector<float> depth0, settle0;
  item.WriteSettlement(nullptr, &depth0, &settle0, 0);
  if (!depth0.empty())
    SettlementCurve(d, x0, perMm, k, base, h * 0.5f, h, depth0, settle0, "3", 2 * h, "处理前的沉降曲线", h, 5 * h);
  d.SetCurColor("8");
  d.Draw_Line(x0, -base * k, x0, -item.m_SoilLayers.GetTotalThickness() * k);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

namespace {
const float kSheetSides[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
}

int CTreatCushion::DrawConstructionDrawing(const char* path) {
  // The section's ground point at half the sheet's first side and a fifth of
  // its second, the plan below it.
  if (!m_pItem) return 0;
  CBase_SGT b;
  Prepare(b, true);
  b.SetBiLiChi(1);
  const int sheet = std::clamp(m_pItem->m_nSheet, 0, 4);
  // The sheet stands with its first side across, the drawing centred on it.
  b.Draw_TuKuang(0, 0, sheet, 1, 0);
  b.SetCurStyle("HZ");
  Draw(b, 1, kSheetSides[sheet][0] / 2, 0.2f * kSheetSides[sheet][1], 1);
  return b.Write_MemDxf_To_File(path) ? 1 : 0;
}

int CTreatMethod::DrawConstructionDrawing(const char* path) {
  // The section and plan at the item's scale with their lower-left corner
  // 30 mm inside the sheet's corner.
  if (!m_pItem) return 0;
  CBase_SGT a;
  Prepare(a, true);
  a.SetBiLiChi(1);
  DrawTreatment(a, 1, 0, 0, 1);
  CBase_SGT b;
  Prepare(b, true);
  b.SetBiLiChi(1);
  const int sheet = std::clamp(m_pItem->m_nSheet, 0, 4);
  b.Draw_TuKuang(0, 0, sheet, 0, 0);
  b.SetCurStyle("HZ");
  const CFRect r = a.GetFRect();
  b.InsertDxf(&a, 30.0f - std::min(r.left, r.right), 30.0f - std::min(r.top, r.bottom), 0.0f, 1.0f, 1.0f);
  return b.Write_MemDxf_To_File(path) ? 1 : 0;
}
