// The design dialogs of the three rock items: the simple planar and the complex
// planar dialog with their tab pages, and the wedge dialog with its two tables.
// Each shows the live sketch of its item beside the grids and an explanation
// picture below it, and calculates what the engineer entered.
//
// Choices:
// - The tables edit the item in place, so every way out of a dialog keeps
//   their edits; only the description waits for 返回 or 计算.
// - 计算 runs the item's headless calculation, which writes the sketch, the
//   book and its pictures as one set into the work folder; a refused or
//   failed calculation keeps the dialog open and the previous set in place.
// - The sketch and the picture keep fixed places, one above the other, so the
//   picture never covers the sketch whatever the dialog's size.
// - The explanation pictures are schematic drawings of the program's own; the
//   wedge sketch is a 3-D drawing shown through a projection from the
//   south-east above, so the block's faces and the slope read as in the field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rock_limits.h"
#include "tables/RockTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "stereodatakit/jsty.h"

// A tab page: a child dialog over the dialog's page area that hosts its tables.
// Each kind of page answers its tables' notices in its own way; the usual
// course (the sketch notice sent on with no parameters, the cells notice
// answered by rebuilding the page's own tables) is kept here for them to call.
class CRockPage : public CDialog {
 public:
  struct Table {
    CTableWnd* table;
    UINT id;
    CRect rect;  // in the page
  };
  struct Label {
    const char* text;
    CRect rect;
  };
  // What the tab control leaves a page below its row of tabs.
  static constexpr int kWidth = 396, kHeight = 490;
  explicit CRockPage(UINT id) : CDialog(id) {}
  void Host(CTableWnd* t, UINT id, const CRect& r) { m_tables.push_back({t, id, r}); }
  void AddLabel(const char* text, const CRect& r) { m_labels.push_back({text, r}); }
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  // The page's tables rebuild their rows from the item, in the tables' order.
  virtual void Refresh();
  const std::vector<Table>& Tables() const { return m_tables; }

 protected:
  // The notice sent on, synchronously, to the item dialog.
  LRESULT PassOn(UINT message, WPARAM wp, LPARAM lp);
  LRESULT PassSketchOn() { return PassOn(rock_tables::kSketchChanged, 0, 0); }
  // Each table over its placeholder, with the placeholder's rectangle and number, in the tables' order.
  void CreateTables();
  void HidePlaceholders();
  LRESULT RefreshOwnTables() {
    Refresh();
    return 0;
  }

  std::vector<Table> m_tables;
  std::vector<Label> m_labels;
};

// The complex item's basic page: the method and the face line.
class CRockBasicPage : public CRockPage {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CRockBasicPage(CRockComplexItem& item);
  LRESULT OnSketchChanged(WPARAM, LPARAM) { return PassSketchOn(); }
  LRESULT OnCellsChanged(WPARAM, LPARAM) { return RefreshOwnTables(); }
  CRockComplexItem* m_pItem;
  CRockMethodTable m_method;
  CRockFaceLineTable m_faceLine;
};

// The layer page sorts the control sections by their position.
class CRockLayerPage : public CRockPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_SORT = 1151 };
  explicit CRockLayerPage(CPlanarRockBase& item);
  void BuildLayout(CDialogLayout& l) override;
  // The tables, then the sort button, which needs two sections to sort.
  void Refresh() override;
  LRESULT OnSketchChanged(WPARAM, LPARAM) { return PassSketchOn(); }
  LRESULT OnCellsChanged(WPARAM, LPARAM) { return RefreshOwnTables(); }
  void OnSortSections();
  CPlanarRockBase& m_item;
  CRockLayerCountTable m_layerCount;
  CRockLayerTable m_layers;
  CRockSectionCountTable m_sectionCount;
  CRockSectionTable m_sections;
};

// The rock mass: its counts and water change the other pages' cells too, so
// both notices go on to the dialog as the tables sent them.
class CRockMassPage : public CRockPage {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CRockMassPage(CRockComplexItem& item);
  LRESULT OnSketchChanged(WPARAM wp, LPARAM lp) { return PassOn(rock_tables::kSketchChanged, wp, lp); }
  LRESULT OnCellsChanged(WPARAM wp, LPARAM lp) { return PassOn(rock_tables::kCellsChanged, wp, lp); }
  CRockComplexItem* m_pItem;
  CRockUnitSettingsTable m_unitSettings;
  CRockUnitTable m_units;
  CRockInnerPlaneTable m_innerPlanes;
  CRockUnitLoadTable m_unitLoads;
};

