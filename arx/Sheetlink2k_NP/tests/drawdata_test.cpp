// Entities from draw data and back, arcs as bulges, boxes as lines.
#include <gtest/gtest.h>

#include <cmath>

#include "objectarx/host.h"
#include "sheetlink/drawdata.h"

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
  t.a0 = kPi / 2;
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
  EXPECT_NEAR(back->a0, kPi / 2, 1e-12);
  EXPECT_EQ(back->text, "标高");
  EXPECT_EQ(back->widthFactor, 0.7);

  arx::Entity arc;
  arc.kind = arx::EntityKind::Arc;
  arc.radius = 1;
  arc.a0 = 0;
  arc.a1 = 90;
  ASSERT_EQ(DrawData::GetEntityVrData(Db().Append(arc), d), 0);
  EXPECT_NEAR(d.bulge, std::tan(kPi / 8), 1e-6);
  EXPECT_NEAR(d.p1.y, 1, 1e-12);
}

TEST_F(DrawDataExchange, StatusesReportWhatHappened) {
  // A draw point is drawn, not merely answered with success.
  CVrDrawData p;
  p.code = kDrawPoint;
  p.p0 = {1, 2, 0};
  arx::ObjectId id = 0;
  EXPECT_EQ(DrawData::DrawDataEntity(p, &id), 0);
  ASSERT_NE(Db().Open(id), nullptr);
  EXPECT_EQ(Db().Open(id)->kind, arx::EntityKind::Point);
  CVrDrawData unknown;
  unknown.code = 7;
  EXPECT_EQ(DrawData::DrawDataEntity(unknown, nullptr), static_cast<int>(arx::ErrorStatus::eInvalidInput));

  arx::Entity pl;
  pl.kind = arx::EntityKind::Polyline;
  EXPECT_EQ(DrawData::GetEntityVrData(Db().Append(pl), p), static_cast<int>(arx::ErrorStatus::eWrongObjectType));

  // A block is made when it is asked for, with its entities about the base point.
  EXPECT_EQ(DrawData::Block("", {}, {}), static_cast<int>(arx::ErrorStatus::eInvalidBlockName));
  EXPECT_EQ(DrawData::Block("MARK", {id}, {1, 1, 0}), 0);
  ASSERT_NE(Db().FindBlock("MARK"), nullptr);
  ASSERT_EQ(Db().FindBlock("MARK")->size(), 1u);
  EXPECT_EQ(Db().FindBlock("MARK")->front().p0, (arx::Point3{0, 1, 0}));
  EXPECT_NE(Db().FindRecord("BLOCK_RECORD", "MARK"), nullptr);
}

TEST_F(DrawDataExchange, BoxBecomesTwelveEdges) {
  std::vector<arx::ObjectId> ids = {42};
  EXPECT_EQ(DrawData::LineExtents({0, 0, 0}, {1, 2, 3}, 1, &ids), 0);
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

}  // namespace
