// The input pages of the subgrade and dam dialogs: sand cushion, load stages,
// water line, ground layers, embankment fill and polygon layers.
#include <QWidget>

#include "dialogs/DesignPages.h"
#include "dialogs/SoilLegendDlg.h"
#include "dialogs/SoilSampleDlg.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "tables/WideningParts.h"

// Blue captions of the group boxes that head a page's measures.
void PageBlueCaption(CWnd* page, UINT id) {
  CWnd* w = page ? page->GetDlgItem(static_cast<int>(id)) : nullptr;
  if (w && w->m_hWnd) w->m_hWnd->setStyleSheet("color: rgb(0, 0, 255);");
}

// ---- sand cushion -------------------------------------------------------------------

CSandCushionPage::CSandCushionPage() : CSoftSoilPage(IDD) {}

void CSandCushionPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 460, 160);
  Placeholder(l, IDC_TABLE, CRect(10, 10, 450, 150));
}

BOOL CSandCushionPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Table.m_pData = m_pItem;
  CreateGrid(&m_Table, IDC_TABLE);
  return TRUE;
}

void CSandCushionPage::Refresh() {
  m_Table.m_pData = m_pItem;
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

// ---- load stages --------------------------------------------------------------------

CStagePage::CStagePage() : CSoftSoilPage(IDD) {}

void CStagePage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_STAGES, CRect(10, 10, 630, 90));
  Placeholder(l, IDC_LOADS, CRect(10, 100, 630, 290));
}

BOOL CStagePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_StageTable.m_pData = m_LoadTable.m_pData = m_pItem;
  CreateGrid(&m_StageTable, IDC_STAGES);
  CreateGrid(&m_LoadTable, IDC_LOADS);
  return TRUE;
}

void CStagePage::Refresh() {
  m_StageTable.m_pData = m_LoadTable.m_pData = m_pItem;
  if (m_StageTable.m_hWnd) m_StageTable.UpdateTable();
  if (m_LoadTable.m_hWnd) m_LoadTable.UpdateTable();
}

LRESULT CStagePage::OnItemDataChanged(WPARAM wp, LPARAM lp) {
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, wp, lp);
  return 0;
}

// ---- water line ---------------------------------------------------------------------

CWaterLinePage::CWaterLinePage() : CSoftSoilPage(IDD) {}

void CWaterLinePage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 400, 300);
  Placeholder(l, IDC_COUNT, CRect(10, 10, 390, 80));
  Placeholder(l, IDC_TABLE, CRect(10, 90, 390, 290));
}

BOOL CWaterLinePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_CountTable.m_pData = m_Table.m_pData = m_pItem;
  CreateGrid(&m_CountTable, IDC_COUNT);
  CreateGrid(&m_Table, IDC_TABLE);
  // The phreatic line starts at the left working level and closes on the right one.
  if (auto* dam = dynamic_cast<CSimpleDamData*>(m_pItem)) {
    dam->SetWaterLineStart();
    dam->NormaliseWaterLine();
  }
  return TRUE;
}

void CWaterLinePage::Refresh() {
  m_CountTable.m_pData = m_Table.m_pData = m_pItem;
  if (m_CountTable.m_hWnd) m_CountTable.UpdateTable();
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

LRESULT CWaterLinePage::OnItemDataChanged(WPARAM, LPARAM) {
  Refresh();
  return 0;
}

// ---- ground layers --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CGroundLayerPageBase, CSoftSoilPage)
ON_BN_CLICKED(IDC_SAMPLES, OnSamples)
ON_BN_CLICKED(IDC_ADD, OnAdd)
ON_BN_CLICKED(IDC_REMOVE, OnRemove)
END_MESSAGE_MAP()

void CGroundLayerPageBase::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  // Room for the three option rows (layer count, sublayer thickness, water
  // depth) whole: a scroll box of two and a half rows hides the third.
  Placeholder(l, IDC_OPTIONS, CRect(10, 8, 500, 72));
  l.Place(CtlKind::Button, IDC_SAMPLES, "第1层物理参数", CRect(510, 8, 630, 34));
  l.Place(CtlKind::Button, IDC_ADD, "+", CRect(510, 44, 565, 68));
  l.Place(CtlKind::Button, IDC_REMOVE, "-", CRect(575, 44, 630, 68));
  Placeholder(l, IDC_TABLE, CRect(10, 78, 630, 292));
}

