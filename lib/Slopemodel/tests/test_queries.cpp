// The questions a slip-surface search asks of the model: ground and water
// heights, the three-point arc, the seismic distribution, soil at a point,
// column weights, inclined columns, complex regions, columns and the mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>
#include <memory>
#include <random>
#include <tuple>
#include <string>

#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "slipcal_test_util.h"

namespace {

// ---- ground and water --------------------------------------------------------

struct HeightCase {
  const char* name;
  std::vector<std::pair<float, float>> segments;  // empty: the default slope
  float x;
  int upper;
  float y;
};

class GroundHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(GroundHeight, AnsweredPreparedAndUnprepared) {
  const HeightCase& c = GetParam();
  CSlipcalData_DengHou d;
  if (!c.segments.empty()) {
    d.m_nPoXianShu = static_cast<int>(c.segments.size());
    for (size_t i = 0; i < c.segments.size(); ++i) {
      d.m_PoXian[i].m_fDx = c.segments[i].first;
      d.m_PoXian[i].m_fDy = c.segments[i].second;
    }
  }
  EXPECT_NEAR(d.Get_XsY(c.x, c.upper), c.y, 1e-5f);
  d.Prepare();
  EXPECT_NEAR(d.Get_XsY(c.x, c.upper), c.y, 1e-5f);
  d.FreeCalcStorage();
}

const HeightCase kHeights[] = {
    {"LeftOfToe", {}, -5.0f, 0, 0.0f},
    {"BeyondCrest", {}, 25.0f, 0, 8.0f},
    {"OnFace", {}, 5.0f, 0, 4.0f},
    {"StepFoot", {{10, 2}, {0, 4}, {10, 0}}, 10.0f, 0, 2.0f},
    {"StepTop", {{10, 2}, {0, 4}, {10, 0}}, 10.0f, 1, 6.0f},
};
INSTANTIATE_TEST_SUITE_P(Cases, GroundHeight, ::testing::ValuesIn(kHeights),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlopeGeometry, GroundAbscissaAtBenchesAndAboveTheCrest) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 3;
  d.m_PoXian[0].m_fDx = 10;
  d.m_PoXian[0].m_fDy = 5;
  d.m_PoXian[1].m_fDx = 5;
  d.m_PoXian[1].m_fDy = 0;
  d.m_PoXian[2].m_fDx = 5;
  d.m_PoXian[2].m_fDy = 5;
  EXPECT_FLOAT_EQ(d.Get_YsX(5.0f, 1), 15.0f);
  EXPECT_FLOAT_EQ(d.Get_YsX(5.0f, 0), 10.0f);
  EXPECT_FLOAT_EQ(d.Get_YsX(0.0f, 1), 0.0f);
  EXPECT_FLOAT_EQ(d.Get_YsX(2.5f, 1), 5.0f);
  EXPECT_FLOAT_EQ(d.Get_YsX(50.0f, 1), 0.0f);
}

TEST(SlopeGeometry, WaterLineHeightAndCrossingsLiveOnlyWhilePrepared) {
  CSlipcalData_DengHou d;
  EXPECT_EQ(d.Get_ShuiWeiXian_Y(3.0f, 1), -100000.0f);
  d.m_bKaoLvShui = 1;
  EXPECT_NEAR(d.Get_ShuiWeiXian_Y(5.0f, 1), 1.0f + 2.0f / 3.0f, 1e-5f);
  d.Prepare();
  EXPECT_NEAR(d.Get_ShuiWeiXian_Y(5.0f, 1), 1.0f + 2.0f / 3.0f, 1e-5f);
  // The default line stays inside the slope: it never meets the face.
  EXPECT_TRUE(g_ShuiMianJiaoDian.empty());
  // Raised by 1.5 m it comes out of the face once, where 3 + (x - 3)/3 = 0.8 x.
  d.m_fShuiXianY0 = 1.0f;
  d.Prepare();
  ASSERT_EQ(g_ShuiMianJiaoDian.size(), 1u);
  EXPECT_NEAR(g_ShuiMianJiaoDian[0], 1.5f / (0.8f - 1.0f / 3.0f), 1e-3f);
  // A copy of the prepared item going (a search thread's, a clone's) leaves
  // the crossings to the item; the item itself going takes them with it.
  { const CSlipcalData_DengHou copy = d; }
  ASSERT_EQ(g_ShuiMianJiaoDian.size(), 1u) << "a copy going emptied the item's crossings";
  d.FreeCalcStorage();
  EXPECT_EQ(d.m_bPrepared, 0);
  EXPECT_TRUE(g_ShuiMianJiaoDian.empty());
  {
    auto item = std::make_unique<CSlipcalData_DengHou>(d);
    item->Prepare();
    ASSERT_EQ(g_ShuiMianJiaoDian.size(), 1u);
  }
  EXPECT_TRUE(g_ShuiMianJiaoDian.empty());
}

// Unprepared, the water height comes from one line for every water line: it
// runs level from x = -1000 to the line's start, and nothing lies beyond.
TEST(SlopeGeometry, UnpreparedWaterLineRunsFromMinusThousand) {
  CSlipcalData_DengHou d;
  d.m_bKaoLvShui = 1;
  d.m_fShuiXianX0 = -5.0f;
  d.m_fShuiXianY0 = 2.0f;
  struct Case {
    float x, y;
  } cases[] = {{-999.0f, 2.0f}, {-1000.0f, 2.0f}, {-1003.0f, 0.0f}};
  for (int sel = 0; sel < 2; ++sel) {
    d.m_nShuiXianSel = sel;
    d.m_fShuiXianQianX0 = -5.0f, d.m_fShuiXianQianY0 = 2.0f;
    for (const Case& c : cases) EXPECT_NEAR(d.Get_ShuiWeiXian_Y(c.x, 0), c.y, 1e-4f) << sel << " at " << c.x;
  }
}

// A water line that falls and rises again: its box is set by the lowest
// vertex inside and by the 300 m runs on either side, for whichever line the
// selector names.
TEST(SlopeGeometry, WaterLineBoxSpansTheLineAndItsRuns) {
  CSlipcalData_DengHou d;
  d.m_fShuiXianX0 = -5.0f;
  d.m_fShuiXianY0 = 3.0f;
  d.m_nShuiXianShu = 2;
  d.m_ShuiXian[0].m_fDx = 10.0f;
  d.m_ShuiXian[0].m_fDy = -2.0f;
  d.m_ShuiXian[1].m_fDx = 5.0f;
  d.m_ShuiXian[1].m_fDy = 4.0f;
  d.m_fShuiXianQianX0 = 2.0f;
  d.m_fShuiXianQianY0 = 7.0f;
  d.m_nShuiXianQianShu = 0;
  float xs[8], ys[8], box[4];
  ASSERT_EQ(d.GetShuiXianPointsBox(xs, ys, box), 5);
  EXPECT_FLOAT_EQ(xs[2], 5.0f);
  EXPECT_FLOAT_EQ(ys[2], 1.0f);
  const float current[] = {-305.0f, 1.0f, 310.0f, 5.0f};
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(box[k], current[k]) << k;
  d.m_nShuiXianSel = 1;
  ASSERT_EQ(d.GetShuiXianPointsBox(xs, ys, box), 3);
  const float before[] = {-298.0f, 7.0f, 302.0f, 7.0f};
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(box[k], before[k]) << k;
}

TEST(SlopeGeometry, ArcThroughThreePoints) {
  CSlipcalData_DengHou d;
  d.m_fSanDianX[0] = 0;
  d.m_fSanDianY[0] = 0;
  d.m_fSanDianX[1] = 4;
  d.m_fSanDianY[1] = 0;
  d.m_fSanDianX[2] = 0;
  d.m_fSanDianY[2] = 4;
  float cx, cy, r;
  ASSERT_EQ(d.GetArcFromThreePoints(&cx, &cy, &r), 1);
  EXPECT_NEAR(cx, 2.0f, 1e-5f);
  EXPECT_NEAR(cy, 2.0f, 1e-5f);
  EXPECT_NEAR(r, 2.828427f, 1e-5f);
  d.m_fSanDianX[2] = 8;
  d.m_fSanDianY[2] = 0;
  EXPECT_EQ(d.GetArcFromThreePoints(&cx, &cy, &r), 0);
  EXPECT_EQ(cx, 0.0f);
  EXPECT_EQ(r, 0.0f);
}

// ---- seismic -------------------------------------------------------------------

struct AccelCase {
  const char* name;
  int kind;
  float h, H, factor;
  float bottom = 1.0f;
};

class Acceleration : public ::testing::TestWithParam<AccelCase> {};

TEST_P(Acceleration, DistributionOverTheHeight) {
  const AccelCase& c = GetParam();
  CSlipcalData_DengHou d;
  d.m_nJiaSuDuFenBu = c.kind;
  d.m_fJiaSuDuDi = c.bottom;
  EXPECT_NEAR(d.GetJiaSuDuXiShu(c.h, c.H), c.factor, 1e-4f);
}

const AccelCase kAccel[] = {
    {"Rectangle", 0, 5, 10, 1.0f},         {"TrapezoidMiddle", 1, 5, 10, 1.5f},
    {"PolygonLow", 2, 3, 10, 1.1667f},     {"PolygonHigh", 2, 8, 10, 1.6667f},
    {"AboveTop", 2, 12, 10, 2.0f},         {"BelowToe", 1, -1, 10, 1.0f},
    // A slope without height: above it the top value, at its toe the foot value.
    {"FlatSlopeTrapezoidAbove", 1, 0.5f, 0.0f, 2.0f}, {"FlatSlopePolygonAbove", 2, 0.5f, 0.0f, 2.0f},
    {"FlatSlopeTrapezoidToe", 1, 0.0f, 0.0f, 0.6f, 0.6f}, {"FlatSlopePolygonToe", 2, 0.0f, 0.0f, 0.6f, 0.6f},
};
INSTANTIATE_TEST_SUITE_P(Cases, Acceleration, ::testing::ValuesIn(kAccel),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlopeSeismic, PseudoStaticForceAndVerticalCoefficient) {
  CSlipcalData_DengHou d;
  EXPECT_NEAR(d.GetDiZhenLi(1.0f, 0.25f, 1.0f, 0.2f, 100.0f, 0.05f), 5.0f, 1e-5f);
  d.m_nGuiFan = 5;
  EXPECT_NEAR(d.GetDiZhenLi(1.0f, 0.25f, 1.0f, 0.9f, 100.0f, 0.05f), 5.0f, 1e-5f);
  const float expected[] = {0.0f, 0.0f, 0.1f, 0.25f};
  for (int n = 0; n <= 3; ++n) {
    d.m_nLieDu = n;
    EXPECT_FLOAT_EQ(d.GetShuXiangXiShu(), expected[n]);
  }
}

TEST(SlopeSteel, BookNamesTheFourBarGradesOnly) {
  const char* const names[] = {"", "HPB235", "HRB335", "HRB400", "RRB400", "", "", ""};
  for (int g = 0; g < 8; ++g) EXPECT_STREQ(GangJinMingCheng(g), names[g]) << g;
}

// ---- uniform layers ----------------------------------------------------------

TEST(UniformLayers, LayerLookupAtInterfacesAndBeyondTheStack) {
  CSlipcalData_DengHou d;
  EXPECT_EQ(d.FindTuCeng(0, 100.0f), 0);
  EXPECT_EQ(d.FindTuCeng(1, 4.0f), 1);
  EXPECT_EQ(d.FindTuCeng(1, 1000.0f), 1);
  EXPECT_EQ(d.FindTuCeng(1, 0.0f), 0);
  d.m_nShangCengShu = 2;
  d.m_ShangCeng[0].m_fHouDu = 3.0f;
  EXPECT_EQ(d.FindTuCeng(0, 3.0f), 1);
}

TEST(UniformLayers, ColumnWeightsDryWetAndSlice) {
  CSlipcalData_DengHou d;
  EXPECT_NEAR(d.GetTuZhuZhong(5.0f, -2.0f, 1), 108.0f, 1e-3f);
  d.m_bKaoLvShui = 1;
  EXPECT_NEAR(d.GetTuZhuZhong(5.0f, -2.0f, 1), 115.333f, 1e-2f);
  d.m_bKaoLvShui = 0;
  float w, px, py;
  d.GetTuTiaoZhong(8.0f, -1.0f, 10.0f, -1.0f, &w, &px, &py);
  EXPECT_NEAR(w, 295.2f, 0.05f);
  // Water above the whole column: saturated throughout.
  d.m_bKaoLvShui = 1;
  d.m_fShuiXianY0 = 20.0f;
  for (int i = 0; i < d.m_nShuiXianShu; ++i) d.m_ShuiXian[i].m_fDy = 0.0f;
  EXPECT_NEAR(d.GetTuZhuZhong(5.0f, -2.0f, 1), 6.0f * 20.0f, 1e-3f);
  // Water below the point: natural weight throughout, as without water.
  d.m_fShuiXianY0 = -10.0f;
  EXPECT_NEAR(d.GetTuZhuZhong(5.0f, -2.0f, 1), 108.0f, 1e-3f);
}

TEST(UniformLayers, StrengthPlainCombinedAndVane) {
  CSlipcalData_DengHou d;
  d.m_nGuiFan = 3;  // combined strength applies
  CWDTuCeng& t = d.m_XiaCeng[0];
  t.m_nZuHeQiangDu = 1;
  t.m_fC = 10.0f;
  t.m_fFai = 25.0f;
  t.m_fC1 = 20.0f;
  t.m_fFai1 = 20.0f;
  d.m_fSigma = 100.0f;
  EXPECT_FLOAT_EQ(d.GetC_At(5.0f, -1.0f), 20.0f);
  EXPECT_FLOAT_EQ(d.GetFai_At(5.0f, -1.0f), 20.0f);
  t.m_fC1 = 10.0f;
  t.m_fFai1 = 25.0f;
  EXPECT_FLOAT_EQ(d.GetC_At(5.0f, -1.0f), t.m_fC1);  // equal envelopes: the second
  t.m_nQiangDuLeiXing = 1;
  t.m_fTao = 35.0f;
  t.m_fZengZhang = 2.0f;
  EXPECT_FLOAT_EQ(d.GetC_At(5.0f, -3.0f), 41.0f);
  EXPECT_EQ(d.GetFai_At(5.0f, -3.0f), 0.0f);
  d.SetZuHeQiangDu(0);
  EXPECT_EQ(d.m_XiaCeng[0].m_nZuHeQiangDu, 0);
  EXPECT_EQ(d.m_ShangCeng[0].m_nZuHeQiangDu, 0);
  // Switching it on reaches the layers below the toe only.
  d.SetZuHeQiangDu(1);
  EXPECT_EQ(d.m_XiaCeng[0].m_nZuHeQiangDu, 1);
  EXPECT_EQ(d.m_XiaCeng[1].m_nZuHeQiangDu, 1);
  EXPECT_EQ(d.m_ShangCeng[0].m_nZuHeQiangDu, 0);
}

// ---- inclined layers -----------------------------------------------------------

