// The classic soil-nail wall dialog: the wall's sketch beside six tabbed pages
// of grids, and the item's commands (read and save a data file, calculate, the
// exchange files of the pit-support and slope stability programs).
//
// Choices:
// - Each tab is a child page that hosts its grids and its own controls (the soil
//   page's box and bond reference, the nail page's pipes and anchor calculator,
//   the external-stability picture); every grid edits the wall in place.
// - A read or a save that fails is told in a box, and then nothing changes:
//   neither the wall, nor the caption, nor the result names.
// - Whatever file the wall was read from or saved to, it keeps the item's own
//   result names (rebuilt from the item's base name).
// - "计算" runs the design or the check as the wall's target says; only a run
//   that went to its end loads the book into the report pane and closes the dialog.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/NailerPage.h"
#include "dialogs/NailerTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "mfc/gui/tooltip.h"
#include "nalc/drivers.h"

// A page of the classic wall: its grids held by value over the placeholders of its
// resource, the wall they edit, and a tool tip that sees every key the page translates.
class CTDQPage : public CNailerPage {
  DECLARE_MESSAGE_MAP()
 public:
  CTDQPage(UINT id, const CRect& area) : CNailerPage(id, area) {}
  // Every grid of the page rebuilds its cells from the wall, in the page's order.
  virtual void UpdatePageGrids() = 0;
  // The page's grids in the order they are made; nullptr past the last.
  virtual CNailerTable* Grid(int slot) = 0;
  // The grids are given the wall before they are made; the tip is the dialog's.
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // A table update rebuilds this page's grids only.
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  // The wall the page's grids and controls edit, the dialog's.
  nalc::CTDQData* m_pData = nullptr;
  CToolTipCtrl m_tip;

 protected:
  // A control of the page's own, placed like the grids in the dialog's coordinates.
  void PlaceOwn(CDialogLayout& l, CtlKind kind, UINT id, const char* caption, const CRect& rect, DWORD style = 0);
  // Hosts the page's grids over their placeholders of page `page` of the dialog.
  void HostGrids(int page);
};

// "基本": the pit, the slope lines and the surcharges. An edit here may change what
// every page shows (the code, the counts), so its table update goes on to the dialog,
// which rebuilds them all.
class CTDQPageJiBen : public CTDQPage {
  DECLARE_MESSAGE_MAP()
 public:
  CTDQPageJiBen();
  void UpdatePageGrids() override;
  CNailerTable* Grid(int slot) override;
  CTabJiBenCanShu m_tabJiBen;
  CTabJiKengChaoZai m_tabChaoZai;
  CTabPoXian m_tabPoXian;
};

// "土层": the layers, the box for reinforced soil inside the pit and the bond reference.
class CTDQPageTuCeng : public CTDQPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_JIAGU = 1160, IDC_BOND = 1211 };
  CTDQPageTuCeng();
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The rows, then the bond reference's caption, which follows the code.
  void UpdatePageGrids() override;
  CNailerTable* Grid(int slot) override;
  void UpdateBondButton();
  // The box turns the wall's flag; the block's row opens or shows "---" with it.
  void OnRenGongJiaGu();
  void OnMoZuLiTable();
  // The box's state, the wall's flag as the dialog found it.
  int m_bRenGongJiaGu = 0;
  CButton m_btnMoZuLi;
  CTabTuCengGeShu m_tabTuCengGeShu;
  CTabTuCeng m_tabTuCeng;
  CTabRenGongJiaGu m_tabJiaGu;
};

// "土钉锚杆": the nails, the anchors and the grouted pipes' dialog.
class CTDQPageNailer : public CTDQPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_PIPES = 1176 };
  CTDQPageNailer();
  void BuildLayout(CDialogLayout& l) override;
  void UpdatePageGrids() override;
  CNailerTable* Grid(int slot) override;
  // "花管": the pipe dialog; the sketch then shows the edited pipes.
  void OnHuaGuan();
  // An anchor's tension cell button: the bar calculator, then the page's grids show it.
  LRESULT OnTableNote(WPARAM wp, LPARAM lp);
  // The bar calculator of anchor `index` (from 0): 1 when confirmed.
  int CalculateAnchorTension(int index);
  CTabNailerShu m_tabNailerShu;
  CTabNailer m_tabNailer;
  CTabMaoGanShu m_tabMaoGanShu;
  CTabMaoGan m_tabMaoGan;
};

