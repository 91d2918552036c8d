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
    // To rounding: the integration rule itself must be exact, its weights included.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(part[i], whole[i], 1e-13 * (1 + std::fabs(whole[i]))) << i;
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
    b->m_nNodeID[0] = e + 1, b->m_nNodeID[1] = e + 2;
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

// ---- values inside a member -------------------------------------------------------------

CEleBeamH2D* foundation_member(int a, int b, double K = kK) {
  auto* e = new CEleBeamH2D;
  e->m_nNodeID[0] = a, e->m_nNodeID[1] = b;
  e->m_nNumber = a;
  e->m_fE = kE;
  e->m_fIy = kI;
  e->m_fIt = kIt;
  e->m_fG = kG;
  e->m_fA = 0.5;
  e->m_fK = K;
  e->m_fB = kB;
  e->m_fMju = kNu;
  return e;
}

// A 162 m beam under a point force at its middle, meshed into members of the
// given length: inside the members, on either side of the load, deflection,
// moment and shear are Hetényi's infinite beam (the ends lie 30 wave lengths
// away), whatever the members' length.
class WinklerInside : public ::testing::TestWithParam<double> {};

TEST_P(WinklerInside, LongBeamMatchesHetenyiBetweenTheNodes) {
  const double h = GetParam(), total = 162, P = 100;
  const int n = int(std::lround(total / h));
  CFemH2D fem;
  for (int i = 0; i <= n; ++i) AddNode(fem, i * h, 0);
  for (int e = 0; e < n; ++e) fem.m_aElement.push_back(foundation_member(e + 1, e + 2));
  const double load[6] = {P, 0, 0, 0, 0, 0};
  fem.m_aNode[n / 2]->AddLoad(1, load);
  ASSERT_TRUE(fem.SetNodeInElement());
  ASSERT_TRUE(fem.Calculate());
  double c[1] = {1};
  fem.Out_Disp(c);
  const double l = kLambda, k = kK * kB, w0 = P * l / (2 * k), M0 = P / (4 * l);
  for (double d : {0.5 / l, 1.5 / l, 3 / l, -1.5 / l, -2.2 / l}) {
    const double x = fem.m_aNode[n / 2]->m_dX + d;
    const int e = std::min(n - 1, int(x / h));
    auto* b = static_cast<CEleBeamH2D*>(fem.m_aElement[e]);
    const double s = x - e * h, ad = l * std::fabs(d), decay = std::exp(-ad);
    double w, f[3];
    b->GetMidWeiYi(&w, s, 0);
    b->GetMidNeiLi(f, s);
    EXPECT_NEAR(w, w0 * decay * (std::cos(ad) + std::sin(ad)), 1e-7 * w0) << "h " << h << " d " << d;
    EXPECT_NEAR(f[2], -M0 * decay * (std::cos(ad) - std::sin(ad)), 1e-6 * M0) << "h " << h << " d " << d;
    EXPECT_NEAR(f[0], (d > 0 ? 1 : -1) * P / 2 * decay * std::cos(ad), 1e-6 * P) << "h " << h << " d " << d;
  }
}

INSTANTIATE_TEST_SUITE_P(MemberLengths, WinklerInside, ::testing::Values(40.5, 8.1, 2.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return "h" + std::to_string(int(std::lround(i.param * 10)));
                         });

// One member with given end values and its own loads: the field inside meets
// the member's end forces at both ends, short (hardly bent by the foundation)
// or long, and on a very soft foundation it is the plain beam's.
TEST(WinklerInsideMember, FieldMeetsTheEndForcesAndTendsToThePlainBeam) {
  struct Case { double L, K; };
  for (const Case cs : {Case{3, kK}, Case{30, kK}, Case{4, 1e-5}}) {
    auto run = [&](double K, double x, double* f, double& w, double* endForce) {
      CFemH2D fem;
      AddNode(fem, 0, 0);
      AddNode(fem, cs.L, 0);
      const double given[2][3] = {{2e-3, 1e-4, -3e-4}, {-1e-3, -2e-4, 5e-4}};
      for (int i = 0; i < 2; ++i)
        for (int p = 0; p < 3; ++p) fem.m_aNode[i]->AddYueShu(p, FEM_YUESHU_GIVEN, given[i][p]);
      auto* b = foundation_member(1, 2, K);
      auto* pl = new CBeamH2D_JiZhongLoad;
      pl->m_fP = 40, pl->m_fT = 6, pl->m_fPos = 0.3 * cs.L;
      b->AddLoad(pl);
      auto* ql = new CBeamH2D_FenBuLoad;
      ql->m_fQ1 = 12, ql->m_fQ2 = -5, ql->m_fPos = 0.45 * cs.L, ql->m_fLen = 0.4 * cs.L;
      b->AddLoad(ql);
      fem.m_aElement.push_back(b);
      ASSERT_TRUE(fem.SetNodeInElement());
      ASSERT_TRUE(fem.Calculate());
      double c[1] = {1};
      fem.Out_Disp(c);
      b->GetMidNeiLi(f, x);
      b->GetMidWeiYi(&w, x, 0);
      if (endForce) {
        double ue[6], fe[6], k[36];
        b->GetUe(ue);
        b->GetEquLoad_NoRelease(fe);
        b->GetStiffELoad(k, fe);
        for (int i = 0; i < 6; ++i) {
          endForce[i] = -fe[i];
          for (int j = 0; j < 6; ++j) endForce[i] += k[i * 6 + j] * ue[j];
        }
      }
    };
    double f0[3], fL[3], w, F[6];
    run(cs.K, 0, f0, w, F);
    EXPECT_NEAR(w, 2e-3, 1e-12) << cs.L;
    run(cs.K, cs.L, fL, w, nullptr);
    EXPECT_NEAR(w, -1e-3, 1e-12) << cs.L;
    const double scale = 40 + 12 * cs.L;
    EXPECT_NEAR(f0[0], F[0], 1e-8 * scale) << cs.L;
    EXPECT_NEAR(f0[2], F[2], 1e-8 * scale * cs.L) << cs.L;
    EXPECT_NEAR(fL[0], -F[3], 1e-8 * scale) << cs.L;
    EXPECT_NEAR(fL[2], -F[5], 1e-8 * scale * cs.L) << cs.L;
    EXPECT_NEAR(f0[1], -F[1], 1e-4 * std::fabs(F[1]) + 1e-9) << cs.L;  // torque, up to the stiffness's 1e-5 nudge
    EXPECT_NEAR(fL[1], F[4], 1e-4 * std::fabs(F[4]) + 1e-9) << cs.L;
    if (cs.K < 1) {
      // Inside, the soft foundation's member is the plain beam with its load fields.
      for (double x : {0.2 * cs.L, 0.5 * cs.L, 0.7 * cs.L}) {
        double fs[3], fp[3], ws, wp;
        run(cs.K, x, fs, ws, nullptr);
        run(0, x, fp, wp, nullptr);
        EXPECT_NEAR(ws, wp, 1e-6 * std::fabs(wp) + 1e-12) << x;
        EXPECT_NEAR(fs[2], fp[2], 1e-5 * scale) << x;
        EXPECT_NEAR(fs[0], fp[0], 1e-5 * scale) << x;
      }
    }
  }
}

}  // namespace
