// The count tables of the embankment and reinforcement layers, the surcharge
// count and options, the surcharge list and the surcharge-preloading settings.
#pragma once

#include "tables/InputTables.h"

// Embankment soil-layer count (mode 0) or reinforcement-layer count and method
// (mode 2); every change resizes the page's dependent table.
class CEmbankmentLayerCountTable : public CInputEasyTable {
 public:
  int m_nMode = 0;  // 0 embankment soil layers, 2 reinforcement layers
  int ReSetCellData() override;
};

// "超载个数" with the surcharge additional-stress method, the loading interval
// and the stability-after-loading flag.
class CSurchargeCountTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// One row per surcharge record, as many as the surcharge count.
class CSurchargeTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// The surcharge-preloading settings.
class CPreloadStageTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;

 private:
  CString m_strStages[kMaxStages];  // "1" … "n": entries and value texts of the start stage
};
