// Overall stability of a reinforced-earth wall: the reinforced body within the strip lengths, the
// backfill behind it, and the strips that a slip circle cuts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "murus/ztwd_jiajintu.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

// An 8.2 m wall, strips every 0.4 m, 6 m long over the upper 6 m and 4 m below; the slope line
// rises 2 m over 3 m and runs level.
CDTQ_JiaJinTu Wall() {
  CDTQ_JiaJinTu m;
  m.m_nFenDuanNum = 2;
  m.m_fFenDuanGao[0] = 6, m.m_fFenDuanChang[0] = 6;
  m.m_fFenDuanGao[1] = 2.2f, m.m_fFenDuanChang[1] = 4;
  m.m_nHuanJing = 0;
  return m;
}

TEST(ReinforcedStability, SoilsOfTheBodyTheBackfillAndTheFoundation) {
  CDTQ_JiaJinTu m = Wall();
  m.m_fGama_JiaJin = 21, m.m_fTianTu_Gama = 19, m.m_fDiJi_Gama = 18;
  m.m_fC_QiangTi = 21, m.m_fC_QiangHou = 19, m.m_fC_DiJi = 18;  // each soil's cohesion its unit weight
  CDTQ_ZTWD_JiaJinTu z(m);
  // The unit weight of the record a point's soil is read from, as the slices read it.
  auto gamaAt = [&](float x, float y) {
    z.Form_TuZhu(x, y);
    if (y > 0) return z.m_TuZhu[CDTQ_ZTWD_JiaJinTu::Get_TuCengID(z.m_TuZhu, z.m_nTuZhuNum, y)].m_fGama;
    return z.m_DiJiTu[CDTQ_ZTWD_JiaJinTu::Get_TuCengID(z.m_DiJiTu, z.m_nDiJiTuNum, -y)].m_fGama;
  };
  struct Case {
    float x, y, gama;
  } cases[] = {
      {3, 7.2f, 21},    // within the upper strips (heights from the toe)
      {5.9f, 3.2f, 21},
      {5, 1.2f, 19},    // beyond the shorter strips of the lower interval
      {3.9f, 1.2f, 21},
      {7, 7.2f, 19},    // beyond every strip
      {-1, 7.2f, 19},   // in front of the face: the backfill values
      {3, 9.2f, 19},    // the slope above the top
      {3, -0.8f, 18},   // foundation below the toe
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(gamaAt(c.x, c.y), c.gama) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(z.Get_C(c.x, c.y), c.gama) << c.x << " " << c.y;
  }
  EXPECT_EQ(z.m_nJinDaiNum, 20);
  EXPECT_FLOAT_EQ(z.m_fJinDaiY1[0], 7.8f);
  EXPECT_FLOAT_EQ(z.m_fJinDaiX2[0], 6);
  EXPECT_FLOAT_EQ(z.m_fJinDaiX2[14], 4);  // 6 m down, on the boundary: the shorter strip
  EXPECT_FLOAT_EQ(z.m_fJinDaiX2[13], 6);
  m.m_nNeiBu_BaoLiu = 2;  // strips ignored
  EXPECT_EQ(CDTQ_ZTWD_JiaJinTu(m).m_nJinDaiNum, 0);
}

TEST(ReinforcedStability, ASliceWeighsTheColumnOverTheMiddleOfItsBase) {
  // Slices of base angle ±0.02 rad about the bottom of circles centred at (5, 20), 5 m behind the
  // face where the lower strips (4 m) end and the upper ones (6 m) still reach: the column holds
  // the backfill (19) over the lower 2.2 m, the reinforced fill (21) over the upper 6 m and the
  // backfill up to the slope's level 2 m above the top, and below the toe the foundation (18).
  CDTQ_JiaJinTu m = Wall();
  m.m_fGama_JiaJin = 21, m.m_fTianTu_Gama = 19, m.m_fDiJi_Gama = 18;
  ASSERT_FLOAT_EQ(m.m_fH, 8.2f);
  struct Case {
    double R;
  } cases[] = {{20.5}, {18}};
  for (const Case& k : cases) {
    CDTQ_ZTWD_JiaJinTu z(m);
    ASSERT_NEAR(z.Get_DiMian_Y(5), 10.2f, 1e-4);
    const double half = 0.02, b = 2 * k.R * std::sin(half), y = 20 - k.R * std::cos(half);
    const double above = 19 * 2 + 21 * 6;
    const double w = y < 0 ? 18 * -y + 19 * 2.2 + above : 19 * (2.2 - y) + above;
    const double down = 1.5 * std::acos(-1.0);
    const float W = z.Get_TuTiao_W(5, 20, static_cast<float>(k.R), static_cast<float>(down - half),
                                   static_cast<float>(down + half));
    EXPECT_NEAR(W, w * b, 2e-3) << k.R;
    EXPECT_NEAR(z.m_fSumW, W, 1e-4) << k.R;
  }
}

