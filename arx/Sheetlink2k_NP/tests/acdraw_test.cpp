// Entities built one call at a time, and the dock bar that hosts a window.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "objectarx/host.h"
#include "sheetlink/acdraw.h"
#include "sheetlink/dockbar.h"
#include "sheetlink/drawdata.h"
#include "suite/dxf_audit.h"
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
// over once; a named space that does not exist is made to take them.
TEST_F(AcDraw, EntitiesGoToTheDrawingTogetherAndOnce) {
  Db().AddRecord("LAYER", {"AXES", {}});
  CVrAcDraw draw;
  draw.DrawLine({0, 0, 0}, {1, 0, 0}, 2, "axes");
  draw.DrawCircle({0, 0, 0}, 5, 3, "MISSING");
  EXPECT_EQ(draw.DrawPolyLine({}, nullptr, 1, 0, nullptr), static_cast<int>(arx::ErrorStatus::eInvalidInput));
  const std::vector<double> bulges = {0.5};
  draw.DrawPolyLine({{0, 0}, {1, 1}}, &bulges, 1, 1, nullptr);
  EXPECT_TRUE(Db().SpaceIds().empty());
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
  CVrAcDraw intoNewBlock;
  intoNewBlock.DrawLine({0, 0, 0}, {2, 2, 0}, 1, nullptr);
  intoNewBlock.DrawCircle({0, 0, 0}, 1, 1, nullptr);
  ASSERT_EQ(Db().FindBlock("NEWMARK"), nullptr);
  EXPECT_EQ(intoNewBlock.AddEntsToDb("NEWMARK", &ids), 0);
  ASSERT_NE(Db().FindBlock("NEWMARK"), nullptr);
  EXPECT_EQ(*Db().FindBlock("NEWMARK"), ids);
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_TRUE(intoNewBlock.GetEnts().empty());
}

// A copy draws into the same drawing with the same saved states, and each
// copy hands over only what it holds.
TEST_F(AcDraw, CopiesShareTheDrawingAndStatesNotTheHandOver) {
  CVrAcDraw draw;
  draw.DrawLine({0, 0, 0}, {1, 0, 0}, 1, nullptr);
  ASSERT_EQ(draw.PushDrawState(), 0);
  CVrAcDraw copy(draw);
  EXPECT_EQ(copy.GetAcDb(), draw.GetAcDb());
  EXPECT_EQ(copy.StateDepth(), 1u);
  ASSERT_EQ(copy.GetEnts().size(), 1u);
  copy.DrawCircle({0, 0, 0}, 2, 1, nullptr);
  EXPECT_EQ(draw.GetEnts().size(), 1u);
  EXPECT_EQ(copy.AddEntsToDb(nullptr, nullptr), 0);
  EXPECT_EQ(Db().SpaceIds().size(), 2u);
  EXPECT_EQ(draw.GetEnts().size(), 1u) << "the original keeps its own";
  CVrAcDraw assigned;
  assigned = draw;
  EXPECT_EQ(assigned.StateDepth(), 1u);
  EXPECT_EQ(assigned.PopDrawState(), 0);
  EXPECT_EQ(draw.StateDepth(), 1u);
}

