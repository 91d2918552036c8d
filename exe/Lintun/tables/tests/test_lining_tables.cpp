// The lining grids built without a window: which rows each section type and
// each symmetry shows, where a value does not apply ("---"), the limits a
// typed value must keep, and what a change of code brings into range.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "item/LiningItem.h"
#include "mfc/msgbox.h"
#include "sections/LiningShapes.h"
#include "tables/LiningTables.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

// The captions of column 1, one per row, with "*" after a row whose value column is "---".
std::vector<std::string> Rows(CLiningTable& t, int valueColumn = 2) {
  std::vector<std::string> rows;
  for (int h = 1; h <= t.Rows(); ++h) rows.push_back(S(t.Text(h, 1)) + (S(t.Text(h, valueColumn)) == "---" ? "*" : ""));
  return rows;
}

int Dashes(CLiningTable& t, int column) {
  int n = 0;
  for (int h = 1; h <= t.Rows(); ++h) n += S(t.Text(h, column)) == "---";
  return n;
}

class LiningTables : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override { SetMessageBoxHandler(old); }
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

// type × structure symmetry → rows of the section table and its right column.
struct SectionCase {
  int type;
  int symmetric;          // the structure flag of the open shapes (ignored by closed ones)
  int rows;
  int rightDashes;        // rows whose right-side value does not apply
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << "type " << c.type << " sym " << c.symmetric; }

