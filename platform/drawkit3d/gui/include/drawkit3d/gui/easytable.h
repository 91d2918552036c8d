// The cell-list grid: the table declares its cells once, in ReSetCellData,
// each bound by pointer to a variable of the caller; the grid formats, parses,
// checks limits and writes the variables itself (see etcell.h for the rules).
//
// Choices:
// - ReSetCellData runs on creation, on UpdateTable (and InitialAllData), and
//   after a change of a cell with a kind-4 reaction. That rebuild waits until
//   the change is complete: the value is stored, AfterDataChange has run and
//   the messages have been sent; only then are the cells built again, so no
//   edit is lost and no cell is used after it was rebuilt.
// - After a stored change: AfterDataChange (row, column), then the table-wide
//   reactions in the order they were added, then the cell's own (a message
//   already sent by a table-wide reaction with the same numbers is not sent
//   twice), then a pending rebuild. A refused value sends nothing; a refused
//   number cell says why in a message box (not a number, not whole, beyond its
//   limits) naming the field (FieldName) and the limits.
// - Table state (SetTableState): 1 lets the cells' own states decide; any
//   other value makes every cell read-only.
// - The row count is what the table sets (SetHangNum / m_nHangNum); cells
//   added beyond it raise it, so a form that only adds cells needs no count.
// - A grid works without a window too: ReSetCellData, the texts, OutPutTable
//   and CRTF::InsertTable all run on a grid object that was never created.
// - Cancelling DoInput puts every bound variable back as it was.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "drawkit3d/gui/etcell.h"
#include "drawkit3d/gui/tablewnd.h"

// For the row grids that parse their own cells: the number typed, when it reads
// whole (and is whole where asked) and lies within [low, high]; otherwise the
// engineer is told why in the cell-list grid's words, naming field, and false
// comes back (an emptied cell says nothing).
bool EtTakeTypedNumber(const CString& typed, const CString& field, double low, double high, double& out,
                       bool whole = false);

// ValueBeyondLimits of every cell-list grid in the window (its tabs too), the
// first that has something to say; empty when every value lies within its cell's limits.
CString EtValueBeyondLimits(CWnd& window);

// The captions of a title row together with their count, so that a grid never
// reads a caption it was not given: columns without one stay blank. Built from
// a caption array (its size taken from its type), a span or vector of
// captions, or null for a grid without a title row.
class ETTitles {
 public:
  ETTitles() = default;
  ETTitles(std::nullptr_t) {}
  template <std::size_t N>
  ETTitles(const char* const (&titles)[N]) : m_titles(titles, N), m_bTitleRow(true) {}
  template <std::size_t N>
  ETTitles(const char* (&titles)[N]) : m_titles(titles, N), m_bTitleRow(true) {}
  ETTitles(std::span<const char* const> titles) : m_titles(titles), m_bTitleRow(true) {}
  ETTitles(const std::vector<const char*>& titles) : m_titles(titles), m_bTitleRow(true) {}
  bool HasTitleRow() const { return m_bTitleRow; }
  // The caption of column i (0-based), "" beyond the captions given.
  const char* At(std::size_t i) const { return i < m_titles.size() && m_titles[i] ? m_titles[i] : ""; }

 private:
  std::span<const char* const> m_titles;
  bool m_bTitleRow = false;
};

class CEasyTableWnd : public CTableWnd {
 public:
  CEasyTableWnd();
  ~CEasyTableWnd() override;

  int OnCreate(LPCREATESTRUCT cs) override;

