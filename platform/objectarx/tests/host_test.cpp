#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"
#include "objectarx/host.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

using namespace arx;

namespace {

// Builds a flat line with z 0 at both ends and leaves every other field at its default. It belongs
// to no drawing until the caller appends it, so the same helper serves the space, blocks and
// SetBlock.
Entity Line(double x0, double y0, double x1, double y1, const char* layer = "0") {
  Entity e;
  e.kind = EntityKind::Line;
  e.layer = layer;
  e.p0 = {x0, y0, 0};
  e.p1 = {x1, y1, 0};
  return e;
}

}  // namespace

// Every kind of extended-data item keeps its code and value through a save and a load.
TEST(HostDxf, ExtendedDataSurvivesSaveAndLoad) {
  suite_test::TempDir dir;
  // The 1071 integers between the other items rise 5, 7, 9 up to 19, so a dropped or swapped item
  // shows in the comparison. The values are picked to be easy to damage: a negative integer, 0.1
  // which has no exact binary form, a text with a comma, a double space and a trailing space, and
  // a second 1001 name that starts another application's data.
  const ResBufChain chain = {
      {1001, std::string("Sheetlink")},
      {1071, std::int64_t{5}},
      {1070, std::int64_t{-12}},
      {1071, std::int64_t{7}},
      {1040, 1.5},
      {1071, std::int64_t{9}},
      {1041, 0.1},
      {1071, std::int64_t{11}},
      {1000, std::string("text with, comma and  two spaces ")},
      {1071, std::int64_t{13}},
      {1003, std::string("WALLS")},
      {1071, std::int64_t{15}},
      {1005, std::string("1A2F")},
      {1071, std::int64_t{17}},
      {1010, Point3{1.25, -2.5, 0}},
      {1071, std::int64_t{19}},
      {1011, Point3{3, 4, 5}},
      {1001, std::string("OtherApp")},
      {1042, 2.0},
  };
  Database db;
  Entity e = Line(0, 0, 10, 5, "WALLS");
  e.xdata = chain;
  const ObjectId id = db.Append(e);
  // The circle carries no extended data and follows an entity that does, so the empty check after
  // the load shows that the reader does not let one entity's chain run on into the next.
  Entity c;
  c.kind = EntityKind::Circle;
  c.p0 = {1, 2, 0};
  c.radius = 3;
  db.Append(c);
  ASSERT_EQ(db.DxfOut(dir.File("x.dxf")), ErrorStatus::eOk);

  Database back;
  ASSERT_EQ(back.DxfIn(dir.File("x.dxf")), ErrorStatus::eOk);
  const auto ids = back.SpaceIds();
  ASSERT_EQ(ids.size(), 2u);
  const Entity* l = back.Open(ids[0]);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->xdata, chain);
  EXPECT_EQ(l->layer, "WALLS");
  EXPECT_EQ(l->p1, (Point3{10, 5, 0}));
  // No AddRecord call made this layer; its record exists because an entity names it. The
  // lower-case name also shows that the lookup ignores letter case.
  EXPECT_TRUE(back.FindRecord("LAYER", "walls"));
  EXPECT_TRUE(back.Open(ids[1])->xdata.empty());
  EXPECT_DOUBLE_EQ(back.Open(ids[1])->radius, 3);
  (void)id;
}

TEST(HostDxf, TablesAndBlocksSurvive) {
  suite_test::TempDir dir;
  Database db;
  db.AddRecord("DIMSTYLE", {"ISO", {{"DIMBLK", "ARROW"}, {"DIMBLK1", "A1"}, {"DIMBLK2", "A2"}}});
  // This block record has no entities and no values, so it comes back only if an empty block is
  // written and read too.
  db.AddRecord("BLOCK_RECORD", {"VR_DIMBLK_14", {}});
  db.AddRecord("LAYER", {"AXES", {{"color", "1"}, {"ltype", "CENTER"}}});
  ASSERT_EQ(db.DxfOut(dir.File("t.dxf")), ErrorStatus::eOk);
  Database back;
  ASSERT_EQ(back.DxfIn(dir.File("t.dxf")), ErrorStatus::eOk);
  const SymbolRecord* iso = back.FindRecord("DIMSTYLE", "ISO");
  ASSERT_NE(iso, nullptr);
  // The whole map is compared, so an extra key fails as surely as a missing one. All three DIMBLK
  // names must stay apart although each begins with the same letters.
  EXPECT_EQ(iso->values, (std::map<std::string, std::string>{{"DIMBLK", "ARROW"}, {"DIMBLK1", "A1"}, {"DIMBLK2", "A2"}}));
  EXPECT_TRUE(back.FindRecord("BLOCK_RECORD", "VR_DIMBLK_14"));
  ASSERT_TRUE(back.FindRecord("LAYER", "AXES"));
  EXPECT_EQ(back.FindRecord("LAYER", "AXES")->values.at("ltype"), "CENTER");
}

// A file the library's own DXF writer made reads with its entities in place.
TEST(HostDxf, ReadsDrawingsOfTheDrawingLibrary) {
  suite_test::TempDir dir;
  DXF d;
  // The library builds its document in memory: New_MemDxf comes first, then layers, entities and
  // blocks, then Close, and only after that is the result written to disk.
  d.New_MemDxf();
  d.Add_Layer("PLAN", 3);
  auto* ln = new DxfLine;
  ln->m_strLayer = "PLAN";
  ln->m_fX2 = 4;
  ln->m_fY2 = 3;
  d.AppendEntity(ln);
  auto* ci = new DxfCircle;
  ci->m_fCX = 2;
  ci->m_fR = 1.5f;
  d.AppendEntity(ci);
  d.Write_Text(1, 1, 0, 2.5f, 0, "A1");
  auto* pl = new DxfPolyline;
  // Flag bit 1 marks a polyline as closed. The last number of each vertex is its bulge, so the
  // list below must read back as bulges 0, 1, 0 with closed set.
  pl->m_nFlags = 1;
  pl->m_aVertex = {{0, 0, 0, 0, 0, 0}, {6, 0, 0, 0, 0, 1}, {6, 6, 0, 0, 0, 0}};
  d.AppendEntity(pl);
  DxfBlock* b = d.Add_Block("MARK");
  auto* bl = new DxfLine;
  bl->m_fX2 = 1;
  b->Append(bl);
  auto* ins = new DxfInsert;
  ins->m_strBlock = "MARK";
  ins->m_fX = 9;
  ins->m_fY = 9;
  d.AppendEntity(ins);
  d.Close();
  ASSERT_EQ(d.Write_MemDxf_To_File(dir.File("d3.dxf").c_str()), 1);

  Database db;
  ASSERT_EQ(db.DxfIn(dir.File("d3.dxf")), ErrorStatus::eOk);
  const auto ids = db.SpaceIds();
  // Line, circle, text, polyline and insert make five, with ids in the order they were appended.
  // The line inside MARK is not among them; it is counted under its block at the end.
  ASSERT_EQ(ids.size(), 5u);
  EXPECT_EQ(db.Open(ids[0])->kind, EntityKind::Line);
  EXPECT_EQ(db.Open(ids[0])->layer, "PLAN");
  EXPECT_EQ(db.Open(ids[0])->p1, (Point3{4, 3, 0}));
  EXPECT_EQ(db.Open(ids[1])->kind, EntityKind::Circle);
  EXPECT_DOUBLE_EQ(db.Open(ids[1])->radius, 1.5);
  EXPECT_EQ(db.Open(ids[2])->text, "A1");
  EXPECT_TRUE(db.FindRecord("LAYER", "PLAN"));
  EXPECT_EQ(db.Open(ids[3])->verts, (std::vector<Point2>{{0, 0}, {6, 0}, {6, 6}}));
  EXPECT_EQ(db.Open(ids[3])->bulges, (std::vector<double>{0, 1, 0}));
  EXPECT_TRUE(db.Open(ids[3])->closed);
  EXPECT_EQ(db.Open(ids[4])->block, "MARK");
  EXPECT_EQ(db.Open(ids[4])->p0, (Point3{9, 9, 0}));
  ASSERT_TRUE(db.FindBlock("MARK"));
  EXPECT_EQ(db.FindBlock("MARK")->size(), 1u);
}

