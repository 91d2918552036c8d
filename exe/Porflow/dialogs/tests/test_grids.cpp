// The input grids of both item types, on grids that were never shown: what a
// cell shows, which cells take input, and what an edit stores.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/PorflowDialogs.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"

using namespace porflow_gui;

namespace {

std::string S(const CString& s) { return s.GetString(); }

// The first index is the row and the second the column. Both count from 1, and row 0 is the title
// row.
template <class Grid>
std::string Text(Grid& g, int hang, int lie) {
  return S(g.GetHangLieString(hang, lie));
}

}  // namespace

// ---- soil zones ------------------------------------------------------------------------

TEST(ZoneCorners, ATypedListIsReadCutToTheNodesAndShownNormalised) {
  struct Case {
    const char* typed;
    std::vector<int> corners;
    const char* shown;
  } cases[] = {
      {"1,2,3", {1, 2, 3}, "1,2,3,"},
      {"1,2,3,", {1, 2, 3}, "1,2,3,"},
      {"1, 2 ,-3", {1, 2, -3}, "1,2,-3,"},
      // 10 additional nodes and 3 slope segments: numbers beyond them are cut.
      {"11,-4,5", {10, -3, 5}, "10,-3,5,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CPorflowData_YXY item;
    // The cuts expected above depend on these two defaults, so a changed constructor stops the
    // test here and not in a puzzling corner value.
    ASSERT_EQ(item.m_nNode, 10);
    ASSERT_EQ(item.m_nSegment, 3);
    // The cut keeps the sign: -4 becomes -3, the last slope segment, and 11 becomes 10, the last
    // additional node.
    ReadZoneCorners(item, 0, c.typed);
    ASSERT_EQ(item.m_Region[0].m_nCorner, static_cast<int>(c.corners.size()));
    for (size_t j = 0; j < c.corners.size(); ++j) EXPECT_EQ(item.m_Region[0].m_nNode[j], c.corners[j]) << j;
    // The shown form has no blanks and a comma after every number, the last one included, so "1, 2
    // ,-3" comes back as "1,2,-3,".
    EXPECT_EQ(ZoneCornerText(item.m_Region[0]), c.shown);
  }
}

TEST(ZoneCorners, AnEmptyTextChangesNothingAndALongListKeepsItsFirst300) {
  CPorflowData_YXY item;
  const CYXYTuCeng before = item.m_Region[1];
  ReadZoneCorners(item, 1, "");
  EXPECT_EQ(item.m_Region[1].m_nCorner, before.m_nCorner);
  std::string many;
  // The numbers run 1 to 10 over and over, all of them existing nodes, so nothing but the length
  // limit can shorten the 320 entries.
  for (int i = 0; i < 320; ++i) many += std::to_string(i % 10 + 1) + ",";
  ReadZoneCorners(item, 1, many.c_str());
  EXPECT_EQ(item.m_Region[1].m_nCorner, 300);
}

TEST(ZoneGrid, TypingTheCornerCellStoresTheNodesAndTheUnsteadyColumnsFollowTheAnalysis) {
  CPorflowData_YXY item;
  CTabTuCeng_YXY grid;
  grid.m_pItem = &item;
  grid.ReSetCellData();
  EXPECT_EQ(grid.GetLieNum(), 6);
  // Row 2 is m_Region[1], as rows count from 1 and the array from 0. Column 6 holds the corner
  // list.
  grid.DealChangeData(2, 6, "1,2,3");
  EXPECT_EQ(item.m_Region[1].m_nCorner, 3);
  grid.ReSetCellData();
  EXPECT_EQ(Text(grid, 2, 6), "1,2,3,");
  // The unsteady analysis adds columns 7 to 9. The column count is read after ReSetCellData, which
  // lays the grid out again from the item.
  item.m_nType = 1;
  grid.ReSetCellData();
  EXPECT_EQ(grid.GetLieNum(), 9);
  EXPECT_EQ(Text(grid, 1, 9), "2.00000");
  item.m_nType = 0;
  grid.ReSetCellData();
  EXPECT_EQ(grid.GetLieNum(), 6);
  // Going back to the steady analysis removes the columns, but the storage value shown in column 9
  // a moment ago stays in the item.
  EXPECT_FLOAT_EQ(item.m_Region[0].m_fStorage, 2.0f) << "hidden, not changed";
}

// ---- row commands -----------------------------------------------------------------------

TEST(RowCommands, ListsStopAtFiftyRowsAndKeepAtLeastOne) {
  CPorflowData_YXY item;
  CTabTuCeng_YXY zones;
  CTabDianBianJie points;
  CTabMianBianJie faces;
  zones.m_pItem = points.m_pItem = faces.m_pItem = &item;
  // The three lists go through the same checks by their common base class. The count pointer leads
  // into the shared item, so the test can set a list's length directly.
  struct List {
    const char* name;
    CTableWnd* grid;
    int* count;
  } lists[] = {{"zones", &zones, &item.m_nRegion}, {"points", &points, &item.m_nPoint}, {"faces", &faces, &item.m_nFace}};
  for (const List& l : lists) {
    SCOPED_TRACE(l.name);
    *l.count = 49;
    // Starting from 49, one Add still succeeds and reaches 50. From then on Add, Ins and Paste,
    // the commands that lengthen a list, answer 0 and leave the count alone.
    EXPECT_EQ(l.grid->DealMenuCmdAdd(), 1);
    EXPECT_EQ(*l.count, 50);
    EXPECT_EQ(l.grid->DealMenuCmdAdd(), 0);
    EXPECT_EQ(l.grid->DealMenuCmdIns(1), 0);
    EXPECT_EQ(l.grid->DealMenuCmdPaste(1), 0);
    EXPECT_EQ(*l.count, 50);
    // Row numbers outside 1 to 50 are refused at both ends.
    EXPECT_EQ(l.grid->DealMenuCmdCopy(0), 0);
    EXPECT_EQ(l.grid->DealMenuCmdCopy(51), 0);
    EXPECT_EQ(l.grid->DealMenuCmdDel(51), 0);
    *l.count = 1;
    EXPECT_EQ(l.grid->DealMenuCmdDel(1), 0) << "the last row stays";
    EXPECT_EQ(*l.count, 1);
  }
  // A count cell still takes 100.
  CTabQuYuShu_YXY count;
  count.m_pItem = &item;
  count.ReSetCellData();
  // The count cell and the row commands have different limits, so a list can be longer than the 50
  // rows the commands build.
  count.DealChangeData(1, 2, "100");
  EXPECT_EQ(item.m_nRegion, 100);
}

TEST(RowCommands, RecordsMoveWholeAndPasteInsertsTheCopy) {
  CPorflowData_YXY item;
  CTabMianBianJie faces;
  faces.m_pItem = &item;
  ASSERT_EQ(item.m_nFace, 5);
  // Index 3 is row 4. The two marks, one in a plain field and one inside the time curve, show
  // whether the whole record travels.
  item.m_Face[3].m_nStart = 33;
  item.m_Face[3].m_fTime[7] = 7.5f;
  EXPECT_EQ(faces.DealMenuCmdCopy(4), 1);
  // Paste puts the copy in front of row 1: it becomes index 0 and the original slides from index 3
  // to 4, with six faces in all.
  EXPECT_EQ(faces.DealMenuCmdPaste(1), 1);
  EXPECT_EQ(item.m_nFace, 6);
  EXPECT_EQ(item.m_Face[0].m_nStart, 33);
  EXPECT_FLOAT_EQ(item.m_Face[0].m_fTime[7], 7.5f) << "the curve moves with the record";
  EXPECT_EQ(item.m_Face[4].m_nStart, 33) << "the copied face moved down one";
  // Ins on the last row, 6, puts a seventh record with the same contents beside it.
  EXPECT_EQ(faces.DealMenuCmdIns(6), 1);
  EXPECT_EQ(item.m_Face[6].m_nStart, item.m_Face[5].m_nStart) << "inserting duplicates the row";
  // Deleting the pasted row moves the marked face from index 4 back to 3.
  EXPECT_EQ(faces.DealMenuCmdDel(1), 1);
  EXPECT_EQ(item.m_Face[3].m_nStart, 33);
}

// ---- boundary cells -----------------------------------------------------------------------

TEST(BoundaryCounts, TheCountIsCutToItsRangeAndADashIsIgnored) {
  CPorflowData_YXY item;
  CTabDianBianJieShu points;
  CTabMianBianJieShu faces;
  points.m_pItem = faces.m_pItem = &item;
  points.InitialAllData();
  faces.InitialAllData();
  struct Case {
    const char* typed;
    int stored;
  } cases[] = {{"-5", 0}, {"150", 100}, {"7", 7}, {"---", 7}};
  // The item is carried from one case to the next. That is why "---" expects 7: it must leave the
  // value typed just before it.
  for (const Case& c : cases) {
    points.DealChangeData(1, 2, c.typed);
    faces.DealChangeData(1, 2, c.typed);
    EXPECT_EQ(item.m_nPoint, c.stored) << c.typed;
    EXPECT_EQ(item.m_nFace, c.stored) << c.typed;
  }
  EXPECT_EQ(Text(points, 1, 1), "边界点描述项数");
  EXPECT_EQ(Text(faces, 1, 1), "指定边界面的个数");
  // Row 0 has no caption in this grid, so it answers with the text for an undefined cell.
  EXPECT_EQ(Text(points, 0, 2), "无定义");
  EXPECT_FALSE(points.CanEdit(1, 1));
  EXPECT_TRUE(points.CanEdit(1, 2));
}

// "---" by analysis kind × boundary kind × time switch.
TEST(BoundaryCells, CellsThatDoNotApplyShowDashesAndTakeNoInput) {
  // The four flags say whether a cell shows something other than "---": the time switch and the
  // value of the point, then the same of the face. In the steady analysis the time switch is
  // ignored, so kind 1 with time 1 still shows its value. In the unsteady one a timed value comes
  // from the curve and its cell is dashed, except for the head face.
  struct Case {
    int type, kind, time;
    bool pointTime, pointValue, faceTime, faceValue;
  } cases[] = {
      // steady
      {0, 0, 0, false, true, false, true},
      {0, 1, 1, false, true, false, true},
      {0, 2, 0, false, false, false, false},
      {0, 3, 0, false, false, false, false},
      // unsteady
      {1, 0, 0, true, true, true, true},
      {1, 0, 1, true, false, true, true},  // a timed head face keeps its initial heads
      {1, 1, 0, true, true, true, true},
      {1, 1, 1, true, false, true, false},
      {1, 2, 1, false, false, false, false},
      {1, 3, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind << " time " << c.time);
    CPorflowData_YXY item;
    item.m_nType = c.type;
    item.m_nPoint = 1;
    item.m_nFace = 1;
    // Kind 3 is tried on the face alone. The point gets kind 2 in that case, for which dashes are
    // expected too.
    item.m_Point[0].m_nKind = c.kind == 3 ? 2 : c.kind;
    item.m_Point[0].m_nTime = c.time;
    item.m_Face[0].m_nKind = c.kind;
    item.m_Face[0].m_nTime = c.time;
    CTabDianBianJie points;
    CTabMianBianJie faces;
    points.m_pItem = faces.m_pItem = &item;
    points.ReSetCellData();
    faces.ReSetCellData();
    // Column 4 of the point grid is the time switch and column 5 the value. In the face grid they
    // are 5, with 6 and 7 for the values at the two ends.
    EXPECT_EQ(Text(points, 1, 4) != "---", c.pointTime);
    EXPECT_EQ(Text(points, 1, 5) != "---", c.pointValue);
    // What is shown and what can be edited must agree. CanEdit returns an integer, hence the
    // comparison with 0.
    EXPECT_EQ(points.CanEdit(1, 5) != 0, c.pointValue);
    EXPECT_EQ(Text(faces, 1, 5) != "---", c.faceTime);
    EXPECT_EQ(Text(faces, 1, 6) != "---", c.faceValue);
    EXPECT_EQ(Text(faces, 1, 7) != "---", c.faceValue);
    EXPECT_EQ(faces.CanEdit(1, 6) != 0, c.faceValue);
    EXPECT_EQ(faces.CanEdit(1, 5) != 0, c.faceTime);
  }
}

TEST(BoundaryCells, ChoosingAKindChangesTheRowAtTheNextRebuild) {
  CPorflowData_YXY item;
  item.m_nType = 1;
  CTabDianBianJie points;
  points.m_pItem = &item;
  points.ReSetCellData();
  // The value is typed while the cell still applies, so that there is something to lose later in
  // the test.
  points.DealChangeData(1, 5, "2.5");
  EXPECT_EQ(Text(points, 1, 5), "2.50000");
  // A choice cell takes the text of the choice and stores its index, here 2.
  points.DealChangeData(1, 3, "可能的浸出点");
  EXPECT_EQ(item.m_Point[0].m_nKind, 2);
  // The dashes are checked after this rebuild, which applies the new kind to the other cells of
  // the row.
  points.ReSetCellData();
  EXPECT_EQ(Text(points, 1, 4), "---");
  EXPECT_EQ(Text(points, 1, 5), "---");
  points.DealChangeData(1, 5, "7");
  EXPECT_FLOAT_EQ(item.m_Point[0].m_fValue, 2.5f) << "a dash cell takes nothing";
}

// ---- slope, nodes, calculation and output rows --------------------------------------------

TEST(SlopeGrids, ProjectionsTakeTheirLimitsAndTheNodeRowsFollowTheSegments) {
  CPorflowData_YXY item;
  // The recorder takes the message box that the refused projection raises, so the test does not
  // stop at it.
  suite_test::BoxRecorder boxes;
  CTabPoMianXian_YXY slope;
  CTabJieDian_YXY nodes;
  slope.m_pItem = nodes.m_pItem = &item;
  slope.ReSetCellData();
  // A vertical projection may be negative, a horizontal one may not: the -1 below is refused and
  // the default 10 stays.
  slope.DealChangeData(1, 3, "-2");
  EXPECT_FLOAT_EQ(item.m_Segment[0].m_fDy, -2.0f) << "a local down-slope";
  slope.DealChangeData(1, 2, "-1");
  EXPECT_FLOAT_EQ(item.m_Segment[0].m_fDx, 10.0f) << "refused by the limits";
  slope.ReSetCellData();
  EXPECT_FALSE(slope.CanEdit(1, 4));
  // The length is derived from the two projections, √(10² + 2²) = 10.198, which is why its cell
  // takes no input.
  EXPECT_EQ(Text(slope, 1, 4), "10.198");
  nodes.ReSetCellData();
  // The slope nodes fill the first s rows and the additional nodes follow, so row s + 1 is
  // additional node 1. Slope nodes carry negative numbers and additional nodes positive ones.
  const int s = item.GetNodeCountWithExtra();
  EXPECT_EQ(nodes.GetHangNum(), s + item.m_nNode);
  EXPECT_EQ(Text(nodes, 2, 2), "-1");
  EXPECT_FALSE(nodes.CanEdit(2, 3)) << "slope nodes move only with the polyline";
  EXPECT_EQ(Text(nodes, s + 1, 2), "1");
  EXPECT_EQ(Text(nodes, s + 1, 5), "附加节点 1");
  EXPECT_TRUE(nodes.CanEdit(s + 1, 3));
  EXPECT_EQ(nodes.GetButtonID(s + 1, 3), PICK_COORDINATE);
  // A slope without segments gives an empty grid.
  item.m_nSegment = 0;
  slope.ReSetCellData();
  EXPECT_EQ(slope.GetHangNum(), 0);
}

// Every list grid of the seven pages: its columns, their captions and the
// height of its title row (which the stand-in's font may only raise, where a
// caption needs more room than the grid asks for).
TEST(GridLayout, ListGridsShowTheirColumnsAndTitleRows) {
  CPorflowData_YXY item;
  item.m_nFlux = 1;
  CTabPoMianXian_YXY slope;
  CTabJieDian_YXY nodes;
  CTabTuCeng_YXY zones;
  CTabDianBianJie points;
  CTabMianBianJie faces;
  CTabLiuLiangJieMian flux;
  // A width and a title for each column, in column order. A line break in a title makes a second
  // caption line.
  struct Case {
    const char* name;
    CEasyTableWnd* grid;
    std::vector<int> widths;
    std::vector<std::string> titles;
    int titleHeight;
  } cases[] = {
      {"slope", &slope, {40, 80, 80, 80, 80},
       {"折线\n序号", "水平投影长\n(m)", "竖向投影长\n(m)", "坡面线长\n(m)", "坡面线仰角\n(度)"}, 50},
      {"nodes", &nodes, {40, 40, 60, 60, 180}, {"节点\n序号", "节点\n编号", "坐标X(m)", "坐标Y(m)", "注释"}, 50},
      // Two caption lines of the stand-in's font need 36 pixels.
      {"zones", &zones, {30, 40, 60, 60, 60, 170},
       {"区\n号", "土名", "Kx\n(m/d)", "Ky\n(m/d)", "α\n(°)", "本区域边界节点编号\n(请按逆时针顺序输入)"}, 36},
      {"points", &points, {50, 200, 90, 90, 90}, {"序号", "节点编号", "类型", "随时间变化", "取值"}, 30},
      {"faces", &faces, {50, 60, 60, 90, 90, 90, 90},
       {"序号", "始节点\n编号", "末节点\n编号", "类型", "随时间变化", "始端取值", "末端取值"}, 36},
      {"flux", &flux, {50, 78, 78}, {"流量截\n面点号", "X坐标\n(m)", "Y坐标\n(m)"}, 40},
  };
  slope.m_pItem = nodes.m_pItem = zones.m_pItem = points.m_pItem = faces.m_pItem = flux.m_pItem = &item;
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.grid->InitialAllData();
    // The whole list is compared, so a missing or extra column fails as well as a wrong width.
    EXPECT_EQ(c.grid->m_LieWidth, c.widths);
    // Fatal on purpose: the loop below uses the column number as an index into the titles.
    ASSERT_EQ(c.grid->GetLieNum(), static_cast<int>(c.titles.size()));
    for (int lie = 1; lie <= c.grid->GetLieNum(); ++lie) EXPECT_EQ(S(c.grid->GetTitle(lie)), c.titles[lie - 1]) << lie;
    EXPECT_EQ(c.grid->m_nTitleHeight, c.titleHeight);
    // A rebuild after an edit keeps the row as high.
    c.grid->UpdateTable();
    EXPECT_EQ(c.grid->m_nTitleHeight, c.titleHeight) << "after a rebuild";
  }
}

