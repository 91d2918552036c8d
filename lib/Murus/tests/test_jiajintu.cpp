// Reinforced-earth wall: strip tension and stable length by the code's
// formulas, the width design, the allowable values and the reinforced body as a
// gravity wall against textbook statics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/records.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
constexpr double kPi = 3.14159265358979;

// The default wall (8.2 m, strips 6 m over 6 m then 4 m) on level dry ground at its top.
CDTQ_JiaJinTu Model(int standard = BZ_TONGYONG) {
  CDTQ_JiaJinTu w;
  w.m_nBiaoZhun = standard, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nJiChuLeiXing = 0;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 20, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

// The strip at depth z by the code's rules: active zone 0.3H down to the break
// depth, then closing along the rupture line at 45° + φ/2; at-rest pressure at
// the top passing into active pressure at 6 m.
struct HandStrip {
  double la, Le, Ki, sv, T, Tp, Tc;
  HandStrip(double z, double L, double H = 8.2, double phi = 35, double g = 20, double Sx = 0.42, double Sy = 0.4,
            double b = 0.2, double f = 0.4, double allow = 50000, double t = 0.001) {
    const double fr = phi * kPi / 180, th = kPi / 4 + fr / 2, a = 0.3 * H, zb = H - a * std::tan(th);
    la = z <= zb ? a : a - (z - zb) / std::tan(th);
    Le = L - la;
    const double K0 = 1 - std::sin(fr), Ka = std::pow(std::tan(kPi / 4 - fr / 2), 2);
    Ki = z <= 6 ? (1 - z / 6) * K0 + z / 6 * Ka : Ka;
    sv = g * z;
    T = Ki * sv * Sx * Sy;
    Tp = 2 * b * Le * sv * f;
    Tc = t * b * allow;
  }
};
}  // namespace