TEST(InclinedLayers, DefaultColumnAtTheToe) {
  CSlipcalData_QingXie d;
  d.BuildTuCengColumn(0.0f);
  ASSERT_EQ(d.m_nShangCengShu, 3);
  EXPECT_NEAR(d.m_ShangCeng[0].m_fHouDu, 2.087f, 1e-3f);
  EXPECT_NEAR(d.m_ShangCeng[1].m_fHouDu, 1.651f, 1e-3f);
  EXPECT_NEAR(d.m_ShangCeng[2].m_fHouDu, 3.568f, 1e-3f);
  ASSERT_EQ(d.m_nXiaCengShu, 4);
  const float lower[] = {0.0f, 4.0f, 2.0f, 3.0f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(d.m_XiaCeng[i].m_fHouDu, lower[i], 1e-4f);
}

TEST(InclinedLayers, HiddenLineAndSoilTakenFromTheDefinitions) {
  CSlipcalData_QingXie d;
  d.m_XiaQingXie[0].m_fC = 11.0f;
  d.m_XiaQingXie[0].m_fNianJieQiangDu = 66.0f;
  d.m_XiaQingXie[1].m_fC = 22.0f;
  EXPECT_FLOAT_EQ(d.GetC_At(0.0f, -2.0f), 11.0f);
  EXPECT_FLOAT_EQ(d.GetC_At(0.0f, -5.0f), 22.0f);
  EXPECT_FLOAT_EQ(d.GetNianJieQiangDu(0.0f, -2.0f), 66.0f);
  // A first lower line steeper than the second hides it beyond their crossing.
  d.m_XiaQingXie[0].m_fQingJiao = 30.0f;
  d.BuildTuCengColumn(20.0f);
  ASSERT_EQ(d.m_nXiaCengShu, 2);
  EXPECT_NEAR(d.m_XiaCeng[1].m_fHouDu, 4.0f + 20.0f * std::tan(30.0f * 3.14159265f / 180.0f), 1e-3f);
  EXPECT_FLOAT_EQ(d.m_XiaCeng[1].m_fC, 11.0f);
  // Building columns never moves the stored definitions.
  EXPECT_FLOAT_EQ(d.m_XiaQingXie[2].m_fDingWei, 9.0f);
}

// A 45° face to (10, 10), a crest, one level upper line at 5 m and one
// lower line 2 m down: slices divide where a surface meets the upper line
// under the ground, at the line's face point, and where the water crosses it.
TEST(InclinedLayers, SlicesDivideAtTheLayerLinesUnderTheGround) {
  CSlipcalData_QingXie d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 10, d.m_PoXian[0].m_fDy = 10;
  d.m_PoXian[1].m_fDx = 20, d.m_PoXian[1].m_fDy = 0;
  d.m_nShangQingXieShu = 1;
  d.m_ShangQingXie[0].m_fDingWei = 5, d.m_ShangQingXie[0].m_fQingJiao = 0;
  d.m_nXiaQingXieShu = 1;
  d.m_XiaQingXie[0].m_fDingWei = 2, d.m_XiaQingXie[0].m_fQingJiao = 0;
  d.m_bKaoLvShui = 0;
  auto has = [](const std::vector<float>& l, float x) {
    return std::any_of(l.begin(), l.end(), [x](float v) { return std::fabs(v - x) < 2e-3f; });
  };
  const float pi = 3.14159265f, dx = std::sqrt(44.0f);
  std::vector<float> arc;
  ASSERT_EQ(d.GetArcLayerIntersections(arc, 5, 15, 12, pi, 2 * pi), 1);
  EXPECT_TRUE(has(arc, 5.0f));        // the face point of the line
  EXPECT_TRUE(has(arc, 5.0f + dx));   // the arc under the crest meets the line
  EXPECT_FALSE(has(arc, 5.0f - dx));  // in the air before the face: no soil to divide
  EXPECT_FALSE(has(arc, 15.0f));

  // A straight surface counts its crossing wherever it lies.
  std::vector<float> line;
  ASSERT_EQ(d.GetLineLayerIntersections(line, 0, 0, 30, 10), 1);
  EXPECT_TRUE(has(line, 15.0f));
  EXPECT_TRUE(has(line, 5.0f));

  // Water rising from 3 m to 7 m over 40 m crosses the upper line at x = 15.
  d.m_bKaoLvShui = 1;
  d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -5, d.m_fShuiXianY0 = 3;
  d.m_ShuiXian[0].m_fDx = 40, d.m_ShuiXian[0].m_fDy = 4;
  std::vector<float> wet;
  ASSERT_EQ(d.AddWaterLayerIntersections(wet), 1);
  EXPECT_TRUE(has(wet, 15.0f));
  arc.clear();
  d.GetArcLayerIntersections(arc, 5, 15, 12, pi, 2 * pi);
  EXPECT_TRUE(has(arc, 15.0f));
  EXPECT_EQ(d.m_nShuiXianSel, 0);
}

// Two lines meet as far along themselves as a level line reaches: the slip
// segment from (5, 5) to (-5, 5) is 10 m long, so a line rising at 60° from
// (0, -14.1) reaches 10 m along itself, to x = 5, and its meetings with the
// line 2 m down (x = 7) and with the origin level (x = 8.14) lie beyond it.
// A level line reaches 10 m: the level lines' own crossings with the steep
// one within it still count.
TEST(InclinedLayers, LinesMeetWithinTheirLengthAlongThemselves) {
  CSlipcalData_QingXie d;
  d.m_bKaoLvShui = 0;
  d.m_nShangQingXieShu = 0;
  d.m_nXiaQingXieShu = 2;
  d.m_XiaQingXie[0].m_fDingWei = 2.0f, d.m_XiaQingXie[0].m_fQingJiao = 0.0f;
  d.m_XiaQingXie[1].m_fDingWei = 14.1f, d.m_XiaQingXie[1].m_fQingJiao = -60.0f;
  auto has = [](const std::vector<float>& l, float x) {
    return std::any_of(l.begin(), l.end(), [x](float v) { return std::fabs(v - x) < 2e-2f; });
  };
  std::vector<float> list;
  ASSERT_EQ(d.GetLineLayerIntersections(list, 5, 5, -5, 5), 1);
  EXPECT_FALSE(has(list, 12.1f / std::tan(60.0f * 3.14159265f / 180.0f)));
  EXPECT_FALSE(has(list, 14.1f / std::tan(60.0f * 3.14159265f / 180.0f)));
  // Moved up to 7 m, the steep line meets the other two within 5 m of its
  // point (x = 2.89 and 4.04): both count.
  d.m_XiaQingXie[1].m_fDingWei = 7.0f;
  list.clear();
  d.GetLineLayerIntersections(list, 5, 5, -5, 5);
  EXPECT_TRUE(has(list, 5.0f / std::tan(60.0f * 3.14159265f / 180.0f)));
  EXPECT_TRUE(has(list, 7.0f / std::tan(60.0f * 3.14159265f / 180.0f)));
}

// One upper line falling at 45° from its face point at 2 m lies 8 m below
// the origin level 10 m further in; there the upper column is a nominal 10 m
// and every retained line forms the lower column from the origin level down.
// The upper soil presses down to its own line; below it the third lower
// definition's soil (the second's line is hidden above the upper line).
TEST(InclinedLayers, UpperLineBelowTheOriginLevelFormsTheLowerColumn) {
  CSlipcalData_QingXie d;
  d.m_nShangQingXieShu = 1;
  d.m_ShangQingXie[0].m_fQingJiao = 45.0f;
  d.m_ShangQingXie[0].m_fC = 5.0f;
  d.m_bKaoLvShui = 0;
  for (int i = 0; i < 3; ++i) d.m_XiaQingXie[i].m_fC = 21.0f + i;
  const float x = d.Get_YsX(2.0f, 1) + 10.0f, t5 = std::tan(5.0f * 3.14159265f / 180.0f);
  const float t4 = std::tan(4.0f * 3.14159265f / 180.0f);
  d.BuildTuCengColumn(x);
  ASSERT_EQ(d.m_nShangCengShu, 1);
  EXPECT_FLOAT_EQ(d.m_ShangCeng[0].m_fHouDu, 10.0f);
  ASSERT_EQ(d.m_nXiaCengShu, 2);
  EXPECT_NEAR(d.m_XiaCeng[0].m_fHouDu, 8.0f, 1e-3f);
  EXPECT_NEAR(d.m_XiaCeng[1].m_fHouDu, 9.0f + x * t4 - 8.0f, 1e-3f);
  ASSERT_GT(-6.0f - x * t5, -8.0f) << "the second lower line stands above the upper line";
  EXPECT_FLOAT_EQ(d.m_XiaCeng[0].m_fC, 5.0f);
  EXPECT_FLOAT_EQ(d.m_XiaCeng[1].m_fC, 23.0f);
  EXPECT_FLOAT_EQ(d.GetC_At(x, -9.0f), 23.0f);
  EXPECT_FLOAT_EQ(d.GetC_At(x, -3.0f), 5.0f);
}

TEST(InclinedLayers, PoreCoefficientIsThatOfThePointAsked) {
  CSlipcalData_QingXie d;
  d.m_XiaQingXie[0].m_fKongYaXiShu = 0.3f;
  d.m_XiaQingXie[1].m_fKongYaXiShu = 0.6f;
  d.BuildTuCengColumn(0.0f);
  // The line of the first lower definition falls towards +x: at x 30 the
  // point -5 lies in the first definition's soil, at x 0 in the second's.
  d.m_XiaQingXie[0].m_fQingJiao = 10.0f;
  d.m_XiaQingXie[1].m_fQingJiao = 10.0f;
  d.m_XiaQingXie[2].m_fQingJiao = 10.0f;
  EXPECT_FLOAT_EQ(d.GetTuCengXiShu(30.0f, -5.0f), 0.3f);
  EXPECT_FLOAT_EQ(d.GetTuCengXiShu(0.0f, -5.0f), 0.6f);
}

// ---- complex layers ----------------------------------------------------------

// A 45° face from (0, 0) to (10, 10) and a crest to x = 30, cut at y = 5
// into an upper region of bond 100 kPa and a lower one of 200 kPa; one bar
// from (8, 8) on the face, 10° down, crosses y = 5 at 3/tan 10° and x = 30.
CSlipcalData_FuZa TwoBondRegions() {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 10, d.m_PoXian[0].m_fDy = 10;
  d.m_PoXian[1].m_fDx = 20, d.m_PoXian[1].m_fDy = 0;
  const float nodes[][2] = {{5, 5}, {30, 5}, {30, -10}, {0, -10}};
  d.m_nJieDianShu = 4;
  for (int i = 0; i < 4; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  d.m_nTuCengShu = 2;
  const int upper[] = {1, -1, -2, 2}, lower[] = {0, 1, 2, 3, 4};
  d.m_TuCeng[0].m_nDingDianShu = 4;
  std::copy(std::begin(upper), std::end(upper), d.m_TuCeng[0].m_nDingDian);
  d.m_TuCeng[0].m_fNianJieQiangDu = 100;
  d.m_TuCeng[1].m_nDingDianShu = 5;
  std::copy(std::begin(lower), std::end(lower), d.m_TuCeng[1].m_nDingDian);
  d.m_TuCeng[1].m_fNianJieQiangDu = 200;
  d.m_nJinDaiShu = 1;
  d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 8, d.m_JinDai[0].m_fQingJiao = 10, d.m_JinDai[0].m_fMaoGuZhiJing = 0.1f;
  d.m_JinDai[0].m_fNianJieQiangDu = 40;
  return d;
}

TEST(ComplexLayers, StripAnchorageBondsInTheRegionsItCrosses) {
  CSlipcalData_FuZa d = TwoBondRegions();
  d.Prepare();
  ASSERT_EQ(d.PrepareCalc(), 1);
  const float a = 10.0f * 3.1415927f / 180.0f, cs = std::cos(a), sn = std::sin(a);
  const float d1 = 3.0f / sn, d2 = 22.0f / cs;
  // Both result lists of the strip hold the pieces.
  ASSERT_EQ(d.m_JieGuoA[0].size(), 2u);
  ASSERT_EQ(d.m_JieGuoB[0].size(), 2u);
  for (size_t j = 0; j < 2; ++j)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(d.m_JieGuoA[0][j].v[k], d.m_JieGuoB[0][j].v[k]) << j << k;
  EXPECT_NEAR(d.Duan(0, 0).m_fChang, d1, 1e-3f);
  EXPECT_EQ(d.Duan(0, 0).m_nTuCeng, 0);
  EXPECT_NEAR(d.Duan(0, 1).m_fChang, d2 - d1, 1e-3f);
  EXPECT_EQ(d.Duan(0, 1).m_nTuCeng, 1);
  EXPECT_NEAR(d.Duan(0, 1).m_fX, 30.0f, 1e-3f);

  const float gf = 0.1f * 3.1415927f * d.GetMaoGuXiShu();
  auto at = [&](float s) { return std::pair{8.0f + s * cs, 8.0f - s * sn}; };
  struct Case {
    const char* name;
    float from, to, want;
  } cases[] = {
      {"WithinTheUpper", 2, 12, gf * 100 * 10},
      {"AcrossTheEdge", 10, 20, gf * (100 * (d1 - 10) + 200 * (20 - d1))},
      {"BeyondTheLastEdge", 20, 30, gf * 200 * 10},
      {"BackwardsIsNothing", 20, 10, 0},
  };
  for (const Case& c : cases) {
    const auto [x1, y1] = at(c.from);
    const auto [x2, y2] = at(c.to);
    EXPECT_NEAR(d.GetMaoGuKangBaLi(0, x1, y1, x2, y2), c.want, 1e-3f * std::max(1.0f, c.want)) << c.name;
  }
  // Geotextile bonds by its own strength over its perimeter, whatever the soil.
  d.m_nJinDaiLeiXing = 0;
  const auto [x1, y1] = at(2);
  const auto [x2, y2] = at(22);
  EXPECT_NEAR(d.GetMaoGuKangBaLi(0, x1, y1, x2, y2), 20 * 0.1f * d.GetMaoGuXiShu() * 40, 1e-2f);
  d.FreeCalcStorage();
  EXPECT_EQ(d.m_JieGuoA[0].size(), 2u);
}

// A surface that leaves the head in the stable ground holds the strip by the
// stretch between the crossing and its head: at most the anchorage next to
// the head, in the regions that stretch runs through.
TEST(ComplexLayers, StripAnchoredTowardItsHeadBondsBetweenCrossingAndHead) {
  CSlipcalData_FuZa d = TwoBondRegions();
  CWDMaoGan& s = d.m_JinDai[0];
  s.m_fZongChang = 22.0f;
  s.m_fKangLaLi = 1.0e6f;
  d.Prepare();
  const float a = 10.0f * 3.1415927f / 180.0f, cs = std::cos(a), sn = std::sin(a);
  const float d1 = 3.0f / sn, gf = 0.1f * 3.1415927f * d.GetMaoGuXiShu();
  const float hx = d.Get_YsX(8.0f, 1), hy = 8.0f;
  const struct {
    float fromHead, anchorage, want;
    const char* what;
  } rows[] = {
      {12.0f, 6.0f, gf * 100.0f * 6.0f, "longer than the anchorage: its 6 m next to the head"},
      {12.0f, 15.0f, gf * 100.0f * 12.0f, "shorter: all of it, in the upper region"},
      {20.0f, 25.0f, gf * (100.0f * d1 + 200.0f * (20.0f - d1)), "across the region edge"},
  };
  for (const auto& r : rows) {
    s.m_fMaoGuChang = r.anchorage;
    const float F = d.GetJinDaiLi(0, hx + r.fromHead * cs, hy - r.fromHead * sn, hx, hy);
    EXPECT_NEAR(s.m_fKangBaLi, r.want, 1e-3f * r.want) << r.what;
    EXPECT_NEAR(F, r.want, 1e-3f * r.want) << r.what;
  }
  d.FreeCalcStorage();
}

// The upper region of the two split at x = 20 into a left part of bond
// 100 kPa and a right part of 300 kPa: a bar from (8, 8) on the face crosses
// x = 20 and x = 30 in the upper soil whether it falls, lies level or rises
// by up to about 5 degrees.
CSlipcalData_FuZa SplitUpperRegion(float dip) {
  CSlipcalData_FuZa d = TwoBondRegions();
  d.m_nJieDianShu = 6;
  d.m_JieDian[4].m_fX = 20, d.m_JieDian[4].m_fY = 10;
  d.m_JieDian[5].m_fX = 20, d.m_JieDian[5].m_fY = 5;
  const int left[] = {1, -1, 5, 6}, right[] = {5, -2, 2, 6};
  std::copy(std::begin(left), std::end(left), d.m_TuCeng[0].m_nDingDian);
  d.m_nTuCengShu = 3;
  d.m_TuCeng[2].m_nDingDianShu = 4;
  std::copy(std::begin(right), std::end(right), d.m_TuCeng[2].m_nDingDian);
  d.m_TuCeng[2].m_fNianJieQiangDu = 300;
  d.m_JinDai[0].m_fQingJiao = dip;
  return d;
}

// The stretch of a strip between two of its points bonds in each region it
// runs through, whichever way the strip is inclined: a level strip and one
// rising into the slope (a dip of 355 degrees) as a falling one.
TEST(ComplexLayers, StripBondsInTheRegionsAlongItsOwnCourse) {
  const struct {
    float dip;
    const char* what;
  } strips[] = {{5.0f, "falling"}, {0.0f, "level"}, {355.0f, "rising"}};
  for (const auto& st : strips) {
    CSlipcalData_FuZa d = SplitUpperRegion(st.dip);
    d.Prepare();
    ASSERT_EQ(d.PrepareCalc(), 1);
    const float a = st.dip * 3.1415927f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    // Along the strip from the head: the split at x = 20, the region's end at x = 30.
    const float d1 = 12.0f / cs, d2 = 22.0f / cs;
    ASSERT_EQ(d.m_JieGuoA[0].size(), 2u) << st.what;
    EXPECT_NEAR(d.Duan(0, 0).m_fChang, d1, 1e-3f) << st.what;
    EXPECT_EQ(d.Duan(0, 0).m_nTuCeng, 0) << st.what;
    EXPECT_NEAR(d.Duan(0, 1).m_fChang, d2 - d1, 1e-3f) << st.what;
    EXPECT_EQ(d.Duan(0, 1).m_nTuCeng, 2) << st.what;
    const float gf = 0.1f * 3.1415927f * d.GetMaoGuXiShu();
    auto at = [&](float s) { return std::pair{8.0f + s * cs, 8.0f - s * sn}; };
    const struct {
      float from, to, want;
    } stretches[] = {
        {2, 10, gf * 100 * 8},                                 // in the left part
        {5, 17, gf * (100 * (d1 - 5) + 300 * (17 - d1))},      // across the split
        {14, 21, gf * 300 * 7},                                // in the right part
    };
    for (const auto& c : stretches) {
      const auto [x1, y1] = at(c.from);
      const auto [x2, y2] = at(c.to);
      EXPECT_NEAR(d.GetMaoGuKangBaLi(0, x1, y1, x2, y2), c.want, 1e-3f * c.want)
          << st.what << " strip from " << c.from << " m to " << c.to << " m";
    }
    d.FreeCalcStorage();
  }
}

// A strip driven straight down, or steeper still, bonds in the lower region
// once it is below y = 5, as a gently falling one does: its course, not the
// sign its tiny horizontal step rounds to, says which pieces lie behind a point.
TEST(ComplexLayers, SteepStripBondsInTheRegionBelowTheEdge) {
  for (const float dip : {90.0f, 95.0f}) {
    CSlipcalData_FuZa d = TwoBondRegions();
    d.m_JinDai[0].m_fQingJiao = dip;
    d.Prepare();
    ASSERT_EQ(d.PrepareCalc(), 1);
    const float a = dip * 3.1415927f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    const float d1 = 3.0f / sn;  // from the head at y = 8 down to the edge at y = 5
    ASSERT_EQ(d.m_JieGuoA[0].size(), 2u) << dip;
    EXPECT_NEAR(d.Duan(0, 0).m_fChang, d1, 1e-3f) << dip;
    const float gf = 0.1f * 3.1415927f * d.GetMaoGuXiShu();
    auto at = [&](float s) { return std::pair{8.0f + s * cs, 8.0f - s * sn}; };
    const auto [x1, y1] = at(1.0f);
    const auto [x2, y2] = at(10.0f);
    const float want = gf * (100 * (d1 - 1) + 200 * (10 - d1));
    EXPECT_NEAR(d.GetMaoGuKangBaLi(0, x1, y1, x2, y2), want, 1e-3f * want) << "dip " << dip;
    d.FreeCalcStorage();
  }
}

// A strip turned between two calculations bonds along its new course: the
// next preparation cuts its pieces afresh.
TEST(ComplexLayers, StripTurnedBetweenRunsIsCutAfresh) {
  CSlipcalData_FuZa d = TwoBondRegions();
  d.Prepare();
  d.GetMaoGuKangBaLi(0, 8.0f, 8.0f, 20.0f, 6.0f);  // cuts the pieces at 10 degrees
  d.m_JinDai[0].m_fQingJiao = 30.0f;
  d.Prepare();
  CSlipcalData_FuZa fresh = TwoBondRegions();
  fresh.m_JinDai[0].m_fQingJiao = 30.0f;
  fresh.Prepare();
  const float a = 30.0f * 3.1415927f / 180.0f;
  for (float s : {5.0f, 15.0f, 25.0f}) {
    const float x = 8.0f + s * std::cos(a), y = 8.0f - s * std::sin(a);
    EXPECT_FLOAT_EQ(d.GetMaoGuKangBaLi(0, 8.0f, 8.0f, x, y), fresh.GetMaoGuKangBaLi(0, 8.0f, 8.0f, x, y)) << s;
  }
  d.FreeCalcStorage();
  fresh.FreeCalcStorage();
}

// The mirror's strips run through the mirrored regions: pieces cut for the
// source are not the mirror's.
TEST(ComplexLayers, MirrorCutsItsOwnStripPieces) {
  CSlipcalData_FuZa d = TwoBondRegions();
  d.PrepareCalc();
  CSlipcalData_FuZa m, fresh;
  d.Assign(&m);
  fresh = m;
  fresh.m_nJinDaiDuanShu = -1;
  const float a = 10.0f * 3.1415927f / 180.0f, hx = m.Get_YsX(8.0f, 1);
  for (float s : {5.0f, 15.0f, 25.0f}) {
    const float x = hx + s * std::cos(a), y = 8.0f - s * std::sin(a);
    EXPECT_FLOAT_EQ(m.GetMaoGuKangBaLi(0, hx, 8.0f, x, y), fresh.GetMaoGuKangBaLi(0, hx, 8.0f, x, y)) << s;
  }
}

// The lower region of the two is split by a vertical edge 4 mm beyond where
// the bar crosses y = 5: that edge is closer than 0.01 along the bar to the
// crossing before it, so it makes no piece of its own and the bar runs from
// y = 5 straight on to x = 30 in the new right-hand region (bond 300 kPa).
TEST(ComplexLayers, StripCrossingsCloserThanACentimetreMakeOnePiece) {
  CSlipcalData_FuZa d = TwoBondRegions();
  const float a = 10.0f * 3.1415927f / 180.0f, cs = std::cos(a), sn = std::sin(a);
  const float d1 = 3.0f / sn, d2 = 22.0f / cs;
  const float X = 8.0f + d1 * cs + 0.004f;
  d.m_nJieDianShu = 6;
  d.m_JieDian[4].m_fX = X, d.m_JieDian[4].m_fY = 5;
  d.m_JieDian[5].m_fX = X, d.m_JieDian[5].m_fY = -10;
  const int left[] = {0, 1, 5, 6, 4}, right[] = {5, 2, 3, 6};
  std::copy(std::begin(left), std::end(left), d.m_TuCeng[1].m_nDingDian);
  d.m_nTuCengShu = 3;
  d.m_TuCeng[2].m_nDingDianShu = 4;
  std::copy(std::begin(right), std::end(right), d.m_TuCeng[2].m_nDingDian);
  d.m_TuCeng[2].m_fNianJieQiangDu = 300;
  d.Prepare();
  ASSERT_EQ(d.PrepareCalc(), 1);
  ASSERT_EQ(d.m_JieGuoA[0].size(), 2u);
  EXPECT_NEAR(d.Duan(0, 0).m_fChang, d1, 1e-3f);
  EXPECT_EQ(d.Duan(0, 0).m_nTuCeng, 0);
  EXPECT_NEAR(d.Duan(0, 1).m_fChang, d2 - d1, 1e-3f);
  EXPECT_EQ(d.Duan(0, 1).m_nTuCeng, 2);
  // Head (8, 8) to the far end at x = 30: 100 kPa over d1, 300 kPa beyond.
  const float gf = 0.1f * 3.1415927f * d.GetMaoGuXiShu();
  EXPECT_NEAR(d.GetMaoGuKangBaLi(0, 8.0f, 8.0f, 30.0f, 8.0f - 22.0f * sn / cs),
              gf * (100.0f * d1 + 300.0f * (d2 - d1)), 0.05f);
  d.FreeCalcStorage();
}

// The column cohesion at a point sums the cohesion of every region above it
// up to the ground, across the origin level too.
TEST(ComplexLayers, ColumnCohesionSumsTheRegionsAboveThePoint) {
  CSlipcalData_FuZa d = TwoBondRegions();
  d.m_TuCeng[0].m_fC = 10, d.m_TuCeng[1].m_fC = 20;
  d.m_bKaoLvShui = 0;
  struct Case {
    float x, y, sum;
  } cases[] = {
      {20, 7, 10 * 3},            // in the upper region under the crest
      {20, 0, 10 * 5 + 20 * 5},   // at the origin level
      {20, -5, 10 * 5 + 20 * 10}, // below it
      {3, 1, 20 * 2},             // under the face, in the lower region only
  };
  for (const Case& c : cases) EXPECT_NEAR(d.GetTuZhuNianJuLi(c.x, c.y), c.sum, 1e-3f) << c.x << ", " << c.y;
}

// The given polyline surface's own strengths count only when that very
// surface is calculated for its factor; elsewhere the soil's apply.
TEST(ComplexLayers, GivenSurfaceStrengthsWhereItsSegmentHasThem) {
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 0;
  d.m_nHuaMian = 2;
  d.m_nZheXianMuBiao = 0;
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  d.m_nGuiFan = 3;  // a code with combined strengths
  d.m_fSigma = 100.0f;
  d.m_fHuaMianX0 = 0.0f, d.m_fHuaMianY0 = 0.0f;
  d.m_nHuaMianXianShu = 3;
  CWDHuaMianXianDuan* s = d.m_HuaMianXian;
  s[0].m_fDx = 4, s[0].m_fDy = -1, s[0].m_bQiangDu = 1, s[0].m_fC = 5, s[0].m_fFai = 20;
  s[1].m_fDx = 6, s[1].m_fDy = 0, s[1].m_bQiangDu = 0;
  s[2].m_fDx = 8, s[2].m_fDy = 6, s[2].m_bQiangDu = 1, s[2].m_fC = 30, s[2].m_fFai = 25, s[2].m_bZuHeQiangDu = 1;
  s[2].m_fC1 = 8, s[2].m_fFai1 = 28;  // 8 + 100 tan 28 < 30 + 100 tan 25
  d.Prepare();
  float c = -1, f = -1;
  struct Case {
    float x, y, c, f;
  } own[] = {{2.0f, -0.5f, 5, 20}, {3.9f, -1.0f, 5, 20}, {12.0f, 1.0f, 8, 28}};
  for (const Case& k : own) {
    ASSERT_EQ(d.GetCFai_At(k.x, k.y, &c, &f), 1);
    EXPECT_FLOAT_EQ(c, k.c) << k.x;
    EXPECT_FLOAT_EQ(f, k.f) << k.x;
  }
  // The middle segment takes the soil's, from its very start on, as does
  // every point once the surface is searched.
  for (float x : {4.0f, 7.0f}) {
    d.GetCFai_At(x, -1.0f, &c, &f);
    EXPECT_FLOAT_EQ(c, d.GetC_At(x, -1.0f)) << x;
    EXPECT_FLOAT_EQ(f, d.GetFai_At(x, -1.0f)) << x;
  }
  // Envelopes equally strong at the stress: the second one's pair.
  d.m_fSigma = 0.0f;
  s[2].m_fC = 20, s[2].m_fFai = 30, s[2].m_fC1 = 20, s[2].m_fFai1 = 10;
  d.GetCFai_At(12.0f, 1.0f, &c, &f);
  EXPECT_FLOAT_EQ(c, 20.0f);
  EXPECT_FLOAT_EQ(f, 10.0f);
  d.m_fSigma = 100.0f;
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 1;
  d.GetCFai_At(2.0f, -0.5f, &c, &f);
  EXPECT_FLOAT_EQ(c, d.GetC_At(2.0f, -0.5f));
  EXPECT_FLOAT_EQ(f, d.GetFai_At(2.0f, -0.5f));
  d.FreeCalcStorage();
}

// Each strength model of a region answers at a point of the slip surface, the
// combined and the two non-linear ones alike, and only where the design code
// admits them; the point queries of c and phi alone know the combined
// envelope only. A region left linear keeps its plain pair.
TEST(ComplexLayers, RegionStrengthModelsApplyAtThePoint) {
  const float sigma = 100.0f, rad = 3.14159265f / 180.0f;
  const float plain = 10.0f + sigma * std::tan(25.0f * rad);  // the default c and phi: 56.6 kPa
  struct Case {
    const char* name;
    int model;
    float a, b;  // the region's second parameters
    int code;
    float c, f;            // on the slip surface
    float pointC, pointF;  // c and phi asked alone
  } cases[] = {
      {"combined, second envelope weaker", 1, 5.0f, 20.0f, 3, 5.0f, 20.0f, 5.0f, 20.0f},
      {"combined, second envelope stronger", 1, 30.0f, 30.0f, 3, 10.0f, 25.0f, 10.0f, 25.0f},
      {"logarithmic above the linear strength", 2, 40.0f, 0.0f, 3, 0.0f, 40.0f, 10.0f, 25.0f},
      {"logarithmic below it", 2, 15.0f, 0.0f, 3, 10.0f, 25.0f, 10.0f, 25.0f},
      {"exponential above it: A·A^B", 3, 3.0f, 3.0f, 6, 81.0f, 0.0f, 10.0f, 25.0f},
      {"exponential below it", 3, 2.0f, 2.0f, 7, 10.0f, 25.0f, 10.0f, 25.0f},
      {"logarithmic under a code without models", 2, 40.0f, 0.0f, 0, 10.0f, 25.0f, 10.0f, 25.0f},
      {"exponential under a code without models", 3, 3.0f, 3.0f, 5, 10.0f, 25.0f, 10.0f, 25.0f},
      {"combined under a code without models", 1, 5.0f, 20.0f, 0, 10.0f, 25.0f, 10.0f, 25.0f},
  };
  ASSERT_LT(std::tan(15.0f * rad) * sigma, plain);
  ASSERT_GT(std::tan(40.0f * rad) * sigma, plain);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CSlipcalData_FuZa d;
    d.m_nGuiFan = k.code;
    d.m_nMuBiao = 0;
    for (int i = 0; i < d.m_nTuCengShu; ++i) {
      CFZTuCeng& t = d.m_TuCeng[i];
      t.m_nZuHeQiangDu = k.model;
      t.m_fC1 = k.a, t.m_fFai1 = k.b;
    }
    d.Prepare();
    d.m_fSigma = sigma;
    EXPECT_FLOAT_EQ(d.GetC_At(5.0f, -1.0f), k.pointC);
    EXPECT_FLOAT_EQ(d.GetFai_At(5.0f, -1.0f), k.pointF);
    float c = -1, f = -1;
    d.GetCFai_At(5.0f, -1.0f, &c, &f);
    EXPECT_FLOAT_EQ(c, k.c);
    EXPECT_FLOAT_EQ(f, k.f);
    d.FreeCalcStorage();
  }
}

// A vane region's strength grows with the depth below the region's top: two
// points of one region a depth apart differ by the increase over it.
TEST(ComplexLayers, VaneRegionStrengthGrowsWithDepthBelowItsTop) {
  CSlipcalData_FuZa d;
  for (int i = 0; i < d.m_nTuCengShu; ++i) {
    CFZTuCeng& t = d.m_TuCeng[i];
    t.m_nQiangDuLeiXing = 1;
    t.m_fTao = 35.0f, t.m_fZengZhang = 2.0f;
  }
  d.Prepare();
  ASSERT_EQ(d.RegionAt(5.0f, -1.0f), d.RegionAt(5.0f, -3.0f));
  const float upper = d.GetC_At(5.0f, -1.0f), lower = d.GetC_At(5.0f, -3.0f);
  EXPECT_GE(upper, 35.0f);
  EXPECT_NEAR(lower - upper, 2.0f * 2.0f, 1e-4f);
  EXPECT_EQ(d.GetFai_At(5.0f, -3.0f), 0.0f);
  float c = -1, f = -1;
  d.GetCFai_At(5.0f, -3.0f, &c, &f);
  EXPECT_FLOAT_EQ(c, lower);
  EXPECT_EQ(f, 0.0f);
  // A strength kind that is neither c-phi nor vane has no strength at all.
  for (int i = 0; i < d.m_nTuCengShu; ++i) d.m_TuCeng[i].m_nQiangDuLeiXing = 2;
  EXPECT_EQ(d.GetC_At(5.0f, -3.0f), 0.0f);
  EXPECT_EQ(d.GetFai_At(5.0f, -3.0f), 0.0f);
  d.FreeCalcStorage();
}

TEST(ComplexLayers, VertexLookupAndInputChecks) {
  CSlipcalData_FuZa d;
  float x, y;
  d.GetPoXianPoint(-1, &x, &y);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 8.0f);
  d.GetPoXianPoint(-2, &x, &y);
  EXPECT_FLOAT_EQ(x, 20.0f);
  d.GetPoXianPoint(-9, &x, &y);  // beyond the slope line: its end
  EXPECT_FLOAT_EQ(x, 20.0f);
  d.GetPoXianPoint(3, &x, &y);
  EXPECT_FLOAT_EQ(x, 8.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
  // A number beyond the seven nodes is the last node: data that skipped the
  // checks stays inside the node table.
  EXPECT_EQ(d.GetPoXianPoint(9, &x, &y), 1);
  EXPECT_FLOAT_EQ(x, -8.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_EQ(d.ValidateData(), 1);

  CSlipcalData_FuZa bad;
  const int closed[] = {1, 2, 3, 1};
  std::copy(closed, closed + 4, bad.m_TuCeng[0].m_nDingDian);
  bad.m_TuCeng[0].m_nDingDianShu = 4;
  ClearMessageLog();
  EXPECT_EQ(bad.ValidateData(), 1);
  const int twice[] = {1, 2, 1, 3};
  std::copy(twice, twice + 4, bad.m_TuCeng[0].m_nDingDian);
  EXPECT_EQ(bad.ValidateData(), 0);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_STREQ(MessageLog().back().text, "第1个地层节点号不正确 !");
}

// The checks before a calculation stop at the first fault and name it.
TEST(ComplexLayers, InputChecksNameTheFirstFault) {
  // Two triangles; the vertical edge 4-5 of the second crosses the edge 1-2 of
  // the first at (2, -10), which is node 7 unless node 7 is moved away.
  auto crossing = [](bool nodeAtCrossing) {
    CSlipcalData_FuZa d;
    const float nodes[7][2] = {{0, -10}, {4, -10}, {2, -6}, {2, -8}, {2, -12}, {6, -12}, {2, -10}};
    for (int i = 0; i < 7; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
    if (!nodeAtCrossing) d.m_JieDian[6].m_fX = 30.0f;
    d.m_nTuCengShu = 2;
    const int a[] = {1, 2, 3}, b[] = {4, 5, 6};
    d.m_TuCeng[0].m_nDingDianShu = d.m_TuCeng[1].m_nDingDianShu = 3;
    std::copy(a, a + 3, d.m_TuCeng[0].m_nDingDian);
    std::copy(b, b + 3, d.m_TuCeng[1].m_nDingDian);
    return d;
  };
  struct Case {
    const char* name;
    std::function<void(CSlipcalData_FuZa&)> edit;
    const char* message;  // null: the data pass
  } cases[] = {
      {"default model", [](CSlipcalData_FuZa&) {}, nullptr},
      {"two corners", [](CSlipcalData_FuZa& d) { d.m_TuCeng[1].m_nDingDianShu = 2; }, "第2个地层边数少于3!"},
      {"node beyond the table", [](CSlipcalData_FuZa& d) { d.m_TuCeng[0].m_nDingDian[2] = 9; },
       "第1个地层中节点号9不存在，请修改后再计算 !"},
      {"closed list", [](CSlipcalData_FuZa& d) {
         const int v[] = {0, 3, -1, 0};
         std::copy(v, v + 4, d.m_TuCeng[2].m_nDingDian);
         d.m_TuCeng[2].m_nDingDianShu = 4;
       }, nullptr},
      {"corner twice", [](CSlipcalData_FuZa& d) { d.m_TuCeng[3].m_nDingDian[2] = 3; }, "第4个地层节点号不正确 !"},
      {"no region", [](CSlipcalData_FuZa& d) { d.m_nTuCengShu = 0; }, "有效地层分界线等于0!"},
      {"lines crossing at a node", [&](CSlipcalData_FuZa& d) { d = crossing(true); }, nullptr},
      {"lines crossing between nodes", [&](CSlipcalData_FuZa& d) { d = crossing(false); }, "线段1 ~ 2与线段4 ~ 5相交!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = std::make_unique<CSlipcalData_FuZa>();
    c.edit(*d);
    ClearMessageLog();
    EXPECT_EQ(d->ValidateData(), c.message ? 0 : 1);
    if (c.message) {
      ASSERT_EQ(MessageLog().size(), 1u);
      EXPECT_STREQ(MessageLog()[0].text, c.message);
    } else {
      EXPECT_TRUE(MessageLog().empty());
    }
  }
}

// Neighbouring regions walk their common edge in opposite directions: it is
// one boundary line.
TEST(ComplexLayers, BoundaryLinesOfTheDefaultModelEachOnce) {
  CSlipcalData_FuZa d;
  std::vector<int> a, b;
  ASSERT_EQ(d.CollectFenJieXian(a, b), 14);
  ASSERT_EQ(a.size(), 14u);
  int edge23 = 0;
  for (size_t i = 0; i < a.size(); ++i) edge23 += (a[i] == 2 && b[i] == 3) || (a[i] == 3 && b[i] == 2);
  EXPECT_EQ(edge23, 1);
  EXPECT_EQ(d.IsNearJieDian(10.0005f, 8.0f, 0.001f), 1);  // a slope vertex
  EXPECT_EQ(d.IsNearJieDian(8.0f, 2.0009f, 0.001f), 1);   // node 3
  EXPECT_EQ(d.IsNearJieDian(8.0f, 2.002f, 0.001f), 0);
}

// A column answers for an x nearer than the key tolerance (strictly). Of two
// columns that both would, the lookup halves the keys and answers with the
// first one it meets; a column taken twice running from one entry is the
// entry's, also when the cache was emptied and refilled in between.
TEST(ComplexLayers, ColumnCacheAnswersAsItsKeysStandInAnyOrder) {
  CSlipcalData_FuZa d;
  d.Prepare();
  struct Case {
    const char* name;
    float tol;
    std::vector<float> keys;
    float x;
    int found;  // the place of the answering key, -1 none
  } cases[] = {
      {"within the tolerance", 0.1f, {10.05f}, 10.0f, 0},
      {"a tenth off is not within a tenth", 0.1f, {10.1f}, 10.0f, -1},
      {"exactly the tolerance off", 0.5f, {10.0f}, 10.5f, -1},
      {"two near: the halving meets the middle key first", 0.3f, {0.0f, 0.5f, 2.0f}, 0.25f, 1},
      {"two near of two keys: the lower", 0.3f, {0.0f, 0.5f}, 0.25f, 0},
      {"two near among five: the first met", 0.3f, {-9.0f, -8.0f, -7.0f, 0.0f, 0.5f}, 0.25f, 3},
      {"beyond every key", 0.3f, {0.0f, 0.5f, 2.0f}, 3.0f, -1},
      {"between two keys, near neither", 0.3f, {0.0f, 0.5f, 2.0f}, 1.0f, -1},
      {"before every key", 0.3f, {0.0f, 0.5f, 2.0f}, -0.31f, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CTuCengColumnCache cache;
    cache.SetTolerance(k.tol);
    // Stored in reverse: the cache keeps them by key.
    for (auto it = k.keys.rbegin(); it != k.keys.rend(); ++it) EXPECT_EQ(cache.Add(*it, d), 1);
    for (size_t i = 0; i < k.keys.size(); ++i) EXPECT_EQ(cache.KeyAt(int(i)), k.keys[i]);
    EXPECT_EQ(cache.Find(k.x), k.found);
  }
  CTuCengColumnCache empty;
  EXPECT_EQ(empty.Find(0.0f), -1);
  // A key equal to a single one finds no place between two keys.
  CTuCengColumnCache one;
  one.SetTolerance(0.1f);
  EXPECT_EQ(one.Add(1.0f, d), 1);
  EXPECT_EQ(one.Add(1.0f, d), 0);
  EXPECT_EQ(one.Size(), 1u);

  // Two abscissas whose columns differ.
  auto column = [](const CSlipcalData_FuZa& c) {
    std::vector<float> v = {float(c.m_nShangCengShu), float(c.m_nXiaCengShu)};
    for (int i = 0; i < c.m_nShangCengShu; ++i) v.push_back(c.m_ShangCeng[i].m_fHouDu);
    for (int i = 0; i < c.m_nXiaCengShu; ++i) v.push_back(c.m_XiaCeng[i].m_fHouDu);
    return v;
  };
  CSlipcalData_FuZa at1(d), at2(d);
  at1.BuildTuZhu(-4.0f);
  at2.BuildTuZhu(15.0f);
  ASSERT_NE(column(at1), column(at2));
  G_TuCengColumnCache.Clear();
  G_TuCengColumnCache.SetTolerance(d.m_fTuTiaoWuCha);
  CSlipcalData_FuZa other(d);
  d.SetTuZhu(-4.0f);  // built: the first entry
  d.SetTuZhu(-4.0f);  // taken from it
  G_TuCengColumnCache.Clear();
  other.SetTuZhu(15.0f);  // built: now the first entry
  d.SetTuZhu(15.0f);
  EXPECT_EQ(column(d), column(at2));
  G_TuCengColumnCache.Clear();
  d.FreeCalcStorage();
}

TEST(ComplexLayers, IndexedRegionLookupEqualsExhaustiveSearchOnRandomPoints) {
  CSlipcalData_FuZa d;
  d.Prepare();
  std::mt19937 rng(27);
  std::uniform_real_distribution<float> ux(d.m_rcFanWei.left - 2.0f, d.m_rcFanWei.right + 2.0f);
  std::uniform_real_distribution<float> uy(d.m_rcFanWei.top - 2.0f, d.m_rcFanWei.bottom + 2.0f);
  for (int i = 0; i < 3000; ++i) {
    const float x = ux(rng), y = uy(rng);
    ASSERT_EQ(d.FindTuCengAt(x, y), d.FindTuCengAt(x, y, true)) << x << "," << y;
    ASSERT_GE(d.RegionAt(x, y), 0);
  }
  // Points on the extent's edges and corners, where a search box beside the
  // point finds nothing.
  const CFRect r = d.m_rcFanWei;
  for (float x : {r.left, r.right, 0.5f * (r.left + r.right)})
    for (float y : {r.top, r.bottom, 0.5f * (r.top + r.bottom)}) {
      EXPECT_EQ(d.FindTuCengAt(x, y), d.FindTuCengAt(x, y, true));
      EXPECT_GE(d.RegionAt(x, y), 0);
    }
  d.FreeCalcStorage();
}

// The region tree lives for one calculation: none before Prepare, one over the
// extent holding every region after it (shared by a copy working for a search
// thread, which finds the same regions), none after FreeCalcStorage.
TEST(ComplexLayers, TheRegionTreeLivesFromPrepareToFreeCalcStorage) {
  CSlipcalData_FuZa d;
  EXPECT_EQ(d.m_pQuadTree, nullptr);
  d.Prepare();
  ASSERT_NE(d.m_pQuadTree, nullptr);
  EXPECT_EQ(d.m_pQuadTree->GetItemCount(), d.m_nTuCengShu);
  const CFRect& e = d.m_pQuadTree->GetExtent();
  EXPECT_EQ(std::tie(e.left, e.top, e.right, e.bottom),
            std::tie(d.m_rcFanWei.left, d.m_rcFanWei.top, d.m_rcFanWei.right, d.m_rcFanWei.bottom));
  // Every region is listed by the leaves its outline reaches: near each vertex.
  for (int r = 0; r < d.m_nTuCengShu; ++r)
    for (int k = 0; k < d.m_TuCeng[r].m_nDingDianShu; ++k) {
      float x = 0, y = 0;
      d.GetPoXianPoint(d.m_TuCeng[r].m_nDingDian[k], &x, &y);
      std::vector<int> near;
      d.m_pQuadTree->Find(CFRect(x - 0.01f, y - 0.01f, x + 0.01f, y + 0.01f), near);
      EXPECT_NE(std::find(near.begin(), near.end(), r), near.end()) << "region " << r + 1 << " vertex " << k + 1;
    }
  const CSlipcalData_FuZa worker(d);
  EXPECT_EQ(worker.m_pQuadTree, d.m_pQuadTree);
  EXPECT_EQ(worker.FindTuCengAt(12.0f, 1.0f), d.FindTuCengAt(12.0f, 1.0f, true));
  d.FreeCalcStorage();
  EXPECT_EQ(d.m_pQuadTree, nullptr);
  EXPECT_EQ(d.FindTuCengAt(12.0f, 1.0f), worker.FindTuCengAt(12.0f, 1.0f)) << "without the tree every region is tried";
}

// Resolved points are remembered for one prepared state only: two slopes
// prepared side by side, or a slope changed and prepared again, each get
// their own regions.
TEST(ComplexLayers, PointCacheAnswersOnlyForTheStateThatFilledIt) {
  CSlipcalData_FuZa a = TwoBondRegions(), b = TwoBondRegions();
  // b's lower region is the upper one's mirror in the table order.
  std::swap(b.m_TuCeng[0], b.m_TuCeng[1]);
  a.Prepare();
  b.Prepare();
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> ux(0.5f, 29.5f), uy(-9.5f, 9.5f);
  for (int k = 0; k < 400; ++k) {
    const float x = ux(gen), y = std::min(uy(gen), x - 0.2f);  // under the ground
    const int ra = a.RegionAt(x, y), rb = b.RegionAt(x, y);
    ASSERT_EQ(ra, a.FindTuCengAt(x, y, true)) << x << "," << y;
    ASSERT_EQ(rb, b.FindTuCengAt(x, y, true)) << x << "," << y;
    EXPECT_EQ(a.RegionAt(x, y), ra);  // asked again: from the cache
  }
  EXPECT_GT(G_TuCengPointCache.Size(), 0u);
  // Changed and prepared again, the old answers are gone.
  ASSERT_EQ(a.RegionAt(20.0f, 0.0f), 1);
  a.m_JieDian[0].m_fY = a.m_JieDian[1].m_fY = -5.0f;
  a.m_JieDian[0].m_fX = 0.0f;
  a.m_TuCeng[1].m_nDingDianShu = 4;
  const int lower[] = {1, 2, 3, 4};
  std::copy(std::begin(lower), std::end(lower), a.m_TuCeng[1].m_nDingDian);
  a.m_TuCeng[0].m_nDingDianShu = 5;
  const int upper[] = {0, -1, -2, 2, 1};
  std::copy(std::begin(upper), std::end(upper), a.m_TuCeng[0].m_nDingDian);
  a.Prepare();
  EXPECT_EQ(a.RegionAt(20.0f, 0.0f), 0);
  a.FreeCalcStorage();
  b.FreeCalcStorage();
  EXPECT_EQ(G_TuCengPointCache.Size(), 0u);
}

TEST(ComplexLayers, BoundaryPointTakesTheWeakerRegion) {
  CSlipcalData_FuZa d;
  d.m_TuCeng[2].m_fC = 5.0f;   // region 3: 0, 3, -1
  d.m_TuCeng[3].m_fC = 50.0f;  // region 4: 3, 5, -2, -1 shares edge 3 -> -1
  d.Prepare();
  // The middle of the shared edge (8, 2)-(10, 8).
  EXPECT_EQ(d.FindTuCengAt(9.0f, 5.0f), 2);
  d.m_TuCeng[2].m_fC = 80.0f;
  EXPECT_EQ(d.FindTuCengAt(9.0f, 5.0f), 3);
  d.FreeCalcStorage();
}

// On the model's bottom edge, 5 µm below it, where regions 1 and 2 meet at
// node 2 (9, -6): the point is on both edges, and the weaker region holds it,
// prepared or not.
TEST(ComplexLayers, PointOnTheOuterEdgeJustOutsideTheExtentIsOnItsRegions) {
  CSlipcalData_FuZa d;
  d.m_TuCeng[0].m_fC = 50.0f;
  d.m_TuCeng[1].m_fC = 5.0f;
  d.m_bKaoLvShui = 0;
  const float x = 9.0f, y = -6.000005f;
  EXPECT_EQ(d.FindTuCengAt(x, y), 1);
  d.Prepare();
  ASSERT_LT(y, d.m_rcFanWei.top);
  EXPECT_EQ(d.FindTuCengAt(x, y), 1);
  EXPECT_EQ(d.FindTuCengAt(x, y, true), 1);
  EXPECT_EQ(d.FindTuCengAt(x, -6.5f), -1);
  d.FreeCalcStorage();
}

TEST(ComplexLayers, CachedColumnEqualsAFreshBuild) {
  CSlipcalData_FuZa d;
  d.Prepare();
  G_TuCengColumnCache.Clear();
  G_TuCengColumnCache.SetTolerance(d.m_fTuTiaoWuCha);
  for (float x : {-4.0f, 0.5f, 8.0f, 9.37f, 15.0f, 22.0f}) {
    d.SetTuZhu(x);  // builds and stores
    d.BuildTuZhu(x + 3.0f);
    d.SetTuZhu(x + 0.004f);  // within the key tolerance: from the cache
    CSlipcalData_FuZa fresh(d);
    fresh.BuildTuZhu(x);
    ASSERT_EQ(d.m_nShangCengShu, fresh.m_nShangCengShu) << x;
    ASSERT_EQ(d.m_nXiaCengShu, fresh.m_nXiaCengShu) << x;
    for (int i = 0; i < d.m_nShangCengShu; ++i) {
      EXPECT_FLOAT_EQ(d.m_ShangCeng[i].m_fHouDu, fresh.m_ShangCeng[i].m_fHouDu);
      EXPECT_FLOAT_EQ(d.m_ShangCeng[i].m_fC, fresh.m_ShangCeng[i].m_fC);
    }
    for (int i = 0; i < d.m_nXiaCengShu; ++i) {
      EXPECT_FLOAT_EQ(d.m_XiaCeng[i].m_fHouDu, fresh.m_XiaCeng[i].m_fHouDu);
      EXPECT_FLOAT_EQ(d.m_XiaCeng[i].m_fZhongDu, fresh.m_XiaCeng[i].m_fZhongDu);
    }
  }
  EXPECT_EQ(G_TuCengColumnCache.Size(), 6u);  // the second asks were answered from the cache
  G_TuCengColumnCache.Clear();
  d.FreeCalcStorage();
}

// The tolerance 0 switches the column cache off; a full one drops the
// columns of its smallest and largest keys to take the next; the counters
// are those the calculation reports.
TEST(ComplexLayers, ColumnCacheOffAtZeroToleranceAndFullDropsItsEnds) {
  CSlipcalData_FuZa d;
  d.Prepare();
  CTuCengColumnCache cache;
  EXPECT_FLOAT_EQ(cache.Tolerance(), 0.1f);
  cache.SetTolerance(0.0f);
  EXPECT_EQ(cache.Add(1.0f, d), 0);
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Find(1.0f), -1);
  EXPECT_EQ(cache.StoreCount(), 0);

  cache.SetTolerance(0.1f);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(cache.Add(float(i), d), 1);
  EXPECT_EQ(cache.Find(0.0f), 0);
  EXPECT_EQ(cache.Find(4999.0f), 4999);
  EXPECT_EQ(cache.Add(2500.5f, d), 1);
  EXPECT_EQ(cache.Size(), 4999u);
  EXPECT_EQ(cache.Find(0.0f), -1);
  EXPECT_EQ(cache.Find(4999.0f), -1);
  EXPECT_EQ(cache.KeyAt(0), 1.0f);
  EXPECT_EQ(cache.KeyAt(4998), 4998.0f);
  EXPECT_EQ(cache.KeyAt(cache.Find(2500.5f)), 2500.5f);
  EXPECT_EQ(cache.StoreCount(), 5001);

  // The data's column routine: built and stored, then taken from the cache.
  G_TuCengColumnCache.Clear();
  G_TuCengColumnCache.SetTolerance(0.1f);
  d.SetTuZhu(8.0f);
  d.SetTuZhu(8.05f);
  d.SetTuZhu(8.02f);
  d.SetTuZhu(9.0f);
  EXPECT_EQ(G_TuCengColumnCache.StoreCount(), 2);
  EXPECT_EQ(G_TuCengColumnCache.HitCount(), 2);
  G_TuCengColumnCache.Clear();
  EXPECT_EQ(G_TuCengColumnCache.StoreCount(), 0);
  EXPECT_EQ(G_TuCengColumnCache.HitCount(), 0);
  d.FreeCalcStorage();
}

// Every column the cache answers with is copied into the two tables, also
// when the same entry answered the ask before and the tables were written
// since: they hold the stored column, not what was left in them.
TEST(ComplexLayers, EveryColumnFromTheCacheIsCopiedIntoTheTables) {
  CSlipcalData_FuZa d;
  d.Prepare();
  G_TuCengColumnCache.Clear();
  G_TuCengColumnCache.SetTolerance(0.1f);
  d.SetTuZhu(8.0f);  // built and stored
  const CSlipcalData_FuZa built(d);
  ASSERT_GT(built.m_nShangCengShu + built.m_nXiaCengShu, 0);
  for (const float x : {8.02f, 8.03f, 7.95f}) {
    SCOPED_TRACE(x);
    for (int i = 0; i < CSlipcalData_FuZa::kMaxColumn; ++i) d.m_ShangCeng[i].m_fC = d.m_XiaCeng[i].m_fHouDu = -1.0f;
    d.m_nShangCengShu = d.m_nXiaCengShu = 0;
    d.SetTuZhu(x);
    ASSERT_EQ(d.m_nShangCengShu, built.m_nShangCengShu);
    ASSERT_EQ(d.m_nXiaCengShu, built.m_nXiaCengShu);
    for (int i = 0; i < d.m_nShangCengShu; ++i) EXPECT_EQ(d.m_ShangCeng[i].m_fC, built.m_ShangCeng[i].m_fC) << i;
    for (int i = 0; i < d.m_nXiaCengShu; ++i) EXPECT_EQ(d.m_XiaCeng[i].m_fHouDu, built.m_XiaCeng[i].m_fHouDu) << i;
  }
  EXPECT_EQ(G_TuCengColumnCache.StoreCount(), 1);
  EXPECT_EQ(G_TuCengColumnCache.HitCount(), 3);
  G_TuCengColumnCache.Clear();
  d.FreeCalcStorage();
}

// A stored point answers only once the index is rebuilt over it, and only
// nearer than its tolerance of 0.00001; a full cache drops its newest and
// its oldest point to take the next.
TEST(ComplexLayers, PointCacheFindsOnlyIndexedPointsNearerThanItsTolerance) {
  CTuCengPointCache cache;
  EXPECT_EQ(cache.Find(1.0f, 1.0f), -1);
  EXPECT_EQ(cache.Add(1.0f, 1.0f, 3), 1);
  EXPECT_EQ(cache.Find(1.0f, 1.0f), -1);  // no index yet
  EXPECT_EQ(cache.Rebuild(), 1);
  EXPECT_EQ(cache.Find(1.0f, 1.0f), 3);
  EXPECT_EQ(cache.Find(1.000005f, 1.0f), 3);
  EXPECT_EQ(cache.Find(1.00002f, 1.0f), -1);
  EXPECT_EQ(cache.Find(1.000008f, 1.000008f), -1);  // within the box, not the distance
  EXPECT_EQ(cache.Add(2.0f, 2.0f, 4), 1);
  EXPECT_EQ(cache.Find(2.0f, 2.0f), -1);  // stored after the rebuild
  EXPECT_EQ(cache.Rebuild(), 2);
  EXPECT_EQ(cache.Find(2.0f, 2.0f), 4);
  EXPECT_EQ(cache.Find(5.0f, 5.0f), -1);  // beyond the extent
  cache.Clear();
  EXPECT_FALSE(cache.HasIndex());
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Find(1.0f, 1.0f), -1);

  for (int i = 0; i < 5000; ++i) cache.Add(float(i), 0.0f, i % 7);
  cache.Add(-3.0f, -3.0f, 5);
  EXPECT_EQ(cache.Size(), 4999u);
  EXPECT_EQ(cache.StoreCount(), 5001);
  cache.Rebuild();
  EXPECT_EQ(cache.Find(0.0f, 0.0f), -1);     // the oldest
  EXPECT_EQ(cache.Find(4999.0f, 0.0f), -1);  // the newest before it
  EXPECT_EQ(cache.Find(4998.0f, 0.0f), 4998 % 7);
  EXPECT_EQ(cache.Find(-3.0f, -3.0f), 5);
}

// A point cache set to hold fewer points gives up its newest and its oldest at
// that many, not at the 5000 it starts with.
TEST(ComplexLayers, PointCacheHoldsAtMostItsOwnCapacity) {
  CTuCengPointCache cache;
  EXPECT_EQ(cache.Capacity(), 5000);
  cache.SetCapacity(3);
  for (int i = 1; i <= 4; ++i) cache.Add(float(i), 0.0f, 10 + i);
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.StoreCount(), 4);
  EXPECT_EQ(cache.Rebuild(), 2);
  const int expected[] = {-1, 12, -1, 14};  // the oldest and the newest before the fourth went
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(cache.Find(float(i), 0.0f), expected[i - 1]) << "point " << i;
}

TEST(ComplexLayers, GapInNoRegionIsCutIntoThinPartsOfTheNearestRegions) {
  CSlipcalData_FuZa d;
  d.m_nJieDianShu = 8;
  const float nodes[8][2] = {{-10, 0}, {30, 0}, {30, -2}, {-10, -2}, {-10, -4}, {30, -4}, {30, -10}, {-10, -10}};
  for (int i = 0; i < 8; ++i) {
    d.m_JieDian[i].m_fX = nodes[i][0];
    d.m_JieDian[i].m_fY = nodes[i][1];
  }
  d.m_nTuCengShu = 2;
  const int a[] = {4, 3, 2, 1}, b[] = {8, 7, 6, 5};
  d.m_TuCeng[0].m_nDingDianShu = 4;
  std::copy(a, a + 4, d.m_TuCeng[0].m_nDingDian);
  d.m_TuCeng[0].m_fC = 11.0f;
  d.m_TuCeng[1].m_nDingDianShu = 4;
  std::copy(b, b + 4, d.m_TuCeng[1].m_nDingDian);
  d.m_TuCeng[1].m_fC = 33.0f;
  d.BuildTuZhu(5.0f);
  // Ten parts of 0.2 m across the gap, the upper five nearer the upper region.
  ASSERT_EQ(d.m_nXiaCengShu, 2);
  EXPECT_NEAR(d.m_XiaCeng[0].m_fHouDu, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(d.m_XiaCeng[0].m_fC, 11.0f);
  EXPECT_NEAR(d.m_XiaCeng[1].m_fHouDu, 7.0f, 1e-4f);
  EXPECT_FLOAT_EQ(d.m_XiaCeng[1].m_fC, 33.0f);
}

TEST(ComplexLayers, MirrorOfTheDefaultModel) {
  CSlipcalData_FuZa d;
  CSlipcalData_FuZa m;
  d.Assign(&m);
  EXPECT_FLOAT_EQ(m.m_JieDian[0].m_fX, 26.0f);
  EXPECT_FLOAT_EQ(m.m_JieDian[0].m_fY, -13.0f);
  EXPECT_EQ(m.m_TuCeng[2].m_nDingDian[0], -1);
  EXPECT_EQ(m.m_TuCeng[2].m_nDingDian[1], 3);
  EXPECT_EQ(m.m_TuCeng[2].m_nDingDian[2], -2);
  EXPECT_FLOAT_EQ(m.m_PoXian[0].m_fDy, 0.0f);
  EXPECT_FLOAT_EQ(m.m_PoXian[1].m_fDy, -8.0f);
}

// A mirror made while its source is being calculated is not in a calculation: it
// holds no region tree, and its regions are found where the mirror has them.
TEST(ComplexLayers, AMirrorOfAPreparedSlopeFindsItsOwnRegions) {
  CSlipcalData_FuZa d, expected, m;
  d.Assign(&expected);  // mirrored before any calculation
  d.Prepare();
  d.Assign(&m);
  EXPECT_EQ(m.m_pQuadTree, nullptr);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> ux(-5.0f, 30.0f), uy(-10.0f, 8.0f);
  int differ = 0;
  for (int i = 0; i < 400; ++i) {
    const float x = ux(rng), y = uy(rng);
    differ += d.FindTuCengAt(x, y) != expected.FindTuCengAt(x, y);
    ASSERT_EQ(m.FindTuCengAt(x, y), expected.FindTuCengAt(x, y)) << x << "," << y;
  }
  EXPECT_GT(differ, 0) << "the mirror's regions lie elsewhere than the source's";
  d.FreeCalcStorage();
}

TEST(ComplexLayers, MirroringTwiceGivesTheOriginal) {
  suite_test::TempDir dir("slipcal_mirror");
  CSlipcalData_FuZa d;
  d.m_bKaoLvShui = 1;
  d.m_fPoWaiShuiWei = 1.75f;
  d.m_nPoXianShu = 3;
  d.m_PoXian[2].m_fDx = 6.0f;
  d.m_PoXian[2].m_fDy = 2.5f;
  d.m_PoXian[2].m_nChaoZaiShu = 1;
  d.m_PoXian[2].m_ChaoZai[0].m_fQ1 = 10.0f;
  d.m_PoXian[2].m_ChaoZai[0].m_fJiaoDu = 250.0f;
  d.m_TuCeng[4].m_fFai = 31.0f;
  CSlipcalData_FuZa once, twice;
  d.Assign(&once);
  once.Assign(&twice);
  const std::string original = slipcal_test::SaveToString(d, dir, "a.wd3");
  EXPECT_NE(slipcal_test::SaveToString(once, dir, "b.wd3"), original);
  EXPECT_EQ(slipcal_test::FirstDifference(slipcal_test::SaveToString(twice, dir, "a.wd3"), original), "");
}

// A surcharge moves to the mirrored place on its segment, its two loads
// change ends and its direction turns about the vertical; one reaching past
// the segment's far end starts at its near end.
TEST(ComplexLayers, MirroredSurchargesTakeTheirPlaceFromTheSegmentsOtherEnd) {
  const struct {
    float juLi, kuanDu, jiaoDu;
    float juLiAfter, jiaoDuAfter;
  } cases[] = {
      {1.0f, 2.0f, 250.0f, 3.5f, 290.0f},  // 6.5 - (1 + 2); 180 - 250 < 0: + 360
      {4.0f, 5.0f, 90.0f, 0.0f, 90.0f},    // 6.5 - 9 < 0: at the near end
      {0.0f, 6.5f, 0.0f, 0.0f, 180.0f},    // the whole segment
      {2.0f, 0.5f, 180.0f, 4.0f, 0.0f},
  };
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 3;
  d.m_PoXian[2].m_fDx = 6.0f, d.m_PoXian[2].m_fDy = 2.5f;  // 6.5 m long
  d.m_PoXian[2].m_nChaoZaiShu = static_cast<int>(std::size(cases));
  for (size_t k = 0; k < std::size(cases); ++k) {
    CWDChaoZai& q = d.m_PoXian[2].m_ChaoZai[k];
    q.m_fJuLi = cases[k].juLi, q.m_fKuanDu = cases[k].kuanDu, q.m_fJiaoDu = cases[k].jiaoDu;
    q.m_fQ1 = 10.0f + static_cast<float>(k), q.m_fQ2 = 30.0f + static_cast<float>(k);
  }
  CSlipcalData_FuZa m;
  ASSERT_EQ(d.Assign(&m), 1);
  // The last segment becomes the first, rising as it fell.
  ASSERT_EQ(m.m_PoXian[0].m_nChaoZaiShu, static_cast<int>(std::size(cases)));
  EXPECT_FLOAT_EQ(m.m_PoXian[0].m_fDy, -2.5f);
  for (size_t k = 0; k < std::size(cases); ++k) {
    const CWDChaoZai& q = m.m_PoXian[0].m_ChaoZai[k];
    EXPECT_NEAR(q.m_fJuLi, cases[k].juLiAfter, 1e-5f) << k;
    EXPECT_FLOAT_EQ(q.m_fKuanDu, cases[k].kuanDu) << k;
    EXPECT_FLOAT_EQ(q.m_fJiaoDu, cases[k].jiaoDuAfter) << k;
    EXPECT_FLOAT_EQ(q.m_fQ1, 30.0f + static_cast<float>(k)) << k;
    EXPECT_FLOAT_EQ(q.m_fQ2, 10.0f + static_cast<float>(k)) << k;
  }
}

TEST(ComplexLayers, MirrorMovesTheWaterLineBeforeDrawdownWithTheCurrentOne) {
  CSlipcalData_FuZa d;
  d.m_bKaoLvShui = 1;
  d.m_nShuiXianShu = 3;
  d.m_fShuiXianX0 = 3.0f, d.m_fShuiXianY0 = 2.0f;
  const float seg[3][2] = {{4, 0}, {6, 3}, {8, 1}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = seg[i][0], d.m_ShuiXian[i].m_fDy = seg[i][1];
  // Before drawdown the same line: the mirror must put both in the same place.
  d.m_nShuiXianQianShu = d.m_nShuiXianShu;
  d.m_fShuiXianQianX0 = d.m_fShuiXianX0, d.m_fShuiXianQianY0 = d.m_fShuiXianY0;
  for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i] = d.m_ShuiXian[i];
  CSlipcalData_FuZa m;
  ASSERT_EQ(d.Assign(&m), 1);
  ASSERT_NE(m.m_fShuiXianX0, d.m_fShuiXianX0);
  EXPECT_FLOAT_EQ(m.m_fShuiXianQianX0, m.m_fShuiXianX0);
  EXPECT_FLOAT_EQ(m.m_fShuiXianQianY0, m.m_fShuiXianY0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(m.m_ShuiXianQian[i].m_fDx, m.m_ShuiXian[i].m_fDx) << i;
    EXPECT_FLOAT_EQ(m.m_ShuiXianQian[i].m_fDy, m.m_ShuiXian[i].m_fDy) << i;
  }
}

// A slope of a 10 m flat toe, a 10 m rise over 10 m and a crest; `split`
// cuts the toe in two without changing the ground.
void ToeRiseCrest(CSlipcalData& d, bool split = false) {
  const float seg[][2] = {{10, 0}, {10, 10}, {20, 0}};
  const float cut[][2] = {{4, 0}, {6, 0}, {10, 10}, {20, 0}};
  d.m_nPoXianShu = split ? 4 : 3;
  for (int i = 0; i < d.m_nPoXianShu; ++i) {
    d.m_PoXian[i].m_fDx = split ? cut[i][0] : seg[i][0];
    d.m_PoXian[i].m_fDy = split ? cut[i][1] : seg[i][1];
  }
}

TEST(SlopeGeometry, ShallowCircleByTheDepthItCuts) {
  // Circle over the flat toe: chord 2·6.633 on y = 0, its segment 2 m deep.
  struct Case {
    const char* name;
    bool split;
    float least, cx, cy, r;
    int shallow;
  } cases[] = {
      {"NoLeastDepth", false, 0.0f, 5.0f, 10.0f, 10.02f, 0},
      {"OneSegmentDeepEnough", false, 1.9f, 5.0f, 10.0f, 12.0f, 0},
      {"OneSegmentTooShallow", false, 2.1f, 5.0f, 10.0f, 12.0f, 1},
      {"SplitToeSameDepth", true, 1.9f, 5.0f, 10.0f, 12.0f, 0},
      {"SplitToeTooShallow", true, 2.1f, 5.0f, 10.0f, 12.0f, 1},
      {"ThroughTheRiseDeep", false, 2.0f, 12.0f, 18.0f, 16.0f, 0},
      {"GrazingTheToe", false, 0.5f, 5.0f, 10.0f, 10.05f, 1},
  };
  for (const Case& c : cases) {
    CSlipcalData_DengHou d;
    ToeRiseCrest(d, c.split);
    d.m_fZuiXiaoShiGao = c.least;
    EXPECT_EQ(d.IsYuanHuTaiQian(c.cx, c.cy, c.r), c.shallow) << c.name;
  }
}

// A circle that passes within 0.5 mm of a vertex: the depth check takes the
// ground's crossings to 0.1 mm, so that vertex is not both its entry and its
// exit; the circle leaves the ground at the crest and cuts more than 2 m deep.
TEST(SlopeGeometry, ShallowCheckDoesNotExitAtTheVertexItEnteredBy) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 3;
  const float seg[][2] = {{10, 4}, {7, 8}, {1, 1}};
  for (int i = 0; i < 3; ++i) d.m_PoXian[i].m_fDx = seg[i][0], d.m_PoXian[i].m_fDy = seg[i][1];
  const float cx = 7.982377f, cy = 14.814867f, r = 11.001575f;
  const struct {
    float least;
    int shallow;
  } cases[] = {{0.5f, 0}, {2.0f, 0}, {3.0f, 1}};
  for (const auto& c : cases) {
    d.m_fZuiXiaoShiGao = c.least;
    EXPECT_EQ(d.IsYuanHuTaiQian(cx, cy, r), c.shallow) << c.least;
  }
}

// A circle passing a fraction of a millimetre below a vertex crosses the first
// segment just before it; the next segment's line meets the circle just behind
// the vertex, off that segment. Taken as a crossing it closed a slip of no width
// at the vertex, and the search then dropped a circle that cuts 9 m of ground.
TEST(SlopeGeometry, CircleNearAVertexLeavesWhereItLeavesTheGround) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 3;
  const float seg[][2] = {{10, 4}, {7, 8}, {1, 1}};
  for (int i = 0; i < 3; ++i) d.m_PoXian[i].m_fDx = seg[i][0], d.m_PoXian[i].m_fDy = seg[i][1];
  const struct {
    const char* name;
    float cx, cy, r, x1, y1, x2, y2;
  } cases[] = {
      {"JustBelowTheVertex", 7.982377f, 14.814867f, 11.001575f, 9.9993f, 3.9997f, 18.8332f, 13.0f},
      {"ThroughTheVertex", 10.0f, 14.0f, 10.0f, 10.0f, 4.0f, 19.9499f, 13.0f},
  };
  for (const auto& c : cases) {
    float x1, y1, x2, y2;
    ASSERT_EQ(d.GetArcEntryExit(c.cx, c.cy, c.r, &x1, &y1, &x2, &y2), 1) << c.name;
    EXPECT_NEAR(x1, c.x1, 2e-4f) << c.name;
    EXPECT_NEAR(y1, c.y1, 2e-4f) << c.name;
    EXPECT_NEAR(x2, c.x2, 2e-4f) << c.name;
    EXPECT_NEAR(y2, c.y2, 2e-4f) << c.name;
    // The given slip surface made of it reaches the same exit.
    ASSERT_EQ(d.ArcToHuaMian(c.cx, c.cy, c.r, 4), 1) << c.name;
    float x, y;
    d.GetHuaMianPoint(3, &x, &y);
    EXPECT_NEAR(x, c.x2, 2e-4f) << c.name;
  }
}

TEST(SlopeGeometry, SlicesDivideWhereTheWaterChanges) {
  CSlipcalData_DengHou d;
  ToeRiseCrest(d);
  d.m_nShuiXianShu = 2;
  d.m_fShuiXianX0 = -5.0f;
  d.m_fShuiXianY0 = -1.0f;
  d.m_ShuiXian[0].m_fDx = 17.0f, d.m_ShuiXian[0].m_fDy = 0.0f;
  d.m_ShuiXian[1].m_fDx = 20.0f, d.m_ShuiXian[1].m_fDy = 4.0f;
  d.m_fPoWaiShuiWei = -2.0f;
  const float pi = 3.14159265f;
  auto has = [](const std::vector<float>& l, float x) {
    return std::any_of(l.begin(), l.end(), [x](float v) { return std::fabs(v - x) < 2e-3f; });
  };
  std::vector<float> list;
  d.m_bKaoLvShui = 0;
  EXPECT_EQ(d.GetArcSurfaceIntersections(list, 15, 12, 15, pi, 2 * pi), 0);
  EXPECT_EQ(d.GetLineSurfaceIntersections(list, 0, 0, 30, 10), 0);
  EXPECT_TRUE(list.empty());

  d.m_bKaoLvShui = 1;
  d.m_nGuiFan = 1;  // a code whose outside level stands on the slip surface
  ASSERT_EQ(d.GetArcSurfaceIntersections(list, 15, 12, 15, pi, 2 * pi), 1);
  EXPECT_TRUE(has(list, 15.0f - std::sqrt(56.0f)));  // the water line y = -1 on the arc
  EXPECT_TRUE(has(list, 12.0f));                     // a water-line vertex
  EXPECT_TRUE(has(list, 15.0f - std::sqrt(29.0f)));  // the outside level y = -2
  EXPECT_TRUE(has(list, 15.0f + std::sqrt(29.0f)));
  d.m_nGuiFan = 0;
  list.clear();
  d.GetArcSurfaceIntersections(list, 15, 12, 15, pi, 2 * pi);
  EXPECT_FALSE(has(list, 15.0f - std::sqrt(29.0f)));

  // A straight segment from (0, -3) to (30, 3) meets y = -1 at x = 10 below the toe.
  list.clear();
  ASSERT_EQ(d.GetLineSurfaceIntersections(list, 0, -3, 30, 3), 1);
  EXPECT_TRUE(has(list, 10.0f));
  EXPECT_TRUE(has(list, 12.0f));
}

// A mirrored slope calculates with its own field: the source's field turned
// as the slope was, stored beside the target's file; the source's file stays.
TEST(ComplexLayers, MirroredSlopeCarriesItsOwnMirroredField) {
  suite_test::TempDir dir("slipcal_mirror_field");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString(dir.Folder().c_str());
  const std::string field =
      "3,1\n0.0,0.0,10.0,1.0\n4.0,0.0,30.0,2.0\n0.0,4.0,50.0,3.0\n1,2,3\n";
  suite_test::WriteFile(dir.File("Src_SLC.DAT"), field);
  CSlipcalData_FuZa d;
  d.m_strName = "Src";
  d.m_bKaoLvShui = 1;
  d.m_bShenTouKongXiShuiYa = 1;
  d.m_bZongYingLi = 0;  // effective stresses: the pore pressure counts
  ASSERT_EQ(d.NeedPorePressureField(), 1);
  float X = 0, Y = 0;
  for (int i = 0; i < d.m_nPoXianShu; ++i) X += d.m_PoXian[i].m_fDx, Y += d.m_PoXian[i].m_fDy;
  // Fresh targets that know only the file they are to be saved as.
  CSlipcalData_FuZa once, twice;
  const std::string oncePath = dir.File("Mir.WD3"), twicePath = dir.File("Back.WD3");
  once.SetFileName_(oncePath.c_str());
  ASSERT_EQ(d.Assign(&once), 1);
  EXPECT_EQ(std::string(once.GetFileName()), oncePath);
  EXPECT_EQ(std::string(once.m_strName), "Src");
  // Opened as an item of its own, the mirrored file brings its companion as the item's field.
  once.m_strName = "Mir";
  std::filesystem::copy_file(oncePath + ".SLC", dir.File("Mir_SLC.DAT"));
  twice.SetFileName_(twicePath.c_str());
  ASSERT_EQ(once.Assign(&twice), 1);

  auto load = [](const std::string& file, CChang& c) {
    FILE* fp = std::fopen(file.c_str(), "rt");
    const int ok = fp && c.LoadData(fp);
    if (fp) std::fclose(fp);
    return ok;
  };
  CChang src, mir, back;
  ASSERT_EQ(d.LoadPorePressureField(src), 1);
  ASSERT_EQ(load(oncePath + ".SLC", mir), 1);
  ASSERT_EQ(load(twicePath + ".SLC", back), 1);
  ASSERT_EQ(mir.m_aNode.size(), 3u);
  EXPECT_FLOAT_EQ(mir.m_aNode[1].x, X - 4.0f);
  EXPECT_FLOAT_EQ(mir.m_aNode[2].y, 4.0f - Y);
  // The corners keep their sense of rotation (counter-clockwise here).
  auto turn = [](const CChang& c) {
    const CChangNode &a = c.m_aNode[c.m_aTri[0].n[0] - 1], &b = c.m_aNode[c.m_aTri[0].n[1] - 1],
                     &e = c.m_aNode[c.m_aTri[0].n[2] - 1];
    return (b.x - a.x) * (e.y - a.y) - (e.x - a.x) * (b.y - a.y);
  };
  EXPECT_GT(turn(src), 0.0f);
  EXPECT_GT(turn(mir), 0.0f);
  for (int sel : {0, 1})
    for (auto [x, y] : {std::pair{1.0f, 1.0f}, std::pair{0.5f, 2.0f}, std::pair{3.0f, 0.5f}}) {
      src.m_nValueIndex = mir.m_nValueIndex = back.m_nValueIndex = sel;
      EXPECT_NEAR(mir.Get_Value(X - x, y - Y), src.Get_Value(x, y), 1e-3f);
      EXPECT_NEAR(back.Get_Value(x, y), src.Get_Value(x, y), 1e-3f);
    }
  EXPECT_EQ(suite_test::ReadFile(dir.File("Src_SLC.DAT")), field);

  // A source without its field is mirrored without one, silently.
  ClearMessageLog();
  CSlipcalData_FuZa lone = d, target;
  lone.m_strName = "Lone";
  target.SetFileName_(dir.File("Target.WD3").c_str());
  ASSERT_EQ(lone.Assign(&target), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("Target.WD3.SLC")));
  EXPECT_TRUE(MessageLog().empty());
  G_strWorkPath = saved;
}

