// The walls on anchor piles: the anchors' shear in sliding, their pull-out in overturning about
// the cap's toe, the base's eccentricity on the cap without a bearing check of the soil, and the
// cap's own weight in each of these.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mfc/encoding.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
constexpr double kPi = 3.14159265358979;

template <class W = CDTQ_HengZhong>
W OnPiles() {
  W w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nZuHeNum = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_nJiChuLeiXing = 4, w.m_bTuSun = 0;
  if constexpr (requires { w.m_fJiDiPoLv; }) w.m_fJiDiPoLv = 0;
  CDTQJc_MaoZhuang& p = w.m_JcMaoZhuang;
  p.m_fGangJinZhiJing = 25, p.m_nPaiShu = 2, p.m_fZongXiangJianJu = 2;
  p.m_fJuBianYuan[0] = 0.5f, p.m_fJuBianYuan[1] = 2.0f;
  return w;
}

// One combination in which everything takes part, each factor 1 but the wall weight's gG, the
// combination and importance factors 1.
template <class W>
void Highway(W& w, float gG) {
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1, w.m_fZhongYaoXing = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
  z.m_fFenXiang[0] = gG, z.m_fZuHeXiShu = 1;
}

// What the cap's weight adds to each check of the wall w, found as the difference between the
// cap of unit weight 25 and the same cap weighing nothing.
struct CapShare {
  double R = 0, slide = 0, Mr = 0, turn = 0, N = 0, M = 0, B = 0;  // B: the cap's width
};
template <class J, class W>
CapShare CapAdds(W w) {
  CapShare d;
  for (const float gama : {0.0f, 25.0f}) {
    w.m_JcMaoZhuang.m_fGama = gama;
    J j;
    EXPECT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    const double s = gama > 0 ? 1 : -1;
    d.R += s * j.m_fHuaYi_ZuHe[1][0], d.slide += s * j.m_fHuaYiFC[0], d.Mr += s * j.m_fQingFu_ZuHe[1][0], d.turn += s * j.m_fQingFuFC[0];
    d.N += s * j.m_fN[0], d.M += s * j.m_fN[0] * j.m_fZn[0];
    // The cap's width, which the base's eccentricity is checked on.
    d.B = j.m_fB_JiDi;
  }
  return d;
}

// The cap (toe overhang a = 0.5, height h = 1) under a base B0 wide is Bc = B0 + a wide and weighs
// Wj = 25·Bc·h, its centroid Bc/2 from the cap's toe about which the wall turns. Its weight is
// characteristic: it adds Wj·μ to the sliding resistance, Wj·Bc/2 to the resisting moment, Wj to
// the base's normal force and Wj·Bc/2 to its moment about the cap's toe, whatever the factor of
// the wall's weight; the stability equations weigh it by 1.1 and 0.8 alone. A cap counted at its
// design weight (γG·Wj) gives 1.2 times each share.
template <class J, class W>
void CapWeightIsCharacteristic(const char* name, W w) {
  SCOPED_TRACE(name);
  const CapShare d = CapAdds<J>(w);
  const double h = w.m_JcMaoZhuang.m_fGao, mu = w.m_fJiDiMoCa;
  ASSERT_GT(d.B, w.m_JcMaoZhuang.m_fJinBian + 0.5);
  const double Wj = 25 * d.B * h, lever = d.B / 2;
  EXPECT_NEAR(d.R, Wj * mu, 2e-3 * Wj * mu);
  EXPECT_NEAR(d.slide, 1.1 * Wj * mu, 2e-3 * Wj * mu);
  EXPECT_NEAR(d.Mr, Wj * lever, 2e-3 * Wj * lever);
  EXPECT_NEAR(d.turn, 0.8 * Wj * lever, 2e-3 * Wj * lever);
  EXPECT_NEAR(d.N, Wj, 2e-3 * Wj);
  EXPECT_NEAR(d.M, Wj * lever, 5e-3 * Wj * lever);
}

