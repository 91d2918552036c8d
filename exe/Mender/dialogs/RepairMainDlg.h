// The main input dialog of a repair item: the item's description, a tab of
// pages holding the input tables, and the calculate command.
//
// Choices:
// - The control page holds the control and basic tables; an edit that changes
//   what the other table shows ("---", locked rows) redraws both at once.
// - "计算" writes the book and drawings as one set through the framework's
//   result staging; the book becomes RTF with its report-script blocks
//   expanded, so it shows its sketch and keeps no script mark-up. A refused
//   calculation keeps the dialog open with the reason in the message window.
// - "确定" and a finished calculation close with the item's edits kept;
//   "取消" closes with IDCANCEL and the program then puts the item back as it was.
#pragma once

#include <memory>
#include <string>

#include "dialogs/RepairGrid.h"
#include "mfc/gui/afxgui.h"

class CRepairMainDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 225, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1222, IDC_GRID_CONTROL = 1100, IDC_GRID_BASIC = 1101 };
  static constexpr int kPages = 1;
  static constexpr const char* kPageNames[kPages] = {"控制"};

  CRepairMainDlg(CRepairItem& item, const std::string& baseName, CWnd* parent = nullptr);

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCalculate();
  LRESULT OnDataChanged(WPARAM refresh, LPARAM);

  CRepairItem& m_item;
  std::string m_base;
  CEnTabCtrl m_tab;
  CString m_strTitle;
  CRepairControlTable m_controlModel;
  CRepairBasicTable m_basicModel;
  CRepairGrid m_gridControl{m_controlModel};
  CRepairGrid m_gridBasic{m_basicModel};
};

namespace mender {
// Runs the item's calculation into folder (ending in '/') and turns the text
// book into the RTF book of the same name. 1 on success; 0 leaves the folder's
// previous set.
int CalculateRepairBook(CRepairItem& item, const std::string& folder);
}  // namespace mender

// Runs the dialog on the item; the dialog's result.
int RunRepairMainDialog(CRepairItem& item, const std::string& baseName, CWnd* owner);