TEST(ReinforcedEarthStrips, TensionAndStableLengthByTheCodeFormula) {
  struct {
    int layer;
    double z, L, la, T, Tp;  // the listed values, and the hand formula besides
  } cases[] = {{4, 2, 6, 2.46, 2.5174, 22.656}, {14, 6, 4, 1.1452, 5.4632, 54.811}, {19, 8, 4, 0.1041, 7.2842, 99.735}};
  CDTQ_JiaJinTu w = Model();
  CDTQ_JiSuan_JiaJinTu j;
  for (const auto& c : cases) {
    float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
    ASSERT_EQ(j.Get_JinDaiCanShu1(&w, c.layer, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
    const HandStrip h(c.z, c.L);
    EXPECT_FLOAT_EQ(L, c.L) << c.z;  // at 6 m the shorter strip of the two segments
    EXPECT_NEAR(L - Le, h.la, 1e-3) << c.z;
    EXPECT_NEAR(L - Le, c.la, 1e-3) << c.z;
    EXPECT_NEAR(sv, h.sv, 1e-3) << c.z;
    EXPECT_NEAR(T, h.T, 1e-3) << c.z;
    EXPECT_NEAR(T, c.T, 1e-3) << c.z;
    EXPECT_NEAR(Tp, h.Tp, 2e-3) << c.z;
    EXPECT_NEAR(Tp, c.Tp, 2e-3) << c.z;
    EXPECT_NEAR(Tc, h.Tc, 1e-4) << c.z;
    EXPECT_NEAR(R1, Tp / T, 1e-3) << c.z;
    EXPECT_NEAR(R2, Tc / T, 1e-3) << c.z;
  }
  // The highway rules reduce the pull-out by γR1 and take the strength from fk/γf/γR2.
  CDTQ_JiaJinTu g = Model(BZ_GONGLU);
  float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
  ASSERT_EQ(j.Get_JinDaiCanShu1(&g, 4, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
  EXPECT_NEAR(Tc, 38.4, 1e-3);
  EXPECT_NEAR(Tp, 22.656 / 1.4, 2e-3);
  EXPECT_NEAR(R2, 22.656, 2e-3);
  EXPECT_FALSE(j.Get_JinDaiCanShu1(&w, 20, b, L, Le, sv, sh, T, Tc, Tp, R1, R2));  // 20 layers in 8.2 m
}

// The reinforced fill below the back water weighs its buoyant 10 kN/m3: water 3 m down leaves the
// strip at 6 m under 3·20 + 3·10; water over the top leaves all of it buoyant, 6·10, no less.
TEST(ReinforcedEarthStrips, TheFillBelowTheBackWaterPressesBuoyant) {
  struct {
    float level;
    int layer;
    double z, sv;
  } cases[] = {{-3, 14, 6, 90}, {-3, 4, 2, 40}, {1, 14, 6, 60}, {1, 4, 2, 20}};
  CDTQ_JiSuan_JiaJinTu j;
  for (const auto& c : cases) {
    CDTQ_JiaJinTu w = Model();
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = w.m_fShuiWei_Wai = c.level;
    w.m_fGama_JiaJin = 20, w.m_fGama_JiaJin_Fu = 10;
    float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
    ASSERT_EQ(j.Get_JinDaiCanShu1(&w, c.layer, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
    EXPECT_NEAR(sv, c.sv, 1e-3) << c.level << " " << c.z;
  }
}

TEST(ReinforcedEarthStrips, RailwayActiveZoneAndTheElasticStripLoad) {
  CDTQ_JiaJinTu w = Model(BZ_TIELU);
  w.m_bJianJuBuDeng = 1, w.m_nJinDaiNum = 4;
  const float depth[] = {3, 6, 8, 8.2f};
  for (int i = 0; i < 4; ++i) w.m_fJinDaiJuDing[i] = depth[i];
  CDTQ_JiSuan_JiaJinTu j;
  const double want[] = {2.46, 1.32, 0.12, 0};  // 0.3H' to H'/2, then closing to 0 at the base
  for (int i = 0; i < 4; ++i) {
    float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
    ASSERT_EQ(j.Get_JinDaiCanShu1(&w, i, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
    EXPECT_NEAR(L - Le, want[i], 1e-3) << depth[i];
  }
  // Lateral pressure of a 20 kPa strip from 1 to 3 m at 2 m depth (elastic half-space).
  const double x1 = 1, x2 = 3, D = 2;
  const double hand = 20 / kPi * (std::atan(x2 / D) - std::atan(x1 / D) + D * x1 / (x1 * x1 + D * D) -
                                  D * x2 / (D * D + x2 * x2));
  EXPECT_NEAR(CDTQ_JiSuan_JiaJinTu::Sigma_TiaoXing(20, 1, 3, 2), hand, 1e-4);
  EXPECT_NEAR(CDTQ_JiSuan_JiaJinTu::Sigma_TiaoXing(20, 1, 3, 2), 2.913, 1e-3);
}

TEST(ReinforcedEarthStrips, DesignedWidthIsWholeUnitsAndNeverShrinks) {
  CDTQ_JiaJinTu w = Model();
  w.m_nJiSuanMuBiao = 1;
  CDTQ_JiSuan_JiaJinTu j;
  j.m_pJiaJinTu = &w;
  float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
  ASSERT_EQ(j.Get_JinDaiCanShu1(&w, 4, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
  // breq = T/(t·[σ]) = 0.050348 m: two 19 mm units are short, three are needed.
  EXPECT_NEAR(b, 0.057, 1e-6);
  EXPECT_GE(Tc, T);
  EXPECT_NEAR(w.m_fJinDaiKuanDu[4], 0.2f, 1e-6);  // the entered 0.2 m is wider and stays
  w.m_fJinDaiKuanDu[4] = 0.01f;
  j.Get_JinDaiCanShu1(&w, 4, b, L, Le, sv, sh, T, Tc, Tp, R1, R2);
  EXPECT_NEAR(w.m_fJinDaiKuanDu[4], 0.057f, 1e-6);
}

// The design ends with the width the tension needs, not with the wider width entered before it.
TEST(ReinforcedEarthStrips, TheDesignedWallHasTheWidthsItsStripsNeed) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model();
  w.m_nJiSuanMuBiao = 1;
  CDTQ_JiSuan_JiaJinTu j;
  CDTQ_JiaJinTu m = w;
  ASSERT_EQ(j.JiSuan(&m), 1) << j.m_strError.GetString();
  // Layer 5 (z = 2 m, 6 m strip): breq = 0.050348 m, three 19 mm units.
  const HandStrip s(2, 6);
  const double breq = s.T / (0.001 * 50000);
  EXPECT_NEAR(breq, 0.050348, 1e-5);
  EXPECT_NEAR(m.m_fJinDaiKuanDu[4], 0.057, 1e-6);
  for (int i = 0; i < w.GetJinDaiNum(); ++i) {
    EXPECT_GT(m.m_fJinDaiKuanDu[i], 0) << i;
    EXPECT_LT(m.m_fJinDaiKuanDu[i], 0.2) << i;  // every layer needs less than the 0.2 m entered
  }
}

TEST(ReinforcedEarthAllowables, TableByStandardAndCase) {
  struct {
    int standard, seismic, flag2, flag3;
    float Kb, la, Kw;
  } cases[] = {{BZ_TONGYONG, 0, 0, 0, 2.0f, 1.0f, 1.25f}, {BZ_TONGYONG, 1, 0, 0, 1.2f, 2.0f, 1.1f},
               {BZ_TIELU, 0, 0, 0, 1.7f, 1.25f, 1.25f},   {BZ_TIELU, 0, 1, 0, 2.0f, 1.0f, 1.25f},
               {BZ_TIELU, 1, 0, 0, 1.2f, 2.0f, 1.1f},     {BZ_GONGLU, 0, 0, 0, 2.0f, 1.5f, 1.25f},
               {BZ_GONGLU, 0, 0, 1, 2.0f, 1.0f, 1.25f},   {BZ_GONGLU, 1, 0, 0, 2.0f, 2.0f, 1.1f}};
  for (const auto& c : cases) {
    CDTQ_JiaJinTu w = Model(c.standard);
    CDTQ_JiSuan_JiaJinTu j;
    j.Set_RongXuXiShu_JJT(&w, c.seismic, c.flag2, c.flag3);
    EXPECT_FLOAT_EQ(j.m_fKb, c.Kb) << c.standard << c.seismic << c.flag2 << c.flag3;
    EXPECT_FLOAT_EQ(j.m_fLaTiGao, c.la) << c.standard << c.seismic << c.flag2 << c.flag3;
    EXPECT_FLOAT_EQ(j.m_fWD_K_Req, c.Kw) << c.standard << c.seismic << c.flag2 << c.flag3;
  }
}

TEST(ReinforcedEarthExternal, SlidingOverturningAndBaseByHand) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model();
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  // Body: 6 m strips over 6 m, 4 m strips below; Rankine on the vertical through x = 6.
  const double H = 8.2, A = 6 * 6 + 4 * 2.2, xw = (36 * 3 + 8.8 * 2) / A, W = 20 * A;
  const double Ka = std::pow(std::tan((45 - 35 / 2.0) * kPi / 180), 2), Ex = 0.5 * 19 * Ka * H * H, Zy = H / 3;
  EXPECT_NEAR(j.m_fQiangDi_B, 6, 1e-5);
  // The force record's heel is the 4 m strips' back corner, its toe the facing's foot; B is still
  // the longest strip.
  EXPECT_FLOAT_EQ(j.m_fQiangDi_X1, 4);
  EXPECT_FLOAT_EQ(j.m_fQiangDi_Y1, -8.2f);
  EXPECT_FLOAT_EQ(j.m_fQiangDi_X2, 0);
  EXPECT_FLOAT_EQ(j.m_fQiangDi_Y2, -8.2f);
  EXPECT_NEAR(j.m_fQiangShen_W, W, 1e-2);
  EXPECT_NEAR(j.m_fW_Tu, 0, 1e-3);  // ground level with the top: nothing to weigh but rounding
  EXPECT_NEAR(j.m_fEx, Ex, 2e-3 * Ex);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * W / Ex, 3e-3 * W / Ex);
  const double Mr = W * xw, Mo = Ex * Zy;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 3e-3 * Mr / Mo);
  const double Zn = (Mr - Mo) / W, e = 3 - Zn;
  EXPECT_NEAR(j.m_fZn[0], Zn, 5e-3);
  EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], W / 6 * (1 + 6 * e / 6), 0.5);
  EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], W / 6 * (1 - 6 * e / 6), 0.5);
  EXPECT_EQ(j.m_bYingLi, 1);
}

TEST(ReinforcedEarthExternal, WeakStripsFailAndTheBookSaysSo) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model();
  w.m_fJinDaiMoCa = 0.05f;  // little friction: the deep strips pull out
  CDTQ_JiSuan_JiaJinTu j;
  int result = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bYingLi, 0);
  EXPECT_EQ(j.m_bAllOK, 0);
  EXPECT_LT(j.m_fK_KangBa[0], j.m_fKb);
  for (const char* s : {"(一) 应力分析法", "筋带抗拔验算不满足", "(一) 滑动稳定性验算", "(二) 倾覆稳定性验算",
                        "(三) 地基应力及偏心距验算", "墙顶上的土重(包括超载) = 0(kN)",
                        "墙顶上的土重(不包括超载) = 0(kN))"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

// Fill rising 2 m over the first 2 m behind the facing, then level, with a 0.5 m column over the
// next 2 m: over the 6 m body the soil is ½·2·2 + 4·2 = 10 m², the column adds 2·0.5 = 1 m².
TEST(ReinforcedEarthExternal, TheSoilOnTheBodyWithAndWithoutItsSurcharge) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model();
  w.m_nPoXianNum = 2, w.m_PoXian[0].m_fDx = 2, w.m_PoXian[0].m_fDy = 2, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_PoXian[1].m_fDx = 20, w.m_PoXian[1].m_fDy = 0, w.m_PoXian[1].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[1].m_TuZhu[0];
  t.m_nGongLu = 12, t.m_nLeiXing = 0, t.m_fJuLi = 0, t.m_fB0 = 2, t.m_fH0 = 0.5f;
  CDTQ_JiSuan_JiaJinTu j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const double g = w.m_fTianTu_Gama;
  EXPECT_NEAR(j.m_fW_Tu0, 10 * g, 1e-2);
  EXPECT_NEAR(j.m_fX_Tu0, (2 * 4 / 3.0 + 8 * 4) / 10, 1e-3);
  EXPECT_NEAR(j.m_fW_Tu, 11 * g, 1e-2);
  EXPECT_NE(book.find("墙顶上的土重(不包括超载) = 190.000(kN)"), std::string::npos) << book;
}

TEST(ReinforcedEarthExternal, RoutesNotCarriedAreRefused) {
  wall_test::WorkFolder work;
  struct {
    const char* what;
    void (*spoil)(CDTQ_JiaJinTu&);
  } cases[] = {
      {"no height", [](CDTQ_JiaJinTu& w) { w.m_fH = 0; }},
  };
  for (const auto& c : cases) {
    CDTQ_JiaJinTu w = Model();
    c.spoil(w);
    CDTQ_JiSuan_JiaJinTu j;
    EXPECT_EQ(wall_test::Calculate(j, w), 0) << c.what;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << c.what;
  }
}

TEST(ReinforcedEarthStrips, SeismicIncrementOfTheStripStress) {
  CDTQ_JiaJinTu w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  for (float& a : w.m_DiZhen.m_fJiaoShang) a = 0;  // the rupture line as without earthquake
  CDTQ_JiSuan_JiaJinTu j;
  j.m_bDiZhen = 1;
  float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
  ASSERT_EQ(j.Get_JinDaiCanShu1(&w, 4, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
  // σE = tan φ · 3 γ Ka · Ci Cz Kh · z on top of the static stress at z = 2 m.
  const HandStrip h(2, 6);
  const double fr = 35 * kPi / 180, Ka = std::pow(std::tan(kPi / 4 - fr / 2), 2);
  const double cE = w.m_DiZhen.m_fZhongYao * w.m_DiZhen.m_fCz * w.m_DiZhen.GetKh();
  const double sE = std::tan(fr) * 3 * 20 * Ka * cE * 2;
  EXPECT_NEAR(sh, h.Ki * h.sv + sE, 1e-3);
  EXPECT_NEAR(T, (h.Ki * h.sv + sE) * 0.42 * 0.4, 1e-4);
  EXPECT_NEAR(Tp, h.Tp, 2e-3);  // the pull-out resistance keeps the static vertical stress
}

// An earthquake whose coefficients give no seismic stress (here a zero horizontal coefficient) is
// still an earthquake for the strips: under the highway rules it steepens the rupture line by the
// seismic angle, under the railway rules it leaves the surcharges out of the horizontal stress.
TEST(ReinforcedEarthStrips, AnEarthquakeWithoutSeismicStressStillShapesTheStrips) {
  auto quake = [](CDTQ_JiaJinTu& w) {
    w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_DiZhen.SetKh(0);
    for (float& a : w.m_DiZhen.m_fJiaoShang) a = 3;
  };
  float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
  {
    CDTQ_JiaJinTu w = Model(BZ_GONGLU);
    quake(w);
    CDTQ_JiSuan_JiaJinTu j;
    j.m_bDiZhen = 1;
    ASSERT_EQ(j.Get_JinDaiCanShu1(&w, 19, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);  // z = 8 m, L = 4 m
    const double th = kPi / 4 + 35 * kPi / 360 - 3 * kPi / 180, a = 0.3 * 8.2, zb = 8.2 - a * std::tan(th);
    EXPECT_NEAR(Le, 4 - (a - (8 - zb) / std::tan(th)), 1e-4);
  }
  {
    CDTQ_JiaJinTu w = Model(BZ_TIELU), bare = w;
    w.m_nQiangLeiXing = bare.m_nQiangLeiXing = 1;  // an embankment wall
    w.m_nChaoZaiYaYingLi = 1;
    w.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
    t.m_fJuLi = 0.5f, t.m_fB0 = 3, t.m_fH0 = 1;
    quake(w), quake(bare);
    CDTQ_JiSuan_JiaJinTu j;
    j.m_bDiZhen = 1;
    float shBare;
    ASSERT_EQ(j.Get_JinDaiCanShu1(&bare, 4, b, L, Le, sv, shBare, T, Tc, Tp, R1, R2), 1);
    ASSERT_EQ(j.Get_JinDaiCanShu1(&w, 4, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
    EXPECT_GT(shBare, 0);
    EXPECT_FLOAT_EQ(sh, shBare);
    w.m_nHuanJing = bare.m_nHuanJing = 0;  // without the earthquake the load presses on the strip
    ASSERT_EQ(j.Get_JinDaiCanShu1(&w, 4, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
    EXPECT_GT(sh, shBare + 0.1f);
  }
}

// With the seismic trace switched on, each combination's seismic force of the body is shown from its
// factors: the body's 44.8 m² of fill, no foundation, no soil on the level top, and its centroid
// (36 m² at −3 m, 8.8 m² at −7.1 m) 4.395 m above the base.
TEST(ReinforcedEarthExternal, TheSeismicTraceShowsTheBodysForceFromItsFactors) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  auto traces = [](const CDTQ_JiaJinTu& m, float& Es) {
    ClearMessageLog();
    CDTQ_JiSuan_JiaJinTu j;
    EXPECT_EQ(wall_test::Calculate(j, m), 1) << j.m_strError.GetString();
    Es = j.m_fDiZhen_Px;
    std::vector<std::string> out;
    for (const JsMessage& l : MessageLog())
      if (l.level == 1 && std::string(l.text.GetString()).rfind("Gi = W+Wjc+Wtu = ", 0) == 0) out.push_back(l.text.GetString());
    return out;
  };
  float Es = 0;
  EXPECT_TRUE(traces(w, Es).empty());
  w.m_nDiZhenKaiGuan = 1;
  const std::vector<std::string> lines = traces(w, Es);
  ASSERT_FALSE(lines.empty());
  float W, Wj, Wt, G, hi;
  ASSERT_EQ(std::sscanf(lines.back().c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &W, &Wj, &Wt, &G, &hi), 5)
      << lines.back();
  EXPECT_NEAR(W, 20 * 44.8, 1e-2);
  EXPECT_FLOAT_EQ(Wj, 0);
  EXPECT_NEAR(Wt, 0, 1e-3);
  EXPECT_NEAR(G, W + Wt, 1e-2);
  EXPECT_NEAR(hi, 8.2 - (36 * 3 + 8.8 * 7.1) / 44.8, 2e-3);
  char tail[32];
  std::snprintf(tail, sizeof tail, "= %.3f", Es);
  EXPECT_TRUE(lines.back().ends_with(tail)) << lines.back() << " / " << tail;
}

TEST(ReinforcedEarthExternal, SeismicForceOfTheBodyAddsToTheSlidingForce) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  EXPECT_GT(j.m_fDiZhen_Px, 0);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][1], j.m_fEx + j.m_fDiZhen_Px, 1e-3 * j.m_fHuaYi_ZuHe[0][1]);
}

TEST(ReinforcedEarthExternal, WaterBehindTheBodyAndUnderItsBase) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -4.2f, w.m_fShuiWei_Wai = -8.2f, w.m_fFuLiXiShu = 1;
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  EXPECT_NEAR(j.m_ShuiBei[kPx], -0.5 * 10 * 4 * 4, 0.01);
  EXPECT_NEAR(j.m_ShuiDi[kPy], 0.5 * 40 * 4, 0.05);  // 40 kPa under the heel 4 m from the facing
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], j.m_fEx + 80, 0.05);
  // Strips below the water table weigh the buoyant fill.
  float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
  ASSERT_EQ(j.Get_JinDaiCanShu1(&w, 14, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);  // z = 6 m
  EXPECT_NEAR(sv, 4.2 * 20 + 1.8 * w.m_fGama_JiaJin_Fu, 1e-3);
}

// The sixteen water values in their rows, face, back, base and top: water over the body's top by
// 1 m behind it weighs on the top's 6 m, 10 kN/m3, at its middle; no water in front leaves the
// face row empty, its point of action too.
TEST(ReinforcedEarthExternal, TheWaterRowsOfTheBodyComeInTheirOrder) {
  CDTQ_JiaJinTu w = Model();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = 1, w.m_fShuiWei_Wai = -8.2f, w.m_fFuLiXiShu = 1;
  CDTQ_JiSuan_JiaJinTu j;
  float r[16];
  std::fill(std::begin(r), std::end(r), 99.0f);
  ASSERT_EQ(j.Get_Force_Shui(&w, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13],
                             r[14], r[15]),
            1);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(r[i], 0) << i;
  EXPECT_NEAR(r[4], -0.5 * 10 * 9.2 * 9.2 + 0.5 * 10 * 1 * 1, 0.05);  // the back below the top only
  EXPECT_GT(r[9], 0);                                                  // uplift under the base
  EXPECT_FLOAT_EQ(r[12], 0);
  EXPECT_NEAR(r[13], -1 * 6 * 10, 1e-3);
  EXPECT_NEAR(r[14], 3, 1e-5);
  EXPECT_FLOAT_EQ(r[15], 0);
}

// The back water pushes the body over its toe and the water under the overhang and the base lifts
// its heel side: all three turn it over, none holds it. Same water as above (Pxb = −80 kN at 4/3 m,
// Pyb = 36 kN at x = 5, Pyu = 80 kN at x = 8/3).
TEST(ReinforcedEarthExternal, TheWaterTurnsTheBodyOverItsToe) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -4.2f, w.m_fShuiWei_Wai = -8.2f, w.m_fFuLiXiShu = 1;
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double W = 20 * 44.8, xw = (36 * 3 + 8.8 * 2) / 44.8;
  const double Mo = j.m_fEx * j.m_fZy + 80 * 4 / 3.0 + 36 * 5 + 80 * 8 / 3.0;
  const double Mr = W * xw + 6 * j.m_fEy + j.m_fX_Tu * j.m_fW_Tu;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], Mo, 0.05);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], Mr, 0.05);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 1e-3);
}

