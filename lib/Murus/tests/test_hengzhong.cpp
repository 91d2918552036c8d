// Balance-weight wall: forces, sliding, overturning and the base resultant
// against textbook statics, the railway allowable stresses and the split of a
// pressure diagram at the shelf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {

// Vertical face and upper back, a shelf, a lower back leaning under the shelf
// (slope k2 < 0), level base, no steps; level dry fill from the back top corner.
struct Wall {
  float H = 6, H1 = 2.5f, b = 0.6f, shelf = 1.0f, k2 = -0.1f, gw = 23, gs = 18, phi = 30, mu = 0.5f;
};

CDTQ_HengZhong Model(const Wall& d) {
  CDTQ_HengZhong w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fH = d.H, w.m_fH_Shang = d.H1, w.m_fB_Ding = d.b, w.m_fTaiKuan = d.shelf;
  w.m_fMianPo = 0, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = d.k2, w.m_fJiDiPoLv = 0;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0;
  w.m_fQiTi_Gama = d.gw, w.m_fTianTu_Gama = d.gs, w.m_fTianTu_Fai = d.phi, w.m_fJiDiMoCa = d.mu;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

// The same wall by hand: a rectangle for the upper wall and a trapezoid (a
// rectangle and a triangle) for the lower one; Rankine Ka = tan²(45 − φ/2)
// on the vertical through the shelf edge over the whole height.
struct Hand {
  float W, xW, Wtu, xTu, Ex1, z1, Ex2, z2, B;
  explicit Hand(const Wall& d) {
    const float x3 = d.b + d.shelf, x7 = x3 + d.k2 * (d.H - d.H1), h2 = d.H - d.H1;
    const float aU = d.b * d.H1, aR = x7 * h2, aT = (x3 - x7) * h2 / 2;
    W = d.gw * (aU + aR + aT);
    xW = (aU * d.b / 2 + aR * x7 / 2 + aT * (x7 + x7 + x3) / 3) / (aU + aR + aT);
    Wtu = d.gs * d.shelf * d.H1, xTu = d.b + d.shelf / 2;
    const float Ka = std::pow(std::tan((45 - d.phi / 2) * 3.14159265 / 180), 2);
    const float p1 = d.gs * Ka * d.H1, p2 = d.gs * Ka * d.H;
    Ex1 = p1 * d.H1 / 2, z1 = h2 + d.H1 / 3;  // height above the base
    Ex2 = (p1 + p2) * h2 / 2, z2 = h2 * (2 * p1 + p2) / (3 * (p1 + p2));
    B = x7;
  }
  float N() const { return W + Wtu; }
  float Mr() const { return W * xW + Wtu * xTu; }
  float Mo() const { return Ex1 * z1 + Ex2 * z2; }
};

// The wall under the highway code, one combination in which everything takes part: the wall's
// weight by gG, the fill on the shelf by gT, the earth pressure by gQ, every other factor, the
// combination factor and the importance factor 1.
CDTQ_HengZhong Highway(CDTQ_HengZhong w, float gG, float gT, float gQ) {
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1, w.m_fZhongYaoXing = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
  z.m_fFenXiang[0] = gG, z.m_fFenXiang[1] = gT, z.m_fFenXiang[4] = gQ;
  z.m_fZuHeXiShu = 1;
  return w;
}

}  // namespace

TEST(BalanceWeightStatics, SlidingOverturningAndBasePressuresByHand) {
  wall_test::WorkFolder work;
  for (const Wall d : {Wall{}, Wall{8, 3.2f, 0.8f, 1.6f, -0.2f, 22, 19, 35, 0.4f}}) {
    const Hand h(d);
    CDTQ_JiSuan_HengZhong j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, Model(d), result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    ASSERT_GT(j.m_nGK, 0);
    EXPECT_NEAR(j.m_fQiangShen_W, h.W, 1e-3 * h.W);
    EXPECT_NEAR(j.m_fW_Tu, h.Wtu, 1e-3 * h.Wtu);
    EXPECT_NEAR(j.m_fEx, h.Ex1, 2e-3 * h.Ex1);
    EXPECT_NEAR(j.m_fEx_XiaQiang, h.Ex2, 2e-3 * h.Ex2);
    EXPECT_NEAR(j.m_fEy + j.m_fEy_XiaQiang, 0, 1e-3);  // level fill: horizontal Rankine thrust
    const float Kc = d.mu * h.N() / (h.Ex1 + h.Ex2), K0 = h.Mr() / h.Mo();
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], Kc, 2e-3 * Kc);
    EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], K0, 2e-3 * K0);
    const float Zn = (h.Mr() - h.Mo()) / h.N(), e = h.B / 2 - Zn;
    EXPECT_NEAR(j.m_fZn[0], Zn, 5e-3 * std::fabs(Zn) + 1e-3);
    if (std::fabs(e) < h.B / 6) {
      EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], h.N() / h.B * (1 + 6 * e / h.B), 0.5);
      EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], h.N() / h.B * (1 - 6 * e / h.B), 0.5);
    } else {
      EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], 2 * h.N() / (3 * Zn), 0.5);
    }
    EXPECT_EQ(j.m_bHuaYi_GK[0], Kc > j.m_fKc);
    EXPECT_EQ(wall_test::CaseOfBook(book, 0).find("    倾覆验算满足: K0 = ") != std::string::npos, K0 > j.m_fK0);
  }
}

TEST(BalanceWeightStatics, FailingWallIsReportedAndTheBookShowsTheVerdicts) {
  wall_test::WorkFolder work;
  Wall d;
  d.mu = 0.2f;  // too little friction for this thrust
  CDTQ_JiSuan_HengZhong j;
  int result = 0;
  std::string text = wall_test::CalculateBook(work, j, Model(d), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bHuaYi_GK[0], 0);
  EXPECT_LT(j.m_fHuaYi_ZuHe[2][0], j.m_fKc);
  EXPECT_NE(text.find("(一)"), std::string::npos);
  EXPECT_NE(text.find("(二)"), std::string::npos);
  EXPECT_NE(text.find("Kc"), std::string::npos);
  EXPECT_NE(text.find("滑移验算不满足"), std::string::npos);
  EXPECT_NE(text.find("衡重台上填料重"), std::string::npos);
}

TEST(BalanceWeightStatics, RoutesNotCarriedAreRefusedNotMiscalculated) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong steps = Model(Wall{});
  steps.m_nJiChuLeiXing = 2, steps.m_JcTaiJie.m_nMaoGanNum = 1;
  steps.m_JcTaiJie.m_fShuiPingJianJu[0] = 0;  // anchors spaced at nothing would hold without bound
  for (const CDTQ_HengZhong* w : {&steps}) {
    CDTQ_JiSuan_HengZhong j;
    ClearMessageLog();
    EXPECT_EQ(wall_test::Calculate(j, *w), 0);
    EXPECT_FALSE(j.m_strError.IsEmpty());
    EXPECT_FALSE(MessageLog().empty());
  }
}

struct Allowable {
  int kind, mortar;
  float ya, jian, la, wanla;
};

class RailwayAllowables : public ::testing::TestWithParam<Allowable> {};

TEST_P(RailwayAllowables, FromTheTableInKilopascals) {
  const Allowable& c = GetParam();
  CDTQ_HengZhong w;
  w.m_nBiaoZhun = BZ_TIELU, w.m_nQiTiZhongLei = c.kind, w.m_nShaJiang = c.mortar;
  CDTQ_JiSuan_HengZhong j;
  j.Set_RongXuYingLi(&w);
  EXPECT_FLOAT_EQ(j.m_fRongXu_Ya, c.ya);
  EXPECT_FLOAT_EQ(j.m_fRongXu_Jian, c.jian);
  EXPECT_FLOAT_EQ(j.m_fRongXu_La, c.la);
  EXPECT_FLOAT_EQ(j.m_fRongXu_4, c.wanla);
}

INSTANTIATE_TEST_SUITE_P(Table, RailwayAllowables,
                         ::testing::Values(Allowable{5, 0, 6100, 860, 430, 430}, Allowable{0, 1, 1050, 125, 125, 125},
                                           Allowable{7, 3, 9000, 1100, 550, 550},
                                           Allowable{2, 4, 3700, 230, 230, 230}));

TEST(BalanceWeightAllowables, GeneralCopiesTheInputAndTensileFollowsBending) {
  CDTQ_HengZhong w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_fRongXu_Ya = 2000, w.m_fRongXu_Jian = 100, w.m_fRongXu_La = 90,
  w.m_fRongXu_WanLa = 250;
  CDTQ_JiSuan_HengZhong j;
  j.Set_RongXuYingLi(&w);
  EXPECT_FLOAT_EQ(j.m_fRongXu_Ya, 2000);
  EXPECT_FLOAT_EQ(j.m_fRongXu_La, 250);
  j.m_fRongXu_Ya = 7;
  w.m_nBiaoZhun = BZ_JIANZHU;
  j.Set_RongXuYingLi(&w);
  EXPECT_FLOAT_EQ(j.m_fRongXu_Ya, 7);  // building slopes leave them as they were
}

TEST(PressureSplit, ResultantBetweenTwoDepths) {
  // 0 -> 60 kPa over 0..6 m; from 2 to 4 the trapezoid 20..40: E 60, centroid 2 + 2(2*40+20)/(3*60).
  const float y[2] = {0, 6}, above[2] = {0, 60}, below[2] = {0, 60};
  float E, Z, q;
  CDTQ_JiSuan_HengZhong::Get_TYL_Res(2, y, above, below, 2, 4, E, Z, q);
  EXPECT_NEAR(E, 60, 1e-3);
  EXPECT_NEAR(Z, 3.1111, 1e-3);
  EXPECT_NEAR(q, 20, 1e-4);
  // A jump at 3 m (layer boundary) is kept: 2..3 at 20..30, then 40 at 3 rising to 70 at 6, 46.667 at 4.
  const float y3[3] = {0, 3, 6}, a3[3] = {0, 30, 60}, b3[3] = {0, 40, 70};
  CDTQ_JiSuan_HengZhong::Get_TYL_Res(3, y3, a3, b3, 2, 4, E, Z, q);
  EXPECT_NEAR(E, 25 + (40 + 46.6667) / 2, 1e-3);
  struct Empty {
    int n;
    float y1, y2;
  };
  for (const Empty c : {Empty{1, 0, 6}, Empty{2, 7, 8}, Empty{2, -3, -1}}) {
    CDTQ_JiSuan_HengZhong::Get_TYL_Res(c.n, y, above, below, c.y1, c.y2, E, Z, q);
    EXPECT_EQ(E, 0);
    EXPECT_EQ(Z, 0);
  }
}

