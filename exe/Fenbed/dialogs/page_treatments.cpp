// Pages of the ground treatments: piles, drains, vacuum preloading and the
// shallow treatment.
#include "dialogs/DesignPages.h"
#include "dialogs/PileCapacityDlg.h"
#include "dialogs/SoilSampleDlg.h"
#include "drawkit3d/globals.h"
#include "tables/WideningParts.h"

// ---- the pile pages -----------------------------------------------------------------

void CPilePageBase::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_ZONES, CRect(10, 10, 630, 34));
  Placeholder(l, IDC_TABLE, CRect(10, 34, 630, 290));
}

void CPilePageBase::CreatePileGrids() {
  CInputEasyTable* grids[] = {static_cast<CInputEasyTable*>(SingleGrid()),
                              static_cast<CInputEasyTable*>(ZoneCountGrid()),
                              static_cast<CInputEasyTable*>(ZoneGrid())};
  for (CInputEasyTable* g : grids) g->m_pData = m_pItem;
  CreateGrid(SingleGrid(), IDC_TABLE, 20);
  CreateGrid(ZoneCountGrid(), IDC_ZONES);
  CreateGrid(ZoneGrid(), IDC_TABLE);
  ChooseGrids();
}

void CPilePageBase::ChooseGrids() {
  m_bZoneLayout = m_pItem && m_pItem->IsWidening() ? 1 : 0;
  CInputEasyTable* grids[] = {static_cast<CInputEasyTable*>(SingleGrid()),
                              static_cast<CInputEasyTable*>(ZoneCountGrid()),
                              static_cast<CInputEasyTable*>(ZoneGrid())};
  for (CInputEasyTable* g : grids) g->m_pData = m_pItem;
  ShowGrid(SingleGrid(), !m_bZoneLayout);
  ShowGrid(ZoneCountGrid(), m_bZoneLayout);
  ShowGrid(ZoneGrid(), m_bZoneLayout);
  if (m_bZoneLayout) {
    if (ZoneCountGrid()->m_hWnd) ZoneCountGrid()->UpdateTable();
    if (ZoneGrid()->m_hWnd) ZoneGrid()->UpdateTable();
  } else if (SingleGrid()->m_hWnd) {
    SingleGrid()->UpdateTable();
  }
}

void CPilePageBase::Refresh() { ChooseGrids(); }

LRESULT CPilePageBase::OnItemDataChanged(WPARAM, LPARAM) {
  ChooseGrids();
  return 0;
}

namespace {

// The single-pile calculator on zone `zone` of the page item.
void RunPileCapacity(CSoftSoilPage* page, int cementSoil, int zone, CTableWnd* grid, WPARAM wp) {
  CRigidPileCapacityDlg dlg(page->m_pItem, zone < 0 ? 0 : zone, page);
  dlg.m_bCementSoil = cementSoil;
  dlg.DoModal();
  PageAfterCellTool(page, grid, wp);
}

}  // namespace

CCementSoilPilePage::CCementSoilPilePage() : CPilePageBase(IDD) { m_ZoneTable.m_nMode = 1; }

BOOL CCementSoilPilePage::OnInitDialog() {
  CDialog::OnInitDialog();
  CreatePileGrids();
  return TRUE;
}

LRESULT CCementSoilPilePage::OnCellButton(WPARAM wp, LPARAM lp) {
  const int code = static_cast<int>(lp);
  if (code == kButtonCementSoilRa) RunPileCapacity(this, 1, 0, &m_Table, wp);
  else if (code == kButtonCementSoilZoneRa) RunPileCapacity(this, 1, static_cast<int>(HIWORD(wp)) - 1, &m_ZoneTable, wp);
  return 0;
}

CRigidPilePage::CRigidPilePage() : CPilePageBase(IDD) {
  m_ZoneTable.m_nMode = 1;
  m_CapWnd.m_crBackground = 0xFFFFFF;
}

CRigidPilePage::~CRigidPilePage() {
  m_CapWnd.SetMetaFile(nullptr);
  delete m_pMetaFile;
}

void CRigidPilePage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_ZONES, CRect(10, 10, 630, 34));
  Placeholder(l, IDC_TABLE, CRect(10, 34, 630, 290));
  l.Place(CtlKind::Static, IDC_PICTURE, "管桩布置图", CRect(440, 10, 630, 290));
}

BOOL CRigidPilePage::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_CapWnd, IDC_PICTURE, 5);
  m_CapWnd.m_crBackground = 0xFFFFFF;
  CreatePileGrids();
  return TRUE;
}

