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
#include <vector>

#include "drawkit3d/base_sgt.h"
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

// The number the book prints after the first of the keys, each key looked for after the one before.
float Number(const std::string& text, std::initializer_list<const char*> keys) {
  size_t at = 0;
  for (const char* k : keys) {
    at = text.find(k, at);
    if (at == std::string::npos) return NAN;
    at += std::string(k).size();
  }
  float v = NAN;
  return std::sscanf(text.c_str() + at, " %f", &v) == 1 ? v : NAN;
}

// Runs one case of the wall into a book and leaves the calculation for inspection.
struct WallRun {
  std::unique_ptr<CCapdesignData> model;
  CZM_JiSuan_Qiang wall;
  std::unique_ptr<CDTQ_ZhongLi> gravity = std::make_unique<CDTQ_ZhongLi>();
  RecordedBook book;
  WallRun(std::unique_ptr<CCapdesignData> m, int kind) : model(std::move(m)) {
    wall.m_pData = model.get();
    wall.Get_ZhongLiDTQ(gravity.get());
    CZM_JiSuan_ZJQ& c = wall.m_Calc;
    c.m_pData = model.get();
    c.m_pRTF = nullptr;
    c.m_fHuaMianH = model->m_fHuaXianY0 - model->m_Zhuang.m_fL1;
    c.m_pZhongLi = gravity.get();
    c.Set_RongXuYingLi(gravity.get());
    c.m_nCurGK = 0;
    c.m_pRTF = &book;
    c.JiSuan_OneZuhe(nullptr, kind, 1);
    c.m_pRTF = nullptr;
  }
  float Kc() const { return Number(book.text, {"滑移验算", "Kc ="}); }
  float K0() const { return Number(book.text, {"倾覆验算", "K0 ="}); }
  float e() const { return Number(book.text, {"作用于基底的合力偏心距验算", "e="}); }
  float Toe() const { return Number(book.text, {"基底压应力: 趾部="}); }
  float Heel() const { return Number(book.text, {"基底压应力: 趾部=", "踵部="}); }
  const CZM_JiSuan_ZJQ& calc() const { return wall.m_Calc; }
};

TEST(WallBetweenPiles, ConversionKeepsTheBlockAndItsWeight) {
  WallRun r(BlockWall(30), 0);
  const CZM_JiSuan_ZJQ& c = r.calc();
  EXPECT_NEAR(c.m_fQiangShen_A, 12, 1e-4);
  EXPECT_NEAR(c.m_fQiangShen_W, 288, 1e-3);
  EXPECT_NEAR(c.m_fQiangShen_X - c.m_fQiangDi_X2, 1, 1e-4);
  EXPECT_NEAR(c.m_fQiangDi_B, 2, 1e-5);
  EXPECT_NEAR(c.m_fG_DingTu, 0, 1e-4);  // level ground at the wall top: nothing rests on it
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
  EXPECT_NEAR(r.Kc(), k.Kc, 1e-3 * k.Kc);
  EXPECT_NEAR(r.K0(), k.K0, 1e-3 * k.K0);
  EXPECT_NEAR(r.e(), k.e, 1e-3);
  EXPECT_NEAR(r.Toe(), k.toe, 0.5);
  EXPECT_NEAR(r.Heel(), k.heel, 0.5);
  EXPECT_EQ(c.m_bOK_HuaYi, k.slides);
  EXPECT_EQ(c.m_bOK_QingFu, k.overturns);
  EXPECT_EQ(c.m_bOK_DiJi, k.eccentric);
  // The thrust enters as added forces, never as the case's earth pressure.
  EXPECT_FLOAT_EQ(c.m_fEx, 0);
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
  EXPECT_NEAR(c.m_fEx, 108, 0.6);
  EXPECT_NEAR(c.m_fZy, 2, 0.02);
  EXPECT_NEAR(r.Kc(), 0.5 * 288 / 108, 0.01);
  EXPECT_NEAR(r.K0(), 288.0 / 216, 0.01);
  EXPECT_EQ(c.m_bOK_HuaYi, 1);  // 1.333 > 1.3
  EXPECT_EQ(c.m_bOK_QingFu, 0);  // 1.333 < 1.6
  EXPECT_NEAR(r.e(), 1 - 72.0 / 288, 0.01);
}