// Each way of drawing a text passes its alignment on and aligns the text at
// its position; the drawing file holds the alignment and the angle in
// degrees (a text drawn at π/2 once went out as 1.57°). Reading a text into
// draw data leaves the data's modes as they were.
TEST_F(AcDraw, TextsKeepTheirAlignmentIntoTheFile) {
  namespace DD = VrShareArxFun::DrawData;
  struct Case {
    int h, v;
  } cases[] = {{0, 0}, {1, 0}, {2, 3}, {4, 2}, {5, 1}};
  const double kHalfPi = 1.5707963267948966;
  std::vector<arx::ObjectId> ids;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const arx::Point3 at{10.0 * i, 5, 0};
    const auto [h, v] = cases[i];
    CVrAcDraw draw;
    ASSERT_EQ(draw.DrawTextA(at, "A", 2, kHalfPi, 1, nullptr, 1, nullptr, nullptr, h, v), 0);
    std::vector<arx::ObjectId> one;
    ASSERT_EQ(draw.AddEntsToDb(nullptr, &one), 0);
    ids.push_back(one.at(0));
    ids.push_back(DD::Text(at, "B", 2, kHalfPi, 1, nullptr, nullptr, 2, nullptr, nullptr, h, v));
    VrShareArxFun::CVrDrawData data;
    data.code = VrShareArxFun::kDrawText;
    data.p0 = at;
    data.text = "C";
    data.radius = 2;
    data.rotation = 90;
    data.horzMode = h;
    data.vertMode = v;
    arx::ObjectId id = 0;
    ASSERT_EQ(DD::DrawDataEntity(data, &id), 0);
    ids.push_back(id);
  }
  ASSERT_EQ(ids.size(), 3 * std::size(cases));
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const arx::Entity& t = *Db().Open(ids[k]);
    const Case& c = cases[k / 3];
    EXPECT_EQ(t.horzMode, c.h) << k;
    EXPECT_EQ(t.vertMode, c.v) << k;
    EXPECT_EQ(t.p1, t.p0) << "aligned at its position: " << k;
    EXPECT_NEAR(t.a0, 90, 1e-12) << k;
  }
  VrShareArxFun::CVrDrawData read;
  read.code = VrShareArxFun::kDrawText;
  read.horzMode = 7;
  ASSERT_EQ(DD::GetEntityVrData(ids[4], read), 0);
  EXPECT_EQ(read.horzMode, 7);
  EXPECT_NEAR(read.rotation, 90, 1e-12);

  suite_test::TempDir dir;
  ASSERT_EQ(Db().DxfOut(dir.File("t.dxf")), arx::ErrorStatus::eOk);
  std::ifstream in(dir.File("t.dxf"));
  std::stringstream file;
  file << in.rdbuf();
  EXPECT_NE(file.str().find("\n50\n90\n"), std::string::npos) << "the angle in degrees";
  arx::Database back;
  ASSERT_EQ(back.DxfIn(dir.File("t.dxf")), arx::ErrorStatus::eOk);
  ASSERT_EQ(back.SpaceIds().size(), ids.size());
  const arx::Entity& centred = *back.Open(back.SpaceIds()[3]);
  EXPECT_EQ(centred.horzMode, 1);
  EXPECT_EQ(centred.p1, (arx::Point3{10, 5, 0}));
  const auto audit = suite_test::AuditDxf(dir.File("t.dxf"));
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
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

// Every element of the width and bulge lists reaches its vertex; past a
// list's end the bulge is 0 and the width -1 (the constant width's).
TEST_F(AcDraw, PolylinesTakeWidthsNormalThicknessAndElevation) {
  Db().AddRecord("LTYPE", {"DASHED", {}});
  const std::vector<arx::Point2> pts = {{0, 0}, {5, 0}, {5, 5}};
  const std::vector<double> bulges = {0.1, 0.2, 0.3}, starts = {1, 2, 3}, ends = {4, 5, 6}, short1 = {7};
  const double constant = 0.5;
  struct Case {
    const char* what;
    const std::vector<double>*b, *sw, *ew;
    const double* constantWidth;
    std::vector<double> wantB, wantSw, wantEw;
    double wantConstant;
  } cases[] = {
      {"three of each", &bulges, &starts, &ends, &constant, {0.1, 0.2, 0.3}, {1, 2, 3}, {4, 5, 6}, 0.5},
      {"short lists", &short1, &short1, nullptr, nullptr, {7, 0, 0}, {7, -1, -1}, {-1, -1, -1}, 0},
      {"no lists", nullptr, nullptr, nullptr, nullptr, {0, 0, 0}, {}, {}, 0},
  };
  for (const auto& c : cases) {
    CVrAcDraw draw;
    ASSERT_EQ(draw.DrawPolyLine(pts, c.b, 3, c.sw, c.ew, 1, nullptr, "dashed", {0, 0, -1}, 2, 7, c.constantWidth), 0)
        << c.what;
    const arx::Entity& e = draw.GetEnts().front();
    EXPECT_EQ(e.bulges, c.wantB) << c.what;
    EXPECT_EQ(e.startWidths, c.wantSw) << c.what;
    EXPECT_EQ(e.endWidths, c.wantEw) << c.what;
    EXPECT_EQ(e.constantWidth, c.wantConstant) << c.what;
    EXPECT_EQ(e.normal, (arx::Point3{0, 0, -1})) << c.what;
    EXPECT_EQ(e.thickness, 2) << c.what;
    EXPECT_EQ(e.p0.z, 7) << c.what << ": the elevation";
    EXPECT_TRUE(e.closed) << c.what;
    EXPECT_EQ(e.linetype, "DASHED") << c.what;
    EXPECT_EQ(e.color, 3) << c.what;
  }
  CVrAcDraw draw;
  EXPECT_EQ(draw.DrawPolyLine({}, &bulges, 3, &starts, &ends, 0, nullptr, nullptr, {0, 0, 1}, 0, 0, nullptr),
            static_cast<int>(arx::ErrorStatus::eInvalidInput));
  EXPECT_TRUE(draw.GetEnts().empty());
}

