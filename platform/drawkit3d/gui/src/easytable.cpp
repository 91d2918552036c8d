#include "drawkit3d/gui/easytable.h"

#include <QString>
#include <QStringList>

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <string>

#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"

namespace {

// The bound value a reaction expression reads (check cells and drop-downs
// their stored int, other cells the number they show).
double CellValue(const CETCell& c, const CString& text) {
  if (c.IsCheck()) return c.GetCheckValue();
  if (c.IsDropDown()) return c.GetIntValue();
  return std::atof(text);
}

}  // namespace

CEasyTableWnd::CEasyTableWnd() = default;

CEasyTableWnd::~CEasyTableWnd() {
  delete m_pCombo;
  m_pCombo = nullptr;
}

int CEasyTableWnd::OnCreate(LPCREATESTRUCT cs) {
  if (!m_hWnd) return -1;
  // A grid created again after its window was destroyed gets a fresh drop-down.
  delete m_pCombo;
  m_pCombo = new CTabCombo;
  m_pCombo->Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 30, 30), this, 0);
  return CTableWnd::OnCreate(cs);
}

// ---- building --------------------------------------------------------------

int CEasyTableWnd::ReSetCellData() { return 1; }
void CEasyTableWnd::AfterDataChange(int, int) {}

void CEasyTableWnd::ClearEasyTable() {
  m_cells.clear();
  m_tableReacts.clear();
  m_titles.clear();
  m_bHasTitle = false;
  m_nTitleHeight = 0;  // unset until IniEasyTable or the table sets it
  m_nHangNum = 0;
}

void CEasyTableWnd::IniEasyTable(int rows, int, const int* positions, ETTitles titles) {
  m_LieWidth.clear();
  if (positions) {
    for (int i = 0; positions[i] >= 0 && positions[i + 1] >= 0; ++i)
      m_LieWidth.push_back(std::max(0, positions[i + 1] - positions[i]));
  }
  m_titles.clear();
  m_bHasTitle = titles.HasTitleRow();
  for (size_t i = 0; m_bHasTitle && i < m_LieWidth.size(); ++i) m_titles.emplace_back(titles.At(i));
  if (!m_bHasTitle) {
    m_nTitleHeight = 1;
  } else if (m_nTitleHeight <= 1) {
    m_nTitleHeight = 0;
    m_nTitleHeight = std::max(20, 16 * GetTitleLineNumber() + 4);
  }
  m_nHangHeight = m_nHangHeight > 0 ? m_nHangHeight : 20;
  m_nHangNum = std::max(rows, 0);
}

void CEasyTableWnd::LieWid2LiePos(int* list) {
  if (!list) return;
  int x = 0;
  for (int i = 0; list[i] >= 0; ++i) {
    x += list[i];
    list[i] = x;
  }
}

CETCell* CEasyTableWnd::AddCell(std::unique_ptr<CETCell> cell) {
  int hang = cell->GetHang(), lie = cell->GetLie();
  // A cell declared twice: the later declaration stands.
  m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(),
                               [&](const std::unique_ptr<CETCell>& c) { return c->GetHang() == hang && c->GetLie() == lie; }),
                m_cells.end());
  if (hang > m_nHangNum) m_nHangNum = hang;
  m_cells.push_back(std::move(cell));
  return m_cells.back().get();
}

CETCell* CEasyTableWnd::AddText(int hang, int lie, const char* fmt, ...) {
  auto cell = std::make_unique<CETCell>(hang, lie, ETCELL_TYPE_TEXT);
  if (fmt) {
    va_list ap;
    va_start(ap, fmt);
    cell->m_strText.FormatV(fmt, ap);
    va_end(ap);
  }
  return AddCell(std::move(cell));
}

CETCell* CEasyTableWnd::AddInt(int hang, int lie, int* value, int count, ETTexts texts, const int* pictures,
                               ETTexts valueTexts, int) {
  auto cell = std::make_unique<CETCell>(hang, lie, ETCELL_TYPE_INT);
  cell->m_pValue = value;
  if (count > 0) {
    cell->m_nCount = count;
    cell->m_texts = texts.Take(count);
    if (pictures) cell->m_pictures.assign(pictures, pictures + count);
    cell->m_texts.resize(static_cast<size_t>(count));
    cell->m_valueTexts = valueTexts.Take(count);
    if (!cell->m_valueTexts.empty()) cell->m_valueTexts.resize(static_cast<size_t>(count));
  }
  return AddCell(std::move(cell));
}