namespace {
class RecordedDocument : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  std::string text;
};
}  // namespace

// A report document attached to the calculation takes the failing sliding line alone, in the
// writer's highlight closed by "~"; a wall that passes leaves it empty.
TEST(ReinforcedEarthExternal, OnlyAFailingSlidingGoesIntoTheReportDocument) {
  struct {
    float mu;
    bool fails;
  } cases[] = {{0.4f, false}, {0.05f, true}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_JiaJinTu w = Model();
    w.m_fJiDiMoCa = c.mu;
    CDTQ_JiSuan_JiaJinTu j;
    RecordedDocument doc;
    j.m_pRTF = &doc;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    j.m_pRTF = nullptr;
    ASSERT_EQ(j.m_bHuaYi_GK[0], c.fails ? 0 : 1) << c.mu;
    EXPECT_EQ(j.m_bOK_HuaYi, j.m_bHuaYi_GK[0]) << c.mu;  // the check's own flag of the combination
    EXPECT_EQ(j.m_bAllOK, c.fails ? 0 : 1) << c.mu;
    if (!c.fails) {
      EXPECT_EQ(doc.text, "") << c.mu;
      continue;
    }
    char line[200];
    std::snprintf(line, sizeof line, "\n    \x01" "06滑移验算不满足: Kc = %.3f <= %.3f~\n\n", j.m_fHuaYi_ZuHe[2][0], G_DTQ_Option.m_fValue[0]);
    EXPECT_EQ(doc.text, line);
  }
}