// A wall 9 m high stands 1 m in the ground in front of the pile (free length 8 m): the
// passive pressure of that cover pushes it back at the height its calculation found.
TEST(WallBetweenPiles, PassiveCoverInFrontActsAtItsPointOfAction) {
  auto m = BlockWall(0);
  m->m_Qiang.m_fH = 9;
  WallRun r(std::move(m), 1);
  const CZM_JiSuan_TYL& t = r.calc().m_TuYaLi;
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
  EXPECT_EQ(r.calc().m_bOK_DiJi, 0);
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
  EXPECT_NEAR(c.m_fEx, 108 * (5.5 / 6) * (5.5 / 6), 1.0);
  EXPECT_NEAR(c.m_fZy, 5.5 / 3, 0.03);
}

TEST(WallBetweenPiles, MomentOnTheWallTurnsItWithoutPushingIt) {
  // A dead-load moment of 50 kN·m (anticlockwise, the sense the thrust overturns in) on the top.
  auto m = BlockWall(30);
  m->m_Qiang.m_nFuJiaLiNum = 1;
  CFuJiaLi_JieGou& L = m->m_Qiang.m_FuJiaLi[0];
  L.m_nLeiXing = 0, L.m_nXingShi = 1, L.m_fX = 0, L.m_fY = 0, L.m_fP = 100, L.m_fM = 50;
  WallRun r(std::move(m), 0);
  EXPECT_NEAR(r.Kc(), 4.8, 1e-3);  // no force: sliding as before
  EXPECT_NEAR(r.e(), 1 - (288 - 90 - 50) / 288.0, 1e-3);
}

}  // namespace

