// Standard loads as soil columns, seismic factors, added-force resultants and
// the passive pressure in front of an anchor-plate wall.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "murus/walls.h"

// One row per railway class: cls goes into m_nTieLu, gama is the soil unit weight, and width and
// height are the expected column, with the height given to one decimal.
struct TrainCase {
  int cls;
  float gama, width, height;
};

class TrainLoad : public ::testing::TestWithParam<TrainCase> {};

// The class has to be in m_nTieLu before the call, because GetTuZhu_TieLu receives just the unit
// weight and leaves its results in m_fB0 and m_fH0.
TEST_P(TrainLoad, ClassGivesWidthAndRoundedColumnHeight) {
  CHuanSuanTuZhu t;
  t.m_nTieLu = GetParam().cls;
  t.GetTuZhu_TieLu(GetParam().gama);
  EXPECT_FLOAT_EQ(t.m_fB0, GetParam().width);
  EXPECT_FLOAT_EQ(t.m_fH0, GetParam().height);
}

// Railway subgrade code: permeable / non-permeable track, concrete / timber sleepers.
INSTANTIATE_TEST_SUITE_P(RailwayClasses, TrainLoad,
                         ::testing::Values(TrainCase{2, 19, 3.1f, 3.1f}, TrainCase{7, 19, 3.5f, 3.0f},
                                           TrainCase{17, 19, 3.5f, 2.9f}, TrainCase{0, 18, 3.2f, 3.3f},
                                           TrainCase{10, 19, 3.2f, 3.0f}));

// Class 20 stands for a column typed in by the user, so the call must keep the 1.7 stored
// beforehand instead of replacing it with a table value.
TEST(TrainLoadUserClass, UserInputIsLeftAsEntered) {
  CHuanSuanTuZhu t;
  t.m_nTieLu = 20;
  t.m_fH0 = 1.7f;
  t.GetTuZhu_TieLu(19);
  EXPECT_FLOAT_EQ(t.m_fH0, 1.7f);
}

struct VehicleCase {
  float H, q;
};
class VehicleLoad : public ::testing::TestWithParam<VehicleCase> {};

TEST_P(VehicleLoad, SurchargeByWallHeight) {
  CHuanSuanTuZhu t;
  t.m_nGongLu = 14;
  t.GetTuZhu_GongLu(GetParam().H, 6.0f, 18.0f);
  // The column height times the unit weight gives the surcharge back. For a 6 m wall, 20 - (6 - 2)
  // * 10 / 8 = 15 kPa, stored as 15 / 18 = 0.833 m of soil.
  EXPECT_NEAR(t.m_fH0 * 18, GetParam().q, 1e-4f);
  EXPECT_FLOAT_EQ(t.m_fB0, 6.0f);
  EXPECT_FLOAT_EQ(t.m_fJuLi, 0.0f);
}

// Highway subgrade code 2004: 20 kPa below 2 m, 10 kPa above 10 m, linear between.
INSTANTIATE_TEST_SUITE_P(HighwayVehicle, VehicleLoad,
                         ::testing::Values(VehicleCase{1.5f, 20}, VehicleCase{2, 20}, VehicleCase{6, 15},
                                           VehicleCase{10, 10}, VehicleCase{12, 10}));

TEST(CrowdLoad, ThreeKilopascalsAsSoil) {
  CHuanSuanTuZhu t;
  t.m_nGongLu = 15;
  t.GetTuZhu_GongLu(6, 4, 18);
  EXPECT_NEAR(t.m_fH0, 3.0f / 18, 1e-6f);
  CDTQ_ZhongLi m;
  m.m_nBiaoZhun = BZ_TIELU;
  EXPECT_EQ(m.GetTuZhu_GongLu(6), 0);  // only under the highway standard
}

