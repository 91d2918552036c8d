// The editor's drawing of the cross-section, its mouse tools and commands, the
// child window that holds it and the main window the children open in.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QIcon>
#include <QImage>

#include "drawkit3d/gui/dtview.h"
#include "mfc/gui/app.h"
#include "mfc/gui/doc.h"
#include "mfc/gui/dialog.h"
#include "model/JMData.h"

// Commands of the editor (menu and toolbar numbers).
enum : UINT {
  ID_JM_CREATE_OUTLINE = 32771,
  ID_JM_DELETE_OUTLINE = 32772,
  ID_JM_DIVIDE = 32773,
  ID_JM_MOVE_NODES = 32774,
  ID_JM_REINFORCEMENTS = 32777,
  ID_JM_MATERIALS = 32778,
  ID_JM_MERGE = 32779,
  ID_JM_ADD_PHREATIC = 32780,
  ID_JM_DELETE_PHREATIC = 32781,
  ID_JM_ADD_LOAD = 32782,
  ID_JM_DELETE_LOAD = 32783,
  ID_JM_EXPORT = 32785,
  ID_JM_CATCH_GRID = 32796,
  ID_JM_BACKGROUND = 32797,
  ID_JM_RULER = 32798,
  ID_JM_LEGEND = 32799,
  ID_JM_CATCH_NODES = 32800,
  ID_JM_CATCH_LINES = 32801,
  ID_JM_MOVING_COORDINATES = 32813,
  ID_JM_MEASURE = 32822,
  ID_JM_ADD_ANCHOR = 32823,
  ID_JM_DELETE_ANCHOR = 32824,
  ID_JM_RETURN = 32829,
  ID_JM_OPEN = 57601,
  ID_JM_SAVE = 57603,
  ID_JM_UNDO = 57643,
  ID_JM_REDO = 57644,
};

class CDlgCaiLiao;
class CDlgJinDai;

// The one model of the run. The program makes the holder first thing; every view
// made after it edits its model, and the model goes with the holder.
class CJMDataHolder {
 public:
  CJMDataHolder();
  ~CJMDataHolder();
  CJMDataHolder(const CJMDataHolder&) = delete;
  CJMDataHolder& operator=(const CJMDataHolder&) = delete;
  CJMData* m_pData;

 private:
  CJMDataHolder* m_pPrevious;  // a holder made while another lives gives it back when it goes
};
extern CJMDataHolder* G_pJMDataHolder;

// The coordinate tip that follows the pointer: its place, and while a line is
// being drawn how far the pointer is from the last point.
class CJMTipWnd : public CWnd {
 public:
  // A window of its own above every other, made once with the view: centred on
  // the screen and shown, with its background picture; none without the picture.
  BOOL CreateTip();
  void SetTexts(const CString& first, const CString& second);
  // Takes the pointer's screen place as its anchor and shows itself just below and right of it.
  void ShowAt(CPoint anchor);
  void OnPaint() override;
  // A press on the tip puts it away.
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  CString m_strFirst = "初始", m_strSecond;
  int m_nX = 0, m_nY = 0;  // the anchor: the pointer's place on the screen, pixels
  int m_nWidth = 100, m_nHeight = 20;
  UINT m_nBitmap = 155;  // the background picture, stretched over the tip
  QImage m_bitmap;
  UINT m_nTimer = 1000;  // ms; the ticks do nothing
};

class CJMView;
class CJMWork;
// The view made last and its mapping, for drawing and dialog code that is handed
// neither; when that view goes they pass to the newest one left, or to none.
extern CJMView* G_pJMView;
extern CFCoor* G_pJMCoor;

// The editor's pictures by their numbers; a null image for a number it has none of.
QImage EditorBitmap(UINT id);