CETCell* CEasyTableWnd::AddFloat(int hang, int lie, float* value, const char* fmt, int, ETTexts, int) {
  auto cell = std::make_unique<CETCell>(hang, lie, ETCELL_TYPE_FLOAT);
  cell->m_pValue = value;
  cell->m_strFormat = EtIsFloatFormat(fmt) ? fmt : "%.3f";
  return AddCell(std::move(cell));
}

CETCell* CEasyTableWnd::AddCheck(int hang, int lie, int* value, ETTexts texts) {
  auto cell = std::make_unique<CETCell>(hang, lie, ETCELL_TYPE_CHECK);
  cell->m_pValue = value;
  cell->m_texts = texts.Take(2);
  if (cell->m_texts.size() < 2) cell->m_texts.clear();
  return AddCell(std::move(cell));
}

CETCell* CEasyTableWnd::AddChar(int hang, int lie, char* buffer, int capacity, ETTexts, int) {
  auto cell = std::make_unique<CETCell>(hang, lie, ETCELL_TYPE_CHAR);
  cell->m_pValue = buffer;
  cell->m_nCapacity = capacity > 0 ? capacity : kEtDefaultCharCapacity;
  return AddCell(std::move(cell));
}

CETCell* CEasyTableWnd::AddCString(int hang, int lie, CString* value, int, ETTexts, int) {
  auto cell = std::make_unique<CETCell>(hang, lie, ETCELL_TYPE_CSTRING);
  cell->m_pValue = value;
  return AddCell(std::move(cell));
}

CETCell* CEasyTableWnd::AddString(int hang, int lie, std::string* value, int capacity) {
  auto cell = std::make_unique<CETCell>(hang, lie, ETCELL_TYPE_STRING);
  cell->m_pValue = value;
  cell->m_nCapacity = capacity;
  return AddCell(std::move(cell));
}

void CEasyTableWnd::AddReact(int kind, int a, int b, int c) {
  ETReact r;
  r.kind = kind;
  r.a = a;
  r.b = b;
  r.c = c;
  m_tableReacts.push_back(r);
}

void CEasyTableWnd::ReSetLieXu(const int* order) {
  m_LieXu.clear();
  m_shownWidths.clear();
  for (int i = 0; order && order[i] >= 0; ++i) m_LieXu.push_back(order[i]);
}

void CEasyTableWnd::ReSetLieXu(const int* order, const int* widths) {
  ReSetLieXu(order);
  for (size_t i = 0; widths && i < m_LieXu.size(); ++i) m_shownWidths.push_back(std::max(0, widths[i]));
  ApplyShownWidths();
  Invalidate();
}

void CEasyTableWnd::ApplyShownWidths() {
  if (m_shownWidths.empty()) return;
  std::vector<int> widths(m_LieWidth.size(), 0);
  for (size_t i = 0; i < m_LieXu.size() && i < m_shownWidths.size(); ++i) {
    const int c = m_LieXu[i];
    if (c >= 1 && c <= static_cast<int>(widths.size())) widths[static_cast<size_t>(c - 1)] = m_shownWidths[i];
  }
  m_LieWidth = widths;
}

void CEasyTableWnd::SetTableState(int state) {
  m_nTableState = state;
  if (state != 1 && IsEditing()) EndEdit(TRUE);
  Invalidate();
}

CETCell* CEasyTableWnd::GetCell(int hang, int lie) const {
  for (const auto& c : m_cells)
    if (c->GetHang() == hang && c->GetLie() == lie) return c.get();
  return nullptr;
}

CString CEasyTableWnd::GetTitle(int lie) const {
  return lie >= 1 && lie <= static_cast<int>(m_titles.size()) ? m_titles[static_cast<size_t>(lie - 1)] : CString();
}

// ---- the interface ---------------------------------------------------------

void CEasyTableWnd::InitialAllData() {
  ReSetCellData();
  ApplyShownWidths();
  // The title row holds the broken titles whole.
  if (m_bHasTitle) m_nTitleHeight = std::max(m_nTitleHeight, 16 * GetTitleLineNumber() + 4);
}

