// Dialogs, controls, data exchange, dialog bars and the common dialogs.
//
// A dialog describes its controls in BuildLayout (a grid by default, or absolute
// pixel rectangles); the controls are made before OnInitDialog runs, each a CWnd
// of its kind reachable by id through GetDlgItem.
//
// Choices:
// - Modal runs: when a modal hook is set (SetModalHook), DoModal builds and
//   initialises the dialog, calls the hook instead of blocking in an event loop and
//   returns the dialog's result: the value given to EndDialog when the hook ended
//   it (e.g. by ClickButton(IDOK)), else the hook's own return value. File and
//   folder dialogs go through the same hook, which answers with SetPathName /
//   SetFolderPath. Message boxes go through mfc/msgbox.h's handler;
//   InstallGuiMessageBoxes() puts a QMessageBox there.
// - Notifications as the class library sends them: CBN_SELCHANGE, LBN_SELCHANGE and
//   TCN_SELCHANGE only for the user's changes (SetCurSel is silent; UserSelect acts
//   as the user), EN_CHANGE for every change of an edit's text, BN_CLICKED for
//   clicks (ClickButton clicks as the user); an owner-drawn button (BS_OWNERDRAW,
//   drawn flat without its text) or one with BS_NOTIFY also sends BN_DOUBLECLICKED
//   for a double click, after the click; a BS_MULTILINE push button breaks its
//   caption into centred lines as its width needs.
// - Radios are the dialog's auto radios unless made with BS_RADIOBUTTON. In a
//   group the arrow keys move the focus round its enabled, shown radios (Up and
//   Left back, Down and Right forward). Tab enters a group at its checked radio
//   (its first while none is) and leaves it from any. A radio the keys bring the
//   focus to unchecked is chosen: an auto one checked as its click does, with
//   BN_CLICKED; a plain one sends BN_CLICKED and leaves the check to its dialog.
// - Data exchange: a refused value (not a number, out of its DDV range, too long)
//   shows a message and fails the exchange; UpdateData(TRUE) then puts back every
//   member the exchange had already changed, so a failed exchange changes nothing,
//   and the offending control gets the focus. Numbers are shown with "%d" and
//   "%.6g" (float) / "%.15g" (double); reading accepts blanks around the number.
// - The tab control is a bar of tabs only (QTabBar); pages are the caller's windows.
// - Absolute rectangles are pixels; Dlu() turns dialog units into pixels with base
//   units of 7 x 15 pixels (1 unit = 1.75 px across, 1.875 px down).
#pragma once

#include <functional>
#include <vector>

#include "mfc/gui/wnd.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"

enum : int { CB_ERR = -1, LB_ERR = -1, BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };
enum : DWORD {
  ES_LEFT = 0x0000, ES_CENTER = 0x0001, ES_RIGHT = 0x0002, ES_MULTILINE = 0x0004, ES_PASSWORD = 0x0020,
  ES_AUTOHSCROLL = 0x0080, ES_READONLY = 0x0800, ES_NUMBER = 0x2000,
  CBS_SORT = 0x0100, LBS_SORT = 0x0002, LBS_MULTIPLESEL = 0x0008, LBS_EXTENDEDSEL = 0x0800,
  SS_LEFT = 0x0000, SS_CENTER = 0x0001, SS_RIGHT = 0x0002, SS_NOTIFY = 0x0100,
  BS_RADIOBUTTON = 0x0004, BS_AUTORADIOBUTTON = 0x0009, BS_OWNERDRAW = 0x000B, BS_MULTILINE = 0x2000, BS_NOTIFY = 0x4000,
};

enum class CtlKind {
  Static,
  Edit,
  Button,     // push button (IDOK becomes the default button)
  Check,      // check box
  Radio,      // radio button; a run of radios forms a group until a control with WS_GROUP
  GroupBox,
  Combo,      // drop-down with an editable text
  ComboList,  // drop-down list
  ListBox,
  Tab,        // CTabCtrl (tabs only)
  Progress,
  ListView,   // CListCtrl (report style: columns under a header)
  RichEdit,   // CRichEditCtrl: formatted text (colours, sizes) that a program loads into it
  Frame,      // an empty placeholder window: a CWnd other code places its windows into
  Custom,     // made by the description's factory
};

