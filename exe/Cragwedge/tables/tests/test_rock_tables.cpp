// The rock grids without a window: what each table shows of its item, which
// edits it takes and refuses, and how its rows follow the item's choices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tables/RockTables.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"

namespace {

// Turns a CString into a std::string, so that EXPECT_EQ compares the text itself and not two
// pointers, and a failure prints the characters. The checks below on cell texts go through it.
std::string S(const CString& s) { return s.GetString(); }

// InitialAllData runs once, before the cases. The loop then changes only the item's method and
// target, so the labels, the dashes and the edit states must be worked out from the item when they
// are asked for.
TEST(RockPlaneBasicTable, RowsFollowTheMethodAndTarget) {
  CRockPlaneItem item;
  CRockPlaneBasicTable t;
  t.m_pItem = &item;
  t.InitialAllData();
  EXPECT_EQ(t.GetHangNum(), 18);
  struct Case {
    int method, target, row;
    const char* label;
    bool dashes;
  } cases[] = {
      {0, 2, 7, "结构面摩擦角φ(°)", true},   {0, 3, 6, "结构面粘聚力c(kPa)", true},
      {0, 0, 6, "结构面粘聚力c(kPa)", false}, {0, 6, 4, "计算边坡最大高度(m)", false},
      {0, 0, 4, "设计安全系数", true},        {1, 0, 5, "岩石的泊松比μ", false},
      {2, 0, 11, "挡墙墙背倾角(°)", false},   {1, 0, 10, "", true},
  };
  for (const Case& c : cases) {
    item.m_nMethod = c.method;
    item.m_nLeTarget = c.target;
    EXPECT_EQ(S(t.GetHangLieString(c.row, 1)), c.label) << c.method << "/" << c.target;
    // A dashed value cell must also be a closed one: the same flag drives this check and the
    // CanEdit check below. Row 4 under method 0 shows both sides: target 6 makes it an open height
    // field, target 0 a dashed safety factor.
    EXPECT_EQ(S(t.GetHangLieString(c.row, 2)) == "---", c.dashes) << c.method << "/" << c.target << " row " << c.row;
    EXPECT_EQ(t.CanEdit(c.row, 2), c.dashes ? 0 : 1);
  }
}

TEST(RockPlaneBasicTable, RefusedValuesLeaveTheItem) {
  CRockPlaneItem item;
  CRockPlaneBasicTable t;
  t.m_pItem = &item;
  const float h = item.m_fSlopeHeight;
  // Both ends of the height range are open, so 0 and 5000 themselves are refused. The dashes are
  // tried too, since a closed cell shows that text and it must not be read as a number.
  for (const char* typed : {"0", "5000", "6000", "---"}) {
    t.DealChangeData(3, 2, typed);
    EXPECT_FLOAT_EQ(item.m_fSlopeHeight, h) << typed;
  }
  t.DealChangeData(3, 2, "4999.5");
  EXPECT_FLOAT_EQ(item.m_fSlopeHeight, 4999.5f);
  // Row 18 holds the number of slope segments. 31 is refused, and the count of 1 that a new item
  // starts with stays.
  t.DealChangeData(18, 2, "31");
  EXPECT_EQ(item.m_nSegCount, 1);
  // A yes/no cell takes only "是" as yes; a name not in its list changes nothing.
  t.DealChangeData(12, 2, "yes");
  EXPECT_EQ(item.m_bSeismic, 0);
  t.DealChangeData(1, 2, "不存在的方法");
  EXPECT_EQ(item.m_nMethod, 0);
  t.DealChangeData(1, 2, "静止岩石压力");
  EXPECT_EQ(item.m_nMethod, 1);
  // A method index from a damaged file is shown and kept as the last one.
  item.m_nMethod = 7;
  EXPECT_EQ(S(t.GetHangLieString(1, 2)), "二阶直坡(建坡规范附录B.0.4)");
  // Reading the cell is what corrects the item: index 7 becomes 4 inside the GetHangLieString call
  // above, so this check holds only after that call.
  EXPECT_EQ(item.m_nMethod, 4);
}

// Each row keeps to its own range, its ends open or closed: a value on an open
// end is refused in a box naming the field, one just inside it taken.
TEST(RockPlaneBasicTable, EachRowKeepsToTheEndsOfItsRange) {
  // Builds a slope 10 high with a single segment and opens the rows the cases type into. Target 6
  // makes row 4 under method 0 the height field instead of a dashed cell; the crack and seismic
  // switches are on for the crack and seismic rows. FixLastSegment comes after the height and the
  // count, because it fits the last rise to them.
  auto fresh = [](int method) {
    CRockPlaneItem item;
    item.m_fSlopeHeight = 10;
    item.m_nSegCount = 1;
    item.FixLastSegment();
    item.m_nMethod = method;
    item.m_nLeTarget = 6;
    item.m_bCrack = 1;
    item.m_bSeismic = 1;
    return item;
  };
  // Seventeen significant digits bring a double back unchanged, so a bound is typed as exactly the
  // number it is. With fewer digits the text could fall just inside the range and be taken, and
  // the open end would not be tried.
  auto exact = [](double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.17g", v);
    return std::string(b);
  };
  CRockPlaneItem geometry = fresh(0);
  const double face = geometry.GetSegmentAngle(0);
  // The crack distance runs from the crest side, minus the summed segment widths, up to the
  // outcrop distance. Both ends are open: the cases type each end and expect a refusal, then the
  // midpoint and expect it taken.
  const double crest = -double(geometry.SumSegmentWidths());
  const double outcrop = geometry.GetOutcropDistance();
  // The midpoint case and the starting crack distance lie inside the range only if the range is
  // not empty, so the cases are not run otherwise.
  ASSERT_LT(crest, outcrop);
  struct Case {
    int method, row;
    std::string typed;
    // A pointer to member lets one loop read whichever field a row writes, before and after the
    // edit.
    float CRockPlaneItem::*field;
    bool taken;
  } cases[] = {
      {0, 3, "4999.9995", &CRockPlaneItem::m_fSlopeHeight, true},
      {0, 3, "5000", &CRockPlaneItem::m_fSlopeHeight, false},
      {0, 3, "4999.99999", &CRockPlaneItem::m_fSlopeHeight, false},  // stored it would be 5000
      {0, 3, "0", &CRockPlaneItem::m_fSlopeHeight, false},
      {0, 3, "0.0001", &CRockPlaneItem::m_fSlopeHeight, true},
      {0, 4, "10", &CRockPlaneItem::m_fMaxCurveHeight, false},
      {0, 4, "10.01", &CRockPlaneItem::m_fMaxCurveHeight, true},
      {0, 5, exact(face), &CRockPlaneItem::m_fTheta, false},
      {0, 5, exact(face - 0.01), &CRockPlaneItem::m_fTheta, true},
      {0, 5, "0", &CRockPlaneItem::m_fTheta, true},
      {0, 7, "90", &CRockPlaneItem::m_fPhi, false},
      {0, 7, "89.95", &CRockPlaneItem::m_fPhi, true},
      {0, 9, exact(crest), &CRockPlaneItem::m_fCrackDistance, false},
      {0, 9, exact(outcrop), &CRockPlaneItem::m_fCrackDistance, false},
      {0, 9, exact((crest + outcrop) / 2), &CRockPlaneItem::m_fCrackDistance, true},
      {1, 5, "0.999", &CRockPlaneItem::m_fPoisson, false},
      {1, 5, "0", &CRockPlaneItem::m_fPoisson, false},
      {1, 5, "0.998", &CRockPlaneItem::m_fPoisson, true},
      {1, 6, "0", &CRockPlaneItem::m_fGamma, true},
      {1, 7, "100", &CRockPlaneItem::m_fStaticFactor, false},
      {1, 7, "0", &CRockPlaneItem::m_fStaticFactor, false},
      {1, 7, "99.9", &CRockPlaneItem::m_fStaticFactor, true},
      {1, 4, "0", &CRockPlaneItem::m_fDesignK, false},
      {1, 4, "2000000", &CRockPlaneItem::m_fDesignK, true},
      // Loads of any size or sign; only text that is no finite number is refused.
      {0, 16, "2500000000", &CRockPlaneItem::m_fPx, true},
      {0, 17, "-5000000000", &CRockPlaneItem::m_fPy, true},
      {0, 16, "inf", &CRockPlaneItem::m_fPx, false},
      {0, 17, "1e40", &CRockPlaneItem::m_fPy, false},
      {0, 16, "12kN", &CRockPlaneItem::m_fPx, false},
      // The seismic line may stand at any angle above 0: a vertical first face can carry 90°.
      {1, 9, "90", &CRockPlaneItem::m_fLineAngle, true},
      {1, 9, "120", &CRockPlaneItem::m_fLineAngle, true},
      {1, 9, "0", &CRockPlaneItem::m_fLineAngle, false},
      {1, 9, "a5", &CRockPlaneItem::m_fLineAngle, false},
  };
  for (const Case& c : cases) {
    CRockPlaneItem item = fresh(c.method);
    // Starts a quarter of the way along the range, a valid distance that differs from the midpoint
    // typed later. With ends of -4 and 12 it would start at 0 and the midpoint would be 4, so an
    // edit that did nothing would be noticed.
    item.m_fCrackDistance = float(crest + 0.25 * (outcrop - crest));
    CRockPlaneBasicTable t;
    t.m_pItem = &item;
    const float before = item.*c.field;
    // Made anew for each case, so the boxes counted below belong to this edit alone.
    suite_test::BoxRecorder boxes;
    t.DealChangeData(c.row, 2, c.typed.c_str());
    if (c.taken) {
      EXPECT_TRUE(boxes.texts.empty()) << c.row << " " << c.typed;
      // The typed text is parsed as a double and the field is a float. The large loads still match
      // within 1e-3 because a float holds them exactly: 2500000000 is 9765625 times 256, and
      // 5000000000 is 9765625 times 512.
      EXPECT_NEAR(item.*c.field, std::stod(c.typed), 1e-3) << c.row << " " << c.typed;
    } else {
      EXPECT_FLOAT_EQ(item.*c.field, before) << c.row << " " << c.typed;
      ASSERT_EQ(boxes.texts.size(), 1u) << c.row << " " << c.typed;
      // The name looked for is the label the table gives that row now. Row 5 is the plane's angle
      // under method 0 and Poisson's ratio under method 1, so the box has to follow the method as
      // the label does.
      EXPECT_NE(boxes.texts[0].find(S(t.GetHangLieString(c.row, 1))), std::string::npos) << boxes.texts[0];
    }
  }
}

// A value the item cannot take is refused in a box naming the row's field and
// its range, as the grids with cells do; the old value stays.
TEST(RockPlaneBasicTable, RefusalsNameTheFieldAndItsRange) {
  CRockPlaneItem item;
  item.m_fSlopeHeight = 10;
  item.m_nSegCount = 1;
  item.FixLastSegment();
  const float face = item.GetSegmentAngle(0);
  CRockPlaneBasicTable t;
  t.m_pItem = &item;
  struct Case {
    int method, row;
    const char* typed;
    float CRockPlaneItem::*field;
    const char* said;
  } cases[] = {
      {0, 6, "-10", &CRockPlaneItem::m_fC, "“结构面粘聚力c(kPa)”的输入值 -10 超出允许范围"},
      {0, 5, "95", &CRockPlaneItem::m_fTheta, "“结构面倾角α(°)”的输入值 95 超出允许范围"},
      {0, 7, "90", &CRockPlaneItem::m_fPhi, "“结构面摩擦角φ(°)”的输入值 90 超出允许范围"},
      {0, 11, "-1", &CRockPlaneItem::m_fCrackWaterDepth, "“裂隙水的埋深(m)”"},
      {1, 6, "-25", &CRockPlaneItem::m_fGamma, "“加权平均容重(kN/m3)”"},
      {2, 6, "-10", &CRockPlaneItem::m_fC, "“结构面粘聚力c(kPa)”"},
      {0, 6, "abc", &CRockPlaneItem::m_fC, "结构面粘聚力c(kPa)"},
  };
  for (const Case& c : cases) {
    // The item is shared by the cases and only its method is switched. Row 6 is cohesion under
    // methods 0 and 2 but unit weight under method 1, so the same row must be named differently in
    // its box.
    item.m_nMethod = c.method;
    const float before = item.*c.field;
    suite_test::BoxRecorder boxes;
    t.DealChangeData(c.row, 2, c.typed);
    EXPECT_FLOAT_EQ(item.*c.field, before) << c.typed;
    ASSERT_EQ(boxes.texts.size(), 1u) << c.typed;
    // The expected text is looked for inside the box, which may say more. The first three cases
    // also pin the typed value in it; the others pin only the field's name.
    EXPECT_NE(boxes.texts[0].find(c.said), std::string::npos) << boxes.texts[0];
  }
  // A plane steeper than the face does not come out on it: refused, its bound the face's angle.
  item.m_nMethod = 0;
  {
    suite_test::BoxRecorder boxes;
    // Built from the computed face angle, so the value is ten degrees beyond the bound whatever
    // angle the item's default width gives.
    const CString steeper = CString(std::to_string(face + 10).c_str());
    t.DealChangeData(5, 2, steeper);
    // 30 is the angle a new item starts with. Nothing before this line has changed it, as the
    // cases above were refused.
    EXPECT_FLOAT_EQ(item.m_fTheta, 30.0f);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("结构面倾角α(°)"), std::string::npos) << boxes.texts[0];
  }
  {
    suite_test::BoxRecorder boxes;
    t.DealChangeData(6, 2, "12.5");
    // One degree below the face angle is inside the range. The text carries six decimals, hence
    // the 1e-4 tolerance where the stored angle is checked.
    t.DealChangeData(5, 2, CString(std::to_string(face - 1).c_str()));
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_FLOAT_EQ(item.m_fC, 12.5f);
    EXPECT_NEAR(item.m_fTheta, face - 1, 1e-4);
  }
}