TEST(BalanceWeightSections, UpperWallAndBaseSectionsByHand) {
  wall_test::WorkFolder work;
  const Wall d;
  const Hand h(d);
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, Model(d)), 1) << j.m_strError.GetString();
  // Upper wall: a 0.6 x 2.5 block carrying only the upper thrust, at H1/3 above its foot.
  const float Ws = d.gw * d.b * d.H1, M1 = Ws * d.b / 2 - h.Ex1 * d.H1 / 3, e1 = d.b / 2 - M1 / Ws;
  EXPECT_NEAR(j.m_fJM_B[0], d.b, 1e-5);
  EXPECT_NEAR(j.m_fJM_e[0], e1, 1e-3);
  EXPECT_NEAR(j.m_fJM_Sigma1[0], (1 + 6 * e1 / d.b) * Ws / d.b, 0.05);
  EXPECT_NEAR(j.m_fJM_Sigma2[0], (1 - 6 * e1 / d.b) * Ws / d.b, 0.05);
  EXPECT_NEAR(j.m_fJM_Tau[0], (h.Ex1 - Ws * 0.4f) / d.b, 0.05);  // masonry friction 0.4
  // The resultant is outside the middle third: the back edge is in tension and the section fails.
  EXPECT_LT(j.m_fJM_Sigma2[0], 0);
  EXPECT_NEAR(j.m_fZuHe_JM_La[0][0], -j.m_fJM_Sigma2[0], 1e-3);
  EXPECT_EQ(j.m_bJM_PianXin[0], 0);
  EXPECT_EQ(j.m_bJM_OK[0], 0);
  // Wall base: the same resultant as the foundation check on a level base.
  const float e = h.B / 2 - (h.Mr() - h.Mo()) / h.N();
  EXPECT_NEAR(j.m_fJM_B[1], h.B, 1e-5);
  EXPECT_NEAR(j.m_fJM_e[1], e, 2e-3);
  EXPECT_NEAR(j.m_fJM_Tau[1], (h.Ex1 + h.Ex2 - h.N() * 0.4f) / h.B, 0.1);
  EXPECT_EQ(j.m_bJM_OK[1], j.m_bJM_PianXin[1] && j.m_bJM_Ya[1] && j.m_bJM_La[1] && j.m_bJM_Jian[1]);
}

TEST(BalanceWeightSections, AThickUpperWallPassesAndTheBookCarriesTheSections) {
  wall_test::WorkFolder work;
  Wall d;
  d.b = 1.6f, d.shelf = 0.6f;  // the resultant of the upper wall stays in the middle third
  CDTQ_JiSuan_HengZhong j;
  int result = 0;
  std::string text = wall_test::CalculateBook(work, j, Model(d), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bJM_PianXin[0], 1);
  EXPECT_GT(j.m_fJM_Sigma2[0], 0);
  EXPECT_EQ(j.m_fZuHe_JM_La[0][0], 0);  // in compression throughout
  EXPECT_GT(j.m_fJM_XieJian[0], 0);
  EXPECT_NE(text.find("(五) 上墙截面强度验算"), std::string::npos);
  EXPECT_NE(text.find("(六) 墙底截面强度验算"), std::string::npos);
  EXPECT_EQ(text.find("(七)"), std::string::npos);  // no toe steps
  EXPECT_NE(text.find("斜截面与水平面的夹角"), std::string::npos);
}

TEST(BalanceWeightSections, StepTopCarriesTheThrustOfTheWallAboveIt) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const float h = d.H - 0.5f;
  EXPECT_NEAR(j.m_fJM_H[2], h, 1e-5);
  // Level fill, Ka 1/3: the whole thrust above the step top is γKa h²/2.
  EXPECT_NEAR(j.m_fEx + j.m_fEx_XiaQiang, d.gs / 3 * h * h / 2, 0.01 * h * h);
  // The step-top section is as wide as the wall at that depth: from the face to the lower back.
  const float x7 = d.b + d.shelf + d.k2 * (h - d.H1);
  EXPECT_NEAR(j.m_fJM_B[2], x7, 1e-3);
  // The base section of the same wall is wider by the step.
  EXPECT_NEAR(j.m_fJM_B[1], d.b + d.shelf + d.k2 * (d.H - d.H1) + 0.3f, 1e-3);
}

TEST(BalanceWeightStatics, InclinedBaseAndTheFoundationSoilBelowIt) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_fJiDiPoLv = 0.2f, w.m_fDiJiMoCa2 = 0.35f, w.m_fDiJi_Gama = 19;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  float x[40], y[40];
  w.GetQiangJiaoDian(x, y);
  const float dx = x[6] - x[8], dy = std::fabs(y[8] - y[6]);
  EXPECT_NEAR(dy, 0.2f * dx, 1e-3);
  // Along the base of slope 0.2: N and T from the horizontal thrust and the vertical loads.
  const float a = std::atan(0.2f), G = j.m_fQiangShen_W + j.m_fW_Tu, Ex = j.m_fEx + j.m_fEx_XiaQiang;
  const float Kc = d.mu * (G * std::cos(a) + Ex * std::sin(a)) / (Ex * std::cos(a) - G * std::sin(a));
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], Kc, 1e-3 * Kc);
  // Below it, the soil wedge dx·dy/2 slides with the wall on the level through the toe.
  const float Kc2 = 0.35f * (G + 19 * dx * dy / 2) / Ex;
  EXPECT_NEAR(j.m_fHuaYi_DiJiTu_ZuHe[2][0], Kc2, 1e-3 * Kc2);
  EXPECT_EQ(j.m_bHuaYi_GK[0], Kc > j.m_fKc && Kc2 > j.m_fKc);
  // The base bears the force normal to it, spread over its inclined width; the resultant's
  // distance from the toe along the base is the moment about the toe over that force.
  const float Nn = G * std::cos(a) + Ex * std::sin(a), B = std::hypot(dx, dy);
  EXPECT_NEAR(j.m_fN[0], Nn, 1e-3 * Nn);
  EXPECT_NEAR(j.m_fYingLi_PingJun[0], Nn / B, 1e-3 * Nn / B);
  EXPECT_NEAR(j.m_fPianXinJu[0], B / 2 - j.m_fZn[0], 1e-4);
}

// Under a light wall deep in water the uplift outweighs what rests on the soil plane below an
// inclined base; a load pressing the wall down first offsets that excess before the resistance
// is floored at nothing, so the resistance is less than the load's own friction.
TEST(BalanceWeightStatics, TheSoilPlaneResistanceIsFlooredAfterTheLoadsThatPressTheWallDown) {
  wall_test::WorkFolder work;
  Wall d;
  d.gw = 5;
  CDTQ_HengZhong w = Model(d);
  w.m_fJiDiPoLv = 0.2f, w.m_fDiJiMoCa2 = 0.35f, w.m_fDiJi_Gama = 19, w.m_fDiJi_GamaF = 9;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = 0, w.m_fShuiWei_Wai = 0;
  w.m_fFuLiXiShu = 1, w.m_fTianTu_GamaF = 10;
  const float V = 300;
  w.m_nWaiLiNum = 1;
  w.m_WaiLi[0].m_fX = 0.3f, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = V, w.m_WaiLi[0].m_fJiao = 270;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  float x[40], y[40];
  w.GetQiangJiaoDian(x, y);
  const float dx = x[6] - x[8], dy = std::fabs(y[8] - y[6]);
  const float N2 = j.m_fQiangShen_W + j.m_fW_Tu + j.m_fEy + j.m_fEy_XiaQiang - j.ShuiPy() + 9 * dx * dy / 2;
  ASSERT_LT(N2, 0) << "the uplift must outweigh the wall for the fixture to show the order";
  const float R2 = std::max(0.0f, (N2 + V) * 0.35f);
  EXPECT_NEAR(j.m_fHuaYi_DiJiTu_ZuHe[1][0], R2, 1e-3f * V);
  EXPECT_LT(j.m_fHuaYi_DiJiTu_ZuHe[1][0], 0.35f * V - 1);
}

// The horizontal-projection switch decides how an inclined base is checked: off, its own
// width under the force normal to it; on, its plan width under the vertical force. A slab's
// plan width is the wall's base alone, the toe overhang not counted.
TEST(BalanceWeightStatics, TheProjectionSwitchGivesThePlanWidthAndTheVerticalForce) {
  const Wall d;
  for (int slab : {0, 1}) {
    for (int plan : {0, 1}) {
      wall_test::WorkFolder work;
      CDTQ_HengZhong w = Model(d);
      w.m_fJiDiPoLv = 0.2f, w.m_nJiDiKuanDu = plan;
      if (slab) {
        w.m_nJiChuLeiXing = 1;
        CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
        s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
      }
      CDTQ_JiSuan_HengZhong j;
      int r = 0;
      const std::string text = wall_test::CalculateBook(work, j, w, r);
      ASSERT_EQ(r, 1) << j.m_strError.GetString();
      float x[40], y[40];
      w.GetQiangJiaoDian(x, y);
      const float dx = x[6] - x[8], dy = y[8] - y[6], a = std::atan(0.2f);
      const float V = j.m_fQiangShen_W + j.m_fW_Tu + (slab ? j.m_Jc.W : 0), Ex = j.m_fEx + j.m_fEx_XiaQiang;
      const std::string what = std::string(slab ? "slab " : "natural ") + (plan ? "plan" : "inclined");
      const float B = j.m_fN[0] / j.m_fYingLi_PingJun[0];
      if (plan) {
        EXPECT_NEAR(B, dx, 1e-3) << what;
        EXPECT_NEAR(j.m_fN[0], V, 1e-3 * V) << what;
        EXPECT_NE(text.find("    取倾斜基底的水平投影宽度验算地基承载力和偏心距"), std::string::npos) << what;
      } else {
        EXPECT_NEAR(j.m_fN[0], V * std::cos(a) + Ex * std::sin(a), 1e-3 * V) << what;
        if (!slab) {
          EXPECT_NEAR(B, std::hypot(dx, dy), 1e-3) << what;
        }
        EXPECT_NE(text.find("    取倾斜基底的倾斜宽度验算地基承载力和偏心距"), std::string::npos) << what;
      }
      // Both branches state the ratio of the base pressures while the heel is pressed.
      if (j.m_fYingLi_QiangZhong[0] > 1e-5f) {
        EXPECT_NE(text.find("    最大应力与最小应力之比 = "), std::string::npos) << what << text;
      }
      if (!slab) {
        EXPECT_NE(text.find("    基础类型为天然地基，验算墙底偏心距及压应力"), std::string::npos) << what;
      }
    }
  }
}

// The water table of the book names its base row by what the water presses on: the wall's
// base, or the whole foundation when the wall stands on one.
TEST(BalanceWeightStatics, TheWaterTableNamesTheBaseRowByTheFoundation) {
  for (int type : {0, 1, 2}) {
    wall_test::WorkFolder work;
    CDTQ_HengZhong w = Model(Wall{});
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -3, w.m_fShuiWei_Wai = -6, w.m_fFuLiXiShu = 1;
    w.m_fTianTu_GamaF = 10;
    w.m_nJiChuLeiXing = type;
    if (type == 1) {
      CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
      s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    } else if (type == 2) {
      CDTQJc_TaiJie& t = w.m_JcTaiJie;
      t.m_nJieShu = 2, t.m_fH[0] = t.m_fH[1] = 0.5f, t.m_fB[0] = 0.3f, t.m_fJiXiongPoDu = 0;
      t.m_fJinBian = 0.2f, t.m_fZhongBian = 0.1f, t.m_nMaoGanNum = 0, t.m_fGama = 24;
    }
    CDTQ_JiSuan_HengZhong j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << type << j.m_strError.GetString();
    EXPECT_EQ(text.find("      整个基础:   ") != std::string::npos, type != 0) << type << text.substr(0, 1500);
    EXPECT_EQ(text.find("      墙 底 面:   ") != std::string::npos, type == 0) << type;
  }
}

