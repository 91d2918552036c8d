#include "dialogs/RepairGrid.h"

namespace {
constexpr DWORD kDropDownList = 0x0003;
}

CRepairGrid::~CRepairGrid() {
  if (m_pCombo) m_pCombo->DestroyWindow();
  delete m_pCombo;
}

int CRepairGrid::OnCreate(LPCREATESTRUCT cs) {
  if (CTableWnd::OnCreate(cs) == -1) return -1;
  if (!m_pCombo) {
    m_pCombo = new CTabCombo;
    m_pCombo->Create(kDropDownList | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 30, 30), this, 1);
  }
  return 0;
}

void CRepairGrid::InitialAllData() {
  SetLieWidth({200, 140});
  m_nTitleHeight = 20;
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

void CRepairGrid::DealChangeData(int hang, int lie, CString str) {
  if (!m_model.m_pItem || !m_model.CanEdit(hang, lie)) return;
  const int refresh = m_model.DealChangeData(hang, lie, str.GetString());
  Invalidate();
  SendToParent(repair_grid::kDataChanged, refresh ? 1 : 0, 0);
}
