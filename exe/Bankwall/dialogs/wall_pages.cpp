// The tab pages of the design dialog.
#include "dialogs/WallPages.h"

#include "dialogs/AddedForceDlgs.h"
#include "dialogs/WallDesignDlg.h"

BEGIN_MESSAGE_MAP(COverallStabilityPage, CDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

namespace {

// The page's own border and its grid pane's, both 5.
constexpr int kBorder = 10;

// A rectangle of the dialog's client area in the page's own coordinates.
CRect OnPage(const CRect& r, const CRect& area) {
  return CRect(r.left - area.left, r.top - area.top, r.right - area.left, r.bottom - area.top);
}

// A page is a borderless child laid out at absolute places, its grids' panes among them.
void PageFrame(CDialogLayout& l, CSize size, const UINT* ids, int n, const CRect* grids) {
  l.child = true;
  l.absolute = true;
  l.size = size;
  for (int i = 0; i < n; ++i) l.Place(CtlKind::Frame, ids[i], "", grids[i]);
}

// The page's grids on the wall, each made over its pane.
template <class GridOf>
void CreateGrids(CDialog* page, CJPDTQ_Base* model, const UINT* ids, int n, GridOf grid) {
  for (int i = 0; i < n; ++i) {
    bankwall::Family(grid(i))->m_pModel = model;
    CreateEasyTable(page, grid(i), ids[i], 5);
  }
}

// Places the page's grids on their panes, then gives each its two columns half and half.
template <class GridOf>
void LayOutGrids(CDialog* page, const UINT* ids, int n, GridOf grid) {
  for (int i = 0; i < n; ++i) MoveTabToBtn(ids[i], page, grid(i));
  for (int i = 0; i < n; ++i) {
    CEasyTableWnd* t = grid(i);
    if (!t->m_hWnd) continue;
    CRect area;
    t->GetClientRect(&area);
    bankwall::Family(t)->SetLiePos(area.Width() / 2, area.Width());
    t->UpdateTable();
  }
}

}  // namespace

BOOL COverallStabilityPage::CreateOver(CWnd* dialog, const CRect& area) {
  m_size = CSize(area.Width(), area.Height());
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void COverallStabilityPage::BuildLayout(CDialogLayout& l) {
  const UINT id = IDC_GRID;
  const CRect pane(kBorder, kBorder, m_size.cx - kBorder, m_size.cy - kBorder);
  PageFrame(l, m_size, &id, 1, &pane);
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

BEGIN_MESSAGE_MAP(CRockSoilPage, CDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
END_MESSAGE_MAP()

CEasyTableWnd* CRockSoilPage::Grid(int i) {
  CEasyTableWnd* const grids[kGrids] = {&m_tabSlopeCount, &m_tabBackSlope, &m_tabSlopeLoad, &m_tabFaceSlope,
                                        &m_tabRockSoil,   &m_tabStrata,    &m_tabFoundation};
  return i >= 0 && i < kGrids ? grids[i] : nullptr;
}

BOOL CRockSoilPage::CreateOver(CWnd* dialog, const CRect& area, const CRect (&grids)[kGrids]) {
  m_size = CSize(area.Width(), area.Height());
  for (int i = 0; i < kGrids; ++i) m_grids[i] = OnPage(grids[i], area);
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void CRockSoilPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, m_size, kGridIds, kGrids, m_grids);
}

BOOL CRockSoilPage::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateGrids(this, m_pModel, kGridIds, kGrids, [this](int i) { return Grid(i); });
  return TRUE;
}

void CRockSoilPage::UpdateTables() {
  for (int i = 0; i < kGrids; ++i) Grid(i)->UpdateTable();
}

LRESULT CRockSoilPage::OnRefresh(WPARAM, LPARAM) {
  UpdateTables();
  return 0;
}

LRESULT CRockSoilPage::OnDataChanged(WPARAM, LPARAM) {
  UpdateTables();
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  return 0;
}

void CRockSoilPage::Relayout() { LayOutGrids(this, kGridIds, kGrids, [this](int i) { return Grid(i); }); }

BEGIN_MESSAGE_MAP(CAnchorPage, CDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
END_MESSAGE_MAP()

namespace {

constexpr UINT kAnchorGridIds[4] = {CAnchorPage::IDC_COUNT, CAnchorPage::IDC_ROWS, CAnchorPage::IDC_STAGE_OPTION,
                                    CAnchorPage::IDC_STAGES};

}  // namespace

CEasyTableWnd* CAnchorPage::Grid(int i) {
  CEasyTableWnd* const grids[4] = {&m_tabAnchorCount, &m_tabAnchorRows, &m_tabStageOption, &m_tabStages};
  return i >= 0 && i < 4 ? grids[i] : nullptr;
}

BOOL CAnchorPage::CreateOver(CWnd* dialog, const CRect& area, const CRect (&grids)[4]) {
  m_size = CSize(area.Width(), area.Height());
  for (int i = 0; i < 4; ++i) m_grids[i] = OnPage(grids[i], area);
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void CAnchorPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, m_size, kAnchorGridIds, 4, m_grids);
}

BOOL CAnchorPage::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateGrids(this, m_pModel, kAnchorGridIds, 4, [this](int i) { return Grid(i); });
  return TRUE;
}

void CAnchorPage::UpdateTables() {
  m_tabAnchorCount.UpdateTable();
  m_tabStageOption.UpdateTable();
  m_tabStages.UpdateTable();
  m_tabAnchorRows.UpdateTable();
}

LRESULT CAnchorPage::OnRefresh(WPARAM w, LPARAM) {
  // A cell that changes the sketch tells so with 1001: the dialog redraws before the rows move.
  if (w == bankwall::kAnchorsChanged)
    if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, w, reinterpret_cast<LPARAM>(this));
  UpdateTables();
  return 0;
}

