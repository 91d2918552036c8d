// The balance-weight and relief-shelf walls on the foundations they may stand on (the other
// masonry walls stand on their own plates or pad and take none): a slab or steps (the block's weight in sliding, the turn about the
// block's toe, the base on the block's bottom), a replaced fill and anchor piles,
// each against the same wall on natural ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "mfc/clock.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
constexpr double kPi = 3.14159265358979;

// The base width of the last case: the masonry walls keep it in the calculation base.
template <class J>
double BaseWidth(const J& j) {
  if constexpr (requires { j.m_fB; })
    return j.m_fB;
  else
    return j.m_fQiangDi_B;
}

// Dry level fill from the top back corner, Rankine, general rules, one combination.
template <class W>
W Plain() {
  W w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nJiChuLeiXing = 0, w.m_bTuSun = 0;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0, w.m_bFenCengTianTu = 0, w.m_fTianTu_C = 0, w.m_nZuHeNum = 1;
  w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 30, w.m_fJiDiMoCa = 0.5f, w.m_fMaiShen = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  if constexpr (requires { w.m_fJiDiPoLv; }) w.m_fJiDiPoLv = 0;
  if constexpr (requires { w.m_bTaiJie; }) w.m_bTaiJie = 0;
  return w;
}

template <class W, class J>
void SlabAndStepsByHand(const char* name) {
  SCOPED_TRACE(name);
  wall_test::WorkFolder work;
  J a;
  ASSERT_EQ(wall_test::Calculate(a, Plain<W>()), 1) << a.m_strError.GetString();
  // On natural ground: the base width L, the vertical force, its moment about the toe, the thrust.
  const double L = BaseWidth(a), N0 = a.m_fN[0], M0 = a.m_fZn[0] * a.m_fN[0], T0 = a.m_fHuaYi_ZuHe[0][0];
  {
    // A slab L wide under the base, hr deep, reaching bt in front of the toe and thinning to he
    // there: a rectangle and a trapezoid.
    W w = Plain<W>();
    w.m_nJiChuLeiXing = 1;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    const double bt = 0.8, hr = 0.6, he = 0.45, aR = L * hr, aO = bt * (hr + he) / 2;
    const double xO = -bt * (hr + 2 * he) / (3 * (hr + he));
    const double Wj = 25 * (aR + aO), xj = (aR * L / 2 + aO * xO) / (aR + aO);
    J j;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    // The slab's weight presses the base; it turns about the slab's toe, bt out and hr down.
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], (a.m_fHuaYi_ZuHe[1][0] + 0.5 * Wj) / T0, 2e-3);
    const double Mr = a.m_fQingFu_ZuHe[1][0] + bt * N0 + (bt + xj) * Wj, Mo = a.m_fQingFu_ZuHe[0][0] + hr * T0;
    EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], Mr, 2e-3 * Mr);
    EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], Mo, 2e-3 * Mo);
    // The slab's bottom, L + bt wide, carries the resultant.
    const double N = N0 + Wj, M = M0 + bt * N0 - hr * T0 + (bt + xj) * Wj, B = L + bt, Zn = M / N, e = B / 2 - Zn;
    EXPECT_NEAR(j.m_fN[0], N, 1e-3 * N);
    EXPECT_NEAR(j.m_fZn[0], Zn, 2e-3 * std::fabs(Zn));
    EXPECT_NEAR(j.m_fPianXinJu[0], e, 5e-3);
    ASSERT_LT(std::fabs(e), B / 6);
    EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], N / B * (1 + 6 * e / B), 0.5);
    EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], N / B * (1 - 6 * e / B), 0.5);
    // The slab's overhang in shear under the toe pressures.
    const double s1 = N / B * (1 + 6 * e / B), s2 = N / B * (1 - 6 * e / B), sx = s1 + (s2 - s1) * bt / B;
    const double Q = (s1 + sx) / 2 * bt;
    EXPECT_NEAR(j.m_DiBan.Q[0], Q, 2e-3 * Q);
    EXPECT_NE(book.find("(四) 基础强度验算\n    基础为钢筋混凝土底板，需要作强度验算"), std::string::npos);
    const size_t closing = book.find("    各组合最不利结果");
    ASSERT_NE(closing, std::string::npos);
    EXPECT_NE(book.find("(四) 基础验算\n", closing), std::string::npos);
  }
  {
    // Two steps 0.5 m high, the lower 0.3 m wider, 0.2 m in front of the toe and 0.1 m behind the
    // heel; no anchors. The wall is not checked for sliding on rock.
    W w = Plain<W>();
    w.m_nJiChuLeiXing = 2;
    CDTQJc_TaiJie& t = w.m_JcTaiJie;
    t.m_nJieShu = 2, t.m_fH[0] = t.m_fH[1] = 0.5f, t.m_fB[0] = 0.3f, t.m_fJiXiongPoDu = 0;
    t.m_fJinBian = 0.2f, t.m_fZhongBian = 0.1f, t.m_nMaoGanNum = 0, t.m_fGama = 24;
    const double a1 = 0.5 * (L + 0.3), a2 = 0.5 * L;
    const double Wj = 24 * (a1 + a2), xj = (a1 * (L - 0.1) / 2 + a2 * (L - 0.4) / 2) / (a1 + a2);
    J j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    EXPECT_EQ(j.m_bHuaYi_GK[0], 1);
    EXPECT_FLOAT_EQ(j.m_fHuaYi_ZuHe[2][0], 1e8f);
    const double Mr = a.m_fQingFu_ZuHe[1][0] + 0.2 * N0 + (0.2 + xj) * Wj, Mo = a.m_fQingFu_ZuHe[0][0] + 1.0 * T0;
    EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 2e-3 * Mr / Mo);
    const double N = N0 + Wj, Zn = (M0 + 0.2 * N0 - T0 + (0.2 + xj) * Wj) / N, B = 0.2 + L + 0.1;
    EXPECT_NEAR(j.m_fZn[0], Zn, 2e-3 * std::fabs(Zn));
    EXPECT_NEAR(j.m_fPianXinJu[0], B / 2 - Zn, 5e-3);
  }
}

