// The sluice window's one page "基本信息": the main grid and the coefficient
// grid side by side, both editing the sluice item in place. A change in
// either goes to the window first (which draws the sketch or rebuilds), then
// the page rebuilds its grids itself.
#pragma once

#include "mfc/gui/afxgui.h"
#include "dialogs/CanalCalcDlg.h"
#include "tables/CanalTables.h"

class CShuiZhaVOVData;

class CSluiceInfoPage : public CCanalPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3041, IDC_MAIN = 206, IDC_COEF = 207 };
  // A notice of the grids that asks nothing of the page.
  static constexpr UINT kIgnored = 0x1611;
  CSluiceInfoPage() : CCanalPage(IDD) {}

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // Enter and Esc inside the page end neither the page nor the window.
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnTableNeedRedraw(WPARAM, LPARAM);
  LRESULT OnTuNeedRedraw(WPARAM w, LPARAM);
  LRESULT OnIgnored(WPARAM, LPARAM) { return 0; }
  // The working values again, both grids from the item; orifice flow over a
  // WES weir then takes its submergence and contraction from the calculation.
  void UpdateTable() override;
  std::vector<CCanalTable*> PageGrids() override { return {&m_main, &m_coef}; }

  // Set by the window before the page is made.
  CShuiZhaVOVData* m_pData = nullptr;
  CSluiceTable m_main;
  CSluiceCoefTable m_coef;
};
