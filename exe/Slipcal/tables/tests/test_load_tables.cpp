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

// The slip-surface rows explain the rise and the choice of values; the
// strength columns say which values they are, in both layouts.
TEST_F(LoadTables, SlipSegmentTipsByLayout) {
  const std::string rise = "注意：\n    本软件通过矢高来定义滑动面是直线\n还是圆弧，当矢高为0时代表直线，否则\n代表圆弧。\n";
  const std::string uniform = "这是滑动面上的统一参数值。\n";
  CSlipcalData_DengHou d;
  d.m_nMuBiao = 1;
  CTabHuaMian t;
  t.m_pData = &d;
  t.ReSetCellData();
  auto tip = [&](int hang, int lie) { return std::string(t.GetHangLieTiShi(hang, lie)); };
  EXPECT_EQ(tip(1, 4), rise);
  EXPECT_EQ(tip(2, 5).rfind("注意：\n    通过此参数选择滑动面上的参数的取法。", 0), 0u);
  EXPECT_EQ(tip(1, 6), uniform);
  EXPECT_EQ(tip(1, 7), uniform);
  EXPECT_EQ(tip(1, 2), "");
  EXPECT_EQ(tip(1, 8), "无定义");
  EXPECT_EQ(tip(d.m_nHuaMianXianShu + 1, 4), "");
  // Ten columns where the code admits second strengths: the non-linear column first.
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nGuiFan = 3;
  t.ReSetCellData();
  EXPECT_EQ(tip(1, 6), "这是滑动面上的非线性指标值。\n");
  EXPECT_EQ(tip(1, 10), uniform);
  EXPECT_EQ(tip(1, 11), "无定义");
}

}  // namespace