// A porosity or a least saturation is a fraction: the zone grid refuses one
// above 1 in the cell, naming it, and keeps the value the zone had.
TEST(ZoneGrid, PorosityAndSaturationAreFractions) {
  // Column 7 is the porosity and column 8 the least saturation.
  for (int lie : {7, 8}) {
    SCOPED_TRACE(lie);
    CPorflowData_YXY item;
    // The two columns exist in the unsteady analysis alone, so the type is set before the grid is
    // built.
    item.m_nType = 1;
    suite_test::BoxRecorder boxes;
    CTabTuCeng_YXY zones;
    zones.m_pItem = &item;
    zones.ReSetCellData();
    const float before = lie == 7 ? item.m_Region[0].m_fPorosity : item.m_Region[0].m_fMinSaturation;
    zones.DealChangeData(1, lie, "1.5");
    EXPECT_FLOAT_EQ(lie == 7 ? item.m_Region[0].m_fPorosity : item.m_Region[0].m_fMinSaturation, before);
    // One message for one refusal. It has to contain both the quantity's name and the number
    // typed, so that the user can find the cell.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(lie == 7 ? "孔隙" : "饱和度"), std::string::npos) << boxes.texts[0];
    EXPECT_NE(boxes.texts[0].find("1.5"), std::string::npos) << boxes.texts[0];
  }
}

