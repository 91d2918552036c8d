// The fill materials: the fill values of the lightweight-fill check, the sand
// cushion, and the embankment fill layers of the special-fill page variants.
#pragma once

#include "tables/InputTables.h"

// Unit weight, c and phi of the fill of the foamed lightweight-soil check.
class CFillPropertyTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// Thickness (a widening item: top height), unit weight, c and phi of the sand cushion.
class CSandCushionTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

// The embankment fill layers with the layer names of the lightweight-fill
// designs: with EPS geofoam or foamed light soil on, the rows are named after
// the EPS layer list and their values are fixed (they come from that design).
class CEmbankmentFillTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;

 protected:
  // Builds the rows of embankment e, n rows, named after list (may be null).
  void BuildFillRows(CSoftSoilData* e, int n, const CArray<LoadStripRec>* list);

 private:
  CString m_strLabels[kMaxSoilLayers];
};

// The same rows for the item itself, with the 0x1610 reaction only.
class CFillLayerTable3 : public CEmbankmentFillTable {
 public:
  int ReSetCellData() override;
};

// The embankment layers of a dam with saturated unit weight and underwater strength.
class CFillLayerTable2 : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};
