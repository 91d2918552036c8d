// The lining grids built without a window: which rows each section type, each
// symmetry and each switch shows, where a value does not apply ("---"), the
// limits a typed value must keep, and what a change of code brings into range.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "item/LiningItem.h"
#include "mfc/msgbox.h"
#include "sections/LiningShapes.h"
#include "sections/tests/line_values.h"
#include "codebook/gui/guifantable.h"
#include "tables/LiningTables.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

template <class Table>
int Dashes(Table& t, int column = 2) {
  int n = 0;
  for (int h = 1; h <= t.Rows(); ++h) n += S(t.Text(h, column)) == "---";
  return n;
}

// The row whose caption is caption, or 0.
template <class Table>
int RowOf(Table& t, const char* caption) {
  for (int h = 1; h <= t.Rows(); ++h)
    if (S(t.Text(h, 1)) == caption) return h;
  return 0;
}

lining_test::LineValues Record(CLiningItem& item) {
  return lining_test::LineValues(item.GetSection());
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
  template <class T>
  void Build(T& t, CLiningItem& item) {
    t.m_pItem = &item;
    t.ReSetCellData();
  }
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

// type × structure symmetry (or variant) → rows of the section table.
struct SectionCase {
  int type;
  int choice;  // the symmetric flag of types 1, 2, 10, 11; the variant of type 12
  int rows;
  const char* lastShapeRow;  // the row before the modulus
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << "type " << c.type << " choice " << c.choice; }

class SectionRows : public LiningTables, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionRows, FollowTheTypeAndItsSymmetry) {
  const SectionCase c = GetParam();
  CLiningItem item;
  item.m_nSectionType = c.type;
  if (auto* a = dynamic_cast<lining::CLiningArch*>(item.GetSection())) a->m_nSymmetric = c.choice;
  if (const auto s = Record(item); s && (c.type == 2 || c.type >= 10) && c.type != 13) s.SetValue(0, c.choice);
  CLiningSectionTable t;
  Build(t, item);
  ASSERT_EQ(t.Rows(), c.rows);
  EXPECT_EQ(S(t.Text(1, 1)), "衬砌断面类型");
  EXPECT_EQ(S(t.Text(1, 2)), CLiningItem::SectionTypeName(c.type));
  EXPECT_EQ(S(t.Text(c.rows, 1)), "衬砌的弹性模量(MPa)");
  EXPECT_EQ(S(t.Text(c.rows, 2)), "23000.0");
  EXPECT_EQ(S(t.Text(c.rows - 1, 1)), c.lastShapeRow);
  for (int h = 1; h <= t.Rows(); ++h) EXPECT_FALSE(S(t.Text(h, 2)).empty()) << h;
}

