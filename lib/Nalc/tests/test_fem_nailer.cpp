#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "nalc/fem_nailer.h"

using namespace nalc;
namespace fs = std::filesystem;

namespace {

// A 4 m vertical cut in one soil: the model reaches 4 m in front of the toe and
// behind the crest and 8 m below the ground; mesh size 2 m, dry ground.
CTDQData Cut() {
  CTDQData w;
  w.m_fDigDepth = 4;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 4;
  w.m_nLoadNum = 0, w.m_nNailerNum = 0, w.m_nMaoGanNum = 0, w.m_nHuaGuanInNum = 0, w.m_nHuaGuanTopNum = 0;
  w.m_bWithPile = 0, w.m_bJiaGu = 0;
  w.m_TuCengData.m_nNum = 1;
  CTuCeng& s = w.m_TuCengData.m_TuCeng[0];
  s.m_fHd = 20, s.m_fE = 10, s.m_fMu = 0.3f, s.m_fGama = 18, s.m_fGamaSat = 20;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 30;
  w.m_fDepthRatio = 2, w.m_fLeftRatio = 1, w.m_fRightRatio = 1;
  w.m_fMeshSize = 2, w.m_fDispScale = 1;
  return w;
}

struct Box {
  double x1, y1, x2, y2;
};

void AddRegion(std::vector<CJsNode>& pts, std::vector<int>& counts, std::vector<int>& layers, const Box& b, int layer = 0) {
  for (auto [x, y] : {std::pair{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}}) {
    CJsNode v;
    v.x = x, v.y = y;
    pts.push_back(v);
  }
  counts.push_back(4), layers.push_back(layer);
}

// The cut's model as the driver lays it out: behind the face, under the pit, and
// (first stage) the pit soil; meshed, linked and sorted. What the first stage leaves
// for the second stays.
void BuildCut(CFemNailer& f, int beforeDig) {
  f.m_arrPolyPoint.clear(), f.m_arrPolyCount.clear(), f.m_arrPolyLayer.clear(), f.m_arrTri.clear();
  f.m_bBeforeDig = beforeDig;
  AddRegion(f.m_arrPolyPoint, f.m_arrPolyCount, f.m_arrPolyLayer, {0, -4, 4, 4});
  AddRegion(f.m_arrPolyPoint, f.m_arrPolyCount, f.m_arrPolyLayer, {-4, -4, 0, 0});
  f.m_arrTri.resize(2);
  for (int r = 0; r < 2; ++r) {
    f.Form_NewTri(&f.m_arrTri[r], r);
    ASSERT_EQ(f.Triangulate(&f.m_arrTri[r]), 1);
  }
  f.m_arrPolyPointJK.clear(), f.m_arrPolyCountJK.clear(), f.m_arrPolyLayerJK.clear();
  AddRegion(f.m_arrPolyPointJK, f.m_arrPolyCountJK, f.m_arrPolyLayerJK, {-4, 0, 0, 4});
  f.m_arrTriJK.resize(1);
  f.Form_NewTriJK(&f.m_arrTriJK[0], 0);
  ASSERT_EQ(f.Triangulate(&f.m_arrTriJK[0]), 1);
  f.Link_NodeEle();
  f.Sort_NodeEle();
}

CJsNode* NodeAt(CFemNailer& f, double x, double y) { return f.Get_Node(x, y); }

double Stored(const CFemNailer& f, long r, long c) {
  if (r > c) std::swap(r, c);
  if (r < f.m_pFirstRow[c]) return 0;
  return f.m_pK[f.m_pM[c] - (c - r) - 1];
}

bool Logged(const char* part) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(part) != std::string::npos) return true;
  return false;
}

class FemNailer : public ::testing::Test {
 protected:
  void SetUp() override {
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    wall = Cut();
    fem.m_pData = &wall;
  }
  void TearDown() override { JS_ERROR_CODE = 0; }
  // Numbering, profile and zeroed vectors of the current case.
  void Form() {
    ASSERT_EQ(fem.Form_id(), 1);
    ASSERT_EQ(fem.Form_m(), 1);
    ASSERT_EQ(fem.Form_col(), 1);
    fem.m_pK.assign(fem.m_nStiffSize, 0.0);
    fem.m_pR.assign(fem.m_nFreedom, 0.0);
  }
  CTDQData wall;
  CFemNailer fem;
};

// ---- nodes and linking -------------------------------------------------------------

TEST_F(FemNailer, SharedAndRepeatedPointsBecomeOneNodeWithIdsFrom1001) {
  CJsNode* a = fem.Add_One_Point(1, 1);
  EXPECT_EQ(a->ID, 1001);
  EXPECT_EQ(fem.Add_One_Point(1.00005, 0.99995), a);
  EXPECT_NE(fem.Add_One_Point(1.0002, 1), a);
  EXPECT_EQ(fem.Get_Node(1001), a);
  EXPECT_EQ(fem.Get_Node(999), nullptr);

  // Two unit squares sharing an edge, mesh size 1: six points, four triangles.
  wall.m_fMeshSize = 1;
  fem.Free_Mem();
  AddRegion(fem.m_arrPolyPoint, fem.m_arrPolyCount, fem.m_arrPolyLayer, {10, 10, 11, 11});
  AddRegion(fem.m_arrPolyPoint, fem.m_arrPolyCount, fem.m_arrPolyLayer, {11, 10, 12, 11}, 1);
  fem.m_arrTri.resize(2);
  for (int r = 0; r < 2; ++r) fem.Form_NewTri(&fem.m_arrTri[r], r), fem.Triangulate(&fem.m_arrTri[r]);
  fem.Link_NodeEle();
  EXPECT_EQ(fem.m_nNode, 6);
  EXPECT_EQ(fem.m_nEle, 4);
  EXPECT_EQ(fem.m_nNodeOut, 6);
  EXPECT_EQ(fem.m_arrEle[3]->layer, 1);
  // Identifiers go on rising over the object's life.
  EXPECT_GT(fem.m_arrNode[0]->ID, 1002);
  EXPECT_TRUE(Logged("共6个结点和4个单元"));
}

TEST_F(FemNailer, PitRegionsFollowTheOthersOnlyBeforeTheExcavation) {
  BuildCut(fem, 1);
  const int all = fem.m_nEle;
  EXPECT_GT(all, fem.m_nEleOut);
  for (int j = fem.m_nEleOut; j < all; ++j) {
    double ymin = 1e9;
    for (int k = 0; k < 3; ++k) ymin = std::min(ymin, fem.m_arrNode[fem.m_arrEle[j]->node[k] - 1]->y);
    EXPECT_GE(ymin, -1e-9) << "pit element " << j;
  }
  BuildCut(fem, 0);
  EXPECT_EQ(fem.m_nEle, fem.m_nEleOut);
  EXPECT_LT(fem.m_nEle, all);
}

TEST_F(FemNailer, EdgesAreCutByWholeMeshSizes) {
  // Edges of 5 (2.5 mesh sizes: two parts), 5.025 and 0.5 (shorter: its start only).
  fem.Free_Mem();
  for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {0.0, 0.5}}) {
    CJsNode v;
    v.x = x, v.y = y;
    fem.m_arrPolyPoint.push_back(v);
  }
  fem.m_arrPolyCount = {3}, fem.m_arrPolyLayer = {0};
  CNewTri t;
  EXPECT_EQ(fem.Form_NewTri(&t, 0), 1);
  ASSERT_EQ(t.m_Points.size(), 5u);
  EXPECT_EQ(t.m_Bound, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(t.m_Points[1].x, 2.5);
  EXPECT_DOUBLE_EQ(t.m_Points[3].x, 2.5);
  EXPECT_DOUBLE_EQ(t.m_Points[3].y, 0.25);
  EXPECT_DOUBLE_EQ(t.m_Points[4].y, 0.5);
}

