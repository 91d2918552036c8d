// Counterfort wall: the wall as a body under Rankine pressure on the vertical
// through the heel, and the forces of its plates and counterforts, against
// textbook statics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "drawkit3d/globals.h"
#include "murus/jisuan_fubi.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
// The default wall (8.5 m, face plate 0.4, toe 1.5, heel 2.5, slab 0.5/0.4,
// counterforts 0.4 thick every 5 m) on level dry fill at its top.
CDTQ_FuBi Model() {
  CDTQ_FuBi w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nJiChuLeiXing = 0, w.m_bTuSun = 0;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0, w.m_bFenCengTianTu = 0, w.m_fTianTu_C = 0, w.m_fMaiShen = 0;
  w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 30, w.m_fJiDiMoCa = 0.5f, w.m_fJiDiPoLv = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

struct Hand {
  double A = 0, xw = 0, W, Wtu, xTu, Ea, Zy, B = 4.4, H = 8.5;
  Hand() {
    const double px[8] = {0, 0.4, 0.4, 2.9, 2.9, -1.5, -1.5, 0}, py[8] = {0, 0, -8, -8, -8.5, -8.5, -8.1, -8};
    double sx = 0;
    for (int i = 0; i < 8; ++i) {
      const int j = (i + 1) % 8;
      const double c = px[i] * py[j] - px[j] * py[i];
      A += c / 2, sx += (px[i] + px[j]) * c / 6;
    }
    xw = sx / A + 1.5, A = std::fabs(A);  // lever about the toe
    W = 25 * A;
    Wtu = 18 * 2.5 * 8, xTu = 0.4 + 1.25 + 1.5;
    Ea = 0.5 * 18 / 3.0 * H * H, Zy = H / 3;
  }
  double N() const { return W + Wtu; }
  double Mr() const { return W * xw + Wtu * xTu; }
  double Mo() const { return Ea * Zy; }
};
}  // namespace

TEST(CounterfortStatics, RankineSlidingOverturningAndBaseByHand) {
  wall_test::WorkFolder work;
  const Hand h;
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, Model(), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  EXPECT_NEAR(h.A, 5.325, 1e-5);
  EXPECT_NEAR(j.m_fQiangShen_W, h.W, 1e-2);
  EXPECT_NEAR(j.m_fW_Tu, h.Wtu, 1e-2);
  EXPECT_NEAR(j.m_fX_Tu, 1.65, 1e-4);
  EXPECT_NEAR(j.m_fEx, h.Ea, 1e-3 * h.Ea);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * h.N() / h.Ea, 2e-3);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], h.Mr(), 0.1);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], h.Mo(), 0.2);
  const double Zn = (h.Mr() - h.Mo()) / h.N(), e = h.B / 2 - Zn;
  EXPECT_NEAR(j.m_fZn[0], Zn, 1e-3);
  EXPECT_NEAR(j.m_fPianXinJu[0], 0.6265, 1e-3);
  EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], h.N() / h.B * (1 + 6 * e / h.B), 0.1);
  EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], h.N() / h.B * (1 - 6 * e / h.B), 0.1);
  EXPECT_EQ(j.m_bHuaYi_GK[0], 0);  // Kc 1.14 < 1.3
  const std::string first = wall_test::CaseOfBook(book, 0);
  EXPECT_NE(first.find("    倾覆验算满足: K0 = "), std::string::npos);
  EXPECT_EQ(first.find("倾覆验算不满足"), std::string::npos);
  EXPECT_EQ(first.find("倾覆稳定方程不满足"), std::string::npos);
  EXPECT_EQ(j.m_bAllOK, 0);
}

TEST(CounterfortMembers, PlatesAndCounterfortsByHand) {
  wall_test::WorkFolder work;
  const Hand h;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, Model()), 1) << j.m_strError.GetString();
  // Design values carry the factors of concrete walls: 1.2 on weights and earth pressure.
  const double g = 1.2, L0 = 4.6, B = h.B, DL = 1.5;
  const double N = g * h.N(), M = g * (h.Mr() - h.Mo()), e = B / 2 - M / N;
  const double st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B), sr = st + (sh - st) * DL / B;
  // Toe plate: the base pressure trapezoid about the root less the plate weight (favourable factor 1).
  const double Mtoe = sr * DL * DL / 2 + (st - sr) * DL * DL / 3 - (0.5 * 25 * DL * DL / 2 + (0.4 - 0.5) * 25 * DL * DL / 3);
  EXPECT_NEAR(j.m_fM_QiangZhi[0], Mtoe, 0.05);
  EXPECT_NEAR(j.m_fQ_QiangZhi[0], (st + sr) / 2 * DL - (0.4 + 0.5) / 2 * DL * 25, 0.05);
  // Heel plate: a 1 m strip between counterforts under the net stress at the heel edge.
  const double sd = -sh + 0.5 * 25 * g + g * h.Wtu / 2.5 + 2.4 * Mtoe / (2.5 * 2.5);
  EXPECT_NEAR(j.m_fSigma_QiangZhong[0], sd, 0.05);
  EXPECT_NEAR(j.m_fM_QiangZhong_ZhiZuo[0], sd * L0 * L0 / 12, 0.05);
  EXPECT_NEAR(j.m_fM_QiangZhong_KuaZhong[0], sd * L0 * L0 / 20, 0.05);
  EXPECT_NEAR(j.m_fQ_QiangZhong[0], sd * L0 / 2, 0.05);
  // Face plate: the triangle over the 8 m plate as a uniform pressure of the same area.
  const double q1 = 18 / 3.0 * 8;
  EXPECT_NEAR(j.m_fSigma_MianBan[0], g * q1 / 2, 0.02);
  EXPECT_NEAR(j.m_fM_MianBan_ZhiZuo[0], g * q1 / 2 * L0 * L0 / 12, 0.05);
  EXPECT_NEAR(j.m_fM_MianBan_Zheng[0], g * q1 * 0.03 * 8 * L0 / 4, 0.02);
  EXPECT_NEAR(j.m_fM_MianBan_Fu[0], g * q1 * 0.03 * 8 * L0, 0.05);
  // Counterforts carry the pressure of one spacing above each section (sections at 2, 4, 6, 8 m).
  for (int i = 0; i < 4; ++i) {
    const double z = 2.0 * (i + 1), E = 5 * 0.5 * 18 / 3.0 * z * z;
    EXPECT_NEAR(j.m_fQ_LeiBan[0][i], g * E, 1e-3 * g * E) << z;
    EXPECT_NEAR(j.m_fM_LeiBan[0][i], g * E * z / 3, 1e-3 * g * E * z) << z;
    EXPECT_GT(j.m_fAs_LeiBan[0][i], 0) << z;
  }
}

TEST(CounterfortStatics, InclinedBaseAddsTheFoundationSoilCheck) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fJiDiPoLv = 0.1f;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  // Resolving the forces along the base raises the sliding factor over the level base.
  CDTQ_JiSuan_FuBi level;
  ASSERT_EQ(wall_test::Calculate(level, Model()), 1);
  EXPECT_GT(j.m_fHuaYi_ZuHe[2][0], level.m_fHuaYi_ZuHe[2][0]);
  const double a = std::atan(0.1), c = std::cos(a), s = std::sin(a);
  const double G = j.m_fQiangShen_W + j.m_fW_Tu, Ex = j.m_fEx;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * (G * c + Ex * s) / (Ex * c - G * s), 2e-3);
}

TEST(CounterfortStatics, RoutesNotCarriedAreRefused) {
  wall_test::WorkFolder work;
  struct {
    const char* what;
    void (*spoil)(CDTQ_FuBi&);
  } cases[] = {
      {"counterforts thicker than their spacing", [](CDTQ_FuBi& w) { w.m_fFuLeiHou = 6; }},
  };
  for (const auto& c : cases) {
    CDTQ_FuBi w = Model();
    c.spoil(w);
    CDTQ_JiSuan_FuBi j;
    EXPECT_EQ(wall_test::Calculate(j, w), 0) << c.what;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << c.what;
  }
}

