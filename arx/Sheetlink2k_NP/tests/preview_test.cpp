// The drawing preview's navigation on the host's recording view.
#include <gtest/gtest.h>

#include <cmath>

#include "objectarx/host.h"
#include "sheetlink/preview.h"
#include "suite/test_support.h"

using arx::ScriptItem;
using VrShareArxFun::CVrAcDbPreviewCtrl;
using VrShareArxFun::Pixel;
using C = CVrAcDbPreviewCtrl;

namespace {

arx::Database Drawing() {
  arx::Database db;
  arx::Entity e;
  e.p0 = {0, 0, 0};
  e.p1 = {100, 50, 0};
  db.Append(e);
  return db;
}

// The drawing point shown at a client pixel of a top view (client y runs
// downwards, the view's device y upwards).
arx::Point3 Shown(const arx::GsView& v, Pixel p) {
  const arx::Matrix3d m = v.WorldToDeviceMatrix();
  const double s = std::hypot(m.m[0][0], m.m[1][0], m.m[2][0]);
  int x0, y0, x1, y1;
  v.GetViewport(x0, y0, x1, y1);
  return {(p.x - m.t[0]) / s, ((y0 + y1 - p.y) - m.t[1]) / s, 0};
}

class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    arx::Host::Get().NewDocument();
    arx::Host::Get().Ed().Reset();
    m_db = Drawing();
    m_ctrl.SetAcDb(&m_db);
    m_ctrl.OnPaint();
    ASSERT_NE(m_ctrl.View(), nullptr);
  }
  arx::GsView& View() { return *m_ctrl.View(); }
  arx::Database m_db;
  CVrAcDbPreviewCtrl m_ctrl{200, 100};
};

}  // namespace

TEST_F(Preview, FirstPaintShowsTheDrawingFromTheTopInWireframeFitted) {
  EXPECT_EQ(View().Target(), (arx::Point3{50, 25, 0}));
  EXPECT_EQ(View().Position(), (arx::Point3{50, 25, 1}));
  EXPECT_EQ(View().UpVector(), (arx::Point3{0, 1, 0}));
  EXPECT_DOUBLE_EQ(View().FieldWidth(), 105);
  EXPECT_DOUBLE_EQ(View().FieldHeight(), 52.5);
  EXPECT_EQ(View().Mode(), 2);
  EXPECT_TRUE(m_ctrl.IsChecked(C::kWireFrame));
  EXPECT_TRUE(m_ctrl.IsChecked(C::kPanning));
  EXPECT_EQ(m_ctrl.Mode(), C::kModePan);
}

// Away from the user 1.5, towards 0.5; the point under the cursor stays.
TEST_F(Preview, WheelZoomsAboutTheCursor) {
  struct Case {
    int delta;
    double factor;
  } cases[] = {{120, 1.5}, {-120, 0.5}, {0, 1.5}};
  for (const auto& c : cases) {
    const Pixel at{30, 80};
    const arx::Point3 before = Shown(View(), at);
    const double width = View().FieldWidth();
    View().ClearCalls();
    EXPECT_EQ(m_ctrl.OnMouseWheel(c.delta, at), 1);
    ASSERT_EQ(View().Calls().size(), 2u);
    EXPECT_EQ(View().Calls()[0].op, "dolly");
    EXPECT_DOUBLE_EQ(View().Calls()[1].a, c.factor);
    EXPECT_DOUBLE_EQ(View().FieldWidth(), width / c.factor);
    const arx::Point3 after = Shown(View(), at);
    EXPECT_NEAR(after.x, before.x, 1e-9) << c.delta;
    EXPECT_NEAR(after.y, before.y, 1e-9) << c.delta;
  }
  CVrAcDbPreviewCtrl empty;
  EXPECT_EQ(empty.OnMouseWheel(120, {1, 1}), 0) << "no view, not handled";
}

