// The rectangular slab's calculation sketch: the panel's supports and loads,
// its local or concentrated load, corner columns, supporting beams and the
// plan of its quadrilateral slab.
#include <vector>

#include "calcore/BoxBanData.h"
#include "calcore/JuXingBanData.h"
#include "codebook/pen.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "mfc/cstring.h"

int CJuXingBanData::DrawJianTu(CBase_SGT* canvas) {
  if (!canvas) return 1;
  canvas->Push_ENV();
  float lx = 0, ly = 0;
  GetComputeLength(lx, ly);
  m_fLx = lx / 1000;
  m_fLy = ly / 1000;
  DataToDraw(0, 0);
  Draw_JianTu(0, 0, canvas, 1);
  CPenSGT pen;
  Draw_CornerColumn(&pen, 0, 0);
  FillPlateData();
  m_QuadPlate.DrawJT(&pen, 0, 0, 1, 0);
  // The pen draws from the slab's lower-left corner; the panel's sketch is
  // centred on x = 0.
  canvas->InsertDxf(&pen, -m_fLx * 1000 / 2, 0, 0, 1, 1);
  canvas->Pop_ENV();
  return 1;
}

int CJuXingBanData::Draw_JianTu(float, float, CBase_SGT* canvas, float scale) {
  if (!canvas) return 1;
  DataToJs();
  DrawBoxOutline(m_DrawModel, canvas, 0, 0, 1);
  Draw_JianTu_F0(0, 0, canvas, scale, 0);
  return 1;
}

int CJuXingBanData::Draw_JianTu_F0(float x, float y, CBase_SGT* canvas, float, int mode) {
  if (!canvas) return 1;
  const float Lx = m_fLx * 1000, Ly = m_fLy * 1000;
  const float ax = m_fLocalLoadAx * 1000, ay = m_fLocalLoadAy * 1000;
  if (m_nCalMethod == 0 && m_bHasLocalLoad == 1 && m_fLocalLoad > 0.0001f) {
    canvas->SetCurColor("3");
    const float yb = y + (Ly - ay) / 2;
    if (mode == 0) {
      canvas->Draw_Rect_LB(ax, ay, x - ax / 2, yb);
      // The patch's dimensions are small beside the slab's.
      BoxPictureSpacing(canvas, 0) /= 4;
      BoxPictureSpacing(canvas, 1) /= 4;
      const float size = BoxPictureSpacing(canvas, 0);
      const float xd = x - Lx / 2 - 1.5f * size - 1.5f * canvas->m_fTextHeight;
      canvas->Draw_Dim_Points(xd, yb, xd, yb + ay, CStringFormat("%.0f", ay).GetString(), 1, 0);
      const float yd = y - 1.5f * size;
      canvas->Draw_Dim_Points(x - ax / 2, yd, x + ax / 2, yd, CStringFormat("%.0f", ax).GetString(), 1, 1);
    }
    canvas->SetCurColor("3");
    // The diagram and its value stand beside the slab, which the pictures
    // draw at the canvas's origin whatever origin the load is given.
    float xl = Lx * 0.4f;
    if (mode == 1) xl = Lx * 0.6f + (m_fTriangleLoad > 0.0001f ? 2500.0f : 1500.0f);
    canvas->Draw_Line(xl, yb, xl, yb + ay, 1);
    canvas->Draw_Line(xl - 400, yb, xl - 400, yb + ay, 1);
    canvas->Draw_Text(xl + 350, Ly * 0.4f, 300, 90, CStringFormat("%.1f", m_fLocalLoad).GetString());
    for (int k = 0; k <= 4; ++k) canvas->DrawLineArrow(xl, yb + k * ay / 4, xl - 400, yb + k * ay / 4);
    // A load without extent is shown as a point at the centre.
    if (ax < 0.0001f && ay < 0.0001f) canvas->Draw_DoNut(x, y + Ly / 2, 0, 100);
  } else if (m_nCalMethod == 0 && m_bHasPointLoad == 1 && m_fPointLoad > 0.0001f) {
    canvas->SetCurColor("3");
    if (mode == 0) canvas->Draw_DoNut(x, y + Ly / 2, 0, 100);
    canvas->Draw_Text(x + 1250, Ly * 0.4f, 300, 90, CStringFormat("%.1fkN", m_fPointLoad).GetString());
    canvas->DrawLineArrow(x + 900, y + Ly / 2, x + 200, y + Ly / 2);
  }
  return 1;
}

