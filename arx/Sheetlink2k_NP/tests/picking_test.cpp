// Picking entities and points, polyline vertices, keyword input and the
// commands built on them, on scripted input.
#include <gtest/gtest.h>

#include <cmath>

#include "objectarx/host.h"
#include "sheetlink/coords.h"
#include "sheetlink/messages.h"
#include "sheetlink/module.h"
#include "sheetlink/arx_base_fun.h"
#include "sheetlink/picking.h"
#include "sheetlink/vracdb.h"
#include "suite/test_support.h"

using arx::ScriptItem;
using namespace VrShareArxFun;

namespace {

// Editor and database are looked up at each call, because SetUp makes a new document and a kept
// reference could belong to the previous one.
arx::Editor& Ed() { return arx::Host::Get().Ed(); }
arx::Database& Db() { return arx::Host::Get().Current().Db(); }

// Relies on the entity defaults: a new entity is a line starting at the origin, so only the far
// end is set.
arx::ObjectId AddLine(const char* layer = "0") {
  arx::Entity e;
  e.layer = layer;
  e.p1 = {1, 0, 0};
  return Db().Append(e);
}

arx::ObjectId AddPLine(std::vector<arx::Point2> verts, const char* layer = "0") {
  arx::Entity e;
  e.kind = arx::EntityKind::Polyline;
  e.layer = layer;
  // The bulges are sized before the vertices are moved out; after the move, verts.size() could no
  // longer be relied on.
  e.bulges.assign(verts.size(), 0.0);
  e.verts = std::move(verts);
  return Db().Append(e);
}

// Gives each test a new document and a reset editor, since both belong to one shared host and
// would otherwise carry entities, output and unread script items from test to test.
class Picking : public ::testing::Test {
 protected:
  void SetUp() override {
    arx::Host::Get().NewDocument();
    Ed().Reset();
  }
  // The trace flag is a global that one test switches on; left on, it would add trace lines to
  // output that other tests compare exactly.
  void TearDown() override { G_bOutDebugCmdMsg = 0; }
};

using PickCommands = Picking;

}  // namespace

TEST_F(Picking, EachPickShowsItsPartOfThePrompt) {
  const arx::ObjectId a = AddLine(), b = AddLine();
  // The 77 is a leftover that must be gone afterwards: picking replaces the list, it does not add
  // to it.
  std::vector<arx::ObjectId> ids{77};
  Ed().Script({ScriptItem::Choose({a}), ScriptItem::Choose({b})});
  EXPECT_EQ(PickEntity(ids, "first;second", 2), 0);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{a, b}));
  EXPECT_EQ(Ed().Prompts(), (std::vector<std::string>{"first", "second"}));
  Ed().Reset();
  Ed().Script({ScriptItem::Choose({a}), ScriptItem::Choose({b})});
  // With fewer prompt parts than picks, the later picks are asked with an empty prompt instead of
  // repeating the last part.
  EXPECT_EQ(PickEntity(ids, "only", 2), 0);
  EXPECT_EQ(Ed().Prompts(), (std::vector<std::string>{"only", ""}));
}

// A wrong pick is reported and asked again; a cancel ends with what was chosen.
TEST_F(Picking, WrongPicksAreAskedAgainUntilACancel) {
  const arx::ObjectId line = AddLine(), pl = AddPLine({{0, 0}, {1, 1}}), other = AddPLine({{0, 0}, {2, 2}}, "AXES");
  std::vector<arx::ObjectId> ids;
  // The first item is accepted under prompt "a". The line, the empty choice, the polyline on the
  // wrong layer and the layer record are each refused, so "b" is shown five times, the last time
  // for the cancel. Part "c" is never reached, because only an accepted pick moves on to the next
  // part.
  Ed().Script({ScriptItem::Choose({pl}), ScriptItem::Choose({line}), ScriptItem::Choose({}),
               ScriptItem::Choose({other}), ScriptItem::Choose({Db().RecordId("LAYER", "0")}), ScriptItem::Esc()});
  EXPECT_EQ(PickEntity(ids, "a;b;c", 3, arx::EntityKind::Polyline, "0"), kPickCancelled);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{pl}));
  EXPECT_EQ(Ed().Output(), "\nError: eNullObjectId\nError: eUnknown\nError: eNotThatKindOfClass");
  EXPECT_EQ(Ed().Prompts(), (std::vector<std::string>{"a", "b", "b", "b", "b", "b"}));
}