TEST(BalanceWeightStatics, BearingIsCheckedWithoutABook) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Model(Wall{6, 2.5f, 1.2f, 1.0f, 0.1f, 23, 18, 30, 0.5f});  // a wall that stands on its base
  w.m_fChengZaiLi = 20;  // far below the base pressures of this wall
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  EXPECT_EQ(j.m_bChengZai_OK, 0);
  EXPECT_EQ(j.m_bAllOK, 0);
  w.m_fChengZaiLi = 5000;
  CDTQ_JiSuan_HengZhong ok;
  ASSERT_EQ(wall_test::Calculate(ok, w), 1);
  EXPECT_EQ(ok.m_bChengZai_OK, 1);
}

TEST(BalanceWeightStatics, SeismicForceOfWallAndShelfFillByHand) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  // Centroid height of the body (two rectangles and the triangle under the shelf) and the shelf fill.
  const Hand h(d);
  const float x3 = d.b + d.shelf, x7 = x3 + d.k2 * (d.H - d.H1), h2 = d.H - d.H1;
  const float aU = d.b * d.H1, aR = x7 * h2, aT = (x3 - x7) * h2 / 2;
  const float yW = (aU * -d.H1 / 2 + aR * (-d.H1 - h2 / 2) + aT * (-d.H1 - d.H1 - d.H) / 3) / (aU + aR + aT);
  const float ys = (h.W * yW + h.Wtu * -d.H1 / 2) / (h.W + h.Wtu), hi = d.H + ys;
  const float psi = w.m_DiZhen.m_bGongLu2013 ? 1 + hi / d.H / 3 : 1;
  const float Es = w.m_DiZhen.m_fZhongYao * w.m_DiZhen.m_fCz * w.m_DiZhen.GetKh() * psi * (h.W + h.Wtu);
  EXPECT_NEAR(j.m_fDiZhen_Px, Es, 2e-3 * Es);
  EXPECT_NEAR(j.m_fDiZhen_Yp, ys, 1e-3);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][1], j.m_fEx + j.m_fEx_XiaQiang + Es, 2e-3 * j.m_fHuaYi_ZuHe[0][1]);
  // With the seismic trace switch each seismic combination tells its terms in the message window.
  auto traces = [](const CDTQ_HengZhong& m, CDTQ_JiSuan_HengZhong& c) {
    ClearMessageLog();
    EXPECT_EQ(wall_test::Calculate(c, m), 1) << c.m_strError.GetString();
    std::vector<std::string> lines;
    for (const JsMessage& l : MessageLog())
      if (l.level == 1 && std::string(l.text.GetString()).rfind("Gi = W+Wjc+Wtu = ", 0) == 0) lines.push_back(l.text.GetString());
    return lines;
  };
  CDTQ_JiSuan_HengZhong quiet;
  EXPECT_TRUE(traces(w, quiet).empty());
  w.m_nDiZhenKaiGuan = 1;
  CDTQ_JiSuan_HengZhong told;
  const std::vector<std::string> lines = traces(w, told);
  ASSERT_EQ(lines.size(), 1u);
  float W = 0, Wj = -1, Wt = 0, G = 0, hh = 0;
  ASSERT_EQ(std::sscanf(lines[0].c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &W, &Wj, &Wt, &G, &hh), 5) << lines[0];
  EXPECT_NEAR(W, h.W, 2e-3 * h.W);
  EXPECT_FLOAT_EQ(Wj, 0);
  EXPECT_NEAR(Wt, h.Wtu, 2e-3 * h.Wtu);
  EXPECT_NEAR(G, h.W + h.Wtu, 2e-3 * G);
  EXPECT_NEAR(hh, hi, 2e-3);
  char tail[64];
  std::snprintf(tail, sizeof tail, "×%.3f×%.3f = %.3f", G, w.m_fDiZhenTiaoZheng, told.m_fDiZhen_Px);
  EXPECT_NE(lines[0].find(", Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].substr(lines[0].size() - std::strlen(tail)), tail) << lines[0];
  // On a slab the general rules measure the mass's height from the slab's bottom, the highway
  // rules from the wall's base.
  w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
  CDTQ_HengZhong road = w;
  road.m_nBiaoZhun = BZ_GONGLU, road.m_nZuHeNum = 1;
  for (int i = 0; i < 9; ++i) road.m_ZuHe[0].m_fFenXiang[i] = 1, road.m_ZuHe[0].m_bCanYu[i] = 1;
  road.m_ZuHe[0].m_fZuHeXiShu = 1;
  road.IsGongLuKangZhen2013();  // the model's highway seismic rules
  for (const CDTQ_HengZhong* m : {&w, &road}) {
    CDTQ_JiSuan_HengZhong c;
    const std::vector<std::string> t = traces(*m, c);
    ASSERT_FALSE(t.empty());
    float a[4], height = 0;
    ASSERT_EQ(std::sscanf(t.back().c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &a[0], &a[1], &a[2], &a[3], &height), 5);
    EXPECT_GT(a[1], 1);  // the slab shakes with the wall
    const float base = m == &road ? d.H : d.H + 0.6f;
    EXPECT_NEAR(height, base + c.m_fDiZhen_Yp, 2e-3) << (m == &road ? "highway" : "general");
  }
}

TEST(BalanceWeightStatics, WaterBehindDrivesTheWallAndLiftsItsBase) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -3, w.m_fShuiWei_Wai = -6, w.m_fFuLiXiShu = 1;
  w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  // 3 m of back water on the broken back, nothing in front, uplift from 30 kPa at the heel to 0.
  EXPECT_NEAR(j.m_ShuiBei[kPx], -0.5 * 10 * 3 * 3, 0.01);
  EXPECT_NEAR(j.m_ShuiMian[kPx], 0, 1e-4);
  const Hand h(d);
  EXPECT_NEAR(j.m_ShuiDi[kPy], 0.5 * 30 * h.B, 0.05);
  // The shelf fill (2.5 m high) stays above the water: its full weight rests on the shelf.
  EXPECT_NEAR(j.m_fW_Tu, h.Wtu, 1e-2 * h.Wtu);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], j.m_fEx + j.m_fEx_XiaQiang + 45, 0.05);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][0],
              d.mu * (j.m_fQiangShen_W + j.m_fW_Tu + j.m_fEy + j.m_fEy_XiaQiang - j.m_ShuiDi[kPy] - j.m_ShuiBei[kPy]), 0.05);
  // Every water force here turns the wall over its toe: the back water pushes towards the face
  // (45 kN, 1 m above the base); on the lower back, which overhangs the heel, it also lifts the
  // wall (0.1 × 45 kN at depth 5 m, x = 1.6 − 0.1 × 2.5); the uplift acts 2/3 of the base from
  // the toe. None of them belongs to the resisting moment.
  EXPECT_NEAR(j.m_ShuiBei[kPy], 0.1 * 45, 0.01);
  const float Mo = (d.H - d.H1 + j.m_fZy) * j.m_fEx + j.m_fZy_XiaQiang * j.m_fEx_XiaQiang + 45 * 1 + 4.5f * 1.35f +
                   0.5f * 30 * h.B * (2 * h.B / 3);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], Mo, 0.05);
}

// The water forces come as sixteen values, face, back, base and top, each X force, Y force, Xc,
// Yc; a wall with no water gets them all 0, and that is no failure.
TEST(BalanceWeightStatics, TheWaterForcesComeAsTheirFourRows) {
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -3, w.m_fShuiWei_Wai = -6, w.m_fFuLiXiShu = 1;
  CDTQ_JiSuan_HengZhong j;
  float r[16];
  auto ask = [&](CDTQ_HengZhong& m) {
    std::fill(std::begin(r), std::end(r), 99.0f);
    return j.Get_Force_Shui(&m, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13],
                            r[14], r[15]);
  };
  ASSERT_EQ(ask(w), 1);
  for (int i : {0, 1, 2, 3, 12, 13, 14, 15}) EXPECT_FLOAT_EQ(r[i], 0) << i;  // nothing in front, none on top
  EXPECT_NEAR(r[4], -0.5 * 10 * 3 * 3, 0.01);
  EXPECT_NEAR(r[5], 0.1 * 45, 0.01);
  EXPECT_NEAR(r[9], 0.5 * 30 * Hand(d).B, 0.05);
  w.m_nHuanJing = 0;
  ASSERT_EQ(ask(w), 1);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(r[i], 0) << i;
}

// A highway combination without water pressure and buoyancy still shows the water there is in
// its book (45 kN on the back, the uplift under the base) and leaves it out of every check.
TEST(BalanceWeightStatics, ACombinationWithoutWaterShowsItAndLeavesItOut) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Highway(Model(Wall{}), 1, 1, 1);
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -3, w.m_fShuiWei_Wai = -6, w.m_fFuLiXiShu = 1;
  w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_HengZhong wet, dry;
  ASSERT_EQ(wall_test::Calculate(wet, w), 1) << wet.m_strError.GetString();
  w.m_ZuHe[0].m_bCanYu[6] = w.m_ZuHe[0].m_bCanYu[7] = 0;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, dry, w, r);
  ASSERT_EQ(r, 1) << dry.m_strError.GetString();
  // The book shows each force as its format prints it, a residue below zero with its sign.
  char back[80], base[80];
  std::snprintf(back, sizeof back, "      墙背坡侧:   %10.2f %10.2f", wet.m_ShuiBei[kPx], wet.m_ShuiBei[kPy]);
  std::snprintf(base, sizeof base, "      墙 底 面:   %10.2f %10.2f", wet.m_ShuiDi[kPx], wet.m_ShuiDi[kPy]);
  EXPECT_NEAR(wet.m_ShuiBei[kPx], -45, 0.01);
  EXPECT_NE(text.find(back), std::string::npos) << text.substr(0, 1500);
  EXPECT_NE(text.find(base), std::string::npos) << base;
  for (const auto* row : {&dry.m_ShuiMian, &dry.m_ShuiBei, &dry.m_ShuiDi}) {
    EXPECT_EQ((*row)[kPx], 0);
    EXPECT_EQ((*row)[kPy], 0);
  }
  EXPECT_NEAR(dry.m_fHuaYi_ZuHe[0][0], dry.m_fEx + dry.m_fEx_XiaQiang, 0.01);
}

TEST(BalanceWeightStatics, AGivenShearKeyRaisesTheSlidingResistance) {
  wall_test::WorkFolder work;
  // A broad-shelved wall whose resultant stays within its base.
  CDTQ_HengZhong w = Model(Wall{8, 3.2f, 1.2f, 2.4f, -0.1f, 22, 19, 35, 0.4f});
  CDTQ_HengZhong bare = w;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 0.5f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_HengZhong keyed, plain;
  ASSERT_EQ(wall_test::Calculate(keyed, w), 1) << keyed.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(plain, bare), 1);
  EXPECT_GT(keyed.m_fTuSun_pp, 0);
  EXPECT_GT(keyed.m_fHuaYi_ZuHe[2][0], plain.m_fHuaYi_ZuHe[2][0]);
}

