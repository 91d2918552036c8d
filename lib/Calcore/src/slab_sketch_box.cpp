// The box-slab panel's calculation sketch: support symbols and loads.
#include <algorithm>
#include <cmath>

#include "calcore/BoxBanData.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "mfc/cstring.h"

float& BoxPictureSpacing(CBase_SGT* canvas, int which) {
  return which == 0 ? canvas->m_DimStyle.fTextSize : canvas->m_DimStyle.fArrowSize;
}

void DrawBoxEdgeSymbol(CBase_SGT* canvas, int code, float x1, float y1, float x2, float y2) {
  if (!canvas) return;
  const float L = static_cast<float>(get_dist(x1, y1, x2, y2));
  float ox1, oy1, ox2, oy2;
  if (code == 2) {
    // Fixed: the edge with strokes out to a line 150 beyond it.
    canvas->Draw_Line(x1, y1, x2, y2);
    line_offset_left(x1, y1, x2, y2, -150, ox1, oy1, ox2, oy2);
    const int n = std::max(2, static_cast<int>(L / 250));
    const float sx = (x2 - x1) / n, sy = (y2 - y1) / n;
    for (int k = 0; k <= n; ++k) canvas->Draw_Line(x1 + k * sx, y1 + k * sy, ox1 + k * sx, oy1 + k * sy);
    return;
  }
  // Hinged: a dashed line 100 beyond the edge.
  line_offset_left(x1, y1, x2, y2, -100, ox1, oy1, ox2, oy2);
  const int n = std::max(2, static_cast<int>(L / 100));
  const float sx = (x2 - x1) / n, sy = (y2 - y1) / n;
  for (int k = 1; k <= n; k += 2) canvas->Draw_Line(ox1 + k * sx, oy1 + k * sy, ox1 + (k + 1) * sx, oy1 + (k + 1) * sy);
}

void DrawBoxOutline(const CBoxBanData& panel, CBase_SGT* canvas, float x0, float y0, int withLoads) {
  if (!canvas) return;
  canvas->Push_ENV();
  // The base point is set, as every result picture sets it, so that a
  // picture's outline and its values lie over one panel.
  canvas->m_fOrgX = x0;
  canvas->m_fOrgY = y0;
  const float W = panel.m_fLx * 1000, H = panel.m_fLy * 1000;
  canvas->SetCurLayer("4");
  const float left = 100 + panel.m_fBeamSize[0], right = 100 + panel.m_fBeamSize[3];
  const float top = 100 + panel.m_fBeamSize[5], bottom = 100 + panel.m_fBeamSize[6];
  const int* E = panel.m_nEdgeSupport;
  // Anticlockwise, so that every symbol lies to the right, outside the panel.
  if (E[0]) DrawBoxEdgeSymbol(canvas, E[0], -W / 2, -bottom, W / 2, -bottom);
  if (E[1]) DrawBoxEdgeSymbol(canvas, E[1], W / 2 + right, 0, W / 2 + right, H);
  if (E[2]) DrawBoxEdgeSymbol(canvas, E[2], W / 2, H + top, -W / 2, H + top);
  if (E[3]) DrawBoxEdgeSymbol(canvas, E[3], -W / 2 - left, H, -W / 2 - left, 0);
  if (withLoads) {
    canvas->SetCurColor("3");
    auto labels = [&](float x) {
      canvas->SetCurStyle("HZ");
      canvas->Draw_Text(x, -1100, 300, 0, "荷载设计值");
      canvas->Draw_Text(x, -1450, 300, 0, "  (kN.m)");
    };
    const bool uniform = std::fabs(panel.m_fUniformLoad) > 0.0001f;
    if (uniform) {
      const float xa = W / 2 + right + 800;
      canvas->Draw_Line(xa, 0, xa, H, 1.0f);
      canvas->Draw_Line(xa - 400, 0, xa - 400, H, 1.0f);
      canvas->Draw_Text(xa + 350, 0.4f * H, 300, 90, CStringFormat("%.1f", panel.m_fUniformLoad).GetString());
      labels(xa - 700);
      for (int k = 0; k <= 8; ++k) canvas->DrawLineArrow(xa, k * H / 8, xa - 400, k * H / 8);
    }
    if (panel.m_nCalMethod == 0 && std::fabs(panel.m_fTriangleLoad) > 0.0001f) {
      const float xb = 0.6f * W + 1200;
      canvas->Draw_Line(xb, 0, xb, H);
      canvas->Draw_Line(xb + 400, 0, xb, H);
      canvas->Draw_Text(xb + 500, 0, 300, 0, CStringFormat("%.1f", panel.m_fTriangleLoad).GetString());
      if (!uniform) labels(xb - 700);
      for (int k = 0; k <= 6; ++k) canvas->DrawLineArrow(xb + 400 - 50 * k, k * H / 8, xb, k * H / 8);
    }
  }
  canvas->Pop_ENV();
  // The halved spacings outlive the picture: the picture below the loads is
  // placed by them.
  if (withLoads) {
    BoxPictureSpacing(canvas, 0) /= 2;
    BoxPictureSpacing(canvas, 1) /= 2;
  }
}
