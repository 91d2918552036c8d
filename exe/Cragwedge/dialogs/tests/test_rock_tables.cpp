// The rock grids without a window: what each table shows of its item, which
// edits it takes and refuses, and how its rows follow the item's choices.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "dialogs/RockTables.h"

namespace {

// Gives gtest a std::string, so EXPECT_EQ compares the wording itself and prints both texts when a
// check fails.
std::string S(const CString& s) { return s.GetString(); }

TEST(RockPlaneBasicTable, RowsFollowTheMethodAndTarget) {
  CRockPlaneItem item;
  CRockPlaneBasicTable t;
  t.m_pItem = &item;
  t.InitialAllData();
  EXPECT_EQ(t.GetHangNum(), 18);
  // dashes says whether the value cell shows "---" and so must refuse edits. Target 2 under method
  // 0 works φ out, so row 7 is dashed. Under method 1, row 10 has neither label nor value.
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
  // The table is not initialised again between cases: it works its text out from the item at each
  // call, so changing the fields is enough.
  for (const Case& c : cases) {
    item.m_nMethod = c.method;
    item.m_nLeTarget = c.target;
    EXPECT_EQ(S(t.GetHangLieString(c.row, 1)), c.label) << c.method << "/" << c.target;
    EXPECT_EQ(S(t.GetHangLieString(c.row, 2)) == "---", c.dashes) << c.method << "/" << c.target << " row " << c.row;
    EXPECT_EQ(t.CanEdit(c.row, 2), c.dashes ? 0 : 1);
  }
}

TEST(RockPlaneBasicTable, RefusedValuesLeaveTheItem) {
  CRockPlaneItem item;
  CRockPlaneBasicTable t;
  t.m_pItem = &item;
  const float h = item.m_fSlopeHeight;
  // 0 and 5000 are the two open ends of the height's range, 6000 lies beyond it, and "---" is
  // dropped before any number is read.
  for (const char* typed : {"0", "5000", "6000", "---"}) {
    t.DealChangeData(3, 2, typed);
    EXPECT_FLOAT_EQ(item.m_fSlopeHeight, h) << typed;
  }
  // Just under the open top and exact as a float, so the check on the stored value lets it through
  // too.
  t.DealChangeData(3, 2, "4999.5");
  EXPECT_FLOAT_EQ(item.m_fSlopeHeight, 4999.5f);
  // One more than the 30 segments a slope line may have.
  t.DealChangeData(18, 2, "31");
  EXPECT_EQ(item.m_nSegCount, 1);
  // A yes/no cell takes only "是" as yes; a name not in its list changes nothing.
  t.DealChangeData(12, 2, "yes");
  EXPECT_EQ(item.m_bSeismic, 0);
  // The name is not found in the list, so the index stays where it was.
  t.DealChangeData(1, 2, "不存在的方法");
  EXPECT_EQ(item.m_nMethod, 0);
  t.DealChangeData(1, 2, "静止岩石压力");
  EXPECT_EQ(item.m_nMethod, 1);
  // A method index from a damaged file is shown and kept as the last one.
  item.m_nMethod = 7;
  // This read does the repair: GetHangLieString clamps the index inside the item, so it has to
  // come before the check of the field.
  EXPECT_EQ(S(t.GetHangLieString(1, 2)), "二阶直坡(建坡规范附录B.0.4)");
  EXPECT_EQ(item.m_nMethod, 4);
}

TEST(RockGeometryTables, SegmentsLayersAndSections) {
  CRockPlaneItem item;
  item.m_fSlopeHeight = 10;
  item.m_nSegCount = 2;
  item.m_Segs[0][0] = 5;
  item.m_Segs[0][1] = 3;
  // With H 10 and a first rise of 3, the last segment is given the remaining 7.
  item.FixLastSegment();
  CRockFaceLineTable face;
  face.m_pItem = &item;
  face.InitialAllData();
  EXPECT_EQ(face.GetHangNum(), 2);
  EXPECT_EQ(face.CanEdit(2, 3), 0) << "the last rise makes the segments add up to H";
  // An angle changes the width and keeps the rise: 3 / tan 45° = 3. The tolerance covers the
  // rounding of π and of the float.
  face.DealChangeData(1, 4, "45");
  EXPECT_NEAR(item.m_Segs[0][0], 3.0f, 1e-4);
  face.DealChangeData(1, 3, "11");  // above H: refused, the last still refitted
  EXPECT_FLOAT_EQ(item.m_Segs[0][1], 3.0f);
  EXPECT_FLOAT_EQ(item.m_Segs[1][1], 7.0f);
  // The last rise follows at once: 10 - 4 = 6.
  face.DealChangeData(1, 3, "4");
  EXPECT_FLOAT_EQ(item.m_Segs[1][1], 6.0f);

  // Not initialised before use: the count tables have one fixed row and check the row number
  // against 1 themselves.
  CRockLayerCountTable layers;
  layers.m_pItem = &item;
  const int layerCount = item.m_nLayerCount;
  // The nearest whole numbers outside the 1 to 50 layers allowed.
  for (const char* typed : {"0", "51"}) layers.DealChangeData(1, 2, typed);
  EXPECT_EQ(item.m_nLayerCount, layerCount);
  layers.DealChangeData(1, 2, "3");
  EXPECT_EQ(item.m_nLayerCount, 3);
  CRockSectionCountTable sections;
  sections.m_pItem = &item;
  sections.DealChangeData(1, 2, "21");
  EXPECT_EQ(item.m_nSectionCount, 0);
  CRockSectionTable table;
  table.m_pItem = &item;
  // Must come after the layer count is set, because the row count is taken here: 3 layers and 2
  // heading rows make 5.
  table.InitialAllData();
  EXPECT_EQ(S(table.GetHangLieString(1, 2)), "") << "no sections: the label column only";
  sections.DealChangeData(1, 2, "2");
  // Column 1 holds the labels, so section 2 stands in column 3. The new section count shows
  // without another InitialAllData.
  EXPECT_EQ(S(table.GetHangLieString(1, 3)), "截面2");
  const float x = item.m_Sections[0].fX;
  table.DealChangeData(2, 2, "0");
  EXPECT_FLOAT_EQ(item.m_Sections[0].fX, x) << "a section at x 0 is refused";
  CRockLayerTable layerTable;
  layerTable.m_pItem = &item;
  const float y = item.m_Layers[0].fY;
  layerTable.DealChangeData(1, 2, "10.5");
  EXPECT_FLOAT_EQ(item.m_Layers[0].fY, y) << "above H";
}

TEST(RockMethodTable, RowsFollowTargetAndIteration) {
  CRockComplexItem item;
  CRockMethodTable t;
  t.m_pItem = &item;
  // Twelve rows are always there. Target 1 adds the given factor and target 2 the factor step,
  // which makes 13. Under method 2 the iteration scheme also decides whether the search bounds are
  // open.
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
    // The given factor of target 1 takes row 10 and pushes the lower bound down to row 11.
    const int lower = c.target == 1 ? 11 : 10;
    EXPECT_EQ(S(t.GetHangLieString(lower, 1)), "安全系数搜索范围的最小值");
    EXPECT_EQ(t.CanEdit(lower, 2) != 0, c.boundsEditable) << c.method << "/" << c.target << "/" << c.scheme;
  }
  // The seismic switch off clears the vertical one at the rebuild.
  item.m_nTarget = 0;
  item.m_bSeismic = 0;
  item.m_bVertSeismic = 1;
  t.ReSetCellData();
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
  // The rises of both units together must equal the slope's height at the x where the second unit
  // ends.
  const float top = item.GetSlopeYAtX(item.m_Units[0].fDx + item.m_Units[1].fDx, 0);
  EXPECT_NEAR(item.m_Units[0].fDy + item.m_Units[1].fDy, top, 1e-4);
  CRockInnerPlaneTable inner;
  inner.m_pItem = &item;
  inner.ReSetCellData();
  // One inner plane less than there are units.
  EXPECT_EQ(inner.GetHangNum(), 1);
  // Water: the factor behind the plane, the fissure depth inside the planes.
  for (int innerWater : {0, 1}) {
    item.m_bWater = 1;
    item.m_bInnerWater = innerWater;
    units.ReSetCellData();
    inner.ReSetCellData();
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
  item.m_nMethod = 1;
  anchors.ReSetCellData();
  factors.ReSetCellData();
  EXPECT_EQ(anchors.CanEdit(1, 3), 0) << "Sarma's methods take no anchors";
  EXPECT_EQ(factors.CanEdit(3, 2), 0);
  // Method 0 takes anchors, but there are none yet: the factors are locked while the count stays
  // open, so that a first anchor can be entered.
  item.m_nMethod = 0;
  item.m_nAnchorCount = 0;
  anchors.ReSetCellData();
  factors.ReSetCellData();
  EXPECT_EQ(anchors.GetHangNum(), 0);
  EXPECT_EQ(factors.CanEdit(1, 2), 0);
  EXPECT_NE(factors.CanEdit(3, 2), 0);
  item.m_nAnchorCount = 1;
  item.m_bUserBarStrength = 0;
  item.m_Anchors[0].bar.nType = 0;
  anchors.ReSetCellData();
  factors.ReSetCellData();
  EXPECT_NE(factors.CanEdit(1, 2), 0);
  EXPECT_EQ(anchors.CanEdit(1, 10), 0) << "a bar's fy follows its grade";
  item.m_Anchors[0].bar.nType = 1;
  // 25 is no strand diameter. The rebuild brings the text onto 21.6, the largest in the cell's
  // hint.
  item.m_Anchors[0].bar.strText = "5s25";
  anchors.ReSetCellData();
  EXPECT_NE(anchors.CanEdit(1, 10), 0);
  EXPECT_EQ(S(item.m_Anchors[0].bar.strText).find("21.6") != std::string::npos, true) << S(item.m_Anchors[0].bar.strText);

  CRockPlaneItem plane;
  CRockAnchorDesignTable design;
  design.m_pItem = &plane;
  plane.m_nMethod = 0;
  plane.m_nLeTarget = 1;
  // One above the highest grade. It is clamped only because the design cells are live here.
  plane.m_nBarGrade = 9;
  design.ReSetCellData();
  EXPECT_EQ(plane.m_nBarGrade, 8);
  EXPECT_NE(design.CanEdit(4, 2), 0);
  CRockAnchorTable planeAnchors;
  planeAnchors.m_pItem = &plane;
  planeAnchors.ReSetCellData();
  EXPECT_EQ(planeAnchors.CanEdit(1, 5), 0) << "the design sets the inclination";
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
  // Target 1 looks for the anchor force: the required factor opens, and the force in row 6 is no
  // longer asked for.
  item.m_nTarget = 1;
  t.ReSetCellData();
  EXPECT_NE(t.CanEdit(12, 2), 0);
  EXPECT_EQ(S(planes.GetHangLieString(6, 6)), "---");
  // Under target 2 the load's direction is dashed, but its size in column 6 can still be typed.
  item.m_nTarget = 2;
  EXPECT_EQ(S(planes.GetHangLieString(7, 2)), "---");
  EXPECT_NE(planes.CanEdit(7, 6), 0);
  item.m_nTarget = 0;
  // Forces are typed in MN and stored in kN, hence 1500.
  planes.DealChangeData(6, 6, "1.5");
  EXPECT_FLOAT_EQ(item.m_fT, 1500.0f);
  EXPECT_EQ(S(planes.GetHangLieString(6, 6)), "1.50");
  // Row 6 is a force and may point to either side of the horizontal. Row 3 below is a plane, whose
  // dip starts at 0.
  planes.DealChangeData(6, 3, "-30");
  EXPECT_FLOAT_EQ(item.m_Anchor.fDip, -30.0f);
  const float dip = item.m_PlaneA.fDip;
  planes.DealChangeData(3, 3, "-30");
  EXPECT_FLOAT_EQ(item.m_PlaneA.fDip, dip);
  const float phi = item.m_PlaneA.fPhi;
  planes.DealChangeData(3, 5, "90");
  EXPECT_FLOAT_EQ(item.m_PlaneA.fPhi, phi);
  item.m_nTarget = 5;
  t.ReSetCellData();
  EXPECT_EQ(item.m_nTarget, 2);
}

}  // namespace

int main(int argc, char** argv) {
  // QApplication reads this variable when it is constructed, so it is set first. A platform chosen
  // from outside is kept, otherwise no display is needed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  // Qt needs the application object before any widget exists, so it is made before the tests build
  // their tables.
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
