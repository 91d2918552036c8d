// Entities from draw data and back, arcs as bulges, boxes as lines.
#include <gtest/gtest.h>

#include <cmath>

#include "objectarx/host.h"
#include "sheetlink/drawdata.h"
#include "sheetlink/messages.h"
#include "sheetlink/picking.h"
#include "sheetlink/vracdb.h"

using namespace VrShareArxFun;

namespace {

constexpr double kPi = 3.141592653589793;
arx::Database& Db() { return arx::Host::Get().Current().Db(); }

class DrawDataExchange : public ::testing::Test {
 protected:
  void SetUp() override { arx::Host::Get().NewDocument(); }
};

TEST_F(DrawDataExchange, ArcBulgeIsTheTangentOfAQuarterSweep) {
  struct Case {
    const char* what;
    double r, a0, a1;
    int status;
    double bulge;
  };
  const Case cases[] = {
      {"quarter", 1, 0, kPi / 2, 0, 0.41421356},
      {"half", 1, 0, kPi, 0, 1.0},
      {"three quarters", 1, 0, 3 * kPi / 2, 0, 2.41421356},
      {"quarter past the zero angle", 2, -kPi / 4, kPi / 4, 0, 0.41421356},
      {"no chord", 1, 0.5, 0.5, static_cast<int>(arx::ErrorStatus::eInvalidInput), -7},
      {"no radius", 0, 0, kPi / 2, static_cast<int>(arx::ErrorStatus::eInvalidInput), -7},
  };
  for (const auto& c : cases) {
    double b = -7;
    EXPECT_EQ(DrawData::ArcBulge(c.r, c.a0, c.a1, b), c.status) << c.what;
    EXPECT_TRUE(std::isfinite(b)) << c.what;
    EXPECT_NEAR(b, c.bulge, 1e-6) << c.what;
  }
}

TEST_F(DrawDataExchange, TextRotationRoundTripsThroughDegrees) {
  arx::Entity t;
  t.kind = arx::EntityKind::Text;
  t.text = "标高";
  t.a0 = 90;  // degrees, as the host's files keep a text's angle
  t.radius = 2.5;
  t.widthFactor = 0.7;
  CVrDrawData d;
  ASSERT_EQ(DrawData::GetEntityVrData(Db().Append(t), d), 0);
  EXPECT_EQ(d.code, kDrawText);
  EXPECT_NEAR(d.rotation, 90, 1e-12);
  arx::ObjectId id = 0;
  ASSERT_EQ(DrawData::DrawDataEntity(d, &id), 0);
  const arx::Entity* back = Db().Open(id);
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->a0, 90, 1e-12);
  EXPECT_EQ(back->text, "标高");
  EXPECT_EQ(back->widthFactor, 0.7);

  arx::Entity arc;
  arc.kind = arx::EntityKind::Arc;
  arc.radius = 1;
  arc.a0 = 0;
  arc.a1 = 90;
  d = CVrDrawData{};  // text data does not take an arc
  ASSERT_EQ(DrawData::GetEntityVrData(Db().Append(arc), d), 0);
  EXPECT_NEAR(d.bulge, std::tan(kPi / 8), 1e-6);
  EXPECT_NEAR(d.p1.y, 1, 1e-12);
}

TEST_F(DrawDataExchange, StatusesReportWhatHappened) {
  // The general call passes over a draw point and codes it does not draw
  // with success; only the typed call draws a point.
  CVrDrawData p;
  p.code = kDrawPoint;
  p.p0 = {1, 2, 0};
  CVrDrawData unknown;
  unknown.code = 7;
  for (const CVrDrawData* d : {&p, &unknown}) {
    arx::ObjectId id = 99;
    EXPECT_EQ(DrawData::DrawDataEntity(*d, &id), 0) << d->code;
    EXPECT_EQ(id, 0u) << d->code;
    EXPECT_TRUE(Db().SpaceIds().empty()) << d->code;
  }
  arx::ObjectId id = 0;
  EXPECT_EQ(DrawData::DrawDataPoint(p, nullptr, &id), 0);
  ASSERT_NE(Db().Open(id), nullptr);
  EXPECT_EQ(Db().Open(id)->kind, arx::EntityKind::Point);
  EXPECT_EQ(Db().Open(id)->p0, (arx::Point3{1, 2, 0}));

  arx::Entity pl;
  pl.kind = arx::EntityKind::Polyline;
  EXPECT_EQ(DrawData::GetEntityVrData(Db().Append(pl), p), static_cast<int>(arx::ErrorStatus::eWrongObjectType));
}

