// The main input dialog of a treatment item: the sketch of the item on the
// left, redrawn after every edit it shows, and four tabbed pages of grids
// (地基处理, 基础, 土层, 造价、工期及其它) that edit the item in place; the
// item's file, template and result commands and the calculate command.
//
// Choices:
// - A page is the set of grids (and their buttons) shown together under its
//   tab; the grids are children of the dialog, so their notices reach it directly.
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
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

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
    // The grids' placeholders.
    IDC_METHOD_GRID = 1100,
    IDC_LAYER_GRID = 1101,
    IDC_FOUNDATION_GRID = 1110,
    IDC_LAYOUT_PICTURE = 1011,
    IDC_SOIL_GRID = 1120,
    IDC_SOIL_LAYERS = 1121,
    IDC_SOIL_BEARING = 1122,
    IDC_COST_GRID = 1130,
    IDC_DRAWING_GRID = 1131,
    // The ">" buttons beside the grids.
    IDC_CAPACITY = 1153,
    IDC_SPACING = 1154,
    IDC_CUSHION_ANGLE = 1156,
    IDC_COMPOSITE_ANGLE = 1157,
    IDC_COMPOSITE_MODULI = 1158,
    IDC_COMPRESS_DEPTH = 1152,
    IDC_CORRECTION_TABLE = 1183,
  };
  static constexpr int kPages = 4;
  // The pages in their order for the item's tab order 0 (kinds: method, foundation, soil, cost).
  static constexpr const char* kPageNames[kPages] = {"地基处理", "基础", "土层", "造价、工期及其它"};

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
  // The buttons of the method page.
  void OnCapacity();
  void OnSpacing();
  void OnCushionAngle();
  void OnCompositeAngles();
  void OnCompositeModuli();
  // The buttons of the soil page.
  void OnCompressionDepth();
  void OnCorrectionTable();
  void UpdateButtons();
  // The composite formula each method's page is built with.
  void ForceCompositeFormula();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM, LPARAM);
  void RedrawSketch();
  // The foundation page's picture of the layout and its symbols.
  void UpdateLayoutPicture();
  void RefreshPages();
  void ShowPage(int tab);
  // The page kind (0 method, 1 foundation, 2 soil, 3 cost) under the tab.
  int PageKind(int tab) const { return m_kinds[static_cast<size_t>(tab)]; }
  int CurrentPage() const { return m_nPage; }
  std::vector<CTreatTable*> Grids(int kind);
  std::vector<UINT> Buttons(int kind) const;
  // The single-pile capacity dialog for a method kind (3, 5, 6, 12) and, on the two-pile page, a pile.
  void RunCapacity(int code, int pile);

  CTreatItem& m_item;
  std::string m_base;
  CEnTabCtrl m_tab;
  CDxfWnd m_sketchWnd;
  std::unique_ptr<CBase_SGT> m_pSketch;
  CDxfWnd m_layoutWnd;
  std::unique_ptr<CBase_SGT> m_pLayout;
  CString m_strName;
  CTreatMethodTable m_tabMethod;
  CCompositeLayerTable m_tabLayers;
  CTreatFoundationTable m_tabFoundation;
  CTreatSoilTable m_tabSoil;
  CTreatLayerTable m_tabSoilLayers;
  CTreatLayerBearingTable m_tabSoilBearing;
  CTreatCostTable m_tabCost;
  CTreatDrawingTable m_tabDrawing;
  std::array<int, kPages> m_kinds{0, 1, 2, 3};
  int m_nPage = 0;
  // The composite moduli as the method derived them before the last edit:
  // layers still holding them follow a change of zeta (Ra, the spacing, the
  // bearing coefficients), layers the engineer typed over keep his values.
  CTreatItem::CompositeModuli m_derivedModuli;
  int m_nSketches = 0;  // sketches drawn (how often the pane was redrawn)
};

// Runs the dialog on the item (the framework's design dialog of the item type).
int RunTreatMainDialog(CTreatItem& item, const std::string& baseName, CWnd* owner);
