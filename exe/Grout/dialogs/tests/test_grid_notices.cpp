// What the input grids tell their page after an edit: a redraw of the sketch,
// a refresh of the other grids, both or nothing, row by row; and what the
// method row settles when it brings in the two-pile method.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/TreatTables.h"
#include "suite/gui_test.h"

namespace {

constexpr UINT kData = treat_tables::kDataChanged, kSketch = treat_tables::kSketchChanged;
using Notices = std::vector<UINT>;

// A page that keeps the notices its grid sends, in order.
class NoticePage : public CWnd {
 public:
  Notices got;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    if (message == kData || message == kSketch) {
      got.push_back(message);
      return 0;
    }
    return CWnd::WindowProc(message, wp, lp);
  }
};

int RowOf(CTreatTable& g, const std::string& label) {
  for (int r = 1; r <= g.GetHangNum(); ++r)
    if (std::string(g.Text(r, 1).GetString()) == label) return r;
  return 0;
}

class GridNotices : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0)); }
  // A fresh item for each case: its members point back at it.
  CTreatItem& Fresh() {
    owned = std::make_unique<CTreatItem>();
    return *owned;
  }
  void Place(CTreatTable& grid) {
    grid.m_pItem = owned.get();
    ASSERT_TRUE(grid.Create(CRect(10, 10, 650, 500), &page, id++));
  }
  // The notices of one edit of the row so labelled; "no row" when the grid has none.
  Notices Edit(CTreatTable& grid, const std::string& label, const char* typed) {
    const int row = RowOf(grid, label);
    if (row == 0) return {0};
    page.got.clear();
    grid.DealChangeData(row, 2, typed);
    return page.got;
  }
  NoticePage page;
  std::unique_ptr<CTreatItem> owned;
  UINT id = 1000;
};

TEST_F(GridNotices, EachRowTellsThePageWhatItsEditChanged) {
  struct Case {
    const char* grid;  // "method" or "drawing"
    int method, formula;
    const char* label;
    const char* typed;
    Notices expected;
  } cases[] = {
      // The column-hammer page: its bearing rows notify nobody, its diameter only the sketch.
      {"method", 9, 0, "桩体承载力特征值fpk(kPa)", "180", {}},
      {"method", 9, 1, "桩土应力比n", "2.5", {}},
      {"method", 9, 1, "桩直径d(mm)", "600", {kSketch}},
      {"method", 3, 0, "桩直径d(mm)", "450", {kSketch, kData}},
      {"method", 3, 0, "单桩承载力折减系数λ", "0.9", {kData}},
      {"method", 3, 0, "垫层外伸长度C(mm)", "300", {kSketch}},
      {"method", 11, 0, "  桩直径(mm)", "400", {kSketch, kData}},  // every edit rebuilds the two-pile page
      {"method", 12, 0, "桩型分类", "预制桩", {kSketch, kData}},
      // Every row of the drawing grid refreshes the pages as well as the sketch.
      {"drawing", 3, 0, "施工图比例1：", "50", {kSketch, kData}},
      {"drawing", 3, 0, "基础边缘外桩的排数(横向)", "2", {kSketch, kData}},
      {"drawing", 3, 0, "基础边缘外桩的排数(竖向)", "1", {kSketch, kData}},
      {"drawing", 11, 0, "平面布置形式", "桩2为第一排", {kSketch, kData}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.grid) + " " + std::to_string(c.method) + " " + c.label);
    CTreatItem& item = Fresh();
    item.m_nMethod = c.method;
    item.GetMethod()->m_nFormula = c.formula;
    item.GetMethod()->m_nLayout = 0;
    CTreatMethodTable method;
    CTreatDrawingTable drawing;
    CTreatTable& g = std::string(c.grid) == "method" ? static_cast<CTreatTable&>(method) : drawing;
    Place(g);
    EXPECT_EQ(Edit(g, c.label, c.typed), c.expected);
  }
}

// The method row bringing in the two-pile method settles its kinds at once:
// the common length the treated depth comes from agrees with the two lengths.
TEST_F(GridNotices, ChoosingTheTwoPileMethodSettlesItsLengths) {
  struct Case {
    int kind1, type1;
    float l1, l2, zl;
    float expectL1, expectL2, expectZl;
    int expectFormula;
  } cases[] = {
      {0, 3, 8.0f, 12.0f, 5.0f, 8.0f, 12.0f, 12.0f, 0},   // bonded piles: the longer length
      {1, 2, 8.0f, 12.0f, 10.0f, 10.0f, 10.0f, 10.0f, 1},  // a granular pile: both take the common length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind1);
    CTreatItem& item = Fresh();
    item.m_nMethod = 0;
    auto& m = static_cast<CMultiPileMethod&>(*item.MethodObject(11));
    m.m_nKind1 = c.kind1, m.m_nMethod1 = c.type1, m.m_nKind2 = 0, m.m_nMethod2 = 4;
    m.m_fLength1 = c.l1, m.m_fLength2 = c.l2, m.m_fLength = c.zl;
    m.m_nFormula = 1 - c.expectFormula;
    CTreatMethodTable g;
    Place(g);
    EXPECT_EQ(Edit(g, "处理方法", "多桩型复合地基"), (Notices{kSketch, kData}));
    EXPECT_EQ(item.m_nMethod, 11);
    EXPECT_FLOAT_EQ(m.m_fLength1, c.expectL1);
    EXPECT_FLOAT_EQ(m.m_fLength2, c.expectL2);
    EXPECT_FLOAT_EQ(m.m_fLength, c.expectZl);
    EXPECT_EQ(m.m_nFormula, c.expectFormula);
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