// Sizing a shear key hands the design the whole thrust, but the combination's results keep the
// upper and the lower wall's thrust apart, each as found by hand above.
TEST(BalanceWeightStatics, ASizedShearKeyLeavesTheUpperAndLowerThrustApart) {
  wall_test::WorkFolder work;
  Wall d;
  d.mu = 0.2f;  // too little friction: the key is sized
  const Hand h(d);
  CDTQ_HengZhong w = Model(d);
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_LT(j.m_fHuaYi_ZuHe[2][0], j.m_fKc);
  ASSERT_NE(j.m_TuSun[0].m_nState, 0);
  EXPECT_NEAR(j.m_fEx, h.Ex1, 2e-3 * h.Ex1);
  EXPECT_NEAR(j.m_fEx_XiaQiang, h.Ex2, 2e-3 * h.Ex2);
}

// The same wall on a reinforced-concrete slab and on two steps cut into rock (no anchors),
// by hand: the block's weight and centroid from its rectangles and its overhang's trapezoid,
// moments about the block's toe, the pressures on the block's bottom.
// The block under the wall shakes with it whatever it is: the slab, the steps and the pile cap all
// join the mass, the book's line says the foundation is included, and the mass's height counts
// from the block's bottom: the slab's root (on an inclined base too), every step, the cap.
TEST(BalanceWeightFoundations, EveryBlockUnderTheWallShakesWithIt) {
  struct Case {
    const char* name;
    int kind;
    float slope;
  };
  const Case cases[] = {{"slab", 1, 0}, {"slab on an inclined base", 1, 0.1f}, {"steps", 2, 0}, {"pile cap", 4, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    wall_test::WorkFolder work;
    CDTQ_HengZhong w = Model(Wall{});
    w.m_nHuanJing = 2, w.m_nLieDu = 3, w.m_nDiZhenKaiGuan = 1;
    w.m_DiZhen.SetD(3);
    w.m_nJiChuLeiXing = k.kind, w.m_fJiDiPoLv = k.slope;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQJc_TaiJie& t = w.m_JcTaiJie;
    t.m_nJieShu = 2, t.m_fH[0] = 0.5f, t.m_fH[1] = 0.7f, t.m_fB[0] = 0.3f, t.m_fJiXiongPoDu = 0;
    t.m_fJinBian = 0.2f, t.m_fZhongBian = 0.1f, t.m_nMaoGanNum = 0, t.m_fGama = 24;
    CDTQJc_MaoZhuang& p = w.m_JcMaoZhuang;
    p.m_fJinBian = 0.5f, p.m_fGao = 0.8f, p.m_fGama = 25, p.m_fGangJinZhiJing = 25, p.m_nPaiShu = 2;
    p.m_fZongXiangJianJu = 2, p.m_fJuBianYuan[0] = 0.5f, p.m_fJuBianYuan[1] = 2.0f;
    ClearMessageLog();
    CDTQ_JiSuan_HengZhong j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    std::string line;
    for (const JsMessage& l : MessageLog())
      if (l.level == 1 && std::string(l.text.GetString()).rfind("Gi = W+Wjc+Wtu = ", 0) == 0) line = l.text.GetString();
    float W = 0, Wj = 0, Wt = 0, G = 0, hi = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &W, &Wj, &Wt, &G, &hi), 5) << line;
    // The blocks by hand on a level base L wide (the heel's distance from the toe).
    const float L = j.m_fQiangDi_B;
    float WjHand = -1, depth = 0;
    if (k.kind == 1) {
      depth = 0.6f;
      if (k.slope == 0) WjHand = 25 * (L * 0.6f + 0.8f * (0.6f + 0.45f) / 2);
    } else if (k.kind == 2) {
      // Two rectangles: the upper step over the base and both edges, the lower one short of the heel by 0.3.
      depth = 1.2f;
      WjHand = 24 * ((L + 0.1f + 0.2f) * 0.5f + (L + 0.1f + 0.2f - 0.3f) * 0.7f);
    } else {
      depth = 0.8f;
      WjHand = 25 * (L + 0.5f) * 0.8f;
    }
    if (WjHand > 0) EXPECT_NEAR(Wj, WjHand, 2e-3f * WjHand);
    else EXPECT_GT(Wj, 1);
    EXPECT_NEAR(G, W + Wj + Wt, 2e-3f * G);
    EXPECT_NEAR(hi, w.m_fH + depth + j.m_fDiZhen_Yp, 2e-3f);
    EXPECT_NE(text.find("    全墙(包括基础)地震力="), std::string::npos) << text.substr(0, 2000);
    EXPECT_EQ(text.find("    全墙地震力="), std::string::npos);
  }
}

TEST(BalanceWeightFoundations, SlabAndStepsByHand) {
  wall_test::WorkFolder work;
  for (const Wall d : {Wall{}, Wall{8, 3.2f, 0.8f, 1.6f, -0.2f, 22, 19, 35, 0.4f}}) {
    const Hand h(d);
    const float L = h.B;
    // Slab: 0.8 m overhang, 0.6 m at the root tapering to 0.45 m at its end.
    {
      CDTQ_HengZhong w = Model(d);
      w.m_nJiChuLeiXing = 1;
      CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
      s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
      const float bt = 0.8f, hr = 0.6f, he = 0.45f;
      const float aR = L * hr, aO = bt * (hr + he) / 2;
      const float xO = -bt * (hr + 2 * he) / (3 * (hr + he));  // from the wall's toe
      const float Wj = 25 * (aR + aO), xj = (aR * L / 2 + aO * xO) / (aR + aO);
      CDTQ_JiSuan_HengZhong j;
      ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
      EXPECT_NEAR(j.m_Jc.W, Wj, 1e-3 * Wj);
      const float N = h.N() + Wj, Ex = h.Ex1 + h.Ex2;
      EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], d.mu * N / Ex, 2e-3 * d.mu * N / Ex);
      const float Mr = h.W * (h.xW + bt) + h.Wtu * (h.xTu + bt) + Wj * (xj + bt);
      const float Mo = h.Ex1 * (h.z1 + hr) + h.Ex2 * (h.z2 + hr);
      EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 2e-3 * Mr / Mo);
      const float B = L + bt, Zn = (Mr - Mo) / N, e = B / 2 - Zn;
      ASSERT_GT(e, 0);
      // Linear within the middle third, else a triangle over 3 Zn from the toe.
      const bool lin = e < B / 6;
      const float s1 = lin ? N / B * (1 + 6 * e / B) : 2 * N / (3 * Zn), s2 = lin ? N / B * (1 - 6 * e / B) : 0;
      const float sx = lin ? s1 + (s2 - s1) * bt / B : std::max(0.0f, s1 * (1 - bt / (3 * Zn)));
      EXPECT_NEAR(j.m_fZn[0], Zn, 5e-3 * std::fabs(Zn));
      EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], s1, 0.5);
      EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], s2, 0.5);
      // The overhang as a cantilever from the wall's face under the trapezoid of pressure.
      const float Q = (s1 + sx) / 2 * bt, Mj = s1 * bt * bt / 2 + (sx - s1) * bt * bt / 6;
      EXPECT_NEAR(j.m_DiBan.Q[0], Q, 2e-3 * Q);
      EXPECT_NEAR(j.m_DiBan.Mj[0], Mj, 2e-3 * Mj);
      EXPECT_EQ(j.m_DiBan.ok[0], Q <= j.m_DiBan.Va[0] && Q <= j.m_DiBan.Vt[0]);
      // A slab too thin for its shear is reported failing.
      w.m_JcHNTDiBan.m_fGenBuGao = 0.1f, w.m_JcHNTDiBan.m_fDuanTouGao = 0.1f;
      CDTQ_JiSuan_HengZhong thin;
      ASSERT_EQ(wall_test::Calculate(thin, w), 1) << thin.m_strError.GetString();
      EXPECT_EQ(thin.m_DiBan.ok[0], 0);
      EXPECT_EQ(thin.m_bAllOK, 0);
    }
    // Two level steps 0.5 m high, 0.2 m in front of the toe and 0.1 m behind the heel: the upper
    // step reaches from −0.2 to L + 0.1, the lower one (0.3 m shorter at the heel) to L − 0.2.
    {
      CDTQ_HengZhong w = Model(d);
      w.m_nJiChuLeiXing = 2;
      CDTQJc_TaiJie& t = w.m_JcTaiJie;
      t.m_nJieShu = 2, t.m_fH[0] = t.m_fH[1] = 0.5f, t.m_fB[0] = 0.3f, t.m_fJiXiongPoDu = 0;
      t.m_fJinBian = 0.2f, t.m_fZhongBian = 0.1f, t.m_nMaoGanNum = 0, t.m_fGama = 24;
      const float a1 = 0.5f * (L + 0.3f), a2 = 0.5f * L;
      const float Wj = 24 * (a1 + a2), xj = (a1 * (L - 0.1f) / 2 + a2 * (L - 0.4f) / 2) / (a1 + a2);
      CDTQ_JiSuan_HengZhong j;
      int result = 0;
      const std::string book = wall_test::CalculateBook(work, j, w, result);
      ASSERT_EQ(result, 1) << j.m_strError.GetString();
      EXPECT_EQ(j.m_bHuaYi_GK[0], 1);  // rock steps: no sliding check
      const float N = h.N() + Wj;
      const float Mr = h.W * (h.xW + 0.2f) + h.Wtu * (h.xTu + 0.2f) + Wj * (xj + 0.2f);
      const float Mo = h.Ex1 * (h.z1 + 1) + h.Ex2 * (h.z2 + 1);
      EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 2e-3 * Mr / Mo);
      const float B = 0.2f + L + 0.1f, Zn = (Mr - Mo) / N;
      EXPECT_NEAR(j.m_fZn[0], Zn, 5e-3 * std::fabs(Zn));
      EXPECT_NEAR(j.m_fPianXinJu[0], B / 2 - Zn, 5e-3);
      EXPECT_EQ(wall_test::CaseOfBook(book, 0).find("    作用于基底的合力偏心距验算满足:") != std::string::npos,
                std::fabs(B / 2 - Zn) <= j.m_fPianXin_JiDi * B);
      // The lowest step (L wide) must reach 1.25 Zn; no bearing of soil is asked of rock.
      EXPECT_EQ(wall_test::CaseOfBook(book, 0).find("承载力验算"), std::string::npos);
      CDTQ_JiSuan_HengZhong jb;
      int r = 0;
      const std::string text = wall_test::CalculateBook(work, jb, w, r);
      ASSERT_EQ(r, 1);
      const bool wide = L >= 1.25f * Zn;
      EXPECT_NE(text.find(wide ? "最下一阶台阶宽度验算满足" : "最下一阶台阶宽度验算不满足"), std::string::npos);
      EXPECT_NE(text.find("因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性"), std::string::npos);
    }
  }
}