CString CRigidPilePage::CapPicturePath() const {
  CString path;
  const char* name = m_pItem && m_pItem->m_bRigidCap == 1 ? "ZQ_GangXingGZ" : "ZQ_RouXingGZ";
  path.Format("%swmf/%s.wmf", G_strExePath.GetString(), name);
  return path;
}

int CRigidPilePage::LoadCapPicture() {
  m_CapWnd.SetMetaFile(nullptr);
  delete m_pMetaFile;
  m_pMetaFile = new CVrMetaFile;
  const int ok = m_pMetaFile->LoadData(CapPicturePath());
  m_CapWnd.SetMetaFile(m_pMetaFile);
  if (m_CapWnd.m_hWnd) m_CapWnd.All();
  return ok;
}

void CRigidPilePage::ChooseGrids() {
  CPilePageBase::ChooseGrids();
  // The picture shares the page with the single list, which then leaves it room.
  if (m_Table.m_hWnd) {
    CRect r;
    m_Table.GetWindowRect(&r);
    ScreenToClient(&r);
    const int right = m_bZoneLayout ? 630 : 430;
    if (r.right != right) m_Table.MoveWindow(r.left, r.top, right - r.left, r.Height());
  }
  if (m_CapWnd.m_hWnd) m_CapWnd.ShowWindow(m_bZoneLayout ? SW_HIDE : SW_SHOW);
  if (!m_bZoneLayout) LoadCapPicture();
}

LRESULT CRigidPilePage::OnCellButton(WPARAM wp, LPARAM lp) {
  const int code = static_cast<int>(lp);
  if (code == kButtonRigidRa) RunPileCapacity(this, 0, 0, &m_Table, wp);
  else if (code == kButtonRigidZoneRa) RunPileCapacity(this, 0, static_cast<int>(HIWORD(wp)) - 1, &m_ZoneTable, wp);
  return 0;
}

CGranularPilePage::CGranularPilePage() : CPilePageBase(IDD) { m_ZoneTable.m_nMode = 1; }

BOOL CGranularPilePage::OnInitDialog() {
  CDialog::OnInitDialog();
  CreatePileGrids();
  return TRUE;
}

// ---- drains and vacuum preloading ---------------------------------------------------------

CDrainPage::CDrainPage() : CSoftSoilPage(IDD) {
  m_ZoneTable.m_nMode = 1;
  m_ZoneCountTable.m_nMode = 1;
}

void CDrainPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_ZONES, CRect(10, 10, 630, 34));
  Placeholder(l, IDC_TABLE, CRect(10, 34, 630, 290));
}

BOOL CDrainPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Table.m_pData = m_ZoneTable.m_pData = m_ZoneCountTable.m_pData = m_pItem;
  CreateGrid(&m_Table, IDC_TABLE, 20);
  CreateGrid(&m_ZoneTable, IDC_TABLE);
  CreateGrid(&m_ZoneCountTable, IDC_ZONES);
  ChooseGrids();
  return TRUE;
}

void CDrainPage::ChooseGrids() {
  CSoftSoilData* d = m_pItem;
  const bool single =
      d && !d->IsWidening() && (d->IsSimpleSubgrade() || d->IsSimpleDam() || d->m_bVacuum);
  m_bZoneLayout = d && !single ? 1 : 0;
  m_Table.m_pData = m_ZoneTable.m_pData = m_ZoneCountTable.m_pData = d;
  ShowGrid(&m_Table, !m_bZoneLayout);
  ShowGrid(&m_ZoneTable, m_bZoneLayout);
  ShowGrid(&m_ZoneCountTable, m_bZoneLayout);
  if (m_bZoneLayout) {
    if (m_ZoneCountTable.m_hWnd) m_ZoneCountTable.UpdateTable();
    if (m_ZoneTable.m_hWnd) m_ZoneTable.UpdateTable();
  } else if (m_Table.m_hWnd) {
    m_Table.UpdateTable();
  }
}

void CDrainPage::Refresh() { ChooseGrids(); }

LRESULT CDrainPage::OnItemDataChanged(WPARAM, LPARAM lp) {
  ChooseGrids();
  SendToHost(WM_ITEMDATA_CHANGED, kPageCodeDrain, lp);
  return 0;
}

CVacuumPage::CVacuumPage() : CSoftSoilPage(IDD) {}

void CVacuumPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_TABLE, CRect(10, 10, 630, 290));
}

BOOL CVacuumPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Table.m_pData = m_pItem;
  CreateGrid(&m_Table, IDC_TABLE);
  return TRUE;
}