BOOL CGroundLayerPageBase::OnInitDialog() {
  CDialog::OnInitDialog();
  m_OptionTable.m_pData = m_pItem;
  CreateGrid(&m_OptionTable, IDC_OPTIONS);
  LayerGrid()->m_pData = m_pItem;
  CreateGrid(LayerGrid(), IDC_TABLE);
  SendMessage(WM_CURRENT_ROW_CHANGED, 0, 0);
  return TRUE;
}

void CGroundLayerPageBase::Refresh() {
  m_OptionTable.m_pData = m_pItem;
  LayerGrid()->m_pData = m_pItem;
  if (m_OptionTable.m_hWnd) m_OptionTable.UpdateTable();
  if (LayerGrid()->m_hWnd) LayerGrid()->UpdateTable();
}

int CGroundLayerPageBase::CurrentLayer() {
  if (!m_pItem) return -1;
  const int layer = LayerGrid()->GetCurHang() - m_nRowOffset;  // 1-based
  const int n = ClampCount(m_pItem->m_nGroundLayerCount, 0, kMaxGridLayers);
  return layer >= 1 && layer <= n ? layer - 1 : -1;
}

LRESULT CGroundLayerPageBase::OnCurrentRowChanged(WPARAM, LPARAM) {
  CWnd* button = GetDlgItem(IDC_SAMPLES);
  if (!button) return 0;
  // The button names the layer of the current row; on a row that is no layer
  // (none chosen yet, or the grid's extra first row) it names the first layer
  // and waits for a layer row.
  const int layer = CurrentLayer();
  CString text;
  text.Format("第%d层物理参数", layer >= 0 ? layer + 1 : 1);
  button->SetWindowText(text);
  button->EnableWindow(layer >= 0);
  return 0;
}

LRESULT CGroundLayerPageBase::OnItemDataChanged(WPARAM wp, LPARAM lp) {
  Refresh();
  SendMessage(WM_CURRENT_ROW_CHANGED, 0, 0);
  if (wp == kPageCodeShallow) SendToHost(WM_ITEMDATA_CHANGED, wp, lp);
  return 0;
}

void CGroundLayerPageBase::OnSamples() {
  const int k = CurrentLayer();
  if (k < 0) return;
  CSoilSampleDlg dlg(m_pItem, k + 1, &m_pItem->m_aGroundLayers[k], this);
  dlg.DoModal();
  Refresh();
}

void CGroundLayerPageBase::OnAdd() {
  if (!m_pItem || LayerGrid()->GetCurHang() < 1) return;
  if (m_pItem->m_nGroundLayerCount >= kMaxGridLayers) return;
  // The new last layer keeps whatever the array holds at that place.
  m_pItem->m_nGroundLayerCount = ClampCount(m_pItem->m_nGroundLayerCount, 0, kMaxGridLayers - 1) + 1;
  SendMessage(WM_ITEMDATA_CHANGED, kPageCodeLayerRows, 0);
  SendMessage(WM_SKETCH_CHANGED, kPageCodeLayerRows, 0);
}

void CGroundLayerPageBase::OnRemove() {
  const int k = CurrentLayer();
  if (k < 0 || m_pItem->m_nGroundLayerCount <= 1) return;
  const int n = ClampCount(m_pItem->m_nGroundLayerCount, 1, kMaxGridLayers);
  for (int i = k; i + 1 < n; ++i) m_pItem->m_aGroundLayers[i] = m_pItem->m_aGroundLayers[i + 1];
  // The last record keeps its values, so a following "+" brings them back.
  m_pItem->m_nGroundLayerCount = n - 1;
  SendMessage(WM_ITEMDATA_CHANGED, kPageCodeLayerRows, 0);
  SendMessage(WM_SKETCH_CHANGED, kPageCodeLayerRows, 0);
}

void CGroundLayerPageBase::OnOK() {
  if (!m_pItem) return;
  const int n = ClampCount(m_pItem->m_nGroundLayerCount, 0, kMaxSoilLayers);
  for (int i = 0; i < n; ++i) {
    CFenbedTuCeng& layer = m_pItem->m_aGroundLayers[i];
    layer.m_Sample.m_fFa_CZL = layer.TongJi("m_fFa_CZL", 0);
  }
}

