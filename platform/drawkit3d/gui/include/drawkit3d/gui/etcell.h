// One cell of a cell-list grid (CEasyTableWnd): a fixed text or a value bound
// by pointer to the caller's int, float, character buffer or CString, with its
// format, limits, hint, suggestion list, state, button and reactions.
//
// Choices:
// - Typed text is parsed by the cell: numbers must read whole (blanks around
//   them are allowed); an integer cell takes "3" or "3.0" but refuses "2.5".
//   Text that does not parse, or a number outside SetLimit's range, is refused:
//   the bound variable keeps its value (no value ever leaves its limits).
// - A drop-down cell takes the text of one of its entries; a picture drop-down
//   (no entry texts) also takes the 0-based entry number as text. Without value
//   texts the variable holds the entry's index; with value texts it holds the
//   number the chosen value text reads, and a stored number selects the entry
//   whose value text reads it. A stored index below 0 shows the first entry, one
//   beyond the list the last.
// - A check cell shows its two texts (index 0 and 1) or, without texts, a check
//   box; as text it reads "否"/"是" (and takes "0"/"1" or either text).
// - A character-buffer cell given no capacity (0) takes its buffer to hold
//   kEtDefaultCharCapacity bytes; longer text is cut at a character boundary.
// - A std::string cell holds text whose stored (GBK) form fits its capacity,
//   terminator included: longer text is refused whole, the value kept, since
//   a name cut short would silently stand for something else.
// - A float format that is not a single floating conversion ("%.3f", "%8.2e",
//   ...) is replaced by "%.3f", so a faulty format cannot read past its argument.
// - Reaction kinds: 5 sends (message, wParam, lParam) to the grid's parent;
//   4 rebuilds the grid's cells once the change is complete; 8 (row, column,
//   expression) sets the state of the target cell by the expression, of the form
//   "V op number ? A : B" (op one of == != < > <= >=; A and B are N (state 0),
//   E (state 1), R (state 2) or a digit); 3 (row, column) repaints the target
//   cell; 2 repaints the whole grid.
#pragma once

#include <cstddef>
#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/types.h"

class CEasyTableWnd;

// Cell states as the programs pass them.
enum ETCELL_STATE : int {
  ETCELL_STATE_DISABLE = 0,   // does not apply: shown greyed, not editable
  ETCELL_STATE_NORMAL = 1,    // editable
  ETCELL_STATE_READONLY = 2,  // shows its value, fixed
};

// Reaction kinds.
enum ETCELL_REACT : int {
  ETCELL_REACT_REPAINT = 2,
  ETCELL_REACT_REPAINT_CELL = 3,
  ETCELL_REACT_RESETCELL = 4,
  ETCELL_REACT_MESSAGE = 5,
  ETCELL_REACT_SETSTATE = 8,
};

enum ETCELL_TYPE : int {
  ETCELL_TYPE_TEXT = 0,
  ETCELL_TYPE_INT = 1,
  ETCELL_TYPE_FLOAT = 2,
  ETCELL_TYPE_CHECK = 3,
  ETCELL_TYPE_CHAR = 4,
  ETCELL_TYPE_CSTRING = 5,
  // A std::string that the file holds in a buffer of fixed size.
  ETCELL_TYPE_STRING = 6,
};

inline constexpr int kEtDefaultCharCapacity = 256;

// A list of entry texts as the callers hand it over: an array of C strings or
// of CStrings (as many as the count beside it), a CStringArray, or nullptr/0.
class ETTexts {
 public:
  ETTexts() = default;
  ETTexts(std::nullptr_t) {}
  ETTexts(int zero) { (void)zero; }
  ETTexts(const char* const* texts) : m_c(texts) {}
  ETTexts(char* const* texts) : m_c(const_cast<const char* const*>(texts)) {}
  ETTexts(const CString* texts) : m_s(texts) {}
  ETTexts(CString* texts) : m_s(texts) {}
  ETTexts(const CStringArray* texts) : m_a(texts) {}
  ETTexts(const CStringArray& texts) : m_a(&texts) {}
  bool IsNull() const { return !m_c && !m_s && !m_a; }
  // The first n texts (a CStringArray gives at most its size; n < 0: all of it).
  std::vector<CString> Take(int n) const;

 private:
  const char* const* m_c = nullptr;
  const CString* m_s = nullptr;
  const CStringArray* m_a = nullptr;
};

struct ETReact {
  int kind = 0;
  int a = 0, b = 0, c = 0;  // message, wParam, lParam; or target row, column
  CString expr;
  // The lParam of a message reaction where it is a window: a pointer does not fit in c.
  LPARAM lParam = 0;
};

class CETCell {
 public:
  CETCell(int hang, int lie, int type);
  virtual ~CETCell() = default;

