// Closed forms of rings and frames that the transfer-matrix chain must meet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "book_file.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

using namespace lining;

namespace {

// An item whose loads are all zero; each test adds the ones it means.
struct BareItem : ::testing::Test {
  CLiningItem item;
  BookFile book;
  void SetUp() override {
    CLiningLoads& L = item.m_Loads;
    L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = 0;
    L.m_fInnerHead = 0;
    L.m_fCrownGrout = 0;
    L.m_bSelfWeight = 0;
  }
  CLiningCircle& Circle() { return *static_cast<CLiningCircle*>(item.GetSection(0)); }
  CLiningRectangle& Box() { return *static_cast<CLiningRectangle*>(item.GetSection(13)); }
};

double Rel(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-12); }

}  // namespace

TEST(LiningSegmentMatrix, StraightSegmentWithoutRockIsTheExactExponential) {
  CLiningCircle s;
  double T[36];
  ASSERT_EQ(s.StraightSegmentMatrix(1, 0, 0.3f, 0.6f, 0.6f, 0, 0, 0, 500, T), 0);
  // A is nilpotent without curvature and rock, so one step is exact.
  const struct { int r, c; double v; } cases[] = {{3, 0, 0.5},  {5, 2, 16.6667}, {2, 1, -0.3}, {4, 5, 0.3},
                                                 {4, 2, 2.5},  {5, 1, -2.5},    {4, 1, -0.25}, {0, 0, 1.0},
                                                 {0, 1, 0.0}};
  for (const auto& c : cases) EXPECT_NEAR(T[c.r * 6 + c.c], c.v, 2e-4) << c.r << "," << c.c;
  EXPECT_EQ(s.StraightSegmentMatrix(0, 0, 0.3f, 0.6f, 0.6f, 0, 0, 0, 500, T), -1);
  EXPECT_EQ(s.StraightSegmentMatrix(2, 2, 0.3f, 0.6f, 0.6f, 0, 0, 0, 500, T), -1);
}

// The rock's coefficient enters each Runge–Kutta stage by that stage's flag:
// the start flag at the first, the middle flag at the two middle stages and
// the end flag at the last. In a short segment the shear's coupling to V is
// then h·K/E weighted 1/6, 1/3, 1/3, 1/6 by the flags that are set.
TEST(LiningSegmentMatrix, EachStageTakesTheRockByItsOwnFlag) {
  CLiningCircle s;
  const float h = 0.01f, K = 500;
  const double full = h * K / double(s.m_fE);
  const struct {
    int f0, fm, f1;
    double share;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 1.0 / 3}, {0, 1, 0, 2.0 / 3}, {1, 0, 0, 1.0 / 6}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f0 << c.fm << c.f1);
    double T[36];
    ASSERT_EQ(s.StraightSegmentMatrix(1, 0, h, 0.6f, 0.6f, c.f0, c.fm, c.f1, K, T), 0);
    EXPECT_NEAR(T[1 * 6 + 4], c.share * full, 1e-6 * full);
    ASSERT_EQ(s.CurvedSegmentMatrix(1, 0, 3, h / 3, 0.6f, 0.6f, c.f0, c.fm, c.f1, K, T), 0);
    EXPECT_NEAR(T[1 * 6 + 4], c.share * full, 1e-3 * full);
  }
}

// A long straight member bedded on rock along its whole length, loaded by a
// shear at its free end, is the semi-infinite beam on elastic ground:
// end deflection 2Pβ/k, end rotation 2Pβ²/k and the largest moment
// P·e^(−π/4)·sin(π/4)/β at βx = π/4, with β = (k/4EI)^¼.
TEST(LiningSegmentMatrix, LongBeamOnRockBendsLikeTheSemiInfiniteWinklerBeam) {
  CLiningCircle s;
  const float E = s.m_fE, t = 0.5f, K = 500, L = 12;
  const int n = 240;
  const double EI = 1000.0 * E * t * t * t / 12, k = 1000.0 * K, P = 100;
  const double beta = std::pow(k / (4 * EI), 0.25);
  ASSERT_GT(beta * L, 10) << "long enough to be semi-infinite";
  std::vector<double> T(size_t(n) * 36);
  for (int i = 0; i < n; ++i) ASSERT_EQ(s.StraightSegmentMatrix(n, i, L, t, t, 1, 1, 1, K, &T[size_t(i) * 36]), 0);
  // States from the free end for a unit V and a unit W, and for the end shear.
  auto carry = [&](const double* y0, std::vector<double>& along) {
    along.assign(size_t(n + 1) * 6, 0.0);
    std::copy(y0, y0 + 6, along.begin());
    for (int i = 0; i < n; ++i)
      for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) along[size_t(i + 1) * 6 + r] += T[size_t(i) * 36 + r * 6 + c] * along[size_t(i) * 6 + c];
  };
  const double yv[6] = {0, 0, 0, 0, 1, 0}, yw[6] = {0, 0, 0, 0, 0, 1}, yq[6] = {0, P, 0, 0, 0, 0};
  std::vector<double> av, aw, aq;
  carry(yv, av), carry(yw, aw), carry(yq, aq);
  // The far end stays at rest: V = W = 0 there.
  const size_t e = size_t(n) * 6;
  const double a = av[e + kV], b = aw[e + kV], c = av[e + kW], d = aw[e + kW];
  const double det = a * d - b * c;
  const double v = (-aq[e + kV] * d + b * aq[e + kW]) / det, w = (-a * aq[e + kW] + c * aq[e + kV]) / det;
  const double scale = 1000.0 * E;  // displacements are carried times 1000·E
  EXPECT_NEAR(std::fabs(v / scale), 2 * P * beta / k, 1e-3 * 2 * P * beta / k);
  EXPECT_NEAR(std::fabs(w / scale), 2 * P * beta * beta / k, 1e-3 * 2 * P * beta * beta / k);
  double mMax = 0;
  for (int i = 0; i <= n; ++i)
    mMax = std::max(mMax, std::fabs(aq[size_t(i) * 6 + kM] + v * av[size_t(i) * 6 + kM] + w * aw[size_t(i) * 6 + kM]));
  EXPECT_NEAR(mMax, P * std::exp(-M_PI / 4) * std::sin(M_PI / 4) / beta, 0.005 * P / beta);
}

