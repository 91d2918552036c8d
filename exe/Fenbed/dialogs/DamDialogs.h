// The design dialogs of the two dam item types: CSimpleDamDlg (dialog 241,
// "简单软土地基堤坝设计", data files "*.ZQDF") and CComplexDamDlg (dialog 227,
// "复杂软土地基堤坝设计", "*.ZQDB"). Both show the item's input on two tab
// controls whose pages edit the item in place, keep a live sketch of the dam
// beside them and offer the item commands of their menu "辅助功能"; the
// complex dam also reads its geometry from a DXF drawing and lets the
// engineer place nodes and pick soil regions on the sketch.
//
// Choices:
// - Pages are children of the dialog laid over the tab controls' rectangles
//   (our tab controls are bars of tabs only); each page's host is the dialog.
// - A data file that cannot be written (save, mirror) is reported with the
//   path rather than passed over.
// - The calculate command stops with a message when the calculation book
//   cannot be created. The dam words of the book are put in on its decoded
//   text (never splitting a character), through a temporary file of its own.
// - After a calculation the report view shows the book and the drawing view
//   the calculation sketch. Without a report view (no frame), the book is
//   still expanded into rich text with its pictures.
// - The sketch window's pointer marks and tip box are drawn in its paint pass
//   from the dialog's picking state, not on the window's device context.
// - The live sketch keeps the engineer's zoom while picking (the window does
//   not refit at every paint); RedrawSketch fits it to the new drawing.
// - The calculation keeps the window answering (the slip searches poll the
//   event queue); meanwhile the input is locked and only 返回 and Cancel are
//   taken: they stop the search and the dialog closes when the calculation
//   has written its book.
// - DXF import limits (25 segments a slope, 200 nodes, 100 regions, 300 nodes
//   a region, start numbers on the outer boundary): see DxfGeometryDlg.h.
// - Picking a region keeps at most 300 nodes.
#pragma once

#include <memory>

namespace design_dialog { class StretchLayout; }

#include <vector>

#include "dialogs/DesignPages.h"
#include "dialogs/TreatmentPages.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CBase_SGT;
class CSettlementCalc;
class CSimpleDamData;
class CComplexDamData;
class QAction;

// The calculation's stop flag (stability/SlipCircle.h): cleared by the
// calculate command, set by 返回 and Cancel.
extern int g_bStopStability;

// Rewrites the road words of a dam calculation book as dam words: "路面",
// "路堤" and "路基" become "堤坝", then "铁路堤坝" goes back to "铁路路基". The
// file keeps its encoding. 1 (also for a missing file, which is left missing).
int ReplaceRoadTermsInReport(const char* reportPath);
// Copies source into target replacing every occurrence of search (UTF-8 texts;
// the file's own encoding is kept), left to right without overlaps; ASCII
// letters match without regard to case when matchCase is 0. The number of
// replacements; 0 when a file cannot be opened (nothing then written).
int ReplaceInFile(const char* source, const char* target, const char* search, const char* replacement,
                  int matchCase);

// The sketch window of the dam dialogs: the in-memory sketch and, in the
// complex dam, the pointer marks and tip box of picking on top.
class CDamSketchWnd : public CDxfWnd {
 public:
  std::function<void(CDC*)> m_overlay;  // drawn after the drawing in every paint
  void OnDraw(CDC* dc) override;
};

// A tab control's pages: pointers and captions (at most 30, 49 characters each).
struct DamPageList {
  static constexpr int kMax = 30;
  int m_nCount = 0;
  CSoftSoilPage* m_pPages[kMax] = {};
  char m_szCaption[kMax][50] = {};
  // Appends a page; 0 when the list is full.
  int Add(CSoftSoilPage* page, const char* caption);
  void Clear() { m_nCount = 0; }
};

