#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "drawkit3d/colours.h"
#include "mfc/gui/dc.h"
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

// Columns holding any lit pixel in rows y0 .. y0+15 from x = 40 on.
int InkedWidth(const QImage& img, int y0) {
  int lo = img.width(), hi = -1;
  for (int y = y0; y < y0 + 16; ++y)
    for (int x = 40; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) > 128) lo = std::min(lo, x), hi = std::max(hi, x);
  return hi < lo ? 0 : hi - lo + 1;
}

TEST(ColourFieldPainting, LegendIsNarrowedToThreeQuarters) {
  App();
  CChang98 f = Field();
  QImage img(300, 320, QImage::Format_RGB32);
  img.fill(Qt::black);
  CFCoor view;  // the mesh at x 250 px and on, clear of the legend
  view.Init(CFPoint(-2500, 2000, 0), 0.1f, 1);
  {
    CDC dc(&img);
    ASSERT_EQ(f.Draw_CaiSeTu(&dc, CRect(0, 0, 300, 320), view), 1);
  }
  QImage ref(300, 320, QImage::Format_RGB32);
  ref.fill(Qt::black);
  {
    CDC dc(&ref);
    CFont font;
    font.m_pixelHeight = 12;
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(50, 296, "100.0");
  }
  const int wide = InkedWidth(ref, 296), narrow = InkedWidth(img, 296);
  ASSERT_GT(wide, 10);
  EXPECT_NEAR(double(narrow) / wide, 0.75, 0.08);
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

TEST(ColourFieldPainting, NothingVisibleDrawsNothing) {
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
}

}  // namespace
