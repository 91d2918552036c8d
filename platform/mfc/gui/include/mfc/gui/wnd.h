// Windows, frames and bars on Qt widgets.
//
// A CWnd stands for one QWidget (m_hWnd). Windows made by Create() get a host
// widget that hands its events (paint, size, mouse, keys, close, timers) to the
// CWnd's virtual handlers; controls wrap the Qt widget of their kind. A window
// that made its widget deletes it with itself; when Qt deletes the widget first,
// m_hWnd becomes null and PostNcDestroy() runs (frames and views delete
// themselves there, as the class library's do).
//
// Choices:
// - The logical parent (GetParent, GetDlgItem) is kept apart from Qt's nesting,
//   so controls placed inside layouts or group boxes are still the dialog's items.
// - DestroyWindow() called from inside the window's own event handler detaches
//   at once and leaves the widget to Qt's deferred deletion.
// - Frames: CMDIFrameWnd is a QMainWindow around a QMdiArea; a CMDIChildWnd is a
//   QMdiSubWindow whose content stacks its top bars (dialog bars) over the client
//   (a view or a splitter). Menus come from tables of (caption, id) with popups;
//   text after a tab in a caption is shown as the shortcut column only, real keys
//   come from SetAccelerators (Qt would refuse a key bound twice).
// - Toolbar buttons without any handler on the route are disabled; menu items
//   likewise when their popup opens; dialog-bar controls are only changed by
//   ON_UPDATE_COMMAND_UI handlers that exist.
// - The title is what SetWindowText put there; the active document is not added to it.
// - Activation of an MDI child is its focus: the child frame's OnSetFocus runs
//   when the MDI area activates it.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "mfc/gui/cmdtarget.h"

class QWidget;
class QObject;
class QAction;
class QMenu;
class QMenuBar;
class QKeyEvent;

using HWND = QWidget*;

// A message as a window sees it before it is dispatched (PreTranslateMessage).
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

enum : int {
  SW_HIDE = 0,
  SW_SHOWNORMAL = 1,
  SW_NORMAL = 1,
  SW_SHOWMINIMIZED = 2,
  SW_SHOWMAXIMIZED = 3,
  SW_MAXIMIZE = 3,
  SW_SHOWNOACTIVATE = 4,
  SW_SHOW = 5,
  SW_MINIMIZE = 6,
  SW_SHOWNA = 8,
  SW_RESTORE = 9,
  SW_SHOWDEFAULT = 10,
};

enum : DWORD {
  WS_OVERLAPPED = 0x00000000,
  WS_TABSTOP = 0x00010000,
  WS_GROUP = 0x00020000,
  WS_THICKFRAME = 0x00040000,
  WS_SYSMENU = 0x00080000,
  WS_HSCROLL = 0x00100000,
  WS_VSCROLL = 0x00200000,
  WS_BORDER = 0x00800000,
  WS_CAPTION = 0x00C00000,
  WS_OVERLAPPEDWINDOW = 0x00CF0000,
  WS_MAXIMIZE = 0x01000000,
  WS_DISABLED = 0x08000000,
  WS_VISIBLE = 0x10000000,
  WS_CHILD = 0x40000000,
  FWS_ADDTOTITLE = 0x00008000,
  CBRS_ALIGN_TOP = 0x1000,
  CBRS_TOP = 0x1000,
  CBRS_ALIGN_LEFT = 0x2000,
  CBRS_ALIGN_BOTTOM = 0x4000,
  CBRS_ALIGN_RIGHT = 0x8000,
  CBRS_BOTTOM = 0x4000,
  CBRS_ALIGN_ANY = 0xF000,
  CBRS_BORDER_BOTTOM = 0x0800,
  CBRS_TOOLTIPS = 0x0010,
  CBRS_FLYBY = 0x0020,
  CBRS_GRIPPER = 0x00400000,
  CBRS_SIZE_DYNAMIC = 0x0080,
  TBSTYLE_FLAT = 0x0800,
};