TEST(RockGeometryTables, SegmentsLayersAndSections) {
  CRockPlaneItem item;
  item.m_fSlopeHeight = 10;
  item.m_nSegCount = 2;
  // In a segment, index 0 is the horizontal width and index 1 the rise. With a height of 10 and a
  // first rise of 3, FixLastSegment gives the second segment a rise of 7.
  item.m_Segs[0][0] = 5;
  item.m_Segs[0][1] = 3;
  item.FixLastSegment();
  CRockFaceLineTable face;
  face.m_pItem = &item;
  face.InitialAllData();
  EXPECT_EQ(face.GetHangNum(), 2);
  EXPECT_EQ(face.CanEdit(2, 3), 0) << "the last rise makes the segments add up to H";
  // An angle typed in column 4 keeps the rise and changes the width: a rise of 3 at 45° needs a
  // width of 3 / tan 45° = 3, where it was 5.
  face.DealChangeData(1, 4, "45");
  EXPECT_NEAR(item.m_Segs[0][0], 3.0f, 1e-4);
  face.DealChangeData(1, 3, "11");  // above H: refused, the last still refitted
  EXPECT_FLOAT_EQ(item.m_Segs[0][1], 3.0f);
  EXPECT_FLOAT_EQ(item.m_Segs[1][1], 7.0f);
  face.DealChangeData(1, 3, "4");
  // The first rise of 4 is taken, and the last one follows as 10 - 4 = 6.
  EXPECT_FLOAT_EQ(item.m_Segs[1][1], 6.0f);

  CRockLayerCountTable layers;
  layers.m_pItem = &item;
  const int layerCount = item.m_nLayerCount;
  // The two values just outside the layer count's range, 1 to 50. Neither may change the count.
  for (const char* typed : {"0", "51"}) layers.DealChangeData(1, 2, typed);
  EXPECT_EQ(item.m_nLayerCount, layerCount);
  layers.DealChangeData(1, 2, "3");
  EXPECT_EQ(item.m_nLayerCount, 3);
  CRockSectionCountTable sections;
  sections.m_pItem = &item;
  // 21 is one more than the largest section count. The refusal also leaves the item with no
  // sections, which the empty heading checked below depends on.
  sections.DealChangeData(1, 2, "21");
  EXPECT_EQ(item.m_nSectionCount, 0);
  CRockSectionTable table;
  table.m_pItem = &item;
  table.InitialAllData();
  EXPECT_EQ(S(table.GetHangLieString(1, 2)), "") << "no sections: the label column only";
  sections.DealChangeData(1, 2, "2");
  // Column 1 holds the labels, so section 2 stands in column 3. The section table has not been
  // rebuilt since the count was typed; its heading is read from the item.
  EXPECT_EQ(S(table.GetHangLieString(1, 3)), "截面2");
  const float x = item.m_Sections[0].fX;
  table.DealChangeData(2, 2, "0");
  EXPECT_FLOAT_EQ(item.m_Sections[0].fX, x) << "a section at x 0 is refused";
  CRockLayerTable layerTable;
  layerTable.m_pItem = &item;
  const float y = item.m_Layers[0].fY;
  // The slope is 10 high, so a layer point at 10.5 would lie above its top and the old elevation
  // stays.
  layerTable.DealChangeData(1, 2, "10.5");
  EXPECT_FLOAT_EQ(item.m_Layers[0].fY, y) << "above H";
}

