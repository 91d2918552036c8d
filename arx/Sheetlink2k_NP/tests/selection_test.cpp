// Selection sets made from ids and dragged as sets, the drawing view's
// window and moving the keyboard focus between a window and the host.
#include <gtest/gtest.h>

#include <cmath>

#include "objectarx/host.h"
#include "sheetlink/entity_ops.h"
#include "sheetlink/picking.h"

using arx::ScriptItem;
using F = VrShareArxFun::CArxBaseFun;

namespace {

arx::Host& H() { return arx::Host::Get(); }
arx::Database& Db() { return H().Current().Db(); }

arx::ObjectId AddLine(double x0, double y0, double x1, double y1) {
  arx::Entity e;
  e.p0 = {x0, y0, 0};
  e.p1 = {x1, y1, 0};
  return Db().Append(e);
}

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    H().NewDocument();
    H().Ed().Reset();
    H().SetMainWindow(nullptr);
    H().SetDrawingView(nullptr);
    H().SetFocus(nullptr);
    H().SetActiveWindow(nullptr);
  }
  void TearDown() override {
    H().SetMainWindow(nullptr);
    H().SetDrawingView(nullptr);
    H().SetFocus(nullptr);
    H().SetActiveWindow(nullptr);
  }
};

}  // namespace

// A set holds the entities that can be had, in order; an empty list makes
// no set, a list of nothing usable an empty one the caller still frees, and
// a name that still holds a set has it freed first.
TEST_F(Selection, SetsFromIds) {
  const arx::ObjectId a = AddLine(0, 0, 1, 0), b = AddLine(0, 1, 1, 1), gone = AddLine(0, 2, 1, 2);
  Db().Erase(gone);
  const arx::ObjectId layer = Db().RecordId("LAYER", "0");
  struct Case {
    const char* what;
    std::vector<arx::ObjectId> ids;
    int result;
    long length;  // -1: no set made
    std::vector<arx::ObjectId> read;
    int readStatus;
  } cases[] = {
      {"two lines and what cannot be had", {a, gone, 0, layer, b}, 1, 2, {a, b}, 0},
      {"a line twice", {a, a}, 1, 1, {a}, 0},
      {"nothing usable", {gone, layer}, 0, 0, {}, VrShareArxFun::kPickNothing},
      {"an empty list", {}, 0, -1, {}, VrShareArxFun::kPickBadInput},
  };
  for (const auto& c : cases) {
    arx::AdsName ss;
    EXPECT_EQ(F::GetAdsName(c.ids, ss), c.result) << c.what;
    long n = -1;
    if (c.length >= 0) {
      ASSERT_EQ(H().SSLength(ss, n), arx::RTNORM) << c.what;
      EXPECT_EQ(n, c.length) << c.what;
    } else {
      EXPECT_NE(H().SSLength(ss, n), arx::RTNORM) << c.what;
    }
    std::vector<arx::ObjectId> read = {77};
    EXPECT_EQ(VrShareArxFun::GetObjectIdsWithAdsName(read, ss), c.readStatus) << c.what;
    EXPECT_EQ(read, c.read) << c.what;
    if (c.length >= 0) {
      EXPECT_EQ(H().SSFree(ss), arx::RTNORM) << c.what;
    }
    EXPECT_EQ(H().OpenSelectionSets(), 0u) << c.what;
  }
  arx::AdsName ss;
  ASSERT_EQ(F::GetAdsName({a}, ss), 1);
  ASSERT_EQ(F::GetAdsName({b}, ss), 1);
  EXPECT_EQ(H().OpenSelectionSets(), 1u) << "the first set was freed";
  H().SSFree(ss);
  // An entity erased after it went into the set is left out when read.
  ASSERT_EQ(F::GetAdsName({a, b}, ss), 1);
  Db().Erase(a);
  std::vector<arx::ObjectId> read;
  EXPECT_EQ(VrShareArxFun::GetObjectIdsWithAdsName(read, ss), 0);
  EXPECT_EQ(read, std::vector<arx::ObjectId>{b});
  H().SSFree(ss);
}

