// The pile-anchor analysis dialog: the model's sketch beside eight tabbed pages
// of grids, every one editing the caller's model in place.
//
// Choices:
// - A page is a child dialog over the page area that hosts its grids and passes
//   their notifications on; the dialog decides which pages follow a change.
// - The tab of the plates or the wall is renamed when the support type changes;
//   its page stays as it is (no page is made again).
// - Reading a model file keeps the item's own result names, so later results
//   still belong to the item and not to the file that was read.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "capz/ZmTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CZmPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  // `forwardCodes`: the change codes the page passes on to the dialog (none: all).
  // `tag`: when not 0, the page passes changes on with it in place of their lParam,
  // so the dialog knows them from this page.
  CZmPage(UINT id, const CRect& area, std::vector<int> forwardCodes = {}, LPARAM tag = 0)
      : CDialog(id), m_area(area), m_forward(std::move(forwardCodes)), m_tag(tag) {}
  // A grid over `rect`, in the page's own coordinates.
  template <class Base>
  void Host(CZmGrid<Base>* table, UINT id, const CRect& rect) {
    m_grids.push_back({table, [table](CCapdesignData* m) { table->m_pData = m; }, id, rect});
  }
  // A grid bound to something other than the model: its owner binds it.
  void Host(CEasyTableWnd* table, UINT id, const CRect& rect) { m_grids.push_back({table, nullptr, id, rect}); }
  // A button of the page and what it does.
  void AddCommand(UINT id, const char* text, const CRect& rect, std::function<void()> action) {
    m_commands.push_back({id, text, rect, std::move(action)});
  }
  // A placeholder the page's owner puts a window over (a drawing, a figure).
  void AddFrame(UINT id, const CRect& rect) { m_frames.push_back({id, rect}); }
  // A caption of the page: a static text, or a group box around some of its grids
  // (laid out beneath them, so that they keep their clicks).
  void AddCaption(UINT id, CtlKind kind, const char* text, const CRect& rect) {
    m_captions.push_back({id, kind, text, rect});
  }
  // Decides, for a change the page's grids tell (code, sender), whether the page passes
  // it on; in place of the list of codes. The page's grids are refreshed either way.
  void OnChanges(std::function<bool(WPARAM, LPARAM)> decide) { m_decide = std::move(decide); }
  // What a button inside a cell of the page's grids does (row, column, button code).
  void OnCellButtons(std::function<void(int, int, int)> action) { m_cellButton = std::move(action); }
  LRESULT OnCellButton(WPARAM wp, LPARAM lp);
  void SetModel(CCapdesignData* m);
  BOOL CreateOver(CWnd* dialog);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}  // Enter in a grid does not close the dialog
  void OnCancel() override {}
  // Refreshes the grids, then what the owner asked to follow them.
  void UpdateGrids();
  void AfterRefresh(std::function<void()> action) { m_afterRefresh = std::move(action); }
  // A page whose changes concern its own grids only: it passes none on.
  void KeepChanges() { m_bKeep = true; }
  // A page that passes every change on under one code, whatever its grid said.
  void PassChangesAs(int code) { m_nPassAs = code; }
  // A page that refreshes its own grids before it passes a change on.
  void RefreshBeforePassing() { m_bRefreshFirst = true; }
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // A page made larger than laid out (the dialog maximised): its grids and
  // frames keep their places in proportion and grow with it; buttons keep
  // their size.
  void OnSize(UINT type, int cx, int cy) override;

 private:
  std::vector<std::pair<CWnd*, CRect>> m_homes;  // where the layout put each control
  double m_fWiden = 1.0;                          // the grids' columns over their laid-out widths
  struct Command {
    UINT id;
    CString text;
    CRect rect;
    std::function<void()> action;
  };
  std::vector<Command> m_commands;
  std::vector<std::pair<UINT, CRect>> m_frames;
  struct Caption {
    UINT id;
    CtlKind kind;
    CString text;
    CRect rect;
  };
  std::vector<Caption> m_captions;
  std::function<void(int, int, int)> m_cellButton;
  std::function<void()> m_afterRefresh;
  bool m_bKeep = false;
  bool m_bRefreshFirst = false;
  int m_nPassAs = -1;
  std::function<bool(WPARAM, LPARAM)> m_decide;
  struct Slot {
    CEasyTableWnd* table;
    std::function<void(CCapdesignData*)> bindModel;
    UINT id;
    CRect rect;
  };
  CRect m_area;
  std::vector<int> m_forward;
  LPARAM m_tag;
  std::vector<Slot> m_grids;
};