INSTANTIATE_TEST_SUITE_P(
    Types, SectionRows,
    ::testing::Values(SectionCase{0, 1, 5, "围岩弹抗系数(MN/m3)"}, SectionCase{1, 1, 10, "围岩弹抗系数(MN/m3)"},
                      SectionCase{1, 0, 15, "右侧围岩弹抗系数(MN/m3)"},
                      SectionCase{2, 1, 13, "顶面围岩弹抗系数(MN/m3)"},
                      SectionCase{2, 0, 21, "右顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{3, 1, 12, "顶拱围岩弹抗系数(MN/m3)"}, SectionCase{4, 1, 14, "顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{5, 1, 13, "顶拱围岩弹抗系数(MN/m3)"}, SectionCase{6, 1, 17, "顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{7, 1, 14, "顶拱围岩弹抗系数(MN/m3)"}, SectionCase{8, 1, 13, "顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{9, 1, 13, "顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{10, 1, 14, "顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{10, 0, 18, "右顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{11, 1, 14, "顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{11, 0, 18, "右顶拱围岩弹抗系数(MN/m3)"},
                      SectionCase{12, 0, 14, "顶板围岩弹抗系数(MN/m3)"},
                      SectionCase{12, 1, 11, "圆角(上)围岩弹抗系数(MN/m3)"},
                      SectionCase{12, 2, 12, "顶板围岩弹抗系数(MN/m3)"},
                      SectionCase{13, 1, 10, "顶板围岩弹抗系数(MN/m3)"}));

TEST_F(LiningTables, TheTwoSidedArchPutsTheRightFootOnRowEight) {
  CLiningItem item;
  item.m_nSectionType = 1;
  auto* a = dynamic_cast<lining::CLiningArch*>(item.GetSection());
  a->m_fRightFootThickness = 0.75f;
  CLiningSectionTable t;
  Build(t, item);
  t.DealChangeData(2, 2, "否");
  EXPECT_EQ(a->m_nSymmetric, 0);
  EXPECT_EQ(S(t.Text(8, 1)), "右侧拱脚厚度(m)");
  EXPECT_EQ(S(t.Text(8, 2)), "0.750");
  // Back to symmetric: the shared rows edit the same (left) values.
  t.DealChangeData(7, 2, "0.95");
  t.DealChangeData(2, 2, "是");
  EXPECT_EQ(S(t.Text(RowOf(t, "拱脚厚度(m)"), 2)), "0.950");
}

TEST_F(LiningTables, EachTypeKeepsItsOwnValues) {
  CLiningItem item;
  CLiningSectionTable t;
  Build(t, item);
  t.DealChangeData(2, 2, "3.5");  // 底板半宽 of the arch wall
  t.DealChangeData(1, 2, "圆形");
  EXPECT_EQ(item.m_nSectionType, 0);
  EXPECT_EQ(S(t.Text(2, 1)), "半径(m)");
  t.DealChangeData(1, 2, "圆拱直墙形");
  EXPECT_EQ(S(t.Text(2, 2)), "3.500");
}

// A support's coefficient is editable only while the support is elastic.
TEST_F(LiningTables, SupportCoefficientsFollowTheirSupports) {
  struct Case {
    int type;
    int symmetric;
    const char* support;
    const char* coefficient;
    size_t kindIndex, coefficientIndex;  // in the record (types 2, 10, 11)
  } const cases[] = {{2, 1, "支座类型", "支座弹抗系数(MN/m3)", 15, 17},
                     {2, 0, "右支座类型", "右支座弹抗系数(MN/m3)", 16, 18},
                     {10, 0, "右支座类型", "右支座弹抗系数(MN/m3)", 2, 4},
                     {11, 1, "支座类型", "支座弹抗系数(MN/m3)", 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.support);
    CLiningItem item;
    item.m_nSectionType = c.type;
    const lining_test::LineValues s = Record(item);
    s.SetValue(0, c.symmetric);
    CLiningSectionTable t;
    Build(t, item);
    const int support = RowOf(t, c.support), k = RowOf(t, c.coefficient);
    ASSERT_GT(support, 0);
    ASSERT_EQ(k, support + 1);
    EXPECT_EQ(S(t.Text(k, 2)), "---");
    t.DealChangeData(k, 2, "900");
    EXPECT_EQ(s.Value(c.coefficientIndex), 500) << "a switched-off cell takes nothing";
    t.DealChangeData(support, 2, "弹性支座");
    EXPECT_EQ(s.Value(c.kindIndex), 2);
    t.DealChangeData(k, 2, "900");
    EXPECT_EQ(s.Value(c.coefficientIndex), 900);
    t.DealChangeData(support, 2, "固定支座");
    EXPECT_EQ(S(t.Text(k, 2)), "---");
  }
  CLiningItem arch;
  arch.m_nSectionType = 1;
  CLiningSectionTable t;
  Build(t, arch);
  EXPECT_EQ(S(t.Text(RowOf(t, "支座弹抗系数(MN/m3)"), 2)), "---");
  t.DealChangeData(RowOf(t, "支座类型"), 2, "弹性支座");
  EXPECT_EQ(S(t.Text(RowOf(t, "支座弹抗系数(MN/m3)"), 2)), "500.000");
}

// Values beyond the row's range class are refused with the limits told; the value stays.
TEST_F(LiningTables, SectionRangesByClass) {
  struct Case {
    int type;
    const char* row;
    const char* text;
    bool accepted;
  } const cases[] = {
      {3, "底板半宽(m)", "0.001", true},       {3, "底板半宽(m)", "0.0005", false},
      {3, "顶拱半中心角(度)", "90", true},     {3, "顶拱半中心角(度)", "90.5", false},
      {9, "侧拱角度(度)", "89.9", true},       {9, "侧拱角度(度)", "90", false},
      {6, "底拱半中心角(度)", "0.1", true},    {6, "底拱半中心角(度)", "0.05", false},
      {5, "底拱半中心角(度)", "90", true},     {8, "底板厚度(m)", "0.005", false},
      {0, "围岩弹抗系数(MN/m3)", "0.001", true}, {0, "围岩弹抗系数(MN/m3)", "0", false},
      {0, "围岩弹抗系数(MN/m3)", "-0.5", false}, {3, "侧墙围岩弹抗系数(MN/m3)", "0", false},
      {0, "围岩弹抗系数(MN/m3)", "1e9", true},
      {0, "衬砌的弹性模量(MPa)", "0.05", false}, {0, "半径(m)", "abc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.text);
    CLiningItem item;
    item.m_nSectionType = c.type;
    CLiningSectionTable t;
    Build(t, item);
    const int row = RowOf(t, c.row);
    ASSERT_GT(row, 0);
    const std::string before = S(t.Text(row, 2));
    boxes.clear();
    t.DealChangeData(row, 2, c.text);
    if (c.accepted) {
      EXPECT_TRUE(boxes.empty());
    } else {
      EXPECT_EQ(S(t.Text(row, 2)), before);
    }
  }
}

TEST_F(LiningTables, ARefusedValueNamesItsLimits) {
  CLiningItem item;
  CLiningControlTable t;
  Build(t, item);
  t.DealChangeData(1, 2, "5000");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("1000"), std::string::npos) << boxes[0];
  t.DealChangeData(1, 2, "1");
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(item.m_nSegments, 10);
  t.DealChangeData(1, 2, "2");
  EXPECT_EQ(item.m_nSegments, 2);
}

// open/closed × load symmetry × shape symmetry → the rock rows.
TEST_F(LiningTables, RockRowsFollowTheSectionAndTheLoadSymmetry) {
  struct Case {
    int type;
    int loadSymmetric;
    int shapeSymmetric;
    int rows;
    const char* first;
    bool tip;  // the interpolation tip on the pressures
  } const cases[] = {
      {0, 1, 1, 11, "顶部围岩压力(侧)(kN/m)", false}, {3, 0, 1, 11, "顶部围岩压力(侧)(kN/m)", false},
      {2, 1, 1, 10, "荷载对称", false},              {2, 1, 0, 10, "荷载对称", true},
      {2, 0, 1, 13, "荷载对称", false},              {1, 0, 0, 13, "荷载对称", false},
      {10, 1, 0, 10, "荷载对称", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.loadSymmetric) + std::to_string(c.shapeSymmetric));
    CLiningItem item;
    item.m_nSectionType = c.type;
    item.m_Loads.m_bSymmetric = c.loadSymmetric;
    if (auto* a = dynamic_cast<lining::CLiningArch*>(item.GetSection())) a->m_nSymmetric = c.shapeSymmetric;
    if (const auto s = Record(item); s && c.type != 3) s.SetValue(0, c.shapeSymmetric);
    CLiningRockTable t;
    Build(t, item);
    EXPECT_EQ(t.Rows(), c.rows);
    EXPECT_EQ(S(t.Text(1, 1)), c.first);
    EXPECT_EQ(RowOf(t, "底部围岩压力(中)(kN/m)") > 0, item.GetSection()->IsOpenSection() == 0);
    EXPECT_EQ(!S(t.GetHangLieTiShi(2, 2)).empty(), c.tip);
  }
}

// The reduction factor is chosen from the groundwater seen in the tunnel: the
// tip shows each class with what the water does there and its range.
TEST_F(LiningTables, TheReductionTipTellsTheGroundwaterOfEachClass) {
  CLiningItem item;
  CLiningRockTable t;
  Build(t, item);
  const std::string tip = S(t.GetHangLieTiShi(RowOf(t, "外水压力折减系数βe"), 2));
  for (const char* part : {"地下水", "洞壁干燥或潮湿", "0.00~0.20", "0.10~0.40", "0.25~0.60", "0.40~0.80", "0.65~1.00"})
    EXPECT_NE(tip.find(part), std::string::npos) << part;
}

TEST_F(LiningTables, GroutingRowsFollowTheCrown) {
  struct Case {
    int type;
    int variant;
    const char* pressure;
    const char* range;
  } const cases[] = {{13, 0, "顶板灌浆压力Pd(kPa)", "Pd作用起点距离Xp(m)"},
                     {12, 0, "顶板灌浆压力Pd(kPa)", "Pd作用起点距离Xp(m)"},
                     {12, 2, "顶板灌浆压力Pd(kPa)", "Pd作用起点距离Xp(m)"},
                     {3, 0, "顶拱灌浆压力Pd(kPa)", "Pd作用范围角αp(度)"},
                     {0, 0, "顶拱灌浆压力Pd(kPa)", "Pd作用范围角αp(度)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CLiningItem item;
    item.m_nSectionType = c.type;
    if (c.type == 12) Record(item).SetValue(0, c.variant);
    CLiningRockTable t;
    Build(t, item);
    EXPECT_GT(RowOf(t, c.pressure), 0);
    const int range = RowOf(t, c.range);
    ASSERT_GT(range, 0);
    if (c.type == 3) {
      t.DealChangeData(range, 2, "91");
      EXPECT_EQ(item.m_Loads.m_fGroutAngle, 60) << "the angle stops at 90";
    }
  }
}

TEST_F(LiningTables, TheCodeChoosesItsFactorAndEdition) {
  CLiningItem item;
  CLiningCodeTable t;
  Build(t, item);
  EXPECT_EQ(S(t.Text(1, 2)), "水工砼规范SL191-2008");
  EXPECT_EQ(S(t.Text(2, 1)), "承载力安全系数K");
  EXPECT_EQ(S(t.Text(2, 2)), "1.00");
  EXPECT_EQ(G_guifan, 2008);
  // The choice asks the dialog to rebuild every grid; here the test rebuilds it.
  t.DealChangeData(1, 2, "砼规范GB50010-2010");
  EXPECT_EQ(item.m_Code.m_nCode, 1);
  Build(t, item);
  EXPECT_EQ(S(t.Text(2, 1)), "结构重要性系数γ0");
  EXPECT_EQ(G_guifan, 2010);
  t.DealChangeData(1, 2, "水工砼规范SL191-2008");
  Build(t, item);
  EXPECT_EQ(G_guifan, 2008);
}

// Code → concrete class and bar grades: the reinforcement grid, rebuilt after a
// change of code, brings a class the building code does not reach from below
// (C15 and less) to C15 and one the hydraulic code does not reach from above
// (C60 and more) to C60; the bar grades stay as stored (the calculate command
// settles them for the run).
TEST_F(LiningTables, ARebuildBringsTheConcreteClassToItsCodesEnd) {
  struct Case {
    int fromCode, concrete, bar;
    int stored;
    const char* concreteShown;
  } const cases[] = {{1, 70, 6, 60, "C60"}, {1, 80, 2, 60, "C60"}, {1, 10, 1, 10, "C10"},
                     {0, 10, 2, 15, "C15"}, {0, 5, 4, 15, "C15"},  {0, 60, 4, 60, "C60"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fromCode) + " C" + std::to_string(c.concrete));
    CLiningItem item;
    item.m_Code.m_nCode = c.fromCode;
    item.m_Reinforcement.m_nConcrete = c.concrete;
    item.m_Reinforcement.m_nBarGrade = c.bar;
    CLiningCodeTable t;
    Build(t, item);
    t.DealChangeData(1, 2, c.fromCode ? "水工砼规范SL191-2008" : "砼规范GB50010-2010");
    EXPECT_EQ(item.m_Code.m_nCode, 1 - c.fromCode);
    EXPECT_EQ(item.m_Reinforcement.m_nConcrete, c.concrete) << "the code grid moves no grade";
    CLiningReinforcementTable r;
    Build(r, item);
    EXPECT_EQ(S(r.Text(RowOf(r, "混凝土等级"), 2)), c.concreteShown);
    EXPECT_EQ(item.m_Reinforcement.m_nConcrete, c.stored);
    EXPECT_EQ(item.m_Reinforcement.m_nBarGrade, c.bar);
  }
}

// Built on a class beyond the hydraulic code, the grid moves it to the code's
// end in the item and offers the classes of the code's edition, and the cell
// still shows the class it holds; a chosen class is stored.
TEST_F(LiningTables, AClassBeyondTheCodeIsMovedAndAChosenOneStored) {
  CLiningItem item;
  item.m_Reinforcement.m_nConcrete = 80;
  CLiningReinforcementTable r;
  Build(r, item);
  const int row = RowOf(r, "混凝土等级");
  EXPECT_EQ(S(r.Text(row, 2)), "C60");
  EXPECT_EQ(item.m_Reinforcement.m_nConcrete, 60);
  ASSERT_NE(r.GetCell(row, 2), nullptr);
  const std::vector<int> classes = CGuiFanEasyTableWnd::ConcreteGrades(2008);
  ASSERT_EQ(r.GetCell(row, 2)->GetEntryCount(), int(classes.size()));
  for (int i = 0; i < r.GetCell(row, 2)->GetEntryCount(); ++i)
    EXPECT_EQ(S(r.GetComboText(row, 2, i)), "C" + std::to_string(classes[size_t(i)]));
  r.DealChangeData(row, 2, "C40");
  EXPECT_EQ(item.m_Reinforcement.m_nConcrete, 40);
  r.ReSetCellData();
  EXPECT_EQ(S(r.Text(row, 2)), "C40");
}

// The hydraulic code's K is looked up in its table: the cell shows it as a hint picture.
TEST_F(LiningTables, TheSafetyFactorKCarriesItsTableAsHintPicture) {
  CLiningItem item;
  CLiningCodeTable t;
  Build(t, item);
  ASSERT_NE(t.GetCell(2, 2), nullptr);
  EXPECT_EQ(t.GetCell(2, 2)->GetTiShiBmp(), 2022);
  t.DealChangeData(1, 2, "砼规范GB50010-2010");
  Build(t, item);
  EXPECT_EQ(t.GetCell(2, 2)->GetTiShiBmp(), 0) << "γ0 of the building code has none";
}

TEST_F(LiningTables, TheLoadListHasTheSeismicRowOnlyWithEarthquakes) {
  CLiningItem item;
  CLiningLoadTable t;
  Build(t, item);
  ASSERT_EQ(t.Rows(), 8);
  EXPECT_EQ(S(t.Text(1, 2)), "衬砌自重");
  EXPECT_EQ(S(t.Text(8, 2)), "其余灌浆压力");
  t.DealChangeData(2, 2, "底岩压力");
  EXPECT_EQ(item.m_Combination.m_Loads[1].m_nKind, 1) << "the name column is not edited";
  t.DealChangeData(1, 4, "1.35");
  EXPECT_FLOAT_EQ(item.m_Combination.m_Loads[0].m_fGamma, 1.35f);
  t.DealChangeData(1, 4, "1001");
  EXPECT_FLOAT_EQ(item.m_Combination.m_Loads[0].m_fGamma, 1.35f);
  item.m_Seismic.m_bSeismic = 1;
  t.ReSetCellData();
  ASSERT_EQ(t.Rows(), 9);
  EXPECT_EQ(S(t.Text(9, 2)), "地震作用力");
}

// seismic × symmetric bars × tie bars × cracks → reinforcement rows and the
// cells a switch leaves unused, which keep showing their values greyed.
TEST_F(LiningTables, ReinforcementRowsFollowTheSwitches) {
  struct Case {
    int seismic, symmetric, ties, crack, code;
    int rows, switchedOff;
    const char* second;
  } const cases[] = {
      {0, 1, 1, 1, 0, 12, 0, "混凝土等级"},   {0, 0, 1, 1, 0, 13, 0, "混凝土等级"},
      {0, 1, 0, 1, 0, 12, 2, "混凝土等级"},   {0, 0, 1, 0, 0, 13, 4, "混凝土等级"},
      {1, 1, 1, 1, 0, 9, 0, "抗震设防烈度"},  {1, 1, 1, 1, 1, 9, 0, "抗震等级"},
  };
  for (const Case& c : cases) {
    CLiningItem item;
    item.m_Seismic.m_bSeismic = c.seismic;
    item.m_Code.m_nCode = c.code;
    item.m_Reinforcement.m_bSymmetric = c.symmetric;
    item.m_Reinforcement.m_bTieBars = c.ties;
    item.m_Reinforcement.m_bCrack = c.crack;
    CLiningReinforcementTable t;
    Build(t, item);
    EXPECT_EQ(t.Rows(), c.rows) << c.seismic << c.symmetric << c.ties << c.crack;
    EXPECT_EQ(Dashes(t), 0) << c.seismic << c.symmetric << c.ties << c.crack;
    int off = 0;
    for (int h = 1; h <= t.Rows(); ++h)
      if (const CETCell* cell = t.GetCell(h, 2); cell && cell->GetState() == ETCELL_STATE_DISABLE) {
        ++off;
        EXPECT_FALSE(S(t.Text(h, 2)).empty()) << S(t.Text(h, 1)) << " shows its value";
      }
    EXPECT_EQ(off, c.switchedOff) << c.seismic << c.symmetric << c.ties << c.crack;
    EXPECT_EQ(S(t.Text(2, 1)), c.second);
  }
}

TEST_F(LiningTables, ReinforcementRanges) {
  struct Case {
    const char* row;
    const char* text;
    bool accepted;
  } const cases[] = {{"混凝土等级", "C60", true},  {"混凝土等级", "C5", false}, {"混凝土等级", "60", false},
                     {"纵筋级别", "RRB400", true}, {"纵筋级别", "HRB500", false}, {"纵筋级别", "4", false},
                     {"as(mm)", "4", false},
                     {"as(mm)", "200", true},      {" └拉结筋间距(mm)", "4", false},
                     {" ├最大裂缝宽度允许值(mm)", "0.005", false}, {" └单侧拟采用纵筋直径(mm)", "51", false},
                     {" └单侧拟采用纵筋直径(mm)", "8", true}, {"配筋调整系数", "0.05", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.text);
    CLiningItem item;
    CLiningReinforcementTable t;
    Build(t, item);
    const int row = RowOf(t, c.row);
    ASSERT_GT(row, 0);
    const std::string before = S(t.Text(row, 2));
    t.DealChangeData(row, 2, c.text);
    EXPECT_EQ(S(t.Text(row, 2)) == before, !c.accepted || before == c.text);
  }
}

// The grades show by their names, as the book prints them, and store their numbers;
// the list is the code's, and a stored grade the code lacks shows as it is.
TEST_F(LiningTables, GradesShowByTheirNames) {
  struct Case {
    int code, concrete, bar;
    const char *concreteText, *barText, *choose;
    int chosen;
  } const cases[] = {{0, 25, 2, "C25", "HRB335", "C30", 30}, {1, 40, 5, "C40", "HRB500", "C80", 80},
                     {0, 10, 1, "C10", "HPB235", "C15", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.concreteText);
    CLiningItem item;
    item.m_Code.m_nCode = c.code;
    item.m_Reinforcement.m_nConcrete = c.concrete;
    item.m_Reinforcement.m_nBarGrade = c.bar;
    CLiningReinforcementTable t;
    Build(t, item);
    EXPECT_EQ(S(t.Text(RowOf(t, "混凝土等级"), 2)), c.concreteText);
    EXPECT_EQ(S(t.Text(RowOf(t, "纵筋级别"), 2)), c.barText);
    t.DealChangeData(RowOf(t, "混凝土等级"), 2, c.choose);
    EXPECT_EQ(item.m_Reinforcement.m_nConcrete, c.chosen);
  }
}

// Under the building code the seismic grade, under the hydraulic code the
// fortification intensity, is chosen by name and stored as its number.
TEST_F(LiningTables, TheSeismicGradeIsChosenByName) {
  struct Case {
    int code;
    const char* caption;
    const char *shownFor2, *chosen;
    int stored;
  } const cases[] = {{1, "抗震等级", "二级", "四级", 4}, {1, "抗震等级", "二级", "非抗震", 0},
                     {0, "抗震设防烈度", "7度", "9度", 4}, {0, "抗震设防烈度", "7度", "6度", 1},
                     {0, "抗震设防烈度", "7度", "非抗震", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.chosen);
    CLiningItem item;
    item.m_Seismic.m_bSeismic = 1;
    item.m_Code.m_nCode = c.code;
    item.m_Reinforcement.m_nSeismicGrade = 2;
    CLiningReinforcementTable t;
    Build(t, item);
    const int row = RowOf(t, c.caption);
    ASSERT_GT(row, 0);
    EXPECT_EQ(S(t.Text(row, 2)), c.shownFor2);
    t.DealChangeData(row, 2, c.chosen);
    EXPECT_EQ(item.m_Reinforcement.m_nSeismicGrade, c.stored);
  }
}

TEST_F(LiningTables, SeismicRowsExistOnlyWhileTicked) {
  CLiningItem item;
  CLiningSeismicTable t;
  Build(t, item);
  EXPECT_EQ(t.Rows(), 1);
  t.DealChangeData(1, 2, "是");
  EXPECT_EQ(item.m_Seismic.m_bSeismic, 1);
  ASSERT_EQ(t.Rows(), 6);
  EXPECT_EQ(S(t.Text(3, 2)), "0.10");
  t.DealChangeData(5, 2, "0");
  EXPECT_FLOAT_EQ(item.m_Seismic.m_fVp, 500) << "vp stays above 0.01";
  // The hints are small tables to read ah and Tg from: a header row over a value row, each value in its box.
  const struct {
    int row;
    std::vector<const char*> cells;
  } tips[] = {{3, {"基本烈度(度)", "７", "８", "９", "ah(g)", "0.1(0.15)", "0.2(0.3)", "0.4"}},
              {4, {"场地类别", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Tg(s)", "0.20", "0.30", "0.40", "0.65"}}};
  for (const auto& tip : tips) {
    const std::string text = S(t.GetCell(tip.row, 2)->GetTiShi());
    EXPECT_EQ(text.find(" ┌"), 0u) << text;
    EXPECT_NE(text.find("┘"), std::string::npos) << text;
    size_t at = 0;
    for (const char* cell : tip.cells) {
      at = text.find(std::string("│") + cell, at);
      if (at == std::string::npos) at = text.find(cell, 0);
      EXPECT_NE(at, std::string::npos) << cell;
    }
  }
}

TEST_F(LiningTables, ControlAndScaleRowsBindTheCurrentShape) {
  CLiningItem item;
  CLiningControlTable control;
  CLiningScaleTable scale;
  Build(control, item);
  Build(scale, item);
  ASSERT_EQ(control.Rows(), 4);
  ASSERT_EQ(scale.Rows(), 8);
  EXPECT_EQ(S(control.Text(3, 2)), "高");
  control.DealChangeData(2, 2, "25");
  scale.DealChangeData(8, 2, "2.5");
  scale.DealChangeData(1, 2, "0.0005");
  EXPECT_EQ(item.GetSection()->m_nIterMax, 25);
  EXPECT_FLOAT_EQ(item.GetSection()->m_fDiagScale[6], 2.5f);
  EXPECT_FLOAT_EQ(item.GetSection()->m_fLoadScale, 1.0f);
  item.m_nSectionType = 0;
  control.ReSetCellData();
  EXPECT_EQ(S(control.Text(2, 2)), "10") << "the circle keeps its own limit";
}

// Each row of a shape edits the field it names, and that field alone: the
// two-sided rows of the open shapes and the transition's fillet rows sit
// apart from the fields they edit.
TEST_F(LiningTables, EachShapeRowEditsItsOwnField) {
  using namespace lining;
  struct Case {
    int type;
    int choice;  // the symmetric flag of types 2, 10, 11; the variant of type 12
    const char* caption;
    std::function<float*(CLiningSection*)> field;
  };
  const Case cases[] = {
      {2, 1, "侧面围岩弹抗系数(MN/m3)", [](CLiningSection* s) { return &dynamic_cast<CLiningArchWallOpen&>(*s).m_fWallK; }},
      {2, 0, "右侧墙厚度(m)", [](CLiningSection* s) { return &dynamic_cast<CLiningArchWallOpen&>(*s).m_fRightWallThick; }},
      {2, 0, "右顶拱中心角(度)", [](CLiningSection* s) { return &dynamic_cast<CLiningArchWallOpen&>(*s).m_fRightCrownAngle; }},
      {2, 0, "右顶拱围岩弹抗系数(MN/m3)",
       [](CLiningSection* s) { return &dynamic_cast<CLiningArchWallOpen&>(*s).m_fRightCrownK; }},
      {3, 1, "顶拱拱脚厚度(m)", [](CLiningSection* s) { return &dynamic_cast<CLiningArchWall&>(*s).m_fSpringThick; }},
      {4, 1, "圆角围岩弹抗系数(MN/m3)", [](CLiningSection* s) { return &dynamic_cast<CLiningArchWallFillet&>(*s).m_fFilletK; }},
      {5, 1, "底拱半中心角(度)", [](CLiningSection* s) { return &dynamic_cast<CLiningArchWallInvert&>(*s).m_fInvertHalfAngle; }},
      {6, 1, "底部矢高(m)", [](CLiningSection* s) { return &dynamic_cast<CLiningThreeCentreWall&>(*s).m_fBottomRise; }},
      {6, 1, "侧顶拱拱脚厚度(m)",
       [](CLiningSection* s) { return &dynamic_cast<CLiningThreeCentreWall&>(*s).m_fSpringThickness; }},
      {7, 1, "顶拱厚度(m)", [](CLiningSection* s) { return &dynamic_cast<CLiningThreeCentreMetro&>(*s).m_fCrownThickness; }},
      {8, 1, "顶拱拱脚厚度(m)",
       [](CLiningSection* s) { return &dynamic_cast<CLiningHorseshoeFlat&>(*s).m_fCrownFootThickness; }},
      {9, 1, "侧拱厚度(m)", [](CLiningSection* s) { return &dynamic_cast<CLiningHorseshoe&>(*s).m_fSideThickness; }},
      {10, 1, "顶拱拱脚厚度(m)",
       [](CLiningSection* s) { return &dynamic_cast<CLiningHorseshoeOpen&>(*s).crownSpringThickness; }},
      {10, 0, "右侧拱围岩弹抗系数(MN/m3)", [](CLiningSection* s) { return &dynamic_cast<CLiningHorseshoeOpen&>(*s).sideKRight; }},
      {11, 1, "侧拱拱脚厚度(m)", [](CLiningSection* s) { return &dynamic_cast<CLiningHighWallArch&>(*s).m_fFootThickness; }},
      {11, 0, "左顶拱围岩弹抗系数(MN/m3)", [](CLiningSection* s) { return &dynamic_cast<CLiningHighWallArch&>(*s).m_fCrownK; }},
      {12, 0, "圆角(下)围岩弹抗系数(MN/m3)",
       [](CLiningSection* s) { return &dynamic_cast<CLiningTransition&>(*s).m_fLowerFilletResistK; }},
      {12, 2, "圆角(上)围岩弹抗系数(MN/m3)",
       [](CLiningSection* s) { return &dynamic_cast<CLiningTransition&>(*s).m_fUpperFilletResistK; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.caption);
    CLiningItem item;
    item.m_nSectionType = c.type;
    const lining_test::LineValues line(item.GetSection());
    if (c.type == 2 || c.type >= 10) line.SetValue(0, c.choice);
    std::vector<double> before;
    for (size_t i = 0; i < line.ValueCount(); ++i) before.push_back(line.Value(i));
    CLiningSectionTable t;
    Build(t, item);
    const int row = RowOf(t, c.caption);
    ASSERT_GT(row, 0);
    t.DealChangeData(row, 2, "7.25");
    EXPECT_EQ(*c.field(item.GetSection()), 7.25f);
    int changed = 0;
    for (size_t i = 0; i < line.ValueCount(); ++i) changed += line.Value(i) != before[i];
    EXPECT_EQ(changed, 1);
  }
}

// A record shape's values change only by an edit, and exactly the edited one.
TEST_F(LiningTables, AnEditChangesOnlyTheEditedValue) {
  CLiningItem item;
  item.m_nSectionType = 6;
  const lining_test::LineValues s = Record(item);
  auto values = [&s] {
    std::vector<double> v;
    for (size_t i = 0; i < s.ValueCount(); ++i) v.push_back(s.Value(i));
    return v;
  };
  s.SetValue(0, 12.3456789);  // more digits than the grid shows
  const std::vector<double> before = values();
  CLiningSectionTable t;
  Build(t, item);
  EXPECT_EQ(values(), before) << "building the grid changes nothing";
  t.DealChangeData(RowOf(t, "底拱半中心角(度)"), 2, "45");
  std::vector<double> expected = before;
  expected[1] = 45;
  EXPECT_EQ(values(), expected);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// The excavation the rock-pressure estimate starts from is the lining's outer
// width and height, by the section's own parameters, measured by the estimate
// record through its item.
TEST(OutlineSize, OuterWidthAndHeightOfTheLining) {
  const struct {
    const char* what;
    int type;
    std::function<void(CLiningItem&)> set;
    float B, H, Hr;
  } cases[] = {
      {"circle R 3, t 0.5", 0,
       [](CLiningItem& it) {
         auto* c = static_cast<lining::CLiningCircle*>(it.GetSection(0));
         c->m_fRadius = 3;
         c->m_fThickness = 0.5f;
       },
       6.5f, 6.5f, 6.5f},
      {"arch on walls without floor", 2, {}, 6.6f, 8.032f, 8.032f},
      {"arch on walls", 3, {}, 6.6f, 8.332f, 8.332f},
      {"arch on walls with fillets", 4, {}, 7.6f, 9.121f, 9.121f},
      {"arch on walls with invert", 5, {}, 6.6f, 8.595f, 8.595f},
      // R 5, 60° and 30°, feet 0.9 and 0.7, crown 0.6: each side its own rise.
      {"two-sided arch", 1,
       [](CLiningItem& it) {
         auto* a = static_cast<lining::CLiningArch*>(it.GetSection(1));
         a->m_nSymmetric = 0;
         a->m_fRadius = 5;
         a->m_fAngleLeft = 60;
         a->m_fAngleRight = 30;
         a->m_fLeftFootThickness = 0.9f;
         a->m_fRightFootThickness = 0.7f;
         a->m_fCrownThickness = 0.6f;
       },
       7.630127f, 2.8f, 0.969873f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    if (c.set) c.set(item);
    CRockPressureEstimate& e = item.m_Loads.m_RockEstimate;
    e.m_pItem = &item;
    EXPECT_EQ(e.InitFromOutline(), 1);
    EXPECT_NEAR(e.m_fB, c.B, 0.0005f);
    EXPECT_NEAR(e.m_fH, c.H, 0.0005f);
    EXPECT_NEAR(e.m_fHr, c.Hr, 0.0005f);
  }
  // Not yet bound to an item, the record keeps what it holds.
  CRockPressureEstimate loose;
  loose.m_fB = 1, loose.m_fH = 2, loose.m_fHr = 3;
  EXPECT_EQ(loose.InitFromOutline(), 1);
  EXPECT_EQ(loose.m_fB + loose.m_fH + loose.m_fHr, 6.0f);
}
