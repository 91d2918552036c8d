#include "dialogs/RepairGrid.h"

#include <algorithm>
#include <string>

namespace {
constexpr DWORD kDropDownList = 0x0003;

// Every repair grid holds one drop-down, filled for the cell being edited.
void MakeCombo(CTableWnd* grid, CTabCombo*& combo) {
  if (combo) return;
  combo = new CTabCombo;
  combo->Create(kDropDownList | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 30, 30), grid, 1);
}
void DropCombo(CTabCombo*& combo) {
  if (combo) combo->DestroyWindow();
  delete combo;
  combo = nullptr;
}
}  // namespace

// The neighbour first, so that the sketch drawn on the item notice meets
// tables that already show the new rows.
void repair_grid::Notify(CWnd* owner, const Notices& notices, int code) {
  if (!owner) return;
  if (code) owner->SendMessage(kDataChanged, static_cast<WPARAM>(notices.param >= 0 ? notices.param : code), 0);
  if (notices.itemChanged) owner->SendMessage(kSketchChanged, 0, 0);
}

CRepairGrid::~CRepairGrid() { DropCombo(m_pCombo); }

int CRepairGrid::OnCreate(LPCREATESTRUCT cs) {
  if (CTableWnd::OnCreate(cs) == -1) return -1;
  MakeCombo(this, m_pCombo);
  return 0;
}

void CRepairGrid::InitialAllData() {
  SetLieWidth({m_nNameWidth, m_nValueWidth});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = m_model.RowCount();
}

void CRepairGrid::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }

int CRepairGrid::CanEdit(int hang, int lie) { return m_model.m_pItem ? m_model.CanEdit(hang, lie) : 0; }

int CRepairGrid::UseCombo(int hang, int lie) { return m_model.UseCombo(hang, lie); }

CString CRepairGrid::GetHangLieString(int hang, int lie) {
  return m_model.m_pItem ? m_model.GetHangLieString(hang, lie) : CString();
}

CString CRepairGrid::GetHangLieTiShi(int hang, int lie) { return m_model.GetHangLieTiShi(hang, lie); }

CComboBox* CRepairGrid::GetComboPtr(int hang, int lie) {
  if (!m_pCombo || !m_model.UseCombo(hang, lie)) return nullptr;
  // One drop-down serves every listed row; it is filled for the row being edited.
  if (m_nComboRow != hang) {
    m_pCombo->ResetContent();
    for (const char* text : m_model.ComboTexts(hang)) m_pCombo->AddString(text);
    m_nComboRow = hang;
  }
  return m_pCombo;
}

namespace {
// "---" typed over a value, or a cell outside the table, is no edit: the owner
// hears nothing of it.
bool NoEdit(const CString& str, int hang, int lie, int rows, int cols) {
  return std::string(str.GetString()) == mender::kNotApplicable || hang < 1 || hang > rows || lie < 1 || lie > cols;
}
}  // namespace

void CRepairGrid::DealChangeData(int hang, int lie, CString str) {
  if (!m_model.m_pItem || !m_model.CanEdit(hang, lie)) return;
  if (NoEdit(str, hang, lie, m_model.RowCount(), m_model.ColumnCount())) return;
  const int neighbour = m_model.DealChangeData(hang, lie, str.GetString());
  Invalidate();
  repair_grid::Notify(GetParent(), m_notices, neighbour);
}

CRepairListGrid::~CRepairListGrid() { DropCombo(m_pCombo); }

int CRepairListGrid::OnCreate(LPCREATESTRUCT cs) {
  if (CTableWnd::OnCreate(cs) == -1) return -1;
  MakeCombo(this, m_pCombo);
  return 0;
}

int CRepairListGrid::UseCombo(int hang, int lie) { return m_model.UseCombo(hang, lie); }

CComboBox* CRepairListGrid::GetComboPtr(int hang, int lie) {
  if (!m_pCombo || !m_model.UseCombo(hang, lie)) return nullptr;
  // A list column's entries are the same on every row.
  if (m_nComboLie != lie) {
    m_pCombo->ResetContent();
    for (const char* text : m_model.ComboTexts(hang, lie)) m_pCombo->AddString(text);
    m_nComboLie = lie;
  }
  return m_pCombo;
}

void CRepairListGrid::InitialAllData() {
  // The headings are drawn as text: a column is never narrower than its heading's longer line.
  std::vector<int> widths = m_model.Widths();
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
  m_nHangNum = m_model.RowCount();
}

void CRepairListGrid::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }

int CRepairListGrid::CanEdit(int hang, int lie) { return m_model.CanEdit(hang, lie); }

CString CRepairListGrid::GetHangLieString(int hang, int lie) {
  CString text = m_model.GetHangLieString(hang, lie);
  if (hang != 0) return text;
  // A heading's unit goes on a line of its own.
  const std::string s = text.GetString();
  const size_t unit = s.find('(');
  if (unit == std::string::npos || unit == 0) return text;
  return (s.substr(0, unit) + "\n" + s.substr(unit)).c_str();
}

CString CRepairListGrid::GetHangLieTiShi(int hang, int lie) { return m_model.GetHangLieTiShi(hang, lie); }

void CRepairListGrid::DealChangeData(int hang, int lie, CString str) {
  if (!m_model.CanEdit(hang, lie)) return;
  if (NoEdit(str, hang, lie, m_model.RowCount(), m_model.ColumnCount())) return;
  const int neighbour = m_model.DealChangeData(hang, lie, str.GetString());
  Invalidate();
  repair_grid::Notify(GetParent(), m_notices, neighbour);
}
