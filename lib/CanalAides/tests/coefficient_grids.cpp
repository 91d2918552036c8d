// Two-way lookup in coefficient charts and one-way lookup in curve lists, and
// the refusal of tables that declare more than they can hold.
#include <gtest/gtest.h>

#include <string>

#include "canalaides/grid.h"
#include "drawkit3d/messages.h"
#include "suite/test_support.h"

namespace {

// Loads the 4 by 3 sample chart. The check is non-fatal because gtest's fatal assertions cannot be
// used in a function that returns a value.
CGetGrid Small() {
  CGetGrid g;
  g.m_strBiaoShi = kGridBiaoShi;
  EXPECT_EQ(g.LoadData(const_cast<char*>(SUITE_TEST_DATA "small.grid")), 0);
  return g;
}

// GetValue takes the row value first, then the column value. Result 1 means outside the chart and
// 2 a missing neighbour. Halfway both ways, at 0.3 and 0.15, the column means are 0.569 and 0.606,
// giving 0.5875.
TEST(CoefficientGrid, TwoWayInterpolation) {
  CGetGrid g = Small();
  ASSERT_EQ(g.m_nRows, 4);
  ASSERT_EQ(g.m_nCols, 3);
  struct {
    float y, x;
    int result;
    float value;
  } cases[] = {
      {0.2f, 0.05f, 0, 0.465f},                    // a grid point
      {0.2f, 0.075f, 0, (0.465f + 0.488f) / 2},    // between two columns
      {0.15f, 0.05f, 0, (0.326f + 0.465f) / 2},    // between two rows
      {0.3f, 0.15f, 0, ((0.488f + 0.65f) / 2 + (0.512f + 0.7f) / 2) / 2},
      {0.2f, 0.05f - 0.000005f, 0, 0.465f},        // inside the tolerance
      {0.2f, 0.05f - 0.00002f, 1, -1},             // below the first column
      {0.2f, 0.21f, 1, -1},                        // beyond the last column
      {0.5f, 0.05f, 1, -1},                        // beyond the rows
      {0.05f, 0.15f, 2, -1},                       // the upper column starts at row 1
      {0.05f, 0.10f, 0, (0 + 0.349f) / 2},         // an inner column takes the pair to its left
  };
  for (const auto& c : cases) {
    // Starting from -1 shows that a refused lookup leaves the caller's value alone, since the
    // refused cases expect -1 back.
    float v = -1;
    EXPECT_EQ(g.GetValue(c.y, c.x, v), c.result) << c.y << " " << c.x;
    EXPECT_NEAR(v, c.value, 1e-5f) << c.y << " " << c.x;
  }
  CGetGrid empty;
  float v = 5;
  EXPECT_EQ(empty.GetValue(0.1f, 0.1f, v), 1);
  EXPECT_FLOAT_EQ(v, 5);
}

// Text in memory must load as the file does; the marker is set beforehand because a load compares
// the table's first line with it.
TEST(CoefficientGrid, TextReadsLikeTheFileAndNothingIsWritten) {
  const std::string text = suite_test::ReadFile(SUITE_TEST_DATA "small.grid");
  CGetGrid g;
  g.m_strBiaoShi = kGridBiaoShi;
  ASSERT_EQ(g.LoadText(text.c_str()), 0);
  float v = 0;
  EXPECT_EQ(g.GetValue(0.4f, 0.2f, v), 0);
  EXPECT_FLOAT_EQ(v, 0.7f);
  EXPECT_EQ(g.SaveData(const_cast<char*>("/nonexistent/x")), 0);
}

// Result 2 stands for a wrong or absent marker, 3 for a damaged table and 1 for a file that cannot
// be opened.
TEST(CoefficientGrid, ForeignMissingAndDamagedTablesLeaveTheGrid) {
  const std::string good = suite_test::ReadFile(SUITE_TEST_DATA "small.grid");
  struct {
    std::string text;
    int result;
  } cases[] = {
      {"##SOMETHING_ELSE\r\n2,2\r\n", 2},
      {"", 2},
      {std::string(good).replace(good.find("4,3"), 3, "101,3"), 3},
      {std::string(good).replace(good.find("4,3"), 3, "4,101"), 3},
      {std::string(good).replace(good.find("4,3"), 3, "-4,3"), 3},
      {std::string(good).replace(good.find("0.20,1,3"), 8, "0.20,1,4"), 3},  // span past the rows
      {std::string(good).replace(good.find("0.0,0.1,0.2,0.4"), 15, "0.0,0.1"), 3},
      {good.substr(0, good.find("0.600")), 3},  // a value row missing
  };
  for (const auto& c : cases) {
    // Each case starts from a loaded chart, so the checks after the refused load prove that the
    // old sizes and values survive it.
    CGetGrid g = Small();
    EXPECT_EQ(g.LoadText(c.text.c_str()), c.result) << c.text.substr(0, 40);
    EXPECT_EQ(g.m_nRows, 4);
    float v = 0;
    EXPECT_EQ(g.GetValue(0.2f, 0.05f, v), 0);
    EXPECT_FLOAT_EQ(v, 0.465f);
  }
  CGetGrid g;
  g.m_strBiaoShi = kGridBiaoShi;
  EXPECT_EQ(g.LoadData(const_cast<char*>("/nonexistent/none.grid")), 1);
}

// Mixes comment lines, and both a space and a comma between a curve's parameter and its point
// count, so the reader has to accept all of these.
const char* const kCurves =
    "//第一行的数字，代表一共有多少组数据\n"
    "2\n"
    "//第二个数，代表每行的个数\n"
    "1.000 7\n"
    "0,0.030,0.045,0.068,0.111,0.150,0.218\n"
    "100,80,60,50,40,30,20\n"
    "5,3\n"
    "0,0.030,0.052\n"
    "100,80,60\n";

// Curves share one array: the first fills 0 to 6, the second starts at 7 and ends at 9, and slot
// 10 stays 0.
TEST(CurveList, EachCurveFollowsThePointsOfTheOnesBefore) {
  CurveList list;
  ASSERT_EQ(ReadCurveList(kCurves, list), 1);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.points[0], 7);
  EXPECT_EQ(list.points[1], 3);
  EXPECT_FLOAT_EQ(list.param[0], 1);
  EXPECT_FLOAT_EQ(list.param[1], 5);
  EXPECT_FLOAT_EQ(list.xs[6], 0.218f);
  EXPECT_FLOAT_EQ(list.xs[7], 0);
  EXPECT_FLOAT_EQ(list.xs[9], 0.052f);
  EXPECT_FLOAT_EQ(list.ys[9], 60);
  EXPECT_FLOAT_EQ(list.ys[10], 0);
}

// The first text declares 1001 points, the second announces two curves but holds one, the third
// announces none. All must return 0 with a count of 0, so no partly read list is left to use.
TEST(CurveList, ListsBeyondTheirCapacityAreRefused) {
  const std::string many = "1\n1 1001\n0\n100\n";
  const std::string cut = "2\n1 2\n0,1\n100,50\n";
  const std::string none = "0\n";
  for (const std::string& text : {many, cut, none}) {
    CurveList list;
    EXPECT_EQ(ReadCurveList(text.c_str(), list), 0) << text;
    EXPECT_EQ(list.count, 0);
  }
}

}  // namespace