namespace {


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
    CZM_JiSuan_ZJQ& c = r.wall.m_Calc;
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
    CZM_JiSuan_ZJQ& c = r.wall.m_Calc;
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
    CZM_JiSuan_ZJQ& c = r.wall.m_Calc;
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
    CZM_JiSuan_ZJQ& c = r.wall.m_Calc;
    RecordedBook book;
    c.m_pRTF = &book;
    CDTQ_ZhongLi copy(*r.gravity);
    c.JieMian_YanSuan(&copy, 6, 6, 0);
    c.m_pRTF = nullptr;
    char zx[80], zy[80];
    std::snprintf(zx, sizeof zx, "Ey的力臂 Zx = %.3f (m)", 2.0);
    std::snprintf(zy, sizeof zy, "Ex的力臂 Zy = %.3f (m)", c.m_fZy);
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
  CZM_JiSuan_ZJQ& c = r.wall.m_Calc;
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

namespace {

// The block 10 m high on a pile with 8 m free length: 2 m of cover soil in front of the wall.
std::unique_ptr<CCapdesignData> CoveredBlock() {
  auto m = BlockWall(0);
  m->m_Qiang.m_fH = 10;
  return m;
}

// The passive force in front is one added force of its whole resultant at its height above the
// wall base, inclined by atan(Ex/Ey) as its angle field receives it (0 for the level Rankine force).
TEST(WallBetweenPilesCases, PassiveForceInFrontActsAtItsHeightWithItsInclination) {
  WallRun r(CoveredBlock(), 1);
  const CZM_JiSuan_ZJQ& c = r.calc();
  const CTYL_Res& p = c.m_TuYaLi.m_ResQQ;
  ASSERT_GT(p.fEa, 1.0f);
  ASSERT_GT(r.gravity->m_nWaiLiNum, 0);
  const CDTQ_WaiLi& f = r.gravity->m_WaiLi[r.gravity->m_nWaiLiNum - 1];
  const float expected = std::atan(std::fabs(p.fEy) > 0.000001f ? p.fEx / p.fEy : 0.0f);
  EXPECT_FLOAT_EQ(f.m_fJiao, expected);
  EXPECT_FLOAT_EQ(f.m_fP, p.fEa);
  EXPECT_FLOAT_EQ(f.m_fX, 0);
  // The front record keeps no point of action; the force stands where the calculation put it.
  const float zy = c.m_TuYaLi.m_fZy;
  EXPECT_FLOAT_EQ(f.m_fY, -(10 - zy));
  EXPECT_GT(zy, 0.0f);
  EXPECT_LT(zy, 2.0f);  // within the 2 m of cover
}

// With the active pressure left out, only the passive force in front acts along the base: the
// sliding force is negative, the divisor 0.00001 gives a huge factor and the wall passes.
TEST(WallBetweenPilesCases, AWallPushedBackByThePassiveForcePassesSliding) {
  auto m = CoveredBlock();
  m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][0][4].m_bCanYu = 0;
  WallRun r(std::move(m), 1);
  CZM_JiSuan_ZJQ& c = r.wall.m_Calc;
  RecordedBook book;
  c.m_pRTF = &book;
  auto T1 = std::make_unique<CDTQ_ZhongLi>(*r.gravity);
  EXPECT_EQ(c.HuaYi_YanSuan(1, T1.get()), 1);
  c.m_pRTF = nullptr;
  EXPECT_GT(Number(book.text, {"滑移验算", "Kc ="}), 1e6f);
  EXPECT_TRUE(book.Has("\x01" "02滑移验算满足: Kc =  ")) << book.text;
  EXPECT_FALSE(book.Has("滑移力为负值")) << book.text;
}

// Each case writes its allowable values into the wall's own combination record as well.
TEST(WallBetweenPilesCases, TheCasesAllowableValuesReachTheWallsCombinationRecord) {
  struct Row {
    int kind;
    float Kc, K0;
  };
  for (const Row& w : {Row{0, 1.3f, 1.6f}, Row{2, 1.1f, 1.2f}}) {
    auto m = BlockWall(30);
    m->m_nDiQu = 2, m->m_nLieDu = 2;
    WallRun r(std::move(m), w.kind);
    EXPECT_FLOAT_EQ(r.gravity->m_ZuHe[0].m_fXiShuA, w.Kc) << w.kind;
    EXPECT_FLOAT_EQ(r.gravity->m_ZuHe[0].m_fXiShuB, w.K0) << w.kind;
    EXPECT_FLOAT_EQ(r.calc().m_fKc, w.Kc) << w.kind;
  }
}

// The case sketch holds what the case's own pressure routine draws at the origin, nothing more:
// without the active pressure nothing is drawn; with it, the figure of the earth pressure alone.
TEST(WallBetweenPilesCases, TheCaseSketchIsThePressureFigureAtTheOrigin) {
  auto run = [](bool active, std::unique_ptr<CBase_SGT>& sketch, std::unique_ptr<CBase_SGT>& alone) {
    auto m = BlockWall(0);
    m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][0][4].m_bCanYu = active ? 1 : 0;
    WallRun r(std::move(m), 1);
    CZM_JiSuan_ZJQ& c = r.wall.m_Calc;
    sketch.reset(NewMemDxf());
    c.JiSuan_OneZuhe(sketch.get(), 1, 1);
    alone.reset(NewMemDxf());
    c.m_TuYaLi.Draw_TYL_QH(0, 0, alone.get());
  };
  std::unique_ptr<CBase_SGT> sketch, alone;
  run(false, sketch, alone);
  EXPECT_EQ(sketch->GetEntityCount(), 0);
  run(true, sketch, alone);
  ASSERT_GT(alone->GetEntityCount(), 0);
  EXPECT_EQ(sketch->GetEntityCount(), alone->GetEntityCount());
  const CFRect a = sketch->GetFRect(), b = alone->GetFRect();
  EXPECT_FLOAT_EQ(a.left, b.left);
  EXPECT_FLOAT_EQ(a.right, b.right);
  EXPECT_FLOAT_EQ(a.top, b.top);
  EXPECT_FLOAT_EQ(a.bottom, b.bottom);
}

}  // namespace

namespace {

// The list of loads considered names each entry by its own name, "结构" read as "墙", and in the
// seismic cases the sides as their seismic forms; an entry outside the case is not listed.
TEST(WallBetweenPilesCases, TheLoadsConsideredNameEachEntryAsTheCaseReadsIt) {
  struct Row {
    int kind;
    const char* listed;
    const char* absent;
  };
  for (const Row& w : {Row{0, "       墙后滑坡推力,  \t调整系数 ＝ 1.000\n", "水平地震惯性力"},
                       Row{2, "       墙后地震滑坡推力,  ", "墙后地震主动土压力"},
                       Row{2, "       水平地震惯性力,  ", "墙前地震被动土压力"},
                       Row{1, "       墙上恒载(自定),  ", "墙后滑坡推力"}}) {
    auto m = BlockWall(30);
    m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][0][2].m_strName = "结构上恒载(自定)";
    WallRun r(std::move(m), 0);
    RecordedBook book;
    r.wall.m_Calc.Out_KaoLvHeZai(&book, w.kind);
    EXPECT_TRUE(book.Has(w.listed)) << w.kind << book.text;
    EXPECT_FALSE(book.Has(w.absent)) << w.kind << book.text;
  }
}

}  // namespace

