// The composite soil-nail wall dialog: the sketch beside four tabbed pages of
// grids, the data file (its own and the classic one), the template library and
// the calculate command that writes the book and the sketch.
//
// Choices:
// - A failed read or save is told and changes nothing but restores the item's
//   own file and result names.
// - A run that fails or is cancelled writes nothing: the previous book and
//   drawings stay until a complete run replaces them.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/NailerPage.h"
#include "codebook/gui/guifantable.h"
#include "dialogs/NailerTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/rtf.h"
#include "framex/layout_dialog.h"
#include "framex/splitter.h"
#include "mfc/gui/afxgui.h"
#include "nalc/fuhe_process.h"

// The composite wall's grids over the same wall: a base that sees it as composite.
class CFuHeTable : public CNailerTable {
 public:
  nalc::CFuHeTDQData* Wall() const { return static_cast<nalc::CFuHeTDQData*>(m_pData); }

 protected:
  // A two-column sheet's edges from the page's half and whole width.
  static void SetColumnEdges(const int pos[2], int& first, int& second) {
    first = std::clamp(pos[0], 120, 180);
    second = std::max(pos[1], 120);
  }
};

// The work-condition sheet's header strip: no cells of its own. The two work-condition
// sheets are code-grade grids, the kind that can offer bar cells, over the wall.
class CTabGongKuangXinXi_FHTD : public CGuiFanEasyTableWnd {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
  nalc::CFuHeTDQData* m_pData = nullptr;  // the wall, the dialog's
};

// The work-condition list: its four headings over no rows, since the conditions of a
// composite wall follow from its steps and are not entered.
class CTabGongKuang_FHTD : public CGuiFanEasyTableWnd {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
  nalc::CFuHeTDQData* m_pData = nullptr;  // the wall, the dialog's
};

// The composite wall's basic sheet: target, book, grade and importance, depth and
// steps, the curtain and the micro-piles with their rows while they are on, the
// slope-line and surcharge counts. The support form follows the switches.
class CTabJiBen_FHTD : public CFuHeTable {
 public:
  enum Row { kCode = 1, kTarget, kBook, kGrade, kImportance, kDepth, kSteps, kCurtain };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The page hands half and all of its width: the labels take 120 to 180 of it.
  void SetLiePos(const int pos[2]) { SetColumnEdges(pos, m_nLiePos1, m_nLiePos2); }
  int m_nLiePos1 = 60, m_nLiePos2 = 180;  // the columns' right edges

 private:
  CString m_strKaiWaBuZhou = "1.2";  // the steps as text, rewritten from the wall at every rebuild
  std::vector<CString> m_labels;  // row by row, to tell the edited row
};

// The slope lines of the face from the pit bottom up, with their angles; the last
// line's height is what the wall leaves it, and a single line is the whole pit.
class CTabFangPo_FHTD : public CFuHeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_nLieKuan = 0;  // each column's width, set by the page; 0 the sheet's own widths

 private:
  std::vector<float> m_arrPoJiao;  // degrees, one per line
};

// The surcharges of the composite wall, one row each; the grid library sends an edit's
// notices (the sketch, then the tables), and the sheet itself adds nothing to them.
class CTabHeZai_FHTD : public CFuHeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

// The number of layers, the reinforced-soil switch and the two water depths.
class CTabTuCengShu_FHTD : public CFuHeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The composite wall's layers, one row each from the ground down, with the row
// commands of the grid's menu. The saturated weight applies to a layer that reaches
// below one of the water levels.
class CTabTuCeng_FHTD : public CFuHeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int DealMenuCmdAdd() override;
  int DealMenuCmdDel(int hang) override;
  int DealMenuCmdIns(int hang) override;
  int DealMenuCmdCopy(int hang) override;
  int DealMenuCmdPaste(int hang) override;
  nalc::CTuCeng m_TuCengClip;

 private:
  void Changed();
};

// The reinforced soil inside the pit, one row; "---" while the wall has none.
class CTabJiaGuTu_FHTD : public CFuHeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The circular-slip options of the overall stability.
class CTabYuanHu_FHTD : public CFuHeTable {
 public:
  enum Row { kTarget = 1, kMethod, kStress, kSlice, kCutDepth, kCutStep, kReinforced, kDirection };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  void SetLiePos(const int pos[2]) { SetColumnEdges(pos, m_nLiePos1, m_nLiePos2); }
  int m_nLiePos1 = 140, m_nLiePos2 = 300;
};