template <class W>
W HighwayOnPiles(float gG) {
  W w = OnPiles<W>();
  Highway(w, gG);
  return w;
}

}  // namespace

TEST(BalanceWeightOnPiles, AnchorsHoldTheBaseAndTheCapTurnsTheWall) {
  wall_test::WorkFolder work;
  const CDTQ_HengZhong w = OnPiles<>();
  CDTQ_JiSuan_HengZhong j;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  // Bars of 25 mm less 2 mm of corrosion, two rows every 2 m: 415.5 mm2 per metre of wall.
  const double Ag = kPi * 0.023 * 0.023 / 4 * 2 / 2;
  char line[120];
  std::snprintf(line, sizeof line, "单位长度内锚杆截面积 Ag = %.3f(mm2)", Ag * 1e6);
  EXPECT_NE(text.find(line), std::string::npos);
  EXPECT_NEAR(Ag * 1e6, 415.5, 0.1);
  // The anchors' shear takes Ag·[τ] off the sliding force of the same wall without bars.
  const double Ng = Ag * w.m_JcMaoZhuang.m_fRongXuJian;
  CDTQ_HengZhong bare = w;
  bare.m_JcMaoZhuang.m_fGangJinZhiJing = 2;
  CDTQ_JiSuan_HengZhong b;
  ASSERT_EQ(wall_test::Calculate(b, bare), 1);
  EXPECT_NEAR(b.m_fHuaYi_ZuHe[0][0] - j.m_fHuaYi_ZuHe[0][0], Ng, 1e-2);
  EXPECT_NEAR(b.m_fHuaYi_ZuHe[1][0], j.m_fHuaYi_ZuHe[1][0], 1e-3);
  // The wall turns about the cap's toe: every thrust's lever grows by the cap's height.
  EXPECT_NE(text.find("基础为锚桩式基础，验算挡土墙绕基础趾点的倾覆稳定性"), std::string::npos);
  // The base is checked for its eccentricity on the cap, the soil's bearing not at all.
  EXPECT_NE(text.find("基础为锚桩式基础，只验算基础底的偏心距"), std::string::npos);
  EXPECT_NE(text.find("基础为锚桩式基础，不作强度验算"), std::string::npos);
  EXPECT_EQ(text.find("墙趾处地基承载力验算"), std::string::npos);
  // The base width on the cap: its toe overhang in front of the wall's base.
  EXPECT_NE(text.find("偏心距 e ="), std::string::npos);
  // On natural ground the same wall turns about its own toe: the cap lowers the turning point by
  // its height b, so every thrust overturns b·ΣEx more; the weights' levers grow by the overhang c.
  CDTQ_HengZhong ground = w;
  ground.m_nJiChuLeiXing = 0;
  CDTQ_JiSuan_HengZhong g;
  ASSERT_EQ(wall_test::Calculate(g, ground), 1);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0] - g.m_fQingFu_ZuHe[0][0], w.m_JcMaoZhuang.m_fGao * g.m_fHuaYi_ZuHe[0][0], 1e-2 * g.m_fQingFu_ZuHe[0][0]);
  // Without the anchors' pull-out the wall would turn more easily.
  CDTQ_HengZhong none = w;
  none.m_JcMaoZhuang.m_fRongXuLa = 0;
  CDTQ_JiSuan_HengZhong k;
  ASSERT_EQ(wall_test::Calculate(k, none), 1);
  EXPECT_LT(k.m_fQingFu_ZuHe[2][0], j.m_fQingFu_ZuHe[2][0]);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], k.m_fQingFu_ZuHe[0][0], 1e-3);
}