TEST(ComplexLayers, EditorExportLoadsItsModel) {
  CSlipcalData_FuZa d;
  char path[] = SUITE_TEST_DATA "toslipcal.wd3";
  ASSERT_EQ(d.ReadModelerFile(path), 1);
  EXPECT_EQ(d.m_nPoXianShu, 2);
  EXPECT_EQ(d.m_nJieDianShu, 3);
  EXPECT_FLOAT_EQ(d.m_JieDian[2].m_fX, 12.0f);
  EXPECT_EQ(d.m_JieDian[2].m_nBianHao, 3);
  EXPECT_EQ(d.m_nTuCengShu, 1);
  EXPECT_EQ(d.m_TuCeng[0].m_nDingDianShu, 4);
  EXPECT_EQ(d.m_bKaoLvShui, 1);
  EXPECT_FLOAT_EQ(d.m_fPoWaiShuiWei, 1.0f);
  EXPECT_EQ(d.m_nJinDaiShu, 1);
  EXPECT_EQ(d.m_nJinDaiLeiXing, 2);
  EXPECT_EQ(d.ValidateData(), 1);
}

}  // namespace

namespace {

TEST(UniformLayers, AnchorageCrossingEveryBoundaryFitsItsPartTable) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 1;
  d.m_PoXian[0].m_fDx = 1.0f;
  d.m_PoXian[0].m_fDy = 60.0f;
  d.m_nShangCengShu = d.m_nXiaCengShu = CSlipcalData_DengHou::kMaxCeng;
  for (int i = 0; i < CSlipcalData_DengHou::kMaxCeng; ++i) {
    d.m_ShangCeng[i].m_fHouDu = 1.0f;
    d.m_ShangCeng[i].m_fNianJieQiangDu = 100.0f + i;
    d.m_XiaCeng[i].m_fHouDu = 1.0f;
    d.m_XiaCeng[i].m_fNianJieQiangDu = 200.0f + i;
  }
  // A steep strip from high on the face down through all 100 boundaries.
  d.m_fJinDaiTouX[0] = 0.9f;
  d.m_fJinDaiTouY[0] = 54.0f;
  d.m_fJinDaiWeiX[0] = 30.0f;
  d.m_fJinDaiWeiY[0] = -60.0f;
  int parts = 0;
  d.GetMaoGuFenDuan(0, &parts);
  ASSERT_EQ(parts, 101);
  EXPECT_FLOAT_EQ(d.m_fFenDuanQiangDu[0], 149.0f);  // the last upper layer holds the head
  EXPECT_FLOAT_EQ(d.m_fFenDuanQiangDu[100], 249.0f);
  for (int k = 1; k < parts; ++k) EXPECT_GT(d.m_fFenDuanJuLi[k], d.m_fFenDuanJuLi[k - 1]);
  EXPECT_NEAR(d.m_fFenDuanJuLi[100], std::hypot(29.1f, 114.0f), 1e-3f);

