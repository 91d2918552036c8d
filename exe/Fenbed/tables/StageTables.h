// The load-stage tables of the stage page: the stage count with the
// post-construction reference period, and one row per stage. Both keep the end
// of the reference period (the item's m_nRefPeriod, months from time 0) equal
// to the end of the last stage plus the period (m_nPostRefEnd, months).
#pragma once

#include "tables/InputTables.h"

// What the stage tables ask of a widening item beyond WideningTableHooks.
struct WideningStageHooks {
  // Brings the stage elevations of both embankments within their design
  // heights, rising, the last one at the height.
  int (*checkStageHeights)(CSoftSoilData* widening) = nullptr;
};
// Registers the hooks (null: none); the previous ones are returned.
const WideningStageHooks* SetWideningStageHooks(const WideningStageHooks* hooks);

// Longest reference period after construction (months).
inline constexpr int kMaxPostPeriod = 1200;
inline constexpr int kMaxPostPeriodWidening = 1500;

// The reference period, the stage count(s) and the last-stage raise option.
class CStageTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// One row per stage (after a vacuum-preloading row when vacuum preloading is
// on); for a widening item rebuilding an existing embankment the existing
// embankment's stages ("原-n"), then the new embankment's ("新-n").
class CStageLoadTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  // Rows of the vacuum period and of the stages of e from row; returns the next row.
  int AddStageRows(CSoftSoilData* e, int row, const char* prefix, int firstNumber, bool existing, float vacuumBase);
};