void CEasyTableWnd::UpdateTable() { CTableWnd::UpdateTable(); }

void CEasyTableWnd::Rebuild() {
  if (m_nCommitDepth > 0) m_bRebuildPending = true;
  else UpdateTable();
}

int CEasyTableWnd::UseCombo(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c && c->IsDropDown() ? 1 : 0;
}

int CEasyTableWnd::CanEdit(int hang, int lie) {
  if (hang <= 0 || hang > m_nHangNum || m_nTableState != 1) return 0;
  CETCell* c = GetCell(hang, lie);
  if (!c || !c->IsValueCell() || c->GetState() != ETCELL_STATE_NORMAL) return 0;
  return c->GetText() == "---" ? 0 : 1;
}

int CEasyTableWnd::IsCheck(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c && c->IsCheck() ? 1 : 0;
}

void CEasyTableWnd::SetCheck(int hang, int lie, int check) {
  CETCell* c = GetCell(hang, lie);
  if (!c || !c->IsCheck()) return;
  DealChangeData(hang, lie, check ? "1" : "0");
}

int CEasyTableWnd::IsButton(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c && c->GetButton() == 1 ? 1 : 0;
}

int CEasyTableWnd::GetButtonID(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c ? c->GetButtonCode() : 0;
}

int CEasyTableWnd::GetCheckValue(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c ? c->GetCheckValue() : 0;
}

CString CEasyTableWnd::GetHangLieString(int hang, int lie) {
  if (hang == 0) return GetTitle(lie);
  CETCell* c = GetCell(hang, lie);
  return c ? c->GetText() : CString();
}

CString CEasyTableWnd::GetPrintedString(int hang, int lie) {
  if (hang == 0) return GetTitle(lie);
  CETCell* c = GetCell(hang, lie);
  return c ? c->GetPrintedText() : CString();
}

CString CEasyTableWnd::GetHangLieTiShi(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c ? c->GetTiShi() : CString();
}

int CEasyTableWnd::GetHangLieTiShi_Bmp(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c ? c->GetTiShiBmp() : 0;
}

CString CEasyTableWnd::GetHangLieSelectList(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  CString list;
  if (!c) return list;
  for (const CString& s : c->GetSelectList()) {
    if (!list.IsEmpty()) list += ",";
    list += s;
  }
  return list;
}

int CEasyTableWnd::GetComboCurSel(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c && c->IsDropDown() ? c->GetEntryIndex() : -1;
}

COLORREF CEasyTableWnd::GetHangLieTextColor(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  if (c && c->HasTextColor()) return c->GetTextColor();
  if (c && c->IsValueCell() && c->GetState() == ETCELL_STATE_DISABLE) return RGB(128, 128, 128);
  return RGB(0, 0, 0);
}

COLORREF CEasyTableWnd::GetHangLieBkColor(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  if (c && c->HasBkColor()) return c->GetBkColor();
  if (!c || !c->IsValueCell()) return RGB(245, 245, 238);
  if (c->GetState() == ETCELL_STATE_DISABLE) return RGB(224, 224, 224);
  if (c->GetState() == ETCELL_STATE_READONLY || m_nTableState != 1) return RGB(240, 240, 240);
  return RGB(255, 255, 255);
}

