// What the dewatering grids show cell by cell and what they tell their page
// after an edit or a row command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DewaterTables.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

using namespace wellpoint;

namespace {

using Notice = std::pair<UINT, WPARAM>;
using Notices = std::vector<Notice>;
// A notice is compared as message number and WPARAM together, so the right message with the wrong
// mark still fails a test.
constexpr Notice kRows{0x1601, 1}, kData{0x1610, 0};

// A page that keeps the notices its grid sends, in order.
class NoticePage : public CWnd {
 public:
  // The page never empties this list, so a test clears it just before the action whose notices it
  // wants to see.
  Notices got;
  // Both notices are swallowed here with result 0 and everything else goes on to CWnd. The tests
  // read the list right after an edit without pumping messages, so a notice that was only posted
  // would come too late to count.
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    if (message == 0x1601 || message == 0x1610) {
      got.emplace_back(message, wp);
      return 0;
    }
    return CWnd::WindowProc(message, wp, lp);
  }
};

class DewaterGridCells : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no grid is ever created on a
    // missing page.
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0));
    // The three counts differ, so a grid that reads the wrong one shows a wrong number instead of
    // passing by luck.
    item.m_nPitPoints = 4;
    item.m_nBuildingPoints = 3;
    item.m_nWells = 5;
    // The arrays count from 0 and the grid rows from 1, under title row 0: m_PitPoints[1] appears
    // in row 2, as "12.500" and "-3.250".
    item.m_PitPoints[1] = {12.5f, -3.25f, 0};
    item.m_BuildingPoints[2] = {7, 8, 0};
    item.m_fSectY2 = 41.5f;
    item.m_fXMax = 250;
    item.m_nGridY = 40;
  }
  // The item is set before the table is built because the cells are filled from it. All grids of a
  // test share that one item, and each gets a child id of its own. A failed ASSERT leaves only
  // this function; the calling test goes on.
  template <class Grid>
  void Place(Grid& grid) {
    grid.m_pItem = &item;
    ASSERT_TRUE(grid.Create(CRect(10, 10, 650, 500), &page, id++));
    grid.UpdateTable();
  }
  NoticePage page;
  CDewaterItem item;
  UINT id = 1000;
};

}  // namespace

