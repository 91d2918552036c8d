#include <gtest/gtest.h>

#include <cmath>

#include "sheetlink/geometry.h"

namespace G = VrShareArxFun::CArxBaseFun;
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

}  // namespace