// Each case sets the three choices on the item and rebuilds, then checks the row count and whether
// the search bounds can be typed.
TEST(RockMethodTable, RowsFollowTargetAndIteration) {
  CRockComplexItem item;
  CRockMethodTable t;
  t.m_pItem = &item;
  struct Case {
    int method, target, scheme, rows;
    bool boundsEditable;
  } cases[] = {{0, 0, 1, 12, true}, {0, 1, 1, 13, false}, {1, 2, 1, 13, true},
               {2, 0, 1, 12, false}, {2, 2, 1, 13, true}, {2, 0, 0, 12, true}, {2, 1, 0, 13, false}};
  for (const Case& c : cases) {
    item.m_nMethod = c.method;
    item.m_nTarget = c.target;
    item.m_nIterScheme = c.scheme;
    t.ReSetCellData();
    EXPECT_EQ(t.GetHangNum(), c.rows) << c.method << "/" << c.target << "/" << c.scheme;
    // Target 1 puts its extra row above the bounds, so the lower bound moves from row 10 to 11.
    // Target 2 has 13 rows as well, but its extra row comes below the lower bound, which stays at
    // 10.
    const int lower = c.target == 1 ? 11 : 10;
    EXPECT_EQ(S(t.GetHangLieString(lower, 1)), "安全系数搜索范围的最小值");
    // Target 1 closes the bounds. Otherwise the iteration scheme decides for method 2: at target 0
    // they are closed under scheme 1 and open under scheme 0.
    EXPECT_EQ(t.CanEdit(lower, 2) != 0, c.boundsEditable) << c.method << "/" << c.target << "/" << c.scheme;
  }
  // The seismic switch off clears the vertical one at the rebuild.
  item.m_nTarget = 0;
  item.m_bSeismic = 0;
  item.m_bVertSeismic = 1;
  t.ReSetCellData();
  // The rebuild writes to the item, not only to the cells: the vertical switch was set to 1 just
  // above and is 0 here, and its row then shows dashes.
  EXPECT_EQ(item.m_bVertSeismic, 0);
  EXPECT_EQ(S(t.GetHangLieString(5, 2)), "---");
}

TEST(RockUnitTables, RowsFollowTheUnitCountAndTheLastUnitEndsOnTheSlope) {
  CRockComplexItem item;
  item.m_nUnitCount = 2;
  CRockUnitTable units;
  units.m_pItem = &item;
  units.ReSetCellData();
  EXPECT_EQ(units.GetHangNum(), 2);
  EXPECT_EQ(units.CanEdit(2, 3), 0) << "the last unit's rise is computed";
  // The far end of unit 2 lies at the sum of both widths. The rebuild must have set the last rise
  // so that the two rises add up to the slope's height at that x.
  const float top = item.GetSlopeYAtX(item.m_Units[0].fDx + item.m_Units[1].fDx, 0);
  EXPECT_NEAR(item.m_Units[0].fDy + item.m_Units[1].fDy, top, 1e-4);
  CRockInnerPlaneTable inner;
  inner.m_pItem = &item;
  inner.ReSetCellData();
  // Inner planes are the boundaries between neighbouring units, so two units have one.
  EXPECT_EQ(inner.GetHangNum(), 1);
  // Water: the factor behind the plane, the fissure depth inside the planes.
  for (int innerWater : {0, 1}) {
    item.m_bWater = 1;
    item.m_bInnerWater = innerWater;
    units.ReSetCellData();
    inner.ReSetCellData();
    // With water on, just one of the two cells is open at a time: the unit's water factor when the
    // inner water switch is 0, the inner plane's depth when it is 1. Both tables are rebuilt
    // first, since one switch changes both.
    EXPECT_EQ(units.CanEdit(1, 7) != 0, innerWater == 0);
    EXPECT_EQ(inner.CanEdit(1, 5) != 0, innerWater == 1);
  }
}