// A missing or damaged file is refused and the drawing keeps what it had.
TEST(HostDxf, RefusedFileKeepsTheDrawing) {
  suite_test::TempDir dir;
  // Each file is broken in one way. cut.dxf stops after group code 10 with no value for it,
  // noeof.dxf has a whole section but no EOF marker, and garbage.dxf starts with a word where a
  // group code must stand. The least int matters for colours because its sign cannot be turned
  // within an int: 2147483648 does not fit.
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file
    ErrorStatus status;
  } cases[] = {
      {"missing.dxf", nullptr, ErrorStatus::eFileNotFound},
      {"cut.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n", ErrorStatus::eBadDxfFile},
      {"noeof.dxf", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n", ErrorStatus::eBadDxfFile},
      {"garbage.dxf", "hello\nworld\n", ErrorStatus::eBadDxfFile},
      // A layer colour no number of a layer can be, the least int among them.
      {"colour.dxf", "0\nSECTION\n2\nTABLES\n0\nLAYER\n2\nL\n62\n-2147483648\n0\nENDSEC\n0\nEOF\n",
       ErrorStatus::eBadDxfFile},
      {"colour_text.dxf", "0\nSECTION\n2\nTABLES\n0\nLAYER\n2\nL\n62\nred\n0\nENDSEC\n0\nEOF\n",
       ErrorStatus::eBadDxfFile},
  };
  for (const auto& c : cases) {
    if (c.bytes) suite_test::WriteFile(dir.File(c.name), c.bytes);
    Database db;
    // The line put in before the read is the witness: after a refusal the space must still hold
    // one entity, neither emptied nor joined by what was read before the fault.
    db.Append(Line(0, 0, 1, 1));
    EXPECT_EQ(db.DxfIn(dir.File(c.name)), c.status) << c.name;
    EXPECT_EQ(db.SpaceIds().size(), 1u) << c.name;
  }
}

// A layer switched off keeps its colour through a save, and is still off.
TEST(HostDxf, LayerSwitchedOffReadsAndWritesItsColour) {
  suite_test::TempDir dir;
  // A negative layer colour means the layer is off and its size is the colour, so -256 must read
  // as colour 256 and off "1". 256 is the largest colour number accepted, which makes this the
  // lower edge of the range.
  suite_test::WriteFile(dir.File("off.dxf"),
                        "0\nSECTION\n2\nTABLES\n0\nLAYER\n2\nL\n62\n-256\n0\nENDSEC\n0\nEOF\n");
  Database db;
  ASSERT_EQ(db.DxfIn(dir.File("off.dxf")), ErrorStatus::eOk);
  ASSERT_NE(db.FindRecord("LAYER", "L"), nullptr);
  // Indexing the map with [] gives an empty string for an absent key, so a value that was not read
  // fails the comparison instead of throwing. The FindRecord check above must come first, as its
  // result is dereferenced here.
  EXPECT_EQ(db.FindRecord("LAYER", "L")->values["color"], "256");
  EXPECT_EQ(db.FindRecord("LAYER", "L")->values["off"], "1");
  ASSERT_EQ(db.DxfOut(dir.File("again.dxf")), ErrorStatus::eOk);
  // The second load proves the writer: if it left out the minus sign, the colour would still be
  // 256 but the layer would come back switched on.
  Database back;
  ASSERT_EQ(back.DxfIn(dir.File("again.dxf")), ErrorStatus::eOk);
  ASSERT_NE(back.FindRecord("LAYER", "L"), nullptr);
  EXPECT_EQ(back.FindRecord("LAYER", "L")->values["color"], "256");
  EXPECT_EQ(back.FindRecord("LAYER", "L")->values["off"], "1");
}

TEST(HostDxf, UnwritableTargetReportsAndLeavesNoFile) {
  Database db;
  EXPECT_EQ(db.DxfOut("/nonexistent-folder/x.dxf"), ErrorStatus::eFileWriteError);
}

TEST(HostDatabase, EraseAndOpen) {
  Database db;
  const ObjectId a = db.Append(Line(0, 0, 1, 0));
  const ObjectId b = db.Append(Line(0, 0, 2, 0));
  EXPECT_EQ(db.Erase(a), ErrorStatus::eOk);
  // An erased id is still told apart from one that never named anything: erasing it again gives
  // eWasErased, while id 0 gives eNullObjectId. Opening it gives null, and the walk over the space
  // no longer lists it.
  EXPECT_EQ(db.Erase(a), ErrorStatus::eWasErased);
  EXPECT_EQ(db.Erase(0), ErrorStatus::eNullObjectId);
  EXPECT_EQ(db.Open(a), nullptr);
  EXPECT_EQ(db.SpaceIds(), std::vector<ObjectId>{b});
}

TEST(HostDatabase, TransformMovesAndTurns) {
  Entity e = Line(1, 0, 2, 0);
  e.TransformBy(Matrix3d::Translation(10, 20, 0));
  EXPECT_EQ(e.p0, (Point3{11, 20, 0}));
  EXPECT_EQ(e.p1, (Point3{12, 20, 0}));
  Entity arc;
  arc.kind = EntityKind::Arc;
  arc.radius = 2;
  arc.a0 = 0;
  arc.a1 = 90;
  Matrix3d turn;  // a quarter turn and twice the size
  // Entries are m[row][column], so this matrix takes (x, y) to (-2y, 2x). The direction at 0
  // degrees goes to 90, the one at 90 goes to 180, and the radius 2 doubles to 4. The vertices
  // below follow the same rule: (1, 0) becomes (0, 2) and (1, 1) becomes (-2, 2).
  turn.m[0][0] = 0;
  turn.m[0][1] = -2;
  turn.m[1][0] = 2;
  turn.m[1][1] = 0;
  arc.TransformBy(turn);
  EXPECT_DOUBLE_EQ(arc.radius, 4);
  EXPECT_DOUBLE_EQ(arc.a0, 90);
  EXPECT_DOUBLE_EQ(arc.a1, 180);
  Entity pl;
  pl.kind = EntityKind::Polyline;
  pl.verts = {{1, 0}, {1, 1}};
  pl.TransformBy(turn);
  EXPECT_EQ(pl.verts, (std::vector<Point2>{{0, 2}, {-2, 2}})) << "a polyline's vertices move with it";
}

