// Pages of the loads, fills and method options: surcharge, preloading, berm,
// fly ash, reinforcement layers, calculation methods and slope lines.
#include "dialogs/DesignPages.h"
#include "dialogs/ToolDialogs.h"

void PageAfterCellTool(CSoftSoilPage* page, CTableWnd* grid, WPARAM wp) {
  page->SendMessage(WM_ITEMDATA_CHANGED, 0, 0);
  if (CWnd* host = page->Host())
    if (CWnd* focus = host->GetDlgItem(static_cast<int>(kHostFocusControl))) focus->SetFocus();
  if (grid && grid->m_hWnd) {
    grid->MoveEdit(static_cast<int>(HIWORD(wp)), static_cast<int>(LOWORD(wp)));
    grid->UpdateTable();
  }
}

// ---- surcharges ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSurchargePage, CSoftSoilPage)
ON_BN_CLICKED(IDC_ARROW, OnArrow)
END_MESSAGE_MAP()

CSurchargePage::CSurchargePage() : CSoftSoilPage(IDD) {}

void CSurchargePage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  l.Place(CtlKind::GroupBox, IDC_GROUP, "路堤", CRect(2, 2, 636, 296));
  // The count table shows its four option rows whole.
  Placeholder(l, IDC_COUNT, CRect(10, 20, 600, 104));
  Placeholder(l, IDC_TABLE, CRect(10, 110, 600, 290));
  l.Place(CtlKind::Button, IDC_ARROW, " =》", CRect(604, 130, 632, 150));
}

void CSurchargePage::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_ARROW, m_btnArrow); }

BOOL CSurchargePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_CountTable.m_pData = m_pItem;
  m_Table.m_pData = m_pItem;
  CreateGrid(&m_CountTable, IDC_COUNT);
  CreateGrid(&m_Table, IDC_TABLE);
  Relabel();
  return TRUE;
}

void CSurchargePage::Refresh() {
  m_CountTable.m_pData = m_pItem;
  m_Table.m_pData = m_pItem;
  if (m_CountTable.m_hWnd) m_CountTable.UpdateTable();
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

LRESULT CSurchargePage::OnItemDataChanged(WPARAM, LPARAM) {
  Refresh();
  return 0;
}

void CSurchargePage::PlaceArrow() {
  if (!m_btnArrow.m_hWnd) return;
  CRect r;
  m_btnArrow.GetWindowRect(&r);
  ScreenToClient(&r);
  const int y = (m_Table.GetCurHang() - m_Table.GetTopHang()) * 20 + 110;
  m_btnArrow.MoveWindow(r.left, y, r.Width(), r.Height());
}

LRESULT CSurchargePage::OnCurrentRowChanged(WPARAM, LPARAM) {
  PlaceArrow();
  return 0;
}

void CSurchargePage::OnArrow() {
  CSoftSoilData* d = TableDataObject(m_pItem, kBindActiveRebuilt);
  if (!d || d->m_nSurchargeCount < 1) return;
  const int row = m_Table.GetCurHang();
  if (row < 1 || row > d->m_nSurchargeCount || row > kMaxSurcharges) return;
  CLoadCalculatorDlg dlg(&d->m_aSurcharges[row - 1], this);
  if (dlg.DoModal() == IDOK) {
    m_Table.InvalidateHang(row);
    SendToHost(WM_SKETCH_CHANGED, 0, 0);
  }
}

// ---- surcharge preloading, berm, fly ash -------------------------------------------

CPreloadPage::CPreloadPage() : CSoftSoilPage(IDD) {}

void CPreloadPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_TABLE, CRect(10, 10, 630, 290));
}

BOOL CPreloadPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Table.m_pData = m_pItem;
  CreateGrid(&m_Table, IDC_TABLE);
  return TRUE;
}

void CPreloadPage::Refresh() {
  m_Table.m_pData = m_pItem;
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

CBermPage::CBermPage() : CSoftSoilPage(IDD) {}

void CBermPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_TABLE, CRect(10, 10, 630, 290));
}

BOOL CBermPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Table.m_pData = m_pItem;
  CreateGrid(&m_Table, IDC_TABLE);
  return TRUE;
}

void CBermPage::Refresh() {
  m_Table.m_pData = m_pItem;
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

LRESULT CBermPage::OnItemDataChanged(WPARAM, LPARAM) {
  SendToHost(WM_ITEMDATA_CHANGED, 0, 0);
  return 0;
}

CFlyAshPage::CFlyAshPage() : CSoftSoilPage(IDD) {}

void CFlyAshPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_TABLE, CRect(10, 10, 630, 290));
}

BOOL CFlyAshPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Table.m_pData = m_pItem;
  CreateGrid(&m_Table, IDC_TABLE);
  return TRUE;
}