// The trace names the kind asked for, construction lines and dimensions too.
TEST_F(Picking, TraceNamesEveryKind) {
  arx::Entity xline, dim;
  xline.kind = arx::EntityKind::XLine;
  dim.kind = arx::EntityKind::AlignedDimension;
  const arx::ObjectId x = Db().Append(xline), d = Db().Append(dim), line = AddLine();
  struct Case {
    std::optional<arx::EntityKind> kind;
    const char* trace;
  } cases[] = {
      {arx::EntityKind::XLine, "\n*** Pick AcDbXline count : 1"},
      {arx::EntityKind::Ray, "\n*** Pick AcDbRay count : 0"},
      {arx::EntityKind::AlignedDimension, "\n*** Pick AcDbAlignedDimension count : 1"},
      {std::nullopt, "\n*** Pick AcDbEntity count : 3"},
  };
  G_bOutDebugCmdMsg = 1;
  for (const auto& c : cases) {
    Ed().Reset();
    // The same three entities are chosen for each kind, so the counts show the filter at work: one
    // construction line, one dimension, no ray, and three when no kind is given.
    Ed().Script({ScriptItem::Choose({x, d, line})});
    std::vector<arx::ObjectId> ids;
    // A count of 0 asks for one selection set instead of separate picks.
    PickEntity(ids, "", 0, c.kind);
    EXPECT_NE(Ed().Output().find(c.trace), std::string::npos) << Ed().Output();
  }
}

TEST_F(Picking, SelectionKeepsEntitiesOfTheKindAndLayerQuietly) {
  // The layer filter ignores letter case: "Plan" and "PLAN" both pass for "PLAN", and only the
  // line on AXES is dropped.
  const arx::ObjectId a = AddLine("Plan"), b = AddLine("AXES"), c = AddPLine({{0, 0}}, "PLAN");
  std::vector<arx::ObjectId> ids;
  Ed().Script({ScriptItem::Choose({a, b, c})});
  EXPECT_EQ(PickEntity(ids, "select : ", 0, std::nullopt, "PLAN"), 0);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{a, c}));
  // Entities filtered out of a selection cause no message, unlike wrong single picks; the prompt
  // is the whole output.
  EXPECT_EQ(Ed().Output(), "select : ");
  Ed().Script({ScriptItem::Choose({a, b})});
  // When the filter leaves nothing, the status is the wrong-kind one and the ids from the call
  // before are cleared. A cancelled selection has its own status, and a negative count selects as
  // 0 does.
  EXPECT_EQ(PickEntity(ids, "", 0, arx::EntityKind::Circle), kPickWrongKind);
  EXPECT_TRUE(ids.empty());
  Ed().Script({ScriptItem::Esc()});
  EXPECT_EQ(PickEntity(ids, "", -1), kPickNothing);
}

// A count of 0 means points until a cancel, which is then the normal end, provided there is at
// least one point. With a fixed count, a cancel before the last point is bad input, though the
// points so far stay in the list. An empty Return is passed over and the point asked again.
TEST_F(Picking, PointsUntilTheCountOrACancel) {
  struct Case {
    int count;
    std::vector<ScriptItem> script;
    int status;
    std::size_t points;
  } cases[] = {
      {0, {ScriptItem::At(1, 1), ScriptItem::Return(), ScriptItem::At(2, 2), ScriptItem::Esc()}, 0, 2},
      {0, {ScriptItem::Esc()}, kPickBadInput, 0},
      {3, {ScriptItem::At(1, 1), ScriptItem::Esc()}, kPickBadInput, 1},
      {2, {ScriptItem::At(1, 1), ScriptItem::At(2, 2), ScriptItem::At(3, 3)}, 0, 2},
  };
  for (const auto& c : cases) {
    Ed().Script(c.script);
    std::vector<arx::Point3> pts;
    EXPECT_EQ(PickPointOnScr("p : ", pts, c.count), c.status) << c.count;
    EXPECT_EQ(pts.size(), c.points) << c.count;
  }
  // The last case stops at two points and leaves the third script item unread, so the editor is
  // reset before the single-point form gets its own script.
  Ed().Reset();
  // The start value shows that a cancel leaves the caller's point untouched.
  arx::Point3 p{5, 5, 5};
  Ed().Script({ScriptItem::Esc()});
  EXPECT_EQ(PickPointOnScr("p : ", p), kPickBadInput);
  EXPECT_EQ(p, (arx::Point3{5, 5, 5}));
  Ed().Script({ScriptItem::Return(), ScriptItem::At(4, 3)});
  EXPECT_EQ(PickPointOnScr("p : ", p), 0);
  EXPECT_EQ(p, (arx::Point3{4, 3, 0}));
}