TEST_F(FemNailer, AFailedMeshIsToldAndStopsTheCalculation) {
  CNewTri t;
  t.Add_BoundPoint(0, 0), t.Add_BoundPoint(1, 0);
  t.m_Bound = {0, 1};
  EXPECT_EQ(fem.Triangulate(&t), 0);
  EXPECT_TRUE(Logged("剖分出错(请更换剖分尺寸)!"));
  EXPECT_NE(JS_ERROR_CODE, 0);
  EXPECT_EQ(fem.Form_id(), 0);  // later steps do nothing
}

// ---- ordering ----------------------------------------------------------------------

TEST_F(FemNailer, NodesAreNumberedAlongTheLongerExtent) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> in, out;
  } cases[] = {
      {"wide: x descending, y within 0.01 of x descending", {{0, 0}, {0.005, 1}, {3, 0.5}}, {{3, 0.5}, {0.005, 1}, {0, 0}}},
      {"tall: y descending, x within 0.01 of y descending", {{0, 0}, {0.5, 3.005}, {1, 3}}, {{1, 3}, {0.5, 3.005}, {0, 0}}},
      {"square counts as tall", {{0, 0}, {1, 1}, {0, 1}, {1, 0}}, {{1, 1}, {0, 1}, {1, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    fem.Free_Mem();
    for (auto [x, y] : c.in) fem.Add_a_Point(x, y);
    CJsElement* e = new CJsElement;
    for (int k = 0; k < 3; ++k) e->id[k] = fem.m_arrNode[k]->ID;
    fem.m_arrEle.push_back(e);
    fem.Sort_NodeEle();
    for (size_t i = 0; i < c.out.size(); ++i) {
      EXPECT_DOUBLE_EQ(fem.m_arrNode[i]->x, c.out[i].first) << c.what << " at " << i;
      EXPECT_DOUBLE_EQ(fem.m_arrNode[i]->y, c.out[i].second) << c.what << " at " << i;
      EXPECT_EQ(fem.m_arrNode[i]->number, static_cast<int>(i) + 1);
    }
    // The element follows its nodes to their new numbers.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(fem.m_arrNode[e->node[k] - 1]->ID, e->id[k]) << c.what;
  }
}

TEST_F(FemNailer, AnElementWhoseNodeIsMissingIsToldAndKeepsNodeOne) {
  fem.Add_a_Point(0, 0);
  CJsElement* e = new CJsElement;
  e->id[0] = fem.m_arrNode[0]->ID, e->id[1] = 5, e->id[2] = 6;
  fem.m_arrEle.push_back(e);
  int beeps = 0;
  const BeepHandler old = SetBeepHandler([&](UINT) { ++beeps; });
  fem.Sort_NodeEle();
  SetBeepHandler(old);
  EXPECT_TRUE(Logged("网格数据生成错误，找不到单元所对应的节点 !"));
  EXPECT_EQ(beeps, 4) << "two alerts for each of the two nodes not found";
  EXPECT_EQ(e->node[1], 1);
  EXPECT_EQ(e->node[2], 1);
}

TEST(MergeSortRecords, KeepsTheOrderOfEqualKeys) {
  std::vector<std::pair<int, int>> v{{2, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}, {2, 5}, {1, 6}};
  MergeSortRecords(v.data(), static_cast<int>(v.size()), [](auto l, auto r) { return r.first < l.first; });
  EXPECT_EQ(v, (std::vector<std::pair<int, int>>{{0, 4}, {1, 1}, {1, 3}, {1, 6}, {2, 0}, {2, 2}, {2, 5}}));
}

// ---- node classes and freedoms ------------------------------------------------------

TEST_F(FemNailer, NodesAreClassedByWhatTheyLieOnPerStage) {
  enum { P = 1, I = 2, F = 4, X = 8, Y = 16, G = 32, B = 64, E = 128 };
  struct Case {
    const char* what;
    double x, y;
    int after, before;
  } cases[] = {
      {"toe", 0, 0, F | Y | B, I},
      {"face", 0, 2, F, I},
      {"crest", 0, 4, F | G, 0},
      {"ground", 2, 4, G, 0},
      {"pit side below the floor", -4, -2, X, X},
      {"pit floor", -2, 0, B, I},
      {"pit side above the floor", -4, 2, I, X},
      {"far side", 4, 2, X | Y, X},
      {"bottom", 1, -4, X | Y, X | Y},
      {"inside", 2, 1, I, I},
  };
  auto bits = [](const CNodeType& t) {
    int b = 0;
    for (int k = 0; k < 8; ++k) b |= t[k] ? 1 << k : 0;
    return b;
  };
  for (const Case& c : cases) {
    fem.m_bBeforeDig = 0;
    EXPECT_EQ(bits(fem.GetNodeType(c.x, c.y)), c.after) << c.what;
    fem.m_bBeforeDig = 1;
    EXPECT_EQ(bits(fem.GetNodeType(c.x, c.y)), c.before) << c.what;
  }

  // Over a pile: the pile line below the toe, exposed above the pit floor.
  wall.m_bWithPile = 1, wall.m_fPileTopDepth = 3, wall.m_fPileBottomDepth = 9;  // toe 1 m above the floor
  fem.m_bBeforeDig = 0;
  EXPECT_EQ(bits(fem.GetNodeType(0, -0.5)), P | E);
  EXPECT_EQ(bits(fem.GetNodeType(0, -3)), P);
  EXPECT_EQ(bits(fem.GetNodeType(0, -1)), P | E | Y | B);
  fem.m_bBeforeDig = 1;
  EXPECT_EQ(bits(fem.GetNodeType(0, -0.5)), E);
}

TEST_F(FemNailer, TheToeTurnsOnlyInTheReinforcedSecondStage) {
  struct Case {
    int beforeDig, noReinforce;
    bool turns;
  } cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}};
  for (const Case& c : cases) {
    BuildCut(fem, c.beforeDig);
    fem.m_bNoReinforce = c.noReinforce;
    ASSERT_EQ(fem.Form_id(), 1);
    const int i = NodeAt(fem, 0, 0)->number - 1;
    EXPECT_GT(fem.m_pId[0][i], 0);
    EXPECT_EQ(fem.m_pId[1][i] > 0, c.beforeDig == 1);
    EXPECT_EQ(fem.m_pId[2][i] > 0, c.turns) << c.beforeDig << c.noReinforce;
    int turning = 0, face = 0;
    for (size_t n = 0; n < fem.m_arrNode.size(); ++n) {
      turning += fem.m_pId[2][n] > 0;
      face += fem.m_arrNode[n]->type[CNodeType::kFace] + fem.m_arrNode[n]->type[CNodeType::kPitBottom] +
              fem.m_arrNode[n]->type[CNodeType::kGround];
    }
    if (c.beforeDig) {
      EXPECT_EQ(turning + face, 0);
    }
    // Equations run 1, 2, ... node by node.
    int last = 0;
    for (size_t n = 0; n < fem.m_arrNode.size(); ++n)
      for (int k = 0; k < 3; ++k)
        if (fem.m_pId[k][n] > 0) {
          EXPECT_EQ(fem.m_pId[k][n], ++last);
        }
    EXPECT_EQ(last, fem.m_nFreedom);
  }
}

// ---- skyline -----------------------------------------------------------------------

TEST(Skyline, HalfBandsAndAssemblyKeepToTheProfile) {
  JS_ERROR_CODE = 0;
  const long codes[4] = {3, -1, 5, 1};
  EXPECT_EQ(find_half_band(4, codes, 2), 5);
  EXPECT_EQ(find_half_band(4, codes, 3), 1);
  JS_ERROR_CODE = 1;
  EXPECT_EQ(find_half_band(4, codes, 2), 0);
  JS_ERROR_CODE = 0;
  // Columns of heights 1, 2, 1: column 3 stores its diagonal only.
  const int M[4] = {0, 1, 3, 4}, first[4] = {0, 1, 1, 3}, range[2] = {0, 3};
  double K[4] = {};
  const double ke[9] = {1, 2, 3, 2, 4, 5, 3, 5, 6};
  const long c3[3] = {1, 2, 3};
  AssembleElementSkyline(1, ke, 3, c3, K, range, M, first);
  EXPECT_EQ(std::vector<double>(K, K + 4), (std::vector<double>{1, 2, 4, 6}));  // (1,3) and (2,3) dropped
  const long cneg[3] = {0, -1, 2};
  AssembleElementSkyline(1, ke, 3, cneg, K, range, M, first);
  EXPECT_EQ(std::vector<double>(K, K + 4), (std::vector<double>{1, 2, 10, 6}));
}

