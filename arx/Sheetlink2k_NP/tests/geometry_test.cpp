#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>

#include "sheetlink/geometry.h"

using G = VrShareArxFun::CArxBaseFun;
using arx::Point2;

namespace {

constexpr double kPi = 3.141592653589793;

TEST(Geometry, Angles) {
  struct Case {
    const char* what;
    double got, want;
  } cases[] = {
      {"down", G::GetAngle({0, 0}, {0, -1}), 3 * kPi / 2},
      {"left", G::GetAngle({0, 0}, {-1, 0}), kPi},
      {"same point", G::GetAngle({2, 2}, {2, 2}), 0},
      {"space points by their plan", G::GetAngle(arx::Point3{1, 1, 9}, arx::Point3{1, 0, -4}), 3 * kPi / 2},
      {"space points straight above", G::GetAngle(arx::Point3{1, 1, 0}, arx::Point3{1, 1, 5}), 0},
      {"vertex ccw", G::GetAngle3Pt({1, 0}, {0, 0}, {0, 1}), kPi / 2},
      {"vertex swapped", G::GetAngle3Pt({0, 1}, {0, 0}, {1, 0}), 3 * kPi / 2},
      {"30 and 170 degrees",
       G::GetTwoLineAngle({0, 0}, {std::cos(kPi / 6), std::sin(kPi / 6)}, {0, 0},
                          {std::cos(170 * kPi / 180), std::sin(170 * kPi / 180)}),
       40 * kPi / 180},
      {"parallel, opposite ways", G::GetTwoLineAngle({0, 0}, {1, 1}, {5, 5}, {3, 3}), 0},
      {"perpendicular", G::GetTwoLineAngle({0, 0}, {1, 0}, {0, 0}, {0, -3}), kPi / 2},
      {"normalise -π/4", G::NormalizeAngle(-kPi / 4), 7 * kPi / 4},
      {"normalise -5π", G::NormalizeAngle(-5 * kPi), kPi},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-12) << c.what;
  EXPECT_EQ(G::GetAngleQuadrant(-kPi / 4), 3);
  EXPECT_EQ(G::GetAngleQuadrant(kPi / 2), 1);
  EXPECT_EQ(G::GetAngleQuadrant(2 * kPi), 0);
  EXPECT_EQ(G::GetAngleQuadrant(kPi), 2);
}

void ExpectPoint(const Point2& got, const Point2& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-12) << what;
  EXPECT_NEAR(got.y, want.y, 1e-12) << what;
}

// Modules keep an object of the helper class, copy it and derive their own
// helpers from it; it holds nothing but its virtual table.
TEST(Geometry, HelperClassIsAnObjectWithNothingToKeep) {
  static_assert(std::has_virtual_destructor_v<G>);
  static_assert(std::is_copy_constructible_v<G> && std::is_copy_assignable_v<G>);
  static_assert(sizeof(G) == sizeof(void*), "no data members");
  struct Own : G {
    explicit Own(bool& gone) : m_gone(gone) {}
    ~Own() override { m_gone = true; }
    bool& m_gone;
  };
  bool gone = false;
  std::unique_ptr<G> held = std::make_unique<Own>(gone);
  G copy(*held);
  copy = G{};
  EXPECT_NEAR(copy.GetAngle({0, 0}, {0, -1}), 3 * kPi / 2, 1e-12);
  held.reset();
  EXPECT_TRUE(gone) << "a derived helper is destroyed whole through the base";
}

TEST(Geometry, Matrices) {
  const auto m = G::GetMatrix2d({10, 0}, kPi / 2, nullptr, 1, nullptr);  // both bases at (10, 0)
  ExpectPoint(m.Apply({0, 0}), {20, -10}, "origin");
  ExpectPoint(m.Apply({10, 0}), {20, 0}, "base");
  const Point2 origin{0, 0};
  const auto s = G::GetMatrix2d({1, 2}, 0, &origin, 2, &origin);  // scaled first, then moved
  ExpectPoint(s.Apply({3, 4}), {7, 10}, "scale then move");
  const auto k = G::GetMatrixScale(2, 3, {1, 1});
  ExpectPoint(k.Apply({1, 1}), {1, 1}, "fixed base");
  ExpectPoint(k.Apply({2, 2}), {3, 4}, "scaled");
}

TEST(Geometry, Extremes) {
  const std::vector<Point2> pts{{1, -2}, {4, 3}, {-1, 0}};
  EXPECT_EQ(G::GetMax(pts, 0), 4);
  EXPECT_EQ(G::GetMin(pts, 1), -2);
  EXPECT_EQ(G::GetMax(pts, 2), 0.0);
  EXPECT_EQ(G::GetMax(pts, 7), 0.0);  // clamped to z
  EXPECT_EQ(G::GetMin(pts, -1), -1);  // clamped to x
}

void ExpectPoint3(const arx::Point3& got, const arx::Point3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-12) << what;
  EXPECT_NEAR(got.y, want.y, 1e-12) << what;
  EXPECT_NEAR(got.z, want.z, 1e-12) << what;
}