// Until the cursor has been put over the view, reading and setting it both give kPickNoView. Once
// it is there, a position that was set is read back unchanged.
TEST_F(Picking, CursorOnlyOverTheDrawingView) {
  arx::Point3 p;
  EXPECT_EQ(GetMouseAcGePoint(p), kPickNoView);
  EXPECT_EQ(SetMouseAcGePoint({1, 2, 0}), kPickNoView);
  Ed().SetCursor({0, 0, 0});
  EXPECT_EQ(SetMouseAcGePoint({1, 2, 0}), 0);
  EXPECT_EQ(GetMouseAcGePoint(p), 0);
  EXPECT_EQ(p, (arx::Point3{1, 2, 0}));
}

// Vertices are added or removed at the front until the count fits, and then the coordinates are
// overwritten. Bulges and widths therefore stay aligned with the end of the polyline, and the
// parallel arrays must keep the same length as the vertices, for an empty point list too.
TEST_F(Picking, SetPLinePt2DGivesExactlyTheseVertices) {
  const std::vector<arx::Point2> four = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  struct Case {
    std::vector<arx::Point2> pts;
  } cases[] = {{{{9, 9}, {8, 8}}}, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}, {{}}};
  for (const auto& c : cases) {
    // A new polyline for each case, since the call changes the entity in place.
    arx::Entity* e = Db().Open(AddPLine(four));
    e->bulges = {0.5, 0.25, 0.125, 0};
    e->startWidths = {1, 2, 3, 4};
    e->endWidths = {5, 6, 7, 8};
    EXPECT_EQ(SetPLinePt2D(e, c.pts), 0);
    EXPECT_EQ(e->verts, c.pts);
    EXPECT_EQ(e->bulges.size(), c.pts.size());
    EXPECT_EQ(e->startWidths.size(), c.pts.size());
    EXPECT_EQ(e->endWidths.size(), c.pts.size());
    if (c.pts.size() == 2) {
      // Going from 4 to 2 vertices drops the first two bulges, 0.5 and 0.25, and keeps 0.125 and
      // 0.
      EXPECT_EQ(e->bulges, (std::vector<double>{0.125, 0})) << "the first vertices went";
      EXPECT_EQ(e->startWidths, (std::vector<double>{3, 4})) << "their widths with them";
      EXPECT_EQ(e->endWidths, (std::vector<double>{7, 8}));
    }
    if (c.pts.size() == 5) {
      EXPECT_EQ(e->bulges.front(), 0) << "the inserted vertex is straight";
      // Going from 4 to 5 puts one vertex in front with width -1, and the old widths 1 to 4 move
      // up one place.
      EXPECT_EQ(e->startWidths, (std::vector<double>{-1, 1, 2, 3, 4})) << "and has the default width";
      EXPECT_EQ(e->endWidths, (std::vector<double>{-1, 5, 6, 7, 8}));
    }
  }
  const arx::ObjectId pl = AddPLine(four);
  ASSERT_EQ(SetPLinePt2D(pl, {{7, 7}}), 0);
  // The old content shows that reading replaces the list; after a failed read it is empty, not
  // left as before.
  std::vector<arx::Point2> back{{5, 5}};
  EXPECT_EQ(GetPLinePt2D(pl, back), 0);
  EXPECT_EQ(back, (std::vector<arx::Point2>{{7, 7}}));
  // Other modules compare the answer with the number itself.
  EXPECT_EQ(GetPLinePt2D(AddLine(), back), 46);
  EXPECT_TRUE(back.empty());
  EXPECT_EQ(Ed().Output(), "\nError: eNotThatKindOfClass");
  // The form taking an id and the form taking an open entity give the same number for an entity
  // that is not a polyline.
  EXPECT_EQ(SetPLinePt2D(AddLine(), {{1, 1}}), 46);
  EXPECT_EQ(SetPLinePt2D(Db().Open(AddLine()), {{1, 1}}), 46);
}