template <class W, class J>
void FillAndPilesAgainstTheGround(const char* name) {
  SCOPED_TRACE(name);
  wall_test::WorkFolder work;
  J g;
  ASSERT_EQ(wall_test::Calculate(g, Plain<W>()), 1) << g.m_strError.GetString();
  {
    // A fill 1 m deep spreading at 30°: the base's load over L + 2·hf·tan 30° plus the fill's weight.
    for (const float fa : {500.0f, 30.0f}) {
      W w = Plain<W>();
      w.m_nJiChuLeiXing = 3, w.m_fChengZaiLi = fa;
      w.m_JcHuanTianTu.m_fH = 1, w.m_JcHuanTianTu.m_fKuoSanJiao = 30, w.m_JcHuanTianTu.m_fGama = 19;
      w.m_JcHuanTianTu.m_fChengZaiLi = 2000;
      J j;
      int r = 0;
      const std::string book = wall_test::CalculateBook(work, j, w, r);
      ASSERT_EQ(r, 1) << j.m_strError.GetString();
      const double p = j.m_fN[0] / (BaseWidth(j) + 2 * std::tan(kPi / 6)) + 19;
      EXPECT_NEAR(j.m_fYingLi_HuanTian[0], p, 1e-3 * p) << fa;
      EXPECT_NE(wall_test::CaseOfBook(book, 0).find(p <= fa ? "换填土基础下地基承载力验算满足" : "换填土基础下地基承载力验算不满足"),
                std::string::npos)
          << fa;
      if (p > fa) {
        EXPECT_EQ(j.m_bAllOK, 0);
      }
      EXPECT_NE(book.find("    基础类型为换填土式，验算墙底偏心距及压应力"), std::string::npos);
      EXPECT_NE(book.find("换填土基础下地基承载力验算最不利为：组合1"), std::string::npos);
    }
  }
  {
    // Anchor piles: the bars' shear takes Ag·[τ] off the sliding force; the cap's height lowers
    // the turning point, so the thrust overturns b·Ex more than on the ground.
    W w = Plain<W>();
    w.m_nJiChuLeiXing = 4;
    CDTQJc_MaoZhuang& p = w.m_JcMaoZhuang;
    p.m_fGangJinZhiJing = 25, p.m_nPaiShu = 2, p.m_fZongXiangJianJu = 2;
    p.m_fJuBianYuan[0] = 0.5f, p.m_fJuBianYuan[1] = 2.0f;
    J j;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    W bare = w;
    bare.m_JcMaoZhuang.m_fGangJinZhiJing = 2;
    J b;
    ASSERT_EQ(wall_test::Calculate(b, bare), 1);
    EXPECT_NEAR(b.m_fHuaYi_ZuHe[0][0] - j.m_fHuaYi_ZuHe[0][0], kPi * 0.023 * 0.023 / 4 * p.m_fRongXuJian, 1e-2);
    EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0] - g.m_fQingFu_ZuHe[0][0], p.m_fGao * g.m_fHuaYi_ZuHe[0][0], 1e-2 * g.m_fQingFu_ZuHe[0][0]);
    EXPECT_NE(book.find("基础为锚桩式基础，只验算基础底的偏心距"), std::string::npos);
    EXPECT_EQ(book.find("墙趾处地基承载力验算"), std::string::npos);
  }
}

