// The lining input dialog: four pages of grids over one item, and the
// calculate command that writes the item's book and drawings.
//
// Choices:
// - The grids edit the item in place: there is no apply step, and the caller
//   saves the item however the dialog ends. Opening the dialog changes
//   nothing, so one left without an edit leaves the item's file as it was.
// - "计算" brings grades beyond the chosen code's range into it for the run
//   only (the item keeps what was typed), asks before bars inside the cover
//   are calculated, and stops on the shape's own check with its text. The
//   previous book and drawings stay until a run is complete.
#pragma once

#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "dialogs/LiningPages.h"

class CLiningItem;

class CLiningInputDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 143, IDC_SKETCH = 1000, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1024, IDC_RETURN = 2000,
    // Hidden buttons that carry the menu's commands of the same numbers.
    IDC_SAVE = 3024, IDC_READ = 3025, IDC_VIEW_DRAWING = 3026, IDC_VIEW_REPORT = 3027, IDC_TEMPLATE = 32847
  };
  // The entries of the menu "辅助功能".
  enum { ID_MENU_SAVE = 3024, ID_MENU_READ = 3025, ID_MENU_VIEW_DRAWING = 3026, ID_MENU_VIEW_REPORT = 3027,
         ID_MENU_CALC = 1024, ID_MENU_TEMPLATE = 32847, ID_MENU_RETURN = 1023 };
  enum { kMaxPages = 30, kPageNameSize = 50 };
  CLiningInputDlg(CLiningItem& item, const std::string& baseName, CWnd* parent = nullptr);
  ~CLiningInputDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnCalculate();
  // "将此例题加入模板库": the item as it stands goes into the user's template library.
  void OnAddTemplate();
  // "读入数据文件": the item takes a "*.LQT" data file whole, keeping its own name
  // and result files; a file that cannot be read is told and changes nothing.
  void OnReadData();
  // "数据存盘到文件": the item as it stands into a "*.LQT" data file.
  void OnSaveData();
  // "查看计算报表结果": the item's book into the report view, then the dialog closes.
  void OnViewReport();
  // "查看计算图形结果": the dialog closes and the item's result drawings are shown.
  void OnViewDrawing();
  // "返回": the dialog ends with 0; the edits stay with the item, which the
  // caller saves however the dialog ends.
  void OnReturn();
  void OnTabChange(NMHDR* nm, LRESULT* result);
  // A value changed on a page: the sketch is drawn again.
  LRESULT OnRedrawSketch(WPARAM, LPARAM);
  // Rows of other grids may have changed: every page reads the item again.
  LRESULT OnRefreshPages(WPARAM, LPARAM);

  // Brings the grades into the code's range, tells the hints and asks about
  // bars inside the cover; 0 lets the run go on. The shape checks itself last.
  int CheckInput();
  // What the shape's and the grades' checks leave: a reduction factor no water
  // can have, naming the field; "" when none.
  std::string InputProblem() const;
  // Only the crack pass reads the cover; it runs without seismic action.
  bool CrackWidthsComputed() const;
  // Opening moved the item's concrete class into the code's range: a dialog
  // left without an edit gives the item its class back, so its file keeps
  // its bytes. Run after the dialog has ended.
  void KeepItemIfUnedited();
  // Draws the current section's sketch afresh into the sketch pane; a shape
  // that cannot be formed shows an empty pane.
  void RedrawSketch();
  // Redraws the pane's drawing with its title and writes it as the sketch
  // file of the result set; false when it could not be written.
  bool WriteSketchFile();

  CLiningItem* m_pItem;  // the item being edited, not owned
  std::string m_strBase;
  CString m_strTitle;
  int m_nLastCalcResult = 0;  // the last run's outcome; 1 only for a complete run
  CEnTabCtrl m_TabCtrl;
  CLiningBasicPage m_BasicPage;
  CLiningLoadPage m_LoadPage;
  CLiningCombinationPage m_CombinationPage;
  CLiningOtherPage m_OtherPage;
  // The page table in tab order, with each page's tab caption.
  CLiningPage* m_apPages[kMaxPages] = {};
  char m_aszPageNames[kMaxPages][kPageNameSize] = {};
  int m_nPages = 0;
  std::unique_ptr<CBase_SGT> m_pSketch;  // the drawing the pane shows, outlives the pane
  CDxfWnd m_DxfWnd;

 private:
  int m_nOpeningConcrete = 0;
  std::string m_strOpenedItem;  // the item's bytes just after opening; empty when opening moved nothing
  void CreateDrawingWindow();
  void CreatePages();
  // The next slot of the page table takes the page under its caption (cut to 49 bytes).
  void RegisterPage(const char* name, CLiningPage* page);
  // A registered page gets its tab and its place under the tabs.
  void AddPage(int index);
  void RefreshPages();
  // The values the input check brings into range, put back when the run is over.
  class SettledInput {
   public:
    explicit SettledInput(CLiningItem& item);
    ~SettledInput();
    SettledInput(const SettledInput&) = delete;
    SettledInput& operator=(const SettledInput&) = delete;

   private:
    CLiningItem& m_item;
    int m_nType, m_nCode, m_nConcrete, m_nBarGrade, m_nTieGrade;
    float m_fTieSpacing;
  };
};

// Runs the dialog on the item whose results go under baseName ("&LQTN_0001").
int RunLiningInputDialog(CLiningItem& item, const std::string& baseName, CWnd* owner);
