// The water grids: water options with the water line's count and start, and
// one row per water-line segment; with m_bQian set both edit the water line
// before drawdown instead of the current one.
#pragma once

#include "tables/SlopeCountTables.h"

class CTabShuiCanShu : public CSlopeTable {
 public:
  int ReSetCellData() override;
  int m_bQian = 0;

 private:
  int FillOptions();
  int FillBefore();
};

class CTabShuiMianXian : public CSlopeTable {
 public:
  int ReSetCellData() override;
  int m_bQian = 0;
};

// Dam and dike codes in their construction period enter no water line.
bool IsConstructionCase(const CSlipcalData& d);