// With the same level on both sides, 2 m below the top, the water on a foundation block is its
// buoyancy plus the 4 m head over the part of its top the wall stands on (the steps reach 0.1 m
// behind the heel), acting at the moments' centroid: the water round the block's outline, not on
// the wall's base. The piles' cap leans on what the block carries, so it sinks the base as well.
TEST(BalanceWeightFoundations, WaterLiftsTheWholeBlockUnderTheWall) {
  wall_test::WorkFolder work;
  const float L = Hand(Wall{}).B;
  struct Case {
    const char* name;
    int kind;
    float A, xc, top;  // the block's section, its centroid from the toe, its top under the wall
  };
  const float aR = 0.6f * L, aO = 0.8f * (0.6f + 0.45f) / 2, xO = -0.8f * (0.6f + 2 * 0.45f) / (3 * (0.6f + 0.45f));
  const float a1 = 0.5f * (L + 0.3f), a2 = 0.5f * L;
  const Case cases[] = {
      {"no block", 0, 0, 0, L},
      {"slab", 1, aR + aO, (aR * L / 2 + aO * xO) / (aR + aO), L},
      {"two steps", 2, a1 + a2, (a1 * (L - 0.1f) / 2 + a2 * (L - 0.4f) / 2) / (a1 + a2), L + 0.1f},
      {"pile cap", 4, (L + 0.5f) * 0.8f, (L - 0.5f) / 2, L},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CDTQ_HengZhong w = Model(Wall{});
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -2, w.m_fFuLiXiShu = 1;
    w.m_fTianTu_GamaF = 10;
    w.m_nJiChuLeiXing = k.kind;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQJc_TaiJie& t = w.m_JcTaiJie;
    t.m_nJieShu = 2, t.m_fH[0] = t.m_fH[1] = 0.5f, t.m_fB[0] = 0.3f, t.m_fJiXiongPoDu = 0;
    t.m_fJinBian = 0.2f, t.m_fZhongBian = 0.1f, t.m_nMaoGanNum = 0, t.m_fGama = 24;
    CDTQJc_MaoZhuang& p = w.m_JcMaoZhuang;
    p.m_fJinBian = 0.5f, p.m_fGao = 0.8f, p.m_fGama = 25, p.m_fGangJinZhiJing = 25, p.m_nPaiShu = 2;
    p.m_fZongXiangJianJu = 2, p.m_fJuBianYuan[0] = 0.5f, p.m_fJuBianYuan[1] = 2.0f;
    CDTQ_JiSuan_HengZhong j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    const float V = 10 * (k.A + 4 * k.top), x = 10 * (k.A * k.xc + 4 * k.top * k.top / 2) / V;
    EXPECT_NEAR(j.m_ShuiDi[kPy], V, 2e-3f * V);
    EXPECT_NEAR(j.m_ShuiDi[kPx], 0, 0.05f);
    EXPECT_NEAR(j.m_ShuiDi[kXp] - j.m_fQiangDi_X2, x, 5e-3f);
  }
}

// Along a level base the sliding force is the thrust less the water on the face and the back:
// the water round a slab's ends, part of the row under the block, does not join it.
TEST(BalanceWeightFoundations, TheWaterRoundASlabDoesNotPushItAlongALevelBase) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Model(Wall{});
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -5, w.m_fFuLiXiShu = 1;
  w.m_fTianTu_GamaF = 10;
  w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  // The heads differ by 3 m, so the slab's ends carry a net push the fixture must show.
  ASSERT_GT(std::fabs(j.m_ShuiDi[kPx]), 1);
  const float T = j.m_fEx + j.m_fEx_XiaQiang - j.m_ShuiMian[kPx] - j.m_ShuiBei[kPx];
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], T, 1e-3f * std::fabs(T));
}

// Counted from the foundation's base, the thrust of the whole wall reaches down through the slab
// (its root height) or the pile cap: the back and the lower pressure grow by that depth, and each
// lever still measures the thrust's height about the block's toe, once. Counted from the wall's
// base, the thrust stops at the wall's foot as before. The section at the wall's base carries the
// thrust on the wall alone under either setting.
TEST(BalanceWeightFoundations, EarthPressureCountedFromTheFoundationBaseReachesThroughTheBlock) {
  wall_test::WorkFolder work;
  const Wall d;
  const Hand h(d);
  const float Ka = std::pow(std::tan((45 - d.phi / 2) * 3.14159265 / 180), 2), p1 = d.gs * Ka * d.H1;
  for (const int type : {1, 4}) {
    float baseE = 0;
    for (const int on : {0, 1}) {
      CDTQ_HengZhong w = Model(d);
      w.m_nJiChuLeiXing = type, w.m_bJiChuDiQiSuan = on;
      CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
      s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
      w.m_JcMaoZhuang.m_fGao = 0.8f;
      const float dy = type == 1 ? 0.6f : 0.8f, t = on ? dy : 0.0f;
      // The lower thrust between the shelf and the bottom of the counted height, its height above that bottom.
      const float h2 = d.H - d.H1 + t, p3 = d.gs * Ka * (d.H + t);
      const float Ex2 = (p1 + p3) * h2 / 2, z2 = h2 * (2 * p1 + p3) / (3 * (p1 + p3));
      CDTQ_JiSuan_HengZhong j;
      int r = 0;
      const std::string text = wall_test::CalculateBook(work, j, w, r);
      ASSERT_EQ(r, 1) << j.m_strError.GetString();
      char head[120];
      std::snprintf(head, sizeof head, "计算高度为 %.3f(m)处的朗肯主动土压力", d.H + t);
      EXPECT_NE(text.find(head), std::string::npos) << type << " " << on;
      const float Mo = h.Ex1 * (h.z1 + dy) + Ex2 * (z2 + dy - t);
      EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], Mo, 2e-3 * Mo) << type << " " << on;
      if (type == 1) {
        EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], h.Ex1 + Ex2, 2e-3 * (h.Ex1 + Ex2)) << on;
      }
      if (!on) {
        baseE = j.m_fZuHe_JM_e[0][1];
      } else {
        EXPECT_NEAR(j.m_fZuHe_JM_e[0][1], baseE, 1e-4) << type;
      }
    }
  }
  // Coulomb: the lower wedge reaches through the slab as well and drives the wall harder.
  float T[2] = {};
  for (const int on : {0, 1}) {
    CDTQ_HengZhong w = Model(d);
    w.m_nTuYaLiFangFa = 0, w.m_nJiChuLeiXing = 1, w.m_bJiChuDiQiSuan = on;
    w.m_JcHNTDiBan.m_fXuanTiaoChang = 0.8f, w.m_JcHNTDiBan.m_fGenBuGao = 0.6f, w.m_JcHNTDiBan.m_fDuanTouGao = 0.45f;
    CDTQ_JiSuan_HengZhong j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    char head[120];
    std::snprintf(head, sizeof head, "计算高度为 %.3f(m)处的库仑主动土压力", d.H + (on ? 0.6f : 0.0f));
    EXPECT_NE(text.find(head), std::string::npos) << on;
    T[on] = j.m_fHuaYi_ZuHe[0][0];
  }
  EXPECT_GT(T[1], 1.1f * T[0]);
}

// Under the highway code the slab's toe shear, the pressures under it and the bearing take the
// characteristic forces, as under the general code; its junction moment takes the factored forces
// times γ0·ψ, once. With every force by one factor γ the design pressures are γ times the others,
// so the moment is γ·γ0 times the general one; a factor counted twice would give γ²·γ0.
TEST(BalanceWeightFoundations, HighwaySlabShearIsCharacteristicAndItsMomentFactored) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Model(Wall{});
  w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
  CDTQ_JiSuan_HengZhong general;
  ASSERT_EQ(wall_test::Calculate(general, w), 1) << general.m_strError.GetString();
  const float Q = general.m_DiBan.Q[0], Mj = general.m_DiBan.Mj[0];
  ASSERT_GT(Q, 1);
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
  w.m_ZuHe[0].m_fZuHeXiShu = 1;
  struct Case {
    float gG, gQ, g0;
  } cases[] = {{1, 1, 1.1f}, {1.3f, 1.3f, 1}, {1.3f, 1.3f, 1.1f}, {1.2f, 1.4f, 1}, {1.2f, 1.4f, 1.1f}};
  for (const Case& k : cases) {
    w.m_ZuHe[0].m_fFenXiang[0] = w.m_ZuHe[0].m_fFenXiang[1] = k.gG, w.m_ZuHe[0].m_fFenXiang[4] = k.gQ;
    w.m_fZhongYaoXing = k.g0;
    CDTQ_JiSuan_HengZhong j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    EXPECT_NEAR(j.m_DiBan.Q[0], Q, 1e-3 * Q) << k.gG << " " << k.g0;
    EXPECT_NEAR(j.m_fN[0] >= 0 ? j.m_DiBan.Va[0] : 0, general.m_DiBan.Va[0], 1e-3);
    // The bearing under the slab: the characteristic resultant and pressures.
    EXPECT_NEAR(j.m_fN[0], general.m_fN[0], 1e-3 * general.m_fN[0]) << k.gG << " " << k.gQ;
    EXPECT_NEAR(j.m_fZn[0], general.m_fZn[0], 1e-3);
    EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], general.m_fYingLi_QiangZhi[0], 1e-3 * general.m_fYingLi_QiangZhi[0]);
    EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], general.m_fYingLi_QiangZhong[0], 1e-3 * general.m_fYingLi_QiangZhi[0] + 1e-3);
    // The pressures grow with the forces, whose resultant stays in place when all factors agree.
    if (k.gG == k.gQ) EXPECT_NEAR(j.m_DiBan.Mj[0], k.gG * k.g0 * Mj, 2e-3 * Mj) << k.gG << " " << k.g0;
    else EXPECT_GT(j.m_DiBan.Mj[0], 1.15f * k.g0 * Mj) << k.g0;
  }
}

// Under the highway code the factor checks and the base take the characteristic forces on every
// foundation, the foundation's own weight among them: the same figures as under the general code.
TEST(BalanceWeightFoundations, HighwayFactorChecksAndBaseAreTheGeneralOnesOnEveryFoundation) {
  wall_test::WorkFolder work;
  Wall d;
  d.b = 1.2f, d.shelf = 1.2f;
  for (const int type : {0, 1, 4}) {
    CDTQ_HengZhong w = Model(d);
    w.m_nJiChuLeiXing = type;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQJc_MaoZhuang& p = w.m_JcMaoZhuang;
    p.m_fGangJinZhiJing = 25, p.m_nPaiShu = 2, p.m_fZongXiangJianJu = 2;
    p.m_fJuBianYuan[0] = 0.5f, p.m_fJuBianYuan[1] = 2.0f;
    CDTQ_JiSuan_HengZhong general, road;
    ASSERT_EQ(wall_test::Calculate(general, w), 1) << type << " " << general.m_strError.GetString();
    ASSERT_EQ(wall_test::Calculate(road, Highway(w, 1.2f, 1.3f, 1.4f)), 1) << type << " " << road.m_strError.GetString();
    const struct {
      float a, b;
      const char* what;
    } same[] = {{road.m_fHuaYi_ZuHe[0][0], general.m_fHuaYi_ZuHe[0][0], "T"},     {road.m_fHuaYi_ZuHe[1][0], general.m_fHuaYi_ZuHe[1][0], "R"},
                {road.m_fHuaYi_ZuHe[2][0], general.m_fHuaYi_ZuHe[2][0], "Kc"}, {road.m_fQingFu_ZuHe[0][0], general.m_fQingFu_ZuHe[0][0], "Mo"},
                {road.m_fQingFu_ZuHe[1][0], general.m_fQingFu_ZuHe[1][0], "Mr"},  {road.m_fQingFu_ZuHe[2][0], general.m_fQingFu_ZuHe[2][0], "K0"},
                {road.m_fN[0], general.m_fN[0], "N"},     {road.m_fZn[0], general.m_fZn[0], "Zn"}};
    for (const auto& c : same) EXPECT_NEAR(c.a, c.b, 1e-3 * std::fabs(c.b) + 1e-4) << type << " " << c.what;
  }
}