// The local conversion hands back the image plane; a plane the map cannot
// carry leaves the caller's plane as it was.
TEST(HostDatabase, LocalConversionGivesTheImagePlane) {
  // The normal and the elevation are both read and written by the call. A normal of length 2 comes
  // back with length 1, the elevation 1 gains the 5 of the move along it, and the 4 across it goes
  // into the returned 2D matrix.
  arx::Point3 normal{0, 0, 2};
  double elevation = 1;
  const arx::Matrix2d lift = arx::Matrix3d::Translation(4, 0, 5).ConvertToLocal(normal, elevation);
  EXPECT_EQ(normal, (arx::Point3{0, 0, 1}));
  EXPECT_DOUBLE_EQ(elevation, 6);
  EXPECT_DOUBLE_EQ(lift.Apply({0, 0}).x, 4) << "the move within the plane";

  // With both entries cleared, (x, y, z) goes to (x, 0, 0), so the xy plane collapses to a line
  // and has no normal. The call then returns a matrix that moves nothing, (2, 5) staying (2, 5),
  // and leaves normal and elevation as the caller set them.
  arx::Matrix3d flat;
  flat.m[2][2] = 0;
  flat.m[1][1] = 0;  // every point onto the x axis
  normal = {0, 0, 1};
  elevation = 3;
  const arx::Matrix2d none = flat.ConvertToLocal(normal, elevation);
  EXPECT_EQ(normal, (arx::Point3{0, 0, 1}));
  EXPECT_EQ(elevation, 3);
  EXPECT_EQ(none.Apply({2, 5}), (arx::Point2{2, 5}));
  // A zero vector gives no direction and so names no plane, whatever the matrix. The answer is
  // again a matrix that leaves points where they are.
  arx::Point3 nothing{};
  EXPECT_EQ(arx::Matrix3d{}.ConvertToLocal(nothing, elevation).Apply({1, 1}), (arx::Point2{1, 1}));
}

TEST(HostDxf, ConstructionLinesStayOutAndReferencesKeepScaleAndLinetype) {
  suite_test::TempDir dir;
  Database db;
  // The block gets its definition first, so the reference saved below names something that is in
  // the file.
  db.AppendToBlock("NAME", Line(0, 0, 1, 0));
  Entity ref;
  ref.kind = EntityKind::BlockRef;
  ref.block = "NAME";
  ref.scale = {2, 3, 1};
  ref.a0 = 30;
  ref.linetype = "CONTINUOUS";
  db.Append(ref);
  Entity ray;
  ray.kind = EntityKind::Ray;
  ray.p0 = {1, 1, 0};
  ray.p1 = {0, 1, 0};
  ray.TransformBy(Matrix3d::Translation(5, 5, 0));
  EXPECT_EQ(ray.p1, (Point3{0, 1, 0})) << "a move leaves the direction alone";
  db.Append(ray);
  ASSERT_EQ(db.DxfOut(dir.File("r.dxf")), ErrorStatus::eOk);
  Database back;
  ASSERT_EQ(back.DxfIn(dir.File("r.dxf")), ErrorStatus::eOk);
  // Two entities went in and one comes back: the ray is left out of the file, yet DxfOut still
  // reports eOk. Code that relies on a save must not expect construction lines after a load.
  ASSERT_EQ(back.SpaceIds().size(), 1u);
  const Entity& r = *back.Open(back.SpaceIds()[0]);
  EXPECT_EQ(r.scale, (Point3{2, 3, 1}));
  EXPECT_DOUBLE_EQ(r.a0, 30);
  EXPECT_EQ(r.linetype, "CONTINUOUS");
  // The width factor was not set on the reference, so it must read as the neutral 1 and not as 0.
  EXPECT_EQ(r.widthFactor, 1);
}

// A drag shows the selection at every cursor position and ends on a pick,
// Enter or a cancel.
TEST(HostEditor, DragGenSamplesUntilThePick) {
  Editor ed;
  std::vector<Point3> seen;
  auto sample = [&](const Point3& p) { seen.push_back(p); };
  // Starts at a point no script item uses, so the check for {3, 0, 0} proves that the pick wrote
  // it.
  Point3 out{-1, -1, -1};
  ed.Script({ScriptItem::Move(1, 0), ScriptItem::Move(2, 0), ScriptItem::At(3, 0)});
  EXPECT_EQ(ed.DragGen("go", sample, out), RTNORM);
  EXPECT_EQ(out, (Point3{3, 0, 0}));
  // Two moves and the pick make three samples: the callback also sees the picked point itself.
  EXPECT_EQ(seen.size(), 3u);
  ed.Script({ScriptItem::Move(1, 0), ScriptItem::Return()});
  EXPECT_EQ(ed.DragGen("go", sample, out), RTNONE);
  ed.Script({ScriptItem::Esc()});
  EXPECT_EQ(ed.DragGen("go", sample, out), RTCAN);
  // Checked after both the Enter and the cancel: neither writes the result, so the point of the
  // first pick is still there.
  EXPECT_EQ(out, (Point3{3, 0, 0}));
}

TEST(HostEditor, ScriptedAnswers) {
  Editor ed;
  // Each call takes one item from the front. GetString with false stops at the first space and
  // drops the rest, so "a b" gives "a" and the next call starts at "c d"; with true it keeps the
  // spaces. Return answers a text prompt with RTNORM and an empty string, but a point prompt with
  // RTNONE.
  ed.Script({ScriptItem::Str("a b"), ScriptItem::Str("c d"), ScriptItem::Return(), ScriptItem::At(1, 2),
             ScriptItem::Return(), ScriptItem::Esc(), ScriptItem::Str("x")});
  std::string s;
  EXPECT_EQ(ed.GetString(false, "p1", s), RTNORM);
  EXPECT_EQ(s, "a");
  EXPECT_EQ(ed.GetString(true, "p2", s), RTNORM);
  EXPECT_EQ(s, "c d");
  EXPECT_EQ(ed.GetString(false, "p3", s), RTNORM);
  EXPECT_EQ(s, "");
  Point3 p;
  EXPECT_EQ(ed.GetPoint("p4", p), RTNORM);
  EXPECT_EQ(p, (Point3{1, 2, 0}));
  EXPECT_EQ(ed.GetPoint("p5", p), RTNONE);
  EXPECT_EQ(ed.GetPoint("p6", p), RTCAN);
  // The item of the wrong kind is used up even though the call fails, which is why the next call
  // finds the script empty and gets RTCAN.
  EXPECT_EQ(ed.GetPoint("p7", p), RTERROR);  // a text where a point is asked
  EXPECT_EQ(ed.GetString(false, "p8", s), RTCAN);  // script used up
  // Seven items but eight prompts: a prompt is recorded even when its call fails or has no answer
  // left.
  EXPECT_EQ(ed.Prompts().size(), 8u);
}