// Window messages (WM_*) and key codes the windows hand to their handlers.
enum : UINT {
  MK_LBUTTON = 0x0001,
  MK_RBUTTON = 0x0002,
  MK_SHIFT = 0x0004,
  MK_CONTROL = 0x0008,
  MK_MBUTTON = 0x0010,
  SIZE_RESTORED = 0,
  SIZE_MINIMIZED = 1,
  SIZE_MAXIMIZED = 2,
};
enum : UINT {
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25,
  VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70,
};

enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };
int GetSystemMetrics(int index);

// SetWindowPos flags
enum : UINT {
  SWP_NOSIZE = 0x0001,
  SWP_NOMOVE = 0x0002,
  SWP_NOZORDER = 0x0004,
  SWP_NOACTIVATE = 0x0010,
  SWP_SHOWWINDOW = 0x0040,
  SWP_HIDEWINDOW = 0x0080
};

class CDocument;
class CView;
class CFrameWnd;
class CMDIFrameWnd;
class CDocTemplate;
class CFont;
class CWnd;
struct CWndAccess;

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  CString lpszName;
  CString lpszClass;  // the window class; a main frame's class also names its single-instance lock
  DWORD style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  CWnd* hwndParent = nullptr;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CWnd : public CCmdTarget {
 public:
  CWnd();
  ~CWnd() override;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  static CWnd* FromHandle(QWidget* w);  // the CWnd that stands for a widget, or null

  // A plain window of its own (a host widget) as a child of parent (or top-level
  // when parent is null). An empty rect inside a parent that has a layout joins the layout.
  virtual BOOL Create(const char* className, const char* windowName, DWORD style, const CRect& rect, CWnd* parent,
                      UINT id, CCreateContext* context = nullptr);
  // Stands for an existing widget; own = delete it with this object.
  BOOL Attach(QWidget* w, bool own = false);
  QWidget* Detach();
  // Takes over the parent's control of that id (for DDX_Control and member controls).
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  virtual BOOL DestroyWindow();

  // Geometry and state
  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const;
  void MoveWindow(int x, int y, int w, int h, BOOL repaint = TRUE);
  void MoveWindow(const CRect& r, BOOL repaint = TRUE) { MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint); }
  // after: &wndTop or &wndBottom raise or lower the window among its siblings (a
  // top-level one among the desktop's windows); any other window leaves the order.
  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
  static const CWnd wndTop;
  static const CWnd wndBottom;
  void GetClientRect(CRect* r) const;
  void GetWindowRect(CRect* r) const;  // in screen coordinates
  void ScreenToClient(CPoint* p) const;
  void ClientToScreen(CPoint* p) const;
  void ScreenToClient(CRect* r) const;
  void ClientToScreen(CRect* r) const;
  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow();
  // Centred over alternateOwner, else over the parent, else on the screen;
  // GetDesktopWindow () gives the screen whatever the parent.
  void CenterWindow(CWnd* alternateOwner = nullptr);
  static CWnd* GetDesktopWindow();
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  void BringWindowToTop();
  BOOL SetForegroundWindow();
  CWnd* SetFocus();
  static CWnd* GetFocus();
  void SetCapture();
  static void ReleaseCapture();
  void SetFont(CFont* font, BOOL redraw = TRUE);

  // Text: the caption of a top-level window, the text of a control.
  virtual void SetWindowText(const char* text);
  virtual void GetWindowText(CString& text) const;
  CString GetWindowText() const { CString s; GetWindowText(s); return s; }
  int GetWindowTextLength() const { return GetWindowText().GetLength(); }

  // Items by id
  UINT GetDlgCtrlID() const { return m_nID; }
  void SetDlgCtrlID(UINT id) { m_nID = id; }
  CWnd* GetDlgItem(int id) const;
  void SetDlgItemText(int id, const char* text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  CWnd* GetParent() const { return m_pParent; }
  // Moves the window into another parent window: it keeps its position, now in
  // the new parent's client area, and stays shown or hidden as it was. The
  // previous parent; null without a window.
  CWnd* SetParent(CWnd* newParent);
  CFrameWnd* GetParentFrame() const;
  CWnd* GetTopLevelParent() const;
  DWORD GetStyle() const { return m_dwStyle; }
  // Takes the remove bits off the style and puts the add bits on; a static that
  // comes to notify (SS_NOTIFY) takes the pointer from then on.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  const std::vector<CWnd*>& GetChildren() const { return m_children; }

  // Messages
  LRESULT SendMessage(UINT message, WPARAM wp = 0, LPARAM lp = 0);
  // Queued through the Qt event loop; dropped when the window goes first. FALSE without a window.
  BOOL PostMessage(UINT message, WPARAM wp = 0, LPARAM lp = 0);
  void SendMessageToDescendants(UINT message, WPARAM wp = 0, LPARAM lp = 0, BOOL deep = TRUE);
  UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* proc = nullptr);
  BOOL KillTimer(UINT_PTR id);
  // The period of a running timer in ms; -1 when the window runs none by that id.
  int GetTimerInterval(UINT_PTR id) const;
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = 0);

  // What SendMessage runs: WM_COMMAND -> OnCommand, WM_NOTIFY -> OnNotify, WM_TIMER ->
  // OnTimer, WM_CLOSE -> OnClose, WM_SIZE -> OnSize, others -> the ON_MESSAGE entries;
  // a message none of them takes goes to DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp);
  // The window's own handling of a message nothing else took: nothing, 0.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wp, LPARAM lp);
  // Key presses (WM_KEYDOWN, wParam the virtual key) come here before the window
  // with the focus sees them, from that window up to its top-level window; TRUE
  // takes the key, so that nothing below sees it.
  virtual BOOL PreTranslateMessage(MSG* msg) { return FALSE; }
  virtual BOOL OnCommand(WPARAM wp, LPARAM lp);
  virtual BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result);

  // Event handlers (always called; the ON_WM_xxx macros are only markers).
  virtual int OnCreate(LPCREATESTRUCT cs) { return 0; }
  virtual void OnDestroy() {}
  virtual void OnSize(UINT type, int cx, int cy) {}
  virtual void OnPaint();
  virtual void OnTimer(UINT_PTR id) {}
  virtual void OnClose();
  virtual void OnSetFocus(CWnd* oldWnd) {}
  virtual void OnKillFocus(CWnd* newWnd) {}
  virtual void OnLButtonDown(UINT flags, CPoint p) {}
  virtual void OnLButtonUp(UINT flags, CPoint p) {}
  virtual void OnLButtonDblClk(UINT flags, CPoint p) {}
  virtual void OnRButtonDown(UINT flags, CPoint p) {}
  virtual void OnRButtonUp(UINT flags, CPoint p) {}
  virtual void OnMouseMove(UINT flags, CPoint p) {}
  virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint p) { return FALSE; }
  virtual void OnKeyDown(UINT ch, UINT repeat, UINT flags) {}
  virtual void OnChar(UINT ch, UINT repeat, UINT flags) {}
  virtual void OnContextMenu(CWnd* wnd, CPoint screenPoint) {}
  // Files dragged from the desktop and let go over the window (or over a child
  // that takes none itself) come here, by their local paths, once the window
  // accepts them; anything that is no local file is refused at the border.
  void DragAcceptFiles(BOOL accept = TRUE);
  virtual void OnDropFiles(const std::vector<CString>& files) {}
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs) { return TRUE; }
  virtual void PostNcDestroy() {}

  // A control tells its parent about a change (BN_CLICKED, CBN_SELCHANGE, ...).
  void NotifyParent(int code);
  // A WM_NOTIFY to the parent with this control's id.
  LRESULT NotifyParentEx(int code);

 protected:
  friend struct CWndAccess;
  void SetParentWnd(CWnd* parent);
  // The window takes ownership of a child object (controls it made itself).
  CWnd* Adopt(std::unique_ptr<CWnd> child);
  void AttachHost(QWidget* host, bool own);
  // The Qt widget a new child's widget goes into (a frame's client area, ...).
  virtual QWidget* ChildContainer() const { return m_hWnd; }

  UINT m_nID = 0;
  DWORD m_dwStyle = 0;
  CWnd* m_pParent = nullptr;
  std::vector<CWnd*> m_children;
  std::vector<std::unique_ptr<CWnd>> m_owned;
  QObject* m_link = nullptr;
  bool m_ownWidget = false;
  std::map<UINT_PTR, QObject*> m_timers;

 private:
  void WidgetGone();
};

