// The wall between the piles checked by hand: a rectangular masonry block
// 2 m wide and 6 m high (288 kN) on level natural ground, pushed by a given
// landslide thrust or by Coulomb pressure, for sliding, overturning, the
// eccentricity and the pressures under its base.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "drawkit3d/rtf.h"

#include "pilex/capdesign.h"
#include "pilex/zm_jisuan_qiang.h"

namespace {

std::unique_ptr<CCapdesignData> BlockWall(float thrust) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = 0;
  m->m_nZhiHuType = 0;
  m->m_Zhuang.m_fL1 = 8, m->m_Zhuang.m_fL2 = 2, m->m_Zhuang.m_nJieMian = 1, m->m_Zhuang.m_fH = 1.5f;
  CZM_Qiang& q = m->m_Qiang;
  q.m_fH = 6, q.m_fDingKuan = 2, q.m_fMianPo = 0, q.m_fBeiPo = 0, q.m_fJiDiQingXie = 0;
  q.m_nTaiJie = 0, q.m_fB3 = 0, q.m_fH3 = 0, q.m_nTuQi = 0, q.m_nJiChu = 0;
  q.m_fQiTiGama = 24, q.m_fJiDiMoCa = 0.5f, q.m_nDiJiLeiXing = 0, q.m_fChengZai = 500;
  q.m_fZhuangQiangJu = -0.5f;  // the wall back in line with the pile's back face
  q.m_nFuJiaLiNum = 0;
  m->m_nPoXianNum = 1;
  m->m_PoXian[0] = CHuaMianXianDuan();
  m->m_PoXian[0].m_fDx = 30, m->m_PoXian[0].m_fDy = 0, m->m_PoXian[0].m_nFuJiaLiNum = 0;
  m->m_nTuCengNum = 1;
  m->m_TuCeng[0].m_fHou = 10, m->m_TuCeng[0].m_fGama = 18, m->m_TuCeng[0].m_fFai = 30, m->m_TuCeng[0].m_fC = 0;
  m->m_fDelta = 0;
  m->m_fPoXianY0 = 8, m->m_fHuaXianY0 = 2;  // the slip surface meets the wall at its base
  m->m_HuaPoData.m_nMuBiao = 4, m->m_HuaPoData.m_fXiaHuaLi = thrust, m->m_HuaPoData.m_nFenBu = 0;
  m->m_HuaPoData.m_fQiangQianKangHua = 0;
  for (int row = 0; row < 2; ++row)
    for (CLoadOne& e : m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][row]) e.m_fFenXiang = e.m_fTiaoZheng = 1, e.m_bCanYu = 1;
  return m;
}

// Runs one case of the wall and leaves the calculation for inspection.
struct WallRun {
  std::unique_ptr<CCapdesignData> model;
  CZM_JiSuan_Qiang wall;
  std::unique_ptr<CDTQ_ZhongLi> gravity = std::make_unique<CDTQ_ZhongLi>();
  WallRun(std::unique_ptr<CCapdesignData> m, int kind) : model(std::move(m)) {
    wall.m_pData = model.get();
    wall.Get_ZhongLiDTQ(gravity.get());
    CZM_JiSuan_ZJQ& c = *wall.m_pCalc;
    c.m_pData = model.get();
    c.m_pRTF = nullptr;
    c.m_fHuaMianH = model->m_fHuaXianY0 - model->m_Zhuang.m_fL1;
    c.m_pZhongLi = gravity.get();
    c.Set_RongXuYingLi(gravity.get());
    c.m_nCurGK = 0;
    c.JiSuan_OneZuhe(nullptr, kind, 1);
  }
  const CZM_JiSuan_ZJQ& calc() const { return *wall.m_pCalc; }
};

TEST(WallBetweenPiles, ConversionKeepsTheBlockAndItsWeight) {
  WallRun r(BlockWall(30), 0);
  EXPECT_NEAR(r.calc().m_F.A, 12, 1e-4);
  EXPECT_NEAR(r.calc().m_F.W, 288, 1e-3);
  EXPECT_NEAR(r.calc().m_F.Xc - r.calc().m_F.x6, 1, 1e-4);
  EXPECT_NEAR(r.calc().m_F.B0, 2, 1e-5);
  EXPECT_NEAR(r.calc().m_F.Ws, 0, 1e-4);  // level ground at the wall top: nothing rests on it
}