  // --- settings the programs call ------------------------------------------
  void SetLimit(float low, float high);
  void SetTiShi(const char* hint) { m_strTiShi = hint ? hint : ""; }
  void SetTiShi_BMP(int bitmapId) { m_nTiShiBmp = bitmapId; }
  // A picture drop-down's entry names, for the printed copies that cannot show the
  // pictures (one per entry; the window keeps showing the pictures).
  void SetPictureCaptions(ETTexts captions);
  // Comma-separated suggested values, offered while typing stays free.
  void SetSelectList(const char* list);
  void SetState(int state) { m_nState = state; }
  // type 1: a small button at the cell's right end that reports code (0x1617).
  void SetButton(int type, int code) { m_nButton = type; m_nButtonCode = code; }
  void AddReact(int kind, int a = 0, int b = 0, int c = 0);
  void AddReact(int kind, int hang, int lie, const char* expression);
  // A message reaction (kind 5) whose lParam is pointer-sized, a sending window for one.
  void AddMessageReact(UINT message, WPARAM wParam, LPARAM lParam);
  void SetTextColor(COLORREF c) { m_crText = c; m_bTextColor = true; }
  void SetBkColor(COLORREF c) { m_crBk = c; m_bBkColor = true; }

  // --- what the grid asks ----------------------------------------------------
  int GetHang() const { return m_nHang; }
  int GetLie() const { return m_nLie; }
  int GetType() const { return m_nType; }
  int GetState() const { return m_nState; }
  bool IsValueCell() const { return m_nType != ETCELL_TYPE_TEXT; }
  bool IsDropDown() const { return m_nType == ETCELL_TYPE_INT && m_nCount > 0; }
  bool IsCheck() const { return m_nType == ETCELL_TYPE_CHECK; }
  bool HasLimit() const { return m_bLimit; }
  float GetLow() const { return m_fLow; }
  float GetHigh() const { return m_fHigh; }
  const CString& GetTiShi() const { return m_strTiShi; }
  int GetTiShiBmp() const { return m_nTiShiBmp; }
  const std::vector<CString>& GetSelectList() const { return m_select; }
  int GetButton() const { return m_nButton; }
  int GetButtonCode() const { return m_nButtonCode; }
  const std::vector<ETReact>& GetReacts() const { return m_reacts; }
  bool HasTextColor() const { return m_bTextColor; }
  bool HasBkColor() const { return m_bBkColor; }
  COLORREF GetTextColor() const { return m_crText; }
  COLORREF GetBkColor() const { return m_crBk; }

  // Entries of a drop-down: texts (may be empty for picture entries) and pictures.
  int GetEntryCount() const { return m_nCount; }
  const std::vector<CString>& GetEntryTexts() const { return m_texts; }
  const std::vector<int>& GetEntryPictures() const { return m_pictures; }
  // A drop-down of pictures alone: the cell shows the chosen picture, not a text.
  bool ShowsPicture() const;
  // The entry the bound value selects (drop-downs and check cells), clamped into the list.
  int GetEntryIndex() const;
  int GetCheckValue() const;
  // The value an int cell holds (a drop-down's stored code, not its entry text).
  int GetIntValue() const { return m_nType == ETCELL_TYPE_INT && m_pValue ? *static_cast<const int*>(m_pValue) : 0; }
  // Bytes a text cell's value may take, terminator included.
  int GetCapacity() const { return m_nCapacity; }

  // The text the cell shows.
  CString GetText() const;
  // The text a printed copy gives the cell: a picture entry's caption, else GetText.
  CString GetPrintedText() const;
  // Parses text and stores it into the bound variable; 1 when stored, 0 refused.
  int SetText(const char* text);
  // Whether the bound number lies outside the cell's limits (a value that came
  // from a file or a calculation, since typing never stores one).
  bool HoldsValueBeyondLimit() const;

 private:
  friend class CEasyTableWnd;
  bool InLimit(double v) const;
  int StoreInt(double v);

  int m_nHang, m_nLie, m_nType;
  void* m_pValue = nullptr;
  CString m_strText;    // fixed text cells
  CString m_strFormat;  // float cells
  int m_nCapacity = 0;  // char cells
  int m_nCount = 0;
  std::vector<CString> m_texts, m_valueTexts;
  std::vector<int> m_pictures;
  std::vector<CString> m_pictureCaptions;
  bool m_bLimit = false;
  float m_fLow = 0, m_fHigh = 0;
  CString m_strTiShi;
  int m_nTiShiBmp = 0;
  std::vector<CString> m_select;
  int m_nState = ETCELL_STATE_NORMAL;
  int m_nButton = 0, m_nButtonCode = 0;
  std::vector<ETReact> m_reacts;
  bool m_bTextColor = false, m_bBkColor = false;
  COLORREF m_crText = 0, m_crBk = 0xFFFFFF;
};

// The state that a kind-8 expression gives for the value v; -1 when the
// expression cannot be read.
int EtEvalStateExpression(const char* expression, double v);
// Whether fmt is one floating conversion with nothing else to read.
bool EtIsFloatFormat(const char* fmt);