// A dimension keeps its three points and text; a style, layer or linetype
// without a record is not used, and the dimension is still made.
TEST_F(AcDraw, AlignedDimensions) {
  Db().AddRecord("DIMSTYLE", {"SCALE100", {}});
  Db().AddRecord("LAYER", {"DIMS", {}});
  struct Case {
    const char* style;
    const char* layer;
    const char* linetype;
    const char* wantStyle;
    const char* wantLayer;
  } cases[] = {
      {"scale100", "dims", nullptr, "SCALE100", "DIMS"},
      {"NONE", "NOLAYER", "NOLTYPE", "STANDARD", "0"},
      {nullptr, nullptr, nullptr, "STANDARD", "0"},
  };
  CVrAcDraw draw;
  for (const auto& c : cases)
    EXPECT_EQ(draw.DrawAlignedDimension({0, 0, 0}, {3, 4, 0}, {-0.8, 0.6, 0}, "<> mm", c.style, 2, c.layer,
                                        c.linetype),
              0);
  std::vector<arx::ObjectId> ids;
  ASSERT_EQ(draw.AddEntsToDb(nullptr, &ids), 0);
  ASSERT_EQ(ids.size(), std::size(cases));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const arx::Entity& e = *Db().Open(ids[i]);
    EXPECT_EQ(e.kind, arx::EntityKind::AlignedDimension) << i;
    EXPECT_EQ(e.p1, (arx::Point3{3, 4, 0})) << i;
    EXPECT_EQ(e.p2, (arx::Point3{-0.8, 0.6, 0})) << i;
    EXPECT_EQ(e.text, "<> mm") << i;
    EXPECT_EQ(e.style, cases[i].wantStyle) << i;
    EXPECT_EQ(e.layer, cases[i].wantLayer) << i;
    EXPECT_EQ(e.linetype, "BYLAYER") << i;
    EXPECT_EQ(e.color, 2) << i;
  }
}