// The set forms drag the caller's set and leave it open; the id forms make
// a set for the drag and free it whatever the drag does.
TEST_F(Selection, DraggingASet) {
  const arx::ObjectId line = AddLine(1, 0, 2, 0);
  arx::AdsName ss;
  ASSERT_EQ(F::GetAdsName({line}, ss), 1);
  arx::Point3 picked;
  H().Ed().Script({ScriptItem::Move(3, 3), ScriptItem::At(4, 5)});
  EXPECT_EQ(F::DragMove("to : ", ss, {1, 0, 0}, picked, 1), 1);
  EXPECT_EQ(Db().Open(line)->p0, (arx::Point3{4, 5, 0}));
  long n = 0;
  EXPECT_EQ(H().SSLength(ss, n), arx::RTNORM) << "the caller's set stays open";
  double angle = -1;
  H().Ed().Script({ScriptItem::At(4, 9)});
  EXPECT_EQ(F::DragRotate("turn : ", ss, {4, 5, 0}, angle, 1, 1, nullptr), 1);
  EXPECT_NEAR(angle, M_PI / 2, 1e-12);
  EXPECT_NEAR(Db().Open(line)->p1.x, 4, 1e-12);
  EXPECT_NEAR(Db().Open(line)->p1.y, 6, 1e-12);
  H().SSFree(ss);

  struct Case {
    const char* what;
    std::vector<ScriptItem> script;
    int result;
  } cases[] = {
      {"a pick", {ScriptItem::At(0, 0)}, 1},
      {"a cancel", {ScriptItem::Move(1, 1), ScriptItem::Esc()}, 0},
  };
  for (const auto& c : cases) {
    H().Ed().Script(c.script);
    EXPECT_EQ(F::DragMove("to : ", {line}, {0, 0, 0}, picked, 0), c.result) << c.what;
    EXPECT_EQ(H().OpenSelectionSets(), 0u) << c.what;
    H().Ed().Script(c.script);
    EXPECT_EQ(F::DragRotate("turn : ", {line}, {0, 0, 0}, angle, 0, 1, nullptr), c.result) << c.what;
    EXPECT_EQ(H().OpenSelectionSets(), 0u) << c.what;
  }
  arx::AdsName empty;
  H().SSAdd(0, nullptr, empty);
  H().Ed().Script({ScriptItem::At(0, 0)});
  EXPECT_EQ(F::DragMove("to : ", empty, {}, picked, 1), 0) << "an empty set has nothing to drag";
  EXPECT_FALSE(H().Ed().ScriptEmpty()) << "and asks for no point";
  H().SSFree(empty);
  EXPECT_EQ(F::DragMove("to : ", arx::AdsName{12345, 0}, {}, picked, 1), 0) << "no such set";
}

TEST_F(Selection, DrawingViewRectangle) {
  arx::Rect r{1, 2, 3, 4};
  EXPECT_EQ(F::GetDwgViewWinRect(r), 0);
  EXPECT_EQ(r.right, 3) << "left as it was";
  arx::Window view;
  view.left = 100;
  view.top = 50;
  view.width = 800;
  view.height = 600;
  H().SetDrawingView(&view);
  ASSERT_EQ(F::GetDwgViewWinRect(r), 1);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right, 900);
  EXPECT_EQ(r.bottom, 650);
}

// To the window: enabled, shown, focused and active. To the host: its main
// window takes focus and activation and the window hides; without a main
// window nothing changes.
TEST_F(Selection, FocusMovesBetweenAWindowAndTheHost) {
  arx::Window main, panel;
  panel.enabled = false;
  struct Case {
    const char* what;
    arx::Window* wnd;
    int toAcad;
    bool hostHasWindow;
    int result;
    arx::Window* focus;
    bool panelShown, panelEnabled;
  } cases[] = {
      {"no window", nullptr, 0, true, 0, nullptr, false, false},
      {"to the window", &panel, 0, true, 1, &panel, true, true},
      {"to the host", &panel, 1, true, 1, &main, false, true},
      {"back to the window", &panel, 0, true, 1, &panel, true, true},
      {"to a host without a window", &panel, 1, false, 0, &panel, true, true},
  };
  for (const auto& c : cases) {
    H().SetMainWindow(c.hostHasWindow ? &main : nullptr);
    EXPECT_EQ(F::SwitchFocus(c.wnd, c.toAcad), c.result) << c.what;
    EXPECT_EQ(H().Focus(), c.focus) << c.what;
    EXPECT_EQ(H().ActiveWindow(), c.focus) << c.what;
    EXPECT_EQ(panel.shown, c.panelShown) << c.what;
    EXPECT_EQ(panel.enabled, c.panelEnabled) << c.what;
  }
}
