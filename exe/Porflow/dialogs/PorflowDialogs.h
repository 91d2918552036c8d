// The seepage program's input windows: the finite-element window (sketch
// above, seven tab pages of grids below) with its two time-curve editors, and
// the levee formula window (sketch and case picture beside two tab pages).
//
// Choices:
// - The grids edit the item in place; the opener saves it however the window
//   is left, so edits survive Esc and the close box.
// - "计算" runs the item's whole calculation; its results replace the previous
//   set only when it succeeded, and only then does the window close, with the
//   book and the first drawing shown. A refused or failed calculation leaves
//   the window open and the previous results as they were.
// - Enter and Esc inside a page neither close nor reset it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "framework/RegionBuilder.h"
#include "mfc/gui/afxgui.h"
#include "calc/PorflowFlowNet.h"
#include "tables/PorflowTables.h"

class CBaseMFrame;

namespace porflow_gui {

// One tab page: a frameless child holding its grids over their placeholders.
class CPorflowPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDC_CURVE_BUTTON = 1120, IDC_PAGE_PICTURE = 1130 };
  CPorflowPage(UINT id, const CSize& size) : CDialog(id), m_size(size) {}
  void Host(CTableWnd* table, UINT id, const CRect& rect) { m_grids.push_back({table, id, rect}); }
  // The page's explanatory picture (its number, as DrawFemPagePicture knows it) over `rect`.
  void SetPicture(int picture, const CRect& rect) { m_nPicture = picture, m_pictureRect = rect; }
  // The boundary pages: the grid whose current row the time-curve button follows.
  void SetCurveGrid(CTableWnd* grid, bool faces, const CRect& button) {
    m_pCurveGrid = grid, m_bFaces = faces, m_curveRect = button;
  }
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  // The grid given the page's item and created over its placeholder `id`, in
  // the placeholder's place; the placeholder stays hidden under it. 0 when the
  // grid's window could not be made: the page goes on without it.
  template <class Table>
  int PlaceTable(Table& grid, UINT id) {
    grid.m_pItem = m_pItem;
    return PlaceGridWindow(&grid, id);
  }
  int PlaceGridWindow(CTableWnd* grid, UINT id);
  // The page's explanatory picture, drawn once into its frame.
  void ShowPicture();
  void RefreshTables();
  void UpdateCurveButton();
  void OnTimeCurveButton();
  LRESULT OnReload(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  LRESULT OnCurveButton(WPARAM wp, LPARAM lp);
  LRESULT OnPick(WPARAM wp, LPARAM lp);

  struct Grid {
    CTableWnd* table;
    UINT id;
    CRect rect;
  };
  std::vector<Grid> m_grids;
  CSize m_size;
  CWnd* m_pOwner = nullptr;  // the window the page reports to
  CPorflowData_YXY* m_pItem = nullptr;
  CPorflowData_GongShi* m_pLevee = nullptr;
  CTableWnd* m_pCurveGrid = nullptr;
  bool m_bFaces = false;
  CRect m_curveRect;
  int m_nPicture = 0;
  CRect m_pictureRect;
  CDxfWnd m_pictureWnd;
  std::unique_ptr<CBase_SGT> m_pPicture;
};

// The drawing of a page's explanatory picture (137, 136, 254 or 255).
void DrawFemPagePicture(CBase_SGT& canvas, int picture);

// The seven pages of the finite-element window, in tab order. Each holds its
// own grids, made with the page and gone with it; the grids edit the item the
// window gives the page in place.
class CPagePoMian : public CPorflowPage {
 public:
  CPagePoMian();
  BOOL OnInitDialog() override;
  CTabPoMianCanShu m_slopeParams;
  CTabPoMianXian_YXY m_slope;
};

class CPageJieDian : public CPorflowPage {
 public:
  CPageJieDian();
  BOOL OnInitDialog() override;
  CTabJieDianShu_YXY m_nodeCount;
  CTabJieDian_YXY m_nodes;
};

class CPageTuCeng : public CPorflowPage {
 public:
  CPageTuCeng();
  BOOL OnInitDialog() override;
  CTabQuYuShu_YXY m_zoneCount;
  CTabTuCeng_YXY m_zones;
};