void CVacuumPage::Refresh() {
  m_Table.m_pData = m_pItem;
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

LRESULT CVacuumPage::OnItemDataChanged(WPARAM, LPARAM lp) {
  Refresh();
  SendToHost(WM_ITEMDATA_CHANGED, kPageCodeVacuum, lp);
  return 0;
}

// ---- shallow treatment ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CShallowTreatmentPage, CSoftSoilPage)
ON_BN_CLICKED(IDC_SAMPLES, OnSamples)
END_MESSAGE_MAP()

CShallowTreatmentPage::CShallowTreatmentPage() : CSoftSoilPage(IDD) {}

void CShallowTreatmentPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 200);
  Placeholder(l, IDC_ANGLE, CRect(10, 10, 180, 32));
  Placeholder(l, IDC_TABLE, CRect(10, 44, 400, 104));
  l.Place(CtlKind::Button, IDC_SAMPLES, "浅层处置物理参数", CRect(420, 60, 600, 88));
}

CSoftSoilData* CShallowTreatmentPage::EditedItem() const {
  if (m_pItem && m_pItem->IsWidening() && WideningActiveIndex(m_pItem))
    if (CSoftSoilData* e = WideningNewEmbankment(m_pItem)) return e;
  return m_pItem;
}

void CShallowTreatmentPage::BuildCells() {
  CSoftSoilData* d = EditedItem();
  m_AngleTable.ClearEasyTable();
  m_LayerTable.ClearEasyTable();
  if (!d) return;

  const int anglePos[] = {0, 98, 166, -1};
  m_AngleTable.IniEasyTable(1, 0, anglePos, nullptr);
  m_AngleTable.AddText(1, 1, "%s", "垫层扩散角(度)");
  m_AngleTable.AddFloat(1, 2, &d->m_fShallowSpread, "%.2f")->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH,
                                                                    kPageCodeShallow, 0);
  m_AngleTable.SetHangNum(1);

  const int layerPos[] = {0, 41, 98, 166, 254, 370, -1};
  static const char* const kTitles[] = {"层号", "厚度(m)", "调整系数", "是否排水层", "主固结完成时间(月)"};
  m_LayerTable.IniEasyTable(1, 0, layerPos, kTitles);
  CFenbedTuCeng& layer = d->m_ShallowLayer;
  m_LayerTable.AddText(1, 1, "%s", "1");
  m_LayerTable.AddFloat(1, 2, &layer.m_fThick, "%.3f")->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  CETCell* c = m_LayerTable.AddFloat(1, 3, &layer.m_fOcrAdjust, "%.3f");
  c->SetTiShi("    超固结判断时，前期固结压力乘此参数，\n计算沉降时不考虑此参数。");
  c->SetState(d->m_nSettleMethod == 1 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE);
  c = m_LayerTable.AddInt(1, 4, &layer.m_bDrainLayer, G_strYesNo_N, G_strYesNo);
  c->SetTiShi("    当选择此层为排水层时，则此层具有\n排水作用，沉降立刻完成。\n"
              "   另外，软件按照多个排水层计算固结度。");
  c = m_LayerTable.AddFloat(1, 5, &layer.m_fPrimaryEnd, "%.3f");
  c->SetLimit(0, 10000000);
  c->SetTiShi("    本层土主固结完成的时间，用于计算次固结沉降。\n当计算时间小于此时间时，不发生次固结沉降。");
  c->SetState(d->UsesFullLayerReport() ? ETCELL_STATE_DISABLE : ETCELL_STATE_NORMAL);
  m_LayerTable.SetHangNum(1);
}

BOOL CShallowTreatmentPage::OnInitDialog() {
  CDialog::OnInitDialog();
  BuildCells();
  CreatePageEasyTable(this, &m_AngleTable, IDC_ANGLE, 0);
  CreateGrid(&m_LayerTable, IDC_TABLE);
  return TRUE;
}

void CShallowTreatmentPage::Refresh() {
  BuildCells();
  if (m_AngleTable.m_hWnd) m_AngleTable.UpdateTable();
  if (m_LayerTable.m_hWnd) m_LayerTable.UpdateTable();
}

void CShallowTreatmentPage::OnSamples() {
  CSoftSoilData* d = EditedItem();
  if (!d) return;
  CSoilSampleDlg dlg(d, -1, &d->m_ShallowLayer, this);
  // The dialog tells the parent of its notify window: make that the host.
  CWnd* host = Host();
  dlg.m_pNotify = GetParent() && GetParent()->GetParent() == host ? GetParent() : this;
  if (host && dlg.m_pNotify->GetParent() != host) dlg.m_pNotify = nullptr;
  dlg.DoModal();
  Refresh();
}

LRESULT CShallowTreatmentPage::OnItemDataChanged(WPARAM wp, LPARAM lp) {
  SendToHost(WM_ITEMDATA_CHANGED, wp, lp);
  return 0;
}