// Block answers for its name only: nothing is made or moved, so a drawing
// keeps exactly what it had.
TEST_F(DrawDataExchange, BlockChecksTheNameAndMakesNothing) {
  const arx::ObjectId id = DrawData::Point({3, 4, 0}, 1, nullptr);
  ASSERT_NE(id, 0u);
  CVrAcDb acdb(&Db());
  const auto invalid = static_cast<int>(arx::ErrorStatus::eInvalidBlockName);
  EXPECT_EQ(DrawData::Block("", {id}, {1, 1, 0}), invalid);
  EXPECT_EQ(acdb.Block(nullptr, {id}, {1, 1, 0}, 0), invalid);
  EXPECT_EQ(acdb.Block("", {}, {}, 0), invalid);
  EXPECT_EQ(DrawData::Block("MARK", {id}, {1, 1, 0}), 0);
  EXPECT_EQ(acdb.Block("MARK2", {id, 12345}, {}, 1), 0) << "the ids are not looked at";
  for (const char* name : {"MARK", "MARK2"}) {
    EXPECT_EQ(Db().FindBlock(name), nullptr) << name;
    EXPECT_EQ(Db().FindRecord("BLOCK_RECORD", name), nullptr) << name;
  }
  ASSERT_EQ(Db().SpaceIds(), (std::vector<arx::ObjectId>{id}));
  EXPECT_EQ(Db().Open(id)->p0, (arx::Point3{3, 4, 0}));
}

TEST_F(DrawDataExchange, BoxBecomesTwelveEdges) {
  std::vector<arx::ObjectId> ids = {42};
  EXPECT_EQ(DrawData::LineExtents({0, 0, 0}, {1, 2, 3}, 1, nullptr, &ids), 0);
  ASSERT_EQ(ids.size(), 12u);
  const arx::Entity& bottom0 = *Db().Open(ids[0]);
  const arx::Entity& top0 = *Db().Open(ids[1]);
  const arx::Entity& vertical0 = *Db().Open(ids[2]);
  EXPECT_EQ(bottom0.p0, (arx::Point3{0, 0, 0}));
  EXPECT_EQ(bottom0.p1, (arx::Point3{0, 2, 0}));
  EXPECT_EQ(top0.p1, (arx::Point3{0, 2, 3}));
  EXPECT_EQ(vertical0.p1, (arx::Point3{0, 0, 3}));
  EXPECT_EQ(Db().Open(ids[9])->p1, (arx::Point3{0, 0, 0}));  // the last bottom edge closes the ring
  EXPECT_EQ(bottom0.color, 1);
}

