// The resistance trials of the joint solution: failures are outcomes, and a
// solved ring is in equilibrium with the rock that holds it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "book_file.h"
#include "drawkit3d/messages.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

using namespace lining;

namespace {

struct Ring : ::testing::Test {
  CLiningItem item;
  BookFile book;
  CLiningCircle& c = *static_cast<CLiningCircle*>(item.GetSection(0));
  void SetUp() override {
    CLiningLoads& L = item.m_Loads;
    L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = 0;
    L.m_fInnerHead = 0;
    L.m_fCrownGrout = 0;
    L.m_bSelfWeight = 0;
  }
};

}  // namespace

// Top pressure alone on a free ring has no equilibrium: refused, nothing written
// as results.
TEST_F(Ring, FreeRingWithUnbalancedLoadsIsAFailureWithoutResults) {
  item.m_Loads.m_fTopSide = item.m_Loads.m_fTopMid = 100;
  c.m_fResistK = 0;
  EXPECT_EQ(c.Calculate(book), kRunNoEquilibrium);
  const std::string text = book.Text();
  EXPECT_NE(text.find("计算失败"), std::string::npos);
  EXPECT_EQ(text.find("计算结论"), std::string::npos);
  EXPECT_EQ(text.find("底拱"), std::string::npos);
}

// Default loads press harder on the crown than on the invert: a ring that
// started with no rock at all could not balance them. It starts bedded.
TEST_F(Ring, DefaultRingCalculatesFromABeddedFirstTrial) {
  CLiningItem fresh;
  CLiningCircle& ring = *static_cast<CLiningCircle*>(fresh.GetSection(0));
  EXPECT_GE(ring.Calculate(book), 0);
  EXPECT_GE(ring.m_Result.trials, 2);
  EXPECT_EQ(ring.m_Result.states[kQ], 0.0);
  EXPECT_NE(book.Text().find("计算结论"), std::string::npos);
}

// Vertical equilibrium of the half ring: the top pressure (per horizontal
// projection) is carried by the rock alone, the chain ends being horizontal.
TEST_F(Ring, RockReactionsBalanceTheLoadFor10And100Segments) {
  item.m_Loads.m_fTopSide = item.m_Loads.m_fTopMid = 100;
  const struct { int n; double tol; } cases[] = {{10, 0.03}, {100, 0.003}};
  for (const auto& cs : cases) {
    item.m_nSegments = cs.n;
    ASSERT_EQ(c.Calculate(book), kRunAgreed) << cs.n;
    const LiningRunResult& r = c.m_Result;
    const double R = c.m_fRadius, h = R * kHalfPi / cs.n, k = c.m_fResistK;
    double up = 0;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i <= cs.n; ++i) {
        const double* y = r.Node(j, i);
        const double p = r.flags[size_t(j * (cs.n + 1) + i)] ? 1000.0 * k * y[kV] : 0.0;
        // Vertical component of the outward normal: −cos φ on the invert, +cos ψ on the crown arc.
        const double phi = j == 0 ? i * kHalfPi / cs.n : kHalfPi - i * kHalfPi / cs.n;
        const double vertical = j == 0 ? std::cos(phi) : -std::cos(phi);
        const double w = (i == 0 || i == cs.n) ? 0.5 : 1.0;
        up += w * h * p * vertical;
      }
    EXPECT_NEAR(up / (100.0 * R), 1.0, cs.tol) << cs.n;
  }
}

TEST_F(Ring, OneTrialThatChangedTheZoneIsReportedAsNotAgreed) {
  item.m_Loads.m_fTopSide = item.m_Loads.m_fTopMid = 100;
  c.m_nIterMax = 1;
  EXPECT_EQ(c.Calculate(book), kRunNotAgreed);
  EXPECT_EQ(c.m_Result.trials, 1);
  const std::string text = book.Text();
  EXPECT_NE(text.find("经过1次迭代,未达到"), std::string::npos);
}

TEST_F(Ring, ASegmentThatCannotBeFormedEndsTheRunBeforeAnyState) {
  CLiningRectangle& box = *static_cast<CLiningRectangle*>(item.GetSection(13));
  box.m_fWallHeight = 0.0005f;  // below the shortest wall the transfer forms
  EXPECT_EQ(box.Calculate(book), kRunBadInput);
  box.m_fWallHeight = 6;
  double B[18];
  box.FormElasticSupportMatrix(0, B, 0, 1, 1, 1, 1);
  auto chain = box.Chain(false);
  chain[1].length = 0.0005f;
  const LiningRunResult r = box.RunChain(chain, B, B, 1, true);
  EXPECT_EQ(r.outcome, kRunBadSegment);
  EXPECT_EQ(r.trials, 0);
}

