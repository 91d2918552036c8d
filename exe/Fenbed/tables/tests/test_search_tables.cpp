// The slip-circle search table (cells enabled by the search mode, the slice
// width bound, the widening row) and the bearing table (consolidation gain by
// the stability method, the composite formula and pile rows by treatment and
// formula, the widening set).
#include <map>
#include <string>

#include "table_test_host.h"
#include "tables/SearchTables.h"

using namespace tables_test;

namespace {

// Rows are found by caption because their positions shift, for example when a widening item adds a
// row. The order here fixes the positions in the mask strings below.
const char* const kSearchRows[] = {"圆心X坐标(m)",         "圆心Y坐标(m)",         "半径(m)",
                                   "搜索范围最小X(m)",     "搜索范围最大X(m)",     "搜索范围最小Y(m)",
                                   "搜索范围最大Y(m)",     "条分法的土条宽度(m)", "搜索时的圆心步长(m)",
                                   "搜索时的半径步长(m)", "搜索范围最小半径R(m)", "搜索范围最大半径R(m)",
                                   "步长加密搜索的次数"};

// The rows of kSearchRows that each search mode leaves editable, as a mask string.
const char* const kEnabled[4] = {
    "0000000111001",  // automatic search: slice width, both steps, refinement
    "0001111111001",  // within a range: also the range
    "1110000100000",  // given circle: centre and radius
    "1100000101110",  // given centre: centre, radius step and radius range
};

// Builds one character per caption, in list order. A missing row counts as '0', since RowOf
// returns 0 and CanEdit is then not asked. For mode 2 the result 1110000100000 means centre X,
// centre Y, radius and slice width.
std::string EnabledMask(CTableWnd& t) {
  std::string mask;
  for (const char* caption : kSearchRows) {
    const int row = RowOf(t, caption);
    mask += row && t.CanEdit(row, 2) ? '1' : '0';
  }
  return mask;
}

}  // namespace

TEST_F(TableTest, SearchModeEnablesItsCells) {
  CSoftSoilData item;
  CSlideDirectionTable t;
  t.m_pData = &item;
  Place(t, 10, 400);
  // The mode row plus the 13 captions above.
  EXPECT_EQ(t.GetHangNum(), 14);
  EXPECT_EQ(Text(t, 1, 2), "给定圆心、半径计算安全系数");
  EXPECT_EQ(Text(t, RowOf(t, "圆心X坐标(m)"), 2), "-2.000");
  for (int mode = 0; mode < 4; ++mode) {
    // The mode's own change rebuilds the states once it is stored.
    t.DealChangeData(1, 2, G_strSearchMode[mode]);
    // The cell holds the mode's text, while the item stores its index in G_strSearchMode.
    EXPECT_EQ(item.m_nStabTarget, mode);
    EXPECT_EQ(EnabledMask(t), kEnabled[mode]) << "mode " << mode;
  }
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 4);
}

TEST_F(TableTest, SliceWidthOfZeroIsRefusedWithItsBound) {
  CSoftSoilData item;
  CSlideDirectionTable t;
  t.m_pData = &item;
  Place(t, 10, 400);
  const int row = RowOf(t, "条分法的土条宽度(m)");
  // The message has to name the cell by its caption, so the user can tell which entry was refused.
  EXPECT_NE(TypeRefused(t, row, 2, "0").find("“条分法的土条宽度(m)”"), std::string::npos);
  Type(t, row, 2, "0.5");
  EXPECT_FLOAT_EQ(item.m_fSliceWidth, 0.5f);
}

TEST_F(TableTest, WideningChoosesTheSlidingDirection) {
  CSoftSoilData item;
  item.m_nItemType = kItemWidening;
  item.m_nStabTarget = 0;
  CSlideDirectionTable t;
  t.m_pData = &item;
  Place(t, 10, 400);
  // One row more than for other items: the sliding direction goes in at row 2 and moves the search
  // rows down by one. The mask still matches because it looks rows up by caption.
  EXPECT_EQ(t.GetHangNum(), 15);
  ASSERT_EQ(RowOf(t, "圆弧滑动方向"), 2);
  EXPECT_TRUE(t.CanEdit(2, 2));
  t.DealChangeData(2, 2, "左右滑动");
  // The direction is stored as a number although the cell takes its text.
  EXPECT_EQ(item.m_nSlideDir, 2);
  EXPECT_EQ(EnabledMask(t), kEnabled[0]);
}