class SectionRows : public LiningTables, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionRows, FollowTheTypeAndTheStructureSymmetry) {
  const SectionCase c = GetParam();
  CLiningItem item;
  item.m_nSectionType = c.type;
  if (auto* a = dynamic_cast<lining::CLiningArch*>(item.CurrentSection())) a->m_nSymmetric = c.symmetric;
  if (auto* s = dynamic_cast<lining::CLiningShapeRecord*>(item.CurrentSection()); s && s->m_layout[0][0] == 'd')
    s->m_values[0] = c.symmetric;
  CLiningSectionTable t;
  t.m_pItem = &item;
  t.ReSetCellData();
  EXPECT_EQ(t.Rows(), c.rows) << ::testing::PrintToString(Rows(t, 3));
  EXPECT_EQ(Dashes(t, 3), c.rightDashes);
  // Every row has a caption and, in its value column, a value or "---".
  for (int h = 1; h <= t.Rows(); ++h) {
    EXPECT_FALSE(S(t.Text(h, 1)).empty()) << h;
    EXPECT_FALSE(S(t.Text(h, 2)).empty()) << h;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, SectionRows,
    ::testing::Values(SectionCase{0, 1, 3, 3}, SectionCase{13, 1, 8, 8},
                      // The arch: symmetric, every right value "---"; unsymmetric, the angle,
                      // foot, coefficient, support and support coefficient have their own.
                      SectionCase{1, 1, 8, 8}, SectionCase{1, 0, 8, 4},
                      SectionCase{3, 1, 10, 10}, SectionCase{4, 1, 12, 12}, SectionCase{5, 1, 11, 11},
                      SectionCase{9, 1, 11, 11}, SectionCase{8, 1, 11, 11},
                      // Open shapes on two supports: unsymmetric, the walls, crown feet and
                      // supports get right-side values (the support coefficient only when elastic).
                      SectionCase{2, 1, 11, 11}, SectionCase{2, 0, 11, 4}, SectionCase{10, 1, 12, 12},
                      SectionCase{10, 0, 12, 9}, SectionCase{11, 0, 12, 9},
                      // Derived values of the three-centre wall are not offered.
                      SectionCase{6, 1, 15, 15}, SectionCase{7, 1, 12, 12}, SectionCase{12, 1, 12, 12}));

TEST_F(LiningTables, SupportCoefficientOnlyForAnElasticSupport) {
  CLiningItem item;
  item.m_nSectionType = 2;
  auto* s = dynamic_cast<lining::CLiningShapeRecord*>(item.CurrentSection());
  s->m_values[0] = 0;
  CLiningSectionTable t;
  t.m_pItem = &item;
  t.ReSetCellData();
  const int support = t.Rows() - 1, coefficient = t.Rows();
  EXPECT_EQ(S(t.Text(support, 1)), "支座类型");
  EXPECT_EQ(S(t.Text(coefficient, 2)), "---");
  EXPECT_EQ(S(t.Text(coefficient, 3)), "---");
  t.DealChangeData(support, 3, "弹性");
  EXPECT_EQ(s->m_values[16], 2);
  EXPECT_EQ(s->m_values[15], 0) << "the left support is untouched";
  EXPECT_EQ(S(t.Text(coefficient, 2)), "---");
  EXPECT_EQ(S(t.Text(coefficient, 3)), "500.000");
  t.DealChangeData(coefficient, 3, "800");
  EXPECT_EQ(s->m_values[18], 800);
  EXPECT_EQ(s->m_values[17], 500);
  // Made symmetric again, the right side follows the left and shows nothing of its own.
  t.DealChangeData(1, 2, "是");
  EXPECT_EQ(S(t.Text(support, 3)), "---");
}

// type × load symmetry → which rock pressures can be entered.
struct RockCase {
  int type;
  int symmetric;
  int leftDashes, rightDashes;
};

void PrintTo(const RockCase& c, std::ostream* os) { *os << "type " << c.type << " sym " << c.symmetric; }

class RockRows : public LiningTables, public ::testing::WithParamInterface<RockCase> {};

TEST_P(RockRows, FollowOpenSectionsAndLoadSymmetry) {
  const RockCase c = GetParam();
  CLiningItem item;
  item.m_nSectionType = c.type;
  item.m_Loads.m_bSymmetric = c.symmetric;
  CLiningRockTable t;
  t.m_pItem = &item;
  t.ReSetCellData();
  ASSERT_EQ(t.Rows(), 7);
  EXPECT_EQ(Dashes(t, 2), c.leftDashes);
  EXPECT_EQ(Dashes(t, 3), c.rightDashes);
}

INSTANTIATE_TEST_SUITE_P(Types, RockRows,
                         ::testing::Values(
                             // closed: bottom pressures apply; symmetric loads leave the right column "---"
                             RockCase{3, 1, 0, 7}, RockCase{3, 0, 0, 3}, RockCase{0, 0, 0, 3},
                             // open sections have no bottom rows at all
                             RockCase{2, 1, 2, 7}, RockCase{2, 0, 2, 4}, RockCase{1, 0, 2, 4},
                             RockCase{10, 0, 2, 4}, RockCase{11, 1, 2, 7}));

TEST_F(LiningTables, GroutingRowsFollowTheCrownAndTheOpenArch) {
  struct Case {
    int type;
    const char* dashed;  // the rows shown as "---", in order
  } const cases[] = {{3, "顶板灌浆起点(m)"},
                     {13, "顶拱灌浆范围(度)"},
                     {1, "顶板灌浆起点(m)|其余部位灌浆压力(kPa)"}};
  for (const Case& c : cases) {
    CLiningItem item;
    item.m_nSectionType = c.type;
    CLiningWaterTable t;
    t.m_pItem = &item;
    t.ReSetCellData();
    std::string dashed;
    for (const std::string& r : Rows(t))
      if (r.back() == '*') dashed += (dashed.empty() ? "" : "|") + r.substr(0, r.size() - 1);
    EXPECT_EQ(dashed, c.dashed) << c.type;
  }
}

TEST_F(LiningTables, SwitchedOffValuesShowDashesAndComeBackWhenSwitchedOn) {
  CLiningItem item;
  CLiningWaterTable water;
  water.m_pItem = &item;
  water.ReSetCellData();
  EXPECT_NE(S(water.Text(9, 2)), "---");
  water.DealChangeData(8, 2, "否");  // 计入衬砌自重
  EXPECT_EQ(item.m_Loads.m_bSelfWeight, 0);
  EXPECT_EQ(S(water.Text(9, 2)), "---");

  CLiningSeismicTable seismic;
  seismic.m_pItem = &item;
  seismic.ReSetCellData();
  EXPECT_EQ(Dashes(seismic, 2), 5);
  seismic.DealChangeData(1, 2, "是");
  EXPECT_EQ(Dashes(seismic, 2), 0);
  // Seismic rows of the combination follow the switch; so does the self weight.
  CLiningCombTable comb;
  comb.m_pItem = &item;
  comb.ReSetCellData();
  EXPECT_EQ(S(comb.Text(3 + kLoadSeismic, 3)), "是");
  EXPECT_EQ(S(comb.Text(3 + kLoadSelfWeight, 3)), "---");

  CLiningRebarTable rebar;
  rebar.m_pItem = &item;
  rebar.ReSetCellData();
  EXPECT_EQ(Dashes(rebar, 2), 0);
  rebar.DealChangeData(6, 2, "否");  // 计算箍筋
  rebar.DealChangeData(9, 2, "否");  // 验算裂缝宽度
  EXPECT_EQ(Dashes(rebar, 2), 3);
  // A "---" cell takes no value.
  const float spacing = item.m_Reinforcement.m_fTieSpacing;
  rebar.DealChangeData(8, 2, "150");
  EXPECT_EQ(item.m_Reinforcement.m_fTieSpacing, spacing);
}

// Typed values beyond a grid's limits are refused with the limit shown; the value stays.
TEST_F(LiningTables, ValuesBeyondTheLimitsAreRefusedAndTold) {
  struct Case {
    int table;  // 0 control, 1 rock, 2 water, 3 rebar
    int hang;
    const char* text;
    bool accepted;
  } const cases[] = {
      {0, 2, "1000", true},  {0, 2, "1001", false}, {0, 2, "0", false},   {0, 2, "2.5", false},
      {0, 5, "1000000", true}, {0, 5, "0", false},  {0, 4, "0", false},   {1, 2, "-1", false},
      {1, 2, "36", true},    {2, 3, "1.2", false},  {2, 3, "1", true},    {3, 1, "9", false},
      {3, 1, "60", true},    {3, 1, "65", false},   {3, 2, "5", false},   {3, 2, "4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.table) + "/" + std::to_string(c.hang) + " " + c.text);
    CLiningItem item;
    CLiningControlTable control;
    CLiningRockTable rock;
    CLiningWaterTable water;
    CLiningRebarTable rebar;
    CLiningTable* tables[] = {&control, &rock, &water, &rebar};
    CLiningTable& t = *tables[c.table];
    t.m_pItem = &item;
    t.ReSetCellData();
    const std::string before = S(t.Text(c.hang, 2));
    boxes.clear();
    t.DealChangeData(c.hang, 2, c.text);
    if (c.accepted) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_NE(S(t.Text(c.hang, 2)), before == c.text ? "" : before);
    } else {
      EXPECT_EQ(S(t.Text(c.hang, 2)), before);
    }
  }
}

TEST_F(LiningTables, ARefusedValueNamesItsLimits) {
  CLiningItem item;
  CLiningControlTable t;
  t.m_pItem = &item;
  t.ReSetCellData();
  t.DealChangeData(2, 2, "5000");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("1000"), std::string::npos) << boxes[0];
  EXPECT_EQ(item.m_nSegments, 10);
}

