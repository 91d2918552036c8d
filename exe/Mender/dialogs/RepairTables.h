// The repair item's parameter tables, each a grid window of its own: cell
// texts ("---" where a value does not apply in the item's present state),
// which cells can be edited, and how an edited text is stored into the item.
// Rows and columns count from 1; row 0 is the title.
#pragma once

#include <vector>

#include "dialogs/RepairGrid.h"
#include "mender/repair_item.h"
#include "mfc/cstring.h"

namespace mender {
inline constexpr const char* kNotApplicable = "---";
}

class CRepairParamTable : public CTableWnd {
 public:
  // The widths in pixels of the name and the value column.
  CRepairParamTable(int nameWidth, int valueWidth) : m_nNameWidth(nameWidth), m_nValueWidth(valueWidth) {}
  ~CRepairParamTable() override;
  CRepairItem* m_pItem = nullptr;
  repair_grid::Notices m_notices;

  virtual int RowCount() const = 0;
  int ColumnCount() const { return 2; }
  // A row's drop-down texts; a table whose values are all typed offers none.
  virtual std::vector<const char*> ComboTexts(int) const { return {}; }
  // Stores the edited text; a non-zero code names the neighbouring table whose
  // rows or columns the edit changed (a change within this table answers 0).
  virtual int StoreEdit(int row, int col, const char* text) = 0;

  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  int UseCombo(int row, int col) override { return col == 2 && !ComboTexts(row).empty(); }
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int row, int col) override;
  CString GetHangLieString(int row, int col) override;
  CString GetHangLieTiShi(int row, int col) override;
  void DealChangeData(int row, int col, CString text) override;
  CComboBox* GetComboPtr(int row, int col) override;

 protected:
  virtual const char* Name(int row) const = 0;
  virtual CString Value(int row) = 0;
  virtual const char* Hint(int row) const = 0;
  // The index of the list entry equal to text, or -1.
  int ComboIndex(int row, const char* text) const;

 private:
  CTabCombo* m_pCombo = nullptr;
  int m_nComboRow = -1;  // the row whose list the drop-down holds
  int m_nNameWidth, m_nValueWidth;
};

// 控制: targets, measures used and the longitudinal length.
class CRepairControlTable : public CRepairParamTable {
 public:
  CRepairControlTable() : CRepairParamTable(190, 120) {}
  int RowCount() const override { return 7; }
  int CanEdit(int row, int col) override;
  std::vector<const char*> ComboTexts(int row) const override;
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};

// 基本: unit weights, safety factor, water, earthquake and the back-analysis bounds.
class CRepairBasicTable : public CRepairParamTable {
 public:
  CRepairBasicTable() : CRepairParamTable(190, 120) {}
  int RowCount() const override { return 13; }
  std::vector<const char*> ComboTexts(int row) const override;
  int StoreEdit(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};
