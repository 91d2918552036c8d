// The elastic-support beam against closed forms: Hetenyi's beam on an
// elastic foundation (K method), the m method of a long pile, equivalent loads
// of a fixed-fixed member; and the model preparation it rests on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "murmsh_fixtures.h"

using namespace murmsh_test;

namespace {

// Diaphragm-wall strip 1 m x 0.8 m, E 3.0e7 kPa (EI 1.28e6), K 10 MN/m3,
// dug 0.02 m, long enough to be semi-infinite (beta L > 6).
CWall_ShuJu hetenyi_wall() {
  CWall_ShuJu w;
  one_layer(w, 18, 30, 0);
  w.m_Soil[0].m_nMethod = 2;
  w.m_nMethod = 2;
  w.m_fThick = 0.8f;
  w.m_nGrade = 30000000;
  w.m_fDepth = 0.02f;
  w.m_fQRCD = 30.0f;
  w.m_nMaoNum = 0;
  w.m_nStoreyNum = 0;
  return w;
}

constexpr double kEI = 3.0e7 * 1.0 * 0.8 * 0.8 * 0.8 / 12;  // kN m2
constexpr double kSoilK = 10000.0;                           // kN/m2 per metre of wall
const double kBeta = std::pow(kSoilK / (4 * kEI), 0.25);

TEST(Hetenyi, HeadForceDeflectionRotationAndMaximumMoment) {
  CWall_ShuJu w = hetenyi_wall();
  // A zero-stiffness anchor with 100 kN prestress just under the top is the head force.
  w.m_nMaoNum = 1;
  w.m_MaoGan[0].m_fDist = 0.01f;
  w.m_MaoGan[0].m_fStiff = 0;
  w.m_MaoGan[0].m_fPreForce = 100;
  w.m_MaoGan[0].m_fSpace = 1;
  HPZ h;
  ASSERT_EQ(h.SetData(&w), 1);
  EXPECT_NEAR(h.iy, 0.042667, 1e-6);
  h.elem_len = 0.1f;
  ASSERT_EQ(h.calculate_DTQ(), 1);
  const double P = 100;
  EXPECT_NEAR(kBeta, 0.21022, 1e-4);
  const double y0 = 2 * P * kBeta / kSoilK * 1000;       // 4.204 mm
  const double t0 = 2 * P * kBeta * kBeta / kSoilK;      // 0.884 mrad
  EXPECT_NEAR(h.node[0].disp[0], y0, 0.01 * y0);
  EXPECT_NEAR(h.rotation[0], t0, 0.01 * t0);
  const int m = max_moment_node(h);
  EXPECT_NEAR(std::fabs(h.node[m].m_above[0]), 0.3224 * P / kBeta, 0.01 * 153.4);
  EXPECT_NEAR(h.node[m].depth, 3.14159 / (4 * kBeta), 0.1);
  // The envelope maximum reaches the exchange data.
  EXPECT_EQ(w.m_bResults, 1);
  EXPECT_NEAR(std::max(w.m_fEnvelope[0], w.m_fEnvelope[1]), 0.3224 * P / kBeta, 0.015 * 153.4);
}

TEST(Hetenyi, HeadMomentDeflectionAndRotation) {
  CWall_ShuJu w = hetenyi_wall();
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&w), 1);
  h.top_moment = 100;
  ASSERT_EQ(h.calculate_ZM(0), 1);
  const double M = 100;
  const double y0 = 2 * M * kBeta * kBeta / kSoilK * 1000;   // 0.884 mm
  const double t0 = 4 * M * kBeta * kBeta * kBeta / kSoilK;  // 0.372 mrad
  EXPECT_NEAR(std::fabs(h.node[0].disp[0]), y0, 0.01 * y0);
  EXPECT_NEAR(std::fabs(h.rotation[0]), t0, 0.01 * t0);
  // A head moment alone: deflection and rotation of one sense (theta = -dw/dz).
  EXPECT_GT(h.node[0].disp[0] * h.rotation[0], 0);
}

// Round pile d 0.8 m at 1.6 m (b0 = min(1.6, 0.9 x 1.8) = 1.6), EI 6.032e5,
// m 10 MN/m4, free foot, alpha h > 4.
CPile_ShuJu m_method_pile() {
  CPile_ShuJu p;
  one_layer(p, 18, 30, 0);
  p.m_bRect = 0;
  p.ZHIJING = 0.8f;
  p.JIANJU = 1.6f;
  p.m_bGivenE = 1;
  p.m_fGivenE = 3.0e7f;
  p.m_nBottom = 0;
  p.m_fDepth = 0.02f;
  p.m_fQRCD = 12.0f;
  p.m_nMaoNum = 0;
  return p;
}

constexpr double kPileEI = 3.0e7 * 3.1415927 * 0.8 * 0.8 * 0.8 * 0.8 / 64;
const double kAlpha = std::pow(10000.0 * 1.6 / kPileEI, 0.2);