namespace {

// Layers above the fixing point of 3, 4 and 5 m (friction 20, 25, 30, listed upward) and of the
// fixed length 1.5 and 2 m (35, 40, listed downward) on a pile of 8 + 2 m: the wall's fill layers
// from its base up to its top, the uppermost first, and the soil under its base.
TEST(WallBetweenPilesConversion, LayersFromTheWallBaseToItsTopAndTheSoilBelow) {
  struct Row {
    float H;
    std::vector<float> thick, fai;
    float ground;  // friction angle of the soil under the base
  };
  const Row rows[] = {
      {10, {3, 4, 3}, {30, 25, 20}, 35},     // base at the fixing point: the first fixed-length layer
      {11, {3, 4, 3, 1}, {30, 25, 20, 35}, 35},  // 1 m below it: the first fixed-length layer cut there
      {5, {3, 4}, {30, 25}, 25},  // base 5 m above it: the 4 m layer it stands in is taken whole
  };
  for (const Row& w : rows) {
    auto m = BlockWall(0);
    m->m_Qiang.m_fH = w.H;
    m->m_nTuCengNum = 3, m->m_nQianGuNum = 2;
    const float t[3] = {3, 4, 5}, f[3] = {20, 25, 30}, tq[2] = {1.5f, 2}, fq[2] = {35, 40};
    for (int i = 0; i < 3; ++i) m->m_TuCeng[i].m_fHou = t[i], m->m_TuCeng[i].m_fFai = f[i];
    for (int i = 0; i < 2; ++i) m->m_QianGu[i].m_fHou = tq[i], m->m_QianGu[i].m_fFai = fq[i];
    CZM_JiSuan_Qiang wall;
    wall.m_pData = m.get();
    auto g = std::make_unique<CDTQ_ZhongLi>();
    wall.Get_ZhongLiDTQ(g.get());
    ASSERT_EQ(g->m_nTuCengNum, static_cast<int>(w.thick.size())) << w.H;
    for (size_t i = 0; i < w.thick.size(); ++i) {
      EXPECT_NEAR(g->m_TuCeng[i].m_fHou, w.thick[i], 1e-5) << w.H << " layer " << i;
      EXPECT_FLOAT_EQ(g->m_TuCeng[i].m_fFai, w.fai[i]) << w.H << " layer " << i;
    }
    EXPECT_EQ(g->m_bFenCengTianTu, 1) << w.H;
    EXPECT_FLOAT_EQ(g->m_fTianTu_Fai, 30) << w.H;
    EXPECT_FLOAT_EQ(g->m_fDiJi_Fai, w.ground) << w.H;
  }
}

// One fill record switches the layered fill off; a wall top narrower than the pile puts a level
// segment of their difference in front of the ground line; a dry site has both levels at −1000.
TEST(WallBetweenPilesConversion, OneLayerANarrowTopAndADrySite) {
  auto m = BlockWall(0);
  m->m_Qiang.m_fZhuangQiangJu = 0, m->m_Qiang.m_fDingKuan = 1;  // pile 1.5 m across the row
  CZM_JiSuan_Qiang wall;
  wall.m_pData = m.get();
  auto g = std::make_unique<CDTQ_ZhongLi>();
  wall.Get_ZhongLiDTQ(g.get());
  EXPECT_EQ(g->m_nTuCengNum, 1);
  EXPECT_EQ(g->m_bFenCengTianTu, 0);
  ASSERT_EQ(g->m_nPoXianNum, 2);
  EXPECT_FLOAT_EQ(g->m_PoXian[0].m_fDx, 0.5f);
  EXPECT_FLOAT_EQ(g->m_PoXian[0].m_fDy, 0);
  EXPECT_FLOAT_EQ(g->m_PoXian[1].m_fDx, 30);
  EXPECT_FLOAT_EQ(g->m_fPoQiShiJuLi, 0);
  EXPECT_FLOAT_EQ(g->m_fShuiWei_Nei, -1000);
  EXPECT_FLOAT_EQ(g->m_fShuiWei_Wai, -1000);
}

}  // namespace