// One row over the nail sheet (way 0: the nail count) or over the anchor sheet
// (way 1: the anchor count and how the anchors' strength is entered). A new count
// has the page rebuild its sheets at once, so the rows follow it.
class CTabDaoShu_FHTD : public CFuHeTable {
 public:
  enum { kNails = 0, kAnchors = 1 };
  enum Col { kCountCaption = 1, kCount, kWayCaption, kWay };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_nMoShi = kAnchors;
};

// The composite wall's nails: each a bar in its bore hole or a steel pipe driven in.
// The length and the steel are the engineer's in a check and the design's in a design.
class CTabNailer_FHTD : public CTabNailer {
 public:
  enum Col { kNo = 1, kMaterial, kSpaceH, kSpaceV, kAngle, kHole, kLength, kBars, kGrade, kOuter, kWall };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The grid's row menu on nail rows (row 1 is the first nail): an insert repeats the
  // nail of the row; a nail's material and pipe move with it.
  int DealMenuCmdAdd() override;
  int DealMenuCmdDel(int hang) override;
  int DealMenuCmdIns(int hang) override;
  int DealMenuCmdCopy(int hang) override;
  int DealMenuCmdPaste(int hang) override;
  nalc::CFuHeTDQData* Wall() const { return static_cast<nalc::CFuHeTDQData*>(m_pData); }
  nalc::CNailer m_NailerClip;
  nalc::CGangGuan m_GangGuanClip;
  int m_bJieXiPeiJin = 1;  // an edited bar text is read into the nail's bars

 private:
  void RowsChanged();
};

// The composite wall's prestressed anchors: spacing, angle, the whole and the bonded
// length, the bond's diameter and the two tensile strengths.
class CTabMaoGan_FHTD : public CFuHeTable {
 public:
  enum Col { kNo = 1, kKind, kSpaceH, kSpaceV, kAngle, kLength, kBond, kHole, kTyk, kTy };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The grid's row menu on anchor rows (row 1 is the first anchor). Adding or deleting
  // leaves no anchors on a support form without them; an insert repeats the anchor.
  int DealMenuCmdAdd() override;
  int DealMenuCmdDel(int hang) override;
  int DealMenuCmdIns(int hang) override;
  int DealMenuCmdCopy(int hang) override;
  int DealMenuCmdPaste(int hang) override;
  int GetMaoGanShu() const { return Wall()->m_nMaoGanNum; }
  void SetMaoGanShu(int n);
  std::vector<CString> m_bars;  // each anchor's bar as typed, when the strength is entered by bars
  nalc::CMaoGan m_MaoGanClip;

 private:
  void RowsChanged();
};

// The combined-action reduction factors, a group that opens and closes.
class CTabZheJianXiShu_FHTD : public CFuHeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // A resized page shows the factors again.
  void SetLiePos(const int pos[2]) {
    SetColumnEdges(pos, m_nLiePos1, m_nLiePos2);
    m_bZhanKai = 1;
  }
  int m_nLiePos1 = 140, m_nLiePos2 = 300;
  int m_bZhanKai = 1;  // the group is open
};

// A page of the composite wall: its grids held by value over the placeholders of its
// resource, given the wall before they are made. A table update rebuilds the page's own
// grids; a sketch notice goes on to the dialog.
class CFuHeTDQPage : public CPageOver<ETSLayoutDialog> {
  DECLARE_MESSAGE_MAP()
 public:
  CFuHeTDQPage(UINT id, const CRect& area) : CPageOver<ETSLayoutDialog>(id, area) {}
  // Every grid of the page rebuilds its cells from the wall, in the page's order.
  virtual void UpdatePageGrids() = 0;
  // The grids are stacked again over the page's width and rebuilt.
  virtual void RelayoutPage() = 0;
  // The page's grids in the order they are made (their placeholders' numbers); nullptr past the last.
  virtual CNailerTable* Grid(int slot) = 0;
  BOOL OnInitDialog() override;
  // A table update rebuilds the page's own grids.
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  nalc::CFuHeTDQData* m_pData = nullptr;  // the wall edited, the dialog's

 protected:
  // Hosts the page's grids over their placeholders of page `page` of the dialog.
  void HostGrids(int page);
  // The page's layout: the grids down the page over its width, each after a gap; a grid
  // given true keeps its placeholder's height, the others share what is left.
  void LayOutGrids(const std::vector<std::pair<CNailerTable*, bool>>& stack);
  // Half and all of a grid's client width, which a two-column sheet's edges follow.
  static std::array<int, 2> HalfAndAll(CWnd* grid);
  LRESULT PassSketch(WPARAM wp, LPARAM lp);
};

