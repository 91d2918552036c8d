// The tab pages of the design dialog: child dialogs over the dialog's page area,
// each holding its own grids. A page refreshes its grids on their notices and
// passes a data change on to the design dialog, which redraws the sketch.
#pragma once

#include "dialogs/BankwallTables.h"
#include "mfc/gui/afxgui.h"

class CJPDTQ_Base;

// "整体稳定": the overall-stability settings.
class COverallStabilityPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32518, IDC_GRID = 1050 };
  COverallStabilityPage() : CDialog(IDD) {}
  // Made as a child of `dialog` over `area`, in the dialog's client coordinates.
  BOOL CreateOver(CWnd* dialog, const CRect& area);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // Enter or Escape in the grid belongs to the design dialog, never closes the page.
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM, LPARAM) { return 0; }
  // The grid back onto its place and its columns from the width it is shown at.
  void Relayout();

  CWallStabilityTable m_tabStability;
  CJPDTQ_Base* m_pModel = nullptr;

 private:
  CSize m_size;
};