TEST(ParameterRows, RowsFollowTheAnalysisTheInitialMethodAndTheSwitches) {
  // The caption of the last row is compared along with the row count, since it tells which rows
  // are there. Method 0 ends with the initial water line and is the one case with rows in the line
  // grid; method 2 ends with the data file's name. The steady analysis has neither an initial
  // state nor time steps.
  struct Case {
    int type, method;
    int rows;
    const char* last;
    int steps, lineRows;
  } cases[] = {
      {0, 0, 3, "迭代收敛判断误差(%)", 0, 0},
      {1, 0, 8, "初始水面线起点Y(m)", 1, 3},
      {1, 1, 5, "初始压力水头的计算方法", 1, 0},
      {1, 2, 6, "初始压力水头场数据文件名", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.method);
    CPorflowData_YXY item;
    item.m_nType = c.type;
    item.m_nInitMethod = c.method;
    CTabJiSuanCanShu_YXY params;
    CTabShiJianDuan steps;
    CTabChuShiShuiMian line;
    // The three grids read the same item, so the type and method set above decide the rows of
    // each.
    params.m_pItem = steps.m_pItem = line.m_pItem = &item;
    params.ReSetCellData();
    steps.InitialAllData();
    line.InitialAllData();
    EXPECT_EQ(params.GetHangNum(), c.rows);
    EXPECT_EQ(Text(params, c.rows, 1), c.last);
    EXPECT_EQ(steps.GetHangNum(), c.steps);
    EXPECT_EQ(line.GetHangNum(), c.lineRows);
  }
  CPorflowData_YXY item;
  CTabShuChu_YXY output;
  CTabLiuLiangJieMian points;
  output.m_pItem = points.m_pItem = &item;
  output.ReSetCellData();
  points.ReSetCellData();
  EXPECT_EQ(output.GetHangNum(), 8);
  EXPECT_EQ(points.GetHangNum(), 2);
  // Turning off both switches removes five output rows, from 8 to 3, and empties the grid of flux
  // points.
  item.m_nFlux = 0;
  item.m_nCurve = 0;
  output.ReSetCellData();
  points.ReSetCellData();
  EXPECT_EQ(output.GetHangNum(), 3);
  EXPECT_EQ(points.GetHangNum(), 0) << "the flux points are kept but not shown";
}