  // Geotextile: one part with the strip's own bond, whatever it crosses.
  d.m_nJinDaiLeiXing = 0;
  d.GetMaoGuFenDuan(0, &parts);
  EXPECT_EQ(parts, 1);
  EXPECT_FLOAT_EQ(d.m_fFenDuanQiangDu[0], d.m_JinDai[0].m_fNianJieQiangDu);
}

}  // namespace

namespace {

TEST(InclinedLayers, AnchorageOfAStripThroughEveryLineFitsItsPartTable) {
  CSlipcalData_QingXie d;
  d.m_nPoXianShu = 1;
  d.m_PoXian[0].m_fDx = 1.0f;
  d.m_PoXian[0].m_fDy = 60.0f;
  d.m_nShangQingXieShu = d.m_nXiaQingXieShu = CSlipcalData_QingXie::kMaxDef;
  for (int i = 0; i < CSlipcalData_QingXie::kMaxDef; ++i) {
    d.m_ShangQingXie[i].m_fDingWei = 0.5f + i;
    d.m_ShangQingXie[i].m_fQingJiao = 0.0f;
    d.m_XiaQingXie[i].m_fDingWei = 1.0f + i;
    d.m_XiaQingXie[i].m_fQingJiao = 0.0f;
    d.m_XiaQingXie[i].m_fNianJieQiangDu = 300.0f + i;
  }
  d.m_fJinDaiTouX[0] = 0.9f;
  d.m_fJinDaiTouY[0] = 54.0f;
  d.m_fJinDaiWeiX[0] = 30.0f;
  d.m_fJinDaiWeiY[0] = -60.0f;
  int parts = 0;
  d.GetMaoGuFenDuan(0, &parts);
  ASSERT_EQ(parts, 102);  // 50 + 1 + 50 lines crossed
  EXPECT_FLOAT_EQ(d.m_fFenDuanQiangDu[101], 349.0f);
}

}  // namespace