TEST(LiningSupportRows, RowsSelectTheirComponentsAndTheElasticFootCouples) {
  CLiningCircle s;
  double B[18];
  const struct { int kind; int cols[3]; } fixedRows[] = {{0, {kQ, kU, kW}}, {1, {kM, kU, kV}}, {2, {kU, kV, kW}}};
  for (const auto& c : fixedRows) {
    ASSERT_EQ(s.FormElasticSupportMatrix(c.kind, B, 500, 0.6f, 0.018f, 23000, 1), 0);
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 6; ++col) EXPECT_EQ(B[r * 6 + col], col == c.cols[r] ? 1.0 : 0.0);
  }
  ASSERT_EQ(s.SupportBoundary(2, B, 500, 0.6f, 23000, 0), 0);
  EXPECT_NEAR(B[0 * 6 + kU], 500 * 0.6 / 23000.0, 1e-9);
  EXPECT_NEAR(B[1 * 6 + kW], 500 * 0.018 / 23000.0, 1e-9);
  ASSERT_EQ(s.SupportBoundary(2, B, 500, 0.6f, 23000, 1), 0);
  EXPECT_NEAR(B[0 * 6 + kU], -500 * 0.6 / 23000.0, 1e-9);
  EXPECT_EQ(s.SupportBoundary(3, B, 500, 0.6f, 23000, 0), -1);
}

// A ring bedded all round on stiff rock: one shot over the half ring grows
// like e^(βL). Where the closing rows lose their digits the run refuses; where
// they keep them the membrane displacement w = p/(EA/R² + k) comes out.
TEST_F(Ring, StiffGroundEitherMatchesTheBeddedRingOrWarns) {
  item.m_Loads.m_fOtherGrout = item.m_Loads.m_fCrownGrout = 100;
  item.m_Loads.m_fGroutAngle = 90;
  item.m_nSegments = 200;
  const struct { float R, k; } cases[] = {{7, 2000}, {10, 2000}, {10, 5000}};
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.R);
    c.m_fRadius = cs.R;
    c.m_fThickness = 0.5f;
    c.m_fE = 28000;
    c.m_fResistK = cs.k;
    double B[18];
    c.FormElasticSupportMatrix(0, B, 0, 1, 1, 1, 1);
    // Bedded everywhere: pressure outwards would be needed to lose the rock,
    // so hold the first assumption by pulling the ring outwards.
    item.m_Loads.m_fOtherGrout = item.m_Loads.m_fCrownGrout = -100;
    const LiningRunResult r = c.RunChain(c.Chain(false), B, B, 1, true);
    if (r.outcome == kRunSingular) continue;  // refused: no states to mislead
    ASSERT_GE(r.outcome, 0);
    const double EA = 28000.0 * 1000 * 0.5;
    const double w = 100.0 / (EA / (cs.R * cs.R) + 1000.0 * cs.k);
    const double got = r.Node(0, r.segments / 2)[kV];
    EXPECT_NEAR(got, w, 0.01 * w);
  }
}

// The joint solve: a nearly dependent system is still solved to its digits,
// a dependent one is refused, and the matrix comes back as its inverse.
TEST(LiningJointSolve, NearlyDependentSystemsSolveAndDependentOnesAreRefused) {
  const struct { double eps; bool solvable; } cases[] = {{1e-6, true}, {1e-9, true}, {0.0, false}};
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.eps);
    // x = (1, 2, 3) of rows whose third is the sum of the others plus eps·z.
    double a[9] = {2, 1, 0, 1, 3, 1, 3, 4, 1 + cs.eps};
    double b[3] = {4, 10, 14 + 3 * cs.eps};
    const double a0[9] = {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]};
    const int rc = lining::New_gaussj(a, 3, b, 1);
    if (!cs.solvable) {
      EXPECT_EQ(rc, -1);
      continue;
    }
    ASSERT_EQ(rc, 0);
    // A dependence to eps costs about 1/eps of the digits.
    const double tol = 1e-15 / cs.eps * 10;
    EXPECT_NEAR(b[0], 1, tol);
    EXPECT_NEAR(b[1], 2, tol);
    EXPECT_NEAR(b[2], 3, tol);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        double s = 0;
        for (int k = 0; k < 3; ++k) s += a0[r * 3 + k] * a[k * 3 + c];
        EXPECT_NEAR(s, r == c ? 1.0 : 0.0, tol) << r << c;
      }
  }
}
