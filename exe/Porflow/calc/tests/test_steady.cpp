// The steady analysis: exact linear flow, the free surface of a dam against
// Dupuit, and the ways an analysis fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "calc/PorflowFem.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "meshx/sparse_cholesky.h"
#include "mfc/msgbox.h"
#include "porflow_fixtures.h"

using porflow_test::AddFace;
using porflow_test::Block;
using porflow_test::Dam;

namespace {

struct BoxCatcher {
  int count = 0;
  CString text;
  MessageBoxHandler saved;
  BoxCatcher() {
    saved = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      ++count;
      text = t;
      return IDOK;
    });
  }
  ~BoxCatcher() { SetMessageBoxHandler(saved); }
};

bool LogHas(const char* part) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(SteadyDarcy, UniformBlockIsExactToRoundOff) {
  auto d = Block(10.0f, 5.0f, 1.0f, 1.0f);
  AddFace(*d, kBoundHead, 0, -1, 10.0f, 10.0f);
  AddFace(*d, kBoundHead, -3, -2, 8.0f, 8.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_GT(fem.m_aEle.size(), 50u);
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  EXPECT_EQ(fem.m_nIterations, 2);
  for (size_t i = 0; i < fem.m_aNode.size(); ++i)
    EXPECT_NEAR(fem.m_dH[i], 10.0 - 0.2 * fem.m_aNode[i].m_fx, 1e-9) << "node " << i + 1;
  for (const CPorflowElement& e : fem.m_aEle) {
    EXPECT_NEAR(e.m_fVx, 0.2, 1e-6);
    EXPECT_NEAR(e.m_fVy, 0.0, 1e-6);
    EXPECT_NEAR(e.m_fGx, 0.2, 1e-6);
  }
  // Walked upward the section sees the water cross from its left to its right.
  const float up[2][2] = {{5.0f, 5.0f}, {-1.0f, 6.0f}};
  EXPECT_NEAR(fem.Calc_Flux(2, up[0], up[1]), 1.0, 1e-5);
  const float down[2][2] = {{5.0f, 5.0f}, {5.0f, 0.0f}};
  EXPECT_NEAR(fem.Calc_Flux(2, down[0], down[1]), -1.0, 1e-5);
  // A rotated, anisotropic permeability still carries a linear field exactly
  // along its principal axis.
  EXPECT_NEAR(fem.Get_PointValue(2.5f, 2.5f, 1), 9.5f, 1e-5);
}

namespace {

// Height of the first phreatic polyline crossing the vertical at x; -1 none.
float SurfaceAt(const std::vector<std::vector<std::pair<float, float>>>& lines, float x) {
  for (const auto& line : lines)
    for (size_t k = 0; k + 1 < line.size(); ++k) {
      const auto& a = line[k];
      const auto& b = line[k + 1];
      if ((a.first - x) * (b.first - x) <= 0 && a.first != b.first)
        return a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first);
    }
  return -1.0f;
}

double SectionFlux(const CPorflowFem& fem, float x) {
  const float xs[2] = {x, x}, ys[2] = {-0.5f, 8.5f};
  return fem.Calc_Flux(2, xs, ys);
}

}  // namespace