class CPageMianBianJie : public CPorflowPage {
 public:
  CPageMianBianJie();
  BOOL OnInitDialog() override;
  CTabMianBianJieShu m_faceCount;
  CTabMianBianJie m_faces;
};

class CPageDianBianJie : public CPorflowPage {
 public:
  CPageDianBianJie();
  BOOL OnInitDialog() override;
  CTabDianBianJieShu m_pointCount;
  CTabDianBianJie m_points;
};

class CPageJiSuanCanShu : public CPorflowPage {
 public:
  CPageJiSuanCanShu();
  BOOL OnInitDialog() override;
  CTabJiSuanCanShu_YXY m_params;
  CTabShiJianDuan m_timeSteps;
  CTabChuShiShuiMian m_initLine;
};

class CPageShuChu : public CPorflowPage {
 public:
  CPageShuChu();
  BOOL OnInitDialog() override;
  CTabShuChu_YXY m_output;
  CTabLiuLiangJieMian m_fluxPoints;
};

// What the sketch shows over itself while a pick runs, in pane pixels.
struct PickFeedback {
  int mode = 0;                 // the pick mode; 0 shows nothing
  CPoint point;                 // the point the next click takes (snapped)
  std::vector<CPoint> picked;   // the zone corners picked so far
  CPoint segment[2];            // the slope segment under the pointer
  CString tip;
};

// The tip of a pick: what a click does now and how to leave (row and point for an extra node).
CString PickTipText(int mode, int row, float x, float y);
// The text rectangle of a tip of the given size: right of and above the point by
// 20 pixels, on the other side where the pane has no room.
CRect PickTipRect(CPoint at, CSize text, const CRect& pane);

// The sketch pane of the input window: the drawing, then the pick's marks and tip.
class CPickPane : public CDxfWnd {
 public:
  void OnDraw(CDC* dc) override;
  const PickFeedback* m_pFeedback = nullptr;
};

// The finite-element item's window.
class CPorflowYXYDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 218, IDC_SKETCH = 1000, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1024, IDC_RETURN = 1023,
    IDC_READ = 1028, IDC_SAVE = 1027, IDC_VIEW_DRAWING = 1030, IDC_VIEW_REPORT = 1031, IDC_READ_WD3 = 32848,
    IDC_TEMPLATE = 32846, IDC_FLOWNET = 32850, IDC_READ_DXF = 32849, IDC_TRI_TOOL = 1032
  };
  enum Page { kSlope, kNodes, kZones, kFaces, kPoints, kParams, kOutput, kPages };

  CPorflowYXYDlg(CPorflowData_YXY& item, const std::string& baseName, CWnd* parent = nullptr);
  ~CPorflowYXYDlg() override;
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override { EndDialog(IDOK); }
  // The close box ends the window; Esc only ends a running pick.
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  void OnCalculate();
  void OnReturn();
  void OnReadData();
  void OnSaveData();
  void OnReadWD3();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  void OnFlowNet();
  void OnReadDxf();
  void OnTriTool();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnReload(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  LRESULT OnPick(WPARAM wp, LPARAM lp);
  LRESULT OnSketchMouse(WPARAM wp, LPARAM lp);
  // A pane event at (x, y) in metres: 1 pick, 2 finish, 3 move.
  void PickAt(float x, float y, int event);
  void EndPick();
  // The marks and the tip of the running pick at the (snapped) point.
  void ShowPickFeedback(float x, float y, std::pair<int, int> segment);

  void ShowPage(int page);
  void RefreshAllPages();
  void RedrawSketch();

  CPorflowData_YXY& m_item;
  std::string m_strBase;
  CString m_strShuoMing;
  CEnTabCtrl m_tab;
  CPagePoMian m_pagePoMian;
  CPageJieDian m_pageJieDian;
  CPageTuCeng m_pageTuCeng;
  CPageMianBianJie m_pageMianBianJie;
  CPageDianBianJie m_pageDianBianJie;
  CPageJiSuanCanShu m_pageJiSuanCanShu;
  CPageShuChu m_pageShuChu;
  // The same pages by tab.
  std::array<CPorflowPage*, kPages> m_pages;
  std::unique_ptr<CBase_SGT> m_pSketch;
  CPickPane m_sketchWnd;
  PickFeedback m_feedback;
  // The pick a cell button started (0: none) and its row.
  int m_nPickMode = 0;
  int m_nPickRow = 1;
  std::vector<int> m_pickList;  // the zone corners picked so far

 private:
  bool TakeControls();
  void KeepResultNames();
  CString AskFile(BOOL open, const char* filter, const char* start);
};

