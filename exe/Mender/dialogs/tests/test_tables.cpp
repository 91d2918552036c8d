// The control and basic tables by target and flags: what applies, what is
// locked, and how an edit is stored.
#include <gtest/gtest.h>

#include <string>

#include "mender/repair_item.h"
#include "dialogs/RepairTables.h"
#include "suite/box_recorder.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

TEST(MenderTables, CellsByTarget) {
  struct Case {
    int calc, design, check;
    const char *row2, *row3, *row11, *row12;
    int edit4, edit5, edit6;
  } cases[] = {
      {0, 0, 0, "---", "计算抗滑桩安全系数", "---", "---", 0, 1, 1},
      {0, 0, 1, "---", "计算滑坡推力", "---", "---", 1, 1, 1},
      {0, 0, 2, "---", "计算抗滑桩桩身内力", "---", "---", 0, 1, 1},
      {0, 0, 3, "---", "已知C反算φ", "50.000", "---", 0, 0, 0},
      {0, 0, 4, "---", "已知φ反算C", "---", "100.000", 0, 0, 0},
      {1, 0, 0, "自动设计抗滑桩", "---", "---", "---", 0, 1, 1},
      {1, 1, 0, "自动设计反压码", "---", "---", "---", 1, 0, 1},
      {1, 2, 0, "自动设计刷方减载", "---", "---", "---", 1, 1, 0},
  };
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_nJiSuanMuBiao = c.calc, it.m_nSheJiMuBiao = c.design, it.m_nYanSuanMuBiao = c.check;
    CRepairControlTable control;
    CRepairBasicTable basic;
    control.m_pItem = basic.m_pItem = &it;
    const std::string tag = std::to_string(c.calc) + std::to_string(c.design) + std::to_string(c.check);
    EXPECT_EQ(S(control.GetHangLieString(2, 2)), c.row2) << tag;
    EXPECT_EQ(S(control.GetHangLieString(3, 2)), c.row3) << tag;
    EXPECT_EQ(S(basic.GetHangLieString(11, 2)), c.row11) << tag;
    EXPECT_EQ(S(basic.GetHangLieString(12, 2)), c.row12) << tag;
    EXPECT_EQ(control.CanEdit(4, 2), c.edit4) << tag;
    EXPECT_EQ(control.CanEdit(5, 2), c.edit5) << tag;
    EXPECT_EQ(control.CanEdit(6, 2), c.edit6) << tag;
    EXPECT_EQ(control.CanEdit(2, 2), c.calc == 1) << tag;
    EXPECT_EQ(control.CanEdit(3, 2), c.calc == 0) << tag;
    EXPECT_EQ(control.CanEdit(1, 1), 0) << tag;  // names never
    EXPECT_EQ(basic.CanEdit(11, 2), S(basic.GetHangLieString(11, 2)) != "---") << tag;
  }
}

TEST(MenderTables, FlagsTurnTheirValuesOff) {
  CRepairItem it;
  CRepairBasicTable basic;
  basic.m_pItem = &it;
  struct Case {
    int row;           // the flag's row
    int dependent[2];  // rows that show "---" without it
  } cases[] = {{4, {5, 5}}, {6, {7, 7}}, {8, {9, 10}}};
  for (const Case& c : cases) {
    basic.StoreEdit(c.row, 2, c.row == 8 ? "设计烈度8度" : "是");
    for (int d : c.dependent) EXPECT_NE(S(basic.GetHangLieString(d, 2)), "---") << d;
    basic.StoreEdit(c.row, 2, c.row == 8 ? "不考虑地震" : "否");
    for (int d : c.dependent) {
      EXPECT_EQ(S(basic.GetHangLieString(d, 2)), "---") << d;
      EXPECT_EQ(basic.CanEdit(d, 2), 0) << d;
    }
  }
  EXPECT_EQ(it.m_nDiZhen, 0);
}

TEST(MenderTables, EditsAreStoredAndRepaired) {
  CRepairItem it;
  CRepairControlTable control;
  CRepairBasicTable basic;
  control.m_pItem = basic.m_pItem = &it;
  // Switching to design turns row 3 and basic rows 11, 12 into "---" at once.
  EXPECT_EQ(control.StoreEdit(1, 2, "自动设计"), 1);
  EXPECT_EQ(it.m_nJiSuanMuBiao, 1);
  EXPECT_EQ(S(control.GetHangLieString(3, 2)), "---");
  EXPECT_EQ(S(basic.GetHangLieString(11, 2)), "---");
  control.StoreEdit(2, 2, "自动设计反压码");
  EXPECT_EQ(it.m_nSheJiMuBiao, 1);
  EXPECT_EQ(it.m_nYouFanYa, 1);
  // A text that is no number is 0, then at least 0.001.
  control.StoreEdit(7, 2, "abc");
  EXPECT_FLOAT_EQ(it.m_fZongXiangChangDu, 0.001f);
  // A list text that matches no entry leaves the value; "---" is ignored.
  control.StoreEdit(2, 2, "别的");
  EXPECT_EQ(it.m_nSheJiMuBiao, 1);
  control.StoreEdit(1, 2, "---");
  EXPECT_EQ(it.m_nJiSuanMuBiao, 1);
  // An earthquake index read as 7 is shown and stored back as the last entry.
  it.m_nDiZhen = 7;
  EXPECT_EQ(S(basic.GetHangLieString(8, 2)), "设计烈度9度");
  EXPECT_EQ(it.m_nDiZhen, 3);
  basic.StoreEdit(1, 2, "20.5");
  EXPECT_FLOAT_EQ(it.m_fGama, 20.5f);
  EXPECT_EQ(S(basic.GetHangLieString(1, 2)), "20.500");
  EXPECT_EQ(S(control.GetHangLieTiShi(7, 2)), "发生滑坍的边坡长度，用来统计工程量。");
  EXPECT_EQ(S(basic.GetHangLieString(14, 2)), "");
  EXPECT_EQ(control.UseCombo(1, 2), 1);
  EXPECT_EQ(control.UseCombo(7, 2), 0);
}

// K multiplies the driving forces: a typed K of 0 or below is refused with
// the field named and the old value kept; a positive one is stored.
TEST(MenderTables, SafetyFactorAtOrBelowZeroIsRefused) {
  struct Case {
    const char* typed;
    float stored;
    bool refused;
  } cases[] = {{"0", 1.2f, true}, {"-1", 1.2f, true}, {"0.000", 1.2f, true}, {"1.25", 1.25f, false}};
  for (const Case& c : cases) {
    suite_test::BoxRecorder boxes;
    CRepairItem it;
    it.m_fAnQuanXiShu = 1.2f;
    CRepairBasicTable basic;
    basic.m_pItem = &it;
    basic.StoreEdit(3, 2, c.typed);
    EXPECT_FLOAT_EQ(it.m_fAnQuanXiShu, c.stored) << c.typed;
    ASSERT_EQ(boxes.texts.size(), c.refused ? 1u : 0u) << c.typed;
    if (c.refused) {
      EXPECT_EQ(boxes.texts[0], "计算滑坡推力时的安全系数应大于0 !");
    }
  }
}

}  // namespace
