// The pile page's tables and the pile-kind tables by target: which inputs
// apply ("---" elsewhere), how many rows the lists have, and how edits are
// stored and limited.
#include <gtest/gtest.h>

#include <string>

#include "mender/repair_item.h"
#include "dialogs/RepairPileTables.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

struct Target {
  const char* name;
  int calc, design, check, piles;
};

void Apply(CRepairItem& it, const Target& t) {
  it.m_nJiSuanMuBiao = t.calc, it.m_nSheJiMuBiao = t.design, it.m_nYanSuanMuBiao = t.check, it.m_nYouZhuang = t.piles;
}

// Row by row of the pile table, 'v' a value and '-' "---"; then the rows of the
// other lists and the kind table's columns.
TEST(MenderPileTables, WhatAppliesFollowsTheTarget) {
  struct Case {
    Target t;
    const char* pileRows;
    int soilRows, factorRows, kindRows, kindColumns;
  } cases[] = {
      {{"安全系数", 0, 0, 0, 1}, "vvvv----------", 0, 1, 1, 11},
      {{"滑坡推力", 0, 0, 1, 1}, "v-------------", 0, 0, 1, 11},
      {{"桩身内力", 0, 0, 2, 1}, "vvvvvvvvvvvv--", 1, 0, 1, 12},
      {{"反算φ", 0, 0, 3, 1}, "vvvv----------", 0, 1, 1, 11},
      {{"设计桩", 1, 0, 0, 1}, "v------------v", 0, 20, 3, 11},
      {{"设计反压码", 1, 1, 0, 1}, "vvvv----------", 0, 1, 1, 11},
      {{"设计刷方", 1, 2, 0, 1}, "vvvv----------", 0, 1, 1, 11},
      {{"不采用桩", 0, 0, 2, 0}, "--------------", 0, 0, 1, 12},
  };
  for (const Case& c : cases) {
    CRepairItem it;
    Apply(it, c.t);
    it.m_nZhuangZhongNum = 3;
    CRepairPileTable pile;
    CRepairSoilLayerTable soil;
    CRepairRowFactorTable factors;
    CRepairPileKindTable kinds;
    pile.m_pItem = soil.m_pItem = factors.m_pItem = kinds.m_pItem = &it;
    std::string rows;
    for (int r = 1; r <= pile.RowCount(); ++r) rows += S(pile.GetHangLieString(r, 2)) == "---" ? '-' : 'v';
    EXPECT_EQ(rows, c.pileRows) << c.t.name;
    for (int r = 1; r <= pile.RowCount(); ++r)
      if (rows[size_t(r - 1)] == '-') {
        EXPECT_EQ(pile.CanEdit(r, 2), 0) << c.t.name << " row " << r;
      }
    EXPECT_EQ(soil.RowCount(), c.soilRows) << c.t.name;
    EXPECT_EQ(factors.RowCount(), c.factorRows) << c.t.name;
    EXPECT_EQ(kinds.RowCount(), c.kindRows) << c.t.name;
    EXPECT_EQ(kinds.ColumnCount(), c.kindColumns) << c.t.name;
    EXPECT_EQ(S(kinds.GetHangLieString(0, 1)), c.t.calc == 1 && c.t.design == 0 ? "序号" : " ") << c.t.name;
  }
}

TEST(MenderPileTables, PileTableEditsAreLimitedAndTellWhatFollows) {
  const Target force{"桩身内力", 0, 0, 2, 1}, safety{"安全系数", 0, 0, 0, 1};
  struct Case {
    Target t;
    int row;
    const char* typed;
    const char* shown;
    int answer;  // 1: rows or method changed, 2: layer count changed, 0: this table alone
  } cases[] = {
      {safety, 2, "-3", "0.000", 0},   {safety, 3, "25", "20", 1},       {safety, 3, "0", "1", 1},
      {safety, 4, "-1", "0.000", 0},   {force, 5, "1", "1", 0},          {force, 5, "30", "20", 2},
      {force, 7, "C法", "C法", 1},     {force, 11, "梯形", "梯形", 0},   {force, 12, "-2", "0.000", 0},
      {force, 1, "-4.5", "-4.500", 0},
  };
  for (const Case& c : cases) {
    CRepairItem it;
    Apply(it, c.t);
    CRepairPileTable pile;
    pile.m_pItem = &it;
    const std::string tag = std::string(c.t.name) + " row " + std::to_string(c.row) + " " + c.typed;
    EXPECT_EQ(pile.StoreEdit(c.row, 2, c.typed), c.answer) << tag;
    EXPECT_EQ(S(pile.GetHangLieString(c.row, 2)), c.shown) << tag;
  }
  // q1/q2 applies to the trapezoid alone and stays within 0..2.
  CRepairItem it;
  Apply(it, force);
  CRepairPileTable pile;
  pile.m_pItem = &it;
  EXPECT_EQ(S(pile.GetHangLieString(13, 2)), "---");
  EXPECT_EQ(pile.StoreEdit(11, 2, "梯形"), 0) << "the ratio row is this table's own";
  EXPECT_EQ(pile.StoreEdit(13, 2, "2.5"), 0);
  EXPECT_FLOAT_EQ(it.m_fTiXingBi, 2.0f);
  EXPECT_EQ(S(pile.GetHangLieString(13, 2)), "2.000");
  // The check of internal forces works on one row: its count cannot be typed.
  EXPECT_EQ(pile.CanEdit(3, 2), 0);
  EXPECT_EQ(pile.StoreEdit(3, 2, "5"), 0);
  EXPECT_EQ(it.m_nZhuangPaiShu, 1);
  // The K method has no initial coefficients.
  EXPECT_EQ(pile.StoreEdit(7, 2, "K法"), 1);
  EXPECT_EQ(S(pile.GetHangLieString(8, 2)), "---");
  EXPECT_EQ(S(pile.GetHangLieString(9, 2)), "---");
}

