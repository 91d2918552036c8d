// The lightweight-fill pages and the EPS thickness estimate.
#include "dialogs/LightweightPages.h"

#include <QWidget>
#include <cmath>

#include "items/WideningData.h"

namespace {

// EPS fill under the item, or for a widening item under its new embankment.
bool UsesEps(CSoftSoilData& item) {
  if (item.m_bEps) return true;
  auto* widening = dynamic_cast<CWideningData*>(&item);
  return widening && widening->m_NewEmbankment.m_bEps;
}

}  // namespace

CString EpsHeightLabel(CSoftSoilData* item, bool* mismatch) {
  const float total = item ? item->EpsStackThickness() : 0.0f;
  CString text;
  text.Format("路堤总高：%.3fm", double(total));
  if (mismatch) *mismatch = item && std::fabs(total - item->m_fEmbHeight) > 0.001f;
  return text;
}

// ---- the estimate ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CEpsEstimateDlg, CDialog)
ON_MESSAGE(WM_TABLE_CHANGED, OnTableMessage)
ON_MESSAGE(WM_TABLE_REFRESH, OnTableMessage)
END_MESSAGE_MAP()

CEpsEstimateDlg::CEpsEstimateDlg(CSoftSoilData* item, CWnd* parent) : CDialog(IDD, parent), m_pItem(item) {}

void CEpsEstimateDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "EPS层厚估算";
  l.absolute = true;
  l.size = CSize(310, 140);
  l.Place(CtlKind::Frame, IDC_TABLE, "", CRect(10, 10, 300, 90));
  l.Place(CtlKind::Button, IDOK, "采用", CRect(110, 100, 200, 130));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(210, 100, 300, 130));
}

BOOL CEpsEstimateDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Table.m_pData = m_pItem;
  m_Table.m_nCurLayers = 0;
  if (m_pItem)
    for (int i = 0; i < m_pItem->m_aLoads.GetSize(); ++i)
      if (m_pItem->m_aLoads[i].kind == kEpsBlock) ++m_Table.m_nCurLayers;
  CreateEasyTable(this, &m_Table, IDC_TABLE, 5);
  return TRUE;
}

// ---- EPS page ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CEpsPage, CSoftSoilPage)
ON_BN_CLICKED(IDC_ESTIMATE, OnEstimate)
END_MESSAGE_MAP()

CEpsPage::CEpsPage() : CSoftSoilPage(IDD) {}

void CEpsPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 800, 300);
  Placeholder(l, IDC_LAYERS, CRect(10, 10, 400, 220));
  l.Place(CtlKind::Static, IDC_HEIGHT, "路堤总高：", CRect(10, 230, 250, 250));
  l.Place(CtlKind::Button, IDC_ESTIMATE, "EPS层厚估算", CRect(270, 226, 400, 252));
  l.Place(CtlKind::GroupBox, IDC_GROUP, "竖向应力验算/抗滑验算", CRect(410, 6, 796, 296));
  Placeholder(l, IDC_STRENGTH, CRect(418, 26, 788, 288));
}

BOOL CEpsPage::OnInitDialog() {
  CDialog::OnInitDialog();
  PageBlueCaption(this, IDC_GROUP);
  m_LayerTable.m_pData = m_StrengthTable.m_pData = m_pItem;
  CreatePageEasyTable(this, &m_LayerTable, IDC_LAYERS, 5);
  CreatePageEasyTable(this, &m_StrengthTable, IDC_STRENGTH, 5);
  WriteHeightLabel();
  return TRUE;
}

void CEpsPage::WriteHeightLabel() {
  // The list follows the layer values just typed; an item without EPS keeps
  // its stored stack (showing the page is no edit).
  if (m_pItem && UsesEps(*m_pItem)) m_pItem->BuildEpsStack();
  const CString text = EpsHeightLabel(m_pItem, &m_bMismatch);
  if (CWnd* label = GetDlgItem(IDC_HEIGHT)) {
    label->SetWindowText(text);
    // Red tells the engineer the layers do not add up to the embankment height.
    if (label->m_hWnd) label->m_hWnd->setStyleSheet(m_bMismatch ? "color: rgb(255, 0, 0);" : "color: rgb(0, 0, 255);");
  }
}

void CEpsPage::Refresh() {
  m_LayerTable.m_pData = m_StrengthTable.m_pData = m_pItem;
  if (m_LayerTable.m_hWnd) m_LayerTable.UpdateTable();
  if (m_StrengthTable.m_hWnd) m_StrengthTable.UpdateTable();
  WriteHeightLabel();
}

LRESULT CEpsPage::OnItemDataChanged(WPARAM wp, LPARAM lp) {
  WriteHeightLabel();
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, wp, lp);
  return 1;
}

LRESULT CEpsPage::OnSketchChanged(WPARAM wp, LPARAM lp) {
  WriteHeightLabel();
  SendToHost(WM_SKETCH_CHANGED, wp, lp);
  return 1;
}

LRESULT CEpsPage::OnCellButton(WPARAM wp, LPARAM lp) {
  RunEstimate(static_cast<int>(HIWORD(wp)), static_cast<int>(LOWORD(wp)), wp, lp);
  return 0;
}

int CEpsPage::RunEstimate(int row, int column, WPARAM wp, LPARAM lp) {
  if (!m_pItem) return IDCANCEL;
  CEpsEstimateDlg dlg(m_pItem, this);
  if (dlg.DoModal() != IDOK) return IDCANCEL;
  m_pItem->m_aEpsLayers[kEpsBlock].m_fThick = dlg.Estimate();
  if (m_LayerTable.m_hWnd && row > 0 && column > 0) m_LayerTable.MoveEdit(row, column);
  Refresh();
  SendMessage(WM_ITEMDATA_CHANGED, wp, lp);
  return IDOK;
}

// ---- foamed lightweight-soil page -------------------------------------------------------------

CEpsCheckPage::CEpsCheckPage() : CSoftSoilPage(IDD) { m_StrengthTable.m_nMode = 1; }

void CEpsCheckPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 800, 300);
  Placeholder(l, IDC_FILL, CRect(10, 10, 400, 220));
  l.Place(CtlKind::GroupBox, IDC_GROUP, "抗滑验算", CRect(410, 6, 796, 296));
  Placeholder(l, IDC_STRENGTH, CRect(418, 26, 788, 288));
}

BOOL CEpsCheckPage::OnInitDialog() {
  CDialog::OnInitDialog();
  PageBlueCaption(this, IDC_GROUP);
  m_FillTable.m_pData = m_StrengthTable.m_pData = m_pItem;
  CreatePageEasyTable(this, &m_FillTable, IDC_FILL, 5);
  CreatePageEasyTable(this, &m_StrengthTable, IDC_STRENGTH, 5);
  return TRUE;
}

void CEpsCheckPage::Refresh() {
  m_FillTable.m_pData = m_StrengthTable.m_pData = m_pItem;
  if (m_FillTable.m_hWnd) m_FillTable.UpdateTable();
  if (m_StrengthTable.m_hWnd) m_StrengthTable.UpdateTable();
}

LRESULT CEpsCheckPage::OnItemDataChanged(WPARAM wp, LPARAM lp) {
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, wp, lp);
  return 1;
}

LRESULT CEpsCheckPage::OnSketchChanged(WPARAM wp, LPARAM lp) {
  SendToHost(WM_SKETCH_CHANGED, wp, lp);
  return 1;
}
