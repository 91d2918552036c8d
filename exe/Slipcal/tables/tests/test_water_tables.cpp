// The water grids: what each design code and period lets the user enter,
// and the water line before drawdown edited apart from the current one.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "slopemodel/SlipcalDengHou.h"
#include "tables/SlopeWaterTables.h"

namespace {

std::string Text(CEasyTableWnd& t, int hang, int lie) { return std::string(t.GetHangLieString(hang, lie)); }

class WaterTables : public ::testing::Test {
 protected:
  // Qt allows one application object per process, so an existing one is reused; it also refers to
  // argc and argv for its whole life, hence the statics.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "slipcal_water";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) static QApplication app(argc, argv);
  }
};

TEST_F(WaterTables, WithoutWaterOnlyTheSwitchIsOffered) {
  CSlipcalData_DengHou d;
  CTabShuiCanShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  // Row 4 is left out because its content hangs on the design code and the pore pressure need, not
  // on the water switch alone.
  for (int row : {2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(Text(t, row, 2), "---") << row;
  EXPECT_TRUE(t.CanEdit(1, 2));
  // Row 8 is plain text now, bound to no field, so the typed 4 must not reach the start point.
  t.DealChangeData(8, 2, "4");
  EXPECT_FLOAT_EQ(d.m_fShuiXianX0, 0.0f);
  CTabShuiMianXian rows;
  rows.m_pData = &d;
  rows.ReSetCellData();
  EXPECT_EQ(rows.GetHangNum(), 6);
  EXPECT_EQ(rows.GetCell(1, 2)->GetState(), 2);
}

TEST_F(WaterTables, DamCodeLocksItsChoicesAndHidesTheLineWhileBuilding) {
  CSlipcalData_DengHou d;
  d.m_nGuiFan = 2;
  d.m_bKaoLvShui = 1;
  d.m_nGongQi = 1;
  CTabShuiCanShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  // Filling the grid itself writes this flag into the data; nothing was typed.
  EXPECT_EQ(d.m_bWaiCeJingShuiYa, 1);
  EXPECT_EQ(t.GetCell(1, 2)->GetState(), 2);
  EXPECT_EQ(t.GetCell(3, 2)->GetState(), 2);
  EXPECT_EQ(t.GetCell(5, 2)->GetState(), 2);
  EXPECT_EQ(Text(t, 7, 2), "---");
  CTabShuiMianXian rows;
  rows.m_pData = &d;
  rows.ReSetCellData();
  // The default six segments stay in the data; only the grid shows none.
  EXPECT_EQ(rows.GetHangNum(), 0);
}

TEST_F(WaterTables, BuildingSlopeCodeOffersOnlyTheApproximateTotalPressure) {
  CSlipcalData_DengHou d;
  d.m_nGuiFan = 5;
  d.m_bKaoLvShui = 1;
  CTabShuiCanShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 4, 1), "土条底总水压力");
  EXPECT_EQ(Text(t, 4, 2), "采用近似方法计算");
  // The code offers one entry of the two-entry method list, so the second text matches nothing and
  // the flag stays 0.
  t.DealChangeData(4, 2, "采用渗流方法计算");
  EXPECT_EQ(d.m_bShenTouKongXiShuiYa, 0);
}

TEST_F(WaterTables, LineBeforeDrawdownIsEditedApart) {
  CSlipcalData_DengHou d;
  d.m_bKaoLvShui = 1;
  CTabShuiCanShu t;
  // Set before the fill, since this flag picks both the form and the fields its cells edit.
  t.m_bQian = 1;
  t.m_pData = &d;
  t.ReSetCellData();
  t.DealChangeData(1, 2, "8");
  EXPECT_EQ(d.m_nShuiXianQianShu, 8);
  EXPECT_EQ(d.m_nShuiXianShu, 6);
  CTabShuiMianXian rows;
  rows.m_bQian = 1;
  rows.m_pData = &d;
  rows.ReSetCellData();
  EXPECT_EQ(rows.GetHangNum(), 8);
  rows.DealChangeData(1, 3, "2.5");
  EXPECT_FLOAT_EQ(d.m_ShuiXianQian[0].m_fDy, 2.5f);
  EXPECT_FLOAT_EQ(d.m_ShuiXian[0].m_fDy, 0.5f);
}

}  // namespace