// The time curve of a boundary point (229) or a boundary face (230), edited on a copy.
class CQuXianDlgBase : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_PICTURE = 1000, IDC_COUNT = 1103, IDC_CURVE = 1104, IDC_CANCEL = 1023, IDC_OK = 1024, IDC_PASTE = 1127 };
  CQuXianDlgBase(UINT id, CWnd* parent) : CDialog(id, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnConfirm() { EndDialog(IDOK); }
  void OnAbandon() { EndDialog(IDCANCEL); }
  virtual void OnPaste() {}
  LRESULT OnReload(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  LRESULT OnPick(WPARAM wp, LPARAM lp);
  void RedrawCurve();

 protected:
  virtual CTableWnd& CountGrid() = 0;
  virtual CTableWnd& CurveGrid() = 0;
  virtual void DrawCurve(CBase_SGT& dxf) = 0;
  virtual const char* Caption() const = 0;
  virtual bool HasPaste() const { return false; }
  std::unique_ptr<CBase_SGT> m_pCurve;
  CDxfWnd m_picture;
};

class CDianQuXianDlg : public CQuXianDlgBase {
 public:
  explicit CDianQuXianDlg(CYXYDianBianJie& record, CWnd* parent = nullptr);
  CTabDianQuXianShu m_count;
  CTabDianQuXian m_curve;
  CYXYDianBianJie& m_record;

 protected:
  CTableWnd& CountGrid() override { return m_count; }
  CTableWnd& CurveGrid() override { return m_curve; }
  void DrawCurve(CBase_SGT& dxf) override;
  const char* Caption() const override { return "节点参数随时间变化曲线"; }
};

class CMianQuXianDlg : public CQuXianDlgBase {
 public:
  explicit CMianQuXianDlg(CYXYMianBianJie& record, CWnd* parent = nullptr);
  // The clipboard's text into the curve; 1 when taken.
  int PasteFromClipboard();
  void OnPaste() override;
  CTabMianQuXianShu m_count;
  CTabMianQuXian m_curve;
  CYXYMianBianJie& m_record;

 protected:
  CTableWnd& CountGrid() override { return m_count; }
  CTableWnd& CurveGrid() override { return m_curve; }
  void DrawCurve(CBase_SGT& dxf) override;
  const char* Caption() const override { return "面边界参数随时间变化曲线"; }
  bool HasPaste() const override { return true; }
};

// The levee window's pages: each holds its own grids and hands them its item
// just before it makes them over their placeholders.
class CPorflowGongShiJiBenPage : public CPorflowPage {
 public:
  CPorflowGongShiJiBenPage();
  BOOL OnInitDialog() override;
  CGongShiTuDiTable m_levee;
  CGongShiCanShuTable m_params;
};

class CPorflowGongShiShuangCengPage : public CPorflowPage {
 public:
  CPorflowGongShiShuangCengPage();
  BOOL OnInitDialog() override;
  CBeiShuiFenDuanShuTable m_landCount;
  CBeiShuiFenDuanTable m_land;
  CLinShuiFenDuanShuTable m_waterCount;
  CLinShuiFenDuanTable m_water;
};

// The window of the levee case picture stands for a disabled control: the
// mouse neither moves nor zooms the picture.
class CLeveePictureWnd : public CDxfWnd {
 public:
  void OnLButtonDown(UINT, CPoint) override {}
  void OnLButtonUp(UINT, CPoint) override {}
  void OnLButtonDblClk(UINT, CPoint) override {}
  void OnRButtonDown(UINT, CPoint) override {}
  void OnRButtonUp(UINT, CPoint) override {}
  void OnMouseMove(UINT, CPoint) override {}
  BOOL OnMouseWheel(UINT, short, CPoint) override { return FALSE; }
};

// The levee formula item's window. The caller points m_pItem at the item
// before it runs the window.
class CPorflowGongShiDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 222, IDC_SKETCH = 1000, IDC_PICTURE = 1011, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1024,
    IDC_RETURN = 1023, IDC_READ = 1028, IDC_SAVE = 1027, IDC_VIEW_DRAWING = 1030, IDC_VIEW_REPORT = 1031,
    IDC_TEMPLATE = 32846
  };
  enum { kMaxPages = 30, kPageNameSize = 50 };
  explicit CPorflowGongShiDlg(const std::string& baseName, CWnd* parent = nullptr);
  ~CPorflowGongShiDlg() override;
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override { OnOK(); }

  void OnCalculate();
  void OnReturn();
  void OnReadData();
  void OnSaveData();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnInputChanged(WPARAM wp, LPARAM lp);
  void RedrawSketch();
  void ShowPicture();
  // Registers a page under its tab text (cut to 49 bytes); FALSE when every slot is taken.
  BOOL AddPage(const char* name, CWnd* page);
  // The resource number of the case picture the item's choices show (0: none).
  static int PictureOf(const CPorflowData_GongShi& item);

  CEnTabCtrl m_tabPages;
  CString m_strShuoMing;
  std::unique_ptr<CBase_SGT> m_pSketchDxf;  // null until the first drawing
  // The case picture is a drawing of its own; the window that shows it stands
  // where the picture button does.
  std::unique_ptr<CBase_SGT> m_pPicture;
  CLeveePictureWnd m_btnPicture;
  CDxfWnd m_wndSketch;
  CPorflowData_GongShi* m_pItem = nullptr;  // not owned
  CPorflowGongShiJiBenPage m_pageJiBen;
  CPorflowGongShiShuangCengPage m_pageShuangCeng;
  CWnd* m_pPages[kMaxPages] = {};
  int m_nPageCount = 0;
  char m_szPageNames[kMaxPages][kPageNameSize] = {};
  std::string m_strBase;
  int m_nPicture = 0;

 private:
  void TakeControls();
  void KeepResultNames();
  CString AskFile(BOOL open);
};