// Code → concrete and bar grades: a change of code brings them into the new code's range.
TEST_F(LiningTables, ChangingTheCodeClampsTheGrades) {
  struct Case {
    int fromCode, concrete, bar;
    int toCode;
    int concreteAfter, barAfter;
  } const cases[] = {{1, 70, 6, 0, 60, 4}, {1, 10, 1, 0, 10, 1}, {0, 10, 2, 1, 15, 2}, {0, 60, 4, 1, 60, 4}};
  for (const Case& c : cases) {
    CLiningItem item;
    item.m_Code.m_nCode = c.fromCode;
    item.m_Reinforcement.m_nConcrete = c.concrete;
    item.m_Reinforcement.m_nBarGrade = c.bar;
    CLiningCombTable t;
    t.m_pItem = &item;
    t.ReSetCellData();
    t.DealChangeData(1, 2, lining_tables::SectionTypeName(0)[0] ? (c.toCode ? "GB50010-2010" : "SL191-2008") : "");
    EXPECT_EQ(item.m_Code.m_nCode, c.toCode);
    EXPECT_EQ(item.m_Reinforcement.m_nConcrete, c.concreteAfter) << c.concrete;
    EXPECT_EQ(item.m_Reinforcement.m_nBarGrade, c.barAfter);
    EXPECT_EQ(S(t.Text(2, 1)), c.toCode ? "结构重要性系数γ0" : "安全系数K");
  }
}

TEST_F(LiningTables, ChangingTheTypeRebuildsTheRows) {
  CLiningItem item;
  CLiningControlTable control;
  CLiningSectionTable section;
  control.m_pItem = section.m_pItem = &item;
  control.ReSetCellData();
  section.ReSetCellData();
  EXPECT_EQ(S(control.Text(1, 2)), "圆拱直墙形");
  EXPECT_EQ(section.Rows(), 10);
  control.DealChangeData(1, 2, "圆形");
  EXPECT_EQ(item.m_nSectionType, 0);
  section.ReSetCellData();
  EXPECT_EQ(section.Rows(), 3);
  EXPECT_EQ(S(section.Text(1, 1)), "半径(m)");
}

// A record shape's values change only by an edit, and exactly the edited one.
TEST_F(LiningTables, AnEditChangesOnlyTheEditedValue) {
  CLiningItem item;
  item.m_nSectionType = 6;
  auto* s = dynamic_cast<lining::CLiningShapeRecord*>(item.CurrentSection());
  ASSERT_NE(s, nullptr);
  s->m_values[0] = 12.3456789;  // more digits than the grid shows
  const std::vector<double> before = s->m_values;
  CLiningSectionTable t;
  t.m_pItem = &item;
  t.ReSetCellData();
  EXPECT_EQ(s->m_values, before) << "building the grid changes nothing";
  t.DealChangeData(2, 2, "45");  // 底拱半中心角
  std::vector<double> expected = before;
  expected[1] = 45;
  EXPECT_EQ(s->m_values, expected);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