TEST(LiningSegmentMatrix, RotationByARightAngleTurnsForcesAndDisplacementsAlike) {
  double R[36];
  CLiningSection::FormRotationMatrix(R, kHalfPi);
  const double y[6] = {1, 0, 7, 1, 0, 9};
  double out[6] = {};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) out[r] += R[r * 6 + c] * y[c];
  EXPECT_NEAR(out[kN], 0, 1e-7);
  EXPECT_NEAR(out[kQ], 1, 1e-12);
  EXPECT_NEAR(out[kU], 0, 1e-7);
  EXPECT_NEAR(out[kV], 1, 1e-12);
  EXPECT_EQ(out[kM], 7);
  EXPECT_EQ(out[kW], 9);
}

TEST(LiningSegmentMatrix, FullRingOfCurvedSegmentsReturnsForcesUnchanged) {
  CLiningCircle s;
  const int n = 72;
  double chain[36] = {}, T[36];
  for (int r = 0; r < 6; ++r) chain[r * 6 + r] = 1;
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(s.CurvedSegmentMatrix(n, i, 3.0f, 2 * kPi, 0.5f, 0.5f, 0, 0, 0, 0, T), 0);
    MatMul(chain, T, chain, 6, 6, 6);
  }
  // Going once round a closed ring the force resultant comes back.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(chain[r * 6 + c], r == c ? 1.0 : 0.0, 1e-5) << r << c;
  EXPECT_NEAR(chain[5 * 6 + 2], 24 * M_PI * 3 / (0.5 * 0.5 * 0.5), 0.05);
}

// Ring R 5, t 1 under uniform radial pressure: membrane state, no bending.
TEST_F(BareItem, RingUnderUniformPressureCarriesPRInCompressionWithoutMoment) {
  item.m_Loads.m_fOtherGrout = item.m_Loads.m_fCrownGrout = 100;
  item.m_Loads.m_fGroutAngle = 90;
  CLiningCircle& c = Circle();
  ASSERT_TRUE(c.IsQuarterSymmetric());
  ASSERT_EQ(c.Calculate(book), kRunAgreed);
  // Bedded at first, the ring moves away from the rock everywhere; the second
  // trial, free, agrees.
  EXPECT_EQ(c.m_Result.trials, 2);
  const double v = -100.0 * 25 / (23000.0 * 1000 * 1);
  for (bool quarter : {true, false}) {
    double B[18];
    c.FormElasticSupportMatrix(0, B, 0, 1, 1, 1, 1);
    const LiningRunResult r = c.RunChain(c.Chain(quarter), B, B, 0, true);
    ASSERT_GE(r.outcome, 0) << quarter;
    for (size_t p = 0; p < r.states.size() / 6; ++p) {
      EXPECT_NEAR(r.states[p * 6 + kN], -500.0, 0.5) << p;
      EXPECT_NEAR(r.states[p * 6 + kM], 0.0, 0.05) << p;
      EXPECT_NEAR(r.states[p * 6 + kV], v, std::fabs(v) * 1e-3) << p;
    }
  }
}