TEST(TimeSegments, IncrementsAndRepeatsAreKeptPositiveAndTheCumulativeTimeFollows) {
  CPorflowData_YXY item;
  item.m_nType = 1;
  item.m_nTimeSegment = 2;
  CTabShiJianDuan steps;
  CTabChuShiShuiMian line;
  steps.m_pItem = line.m_pItem = &item;
  steps.InitialAllData();
  line.InitialAllData();
  // Zero and negative increments are raised to 0.001, so the time always advances.
  steps.DealChangeData(1, 2, "0");
  EXPECT_FLOAT_EQ(item.m_Time[0].m_fStep, 0.001f);
  steps.DealChangeData(1, 2, "-3");
  EXPECT_FLOAT_EQ(item.m_Time[0].m_fStep, 0.001f);
  steps.DealChangeData(1, 2, "2");
  // A repeat count below one would drop the segment, so 0 becomes 1.
  steps.DealChangeData(1, 3, "0");
  EXPECT_EQ(item.m_Time[0].m_nRepeat, 1);
  steps.DealChangeData(1, 3, "3");
  steps.DealChangeData(2, 2, "1.5");
  // The cumulative time is derived: 3 steps of 2 give 6, and the second segment adds one step of
  // 1.5 to reach 7.5. Its column is therefore closed to input.
  EXPECT_EQ(Text(steps, 1, 4), "6.000");
  EXPECT_EQ(Text(steps, 2, 4), "7.500");
  EXPECT_FALSE(steps.CanEdit(1, 4));
  // The initial water line may fall but not run backwards: a negative dx is cut to 0, a negative
  // dy is kept.
  line.DealChangeData(1, 2, "-4");
  EXPECT_FLOAT_EQ(item.m_InitSegment[0].m_fDx, 0.0f);
  line.DealChangeData(1, 3, "-4");
  EXPECT_FLOAT_EQ(item.m_InitSegment[0].m_fDy, -4.0f);
}