struct ThrustCase {
  float E;
  // Hand values: sliding R/T = 0.5 W / E; overturning W·1 / (E·3); resultant Zn = (W − 3E)/W.
  float Kc, K0, e, toe, heel;
  int slides, overturns, eccentric;
};

class WallUnderThrust : public ::testing::TestWithParam<ThrustCase> {};

TEST_P(WallUnderThrust, SlidingOverturningAndEccentricityByHand) {
  const ThrustCase k = GetParam();
  WallRun r(BlockWall(k.E), 0);
  const CZM_JiSuan_ZJQ& c = r.calc();
  EXPECT_NEAR(c.m_fKcCase, k.Kc, 1e-3 * k.Kc);
  EXPECT_NEAR(c.m_fK0Case, k.K0, 1e-3 * k.K0);
  EXPECT_NEAR(c.m_fECase, k.e, 1e-3);
  EXPECT_NEAR(c.m_fSigmaToe, k.toe, 0.5);
  EXPECT_NEAR(c.m_fSigmaHeel, k.heel, 0.5);
  EXPECT_EQ(c.m_bOK[0], k.slides);
  EXPECT_EQ(c.m_bOK[1], k.overturns);
  EXPECT_EQ(c.m_bOK[2], k.eccentric);
  // The thrust enters as added forces, never as the case's earth pressure.
  EXPECT_FLOAT_EQ(c.m_fCaseEx, 0);
}

// E 30: e = 0.3125 < B/6, trapezoid 144 (1 ± 6e/B); E 50: e = 0.521 > B/6, triangle 2N/(3 Zn);
// E 80: K0 = 1.2 < 1.6.
INSTANTIATE_TEST_SUITE_P(Thrusts, WallUnderThrust,
                         ::testing::Values(ThrustCase{30, 4.8f, 3.2f, 0.3125f, 279, 9, 1, 1, 1},
                                           ThrustCase{50, 2.88f, 1.92f, 1 - 138.0f / 288, 2 * 288 / (3 * 138.0f / 288), 0,
                                                      1, 1, 0},
                                           ThrustCase{80, 1.8f, 1.2f, 1 - 48.0f / 288, 2 * 288 / (3 * 48.0f / 288), 0,
                                                      1, 0, 0}));

TEST(WallBetweenPiles, CoulombCaseOnTheSmoothVerticalBack) {
  // phi 30, delta 0, H 6: Ea = 0.5 · 18 · 36 / 3 = 108 kN at 2 m; no cover in front.
  WallRun r(BlockWall(0), 1);
  const CZM_JiSuan_ZJQ& c = r.calc();
  EXPECT_NEAR(c.m_fCaseEx, 108, 0.6);
  EXPECT_NEAR(c.m_fCaseZy, 2, 0.02);
  EXPECT_NEAR(c.m_fKcCase, 0.5 * 288 / 108, 0.01);
  EXPECT_NEAR(c.m_fK0Case, 288.0 / 216, 0.01);
  EXPECT_EQ(c.m_bOK[0], 1);  // 1.333 > 1.3
  EXPECT_EQ(c.m_bOK[1], 0);  // 1.333 < 1.6
  EXPECT_NEAR(c.m_fECase, 1 - 72.0 / 288, 0.01);
}

// A wall 9 m high stands 1 m in the ground in front of the pile (free length 8 m): the
// passive pressure of that cover pushes it back at the height its calculation found.
TEST(WallBetweenPiles, PassiveCoverInFrontActsAtItsPointOfAction) {
  auto m = BlockWall(0);
  m->m_Qiang.m_fH = 9;
  WallRun r(std::move(m), 1);
  const CZM_JiSuan_TYL& t = *r.calc().m_TuYaLi;
  ASSERT_GT(t.m_ResQQ.fEa, 1);
  // A Rankine triangle over the cover: a third of it above the base.
  ASSERT_NEAR(t.m_fZy, 1.0f / 3, 0.05f);
  const CDTQ_ZhongLi& w = *r.gravity;
  bool found = false;
  for (int i = 0; i < w.m_nWaiLiNum; ++i)
    if (std::fabs(w.m_WaiLi[i].m_fP - t.m_ResQQ.fEa) < 1e-3f) {
      found = true;
      EXPECT_NEAR(w.m_WaiLi[i].m_fY, -(9 - t.m_fZy), 1e-4);
      EXPECT_EQ(w.m_WaiLi[i].m_fJiao, 0);
    }
  EXPECT_TRUE(found);
}