// ---- embankment fill --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSpecialFillPageBase, CSoftSoilPage)
ON_BN_CLICKED(IDC_FLYASH, OnFlyAsh)
ON_BN_CLICKED(IDC_EPS, OnEps)
ON_BN_CLICKED(IDC_FOAM, OnFoam)
ON_BN_CLICKED(IDC_RESET, OnReset)
END_MESSAGE_MAP()

CSpecialFillPageBase::CSpecialFillPageBase(int variant) : CSoftSoilPage(IDD), m_nVariant(variant) {}

void CSpecialFillPageBase::BuildLayout(CDialogLayout& l) {
  // The layer grid is wide enough for the dams' eight columns (the underwater strengths included).
  PageFrame(l, 860, 300);
  Placeholder(l, IDC_COUNT, CRect(10, 10, 400, 60));
  Placeholder(l, IDC_TABLE, CRect(10, 70, 690, 290));
  l.Place(CtlKind::GroupBox, IDC_GROUP, "特殊路堤材料", CRect(700, 6, 854, 112));
  l.Place(CtlKind::Check, IDC_FLYASH, "粉煤灰", CRect(710, 26, 850, 46));
  l.Place(CtlKind::Check, IDC_EPS, "土工泡沫塑料", CRect(710, 52, 850, 72));
  l.Place(CtlKind::Check, IDC_FOAM, "现浇泡沫轻质土", CRect(710, 78, 850, 98));
  Placeholder(l, IDC_EPS_COUNT, CRect(700, 120, 854, 190));
  Placeholder(l, IDC_PIT, CRect(700, 196, 854, 296));
  l.Place(CtlKind::Button, IDC_RESET, "重置路堤土层", CRect(410, 10, 520, 36));
}

void CSpecialFillPageBase::DoDataExchange(CDataExchange* dx) {
  if (m_nVariant == 2) return;
  DDX_Check(dx, IDC_FLYASH, m_bFlyAsh);
  DDX_Check(dx, IDC_EPS, m_bEps);
  DDX_Check(dx, IDC_FOAM, m_bFoam);
}

bool CSpecialFillPageBase::ShowsEpsCount() const { return m_pItem && m_pItem->m_bEps; }

void CSpecialFillPageBase::ReadFlags() {
  if (!m_pItem) return;
  m_bFlyAsh = m_pItem->m_bFlyAsh;
  m_bEps = m_pItem->m_bEps;
  m_bFoam = m_pItem->m_bFoamSoil;
}

void CSpecialFillPageBase::OnFlyAsh() {
  if (!m_pItem || !UpdateData(TRUE)) return;
  if (m_bFlyAsh == m_pItem->m_bFlyAsh) return;
  m_pItem->m_bFlyAsh = m_bFlyAsh;
  m_bEpsRemoved = m_bEps;
  m_pItem->m_bEps = m_pItem->m_bFoamSoil = 0;
  if (m_nVariant != 3) m_pItem->m_bGeogrid = 0;
  m_bEps = m_bFoam = 0;
  UpdateData(FALSE);
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, kPageCodeTreatment, 0);
}

void CSpecialFillPageBase::OnEps() {
  if (!m_pItem || !UpdateData(TRUE)) return;
  if (m_bEps == m_pItem->m_bEps) return;
  m_bEpsRemoved = m_pItem->m_bEps == 1 && m_bEps == 0 ? 1 : 0;
  m_pItem->m_bEps = m_bEps;
  if (m_bEps) {
    m_pItem->m_bFlyAsh = m_pItem->m_bFoamSoil = 0;
    if (m_nVariant != 3) m_pItem->m_bGeogrid = 0;
    m_bFlyAsh = m_bFoam = 0;
    UpdateData(FALSE);
  }
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, kPageCodeTreatment, 0);
}

void CSpecialFillPageBase::OnFoam() {
  if (!m_pItem || !UpdateData(TRUE)) return;
  if (m_bFoam == m_pItem->m_bFoamSoil) return;
  m_pItem->m_bFoamSoil = m_bFoam;
  m_bEpsRemoved = m_bEps;
  if (m_bFoam) {
    m_pItem->m_bFlyAsh = m_pItem->m_bEps = 0;
    if (m_nVariant != 3) m_pItem->m_bGeogrid = 0;
    m_bFlyAsh = m_bEps = 0;
    UpdateData(FALSE);
  }
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, kPageCodeTreatment, 0);
}