// Railway surcharge by the elastic method on a strip 1 m to 4 m behind the face plate, 1 m of
// fill high: the wedge carries the fill alone (as in the unloaded combination), the strip's
// own lateral push on the face plate joins Ex by the closed form of the elastic strip,
// q·H/π·(atan(x2/H) − atan(x1/H)) over the plate's height H, and its vertical pressure on the
// heel plate joins the base's normal force by the textbook strip formula.
TEST(CounterfortStatics, ElasticSurchargeJoinsTheFillsWedge) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_nBiaoZhun = BZ_TIELU, w.m_nTuYaLiFangFa = 0, w.m_nChaoZaiFangFa = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = 1.0f, t.m_fJuLi = 1.0f, t.m_fB0 = 3.0f;
  t.m_nTieLu = 20;  // the user's own load, not the track table's
  CDTQ_JiSuan_FuBi j;
  int ok = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, ok);
  ASSERT_EQ(ok, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);  // without the load, then with it
  const double q = 18, Hs = 8.5 - 0.5, pi = std::acos(-1.0);
  const double Ph = q * Hs / pi * (std::atan(4 / Hs) - std::atan(1 / Hs));
  // The book tells the strip's thrust on the face plate; the wall is driven by it on top of the
  // wedge's, which the load does not change.
  EXPECT_NEAR(wall_test::NumberAfter(wall_test::CaseOfBook(text, 1), "作用在立面板上的水平土压力合力为"), Ph, 0.01 * Ph);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][1] - j.m_fHuaYi_ZuHe[0][0], Ph, 0.01 * Ph);
  // Boussinesq under a strip, angle form, over the heel plate (0 … 2.5 m behind the face plate).
  double Pv = 0;
  const int n = 500;
  for (int i = 0; i < n; ++i) {
    const double x = 2.5 * (i + 0.5) / n, t1 = std::atan((1 - x) / Hs), t2 = std::atan((4 - x) / Hs), a = t2 - t1;
    Pv += q / pi * (a + std::sin(a) * std::cos(a + 2 * t1)) * 2.5 / n;
  }
  EXPECT_NEAR(j.m_fN[1] - j.m_fN[0], Pv, 0.01 * Pv);
  EXPECT_NE(text.find("按弹性法计算超载产生的作用在立面板上的水平土压力合力为"), std::string::npos);
  EXPECT_NE(text.find("按弹性法计算超载产生的作用在墙踵板上的竖向土压力合力为"), std::string::npos);
}

// A 1 m column of fill (18 kN/m²) over 1 … 2 m behind the face plate stands on the heel, inside
// the vertical through the heel end: it weighs 18 kN at x = 0.4 + 1.5 and joins the heel soil.
TEST(CounterfortStatics, TheSurchargeOverTheHeelWeighsOnIt) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_nGongLu = 12, t.m_fH0 = 1.0f, t.m_fJuLi = 1.0f, t.m_fB0 = 1.0f;
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const Hand h;
  EXPECT_NEAR(j.m_fW_Tu, h.Wtu + 18, 1e-2);
  EXPECT_NEAR(j.m_fX_Tu, (h.Wtu * 1.65 + 18 * 1.9) / (h.Wtu + 18), 1e-3);
  EXPECT_NE(book.find("    整个墙踵上墙背与假想墙背之间超载换算土柱重 = 18.000(kN) 重心坐标(1.900,"), std::string::npos)
      << book.substr(0, 3000);
}

// Layered fill, 4 m of 16 kN/m³ over 20 kN/m³: the heel soil (2.5 × 8 m) weighs by the layers'
// mean down to the base, (4·16 + 4.5·20)/8.5.
TEST(CounterfortStatics, LayeredFillOnTheHeelWeighsByItsLayers) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 2, w.m_fTianTu_Gama = 16, w.m_fTianTu_GamaF = 8;  // the top layer is the fill's
  w.m_TuCeng[0].m_fHou = 4, w.m_TuCeng[0].m_fGama = 16, w.m_TuCeng[0].m_fGamaF = 8;
  w.m_TuCeng[1].m_fHou = 10, w.m_TuCeng[1].m_fGama = 20, w.m_TuCeng[1].m_fGamaF = 10;
  for (int i = 0; i < 2; ++i) w.m_TuCeng[i].m_fFai = 30, w.m_TuCeng[i].m_fC = 0;
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  EXPECT_NEAR(j.m_fW_Tu, 2.5 * 8 * (4 * 16 + 4.5 * 20) / 8.5, 1e-2);
  EXPECT_NE(book.find("整个墙踵上的土重(不包括超载) = 362.353(kN)"), std::string::npos);
}

TEST(CounterfortBook, EveryMemberHasItsSection) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_FuBi j;
  int ok = 0;
  const std::string text = wall_test::CalculateBook(work, j, Model(), ok);
  ASSERT_EQ(ok, 1) << j.m_strError.GetString();
  for (const char* s : {"(一) 滑动稳定性验算", "滑移验算不满足", "(四) 墙趾板强度计算", "(五) 墙踵板强度计算",
                        "(六) 墙面板强度计算", "(七) 肋板截面强度验算\n  [距离墙顶 ", "整个墙踵上的土重"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

TEST(CounterfortStatics, AGivenShearKeyRaisesTheSlidingResistance) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.6f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  // The passive pressure in front of the key takes the mean base pressure toe to key times Kp once.
  const double N = j.m_fN[0], B = j.m_fQiangDi_B, e = j.m_fPianXinJu[0];
  ASSERT_LT(std::fabs(e), B / 6);
  const double st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B), sk = st + (sh - st) * 1.0 / B;
  const double sp = (st + sk) / 2 * 3.0, R = (sh + sk) / 2 * (B - 1.0) * 0.5 + 0.6 * sp;
  EXPECT_NEAR(j.m_fTuSun_pp, sp, 1e-3 * sp);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][0], R, 1e-3 * R);
  CDTQ_JiSuan_FuBi plain;
  ASSERT_EQ(wall_test::Calculate(plain, Model()), 1);
  EXPECT_GT(j.m_fHuaYi_ZuHe[2][0], plain.m_fHuaYi_ZuHe[2][0]);
}

TEST(CounterfortStatics, WaterBehindLightensTheHeelSoilAndDrivesTheWall) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -4, w.m_fShuiWei_Wai = -8.5f, w.m_fFuLiXiShu = 1;
  w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  // Heel soil: 4 m dry over 4 m buoyant, 2.5 m wide.
  EXPECT_NEAR(j.m_fW_Tu, 2.5 * (4 * 18 + 4 * 10), 0.05);
  EXPECT_NEAR(j.m_ShuiBei[kPx], -0.5 * 10 * 4.5 * 4.5, 0.01);
  EXPECT_NEAR(j.m_ShuiDi[kPy], 0.5 * 45 * 4.4, 0.05);  // from 45 kPa at the heel to nothing at the toe
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], wall_test::NumberAfter(wall_test::CaseOfBook(book, 0), "Ex=") + 101.25, 0.05);
  // The counterfort at the foot also carries the water of one spacing.
  CDTQ_JiSuan_FuBi dry;
  ASSERT_EQ(wall_test::Calculate(dry, Model()), 1);
  EXPECT_GT(j.m_fQ_LeiBan[0][3], dry.m_fQ_LeiBan[0][3] * 0.5f);
}

// A combination that leaves the water on the faces out loads the face plate with the earth
// pressure alone: with a fill as heavy below the water as above it, where the back water stands
// changes nothing of that combination's plate, while the combination that takes the water feels it.
TEST(CounterfortMembers, AFacePlateOfACombinationWithoutWaterTakesNoWater) {
  wall_test::WorkFolder work;
  const auto plate = [](float level, float& withWater, float& without) {
    CDTQ_FuBi w = Model();
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 2;
    for (int k = 0; k < 2; ++k) {
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[k];
      for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1.2f, z.m_bCanYu[i] = 1;
      z.m_fZuHeXiShu = 1, z.m_bCanYu[8] = 0;
    }
    w.m_ZuHe[1].m_bCanYu[7] = 0;
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = level, w.m_fShuiWei_Wai = -8.5f;
    w.m_fTianTu_GamaF = w.m_fTianTu_Gama;
    CDTQ_JiSuan_FuBi j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    ASSERT_EQ(j.m_nGK, 2);
    withWater = j.m_fSigma_MianBan[0], without = j.m_fSigma_MianBan[1];
  };
  float high[2], low[2];
  plate(-3, high[0], high[1]);
  plate(-6, low[0], low[1]);
  EXPECT_GT(high[0], low[0] + 1);
  EXPECT_NEAR(high[1], low[1], 1e-3f * low[1]);
  EXPECT_LT(high[1], high[0] - 1);
}

