// The screen drawing of a section rendered to an image and probed pixel by
// pixel: hatch fills and their selection, the rulers and their steps, the
// soil legend, load arrows by their intensities, anchors by their bonded length.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "drawkit3d/gui/dtview.h"
#include "model/JMData.h"
#include "model/JMHatch.h"
#include "section_fixture.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

QColor Rgb(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QImage Blank(int w = 600, int h = 400) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// A square of 16 pixels from (x, y), filled into the image.
void FillSquare(QImage& image, int x, int y, int pattern, COLORREF colour, uint16_t mask, int size = 16) {
  CDC dc(&image);
  const CPoint pts[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  FillPolygonPattern(&dc, pts, 4, pattern, colour, mask);
}

// 1 m = 25 pixels; world (0, 0) at pixel (50, 325), so the 20 x 10 m block spans x 50..550, y 75..325.
const CDtCoor kCoor(-2000, 13000, 0.025f);

// The model's mapping of a view over the whole image.
CFCoor Mapping(const QImage& image) {
  CFCoor coor;
  DtCoorToFCoor(kCoor, coor);
  coor.SetDeviceRect(CRect(0, 0, image.width(), image.height()));
  return coor;
}

// As a view paints: the components in the status `status` gives them (as a
// view's selection does), then the rulers and the legend.
QImage Render(const CJMData& d, std::function<int(const CGouJian&)> status = nullptr, bool rulers = true) {
  QImage image = Blank();
  CDC dc(&image);
  const CFCoor coor = Mapping(image);
  std::vector<std::pair<CGouJian*, int>> own;
  if (status)
    for (const auto& g : d.GetContainer().Items()) {
      own.emplace_back(g.get(), g->get_m_byteStatus());
      g->set_m_byteStatus(static_cast<uint8_t>(status(*g)));
    }
  d.Draw(&dc, coor, -1);
  for (auto [g, s] : own) g->set_m_byteStatus(static_cast<uint8_t>(s));
  if (rulers) d.DrawRuler(&dc, coor);
  d.DrawTuCengLegend(&dc, coor);
  return image;
}

QColor At(const QImage& image, double xm, double ym) {
  const CPoint p = kCoor.FPtoDP(float(xm * 1000), float(ym * 1000));
  return image.pixelColor(p.x, p.y);
}

}  // namespace

TEST(Hatch, PatternBitsTakeTheColourAndSelectionInvertsThem) {
  QImage image = Blank(64, 64);
  // Diagonal: row 0 sets the rightmost pixel of each 8, row 2 the sixth; the grid is the device's.
  FillSquare(image, 8, 8, 1, 0x0000FF, 0xFFFF);
  EXPECT_EQ(image.pixel(15, 8), QColor(255, 0, 0).rgb());
  EXPECT_EQ(image.pixel(8, 8), kWhite);
  EXPECT_EQ(image.pixel(13, 10), QColor(255, 0, 0).rgb());
  EXPECT_EQ(image.pixel(7, 7), kWhite) << "nothing outside the polygon";
  // Selected (mask 0): the same pattern with its other pixels coloured.
  FillSquare(image, 32, 8, 1, 0x0000FF, 0);
  EXPECT_EQ(image.pixel(39, 8), kWhite);
  EXPECT_EQ(image.pixel(32, 8), QColor(255, 0, 0).rgb());
  // Solid: filled when normal, left empty when selected.
  FillSquare(image, 8, 32, 0, 0x00FF00, 0xFFFF);
  FillSquare(image, 32, 32, 0, 0x00FF00, 0);
  EXPECT_EQ(image.pixel(12, 36), QColor(0, 255, 0).rgb());
  EXPECT_EQ(image.pixel(36, 36), kWhite);
}

TEST(Hatch, OverlapsDarkenAndOnlyTheScreenPartIsFilled) {
  QImage image = Blank(64, 64);
  FillSquare(image, 0, 0, 0, 0x0000FF, 0xFFFF, 20);
  FillSquare(image, 10, 10, 0, 0x00FFFF, 0xFFFF, 20);  // yellow over red
  EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0)) << "red AND yellow";
  EXPECT_EQ(image.pixelColor(25, 25), QColor(255, 255, 0));
  // A region reaching beyond the top-left corner is filled where it is on the device.
  QImage clipped = Blank(32, 32);
  FillSquare(clipped, -40, -40, 0, 0xFF0000, 0xFFFF, 50);
  EXPECT_EQ(clipped.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(clipped.pixelColor(9, 9), QColor(0, 0, 255));
  EXPECT_EQ(clipped.pixel(11, 11), kWhite);
}

