// What the repair item's parameter tables show and store, apart from the grid
// window that draws them: cell texts ("---" where a value does not apply in
// the item's present state), which cells can be edited, and how an edited text
// is stored into the item. Rows and columns count from 1; row 0 is the title.
#pragma once

#include <vector>

#include "mender/repair_item.h"
#include "mfc/cstring.h"

namespace mender {
inline constexpr const char* kNotApplicable = "---";
}

class CRepairParamTable {
 public:
  virtual ~CRepairParamTable() = default;
  CRepairItem* m_pItem = nullptr;

  virtual int RowCount() const = 0;
  int ColumnCount() const { return 2; }
  CString GetHangLieString(int row, int col);
  virtual int CanEdit(int row, int col);
  int UseCombo(int row, int col) const { return col == 2 && !ComboTexts(row).empty(); }
  virtual std::vector<const char*> ComboTexts(int row) const = 0;
  CString GetHangLieTiShi(int row, int col) const;
  // Stores the edited text; a non-zero code names the neighbouring table whose
  // rows or columns the edit changed (a change within this table answers 0).
  virtual int DealChangeData(int row, int col, const char* text) = 0;

 protected:
  virtual const char* Name(int row) const = 0;
  virtual CString Value(int row) = 0;
  virtual const char* Hint(int row) const = 0;
  // The index of the list entry equal to text, or -1.
  int ComboIndex(int row, const char* text) const;
};

// 控制: targets, measures used and the longitudinal length.
class CRepairControlTable : public CRepairParamTable {
 public:
  int RowCount() const override { return 7; }
  int CanEdit(int row, int col) override;
  std::vector<const char*> ComboTexts(int row) const override;
  int DealChangeData(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};

// 基本: unit weights, safety factor, water, earthquake and the back-analysis bounds.
class CRepairBasicTable : public CRepairParamTable {
 public:
  int RowCount() const override { return 13; }
  std::vector<const char*> ComboTexts(int row) const override;
  int DealChangeData(int row, int col, const char* text) override;

 protected:
  const char* Name(int row) const override;
  CString Value(int row) override;
  const char* Hint(int row) const override;
};
