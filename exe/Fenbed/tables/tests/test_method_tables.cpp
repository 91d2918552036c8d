// The rows of the settlement and stability method tables follow the item type,
// the treatments and the methods chosen.
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "suite/gui_test.h"
#include "table_test_host.h"
#include "tables/MethodTables.h"

using namespace tables_test;

class SettlementMethods : public TableTest {
 protected:
  // The first call creates the window and with it the rows. Later calls rebind the item and
  // rebuild, so a test can change the item's fields directly and call this again to see their
  // effect.
  void Show(CSoftSoilData* item) {
    t.m_pData = item;
    if (!t.m_hWnd) Place(t);
    else t.UpdateTable();
  }
  CSettlementMethodTable t;
};

TEST_F(SettlementMethods, SimpleSubgradeUsesTheEmpiricalCoefficient) {
  CSoftSoilData item;
  Show(&item);
  EXPECT_EQ(Text(t, 1, 2), "经验系数法");
  EXPECT_FALSE(t.CanEdit(1, 2));
  int row = RowOf(t, "沉降修正系数");
  // A caption that is not in the table gives row 0, which is the title row, so the test stops here
  // before reading a cell by that number.
  ASSERT_GT(row, 0);
  EXPECT_EQ(t.GetButtonID(row, 2), kButtonSettlementCoefficient);
  EXPECT_GT(RowOf(t, "任意时刻地基沉降量计算公式"), 0);
  EXPECT_EQ(RowOf(t, "瞬时沉降计算方法"), 0);
  EXPECT_FALSE(t.CanEdit(RowOf(t, "计算瞬时沉降地基土泊松比"), 2));
  EXPECT_GT(RowOf(t, "工后基准期起算时间"), 0);
}

TEST_F(SettlementMethods, ComplexSubgradeSwitchesToTheFormula) {
  CComplexSubgradeData item;
  Show(&item);
  ASSERT_TRUE(t.CanEdit(1, 2));
  t.DealChangeData(1, 2, "公式法");
  EXPECT_EQ(*TotalSettlementMethodOf(&item), 1);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshMethods), 1);
  // Rebuilt at once: the instant settlement replaces the coefficient.
  EXPECT_EQ(RowOf(t, "沉降修正系数"), 0);
  EXPECT_GT(RowOf(t, "瞬时沉降计算方法"), 0);
  EXPECT_TRUE(t.CanEdit(RowOf(t, "计算瞬时沉降地基土泊松比"), 2));
  EXPECT_TRUE(t.CanEdit(RowOf(t, "计算瞬时沉降地基弹性模量(MPa)"), 2));

  // Vacuum preloading brings the coefficient back and fixes the method.
  item.m_bVacuum = 1;
  // A field written straight into the item does not reach the cells by itself; the rebuild has to
  // follow.
  Show(&item);
  EXPECT_FALSE(t.CanEdit(1, 2));
  EXPECT_GT(RowOf(t, "沉降修正系数"), 0);
}

// The formula method divides the instant settlement by the modulus: no
// modulus of 0 or below is taken, a small one is.
TEST_F(SettlementMethods, InstantSettlementModulusIsAboveZero) {
  CComplexSubgradeData item;
  Show(&item);
  t.DealChangeData(1, 2, "公式法");
  const int row = RowOf(t, "计算瞬时沉降地基弹性模量(MPa)");
  ASSERT_GT(row, 0);
  for (const char* typed : {"0", "-4"}) {
    // A new recorder for each typed value, so that the count of one box belongs to that value
    // alone. The 4.0 expected above is the item's starting modulus, untouched by both refusals.
    suite_test::BoxRecorder boxes;
    t.DealChangeData(row, 2, typed);
    EXPECT_FLOAT_EQ(item.m_fImmediateE, 4.0f) << typed;
    ASSERT_EQ(boxes.texts.size(), 1u) << typed;
    EXPECT_NE(boxes.texts[0].find("计算瞬时沉降地基弹性模量(MPa)"), std::string::npos) << boxes.texts[0];
  }
  t.DealChangeData(row, 2, "0.5");
  EXPECT_FLOAT_EQ(item.m_fImmediateE, 0.5f);
}

TEST_F(SettlementMethods, CompressionIndexRowFollowsTheElgpMethod) {
  CSoftSoilData item;
  Show(&item);
  // Counting first keeps the test independent of how many rows a default item has: the compression
  // index must be appended as the last row, at rows + 1.
  const int rows = t.GetHangNum();
  t.DealChangeData(2, 2, "e-lg(p)曲线法");
  EXPECT_EQ(item.m_nSettleMethod, 1);
  EXPECT_EQ(t.GetHangNum(), rows + 1);
  EXPECT_EQ(RowOf(t, "压缩指数"), rows + 1);
  t.DealChangeData(2, 2, "压缩模量法");
  EXPECT_EQ(RowOf(t, "压缩指数"), 0);
}