// ---- time curves ----------------------------------------------------------------------------

TEST(TimeCurves, CountsAreCutAndTheLastEntryContinuesTheOneBeforeIt) {
  CYXYDianBianJie point;
  CTabDianQuXianShu count;
  CTabDianQuXian curve;
  // The curve grids edit a single boundary record instead of the whole item, so they are given the
  // record's address.
  count.m_pRecord = curve.m_pRecord = &point;
  count.InitialAllData();
  // The count is kept between 1 and 300: 0 gives 1 and 500 gives 300.
  count.DealChangeData(1, 2, "0");
  EXPECT_EQ(point.m_nCurve, 1);
  count.DealChangeData(1, 2, "500");
  EXPECT_EQ(point.m_nCurve, 300);
  count.DealChangeData(1, 2, "4");
  curve.InitialAllData();
  ASSERT_EQ(curve.GetHangNum(), 4);
  // Typing in row 3 changes row 4 too: its time runs on past 10 to 15, while its value, checked
  // next, repeats the 2.5 of row 3.
  curve.DealChangeData(3, 2, "10");
  EXPECT_EQ(Text(curve, 4, 2), "15.0000");
  curve.DealChangeData(3, 3, "2.5");
  EXPECT_EQ(Text(curve, 4, 3), "2.500");
  EXPECT_FALSE(curve.CanEdit(4, 2)) << "the last row is derived";
  // Times cannot be negative; -1 is stored as 0.
  curve.DealChangeData(2, 2, "-1");
  EXPECT_FLOAT_EQ(point.m_fTime[1], 0.0f);

  CYXYMianBianJie face;
  CTabMianQuXian faceCurve;
  faceCurve.m_pRecord = &face;
  faceCurve.InitialAllData();
  EXPECT_EQ(faceCurve.GetLieNum(), 3) << "a head face has one value column";
  // A face of kind 1 has a value for each of its two ends, so the rebuilt grid has four columns:
  // number, time and two values.
  face.m_nKind = 1;
  faceCurve.InitialAllData();
  EXPECT_EQ(faceCurve.GetLieNum(), 4);
}

TEST(TimeCurves, CellsBeyondTheGridAnswerEmptyOrUndefined) {
  CYXYDianBianJie point;
  point.m_nCurve = 3;
  CTabDianQuXian pointCurve;
  pointCurve.m_pRecord = &point;
  pointCurve.InitialAllData();
  CYXYMianBianJie face;
  face.m_nCurve = 3;
  CTabMianQuXian headCurve;
  headCurve.m_pRecord = &face;
  headCurve.InitialAllData();
  CYXYMianBianJie fluxFace;
  // The kind is set before InitialAllData because the number of columns depends on it.
  fluxFace.m_nKind = 1;
  fluxFace.m_nCurve = 3;
  CTabMianQuXian fluxCurve;
  fluxCurve.m_pRecord = &fluxFace;
  fluxCurve.InitialAllData();
  // A row past the entries gives an empty text and a column past the last one gives "无定义". The
  // last case lies beyond both and expects the empty text, so the row is decided first.
  struct Case {
    const char* what;
    CTableWnd* grid;
    int hang, lie;
    const char* text;
  } cases[] = {
      {"point curve, a row past the entries", &pointCurve, 4, 2, ""},
      {"point curve, a fourth column", &pointCurve, 1, 4, "无定义"},
      {"point curve, the title of a fourth column", &pointCurve, 0, 4, "无定义"},
      {"head face curve, a fourth column", &headCurve, 2, 4, "无定义"},
      {"flux face curve, its fourth column", &fluxCurve, 2, 4, "0.500"},
      {"flux face curve, a fifth column", &fluxCurve, 0, 5, "无定义"},
      {"flux face curve, a row past the entries", &fluxCurve, 4, 5, ""},
  };
  for (const Case& k : cases) EXPECT_EQ(Text(*k.grid, k.hang, k.lie), k.text) << k.what;
}

