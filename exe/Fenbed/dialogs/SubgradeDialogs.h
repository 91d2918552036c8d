// The design dialogs of the two subgrade item types: CSimpleSubgradeDlg
// (dialog 124, "简单软土地基路基设计", data files "*.ZQ") and CComplexSubgradeDlg
// (dialog 238, "复杂软土地基路基设计", "*.ZQE"). Each edits its item in place
// through pages of input grids on two tab controls, keeps a live sketch of the
// item beside them and offers the item commands of its menu "辅助功能":
// read / save a data file, look at the results, calculate, add the item to the
// template library, import soil layers from the site-investigation converter,
// return. The simple-subgrade dialog also draws the consolidation plots of the
// multi-layer ground (instant and staged loading).
//
// Choices:
// - Pages are children of the dialog laid over the tab controls' rectangles
//   (our tab controls are bars of tabs only); each page's host is the dialog.
// - The data-file dialogs list the item's file type (a real pattern list
//   follows the description). A data file that cannot be written is reported.
// - The calculate and plot commands stop with a message when the calculation
//   book cannot be created (the old results are already removed then).
// - While a calculation runs the window keeps answering: the slip-circle
//   searches poll the event queue (g_pfnStabilityPoll). Meanwhile every
//   control but "返回" is disabled; "返回", Esc and the close box only stop the
//   search (g_bStopStability), and the dialog closes when the calculation has
//   returned, with the book of the stopped run shown.
// - After a calculation the report view shows the book and the drawing view
//   the calculation sketch. Without a report view (no frame) the book is still
//   expanded into rich text with its pictures.
// - A consolidation plot that fails (its own message given) leaves the dialog
//   open; the book written so far is shown.
// - Switching the berm on or off moves the stored abscissas by the change of
//   the berm offset in both dialogs (m_fAppliedBermOffset), so zones and
//   locating points keep their place relative to the embankment.
#pragma once

#include <memory>

namespace design_dialog { class StretchLayout; }


#include <cstdio>
#include <utility>
#include <vector>

#include "dialogs/DesignPages.h"
#include "dialogs/LightweightPages.h"
#include "dialogs/TreatmentPages.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/file.h"
#include "mfc/gui/afxgui.h"

class CBase_SGT;
class CComplexSubgradeData;
class QAction;

// The calculation's stop flag (stability/SlipCircle.h): cleared by the
// calculate command, set by 返回 and Cancel.
extern int g_bStopStability;

// The pages of one tab control: pointers and tab texts (at most 30, 49 bytes each).
struct CTabPageList {
  static constexpr int kMax = 30;
  CSoftSoilPage* m_pPages[kMax] = {};
  int m_nCount = 0;
  char m_szText[kMax][50] = {};
  // Appends a page; 0 when the list is full.
  int Add(const char* text, CSoftSoilPage* page);
  void Clear() { m_nCount = 0; }
  int IndexOf(const CSoftSoilPage* page) const;
};