// "基本信息": the basic sheet, the slope lines and the surcharges. The rows of the basic
// sheet follow the switches just edited, so a sketch notice rebuilds the page first.
class CFuHeTDQPageJiBen : public CFuHeTDQPage {
  DECLARE_MESSAGE_MAP()
 public:
  CFuHeTDQPageJiBen();
  BOOL OnInitDialog() override;
  void UpdatePageGrids() override;
  void RelayoutPage() override;
  CNailerTable* Grid(int slot) override;
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  CTabJiBen_FHTD m_tabJiBen;
  CTabFangPo_FHTD m_tabPoXian;
  CTabHeZai_FHTD m_tabChaoZai;
};

// "土层信息": the layer count, the layers and the reinforced soil.
class CFuHeTDQPageTuCeng : public CFuHeTDQPage {
  DECLARE_MESSAGE_MAP()
 public:
  CFuHeTDQPageTuCeng();
  BOOL OnInitDialog() override;
  void UpdatePageGrids() override;
  void RelayoutPage() override;
  CNailerTable* Grid(int slot) override;
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  CTabTuCengShu_FHTD m_tabTuCengShu;
  CTabTuCeng_FHTD m_tabTuCeng;
  CTabJiaGuTu_FHTD m_tabJiaGuTu;
};

// "整体稳定": the circular-slip options over the reduction factors; the factors' rows
// follow the options just edited, so a sketch notice rebuilds the page first.
class CFuHeTDQPageZhengTi : public CFuHeTDQPage {
  DECLARE_MESSAGE_MAP()
 public:
  CFuHeTDQPageZhengTi();
  BOOL OnInitDialog() override;
  void UpdatePageGrids() override;
  void RelayoutPage() override;
  CNailerTable* Grid(int slot) override;
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  CTabYuanHu_FHTD m_tabYuanHu;
  CTabZheJianXiShu_FHTD m_tabZheJian;
};

// "工况信息": the wall's work conditions, a header strip over their list. The
// conditions of a composite wall follow from its steps, so both sheets show their
// heads only and "自动生成工况" has nothing to make.
class CFuHeGongKuangDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 359, IDC_STRIP = 1104, IDC_LIST = 1019, IDC_AUTO = 1249 };
  explicit CFuHeGongKuangDlg(nalc::CFuHeTDQData& data, CWnd* parent = nullptr) : CDialog(IDD, parent), m_data(data) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // "确定": the value still being typed in the list is taken, then the dialog closes.
  void OnOK() override;
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  // A sketch notice goes on to the wall dialog, the parent of the page that opened this one.
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  nalc::CFuHeTDQData& m_data;
  CTabGongKuangXinXi_FHTD m_tabXinXi;
  CTabGongKuang_FHTD m_tabGongKuang;
};

// The nails-and-anchors page also carries "花管" and "工况", neither shown nor enabled:
// the composite wall has no grouted pipes, and its work conditions follow from its steps.
// Its anchors' strengths are entered as forces or as bars, so the page offers no bar
// calculator: the anchor sheet's cell notices have no effect here.
class CFuHeTDQPageNailer : public CFuHeTDQPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_HUAGUAN = 1237, IDC_GONGKUANG = 1245 };
  CFuHeTDQPageNailer();
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  // The upper count sheet is turned to the nails before the sheets are made (the lower
  // one keeps its anchors).
  BOOL OnInitDialog() override;
  void UpdatePageGrids() override;
  void RelayoutPage() override;
  CNailerTable* Grid(int slot) override;
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  // "工况": the work-condition dialog on the wall.
  void OnGongKuang();
  CButton m_btnGongKuang;
  CTabDaoShu_FHTD m_tabNailerShu;
  CTabNailer_FHTD m_tabNailer;
  CTabDaoShu_FHTD m_tabMaoGanShu;
  CTabMaoGan_FHTD m_tabMaoGan;
};

