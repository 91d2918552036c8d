// The prefabricated-wall dialog: the wall's sketch beside five tabbed pages of
// grids, every one editing the caller's wall in place.
//
// Choices:
// - The kind comes from the wall itself: a wall is titled and calculated as the
//   kind it is whatever mode the caller passes, so the wrong calculation never
//   runs on a wall of the other class; the mode still files its templates.
// - The sketch is drawn from a copy of the wall, so a dialog left without an
//   edit leaves the wall (and its file) as it was.
// - Reading a data file keeps the item's own name and result names, so later
//   results still belong to the item and not to the file that was read.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "framex/buttonst.h"
#include "framex/entabctrl.h"
#include "framex/splitter.h"
#include "mfc/gui/afxgui.h"
#include "prew/ZpTables.h"

class CZpMainDlg;

// A page inside the dialog's tab control hosting its grids; it passes their
// notifications on to the dialog and keeps its grids laid out to its width.
class CZpPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  CZpPage(UINT id, const CRect& area, bool stacked = true) : CDialog(id), m_area(area), m_bStacked(stacked) {}
  // A grid over `rect` (page coordinates); `fit`: a two-column grid sized to its width.
  void Host(CZpTable* table, UINT id, const CRect& rect, bool fit);
  void Label(UINT id, const char* text, const CRect& rect) { m_labels.push_back({id, text, rect}); }
  void SetModel(CDTQ_XuanBi_ZP* m);
  BOOL CreateOver(CWnd* tabs);
  // The main dialog, the parent of the tab control the page lives in.
  CWnd* Dialog() const;
  void BuildLayout(CDialogLayout& l) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}  // Enter and Escape in a grid do not close anything
  void OnCancel() override {}
  void UpdateGrids();
  // Moves the grids onto their placeholders; the two-column grids fit their width and read their fields again.
  virtual void FitGrids();
  CZpTable* Grid(size_t i) const { return i < m_grids.size() ? m_grids[i].table : nullptr; }
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnCurrentRow(WPARAM wp, LPARAM lp);
  LRESULT OnCellButton(WPARAM wp, LPARAM lp);

 protected:
  virtual void RowChanging() {}
  virtual void RowChanged(int, CZpTable*) {}
  virtual void ButtonPressed(int) {}
  // The placeholders and labels stacked as laid out, each across the page's width.
  void StackToWidth();
  CRect m_area;
  bool m_bStacked;
  struct Slot {
    CZpTable* table;
    UINT id;
    CRect rect;
    bool fit;
  };
  struct Text {
    UINT id;
    CString text;
    CRect rect;
  };
  std::vector<Slot> m_grids;
  std::vector<Text> m_labels;
  std::vector<Text> m_holders;  // placeholders of other windows than grids
};

// The basic data beside a figure: of the lifting points for their rows, else of the wall.
class CZpBasicPage : public CZpPage {
 public:
  enum { IDD = 831, IDC_FIGURE = 8007 };
  explicit CZpBasicPage(const CRect& area) : CZpPage(IDD, area) { m_holders.push_back({IDC_FIGURE, "", kFigure}); }
  BOOL OnInitDialog() override;
  void BuildLayout(CDialogLayout& l) override;
  // The figure file for the row captioned so ("" when the wall type has none).
  static CString FigureFile(const CDTQ_XuanBi_ZP& m, const CString& caption);
  void ShowFigure(const CString& caption);
  void FitGrids() override;
  static const CRect kFigure;
  const CString& FigureShown() const { return m_strFigure; }
  CDxfWnd& Figure() { return m_figure; }
  CZpBasicTable m_tabBasic;

 protected:
  void RowChanged(int row, CZpTable* grid) override;

 private:
  CDxfWnd m_figure;
  std::unique_ptr<CVrMetaFile> m_pPicture;
  CString m_strFigure;
};

// The loads: the traffic as soil columns, the crowd, the impacts on the parapet and the earthquake.
class CZpLoadPage : public CZpPage {
 public:
  enum { IDD = 833 };
  explicit CZpLoadPage(const CRect& area);
  CZpImpactCountTable m_tabImpactCount;
  CZpImpactTable m_tabImpact;
  CZpSeismicTable m_tabSeismic;
  CZpSoilColumnCountTable m_tabSoilColumnCount;
  CZpSoilColumnTable m_tabSoilColumns;
  CZpCrowdTable m_tabCrowd;
};

// The overall stability: one grid where it stands, without a layout of its own.
class CZpStabilityPage : public CZpPage {
 public:
  enum { IDD = 233 };
  explicit CZpStabilityPage(const CRect& area);
  CZpStabilityTable m_tabStability;
};

class CZpLoadCombPage : public CZpPage {
 public:
  enum { IDD = 835, IDC_NOTE = 8019 };
  explicit CZpLoadCombPage(const CRect& area);
  BOOL OnInitDialog() override;
  CZpLoadCombTable m_tabComb;
  CZpLoadItemTable m_tabItems;

 protected:
  void RowChanging() override;
  void RowChanged(int row, CZpTable* grid) override;
};

// The weld legend: a window of its own beside the dialog while it is open.
class CZpWeldLegendDlg : public CDialog {
 public:
  enum { IDD = 836, IDC_FIGURE = 8018 };
  CZpWeldLegendDlg() : CDialog(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy) override;
  CDxfWnd& Figure() { return m_figure; }
  // Closed by the engineer, the legend goes, so the button opens it again at once.
  void OnCancel() override { DestroyWindow(); }