TEST(CounterfortStatics, AnAddedForcePushesTheWallAndBendsTheCounterfortsBelowIt) {
  // 10 kN toward the face, 1 m below the top, partial factor 1.3: the base slides under 10 kN more;
  // a counterfort section at depth d below it takes 1.3·10 more shear and 1.3·10·(d − 1) more
  // moment (both times ψ·γ0), a section above it nothing.
  wall_test::WorkFolder work;
  CDTQ_FuBi bare = Model(), loaded = Model();
  loaded.m_nWaiLiNum = 1;
  CDTQ_WaiLi& f = loaded.m_WaiLi[0];
  f.m_fX = 0, f.m_fY = -1, f.m_fP = 10, f.m_fJiao = 180, f.m_fFenXiang[0] = 1.3f;
  CDTQ_JiSuan_FuBi a, b;
  ASSERT_EQ(wall_test::Calculate(a, bare), 1) << a.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(b, loaded), 1) << b.m_strError.GetString();
  EXPECT_NEAR(b.m_fHuaYi_ZuHe[0][0] - a.m_fHuaYi_ZuHe[0][0], 10, 1e-3);
  float depth[20] = {};
  const int n = std::min(loaded.GetSection(depth), 4);
  ASSERT_EQ(n, 4);
  const float g0 = b.m_fZuHeXiShu * loaded.m_fZhongYaoXing;
  for (int i = 0; i < n; ++i) {
    const float below = depth[i] > 1 ? 1.0f : 0.0f;
    EXPECT_NEAR(b.m_fQ_LeiBan[0][i] - a.m_fQ_LeiBan[0][i], g0 * 13 * below, 1e-2) << depth[i];
    EXPECT_NEAR(b.m_fM_LeiBan[0][i] - a.m_fM_LeiBan[0][i], g0 * 13 * (depth[i] - 1) * below, 2e-2) << depth[i];
  }
  // Pressing down, the same force adds its friction once to the resistance (μ = 0.5).
  CDTQ_FuBi down = loaded;
  down.m_WaiLi[0].m_fJiao = -90;
  CDTQ_JiSuan_FuBi d;
  ASSERT_EQ(wall_test::Calculate(d, down), 1) << d.m_strError.GetString();
  EXPECT_NEAR(d.m_fHuaYi_ZuHe[0][0] - a.m_fHuaYi_ZuHe[0][0], 0, 1e-3);
  EXPECT_NEAR(d.m_fHuaYi_ZuHe[1][0] - a.m_fHuaYi_ZuHe[1][0], 0.5 * 10, 1e-3);
  // A force spread along the wall is carried by the anchored walls only: a record of one left in
  // the item changes none of the counterfort's checks.
  CDTQ_FuBi spread = Model();
  spread.m_nWaiLiFenBuNum = 1;
  CDTQ_WaiLi_FenBu& q = spread.m_WaiLiFenBu[0];
  q.m_fX1 = 0, q.m_fY1 = -1, q.m_fQ1 = 20, q.m_fX2 = 0, q.m_fY2 = -4, q.m_fQ2 = 20, q.m_fJiao = 180;
  CDTQ_JiSuan_FuBi c;
  ASSERT_EQ(wall_test::Calculate(c, spread), 1) << c.m_strError.GetString();
  EXPECT_FLOAT_EQ(c.m_fHuaYi_ZuHe[0][0], a.m_fHuaYi_ZuHe[0][0]);
  EXPECT_FLOAT_EQ(c.m_fHuaYi_ZuHe[1][0], a.m_fHuaYi_ZuHe[1][0]);
  EXPECT_FLOAT_EQ(c.m_fQ_LeiBan[0][3], a.m_fQ_LeiBan[0][3]);
}

// The thrust on the imaginary back (heel end to the top of the face plate) is stated before the
// search for a second plane; a long heel leans that back by more than 45° − φ/2 = 30°
// (atan(6/8.5) = 35°), and the second plane's thrust follows in a line of its own.
TEST(CounterfortBook, TheThrustOnTheImaginaryBackComesBeforeTheSecondPlane) {
  struct {
    float heel;
    bool second;
  } cases[] = {{2.5f, false}, {6.0f, true}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_FuBi w = Model();
    w.m_nTuYaLiFangFa = 0, w.m_fDL1 = c.heel;
    CDTQ_JiSuan_FuBi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    const size_t first = book.find("        第1破裂角：");
    ASSERT_NE(first, std::string::npos);
    ASSERT_EQ(book.find("第二破裂面存在：") != std::string::npos, c.second) << book.substr(first, 400);
    const size_t ea = book.find("        Ea=", first), look = book.find("    因为俯斜墙背", first);
    ASSERT_NE(look, std::string::npos);
    EXPECT_LT(ea, look) << c.heel;
    if (c.second) {
      const size_t plane = book.find("        第2破裂角=", look), next = book.find("        Ea=", look);
      ASSERT_NE(plane, std::string::npos);
      EXPECT_NE(book.find("(度) 第1破裂角=", plane), std::string::npos);
      ASSERT_NE(next, std::string::npos);
      EXPECT_LT(plane, next);
      const std::string a = book.substr(ea, book.find('\n', ea) - ea), b = book.substr(next, book.find('\n', next) - next);
      EXPECT_NE(a, b);
    }
  }
}

namespace {
// The number after `label` at or after `from` in the book; the position past it in `at`.
double ValueAfter(const std::string& book, const std::string& label, size_t from, size_t& at) {
  at = book.find(label, from);
  if (at == std::string::npos) return std::nan("");
  at += label.size();
  return std::atof(book.c_str() + at);
}
}  // namespace

// Each plate states a moment's design value before its bars, its standard value before the crack
// check, and its shear before the shear check, in the order they are checked. The standard support
// and span moments of a plate strip between counterforts are σ·L0²/12 and σ·L0²/20.
TEST(CounterfortBook, EachPlateStatesItsStandardMomentsAndShears) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  struct Plate {
    const char* heading;
    std::vector<std::string> order;
  } plates[] = {
      {"(四) 墙趾板强度计算",
       {"      截面弯矩:       M  = ", "      截面剪力:       Q   = ", "      截面弯矩:       M(标准值)  = "}},
      {"(五) 墙踵板强度计算",
       {"      支座弯矩:       M  = ", "      支座弯矩:       M(标准值)  = ", "      踵板与肋结合处剪力:       Q   = ",
        "      跨中弯矩:       M  = ", "      跨中弯矩:       M(标准值)  = "}},
      {"(六) 墙面板强度计算",
       {"      支座弯矩:       M  = ", "      支座弯矩:       M(标准值)  = ", "      支座处剪力:           Q   = ",
        "      跨中弯矩:       M  = ", "      跨中弯矩:       M(标准值)  = ", "    [竖向强度验算]",
        "      最大正弯矩:       M  = ", "      最大正弯矩:       M(标准值)  = ", "      最大负弯矩:       M  = ",
        "      最大负弯矩:       M(标准值)  = "}}};
  for (const Plate& p : plates) {
    size_t at = book.find(p.heading);
    ASSERT_NE(at, std::string::npos) << p.heading;
    for (const std::string& s : p.order) {
      const size_t next = book.find(s, at);
      ASSERT_NE(next, std::string::npos) << p.heading << " " << s;
      at = next + s.size();
    }
  }
  for (const char* heading : {"(五) 墙踵板强度计算", "(六) 墙面板强度计算"}) {
    size_t at = 0;
    const double support = ValueAfter(book, "      支座弯矩:       M(标准值)  = ", book.find(heading), at);
    const double span = ValueAfter(book, "      跨中弯矩:       M(标准值)  = ", at, at);
    ASSERT_GT(span, 0) << heading;
    EXPECT_NEAR(support / span, 20.0 / 12, 1e-3) << heading;
  }
}