TEST(ReliefShelfOnPiles, AnchorsHoldTheBaseAndTheCapTurnsTheWall) {
  wall_test::WorkFolder work;
  const CDTQ_XieHeBan w = OnPiles<CDTQ_XieHeBan>();
  CDTQ_JiSuan_XieHeBan j;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  EXPECT_NE(text.find("基础为锚桩式基础，只验算基础底的偏心距"), std::string::npos);
  EXPECT_EQ(text.find("墙趾处地基承载力验算"), std::string::npos);
  // The same anchors hold the same Ng whichever wall stands on them.
  CDTQ_XieHeBan bare = w;
  bare.m_JcMaoZhuang.m_fGangJinZhiJing = 2;
  CDTQ_JiSuan_XieHeBan b;
  ASSERT_EQ(wall_test::Calculate(b, bare), 1);
  EXPECT_NEAR(b.m_fHuaYi_ZuHe[0][0] - j.m_fHuaYi_ZuHe[0][0], kPi * 0.023 * 0.023 / 4 * w.m_JcMaoZhuang.m_fRongXuJian, 1e-2);
  // About the cap's toe, b below the wall's: the thrust overturns b·ΣEx more than on the ground.
  CDTQ_XieHeBan ground = w;
  ground.m_nJiChuLeiXing = 0;
  CDTQ_JiSuan_XieHeBan g;
  ASSERT_EQ(wall_test::Calculate(g, ground), 1);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0] - g.m_fQingFu_ZuHe[0][0], w.m_JcMaoZhuang.m_fGao * g.m_fHuaYi_ZuHe[0][0], 1e-2 * g.m_fQingFu_ZuHe[0][0]);
}

// Every wall that stands on the shared anchor-pile checks, under the highway code with the wall's
// weight factored by 1.2.
TEST(WallsOnPiles, TheCapsWeightIsCharacteristicInEveryCheck) {
  wall_test::WorkFolder work;
  CapWeightIsCharacteristic<CDTQ_JiSuan_HengZhong>("balance-weight", HighwayOnPiles<CDTQ_HengZhong>(1.2f));
  CapWeightIsCharacteristic<CDTQ_JiSuan_XieHeBan>("relief-shelf", HighwayOnPiles<CDTQ_XieHeBan>(1.2f));
}

// A push of 10 kN toward the face, its own partial factor 1.5: on anchor piles as on the ground it
// adds 10 kN to the sliding force and its design value 15 kN to the sliding equation's action
// side, so the equation's value drops by 15.
template <class J, class W>
void PushEntersTheSlidingEquation(const char* name) {
  SCOPED_TRACE(name);
  W w = HighwayOnPiles<W>(1);
  J bare;
  ASSERT_EQ(wall_test::Calculate(bare, w), 1) << bare.m_strError.GetString();
  w.m_nWaiLiNum = 1;
  CDTQ_WaiLi& p = w.m_WaiLi[0];
  p.m_fX = 0, p.m_fY = -1, p.m_fP = 10, p.m_fJiao = 180, p.m_fFenXiang[0] = 1.5f;
  J pushed;
  ASSERT_EQ(wall_test::Calculate(pushed, w), 1) << pushed.m_strError.GetString();
  EXPECT_NEAR(pushed.m_fHuaYi_ZuHe[0][0] - bare.m_fHuaYi_ZuHe[0][0], 10, 1e-2);
  EXPECT_NEAR(pushed.m_fHuaYiFC[0] - bare.m_fHuaYiFC[0], -15, 2e-2);
}

TEST(WallsOnPiles, AnAddedForceEntersTheSlidingEquationByItsDesignValue) {
  wall_test::WorkFolder work;
  PushEntersTheSlidingEquation<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight");
  PushEntersTheSlidingEquation<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief-shelf");
  PushEntersTheSlidingEquation<CDTQ_JiSuan_BanZhongLi, CDTQ_BanZhongLi>("semi-gravity");
  PushEntersTheSlidingEquation<CDTQ_JiSuan_FuBi, CDTQ_FuBi>("counterfort");
}