TEST(SeismicParameters, CoefficientsAnglesAndAccelerations) {
  CDiZhenPara d;
  const float kh[4] = {0.05f, 0.1f, 0.2f, 0.4f}, above[4] = {0, 1.5f, 3, 6}, below[4] = {0, 2.5f, 5, 10};
  for (int i = 0; i < 4; ++i) {
    d.SetD(i + 1);
    EXPECT_FLOAT_EQ(d.GetKh(), kh[i]);
    EXPECT_FLOAT_EQ(d.GetDZAngle(1), above[i]);
    EXPECT_FLOAT_EQ(d.GetDZAngle(0), below[i]);
  }
  EXPECT_EQ(d.SetD(0), 0);
  // Writing m_nD directly is not the same as calling SetD: 4 here must give an angle of 0, while
  // SetD(4) gave 6 in the loop.
  d.m_nD = 4;
  EXPECT_FLOAT_EQ(d.GetDZAngle(1), 0);
  d.m_nD = 1;
  EXPECT_FLOAT_EQ(d.GetJSD(1, 1, nullptr), 0.15f);
  d.m_nD = 2;
  EXPECT_FLOAT_EQ(d.GetJSD(1, 1, nullptr), 0.3f);
  // The order of these calls matters. GetJSD(0, 0) is expected to give 0.17 after the (1, 1) call
  // but 0.1 after the (1, 0) call, with m_nD still 2, so the object carries state from one call to
  // the next.
  EXPECT_FLOAT_EQ(d.GetJSD(0, 0, nullptr), 0.17f);
  EXPECT_FLOAT_EQ(d.GetJSD(1, 0, nullptr), 0.2f);
  EXPECT_FLOAT_EQ(d.GetJSD(0, 0, nullptr), 0.1f);
  d.m_nD = 3;
  EXPECT_FLOAT_EQ(d.GetJSD(0, 0, nullptr), 0.25f);
}

TEST(SeismicParameters, DistributionOverTheHeight) {
  CDiZhenPara highway(BZ_GONGLU);
  EXPECT_NEAR(highway.Get_FenBuXiShu(6, 10, 0, -1), 1.2f, 1e-5f);
  EXPECT_NEAR(highway.Get_FenBuXiShu(10, 10, 0, -1), 1.8f, 1e-5f);
  // A point above the top of the wall gets 0, and a wall of zero height gets a plain factor of 1
  // rather than a division by zero.
  EXPECT_FLOAT_EQ(highway.Get_FenBuXiShu(11, 10, 0, -1), 0);
  EXPECT_FLOAT_EQ(highway.Get_FenBuXiShu(3, 0, 0, -1), 1);
  CDiZhenPara general(0);
  // Reset has to come first, since a set built with 0 still follows the highway rule. After it,
  // m_nFenBu = 1 gives a straight line from 1 at the base to 2 at the top: 1 + 4 / 8 = 1.5 at
  // mid-height.
  general.Reset(0);
  general.m_nFenBu = 1;
  EXPECT_FLOAT_EQ(general.Get_FenBuXiShu(0, 8, 0, -1), 1.0f);
  EXPECT_FLOAT_EQ(general.Get_FenBuXiShu(4, 8, 0, -1), 1.5f);
  EXPECT_FLOAT_EQ(general.Get_FenBuXiShu(8, 8, 0, -1), 2.0f);
  EXPECT_FLOAT_EQ(general.Get_FenBuXiShu(4, 8, 4, 4), 1.5f);  // no division by a zero range
}

TEST(SeismicParameters, AFreshSetHoldsTheHighwayRuleUntilItsOwnerResetsIt) {
  CDiZhenPara fresh(0);
  EXPECT_EQ(fresh.m_nHangYe, 0);
  EXPECT_EQ(fresh.m_nD, 1);
  EXPECT_EQ(fresh.m_bGongLu2013, 1);
  EXPECT_FLOAT_EQ(fresh.GetDZAngle(1), 1.5f);
  // This is the highway value at 6 of 10; the linear rule of the general case would give 1.6.
  EXPECT_NEAR(fresh.Get_FenBuXiShu(6, 10, 0, -1), 1.2f, 1e-5f);
  fresh.Reset(0);
  EXPECT_EQ(fresh.m_bGongLu2013, 0);
  fresh.Reset(BZ_GONGLU);
  EXPECT_EQ(fresh.m_bGongLu2013, 1);
  // A wall model resets its set for its standard when it is made.
  CDTQ_ZhongLi general;
  EXPECT_EQ(general.m_DiZhen.m_bGongLu2013, 0);
  EXPECT_EQ(general.m_DiZhen.m_nD, 0);
}

TEST(SeismicParameters, BuildingSlopeHalfStepAngles) {
  CDiZhenPara d(BZ_JIANZHU);
  d.m_nD = 1;
  // ResetDZAngle takes no argument, so Kh must be stored before it runs. 0.15 lies midway between
  // the 0.1 and 0.2 steps, and the angles are the midpoints to one decimal: (1.5 + 3) / 2 = 2.25
  // becomes 2.3, and (2.5 + 5) / 2 = 3.75 becomes 3.8.
  d.SetKh(0.15f);
  d.ResetDZAngle();
  EXPECT_FLOAT_EQ(d.GetDZAngle(1), 2.3f);
  EXPECT_FLOAT_EQ(d.GetDZAngle(0), 3.8f);
}