// A stored index beyond its list: the bottom and the method are shown limited
// and kept, the load shape is mended.
TEST(MenderPileTables, ListIndicesOutsideTheirListsAreShownLimited) {
  CRepairItem it;
  Apply(it, {"桩身内力", 0, 0, 2, 1});
  it.m_nZhuangDi = 7, it.m_nJiSuanFangFa = -2, it.m_nTuiLiFenBu = 5;
  CRepairPileTable pile;
  pile.m_pItem = &it;
  EXPECT_EQ(S(pile.GetHangLieString(6, 2)), "固定");
  EXPECT_EQ(S(pile.GetHangLieString(7, 2)), "M法");
  EXPECT_EQ(S(pile.GetHangLieString(11, 2)), "梯形");
  EXPECT_EQ(it.m_nZhuangDi, 7);
  EXPECT_EQ(it.m_nJiSuanFangFa, -2);
  EXPECT_EQ(it.m_nTuiLiFenBu, 2);
}

TEST(MenderPileTables, TheMethodOpensItsLayerColumn) {
  struct Case {
    int method;
    const char* open;  // columns 4 (M), 5 (C), 6 (K): 'v' a value
  } cases[] = {{0, "v--"}, {1, "-v-"}, {2, "--v"}};
  for (const Case& c : cases) {
    CRepairItem it;
    Apply(it, {"桩身内力", 0, 0, 2, 1});
    it.m_nJiSuanFangFa = c.method;
    it.m_nTuCengNum = 2;
    CRepairSoilLayerTable soil;
    soil.m_pItem = &it;
    ASSERT_EQ(soil.RowCount(), 2);
    std::string open;
    for (int col = 4; col <= 6; ++col) {
      open += S(soil.GetHangLieString(2, col)) == "---" ? '-' : 'v';
      EXPECT_EQ(soil.CanEdit(2, col), open.back() == 'v' ? 1 : 0) << c.method << " col " << col;
    }
    EXPECT_EQ(open, c.open) << c.method;
    // The layer's unit weight is stored as typed (the pile model takes it from here).
    soil.StoreEdit(2, 3, "20.5");
    EXPECT_FLOAT_EQ(it.m_fTuCengGama[1], 20.5f);
    EXPECT_EQ(S(soil.GetHangLieString(2, 3)), "20.50");
    EXPECT_NE(S(soil.GetHangLieTiShi(1, 4)).find("不同土层地基的m参考值"), std::string::npos);
  }
}

TEST(MenderPileTables, RowFactorsAreNeverNegative) {
  CRepairItem it;
  Apply(it, {"设计桩", 1, 0, 0, 1});
  CRepairRowFactorTable factors;
  factors.m_pItem = &it;
  factors.StoreEdit(20, 2, "-0.5");
  EXPECT_FLOAT_EQ(it.m_fFaHuiXiShu[19], 0.0f);
  factors.StoreEdit(2, 2, "0.8");
  EXPECT_EQ(S(factors.GetHangLieString(2, 2)), "0.800");
  EXPECT_EQ(factors.CanEdit(2, 1), 0);
  EXPECT_EQ(factors.StoreEdit(21, 2, "0.7"), 0);
}