// Rows end at CR, LF or CRLF alike; a row with the wrong number of fields, a
// blank line among them too, changes nothing.
TEST(TimeCurves, PastedRowsFillTheFaceCurve) {
  // result is the return value, columns the number of fields the face wants, and count the curve's
  // length afterwards. t2 and v2 are the entry at index 2, compared after an accepted paste only.
  // A refused paste keeps the default count of 5. "2\t" has two fields, the second empty, and is
  // accepted; "2" has one and is refused.
  struct Case {
    const char* name;
    int kind;
    std::string text;
    int result, columns, count;
    float t2, v2;
  } cases[] = {
      {"CRLF", 0, "0\t1.5\r\n2\t1.0\r\n5\t0.0\r\n", 1, 2, 3, 5.0f, 0.0f},
      {"LF", 0, "0\t1.5\n2\t1.0\n5\t0.0\n", 1, 2, 3, 5.0f, 0.0f},
      {"CR", 0, "0\t1.5\r2\t1.0\r5\t0.0\r", 1, 2, 3, 5.0f, 0.0f},
      {"no last line end", 0, "0\t1.5\n2\t1.0\n5\t0.0", 1, 2, 3, 5.0f, 0.0f},
      {"flux face wants three", 1, "0\t1.5\r\n2\t1.0\r\n5\t0.0\r\n", 0, 3, 5, 0.0f, 0.0f},
      {"one short row", 0, "0\t1.5\n2\n5\t0.0\n", 0, 2, 5, 0.0f, 0.0f},
      {"a blank line between rows", 0, "0\t1.5\r\n\r\n5\t0.0\r\n", 0, 2, 5, 0.0f, 0.0f},
      {"an empty last cell", 0, "0\t1.5\r\n2\t\r\n5\t0.0\r\n", 1, 2, 3, 5.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CYXYMianBianJie face;
    // Kind 0 wants two fields in a row, time and value; kind 1 wants three.
    face.m_nKind = c.kind;
    const CYXYMianBianJie before = face;
    int columns = 0;
    EXPECT_EQ(PasteFaceCurve(face, c.text, columns), c.result);
    // The wanted number of columns is reported on a refusal too.
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(face.m_nCurve, c.count);
    if (c.result) {
      EXPECT_FLOAT_EQ(face.m_fTime[0], 0.0f);
      EXPECT_FLOAT_EQ(face.m_fValue1[0], 1.5f);
      EXPECT_FLOAT_EQ(face.m_fTime[2], c.t2);
      EXPECT_FLOAT_EQ(face.m_fValue1[2], c.v2);
    } else {
      // One bad row refuses the whole paste, so the good rows before it must not have been stored
      // either.
      for (int j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(face.m_fTime[j], before.m_fTime[j]) << j;
    }
  }
  CYXYMianBianJie face;
  const int count = face.m_nCurve;
  int columns = 0;
  // Three pasted rows set the count to 3, but a single row counts as an edit of the first entry
  // and leaves the curve's length alone.
  EXPECT_EQ(PasteFaceCurve(face, "3\t7\r\n", columns), 1);
  EXPECT_FLOAT_EQ(face.m_fTime[0], 3.0f);
  EXPECT_EQ(face.m_nCurve, count) << "a single row replaces entry 0 only";
}

// ---- triangulation tool grids ---------------------------------------------------------------

TEST(TriToolGrids, ParametersAreCutToTheirRangesAndThePointRowsFollowTheCount) {
  CTriangleModel model;
  CTabTriCanShu params;
  CTabTriDian points;
  params.m_pModel = points.m_pModel = &model;
  params.InitialAllData();
  // The cases run in order on one model. Row 5 does not go to the nearest limit: both 7 and -1
  // give 1. Row 6 takes a negative number as typed.
  struct Case {
    int row;
    const char* typed;
    const char* shown;
  } cases[] = {{1, "2", "3"},   {1, "150", "100"}, {5, "7", "1"},        {5, "-1", "1"},     {5, "3", "3"},
               {3, "1.5", "1.000"}, {3, "-2", "0.000"}, {2, "0", "0.010"}, {4, "1", "3"}, {6, "-4", "-4"}};
  for (const Case& c : cases) {
    params.DealChangeData(c.row, 2, c.typed);
    EXPECT_EQ(Text(params, c.row, 2), c.shown) << c.row << " " << c.typed;
  }
  points.InitialAllData();
  // The last number typed into row 1 was 150, cut to 100, and the point grid has one row for each
  // point.
  EXPECT_EQ(points.GetHangNum(), 100);
  params.DealChangeData(1, 2, "3");
  points.InitialAllData();
  EXPECT_EQ(points.GetHangNum(), 3);
  // Row 2, column 3 is the second point's y, stored at index 1.
  points.DealChangeData(2, 3, "-1.25");
  EXPECT_FLOAT_EQ(model.m_fy[1], -1.25f);
  EXPECT_EQ(Text(params, 0, 2), "无定义");
}

// ---- levee grids ----------------------------------------------------------------------------

namespace {

// Types `text` into (row, 2) of the grid and reports whether the cell then shows `shown`.
template <class Grid>
std::string TypeValue(Grid& g, int hang, const char* text) {
  // The grid is built before typing, so that the row exists for the item's present choices, and
  // again afterwards, so that the returned text is what the changed item shows.
  g.InitialAllData();
  g.DealChangeData(hang, 2, text);
  g.InitialAllData();
  return S(g.GetHangLieString(hang, 2));
}

}  // namespace

TEST(LeveeGrids, ChoosingATargetResetsTheLeveeChoicesAndTheRows) {
  CPorflowData_GongShi item;
  // The three choices start away from 0, so that their reset by the new target can be seen.
  item.m_nTuDiType = 1, item.m_nDiJiType = 1, item.m_nPaiShui = 2;
  CGongShiTuDiTable levee;
  CGongShiCanShuTable params;
  levee.m_pItem = params.m_pItem = &item;
  params.InitialAllData();
  EXPECT_EQ(params.GetHangNum(), 10);
  TypeValue(levee, 1, "双层地基稳定渗流计算");
  EXPECT_EQ(item.m_nJiSuanMuBiao, 1);
  EXPECT_EQ(item.m_nTuDiType + item.m_nDiJiType + item.m_nPaiShui, 0);
  // The rows for the levee type, the foundation and the drainage do not apply to the two-layer
  // target.
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(Text(levee, r, 2), "---") << r;
  params.InitialAllData();
  EXPECT_EQ(params.GetHangNum(), 7);
  EXPECT_EQ(Text(params, 1, 2), "等厚背水侧无限长");
  TypeValue(levee, 1, "一般稳定渗流计算");
  EXPECT_EQ(Text(levee, 2, 2), "均质土堤");
  EXPECT_EQ(Text(levee, 3, 2), "不透水堤基");
  EXPECT_EQ(Text(levee, 4, 2), "无排水设备或有贴坡式排水");
  // A text that is not in the list stores no new target; it stays at 0, as chosen just above.
  TypeValue(levee, 1, "no such target");
  EXPECT_EQ(item.m_nJiSuanMuBiao, 0);
  TypeValue(levee, 1, "水位上升过程中不稳定渗流计算");
  EXPECT_EQ(Text(levee, 11, 2), "---");
  params.InitialAllData();
  EXPECT_EQ(params.GetHangNum(), 3);
  EXPECT_EQ(Text(params, 2, 1), "土堤土的饱和度Sw(%)");
}

// A choice index read from a file is cut into its list when a choice row shows
// it, not when a value row is painted first.
TEST(LeveeGrids, ChoiceIndicesAreCutWhenTheirRowsShowThem) {
  CPorflowData_GongShi item;
  // Three of the indices lie outside their lists, as a damaged file might give them. The drainage
  // index 1, the pad, is valid.
  item.m_nJiSuanMuBiao = -1, item.m_nTuDiType = 7, item.m_nDiJiType = -2, item.m_nPaiShui = 1;
  item.m_fXiaYou_H = 2.5f;
  CGongShiTuDiTable levee;
  levee.m_pItem = &item;
  levee.InitialAllData();
  // The order of these checks matters, since showing a choice row changes the item. The target is
  // still -1 here, so the rule that dashes the tail water for a pad under target 0 does not apply
  // yet.
  EXPECT_EQ(Text(levee, 11, 2), "2.500") << "no target 0 with a pad yet";
  EXPECT_EQ(item.m_nJiSuanMuBiao, -1);
  EXPECT_EQ(item.m_nTuDiType, 7);
  // Showing the target row cuts the indices to their lists: -1 to 0, 7 to 2 and -2 to 0. After
  // that the target is 0 with a pad, and row 11 turns to dashes.
  EXPECT_EQ(Text(levee, 1, 2), "一般稳定渗流计算");
  EXPECT_EQ(item.m_nJiSuanMuBiao, 0);
  EXPECT_EQ(item.m_nTuDiType, 2);
  EXPECT_EQ(item.m_nDiJiType, 0);
  EXPECT_EQ(Text(levee, 11, 2), "---");
}

TEST(LeveeGrids, TypedValuesOutsideTheirRangeAreRefusedWithTheRangeSaid) {
  // The limits depend on the other values of the item. The tail water may reach the prism's height
  // of 5 but not 6, and the prism may not be lower than the tail water of 2. At the crest, 20, the
  // homogeneous levee includes the limit and the core wall excludes it. Letters are refused even
  // where zero is allowed, so they are not read as 0. The dashed pad level ignores the input
  // without a message.
  struct Case {
    const char* name;
    int target, type, drainage;
    bool paramGrid;
    int row;
    const char* typed;
    const char* shown;
    const char* range;  // the range the refusal names; null when the value is taken
  } cases[] = {
      {"H2 above the prism", 0, 0, 2, false, 11, "6", "2.000", "[0, 5]"},
      {"H2 at the prism", 0, 0, 2, false, 11, "5", "5.000", nullptr},
      {"prism below H2", 0, 0, 2, true, 6, "1", "5.000", "[2, 20]"},
      {"homogeneous prism at the crest", 0, 0, 2, true, 6, "20", "20.000", nullptr},
      {"core-wall prism at the crest", 0, 1, 2, true, 8, "20", "5.000", "[2, 20)"},
      {"B0 fills the crest", 0, 1, 0, true, 1, "4", "4.000", nullptr},
      {"B0 beyond the crest", 0, 1, 0, true, 1, "4.5", "1.000", "[0, 4]"},
      {"B0 zero", 0, 1, 0, true, 1, "0", "0.000", nullptr},
      {"saturation in per cent", 2, 0, 0, true, 2, "40", "40.0", nullptr},
      {"saturation 100", 2, 0, 0, true, 2, "100", "40.0", "(0, 100)"},
      {"saturation 0", 2, 0, 0, true, 2, "0", "40.0", "(0, 100)"},
      {"lowest level at H1", 3, 0, 0, true, 3, "18", "2.000", "[0, 18)"},
      {"lowest level zero", 3, 0, 0, true, 3, "0", "0.000", nullptr},
      {"letters", 0, 0, 0, false, 5, "abc", "20.000", "(0, ∞)"},
      {"letters where zero is taken", 0, 0, 0, false, 10, "abc", "18.000", "[0, 20]"},
      {"letters for the lowest level", 3, 0, 0, true, 3, "abc", "2.000", "[0, 18)"},
      {"letters for B0", 0, 1, 0, true, 1, "x1", "1.000", "[0, 4]"},
      {"pad level", 0, 0, 1, false, 11, "1", "---", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    suite_test::BoxRecorder boxes;
    // A new item for each case, so the limits come from the defaults and not from a value typed
    // earlier.
    CPorflowData_GongShi item;
    item.m_nJiSuanMuBiao = c.target, item.m_nTuDiType = c.type, item.m_nPaiShui = c.drainage;
    CGongShiTuDiTable levee;
    CGongShiCanShuTable params;
    levee.m_pItem = params.m_pItem = &item;
    const std::string shown = c.paramGrid ? TypeValue(params, c.row, c.typed) : TypeValue(levee, c.row, c.typed);
    // The caption is taken from the grid itself, because the message must name the cell by the
    // text the user sees.
    const std::string caption = c.paramGrid ? Text(params, c.row, 1) : Text(levee, c.row, 1);
    EXPECT_EQ(shown, c.shown);
    if (!c.range) {
      EXPECT_TRUE(boxes.texts.empty());
      continue;
    }
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "“" + caption + "”的输入值 " + c.typed + " 超出允许范围 " + c.range + "，未被采用，原值保留 !");
  }
  CPorflowData_GongShi item;
  item.m_nJiSuanMuBiao = 2;
  CGongShiCanShuTable params;
  params.m_pItem = &item;
  TypeValue(params, 2, "40");
  // The cell shows per cent but the item holds a fraction: 40 is stored as 0.4.
  EXPECT_FLOAT_EQ(item.m_fTuDi_Sw, 0.4f);
}

TEST(LeveeGrids, TheHintsOfThePrismAndPadRowsOfASlopingWall) {
  CPorflowData_GongShi item;
  item.m_nTuDiType = 2;
  item.m_nPaiShui = 2;
  CGongShiCanShuTable params;
  params.m_pItem = &item;
  params.InitialAllData();
  EXPECT_EQ(params.GetHangNum(), 9);
  EXPECT_EQ(S(params.GetHangLieTiShi(7, 2)), "");
  item.m_nPaiShui = 1;
  // The hint and the caption follow the item at once, without a rebuild of the grid. Row 7 belongs
  // to the prism or to the pad according to the drainage, and the hint checked here is the pad's.
  EXPECT_EQ(S(params.GetHangLieTiShi(7, 2)), "排水褥垫的长度从背水坡坡脚开始计算。\n");
  EXPECT_EQ(Text(params, 7, 1), "排水褥垫长度(m)");
}

TEST(WeakLayerGrids, SegmentsTakeInputOnlyForTheUnequalCoverAndCountsAreCut) {
  CPorflowData_GongShi item;
  CBeiShuiFenDuanShuTable count;
  CBeiShuiFenDuanTable segments;
  count.m_pItem = segments.m_pItem = &item;
  count.InitialAllData();
  segments.InitialAllData();
  // The item starts with another target, for which the segments have no meaning. Their cells show
  // dashes and take no input, though the row numbers are still drawn.
  EXPECT_EQ(Text(count, 1, 2), "---");
  EXPECT_EQ(Text(segments, 1, 1), "1") << "row numbers stay";
  EXPECT_EQ(Text(segments, 1, 2), "---");
  EXPECT_FALSE(segments.CanEdit(1, 2));
  // Both are needed to open the segment cells: the two-layer target and its third kind of cover.
  item.m_nJiSuanMuBiao = 1;
  item.m_nShuangCengType = 2;
  struct Case {
    const char* typed;
    int stored;
  } cases[] = {{"0", 1}, {"-3", 1}, {"250", 100}, {"4", 4}};
  for (const Case& c : cases) {
    // The count is cut to 1 to 100 without a message, unlike the thickness below, which is refused
    // with one.
    count.DealChangeData(1, 2, c.typed);
    EXPECT_EQ(item.m_nBeiShuiCount, c.stored) << c.typed;
  }
  segments.InitialAllData();
  EXPECT_EQ(segments.GetHangNum(), 4);
  item.m_BeiShuiSeg[0].m_fT = 2.0f;
  {
    // The recorder covers the refused zero alone; the valid 1.25 is typed after its block has
    // ended.
    suite_test::BoxRecorder boxes;
    segments.DealChangeData(1, 3, "0");
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"“厚度(m)”的输入值 0 超出允许范围 (0, ∞)，未被采用，原值保留 !"}));
  }
  EXPECT_FLOAT_EQ(item.m_BeiShuiSeg[0].m_fT, 2.0f);
  segments.DealChangeData(1, 3, "1.25");
  EXPECT_EQ(Text(segments, 1, 3), "1.250");
}

SUITE_GUI_TEST_MAIN_PRIVATE("porflow-grids")
