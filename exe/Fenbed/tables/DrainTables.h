// The vertical-drain tables: the single-layout list of the first drain zone
// and the zoned pair (zone count, start and well-resistance method above one
// row per zone).
//
// The zoned pair of a widening item edits the new-embankment item while its
// active embankment is the widened one and it rebuilds an existing
// embankment; the hints then name the embankment ("原路堤", "新路堤"). A new
// embankment on sloping ground edits the widening item's own drains and names
// none. Spacing and diameter must be above 0 (see PileTables.h).
#pragma once

#include "tables/PileTables.h"

// The list for simple subgrades, simple dams and complex items with vacuum
// preloading; changing the well-resistance method rebuilds it.
class CDrainTable : public CZoneInputTable {
 public:
  int ReSetCellData() override;
};

// "竖向排水体分区数", the layout start and (mode 1) the well-resistance method.
class CDrainZoneTable : public CZoneInputTable {
 public:
  int m_nMode = 0;
  int ReSetCellData() override;
};

// One row per drain zone; mode 1 adds the well-resistance columns of the
// method stored in the first zone.
class CWideningDrainTable : public CZoneInputTable {
 public:
  int m_nMode = 0;
  int ReSetCellData() override;
};

// The object the zoned pair edits for the page item, and the embankment name
// its hints carry ("" for other items and a new embankment on sloping ground).
CSoftSoilData* DrainZoneObject(CSoftSoilData* item, CString* prefix);
// Entries of the well-resistance list for an item: 2 for dam items and with
// the improved-Takagi correction, otherwise 3.
int WellMethodCount(const CSoftSoilData* item);
