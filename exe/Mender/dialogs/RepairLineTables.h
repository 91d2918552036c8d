// The slip, water and slope line tables of a repair item, and the berm and
// top-cut tables: the count tables (parameter tables of two columns) and the
// segment and force lists. Rows and columns count from 1; row 0 holds
// the headings. Every edit goes straight into the item.
#pragma once

#include <vector>

#include "dialogs/RepairTables.h"

// A list table: one row per segment or force, its own columns, headings in
// the title row.
class CRepairListTable : public CTableWnd {
 public:
  ~CRepairListTable() override;
  CRepairItem* m_pItem = nullptr;
  repair_grid::Notices m_notices;

  virtual int RowCount() const = 0;
  virtual std::vector<int> Widths() const = 0;
  int ColumnCount() const { return static_cast<int>(Widths().size()); }
  virtual CString CellText(int row, int col) const = 0;
  virtual int Editable(int row, int col) const = 0;
  virtual CString CellHint(int row, int col) const;
  // The texts of a cell picked from a list; empty for a typed cell.
  virtual std::vector<const char*> ComboTexts(int, int) const { return {}; }
  // Stores the edited text; a non-zero code names the neighbouring table whose
  // rows or columns the edit changed (a change within this table answers 0).
  virtual int StoreEdit(int row, int col, const char* text) = 0;

  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  int UseCombo(int row, int col) override { return row >= 1 && !ComboTexts(row, col).empty(); }
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int row, int col) override { return Editable(row, col); }
  CString GetHangLieString(int row, int col) override;
  CString GetHangLieTiShi(int row, int col) override { return CellHint(row, col); }
  void DealChangeData(int row, int col, CString text) override;
  CComboBox* GetComboPtr(int row, int col) override;

 private:
  CTabCombo* m_pCombo = nullptr;
  int m_nComboLie = -1;  // the column whose list the drop-down holds
};

// 滑面线段数. An edit answers 1: the slip segments change.
class CRepairSlipCountTable : public CRepairParamTable {
 public:
  CRepairSlipCountTable() : CRepairParamTable(130, 100) {}
  int RowCount() const override { return 1; }
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};

// 水面线段数 and the water line's start. A changed count answers 2.
class CRepairWaterCountTable : public CRepairParamTable {
 public:
  CRepairWaterCountTable() : CRepairParamTable(130, 100) {}
  int RowCount() const override { return 3; }
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};

// 坡面线段数 and the slope line's start. A changed count answers 1.
class CRepairSlopeCountTable : public CRepairParamTable {
 public:
  CRepairSlopeCountTable() : CRepairParamTable(130, 100) {}
  int RowCount() const override { return 2; }
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};

// The segments of a line: projections, then the length and inclination shown for them.
class CRepairSegmentTable : public CRepairListTable {
 public:
  CString CellText(int row, int col) const override;
  int Editable(int row, int col) const override;
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  virtual CRepairSegment* Segments() const = 0;
  virtual CString Heading(int col) const = 0;
  // The least horizontal projection a typed value becomes.
  virtual float LeastDx() const { return 0.001f; }
  // Columns after the five shared ones.
  virtual CString Extra(const CRepairSegment&, int) const { return ""; }
  virtual int ExtraEdit(int, int) const { return 0; }
  virtual int StoreExtra(CRepairSegment&, int, const char*) { return 0; }
};

class CRepairSlipTable : public CRepairSegmentTable {
 public:
  int RowCount() const override;
  std::vector<int> Widths() const override { return {32, 54, 54, 45, 45, 51, 52}; }
  CString CellHint(int row, int col) const override;

 protected:
  CRepairSegment* Segments() const override;
  CString Heading(int col) const override;
  CString Extra(const CRepairSegment& s, int col) const override;
  int ExtraEdit(int row, int col) const override;
  int StoreExtra(CRepairSegment& s, int col, const char* text) override;
  // The strength that the selected back-analysis solves for: 6 (c), 7 (φ) or 0.
  int Unknown() const;
};

class CRepairWaterTable : public CRepairSegmentTable {
 public:
  int RowCount() const override;
  std::vector<int> Widths() const override { return {32, 71, 71, 70, 79}; }

 protected:
  CRepairSegment* Segments() const override;
  CString Heading(int col) const override;
};

class CRepairSlopeTable : public CRepairSegmentTable {
 public:
  int RowCount() const override;
  std::vector<int> Widths() const override { return {32, 54, 54, 54, 54, 58}; }

 protected:
  CRepairSegment* Segments() const override;
  CString Heading(int col) const override;
  CString Extra(const CRepairSegment& s, int col) const override;
  int ExtraEdit(int row, int col) const override { return row >= 1 && col == 6; }
  int StoreExtra(CRepairSegment& s, int col, const char* text) override;
};

// Every additional force of the slope line's segments, in segment order.
class CRepairForceTable : public CRepairListTable {
 public:
  int RowCount() const override;
  std::vector<int> Widths() const override { return {32, 69, 85, 84}; }
  CString CellText(int row, int col) const override;
  int Editable(int row, int col) const override;
  int StoreEdit(int row, int col, const char* text) override;

 private:
  // The segment (from 0) and force (from 0) of a row; false when the row maps to none.
  bool Locate(int row, int& segment, int& force) const;
};

// 反压码: the counter-pressure berm and the ranges of its automatic design.
class CRepairBermTable : public CRepairParamTable {
 public:
  CRepairBermTable() : CRepairParamTable(190, 120) {}
  int RowCount() const override { return 14; }
  std::vector<const char*> ComboTexts(int row) const override;
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int) const override { return ""; }
};

// 刷方: the top cut and the range of its automatic design. A changed segment count answers 1.
class CRepairCutTable : public CRepairParamTable {
 public:
  CRepairCutTable() : CRepairParamTable(190, 100) {}
  int RowCount() const override { return 7; }
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int) const override { return ""; }
};

// The cut line's segments; none while the item has no top cut.
class CRepairCutLineTable : public CRepairSegmentTable {
 public:
  int RowCount() const override;
  std::vector<int> Widths() const override { return {32, 64, 61, 62, 64}; }

 protected:
  CRepairSegment* Segments() const override;
  CString Heading(int col) const override;
  float LeastDx() const override { return 0.0f; }
};