TEST(MenderPileKindTables, SizesFollowMaterialAndSection) {
  struct Case {
    int material, section;
    const char *col3, *col5, *hint4;
  } cases[] = {
      {0, 0, "圆形", "---", "此处为圆桩直径,单位为(cm)"},
      {0, 1, "方形", "50.000", "此处为方桩宽,单位为(cm)"},
      {3, 2, "其他", "50.000", "此处为桩惯性矩,单位为(cm4)"},
      {1, 1, "---", "---", "注意：\n    此处为钢轨的型号，单位kg/m\n本软件接受的型号为 33, 38, 43, 50"},
      {9, -1, "圆形", "---", "此处为圆桩直径,单位为(cm)"},  // beyond the lists: shown as their ends
  };
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_Zhuang[0].m_nCaiLiao = c.material, it.m_Zhuang[0].m_nJieMian = c.section;
    CRepairPileKindTable kinds;
    kinds.m_pItem = &it;
    const std::string tag = std::to_string(c.material) + "/" + std::to_string(c.section);
    if (c.material <= 3) {
      EXPECT_EQ(S(kinds.GetHangLieString(1, 3)), c.col3) << tag;
    }
    EXPECT_EQ(S(kinds.GetHangLieString(1, 5)), c.col5) << tag;
    EXPECT_EQ(kinds.CanEdit(1, 5), std::string(c.col5) == "---" ? 0 : 1) << tag;
    EXPECT_EQ(S(kinds.GetHangLieTiShi(1, 4)), c.hint4) << tag;
  }
  CRepairItem it;
  CRepairPileKindTable kinds;
  kinds.m_pItem = &it;
  EXPECT_EQ(kinds.StoreEdit(1, 2, "钢轨"), 0) << "the sizes follow within the row";
  EXPECT_EQ(it.m_Zhuang[0].m_nCaiLiao, 1);
  EXPECT_EQ(kinds.StoreEdit(1, 2, "铝桩"), 0) << "a text outside the list is not stored";
  EXPECT_EQ(it.m_Zhuang[0].m_nCaiLiao, 1);
  it.m_nYanSuanMuBiao = 2;
  kinds.StoreEdit(1, 12, "C45");
  EXPECT_EQ(it.m_Zhuang[0].m_nHunNingTu, 7);
  kinds.StoreEdit(1, 7, "4.5");
  EXPECT_FLOAT_EQ(it.m_Zhuang[0].m_fQianRu, 4.5f);
}

// A kind's material, section and grade outside their lists are stored as the
// list entries the table shows, so that the calculation takes the pile the
// engineer sees (a material of 7 shown as "钢桩" was calculated as concrete).
TEST(MenderPileKindTables, IndicesOutsideTheirListsAreStoredAsShown) {
  struct Case {
    int material, section, grade;
    int storedMaterial, storedSection, storedGrade;
    const char *col2, *col12;
  } cases[] = {
      {7, 5, 15, 3, 2, 10, "钢桩", "C60"},
      {-1, -3, -2, 0, 0, 0, "钢筋混凝土", "C10"},
      {2, 1, 4, 2, 1, 4, "木桩", "C30"},  // inside the lists: kept
  };
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_nYanSuanMuBiao = 2;  // the grade column is shown for the internal-force check
    CRepairPile& p = it.m_Zhuang[0];
    p.m_nCaiLiao = c.material, p.m_nJieMian = c.section, p.m_nHunNingTu = c.grade;
    CRepairPileKindTable kinds;
    kinds.m_pItem = &it;
    const std::string tag = std::to_string(c.material);
    EXPECT_EQ(S(kinds.GetHangLieString(1, 2)), c.col2) << tag;
    EXPECT_EQ(S(kinds.GetHangLieString(1, 12)), c.col12) << tag;
    EXPECT_EQ(p.m_nCaiLiao, c.storedMaterial) << tag;
    EXPECT_EQ(p.m_nJieMian, c.storedSection) << tag;
    EXPECT_EQ(p.m_nHunNingTu, c.storedGrade) << tag;
  }
}

TEST(MenderPileKindTables, KindCountIsLimitedAndShowsTheKindsItHeld) {
  CRepairItem it;
  Apply(it, {"设计桩", 1, 0, 0, 1});
  it.m_Zhuang[2].m_fChengZaiLi = 321.0f;  // beyond the count: kept in the item
  CRepairPileKindCountTable count;
  CRepairPileKindTable kinds;
  count.m_pItem = kinds.m_pItem = &it;
  struct Case {
    const char* typed;
    int stored;
  } cases[] = {{"150", 100}, {"-1", 0}, {"3", 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(count.StoreEdit(1, 2, c.typed), 1) << c.typed;
    EXPECT_EQ(it.m_nZhuangZhongNum, c.stored) << c.typed;
    EXPECT_EQ(kinds.RowCount(), c.stored) << c.typed;
  }
  EXPECT_EQ(S(kinds.GetHangLieString(3, 1)), "3");
  EXPECT_EQ(S(kinds.GetHangLieString(3, 8)), "321.000");
}

}  // namespace