// Menu tables: a popup has items; an entry with no caption and id 0 is a separator.
struct CMenuItem {
  CString text;
  UINT id = 0;
  std::vector<CMenuItem> items;
  // What the frame's status bar says while the entry is under the pointer; none when empty.
  CString prompt;
  CMenuItem() = default;
  CMenuItem(const char* t, UINT i) : text(t), id(i) {}
  CMenuItem(const char* t, UINT i, const char* p) : text(t), id(i), prompt(p) {}
  CMenuItem(const char* t, std::initializer_list<CMenuItem> sub) : text(t), items(sub) {}
  bool IsPopup() const { return !items.empty(); }
  bool IsSeparator() const { return text.IsEmpty() && id == 0 && items.empty(); }
};
using CMenuTable = std::vector<CMenuItem>;

// A popup menu for context menus.
enum : UINT { TPM_LEFTALIGN = 0, TPM_RIGHTBUTTON = 2, TPM_RETURNCMD = 0x100 };
class CMenu {
 public:
  CMenu() = default;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  ~CMenu();
  BOOL LoadMenu(const CMenuTable& table);
  CMenu* GetSubMenu(int pos);
  const CMenuTable& GetTable() const { return m_table; }
  // Shows the popup at screen (x, y); the chosen command goes to target as WM_COMMAND,
  // or is returned with TPM_RETURNCMD. 0 when nothing was chosen.
  UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* target);

 private:
  CMenuTable m_table;
  std::vector<std::unique_ptr<CMenu>> m_subs;
};