// Water behind, in front and under the base: on a slab the wall's own forces, water among them,
// move to the slab's toe (bt in front, hr below) and the slab's weight is added. A wall whose
// water lifts the whole slab (waterOnTheWallsBase false) has its own test of that water.
template <class W, class J>
void WaterAndKeyOnASlab(const char* name, bool waterOnTheWallsBase = true) {
  SCOPED_TRACE(name);
  wall_test::WorkFolder work;
  const auto Wet = [] {
    W w = Plain<W>();
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fFuLiXiShu = 1;
    w.m_fShuiWei_Nei = -(w.m_fH - 3), w.m_fShuiWei_Wai = -(w.m_fH - 1.5f);
    return w;
  };
  const auto OnSlab = [](W w) {
    w.m_nJiChuLeiXing = 1;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    return w;
  };
  if (waterOnTheWallsBase) {
    J a, j;
    ASSERT_EQ(wall_test::Calculate(a, Wet()), 1) << a.m_strError.GetString();
    ASSERT_EQ(wall_test::Calculate(j, OnSlab(Wet())), 1) << j.m_strError.GetString();
    ASSERT_GT(a.m_ShuiDi[kPy], 10);  // the base is lifted
    const double L = BaseWidth(a), N0 = a.m_fN[0], T0 = a.m_fHuaYi_ZuHe[0][0], bt = 0.8, hr = 0.6, he = 0.45;
    const double aR = L * hr, aO = bt * (hr + he) / 2, xO = -bt * (hr + 2 * he) / (3 * (hr + he));
    const double Wj = 25 * (aR + aO), xj = (aR * L / 2 + aO * xO) / (aR + aO);
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], T0, 1e-3 * T0);
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][0], a.m_fHuaYi_ZuHe[1][0] + 0.5 * Wj, 2e-3 * a.m_fHuaYi_ZuHe[1][0]);
    const double dM = bt * N0 - hr * T0 + (bt + xj) * Wj;
    EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0] - j.m_fQingFu_ZuHe[0][0], a.m_fQingFu_ZuHe[1][0] - a.m_fQingFu_ZuHe[0][0] + dM, 2e-3 * j.m_fQingFu_ZuHe[1][0]);
    EXPECT_NEAR(j.m_fN[0], N0 + Wj, 1e-3 * N0);
    EXPECT_NEAR(j.m_fZn[0] * j.m_fN[0], a.m_fZn[0] * N0 + dM, 2e-3 * j.m_fQingFu_ZuHe[1][0]);
  }
  // A key under the wall's base has nothing to bear on over a slab with a key of its own: the
  // wall slides as without it.
  W keyed = OnSlab(Plain<W>());
  keyed.m_bTuSun = 1, keyed.m_nTuSunSheJi = 0, keyed.m_fTuSun_BT1 = 0.6f, keyed.m_fTuSun_BT = 0.4f;
  keyed.m_fTuSun_HT = 0.5f;
  J k, plain;
  ASSERT_EQ(wall_test::Calculate(plain, OnSlab(Plain<W>())), 1);
  ASSERT_EQ(wall_test::Calculate(k, keyed), 1) << k.m_strError.GetString();
  EXPECT_NEAR(k.m_fHuaYi_ZuHe[1][0], plain.m_fHuaYi_ZuHe[1][0], 1e-4 * plain.m_fHuaYi_ZuHe[1][0]);
  EXPECT_NEAR(k.m_fHuaYi_ZuHe[2][0], plain.m_fHuaYi_ZuHe[2][0], 1e-4 * plain.m_fHuaYi_ZuHe[2][0]);
}

