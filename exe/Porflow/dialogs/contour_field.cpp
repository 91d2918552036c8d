#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/PorflowCalculate.h"
#include "dialogs/PorflowDialogs.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/gui/dtview.h"
#include "drawkit3d/gui/dxf_render.h"

namespace porflow_gui {

double TriangleArea2(double x1, double y1, double x2, double y2, double x3, double y3) {
  return x1 * y2 + x2 * y3 + x3 * y1 - x2 * y1 - y2 * x3 - x1 * y3;
}

namespace {

struct PixelTriangle {
  double x[3], y[3], v[3];
  int left, top, right, bottom;  // the pixel box, right and bottom exclusive
};

// The labels are texts of a drawing one unit a pixel, so they come out in the
// shape font the drawings use.
void DrawRangeLabels(QPainter& painter, float vmin, float vmax, double s, bool printing) {
  std::unique_ptr<CBase_SGT> labels(NewMemDxf());
  labels->New_MemDxf();
  labels->Write_Tables();
  char text[64];
  const float h = static_cast<float>(12 * s);
  std::snprintf(text, sizeof text, "%.1f", vmin);
  if (DxfText* t = labels->Draw_Text(static_cast<float>(40 * s), static_cast<float>(-40 * s), h, 0, text))
    t->m_fWidthFactor = 0.75f;
  std::snprintf(text, sizeof text, "%.1f", vmax);
  if (DxfText* t = labels->Draw_Text(static_cast<float>(40 * s), static_cast<float>(-296 * s), h, 0, text))
    t->m_fWidthFactor = 0.75f;
  DxfViewMapping identity;
  DxfRenderOptions options;
  options.fillBackground = false;
  // Colour 7 is the contrast of the background: white on the screen, black on paper.
  options.background = printing ? Qt::white : Qt::black;
  RenderDxf(*labels, painter, identity, options);
}

}  // namespace

int DrawContourFile(CDC* dc, const char* path, const CRect& client) {
  QPainter* painter = dc ? dc->GetPainter() : nullptr;
  if (!painter || !path) return 0;
  CChang field;
  float vmax = 0, vmin = 0;
  if (!ReadContourFieldFile(path, field, &vmax, &vmin)) return 0;
  const double range = std::max(static_cast<double>(vmax) - vmin, 1e-5);

  CRect area = client;
  double s = 1;
  const bool printing = dc->IsPrinting();
  if (printing) {
    area = CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    const int screen = GetSystemMetrics(SM_CYSCREEN);
    if (screen > 0) s = static_cast<double>(area.Height()) / screen;
  }
  if (area.Width() <= 0 || area.Height() <= 0) return 1;

  std::vector<PixelTriangle> tris;
  tris.reserve(field.m_aTri.size());
  for (const CChangTri& t : field.m_aTri) {
    PixelTriangle p{};
    for (int k = 0; k < 3; ++k) {
      const CChangNode& n = field.m_aNode[t.n[k] - 1];
      const CPoint d = G_ConCoor.FPtoDP(1000.0f * n.x, 1000.0f * n.y);
      p.x[k] = d.x, p.y[k] = d.y, p.v[k] = n.v[0];
    }
    p.left = static_cast<int>(*std::min_element(p.x, p.x + 3));
    p.right = static_cast<int>(*std::max_element(p.x, p.x + 3));
    p.top = static_cast<int>(*std::min_element(p.y, p.y + 3));
    p.bottom = static_cast<int>(*std::max_element(p.y, p.y + 3));
    if (p.right < area.left || p.left >= area.right || p.bottom < area.top || p.top >= area.bottom) continue;
    tris.push_back(p);
  }

  // Pixels are set in strips of an image, so a printer page never needs one
  // image of its whole size.
  constexpr int kStrip = 256;
  int r = 255, g = 0, b = 0;  // an index off the ramp keeps the colour before it
  for (int top = area.top; top < area.bottom; top += kStrip) {
    const int bottom = std::min(top + kStrip, static_cast<int>(area.bottom));
    QImage strip(area.Width(), bottom - top, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    bool any = false;
    for (const PixelTriangle& t : tris) {
      const int y0 = std::max(t.top, top), y1 = std::min(t.bottom, bottom);
      const int x0 = std::max(t.left, static_cast<int>(area.left)), x1 = std::min(t.right, static_cast<int>(area.right));
      if (y0 >= y1 || x0 >= x1) continue;
      // The plane value = A·px + B·py + C through the three corners.
      const double det = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.x[2] - t.x[0]) * (t.y[1] - t.y[0]);
      if (std::fabs(det) < 1e-12) continue;  // no pixel lies inside a triangle without area
      const double A = ((t.v[1] - t.v[0]) * (t.y[2] - t.y[0]) - (t.v[2] - t.v[0]) * (t.y[1] - t.y[0])) / det;
      const double B = ((t.x[1] - t.x[0]) * (t.v[2] - t.v[0]) - (t.x[2] - t.x[0]) * (t.v[1] - t.v[0])) / det;
      const double C = t.v[0] - A * t.x[0] - B * t.y[0];
      for (int py = y0; py < y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(py - top));
        for (int px = x0; px < x1; ++px) {
          const double a0 = TriangleArea2(t.x[0], t.y[0], t.x[1], t.y[1], px, py);
          const double a1 = TriangleArea2(t.x[1], t.y[1], t.x[2], t.y[2], px, py);
          const double a2 = TriangleArea2(t.x[2], t.y[2], t.x[0], t.y[0], px, py);
          // The mesh's triangles run counter-clockwise and so clockwise on the
          // device; one that runs the other way is taken too, rather than left a hole.
          const bool inside = (a0 <= 0 && a1 <= 0 && a2 <= 0) || (a0 >= 0 && a1 >= 0 && a2 >= 0);
          if (!inside) continue;
          const double value = A * px + B * py + C;
          GetRampColour(static_cast<int>((value - vmin) * 1280.0 / range), r, g, b);
          line[px - area.left] = qRgb(r, g, b);
          any = true;
        }
      }
    }
    if (any) painter->drawImage(QPoint(area.left, top), strip);
  }

  // The bar from vmin (red, top) to vmax (magenta, bottom), a pixel a row.
  for (int i = 0; i < 256; ++i) {
    GetRampColour(5 * i, r, g, b);
    const int y0 = static_cast<int>(std::lround((40 + i) * s)), y1 = static_cast<int>(std::lround((41 + i) * s));
    const int w = static_cast<int>(std::lround(32 * s));
    dc->FillSolidRect(0, y0, std::max(w, 1), std::max(y1 - y0, 1), RGB(r, g, b));
  }
  DrawRangeLabels(*painter, vmin, vmax, s, printing);
  return 1;
}

}  // namespace porflow_gui
