// A grid window over one of the repair item's table models: the model says
// what each cell shows, which cells take input and which pick from a list, and
// stores the edits; the grid only draws and edits.
#pragma once

#include "drawkit3d/gui/tablewnd.h"
#include "mender/repair_line_tables.h"
#include "mender/repair_tables.h"

namespace repair_grid {
// Sent to the owner after every stored edit; wParam 1 when the other tables must be shown again.
constexpr UINT kDataChanged = 0x1601;
// Sent when only the sketch must follow (the pile kinds edited in their dialog).
constexpr UINT kSketchChanged = 0x1610;
}  // namespace repair_grid

class CRepairGrid : public CTableWnd {
 public:
  explicit CRepairGrid(CRepairParamTable& model, int nameWidth = 200, int valueWidth = 140)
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

 private:
  CRepairListTable& m_model;
  CTabCombo* m_pCombo = nullptr;
  int m_nComboLie = -1;  // the column whose list the drop-down holds
};
