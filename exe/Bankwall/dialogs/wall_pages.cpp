// The tab pages of the design dialog.
#include "dialogs/WallPages.h"

BEGIN_MESSAGE_MAP(COverallStabilityPage, CDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

namespace {

// The page's own border and its grid pane's, both 5.
constexpr int kBorder = 10;

}  // namespace

BOOL COverallStabilityPage::CreateOver(CWnd* dialog, const CRect& area) {
  m_size = CSize(area.Width(), area.Height());
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void COverallStabilityPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = m_size;
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(kBorder, kBorder, m_size.cx - kBorder, m_size.cy - kBorder));
}

BOOL COverallStabilityPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabStability.m_pModel = m_pModel;
  CreateEasyTable(this, &m_tabStability, IDC_GRID, 5);
  return TRUE;
}

LRESULT COverallStabilityPage::OnRefresh(WPARAM, LPARAM) {
  m_tabStability.UpdateTable();
  return 0;
}

LRESULT COverallStabilityPage::OnDataChanged(WPARAM, LPARAM) {
  m_tabStability.UpdateTable();
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  return 0;
}

void COverallStabilityPage::Relayout() {
  MoveTabToBtn(IDC_GRID, this, &m_tabStability);
  if (!m_tabStability.m_hWnd) return;
  CRect area;
  m_tabStability.GetClientRect(&area);
  // The grid itself caps the label column at 180 and keeps the value column at least that wide.
  m_tabStability.SetLiePos(area.Width() / 2, area.Width());
  m_tabStability.UpdateTable();
}