TEST(ReinforcedStability, TheOutlineAndTheColumnsStandOnTheToe) {
  CDTQ_JiaJinTu m = Wall();
  m.m_fH = 8.2f;
  m.m_nPoXianNum = 2, m.m_PoXian[0].m_fDx = 3, m.m_PoXian[0].m_fDy = 2, m.m_PoXian[1].m_fDx = 5, m.m_PoXian[1].m_fDy = 0;
  m.m_fGama_JiaJin = 21, m.m_fGama_JiaJin_Fu = 12, m.m_fC_QiangTi = 6, m.m_fFai_JiaJin = 33;
  m.m_fTianTu_Gama = 19, m.m_fTianTu_GamaF = 7, m.m_fC_QiangHou = 4, m.m_fTianTu_Fai = 28;
  m.m_fDiJi_Gama = 18, m.m_fGama_DiJi_Fu = 11, m.m_fC_DiJi = 15, m.m_fDiJi_Fai = 22;
  CDTQ_ZTWD_JiaJinTu z(m);
  const float px[] = {-1000, 0, 0, 3, 8, 1008}, py[] = {0, 0, 8.2f, 10.2f, 10.2f, 10.2f};
  ASSERT_EQ(z.m_nPtNum, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(z.m_fPtX[i], px[i]) << i;
    EXPECT_FLOAT_EQ(z.m_fPtY[i], py[i]) << i;
  }
  // Dry: behind the face the intervals from the toe up, then the backfill; in front the backfill.
  z.Form_TuZhu(5, 1);
  ASSERT_EQ(z.m_nTuZhuNum, 3);
  EXPECT_NEAR(z.m_TuZhu[0].m_fHou, 2.2f, 1e-5);
  EXPECT_FLOAT_EQ(z.m_TuZhu[0].m_fC, 4);  // beyond the 4 m strips of the lower interval
  EXPECT_FLOAT_EQ(z.m_TuZhu[1].m_fC, 6);
  EXPECT_FLOAT_EQ(z.m_TuZhu[2].m_fC, 4);
  ASSERT_EQ(z.m_nDiJiTuNum, 1);
  EXPECT_FLOAT_EQ(z.m_DiJiTu[0].m_fGama, 18);
  EXPECT_FLOAT_EQ(z.m_DiJiTu[0].m_fGama_Bao, 21);
  z.Form_TuZhu(-1, 1);
  EXPECT_EQ(z.m_nTuZhuNum, 1);
  // A lowest interval entered taller than what is left of the wall reaches the toe only: above the
  // top stands the backfill, not the shorter strips' reinforced fill.
  {
    CDTQ_JiaJinTu tall = m;
    tall.m_fFenDuanGao[1] = 5;
    CDTQ_ZTWD_JiaJinTu t(tall);
    t.Form_TuZhu(3, 1);
    ASSERT_EQ(t.m_nTuZhuNum, 3);
    EXPECT_NEAR(t.m_TuZhu[0].m_fHou, 2.2f, 1e-5);
    EXPECT_NEAR(t.m_TuZhu[1].m_fHou, 6, 1e-5);
    EXPECT_FLOAT_EQ(t.m_TuZhu[2].m_fC, 4);
    EXPECT_FLOAT_EQ(t.Get_C(3, 9), 4);
    EXPECT_NEAR(tall.m_fFenDuanGao[1], 2.2f, 1e-5);
  }
  struct Case {
    float x, y, c, fai;
  } cases[] = {{3, 1, 6, 33}, {5, 1, 4, 28}, {5, 3, 6, 33}, {-1, 1, 4, 28}, {3, 9, 4, 28}, {3, 0, 15, 22},
               {3, -2, 15, 22}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(z.Get_C(c.x, c.y), c.c) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(z.Get_Fai(c.x, c.y), c.fai) << c.x << " " << c.y;
  }
  // Water 1 m above the toe behind the face: the foundation and the lowest metre saturated.
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 100, m.m_fShuiWei_Nei = 100 - 8.2f + 1, m.m_fShuiWei_Wai = 100 - 8.2f - 2;
  CDTQ_ZTWD_JiaJinTu w(m);
  w.Form_TuZhu(5, 1);
  EXPECT_FLOAT_EQ(w.m_DiJiTu[0].m_fGama, 21);  // buoyant 11 + 10
  ASSERT_EQ(w.m_nTuZhuNum, 4);
  EXPECT_NEAR(w.m_TuZhu[0].m_fHou, 1, 1e-4);
  EXPECT_FLOAT_EQ(w.m_TuZhu[0].m_fGama, 17);  // the backfill's 7 + 10
  EXPECT_NEAR(w.m_TuZhu[1].m_fHou, 1.2f, 1e-4);
  EXPECT_FLOAT_EQ(w.m_TuZhu[1].m_fGama, 19);  // above the water: the backfill's natural weight
  // Water a hair above an interval's top: that interval lies under it whole, no sliver is split off.
  m.m_fShuiWei_Nei = 100 - 8.2f + 2.20005f;
  CDTQ_ZTWD_JiaJinTu hair(m);
  hair.Form_TuZhu(5, 1);
  ASSERT_EQ(hair.m_nTuZhuNum, 3);
  EXPECT_NEAR(hair.m_TuZhu[0].m_fHou, 2.2f, 1e-5);
  EXPECT_FLOAT_EQ(hair.m_TuZhu[0].m_fGama, 17);
  EXPECT_FLOAT_EQ(hair.m_TuZhu[1].m_fGama, 21);
  // In front the water stands 2 m below the toe: dry ground 2 m deep over the saturated one.
  w.Form_TuZhu(-1, -3);
  ASSERT_EQ(w.m_nDiJiTuNum, 2);
  EXPECT_NEAR(w.m_DiJiTu[0].m_fHou, 2, 1e-4);
  EXPECT_FLOAT_EQ(w.m_DiJiTu[0].m_fGama, 18);
  EXPECT_FLOAT_EQ(w.m_DiJiTu[1].m_fGama, 21);
}