TEST_F(DrawDataExchange, EntitiesLandInTheNamedSpace) {
  Db().AddRecord("LAYER", {"AXIS", {}});
  Db().AddRecord("LTYPE", {"DASHED", {}});
  const arx::ObjectId inSpace = DrawData::Line({0, 0, 0}, {1, 0, 0}, 3, nullptr, "AXIS", "DASHED");
  ASSERT_NE(Db().Open(inSpace), nullptr);
  EXPECT_EQ(Db().Open(inSpace)->layer, "AXIS");
  EXPECT_EQ(Db().Open(inSpace)->linetype, "DASHED");
  EXPECT_EQ(Db().Open(inSpace)->color, 3);

  // A space that does not exist is made, and a name without a record is not used.
  const std::size_t before = Db().SpaceIds().size();
  const arx::ObjectId inBlock = DrawData::Circle({0, 0, 0}, 2, 1, "FRAME", "NO_SUCH", "NO_SUCH");
  EXPECT_EQ(Db().SpaceIds().size(), before);
  ASSERT_NE(Db().FindBlock("FRAME"), nullptr);
  ASSERT_EQ(*Db().FindBlock("FRAME"), (std::vector<arx::ObjectId>{inBlock}));
  ASSERT_NE(Db().Open(inBlock), nullptr);
  const arx::Entity& c = *Db().Open(inBlock);
  EXPECT_EQ(c.kind, arx::EntityKind::Circle);
  EXPECT_EQ(c.layer, Db().CurrentLayer());
  EXPECT_EQ(c.linetype, "BYLAYER");
  EXPECT_NE(DrawData::Point({1, 1, 0}, 2, "*MODEL_SPACE"), 0u);
}

