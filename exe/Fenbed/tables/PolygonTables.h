// The tables of the polygon-layer page of the complex dam (and of the widening
// item): the node and region counts, the regions with their boundary node
// lists and strengths, and the list of all nodes.
//
// Choices:
// - A region's node list is held as a growing string, so a list of 300 nodes
//   (and whatever the engineer types) is shown and taken whole.
// - Empty entries of a typed node list ("1,,3") are passed over; every other
//   entry is read as a whole number and held inside the node bounds.
// - The tables show nothing when the item is not a complex dam (or a widening
//   item derived from one).
#pragma once

#include "items/ComplexDamData.h"
#include "tables/WideningShape.h"

// Cell-button codes of the page.
inline constexpr int kButtonPickRegionNodes = 20080331;
inline constexpr int kButtonPickNode = 200;

// "附加节点数", "堤坝土层数" and "开启捕捉功能" in one row.
class CPolygonLayerTable2 : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// One row per region: its number, boundary node list and strength values.
class CPolygonLayerTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  // Reads the typed node list of a region into its record.
  void AfterDataChange(int hang, int lie) override;
  // The node list text of row hang as last built or typed.
  const CString& NodeText(int hang) const { return m_strNodes[hang - 1]; }

 private:
  CString m_strNodes[kMaxDamRegions];
};

// Slope nodes (fixed) and additional nodes (editable, with a pick button).
class CPolygonNodeTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}

 private:
  // Rows of the slope points of e (numbered by numbers) and of its additional
  // nodes (numbered from extraOffset + 1); the row count.
  int BuildNodeRows(CComplexDamData* e, int slopeCount, const int* numbers, int extraOffset);
};

// The object the polygon tables edit: the item, or for a widening item whose
// active embankment is the new one its new-embankment item; null when that is
// not a complex dam.
CComplexDamData* PolygonDataObject(CSoftSoilData* item);