TEST_F(Preview, WindowZoomTakesTheSmallerRatio) {
  struct Case {
    Pixel from, to;
    double factor;
    bool zooms;
  } cases[] = {
      {{50, 25}, {150, 75}, 2, true},   // half by half
      {{0, 0}, {66, 100}, 100.0 / 100, true},  // a third wide, full height: only recentres
      {{40, 40}, {40, 90}, 0, false},  // zero width
      {{40, 40}, {90, 40}, 0, false},  // zero height
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(m_ctrl.OnCommand(C::kWinZoom));
    ASSERT_TRUE(m_ctrl.Mode() & C::kModeWinZoom);
    m_ctrl.OnLButtonDown(c.from);
    m_ctrl.OnMouseMove(c.to);
    m_ctrl.OnPaint();
    EXPECT_EQ(m_ctrl.ZoomWindow().size(), 5u);
    const arx::Point3 centre = Shown(View(), {(c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2});
    View().ClearCalls();
    m_ctrl.OnLButtonUp(c.to);
    if (!c.zooms) {
      EXPECT_TRUE(View().Calls().empty());
      EXPECT_TRUE(m_ctrl.Mode() & C::kModeWinZoom) << "still armed";
      m_ctrl.OnCommand(C::kPanning);
      continue;
    }
    ASSERT_EQ(View().Calls().size(), 2u);
    EXPECT_DOUBLE_EQ(View().Calls()[1].a, c.factor);
    EXPECT_FALSE(m_ctrl.Mode() & C::kModeWinZoom) << "one zoom per arming";
    const arx::Point3 mid = Shown(View(), {100, 50});
    EXPECT_NEAR(mid.x, centre.x, 1e-9);
    EXPECT_NEAR(mid.y, centre.y, 1e-9);
  }
}

// The trackball's radius is 0.4 of the viewport's smaller side: a drag from
// the centre across one radius turns the view by a quarter.
TEST_F(Preview, OrbitTrackball) {
  m_ctrl.OnSize(249, 99);  // W 250, H 100, R 40, centre (125, 50)
  m_ctrl.OnCommand(C::kOrbiting);
  EXPECT_EQ(m_ctrl.Mode(), C::kModeOrbit);
  m_ctrl.OnLButtonDown({125, 50});
  View().ClearCalls();
  m_ctrl.OnMouseMove({165, 50});
  const auto& calls = View().Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].op, "roll");
  EXPECT_NEAR(calls[0].a, 0, 1e-12);
  EXPECT_EQ(calls[1].op, "orbit");
  EXPECT_NEAR(calls[1].b, M_PI, 1e-9);
  EXPECT_NEAR(calls[2].a, M_PI / 2, 1e-9);
  EXPECT_NEAR(calls[3].b, -M_PI, 1e-9);
  EXPECT_NEAR(calls[4].a, 0, 1e-12);
  View().ClearCalls();
  m_ctrl.OnMouseMove({165, 50});
  ASSERT_EQ(View().Calls().size(), 5u);
  EXPECT_DOUBLE_EQ(View().Calls()[2].a, 0) << "no move, no turn";
  EXPECT_DOUBLE_EQ(View().Calls()[1].b, 1.570796326795);
  m_ctrl.OnLButtonUp({165, 50});
  EXPECT_FALSE(m_ctrl.Captured());
}

// The drawing turns with the mouse whichever way it is dragged: a drag of one
// trackball radius turns the view a quarter turn about the axis across the drag.
TEST_F(Preview, TrackballTurnsTheDrawingWithTheMouseEveryWay) {
  struct Case {
    const char* name;
    VrShareArxFun::Pixel to;
    arx::Point3 eye, up;  // from the target, unit
  } cases[] = {{"right", {165, 50}, {-1, 0, 0}, {0, 1, 0}},
               {"left", {85, 50}, {1, 0, 0}, {0, 1, 0}},
               {"up", {125, 10}, {0, -1, 0}, {0, 0, 1}},
               {"down", {125, 90}, {0, 1, 0}, {0, 0, -1}}};
  m_ctrl.OnSize(249, 99);  // W 250, H 100, R 40, centre (125, 50)
  const arx::Point3 position = View().Position(), target = View().Target(), up = View().UpVector();
  const double w = View().FieldWidth(), h = View().FieldHeight();
  for (const Case& c : cases) {
    View().SetView(position, target, up, w, h, false);
    m_ctrl.OnCommand(C::kOrbiting);
    m_ctrl.OnLButtonDown({125, 50});
    m_ctrl.OnMouseMove(c.to);
    m_ctrl.OnLButtonUp(c.to);
    const arx::Point3 p = View().Position(), t = View().Target(), u = View().UpVector();
    const double ex = p.x - t.x, ey = p.y - t.y, ez = p.z - t.z, el = std::sqrt(ex * ex + ey * ey + ez * ez);
    EXPECT_NEAR(ex / el, c.eye.x, 1e-6) << c.name;
    EXPECT_NEAR(ey / el, c.eye.y, 1e-6) << c.name;
    EXPECT_NEAR(ez / el, c.eye.z, 1e-6) << c.name;
    EXPECT_NEAR(u.x, c.up.x, 1e-6) << c.name;
    EXPECT_NEAR(u.y, c.up.y, 1e-6) << c.name;
    EXPECT_NEAR(u.z, c.up.z, 1e-6) << c.name;
  }
}