// ---- bearing --------------------------------------------------------------------------------

struct BearingCase {
  // One item setup and the table it must give. rows leaves out the title row, and raiseEnabled
  // tells whether the soil raise factor can be edited.
  const char* name;
  int stabMethod, roadKind, rigid, cement, granular, formula;
  int rows;
  std::map<std::string, std::string> shown;  // caption -> text of column 2 ("" only: the row exists)
  std::vector<std::string> absent;
  bool raiseEnabled;
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes.
void PrintTo(const BearingCase& k, std::ostream* os) { *os << k.name; }

class BearingRows : public TableTest, public ::testing::WithParamInterface<BearingCase> {};

TEST_P(BearingRows, FollowMethodTreatmentAndFormula) {
  const BearingCase& k = GetParam();
  CSoftSoilData item;
  item.m_nStabMethod = k.stabMethod;
  item.m_nRoadKind = k.roadKind;
  item.m_bRigidPiles = k.rigid;
  item.m_bCementSoil = k.cement;
  item.m_bGranular = k.granular;
  item.m_nCompositeFormula = k.formula;
  CBearingConsolidationTable t;
  t.m_pData = &item;
  Place(t, 10, 300);
  EXPECT_EQ(t.GetHangNum(), k.rows);
  for (const auto& [caption, text] : k.shown) {
    const int row = RowOf(t, caption.c_str());
    // Row 0 is what RowOf gives for a caption not found, and reading it would compare the title,
    // so the test stops here.
    ASSERT_NE(row, 0) << caption;
    if (!text.empty()) {
      EXPECT_EQ(Text(t, row, 2), text) << caption;
    }
  }
  for (const std::string& caption : k.absent) EXPECT_EQ(RowOf(t, caption.c_str()), 0) << caption;
  // The raise factor is editable exactly in the cases that have a pile treatment, whichever
  // formula is chosen.
  EXPECT_EQ(t.CanEdit(RowOf(t, "桩间土承载力提高系数"), 2) != 0, k.raiseEnabled);
}

// Without a treatment there are 8 rows, and the piles add theirs. Pipe piles in the Ra form add
// only the β row for road kind 1, giving 9, but Ra and β for road kind 0, giving 10. Granular
// piles add a single row, fpk or n by the formula.
INSTANTIATE_TEST_SUITE_P(
    Items, BearingRows,
    ::testing::Values(
        BearingCase{"phi=0 without piles",
                    0, 1, 0, 0, 0, 0, 8,
                    {{"地基承载力考虑固结提高", "不能考虑固结提高"}, {"复合地基计算公式", "---"}},
                    {"桩间土承载力折减系数β"},
                    false},
        BearingCase{"consolidation stress with the gain check",
                    3, 1, 0, 0, 0, 0, 8,
                    {{"地基承载力考虑固结提高", "否"}, {"基准深度h0(m)", "0.000"}},
                    {},
                    false},
        BearingCase{"road pipe piles, Ra form",
                    3, 1, 1, 0, 0, 0, 9,
                    {{"桩间土承载力折减系数β", "0.90"}},
                    {"单桩竖向承载力特征值Ra(kN)", "桩土应力比n"},
                    true},
        BearingCase{"pipe piles, Ra form",
                    3, 0, 1, 0, 0, 0, 10,
                    {{"单桩竖向承载力特征值Ra(kN)", "800.000"}, {"桩间土承载力折减系数β", ""}},
                    {},
                    true},
        BearingCase{"pipe piles, ratio form",
                    3, 1, 1, 0, 0, 1, 10,
                    {{"桩土应力比n", "10.00"}},
                    {"单桩竖向承载力特征值Ra(kN)"},
                    true},
        BearingCase{"cement-soil piles, Ra form",
                    1, 0, 0, 1, 0, 0, 10,
                    {{"单桩承载力Ra(kN)", "500.000"}, {"桩间土承载力折减系数β", "1.00"}},
                    {},
                    true},
        BearingCase{"granular piles, fpk form",
                    1, 1, 0, 0, 1, 0, 9,
                    {{"桩体承载力fpk(kPa)", "500.00"}},
                    {"桩间土承载力折减系数β"},
                    true},
        BearingCase{"granular piles, ratio form",
                    1, 1, 0, 0, 1, 1, 9,
                    {{"桩土应力比n", "3.00"}},
                    {"桩体承载力fpk(kPa)"},
                    true},
        // The first treatment in the order pipe, cement-soil, granular gives the rows.
        BearingCase{"pipe before granular",
                    1, 0, 1, 0, 1, 0, 10,
                    {{"单桩竖向承载力特征值Ra(kN)", ""}},
                    {"桩体承载力fpk(kPa)"},
                    true}));

// The formula choice rebuilds the pile rows once it is stored; read-only
// stress ratios of cement-soil piles stay fixed.
TEST_F(TableTest, CompositeFormulaRebuildsThePileRows) {
  CSoftSoilData item;
  item.m_nRoadKind = 0;
  item.m_bCementSoil = 1;
  CBearingConsolidationTable t;
  t.m_pData = &item;
  Place(t, 10, 300);
  // Looked up before the change and used only for it. The pile rows are searched again afterwards,
  // since the rebuild replaces them.
  const int row = RowOf(t, "复合地基计算公式");
  ASSERT_NE(RowOf(t, "单桩承载力Ra(kN)"), 0);
  t.DealChangeData(row, 2, "1");
  EXPECT_EQ(item.m_nCompositeFormula, 1);
  // The Ra row is gone without an update call from the test, so storing the formula must itself
  // rebuild the rows.
  EXPECT_EQ(RowOf(t, "单桩承载力Ra(kN)"), 0);
  const int n = RowOf(t, "桩土应力比n");
  ASSERT_NE(n, 0);
  EXPECT_FALSE(t.CanEdit(n, 2));
  // One refresh of the page for one change of formula.
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshPage), 1);
}

