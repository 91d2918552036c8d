// The design dialog of a dam item: the sketch of the current data set, the
// basic-data, load and check pages on three tab controls, the job name, the
// load combinations, calculate and return, and the menu of data files, results
// and templates. Every grid edits the item's current data set in place; the
// opener stores the item however it closes.
//
// Choices:
// - "计算" writes the book, the sketch, the stress grid and the contour
//   drawings as one set through the framework's result staging: a refused
//   input or a failed write keeps the previous results and the dialog open.
// - The tab controls span their pages' area; each page is its own child
//   dialog laid onto its tab control below the row of tabs.
// - A data file that cannot be read is told and changes nothing; a data file
//   that cannot be written is told.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialogs/DamPages.h"
#include "dialogs/DamToolDlgs.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class QAction;
class CBase_SGT;

class CDamDesignDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 201, IDC_CALC = 201, IDC_SKETCH = 202, IDC_COMBINATIONS = 203, IDC_BASIC_TAB = 204, IDC_RETURN = 205,
    IDC_LOAD_TAB = 208, IDC_CHECK_TAB = 209, IDC_NAME = 1029,
    // The menu's commands.
    ID_MENU_RETURN = 3021, ID_MENU_CALC = 3022, ID_SAVE_DATA = 3024, ID_READ_DATA = 3025, ID_VIEW_DRAWING = 3026,
    ID_VIEW_REPORT = 3027, ID_ADD_TEMPLATE = 32846,
  };
  enum { kBasicTab = 0, kLoadTab = 1, kCheckTab = 2 };
  // Pages of the basic tab, in order.
  enum { kBasicPage = 0, kSectionPage, kLevelPage, kMaterialPage, kFactorPage, kMaterialFactorPage };
  // Pages of the load tab, counted on from the basic ones.
  enum { kEquipmentPage = 6, kExtraLoadPage, kUpliftPage, kSiltPage, kWavePage, kIcePage, kEarthPage, kSeismicPage };
  static constexpr int kFirstCheckPage = 14;
  static constexpr int kPageCount = 23;
  // The check kinds of the check tab's pages, in order.
  static const int kCheckKindOfPage[9];
  // The job name goes into the item file's lines as GBK: bounded in bytes, not in characters.
  static constexpr int kNameBytes = 200;

  // The pages one tab control holds, in the order of its tabs.
  struct PageList {
    struct Entry {
      char caption[50];
      CDamPage* page;
    };
    int count = 0;
    Entry entries[30] = {};
  };

  CDamDesignDlg(CDamItem& item, const std::string& baseName, CWnd* parent = nullptr);
  ~CDamDesignDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  void OnCalculate();
  void OnReturnButton();
  void OnReturn();
  void OnLoadCombinations();
  void OnReadData();
  void OnSaveData();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  void OnBasicTabChange(NMHDR* nm, LRESULT* result);
  void OnLoadTabChange(NMHDR* nm, LRESULT* result);
  void OnCheckTabChange(NMHDR* nm, LRESULT* result);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnRedraw(WPARAM, LPARAM);
  void RedrawSketch();
  void CreateSketchWindow();
  void FillBasicTabs();
  void FillLoadTabs();
  void FillCheckTabs();
  // Adds a page with its caption to a tab control and lays it onto the control's page area.
  void AddPage(CEnTabCtrl& tab, PageList& list, const char* caption, CDamPage* page);

  // The pages by number (the basic-page numbers, then the load and check pages).
  CDamPage* Page(int page);
  // Shows a page on its tab control, its tab selected (silently).
  void ShowPage(int page) { ShowPageOf(page); }
  void ShowPageOf(int page);
  int CurrentPage() const { return CurrentPageOf(kBasicTab); }
  int CurrentPageOf(int tab) const;
  CEnTabCtrl& Tab(int tab) { return tab == kBasicTab ? m_basicTab : tab == kLoadTab ? m_loadTab : m_checkTab; }
  // Chooses a tab as the engineer would (the tab control's notice included).
  void ChooseTab(int tab, int index);
  int SketchRedraws() const { return m_nSketchRedraws; }
  QAction* MenuAction(UINT id) const;
  static const char* PageName(int page, int code);

  CDamItem& m_item;
  std::string m_base;
  // The data set of the chosen design code, which every page edits.
  CDamData* m_pData = nullptr;
  CDxfWnd m_sketchWnd;
  CBase_SGT* m_pSketch = nullptr;
  CEnTabCtrl m_basicTab, m_loadTab, m_checkTab;
  PageList m_basicPages, m_loadPages, m_checkPages;
  CString m_strName;
  CBasicPage m_basicPage;
  CSectionPage m_sectionPage;
  CWaterLevelPage m_waterLevelPage;
  CMaterialPage m_materialPage;
  CActionFactorPage m_actionFactorPage;
  CMaterialFactorPage m_materialFactorPage;
  CEquipmentPage m_equipmentPage;
  CExtraLoadPage m_extraLoadPage;
  CUpliftPage m_upliftPage;
  CSiltPage m_siltPage;
  CWavePage m_wavePage;
  CIcePage m_icePage;
  CEarthPressurePage m_earthPressurePage;
  CSeismicPage m_seismicPage;
  // The check pages in their tab order: kinds 0, 2, 5; 4; 1, 3, 6, 7; 8.
  CCheckCombinationPage m_checkCombinationPages[3];
  CDeepSlideCheckPage m_deepSlideCheckPage;
  CCheckSectionPage m_checkSectionPages[4];
  CStressGridPage m_stressGridPage;
  CDeepSlideDlg m_deepSlideDlg;

 private:
  PageList& Pages(int tab) { return tab == kBasicTab ? m_basicPages : tab == kLoadTab ? m_loadPages : m_checkPages; }
  const PageList& Pages(int tab) const {
    return tab == kBasicTab ? m_basicPages : tab == kLoadTab ? m_loadPages : m_checkPages;
  }
  void ChooseCurrentData();
  void RefreshAll();
  void ShowTabPage(int tab, int index);
  void TakeJobName();
  CString ResultBase();

  int m_nSketchRedraws = 0;
};

// Runs the dialog on the item (the framework's design dialog of the item type).
int RunDamDesignDialog(CDamItem& item, const std::string& baseName, CWnd* owner);
