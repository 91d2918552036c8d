// Automatic design of the balance-weight and relief-shelf walls: the least
// shelf (or upper back slope) and toe step that pass every combination,
// checked again by the book.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
// Railway rules with a train near the wall: four combinations, the worst governs the design.
template <class W>
W Trains(int target) {
  W w;
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 0.5f + 6 * i, t.m_fB0 = 3.5f, t.m_fH0 = 2.0f;
  }
  w.m_nSheJiTiaoZheng = target;
  return w;
}

template <class J, class W>
int Passes(W w) {
  w.m_nJiSuanMuBiao = 0;
  J j;
  if (j.JiSuan(w) != 1) return -1;
  return j.m_bAllOK;
}

// For both targets: a wall too small for the trains (a narrow shelf, or a vertical upper back)
// whose upper wall stands by itself, designed; the designed section passes, one step less fails.
template <class J, class W>
void DesignCase(const char* name, float W::*shelf, float narrow, float bearing, std::initializer_list<int> targets) {
  for (const int target : targets) {
    W w = Trains<W>(target);
    w.m_fB_Ding = 1.5f, w.m_fChengZaiLi = bearing;
    if (target) w.m_fBeiPo_Shang = 0, w.*shelf = 2 * narrow;
    else w.*shelf = narrow;
    ASSERT_EQ((Passes<J, W>(w)), 0) << name << " " << target;
    w.m_nJiSuanMuBiao = 1;
    J j;
    ASSERT_EQ(j.JiSuan(w), 1) << name << " " << target << " " << j.m_strError.GetString();
    EXPECT_EQ(j.m_bAllOK, 1) << name << " " << target;
    W d = w;
    (target ? d.m_fBeiPo_Shang : d.*shelf) = j.m_fSheJi_V;
    d.m_fB1 = j.m_fSheJi_B1, d.m_fH1 = j.m_fSheJi_H1, d.m_fB2 = d.m_fH2 = 0;
    EXPECT_EQ((Passes<J, W>(d)), 1) << name << " " << target;
    const float step = target ? 0.001f : 0.01f;
    if (j.m_fSheJi_V >= step) {
      W less = d;
      (target ? less.m_fBeiPo_Shang : less.*shelf) -= step;
      EXPECT_EQ((Passes<J, W>(less)), 0) << name << " " << target << " at " << j.m_fSheJi_V;
    }
  }
}
}  // namespace

TEST(ShelfWallDesign, TheDesignedWallPassesEveryCombinationAndNoLessWould) {
  wall_test::WorkFolder work;
  DesignCase<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight", &CDTQ_HengZhong::m_fTaiKuan, 0.4f, 500, {0, 1});
  // A longer relief shelf moves the resultant toward the heel: this wall is sized by its upper back.
  DesignCase<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf", &CDTQ_XieHeBan::m_fXieHeBanChang, 0.4f, 500, {1});
}

TEST(ShelfWallDesign, WithTheSwitchOffTheDesignOnlyChecks) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Trains<CDTQ_HengZhong>(0);
  const float shelf = w.m_fTaiKuan;
  CDTQ_JiSuan_HengZhong j;
  EXPECT_EQ(j.ZiDongSheJi(&w), 1);
  EXPECT_FLOAT_EQ(w.m_fTaiKuan, shelf);
  CDTQ_XieHeBan bad = Trains<CDTQ_XieHeBan>(0);
  bad.m_fH = bad.m_fH_Shang;
  CDTQ_JiSuan_XieHeBan x;
  EXPECT_EQ(x.ZiDongSheJi(&bad), 0);
}

