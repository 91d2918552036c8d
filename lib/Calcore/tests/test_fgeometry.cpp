// Points, drawing pieces, polygon vertices and polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "calcore/FGeometry.h"
#include "drawkit3d/frect.h"

namespace {

constexpr double kPi = std::numbers::pi;

void expect_near(const CFPoint& got, const CFPoint& want, double tol = 1e-5) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Builds a region with straight edges only. The vector is gone after the return, so the region has
// to hold its own vertices.
CFRegion polygon(std::initializer_list<CFPoint> pts) {
  std::vector<CFPoint> v(pts);
  return CFRegion(v.data(), static_cast<int>(v.size()));
}

const CFRegion kSquare = polygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
// An L: the square (0,0)-(3,3) without its upper right part above y = 1 and right of x = 1.
const CFRegion kEll = polygon({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}});

CFRegion half_disc() {  // the upper half of the unit disc: one arc and the diameter
  CFRegion rg;
  // The third value belongs to the edge leaving its vertex: pi takes the arc counter-clockwise
  // from (1,0) over (0,1) to (-1,0), and the 0 of the next vertex closes the outline straight back
  // to the first.
  rg.Add(CFShoot(1, 0, static_cast<float>(kPi)));
  rg.Add(CFShoot(-1, 0, 0));
  return rg;
}

}  // namespace

// ---------------------------------------------------------------- CFPoint

TEST(GeomPoint, ToleranceTestsAndTheTwoComparisons) {
  struct Case {
    CFPoint a, b;
    float tol;
    // similar asks for a distance strictly below the tolerance. The 0.25 row can test the border
    // itself because 0.25 has an exact binary form.
    int similar, equal, unequal;
  };
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, 0.0f, 0, 1, 0},         // a zero tolerance never holds
      {{1, 2, 3}, {1, 2, 3}, 0.1f, 1, 1, 0},
      {{0, 0, 0}, {0.25f, 0, 0}, 0.25f, 0, 0, 1},    // exactly the tolerance apart
      {{0, 0, 0}, {0, 0.2f, 0}, 0.25f, 1, 0, 1},
      {{5, 5, 5}, {5.0005f, 5, 5}, 0.01f, 1, 1, 1},  // equal and unequal at once
      {{5, 5, 5}, {5, 5, 5.0005f}, 0.01f, 1, 1, 1},
      {{5, 5, 5}, {5.002f, 5, 5}, 0.01f, 1, 0, 1},
      {{0, 0, 0}, {0, 0, 1}, 0.5f, 0, 0, 1},         // z takes part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b.x << "," << c.b.y << "," << c.b.z << " tol " << c.tol);
    EXPECT_EQ(c.a.Similar(c.b, c.tol), c.similar);
    EXPECT_EQ(c.a.HitTest(c.b, c.tol), c.similar);
    EXPECT_EQ(c.a == c.b, c.equal);
    // != is not the negation of ==: points 0.0005 apart answer 1 to both, points 0.002 apart only
    // to !=. Replacing one by the inverse of the other would change results.
    EXPECT_EQ(c.a != c.b, c.unequal);
  }
}