namespace {

std::string SeepageSection(int nodes) {
  std::string s = std::to_string(nodes) + "\n";
  for (int i = 1; i <= nodes; ++i) s += std::to_string(i) + "," + std::to_string(i) + ".5,-2.0\n";
  s += "1\n4,7,3.5,0\n";
  std::vector<int> v = {1, 2, 0, -1};
  v.resize(300, 0);
  for (int r = 0; r < 30; ++r) {
    for (int k = 0; k < 10; ++k) s += (k ? "," : "") + std::to_string(v[r * 10 + k]);
    s += r == 2 ? ",1,2\n" : "\n";
  }
  return s + "next\n";
}

TEST(ComplexLayers, SeepageSoilSectionGivesGeometryAndKeepsTheSoil) {
  for (int nodes : {3, 250}) {
    CSlipcalData_FuZa d;
    d.m_TuCeng[0].m_fC = 44.0f;
    FILE* fp = tmpfile();
    const std::string text = SeepageSection(nodes);
    fputs(text.c_str(), fp);
    rewind(fp);
    ASSERT_EQ(d.LoadTuCengJieKou(fp), 1) << nodes;
    char rest[64] = {};
    ASSERT_TRUE(fgets(rest, sizeof rest, fp));
    EXPECT_STREQ(rest, "next\n");
    fclose(fp);
    EXPECT_EQ(d.m_nJieDianShu, std::min(nodes, CSlipcalData_FuZa::kMaxJieDian));
    EXPECT_FLOAT_EQ(d.m_JieDian[2].m_fX, 3.5f);
    EXPECT_EQ(d.m_nTuCengShu, 1);
    EXPECT_EQ(d.m_TuCeng[0].m_nDingDianShu, 4);
    EXPECT_EQ(d.m_TuCeng[0].m_nDingDian[3], -1);
    EXPECT_FLOAT_EQ(d.m_TuCeng[0].m_fC, 44.0f);
  }
  // A section cut short changes nothing.
  CSlipcalData_FuZa d;
  FILE* fp = tmpfile();
  const std::string text = SeepageSection(3);
  fputs(text.substr(0, text.size() / 2).c_str(), fp);
  rewind(fp);
  EXPECT_EQ(d.LoadTuCengJieKou(fp), 0);
  fclose(fp);
  EXPECT_EQ(d.m_nJieDianShu, 7);
}

}  // namespace

