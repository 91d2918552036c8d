/*
 * Checks the geomhelp functions against results worked out by hand, with tables of cases where one
 * check suits many inputs. The cases cover ordinary values as well as the refusals, fallbacks and
 * untouched outputs that callers can meet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stencils/geomhelp.h"

namespace {

struct OffsetCase {
  const char* name;
  std::vector<float> x, y;
  float g;
  std::vector<float> ex, ey;
};
// In the straight case point 0 has point 2 as its predecessor. Its incoming edge therefore runs
// from 20 back to 0, and the left normal points down, giving y = -1 while the other two get 1.
const OffsetCase kOffsets[] = {
    {"counter-clockwise square moves inward", {0, 1, 1, 0}, {0, 0, 1, 1}, 0.1f, {0.1f, 0.9f, 0.9f, 0.1f},
     {0.1f, 0.1f, 0.9f, 0.9f}},
    {"clockwise square moves outward", {0, 0, 1, 1}, {0, 1, 1, 0}, 0.1f, {-0.1f, -0.1f, 1.1f, 1.1f},
     {-0.1f, 1.1f, 1.1f, -0.1f}},
    {"straight corners take the incoming edge's normal", {0, 10, 20}, {0, 0, 0}, 1.0f, {0, 10, 20}, {-1, 1, 1}},
};

TEST(PolygonOffset, ArrayAndRegionFormsAgree) {
  for (const auto& c : kOffsets) {
    const int n = static_cast<int>(c.x.size());
    std::vector<float> ox(c.x.size()), oy(c.x.size());
    offset(n, c.x.data(), c.y.data(), ox.data(), oy.data(), c.g);
    CFRegion src, out;
    // Source points carry 0.5 so that the check for C == 0 shows that offset does not pass the
    // value on.
    for (int i = 0; i < n; ++i) src.Add(CFShoot(c.x[i], c.y[i], 0.5f));
    out.Add(CFShoot(99, 99, 1));  // emptied first
    offset(src, out, c.g);
    ASSERT_EQ(out.GetSize(), n) << c.name;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(ox[i], c.ex[i], 1e-5) << c.name << " " << i;
      EXPECT_NEAR(oy[i], c.ey[i], 1e-5) << c.name << " " << i;
      EXPECT_NEAR(out[i].x, c.ex[i], 1e-5) << c.name;
      EXPECT_NEAR(out[i].y, c.ey[i], 1e-5) << c.name;
      EXPECT_EQ(out[i].C, 0.0f);
    }
  }
}

TEST(LeftLine, MovesToTheRightOfTheDirection) {
  double x1, y1, x2, y2;
  left_line(0, 0, 10, 0, 1, x1, y1, x2, y2);
  EXPECT_DOUBLE_EQ(y1, -1);
  EXPECT_DOUBLE_EQ(y2, -1);
  EXPECT_DOUBLE_EQ(x2, 10);
  // The outputs start with z = 7, different from the inputs' 5, so a write to z would show.
  CFPoint a(0, 0, 5), b(0, 10, 5), oa(0, 0, 7), ob(0, 0, 7);
  leftline(a, b, 2, oa, ob);
  EXPECT_FLOAT_EQ(oa.x, 2);
  EXPECT_FLOAT_EQ(ob.y, 10);
  EXPECT_FLOAT_EQ(oa.z, 7);  // only x and y are written
}

TEST(CrossPoint, CoplanarCrossingAndItsRefusals) {
  // Both segments are at their midpoints at (1, 1, 2), and that point is expected in out.
  const float P1[3] = {0, 0, 0}, P2[3] = {2, 2, 4}, Q1[3] = {0, 2, 1}, Q2[3] = {2, 0, 3};
  float out[3] = {9, 9, 9};
  EXPECT_EQ(get_cross_point(P1, P2, Q1, Q2, out, 0.001f), 1);
  EXPECT_NEAR(out[0], 1, 1e-5);
  EXPECT_NEAR(out[1], 1, 1e-5);
  EXPECT_NEAR(out[2], 2, 1e-5);

  const float R1[3] = {0, 2, 2}, R2[3] = {2, 0, 4};  // Q raised by 1: skew
  // In the xy view the lines still cross at (1, 1), but z is 2 on P and 3 on R, so the triple
  // product is not zero.
  EXPECT_EQ(get_cross_point(P1, P2, R1, R2, out, 0.001f), 0);

  const float S1[3] = {2, 2, 4}, S2[3] = {4, 0, 4};  // starts at P's end
  EXPECT_EQ(get_cross_point(P1, P2, S1, S2, out, 0.001f), 0);

  // The lines cross beyond the end of Q: the point is written, the answer is 0.
  const float T1[3] = {3, 5, 8}, T2[3] = {5, 3, 8};
  // The lines meet at (4, 4, 8), halfway along T but twice as far out as P2, so the test on P
  // fails after the point has been written.
  float far[3] = {0, 0, 0};
  EXPECT_EQ(get_cross_point(P1, P2, T1, T2, far, 0.001f), 0);
  EXPECT_NEAR(far[0], 4, 1e-4);
}

TEST(CrossPoint, SegmentsOnOneLineTestTheCallersPoint) {
  // No projection of two segments on one line crosses: the point the caller
  // gave is kept and tested against both segments.
  const float P1[3] = {0, 0, 0}, P2[3] = {2, 0, 0}, Q1[3] = {1, 0, 0}, Q2[3] = {3, 0, 0};
  // 1.5 lies on both segments, as 1.5 + 0.5 = 2 on P and 0.5 + 1.5 = 2 on Q. For 2.5 the sum on P
  // is 3, not 2.
  float shared[3] = {1.5f, 0, 0};
  EXPECT_EQ(get_cross_point(P1, P2, Q1, Q2, shared, 0.001f), 1);
  EXPECT_FLOAT_EQ(shared[0], 1.5f);
  float outside[3] = {2.5f, 0, 0};  // on Q only
  EXPECT_EQ(get_cross_point(P1, P2, Q1, Q2, outside, 0.001f), 0);
  EXPECT_FLOAT_EQ(outside[0], 2.5f);
}

struct CmpCase {
  double a, b, eps;
  int cmp;
};
// The limit is eps * (1 + smaller magnitude): 1.0 and 1.05 with eps 0.1 have a limit of 0.2 and
// are equal, while 1000 and 1001 with eps 0.0001 have about 0.1 and are not.
const CmpCase kCmp[] = {
    {1.0, 1.05, 0.1, 0}, {100, 105, 0.01, -1}, {105, 100, 0.01, 1},
    {0, 0.05, 0.1, 0},   {1000, 1001, 0.0001, -1}, {-3, -3, 0, 1},  // eps 0: nothing is equal, a >= b
};

TEST(TolerantCompare, RelativeToTheSmallerMagnitude) {
  for (const auto& c : kCmp) {
    EXPECT_EQ(cmp(c.a, c.b, c.eps), c.cmp) << c.a << " " << c.b;
    EXPECT_EQ(eq(c.a, c.b, c.eps), c.cmp == 0) << c.a << " " << c.b;
  }
}

TEST(Interpolation, LinearInsertAndInterPolation) {
  // x = 15 lies beyond the second point, so the line is extended to 150. The next two calls have
  // equal abscissas, where flag alone decides.
  EXPECT_FLOAT_EQ(LinearInsert(0, 0, 10, 100, 15, 0), 150);
  EXPECT_FLOAT_EQ(LinearInsert(5, 1, 5, 2, 9, 1), 2);
  EXPECT_FLOAT_EQ(LinearInsert(5, 1, 5, 2, 9, 0), 1);
  EXPECT_DOUBLE_EQ(InterPolation(0, 0, 4, 0, 1, 0, 10, 20), 12.5);
  EXPECT_DOUBLE_EQ(InterPolation(0, 0, 4, 0, -1, 0, 10, 20), 12.5);  // distance is unsigned
  EXPECT_DOUBLE_EQ(InterPolation(1, 1, 1, 1, 5, 5, 10, 20), 10);
}

TEST(ArcPoint, WalksEitherWayAndFallsBackToTheCentre) {
  double x, y;
  // An arc length of π on radius 2 is a quarter turn, so the point is straight above the centre
  // (1, 1), or below it when k is -1.
  EXPECT_EQ(JH_GetXYOnArc(2, 0, 3.14159265358979, 1, 1, 1, &x, &y, 0.01), 1);
  EXPECT_NEAR(x, 1, 1e-6);
  EXPECT_NEAR(y, 3, 1e-6);
  JH_GetXYOnArc(2, 0, 3.14159265358979, 1, 1, -1, &x, &y, 0.01);
  EXPECT_NEAR(y, -1, 1e-6);
  // The radius 0.001 is below the limit 0.01, so the centre comes back exactly.
  EXPECT_EQ(JH_GetXYOnArc(0.001, 0, 1, 5, 6, 1, &x, &y, 0.01), 1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

TEST(SortedArrays, FloatsStayAscendingWithoutNearDuplicates) {
  CArray<float, float> a;
  a.Add(1);
  a.Add(3);
  EXPECT_EQ(Add_Float_To_FloatArray(a, 2), 1);
  // The value differs from the stored 3 by less than 1e-6 and is refused; the final size of 5
  // confirms it.
  EXPECT_EQ(Add_Float_To_FloatArray(a, 3.0000005f), 0);
  EXPECT_EQ(Add_Float_To_FloatArray(a, 9), 1);
  EXPECT_EQ(Add_Float_To_FloatArray(a, -1), 1);
  ASSERT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a[0], -1);
  EXPECT_EQ(a[2], 2);
  EXPECT_EQ(a[4], 9);
}

TEST(SortedArrays, PointsOrderedByXThenYThenZ) {
  for (int desc : {0, 1}) {
    CArray<CFPoint, CFPoint> a;
    // The points arrive out of order and share x, then x and y, so each axis has to decide at
    // least one place.
    const CFPoint pts[] = {{1, 5, 0}, {0, 9, 0}, {1, 2, 0}, {1, 2, 3}, {1.0005f, 2, 3}};
    int added = 0;
    for (const auto& p : pts) added += AddOneCFPoint2Array(&a, p, desc, 0.001f);
    EXPECT_EQ(added, 4);  // the last is within the tolerance of the fourth
    ASSERT_EQ(a.GetSize(), 4);
    const CFPoint asc[] = {{0, 9, 0}, {1, 2, 0}, {1, 2, 3}, {1, 5, 0}};
    for (int i = 0; i < 4; ++i) {
      // The descending result must be the exact mirror of the ascending one.
      const CFPoint& e = asc[desc ? 3 - i : i];
      EXPECT_TRUE(a[i].x == e.x && a[i].y == e.y && a[i].z == e.z) << desc << " " << i;
    }
  }
}

TEST(SortedArrays, SelectionSortCarriesCompanions) {
  // The two keys of 1 have companions 10 and 11, which shows that each companion moves with its
  // own key.
  float k[] = {3, 1, 2, 1}, c[] = {30, 10, 20, 11};
  SortFloatArray(4, k, c);
  EXPECT_EQ(std::vector<float>(k, k + 4), (std::vector<float>{1, 1, 2, 3}));
  EXPECT_EQ(std::vector<float>(c, c + 4), (std::vector<float>{10, 11, 20, 30}));
}

struct FilletCase {
  float x1, y1, x2, y2;
  float cx, cy, t1x, t1y, t2x, t2y;
};
// Each corner is a right angle at the origin with R = 1, so the tangent points lie 1 from the
// corner. The third case has arms at 0 and 3π/2 and needs the reference moved to the second arm.
const FilletCase kFillets[] = {
    {10, 0, 0, 10, 1, 1, 1, 0, 0, 1},
    {0, 10, 10, 0, 1, 1, 0, 1, 1, 0},    // arms exchanged: tangents exchanged
    {10, 0, 0, -10, 1, -1, 1, 0, 0, -1},  // the opening below the x axis
    {-10, 0, 0, -10, -1, -1, -1, 0, 0, -1},
};

TEST(Fillet, LiesInTheSmallerOpening) {
  for (const auto& c : kFillets) {
    float cx, cy, ax, ay, bx, by;
    EXPECT_EQ(Fillet(0, 0, c.x1, c.y1, c.x2, c.y2, 1, cx, cy, ax, ay, bx, by), 0);
    EXPECT_NEAR(cx, c.cx, 1e-5) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_NEAR(cy, c.cy, 1e-5);
    EXPECT_NEAR(ax, c.t1x, 1e-5);
    EXPECT_NEAR(ay, c.t1y, 1e-5);
    EXPECT_NEAR(bx, c.t2x, 1e-5);
    EXPECT_NEAR(by, c.t2y, 1e-5);
  }
  // A 60° corner at (5, 5): the tangent points are R/tan(30°) from the corner.
  float cx, cy, ax, ay, bx, by;
  // The first arm is horizontal, so ax - 5 is the tangent distance itself and cy - 5 is the
  // radius. The second arm is 10 long at 60°.
  Fillet(5, 5, 15, 5, 5 + 5, 5 + 8.660254f, 2, cx, cy, ax, ay, bx, by);
  EXPECT_NEAR(ax - 5, 2 / std::tan(0.5235988f), 1e-4);
  EXPECT_NEAR(cy - 5, 2, 1e-4);
}

TEST(Fillet, CollinearPointsAreRefused) {
  // The outputs start at 1 so that the zeros prove they were written on refusal.
  float o[6] = {1, 1, 1, 1, 1, 1};
  EXPECT_EQ(Fillet(0, 0, 5, 0, 10, 0, 1, o[0], o[1], o[2], o[3], o[4], o[5]), -1);
  for (float v : o) EXPECT_EQ(v, 0);
}

}  // namespace