// A column title wider than its column is broken onto more lines, before its
// unit first and then between characters, so the title row shows it whole.
CString CEasyTableWnd::ShownTitle(int lie) {
  const CString title = GetTitle(lie);
  // Without a window there is no font to measure: a grid used for its texts keeps them.
  if (!m_hWnd || lie < 1 || lie > GetLieNum()) return title;
  const int room = m_LieWidth[static_cast<size_t>(lie - 1)] - 6;
  if (room <= 0) return title;
  // A title with sub- or superscripts ("(10^-4~m^4~)") is drawn without its
  // marks: it is measured so, and never broken inside a script, whose closing
  // mark would stand alone on the next line.
  const bool markup = title.Find('~') >= 0 && (title.Find('^') >= 0 || title.Find('`') >= 0);
  auto width = [&](const QString& s) {
    QString shown = s;
    if (markup) shown.remove('^').remove('`').remove('~');
    return TextWidth(CString(shown.toUtf8().toStdString()));
  };
  // Where the script open at n began, or -1.
  auto scriptOpenAt = [&](const QString& s, int n) {
    int open = -1;
    for (int i = 0; markup && i < n && i < s.size(); ++i) {
      if (s[i] == '^' || s[i] == '`') open = i;
      else if (s[i] == '~') open = -1;
    }
    return open;
  };
  QStringList out;
  for (QString line : QString::fromUtf8(title.GetString()).split('\n')) {
    while (!line.isEmpty() && width(line) > room) {
      const int unit = line.lastIndexOf('(');
      const int unitCn = line.lastIndexOf(QChar(0xFF08));
      const int at = std::max(unit, unitCn);
      int cut = 0;
      if (at > 0 && width(line.left(at)) <= room) {
        cut = at;
      } else {
        // As many characters as the column holds (a pair of UTF-16 halves stays together).
        int n = 1;
        while (n < line.size() && width(line.left(n + 1)) <= room) ++n;
        if (n < line.size() && line[n].isLowSurrogate()) ++n;
        // Before the script the cut would split, or after it when it opens the line.
        const int open = scriptOpenAt(line, n);
        if (open > 0) n = open;
        else if (open == 0) n = std::max(n, static_cast<int>(line.indexOf('~')) + 1);
        cut = n;
      }
      out << line.left(cut);
      line = line.mid(cut);
    }
    out << line;
  }
  return CString(out.join('\n').toUtf8().toStdString());
}

int CEasyTableWnd::GetTitleLineNumber() {
  int lines = 1;
  for (int lie = 1; lie <= static_cast<int>(m_titles.size()); ++lie) {
    const CString t = lie <= GetLieNum() ? ShownTitle(lie) : m_titles[static_cast<size_t>(lie - 1)];
    int n = 1;
    for (int i = 0; i < t.GetLength(); ++i)
      if (t[i] == '\n' && i + 1 < t.GetLength()) ++n;
    lines = std::max(lines, n);
  }
  return lines;
}

CComboBox* CEasyTableWnd::GetComboPtr(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  if (!c || !c->IsDropDown() || !m_pCombo || !m_pCombo->m_hWnd) return nullptr;
  m_pCombo->ResetContent();
  // The one drop-down serves every cell: a list of texts after a list of pictures
  // must not keep the pictures' room.
  if (auto* box = qobject_cast<QComboBox*>(m_pCombo->m_hWnd)) {
    const int side = box->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, box);
    box->setIconSize(QSize(side, side));
  }
  const auto& texts = c->GetEntryTexts();
  const auto& pictures = c->GetEntryPictures();
  for (int i = 0; i < c->GetEntryCount(); ++i) {
    const CString& text = texts[static_cast<size_t>(i)];
    const bool picture = i < static_cast<int>(pictures.size()) &&
                         (text.IsEmpty() || !TableBitmapFile(pictures[static_cast<size_t>(i)]).IsEmpty());
    if (picture) m_pCombo->AddPicture(pictures[static_cast<size_t>(i)], "");
    else m_pCombo->AddString(text);
  }
  return m_pCombo;
}

CString CEasyTableWnd::GetComboText(int hang, int lie, int index) {
  CETCell* c = GetCell(hang, lie);
  if (!c || !c->IsDropDown() || index < 0 || index >= c->GetEntryCount()) return CString();
  const CString& t = c->GetEntryTexts()[static_cast<size_t>(index)];
  if (!t.IsEmpty()) return t;
  CString n;
  n.Format("%d", index);
  return n;
}

int CEasyTableWnd::GetCheckImage(int hang, int lie) {
  CETCell* c = GetCell(hang, lie);
  return c && c->IsCheck() && c->GetEntryTexts().size() >= 2 ? -1 : 0;
}

void CEasyTableWnd::DrawACell(CDC* pDC, int hang, int lie) {
  CTableWnd::DrawACell(pDC, hang, lie);
  CETCell* c = GetCell(hang, lie);
  QPainter* p = pDC->GetPainter();
  if (!c || !c->ShowsPicture() || !p) return;
  int k = c->GetEntryIndex();
  if (k < 0 || k >= static_cast<int>(c->GetEntryPictures().size())) return;
  CString file = TableBitmapFile(c->GetEntryPictures()[static_cast<size_t>(k)]);
  QImage img;
  CRect rc = GetHangLieRect(hang, lie);
  if (file.IsEmpty() || !img.load(QString::fromUtf8(file.GetString()))) return;
  QRect box(rc.left + 2, rc.top + 1, rc.Width() - 4, rc.Height() - 2);
  QImage fit = img.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  p->drawImage(box.left(), box.top() + (box.height() - fit.height()) / 2, fit);
}

