// The parameter grids of the run wizards, filled without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codebook/material.h"
#include "codebook/gui/guifantable.h"
#include "drawkit3d/globals.h"
#include "nalc/gui/tables.h"

using namespace nalc;

namespace {
std::string Text(CEasyTableWnd& t, int row, int col) { return t.GetHangLieString(row, col).GetString(); }
}  // namespace

TEST(ParameterTables, CompositeLengthsWithoutALengthItem) {
  CFuHeTDQData w;
  w.m_bSheJi = 1;
  w.m_bKangLaSheJi = w.m_bZhengTiSheJi = w.m_bAreaCal = 0;
  w.m_nNailerNum = 3;
  w.m_GangGuan[0].m_nGrade = 2;
  CTabSJCS_FHTD t;
  t.m_pData = &w;
  t.ReSetCellData();
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(Text(t, r, 2), "---") << r;
    EXPECT_FALSE(t.CanEdit(r, 2)) << r;
  }
  EXPECT_EQ(Text(t, 7, 1), "钢管钢材牌号");
  EXPECT_TRUE(t.CanEdit(7, 2));
  EXPECT_EQ(w.m_GangGuan[2].m_nGrade, 2) << "every pipe takes the first one's steel";
  // With a length item the values show, and a stored mode of 5 becomes 1.
  w.m_bZhengTiSheJi = 1, w.m_nZengChangMode = 5;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 2), "20.000");
  EXPECT_EQ(w.m_nZengChangMode, 1);
  w.m_bSheJi = 0;
  t.ReSetCellData();
  EXPECT_EQ(t.GetCellCount(), 0) << "no rows in a check";
}

TEST(ParameterTables, CompositeFactorsFollowTheItems) {
  CFuHeTDQData w;
  w.m_bSheJi = 0;
  w.m_bKangLaYanSuan = w.m_bZhengTiYanSuan = 0, w.m_bAreaCal = 1;
  w.m_bCheck[0] = w.m_bCheck[1] = w.m_bCheck[2] = 0;
  CTabSJCS_FHTD_ADD t;
  t.m_pData = &w;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 2), "---");
  EXPECT_EQ(Text(t, 2, 2), "---");
  EXPECT_TRUE(t.CanEdit(3, 2));
  EXPECT_TRUE(t.CanEdit(4, 2));
  const int before = t.GetCellCount();
  w.m_bCheck[2] = 1;
  t.ReSetCellData();
  EXPECT_EQ(t.GetCellCount(), before + 6) << "three uplift rows";
  EXPECT_EQ(Text(t, 6, 1), "承压水层顶面到坑底距离(m)");
  // The distance to the confined layer refuses anything below 1 mm.
  const float hc = w.m_fHc;
  EXPECT_EQ(t.GetCell(6, 2)->SetText("0.0005"), 0);
  EXPECT_FLOAT_EQ(w.m_fHc, hc);
  EXPECT_EQ(t.GetCell(6, 2)->SetText("2.5"), 1);
  EXPECT_FLOAT_EQ(w.m_fHc, 2.5f);
  // Seepage rows need the curtain as well.
  w.m_bCheck[1] = 1, w.m_bJSWM = 0;
  t.ReSetCellData();
  EXPECT_EQ(t.GetCellCount(), before + 6);
  w.m_bJSWM = 1;
  t.ReSetCellData();
  EXPECT_EQ(t.GetCellCount(), before + 12);
}

TEST(ParameterTables, ClassicLengths) {
  CTDQData w;
  CTabSJCS_PuTong t;
  t.m_pData = &w;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 1), "土钉最大允许长度(m)");
  EXPECT_EQ(Text(t, 8, 1), "土钉钢筋级别");
  EXPECT_EQ(t.GetCell(4, 2)->SetText("12"), 0) << "the step is at most 10 m";
}

