// Forces and displacements along the line members of solved easy 2D models.
#include <gtest/gtest.h>

#include <cmath>

#include "easy2d_test_util.h"
#include "meshx/easy2d_convert.h"

namespace {

// A simply supported frame beam of four elements under a uniform load, with a
// point load at three quarters.
struct Beam {
  // fem keeps a pointer to d, so d is declared first and destroyed last.
  CFemDataEasy2D d;
  CFemEasyV2D fem;
  double f[100] = {1.0};
  CJsLineGouJian* m = nullptr;
  Beam(double L, double q, double P) {
    E2Node(d, 1, 0, 0), E2Node(d, 2, L, 0);
    E2Line(d, 1, 1, 2, L / 4);
    m = E2Beam(d, 1, 1, 2e8, 0.02, 3e-4);
    E2LineLoad(m, 1, 2, q);
    if (P != 0) E2LineLoad(m, 2, 1, 0, P, 0, 0.75 * L);
    // The left end is held in both directions and the right end only across the beam. Supports and
    // loads must be in place before FillFemData reads the model.
    d.m_cNode[0]->m_eYS[0] = d.m_cNode[0]->m_eYS[1] = 2;
    d.m_cNode[1]->m_eYS[1] = 2;
    fem.m_pEasyData = &d;
    EXPECT_EQ(fem.FillFemData(), 1);
    EXPECT_TRUE(fem.Calculate());
    fem.Out_Disp(f);
  }
};

TEST(Easy2DResults, ForcesAndDeflectionAlongABeam) {
  const double L = 8, q = -12, EI = 2e8 * 3e-4;
  Beam b(L, q, 0);
  CFemElement* e = nullptr;
  double t = 0.5;
  // t goes in as a fraction of the member and comes back as a fraction of the element found. The
  // middle of four elements is a shared joint, which goes to the earlier element at its end.
  ASSERT_TRUE(b.m->GetFemElement(e, t));
  EXPECT_EQ(e, b.m->m_cFemEle[1]);
  EXPECT_NEAR(t, 1, 1e-12);
  double F[3];
  ASSERT_TRUE(b.m->GetMidNeiLi(F, 0.5));
  // qL²/8 = 12 * 64 / 8 = 96; the sign is left open.
  EXPECT_NEAR(std::fabs(F[0]), -q * L * L / 8, 1e-6);
  EXPECT_NEAR(F[1], 0, 1e-6);
  EXPECT_NEAR(F[2], 0, 1e-9);
  double w1, w2;
  ASSERT_TRUE(b.m->GetMidWeiYi(&w1, &w2, 0.5, 0));
  // Summing both magnitudes accepts the deflection in either component, about 0.01067 here.
  EXPECT_NEAR(std::fabs(w1) + std::fabs(w2), 5 * -q * std::pow(L, 4) / (384 * EI), 1e-9);
  const double quarter = q * (L / 4) * (3 * L / 4) / 2;  // moment at L/4
  ASSERT_TRUE(b.m->GetMidNeiLi(F, 0.25));
  EXPECT_NEAR(std::fabs(F[0]), std::fabs(quarter), 1e-6);
  EXPECT_GT(b.m->GetMaxNeiLi(7), 0);
}

TEST(Easy2DResults, CurvesShowJumpsAndKeepTheirEnds) {
  {
    Beam b(8, -12, -50);
    std::vector<float> s, before, after;
    ASSERT_TRUE(b.m->GetCurveNeiLi(5, 4, s, before, after));
    ASSERT_EQ(s.size(), 5u);
    // Five stations lie 0.25 apart, so index 3 is on the load, where the two sides differ by 50.
    EXPECT_NEAR(std::fabs(before[3] - after[3]), 50, 1e-3);  // the point load at 0.75
    EXPECT_NEAR(std::fabs(before[1] - after[1]), 0, 1e-3);
    s.clear(), before.clear(), after.clear();
    ASSERT_TRUE(b.m->GetCurveNeiLi(5, 1, s, before, after));
    EXPECT_EQ(s.size(), 3u);
  }
  {  // a 60 m member still reports its end shears
    Beam b(60, -10, 0);
    std::vector<float> s, before, after;
    ASSERT_TRUE(b.m->GetCurveNeiLi(5, 4, s, before, after));
    // Half the total load, 10 * 60 / 2, read on the outer side of each end.
    EXPECT_NEAR(std::fabs(before.front()), 300, 1e-2);
    EXPECT_NEAR(std::fabs(after.back()), 300, 1e-2);
  }
  {
    Beam b(8, -12, 0);
    // Set after solving, so the refusals below come from the flag and not from absent results.
    b.m->m_bVirtual = 1;
    std::vector<float> s, before, after;
    EXPECT_EQ(b.m->GetCurveNeiLi(5, 4, s, before, after), 0);
    double t = 0.5, w1;
    EXPECT_EQ(b.m->GetCurveWeiYi(1, &t, &w1, nullptr), 0);
  }
}

}  // namespace
