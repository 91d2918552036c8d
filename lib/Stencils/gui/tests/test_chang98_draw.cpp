#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "drawkit3d/colours.h"
#include "drawkit3d/shx.h"
#include "mfc/gui/dc.h"
#include "mfc/gui/wnd.h"
#include "stencils/chang98.h"

namespace {

int argc = 1;
char arg0[] = "test";
char* argv[] = {arg0, nullptr};
QApplication& App() {
  static QApplication app(argc, argv);
  return app;
}

// A 2 m x 2 m square in two triangles, values rising with x, drawn at 100 px/m.
CChang98 Field() {
  CChang98 f;
  const float xy[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const float v[4] = {0, 100, 100, 0};
  for (int i = 0; i < 4; ++i) {
    CChangNode n;
    n.x = xy[i][0], n.y = xy[i][1];
    n.v[0] = v[i];
    f.m_aNode.push_back(n);
  }
  f.m_aTri = {{{1, 2, 3}}, {{1, 3, 4}}};
  return f;
}

CFCoor View() {
  CFCoor c;
  c.Init(CFPoint(0, 2000, 0), 0.1f, 1);
  return c;
}

TEST(ColourFieldPainting, ShadesFromTheLowToTheHighEnd) {
  App();
  QImage img(300, 320, QImage::Format_RGB32);
  img.fill(Qt::black);
  {
    CDC dc(&img);
    CChang98 f = Field();
    EXPECT_EQ(f.Draw_CaiSeTu(&dc, CRect(0, 0, 300, 320), View()), 1);
  }
  const QColor left = img.pixelColor(2, 100), right = img.pixelColor(197, 100), mid = img.pixelColor(100, 150);
  const COLORREF lo = Get_RGB(0), hi = Get_RGB(1280);
  EXPECT_NEAR(left.blue(), GetBValue(lo), 8);
  EXPECT_NEAR(right.red(), GetRValue(hi), 8);
  EXPECT_NEAR(right.blue(), GetBValue(hi), 12);
  // Between the corners the colour runs straight from one corner's to the other's.
  EXPECT_NEAR(mid.red(), (GetRValue(lo) + GetRValue(hi)) / 2, 8);
  EXPECT_EQ(img.pixelColor(250, 100), QColor(Qt::black));  // beyond the mesh: untouched
}

TEST(ColourFieldPainting, ATriangleShowingInTheAreaIsPaintedWhole) {
  // The output area covers the left 100 px of a field 200 px wide: its
  // triangles show there and are painted past the area's edge as well.
  App();
  QImage img(300, 320, QImage::Format_RGB32);
  img.fill(Qt::black);
  {
    CDC dc(&img);
    CChang98 f = Field();
    EXPECT_EQ(f.Draw_CaiSeTu(&dc, CRect(0, 0, 100, 320), View()), 1);
  }
  EXPECT_NE(img.pixelColor(150, 100), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(250, 100), QColor(Qt::black));  // beyond the mesh
}

// The box of the legend's ink: the light (or dark) pixels in rows y0 .. y1
// between x 40 and 240, left of the field.
struct Ink {
  int left, right, top, bottom;
  int Width() const { return right < left ? 0 : right - left + 1; }
  int Height() const { return bottom < top ? 0 : bottom - top + 1; }
};
Ink InkOf(const QImage& img, int y0, int y1, bool dark) {
  Ink b{img.width(), -1, img.height(), -1};
  for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y)
    for (int x = 40; x < std::min(240, img.width()); ++x) {
      const int g = qGray(img.pixel(x, y));
      if (dark ? g < 100 : g > 128)
        b.left = std::min(b.left, x), b.right = std::max(b.right, x), b.top = std::min(b.top, y),
        b.bottom = std::max(b.bottom, y);
    }
  return b;
}

// The mesh at x 250 px and on, clear of the legend.
CFCoor ViewRightOfTheLegend(float scale = 0.1f) {
  CFCoor view;
  view.Init(CFPoint(-2500 * 0.1f / scale, 2000, 0), scale, 1);
  return view;
}

TEST(ColourFieldPainting, LegendIsShapeFontTextOnTheScreensPen) {
  App();
  CChang98 f = Field();
  QImage img(300, 320, QImage::Format_RGB32);
  img.fill(Qt::black);
  CPen mine(PS_DOT, 1, RGB(0, 255, 0));
  {
    CDC dc(&img);
    dc.SelectObject(&mine);
    ASSERT_EQ(f.Draw_CaiSeTu(&dc, CRect(0, 0, 300, 320), ViewRightOfTheLegend()), 1);
    EXPECT_EQ(dc.GetCurrentPen(), &mine);  // the caller's pen is put back
  }
  // The same text at full width, as the shape font writes it.
  QImage ref(300, 320, QImage::Format_RGB32);
  ref.fill(Qt::black);
  {
    CDC dc(&ref);
    dc.SelectStockObject(WHITE_PEN);
    G_ShapeFont.DrawTxtShx(&dc, "100.0", 50, 296, 12, 0, 1);
  }
  // vmin "0.0" stands on y 40, vmax "100.0" on y 296, 12 px tall, in white,
  // three quarters as wide as the shape font's letters.
  const Ink lo = InkOf(img, 20, 60, false), hi = InkOf(img, 270, 310, false), wide = InkOf(ref, 270, 310, false);
  EXPECT_NEAR(lo.bottom, 39, 1);
  EXPECT_NEAR(hi.bottom, 295, 1);
  EXPECT_NEAR(hi.Height(), 12, 1);
  EXPECT_NEAR(hi.left, 50, 2);
  ASSERT_GT(wide.Width(), 20);
  EXPECT_NEAR(double(hi.Width()) / wide.Width(), 0.75, 0.08);
  EXPECT_GT(hi.Width(), lo.Width());  // "100.0" is longer than "0.0"
}

TEST(ColourFieldPainting, PrintingTakesThePagesSizeAndScalesTheLegend) {
  App();
  const int screenH = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GT(screenH, 0);
  // A page twice the screen's height: the legend doubles.
  const int pageH = 2 * screenH, pageW = 2 * screenH;
  CChang98 f = Field();
  auto draw = [&](BOOL printing, QImage& img) {
    img = QImage(pageW, pageH, QImage::Format_RGB32);
    img.fill(Qt::white);
    CDC dc(&img);
    dc.m_bPrinting = printing;
    // The rectangle is the window's, far smaller than the page: the field
    // lies outside it and inside the page.
    return f.Draw_CaiSeTu(&dc, CRect(0, 0, 100, 100), ViewRightOfTheLegend(0.1f * 2));
  };
  QImage screen, page;
  EXPECT_EQ(draw(FALSE, screen), 0);
  ASSERT_EQ(draw(TRUE, page), 1);
  const Ink hi = InkOf(page, 2 * 296 - 40, 2 * 296 + 10, true);
  EXPECT_NEAR(hi.bottom, 2 * 296 - 1, 2);
  EXPECT_NEAR(hi.Height(), 24, 2);
  EXPECT_NEAR(hi.left, 100, 3);
  const Ink lo = InkOf(page, 2 * 40 - 40, 2 * 40 + 10, true);
  EXPECT_NEAR(lo.bottom, 2 * 40 - 1, 2);
}

TEST(ColourFieldPainting, TheFieldsOwnPictureThroughThePlainField) {
  App();
  QImage img(300, 320, QImage::Format_RGB32);
  img.fill(Qt::black);
  const QImage before = img;
  CDC dc(&img);
  CChang plain;
  plain.m_aNode = Field().m_aNode;
  plain.m_aTri = Field().m_aTri;
  // The plain field paints nothing on a device.
  EXPECT_EQ(plain.Draw_CaiSeTu(&dc, CRect(0, 0, 300, 320), View()), 0);
  EXPECT_EQ(plain.DrawNet(&dc, CRect(0, 0, 300, 320), View()), 0);
  EXPECT_EQ(plain.DrawNet3D(&dc, CRect(0, 0, 300, 320), View()), 0);
  EXPECT_EQ(plain.Draw_TuLi(&dc, CRect(0, 0, 300, 320), View()), 0);
  dc.GetPainter()->end();
  EXPECT_EQ(img, before);
  // Called as a field, the shaded field paints its picture.
  std::unique_ptr<CChang> shaded = std::make_unique<CChang98>(Field());
  CDC dc2(&img);
  EXPECT_EQ(shaded->Draw_CaiSeTu(&dc2, CRect(0, 0, 300, 320), View()), 1);
  dc2.GetPainter()->end();
  EXPECT_NE(img.pixelColor(100, 150), QColor(Qt::black));
}

TEST(ColourFieldPainting, OverlayKeepsLinesUnderWhiteParts) {
  App();
  QImage img(300, 320, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawLine(250, 0, 250, 319);  // outside the field
    p.drawLine(0, 50, 299, 50);    // across the field
  }
  {
    CDC dc(&img);
    CChang98 f = Field();
    f.m_bDieJia = 1;
    EXPECT_EQ(f.Draw_CaiSeTu(&dc, CRect(0, 0, 300, 320), View()), 1);
  }
  EXPECT_EQ(img.pixelColor(250, 120), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(100, 50), QColor(Qt::black));  // AND with black stays black
  EXPECT_NE(img.pixelColor(100, 120), QColor(Qt::white));
}

TEST(ColourFieldPainting, NothingVisibleOrNoPainterDrawsNothing) {
  App();
  QImage img(100, 100, QImage::Format_RGB32);
  img.fill(Qt::gray);
  const QImage before = img;
  {
    CDC dc(&img);
    CChang98 f = Field();
    CFCoor far;
    far.Init(CFPoint(-100000, 2000, 0), 0.1f, 1);
    EXPECT_EQ(f.Draw_CaiSeTu(&dc, CRect(0, 0, 100, 100), far), 0);
  }
  EXPECT_EQ(img, before);
  // A context with no device to paint on cannot have the gradient painter.
  CDC none;
  CChang98 f = Field();
  EXPECT_EQ(f.Draw_CaiSeTu(&none, CRect(0, 0, 100, 100), View()), -1);
  EXPECT_EQ(f.Draw_CaiSeTu(nullptr, CRect(0, 0, 100, 100), View()), -1);
}

}  // namespace
