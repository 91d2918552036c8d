// The triangulation tool: its default polygon, its point file with the corner
// limit, and both ways of meshing covering the polygon with proper triangles.
#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <utility>
#include <vector>

#include "drawkit3d/globals.h"
#include "mesh/TriTool.h"
#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"

namespace {

float TriangleArea(const CTriMesher& m) {
  double a = 0;
  for (const auto& t : m.m_triangles) {
    const auto &p = m.m_points[t[0]], &q = m.m_points[t[1]], &r = m.m_points[t[2]];
    a += std::fabs((q[0] - p[0]) * (r[1] - p[1]) - (r[0] - p[0]) * (q[1] - p[1])) / 2.0;
  }
  return static_cast<float>(a);
}

}  // namespace

TEST(TriangleModel, TheDefaultPolygonDividesIntoFiftyFourBoundaryPoints) {
  CTriangleModel model;
  CTriToolModel tool;
  std::vector<int> corners;
  model.DivideBoundary(tool, &corners);
  EXPECT_EQ(tool.m_boundary.size(), 54u) << "12 + 14 + 16 + 12";
  EXPECT_EQ(corners, (std::vector<int>{0, 12, 26, 42}));
}

TEST(TriangleModel, ThePointFileKeepsAtMostAHundredCorners) {
  suite_test::TempDir dir("porflow_tri");
  std::string text = "150,0.800000\n";
  for (int i = 0; i < 150; ++i) text += std::to_string(i) + ".000000," + std::to_string(i % 7) + ".000000\n";
  suite_test::WriteFile(dir.File("many.TRI"), text);
  CTriangleModel model;
  ASSERT_EQ(model.LoadData(dir.File("many.TRI")), 1);
  EXPECT_EQ(model.m_nCorner, 100);
  EXPECT_FLOAT_EQ(model.m_fDivision, 0.8f);
  EXPECT_FLOAT_EQ(model.m_fx[99], 99.0f);
  model.m_nCorner = 120;
  ASSERT_EQ(model.SaveData(dir.File("out.TRI")), 1);
  EXPECT_EQ(model.m_nCorner, 100);
  const std::string saved = suite_test::ReadFile(dir.File("out.TRI"));
  EXPECT_EQ(saved.substr(0, 13), "100,0.800000\n");
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 101);
  // A foreign or missing file leaves the model as it was.
  suite_test::WriteFile(dir.File("bad.TRI"), "corners\n");
  EXPECT_EQ(model.LoadData(dir.File("bad.TRI")), 0);
  EXPECT_EQ(model.LoadData(dir.File("none.TRI")), 0);
  EXPECT_EQ(model.m_nCorner, 100);
}

// A count beyond the corner lines is a cut file: the model shown before keeps
// all its corners, none of them mixed into the read one; nothing stays open.
TEST(TriangleModel, ACountBeyondTheCornerLinesIsRefused) {
  suite_test::TempDir dir("porflow_tri");
  const int open = JS_OpenFileNum;
  CTriangleModel model;
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"count beyond the lines", "5,0.5\n1,1\n2,2\n3,3\n"},
      {"a corner short of its y", "3,0.5\n1,1\n2\n3,3\n"},
      {"a word for a corner", "3,0.5\n1,1\nx,2\n3,3\n"},
  };
  for (const auto& [what, text] : cases) {
    suite_test::WriteFile(dir.File("cut.TRI"), text);
    EXPECT_EQ(model.LoadData(dir.File("cut.TRI")), 0) << what;
    EXPECT_EQ(model.m_nCorner, 4) << what;
    EXPECT_FLOAT_EQ(model.m_fx[1], 6.0f) << what;
    EXPECT_FLOAT_EQ(model.m_fDivision, 0.5f) << what;
    EXPECT_EQ(JS_OpenFileNum, open) << what;
  }
  suite_test::WriteFile(dir.File("good.TRI"), "3,0.25\n1,1\n2,2\n3,3\n");
  ASSERT_EQ(model.LoadData(dir.File("good.TRI")), 1);
  EXPECT_EQ(model.m_nCorner, 3);
  EXPECT_FLOAT_EQ(model.m_fx[2], 3.0f);
  EXPECT_EQ(JS_OpenFileNum, open);
}

