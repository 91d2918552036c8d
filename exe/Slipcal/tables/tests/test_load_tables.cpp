// The surcharge and given-slip-surface grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "slopemodel/SlipcalDengHou.h"
#include "tables/SlopeLoadTables.h"

namespace {

std::string Text(CEasyTableWnd& t, int hang, int lie) { return std::string(t.GetHangLieString(hang, lie)); }

class LoadTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "slipcal_loads";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) static QApplication app(argc, argv);
  }
};

TEST_F(LoadTables, SurchargeRowsWalkTheSegmentsAndFindTheirRecord) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 3;
  d.m_PoXian[0].m_nChaoZaiShu = 2;
  d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_PoXian[2].m_nChaoZaiShu = 1;
  CTabChaoZaiCanShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 3);
  EXPECT_EQ(Text(t, 1, 1), "1-1");
  EXPECT_EQ(Text(t, 2, 1), "1-2");
  EXPECT_EQ(Text(t, 3, 1), "3-1");
  int seg = -1, k = -1;
  ASSERT_EQ(t.GetChaoZaiWeiZhi(2, &seg, &k), 1);
  EXPECT_EQ(seg, 2);
  EXPECT_EQ(k, 0);
  EXPECT_EQ(t.GetChaoZaiWeiZhi(3, &seg, &k), 0);
  t.DealChangeData(3, 6, "400");
  EXPECT_FLOAT_EQ(d.m_PoXian[2].m_ChaoZai[0].m_fJiaoDu, 270.0f);
  t.DealChangeData(3, 6, "90");
  EXPECT_FLOAT_EQ(d.m_PoXian[2].m_ChaoZai[0].m_fJiaoDu, 90.0f);
  EXPECT_EQ(std::string(t.GetHangLieTiShi(1, 9)), "无定义");
  EXPECT_EQ(std::string(t.GetHangLieTiShi(4, 2)), "");
}

TEST_F(LoadTables, SlipSegmentsFollowTheMode) {
  CSlipcalData_DengHou d;
  d.m_nMuBiao = 1;  // residual force: the given surface is the user's
  d.m_nShengYuMuBiao = 2;
  d.m_bGaiBianC = 1;
  d.m_nKeDongBian = 2;
  CTabHuaMian t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(t.GetTableState(), 1);
  EXPECT_EQ(t.GetHangNum(), 5);
  EXPECT_EQ(Text(t, 2, 6), "---");  // the cohesion solved for
  EXPECT_EQ(Text(t, 2, 7), "30.000");
  t.DealChangeData(1, 4, "10");
  EXPECT_NEAR(d.m_HuaMianXian[0].m_fShiGao, 0.5f * std::hypot(3.0f, 0.5f), 1e-5f);

  // Safety factor on a given polyline: no rises, the surface ends on the ground.
  CSlipcalData_DengHou p;
  p.m_nHuaMian = 2;
  p.m_nZheXianMuBiao = 0;
  p.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  CTabHuaMian tp;
  tp.m_pData = &p;
  tp.ReSetCellData();
  EXPECT_EQ(Text(tp, 1, 4), "---");
  EXPECT_FALSE(tp.CanEdit(5, 3));
  tp.DealChangeData(1, 2, "4");
  float x = p.m_fHuaMianX0, y = p.m_fHuaMianY0;
  for (int i = 0; i < p.m_nHuaMianXianShu; ++i) {
    x += p.m_HuaMianXian[i].m_fDx;
    y += p.m_HuaMianXian[i].m_fDy;
  }
  EXPECT_NEAR(y, p.Get_XsY(x, 0), 1e-4f);

  // A circle in the safety-factor target: locked.
  CSlipcalData_DengHou c;
  CTabHuaMian tc;
  tc.m_pData = &c;
  tc.ReSetCellData();
  EXPECT_EQ(tc.GetTableState(), 2);
}

}  // namespace