TEST_F(Preview, RealtimeZoomFollowsTheDragAndStopsShortOfZero) {
  m_ctrl.OnCommand(C::kRandomZoom);
  const double w = View().FieldWidth();
  m_ctrl.OnLButtonDown({100, 50});
  m_ctrl.OnMouseMove({100, 20});  // up 30 of 1.2 × 100: f = 1.25
  EXPECT_NEAR(View().FieldWidth(), w / 1.25, 1e-6);
  m_ctrl.OnMouseMove({100, 110});  // down 60: f = 0.5 in all
  EXPECT_NEAR(View().FieldWidth(), w / 0.5, 1e-5);
  View().ClearCalls();
  m_ctrl.OnMouseMove({100, 170});  // 1.2 heights below: no factor
  m_ctrl.OnMouseMove({100, 400});
  EXPECT_TRUE(View().Calls().empty());
  EXPECT_NEAR(View().FieldWidth(), w / 0.5, 1e-5);
  m_ctrl.OnLButtonUp({100, 400});
}

TEST_F(Preview, ZoomLockAndModeCommands) {
  m_ctrl.OnCommand(C::kRandomZoom);
  EXPECT_TRUE(m_ctrl.IsChecked(C::kRandomZoom));
  EXPECT_FALSE(m_ctrl.IsChecked(C::kPanning));
  m_ctrl.OnCommand(C::kLockZoom);  // switches realtime zoom off, pan on
  EXPECT_EQ(m_ctrl.Mode(), C::kModePan | C::kModeLock);
  EXPECT_TRUE(m_ctrl.IsChecked(C::kPanning));
  EXPECT_TRUE(m_ctrl.IsChecked(C::kLockZoom));
  m_ctrl.OnCommand(C::kRandomZoom);
  m_ctrl.OnCommand(C::kWinZoom);
  EXPECT_EQ(m_ctrl.Mode(), C::kModePan | C::kModeLock) << "both refused while locked";
  const double w = View().FieldWidth();
  m_ctrl.OnMouseWheel(120, {100, 50});
  EXPECT_NEAR(View().FieldWidth(), w / 1.5, 1e-9) << "the wheel still zooms";
  m_ctrl.OnCommand(C::kTopView);
  EXPECT_DOUBLE_EQ(View().FieldWidth(), 105) << "and so do the preset views";
  m_ctrl.OnCommand(C::kLockZoom);
  EXPECT_EQ(m_ctrl.Mode(), C::kModePan);
  m_ctrl.OnCommand(C::kPerspective);
  EXPECT_TRUE(m_ctrl.IsChecked(C::kParallel));
  m_ctrl.OnCommand(C::kGouraudShaded);
  EXPECT_EQ(View().Mode(), 5);
  EXPECT_FALSE(m_ctrl.IsChecked(C::kWireFrame));
  EXPECT_TRUE(m_ctrl.IsChecked(C::kGouraudShaded));
  EXPECT_FALSE(m_ctrl.OnCommand(1));
}

TEST_F(Preview, MiddleButtonPansInEveryModeAndFreesTheMouse) {
  for (unsigned mode : {C::kOrbiting, C::kRandomZoom, C::kPanning}) {
    m_ctrl.OnCommand(mode);
    const arx::Point3 t = View().Target();
    m_ctrl.OnMButtonDown({100, 50});
    EXPECT_TRUE(m_ctrl.Captured());
    m_ctrl.OnMouseMove({110, 40});  // the drawing follows the mouse: the target goes the other way
    EXPECT_LT(View().Target().x, t.x);
    EXPECT_LT(View().Target().y, t.y);
    m_ctrl.OnMButtonUp({110, 40});
    EXPECT_FALSE(m_ctrl.Captured());
  }
}