TEST(RockAnchorTables, StatesFollowTheMethodAndTheCount) {
  CRockComplexItem item;
  CRockAnchorTable anchors;
  CRockAnchorFactorTable factors;
  anchors.m_pItem = &item;
  factors.m_pItem = &item;
  // Under method 1 the anchor cells and the anchor count are both closed, so anchors cannot be
  // added at all until the method changes.
  item.m_nMethod = 1;
  anchors.ReSetCellData();
  factors.ReSetCellData();
  EXPECT_EQ(anchors.CanEdit(1, 3), 0) << "Sarma's methods take no anchors";
  EXPECT_EQ(factors.CanEdit(3, 2), 0);
  item.m_nMethod = 0;
  item.m_nAnchorCount = 0;
  anchors.ReSetCellData();
  factors.ReSetCellData();
  EXPECT_EQ(anchors.GetHangNum(), 0);
  EXPECT_EQ(factors.CanEdit(1, 2), 0);
  // With no anchors the factor in row 1 is closed, but the count in row 3 has to stay open, or
  // there would be no way in this table to get from 0 anchors to 1.
  EXPECT_NE(factors.CanEdit(3, 2), 0);
  item.m_nAnchorCount = 1;
  item.m_bUserBarStrength = 0;
  item.m_Anchors[0].bar.nType = 0;
  anchors.ReSetCellData();
  factors.ReSetCellData();
  EXPECT_NE(factors.CanEdit(1, 2), 0);
  EXPECT_EQ(anchors.CanEdit(1, 10), 0) << "a bar's fy follows its grade";
  item.m_Anchors[0].bar.nType = 1;
  item.m_Anchors[0].bar.strText = "5s25";
  anchors.ReSetCellData();
  // Type 1 opens the strength cell that type 0 kept closed while the user strength switch was off.
  EXPECT_NE(anchors.CanEdit(1, 10), 0);
  // The rebuild does not keep the typed diameter of 25 either: it writes the text again with 21.6
  // in it.
  EXPECT_EQ(S(item.m_Anchors[0].bar.strText).find("21.6") != std::string::npos, true) << S(item.m_Anchors[0].bar.strText);
  // A bar text the bar cannot be read from (a hand-edited file) keeps the bar and
  // is written again from it at the next rebuild, never left as the row's text.
  item.m_Anchors[0].bar.nType = 0;
  // Gives the bar a count of 3 and a diameter of 28. The text it has now is kept as the one the
  // rebuild must restore once the text alone has been spoiled.
  item.m_Anchors[0].bar.Set(3, 2, 28.0f);
  const std::string barText = S(item.m_Anchors[0].bar.strText);
  item.m_Anchors[0].bar.strText = "三根粗筋";
  anchors.ReSetCellData();
  EXPECT_EQ(S(item.m_Anchors[0].bar.strText), barText);
  EXPECT_EQ(item.m_Anchors[0].bar.nCount, 3);
  EXPECT_FLOAT_EQ(item.m_Anchors[0].bar.fDiameter, 28.0f);

  CRockPlaneItem plane;
  CRockAnchorDesignTable design;
  design.m_pItem = &plane;
  plane.m_nMethod = 0;
  plane.m_nLeTarget = 1;
  plane.m_nBarGrade = 9;
  design.ReSetCellData();
  // A grade index beyond the list is brought down to 8 by the rebuild and stored in the item, much
  // as the plane table does with a method index.
  EXPECT_EQ(plane.m_nBarGrade, 8);
  EXPECT_NE(design.CanEdit(4, 2), 0);
  CRockAnchorTable planeAnchors;
  planeAnchors.m_pItem = &plane;
  planeAnchors.ReSetCellData();
  EXPECT_EQ(planeAnchors.CanEdit(1, 5), 0) << "the design sets the inclination";
}

// A tendon count the data file cannot be read back with would lose the item at
// its next opening: refused where typed, and a save never writes one.
TEST(RockAnchorTables, ATendonCountNoFileHoldsIsRefusedInTheCellAndNeverSaved) {
  CRockPlaneItem item;
  item.m_nAnchorCount = 1;
  CRockAnchorTable t;
  t.m_pItem = &item;
  struct Case {
    int type;
    const char* typed;
    bool taken;
    int count;
  } cases[] = {
      {1, "2000s15.2", false, 0}, {1, "-1s15.2", false, 0}, {1, "1001s15.2", false, 0},
      {1, "1000s15.2", true, 1000}, {1, "0s15.2", true, 0},  {0, "2000D20", false, 0},
      {0, "1000D20", true, 1000},
  };
  for (const Case& c : cases) {
    CAnchorBar& bar = item.m_Anchors[0].bar;
    bar.nType = c.type;
    // Starts every case from a count of 4, which none of the cases types. A refused edit is
    // therefore seen by the 4 that remains, and a count taken by the case before does not carry
    // over.
    bar.Set(4, 2, c.type == 1 ? 12.7f : 25.0f);
    bar.strText = bar.ToString();
    // A rebuild may write the bar's text again, so it runs before the text is remembered.
    // Otherwise a rewritten text could look like a change made by the refused edit.
    t.ReSetCellData();
    const std::string before = S(bar.strText);
    suite_test::BoxRecorder boxes;
    t.DealChangeData(1, 9, c.typed);
    if (c.taken) {
      EXPECT_TRUE(boxes.texts.empty()) << c.typed;
      EXPECT_EQ(item.m_Anchors[0].bar.nCount, c.count) << c.typed;
    } else {
      EXPECT_EQ(item.m_Anchors[0].bar.nCount, 4) << c.typed;
      EXPECT_EQ(S(item.m_Anchors[0].bar.strText), before) << c.typed;
      ASSERT_EQ(boxes.texts.size(), 1u) << c.typed;
      EXPECT_NE(boxes.texts[0].find("“配筋”"), std::string::npos) << boxes.texts[0];
      // Both ends of the stated range are closed: 0 and 1000 are among the values taken, -1 and
      // 1001 among those refused.
      EXPECT_NE(boxes.texts[0].find("0 ~ 1000"), std::string::npos) << boxes.texts[0];
    }
  }

  // Whatever is saved reads back; a count beyond the range, however it came in, is not saved.
  suite_test::TempDir dir("crag_tendon_save");
  const std::string path = dir.File("a.SKZ");
  CRockPlaneItem good;
  good.m_nAnchorCount = 1;
  good.m_Anchors[0].bar.nType = 1;
  // 1000 is the top of the range, so the file that is read back below holds the largest count
  // allowed.
  good.m_Anchors[0].bar.Set(1000, 2, 15.2f);
  ASSERT_EQ(good.SaveData(const_cast<char*>(path.c_str())), 1);
  // The bytes of the good file, compared after each refused save.
  const std::string saved = suite_test::ReadFile(path);
  CRockPlaneItem read;
  ASSERT_EQ(read.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(read.m_Anchors[0].bar.nCount, 1000);
  CRockComplexItem complexGood;
  const std::string complexPath = dir.File("a.PKZ");
  complexGood.m_nAnchorCount = 1;
  ASSERT_EQ(complexGood.SaveData(const_cast<char*>(complexPath.c_str())), 1);
  const std::string complexSaved = suite_test::ReadFile(complexPath);
  for (int count : {1001, -1}) {
    suite_test::BoxRecorder boxes;
    // A copy of an item that has just been saved, with only the count changed, so the count alone
    // can be the reason for the refusal.
    CRockPlaneItem bad = good;
    bad.m_Anchors[0].bar.nCount = count;
    EXPECT_EQ(bad.SaveData(const_cast<char*>(path.c_str())), 0) << count;
    // Returning 0 is not enough: the earlier file must still be there byte for byte. A save that
    // emptied the file before checking the count would fail here.
    EXPECT_EQ(suite_test::ReadFile(path), saved) << count;
    CRockComplexItem complexBad = complexGood;
    complexBad.m_Anchors[0].bar.nCount = count;
    EXPECT_EQ(complexBad.SaveData(const_cast<char*>(complexPath.c_str())), 0) << count;
    EXPECT_EQ(suite_test::ReadFile(complexPath), complexSaved) << count;
  }
}

TEST(RockWedgeTables, CellsFollowTargetCrackAndQuake) {
  CRockWedgeItem item;
  CRockWedgeTable t;
  CRockWedgePlaneTable planes;
  t.m_pItem = &item;
  planes.m_pItem = &item;
  planes.InitialAllData();
  item.m_bCrack = 0;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 14);
  EXPECT_EQ(t.CanEdit(6, 2), 0) << "no crack: no L";
  EXPECT_EQ(S(planes.GetHangLieString(5, 2)), "---");
  item.m_nTarget = 1;
  t.ReSetCellData();
  EXPECT_NE(t.CanEdit(12, 2), 0);
  // Under target 1 the anchor's force cell in the plane table turns to dashes while row 12 of the
  // wedge table opens. The plane table is not rebuilt after the switch, so its text comes from the
  // item at once.
  EXPECT_EQ(S(planes.GetHangLieString(6, 6)), "---");
  item.m_nTarget = 2;
  EXPECT_EQ(S(planes.GetHangLieString(7, 2)), "---");
  EXPECT_NE(planes.CanEdit(7, 6), 0);
  item.m_nTarget = 0;
  planes.DealChangeData(6, 6, "1.5");
  // The cell is in MN and the item keeps a thousand times that: 1.5 is stored as 1500 and shown as
  // 1.50 again.
  EXPECT_FLOAT_EQ(item.m_fT, 1500.0f);
  EXPECT_EQ(S(planes.GetHangLieString(6, 6)), "1.50");
  planes.DealChangeData(6, 3, "-30");
  // A force may point upwards, so the anchor's dip can be negative. The same -30 is refused for
  // plane A just below.
  EXPECT_FLOAT_EQ(item.m_Anchor.fDip, -30.0f);
  const float dip = item.m_PlaneA.fDip;
  planes.DealChangeData(3, 3, "-30");
  EXPECT_FLOAT_EQ(item.m_PlaneA.fDip, dip);
  const float phi = item.m_PlaneA.fPhi;
  planes.DealChangeData(3, 5, "90");
  EXPECT_FLOAT_EQ(item.m_PlaneA.fPhi, phi);
  item.m_nTarget = 5;
  t.ReSetCellData();
  // A target index beyond the last is brought down to 2 by the rebuild, in the item itself.
  EXPECT_EQ(item.m_nTarget, 2);
}