// A load of 50 kN down on the top 0.3 m from the face and a push of 10 kN toward the face 1 m
// below the top: both join sliding, overturning, the base and the upper-wall section by hand;
// the wall's own thrust is unchanged.
TEST(BalanceWeightStatics, AddedForcesEnterEveryCheckByHand) {
  wall_test::WorkFolder work;
  const Wall d;
  const Hand h(d);
  CDTQ_JiSuan_HengZhong plain;
  ASSERT_EQ(wall_test::Calculate(plain, Model(d)), 1) << plain.m_strError.GetString();
  CDTQ_HengZhong w = Model(d);
  w.m_nWaiLiNum = 2;
  w.m_WaiLi[0].m_fX = 0.3f, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = 50, w.m_WaiLi[0].m_fJiao = 270;
  w.m_WaiLi[1].m_fX = 0, w.m_WaiLi[1].m_fY = -1, w.m_WaiLi[1].m_fP = 10, w.m_WaiLi[1].m_fJiao = 180;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const float V = 50, P = 10, N = h.N() + V, Ex = h.Ex1 + h.Ex2 + P;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], d.mu * N / Ex, 2e-3 * d.mu * N / Ex);
  const float Mr = h.Mr() + V * 0.3f, Mo = h.Mo() + P * (d.H - 1);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 2e-3 * Mr / Mo);
  EXPECT_NEAR(j.m_fZn[0], (Mr - Mo) / N, 5e-3 * std::fabs((Mr - Mo) / N) + 1e-3);
  // The upper wall alone (0.6 × 2.5 of masonry, no Ey on its vertical back) above its foot.
  const float Ws = d.gw * d.b * d.H1, M0 = plain.m_fJM_Zn[0] * Ws;
  const float Zn1 = (M0 + V * 0.3f - P * (d.H1 - 1)) / (Ws + V);
  EXPECT_NEAR(j.m_fJM_Zn[0], Zn1, 2e-3);
}

// Under the highway rules a section that fails its allowable stresses may still hold by the
// limit state: the strength αk·A·Ra/γf and the buckling share ψk of it, by hand from the
// section's own eccentricity (no added forces: the design resultant lies where the other does).
TEST(BalanceWeightSections, HighwayLimitStateDecidesWhereTheAllowablesFail) {
  wall_test::WorkFolder work;
  Wall d;
  d.b = 0.9f;
  CDTQ_HengZhong w = Model(d);
  w.m_fRongXu_La = w.m_fRongXu_WanLa = 1;  // masonry that takes next to no tension
  CDTQ_JiSuan_HengZhong general;
  ASSERT_EQ(wall_test::Calculate(general, w), 1) << general.m_strError.GetString();
  ASSERT_EQ(general.m_bZuHe_JM[0][0], 0);
  ASSERT_GT(general.m_fZuHe_JM_La[0][0], 1);  // its back edge in tension
  w.m_nBiaoZhun = BZ_GONGLU, w.m_bSheJiZhi = 0, w.m_fJiXian_Ya = 20, w.m_fKangLiXiShu = 2.31f, w.m_fAlphaS = 0.002f;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const float B1 = j.m_fJM_B[0], r = j.m_fJM_e[0] / B1, lam = 2 * d.H1 / B1;
  const float ak = (1 - 256 * std::pow(r, 8)) / (1 + 12 * r * r);
  const float R = ak * B1 * 20000 / 2.31f;
  const float psi = std::min(1.0f, 1 / (1 + 0.002f * lam * (lam - 3) * (1 + 16 * r * r)));
  ASSERT_GT(ak, 0);
  EXPECT_NEAR(j.m_fZuHe_JM_R[0][0], R, 2e-3 * R);
  EXPECT_NEAR(j.m_fZuHe_JM_RPsi[0][0], R * psi, 2e-3 * R);
  const bool holds = j.m_fZuHe_JM_S[0][0] <= R && j.m_fZuHe_JM_S[0][0] <= R * psi;
  EXPECT_TRUE(holds);
  EXPECT_EQ(j.m_bZuHe_JM[0][0], 1);
  // A weak masonry holds by neither method.
  w.m_fJiXian_Ya = 0.05f;
  CDTQ_JiSuan_HengZhong weak;
  ASSERT_EQ(wall_test::Calculate(weak, w), 1) << weak.m_strError.GetString();
  EXPECT_GT(weak.m_fZuHe_JM_S[0][0], weak.m_fZuHe_JM_R[0][0]);
  EXPECT_EQ(weak.m_bZuHe_JM[0][0], 0);
}

TEST(BalanceWeightStatics, AResultantBeyondTheToeFailsTheBearingInsteadOfPassingOnATensionFigure) {
  wall_test::WorkFolder work;
  Wall d;
  d.b = 0.3f, d.shelf = 0.3f, d.k2 = 0, d.phi = 8;  // a thin wall under a heavy thrust: it tips past its toe
  CDTQ_HengZhong w = Model(d);
  w.m_fChengZaiLi = 5000;  // an allowable no real pressure of this wall would reach
  CDTQ_JiSuan_HengZhong j;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  ASSERT_LT(j.m_fZn[0], 0) << "the fixture must put the resultant beyond the toe";
  EXPECT_NE(wall_test::CaseOfBook(text, 0).find("    作用于基底的合力偏心距验算不满足:"), std::string::npos);
  EXPECT_EQ(j.m_bChengZai_OK, 0);
  EXPECT_EQ(j.m_bAllOK, 0);
  EXPECT_NE(text.find("合力作用点超出基础范围"), std::string::npos);
  EXPECT_NE(text.find("地基承载力验算不满足"), std::string::npos);
  EXPECT_EQ(text.find("墙趾处地基承载力验算满足"), std::string::npos) << text;
}

// Under the highway rules sliding and overturning also answer the stability equations: the
// weights at 1.1 and 0.8 against the thrust at its factor (1 here), by hand for a dry wall on a
// level base; a failed equation fails the check whatever its factor says.
TEST(BalanceWeightStatics, HighwayStabilityEquationsByHand) {
  wall_test::WorkFolder work;
  for (const float mu : {0.5f, 0.2f}) {
    Wall d;
    d.mu = mu;
    const Hand h(d);
    CDTQ_HengZhong w = Model(d);
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1, w.m_fZhongYaoXing = 1;
    for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
    w.m_ZuHe[0].m_fZuHeXiShu = 1;
    CDTQ_JiSuan_HengZhong j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    const float Ex = h.Ex1 + h.Ex2, slide = 1.1f * h.N() * mu - Ex, turn = 0.8f * h.Mr() - h.Mo();
    EXPECT_NEAR(j.m_fHuaYiFC[0], slide, 3e-3 * std::fabs(slide) + 0.05) << mu;
    EXPECT_NEAR(j.m_fQingFuFC[0], turn, 3e-3 * std::fabs(turn) + 0.05);
    EXPECT_NE(book.find(slide > 0 ? "    滑动稳定方程满足: 方程值 = " : "    滑动稳定方程不满足: 方程值 = "),
              std::string::npos)
        << mu;
    EXPECT_NE(book.find(turn > 0 ? "    倾覆稳定方程满足: 方程值 = " : "    倾覆稳定方程不满足: 方程值 = "),
              std::string::npos);
    if (turn <= 0) {
      // A failed equation fails the overturning whatever its factor says.
      EXPECT_NE(wall_test::CaseOfBook(book, 0).find("    倾覆稳定方程不满足: 方程值 = "), std::string::npos);
      EXPECT_EQ(j.m_bAllOK, 0);
    }
    if (slide <= 0) {
      EXPECT_EQ(j.m_bHuaYi_GK[0], 0);
    }
    // The worst results name the combination of the least equation values.
    EXPECT_NE(book.find("    滑动稳定方程验算最不利为：组合1("), std::string::npos);
    EXPECT_NE(book.find("    倾覆稳定方程验算最不利为：组合1("), std::string::npos);
  }
  // Off the highway rules, and on them for a wall held by a shear key, no equation is written.
  CDTQ_HengZhong keyed = Model(Wall{8, 3.2f, 1.2f, 2.4f, -0.1f, 22, 19, 35, 0.4f});
  keyed.m_bTuSun = 1, keyed.m_nTuSunSheJi = 1;
  keyed.m_nBiaoZhun = BZ_GONGLU, keyed.m_nZuHeNum = 1, keyed.m_fZhongYaoXing = 1;
  for (int i = 0; i < 9; ++i) keyed.m_ZuHe[0].m_fFenXiang[i] = 1, keyed.m_ZuHe[0].m_bCanYu[i] = 1;
  keyed.m_ZuHe[0].m_fZuHeXiShu = 1;
  for (const CDTQ_HengZhong& w : {Model(Wall{}), keyed}) {
    CDTQ_JiSuan_HengZhong g;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, g, w, result);
    ASSERT_EQ(result, 1) << g.m_strError.GetString();
    EXPECT_NE(book.find("滑移力= "), std::string::npos);
    EXPECT_EQ(book.find("稳定方程"), std::string::npos) << w.m_nBiaoZhun;
  }
}

// Under the highway code the factor checks, the base and the sections' allowable stresses take
// the characteristic forces, and each design form applies a partial factor once (γG = 1.2 on the
// wall, γT = 1.3 on the fill on the shelf, γQ = 1.4 on the thrust). By hand, for b = 1.2,
// shelf 1.2 (the other dimensions of Wall):
//   W = 23 × (1.2·2.5 + 2.05·3.5 + 0.35·3.5/2) = 248.11 kN at x = 0.972; Wtu = 18 × 1.2 × 2.5 = 54.0 kN at x = 1.8
//   Ka = 1/3: Ex1 = 15 × 2.5/2 = 18.75 kN at 4.333 m, Ex2 = (15 + 36) × 3.5/2 = 89.25 kN at 1.510 m; Ey = 0
//   N = 302.11, Ex = 108.0, Mr = 338.27, Mo = 216.0 (about the toe)
//   Kc = 0.5·N/Ex = 1.399, K0 = Mr/Mo = 1.566, whatever the factors
//   sliding equation 1.1·N·0.5 − γQ·Ex = 166.16 − 151.2 = +14.96 (the thrust counted at 1.4² fails it: −9.3)
//   overturning equation 0.8·Mr − γQ·Mo = 270.62 − 302.4 = −31.78
//   upper section (1.2 wide, Ws = 23 × 1.2 × 2.5 = 69.0): Zn = (69·0.6 − 18.75·2.5/3)/69 = 0.374, γ0·Nd = γG·Ws = 82.8
//   base section (2.05 wide): Zn = (Mr − Mo)/N = 0.405, γ0·Nd = γG·W + γT·Wtu = 367.93
TEST(BalanceWeightStatics, HighwayChecksTakeCharacteristicForcesAndTheEquationsFactorThemOnce) {
  wall_test::WorkFolder work;
  Wall d;
  d.b = 1.2f, d.shelf = 1.2f;
  const Hand h(d);
  const float gG = 1.2f, gT = 1.3f, gQ = 1.4f;
  CDTQ_JiSuan_HengZhong j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, Highway(Model(d), gG, gT, gQ), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const float N = h.N(), Ex = h.Ex1 + h.Ex2, Mr = h.Mr(), Mo = h.Mo();
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], d.mu * N / Ex, 2e-3 * d.mu * N / Ex);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 2e-3 * Mr / Mo);
  const float slide = 1.1f * N * d.mu - gQ * Ex, turn = 0.8f * Mr - gQ * Mo;
  EXPECT_NEAR(j.m_fHuaYiFC[0], slide, 3e-3 * std::fabs(slide) + 0.05);
  EXPECT_NEAR(j.m_fQingFuFC[0], turn, 3e-3 * std::fabs(turn) + 0.05);
  EXPECT_EQ(j.m_bHuaYi_GK[0], 1) << "the wall holds against sliding by its factor and its equation";
  EXPECT_NE(book.find("    滑动稳定方程满足: 方程值 = "), std::string::npos);
  // The base carries the characteristic resultant.
  EXPECT_NEAR(j.m_fN[0], N, 2e-3 * N);
  EXPECT_NEAR(j.m_fZn[0], (Mr - Mo) / N, 3e-3);
  // The sections: allowable stresses from the characteristic forces, the limit state from the
  // design sums with each factor once.
  const float Ws = d.gw * d.b * d.H1;
  EXPECT_NEAR(j.m_fJM_Zn[0], (Ws * d.b / 2 - h.Ex1 * d.H1 / 3) / Ws, 2e-3);
  EXPECT_NEAR(j.m_fZuHe_JM_S[0][0], gG * Ws, 2e-3 * gG * Ws);
  EXPECT_NEAR(j.m_fJM_B[1], h.B, 1e-4);
  EXPECT_NEAR(j.m_fJM_Zn[1], (Mr - Mo) / N, 3e-3);
  EXPECT_NEAR(j.m_fZuHe_JM_S[0][1], gG * h.W + gT * h.Wtu, 2e-3 * (gG * h.W + gT * h.Wtu));
}

