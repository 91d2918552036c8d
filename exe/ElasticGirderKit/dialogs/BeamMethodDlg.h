// The input windows of the three beam methods: one frame (the sketch above,
// the pages in a tab below, the job name and the commands at the foot) and,
// per method, its pages, its sketch and its calculation.
//
// Choices:
// - The grids edit the item in place, so every edit survives however the
//   window is left; the job name reaches the item only through "计算",
//   "数据存盘到文件" and "将此例题加入模板库".
// - The commands of the method menu "辅助功能" ("读入数据文件", "数据存盘到文件",
//   "查看计算图形结果", "查看计算报表结果", "将此例题加入模板库") also have hidden
//   buttons of the same numbers; the menu's "计算" and "返回" have numbers of
//   their own and do what the buttons at the foot do.
// - A calculation writes into a staging folder: the previous book and
//   drawings are replaced only by a finished calculation, and the book is kept
//   with its pictures in place, as the report pane shows it.
// - A data file read or written under another name never renames the project
//   item: its results stay named after the item.
// - The interaction window's basic page has a switch for the calculation's
//   intermediate output (the matrices of the finite-element model in the
//   calculation messages): a double click with Ctrl held at the page's top
//   right corner (x 760 ... 770, y 0 ... 10) toggles the item's switch
//   (`CBeamInteractItem::quiet`) between 1 (no intermediate output, the
//   default) and 0, and says "ModeType = %d ".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/beam_interact.h"
#include "calc/beam_limits.h"
#include "calc/beam_winkler.h"
#include "calc/guo_item.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "tables/BeamTables.h"

// 1: no intermediate output; 0: the calculation lists its model's matrices.

// One tab page: a child window over the window's page area holding grids,
// buttons and pictures; grid messages go on to the method window.
class CBeamPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  CBeamPage(UINT id, const CRect& area) : CDialog(id), m_area(area) {}
  void Host(CBeamGrid* grid, UINT id, const CRect& rect) { m_grids.push_back({grid, id, rect}); }
  void AddButton(UINT id, const char* text, const CRect& rect, const char* tip = "") {
    m_buttons.push_back({id, text, rect, tip});
  }
  // A button the page keeps in its place, out of sight and disabled; it does nothing.
  void AddIdleButton(UINT id, const char* text, const CRect& rect) { m_buttons.push_back({id, text, rect, "", true}); }
  void AddPicture(CDxfWnd* wnd, UINT id, const CRect& rect) { m_pictures.push_back({wnd, id, rect}); }
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}  // Enter and Esc in a page end nothing
  void OnCancel() override {}
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnLButtonDblClk(UINT flags, CPoint p) override;
  LRESULT OnRefresh(WPARAM wp, LPARAM lp);
  LRESULT OnChanged(WPARAM wp, LPARAM lp);
  LRESULT OnCurrentRow(WPARAM wp, LPARAM lp);
  LRESULT OnCellButton(WPARAM wp, LPARAM lp);
  void UpdateTables();
  // Where the page's own events go (set by the method window).
  std::function<void(UINT id)> onButton;
  std::function<void(int row, CWnd* grid)> onCurrentRow;
  std::function<void(int row, int lie, int code)> onCellButton;
  std::function<void(UINT flags, CPoint p)> onDoubleClick;

 private:
  struct Grid {
    CBeamGrid* grid;
    UINT id;
    CRect rect;
  };
  struct Button {
    UINT id;
    CString text;
    CRect rect;
    CString tip;  // shown when the pointer rests on the button; empty: none
    bool idle = false;
  };
  struct Picture {
    CDxfWnd* wnd;
    UINT id;
    CRect rect;
  };
  std::vector<Grid> m_grids;
  std::vector<Button> m_buttons;
  std::vector<Picture> m_pictures;
  CRect m_area;
};

class CBeamMethodDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDC_CALC = 201, IDC_RETURN = 203, IDC_TAB = 204, IDC_PREVIEW = 2002, IDC_JOB = 1029, IDC_SAVE = 3024,
    IDC_READ = 3025, IDC_VIEW_DRAWING = 3026, IDC_VIEW_REPORT = 3027, IDC_TEMPLATE = 32848,
    ID_MENU_CALC = 3022, ID_MENU_RETURN = 3021
  };
  // type: the item type of the template library (0 Winkler, 1 Guo, 2 interaction).
  CBeamMethodDlg(UINT id, int type, CJsBaseData& item, const std::string& baseName, CWnd* parent);
  ~CBeamMethodDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnReturn();
  void OnReadData();
  void OnSaveData();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnRefreshPages(WPARAM, LPARAM);
  LRESULT OnRedrawPreview(WPARAM, LPARAM);
  LRESULT OnPreviewMouse(WPARAM, LPARAM);

  void DrawPreview();
  void ShowPage(int page);
  // The page of the tab and its area.
  CBeamPage& NewPage(UINT id, const char* title);
  // The load of the grid's current row goes, then the sketch and pages follow;
  // nothing without such a row.
  void DeleteCurrentLoad(std::vector<std::unique_ptr<CBeamLoad>>* loads, const CTableWnd& grid);
  // The point last clicked in the sketch, in drawing units.
  void PreviewPoint(float* x, float* y) const;

  // Per method.
  virtual const char* Caption() const = 0;
  virtual const char* Suffix() const = 0;  // ".DJL2"
  virtual void CreatePages() = 0;
  virtual void DrawSketch(CBase_SGT& canvas) = 0;
  virtual void RefreshPages() = 0;
  virtual void TabChanged(int page) = 0;
  virtual void PreviewClick(float x) = 0;
  // The calculation's files in the work folder; the reason it failed, or empty.
  virtual CString RunCalculation() = 0;
  // The result entry whose drawing is shown after a calculation.
  virtual int ResultEntry() const { return 0; }
  // What the item's structure can have (its type's limits table).
  virtual CInputLimits ItemLimits() const = 0;
  virtual bool PreviewIsPlain() const { return false; }
  // The sketch's control, how much taller the sketch stands and how much
  // lower the tab and its pages (ending where they do), in pixels.
  virtual UINT PreviewId() const { return IDC_PREVIEW; }
  virtual int PreviewGrowth() const { return 0; }
  virtual int TabDrop() const { return 0; }

  // The calculation and its book's pictures, staged; the reason it failed, or empty.
  CString Calculate();

  int m_nType;
  CJsBaseData& m_data;
  std::string m_strBase;
  CString m_strJob;
  CEnTabCtrl m_tab;
  CDxfWnd m_preview;
  std::unique_ptr<CBase_SGT> m_pPreview;
  std::vector<std::unique_ptr<CBeamPage>> m_pages;
  std::vector<CString> m_titles;

 protected:
  bool TakeControls();
  void KeepResultNames();
  CString AskFile(BOOL open);
  CRect PageArea() const;
};

// 郭氏表法: 计算信息 (beam, code, reinforcement, ">" to the flexibility) and 荷载信息.
class CGuoMethodDlg : public CBeamMethodDlg {
 public:
  enum { IDD = 3016, IDC_FLEX = 2010, IDC_ADD = 1016, IDC_DELETE = 1017 };
  CGuoMethodDlg(CBeamGuoItem& item, const std::string& baseName, CWnd* parent = nullptr);
  const char* Caption() const override { return "Varnoth弹性地基梁分析软件(郭氏表法)"; }
  const char* Suffix() const override { return ".DJL2"; }
  void CreatePages() override;
  void DrawSketch(CBase_SGT& canvas) override;
  void RefreshPages() override;
  void TabChanged(int page) override;
  void PreviewClick(float) override {}
  CString RunCalculation() override;
  CInputLimits ItemLimits() const override { return GuoLimits(m_item); }
  void OnFlexibility();
  void OnAddLoad();
  void OnDeleteLoad();
  void DrawLoadPicture();
  void UpdateButtons();
  // The title of a load kind's picture.
  static const char* PictureTitle(int kind);

  CBeamGuoItem& m_item;
  CGuoBasicTable m_basic;
  CReinforceTable m_reinforce;
  CGuoParamTable m_fullLoads;
  CGuoLoadTable m_loads;
  CDxfWnd m_pictureWnd;
  std::unique_ptr<CBase_SGT> m_pPicture;
  CString m_strPictureTitle;
};

