// Entities built one call at a time, and the dock bar that hosts a window.
#include <gtest/gtest.h>

#include "objectarx/host.h"
#include "sheetlink/acdraw.h"
#include "sheetlink/dockbar.h"
#include "suite/test_support.h"

using VrShareArxFun::CVrAcDraw;
using VrShareArxFun::CVrAdUiDockControlBar;

namespace {

class AcDraw : public ::testing::Test {
 protected:
  void SetUp() override { arx::Host::Get().NewDocument(); }
  arx::Database& Db() { return arx::Host::Get().Current().Db(); }
};

}  // namespace

TEST_F(AcDraw, TextTakesTheStylesSizeForNoHeight) {
  Db().AddRecord("STYLE", {"HZ", {{"height", "2.5"}, {"widthFactor", "0.7"}}});
  struct Case {
    double height, widthFactor;
    const char* style;
    double drawnHeight, drawnWidth;
  } cases[] = {
      {0, 0, "HZ", 2.5, 0.7},   {-3, 1, nullptr, 3, 1}, {4, 0.8, "HZ", 4, 0.8},
      {0, 1, "NONE", 0, 1},     {-1, -1, "hz", 2.5, 0.7},  // a negative height is no height
  };
  CVrAcDraw draw;
  for (const auto& c : cases) EXPECT_EQ(draw.DrawTextA({1, 2, 0}, "A", c.height, 0, c.widthFactor, c.style, 1, nullptr), 0);
  ASSERT_EQ(draw.GetEnts().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_DOUBLE_EQ(draw.GetEnts()[i].radius, cases[i].drawnHeight) << i;
    EXPECT_DOUBLE_EQ(draw.GetEnts()[i].widthFactor, cases[i].drawnWidth) << i;
  }
}

// Nothing reaches the drawing before AddEntsToDb, which hands every entity
// over once; a space that does not exist keeps them.
TEST_F(AcDraw, EntitiesGoToTheDrawingTogetherAndOnce) {
  Db().AddRecord("LAYER", {"AXES", {}});
  CVrAcDraw draw;
  draw.DrawLine({0, 0, 0}, {1, 0, 0}, 2, "axes");
  draw.DrawCircle({0, 0, 0}, 5, 3, "MISSING");
  EXPECT_EQ(draw.DrawPolyLine({}, nullptr, 1, 0, nullptr), static_cast<int>(arx::ErrorStatus::eInvalidInput));
  const std::vector<double> bulges = {0.5};
  draw.DrawPolyLine({{0, 0}, {1, 1}}, &bulges, 1, 1, nullptr);
  EXPECT_TRUE(Db().SpaceIds().empty());
  EXPECT_EQ(draw.AddEntsToDb("NOSUCHBLOCK", nullptr), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(draw.GetEnts().size(), 3u);
  CVrAcDraw moved = std::move(draw);
  std::vector<arx::ObjectId> ids;
  EXPECT_EQ(moved.AddEntsToDb(nullptr, &ids), 0);
  ASSERT_EQ(ids, Db().SpaceIds());
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(Db().Open(ids[0])->layer, "AXES");
  EXPECT_EQ(Db().Open(ids[0])->color, 2);
  EXPECT_EQ(Db().Open(ids[1])->layer, "0") << "a missing layer is not used";
  EXPECT_EQ(Db().Open(ids[2])->bulges, (std::vector<double>{0.5, 0}));
  EXPECT_TRUE(Db().Open(ids[2])->closed);
  EXPECT_EQ(moved.AddEntsToDb(nullptr, &ids), 0);
  EXPECT_EQ(Db().SpaceIds().size(), 3u) << "handed over once";
  CVrAcDraw intoBlock;
  Db().Block("MARK");
  intoBlock.DrawLine({0, 0, 0}, {1, 1, 0}, 1, nullptr);
  EXPECT_EQ(intoBlock.AddEntsToDb("MARK", nullptr), 0);
  EXPECT_EQ(Db().FindBlock("MARK")->size(), 1u);
}

TEST_F(AcDraw, StyleSizesSurviveTheDrawingFile) {
  suite_test::TempDir dir;
  Db().AddRecord("STYLE", {"HZ", {{"height", "2.5"}, {"widthFactor", "0.7"}}});
  ASSERT_EQ(Db().DxfOut(dir.File("s.dxf")), arx::ErrorStatus::eOk);
  arx::Database back;
  ASSERT_EQ(back.DxfIn(dir.File("s.dxf")), arx::ErrorStatus::eOk);
  CVrAcDraw draw(&back);
  draw.DrawTextA({}, "B", 0, 0, 0, "HZ", 1, nullptr);
  EXPECT_DOUBLE_EQ(draw.GetEnts()[0].radius, 2.5);
  EXPECT_DOUBLE_EQ(draw.GetEnts()[0].widthFactor, 0.7);
}

TEST(DockBar, HostedWindowFillsTheBarBelowItsTopEdge) {
  CVrAdUiDockControlBar bar;
  arx::Window dlg{0x00C80000 /* caption and border */, 0x100, nullptr, false, 5, 5, 50, 50, {}};
  bar.SetShowWnd(&dlg);
  EXPECT_EQ(dlg.style, CVrAdUiDockControlBar::kHostedStyle);
  EXPECT_EQ(dlg.exStyle, 0u);
  EXPECT_EQ(dlg.parent, &bar);
  EXPECT_EQ(dlg.left, 5) << "fitted only at the next size change";
  bar.Resize({0, 0, 200, 300});
  EXPECT_TRUE(dlg.shown);
  EXPECT_EQ((std::vector<int>{dlg.left, dlg.top, dlg.width, dlg.height}), (std::vector<int>{0, 2, 200, 298}));
  bar.SetVisible(false);
  bar.Resize({0, 0, 400, 400});
  EXPECT_EQ(dlg.width, 200) << "a hidden bar leaves the window as it was";
  bar.SetShowWnd(nullptr);
  bar.SetVisible(true);
  bar.Resize({0, 0, 400, 400});
  EXPECT_EQ(dlg.width, 200);
}