TEST(SteadyDam, FreeSurfaceFollowsDupuit) {
  auto d = Dam(0.25f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  // The phreatic line against the parabola h² = h1² - (h1² - h2²)·x/L over
  // the upstream half; towards the seepage face the true surface rises above
  // the parabola, as it must.
  const auto lines = fem.TracePhreatic();
  ASSERT_EQ(lines.size(), 1u);
  for (float x : {0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
    const double dupuit = std::sqrt(36.0 - 35.0 * x / 10.0);
    EXPECT_NEAR(SurfaceAt(lines, x), dupuit, 0.05 * dupuit) << "x = " << x;
  }
  EXPECT_GT(SurfaceAt(lines, 9.5f), std::sqrt(36.0 - 35.0 * 0.95));
  // What enters leaves: every vertical section carries the same discharge.
  EXPECT_NEAR(SectionFlux(fem, 2.0f), SectionFlux(fem, 8.0f), 0.02 * SectionFlux(fem, 5.0f));
}

TEST(SteadyDam, NoWaterPressesOutThroughTheFreeSeepageFace) {
  auto d = Dam(0.25f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  int fixed = 0;
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) {
    const CPorflowNode& n = fem.m_aNode[i];
    fixed += n.m_nFixed;
    if (n.m_nSeep && !n.m_nFixed) {
      EXPECT_LE(fem.m_dP[i], 1e-3) << "node at y = " << n.m_fy;
    }
  }
  // The exit point lies well above the tailwater (1 m), as on a real dam face.
  EXPECT_GE(fixed, 4);
}

TEST(SteadyFailure, NoKnownHeadIsASingularSystem) {
  ClearMessageLog();
  auto d = Block(10.0f, 5.0f, 1.0f, 1.0f);
  AddFace(*d, kBoundFlux, 0, -1, 1.0f, 1.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  EXPECT_EQ(fem.Calculate_Steady(), 0);
  EXPECT_TRUE(LogHas("方程组奇异"));
  JS_ERROR_CODE = 0;
}

TEST(SteadyFailure, UnsettledIterationFailsWithItsMessage) {
  BoxCatcher box;
  auto d = Dam(0.5f);
  d->m_nMaxIter = 2;
  d->m_fTolerance = 1e-12f;
  CPorflowFem fem;
  fem.Form_Model(d.get());
  EXPECT_EQ(fem.Calculate_Steady(), 0);
  EXPECT_EQ(box.count, 1);
  EXPECT_NE(std::string(box.text.GetString()).find("未达到要求精度"), std::string::npos);
}

TEST(SteadyFailure, OneIterationIsAcceptedWithoutAMessage) {
  BoxCatcher box;
  auto d = Dam(0.5f);
  d->m_nMaxIter = 1;
  CPorflowFem fem;
  fem.Form_Model(d.get());
  EXPECT_EQ(fem.Calculate_Steady(), 1);
  EXPECT_EQ(fem.m_nIterations, 1);
  EXPECT_EQ(box.count, 0);
}

// Dupuit's discharge k(h1² - h2²)/2L = 1.75 m³/d·m is exact for a dam whose
// soil conducts only below the phreatic line. The soil-water law keeps most of
// k above it (k/(1 + c·sⁿ), c ≈ 0.0096 and n = 2.6 for k = 1 m/d: 74 % at 4 m
// of suction), so the unsaturated zone carries water too. With hydrostatic
// verticals it would add ∫ k_r over the dry height of each section, which
// bounds the discharge from above; the solution lies between the two.
TEST(SteadyDam, TheDischargeLiesBetweenDupuitAndTheBoundOfAConductingDryZone) {
  auto d = Dam(0.25f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  const double k = 1.0, h1 = 6.0, h2 = 1.0, L = 10.0, T = 8.0;
  const double c = 0.005 + 0.005 * (k - 0.5184) / 0.5184, n = 2.6;
  auto dry = [&](double a) {  // ∫0..a k_r(s) ds
    double sum = 0;
    const int steps = 400;
    for (int i = 0; i < steps; ++i) sum += k / (1 + c * std::pow((i + 0.5) * a / steps, n)) * a / steps;
    return sum;
  };
  double bound = 0;
  const int steps = 500;
  for (int i = 0; i < steps; ++i) {
    const double h = h2 + (i + 0.5) * (h1 - h2) / steps;
    bound += (k * h + dry(T - h)) * (h1 - h2) / steps;
  }
  bound /= L;
  const double dupuit = k * (h1 * h1 - h2 * h2) / (2 * L);
  const double q = SectionFlux(fem, 5.0f);
  EXPECT_GT(q, 1.1 * dupuit) << q;
  EXPECT_LT(q, bound) << q;
  EXPECT_NEAR(bound, 3.70, 0.01);
}

// Where the sparse solver is built in it takes the systems; the skyline stays
// the route without it. Both reach the same free surface by the same iterations.
TEST(SteadySolvers, SparseAndSkylineGiveTheSameFreeSurface) {
  if (!CSparseCholesky::Available()) GTEST_SKIP() << "built without the sparse solver";
  auto d = Dam(0.25f);
  CPorflowFem sparse, skyline;
  sparse.m_nSparseMinNodes = 1;
  skyline.m_bSkylineOnly = true;
  sparse.Form_Model(d.get());
  skyline.Form_Model(d.get());
  ASSERT_EQ(sparse.Calculate_Steady(), 1);
  ASSERT_EQ(skyline.Calculate_Steady(), 1);
  EXPECT_EQ(sparse.StoreSize(), skyline.StoreSize());
  EXPECT_EQ(sparse.m_nIterations, skyline.m_nIterations);
  ASSERT_EQ(sparse.m_aNode.size(), skyline.m_aNode.size());
  int fixedSparse = 0, fixedSkyline = 0;
  for (size_t i = 0; i < sparse.m_aNode.size(); ++i) {
    EXPECT_NEAR(sparse.m_dH[i], skyline.m_dH[i], 1e-7) << "node " << i + 1;
    fixedSparse += sparse.m_aNode[i].m_nFixed, fixedSkyline += skyline.m_aNode[i].m_nFixed;
  }
  EXPECT_EQ(fixedSparse, fixedSkyline);
}

TEST(SteadySolvers, TheSparseSolverFindsAFloatingMeshToo) {
  if (!CSparseCholesky::Available()) GTEST_SKIP() << "built without the sparse solver";
  ClearMessageLog();
  auto floating = Block(10.0f, 5.0f, 1.0f, 1.0f);
  AddFace(*floating, kBoundFlux, 0, -1, 1.0f, 1.0f);
  CPorflowFem fem;
  fem.m_nSparseMinNodes = 1;
  fem.Form_Model(floating.get());
  EXPECT_EQ(fem.Calculate_Steady(), 0);
  EXPECT_TRUE(LogHas("方程组奇异"));
  JS_ERROR_CODE = 0;
}

TEST(SteadySolvers, TheSkylineAloneStillSolvesAndFindsAFloatingMesh) {
  auto d = Dam(0.5f);
  CPorflowFem fem;
  fem.m_bSkylineOnly = true;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  ClearMessageLog();
  auto floating = Block(10.0f, 5.0f, 1.0f, 1.0f);
  AddFace(*floating, kBoundFlux, 0, -1, 1.0f, 1.0f);
  CPorflowFem alone;
  alone.m_bSkylineOnly = true;
  alone.Form_Model(floating.get());
  EXPECT_EQ(alone.Calculate_Steady(), 0);
  EXPECT_TRUE(LogHas("方程组奇异"));
  JS_ERROR_CODE = 0;
}