// The length mode reads as its name in both tables, as the cell shows it and as
// a picked entry changes it.
// The lengthening mode is a choice of two pictures (equal lengths, longer towards the pit
// bottom); the window shows the picture, a printed copy names it, and a stored mode out of
// range is settled into the two choices by the first fill.
TEST(ParameterTables, TheLengthModeIsAChoiceOfTwoPictures) {
  CTDQData classic;
  CTabSJCS_PuTong a;
  a.m_pData = &classic;
  CFuHeTDQData composite;
  composite.m_bSheJi = 1, composite.m_bKangLaSheJi = 1;
  CTabSJCS_FHTD b;
  b.m_pData = &composite;
  for (int mode : {0, 1}) {
    classic.m_nZengChangMode = composite.m_nZengChangMode = mode;
    a.ReSetCellData();
    b.ReSetCellData();
    const char* name = mode ? "不等长" : "等长";
    for (CEasyTableWnd* t : {static_cast<CEasyTableWnd*>(&a), static_cast<CEasyTableWnd*>(&b)}) {
      EXPECT_EQ(Text(*t, 5, 1), "土钉长度增加方式");
      ASSERT_NE(t->GetCell(5, 2), nullptr);
      EXPECT_EQ(t->GetCell(5, 2)->GetEntryPictures(), (std::vector<int>{32508, 32509}));
      EXPECT_EQ(Text(*t, 5, 2), "") << "the window shows the picture";
      EXPECT_EQ(std::string(t->GetPrintedString(5, 2).GetString()), name);
    }
  }
  ASSERT_EQ(a.GetCell(5, 2)->SetText("0"), 1);
  EXPECT_EQ(classic.m_nZengChangMode, 0);
  classic.m_nZengChangMode = 5, composite.m_nZengChangMode = -2;
  a.ReSetCellData();
  b.ReSetCellData();
  EXPECT_EQ(classic.m_nZengChangMode, 1);
  EXPECT_EQ(composite.m_nZengChangMode, 0);
}

// Every design row tells what it steers; the two tables speak of the stability
// check each wall type designs its lengths by.
TEST(ParameterTables, DesignRowsCarryTheirHints) {
  CTDQData w;
  CTabSJCS_PuTong classic;
  classic.m_pData = &w;
  classic.ReSetCellData();
  const std::pair<int, const char*> classicHints[] = {
      {5, "当内部稳定计算安全系数不满足时,\n土钉长度增加按等长的模式或先增\n长靠坑底的长度。\n"},
      {6, "设计时考虑施工期安全系数的折减;该参数\n影响局部抗拉设计中最后一种工况以前的各\n种开挖工况中土钉的计算长度。"},
      {7, "设计时考虑施工期安全系数的折减;该参数\n影响内部稳定设计中最后一种工况以前的各\n种开挖工况中土钉的计算长度。"}};
  for (const auto& [row, hint] : classicHints) {
    ASSERT_NE(classic.GetCell(row, 2), nullptr) << row;
    EXPECT_EQ(std::string(classic.GetCell(row, 2)->GetTiShi().GetString()), hint) << row;
  }
  CFuHeTDQData f;
  f.m_bSheJi = 1, f.m_bZhengTiSheJi = 1;
  CTabSJCS_FHTD composite;
  composite.m_pData = &f;
  composite.ReSetCellData();
  ASSERT_NE(composite.GetCell(5, 2), nullptr);
  EXPECT_EQ(std::string(composite.GetCell(5, 2)->GetTiShi().GetString()),
            "当整体稳定计算安全系数不满足时,\n土钉长度增加按等长的模式或先增\n长靠坑底的长度。\n");
  EXPECT_EQ(std::string(composite.GetCell(6, 2)->GetTiShi().GetString()), "土钉选筋中缺省的钢筋级别\n");
}

// The nail bar grade is named as the strength table of the edition in force
// names it: the book that prints the grade and the areas that use its strength
// speak of one bar (code 1 is HPB300 under 2010, HPB235 under 2002).
TEST(ParameterTables, NailBarGradeNamedByTheEditionsStrengthTable) {
  struct Case {
    int edition;
    const char* first;
    size_t grades;
  } cases[] = {{2010, "HPB300", 8}, {2002, "HPB235", 4}};
  const int saved = G_guifan;
  for (const Case& c : cases) {
    G_guifan = c.edition;
    CTDQData w;
    w.m_nNailerGrade = 1;
    CTabSJCS_PuTong t;
    t.m_pData = &w;
    t.ReSetCellData();
    EXPECT_EQ(Text(t, 8, 2), c.first) << c.edition;
    w.m_nNailerGrade = 3;
    t.ReSetCellData();
    EXPECT_EQ(Text(t, 8, 2), "HRB400") << c.edition;
    // The choice offers every bar grade of the edition (eight under 2010), not a fixed four.
    std::vector<std::string> offered, edition;
    for (const CString& e : t.GetCell(8, 2)->GetEntryTexts()) offered.push_back(e.GetString());
    for (int code : CGuiFanEasyTableWnd::BarGrades(c.edition)) edition.push_back(GetGradeFromString_GJ(code).GetString());
    EXPECT_EQ(offered, edition) << c.edition;
    EXPECT_EQ(edition.size(), c.grades) << c.edition;
    CFuHeTDQData f;
    f.m_bSheJi = 1, f.m_bAreaCal = 1;
    CTabSJCS_FHTD composite;
    composite.m_pData = &f;
    composite.ReSetCellData();
    ASSERT_EQ(composite.GetCell(6, 2)->GetEntryCount(), static_cast<int>(edition.size())) << c.edition;
  }
  G_guifan = saved;
}
