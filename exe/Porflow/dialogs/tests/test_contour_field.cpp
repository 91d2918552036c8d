// The screen colour field: a contour field file painted pixel by pixel through
// the drawing views' mapping, with its colour bar and range labels.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "calc/PorflowCalculate.h"
#include "dialogs/PorflowDialogs.h"
#include "drawkit3d/gui/dtview.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

using namespace porflow_gui;
using suite_test::TempDir;

namespace {

// WriteField writes the three floats straight from this struct, so their order and the lack of
// padding are the file's node record: x, y, value.
struct Node {
  float x, y, v;
};

// A contour field file as the calculation writes it.
void WriteField(const std::string& path, const std::vector<Node>& nodes, const std::vector<std::array<int32_t, 3>>& tris) {
  // The limits start far outside the data so that the first node replaces both. With no nodes the
  // start values themselves would go into the header.
  float vmax = -1e20f, vmin = 1e20f;
  for (const Node& n : nodes) vmax = std::max(vmax, n.v), vmin = std::min(vmin, n.v);
  FILE* fp = std::fopen(path.c_str(), "wb");
  ASSERT_NE(fp, nullptr);
  // Counts are written as 32-bit integers to match the 4-byte elements of the fwrite calls. A
  // wider type here would write half of its bytes and shift what follows.
  const int32_t lines = 0, N = static_cast<int32_t>(nodes.size()), E = static_cast<int32_t>(tris.size());
  const float head[6] = {vmax, vmin, 10, 10, 0, 0};
  std::fwrite(&lines, 4, 1, fp);
  std::fwrite(head, 4, 6, fp);
  std::fwrite(&N, 4, 1, fp);
  for (const Node& n : nodes) std::fwrite(&n, 4, 3, fp);
  std::fwrite(&E, 4, 1, fp);
  for (const auto& t : tris) std::fwrite(t.data(), 4, 3, fp);
  std::fclose(fp);
}

// A 10 m square whose value is its x; its second half is stored clockwise.
const std::vector<Node> kSquare = {{0, 0, 0}, {10, 0, 10}, {10, 10, 10}, {0, 10, 0}};
// Node numbers count from 1. {1, 2, 3} runs (0,0), (10,0), (10,10), counter-clockwise; {1, 4, 3}
// runs (0,0), (0,10), (10,10), clockwise. They share the diagonal from node 1 to node 3.
const std::vector<std::array<int32_t, 3>> kHalves = {{1, 2, 3}, {1, 4, 3}};

// The square at device x 100..300, y 20..220 (one pixel for 50 drawing units).
void MapTheSquare() {
  // At 0.02 pixels a unit, x = 0 falls on (0 + 5000) × 0.02 = 100 and 10 m, 10000 units, on 300.
  // With y reversed the square's foot is at 11000 × 0.02 = 220 and its top at 20. The mapping is
  // global, so a test sets it before it paints.
  G_ConCoor = CDtCoor(-5000, 11000, 0.02f);
  G_ConCoor.m_bReverseY = 1;
}

// The image starts in the marker colour (1, 2, 3), which Background recognises, so an untouched
// pixel can be told from a painted one. The client rectangle stays 400 × 320 even when the image
// is larger.
QImage Painted(const std::string& path, int& result, int width = 400, int height = 320, bool printing = false) {
  QImage img(width, height, QImage::Format_ARGB32);
  img.fill(QColor(1, 2, 3));
  {
    // The device context lives in this inner block so that it has let go of the image before the
    // image is returned.
    CDC dc(&img);
    dc.m_bPrinting = printing ? TRUE : FALSE;
    result = DrawContourFile(&dc, path.c_str(), CRect(0, 0, 400, 320));
  }
  return img;
}

QRgb Ramp(int index) {
  int r = 0, g = 0, b = 0;
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(GetRampColour(index, r, g, b));
  return qRgb(r, g, b);
}

bool Background(QRgb c) { return qRed(c) == 1 && qGreen(c) == 2 && qBlue(c) == 3; }

// QRect's bottom and right are the last row and column inside it, hence the <=. QRect(100, 20,
// 200, 200) covers x 100 to 299 and y 20 to 219.
int CountIn(const QImage& img, const QRect& r, bool (*match)(QRgb)) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (match(img.pixel(x, y))) ++n;
  return n;
}

// Thresholds instead of exact colours, since the edges of letters may be blended with the
// background.
bool White(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }
bool Black(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }

}  // namespace

TEST(ScreenField, EachPixelTakesTheRampColourOfItsValueBetweenTheFieldsLimits) {
  TempDir dir("porflow_screen_field");
  const std::string path = dir.File("field.cst");
  WriteField(path, kSquare, kHalves);
  MapTheSquare();
  int result = 0;
  const QImage img = Painted(path, result);
  ASSERT_EQ(result, 1);
  // value = (px − 100)/20; index = value × 1280 / 10, truncated.
  const struct {
    // For x = 151 the value is 51 / 20 = 2.55 and the index 2.55 × 128 = 326.4, cut to 326. The
    // points at (151, 120), (100, 120) and (221, 60) lie above the diagonal, in the clockwise
    // half; the other three lie below it.
    int x, y, index;
  } pixels[] = {{151, 120, 326}, {151, 200, 326}, {299, 30, 1273}, {100, 120, 0}, {221, 60, 774}, {181, 190, 518}};
  for (const auto& p : pixels) EXPECT_EQ(img.pixel(p.x, p.y), Ramp(p.index)) << p.x << "," << p.y;
  // Both halves are filled, the one stored clockwise too, and nothing beyond the square.
  EXPECT_EQ(CountIn(img, QRect(100, 20, 200, 200), Background), 0);
  // The right edge is exclusive: column 299 is painted above, column 300 must not be.
  for (const QPoint out : {QPoint(300, 120), QPoint(350, 120), QPoint(200, 221), QPoint(200, 10), QPoint(99, 120)})
    EXPECT_TRUE(Background(img.pixel(out))) << out.x() << "," << out.y();
}