// Simple subgrade and widening.
bool CSpecialFillPage::ShowsEpsCount() const {
  if (!m_pItem || !m_pItem->m_bEps) return false;
  return !m_bWidening || WideningActiveIndex(m_pItem) == 1;
}

BOOL CSpecialFillPage::OnInitDialog() {
  CDialog::OnInitDialog();
  PageBlueCaption(this, IDC_GROUP);
  m_CountTable.m_pData = m_Table.m_pData = m_EpsCountTable.m_pData = m_pItem;
  CreateGrid(&m_CountTable, IDC_COUNT);
  CreateGrid(&m_Table, IDC_TABLE);
  CreatePageEasyTable(this, &m_EpsCountTable, IDC_EPS_COUNT, 5);
  ShowGrid(&m_EpsCountTable, ShowsEpsCount());
  if (CWnd* pit = GetDlgItem(IDC_PIT)) pit->ShowWindow(SW_HIDE);
  if (CWnd* reset = GetDlgItem(IDC_RESET)) reset->ShowWindow(SW_HIDE);
  ReadFlags();
  UpdateData(FALSE);
  return TRUE;
}

void CSpecialFillPage::Refresh() {
  m_CountTable.m_pData = m_Table.m_pData = m_EpsCountTable.m_pData = m_pItem;
  if (m_CountTable.m_hWnd) m_CountTable.UpdateTable();
  if (m_Table.m_hWnd) m_Table.UpdateTable();
  if (m_EpsCountTable.m_hWnd) m_EpsCountTable.UpdateTable();
  ReadFlags();
  if (m_hWnd) UpdateData(FALSE);
  ShowGrid(&m_EpsCountTable, ShowsEpsCount());
}

LRESULT CSpecialFillPage::OnItemDataChanged(WPARAM, LPARAM) {
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, 1, 0);
  return 0;
}

// Simple dam: the dam's fill layers; the material boxes do not apply.
BOOL CSpecialFillPage2::OnInitDialog() {
  CDialog::OnInitDialog();
  m_CountTable.m_pData = m_Table.m_pData = m_pItem;
  CreateGrid(&m_CountTable, IDC_COUNT);
  CreateGrid(&m_Table, IDC_TABLE);
  for (int id : {IDC_GROUP, IDC_FLYASH, IDC_EPS, IDC_FOAM, IDC_PIT, IDC_EPS_COUNT, IDC_RESET})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  return TRUE;
}