// A page that keeps the notices its tables send, in order.
class NoticePage : public CWnd {
 public:
  std::vector<UINT> got;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    // Only the two table notices are recorded. Other window messages go on to the base class, so
    // creating or painting the tables adds nothing to the list.
    if (message == rock_tables::kSketchChanged || message == rock_tables::kCellsChanged) {
      got.push_back(message);
      return 0;
    }
    return CWnd::WindowProc(message, wp, lp);
  }
};

// Each edit tells its page what to redo, in the order the page must redo it:
// a count first rebuilds the cells, a geometry first redraws the sketch.
TEST(RockTableNotices, EditsSendTheirNoticesInOrder) {
  constexpr UINT kSketch = rock_tables::kSketchChanged, kCells = rock_tables::kCellsChanged;
  NoticePage page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0));
  CRockPlaneItem plane;
  CRockWedgeItem wedge;
  CRockPlaneBasicTable basic;
  CRockLayerCountTable layerCount;
  CRockSectionCountTable sectionCount;
  CRockLayerTable layers;
  CRockWedgeTable wedgeTable;
  CRockWedgePlaneTable wedgePlanes;
  CRockComplexItem complex;
  CRockUnitTable units;
  CRockUnitLoadTable unitLoads;
  CRockInnerPlaneTable innerPlanes;
  // The three unit tables work on one complex item, so a unit count or width changed through one
  // is what the others see.
  units.m_pItem = unitLoads.m_pItem = innerPlanes.m_pItem = &complex;
  basic.m_pItem = &plane;
  layerCount.m_pItem = sectionCount.m_pItem = layers.m_pItem = &plane;
  wedgeTable.m_pItem = &wedge;
  wedgePlanes.m_pItem = &wedge;
  UINT id = 1000;
  for (CTableWnd* t : std::vector<CTableWnd*>{&basic, &layerCount, &sectionCount, &layers, &wedgeTable, &wedgePlanes,
                                               &units, &unitLoads, &innerPlanes})
    ASSERT_TRUE(t->Create(CRect(10, 10, 650, 300), &page, id++));
  struct Case {
    const char* what;
    CTableWnd* table;
    int hang, lie;
    const char* typed;
    std::vector<UINT> notices;
  } cases[] = {
      {"slope height", &basic, 3, 2, "12", {kSketch, kCells}},
      {"method", &basic, 1, 2, "静止岩石压力", {kSketch, kCells}},
      {"horizontal load", &basic, 16, 2, "5", {kSketch}},
      {"segment count", &basic, 18, 2, "2", {kSketch, kCells}},
      {"layer count", &layerCount, 1, 2, "3", {kCells, kSketch}},
      {"section count", &sectionCount, 1, 2, "1", {kCells, kSketch}},
      {"layer elevation", &layers, 1, 2, "-3", {kSketch, kCells}},
      {"layer unit weight", &layers, 1, 3, "22", {}},
      {"wedge height", &wedgeTable, 5, 2, "80", {kSketch, kCells}},
      {"plane dip", &wedgePlanes, 3, 3, "40", {kSketch}},
      {"unit width", &units, 2, 2, "26", {kSketch, kCells}},
      {"unit cohesion", &units, 2, 5, "12", {}},
      {"unit load", &unitLoads, 1, 2, "50", {kSketch, kCells}},
      {"inner plane dip", &innerPlanes, 1, 2, "5", {kSketch, kCells}},
      {"inner plane cohesion", &innerPlanes, 1, 3, "9", {}},
  };
  // The items are not reset between cases, so the order of the list counts. The method case leaves
  // the plane item on method 1, and the load and segment cases after it run under that method.
  for (const Case& c : cases) {
    page.got.clear();
    c.table->DealChangeData(c.hang, c.lie, c.typed);
    // The list is compared straight after the edit with no message loop run between, so the
    // notices must be sent and not posted. An empty list requires silence: a unit weight or a
    // cohesion must send neither notice.
    EXPECT_EQ(page.got, c.notices) << c.what;
  }
  // Closes the page and its child tables while the table objects declared above are still alive.
  page.DestroyWindow();
}