  // ---- the grid interface answered from the cell list ---------------------
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  int CanEdit(int hang, int lie) override;
  int IsCheck(int hang, int lie) override;
  void SetCheck(int hang, int lie, int check) override;
  int IsButton(int hang, int lie) override;
  int GetButtonID(int hang, int lie) override;
  int GetCheckImage(int hang, int lie) override;
  int GetCheckValue(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetPrintedString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  int GetHangLieTiShi_Bmp(int hang, int lie) override;
  CString GetHangLieSelectList(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  int GetComboCurSel(int hang, int lie) override;
  COLORREF GetHangLieTextColor(int hang, int lie) override;
  COLORREF GetHangLieBkColor(int hang, int lie) override;
  int GetTitleLineNumber() override;
  void UpdateTable() override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
  void DrawACell(CDC* pDC, int hang, int lie) override;
  int IsNumberCell(int hang, int lie) override;
  CString GetFieldName(int hang, int lie) override;

  // ---- behind the grid interface -------------------------------------------
  // Builds the cell list; the base keeps the cells it has and answers 1.
  virtual int ReSetCellData();
  // After the value of (hang, lie) changed; the base does nothing.
  virtual void AfterDataChange(int hang, int lie);

  // ---- building ------------------------------------------------------------
  void ClearEasyTable();
  // rows: initial row count; flags 0; positions: x of the column borders from
  // 0, ended by -1; titles: one caption per column ("\n" breaks lines) or null.
  void IniEasyTable(int rows, int flags, const int* positions, ETTitles titles);
  // Turns column widths (first element 0, ended by -1) into border positions, in place.
  static void LieWid2LiePos(int* list);

  CETCell* AddText(int hang, int lie, const char* fmt, ...) __attribute__((format(printf, 4, 5)));
  // count 0: a plain integer; count n > 0: a drop-down of n texts, or of n
  // pictures (bitmap ids) when texts is null; valueTexts: the numbers stored.
  // Given both, the list offers the pictures while the cell shows, and a choice
  // stores, the entry's text (a picture whose file cannot be found is listed by its text).
  CETCell* AddInt(int hang, int lie, int* value, int count = 0, ETTexts texts = nullptr, const int* pictures = nullptr,
                  ETTexts valueTexts = nullptr, int reserved = 0);
  CETCell* AddFloat(int hang, int lie, float* value, const char* fmt = "%.3f", int reserved1 = 0,
                    ETTexts reserved2 = nullptr, int reserved3 = 0);
  CETCell* AddCheck(int hang, int lie, int* value, ETTexts texts = nullptr);
  // capacity: bytes the buffer holds, terminator included (0: kEtDefaultCharCapacity).
  CETCell* AddChar(int hang, int lie, char* buffer, int capacity = 0, ETTexts reserved2 = nullptr, int reserved3 = 0);
  CETCell* AddCString(int hang, int lie, CString* value, int reserved1 = 0, ETTexts reserved2 = nullptr,
                      int reserved3 = 0);
  // capacity: bytes the text takes once stored as GBK, terminator included.
  CETCell* AddString(int hang, int lie, std::string* value, int capacity);
  // A reaction of every value cell.
  void AddReact(int kind, int a = 0, int b = 0, int c = 0);
  // Column order of the printed copies, ended by -1.
  void ReSetLieXu(const int* order);
  // The same, and the columns the window shows: those of the order with the
  // widths given (one per column of the order); a column the order leaves out
  // is shown with no width, so it is neither seen, clicked nor entered. The
  // widths outlast every rebuild of the cells.
  void ReSetLieXu(const int* order, const int* widths);
  void SetTableState(int state);
  int GetTableState() const { return m_nTableState; }

  CETCell* GetCell(int hang, int lie) const;
  int GetCellCount() const { return static_cast<int>(m_cells.size()); }
  // The caption of column lie in the title row.
  CString GetTitle(int lie) const;
  // The caption as the title row shows it: broken onto lines that fit the column.
  CString ShownTitle(int lie);
  // The name a message gives the cell (hang, lie): its row's caption, with the
  // column title where the table has several value columns.
  CString FieldName(int hang, int lie);
  BOOL HasTitleRow() const { return m_bHasTitle; }
  // Why the grid cannot be calculated from: the first editable number cell whose
  // value lies outside its limits, named with the limits; empty when none does.
  CString ValueBeyondLimits();

  // Runs the table as a modal input box titled title with OK and Cancel; 1
  // when confirmed, 0 otherwise (the bound values are then put back).
  // The other arguments are kept for the callers (1, 1, 0).
  int DoInput(const char* title, int flag1 = 1, int flag2 = 1, int flag3 = 0);

 protected:
  CETCell* AddCell(std::unique_ptr<CETCell> cell);
  std::vector<std::unique_ptr<CETCell>> m_cells;
  std::vector<ETReact> m_tableReacts;
  std::vector<CString> m_titles;
  bool m_bHasTitle = false;
  int m_nTableState = 1;
  CTabCombo* m_pCombo = nullptr;  // the drop-down of the cells, made with the window

 private:
  void ApplyReacts(const std::vector<ETReact>& table, const std::vector<ETReact>& cell, int hang, int lie,
                   double value);
  void Rebuild();
  void ApplyShownWidths();
  std::vector<int> m_shownWidths;
};

// A two-column form (caption, value) run by DoInput; the caller adds its rows.
class CEasyInput : public CEasyTableWnd {
 public:
  CEasyInput(int captionWidth = 100, int valueWidth = 100);
  int ReSetCellData() override { return 1; }
};

// The dialog DoInput runs; a modal hook sees it and finds the grid here.
class CEasyInputDlg : public CDialog {
 public:
  CEasyInputDlg(CEasyTableWnd* table, const char* title);
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  CEasyTableWnd* GetTable() const { return m_pTable; }
  enum : UINT { IDC_TABLE = 1000 };

 private:
  CEasyTableWnd* m_pTable;
  CString m_strTitle;
};

// A picture selector: n bitmaps laid out in a number of columns; a click
// chooses one, stores its 0-based index and sends 0x1611 (wParam the index,
// lParam the grid) and 0x1610 to the parent.
class CEasyBmpSel : public CEasyTableWnd {
 public:
  void SetData(int* value, const int* bitmaps, int count, int columns);
  int ReSetCellData() override;
  void DrawACell(CDC* pDC, int hang, int lie) override;
  void OnLButtonDown(UINT flags, CPoint p) override;
  int CanEdit(int, int) override { return 0; }
  // Chooses entry index as a click would; 1 when it is one of the entries.
  int Choose(int index);

 private:
  int* m_pValue = nullptr;
  std::vector<int> m_bitmaps;
  int m_nColumns = 1;
};
