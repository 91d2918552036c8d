// The mesh division and the skyline layout, the field and listing files, the
// screen ramp and the input echo.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/PorflowCalculate.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "porflow_fixtures.h"
#include "suite/test_support.h"

using porflow_test::AddFace;
using porflow_test::Block;

// The mesh length asked for, 0.05 m, lies under the smallest one allowed, so the bottom edge is
// cut into pieces of 0.1 m: 100 pieces and 101 nodes, where 0.05 m would give about twice as many.
TEST(MeshLayout, EdgesAreDividedAtTheMeshLengthOfAtLeastTenCentimetres) {
  auto d = Block(10.0f, 1.0f, 1.0f, 0.05f);
  AddFace(*d, kBoundHead, 0, -1, 2.0f, 2.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  int bottom = 0;
  for (const CPorflowNode& n : fem.m_aNode) bottom += std::fabs(n.m_fy) < 1e-6f;
  EXPECT_EQ(bottom, 101);  // trunc(10.002 / 0.1) = 100 pieces
  // Every element counter-clockwise, every node used, numbers in list order.
  std::vector<int> used(fem.m_aNode.size() + 1, 0);
  for (const CPorflowElement& e : fem.m_aEle) {
    // Corner numbers count from 1 while the node list is indexed from 0, hence the subtraction
    // here and the extra slot in `used`.
    const CPorflowNode &a = fem.m_aNode[e.m_nNode[0] - 1], &b = fem.m_aNode[e.m_nNode[1] - 1],
                       &c = fem.m_aNode[e.m_nNode[2] - 1];
    // This is twice the signed area: positive for counter-clockwise corners, negative for
    // clockwise ones and zero for a triangle without area. The strict comparison rejects the last
    // two, since a clockwise element turns the sign of its conductivity matrix.
    EXPECT_GT((b.m_fx - a.m_fx) * (c.m_fy - a.m_fy) - (c.m_fx - a.m_fx) * (b.m_fy - a.m_fy), 0.0f);
    for (int k = 0; k < 3; ++k) used[e.m_nNode[k]] = 1;
  }
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) {
    EXPECT_EQ(fem.m_aNode[i].m_nNo, static_cast<int>(i) + 1);
    EXPECT_EQ(used[i + 1], 1);
  }
}

// An element whose corner names no node is a fault of the mesh building: the
// engineer hears it and reads it, and the model is still numbered through.
TEST(MeshLayout, ACornerWithoutItsNodeIsReportedAndNumberedOne) {
  auto d = Block(10.0f, 5.0f, 1.0f, 2.5f);
  AddFace(*d, kBoundHead, 0, -1, 3.0f, 3.0f);
  CPorflowFem fem;
  // The mesh stages are called one by one here, so that a corner can be spoiled after the
  // triangles exist and before their node ids are turned into list numbers.
  fem.m_pItem = d.get();
  fem.Mesh_Layers();
  ASSERT_GT(fem.m_aEle.size(), 2u);
  fem.m_aEle[1].m_nNodeId[2] = 999999;
  std::vector<UINT> beeps;
  // The handler writes into the local vector, so the earlier one is put back before the checks;
  // left in place, it would refer to a vector that no longer exists once the test ends.
  const BeepHandler saved = SetBeepHandler([&](UINT type) { beeps.push_back(type); });
  ClearMessageLog();
  fem.Link_NodeEle();
  fem.Sort_NodeEle();
  SetBeepHandler(saved);
  EXPECT_EQ(beeps, std::vector<UINT>(2, static_cast<UINT>(-1)));
  bool told = false;
  for (const JsMessage& m : MessageLog())
    told = told || std::string(m.text.GetString()).find("网格数据生成错误，找不到单元所对应的节点 !") != std::string::npos;
  EXPECT_TRUE(told);
  // The lost corner falls back to number 1, which names an existing node, so code that indexes the
  // node list with it stays in range. The element keeps its own number, 2 for index 1.
  EXPECT_EQ(fem.m_aEle[1].m_nNode[2], 1);
  EXPECT_EQ(fem.m_aEle[1].m_nNo, 2);
  for (size_t e = 0; e < fem.m_aEle.size(); ++e)
    for (int k = 0; k < 3; ++k) {
      const int no = fem.m_aEle[e].m_nNode[k];
      ASSERT_GE(no, 1);
      ASSERT_LE(no, static_cast<int>(fem.m_aNode.size()));
      // Apart from the spoiled corner, a number must still lead to the node whose id the corner
      // was meshed with, also after the sorting.
      if (e != 1 || k != 2) {
        EXPECT_EQ(fem.m_aNode[no - 1].m_nId, fem.m_aEle[e].m_nNodeId[k]);
      }
    }
}

