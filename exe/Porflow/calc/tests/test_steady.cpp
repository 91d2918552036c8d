// The steady analysis: exact linear flow, the free surface of a dam against
// Dupuit, and the ways an analysis fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "calc/PorflowFem.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "meshx/sparse_cholesky.h"
#include "mfc/msgbox.h"
#include "porflow_fixtures.h"
#include "suite/test_support.h"

using porflow_test::AddFace;
using porflow_test::Block;
using porflow_test::Dam;

namespace {

// The phreatic line is traced on the field file the analysis leaves in the
// work folder: a test that traces it works in a folder of its own.
struct WorkFolder {
  suite_test::TempDir dir{"porflow_steady"};
  CString saved = G_strWorkPath;
  WorkFolder() { G_strWorkPath = CString(dir.Folder().c_str()); }
  ~WorkFolder() { G_strWorkPath = saved; }
};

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

// The seepage nodes the iteration fixed at their elevation; every seepage node
// it left free stands at no pressure above the air's.
int FixedSeepageNodes(const CPorflowFem& fem) {
  int fixed = 0;
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) {
    const CPorflowNode& n = fem.m_aNode[i];
    fixed += n.m_nFixed;
    if (n.m_nSeep && !n.m_nFixed) {
      EXPECT_LE(fem.m_dP[i], 1e-3) << "node at y = " << n.m_fy;
    }
  }
  return fixed;
}

// The discharge that Darcy's law integrates between the two vertical faces
// x = 0 and x = L of a rectangular section of one soil k, height h: with
// F(p) = p where saturated and -∫k(s)/k ds over the suction where not,
// Q·L = k·(∫F(p(0, y))dy - ∫F(p(L, y))dy).
// The flux through a section given to the item as its flux polyline.
float FluxThrough(const CPorflowFem& fem, CPorflowData_YXY& item, int n, const float* xs, const float* ys) {
  item.m_nFluxPoint = n;
  for (int i = 0; i < n; ++i) item.m_fFluxX[i] = xs[i], item.m_fFluxY[i] = ys[i];
  return fem.Calc_Flux();
}

double DarcyDischarge(const CPorflowFem& fem, float k, float L, float height) {
  auto F = [&](double p) {
    if (p >= 0) return p;
    const int steps = 200;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
      const double s = -p * (i + 0.5) / steps;
      sum += std::max(CPorflowElement::RelPermeability(s, k), 1e-6) / k;
    }
    return p * sum / steps;
  };
  auto G = [&](float x) {
    const int steps = 400;
    double sum = 0;
    for (int i = 0; i < steps; ++i) sum += F(fem.Get_PointValue(x, height * (i + 0.5f) / steps, 0));
    return sum * height / steps;
  };
  return k * (G(0.0f) - G(L)) / L;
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
  EXPECT_NEAR(FluxThrough(fem, *d, 2, up[0], up[1]), 1.0, 1e-5);
  const float down[2][2] = {{5.0f, 5.0f}, {5.0f, 0.0f}};
  EXPECT_NEAR(FluxThrough(fem, *d, 2, down[0], down[1]), -1.0, 1e-5);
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

double SectionFlux(const CPorflowFem& fem, CPorflowData_YXY& item, float x) {
  const float xs[2] = {x, x}, ys[2] = {-0.5f, 8.5f};
  return FluxThrough(fem, item, 2, xs, ys);
}

}  // namespace

TEST(SteadyDam, FreeSurfaceFollowsDupuit) {
  WorkFolder work;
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
  EXPECT_NEAR(SectionFlux(fem, *d, 2.0f), SectionFlux(fem, *d, 8.0f), 0.02 * SectionFlux(fem, *d, 5.0f));
}

