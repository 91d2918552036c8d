// Beam on a Winkler foundation: the closed forms against Hetényi's beams,
// their limits on a soft foundation, and loads over part of a member.
#include <gtest/gtest.h>

#include <cmath>

#include "fem_test_util.h"
#include "meshx/ele_beam2d.h"
#include "meshx/winkler_beam.h"
#include "test_plane_assembly.h"

namespace {

// Concrete section 1 m x 0.5 m on a foundation of 2e4 kN/m3, width 1 m.
constexpr double kE = 2.55e7, kI = 1.0 * 0.125 / 12, kIt = 0.0286, kK = 2e4, kB = 1, kNu = 0.2;
constexpr double kG = kE / (2 * (1 + kNu));
const double kLambda = std::pow(kK * kB / (4 * kE * kI), 0.25);

void stiffness(double L, double* k, double K = kK) {
  const double xs[2] = {0, L}, ys[2] = {0, 0};
  CDiJiLiang().stiff_dijiliang(k, xs, ys, kE, kI, kIt, K, kB, kG, kNu);
}

TEST(WinklerBeamFormulation, LongMemberIsTwoSemiInfiniteBeams) {
  EXPECT_NEAR(kLambda, 0.37040, 5e-6);
  double k[36];
  stiffness(40, k);
  EXPECT_NEAR(k[0], 53995.15, 0.05);
  EXPECT_NEAR(k[2], -72886.90, 0.05);
  EXPECT_NEAR(k[2 * 6 + 2], 196776.94, 0.05);
  EXPECT_NEAR(k[3], 0, 1e-6 * k[0]);  // the far end no longer feels the near one
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(k[i * 6 + j], k[j * 6 + i]);
  EXPECT_NEAR(k[7], 1.00001 * k[4 * 6 + 4], 1e-9 * k[7]);
}

TEST(WinklerBeamFormulation, SoftFoundationGivesThePlainBeam) {
  const double L = 3;
  double k[36];
  stiffness(L, k, 1e-4);
  const double EI = kE * kI;
  EXPECT_NEAR(k[0], 12 * EI / (L * L * L), 1e-5 * k[0]);
  EXPECT_NEAR(k[2], -6 * EI / (L * L), 1e-5 * std::fabs(k[2]));
  EXPECT_NEAR(k[14], 4 * EI / L, 1e-5 * k[14]);
  EXPECT_NEAR(k[17], 2 * EI / L, 1e-5 * k[17]);
  double F[6];
  CDiJiLiang().eload_dijiliang_fenbu(F, L, 10, 10, kE, kI, 1e-4, kB);
  const double expected[6] = {15, 0, -7.5, 15, 0, 7.5};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(F[i], expected[i], 1e-4) << i;
}

TEST(WinklerBeamFormulation, TorqueGoesToTheNearerEnd) {
  double F[6];
  CDiJiLiang f;
  f.eload_dijiLiang_jizhong(F, 4, 0, 3, 0, kE, kI, kIt, kK, kB, kG);
  EXPECT_NEAR(F[1], 3, 1e-12);
  EXPECT_NEAR(F[4], 0, 1e-12);
  f.eload_dijiLiang_jizhong(F, 4, 0, 3, 4, kE, kI, kIt, kK, kB, kG);
  EXPECT_NEAR(F[1], 0, 1e-12);
  EXPECT_NEAR(F[4], 3, 1e-12);
}

// The partial load integrates the point-force solution; over the whole member
// it must meet the independent closed form of the distributed load.
TEST(WinklerBeamFormulation, PartialLoadAgreesWithTheClosedFormsAndAddsUp) {
  CDiJiLiang f;
  const double L = 6;
  const struct { double q1, q2; } loads[] = {{10, 10}, {0, 12}, {8, -4}};
  for (const auto& c : loads) {
    double whole[6], part[6];
    f.eload_dijiliang_fenbu(whole, L, c.q1, c.q2, kE, kI, kK, kB);
    ASSERT_EQ(f.eload_dijiliang_fenbu_part(part, L, 0, L, c.q1, c.q2, kE, kI, kK, kB), 1);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(part[i], whole[i], 1e-9 * (1 + std::fabs(whole[i]))) << i;
    double left[6], right[6];
    f.eload_dijiliang_fenbu_part(left, L, 0, 2.5, c.q1, c.q1 + (c.q2 - c.q1) * 2.5 / L, kE, kI, kK, kB);
    f.eload_dijiliang_fenbu_part(right, L, 2.5, L, c.q1 + (c.q2 - c.q1) * 2.5 / L, c.q2, kE, kI, kK, kB);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(left[i] + right[i], whole[i], 1e-9 * (1 + std::fabs(whole[i])));
  }
  double out[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(f.eload_dijiliang_fenbu_part(out, L, 2, 7, 1, 1, kE, kI, kK, kB), 0);
  EXPECT_EQ(f.eload_dijiliang_fenbu_part(out, L, 3, 3, 1, 1, kE, kI, kK, kB), 0);
  EXPECT_EQ(out[0], 7);
}

// A chain of members under a point force at its middle, far from both ends:
// Hetényi's infinite beam, w0 = P lambda / (2 K B) and M0 = P / (4 lambda).
TEST(WinklerBeamFormulation, ChainMatchesTheInfiniteBeam) {
  const int n = 30;
  const double h = 2, P = 100;
  TinyAssembly a(3, n + 1);
  double k[36];
  stiffness(h, k);
  for (int e = 0; e < n; ++e) a.add({e, e + 1}, k);
  a.F[3 * (n / 2)] = P;
  for (int node = 0; node <= n; ++node) a.prescribe(node, 1, 0);
  ASSERT_TRUE(a.solve());
  EXPECT_NEAR(a.u[3 * (n / 2)], P * kLambda / (2 * kK * kB), 1e-9);
  EXPECT_NEAR(a.u[3 * (n / 2)], 9.260e-4, 1e-7);
  // Moment at the load: the end moment of the member to its right.
  double ue[6], f[6] = {};
  for (int i = 0; i < 6; ++i) ue[i] = a.u[3 * (n / 2) + i];
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) f[i] += k[i * 6 + j] * ue[j];
  EXPECT_NEAR(std::fabs(f[2]), P / (4 * kLambda), 1e-6);
  EXPECT_NEAR(std::fabs(f[2]), 67.49, 0.01);
  // And the deflection a quarter wave away: w0 * e^-x (cos x + sin x).
  const double x = kLambda * 4;
  EXPECT_NEAR(a.u[3 * (n / 2 + 2)], 9.260e-4 * std::exp(-x) * (std::cos(x) + std::sin(x)), 2e-7);
}

// The same infinite beam built as grillage members on their foundation in a
// horizontal plane model: deflection and moment under the load.
TEST(WinklerBeamModel, GrillageChainOnItsFoundationMatchesHetenyi) {
  CFemH2D fem;
  const int n = 30;
  const double h = 2, P = 100;
  for (int i = 0; i <= n; ++i) AddNode(fem, i * h, 0);
  for (int e = 0; e < n; ++e) {
    auto* b = new CEleBeamH2D;
    b->m_aNodeNumber = {e + 1, e + 2};
    b->m_nNumber = e + 1;
    b->m_fE = kE;
    b->m_fIy = kI;
    b->m_fIt = kIt;
    b->m_fG = kG;
    b->m_fA = 0.5;
    b->m_fK = kK;
    b->m_fB = kB;
    b->m_fMju = kNu;
    fem.m_aElement.push_back(b);
  }
  const double load[6] = {P, 0, 0, 0, 0, 0};
  fem.m_aNode[n / 2]->AddLoad(1, load);
  ASSERT_TRUE(fem.SetNodeInElement());
  ASSERT_TRUE(fem.Calculate());
  double c[1] = {1};
  fem.Out_Disp(c);
  EXPECT_NEAR(std::fabs(fem.m_aNode[n / 2]->m_dDisp[0]), P * kLambda / (2 * kK * kB), 1e-8);
  double f[3];
  static_cast<CEleBeamH2D*>(fem.m_aElement[n / 2])->GetMidNeiLi(f, 0);
  EXPECT_NEAR(std::fabs(f[2]), P / (4 * kLambda), 1e-3);
  // A node two members away: w0 e^-x (cos x + sin x).
  const double x = kLambda * 4;
  EXPECT_NEAR(std::fabs(fem.m_aNode[n / 2 + 2]->m_dDisp[0]),
              P * kLambda / (2 * kK * kB) * std::exp(-x) * (std::cos(x) + std::sin(x)), 1e-8);
}

}  // namespace
