// Angles, areas, point-in-polygon, domains with arcs, transforms and axis matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/geometry.h"

namespace {

constexpr double kPi = 3.14159265358979;

struct AngleCase {
  const char* name;
  float x2, y2;
  double expected;
};

TEST(LineAngle, QuadrantsFromZeroToTwoPi) {
  const AngleCase cases[] = {{"east", 1, 0, 0},          {"north-east", 1, 1, kPi / 4}, {"north", 0, 1, kPi / 2},
                             {"west", -1, 0, kPi},       {"south-west", -1, -1, 1.25 * kPi},
                             {"south", 0, -1, 1.5 * kPi}, {"just below east", 1, -1e-8f, 0}};
  for (const AngleCase& c : cases) {
    const float a = get_line_angle(0.0f, 0.0f, c.x2, c.y2);
    EXPECT_NEAR(a, c.expected, 1e-6) << c.name;
    EXPECT_GE(a, 0.0f) << c.name;
    EXPECT_LT(a, 6.2831855f) << c.name;
  }
  // Mixed float and double arguments take the double form.
  EXPECT_NEAR(get_line_angle(0.0f, 0.0f, -1.0, 0.0), kPi, 1e-12);
}

// Walking P=(0,0) -> Q=(1,0), then towards R: the clockwise sweep from Q->P to Q->R.
TEST(TwoLineAngle, ClockwiseFromFirstRayToSecond) {
  const AngleCase cases[] = {{"left turn", 1, 1, kPi / 2},   {"right turn", 1, -1, 1.5 * kPi},
                             {"straight on", 2, 0, kPi},     {"straight back", 0, 0, 0},
                             {"sharp left", 0, 0.01f, 0.01}, {"sharp right", 0, -0.01f, 2 * kPi - 0.01}};
  for (const AngleCase& c : cases) {
    const float a = get_two_line_angle(0.0f, 0.0f, 1.0f, 0.0f, c.x2, c.y2);
    EXPECT_NEAR(a, c.expected, 2e-5) << c.name;
    EXPECT_LT(a, 6.2831855f) << c.name;
  }
  // The sharpest left turn has the smallest value: the region tracer relies on it.
  EXPECT_LT(get_two_line_angle(0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f), get_two_line_angle(0.0f, 0.0f, 1.0f, 0.0f, 2.0f, 0.0f));
  EXPECT_LT(get_two_line_angle(0.0f, 0.0f, 1.0f, 0.0f, 2.0f, 0.0f), get_two_line_angle(0.0f, 0.0f, 1.0f, 0.0f, 1.0f, -1.0f));
}

TEST(Set2PI, ReducesInSinglePrecision) {
  EXPECT_FLOAT_EQ(JH_Set2PI(-1.5707963705062866f), 4.712389f);
  EXPECT_EQ(JH_Set2PI(6.2831854820251465f), 0.0f);
  EXPECT_NEAR(JH_Set2PI(7.0f * 3.1415927f), 3.1415927f, 2e-6f);
  const float tiny = JH_Set2PI(-1e-9f);
  EXPECT_GE(tiny, 0.0f);
  EXPECT_LT(tiny, 6.2831855f);
  EXPECT_NEAR(JH_GetAngle(1.0f, 1.0f, 1.0f, 0.0f), 1.5 * kPi, 1e-6);
}

TEST(Area, SignFollowsOrientationAndLShapeCentroid) {
  const float sx[] = {0, 1, 1, 0}, sy[] = {0, 0, 1, 1};
  EXPECT_FLOAT_EQ(area_poli(4, sx, sy), 1.0f);
  const float rx[] = {0, 0, 1, 1}, ry[] = {0, 1, 1, 0};
  EXPECT_FLOAT_EQ(area_poli(4, rx, ry), -1.0f);
  EXPECT_FLOAT_EQ(area_tri(0, 0, 2, 0, 0, 2), 2.0f);
  EXPECT_FLOAT_EQ(det_tri(0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 0.0f), -4.0f);

  // An L of three unit squares, far from the origin: the centroid is 5/6 from the corner.
  const float off = 1000.0f;
  const float lx[] = {off + 0, off + 2, off + 2, off + 1, off + 1, off + 0};
  const float ly[] = {off + 0, off + 0, off + 1, off + 1, off + 2, off + 2};
  EXPECT_NEAR(area_poli(6, lx, ly), 3.0f, 1e-4);
  float cx = 0, cy = 0;
  EXPECT_EQ(centroid_poli(6, lx, ly, cx, cy), 1);
  EXPECT_NEAR(cx, off + 5.0 / 6.0, 1e-3);
  EXPECT_NEAR(cy, off + 5.0 / 6.0, 1e-3);
  // Without area: the mean of the corners and 0.
  const float px[] = {0, 1, 2}, py[] = {0, 1, 2};
  EXPECT_EQ(centroid_poli(3, px, py, &cx, &cy), 0);
  EXPECT_FLOAT_EQ(cx, 1.0f);
}

TEST(TriangleAngles, DegreesOfARightIsoscelesTriangle) {
  const POINT_2D a{0, 0}, b{1, 0}, c{0, 1};
  EXPECT_NEAR(max_angle_of_tri(a, b, c), 90.0f, 1e-4);
  EXPECT_NEAR(min_angle_of_tri(a, b, c), 45.0f, 1e-4);
}

struct InCase {
  const char* name;
  float x, y;
  int inside;
};

TEST(InDomain, InsideOutsideAndBoundaryOfAnL) {
  const float lx[] = {0, 2, 2, 1, 1, 0}, ly[] = {0, 0, 1, 1, 2, 2};
  const InCase cases[] = {{"inside", 0.5f, 0.5f, 1},       {"in the notch", 1.5f, 1.5f, 0},
                          {"outside", 3.0f, 0.5f, 0},       {"on an edge", 2.0f, 0.5f, 1},
                          {"on a corner", 1.0f, 1.0f, 1},   {"just outside", 2.001f, 0.5f, 0},
                          {"ray through corner", -1.0f, 1.0f, 0}};
  for (const InCase& c : cases) {
    EXPECT_EQ(in_domain(6, lx, ly, c.x, c.y) != 0, c.inside == 1) << c.name;
    EXPECT_EQ(JH_TestPointIn_TuPolygon(c.x, c.y, 6, lx, ly, 1e-5f) != 0, c.inside == 1) << c.name;
  }
  EXPECT_NE(JH_TestPointIn_TuPolygon(2.001f, 0.5f, 6, lx, ly, 0.01f), 0);  // within a wider tol
}

// The one-pass test answers as in_domain and as a walk of the edge distances,
// also on the edges, at the corners, a hair off them and far from the origin.
TEST(InDomain, OnePassWithTheEdgeTestAnswersAsTheTwoTests) {
  for (const float off : {0.0f, 137.25f, 8000.0f}) {
    const float lx[] = {off, off + 2, off + 2, off + 1, off + 1, off + 0.3f, off},
                ly[] = {off, off, off + 1, off + 1, off + 2, off + 2.7f, off + 2};
    const int n = 7;
    auto edgeWithin = [&](float x, float y, float tol) {
      for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (get_dist_point_segment_2d(lx[i], ly[i], lx[j], ly[j], x, y) <= tol) return 1;
      }
      return 0;
    };
    int onEdges = 0, insides = 0, points = 0;
    for (float tol : {1e-5f, 0.01f})
      for (int a = -5; a <= 45; ++a)
        for (int b = -5; b <= 55; ++b)
          for (const float hair : {0.0f, 4e-6f, -9e-6f, 2e-5f}) {
            const float x = off + a * 0.05f + hair, y = off + b * 0.05f - hair;
            int onEdge = -1;
            const int in = in_domain_on_edge(n, lx, ly, x, y, tol, &onEdge);
            ASSERT_EQ(in != 0, in_domain(n, lx, ly, x, y) != 0) << off << " " << x << " " << y;
            ASSERT_EQ(onEdge, edgeWithin(x, y, tol)) << off << " " << x << " " << y << " " << tol;
            onEdges += onEdge, insides += in != 0, points++;
          }
    // The grid reaches both sides of the outline and its edges.
    EXPECT_GT(onEdges, 50) << off;
    EXPECT_GT(insides, 500) << off;
    EXPECT_LT(insides, points - 500) << off;
  }
  int onEdge = -1;
  EXPECT_EQ(in_domain_on_edge(0, nullptr, nullptr, 0, 0, 1e-5f, &onEdge), 0);
  EXPECT_EQ(onEdge, 0);
}