// The shear on a section takes the added forces in their design form: a push of 10 kN toward the
// face 1 m below the top, its own factor 1.5, the wall's factors 1, masonry friction 0.2. The
// factor checks take the push as it is. By hand (the wall of the test above):
//   upper section: τ = (Ex1 + 1.5·10 − Ws·0.2)/1.2 = (18.75 + 15 − 13.8)/1.2 = 16.63 kPa
//   base section:  τ = (Ex + 1.5·10 − N·0.2)/2.05 = (108 + 15 − 60.42)/2.05 = 30.53 kPa
//   Kc = 0.5·N/(Ex + 10) = 1.280
TEST(BalanceWeightSections, TheShearTakesTheFactoredAddedForces) {
  wall_test::WorkFolder work;
  Wall d;
  d.b = 1.2f, d.shelf = 1.2f;
  const Hand h(d);
  CDTQ_HengZhong w = Highway(Model(d), 1, 1, 1);
  w.m_fQiTiMoCa = 0.2f;
  w.m_nWaiLiNum = 1;
  CDTQ_WaiLi& p = w.m_WaiLi[0];
  p.m_fX = 0, p.m_fY = -1, p.m_fP = 10, p.m_fJiao = 180, p.m_fFenXiang[0] = 1.5f;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const float Ws = d.gw * d.b * d.H1, Ex = h.Ex1 + h.Ex2;
  EXPECT_NEAR(j.m_fJM_Tau[0], (h.Ex1 + 15 - Ws * 0.2f) / d.b, 0.05);
  EXPECT_NEAR(j.m_fJM_Tau[1], (Ex + 15 - h.N() * 0.2f) / h.B, 0.05);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], d.mu * h.N() / (Ex + 10), 2e-3);
}

// The oblique plane through the upper wall's face-side edge is driven by what drives its foot:
// in the seismic combination the upper wall's own seismic force joins the thrust there too. A dry
// wall with a vertical face and back, so N = Ws and the drive Ex1 + Es = τ·B1 + N·fm.
TEST(BalanceWeightSections, TheSeismicForceDrivesTheObliquePlaneOfTheUpperWall) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  CDTQ_JiSuan_HengZhong j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  // The first section of the seismic combination is the upper wall's.
  const char* const key = "验算截面以上地震力=";
  const size_t at = book.find(key);
  ASSERT_NE(at, std::string::npos);
  const float Es[2] = {0, std::stof(book.substr(at + std::strlen(key)))};
  ASSERT_GT(Es[1], 1);
  const float B1 = d.b, N = d.gw * d.b * d.H1, fm = w.m_fQiTiMoCa, G0 = 0.5f * d.gw * B1 * B1;
  float drive[2];
  for (int z = 0; z < 2; ++z) {
    const float tau = j.m_fZuHe_JM_Jian[z][0];
    ASSERT_GT(tau, 0) << z;  // the drive exceeds the friction, so it can be read back
    drive[z] = tau * B1 + N * fm;
    // The plane itself is found from the thrust alone.
    const float C = drive[z] - Es[z] - G0, D = -N, t0 = (fm * D + C) / (D - fm * C);
    const float tb = -t0 + std::sqrt(t0 * t0 + 1), cb = std::cos(std::atan(tb));
    const float tauB = cb * cb / B1 * ((1 + fm * tb) * drive[z] + (tb - fm) * N + (tb - fm) * tb * G0);
    EXPECT_NEAR(j.m_fZuHe_JM_XieJian[z][0], tauB, 2e-3 * std::fabs(tauB) + 0.01) << z;
  }
  EXPECT_GT(drive[1], drive[0] + 1);  // the seismic combination's foot carries its own seismic force
}

// Among the worst results a wall on rock steps says that it is not checked for sliding and goes
// on with overturning; the section opens between two rules of 49 equals signs.
TEST(BalanceWeightBook, TheWorstResultsOfAWallOnRockStepsSkipSliding) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_nJiChuLeiXing = 2;
  CDTQJc_TaiJie& t = w.m_JcTaiJie;
  t.m_nJieShu = 2, t.m_fH[0] = t.m_fH[1] = 0.5f, t.m_fB[0] = 0.3f, t.m_fJiXiongPoDu = 0;
  t.m_fJinBian = 0.2f, t.m_fZhongBian = 0.1f, t.m_nMaoGanNum = 0, t.m_fGama = 24;
  CDTQ_JiSuan_HengZhong j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const std::string rule(49, '=');
  const size_t worst = book.find("\n" + rule + "\n    各组合最不利结果\n" + rule + "\n\n(一) 滑移验算\n");
  ASSERT_NE(worst, std::string::npos) << book.substr(book.rfind("各组合最不利结果") - 60, 400);
  const size_t skip = book.find("(一) 滑移验算\n    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n(二) 倾覆验算\n", worst);
  EXPECT_NE(skip, std::string::npos) << book.substr(worst, 400);
}

// The given key is loaded by the resultant on the base: the book states its levers, the total
// force and moment and where the resultant acts before the pressures at the key.
TEST(BalanceWeightStatics, AGivenShearKeyTellsTheResultantItIsLoadedBy) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Model(Wall{8, 3.2f, 1.2f, 2.4f, -0.1f, 22, 19, 35, 0.4f});
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 0.5f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_HengZhong j;
  int r = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  // Dry fill, no added forces: N is the wall, the fill on the shelf and both thrusts' Ey.
  const float N = j.m_fQiangShen_W + j.m_fW_Tu + j.m_fEy + j.m_fEy_XiaQiang;
  char b[120], zw[120], n[160];
  std::snprintf(b, sizeof b, "    基础底面宽度   B  = %.3f (m)\n", j.m_fQiangDi_X1 - j.m_fQiangDi_X2);
  std::snprintf(zw, sizeof zw, "    墙身重力的力臂 Zw = %.3f (m)\n", j.m_fQiangShen_X - j.m_fQiangDi_X2);
  std::snprintf(n, sizeof n, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=", N);
  size_t at = book.find("    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n");
  ASSERT_NE(at, std::string::npos) << book;
  for (const char* t : {static_cast<const char*>(b), static_cast<const char*>(zw), "    上墙Ey的力臂 Zx = ",
                        "    上墙Ex的力臂 Zy = ", "    下墙Ey的力臂 Zx3 = ", "    下墙Ex的力臂 Zy3 = ",
                        static_cast<const char*>(n), "    基础底面合力作用点距离墙趾点的距离 Zn = ",
                        "    基础底压应力: 墙趾="}) {
    const size_t next = book.find(t, at);
    ASSERT_NE(next, std::string::npos) << t << "\n" << book.substr(at, 1200);
    at = next + 1;
  }
}

// Each section states the seismic force above it, and the base section the water on its faces,
// before the allowable-stress checks they enter.
TEST(BalanceWeightBook, ASectionStatesItsSeismicForceAndWaterBeforeItsStresses) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_nHuanJing = 3, w.m_nLieDu = 3, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -3, w.m_fShuiWei_Wai = -4;
  w.m_DiZhen.SetD(3);
  CDTQ_JiSuan_HengZhong j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  // The last combination is the seismic one.
  const size_t upper = book.find("(五) 上墙截面强度验算", book.rfind("种情况:")), base = book.find("(六) 墙底截面强度验算", upper);
  ASSERT_NE(upper, std::string::npos);
  ASSERT_NE(base, std::string::npos);
  const char* const seismic = "    验算截面以上地震力=";
  const std::string allowable = "\n[容许应力法]:\n    法向应力检算:\n";
  EXPECT_LT(book.find(seismic, upper), book.find("    上墙重力       Ws = ", upper));
  EXPECT_LT(book.find("    相对于上墙墙趾，上墙Ey的力臂 Zx = ", upper), book.find(allowable, upper));
  const size_t s1 = book.find(seismic, base), table = book.find("    地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n", base),
               face = book.find("      墙面坡侧:   ", base), backRow = book.find("      墙背坡侧:   ", base),
               stresses = book.find(allowable, base);
  ASSERT_NE(table, std::string::npos);
  EXPECT_LT(book.find("    相对于验算截面外边缘，墙身重力的力臂 Zw = ", base), s1);
  EXPECT_LT(s1, table);
  EXPECT_LT(table, face);
  EXPECT_LT(face, backRow);
  EXPECT_LT(backRow, stresses);
  EXPECT_EQ(book.find("      墙 底 面:", backRow), book.find("      墙 底 面:", stresses));
}

// Below water at the toe the foundation soil's wedge under an inclined base weighs buoyant.
TEST(BalanceWeightStatics, TheFoundationSoilWedgeUnderWaterWeighsBuoyant) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_fJiDiPoLv = 0.2f, w.m_fDiJiMoCa2 = 0.35f, w.m_fDiJi_Gama = 19, w.m_fDiJi_GamaF = 9;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -20, w.m_fShuiWei_Wai = -5.5f, w.m_fFuLiXiShu = 1;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  float x[40], y[40];
  w.GetQiangJiaoDian(x, y);
  const float dx = x[6] - x[8], dy = std::fabs(y[8] - y[6]);
  const float Py = j.m_ShuiMian[kPy] + j.m_ShuiBei[kPy] + j.m_ShuiDi[kPy];
  const float R2 = 0.35f * (j.m_fQiangShen_W + j.m_fW_Tu - Py + j.m_fEy + j.m_fEy_XiaQiang + 9 * dx * dy / 2);
  EXPECT_NEAR(j.m_fHuaYi_DiJiTu_ZuHe[1][0], R2, 1e-3 * R2);
}

namespace {
// A report that keeps what it is given instead of writing it.
struct RecordedReport : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};
}  // namespace