struct CControlDesc {
  CtlKind kind = CtlKind::Static;
  UINT id = IDC_STATIC;
  CString text;
  DWORD style = 0;
  int row = 0, col = 0, rowSpan = 1, colSpan = 1;  // grid cell
  CRect rect;                                       // absolute layouts
  int minWidth = 0;                                 // pixels; 0 = natural
  bool stretch = false;                             // the grid column takes spare width
  std::vector<CString> items;                       // initial list of combos and list boxes
  std::function<CWnd*(CWnd* parent, QWidget* host)> factory;  // Custom: returns a window owned by the dialog
};

class CDialogLayout {
 public:
  CString caption;
  CSize size;             // pixels; 0 = what the controls need
  bool absolute = false;  // controls carry rect
  bool child = false;     // a page inside its parent window rather than a window of its own
  bool closeBox = true;   // the caption's close box; without it only the dialog's own buttons and Esc end it
  int margin = 8, spacing = 6;
  std::vector<CControlDesc> controls;

  // Grid building: each control goes into the cursor cell, the cursor moves right.
  CDialogLayout& At(int row, int col) { m_row = row; m_col = col; return *this; }
  CDialogLayout& NextRow() { ++m_row; m_col = 0; return *this; }
  CControlDesc& Add(CtlKind kind, UINT id, const char* text = "", DWORD style = 0, int colSpan = 1);
  CDialogLayout& Static(const char* text, UINT id = IDC_STATIC) { Add(CtlKind::Static, id, text); return *this; }
  CDialogLayout& Edit(UINT id, DWORD style = 0) { Add(CtlKind::Edit, id, "", style); return *this; }
  CDialogLayout& Button(UINT id, const char* text) { Add(CtlKind::Button, id, text); return *this; }
  CDialogLayout& Check(UINT id, const char* text) { Add(CtlKind::Check, id, text); return *this; }
  CDialogLayout& Radio(UINT id, const char* text, bool groupStart = false) {
    Add(CtlKind::Radio, id, text, groupStart ? static_cast<DWORD>(WS_GROUP) : DWORD{0});
    return *this;
  }
  CDialogLayout& ComboList(UINT id, std::vector<CString> items = {}) {
    Add(CtlKind::ComboList, id).items = std::move(items);
    return *this;
  }
  CDialogLayout& Combo(UINT id, std::vector<CString> items = {}) {
    Add(CtlKind::Combo, id).items = std::move(items);
    return *this;
  }
  CDialogLayout& ListBox(UINT id, DWORD style = 0) { Add(CtlKind::ListBox, id, "", style); return *this; }
  // A row with OK and Cancel.
  CDialogLayout& OkCancel(const char* ok = "确定", const char* cancel = "取消");
  // Absolute placement (pixels).
  CControlDesc& Place(CtlKind kind, UINT id, const char* text, const CRect& rect, DWORD style = 0);
  static CRect Dlu(int x, int y, int cx, int cy);

 private:
  int m_row = 0, m_col = 0;
};

class CStatic : public CWnd {};

class CButton : public CWnd {
 public:
  int GetCheck() const;
  void SetCheck(int check);
  // Clicks as the user would (BN_CLICKED, and a check box or radio changes first).
  void Click();
};

class CEdit : public CWnd {
 public:
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  void ReplaceSel(const char* text, BOOL canUndo = FALSE);
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  void SetLimitText(int maxChars);
  void LimitText(int maxChars) { SetLimitText(maxChars); }
  int GetLineCount() const;
};

// Formatted text: the document's owner fills it (a book or a note read from a
// file); the window text is its plain text.
class QTextDocument;
class CRichEditCtrl : public CWnd {
 public:
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  BOOL IsReadOnly() const;
  QTextDocument* Document() const;  // nullptr before the control exists
};