TEST(PointInDomain, HalfDiscWithAnArcEdge) {
  // Diameter from (-1, 0) to (1, 0), then the arc counter-clockwise back to (-1, 0).
  CDomainEdge e[2];
  e[0].m_fx = -1, e[0].m_fy = 0;
  e[1].m_fx = 1, e[1].m_fy = 0, e[1].m_bArc = 1, e[1].m_fxc = 0, e[1].m_fyc = 0, e[1].m_bForward = 1;
  CPointInDomain d;
  EXPECT_NEAR(d.Get_Area(2, e), kPi / 2, 1e-5);
  EXPECT_NEAR(d.Get_ZhouChang(2, e), 2 + kPi, 1e-5);
  float cx = 9, cy = 9;
  EXPECT_EQ(d.Get_Centroid(2, e, cx, cy), 1);
  EXPECT_NEAR(cx, 0.0, 1e-5);
  EXPECT_NEAR(cy, 4.0 / (3.0 * kPi), 1e-4);
  EXPECT_EQ(d.Point_In_Domain(2, e, 0.0f, 0.5f, 1e-5f), 1);
  EXPECT_EQ(d.Point_In_Domain(2, e, 0.0f, 1.0f, 1e-5f), 1);  // on the arc
  EXPECT_EQ(d.Point_In_Domain(2, e, 0.0f, 1.01f, 1e-5f), 0);
  EXPECT_EQ(d.Point_In_Domain(2, e, 0.0f, -0.5f, 1e-5f), 0);
  // Walked the other way (arc clockwise) the area keeps its size.
  CDomainEdge r[2];
  r[0].m_fx = 1, r[0].m_fy = 0;
  r[1].m_fx = -1, r[1].m_fy = 0, r[1].m_bArc = 1, r[1].m_bForward = 0;
  EXPECT_NEAR(d.Get_Area(2, r), kPi / 2, 1e-5);
  EXPECT_EQ(d.Point_In_Domain(2, r, 0.0f, 0.5f, 1e-5f), 1);
}