// The result is the position in the keyword list, and the chosen text is the list's own spelling:
// "yes" gives 0 and "Yes". On Return the default counts; 5 is beyond the two words and is brought
// down to the last, giving 1, while -2 comes back as it is with an empty text. A cancel returns
// RTCAN and leaves the text alone.
TEST_F(Picking, KeywordIndex) {
  const std::vector<std::string> kw = {"Yes", "No"};
  struct Case {
    std::vector<ScriptItem> script;
    int def;
    int result;
    const char* chosen;
    bool wrongWordShown;
  } cases[] = {
      {{ScriptItem::Return()}, 5, 1, "No", false},
      {{ScriptItem::Str("yes")}, 1, 0, "Yes", false},
      {{ScriptItem::Return()}, -2, -2, "", false},
      {{ScriptItem::Str("maybe"), ScriptItem::Str("NO")}, 0, 1, "No", true},
      {{ScriptItem::Esc()}, 0, arx::RTCAN, "keep", false},
  };
  for (const auto& c : cases) {
    // Clears the output, so that the wrong-word message can only come from the case being run.
    Ed().Reset();
    Ed().Script(c.script);
    std::string chosen = "keep";
    EXPECT_EQ(GetKeyWordIndex("? ", kw, c.def, 0, &chosen), c.result);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(Ed().Output().find("关键字输入错误") != std::string::npos, c.wrongWordShown);
  }
  // With no keywords there is nothing to ask, and the answer is -1.
  EXPECT_EQ(GetKeyWordIndex("? ", {}, 0, 0, nullptr), -1);
}

TEST_F(Picking, QuickAngleAndIntegerLists) {
  // Angles run counter-clockwise from +x and stay positive: (1, -1) gives 7π/4, not -π/4. Two
  // equal points give π/2.
  struct Case {
    float x2, y2;
    float angle;
  } cases[] = {{1, -1, 7 * static_cast<float>(M_PI) / 4}, {-1, 0, static_cast<float>(M_PI)},
               {0, 0, static_cast<float>(M_PI) / 2},     {0, -3, 3 * static_cast<float>(M_PI) / 2},
               {2, 2, static_cast<float>(M_PI) / 4},     {-1, -1, 5 * static_cast<float>(M_PI) / 4}};
  for (const auto& c : cases) EXPECT_NEAR(Q_GetAngle(0, 0, c.x2, c.y2), c.angle, 1e-6) << c.x2 << "," << c.y2;
  const int v[] = {1, 2, 3};
  // The separator stands only between numbers, and a count of 0 gives an empty text even though
  // the array has elements.
  EXPECT_EQ(IntArrayToString(3, v, ","), "1,2,3");
  EXPECT_EQ(IntArrayToString(0, v, ","), "");
}

// Returns 1 with the vertices and the id of the picked polyline, or 0 after a message. The id
// pointer may be null.
TEST_F(Picking, PolylinePickReadsItsVertices) {
  const arx::ObjectId pl = AddPLine({{0, 0}, {3, 4}}), line = AddLine();
  std::vector<arx::Point2> pts;
  arx::ObjectId id = 0;
  Ed().Script({ScriptItem::Choose({pl})});
  EXPECT_EQ(CArxBaseFun::PickPLineGetPt2D(pts, &id), 1);
  EXPECT_EQ(id, pl);
  EXPECT_EQ(pts, (std::vector<arx::Point2>{{0, 0}, {3, 4}}));
  Ed().Script({ScriptItem::Choose({line})});
  EXPECT_EQ(CArxBaseFun::PickPLineGetPt2D(pts, nullptr), 0);
  // The successful pick before it printed nothing, so the wrong kind accounts for the whole
  // output.
  EXPECT_EQ(Ed().Output(), "\nError: eNotThatKindOfClass");
  Ed().Reset();
  Ed().Script({ScriptItem::Choose({})});
  EXPECT_EQ(CArxBaseFun::PickPLineGetPt2D(pts, nullptr), 0);
  // An empty choice gets the command's own message and no error line.
  EXPECT_EQ(Ed().Output(), "\n多线选择错误!!!");
}

TEST_F(PickCommands, PickEntPLineShiftsTheReferenceIntoTheSecond) {
  const arx::ObjectId ref = AddPLine({{0, 0}, {6, 8}, {10, 8}}), target = AddPLine({{1, 1}});
  const arx::ObjectId single = AddPLine({{2, 2}});
  Ed().Script({ScriptItem::Choose({ref}), ScriptItem::Choose({target})});
  VrArxModules::SheetlinkModule::CmdPickEntPLine();
  // The target takes over the reference's vertices, moved up by 5 in y with x unchanged: (6, 8)
  // becomes (6, 13). Its own vertex (1, 1) is gone, and its count grows from one to three.
  EXPECT_EQ(Db().Open(target)->verts, (std::vector<arx::Point2>{{0, 5}, {6, 13}, {10, 13}}));
  Ed().Script({ScriptItem::Choose({single}), ScriptItem::Choose({target})});
  VrArxModules::SheetlinkModule::CmdPickEntPLine();
  // For a reference with a single vertex the move is 10, so (2, 2) becomes (2, 12), and the target
  // shrinks back to one vertex.
  EXPECT_EQ(Db().Open(target)->verts, (std::vector<arx::Point2>{{2, 12}}));
  Ed().Reset();
  Ed().Script({ScriptItem::Esc()});
  VrArxModules::SheetlinkModule::CmdPickEntPLine();
  EXPECT_EQ(Ed().Output(), "\nError: eUnknown") << "the cancel is reported once";
}