TEST(Skyline, FactorAndSolveAgreeWithADenseSolve) {
  JS_ERROR_CODE = 0;
  // Symmetric positive definite, with a hole in the profile: column 4 starts at row 2.
  const double A[4][4] = {{4, 1, 0.5, 0}, {1, 5, 1, 1}, {0.5, 1, 6, 2}, {0, 1, 2, 7}};
  const int M[5] = {0, 1, 3, 6, 9}, first[5] = {0, 1, 1, 1, 2}, range[2] = {0, 4};
  std::vector<double> K;
  for (long c = 1; c <= 4; ++c)
    for (long r = first[c]; r <= c; ++r) K.push_back(A[r - 1][c - 1]);
  ASSERT_EQ(K.size(), 9u);
  double D[5] = {};
  ASSERT_EQ(SkylineFactor(K.data(), 4, range, M, first, D), 1);
  // Two right-hand sides at once.
  const double x0[2][4] = {{1, -2, 0.5, 3}, {0.25, 0, -1, 2}};
  std::vector<double> b(8, 0.0);
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) b[4 * s + i] += A[i][j] * x0[s][j];
  SkylineSolveBlock(K.data(), 4, range, M, first, D, 2, b.data());
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[4 * s + i], x0[s][i], 1e-12);
}

TEST(Skyline, AZeroPivotNamesItsFreedom) {
  JS_ERROR_CODE = 0;
  ClearMessageLog();
  const int M[3] = {0, 1, 3}, first[3] = {0, 1, 1}, range[2] = {0, 2};
  double K[3] = {1, 1, 1}, D[3] = {};  // [[1, 1], [1, 1]]: singular at the second
  EXPECT_EQ(SkylineFactor(K, 2, range, M, first, D), 0);
  EXPECT_EQ(JS_ERROR_CODE, 1);
  EXPECT_TRUE(Logged("Error in freedom 2, U[2]=0\n 请检查输入数据，再试一次"));
  JS_ERROR_CODE = 0;
}