// "内部稳定": the search's other parameters over the slip circles of the check.
class CTDQPageNeiBu : public CTDQPage {
 public:
  CTDQPageNeiBu();
  void UpdatePageGrids() override;
  CNailerTable* Grid(int slot) override;
  CTabYuanHuSlipcal m_tabYuanHu;
  CTabQiTaCanShu m_tabQiTaCanShu;
};

// "外部稳定": the block as a gravity wall with the quantities its grid asks for.
class CTDQPageWaiBu : public CTDQPage {
 public:
  enum { IDC_PICTURE = 1175 };
  CTDQPageWaiBu();
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void UpdatePageGrids() override;
  CNailerTable* Grid(int slot) override;
  CButton m_btnPicture;  // takes no input
  CTabWaiBuSlipcal m_tabWaiBu;
};

// "其它": the safety factors over the face layer.
class CTDQPageQiTa : public CTDQPage {
 public:
  CTDQPageQiTa();
  void UpdatePageGrids() override;
  CNailerTable* Grid(int slot) override;
  CTabAnQuanXiShu m_tabAnQuan;
  CTabMianCeng m_tabMianCeng;
};

class CTDQDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 221, IDC_SKETCH = 1000, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1222, IDC_RETURN = 1023,
    IDC_READ = 1028, IDC_SAVE = 1027, IDC_VIEW_DRAWING = 1030, IDC_VIEW_REPORT = 1031, IDC_TEMPLATE = 32846,
    IDC_FEM = 32863, IDC_READ_DYD = 32864, IDC_WRITE_DYD = 32866, IDC_WRITE_WD1 = 32867,
    IDC_SPARE = 1011
  };
  // The file dialogs' flag asking for a Help button: carried, though the Qt dialog shows none.
  static constexpr DWORD kShowHelp = 0x0010;
  static constexpr int kPages = 6;
  static constexpr int kSlots = 4;
  // The placeholder a page's grid stands on, and so the grid's own id on its page.
  static UINT GridId(int page, int slot) {
    static const UINT ids[kPages][kSlots] = {{1018, 1105, 1104, 0}, {1103, 1104, 1105, 0}, {1103, 1104, 1019, 1105},
                                             {1019, 1104, 0, 0},     {1018, 0, 0, 0},       {1018, 1105, 0, 0}};
    return page >= 0 && page < kPages && slot >= 0 && slot < kSlots ? ids[page][slot] : 0;
  }

  // `baseName`: the item's base name ("&TDQ_0001"), from which its result names come.
  CTDQDlg(nalc::CTDQData& data, const std::string& baseName, CWnd* parent = nullptr);
  ~CTDQDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnReturn();
  void OnCalculate();
  void OnReadData();
  void OnSaveData();
  void OnViewDrawing() { EndDialog(IDOK); }
  void OnViewReport();
  void OnAddTemplate();
  void OnReadKova();
  void OnWriteKova();
  void OnWriteSlipcal();
  // "计算位移-有限元法": only a wall that passes its own check opens the dialog.
  void OnFemDisplacement();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  LRESULT OnSketchUpdate(WPARAM, LPARAM);

  // The menu "辅助功能" over the item's file, results, template library, calculation,
  // displacement, exchange files and return.
  void InstallMenu();
  // The drawing window over the rectangle of its placeholder.
  void CreateSketchWnd();
  // Each page given the wall, made and registered with its title, then added as a tab.
  void CreatePages();
  // A tab for `page` after the last, the page over the room under the tabs.
  void AddPage(const char* title, CTDQPage* page);
  void ShowPage(int page);
  void UpdateAllPages();
  void RedrawSketch();
  CNailerTable* PageTable(int page, int slot);
  // The drivers of the two runs; a test may replace the wizard.
  nalc::NailerWizard* m_pWizard = nullptr;

  nalc::CTDQData* m_pData;  // the wall edited in place, not owned
  std::string m_strBase;
  CString m_strShuoMing;
  CEnTabCtrl m_tab;
  // The six pages.
  CTDQPageJiBen m_pageJiBen;
  CTDQPageTuCeng m_pageTuCeng;
  CTDQPageNailer m_pageNailer;
  CTDQPageNeiBu m_pageNeiBu;
  CTDQPageWaiBu m_pageWaiBu;
  CTDQPageQiTa m_pageQiTa;
  // The page list: the registered pages in the order of their tabs, each with its tab's title.
  static constexpr int kMaxPages = 30;
  std::array<CTDQPage*, kMaxPages> m_pPages{};
  char m_szTitles[kMaxPages][50]{};
  int m_nPages = 0;
  std::unique_ptr<CBase_SGT> m_pDxf;  // the drawing the pane shows, outlives the pane
  CDxfWnd m_dxfWnd;
  int m_nSketches = 0;  // drawn so far (a redraw the engineer cannot see is still counted)

  // The design or the check as the wall's target says, and the book kept with its
  // pictures in place: 1 when it came to its end, 0 when refused or cancelled
  // (the driver has said why), -1 when the book could not be kept.
  static int Calculate(nalc::CTDQData& w, nalc::NailerWizard* wizard);

 private:
  void RegisterPage(const char* title, CTDQPage* page);
  int RunDriver();
  // initialDir null: the dialog starts where the preset name points.
  CString AskFile(BOOL open, const char* filter, const char* pattern, const char* defExt, DWORD flags,
                  const char* initialDir);
};