class CJMView : public CDtView {
  DECLARE_MESSAGE_MAP()
 public:
  enum Tool {
    kNoTool,
    kOutlineTool,
    kDivideTool,
    kPhreaticTool,
    kLoadTool,
    kAnchorTool,
    kMeasureTool,
    // Tools that select components first; the right button confirms the selection.
    kMoveNodeTool,
    kMergeTool,
    kSetMaterialTool,
    kDeleteLoadTool,
    kDeleteAnchorTool,
  };
  using Point = CJMEdit::Point;

  // On the holder's model and the work folder of the run.
  CJMView();
  ~CJMView() override;

  int GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax) override;
  void OnDraw(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

  // Repaints every view of the model: an edit in one shows in all.
  void Invalidate(BOOL erase = TRUE);
  static std::vector<CJMView*> ViewsOf(const CJMData* model);
  void OnEditorCommand(UINT id);
  // The model's own file: a damaged or foreign file leaves the drawing as it was.
  void OnFileOpen();
  void OnFileSave();
  void OnUpdateEditorCommand(CCmdUI* ui);
  BOOL IsCommandEnabled(UINT id) const;
  // What a point may be caught on: the components' own points (nodes and
  // anchor ends), the middles of lines and anchors, the background grid.
  enum : unsigned { kCatchNodes = 1, kCatchLines = 2, kCatchGrid = 8 };
  // Moves the world point onto the nearest candidate of the flags, however far,
  // and then onto an outline edge nearer than that candidate; while a load is
  // entered only the outline's edges catch. 1 when the point was caught.
  int GetCatchPointAll(unsigned flags, Point& point) const override;
  // The world point a click at the device point picks: the current point there
  // (the pointer's plus the offset), caught within a box of a few pixels about
  // it, and while a load is entered always onto the outline.
  Point PickAt(CPoint device) const;
  // Whether a click is caught on the outline's edges alone: while points are
  // entered on the ground, except an anchor's far end, which lies in the soil.
  bool CaughtOnOutline() const;
  // The first component of the kinds in the filter (bit k-1 for kind k) that a
  // crossing query a few pixels about the device point catches, or null.
  CGouJian* ComponentAt(CPoint device, unsigned filter) const;
  // The components of the filter's kinds in the rectangle between two device
  // points: drawn to the right it is a window (the whole shape inside), drawn
  // to the left a crossing query (touching is enough).
  std::vector<CGouJian*> ComponentsIn(CPoint from, CPoint to, unsigned filter) const;
  // Starts picking soil regions that are to take the material (an index of the table).
  void StartSetMaterial(int material);
  // Selected components (by ID: edits replace the objects); a selected component draws in status 1.
  std::vector<CGouJian*> Selection() const;
  int StatusOf(const CGouJian& g) const;
  // The model's mapping of this view: the drawing library's pan and zoom, with
  // the plan angles (turn 0, tilt a right angle) and the client area as its device.
  const CFCoor& Mapping() const;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnShowCoordinate(float x, float y, const CString& text) override;
  // What the drawing kit asks the view for: whether a component is shown, the
  // components and the background grid.
  int IsVisible(const CGouJian* c) const { return m_pModel->IsVisible(c); }
  CObjectUndoContain* GetContain() const { return &m_pModel->GetContainer(); }
  CBeiJing* GetBeiJin() const { return &m_pModel->m_BeiJing; }
  // The current point (world mm) in metres in the status bar's third pane.
  void ShowLocate() override;
  // The mark at the pointer while the offset switch is on: an X while a load's
  // points are entered, a hollow square otherwise; drawn exclusive-or over the drawing.
  void DrawCursor(CDC* dc) const;
  // Before a load is entered the offset switch turns over (it was off, the mark
  // appears); an offset given while it was on is kept in the located point.
  void PrepareLoadEntry();
  // The tip's second text for the pointer at world (x, y) mm: the distances
  // from the point entered last while a line is drawn, else empty.
  CString TipDistances(float x, float y) const;

  CJMData* m_pModel;
  CString m_strWorkPath;
  Tool m_nTool = kNoTool;
  // The running tool (null with none); shared, so that a stage in progress
  // outlives a command that ends the tool.
  std::shared_ptr<CJMWork> m_pWork;
  std::vector<Point> m_aPicked;
  std::vector<uint32_t> m_aSelected;
  bool m_bVectorStage = false;
  // The tool that the last command ended was half way through its points.
  bool m_bStepping = false;
  // A left press while a tool selects: where, and what its click gave or gave up
  // (undone when the press becomes a rectangle).
  bool m_bSelectPress = false;
  CPoint m_ptPress;
  uint32_t m_nPressToggled = 0;  // the move tool, its nodes chosen, waits for the vector
  int m_nMaterial = 0;          // what the region-picking tool assigns
  int m_bMovingCoordinates = 0;
  bool m_bPointerIn = false;  // the pointer has been over the view: the mark has a place
  unsigned m_nCatchFlags = kCatchNodes | kCatchGrid;  // the 捕捉 switches of the settings menu
  CString m_strLocation;      // the pointer's place, " (x, y) m"
  std::unique_ptr<CDlgCaiLiao> m_pMaterialDlg;  // made on first use, kept while the view lives
  std::unique_ptr<CDlgJinDai> m_pReinforcementDlg;
  CJMTipWnd m_tip;
  // Follows the drawing library's mapping, which knows no projection angles.
  mutable CFCoor m_JMCoor;

 private:
  void Finish();
  void Confirm();
  void Cancel();
  void StartTool(Tool t, const char* prompt);
  CString WorkFile(const char* name) const;
};

