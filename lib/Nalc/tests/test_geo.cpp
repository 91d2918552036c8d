// The plane geometry under the wall's mesher and finite-element model.
#include <gtest/gtest.h>

#include "nalc/geo.h"

using namespace nalc;

// The angle runs counter-clockwise from +x and stays positive, so (1, −1) gives about 5.498.
// EXPECT_DOUBLE_EQ allows just 4 units in the last place, so replacing the rounded constants with
// a more exact π would fail.
TEST(PlaneGeometry, DirectionsUseTheirFixedConstants) {
  struct Case {
    double x, y, angle;
  } cases[] = {{0, -1, 4.712388980385}, {-1, 0, 3.14159265358979}, {1, -1, 6.28318530718 - 0.78539816339744831}, {0, 1, 1.570796326795}, {1, 1, 0.78539816339744831}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Geo_Angle(0, 0, c.x, c.y), c.angle) << c.x << "," << c.y;
  double x = 1, y = 0;
  Geo_Rotate(&x, &y, 1.570796326795);  // clockwise: +x turns to −y
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, -1, 1e-12);
  EXPECT_GT(Geo_Area2(0, 0, 1, 0, 0, 1), 0) << "counter-clockwise is positive";
  double A, B, C;
  // One horizontal and one vertical line, so the coefficients must not depend on dividing by
  // either difference. A goes with y and B with x.
  for (const auto& [x2, y2] : {std::pair{3.0, 1.0}, std::pair{1.0, 3.0}}) {
    Geo_LineCoef(1, 1, x2, y2, &A, &B, &C);
    EXPECT_NEAR(B * x2 - A * y2 + C, 0, 1e-12);
    EXPECT_NEAR(B * 1 - A * 1 + C, 0, 1e-12);
  }
}

// Against the segment from (0, 0) to (2, 0), 0 means apart, 1 a single point and 2 a shared
// stretch. An end 0.000005 beyond the tip still meets it; 0.0001 does not.
TEST(PlaneGeometry, SegmentsCrossWithinTheirBand) {
  struct Case {
    double x3, y3, x4, y4;
    int result;
  } cases[] = {{1, -1, 1, 1, 1}, {2.000005, -1, 2.000005, 1, 1}, {2.0001, -1, 2.0001, 1, 0}, {1, 0, 3, 0, 2}, {0, 1, 2, 1, 0}, {2, 0, 3, 1, 1}};
  for (const Case& c : cases) {
    double x = -9, y = -9;
    EXPECT_EQ(Geo_SegSeg(0, 0, 2, 0, c.x3, c.y3, c.x4, c.y4, &x, &y, 1e-5), c.result) << c.x3 << "," << c.y3;
    if (c.result == 1 && c.x3 == 1) {
      EXPECT_NEAR(x, 1, 1e-12);
      EXPECT_NEAR(y, 0, 1e-12);
    }
    // The yes-or-no form counts a shared stretch as meeting too.
    EXPECT_EQ(Geo_SegMeet(0, 0, 2, 0, c.x3, c.y3, c.x4, c.y4, 1e-5), c.result != 0);
  }
  EXPECT_EQ(Geo_PtOnSeg(1, 0.000009, 0, 0, 2, 0, 1e-5), 1);
  EXPECT_EQ(Geo_PtOnSeg(1, 0.00002, 0, 0, 2, 0, 1e-5), 0);
  EXPECT_EQ(Geo_PtOnSeg(2.00002, 0, 0, 0, 2, 0, 1e-5), 0);
}

TEST(PlaneGeometry, PointsAndSegmentsInPolygons) {
  const double xs[] = {0, 1, 0}, ys[] = {0, 0, 1};
  EXPECT_EQ(Geo_PtInConvex(0.2, 0.2, 3, xs, ys, 1e-5), 1);
  EXPECT_EQ(Geo_PtInConvex(0.5, -0.000009, 3, xs, ys, 1e-5), 1) << "up to tol outside an edge";
  EXPECT_EQ(Geo_PtInConvex(0.5, -0.00002, 3, xs, ys, 1e-5), 0);
  EXPECT_EQ(Geo_SegInPoly(3, xs, ys, -1, 0.5, 2, 0.5, 1e-5), 1) << "through it, both ends outside";
  EXPECT_EQ(Geo_SegInPoly(3, xs, ys, 2, 2, 3, 3, 1e-5), 0);
  EXPECT_EQ(Geo_Overlap(0, 1, 1, 2, 0), 0) << "touching is not overlapping without a tolerance";
  EXPECT_EQ(Geo_Overlap(0, 1, 1, 2, 1e-9), 1);
  // The box starts inside out, so the first point added sets both corners.
  double x0 = 1e10, y0 = 1e10, x1 = -1e10, y1 = -1e10;
  Geo_BoxAdd(&x0, &y0, &x1, &y1, 1, 2);
  Geo_BoxAdd(&x0, &y0, &x1, &y1, -1, 5);
  EXPECT_EQ(x0, -1);
  EXPECT_EQ(y0, 2);
  EXPECT_EQ(x1, 1);
  EXPECT_EQ(y1, 5);
  EXPECT_EQ(Geo_BoxOverlap(x0, y0, x1, y1, 0.5, 4, 3, 9, 0), 1);
  // The heights still overlap here, but x starts at 2, beyond the box's 1; both axes must overlap.
  EXPECT_EQ(Geo_BoxOverlap(x0, y0, x1, y1, 2, 4, 3, 9, 0), 0);
}