TEST(SteadyDam, NoWaterPressesOutThroughTheFreeSeepageFace) {
  WorkFolder work;
  auto d = Dam(0.25f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  const int fixed = FixedSeepageNodes(fem);
  // The exit point lies above the tailwater (1 m), as on a real dam face, and
  // where a mesh of half the size puts it too.
  EXPECT_GE(fixed, 2);
  auto finer = Dam(0.125f);
  CPorflowFem fine;
  fine.Form_Model(finer.get());
  ASSERT_EQ(fine.Calculate_Steady(), 1);
  const float exit = SurfaceAt(fem.TracePhreatic(), 9.9f);
  EXPECT_GT(exit, 1.5f);
  EXPECT_NEAR(exit, SurfaceAt(fine.TracePhreatic(), 9.9f), 0.05f);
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

// A store the memory cannot hold stops either analysis with its message,
// under 301, instead of ending the program. The child process is given
// four gigabytes more than it reserves (room for the threads' stacks and
// allocation arenas, which count as address space); the skyline of a fan of 60000 nodes
// around node 1 needs 14 GB. 0 when the analysis stopped so.
int AnalyseInTightMemory(bool unsteady) {
  long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  const rlim_t held = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  const rlimit limit{held + (rlim_t{4} << 30), held + (rlim_t{4} << 30)};
  if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
  alarm(60);  // a store that was laid out after all would take hours to factorise
  auto d = Block(10.0f, 5.0f, 1.0f, 1.0f);
  CPorflowFem fem;
  fem.m_pItem = d.get();
  const int n = 60000;
  fem.m_aNode.resize(n);
  for (int k = 0; k < n; ++k) fem.m_aNode[k].m_fx = static_cast<float>(k);
  for (int k = 2; k < n; ++k) {
    CPorflowElement e;
    e.m_nNode[0] = 1, e.m_nNode[1] = k, e.m_nNode[2] = k + 1;
    fem.m_aEle.push_back(e);
  }
  ClearMessageLog();
  porflow_test::ResultStream file;
  const int result = unsteady ? fem.Calculate_Unsteady(file) : fem.Calculate_Steady();
  const auto log = MessageLog();
  const bool said = !log.empty() && log.back().level == 301 &&
                    std::string(log.back().text.GetString()) == "内存不够，计算不能继续 !";
  return result == 0 && said && JS_ERROR_CODE ? 0 : 1;
}

// The child leaves at once: the process's own clean-up is no part of it.
TEST(SteadyFailure, AStoreBeyondTheMemoryStopsTheAnalysisWithItsMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator ends the process on a store it cannot meet";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool unsteady : {false, true}) {
    SCOPED_TRACE(unsteady);
    EXPECT_EXIT(std::_Exit(AnalyseInTightMemory(unsteady)), ::testing::ExitedWithCode(0), "");
  }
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

// The rectangular dam (50 m long under 10 m and 2 m of water) carries through
// every vertical section the water that Darcy's law integrates between its two
// faces: with F(p) = p where saturated and -∫k(s)/k ds over the suction where
// not, Q·L = k·(∫F(p(0, y))dy - ∫F(p(L, y))dy) for the soil's own law. Without
// flow above the phreatic line that is Dupuit's k(h1² - h2²)/2L (Charnyi); the
// unsaturated soil adds what its suctions let through, never less.
TEST(SteadyDam, TheDischargeIsDarcysIntegralBetweenTheFaces) {
  struct Soil {
    const char* name;
    float k;  // m/d
  };
  const Soil soils[] = {{"k 1e-5 m/s", 0.864f}, {"clay, k 1e-8 m/s", 0.000864f}, {"gravel, k 1e-3 m/s", 86.4f}};
  for (const Soil& soil : soils)
    for (float height : {10.05f, 10.5f, 20.0f}) {
      SCOPED_TRACE(std::string(soil.name) + ", block " + std::to_string(height) + " m");
      auto d = porflow_test::RectangularDam(50.0f, height, soil.k, 10.0f, 2.0f, 0.25f);
      CPorflowFem fem;
      fem.Form_Model(d.get());
      ASSERT_EQ(fem.Calculate_Steady(), 1);
      const double darcy = DarcyDischarge(fem, soil.k, 50.0f, height);
      const double dupuit = soil.k * (10.0 * 10.0 - 2.0 * 2.0) / (2.0 * 50.0);
      EXPECT_GE(darcy, 0.99 * dupuit);
      for (float x : {10.0f, 25.0f, 40.0f}) {
        const float xs[2] = {x, x}, ys[2] = {-0.5f, height + 0.5f};
        EXPECT_NEAR(FluxThrough(fem, *d, 2, xs, ys), darcy, 0.05 * darcy) << "x = " << x << ", Dupuit " << dupuit;
      }
    }
}

// The skyline's layout, its known values, its pivot floor and its solution
// on systems small enough to check by hand.
TEST(SkylineSolver, HeightsKnownValuesPivotFloorAndSolution) {
  // Column heights: an element with equations 5, 9 and 7 reaches back 1, 5
  // and 3 rows.
  const int eqs[3] = {5, 9, 7};
  const int heights[3] = {1, 5, 3};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(CPorflowFem::find_half_band(3, eqs, k), heights[k]) << k;
  const int withNone[3] = {-1, 9, 7};
  EXPECT_EQ(CPorflowFem::find_half_band(3, withNone, 1), 3) << "-1 is no equation";

  // A 3 x 3 system [4 2 0; 2 5 1; 0 1 3] as one element over equations
  // 1, 2, 3: heights 1, 2, 3, so diag = 0, 1, 3, 6.
  const int diag[4] = {0, 1, 3, 6}, top[4] = {0, 1, 1, 1}, blocks[2] = {0, 3};
  const double ke[9] = {4, 2, 0, 2, 5, 1, 0, 1, 3};
  const int e3[3] = {1, 2, 3};
  std::vector<double> K(6, 0.0);
  CPorflowFem::AssembleElementSkyline(1, ke, 3, e3, K.data(), blocks, diag, top);
  EXPECT_EQ(K, (std::vector<double>{4, 2, 5, 0, 1, 3})) << "the upper triangle, column by column";
  // Known value 2 on equation 2, loads 1, 1, 1: its row and column go to
  // the right-hand side, its diagonal is 1.
  std::vector<double> B = {1, 1, 1};
  CPorflowFem::ImposeKnownValue(2, 2.0, K.data(), 3, diag, top, B.data());
  EXPECT_EQ(K, (std::vector<double>{4, 0, 1, 0, 0, 3}));
  EXPECT_EQ(B, (std::vector<double>{1 - 2 * 2, 2, 1 - 2 * 1}));
  int lost = -1;
  EXPECT_EQ(CPorflowFem::Factor_Skyline(K.data(), 3, blocks, diag, top, &lost), 1);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(CPorflowFem::Solve_Skyline(K.data(), 3, blocks, diag, top, 1, B.data()), 1);
  EXPECT_DOUBLE_EQ(B[0], -3.0 / 4.0);
  EXPECT_EQ(B[1], 2.0) << "the known value comes back exactly";
  EXPECT_DOUBLE_EQ(B[2], -1.0 / 3.0);

  // [4 2; 2 5] without known values: x = (1, 1) for b = (6, 7); and a zero
  // diagonal is raised to 1e-7 and factorized, not refused.
  const int d2[3] = {0, 1, 3}, t2[3] = {0, 1, 1}, b2[2] = {0, 2};
  std::vector<double> K2 = {4, 2, 5}, x = {6, 7};
  CPorflowFem::Factor_Skyline(K2.data(), 2, b2, d2, t2);
  EXPECT_DOUBLE_EQ(K2[0], 4.0);
  EXPECT_DOUBLE_EQ(K2[1], 0.5) << "L(2, 1) above the diagonal";
  EXPECT_DOUBLE_EQ(K2[2], 4.0) << "5 - 2 * 0.5";
  CPorflowFem::Solve_Skyline(K2.data(), 2, b2, d2, t2, 1, x.data());
  EXPECT_DOUBLE_EQ(x[0], 1.0);
  EXPECT_DOUBLE_EQ(x[1], 1.0);
  std::vector<double> Z = {1, 0, 0};
  lost = -1;
  EXPECT_EQ(CPorflowFem::Factor_Skyline(Z.data(), 2, b2, d2, t2, &lost), 1);
  EXPECT_EQ(Z[2], 1e-7);
  EXPECT_EQ(lost, 0) << "a floored pivot is no lost one";
  // [1 1; 1 1] is singular: the second pivot vanishes against its diagonal.
  std::vector<double> S = {1, 1, 1};
  EXPECT_EQ(CPorflowFem::Factor_Skyline(S.data(), 2, b2, d2, t2, &lost), 1);
  EXPECT_EQ(lost, 2);
}

// The free surface of a finer dam: the last system the skyline solved gives
// the program's heads when a direct solver solves it afresh.
TEST(SteadySolvers, TheSkylineSolvesAFineDamAsADirectSolverDoes) {
  if (!CSparseCholesky::Available()) GTEST_SKIP() << "built without the reference solver";
  auto d = Dam(0.25f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  ASSERT_GT(fem.m_nIterations, 1);
  std::vector<int> rows, cols;
  std::vector<double> vals, rhs;
  fem.SystemTriplets(rows, cols, vals, &rhs);
  const int n = static_cast<int>(fem.m_aNode.size());
  EXPECT_GT(n, 1000);
  CSparseCholesky solver;
  ASSERT_EQ(solver.SetTriplets(n, rows, cols, vals), 1);
  ASSERT_EQ(solver.Factorize(1e-7, 0.0), 1);
  ASSERT_EQ(solver.Solve(rhs.data(), 1), 1);
  for (int i = 0; i < n; ++i) ASSERT_NEAR(rhs[i], fem.m_dH[i], 1e-7) << "node " << i + 1;
}

// A mesh part that no known head holds is refused, however fine its mesh.
TEST(SteadySolvers, AFloatingMeshIsRefusedFineOrCoarse) {
  for (const float mesh : {1.0f, 0.2f}) {
    SCOPED_TRACE(mesh);
    ClearMessageLog();
    auto floating = Block(10.0f, 5.0f, 1.0f, mesh);
    AddFace(*floating, kBoundFlux, 0, -1, 1.0f, 1.0f);
    CPorflowFem fem;
    fem.Form_Model(floating.get());
    EXPECT_EQ(fem.Calculate_Steady(), 0);
    EXPECT_TRUE(LogHas("方程组奇异"));
    JS_ERROR_CODE = 0;
  }
}

// A mesh of 3000 nodes and more goes to the skyline like any other: its heads
// solve the last system the iteration formed (checked against an independent
// sparse factorisation).
TEST(SteadySolvers, ALargeMeshIsSolvedOnTheSkyline) {
  if (!CSparseCholesky::Available()) GTEST_SKIP() << "built without the sparse solver to check against";
  auto d = Dam(0.14f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  const int n = static_cast<int>(fem.m_aNode.size());
  ASSERT_GE(n, 3000);
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  std::vector<int> rows, cols;
  std::vector<double> vals, rhs;
  fem.SystemTriplets(rows, cols, vals, &rhs);
  CSparseCholesky solver;
  ASSERT_EQ(solver.SetTriplets(n, rows, cols, vals), 1);
  ASSERT_EQ(solver.Factorize(1e-7, 0.0), 1);
  ASSERT_EQ(solver.Solve(rhs.data(), 1), 1);
  int fixed = 0;
  for (int i = 0; i < n; ++i) {
    ASSERT_NEAR(rhs[i], fem.m_dH[i], 1e-6) << "node " << i + 1;
    fixed += fem.m_aNode[i].m_nFixed;
  }
  EXPECT_GT(fixed, 0) << "the seepage face above the tailwater opens";
}

// A mesh part without a known head floats, small or large: the skyline finds
// the singular equation and the analysis stops with the message.
TEST(SteadySolvers, AFloatingMeshIsFoundSingularWhateverItsSize) {
  for (const float mesh : {1.0f, 0.11f}) {
    ClearMessageLog();
    auto floating = Block(10.0f, 5.0f, 1.0f, mesh);
    AddFace(*floating, kBoundFlux, 0, -1, 1.0f, 1.0f);
    CPorflowFem fem;
    fem.Form_Model(floating.get());
    if (mesh < 1.0f) {
      ASSERT_GE(fem.m_aNode.size(), 3000u);
    }
    EXPECT_EQ(fem.Calculate_Steady(), 0) << mesh;
    // The skyline meets the zero pivot at the last equation.
    const std::string text = "方程组奇异(第 " + std::to_string(fem.m_aNode.size()) + " 号节点)";
    EXPECT_TRUE(LogHas(text.c_str())) << mesh;
    JS_ERROR_CODE = 0;
  }
}

TEST(SteadySolvers, TheSkylineStillSolvesAfterAFloatingMesh) {
  ClearMessageLog();
  auto floating = Block(10.0f, 5.0f, 1.0f, 1.0f);
  AddFace(*floating, kBoundFlux, 0, -1, 1.0f, 1.0f);
  CPorflowFem alone;
  alone.Form_Model(floating.get());
  EXPECT_EQ(alone.Calculate_Steady(), 0);
  EXPECT_TRUE(LogHas("方程组奇异"));
  JS_ERROR_CODE = 0;
  auto d = Dam(0.5f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
}

// The system handed out for comparisons is the one the last iteration solved:
// solved afresh with its right-hand side it gives back the program's heads.
TEST(SteadySolvers, TheLastSystemWithItsRightHandSideGivesBackTheHeads) {
  if (!CSparseCholesky::Available()) GTEST_SKIP() << "built without the reference solver";
  auto d = Dam(0.5f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  ASSERT_GT(fem.m_nIterations, 1);
  std::vector<int> rows, cols;
  std::vector<double> vals, rhs;
  fem.SystemTriplets(rows, cols, vals, &rhs);
  const int n = static_cast<int>(fem.m_aNode.size());
  CSparseCholesky solver;
  ASSERT_EQ(solver.SetTriplets(n, rows, cols, vals), 1);
  ASSERT_EQ(solver.Factorize(1e-7, 0.0), 1);
  ASSERT_EQ(solver.Solve(rhs.data(), 1), 1);
  for (int i = 0; i < n; ++i) ASSERT_NEAR(rhs[i], fem.m_dH[i], 1e-7) << "node " << i + 1;
}

// A section whose second solve already agrees with its first (saturated
// throughout, water at the top of a block 5 m high, an open face on the other
// side) has settled before any seepage point was looked at: settled heads that
// still press out through the open face are no solution. The face opens and
// the block carries out of it what Darcy's law integrates between its faces,
// at least Dupuit's k·h1²/2L = 1.25 m³/d·m, not 0 under 5 m of pressure at the
// face's foot.
TEST(SteadyDam, ASectionSettledAtOnceStillOpensItsSeepageFace) {
  auto d = Block(10.0f, 5.0f, 1.0f, 0.25f);
  d->m_fTolerance = 0.01f;
  AddFace(*d, kBoundHead, 0, -1, 5.0f, 5.0f);
  AddFace(*d, kBoundSeepage, -2, -3, 0.0f, 0.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  const int fixed = FixedSeepageNodes(fem);
  EXPECT_GE(fixed, 1);
  const double darcy = DarcyDischarge(fem, 1.0f, 10.0f, 5.0f);
  EXPECT_GE(darcy, 0.99 * 1.25);
  for (float x : {2.0f, 5.0f, 8.0f}) {
    const float xs[2] = {x, x}, ys[2] = {-0.5f, 5.5f};
    EXPECT_NEAR(FluxThrough(fem, *d, 2, xs, ys), darcy, 0.05 * darcy) << "x = " << x;
  }
}

// A section's points: its two ends, then every node on it and every crossing
// with an element edge, ordered from the start; a point within 0.001 of one
// already taken is not taken again; the mesh answers for a point on a node or
// inside an element.
TEST(SectionPoints, OrderedFromTheStartWithoutNearTwins) {
  // Two triangles over the unit square, split along (0,0)-(1,1).
  CPorflowFem fem;
  const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  fem.m_aNode.resize(4);
  for (int i = 0; i < 4; ++i) fem.m_aNode[size_t(i)].m_fx = xy[i][0], fem.m_aNode[size_t(i)].m_fy = xy[i][1];
  fem.m_aEle.resize(2);
  const int corners[2][3] = {{1, 2, 3}, {1, 3, 4}};
  for (int e = 0; e < 2; ++e)
    for (int k = 0; k < 3; ++k) fem.m_aEle[size_t(e)].m_nNode[k] = corners[e][k];
  CPorflowFem::PointList pts;
  // From right of the square to its left, through the middle: the ends first,
  // the crossings of x = 1, the diagonal and x = 0 between them in order.
  fem.Get_SectionPoints(pts, 2.0f, 0.5f, -1.0f, 0.5f);
  const float want[][2] = {{2.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.5f}, {-1.0f, 0.5f}};
  ASSERT_EQ(pts.size(), std::size(want));
  for (size_t i = 0; i < pts.size(); ++i) {
    EXPECT_NEAR(pts[i].first, want[i][0], 1e-5f) << i;
    EXPECT_NEAR(pts[i].second, want[i][1], 1e-5f) << i;
  }
  fem.AddSectionPoint(pts, 0.5004f, 0.5f);
  EXPECT_EQ(pts.size(), std::size(want)) << "within 0.001 of a point taken";
  fem.AddSectionPoint(pts, 1.5f, 0.5f);
  ASSERT_EQ(pts.size(), std::size(want) + 1);
  EXPECT_EQ(pts[1].first, 1.5f) << "before the first point farther from the start";
  const struct {
    float x, y;
    int in;
  } cases[] = {{0.7f, 0.2f, 1}, {0.0f, 1.0f, 1}, {1.0005f, 1.0f, 1}, {1.5f, 0.5f, 0}, {-0.01f, 0.5f, 0}};
  for (const auto& c : cases) EXPECT_EQ(fem.PointInMesh(c.x, c.y), c.in) << c.x << ", " << c.y;
}
