// Sketch of the simple dam: the polyline outline and the water lines.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "items/SimpleDamData.h"

namespace {

// Three marks under a phreatic segment that starts at (sx, sy), in mm.
void DrawSegmentMarks(CBase_SGT* canvas, float sx, float sy, float dx, float dy) {
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len < 0.001f) return;
  const float m = std::min(len, 2000.0f);
  const float a = get_line_angle(sx, sy, sx + dx, sy + dy);
  for (int j = 0; j < 3; ++j) {
    const float half = m / (j + 1) / 2;
    float x1 = len / 2 - half, y1 = -300.0f * (j + 1);
    float x2 = len / 2 + half, y2 = y1;
    rotate_coordinate(x1, y1, -a);
    rotate_coordinate(x2, y2, -a);
    shift_coordinate(x1, y1, -sx, -sy);
    shift_coordinate(x2, y2, -sx, -sy);
    canvas->Draw_Line(x1, y1, x2, y2);
  }
}

}  // namespace

int CSimpleDamData::DrawEmbankment(CBase_SGT* canvas) {
  if (!canvas) return 0;
  const int nl = std::clamp(m_nLeftSlopeCount, 0, kMaxSlopeSegments);
  const int nr = std::clamp(m_nRightSlopeCount, 0, kMaxSlopeSegments);
  for (int i = 0; i < nl; ++i) canvas->LineTo_Relative(m_aLeftSlope[i].dx * 1000, m_aLeftSlope[i].dy * 1000);
  canvas->LineTo_Relative(m_fTopWidth * 1000, 0);
  for (int i = nr - 1; i >= 0; --i) canvas->LineTo_Relative(m_aRightSlope[i].dx * 1000, -m_aRightSlope[i].dy * 1000);
  return 1;
}

int CSimpleDamData::DrawSketch(CBase_SGT* canvas) { return DrawSketch(canvas, 0); }

int CSimpleDamData::DrawSketch(CBase_SGT* canvas, int withWater) {
  if (!canvas) return 0;
  m_nBoreholeCount = 1;  // a dam item works with one borehole
  canvas->Push_ENV();
  CComplexSubgradeData::DrawSketch(canvas);
  if (m_bWorkingWater || withWater) {
    canvas->SetCurColor("5");
    DrawWaterLines(canvas);
  }
  canvas->Pop_ENV();
  return 1;
}

int CSimpleDamData::DrawWaterLines(CBase_SGT* canvas) {
  if (!canvas) return 0;
  SetWaterLineStart();
  NormaliseWaterLine();
  float L = 0, R = 0;
  GetDrawingRange(L, R);
  const float textHeight = 5 * canvas->m_fTextHeight;
  float wx[2], wy[2];
  GetWaterLevels(wx, wy);

  canvas->Draw_Line(L, wy[0] * 1000, wx[0] * 1000, wy[0] * 1000);
  DrawWaterLevelMark(canvas, (L + wx[0] * 1000) / 2, wy[0] * 1000, wy[0], textHeight);
  canvas->Draw_Line(wx[1] * 1000, wy[1] * 1000, R, wy[1] * 1000);
  DrawWaterLevelMark(canvas, (wx[1] * 1000 + R) / 2, wy[1] * 1000, wy[1], textHeight);

  canvas->Push_ENV();
  canvas->SetCurColor("5");
  float x = m_fPhreaticX0 * 1000, y = m_fPhreaticY0 * 1000;
  canvas->Draw_Line(x, y, L, y);
  canvas->MoveTo(x, y);
  const int n = std::clamp(m_nPhreaticCount, 0, kMaxPhreaticSegments);
  for (int i = 0; i < n; ++i) {
    const float dx = m_aPhreatic[i].dx * 1000, dy = m_aPhreatic[i].dy * 1000;
    canvas->MoveTo(x, y);
    canvas->LineTo_Relative(dx, dy);
    DrawSegmentMarks(canvas, x, y, dx, dy);
    x += dx;
    y += dy;
  }
  canvas->Draw_Line(x, y, R, y);
  canvas->Pop_ENV();
  return 1;
}