namespace {
// The cap's section lines follow its area: a combination that leaves the self weight out still
// shows the cap, at the same area and no weight, in the sliding and in the overturning check.
template <class J, class W>
void CapLinesFollowItsArea(const char* name) {
  SCOPED_TRACE(name);
  wall_test::WorkFolder work;
  std::string books[2];
  for (const int weighed : {1, 0}) {
    W w = HighwayOnPiles<W>(1);
    w.m_ZuHe[0].m_bCanYu[0] = weighed;
    J j;
    int r = 0;
    books[weighed] = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
  }
  const std::string head = "    基础截面积 = ";
  const size_t at = books[1].find(head);
  ASSERT_NE(at, std::string::npos);
  float A = 0, Wj = 0;
  ASSERT_EQ(std::sscanf(books[1].c_str() + at + head.size(), "%f(m2)  基础重量 Wj= %f", &A, &Wj), 2);
  ASSERT_GT(A, 0);
  EXPECT_NEAR(Wj, A * OnPiles<W>().m_JcMaoZhuang.m_fGama, 1e-2);
  char line[120];
  std::snprintf(line, sizeof line, "    基础截面积 = %.3f(m2)  基础重量 Wj= 0.000 kN\n", A);
  const size_t slide = books[0].find(line), turn = books[0].find("(二) 倾覆稳定性验算");
  ASSERT_NE(slide, std::string::npos) << books[0];
  EXPECT_LT(slide, turn);
  EXPECT_NE(books[0].find(line, turn), std::string::npos) << books[0].substr(turn, 1500);
}
}  // namespace

TEST(WallsOnPiles, ACombinationWithoutSelfWeightStillShowsTheCap) {
  CapLinesFollowItsArea<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight");
  CapLinesFollowItsArea<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief-shelf");
}

namespace {
// The number a book line starting with `head` gives, NaN when the book has no such line.
double BookValue(const std::string& text, const std::string& head) {
  const size_t at = text.find(head);
  return at == std::string::npos ? std::nan("") : std::atof(text.c_str() + at + head.size());
}

// The rows are told from the cap's toe, and only those nearer to it than the wall's base is wide
// hold the wall against turning: a row farther out, under the heel end of the base and still on
// the cap, is left out, on the safe side, while the last row still sets the scale of the forces.
template <class J, class W>
void RowsBeyondTheBaseDoNotHold(const char* name) {
  SCOPED_TRACE(name);
  wall_test::WorkFolder work;
  W w = OnPiles<W>();
  J probe;
  ASSERT_EQ(wall_test::Calculate(probe, w), 1) << probe.m_strError.GetString();
  // The wall's base width: the cap's, which the base's eccentricity is checked on, less its toe
  // overhang.
  const double dx = w.m_JcMaoZhuang.m_fJinBian, B = probe.m_fB_JiDi - dx;
  ASSERT_GT(dx, 0.1);
  // (first row, last row): both nearer than the base width; the last farther, under the base's heel end.
  const struct {
    double a0, an;
    bool lastHolds;
  } cases[] = {{0.5, B - 0.2, true}, {0.5, B + dx / 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.an);
    w.m_JcMaoZhuang.m_fJuBianYuan[0] = static_cast<float>(c.a0);
    w.m_JcMaoZhuang.m_fJuBianYuan[1] = static_cast<float>(c.an);
    J j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    const double P = BookValue(text, "单根锚杆的设计抗拔力 = "), s = w.m_JcMaoZhuang.m_fZongXiangJianJu;
    ASSERT_GT(P, 1);
    const double held = P * (c.a0 * c.a0 + (c.lastHolds ? c.an * c.an : 0)) / (c.an * s);
    EXPECT_NEAR(BookValue(text, "单位长度内锚杆的抗倾覆力矩Mmao="), held, 2e-3 * held);
  }
}
}  // namespace

TEST(WallsOnPiles, OnlyTheRowsUnderTheWallsBaseHoldItAgainstTurning) {
  RowsBeyondTheBaseDoNotHold<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight");
  RowsBeyondTheBaseDoNotHold<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief-shelf");
}