// Free ring under equal vertical pressures on top and bottom (per horizontal
// projection): M = pR²/4·cos 2θ, N = −pR·sin²θ.
TEST_F(BareItem, FreeRingUnderVerticalPressureMatchesTheClassicalMoments) {
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fTopMid = L.m_fBottomSide = L.m_fBottomMid = 100;
  L.m_fGroutAngle = 90;
  CLiningCircle& c = Circle();
  c.m_fResistK = 0;
  item.m_nSegments = 40;
  ASSERT_TRUE(c.IsQuarterSymmetric());
  for (bool quarter : {true, false}) {
    double B[18];
    c.FormElasticSupportMatrix(0, B, 0, 1, 1, 1, 1);
    const LiningRunResult r = c.RunChain(c.Chain(quarter), B, B, 0, true);
    ASSERT_GE(r.outcome, 0) << quarter;
    const int n = r.segments;
    const double* bottom = r.Node(0, 0);
    const double* spring = r.Node(0, n);
    EXPECT_LT(Rel(std::fabs(bottom[kM]), 625.0), 1e-3) << quarter;
    EXPECT_LT(Rel(std::fabs(spring[kM]), 625.0), 1e-3) << quarter;
    EXPECT_LT(bottom[kM] * spring[kM], 0) << "invert and springline bend opposite ways";
    EXPECT_NEAR(bottom[kN], 0.0, 0.5);
    EXPECT_LT(Rel(spring[kN], -500.0), 1e-3);
    EXPECT_LT(Rel(bottom[kV] * 1000, -2.790), 1e-3);
    EXPECT_LT(Rel(spring[kV] * 1000, 2.681), 1e-3);
    if (!quarter) {
      const double* crown = r.Node(1, n);
      EXPECT_LT(Rel(crown[kM], bottom[kM]), 1e-3);
      EXPECT_LT(Rel(crown[kV], bottom[kV]), 1e-3);
    }
  }
}

// Square box B 3, H 6, t 0.6 under uniform pressure 100 kPa: each side is a
// fixed-end beam (symmetry keeps the corners from turning).
TEST_F(BareItem, SquareBoxUnderUniformPressureBendsLikeFixedEndBeams) {
  item.m_Loads.m_fOtherGrout = item.m_Loads.m_fCrownGrout = 100;
  CLiningRectangle& b = Box();
  ASSERT_TRUE(b.IsQuarterSymmetric());
  ASSERT_EQ(b.Calculate(book), kRunAgreed);
  EXPECT_EQ(b.m_Result.trials, 2);
  const double EI = 23000.0 * 1000 * 0.6 * 0.6 * 0.6 / 12, EA = 23000.0 * 1000 * 0.6;
  const double vCentre = -(100.0 * std::pow(6.0, 4) / (384 * EI) + 300.0 * 6 / (2 * EA));
  for (bool quarter : {true, false}) {
    double B[18];
    b.FormElasticSupportMatrix(0, B, 0, 1, 1, 1, 1);
    const LiningRunResult r = b.RunChain(b.Chain(quarter), B, B, 0, true);
    ASSERT_GE(r.outcome, 0) << quarter;
    const int n = r.segments;
    const double* centre = r.Node(0, 0);
    const double* corner = r.Node(0, n);
    EXPECT_LT(Rel(std::fabs(corner[kM]), 300.0), 1e-3);
    EXPECT_LT(Rel(std::fabs(centre[kM]), 150.0), 1e-3);
    EXPECT_LT(centre[kM] * corner[kM], 0);
    EXPECT_LT(Rel(std::fabs(corner[kQ]), 300.0), 1e-3);
    EXPECT_NEAR(centre[kN], -300.0, 0.3);
    EXPECT_NEAR(r.Node(1, 0)[kN], -300.0, 0.3) << "the wall carries the floor's end shear";
    EXPECT_LT(Rel(centre[kV], vCentre), 1e-3) << centre[kV] * 1000;
  }
}

// Loads symmetric about both axes on a bedded ring: the quarter, mirrored onto
// the crown arc, is the half ring — shear, tangential displacement and
// rotation changing sign with the crown arc's direction.
TEST_F(BareItem, QuarterRingMirroredOntoTheCrownIsTheHalfRing) {
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fBottomSide = 80;
  L.m_fTopMid = L.m_fBottomMid = 120;
  L.m_fSideUpper = L.m_fSideLower = 40;
  L.m_fGroutAngle = 90;
  item.m_nSegments = 40;
  CLiningCircle& c = Circle();
  ASSERT_TRUE(c.IsQuarterSymmetric());
  ASSERT_GE(c.Calculate(book), 0);
  const LiningRunResult quarter = c.m_Result;
  double B[18];
  c.FormElasticSupportMatrix(0, B, 0, 1, 1, 1, 1);
  const LiningRunResult half = c.RunChain(c.Chain(false), B, B, 1, true);
  ASSERT_GE(half.outcome, 0);
  const int n = half.segments;
  double size[6] = {};
  for (size_t p = 0; p < half.states.size() / 6; ++p)
    for (int e = 0; e < 6; ++e) size[e] = std::max(size[e], std::fabs(half.states[p * 6 + size_t(e)]));
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i <= n; ++i)
      for (int e = 0; e < 6; ++e)
        // The crown arc is integrated the other way round: equal to the integration's accuracy.
        EXPECT_NEAR(quarter.Node(j, i)[e], half.Node(j, i)[e], 1e-4 * size[e] + 1e-12)
            << "member " << j << " node " << i << " component " << e;
}