namespace {
// A wall of the trains on a foundation block, its block given oddly: a slab 1 m thick and 1 m long
// without a key, five steps of 2 m; the ground crosses at 15°.
template <class W>
W OnBlock(int kind, int target, float W::*shelf) {
  W w = Trains<W>(target);
  w.m_fB_Ding = 1.5f, w.m_fChengZaiLi = 500, w.*shelf = 0.4f;
  if (target) w.m_fBeiPo_Shang = 0, w.*shelf = 0.8f;
  w.m_nJiChuLeiXing = kind;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 1.0f, s.m_fGenBuGao = 1.0f, s.m_fDuanTouGao = 1.0f, s.m_fSunTouKuan = s.m_fSunTouGao = 0;
  s.m_fJianYingLi = 1, s.m_fZhuLaYingLi = 0.5f;
  CDTQJc_TaiJie& f = w.m_JcTaiJie;
  f.m_fD1 = 0.3f, f.m_fD2 = 0.4f, f.m_fJinBian = 0.2f, f.m_fZhongBian = 0.1f, f.m_fJiXiongPoDu = 0.25f;
  f.m_nJieShu = 5, f.m_nMaoGanNum = 0;
  for (int i = 0; i < 5; ++i) f.m_fH[i] = 2, f.m_fB[i] = 0.5f;
  w.m_fHengPoJiao = 15;
  w.m_nJiSuanMuBiao = 1;
  return w;
}

// The slab starts from the least one (toe 0.3, root 0.35, end 0.3, key 0.1 by 0.1) and grows by
// the check that fails: the key for its width (0.1 m is too narrow for the trains' thrust), the
// toe for the foundation soil (of the allowable bearing given); the shelf or the upper back for
// the others. The designed wall passes every combination when checked again.
template <class J, class W>
void SlabCase(const char* name, int target, float W::*shelf, bool toeGrows, float bearing) {
  W w = OnBlock<W>(1, target, shelf);
  w.m_fChengZaiLi = bearing;
  J j;
  ASSERT_EQ(j.ZiDongSheJi(&w), 1) << name << " " << j.m_strError.GetString();
  const CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  EXPECT_GT(s.m_fSunTouKuan, 0.1f + 0.5f) << name;
  EXPECT_FLOAT_EQ(s.m_fSunTouGao, s.m_fSunTouKuan) << name;
  EXPECT_GE(s.m_fGenBuGao, 0.35f - 1e-5f) << name;
  EXPECT_NEAR(s.m_fGenBuGao - s.m_fDuanTouGao, 0.05f, 1e-4) << name;
  if (toeGrows) {
    EXPECT_GT(s.m_fXuanTiaoChang, 0.3f + 0.5f) << name;
  } else {
    EXPECT_NEAR(s.m_fXuanTiaoChang, 0.3f, 1e-5) << name;
  }
  EXPECT_TRUE(wall_test::LogHas("基础,验算不满足 !")) << name;
  EXPECT_EQ((Passes<J, W>(w)), 1) << name;
}

// The steps are sized under the designed wall from the cross slope: reach r = d1 + toe margin +
// B − d2 = B + 0.1 m, height tan 15°·r / (1 − 0.25·tan 15°) to 0.1 m, one step below 2.5 m.
template <class J, class W>
void StepsCase(const char* name, int target, float W::*shelf, int heel, int toe) {
  W w = OnBlock<W>(2, target, shelf);
  J j;
  ASSERT_EQ(j.ZiDongSheJi(&w), 1) << name << " " << j.m_strError.GetString();
  float x[40], y[40];
  ASSERT_GT(w.GetQiangJiaoDian(x, y), heel);
  const double t = std::tan(15 * 3.14159265 / 180), r = x[heel] - x[toe] + 0.1;
  const double Hf = std::round((t * r / (1 - 0.25 * t) * 1000 + 5) / 100) * 0.1;
  ASSERT_LE(Hf, 2.5) << name;
  EXPECT_EQ(w.m_JcTaiJie.m_nJieShu, 1) << name;
  EXPECT_NEAR(w.m_JcTaiJie.m_fH[0], Hf, 1e-4) << name;
  EXPECT_EQ((Passes<J, W>(w)), 1) << name;
}
}  // namespace

TEST(ShelfWallDesign, ASlabStartsAtTheLeastAndGrowsWhatItsFailingCheckAsks) {
  wall_test::WorkFolder work;
  // Soil of 300 kPa under the balance-weight wall's slab, which the least toe overloads.
  SlabCase<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight", 0, &CDTQ_HengZhong::m_fTaiKuan, true, 300);
  SlabCase<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf", 1, &CDTQ_XieHeBan::m_fXieHeBanChang, false, 500);
}

TEST(ShelfWallDesign, StepsAreSizedUnderTheDesignedWall) {
  wall_test::WorkFolder work;
  StepsCase<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight", 0, &CDTQ_HengZhong::m_fTaiKuan, 6, 8);
  StepsCase<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf", 1, &CDTQ_XieHeBan::m_fXieHeBanChang, 8, 10);
}