// ---- a change ----------------------------------------------------------------

namespace {

std::string TrimmedText(const CString& typed) {
  std::string t = typed.GetString();
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
  size_t b = 0;
  while (b < t.size() && std::isspace(static_cast<unsigned char>(t[b]))) ++b;
  return t.substr(b);
}

}  // namespace

// The cell list knows its cells: plain integer and number cells take numbers only.
int CEasyTableWnd::IsNumberCell(int hang, int lie) {
  const CETCell* c = GetCell(hang, lie);
  if (!c || !c->IsValueCell() || c->IsDropDown()) return 0;
  if (c->GetType() == ETCELL_TYPE_INT) return 2;
  return c->GetType() == ETCELL_TYPE_FLOAT ? 1 : 0;
}

CString CEasyTableWnd::GetFieldName(int hang, int lie) { return FieldName(hang, lie); }

// The cell's caption in its row (the nearest text to its left that is not a row
// number), with the column's title where the table has more than one value
// column; a table without either names the row and column.
CString CEasyTableWnd::FieldName(int hang, int lie) {
  CString caption;
  for (int c = lie - 1; c >= 1 && caption.IsEmpty(); --c) {
    CETCell* cell = GetCell(hang, c);
    if (!cell || cell->IsValueCell()) continue;
    CString t = TablePlainCaption(cell->GetText());
    if (!t.IsEmpty() && !TableTextIsNumber(t) && t != "---") caption = t;
  }
  const CString title = TablePlainCaption(GetTitle(lie));
  return TableFieldName(caption, title, GetLieNum(), m_nHangNum, hang, lie);
}

CString CEasyTableWnd::ValueBeyondLimits() {
  if (m_nTableState != 1) return {};
  for (const std::unique_ptr<CETCell>& c : m_cells) {
    if (c->GetState() != ETCELL_STATE_NORMAL || c->GetHang() > m_nHangNum || !c->HoldsValueBeyondLimit()) continue;
    const CString shown = c->GetText();
    if (shown == "---") continue;
    CString text;
    text.Format("“%s”的值 %s 超出允许范围 %s ~ %s，不能计算 !", FieldName(c->GetHang(), c->GetLie()).GetString(),
                shown.GetString(), TableLimitText(c->GetLow()).GetString(), TableLimitText(c->GetHigh()).GetString());
    return text;
  }
  return {};
}

CString EtValueBeyondLimits(CWnd& window) {
  if (!window.m_hWnd) return {};
  for (QWidget* w : window.m_hWnd->findChildren<QWidget*>()) {
    auto* grid = dynamic_cast<CEasyTableWnd*>(CWnd::FromHandle(w));
    // A grid the window keeps disabled does not apply to the item as it stands.
    if (!grid || !w->isEnabled()) continue;
    const CString why = grid->ValueBeyondLimits();
    if (!why.IsEmpty()) return why;
  }
  return {};
}

bool EtTakeTypedNumber(const CString& typed, const CString& field, double low, double high, double& out, bool whole) {
  const std::string t = TrimmedText(typed);
  CString text;
  char* end = nullptr;
  const double v = t.empty() ? 0 : std::strtod(t.c_str(), &end);
  if (t.empty()) return false;
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) {
    text = TableNumberRefusal(field, typed, whole);
  } else if (whole && v != std::floor(v)) {
    text.Format("“%s”须填整数，输入的 %s 未被采用，原值保留 !", field.GetString(), t.c_str());
  } else if (v < low || v > high) {
    text.Format("“%s”的输入值 %s 超出允许范围 %s ~ %s，未被采用，原值保留 !", field.GetString(), t.c_str(),
                TableLimitText(low).GetString(), TableLimitText(high).GetString());
  } else {
    out = v;
    return true;
  }
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
  return false;
}