// A 履带-50 load 0.4 m from the start of a 7 m road (fill γ 18, φ 35°, segment 5 m) behind
// the 8.2 m wall. Tracks of 250 kN, 0.7 m wide, centred e = 1.0 m in from the load start and
// 2.5 m apart; lanes 2.5 + 2·0.35 + 0.6 = 3.8 m apart: centres at 1.4, 3.9 | 5.2, 7.7. The
// spread length L0 = max(5, 4.5 + 2·(H/2)·tan 30°) = 9.2343 m at mid-height on level ground.
//   whole road (B0 = 7): 1.4, 3.9, 5.2 inside, 7.7 beyond: ΣG = 750, h0 = 750/(7·9.2343·18) = 0.6446
//   stress analysis: the vertical through H/3 = 2.733 m catches 1.4 only: 250/(2.733·…) is lighter,
//     so the whole road governs: 0.6446
//   wedge: the load-free plane at 45° − 35°/2 = 27.5° meets the road at 8.2·tan 27.5° = 4.2687 m
//     and holds 1.4 and 3.9 (right edge 4.25): 500/(4.2687·9.2343·18) = 0.7047, heavier than the
//     whole road's, so it governs
// In every rule the column ends spread over its whole segment.
TEST(ReinforcedEarthHighway, EachStageTakesTheVehicleColumnByItsOwnRule) {
  struct {
    int stage;
    float x;
    double h0;
  } cases[] = {{0, 8.2f / 3, 750 / (7 * 9.23427 * 18)}, {1, 0, 500 / (8.2 * std::tan(27.5 * kPi / 180) * 9.23427 * 18)},
               {2, 0, 750 / (7 * 9.23427 * 18)}};
  for (const auto& c : cases) {
    CDTQ_JiaJinTu w = Model(BZ_GONGLU);
    w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 35, static_cast<CDTQ_Base&>(w).m_fFenDuanChang = 5;
    w.m_nPoXianNum = 2, w.m_PoXian[0].m_fDx = 7, w.m_PoXian[1].m_fDx = 20, w.m_PoXian[1].m_nTuZhuNum = 0;
    w.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
    t.m_nGongLu = 4, t.m_nLeiXing = 0, t.m_fJuLi = 0.4f, t.m_fB0 = 2, t.m_fH0 = 0;
    CDTQ_JiSuan_JiaJinTu j;
    j.m_nFenXiFa = c.stage;
    ASSERT_EQ(j.Cal_h0_GongLu(1, &w, 8.2f, c.x, -8.2f), 1);
    EXPECT_NEAR(t.m_fH0, c.h0, 1e-3) << c.stage;  // the wedge search finds its plane to about 0.02°
    EXPECT_FLOAT_EQ(t.m_fB0, 7) << c.stage;
  }
}