// The plane's angle, the crack distance and the surcharge redraw the sketch
// whatever was typed, so a refused value never leaves a stale sketch; the other
// rows of those methods redraw it only when they take the value.
TEST(RockTableNotices, GeometryRowsRedrawTheSketchEvenWhenRefused) {
  constexpr UINT kSketch = rock_tables::kSketchChanged;
  NoticePage page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0));
  CRockPlaneItem plane;
  // A slope 10 high with one segment, fitted to that height, gives the angle and crack ranges
  // something to be measured against. The crack is switched on so that its rows can be edited.
  plane.m_fSlopeHeight = 10;
  plane.m_nSegCount = 1;
  plane.FixLastSegment();
  plane.m_bCrack = 1;
  CRockPlaneBasicTable basic;
  basic.m_pItem = &plane;
  ASSERT_TRUE(basic.Create(CRect(10, 10, 650, 300), &page, 1000));
  struct Case {
    int method, row;
    const char* typed;
    std::vector<UINT> notices;
  } cases[] = {
      {0, 5, "95", {kSketch}},  {0, 5, "20", {kSketch}},  {0, 9, "1e9", {kSketch}}, {0, 9, "abc", {kSketch}},
      {3, 5, "-1", {kSketch}},  {3, 9, "-1e9", {kSketch}}, {2, 5, "90", {kSketch}}, {2, 9, "-5", {kSketch}},
      {2, 9, "5", {kSketch}},   {0, 11, "-1", {}},         {0, 11, "2", {kSketch}}, {1, 9, "-1", {}},
  };
  for (const Case& c : cases) {
    plane.m_nMethod = c.method;
    // Set again for each case, because row 9 is the crack distance under method 0 but the seismic
    // line's angle under method 1, where a refused -1 must send nothing.
    plane.m_bSeismic = 1;
    suite_test::BoxRecorder boxes;
    page.got.clear();
    basic.DealChangeData(c.row, 2, c.typed);
    // Rows 9 and 11 under method 0 show the difference: the crack distance sends the notice even
    // for letters, while the water depth sends it for 2 but not for the refused -1.
    EXPECT_EQ(page.got, c.notices) << c.method << " row " << c.row << " " << c.typed;
  }
  page.DestroyWindow();
}

// Letters and values the geometry cannot take are refused in a box naming the
// cell (what it holds and where) and leave the item as it was; the notices go
// whatever was typed, and the last rise is refitted after every rise edit.
TEST(RockGeometryTables, RefusalsNameTheCellAndTheNoticesStillGo) {
  constexpr UINT kSketch = rock_tables::kSketchChanged, kCells = rock_tables::kCellsChanged;
  NoticePage page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0));
  CRockPlaneItem item;
  CRockFaceLineTable face;
  CRockLayerCountTable layerCount;
  CRockSectionCountTable sectionCount;
  CRockLayerTable layers;
  CRockSectionTable sections;
  UINT id = 1000;
  for (CRockGeometryTable* t : std::vector<CRockGeometryTable*>{&face, &layerCount, &sectionCount, &layers, &sections}) {
    t->m_pItem = &item;
    ASSERT_TRUE(t->Create(CRect(10, 10, 650, 300), &page, id++));
  }
  // Puts the item back before every case, so a taken count of 50 or a section count of 0 does not
  // reach the next one. The tables whose rows depend on the item are filled again at the end,
  // after the last value has been set.
  auto reset = [&] {
    item.m_fSlopeHeight = 10;
    item.m_nSegCount = 2;
    item.m_Segs[0][0] = 5;
    item.m_Segs[0][1] = 3;
    item.m_Segs[1][0] = 4;
    item.m_Segs[1][1] = 2;  // stale: the rise edit refits it to 7
    item.m_nLayerCount = 2;
    item.m_Layers[0] = {8, 20, 300};
    item.m_Layers[1] = {-5, 22, 400};
    item.m_nSectionCount = 1;
    item.m_Sections[0].fX = 30;
    item.m_Sections[0].fThick[0] = item.m_Sections[0].fThick[1] = 4;
    for (CRockGeometryTable* t : std::vector<CRockGeometryTable*>{&face, &layers, &sections}) t->InitialAllData();
  };
  struct Case {
    CRockGeometryTable* table;
    int hang, lie;
    const char* typed;
    // Reads the value the edit should have reached, which need not be the cell typed into. The
    // rise cases type into segment 1 and read segment 2: a refused 11 leaves 3, so the last rise
    // becomes 10 - 3 = 7; a taken 4 makes it 6.
    std::function<float()> value;
    float after;
    const char* said;  // empty: no box
    std::vector<UINT> notices;
  } cases[] = {
      {&face, 1, 2, "abc", [&] { return item.m_Segs[0][0]; }, 5, "“水平投影长度(m)（坡线1）”", {kCells, kSketch}},
      {&face, 1, 2, "-1", [&] { return item.m_Segs[0][0]; }, 5, "“水平投影长度(m)（坡线1）”的输入值 -1", {kCells, kSketch}},
      {&face, 1, 2, "0", [&] { return item.m_Segs[0][0]; }, 0, "", {kCells, kSketch}},
      {&face, 1, 3, "11", [&] { return item.m_Segs[1][1]; }, 7, "“竖向投影长度(m)（坡线1）”的输入值 11", {kCells, kSketch}},
      {&face, 1, 3, "x3", [&] { return item.m_Segs[1][1]; }, 7, "“竖向投影长度(m)（坡线1）”", {kCells, kSketch}},
      {&face, 1, 3, "4", [&] { return item.m_Segs[1][1]; }, 6, "", {kCells, kSketch}},
      {&face, 1, 4, "0", [&] { return item.m_Segs[0][0]; }, 5, "“坡角(°)（坡线1）”的输入值 0", {kCells, kSketch}},
      {&face, 1, 4, "91", [&] { return item.m_Segs[0][0]; }, 5, "“坡角(°)（坡线1）”", {kCells, kSketch}},
      {&face, 1, 4, "45", [&] { return item.m_Segs[0][0]; }, 3, "", {kCells, kSketch}},
      {&layerCount, 1, 2, "0", [&] { return float(item.m_nLayerCount); }, 2, "“岩层数量”的输入值 0", {kCells, kSketch}},
      {&layerCount, 1, 2, "51", [&] { return float(item.m_nLayerCount); }, 2, "“岩层数量”", {kCells, kSketch}},
      {&layerCount, 1, 2, "3层", [&] { return float(item.m_nLayerCount); }, 2, "“岩层数量”", {kCells, kSketch}},
      {&layerCount, 1, 2, "50", [&] { return float(item.m_nLayerCount); }, 50, "", {kCells, kSketch}},
      {&sectionCount, 1, 2, "21", [&] { return float(item.m_nSectionCount); }, 1, "“控制截面数量”", {kCells, kSketch}},
      {&sectionCount, 1, 2, "0", [&] { return float(item.m_nSectionCount); }, 0, "", {kCells, kSketch}},
      {&layers, 1, 2, "10.5", [&] { return item.m_Layers[0].fY; }, 8, "“控制点Y坐标(m)（第1层）”的输入值 10.5", {kSketch, kCells}},
      {&layers, 1, 2, "abc", [&] { return item.m_Layers[0].fY; }, 8, "“控制点Y坐标(m)（第1层）”", {kSketch, kCells}},
      {&layers, 2, 2, "-40", [&] { return item.m_Layers[1].fY; }, -40, "", {kSketch, kCells}},
      {&layers, 1, 3, "-1", [&] { return item.m_Layers[0].fGama; }, 20, "“容重(kN/m3)（第1层）”", {}},
      {&layers, 1, 4, "0", [&] { return item.m_Layers[0].fFrb; }, 300, "“锚杆和岩石粘结强度frbk(kPa)（第1层）”", {}},
      {&layers, 1, 4, "1e", [&] { return item.m_Layers[0].fFrb; }, 300, "“锚杆和岩石粘结强度frbk(kPa)（第1层）”", {}},
      {&sections, 2, 2, "0", [&] { return item.m_Sections[0].fX; }, 30, "“截面的x坐标(m)（截面1）”不能为 0", {kSketch, kCells}},
      {&sections, 2, 2, "abc", [&] { return item.m_Sections[0].fX; }, 30, "“截面的x坐标(m)（截面1）”", {kSketch, kCells}},
      {&sections, 2, 2, "-12", [&] { return item.m_Sections[0].fX; }, -12, "", {kSketch, kCells}},
      {&sections, 4, 2, "-1", [&] { return item.m_Sections[0].fThick[1]; }, 4, "“第2层厚度(m)（截面1）”", {kSketch}},
      {&sections, 4, 2, "two", [&] { return item.m_Sections[0].fThick[1]; }, 4, "“第2层厚度(m)（截面1）”", {kSketch}},
      {&sections, 4, 2, "6", [&] { return item.m_Sections[0].fThick[1]; }, 6, "", {kSketch}},
  };
  for (const Case& c : cases) {
    reset();
    // A closed cell would leave the item unchanged for another reason, so the case goes on only if
    // the cell can be edited.
    ASSERT_EQ(c.table->CanEdit(c.hang, c.lie), 1) << c.hang << "/" << c.lie;
    suite_test::BoxRecorder boxes;
    // Cleared after the reset, so the list holds only what the edit itself sends.
    page.got.clear();
    c.table->DealChangeData(c.hang, c.lie, c.typed);
    EXPECT_NEAR(c.value(), c.after, 1e-4) << c.hang << "/" << c.lie << " " << c.typed;
    // The order differs by table: the face line and the counts rebuild the cells first, the layer
    // elevation and the section's x redraw the sketch first. It is the same for a refused value as
    // for one taken.
    EXPECT_EQ(page.got, c.notices) << c.hang << "/" << c.lie << " " << c.typed;
    if (*c.said) {
      ASSERT_EQ(boxes.texts.size(), 1u) << c.typed;
      EXPECT_NE(boxes.texts[0].find(c.said), std::string::npos) << boxes.texts[0];
    } else {
      // The first text is read only when there is one, since indexing an empty vector is
      // undefined.
      EXPECT_TRUE(boxes.texts.empty()) << c.typed << ": " << (boxes.texts.empty() ? "" : boxes.texts[0]);
    }
  }
  page.DestroyWindow();
}