enum : UINT {
  AFX_IDW_DOCKBAR_TOP = 0xE81B,
  AFX_IDW_DOCKBAR_LEFT = 0xE81C,
  AFX_IDW_DOCKBAR_RIGHT = 0xE81D,
  AFX_IDW_DOCKBAR_BOTTOM = 0xE81E,
};

// Accelerator: keys in Qt's portable text form ("Ctrl+N", "Shift+F6", "Alt+Backspace").
struct CAccel {
  const char* keys;
  UINT id;
};

class CControlBar : public CWnd {
 public:
  // Applies ON_UPDATE_COMMAND_UI answers of target to the bar's items.
  virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {}
  // The sides (CBRS_ALIGN_*) the bar may be dragged to; 0 keeps it fixed.
  void EnableDocking(DWORD style);
  DWORD m_dwBarStyle = 0;
  DWORD m_dwDockStyle = 0;
};

class CToolBar : public CControlBar {
 public:
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = ID_VIEW_TOOLBAR);
  // A flat bar's buttons rise only under the pointer; an ordinary bar's stand raised.
  BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                CRect borders = CRect(), UINT id = ID_VIEW_TOOLBAR) {
    m_dwCtrlStyle = ctrlStyle;
    return Create(parent, style, id);
  }
  DWORD GetCtrlStyle() const { return m_dwCtrlStyle; }
  // Buttons by command id in order; ID_SEPARATOR makes a gap.
  BOOL SetButtons(const UINT* ids, int count);
  void SetButtonText(UINT id, const char* text);
  void SetButtonTip(UINT id, const char* tip);
  // Image file (PNG, SVG, ...) for a button.
  void SetButtonImage(UINT id, const char* file);
  void SetSizes(CSize button, CSize image);
  void SetBarStyle(DWORD style) { m_dwBarStyle = style; }
  DWORD GetBarStyle() const { return m_dwBarStyle; }
  int GetCount() const { return static_cast<int>(m_ids.size()); }
  UINT GetItemID(int index) const { return index >= 0 && index < GetCount() ? m_ids[index] : 0; }
  int CommandToIndex(UINT id) const;
  QAction* GetButtonAction(UINT id) const;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

 private:
  std::vector<UINT> m_ids;
  std::vector<QAction*> m_actions;
  DWORD m_dwCtrlStyle = TBSTYLE_FLAT;
};