// Under the highway rules the stability equations weigh the water by its own factors. The body
// of the wall above in 4 m of back water (face water at the base): the back takes
// Pxb = −½·10·4² = −80 kN at 4/3 m above the toe, the 2 m overhang of the long strips at 6 m
// depth is lifted by 1.8 m of water, Pyb = 36 kN at x = 5, and the base by Pyu = ½·40·4 = 80 kN
// at x = 8/3.
TEST(ReinforcedEarthHighway, TheStabilityEquationsWeighTheWaterByItsFactors) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Model(BZ_GONGLU);
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -4.2f, w.m_fShuiWei_Wai = -8.2f, w.m_fFuLiXiShu = 1;
  w.m_nZuHeNum = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
  const double gQ = 1.4, gu = 1.1, gw = 1.2;
  z.m_fFenXiang[4] = static_cast<float>(gQ), z.m_fFenXiang[6] = static_cast<float>(gu);
  z.m_fFenXiang[7] = static_cast<float>(gw);
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  EXPECT_NEAR(j.m_ShuiBei[kPy], 36, 0.05);
  EXPECT_NEAR(j.m_ShuiDi[kXp], 8.0 / 3, 1e-3);
  const double W = 20 * 44.8, xw = (36 * 3 + 8.8 * 2) / 44.8, Ex = j.m_fEx, Zy = j.m_fZy, mu = w.m_fJiDiMoCa;
  ASSERT_GT(Ex, 0);
  // Sliding: the back water drives, the water under the overhang and under the base lifts.
  const double slide = mu * 1.1 * W - mu * (gw * 36 + gu * 80) - (gQ * Ex + gw * 80);
  EXPECT_NEAR(j.m_fHuaYiFC[0], slide, 0.05);
  // Overturning about the toe.
  const double turn = 0.8 * W * xw - (gQ * Ex * Zy + gw * 80 * 4 / 3.0 + gw * 36 * 5 + gu * 80 * 8 / 3.0);
  EXPECT_NEAR(j.m_fQingFuFC[0], turn, 0.2);
}