class CFuHeTDQDlg : public ETSLayoutDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 351, IDC_SKETCH = 1229, IDC_NAME = 1228, IDC_LABEL = 1230, IDC_TAB = 1007, IDC_SPLITTER = 1019, IDC_GROUP = 1020, IDC_READ = 32869, IDC_SAVE = 32868,
    IDC_SAVE_TD = 32873, IDC_TEMPLATE = 32870, ID_CALCULATE = 32871, ID_RETURN = 32872
  };
  // A request from outside to lay the dialog out again.
  static constexpr UINT kRelayout = 0x7E8;
  static constexpr int kPages = 4;
  static constexpr int kSlots = 4;
  // The placeholder a page's grid stands on, and so the grid's own id on its page;
  // a page makes its grids in this order.
  static UINT GridId(int page, int slot) {
    static const UINT ids[kPages][kSlots] = {
        {1231, 1232, 1233, 0}, {1234, 1235, 1236, 0}, {1103, 1104, 1238, 1239}, {1240, 1241, 0, 0}};
    return page >= 0 && page < kPages && slot >= 0 && slot < kSlots ? ids[page][slot] : 0;
  }

  CFuHeTDQDlg(nalc::CFuHeTDQData& data, const std::string& baseName, CWnd* parent = nullptr);
  ~CFuHeTDQDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  LRESULT DefWindowProc(UINT message, WPARAM wp, LPARAM lp) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
  // The pages over the room under the tabs.
  void ResizePages();
  void OnOK() override { OnCalculate(); }
  void OnCancel() override { OnReturn(); }
  // "计算": the run, then the sketch and the book; closes only after a complete run.
  void OnCalculate();
  // "返回": the item name goes into the wall.
  void OnReturn();
  // The dialog on its own, without a parent.
  virtual BOOL CreateModeless();
  // The drawing window, the pages and their tabs, and the first sketch.
  virtual void CreateChildren();
  // Each page given the wall, then made over its resource.
  void CreatePages();
  // The page list and the tabs made again, in the order of the pages.
  void BuildTabs();
  void RegisterPage(const char* title, CFuHeTDQPage* page);
  // A tab for `page` after the last, the page over the room under the tabs.
  void AddPage(const char* title, CFuHeTDQPage* page);
  void OnReadData();
  void OnSaveData();
  void OnSaveAsTD();
  void OnAddTemplate();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  // The drawing window's mouse notices: this dialog places nothing with the mouse.
  LRESULT OnDxfMouse(WPARAM, LPARAM) { return 0; }

  void ShowPage(int page);
  // Every visible thing agrees with the wall again (after a read, after a run).
  virtual void RefreshFromData();
  // The pages are placed again, every grid rebuilt and the sketch redrawn.
  void OnRelayout();
  int RedrawSketch();
  CNailerTable* PageTable(int page, int slot);
  // The run of the wall with its sketch and book in the work folder: 1 complete,
  // 0 the run failed or was cancelled (nothing written), -1 a file not written.
  static int Calculate(nalc::CFuHeTDQData& d, nalc::FuHeWizard* wizard);
  // The book's frame around the result sections.
  static int WriteBook(nalc::CFuHeTDQData& d, CRTF* w, nalc::CFuHeTDQResult* r);
  static int WriteInputEcho(nalc::CFuHeTDQData& d, CRTF* w);
  static int WriteContentList(const nalc::CFuHeTDQData& d, CRTF* w);
  static int WriteResults(const nalc::CFuHeTDQData& d, CRTF* w, nalc::CFuHeTDQResult* r);

  nalc::FuHeWizard* m_pWizard = nullptr;  // a test may answer the run's wizard
  nalc::CFuHeTDQData* m_pData;  // the wall edited in place, not owned
  std::string m_strBase;
  CString m_strName;
  CEnTabCtrl m_tab;
  CxSplitterWnd m_wndSplitter;
  // The four pages.
  CFuHeTDQPageJiBen m_pageJiBen;
  CFuHeTDQPageTuCeng m_pageTuCeng;
  CFuHeTDQPageNailer m_pageNailer;
  CFuHeTDQPageZhengTi m_pageZhengTi;
  // The page list: the registered pages in the order of their tabs, each with its tab's title.
  static constexpr int kMaxPages = 30;
  std::array<CFuHeTDQPage*, kMaxPages> m_pPages{};
  char m_szTitles[kMaxPages][50]{};
  int m_nPages = 0;
  std::unique_ptr<CBase_SGT> m_pCanvas;
  CDxfWnd m_dxfWnd;
  int m_nSketches = 0;
  int m_nLastRun = 0;  // 1 after a complete run
};

// "计算时间：2026-01-04 08:00:00 星期日" for the given time.
CString CalcTimeLine(time_t t);

int RunCompositeWallDialog(nalc::CFuHeTDQData& data, const std::string& baseName, CWnd* owner);
