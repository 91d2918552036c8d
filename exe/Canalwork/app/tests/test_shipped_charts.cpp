// The coefficient charts the program ships, read as a calculation reads them:
// from the program folder's files and, with none there, from the copies
// compiled in. Each value below is one the handbook charts print, or the
// straight line between two of them where the chart's row is not at hand.
#include <gtest/gtest.h>

#include "canalaides/grid.h"
#include "canalworkengine/sluice.h"
#include "dialogs/CanalCalcDlg.h"
#include "suite/test_support.h"

namespace {

struct ChartPoint {
  const char* chart;
  float y, x;  // row and column parameter
  int result;
  float value;
};

const ChartPoint kGridPoints[] = {
    {"3-11-13", 0.2f, 0.05f, 0, 0.465f},      // a node
    {"3-11-13", 0.2f, 0.075f, 0, 0.4765f},    // half way to the next opening
    {"3-11-13", 0.1f, 0.60f, 0, 0.558f},
    {"3-11-13", 0.688f, 0.35f, 0, 1.0f},      // drowned out at every opening
    {"3-11-13", 0.2f, 0.65f, 1, -1},          // past the largest opening
    // No chart value at z/H 0.2 for this opening: the straight line between
    // the rows at hand, 0.419 + 0.1 / 0.588 * (1 - 0.419), no value made up.
    {"3-11-13", 0.2f, 0.30f, 0, 0.51781f},
    {"3-11-13", 0.2f, 0.15f, 0, 0.46884f},
    {"3-11-21", 0.065f, 0.05f, 0, 0.540f},
    {"3-11-21", 1.2f, 0.50f, 0, 0.505f},
    {"3-11-22", 0.065f, 0.05f, 0, 0.593f},
    {"3-11-22", 1.2f, 0.30f, 0, 0.554f},
    {"3-11-23", 0.065f, 0.05f, 0, 0.678f},
    {"3-11-23", 1.2f, 0.50f, 0, 0.541f},
    {"3-11-26", 1.6f, 1.53f, 0, 0.664f},
    {"3-11-26", 25.0f, 9.45f, 0, 0.101f},
    {"3-12-13", 0.0f, 0.33f, 0, 1.715f},
    {"3-12-13", 1.0f, 1.00f, 0, 2.208f},
    {"3-12-13", 1.32f, 1.33f, 0, 2.316f},
};

struct CurvePoint {
  int curve;
  float x;
  int result;
  float y;
};

const CurvePoint kCurvePoints[] = {
    {0, 0.045f, 1, 60},  {0, 0.0565f, 1, 55}, {0, 0.25f, -1, -7},  // -7: left as it was
    {1, 0.107f, 1, 30},  {1, 0.854f, 1, 0},   {1, 0.041f, 1, 70},
};

void ExpectHandbookValues(const char* source) {
  for (const ChartPoint& p : kGridPoints) {
    float v = -1;
    EXPECT_EQ(LookupCoefficientChart(p.chart, p.y, p.x, v), p.result) << source << " " << p.chart << " " << p.y << " " << p.x;
    EXPECT_NEAR(v, p.value, 1e-4f) << source << " " << p.chart << " " << p.y << " " << p.x;
  }
  const CurveList* curves = CoefficientCurves("3-12-19");
  ASSERT_NE(curves, nullptr) << source;
  EXPECT_FLOAT_EQ(curves->param[0], 1.0f);
  EXPECT_FLOAT_EQ(curves->param[curves->count - 1], 5.0f);
  for (const CurvePoint& p : kCurvePoints) {
    float y = -7;
    CShuiZhaVOVData sluice;
    EXPECT_EQ(sluice.Get_XSYM_Yan_WES(p.x, p.curve, curves->points, curves->xs, curves->ys, y), p.result)
        << source << " " << p.curve << " " << p.x;
    EXPECT_NEAR(y, p.y, 1e-3f) << source << " " << p.curve << " " << p.x;
  }
}

TEST(ShippedCharts, CompiledInCopiesHoldTheHandbookValues) {
  ClearCoefficientCharts();
  const suite_test::TempDir empty("canalwork_no_charts");
  EXPECT_EQ(LoadSluiceCharts(empty.Folder().c_str()), 7);
  ExpectHandbookValues("compiled in");
}

TEST(ShippedCharts, ProgramFolderFilesHoldTheHandbookValues) {
  ClearCoefficientCharts();
  EXPECT_EQ(LoadCoefficientCharts(SHIPPED_CHART_FOLDER), 7);
  ExpectHandbookValues("program folder");
}

}  // namespace