TEST(HostCommands, RegistryRefusesDuplicatesAndRemovesGroups) {
  CommandStack cs;
  // Static so that the lambda below can count without capturing. Only a lambda without captures
  // converts, through the unary plus, to the plain function pointer that AddCommand takes.
  static int runs = 0;
  auto fn = +[] { ++runs; };
  EXPECT_EQ(cs.AddCommand("G", "Cmd", "Cmd", 0, fn), ErrorStatus::eOk);
  // Names are unique within a group, letter case aside, so CMD clashes with Cmd in G while the
  // same name in group H is accepted. A null function is refused and leaves nothing registered.
  EXPECT_EQ(cs.AddCommand("G", "CMD", "CMD", 0, fn), ErrorStatus::eDuplicateKey);
  EXPECT_EQ(cs.AddCommand("H", "Cmd", "Cmd", 0, fn), ErrorStatus::eOk);
  EXPECT_EQ(cs.AddCommand("G", "Other", "Other", 0, nullptr), ErrorStatus::eInvalidInput);
  EXPECT_TRUE(cs.Run("cmd"));
  // Both G and H hold a Cmd at this point, and one Run calls just one of them.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(cs.RemoveGroup("G"), ErrorStatus::eOk);
  EXPECT_EQ(cs.RemoveGroup("G"), ErrorStatus::eKeyNotFound);
  // Removing G leaves the Cmd of H as the single command, since Other was refused earlier. A group
  // that is already gone gives eKeyNotFound.
  EXPECT_EQ(cs.Commands().size(), 1u);
  EXPECT_FALSE(cs.Run("nothing"));
}

TEST(HostLoop, FiltersSeeMessagesInOrderUntilOneSwallows) {
  MessageLoop loop;
  std::vector<int> seen;
  // Filters run in the order they were added, and one that returns true ends the round. Message 3
  // passes both and records 1, 2; message 7 stops at the first and records 1 alone, which gives 1,
  // 2, 1. Dispatch returns true exactly when a filter took the message in these two cases.
  const int a = loop.AddFilter([&](const Message& m) {
    seen.push_back(1);
    return m.id == 7;
  });
  loop.AddFilter([&](const Message&) {
    seen.push_back(2);
    return false;
  });
  EXPECT_FALSE(loop.Dispatch({3, 0, 0}));
  EXPECT_TRUE(loop.Dispatch({7, 0, 0}));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(loop.RemoveFilter(a));
  EXPECT_FALSE(loop.RemoveFilter(a));
  EXPECT_EQ(loop.FilterCount(), 1u);
}

TEST(HostDocument, LocksNestAndAnUnlockWithoutLockIsRefused) {
  Document doc;
  // Locking with NotLocked is how a lock is released, so on a fresh document there is nothing to
  // release. Locks are counted: after two Write locks the first release leaves the mode at Write,
  // and the second brings it back to NotLocked.
  EXPECT_EQ(doc.Lock(LockMode::NotLocked), ErrorStatus::eNotApplicable);
  EXPECT_EQ(doc.Lock(LockMode::Write), ErrorStatus::eOk);
  EXPECT_EQ(doc.Lock(LockMode::Write), ErrorStatus::eOk);
  EXPECT_EQ(doc.Lock(LockMode::NotLocked), ErrorStatus::eOk);
  EXPECT_EQ(doc.Mode(), LockMode::Write);
  EXPECT_EQ(doc.Lock(LockMode::NotLocked), ErrorStatus::eOk);
  EXPECT_EQ(doc.Mode(), LockMode::NotLocked);
}

// Polylines (vertices, bulges, closed flag), block definitions and their
// references, colour, width factor and visibility come back as they were saved.
TEST(HostDxf, PolylinesBlocksAndReferencesSurvive) {
  suite_test::TempDir dir;
  Database db;
  Entity pl;
  pl.kind = EntityKind::Polyline;
  pl.layer = "WALL";
  pl.verts = {{0, 0}, {10, 0}, {10, 5}};
  // A bulge is the tangent of a quarter of the arc's angle, so 0.41421356 is very nearly a quarter
  // circle. The vectors are compared exactly after the load, so the writer must put out enough
  // digits to give the same double back.
  pl.bulges = {0, 0.41421356, 0};
  pl.closed = true;
  pl.color = 3;
  db.Append(pl);
  Entity mark = Line(-1, 0, 1, 0);
  mark.color = 2;
  db.AppendToBlock("NAME", mark);
  // An open copy with straight sides goes into the block. Next to the closed polyline in the space
  // it shows that the closed flag is kept per entity and not carried from one polyline to the
  // next.
  Entity open = pl;
  open.closed = false;
  open.bulges = {0, 0, 0};
  db.AppendToBlock("NAME", open);
  Entity ref;
  ref.kind = EntityKind::BlockRef;
  ref.block = "NAME";
  ref.p0 = {7, 8, 0};
  ref.visible = false;
  db.Append(ref);
  Entity t;
  t.kind = EntityKind::Text;
  t.text = "12.500";
  t.radius = 2.5;
  t.widthFactor = 0.7;
  db.Append(t);
  ASSERT_EQ(db.DxfOut(dir.File("p.dxf")), ErrorStatus::eOk);

  Database back;
  ASSERT_EQ(back.DxfIn(dir.File("p.dxf")), ErrorStatus::eOk);
  const auto ids = back.SpaceIds();
  ASSERT_EQ(ids.size(), 3u);
  const Entity& p = *back.Open(ids[0]);
  EXPECT_EQ(p.kind, EntityKind::Polyline);
  EXPECT_EQ(p.layer, "WALL");
  EXPECT_EQ(p.verts, pl.verts);
  EXPECT_EQ(p.bulges, pl.bulges);
  EXPECT_TRUE(p.closed);
  EXPECT_EQ(p.color, 3);
  const Entity& r = *back.Open(ids[1]);
  EXPECT_EQ(r.kind, EntityKind::BlockRef);
  EXPECT_EQ(r.block, "NAME");
  EXPECT_EQ(r.p0, (Point3{7, 8, 0}));
  EXPECT_FALSE(r.visible);
  // The reference was saved hidden and the polyline was not, so this catches a reader that applies
  // the invisible flag to more than its own entity.
  EXPECT_TRUE(back.Open(ids[0])->visible);
  EXPECT_DOUBLE_EQ(back.Open(ids[2])->widthFactor, 0.7);
  // BlockEntities gives the entities themselves in the order they were added, the line first and
  // the open polyline second, so no id has to be opened here.
  const auto def = back.BlockEntities("NAME");
  ASSERT_EQ(def.size(), 2u);
  EXPECT_EQ(def[0].p1, (Point3{1, 0, 0}));
  EXPECT_EQ(def[0].color, 2);
  EXPECT_EQ(def[1].verts.size(), 3u);
  EXPECT_FALSE(def[1].closed);
}