// The members take the concrete and bar tables of the wall's own standard: an edition another
// calculation left set in the session changes nothing.
TEST(CounterfortMembers, TheStandardChoosesTheEditionOfTheMaterialTables) {
  struct {
    int standard, edition;
  } cases[] = {{BZ_TONGYONG, 2010}, {BZ_GONGLU, 2004}};
  const int saved = G_guifan;
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_FuBi w = Model();
    w.m_nBiaoZhun = c.standard;
    float As[2] = {}, wc[2] = {};
    for (int run = 0; run < 2; ++run) {
      G_guifan = run == 0 ? c.edition : (c.edition == 2010 ? 2004 : 2010);
      CDTQ_JiSuan_FuBi j;
      ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
      EXPECT_EQ(G_guifan, c.edition) << c.standard;
      As[run] = j.m_fAs_QiangZhong_ZhiZuo[0], wc[run] = j.m_fLieFeng_QiangZhong_ZhiZuo[0];
    }
    EXPECT_FLOAT_EQ(As[0], As[1]) << c.standard;
    EXPECT_FLOAT_EQ(wc[0], wc[1]) << c.standard;
  }
  G_guifan = saved;
}

// The counterfort's worst sliding lines under the highway rules: the resistance line and the
// equation header end their lines.
TEST(CounterfortBook, TheWorstSlidingLinesEndTheirLines) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
  w.m_ZuHe[0].m_fZuHeXiShu = 1;
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const size_t worst = book.find("    各组合最不利结果\n");
  ASSERT_NE(worst, std::string::npos);
  char line[160];
  std::snprintf(line, sizeof line, "    抗滑力 = %.3f(kN),滑移力 = %.3f(kN)。\n", j.m_fHuaYi_ZuHe[1][0], j.m_fHuaYi_ZuHe[0][0]);
  EXPECT_NE(book.find(line, worst), std::string::npos) << book.substr(worst, 600);
  const std::string name = j.m_strGK[0].GetString();
  EXPECT_NE(book.find("\n    滑动稳定方程验算最不利为：组合1(" + name + ")\n", worst), std::string::npos)
      << book.substr(worst, 600);
}

// The ".RES" record puts the area of the face a governing moment pulls first: a negative heel span
// moment or rib moment swaps the two areas, and a face plate without positive vertical bars
// carries that 0 first.
TEST(CounterfortMembers, TheRecordPutsTheBarsOfTheFaceTheMomentPulls) {
  CDTQ_FuBi w = Model();
  CDTQ_JiSuan_FuBi j;
  j.m_nGK = 2, j.m_nLeiNum = 1;
  const float spanM[2] = {-3, -8}, spanAs[2] = {200, 400}, supportAs[2] = {700, 600};
  const float ribM[2] = {50, -90}, ribAs[2] = {300, 900};
  for (int k = 0; k < 2; ++k) {
    j.m_fM_QiangZhong_KuaZhong[k] = spanM[k], j.m_fAs_QiangZhong_KuaZhong[k] = spanAs[k];
    j.m_fAs_QiangZhong_ZhiZuo[k] = supportAs[k];
    j.m_fAs_MianBan_Zheng[k] = 0, j.m_fAs_MianBan_Fu[k] = 500;
    j.m_fM_LeiBan[k][0] = ribM[k], j.m_fAs_LeiBan[k][0] = ribAs[k];
  }
  ASSERT_EQ(j.Fill_PJRes(&w), 1);
  const CDTQ_PJRes_FuBi& r = j.m_PJRes;
  EXPECT_FLOAT_EQ(r.m_fZhongWan[2], 700);  // the span's moment (−8) is negative: the support's area first
  EXPECT_FLOAT_EQ(r.m_fZhongWan[3], 400);
  EXPECT_FLOAT_EQ(r.m_fMianBanShuZhi[2], 0);
  EXPECT_FLOAT_EQ(r.m_fMianBanShuZhi[3], 500);
  EXPECT_FLOAT_EQ(r.m_fLei_As1[0], 0);  // the rib's governing combination bends it the other way
  EXPECT_FLOAT_EQ(r.m_fLei_As2[0], 900);
}

// The record lists the rib by the wall's own check sections, as the closing part writes them, with
// the depth and flange width at each: not by what an earlier run of the checks left counted.
TEST(CounterfortMembers, TheRecordListsTheRibByTheWallsSections) {
  CDTQ_FuBi w = Model();
  w.m_fDL1 = 0.6f;  // a rib that deepens downward: each section its own depth
  CDTQ_JiSuan_FuBi j;
  j.m_nGK = 1;
  ASSERT_EQ(j.Fill_PJRes(&w), 1);
  const CDTQ_PJRes_FuBi& r = j.m_PJRes;
  float depth[CDTQ_JiSuan_FuBi::kMaxJM];
  const int n = w.GetSection(depth);
  ASSERT_EQ(r.m_nLeiBanNum, n);
  for (int i = 0; i < n; ++i) {
    float H = 0, BT = 0;
    w.Get_H_T(depth[i], H, BT);
    EXPECT_FLOAT_EQ(r.m_fLei_H[i], H) << i;
    EXPECT_FLOAT_EQ(r.m_fLei_BT[i], BT) << i;
    EXPECT_FLOAT_EQ(r.m_fLei_B[i], w.m_fFuLeiHou) << i;
    EXPECT_FLOAT_EQ(r.m_fLei_HT[i], w.m_fB) << i;
  }
  EXPECT_GT(r.m_fLei_H[n - 1], r.m_fLei_H[0] + 0.1f);
}

// An inclined base bears along its own length under the force normal to it; the projection switch
// checks its plan width under the vertical force instead, and a given key makes it bear as level.
TEST(CounterfortStatics, TheProjectionSwitchChoosesTheInclinedBasesWidthAndForce) {
  wall_test::WorkFolder work;
  const double a = std::atan(0.1), c = std::cos(a), s = std::sin(a);
  struct Case {
    int plan, key;
  } cases[] = {{0, 0}, {1, 0}, {0, 1}};
  for (const Case& cs : cases) {
    CDTQ_FuBi w = Model();
    w.m_fJiDiPoLv = 0.1f, w.m_nJiDiKuanDu = cs.plan;
    if (cs.key) w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 3.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.6f;
    w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
    CDTQ_JiSuan_FuBi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    const double G = j.m_fQiangShen_W + j.m_fW_Tu + j.m_fW_Tu2, V = G + j.m_fEy;
    const double N = cs.plan || cs.key ? V : c * V + s * j.m_fEx;
    const double B = cs.plan ? j.m_fQiangDi_B : std::hypot(j.m_fQiangDi_B, j.m_fJiDi_LuoCha);
    EXPECT_NEAR(j.m_fN[0], N, 1e-3 * N) << cs.plan << cs.key;
    EXPECT_NEAR(2 * (j.m_fPianXinJu[0] + j.m_fZn[0]), B, 1e-3) << cs.plan << cs.key;
    const bool inclined = !cs.key, normal = inclined && !cs.plan;
    EXPECT_EQ(book.find("    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n") != std::string::npos, inclined && cs.plan);
    EXPECT_EQ(book.find("    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n") != std::string::npos, normal);
    EXPECT_EQ(book.find("\n    基底倾斜时上述数据指基础底的总法向力    基础底面宽度   B  = ") != std::string::npos, normal)
        << cs.plan << cs.key;
    EXPECT_EQ(book.find("作用于倾斜基底的法向合力"), std::string::npos);
  }
}

// The soil wedge under an inclined base slides with the wall: below water at the toe it weighs
// with its buoyant unit weight.
TEST(CounterfortStatics, TheFoundationSoilWedgeUnderWaterWeighsBuoyant) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fJiDiPoLv = 0.1f, w.m_fXiShu_HuaYi = 0.4f, w.m_fDiJi_Gama = 18, w.m_fDiJi_GamaF = 10;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -20, w.m_fShuiWei_Wai = -8.0f, w.m_fFuLiXiShu = 1;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double Py = j.m_ShuiMian[kPy] + j.m_ShuiBei[kPy] + j.m_ShuiDi[kPy];
  const double Ws = 0.5 * j.m_fQiangDi_B * j.m_fJiDi_LuoCha * 10;
  const double R2 = (j.m_fQiangShen_W + j.m_fW_Tu + j.m_fW_Tu2 + j.m_fEy + Ws - Py) * 0.4;
  EXPECT_NEAR(j.m_fHuaYi_DiJiTu_ZuHe[1][0], R2, 1e-3 * R2);
}

