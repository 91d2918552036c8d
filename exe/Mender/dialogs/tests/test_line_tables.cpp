// The slip, water and slope line tables: counts clamped and refreshing their
// lists, projections kept forwards, the unknown strength locked, and the force
// list following the segments' force counts.
#include <gtest/gtest.h>

#include <string>

#include "mender/repair_item.h"
#include "dialogs/RepairLineTables.h"

namespace {

// Gives a std::string, so that texts compare by content and a failed check prints them.
std::string S(const CString& s) { return s.GetString(); }

// The code answered tells which list to refresh: 1 after the slip count, 2 after the water count.
// Counts are held between 1 and 100, so "150" stores 100 and "-3" stores 1.
TEST(MenderLineTables, CountsAreClampedAndAskForTheirListAgain) {
  struct Case {
    const char* typed;
    int slip, slipCode;  // stored slip count, code answered
    int water, waterCode;
  } cases[] = {
      {"150", 100, 1, 100, 2},
      {"0", 1, 1, 1, 2},
      {"-3", 1, 1, 1, 2},
      {"4", 4, 1, 4, 0},  // the default item has four water segments: nothing changes
  };
  for (const Case& c : cases) {
    CRepairItem it;
    CRepairSlipCountTable slipCount;
    CRepairSlipTable slip;
    CRepairWaterCountTable waterCount;
    CRepairWaterTable water;
    // The four tables share one item, so a count stored through one shows at once in the RowCount
    // of another.
    slipCount.m_pItem = slip.m_pItem = waterCount.m_pItem = water.m_pItem = &it;
    EXPECT_EQ(slipCount.StoreEdit(1, 2, c.typed), c.slipCode) << c.typed;
    EXPECT_EQ(it.m_nHuaMianNum, c.slip) << c.typed;
    EXPECT_EQ(slip.RowCount(), c.slip) << c.typed;
    EXPECT_EQ(waterCount.StoreEdit(1, 2, c.typed), c.waterCode) << c.typed;
    EXPECT_EQ(water.RowCount(), c.water) << c.typed;
  }
  CRepairItem it;
  // Set directly, past the clamping of StoreEdit: the table then has no rows, and the 0 is not
  // raised to 1.
  it.m_nShuiMianNum = 0;  // as a file may hold it
  CRepairWaterTable water;
  water.m_pItem = &it;
  EXPECT_EQ(water.RowCount(), 0);
}

TEST(MenderLineTables, SegmentsShowLengthAndInclinationAndKeepForwards) {
  CRepairItem it;
  CRepairSlopeTable slope;
  slope.m_pItem = &it;
  ASSERT_TRUE(slope.CanEdit(1, 2));
  // A projection of 3 and -4 gives the length 5, and an angle of -53.13 degrees, shown as 360 -
  // 53.13 = 306.87. Both columns are derived from the projections and therefore locked.
  slope.StoreEdit(1, 2, "3");
  slope.StoreEdit(1, 3, "-4");
  EXPECT_EQ(S(slope.GetHangLieString(1, 4)), "5.000");
  EXPECT_EQ(S(slope.GetHangLieString(1, 5)), "306.87") << "a falling segment's direction";
  EXPECT_FALSE(slope.CanEdit(1, 4));
  EXPECT_FALSE(slope.CanEdit(1, 5));
  // A segment must advance, so a horizontal projection of 0 or less becomes 0.001. Row 2 of the
  // table is element 1 of the array.
  for (const char* typed : {"0", "-2"}) {
    slope.StoreEdit(2, 2, typed);
    EXPECT_FLOAT_EQ(it.m_PoMian[1].m_fDx, 0.001f) << typed;
  }
  CRepairSlopeCountTable count;
  count.m_pItem = &it;
  // The start of the slope may lie at 0 but not before it, unlike a segment's projection, which
  // has to be above 0.
  count.StoreEdit(2, 2, "-5");
  EXPECT_FLOAT_EQ(it.m_fPoMianX0, 0.0f);
}

// Check target 1 leaves both strengths to the user. With 3 the C is known and φ is computed, so
// column 7 is locked; with 4 it is column 6, which then shows "---".
TEST(MenderLineTables, TheBackAnalysedStrengthIsNotTyped) {
  struct Case {
    int check;
    bool c, phi;
  } cases[] = {{1, true, true}, {3, true, false}, {4, false, true}};
  for (const Case& k : cases) {
    CRepairItem it;
    it.m_nJiSuanMuBiao = 0, it.m_nYanSuanMuBiao = k.check;
    CRepairSlipTable slip;
    slip.m_pItem = &it;
    for (int row = 1; row <= slip.RowCount(); ++row) {
      EXPECT_EQ(slip.CanEdit(row, 6) != 0, k.c) << k.check;
      EXPECT_EQ(slip.CanEdit(row, 7) != 0, k.phi) << k.check;
      EXPECT_EQ(S(slip.GetHangLieString(row, 6)) == "---", !k.c) << k.check;
    }
    // The old value is kept for comparison because StoreEdit must itself refuse a locked strength,
    // even when called without asking CanEdit first.
    const float c = it.m_HuaMian[0].m_fC;
    slip.StoreEdit(1, 6, "33");
    EXPECT_FLOAT_EQ(it.m_HuaMian[0].m_fC, k.c ? 33.0f : c) << k.check;
  }
}

TEST(MenderLineTables, ForceRowsFollowTheSegmentsForceCounts) {
  CRepairItem it;
  // The default forces are cleared so that the expected rows follow from the counts set here: one
  // on segment 1 and three on segment 2 make four.
  for (int s = 0; s < it.m_nPoMianNum; ++s) it.m_PoMian[s].m_nLiNum = 0;
  it.m_PoMian[0].m_nLiNum = 1;
  CRepairSlopeTable slope;
  CRepairSlopeCountTable count;
  CRepairForceTable forces;
  slope.m_pItem = count.m_pItem = forces.m_pItem = &it;
  EXPECT_EQ(slope.StoreEdit(2, 6, "3"), 2);
  EXPECT_EQ(slope.StoreEdit(2, 6, "3"), 0) << "the same count changes nothing";
  ASSERT_EQ(forces.RowCount(), 4);
  const char* labels[] = {"1-1", "2-1", "2-2", "2-3"};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(S(forces.GetHangLieString(r, 1)), labels[r - 1]);
  // Row 3 is labelled "2-2", the second force of the second segment, and so lands in
  // m_PoMian[1].m_Li[1]. A negative distance becomes 0, while the force component is stored as
  // typed.
  forces.StoreEdit(3, 2, "-1");
  forces.StoreEdit(3, 4, "250");
  EXPECT_FLOAT_EQ(it.m_PoMian[1].m_Li[1].m_fJuLi, 0.0f);
  EXPECT_FLOAT_EQ(it.m_PoMian[1].m_Li[1].m_fPy, 250.0f);
  // Row 5 lies just past the four forces; it gives a fixed text and is locked instead of reading
  // beyond the list.
  EXPECT_EQ(S(forces.GetHangLieString(5, 2)), "无定义");
  EXPECT_FALSE(forces.CanEdit(5, 2));
  slope.StoreEdit(1, 6, "15");
  EXPECT_EQ(it.m_PoMian[0].m_nLiNum, 10) << "ten forces at most";

  // Dropping the segment hides its forces; raising the count again shows them as they were.
  EXPECT_EQ(count.StoreEdit(1, 2, "1"), 1);
  EXPECT_EQ(forces.RowCount(), 10);
  count.StoreEdit(1, 2, "2");
  // Segment 1 now has ten forces and segment 2 its old three. Row 12 is therefore again "2-2", and
  // the 250 typed before must still be there.
  EXPECT_EQ(forces.RowCount(), 13);
  EXPECT_EQ(S(forces.GetHangLieString(12, 4)), "250.000");
}

// With the berm design on, byX0 0 opens rows 1 and 9 and closes rows 2 and 12, and byX0 1 does the
// reverse. Row 8, the choice between the two, is open in both. Without the design, piles decide
// about row 1.
TEST(MenderBermCutTables, RowsFollowPilesAndTheBermDesign) {
  struct Case {
    int piles, calc, design, byX0;
    bool row1, row2, row9, row12, row8;  // editable
  } cases[] = {
      {1, 0, 0, 0, false, true, false, false, false},  // piles: the berm stands at the first pile row
      {0, 0, 0, 0, true, true, false, false, false},
      {0, 1, 1, 0, true, false, true, false, true},
      {0, 1, 1, 1, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    CRepairItem it;
    // The berm flag m_nYouFanYa is left at its default, which has to be on for these cases; the
    // end of the test switches it off and expects every row locked.
    it.m_nYouZhuang = c.piles, it.m_nJiSuanMuBiao = c.calc, it.m_nSheJiMuBiao = c.design, it.m_nFanYaSheJi = c.byX0;
    CRepairBermTable berm;
    berm.m_pItem = &it;
    const std::string tag = std::to_string(c.piles) + std::to_string(c.calc) + std::to_string(c.design) + std::to_string(c.byX0);
    EXPECT_EQ(berm.CanEdit(1, 2) != 0, c.row1) << tag;
    EXPECT_EQ(berm.CanEdit(2, 2) != 0, c.row2) << tag;
    EXPECT_EQ(berm.CanEdit(9, 2) != 0, c.row9) << tag;
    EXPECT_EQ(berm.CanEdit(12, 2) != 0, c.row12) << tag;
    EXPECT_EQ(berm.CanEdit(8, 2) != 0, c.row8) << tag;
  }
  // Switching the design from H to X0 opens the X0 range and closes the placement.
  CRepairItem it;
  it.m_nYouZhuang = 0, it.m_nJiSuanMuBiao = 1, it.m_nSheJiMuBiao = 1, it.m_nFanYaSheJi = 0;
  CRepairBermTable berm;
  berm.m_pItem = &it;
  EXPECT_EQ(berm.StoreEdit(8, 2, "自动设计X0"), 0) << "no neighbour follows the berm's design";
  EXPECT_EQ(it.m_nFanYaSheJi, 1);
  // The three texts show the effect of the stored choice: rows 9 and 1 no longer apply, while row
  // 2 does.
  EXPECT_EQ(S(berm.GetHangLieString(9, 2)), "---");
  EXPECT_EQ(S(berm.GetHangLieString(1, 2)), "---");
  EXPECT_NE(S(berm.GetHangLieString(2, 2)), "---");
  it.m_nYouFanYa = 0;
  for (int row = 1; row <= berm.RowCount(); ++row) EXPECT_FALSE(berm.CanEdit(row, 2)) << row;
}

TEST(MenderBermCutTables, TopCutClampsAndSwitchesOff) {
  CRepairItem it;
  // Calculation type 1 with design target 2 is the automatic cut design.
  it.m_nJiSuanMuBiao = 1, it.m_nSheJiMuBiao = 2;
  CRepairCutTable cut;
  CRepairCutLineTable line;
  cut.m_pItem = line.m_pItem = &it;
  EXPECT_FALSE(cut.CanEdit(1, 2)) << "the design searches the start height";
  // The step has a lower bound of 0.1, which replaces the smaller 0.05.
  cut.StoreEdit(7, 2, "0.05");
  EXPECT_FLOAT_EQ(it.m_ShuaFangY.m_fStep, 0.1f);
  // Five is more than the cut allows, so three segments are stored and the line table, which
  // shares the item, has three rows.
  EXPECT_EQ(cut.StoreEdit(2, 2, "5"), 1);
  EXPECT_EQ(line.RowCount(), 3);
  // The lower bound here is 0 itself, not the 0.001 of the slope's segments, so 0 is kept and -1
  // becomes 0.
  line.StoreEdit(1, 2, "0");
  EXPECT_FLOAT_EQ(it.m_ShuaFang[0].m_fDx, 0.0f) << "a level cut start is allowed";
  line.StoreEdit(1, 2, "-1");
  EXPECT_FLOAT_EQ(it.m_ShuaFang[0].m_fDx, 0.0f);
  // Without a cut the line table is empty, while the parameter table keeps its rows and shows each
  // as not applicable.
  it.m_nYouShuaFang = 0;
  EXPECT_EQ(line.RowCount(), 0);
  for (int row = 1; row <= cut.RowCount(); ++row) EXPECT_EQ(S(cut.GetHangLieString(row, 2)), "---") << row;
}

}  // namespace