// Ground rising 2 m over the first 2 m behind the facing, then level: 10 m² of soil stands on the
// 6 m wide body (a 2 m² wedge with its centre at 4/3, an 8 m² block with its centre at 4).
namespace {
CDTQ_JiaJinTu SoilOnTheTop() {
  CDTQ_JiaJinTu w = Model();
  w.m_nPoXianNum = 2, w.m_PoXian[0].m_fDx = 2, w.m_PoXian[0].m_fDy = 2, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_PoXian[1].m_fDx = 20, w.m_PoXian[1].m_fDy = 0, w.m_PoXian[1].m_nTuZhuNum = 0;
  return w;
}
}  // namespace

// The back water 1 m above the top covers 5.5 m² of that soil (centre 3.2424): the soil's centre is
// that of its dry and its buoyant weight, each at the centre the semi-gravity wall takes for it.
TEST(ReinforcedEarthExternal, TheSoilOnTheTopIsWeighedDryAndBuoyant) {
  CDTQ_JiaJinTu w = SoilOnTheTop();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = 1, w.m_fShuiWei_Wai = -8.2f;
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
  const double g = w.m_fTianTu_Gama, gf = w.m_fTianTu_GamaF;
  const double At = 10, x1 = (2 * 4 / 3.0 + 8 * 4) / At, As = 5.5, x2 = (0.5 * 2 / 3.0 + 1 * 1.5 + 4 * 4) / As;
  const double Wd = (At - As) * g, Ws = As * gf;
  EXPECT_NEAR(j.m_fW_Tu, Wd + Ws, 1e-2);
  EXPECT_NEAR(j.m_fX_Tu, (x1 * Wd + x2 * Ws) / (Wd + Ws), 2e-3);
}

// A combination that leaves the soil on the top out of the checks still shakes it with the body.
TEST(ReinforcedEarthExternal, TheSeismicForceTakesTheSoilOnTheTopInEveryCombination) {
  CDTQ_JiaJinTu w = SoilOnTheTop();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  float Es[2] = {}, Wtu[2] = {};
  for (int withSoil = 0; withSoil < 2; ++withSoil) {
    CDTQ_JiaJinTu m = w;
    CDTQ_JiSuan_JiaJinTu j;
    j.m_bDiZhen = 1, j.m_bZH_TianTu = withSoil;
    ASSERT_EQ(j.LiXi_JiSuan(&m, nullptr), 1);
    Es[withSoil] = j.m_fDiZhen_Px, Wtu[withSoil] = j.m_fW_Tu;
  }
  EXPECT_GT(Wtu[1], 100);
  EXPECT_FLOAT_EQ(Wtu[0], 0);  // out of the checks
  EXPECT_GT(Es[0], 0);
  EXPECT_FLOAT_EQ(Es[0], Es[1]);
}