namespace {

// A battered face puts the wall toe 1.5 m in front of the face top. The slab (1 m overhang,
// 0.5 m thick, level) spans from 1 m in front of the toe to the heel, 3.5 m behind it: its
// centroid lies (3.5 + 1) / 2 = 2.25 m from the slab toe, the lever its weight resists with.
TEST(WallBetweenPilesSlab, TheSlabsWeightActsAtItsCentroidFromTheSlabToe) {
  auto m = BlockWall(30);
  CZM_Qiang& q = m->m_Qiang;
  q.m_fMianPo = 0.25f;
  q.m_nJiChu = 1, q.m_fBanTiaoChu = 1, q.m_fBanGenGao = 0.5f, q.m_fBanDuanGao = 0.5f, q.m_fJiChuGama = 25;
  q.m_fSunKuan = 0, q.m_fSunGao = 0, q.m_fBanFy = 300, q.m_fBanZhuLa = 0.5f, q.m_fBanJian = 0.4f, q.m_fBanBaoHu = 50;
  WallRun r(std::move(m), 0);
  EXPECT_NEAR(Number(r.book.text, {"基础重心距离基础趾点的水平距离 ="}), 2.25, 1e-3) << r.book.text;
  EXPECT_NEAR(Number(r.book.text, {"基础重量 Wj="}), 4.5 * 0.5 * 25, 1e-2);
}

}  // namespace

namespace {

// The outline runs over the toe steps: 7 corners without steps, 9 with one, 11 with two.
TEST(WallBetweenPilesCases, TheOutlineHasACornerPairForEachToeStep) {
  struct Row {
    int steps;
    float b2, h2;
    int corners;
  };
  for (const Row& w : {Row{0, 0, 0, 7}, Row{1, 0, 0, 9}, Row{1, 0.3f, 0.5f, 11}}) {
    auto m = BlockWall(0);
    m->m_Qiang.m_nTaiJie = w.steps, m->m_Qiang.m_fB1 = 0.3f, m->m_Qiang.m_fH1 = 0.5f;
    m->m_Qiang.m_fB2 = w.b2, m->m_Qiang.m_fH2 = w.h2;
    WallRun r(std::move(m), 1);
    float x[11], y[11];
    EXPECT_EQ(r.calc().Get_QiangJiaoDian(x, y), w.corners) << w.steps << " " << w.b2;
    EXPECT_FLOAT_EQ(y[6], -6) << "the toe at the wall base";
  }
}

// The back-side level of a case is where the water line behind the pile meets the wedge behind
// the wall: a level water line 3 m below the wall top gives that level, none leaves −1000.
TEST(WallBetweenPilesCases, TheBackWaterLevelIsWhereTheWaterLineMeetsTheWedge) {
  for (int segments : {0, 1}) {
    auto m = BlockWall(0);
    m->m_fShuiXianY0 = 5;  // 5 m above the ground in front: 3 m below the pile top
    m->m_nShuiXianNum = segments;
    if (segments) m->m_ShuiXian[0].m_fDx = 50, m->m_ShuiXian[0].m_fDy = 0;
    WallRun r(std::move(m), 1);
    const float level = r.wall.m_Calc.Get_ShuiWei_PoLie(0.5f);
    if (segments)
      EXPECT_NEAR(level, -3, 1e-4);
    else
      EXPECT_FLOAT_EQ(level, -1000);
  }
}

}  // namespace