// What both subgrade dialogs share; the twins differ where the virtual
// operations and IsComplex() say.
class CSubgradeDesignDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDC_SKETCH = 1000,
    IDC_TAB_INPUT = 1008,
    IDC_TAB_TREATMENT = 1010,
    IDC_LEGEND = 1014,
    IDC_RETURN = 1023,
    IDC_CALC = 1024,
    IDC_SAVE = 1027,
    IDC_READ = 1028,
    IDC_DESCRIPTION = 1029,
    IDC_VIEW_DRAWING = 1030,
    IDC_VIEW_REPORT = 1031,
    IDC_TARGET = 1110,
    ID_PLOT_INSTANT = 32846,
    ID_PLOT_STAGED = 32847,
    ID_ADD_TEMPLATE = 32848,
    ID_SURVEY_IMPORT = 32851,
  };
  // Indexes of the input tab's pages.
  enum { kTabBasic = 0, kTabSurcharge, kTabStages, kTabParam1, kTabParam2, kTabParam3, kTabParam4 };

  CSubgradeDesignDlg(UINT templateId, CWnd* parent);
  ~CSubgradeDesignDlg() override;

  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL DestroyWindow() override;
  // Made larger (maximised), the dialog gives the room to its tab controls and their grids.
  void OnSize(UINT type, int cx, int cy) override;
  std::shared_ptr<design_dialog::StretchLayout> m_stretch;
  // The size as laid out (pixels; the menu bar adds its own height).
  static constexpr int kDialogWidth = 1060;
  static constexpr int kDialogHeight = 742;

  // ---- commands and notifications --------------------------------------------
  void OnReadData();
  void OnSaveData();
  void OnCalculate();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  void OnImportSurveySoil();
  void OnReturn();
  void OnOK() override {}
  void OnCancel() override;
  void OnSelChangeTarget();
  void OnTabChange(NMHDR* nm, LRESULT* result);
  void OnTabChange2(NMHDR* nm, LRESULT* result);
  LRESULT OnItemDataChanged(WPARAM code, LPARAM lp);
  LRESULT OnSketchChanged(WPARAM wp, LPARAM lp);

  // ---- the frame's parts --------------------------------------------------------
  void CreateSketchWindow();
  void CreatePages();
  void BuildLowerTabs();
  void AddUpperPage(const char* text, CSoftSoilPage* page);
  void AddLowerPage(const char* text, CSoftSoilPage* page);
  void InsertTabPage(CTabCtrl& tab, const char* text, CSoftSoilPage* page);
  void RedrawSketch();
  void ShowLegend();
  void SyncMaterialChecks();

  // The item being edited (not owned; set by the opener before DoModal).
  CSoftSoilData* m_pItem = nullptr;
  virtual bool IsComplex() const = 0;
  // The "路堤土层" and "地基土层" pages of the twin.
  virtual CSpecialFillPageBase& FillPage() = 0;
  virtual CGroundLayerPageBase& GroundPage() = 0;

  // Scripting and checks.
  QAction* MenuAction(UINT id) const;
  // The page of a tab text (null for none).
  CSoftSoilPage* PageOf(const char* text);
  // Refreshes the page of that tab text when its window exists.
  void RefreshPage(const char* text);
  void RefreshAllPages();
  bool IsCalculating() const { return m_bCalculating; }
  // The book of the last calculate or plot command and its result (-1 before any).
  CString m_strLastReport;
  int m_nLastCalcResult = -1;

  CEnTabCtrl m_tabInput;
  CEnTabCtrl m_tabTreatment;
  CString m_strDescription;
  int m_nCalcTarget = 0;
  CBase_SGT* m_pSketch = nullptr;  // owned; null before the first drawing
  CButton m_btnLegend;
  CDxfWnd m_wndSketch;

  CTreatmentPage m_BasicPage;
  CSurchargePage m_SurchargePage;
  CStagePage m_StagePage;
  CCalcMethodPage m_ParamPage[4];
  CFlyAshPage m_FlyAshPage;
  CEpsPage m_EpsPage;
  CEpsCheckPage m_FoamPage;
  CShallowTreatmentPage m_ShallowPage;
  CSandCushionPage m_CushionPage;
  CBermPage m_BermPage;
  CEmbankmentLayerPage m_ReinforcePage;
  CPreloadPage m_PreloadPage;
  CDrainPage m_DrainPage;
  CGranularPilePage m_GranularPage;
  CCementSoilPilePage m_CementPage;
  CRigidPilePage m_RigidPage;
  CVacuumPage m_VacuumPage;

  CTabPageList m_UpperPages;
  CTabPageList m_LowerPages;

 protected:
  virtual const char* Caption() const = 0;
  // "<description>|<pattern>||" and the preset file name of the file dialogs.
  virtual const char* FileFilter() const = 0;
  virtual const char* FilePattern() const = 0;
  virtual int LoadItem(const char* path) { return m_pItem->LoadFile(path); }
  virtual int SaveItem(const char* path) { return m_pItem->SaveFile(path); }
  virtual int TemplateType() const = 0;
  // Runs the item type's calculation object on the item and the open book.
  virtual int RunCalculation(FILE* fp) = 0;
  virtual void BuildMenu();
  void AddMenuItems(const std::vector<std::pair<const char*, UINT>>& items);
  void ShowSelectedPage(CTabCtrl& tab, CTabPageList& list);

  // The result files of a command in the item's result-list mode: the list
  // rebuilt, the sketch written as entry 0 and the book
  // opened into `book` (its path in `report`). Null after a message when the
  // book cannot be created.
  FILE* PrepareResults(int mode, CSaveFile& book, CString& report);
  // While a calculation runs: every control but 返回 disabled (restored after).
  void SetBusy(bool busy);

  bool m_bCalculating = false;
  int m_nCloseAfterCalc = -1;
  std::vector<std::pair<CWnd*, BOOL>> m_disabled;
};

class CSimpleSubgradeDlg : public CSubgradeDesignDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 124 };
  explicit CSimpleSubgradeDlg(CWnd* parent = nullptr);

  bool IsComplex() const override { return false; }
  CSpecialFillPageBase& FillPage() override { return m_FillPage; }
  CGroundLayerPageBase& GroundPage() override { return m_GroundPage; }
  BOOL OnInitDialog() override;

  // 32846 and 32847: the consolidation plots (result-list modes 1 and 2).
  void OnPlotInstantLoading() { RunPlot(1); }
  void OnPlotStagedLoading() { RunPlot(2); }

  CSpecialFillPage m_FillPage;
  CLayerDrainagePage m_GroundPage;

 protected:
  const char* Caption() const override { return "简单软土地基路基设计"; }
  const char* FileFilter() const override { return "软土地基路堤数据文件(*.ZQ)|*.ZQ||"; }
  const char* FilePattern() const override { return "*.ZQ"; }
  int TemplateType() const override { return 0; }
  int RunCalculation(FILE* fp) override;
  void BuildMenu() override;
  void RunPlot(int mode);
};

class CComplexSubgradeDlg : public CSubgradeDesignDlg {
 public:
  enum { IDD = 238 };
  explicit CComplexSubgradeDlg(CWnd* parent = nullptr);

  bool IsComplex() const override { return true; }
  CSpecialFillPageBase& FillPage() override { return m_FillPage; }
  CGroundLayerPageBase& GroundPage() override { return m_GroundPage; }
  // The item as the complex-subgrade item (null when the item is of another type).
  CComplexSubgradeData* ComplexItem() const;

  CSpecialFillPage3 m_FillPage;
  CLocatingPointPage m_GroundPage;

 protected:
  const char* Caption() const override { return "复杂软土地基路基设计"; }
  const char* FileFilter() const override { return "复杂软土地基路堤数据文件(*.ZQE)|*.ZQE||"; }
  const char* FilePattern() const override { return "*.ZQE"; }
  int TemplateType() const override { return 1; }
  int RunCalculation(FILE* fp) override;
};

// The design dialogs as the item-type table runs them (modal on the data object).
int RunSimpleSubgradeDialog(CSoftSoilData& item, CWnd* owner);
int RunComplexSubgradeDialog(CComplexSubgradeData& item, CWnd* owner);