TEST(WallBetweenPiles, BasePressureMeetsTheAllowableBearing) {
  // The same wall on a weak ground: the trapezoid of E 30 (279 kPa at the toe) exceeds 1.2 × 200.
  auto m = BlockWall(30);
  m->m_Qiang.m_fChengZai = 200;
  WallRun r(std::move(m), 0);
  EXPECT_EQ(r.calc().m_bOK[2], 0);
  EXPECT_EQ(r.calc().m_bChengZai_OK, 0);
}

struct PartCase {
  float z1, z2, E, Zc;
};

class DiagramPart : public ::testing::TestWithParam<PartCase> {};

// Points at 0, 2, 5, 10 m with 0, 10, 25, 50 kPa: every part of a range counts, also the piece
// from its start to the first point inside it (4.5 to 5 m gives 11.875 kN of the 199.375).
TEST_P(DiagramPart, ResultantAndItsDepth) {
  CZM_JiSuan_ZJQ c;
  const float z[4] = {0, 2, 5, 10}, q[4] = {0, 10, 25, 50};
  c.m_nFenBu = 4;
  float E = 0, Zc = 0;
  ASSERT_EQ(c.Get_FenBu_HeLi(z, q, q, GetParam().z1, GetParam().z2, &E, &Zc), 1);
  EXPECT_NEAR(E, GetParam().E, 1e-3);
  EXPECT_NEAR(Zc, GetParam().Zc, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Ranges, DiagramPart,
                         ::testing::Values(PartCase{0, 10, 250, 6.6667f}, PartCase{0, 4.5f, 50.625f, 3.0f},
                                           PartCase{4.5f, 10, 199.375f, (250 * 6.6667f - 50.625f * 3.0f) / 199.375f}));

TEST(WallBetweenPiles, ToeStepSectionTakesThePressureAboveTheSteps) {
  auto m = BlockWall(0);
  m->m_Qiang.m_nTaiJie = 1, m->m_Qiang.m_fB1 = 0.3f, m->m_Qiang.m_fH1 = 0.5f, m->m_Qiang.m_fB2 = 0, m->m_Qiang.m_fH2 = 0;
  WallRun r(std::move(m), 1);
  const CZM_JiSuan_ZJQ& c = r.calc();
  // The Coulomb triangle down to 5.5 m: E = 108 (5.5/6)², acting 5.5/3 above the section.
  EXPECT_NEAR(c.m_fCaseEx, 108 * (5.5 / 6) * (5.5 / 6), 1.0);
  EXPECT_NEAR(c.m_fCaseZy, 5.5 / 3, 0.03);
}

TEST(WallBetweenPiles, MomentOnTheWallTurnsItWithoutPushingIt) {
  // A dead-load moment of 50 kN·m (anticlockwise, the sense the thrust overturns in) on the top.
  auto m = BlockWall(30);
  m->m_Qiang.m_nFuJiaLiNum = 1;
  CFuJiaLi_JieGou& L = m->m_Qiang.m_FuJiaLi[0];
  L.m_nLeiXing = 0, L.m_nXingShi = 1, L.m_fX = 0, L.m_fY = 0, L.m_fP = 100, L.m_fM = 50;
  WallRun r(std::move(m), 0);
  const CZM_JiSuan_ZJQ& c = r.calc();
  EXPECT_NEAR(c.m_fKcCase, 4.8, 1e-3);  // no force: sliding as before
  EXPECT_NEAR(c.m_fECase, 1 - (288 - 90 - 50) / 288.0, 1e-3);
}

}  // namespace

namespace {

struct RecordedBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  bool Has(const std::string& s) const { return text.find(s) != std::string::npos; }
};

