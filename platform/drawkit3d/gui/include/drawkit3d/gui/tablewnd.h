// The row grid: a window that asks its table, cell by cell, what to show and
// hands every edit back as text. Rows and columns count from 1; row 0 is the
// title row. Tables fill the layout in InitialAllData: m_LieWidth (pixel width
// of each column, column 1 first), m_nTitleHeight (1: no title row),
// m_nHangHeight and m_nHangNum.
//
// Choices:
// - The grid paints itself (DrawTable and the Draw* steps on a CDC); the edit
//   box is a line edit laid over the current cell, the drop-down the table's
//   combo box (GetComboPtr) laid over it. A click or MoveEdit opens the editor
//   of an editable cell; Enter, Tab, a click elsewhere or the editor losing the
//   focus ends the edit, Escape drops it. An edit that leaves the text as it was
//   calls nothing. A number cell (IsNumberCell) refuses a text that is no
//   number itself, so no table ever reads letters as 0; an emptied number cell
//   keeps its value without a word. The editor is closed before DealChangeData runs, so whatever
//   the table and its parent do on the change (messages, UpdateTable) never
//   meets an open edit; UpdateTable called with an edit open takes that edit in
//   first, so a refresh never loses typing.
// - Rows beyond the window scroll by an upright bar, columns wider than the
//   window by a bar under the rows; moving the edit to a cell brings it into view.
// - Check cells (IsCheck) toggle on a click or the space bar through SetCheck.
// - A cell button (IsButton) is a 16-pixel box at the cell's right end; pressing
//   it sends 0x1617 to the parent, wParam row * 65536 + column, lParam
//   GetButtonID.
// - The current row is sent to the parent as 0x1611 (wParam the row, lParam the
//   grid) whenever it changes.
// - Hints (GetHangLieTiShi, picture GetHangLieTiShi_Bmp) are shown as a tool tip
//   beside the current cell while G_Disp_TableTip is non-zero.
// - Cell texts may carry the report mark-up for sub- and superscripts
//   ("10^-4~"), drawn raised or lowered. A line of text wider than its cell is
//   drawn narrower to fit, down to kTableTextLeastScale of its width; only a
//   wider one is cut.
// - The right mouse button opens the row menu (添加/插入/删除/复制/粘贴); a
//   command that answers 1 rebuilds the grid. Its entries speak of 行, or, where
//   the table gave its rows a name (SetRowName) and turned on the switch that
//   goes with it (UseRowName), of that name: "插入边界点".
// - Bitmap resources (title pictures, picture entries, hint pictures) are
//   image files found through SetTableBitmapLookup; without one, DrawBmpTitle
//   draws the title texts (GetHangLieString of row 0) instead.
// - OutPutTable writes the grid as a text table (stored encoding, GBK): indent
//   blanks, then columns sized from the pixel widths to a total of width
//   characters (a column never narrower than its widest text); flag 1 adds the
//   title row and rules. Texts are centred; CJK characters count two columns.
// - A printed copy cannot show a picture entry: it prints the entry's caption
//   (GetPrintedString), blank when the table gave none.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "mfc/gui/afxgui.h"

struct CTableWndPrivate;

enum : UINT {
  WM_TABLE_REFRESH = 0x1601,  // refresh, code in wParam
  WM_TABLE_CHANGED = 0x1610,  // a value was stored
  WM_TABLE_CURROW = 0x1611,   // current row (wParam) of the grid (lParam)
  WM_TABLE_BUTTON = 0x1617,   // cell button: wParam row * 65536 + column, lParam the code
};

// The image file that stands for a bitmap resource number (empty: none).
void SetTableBitmapLookup(std::function<CString(int id)> lookup);
// The lookup in force, so that a library lending its own can give it back.
std::function<CString(int id)> GetTableBitmapLookup();
CString TableBitmapFile(int id);

// The drop-down list a row grid owns and lays over its cells.
class CTabCombo : public CComboBox {
 public:
  CTabCombo() = default;
  ~CTabCombo() override;
  // A drop-down list (CBS_DROPDOWNLIST) child of parent; rect in parent's client pixels.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // An entry showing a picture (bitmap resource id) with an optional text.
  int AddPicture(int bitmapId, const char* text = "");
};

class CTableWnd : public CWnd {
 public:
  CTableWnd();
  ~CTableWnd() override;

  using CWnd::Create;
  // The grid window in parent's client rectangle rect, with control id id.
  virtual BOOL Create(const CRect& rect, CWnd* parent, UINT id);
  int OnCreate(LPCREATESTRUCT cs) override;