TEST(AddedForces, ResultantsMomentsAndPassiveShare) {
  CDTQ_ZhongLi m;
  m.m_nWaiLiNum = 1;
  // A positive force at angle 0 points toward negative X, hence the -10 below. It acts at level
  // -1, so a section at -2 counts it and one at -0.5 does not.
  m.m_WaiLi[0].m_fP = 10, m.m_WaiLi[0].m_fJiao = 0, m.m_WaiLi[0].m_fY = -1;
  float X, Y;
  EXPECT_EQ(m.Get_FuJiaLi_XY(0, X, Y, -2), 1);
  EXPECT_FLOAT_EQ(X, -10);
  EXPECT_FLOAT_EQ(Y, 0);
  m.Get_FuJiaLi_XY(0, X, Y, -0.5f);
  EXPECT_FLOAT_EQ(X, 0);  // below the section level
  // The flag moves the force from the added-force sum to the passive sum, so it is never counted
  // in both. Under the highway standard the passive sum takes 0.3 of it: 10 * 0.3 = 3.
  m.m_WaiLi[0].m_bBeiDong = 1;
  m.Get_FuJiaLi_XY(0, X, Y, -2);
  EXPECT_FLOAT_EQ(X, 0);
  m.Get_Ep_XY(0, X, Y, -2);
  EXPECT_FLOAT_EQ(X, -10);
  m.m_nBiaoZhun = BZ_GONGLU;
  m.Get_Ep_XY(0, X, Y, -2);
  EXPECT_FLOAT_EQ(X, -3);
  m.m_WaiLi[0].m_bCanYu[0] = 0;
  m.GetFuJiaLi_HuaYi(0, X, Y, -2);
  EXPECT_FLOAT_EQ(X, 0);  // not in this highway combination

  CDTQ_ZhongLi q;
  q.m_nWaiLiNum = 2;
  q.m_WaiLi[0].m_fP = 10, q.m_WaiLi[0].m_fJiao = 90, q.m_WaiLi[0].m_fX = 2;
  q.m_WaiLi[1].m_fP = 10, q.m_WaiLi[1].m_fJiao = 0, q.m_WaiLi[1].m_fY = 3;
  // Lifting 2 m behind the point turns the wall toward its face; pushing toward the fill
  // 3 m above it holds the wall back.
  float Mo, Mr;
  // Moments are taken about (0, 0), and the section level of -100 lies below both forces so that
  // neither is left out. Overturning is 10 * 2 = 20, resisting 10 * 3 = 30.
  q.GetFuJiaLi_QingFu(0, 0, 0, Mo, Mr, -100);
  EXPECT_NEAR(Mo, 20, 1e-4f);
  EXPECT_NEAR(Mr, 30, 1e-4f);
  CDTQ_JiaJinTu e;
  e.m_nWaiLiNum = 1;
  e.m_WaiLi[0].m_fP = 10;
  EXPECT_EQ(e.GetFuJiaLi_HuaYi(0, X, Y, -100), 0);
  EXPECT_FLOAT_EQ(X, 0);
}

TEST(PassivePressure, CoulombCoefficientOfTheAnchorPlateWall) {
  CDTQ_MaoDingBan w;
  // Coulomb, vertical face, level ground: phi 30, delta 15 and delta 0 (Rankine's 3.0).
  EXPECT_NEAR(w.Kp_Coulomb(30, 15), 4.977f, 2e-3f);
  EXPECT_NEAR(w.Kp_Coulomb(30, 0), 3.0f, 1e-3f);
  float p1, p2;
  w.m_nBiaoZhun = 0;
  // The friction angle of 15 has no effect under this standard: Kp is 3, not 4.977. The resultant
  // and the bottom pressure are both 108 because h / 2 is 1 here; 18 * 2 * 3 gives the pressure.
  const float rankine = w.Get_Ep_FenBu_QiangQian(2, 18, 30, 0, 15, p1, p2);
  EXPECT_NEAR(rankine, 108, 0.01f);  // Kp 3: 0.5 * 18 * 4 * 3
  EXPECT_NEAR(p2, 108, 0.01f);
}