// The block on a base slab (1 m overhang, 0.5 m thick, a 0.3 m tenon): the case's increase
// factors raise the allowable shear, the principal tension and the tenon's shear; a resultant
// pushed off the slab is said to be meaningless in the slab check too.
TEST(WallBetweenPiles, TheSlabCheckTakesTheCasesIncreaseFactors) {
  for (float thrust : {30.0f, 400.0f}) {
    auto m = BlockWall(thrust);
    CZM_Qiang& q = m->m_Qiang;
    q.m_nJiChu = 1, q.m_fBanTiaoChu = 1, q.m_fBanGenGao = 0.5f, q.m_fBanDuanGao = 0.5f, q.m_fJiChuGama = 25;
    q.m_fSunKuan = 0.3f, q.m_fSunGao = 0.3f, q.m_fBanFy = 300, q.m_fBanZhuLa = 0.5f, q.m_fBanJian = 0.4f, q.m_fBanBaoHu = 50;
    WallRun r(std::move(m), 0);
    CZM_JiSuan_ZJQ& c = *r.wall.m_pCalc;
    c.m_fTiGao_Jian = 1.5f, c.m_fTiGao_La = 1.25f;
    RecordedBook book;
    c.m_pRTF = &book;
    c.JiChu_YanSuan(r.gravity.get());
    c.m_pRTF = nullptr;
    char shear[100], tension[100];
    std::snprintf(shear, sizeof shear, "h*[t] = %.3f(kN)", 0.5 * 0.4 * 1000 * 1.5);
    std::snprintf(tension, sizeof tension, "%.3f(kN)", (0.5 - 0.05) * 0.87 * 0.5 * 1000 * 1.25);
    EXPECT_TRUE(book.Has(shear)) << thrust << book.text;
    EXPECT_TRUE(book.Has(std::string("主拉应力验算")) && book.Has(tension)) << thrust << book.text;
    const bool outside = book.Has("严重不合理：合力作用点超出基础范围");
    EXPECT_EQ(outside, thrust > 100) << thrust << book.text;
  }
}

}  // namespace

namespace {

// Sliding of the block with a shear key and with an inclined base: the key's own strength is
// shown from the passive pressure in front of it, and the ground below an inclined base is
// checked after the base itself.
TEST(WallBetweenPiles, SlidingBookShowsTheKeyAndThenTheGroundBelowAnInclinedBase) {
  {
    auto m = BlockWall(30);
    CZM_Qiang& q = m->m_Qiang;
    q.m_nTuQi = 1, q.m_fBT1 = 0.5f, q.m_fBT = 0.4f, q.m_fHT = 0.4f;
    q.m_fTuQi_BeiDong = 1, q.m_fTuQi_WanLa = 0.3f, q.m_fTuQi_Jian = 0.5f;
    WallRun r(std::move(m), 0);
    CZM_JiSuan_ZJQ& c = *r.wall.m_pCalc;
    RecordedBook book;
    c.m_pRTF = &book;
    c.HuaYi_YanSuan(0, r.gravity.get());
    c.m_pRTF = nullptr;
    const size_t passive = book.text.find("凸榫前沿被动土压应力=");
    ASSERT_NE(passive, std::string::npos) << book.text;
    float sp = 0;
    ASSERT_EQ(std::sscanf(book.text.c_str() + passive + std::string("凸榫前沿被动土压应力=").size(), "%f", &sp), 1);
    // Key as a cantilever of its height: bending 6M/BT² with M = sp·HT²/2, shear sp·HT/BT.
    char bending[80], shear[80];
    std::snprintf(bending, sizeof bending, "弯曲拉应力 = %.3f > %.3f(kPa)", 3 * sp, 300.0);
    std::snprintf(shear, sizeof shear, "剪应力 = %.3f > %.3f(kPa)", sp, 500.0);
    const size_t key = book.text.find(bending), sliding = book.text.find("滑移力=");
    EXPECT_NE(key, std::string::npos) << book.text;
    EXPECT_TRUE(book.Has(shear)) << book.text;
    EXPECT_TRUE(passive < key && key < sliding) << book.text;
  }
  {
    auto m = BlockWall(30);
    m->m_Qiang.m_fJiDiQingXie = 0.1f;
    WallRun r(std::move(m), 0);
    CZM_JiSuan_ZJQ& c = *r.wall.m_pCalc;
    RecordedBook book;
    c.m_pRTF = &book;
    c.HuaYi_YanSuan(0, r.gravity.get());
    c.m_pRTF = nullptr;
    const size_t base = book.text.find("02滑移验算满足: Kc =");
    const size_t ground = book.text.find("地基土层水平向: 滑移力=");
    ASSERT_NE(base, std::string::npos) << book.text;
    ASSERT_NE(ground, std::string::npos) << book.text;
    EXPECT_LT(base, ground) << book.text;
  }
}

}  // namespace

