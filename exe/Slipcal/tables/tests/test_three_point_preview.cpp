// The three-point preview: the points picked, the pointer as the next point,
// and the circle's arcs and centre once three points make a circle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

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

TEST_F(ThreePointPreview, ThreePointsShowTheirCircleAndItsCentre) {
  // (2, 2), (10, 2), (6, 6): the circle of centre (6, 2) and radius 4.
  const QImage im = Draw(Points(2, 2, 10, 2, 6, 6), 3, 0);
  EXPECT_TRUE(RedNear(im, 20, 180));
  EXPECT_TRUE(RedNear(im, 100, 180));
  EXPECT_TRUE(RedNear(im, 60, 140));
  EXPECT_TRUE(RedNear(im, 60, 180));  // the centre
  EXPECT_GT(Count(im, IsRed), 100);   // arcs, not only the marks
  EXPECT_EQ(Count(im, IsWhite), 0);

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
