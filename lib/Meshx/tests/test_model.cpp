// The analysis model: restraints, numbering, springs, couplings, given
// displacements, reactions, combinations, singular models, input checks and
// the block file of out-of-core solutions.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "drawkit3d/messages.h"
#include "fem_test_util.h"
#include "meshx/ele_beam2d.h"
#include "meshx/ele_spring.h"
#include "mfc/msgbox.h"

namespace {

const int kUx[1] = {FEM_UX};

bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

TEST(Node, RestraintsOnlyGetStronger) {
  CFemNode n(3);
  EXPECT_EQ(n.AddYueShu(3, FEM_YUESHU_FIXED, 0), 0);
  EXPECT_EQ(n.AddYueShu(0, FEM_YUESHU_SPRING, 500), 1);
  EXPECT_EQ(n.IsZhiZuo(), 1);
  EXPECT_EQ(n.AddYueShu(0, FEM_YUESHU_SPRING, 800), 0);
  EXPECT_EQ(n.m_dYueShu[0], 500);
  EXPECT_EQ(n.AddYueShu(0, FEM_YUESHU_FIXED, 0), 1);
  EXPECT_EQ(n.AddYueShu(0, FEM_YUESHU_GIVEN, 0.01), 1);
  EXPECT_EQ(n.AddYueShu(0, FEM_YUESHU_FIXED, 0), 0);
  EXPECT_EQ(n.m_nYueShu[0], FEM_YUESHU_GIVEN);
  EXPECT_EQ(n.m_dYueShu[0], 0.01);
}

TEST(Element, EquationsFollowTheModelMap) {
  CEleBeamV2D beam;  // kinds 0, 1, 5
  CFemNode a(3), b(3);
  for (int p = 0; p < 3; ++p) a.m_nEquation[p] = p + 1, b.m_nEquation[p] = p + 4;
  beam.m_aNode = {&a, &b};
  int eq[6];
  const int full[3] = {0, 1, 5}, plane[2] = {0, 1};
  ASSERT_EQ(beam.Get_ijk_fr(eq, 3, full), 6);
  EXPECT_EQ(std::vector<int>(eq, eq + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  beam.Get_ijk_fr(eq, 2, plane);
  EXPECT_EQ(std::vector<int>(eq, eq + 6), (std::vector<int>{1, 2, -1, 4, 5, -1}));
}

// A chain of bars along x with one freedom per node.
struct BarChain {
  CFemModel fem{1, kUx};
  explicit BarChain(int bars, double k = 1000.0) {
    for (int i = 0; i <= bars; ++i) AddNode(fem, i);
    for (int i = 0; i < bars; ++i) fem.m_aElement.push_back(new TestBar(i + 1, i + 2, k));
    fem.m_aNode[0]->AddYueShu(0, FEM_YUESHU_FIXED, 0);
    EXPECT_TRUE(fem.SetNodeInElement());
  }
  void Load(int node, int c, double P) {
    const double p[6] = {P, 0, 0, 0, 0, 0};
    fem.m_aNode[node - 1]->AddLoad(c, p);
  }
  double U(int node) const { return fem.m_aNode[node - 1]->m_dDisp[0]; }
};

TEST(Model, BarOnSpringMovesByLoadOverStiffness) {
  // u = P / (EA/L + k) = 30 / (1000 + 500)
  BarChain c(1);
  c.fem.m_aNode[1]->AddYueShu(0, FEM_YUESHU_SPRING, 500);
  c.Load(2, 1, 30);
  ASSERT_TRUE(c.fem.Calculate());
  double f[1] = {1};
  c.fem.Out_Disp(f);
  EXPECT_NEAR(c.U(2), 0.02, 1e-14);
  double r[1];
  ASSERT_TRUE(c.fem.GetNodeZhiFanLi(2, r));  // the spring's share: -k·u
  ASSERT_TRUE(c.fem.GetNodeZhiFanLi(1, r));
  EXPECT_NEAR(r[0], -20.0, 1e-10);  // the fixed end takes EA/L·u
}

TEST(Model, CoupledNodeFollowsItsMasterAsARigidLink) {
  // Node 3 is a slave of node 2 in Ux: the bar 1-2 carries the load put on node 3.
  BarChain c(1);
  AddNode(c.fem, 5.0);
  auto* z = new CFemZhuCongGuanXi;
  z->m_nMaster = 2, z->m_aSlave = {3}, z->m_nCount = 1;
  c.fem.m_aZhuCong.push_back(z);
  c.fem.m_aElement.push_back(new TestBar(3, 3, 0.0));  // keeps node 3 part of the model
  c.fem.SetNodeInElement();
  c.Load(3, 1, 10);
  ASSERT_TRUE(c.fem.Calculate());
  EXPECT_EQ(c.fem.m_aNode[2]->m_nEquation[0], c.fem.m_aNode[1]->m_nEquation[0]);
  double f[1] = {1};
  c.fem.Out_Disp(f);
  EXPECT_NEAR(c.U(3), 0.01, 1e-14);
  EXPECT_NEAR(c.U(2), 0.01, 1e-14);
}

TEST(Model, GivenDisplacementHoldsInEveryCase) {
  BarChain c(3);
  c.fem.m_nLoadCaseNum = 2;
  c.fem.m_aNode[3]->AddYueShu(0, FEM_YUESHU_GIVEN, 0.02);
  c.Load(2, 1, 5);
  c.Load(3, 2, -7);
  ASSERT_TRUE(c.fem.Calculate());
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(c.fem.GetSolution(k, c.fem.m_aNode[3]->m_nEquation[0]), 0.02);
  // Case 2 alone: node 3 under -7 between a fixed end and a settled end.
  double f[2] = {0, 1};
  c.fem.Out_Disp(f);
  EXPECT_NEAR(c.U(4), 0.02, 1e-15);
  // k u2 - k(u3-u2)... solved by hand: u2 = (u3)/2 ; 2k u3 - k u2 - k·0.02 = -7
  const double u3 = (-7.0 / 1000 + 0.02) * 2.0 / 3.0;
  EXPECT_NEAR(c.U(3), u3, 1e-14);
  EXPECT_NEAR(c.U(2), u3 / 2, 1e-14);
}

TEST(Model, CombinationIsTheSumOfFactoredCasesAndReactionsBalance) {
  BarChain c(4);
  c.fem.m_nLoadCaseNum = 3;
  c.fem.m_aNode[4]->AddYueShu(0, FEM_YUESHU_SPRING, 250);
  c.Load(3, 1, 10);
  c.Load(5, 2, -4);
  c.Load(2, 3, 6);
  ASSERT_TRUE(c.fem.Calculate());
  std::vector<std::vector<double>> each;
  for (int k = 0; k < 3; ++k) {
    double f[3] = {0, 0, 0};
    f[k] = 1;
    c.fem.Out_Disp(f);
    std::vector<double> u;
    for (int n = 1; n <= 5; ++n) u.push_back(c.U(n));
    each.push_back(u);
    // Every case: support reactions balance the applied loads.
    double r1[1], r5[1];
    c.fem.GetNodeZhiFanLi(1, r1);
    c.fem.GetNodeZhiFanLi(5, r5);
    const double applied[3] = {10, -4, 6};
    EXPECT_NEAR(r1[0] + r5[0] + applied[k], 0.0, 1e-10) << "case " << k + 1;
  }
  double f[3] = {1.2, 0.5, -2.0};
  c.fem.Out_Disp(f);
  for (int n = 1; n <= 5; ++n)
    EXPECT_NEAR(c.U(n), 1.2 * each[0][n - 1] + 0.5 * each[1][n - 1] - 2.0 * each[2][n - 1], 1e-15);
}

// The combination's factors are the model's own from Out_Disp on: the caller's
// table may change or go out of scope before the results are read (a pile
// ring read its moments long after the function that formed them returned),
// and a load case beyond the factors given takes none.
TEST(Model, ResultsKeepTheFactorsTheCombinationWasFormedWith) {
  BarChain c(2);
  c.fem.m_nLoadCaseNum = 2;
  c.Load(2, 1, 10);
  c.Load(1, 2, 3);  // on the support: the reaction takes it with its factor
  c.Load(3, 2, -4);
  ASSERT_TRUE(c.fem.Calculate());
  double f[2] = {1.5, 0.5};
  c.fem.Out_Disp(f);
  f[0] = f[1] = 9;
  double r[1];
  ASSERT_TRUE(c.fem.GetNodeZhiFanLi(1, r));
  EXPECT_NEAR(r[0] + 1.5 * 10 + 0.5 * (3 - 4), 0.0, 1e-10);
  const CFemElement& e = *c.fem.m_aElement[0];
  const struct {
    int loadCase;
    double factor;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1.5}, {2, 0.5}, {3, 0}, {100, 0}};
  for (const auto& k : cases) EXPECT_EQ(e.LoadFactor(k.loadCase), k.factor) << "load case " << k.loadCase;
  EXPECT_EQ(CEleBeamV2D().LoadFactor(1), 0) << "no combination formed yet";
}

TEST(Model, MechanismIsReportedNotSolved) {
  BarChain c(3);
  c.fem.m_aNode[0]->m_nYueShu[0] = FEM_YUESHU_FREE;  // nothing holds the chain
  c.Load(4, 1, 1);
  ClearMessageLog();
  EXPECT_EQ(c.fem.Calculate(), 0);
  EXPECT_EQ(c.fem.GetSolveStatus(), FEM_SOLVE_SINGULAR);
  EXPECT_GT(c.fem.GetSingularEquation(), 0);
  EXPECT_FALSE(c.fem.m_bSolved);
  EXPECT_TRUE(LogHas("结构总刚矩阵对角元"));
  // Out of core alike.
  BarChain big(600);
  big.fem.m_aNode[0]->m_nYueShu[0] = FEM_YUESHU_FREE;
  big.fem.m_nBlockSize = 1000;
  EXPECT_EQ(big.fem.Calculate(), 0);
  EXPECT_EQ(big.fem.GetSolveStatus(), FEM_SOLVE_SINGULAR);
}

// A mechanism whose last pivot is left at rounding size rather than below the
// absolute tolerance (bars of very unequal stiffness, nothing holding them:
// the last pivot comes out near 2e-7) is refused with the same warning,
// naming the position, not silently.
// An element that cannot give its stiffness stops the solution, whichever
// solver the model would take, and the solution is not reported as one.
TEST(Model, AnElementWithoutStiffnessStopsTheSolution) {
  struct NoStiffness : TestBar {
    using TestBar::TestBar;
    int GetEleStiff(double* k) override { return TestBar::GetEleStiff(k), 0; }
  };
  for (bool sparse : {false, true}) {
    if (sparse && !CFemBase::HaveSparseSolver()) continue;
    BarChain c(2);
    delete c.fem.m_aElement[1];
    c.fem.m_aElement[1] = new NoStiffness(2, 3, 1000);
    ASSERT_TRUE(c.fem.SetNodeInElement());
    c.fem.m_nSparseMin = sparse ? 1 : 1 << 30;
    c.Load(3, 1, 30);
    ClearMessageLog();
    EXPECT_FALSE(c.fem.Calculate()) << sparse;
    bool told = false;
    for (const JsMessage& m : MessageLog()) told = told || m.text == "形成刚度阵时出错 !";
    EXPECT_TRUE(told) << sparse;
  }
}

TEST(Model, AMechanismFoundByItsLostPivotIsShownToo) {
  CFemModel fem(1, kUx);
  const int bars[5][2] = {{1, 2}, {2, 3}, {3, 4}, {1, 3}, {2, 4}};
  const double k[5] = {2.9e7, 3.96e9, 6.01e6, 5.84e9, 3.07e7};
  for (int i = 0; i < 4; ++i) AddNode(fem, i);
  for (int i = 0; i < 5; ++i) fem.m_aElement.push_back(new TestBar(bars[i][0], bars[i][1], k[i]));
  ASSERT_TRUE(fem.SetNodeInElement());
  const double P[6] = {1, 0, 0, 0, 0, 0};
  fem.m_aNode[3]->AddLoad(1, P);
  ClearMessageLog();
  EXPECT_EQ(fem.Calculate(), 0);
  ASSERT_EQ(fem.GetSolveStatus(), FEM_SOLVE_SINGULAR);
  EXPECT_EQ(fem.GetSingularEquation(), 4);
  EXPECT_GT(std::fabs(fem.m_aPivot[4]), fem.m_dTolerance);
  EXPECT_TRUE(LogHas("结构总刚矩阵对角元U[4]"));
  EXPECT_TRUE(LogHas("第1个自由度(Ux)"));
}

TEST(Model, OneBlockAndManyBlocksAgreeAndLeaveNoFile) {
  // A cantilever column of 300 frame beams: 903 equations, more than one block of 1000 entries.
  auto build = [](CFemV2D& fem, int blockSize) {
    fem.m_nBlockSize = blockSize;
    for (int i = 0; i <= 300; ++i) AddNode(fem, 0, i * 0.1);
    for (int i = 0; i < 300; ++i) {
      auto* b = new CEleBeamV2D;
      b->m_nNodeID[0] = i + 1, b->m_nNodeID[1] = i + 2;
      b->m_fA = 0.1, b->m_fI = 1e-3, b->m_fE = 2e8;
      fem.m_aElement.push_back(b);
    }
    for (int p = 0; p < 3; ++p) fem.m_aNode[0]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
    const double P[6] = {1, -2, 0, 0, 0, 0};
    fem.m_aNode[300]->AddLoad(1, P);
    fem.SetNodeInElement();
  };
  CFemV2D one, many;
  build(one, 100000);
  build(many, 1000);
  ASSERT_TRUE(one.Calculate());
  ASSERT_TRUE(many.Calculate());
  EXPECT_EQ(one.m_nBlock, 1);
  EXPECT_GT(many.m_nBlock, 2);
  // The matrix is held in buffers of the block size: one for one block, two for several.
  EXPECT_EQ(one.m_aBuf1.size(), 100000u);
  EXPECT_TRUE(one.m_aBuf2.empty());
  EXPECT_EQ(many.m_aBuf1.size(), 1000u);
  EXPECT_EQ(many.m_aBuf2.size(), 1000u);
  EXPECT_EQ(many.DeleteTempFile(), 0);  // the solution's block file is gone
  // Equal to rounding; the slender column amplifies rounding by its condition (~1e9).
  double umax = 0;
  for (int e = 1; e <= one.m_nEquation; ++e) umax = std::max(umax, std::fabs(one.GetSolution(1, e)));
  for (int e = 1; e <= one.m_nEquation; ++e)
    EXPECT_NEAR(many.GetSolution(1, e), one.GetSolution(1, e), 1e-8 * umax);
  // Cantilever tip: PL³/3EI for the transverse load of 1 kN over 30 m.
  double f[1] = {1};
  one.Out_Disp(f);
  // A chain of 300 elements is ill-conditioned (~L⁴/h⁴): compare to a relative 1e-5.
  EXPECT_NEAR(one.m_aNode[300]->m_dDisp[0], 27000.0 / (3 * 2e5), 0.045e-5);
  EXPECT_NEAR(one.m_aNode[300]->m_dDisp[1], -2.0 * 30 / 2e7, 1e-15);
}

TEST(Model, TwoSolutionsAtOnceUseTheirOwnBlockFiles) {
  auto solve = [](double P, double* u) {
    BarChain c(900);
    c.fem.m_nBlockSize = 1000;
    c.Load(901, 1, P);
    if (c.fem.Calculate()) {
      double f[1] = {1};
      c.fem.Out_Disp(f);
      *u = c.U(901);
    }
  };
  double u1 = 0, u2 = 0;
  std::thread a(solve, 1.0, &u1), b(solve, 2.0, &u2);
  a.join();
  b.join();
  EXPECT_NEAR(u1, 0.9, 1e-9);
  EXPECT_NEAR(u2, 1.8, 1e-9);
}

TEST(Model, TooSmallBlockIsRefused) {
  BarChain c(1200);
  c.fem.m_nBlockSize = 1000;
  c.fem.m_bReorder = false;
  ClearMessageLog();
  EXPECT_EQ(c.fem.Calculate(), 0);
  EXPECT_TRUE(LogHas("刚度块尺寸太小，分析结果有可能出错 !"));
  // A large model takes the blocks too unless its caller asks for the sparse
  // solver, which needs none: then it is solved whatever the block size.
  BarChain big(25000);
  big.fem.m_nBlockSize = 1000;
  big.Load(25001, 1, 2.0);
  ClearMessageLog();
  EXPECT_EQ(big.fem.Calculate(), 0);
  EXPECT_FALSE(big.fem.m_bSparse);
  EXPECT_TRUE(LogHas("刚度块尺寸太小，分析结果有可能出错 !"));
  if (CFemBase::HaveSparseSolver()) {
    big.fem.m_nSparseMin = 5000;
    ASSERT_TRUE(big.fem.Calculate());
    EXPECT_TRUE(big.fem.m_bSparse);
    double f[1] = {1};
    big.fem.Out_Disp(f);
    EXPECT_NEAR(big.U(25001), 2.0 * 25000 / 1000, 1e-8);
  }
}

struct CheckCase {
  const char* name;
  void (*spoil)(CFemModel&);
  const char* message;
};

const CheckCase kChecks[] = {
    {"freedoms", [](CFemModel& f) { f.m_nFreedom = 7; }, "错误：一个节点的自由度数必需在1~6之间，您设置为 7 !"},
    {"block", [](CFemModel& f) { f.m_nBlockSize = 999; }, "错误：刚度块尺寸不能小于 1000，您设置为 999"},
    {"angle", [](CFemModel& f) { f.m_aCoordinate.push_back(new CFemCoordinate(6.2832, 0, 0)); },
     "错误：第1个相对坐标系的进动角 = 6.28320，不在-2π~2π之间"},
    {"case", [](CFemModel& f) { f.m_aNode[1]->m_aLoad[0]->m_nLoadCase = 2; },
     "错误：第2个节点的第1个荷载工况号=2，超出给定范围 1"},
    {"master", [](CFemModel& f) {
       auto* z = new CFemZhuCongGuanXi;
       z->m_nMaster = 9;
       f.m_aZhuCong.push_back(z);
     }, "错误：第1个主从关系主节点=9，超出给定范围 2"},
    {"slave_of_two_masters", [](CFemModel& f) {
       for (int k = 0; k < 2; ++k) {
         auto* z = new CFemZhuCongGuanXi;
         z->m_nMaster = 1;
         z->m_nCount = 1;
         z->m_aSlave = {2};
         f.m_aZhuCong.push_back(z);
       }
     }, "错误：第2个主从关系的从自由度2存在一仆两主关系，软件不能处理"},
};

class InputChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(InputChecks, StopWithTheirMessage) {
  BarChain c(1);
  c.Load(2, 1, 1);
  GetParam().spoil(c.fem);
  ClearMessageLog();
  EXPECT_EQ(c.fem.Calculate(), 0);
  EXPECT_TRUE(LogHas(GetParam().message)) << GetParam().message;
}

INSTANTIATE_TEST_SUITE_P(Model, InputChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// A slave named twice in one coupling still has one master: only a slave of
// two couplings is refused.
TEST(Model, ASlaveListedTwiceInOneCouplingPasses) {
  BarChain c(2);
  auto* z = new CFemZhuCongGuanXi;
  z->m_nMaster = 2;
  z->m_nCount = 1;
  z->m_aSlave = {3, 3};
  c.fem.m_aZhuCong.push_back(z);
  ClearMessageLog();
  EXPECT_EQ(c.fem.CheckData(), 1);
  EXPECT_FALSE(LogHas("一仆两主"));
}

TEST(Model, AngleAtTheStoredLimitPasses) {
  BarChain c(1);
  c.fem.m_aCoordinate.push_back(new CFemCoordinate(6.283185492025146, 0, 0));
  EXPECT_TRUE(c.fem.CheckData());
}

TEST(Model, CloseNodesAskAndNoStops) {
  BarChain c(2);
  c.fem.m_aNode[2]->m_dX = 1.005;  // 0.005 m from node 2
  int asked = 0;
  auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    ++asked;
    EXPECT_NE(std::string(text.GetString()).find("节点2"), std::string::npos);
    return IDNO;
  });
  EXPECT_EQ(c.fem.Calculate(), 0);
  EXPECT_EQ(asked, 1);
  SetMessageBoxHandler(old);
}

TEST(Model, CoordinateSystemsAreShared) {
  CFemModel fem(1, kUx);
  EXPECT_EQ(fem.AddOneCoordinate(0, 0, 0), 1);
  EXPECT_EQ(fem.AddOneCoordinate(0, 0, 5e-8), 1);
  EXPECT_EQ(fem.AddOneCoordinate(0.5, 0, 0), 2);
}

// Equations follow the nodes in model order and their positions in order,
// whatever the profile: the node records of the model file, the result file
// and the listings carry these numbers.
TEST(Model, EquationsAreNumberedInNodeOrderByDefault) {
  CFemModel fem(1, kUx);
  const int n = 40;
  for (int i = 0; i < n; ++i) AddNode(fem, i);
  for (int i = 0; i + 1 < n; ++i) {
    const int a = (i * 7) % n + 1, b = ((i + 1) * 7) % n + 1;  // a scattered chain
    fem.m_aElement.push_back(new TestBar(a, b, 1.0));
  }
  fem.m_aNode[0]->AddYueShu(0, FEM_YUESHU_FIXED, 0);
  ASSERT_TRUE(fem.SetNodeInElement());
  const double P[6] = {1, 0, 0, 0, 0, 0};
  fem.m_aNode[5]->AddLoad(1, P);
  ASSERT_TRUE(fem.Calculate());
  EXPECT_EQ(fem.m_nEquation, n - 1);
  EXPECT_EQ(fem.m_aNode[0]->m_nEquation[0], -1);
  for (int i = 1; i < n; ++i) EXPECT_EQ(fem.m_aNode[i]->m_nEquation[0], i) << "node " << i + 1;
}

TEST(Model, ReorderingShrinksAScatteredProfile) {
  // Nodes listed out of order along a chain: the node order gives a wide profile.
  CFemModel fem(1, kUx);
  const int n = 200;
  for (int i = 0; i < n; ++i) AddNode(fem, i);
  for (int i = 0; i + 1 < n; ++i) {
    const int a = (i * 37) % n + 1, b = ((i + 1) * 37) % n + 1;
    fem.m_aElement.push_back(new TestBar(a, b, 1.0));
  }
  fem.m_aNode[0]->AddYueShu(0, FEM_YUESHU_FIXED, 0);
  fem.SetNodeInElement();
  const double P[6] = {1, 0, 0, 0, 0, 0};
  fem.m_aNode[5]->AddLoad(1, P);
  fem.m_bReorder = false;
  ASSERT_TRUE(fem.Calculate());
  const int natural = fem.m_aDiag[fem.m_nEquation];
  double f[1] = {1};
  fem.Out_Disp(f);
  std::vector<double> u;
  for (CFemNode* node : fem.m_aNode) u.push_back(node->m_dDisp[0]);
  fem.m_bReorder = true;
  ASSERT_TRUE(fem.Calculate());
  EXPECT_LT(fem.m_aDiag[fem.m_nEquation], natural / 10);
  fem.Out_Disp(f);
  for (size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(fem.m_aNode[i]->m_dDisp[0], u[i], 1e-9);
}

}  // namespace

namespace {

// A grid of frame beams with a spring, a coupling, a given settlement and two cases.
void BuildGrid(CFemV2D& fem, int nx, int ny) {
  fem.m_nLoadCaseNum = 2;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) AddNode(fem, i * 1.5, j * 1.0);
  auto id = [&](int i, int j) { return j * (nx + 1) + i + 1; };
  auto beam = [&](int a, int b, double I) {
    auto* e = new CEleBeamV2D;
    e->m_nNodeID[0] = a, e->m_nNodeID[1] = b;
    e->m_fA = 0.1, e->m_fI = I, e->m_fE = 3e7;
    fem.m_aElement.push_back(e);
  };
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i < nx; ++i) beam(id(i, j), id(i + 1, j), 2e-3);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i <= nx; ++i) beam(id(i, j), id(i, j + 1), 4e-3);
  for (int i = 0; i <= nx; ++i)
    for (int p = 0; p < 3; ++p) fem.m_aNode[id(i, 0) - 1]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  fem.m_aNode[id(nx / 2, 0) - 1]->m_nYueShu[1] = FEM_YUESHU_FREE;
  fem.m_aNode[id(nx / 2, 0) - 1]->AddYueShu(1, FEM_YUESHU_GIVEN, -0.01);
  fem.m_aNode[id(nx, ny) - 1]->AddYueShu(0, FEM_YUESHU_SPRING, 1e4);
  AddNode(fem, nx * 1.5 + 1, ny * 1.0);
  auto* z = new CFemZhuCongGuanXi;
  z->m_nMaster = id(nx, ny), z->m_aSlave = {static_cast<int>(fem.m_aNode.size())};
  z->m_nCount = 3;
  fem.m_aZhuCong.push_back(z);
  beam(id(nx, ny), static_cast<int>(fem.m_aNode.size()), 1e-3);
  for (int i = 0; i <= nx; ++i) {
    const double p[6] = {2.0, -1.0 - i, 0.3, 0, 0, 0};
    fem.m_aNode[id(i, ny) - 1]->AddLoad(1 + i % 2, p);
  }
  fem.SetNodeInElement();
}