// For a linear pressure the two forms agree on paper and differ just in float rounding. The
// comparison is therefore exact, and rewriting either side's arithmetic can break it.
TEST(PassivePressure, AnchorPlateResultantIsTheBaseRankineOutsideWaterConservancy) {
  // The base's resultant, h*2c*sqrt(Kp) + Kp*gamma*h^2/2, not the mean of the two pressures.
  struct Case {
    float h, gama, fai, c;
  };
  const Case cases[] = {{2.0f, 18, 30, 0}, {2.0f, 18, 27, 12}, {2.0f, 18, 35, 25}, {2.0f, 18, 18, 12}, {2.0f, 19.5f, 27, 7.5f}};
  for (int standard : {0, 1, 2, 4}) {
    CDTQ_MaoDingBan w;
    w.m_nBiaoZhun = standard;
    CDTQ_ZhongLi base;  // takes the base form unchanged
    base.m_nBiaoZhun = standard;
    for (const Case& k : cases)
      EXPECT_EQ(w.Get_Ep_QiangQian(k.h, k.gama, k.fai, k.c, 15), base.Get_Ep_QiangQian(k.h, k.gama, k.fai, k.c, 15))
          << "standard " << standard << " h " << k.h;
  }
  CDTQ_MaoDingBan r;
  r.m_nBiaoZhun = BZ_SHUILI;
  float p1, p2;
  const float E = r.Get_Ep_FenBu_QiangQian(1.7f, 19.5f, 27, 12, 15, p1, p2);
  // Under this standard the plain resultant must follow the distributed one instead of the base,
  // here within a relative tolerance.
  EXPECT_NEAR(r.Get_Ep_QiangQian(1.7f, 19.5f, 27, 12, 15), E, 1e-4f * E);
}

TEST(PassivePressure, ReductionFactors) {
  CDTQ_MaoDingBan w;
  float a, b;
  // With h = 2 the ratio is k = 2 / (8.5 - 2) = 0.31, below the table's first entry at 1, so b
  // stays at 1.
  w.Js_ZheJianXS(27, 2, a, b);
  EXPECT_NEAR(a, 0.518f, 1e-3f);
  EXPECT_NEAR(b, 1.0f, 1e-6f);
  w.Js_ZheJianXS(65, 2, a, b);
  EXPECT_NEAR(a, 0.1f, 1e-6f);
  // k = h / (H - h) = 1.35
  const float h = 8.5f * 1.35f / 2.35f;
  w.Js_ZheJianXS(30, h, a, b);
  EXPECT_NEAR(b, 0.915f, 1e-3f);
  // Here h equals the full height and H - h is zero, so k has no finite value; b must still come
  // out as the table's last entry, 0.78.
  w.Js_ZheJianXS(30, 8.5f, a, b);
  EXPECT_NEAR(b, 0.78f, 1e-6f);
  // k within 1e-5 of the table's ends counts as the end itself: no interpolation there.
  const float atOne = 8.5f * 1.000005f / 2.000005f, atThree = 8.5f * 2.999995f / 3.999995f;
  w.Js_ZheJianXS(30, atOne, a, b);
  EXPECT_EQ(b, 1.0f);
  w.Js_ZheJianXS(30, atThree, a, b);
  EXPECT_EQ(b, 0.78f);
}

TEST(PassivePressure, WaterConservancyUsesTheReducedCoulombForm) {
  CDTQ_MaoDingBan w;
  w.m_nBiaoZhun = BZ_SHUILI;
  float p1, p2;
  const float E = w.Get_Ep_FenBu_QiangQian(2, 18, 30, 0, 15, p1, p2);
  float a, b;
  w.Js_ZheJianXS(30, 2, a, b);
  // Unlike the Rankine case, wall friction counts here: 0.5 * 18 * 4 * 4.977 is about 179 before a
  // and b reduce it. Zero cohesion makes the top pressure p1 zero.
  EXPECT_NEAR(E, 0.5f * 18 * 4 * w.Kp_Coulomb(30, 15) * a * b, 0.05f);
  EXPECT_FLOAT_EQ(p1, 0);
}

#include "murus/slope_sections.h"

namespace {
CDTQ_ZhongLi LevelSlope() {
  CDTQ_ZhongLi m;
  m.m_nPoXianNum = 1;
  m.m_PoXian[0].m_fDx = 5, m.m_PoXian[0].m_fDy = 0;
  return m;
}
}  // namespace

