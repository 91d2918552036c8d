// The reinforcement grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "drawkit3d/globals.h"
#include "slopemodel/SlipcalDengHou.h"
#include "tables/SlopeStripTables.h"

namespace {

std::string Text(CEasyTableWnd& t, int hang, int lie) { return std::string(t.GetHangLieString(hang, lie)); }
std::string Tip(CEasyTableWnd& t, int hang, int lie) {
  const CETCell* c = t.GetCell(hang, lie);
  return c ? std::string(c->GetTiShi()) : std::string();
}
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

class StripTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "slipcal_strips";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) static QApplication app(argc, argv);
  }
};

TEST_F(StripTables, GeotextileAndAnchorColumns) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiLeiXing = 0;
  CTabJinDai t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 9), "40.00");
  EXPECT_EQ(Text(t, 1, 11), "0.00");
  d.m_nJinDaiLeiXing = 1;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 9), "---");
  EXPECT_EQ(Text(t, 1, 11), "");
  d.m_nHuaMian = 2;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 10), "---");
  // The total length stays at least the anchorage; the anchorage at most the total.
  t.DealChangeData(1, 4, "5");
  EXPECT_FLOAT_EQ(d.m_JinDai[0].m_fZongChang, 12.0f);
  t.DealChangeData(1, 7, "13");
  EXPECT_FLOAT_EQ(d.m_JinDai[0].m_fMaoGuChang, 6.0f);
}

TEST_F(StripTables, TypedValuesFollowIntoTheRowsBelowButNotTheHeight) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 5;
  CTabJinDai t;
  t.m_pData = &d;
  t.ReSetCellData();
  t.DealChangeData(2, 3, "2.0");
  t.DealChangeData(2, 2, "7.5");
  EXPECT_FLOAT_EQ(d.m_JinDai[0].m_fJianJu, 1.0f);
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(d.m_JinDai[i].m_fJianJu, 2.0f);
  EXPECT_FLOAT_EQ(d.m_JinDai[2].m_fGaoDu, 3.0f);
  t.m_bZiDongXiangDeng = 0;
  t.DealChangeData(3, 5, "20");
  EXPECT_FLOAT_EQ(d.m_JinDai[2].m_fQingJiao, 20.0f);
  EXPECT_FLOAT_EQ(d.m_JinDai[3].m_fQingJiao, 15.0f);
}

TEST_F(StripTables, AnchorDesignFormTurnsGeotextileIntoBarsAndSpreadsTheFactor) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiLeiXing = 0;
  d.m_nMuBiao = 2;
  d.m_nJinDaiShu = 3;
  CTabJinDaiCanShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(d.m_nJinDaiLeiXing, 1);
  EXPECT_EQ(Text(t, 1, 2), "锚杆");
  EXPECT_EQ(Text(t, 3, 2), "HRB335");
  t.DealChangeData(3, 2, "HPB300");
  EXPECT_EQ(d.m_nGangJinDengJi, 1);
  t.DealChangeData(1, 2, "锚索");
  EXPECT_EQ(d.m_nJinDaiLeiXing, 2);
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 3, 1), "锚索钢筋强度(MPa)");
  t.DealChangeData(6, 2, "0.8");
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(d.m_JinDai[i].m_fLiTiaoZheng, 0.8f);

  CSlipcalData_DengHou c;
  c.m_nJinDaiShu = 2;
  CTabJinDaiCanShu tc;
  tc.m_pData = &c;
  tc.ReSetCellData();
  tc.DealChangeData(4, 2, "0.7");
  EXPECT_FLOAT_EQ(c.m_JinDai[1].m_fLiTiaoZheng, 0.7f);
  EXPECT_EQ(Text(tc, 3, 2), "---");  // a force direction only for geotextile
}

