// Erasing, redrawing, hiding and dragging entities, and the commands that
// drag what the user picked.
#include <gtest/gtest.h>

#include <cmath>

#include "objectarx/host.h"
#include "sheetlink/entity_ops.h"
#include "sheetlink/messages.h"
#include "sheetlink/module.h"

using arx::ScriptItem;
using F = VrShareArxFun::CArxBaseFun;

namespace {

arx::Editor& Ed() { return arx::Host::Get().Ed(); }
arx::Database& Db() { return arx::Host::Get().Current().Db(); }

arx::ObjectId AddLine(double x0, double y0, double x1, double y1) {
  arx::Entity e;
  e.p0 = {x0, y0, 0};
  e.p1 = {x1, y1, 0};
  return Db().Append(e);
}

class EntityOps : public ::testing::Test {
 protected:
  void SetUp() override {
    arx::Host::Get().NewDocument();
    Ed().Reset();
  }
  void TearDown() override { VrShareArxFun::G_bOutDebugCmdMsg = 0; }
};

using DragCommands = EntityOps;

void ExpectNear(const arx::Point3& a, const arx::Point3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

}  // namespace

TEST_F(EntityOps, UndoSwitchesRecordingAndAnswersTheStateBefore) {
  ASSERT_TRUE(Db().UndoRecording());
  EXPECT_EQ(F::Undo(nullptr, 0), 1);
  EXPECT_FALSE(Db().UndoRecording());
  EXPECT_EQ(F::Undo(nullptr, 1), 0);
  EXPECT_TRUE(Db().UndoRecording());
  arx::Database other;
  EXPECT_EQ(F::Undo(&other, 0), 1);
  EXPECT_FALSE(other.UndoRecording());
  EXPECT_TRUE(Db().UndoRecording()) << "a given database is not the current one";
}

// Only entities can be erased; every refusal is one error line.
TEST_F(EntityOps, DelEntErasesEntitiesAndRefusesOtherObjects) {
  const arx::ObjectId line = AddLine(0, 0, 1, 0);
  const arx::ObjectId gone = AddLine(0, 0, 2, 0);
  ASSERT_EQ(Db().Erase(gone), arx::ErrorStatus::eOk);
  const arx::ObjectId layer = Db().RecordId("LAYER", "0");
  struct Case {
    arx::ObjectId id;
    int result;
    const char* output;
  } cases[] = {
      {line, 1, ""},
      {line, 0, "\nError: eWasErased"},
      {gone, 0, "\nError: eWasErased"},
      {layer, 0, "\nError: eNotThatKindOfClass"},
      {0, 0, "\nError: eNullObjectId"},
  };
  for (const auto& c : cases) {
    Ed().Reset();
    EXPECT_EQ(F::DelEnt(c.id), c.result) << c.id;
    EXPECT_EQ(Ed().Output(), c.output) << c.id;
  }
  EXPECT_TRUE(Db().FindRecord("LAYER", "0"));
  EXPECT_EQ(F::DelEnt(std::vector<arx::ObjectId>{}), 0);
  const arx::ObjectId a = AddLine(0, 0, 1, 1), b = AddLine(1, 1, 2, 2);
  EXPECT_EQ(F::DelEnt(std::vector<arx::ObjectId>{b, a}), 1);
  EXPECT_TRUE(Db().SpaceIds().empty());
  EXPECT_EQ(F::DelEnt(std::vector<arx::ObjectId>{AddLine(0, 0, 1, 1), layer}), 0) << "the last entity's result";
}

// A close that fails is reported; the host goes on working, so drawings
// with unsaved changes are not lost. An erase answers for the erase: the
// line is gone whatever the close says.
TEST_F(EntityOps, AFailedCloseIsReportedNotFatal) {
  const arx::ObjectId layer = Db().RecordId("LAYER", "0");
  Db().FailNextClose(arx::ErrorStatus::eFileWriteError);
  EXPECT_EQ(F::DelEnt(layer), 0);
  EXPECT_EQ(Ed().Output(), "\nError: eFileWriteError");
  const arx::ObjectId line = AddLine(0, 0, 1, 0);
  Db().FailNextClose(arx::ErrorStatus::eFileWriteError);
  Ed().Reset();
  EXPECT_EQ(F::DelEnt(line), 1);
  EXPECT_TRUE(Db().SpaceIds().empty()) << "erased, as the answer says";
  EXPECT_EQ(Ed().Output(), "\nError: eFileWriteError");
  EXPECT_EQ(F::DelEnt(AddLine(0, 0, 3, 0)), 1) << "the host still works";
}

TEST_F(EntityOps, DrawEntRedrawsAllButBlockReferences) {
  const arx::ObjectId line = AddLine(0, 0, 1, 0);
  arx::Entity ref;
  ref.kind = arx::EntityKind::BlockRef;
  ref.block = "NAME";
  const arx::ObjectId insert = Db().Append(ref);
  EXPECT_EQ(F::DrawEnt(line), 1);
  EXPECT_EQ(F::DrawEnt(insert), 1);
  EXPECT_EQ(Ed().Drawn(), (std::vector<arx::ObjectId>{line}));
  EXPECT_EQ(F::DrawEnt(std::vector<arx::ObjectId>{}), 0);
  EXPECT_EQ(F::DrawEnt(Db().RecordId("LAYER", "0")), 0);
  Db().FailNextClose(arx::ErrorStatus::eFileWriteError);
  Ed().Reset();
  EXPECT_EQ(F::DrawEnt(line), 1) << "drawn, so 1 even when its close fails";
  EXPECT_EQ(Ed().Output(), "\nError: eFileWriteError");
}

TEST_F(EntityOps, ShowEntsHidesAndShowsPassingOverOtherObjects) {
  const arx::ObjectId a = AddLine(0, 0, 1, 0), b = AddLine(0, 1, 1, 1);
  const std::vector<arx::ObjectId> ids = {a, Db().RecordId("LAYER", "0"), 999, b};
  EXPECT_EQ(F::ShowEnts(ids, 0), 1);
  EXPECT_FALSE(Db().Open(a)->visible);
  EXPECT_FALSE(Db().Open(b)->visible);
  EXPECT_EQ(Ed().Output(), "");
  EXPECT_EQ(F::ShowEnts(ids, 1), 1);
  EXPECT_TRUE(Db().Open(a)->visible);
  EXPECT_EQ(F::ShowEnts({}, 0), 1);
}

// The moved entities follow the cursor's displacement from the base; a
// cancelled drag or move 0 leaves them where they were.
TEST_F(EntityOps, DragMove) {
  const arx::ObjectId line = AddLine(1, 1, 2, 1);
  arx::Point3 picked{-7, -7, -7};
  Ed().Script({ScriptItem::Move(3, 3), ScriptItem::At(5, 6)});
  EXPECT_EQ(F::DragMove("to : ", {line}, {1, 1, 0}, picked, 0), 1);
  EXPECT_EQ(picked, (arx::Point3{5, 6, 0}));
  EXPECT_EQ(Db().Open(line)->p0, (arx::Point3{1, 1, 0}));
  Ed().Script({ScriptItem::At(5, 6)});
  EXPECT_EQ(F::DragMove("to : ", {line}, {1, 1, 0}, picked, 1), 1);
  EXPECT_EQ(Db().Open(line)->p0, (arx::Point3{5, 6, 0}));
  EXPECT_EQ(Db().Open(line)->p1, (arx::Point3{6, 6, 0}));
  picked = {-7, -7, -7};
  Ed().Script({ScriptItem::Move(9, 9), ScriptItem::Esc()});
  EXPECT_EQ(F::DragMove("to : ", {line}, {1, 1, 0}, picked, 1), 0);
  EXPECT_EQ(picked, (arx::Point3{-7, -7, -7}));
  EXPECT_EQ(Db().Open(line)->p0, (arx::Point3{5, 6, 0}));
  Ed().Script({ScriptItem::At(0, 0)});
  EXPECT_EQ(F::DragMove("to : ", {999}, {}, picked, 1), 0) << "nothing to drag";
}

TEST_F(EntityOps, DragRotate) {
  struct Case {
    int fromXAxis;
    bool cursorOverView;
    arx::Point3 cursor, pick;
    double angle;
  } cases[] = {
      {1, false, {}, {0, -5, 0}, 3 * M_PI / 2},       // straight below the base
      {1, true, {0, 9, 0}, {-3, 0, 0}, M_PI},         // the cursor does not matter
      {0, true, {10, 10, 0}, {20, 20, 0}, 0},         // on the cursor's first direction
      {0, true, {10, 10, 0}, {-1, 1, 0}, M_PI / 2},
      {0, false, {0, 1, 0}, {0, -1, 0}, 5 * M_PI / 4},  // off the view: the last reference, (10, 10)
  };
  for (const auto& c : cases) {
    arx::Host::Get().NewDocument();
    const arx::ObjectId line = AddLine(1, 0, 2, 0);
    Ed().Reset();
    Ed().SetCursor(c.cursor, c.cursorOverView);
    Ed().Script({ScriptItem::Move(7, 7), ScriptItem::At(c.pick.x, c.pick.y)});
    double angle = -1;
    arx::Point3 picked;
    EXPECT_EQ(F::DragRotate("turn : ", {line}, {0, 0, 0}, angle, 1, c.fromXAxis, &picked), 1);
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.pick.x << "," << c.pick.y;
    EXPECT_EQ(picked, c.pick);
    ExpectNear(Db().Open(line)->p0, {std::cos(c.angle), std::sin(c.angle), 0});
  }
  const arx::ObjectId line = AddLine(1, 0, 2, 0);
  double angle = -1;
  Ed().Script({ScriptItem::At(0, 5)});
  EXPECT_EQ(F::DragRotate("turn : ", {line}, {0, 0, 0}, angle, 0, 1, nullptr), 1);
  EXPECT_NEAR(angle, M_PI / 2, 1e-9);
  EXPECT_EQ(Db().Open(line)->p0, (arx::Point3{1, 0, 0})) << "rotate 0 only measures";
  angle = -1;
  Ed().Script({ScriptItem::Esc()});
  EXPECT_EQ(F::DragRotate("turn : ", {line}, {0, 0, 0}, angle, 1, 1, nullptr), 0);
  EXPECT_EQ(angle, -1);
}

TEST_F(EntityOps, CloseDirDocClosesNothing) {
  EXPECT_EQ(F::CloseDirDoc(nullptr, 0), 0);
  EXPECT_EQ(F::CloseDirDoc("/tmp/a.dwg", 1), 1);
}

TEST_F(DragCommands, DragMoveMovesThePickedEntitiesFromTheBasePoint) {
  const arx::ObjectId a = AddLine(0, 0, 1, 0), b = AddLine(0, 1, 1, 1), c = AddLine(5, 5, 6, 5);
  Ed().Script({ScriptItem::Choose({a, b}), ScriptItem::At(0, 0), ScriptItem::Move(1, 1), ScriptItem::At(10, 20)});
  VrArxModules::SheetlinkModule::CmdDragMove();
  EXPECT_EQ(Db().Open(a)->p0, (arx::Point3{10, 20, 0}));
  EXPECT_EQ(Db().Open(b)->p1, (arx::Point3{11, 21, 0}));
  EXPECT_EQ(Db().Open(c)->p0, (arx::Point3{5, 5, 0}));
  EXPECT_EQ(Ed().Prompts().back(), "Please pick the base point move to : ");
  // No selection, or no base point: nothing moves.
  Ed().Script({ScriptItem::Esc()});
  VrArxModules::SheetlinkModule::CmdDragMove();
  Ed().Script({ScriptItem::Choose({a}), ScriptItem::Esc()});
  VrArxModules::SheetlinkModule::CmdDragMove();
  EXPECT_EQ(Db().Open(a)->p0, (arx::Point3{10, 20, 0}));
  EXPECT_TRUE(Ed().ScriptEmpty());
}

TEST_F(DragCommands, DragRotateTurnsTwiceAndTracesEachAngle) {
  VrShareArxFun::G_bOutDebugCmdMsg = 1;
  const arx::ObjectId a = AddLine(1, 0, 2, 0);
  Ed().SetCursor({0, 1, 0});
  Ed().Script({ScriptItem::Choose({a}), ScriptItem::At(0, 0), ScriptItem::At(0, 1),    // from +x: a quarter turn
               ScriptItem::Choose({a}), ScriptItem::At(0, 0), ScriptItem::At(-1, 0)});  // from the cursor: another
  VrArxModules::SheetlinkModule::CmdDragRotate();
  ExpectNear(Db().Open(a)->p0, {-1, 0, 0});
  const std::string& out = Ed().Output();
  int traces = 0;
  for (auto at = out.find("\n1.570796"); at != std::string::npos; at = out.find("\n1.570796", at + 1)) ++traces;
  EXPECT_EQ(traces, 2) << out;
}

namespace {
arx::Entity PLine(std::vector<arx::Point2> v, std::vector<double> b = {}, bool closed = false) {
  arx::Entity e;
  e.kind = arx::EntityKind::Polyline;
  e.verts = std::move(v);
  e.bulges = std::move(b);
  e.bulges.resize(e.verts.size(), 0.0);
  e.closed = closed;
  return e;
}

struct Props {
  double perimeter = 0, area = 0;
  arx::Point2 centroid;
  double mom[2] = {}, prod = 0, prin[2] = {};
  arx::Point2 axes[2];
  double gyr[2] = {};
};

bool Measure(const arx::Entity& pl, Props& p) {
  const auto region = F::Polyline2Region(&pl);
  return F::GetRegionProp(region.get(), p.perimeter, p.area, p.centroid, p.mom, p.prod, p.prin, p.axes, p.gyr) == 1;
}
}  // namespace

// A rectangle 4 × 2 at the origin: moments about the world axes bh³/3 and
// hb³/3, product (b²/2)(h²/2); about its centre bh³/12 and hb³/12.
TEST_F(EntityOps, RegionOfAnOpenPolylineIsItsClosedArea) {
  const arx::Entity open = PLine({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
  Props p;
  ASSERT_TRUE(Measure(open, p));
  EXPECT_FALSE(open.closed) << "the given polyline is not changed";
  EXPECT_NEAR(p.perimeter, 12, 1e-12);
  EXPECT_NEAR(p.area, 8, 1e-12);
  EXPECT_NEAR(p.centroid.x, 2, 1e-12);
  EXPECT_NEAR(p.centroid.y, 1, 1e-12);
  EXPECT_NEAR(p.mom[0], 4.0 * 8 / 3, 1e-9);
  EXPECT_NEAR(p.mom[1], 2.0 * 64 / 3, 1e-9);
  EXPECT_NEAR(p.prod, 16, 1e-9);
  EXPECT_NEAR(p.prin[0], 2.0 * 64 / 12, 1e-9);
  EXPECT_NEAR(p.prin[1], 4.0 * 8 / 12, 1e-9);
  EXPECT_NEAR(std::fabs(p.axes[0].y), 1, 1e-9) << "the larger moment is about the short way";
  EXPECT_NEAR(p.gyr[0], std::sqrt(p.mom[0] / 8), 1e-12);
  Props cw;
  ASSERT_TRUE(Measure(PLine({{0, 2}, {4, 2}, {4, 0}, {0, 0}}, {}, true), cw));
  EXPECT_NEAR(cw.area, 8, 1e-12) << "a clockwise loop has the same area";
  EXPECT_NEAR(cw.mom[0], p.mom[0], 1e-9);
}

TEST_F(EntityOps, RegionWithAnArcEdge) {
  // The upper half of the unit disc: area π/2, centroid 4/(3π) above the
  // diameter, perimeter π + 2, moment about the diameter π/8.
  Props p;
  ASSERT_TRUE(Measure(PLine({{1, 0}, {-1, 0}, {0, 0}}, {1, 0, 0}), p));
  EXPECT_NEAR(p.area, M_PI / 2, 1e-6);
  EXPECT_NEAR(p.centroid.x, 0, 1e-9);
  EXPECT_NEAR(p.centroid.y, 4 / (3 * M_PI), 1e-6);
  EXPECT_NEAR(p.perimeter, M_PI + 2, 1e-12);
  EXPECT_NEAR(p.mom[0], M_PI / 8, 1e-6);
}

TEST_F(EntityOps, NoRegionFromTooFewVertices) {
  Props p;
  EXPECT_FALSE(Measure(PLine({{0, 0}, {1, 0}}), p));
  EXPECT_EQ(F::Polyline2Region(nullptr), nullptr);
  arx::Entity line;
  EXPECT_EQ(F::Polyline2Region(&line), nullptr);
  ASSERT_TRUE(Measure(PLine({{0, 0}, {3, 0}, {0, 3}, {0, 0}}), p)) << "a loop that meets itself";
  EXPECT_NEAR(p.area, 4.5, 1e-12);
}