TEST_F(SettlementMethods, TreatedZoneFollowsThePiles) {
  CSoftSoilData item;
  Show(&item);
  // The row number is kept for the whole test because the piles change this row's list, not its
  // place. The modulus row below is reached as zone + 1, since its caption changes with the
  // method.
  const int zone = RowOf(t, "加固区主固结沉降计算方法");
  EXPECT_FALSE(t.CanEdit(zone, 2)) << "no pile treatment";
  EXPECT_FALSE(t.CanEdit(zone + 1, 2));

  item.m_bCementSoil = 1;
  Show(&item);
  EXPECT_EQ(t.GetCell(zone, 2)->GetEntryCount(), 3);
  t.DealChangeData(zone, 2, "复合模量Es法");
  EXPECT_EQ(item.m_nTreatedZoneMethod, 1);
  EXPECT_EQ(Text(t, zone + 1, 1), "桩身压缩模量(MPa)");
  EXPECT_EQ(t.GetButtonID(zone + 1, 2), kButtonPileModulus);
  t.DealChangeData(zone, 2, "复合地基桩身压缩量法");
  EXPECT_EQ(Text(t, zone + 1, 1), "桩身变形模量(MPa)");

  // Rigid piles offer one method; like every list without value texts it
  // stores the entry's place, and the modulus is named by that value.
  item.m_bCementSoil = 0;
  item.m_bRigidPiles = 1;
  item.m_nTreatedZoneMethod = 0;
  Show(&item);
  EXPECT_EQ(t.GetCell(zone, 2)->GetEntryCount(), 1);
  EXPECT_EQ(Text(t, zone, 2), "复合地基桩身压缩量法");
  // Set to 2 beforehand so that the stored 0 can only come from the choice. The caption then
  // follows that 0: the same method text gave another modulus name in the three-entry list of the
  // cement-soil piles.
  item.m_nTreatedZoneMethod = 2;
  t.DealChangeData(zone, 2, "复合地基桩身压缩量法");
  EXPECT_EQ(item.m_nTreatedZoneMethod, 0);
  EXPECT_EQ(Text(t, zone + 1, 1), "桩身弹性模量(MPa)");
}

// ---- stability and consolidation --------------------------------------------------------

class StabilityMethods : public TableTest {
 protected:
  void Show(CSoftSoilData* item) {
    t.m_pData = item;
    if (!t.m_hWnd) Place(t, 10, 500);
    else t.UpdateTable();
  }
  CStabilityMethodTable t;
};

TEST_F(StabilityMethods, RoadItemShowsBishopForTheDamOnlyMethod) {
  CSoftSoilData item;
  item.m_nStabMethod = 4;
  Show(&item);
  EXPECT_EQ(Text(t, 1, 2), "简化Bishop法");
  // Building the table writes to the item: the stored 4 becomes 5 merely by being shown. The dam
  // below keeps its 4, which has its own entry there.
  EXPECT_EQ(item.m_nStabMethod, 5);
  item.m_bGeogrid = 1;
  Show(&item);
  EXPECT_FALSE(t.CanEdit(1, 2)) << "reinforced embankment";

  CComplexDamData dam;
  dam.m_nStabMethod = 4;
  Show(&dam);
  EXPECT_EQ(Text(t, 1, 2), "有效应力法(准Bishop法)");
  EXPECT_EQ(t.GetCell(1, 2)->GetEntryCount(), 5);
}

TEST_F(StabilityMethods, MethodChoiceRemovesItsRowsAtOnce) {
  CSoftSoilData item;  // method 3
  Show(&item);
  const char* const methodRows[] = {"是否考虑固结", "地基强度增量采用公式", "是否考虑固结引起C值的提高", "是否转为总应力法"};
  for (const char* r : methodRows) EXPECT_GT(RowOf(t, r), 0) << r;
  t.DealChangeData(1, 2, "Φ=0法");
  EXPECT_EQ(item.m_nStabMethod, 0);
  // Checked before the next choice, because the page goes on counting messages until it is
  // cleared.
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshMethods), 1);
  for (const char* r : methodRows) EXPECT_EQ(RowOf(t, r), 0) << r;
  t.DealChangeData(1, 2, "改进总强度法");
  EXPECT_GT(RowOf(t, "是否转为Φ=0法"), 0);
}