TEST(GeomPoint, ContainIsAClosedBoxInAnyCornerOrder) {
  struct Case {
    // a and b are opposite corners, in any order on each axis, as in (2,0) and (0,2). Height
    // counts too: with both corners at z 0, a point at z 1 is out.
    CFPoint p, a, b;
    int in;
  };
  const Case cases[] = {
      {{1, 1, 0}, {0, 0, 0}, {2, 2, 0}, 1},  {{2, 1, 0}, {0, 0, 0}, {2, 2, 0}, 1},
      {{0, 0, 0}, {2, 2, 0}, {0, 0, 0}, 1},  {{1, 1, 0}, {2, 0, 0}, {0, 2, 0}, 1},
      {{2.001f, 1, 0}, {0, 0, 0}, {2, 2, 0}, 0}, {{1, 1, 1}, {0, 0, 0}, {2, 2, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.p.Contain(c.a, c.b), c.in) << c.p.x << "," << c.p.y << "," << c.p.z;
}

TEST(GeomPoint, ArithmeticAndDistance) {
  CFPoint p(1, 2, 3);
  expect_near(p + CFPoint(1, 1, 1), CFPoint(2, 3, 4));
  expect_near(p - CFPoint(1, 1, 1), CFPoint(0, 1, 2));
  (p += CFPoint(1, 0, 0)) -= CFPoint(0, 2, 0);
  // Both compound operators hand back p itself, so the chain changes it from (1,2,3) to (2,2,3) to
  // (2,0,3).
  expect_near(p, CFPoint(2, 0, 3));
  expect_near(p.Offset(CFPoint(-2, 0, -3)), CFPoint(0, 0, 0));
  EXPECT_DOUBLE_EQ(CFPoint(0, 0, 0).Distance(CFPoint(3, 4, 12)), 13.0);
}

TEST(GeomPoint, RotateMirrorStretch) {
  expect_near(CFPoint(1, 0, 0).Rotate(CFPoint(), kPi / 2), CFPoint(0, 1, 0));
  expect_near(CFPoint(3, 1, 0).Rotate(CFPoint(2, 1, 0), kPi), CFPoint(1, 1, 0));
  // The radius is the space distance, so a point above the centre moves out.
  expect_near(CFPoint(1, 0, 1).Rotate(CFPoint(), kPi / 2), CFPoint(0, std::sqrt(2.0f), 1));

  expect_near(CFPoint(1, 2, 0).Mirror(CFPoint(0, 0, 0), CFPoint(5, 0, 0)), CFPoint(1, -2, 0));
  expect_near(CFPoint(1, 2, 0).Mirror(CFPoint(0, 0, 0), CFPoint(1, 1, 0)), CFPoint(2, 1, 0));
  expect_near(CFPoint(0, 3, 0).Mirror(CFPoint(1, 0, 0), CFPoint(1, 1, 0)), CFPoint(2, 3, 0));

  expect_near(CFPoint(2, 4, 6).Stretch(CFPoint(1, 1, 1), 2.0), CFPoint(3, 7, 11));
  expect_near(CFPoint(2, 4, 6).Stretch(CFPoint(1, 1, 1), 0.0), CFPoint(1, 1, 1));
}

// ---------------------------------------------------------------- CFShape

TEST(GeomShape, KindsEndsAndLengths) {
  const float c45 = static_cast<float>(std::cos(kPi / 4));
  struct Case {
    const char* what;
    CFShape s;
    // Exactly one flag is 1 in each row. For shapes built from a position, a size and two angles,
    // a last angle of 0 makes a line, a quarter turn an arc, and 6.3, just over a full turn, a
    // circle.
    int point, line, arc, circle;
    // A negative size points the piece the opposite way, so the line ends at (-2,0) and still has
    // length 2. The middle of the circle is its top (1,2), not the point half way round at (0,1).
    CFPoint start, end, middle;
    double length;
  };
  const Case cases[] = {
      {"line (0,0)-(3,4)", CFShape(CFPoint(0, 0, 0), CFPoint(3, 4, 0)), 0, 1, 0, 0,
       {0, 0, 0}, {3, 4, 0}, {1.5f, 2, 0}, 5.0},
      {"line of negative length", CFShape(CFPoint(), -2.0f, 0.0f, 0.0f), 0, 1, 0, 0,
       {0, 0, 0}, {-2, 0, 0}, {-1, 0, 0}, 2.0},
      {"quarter arc", CFShape(CFPoint(), 1.0f, 0.0f, static_cast<float>(kPi / 2)), 0, 0, 1, 0,
       {1, 0, 0}, {0, 1, 0}, {c45, c45, 0}, kPi / 2},
      {"quarter arc, negative radius", CFShape(CFPoint(), -1.0f, 0.0f, static_cast<float>(kPi / 2)), 0, 0, 1, 0,
       {-1, 0, 0}, {0, -1, 0}, {-c45, -c45, 0}, kPi / 2},
      {"circle", CFShape(CFPoint(1, 1, 0), 1.0f, 0.0f, 6.3f), 0, 0, 0, 1,
       {2, 1, 0}, {1 + std::cos(6.3f), 1 + std::sin(6.3f), 0}, {1, 2, 0}, 6.3},
      {"point", CFShape(2.0f, 3.0f), 1, 0, 0, 0, {2, 3, 0}, {2, 3, 0}, {2, 3, 0}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.s.IsPoint(), c.point);
    EXPECT_EQ(c.s.IsLine(), c.line);
    EXPECT_EQ(c.s.IsArc(), c.arc);
    EXPECT_EQ(c.s.IsCircle(), c.circle);
    expect_near(c.s.GetStartPoint(), c.start);
    expect_near(c.s.GetEndPoint(), c.end);
    expect_near(c.s.GetMiddlePoint(), c.middle);
    EXPECT_NEAR(c.s.GetLength(), c.length, 1e-6);
  }
}

TEST(GeomShape, LineFromTwoPointsAndSignedRadius) {
  const CFShape l(CFPoint(0, 0, 7), CFPoint(3, 4, 7));
  EXPECT_FLOAT_EQ(l.R, 5.0f);
  EXPECT_FLOAT_EQ(l.A, std::atan2(4.0f, 3.0f));
  EXPECT_EQ(l.B, 0.0f);
  EXPECT_EQ(l.P.z, 0.0f);

  CFShape s(CFPoint(), -2.0f, 0.0f, 0.0f);
  EXPECT_EQ(s.GetA(), static_cast<float>(3.1415926535));
  // The negative length adds half a turn to the angle. The ten-decimal literal matters:
  // EXPECT_DOUBLE_EQ would reject kPi, which differs by about 9e-11.
  EXPECT_DOUBLE_EQ(s.GetStartAngle(), 3.1415926535);
  EXPECT_EQ(s.GetR(), 2.0f);
  s.SetR(3.0f);  // the sign stays
  EXPECT_EQ(s.R, -3.0f);
  s.SetA(0.5f);  // stored so that the effective angle is the one given, less a full turn
  // About 3.64 is stored; with the half turn from the negative sign that makes 6.78, which is 0.5
  // plus a full turn.
  EXPECT_EQ(s.A, static_cast<float>(0.5 + 3.1415926535));
  s.SetB(1.0f);
  EXPECT_DOUBLE_EQ(s.GetEndAngle(), s.GetStartAngle() + 1.0);
}

TEST(GeomShape, DistanceAndSide) {
  // The distance is measured to the ring and is positive on both sides: the centre is 2 away, and
  // (0,-5) is 5 - 2 = 3 away.
  const CFShape ring(CFPoint(), -2.0f, 0.0f, 6.3f);
  EXPECT_NEAR(ring.Distance(CFPoint(2, 0, 0)), 0.0, 1e-9);
  EXPECT_NEAR(ring.Distance(CFPoint(0, 0, 0)), 2.0, 1e-9);
  EXPECT_NEAR(ring.Distance(CFPoint(0, -5, 0)), 3.0, 1e-6);
  const CFShape unit(CFPoint(), 0.0f);  // a unit line along x
  EXPECT_NEAR(unit.Distance(CFPoint(5, 3, 0)), 3.0, 1e-6);  // the line is unbounded
  EXPECT_NEAR(unit.Distance(CFPoint(-5, -3, 0)), 3.0, 1e-6);

  // The side is taken against the stored direction, whatever the sign of R.
  const CFShape back(CFPoint(), -1.0f, 0.0f, 0.0f);
  EXPECT_EQ(back.AtLeft(CFPoint(1, 1, 0)), 1);
  EXPECT_EQ(back.AtLeft(CFPoint(1, -1, 0)), 0);
  EXPECT_EQ(back.AtLeft(CFPoint(5, 0, 0)), 0);  // on the line is not left
}

TEST(GeomShape, OnShapeFollowsThePieceItself) {
  const float q = static_cast<float>(kPi / 2);
  const float c45 = static_cast<float>(std::cos(kPi / 4));
  struct Case {
    const char* what;
    CFShape s;
    CFPoint p;
    int on;
  };
  // Unlike Distance, this test ends with the piece. The tolerance of 0.1 reaches a little past the
  // ends: a line to (4,0) accepts x = 4.05 but not 5. An arc needs the point within its sweep as
  // well as near its radius, and a negative radius puts the arc on the opposite side of its
  // centre.
  const Case cases[] = {
      {"near a line", CFShape(CFPoint(), CFPoint(4, 0, 0)), {2, 0.05f, 0}, 1},
      {"off a line", CFShape(CFPoint(), CFPoint(4, 0, 0)), {2, 0.2f, 0}, 0},
      {"beyond a line's end", CFShape(CFPoint(), CFPoint(4, 0, 0)), {5, 0, 0}, 0},
      {"just past a line's end", CFShape(CFPoint(), CFPoint(4, 0, 0)), {4.05f, 0, 0}, 1},
      {"line of negative length", CFShape(CFPoint(), -4.0f, 0.0f, 0.0f), {-3, 0, 0}, 1},
      {"line of negative length, other side", CFShape(CFPoint(), -4.0f, 0.0f, 0.0f), {3, 0, 0}, 0},
      {"on an arc", CFShape(CFPoint(), 1.0f, 0.0f, q), {c45, c45, 0}, 1},
      {"on the arc's circle, outside the sweep", CFShape(CFPoint(), 1.0f, 0.0f, q), {-c45, -c45, 0}, 0},
      {"near an arc's start", CFShape(CFPoint(), 1.0f, 0.0f, q), {1, -0.05f, 0}, 1},
      {"clockwise arc", CFShape(CFPoint(), 1.0f, 0.0f, -q), {c45, -c45, 0}, 1},
      {"clockwise arc, other quarter", CFShape(CFPoint(), 1.0f, 0.0f, -q), {c45, c45, 0}, 0},
      {"arc of negative radius", CFShape(CFPoint(), -1.0f, 0.0f, q), {-c45, -c45, 0}, 1},
      {"arc of negative radius, other side", CFShape(CFPoint(), -1.0f, 0.0f, q), {c45, c45, 0}, 0},
      {"circle", CFShape(CFPoint(1, 1, 0), 2.0f, 0.0f, 6.3f), {1, -1.05f, 0}, 1},
      {"inside a circle", CFShape(CFPoint(1, 1, 0), 2.0f, 0.0f, 6.3f), {1, 1, 0}, 0},
      {"point", CFShape(2.0f, 3.0f), {2.05f, 3, 0}, 1},
      {"beside a point", CFShape(2.0f, 3.0f), {2.2f, 3, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.s.OnShape(c.p, 0.1f), c.on) << c.what;
    EXPECT_EQ(c.s.HitTest(c.p, 0.1f), c.on) << c.what;
  }
}

TEST(GeomShape, TransformsCarryTheEndsAlong) {
  // Moving the piece must move its end points the same way as points.
  const CFShape arc(CFPoint(1, 1, 0), 1.5f, 0.25f, 0.5f);
  const CFPoint a(0, -1, 0), b(3, 0.5f, 0), c(2, -1, 0);
  {
    CFShape s = arc;
    s.Mirror(a, b);
    // A mirror reverses the sense in which the arc runs, so 0.5 has to turn into -0.5. Start still
    // maps to start; without the change the end would land on the wrong side of it.
    EXPECT_EQ(s.B, -0.5f);
    CFPoint st = arc.GetStartPoint(), en = arc.GetEndPoint();
    expect_near(s.GetStartPoint(), st.Mirror(a, b));
    expect_near(s.GetEndPoint(), en.Mirror(a, b));
  }
  {
    CFShape s = arc;
    s.Rotate(c, 1.1);
    CFPoint st = arc.GetStartPoint(), en = arc.GetEndPoint();
    expect_near(s.GetStartPoint(), st.Rotate(c, 1.1));
    expect_near(s.GetEndPoint(), en.Rotate(c, 1.1));
  }
  {
    CFShape s = arc;
    s.Stretch(c, 2.0);
    CFPoint st = arc.GetStartPoint();
    // The scaling has to act on both the centre and the radius, 1.5 to 3, or the start would miss
    // the scaled point.
    expect_near(s.GetStartPoint(), st.Stretch(c, 2.0));
    EXPECT_EQ(s.R, 3.0f);
  }
  {
    CFShape s = arc;
    s.Offset(CFPoint(1, 2, 0));
    expect_near(s.GetMiddlePoint(), arc.GetMiddlePoint() + CFPoint(1, 2, 0));
  }
}

// ---------------------------------------------------------------- CFShoot

TEST(GeomShoot, FullCircleIsAnArcHereButNotForAShape) {
  // A polygon vertex whose edge sweeps more than a full turn counts as arc and circle at once,
  // while a CFShape with the same 6.3 denies being an arc.
  const CFShoot v(CFPoint(1, 2, 3), 6.3f);
  EXPECT_EQ(v.z, 0.0f);
  EXPECT_EQ(v.IsArc(), 1);
  EXPECT_EQ(v.IsCircle(), 1);
  EXPECT_EQ(v.IsLine(), 0);
  EXPECT_EQ(CFShape(CFPoint(), 1.0f, 0.0f, 6.3f).IsArc(), 0);
  const CFShoot s(1, 2, 0);
  EXPECT_EQ(s.IsLine(), 1);
  EXPECT_EQ(s.IsArc(), 0);
  EXPECT_EQ(CFShoot(0, 0, -1.0f).IsCircle(), 0);
}

// ---------------------------------------------------------------- CFRegion

TEST(GeomRegion, OrderIsJudgedAtTheFirstVertex) {
  struct Case {
    const char* what;
    CFRegion rg;
    // 1 means counter-clockwise. The L starts at an outer corner, where the turn agrees with the
    // sense of the whole outline. With no vertex or just one there is no turn to judge and the
    // answer is 0.
    int order;
  };
  const Case cases[] = {
      {"counter-clockwise square", kSquare, 1},
      {"clockwise square", polygon({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}), 0},
      {"counter-clockwise L", kEll, 1},
      {"rectangle", CFRegion(CFRect(2, 1, 0, 3)), 1},
      {"empty", CFRegion(), 0},
      {"one vertex", polygon({{1, 1, 0}}), 0},
      // Both edges leave the first vertex in one direction: no turn, judged counter-clockwise.
      {"two vertices", polygon({{0, 0, 0}, {1, 0, 0}}), 1},
      {"half disc, arc over the top", half_disc(), 1},
      {"half disc, arc under the bottom", CFRegion(half_disc()).Mirror(CFPoint(0, 0, 0), CFPoint(1, 0, 0)), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rg.IsOrder(), c.order) << c.what;
}

TEST(GeomRegion, InitCopiesPlanePositionsOnly) {
  CFRegion rg;
  CFShoot high(5, 5, 1.0f);
  high.z = 9.0f;
  rg.Add(high);
  const float xs[] = {1, 2, 3}, ys[] = {4, 5, 6};
  // The region already holds one vertex, so this call both reuses and grows: the kept vertex loses
  // its arc angle but not its height, and the third, newly made, has height 0.
  rg.Init(xs, ys, 3);
  ASSERT_EQ(rg.GetSize(), 3);
  expect_near(rg[0], CFPoint(1, 4, 9));  // a kept vertex keeps its z
  EXPECT_EQ(rg[0].C, 0.0f);
  expect_near(rg[2], CFPoint(3, 6, 0));
  const CFPoint pts[] = {{7, 8, 4}};
  rg.Init(pts, 1);
  ASSERT_EQ(rg.GetSize(), 1);
  expect_near(rg[0], CFPoint(7, 8, 9));
  const CFRegion fresh(pts, 1);
  EXPECT_EQ(fresh[0].z, 0.0f);
}

TEST(GeomRegion, CopiesAreIndependent) {
  CFRegion a = half_disc();
  CFRegion b(a);
  CFRegion c;
  c.Add(CFShoot(9, 9, 0));
  c = a;
  // Changed after both copies were made: shared storage would show 100 in b and c.
  a[0].x = 100;
  for (const CFRegion* r : {&b, &c}) {
    ASSERT_EQ(r->GetSize(), 2);
    EXPECT_EQ((*r)[0].x, 1.0f);
    EXPECT_EQ((*r)[0].C, static_cast<float>(kPi));
  }
  const CFRegion& same = c;
  // An assignment that emptied its target before reading the source would lose both vertices here.
  c = same;
  EXPECT_EQ(c.GetSize(), 2);  // assigning a region to itself keeps it
}

TEST(GeomRegion, InRegionIncludesTheBoundary) {
  struct Case {
    const char* what;
    CFRegion rg;
    CFPoint p;
    int in;
  };
  // The answer must not depend on vertex order, on height or on the point being in line with an
  // edge, as (3,2) is. The half disc has just two vertices, so its whole area comes from the arc:
  // (0,0.99) is in, while (0.8,0.8), at distance 1.13 from the centre, is out.
  const Case cases[] = {
      {"square, inside", kSquare, {1, 1, 0}, 1},
      {"square, outside", kSquare, {3, 1, 0}, 0},
      {"square, on an edge", kSquare, {2, 1, 0}, 1},
      {"square, at a vertex", kSquare, {0, 0, 0}, 1},
      {"square, z ignored", kSquare, {1, 1, 50}, 1},
      {"square, in line with an edge", kSquare, {3, 2, 0}, 0},
      {"L, in the lower arm", kEll, {2.5f, 0.5f, 0}, 1},
      {"L, in the notch", kEll, {2, 2, 0}, 0},
      {"L, on the inner corner", kEll, {1, 1, 0}, 1},
      {"clockwise square", polygon({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}), {1, 1, 0}, 1},
      {"half disc, under the arc", half_disc(), {0, 0.99f, 0}, 1},
      {"half disc, on the arc", half_disc(), {0, 1, 0}, 1},
      {"half disc, inside the chord's bounding box only", half_disc(), {0.8f, 0.8f, 0}, 0},
      {"half disc, below the diameter", half_disc(), {0, -0.1f, 0}, 0},
      {"empty", CFRegion(), {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rg.InRegion(c.p), c.in) << c.what;
    // The tolerance has no effect on a region: even with 100, the point (3,1), one unit outside
    // the square, is a miss.
    EXPECT_EQ(c.rg.HitTest(c.p, 100.0f), c.in) << c.what;
  }
}

TEST(GeomRegion, BoundingCornersIncludeArcBulges) {
  CFPoint lo, hi;
  EXPECT_EQ(half_disc().GetRect(lo, hi), 1);
  // Both vertices lie at y = 0, so the upper corner's y of 1 can come only from the arc.
  expect_near(lo, CFPoint(-1, 0, 0));
  expect_near(hi, CFPoint(1, 1, 0));
  EXPECT_EQ(kEll.GetRect(lo, hi), 1);
  expect_near(lo, CFPoint(0, 0, 0));
  expect_near(hi, CFPoint(3, 3, 0));
  EXPECT_EQ(CFRegion().GetRect(lo, hi), 0);
  // hi held (3,3) from the L, so an empty region has to reset it even though the answer is 0.
  expect_near(hi, CFPoint());
}

TEST(GeomRegion, IntersectCrossingAndWindow) {
  struct Case {
    const char* what;
    CFRegion query, shape;
    // crossing asks for any contact, a single shared corner included. window asks that the whole
    // shape lie in the query, shared edges allowed: the same square passes, a larger one around it
    // does not.
    int crossing, window;
  };
  // The triangle across the notch has all three corners inside the L, yet its long side passes
  // through (1.25,1.25) in the notch, so checking corners is not enough. The half disc is met at
  // the top of its arc, far from both vertices.
  const Case cases[] = {
      {"overlapping", kSquare, CFRegion(CFRect(1, 1, 3, 3)), 1, 0},
      {"inside", kSquare, CFRegion(CFRect(0.5f, 0.5f, 1, 1)), 1, 1},
      {"the same", kSquare, CFRegion(CFRect(0, 0, 2, 2)), 1, 1},
      {"apart", kSquare, CFRegion(CFRect(5, 5, 6, 6)), 0, 0},
      {"around the query", kSquare, CFRegion(CFRect(-1, -1, 3, 3)), 1, 0},
      {"touching along an edge", kSquare, CFRegion(CFRect(2, 0, 3, 2)), 1, 0},
      {"touching at a corner", kSquare, CFRegion(CFRect(2, 2, 3, 3)), 1, 0},
      {"across the notch of an L", kEll, polygon({{2, 0.5f, 0}, {0.5f, 2, 0}, {0.5f, 0.5f, 0}}), 1, 0},
      {"within one arm of an L", kEll, polygon({{2, 0.5f, 0}, {0.5f, 0.8f, 0}, {0.5f, 0.5f, 0}}), 1, 1},
      {"over the arc of a half disc", CFRegion(CFRect(-0.1f, 0.95f, 0.1f, 2)), half_disc(), 1, 0},
      {"empty shape", kSquare, CFRegion(), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.query.Intersect(c.shape, 0), c.crossing);
    EXPECT_EQ(c.query.Intersect(c.shape, 1), c.window);
  }
}

TEST(GeomRegion, TransformsActOnEveryVertex) {
  CFRegion rg = half_disc();
  rg.Mirror(CFPoint(0, 0, 0), CFPoint(1, 0, 0));  // now the lower half, run the other way
  // The vertices lie on the mirror line and do not move; the changed sign alone puts the arc into
  // the lower half.
  EXPECT_EQ(rg[0].C, -static_cast<float>(kPi));
  EXPECT_EQ(rg.InRegion(CFPoint(0, -0.5f, 0)), 1);
  EXPECT_EQ(rg.InRegion(CFPoint(0, 0.5f, 0)), 0);

  CFRegion sq = kSquare;
  sq.Mirror(CFPoint(0, 0, 0), CFPoint(0, 1, 0));
  EXPECT_EQ(sq.IsOrder(), 0);

  CFRegion moved = half_disc();
  // Each step changes and returns the same region. The first vertex goes from (1,0) to (11,0),
  // then (9,0), then (8,0), and the half disc ends up below y = 0 with radius 2.
  moved.Offset(CFPoint(10, 0, 0)).Rotate(CFPoint(10, 0, 0), kPi).Stretch(CFPoint(10, 0, 0), 2.0);
  expect_near(moved[0], CFPoint(8, 0, 0));
  EXPECT_EQ(moved[0].C, static_cast<float>(kPi));  // rotation and stretch keep the arc angle
  EXPECT_EQ(moved.InRegion(CFPoint(10, -1.9f, 0)), 1);
}