// The plane table takes each direction, strength and force within its range;
// letters and values beyond it are refused in a box naming the column and the
// row, the item kept; the sketch is redrawn after every edit.
TEST(RockWedgeTables, PlaneCellsRefuseWhatNoPlaneOrForceCanHaveNamingTheCell) {
  constexpr UINT kSketch = rock_tables::kSketchChanged;
  NoticePage page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0));
  CRockWedgeItem item;
  item.m_nTarget = 0;
  CRockWedgePlaneTable t;
  t.m_pItem = &item;
  ASSERT_TRUE(t.Create(CRect(10, 10, 650, 300), &page, 1000));
  struct Case {
    int hang, lie;
    const char* typed;
    // Returns a reference to the item's field, so the same call reads it before and after the edit
    // without a separate getter.
    std::function<float&()> field;
    float after;       // NAN: unchanged
    const char* said;  // empty: no box
  } cases[] = {
      {2, 2, "abc", [&]() -> float& { return item.m_Face.fDipDir; }, NAN, "“倾向(°)（边坡坡面）”"},
      {2, 2, "361", [&]() -> float& { return item.m_Face.fDipDir; }, NAN, "“倾向(°)（边坡坡面）”的输入值 361"},
      {2, 2, "360", [&]() -> float& { return item.m_Face.fDipDir; }, 360, ""},
      {3, 3, "-30", [&]() -> float& { return item.m_PlaneA.fDip; }, NAN, "“倾角(°)（平面A）”的输入值 -30"},
      {6, 3, "-30", [&]() -> float& { return item.m_Anchor.fDip; }, -30, ""},
      {6, 3, "5度", [&]() -> float& { return item.m_Anchor.fDip; }, NAN, "“倾角(°)（锚杆(索)力）”"},
      {3, 4, "-1", [&]() -> float& { return item.m_PlaneA.fC; }, NAN, "“粘聚力(kPa)（平面A）”"},
      {4, 5, "90", [&]() -> float& { return item.m_PlaneB.fPhi; }, NAN, "“内摩擦角(°)（平面B）”的输入值 90"},
      {4, 5, "89.9", [&]() -> float& { return item.m_PlaneB.fPhi; }, 89.9f, ""},
      {6, 6, "1.5", [&]() -> float& { return item.m_fT; }, 1500, ""},
      {7, 6, "-2", [&]() -> float& { return item.m_fE; }, -2000, ""},
      {7, 6, "two", [&]() -> float& { return item.m_fE; }, NAN, "“荷载值(MN)（外荷载）”"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(t.CanEdit(c.hang, c.lie), 1) << c.hang << "/" << c.lie;
    // Taken before each edit, as the item is not reset here: an unchanged field is compared with
    // what the earlier cases left in it.
    const float before = c.field();
    suite_test::BoxRecorder boxes;
    page.got.clear();
    t.DealChangeData(c.hang, c.lie, c.typed);
    EXPECT_FLOAT_EQ(c.field(), std::isnan(c.after) ? before : c.after) << c.hang << "/" << c.lie << " " << c.typed;
    // Exactly one notice, for a refused value as for a taken one. Sending it twice would fail as
    // well as not sending it.
    EXPECT_EQ(page.got, std::vector<UINT>{kSketch}) << c.typed;
    if (*c.said) {
      ASSERT_EQ(boxes.texts.size(), 1u) << c.typed;
      EXPECT_NE(boxes.texts[0].find(c.said), std::string::npos) << boxes.texts[0];
    } else {
      EXPECT_TRUE(boxes.texts.empty()) << c.typed;
    }
  }
  // The force still holds the 1500 taken by the one case that edits it, and the cell divides it
  // back to MN.
  EXPECT_EQ(S(t.GetHangLieString(6, 6)), "1.50");
  page.DestroyWindow();
}