TEST_F(FemNailer, TheProfileHoldsEveryTermOfTheSoil) {
  BuildCut(fem, 0);
  fem.m_bNoReinforce = 1;
  Form();
  EXPECT_EQ(fem.m_nBlockEq[1], fem.m_nFreedom);
  EXPECT_EQ(fem.m_nStiffSize, fem.m_pM[fem.m_nFreedom]);
  for (long k = 1; k <= fem.m_nFreedom; ++k) EXPECT_EQ(fem.m_pFirstRow[k], k + fem.m_pM[k - 1] - fem.m_pM[k] + 1);
  ASSERT_EQ(fem.Form_stiff_matrix(), 1);
  // A rigid shift sideways loads only the rows next to the held nodes: in a row of
  // a node whose neighbours are all free the soil gives nothing, so no term is lost.
  std::vector<double> t(fem.m_nFreedom, 0.0);
  for (size_t n = 0; n < fem.m_arrNode.size(); ++n)
    if (fem.m_pId[0][n] > 0) t[fem.m_pId[0][n] - 1] = 1;
  int checked = 0;
  for (const CJsNode* n : fem.m_arrNode) {
    bool free = fem.m_pId[0][n->number - 1] > 0;
    for (const CJsElement* e : fem.m_arrEle) {
      bool touches = false;
      for (int k = 0; k < 3; ++k) touches = touches || e->node[k] == n->number;
      for (int k = 0; k < 3 && touches; ++k) free = free && fem.m_pId[0][e->node[k] - 1] > 0;
    }
    if (!free) continue;
    for (int k = 0; k < 2; ++k) {
      const long r = fem.m_pId[k][n->number - 1];
      if (r <= 0) continue;
      double s = 0;
      for (long c = 1; c <= fem.m_nFreedom; ++c) s += Stored(fem, r, c) * t[c - 1];
      EXPECT_NEAR(s, 0, 1e-6) << n->x << "," << n->y;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// ---- materials, weights, loads ------------------------------------------------------

TEST_F(FemNailer, UnitWeightFollowsTheWaterLevelOfItsSide) {
  wall.m_fWaterDepthOut = 3, wall.m_fWaterDepthIn = 1;  // levels at y = 1 behind, y = 3 in front
  struct Case {
    const char* what;
    double x[3], y[3], gamma;
  } cases[] = {
      {"across the level, one corner above: a quarter dry", {1, 3, 1}, {0, 0, 2}, 18 * 0.25 + 10 * 0.75},
      {"across the level, one corner below", {3, 1, 1}, {2, 2, 0}, 18 * 0.75 + 10 * 0.25},
      {"wholly below", {1, 3, 1}, {-2, -2, 0}, 10},
      {"wholly above", {1, 3, 1}, {1, 1, 3}, 18},
      {"in front of the wall: the pit's level", {-3, -1, -3}, {0, 0, 2}, 10},
      {"one corner behind the wall: the outer level", {-3, 1, -3}, {2, 2, 4}, 18},
  };
  for (const Case& c : cases) {
    fem.Free_Mem();
    CJsElement* e = new CJsElement;
    for (int k = 0; k < 3; ++k) {
      CJsNode* n = fem.Add_a_Point(c.x[k], c.y[k]);
      n->number = k + 1;
      e->node[k] = k + 1;
    }
    fem.m_arrEle.push_back(e);
    EXPECT_NEAR(fem.Get_Gama(e), c.gamma, 1e-9) << c.what;
    const double area = std::fabs((c.x[1] - c.x[0]) * (c.y[2] - c.y[0]) - (c.x[2] - c.x[0]) * (c.y[1] - c.y[0])) / 2;
    EXPECT_NEAR(fem.Get_SelfLoad(e), area * c.gamma, 1e-9) << c.what;
  }
}

TEST_F(FemNailer, MaterialsComeFromTheLayerOrTheImprovedSoil) {
  wall.m_bJiaGu = 1;
  wall.m_JiaGuTu.m_fE = 30, wall.m_JiaGuTu.m_fMu = 0.2f;
  struct Case {
    int layer;
    float E, mu;
    int ok;
    double wantE, wantMu;
    const char* message;
  } cases[] = {
      {0, 10, 0.3f, 1, 10, 0.3, nullptr},
      {-1, 0, 0, 1, 30, 0.2, nullptr},
      {5, 10, 0.3f, 0, 7, 0.25, nullptr},
      {0, -1, 0.3f, 0, -1, 0.3, "警告: 土层0弹性模量小于0"},
      {0, 10, 0.5f, 0, 10, 0.5, "警告: 土层0的泊松比应在0~0.5之间"},
  };
  for (const Case& c : cases) {
    ClearMessageLog();
    wall.m_TuCengData.m_TuCeng[0].m_fE = c.E, wall.m_TuCengData.m_TuCeng[0].m_fMu = c.mu;
    CJsElement e;
    e.layer = c.layer;
    double E, mu;
    EXPECT_EQ(e.GetMaterial(&wall, E, mu), c.ok) << c.layer;
    EXPECT_NEAR(E, c.wantE, 1e-6);
    EXPECT_NEAR(mu, c.wantMu, 1e-6);
    if (c.message) {
      EXPECT_TRUE(Logged(c.message)) << c.message;
    }
  }
  wall.m_JiaGuTu.m_fMu = 0;
  CJsElement e;
  e.layer = -1;
  double E, mu;
  EXPECT_EQ(e.GetMaterial(&wall, E, mu), 0);
  EXPECT_TRUE(Logged("警告: 加固土的泊松比应在0~0.5之间"));
}

TEST_F(FemNailer, ATriangleWithoutAMaterialStopsTheCaseItWouldLeaveHalfFormed) {
  // The last triangle of the cut: its nodes are all held by others, so the matrix
  // without it factors and the case would pass as solved.
  struct Case {
    int layer;
    float E, mu;
    const char* message;
  } cases[] = {
      {1, 10, 0.3f, nullptr},  // a layer the wall data does not have
      {0, 0, 0.3f, "警告: 土层0弹性模量小于0"},
      {0, 10, 0.5f, "警告: 土层0的泊松比应在0~0.5之间"},
  };
  for (const Case& c : cases) {
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    wall.m_TuCengData.m_TuCeng[0].m_fE = 10, wall.m_TuCengData.m_TuCeng[0].m_fMu = 0.3f;
    BuildCut(fem, 0);
    fem.m_bNoReinforce = 1;
    ASSERT_EQ(fem.Calculate0(), 1);
    CJsElement* last = fem.m_arrEle.back();
    if (c.layer != 0) {
      last->layer = c.layer;
    } else {
      // Its own layer, which nothing else uses.
      wall.m_TuCengData.m_nNum = 2;
      wall.m_TuCengData.m_TuCeng[1] = wall.m_TuCengData.m_TuCeng[0];
      wall.m_TuCengData.m_TuCeng[0].m_fE = c.E, wall.m_TuCengData.m_TuCeng[0].m_fMu = c.mu;
      for (CJsElement* e : fem.m_arrEle) e->layer = e == last ? 0 : 1;
    }
    EXPECT_EQ(fem.Calculate0(), 0) << c.layer << " " << c.E;
    EXPECT_NE(JS_ERROR_CODE, 0);
    if (c.message) {
      EXPECT_TRUE(Logged(c.message)) << c.message;
    }
    wall.m_TuCengData.m_nNum = 1;
  }
}

TEST_F(FemNailer, LineLoadsAreCutIntoTenthsOfTheMeshSize) {
  std::vector<CPointLoad*> loads;
  const long before = fem.CondenseLoad(0, 0, 4, 4, 4, 10, loads, 0);
  ASSERT_EQ(loads.size(), 20u);
  double sum = 0;
  for (const CPointLoad* p : loads) {
    EXPECT_DOUBLE_EQ(p->Px, 2.0);
    EXPECT_DOUBLE_EQ(p->Py, 0.0);
    sum += p->Px;
  }
  EXPECT_DOUBLE_EQ(sum, 40);
  EXPECT_DOUBLE_EQ(loads[0]->x, 0.1);
  EXPECT_EQ(loads[19]->ID + 1, before);
  for (CPointLoad* p : loads) delete p;
  loads.clear();
  // Falling to zero at the second point: the first load sits at that end.
  fem.CondenseLoad(2, 0, 4, 4, 4, 10, loads, 0);
  ASSERT_EQ(loads.size(), 20u);
  EXPECT_DOUBLE_EQ(loads[0]->x, 4);
  EXPECT_DOUBLE_EQ(loads[0]->Px, 10 * 0.2 * 0.5 / 20);
  for (CPointLoad* p : loads) delete p;
  loads.clear();
  fem.CondenseLoad(4, 0, 4, 4, 4, 10, loads, 0);
  EXPECT_TRUE(loads.empty());
}

double VerticalLoad(const CFemNailer& f) {
  double s = 0;
  for (size_t n = 0; n < f.m_arrNode.size(); ++n)
    if (f.m_pId[1][n] > 0) s += f.m_pR[f.m_pId[1][n] - 1];
  return s;
}

TEST_F(FemNailer, SurchargesLoadTheirOwnStage) {
  wall.m_nLoadNum = 1;
  // Clear of the face, whose nodes take only released forces in the second stage. The
  // strip ends at the far boundary, which holds v in the second stage only: there the
  // corner's half goes to the support.
  wall.m_Load[0].m_nType = 1, wall.m_Load[0].m_fValue = 10, wall.m_Load[0].m_fDistance = 2, wall.m_Load[0].m_fWidth = 2;
  wall.m_Load[0].m_fDepth = 0;
  struct Case {
    int loadStage, beforeDig;
    double load;  // kN per metre of wall on free equations, beside the weight
  } cases[] = {{0, 1, -20}, {1, 1, 0}, {0, 0, 0}, {1, 0, -10}};
  for (const Case& c : cases) {
    wall.m_nLoadStage[0] = c.loadStage;
    BuildCut(fem, c.beforeDig);
    fem.m_bNoReinforce = 1;
    Form();
    ClearMessageLog();
    fem.Form_load_vector(fem.m_pR.data());
    double weight = 0;
    if (c.beforeDig)
      for (CJsElement* e : fem.m_arrEle)
        for (int k = 0; k < 3; ++k) weight -= fem.m_pId[1][e->node[k] - 1] > 0 ? fem.Get_SelfLoad(e) / 3 : 0;
    EXPECT_NEAR(VerticalLoad(fem) - weight, c.load, 1e-9) << c.loadStage << c.beforeDig;
    EXPECT_EQ(Logged("      超载[1]"), c.load != 0);
  }
}

TEST_F(FemNailer, APointLoadJustPastATrianglesBoxGoesToTheTriangleThatHoldsIt) {
  // A 1 m strip whose first (or last) point load lies 1e-6 m past x = 2, the edge
  // between the two top triangles, within the containment tolerance (mesh size × 1e-5)
  // of the other one: the node that only the other triangle has takes nothing of it.
  wall.m_nLoadNum = 1, wall.m_nLoadStage[0] = 0;
  wall.m_Load[0].m_nType = 1, wall.m_Load[0].m_fValue = 10, wall.m_Load[0].m_fWidth = 1, wall.m_Load[0].m_fDepth = 0;
  struct Case {
    double distance, point;  // the strip's start and its point load nearest x = 2
    double nodeX;            // corner of the triangle on the far side of x = 2 only
  } cases[] = {{2 + 1e-6 - 0.05, 0.05, 0}, {2 - 1e-6 - 0.95, 0.95, 4}};
  for (const Case& c : cases) {
    auto load = [&](int loads) {
      wall.m_nLoadNum = loads;
      BuildCut(fem, 1);
      fem.m_bNoReinforce = 1;
      Form();
      fem.Form_load_vector(fem.m_pR.data());
      return fem.m_pR[fem.m_pId[1][NodeAt(fem, c.nodeX, 4)->number - 1] - 1];
    };
    wall.m_Load[0].m_fDistance = static_cast<float>(c.distance);
    const double near = wall.m_Load[0].m_fDistance + c.point;
    ASSERT_GT(std::fabs(near - 2.0), 0.0);
    ASSERT_LT(std::fabs(near - 2.0), 2e-5);
    EXPECT_EQ(load(1), load(0)) << c.nodeX;
  }
}

TEST_F(FemNailer, ExcavationForcesTakeTheWholeLoadOfAFaceNodeASurchargeReaches) {
  // A 2 m strip from the face at the crest, then at 2 m depth where it starts on a
  // face node below the crest: the face node's entries are the released forces
  // alone, the surcharge's share there is gone, the rest of the strip stays.
  struct Case {
    double depth, faceY;
  } cases[] = {{0, 4}, {2, 2}};
  for (const Case& c : cases) {
    wall.m_nLoadNum = 1, wall.m_nLoadStage[0] = 1;
    wall.m_Load[0].m_nType = 1, wall.m_Load[0].m_fValue = 10, wall.m_Load[0].m_fWidth = 2;
    wall.m_Load[0].m_fDistance = 0, wall.m_Load[0].m_fDepth = static_cast<float>(c.depth);
    BuildCut(fem, 0);
    fem.m_bNoReinforce = 1;
    Form();
    CJsNode* face = NodeAt(fem, 0, c.faceY);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->type[CNodeType::kFace]);
    CJsNode saved = *face;
    saved.Fx = 5, saved.Fy = -3;
    fem.m_arrBoundNode = {saved};
    fem.Form_load_vector(fem.m_pR.data());
    const long u = fem.m_pId[0][face->number - 1], v = fem.m_pId[1][face->number - 1];
    ASSERT_GT(u, 0);
    ASSERT_GT(v, 0);
    EXPECT_DOUBLE_EQ(fem.m_pR[u - 1], 5) << c.depth;
    EXPECT_DOUBLE_EQ(fem.m_pR[v - 1], -3) << c.depth;
    const double others = VerticalLoad(fem) - fem.m_pR[v - 1];
    EXPECT_LT(others, -1) << c.depth;
    EXPECT_GT(others, -20 + 1e-6) << c.depth;
  }
}

// ---- reinforcement ------------------------------------------------------------------

TEST_F(FemNailer, ANailAlongAMeshEdgeIsAssembledOnce) {
  // One 2 × 2 square of two triangles well inside the ground; the nail lies on
  // the diagonal both share.
  fem.Free_Mem();
  fem.m_bBeforeDig = 0;
  AddRegion(fem.m_arrPolyPoint, fem.m_arrPolyCount, fem.m_arrPolyLayer, {1, 0, 3, 2});
  fem.m_arrTri.resize(1);
  fem.Form_NewTri(&fem.m_arrTri[0], 0);
  ASSERT_EQ(fem.Triangulate(&fem.m_arrTri[0]), 1);
  fem.Link_NodeEle();
  fem.Sort_NodeEle();
  ASSERT_EQ(fem.m_nEle, 2);
  // The diagonal the mesher chose.
  int shared[2], s = 0;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      if (fem.m_arrEle[0]->node[a] == fem.m_arrEle[1]->node[b]) shared[s++] = fem.m_arrEle[0]->node[a];
  ASSERT_EQ(s, 2);
  const CJsNode *p = fem.m_arrNode[shared[0] - 1], *q = fem.m_arrNode[shared[1] - 1];
  CNailer& nl = wall.m_Nailer[0];
  wall.m_nNailerNum = 1;
  nl.m_fX = static_cast<float>(p->x), nl.m_fY = static_cast<float>(p->y), nl.m_fSpaceH = 2;
  nl.m_fLength = static_cast<float>(std::hypot(q->x - p->x, q->y - p->y));
  nl.m_fAngle = static_cast<float>(-std::atan2(q->y - p->y, q->x - p->x) * 180 / M_PI);

  fem.m_bNoReinforce = 1;
  Form();
  fem.Form_stiff_matrix();
  const std::vector<double> soil = fem.m_pK;
  fem.m_bNoReinforce = 0;
  Form();
  fem.Form_stiff_matrix();
  const double EA = nl.m_GangJin.GetE() * 1000.0 * nl.m_GangJin.GetAs() * 1e-6 / 2;
  const double L = nl.m_fLength, c = (q->x - p->x) / L;
  const long up = fem.m_pId[0][p->number - 1];
  EXPECT_NEAR((fem.m_pK[fem.m_pM[up] - 1] - soil[fem.m_pM[up] - 1]) / (EA / L * c * c), 1.0, 1e-4);
}

// Two unit squares well inside the ground, 3 m apart, each of two triangles; no node
// of theirs is held, so each is a free body.
void TwoFloatingSquares(CFemNailer& f, CTDQData& w) {
  w.m_fRightRatio = 3, w.m_fMeshSize = 1;
  f.Free_Mem();
  f.m_bBeforeDig = 0;
  AddRegion(f.m_arrPolyPoint, f.m_arrPolyCount, f.m_arrPolyLayer, {1, 1, 2, 2});
  AddRegion(f.m_arrPolyPoint, f.m_arrPolyCount, f.m_arrPolyLayer, {5, 1, 6, 2});
  f.m_arrTri.resize(2);
  for (int r = 0; r < 2; ++r) f.Form_NewTri(&f.m_arrTri[r], r), f.Triangulate(&f.m_arrTri[r]);
  f.Link_NodeEle();
  f.Sort_NodeEle();
}

// K·d over the free equations, d given per node as (u, v).
std::vector<double> Times(const CFemNailer& f, const std::vector<std::pair<double, double>>& d) {
  std::vector<double> x(f.m_nFreedom, 0.0), out(f.m_nFreedom, 0.0);
  for (size_t n = 0; n < f.m_arrNode.size(); ++n) {
    if (f.m_pId[0][n] > 0) x[f.m_pId[0][n] - 1] = d[n].first;
    if (f.m_pId[1][n] > 0) x[f.m_pId[1][n] - 1] = d[n].second;
  }
  for (long r = 1; r <= f.m_nFreedom; ++r)
    for (long c = 1; c <= f.m_nFreedom; ++c) out[r - 1] += Stored(f, r, c) * x[c - 1];
  return out;
}

TEST_F(FemNailer, AnAnchorTiesItsTwoEndsHoweverFarApartTheyAreNumbered) {
  TwoFloatingSquares(fem, wall);
  ASSERT_EQ(fem.m_nNode, 8);
  wall.m_nMaoGanNum = 1;
  CMaoGan& a = wall.m_MaoGan[0];
  a.m_fX = 1.5f, a.m_fY = 1.5f, a.m_fAngle = 0, a.m_fLength = 4, a.m_fSpaceH = 2;
  wall.m_fMaoGanArea[0] = 10, wall.m_fMaoGanE[0] = 200000;
  Form();
  ASSERT_EQ(fem.Form_stiff_matrix(), 1);
  const double k = 200000 * 1000.0 * 10 * 1e-4 / 2 / 4;
  // A rigid shift of both squares stretches nothing.
  std::vector<std::pair<double, double>> d(fem.m_arrNode.size(), {1.0, 0.5});
  for (double r : Times(fem, d)) EXPECT_NEAR(r, 0, 1e-6 * k);
  // Moving the far square 1 m away pulls it back with k and the near one after it.
  double nearSum = 0, farSum = 0;
  for (size_t n = 0; n < d.size(); ++n) d[n] = {fem.m_arrNode[n]->x > 3 ? 1.0 : 0.0, 0.0};
  const std::vector<double> F = Times(fem, d);
  for (size_t n = 0; n < d.size(); ++n) (fem.m_arrNode[n]->x > 3 ? farSum : nearSum) += F[fem.m_pId[0][n] - 1];
  EXPECT_NEAR(farSum, k, 1e-6 * k);
  EXPECT_NEAR(nearSum, -k, 1e-6 * k);
}

TEST_F(FemNailer, TwoNailsInOneTriangleEachAddTheirOwnPart) {
  TwoFloatingSquares(fem, wall);
  auto nail = [&](int i, float x, float y, float angle, float length) {
    CNailer& n = wall.m_Nailer[i];
    n.m_fX = x, n.m_fY = y, n.m_fAngle = angle, n.m_fLength = length, n.m_fSpaceH = 1;
  };
  nail(0, 1.1f, 1.3f, 0, 0.8f);     // across both triangles of the near square
  nail(1, 1.7f, 1.9f, 90, 0.8f);    // down through them
  auto matrix = [&](int first, int count) {
    std::vector<CNailer> keep(wall.m_Nailer, wall.m_Nailer + 2);
    for (int i = 0; i < count; ++i) wall.m_Nailer[i] = keep[first + i];
    wall.m_nNailerNum = count;
    Form();
    fem.Form_stiff_matrix();
    for (int i = 0; i < 2; ++i) wall.m_Nailer[i] = keep[i];
    return fem.m_pK;
  };
  const std::vector<double> none = matrix(0, 0), one = matrix(0, 1), other = matrix(1, 1), both = matrix(0, 2);
  double largest = 0;
  for (size_t k = 0; k < both.size(); ++k) {
    EXPECT_NEAR(both[k] - none[k], (one[k] - none[k]) + (other[k] - none[k]), 1e-6 * std::fabs(both[k])) << k;
    largest = std::max(largest, std::fabs(other[k] - none[k]));
  }
  EXPECT_GT(largest, 1000.0);
}

TEST_F(FemNailer, AnAnchorEndOutsideTheMeshIsToldByItsNumber) {
  TwoFloatingSquares(fem, wall);
  wall.m_nMaoGanNum = 2;
  wall.m_MaoGan[0].m_fX = 1.5f, wall.m_MaoGan[0].m_fY = 1.5f, wall.m_MaoGan[0].m_fAngle = 0, wall.m_MaoGan[0].m_fLength = 4;
  wall.m_MaoGan[1].m_fX = 1.5f, wall.m_MaoGan[1].m_fY = 1.5f, wall.m_MaoGan[1].m_fAngle = 0, wall.m_MaoGan[1].m_fLength = 2;
  struct Case {
    int answer, formed;
  } cases[] = {{IDOK, 1}, {IDCANCEL, 0}};
  for (const Case& c : cases) {
    std::vector<std::string> asked;
    SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
      asked.push_back(text.GetString());
      return c.answer;
    });
    JS_ERROR_CODE = 0;
    Form();
    EXPECT_EQ(fem.Form_stiff_matrix(), c.formed);
    SetMessageBoxHandler({});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "锚杆2末端不在剖分区域内，\n如确定，锚杆将忽略");
  }
  wall.m_MaoGan[1].m_fX = 3;
  JS_ERROR_CODE = 0;
  ClearMessageLog();
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  Form();
  fem.Form_stiff_matrix();
  SetMessageBoxHandler({});
  EXPECT_TRUE(Logged("锚杆2起始端不在剖分区域内"));
  JS_ERROR_CODE = 0;
}