// A polyline whose vertex list is not ended is a damaged file.
TEST(HostDxf, PolylineWithoutItsEndIsRefused) {
  suite_test::TempDir dir;
  // The file has its ENDSEC and EOF, so only the SEQEND that must close the vertex list is absent.
  // The reader has to notice this when ENDSEC turns up among the vertices.
  suite_test::WriteFile(dir.File("cut.dxf"),
                        "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n66\n1\n0\nVERTEX\n10\n1\n20\n2\n0\nENDSEC\n0\nEOF\n");
  Database db;
  db.Append(Line(0, 0, 1, 1));
  EXPECT_EQ(db.DxfIn(dir.File("cut.dxf")), ErrorStatus::eBadDxfFile);
  EXPECT_EQ(db.SpaceIds().size(), 1u);
}

// Symbol records have object ids of their own, one per record; an armed
// close failure is seen by exactly one close.
TEST(HostDatabase, RecordsAreObjectsAndACloseCanFail) {
  Database db;
  // A new database already holds layer 0, so its record can be asked for without adding it. Asking
  // twice gives the same id, and 0 stands for no such record.
  const ObjectId layer = db.RecordId("LAYER", "0");
  ASSERT_NE(layer, 0);
  EXPECT_EQ(db.RecordId("layer", "0"), 0) << "tables are named exactly";
  EXPECT_EQ(db.RecordId("LAYER", "0"), layer);
  EXPECT_EQ(db.RecordId("LAYER", "NONE"), 0);
  EXPECT_TRUE(db.IsRecord(layer));
  // Records and entities have ids that differ, but Open answers for entities only; a record's id
  // gives null there and is recognised by IsRecord.
  EXPECT_EQ(db.Open(layer), nullptr);
  const ObjectId line = db.Append(Line(0, 0, 1, 0));
  EXPECT_NE(line, layer);
  EXPECT_FALSE(db.IsRecord(line));
  db.FailNextClose(ErrorStatus::eFileWriteError);
  EXPECT_EQ(db.Close(line), ErrorStatus::eFileWriteError);
  EXPECT_EQ(db.Close(line), ErrorStatus::eOk);
}

// Entity picks and selections answer from the script; the cursor is known
// only over the drawing view.
TEST(HostEditor, PicksSelectionsAndTheCursor) {
  Editor ed;
  // Each call takes one item. EntSel keeps the first id of a choice, 4 out of {4, 5}, while SSGet
  // returns the whole list. An empty choice gives RTNONE, a point where an entity is asked gives
  // RTERROR, and Esc gives RTCAN.
  ed.Script({ScriptItem::Choose({4, 5}), ScriptItem::Choose({}), ScriptItem::At(1, 1), ScriptItem::Choose({7, 8}),
             ScriptItem::Esc()});
  ObjectId id = 0;
  EXPECT_EQ(ed.EntSel("a", id), RTNORM);
  EXPECT_EQ(id, 4);
  EXPECT_EQ(ed.EntSel("b", id), RTNONE);
  EXPECT_EQ(ed.EntSel("c", id), RTERROR);
  std::vector<ObjectId> ids;
  EXPECT_EQ(ed.SSGet(ids), RTNORM);
  EXPECT_EQ(ids, (std::vector<ObjectId>{7, 8}));
  EXPECT_EQ(ed.SSGet(ids), RTCAN);
  Point3 p;
  EXPECT_FALSE(ed.Cursor(p));
  ed.SetCursor({3, 4, 0});
  ASSERT_TRUE(ed.Cursor(p));
  EXPECT_EQ(p, (Point3{3, 4, 0}));
}

// What a polyline carries besides its vertices (widths, constant width,
// elevation, thickness, normal), an aligned dimension and the current
// viewport's view come back from the file as they went in, and the file
// passes an outside reader's audit.
TEST(HostDxf, PolylineWidthsDimensionsAndTheViewportSurvive) {
  suite_test::TempDir dir;
  Database db;
  Entity pl;
  pl.kind = EntityKind::Polyline;
  pl.verts = {{0, 0}, {10, 0}, {10, 5}};
  pl.bulges = {0, 0.5, 0};
  // The middle vertex holds -1 for both widths, and the last one ends at 0. Both must come back as
  // they are: -1 must not turn into 0 or into the constant width 0.25, and a real 0 must not be
  // taken for a width left out.
  pl.startWidths = {0.5, -1, 2};
  pl.endWidths = {1, -1, 0};
  pl.constantWidth = 0.25;
  pl.p0.z = 3;
  pl.thickness = 1.5;
  pl.normal = {0, 0, -1};
  db.Append(pl);
  // The copy keeps the vertices, bulges and elevation but drops the optional fields to their
  // defaults. Its width lists must read back empty, not filled with one value per vertex.
  Entity plain = pl;
  plain.startWidths.clear();
  plain.endWidths.clear();
  plain.constantWidth = 0;
  plain.thickness = 0;
  plain.normal = {0, 0, 1};
  db.Append(plain);
  // The style is added first so that the name the dimension carries has a record in the written
  // file.
  db.AddRecord("DIMSTYLE", {"SCALE100", {}});
  Entity dim;
  dim.kind = EntityKind::AlignedDimension;
  // The points form a 3-4-5 triangle, and (-0.8, 0.6) is at right angles to (3, 4) with length 1,
  // as 3 times -0.8 plus 4 times 0.6 is 0. In a dimension's text, <> stands for the measured value
  // and must be kept unexpanded.
  dim.p0 = {0, 0, 0};
  dim.p1 = {3, 4, 0};
  dim.p2 = {-0.8, 0.6, 0};
  dim.text = "<>mm";
  dim.style = "SCALE100";
  db.Append(dim);
  ASSERT_EQ(db.SetViewport("*ACTIVE", {{5, 2.5}, 10, 5, {5, 2.5, 0}}), ErrorStatus::eOk);
  ASSERT_EQ(db.DxfOut(dir.File("w.dxf")), ErrorStatus::eOk);

  Database back;
  ASSERT_EQ(back.DxfIn(dir.File("w.dxf")), ErrorStatus::eOk);
  const auto ids = back.SpaceIds();
  ASSERT_EQ(ids.size(), 3u);
  const Entity& p = *back.Open(ids[0]);
  EXPECT_EQ(p.startWidths, pl.startWidths);
  EXPECT_EQ(p.endWidths, pl.endWidths);
  EXPECT_EQ(p.constantWidth, 0.25);
  EXPECT_EQ(p.p0.z, 3);
  EXPECT_EQ(p.thickness, 1.5);
  EXPECT_EQ(p.normal, (Point3{0, 0, -1}));
  EXPECT_EQ(p.bulges, pl.bulges);
  const Entity& q = *back.Open(ids[1]);
  EXPECT_TRUE(q.startWidths.empty() && q.endWidths.empty()) << "no widths of their own: none read";
  EXPECT_EQ(q.normal, (Point3{0, 0, 1}));
  const Entity& d = *back.Open(ids[2]);
  EXPECT_EQ(d.kind, EntityKind::AlignedDimension);
  EXPECT_EQ(d.p0, dim.p0);
  EXPECT_EQ(d.p1, dim.p1);
  EXPECT_EQ(d.p2, dim.p2);
  EXPECT_EQ(d.text, "<>mm");
  EXPECT_EQ(d.style, "SCALE100");
  Database::Viewport v;
  // Viewport names are matched without regard to letter case, and a name that was not set gives
  // eKeyNotFound.
  ASSERT_EQ(back.GetViewport("*active", v), ErrorStatus::eOk);
  EXPECT_EQ(v.centre, (Point2{5, 2.5}));
  EXPECT_EQ(v.width, 10);
  EXPECT_EQ(v.height, 5);
  EXPECT_EQ(v.target, (Point3{5, 2.5, 0}));
  EXPECT_EQ(back.GetViewport("LEFT", v), ErrorStatus::eKeyNotFound);

  const auto audit = suite_test::AuditDxf(dir.File("w.dxf"));
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
}

