// The main input dialog of a repair item: the item's description, a tab of
// pages holding the input tables, and the calculate command.
//
// Choices:
// - Six pages, each a child dialog of its own holding its tables (see
//   RepairPages.h): 控制, 滑面, 坡面, 抗滑桩, 反压码, 刷方. A page refreshes the
//   tables it holds when one of them changes another's rows; every edit redraws
//   the sketch beside the pages; the page brought to the front shows the item
//   as it is now in all its tables.
// - The item's auxiliary commands (reading and saving an item file, the
//   results, the template library, the DXF import) are the dialog's menu
//   "辅助功能", with "计算" and "返回" also as buttons; the file and result
//   commands keep their buttons too, out of sight, for the keyboard's and the
//   scripts' sake.
// - Under the sketch a picture explains the page in front: what its tables
//   enter, named on a schematic slope. It follows the page and is redrawn
//   whenever the sketch is.
// - "计算" writes the book and drawings as one set through the framework's
//   result staging; the book becomes RTF with its report-script blocks
//   expanded, so it shows its sketch and keeps no script mark-up. A refused
//   calculation keeps the dialog open with the reason in the message window.
// - "返回" and a finished calculation close with the item's edits kept; the
//   Enter key closes nothing; Esc closes with IDCANCEL and the program then
//   puts the item back as it was.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "dialogs/RepairPages.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CBase_SGT;
class QAction;

class CRepairMainDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 225, IDC_SKETCH = 1000, IDC_PICTURE = 1011, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1024, IDC_RETURN = 1023,
         IDC_READ = 1028, IDC_SAVE = 1027, IDC_SHOW_SKETCH = 1030, IDC_SHOW_REPORT = 1031, IDC_TEMPLATE = 32848,
         IDC_IMPORT_DXF = 32849 };
  static constexpr int kPages = 6;
  static constexpr int kSlopePage = 2;
  static constexpr int kPilePage = 3;
  // A page's notice to the dialog that the slope page must follow the item.
  static constexpr WPARAM kRefreshSlopePage = 123;

  CRepairMainDlg(CRepairItem& item, const std::string& baseName, CWnd* parent = nullptr);
  ~CRepairMainDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  void OnOK() override;
  // The menu's entry of a command, for a person's click.
  QAction* MenuAction(UINT id) const;
  void OnReturn();
  void OnCalculate();
  // Slip, slope and water lines from a DXF drawing's yellow, green and blue polylines.
  void OnImportDxf();
  void OnReadFile();
  void OnSaveFile();
  void OnShowSketch();
  void OnShowReport();
  void OnAddTemplate();
  void UpdateSketch();
  // The picture of the page in front onto button 1011.
  void UpdatePicture();
  int CurrentPicture() const { return m_nPicture; }
  // Every page's tables, page by page.
  void RefreshAll();
  LRESULT OnDataChanged(WPARAM param, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  void ShowPage(int page);
  int CurrentPage() const { return m_nPage; }
  // The pages in the order of their tabs.
  std::array<CRepairPage*, kPages> Pages();

  CRepairItem& m_item;
  std::string m_base;
  CEnTabCtrl m_tab;
  CString m_strTitle;
  CRepairControlPage m_controlPage;
  CRepairSlipPage m_slipPage;
  CRepairSlopePage m_slopePage;
  CRepairPilePage m_pilePage;
  CRepairBermPage m_bermPage;
  CRepairCutPage m_cutPage;
  CDxfWnd m_sketchWnd;
  std::unique_ptr<CBase_SGT> m_pSketch;
  int m_nPage = 0;
  int m_nPicture = 0;

 private:
  // Controls to members and the description into the item.
  bool TakeControls();
  void BuildMenu();
};

namespace mender {
// Runs the item's calculation into folder (ending in '/') and turns the text
// book into the RTF book of the same name. 1 on success; 0 leaves the folder's
// previous set.
int CalculateRepairBook(CRepairItem& item, const std::string& folder);
}  // namespace mender

// Runs the dialog on the item; the dialog's result.
int RunRepairMainDialog(CRepairItem& item, const std::string& baseName, CWnd* owner);