TEST(MMethod, HeadForce) {
  CPile_ShuJu p = m_method_pile();
  p.m_nMaoNum = 1;
  p.m_MaoGan[0] = CMaoGan{};
  p.m_MaoGan[0].m_fDist = 0.01f;
  p.m_MaoGan[0].m_fStiff = 0;
  p.m_MaoGan[0].m_fPreForce = 100;
  p.m_MaoGan[0].m_fSpace = 1.6f;  // one anchor per pile
  HPZ h;
  ASSERT_EQ(h.SetData(&p), 1);
  EXPECT_FLOAT_EQ(h.calc_width, 1600.0f);
  ASSERT_EQ(h.calculate_DTQ(), 1);
  EXPECT_NEAR(kAlpha, 0.48388, 1e-4);
  const double x0 = 2.441 * 100 / (std::pow(kAlpha, 3) * kPileEI) * 1000;  // 3.572 mm
  const double f0 = 1.621 * 100 / (kAlpha * kAlpha * kPileEI);              // 1.148 mrad
  EXPECT_NEAR(h.node[0].disp[0], x0, 0.01 * x0);
  EXPECT_NEAR(h.rotation[0], f0, 0.01 * f0);
}

TEST(MMethod, HeadMoment) {
  CPile_ShuJu p = m_method_pile();
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.top_moment = 100;
  ASSERT_EQ(h.calculate_ZM(0), 1);
  const double x0 = 1.621 * 100 / (kAlpha * kAlpha * kPileEI) * 1000;  // 1.148 mm
  const double f0 = 1.751 * 100 / (kAlpha * kPileEI);                   // 0.600 mrad
  EXPECT_NEAR(std::fabs(h.node[0].disp[0]), x0, 0.015 * x0);
  EXPECT_NEAR(std::fabs(h.rotation[0]), f0, 0.015 * f0);
}

TEST(BeamElement, UniformLoadOnAFixedFixedMember) {
  const double q = 12, L = 3;
  double f[6];
  cal_load_beam(L, q, q, 0, L, f);
  EXPECT_NEAR(f[0], q * L / 2, 1e-9);
  EXPECT_NEAR(f[3], q * L / 2, 1e-9);
  EXPECT_NEAR(f[2], -q * L * L / 12, 1e-9);
  EXPECT_NEAR(f[5], q * L * L / 12, 1e-9);
  EXPECT_EQ(f[1], 0);
  // The element matrix is symmetric and free of rigid-body work: a rigid
  // translation and a rigid rotation (theta = -dw/dz) cost no force.
  double k[36];
  beam_element_stiff(1.0, 1.0 + L, 0.01, 0.02, 3e7, 0.2, k);
  const double shift[6] = {1, 0, 0, 1, 0, 0};
  const double turn[6] = {0, 0, 1, -L, 0, 1};
  for (int r = 0; r < 6; ++r) {
    double a = 0, b = 0;
    for (int c = 0; c < 6; ++c) {
      EXPECT_DOUBLE_EQ(k[r * 6 + c], k[c * 6 + r]);
      a += k[r * 6 + c] * shift[c];
      b += k[r * 6 + c] * turn[c];
    }
    EXPECT_NEAR(a, 0, 1e-6);
    EXPECT_NEAR(b, 0, 1e-6);
  }
}

// After a fatal report the element routines give nothing, as every routine
// of the stage model returns at once.
TEST(BeamElement, GivesNothingOnceAFatalErrorIsSet) {
  JS_ERROR_CODE = 301;
  double load[6], point[6], k[36];
  std::fill(point, point + 6, 7.0);
  cal_load_beam(3, 12, 12, 0, 3, load);
  cal_eload_beam(3, 10, 5, 0, 1, point);
  beam_element_stiff(1.0, 4.0, 0.01, 0.02, 3e7, 0.2, k);
  JS_ERROR_CODE = 0;
  for (double v : load) EXPECT_EQ(v, 0);
  for (double v : point) EXPECT_EQ(v, 0);
  for (double v : k) EXPECT_EQ(v, 0);
}

TEST(BandSolver, MatchesTheDenseSolutionOfASmallProfile) {
  // Symmetric positive definite 4 x 4 with a profile: column heights 1, 2, 2, 3.
  const double A[4][4] = {{4, 1, 0, 0}, {1, 5, 2, 0}, {0, 2, 6, 1}, {0, 0, 1, 3}};
  const int fr[5] = {0, 1, 1, 2, 2};
  int diag[5] = {0, 0, 0, 0, 0};
  for (int j = 1; j <= 4; ++j) diag[j] = diag[j - 1] + (j - fr[j] + 1);
  double a[16] = {};
  for (int j = 1; j <= 4; ++j)
    for (int i = fr[j]; i <= j; ++i) a[diag[j] - (j - i)] = A[i - 1][j - 1];
  double pivot[5] = {};
  double b[5] = {0, 1, 2, 3, 4};
  skyline_factor(a, 0, 4, diag, fr, pivot);
  skyline_solve(a, 5, 0, 4, diag, fr, pivot, 1, b);
  for (int i = 0; i < 4; ++i) {
    double r = 0;
    for (int j = 0; j < 4; ++j) r += A[i][j] * b[j + 1];
    EXPECT_NEAR(r, i + 1.0, 1e-12);
  }
}