namespace {

// Why a typed text was not taken, in the words the grid tells the engineer; empty
// when there is nothing to say (an emptied cell, a choice the list did not offer).
CString RefusalText(const CETCell& c, const CString& typed, const CString& field) {
  const std::string t = TrimmedText(typed);
  if (c.GetType() == ETCELL_TYPE_STRING) {
    CString text;
    text.Format("“%s”最多 %d 个字节(一个汉字占两个字节)，输入的文字未被采用，原值保留 !", field.GetString(),
                std::max(c.GetCapacity() - 1, 0));
    return text;
  }
  if (t.empty() || c.IsDropDown() || (c.GetType() != ETCELL_TYPE_INT && c.GetType() != ETCELL_TYPE_FLOAT)) return {};
  CString text;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v))
    return TableNumberRefusal(field, typed, c.GetType() == ETCELL_TYPE_INT);
  if (c.GetType() == ETCELL_TYPE_INT && v != std::floor(v)) {
    text.Format("“%s”须填整数，输入的 %s 未被采用，原值保留 !", field.GetString(), t.c_str());
    return text;
  }
  const float f = static_cast<float>(v);
  // The cell stores a float: a number beyond one is refused even where no
  // limits would name the reason.
  if (c.GetType() == ETCELL_TYPE_FLOAT && !std::isfinite(f) && !c.HasLimit()) {
    text.Format("“%s”的输入值 %s 超出数值范围，未被采用，原值保留 !", field.GetString(), t.c_str());
    return text;
  }
  if (c.HasLimit() && (f < c.GetLow() || f > c.GetHigh())) {
    text.Format("“%s”的输入值 %s 超出允许范围 %s ~ %s，未被采用，原值保留 !", field.GetString(), t.c_str(),
                TableLimitText(c.GetLow()).GetString(), TableLimitText(c.GetHigh()).GetString());
    return text;
  }
  return {};
}

}  // namespace

void CEasyTableWnd::DealChangeData(int hang, int lie, CString str) {
  CETCell* c = GetCell(hang, lie);
  if (!c || !c->IsValueCell() || hang > m_nHangNum) return;
  if (str == "---" || c->GetState() != ETCELL_STATE_NORMAL || m_nTableState != 1 || c->GetText() == "---") return;
  if (!c->SetText(str)) {
    // Refused: the value stays; the cell shows it again, and the engineer is told
    // which field refused what and why, so the old value is not taken for the typed one.
    InvalidateCell(hang, lie);
    const CString why = RefusalText(*c, str, FieldName(hang, lie));
    if (!why.IsEmpty()) AfxMessageBox(why, MB_OK | MB_ICONWARNING);
    return;
  }
  // The cell may be gone once the reactions ran: keep what they need.
  std::vector<ETReact> own = c->GetReacts(), table = m_tableReacts;
  double value = CellValue(*c, c->GetText());
  ++m_nCommitDepth;
  AfterDataChange(hang, lie);
  ApplyReacts(table, own, hang, lie, value);
  --m_nCommitDepth;
  if (m_nCommitDepth == 0 && m_bRebuildPending) {
    m_bRebuildPending = false;
    UpdateTable();
  }
  Invalidate();
}

void CEasyTableWnd::ApplyReacts(const std::vector<ETReact>& table, const std::vector<ETReact>& cell, int hang, int lie,
                                double value) {
  std::vector<const ETReact*> all;
  for (const ETReact& r : table) all.push_back(&r);
  for (const ETReact& r : cell) {
    bool twice = r.kind == ETCELL_REACT_MESSAGE && std::any_of(table.begin(), table.end(), [&](const ETReact& t) {
                   return t.kind == r.kind && t.a == r.a && t.b == r.b && t.c == r.c && t.lParam == r.lParam;
                 });
    if (!twice) all.push_back(&r);
  }
  bool rebuild = false;
  for (const ETReact* r : all) {
    switch (r->kind) {
      case ETCELL_REACT_MESSAGE:
        SendToParent(static_cast<UINT>(r->a), static_cast<WPARAM>(r->b), r->lParam ? r->lParam : static_cast<LPARAM>(r->c));
        break;
      case ETCELL_REACT_RESETCELL:
        rebuild = true;
        break;
      case ETCELL_REACT_SETSTATE: {
        int state = EtEvalStateExpression(r->expr, value);
        if (CETCell* target = GetCell(r->a, r->b); target && state >= 0) target->SetState(state);
        InvalidateCell(r->a, r->b);
        break;
      }
      case ETCELL_REACT_REPAINT_CELL:
        InvalidateCell(r->a, r->b);
        break;
      default:
        Invalidate();
        break;
    }
  }
  (void)hang;
  (void)lie;
  if (rebuild) m_bRebuildPending = true;
}

