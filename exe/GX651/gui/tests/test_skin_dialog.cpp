// The picture background of the shell's dialogs: stretched or tiled over the
// client area, and the default background when there is no picture.
#include <gtest/gtest.h>

#include <QImage>

#include "SkinDialog.h"
#include "suite/gui_test.h"

using gx651::CDibBackground;
using gx651::CSkinDialog;

namespace {

// A picture of w × h pixels whose every pixel has a colour of its own.
QImage Picture(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(40 * x + 10, 60 * y + 10, 200));
  return img;
}

QImage Canvas(int w, int h) {
  QImage c(w, h, QImage::Format_RGB32);
  c.fill(Qt::black);
  return c;
}

}  // namespace

// A small picture repeats right and downwards; the last row and column are
// cut at the edge and nothing is painted beyond it.
TEST(DibBackground, TiledRepeatsFromTheTopLeftCorner) {
  CDibBackground bg;
  const QImage pic = Picture(3, 2);
  ASSERT_EQ(bg.LoadBackground(pic), 1);
  EXPECT_EQ(bg.m_nWidth, 3);
  EXPECT_EQ(bg.m_nHeight, 2);
  QImage canvas = Canvas(9, 6);
  {
    CDC dc(&canvas);
    EXPECT_EQ(bg.PaintTiled(&dc, CRect(0, 0, 7, 5)), 1);
  }
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(canvas.pixel(x, y), pic.pixel(x % 3, y % 2)) << x << "," << y;
  EXPECT_EQ(canvas.pixel(7, 0), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.pixel(0, 5), qRgb(0, 0, 0));
}

TEST(DibBackground, StretchedCoversTheRectangle) {
  CDibBackground bg;
  QImage pic(2, 1, QImage::Format_RGB32);
  pic.setPixel(0, 0, qRgb(255, 0, 0));
  pic.setPixel(1, 0, qRgb(0, 0, 255));
  ASSERT_EQ(bg.LoadBackground(pic), 1);
  QImage canvas = Canvas(10, 4);
  {
    CDC dc(&canvas);
    EXPECT_EQ(bg.PaintStretched(&dc, CRect(0, 0, 10, 4)), 1);
  }
  EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(4, 3), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(5, 0), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.pixel(9, 3), qRgb(0, 0, 255));
}

// Without a picture nothing is painted and the default background is left
// to show; id 0 empties the background, an id the shell has no picture of fails.
TEST(DibBackground, NoPicturePaintsNothing) {
  CDibBackground bg;
  QImage canvas = Canvas(4, 4);
  {
    CDC dc(&canvas);
    EXPECT_EQ(bg.PaintTiled(&dc, CRect(0, 0, 4, 4)), 0);
    EXPECT_EQ(bg.PaintStretched(&dc, CRect(0, 0, 4, 4)), 0);
  }
  EXPECT_EQ(canvas.pixel(2, 2), qRgb(0, 0, 0));
  ASSERT_EQ(bg.LoadBackground(Picture(2, 2)), 1);
  EXPECT_EQ(bg.LoadBackground(0u), 1);
  EXPECT_TRUE(bg.m_bitmap.isNull());
  EXPECT_EQ(bg.m_nWidth, 0);
  EXPECT_EQ(bg.LoadBackground(137u), 0);

  CSkinDialog dlg(100);
  QImage c2 = Canvas(4, 4);
  CDC dc(&c2);
  EXPECT_FALSE(dlg.OnEraseBkgnd(&dc));
  dlg.m_Background.LoadBackground(Picture(2, 2));
  dlg.m_Background.m_bStretch = 1;
  EXPECT_TRUE(dlg.OnEraseBkgnd(&dc));
}

SUITE_GUI_TEST_MAIN()