// The skyline's layout from the equation numbers: each corner reaches back
// to the element's lowest equation, the largest reach of all elements wins,
// the heights add up to the diagonal addresses, and one block spans them all.
TEST(MeshLayout, TheSkylineIsLaidOutFromTheEquationNumbers) {
  CPorflowFem fem;
  fem.m_aNode.resize(9);
  fem.m_aEle.resize(2);
  const int corners[2][3] = {{5, 9, 7}, {2, 7, 8}};
  for (int e = 0; e < 2; ++e)
    for (int k = 0; k < 3; ++k) fem.m_aEle[e].m_nNode[k] = corners[e][k];
  // The layout steps refuse to work while this global holds an error, so a code left by an earlier
  // test would make them return 0.
  JS_ERROR_CODE = 0;
  ASSERT_EQ(fem.Form_id(), 1);
  ASSERT_EQ(fem.Form_m(), 1);
  ASSERT_EQ(fem.Form_col(), 1);
  EXPECT_EQ(fem.m_aEquation, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Heights 0 1 0 0 1 0 6 7 5: 7 reaches 5 back in the first element, 6
  // (7 - 2 + 1) in the second.
  EXPECT_EQ(fem.m_aDiag, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 8, 15, 20}));
  // The entry for equation i is i - height + 1: equation 7 with height 6 gives 2, equation 9 with
  // height 5 gives 5. A height of 0 gives i + 1, as for equation 3, whose entry is 4: its column
  // is empty. Slot 0 is a filler, because equations count from 1.
  EXPECT_EQ(fem.m_aTop, (std::vector<int>{0, 2, 2, 4, 5, 5, 7, 2, 2, 5}));
  EXPECT_EQ(fem.m_nBlocks, 1);
  EXPECT_EQ(fem.m_aBlock, (std::vector<int>{0, 9}));
  // The sum of the heights, 1 + 1 + 6 + 7 + 5 = 20, which is also the last diagonal address.
  EXPECT_EQ(fem.m_nSkyline, 20);

  // Once an error is set no step touches the layout.
  CPorflowFem other;
  // Nodes are present, so the empty arrays below come from the error code and not from an empty
  // mesh.
  other.m_aNode.resize(3);
  JS_ERROR_CODE = 1;
  EXPECT_EQ(other.Form_id(), 0);
  EXPECT_EQ(other.Form_m(), 0);
  EXPECT_EQ(other.Form_col(), 0);
  EXPECT_TRUE(other.m_aEquation.empty());
  EXPECT_TRUE(other.m_aBlock.empty());
  JS_ERROR_CODE = 0;

  // The size the analysis logs is the last diagonal address of its mesh.
  auto d = Block(10.0f, 5.0f, 1.0f, 2.5f);
  AddFace(*d, kBoundHead, 0, -1, 3.0f, 3.0f);
  CPorflowFem run;
  run.Form_Model(d.get());
  ClearMessageLog();
  ASSERT_EQ(run.Calculate_Steady(), 1);
  const int n = static_cast<int>(run.m_aNode.size());
  ASSERT_EQ(static_cast<int>(run.m_aDiag.size()), n + 1);
  const std::string line = "    刚度矩阵尺寸 = " + std::to_string(run.m_aDiag[n]);
  int logged = 0;
  // The whole line is compared, so a longer number that merely begins with the same digits does
  // not count.
  for (const JsMessage& m : MessageLog()) logged += std::string(m.text.GetString()) == line;
  EXPECT_EQ(logged, 1) << line;
}

