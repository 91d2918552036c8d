// The energy-dissipator window's one page "基本信息": the dissipator's
// parameters on the left, its level-discharge groups and its jump-length
// settings on the right. The page answers its grids itself: a changed option
// rebuilds its three grids, a changed value goes on to the window (the
// sketch), the scour coefficient's button opens its reference table.
#pragma once

#include "mfc/gui/afxgui.h"
#include "dialogs/CanalCalcDlg.h"
#include "tables/CanalTables.h"

class CEnergyDissipatorData;

class CDissipatorInfoPage : public CCanalPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDD = 3036, IDC_BTN_XNG_JBCS = 2037, IDC_BTN_XNG_SWQ = 2038, IDC_BTN_XNG_SYL = 2039 };
  // The page's extent in dialog units; the window's page area is made to hold it.
  static constexpr int kUnitsWide = 387, kUnitsHigh = 197;

  CDissipatorInfoPage() : CCanalPage(IDD) {}

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // Enter and Esc inside the page end neither the page nor the window.
  void OnOK() override {}
  void OnCancel() override {}
  // The settings the options fix, then the three grids rebuilt.
  void UpdateTable() override;
  std::vector<CCanalTable*> PageGrids() override { return {&m_ParamTable, &m_GroupTable, &m_JumpTable}; }
  // The uplift column is shown only where a slab is calculated.
  void SetGroupColumns();
  LRESULT OnTableNeedRedraw(WPARAM, LPARAM);
  LRESULT OnTuNeedRedraw(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM, LPARAM code);

  CEnergyDissipatorData* m_pData = nullptr;
  CDissipatorTable m_ParamTable;
  CDissipatorGroupTable m_GroupTable;
  CJumpLengthTable m_JumpTable;

};