// The pressure on the back of the body x = B (6 m), where the ground stands 2 m above the top: the
// back is 10.2 m high and the back water and the first fill layer keep their heights above the
// base. On the facing (x = 0) nothing moves; the wedge on the facing has no wall friction.
TEST(ReinforcedEarthPressure, TheBackRisesToTheGroundAndTheFacingsWedgeHasNoFriction) {
  struct {
    const char* what;
    float xb;
    int stage;         // the equivalent-height rule in force
    bool water, layers;
    float dWater, dLayer, delta;  // change of the back water level and of the first layer; δ'
  } cases[] = {
      {"back, dry, one fill", 6, 2, false, false, 0, 0, 35},
      {"back, submerged, layered", 6, 2, true, true, -2, 2, 35},
      {"facing, submerged, layered", 0, 2, true, true, 0, 0, 35},
      {"facing, wedge stage", 0, 1, false, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    CDTQ_JiaJinTu m = SoilOnTheTop();
    m.m_fTianTu_Fai = 38, m.m_nTuYaLiFangFa = 0;
    if (c.water) m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -4, m.m_fShuiWei_Wai = -8.2f;
    if (c.layers) {
      m.m_bFenCengTianTu = 1, m.m_nTuCengNum = 1;
      m.m_TuCeng[0].m_fHou = 20, m.m_TuCeng[0].m_fGama = 19, m.m_TuCeng[0].m_fGamaF = 9, m.m_TuCeng[0].m_fFai = 38;
    }
    const CDTQ_JiaJinTu before = m;
    CDTQ_JiSuan_JiaJinTu j;
    j.m_nFenXiFa = c.stage;
    ASSERT_EQ(j.Cal_TuYaLi(0, c.xb, &m), 1) << c.what;
    EXPECT_NEAR(j.m_fX_YanChang, c.xb, 1e-4) << c.what;
    EXPECT_NEAR(j.m_fY_YanChang, c.xb > 0 ? 2 : 0, 1e-4) << c.what;
    EXPECT_NEAR(m.m_fShuiWei_Nei - before.m_fShuiWei_Nei, c.dWater, 1e-4) << c.what;
    EXPECT_NEAR(m.m_TuCeng[0].m_fHou - before.m_TuCeng[0].m_fHou, c.dLayer, 1e-4) << c.what;
    EXPECT_FLOAT_EQ(m.m_fQiangBei_Delta, c.delta) << c.what;
  }
}

namespace {
// The model as it would be stored.
std::string Stored(const wall_test::WorkFolder& work, CDTQ_JiaJinTu m, const char* name) {
  std::string path = work.File(name);
  EXPECT_TRUE(m.SaveData(wall_test::P(path)));
  return wall_test::ReadBytes(path);
}
}  // namespace

// A run that ends leaves in the engineer's model the foundation kind 0 (the body stands on its own
// pad), both combinations of the seismic site with the allowable values each was checked by, and
// the object pointing at that model.
TEST(ReinforcedEarthEntry, AFinishedRunLeavesItsCombinationsInTheModel) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu m = Model();
  m.m_nJiChuLeiXing = 1;
  m.m_nHuanJing = 2, m.m_nLieDu = 3;
  m.m_DiZhen.SetD(3);
  m.m_nZuHeNum = 1;
  const CDTQ_JiaJinTu given = m;
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(j.JiSuan(&m), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_pJiaJinTu, &m);
  EXPECT_EQ(m.m_nJiChuLeiXing, 0);
  ASSERT_EQ(j.m_nGK, 2);
  ASSERT_EQ(m.m_nZuHeNum, 2);
  EXPECT_STREQ(m.m_ZuHe[0].m_strZuHeMing.GetString(), "一般情况");
  EXPECT_STREQ(m.m_ZuHe[1].m_strZuHeMing.GetString(), "地震情况");
  const float* o = G_DTQ_Option.m_fValue;
  ASSERT_NE(o[0], o[4]);  // the seismic combination has its own sliding factor
  for (int k = 0; k < 2; ++k) {
    EXPECT_FLOAT_EQ(m.m_ZuHe[k].m_fXiShuA, k == 0 ? o[0] : o[4]) << k;
    EXPECT_FLOAT_EQ(m.m_ZuHe[k].m_fXiShuB, k == 0 ? o[1] : o[5]) << k;
  }
  // Without the width design the strips stay as entered.
  for (int i = 0; i < CDTQ_JiaJinTu::kMaxJinDai; ++i) EXPECT_FLOAT_EQ(m.m_fJinDaiKuanDu[i], given.m_fJinDaiKuanDu[i]) << i;
}

// Two highway combinations whose earth-pressure factors differ, the heavier first: the designed
// model keeps for each layer the widest width any combination needed, the first one's, not the
// last one's.
TEST(ReinforcedEarthEntry, TheDesignedWidthsAreTheWidestAnyCombinationNeeds) {
  wall_test::WorkFolder work;
  auto combination = [](CDTQ_HeZaiZuHe& z, float earth) {
    for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
    z.m_fFenXiang[4] = earth;
  };
  CDTQ_JiaJinTu heavy = Model(BZ_GONGLU);
  heavy.m_nJiSuanMuBiao = 1, heavy.m_nZuHeNum = 1;
  combination(heavy.m_ZuHe[0], 1.4f);
  CDTQ_JiaJinTu light = heavy, both = heavy;
  combination(light.m_ZuHe[0], 1.0f);
  both.m_nZuHeNum = 2, both.m_ZuHe[1] = light.m_ZuHe[0];
  for (CDTQ_JiaJinTu* m : {&heavy, &light, &both}) {
    CDTQ_JiSuan_JiaJinTu j;
    ASSERT_EQ(j.JiSuan(m), 1) << j.m_strError.GetString();
  }
  int wider = 0;
  for (int i = 0; i < both.GetJinDaiNum(); ++i) {
    EXPECT_GT(light.m_fJinDaiKuanDu[i], 0) << i;
    EXPECT_FLOAT_EQ(both.m_fJinDaiKuanDu[i], std::max(heavy.m_fJinDaiKuanDu[i], light.m_fJinDaiKuanDu[i])) << i;
    wider += heavy.m_fJinDaiKuanDu[i] > light.m_fJinDaiKuanDu[i];
  }
  EXPECT_GT(wider, 0);
}

// A run refused at its input or failing in a combination (here the water under a light body lifts
// it off its base: no base pressure can be calculated) leaves the model byte for byte as given,
// though the run had cleared its foundation and the widths it was to design.
TEST(ReinforcedEarthEntry, ARunThatDoesNotEndLeavesTheModelAsGiven) {
  struct {
    const char* what;
    void (*spoil)(CDTQ_JiaJinTu&);
  } cases[] = {
      {"no height", [](CDTQ_JiaJinTu& w) { w.m_fH = 0; }},
      {"lifted off its base",
       [](CDTQ_JiaJinTu& w) {
         w.m_fGama_JiaJin = 1, w.m_fGama_JiaJin_Fu = 0.5f;
         w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -1, w.m_fShuiWei_Wai = -1, w.m_fFuLiXiShu = 1;
       }},
  };
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_JiaJinTu m = Model();
    m.SetFileName("given");
    m.m_nJiChuLeiXing = 1, m.m_nJiSuanMuBiao = 1;
    c.spoil(m);
    const std::string before = Stored(work, m, "before.dat");
    CDTQ_JiSuan_JiaJinTu j;
    EXPECT_EQ(j.JiSuan(&m), 0) << c.what;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << c.what;
    EXPECT_EQ(Stored(work, m, "after.dat"), before) << c.what;
    EXPECT_FALSE(wall_test::ReadBytes(work.File("given_JJT.RTF")).size() > 0) << c.what;
  }
}

