// Automatic design of the balance-weight and relief-shelf walls: the least
// shelf (or upper back slope) and toe step that pass every combination,
// checked again by the book.
#include <gtest/gtest.h>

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
