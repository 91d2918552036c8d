// The strip solutions against the textbook closed forms (Poulos & Davis,
// Elastic Solutions for Soil and Rock Mechanics, strip loads on a half-space):
//   uniform p:                 sigma = p/pi [alpha + sin(alpha) cos(alpha + 2 delta)]
//   rising 0 -> p over 0 .. B: sigma = p/pi [(x/B) alpha - sin(2 delta)/2]
// with alpha the angle the strip subtends at the point and delta the angle from
// the vertical to the far-edge ray (x - B), both in radians.
#include <gtest/gtest.h>

#include <cmath>

#include "settlement/AdditionalStress.h"

namespace {

using S = CAdditionalStress;

double Delta(double B, double z, double x) { return std::atan((x - B) / z); }
double Alpha(double B, double z, double x) { return std::atan(x / z) - Delta(B, z, x); }

double UniformClosedForm(double p, double B, double z, double x) {
  const double a = Alpha(B, z, x), d = Delta(B, z, x);
  return p / M_PI * (a + std::sin(a) * std::cos(a + 2 * d));
}

double TriangleClosedForm(double p, double B, double z, double x) {
  return p / M_PI * (x / B * Alpha(B, z, x) - std::sin(2 * Delta(B, z, x)) / 2);
}

struct Point {
  float x, z;  // from the strip's first edge, B = 4 m
};
const Point kPoints[] = {{2, 2},   {2, 4},    {0, 1},   {4, 1},    {-3, 2},   {7, 5},
                         {1, 0.5f}, {3.5f, 8}, {-10, 3}, {0.2f, 0.05f}, {6, 0.3f}, {2, 30}};

class StripPoints : public ::testing::TestWithParam<Point> {};

TEST_P(StripPoints, UniformMatchesClosedForm) {
  const Point pt = GetParam();
  EXPECT_NEAR(S::UniformStripStress(100, 4, pt.z, pt.x), UniformClosedForm(100, 4, pt.z, pt.x), 1e-3);
}

TEST_P(StripPoints, TriangleMatchesClosedForm) {
  const Point pt = GetParam();
  EXPECT_NEAR(S::TriangularStripStress(100, 4, pt.z, pt.x), TriangleClosedForm(100, 4, pt.z, pt.x), 1e-3);
}

TEST_P(StripPoints, TrapezoidIsUniformPlusTriangle) {
  const Point pt = GetParam();
  // Equal ends: the uniform strip.
  EXPECT_NEAR(S::TrapezoidStripStress(60, 60, 4, pt.z, pt.x), S::UniformStripStress(60, 4, pt.z, pt.x), 1e-4);
  // From nothing: the triangle.
  EXPECT_NEAR(S::TrapezoidStripStress(0, 60, 4, pt.z, pt.x), S::TriangularStripStress(60, 4, pt.z, pt.x), 1e-4);
  // A rising and a falling triangle over the same strip make the uniform strip.
  EXPECT_NEAR(S::TrapezoidStripStress(0, 60, 4, pt.z, pt.x) + S::TrapezoidStripStress(60, 0, 4, pt.z, pt.x),
              S::UniformStripStress(60, 4, pt.z, pt.x), 1e-3);
  // The falling triangle is the rising one seen from the other side.
  EXPECT_NEAR(S::TrapezoidStripStress(60, 0, 4, pt.z, pt.x), S::TriangularStripStress(60, 4, pt.z, 4 - pt.x),
              1e-3);
  // Two strips side by side are one wide strip.
  EXPECT_NEAR(S::UniformStripStress(60, 4, pt.z, pt.x) + S::UniformStripStress(60, 3, pt.z, pt.x - 4),
              S::UniformStripStress(60, 7, pt.z, pt.x), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Points, StripPoints, ::testing::ValuesIn(kPoints));

TEST(StripStress, PublishedInfluenceValues) {
  const float p = 100, B = 6;
  EXPECT_NEAR(S::UniformStripStress(p, B, B / 2, B / 2), 81.8, 0.05);  // 0.818 p under the centre at z = B/2
  EXPECT_NEAR(S::UniformStripStress(p, B, B, B / 2), 55.0, 0.05);      // 0.550 p at z = B
  EXPECT_NEAR(S::UniformStripStress(p, B, 0.001f, 0), 50.0, 0.05);     // half the load under an edge
  EXPECT_NEAR(S::UniformStripStress(p, B, 0.001f, B / 2), 100.0, 0.05);
  EXPECT_NEAR(S::TriangularStripStress(p, B, B, B), 25.0, 0.01);  // under the high edge at z = B
  // Symmetric about the centre line.
  EXPECT_NEAR(S::UniformStripStress(p, B, 2, -1.5f), S::UniformStripStress(p, B, 2, B + 1.5f), 1e-4);
}

TEST(StripStress, DegenerateStripsGiveNothing) {
  EXPECT_EQ(S::UniformStripStress(100, 0.00005f, 2, 0), 0);
  EXPECT_EQ(S::UniformStripStress(100, 4, 0.00005f, 2), 0);  // the surface value belongs to the load itself
  EXPECT_EQ(S::UniformStripStress(0.00005f, 4, 2, 2), 0);
  EXPECT_EQ(S::TriangularStripStress(100, 4, 0, 2), 0);
  EXPECT_EQ(S::TrapezoidStripStress(50, 50, 0, 2, 2), 0);
}

}  // namespace