// Under the highway code a slab's toe shear and the pressures and bearing under it take the
// characteristic forces, as under the general code; its bars take the design forces times γ0·ψ,
// once. With every partial factor 1.3 the design forces are 1.3 times the characteristic ones, so
// the junction moment is 1.3·γ0 times the general one; without the factors it would be γ0 times.
template <class W, class J>
void HighwaySlabBarsTakeEachFactorOnce(const char* name) {
  SCOPED_TRACE(name);
  wall_test::WorkFolder work;
  W w = Plain<W>();
  w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
  J g;
  ASSERT_EQ(wall_test::Calculate(g, w), 1) << g.m_strError.GetString();
  const double Q = g.m_DiBan.Q[0], Mj = g.m_DiBan.Mj[0];
  ASSERT_GT(Mj, 1);
  w.m_nBiaoZhun = BZ_GONGLU;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1.3f, z.m_bCanYu[i] = 1;
  z.m_fZuHeXiShu = 1;
  for (const float g0 : {1.0f, 1.1f}) {
    w.m_fZhongYaoXing = g0;
    J j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    EXPECT_NEAR(j.m_DiBan.Q[0], Q, 1e-3 * Q) << g0;
    EXPECT_NEAR(j.m_fN[0], g.m_fN[0], 1e-3 * g.m_fN[0]) << g0;
    EXPECT_NEAR(j.m_fZn[0], g.m_fZn[0], 1e-3) << g0;
    EXPECT_NEAR(j.m_DiBan.Mj[0], 1.3 * g0 * Mj, 2e-3 * Mj) << g0;
  }
}
}  // namespace

TEST(WallFoundations, HighwaySlabBarsTakeEachFactorOnce) {
  HighwaySlabBarsTakeEachFactorOnce<CDTQ_XieHeBan, CDTQ_JiSuan_XieHeBan>("relief shelf");
  HighwaySlabBarsTakeEachFactorOnce<CDTQ_HengZhong, CDTQ_JiSuan_HengZhong>("balance weight");
}

TEST(WallFoundations, SlabAndStepsByHand) {
  SlabAndStepsByHand<CDTQ_HengZhong, CDTQ_JiSuan_HengZhong>("balance weight");
  SlabAndStepsByHand<CDTQ_XieHeBan, CDTQ_JiSuan_XieHeBan>("relief shelf");
}

TEST(WallFoundations, ReplacedFillAndAnchorPilesAgainstTheGround) {
  FillAndPilesAgainstTheGround<CDTQ_XieHeBan, CDTQ_JiSuan_XieHeBan>("relief shelf");
}

TEST(WallFoundations, AnchorsOrPilesSpacedAtNothingAreRefused) {
  wall_test::WorkFolder work;
  // They would hold without bound: the wall would pass on what cannot be.
  for (const int type : {2, 4}) {
    CDTQ_HengZhong w = Plain<CDTQ_HengZhong>();
    w.m_nJiChuLeiXing = type, w.m_JcMaoZhuang.m_fZongXiangJianJu = 0;
    w.m_JcTaiJie.m_nMaoGanNum = 1, w.m_JcTaiJie.m_fShuiPingJianJu[0] = 0;
    CDTQ_JiSuan_HengZhong j;
    EXPECT_EQ(wall_test::Calculate(j, w), 0) << type;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << type;
  }
}

TEST(WallFoundations, ReinforcedEarthBearingStandsWithoutABook) {
  wall_test::WorkFolder work;
  // The bearing verdict of the body's base is the same whether or not a book is written.
  for (const float fa : {5000.0f, 20.0f}) {
    CDTQ_JiaJinTu w = Plain<CDTQ_JiaJinTu>();
    w.m_fChengZaiLi = fa;
    CDTQ_JiSuan_JiaJinTu bare, booked;
    ASSERT_EQ(wall_test::Calculate(bare, w), 1) << bare.m_strError.GetString();
    int r = 0;
    wall_test::CalculateBook(work, booked, w, r);
    ASSERT_EQ(r, 1);
    ASSERT_EQ(bare.m_nGK, 1);
    EXPECT_EQ(bare.m_bChengZai_OK, fa > 1000) << fa;
    EXPECT_EQ(booked.m_bChengZai_OK, bare.m_bChengZai_OK) << fa;
    EXPECT_EQ(booked.m_bAllOK, bare.m_bAllOK) << fa;
  }
}

TEST(WallFoundations, WaterAndAKeyOnASlab) {
  WaterAndKeyOnASlab<CDTQ_XieHeBan, CDTQ_JiSuan_XieHeBan>("relief shelf", false);
  WaterAndKeyOnASlab<CDTQ_HengZhong, CDTQ_JiSuan_HengZhong>("balance weight", false);
}