// What both dam dialogs share.
class CDamDesignDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDC_SKETCH = 1000,
    IDC_TAB1 = 1008,
    IDC_TAB2 = 1010,
    IDC_PICTURE = 1014,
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
    ID_MIRROR = 32850,
    ID_SURVEY_IMPORT = 32851,
    ID_DXF_IMPORT = 32853,
  };
  // Index of the first tab control's pages.
  enum { kTabBasic = 0, kTabSlope, kTabWater, kTabSurcharge, kTabStages, kTabParam1, kTabParam2, kTabParam3,
         kTabParam4 };

  CDamDesignDlg(UINT templateId, CWnd* parent);
  ~CDamDesignDlg() override;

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
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;

  void CreatePages();
  void AddPage(CTabCtrl& tab, DamPageList& list, CSoftSoilPage* page, const char* caption);
  void BuildTreatmentTabs();
  void CreateSketchWindow();
  void RedrawSketch();
  // Places a listed page over its tab control (x 2, y 30, width - 4, height - 34).
  void PlacePage(CTabCtrl& tab, CSoftSoilPage* page);

  void OnTabChange(NMHDR* nm, LRESULT* result);
  void OnTabChange2(NMHDR* nm, LRESULT* result);
  LRESULT OnValueChanged(WPARAM wp, LPARAM lp);
  LRESULT OnPageChanged(WPARAM wp, LPARAM lp);

  void OnReadData();
  void OnSaveData();
  void OnViewDrawing();
  void OnViewReport();
  void OnCalculate();
  void OnAddTemplate();
  void OnMirror();
  void OnSurveyImport();
  void OnReturn();
  void OnSelChangeTarget();
  void OnOK() override {}
  void OnCancel() override;
  // 返回 and Cancel stop the slip search, except for a widening item.
  bool StopsSearch() const;

  // The item as the shared parts see it; set by the caller before the dialog runs.
  virtual CSimpleDamData* Item() const = 0;
  // The pages of the two soil-layer tabs.
  virtual CSoftSoilPage* DamLayerPage() = 0;
  virtual CSoftSoilPage* GroundLayerPage() = 0;

  // Scripting and checks.
  QAction* MenuAction(UINT id) const;
  CSoftSoilPage* PageOf(const char* caption);
  // Refreshes the page of that caption when it exists.
  void RefreshPage(const char* caption);
  void RefreshAllPages();
  // The report path of the last calculation and its result (-1 before any).
  CString m_strLastReport;
  int m_nLastCalcResult = -1;

  CEnTabCtrl m_Tab;
  CEnTabCtrl m_Tab2;
  CString m_strDescription;
  int m_nCalcTarget = 0;
  CBase_SGT* m_pSketch = nullptr;  // owned
  CButton m_PictureButton;
  CDamSketchWnd m_SketchWnd;

  CDamTreatmentPage m_BasicPage;
  CSlopeLinePage m_SlopePage;
  CWaterLinePage m_WaterPage;
  CSurchargePage m_SurchargePage;
  CStagePage m_StagePage;
  CCalcMethodPage m_ParamPage[4];
  CShallowTreatmentPage m_ShallowPage;
  CSandCushionPage m_CushionPage;
  CFlyAshPage m_FlyAshPage;
  CBermPage m_BermPage;
  CEmbankmentLayerPage m_ReinforcePage;
  CPreloadPage m_PreloadPage;
  CDrainPage m_DrainPage;
  CGranularPilePage m_GranularPage;
  CCementSoilPilePage m_CementPage;
  CRigidPilePage m_RigidPage;
  CVacuumPage m_VacuumPage;

  DamPageList m_List1;
  DamPageList m_List2;

 protected:
  // The differences between the two dialogs.
  virtual const char* Caption() const = 0;
  // The data-file type of the file dialogs; widening: the widening item's type when the item is one.
  virtual void FileTypes(CString& filter, CString& initialName, bool widening) const = 0;
  // The type the save command offers; the read type unless a dialog names its own.
  virtual void SaveFileTypes(CString& filter, CString& initialName) const { FileTypes(filter, initialName, true); }
  virtual int LoadItem(const char* path) = 0;
  // A new item of the dialog's class holding the item mirrored (null when the mirror failed).
  virtual CSimpleDamData* NewMirroredItem() const = 0;
  virtual int TemplateType() const = 0;
  virtual CSettlementCalc* NewCalculation() const = 0;
  virtual int RunCalculation(CSettlementCalc* calc, FILE* fp) = 0;
  virtual void BeforeSketch() {}
  // Whether the live sketch draws the working water lines.
  virtual int SketchWithWater() const { return 1; }
  virtual void OnSecondTabChanging() {}
  virtual void BuildMenu();
  void AddMenuItems(const std::vector<std::pair<const char*, UINT>>& items);
  void ShowSelectedPage(CTabCtrl& tab, DamPageList& list);
  // Pages, tabs, description, target, "计算" and the menu off while the calculation runs.
  void LockInput(bool locked);
  // The book as rich text without a report view.

  // While the calculation runs, 返回 and Cancel only stop it; the dialog closes afterwards.
  bool m_bCalculating = false;
  int m_nCloseAfterCalc = -1;
};