// The design takes a bar's strength by its grade number in the edition in force
// (grade 5 is HRB500, 435 N/mm2, under 2010): the cell must offer that edition's
// list and its tip that edition's table, or the engineer picks by a name the
// design does not read.
TEST_F(StripTables, BarGradeCellOffersTheGradesOfTheEditionInForce) {
  const struct {
    int edition;
    const char* name;
    int grade;
    const char* table;
    const char* strength;
  } cases[] = {
      {2010, "HRB500", 5, "GB 50010-2010", "435"},
      {2010, "HPB300", 1, "GB 50010-2010", "270"},
      {2002, "HPB235", 1, "GB 50010-2002", "210"},
  };
  const int saved = G_guifan;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    G_guifan = c.edition;
    CSlipcalData_DengHou d;
    d.m_nMuBiao = 2;
    d.m_nJinDaiLeiXing = 1;
    d.m_nGangJinDengJi = 3;
    CTabJinDaiCanShu t;
    t.m_pData = &d;
    t.ReSetCellData();
    t.DealChangeData(3, 2, c.name);
    EXPECT_EQ(d.m_nGangJinDengJi, c.grade);
    t.ReSetCellData();
    EXPECT_EQ(Text(t, 3, 2), c.name);
    const std::string tip = Tip(t, 3, 2);
    EXPECT_TRUE(Has(tip, c.table) && Has(tip, c.strength)) << tip;
  }
  G_guifan = saved;
}

TEST_F(StripTables, PullOutTipFollowsTheCodeInBothFormsAndStrandTipFollowsTheEdition) {
  struct Case {
    int code, purpose, row;
    const char* table;
  };
  // The general method with the current building-slope edition takes the building-slope
  // table; a dam code takes the dam-slope minimums, in the checking and the design form alike.
  const Case cases[] = {{0, 0, 5, "GB 50330-2013"}, {3, 0, 5, "SL 386-2007"}, {0, 2, 4, "GB 50330-2013"}, {3, 2, 4, "SL 386-2007"}};
  for (const Case& k : cases) {
    CSlipcalData_DengHou d;
    d.m_nGuiFan = k.code;
    d.m_nMuBiao = k.purpose;
    CTabJinDaiCanShu t;
    t.m_pData = &d;
    t.ReSetCellData();
    ASSERT_EQ(Text(t, k.row, 1), "锚固体抗拔安全系数K") << k.code << "/" << k.purpose;
    EXPECT_TRUE(Has(Tip(t, k.row, 2), k.table)) << k.code << "/" << k.purpose << ": " << Tip(t, k.row, 2);
  }

  const int saved = G_guifan;
  CSlipcalData_DengHou d;
  d.m_nMuBiao = 2;
  d.m_nJinDaiLeiXing = 2;
  CTabJinDaiCanShu t;
  t.m_pData = &d;
  G_guifan = 2010;
  t.ReSetCellData();
  const std::string now = Tip(t, 3, 2);
  G_guifan = 2002;
  t.ReSetCellData();
  const std::string old = Tip(t, 3, 2);
  G_guifan = saved;
  EXPECT_TRUE(Has(now, "GB 50010-2010") && Has(now, "1390")) << now;
  EXPECT_TRUE(Has(old, "GB 50010-2002") && Has(old, "1×7") && !Has(old, "1390")) << old;
}

}  // namespace

namespace {

// The height, spacing and anchorage cells say the same in both forms; only a
// geotextile's anchorage leaves out its end construction.
TEST_F(StripTables, BothFormsExplainHeightSpacingAndAnchorage) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 2;
  d.m_nJinDaiLeiXing = 0;
  CTabJinDai t;
  t.m_pData = &d;
  t.ReSetCellData();
  const std::string height = Tip(t, 1, 2), spacing = Tip(t, 1, 3);
  ASSERT_FALSE(height.empty());
  ASSERT_FALSE(spacing.empty());
  EXPECT_TRUE(Has(Tip(t, 2, 7), "端头构造"));
  EXPECT_TRUE(Has(Tip(t, 2, 7), "摩阻力"));
  d.m_nJinDaiLeiXing = 1;
  t.ReSetCellData();
  EXPECT_FALSE(Has(Tip(t, 2, 7), "端头构造"));
  EXPECT_TRUE(Has(Tip(t, 2, 7), "摩阻力"));
  d.m_nMuBiao = 2;
  t.ReSetCellData();
  for (int row : {1, 2}) {
    EXPECT_EQ(Tip(t, row, 2), height);
    EXPECT_EQ(Tip(t, row, 3), spacing);
  }
}

}  // namespace
