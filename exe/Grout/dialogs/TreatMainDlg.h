// The main input dialog of a treatment item: four tabbed pages of grids
// (地基处理, 基础, 土层, 造价、工期及其它) that edit the item in place, and the
// calculate command.
//
// Choices:
// - The pages are the grids themselves, shown and hidden by the tab.
// - "计算" runs the item's input check and, when it passes, writes the book; a
//   refused input keeps the dialog open with the reason in the message window,
//   and only a book that was written is loaded into the report pane.
#pragma once

#include <array>
#include <string>

#include "dialogs/TreatTables.h"
#include "mfc/gui/afxgui.h"

class CTreatMainDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 268, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1222, IDC_RETURN = 1023, IDC_GRID = 1100,
         IDC_CAPACITY = 1153, IDC_ANGLE = 1154, IDC_SPACING = 1155 };
  static constexpr int kPages = 4;
  static constexpr const char* kPageNames[kPages] = {"地基处理", "基础", "土层", "造价、工期及其它"};

  CTreatMainDlg(CTreatItem& item, const std::string& baseName, CWnd* parent = nullptr);

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnReturn();
  // The tool dialogs of the method page: the single-pile capacity, the cushion's angle, the pile spacing.
  void OnCapacity();
  void OnAngle();
  void OnSpacing();
  void UpdateToolButtons();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM) { return 0; }
  void ShowPage(int page);
  CTreatTable* Page(int page);
  int CurrentPage() const { return m_nPage; }

  CTreatItem& m_item;
  std::string m_base;
  CEnTabCtrl m_tab;
  CString m_strName;
  CTabTreatMethod m_tabMethod;
  CTabFoundation m_tabFoundation;
  CTabSoil m_tabSoil;
  CTabCostAndOther m_tabCost;
  int m_nPage = 0;
};

// Runs the dialog on the item (the framework's design dialog of the item type).
int RunTreatMainDialog(CTreatItem& item, const std::string& baseName, CWnd* owner);