class CComboBox : public CWnd {
 public:
  int AddString(const char* text);
  int InsertString(int index, const char* text);  // -1 appends
  int DeleteString(int index);                    // items left, CB_ERR for a bad index
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);  // CB_ERR (and no selection) for an index out of the list
  void GetLBText(int index, CString& text) const;
  CString GetLBText(int index) const { CString s; GetLBText(index, s); return s; }
  int GetLBTextLen(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int FindString(int startAfter, const char* prefix) const;
  int FindStringExact(int startAfter, const char* text) const;
  int SelectString(int startAfter, const char* prefix);
  void SetDroppedWidth(int) {}
  // Selects as the user would (CBN_SELCHANGE).
  void UserSelect(int index);
};

class CListBox : public CWnd {
 public:
  int AddString(const char* text);
  int InsertString(int index, const char* text);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  void GetText(int index, CString& text) const;
  CString GetText(int index) const { CString s; GetText(index, s); return s; }
  int GetTextLen(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int GetSel(int index) const;  // > 0 when selected
  int SetSel(int index, BOOL select = TRUE);  // -1: all items
  int GetSelCount() const;
  int GetSelItems(int maxItems, int* out) const;
  int FindString(int startAfter, const char* prefix) const;
  int SetTopIndex(int index);
  void UserSelect(int index);  // LBN_SELCHANGE
  void UserDoubleClick(int index);  // LBN_DBLCLK
};

class CTabCtrl : public CWnd {
 public:
  int InsertItem(int index, const char* caption);
  int GetItemCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);  // the previous selection; silent
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  CString GetItemText(int index) const;
  BOOL GetItemRect(int index, CRect* rect) const;
  int SetMinTabWidth(int width);
  void UserSelect(int index);  // TCN_SELCHANGING then TCN_SELCHANGE
};

// Column formats of a list view.
enum : int { LVCFMT_LEFT = 0x0000, LVCFMT_RIGHT = 0x0001, LVCFMT_CENTER = 0x0002 };
enum : DWORD { LVS_REPORT = 0x0001 };

// A list view in report style: rows of texts under a header of columns; the
// engineer selects a row and cannot edit it.
class CListCtrl : public CWnd {
 public:
  // A column before `col` (at the end when past the last), with its heading, format and width
  // in pixels (-1: the heading's width); its index, -1 on failure.
  int InsertColumn(int col, const char* heading, int format = LVCFMT_LEFT, int width = -1);
  BOOL DeleteColumn(int col);
  int GetColumnCount() const;
  CString GetColumnHeading(int col) const;
  int GetColumnWidth(int col) const;
  int GetColumnFormat(int col) const;
  // A row before `index` with `text` in its first column; its index, -1 on failure.
  int InsertItem(int index, const char* text);
  BOOL SetItemText(int item, int subItem, const char* text);
  CString GetItemText(int item, int subItem) const;
  int GetItemCount() const;
  BOOL DeleteAllItems();
  int GetSelectionMark() const;  // the selected row, -1 none
};

// The tab control bound by DDX in the design dialogs: a plain tab control whose tabs are at least 30 pixels wide.
class CEnTabCtrl : public CTabCtrl {};

class CProgressCtrl : public CWnd {
 public:
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper);
  int SetPos(int pos);
  int GetPos() const;
  int SetStep(int step);
  int StepIt();

 private:
  int m_step = 10;
};

class CDataExchange {
 public:
  CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  UINT m_idLastControl = 0;
  bool m_bEditLastControl = false;
  // The control of that id (null when the dialog has none; the exchange then fails).
  CWnd* PrepareCtrl(int id);
  CWnd* PrepareEditCtrl(int id);
  void Fail();
  bool Failed() const { return m_failed; }
  // Remembers how to put a member back when the exchange fails later.
  void OnFailRestore(std::function<void()> restore) { m_restore.push_back(std::move(restore)); }
  void RestoreAll();

 private:
  bool m_failed = false;
  std::vector<std::function<void()>> m_restore;
};