TEST(SlopeSections, WedgeBetweenTwoLinesUnderALevelSlope) {
  CDTQ_ZhongLi m = LevelSlope();
  float A, Aw, xc, yc, xw = std::numeric_limits<float>::quiet_NaN(), yw = xw;
  // Angles are in radians from the upward vertical. From (0, -5), the lines at 0 and 45 degrees
  // reach the slope at x = 0 and x = 5, giving a triangle of 5 * 5 / 2 = 12.5.
  ASSERT_EQ(Get_AreaCenter_2LineSection_And_PoMianXian(&m, 0, 0, -5, 0, 0.78539816f, A, Aw, xc, yc, xw, yw), 1);
  EXPECT_NEAR(A, 12.5f, 1e-3f);
  EXPECT_NEAR(xc, 5.0f / 3, 1e-3f);
  EXPECT_NEAR(yc, -5.0f / 3, 1e-3f);
  // Dry: the submerged part is empty and its centroid a number, whatever the caller's variables held.
  EXPECT_EQ(Aw, 0.0f);
  EXPECT_TRUE(std::isfinite(xw) && std::isfinite(yw));
  // The outputs are set to NaN again because finite values left by the first call would hide a
  // missing write. Lines at 3.0 and 3.1 radians point almost straight down and miss the slope, so
  // the call returns 0 but must still fill them.
  Aw = xw = yw = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Get_AreaCenter_2LineSection_And_PoMianXian(&m, 0, 0, -5, 3.0f, 3.1f, A, Aw, xc, yc, xw, yw), 0);
  EXPECT_TRUE(std::isfinite(Aw) && std::isfinite(xw) && std::isfinite(yw));
  float x, y;
  EXPECT_EQ(GetJiaoDian_LineSection_PoMianXian(&m, 0, -5, 3.1f, x, y), 0);
  EXPECT_EQ(GetJiaoDian_LineSection_PoMianXian(&m, 0, -5, 0, x, y), 1);
}

TEST(SlopeSections, SurchargesCountAsSoilAndWaterSplitsTheWedge) {
  CDTQ_ZhongLi m = LevelSlope();
  m.m_PoXian[0].m_nTuZhuNum = 1;
  // The column covers x from 1 to 3 and is 1 high, so it adds an area of 2 centred at x = 2. That
  // gives 12.5 + 2 = 14.5 and the 2 * 2 term in the moment.
  m.m_PoXian[0].m_TuZhu[0].m_fJuLi = 1, m.m_PoXian[0].m_TuZhu[0].m_fB0 = 2, m.m_PoXian[0].m_TuZhu[0].m_fH0 = 1;
  float A, Aw, xc, yc, xw, yw;
  Get_AreaCenter_2LineSection_And_PoMianXian(&m, 0, 0, -5, 0, 0.78539816f, A, Aw, xc, yc, xw, yw);
  EXPECT_NEAR(A, 14.5f, 1e-3f);
  EXPECT_NEAR(xc * A, 12.5f * 5 / 3 + 2 * 2, 1e-2f);

  CDTQ_ZhongLi loads = LevelSlope();
  loads.m_nBiaoZhun = BZ_SHUILI, loads.m_nTuYaLiFangFa = 1, loads.m_fTianTu_Gama = 18;
  loads.m_PoXian[0].m_nTuZhuNum = 1;
  // This surcharge is given as a load, and dividing by the fill's unit weight turns it into area:
  // 36 / 18 = 2, the same 14.5 as with the column.
  loads.m_PoXian[0].m_TuZhu[0].m_nLeiXing = 1, loads.m_PoXian[0].m_TuZhu[0].m_fP = 36;
  Get_AreaCenter_2LineSection_And_PoMianXian(&loads, 0, 0, -5, 0, 0.78539816f, A, Aw, xc, yc, xw, yw);
  EXPECT_NEAR(A, 14.5f, 1e-3f);

  CDTQ_ZhongLi wet = LevelSlope();
  wet.m_nHuanJing = 1;
  // Water at -2 stands 3 above the wedge's tip at -5, so the submerged part is a 3 by 3 triangle
  // of area 4.5.
  wet.m_fShuiWei_Nei = -2;
  ASSERT_EQ(Get_AreaCenter_2LineSection_And_PoMianXian(&wet, 0, 0, -5, 0, 0.78539816f, A, Aw, xc, yc, xw, yw), 1);
  EXPECT_NEAR(Aw, 4.5f, 1e-3f);
}