// Pushing saves the drawing's five settings and popping puts them back, the
// last pushed first; a record erased in between leaves its setting alone.
TEST_F(AcDraw, DrawStatesAreSavedAndPutBack) {
  arx::Database& db = Db();
  db.AddRecord("LAYER", {"AXES", {}});
  db.AddRecord("LAYER", {"TEMP", {}});
  db.AddRecord("LTYPE", {"DASHED", {}});
  db.AddRecord("STYLE", {"HZ", {}});
  CVrAcDraw draw;
  EXPECT_EQ(draw.PopDrawState(), CVrAcDraw::kStackEmpty) << "nothing pushed yet";

  auto set = [&](int color, const char* layer, const char* linetype, const char* style, double size) {
    db.SetCurrentColor(color);
    ASSERT_EQ(db.SetCurrentLayer(layer), arx::ErrorStatus::eOk);
    ASSERT_EQ(db.SetCurrentLinetype(linetype), arx::ErrorStatus::eOk);
    ASSERT_EQ(db.SetCurrentTextStyle(style), arx::ErrorStatus::eOk);
    ASSERT_EQ(db.SetCurrentTextSize(size), arx::ErrorStatus::eOk);
  };
  struct Now {
    int color;
    std::string layer, linetype, style;
    double size;
  };
  auto now = [&] {
    return Now{db.CurrentColor(), db.CurrentLayer(), db.CurrentLinetype(), db.CurrentTextStyle(),
               db.CurrentTextSize()};
  };
  auto expect = [&](const Now& want, const char* when) {
    const Now got = now();
    EXPECT_EQ(got.color, want.color) << when;
    EXPECT_EQ(got.layer, want.layer) << when;
    EXPECT_EQ(got.linetype, want.linetype) << when;
    EXPECT_EQ(got.style, want.style) << when;
    EXPECT_EQ(got.size, want.size) << when;
  };

  const Now first = now();  // 256, "0", BYLAYER, STANDARD, 2.5
  ASSERT_EQ(draw.PushDrawState(), 0);
  set(1, "AXES", "DASHED", "HZ", 5);
  const Now second = now();
  ASSERT_EQ(draw.PushDrawState(), 0);
  set(3, "TEMP", "BYLAYER", "STANDARD", 1);
  EXPECT_EQ(draw.StateDepth(), 2u);
  // Drawing does not touch the stack.
  ASSERT_EQ(draw.DrawLine({0, 0, 0}, {1, 0, 0}, 256, nullptr), 0);
  EXPECT_EQ(draw.GetEnts().back().layer, "TEMP") << "new entities take the current layer";
  ASSERT_EQ(draw.PopDrawState(), 0);
  expect(second, "after the second pop");
  ASSERT_EQ(draw.PopDrawState(), 0);
  expect(first, "after the first pop");
  EXPECT_EQ(draw.PopDrawState(), CVrAcDraw::kStackEmpty);

  set(1, "AXES", "DASHED", "HZ", 5);
  ASSERT_EQ(draw.PushDrawState(), 0);
  set(2, "TEMP", "BYLAYER", "STANDARD", 3);
  ASSERT_EQ(db.EraseRecord("LAYER", "AXES"), arx::ErrorStatus::eOk);
  ASSERT_EQ(draw.PopDrawState(), 0);
  EXPECT_EQ(db.CurrentLayer(), "TEMP") << "an erased layer cannot come back";
  EXPECT_EQ(db.CurrentColor(), 1);
  EXPECT_EQ(db.CurrentLinetype(), "DASHED");
  EXPECT_EQ(db.CurrentTextSize(), 5);
}

TEST_F(AcDraw, CurrentStateOfAnEntityOrTheDrawing) {
  arx::Database& db = Db();
  db.AddRecord("LAYER", {"AXES", {}});
  db.AddRecord("LTYPE", {"DASHED", {}});
  db.SetCurrentTextSize(3.5);
  arx::Entity e;
  e.color = 5;
  e.layer = "AXES";
  e.linetype = "DASHED";
  CVrAcDraw draw;
  CVrAcDraw::CVrAcDrawState state;
  state.m_dTextSize = -1;
  ASSERT_EQ(draw.GetCurDrawState(&e, state), 0);
  EXPECT_EQ(state.m_nColor, 5);
  EXPECT_EQ(state.m_layerId, db.RecordId("LAYER", "AXES"));
  EXPECT_EQ(state.m_linetypeId, db.RecordId("LTYPE", "DASHED"));
  EXPECT_EQ(state.m_dTextSize, -1) << "an entity leaves the text settings alone";
  ASSERT_EQ(draw.GetCurDrawState(nullptr, state), 0);
  EXPECT_EQ(state.m_nColor, arx::kColorByLayer);
  EXPECT_EQ(state.m_layerId, db.RecordId("LAYER", "0"));
  EXPECT_EQ(state.m_textStyleId, db.RecordId("STYLE", "STANDARD"));
  EXPECT_EQ(state.m_dTextSize, 3.5);
  int color = 0;
  EXPECT_EQ(draw.GetCurDrawState(&e, &color, nullptr, nullptr), 0) << "null outputs are passed over";
  EXPECT_EQ(color, 5);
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
