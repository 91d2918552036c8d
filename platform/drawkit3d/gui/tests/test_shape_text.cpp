// Shape-font texts written on a device context: where their base point is,
// how tall and wide they come out, and in the pen's colour.
#include <QImage>

#include "drawkit3d/shx.h"
#include "gui_test_env.h"
#include "mfc/gui/dc.h"

namespace {

struct Ink {
  int left = 0, top = 0, right = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// The box of the pixels that differ clearly from the black background.
Ink InkBox(const QImage& img) {
  Ink b{img.width(), img.height(), -1, -1};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) > 60 || qRed(img.pixel(x, y)) > 100)
        b.left = std::min(b.left, x), b.right = std::max(b.right, x), b.top = std::min(b.top, y),
        b.bottom = std::max(b.bottom, y);
  return b;
}

Ink Write(const char* text, float height, float angle, float widthFactor, COLORREF pen = RGB(255, 255, 255),
          QImage* out = nullptr) {
  QImage img(400, 300, QImage::Format_RGB32);
  img.fill(Qt::black);
  {
    CDC dc(&img);
    CPen p(PS_SOLID, 1, pen);
    dc.SelectObject(&p);
    EXPECT_EQ(G_ShapeFont.DrawTxtShx(&dc, text, 100, 200, height, angle, widthFactor), 1);
  }
  if (out) *out = img;
  return InkBox(img);
}

TEST(ShapeFontText, StandsOnItsBasePointAsTallAsItsHeight) {
  const Ink b = Write("100.0", 24, 0, 1);
  EXPECT_NEAR(b.bottom, 199, 1);  // digits sit on the base line
  EXPECT_NEAR(b.Height(), 24, 2);
  EXPECT_NEAR(b.left, 100, 3);
}

TEST(ShapeFontText, WidthFactorNarrowsTheLetters) {
  const Ink full = Write("100.0", 24, 0, 1), narrow = Write("100.0", 24, 0, 0.75f);
  EXPECT_NEAR(double(narrow.Width()) / full.Width(), 0.75, 0.06);
  EXPECT_NEAR(narrow.Height(), full.Height(), 1);
  // A factor of 0 or less is taken as 1, as the texts' measure takes it.
  EXPECT_EQ(Write("100.0", 24, 0, 0).Width(), full.Width());
}

TEST(ShapeFontText, AQuarterTurnRunsUpwards) {
  const Ink b = Write("100.0", 24, 90, 1);
  EXPECT_GT(b.Height(), b.Width());
  EXPECT_LE(b.right, 101);   // the letters' tops point left of the base point
  EXPECT_LE(b.bottom, 201);  // the text runs up from it
}

TEST(ShapeFontText, WrittenInThePensColour) {
  QImage img;
  Write("88", 30, 0, 1, RGB(255, 0, 0), &img);
  int red = 0, other = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (c == qRgb(0, 0, 0)) continue;
      (qGreen(c) == 0 && qBlue(c) == 0 ? red : other)++;
    }
  EXPECT_GT(red, 50);
  EXPECT_EQ(other, 0);
}

TEST(ShapeFontText, NothingToWriteOn) {
  CDC none;
  EXPECT_EQ(G_ShapeFont.DrawTxtShx(&none, "1.0", 0, 0, 12, 0, 1), 0);
  EXPECT_EQ(G_ShapeFont.DrawTxtShx(nullptr, "1.0", 0, 0, 12, 0, 1), 0);
  QImage img(50, 50, QImage::Format_RGB32);
  img.fill(Qt::black);
  CDC dc(&img);
  EXPECT_EQ(G_ShapeFont.DrawTxtShx(&dc, "", 0, 20, 12, 0, 1), 0);
  EXPECT_EQ(G_ShapeFont.DrawTxtShx(&dc, "1.0", 0, 20, 0, 0, 1), 0);
}

}  // namespace