void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int firstId, int& value);  // -1: none of the group checked
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
// Binds a member control object to the dialog's control of that id.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxFloat(CDataExchange* dx, float const& value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDHelp(templateId), m_pParentWnd(parent) {}
  ~CDialog() override;

  virtual INT_PTR DoModal();
  // Modeless: built, initialised and left hidden until ShowWindow (a child page is shown at once).
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL Create(CWnd* parent) { return Create(m_nIDHelp, parent); }
  void EndDialog(int result);
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* dx) {}
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // The controls of the dialog.
  virtual void BuildLayout(CDialogLayout& layout) {}

  // Scripting (modal hooks, tests).
  BOOL ClickButton(UINT id);
  bool IsModalRun() const { return m_bModal; }
  bool IsEnded() const { return m_ended; }
  int GetModalResult() const { return m_nModalResult; }
  void GotoDlgCtrl(CWnd* ctl);
  void SetDefID(UINT id);
  UINT GetTemplateId() const { return m_nIDHelp; }

  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  BOOL DestroyWindow() override;

  // The dialog's menu bar, made from menu's table (the CMenu may go afterwards; null
  // takes the bar away). The bar takes its own room above the controls, which move
  // down by its height as the dialog grows by it; a chosen entry sends WM_COMMAND
  // with its id to the dialog. FALSE before the window exists.
  BOOL SetMenu(CMenu* menu);
  QMenuBar* GetMenuBar() const { return m_menuBar; }
  // The bar's entry of a command (first match, in popups too), null when none.
  QAction* FindMenuAction(UINT id) const;

  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  friend struct CWndAccess;
  BOOL BuildWindow(CWnd* parent, bool modal);
  bool m_bModal = false;
  bool m_ended = false;
  int m_nModalResult = -1;
  QMenuBar* m_menuBar = nullptr;
  int m_menuRoom = 0;  // how far the controls were moved down for the bar
};

// A bar of controls docked on a frame (on top of a child frame's client). Its
// notifications and commands go to the frame's command route.
class CDialogBar : public CControlBar {
 public:
  BOOL Create(CWnd* parentFrame, const CDialogLayout& layout, UINT style, UINT id);
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
};

using ModalHook = std::function<int(CDialog&)>;
// Installs the hook for every DoModal (dialogs and common dialogs); returns the previous one.
ModalHook SetModalHook(ModalHook hook);
const ModalHook& GetModalHook();

// Message boxes as Qt message boxes (Chinese button texts), parented on the active window;
// the alert sound as the desktop's.
void InstallGuiMessageBoxes();

enum : DWORD {
  OFN_READONLY = 0x0001, OFN_OVERWRITEPROMPT = 0x0002, OFN_HIDEREADONLY = 0x0004, OFN_NOCHANGEDIR = 0x0008,
  OFN_ENABLEHOOK = 0x0020, OFN_ENABLETEMPLATE = 0x0040, OFN_ALLOWMULTISELECT = 0x0200,
  OFN_PATHMUSTEXIST = 0x0800, OFN_FILEMUSTEXIST = 0x1000, OFN_EXPLORER = 0x00080000,
  // Kept with the flags; Qt's file dialog has no help button.
  OFN_SHOWHELP = 0x0010,
};

class CFileDialog : public CDialog {
 public:
  // filter: "Name (*.ext)|*.ext|...||"; patterns match without regard to letter case.
  explicit CFileDialog(BOOL openDialog, const char* defExt = nullptr, const char* fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                       CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;  // ending in '/'
  BOOL IsOpenDialog() const { return m_bOpen; }
  const CString& GetFilter() const { return m_filter; }
  const CString& GetDefExt() const { return m_defExt; }
  // What a hook answers with (and what the dialog starts with).
  void SetPathName(const char* path) { m_path = paths::Normalize(path); }

  struct {
    CString lpstrInitialDir;
    CString lpstrTitle;
    DWORD Flags = 0;
    int nFilterIndex = 1;
  } m_ofn;

  // "A (*.a)|*.a;*.b||" -> Qt's "A (*.a) (*.a *.A *.b *.B)" form, one filter a line.
  static CString QtFilter(const char* filter);

 private:
  BOOL m_bOpen;
  CString m_defExt, m_filter, m_path;
};

// Folder browser; the answer ends in '/'.
class CFolderDialog : public CDialog {
 public:
  CFolderDialog(const char* title = nullptr, const char* initialFolder = nullptr, CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  CString GetFolderPath() const { return m_folder; }
  void SetFolderPath(const char* folder) { m_folder = paths::AsFolder(paths::Normalize(folder)); }
  const CString& GetTitle() const { return m_title; }

 private:
  CString m_title, m_folder;
};