TEST(Model, SparseSolverGivesTheSkylineAnswers) {
  if (!CFemBase::HaveSparseSolver()) GTEST_SKIP() << "built without the sparse solver";
  CFemV2D sky, sparse;
  BuildGrid(sky, 30, 20);
  BuildGrid(sparse, 30, 20);
  sky.m_nSparseMin = 1 << 30;
  sparse.m_nSparseMin = 1;
  ASSERT_TRUE(sky.Calculate());
  ASSERT_TRUE(sparse.Calculate());
  EXPECT_TRUE(sparse.m_bSparse);
  double f[2] = {1.0, 0.7};
  sky.Out_Disp(f);
  sparse.Out_Disp(f);
  double scale = 0;
  for (CFemNode* n : sky.m_aNode) scale = std::max({scale, std::fabs(n->m_dDisp[0]), std::fabs(n->m_dDisp[1])});
  for (size_t i = 0; i < sky.m_aNode.size(); ++i)
    for (int p = 0; p < 3; ++p) EXPECT_NEAR(sparse.m_aNode[i]->m_dDisp[p], sky.m_aNode[i]->m_dDisp[p], 1e-9 * scale);
  EXPECT_DOUBLE_EQ(sparse.m_aNode[15]->m_dDisp[1], -0.01 * 1.7);
  double r1[3], r2[3];
  sky.GetNodeZhiFanLi(1, r1);
  sparse.GetNodeZhiFanLi(1, r2);
  for (int p = 0; p < 3; ++p) EXPECT_NEAR(r2[p], r1[p], 1e-7 * (1 + std::fabs(r1[p])));
  // A mechanism is found by the sparse path too.
  CFemV2D loose;
  BuildGrid(loose, 30, 20);
  for (CFemNode* n : loose.m_aNode)
    for (int p = 0; p < 3; ++p)
      if (n->m_nYueShu[p] == FEM_YUESHU_FIXED) n->m_nYueShu[p] = FEM_YUESHU_FREE;
  for (CFemNode* n : loose.m_aNode)
    if (n->m_nYueShu[1] == FEM_YUESHU_GIVEN) n->m_nYueShu[1] = FEM_YUESHU_FREE;
  loose.m_aNode.back()->m_nYueShu[0] = FEM_YUESHU_FREE;
  for (CFemNode* n : loose.m_aNode) n->m_nYueShu[0] = FEM_YUESHU_FREE;
  loose.m_nSparseMin = 1;
  EXPECT_EQ(loose.Calculate(), 0);
  EXPECT_EQ(loose.GetSolveStatus(), FEM_SOLVE_SINGULAR);
}

}  // namespace