// ---- the modal input box -----------------------------------------------------

CEasyInputDlg::CEasyInputDlg(CEasyTableWnd* table, const char* title) : m_pTable(table), m_strTitle(title ? title : "") {}

void CEasyInputDlg::BuildLayout(CDialogLayout& layout) {
  layout.caption = m_strTitle;
  int w = std::max(200, m_pTable->GetNeedWidth() + 4);
  int rows = std::clamp(m_pTable->GetHangNum(), 1, 20);
  int h = std::max(m_pTable->m_nTitleHeight, 1) + rows * std::max(m_pTable->m_nHangHeight, 20) + 4;
  CControlDesc& frame = layout.At(0, 0).Add(CtlKind::Frame, IDC_TABLE, "", 0, 3);
  frame.minWidth = w;
  frame.stretch = true;
  layout.NextRow();
  layout.At(1, 1).Button(IDOK, "确定").Button(IDCANCEL, "取消");
  layout.size = CSize(w + 24, h + 60);
}

BOOL CEasyInputDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* frame = GetDlgItem(IDC_TABLE); frame && frame->m_hWnd) {
    int rows = std::clamp(m_pTable->GetHangNum(), 1, 20);
    frame->m_hWnd->setMinimumHeight(std::max(m_pTable->m_nTitleHeight, 1) + rows * std::max(m_pTable->m_nHangHeight, 20) +
                                    4);
  }
  CreateEasyTable(this, m_pTable, IDC_TABLE, 5);
  return TRUE;
}

BOOL CEasyInputDlg::DestroyWindow() {
  // An edit still open is taken in before the box goes.
  if (m_pTable->m_hWnd) {
    if (GetModalResult() == IDOK) m_pTable->EndEdit(TRUE);
    m_pTable->DestroyWindow();
  }
  return CDialog::DestroyWindow();
}

int CEasyTableWnd::DoInput(const char* title, int, int, int) {
  if (m_hWnd) return 0;
  // What Cancel puts back.
  std::vector<std::function<void()>> restore;
  for (const auto& c : m_cells) {
    void* v = c->m_pValue;
    if (!v) continue;
    switch (c->GetType()) {
      case ETCELL_TYPE_INT:
      case ETCELL_TYPE_CHECK: {
        int old = *static_cast<int*>(v);
        restore.push_back([v, old] { *static_cast<int*>(v) = old; });
        break;
      }
      case ETCELL_TYPE_FLOAT: {
        float old = *static_cast<float*>(v);
        restore.push_back([v, old] { *static_cast<float*>(v) = old; });
        break;
      }
      case ETCELL_TYPE_CHAR: {
        std::string old(static_cast<const char*>(v));
        restore.push_back([v, old] { std::memcpy(v, old.c_str(), old.size() + 1); });
        break;
      }
      case ETCELL_TYPE_CSTRING: {
        CString old = *static_cast<CString*>(v);
        restore.push_back([v, old] { *static_cast<CString*>(v) = old; });
        break;
      }
      case ETCELL_TYPE_STRING: {
        std::string old = *static_cast<std::string*>(v);
        restore.push_back([v, old] { *static_cast<std::string*>(v) = old; });
        break;
      }
      default:
        break;
    }
  }
  CEasyInputDlg dlg(this, title);
  INT_PTR r = dlg.DoModal();
  if (r == IDOK) return 1;
  for (auto it = restore.rbegin(); it != restore.rend(); ++it) (*it)();
  return 0;
}

CEasyInput::CEasyInput(int captionWidth, int valueWidth) {
  int pos[] = {0, captionWidth, captionWidth + valueWidth, -1};
  IniEasyTable(0, 0, pos, nullptr);
}

// ---- picture selector ----------------------------------------------------------

void CEasyBmpSel::SetData(int* value, const int* bitmaps, int count, int columns) {
  m_pValue = value;
  m_bitmaps.assign(bitmaps, bitmaps + std::max(count, 0));
  m_nColumns = std::max(columns, 1);
  if (m_hWnd) UpdateTable();
}