// The diagonal term of one freedom of the node at (x, y), by the run's own numbering.
double Diagonal(CFemNailer& f, double x, double y, int freedom) {
  const long c = f.m_pId[freedom][f.Get_Node(x, y)->number - 1];
  return c > 0 ? Stored(f, c, c) : 0.0;
}

TEST_F(FemNailer, APileUnderTheWallIsABeamDownItsLine) {
  // The toe on the pit floor, the pile 4 m below it to the model bottom.
  wall.m_bWithPile = 1, wall.m_fPileTopDepth = 4, wall.m_fPileBottomDepth = 8;
  wall.m_fPileArea = 0.1f, wall.m_fPileInertia = 0.02f;
  BuildCut(fem, 0);
  ASSERT_TRUE(fem.Get_Node(0, -2)->type[CNodeType::kPile]);
  fem.m_bNoReinforce = 1;
  Form();
  fem.Form_stiff_matrix();
  const double soilV = Diagonal(fem, 0, -2, 1);
  EXPECT_EQ(Diagonal(fem, 0, -2, 2), 0);  // no rotation without the reinforcement
  fem.m_bNoReinforce = 0;
  Form();
  fem.Form_stiff_matrix();
  const double E = 2.55e7, L = 2;
  // Two beams of 2 m meet there: axial with a hundredth of the section area, bending with I.
  EXPECT_NEAR(Diagonal(fem, 0, -2, 1) - soilV, 2 * E * (0.1 / 100) / L, 1e-2);
  EXPECT_NEAR(Diagonal(fem, 0, -2, 2), 2 * 4 * E * 0.02f / L, 1e-3);
  // The bottom end holds u, so it does not turn.
  EXPECT_EQ(fem.m_pId[2][fem.Get_Node(0, -4)->number - 1], -1);
}