class CSimpleDamDlg : public CDamDesignDlg {
 public:
  enum { IDD = 241 };
  explicit CSimpleDamDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  CSimpleDamData* Item() const override { return m_pData; }
  CSoftSoilPage* DamLayerPage() override { return &m_FillPage; }
  CSoftSoilPage* GroundLayerPage() override { return &m_LayerPage; }

  CSimpleDamData* m_pData = nullptr;  // not owned
  CSpecialFillPage2 m_FillPage;
  CLayerDrainagePage m_LayerPage;

 protected:
  const char* Caption() const override { return "简单软土地基堤坝设计"; }
  void FileTypes(CString& filter, CString& initialName, bool widening) const override;
  int LoadItem(const char* path) override;
  CSimpleDamData* NewMirroredItem() const override;
  int TemplateType() const override { return 2; }
  CSettlementCalc* NewCalculation() const override;
  int RunCalculation(CSettlementCalc* calc, FILE* fp) override;
};

// Picking modes of the complex dam's sketch.
enum DamPickMode { kPickNone = 0, kPickNode = 1, kPickRegion = 2 };

class CComplexDamDlg : public CDamDesignDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 227 };
  // Cell-button codes of the polygon grids.
  enum : LPARAM { kCodeNodeCell = 200, kCodeRegionCell = 20080331 };
  // lParam of the 0x1601 the dialog sends itself after a node or region was placed.
  enum : LPARAM { kPlacedOnSketch = 1001 };
  explicit CComplexDamDlg(CWnd* parent = nullptr);

  CSimpleDamData* Item() const override;
  CComplexDamData* ComplexItem() const { return m_pData; }
  CSoftSoilPage* DamLayerPage() override { return &m_PolygonPage; }
  CSoftSoilPage* GroundLayerPage() override { return &m_LocatingPage; }

  // DXF import (command 32853).
  void OnImportDxfLayers();

  // Picking (message 0x1617 from the polygon page, 0x1680 from the sketch window).
  LRESULT OnCellButton(WPARAM wp, LPARAM lp);
  LRESULT OnSketchMouse(WPARAM wp, LPARAM lp);
  // 0x1601: lParam 1001 refreshes the dam-layer page only; the rest as both dialogs.
  LRESULT OnComplexPageChanged(WPARAM wp, LPARAM lp);
  // The point (m) moved onto the dam outline or its ground extensions; 1 when moved.
  int SnapToOutline(float& x, float& y) const;
  // The number of the node nearest to the point; the point becomes its position.
  int NearestNode(float& x, float& y) const;
  // Coordinates (m) of a node; unchanged when the number names no node.
  void GetPickNodeXY(int n, float& x, float& y) const;
  // The tip at the pointer: repaints the window, whose paint pass draws the marks and the box. 0 without a tip.
  int DrawPickTip(int dx, int dy, float x, float y);
  void DrawPointMark(CDC* dc, int dx, int dy);
  void DrawPickedNodes(CDC* dc);
  CString GetPickTipText(float x, float y) const;
  static CSize MeasureTipText(CDC* dc, const CString& text);
  // Ends a picking mode (page change of the second tab control).
  void EndPicking();

  CComplexDamData* m_pData = nullptr;  // not owned
  CPolygonLayerPage m_PolygonPage;
  CLocatingPointPage m_LocatingPage;

  // Picking state.
  int m_nPickMode = kPickNone;
  int m_bPickTip = 0;
  int m_nPickIndex = 1;
  float m_fPickX = 0, m_fPickY = 0;  // mode 2: the node nearest to the pointer (m)
  std::vector<int> m_aPicked;
  // The tip last drawn: its text, box (client pixels) and pointer.
  CString m_strTip;
  CRect m_rcTip;
  CPoint m_ptTip;
  bool m_bTipShown = false;

 protected:
  const char* Caption() const override { return "复杂软土地基堤坝设计"; }
  void FileTypes(CString& filter, CString& initialName, bool widening) const override;
  int LoadItem(const char* path) override;
  CSimpleDamData* NewMirroredItem() const override;
  int TemplateType() const override { return 3; }
  CSettlementCalc* NewCalculation() const override;
  int RunCalculation(CSettlementCalc* calc, FILE* fp) override;
  void BeforeSketch() override;
  void OnSecondTabChanging() override;
  void BuildMenu() override;
  // The tip box and marks in the sketch window's paint pass.
  void PaintOverlay(CDC* dc);
};

// The design dialogs as the item-type table runs them (modal on the data object).
int RunSimpleDamDialog(CSimpleDamData& item, CWnd* owner);
int RunComplexDamDialog(CComplexDamData& item, CWnd* owner);