// The complex item's anchors and their factors.
class CRockComplexAnchorPage : public CRockPage {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CRockComplexAnchorPage(CRockComplexItem& item);
  BOOL OnInitDialog() override;
  LRESULT OnSketchChanged(WPARAM, LPARAM) { return PassSketchOn(); }
  LRESULT OnCellsChanged(WPARAM, LPARAM) { return RefreshOwnTables(); }
  CRockComplexItem* m_pItem;
  CRockAnchorFactorTable m_anchorFactors;
  CRockAnchorTable m_anchors;
};

// The simple item's basic page: its choices change the other pages' cells,
// so the dialog rebuilds them all.
class CRockPlaneBasicPage : public CRockPage {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CRockPlaneBasicPage(CRockPlaneItem& item);
  LRESULT OnSketchChanged(WPARAM, LPARAM) { return PassSketchOn(); }
  LRESULT OnCellsChanged(WPARAM, LPARAM) { return PassOn(rock_tables::kCellsChanged, 0, 0); }
  CRockPlaneItem* m_pItem;
  CRockPlaneBasicTable m_basic;
  CRockFaceLineTable m_faceLine;
};

// The simple item's anchors and their design.
class CRockPlaneAnchorPage : public CRockPage {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CRockPlaneAnchorPage(CRockPlaneItem& item);
  LRESULT OnSketchChanged(WPARAM, LPARAM) { return PassSketchOn(); }
  LRESULT OnCellsChanged(WPARAM, LPARAM) { return RefreshOwnTables(); }
  CRockPlaneItem* m_pItem;
  CRockAnchorDesignTable m_anchorDesign;
  CRockAnchorTable m_anchors;
};

// What the three dialogs share.
class CRockItemDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDC_SKETCH = 1000, IDC_PICTURE = 1011, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1024, IDC_RETURN = 1023,
    IDC_READ = 1028, IDC_SAVE = 1027, IDC_SHOW_DRAWING = 1030, IDC_SHOW_BOOK = 1031, IDC_TEMPLATE = 32846,
    IDC_SETTINGS = 32855,
  };
  // The page windows with their tab captions, as they were created.
  struct PageList {
    struct Entry {
      char caption[50];
      CRockPage* page;
    };
    int count = 0;
    Entry entries[30] = {};
  };

  CRockItemDlg(UINT id, CJsBaseData& item, CWnd* parent) : CDialog(id, parent), m_data(item) {}
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnReturn();
  void OnCalculate();
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  LRESULT OnCellsChanged(WPARAM, LPARAM);
  LRESULT OnSketchMouse(WPARAM, LPARAM) { return 0; }
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  // Reads the item from a data file the engineer picks; the item keeps its own result names.
  void OnReadData();
  void OnSaveData();
  void OnShowDrawing();
  void OnShowBook();
  void OnStoreTemplate();
  virtual void OnSettings() {}
  // The menu "辅助功能", with the popup "计算设置" while the settings are offered.
  void SetItemMenu();
  void ShowSettingsMenu(bool show);

  void RedrawSketch();
  void UpdatePicture();
  void ShowPage(int page);
  int CurrentPage() const { return m_nPage; }
  void RefreshAllTables();
  // A created page and its caption into the page list (a full list takes no more).
  void RegisterPage(const char* caption, CRockPage* page);
  // The listed page as the last tab, laid on the tab control below its row of tabs.
  void AddPage(int index);
  const DXF* Sketch() const { return m_sketchWnd.m_pDxf; }
  // The explanation picture shown: 271, 272, 278, 377 or 378.
  int Picture() const { return m_nPicture; }
  std::vector<CRockPage*> m_pages;
  PageList m_pageList;

 protected:
  // Each planar dialog creates its pages in tab order and lists them with their captions.
  virtual void CreatePages() {}
  void PlaceCommon(CDialogLayout& l, const char* caption, bool tabs);
  virtual void DrawSketch(CDXF_3D& drawing) = 0;
  // What the item's structure can have, checked before a calculation runs.
  virtual CInputLimits InputLimits() const = 0;
  virtual bool IsSpatial() const { return false; }
  virtual int PictureOfPage(int page) const = 0;
  // The checks before anything is written (they show their own messages), then the calculation.
  virtual int CheckInput() = 0;
  virtual int Calculate(const char* workPath) = 0;
  virtual void RefreshTables() {}
  // The tables brought in step with a data file just read.
  virtual void RefreshAfterReading() { RefreshAllTables(); }
  virtual void AfterPictureUpdate() {}
  // The data file's pattern and filter name, and the item type a template is stored as.
  virtual const char* FilePattern() const = 0;
  virtual const char* FileFilterName() const = 0;
  virtual int TemplateType() const = 0;

  CJsBaseData& m_data;
  CString m_strName;
  CEnTabCtrl m_tab;
  CDxfWnd m_sketchWnd;
  CDxfWnd m_pictureWnd;
  std::unique_ptr<CDXF_3D> m_pSketch;   // as the item drew it
  std::unique_ptr<CBase_SGT> m_pShown;  // what the window shows
  std::unique_ptr<CBase_SGT> m_pPictureDrawing;
  int m_nPicture = 271;
  int m_nPage = 0;
  bool m_bSettingsMenu = false;
};

