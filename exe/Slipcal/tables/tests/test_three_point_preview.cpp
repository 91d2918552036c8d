// The three-point preview: the points picked, the pointer as the next point,
// and the circle once three points make a circle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>

#include "drawkit3d/gui/dtview.h"
#include "mfc/gui/dc.h"
#include "slopemodel/SlipcalDengHou.h"
#include "tables/SlopeThreePointPreview.h"

namespace {

class ThreePointPreview : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "preview";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) static QApplication app(argc, argv);
  }
  // 1 m is 10 pixels; the world origin sits at pixel (0, 200), y upwards.
  QImage Draw(const CSlipcalData& d, int n, int withCursor, float curX = 0, float curY = 0) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    CDtView view;
    view.m_Coor = CDtCoor(0.0f, 20000.0f, 0.01f);
    view.m_fCurX = curX, view.m_fCurY = curY;
    {
      CDC dc(&image);
      EXPECT_EQ(DrawThreePointArc(d, n, withCursor, &view, &dc), 1);
    }
    return image;
  }
  static bool RedNear(const QImage& im, int x, int y) {
    for (int dx = -4; dx <= 4; ++dx)
      for (int dy = -4; dy <= 4; ++dy) {
        const QColor c = im.pixelColor(x + dx, y + dy);
        if (c.red() > 200 && c.green() < 60) return true;
      }
    return false;
  }
  // Red within a pixel or two: a line through the spot, not a mark beside it.
  static bool RedOn(const QImage& im, int x, int y) {
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (IsRedPixel(im.pixelColor(x + dx, y + dy))) return true;
    return false;
  }
  static bool IsRedPixel(QColor c) { return c.red() > 200 && c.green() < 60; }
  static int Count(const QImage& im, bool (*is)(QColor)) {
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) n += is(im.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
};

bool IsRed(QColor c) { return c.red() > 200 && c.green() < 60; }
bool IsWhite(QColor c) { return c.red() > 200 && c.green() > 200; }

CSlipcalData_DengHou Points(float x1, float y1, float x2, float y2, float x3, float y3) {
  CSlipcalData_DengHou d;
  d.m_fSanDianX[0] = x1, d.m_fSanDianY[0] = y1;
  d.m_fSanDianX[1] = x2, d.m_fSanDianY[1] = y2;
  d.m_fSanDianX[2] = x3, d.m_fSanDianY[2] = y3;
  return d;
}

TEST_F(ThreePointPreview, ThreePointsShowTheirCircleAndNothingAtItsCentre) {
  // (2, 2), (10, 2), (6, 6): the circle of centre (6, 2) and radius 4.
  const QImage im = Draw(Points(2, 2, 10, 2, 6, 6), 3, 0);
  EXPECT_TRUE(RedNear(im, 20, 180));
  EXPECT_TRUE(RedNear(im, 100, 180));
  EXPECT_TRUE(RedNear(im, 60, 140));
  // Only the picks and the circle: nothing marks the centre.
  EXPECT_FALSE(RedNear(im, 60, 180));
  EXPECT_GT(Count(im, IsRed), 100);   // the circle, not only the marks
  EXPECT_EQ(Count(im, IsWhite), 0);
  // The whole circle, also where no picked point lies: between each two
  // neighbours and in the quarter on the far side of the centre. (5, 10),
  // (15, 10), (10, 15): centre (10, 10), radius 5.
  const QImage whole = Draw(Points(5, 10, 15, 10, 10, 15), 3, 0);
  for (const double deg : {45.0, 135.0, 225.0, 315.0}) {
    const double a = deg * 3.14159265358979 / 180.0;
    const int px = int(std::lround(10.0 * (10.0 + 5.0 * std::cos(a))));
    const int py = int(std::lround(200.0 - 10.0 * (10.0 + 5.0 * std::sin(a))));
    EXPECT_TRUE(RedOn(whole, px, py)) << deg << " degrees";
  }
  EXPECT_FALSE(RedOn(whole, 125, 100));  // an outline, not a disc

  // Three points on one line make no circle: only their marks.
  const QImage line = Draw(Points(2, 2, 6, 2, 10, 2), 3, 0);
  EXPECT_FALSE(RedNear(line, 60, 100));
  EXPECT_LT(Count(line, IsRed), Count(im, IsRed));
}

TEST_F(ThreePointPreview, PointerIsTheNextPointWhilePicking) {
  CSlipcalData_DengHou d = Points(2, 2, 0, 0, 0, 0);
  const QImage one = Draw(d, 1, 1, 12000.0f, 8000.0f);
  EXPECT_TRUE(RedNear(one, 20, 180));
  EXPECT_TRUE(RedNear(one, 120, 120));  // the pointer at (12 m, 8 m)
  EXPECT_GT(Count(one, IsWhite), 20);   // the dashed chord to it
  const QImage still = Draw(d, 1, 0, 12000.0f, 8000.0f);
  EXPECT_FALSE(RedNear(still, 120, 120));
  EXPECT_EQ(Count(still, IsWhite), 0);
}

}  // namespace