// The entities of a block are objects of the drawing as those of the space
// are: each has an id that opens, erases and is walked, and the block keeps
// them in order through a save and a load.
TEST(HostBlocks, BlockEntitiesHaveIdsThroughSaveAndLoad) {
  suite_test::TempDir dir;
  Database db;
  const ObjectId inSpace = db.Append(Line(0, 0, 1, 1));
  // The first append makes the block and fixes its spelling. The later ones, under MARK and mark,
  // join the same block, and OwnerBlock still reports Mark.
  const ObjectId a = db.AppendToBlock("Mark", Line(0, 0, 1, 0, "AXIS"));
  Entity c;
  c.kind = EntityKind::Circle;
  c.radius = 2;
  c.xdata = {{1001, std::string("Sheetlink")}, {1000, std::string("inside")}};
  const ObjectId b = db.AppendToBlock("MARK", c);
  const ObjectId d = db.AppendToBlock("mark", Line(0, 0, 0, 1));
  ASSERT_TRUE(db.FindBlock("MARK"));
  EXPECT_EQ(*db.FindBlock("MARK"), (std::vector<ObjectId>{a, b, d})) << "one block whatever the letter case";
  EXPECT_TRUE(db.FindRecord("LAYER", "AXIS")) << "a block entity's layer is made as a space entity's is";
  EXPECT_EQ(db.SpaceIds(), (std::vector<ObjectId>{inSpace}));
  std::string owner;
  EXPECT_TRUE(db.OwnerBlock(b, &owner));
  EXPECT_EQ(owner, "Mark");
  EXPECT_FALSE(db.OwnerBlock(inSpace));
  ASSERT_NE(db.Open(b), nullptr);
  EXPECT_EQ(db.Open(b)->radius, 2);
  // IdOf is the way back from an opened entity to its id, and it must work for entities in blocks
  // as for those in the space.
  EXPECT_EQ(db.IdOf(db.Open(b)), b);
  EXPECT_EQ(db.Erase(d), ErrorStatus::eOk);
  EXPECT_EQ(db.Erase(d), ErrorStatus::eWasErased);
  EXPECT_EQ(*db.FindBlock("MARK"), (std::vector<ObjectId>{a, b}));
  EXPECT_EQ(db.SpaceIds(), (std::vector<ObjectId>{inSpace})) << "erasing in a block leaves the space";
  // The iterator finds the block whatever the letter case and visits the remaining entities in
  // order. The erased one is skipped because it has left the block's list.
  BlockIterator it(db, "mark");
  std::vector<ObjectId> walked;
  for (it.Start(); !it.Done(); it.Step()) {
    walked.push_back(it.EntityId());
    EXPECT_EQ(it.GetEntity(), db.Open(it.EntityId()));
  }
  EXPECT_EQ(walked, (std::vector<ObjectId>{a, b}));

  ASSERT_EQ(db.DxfOut(dir.File("b.dxf")), ErrorStatus::eOk);
  Database back;
  ASSERT_EQ(back.DxfIn(dir.File("b.dxf")), ErrorStatus::eOk);
  ASSERT_TRUE(back.FindBlock("MARK"));
  const std::vector<ObjectId> ids = *back.FindBlock("MARK");
  // The save came after the erase, so two entities are expected. They are checked by position and
  // content, since the loaded drawing gives out ids of its own.
  ASSERT_EQ(ids.size(), 2u);
  for (ObjectId id : ids) {
    ASSERT_NE(back.Open(id), nullptr);
    EXPECT_TRUE(back.OwnerBlock(id));
  }
  EXPECT_EQ(back.Open(ids[0])->layer, "AXIS");
  EXPECT_EQ(back.Open(ids[1])->kind, EntityKind::Circle);
  EXPECT_EQ(back.Open(ids[1])->xdata, c.xdata);
  EXPECT_EQ(back.SpaceIds().size(), 1u);
  const auto audit = suite_test::AuditDxf(dir.File("b.dxf"));
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
    // The audit's entity count covers the space alone: one line, without the two entities inside
    // the block.
    EXPECT_EQ(audit.entities, 1);
  }

  // A block given new entities loses the old ones; erasing its record takes them all.
  db.SetBlock("MARK", {Line(5, 5, 6, 6)});
  // SetBlock erases the entities it replaces, so an id kept from before opens as null instead of
  // reaching the new content.
  EXPECT_EQ(db.Open(a), nullptr);
  ASSERT_EQ(db.FindBlock("MARK")->size(), 1u);
  // The id is taken before the record is erased, because afterwards the block can no longer be
  // found to ask for it.
  const ObjectId replaced = db.FindBlock("MARK")->front();
  EXPECT_EQ(db.EraseRecord("BLOCK_RECORD", "mark"), ErrorStatus::eOk);
  EXPECT_EQ(db.Open(replaced), nullptr);
  EXPECT_FALSE(db.FindBlock("MARK"));
  EXPECT_EQ(db.SpaceIds(), (std::vector<ObjectId>{inSpace}));
}

// A selection holds the drawing's own entities, not the parts of its blocks.
TEST(HostBlocks, SelectionsRefuseBlockEntities) {
  Host& host = Host::Get();
  // The Host is shared by the whole process, so a new document gives this test a drawing without
  // entities left from elsewhere.
  host.NewDocument();
  Database& db = host.Current().Db();
  const ObjectId part = db.AppendToBlock("MARK", Line(0, 0, 1, 0));
  const ObjectId loose = db.Append(Line(0, 0, 1, 0));
  AdsName set;
  // A null second argument asks for a new set; passing the same set as source and result adds to
  // it in place. The block's entity is refused in both forms, and the length of 1 below shows that
  // the second refusal left the set unchanged.
  EXPECT_EQ(host.SSAdd(part, nullptr, set), RTERROR);
  ASSERT_EQ(host.SSAdd(loose, nullptr, set), RTNORM);
  EXPECT_EQ(host.SSAdd(part, &set, set), RTERROR);
  long n = 0;
  ASSERT_EQ(host.SSLength(set, n), RTNORM);
  EXPECT_EQ(n, 1);
  host.SSFree(set);
}

