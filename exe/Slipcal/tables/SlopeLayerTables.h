// The soil-layer grids of the uniform and inclined pages: one row a layer
// (or layer definition), above the origin level or below it.
#pragma once

#include <vector>

#include "tables/SlopeCountTables.h"
#include "tables/soil_column_tips.h"

class CTabDengHouTuCeng : public CSlopeTable {
 public:
  int ReSetCellData() override;
  // The layouts of the combined strength and the plain one; 1.
  int ReSetCellData_ZuHe() { return Fill(true); }
  int ReSetCellData_PuTong() { return Fill(false); }
  // The tip of a cell, by what its column holds; empty beyond the rows.
  CString GetLieTiShi(int hang, int lie);
  int m_bShangBu = 1;

 private:
  int Fill(bool zuHe);
  std::vector<SoilColumn> m_lieNeiRong;  // what each column of the last filling holds
};

class CTabDengHouTuCengXia : public CTabDengHouTuCeng {
 public:
  CTabDengHouTuCengXia() { m_bShangBu = 0; }
};

class CTabQingXieTuCeng : public CSlopeTable {
 public:
  int ReSetCellData() override;
  // The layouts of the combined strength and the plain one; 1.
  int ReSetCellData_ZuHe() { return Fill(true); }
  int ReSetCellData_PuTong() { return Fill(false); }
  // The tip of a cell, by what its column holds; empty beyond the rows.
  CString GetLieTiShi(int hang, int lie);
  int m_bShangBu = 1;

 private:
  int Fill(bool zuHe);
  std::vector<SoilColumn> m_lieNeiRong;  // what each column of the last filling holds
};

class CTabQingXieTuCengXia : public CTabQingXieTuCeng {
 public:
  CTabQingXieTuCengXia() { m_bShangBu = 0; }
};