namespace {

TEST(SlopeGeometry, DefaultCircleEntersAtTheToeSideAndLeavesOnTheCrest) {
  CSlipcalData_DengHou d;
  float x1, y1, x2, y2;
  ASSERT_EQ(d.GetArcEntryExit(5.0f, 12.0f, 15.0f, &x1, &y1, &x2, &y2), 1);
  EXPECT_NEAR(x1, -4.0f, 1e-3f);
  EXPECT_NEAR(y1, 0.0f, 1e-3f);
  EXPECT_NEAR(x2, 5.0f + std::sqrt(209.0f), 1e-3f);
  EXPECT_NEAR(y2, 8.0f, 1e-3f);
  // A circle clear of the ground has neither.
  EXPECT_EQ(d.GetArcEntryExit(5.0f, 40.0f, 5.0f, &x1, &y1, &x2, &y2), 0);
}

TEST(SlopeGeometry, CircleCutIntoChordsOfEqualWidth) {
  CSlipcalData_DengHou d;
  EXPECT_EQ(d.ArcToHuaMian(5.0f, 12.0f, 15.0f, 0), 0);
  EXPECT_EQ(d.m_nHuaMianXianShu, 5);
  ASSERT_EQ(d.ArcToHuaMian(5.0f, 12.0f, 15.0f, 4), 1);
  ASSERT_EQ(d.m_nHuaMianXianShu, 4);
  const float dy[] = {-2.669f, -0.081f, 2.455f, 8.295f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(d.m_HuaMianXian[i].m_fDx, 5.8642f, 1e-3f);
    EXPECT_NEAR(d.m_HuaMianXian[i].m_fDy, dy[i], 2e-3f);
    EXPECT_EQ(d.m_HuaMianXian[i].m_bQiangDu, 0);
  }
  // Through the chords the surface ends where the circle leaves the crest.
  float x, y;
  d.GetHuaMianPoint(3, &x, &y);
  EXPECT_NEAR(y, 8.0f, 1e-3f);
}

TEST(SlopeGeometry, SegmentIndexWaterHeadAndTheConstructionWaterLine) {
  CSlipcalData_DengHou d;
  EXPECT_EQ(d.GetPoXianIndex(-3.0f), 0);
  EXPECT_EQ(d.GetPoXianIndex(5.0f), 0);
  EXPECT_EQ(d.GetPoXianIndex(15.0f), 1);
  EXPECT_EQ(d.GetPoXianIndex(10.0f), 1);  // at a vertex: the last
  EXPECT_EQ(d.GetShuiTou(5.0f, -2.0f, 1), 0.0f);
  d.m_bKaoLvShui = 1;
  EXPECT_NEAR(d.GetShuiTou(5.0f, -2.0f, 1), 2.0f + 5.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(d.GetShuiYaLi(4.0f, -2.0f, 6.0f, -2.0f), (10.0f / 3.0f + 4.0f) * 10.0f, 1e-3f);

  int n = 0;
  float x0 = 0, y0 = 0;
  CWDXianDuan first;
  d.GetWaterLineData(&n, &x0, &y0, &first);  // steady seepage: nothing changes
  EXPECT_EQ(d.m_nShuiXianShu, 6);
  d.m_nGuiFan = 2;
  d.m_nGongQi = 1;
  d.GetWaterLineData(&n, &x0, &y0, &first);
  EXPECT_EQ(d.m_nShuiXianShu, 1);
  EXPECT_FLOAT_EQ(d.m_fShuiXianY0, d.m_fPoWaiShuiWei);
  d.SetWaterLineData(n, x0, y0, first.m_fDx, first.m_fDy, first.m_fX0, first.m_fY0, first.m_fX1, first.m_fY1,
                     first.m_nIndex);
  EXPECT_EQ(d.m_nShuiXianShu, 6);
  EXPECT_FLOAT_EQ(d.m_fShuiXianY0, -0.5f);
  EXPECT_FLOAT_EQ(d.m_ShuiXian[0].m_fDx, 1.0f);
}

}  // namespace

namespace {

TEST(SliceLoads, SurchargeOverTheSliceAndItsDirection) {
  CSlipcalData_DengHou d;
  float px, py, seismic;
  // The default crest surcharge: 50 kPa from 12 to 18 m; a slice 13..15 carries 2 m of it.
  d.GetChaoZaiLi(13.0f, 2.0f, 15.0f, 2.0f, &px, &py, &seismic);
  EXPECT_NEAR(py, 100.0f, 1e-3f);
  EXPECT_NEAR(px, 0.0f, 1e-3f);
  EXPECT_EQ(seismic, 0.0f);
  // Wider than its segment: cut to it; a width of 0 counts as 1 mm.
  CWDChaoZai q;
  q.m_fJuLi = 0.0f;
  q.m_fKuanDu = 50.0f;
  float fx = 0, fy = 0, lever = 0;
  d.GetChaoZaiDuanLi(10.0f, q, 0.0f, 10.0f, &fx, &fy, &lever);
  EXPECT_NEAR(fy, 500.0f, 1e-2f);
  q.m_fKuanDu = 0.0f;
  fy = 0;
  d.GetChaoZaiDuanLi(10.0f, q, 0.0f, 10.0f, &fx, &fy, &lever);
  EXPECT_NEAR(fy, 0.05f, 1e-4f);
}

// A surcharge on a vertical face at the slice's side acts whole on the slice:
// its seismic force takes the distribution factor at the slice's mid base and
// its share along the circle's tangent at the slice's ground.
TEST(SliceLoads, SurchargeOnAFaceAtTheSliceSide) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 3;
  d.m_PoXian[0].m_fDx = 5, d.m_PoXian[0].m_fDy = 0;
  d.m_PoXian[1].m_fDx = 0, d.m_PoXian[1].m_fDy = 5;  // a face from (5, 0) to (5, 5)
  d.m_PoXian[2].m_fDx = 10, d.m_PoXian[2].m_fDy = 0;
  for (CWDPoXian& s : d.m_PoXian) s.m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_nChaoZaiShu = 1;
  CWDChaoZai& q = d.m_PoXian[1].m_ChaoZai[0];
  q.m_fJuLi = 1, q.m_fKuanDu = 2, q.m_fQ1 = q.m_fQ2 = 50, q.m_fJiaoDu = 0, q.m_bDiZhenLi = 1, q.m_fGaoDu = 3.2f;
  d.m_nLieDu = 1, d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  d.m_nJiaSuDuFenBu = 1;  // 1 at the toe to 2 at the 5 m top
  d.m_fYuanXinY = 8, d.m_fBanJing = 10;
  float px = 0, py = 0, seismic = 0;
  d.GetChaoZaiLi(5.0f, 2.0f, 6.0f, 2.0f, &px, &py, &seismic);
  EXPECT_NEAR(px, 100.0f, 1e-3f);
  EXPECT_NEAR(py, 0.0f, 1e-3f);
  // Lever 1.1 m; factor 1.4 at the 2 m mid base; share |8 - 5 - 1.1| / 10.
  EXPECT_NEAR(seismic, 1.0f * 0.25f * 1.4f * 0.1f * 100.0f * 0.19f, 1e-3f);
  EXPECT_NEAR(d.m_fChaoZaiLiJu, (5.0f - (1.0f + 1.0f)) * 100.0f, 1e-3f);
  // A strip of no width is taken over 1 mm, its moment too.
  q.m_fKuanDu = 0;
  d.GetChaoZaiLi(5.0f, 2.0f, 6.0f, 2.0f, &px, &py, &seismic);
  EXPECT_NEAR(px, 0.05f, 1e-5f);
  EXPECT_NEAR(d.m_fChaoZaiLiJu, (5.0f - (0.0005f + 1.0f)) * px, 2e-6f);
}

// A surcharge on sloping ground is spread along its segment: a slice takes the
// length of the segment above it, whichever surcharged segment of the same rise
// a slice asked before.
TEST(SliceLoads, SurchargeOnSlopingGroundTakesItsOwnSegmentsLength) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 3;
  d.m_PoXian[0].m_fDx = 10, d.m_PoXian[0].m_fDy = 5;
  d.m_PoXian[1].m_fDx = 20, d.m_PoXian[1].m_fDy = 5;  // the same rise over twice the run
  d.m_PoXian[2].m_fDx = 10, d.m_PoXian[2].m_fDy = 0;
  for (CWDPoXian& s : d.m_PoXian) s.m_nChaoZaiShu = 0;
  for (int i = 0; i < 2; ++i) {
    d.m_PoXian[i].m_nChaoZaiShu = 1;
    CWDChaoZai& q = d.m_PoXian[i].m_ChaoZai[0];
    q.m_fJuLi = 0, q.m_fKuanDu = 50, q.m_fQ1 = q.m_fQ2 = 10, q.m_fJiaoDu = 270, q.m_bDiZhenLi = 0, q.m_fGaoDu = 0;
  }
  const struct {
    float x1, x2, load;
  } slices[] = {
      {2, 4, 10 * 0.2f * std::hypot(10.0f, 5.0f)},
      {12, 16, 10 * 0.2f * std::hypot(20.0f, 5.0f)},
      {2, 4, 10 * 0.2f * std::hypot(10.0f, 5.0f)},
  };
  for (const auto& s : slices) {
    float px = 0, py = 0, seismic = 0;
    d.GetChaoZaiLi(s.x1, 0.0f, s.x2, 0.0f, &px, &py, &seismic);
    EXPECT_NEAR(py, s.load, 1e-3f) << s.x1;
    EXPECT_NEAR(px, 0.0f, 1e-3f) << s.x1;
  }
}