TEST_F(FemNailer, TheDiagnosticsListTheNumberingAndShowTheMatrix) {
  BuildCut(fem, 0);
  ClearMessageLog();
  ASSERT_EQ(fem.test(), 1);
  EXPECT_TRUE(Logged("     刚度矩阵尺寸 = "));
  EXPECT_FALSE(fem.m_pK.empty());
  ClearMessageLog();
  fem.output_id();
  const std::vector<JsMessage> log = MessageLog();
  ASSERT_EQ(log.size(), 3 * fem.m_arrNode.size() + 1);
  EXPECT_EQ(std::string(log[0].text.GetString()), "   0,   0," + std::string(fem.m_pId[0][0] > 0 ? "   1" : "  -1"));
  EXPECT_EQ(log[0].level, 1);
  EXPECT_EQ(std::string(log.back().text.GetString()), std::string(33, '-'));
  EXPECT_EQ(log.back().level, 0);
  ClearMessageLog();
  fem.output_m();
  EXPECT_EQ(MessageLog().size(), fem.m_pM.size() + 1);
  fem.Graph_m();  // drawn, shown and let go
}

// ---- the staged solution ------------------------------------------------------------

TEST_F(FemNailer, ThePitSoilLeavesItsWeightOnTheExcavationBoundary) {
  BuildCut(fem, 1);
  ASSERT_EQ(fem.Calculate(), 1);
  ASSERT_EQ(JS_ERROR_CODE, 0);
  // The pit soil held in equilibrium: inside the pit its forces balance its weight,
  // so what it leaves on the face and the floor is its whole weight.
  double Fy = 0;
  for (const CJsNode& b : fem.m_arrBoundNode) {
    Fy += b.Fy;
    EXPECT_TRUE(b.x >= -4 - 1e-9 && b.x <= 1e-9 && b.y >= -1e-9 && b.y <= 4 + 1e-9) << b.x << "," << b.y;
  }
  EXPECT_NEAR(Fy, 18.0 * 4 * 4, 1e-6 * 288);
  EXPECT_FALSE(fem.m_arrBoundNode.empty());
  // Before the excavation the ground settles under its weight.
  EXPECT_LT(NodeAt(fem, 2, 4)->v, 0);
  EXPECT_EQ(fem.m_pU0, fem.m_pR);

  // Removing it: the floor heaves and the face moves into the pit.
  BuildCut(fem, 0);
  ASSERT_EQ(fem.Calculate(), 1);
  ASSERT_EQ(JS_ERROR_CODE, 0);
  EXPECT_GT(NodeAt(fem, -2, 0)->v, 0);
  EXPECT_LT(NodeAt(fem, 0, 2)->u, 0);
  EXPECT_NE(fem.m_pU0, fem.m_pR);  // with the facing the answer differs
  EXPECT_EQ(fem.m_pIdSave[2][NodeAt(fem, 0, 2)->number - 1], -1);
  EXPECT_GT(fem.m_pId[2][NodeAt(fem, 0, 2)->number - 1], 0);
}

TEST_F(FemNailer, TheFacingBendsAsItsShotcreteAndIsAlmostFreeAxially) {
  // The crest node has one facing beam, down the vertical face to the next face node:
  // its rotation term is 4EI/L of the plate per metre of wall (100 mm: 0.1³/12 m⁴), its
  // v-v term the beam's axial EA/L with the facing's token area of 1e-5 m².
  auto formed = [&](int thickness) {
    wall.m_nMianCengHd = thickness;
    BuildCut(fem, 0);
    fem.m_bNoReinforce = 0;
    Form();
    fem.Form_stiff_matrix();
    return fem.m_pK;
  };
  const std::vector<double> bare = formed(0);
  const std::vector<double> faced = formed(100);
  CJsNode* crest = NodeAt(fem, 0, 4);
  ASSERT_NE(crest, nullptr);
  double below = 1e30;
  for (CJsNode* n : fem.m_arrNode)
    if (n->type[CNodeType::kFace] && n != crest) below = std::min(below, crest->y - n->y);
  const long v = fem.m_pId[1][crest->number - 1], th = fem.m_pId[2][crest->number - 1];
  ASSERT_GT(v, 0);
  ASSERT_GT(th, 0);
  auto diagonal = [&](const std::vector<double>& K, long c) { return K[fem.m_pM[c] - 1]; };
  const double E = 2.55e7, A = 1e-5, I = 0.1 * 0.1 * 0.1 / 12;
  EXPECT_NEAR(diagonal(faced, v) - diagonal(bare, v), E * A / below, 1e-6 * E * A / below);
  EXPECT_NEAR(diagonal(faced, th) - diagonal(bare, th), 4 * E * I / below, 1e-6 * E * I / below);
}

