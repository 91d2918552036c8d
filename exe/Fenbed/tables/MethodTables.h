// The grids of the calculation-method page: the settlement options
// (CSettlementMethodTable) and the stability and consolidation options
// (CStabilityMethodTable).
#pragma once

#include "tables/InputTables.h"

class CSettlementMethodTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

class CStabilityMethodTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  // Keeps the drain and granular-pile effect in step with the consolidation choices.
  void AfterDataChange(int hang, int lie) override;
  // With the improved Takagi correction the effect is the code method ("规范方法");
  // the page applies this once after creating the grid.
  void ApplyDrainEffectRule();

  // Rows of the two method choices in the cells last built (0: not built).
  int GetCorrectionRow() const { return m_nCorrectionRow; }
  int GetConsolMethodRow() const { return m_nConsolMethodRow; }

 private:
  int m_nCorrectionRow = 0;
  int m_nConsolMethodRow = 0;
};