TEST(Hatch, PatternsBeyondTheTableAreOneStripedPictureWhateverTheColour) {
  QImage a = Blank(64, 64), b = Blank(64, 64);
  FillSquare(a, 4, 4, 13, 0x0000FF, 0xFFFF, 50);
  FillSquare(b, 4, 4, 27, 0x00FF00, 0xFFFF, 50);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, Blank(64, 64));
}

TEST(Rulers, StepsRoundUpToReadableValues) {
  struct Case {
    float range;  // visible metres
    float step;
    int decimals;
  } cases[] = {{25, 2, 0}, {1, 0.05f, 2}, {0.15f, 0.008f, 3}, {10, 0.5f, 1}, {500, 30, 0}, {5000, 300, 0},
               {50000, 3000, 0}};
  for (const Case& c : cases) {
    float step = c.range * 0.05f;
    EXPECT_EQ(RoundRulerStep(step), c.decimals) << c.range;
    EXPECT_NEAR(step, c.step, 1e-6f) << c.range;
  }
}

// The first mark of a range starting left of the origin is ⌈a / step⌉ × step, a negative
// zero, and its label is what "%.0f" makes of it.
TEST(Rulers, MarkLabelsArePrintedAsTheirValuesFall) {
  CJMData d;
  // 1 m = 25 px from x = -1 m at the band: range -1 .. 22 m, step 2, first mark at -0.
  const QImage drawn = Render(d);
  struct Case {
    const char* text;
    int x;  // the mark's column less 5
  } cases[] = {{"-0m", 45}, {"2", 95}, {"4", 145}};
  for (const Case& c : cases) {
    QImage want = Blank();
    CDC dc(&want);
    dc.FillSolidRect(CRect(0, 400 - 25, 600, 400), 0x00DCFFFF);
    CFont font;
    font.CreateFont(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(c.x, 400 - 15, c.text);
    dc.SelectObject(old);
    int differing = 0;
    for (int y = 400 - 14; y < 400; ++y)
      for (int x = c.x; x < c.x + 45; ++x) differing += drawn.pixel(x, y) != want.pixel(x, y);
    EXPECT_EQ(differing, 0) << c.text;
  }
}

TEST(Rulers, BandsAndLegendRowsAreWhereTheSettingsPutThem) {
  CJMData d;
  DrawBlock(d);
  CJMEdit(d).DivideRegions({{10000, 12000}, {10000, -2000}});
  for (CGouJian* g : Kind(d, kJMSoil))
    if (static_cast<CJMTuCeng*>(g)->ContainsPoints({{15000, 5000}}) == 1) CJMEdit(d).SetRegionMaterial({g}, 2);
  const QColor pale(0xFF, 0xFF, 0xDC);
  auto share = [&](const QImage& im, bool row, int at) {
    int n = 0, of = row ? im.width() : im.height();
    for (int i = 0; i < of; ++i) n += im.pixelColor(row ? i : at, row ? at : i) == pale;
    return double(n) / of;
  };
  const QImage with = Render(d);
  EXPECT_GT(share(with, true, 400 - 18), 0.9) << "the bottom band between its tick marks";
  EXPECT_GT(share(with, false, 18), 0.8) << "the left band";
  // One legend row per soil region, in container order, boxes 40 from the left with rulers.
  const std::vector<CGouJian*> soils = Kind(d, kJMSoil);
  ASSERT_EQ(soils.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const COLORREF c = d.m_CaiLiao[static_cast<CJMTuCeng*>(soils[k])->m_nCaiLiao].Colour();
    EXPECT_EQ(with.pixelColor(75, 40 + 30 * k), Rgb(c)) << "row " << k + 1;
  }
  d.m_Setting.bRuler = 0;
  const QImage without = Render(d);
  EXPECT_EQ(share(without, true, 400 - 18), 0.0);
  EXPECT_EQ(without.pixelColor(45, 40), with.pixelColor(75, 40)) << "the legend moves to 10 without rulers";
  d.m_Setting.bLegend = 0;
  EXPECT_EQ(Render(d).pixel(45, 40), kWhite);
}

TEST(Outline, SelectedIsDrawnYellowAndWiderAndItsRegionUnfilled) {
  CJMData d;
  DrawBlock(d);
  const QImage normal = Render(d, nullptr, false);
  const QImage selected = Render(d, [](const CGouJian& g) { return g.get_Gjlx() == kJMOutline || g.get_Gjlx() == kJMSoil; },
                                 false);
  // The block's bottom edge runs along pixel row 325; the region lies above it.
  const CPoint edge = kCoor.FPtoDP(5000, 0);
  EXPECT_EQ(normal.pixelColor(edge.x, edge.y), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(normal.pixel(edge.x, edge.y + 2), kWhite);
  EXPECT_EQ(selected.pixelColor(edge.x, edge.y + 1), QColor(255, 255, 0));
  EXPECT_EQ(At(normal, 5, 5), Rgb(d.m_CaiLiao[0].Colour()));
  EXPECT_EQ(At(selected, 5, 5).rgb(), kWhite) << "a solid fill is left out when selected";
}

TEST(Loads, ArrowsGrowWithTheIntensityAndAZeroLoadDrawsNothing) {
  CJMData d;
  DrawBlock(d);
  CJMFenBuHeZai* load = CJMEdit(d).AddDistributedLoad({{0, 10000}, {20000, 10000}});
  ASSERT_NE(load, nullptr);
  CJMEdit(d).Change(load, [](CJMFenBuHeZai& l) { l.m_fQ1 = 20, l.m_fQ2 = 40; });
  const QImage image = Render(d, nullptr, false);
  const QColor red(255, 0, 0);
  // The largest arrow is 2 m long: the first, at half the intensity, 1 m.
  EXPECT_EQ(At(image, 20, 11.9), red);
  EXPECT_EQ(At(image, 0, 10.9), red);
  EXPECT_EQ(At(image, 4, 11.2), red) << "the line through the tails";
  EXPECT_EQ(At(image, 4, 11.6).rgb(), kWhite);

  CJMEdit(d).Change(static_cast<CJMFenBuHeZai*>(Kind(d, kJMLoad)[0]), [](CJMFenBuHeZai& l) { l.m_fQ1 = l.m_fQ2 = 0; });
  const QImage none = Render(d, nullptr, false);
  EXPECT_EQ(At(none, 20, 11.5).rgb(), kWhite);
}

// The arrows scale by the larger end intensity with its sign: a negative end
// beside a positive one has its tail below the ground, so the line through the
// tails crosses the ground, and no value is written for it.
TEST(Loads, ANegativeEndTurnsItsArrowsRound) {
  struct Case {
    float q1, q2;
    double x, below, above;  // where the line through the tails is, and where it would be turned the wrong way
  } cases[] = {{-20, 40, 4, 9.6, 11.2}, {40, -20, 16, 9.6, 11.2}};
  for (const Case& c : cases) {
    CJMData d;
    DrawBlock(d);
    CJMFenBuHeZai* load = CJMEdit(d).AddDistributedLoad({{0, 10000}, {20000, 10000}});
    ASSERT_NE(load, nullptr);
    CJMEdit(d).Change(load, [&](CJMFenBuHeZai& l) { l.m_fQ1 = c.q1, l.m_fQ2 = c.q2; });
    const QImage image = Render(d, nullptr, false);
    EXPECT_EQ(At(image, c.x, c.below), QColor(255, 0, 0)) << c.q1 << " " << c.q2;
    EXPECT_EQ(At(image, c.x, c.above).rgb(), kWhite) << c.q1 << " " << c.q2;
  }
}

TEST(Anchors, TheBondedEndIsThickAndAShortAnchorIsBondedWhole) {
  struct Case {
    float length;  // m, along y = 5 from x = 2
    bool thickAtStart;
  } cases[] = {{12, false}, {4, true}};
  for (const Case& c : cases) {
    CJMData d;
    DrawBlock(d);
    CJMEdit(d).AddAnchor({{2000, 5000}, {2000 + c.length * 1000, 5000}});
    const QImage image = Render(d, nullptr, false);
    const QColor anchor = Rgb(d.m_JinDai[0].m_nColour);
    const CPoint start = kCoor.FPtoDP(3000, 5000), end = kCoor.FPtoDP(1000 + c.length * 1000, 5000);
    EXPECT_EQ(image.pixelColor(end.x, end.y + 2), anchor) << c.length;
    EXPECT_EQ(image.pixelColor(start.x, start.y + 2) == anchor, c.thickAtStart) << c.length;
  }
}

// A selected anchor is masked onto the soil fill under it: its pixels are the
// AND of its magenta and the fill's yellow, red, and none keeps its own colour.
TEST(Anchors, ASelectedAnchorIsMaskedOntoTheFill) {
  CJMData d;
  DrawBlock(d);
  CJMEdit(d).AddAnchor({{2000, 5000}, {14000, 5000}});
  const QImage image = Render(d, [](const CGouJian& g) { return g.get_Gjlx() == kJMAnchor ? 1 : 0; }, false);
  const QColor anchor = Rgb(d.m_JinDai[0].m_nColour), fill = Rgb(d.m_CaiLiao[0].Colour());
  ASSERT_EQ(image.pixelColor(kCoor.FPtoDP(16000, 7000).x, kCoor.FPtoDP(16000, 7000).y), fill);
  const QColor masked(anchor.red() & fill.red(), anchor.green() & fill.green(), anchor.blue() & fill.blue());
  int maskedPixels = 0, plainPixels = 0;
  const CPoint from = kCoor.FPtoDP(2500, 5000), to = kCoor.FPtoDP(13500, 5000);
  for (int x = from.x; x <= to.x; ++x)
    for (int y = from.y - 2; y <= from.y + 2; ++y) {
      maskedPixels += image.pixelColor(x, y) == masked;
      plainPixels += image.pixelColor(x, y) == anchor;
    }
  EXPECT_GT(maskedPixels, 0);
  EXPECT_EQ(plainPixels, 0);
}

// Each component draws itself through its own virtual drawing, by its status
// byte: in status 2 only the base drawing runs, which has nothing of a
// region's, outline's, water table's, load's or anchor's own. A placeholder
// draws nothing at all. The status a view gives for its selection is the
// component's only while it is drawn.
TEST(Components, EachDrawsItselfByItsStatusByte) {
  CJMData d;
  DrawBlock(d);
  CJMEdit(d).AddPhreaticLine({{0, 6000}, {20000, 4000}});
  CJMEdit(d).AddAnchor({{2000, 5000}, {14000, 5000}});
  CJMEdit(d).AddDistributedLoad({{0, 10000}, {20000, 10000}});
  CFCoor coor;
  DtCoorToFCoor(kCoor, coor);
  struct Case {
    CGouJian* g;
    double xm, ym;  // a point of its own drawing
    QColor colour;
  } cases[] = {
      {Kind(d, kJMSoil)[0], 5, 5, Rgb(d.m_CaiLiao[0].Colour())},
      {d.GetOutline(), 5, 0, QColor(0xC0, 0xC0, 0xC0)},
      {d.GetPhreaticLine(), 10, 5, QColor(0, 0, 255)},
      {Kind(d, kJMLoad)[0], 10, 12, QColor(255, 0, 0)},
      {Kind(d, kJMAnchor)[0], 13, 5, Rgb(d.m_JinDai[0].m_nColour)},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.g, nullptr);
    for (int status : {0, 2}) {
      QImage image = Blank();
      CDC dc(&image);
      c.g->set_m_byteStatus(status);
      EXPECT_EQ(c.g->Draw(&dc, coor), 0) << "kind " << c.g->get_Gjlx();
      if (status == 0)
        EXPECT_EQ(At(image, c.xm, c.ym), c.colour) << "kind " << c.g->get_Gjlx();
      else
        EXPECT_EQ(image, Blank()) << "kind " << c.g->get_Gjlx() << " in status 2";
      c.g->set_m_byteStatus(0);
    }
  }

  CJMKongGouJian empty;
  QImage image = Blank();
  CDC dc(&image);
  EXPECT_EQ(empty.Draw(&dc, coor), 1);
  EXPECT_EQ(image, Blank());

  // The model's drawing draws each component by its own status byte.
  d.GetPhreaticLine()->set_m_byteStatus(1);
  const QImage selected = Render(d, nullptr, false);
  EXPECT_EQ(At(selected, 16, 4.4), QColor(255, 255, 0)) << "the water table drawn selected";
  d.GetPhreaticLine()->set_m_byteStatus(2);
  EXPECT_NE(At(Render(d, nullptr, false), 10, 5), QColor(0, 0, 255)) << "the water table left to the base drawing";
}

// The rulers lie along the bottom and left of the mapping's device area (the
// view's client area), wherever that ends in the device; the result tells
// whether they were drawn.
TEST(Rulers, FollowTheMappingsDeviceArea) {
  CJMData d;
  QImage image = Blank();
  CDC dc(&image);
  CFCoor coor = Mapping(image);
  coor.SetDeviceRect(CRect(0, 0, 300, 200));
  EXPECT_EQ(d.DrawRuler(&dc, coor), 1);
  const QColor pale(0xFF, 0xFF, 0xDC);
  EXPECT_EQ(image.pixelColor(150, 200 - 20), pale) << "the bottom band of the area";
  EXPECT_EQ(image.pixelColor(10, 100), pale) << "the left band";
  EXPECT_EQ(image.pixel(150, 400 - 20), kWhite) << "nothing below the area";
  EXPECT_EQ(image.pixel(450, 200 - 20), kWhite) << "nothing right of it";
  d.m_Setting.bRuler = 0;
  QImage off = Blank();
  CDC offDc(&off);
  EXPECT_EQ(d.DrawRuler(&offDc, coor), 0);
  EXPECT_EQ(off, Blank());
}

// The step is a whole count of the band's unit: the count times 0.001, 0.01 or
// 0.1, never divided by 1000, 100 or 10, which lands a float on the other side
// of a mark. Over a range of exactly 0 .. 1 m (steps 0.05) the twentieth step
// then falls on 1 m and is marked; a step one float above 0.05 sums past 1 m
// and the end mark went missing.
TEST(Rulers, StepsAreWholeCountsOfTheBandsUnitSoTheEndMarkIsDrawn) {
  struct Case {
    float v, want;
    int decimals;
  } cases[] = {{0.0045f, 5 * 0.001f, 3}, {0.045f, 5 * 0.01f, 2}, {0.85f, 9 * 0.1f, 1}, {0.0081f, 9 * 0.001f, 3},
               {25, 3 * 10.0f, 0}, {250, 3 * 100.0f, 0}};
  for (const Case& c : cases) {
    float v = c.v;
    EXPECT_EQ(RoundRulerStep(v), c.decimals) << c.v;
    EXPECT_EQ(v, c.want) << c.v;
  }
  // 0.5 px a millimetre; the ruler band's edge (pixel 25) at x = 0, the area's
  // right edge (pixel 525) at x = 1000 mm.
  CJMData d;
  QImage image = Blank(600, 300);
  CDC dc(&image);
  CFCoor coor;
  DtCoorToFCoor(CDtCoor(-50, 2000, 0.5f), coor);
  coor.SetDeviceRect(CRect(0, 0, 525, 300));
  ASSERT_EQ(d.DrawRuler(&dc, coor), 1);
  const int base = 300 - 25;
  EXPECT_EQ(image.pixel(25 + 250, base + 7), 0xFF000000u) << "the 0.5 m mark's major tick";
  EXPECT_EQ(image.pixel(525, base + 7), 0xFF000000u) << "the 1 m mark's major tick at the range's end";
}

// The rulers' lines are drawn with the pen the context holds when they are
// drawn; the ruler selects none of its own.
TEST(Rulers, LinesTakeTheContextsCurrentPen) {
  CJMData d;
  QImage image = Blank();
  CDC dc(&image);
  CPen red(PS_SOLID, 1, 0x0000FF);
  CPen* old = dc.SelectObject(&red);
  EXPECT_EQ(d.DrawRuler(&dc, Mapping(image)), 1);
  EXPECT_EQ(dc.GetCurrentPen(), &red) << "the pen the ruler found is left selected";
  dc.SelectObject(old);
  EXPECT_EQ(image.pixelColor(25, 200), QColor(255, 0, 0)) << "the left ruler's line";
  EXPECT_EQ(image.pixelColor(300, 400 - 25), QColor(255, 0, 0)) << "the bottom ruler's line";
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
