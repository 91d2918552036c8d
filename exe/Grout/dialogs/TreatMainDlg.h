// The main input dialog of a treatment item: the sketch of the item on the
// left, redrawn after every edit it shows, and four tabbed pages of grids
// (地基处理, 基础, 土层, 造价、工期及其它) that edit the item in place; the
// item's file, template and result commands and the calculate command.
//
// Choices:
// - Each page is a child dialog of its own holding its grids and buttons; the
//   grids tell their page, and the page passes on to the dialog what the others
//   or the sketch depend on.
// - "计算" runs the item's input check and, when it passes, writes the book; a
//   refused input keeps the dialog open with the reason in the message window,
//   and only a book that was written is loaded into the report pane.
// - The menu's commands are buttons of the dialog (the layer gives dialogs no menus).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/TreatTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CTreatMainDlg;

// What the four pages share: a child dialog over the dialog's page area whose
// Enter and Esc do nothing, with the item it edits.
class CTreatPage : public CDialog {
 public:
  explicit CTreatPage(UINT id) : CDialog(id) {}
  void OnOK() override {}
  void OnCancel() override {}
  // The page's size, its grids and buttons (placed in the page's own coordinates).
  void BeginLayout(CDialogLayout& l) const;
  // Sends a page notice on to the main dialog.
  LRESULT Forward(UINT message, WPARAM wp = 0, LPARAM lp = 0);
  // Each page redraws what it shows from the item its own way.
  virtual void Refresh() = 0;
  CTreatItem* m_pItem = nullptr;
  CTreatMainDlg* m_pMain = nullptr;
};

class CTreatMethodPage : public CTreatPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 269,
    IDC_METHOD_GRID = 1018,
    IDC_LAYER_GRID = 1019,
    IDC_CAPACITY = 1153,
    IDC_SPACING = 1154,
    IDC_CUSHION_ANGLE = 1156,
    IDC_COMPOSITE_ANGLE = 1157,
    IDC_COMPOSITE_MODULI = 1158,
  };
  // The pile-capacity button's place, and how much higher it stands for the single-spacing layout.
  static constexpr int kCapacityTop = 82, kCapacityLift = 20;
  CTreatMethodPage() : CTreatPage(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  void UpdateButtons();
  // The composite formula each method's page is built with.
  void ForceCompositeFormula();
  void OnCapacity();
  void OnSpacing();
  void OnCushionAngle();
  void OnCompositeAngles();
  void OnCompositeModuli();
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM, LPARAM);
  // The single-pile capacity dialog for a method kind (3, 5, 6, 12) and, on the two-pile page, a pile.
  void RunCapacity(int code, int pile);

  CTreatMethodTable m_tabMethod;
  CCompositeLayerTable m_tabLayers;
};

class CTreatFoundationPage : public CTreatPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 267, IDC_FOUNDATION_GRID = 1018, IDC_LAYOUT_PICTURE = 1011 };
  CTreatFoundationPage() : CTreatPage(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // The grid redrawn and the layout picture chosen anew.
  void Refresh() override;
  // The picture of the layout and its symbols, by method, layout and foundation type.
  void UpdateLayoutPicture();
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);

  CTreatFoundationTable m_tabFoundation;
  CDxfWnd m_layoutWnd;
  std::unique_ptr<CBase_SGT> m_pLayout;
};

class CTreatSoilPage : public CTreatPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 271,
    IDC_SOIL_GRID = 1103,
    IDC_SOIL_LAYERS = 1104,
    IDC_SOIL_BEARING = 1105,
    IDC_COMPRESS_DEPTH = 1152,
    IDC_CORRECTION_TABLE = 1183,
  };
  CTreatSoilPage() : CTreatPage(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  void OnCompressionDepth();
  void OnCorrectionTable();
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);

  CTreatSoilTable m_tabSoil;
  CTreatLayerTable m_tabSoilLayers;
  CTreatLayerBearingTable m_tabSoilBearing;
};

class CTreatCostPage : public CTreatPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 276, IDC_COST_GRID = 1018, IDC_DRAWING_GRID = 1104 };
  CTreatCostPage() : CTreatPage(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);

  CTreatCostTable m_tabCost;
  CTreatDrawingTable m_tabDrawing;
};

class CTreatMainDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 268,
    IDC_SKETCH = 1000,
    IDC_TAB = 1007,
    IDC_RETURN = 1023,
    IDC_CALC = 1024,
    IDC_SAVE = 1027,
    IDC_READ = 1028,
    IDC_NAME = 1029,
    IDC_SHOW_DRAWING = 1030,
    IDC_SHOW_REPORT = 1031,
    IDC_TEMPLATE = 32846,
    IDC_COMPOSITE_TOOL = 1155,
  };
  static constexpr int kMaxPages = 30, kPageNameLength = 50;
  // Where the pages stand in the dialog, under the tabs.
  static constexpr int kPageLeft = 408, kPageTop = 78, kPageRight = 1028, kPageBottom = 580;

  CTreatMainDlg(CTreatItem& item, const std::string& baseName, CWnd* parent = nullptr);

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCalculate();
  void OnReturn();
  void OnReadData();
  void OnSaveData();
  void OnShowDrawing();
  void OnShowReport();
  void OnSaveTemplate();
  void OnCompositeTool();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  void CreatePages();
  void AddPage(const char* name, CTreatPage* page);
  void RedrawSketch();
  void RefreshPages();
  // Refreshes the page at a position of the page table.
  void RefreshPage(int tab);
  int PageCount() const { return m_nPages; }
  CTreatPage* Page(int tab) const { return tab >= 0 && tab < m_nPages ? m_pages[static_cast<size_t>(tab)].page : nullptr; }
  int CurrentPage() const { return m_tab.GetCurSel(); }
  // The composite moduli the method derives now become the ones layers follow.
  void NoteDerivedModuli();

  struct PageEntry {
    char name[kPageNameLength + 1] = {};
    CTreatPage* page = nullptr;
  };
  CTreatItem& m_item;
  std::string m_base;
  CEnTabCtrl m_tab;
  CDxfWnd m_sketchWnd;
  std::unique_ptr<CBase_SGT> m_pSketch;
  CString m_strName;
  std::array<PageEntry, kMaxPages> m_pages{};
  int m_nPages = 0;
  CTreatMethodPage m_methodPage;
  CTreatFoundationPage m_foundationPage;
  CTreatSoilPage m_soilPage;
  CTreatCostPage m_costPage;
  // The composite moduli as the method derived them before the last edit:
  // layers still holding them follow a change of zeta (Ra, the spacing, the
  // bearing coefficients), layers the engineer typed over keep his values.
  CTreatItem::CompositeModuli m_derivedModuli;
  int m_nSketches = 0;  // sketches drawn (how often the pane was redrawn)
};

// Runs the dialog on the item (the framework's design dialog of the item type).
int RunTreatMainDialog(CTreatItem& item, const std::string& baseName, CWnd* owner);

// Turns a book the item wrote into the stored calculation book: the report
// view reads it, puts its sketch and formula pictures in place and saves it
// back as rich text. False (and told) when it cannot be read or written.
bool FinishTreatBook(const CString& path);