  // ---- the grid interface, in its fixed slot order ----------------------
  virtual void SetDefaultFont();
  virtual void Disp_Hint(int hang, int lie);
  virtual void Disp_Pick(int hang, int lie);
  virtual void Disp_Button(int hang, int lie);
  virtual void ClearDirty();
  // Offset of the hint window from the cell's lower left corner.
  virtual CPoint TiShiShift(int hang, int lie);
  virtual void InitialAllData();
  virtual int UseCombo(int hang, int lie);
  virtual void DrawTable(CDC* pDC);
  virtual void DrawTitle(CDC* pDC);
  virtual void DrawSelectTag(CDC* pDC);
  virtual void DrawGrib(CDC* pDC);
  virtual void DrawContent(CDC* pDC);
  virtual void DrawACell(CDC* pDC, int hang, int lie);
  virtual int CanEdit(int hang, int lie);
  virtual int IsCheck(int hang, int lie);
  virtual void SetCheck(int hang, int lie, int check);
  virtual int IsButton(int hang, int lie);
  virtual int GetButtonID(int hang, int lie);
  // Bitmap id drawn in a check cell (0: the grid's own check box).
  virtual int GetCheckImage(int hang, int lie);  // -1: draw the cell as text
  virtual int GetCheckValue(int hang, int lie);
  virtual CString GetHangLieString(int hang, int lie);
  // The text of a cell in the printed copies (OutPutTable, CRTF::InsertTable): what the
  // grid shows, unless the cell shows a picture that has a caption to print instead.
  virtual CString GetPrintedString(int hang, int lie) { return GetHangLieString(hang, lie); }
  virtual CString GetHangLieTiShi(int hang, int lie);
  virtual int GetHangLieTiShi_Bmp(int hang, int lie);
  // Comma-separated suggestions for the edit box (empty: none).
  virtual CString GetHangLieSelectList(int hang, int lie);
  virtual void DealChangeData(int hang, int lie, CString str);
  // The client part in which rows scroll (below the title row).
  virtual CRect GetCanScrollRect();
  virtual int GetComboCurSel(int hang, int lie);
  virtual int GetComboHeight(int hang, int lie);
  virtual COLORREF GetHangLieTextColor(int hang, int lie);
  virtual COLORREF GetHangLieBkColor(int hang, int lie);
  // Text lines of the title row.
  virtual int GetTitleLineNumber();
  // Characters of column lie in a text table of total width characters.
  virtual int GetOutPutLen(int lie, int width);
  virtual void OutPutTitle(FILE* fp, int indent, int width);
  virtual void OutPutTable(FILE* fp, int indent, int width, int flag);
  virtual int IsTextUnderLine(int hang, int lie);
  virtual int EnableHScroll();
  virtual int GetHUnitPoint();
  // Rebuilds the layout (InitialAllData) and repaints.
  virtual void UpdateTable();
  virtual CComboBox* GetComboPtr(int hang, int lie);
  virtual CString GetComboText(int hang, int lie, int index);
  // Pixel width the columns need.
  virtual int GetNeedWidth();
  virtual CRect GetHangLieRect(int hang, int lie);
  virtual int GetHPageSize();
  virtual int DealMenuCmdAdd();
  virtual int DealMenuCmdDel(int hang);
  virtual int DealMenuCmdIns(int hang);
  virtual int DealMenuCmdCopy(int hang);
  virtual int DealMenuCmdPaste(int hang);
  virtual int DealTitleClicked(int lie);
  // 1 when the cell takes numbers only: a typed text that is no number is then
  // refused before DealChangeData, with a message naming the field, and the
  // cell keeps its value. By default a cell that shows a number takes numbers
  // only (a list cell is never asked).
  virtual int IsNumberCell(int hang, int lie);
  // The name a message gives the cell: the nearest caption to its left in its
  // row, with the column's title where the grid has more than one value column
  // ("第n行「title」" or "第n行第m列" when there is no caption).
  virtual CString GetFieldName(int hang, int lie);

  // ---- operations the programs call --------------------------------------
  // Draws the title picture of a bitmap resource; 0 ends the title (draws the
  // title texts when no picture was drawn).
  void DrawBmpTitle(CDC* pDC, int bitmapId);
  void InvalidateHang(int hang);
  void InvalidateLie(int lie);
  void InvalidateCell(int hang, int lie);
  // Makes (hang, lie) the current cell and opens its editor when it is editable.
  void MoveEdit(int hang, int lie);
  // Ends an open edit: accept stores it through DealChangeData. 1 when something was handed over.
  int EndEdit(BOOL accept = TRUE);
  BOOL IsEditing() const { return m_bEditing; }
  // The open editor's widget (line edit or combo box); null when none is open.
  HWND GetEditWidget() const;
  BOOL IfMutiSelection(int hang) const;
  void SetMutiSelection(int hang, BOOL on);
  void ClearMutiSelection() { m_multi.clear(); }