void CFlyAshPage::Refresh() {
  m_Table.m_pData = m_pItem;
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

// ---- reinforcement layers -------------------------------------------------------------

CEmbankmentLayerPage::CEmbankmentLayerPage() : CSoftSoilPage(IDD) { m_CountTable.m_nMode = 2; }

void CEmbankmentLayerPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_COUNT, CRect(10, 10, 630, 70));
  Placeholder(l, IDC_TABLE, CRect(10, 80, 630, 290));
}

BOOL CEmbankmentLayerPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_CountTable.m_pData = m_pItem;
  m_Table.m_pData = m_pItem;
  m_CountTable.m_nMode = 2;
  CreateGrid(&m_CountTable, IDC_COUNT);
  CreateGrid(&m_Table, IDC_TABLE);
  return TRUE;
}

void CEmbankmentLayerPage::Refresh() {
  m_CountTable.m_pData = m_pItem;
  m_Table.m_pData = m_pItem;
  if (m_CountTable.m_hWnd) m_CountTable.UpdateTable();
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

// ---- calculation methods ----------------------------------------------------------------

CCalcMethodPage::CCalcMethodPage() : CSoftSoilPage(IDD) {}

void CCalcMethodPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 330);
  Placeholder(l, IDC_TABLE, CRect(10, 10, 630, 320));
}

CInputEasyTable* CCalcMethodPage::ModeGrid() {
  switch (m_nMode) {
    case 0: return &m_StabilityTable;
    case 1: return &m_SettlementTable;
    case 2: return &m_SearchTable;
    default: return &m_BearingTable;
  }
}

BOOL CCalcMethodPage::OnInitDialog() {
  CDialog::OnInitDialog();
  CInputEasyTable* grid = ModeGrid();
  grid->m_pData = m_pItem;
  if (m_nMode == 3) CreatePageEasyTable(this, grid, IDC_TABLE, 5);
  else CreateGrid(grid, IDC_TABLE);
  // The improved Takagi correction admits only the code drain effect, whichever
  // page the engineer opens first.
  m_StabilityTable.m_pData = m_pItem;
  m_StabilityTable.ApplyDrainEffectRule();
  return TRUE;
}

void CCalcMethodPage::Refresh() {
  CInputEasyTable* grid = ModeGrid();
  grid->m_pData = m_pItem;
  if (grid->m_hWnd) grid->UpdateTable();
}

LRESULT CCalcMethodPage::OnItemDataChanged(WPARAM wp, LPARAM lp) {
  SendToHost(WM_ITEMDATA_CHANGED, wp, lp);
  if (m_nMode == 0) Refresh();
  return 0;
}

LRESULT CCalcMethodPage::OnCellButton(WPARAM wp, LPARAM lp) {
  const int code = static_cast<int>(lp);
  if (code != kButtonSettlementCoefficient && code != kButtonPileModulus) return 0;
  CCementSoilStrengthDlg dlg(this);
  dlg.m_pData = m_pItem;
  dlg.m_nMode = code == kButtonPileModulus ? 1 : 0;
  dlg.DoModal();
  PageAfterCellTool(this, ModeGrid(), wp);
  return 0;
}

// ---- slope lines ------------------------------------------------------------------------

CSlopeLinePage::CSlopeLinePage() : CSoftSoilPage(IDD) {}

void CSlopeLinePage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  l.Place(CtlKind::GroupBox, IDC_GROUP, "坡线", CRect(2, 2, 636, 296));
  l.Place(CtlKind::Static, IDC_STATIC, "左侧坡线", CRect(10, 20, 300, 38));
  l.Place(CtlKind::Static, IDC_STATIC, "右侧坡线", CRect(325, 20, 620, 38));
  Placeholder(l, IDC_LEFT, CRect(10, 40, 312, 290));
  Placeholder(l, IDC_RIGHT, CRect(325, 40, 628, 290));
}

BOOL CSlopeLinePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_LeftTable.m_pData = m_pItem;
  m_RightTable.m_pData = m_pItem;
  CreateGrid(&m_LeftTable, IDC_LEFT);
  CreateGrid(&m_RightTable, IDC_RIGHT);
  Relabel();
  return TRUE;
}

void CSlopeLinePage::Refresh() {
  m_LeftTable.m_pData = m_pItem;
  m_RightTable.m_pData = m_pItem;
  if (m_LeftTable.m_hWnd) m_LeftTable.UpdateTable();
  if (m_RightTable.m_hWnd) m_RightTable.UpdateTable();
}

LRESULT CSlopeLinePage::OnItemDataChanged(WPARAM, LPARAM lp) {
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, kPageCodeSlopeLine, lp);
  return 0;
}