int CEasyBmpSel::ReSetCellData() {
  ClearEasyTable();
  int rows = (static_cast<int>(m_bitmaps.size()) + m_nColumns - 1) / m_nColumns;
  std::vector<int> pos(1, 0);
  int width = m_hWnd ? std::max(40, m_hWnd->width() / m_nColumns) : 80;
  for (int c = 1; c <= m_nColumns; ++c) pos.push_back(c * width);
  pos.push_back(-1);
  IniEasyTable(rows, 0, pos.data(), nullptr);
  m_nHangHeight = m_hWnd && rows > 0 ? std::max(20, (m_hWnd->height() - 1) / rows) : 60;
  for (size_t i = 0; i < m_bitmaps.size(); ++i) AddText(static_cast<int>(i) / m_nColumns + 1, static_cast<int>(i) % m_nColumns + 1, "%s", "");
  return 1;
}

void CEasyBmpSel::DrawACell(CDC* pDC, int hang, int lie) {
  int k = (hang - 1) * m_nColumns + (lie - 1);
  CRect rc = GetHangLieRect(hang, lie);
  bool chosen = m_pValue && *m_pValue == k;
  pDC->FillSolidRect(rc, chosen ? RGB(200, 220, 255) : RGB(255, 255, 255));
  QPainter* p = pDC->GetPainter();
  if (!p || k < 0 || k >= static_cast<int>(m_bitmaps.size())) return;
  CString file = TableBitmapFile(m_bitmaps[static_cast<size_t>(k)]);
  QImage img;
  QRect box(rc.left + 3, rc.top + 3, rc.Width() - 6, rc.Height() - 6);
  if (!file.IsEmpty() && img.load(QString::fromUtf8(file.GetString()))) {
    QImage fit = img.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p->drawImage(box.left() + (box.width() - fit.width()) / 2, box.top() + (box.height() - fit.height()) / 2, fit);
  } else {
    p->drawText(box, Qt::AlignCenter, QString::number(k + 1));
  }
  if (chosen) {
    p->save();
    p->setPen(QPen(QColor(0, 0, 160), 2));
    p->drawRect(box.adjusted(-1, -1, 1, 1));
    p->restore();
  }
}

int CEasyBmpSel::Choose(int index) {
  if (!m_pValue || index < 0 || index >= static_cast<int>(m_bitmaps.size())) return 0;
  if (*m_pValue != index) {
    *m_pValue = index;
    Invalidate();
    SendToParent(WM_TABLE_CURROW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(this));
    SendToParent(WM_TABLE_CHANGED, 0, 0);
  }
  return 1;
}

void CEasyBmpSel::OnLButtonDown(UINT, CPoint p) {
  int hang = 0, lie = 0;
  if (HitTest(p, hang, lie) && hang > 0) Choose((hang - 1) * m_nColumns + (lie - 1));
}

// ---- printed copies ---------------------------------------------------------------

namespace {

// A grid's cells as a report table: the grid is rebuilt from its data first.
int ExportGrid(CTableWnd* grid, CRtfTable& out) {
  if (!grid) return 0;
  grid->InitialAllData();
  std::vector<int> order = grid->GetPrintOrder();
  if (order.empty()) return 0;
  out.rows.clear();
  out.widths.clear();
  std::vector<CString> title;
  bool anyTitle = false;
  for (int c : order) {
    out.widths.push_back(static_cast<float>(grid->m_LieWidth[static_cast<size_t>(c - 1)]));
    CString t = grid->GetHangLieString(0, c);
    anyTitle = anyTitle || !t.IsEmpty();
    title.push_back(t);
  }
  auto* easy = dynamic_cast<CEasyTableWnd*>(grid);
  if (easy ? easy->HasTitleRow() != 0 : anyTitle) {
    out.rows.push_back(title);
    out.headerRows = 1;
  }
  for (int hang = 1; hang <= grid->GetHangNum(); ++hang) {
    std::vector<CString> row;
    for (int c : order) row.push_back(grid->GetPrintedString(hang, c));
    out.rows.push_back(row);
  }
  return 1;
}

const bool kGridExporterRegistered = [] {
  SetRtfGridExporter(ExportGrid);
  return true;
}();

}  // namespace