TEST(PreviewWithoutDrawing, IgnoresTheMouseButShowsTheMenu) {
  CVrAcDbPreviewCtrl c;
  c.OnLButtonDown({1, 1});
  c.OnMouseMove({5, 5});
  EXPECT_FALSE(c.Captured());
  EXPECT_EQ(c.View(), nullptr);
  EXPECT_EQ(c.OnRButtonUp({1, 1}), 1);
  // Nor do the menu's commands move a check mark.
  for (unsigned id : {C::kOrbiting, C::kLockZoom, C::kHideLine, C::kPerspective, C::kParallel}) c.OnCommand(id);
  EXPECT_TRUE(c.IsChecked(C::kPanning));
  EXPECT_FALSE(c.IsChecked(C::kOrbiting));
  EXPECT_FALSE(c.IsChecked(C::kLockZoom));
  EXPECT_FALSE(c.IsChecked(C::kHideLine));
  EXPECT_EQ(c.Mode(), C::kModePan);
}

TEST_F(Preview, ClearOfAnOwnedDrawingShowsNothingUntilTheNextOne) {
  m_ctrl.Clear();
  EXPECT_EQ(m_ctrl.View(), nullptr);
  m_ctrl.OnPaint();
  ASSERT_NE(m_ctrl.View(), nullptr) << "not owned: shown again";
  EXPECT_EQ(m_ctrl.Db(), &m_db);
  suite_test::TempDir dir;
  ASSERT_EQ(m_db.DxfOut(dir.File("a.dxf")), arx::ErrorStatus::eOk);
  m_ctrl.SetAcDbFromFileName(dir.File("a.dxf").c_str());
  m_ctrl.OnPaint();
  EXPECT_DOUBLE_EQ(View().FieldWidth(), 105);
  m_ctrl.Clear();
  m_ctrl.OnPaint();
  EXPECT_EQ(m_ctrl.View(), nullptr);
  m_ctrl.SetAcDbFromFileName(dir.File("missing.dxf").c_str());
  m_ctrl.OnPaint();
  ASSERT_NE(m_ctrl.Db(), nullptr) << "an empty drawing";
  EXPECT_TRUE(m_ctrl.Db()->SpaceIds().empty());
}

TEST_F(Preview, SaveAsReportsTheOutcome) {
  suite_test::TempDir dir;
  auto& ed = arx::Host::Get().Ed();
  ed.Script({ScriptItem::Esc()});
  m_ctrl.OnCommand(C::kFileSaveAs);
  EXPECT_TRUE(ed.Boxes().empty());
  ed.Script({ScriptItem::Str(dir.File("copy.dxf")), ScriptItem::Str("/nonexistent-folder/x.dxf")});
  m_ctrl.OnCommand(C::kFileSaveAs);
  m_ctrl.OnCommand(C::kFileSaveAs);
  EXPECT_EQ(ed.Boxes(), (std::vector<std::string>{"另存文件成功", "另存文件失败"}));
  arx::Database back;
  EXPECT_EQ(back.DxfIn(dir.File("copy.dxf")), arx::ErrorStatus::eOk);
  EXPECT_EQ(back.SpaceIds().size(), 1u);
}

// The context menu's captions, in the menu's order; every command the
// control takes has one, and every caption's id is a command.
TEST(PreviewMenu, CaptionsOfTheContextMenu) {
  EXPECT_STREQ(CVrAcDbPreviewCtrl::kMenuTitle, "数据库查看");
  const auto& items = CVrAcDbPreviewCtrl::MenuItems();
  ASSERT_EQ(items.size(), 28u);  // 25 commands and three separators
  EXPECT_STREQ(items.front().path, "范围缩放");
  EXPECT_STREQ(items.back().path, "另存文件");
  struct Case {
    unsigned id;
    const char* path;
  } cases[] = {{CVrAcDbPreviewCtrl::kWinZoom, "窗口缩放"},
               {CVrAcDbPreviewCtrl::kPerspective, "投影/透视"},
               {CVrAcDbPreviewCtrl::kGouraudShadedWireFrame, "着色模式/带边框体着色"},
               {CVrAcDbPreviewCtrl::kNWView, "预置视图/西北等轴测"},
               {CVrAcDbPreviewCtrl::kOrbiting, "动态观察"}};
  for (const Case& c : cases) EXPECT_STREQ(CVrAcDbPreviewCtrl::Caption(c.id), c.path) << c.id;
  EXPECT_EQ(CVrAcDbPreviewCtrl::Caption(0), nullptr);
  EXPECT_EQ(CVrAcDbPreviewCtrl::Caption(40000), nullptr);
  CVrAcDbPreviewCtrl ctrl;
  int commands = 0;
  for (const auto& m : items)
    if (m.id) {
      ++commands;
      EXPECT_TRUE(ctrl.OnCommand(m.id)) << m.path;
    }
  EXPECT_EQ(commands, 25);
}