namespace {

TEST(Model, NodeDisplacementsInRestraintAxes) {
  // A bar along x whose free end has its axes turned by 30°: the local
  // components are the global ones turned back.
  const int kinds[2] = {FEM_UX, FEM_UY};
  CFemModel fem(2, kinds);
  AddNode(fem, 0), AddNode(fem, 1);
  struct Bar2 : TestBar {
    int GetNodeFreeNum() override { return 2; }
    int GetNodeFreeMap(int* k) override { return k[0] = FEM_UX, k[1] = FEM_UY, 1; }
    int GetEleStiff(double* k) override {
      std::fill(k, k + 16, 0.0);
      k[0] = k[10] = 1000, k[2] = k[8] = -1000, k[5] = k[15] = 10, k[7] = k[13] = -10;
      return 1;
    }
  };
  fem.m_aElement.push_back(new Bar2);
  fem.m_aNode[0]->AddYueShu(0, FEM_YUESHU_FIXED, 0), fem.m_aNode[0]->AddYueShu(1, FEM_YUESHU_FIXED, 0);
  fem.m_aNode[1]->m_nCoordinate = fem.AddOneCoordinate(M_PI / 6, 0, 0);
  const double P[6] = {10, 1, 0, 0, 0, 0};
  fem.m_aNode[1]->AddLoad(1, P);
  fem.SetNodeInElement();
  ASSERT_TRUE(fem.Calculate());
  double f[1] = {1}, g[2], l[2];
  fem.Out_Disp(f);
  ASSERT_TRUE(fem.GetNodeWeiYi(2, g));
  EXPECT_NEAR(g[0], 0.01, 1e-12);
  EXPECT_NEAR(g[1], 0.1, 1e-12);
  ASSERT_TRUE(fem.GetNodeWeiYiLocal(2, l));
  EXPECT_NEAR(std::hypot(l[0], l[1]), std::hypot(g[0], g[1]), 1e-12);
  EXPECT_FALSE(fem.GetNodeWeiYi(3, g));
}

}  // namespace

namespace {

TEST(Model, NumberingListings) {
  BarChain c(2);
  c.fem.m_bReorder = false;
  ASSERT_TRUE(c.fem.Calculate());
  char* text = nullptr;
  size_t size = 0;
  FILE* fp = open_memstream(&text, &size);
  c.fem.Output_ID(fp);
  c.fem.Output_m(fp);
  std::fclose(fp);
  const std::string dash(40, '-');
  EXPECT_EQ(std::string(text), "00001 : -0001 \n00002 : 00001 \n00003 : 00002 \n" + dash + "\n" +
                                   "    1:          0 \n    2:          1 \n    3:          3 \n" + dash + "\n");
  std::free(text);
  ClearMessageLog();
  c.fem.Disp_NodeWeiYi();
  EXPECT_EQ(MessageLog().size(), 3u);
}

}  // namespace