// The counts and the anchors' safety factors take their ranges and nothing
// beyond: the last value refused and the first taken at each end.
TEST(RockTableRanges, CountsAndFactorsKeepToTheirRanges) {
  suite_test::BoxRecorder boxes;
  CRockComplexItem complex;
  complex.m_nMethod = 0;
  // Two anchors open the factor rows, which are closed at a count of 0. Method 0 is needed as
  // well, since method 1 closes the anchor tables.
  complex.m_nAnchorCount = 2;
  CRockPlaneItem plane;
  plane.m_nMethod = 0;
  plane.m_nLeTarget = 1;
  CRockUnitSettingsTable units;
  CRockAnchorFactorTable complexFactors;
  CRockAnchorDesignTable planeFactors;
  units.m_pItem = &complex;
  complexFactors.m_pItem = &complex;
  planeFactors.m_pItem = &plane;
  struct Case {
    const char* what;
    CEasyTableWnd* table;
    int hang;
    std::function<double()> value;
    // Texts as they would be typed, a pair for each end of the range: the ends themselves are
    // taken and the values beyond them refused.
    const char *below, *lowest, *highest, *above;
  } cases[] = {
      {"units", &units, 1, [&] { return complex.m_nUnitCount; }, "1", "2", "30", "31"},
      {"complex Kb", &complexFactors, 1, [&] { return complex.m_fKb; }, "0.0005", "0.001", "1000", "1001"},
      {"complex K", &complexFactors, 2, [&] { return complex.m_fK; }, "0.005", "0.01", "1000", "1001"},
      {"complex anchors", &complexFactors, 3, [&] { return complex.m_nAnchorCount; }, "-1", "0", "50", "51"},
      {"simple Kb", &planeFactors, 1, [&] { return plane.m_fKb; }, "0.005", "0.01", "1000", "1001"},
      {"simple anchors", &planeFactors, 3, [&] { return plane.m_nAnchorCount; }, "-1", "0", "50", "51"},
  };
  for (const Case& c : cases) {
    for (const char* taken : {c.lowest, c.highest}) {
      c.table->ReSetCellData();
      c.table->DealChangeData(c.hang, 2, taken);
      // The tolerance grows with the value, as the fields may be floats: 1e-6 up to a value of 1,
      // and 1e-3 at 1000.
      EXPECT_NEAR(c.value(), std::atof(taken), 1e-6 * std::max(1.0, std::atof(taken))) << c.what << " " << taken;
      c.table->ReSetCellData();
      // Read after the rebuild, so anything the rebuild itself changes is not blamed on the
      // refused edit. For the complex Kb, 0.001 is taken and kept here, and 0.0005 must then leave
      // 0.001.
      const double kept = c.value();
      // This compares pointers, not texts. It works because taken was copied from this very case,
      // so it equals c.lowest on the first pass and differs on the second.
      c.table->DealChangeData(c.hang, 2, taken == c.lowest ? c.below : c.above);
      EXPECT_DOUBLE_EQ(c.value(), kept) << c.what << " beyond " << taken;
    }
    // The anchors' cells stay editable while there are anchors.
    if (c.table != &units) complex.m_nAnchorCount = plane.m_nAnchorCount = 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform when the application object is made, so the variable must be set before
  // that. Offscreen lets the windows be created without a display; a platform already chosen in
  // the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  // Widgets need a living QApplication, so it is made before the tests run and lasts until they
  // have finished.
  QApplication app(argc, argv);
  // The title picture test below main runs too: TEST registers its case during static
  // initialisation, before main begins.
  return RUN_ALL_TESTS();
}

// The face line, layer and wedge plane tables draw their title rows from
// pictures of their own captions, so the numbers column can be as narrow as
// its numbers: the row on the screen is the picture, caption ink in every column.
TEST(RockTitlePictures, TheTitleRowIsThePictureOfTheTablesCaptions) {
  CWnd page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0));
  CRockPlaneItem plane;
  plane.m_nSegCount = 2;
  plane.m_nLayerCount = 2;
  CRockWedgeItem wedge;
  CRockFaceLineTable face;
  CRockLayerTable layers;
  CRockWedgePlaneTable planes;
  face.m_pItem = layers.m_pItem = &plane;
  planes.m_pItem = &wedge;
  struct Case {
    CTableWnd* table;
    int picture;
    // The columns' widths in pixels. Their sum is the width the picture must have: 20 + 130 + 120
    // + 95 = 365 for the face line table, and 75 + 5 * 55 = 350 for the wedge planes.
    std::vector<int> widths;
    int title;
  } cases[] = {
      {&face, rock_tables::kFaceLineTitle, {20, 130, 120, 95}, 35},
      {&layers, rock_tables::kLayerTitle, {20, 110, 110, 125}, 36},
      {&planes, rock_tables::kWedgePlaneTitle, {75, 55, 55, 55, 55, 55}, 36},
  };
  UINT id = 1000;
  for (const Case& c : cases) {
    ASSERT_TRUE(c.table->Create(CRect(0, 0, 600, 300), &page, id++));
    EXPECT_EQ(c.table->m_LieWidth, c.widths) << c.picture;
    // Loads the picture from the file named for its number. A file that cannot be read gives a
    // null image, and the pixel checks below would then have nothing to read.
    const QImage picture(QString::fromUtf8(TableBitmapFile(c.picture).GetString()));
    ASSERT_FALSE(picture.isNull()) << c.picture;
    int width = 0;
    for (int w : c.widths) width += w;
    EXPECT_EQ(picture.size(), QSize(width, c.title)) << c.picture;
    // Each column with a caption holds ink inside its borders.
    int left = 0;
    for (size_t lie = 0; lie < c.widths.size(); ++lie) {
      const bool captioned = !c.table->GetHangLieString(0, int(lie) + 1).IsEmpty();
      bool ink = false;
      // Looks for one dark pixel, grey below 128, and stops at the first. The three pixels at each
      // edge are left out so that a border line does not count as caption ink.
      for (int x = left + 3; x < left + c.widths[lie] - 3 && !ink; ++x)
        for (int y = 3; y < c.title - 3 && !ink; ++y) ink = qGray(picture.pixel(x, y)) < 128;
      // Checked both ways: a caption without ink fails, and so does ink in a column that has no
      // caption.
      EXPECT_EQ(ink, captioned) << c.picture << " column " << lie + 1;
      left += c.widths[lie];
    }
    // Wider than the columns together and taller than the title, so the grab holds the whole title
    // row uncut.
    c.table->m_hWnd->resize(width + 40, 200);
    const QImage shot = c.table->m_hWnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    // On a scaled display the grab has more pixels than the widget has units. At a ratio of 2 a
    // title of 365 by 35 is cut out as 730 by 70 and then brought back to the picture's size, so
    // the pixels can be compared one to one.
    const QImage row = shot.copy(0, 0, int(width * scale), int(c.title * scale)).scaled(picture.size());
    // The grid's own rules may be laid over the picture's borders; the rest is the picture.
    int differing = 0, compared = 0;
    left = 0;
    for (int w : c.widths) {
      for (int y = 2; y < c.title - 2; ++y)
        for (int x = left + 2; x < left + w - 2; ++x, ++compared) differing += row.pixel(x, y) != picture.pixel(x, y);
      left += w;
    }
    // Not one pixel may differ inside the columns, where two pixels at each edge are skipped. The
    // number compared is counted only for the failure message.
    EXPECT_EQ(differing, 0) << c.picture << " of " << compared;
  }
  page.DestroyWindow();
}