// 弹性地基梁的柔度计算: t computed by the item or typed; 应用 stores it.
class CFlexibilityDlg : public CDialog {
 public:
  enum { IDD = 2002, IDC_GRID = 2009, IDC_COMPUTE = 3 };
  explicit CFlexibilityDlg(CBeamGuoItem& item, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCompute();
  void OnOK() override;
  CBeamGuoItem& m_item;
  CFlexibilityTable m_table;
};

// 文克尔模型: 各跨信息 (spans and supports) and 其它信息 (code, reinforcement, loads of the current span).
class CWinklerMethodDlg : public CBeamMethodDlg {
 public:
  enum { IDD = 202, IDC_ADD_SPAN = 1010, IDC_DELETE_SPAN = 1011, IDC_ADD = 1016, IDC_DELETE = 1017,
         IDC_SKETCH = 202 };
  CWinklerMethodDlg(CBeamWinklerItem& item, const std::string& baseName, CWnd* parent = nullptr);
  UINT PreviewId() const override { return IDC_SKETCH; }
  // 5 and 7 dialog units.
  int PreviewGrowth() const override { return 10; }
  int TabDrop() const override { return 14; }
  const char* Caption() const override { return "Varnoth弹性地基梁分析软件(文克尔模型)"; }
  const char* Suffix() const override { return ".DJL"; }
  void CreatePages() override;
  void DrawSketch(CBase_SGT& canvas) override;
  void RefreshPages() override;
  void TabChanged(int page) override;
  void PreviewClick(float x) override;
  CString RunCalculation() override;
  CInputLimits ItemLimits() const override { return WinklerLimits(m_item); }
  void OnAddSpan();
  void OnDeleteSpan();
  // The last calculation's elements go with the spans they were built on.
  void DiscardLastModel();
  void OnAddLoad();
  void OnDeleteLoad();
  void UpdateButtons();

  CBeamWinklerItem& m_item;
  CWinklerSpanTable m_spans;
  CReinforceChoiceTable m_choice;
  CReinforceTable m_reinforce;
  CGuoParamTable m_fullLoads;
  CBeamLoadTable m_loads;
};

// 梁与地基共同作用: 基本信息, 荷载信息 and 其它信息.
class CInteractMethodDlg : public CBeamMethodDlg {
 public:
  enum { IDD = 3019, IDC_ADD_SPAN = 1010, IDC_DELETE_SPAN = 1011, IDC_DEPTH = 1012, IDC_ADD = 1016,
         IDC_DELETE = 1017 };
  CInteractMethodDlg(CBeamInteractItem& item, const std::string& baseName, CWnd* parent = nullptr);
  const char* Caption() const override { return "Varnoth弹性地基梁分析软件(梁与地基共同作用)"; }
  const char* Suffix() const override { return ".DJL3"; }
  void CreatePages() override;
  void DrawSketch(CBase_SGT& canvas) override;
  void RefreshPages() override;
  void TabChanged(int page) override;
  void PreviewClick(float x) override;
  CString RunCalculation() override;
  CInputLimits ItemLimits() const override { return InteractLimits(m_item); }
  int ResultEntry() const override { return 1; }
  void OnAddSpan();
  void OnDeleteSpan();
  void OnAddLoad();
  void OnDeleteLoad();
  // The compression depth's cell button at (row, lie) of the layer-count grid.
  void OnCompressionDepth(int row, int lie);
  void OnSection(int row);
  void OnToggleMode(UINT flags, CPoint p);
  void UpdateButtons();
  void DrawLoadPicture();
  void RefreshLoadPage();

  CBeamInteractItem& m_item;
  CBeamSpanTable m_spans;
  CBeamSupportTable m_left, m_right, m_model, m_layerCount;
  CSoilLayerTable m_soil;
  CGuoParamTable m_fullLoads;
  CBeamLoadTableEx m_choice, m_selfWeight, m_loads;
  CInteractParamTable m_other, m_code;
  CReinforceTable m_reinforce;
  CDxfWnd m_pictureWnd;
  std::unique_ptr<CBase_SGT> m_pPicture;
};

// 梁跨截面几何参数: the shape and sizes of a copy of one span's section.
class CSpanSectionDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 243, IDC_GRID = 1001, IDC_PICTURE = 2028, IDC_NOTE = 1002 };
  explicit CSpanSectionDlg(const CBeamSection& section, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  LRESULT OnChanged(WPARAM, LPARAM);
  LRESULT OnRefresh(WPARAM, LPARAM);
  void DrawSection();
  CBeamSection m_section;
  CSectionSizeTable m_table;
  CDxfWnd m_pictureWnd;
  std::unique_ptr<CBase_SGT> m_pPicture;
};

// The windows on the items whose results go under baseName.
int RunGuoDialog(CBeamGuoItem& item, const std::string& baseName, CWnd* owner);
int RunWinklerDialog(CBeamWinklerItem& item, const std::string& baseName, CWnd* owner);
int RunInteractDialog(CBeamInteractItem& item, const std::string& baseName, CWnd* owner);
// A calculation as "计算" runs it: `run` writes into a staging folder, the
// book's pictures are put in, and the set replaces the item's previous
// results only when whole. The reason it failed, or empty.
CString StageBeamCalculation(CJsBaseData& item, const std::function<CString()>& run);
// The calculations as "计算" runs them, without a window; the reason one failed, or empty.
CString CalculateGuoItem(CBeamGuoItem& item);
CString CalculateWinklerItem(CBeamWinklerItem& item);
CString CalculateInteractItem(CBeamInteractItem& item);