TEST_F(PickCommands, JHFunTestDrawsTheWidenedRectangle) {
  const arx::ObjectId pl = AddPLine({{0, 0}, {10, 0}});
  Ed().Script({ScriptItem::Choose({pl})});
  VrArxModules::SheetlinkModule::CmdJHFunTest();
  const auto ids = Db().SpaceIds();
  // The picked polyline stays in the drawing, so there are two entities and the new one is second.
  // The check must stop the test here, because the next line indexes that place.
  ASSERT_EQ(ids.size(), 2u);
  const arx::Entity& r = *Db().Open(ids[1]);
  EXPECT_EQ(r.kind, arx::EntityKind::Polyline);
  EXPECT_EQ(r.color, 1);
  EXPECT_FALSE(r.closed);
  ASSERT_EQ(r.verts.size(), 4u);
  // The picked line lies on y = 0 and is widened by 10 to each side, so the four corners have y =
  // 10 or y = -10.
  for (const auto& v : r.verts) EXPECT_NEAR(std::fabs(v.y), 10, 1e-9);
}

// The last argument of GetExtents set to 1 leaves texts out, 0 takes them in. The box is built
// anew at each call, not grown from the one before.
TEST_F(Picking, ExtentsOfEntitiesWithOrWithoutTexts) {
  arx::Entity t;
  t.kind = arx::EntityKind::Text;
  t.p0 = {50, 50, 0};
  const arx::ObjectId text = Db().Append(t);
  arx::Entity c;
  c.kind = arx::EntityKind::Circle;
  c.p0 = {0, 0, 0};
  c.radius = 2;
  const arx::ObjectId circle = Db().Append(c);
  const arx::ObjectId line = AddLine();  // (0,0)–(1,0)
  Extents ext;
  // The id 999 belongs to no entity; it is skipped and the status is still 0. The line lies inside
  // the circle, so the circle alone sets the box, from -2 to 2.
  EXPECT_EQ(GetExtents(ext, {text, circle, line, 999}, 1), 0);
  ASSERT_FALSE(ext.empty);
  EXPECT_EQ(ext.min, (arx::Point3{-2, -2, 0}));
  EXPECT_EQ(ext.max, (arx::Point3{2, 2, 0}));
  GetExtents(ext, {text, line}, 0);
  EXPECT_EQ(ext.max, (arx::Point3{50, 50, 0}));
  // With its only entity left out, the box is marked empty, and min and max then describe nothing.
  GetExtents(ext, {text}, 1);
  EXPECT_TRUE(ext.empty);
  arx::Entity arc;
  arc.kind = arx::EntityKind::Arc;
  arc.radius = 1;
  // Arc angles are in degrees. From 350 to 100 the arc passes 0° and 90°, where x and y reach the
  // full radius; the lower limits come from its ends, x from 100° and y from 350°, which is the
  // same as -10°.
  arc.a0 = 350;
  arc.a1 = 100;  // crosses 0° and 90°
  GetExtents(ext, {Db().Append(arc)}, 0);
  EXPECT_NEAR(ext.max.x, 1, 1e-12);
  EXPECT_NEAR(ext.max.y, 1, 1e-12);
  EXPECT_NEAR(ext.min.x, std::cos(100 * M_PI / 180), 1e-12);
  EXPECT_NEAR(ext.min.y, std::sin(-10 * M_PI / 180), 1e-12);
}