 private:
  CDxfWnd m_figure;
  std::unique_ptr<CVrMetaFile> m_pPicture;
};

class CZpMaterialPage : public CZpPage {
 public:
  enum { IDD = 834 };
  explicit CZpMaterialPage(const CRect& area) : CZpPage(IDD, area) {}
  ~CZpMaterialPage() override;
  bool LegendOpen() const { return m_pLegend && m_pLegend->m_hWnd; }
  CZpWeldLegendDlg* Legend() const { return m_pLegend.get(); }
  CZpFoundationTable m_tabFoundation;
  CZpMaterialTable m_tabMaterial;
  CZpSafetyTable m_tabSafety;

 protected:
  void ButtonPressed(int code) override;

 private:
  std::unique_ptr<CZpWeldLegendDlg> m_pLegend;
};

class CZpMainDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 830, IDC_SKETCH = 8000, IDC_TAB = 8001, IDC_SPLITTER = 8002, IDC_NAME = 8003, IDC_BUTTONS = 8004,
    IDC_NAME_LABEL = 8005,
    IDC_CALCULATE = 1, IDC_RETURN = 2,
    ID_READ = 8022, ID_SAVE = 8023, ID_CALCULATE = 8024, ID_RETURN = 8025, ID_TEMPLATE = 8026,
    IDI_CALCULATE = 838, IDI_RETURN = 839
  };
  // The tabs, in the order the engineer sees them.
  enum Page { kBasic, kLoads, kCombinations, kMaterials, kStability, kPages };

  CZpMainDlg(CDTQ_XuanBi_ZP* wall, int mode, CWnd* parent = nullptr);
  ~CZpMainDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The calculate command.
  void OnOK() override;
  void OnCancel() override;
  LRESULT DefWindowProc(UINT message, WPARAM wp, LPARAM lp) override;
  // The dialog's own operations a derived dialog may take over, in this order.
  // The dialog without a modal run, on no parent window.
  virtual BOOL Create();
  // The sketch window, the pages over the item and their tabs, the first sketch.
  virtual void InitPages();
  virtual void RefreshPages();
  void OnSize(UINT type, int cx, int cy) override;
  void OnReadData();
  void OnSaveData();
  void OnSaveTemplate();
  // The wheel zooms the sketch wherever the pointer is in the dialog.
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  // A page into the next slot of the tab table (at most kMaxTabs).
  void AddPage(const char* name, CZpPage* page);
  int TabCount() const { return m_nTabs; }
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  // The bar between the sketch and the pages moved, or the dialog changed size: the pages
  // and the buttons follow the tabs.
  LRESULT OnSplitterMoved(WPARAM wp, LPARAM lp);
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  CxSplitterWnd& Splitter() { return m_wndSplitter; }
  // The pages' side never gets narrower than its grids are laid out for.
  static constexpr int kMinPagesWidth = 400;

  void RedrawSketch();
  // The page of a tab (in tab order).
  CZpPage& GetPage(int page);
  CEnTabCtrl& Tabs() { return m_tab; }
  CDxfWnd& SketchWnd() { return m_dxfWnd; }
  CButtonST& ReturnButton() { return m_btnReturn; }
  CButtonST& CalculateButton() { return m_btnCalculate; }
  int SketchCount() const { return m_nSketches; }
  // The calculation and the title follow the wall's own class, whatever mode it came with.
  bool Counterfort() const { return dynamic_cast<const CDTQ_FuBi_ZP*>(m_pData) != nullptr; }

  // The grids, held by the pages (the book prints them again on their own copies).
  CZpBasicPage& Basic() { return m_pageBasic; }
  CZpLoadCombPage& Combinations() { return m_pageLoadComb; }
  CZpMaterialPage& Materials() { return m_pageMaterial; }
  CZpLoadPage& Loads() { return m_pageLoad; }
  CZpStabilityPage& Stability() { return m_pageStability; }

 private:
  // The book: head, sketch, the input as the grids show it, then the calculation's own pages.
  int Calculate();
  void TakeDescription();
  CString AskDataFile(BOOL open);
  void PlacePages();
  // The sketch beside the tab control and its buttons, for a client of cx by cy.
  void LayOutFrame(int cx, int cy);
  // The pages placed, their grids laid out and the page in view read again.
  void Relayout();
  CxSplitterWnd m_wndSplitter;
  CButtonST m_btnReturn;
  CButtonST m_btnCalculate;
  CEnTabCtrl m_tab;

 public:
  CString m_strDescription;
  int m_nMode;
  CDTQ_XuanBi_ZP* m_pData;

 private:
  CDxfWnd m_dxfWnd;
  std::unique_ptr<CBase_SGT> m_pSketch;  // the drawing the pane shows; let go of by the pane before it goes
  CZpBasicPage m_pageBasic;
  CZpLoadPage m_pageLoad;
  CZpMaterialPage m_pageMaterial;
  CZpLoadCombPage m_pageLoadComb;
  CZpStabilityPage m_pageStability;
  UINT_PTR m_nTimer = 0;
  static constexpr int kMaxTabs = 30;
  CZpPage* m_pTabPages[kMaxTabs] = {};
  int m_nTabs = 0;
  char m_szTabNames[kMaxTabs][50] = {};
  int m_nSketches = 0;
};