// The mouse tools. A command makes one on the model and the view; the view
// hands it a confirmed drawing (OnNormal, the picked points), a confirmed
// selection (OnOk) and each picked point while points are entered (OnTemp).
// Every edit of the model is one of the tool's, each one undo step.
class CJMWork : public CJMEdit {
 public:
  using Tool = CJMView::Tool;
  enum Option { kFirstOption = 1, kSecondOption = 2 };
  // `filter`: the kinds a click selects (bit k-1 for kind k); 0 the tool takes points, -1 not set.
  CJMWork(CJMData& model, CJMView& view, Tool tool, int drawType, int command, Option option, int filter,
          const char* prompt);
  virtual ~CJMWork() = default;
  virtual void OnCancel() {}
  // Shows the prompt.
  virtual int OnBegin();
  virtual void OnTemp() {}
  // 1 when the drawing was taken and the picked points start afresh; 0 when the tool waits.
  virtual int OnNormal(std::vector<Point>& points);
  // 1 when the selection was used: it is given up and the outline flag follows the model.
  virtual int OnOk(const std::vector<CGouJian*>& selection);
  bool Selects() const { return m_nFilter > 0; }

  CJMData* m_pModel;
  CObjectUndoContain* m_pContain;
  CJMView* m_pView;
  Tool m_nTool;
  int m_nDrawType, m_nCommand;
  Option m_nOption;
  int m_nFilter;
  const char* m_szPrompt;
};

class CJMCreateOutlineWork : public CJMWork {
 public:
  CJMCreateOutlineWork(CJMData& model, CJMView& view);
  int OnNormal(std::vector<Point>& points) override;
};

class CJMDeleteOutlineWork : public CJMWork {
 public:
  CJMDeleteOutlineWork(CJMData& model, CJMView& view);
  int OnOk(const std::vector<CGouJian*>& selection) override;
};

class CJMMoveNodeWork : public CJMWork {
 public:
  CJMMoveNodeWork(CJMData& model, CJMView& view);
  // The nodes chosen: the vector is asked for.
  int OnOk(const std::vector<CGouJian*>& selection) override;
  int OnNormal(std::vector<Point>& points) override;
};

class CJMDivideRegionWork : public CJMWork {
 public:
  CJMDivideRegionWork(CJMData& model, CJMView& view);
  int OnNormal(std::vector<Point>& points) override;
};

