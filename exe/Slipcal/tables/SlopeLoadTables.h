// The surcharge grid (every surcharge of every slope segment, one a row) and
// the grid of the given slip surface's segments.
#pragma once

#include "tables/SlopeCountTables.h"

class CTabChaoZaiCanShu : public CSlopeTable {
 public:
  int ReSetCellData() override;
  CString GetHangLieTiShi(int hang, int lie) override;
  // Surcharges of all segments.
  int GetChaoZaiShu() const;
  // Segment and surcharge (0-based) of the index-th surcharge; 0 beyond the last.
  int GetChaoZaiWeiZhi(int index, int* seg, int* k) const;
};

class CTabHuaMian : public CSlopeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
};
