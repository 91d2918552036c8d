// The window side every repair table shares: its drop-down, its column
// settings and the notices an edit sends to its page.
#include <algorithm>
#include <string>

#include "dialogs/RepairLineTables.h"
#include "dialogs/RepairTables.h"

namespace {
constexpr DWORD kDropDownList = 0x0003;
}  // namespace

void repair_grid::MakeCombo(CTableWnd* grid, CTabCombo*& combo) {
  if (combo) return;
  combo = new CTabCombo;
  combo->Create(kDropDownList | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 30, 30), grid, 1);
}

void repair_grid::DropCombo(CTabCombo*& combo) {
  if (combo) combo->DestroyWindow();
  delete combo;
  combo = nullptr;
}

bool repair_grid::NoEdit(const CString& str, int hang, int lie, int rows, int cols) {
  return std::string(str.GetString()) == mender::kNotApplicable || hang < 1 || hang > rows || lie < 1 || lie > cols;
}

// The neighbour first, so that the sketch drawn on the item notice meets
// tables that already show the new rows.
void repair_grid::Notify(CWnd* owner, const Notices& notices, int code) {
  if (!owner) return;
  if (code) owner->SendMessage(kDataChanged, static_cast<WPARAM>(notices.param >= 0 ? notices.param : code), 0);
  if (notices.itemChanged) owner->SendMessage(kSketchChanged, 0, 0);
}

CRepairParamTable::~CRepairParamTable() { repair_grid::DropCombo(m_pCombo); }

int CRepairParamTable::OnCreate(LPCREATESTRUCT cs) {
  if (CTableWnd::OnCreate(cs) == -1) return -1;
  repair_grid::MakeCombo(this, m_pCombo);
  return 0;
}

void CRepairParamTable::InitialAllData() {
  SetLieWidth({m_nNameWidth, m_nValueWidth});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = RowCount();
}

void CRepairParamTable::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }

CComboBox* CRepairParamTable::GetComboPtr(int hang, int lie) {
  if (!m_pCombo || !UseCombo(hang, lie)) return nullptr;
  // One drop-down serves every listed row; it is filled for the row being edited.
  if (m_nComboRow != hang) {
    m_pCombo->ResetContent();
    for (const char* text : ComboTexts(hang)) m_pCombo->AddString(text);
    m_nComboRow = hang;
  }
  return m_pCombo;
}

void CRepairParamTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || !CanEdit(hang, lie)) return;
  if (repair_grid::NoEdit(str, hang, lie, RowCount(), ColumnCount())) return;
  const int neighbour = StoreEdit(hang, lie, str.GetString());
  Invalidate();
  repair_grid::Notify(GetParent(), m_notices, neighbour);
}

CRepairListTable::~CRepairListTable() { repair_grid::DropCombo(m_pCombo); }

int CRepairListTable::OnCreate(LPCREATESTRUCT cs) {
  if (CTableWnd::OnCreate(cs) == -1) return -1;
  repair_grid::MakeCombo(this, m_pCombo);
  return 0;
}

CComboBox* CRepairListTable::GetComboPtr(int hang, int lie) {
  if (!m_pCombo || !UseCombo(hang, lie)) return nullptr;
  // A list column's entries are the same on every row.
  if (m_nComboLie != lie) {
    m_pCombo->ResetContent();
    for (const char* text : ComboTexts(hang, lie)) m_pCombo->AddString(text);
    m_nComboLie = lie;
  }
  return m_pCombo;
}

void CRepairListTable::InitialAllData() {
  // The headings are drawn as text: a column is never narrower than its heading's longer line.
  std::vector<int> widths = Widths();
  for (int lie = 1; lie <= static_cast<int>(widths.size()); ++lie) {
    const std::string head = GetHangLieString(0, lie).GetString();
    for (size_t at = 0; at <= head.size();) {
      const size_t end = std::min(head.find('\n', at), head.size());
      widths[size_t(lie - 1)] = std::max(widths[size_t(lie - 1)], TextWidth(head.substr(at, end - at).c_str()) + 10);
      at = end + 1;
    }
  }
  SetLieWidth(widths.data(), static_cast<int>(widths.size()));
  m_nTitleHeight = 40;
  m_nHangHeight = 20;
  m_nHangNum = RowCount();
}

void CRepairListTable::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }

CString CRepairListTable::GetHangLieString(int hang, int lie) {
  CString text = CellText(hang, lie);
  if (hang != 0) return text;
  // A heading's unit goes on a line of its own.
  const std::string s = text.GetString();
  const size_t unit = s.find('(');
  if (unit == std::string::npos || unit == 0) return text;
  return (s.substr(0, unit) + "\n" + s.substr(unit)).c_str();
}

void CRepairListTable::DealChangeData(int hang, int lie, CString str) {
  if (!CanEdit(hang, lie)) return;
  if (repair_grid::NoEdit(str, hang, lie, RowCount(), ColumnCount())) return;
  const int neighbour = StoreEdit(hang, lie, str.GetString());
  Invalidate();
  repair_grid::Notify(GetParent(), m_notices, neighbour);
}