class CRockPlaneDlg : public CRockItemDlg {
 public:
  enum { IDD = 221 };
  CRockPlaneDlg(CRockPlaneItem& item, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CRockPlaneItem& m_item;
  CInputLimits InputLimits() const override { return PlaneLimits(m_item); }
  CRockPlaneBasicPage m_basicPage;
  CRockLayerPage m_layerPage;
  CRockPlaneAnchorPage m_anchorPage;

 protected:
  void CreatePages() override;
  void DrawSketch(CDXF_3D& drawing) override { m_item.DrawSlope(&drawing, 0); }
  int PictureOfPage(int page) const override { return page == 1 ? 272 : 271; }
  int CheckInput() override { return m_item.CheckInput(); }
  int Calculate(const char* workPath) override;
  const char* FilePattern() const override { return "*.SKZ"; }
  const char* FileFilterName() const override { return "岩质边坡简单平面稳定分析数据文件(*.SKZ)"; }
  int TemplateType() const override { return 0; }
};

class CRockComplexDlg : public CRockItemDlg {
 public:
  enum { IDD = 222 };
  CRockComplexDlg(CRockComplexItem& item, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CRockComplexItem& m_item;
  CInputLimits InputLimits() const override { return ComplexLimits(m_item); }
  CRockBasicPage m_basicPage;
  CRockLayerPage m_layerPage;
  CRockMassPage m_massPage;
  CRockComplexAnchorPage m_anchorPage;

 protected:
  void CreatePages() override;
  void DrawSketch(CDXF_3D& drawing) override { m_item.DrawSlope(&drawing, 0); }
  int PictureOfPage(int page) const override;
  int CheckInput() override { return m_item.CheckInput(); }
  int Calculate(const char* workPath) override;
  const char* FilePattern() const override { return "*.PKZ"; }
  const char* FileFilterName() const override { return "岩质边坡复杂平面稳定分析数据文件(*.PKZ)"; }
  int TemplateType() const override { return 1; }
  // The improved Sarma method's iteration is chosen only where it searches a factor.
  void AfterPictureUpdate() override;
  void OnSettings() override;
  // The anchors take part in the general method only: other methods leave the anchor page as it was.
  void RefreshAfterReading() override;
};

// The iteration of the improved Sarma safety factor: 0 bisection, 1 Newton.
class CIterationMethodDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 296, IDC_BISECTION = 1155, IDC_NEWTON = 1156 };
  explicit CIterationMethodDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Radio(dx, IDC_BISECTION, m_nMethod); }
  // A click chooses at once.
  void OnBisection() { m_nMethod = 0; }
  void OnNewton() { m_nMethod = 1; }
  int m_nMethod = 1;
};

class CRockWedgeDlg : public CRockItemDlg {
 public:
  enum { IDD = 368, IDC_TABLE = 1103, IDC_PLANES = 1104, IDC_PROJECTION = 1153 };
  CRockWedgeDlg(CRockWedgeItem& item, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CRockWedgeItem& m_item;
  CInputLimits InputLimits() const override { return WedgeLimits(m_item); }
  CRockWedgeTable m_table;
  CRockWedgePlaneTable m_planes;

 protected:
  void DrawSketch(CDXF_3D& drawing) override { m_item.Draw(&drawing); }
  bool IsSpatial() const override { return true; }
  int PictureOfPage(int) const override { return 377; }
  int CheckInput() override { return m_item.CheckCrackDistance(); }
  int Calculate(const char* workPath) override;
  void RefreshTables() override;
  const char* FilePattern() const override { return "*.WDG"; }
  const char* FileFilterName() const override { return "岩质边坡楔形体稳定分析数据文件(*.WDG)"; }
  int TemplateType() const override { return 2; }
};

// Run the dialogs modally on the program's items; the dialog's result.
int RunRockPlaneDialog(CRockPlaneItem& item, CWnd* owner);
int RunRockComplexDialog(CRockComplexItem& item, CWnd* owner);
int RunRockWedgeDialog(CRockWedgeItem& item, CWnd* owner);

// Draws the explanation picture into the canvas (texts in style "HZ").
void DrawRockPicture(int picture, CBase_SGT& canvas);
