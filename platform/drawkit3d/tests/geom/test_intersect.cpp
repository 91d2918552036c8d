// Crossings of segments, lines, circles and arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/geometry.h"

namespace {

struct SegCase {
  const char* name;
  float x1, y1, x2, y2, x3, y3, x4, y4;
  int expected;  // JH_GetInterPoint_LineSection_LineSection
  float px, py;  // the point written for 1 (and 2)
};

TEST(SegmentSegment, TableOfMeetings) {
  const float tol = 1e-5f;
  const SegCase cases[] = {
      {"crossing", 0, 0, 2, 2, 0, 2, 2, 0, 1, 1, 1},
      {"touching at an end (T)", 0, 0, 4, 0, 2, 0, 2, 3, 1, 2, 0},
      {"end on end at an angle", 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0},
      {"collinear end to end", 0, 0, 1, 0, 1, 0, 3, 0, 1, 1, 0},
      {"gap within tol", 0, 0, 4, 0, 2, 0.000005f, 2, 3, 1, 2, 0},
      {"gap beyond tol", 0, 0, 4, 0, 2, 0.001f, 2, 3, 0, 0, 0},
      {"lines cross beyond the ends", 0, 0, 1, 0, 2, -1, 2, 1, 0, 0, 0},
      {"parallel apart", 0, 0, 4, 0, 0, 1, 4, 1, 0, 0, 0},
      {"collinear apart", 0, 0, 1, 0, 2, 0, 3, 0, 0, 0, 0},
      {"collinear overlap", 0, 0, 4, 0, 3, 0, 1, 0, 2, 1, 0},
      {"overlap within tol at a slant", 0, 0, 10, 0, 5, 0, 15, 0.000001f, 2, 5, 0},
      {"end within tol, lines cross off the segment", 0, 0, 10, 0, 5, 0.000005f, 15, 1, 1, 5, 0},
  };
  for (const SegCase& c : cases) {
    float x = -99, y = -99;
    const int r = JH_GetInterPoint_LineSection_LineSection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y, tol);
    EXPECT_EQ(r, c.expected) << c.name;
    if (r != 0) {
      EXPECT_NEAR(x, c.px, 1e-5) << c.name;
      EXPECT_NEAR(y, c.py, 1e-5) << c.name;
    }
    // The plain segment test says yes to every meeting, overlap included.
    float u = 0, v = 0;
    EXPECT_EQ(JH_GetInterPoint_LineSection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, u, v, tol), r != 0 ? 1 : 0)
        << c.name;
  }
}

TEST(SegmentSegment, WrapperInThousandthUnits) {
  float x = 0, y = 0;
  // 0.001-unit segments crossing: at the caller's scale the tolerance is 1000 times finer.
  EXPECT_EQ(JH_GetInterPoint_LineSection_New(0, 0, 0.002f, 0.002f, 0, 0.002f, 0.002f, 0, x, y, 1e-5f), 1);
  EXPECT_NEAR(x, 0.001f, 1e-8);
  EXPECT_NEAR(y, 0.001f, 1e-8);
}

