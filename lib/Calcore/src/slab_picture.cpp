// The result pictures of a rectangular slab: moments, required areas and
// crack widths from the calculation model, and the selected bars.
#include "calcore/slab_picture.h"

#include <cstring>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanResult.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/frect.h"

namespace {

const char kNoBars[] = "--------";

// Returns the argument itself, or a fixed "--" when it is exactly the eight dashes; no copy is
// made, so the pointer lives as long as the argument.
const char* Shown(const char* bars) { return std::strcmp(bars, kNoBars) == 0 ? "--" : bars; }

}  // namespace

// Types 1, 2 and 3 draw areas, moments and cracks from the model, while another type draws the
// selected bars. The caption appears only when m_bBarsOK is 1; without it the return value is
// still 1.
int CJuXingBanResult::Draw_JianTu_Res(float x0, float y0, CBase_SGT* canvas, float scale, int type) {
  if (!canvas || !m_pData) return 0;
  CJuXingBanData& d = *m_pData;
  canvas->m_fTextHeight = m_fTextHeight;
  if (type == 1 || type == 2 || type == 3) {
    DrawBoxResult(d.m_JsModel, canvas, 0, m_bShowTop, m_bShowBottom, type);
    if (type == 2) d.Draw_JianTu_F0(x0, y0, canvas, scale, m_bDrawLoads == 0 ? 1 : 0);
  } else {
    Draw_JianTu_PJ(x0, y0 - 2 * (1000 * d.m_fLy + 2000), canvas, 1.0f);
  }
  // Taken after the drawing, because the captions of types 1 to 3 are placed from the picture's
  // extent.
  const CFRect extent = canvas->GetFRect();
  const float xmin = extent.left, ymin = extent.top;
  if (m_bBarsOK != 1) return 1;
  canvas->SetCurColor("0");
  const float h = 1.3f * m_fTextHeight, mid = 1000 * d.m_fLx / 2;
  switch (type) {
    case 2: canvas->Draw_Text(mid + xmin - 300, ymin - 1000, h, 0, "弯矩(kN.m)"); break;
    case 1: canvas->Draw_Text(mid + xmin - 500, ymin - 1000, h, 0, "配筋面积(mm^2)"); break;
    case 3: canvas->Draw_Text(mid + xmin - 500, ymin - 1000, h, 0, "裂缝宽度(mm)"); break;
    default: canvas->Draw_Text(mid + xmin + 100, y0 - 1000, h, 0, "配筋选筋"); break;
  }
  return 1;
}

int CJuXingBanResult::Draw_JianTu_PJ(float x0, float y0, CBase_SGT* canvas, float) {
  if (!canvas || !m_pData || m_bBarsOK != 1) return 0;
  const CJuXingBanData& d = *m_pData;
  DrawBoxOutline(d.m_JsModel, canvas, x0, y0, 0);
  // Coordinates below are relative to this origin: x from -Lx/2 to Lx/2 and y from 0 to Ly, in
  // millimetres. The origin is not put back at the end.
  canvas->m_fOrgX = x0;
  canvas->m_fOrgY = y0;
  const float Lx = d.m_fLx * 1000, Ly = d.m_fLy * 1000, TH = canvas->m_fTextHeight;
  // A strip: its line, the support texts at its ends (top face) and the
  // span text on the line moved by (dx, dy) (bottom face).
  auto strip = [&](float x1, float y1, float x2, float y2, const char* first, const char* second, const char* middle,
                   float dx, float dy, float mx1, float my1, float mx2, float my2) {
    canvas->SetCurColor("1");
    canvas->Draw_Pline(x1, y1, x2, y2, 50, 50, 1);
    if (m_bShowTop == 1) {
      canvas->SetCurColor("4");
      canvas->Draw_Text_Along_Line(x1, y1, x2, y2, 8, 0, Shown(first), TH, TH / 5);
      canvas->Draw_Text_Along_Line(x1, y1, x2, y2, 8, 6, Shown(second), TH, TH / 5);
    }
    if (m_bShowBottom == 1) {
      canvas->SetCurColor("2");
      canvas->Draw_Text_Along_Line(mx1 + dx, my1 + dy, mx2 + dx, my2 + dy, 10, 3, Shown(middle), TH, TH / 5);
    }
  };
  const float s = 1.5f * TH;
  strip(-Lx / 2, Ly / 2, Lx / 2, Ly / 2, m_strBarSupport[3], m_strBarSupport[1], m_strBarX, 0, -s, -Lx / 2, Ly / 2,
        Lx / 2, Ly / 2);
  // The span text gets its own line beside the strip, from half the height to Ly - Ly / 2.5, which
  // is 0.6 Ly: with Ly = 5000 it goes from 2500 to 3000.
  strip(0, 0, 0, Ly, m_strBarSupport[0], m_strBarSupport[2], m_strBarY, 0, 0, s, Ly / 2, s, Ly - Ly / 2.5f);
  if (d.m_nCalMethod == 0) {
    const int order[4] = {0, 2, 1, 3};  // bottom, top, right, left
    for (int i : order) {
      if (d.m_nEdgeSupport[i] != 0) continue;
      // Starts as the bottom edge and is changed for the others. Each edge runs left to right or
      // bottom to top, so the start text belongs to the left or lower end.
      float x1 = -Lx / 2, y1 = 0, x2 = Lx / 2, y2 = 0, dx = 0, dy = -s;
      if (i == 2) y1 = y2 = Ly;
      if (i == 1 || i == 3) {
        x1 = x2 = i == 1 ? Lx / 2 : -Lx / 2;
        y1 = 0, y2 = Ly, dx = s, dy = 0;
      }
      strip(x1, y1, x2, y2, m_strBarFreeStart[i], m_strBarFreeEnd[i], m_strBarFreeMid[i], dx, dy, x1, y1, x2, y2);
    }
  }
  return 1;
}