TEST(Geometry, SpaceMatrices) {
  // Without an axis the turn is about z, both bases at the displacement's point.
  const auto m = G::GetMatrix3d({10, 0, 0}, kPi / 2, nullptr, nullptr, 1, nullptr);
  ExpectPoint3(m.Apply({0, 0, 5}), {20, -10, 5}, "about z through (10,0,0)");
  const arx::Point3 xAxis{3, 0, 0}, origin{};
  const auto x = G::GetMatrix3d({0, 0, 1}, kPi / 2, &xAxis, &origin, 2, &origin);  // scaled, turned, moved
  ExpectPoint3(x.Apply({0, 1, 0}), {0, 0, 3}, "about a long x axis");
  const auto k = G::GetMatrixScale(2, 3, 4, {1, 1, 1});
  ExpectPoint3(k.Apply({1, 1, 1}), {1, 1, 1}, "fixed base");
  ExpectPoint3(k.Apply({2, 2, 2}), {3, 4, 5}, "each axis its own factor");
  double a[4][4];
  G::TransMatrix(arx::Matrix3d::Translation(7, 8, 9), a);
  const double want[4][4] = {{1, 0, 0, 7}, {0, 1, 0, 8}, {0, 0, 1, 9}, {0, 0, 0, 1}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(a[i][j], want[i][j]) << i << "," << j;
  // The way back takes its matrix by value: the caller's matrix stays.
  arx::Matrix3d kept = arx::Matrix3d::Translation(1, 2, 3);
  G::TransMatrix(want, kept);
  ExpectPoint3(kept.Apply({0, 0, 0}), {1, 2, 3}, "plain array back to a matrix");
}

// A space matrix seen within a plane: in the drawing's own plane it is the
// plane matrix of the same move and turn; a lift off the plane or any plane
// the matrix leaves alone give no movement within it.
TEST(Geometry, PlaneMatrixOfASpaceMatrix) {
  const arx::Point3 up{0, 0, 1};
  const auto turned = G::GetMatrix2dFrom3d(G::GetMatrix3d({10, 0, 0}, kPi / 2, nullptr, nullptr, 1, nullptr), up, 0);
  ExpectPoint(turned.Apply({0, 0}), {20, -10}, "turn and move in the drawing's plane");
  ExpectPoint(turned.Apply({10, 0}), {20, 0}, "the base stays");
  struct Case {
    const char* what;
    arx::Matrix3d m;
    arx::Point3 normal;
    double elevation;
  } cases[] = {
      {"lifted off the plane", arx::Matrix3d::Translation(0, 0, 5), up, 0},
      {"unchanged, slanted plane", arx::Matrix3d{}, {1, 1, 1}, 2},
      {"unchanged, plane facing down", arx::Matrix3d{}, {0, 0, -3}, 1.5},
  };
  for (const Case& c : cases) {
    const auto m = G::GetMatrix2dFrom3d(c.m, c.normal, c.elevation);
    ExpectPoint(m.Apply({0, 0}), {0, 0}, c.what);
    ExpectPoint(m.Apply({3, -4}), {3, -4}, c.what);
  }
}

TEST(Geometry, ExtentsOfPointsAndDrawing) {
  const auto e = G::GetExtents(std::vector<Point2>{{3, -1}, {-2, 4}});
  ASSERT_FALSE(e.empty);
  ExpectPoint3(e.min, {-2, -1, 0}, "plane min");
  ExpectPoint3(e.max, {3, 4, 0}, "plane max");
  const std::vector<arx::Point3> space{{1, 2, -3}, {0, 5, 6}};
  EXPECT_EQ(G::GetMax(space, 2), 6);
  EXPECT_EQ(G::GetMin(space, 9), -3);  // clamped to z
  EXPECT_TRUE(G::GetExtents(std::vector<arx::Point3>{}).empty);

  arx::Host::Get().NewDocument();
  EXPECT_TRUE(G::GetExtents(static_cast<arx::Database*>(nullptr)).empty);
  arx::Entity line;
  line.kind = arx::EntityKind::Line;
  line.p0 = {-1, 2, 0};
  line.p1 = {4, 7, 0};
  arx::Host::Get().Current().Db().Append(line);
  const auto d = G::GetExtents(static_cast<arx::Database*>(nullptr));
  ASSERT_FALSE(d.empty);
  ExpectPoint3(d.min, {-1, 2, 0}, "drawing min");
  ExpectPoint3(d.max, {4, 7, 0}, "drawing max");
}

TEST(Geometry, TracesOnTheCommandLine) {
  auto& ed = arx::Host::Get().Ed();
  struct Case {
    const char* what;
    int (*print)();
    const char* printed;
    bool one;
  } cases[] = {
      {"plane point", [] { return G::MsgCmdInfo(Point2{1.5, -2}); }, "\n1.500000,-2.000000", false},
      {"space point", [] { return G::MsgCmdInfo(arx::Point3{0, 1, 2}); }, "\n0.000000,1.000000,2.000000", false},
      {"empty list", [] { return G::MsgCmdInfo(std::vector<Point2>{}); }, "", true},
      {"two points", [] { return G::MsgCmdInfo(std::vector<Point2>{{1, 2}, {3, 4}}); },
       "\n1.000000,2.000000\n3.000000,4.000000", true},
      {"plane matrix", [] { return G::MsgCmdInfo(G::GetMatrixScale(2, 3, {0, 0})); },
       "\n2.000000,0.000000,0.000000\n0.000000,3.000000,0.000000\n0.000000,0.000000,1.000000", false},
      {"space matrix", [] { return G::MsgCmdInfo(arx::Matrix3d::Translation(1, 2, 3)); },
       "\n1.000000,0.000000,0.000000,1.000000\n0.000000,1.000000,0.000000,2.000000"
       "\n0.000000,0.000000,1.000000,3.000000\n0.000000,0.000000,0.000000,1.000000",
       false},
  };
  for (const auto& c : cases) {
    ed.Reset();
    const int r = c.print();
    EXPECT_EQ(ed.Output(), c.printed) << c.what;
    EXPECT_EQ(r, c.one ? 1 : static_cast<int>(std::string(c.printed).size())) << c.what;
  }
}

}  // namespace