TEST(Lines, UnboundedCrossingsAndParallels) {
  float x = 7, y = 7;
  EXPECT_EQ(line_point_inter(0, 0, 1, 0, 5, 1, 5, 2, x, y), 1);  // beyond both point pairs
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_EQ(line_point_inter(0, 0, 1, 0, 0, 1, 1, 1, x, y), 0);
  EXPECT_EQ(JH_GetInterPoint_Line(0, 0, 1, 0, 0, 1, 1, 1.000001f, x, y, 1e-5f), 0);  // nearly parallel
  float a1, b1, c1, a2, b2, c2;
  line_func(0, 1, 2, 1, a1, b1, c1);  // y = 1
  line_func(3, 0, 3, 5, a2, b2, c2);  // x = 3
  EXPECT_EQ(line_func_inter(a1, b1, c1, a2, b2, c2, x, y), 1);
  EXPECT_FLOAT_EQ(x, 3.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  x = 42;
  EXPECT_EQ(line_func_inter(a1, b1, c1, a1, b1, c1 + 1, x, y), 0);
  EXPECT_FLOAT_EQ(x, 42.0f);  // untouched: the caller's fallback applies
}

// A slip circle: centre (0, 3), radius 5, only its lower half (pi .. 2*pi).
TEST(SegmentArc, SlipCircleUnderAGroundLine) {
  const float pi = 3.1415927f, tol = 1e-5f;
  float p1x, p1y, p2x, p2y;
  ASSERT_EQ(JH_GetInterPoint_LineSection_Arc(-10, 0, 10, 0, 0, 3, 5, pi, 2 * pi, p1x, p1y, p2x, p2y, tol), 2);
  EXPECT_NEAR(p1x, -4.0f, 1e-5);  // ordered from the segment's first point
  EXPECT_NEAR(p2x, 4.0f, 1e-5);
  EXPECT_NEAR(p1y, 0.0f, 1e-5);
  ASSERT_EQ(JH_GetInterPoint_LineSection_Arc(10, 0, -10, 0, 0, 3, 5, pi, 2 * pi, p1x, p1y, p2x, p2y, tol), 2);
  EXPECT_NEAR(p1x, 4.0f, 1e-5);
  // A line above the centre meets only the upper half.
  EXPECT_EQ(JH_GetInterPoint_LineSection_Arc(-10, 6, 10, 6, 0, 3, 5, pi, 2 * pi, p1x, p1y, p2x, p2y, tol), 0);
  EXPECT_EQ(JH_GetInterPoint_Circle_LineSection(0, 3, 5, -10, 6, 10, 6, p1x, p1y, p2x, p2y, tol), 2);
  // A segment ending inside the circle crosses once; one ending on it (at an end) too.
  EXPECT_EQ(JH_GetInterPoint_LineSection_Arc(-10, 0, 0, 0, 0, 3, 5, pi, 2 * pi, p1x, p1y, p2x, p2y, tol), 1);
  EXPECT_EQ(JH_GetInterPoint_LineSection_Arc(-10, 0, -4, 0, 0, 3, 5, pi, 2 * pi, p1x, p1y, p2x, p2y, tol), 1);
  // Tangent to the lowest point.
  EXPECT_EQ(JH_GetInterPoint_LineSection_Arc(-10, -2, 10, -2, 0, 3, 5, pi, 2 * pi, p1x, p1y, p2x, p2y, tol), 1);
  EXPECT_NEAR(p1x, 0.0f, 1e-4);
  // An arc past 2*pi: the right half, 3*pi/2 .. 5*pi/2, keeps only (4, 0).
  ASSERT_EQ(JH_GetInterPoint_LineSection_Arc(-10, 0, 10, 0, 0, 3, 5, 1.5f * pi, 2.5f * pi, p1x, p1y, p2x, p2y, tol), 1);
  EXPECT_NEAR(p1x, 4.0f, 1e-5);
}

// Meetings within the tolerance from outside the other figure's box are still
// found; those beyond it are not.
TEST(SegmentArc, MeetingsJustOutsideTheBoxWithinTheTolerance) {
  const float tol = 0.01f;
  struct Case {
    const char* name;
    float x1, y1, x2, y2;
    int hits;
  } const cases[] = {
      {"tangent below, half a tolerance out", -10, -2.005f, 10, -2.005f, 1},
      {"a tolerance and a half below", -10, -2.015f, 10, -2.015f, 0},
      {"ending half a tolerance before the leftmost point", -8, 3, -5.005f, 3, 1},
      {"ending three tolerances before it", -8, 3, -5.03f, 3, 0},
  };
  for (const Case& c : cases) {
    float p1x, p1y, p2x, p2y;
    EXPECT_EQ(JH_GetInterPoint_Circle_LineSection(0, 3, 5, c.x1, c.y1, c.x2, c.y2, p1x, p1y, p2x, p2y, tol), c.hits)
        << c.name;
  }
  float x = 0, y = 0;
  EXPECT_EQ(JH_GetInterPoint_LineSection(0, 0, 4, 0, 4.005f, -1, 4.005f, 1, x, y, tol), 1);  // half a tol beyond the end
  EXPECT_EQ(JH_GetInterPoint_LineSection(0, 0, 4, 0, 4.03f, -1, 4.03f, 1, x, y, tol), 0);
}

TEST(CircleCircle, TwoTangentNoneAndArcRanges) {
  float p1x, p1y, p2x, p2y;
  ASSERT_EQ(JH_GetInterPoint_Circle_Circle(0, 0, 5, 6, 0, 5, p1x, p1y, p2x, p2y, 1e-5f), 2);
  EXPECT_NEAR(p1x, 3.0f, 1e-5);
  EXPECT_NEAR(p1y, 4.0f, 1e-5);  // left of the ray from the first centre to the second
  EXPECT_NEAR(p2y, -4.0f, 1e-5);
  ASSERT_EQ(JH_GetInterPoint_Circle_Circle(0, 0, 1, 2, 0, 1, p1x, p1y, p2x, p2y, 1e-5f), 1);
  EXPECT_NEAR(p1x, 1.0f, 1e-5);
  EXPECT_EQ(JH_GetInterPoint_Circle_Circle(0, 0, 1, 5, 0, 1, p1x, p1y, p2x, p2y, 1e-5f), 0);
  EXPECT_EQ(JH_GetInterPoint_Circle_Circle(0, 0, 1, 0, 0, 2, p1x, p1y, p2x, p2y, 1e-5f), 0);
  // Only the lower half of the first circle: (3, -4) is the one common point.
  ASSERT_EQ(JH_GetInterPoint_Arc_Arc(0, 0, 5, 3.1415927f, 6.2831855f, 6, 0, 5, 0, 6.2831855f, p1x, p1y, p2x, p2y, 1e-5f), 1);
  EXPECT_NEAR(p1y, -4.0f, 1e-5);
}

TEST(PolygonCrossing, SegmentAndArcAgainstARectangle) {
  const float xs[] = {0, 2, 2, 0}, ys[] = {-3, -3, -1, -1};
  EXPECT_EQ(JH_TestCrossRegon_LineSection_TuPolygon(4, xs, ys, -1, -2, 3, -2, 1e-5f), 1);        // through
  EXPECT_EQ(JH_TestCrossRegon_LineSection_TuPolygon(4, xs, ys, 0.5f, -2, 1.5f, -2, 1e-5f), 1);   // inside
  EXPECT_EQ(JH_TestCrossRegon_LineSection_TuPolygon(4, xs, ys, -1, 0, 3, 0, 1e-5f), 0);          // above
  // Lower half of a circle about the origin of radius 2 cuts the rectangle; radius 0.5 does not.
  EXPECT_EQ(_JH_TestCrossRegon_Arc_TuPolygon(4, xs, ys, 0, 0, 2, 3.1415927f, 6.2831855f, 1e-5f), 1);
  EXPECT_EQ(_JH_TestCrossRegon_Arc_TuPolygon(4, xs, ys, 0, 0, 0.5f, 3.1415927f, 6.2831855f, 1e-5f), 0);
  EXPECT_EQ(_JH_TestCrossRegon_Arc_TuPolygon(4, xs, ys, 0, 0, 2, 0.0f, 3.1415927f, 1e-5f), 0);  // upper half
}

TEST(BreakPoint, SpaceSegmentsCrossingAwayFromSharedEnds) {
  const float a1[] = {0, 0, 0}, a2[] = {2, 2, 2}, b1[] = {0, 2, 0}, b2[] = {2, 0, 2};
  float p[3] = {0, 0, 0};
  ASSERT_EQ(get_break_point(a1, a2, b1, b2, p, 0.01f), 1);
  EXPECT_NEAR(p[0], 1.0f, 1e-6);
  EXPECT_NEAR(p[1], 1.0f, 1e-6);
  const float c2[] = {0, 0, 5};
  EXPECT_EQ(get_break_point(a1, a2, a1, c2, p, 0.01f), 0);  // shared end
  const float t1[] = {1, 1, 1}, t2[] = {1, 5, 1};
  EXPECT_EQ(get_break_point(a1, a2, t1, t2, p, 0.01f), 1);  // a T: the end of one on the other's inside
  const float s1[] = {0, 2, 0.5f}, s2[] = {2, 0, 2.5f};
  EXPECT_EQ(get_break_point(a1, a2, s1, s2, p, 0.01f), 0);  // skew, 0.35 apart
  const float q1[] = {0, 1, 0}, q2[] = {2, 3, 2};
  EXPECT_EQ(get_break_point(a1, a2, q1, q2, p, 0.01f), 0);  // parallel
}

}  // namespace