// "花管参数": the grouted pipes inside the pit and at the slope top.
class CHuaGuanDlg : public CDialog {
 public:
  enum { IDD = 297, IDC_INSIDE_COUNT = 1103, IDC_INSIDE = 1104, IDC_OUTSIDE_COUNT = 1019, IDC_OUTSIDE = 1105 };
  explicit CHuaGuanDlg(nalc::CTDQData& data, CWnd* parent = nullptr) : CDialog(IDD, parent), m_data(data) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // Esc does nothing: the pipes are edited in place and kept.
  void OnCancel() override {}
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;
  // Every grid of the dialog rebuilds its cells from the wall, in the order they stand.
  void UpdatePageGrids();
  nalc::CTDQData& m_data;
  CToolTipCtrl m_tip;
  CTabHuaGuanNeiShu m_insideCount;
  CTabHuaGuanWaiShu m_outsideCount;
  CTabHuaGuanNei m_inside;
  CTabHuaGuanWai m_outside;
};

// The bond-strength reference: the ultimate bond of soil nails by soil kind and state.
class CDingTuMoZuLiDlg : public CDialog {
 public:
  enum { IDD = 344, IDC_TABLE = 1025, IDC_CODE = 1217, IDC_TITLE = 1218 };
  static constexpr int kTables = 4;
  // Made without a parent: the caller chooses the table in m_nTable and runs it.
  CDingTuMoZuLiDlg() : CDialog(IDD) {}
  // The button caption of table i, "" for a code without a table.
  static const char* ButtonText(int table);
  int m_nTable = 0;
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  CListCtrl m_list;
  CString m_strCode, m_strTitle;  // the lines over the list, empty for no table
};

// The bar of an anchor or nail: its area and its design resistance (As · fy).
struct BarResistance {
  int count = 1;
  float diameter = 6.0f;   // mm
  float fy = 270.0f;       // N/mm2
  float Area() const;      // mm2
  float Force() const;     // kN
};

// The wall's result names from the item's base name ("&TDQ_0001"), keeping its item name.
void SetOwnResultNames(nalc::CTDQData& w, const char* baseName);

// Runs the dialog on the item whose results go under baseName.
int RunClassicWallDialog(nalc::CTDQData& data, const std::string& baseName, CWnd* owner);
