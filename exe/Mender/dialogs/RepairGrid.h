// A grid window over one of the repair item's table models: the model says
// what each cell shows, which cells take input and which pick from a list, and
// stores the edits; the grid only draws and edits.
#pragma once

#include "drawkit3d/gui/tablewnd.h"
#include "mender/repair_line_tables.h"
#include "mender/repair_tables.h"

namespace repair_grid {
// To the owner when an edit changed the rows or columns of a neighbouring
// table; wParam names that neighbour, and the owner refreshes it.
constexpr UINT kDataChanged = 0x1601;
// To the owner after every stored edit (wParam and lParam 0): the item has
// changed, so its sketch is drawn again.
constexpr UINT kSketchChanged = 0x1610;

// How a grid tells its owner about an edit.
struct Notices {
  // The parameter every neighbour notice carries; -1: the model's code itself.
  // Owners that have one neighbour only are told with 0.
  int param = -1;
  // False in the modal pile-kind dialogs: their caller redraws when they close.
  bool itemChanged = true;
};
// Tells owner about an edit whose model answered code (0: no neighbour changed).
void Notify(CWnd* owner, const Notices& notices, int code);
}  // namespace repair_grid

class CRepairGrid : public CTableWnd {
 public:
  CRepairGrid(CRepairParamTable& model, int nameWidth, int valueWidth)
      : m_model(model), m_nNameWidth(nameWidth), m_nValueWidth(valueWidth) {}
  ~CRepairGrid() override;
  CRepairParamTable& Model() { return m_model; }

  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  int UseCombo(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  repair_grid::Notices m_notices;

 private:
  CRepairParamTable& m_model;
  CTabCombo* m_pCombo = nullptr;
  int m_nComboRow = -1;  // the row whose list the drop-down holds
  int m_nNameWidth, m_nValueWidth;
};

// A grid window over a list table: headings in the title row, one row per record.
class CRepairListGrid : public CTableWnd {
 public:
  explicit CRepairListGrid(CRepairListTable& model) : m_model(model) {}
  ~CRepairListGrid() override;
  CRepairListTable& Model() { return m_model; }

  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  int UseCombo(int hang, int lie) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  repair_grid::Notices m_notices;

 private:
  CRepairListTable& m_model;
  CTabCombo* m_pCombo = nullptr;
  int m_nComboLie = -1;  // the column whose list the drop-down holds
};