void CSpecialFillPage2::Refresh() {
  m_CountTable.m_pData = m_Table.m_pData = m_pItem;
  if (m_CountTable.m_hWnd) m_CountTable.UpdateTable();
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

LRESULT CSpecialFillPage2::OnItemDataChanged(WPARAM, LPARAM) {
  Refresh();
  return 0;
}

// Complex subgrade: with the borrow pit.
BOOL CSpecialFillPage3::OnInitDialog() {
  CDialog::OnInitDialog();
  PageBlueCaption(this, IDC_GROUP);
  m_CountTable.m_pData = m_Table.m_pData = m_PitTable.m_pData = m_EpsCountTable.m_pData = m_pItem;
  CreateGrid(&m_CountTable, IDC_COUNT);
  CreateGrid(&m_Table, IDC_TABLE);
  CreateGrid(&m_PitTable, IDC_PIT);
  CreatePageEasyTable(this, &m_EpsCountTable, IDC_EPS_COUNT, 5);
  ShowGrid(&m_EpsCountTable, ShowsEpsCount());
  if (CWnd* reset = GetDlgItem(IDC_RESET)) reset->ShowWindow(SW_HIDE);
  ReadFlags();
  UpdateData(FALSE);
  return TRUE;
}

void CSpecialFillPage3::Refresh() {
  m_CountTable.m_pData = m_Table.m_pData = m_PitTable.m_pData = m_EpsCountTable.m_pData = m_pItem;
  for (CTableWnd* t : std::initializer_list<CTableWnd*>{&m_CountTable, &m_Table, &m_PitTable, &m_EpsCountTable})
    if (t->m_hWnd) t->UpdateTable();
  ShowGrid(&m_EpsCountTable, ShowsEpsCount());
}

LRESULT CSpecialFillPage3::OnItemDataChanged(WPARAM, LPARAM) {
  Refresh();
  return 0;
}

int CBorrowPitTable::ReSetCellData() {
  auto* d = dynamic_cast<CComplexSubgradeData*>(m_pData);
  ClearEasyTable();
  if (!d) return 1;
  int pos[] = {0, 90, 140, -1};
  LieWid2LiePos(pos);
  IniEasyTable(5, 0, pos, nullptr);
  const int editable = d->m_bBorrowPit == 1 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE;
  Caption(1, "是否有取土坑");
  CETCell* c = AddInt(1, 2, &d->m_bBorrowPit, G_strYesNo_N, G_strYesNo);
  c->SetTiShi("注意：\n    本软件中，取土坑只影响稳定分析，\n不影响沉降。");
  // The pit values open in AfterDataChange: a state reaction would read the
  // drop-down's entry text ("是") as its value, not the chosen index.
  c->AddReact(ETCELL_REACT_REPAINT, 2, 0, 0);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  struct Row {
    const char* caption;
    float* value;
    float low, high;
    const char* hint;
  } rows[] = {
      {"路基侧缘X(m)", &d->m_fPitEdgeX, -10000, 0, "也就是取土坑靠近路基一侧的边缘的X坐标。"},
      {"坑深度(m)", &d->m_fPitDepth, 0, 10000, nullptr},
      {"坑底宽(m)", &d->m_fPitWidth, 0, 10000, nullptr},
      {"坡度(1:m)", &d->m_fPitSlope, 0.01f, 10000, "目前，软件只处理对称取土坑。"},
  };
  for (int i = 0; i < 4; ++i) {
    Caption(i + 2, rows[i].caption);
    c = AddFloat(i + 2, 2, rows[i].value, "%.3f");
    c->SetLimit(rows[i].low, rows[i].high);
    if (rows[i].hint) c->SetTiShi(rows[i].hint);
    c->SetState(editable);
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  }
  SetHangNum(5);
  return 1;
}

void CBorrowPitTable::AfterDataChange(int hang, int) {
  auto* d = dynamic_cast<CComplexSubgradeData*>(m_pData);
  if (!d || hang != 1) return;
  const int state = d->m_bBorrowPit == 1 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE;
  for (int r = 2; r <= 5; ++r)
    if (CETCell* c = GetCell(r, 2)) c->SetState(state);
}

// ---- polygon layers ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPolygonLayerPage, CSoftSoilPage)
ON_BN_CLICKED(IDC_LEGEND, OnLegend)
END_MESSAGE_MAP()

CPolygonLayerPage::CPolygonLayerPage() : CSoftSoilPage(IDD) {}

void CPolygonLayerPage::BuildLayout(CDialogLayout& l) {
  // The full width of the lower tab: the region grid with all its columns and the node grid with its kinds.
  PageFrame(l, 1040, 300);
  Placeholder(l, IDC_COUNTS, CRect(10, 10, 420, 40));
  l.Place(CtlKind::Button, IDC_LEGEND, "图例", CRect(430, 10, 500, 36));
  Placeholder(l, IDC_REGIONS, CRect(10, 50, 650, 290));
  Placeholder(l, IDC_NODES, CRect(660, 50, 1036, 290));
}

BOOL CPolygonLayerPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_CountTable.m_pData = m_RegionTable.m_pData = m_NodeTable.m_pData = m_pItem;
  CreatePageEasyTable(this, &m_CountTable, IDC_COUNTS, 5);
  CreateGrid(&m_RegionTable, IDC_REGIONS);
  CreateGrid(&m_NodeTable, IDC_NODES);
  return TRUE;
}

void CPolygonLayerPage::Refresh() {
  m_CountTable.m_pData = m_RegionTable.m_pData = m_NodeTable.m_pData = m_pItem;
  for (CTableWnd* t : std::initializer_list<CTableWnd*>{&m_CountTable, &m_RegionTable, &m_NodeTable})
    if (t->m_hWnd) t->UpdateTable();
}

LRESULT CPolygonLayerPage::OnItemDataChanged(WPARAM, LPARAM) {
  Refresh();
  return 0;
}

LRESULT CPolygonLayerPage::OnCellButton(WPARAM wp, LPARAM lp) {
  SendToHost(WM_MOVE_EDIT, wp, lp);
  return 0;
}

void CPolygonLayerPage::OnLegend() {
  CSoilLegendDlg dlg(this);
  dlg.DoModal();
}