enum : UINT { SBPS_NORMAL = 0, SBPS_NOBORDERS = 0x100, SBPS_STRETCH = 0x800 };
class CStatusBar : public CControlBar {
 public:
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = ID_VIEW_STATUS_BAR);
  // Pane 0 takes the spare width and the frame's messages; the others keep their width.
  BOOL SetIndicators(const UINT* ids, int count);
  void SetPaneInfo(int index, UINT id, UINT style, int width);
  BOOL SetPaneText(int index, const char* text, BOOL update = TRUE);
  CString GetPaneText(int index) const;
  int GetCount() const { return static_cast<int>(m_panes.size()); }
  UINT GetItemID(int index) const;

 private:
  struct Pane {
    UINT id;
    QWidget* label;
  };
  std::vector<Pane> m_panes;
};

class CFrameWnd : public CWnd {
  DECLARE_MESSAGE_MAP()
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Makes the window (top-level, or an MDI child for CMDIChildWnd), runs
  // PreCreateWindow, OnCreate (which builds the client through OnCreateClient).
  // FALSE when OnCreate gave -1; the window is then gone.
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  int OnCreate(LPCREATESTRUCT cs) override;
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // A view of the context's class in the client area.
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

  virtual CView* GetActiveView() const { return m_pActiveView; }
  // With notify the views are told (OnActivateView), and the new one takes the focus.
  virtual void SetActiveView(CView* view, BOOL notify = TRUE);
  // The frame's focus is its active view's.
  void OnSetFocus(CWnd* oldWnd) override;
  virtual CDocument* GetActiveDocument();
  virtual CFrameWnd* GetActiveFrame() { return this; }
  void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
  virtual void ActivateFrame(int cmdShow = -1);

  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  // The frame's own part of the route: its active view (and that view's document), then itself.
  BOOL RouteToViewAndSelf(UINT id, int code, void* extra);

  void SetTitle(const char* title) { m_strTitle = title; }
  const CString& GetTitle() const { return m_strTitle; }
  void SetMessageText(const char* text);
  void RecalcLayout(BOOL notify = TRUE) {}
  // The sides of the frame that take docked bars.
  void EnableDocking(DWORD style) { m_dwDockStyle = style; }
  // Docks the bar on the frame's side (AFX_IDW_DOCKBAR_*, the top when 0),
  // after the bars already docked there.
  void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const CRect* = nullptr);
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  CControlBar* GetControlBar(UINT id) const;

  // Menus and keys; stored before the window exists and applied when it does.
  void SetMenuTable(const CMenuTable& table);
  const CMenuTable& GetMenuTable() const { return m_menu; }
  void SetAccelerators(std::initializer_list<CAccel> keys);
  void SetAccelerators(const std::vector<CAccel>& keys);
  // Asks the route for the state of every menu item (as its popup opens), toolbar
  // button and dialog-bar control; also run by a timer every 250 ms while shown.
  void UpdateCommandUI();
  // The menu action of a command (first match), for tests and checks.
  QAction* FindMenuAction(UINT id) const;

  void OnClose() override;
  void PostNcDestroy() override;
  // Each dropped file is opened as a document of the application, as its open command would.
  void OnDropFiles(const std::vector<CString>& files) override;

  // The bars call these when they are made.
  void AddControlBar(CControlBar* bar, bool top);
  void RemoveControlBar(CControlBar* bar);
  // Puts a window (view, splitter) into the client area.
  virtual void SetClientWindow(CWnd* wnd);
  CWnd* GetClientWindow() const { return m_pClient; }

  CString m_strTitle;
  CREATESTRUCT m_cs;

 protected:
  friend struct CWndAccess;
  void OnBarCheck(UINT id);
  void OnUpdateControlBarMenu(CCmdUI* ui);
  void ApplyMenu(const CMenuTable* table);
  virtual QWidget* CreateFrameHost(CWnd* parent);
  QWidget* ChildContainer() const override;
  CView* m_pActiveView = nullptr;
  CWnd* m_pClient = nullptr;
  CCreateContext* m_pContext = nullptr;
  QWidget* m_body = nullptr;  // the client area's container
  std::vector<CControlBar*> m_bars;
  DWORD m_dwDockStyle = 0;
  CMenuTable m_menu;
  std::vector<CAccel> m_accels;
  bool m_menuSet = false;
  QObject* m_updateTimer = nullptr;
  int m_topBars = 0;
};

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_MESSAGE_MAP()
 public:
  CMDIChildWnd* MDIGetActive() const;
  void MDIActivate(CWnd* child);
  void MDICascade();
  void MDITile(int how = 0);  // 0: side by side, 1: one above the other
  void MDIIconArrange();
  std::vector<CMDIChildWnd*> GetMDIChildren() const;
  CFrameWnd* GetActiveFrame() override;
  CView* GetActiveView() const override;
  CDocument* GetActiveDocument() override;
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  void OnClose() override;
  void SetClientWindow(CWnd* wnd) override {}
  QWidget* GetMDIArea() const { return m_mdiArea; }
  // The menu shown while an MDI child is open (the document template's); none keeps the frame's.
  void SetChildMenuTable(const CMenuTable* table) { m_childMenu = table; }

 protected:
  friend struct CWndAccess;
  friend class CMDIChildWnd;
  void OnWindowCascade() { MDICascade(); }
  void OnWindowTileVert() { MDITile(0); }
  void OnWindowTileHorz() { MDITile(1); }
  void OnWindowArrange() { MDIIconArrange(); }
  QWidget* CreateFrameHost(CWnd* parent) override;
  void ChildActivated(CMDIChildWnd* child);
  QWidget* m_mdiArea = nullptr;
  const CMenuTable* m_childMenu = nullptr;
  CMDIChildWnd* m_lastActive = nullptr;
};