// Overturning names the lever of each soil weight on the wall besides the wall's own.
TEST(CounterfortBook, OverturningNamesTheLeversOfTheSoilOnTheHeelAndTheToe) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fMaiShen = 1.0f;
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_GT(j.m_fW_Tu2, 1e-3);
  char heel[120], toe[120];
  std::snprintf(heel, sizeof heel, "    相对于墙趾点，墙踵上土重的力臂 Zw1 = %.3f (m)\n", j.m_fX_Tu - j.m_fQiangDi_X2);
  std::snprintf(toe, sizeof toe, "    相对于墙趾点，墙趾上土重的力臂 Zw2 = %.3f (m)\n", j.m_fZ_Tu2);
  const size_t at = book.find("(二) 倾覆稳定性验算");
  ASSERT_NE(at, std::string::npos);
  const size_t zw = book.find("    相对于墙趾点，墙身重力的力臂 Zw = ", at), z1 = book.find(heel, at), z2 = book.find(toe, at),
               zx = book.find("    相对于墙趾点，Ey的力臂 Zx = ", at);
  EXPECT_LT(zw, z1);
  EXPECT_LT(z1, z2);
  EXPECT_LT(z2, zx);
  EXPECT_NE(zx, std::string::npos);
}

// A long heel under Coulomb pressure: the second plane rises from the heel end toward the face
// plate at θ2 from the vertical, and the soil riding on the heel is the fill between the face
// plate and that plane, cut by it at the heel plate's top (0.5 m above the heel end) and at the
// ground (8.5 m above it). A plane drawn away from the wall misses the heel plate and takes the
// soil out to its end.
TEST(CounterfortStatics, TheSecondPlaneBoundsTheSoilOnTheHeel) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_nTuYaLiFangFa = 0, w.m_fDL1 = 6.0f;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bDiErPoLieMian, 1);
  const double t = std::tan(j.m_fAlfa2_PoLie), heelEnd = 0.4 + 6.0;
  ASSERT_GT(t, 0.1);
  const double xI = heelEnd - 0.5 * t, xS = heelEnd - 8.5 * t, A = 8 * ((xI - 0.4) + (xS - 0.4)) / 2;
  EXPECT_NEAR(j.m_fW_Tu, 18 * A, 2e-3 * 18 * A);
  // Its centroid: the trapezoid's, from the face plate's back.
  const double a = xI - 0.4, b = xS - 0.4, yc = -8 + 8.0 / 3 * (a + 2 * b) / (a + b);
  EXPECT_NEAR(j.m_fY_Tu, yc, 2e-3);
}

// With the seismic trace on, the whole wall's force is told with the heel soil shaking with it,
// and each counterfort section's with its own part above the section and no soil.
TEST(CounterfortStatics, SeismicTraceTellsTheWholeWallAndEachSection) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  struct Trace {
    float W, Wj, Wt, G, hi;
  };
  auto traces = [](const CDTQ_FuBi& m, CDTQ_JiSuan_FuBi& j) {
    ClearMessageLog();
    EXPECT_EQ(wall_test::Calculate(j, m), 1) << j.m_strError.GetString();
    std::vector<Trace> out;
    for (const JsMessage& l : MessageLog()) {
      const std::string t = l.text.GetString();
      if (l.level != 1 || t.rfind("Gi = W+Wjc+Wtu = ", 0) != 0) continue;
      Trace r{};
      EXPECT_EQ(std::sscanf(t.c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &r.W, &r.Wj, &r.Wt, &r.G, &r.hi), 5) << t;
      EXPECT_NE(t.find("Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "), std::string::npos) << t;
      out.push_back(r);
    }
    return out;
  };
  CDTQ_JiSuan_FuBi quiet;
  EXPECT_TRUE(traces(w, quiet).empty());
  w.m_nDiZhenKaiGuan = 1;
  CDTQ_JiSuan_FuBi told;
  const std::vector<Trace> lines = traces(w, told);
  float depth[CDTQ_JiSuan_FuBi::kMaxJM];
  const int ns = w.GetSection(depth);
  ASSERT_GT(ns, 0);
  // Every force calculation of a seismic combination tells the whole wall with its heel soil;
  // each counterfort section tells its own part, without soil.
  const Hand h;
  std::vector<Trace> sections;
  for (const Trace& l : lines) {
    if (l.Wt == 0) {
      sections.push_back(l);
      continue;
    }
    EXPECT_NEAR(l.W, h.W, 2e-3 * h.W);
    EXPECT_FLOAT_EQ(l.Wj, 0);
    EXPECT_NEAR(l.Wt, h.Wtu, 2e-3 * h.Wtu);
    EXPECT_NEAR(l.G, h.W + h.Wtu, 2e-3 * l.G);
  }
  ASSERT_GT(lines.size(), sections.size());
  ASSERT_FALSE(sections.empty());
  ASSERT_EQ(sections.size() % ns, 0u) << sections.size();
  for (size_t k = 0; k < sections.size(); ++k) {
    const Trace& s = sections[k];
    const float d = depth[k % ns];
    // The face plate above the section: 0.4 wide, the section's depth high.
    EXPECT_NEAR(s.W, 25 * 0.4 * d, 2e-3 * s.W) << d;
    EXPECT_NEAR(s.hi, 8.5 - d / 2, 2e-3) << d;
  }
}
// Near the heel length where a second plane first forms, the wedge search finds it a few
// hundred-thousandths of a radian inside the imaginary back: a plane steeper than the back by
// more than 1e-5 rad is the second plane, one that stays on it (to float precision) is not.
TEST(CounterfortStatics, TheSecondPlaneIsTakenOnceItLeavesTheImaginaryBack) {
  wall_test::WorkFolder work;
  int justInside = 0;
  for (const float heel : {4.9f, 4.901f, 4.902f, 4.905f, 4.909f, 4.92f}) {
    CDTQ_FuBi w = Model();
    w.m_nTuYaLiFangFa = 0, w.m_fDL1 = heel;
    CDTQ_JiSuan_FuBi j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    // The search on its own, on the imaginary back from the heel end to the face plate's top.
    const float alfa = std::atan(heel / 8.5f);
    CDTQ_FuBi c = w;
    c.m_fQiangBei_Delta = c.m_fTianTu_Fai;
    CDTQ_JiSuan_FuBi probe;
    float a2 = 0, s1 = 0, R2 = 0;
    probe.m_TuYaLi2.Js_TuYaLi2(&c, 8.5f, 0, alfa, a2, s1, R2);
    const float inside = alfa - a2;
    if (inside > 1e-5f && inside < 1e-4f) ++justInside;
    EXPECT_EQ(j.m_bDiErPoLieMian, inside > 1e-5f ? 1 : 0) << heel << " " << inside;
  }
  EXPECT_GT(justInside, 0) << "no case between the two margins";
}

namespace {
// The water factor and the uplift factor apart, so that a term taking the wrong one shows.
struct WaterFactors {
  float gw = G_DTQ_Option.m_fValue[19], gu = G_DTQ_Option.m_fValue[20];
  WaterFactors() { G_DTQ_Option.m_fValue[19] = 1.0f, G_DTQ_Option.m_fValue[20] = 1.5f; }
  ~WaterFactors() { G_DTQ_Option.m_fValue[19] = gw, G_DTQ_Option.m_fValue[20] = gu; }
};

// The default wall on a base inclined 1:10 with water 4 m below the top behind and 7 m in front:
// the uplift on the inclined base has a horizontal part toward the fill.
CDTQ_FuBi SubmergedInclined() {
  CDTQ_FuBi w = Model();
  w.m_fJiDiPoLv = 0.1f, w.m_fXiShu_HuaYi = 0.4f, w.m_fDiJi_Gama = 18, w.m_fDiJi_GamaF = 10;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -4, w.m_fShuiWei_Wai = -7, w.m_fFuLiXiShu = 1;
  w.m_fTianTu_GamaF = 10;
  return w;
}
}  // namespace

