// Helpers for builders: orderings, triangle nodes, stations; the spring element.
#include <gtest/gtest.h>

#include <cmath>

#include "fem_test_util.h"
#include "meshx/ele_spring.h"
#include "meshx/fem_helpers.h"

namespace {

// The three numbers are rotated, not sorted: 5, 2, 9 becomes 2, 9, 5, so the smallest leads while
// the cyclic order, and with it the triangle's orientation, is kept.
TEST(Helpers, TriangleNodesStartWithTheSmallest) {
  struct Case {
    int in[3], out[3];
  } cases[] = {{{5, 2, 9}, {2, 9, 5}}, {{1, 2, 3}, {1, 2, 3}}, {{3, 1, 2}, {1, 2, 3}}, {{7, 8, 4}, {4, 7, 8}}};
  for (auto& c : cases) {
    int a = c.in[0], b = c.in[1], d = c.in[2];
    SortTriNodes(a, b, d);
    EXPECT_EQ(a, c.out[0]);
    EXPECT_EQ(b, c.out[1]);
    EXPECT_EQ(d, c.out[2]);
  }
}

TEST(Helpers, StationsStayAscendingAndUnique) {
  CArray<float, float> s;
  s.Add(0.0f), s.Add(1.0f);
  EXPECT_EQ(AddOneStation(s, 0.5f), 1);
  // Floats just above 1 lie about 1.2e-7 apart, so this literal rounds to 1.0f and counts as a
  // station already present.
  EXPECT_EQ(AddOneStation(s, 1.000000001f), 0);
  EXPECT_EQ(AddOneStation(s, 2.0f), 1);
  ASSERT_EQ(s.GetSize(), 4);
  EXPECT_EQ(s[1], 0.5f);
  EXPECT_EQ(s[3], 2.0f);
}

TEST(Helpers, NodeOrderingIsConsistent) {
  EXPECT_EQ(FemComparePoint(1.0, 2.0, 1.00005, 5.0), -1);
  // Both gaps are below the tolerance, so the points count as one; the similar x gap below still
  // decides the order because there y differs widely.
  EXPECT_EQ(FemComparePoint(1.0, 2.0, 1.0004, 2.0005), 0);
  EXPECT_EQ(FemComparePoint(2.0, 0.0, 1.0, 9.0), 1);
  // Inside the band between a tenth of the tolerance and the tolerance the
  // order follows x both ways round.
  EXPECT_EQ(FemComparePoint(1.0, 5.0, 1.0005, 2.0), -1);
  EXPECT_EQ(FemComparePoint(1.0005, 2.0, 1.0, 5.0), 1);
}

TEST(Spring, StiffnessAlongItsAxis) {
  // Expected terms are k·cos², k·cos·sin and k·sin² of the angle: at 45 degrees 100 · 0.5 = 50 for
  // all three.
  struct Case {
    double angle, kxx, kxy, kyy;
  } cases[] = {{M_PI / 2, 0, 0, 100}, {M_PI / 4, 50, 50, 50}, {0, 100, 0, 0}};
  for (auto& c : cases) {
    CFemV2D fem;
    AddNode(fem, 1, 2);
    auto* s = new CEleSpring2D;
    s->m_aNodeNumber = {1};
    s->m_fK = 100, s->m_fAngle = c.angle, s->m_fKr = 7;
    fem.m_aElement.push_back(s);
    fem.SetNodeInElement();
    fem.m_bReorder = false;
    // A threshold this high keeps the model off the sparse solver, so the stiffness lands in the
    // packed buffer read below.
    fem.m_nSparseMin = 1 << 30;
    ASSERT_TRUE(fem.Prepare());
    // Assembly is as far as this goes: at angle 0 nothing resists uy, so the matrix is singular
    // and could not be solved.
    ASSERT_TRUE(fem.Form_Stiff(nullptr));
    // Packed upper triangle of the three node equations: (1,1) (1,2) (2,2) (1,3) (2,3) (3,3).
    const auto& a = fem.m_aBuf1;
    EXPECT_NEAR(a[0], c.kxx, 1e-9);
    EXPECT_NEAR(a[1], c.kxy, 1e-9);
    EXPECT_NEAR(a[2], c.kyy, 1e-9);
    // The rotational stiffness stands alone on the diagonal, whatever the angle.
    EXPECT_NEAR(a[5], 7, 1e-12);
  }
}

}  // namespace