TEST_F(FemNailer, NailsHoldTheFaceBack) {
  // The crest's movement into the pit with the facing alone, then with three nails.
  auto crest = [&](int nails) {
    wall.m_nNailerNum = nails;
    for (int i = 0; i < nails; ++i) {
      CNailer& n = wall.m_Nailer[i];
      n.m_fX = 0, n.m_fY = 3.5f - i, n.m_fAngle = 10, n.m_fLength = 3.5f, n.m_fSpaceH = 1;
    }
    CFemNailer f;
    f.m_pData = &wall;
    BuildCut(f, 1);
    f.Calculate();
    BuildCut(f, 0);
    f.Calculate();
    EXPECT_EQ(JS_ERROR_CODE, 0);
    const int top = f.Get_Node(0, 4)->number - 1;
    EXPECT_DOUBLE_EQ(f.Get_Node(0, 4)->u, f.m_pR[f.m_pId[0][top] - 1]);
    return std::pair{f.m_pU0[f.m_pIdSave[0][top] - 1], f.Get_Node(0, 4)->u};
  };
  const auto [bare, faced] = crest(0);
  const auto [bare3, nailed] = crest(3);
  EXPECT_DOUBLE_EQ(bare, bare3);  // the comparison solution knows nothing of nails
  EXPECT_LT(bare, 0);
  EXPECT_LT(faced, 0);
  EXPECT_LT(nailed, 0);
  EXPECT_LT(std::fabs(nailed), 0.9 * std::fabs(faced));
}

void AddPolygon(std::vector<CJsNode>& pts, std::vector<int>& counts, std::vector<int>& layers,
                std::initializer_list<std::pair<double, double>> corners, int layer) {
  for (auto [x, y] : corners) {
    CJsNode v;
    v.x = x, v.y = y;
    pts.push_back(v);
  }
  counts.push_back(static_cast<int>(corners.size())), layers.push_back(layer);
}

TEST_F(FemNailer, ASlopedCutWithEveryKindOfSupportSolvesBothStages) {
  // Face from the toe to (2, 4); two layers split at y = 1; water 2 m below the ground
  // behind the wall; nails, an anchor, a pipe of each list, and surcharges of both stages.
  wall.m_PoXian[0].m_fDx = 2;
  wall.m_TuCengData.m_nNum = 2;
  wall.m_TuCengData.m_TuCeng[0].m_fHd = 3;
  wall.m_TuCengData.m_TuCeng[1] = wall.m_TuCengData.m_TuCeng[0];
  wall.m_TuCengData.m_TuCeng[1].m_fE = 25, wall.m_TuCengData.m_TuCeng[1].m_fHd = 20;
  wall.m_fWaterDepthOut = 2;
  wall.m_nNailerNum = 2;
  for (int i = 0; i < 2; ++i) {
    CNailer& n = wall.m_Nailer[i];
    n.m_fX = 0.5f + i, n.m_fY = 1 + 2.0f * i, n.m_fAngle = 15, n.m_fLength = 3, n.m_fSpaceH = 1.5f;
  }
  wall.m_nMaoGanNum = 1;
  wall.m_MaoGan[0].m_fX = 0.75f, wall.m_MaoGan[0].m_fY = 1.5f, wall.m_MaoGan[0].m_fAngle = 20, wall.m_MaoGan[0].m_fLength = 4;
  wall.m_fMaoGanArea[0] = 10, wall.m_fMaoGanE[0] = 200000;
  wall.m_nHuaGuanInNum = 1, wall.m_nHuaGuanTopNum = 1;
  wall.m_HuaGuanIn[0].m_fX = -1, wall.m_HuaGuanIn[0].m_fY = 0, wall.m_HuaGuanIn[0].m_fAngle = 90, wall.m_HuaGuanIn[0].m_fLength = 2;
  wall.m_HuaGuanTop[0].m_fX = 3, wall.m_HuaGuanTop[0].m_fY = 4, wall.m_HuaGuanTop[0].m_fAngle = 90, wall.m_HuaGuanTop[0].m_fLength = 3;
  for (int i = 0; i < 1; ++i) wall.m_fHuaGuanInArea[i] = wall.m_fHuaGuanOutArea[i] = 10, wall.m_fHuaGuanInE[i] = wall.m_fHuaGuanOutE[i] = 200000;
  wall.m_nLoadNum = 2;
  wall.m_Load[0].m_nType = 0, wall.m_Load[0].m_fValue = 10, wall.m_nLoadStage[0] = 1;
  wall.m_Load[1].m_nType = 2, wall.m_Load[1].m_fValue = 20, wall.m_Load[1].m_fDistance = 1, wall.m_Load[1].m_fWidth = 2;
  wall.m_nLoadStage[1] = 0;
  auto build = [&](int beforeDig) {
    fem.m_arrPolyPoint.clear(), fem.m_arrPolyCount.clear(), fem.m_arrPolyLayer.clear();
    fem.m_bBeforeDig = beforeDig;
    if (beforeDig) {
      AddPolygon(fem.m_arrPolyPoint, fem.m_arrPolyCount, fem.m_arrPolyLayer, {{0.5, 1}, {6, 1}, {6, 4}, {2, 4}}, 0);
      AddPolygon(fem.m_arrPolyPoint, fem.m_arrPolyCount, fem.m_arrPolyLayer, {{0, -4}, {6, -4}, {6, 1}, {0.5, 1}, {0, 0}}, 1);
      AddPolygon(fem.m_arrPolyPoint, fem.m_arrPolyCount, fem.m_arrPolyLayer, {{-4, -4}, {0, -4}, {0, 0}, {-4, 0}}, 1);
      fem.m_arrPolyPointJK.clear(), fem.m_arrPolyCountJK.clear(), fem.m_arrPolyLayerJK.clear();
      AddPolygon(fem.m_arrPolyPointJK, fem.m_arrPolyCountJK, fem.m_arrPolyLayerJK, {{-4, 0}, {0, 0}, {0.5, 1}, {-4, 1}}, 1);
      AddPolygon(fem.m_arrPolyPointJK, fem.m_arrPolyCountJK, fem.m_arrPolyLayerJK, {{-4, 1}, {0.5, 1}, {2, 4}, {-4, 4}}, 0);
      fem.m_arrTri.assign(3, CNewTri{});
      fem.m_arrTriJK.assign(2, CNewTri{});
      for (int r = 0; r < 3; ++r) {
        fem.Form_NewTri(&fem.m_arrTri[r], r);
        ASSERT_EQ(fem.Triangulate(&fem.m_arrTri[r]), 1);
      }
      for (int r = 0; r < 2; ++r) {
        fem.Form_NewTriJK(&fem.m_arrTriJK[r], r);
        ASSERT_EQ(fem.Triangulate(&fem.m_arrTriJK[r]), 1);
      }
    }
    fem.Link_NodeEle();
    fem.Sort_NodeEle();
  };
  build(1);
  ASSERT_EQ(fem.Calculate(), 1);
  ASSERT_EQ(JS_ERROR_CODE, 0);
  build(0);
  ASSERT_EQ(fem.Calculate(), 1);
  ASSERT_EQ(JS_ERROR_CODE, 0);
  for (const CJsNode* n : fem.m_arrNode) ASSERT_TRUE(std::isfinite(n->u) && std::isfinite(n->v) && std::isfinite(n->rot));
  EXPECT_LT(fem.Get_Node(2, 4)->u, 0);
  EXPECT_GT(fem.Get_Node(-2, 0)->v, 0);
  EXPECT_TRUE(fem.Get_Node(2, 4)->type[CNodeType::kFace]);
  EXPECT_TRUE(fem.Get_Node(0.5, 1)->type[CNodeType::kFace]);
}