TEST(ReinforcedStability, LoadsStandOnTheSlopeLineFromTheFace) {
  // Level ground from the face; the circle of centre (-2, 10) (1.8 above the top) and radius 10
  // meets it at
  // x = -2 + sqrt(100 - 1.8^2) = 7.84. A 20 kPa strip 1 m from the face lies wholly inside, a
  // strip 7.5 m out only up to that point.
  auto added = [](float at) {
    CDTQ_JiaJinTu m = Wall();
    m.m_nPoXianNum = 1, m.m_PoXian[0].m_fDx = 30, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
    CDTQ_ZTWD_JiaJinTu bare(m);
    bare.Cal_AnQuanXiShu(-2, 10, 10);
    CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[m.m_PoXian[0].m_nTuZhuNum++];
    t.m_nLeiXing = 0, t.m_fJuLi = at, t.m_fB0 = 1, t.m_fH0 = 20 / m.m_fTianTu_Gama;
    CDTQ_ZTWD_JiaJinTu z(m);
    z.Cal_AnQuanXiShu(-2, 10, 10);
    return z.m_fSumW - bare.m_fSumW;
  };
  const float edge = -2 + std::sqrt(100 - 1.8f * 1.8f);
  EXPECT_NEAR(added(1), 20, 0.01f);
  EXPECT_NEAR(added(7.5f), 20 * (edge - 7.5f), 0.05f);
}