// A standard transition box of one thickness under loads symmetric about both
// axes is calculated as its lower left quarter: the book says so, the wall stops
// at mid-height and nothing above it is written; the quarter's forces are the
// whole half's, and the roof's rock, which the quarter never meets, changes
// nothing. Thicknesses a hair apart, or an oval, take the whole half.
TEST_F(BareItem, DoublySymmetricTransitionBoxIsCalculatedAsAQuarter) {
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fBottomSide = 70;
  L.m_fTopMid = L.m_fBottomMid = 90;
  L.m_fSideUpper = L.m_fSideLower = 20;
  auto& box = *static_cast<CLiningTransition*>(item.GetSection(12));
  ASSERT_TRUE(box.IsQuarterSymmetric());
  ASSERT_GE(box.Calculate(book), 0);
  const std::string text = book.Text();
  EXPECT_NE(text.find("\n提示:结构和荷载双轴对称,取1/4结构计算!\n"), std::string::npos);
  EXPECT_NE(text.find("\n侧墙(从下向中间等分10段):\n\n"), std::string::npos);
  EXPECT_EQ(text.find("顶板(从左向中心"), std::string::npos);
  EXPECT_EQ(text.find("圆角(上)"), std::string::npos);
  ASSERT_EQ(box.m_Chain.size(), 3u);
  EXPECT_EQ(box.GeometryChain().size(), 5u) << "the sketch shows the whole box";
  const LiningRunResult quarter = box.m_Result;

  box.m_fRoofResistK = 2000;  // the roof's rock
  BookFile again;
  ASSERT_GE(box.Calculate(again), 0);
  ASSERT_EQ(box.m_Chain.size(), 3u);
  EXPECT_EQ(box.m_Result.states, quarter.states);

  box.m_fRoofResistK = 500;
  box.m_fRoofThickness += 2e-5f;  // the roof a hair thicker
  ASSERT_FALSE(box.IsQuarterSymmetric());
  BookFile whole;
  ASSERT_GE(box.Calculate(whole), 0);
  ASSERT_EQ(box.m_Chain.size(), 5u);
  EXPECT_EQ(whole.Text().find("1/4结构"), std::string::npos);
  const int n = quarter.segments;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i <= n; i += n / 2)
      for (int e : {kN, kQ, kM})
        EXPECT_NEAR(quarter.Node(j, i)[e], box.m_Result.Node(j, i)[e], 2e-3 * std::fabs(quarter.Node(0, 0)[kN]) + 1e-6)
            << "member " << j << " node " << i << " component " << e;
  box.m_fRoofThickness -= 2e-5f;
  box.m_nVariant = 2;  // a horizontal oval has no wall to stop at
  EXPECT_FALSE(box.IsQuarterSymmetric());
}

// Only a square box of one thickness is taken as a quarter: a hair off the
// square, or a floor or wall of another thickness than the roof, is
// calculated as the half frame with its roof.
TEST_F(BareItem, OnlyASquareBoxOfOneThicknessIsCalculatedAsAQuarter) {
  item.m_Loads.m_fOtherGrout = item.m_Loads.m_fCrownGrout = 100;
  CLiningRectangle& b = Box();
  ASSERT_TRUE(b.IsQuarterSymmetric());
  const struct {
    const char* what;
    float CLiningRectangle::*field;
    float value;
  } cases[] = {{"half width 3.00002", &CLiningRectangle::m_fHalfWidth, 3.00002f},
               {"thicker floor", &CLiningRectangle::m_fFloorThickness, 0.8f},
               {"thicker wall", &CLiningRectangle::m_fWallThickness, 0.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const float kept = b.*c.field;
    b.*c.field = c.value;
    EXPECT_FALSE(b.IsQuarterSymmetric());
    BookFile half;
    ASSERT_GE(b.Calculate(half), 0);
    EXPECT_EQ(b.m_Chain.size(), 3u);
    EXPECT_EQ(half.Text().find("1/4结构"), std::string::npos);
    EXPECT_NE(half.Text().find("\n顶板(从左向中心等分10段):\n\n"), std::string::npos);
    b.*c.field = kept;
  }
  ASSERT_GE(b.Calculate(book), 0);
  EXPECT_EQ(b.m_Chain.size(), 2u);
  EXPECT_NE(book.Text().find("\n侧墙(从下向中间等分10段):\n\n"), std::string::npos);
}