LRESULT CAnchorPage::OnDataChanged(WPARAM, LPARAM) {
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  return 0;
}

void CAnchorPage::Relayout() { LayOutGrids(this, kAnchorGridIds, 4, [this](int i) { return Grid(i); }); }

BEGIN_MESSAGE_MAP(CLoadsPage, CDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_TABLE_CURROW, OnRowSelected)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
ON_BN_CLICKED(CLoadsPage::IDC_CUSTOM_LOADS, OnCustomLoads)
ON_BN_CLICKED(CLoadsPage::IDC_SEISMIC, OnSeismic)
END_MESSAGE_MAP()

CEasyTableWnd* CLoadsPage::Grid(int i) {
  CEasyTableWnd* const grids[kGrids] = {&m_tabLateral, &m_tabKo, &m_tabZuHeCount, &m_tabZuHe, &m_tabZuHeLoads};
  return i >= 0 && i < kGrids ? grids[i] : nullptr;
}

BOOL CLoadsPage::CreateOver(CWnd* dialog, const CRect& area, const CRect (&grids)[kGrids], const CRect (&buttons)[2]) {
  m_size = CSize(area.Width(), area.Height());
  for (int i = 0; i < kGrids; ++i) m_grids[i] = OnPage(grids[i], area);
  for (int i = 0; i < 2; ++i) m_buttons[i] = OnPage(buttons[i], area);
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void CLoadsPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, m_size, nullptr, 0, nullptr);
  l.Place(CtlKind::Button, IDC_CUSTOM_LOADS, "自定义荷载", m_buttons[0]);
  l.Place(CtlKind::Button, IDC_SEISMIC, "地震参数", m_buttons[1]);
  for (int i = 0; i < kGrids; ++i) l.Place(CtlKind::Frame, kGridIds[i], "", m_grids[i]);
}

BOOL CLoadsPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // The custom loads are the gravity-type walls'.
  if (CWnd* b = GetDlgItem(IDC_CUSTOM_LOADS)) b->ShowWindow(m_pModel && !m_pModel->IsMaoGanDTQ() ? SW_SHOW : SW_HIDE);
  UpdateSeismicButton();
  CreateGrids(this, m_pModel, kGridIds, kGrids, [this](int i) { return Grid(i); });
  return TRUE;
}

void CLoadsPage::UpdateSeismicButton() {
  if (CWnd* b = GetDlgItem(IDC_SEISMIC)) b->EnableWindow(m_pModel && m_pModel->IsDiZhen() ? TRUE : FALSE);
}

void CLoadsPage::UpdateTables() {
  for (int i = 0; i < kGrids; ++i) Grid(i)->UpdateTable();
}

LRESULT CLoadsPage::OnRefresh(WPARAM, LPARAM) {
  UpdateTables();
  return 0;
}

LRESULT CLoadsPage::OnDataChanged(WPARAM, LPARAM) {
  // The site may have become seismic: the button follows without a change of tab.
  UpdateSeismicButton();
  UpdateTables();
  if (CWnd* dialog = GetParent()) {
    dialog->SendMessage(bankwall::kTableUpdate, 0, 0);
    dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  }
  return 0;
}

LRESULT CLoadsPage::OnRowSelected(WPARAM row, LPARAM grid) {
  // Only the combination list selects what the load grid shows.
  if (reinterpret_cast<CEasyTableWnd*>(grid) != static_cast<CEasyTableWnd*>(&m_tabZuHe) || row < 1) return 0;
  SetFocus();
  m_tabZuHeLoads.m_nZuHe = static_cast<int>(row) - 1;
  m_tabZuHeLoads.UpdateTable();
  return 0;
}

void CLoadsPage::OnCustomLoads() {
  if (!m_pModel) return;
  CCustomLoadsDlg dlg(m_pModel);
  if (dlg.DoModal() == IDOK) m_tabZuHe.UpdateTable(), m_tabZuHeLoads.UpdateTable();
}

void CLoadsPage::OnSeismic() {
  if (!m_pModel) return;
  CSeismicDlg dlg(m_pModel);
  if (dlg.DoModal() == IDOK) m_tabZuHeLoads.UpdateTable();
}

void CLoadsPage::Relayout() { LayOutGrids(this, kGridIds, kGrids, [this](int i) { return Grid(i); }); }
