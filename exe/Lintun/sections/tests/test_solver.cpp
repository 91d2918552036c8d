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
#include "sections/tests/line_values.h"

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

// Reaching the trial limit is no failure of the run: the book concludes that
// the zone did not agree, names the causes, and the last trial's results follow.
TEST_F(Ring, OneTrialThatChangedTheZoneRunsThroughWithTheFailureConclusion) {
  item.m_Loads.m_fTopSide = item.m_Loads.m_fTopMid = 100;
  c.m_nIterMax = 1;
  EXPECT_EQ(c.Calculate(book), 0);
  EXPECT_EQ(c.m_Result.trials, 1);
  EXPECT_FALSE(c.m_Result.consistent);
  const std::string text = book.Text();
  const size_t conclusion = text.find("经过1次迭代,未达到计算各点设定抗力条件和法向位移一致!计算失败的原因可能有:");
  ASSERT_NE(conclusion, std::string::npos) << text;
  for (const char* cause : {"(1)交互的计算迭代次数不够!", "(2)截面刚度太弱(截面尺寸或弹性模量过小)!",
                            "(3)参数之间的数量级相差太大!", "请检查交互的参数,修改后重新计算!"})
    EXPECT_NE(text.find(cause, conclusion), std::string::npos) << cause;
  EXPECT_EQ(text.find("达到各点设定抗力条件"), std::string::npos);
  EXPECT_NE(text.find("等分", conclusion), std::string::npos) << "the last trial's member results follow";

  // Given the trials it needs, the same ring agrees and says so.
  c.m_nIterMax = 10;
  BookFile settled;
  EXPECT_EQ(c.Calculate(settled), 0);
  EXPECT_TRUE(c.m_Result.consistent);
  EXPECT_GT(c.m_Result.trials, 1);
  EXPECT_NE(settled.Text().find("达到各点设定抗力条件和法向位移一致!"), std::string::npos);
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
  LiningRunResult r = box.RunChain(chain, B, B, 1, true);
  EXPECT_EQ(r.outcome, -1) << "the straight member's own refusal";
  EXPECT_EQ(r.trials, 0);
  chain[1].length = 6;
  chain[1].t0 = chain[1].t1 = 0;
  r = box.RunChain(chain, B, B, 1, true);
  EXPECT_EQ(r.outcome, kRunBadSegment) << "a member without thickness";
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

// An elastic foot with no modulus cannot couple its rows: the engineer is
// warned once and the rows are built with the least modulus instead.
TEST(LiningSupportRows, AnElasticFootWithoutModulusWarnsOnceAndTakesTheLeastModulus) {
  CLiningCircle s;
  double B[18];
  ClearMessageLog();
  ASSERT_EQ(s.FormElasticSupportMatrix(3, B, 500, 0.6f, 0.018f, 0, 1), 0);
  int warnings = 0;
  for (const JsMessage& m : MessageLog())
    warnings += m.level == 101 && std::string(m.text.GetString()) == "警告：求弹性支座的边界矩阵中弹性模量E小于等于0!";
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(MessageLog().size(), 1u);
  EXPECT_NEAR(B[0 * 6 + kU], -500 * 0.6 / double(0.00001f), 1e-6 * 500 * 0.6 / 0.00001);
  EXPECT_NEAR(B[1 * 6 + kW], -500 * 0.018f / double(0.00001f), 1e-6 * 500 * 0.018 / 0.00001);
  EXPECT_EQ(B[2 * 6 + kV], 1.0);
  ClearMessageLog();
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

namespace {
struct Drivers : Ring {
  static constexpr int n = 4;
  int flags[n + 1] = {1, 1, 1, 1, 1}, mid[n] = {1, 1, 1, 1};
  double T[n * 36], P[n * 6];
  double T2[n * 36], P2[n * 6];
};
}  // namespace

// Each driver refuses a member too short to cut, before filling anything.
TEST_F(Drivers, ShortMembersAreRefusedWithNothingFilled) {
  std::fill(std::begin(P), std::end(P), 7.0);
  EXPECT_EQ(c.TransferStraightMember(n, 0, 0.0009f, 0.5f, 100, flags, mid, T, P, 1), -1);
  EXPECT_EQ(c.TransferCurvedMember(n, 0.5f, 0.5f, 0.5f, 0.00019f, 0, 0, 100, flags, mid, T, P, 1), -1);
  EXPECT_EQ(c.TransferInvertArch(n, 0.5f, 0.5f, 0.5f, 0.00019f, 100, flags, mid, T, P), -1);
  EXPECT_EQ(c.TransferCurvedMemberB(n, 0.5f, 0.5f, 0.5f, 0.00019f, 0, 100, flags, mid, T, P, 1, 1), -1);
  EXPECT_EQ(c.TransferCurvedMemberC(n, 0.5f, 0.5f, 0.5f, 0.00019f, 0, 0, 100, flags, mid, T, P, 1, 1), -1);
  EXPECT_EQ(c.TransferQuarterArc(n, 0.00006f, 0.5f, 0.5f, 100, flags, mid, T, P, 1, 0), -1);
  for (double v : P) EXPECT_EQ(v, 7.0);
  EXPECT_EQ(c.TransferStraightMember(n, 0, 0.001f, 0.5f, 100, flags, mid, T, P, 1), 0);
  EXPECT_EQ(c.TransferQuarterArc(n, 0.0001f, 0.5f, 0.5f, 100, flags, mid, T, P, 1, 0), 0);
}

// The upper fillet runs from the wall top to the roof end under the top
// pressure, as an upper side arc of a quarter turn ending at the vertical
// does; the lower fillet takes the bottom pressure.
TEST_F(Drivers, UpperFilletCarriesTheTopPressureLikeAQuarterUpperArc) {
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = 150, L.m_fTopMid = 90, L.m_fBottomSide = L.m_fBottomMid = 0;
  L.m_fSideUpper = 40, L.m_fSideLower = 60;
  L.m_fOuterHead = 8, L.m_bSelfWeight = 1;
  const float R = 0.8f, y0 = 2.5f;
  ASSERT_EQ(c.TransferQuarterArc(n, R, 0.4f, 0.6f, 300, flags, mid, T, P, 0, y0), 0);
  ASSERT_EQ(c.TransferCurvedMemberC(n, R, 0.4f, 0.6f, float(kHalfPi), y0, 0, 300, flags, mid, T2, P2, 1,
                                    float(kHalfPi)),
            0);
  for (int e = 0; e < n * 6; ++e) EXPECT_NEAR(P[e], P2[e], 1e-6 * (1 + std::fabs(P2[e]))) << e;  // single-precision π/2 apart
  for (int e = 0; e < n * 36; ++e) EXPECT_NEAR(T[e], T2[e], 1e-12) << e;
  // Without the top pressure the upper fillet's load changes, the lower one's does not.
  double Pbottom[n * 6];
  ASSERT_EQ(c.TransferQuarterArc(n, R, 0.4f, 0.6f, 300, flags, mid, T2, Pbottom, 1, 0), 0);
  L.m_fTopSide = L.m_fTopMid = 0;
  ASSERT_EQ(c.TransferQuarterArc(n, R, 0.4f, 0.6f, 300, flags, mid, T2, P2, 0, y0), 0);
  EXPECT_GT(std::fabs(P2[kQ] - P[kQ]), 1.0);
  ASSERT_EQ(c.TransferQuarterArc(n, R, 0.4f, 0.6f, 300, flags, mid, T2, P2, 1, 0), 0);
  for (int e = 0; e < n * 6; ++e) EXPECT_EQ(P2[e], Pbottom[e]) << e;
}

// A trace stream receives every stage vector in its driver's own layout; the
// walls and the invert write none.
TEST_F(Drivers, TraceStreamsGetTheStageVectorsInEachDriversLayout) {
  auto traced = [&](auto fill) {
    BookFile f;
    EXPECT_EQ(fill(static_cast<FILE*>(f)), 0);
    return f.Text();
  };
  auto count = [](const std::string& s, const std::string& what) {
    int k = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++k;
    return k;
  };
  const std::string slab =
      traced([&](FILE* fp) { return c.TransferFloor(n, 3, 0.5f, 100, flags, mid, T, P, 1, 0, 0, fp); });
  EXPECT_EQ(count(slab, "Hj1=[\n"), n);
  EXPECT_EQ(count(slab, "Hj4=[\n"), n);
  EXPECT_EQ(count(slab, "];\n"), 4 * n);
  EXPECT_NE(slab.find("Hj1=[\n  0.000000;"), std::string::npos) << slab.substr(0, 120);
  const std::string arch =
      traced([&](FILE* fp) { return c.TransferCurvedMember(n, 5, 0.5f, 0.5f, 1, 2, 0, 100, flags, mid, T, P, 1, fp); });
  EXPECT_EQ(count(arch, "Hj2  "), n);
  EXPECT_EQ(count(arch, "\n"), 4 * n);
  EXPECT_EQ(count(arch, ";"), 0);
  const std::string fillet =
      traced([&](FILE* fp) { return c.TransferQuarterArc(n, 0.5f, 0.5f, 0.5f, 100, flags, mid, T, P, 1, 0, fp); });
  EXPECT_EQ(count(fillet, "Hn3  "), n);
  EXPECT_EQ(count(fillet, "Pj3=["), n);
  const std::string upper = traced(
      [&](FILE* fp) { return c.TransferCurvedMemberC(n, 5, 0.5f, 0.5f, 1, 2, 0, 100, flags, mid, T, P, 1, 1, fp); });
  EXPECT_EQ(count(upper, "Pj4=["), n);
  const std::string lower = traced(
      [&](FILE* fp) { return c.TransferCurvedMemberB(n, 5, 0.5f, 0.5f, 1, 2, 100, flags, mid, T, P, 1, 1, fp); });
  EXPECT_EQ(count(lower, "Hn1  "), n);
  EXPECT_EQ(count(lower, "Pj"), 0);
  EXPECT_EQ(traced([&](FILE* fp) { return c.TransferStraightMember(n, 0, 3, 0.5f, 100, flags, mid, T, P, 1, fp); }),
            "");
  EXPECT_EQ(traced([&](FILE* fp) { return c.TransferInvertArch(n, 5, 0.5f, 0.5f, 1, 100, flags, mid, T, P, fp); }),
            "");
}

// The chain routines each shape runs its chain through.
TEST_F(Ring, TheRingsTrialsStartFromExactlyNoShearAtTheBottomCentre) {
  CLiningCircle& c = *static_cast<CLiningCircle*>(item.GetSection(0));
  const int n = 4;
  c.m_Chain = c.Chain(false);
  ASSERT_EQ(c.m_Chain.size(), 2u);
  std::vector<double> S(size_t(2 * n) * 36, 0.0), P(size_t(2 * n) * 6, 0.0);
  for (int j = 0; j < 2 * n; ++j)
    for (int d = 0; d < 6; ++d) S[size_t(j) * 36 + size_t(d) * 7] = 1.0;
  std::vector<double> X(size_t(2 * (n + 1)) * 6, 0.0);
  X[kN] = 100.0;
  X[kQ] = 3.5;  // what a solution left in the shear
  ASSERT_EQ(c.ComputeNodeStates(n, X.data(), S.data(), P.data(), nullptr, nullptr), 0);
  for (size_t p = 0; p < X.size() / 6; ++p) {
    EXPECT_EQ(X[p * 6 + kQ], 0.0) << "node " << p;
    EXPECT_DOUBLE_EQ(X[p * 6 + kN], 100.0) << "node " << p;
  }
}

// The metro section's fillets turn through 90° less their arch's angle,
// converted after the subtraction; the chain's loads and node states step the
// lower fillet by the radius its geometry stored and the upper one by the
// radius the run hands them.
TEST(LiningChainRoutines, MetroStepsItsFilletsByTheirTurnAndTheirGivenRadii) {
  CLiningThreeCentreMetro m;
  m.m_fInvertHalfAngle = 9, m.m_fCrownHalfAngle = 20;
  const int n = 4;
  m.m_Chain = m.Chain(false);
  ASSERT_EQ(m.m_Chain.size(), 5u);
  EXPECT_EQ(m.m_Chain[1].angle, (90.0f - 9.0f) * kPi / 180.0f) << "not pi/2 less the invert's angle in radians";
  EXPECT_EQ(m.m_Chain[3].angle, (90.0f - 20.0f) * kPi / 180.0f);
  const float r2 = m.LowerFilletRadius(), r4 = m.UpperFilletRadius(), handed = 2 * r4;
  const size_t segs = 5 * size_t(n);
  std::vector<double> S(segs * 36, 0.0);
  for (size_t j = 0; j < segs; ++j)
    for (int d = 0; d < 6; ++d) S[j * 36 + size_t(d) * 7] = 1.0;
  const struct { int member; float radius; } cases[] = {{1, r2}, {3, handed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    // A unit axial load along one member alone: the chain sums its segment lengths.
    std::vector<double> P(segs * 6, 0.0);
    for (int i = 0; i < n; ++i) P[(size_t(c.member) * n + size_t(i)) * 6 + kN] = 1.0;
    const double h = c.radius * m.m_Chain[size_t(c.member)].angle / float(n);
    double F[6];
    ASSERT_EQ(m.FormChainLoad(handed, n, S.data(), P.data(), F), 0);
    EXPECT_NEAR(F[kN], n * h, 1e-9);
    std::vector<double> X(5 * size_t(n + 1) * 6, 0.0);
    ASSERT_EQ(m.ComputeNodeStates(handed, n, X.data(), S.data(), P.data(), nullptr, nullptr), 0);
    EXPECT_NEAR(X[(size_t(c.member) * (n + 1) + size_t(n)) * 6 + kN], n * h, 1e-9);
    EXPECT_NEAR(X[(5 * size_t(n + 1) - 1) * 6 + kN], n * h, 1e-9) << "carried on to the apex";
  }
}

TEST(LiningChainRoutines, ThreeCentreWallTurnsByANegativeJointAlikeInItsChainAndItsNodes) {
  CLiningThreeCentreWall w;
  const int n = 2;
  w.m_Chain = w.Chain(false);
  ASSERT_EQ(w.m_Chain.size(), 5u);
  w.m_Chain[2].joint = -0.2f;  // side invert arcs past 90° meet the wall turned back
  w.m_Chain[3].joint = 0.0f;
  const size_t segs = w.m_Chain.size() * size_t(n);
  std::vector<double> S(segs * 36, 0.0), P(segs * 6, 0.0);
  for (size_t j = 0; j < segs; ++j)
    for (int d = 0; d < 6; ++d) S[j * 36 + size_t(d) * 7] = 1.0;
  double R[36];
  CLiningSection::FormRotationMatrix(R, -0.2f);
  double T[36], F[6];
  ASSERT_EQ(w.FormChainMatrix(n, S.data(), T), 0);
  for (int r = 0; r < 6; ++r)
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(T[r * 6 + k], R[r * 6 + k], 1e-12) << r << "," << k;
  ASSERT_EQ(w.FormChainLoad(w.ComputeGeometry().rt, n, S.data(), P.data(), F), 0);
  std::vector<double> X(w.m_Chain.size() * size_t(n + 1) * 6, 0.0);
  X[kN] = 1.0;
  ASSERT_EQ(w.ComputeNodeStates(w.ComputeGeometry().rt, n, X.data(), S.data(), P.data(), nullptr, nullptr), 0);
  double turned[6];
  for (int r = 0; r < 6; ++r) turned[r] = R[r * 6 + kN];
  const double* wallStart = &X[size_t(2 * (n + 1)) * 6];
  for (int e = 0; e < 3; ++e) EXPECT_NEAR(wallStart[e], turned[e], 1e-12) << e;
  EXPECT_NE(wallStart[kQ], 0.0);
}

// Under loads symmetric about both axes only the invert is integrated; its node
// states, once in metres and radians, fill the crown arc in mirror order.
TEST_F(Ring, TheQuartersNodeStatesFillTheCrownArcInMirrorOrder) {
  CLiningCircle& c = *static_cast<CLiningCircle*>(item.GetSection(0));
  const int n = 3;
  c.m_Chain = c.Chain(true);
  ASSERT_EQ(c.m_Chain.size(), 1u);
  std::vector<double> S(size_t(n) * 36, 0.0), P(size_t(n) * 6, 0.0);
  for (int j = 0; j < n; ++j) {
    for (int d = 0; d < 6; ++d) S[size_t(j) * 36 + size_t(d) * 7] = 1.0;
    for (int e = 0; e < 6; ++e) P[size_t(j) * 6 + size_t(e)] = (e + 1) * (j + 1);
  }
  std::vector<double> X(size_t(2 * (n + 1)) * 6, -7.0);
  for (int e = 0; e < 6; ++e) X[size_t(e)] = 10.0 * (e + 1);
  ASSERT_EQ(c.ComputeNodeStates(n, X.data(), S.data(), P.data(), nullptr, nullptr), 0);
  const double h = c.m_Chain[0].SegmentLength(n), E = 1000.0 * c.m_fE;
  double state[6] = {10, 0, 30, 40, 50, 60};  // the start state's shear held at zero
  for (int i = 0; i <= n; ++i) {
    if (i > 0)
      for (int e = 0; e < 6; ++e) state[e] += h * P[size_t(i - 1) * 6 + size_t(e)];
    const double* invert = &X[size_t(i) * 6];
    const double* crown = &X[size_t(2 * n + 1 - i) * 6];
    const double sign[6] = {1, -1, 1, -1, 1, -1};
    for (int e = 0; e < 6; ++e) {
      const double expected = e >= 3 ? state[e] / E : state[e];
      EXPECT_NEAR(invert[e], expected, 1e-12 * std::fabs(expected)) << "node " << i << " component " << e;
      EXPECT_EQ(crown[e], sign[e] * invert[e]) << "crown node " << 2 * n + 1 - i << " component " << e;
    }
  }
}

// The quarter is its own calculation: hint first, then both arcs' tables from
// the one integrated invert, the crown equal to the bottom centre.
TEST_F(Ring, TheQuarterCalculationWritesBothArcsFromTheInvert) {
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fBottomSide = L.m_fTopMid = L.m_fBottomMid = 100;
  L.m_fSideUpper = L.m_fSideLower = 60;
  L.m_fGroutAngle = 90;
  ASSERT_TRUE(c.IsQuarterSymmetric());
  ASSERT_GE(c.CalculateQuarter(book), 0);
  const std::string text = book.Text();
  EXPECT_EQ(text.rfind("\n提示:结构和荷载双轴对称,取1/4结构计算!\n", 0), 0u);
  EXPECT_NE(text.find("底拱(从拱底向左等分"), std::string::npos);
  EXPECT_NE(text.find("顶拱(从拱脚向拱顶等分"), std::string::npos);
  const int n = item.m_nSegments;
  ASSERT_EQ(c.m_Result.states.size(), size_t(2 * (n + 1)) * 6);
  ASSERT_EQ(c.m_Result.flags.size(), size_t(2 * (n + 1)));
  for (int e : {kN, kM, kV}) EXPECT_EQ(c.m_Result.Node(1, n)[e], c.m_Result.Node(0, 0)[e]) << e;
  EXPECT_EQ(c.m_Result.flags[size_t(2 * n + 1)], c.m_Result.flags[0]);
}

// The high-wall arch and the open horseshoe step their chain loads by
// R·α·π/180/n with the angle in degrees, in that order: for the default side
// arch one float step off radius·(α·π/180)/n.
TEST(LiningChainRoutines, SideArchShapesStepTheirArcsByTheirAnglesInDegrees) {
  for (int type : {10, 11}) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    CLiningSection& sec = *item.GetSection();
    const std::vector<LiningMember> chain = type == 10 ? dynamic_cast<CLiningHorseshoeOpen&>(sec).Chain(true)
                                                       : dynamic_cast<CLiningHighWallArch&>(sec).Chain(true);
    const int n = 10;
    for (const LiningMember& m : chain) {
      ASSERT_TRUE(m.IsCurved());
      ASSERT_GE(m.angleDeg, 0.0f);
      const float want = m.radius * m.angleDeg * kPi / 180.0f / float(n);
      EXPECT_EQ(m.SegmentLength(n), want);
      EXPECT_NEAR(m.angle, m.angleDeg * kPi / 180.0f, 1e-6f);
    }
  }
}

// The high-wall arch hands its arcs the central angle a·π/180 in that order:
// at these angles the product with a ready π/180 lands one float step off.
TEST(LiningChainRoutines, HighWallArchTurnsItsAnglesInDegreesByPiThen180) {
  const struct { float side, crown; } cases[] = {{89.9f, 2.4f}, {2.5f, 89.9f}, {60, 30}};
  const float perDegree = kPi / 180.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << " " << c.crown);
    CLiningItem item;
    item.m_nSectionType = 11;
    auto& rec = dynamic_cast<CLiningHighWallArch&>(*item.GetSection());
    lining_test::LineValues(&rec).SetValue(6, c.side);
    lining_test::LineValues(&rec).SetValue(10, c.crown);
    const std::vector<LiningMember> chain = rec.Chain(true);
    ASSERT_EQ(chain.size(), 4u);
    for (size_t j = 0; j < 4; ++j) {
      const float deg = j == 0 || j == 3 ? c.side : c.crown;
      EXPECT_EQ(chain[j].angle, deg * kPi / 180.0f) << "member " << j;
    }
  }
  EXPECT_NE(89.9f * kPi / 180.0f, 89.9f * perDegree) << "the cases must tell the two orders apart";
}

