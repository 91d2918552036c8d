// Small cell-list tables: the cement-soil strength table of the
// settlement-coefficient calculator, the ground-layer option table of the
// soil-layer pages and the vacuum preloading table.
#pragma once

#include "tables/InputTables.h"

// Inputs and result of ms = 0.123·γ^0.7·(θ·H^0.2 + V·H) + Y (mode 0) or of the
// pile modulus Ep from qu (mode 1). The host computes the results into the
// table's own values and reads them back.
class CCementSoilStrengthTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  // The settlement-coefficient cells and the pile-modulus cells.
  virtual int ReSetCellData_ChenJiang();
  virtual int ReSetCellData_QiangDu();

  int m_nMode = 0;        // 0 settlement coefficient, otherwise pile modulus
  float m_fGama = 18.0f;  // fill unit weight, kN/m3
  float m_fMs = 1.0f;     // settlement coefficient
  float m_fEp = 100.0f;   // pile compression modulus, MPa

 private:
  int m_nFormula = 0;     // the formula picture cell edits nothing
};

// Ground-layer count, locating-point count and groundwater depth.
class CLayerOptionTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// The vacuum preloading block of the item.
class CVacuumTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};