// The seismic force of a surcharge on the ground takes its distribution factor
// and its share along the circle's tangent at the slice's ground.
TEST(SliceLoads, SeismicShareOfAGroundSurchargeIsTakenAtTheSlicesGround) {
  CSlipcalData_DengHou d;  // the default crest surcharge: 50 kPa over 12..18 m on the crest at 8 m
  CWDChaoZai& q = d.m_PoXian[1].m_ChaoZai[0];
  q.m_bDiZhenLi = 1, q.m_fGaoDu = 0;
  d.m_nLieDu = 1, d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  d.m_nJiaSuDuFenBu = 1;  // 1 at the toe to 2 at the crest
  d.m_fYuanXinY = 20, d.m_fBanJing = 25;
  float px = 0, py = 0, seismic = 0;
  d.GetChaoZaiLi(13.0f, 2.0f, 15.0f, 2.0f, &px, &py, &seismic);
  ASSERT_NEAR(py, 100.0f, 1e-3f);
  // Factor 2 at the crest; share |20 - 8| / 25.
  EXPECT_NEAR(seismic, 1.0f * 0.25f * 2.0f * 0.1f * 100.0f * 0.48f, 1e-4f);
}

TEST(SliceLoads, WaterOnTheBaseSeepageAndPorePressure) {
  CSlipcalData_DengHou d;
  d.m_bKaoLvShui = 1;
  CWDTuTiaoLi rec;
  d.GetPorePressure(4.0f, -2.0f, 6.0f, -2.0f, &rec);
  EXPECT_NEAR(rec.v[1], 73.33f, 0.01f);                    // (3.333 + 4.0)/2 × 2 m × 10
  EXPECT_NEAR(rec.v[3], 24.44f, 0.01f);                    // times the water line's fall over the base
  EXPECT_NEAR(rec.v[4] / 3.14159265f * 180.0f, 18.43f, 0.01f);
  EXPECT_NEAR(rec.v[7], 36.67f, 0.01f);                    // u = γw h at the base middle
  EXPECT_EQ(rec.v[2], 0.0f);                               // no intensity, no seismic force
  EXPECT_GT(rec.v[0], 0.0f);

  // Without water: no water positions at all.
  CSlipcalData_DengHou dry;
  CWDTuTiaoLi r2;
  dry.GetPorePressure(4.0f, -2.0f, 6.0f, -2.0f, &r2);
  for (int k : {1, 3, 4, 7, 8, 9, 11, 12}) EXPECT_EQ(r2.v[k], 0.0f) << k;
}

