// Equal-angle and equal-area projections of lines, poles and great circles.
#include <gtest/gtest.h>

#include <cmath>

#include "stereodatakit/projection.h"

namespace {
struct PlungeCase {
  ProjectionKind kind;
  float plunge, r;
};

// With t = 90 - plunge, the equal-angle radius is R tan(t/2) and the equal-area radius R √2
// sin(t/2). A plunge of 30 gives t/2 = 30, hence 100 · 0.57735 = 57.735 and 141.42 · 0.5 = 70.711.
TEST(StereoProjection, RadiusOfAPlunge) {
  const PlungeCase cases[] = {
      {ProjectionKind::EqualAngle, 90, 0},        {ProjectionKind::EqualAngle, 0, 100},
      {ProjectionKind::EqualAngle, 30, 57.735f},  {ProjectionKind::EqualAngle, 60, 26.795f},
      {ProjectionKind::EqualArea, 90, 0},         {ProjectionKind::EqualArea, 0, 100},
      {ProjectionKind::EqualArea, 30, 70.711f},   {ProjectionKind::EqualArea, 60, 36.603f},
  };
  for (const auto& c : cases) {
    CStereoProjection net(c.kind, 100.0f);
    EXPECT_NEAR(net.RadiusOfPlunge(c.plunge), c.r, 0.01f) << int(c.kind) << " " << c.plunge;
  }
}

TEST(StereoProjection, LinesAndPolesByHemisphere) {
  // The last argument picks the hemisphere: true is the lower, false the upper.
  CStereoProjection lower(ProjectionKind::EqualAngle, 100.0f, true), upper(ProjectionKind::EqualAngle, 100.0f, false);
  ProjectedPoint p = lower.Line(SXian3D(30, 90));
  EXPECT_NEAR(p.x, 57.735f, 0.01f);
  EXPECT_NEAR(p.y, 0.0f, 0.01f);
  p = upper.Line(SXian3D(30, 90));  // the upper end lies west
  EXPECT_NEAR(p.x, -57.735f, 0.01f);
  // Pole of 090/40: the line 270/50, west of the centre.
  p = lower.Pole(SMian3D(40, 90));
  // The pole plunges 90 - 40 = 50 degrees, which leaves (90 - 50) / 2 = 20 for the tangent: 36.4
  // to the west.
  EXPECT_NEAR(p.x, -100.0f * std::tan(20.0f * 3.14159265f / 180.0f), 0.01f);
  EXPECT_NEAR(p.y, 0.0f, 0.01f);
}

TEST(StereoProjection, GreatCircleRunsFromStrikeToStrikeThroughTheDipLine) {
  for (ProjectionKind kind : {ProjectionKind::EqualAngle, ProjectionKind::EqualArea}) {
    CStereoProjection net(kind, 100.0f);
    const SMian3D plane(40, 90);
    const auto pts = net.GreatCircle(plane, 90);
    // 90 steps have 91 end points, so the middle one, index 45, falls on the dip line.
    ASSERT_EQ(pts.size(), 91u);
    EXPECT_NEAR(pts.front().x, 0.0f, 0.01f);  // strike 000 on the rim
    EXPECT_NEAR(pts.front().y, 100.0f, 0.01f);
    EXPECT_NEAR(pts.back().x, 0.0f, 0.01f);  // strike 180 on the rim
    EXPECT_NEAR(pts.back().y, -100.0f, 0.01f);
    const ProjectedPoint dip = net.Line(SXian3D(40, 90));
    EXPECT_NEAR(pts[45].x, dip.x, 0.01f);
    EXPECT_NEAR(pts[45].y, dip.y, 0.01f);
    // The extra 0.01 allows for float rounding at the rim.
    for (const auto& q : pts) EXPECT_LE(std::hypot(q.x, q.y), 100.01f);
  }
}

TEST(StereoProjection, PointsReadBackAsLines) {
  for (ProjectionKind kind : {ProjectionKind::EqualAngle, ProjectionKind::EqualArea}) {
    for (bool lowerHalf : {true, false}) {
      CStereoProjection net(kind, 50.0f, lowerHalf);
      const SXian3D line(35, 250);
      const ProjectedPoint p = net.Line(line);
      SXian3D back;
      // On the upper net the point is plotted on the opposite side, yet LineAt must return the
      // same downward line, 35 towards 250.
      ASSERT_EQ(net.LineAt(p.x, p.y, back), 1);
      EXPECT_NEAR(back.fDip, 35.0f, 1e-3f);
      EXPECT_NEAR(back.fDipDir, 250.0f, 1e-3f);
      // The net's radius is 50 here, so x = 60 lies beyond the rim.
      EXPECT_EQ(net.LineAt(60.0f, 0.0f, back), 0);  // outside the net
    }
  }
}
}  // namespace