// Resolved along the inclined base, and turning the wall about its toe, the uplift's horizontal
// part is water on the wall like the face and back water: its design value takes their factor γw,
// the uplift's own factor γu staying on its vertical part.
TEST(CounterfortStatics, TheUpliftsHorizontalPartTakesTheWaterFactor) {
  wall_test::WorkFolder work;
  const WaterFactors factors;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, SubmergedInclined()), 1) << j.m_strError.GetString();
  const int k = j.m_nGK - 1;
  const CDTQ_JiSuan::ShuiLi &f = j.m_ShuiMian, &b = j.m_ShuiBei, &u = j.m_ShuiDi;
  ASSERT_GT(u[kPx], 1.0f);  // the uplift pushes the wall back toward the fill
  const double gw = j.m_fFX_ShuiYaLi, gu = j.m_fFX_FuLi, gQ = j.m_fFX_TuYaLi, gE = j.m_fFX_DiZhen;
  ASSERT_NEAR(gw, 1.0, 1e-6);
  ASSERT_NEAR(gu, 1.5, 1e-6);
  const double a = std::atan(0.1), c = std::cos(a), s = std::sin(a), mu = 0.5;
  const double W = j.m_fQiangShen_W, Wtu = j.m_fW_Tu, Wtoe = j.m_fW_Tu2, Ex = j.m_fEx, Ey = j.m_fEy, Es = j.m_fDiZhen_Px;
  // Sliding along the base.
  const double Nd = 1.1 * (W + Wtu + Wtoe) - (f[kPy] + b[kPy]) * gw - u[kPy] * gu;
  const double Hd = -(f[kPx] + b[kPx] + u[kPx]) * gw + gQ * Ex + gE * Es;
  const double Rd = (c * Nd + c * gQ * Ey + s * Hd) * mu / c, Td = (c * Hd - s * gQ * Ey - s * Nd) / c;
  EXPECT_NEAR(j.m_fHuaYiFC[k], Rd - Td, 1e-3 * std::fabs(Rd));
  // Overturning about the toe.
  const double xt = j.m_fQiangDi_X2, yt = j.m_fQiangDi_Y2;
  const double Mrd = gQ * Ey * j.m_fZx + 0.8 * (Wtoe * j.m_fZ_Tu2 + (j.m_fX_Tu - xt) * Wtu + (j.m_fQiangShen_X - xt) * W);
  const double Pv = ((b[kXp] - xt) * b[kPy] + (f[kXp] - xt) * f[kPy]) * gw + (u[kXp] - xt) * gu * u[kPy];
  const double Mod = j.m_fZy * gQ * Ex + Pv - (f[kYp] - yt) * gw * f[kPx] - (b[kYp] - yt) * gw * b[kPx] -
                     (u[kYp] - yt) * gw * u[kPx] + (j.m_fDiZhen_Yp - j.m_fQiangDi_Y2) * gE * Es;
  EXPECT_NEAR(j.m_fQingFuFC[k], Mrd - Mod, 1e-3 * std::fabs(Mrd));
}

// On a key, or checked without the key it is to be sized for, the wall slides as on a level base:
// the uplift's horizontal part, which on the inclined base holds the wall back, is not taken off
// the sliding force, nor off its design value.
TEST(CounterfortStatics, SlidingAsOnALevelBaseLeavesTheUpliftsHorizontalPartOut) {
  wall_test::WorkFolder work;
  const WaterFactors factors;
  for (const int design : {0, 1}) {
    CDTQ_FuBi w = SubmergedInclined();
    w.m_bTuSun = 1, w.m_nTuSunSheJi = design, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.6f;
    w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
    CDTQ_JiSuan_FuBi j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    const int k = j.m_nGK - 1;
    const CDTQ_JiSuan::ShuiLi &f = j.m_ShuiMian, &b = j.m_ShuiBei, &u = j.m_ShuiDi;
    ASSERT_GT(u[kPx], 1.0f) << design;
    const double T = j.m_fEx - b[kPx] - f[kPx] + j.m_fDiZhen_Px;
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][k], T, 1e-3 * T) << design;
    if (!design) {
      EXPECT_GT(j.m_fTuSun_pp, 0);  // the key acts
      continue;
    }
    const double gw = j.m_fFX_ShuiYaLi, gu = j.m_fFX_FuLi, gQ = j.m_fFX_TuYaLi, mu = 0.5;
    const double Rd = ((j.m_fQiangShen_W + j.m_fW_Tu + j.m_fW_Tu2) * 1.1 + gQ * j.m_fEy) * mu -
                      (gu * u[kPy] + (f[kPy] + b[kPy]) * gw) * mu;
    const double Td = gQ * j.m_fEx - gw * (b[kPx] + f[kPx]) + j.m_fFX_DiZhen * j.m_fDiZhen_Px;
    EXPECT_NEAR(j.m_fHuaYiFC[k], Rd - Td, 1e-3 * std::fabs(Rd)) << design;
  }
}

// A resultant the water lifts off the base gives neither plate a pressure: each writes the forces
// it was given and refuses them by name, the heel plate as the toe plate does.
TEST(CounterfortMembers, APlateUnderAResultantPullingOffTheBaseIsRefusedAfterItsForces) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  for (const bool toe : {true, false}) {
    CDTQ_JiSuan_FuBi j;
    j.m_fQiangDi_B = 4.4f;
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ClearMessageLog();
    float a = 1, b = 1, c = 1, z = 1, z2 = 1;
    // N = -10 kN with its point of action in the middle of the base.
    const int ok = toe ? j.Cal_JiDiYingLi_QiangZhi(&w, -22.0f, -10.0f, 4.4f, a, b, c, z, z2, f)
                       : j.Cal_JiDiYingLi_QiangZhong(&w, -22.0f, -10.0f, 4.4f, a, b, z, z2, f);
    EXPECT_EQ(ok, 0) << toe;
    EXPECT_GT(std::ftell(f), 0) << toe;
    std::fclose(f);
    for (const float v : {a, b, z, z2}) EXPECT_FLOAT_EQ(v, 0) << toe;
    bool told = false;
    for (const JsMessage& l : MessageLog())
      told = told || std::string(l.text.GetString()).find("基底竖向力N=-10.000(kN)不大于0") != std::string::npos;
    EXPECT_TRUE(told) << toe;
  }
}

// The sliding's verdict follows its forces' line at once; the foundation soil plane's line is
// closed first, so its verdict stands apart from its forces after an empty line.
TEST(CounterfortBook, TheFoundationSoilPlanesForcesCloseTheirLine) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fJiDiPoLv = 0.1f, w.m_fXiShu_HuaYi = 0.4f;
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  // What follows a line of forces up to its end, n characters.
  auto after = [&](const std::string& line, size_t n) {
    const size_t at = book.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    const size_t nl = at == std::string::npos ? std::string::npos : book.find("(kN)\n", at + line.size());
    return nl == std::string::npos ? std::string() : book.substr(nl + 4, n);
  };
  const std::string verdict = "\n    滑移验算", apart = "\n\n    地基土层水平向: 滑移验算";
  EXPECT_EQ(after("\n    滑移力= ", verdict.size()), verdict);
  EXPECT_EQ(after("\n    地基土层水平向: 滑移力= ", apart.size()), apart);
}

// A key that the base pressure does not reach holds nothing in the sliding check, but the wall
// still stands on it: the foundation check takes the keyed base's vertical force, as for any key.
TEST(CounterfortStatics, AKeyOutOfActionInTheSlidingStillStandsUnderTheBase) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fTianTu_Fai = 18, w.m_fJiDiPoLv = 0.1f;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 4.3f, w.m_fTuSun_BT = 0.05f, w.m_fTuSun_HT = 0.6f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_FuBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_NE(book.find("    因为基底应力重分布之后，其分布范围完全在凸榫左侧，凸榫不起作用。\n"), std::string::npos);
  const int k = j.m_nGK - 1;
  const double V = j.m_fQiangShen_W + j.m_fW_Tu + j.m_fW_Tu2 + j.m_fEy;
  EXPECT_NEAR(j.m_fN[k], V, 1e-3 * V);
  EXPECT_EQ(book.find("    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n"), std::string::npos);
  EXPECT_EQ(book.find("基底倾斜时上述数据指基础底的总法向力"), std::string::npos);
}