namespace {

// The wall-bottom section of the block under Coulomb pressure (a = 2 m, vertical back, Ex at
// 2 m) and of the block in water: the lever arms of the pressure are shown only where there is
// earth pressure, the section's side water forces without a base row, and the section's
// verdicts one step deeper than the sliding ones.
TEST(WallBetweenPiles, SectionBookShowsLeverArmsWaterAndDeeperVerdicts) {
  struct Case {
    int kind;
    int water;
    bool arms;
  };
  for (const Case& k : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, true}}) {
    auto m = BlockWall(30);
    if (k.water) m->m_nDiQu = 1, m->m_fShuiXianY0 = 4, m->m_fShuiWeiQian = 4;
    WallRun r(std::move(m), k.kind);
    CZM_JiSuan_ZJQ& c = *r.wall.m_pCalc;
    RecordedBook book;
    c.m_pRTF = &book;
    CDTQ_ZhongLi copy(*r.gravity);
    c.JieMian_YanSuan(&copy, 6, 6, 0);
    c.m_pRTF = nullptr;
    char zx[80], zy[80];
    std::snprintf(zx, sizeof zx, "Ey的力臂 Zx = %.3f (m)", 2.0);
    std::snprintf(zy, sizeof zy, "Ex的力臂 Zy = %.3f (m)", c.m_fCaseZy);
    EXPECT_EQ(book.Has(zx) && book.Has(zy), k.arms) << k.kind << book.text;
    EXPECT_EQ(book.Has("      墙面坡侧:") && book.Has("      墙背坡侧:"), k.water != 0) << book.text;
    EXPECT_FALSE(book.Has("墙 底 面")) << book.text;
    EXPECT_TRUE(book.Has("\n      \x01" "02压应力验算满足") || book.Has("\n      \x01" "06压应力验算不满足")) << book.text;
    EXPECT_FALSE(book.Has("\n    \x01")) << book.text;
  }
}

}  // namespace

namespace {

// A 0.3 × 0.5 m toe step under the 2 × 6 m block: the step-top section shows the forces of the
// part above it (2 × 5.5 m = 11 m², 264 kN) between its pressure and its strength.
TEST(WallBetweenPiles, ToeStepSectionShowsTheForcesOfThePartAboveIt) {
  auto m = BlockWall(0);
  m->m_Qiang.m_nTaiJie = 1, m->m_Qiang.m_fB1 = 0.3f, m->m_Qiang.m_fH1 = 0.5f, m->m_Qiang.m_fB2 = 0, m->m_Qiang.m_fH2 = 0;
  WallRun r(std::move(m), 1);
  CZM_JiSuan_ZJQ& c = *r.wall.m_pCalc;
  RecordedBook book;
  c.m_pRTF = &book;
  c.YanSuan_ZJQ(1, 0);
  c.m_pRTF = nullptr;
  const size_t step = book.text.find("(六) 台顶截面强度验算"), strength = book.text.find("  [强度验算]");
  const size_t part = book.text.find("墙身截面积 = 11.000(m^2~)  重量 = 264.000 (kN)");
  ASSERT_NE(step, std::string::npos) << book.text;
  EXPECT_TRUE(step < part && part < strength) << book.text;
}

}  // namespace

namespace {

// The item's seismic set goes to the wall member by member, but for the standard it was built
// for and the railway coefficients of the other soil kinds, which keep the wall's own.
TEST(WallBetweenPiles, ConversionTakesTheSeismicSetButTheWallsOwnSoilKindCoefficients) {
  auto m = BlockWall(30);
  m->m_DiZhen.m_nHangYe = 3, m->m_DiZhen.m_fZhongYao = 1.3f, m->m_DiZhen.m_fKh[2] = 0.3f;
  for (int i = 0; i < 5; ++i) m->m_DiZhen.m_fCz_TL[i] = 0.5f + 0.1f * i;
  m->m_DiZhen.m_nFenBu = 1, m->m_DiZhen.m_fFenBuA = 1.5f;
  CZM_JiSuan_Qiang wall;
  wall.m_pData = m.get();
  CDTQ_ZhongLi w;
  const CDiZhenPara fresh = w.m_DiZhen;
  wall.Get_ZhongLiDTQ(&w);
  EXPECT_EQ(w.m_DiZhen.m_nHangYe, fresh.m_nHangYe);
  EXPECT_FLOAT_EQ(w.m_DiZhen.m_fZhongYao, 1.3f);
  EXPECT_FLOAT_EQ(w.m_DiZhen.m_fKh[2], 0.3f);
  EXPECT_FLOAT_EQ(w.m_DiZhen.m_fCz_TL[0], 0.5f);
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(w.m_DiZhen.m_fCz_TL[i], fresh.m_fCz_TL[i]) << i;
  EXPECT_EQ(w.m_DiZhen.m_nFenBu, 1);
  EXPECT_FLOAT_EQ(w.m_DiZhen.m_fFenBuA, 1.5f);
}

}  // namespace