// The default model's triangles by algorithm. Its cuts are chosen on
// measures of 32-bit float sums, so where mirror cuts tie they fall as
// those sums give them, and the counts the summary shows follow.
TEST(TriangleTool, EveryAlgorithmCoversThePolygonWithProperTriangles) {
  auto box = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  const std::map<int, size_t> counts = {{1, 456}, {2, 476}, {3, 462}};
  for (int algorithm : {1, 2, 3, 4}) {
    SCOPED_TRACE(algorithm);
    CTriangleModel model;
    CTriToolModel tool;
    tool.m_fDivision = model.m_fDivision;
    tool.m_fAreaWeight = model.m_fAreaWeight;
    tool.m_nMaxBoundary = model.m_nMaxBoundary;
    tool.m_nMaxDepth = model.m_nDepth;
    model.DivideBoundary(tool, &tool.m_corners);
    ASSERT_EQ(tool.Run(algorithm), 1);
    EXPECT_GT(tool.m_triangles.size(), 50u);
    EXPECT_EQ(tool.AllTrianglesValid(), 1);
    EXPECT_NEAR(TriangleArea(tool), 45.0f, 0.05f) << "the quadrilateral's area";
    if (counts.count(algorithm)) {
      EXPECT_EQ(tool.m_triangles.size(), counts.at(algorithm));
    }
  }
  // The quality mesher on the same outline.
  CTriangleModel model;
  CTriMesher mesher;
  model.DivideBoundary(mesher);
  ASSERT_EQ(mesher.MeshWithTriangle(1.0f), 1);
  EXPECT_NEAR(TriangleArea(mesher), 45.0f, 0.05f);
  SetMessageBoxHandler(box);
}

TEST(TriangleTool, CandidateListsKeepTheBestAndALoneCandidateIsNeverTaken) {
  CTriToolModel tool;
  tool.m_nBestSize = 2;
  tool.AddBestListCandidate(5, 0, 1, 3);
  tool.AddBestListCandidate(7, 0, 1, 4);
  tool.AddBestListCandidate(6, 0, 2, 4);  // the list is full: goes before 7, which drops
  tool.AddBestListCandidate(9, 0, 2, 5);  // larger than every entry: not taken
  ASSERT_EQ(tool.m_best.size(), 2u);
  EXPECT_FLOAT_EQ(tool.m_best[0].balance, 5);
  EXPECT_FLOAT_EQ(tool.m_best[1].balance, 6);
  tool.AddRankedCandidate(1, 1, 0, 2);
  EXPECT_EQ(tool.BestRankedCandidate(), -1) << "a single candidate has rank sum 0";
  tool.AddRankedCandidate(3, 0.5f, 0, 3);
  tool.AddRankedCandidate(2, 2, 1, 3);
  // Descending orders: angles 2, 1, 0.5; balances 3, 2, 1. Rank sums 1+2, 2+0, 0+1.
  EXPECT_EQ(tool.BestRankedCandidate(), 0);
  const int ranks[3][2] = {{1, 2}, {2, 0}, {0, 1}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(tool.m_candidates[k].angleRank, ranks[k][0]) << k;
    EXPECT_EQ(tool.m_candidates[k].balanceRank, ranks[k][1]) << k;
  }
}

// Smoothing moves the free points to their neighbours' mean and keeps the fixed ones.
TEST(MesherSmoothing, FreePointsMoveToTheirNeighboursAndFixedOnesStay) {
  CTriMesher m;
  m.m_points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 3}};
  m.m_triangles = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
  m.m_nFixed = 4;
  m.Smooth();
  EXPECT_FLOAT_EQ(m.m_points[4][0], 2.0f);
  EXPECT_FLOAT_EQ(m.m_points[4][1], 2.0f);
  EXPECT_FLOAT_EQ(m.m_points[0][0], 0.0f) << "fixed";
  m.m_points[4] = {1, 3};
  m.SmoothByCentroid();
  EXPECT_NEAR(m.m_points[4][0], 2.0f, 1e-5f);
  EXPECT_NEAR(m.m_points[4][1], 2.0f, 1e-5f);
}

TEST(MesherSmoothing, RefiningMeshesEachTriangleAgainAndKeepsTheArea) {
  auto box = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  CTriMesher m;
  const float xs[4] = {0, 4, 4, 0}, ys[4] = {0, 0, 4, 4};
  m.AddDividedPolygon(4, xs, ys, 1.0f);
  m.m_nFixed = static_cast<int>(m.m_points.size());
  m.m_fElementSize = 2.0f;
  ASSERT_EQ(m.Refine(), 1);
  EXPECT_EQ(m.AllTrianglesValid(), 1);
  EXPECT_NEAR(TriangleArea(m), 16.0f, 1e-3f);
  CTriMesher once;
  once.AddDividedPolygon(4, xs, ys, 1.0f);
  ASSERT_EQ(once.MeshWithTriangle(1.0f), 1);
  EXPECT_GT(m.m_triangles.size(), once.m_triangles.size());
  SetMessageBoxHandler(box);
}

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(TriangleModel, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("tri_floats");
  suite_test::BoxRecorder boxes;
  CTriangleModel item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 0);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 9) << "float fields read back";
}