// Slender counterforts far apart fail in shear near the foot: the base's section verdicts say so
// for each section, as the counterfort's own record of the combination does.
TEST(CounterfortMembers, TheSectionVerdictsOfTheBaseFollowTheCounterfortsShear) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fFuLeiJianJu = 8, w.m_fFuLeiHou = 0.15f;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const int k = j.m_nGK - 1;
  float depth[CDTQ_JiSuan_FuBi::kMaxJM];
  const int ns = w.GetSection(depth);
  ASSERT_GT(ns, 0);
  int failed = 0;
  for (int i = 0; i < ns; ++i) {
    EXPECT_EQ(j.m_bJM_OK[i], j.m_bLeiBan[k][i]) << depth[i];
    EXPECT_EQ(j.m_bJM_Jian[i], j.m_bLeiBan[k][i]) << depth[i];
    failed += !j.m_bLeiBan[k][i];
  }
  EXPECT_GT(failed, 0);
}

// On an inclined base the wall may hold on its base and still slide with the soil wedge below it:
// the combination's sliding verdict is the base's, the soil plane's failure fails the calculation.
TEST(CounterfortStatics, TheSoilPlaneBelowAnInclinedBaseFailsOnItsOwn) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fJiDiMoCa = 0.6f, w.m_fJiDiPoLv = 0.2f, w.m_fXiShu_HuaYi = 0.2f;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  for (int k = 0; k < j.m_nGK; ++k) {
    const float req = G_DTQ_Option.m_fValue[0];  // [Kc] of the general code's ordinary combination
    ASSERT_GT(j.m_fHuaYi_ZuHe[2][k], req) << k;
    ASSERT_LE(j.m_fHuaYi_DiJiTu_ZuHe[2][k], req) << k;
    EXPECT_EQ(j.m_bHuaYi_GK[k], 1) << k;
  }
  EXPECT_EQ(j.m_bAllOK, 0);
}

// The shear key's body resultant is the wall, its thrust and its soil alone: water under and
// beside a submerged wall is no part of it, and the key is still sized for the whole resultant.
TEST(CounterfortStatics, TheKeysBodyResultantLeavesTheWaterToTheKey) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = SubmergedInclined();
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.6f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double Py = j.ShuiPy();
  ASSERT_GT(Py, 10.0);  // the uplift outweighs the water bearing down on the toe and the heel
  float N = 0, M = 0;
  ASSERT_EQ(j.Get_W_and_M(&w, N, M), 1);
  const double body = j.m_fQiangShen_W + j.m_fEy + j.m_fWtu + j.m_fWtu_QiangZhi;
  EXPECT_NEAR(N, body, 1e-4 * body);
  // The thrust's lever is its height above the toe, the base's drop below the heel point.
  const double xt = j.m_fQiangDi_X2, drop = 0.1 * 4.4;
  const double Mh = j.m_fWtu_QiangZhi * j.m_fXtu_QiangZhi + (j.m_fXtu - xt) * j.m_fWtu + j.m_fZx * j.m_fEy +
                    (j.m_fQiangShen_X - xt) * j.m_fQiangShen_W - j.m_fEx * (j.m_fZy_Heel - drop);
  EXPECT_NEAR(M, Mh, 1e-3 * std::fabs(Mh));
  float Nk = 0, Mk = 0, Nall = 0, Mall = 0;
  j.Get_NM_TuSun(&w, Nk, Mk);
  j.Get_NM(Nall, Mall);
  EXPECT_NEAR(Nk, body - Py, 1e-4 * body);
  EXPECT_NEAR(Nk, Nall, 1e-4 * body);
  EXPECT_NEAR(Mk, Mall, 1e-3 * std::fabs(Mall));
}

// The force record names the heel point beside the toe point: on a base falling 1:10 toward the
// heel, P4 lies the base's drop below the toe, at the heel end; the slab is no foundation part.
TEST(CounterfortStatics, TheForceRecordHoldsTheHeelPointAndNoFoundation) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fJiDiPoLv = 0.1f, w.m_fXiShu_HuaYi = 0.4f;
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const float B = 1.5f + 0.4f + 2.5f;
  EXPECT_NEAR(j.m_fQiangDi_X1, 0.4f + 2.5f, 1e-5f);
  EXPECT_NEAR(j.m_fQiangDi_Y1, -8.5f - 0.1f * B, 1e-5f);
  EXPECT_NEAR(j.m_fQiangDi_X2, -1.5f, 1e-5f);
  EXPECT_NEAR(j.m_fQiangDi_Y2, -8.5f, 1e-5f);
  EXPECT_NEAR(j.m_fQiangDi_B, B, 1e-5f);
  EXPECT_NEAR(j.m_fJiDi_LuoCha, 0.1f * B, 1e-5f);
  for (const float v : {j.m_fJiChu_A, j.m_fJiChu_W, j.m_fJiChu_X, j.m_fJiChu_Y}) EXPECT_EQ(v, 0.0f);
}

// Water standing 1 m over the top in front loads the face plate's top: 10 kN/m3 × 1 m × the 0.4 m
// plate, down, at the plate's middle; below the top it loads nothing there.
TEST(CounterfortStatics, TheWaterRoutineGivesTheTopRowWithTheOthers) {
  wall_test::WorkFolder work;
  for (const float level : {1.0f, -7.0f}) {
    CDTQ_FuBi w = SubmergedInclined();
    w.m_fShuiWei_Wai = level, w.m_fShuiWei_Nei = level;
    CDTQ_JiSuan_FuBi j;
    float r[16];
    std::fill(r, r + 16, 99.0f);
    ASSERT_EQ(j.Get_Force_Shui(&w, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12],
                               r[13], r[14], r[15]),
              1);
    const bool over = level > 0;
    EXPECT_FLOAT_EQ(r[12], 0) << level;
    EXPECT_NEAR(r[13], over ? -4.0f : 0.0f, 1e-4f) << level;
    EXPECT_NEAR(r[14], over ? 0.2f : 0.0f, 1e-5f) << level;
    EXPECT_FLOAT_EQ(r[15], 0) << level;
    EXPECT_GT(r[9], 1.0f) << level;  // the uplift under the base
    for (int i = 0; i < 12; ++i) EXPECT_NE(r[i], 99.0f) << level << " " << i;
  }
}

namespace {
// The wall as it would be stored.
std::string Stored(const wall_test::WorkFolder& work, CDTQ_FuBi w, const char* name) {
  std::string path = work.File(name);
  EXPECT_EQ(w.SaveData(wall_test::P(path)), 1);
  return wall_test::ReadBytes(path);
}

// An item that names a foundation and asks for its section to be designed, with an overhang its
// echo derives otherwise: neither is this wall's, and the derived value is the echo's own.
CDTQ_FuBi Given() {
  CDTQ_FuBi w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;  // seismic: two combinations
  w.m_nJiChuLeiXing = 2, w.m_nJiSuanMuBiao = 1, w.m_fXuanTiao = 0.123f;
  w.m_strTitle = "给定";
  w.SetFileName("fb");
  return w;
}
}  // namespace