// With a report attached, the sliding check puts its slab lines, the forces across and along an
// inclined base, why a given key is left out, and the earth-pressure heading into it as well; a
// sliding force that turns negative is set apart there in its red mark-up.
TEST(BalanceWeightReport, TheSlidingCheckTellsTheReportWhatItTellsTheBook) {
  const Wall d;
  struct Case {
    const char* what;
    bool slab, inclined, faceWater, keyAtHeel;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"slab on an inclined base", true, true, false, false,
       {"  [土压力计算] 计算高度为 ", "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n",
        "    基础截面积 = ", "    Wn = ", "(kN)  Wt = "}},
      {"face water deeper than the back's", false, false, true, false,
       {"\n    \x01" "06滑移力为负值，不计算抗滑移稳定安全系数！~\n\n"}},
      {"a key at the heel that the base pressure does not reach", false, false, false, true,
       {"    因为基底应力重分布之后，其分布范围完全在凸榫左侧，凸榫不起作用。\n    按无凸榫情况计算抗滑移。\n"}},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_HengZhong w = Model(d);
    if (c.slab) {
      w.m_nJiChuLeiXing = 1;
      CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
      s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    }
    if (c.inclined) w.m_fJiDiPoLv = 0.2f, w.m_fDiJiMoCa2 = 0.35f, w.m_fDiJi_Gama = 19;
    if (c.keyAtHeel) {
      const Hand h(d);
      w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = h.B - 0.05f, w.m_fTuSun_BT = 0.03f;
      w.m_fTuSun_HT = 0.5f, w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
    }
    if (c.faceWater) {
      // Water up to the top in front and dry behind pushes the wall into its fill.
      w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Wai = 0, w.m_fShuiWei_Nei = -d.H - 1;
      w.m_fFuLiXiShu = 1, w.m_fTianTu_GamaF = 10;
    }
    CDTQ_JiSuan_HengZhong j;
    RecordedReport report;
    j.m_pRTF = &report;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << c.what << j.m_strError.GetString();
    for (const std::string& l : c.lines) {
      EXPECT_NE(report.text.find(l), std::string::npos) << c.what << ": " << l << "\n" << report.text;
    }
    if (c.faceWater) {
      EXPECT_FLOAT_EQ(j.m_fHuaYi_ZuHe[2][0], 1e8f) << c.what;
      EXPECT_LT(j.m_fHuaYi_ZuHe[0][0], 0) << c.what;
      EXPECT_NE(book.find("    滑移力为负值，不计算抗滑移稳定安全系数！"), std::string::npos) << c.what;
    }
  }
}

// The fill on the shelf of a wall whose ground starts 1 m down its vertical upper back, level from
// there: by hand, the triangle from that point to the shelf's two ends and, beside it, what lies
// between the line back to that point and the vertical through the shelf edge (Rankine) or the
// second rupture plane (Coulomb), up to the ground; below the back water at its buoyant weight,
// the whole of it when the water stands above the ground's start.
TEST(BalanceWeightStatics, TheFillOnTheShelfUnderAGroundStartingDownTheBack) {
  const Wall d;
  const float g = d.gs, gf = 10, x2 = d.b, x3 = d.b + d.shelf, y3 = -d.H1, ya = -1;
  struct Case {
    const char* what;
    int method;
    float level;  // back water level (y); below -50 for a dry site
  };
  const Case cases[] = {
      {"Rankine, dry", 1, -100},
      {"Rankine, water between the ground's start and the shelf", 1, -2},
      {"Rankine, water above the ground's start", 1, -0.5f},
      {"Coulomb, dry", 0, -100},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_HengZhong w = Model(d);
    w.m_nTuYaLiFangFa = c.method, w.m_nXiaQiangFangFa = 0, w.m_fQiangBei_Delta = 15;
    w.m_bPoQiQiangBei = 1, w.m_fPoQiShenDu = -ya;
    if (c.level > -50) {
      w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = c.level, w.m_fShuiWei_Wai = -d.H - 2;
      w.m_fFuLiXiShu = 1, w.m_fTianTu_GamaF = gf;
    }
    CDTQ_JiSuan_HengZhong j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << c.what << j.m_strError.GetString();
    // The fill: between the back and the line from the shelf edge to (xr, ground), the shelf below.
    float xr = x3;
    if (c.method == 0) xr = j.m_bDiErPoLieMian ? x3 - std::tan(j.m_fAlfa2_PoLie) * (ya - y3) : x2;
    // Split at the water level: weight and first moments of each part.
    double W = 0, Mx = 0, My = 0;
    const int n = 400;
    for (int i = 0; i < n; ++i) {  // horizontal strips, exact for straight sides
      const double y = y3 + (ya - y3) * (i + 0.5) / n, dy = (ya - y3) / n;
      const double xl = x2, xrr = x3 + (xr - x3) * (y - y3) / (ya - y3);
      const double dA = (xrr - xl) * dy, unit = y < c.level ? gf : g;
      W += unit * dA, Mx += unit * dA * (xl + xrr) / 2, My += unit * dA * y;
    }
    EXPECT_NEAR(j.m_fW_Tu, W, 2e-3 * W) << c.what;
    EXPECT_NEAR(j.m_fX_Tu, Mx / W, 2e-3) << c.what;
    EXPECT_NEAR(j.m_fY_Tu, My / W, 2e-3) << c.what;
  }
}

// Under Rankine a lower back leaning into the fill carries the fill over it up to the vertical
// through corner 7; a heel step standing out under that back carries the fill on its top, the
// step's masonry below that top being the wall's own. By hand, strip by strip under level dry
// ground from the back top: the shelf, the lower back's line down to the step, the step's top.
TEST(BalanceWeightStatics, TheFillAgainstTheLowerBackRestsOnAHeelStep) {
  Wall d;
  d.k2 = 0.25f;
  for (const bool step : {false, true}) {
    wall_test::WorkFolder work;
    CDTQ_HengZhong w = Model(d);
    if (step) w.m_fB3 = 0.5f, w.m_fH3 = 0.6f;
    CDTQ_JiSuan_HengZhong j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    float x[40], y[40];
    w.GetQiangJiaoDian(x, y);
    const float x7 = j.m_fX7;
    ASSERT_GT(x7, x[3]);
    if (step) {
      ASSERT_LT(x[4], x7 - 0.05f);
      ASSERT_GT(x[5], x7);
    }
    auto bottom = [&](double u) {
      if (u < x[3]) return static_cast<double>(y[3]);
      if (u < x[4]) return y[3] + (y[4] - y[3]) * (u - x[3]) / (x[4] - x[3]);
      return static_cast<double>(y[4]);
    };
    double A = 0, Mx = 0, My = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      const double u = x[1] + (x7 - x[1]) * (i + 0.5) / n, du = (x7 - x[1]) / n, yb = bottom(u);
      const double dA = -yb * du;
      A += dA, Mx += dA * u, My += dA * yb / 2;
    }
    const char* what = step ? "heel step" : "no step";
    EXPECT_NEAR(j.m_fW_Tu, d.gs * A, 1e-3 * d.gs * A) << what;
    EXPECT_NEAR(j.m_fX_Tu, Mx / A, 2e-3) << what;
    EXPECT_NEAR(j.m_fY_Tu, My / A, 2e-3) << what;
  }
}

// The force analysis keeps the foundation part in the calculation's own fields: a slab's area,
// weight and centroid from the toe, by hand from its root rectangle and its overhang's trapezoid.
// The seismic force of the part above a section stands on no foundation part but shakes with the
// fill of the whole wall.
TEST(BalanceWeightFoundations, TheSlabIsKeptAndASectionShakesWithoutIt) {
  wall_test::WorkFolder work;
  const Wall d;
  const Hand h(d);
  CDTQ_HengZhong w = Model(d);
  w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
  w.m_nHuanJing = 2, w.m_nLieDu = 3, w.m_nDiZhenKaiGuan = 1;
  w.m_DiZhen.SetD(3);
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const float L = h.B, aR = L * 0.6f, aO = 0.8f * (0.6f + 0.45f) / 2;
  const float xO = -0.8f * (0.6f + 2 * 0.45f) / (3 * (0.6f + 0.45f));
  EXPECT_NEAR(j.m_fJiChu_A, aR + aO, 1e-4);
  EXPECT_NEAR(j.m_fJiChu_W, 25 * (aR + aO), 1e-3);
  EXPECT_NEAR(j.m_fJiChu_X, (aR * L / 2 + aO * xO) / (aR + aO), 1e-4);
  // The part above a section 4 m down: its own masonry and the shelf's fill, no slab.
  CDTQ_HengZhong cut = w;
  cut.m_fH = 4, cut.m_nJiChuLeiXing = 0;
  float x[40], y[40];
  const int n = cut.GetQiangJiaoDian(x, y);
  double A = 0;
  for (int i = 0; i < n; ++i) A += x[i] * y[(i + 1) % n] - x[(i + 1) % n] * y[i];
  A = std::fabs(A) / 2;
  ClearMessageLog();
  float Ex = 0, Ey = -1, Xc = 0, Yc = 0;
  ASSERT_EQ(j.Get_Force_DiZhen(&w, 4, Ex, Ey, Xc, Yc), 1);
  float Wq = 0, Wj = -1, Wt = 0, G = 0, hi = 0;
  int told = 0;
  for (const JsMessage& l : MessageLog())
    if (std::sscanf(l.text.GetString(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &Wq, &Wj, &Wt, &G, &hi) == 5) ++told;
  ASSERT_EQ(told, 1);
  EXPECT_NEAR(Wq, d.gw * A, 1e-3 * d.gw * A);
  EXPECT_FLOAT_EQ(Wj, 0);
  EXPECT_NEAR(Wt, j.m_fW_Tu, 1e-3);
  EXPECT_GT(Ex, 0);
  EXPECT_FLOAT_EQ(Ey, 0);
  // Its centre of mass lies above the section, its height told from the whole wall's base.
  EXPECT_LT(Yc, 0);
  EXPECT_GT(Yc, -4);
  EXPECT_NEAR(hi, d.H + Yc, 1e-3);
}

// A given key the base pressure does not reach is out of the sliding alone: under the highway code
// the sliding writes its stability equation, the overturning of the keyed wall none.
TEST(BalanceWeightStatics, AKeyOutOfActionIsOffForTheSlidingAlone) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Highway(Model(Wall{}), 1, 1, 1);
  CDTQ_JiSuan_HengZhong plain;
  ASSERT_EQ(wall_test::Calculate(plain, w), 1) << plain.m_strError.GetString();
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = plain.m_fQiangDi_B - 0.05f, w.m_fTuSun_BT = 0.03f;
  w.m_fTuSun_HT = 0.5f, w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_HengZhong j;
  int r = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  const size_t off = book.find("凸榫不起作用");
  ASSERT_NE(off, std::string::npos) << book;
  const size_t turn = book.find("(二) 倾覆稳定性验算\n", off), base = book.find("(三) ", turn);
  ASSERT_NE(base, std::string::npos);
  EXPECT_NE(book.substr(off, turn - off).find("滑动稳定方程验算"), std::string::npos);
  EXPECT_EQ(book.substr(turn, base - turn).find("稳定方程"), std::string::npos) << book.substr(turn, base - turn);
  EXPECT_NE(plain.m_fQingFuFC[0], 0);  // without a key the equation is formed
}