TEST_F(DrawDataExchange, NewEntitiesTakeTheDrawingsCurrentLinetype) {
  Db().AddRecord("LTYPE", {"DASHED", {}});
  ASSERT_EQ(Db().SetCurrentLinetype("DASHED"), arx::ErrorStatus::eOk);
  struct Case {
    const char* what;
    arx::ObjectId id;
    const char* linetype;
  } cases[] = {
      {"line without a linetype", DrawData::Line({0, 0, 0}, {1, 0, 0}, 1, nullptr, nullptr, nullptr), "DASHED"},
      {"line in a new block", DrawData::Line({0, 0, 0}, {1, 0, 0}, 1, "FRAME", nullptr, nullptr), "DASHED"},
      {"circle with a missing linetype", DrawData::Circle({0, 0, 0}, 1, 1, nullptr, nullptr, "NO_SUCH"), "DASHED"},
      {"circle by layer", DrawData::Circle({0, 0, 0}, 1, 1, nullptr, nullptr, "BYLAYER"), "BYLAYER"},
      {"text", DrawData::Text({0, 0, 0}, "A", 1, 0, 1, nullptr, "STANDARD", 1, nullptr, nullptr), "DASHED"},
      {"point", DrawData::Point({0, 0, 0}, 1, nullptr), "DASHED"},
      {"arc", DrawData::Arc({0, 0, 0}, 1, 0, 1, 1, nullptr), "DASHED"},
      {"polyline", DrawData::PLine({{0, 0}, {1, 0}}, 0, 1, nullptr), "DASHED"},
      {"ray", DrawData::Ray({0, 0, 0}, {1, 0, 0}, 1, nullptr), "DASHED"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(Db().Open(c.id), nullptr) << c.what;
    EXPECT_EQ(Db().Open(c.id)->linetype, c.linetype) << c.what;
  }
  ASSERT_NE(Db().FindBlock("FRAME"), nullptr);
  EXPECT_EQ(Db().FindBlock("FRAME")->size(), 1u);
}

TEST_F(DrawDataExchange, OneCallEntitiesCarryTheirGeometry) {
  const arx::Entity& arc = *Db().Open(DrawData::Arc({1, 2, 0}, 3, kPi / 2, kPi, 4, nullptr));
  EXPECT_NEAR(arc.a0, 90, 1e-12);
  EXPECT_NEAR(arc.a1, 180, 1e-12);
  EXPECT_EQ(arc.radius, 3);
  EXPECT_EQ(arc.color, 4);

  const arx::Entity& ray = *Db().Open(DrawData::Ray({1, 1, 0}, {0, 1, 0}, 1, nullptr));
  EXPECT_EQ(ray.kind, arx::EntityKind::Ray);
  EXPECT_EQ(ray.p1, (arx::Point3{0, 1, 0}));
  EXPECT_EQ(Db().Open(DrawData::XLine({0, 0, 0}, {1, 0, 0}, 1, nullptr))->kind, arx::EntityKind::XLine);

  EXPECT_EQ(DrawData::PLine({{0, 0}}, 0, 1, nullptr), 0u);
  const arx::Entity& pl = *Db().Open(DrawData::PLine({{0, 0}, {2, 0}, {2, 2}}, 1, 5, nullptr));
  EXPECT_TRUE(pl.closed);
  EXPECT_EQ(pl.verts.size(), 3u);

  const arx::ObjectId t = DrawData::Text({0, 0, 0}, "注", 0, kPi / 2, 1, nullptr, "STANDARD", 2, nullptr, nullptr);
  EXPECT_EQ(Db().Open(t)->style, "STANDARD");
  EXPECT_NEAR(Db().Open(t)->a0, 90, 1e-12);

  const arx::Entity& drum = *Db().Open(DrawData::Circle({0, 0, 1}, 2, 3, nullptr, nullptr, nullptr, {0, 1, 0}, 4));
  EXPECT_EQ(drum.normal, (arx::Point3{0, 1, 0}));
  EXPECT_EQ(drum.thickness, 4);
}

TEST_F(DrawDataExchange, BlockReferencesNeedTheirBlock) {
  arx::ObjectId id = 99;
  EXPECT_EQ(DrawData::BlockRef("NONE", {0, 0, 0}, {1, 1, 1}, 0, 1, nullptr, nullptr, nullptr, &id),
            static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(id, 99u);
  EXPECT_EQ(DrawData::BlockRef(nullptr, {0, 0, 0}, {1, 1, 1}, 0, 1, nullptr, nullptr, nullptr, &id),
            static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  Db().AppendToBlock("MARK", arx::Entity{});
  ASSERT_EQ(DrawData::BlockRef("mark", {5, 6, 0}, {2, 2, 1}, kPi / 2, 1, nullptr, "0", nullptr, &id), 0);
  const arx::Entity& ref = *Db().Open(id);
  EXPECT_EQ(ref.block, "MARK");
  EXPECT_EQ(ref.scale, (arx::Point3{2, 2, 1}));
  EXPECT_NEAR(ref.a0, 90, 1e-12);
  EXPECT_EQ(ref.p0, (arx::Point3{5, 6, 0}));
}

TEST_F(DrawDataExchange, CodesDecideWhatIsRead) {
  const arx::ObjectId line = DrawData::Line({1, 2, 3}, {4, 5, 6}, 3, nullptr, nullptr, nullptr);
  struct Case {
    const char* what;
    int code;
    int status;
    bool properties;
  };
  const Case cases[] = {
      {"plain line", kLine, 0, false},
      {"drawable line", kDrawLine, 0, true},
      {"line into circle data", kDrawCircle, static_cast<int>(arx::ErrorStatus::eWrongObjectType), false},
      {"line into plain point", kPoint, static_cast<int>(arx::ErrorStatus::eWrongObjectType), false},
  };
  for (const auto& c : cases) {
    CVrDrawData d;
    d.code = c.code;
    d.layer = "untouched";
    d.color = 77;
    EXPECT_EQ(DrawData::GetEntityVrData(line, d), c.status) << c.what;
    EXPECT_EQ(d.color, c.properties ? 3 : 77) << c.what;
    EXPECT_EQ(d.code, c.code) << c.what;
    EXPECT_EQ(d.p1, c.status ? arx::Point3{} : (arx::Point3{4, 5, 6})) << c.what;
  }
}

TEST_F(DrawDataExchange, PolylinesKeepBulgesAndWidthsBothWays) {
  CVrDrawData d;
  d.code = kDrawPolyline2d;
  d.points = {{0, 0, 0.5, 0.1, 0.2}, {4, 0, 0, 0.3, 0.4}, {4, 3, 0, -1, -1}};
  d.closed = true;
  d.color = 6;
  arx::ObjectId id = 0;
  ASSERT_EQ(DrawData::DrawDataEntity(d, &id), 0);
  EXPECT_EQ(DrawData::DrawDataPolyline2d(CVrDrawData{}, nullptr, nullptr),
            static_cast<int>(arx::ErrorStatus::eInvalidInput));

  // Read vertices are appended to what the data already holds.
  CVrDrawData back;
  back.code = kPolyline;
  back.points = {{9, 9}};
  ASSERT_EQ(DrawData::GetEntityVrData(id, back), 0);
  ASSERT_EQ(back.points.size(), 4u);
  EXPECT_EQ(back.points[1].bulge, 0.5);
  EXPECT_EQ(back.points[1].endWidth, 0.2);
  EXPECT_EQ(back.points[2].startWidth, 0.3);
  EXPECT_TRUE(back.closed);
  EXPECT_EQ(back.color, arx::kColorByLayer);  // plain geometry has no colour

  CVrDrawData arcData;
  arcData.code = kDrawArc;
  arcData.p0 = {1, 0, 0};
  arcData.p1 = {0, 1, 0};
  arcData.bulge = std::tan(kPi / 8);
  ASSERT_EQ(DrawData::DrawDataEntity(arcData, &id), 0);
  EXPECT_EQ(Db().Open(id)->startWidths, (std::vector<double>{-1, -1}));
}

TEST_F(DrawDataExchange, ListsDrawInOrderAndKeepTheLastStatus) {
  CVrDrawData a, b, bad;
  a.code = kDrawLine;
  a.p1 = {1, 0, 0};
  b.code = kDrawCircle;
  b.radius = 1;
  bad.code = 7;
  std::vector<arx::ObjectId> ids;
  EXPECT_EQ(DrawData::DrawDataEntitys({}, nullptr, &ids), 0);
  EXPECT_EQ(DrawData::DrawDataEntitys({&a, &bad, &b}, nullptr, &ids), 0);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(Db().Open(ids[0])->kind, arx::EntityKind::Line);
  EXPECT_EQ(Db().Open(ids[1])->kind, arx::EntityKind::Circle);
  // The last element's status is the result: a missing element fails, a
  // code not drawn succeeds.
  EXPECT_EQ(DrawData::DrawDataEntitys({&a, nullptr}, nullptr, &ids), static_cast<int>(arx::ErrorStatus::eInvalidInput));
  EXPECT_EQ(DrawData::DrawDataEntitys({nullptr, &bad}, nullptr, &ids), 0);
  EXPECT_EQ(ids.size(), 3u);
}

TEST_F(DrawDataExchange, TextReadsItsStyleAndCutsLongFields) {
  Db().AddRecord("STYLE", {"HZ", {}});
  const std::string longText(400, 'x');
  const arx::ObjectId t = DrawData::Text({1, 1, 0}, longText.c_str(), 2, 0, 1, nullptr, "HZ", 1, nullptr, nullptr);
  CVrDrawData d;
  d.code = kDrawText;
  ASSERT_EQ(DrawData::GetEntityVrData(t, d), 0);
  EXPECT_EQ(d.style, "HZ");
  EXPECT_EQ(d.text.size(), 299u);

  Db().Open(t)->style = "GONE";
  CVrDrawData kept;
  kept.code = kDrawText;
  EXPECT_NE(DrawData::GetEntityVrData(t, kept), 0);
  EXPECT_TRUE(kept.text.empty());
}

TEST_F(DrawDataExchange, ExtentsOfALayer) {
  Extents ext;
  EXPECT_EQ(DrawData::GetAllEntityExtents(ext, nullptr), 40000);
  Db().AddRecord("LAYER", {"AXIS", {}});
  DrawData::Line({0, 0, 0}, {1, 1, 0}, 1, nullptr, "AXIS", nullptr);
  DrawData::Line({5, 5, 0}, {6, 8, 0}, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(DrawData::GetAllEntityExtents(ext, "axis"), 0);
  EXPECT_EQ(ext.max, (arx::Point3{1, 1, 0}));
  ASSERT_EQ(DrawData::GetAllEntityExtents(ext, nullptr), 0);
  EXPECT_EQ(ext.max, (arx::Point3{6, 8, 0}));
  // A layer without entities leaves no box of an earlier call behind.
  EXPECT_EQ(DrawData::GetAllEntityExtents(ext, "EMPTY"), 40000);
  EXPECT_TRUE(ext.empty);
}

}  // namespace

// The count form draws the objects laid out one after another, the same as
// the list of their addresses; no objects is eOk and draws nothing.
TEST_F(DrawDataExchange, CountFormDrawsConsecutiveObjects) {
  CVrDrawData data[3];
  data[0].code = kDrawLine;
  data[0].p1 = {1, 0, 0};
  data[1].code = kDrawCircle;
  data[1].radius = 2;
  data[2].code = kDrawPolyline2d;
  data[2].points = {{0, 0, 0.5, 1, 2}, {3, 0, 0, -1, -1}};
  struct Case {
    const char* what;
    int count;
    const CVrDrawData* data;
    int status;
    std::size_t drawn;
  } cases[] = {
      {"the first two", 2, data, 0, 2},
      {"a count of 0", 0, data, 0, 0},
      {"a negative count", -2, data, 0, 0},
      {"no data", 3, nullptr, 0, 0},
      {"all three", 3, data, 0, 3},
  };
  for (const auto& c : cases) {
    arx::Host::Get().NewDocument();
    std::vector<arx::ObjectId> ids = {77};
    EXPECT_EQ(DrawData::DrawDataEntitys(c.count, c.data, nullptr, &ids), c.status) << c.what;
    EXPECT_EQ(Db().SpaceIds().size(), c.drawn) << c.what;
    EXPECT_EQ(ids.size(), c.drawn + 1) << c.what << ": ids are appended";
  }
  const auto ids = Db().SpaceIds();
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(Db().Open(ids[1])->kind, arx::EntityKind::Circle);
  EXPECT_EQ(Db().Open(ids[2])->startWidths, (std::vector<double>{1, -1}));
}

// A polyline in one call: the lists as the drawing helper takes them, the
// names only where records exist, a block made for a space that is missing.
TEST_F(DrawDataExchange, PolyLineWithWidthsNormalAndThickness) {
  Db().AddRecord("LAYER", {"WALL", {}});
  const std::vector<arx::Point2> pts = {{0, 0}, {4, 0}, {4, 3}};
  const std::vector<double> bulges = {0, 0.5}, starts = {0.2, 0.3, 0.4}, ends = {0.5};
  const double constant = 0.1;
  arx::ObjectId id = 0;
  ASSERT_EQ(DrawData::PolyLine(pts, &bulges, 4, &starts, &ends, 0, "wall", "NOLTYPE", nullptr, &id, {0, 0, -1}, 2.5,
                               1.2, &constant),
            0);
  ASSERT_NE(id, 0);
  const arx::Entity& e = *Db().Open(id);
  EXPECT_EQ(e.verts, pts);
  EXPECT_EQ(e.bulges, (std::vector<double>{0, 0.5, 0}));
  EXPECT_EQ(e.startWidths, starts);
  EXPECT_EQ(e.endWidths, (std::vector<double>{0.5, -1, -1}));
  EXPECT_EQ(e.constantWidth, 0.1);
  EXPECT_EQ(e.normal, (arx::Point3{0, 0, -1}));
  EXPECT_EQ(e.thickness, 2.5);
  EXPECT_EQ(e.p0.z, 1.2);
  EXPECT_EQ(e.layer, "WALL");
  EXPECT_EQ(e.linetype, "BYLAYER");
  EXPECT_EQ(e.color, 4);

  id = 99;
  EXPECT_EQ(DrawData::PolyLine(pts, nullptr, 1, nullptr, nullptr, 1, nullptr, nullptr, "PLAN", &id), 0);
  ASSERT_TRUE(Db().FindBlock("PLAN"));
  EXPECT_EQ(*Db().FindBlock("PLAN"), (std::vector<arx::ObjectId>{id})) << "an entity in a block has its id";

  arx::Host::Get().Ed().Reset();
  id = 99;
  EXPECT_EQ(DrawData::PolyLine({}, nullptr, 1, nullptr, nullptr, 0, nullptr, nullptr, nullptr, &id),
            static_cast<int>(arx::ErrorStatus::eInvalidInput));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(arx::Host::Get().Ed().Output(), "\nError: eInvalidInput") << "reported once";
}

// The viewport takes the size and middle of the drawing's extents; a
// drawing with nothing in it leaves the viewport alone.
TEST_F(DrawDataExchange, ViewportFitsTheDrawingsExtents) {
  arx::Database::Viewport before{{1, 1}, 2, 2, {1, 1, 0}};
  ASSERT_EQ(Db().SetViewport("*Active", before), arx::ErrorStatus::eOk);
  EXPECT_EQ(DrawData::SetViewportExtents(nullptr), VrAcad::eNoObject);
  arx::Database::Viewport v;
  ASSERT_EQ(Db().GetViewport("*ACTIVE", v), arx::ErrorStatus::eOk);
  EXPECT_EQ(v.width, 2) << "left as it was";

  DrawData::Line({-2, 1, 0}, {6, 4, 2}, 1);
  DrawData::Circle({0, 0, 0}, 1, 1, nullptr, nullptr, nullptr);
  struct Case {
    const char* name;
    int status;
  } cases[] = {{nullptr, 0}, {"*active", 0}, {"LEFT", static_cast<int>(arx::ErrorStatus::eKeyNotFound)}};
  for (const auto& c : cases) EXPECT_EQ(DrawData::SetViewportExtents(c.name), c.status) << (c.name ? c.name : "-");
  ASSERT_EQ(Db().GetViewport("*ACTIVE", v), arx::ErrorStatus::eOk);
  // Extents (-2, -1, 0) to (6, 4, 2).
  EXPECT_DOUBLE_EQ(v.width, 8);
  EXPECT_DOUBLE_EQ(v.height, 5);
  EXPECT_EQ(v.centre, (arx::Point2{2, 1.5}));
  EXPECT_EQ(v.target, (arx::Point3{2, 1.5, 1}));

  G_bOutDebugCmdMsg = 1;
  arx::Host::Get().Ed().Reset();
  DrawData::SetViewportExtents(nullptr);
  G_bOutDebugCmdMsg = 0;
  EXPECT_EQ(arx::Host::Get().Ed().Output(), "\n ***min: -2.000000,-1.000000,0.000000 Max: 6.000000,4.000000,2.000000");
}

// The typed calls draw their own kind, into the space or a block, and
// refuse draw data of another kind without drawing.
TEST_F(DrawDataExchange, TypedCallsDrawTheirOwnKind) {
  using Fn = int (*)(const CVrDrawData&, const char*, arx::ObjectId*);
  struct Case {
    const char* what;
    Fn fn;
    int code;
    arx::EntityKind kind;
  } cases[] = {
      {"point", DrawData::DrawDataPoint, kDrawPoint, arx::EntityKind::Point},
      {"text", DrawData::DrawDataText, kDrawText, arx::EntityKind::Text},
      {"line", DrawData::DrawDataLine, kDrawLine, arx::EntityKind::Line},
      {"circle", DrawData::DrawDataCircle, kDrawCircle, arx::EntityKind::Circle},
      {"arc", DrawData::DrawDataArc, kDrawArc, arx::EntityKind::Polyline},
  };
  for (const Case& c : cases) {
    CVrDrawData d;
    d.code = c.code;
    d.p0 = {1, 2, 0};
    d.p1 = {3, 2, 0};
    d.radius = 1;
    d.bulge = 1;
    d.color = 4;
    arx::ObjectId id = 99;
    ASSERT_EQ(c.fn(d, nullptr, &id), 0) << c.what;
    ASSERT_NE(Db().Open(id), nullptr) << c.what;
    EXPECT_EQ(Db().Open(id)->kind, c.kind) << c.what;
    EXPECT_EQ(Db().Open(id)->color, 4) << c.what;
    ASSERT_EQ(c.fn(d, "PARTS", &id), 0) << c.what;
    EXPECT_TRUE(Db().OwnerBlock(id)) << c.what;
    const std::size_t before = Db().SpaceIds().size();
    d.code = c.code == kDrawLine ? kDrawCircle : kDrawLine;
    EXPECT_EQ(c.fn(d, nullptr, &id), static_cast<int>(arx::ErrorStatus::eWrongObjectType)) << c.what;
    EXPECT_EQ(id, 0) << c.what;
    EXPECT_EQ(Db().SpaceIds().size(), before) << c.what;
  }
}

// A helper bound to a drawing that is no document's (one being filled for a
// file) makes and reads entities there, not in the drawing on screen.
TEST_F(DrawDataExchange, BoundHelperDrawsIntoItsOwnDrawing) {
  arx::Database file;
  file.AddRecord("LAYER", {"AXIS", {}});
  CVrAcDb acdb(&file);
  const std::size_t onScreen = Db().SpaceIds().size();

  const arx::ObjectId line = acdb.Line({0, 0, 0}, {4, 3, 0}, 2, nullptr, "AXIS", nullptr);
  ASSERT_NE(file.Open(line), nullptr);
  EXPECT_EQ(file.Open(line)->layer, "AXIS");
  EXPECT_NE(acdb.Circle({1, 1, 0}, 2, 3, "MARK", nullptr, nullptr), 0u);
  EXPECT_EQ(file.FindBlock("MARK")->size(), 1u) << "the named block is made in the bound drawing";
  CVrDrawData text;
  text.code = kDrawText;
  text.text = "A";
  text.radius = 2.5;
  text.rotation = 90;
  arx::ObjectId id = 0;
  ASSERT_EQ(acdb.DrawDataEntity(&text, nullptr, &id), 0);
  EXPECT_NEAR(file.Open(id)->a0, 90, 1e-12);
  // The id array and id the call also takes are the caller's own: the new
  // entity's id comes back through id only.
  std::vector<arx::ObjectId> others{41};
  arx::ObjectId other = 42;
  ASSERT_EQ(acdb.DrawDataEntity(&text, nullptr, &id, &others, &other), 0);
  EXPECT_NE(file.Open(id), nullptr);
  EXPECT_EQ(others, std::vector<arx::ObjectId>{41});
  EXPECT_EQ(other, 42);
  EXPECT_EQ(acdb.DrawDataEntity(nullptr, nullptr, &id), static_cast<int>(arx::ErrorStatus::eInvalidInput));

  Extents ext;
  ASSERT_EQ(acdb.GetAllEntityExtents(ext, "axis"), 0);
  EXPECT_EQ(ext.max, (arx::Point3{4, 3, 0}));
  std::vector<arx::ObjectId> edges;
  ASSERT_EQ(acdb.LineExtents(ext, 1, "BOX", &edges), 0);
  EXPECT_EQ(edges.size(), 12u);
  EXPECT_EQ(file.FindBlock("BOX")->size(), 12u) << "the box goes into the space it is given";
  CVrDrawData back;
  back.code = kDrawLine;
  ASSERT_EQ(acdb.GetEntityVrData(file.Open(line), back), 0);
  EXPECT_EQ(back.p1, (arx::Point3{4, 3, 0}));
  EXPECT_EQ(back.layer, "AXIS");
  EXPECT_EQ(acdb.GetEntityVrData(nullptr, back), static_cast<int>(arx::ErrorStatus::eInvalidInput));

  EXPECT_EQ(Db().SpaceIds().size(), onScreen) << "nothing lands in the current document";
  EXPECT_EQ(DrawData::Point({0, 0, 0}, 1, nullptr) != 0, true);
  EXPECT_EQ(Db().SpaceIds().size(), onScreen + 1) << "the free forms still draw on the current document";
}