// A run that ends leaves in the caller's wall the cleared foundation and design switch and the
// combinations as they were calculated (names and allowables, for the closing part), and nothing
// else; a refused run, before or during its combinations, leaves it byte for byte as given.
TEST(CounterfortRun, TheCallersWallKeepsWhatARunThatEndsLeavesAndARefusedRunNothing) {
  wall_test::WorkFolder work;
  const CDTQ_FuBi given = Given();
  CDTQ_FuBi w = given;
  CDTQ_JiSuan_FuBi j;
  CBase_SGT left;  // a canvas an earlier use left in the object is none of this run's
  j.m_pSGT = &left;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_pSGT, nullptr);
  EXPECT_EQ(j.m_pFuBi, &w);
  EXPECT_FLOAT_EQ(j.m_fH1, given.m_fH);  // the first height of the earth-pressure routines
  EXPECT_EQ(w.m_nJiChuLeiXing, 0);
  EXPECT_EQ(w.m_nJiSuanMuBiao, 0);
  ASSERT_EQ(w.m_nZuHeNum, 2);
  EXPECT_EQ(std::string(w.m_ZuHe[0].m_strZuHeMing.GetString()), "一般情况");
  EXPECT_EQ(std::string(w.m_ZuHe[1].m_strZuHeMing.GetString()), "地震情况");
  const float* o = G_DTQ_Option.m_fValue;
  for (int k = 0; k < 2; ++k) EXPECT_FLOAT_EQ(w.m_ZuHe[k].m_fXiShuA, k == 0 ? o[0] : o[4]) << k;
  EXPECT_LT(w.m_ZuHe[1].m_fXiShuA, w.m_ZuHe[0].m_fXiShuA);  // the seismic combination asks less
  CDTQ_FuBi expected = given;
  expected.m_nJiChuLeiXing = 0, expected.m_nJiSuanMuBiao = 0, expected.m_nZuHeNum = w.m_nZuHeNum;
  std::copy(w.m_ZuHe, w.m_ZuHe + CDTQ_Base::kMaxZuHe, expected.m_ZuHe);
  EXPECT_EQ(Stored(work, w, "after.dat"), Stored(work, expected, "expected.dat"));
  EXPECT_FLOAT_EQ(w.m_fXuanTiao, 0.123f);
  // The design switch the item named is not this wall's: each combination is checked once, as given.
  const std::string book = wall_test::RtfPlain(wall_test::ReadBytes(work.File(w.m_strResultRtf[0].GetString())));
  auto count = [&](const std::string& what) {
    int n = 0;
    for (size_t p = book.find(what); p != std::string::npos; p = book.find(what, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("(一) 滑动稳定性验算"), 2);
  EXPECT_EQ(count("(七) 肋板截面强度验算"), 2 + 1);  // and the closing part

  struct {
    const char* what;
    void (*spoil)(CDTQ_FuBi&);
  } refusals[] = {
      {"counterforts thicker than their spacing", [](CDTQ_FuBi& m) { m.m_fFuLeiHou = 6; }},
      // 2000 kN pulling the wall up: no base pressure can be formed in the base check.
      {"a pull that lifts the wall off its base",
       [](CDTQ_FuBi& m) {
         m.m_nWaiLiNum = 1;
         CDTQ_WaiLi& f = m.m_WaiLi[0];
         f.m_fX = 1, f.m_fY = -1, f.m_fP = 2000, f.m_fJiao = 90, f.m_fFenXiang[0] = 1;
       }},
  };
  for (const auto& r : refusals) {
    CDTQ_FuBi bad = Given();
    r.spoil(bad);
    const std::string before = Stored(work, bad, "before.dat");
    CDTQ_JiSuan_FuBi refused;
    EXPECT_EQ(refused.JiSuan(&bad), 0) << r.what;
    EXPECT_FALSE(refused.m_strError.IsEmpty()) << r.what;
    EXPECT_EQ(bad.m_nJiChuLeiXing, 2) << r.what;
    EXPECT_EQ(Stored(work, bad, "refused.dat"), before) << r.what;
  }
}

// The closing part is the calculation's own: after a run it writes the stability heading and the
// four members' sections in their order, after a run that only sized the key the heading and no
// member; without a stream it writes nothing.
TEST(CounterfortRun, TheClosingPartFollowsTheRunItCloses) {
  wall_test::WorkFolder work;
  for (const bool keyOnly : {false, true}) {
    CDTQ_FuBi w = Model();
    CDTQ_JiSuan_FuBi j;
    j.m_bTuSunSheJi = keyOnly;
    ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
    EXPECT_EQ(j.Out_Result_Worst(nullptr), 0) << keyOnly;
    const std::string path = work.File("closing.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(j.Out_Result_Worst(f), 1) << keyOnly;
    std::fclose(f);
    const std::string text = enc::GbkToUtf8(wall_test::ReadBytes(path));
    EXPECT_EQ(text.rfind("\n" + std::string(49, '=') + "\n    各组合最不利结果\n", 0), 0u) << keyOnly << text.substr(0, 200);
    size_t at = 0;
    for (const char* head : {"(四) 墙趾板强度计算", "(五) 墙踵板强度计算", "(六) 墙面板强度计算", "(七) 肋板截面强度验算"}) {
      const size_t p = text.find(head, at);
      if (keyOnly) {
        EXPECT_EQ(p, std::string::npos) << head;
      } else {
        ASSERT_NE(p, std::string::npos) << head;
        at = p;
      }
    }
  }
}

// A combination's checks on the calculation's wall: in full every check runs whatever fails; in a
// design attempt they end at the first failing one, the later ones left as satisfied. The default
// wall slides (Kc 1.14 < 1.3) and stands otherwise.
TEST(CounterfortRun, ADesignAttemptEndsAtTheFirstFailingCheck) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  const float As = j.m_fAs_QiangZhi[0];
  j.m_fAs_QiangZhi[0] = -1;
  EXPECT_EQ(j.YanSuan(0, 1), 0);
  EXPECT_EQ(j.m_bOK_HuaYi, 0);
  EXPECT_EQ(j.m_bOK_QingFu, 1);
  EXPECT_FLOAT_EQ(j.m_fAs_QiangZhi[0], -1);  // the toe plate was not reached
  EXPECT_EQ(j.YanSuan(0, 0), 1);
  EXPECT_EQ(j.m_bOK_HuaYi, 0);
  EXPECT_FLOAT_EQ(j.m_fAs_QiangZhi[0], As);
  EXPECT_EQ(j.m_bOK_JieMian, 1);
}

// A design attempt that passes every check is a trial of the section, not its result: it values
// no slip circle and draws none; the full check that follows does.
TEST(CounterfortRun, ADesignAttemptValuesNoSlipCircle) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_fJiDiMoCa = 0.8f;  // Kc about 1.8: the wall stands in every check
  w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.25f;
  w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
  w.SetFileName("fb");
  CDTQ_JiSuan_FuBi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  const std::string circle = work.File("fb_FB_ZTWD0.DXF");
  ASSERT_EQ(std::remove(circle.c_str()), 0) << "the full check draws its circle";
  j.m_fWD_K_ZuHe[0] = -1;
  ASSERT_EQ(j.YanSuan(0, 1), 1);
  EXPECT_FLOAT_EQ(j.m_fWD_K_ZuHe[0], -1);
  EXPECT_TRUE(wall_test::ReadBytes(circle).empty());
  EXPECT_EQ(j.YanSuan(0, 0), 1);
  EXPECT_GT(j.m_fWD_K_ZuHe[0], 0);
  EXPECT_FALSE(wall_test::ReadBytes(circle).empty());
}

// Each check takes the wall as its combination's earth pressure left it: under the railway rules
// the combination without loads carries no train on the heel, so its base force is that of the
// wall that has none, and the combinations loading the first line (over the heel) weigh more.
TEST(CounterfortRun, EachCheckTakesTheLoadsOfItsCombination) {
  wall_test::WorkFolder work;
  CDTQ_FuBi w = Model();
  w.m_nBiaoZhun = BZ_TIELU, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 0.5f + 4 * i, t.m_fB0 = 3.5f, t.m_fH0 = 1.0f;
  }
  CDTQ_FuBi bare = w;
  bare.m_PoXian[0].m_nTuZhuNum = 0;
  CDTQ_JiSuan_FuBi j, b;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(b, bare), 1) << b.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 4);
  ASSERT_EQ(b.m_nGK, 1);
  EXPECT_FLOAT_EQ(j.m_fN[0], b.m_fN[0]);
  EXPECT_FLOAT_EQ(j.m_fAs_QiangZhi[0], b.m_fAs_QiangZhi[0]);
  for (const int k : {1, 2}) EXPECT_GT(j.m_fN[k], b.m_fN[0] + 1) << k;
}
