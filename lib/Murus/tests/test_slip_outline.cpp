// The ground outline of the slip-circle engine and its break points, the base
// angles at the ends of a circle, and the water lines the columns read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "murus/walls.h"
#include "murus/ztwd.h"
#include "slip_test_ground.h"
#include "wall_test_util.h"

namespace {

bool HasVertex(const CDTQ_ZTWD_Base& z, float x, float tol = 1e-4f) {
  for (int i = 0; i < z.m_nPtNum; ++i)
    if (std::fabs(z.m_fPtX[i] - x) < tol) return true;
  return false;
}

float VertexY(const CDTQ_ZTWD_Base& z, float x) {
  for (int i = 0; i < z.m_nPtNum; ++i)
    if (std::fabs(z.m_fPtX[i] - x) < 1e-4f) return z.m_fPtY[i];
  return -1e9f;
}

// A gravity wall with a level fill behind it.
CDTQ_ZhongLi Gravity() {
  CDTQ_ZhongLi w;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
  w.m_fDiJi_C = 10, w.m_fDiJi_Fai = 25, w.m_fTianTu_Fai = 30;
  return w;
}

TEST(SlipOutline, GroundHeightReadsTheOutlineSegmentsInOrder) {
  CDTQ_ZTWD_Base z;
  z.Set_PoXian({-10, 0, 0, 5, 10}, {-2, -2, 3, 3, 5});
  struct Case {
    float x, y;
  } cases[] = {
      {-20, 0},    // off the outline: 0, not the end height
      {20, 0},
      {0, -2},     // a vertical step: the first segment end that matches
      {5, 3},      // a vertex
      {2.5f, 3},
      {7.5f, 4},
      {-5, -2},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(z.Get_DiMian_Y(c.x), c.y) << c.x;
}

TEST(SlipOutline, BaseAnglesAtTheEndsOfTheArcAreAQuarterTurn) {
  const float kHalf = 3.1415927f / 2;
  struct Case {
    float x1, x2, a1, a2;
  } cases[] = {
      {-9.99995f, 9.99995f, -kHalf, kHalf},  // within 1e-5 of the ends: the vertical exactly
      {-10, 10, -kHalf, kHalf},
      {-5, 5, std::asin(-0.5f), std::asin(0.5f)},
      {0, 6, 0, std::asin(0.6f)},
  };
  for (const Case& c : cases) {
    float a1 = 0, a2 = 0;
    CDTQ_ZTWD_Base::Get_HuJiao(c.x1, c.x2, 0, 10, a1, a2);
    EXPECT_FLOAT_EQ(a1, c.a1) << c.x1;
    EXPECT_FLOAT_EQ(a2, c.a2) << c.x2;
  }
}

TEST(SlipOutline, BreakPointsBecomeVerticesOnTheGroundAndTheOutlineIsSorted) {
  slip_test::Ground g({-10, 0, 10}, {0, 0, 5}, {});
  CDTQ_ZTWD z(&g);
  ASSERT_EQ(z.m_nPtNum, 3);
  EXPECT_EQ(z.Add_YuanJiaoDian(0.0009f), 0);  // within 0.00099 m of a vertex
  EXPECT_EQ(z.Add_YuanJiaoDian(0.0011f), 1);
  EXPECT_EQ(z.Add_YuanJiaoDian(4), 1);
  EXPECT_EQ(z.Add_YuanJiaoDian(4.0005f), 0);
  EXPECT_EQ(z.Add_YuanJiaoDian(4.0005f, 7, 0.00001f), 1);  // a water crossing keeps its own height
  EXPECT_EQ(z.Add_YuanJiaoDian(-3), 1);
  z.Sort_YuanJiaoDian();
  ASSERT_EQ(z.m_nPtNum, 7);
  for (int i = 0; i + 1 < z.m_nPtNum; ++i) EXPECT_LE(z.m_fPtX[i], z.m_fPtX[i + 1]) << i;
  EXPECT_FLOAT_EQ(VertexY(z, 4), 2);  // on the ground line: the outline keeps its shape
  EXPECT_FLOAT_EQ(VertexY(z, -3), 0);
  EXPECT_FLOAT_EQ(z.Get_DiMian_Y(2), 1);
  // A vertical step keeps the order of its two points through the sort.
  slip_test::Ground step({-10, 0, 0, 10}, {-2, -2, 3, 3}, {});
  CDTQ_ZTWD s(&step);
  ASSERT_EQ(s.m_nPtNum, 4);
  s.Add_YuanJiaoDian(-5);
  s.Add_YuanJiaoDian(5);
  s.Sort_YuanJiaoDian();
  const float sx[] = {-10, -5, 0, 0, 5, 10}, sy[] = {-2, -2, -2, 3, 3, 3};
  ASSERT_EQ(s.m_nPtNum, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(s.m_fPtX[i], sx[i]) << i;
    EXPECT_FLOAT_EQ(s.m_fPtY[i], sy[i]) << i;
  }
}

TEST(SlipOutline, TheOutlineIsTheWallsOwnAndStartsAfreshForEveryCircle) {
  CDTQ_ZhongLi w = Gravity();
  float gx[240], gy[240];
  const int n = w.Get_PoXian_ZTWD(gx, gy);
  CDTQ_ZTWD z(&w);
  ASSERT_EQ(z.m_nPtNum, n);
  for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(z.m_fPtX[i], gx[i]) << i;
  EXPECT_FLOAT_EQ(z.m_fPtX[0], -1000);
  // A deep circle gains a vertex where it meets the heel level behind the wall; a small circle far
  // behind the wall afterwards has none there.
  const float hy = w.m_fZhongY, xr = 0.5f + std::sqrt(144 - (3 - hy) * (3 - hy));
  ASSERT_GT(z.Form_FenTiaoDian(0.5f, 3, 12), n);
  EXPECT_TRUE(HasVertex(z, w.m_fZhiX));
  EXPECT_TRUE(HasVertex(z, xr, 1e-3f));
  z.Form_FenTiaoDian(w.m_fZhongX + 30, 1, 2);
  EXPECT_FALSE(HasVertex(z, xr, 1e-3f));
}

TEST(SlipOutline, ANonLayeredFillBecomesOneDeepLayerAndTheBaseLevelBreaksTheSlices) {
  CDTQ_ZhongLi w = Gravity();
  w.m_bFenCengTianTu = 0, w.m_nTuCengNum = 3, w.m_TuCeng[0].m_fHou = 2;
  CDTQ_ZTWD z(&w);
  // A circle behind the heel whose lower arc crosses the heel level twice.
  const float hy = w.m_fZhongY, xc = w.m_fZhongX + 15, yc = 1, R = yc - hy + 1;
  ASSERT_GE(z.Form_FenTiaoDian(xc, yc, R), 0);
  EXPECT_EQ(w.m_nTuCengNum, 1);
  EXPECT_FLOAT_EQ(w.m_TuCeng[0].m_fHou, 1000);
  const float d = std::sqrt(R * R - (yc - hy) * (yc - hy));
  EXPECT_TRUE(HasVertex(z, xc - d, 1e-3f));
  EXPECT_TRUE(HasVertex(z, xc + d, 1e-3f));
  // Layered fill: each boundary above the base level breaks the slices too.
  CDTQ_ZhongLi f = Gravity();
  f.m_bFenCengTianTu = 1, f.m_nTuCengNum = 2, f.m_TuCeng[0].m_fHou = 1.5f, f.m_TuCeng[1].m_fHou = 50;
  CDTQ_ZTWD t(&f);
  ASSERT_GE(t.Form_FenTiaoDian(xc, yc, R), 0);
  EXPECT_EQ(f.m_nTuCengNum, 2);
  const float e = std::sqrt(R * R - (yc + 1.5f) * (yc + 1.5f));
  EXPECT_TRUE(HasVertex(t, xc + e, 1e-3f));
}

TEST(SlipOutline, WaterCrossingsBreakTheSlicesOnlyWithWater) {
  CDTQ_ZhongLi dry = Gravity(), wet = Gravity();
  wet.m_nHuanJing = 1, wet.m_fShuiWei_Wai = -3, wet.m_fShuiWei_Nei = -2;
  CDTQ_ZTWD zw(&wet), zd(&dry);
  float xf = 0;
  ASSERT_EQ(zw.Get_ShuiWeiJiaoDian(-3, 0, xf), 1);
  ASSERT_GE(zw.Form_FenTiaoDian(0.5f, 3, 12), 0);
  ASSERT_GE(zd.Form_FenTiaoDian(0.5f, 3, 12), 0);
  // The front crossing stands on the water level, off the face line.
  EXPECT_FLOAT_EQ(VertexY(zw, xf), -3);
  EXPECT_FALSE(HasVertex(zd, xf, 1e-3f));
  EXPECT_GT(zw.m_nPtNum, zd.m_nPtNum);
}

TEST(SlipOutline, ACircleEnteringAtACornerIsValuedWithTheWallsOwnStrength) {
  // The default gravity wall's toe step ends at the corner (-1.5, -6). A circle through that corner
  // whose centre lies 4 m right of it and 4 m up runs up into the body and leaves through the base:
  // one crossing away from a corner, so the circle is valued, the body shearing with the wall's own
  // cohesion (10^6 kPa): far above any factor a search keeps, yet no circle through the wall.
  CDTQ_ZhongLi w = Gravity();
  const float cx = -1.5f, cy = -6, xc = cx + 4, yc = cy + 4, R = std::hypot(4.0f, 4.0f);
  CDTQ_ZTWD z(&w);
  ASSERT_GT(z.Form_FenTiaoDian(xc, yc, R), 0);
  const float K = z.Cal_AnQuanXiShu(xc, yc, R);
  EXPECT_GT(K, 2000);
  EXPECT_LT(K, CDTQ_ZTWD::kInvalid);
  EXPECT_GT(z.m_fZongKangLi, 1e5f);
  // Two crossings with the wall's edges away from its corners still mean a circle through the wall.
  EXPECT_EQ(z.Form_FenTiaoDian(0.5f, -3, 2), -1);
}

TEST(SlipWaterLines, PhreaticLineRunsThroughTheWallCrossings) {
  // Face from the toe (0, -4) up to (0, 0), back from (1, 0) down to (2, -4).
  slip_test::Ground g({-50, 50}, {0, 0}, {18, 10, 30});
  g.wallX = {0, 1, 2, 0}, g.wallY = {0, 0, -4, -4};
  g.line = -4, g.toeX = 0, g.heelX = 2;
  CDTQ_ZTWD dry(&g);
  EXPECT_FLOAT_EQ(dry.Get_JinRunXian_Y(0), -100000);
  g.m_nHuanJing = 1;
  CDTQ_ZTWD z(&g);
  g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = -3, g.m_fShuiWei_Nei = -1;  // the back meets -1 at x = 1.25
  struct Case {
    float x, y;
  } cases[] = {{-500, -3}, {0, -3}, {1.25f, -1}, {0.625f, -2}, {600, -1}, {1200, 0}};
  for (const Case& c : cases) EXPECT_NEAR(z.Get_JinRunXian_Y(c.x), c.y, 1e-4) << c.x;
  // A level that meets no edge stands at the heel, or at the heel's height beyond 1000 m.
  float x = 0, y = 0;
  g.m_fShuiWei_Nei = -5;
  EXPECT_EQ(z.Get_ShuiWeiQiangJiaoDian(x, y, 1), 1);
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_FLOAT_EQ(y, -5);
  g.m_fShuiWei_Nei = -2000;
  z.Get_ShuiWeiQiangJiaoDian(x, y, 1);
  EXPECT_FLOAT_EQ(y, -4);
}

TEST(SlipWaterLines, LevelsThatMeetNoFaceBothStandAtTheHeel) {
  // A wall whose faces no level reaches: the front level as well as the back one stands at the
  // heel, not at the toe, and the answer is still a point of the wall's.
  slip_test::Ground g({-50, 50}, {0, 0}, {18, 10, 30});
  g.line = -4, g.toeX = -3, g.heelX = 0, g.m_nHuanJing = 1;
  CDTQ_ZTWD z(&g);
  g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = -3, g.m_fShuiWei_Nei = -1;
  struct Case {
    int side;
    float x, y;
  } cases[] = {{0, 0, -3}, {1, 0, -1}};
  for (const Case& c : cases) {
    float x = 99, y = 99;
    EXPECT_EQ(z.Get_ShuiWeiQiangJiaoDian(x, y, c.side), 1) << c.side;
    EXPECT_FLOAT_EQ(x, c.x) << c.side;
    EXPECT_FLOAT_EQ(y, c.y) << c.side;
  }
}

TEST(SlipWaterLines, ALevelAtTheToeWithinRoundingMeetsTheWallAtTheToe) {
  // The toe (0, -4) is the lowest corner: the face rises from it and so does the base to the heel.
  // A front water entered at the toe's elevation comes out a few millionths of a metre off it once
  // the wall-top elevation is taken away; it still meets the wall at the toe, not at the heel.
  slip_test::Ground g({-50, 50}, {0, 0}, {18, 10, 30});
  g.wallX = {0, 1, 2, 0}, g.wallY = {0, 0, -3.5f, -4};
  g.line = -4, g.toeX = 0, g.heelX = 2, g.m_nHuanJing = 1;
  CDTQ_ZTWD z(&g);
  for (const float level : {-4.000004f, -3.999996f}) {
    g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = level;
    float x = 99, y = 99;
    ASSERT_EQ(z.Get_ShuiWeiQiangJiaoDian(x, y, 0), 1);
    EXPECT_NEAR(x, 0, 1e-4) << level;
    EXPECT_FLOAT_EQ(y, level);
  }
}

TEST(SlipWaterLines, TheCasesWaterSwitchLeavesTheColumnsUnderWater) {
  // The switch governs the pore water on a building slope's slice bases only; the phreatic level
  // and the saturated weights below it stand whenever the wall stands in water.
  CDTQ_ZhongLi w = Gravity();
  w.m_nHuanJing = 1, w.m_fShuiWei_Wai = -3, w.m_fShuiWei_Nei = -2;
  w.m_fDiJi_Gama = 18, w.m_fDiJi_GamaF = 11;
  for (const int on : {1, 0}) {
    CDTQ_ZTWD z(&w);
    z.m_bShuiWei = on;
    const float x = w.m_fZhongX + 5;
    z.Form_TuZhu(x, -20);
    EXPECT_FLOAT_EQ(z.m_fShuiWeiX, -2) << on;
    EXPECT_FLOAT_EQ(z.m_DiJiTu[z.m_nDiJiTuNum - 1].m_fGama, 21) << on;
    EXPECT_FLOAT_EQ(z.Get_JinRunXian_Y(x), -2) << on;
  }
}

TEST(SoilColumns, TheIntegralLeavesItsIntegrandInEachRecord) {
  CSlipcalTuCeng col[2];
  col[0].m_fHou = 2, col[0].m_fGama = 18, col[0].m_fC = 5, col[1].m_fGama = 20, col[1].m_fC = 30;
  EXPECT_FLOAT_EQ(CDTQ_ZTWD::Get_TuZhu_JiFen(col, 2, 3, 2), 5 * 2 + 30 * 1);
  EXPECT_FLOAT_EQ(col[0].m_fZhi, 5);
  EXPECT_FLOAT_EQ(col[1].m_fZhi, 30);
  EXPECT_FLOAT_EQ(CDTQ_ZTWD::Get_TuZhu_JiFen(col, 2, 3, 0), 18 * 2 + 20 * 1);
  EXPECT_FLOAT_EQ(col[1].m_fZhi, 20);
  EXPECT_FLOAT_EQ(CDTQ_ZTWD::Get_TuZhu_JiFen(col, 2, 0, 0), 0);
}

}  // namespace

namespace {
TEST(SlipWaterLines, ALevelThatMissesTheBackStandsAtTheHeelCorner) {
  // A back leaning over the fill puts the top back corner farther out than the heel; a back level
  // below the base meets no back edge and stands at the back bottom corner, not the farthest one.
  for (const float batter : {0.25f, -0.25f}) {
    CDTQ_ZhongLi w = Gravity();
    w.m_fBeiPo = batter;
    w.m_nHuanJing = 1, w.m_fShuiWei_Wai = -20, w.m_fShuiWei_Nei = -20;
    CDTQ_ZTWD z(&w);
    EXPECT_FLOAT_EQ(z.XHou(), w.m_fZhongX) << batter;
    EXPECT_FLOAT_EQ(z.HeelX(), w.m_fZhongX) << batter;
  }
}
}  // namespace

namespace {
TEST(SlipOutline, TheStandardChoosesTheMethodAndTheBuildingSlopeWater) {
  // Under the building-slope standard any wall takes the simplified Bishop method and the
  // building-slope water treatment; under the other standards the ordinary method.
  struct Case {
    int standard, bishop;
  } cases[] = {{BZ_JIANZHU, 1}, {0, 0}, {BZ_GONGLU, 0}};
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Gravity();
    w.m_nBiaoZhun = c.standard;
    CDTQ_ZTWD z(&w);
    EXPECT_EQ(z.m_nFangFa, c.bishop) << c.standard;
    EXPECT_EQ(z.m_bJianZhuBianPo, c.bishop) << c.standard;
    EXPECT_EQ(z.m_bShuiZhong, 1);
    EXPECT_EQ(z.m_bTestInfo, 0);
  }
}
}  // namespace