namespace {

// The hook below is a lambda without captures and hands out the new embankment through this
// pointer.
CSoftSoilData* g_added = nullptr;
const WideningTableHooks kHooks = {
    nullptr,
    nullptr,
    [](CSoftSoilData*) { return g_added; },
    nullptr,
};

}  // namespace

TEST_F(TableTest, WideningShowsTheFormulaOfEachEmbankment) {
  // own has no treatment and added has cement-soil piles, so the two formula rows differ. The
  // factor of 0.8 shows that the value is read from the new embankment's zone, as a single item
  // with such piles shows 1.00.
  CSoftSoilData own, added;
  own.m_nItemType = kItemWidening;
  added.m_nItemType = kItemComplexDam;
  added.m_bCementSoil = 1;
  added.m_aCementZones[0].m_fBeta = 0.8f;
  g_added = &added;
  // The previous hooks are kept and put back at the end, because the setting is shared by all
  // tests in the program.
  const WideningTableHooks* old = SetWideningTableHooks(&kHooks);
  CBearingConsolidationTable t;
  t.m_pData = &own;
  Place(t, 10, 300);
  EXPECT_EQ(t.GetHangNum(), 10);
  EXPECT_EQ(Text(t, RowOf(t, "原路复合地基计算公式"), 2), "---");
  const int formula = RowOf(t, "新路复合地基计算公式");
  ASSERT_NE(formula, 0);
  // The pile row stands directly below its formula row, and the prefix marks it as belonging to
  // that formula.
  EXPECT_EQ(Text(t, formula + 1, 1), "└桩间土承载力折减系数β");
  EXPECT_EQ(Text(t, formula + 1, 2), "0.80");
  EXPECT_EQ(RowOf(t, "单桩承载力Ra(kN)"), 0);
  EXPECT_TRUE(t.CanEdit(RowOf(t, "桩间土承载力提高系数"), 2));
  t.DealChangeData(formula, 2, "1");
  // The change must reach the new embankment alone; the item the table points at keeps formula 0.
  EXPECT_EQ(added.m_nCompositeFormula, 1);
  EXPECT_EQ(own.m_nCompositeFormula, 0);
  // A widening formula sends its own refresh code, so the general page refresh must not appear as
  // well.
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshWideningFormula), 1);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshPage), 0);

  // With the piles removed, neither embankment has a treatment and the raise factor is locked. The
  // flag is set directly, so the table is updated by hand.
  added.m_bCementSoil = 0;
  t.UpdateTable();
  EXPECT_FALSE(t.CanEdit(RowOf(t, "桩间土承载力提高系数"), 2));
  SetWideningTableHooks(old);
  g_added = nullptr;
}