// Operation 0 with entities on two layers leaves exactly those two on;
// the states survive the drawing file.
TEST_F(PickCommands, LayersOfTheSelectionAreSwitched) {
  for (const char* l : {"A", "B", "C"}) Db().AddRecord("LAYER", {l, {{"color", "3"}}});
  // Two of the three lines share layer A, so the selection holds a layer name twice.
  const arx::ObjectId a = AddLine("A"), b = AddLine("B"), a2 = AddLine("A");
  auto off = [&](const char* l) {
    bool o = false;
    VrShareArxFun::CVrAcDb(&Db()).GetLayerStatus(l, o, nullptr, nullptr, ';');
    return o;
  };
  Ed().Script({ScriptItem::Choose({a, b, a2})});
  EXPECT_EQ(PickEntitysOperLayers("layers : ", 0), 0);
  EXPECT_FALSE(off("A"));
  EXPECT_FALSE(off("B"));
  // Layers without a selected entity are switched off, layer "0" included, although nothing named
  // it.
  EXPECT_TRUE(off("C"));
  EXPECT_TRUE(off("0"));
  Ed().Script({ScriptItem::Choose({b})});
  // Operation 3 freezes the layer of the selected entity; off and locked stay as they were.
  EXPECT_EQ(PickEntitysOperLayers("layers : ", 3), 0);
  // Each flag starts opposite to the expected answer, so a flag that was not written would show.
  bool o = true, frozen = false, locked = true;
  // Names in the list are tried with ";" between them; the missing layer is passed over and the
  // answer comes from B.
  VrShareArxFun::CVrAcDb(&Db()).GetLayerStatus("MISSING;B", o, &frozen, &locked, ';');
  EXPECT_FALSE(o);
  EXPECT_TRUE(frozen);
  EXPECT_FALSE(locked);
  Ed().Script({ScriptItem::Esc()});
  EXPECT_EQ(PickEntitysOperLayers("layers : ", 1), kPickNothing);
  suite_test::TempDir dir;
  // DXF marks a layer that is off by a negative colour number, so reading the file back has to
  // yield both the off state and the plain colour 3.
  ASSERT_EQ(Db().DxfOut(dir.File("l.dxf")), arx::ErrorStatus::eOk);
  arx::Database back;
  ASSERT_EQ(back.DxfIn(dir.File("l.dxf")), arx::ErrorStatus::eOk);
  VrShareArxFun::CVrAcDb acdb(&back);
  acdb.GetLayerStatus("C", o, &frozen, &locked, ';');
  EXPECT_TRUE(o);
  EXPECT_EQ(back.FindRecord("LAYER", "C")->values.at("color"), "3") << "the colour is kept apart from the state";
  acdb.GetLayerStatus("B", o, &frozen, &locked, ';');
  EXPECT_FALSE(o);
  EXPECT_TRUE(frozen);
}

// ZoomRect takes two corners and centres the view between them; the last argument tells whether
// the size is fitted too. SetViewWindow takes a centre, a width and a height.
TEST_F(Picking, ViewsFromRectanglesOrCentreAndSize) {
  ASSERT_EQ(ZoomRect({0, 0}, {10, 4}, 1), 0);
  EXPECT_EQ(arx::Host::Get().CurrentView().centre, (arx::Point2{5, 2}));
  EXPECT_DOUBLE_EQ(arx::Host::Get().CurrentView().width, 10);
  EXPECT_DOUBLE_EQ(arx::Host::Get().CurrentView().height, 4);
  // The rectangle is 40 high but the view keeps its height of 4; only the centre moves, to (25,
  // 40).
  ASSERT_EQ(ZoomRect({20, 20}, {30, 60}, 0), 0);
  EXPECT_EQ(arx::Host::Get().CurrentView().centre, (arx::Point2{25, 40}));
  EXPECT_DOUBLE_EQ(arx::Host::Get().CurrentView().height, 4) << "without fit the height stays";
  // A width of 0 is accepted here and the view is still 10 wide, whereas a height of 0 is refused
  // further down.
  EXPECT_EQ(SetViewWindow(10, 0, 0, 6, 1), 1);
  EXPECT_DOUBLE_EQ(arx::Host::Get().CurrentView().width, 10);
  EXPECT_EQ(Db().SpaceIds().size(), 0u);
  // After all these calls one Ctrl+C character is waiting in the document's queue, and no entity
  // was drawn.
  EXPECT_EQ(arx::Host::Get().Current().Queued(), (std::vector<std::string>{"\x03"}));
  EXPECT_EQ(SetViewWindow(1, 1, 5, 0, 0), 0) << "no height";
  EXPECT_EQ(Ed().Output(), "\n 视窗缩放失败! in   : eInvalidInput");
}

TEST_F(PickCommands, ExtenstZoomsToThePickedEntitiesAndOutlinesThem) {
  arx::Entity c;
  c.kind = arx::EntityKind::Circle;
  c.p0 = {10, 10, 0};
  c.radius = 5;
  const arx::ObjectId circle = Db().Append(c);
  Ed().Script({ScriptItem::Choose({circle})});
  // The circle's box runs from 5 to 15 in both directions, so the centre is (10, 10) and the width
  // 10, with no border added.
  VrArxModules::SheetlinkModule::CmdExtenst();
  EXPECT_EQ(arx::Host::Get().CurrentView().centre, (arx::Point2{10, 10}));
  EXPECT_DOUBLE_EQ(arx::Host::Get().CurrentView().width, 10);
  EXPECT_EQ(Db().SpaceIds().size(), 13u) << "the circle and the box's twelve edges";
}

