// The back analysis: the strength of a slip surface found from one or two
// slip surfaces of a landslide in limit equilibrium. Its input is the
// back-analysis part of the model; "读取数据" takes the landslide over from the
// pile-anchor model; "计算" writes the book and the sketch under the item's name.
#pragma once

#include <array>
#include <memory>

#include "capz/ResultWnd.h"
#include "capz/ZmDlg.h"

class CFfxTable : public CCapzTable {
 public:
  CFFXData* m_pData = nullptr;
  int m_nType = 1;  // the slip surface, 1 or 2
  CFFXData::Surface& S() const { return m_nType == 2 ? m_pData->m_S2 : m_pData->m_S1; }
};

// Target, model, safety factor, water, earthquake and the search limits.
class CFfxJiBenTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};

// Segment counts and start elevations of the lines and the layer list.
class CFfxPoXianShuTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};
class CFfxTuCengShuTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};
class CFfxShuiXianShuTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};
class CFfxHuaXianShuTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};

// The segments of the slope, water and slip lines.
class CFfxPoXianTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};
class CFfxShuiXianTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};
// The slip segments with their strengths; the strength sought on the designated
// edge is not entered ("---").
class CFfxHuaXianTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};

// The second slip line on its own: its count may reach the record's capacity,
// and both strengths of every segment are entered.
class CFfxHuaXian2ShuTableWnd : public CFfxTable {
 public:
  CFfxHuaXian2ShuTableWnd() { m_nType = 2; }
  int ReSetCellData() override;
};
class CFfxHuaXian2TableWnd : public CFfxTable {
 public:
  CFfxHuaXian2TableWnd() { m_nType = 2; }
  int ReSetCellData() override;
};

// The layers and the loads on the slope segments.
class CFfxTuCengTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};
class CFfxPoXianHeZaiTableWnd : public CFfxTable {
 public:
  int ReSetCellData() override;
};

// The grids of one slip surface.
struct CFfxSurfaceGrids {
  CFfxPoXianShuTableWnd poShu;
  CFfxPoXianTableWnd po;
  CFfxPoXianHeZaiTableWnd poHeZai;
  CFfxTuCengShuTableWnd tuShu;
  CFfxTuCengTableWnd tu;
  CFfxShuiXianShuTableWnd shuiShu;
  CFfxShuiXianTableWnd shui;
  CFfxHuaXianShuTableWnd huaShu;
  CFfxHuaXianTableWnd hua;
  void Bind(CFFXData* d, int surface);
};

// One slip surface's data: its slope line, soil layers, water line and slip
// line, each a page of an inner tab. Edits refresh the surface's own pages.
class CFfxSlipDataPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32554, IDC_TAB = 2072 };
  enum { kSlopeLine, kSoilLayers, kWaterLine, kSlipLine, kLines };
  CFfxSlipDataPage(CFfxSurfaceGrids* grids, const CRect& area);
  ~CFfxSlipDataPage() override;
  BOOL CreateOver(CWnd* dialog);
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TAB, m_tab); }
  BOOL OnInitDialog() override;
  void OnOK() override {}  // Enter in a grid does not close the dialog
  void OnCancel() override {}
  void BuildTabs();
  void UpdateGrids();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  // The drawing view's mouse events (sent only while it forwards them): 0 for event 1, else 1.
  LRESULT OnViewMouse(WPARAM wp, LPARAM) { return wp == 1 ? 0 : 1; }
  CEnTabCtrl& Tabs() { return m_tab; }
  CZmPage& Line(int i) const { return *m_lines[i]; }

 private:
  CRect m_area;
  CEnTabCtrl m_tab;
  std::array<std::unique_ptr<CZmPage>, kLines> m_lines;
};

class CFfxResultDlg : public CResultSplitDlg {
 public:
  enum { IDD = 32530 };
  CFfxResultDlg() : CResultSplitDlg(IDD, "反分析计算结果") {}
};

class CFfxDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32502, IDC_SKETCH = 1000, IDC_TAB = 1002, IDC_TAKE_OVER = 2073 };
  CFfxDlg(CCapdesignData* model, CWnd* parent = nullptr);
  ~CFfxDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TAB, m_tab); }
  BOOL OnInitDialog() override;
  void OnOK() override { Calculate(); }
  int Calculate();
  // "读取数据": the model's landslide into the first slip surface. At most the
  // layers the record holds are taken, and a larger count is told.
  void TakeOver();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  // A change of the basic grid: the tabs are built again (back on "计算参数"), then every page refreshed.
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  // The drawing view's mouse events (sent only while it forwards them): 0 for event 1, else 1.
  LRESULT OnViewMouse(WPARAM wp, LPARAM) { return wp == 1 ? 0 : 1; }
  void BuildTabs();
  void RefreshPages();
  void RedrawSketch();
  // The book and sketch keep one name in the work folder, like the collar's: the next
  // back analysis, of whichever item, writes over them.
  static CString FileName(const char* name);

  CEnTabCtrl& Tabs() { return m_tab; }
  CFfxResultDlg& Result() { return m_result; }
  int SecondSurfaceSketches() const { return m_nSecondSketches; }
  CCapdesignData* m_pData;
  CFFXData* m_pFfx;
  CFfxJiBenTableWnd m_tabJiBen;
  std::array<CFfxSurfaceGrids, 2> m_surfaces;
  // The second slip line's own grids, on a page that is built but never shown.
  CFfxHuaXian2ShuTableWnd m_huaShu2;
  CFfxHuaXian2TableWnd m_hua2;
  CFfxSlipDataPage& SlipPage(int k) const { return *m_slip[k]; }

 private:
  CEnTabCtrl m_tab;
  std::unique_ptr<CZmPage> m_basic;
  std::array<std::unique_ptr<CFfxSlipDataPage>, 2> m_slip;
  std::unique_ptr<CZmPage> m_slipLine2;
  std::vector<CWnd*> m_shown;
  std::unique_ptr<CBase_SGT> m_pSketch;
  CDxfWnd m_dxfWnd;
  CFfxResultDlg m_result;
  int m_nSelected = 0;
  int m_nSecondSketches = 0;
};