namespace {

// A site that is not seismic has the thrust and the Coulomb case; a seismic one both again with
// earthquake, the names also in the wall's combination records.
TEST(WallBetweenPilesCases, TwoCasesOrFourOnASeismicSite) {
  struct Row {
    int area;
    std::vector<std::string> names;
  };
  for (const Row& w : {Row{0, {"剩余下滑力", "库仑土压力"}},
                       Row{2, {"剩余下滑力(一般)", "库仑土压力(一般)", "剩余下滑力(地震)", "库仑土压力(地震)"}}}) {
    auto m = BlockWall(30);
    m->m_nDiQu = w.area, m->m_nLieDu = 2;
    WallRun r(std::move(m), 0);
    int kinds[20] = {};
    CString names[20];
    ASSERT_EQ(r.wall.m_Calc.Get_GongKuang_ZJQ(r.gravity.get(), kinds, names), static_cast<int>(w.names.size()));
    for (size_t i = 0; i < w.names.size(); ++i) {
      EXPECT_EQ(kinds[i], static_cast<int>(i));
      EXPECT_EQ(std::string(names[i].GetString()), w.names[i]);
      EXPECT_EQ(std::string(r.gravity->m_ZuHe[i].m_strZuHeMing.GetString()), w.names[i]);
    }
  }
}

}  // namespace

namespace {

// Water 2 m below the top of the 6 m wall, 4 m deep on its battered face: with the hydrostatic entry left out and the uplift in, the
// horizontal water components are 0 and the vertical ones keep the uplift factor (1.5 here).
TEST(WallBetweenPilesForces, WithoutHydrostaticPressureOnlyTheVerticalWaterStays) {
  auto make = [](int hydrostatic) {
    auto m = BlockWall(30);
    m->m_nDiQu = 1;
    m->m_Qiang.m_fMianPo = 0.25f;
    m->m_fShuiWeiQian = 6, m->m_fShuiXianY0 = 6;  // 2 m below the wall top on both sides
    m->m_nShuiXianNum = 1, m->m_ShuiXian[0].m_fDx = 50, m->m_ShuiXian[0].m_fDy = 0;
    CLoadOne* row = m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][0];
    row[9].m_bCanYu = hydrostatic;
    row[10].m_fTiaoZheng = 1.5f;
    return m;
  };
  WallRun with(make(1), 0), without(make(0), 0);
  const CZM_JiSuan_ZJQ &a = with.calc(), &b = without.calc();
  ASSERT_GT(std::fabs(a.m_ShuiMian[kPx]), 1.0f);
  ASSERT_GT(std::fabs(a.m_ShuiMian[kPy]), 1.0f);
  for (const float* g : {b.m_ShuiMian, b.m_ShuiBei, b.m_ShuiDi}) EXPECT_FLOAT_EQ(g[kPx], 0);
  EXPECT_FLOAT_EQ(b.m_ShuiMian[kPy], a.m_ShuiMian[kPy]);
  EXPECT_FLOAT_EQ(b.m_ShuiDi[kPy], a.m_ShuiDi[kPy]);
  // Face water 4 m deep on 1:0.25: 10·4²/2 = 80 kN level, its vertical part 20 kN × 1.5.
  EXPECT_NEAR(std::fabs(a.m_ShuiMian[kPx]), 80, 1e-3);
  EXPECT_NEAR(std::fabs(a.m_ShuiMian[kPy]), 20 * 1.5, 1e-3);
}

}  // namespace

namespace {

// Each case starts from its own earth pressure: a Coulomb case whose active-pressure entry is
// left out has no pressure diagram, so the section above the toe steps gets none, not the
// landslide's diagram of the thrust case calculated just before it.
TEST(WallBetweenPilesCases, ACaseWithoutEarthPressureTakesNoDiagramFromTheCaseBefore) {
  auto m = BlockWall(60);
  m->m_Qiang.m_nTaiJie = 1, m->m_Qiang.m_fB1 = 0.3f, m->m_Qiang.m_fH1 = 0.5f, m->m_Qiang.m_fB2 = 0, m->m_Qiang.m_fH2 = 0;
  m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][0][4].m_bCanYu = 0;
  WallRun r(std::move(m), 0);
  CZM_JiSuan_ZJQ& c = r.wall.m_Calc;
  ASSERT_GT(c.m_nFenBu, 1) << "the thrust case leaves its diagram";
  RecordedBook coulomb;
  c.m_pRTF = &coulomb;
  c.JiSuan_OneZuhe(nullptr, 1, 1);
  c.m_pRTF = nullptr;
  EXPECT_EQ(c.m_nFenBu, 0);
  EXPECT_FLOAT_EQ(Number(coulomb.text, {"扩展台阶以上的土压力", "Ea="}), 0) << coulomb.text;
}

}  // namespace