namespace {
// What ezdxf reads of every text in the file's space: alignments, the
// alignment point (or "-" when the file has none) and the angle.
std::string OutsideTextReading(const std::string& path) {
  // The script stands between single quotes for the shell, so its Python strings use double
  // quotes, and the path must not contain a single quote. Error output is joined to normal output,
  // so a Python failure appears in the text the test compares.
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) +
                          " -c 'import ezdxf,sys\n"
                          "for t in ezdxf.readfile(sys.argv[1]).modelspace().query(\"TEXT\"):\n"
                          " p = t.dxf.align_point if t.dxf.hasattr(\"align_point\") else None\n"
                          " print(t.dxf.halign, t.dxf.valign, \"-\" if p is None else \"%g,%g\" % (p.x, p.y),"
                          " \"%g\" % t.dxf.rotation)' '" +
                          path + "' 2>&1";
  // Stays empty when the command cannot be started, which then fails the comparison with the
  // expected lines. A line longer than the buffer arrives in pieces and is joined again by the
  // appending.
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}
}  // namespace

// A text's alignment and the point it is aligned at survive a save and a
// load, and an outside reader sees the same; the point is written only for
// an alignment that uses it.
TEST(HostDxf, TextAlignmentSurvivesSaveAndLoad) {
  struct Case {
    int h, v;
    const char* outside;  // ezdxf's reading
  };
  // Each outside text reads as horizontal mode, vertical mode, alignment point and angle. Text
  // number i is aligned at (10i + 4, 1), so the entry at index 1 expects 14,1. The first has both
  // modes 0, so no point is written and the outside reader shows a dash.
  const Case cases[] = {
      {0, 0, "0 0 - 30"},       // left on the baseline: the insertion point is all
      {1, 0, "1 0 14,1 30"},     // centre
      {2, 0, "2 0 24,1 30"},    // right
      {3, 0, "3 0 34,1 30"},    // aligned between the two points
      {4, 0, "4 0 44,1 30"},    // middle
      {0, 3, "0 3 54,1 30"},    // top left
      {1, 2, "1 2 64,1 30"},    // middle centre
      {2, 1, "2 1 74,1 30"},    // bottom right
  };
  suite_test::TempDir dir;
  Database db;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Entity t;
    t.kind = EntityKind::Text;
    t.text = "T" + std::to_string(i);
    t.radius = 2.5;
    t.a0 = 30;
    t.p0 = {10.0 * i, 0, 0};
    t.p1 = {10.0 * i + 4, 1, 0};
    t.horzMode = cases[i].h;
    t.vertMode = cases[i].v;
    db.Append(t);
  }
  ASSERT_EQ(db.DxfOut(dir.File("t.dxf")), ErrorStatus::eOk);
  Database back;
  ASSERT_EQ(back.DxfIn(dir.File("t.dxf")), ErrorStatus::eOk);
  const auto ids = back.SpaceIds();
  ASSERT_EQ(ids.size(), std::size(cases));
  std::string expected;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Entity& t = *back.Open(ids[i]);
    EXPECT_EQ(t.horzMode, cases[i].h) << i;
    EXPECT_EQ(t.vertMode, cases[i].v) << i;
    EXPECT_EQ(t.p0, (Point3{10.0 * i, 0, 0})) << i;
    // With both modes 0 the alignment point is not in the file, so there is nothing to compare
    // after the load.
    if (cases[i].h || cases[i].v) {
      EXPECT_EQ(t.p1, (Point3{10.0 * i + 4, 1, 0})) << i;
    }
    expected += std::string(cases[i].outside) + "\n";
  }
  const auto audit = suite_test::AuditDxf(dir.File("t.dxf"));
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
    EXPECT_EQ(OutsideTextReading(dir.File("t.dxf")), expected);
  }

  // A move takes the alignment point along.
  Entity t = *back.Open(ids[1]);
  // Works on a copy of the second text: its point (14, 1) moves by (1, 2) to (15, 3).
  t.TransformBy(Matrix3d::Translation(1, 2, 0));
  EXPECT_EQ(t.p1, (Point3{15, 3, 0}));
}