TEST_F(DewaterGridCells, FixedRowGridsShowTheirRowsAndNothingBeyond) {
  CLayerCountTable layers;
  CPitPointCountTable pitCount;
  CWellCountTable wellCount;
  CBuildingSectionTable building;
  CPitPointTable pit;
  CBuildingPointTable buildingPoints;
  CRangeTable range;
  Place(layers), Place(pitCount), Place(wellCount), Place(building), Place(pit), Place(buildingPoints), Place(range);
  struct Case {
    CDewaterFixedTable* grid;
    int hang, lie;
    const char* text;
  } cases[] = {
      {&layers, 1, 1, "沉降计算土层数"},
      {&layers, 1, 3, ""},  // beyond the last column
      {&layers, 2, 1, ""},  // beyond the rows
      {&pitCount, 1, 2, "4"},
      {&wellCount, 1, 1, "井点数"},
      {&wellCount, 1, 2, "5"},
      {&building, 6, 1, "观察剖面终点Y(m)"},
      {&building, 6, 2, "41.500"},
      {&building, 7, 2, ""},
      {&pit, 0, 2, "坐标X(m)"},
      {&pit, 2, 1, "2"},
      {&pit, 2, 2, "12.500"},
      {&pit, 2, 3, "-3.250"},
      {&pit, 5, 2, ""},  // one past the four outline points
      {&buildingPoints, 3, 3, "8.000"},
      {&buildingPoints, 4, 1, ""},
      {&range, 0, 1, "参数名称"},
      {&range, 7, 2, "250.000"},
      {&range, 10, 1, "降深计算范围分格数(竖向)"},
      {&range, 10, 2, "40"},
      {&range, 11, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(c.grid->Text(c.hang, c.lie).GetString()), c.text) << c.hang << "," << c.lie;
  // The title row is not counted: four outline points give 4, although rows 0 to 4 hold text.
  EXPECT_EQ(pit.GetHangNum(), 4);
  EXPECT_EQ(buildingPoints.GetHangNum(), 3);
  EXPECT_EQ(range.GetHangNum(), 10);
  EXPECT_EQ(building.GetHangNum(), 6);
  // Labels and the title row never take input.
  EXPECT_FALSE(building.CanEdit(2, 1));
  EXPECT_FALSE(pit.CanEdit(0, 2));
  EXPECT_TRUE(pit.CanEdit(1, 3));
}

// Typing 7 into row 1 of the building section changes the number of outline points, so the rows
// notice comes first and the data notice follows. Typing 3.5 into row 2 changes a depth and sends
// the data notice alone. The lists are compared whole, so order and surplus notices matter too.
TEST_F(DewaterGridCells, ACountTellsThePageToRebuildALengthOnlyThatDataChanged) {
  CBuildingSectionTable building;
  CPitPointTable pit;
  CRangeTable range;
  Place(building), Place(pit), Place(range);
  struct Case {
    CDewaterFixedTable* grid;
    int hang, lie;
    const char* typed;
    Notices expected;
  } cases[] = {
      {&building, 1, 2, "7", {kRows, kData}},
      {&building, 2, 2, "3.5", {kData}},
      {&pit, 3, 2, "-8", {kData}},
      {&range, 9, 2, "25", {kRows, kData}},
      {&range, 6, 2, "-40", {kData}},
  };
  for (const Case& c : cases) {
    page.got.clear();
    c.grid->DealChangeData(c.hang, c.lie, c.typed);
    EXPECT_EQ(page.got, c.expected) << c.hang << " " << c.typed;
  }
  // These can wait until after the loop because each case writes a different field of the item.
  EXPECT_EQ(item.m_nBuildingPoints, 7);
  EXPECT_FLOAT_EQ(item.m_fBaseDepth, 3.5f);
  EXPECT_FLOAT_EQ(item.m_PitPoints[2].x, -8);
  EXPECT_EQ(item.m_nGridX, 25);
  EXPECT_FLOAT_EQ(item.m_fYMin, -40);
}

TEST_F(DewaterGridCells, RowCommandsOfTheWellListTellThePageByTheirOwnMark) {
  CWellTable wells;
  Place(wells);
  // The row commands carry 444 where an edited cell sends 1 and 0, so these notices are not kRows
  // and kData.
  const Notice rows{0x1601, 444}, data{0x1610, 444};
  struct Case {
    const char* command;
    int (*run)(CWellTable&);
    Notices expected;
  } cases[] = {
      {"add", [](CWellTable& g) { return g.DealMenuCmdAdd(); }, {rows, data}},
      {"delete", [](CWellTable& g) { return g.DealMenuCmdDel(2); }, {rows, data}},
      {"insert", [](CWellTable& g) { return g.DealMenuCmdIns(1); }, {rows, data}},
      {"copy", [](CWellTable& g) { return g.DealMenuCmdCopy(3); }, {}},
      {"paste", [](CWellTable& g) { return g.DealMenuCmdPaste(1); }, {rows, data, data}},
  };
  // The cases run in table order on one grid and depend on it: the paste needs the copy made just
  // before it.
  for (const Case& c : cases) {
    page.got.clear();
    EXPECT_EQ(c.run(wells), 1) << c.command;
    EXPECT_EQ(page.got, c.expected) << c.command;
  }
  // From the five wells of SetUp: add makes 6, delete 5, insert 6, copy leaves 6 and paste makes
  // 7.
  EXPECT_EQ(item.m_nWells, 7);
}

TEST_F(DewaterGridCells, ALengthOfAFixedRowGridIsTakenAsTypedUnlessNoFloatHoldsIt) {
  CRangeTable range;
  CPitPointTable pit;
  CBuildingSectionTable building;
  Place(range), Place(pit), Place(building);
  // The recorder has to exist before the first edit, since the test also claims that the three
  // accepted values raise no box.
  suite_test::BoxRecorder boxes;
  range.DealChangeData(5, 2, "25000000");
  EXPECT_FLOAT_EQ(item.m_fXMin, 2.5e7f) << "the range has no limit of its own";
  pit.DealChangeData(1, 2, "-3e8");
  EXPECT_FLOAT_EQ(item.m_PitPoints[0].x, -3e8f);
  building.DealChangeData(2, 2, "-12");
  EXPECT_FLOAT_EQ(item.m_fBaseDepth, -12);
  EXPECT_TRUE(boxes.texts.empty());
  // The accepted edits above have left their notices; without this the empty list below could not
  // show that the refused edit sent none.
  page.got.clear();
  // The largest float is about 3.4e38, so 1e39 does not fit. SetUp leaves m_fSectX1 alone, which
  // is why a fresh item supplies the expected value.
  building.DealChangeData(3, 2, "1e39");
  EXPECT_FLOAT_EQ(item.m_fSectX1, CDewaterItem().m_fSectX1) << "a length beyond a float keeps the value";
  EXPECT_TRUE(page.got.empty());
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("观察剖面始点X(m)"), std::string::npos) << boxes.texts[0];
}

