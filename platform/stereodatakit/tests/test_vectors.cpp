// Normals, intersections and angles of planes and lines against values worked
// by hand (x east, y north, z up).
#include <gtest/gtest.h>

#include <cmath>

#include "stereodatakit/vector_calc.h"

namespace {
using V = CVectorCalculation;

void ExpectVec(const SVector& v, float x, float y, float z, float tol = 1e-4f) {
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}

TEST(StereoVectors, NormalsAndLineDirectionsFollowTheBindingSigns) {
  // Plane 180/60 (dipping south): upward normal tilts south.
  ExpectVec(V::Get_Face_Normal_Vector(SMian3D(60, 180)), 0.0f, -0.866025f, 0.5f);
  ExpectVec(V::Get_Face_Normal_Vector(SMian3D(0, 0)), 0.0f, 0.0f, 1.0f);
  // Line 30 -> 090: points east and down.
  ExpectVec(V::Get_Line_Direction(SXian3D(30, 90)), 0.866025f, 0.0f, -0.5f);
  ExpectVec(V::Get_Line_Direction(SXian3D(90, 0)), 0.0f, 0.0f, -1.0f);
}

TEST(StereoVectors, IntersectionVectorIsSecondNormalCrossFirst) {
  const SMian3D p(45, 90), q(45, 270);
  const SVector i = V::Get_Face_InterSection_Vector(p, q);
  // nP = (s, 0, s), nQ = (-s, 0, s), s = 1/sqrt2: nQ x nP = (0, 2s^2, 0) = (0, 1, 0).
  ExpectVec(i, 0.0f, 1.0f, 0.0f);
  const SVector j = V::Get_Face_InterSection_Vector(q, p);
  ExpectVec(j, 0.0f, -1.0f, 0.0f);
  // Not normalised: two steep planes give a vector shorter than 1.
  EXPECT_NEAR(V::Get_Face_InterSection_Vector(SMian3D(30, 0), SMian3D(30, 90)).mod(), 0.5f * std::sqrt(1.0f + 0.75f), 1e-4f);
}

TEST(StereoVectors, CrossDotLengths) {
  ExpectVec(V::MultipleVector({1, 0, 0}, {0, 1, 0}), 0, 0, 1);
  EXPECT_FLOAT_EQ(V::MultipleNumeric({1, 2, 3}, {4, -5, 6}), 12.0f);
  EXPECT_FLOAT_EQ(V::Get_LineSection_Length({1, 2, 3}, {4, 6, 3}), 5.0f);
}

TEST(StereoVectors, LineIntersection) {
  SPoint3D out(9, 9, 9);
  ASSERT_EQ(V::Get_Line_InterSection({0, 0, 0}, {1, 1, 0}, {4, 0, 0}, {0, 1, 0}, out), 1);
  ExpectVec(out, 4, 4, 0);
  // Far along nearly parallel traces, as the wedge corners are.
  ASSERT_EQ(V::Get_Line_InterSection({0, 0, 0}, {0.01f, 1, 0}, {10, 0, 0}, {-0.01f, 1, 0}, out), 1);
  ExpectVec(out, 5, 500, 0, 1e-3f);
  // Parallel lines and zero directions leave the point alone.
  out = SPoint3D(7, 7, 7);
  EXPECT_EQ(V::Get_Line_InterSection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, out), 0);
  EXPECT_EQ(V::Get_Line_InterSection({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, out), 0);
  ExpectVec(out, 7, 7, 7);
}

struct PlanePairCase {
  SMian3D p, q;
  float trend, plunge, planesAngle;
};

TEST(StereoVectors, LineOfIntersectionOfTwoPlanes) {
  const PlanePairCase cases[] = {
      {SMian3D(45, 90), SMian3D(45, 270), 0.0f, 0.0f, 90.0f},
      {SMian3D(50, 120), SMian3D(60, 220), 161.2f, 41.9f, -1},
      {SMian3D(50, 60), SMian3D(50, 120), 90.0f, 45.90f, -1},
      // Vertical planes meet in a vertical line.
      {SMian3D(90, 0), SMian3D(90, 90), 0.0f, 90.0f, 90.0f},
  };
  for (const auto& c : cases) {
    SXian3D line;
    ASSERT_EQ(V::Get_Planes_InterSection_Line(c.p, c.q, line), 1);
    EXPECT_NEAR(line.fDip, c.plunge, 0.05f) << c.p.fDipDir << "/" << c.q.fDipDir;
    if (c.plunge < 89.9f) {
      EXPECT_NEAR(line.fDipDir, c.trend, 0.05f) << c.p.fDipDir << "/" << c.q.fDipDir;
    }
    if (c.planesAngle >= 0) {
      EXPECT_NEAR(V::Get_Planes_Angle(c.p, c.q), c.planesAngle, 0.01f);
    }
  }
  // Coinciding planes have no line.
  SXian3D line(12, 34);
  EXPECT_EQ(V::Get_Planes_InterSection_Line(SMian3D(40, 100), SMian3D(40, 100), line), 0);
  EXPECT_FLOAT_EQ(line.fDip, 12.0f);
}

TEST(StereoVectors, AnglesAndThePlaneThroughTwoLines) {
  const SXian3D a(30, 45), b(30, 135);
  EXPECT_NEAR(V::Get_Lines_Angle(a, b), 75.52f, 0.01f);
  SMian3D plane;
  ASSERT_EQ(V::Get_Plane_Through_Lines(a, b, plane), 1);
  EXPECT_NEAR(plane.fDipDir, 90.0f, 0.01f);
  EXPECT_NEAR(plane.fDip, 39.23f, 0.01f);
  // Opposite ends of one line are the same line: acute angle 0, no plane.
  EXPECT_NEAR(V::Get_Lines_Angle(SXian3D(0, 10), SXian3D(0, 190)), 0.0f, 0.05f);
  EXPECT_EQ(V::Get_Plane_Through_Lines(SXian3D(20, 10), SXian3D(20, 10), plane), 0);
  // A plane's dip line lies in it, square to the normal; its downward normal is the line 50 -> 020.
  EXPECT_NEAR(V::Get_Line_Normal_Angle(SXian3D(40, 200), SMian3D(40, 200)), 90.0f, 0.01f);
  EXPECT_NEAR(V::Get_Line_Normal_Angle(SXian3D(0, 110), SMian3D(40, 200)), 90.0f, 0.01f);
  EXPECT_NEAR(V::Get_Line_Normal_Angle(SXian3D(50, 20), SMian3D(40, 200)), 0.0f, 0.05f);
}

TEST(StereoVectors, WedgeFactorOfASymmetricDryWedge) {
  // Two planes 060/50 and 120/50, phi 30: the wedge angle and the wedge factor
  // k = sin(beta) / sin(xi / 2), beta the plunge's complement in the normal plane.
  const SMian3D a(50, 60), b(50, 120);
  SXian3D i;
  ASSERT_EQ(V::Get_Planes_InterSection_Line(a, b, i), 1);
  const float xi = V::Get_Wedge_Angle(a, b);
  EXPECT_NEAR(xi, 134.96f, 0.02f);
  const double rad = 3.14159265358979 / 180.0;
  const double fs = std::tan(30 * rad) / (std::sin(xi / 2 * rad) * std::tan(i.fDip * rad));
  EXPECT_NEAR(fs, 0.606, 0.001);
}

TEST(StereoVectors, AttitudesOfVectors) {
  SXian3D line;
  ASSERT_EQ(V::Get_Line_From_Vector({0, 0, 1}, line), 1);
  EXPECT_FLOAT_EQ(line.fDip, 90.0f);
  ASSERT_EQ(V::Get_Line_From_Vector({-1, 0, 0}, line), 1);  // horizontal: trend in [0, 180)
  EXPECT_NEAR(line.fDipDir, 90.0f, 1e-4f);
  EXPECT_NEAR(line.fDip, 0.0f, 1e-4f);
  ASSERT_EQ(V::Get_Line_From_Vector({-1, -1, 1.41421356f}, line), 1);  // pointing up: taken downward
  EXPECT_NEAR(line.fDipDir, 45.0f, 1e-3f);
  EXPECT_NEAR(line.fDip, 45.0f, 1e-3f);
  SMian3D plane;
  ASSERT_EQ(V::Get_Face_From_Normal({0, 1, -1}, plane), 1);  // a downward normal is turned up
  EXPECT_NEAR(plane.fDipDir, 180.0f, 1e-3f);
  EXPECT_NEAR(plane.fDip, 45.0f, 1e-3f);
  EXPECT_EQ(V::Get_Face_From_Normal({0, 0, 0}, plane), 0);
  EXPECT_EQ(V::Get_Line_From_Vector({0, 0, 0}, line), 0);
}
}  // namespace