TEST(WallFoundations, ASlabShakesWithTheWallItCarries) {
  wall_test::WorkFolder work;
  // With the distribution factor 1 the seismic force is Ci·Cz·Kh times the weight that shakes:
  // a slab adds its own weight to it.
  const auto Seismic = [](int type) {
    CDTQ_XieHeBan w = Plain<CDTQ_XieHeBan>();
    w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_DiZhen.m_bGongLu2013 = 0;
    w.m_nJiChuLeiXing = type;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    return w;
  };
  CDTQ_JiSuan_XieHeBan g, j;
  const CDTQ_XieHeBan w = Seismic(1);
  int r = 0;
  const std::string natural = wall_test::CalculateBook(work, g, Seismic(0), r);
  ASSERT_EQ(r, 1) << g.m_strError.GetString();
  const std::string book = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  const double L = g.m_fQiangDi_B, Wj = 25 * (L * 0.6 + 0.8 * (0.6 + 0.45) / 2);
  const double C = w.m_DiZhen.m_fZhongYao * w.m_DiZhen.m_fCz * w.m_DiZhen.GetKh();
  // The seismic force of the seismic combination, the whole wall's without and with its slab.
  const double Es0 = wall_test::NumberAfter(wall_test::CaseOfBook(natural, 1), "全墙地震力="),
               Es = wall_test::NumberAfter(wall_test::CaseOfBook(book, 1), "全墙(包括基础)地震力=");
  ASSERT_GT(Es0, 0);
  EXPECT_NEAR(Es - Es0, C * Wj, 1e-3 * Es0);
  EXPECT_NE(book.find("全墙(包括基础)地震力"), std::string::npos);
}

// A book without the line of its time stamp ("yyyy-mm-dd hh:mm:ss"), which two runs need not share.
// Line by line: a regular expression over a whole book runs out of stack in the checked builds.
std::string Undated(const std::string& book) {
  static const char kForm[] = "dddd-dd-dd dd:dd:dd";
  const auto stamped = [](const std::string& line) {
    const size_t n = sizeof kForm - 1;
    for (size_t at = 0; at + n <= line.size(); ++at) {
      size_t k = 0;
      while (k < n && (kForm[k] == 'd' ? std::isdigit(static_cast<unsigned char>(line[at + k])) != 0
                                        : line[at + k] == kForm[k]))
        ++k;
      if (k == n) return true;
    }
    return false;
  };
  std::string out;
  for (size_t at = 0; at < book.size();) {
    const size_t end = std::min(book.find('\n', at), book.size());
    const std::string line = book.substr(at, end - at);
    if (!stamped(line)) out += line;
    if (end < book.size()) out += '\n';
    at = end + 1;
  }
  return out;
}

// The semi-gravity, counterfort and reinforced-earth walls stand on their own plates or pad: a
// slab, steps, a replaced fill or piles named in the item (even piles spaced at nothing, which a
// wall standing on them refuses) change neither the checks nor the book.

template <class W, class J>
void NoFoundationOfItsOwn(const char* name) {
  SCOPED_TRACE(name);
  wall_test::WorkFolder work;
  // A book that names its time compares with another only at the same time.
  struct FixedTime {
    FixedTime() { mfc::SetNowForTesting(1767268800); }
    ~FixedTime() { mfc::SetNowForTesting(0); }
  } fixed;
  J g;
  int r = 0;
  const std::string ground = wall_test::CalculateBook(work, g, Plain<W>(), r);
  ASSERT_EQ(r, 1) << g.m_strError.GetString();
  ASSERT_NE(ground.find("    基础为天然地基，验算墙底偏心距及压应力"), std::string::npos);
  for (const int type : {1, 2, 3, 4}) {
    W w = Plain<W>();
    w.m_nJiChuLeiXing = type;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    w.m_JcTaiJie.m_nJieShu = 2, w.m_JcTaiJie.m_fH[0] = w.m_JcTaiJie.m_fH[1] = 0.5f, w.m_JcTaiJie.m_fB[0] = 0.3f;
    w.m_JcHuanTianTu.m_fH = 1, w.m_JcHuanTianTu.m_fKuoSanJiao = 30, w.m_JcHuanTianTu.m_fGama = 19;
    w.m_JcMaoZhuang.m_fZongXiangJianJu = 0;
    J j;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << type << j.m_strError.GetString();
    EXPECT_EQ(Undated(book), Undated(ground)) << "foundation " << type;
    EXPECT_FLOAT_EQ(j.m_fHuaYi_ZuHe[2][0], g.m_fHuaYi_ZuHe[2][0]) << type;
    EXPECT_FLOAT_EQ(j.m_fN[0], g.m_fN[0]) << type;
  }
}

TEST(WallFoundations, TheWallsOnTheirOwnPlatesTakeNoFoundation) {
  NoFoundationOfItsOwn<CDTQ_BanZhongLi, CDTQ_JiSuan_BanZhongLi>("semi-gravity");
  NoFoundationOfItsOwn<CDTQ_FuBi, CDTQ_JiSuan_FuBi>("counterfort");
  NoFoundationOfItsOwn<CDTQ_JiaJinTu, CDTQ_JiSuan_JiaJinTu>("reinforced earth");
}