TEST_F(FemNailer, ASecondStageWithoutAFirstHasNoExcavationLoad) {
  BuildCut(fem, 0);
  ASSERT_EQ(fem.Calculate(), 1);
  for (const CJsNode* n : fem.m_arrNode) {
    EXPECT_NEAR(n->u, 0, 1e-15);
    EXPECT_NEAR(n->v, 0, 1e-15);
  }
}

TEST_F(FemNailer, AFloatingRegionStopsAtItsFirstUnheldFreedom) {
  TwoFloatingSquares(fem, wall);
  fem.m_bNoReinforce = 1;
  EXPECT_EQ(fem.Calculate0(), 0);
  EXPECT_EQ(JS_ERROR_CODE, 1);
  // Each square has three rigid movements; the first shows at its fifth freedom.
  EXPECT_TRUE(Logged("Error in freedom 5, U[5]="));
  // Under their weight the failed case leaves the nodes where they were.
  fem.m_bBeforeDig = 1;
  EXPECT_EQ(fem.Calculate(), 1);
  EXPECT_NE(JS_ERROR_CODE, 0);
  for (const CJsNode* n : fem.m_arrNode) EXPECT_EQ(n->v, 0);
  fem.m_bBeforeDig = 0;
  JS_ERROR_CODE = 0;
  // One triangle on the bottom corner, every freedom held: nothing to solve.
  fem.Free_Mem();
  for (auto [x, y] : {std::pair{-4.0, -4.0}, {12.0, -4.0}, {12.0, 4.0}}) fem.Add_a_Point(x, y);
  CJsElement* e = new CJsElement;
  for (int k = 0; k < 3; ++k) e->id[k] = fem.m_arrNode[k]->ID;
  fem.m_arrEle.push_back(e);
  fem.Sort_NodeEle();
  ClearMessageLog();
  EXPECT_EQ(fem.Calculate0(), 1);
  EXPECT_EQ(fem.m_nStiffSize, 0);
  EXPECT_TRUE(Logged("     刚度矩阵尺寸 = 0"));
  // A node no element holds (left by a dropped triangle): its pivot is told, not divided by.
  fem.Add_a_Point(2, 1);
  fem.Sort_NodeEle();
  ClearMessageLog();
  EXPECT_EQ(fem.Calculate0(), 0);
  EXPECT_EQ(fem.m_nStiffSize, 2);
  EXPECT_TRUE(Logged("Error in freedom 1, U[1]=0"));
  JS_ERROR_CODE = 0;
}

// ---- drawing and files --------------------------------------------------------------

struct Drawn {
  std::vector<std::string> labels;
  int colour3 = 0, colour5 = 0, colour8 = 0;
};

Drawn Draw(CFemNailer& f) {
  CBase_SGT c;
  f.Form_Dxf(&c);
  Drawn out;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE) {
      out.colour3 += e->m_nColor == 3, out.colour5 += e->m_nColor == 5, out.colour8 += e->m_nColor == 8;
    } else if (e->m_nType == DXF_TEXT) {
      const std::string t = static_cast<DxfText*>(e)->m_strText.GetString();
      if (t.size() > 2 && t[0] == '[' && t != "[水平, 竖向]") out.labels.push_back(t);
    }
  }
  return out;
}

TEST_F(FemNailer, TheResultDrawingShowsBothSolutionsWhenAsked) {
  BuildCut(fem, 1);
  fem.Calculate();
  fem.m_bShowCompare = 1;
  const Drawn before = Draw(fem);
  EXPECT_EQ(before.colour3, 1);  // the legend only: nothing displaced yet
  EXPECT_EQ(before.colour5, 1 + 3 * fem.m_nEle);
  EXPECT_EQ(before.colour8, 1 + 3 * fem.m_nEle);
  BuildCut(fem, 1);
  fem.Calculate();
  BuildCut(fem, 0);
  fem.Calculate();
  const Drawn both = Draw(fem);
  EXPECT_EQ(both.colour3, 1 + 3 * fem.m_nEle);
  EXPECT_EQ(both.colour5, 1 + 3 * fem.m_nEle);
  fem.m_bShowCompare = 0, fem.m_bShowMesh = 0;
  const Drawn one = Draw(fem);
  EXPECT_EQ(one.colour5, 1);
  EXPECT_EQ(one.colour8, 1);
  // Labels on the face, floor and ground; none on the bottom corner (both held).
  ASSERT_FALSE(one.labels.empty());
  EXPECT_LT(one.labels.size(), both.labels.size());
  for (const std::string& l : one.labels) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
}

TEST_F(FemNailer, LabelsShowWhatMovesUnlessBothFreedomsAreHeld) {
  // Three nodes by hand: the bottom corner (both held), a face node moved 0.1 mm
  // back (labelled, its millimetres rounding to "-0"), an inner node (never labelled).
  fem.m_bBeforeDig = 0, fem.m_bShowMesh = 0;
  for (auto [x, y] : {std::pair{-4.0, -4.0}, {0.0, 2.0}, {2.0, 1.0}}) fem.Add_a_Point(x, y);
  for (int i = 0; i < 3; ++i) fem.m_arrNode[i]->number = i + 1;
  CJsElement* e = new CJsElement;
  e->node[0] = 1, e->node[1] = 2, e->node[2] = 3;
  fem.m_arrEle.push_back(e);
  fem.m_pId[0] = {-1, 1, 3}, fem.m_pId[1] = {-1, 2, 4}, fem.m_pId[2] = {-1, -1, -1};
  fem.m_pR = {-1e-4, 0, 0.02, -0.01};
  const Drawn d = Draw(fem);
  EXPECT_EQ(d.labels, (std::vector<std::string>{"[-0,0]"}));
}

TEST_F(FemNailer, TheModelFilesHoldTheirLines) {
  const fs::path dir = fs::temp_directory_path() / ("fem_nailer_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fem.Add_a_Point(1, 2)->type[CNodeType::kFixX] = 1;
  fem.Add_a_Point(3, 4);
  fem.Sort_NodeEle();
  const std::string txt = (dir / "model.txt").string(), bin = (dir / "model.bin").string();
  ASSERT_EQ(fem.SaveData(txt.c_str()), 1);
  std::ifstream in(txt);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{"## Varnoth Nailer FEM DataFile Version 1.0", "2,0", "1,3.000000,4.000000,0,0",
                                             "2,1.000000,2.000000,1,0"}));
  ASSERT_EQ(fem.SaveDataBIN(bin.c_str()), 1);
  EXPECT_EQ(fs::file_size(bin), 8u + 2 * (4 + 8 + 8 + 4 + 4));
  EXPECT_EQ(fem.SaveData((dir / "no" / "such.txt").string().c_str()), 0);

  BuildCut(fem, 1);
  ASSERT_EQ(fem.SaveData(txt.c_str()), 1);
  std::ifstream again(txt);
  lines.clear();
  for (std::string l; std::getline(again, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2u + fem.m_nNode + fem.m_nEle);
  EXPECT_EQ(lines.back().substr(lines.back().size() - 2), ",1");  // the last element is pit soil
  EXPECT_NE(lines[2 + fem.m_nNode].find(",10.000000,0.300000,18.000000,0"), std::string::npos);

  EXPECT_EQ(fem.LoadData(txt.c_str()), 1);
  EXPECT_TRUE(fem.m_arrNode.empty());
  EXPECT_EQ(fem.LoadData((dir / "missing.txt").string().c_str()), 0);
  fs::remove_all(dir);
}

}  // namespace
