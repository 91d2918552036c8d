// The node and region grids of the complex-layer soil page.
#pragma once

#include <vector>

#include "tables/SlopeCountTables.h"
#include "tables/soil_column_tips.h"

class CSlipcalData_FuZa;

inline constexpr int kPickPointButton = 200;         // pick a node's coordinates in the sketch
inline constexpr int kPickRegionButton = 20080325;   // pick a region's vertices in the sketch

class CTabJieDian : public CSlopeTable {
 public:
  int ReSetCellData() override;
};

class CTabQuYu : public CSlopeTable {
 public:
  int ReSetCellData() override;
  // The layouts of the non-linear strength models and the plain one; 1.
  int ReSetCellData_ZuHe() { return Fill(true); }
  int ReSetCellData_PuTong() { return Fill(false); }
  void AfterDataChange(int hang, int lie) override;
  // Stores the comma-separated vertex list of row hang into its region; 1.
  int ParseDingDian(int hang, const char* text);
  // The tip of a cell, by what its column holds; empty beyond the rows.
  CString GetLieTiShi(int hang, int lie);

 private:
  CSlipcalData_FuZa* FuZa() const;
  int Fill(bool zuHe);
  // One vertex-list text per region row, as long as its list needs: 300
  // vertices of up to four digits and a comma each would not fit a fixed line.
  std::vector<CString> m_szDingDian;
  int m_nListColumn = 0;
  std::vector<SoilColumn> m_lieNeiRong;  // what each column of the last filling holds
};
