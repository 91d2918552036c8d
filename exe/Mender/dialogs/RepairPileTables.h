// The pile page's tables and the tables of the two pile-kind dialogs. What a
// cell shows follows the item's targets: the internal-force check alone needs
// the embedded layers, the elastic method and the load shape; the pile design
// alone searches spacing and rows and chooses among several kinds.
#pragma once

#include <vector>

#include "dialogs/RepairLineTables.h"

namespace mender {
// The states of the targets that decide which pile inputs apply.
bool PileDesign(const CRepairItem& m);   // automatic design of the piles
bool ThrustCheck(const CRepairItem& m);  // check "计算滑坡推力"
bool ForceCheck(const CRepairItem& m);   // check "计算抗滑桩桩身内力"
}  // namespace mender

// 抗滑桩: placement, rows, the embedded part and the load on the pile.
// An edit of the rows or the method answers 1, of the layer count 2: the layer
// and row-factor tables follow. The thrust's shape opens a row of this table alone.
class CRepairPileTable : public CRepairParamTable {
 public:
  CRepairPileTable() : CRepairParamTable(150, 60) {}
  int RowCount() const override { return 14; }
  int CanEdit(int row, int col) override;
  std::vector<const char*> ComboTexts(int row) const override;
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};

// The embedded soil layers; only the internal-force check has rows.
class CRepairSoilLayerTable : public CRepairListTable {
 public:
  int RowCount() const override;
  std::vector<int> Widths() const override { return {32, 44, 45, 50, 53, 55}; }
  CString CellText(int row, int col) const override;
  int Editable(int row, int col) const override;
  CString CellHint(int row, int col) const override;
  int StoreEdit(int row, int col, const char* text) override;
};

// The capacity mobilisation factor of each pile row.
class CRepairRowFactorTable : public CRepairListTable {
 public:
  int RowCount() const override;
  std::vector<int> Widths() const override { return {49, 72}; }
  CString CellText(int row, int col) const override;
  int Editable(int row, int col) const override;
  int StoreEdit(int row, int col, const char* text) override;
};

// 自动设计时可选择的桩数. An edit answers 1: the kind table's rows follow.
class CRepairPileKindCountTable : public CRepairParamTable {
 public:
  CRepairPileKindCountTable() : CRepairParamTable(190, 100) {}
  int RowCount() const override { return 1; }
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};

// The pile kinds: the one pile of a check (and of the earthwork designs), or
// the candidates of the pile design.
class CRepairPileKindTable : public CRepairListTable {
 public:
  int RowCount() const override;
  std::vector<int> Widths() const override;
  CString CellText(int row, int col) const override;
  int Editable(int row, int col) const override;
  CString CellHint(int row, int col) const override;
  std::vector<const char*> ComboTexts(int row, int col) const override;
  int StoreEdit(int row, int col, const char* text) override;
};