struct WidthCase {
  float diameter, spacing, width;  // m, m, mm
};

class CalculationWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(CalculationWidth, RoundPileTakesTheSmallerOfSpacingAndNinetyPercentOfDPlusOne) {
  const WidthCase c = GetParam();
  CPile_ShuJu p = m_method_pile();
  p.ZHIJING = c.diameter;
  p.JIANJU = c.spacing;
  HPZ h;
  ASSERT_EQ(h.SetData(&p), 1);
  EXPECT_NEAR(h.calc_width, c.width, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Piles, CalculationWidth,
                         ::testing::Values(WidthCase{1.0f, 1.2f, 1200}, WidthCase{0.8f, 1.5f, 1500},
                                           WidthCase{0.6f, 2.0f, 1440}));

TEST(Preparation, WallWidthSectionsModulusAndSubdivision) {
  CWall_ShuJu w = hetenyi_wall();
  w.m_fDepth = 8.0f;
  w.m_fQRCD = 3.5f;
  w.m_nGrade = 32;
  HPZ h;
  const int saved = G_guifan;
  G_guifan = 2004;
  ASSERT_EQ(h.SetData(&w), 1);
  G_guifan = saved;
  EXPECT_FLOAT_EQ(h.calc_width, 1000.0f);
  EXPECT_DOUBLE_EQ(h.E, 3.0e7);  // grade 32 -> 32 / 5 = 6 -> 30000 N/mm2
  EXPECT_NEAR(h.ix, 0.087587, 1e-6);
  // Key points 0, 8, 11.5 at 0.5 m give 24 nodes; refined until at least 50.
  ASSERT_EQ(h.calculate_step(0), 1);
  EXPECT_EQ(h.node_num, 50);
  EXPECT_NEAR(h.node[1].depth, 8.0 / 34, 1e-5);
  // Twist is never numbered and the wall foot is free: two equations a node.
  EXPECT_EQ(h.eq_num, 100);
}

TEST(Preparation, RibbedCementSoilSectionPerMetre) {
  CSNT_ShuJu s;
  one_layer(s, 18, 30, 0);
  s.m_fDepth = 5;
  s.m_fQRCD = 5;
  HPZ h;
  ASSERT_EQ(h.SetData(&s), 1);
  EXPECT_NEAR(h.iy, 0.141037, 1e-5);
  EXPECT_EQ(h.anchor_num, 0);
  EXPECT_EQ(h.floor_num, 0);
  EXPECT_DOUBLE_EQ(h.E, 1.75e7);
}

TEST(Preparation, PileFootConditionRemovesFreedoms) {
  for (int bottom : {0, 1, 2}) {
    CPile_ShuJu p = m_method_pile();
    p.m_nBottom = bottom;
    HPZ h;
    ASSERT_EQ(h.SetData(&p), 1);
    ASSERT_EQ(h.calculate_step(0), 1);
    EXPECT_EQ(h.eq_num, 2 * h.node_num - bottom) << bottom;
  }
}

}  // namespace

namespace {

struct SpringCase {
  int method;
  const char* name;
};

class SoilSprings : public ::testing::TestWithParam<SpringCase> {};

TEST_P(SoilSprings, CoefficientTimesTributaryAreaFromTheDigLevel) {
  CWall_ShuJu w = hetenyi_wall();
  w.m_nMethod = GetParam().method;
  w.m_fDepth = 4.0f;
  w.m_fQRCD = 6.0f;
  w.m_Soil[0].m_fM = 8.0f;
  w.m_Soil[0].m_fCValue = 6.0f;
  w.m_Soil[0].m_fK = 12.0f;
  HPZ h;
  ASSERT_EQ(h.SetData(&w), 1);
  h.normal_k = 2.0f;  // constant part, MN/m3: added by the m and C methods only
  ASSERT_EQ(h.calculate_step(0), 1);
  for (int n = 0; n < h.node_num; ++n) {
    const HPZ_NODE& nd = h.node[n];
    const float up = n > 0 ? nd.depth - h.node[n - 1].depth : 0.0f;
    const float down = n + 1 < h.node_num ? h.node[n + 1].depth - nd.depth : 0.0f;
    if (nd.depth < 4.0f - 1e-4f) {
      EXPECT_FLOAT_EQ(nd.spring, 0.0f) << nd.depth;
      continue;
    }
    const float area = (nd.depth > 4.0f + 1e-4f ? up : 0.0f) / 2 + down / 2;
    const float z = nd.depth - 4.0f;
    const float k = GetParam().method == 0   ? 8000 * z + 2000
                    : GetParam().method == 1 ? 6000 * std::sqrt(z) + 2000
                                             : 12000;
    EXPECT_NEAR(nd.spring, k * area, 1e-3f * k * area + 1e-3f) << nd.depth;
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, SoilSprings,
                         ::testing::Values(SpringCase{0, "M"}, SpringCase{1, "C"}, SpringCase{2, "K"}),
                         [](const ::testing::TestParamInfo<SpringCase>& i) { return std::string(i.param.name); });

}  // namespace