// The custom loads of the load page, each in a modal dialog of its own on the
// model: the number of loads over the loads themselves; "返回" keeps the edits.
class CZmCustomLoadDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_COUNT = 2012, IDC_LOADS = 2013 };
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnIgnored(WPARAM, LPARAM) { return 0; }
  CZmTable& CountGrid() { return *m_pCount; }
  CZmTable& LoadGrid() { return *m_pLoads; }

 protected:
  CZmCustomLoadDlg(UINT id, CCapdesignData* model, CZmTable& count, CZmTable& loads, CSize size, CWnd* parent);
  virtual CString Title() const = 0;
  CCapdesignData* m_pData;

 private:
  CZmTable* m_pCount;
  CZmTable* m_pLoads;
  CSize m_size;
};

class CZmPileTopLoadDlg : public CZmCustomLoadDlg {
 public:
  enum { IDD = 32504 };
  explicit CZmPileTopLoadDlg(CCapdesignData* model, CWnd* parent = nullptr);
  CZmZhuangDingHeZaiShuTableWnd m_count;
  CZmZhuangDingHeZaiTableWnd m_loads;

 protected:
  CString Title() const override { return "桩顶自定义荷载"; }
};

class CZmWallLoadDlg : public CZmCustomLoadDlg {
 public:
  enum { IDD = 32522 };
  explicit CZmWallLoadDlg(CCapdesignData* model, CWnd* parent = nullptr);
  CZmQiangHeZaiShuTableWnd m_count;
  CZmQiangHeZaiTableWnd m_loads;

 protected:
  CString Title() const override;
};

class CZmDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 32501, IDC_SKETCH = 1000, IDC_TAB = 1002, IDC_JOB = 2037, IDC_RETURN = 2032,
    IDC_READ = 2035, IDC_CALC = 2033, IDC_BACK_ANALYSIS = 2003, IDC_COLLAR = 2004, IDC_STORE_EXAMPLE = 32570, IDC_SAVE = 2034, IDC_VIEW_DRAWING = 2038, IDC_VIEW_REPORT = 2040,
    IDC_WITH_STAGES = 2047, IDC_WITHOUT_STAGES = 2048,  // on the anchor page
    IDC_CALC_MODEL = 2088, IDC_SECTION = 2039,            // on the pile page
    // On the load page: the ordinary or the seismic combination of the pile's grid and of the wall's (or plates').
    IDC_PILE_ORDINARY = 2043, IDC_WALL_ORDINARY = 2044, IDC_PILE_SEISMIC = 2045, IDC_WALL_SEISMIC = 2046,
    // On the load page too: the custom loads of the pile top and of the wall, and the wall's (or plates') caption.
    IDC_PILE_TOP_LOADS = 2021, IDC_WALL_LOADS = 2022, IDC_WALL_COMBINATION = 2036,
    IDC_ANCHOR_BLOCK = 2025  // the anchor block's picture on its page
  };
  enum Page { kJiBen, kTuCeng, kXiaHuaLi, kMaoSuo, kBanQiang, kHeZai, kQiTa, kMaoDun, kPages };
  // The caption of each tab; the plates-or-wall tab follows the support type.
  static CString PageTitle(int page, const CCapdesignData& m);

  explicit CZmDlg(CCapdesignData* model, CWnd* parent = nullptr);
  ~CZmDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Room beyond the laid-out size (the dialog maximised) goes to the sketch and
  // the pages in halves; the row of buttons moves down, its right-hand part right.
  void OnSize(UINT type, int cx, int cy) override;
  void OnReturn() { EndDialog(IDCANCEL); }
  void OnViewResult() { EndDialog(IDOK); }
  void OnReadData();
  void OnCalculate() { CalculateCommand(); }
  // The tools on the same model: the locking collar and the back analysis.
  void OnCollar();
  void OnBackAnalysis();
  // The item as an example of the program's template library; its number, 0 when not stored.
  int StoreAsExample();
  void OnStoreExample() { StoreAsExample(); }
  // The whole analysis: the input echo, the pile, the anchor design (asked in its
  // dialog), the wall or plates; the dialog closes when all are done. 0 when it
  // stopped (the item's old results are gone either way).
  int CalculateCommand();
  int CheckWallHeight();
  int WriteInputReport();
  int WriteAnchorReport();
  void OnSaveData();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  // The sketch's mouse events: the focus event (1) is let through (0), the others taken (1).
  LRESULT OnSketchMouse(WPARAM event, LPARAM) { return event == 1 ? 0 : 1; }

  void ShowPage(int page);
  void RefreshPage(int page);
  void RedrawSketch();
  // The plates-or-wall page shows the grids of the support type in use and names its group after it.
  void ShowPlateWallKind();
  // "考虑工况" / "不考虑工况": the work conditions from the anchor rows, or none.
  void OnWithStages();
  void OnWithoutStages();
  // "桩内力计算模型": the cover-soil and earth-pressure models by picture.
  void OnCalcModel();
  // "普通组合" / "地震组合" of a combination grid (0 the pile's, 1 the wall's or plates').
  void ChooseCombination(int grid, int seismic);
  // The seismic combinations are offered only for a seismic model; a grid that
  // showed one when the model stopped being seismic goes back to the ordinary.
  void UpdateCombinationButtons();
  // "桩顶荷载" / "墙身荷载": the custom loads in their dialogs; the sketch follows on "返回".
  void OnPileTopLoads();
  void OnWallLoads();
  // The picture of the pile's section: round, T-section or rectangle.
  static int SectionFigure(const CCapdesignData& m);
  // The pile page shows that picture of the model's pile.
  void UpdateSectionFigure();
  CZmPage& GetPage(int page) { return *m_pages[page]; }
  CEnTabCtrl& Tabs() { return m_tab; }
  int SketchCount() const { return m_nSketches; }

  CCapdesignData* m_pData;
  CZmKongZhiTableWnd m_tabKongZhi;
  CZmZhuangTableWnd m_tabZhuang;
  CZmTuiLiTableWnd m_tabTuiLi;
  CZmPoXianHeZaiTableWnd m_tabPoXianHeZai;
  CZmMaoGanTableWnd m_tabMaoGanShu, m_tabMaoGan, m_tabMaoDun, m_tabMaoDunCanShu;
  CZmGongKuangTableWnd m_tabGongKuangShu, m_tabGongKuang;
  CZmXianDuanTableWnd m_tabPoXian, m_tabHuaXian, m_tabShuiXian;
  CZmXianDuanShuTableWnd m_tabHuaXianShu, m_tabShuiXianShu, m_tabShuiWei;
  CZmHengPoTableWnd m_tabHengPo;
  CZmTuCengShuTableWnd m_tabTuCengShu;
  CZmTuCengTableWnd m_tabTuCeng;
  CZmQianGuTuCengShuTableWnd m_tabQianGuShu;
  CZmQianGuTuCengTableWnd m_tabQianGu;
  CZmDiZhenTableWnd m_tabDiZhen;
  CZmPeiJinTableWnd m_tabPeiJin;
  CZmHeZaiZuHeTableWnd m_tabZuHeZhuang, m_tabZuHeQiang;
  // The geometry grid twice: the plates' and the wall's, the one in use shown.
  CZmQiangBanTableWnd m_tabQiangBan, m_tabQiangBanWall;
  CZmBanLeiXingTableWnd m_tabBanLeiXing;
  CZmBanPeiJinTableWnd m_tabBanPeiJin;
  CZmQiangCaiLiaoTableWnd m_tabQiangCaiLiao;

 private:
  CString AskModelFile(BOOL open);
  CString m_strJob;
  CEnTabCtrl m_tab;
  std::array<std::unique_ptr<CZmPage>, kPages> m_pages;
  std::unique_ptr<CBase_SGT> m_pSketch;  // the drawing the pane shows, outlives the pane
  CDxfWnd m_dxfWnd;
  int m_nSketches = 0;
  std::vector<std::pair<CWnd*, CRect>> m_homes;  // where the layout put each control
  double m_fWiden = 1.0;                          // the grids' columns over their laid-out widths

 public:
  // The picture of the anchor block beside its grids, and the drawing it shows.
  std::unique_ptr<CBase_SGT> m_pAnchorBlock;
  CDxfWnd m_anchorBlockWnd;
  // The pile's section on the "基本" page, and which picture it is.
  std::unique_ptr<CBase_SGT> m_pSection;
  int m_nSection = 0;
  CDxfWnd m_sectionWnd;
};