// The active viewport of the working drawing: its size, its centre or its
// target, and the top view's direction the stand-in's record implies.
TEST(PreviewViewport, ActiveViewportOfTheWorkingDrawing) {
  arx::Host::Get().NewDocument();
  arx::Database& db = arx::Host::Get().Current().Db();
  arx::Database::Viewport vp;
  vp.centre = {30, 40};
  vp.width = 300;
  vp.height = 200;
  vp.target = {1, 2, 3};
  ASSERT_EQ(db.SetViewport("*ACTIVE", vp), arx::ErrorStatus::eOk);
  struct Probe : CVrAcDbPreviewCtrl {
    using CVrAcDbPreviewCtrl::GetActiveViewPortInfo;
    using CVrAcDbPreviewCtrl::InitCtrl;
  };
  double h = 0, w = 0, twist = 9;
  arx::Point3 target, dir;
  ASSERT_EQ(Probe::GetActiveViewPortInfo(h, w, target, dir, twist, 0), 1);
  EXPECT_EQ(h, 200);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(target, (arx::Point3{1, 2, 3}));
  EXPECT_EQ(dir, (arx::Point3{0, 0, 1}));
  EXPECT_EQ(twist, 0);
  ASSERT_EQ(Probe::GetActiveViewPortInfo(h, w, target, dir, twist, 1), 1);
  EXPECT_EQ(target, (arx::Point3{30, 40, 0}));

  // The control's first view is that viewport, seen from the target along the direction.
  Probe ctrl;
  ASSERT_EQ(ctrl.InitCtrl(&db), 1);
  ASSERT_NE(ctrl.View(), nullptr);
  EXPECT_EQ(ctrl.View()->Target(), (arx::Point3{30, 40, 0}));
  EXPECT_EQ(ctrl.View()->Position(), (arx::Point3{30, 40, 1}));
  EXPECT_EQ(ctrl.View()->FieldWidth(), 300);
  EXPECT_EQ(ctrl.View()->FieldHeight(), 200);
}

// Once the view is turned, device pixels no longer line up with drawing
// axes: pan and wheel must still move a drawing point on the screen exactly
// as the mouse asks, whatever the turn.
TEST_F(Preview, PanAndWheelFollowTheMouseInATurnedView) {
  struct Drag {
    Pixel from, to;
  } turns[] = {{{100, 50}, {130, 30}},   // up and right, inside the ball
               {{100, 50}, {60, 95}},    // down and left
               {{190, 10}, {10, 90}}};  // from outside the ball to outside
  for (const auto& turn : turns) {
    m_ctrl.OnCommand(C::kOrbiting);
    m_ctrl.OnLButtonDown(turn.from);
    m_ctrl.OnMouseMove(turn.to);
    m_ctrl.OnLButtonUp(turn.to);
    ASSERT_GT(std::fabs(View().UpVector().z), 1e-3) << "the drag turned the view";

    int x0, y0, x1, y1;
    View().GetViewport(x0, y0, x1, y1);
    // A drawing point's client pixel (client y downwards).
    const arx::Point3 p{80, 10, 0};
    auto onScreen = [&] {
      const arx::Point3 d = View().WorldToDeviceMatrix().Apply(p);
      return arx::Point3{d.x, y0 + y1 - d.y, 0};
    };

    m_ctrl.OnCommand(C::kPanning);
    const arx::Point3 before = onScreen();
    m_ctrl.OnLButtonDown({100, 50});
    m_ctrl.OnMouseMove({117, 41});
    m_ctrl.OnLButtonUp({117, 41});
    const arx::Point3 panned = onScreen();
    EXPECT_NEAR(panned.x, before.x + 17, 1e-6);
    EXPECT_NEAR(panned.y, before.y - 9, 1e-6);

    const Pixel at{30, 80};
    m_ctrl.OnMouseWheel(120, at);
    const arx::Point3 zoomed = onScreen();
    EXPECT_NEAR(zoomed.x, at.x + 1.5 * (panned.x - at.x), 1e-6);
    EXPECT_NEAR(zoomed.y, at.y + 1.5 * (panned.y - at.y), 1e-6);
  }
}