namespace {

// Going to the plane drops z; going to space sets z to 0 instead of keeping what the target held.
// The list forms replace their outputs.
TEST(PointConversions, PlaneAndSpaceAndSplitLists) {
  arx::Point2 p2;
  TransPtData(arx::Point3{1, 2, 3}, p2);
  EXPECT_EQ(p2, (arx::Point2{1, 2}));
  arx::Point3 p3{9, 9, 9};
  TransPtData(arx::Point2{4, 5}, p3);
  EXPECT_EQ(p3, (arx::Point3{4, 5, 0}));
  EXPECT_EQ(TransPtData(arx::Point3{7, 8, 9}), (arx::Point2{7, 8}));
  double copy[3] = {0, 0, 0};
  const double from[3] = {1.5, 2.5, 3.5};
  CopyPt(copy, from);
  EXPECT_EQ(copy[2], 3.5);

  std::vector<arx::Point2> flat = {{5, 5}};
  TransPtData(std::vector<arx::Point3>{{1, 2, 3}, {4, 5, 6}}, flat);
  EXPECT_EQ(flat, (std::vector<arx::Point2>{{1, 2}, {4, 5}})) << "the output takes the input's length";
  // Lists given are emptied first; those not given are left out.
  std::vector<double> xs = {99}, zs = {99};
  // A null stands for a coordinate the caller does not want, here y.
  TransPtData(std::vector<arx::Point3>{{1, 2, 3}, {4, 5, 6}}, &xs, nullptr, &zs);
  EXPECT_EQ(xs, (std::vector<double>{1, 4}));
  EXPECT_EQ(zs, (std::vector<double>{3, 6}));
  std::vector<float> fy = {99};
  TransPtData(std::vector<arx::Point2>{{0.1, 0.2}}, nullptr, &fy);
  EXPECT_EQ(fy, (std::vector<float>{0.2f}));
}

TEST_F(Picking, PixelsAndThePickTolerance) {
  // Centre (100, 50) with size 200 by 100 puts the top left corner, pixel (0, 0), at (0, 100).
  ASSERT_EQ(arx::Host::Get().SetCurrentView({{100, 50}, 200, 100}), arx::ErrorStatus::eOk);
  Ed().SetUnitsPerPixel(0.5);
  EXPECT_EQ(TransPtPixelToWorld(0, 0), (arx::Point3{0, 100, 0}));
  // At half a unit per pixel, 40 pixels are 20 units to the right and 20 pixels are 10 units down,
  // since pixel y grows downwards while world y grows upwards.
  EXPECT_EQ(TransPtPixelToWorld(40, 20), (arx::Point3{20, 90, 0}));
  // A length loses its sign: -8 pixels give 4 units.
  EXPECT_DOUBLE_EQ(TransLengthPixelToWorld(-8), 4);
  ASSERT_EQ(SetCadSysVar("PICKBOX", 6), 0);
  // Half the pick box in world units: 6 pixels times 0.5, divided by 2.
  EXPECT_FLOAT_EQ(GetIep(), 1.5f);
}

// The C++ type of the argument chooses the kind of value that is read or written, and it must
// match the variable's kind. A mismatch, an unknown name or a null text gives 3, and an output
// then keeps its old value.
TEST_F(Picking, SystemVariablesKeepTheirTypes) {
  double size = 0;
  EXPECT_EQ(GetCadSysVar("TEXTSIZE", size), 0);
  EXPECT_EQ(size, 2.5);
  int asInt = 42;
  EXPECT_EQ(GetCadSysVar("TEXTSIZE", asInt), 3) << "a real read as an integer";
  EXPECT_EQ(asInt, 42);
  // The literal 5 is an int and is not converted, so callers have to write 5.0 for a real
  // variable.
  EXPECT_EQ(SetCadSysVar("TEXTSIZE", 5), 3) << "an integer written to a real";
  EXPECT_EQ(SetCadSysVar("TEXTSIZE", 3.5), 0);
  EXPECT_EQ(GetCadSysVar("TEXTSIZE", size), 0);
  EXPECT_EQ(size, 3.5);

  // 65537 is 0x10001; its lower 16 bits are 1, which is what comes back, and the call still
  // reports success.
  ASSERT_EQ(SetCadSysVar("ORTHOMODE", 65537), 0);
  EXPECT_EQ(GetCadSysVar("ORTHOMODE", asInt), 0);
  EXPECT_EQ(asInt, 1) << "integers go as 16-bit values";
  EXPECT_EQ(SetCadSysVar("ORTHOMODE", 0), 0);

  EXPECT_EQ(SetCadSysVar("CLAYER", "WALL"), 0);
  std::string layer;
  EXPECT_EQ(GetCadSysVar("CLAYER", layer), 0);
  EXPECT_EQ(layer, "WALL");
  // The cast is needed to choose the text form, as a bare nullptr names no type.
  EXPECT_EQ(SetCadSysVar("CLAYER", static_cast<const char*>(nullptr)), 3);
  // Puts the current layer back to "0" after the change to WALL.
  EXPECT_EQ(SetCadSysVar("CLAYER", "0"), 0);
  arx::Point3 base{1, 1, 1};
  EXPECT_EQ(GetCadSysVar("INSBASE", base), 0);
  EXPECT_EQ(base, arx::Point3{});
  arx::Point2 snap{7, 7};
  EXPECT_EQ(GetCadSysVar("NO_SUCH_VARIABLE", snap), 3);
  EXPECT_EQ(snap, (arx::Point2{7, 7}));
}

TEST_F(Picking, TextWidthsAndHandles) {
  arx::Database& db = arx::Host::Get().Current().Db();
  const arx::ObjectId standard = db.RecordId("STYLE", "STANDARD");
  double length = -1;
  ASSERT_EQ(GetTextsLength("桩长12", standard, 2.5, 0.8, length), 0);
  // Two Chinese characters and two digits count as 4, giving 4 × 2.5 × 0.8 = 8.
  EXPECT_DOUBLE_EQ(length, 4 * 2.5 * 0.8) << "characters, not bytes";
  length = -1;
  // A layer id is not a text style: the call fails and the length keeps its -1.
  EXPECT_EQ(GetTextsLength("x", db.RecordId("LAYER", "0"), 2.5, 1, length),
            static_cast<int>(arx::ErrorStatus::eNotThatKindOfClass));
  EXPECT_EQ(length, -1);

  EXPECT_EQ(Str_GetAcDbHandle(0x2F), "2F");
  EXPECT_EQ(Str_GetAcDbHandle(0), "0");
  // This handle needs more than 32 bits, so a conversion through a 32-bit number would lose its
  // front digits. Digits are capitals, with no leading zeros.
  EXPECT_EQ(Str_GetAcDbHandle(0x1234ABCDEF), "1234ABCDEF");
}

TEST_F(Picking, ADrawingsDocumentAndFile) {
  suite_test::TempDir dir;
  // A made-up address that is never followed; it only shows that a failed lookup sets the caller's
  // pointer to null.
  arx::Document* doc = reinterpret_cast<arx::Document*>(1);
  arx::Database foreign;
  // A database that belongs to no open document gives 330, while a null database gives 124.
  EXPECT_EQ(GetAcDbDoc(&foreign, doc), 330);
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(GetAcDbFileName(nullptr, nullptr, nullptr, nullptr), 124);
  EXPECT_EQ(GetAcDbFileName(&foreign, nullptr, nullptr, nullptr), 330);

  // The work is done in a plain function with a void pointer, so the folder travels through that
  // pointer. An ASSERT in there ends only this function, not the test around it.
  arx::Host::Get().ExecuteInApplicationContext(
      [](void* d) {
        auto* tmp = static_cast<suite_test::TempDir*>(d);
        ASSERT_EQ(arx::SaveAs(arx::Database(), tmp->File("pile.plan.dxf")), arx::ErrorStatus::eOk);
        ASSERT_EQ(arx::Host::Get().OpenDocument(tmp->File("pile.plan.dxf")), arx::ErrorStatus::eOk);
      },
      &dir);
  // Taken after the file was opened, because the opened document is the current one by then.
  arx::Database* db = &arx::Host::Get().Current().Db();
  ASSERT_EQ(GetAcDbDoc(db, doc), 0);
  EXPECT_EQ(doc, &arx::Host::Get().Current());
  std::string folder, name, ext = "x";
  ASSERT_EQ(GetAcDbFileName(db, &folder, &name, nullptr), 0);
  // The three parts join to the full path without anything added: the folder keeps its last slash
  // and the extension its dot. Only the last dot splits the name, so "pile.plan" stays whole.
  EXPECT_EQ(folder + name + ".dxf", dir.File("pile.plan.dxf"));
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(name, "pile.plan");
  ASSERT_EQ(GetAcDbFileName(db, nullptr, nullptr, &ext), 0);
  EXPECT_EQ(ext, ".dxf");
}

}  // namespace