// A joint within 1e-5 above none turns the three-centre wall's chain matrix
// and load by nothing, while its node states still turn by it.
TEST(LiningChainRoutines, ThreeCentreWallFlattensOnlyItsTinyJointsInTheChain) {
  CLiningThreeCentreWall w;
  const int n = 2;
  w.m_Chain = w.Chain(false);
  ASSERT_EQ(w.m_Chain.size(), 5u);
  for (LiningMember& m : w.m_Chain) m.joint = 0;
  w.m_Chain[2].joint = 5e-6f;
  const size_t segs = w.m_Chain.size() * size_t(n);
  std::vector<double> S(segs * 36, 0.0), P(segs * 6, 0.0);
  for (size_t j = 0; j < segs; ++j)
    for (int d = 0; d < 6; ++d) S[j * 36 + size_t(d) * 7] = 1.0;
  double T[36];
  ASSERT_EQ(w.FormChainMatrix(n, S.data(), T), 0);
  for (int r = 0; r < 6; ++r)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(T[r * 6 + k], r == k ? 1.0 : 0.0) << r << "," << k;
  std::vector<double> X(w.m_Chain.size() * size_t(n + 1) * 6, 0.0);
  X[kN] = 1.0;
  ASSERT_EQ(w.ComputeNodeStates(w.ComputeGeometry().rt, n, X.data(), S.data(), P.data(), nullptr, nullptr), 0);
  EXPECT_NE(X[size_t(2 * (n + 1)) * 6 + kQ], 0.0) << "the wall's first node turned by the joint";
}
