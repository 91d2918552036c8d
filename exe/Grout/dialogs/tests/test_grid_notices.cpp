// What the input grids tell their page after an edit: a redraw of the sketch,
// a refresh of the other grids, both or nothing, row by row.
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

}  // namespace

SUITE_GUI_TEST_MAIN()