// A 4 m wall, its body 6 m deep, level ground behind the top; the circle of centre (-1, 4) (level
// with the top) and radius 5 makes two slices of 4 m: in front of the face over [-4, 0] and behind it
// over [0, 4]. Their bases run from (-4, -4) to (0, -√24) and on to (4, 0), angles at the mean of
// the edge angles asin(-0.6), asin(0.2) and asin(0.2), asin(1):
//   front: α = -0.22107, arc 4.2243 m, base chord midpoint (-2, -2 - √6), √6 - 2 under the toe;
//   back:  α = 0.88608, arc 6.8472 m, base chord midpoint (2, -√6).
// Water stands 1 m above the toe in front and 2 m below the top behind. Each slice weighs the
// one column over the middle of its base, saturated below the water (foundation 10 + 10, body
// 11 + 10):
//   front W = 4·20·(√6 - 2) = 35.959, back W = 4·(20·2 + 21·(√6 - 2)) = 197.757;
// the pore water there comes off the friction only; in front the water stands no higher than the
// ground there:
//   front U = back U = 10·(√6 - 2)·4 = 17.980.
// T = Σ c·arc + tan φ·(W - U)·cos α (foundation c 8, φ 25°; body c 5, φ 30°), P = Σ W·sin α.
// A combination without buoyancy keeps the wet weights but takes no pore water off; a wall without
// water weighs its natural unit weights (foundation 19).
TEST(ReinforcedStability, ASliceWeighsTheColumnAtItsBaseMiddleAndItsPoreWaterEasesOnlyItsFriction) {
  struct Case {
    const char* name;
    int water, buoyancy;
    double T, P;
  } cases[] = {
      {"water, buoyancy", 1, 1, 141.856, 145.297},
      {"water, no buoyancy", 1, 0, 156.601, 145.297},
      {"dry", 0, 1, 155.126, 144.299},
  };
  for (const Case& c : cases) {
    CDTQ_JiaJinTu m;
    m.m_fH = 4;
    m.m_nFenDuanNum = 1, m.m_fFenDuanGao[0] = 4, m.m_fFenDuanChang[0] = 6;
    m.m_nPoXianNum = 0;
    m.m_fGama_JiaJin = 20, m.m_fGama_JiaJin_Fu = 11, m.m_fC_QiangTi = 5, m.m_fFai_JiaJin = 30;
    m.m_fDiJi_Gama = 19, m.m_fGama_DiJi_Fu = 10, m.m_fC_DiJi = 8, m.m_fDiJi_Fai = 25;
    m.m_nNeiBu_BaoLiu = 2;  // strips ignored
    m.m_fTuTiaoKuanDu = 4, m.m_nFanXiangTuTiao = 0;
    m.m_nHuanJing = c.water;
    m.m_fQiangDingBiaoGao = 100, m.m_fShuiWei_Wai = 97, m.m_fShuiWei_Nei = 98;
    CDTQ_ZTWD_JiaJinTu z(m);
    if (!c.buoyancy) z.m_bShuiWei = 0;
    const float K = z.Cal_AnQuanXiShu(-1, 4, 5);
    EXPECT_NEAR(z.m_fTu_KangLi, c.T, 0.01) << c.name;
    EXPECT_NEAR(z.m_fTu_XiaHuaLi, c.P, 0.01) << c.name;
    EXPECT_NEAR(K, c.T / c.P, 1e-4) << c.name;
  }
}

