// The soil-layer grids of the uniform and inclined pages: one row a layer
// (or layer definition), above the origin level or below it.
#pragma once

#include "tables/SlopeCountTables.h"

class CTabDengHouTuCeng : public CSlopeTable {
 public:
  int ReSetCellData() override;
  int m_bShangBu = 1;
};

class CTabDengHouTuCengXia : public CTabDengHouTuCeng {
 public:
  CTabDengHouTuCengXia() { m_bShangBu = 0; }
};

class CTabQingXieTuCeng : public CSlopeTable {
 public:
  int ReSetCellData() override;
  int m_bShangBu = 1;
};

class CTabQingXieTuCengXia : public CTabQingXieTuCeng {
 public:
  CTabQingXieTuCengXia() { m_bShangBu = 0; }
};