// ---- results --------------------------------------------------------------------------

// Which stored result to look at: the time (initial state, the end of each
// time segment, the history of the phreatic surface) and the content.
class CQueryDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 233, IDC_TIME = 1124, IDC_CONTENT = 1123 };
  explicit CQueryDlg(const CPorflowData_YXY& item, CWnd* parent = nullptr) : CDialog(IDD, parent), m_item(item) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnTimeChanged();
  void FillContents();
  const CPorflowData_YXY& m_item;
  int m_nTime = 0;
  int m_nContent = 0;
};

// The time whose state the quasi flow net is drawn on.
class CSelectTimeDlg : public CDialog {
 public:
  enum { IDD = 238, IDC_TIME = 1124 };
  explicit CSelectTimeDlg(const CPorflowData_YXY& item, CWnd* parent = nullptr) : CDialog(IDD, parent), m_item(item) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  const CPorflowData_YXY& m_item;
  int m_nTime = 0;
};

// The stored pore-pressure field an unsteady run starts from, shown over the
// item's sketch for the engineer to confirm ("正确") or refuse ("错误"); with
// the confirm flag 0 the field is only looked at.
class CConfirmPressureDlg : public CDialog {
 public:
  enum { IDD = 234, IDC_PANE = 1000 };
  CConfirmPressureDlg(const CPorflowData_YXY& item, CChang& field, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_item(item), m_field(field) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  int m_bConfirm = 1;
  const CPorflowData_YXY& m_item;
  CChang& m_field;
  std::unique_ptr<CBase_SGT> m_pDrawing;
  CDxfWnd m_wnd;
};

// The confirmation step of the calculate command: 1 when the engineer takes the field.
int ConfirmInitialField(const CPorflowData_YXY& item, CChang& field, CWnd* parent);

// The time-step query of an unsteady item's "计算结果" entry: the item file is
// read, the engineer picks a time and a content (the last choice is offered
// again during the run), and the step is drawn from the result file. 0 when the
// item file cannot be read or the query is cancelled; a missing result file
// leaves the drawing empty. The step's colour field, when it has one, is named
// by G_strStepContour.
int QueryUnsteadyResult(const char* itemPath, const char* resultPath, CBase_SGT& drawing, CWnd* owner = nullptr);

// The combo texts of the time steps: "初始状态" and one line per time segment.
std::vector<CString> TimeStepTexts(const CPorflowData_YXY& item);

class CAddEquipotentialDlg : public CDialog {
 public:
  enum { IDD = 237, IDC_START = 1006, IDC_END = 1007, IDC_COUNT = 1008, IDC_HEIGHT = 1009 };
  explicit CAddEquipotentialDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  float m_fStart = 0, m_fEnd = 0, m_fHeight = 0;
  int m_nCount = 0;
};

// The pane of the flow net: the sketch with the lines and paths drawn so far;
// a click deletes a line or a path, or traces a path, by the pick mode.
class CChangWnd : public CDxfWnd {
 public:
  int m_nEditMode = -1;  // -1 until a command is picked; 1 delete a line, 2 add a path, 3 delete a path
  CPorflowFem* m_pModel = nullptr;  // not owned
  // The loaded results as a field: total head, vx and vy at every node.
  CChang m_Chang;
  int m_nFlag = 0;
  void BuildField() { m_Chang = m_pModel ? FlowNetField(*m_pModel) : CChang(); }
  std::function<void(float x, float y)> onClick;  // model metres
  void OnLButtonDown(UINT flags, CPoint p) override;
  // A sunken frame along the client edge, then the net.
  void OnDraw(CDC* dc) override;
};

class CFlowNetDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 236, IDC_PANE = 1000, IDC_ADD_LINES = 3, IDC_DEL_LINE = 6, IDC_ADD_PATH = 4, IDC_DEL_PATH = 5
  };
  CFlowNetDlg(CPorflowData_YXY& item, int timeIndex, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnAddLines();
  void OnDeleteLine() { SetMode(1); }
  void OnAddPath() { SetMode(2); }
  void OnDeletePath() { SetMode(3); }
  void SetMode(int mode);
  // What a click at (x, y) in metres does in the current mode.
  void ClickAt(float x, float y);
  void Rebuild();
  // Adds the lines of n intervals from start to end (the step raised to 1e-5).
  void AddLines(float start, float end, int n, float textHeight);

  struct Line {
    std::vector<EquipotentialPiece> pieces;
    FlowNetLevel level;
  };
  CPorflowData_YXY& m_item;
  int m_nTime;
  CPorflowFem m_fem;
  bool m_bLoaded = false;
  std::vector<Line> m_lines;
  struct Path {
    FlowNetPolyline points;
    size_t click = 0;  // the clicked point among them
  };
  std::vector<Path> m_paths;
  // Every phreatic line drawn so far: each adding of equipotential lines
  // draws the phreatic line once more.
  std::vector<FlowNetPolyline> m_phreatic;
  float m_fTextHeight = 400;
  std::unique_ptr<CBase_SGT> m_pShown;
  CChangWnd m_pane;

 private:
  void Compose(CBase_SGT& dxf) const;
};

