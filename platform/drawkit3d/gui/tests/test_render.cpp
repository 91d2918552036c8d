// Drawings painted with QPainter land where the mapping says, in their colours.
#include <QPainter>
#include <cmath>

#include "drawkit3d/dxf.h"
#include "drawkit3d/gui/dxf_render.h"
#include "gui_test_env.h"

using dkgui_test::Fixture;
using dkgui_test::HasColourNear;

namespace {

TEST(DxfAciColour, NamedColoursAndPalette) {
  // Only 7 and 256 depend on the background here: 7 is white on dark and black on light, and 256,
  // which is no palette entry, gives black on light as 7 does. From 10 up, each ten steps the hue
  // by 15 degrees: 40 is 45 degrees, so green is 255 * 45 / 60 = 191, or 0xbf.
  struct Case {
    int aci;
    bool onLight;
    QRgb rgb;
  } cases[] = {
      {1, false, 0xff0000}, {2, false, 0xffff00}, {3, false, 0x00ff00}, {4, false, 0x00ffff},
      {5, false, 0x0000ff}, {6, false, 0xff00ff}, {7, false, 0xffffff}, {7, true, 0x000000},
      {8, false, 0x808080}, {9, false, 0xc0c0c0}, {10, false, 0xff0000}, {11, false, 0xff7f7f},
      {12, false, 0xa50000}, {20, false, 0xff3f00}, {40, false, 0xffbf00}, {100, false, 0x00ff3f},
      {201, false, 0xdf7fff}, {255, false, 0xffffff}, {256, true, 0x000000},
  };
  // QColor::rgb() returns an opaque alpha in the top byte, so it is masked off before the
  // comparison.
  for (const Case& c : cases)
    EXPECT_EQ(DxfAciColor(c.aci, c.onLight).rgb() & 0xffffff, c.rgb) << "ACI " << c.aci;
}

// The fixture: a red line (by layer) along y = 0 from x 0 to 100, a green
// circle at (50, 50) r 30, a colour-7 line at y = 10 from x 70 to 95, a blue
// SOLID 80..90 × 60..70, a yellow polyline of width 4 along y = 40 from x 5 to 25.
TEST(RenderDxf, FixturePixelsHaveTheirColours) {
  DXF dxf;
  ASSERT_EQ(dxf.Read_FileDxf_To_Mem(Fixture("dk_redgreen.dxf").c_str()), 1);
  CFRect world;
  ASSERT_EQ(DxfShowAllRect(dxf, world), 1);
  QRectF target(0, 0, 400, 300);

  // The image starts gray, which is neither background, so the background checks pass only if
  // RenderDxf paints it.
  for (bool black : {true, false}) {
    QColor bg = black ? Qt::black : Qt::white;
    QImage img(400, 300, QImage::Format_ARGB32);
    img.fill(Qt::gray);
    QPainter p(&img);
    DxfRenderOptions o;
    o.background = bg;
    RenderDxf(dxf, p, world, target, o);
    p.end();
    DxfViewMapping m = DxfViewMapping::Fit(world, target, o.margin);
    // (15, 41.5) is off the polyline's centre line but inside its width, which spans y 38 to 42.
    // (50, 50) and (60, 30) lie inside the circle, the latter about 22.4 from its centre, and show
    // that it is not filled.
    struct Sample {
      double x, y;
      QColor colour;
    } samples[] = {
        {25, 0, Qt::red},       {75, 0, Qt::red},     {50, 80, Qt::green}, {20, 50, Qt::green},
        {80, 10, black ? Qt::white : Qt::black},      {85, 65, Qt::blue},  {15, 41.5, Qt::yellow},
        {50, 50, bg},            {60, 30, bg},
    };
    for (const Sample& s : samples)
      EXPECT_TRUE(HasColourNear(img, m.ToDevice(s.x, s.y), s.colour, s.colour == bg ? 0 : 2))
          << "at (" << s.x << ", " << s.y << ") on " << (black ? "black" : "white");
    // The text "简图A" (height 5 at (5, 70)) is painted in the contrast colour.
    QRectF box(m.ToDevice(5, 75), m.ToDevice(20, 70));
    int ink = 0;
    QColor contrast = black ? Qt::white : Qt::black;
    // World y points up and device y down, so world y 75 is the top of the box. Only exact matches
    // count as ink; blended edge pixels do not.
    for (int y = static_cast<int>(box.top()); y <= box.bottom(); ++y)
      for (int x = static_cast<int>(box.left()); x <= box.right(); ++x) ink += img.pixelColor(x, y) == contrast;
    EXPECT_GT(ink, 10) << (black ? "black" : "white");
    // The background covers the whole target.
    EXPECT_EQ(img.pixelColor(1, 1), bg);
  }
}

TEST(RenderDxf, InsertsArcsAndLayersOff) {
  DXF dxf;
  dxf.New_MemDxf();
  // A negative colour number marks a layer as switched off in DXF.
  dxf.Add_Layer("OFF", -3);
  DxfBlock* block = dxf.Add_Block("B");
  auto* bl = new DxfLine;
  // BYBLOCK takes the colour of the insert, so the line turns red through the insert's colour 1.
  bl->m_nColor = DXF_BYBLOCK;
  bl->m_fX2 = 10;
  block->Append(bl);
  auto* ins = new DxfInsert;
  ins->m_strBlock = "B";
  ins->m_fX = 50, ins->m_fY = 50, ins->m_fAngle = 90, ins->m_fSX = 2, ins->m_fSY = 2;
  ins->m_nColor = 1;
  dxf.AppendEntity(ins);  // a red line from (50, 50) up to (50, 70)
  auto* arc = new DxfArc;
  arc->m_nColor = 3;
  arc->m_fCX = 20, arc->m_fCY = 20, arc->m_fR = 10, arc->m_fA1 = 0, arc->m_fA2 = 90;
  dxf.AppendEntity(arc);
  auto* hidden = new DxfLine;
  hidden->m_strLayer = "OFF";
  hidden->m_nColor = 1;
  hidden->m_fX1 = 0, hidden->m_fY1 = 0, hidden->m_fX2 = 70, hidden->m_fY2 = 70;
  dxf.AppendEntity(hidden);

  CFRect world(0, 0, 70, 70);
  QImage img(300, 300, QImage::Format_ARGB32);
  QPainter p(&img);
  RenderDxf(dxf, p, world, QRectF(0, 0, 300, 300));
  p.end();
  // The margin must equal the one RenderDxf uses by default, or the samples miss their targets.
  // The scale is (300 - 20) / 70 = 4.
  DxfViewMapping m = DxfViewMapping::Fit(world, QRectF(0, 0, 300, 300), 10);
  EXPECT_TRUE(HasColourNear(img, m.ToDevice(50, 60), Qt::red));
  // (60, 50) is where the line would pass if the rotation were ignored.
  EXPECT_FALSE(HasColourNear(img, m.ToDevice(60, 50), Qt::red, 3));
  // The point at 45 degrees is on the arc; its opposite at 225 degrees is on the full circle but
  // outside 0 to 90.
  double d = 10 / std::sqrt(2.0);
  EXPECT_TRUE(HasColourNear(img, m.ToDevice(20 + d, 20 + d), Qt::green));
  EXPECT_FALSE(HasColourNear(img, m.ToDevice(20 - d, 20 - d), Qt::green, 3));
  EXPECT_FALSE(HasColourNear(img, m.ToDevice(35, 35), Qt::red, 3));  // the line on the layer that is off
}

TEST(RenderDxf, BlockThatInsertsItselfIsDrawnOnce) {
  // Block A: a red line and four inserts of A, each shifted; only the line of
  // the one insert of the drawing is drawn, and the walk ends at once.
  DXF dxf;
  dxf.New_MemDxf();
  DxfBlock* a = dxf.Add_Block("A");
  auto* line = new DxfLine;
  line->m_nColor = 1;
  line->m_fX2 = 10;
  a->Append(line);
  // Several inserts make a plain depth limit too slow: 16 levels of four would already visit over
  // four billion.
  for (int k = 1; k <= 4; ++k) {
    auto* self = new DxfInsert;
    // DXF block names ignore case, so "a" means this same block and the recursion check has to see
    // it so.
    self->m_strBlock = "a";
    self->m_fY = 10.0f * k;
    a->Append(self);
  }
  auto* ins = new DxfInsert;
  ins->m_strBlock = "A";
  dxf.AppendEntity(ins);
  CFRect world(0, 0, 10, 50);
  QImage img(100, 500, QImage::Format_ARGB32);
  QPainter p(&img);
  RenderDxf(dxf, p, world, QRectF(0, 0, 100, 500));
  p.end();
  DxfViewMapping m = DxfViewMapping::Fit(world, QRectF(0, 0, 100, 500), 10);
  EXPECT_TRUE(HasColourNear(img, m.ToDevice(5, 0), Qt::red));
  // A followed insert with k = 2 would put a red line at y = 20.
  EXPECT_FALSE(HasColourNear(img, m.ToDevice(5, 20), Qt::red, 3));
}

TEST(RenderDxf, LineTypesAreDashedAtTheirScale) {
  DXF dxf;
  dxf.New_MemDxf();
  // Positive lengths are dashes and negative ones gaps, so the pattern repeats every 20 units.
  const float dashed[] = {10, -10};
  dxf.Add_LType("D20", "dash", 2, 20, dashed);
  dxf.Add_Layer("DASH", 1, "D20");
  // Both lines have the same explicit colour, so only the line type from the layer differs; the
  // solid one is the control.
  for (int k = 0; k < 2; ++k) {
    auto* l = new DxfLine;
    l->m_strLayer = k == 0 ? "DASH" : "0";
    l->m_nColor = 1;
    l->m_fX1 = 0, l->m_fY1 = 10.0f * k, l->m_fX2 = 200, l->m_fY2 = 10.0f * k;
    dxf.AppendEntity(l);
  }
  QImage img(220, 40, QImage::Format_ARGB32);
  QPainter p(&img);
  // 200 by 20 units fit into 200 by 20 pixels inside the margin, so one unit is one pixel.
  DxfViewMapping m = DxfViewMapping::Fit(CFRect(0, -5, 200, 15), QRectF(0, 0, 220, 40), 10);
  ASSERT_DOUBLE_EQ(m.scale, 1.0);
  img.fill(Qt::black);
  RenderDxf(dxf, p, m);
  p.end();
  int dashedRed = 0, solidRed = 0, n = 0;
  // The ends are left out. Of 196 samples about half should be red, and the limits 65 and 130
  // leave room for dash phase and edges.
  for (double x = 2; x < 198; x += 1, ++n) {
    dashedRed += HasColourNear(img, m.ToDevice(x, 0), Qt::red, 0);
    solidRed += HasColourNear(img, m.ToDevice(x, 10), Qt::red, 1);
  }
  EXPECT_EQ(solidRed, n);
  EXPECT_GT(dashedRed, n / 3);
  EXPECT_LT(dashedRed, 2 * n / 3);
}

TEST(DxfViewMapping, FitKeepsOneScaleAndHandlesFlatDrawings) {
  // The width allows 400 / 200 = 2 and the height 400 / 50 = 8; the smaller wins, and the drawing
  // is centred vertically, from y 160 to 260.
  DxfViewMapping m = DxfViewMapping::Fit(CFRect(0, 0, 200, 50), QRectF(0, 0, 420, 420), 10);
  EXPECT_DOUBLE_EQ(m.scale, 2.0);
  QPointF lo = m.ToDevice(0, 0), hi = m.ToDevice(200, 50);
  EXPECT_NEAR(lo.x(), 10, 1e-9);
  EXPECT_NEAR(hi.x(), 410, 1e-9);
  EXPECT_GT(lo.y(), hi.y());  // y up
  EXPECT_NEAR((lo.y() + hi.y()) / 2, 210, 1e-9);
  double x, y;
  m.ToWorld(QPointF(123, 45), x, y);
  EXPECT_NEAR(m.ToDevice(x, y).x(), 123, 1e-9);
  EXPECT_NEAR(m.ToDevice(x, y).y(), 45, 1e-9);

  // With no height, the width alone sets the scale, 200 / 100 = 2, and the line is centred.
  DxfViewMapping flat = DxfViewMapping::Fit(CFRect(0, 5, 100, 5), QRectF(0, 0, 220, 100), 10);
  EXPECT_DOUBLE_EQ(flat.scale, 2.0);
  EXPECT_NEAR(flat.ToDevice(0, 5).y(), 50, 1e-9);
  // A single point gives neither direction a usable ratio, yet the scale must stay finite.
  DxfViewMapping point = DxfViewMapping::Fit(CFRect(3, 3, 3, 3), QRectF(0, 0, 100, 100), 10);
  EXPECT_TRUE(std::isfinite(point.scale));
  EXPECT_NEAR(point.ToDevice(3, 3).x(), 50, 1e-9);
}

TEST(DxfToImage, SizesAndEmptyDrawings) {
  DXF empty;
  empty.New_MemDxf();
  QImage img = DxfToImage(empty, QSize(40, 30), Qt::white);
  ASSERT_EQ(img.size(), QSize(40, 30));
  EXPECT_EQ(img.pixelColor(20, 15), QColor(Qt::white));
  EXPECT_TRUE(DxfToImage(empty, QSize(0, 10)).isNull());

  DXF dxf;
  ASSERT_EQ(dxf.Read_FileDxf_To_Mem(Fixture("dk_redgreen.dxf").c_str()), 1);
  QImage pic = DxfToImage(dxf, QSize(200, 160), Qt::white);
  int red = 0;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) {
      QColor c = pic.pixelColor(x, y);
      // The limits also accept red slightly blended with white: three quarters red has green and
      // blue near 64, while half red, near 127, is rejected.
      red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
  EXPECT_GT(red, 50);
}

}  // namespace
