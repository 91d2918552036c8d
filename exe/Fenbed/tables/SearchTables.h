// The slip-circle search table and the bearing-capacity option table of the
// calculation-method page (its modes 2 and 3). Both edit the item itself.
#pragma once

#include "tables/InputTables.h"

// Code in wParam of WM_TABLE_REFRESH sent by the widening item's composite
// formula cells: the page rebuilds the table for the formula chosen.
inline constexpr WPARAM kRefreshWideningFormula = 161;

// How the critical circle is searched (search mode, centre, radius, range,
// steps) and, for a widening item, the sliding direction. The cells that the
// search mode does not use are disabled; a change of the mode rebuilds them.
class CSlideDirectionTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// The bearing check of the embankment base: consolidation gain, check point,
// resistance factor, composite formula with the pile values of the first pile
// treatment that is on, and the depth correction. A widening item shows the
// formula of each embankment instead of the pile values.
class CBearingConsolidationTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;

 private:
  int BuildItemSet(CSoftSoilData* d);
  int BuildWideningSet(CSoftSoilData* d);
  // The composite-formula row of part at row (the text "---" without pile
  // treatment); 1 when a formula is shown.
  int FormulaRow(int row, const char* caption, CSoftSoilData* part, int widening);
  // The two one-entry formula pictures edit nothing.
  int m_nBearingPicture = 0;
  int m_nCorrectionPicture = 0;
};