  int GetCurHang() const { return m_nCurHang; }
  int GetCurLie() const { return m_nCurLie; }
  int GetHangNum() const { return m_nHangNum; }
  int GetLieNum() const { return static_cast<int>(m_LieWidth.size()); }
  void SetHangNum(int n) { m_nHangNum = n < 0 ? 0 : n; }
  void SetLieWidth(std::initializer_list<int> widths) { m_LieWidth.assign(widths); }
  void SetLieWidth(const int* widths, int n);
  void SetTitleHeight(int h) { m_nTitleHeight = h; }
  void SetHangHeight(int h) { m_nHangHeight = h; }
  // The first row shown under the title (scrolling).
  int GetTopHang() const { return m_nTopHang; }
  // How many times the table was built again (UpdateTable), for the tests
  // that follow which grids a notice reaches.
  int GetUpdateCount() const { return m_nUpdates; }
  void SetTopHang(int hang);
  // Columns wider than the window scroll sideways by a bar under the rows: the
  // pixels scrolled, kept within the columns (0 without the bar).
  void SetLeftX(int x);
  int GetLeftX() const;
  // Pixel width of a text in the grid's font.
  int TextWidth(const CString& text);
  // True while the columns are wider than the window and scroll sideways;
  // the bar shows only where a whole row stands above it.
  BOOL HasHScroll() const;
  BOOL HasHScrollBar() const;
  // Whether the title row was last drawn from a picture (DrawBmpTitle with a bitmap found).
  bool HasTitlePicture() const { return m_bTitlePicture; }
  BOOL HasVScroll() const;
  // The row and column under a client point (0, 0 when none; row 0 the title).
  BOOL HitTest(CPoint p, int& hang, int& lie) const;
  // Column order of the printed copies (OutPutTable, CRTF::InsertTable); empty: 1 … n.
  std::vector<int> GetPrintOrder() const;
  // What one row of the grid is ("边界点"); the row menu says it while the
  // switch is on.
  void SetRowName(const CString& name) { m_strRowName = name; }
  const CString& GetRowName() const { return m_strRowName; }
  void UseRowName(BOOL on) { m_bUseRowName = on; }
  BOOL IsRowNameUsed() const { return m_bUseRowName; }
  // The row menu's entries in their order, as the menu shows them (empty for the separator).
  std::vector<CString> RowMenuTexts() const;

  // Layout set by InitialAllData.
  std::vector<int> m_LieWidth;
  int m_nTitleHeight = 20;
  int m_nHangHeight = 20;
  int m_nHangNum = 0;
  // Set by CEasyTableWnd::ReSetLieXu; empty: every column in order.
  std::vector<int> m_LieXu;

  // Window events.
  void OnPaint() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint p) override;
  void OnLButtonDblClk(UINT flags, CPoint p) override;
  void OnRButtonDown(UINT flags, CPoint p) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint p) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  void OnDestroy() override;

 protected:
  // Sends a message to the parent window, if there is one.
  LRESULT SendToParent(UINT message, WPARAM wp, LPARAM lp);
  // Depth of edit commits under way; a rebuild asked for meanwhile waits for the end.
  int m_nCommitDepth = 0;
  bool m_bRebuildPending = false;

  int m_nCurHang = 0, m_nCurLie = 0;
  int m_nTopHang = 1;
  int m_nUpdates = 0;
  CString m_strRowName;
  BOOL m_bUseRowName = FALSE;

 private:
  friend struct CTableWndPrivate;
  void SelectCell(int hang, int lie);
  void OpenEditor(const CString* initial);
  void EnsureVisible(int hang);
  void EnsureLieVisible(int lie);
  void LayoutScrollBar();
  int VisibleRows() const;
  int LieLeft(int lie) const;
  void DrawCellText(CDC* pDC, const CRect& rc, const CString& text, UINT format);
  void ShowHint();
  void RowMenu(CPoint screen);

  bool m_bEditing = false;
  bool m_bEditCombo = false;
  int m_nEditHang = 0, m_nEditLie = 0;
  CString m_strEditOrig;
  CComboBox* m_pEditCombo = nullptr;
  std::unique_ptr<CTableWndPrivate> m_d;  // the line edit, the scroll bar
  bool m_bTitlePicture = false;
  std::vector<int> m_multi;
  CFont m_font;
};

// The least horizontal scale a cell's line of text is drawn at to fit its cell.
inline constexpr double kTableTextLeastScale = 0.6;

// The message that refuses a typed text that is no number for the field
// ("“field”须填数值，输入的“abc”不是数，未被采用，原值保留 !"; 整数 when whole);
// empty when the text reads as a finite number.
CString TableNumberRefusal(const CString& field, const CString& typed, bool whole = false);
// True when the text (blanks around it allowed) reads whole as a finite number.
bool TableTextIsNumber(const CString& text);
// A limit as a range message prints it: plain decimals ("1000000", "0.001"),
// never an exponent for a limit a person types.
CString TableLimitText(double v);
// A caption on one line: title breaks and the mark-up of raised and lowered text dropped.
CString TablePlainCaption(CString text);
// A cell's field as a message names it, from the row's caption left of it and
// its column's title (either may be empty): "caption「title」" in a grid of more
// than two columns, "第n行「title」" without a caption, "第n行第m列" without both.
CString TableFieldName(const CString& caption, const CString& title, int columns, int rows, int hang, int lie);

// Creates grid over the placeholder control id of parent (it takes the
// placeholder's place and id; a placeholder with a layout of its own holds the
// grid in that layout). style is kept for the callers (5 or 0); 1 when made.
int CreateEasyTable(CWnd* parent, CTableWnd* grid, UINT id, int style = 5);
// Moves a window onto the rectangle of the placeholder id again.
int MoveTabToBtn(UINT id, CWnd* parent, CTableWnd* grid);
int MoveWndToBtn(UINT id, CWnd* parent, CWnd* wnd);