// The intensity is an index into the item's array of coefficients: 8 degrees is 1 and shows 0.200,
// 9 degrees is 2. After the switch the same row edits element 2, so 0.45 must leave element 1 at
// 0.2.
TEST_F(StabilityMethods, EarthquakeRowsBindTheChosenIntensity) {
  CSoftSoilData item;
  Show(&item);
  t.DealChangeData(RowOf(t, "稳定计算是否考虑地震力"), 2, "是");
  ASSERT_GT(RowOf(t, "└水平向Ah(g)"), 0);
  EXPECT_EQ(Text(t, RowOf(t, "└水平向Ah(g)"), 2), "0.200");  // 8 degrees
  t.DealChangeData(RowOf(t, "├地震烈度"), 2, "9度");
  EXPECT_EQ(item.m_nQuakeIntensity, 2);
  t.DealChangeData(RowOf(t, "└水平向Ah(g)"), 2, "0.45");
  EXPECT_FLOAT_EQ(item.m_fQuakeAh[2], 0.45f);
  EXPECT_FLOAT_EQ(item.m_fQuakeAh[1], 0.2f);
}

// The earliest time allowed is minus the sum of the vacuum's duration and interval, here -(6 + 1)
// = -7. The limit itself is accepted and -7.5 is not. Without vacuum the lower limit is 0.
TEST_F(StabilityMethods, VacuumLetsTheMapTimeReachBeforeFilling) {
  CSoftSoilData item;
  item.m_bConsolMap = 1;
  item.m_bVacuum = 1;
  item.m_Vacuum.m_fDuration = 6;
  item.m_Vacuum.m_fInterval = 1;
  Show(&item);
  const int row = RowOf(t, "├输出各点固结度的时间(月)");
  ASSERT_GT(row, 0);
  t.DealChangeData(row, 2, "-7");
  EXPECT_FLOAT_EQ(item.m_fConsolMapTime, -7.0f);
  // Lives to the end of the test, so it also takes the box for the -1 typed later; the count of
  // one is therefore checked before that.
  suite_test::BoxRecorder boxes;
  t.DealChangeData(row, 2, "-7.5");
  EXPECT_FLOAT_EQ(item.m_fConsolMapTime, -7.0f) << "refused before the start of the vacuum";
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("超出允许范围 -7 ~"), std::string::npos) << boxes.texts[0];
  item.m_bVacuum = 0;
  // The rebuild takes the new limit but does not correct the stored time: -7 stays, although it
  // could no longer be typed.
  Show(&item);
  t.DealChangeData(row, 2, "-1");
  EXPECT_FLOAT_EQ(item.m_fConsolMapTime, -7.0f) << "refused: no vacuum, no time before the loading";
  t.DealChangeData(row, 2, "0");
  EXPECT_FLOAT_EQ(item.m_fConsolMapTime, 0.0f);
}

TEST_F(StabilityMethods, TakagiFixesTheDrainEffect) {
  CSoftSoilData item;
  Show(&item);
  const int correction = RowOf(t, "平均固结度修正方法");
  ASSERT_GT(correction, 0);
  t.DealChangeData(correction, 2, "改进的高木俊介法");
  EXPECT_EQ(item.m_nStageCorrection, 1);
  EXPECT_EQ(item.m_nDrainEffect, 2);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshStageCorrection), 1);
  t.UpdateTable();  // the page's refresh
  EXPECT_EQ(RowOf(t, "固结度计算方法"), 0);
  // Looked up only after the rebuild, because the row of the consolidation method has gone and row
  // numbers found earlier may no longer fit.
  const int drain = RowOf(t, "竖向排水体、粒料桩的作用");
  EXPECT_EQ(Text(t, drain, 2), "规范方法");
  EXPECT_FALSE(t.CanEdit(drain, 2));
}

// Only the two method rows reset the drain effect, wherever they stand.
TEST_F(StabilityMethods, DrainEffectResetOnlyByTheMethodRows) {
  CSoftSoilData item;
  item.m_nConsolMethod = 1;
  item.m_nDrainEffect = 2;  // offered with the code average degree
  Show(&item);
  const int drain = RowOf(t, "竖向排水体、粒料桩的作用");
  EXPECT_EQ(t.GetCell(drain, 2)->GetEntryCount(), 3);
  // Edits of other rows, at whatever row numbers, keep it.
  t.DealChangeData(RowOf(t, "稳定计算是否考虑地震力"), 2, "是");
  // This row is there because the edit before switched the earthquake on. Such edits can move
  // other rows, so each one is found again by its caption.
  t.DealChangeData(RowOf(t, "├地震作用综合影响系数"), 2, "0.3");
  t.DealChangeData(RowOf(t, "固结度输出点深度(m)"), 2, "4");
  t.DealChangeData(RowOf(t, "地基土层底面"), 2, "是排水层");
  EXPECT_EQ(item.m_nDrainEffect, 2);
  // Leaving the code average degree resets it.
  t.DealChangeData(RowOf(t, "固结度计算方法"), 2, "西南交大公式法");
  EXPECT_EQ(item.m_nConsolMethod, 2);
  EXPECT_EQ(item.m_nDrainEffect, 0);
}