namespace {

// The slab's outline from its lower-left axis corner.
void Outline(CPenSGT* pen, int kind, float x0, float y0, float X, float Y) {
  pen->Draw_Line(kind, x0, y0, x0 + X, y0, false);
  pen->Draw_Line(kind, x0 + X, y0, x0 + X, y0 + Y, false);
  pen->Draw_Line(kind, x0 + X, y0 + Y, x0, y0 + Y, false);
  pen->Draw_Line(kind, x0, y0 + Y, x0, y0, false);
}

}  // namespace

void CJuXingBanData::Draw_SupportBeam(CPenSGT* pen, float x0, float y0) {
  if (!pen) return;
  // The beams are drawn at 1:100 whatever drawing the pen came from.
  G_QkEnv.m_fScale = 100;
  pen->SetCurBiLi(100, false);
  pen->SetJTState(1);
  const float X = m_fAxisLx * 1000, Y = m_fAxisLy * 1000;
  pen->SetCurColor("7");
  Outline(pen, 6, x0, y0, X, Y);
  auto colour = [&](int highlight) { pen->SetCurColor(m_nBeamHighlight == highlight ? "1" : "4"); };
  // Beam extents per beam (left, right, top, bottom): positive side, negative side.
  const auto& b = m_fBeamSize;
  const int* E = m_nEdgeSupport;  // bottom, right, top, left
  auto vertical = [&](int edge, float x, const float* size) {
    if (!E[edge]) return;
    pen->Draw_Line(6, x - size[1], y0, x - size[1], y0 + Y, false);
    pen->Draw_Line(6, x + size[0], y0, x + size[0], y0 + Y, false);
  };
  auto horizontal = [&](int edge, float y, const float* size) {
    if (!E[edge]) return;
    pen->Draw_Line(6, x0, y - size[1], x0 + X, y - size[1], false);
    pen->Draw_Line(6, x0, y + size[0], x0 + X, y + size[0], false);
  };
  colour(1);
  switch (m_nSupportBeamStyle) {
    case 2:
      vertical(3, x0, b[0]);
      colour(2);
      vertical(1, x0 + X, b[1]);
      colour(4);
      horizontal(0, y0, b[3]);
      colour(3);
      horizontal(2, y0 + Y, b[2]);
      break;
    case 0:
      vertical(3, x0, b[0]);
      colour(2);
      vertical(1, x0 + X, b[1]);
      break;
    case 1:
      colour(2);
      horizontal(0, y0, b[3]);
      colour(1);
      horizontal(2, y0 + Y, b[2]);
      break;
    default: break;
  }
  pen->SetJTState(0);
}

void CJuXingBanData::Draw_CornerColumn(CPenSGT* pen, float x0, float y0) {
  if (!pen) return;
  pen->SetJTState(1);
  const float X = m_fAxisLx * 1000, Y = m_fAxisLy * 1000;
  pen->SetCurColor("7");
  Outline(pen, 14, x0, y0, X, Y);
  const float cx[4] = {x0, x0 + X, x0 + X, x0}, cy[4] = {y0, y0, y0 + Y, y0 + Y};
  for (int k = 0; k < 4; ++k) {
    const float* s = m_fColumnSize[k];  // left, right, down, up
    float xs[5] = {cx[k] - s[0], cx[k] + s[1], cx[k] + s[1], cx[k] - s[0], cx[k] - s[0]};
    float ys[5] = {cy[k] - s[2], cy[k] - s[2], cy[k] + s[3], cy[k] + s[3], cy[k] - s[2]};
    pen->SetCurColor(m_nColumnHighlight == k + 1 ? "1" : "7");
    if (m_nCornerColumnDraw[k] == 1) {
      DrawHatch(pen, xs, ys, 5);
      pen->Draw_PLine(6, 5, xs, ys, nullptr, 0);
    }
  }
  pen->SetJTState(0);
}

void CJuXingBanData::DrawHatch(CPenSGT* pen, float* xs, float* ys, int) {
  if (!pen || !xs || !ys) return;
  const std::vector<float> x(xs, xs + 5), y(ys, ys + 5), bulges(5, 0.0f);
  pen->Draw_Hatch(x, y, bulges, (G_strExePath + "acad.pat").GetString(), "SOLID", 0, 1500);
}