// A whole-number field holding a value it cannot hold (beyond any integer, or
// beyond what the field means) refuses the file with the field named, and the
// drawing is kept; the edges of each field's range still read.
TEST(HostDxf, WholeNumberBeyondItsFieldIsRefusedWithTheFieldNamed) {
  suite_test::TempDir dir;
  // Wraps one entity on layer 0 with its first point at (1, 2) in a file that is otherwise
  // complete, so a refusal can come only from the groups passed in. These must be whole pairs of
  // code and value, each ending in a newline.
  auto entity = [](const std::string& kind, const std::string& groups) {
    return "0\nSECTION\n2\nENTITIES\n0\n" + kind + "\n8\n0\n10\n1\n20\n2\n" + groups + "0\nENDSEC\n0\nEOF\n";
  };
  auto layer = [](const std::string& groups) {
    return "0\nSECTION\n2\nTABLES\n0\nLAYER\n2\nL\n" + groups + "0\nENDSEC\n0\nEOF\n";
  };
  // The vertex and the SEQEND are in order, so the flags of 1e20 are the one thing left to refuse.
  const std::string polyline = "66\n1\n70\n1e20\n0\nVERTEX\n8\n0\n10\n0\n20\n0\n0\nSEQEND\n";
  // The cases sit on both sides of each edge: colour 256 reads and 257 does not, horizontal mode 5
  // reads and 6 does not, vertical mode 3 reads and 4 does not. 2147483648 and -2147483649 lie one
  // step outside a 32-bit int. Values must be checked before conversion, as turning an oversized
  // double into an int is undefined in C++, and nan needs care because every ordered comparison
  // with it is false.
  struct Case {
    const char* what;
    std::string bytes;
    const char* named;  // empty: the file reads
  } cases[] = {
      {"a line's colour of 1e20", entity("LINE", "11\n3\n21\n4\n62\n1e20\n"), "颜色号(组码62)超出范围: 1e20"},
      {"a line's colour of -1e20", entity("LINE", "11\n3\n21\n4\n62\n-1e20\n"), "组码62"},
      {"a colour of nan", entity("LINE", "11\n3\n21\n4\n62\nnan\n"), "组码62"},
      {"a colour of 257", entity("CIRCLE", "40\n1\n62\n257\n"), "组码62"},
      {"a colour of 256 (by layer)", entity("CIRCLE", "40\n1\n62\n256\n"), ""},
      {"a polyline's flags of 1e20", entity("POLYLINE", polyline), "标志(组码70)超出范围: 1e20"},
      {"a text's horizontal mode of 2147483648", entity("TEXT", "40\n1\n1\nA\n72\n2147483648\n"),
       "文字水平对齐方式(组码72)"},
      {"a text's horizontal mode of 6", entity("TEXT", "40\n1\n1\nA\n72\n6\n"), "组码72"},
      {"a text's horizontal mode of 5 (fit)", entity("TEXT", "40\n1\n1\nA\n72\n5\n11\n4\n21\n2\n"), ""},
      {"a text's vertical mode of -2147483649", entity("TEXT", "40\n1\n1\nA\n73\n-2147483649\n"),
       "文字垂直对齐方式(组码73)"},
      {"a text's vertical mode of 4", entity("TEXT", "40\n1\n1\nA\n73\n4\n"), "组码73"},
      {"a text's vertical mode of 3 (top)", entity("TEXT", "40\n1\n1\nA\n73\n3\n11\n1\n21\n2\n"), ""},
      {"a layer's flags of 2147483648", layer("70\n2147483648\n62\n1\n"), "标志(组码70)"},
      {"a layer's colour of 2147483647", layer("62\n2147483647\n"), "颜色号(组码62)"},
      {"a line's end at nan", entity("LINE", "11\nnan\n21\n4\n"), "组码11不是有限的数: nan"},
      {"a circle of radius inf", entity("CIRCLE", "40\ninf\n"), "组码40不是有限的数: inf"},
      {"a vertex's bulge of nan", entity("POLYLINE", "66\n1\n70\n1\n0\nVERTEX\n8\n0\n10\n0\n20\n0\n42\nnan\n0\nSEQEND\n"),
       "顶点的组码42不是有限的数"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    suite_test::WriteFile(dir.File("whole.dxf"), c.bytes);
    Database db;
    db.Append(Line(0, 0, 1, 1));
    const ErrorStatus s = db.DxfIn(dir.File("whole.dxf"));
    if (*c.named == '\0') {
      EXPECT_EQ(s, ErrorStatus::eOk);
      // A file that reads leaves no refusal text, so callers can show the text only after a
      // failure.
      EXPECT_EQ(db.DxfInRefusal(), "");
      continue;
    }
    EXPECT_EQ(s, ErrorStatus::eBadDxfFile);
    EXPECT_NE(db.DxfInRefusal().find(c.named), std::string::npos) << db.DxfInRefusal();
    ASSERT_EQ(db.SpaceIds().size(), 1u);
    // The count alone could not tell the old line from a single circle or text read in its place,
    // so the kind is checked as well.
    EXPECT_EQ(db.Open(db.SpaceIds()[0])->kind, EntityKind::Line);
  }
}

// Records are found by name however they came: added, read from a file,
// renamed, erased, or changed in place through their table; a renamed block
// keeps its entities.
TEST(HostDatabase, RecordsAreFoundByNameThroughEveryChange) {
  Database db;
  // Fifty records, L0 to L49, give the lookup enough names to mix up, and make L50 the first name
  // that must not be found.
  for (int i = 0; i < 50; ++i) db.AddRecord("LAYER", {"L" + std::to_string(i), {}});
  EXPECT_FALSE(db.AddRecord("LAYER", {"l7", {}})) << "letter case aside, the name is taken";
  ASSERT_NE(db.FindRecord("LAYER", "l7"), nullptr);
  EXPECT_EQ(db.FindRecord("LAYER", "l7")->name, "L7");
  EXPECT_EQ(db.FindRecord("LAYER", "L50"), nullptr);

  EXPECT_EQ(db.RenameRecord("LAYER", "L7", "WALL"), ErrorStatus::eOk);
  EXPECT_EQ(db.FindRecord("LAYER", "L7"), nullptr);
  ASSERT_NE(db.FindRecord("LAYER", "wall"), nullptr);
  // A rename follows the same rule as an add: l8 clashes with L8 although the case differs. An
  // unknown source and an empty new name each have a status of their own.
  EXPECT_EQ(db.RenameRecord("LAYER", "WALL", "l8"), ErrorStatus::eDuplicateKey);
  EXPECT_EQ(db.RenameRecord("LAYER", "L99", "X"), ErrorStatus::eKeyNotFound);
  EXPECT_EQ(db.RenameRecord("LAYER", "WALL", ""), ErrorStatus::eInvalidInput);

  EXPECT_EQ(db.EraseRecord("LAYER", "L3"), ErrorStatus::eOk);
  EXPECT_EQ(db.FindRecord("LAYER", "L3"), nullptr);
  ASSERT_NE(db.FindRecord("LAYER", "L49"), nullptr) << "records after the erased one moved up";
  EXPECT_EQ(db.FindRecord("LAYER", "L49")->name, "L49");

  // Table hands out the list itself, so the rename, the push and the swap below go past the
  // database's own calls. FindRecord must still see them, so any shortcut it keeps from name to
  // position has to be checked against the list.
  std::vector<SymbolRecord>& layers = db.Table("LAYER");
  layers[10].name = "RENAMED_IN_PLACE";
  layers.push_back({"PUSHED", {}});
  std::swap(layers[1], layers[2]);
  ASSERT_NE(db.FindRecord("LAYER", "renamed_in_place"), nullptr);
  ASSERT_NE(db.FindRecord("LAYER", "PUSHED"), nullptr);
  // Comparing the name of the record found catches a lookup that still goes to the old position
  // after the swap.
  EXPECT_EQ(db.FindRecord("LAYER", "L1")->name, "L1");
  EXPECT_EQ(db.FindRecord("LAYER", "L2")->name, "L2");

  db.AppendToBlock("Pile", Line(0, 0, 1, 0));
  db.AppendToBlock("PILE", Line(1, 0, 2, 0));
  ASSERT_NE(db.FindBlock("pile"), nullptr);
  EXPECT_EQ(db.FindBlock("pile")->size(), 2u);
  // Renaming the block's record has to move its entities to the new name as well: the old name
  // finds nothing, the new one finds both lines, and OwnerBlock reports the new spelling.
  EXPECT_EQ(db.RenameRecord("BLOCK_RECORD", "pile", "Anchor"), ErrorStatus::eOk);
  EXPECT_EQ(db.FindBlock("Pile"), nullptr);
  ASSERT_NE(db.FindBlock("ANCHOR"), nullptr);
  EXPECT_EQ(db.FindBlock("ANCHOR")->size(), 2u);
  std::string owner;
  ASSERT_TRUE(db.OwnerBlock(db.FindBlock("ANCHOR")->front(), &owner));
  EXPECT_EQ(owner, "Anchor");

  // A copy finds its own records.
  Database copy = db;
  // The rename is done in the copy only. The original must still find L20, which fails if the two
  // share their records or a lookup built on them.
  copy.RenameRecord("LAYER", "L20", "C20");
  EXPECT_NE(db.FindRecord("LAYER", "L20"), nullptr);
  EXPECT_NE(copy.FindRecord("LAYER", "C20"), nullptr);
}