TEST(ResultFiles, FieldTextAndListings) {
  suite_test::TempDir dir("porflow_files");
  const CString savedWork = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = Block(10.0f, 5.0f, 1.0f, 2.5f);
  AddFace(*d, kBoundHead, 0, -1, 3.0f, 3.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  // These two heads give pressure heads of -0.0004 m and 0.002 m. Mode 0 writes the pressure head,
  // and the first, so close to zero, is expected as 0.000100, while the second is written as it
  // is.
  fem.m_aNode[0].m_fH = fem.m_aNode[0].m_fy - 0.0004f;
  fem.m_aNode[1].m_fH = fem.m_aNode[1].m_fy + 0.002f;
  const std::string path = dir.File("jq_temp.dat");
  ASSERT_EQ(fem.SaveTempData(0), 1);
  const std::string text = suite_test::ReadFile(path);
  const size_t l1 = text.find('\n') + 1, l2 = text.find('\n', l1) + 1;
  EXPECT_EQ(text.substr(0, l1), std::to_string(fem.m_aNode.size()) + "," + std::to_string(fem.m_aEle.size()) + "\n");
  EXPECT_NE(text.substr(l1, l2 - l1).find(",0.000100,0.000000"), std::string::npos) << text.substr(l1, l2 - l1);
  EXPECT_NE(text.substr(l2).find(",0.002000,0.000000"), std::string::npos);
  ASSERT_EQ(fem.SaveTempData(1), 1);
  char want[64];
  // Mode 1 writes the total head to the same file, replacing the earlier field; the node's
  // nearness to zero pressure does not alter its value here.
  std::snprintf(want, sizeof want, ",%f,0.000000", fem.m_aNode[0].m_fH);
  EXPECT_NE(suite_test::ReadFile(path).find(want), std::string::npos);
  ASSERT_EQ(fem.WriteNodeList(dir.File("n.temp")), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("n.temp")).rfind("0 1 x=", 0), 0u);

  // A field file that cannot be created is reported and marks the run's error.
  ClearMessageLog();
  JS_ERROR_CODE = 0;
  G_strWorkPath = CString((dir.Path() + "/no such folder/").c_str());
  const std::string lost = dir.File("no such folder/jq_temp.dat");
  EXPECT_EQ(fem.SaveTempData(0), 0);
  EXPECT_EQ(JS_ERROR_CODE, JS_ERROR_OPEN_FILE);
  const auto log = MessageLog();
  // An empty log must stop the test here, because back() on an empty list is undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(std::string(log.back().text.GetString()), "文件打不开: " + lost);
  EXPECT_EQ(log.back().level, 200);
  JS_ERROR_CODE = 0;
  G_strWorkPath = savedWork;
}

TEST(ScreenField, RampColours) {
  struct Case {
    int index, r, g, b;
  };
  // The ramp has six stretches of 256 steps, so 1535 is the last valid index: red at 0, yellow at
  // 256, green at 512, blue at 1024, magenta at 1280.
  const Case cases[] = {{0, 255, 0, 0}, {512, 0, 255, 0}, {1024, 0, 0, 255}, {1280, 255, 0, 255}, {256, 255, 255, 0}};
  for (const Case& c : cases) {
    int r = -1, g = -1, b = -1;
    ASSERT_TRUE(GetRampColour(c.index, r, g, b)) << c.index;
    EXPECT_EQ(r, c.r) << c.index;
    EXPECT_EQ(g, c.g) << c.index;
    EXPECT_EQ(b, c.b) << c.index;
  }
  int r = 7, g = 7, b = 7;
  // An index outside the ramp returns false and leaves the caller's colour as it was.
  EXPECT_FALSE(GetRampColour(1536, r, g, b));
  EXPECT_FALSE(GetRampColour(-1, r, g, b));
  EXPECT_EQ(r, 7);
}