// The closing part writes nothing without a book or before a model was calculated; after a run it
// names the worst combinations of the model the run left.
TEST(ReinforcedEarthEntry, TheClosingPartNeedsABookAndACalculatedModel) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_JiaJinTu fresh;
  const std::string path = work.File("closing.txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fresh.Out_Result_Worst(f), 0);
  CDTQ_JiaJinTu m = Model();
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(j.JiSuan(&m), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.Out_Result_Worst(nullptr), 0);
  EXPECT_EQ(j.Out_Result_Worst(f), 1);
  std::fclose(f);
  const std::string text = enc::GbkToUtf8(wall_test::ReadBytes(path));
  EXPECT_EQ(text.find("各组合最不利结果"), text.rfind("各组合最不利结果")) << text;
  EXPECT_NE(text.find("    筋带抗拔验算最不利为：组合1(一般情况)"), std::string::npos) << text;
}

// Under the railway rules the strips of the wedge method count a surcharge column over their stable
// part as fill pressing them, but only in the combinations that load the track. Fill rising 2 m over
// the first 2 m, then level with a 1 m column over 3 m: with no load the strips hold as those of the
// same wall without the column (least factor 8.060; pressed by the column it would read 9.966),
// with the load they do not.
TEST(ReinforcedEarthEntry, TheWedgeStripsTakeTheTrainOnlyWhereTheCombinationLoadsIt) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu bare = Model(BZ_TIELU);
  bare.m_nNeiBuFangFa = 1;
  bare.m_nPoXianNum = 2, bare.m_PoXian[0].m_fDx = 2, bare.m_PoXian[0].m_fDy = 2;
  bare.m_PoXian[1].m_fDx = 20, bare.m_PoXian[1].m_fDy = 0, bare.m_PoXian[1].m_nTuZhuNum = 0;
  CDTQ_JiaJinTu train = bare;
  train.m_PoXian[1].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = train.m_PoXian[1].m_TuZhu[0];
  t.m_nGongLu = 12, t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 1, t.m_fB0 = 3, t.m_fH0 = 1;
  CDTQ_JiSuan_JiaJinTu jb, jt;
  ASSERT_EQ(wall_test::Calculate(jb, bare), 1) << jb.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(jt, train), 1) << jt.m_strError.GetString();
  ASSERT_EQ(jt.m_nGK, 2);  // "无荷载的情况", "所有荷载都作用的情况"
  EXPECT_FLOAT_EQ(jt.m_fK_KangBa[0], jb.m_fK_KangBa[0]);
  EXPECT_GT(std::fabs(jt.m_fK_KangBa[1] - jb.m_fK_KangBa[0]), 1e-3f);
}

// The shear-key design switch of the caller does not concern this wall: its book keeps the model's
// name and the whole sequence, and no key-design file is written.
TEST(ReinforcedEarthEntry, TheKeyDesignSwitchLeavesTheBookAsItIs) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu m = Model();
  m.SetFileName("keyed");
  CDTQ_JiSuan_JiaJinTu j;
  j.m_bTuSunSheJi = 1;
  ASSERT_EQ(j.JiSuan(&m), 1) << j.m_strError.GetString();
  EXPECT_TRUE(wall_test::ReadBytes(work.File("TuSunDesign.dat")).empty());
  const std::string text = wall_test::RtfPlain(wall_test::ReadBytes(work.File("keyed_JJT.RTF")));
  for (const char* s : {"加筋土挡土墙验算", "内部稳定性验算", "外部稳定性验算", "(四) 整体稳定验算", "各组合最不利结果"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

// With its book written, the bearing lines and the closing part's verdicts stay in the book: the
// attached report document still takes the failing sliding line alone.
TEST(ReinforcedEarthExternal, WithItsBookTheReportDocumentStillTakesTheFailingSlidingAlone) {
  struct {
    float mu;
    bool fails;
  } cases[] = {{0.4f, false}, {0.05f, true}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_JiaJinTu w = Model();
    w.m_fJiDiMoCa = c.mu;
    CDTQ_JiSuan_JiaJinTu j;
    RecordedDocument doc;
    j.m_pRTF = &doc;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    j.m_pRTF = nullptr;
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    ASSERT_NE(book.find("各组合最不利结果"), std::string::npos) << c.mu;
    std::string want;
    if (c.fails) {
      char line[200];
      std::snprintf(line, sizeof line, "\n    \x01" "06滑移验算不满足: Kc = %.3f <= %.3f~\n\n", j.m_fHuaYi_ZuHe[2][0], G_DTQ_Option.m_fValue[0]);
      want = line;
    }
    EXPECT_EQ(doc.text, want) << c.mu;
  }
}

// Under Coulomb the thrust's drawing shows the trial curve of the search behind the body, peaking
// at the thrust found; Rankine searches nothing.
TEST(ReinforcedEarthExternal, TheCoulombSearchKeepsItsTrialCurveForTheDrawing) {
  for (const int method : {0, 1}) {
    wall_test::WorkFolder work;
    CDTQ_JiaJinTu w = Model();
    w.m_nTuYaLiFangFa = method;
    CDTQ_JiSuan_JiaJinTu j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    const CMurusTuYaLi& e = j.m_TuYaLi;
    EXPECT_EQ(e.m_nQuXian1 > 0, method == 0) << method;
    if (method != 0) continue;
    const float peak = *std::max_element(e.m_fQX1_Ea, e.m_fQX1_Ea + std::min(e.m_nQuXian1, 100));
    EXPECT_NEAR(peak, e.m_fEa1, 0.02 * e.m_fEa1);
  }
}