TEST(Arc, PointAtFractionAndLength) {
  float x = 0, y = 0;
  EXPECT_EQ(JH_GetXYOnArc(2.0f, 0.0f, 2.0f * 3.1415927f / 2.0f, 1.0f, 1.0f, 0.5f, x, y, 1e-6f), 1);
  EXPECT_NEAR(x, 1.0f + std::sqrt(2.0f), 1e-5);  // a quarter circle halfway: 45 degrees
  EXPECT_NEAR(y, 1.0f + std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(JH_GetLenArc(0, 0, 0, -1, 1, 0), kPi / 2, 1e-5);     // 270 -> 360 degrees
  EXPECT_NEAR(JH_GetLenArc(0, 0, 1, 0, 0, -1), 1.5 * kPi, 1e-5);   // counter-clockwise the long way
}

// The centre of an arc given by its ends and sagitta: the 3-4-5 and 5-12-13
// triangles give the hand values; an arc higher than half its chord has its
// centre on its own side of the chord; walking the chord the other way, or a
// negative sagitta, bulges the arc to the other side.
TEST(Arcs, CentreFromTheEndsAndTheSagitta) {
  struct Case {
    float x1, y1, x2, y2, h, xc, yc, r;
  } cases[] = {
      {0, 0, 8, 0, 2, 4, 3, 5},              // sags below a chord walked to the right
      {0, 0, 8, 6, 1, -3.2f, 12.6f, 13},     // a slope's slip arc: toe to crest
      {0, 0, 4, 0, 3, 2, -5.0f / 6, 13.0f / 6},
      {8, 0, 0, 0, 2, 4, -3, 5},             // the chord walked back: bulges up
      {0, 0, 8, 0, -2, 4, -3, 5},
  };
  for (const Case& k : cases) {
    float xc = 0, yc = 0;
    EXPECT_EQ(Get_YuanXin_From_ShiGao(k.x1, k.y1, k.x2, k.y2, k.h, xc, yc), 1) << k.h;
    EXPECT_NEAR(xc, k.xc, 1e-5) << k.x2 << " " << k.y2 << " " << k.h;
    EXPECT_NEAR(yc, k.yc, 1e-5) << k.x2 << " " << k.y2 << " " << k.h;
    EXPECT_NEAR(get_dist(xc, yc, k.x1, k.y1), k.r, 1e-5);
    EXPECT_NEAR(get_dist(xc, yc, k.x2, k.y2), k.r, 1e-5);
    // The arc's middle stands h off the chord's middle on the right of 1->2.
    const float c = get_dist(k.x1, k.y1, k.x2, k.y2);
    const float ax = 0.5f * (k.x1 + k.x2) + k.h * (k.y2 - k.y1) / c;
    const float ay = 0.5f * (k.y1 + k.y2) - k.h * (k.x2 - k.x1) / c;
    EXPECT_NEAR(get_dist(xc, yc, ax, ay), k.r, 1e-5) << k.h;
  }
  // No chord, or no sagitta: no arc; the chord's middle is handed back.
  float xc = 7, yc = 7;
  EXPECT_EQ(Get_YuanXin_From_ShiGao(1, 2, 1, 2, 1, xc, yc), 0);
  EXPECT_EQ(xc, 1.0f);
  EXPECT_EQ(yc, 2.0f);
  EXPECT_EQ(Get_YuanXin_From_ShiGao(0, 0, 8, 0, 0, xc, yc), 0);
  EXPECT_EQ(xc, 4.0f);
  EXPECT_EQ(yc, 0.0f);
}

TEST(Transforms, SensesThatCallersRelyOn) {
  // rotate_points by a quarter turn brings an upward segment into a rightward one.
  float xs[] = {0, 0}, ys[] = {0, 1};
  rotate_points(2, xs, ys, 1.5707963f);
  EXPECT_NEAR(xs[1], 1.0f, 1e-6);
  EXPECT_NEAR(ys[1], 0.0f, 1e-6);
  shift_points(2, xs, ys, 5.0f, -1.0f);
  EXPECT_FLOAT_EQ(xs[0], 5.0f);
  EXPECT_FLOAT_EQ(ys[0], -1.0f);
  // A point of a segment's own frame into drawing coordinates: rotate by the
  // negated angle, shift by the negated start.
  const float sx = 10, sy = 20, ex = 10, ey = 30;  // running north
  float u = 2.0f, v = -1.0f;                        // 2 along, 1 to the right
  rotate_coordinate(u, v, -get_line_angle(sx, sy, ex, ey));
  shift_coordinate(u, v, -sx, -sy);
  EXPECT_NEAR(u, 11.0f, 1e-5);
  EXPECT_NEAR(v, 22.0f, 1e-5);
  // JH_RotatePoint0 puts a point at direction theta onto +x; JH_MovePoint0 subtracts.
  float px = 0.0f, py = 3.0f;
  JH_RotatePoint0(px, py, 1.5707964f);
  EXPECT_NEAR(px, 3.0f, 1e-6);
  EXPECT_NEAR(py, 0.0f, 1e-6);
  JH_MovePoint0(px, py, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(px, 2.0f);
  // A negative offset goes to the right of the direction.
  float a, b, c, d;
  EXPECT_EQ(line_offset_left(0, 0, 10, 0, -150, a, b, c, d), 1);
  EXPECT_FLOAT_EQ(b, -150.0f);
  EXPECT_FLOAT_EQ(d, -150.0f);
}

TEST(Axes, BarMatrixMapsLocalToGlobal) {
  float R[9];
  const float xs[] = {1, 1}, ys[] = {2, 5}, zs[] = {0, 0};  // along +Y
  ASSERT_EQ(form_zhigan_lamda(xs, ys, zs, 0.0f, R), 1);
  const float alongY[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(R[i], alongY[i], 1e-6) << i;
  // A quarter roll about a bar along X turns local y onto -Z.
  const float xx[] = {0, 4}, yx[] = {0, 0}, zx[] = {0, 0};
  form_zhigan_lamda(xx, yx, zx, -1.5707964f, R);
  EXPECT_NEAR(R[1], 0.0f, 1e-6);
  EXPECT_NEAR(R[4], 0.0f, 1e-6);
  EXPECT_NEAR(R[7], -1.0f, 1e-6);
  // Any bar: orthonormal, right-handed, first column along the bar.
  const double bx[] = {0, 1}, by[] = {0, -2}, bz[] = {0, 3};
  double Q[9];
  form_zhigan_lamda(bx, by, bz, 0.7, Q);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += Q[3 * k + i] * Q[3 * k + j];
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12);
    }
  const double det = Q[0] * (Q[4] * Q[8] - Q[5] * Q[7]) - Q[1] * (Q[3] * Q[8] - Q[5] * Q[6]) + Q[2] * (Q[3] * Q[7] - Q[4] * Q[6]);
  EXPECT_NEAR(det, 1.0, 1e-12);
  EXPECT_NEAR(Q[6], 3.0 / std::sqrt(14.0), 1e-12);
}

TEST(Axes, EulerAndVectorFrames) {
  // Precession alone: the axis at direction psi becomes local x.
  double G[9];
  const double psi = 0.4;
  form_euler_lamda(psi, 0.0, 0.0, G);
  EXPECT_NEAR(G[0] * std::cos(psi) + G[1] * std::sin(psi), 1.0, 1e-12);
  EXPECT_NEAR(G[3] * std::cos(psi) + G[4] * std::sin(psi), 0.0, 1e-12);
  // Nutation then tilts local z away from global Z by theta.
  form_euler_lamda(0.0, 0.3, 0.0, G);
  EXPECT_NEAR(G[8], std::cos(0.3), 1e-12);

  // The force triple of a y component maps local x onto global Y.
  const float v1[] = {0, 0, 1}, v2[] = {1, 0, 0}, v3[] = {0, 1, 0};
  float M[9];
  form_vecter_lamda(v1, v2, v3, M);
  float p[] = {2, 0, 0};
  const float origin[] = {1, 1, 1};
  xyz_to_XYZ(origin, M, p);
  EXPECT_FLOAT_EQ(p[0], 1.0f);
  EXPECT_FLOAT_EQ(p[1], 3.0f);
  EXPECT_FLOAT_EQ(p[2], 1.0f);
}

TEST(Distance, PointToSegmentAndFoot) {
  EXPECT_FLOAT_EQ(get_dist(0.0f, 0.0f, 3.0f, 4.0f), 5.0f);
  EXPECT_DOUBLE_EQ(get_dist(0.0, 0.0, 0.0, 1.0, 2.0, 2.0), 3.0);
  EXPECT_FLOAT_EQ(get_dist_point_segment_2d(0, 0, 10, 0, 5, 3), 3.0f);
  EXPECT_FLOAT_EQ(get_dist_point_segment_2d(POINT_2D{0, 0}, POINT_2D{10, 0}, POINT_2D{13, 4}), 5.0f);
  EXPECT_FLOAT_EQ(JH_GetMinDist_PointToLine(13, 4, 0, 0, 10, 0), 4.0f);
  float fx, fy;
  EXPECT_EQ(JH_GetCuiZu_PointToLineSection(5, 3, 0, 0, 10, 0, fx, fy, 1e-5f), 1);
  EXPECT_FLOAT_EQ(fx, 5.0f);
  EXPECT_EQ(JH_GetCuiZu_PointToLineSection(13, 4, 0, 0, 10, 0, fx, fy, 1e-5f), 0);
  EXPECT_FLOAT_EQ(fx, 13.0f);  // the foot on the line is still written
  EXPECT_EQ(JH_GetCuiZu_PointToArc(0, -3, 0, 0, 2, 3.1415927f, 6.2831855f, fx, fy, 1e-5f), 1);
  EXPECT_NEAR(fy, -2.0f, 1e-6);
  EXPECT_EQ(JH_GetCuiZu_PointToArc(0, 3, 0, 0, 2, 3.1415927f, 6.2831855f, fx, fy, 1e-5f), 0);
  EXPECT_EQ(JH_TestPointIn_LineSection(10.0f, 0.00004f, 0, 0, 10, 0, 0.00005f), 1);
  EXPECT_EQ(JH_TestPointIn_LineSection(10.0001f, 0.0f, 0, 0, 10, 0, 0.00005f), 0);
}

}  // namespace

// The plane through three corner values gives back any plane exactly, inside
// the triangle and beyond it; a triangle without area its first value.
TEST(PlanarInterpolation, ReproducesThePlaneThroughTheCorners) {
  const double xs[3] = {0, 4, 1}, ys[3] = {0, 1, 3};
  double vs[3];
  for (int k = 0; k < 3; ++k) vs[k] = 2 * xs[k] - 3 * ys[k] + 1;
  const double points[][2] = {{0, 0}, {4, 1}, {1, 3}, {1.5, 1.2}, {-2, 5}, {10, -1}};
  for (const auto& p : points)
    EXPECT_NEAR(PinMianChaZhi(p[0], p[1], xs, ys, vs), 2 * p[0] - 3 * p[1] + 1, 1e-12) << p[0] << "," << p[1];
  const double line[3] = {0, 1, 2}, flat[3] = {7, 8, 9};
  EXPECT_EQ(PinMianChaZhi(0.5, 0.5, line, line, flat), 7.0);
}
