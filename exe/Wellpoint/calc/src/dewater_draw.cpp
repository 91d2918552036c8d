// The item's sketch and plan, value colouring, titles and the section curves.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/shx.h"
#include "wellpoint/DewaterCalc.h"
#include "wellpoint/DewaterItem.h"

namespace wellpoint {

namespace {
constexpr float kMm = 1000;  // drawings are in mm
}

// Builds a symmetric section around x = 0 from the pit centre, with depths counted positive
// downwards. The pit width follows from the drawdown (W = 2 S), so the sketch scales with m_fSd
// and not with the entered pit outline. Push_ENV and Pop_ENV form a pair, so a new early return
// has to come before the push, as the null test does.
int CDewaterItem::DrawSketch(CBase_SGT* cv) const {
  if (!cv) return 1;
  cv->Push_ENV();
  const float S = m_fSd, W = 2 * S;
  const float pit = m_fDw + S - 1.5f;         // the pit bottom 1.5 m above the lowered level
  const float aquiferBottom = m_fH + m_fDw;
  // Type 1 wells reach the aquifer bottom. The others stop m_fL below the lowered level, so m_fL
  // matters here for those alone.
  const float wellBottom = m_nWellType == 1 ? aquiferBottom : m_fDw + S + m_fL;
  auto X = [](float x) { return kMm * x; };
  auto Y = [](float depth) { return -kMm * depth; };
  // Ground and pit.
  cv->SetCurColor(7);
  for (int side : {-1, 1}) {
    // The wall leans inwards by a quarter of the depth. With S = 5 and m_fDw = 0.5, W is 10 and
    // pit is 4, so the wall runs from x = 5 at the ground to x = 4 at the bottom. The same 0.25
    // must go to DrawLevelLine, or the levels miss the wall.
    const float g0 = side * 1.5f * W, g1 = side * 0.5f * W, foot = side * (0.5f * W - 0.25f * pit);
    cv->Draw_Line(X(g0), Y(0), X(g1), Y(0));
    cv->Draw_Line(X(g1), Y(0), X(foot), Y(pit));
    cv->Draw_Line(X(foot), Y(pit), X(0), Y(pit));
  }
  cv->SetCurColor(8);
  cv->Draw_Line(X(0), Y(pit), X(0), Y(aquiferBottom));
  // Wells: two lines 100 apart.
  cv->SetCurColor(3);
  for (float wx : {-0.6f * W, 0.6f * W}) {
    cv->Draw_Line(X(wx), Y(0), X(wx), Y(wellBottom));
    cv->Draw_Line(X(wx) - 100, Y(0), X(wx) - 100, Y(wellBottom));
  }
  // Drawdown curves from each well: 1 m in all towards the centre, up to
  // 0.8 m below the natural table outwards.
  cv->SetCurColor(5);
  const float lowered = m_fDw + S;
  const float inner[] = {0.6f, 0.24f, 0.12f, 0.04f};
  const float outer[] = {0.60f, 0.24f, 0.12f, 0.04f};
  for (int side : {-1, 1}) {
    float x = side * 0.6f * W, depth = lowered;
    for (float rise : inner) {
      // Four steps of 0.15 W lead from the well at 0.6 W exactly to the centre, where both halves
      // meet. Changing the number of rises moves that meeting point.
      const float nx = x - side * 0.15f * W, nd = depth - rise;
      cv->Draw_Line(X(x), Y(depth), X(nx), Y(nd));
      x = nx;
      depth = nd;
    }
    x = side * 0.6f * W;
    depth = lowered;
    // The four shares sum to 1, so the outer curve ends at x = 1.5 W, the edge of the ground line,
    // and at depth m_fDw + 0.8.
    const float stepX = (1.5f * W - 0.6f * W) / 4;
    for (float share : outer) {
      const float nx = x + side * stepX, nd = depth - share * (S - 0.8f);
      cv->Draw_Line(X(x), Y(depth), X(nx), Y(nd));
      x = nx;
      depth = nd;
    }
  }
  // Layer boundaries on the right half.
  cv->SetCurColor(8);
  float bottom = 0;
  for (int i = 0; i < std::clamp(m_nLayers, 0, kMaxLayers); ++i) {
    bottom += m_Layers[i].fThick;
    if (bottom > 2 * aquiferBottom) break;
    cv->Draw_Line(X(0), Y(bottom), X(1.5f * W), Y(bottom));
  }
  cv->SetCurColor(7);
  cv->Draw_Line(X(-1.5f * W), Y(aquiferBottom), X(1.5f * W), Y(aquiferBottom));
  DrawLevelLine(cv, W, pit, 0.25f, m_fDw, 1, 0);
  // This depth lies m_fM above the aquifer bottom. With m_fDw = 2, m_fH = 12 and m_fM = 8 the
  // bottom is at 14 and the line at 6.
  if (m_nWaterType != kPhreatic) DrawLevelLine(cv, W, pit, 0.25f, m_fDw + m_fH - m_fM, 2, 0);
  cv->Pop_ENV();
  return 1;
}

// Draws a horizontal level from the outer edge to the sloping wall, or to the centre when the
// level is outside the pit depth. For W = 10, slope 0.25 and level 2 it stops at x = 4.5. Side 0
// draws both halves, -1 or 1 just that one. The colour set here stays in force for the caller.
int CDewaterItem::DrawLevelLine(CBase_SGT* cv, float W, float pitDepth, float slope, float level, int colour,
                                int side) const {
  if (!cv) return 1;
  char c[16];
  std::snprintf(c, sizeof c, "%d", colour);
  cv->SetCurColor(c);
  for (int s : {-1, 1}) {
    if (side != 0 && side != s) continue;
    // A level at the ground or at the pit bottom still meets the wall there.
    const float end = level < 0 || level > pitDepth ? 0 : s * (0.5f * W - slope * level);
    cv->Draw_Line(kMm * s * 1.5f * W, -kMm * level, kMm * end, -kMm * level);
  }
  return 1;
}

int CDewaterItem::DrawPlan(CBase_SGT* cv, int highlight, int grid, int labels) const {
  if (!cv) return 1;
  cv->Push_ENV();
  if (grid) {
    cv->SetCurColor(8);
    // The counts divide the extents below, so a zero or negative count becomes one cell.
    const int nx = std::max(m_nGridX, 1), ny = std::max(m_nGridY, 1);
    for (int i = 0; i <= ny; ++i) {
      const float y = m_fYMin + i * (m_fYMax - m_fYMin) / ny;
      cv->Draw_Line(kMm * m_fXMin, kMm * y, kMm * m_fXMax, kMm * y);
    }
    for (int j = 0; j <= nx; ++j) {
      const float x = m_fXMin + j * (m_fXMax - m_fXMin) / nx;
      cv->Draw_Line(kMm * x, kMm * m_fYMin, kMm * x, kMm * m_fYMax);
    }
  }
  auto outline = [&](int n, const PlanPointRec* p) {
    for (int i = 0; i < n; ++i) {
      // The modulo joins the last point back to the first and closes the outline. With n = 0 the
      // loop body never runs, so there is no modulo by zero.
      const PlanPointRec &a = p[i], &b = p[(i + 1) % n];
      cv->Draw_Line(kMm * a.x, kMm * a.y, kMm * b.x, kMm * b.y);
    }
  };
  cv->SetCurColor(7);
  outline(std::clamp(m_nPitPoints, 0, kMaxPitPoints), m_PitPoints.data());
  const int wells = std::clamp(m_nWells, 0, kMaxWells);
  char text[32];
  for (int i = 0; i < wells; ++i) {
    const PlanPointRec& w = m_Wells[i];
    // m_nCurWell counts from 1, the loop index from 0.
    const bool current = highlight && i + 1 == m_nCurWell;
    // The highlight wins over the discharge colour. A well with practically no discharge gets
    // colour 19 in place of 2.
    const int colour = current ? 1 : w.q < 0.000001f ? 19 : 2;
    cv->SetCurColor(colour);
    cv->Draw_Circle(kMm * w.x, kMm * w.y, 800);
    if (current) cv->Draw_Circle(kMm * w.x, kMm * w.y, 960);
    if (labels) {
      cv->SetCurColor(7);
      std::snprintf(text, sizeof text, "%d", i + 1);
      cv->Draw_Text(kMm * w.x + 960, kMm * w.y - 800, 1600, 0, text);
      cv->SetCurColor(w.q < 0.000001f ? 19 : 2);
      std::snprintf(text, sizeof text, "%.0f", w.q);
      cv->Draw_Text(kMm * w.x - 800, kMm * w.y - 2560, 1200, 0, text);
    }
  }
  if (m_nWaterType != kConfinedPhreatic && m_nWellType == 1 && m_nBoundary == 1)
    cv->Draw_Pline(kMm * m_fLineX1, kMm * m_fLineY1, kMm * m_fLineX2, kMm * m_fLineY2, 150, 150);
  cv->SetCurColor(3);
  outline(std::clamp(m_nBuildingPoints, 0, kMaxBuildingPoints), m_BuildingPoints.data());
  cv->SetCurColor(1);
  cv->Draw_Pline(kMm * m_fSectX1, kMm * m_fSectY1, kMm * m_fSectX2, kMm * m_fSectY2, 100, 100);
  cv->Pop_ENV();
  return 1;
}

// Works in two passes over the entity list: the first finds the range of the numeric texts, the
// second colours them by their place in it. A number drawn for another purpose would widen the
// range and be recoloured too, so call this before adding such texts.
void CDewaterCalc::ColourValueLabels(CBase_SGT* cv) {
  if (!cv) return;
  float largest = -10000000, smallest = 10000000;
  for (DxfEntity* e = cv->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    float v;
    if (!static_cast<DxfText*>(e)->GetNumber(v)) continue;
    largest = std::max(largest, v);
    smallest = std::min(smallest, v);
  }
  // The lower limit avoids a division by zero when the values are equal.
  const float span = std::max(largest - smallest, 0.0000001f);
  for (DxfEntity* e = cv->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    float v;
    if (!static_cast<DxfText*>(e)->GetNumber(v)) continue;
    // k runs from 1 at the smallest value to 20 at the largest, giving colours 10 to 200. A value
    // halfway gives 9.5 + 1.001, so k = 10 and colour 100. The extra 0.001 keeps rounding from
    // dropping the largest value to 19.
    const int k = static_cast<int>((v - smallest) * 19 / span + 1.001f);
    e->m_nColor = 10 * k;
  }
}

// Prepares an empty canvas. The style HZ is added before the tables are written, and DrawTitle
// selects it by that name.
void CDewaterCalc::StartDrawing(CBase_SGT& canvas) {
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
}

int CDewaterCalc::DrawTitle(CBase_SGT* cv, const char* text) const {
  if (!cv) return 1;
  // The title height follows the plan size: extents of 60 by 30 give h = 3, drawn 3000 high.
  const float h = ((m_fXMax - m_fXMin) + (m_fYMax - m_fYMin)) / 30;
  cv->Push_ENV();
  cv->SetCurColor("2");
  cv->SetCurStyle("HZ");
  cv->m_fTitleHeight *= 3;
  const float width = CShx::TextWidth(text, kMm * h, 0.7f);
  // Draw_Text gets the left end of the text, so half the measured width is taken off the plan's
  // middle. The title sits 2.5 heights below the lower plan edge.
  cv->Draw_Text(kMm * (m_fXMin + (m_fXMax - m_fXMin) / 2) - width / 2, kMm * (m_fYMin - 2.5f * h), kMm * h,
                0, text);
  cv->Pop_ENV();
  return 1;
}

}  // namespace wellpoint