TEST_F(DewaterGridCells, TheDrawdownRowIsEmptyUnderUnsteadyFlow) {
  item.m_nGuiFan = kDB11_489_2007;
  item.m_nFlow = 1;
  // Starts at 1 so that the 0 expected at the end shows a reset, made without any edit.
  item.m_nDrawdownFormula = 1;
  CDewaterParamTable param;
  Place(param);
  int row = 0;
  // The row is found by its label, so the test does not depend on its position. Row 0 is the title
  // and can stand for "not found".
  for (int r = 1; r <= param.GetHangNum() && !row; ++r)
    if (std::string(param.Text(r, 1).GetString()) == "降深计算") row = r;
  ASSERT_NE(row, 0);
  // An empty text alone could also mean that there is no such cell, so the cell itself is asked
  // for first.
  ASSERT_NE(param.GetCell(row, 2), nullptr);
  EXPECT_EQ(std::string(param.Text(row, 2).GetString()), "");
  EXPECT_EQ(item.m_nDrawdownFormula, 0);
}

// Every cell-list grid asks its page for a refresh and then a redraw after any
// stored edit, whichever cell it was: a layer or a well edit too, not only a choice.
TEST_F(DewaterGridCells, EveryCellListGridAsksForARefreshThenARedrawAfterAnEdit) {
  // Two layers are needed because the layer case below edits row 2, which is m_Layers[1].
  item.m_nLayers = 2;
  item.m_nWellKind = 0;
  CDewaterParamTable param;
  CSoilLayerTable soil;
  CWellTable wells;
  CWellKindTable kinds;
  Place(param), Place(soil), Place(wells), Place(kinds);
  int depthRow = 0;
  for (int r = 1; r <= param.GetHangNum() && !depthRow; ++r)
    if (std::string(param.Text(r, 1).GetString()) == "地下水埋深 (m)") depthRow = r;
  ASSERT_NE(depthRow, 0);
  struct Case {
    const char* grid;
    CEasyTableWnd& table;
    int hang, lie;
    const char* typed;
    float* field;
  } cases[] = {
      {"parameters", param, depthRow, 2, "1.75", &item.m_fDw},
      {"layers", soil, 2, 2, "3.5", &item.m_Layers[1].fThick},
      {"wells", wells, 2, 3, "-4.25", &item.m_Wells[1].y},
      {"well kind", kinds, 3, 2, "2.5", &item.m_fL},
  };
  for (const Case& c : cases) {
    page.got.clear();
    c.table.DealChangeData(c.hang, c.lie, c.typed);
    EXPECT_FLOAT_EQ(*c.field, static_cast<float>(std::atof(c.typed))) << c.grid;
    EXPECT_EQ(page.got, (Notices{kRows, kData})) << c.grid;
  }
}

// The title rows keep their own heights whatever their captions wrap to: the
// layer list's 40, the well list's 36 also under the 2012 code, whose pumping
// rate caption has one line only.
template <class Grid>
struct TitleOf : Grid {
  // The base depends on the template parameter, so the inherited member is found only through
  // this->.
  int Height() const { return this->m_nTitleHeight; }
};
TEST_F(DewaterGridCells, TheLayerAndWellListsKeepTheirTitleHeights) {
  for (int code : {kJGJ120_99, kJGJ120_2012}) {
    // The code is set before the grids are placed, and both grids are new in each pass, so no
    // height is carried over from the other code.
    item.m_nGuiFan = code;
    TitleOf<CSoilLayerTable> soil;
    TitleOf<CWellTable> wells;
    Place(soil), Place(wells);
    EXPECT_EQ(soil.Height(), 40) << code;
    EXPECT_EQ(wells.Height(), 36) << code;
    soil.UpdateTable(), wells.UpdateTable();
    EXPECT_EQ(soil.Height(), 40) << code << " after a rebuild";
    EXPECT_EQ(wells.Height(), 36) << code << " after a rebuild";
  }
}

SUITE_GUI_TEST_MAIN_PRIVATE("wellpoint-grids")
