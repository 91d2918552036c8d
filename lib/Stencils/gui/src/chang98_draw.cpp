// Paints the planned field: each triangle is shaded by interpolating its
// corner colours over its pixels (what a gradient fill of triangles does),
// into an image the size of the output area, which is then laid onto the
// target; with the overlay the image starts white and is combined by AND,
// so whatever was drawn under the white parts stays.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "drawkit3d/shx.h"
#include "mfc/gui/dc.h"
#include "mfc/gui/wnd.h"
#include "stencils/chang98.h"

namespace {

void ShadeTriangle(QImage& img, const FieldVertex& a, const FieldVertex& b, const FieldVertex& c) {
  const double det = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
  if (det == 0) return;
  const int x0 = std::max(0, std::min({a.x, b.x, c.x})), x1 = std::min(img.width() - 1, std::max({a.x, b.x, c.x}));
  const int y0 = std::max(0, std::min({a.y, b.y, c.y})), y1 = std::min(img.height() - 1, std::max({a.y, b.y, c.y}));
  for (int y = y0; y <= y1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / det;
      const double wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / det;
      const double wc = 1 - wa - wb;
      if (wa < -1e-9 || wb < -1e-9 || wc < -1e-9) continue;
      auto ch = [&](std::uint16_t p, std::uint16_t q, std::uint16_t r) {
        return std::clamp(static_cast<int>((wa * p + wb * q + wc * r) / 256.0), 0, 255);
      };
      line[x] = qRgb(ch(a.red, b.red, c.red), ch(a.green, b.green, c.green), ch(a.blue, b.blue, c.blue));
    }
  }
}

}  // namespace

CChang98::~CChang98() = default;

int CChang98::Draw_CaiSeTu(CDC* dc, const CRect& rc, const CFCoor& coor, int, float) {
  if (!dc || !dc->GetPainter()) return -1;
  int width = rc.Width(), height = rc.Height();
  float f = 1;
  if (dc->IsPrinting()) {
    width = dc->GetDeviceCaps(HORZRES);
    height = dc->GetDeviceCaps(VERTRES);
    const int screenH = GetSystemMetrics(SM_CYSCREEN);
    if (screenH > 0) f = static_cast<float>(height) / static_cast<float>(screenH);
  }
  FieldGradient plan;
  if (!PlanCaiSeTu(coor, width, height, plan)) return 0;

  QPainter* p = dc->GetPainter();
  p->save();
  if (m_bDieJia) {
    // The white memory picture covers the rectangle only; it is laid on by AND.
    const int w = std::max(1, static_cast<int>(rc.right)), h = std::max(1, static_cast<int>(rc.bottom));
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    for (const auto& t : plan.tris) ShadeTriangle(img, plan.vertices[t[0]], plan.vertices[t[1]], plan.vertices[t[2]]);
    p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p->drawImage(QPoint(rc.left, rc.top), img, QRect(rc.left, rc.top, rc.Width(), rc.Height()));
  } else {
    // Straight onto the target: a triangle that shows in the output area is
    // painted whole, wherever the device reaches.
    const QPaintDevice* dev = p->device();
    const int w = std::max(1, dev ? dev->width() : static_cast<int>(rc.right));
    const int h = std::max(1, dev ? dev->height() : static_cast<int>(rc.bottom));
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (const auto& t : plan.tris) ShadeTriangle(img, plan.vertices[t[0]], plan.vertices[t[1]], plan.vertices[t[2]]);
    p->drawImage(QPoint(0, 0), img);
  }
  p->restore();

  // Legend: the smallest and the largest value in shape-font text, written
  // with the stock pen that shows on the background (black on paper, white
  // on the screen).
  CGdiObject* oldPen = dc->SelectStockObject(dc->IsPrinting() ? BLACK_PEN : WHITE_PEN);
  auto legend = [&](double value, float x, float y) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    G_ShapeFont.DrawTxtShx(dc, buf, x, y, 12 * f, 0, 0.75f);
  };
  legend(plan.vmin, 50 * f, 40 * f);
  legend(plan.vmax, 50 * f, 296 * f);
  dc->SelectObject(static_cast<CPen*>(oldPen));
  return 1;
}