// The quasi flow-net command of the item window: the time first for an unsteady item.
void RunFlowNetCommand(CPorflowData_YXY& item, CWnd* owner);

// ---- the triangulation tool ----------------------------------------------------------

class CTriToolDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 143, IDC_PANE = 1000, IDC_PARAMS = 1103, IDC_POINTS = 1104, IDC_CALC = 1024, IDC_STEP = 1026,
    IDC_RETURN = 1023, IDC_READ = 1028, IDC_SAVE = 1027, IDC_VIEW_DRAWING = 1030, IDC_VIEW_REPORT = 1031,
    IDC_TEMPLATE = 32846
  };
  CTriToolDlg(CTriangleModel& model, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnStep();
  void OnReturn() { EndDialog(IDOK); }
  void OnReadData();
  void OnSaveData();
  LRESULT OnReload(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  void DrawModel();
  // Triangles first..last of the tool model or of the mesher onto the
  // drawing; from triangle 0 the points' numbers first.
  void DrawToolTriangles(int first, int last);
  void DrawMesherTriangles(int first, int last);

  CTriangleModel& m_model;
  CTabTriCanShu m_params;
  CTabTriDian m_points;
  CTriToolModel m_tool;
  CTriMesher m_mesher;
  std::unique_ptr<CBase_SGT> m_pDrawing;
  CDxfWnd m_pane;
  // The triangle the next step shows; kept between windows until the next calculation.
  static int s_nStep;
  CString m_strSummary;
};

// The tool on the polygon of zone `zone` (0-based) of the item; nothing for a zone it does not have.
void RunTriToolOnZone(const CPorflowData_YXY& item, int zone, CWnd* owner);
// The program's own tool model for the main window's command.
CTriangleModel& G_TriangleModel();

// ---- DXF import ----------------------------------------------------------------------

// The LINE entities of a drawing file into the builder; their number.
int ReadDxfLines(const char* path, CRegionBuilder& builder);
// The regions with their point numbers, in millimetres.
void DrawDxfRegions(const CRegionBuilder& builder, CBase_SGT& dxf);
// Takes the slope line of `segments` segments from point `start` of the outer
// outline, then writes the slope line, the nodes and the zone outlines into
// the item (the zones keep their soil values). 0 with the reason and the item
// unchanged when the start is not on the outline or the drawing holds more
// than the item can.
int ApplyDxfGeometry(CPorflowData_YXY& item, CRegionBuilder& builder, int start, int segments, CString& why);

// Where the slope line starts and how many segments it has.
class CDxfSlopeDlg : public CDialog {
 public:
  enum { IDD = 102, IDC_PANE = 1000, IDC_START = 1006, IDC_SEGMENTS = 1007 };
  CDxfSlopeDlg(CBase_SGT* drawing, CWnd* parent = nullptr) : CDialog(IDD, parent), m_pDrawing(drawing) {}
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  int m_nStart = 1;
  int m_nSegments = 1;
  int m_nPoints = 0;  // the points the drawing numbers
  CBase_SGT* m_pDrawing;
  CDxfWnd m_pane;
};

// The import command: the engineer is asked, chooses the file and the slope
// line; 1 when the item took the drawing's geometry.
int ImportDxfSection(CPorflowData_YXY& item, CWnd* owner);

// Picking in the sketch (metres). The point moves onto the slope line or its
// 100 m extensions when it lies within 1 m of them (true then).
bool SnapToSlope(const CPorflowData_YXY& item, float& x, float& y);
// The node nearest to the point, which moves onto it.
int NearestNode(const CPorflowData_YXY& item, float& x, float& y);
// The slope segment nearest to the point, as its two node numbers.
std::pair<int, int> NearestSlopeSegment(const CPorflowData_YXY& item, float x, float y);

// The windows on the items whose results go under baseName.
int RunPorflowYXYDialog(CPorflowData_YXY& item, const std::string& baseName, CWnd* owner);
int RunGongShiDialog(CPorflowData_GongShi& item, const std::string& baseName, CWnd* owner);

// A fresh in-memory drawing with the text style of the program's panes.
void StartDialogCanvas(CBase_SGT& canvas);

// The colour field of a contour field file painted pixel by pixel onto the
// device through the drawing views' mapping (G_ConCoor), with its colour bar and
// the value range beside it; the printer page when the device prints. 1 when
// painted, 0 when the file cannot be read (nothing is painted).
int DrawContourFile(CDC* dc, const char* path, const CRect& client);
// Twice the signed area of the triangle (device pixels: clockwise is positive).
double TriangleArea2(double x1, double y1, double x2, double y2, double x3, double y3);

// The schematic picture of a levee case by its number (CPorflowGongShiDlg::PictureOf):
// the section, its water levels and the symbols of its input, under the case's name.
void DrawLeveePicture(CBase_SGT& canvas, int picture);
CString LeveePictureCaption(int picture);

// The book of a finished calculation with its pictures in place; false when it
// could not be read or written back.
bool ExpandBook(const CString& path);

// Stores the current item of type 0 (finite element) or 1 (formula method) as
// a new template, after asking; 1 when stored.
int SaveItemToMoBan(CBaseMFrame* frame, int type);

}  // namespace porflow_gui