class CMDIChildWnd : public CFrameWnd {
 public:
  ~CMDIChildWnd() override;
  // parent is the CMDIFrameWnd (null: the application's main window).
  BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                 CCreateContext* context = nullptr) override;
  CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
  void MDIActivate();
  void MDIMaximize();
  void MDIDestroy() { DestroyWindow(); }
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  void OnClose() override;
  void ActivateFrame(int cmdShow = -1) override;
  BOOL DestroyWindow() override;
  void SetWindowText(const char* text) override;
  void GetWindowText(CString& text) const override;
  // Title shown on the child: the active document's title.
  void OnUpdateFrameTitle();

 protected:
  friend struct CWndAccess;
  QWidget* CreateFrameHost(CWnd* parent) override;
  CMDIFrameWnd* m_pMDIFrame = nullptr;
};

// Static splitter of 1 row and N columns (or N rows and 1 column) on a QSplitter.
class CSplitterWnd : public CWnd {
 public:
  BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                    UINT id = AFX_IDW_PANE_FIRST);
  // A view of the class made in the pane, bound to the context's document; size is its initial width (height).
  BOOL CreateView(int row, int col, const CRuntimeClass* viewClass, CSize size, CCreateContext* context);
  CWnd* GetPane(int row, int col) const;
  int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
  int GetRowCount() const { return m_rows; }
  int GetColumnCount() const { return m_cols; }
  void SetColumnInfo(int col, int ideal, int minimum);
  void SetRowInfo(int row, int ideal, int minimum);
  void GetColumnInfo(int col, int& current, int& minimum) const;
  void GetRowInfo(int row, int& current, int& minimum) const;
  void RecalcLayout();
  void OnSize(UINT type, int cx, int cy) override;
  // The pane of the frame's active view, else the one holding the focus; null when neither is here.
  CWnd* GetActivePane(int* row = nullptr, int* col = nullptr) const;
  // A view pane becomes the frame's active view; any other pane takes the focus.
  void SetActivePane(int row, int col, CWnd* pane = nullptr);
  // The next (previous) pane in row order, wrapping round, becomes the active one.
  void ActivateNext(BOOL prev = FALSE);
  BOOL CanActivateNext(BOOL prev = FALSE) const;

 private:
  bool m_laidOut = false;
  int Index(int row, int col) const { return m_cols == 1 ? row : col; }
  int m_rows = 0, m_cols = 0;
  std::vector<CWnd*> m_panes;
  std::vector<int> m_ideal, m_min;
};
