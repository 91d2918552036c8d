// Automatic design of the balance-weight wall: the least shelf (or upper back
// slope) and toe step that pass every combination, checked again by the book.
#include <gtest/gtest.h>

#include "murus/jisuan_hengzhong.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
// Railway rules with a train near the wall: four combinations, the worst governs the design.
CDTQ_HengZhong Trains(int target) {
  CDTQ_HengZhong w;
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

int Passes(CDTQ_HengZhong w) {
  w.m_nJiSuanMuBiao = 0;
  CDTQ_JiSuan_HengZhong j;
  if (j.JiSuan(w) != 1) return -1;
  return j.m_bAllOK;
}
}  // namespace

TEST(BalanceWeightDesign, TheDesignedWallPassesEveryCombinationAndNoLessWould) {
  wall_test::WorkFolder work;
  for (const int target : {0, 1}) {
    CDTQ_HengZhong w = Trains(target);
    // A wall too small for the trains (a narrow shelf, or a vertical upper back), whose upper wall
    // stands by itself.
    w.m_fB_Ding = 1.5f;
    if (target) w.m_fBeiPo_Shang = 0, w.m_fTaiKuan = 0.8f;
    else w.m_fTaiKuan = 0.4f;
    ASSERT_EQ(Passes(w), 0) << target;
    w.m_nJiSuanMuBiao = 1;
    CDTQ_JiSuan_HengZhong j;
    ASSERT_EQ(j.JiSuan(w), 1) << target << " " << j.m_strError.GetString();
    EXPECT_EQ(j.m_bAllOK, 1) << target;
    // The book recalculated on the designed section passes; one step less of the variable fails.
    CDTQ_HengZhong d = w;
    (target ? d.m_fBeiPo_Shang : d.m_fTaiKuan) = j.m_fSheJi_V;
    d.m_fB1 = j.m_fSheJi_B1, d.m_fH1 = j.m_fSheJi_H1, d.m_fB2 = d.m_fH2 = 0;
    EXPECT_EQ(Passes(d), 1) << target;
    const float step = target ? 0.001f : 0.01f;
    if (j.m_fSheJi_V >= step) {
      CDTQ_HengZhong less = d;
      (target ? less.m_fBeiPo_Shang : less.m_fTaiKuan) -= step;
      EXPECT_EQ(Passes(less), 0) << target << " at " << j.m_fSheJi_V;
    }
  }
}

TEST(BalanceWeightDesign, WithTheSwitchOffTheDesignOnlyChecks) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Trains(0);
  const float shelf = w.m_fTaiKuan;
  CDTQ_JiSuan_HengZhong j;
  EXPECT_EQ(j.ZiDongSheJi(&w), 1);
  EXPECT_FLOAT_EQ(w.m_fTaiKuan, shelf);
  CDTQ_HengZhong bad = Trains(0);
  bad.m_fH = bad.m_fH_Shang;
  EXPECT_EQ(j.ZiDongSheJi(&bad), 0);
}