class CJMMergeRegionWork : public CJMWork {
 public:
  CJMMergeRegionWork(CJMData& model, CJMView& view);
  int OnOk(const std::vector<CGouJian*>& selection) override;
};

class CJMSetMaterialWork : public CJMWork {
 public:
  CJMSetMaterialWork(CJMData& model, CJMView& view, int material = 0);
  int OnOk(const std::vector<CGouJian*>& selection) override;
  int m_nMaterial;
};

class CJMAddPhreaticWork : public CJMWork {
 public:
  CJMAddPhreaticWork(CJMData& model, CJMView& view);
  int OnNormal(std::vector<Point>& points) override;
};

class CJMDeletePhreaticWork : public CJMWork {
 public:
  CJMDeletePhreaticWork(CJMData& model, CJMView& view);
  int OnOk(const std::vector<CGouJian*>& selection) override;
};

class CJMAddLoadWork : public CJMWork {
 public:
  CJMAddLoadWork(CJMData& model, CJMView& view);
  int OnNormal(std::vector<Point>& points) override;
};

class CJMDeleteLoadWork : public CJMWork {
 public:
  CJMDeleteLoadWork(CJMData& model, CJMView& view);
  int OnOk(const std::vector<CGouJian*>& selection) override;
};

class CJMAddAnchorWork : public CJMWork {
 public:
  CJMAddAnchorWork(CJMData& model, CJMView& view);
  // After the first end: the far end lies in the soil, so the pointer mark goes.
  void OnTemp() override;
  int OnNormal(std::vector<Point>& points) override;
};

class CJMDeleteAnchorWork : public CJMWork {
 public:
  CJMDeleteAnchorWork(CJMData& model, CJMView& view);
  int OnOk(const std::vector<CGouJian*>& selection) override;
};

class CJMMeasureWork : public CJMWork {
 public:
  CJMMeasureWork(CJMData& model, CJMView& view);
  int OnNormal(std::vector<Point>& points) override;
};

// The program's picture (number 128): on the main window and in the about box.
QImage EditorIconPicture();

// Dialog 100 "关于 Cuttingmend".
class CJMAboutDlg : public CDialog {
 public:
  enum : UINT { IDD = 100, kIconControl = 1001 };
  CJMAboutDlg() : CDialog(IDD) {}
  void BuildLayout(CDialogLayout& layout) override;
};

// The document holds nothing: every view edits the one model, and the model's
// own file commands keep it.
class CJMDoc : public CDocument {};

// A child window of the main window that holds one view and always fills the main window.
class CJMFrame : public CMDIChildWnd {
 public:
  void OnSize(UINT type, int cx, int cy) override;
};

// Template 131: a document, a child window and a view for every 新建; its menu is
// the editor's, shown while a child is open. The application owns it.
CMultiDocTemplate* AddEditorTemplate(CWinApp& app);

// The picture of a toolbar button, by its command; an empty picture for any other command.
QIcon EditorButtonPicture(UINT id);

// The editor is a program of its own; its main frame sits in a namespace of its
// own, clear of the module framework's frame that a test program links beside it.
namespace cuttingmend {

// The main window: its own menu while no child is open, the bars and the
// status bar, and the hand-back to the slope program.
class CMainFrame : public CMDIFrameWnd {
  DECLARE_MESSAGE_MAP()
 public:
  CMainFrame();
  int OnCreate(LPCREATESTRUCT cs) override;
  // The view of the active child, or null with none open.
  CJMView* GetView() const;
  void OnAbout();
  // Writes the section for the slope program into the work folder and closes the
  // editor; a failed write keeps it open.
  void OnReturn();

  // The file bar (open, save, about), then the editing bar beside it on the same row.
  CToolBar m_wndFileBar, m_wndEditBar;
  CStatusBar m_wndStatusBar;
};

}  // namespace cuttingmend

using cuttingmend::CMainFrame;