TEST(ReinforcedStability, StripsBeyondTheCircleHoldItBack) {
  // Centre 2 m in front of the face, 10 m above the toe, radius 10: the circle leaves the strips at
  // x = -2 + sqrt(100 - (10 - (8.2 - d))^2) for a strip d below the top.
  CDTQ_JiaJinTu m = Wall();
  CDTQ_JiSuan_JiaJinTu js;
  CDTQ_ZTWD_JiaJinTu z(m);
  const float K = z.Cal_AnQuanXiShu(-2, 10, 10);
  double T = 0;
  for (int i = 0; i < 20; ++i) {
    const double d = 0.4 * (i + 1), y = 8.2 - d, h = 10 - y;
    if (h >= 10) continue;
    // A strip on the boundary of two intervals takes the shorter length.
    const double xs = -2 + std::sqrt(100 - h * h), length = d < 6 - 1e-3 ? 6 : 4;
    if (xs <= 0 || xs >= length) continue;
    float v[10];
    js.Get_JinDaiCanShu1(&m, i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    const double pull = 2 * v[0] * (length - xs) * v[3] * m.m_fJinDaiMoCa;
    const double strength = v[0] * m.m_fJinDaiHou / 1000 * m.m_fJinDaiLaYingLi * 1000 * m.m_fJinDaiQiangDuXiShu;
    T += std::min(pull, strength) / m.m_fJianJu_ShuiPing;
  }
  ASSERT_GT(T, 1);
  EXPECT_NEAR(z.m_fJinDai_KangLi, T, 1e-3 * T);
  CDTQ_JiaJinTu bare = Wall();
  bare.m_nNeiBu_BaoLiu = 2;
  CDTQ_ZTWD_JiaJinTu b(bare);
  const float K0 = b.Cal_AnQuanXiShu(-2, 10, 10);
  EXPECT_FLOAT_EQ(b.m_fJinDai_KangLi, 0);
  EXPECT_NEAR(b.m_fTu_XiaHuaLi, z.m_fTu_XiaHuaLi, 1e-3);
  EXPECT_GT(K, K0);
  // A long part is held by the strip's own strength, whatever its length.
  const float longPart = z.Get_JinDai_Ti(0, 0.1f, 7.8f, 100, 7.8f);
  float v[10];
  js.Get_JinDaiCanShu1(&m, 0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  EXPECT_NEAR(longPart, v[0] * m.m_fJinDaiHou * m.m_fJinDaiLaYingLi * m.m_fJinDaiQiangDuXiShu / m.m_fJianJu_ShuiPing,
              1e-3);
}

// A wall whose strip widths are being designed: the circles are held by the widths the design has
// stored so far, and valuing them neither designs a width of its own nor writes one into the model.
TEST(ReinforcedStability, StripsOfAWallUnderDesignHoldByTheirStoredWidths) {
  CDTQ_JiaJinTu m = Wall();
  for (int i = 0; i < 20; ++i) m.m_fJinDaiKuanDu[i] = 0.2f + 0.01f * i;
  CDTQ_JiaJinTu checked = m;
  m.m_nJiSuanMuBiao = 1;
  m.m_fJinDaiKuan = 900;  // a design unit far wider than any stored width
  CDTQ_JiSuan_JiaJinTu js;
  js.m_pJiaJinTu = &m;
  CDTQ_ZTWD_JiaJinTu z(m), c(checked);
  z.m_pJiSuan = &js, c.m_pJiSuan = &js;
  for (int i : {0, 7, 19}) {
    const float y = z.m_fJinDaiY1[i];
    EXPECT_FLOAT_EQ(z.Get_JinDai_Ti(i, 1, y, 2, y), c.Get_JinDai_Ti(i, 1, y, 2, y)) << i;
    EXPECT_FLOAT_EQ(m.m_fJinDaiKuanDu[i], 0.2f + 0.01f * i) << i;
  }
}

TEST(ReinforcedStability, CheckByTheWallsOwnTargetWritesTheCircleFromTheToe) {
  TempDir dir;
  for (int target : {2, 3}) {
    CDTQ_JiaJinTu m = Wall();
    m.m_nNeiBuMuBiao = target;
    m.m_fNeiBu_X0 = -2, m.m_fNeiBu_Y0 = 10, m.m_fNeiBu_R = 10, m.m_fNeiBu_Rmin = 5, m.m_fNeiBu_Rmax = 15;
    const std::string path = dir.File("jjt.txt");
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    float xc, yc, R, K;
    ASSERT_EQ(JiaJinTu_ZTWD_JiSuan(&m, nullptr, fp, xc, yc, R, K, 0, 0, 0, nullptr), 1);
    std::fclose(fp);
    EXPECT_FLOAT_EQ(xc, -2);
    EXPECT_FLOAT_EQ(yc, 10);
    CDTQ_ZTWD_JiaJinTu z(m);
    if (target == 2) {
      EXPECT_FLOAT_EQ(R, 10);
      // The centre as the driver works it out: this circle touches the ground in front at its
      // lowest point, so a centre a float's step away decides whether a sliver of arc dips under it.
      EXPECT_NEAR(K, z.Cal_AnQuanXiShu(-2, 10, 10), 1e-5);
    } else {
      EXPECT_GE(R, 5);
      EXPECT_LE(R, 15);
      // The radii from 15 down by the step keep the circle through the toe, sqrt(2^2 + 10^2) away.
      CDTQ_ZTWD_JiaJinTu s(m);
      float r;
      int flag;
      s.SouSuo_BanJing(-2, 10, 5, 15, r, flag);
      bool toe = false;
      for (int i = 0; i < s.m_nQuXianNum; ++i) toe = toe || std::fabs(s.m_fQuXianR[999 - i] - std::sqrt(104.0f)) < 1e-4f;
      EXPECT_TRUE(toe);
      EXPECT_LE(K, s.Cal_AnQuanXiShu(-2, 10, std::sqrt(104.0f)) + 1e-5);
    }
    const std::string text = ReadFile(path);
    char line[64];
    std::snprintf(line, sizeof line, "(%.3f,%.3f)", xc, yc);
    EXPECT_NE(text.find(line), std::string::npos);
    EXPECT_EQ(text.find("\xd7\xee\xb2\xbb\xc0\xfb") != std::string::npos, target != 2);  // 最不利 in GBK
  }
}

// Every circle valued at the same factor: 1500 is a valid (if large) factor for the bare engine's
// radius search, and already no circle for the reinforced-earth one, whose limit is 1000.
template <class E>
struct Fixed : E {
  using E::E;
  float K = 1500;
  float Cal_AnQuanXiShu(float, float, float) override { return K; }
};

TEST(ReinforcedStability, ItsRadiusSearchTakesNoFactorOfAThousand) {
  CDTQ_JiaJinTu m = Wall();
  Fixed<CDTQ_ZTWD_Base> bare;
  Fixed<CDTQ_ZTWD_JiaJinTu> body(m);
  struct Case {
    float K;
    bool bodyFinds;
  } cases[] = {{999.9f, true}, {1000, false}, {1500, false}, {9999, false}};
  for (const Case& c : cases) {
    bare.K = body.K = c.K;
    float r1 = -1, r2 = -1;
    int flag;
    EXPECT_FLOAT_EQ(bare.SouSuo_BanJing(-2, 20, 5, 15, r1, flag), c.K) << c.K;
    EXPECT_GT(bare.m_nQuXianNum, 0) << c.K;
    const float K = body.SouSuo_BanJing(-2, 20, 5, 15, r2, flag);
    if (c.bodyFinds) {
      EXPECT_FLOAT_EQ(K, c.K);
      EXPECT_FLOAT_EQ(r2, 15);
    } else {
      EXPECT_EQ(K, CDTQ_ZTWD_Base::kNoCircle) << c.K;
      EXPECT_EQ(body.m_nQuXianNum, 0) << c.K;
      EXPECT_FLOAT_EQ(r2, -1) << c.K;
    }
  }
}

// A search that finds no circle reports the circle it started from, measured from the toe: a box
// wholly under the ground in front keeps the check's zero circle, and an automatic search in soil
// too strong for any factor below 1000 keeps its own start (-5, 10) of radius 20.
TEST(ReinforcedStability, ASearchWithoutACircleReportsItsStartFromTheToe) {
  struct Case {
    int target;
    float xc, yc, R;
    const char* text;
  } cases[] = {{1, 0, 0, 0, "(0.000,0.000)"}, {0, -5, 10, 20, "(-5.000,10.000)"}};
  TempDir dir;
  for (const Case& k : cases) {
    CDTQ_JiaJinTu m = Wall();
    m.m_nNeiBuMuBiao = k.target;
    m.m_fNeiBu_Xmin = -3, m.m_fNeiBu_Xmax = -1, m.m_fNeiBu_Ymin = -5, m.m_fNeiBu_Ymax = -3;
    if (k.target == 0) m.m_fC_QiangHou = m.m_fC_QiangTi = m.m_fC_DiJi = 1e6f;
    const std::string path = dir.File("jjt.txt");
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    float xc, yc, R, K;
    ASSERT_EQ(JiaJinTu_ZTWD_JiSuan(&m, nullptr, fp, xc, yc, R, K, 0, 0, 0, nullptr), 1);
    std::fclose(fp);
    EXPECT_FLOAT_EQ(K, CDTQ_ZTWD::kNoDriving) << k.target;
    EXPECT_FLOAT_EQ(xc, k.xc) << k.target;
    EXPECT_FLOAT_EQ(yc, k.yc) << k.target;
    EXPECT_FLOAT_EQ(R, k.R) << k.target;
    EXPECT_NE(ReadFile(path).find(k.text), std::string::npos) << k.target;
  }
}

// The check's drawing is measured from the toe like the circle it reports: the wall's sketch
// (whose origin is the top) goes up by the wall height, the circle and the strips' parts beyond it
// come where the text puts them.
TEST(ReinforcedStability, TheDrawingPutsTheWallsSketchUnderTheReportedCircle) {
  CDTQ_JiaJinTu m = Wall();
  m.m_nNeiBuMuBiao = 2;
  m.m_fNeiBu_X0 = -2, m.m_fNeiBu_Y0 = 10, m.m_fNeiBu_R = 10;
  CBase_SGT c;
  c.New_MemDxf();
  float xc, yc, R, K;
  ASSERT_EQ(JiaJinTu_ZTWD_JiSuan(&m, &c, nullptr, xc, yc, R, K, 0, 0, 0, nullptr), 1);
  CBase_SGT sketch;
  sketch.New_MemDxf();
  Draw_HoldfastQiang(&m, &sketch);
  const float up = 1000 * m.m_fH;
  int texts = 0, found = 0, arcs = 0, parts = 0, engine = 0;
  for (DxfEntity* e = sketch.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<DxfText*>(e);
    ++texts;
    for (DxfEntity* d = c.m_pHead; d; d = d->m_pNext)
      if (d->m_nType == DXF_TEXT) {
        const auto* u = static_cast<DxfText*>(d);
        if (u->m_strText == t->m_strText && std::fabs(u->m_fX - t->m_fX) < 1 && std::fabs(u->m_fY - (t->m_fY + up)) < 1) {
          ++found;
          break;
        }
      }
  }
  for (DxfEntity* d = c.m_pHead; d; d = d->m_pNext) {
    if (d->m_nType == DXF_ARC) {
      const auto* a = static_cast<DxfArc*>(d);
      EXPECT_NEAR(a->m_fCX, 1000 * xc, 1);
      EXPECT_NEAR(a->m_fCY, 1000 * yc, 1);
      EXPECT_NEAR(a->m_fR, 1000 * R, 1);
      ++arcs;
    }
    // A strip's part beyond the circle runs along its layer to the strip's end at 6 m or 4 m.
    if (d->m_nType == DXF_LINE && d->m_nColor == 2) {
      const auto* l = static_cast<DxfLine*>(d);
      if (std::fabs(l->m_fY1 - l->m_fY2) < 1 && (std::fabs(l->m_fX2 - 6000) < 1 || std::fabs(l->m_fX2 - 4000) < 1) &&
          l->m_fX1 > 0 && l->m_fY1 > 0 && l->m_fY1 < up)
        ++parts;
    }
    if (std::string(d->m_strLayer.GetString()) == "GROUND" || std::string(d->m_strLayer.GetString()) == "WALL") ++engine;
  }
  EXPECT_GT(texts, 2);
  EXPECT_EQ(found, texts);
  EXPECT_GT(arcs, 0);
  EXPECT_GT(parts, 3);
  EXPECT_EQ(engine, 0) << "no outline of the engine's own";
}

}  // namespace

// The reinforced-earth engine's grid search writes each centre's least factor on its canvas as it
// finds it, as the wall engine's does, so the check's drawing shows the factor map around the
// circle found.
TEST(ReinforcedStability, ItsGridSearchWritesEachCentresFactorOnTheCanvas) {
  CDTQ_JiaJinTu m = Wall();
  CDTQ_ZTWD_JiaJinTu z(m);
  z.m_fYuanXinBuChang = 2, z.m_fBanJingBuChang = 1;
  CBase_SGT c;
  c.New_MemDxf();
  c.SetCurColor(5);
  z.m_pSGT = &c;
  float xc, yc, R;
  int edge;
  const float K = z.SouSuo_FanWei(-4, 10, 0, 14, xc, yc, R, edge);
  ASSERT_LT(K, CDTQ_ZTWD_Base::kInvalid);
  int n = 0;
  bool atBest = false;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    auto* t = static_cast<DxfText*>(e);
    float v = 0;
    ASSERT_EQ(t->GetNumber(v), 1) << t->m_strText.GetString();
    EXPECT_GE(v, K - 0.0005f);
    EXPECT_FLOAT_EQ(t->m_fHeight, 400);  // 0.2 of the 2 m centre step, in millimetres
    EXPECT_EQ(t->m_nColor, 5);
    // On the grid of centres 2 m apart from (-4, 10).
    const float gx = (t->m_fX / 1000 + 4) / 2, gy = (t->m_fY / 1000 - 10) / 2;
    EXPECT_NEAR(gx, std::round(gx), 1e-3f);
    EXPECT_NEAR(gy, std::round(gy), 1e-3f);
    if (std::fabs(t->m_fX - 1000 * xc) < 1 && std::fabs(t->m_fY - 1000 * yc) < 1) atBest = true;
    ++n;
  }
  EXPECT_GT(n, 1);
  EXPECT_LE(n, 9);
  EXPECT_TRUE(atBest);
  EXPECT_EQ(z.Set_XiShuYanSe(), n);
  c.Close();
}