TEST(InputEcho, DefaultItem) {
  suite_test::TempDir dir("porflow_echo");
  auto d = std::make_unique<CPorflowData_YXY>();
  // A steady item prints neither its time segments nor its initial state.
  d->m_nInitMethod = 2;
  const std::string path = dir.File("echo.txt");
  FILE* fp = std::fopen(path.c_str(), "wb");
  ASSERT_EQ(d->Out_ShuRuShuJu(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(d->Out_ShuRuShuJu(nullptr), 0);
  // The book is stored in GBK; compare on its ASCII parts and line counts.
  const std::string text = suite_test::ReadFile(path);
  int slopeLines = 0;
  // The default section has slope points 0 to -5. A line found adds one, however often it occurs,
  // so the sum is 6 when none is missing; the last check below makes sure that no point -6
  // follows.
  for (int k = 0; k <= 5; ++k) {
    char line[64];
    std::snprintf(line, sizeof line, "      %5d   ", -k);
    slopeLines += text.find(line) != std::string::npos;
  }
  EXPECT_EQ(slopeLines, 6);
  EXPECT_NE(text.find("      -5       25.500       1.000\n"), std::string::npos);
  EXPECT_NE(text.find("    8.00000    8.00000    0.000 (0,7,1,2,3,)\n"), std::string::npos);
  EXPECT_NE(text.find("(4,10,6,-3,5,)\n"), std::string::npos);
  EXPECT_EQ(text.find("-6   "), std::string::npos);
}

TEST(InputEcho, BoundaryBlocksFollowTheAnalysisAndTheTimeSwitch) {
  suite_test::TempDir dir("porflow_echo_bounds");
  struct Case {
    // Unused entries of `present` are null and are skipped by the loop that looks for them.
    const char* what;
    int type;
    bool face;
    int kind;
    const char* present[3];
    const char* absent;
  } cases[] = {
      {"steady timed head face gives its two heads", 0, true, 0,
       {"            节点水头高度 12.000 --- 10.000 (m)\n"}, "时间   \t"},
      {"unsteady timed head face gives its rise after the initial heads", 1, true, 0,
       {"            时间   \t节点水位升降值(m)\n            初始节点水头高度 12.000 --- 10.000 (m)\n",
        "            2.000           0.500\n"},
       "            节点水头高度"},
      {"unsteady timed flux face gives both fluxes of each entry", 1, true, 1,
       {"            时间   \t节点已知流量(m3/天)  节点已知流量(m3/天)\n", "            2.000           0.500          -0.250\n"},
       "节点已知流量 12"},
      {"unsteady timed seepage point gives its entries without a header", 1, false, 2,
       {"        节点编号描述: -1,3\n              0.000       0.000\n              2.000       0.500\n"}, "时间   \t"},
      {"steady timed flux point gives its value", 0, false, 1, {"        节点已知流量 3.000(m3/天)\n"}, "时间   \t"},
  };
  for (const Case& k : cases) {
    auto d = std::make_unique<CPorflowData_YXY>();
    d->m_nType = k.type;
    d->m_nFace = k.face ? 1 : 0;
    d->m_nPoint = k.face ? 0 : 1;
    if (k.face) {
      CYXYMianBianJie& f = d->m_Face[0];
      f.m_nKind = k.kind;
      // The time switch is on in all the cases, so the analysis type alone decides whether the
      // curve or the constant values are printed.
      f.m_nTime = 1;
      f.m_fStart = 12.0f;
      f.m_fEnd = 10.0f;
      f.m_nCurve = 2;
      f.m_fTime[0] = f.m_fValue1[0] = f.m_fValue2[0] = 0.0f;
      f.m_fTime[1] = 2.0f;
      f.m_fValue1[1] = 0.5f;
      // The second value column matters to a flux face, whose entry prints 0.500 and -0.250; a
      // head face prints the single rise 0.500.
      f.m_fValue2[1] = -0.25f;
    } else {
      CYXYDianBianJie& p = d->m_Point[0];
      p.m_nKind = k.kind;
      p.m_nTime = 1;
      p.SetNodes("-1,3");
      p.m_fValue = 3.0f;
      p.m_nCurve = 2;
      p.m_fTime[0] = p.m_fValues[0] = 0.0f;
      p.m_fTime[1] = 2.0f;
      p.m_fValues[1] = 0.5f;
    }
    const std::string path = dir.File("echo.txt");
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_EQ(d->Out_ShuRuShuJu(fp), 1);
    std::fclose(fp);
    // The expected texts are UTF-8 and the echo is GBK, so the echo is converted before the
    // Chinese labels are compared.
    const std::string text = enc::GbkToUtf8(suite_test::ReadFile(path));
    for (const char* s : k.present) {
      if (s) {
        EXPECT_NE(text.find(s), std::string::npos) << k.what << ": " << s;
      }
    }
    // The unwanted text is looked for from the block's heading on, as the same words may stand
    // earlier in the echo. A missing heading has to stop the test: a search started at npos finds
    // nothing and would pass.
    const size_t block = text.find(k.face ? "[面边界数据]" : "[点边界数据]");
    ASSERT_NE(block, std::string::npos) << k.what;
    EXPECT_EQ(text.find(k.absent, block), std::string::npos) << k.what;
  }
}