TEST(SliceLoads, SeismicForceOfASliceAndItsVerticalShare) {
  CSlipcalData_DengHou d;
  d.m_nLieDu = 2;  // 8 degrees: kh 0.2
  d.m_bShuXiangDiZhen = 1;
  CWDTuTiaoLi rec;
  d.GetPorePressure(4.0f, 1.0f, 6.0f, 0.5f, &rec);  // base falling towards the toe
  EXPECT_NEAR(rec.v[2], 1.0f * 0.25f * 1.0f * 0.2f * rec.v[0], 1e-3f);
  EXPECT_NEAR(rec.v[14], -rec.v[2] * 0.5f * 2.0f / 3.0f, 1e-3f);
}

TEST(ComplexLayers, SliceWeightFromTheColumnsAtItsSides) {
  CSlipcalData_FuZa d;
  d.Prepare();
  G_TuCengColumnCache.Clear();
  float w, px, py;
  d.GetTuTiaoZhong(4.0f, -1.0f, 6.0f, -1.0f, &w, &px, &py);
  // All regions weigh 18 kN/m3: the soil between the face and the base.
  EXPECT_NEAR(w, 18.0f * 2.0f * (0.8f * 5.0f + 1.0f), 0.05f);
  G_TuCengColumnCache.Clear();
  d.FreeCalcStorage();
}

// A slice edge on a face vertex: the soil comes from inside the slice, but the
// column stands at the edge itself, whose ground is the vertex. A steep face
// (10 m over 1 cm) shows any shift of the edge as weight.
TEST(ComplexLayers, SliceEdgeOnAFaceVertexWeighsTheColumnAtTheEdge) {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 3;
  const float seg[3][2] = {{1.0f, 0.0f}, {0.01f, 10.0f}, {20.0f, 0.0f}};
  for (int i = 0; i < 3; ++i) {
    d.m_PoXian[i] = CWDPoXian();
    d.m_PoXian[i].m_fDx = seg[i][0];
    d.m_PoXian[i].m_fDy = seg[i][1];
  }
  d.m_nJieDianShu = 2;
  d.m_JieDian[0].m_fX = -10.0f, d.m_JieDian[0].m_fY = -10.0f;
  d.m_JieDian[1].m_fX = 40.0f, d.m_JieDian[1].m_fY = -10.0f;
  d.m_nTuCengShu = 1;
  const int outline[] = {0, -1, -2, -3, 2, 1};
  d.m_TuCeng[0].m_nDingDianShu = 6;
  std::copy(std::begin(outline), std::end(outline), d.m_TuCeng[0].m_nDingDian);
  d.m_TuCeng[0].m_fZhongDu = 20.0f;
  d.m_bKaoLvShui = 0;
  struct Case {
    float x1, x2, weight;
  } cases[] = {
      // foot of the face at the left edge: ground 0 there, 10 m at x2
      {1.0f, 2.0f, 1.0f * (2.0f * 20.0f + 12.0f * 20.0f) / 2.0f},
      // top of the face at the right edge: ground 10 m there
      {0.5f, 1.01f, 0.51f * (2.0f * 20.0f + 12.0f * 20.0f) / 2.0f},
  };
  d.Prepare();
  for (const Case& c : cases) {
    G_TuCengColumnCache.Clear();
    float w, px, py;
    d.GetTuTiaoZhong(c.x1, -2.0f, c.x2, -2.0f, &w, &px, &py);
    EXPECT_NEAR(w, c.weight, 0.05f) << c.x1 << ".." << c.x2;
  }
  G_TuCengColumnCache.Clear();
  d.FreeCalcStorage();
}

// One soil of 20 kN/m3 under a ground of the given segments from the origin,
// the ground left of the origin at its height.
CSlipcalData_FuZa OneSoilUnder(std::initializer_list<std::pair<float, float>> segments) {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 0;
  float x = 0.0f, top = 0.0f;
  for (const auto& [dx, dy] : segments) {
    CWDPoXian& s = d.m_PoXian[d.m_nPoXianShu++];
    s = CWDPoXian();
    s.m_fDx = dx, s.m_fDy = dy;
    x += dx, top += dy;
  }
  const float nodes[4][2] = {{-20.0f, 0.0f}, {x + 20.0f, top}, {x + 20.0f, -20.0f}, {-20.0f, -20.0f}};
  d.m_nJieDianShu = 4;
  for (int i = 0; i < 4; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  d.m_nTuCengShu = 1;
  std::vector<int> outline = {1};
  for (int k = 0; k <= d.m_nPoXianShu; ++k) outline.push_back(-k);
  for (int n : {2, 3, 4}) outline.push_back(n);
  d.m_TuCeng[0].m_nDingDianShu = static_cast<int>(outline.size());
  std::copy(outline.begin(), outline.end(), d.m_TuCeng[0].m_nDingDian);
  d.m_TuCeng[0].m_fZhongDu = 20.0f;
  d.m_bKaoLvShui = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}

// A slice corner on the ground of a channel below the toe's level has no
// soil above it, though the region column fills the channel's air with its
// nearest soil (one soil of 20 kN/m3). By hand, as for the level layers: from
// the face's foot (2.5, -3) to (10.742, 0), 1.121 m under the ground at its
// right side, 8.242 x 22.42 / 2 = 92.4 kN; from the bank at (6.5, -1), 4 x 20 / 2;
// a corner 1 m under the bed keeps its 1 m; corners on the 6:1 drop; a corner
// a hair above a falling bank weighs nothing. A drain with upright sides 3 m
// deep from x 5 to 7: a strip 1 m under its bed from its left wall's foot
// weighs 1 m of soil both sides (not the wall's 3 m of air on its left: 50 kN),
// one beside the wall 4 m; a strip in the drain's air nothing. A trench 3 m
// deep behind the crest at 8 m, from x 15 to 17: a strip 3 m under its bed
// from its near wall's foot weighs 3 m both sides (not the wall's 6 m on its
// left: 90 kN), the one before the wall 5.2 m and 6 m, one in its air nothing.
TEST(ComplexLayers, SliceUnderAChannelWeighsNoAir) {
  CSlipcalData_FuZa channel = OneSoilUnder({{0.5f, -3}, {2, 0}, {26, 13}, {100, 0}}),
                    falling = OneSoilUnder({{10, -1}, {2, 0}, {20, 10}, {100, 0}}),
                    drain = OneSoilUnder({{5, 0}, {0, -3}, {2, 0}, {0, 3}, {100, 0}}),
                    trench = OneSoilUnder({{5, 0}, {10, 8}, {0, -3}, {2, 0}, {0, 3}, {100, 0}});
  CSlipcalData_FuZa* grounds[] = {&channel, &falling, &drain, &trench};
  const struct {
    int ground;  // 0 the channel, 1 the falling bank, 2 the drain, 3 the trench
    float x1, y1, x2, y2, w;
  } cases[] = {{0, 2.5f, -3, 2.5f + 3 / std::tan(20 / 57.29578f), 0, 92.4f},
               {0, 6.5f, -1, 10.5f, 0, 40},
               {0, 2.5f, -4, 10.5f, 0, 160},
               {0, 0.1f, -2, 0.25f, -1.5f, 2.1f},
               {0, 0.25f, -1.5f, 0.5f, -3.5f, 1.25f},
               {1, 5, -0.5f + 0.00005f, 6, -0.6f, 0},
               {2, 5, -4, 6, -4, 20},
               {2, 4, -4, 5, -4, 80},
               {2, 6, -4, 7, -4, 20},
               {2, 7, -1, 8, -1, 20},
               {2, 5, -2, 6, -2, 0},
               {3, 15, 2, 16, 2, 60},
               {3, 14, 2, 15, 2, 112},
               {3, 16, 2, 17, 2, 60},
               {3, 15, 6, 16, 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ground) + ": " + std::to_string(c.x1) + " " + std::to_string(c.y1));
    G_TuCengColumnCache.Clear();
    float w = -1, px = -1, py = -1;
    grounds[c.ground]->GetTuTiaoZhong(c.x1, c.y1, c.x2, c.y2, &w, &px, &py);
    EXPECT_NEAR(w, c.w, 0.05f);
    EXPECT_GE(w, 0.0f);
  }
  G_TuCengColumnCache.Clear();
}

}  // namespace

namespace {

TEST(UniformLayers, SlicesDivideWhereTheSlipSurfaceCrossesALayer) {
  CSlipcalData_DengHou d;
  d.m_nShangCengShu = 2;
  d.m_ShangCeng[0].m_fHouDu = 3.0f;
  std::vector<float> list;
  d.GetArcLayerIntersections(list, 5.0f, 12.0f, 15.0f, 3.14159265f, 6.2831853f);
  // Tops at 3 and 5 m (the second layer keeps its record's 2 m). The origin
  // level at 5 + 9 (its other side lies on no ground above it), the tops at
  // 5 + 12 and 5 + √176, and the tops meeting the face at 3.75 and 6.25.
  const std::vector<float> arc = {14.0f, 17.0f, 5.0f + std::sqrt(176.0f), 3.75f, 6.25f};
  ASSERT_EQ(list.size(), arc.size());
  for (size_t i = 0; i < arc.size(); ++i) EXPECT_NEAR(list[i], arc[i], 1e-3f) << i;

  list.clear();
  d.GetLineLayerIntersections(list, -1.0f, -0.5f, 13.0f, 6.5f);
  // A line of slope 1/2 from below the toe: the origin level at 0, the tops at 6 and 10, then the tops on the face.
  const std::vector<float> line = {0.0f, 6.0f, 10.0f, 3.75f, 6.25f};
  ASSERT_EQ(list.size(), line.size());
  for (size_t i = 0; i < line.size(); ++i) EXPECT_NEAR(list[i], line[i], 1e-3f) << i;

  std::vector<float> water;
  EXPECT_EQ(d.AddWaterLayerIntersections(water), 0);
  d.m_bKaoLvShui = 1;
  d.m_fShuiXianY0 = -0.6f;  // no vertex of the line on a boundary
  EXPECT_EQ(d.AddWaterLayerIntersections(water), 1);
  // The water line rises through the origin level and the 3 m top; it never reaches 5 m or the -4 m interface.
  ASSERT_EQ(water.size(), 2u);
  EXPECT_NEAR(water[0], 1.2f, 1e-3f);   // -0.1 + 0.5 (x - 1) = 0
  EXPECT_NEAR(water[1], 10.5f, 1e-3f);  // 2.9 + 0.2 (x - 10) = 3
}

}  // namespace

namespace {

// An edge wholly beside the circle's square divides no slice, however near
// the crossing routine's tolerance lets it come (8 µm left of the circle).
TEST(ComplexLayers, EdgeBesideTheCircleDividesNothing) {
  CSlipcalData_FuZa d;
  const float nodes[4][2] = {{-3, -1}, {-1.000008f, -1}, {-1.000008f, 1}, {-3, 1}};
  d.m_nJieDianShu = 4;
  for (int i = 0; i < 4; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  d.m_nTuCengShu = 1;
  const int v[] = {1, 2, 3, 4};
  d.m_TuCeng[0].m_nDingDianShu = 4;
  std::copy(v, v + 4, d.m_TuCeng[0].m_nDingDian);
  d.m_bKaoLvShui = 0;
  std::vector<float> arc;
  d.GetArcLayerIntersections(arc, 0.0f, 0.0f, 1.0f, 3.14159265f, 6.2831853f);
  EXPECT_TRUE(arc.empty()) << arc.size() << " first " << (arc.empty() ? 0.0f : arc[0]);
}

TEST(ComplexLayers, SlicesDivideAtNodesEdgesAndWaterCrossings) {
  CSlipcalData_FuZa d;
  std::vector<float> arc;
  d.GetArcLayerIntersections(arc, 5.0f, 12.0f, 15.0f, 3.14159265f, 6.2831853f);
  // Nodes within 15 m of (5, 12): 3 (8, 2) and 5 (15, 3), 6 (25, 5) lies beyond.
  EXPECT_NE(std::find(arc.begin(), arc.end(), 8.0f), arc.end());
  EXPECT_NE(std::find(arc.begin(), arc.end(), 15.0f), arc.end());
  EXPECT_EQ(std::find(arc.begin(), arc.end(), 25.0f), arc.end());
  // Every edge crossing lies on the circle's lower half.
  EXPECT_GT(arc.size(), 3u);
  for (float x : arc) EXPECT_LE(std::fabs(x - 5.0f), 15.0f + 1e-3f);

  std::vector<float> line;
  d.GetLineLayerIntersections(line, -4.0f, 0.0f, 20.0f, 8.0f);
  // Nodes on or below the slip line: 1, 2, 3, 4, 5 and 7; node 6 (25, 5) lies beyond its end but below.
  EXPECT_GE(line.size(), 6u);

  std::vector<float> water;
  EXPECT_EQ(d.AddWaterLayerIntersections(water), 0);
  d.m_bKaoLvShui = 1;
  EXPECT_EQ(d.AddWaterLayerIntersections(water), 1);
  EXPECT_FALSE(water.empty());
  // Prepared, the crossings are collected once and filtered by the circle's span.
  d.Prepare();
  const size_t prepared = g_ShuiMianJiaoDian.size();
  EXPECT_GE(prepared, water.size());
  std::vector<float> small;
  d.GetArcLayerIntersections(small, 40.0f, 12.0f, 1.0f, 3.14159265f, 6.2831853f);
  EXPECT_TRUE(small.empty());
  d.FreeCalcStorage();
}

}  // namespace