TEST(ScreenField, TheColourBarRunsFromRedAtTheTopToMagentaWithTheRangeBesideIt) {
  TempDir dir("porflow_screen_bar");
  const std::string path = dir.File("field.cst");
  WriteField(path, kSquare, kHalves);
  MapTheSquare();
  int result = 0;
  const QImage img = Painted(path, result);
  ASSERT_EQ(result, 1);
  // The bar has 256 rows from y = 40 to 295 and steps five ramp colours a row, so row 255 shows
  // index 1275. Columns 0 and 31 are its outer ones.
  for (int i : {0, 100, 255}) {
    EXPECT_EQ(img.pixel(0, 40 + i), Ramp(5 * i)) << i;
    EXPECT_EQ(img.pixel(31, 40 + i), Ramp(5 * i)) << i;
  }
  // One pixel to the right of the bar, then one above it and one below it.
  EXPECT_TRUE(Background(img.pixel(32, 100)));
  EXPECT_TRUE(Background(img.pixel(10, 39)));
  EXPECT_TRUE(Background(img.pixel(10, 296)));
  // "0.0" over the bar's top and "10.0" over its foot, in white on the screen.
  EXPECT_GT(CountIn(img, QRect(40, 26, 40, 16), White), 10);
  EXPECT_GT(CountIn(img, QRect(40, 282, 50, 16), White), 10);
  EXPECT_EQ(CountIn(img, QRect(40, 150, 50, 60), White), 0);
}

TEST(ScreenField, EqualValuesPaintTheWholeFieldRed) {
  TempDir dir("porflow_screen_flat");
  const std::string path = dir.File("field.cst");
  // Equal values make the range zero, so the index formula of the first test has no divisor here.
  WriteField(path, {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}}, kHalves);
  MapTheSquare();
  int result = 0;
  const QImage img = Painted(path, result);
  ASSERT_EQ(result, 1);
  auto red = [](QRgb c) { return c == qRgb(255, 0, 0); };
  int notRed = 0;
  for (int y = 20; y < 220; ++y)
    for (int x = 100; x < 300; ++x) notRed += !red(img.pixel(x, y));
  EXPECT_EQ(notRed, 0);
}

TEST(ScreenField, APrintedFieldFillsThePageAndScalesItsLegendInBlack) {
  TempDir dir("porflow_screen_print");
  const std::string path = dir.File("field.cst");
  WriteField(path, kSquare, kHalves);
  MapTheSquare();
  const int screen = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GT(screen, 0);
  int result = 0;
  // A page twice the screen's height: the legend doubles; the field is not cut to the client.
  const QImage img = Painted(path, result, 800, 2 * screen, true);
  ASSERT_EQ(result, 1);
  // With the factor 2 the bar's 32 columns become 64, so x = 60 is inside and x = 66 outside. Its
  // first row moves from 40 to 80 and its last from 295 to 590.
  EXPECT_EQ(img.pixel(60, 80), Ramp(0));
  EXPECT_EQ(img.pixel(60, 2 * 295), Ramp(1275));
  EXPECT_TRUE(Background(img.pixel(66, 200)));
  // The field itself does not scale with the legend: the same pixel has the same colour as on the
  // screen.
  EXPECT_EQ(img.pixel(151, 120), Ramp(326));
  EXPECT_GT(CountIn(img, QRect(80, 52, 80, 30), Black), 20);
  EXPECT_EQ(CountIn(img, QRect(80, 52, 80, 30), White), 0);
}

TEST(ScreenField, AFieldFileThatCannotBeReadPaintsNothing) {
  TempDir dir("porflow_screen_bad");
  const std::string good = dir.File("field.cst");
  WriteField(good, kSquare, kHalves);
  const auto size = std::filesystem::file_size(good);
  const std::string cut = dir.File("cut.cst");
  std::filesystem::copy_file(good, cut);
  // The cut takes the last node number of the second triangle. The header, the nodes and the first
  // triangle are still complete, so a reader that painted while reading would leave marks.
  std::filesystem::resize_file(cut, size - 4);
  MapTheSquare();
  for (const std::string& path : {cut, dir.File("none.cst")}) {
    int result = 1;
    const QImage img = Painted(path, result);
    EXPECT_EQ(result, 0) << path;
    EXPECT_EQ(CountIn(img, img.rect(), Background), img.width() * img.height()) << path;
  }
}
SUITE_GUI_TEST_MAIN_PRIVATE("porflow-field")
