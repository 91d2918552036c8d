// The treatment-selection pages.
#include "dialogs/TreatmentPages.h"

#include "dialogs/WaterLevelDlg.h"
#include "tables/WideningParts.h"
#include "tables/WideningShape.h"

namespace {

const UINT kBoxIds[kTreatmentBoxCount] = {1106, 1107, 1109, 1111, 1113, 1114, 1115, 1116, 1117, 1118, 1119};

// The flag fields in box order (the hollow square piles have none).
int* FlagOf(CSoftSoilData* d, int box) {
  switch (box) {
    case kBoxShallow: return &d->m_bShallow;
    case kBoxCushion: return &d->m_bCushion;
    case kBoxBerm: return &d->m_bBerm;
    case kBoxReinforced: return &d->m_bGeogrid;
    case kBoxSurcharge: return &d->m_bSurchargePreload;
    case kBoxDrains: return &d->m_bDrains;
    case kBoxGranular: return &d->m_bGranular;
    case kBoxCementSoil: return &d->m_bCementSoil;
    case kBoxVacuum: return &d->m_bVacuum;
    case kBoxRigid: return &d->m_bRigidPiles;
    default: return nullptr;
  }
}

}  // namespace

UINT TreatmentBoxId(int box) { return box >= 0 && box < kTreatmentBoxCount ? kBoxIds[box] : 0; }

TreatmentFlags ReadTreatmentFlags(const CSoftSoilData* item, int hollow) {
  TreatmentFlags f;
  if (!item) return f;
  auto* d = const_cast<CSoftSoilData*>(item);
  for (int b = 0; b < kTreatmentBoxCount; ++b) {
    int* flag = FlagOf(d, b);
    f.value[b] = flag ? *flag : hollow;
  }
  return f;
}

void WriteTreatmentFlags(CSoftSoilData* item, const TreatmentFlags& f, int* hollow) {
  for (int b = 0; b < kTreatmentBoxCount; ++b) {
    if (int* flag = item ? FlagOf(item, b) : nullptr) *flag = f.value[b];
    else if (b == kBoxHollowSquare && hollow) *hollow = f.value[b];
  }
}

TreatmentFlags ApplyTreatmentBox(TreatmentFlags f, int box, int value) {
  if (box < 0 || box >= kTreatmentBoxCount) return f;
  f.value[box] = value ? 1 : 0;
  int* v = f.value;
  if (!value) {
    // Vacuum preloading acts through the drains.
    if (box == kBoxDrains) v[kBoxVacuum] = 0;
    return f;
  }
  auto off = [&](std::initializer_list<int> boxes) {
    for (int b : boxes) v[b] = 0;
  };
  switch (box) {
    case kBoxShallow:
      off({kBoxDrains, kBoxGranular, kBoxCementSoil, kBoxVacuum, kBoxRigid, kBoxHollowSquare});
      break;
    case kBoxSurcharge: off({kBoxVacuum, kBoxRigid, kBoxHollowSquare}); break;
    case kBoxDrains: off({kBoxShallow, kBoxGranular, kBoxCementSoil, kBoxRigid, kBoxHollowSquare}); break;
    case kBoxGranular:
      off({kBoxShallow, kBoxDrains, kBoxCementSoil, kBoxVacuum, kBoxRigid, kBoxHollowSquare});
      break;
    case kBoxCementSoil:
      off({kBoxShallow, kBoxDrains, kBoxGranular, kBoxVacuum, kBoxRigid, kBoxHollowSquare});
      break;
    case kBoxVacuum:
      off({kBoxShallow, kBoxGranular, kBoxCementSoil, kBoxRigid, kBoxHollowSquare, kBoxSurcharge});
      v[kBoxDrains] = 1;
      break;
    case kBoxRigid:
      off({kBoxShallow, kBoxDrains, kBoxGranular, kBoxCementSoil, kBoxVacuum, kBoxHollowSquare, kBoxSurcharge});
      break;
    case kBoxHollowSquare:
      off({kBoxShallow, kBoxDrains, kBoxGranular, kBoxCementSoil, kBoxVacuum, kBoxRigid, kBoxSurcharge});
      break;
    default: break;  // sand cushion, berm and reinforcement exclude nothing
  }
  return f;
}

// ---- the common part ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTreatmentPageBase, CSoftSoilPage)
ON_BN_CLICKED(1106, OnShallow)
ON_BN_CLICKED(1107, OnCushion)
ON_BN_CLICKED(1109, OnBerm)
ON_BN_CLICKED(1111, OnReinforced)
ON_BN_CLICKED(1113, OnSurcharge)
ON_BN_CLICKED(1114, OnDrains)
ON_BN_CLICKED(1115, OnGranular)
ON_BN_CLICKED(1116, OnCementSoil)
ON_BN_CLICKED(1117, OnVacuum)
ON_BN_CLICKED(1118, OnRigid)
ON_BN_CLICKED(1119, OnHollowSquare)
END_MESSAGE_MAP()

void CTreatmentPageBase::DoDataExchange(CDataExchange* dx) {
  for (int b = 0; b < kTreatmentBoxCount; ++b) DDX_Check(dx, static_cast<int>(kBoxIds[b]), m_bBox[b]);
}

void CTreatmentPageBase::ReadItem() {
  const TreatmentFlags f = ReadTreatmentFlags(Item(), m_bHollowSquare);
  for (int b = 0; b < kTreatmentBoxCount; ++b) m_bBox[b] = f.value[b];
}

BOOL CTreatmentPageBase::OnInitDialog() {
  CDialog::OnInitDialog();
  PageBlueCaption(this, IDC_GROUP);
  ReadItem();
  UpdateData(FALSE);
  return TRUE;
}

void CTreatmentPageBase::Refresh() {
  if (Grid()->m_hWnd) Grid()->UpdateTable();
  ReadItem();
  if (m_hWnd) UpdateData(FALSE);
}

void CTreatmentPageBase::OnBox(int box) {
  CSoftSoilData* d = Item();
  if (!d || box < 0 || box >= kTreatmentBoxCount || !UpdateData(TRUE)) return;
  TreatmentFlags f = ReadTreatmentFlags(d, m_bHollowSquare);
  const int value = m_bBox[box] ? 1 : 0;
  if (f.value[box] == value) return;
  f = ApplyTreatmentBox(f, box, value);
  WriteTreatmentFlags(d, f, &m_bHollowSquare);
  // Reinforcement cannot go with a lightweight embankment.
  if (box == kBoxReinforced && value) d->m_bEps = d->m_bFoamSoil = 0;
  for (int b = 0; b < kTreatmentBoxCount; ++b) m_bBox[b] = f.value[b];
  UpdateData(FALSE);
  SendToHost(WM_ITEMDATA_CHANGED, CodeOf(box), 0);
}

LRESULT CTreatmentPageBase::OnItemDataChanged(WPARAM wp, LPARAM lp) {
  SendToHost(WM_ITEMDATA_CHANGED, wp, lp);
  return 0;
}

namespace {

void TreatmentBoxes(CDialogLayout& l, const char* const* texts, const bool* visible) {
  l.Place(CtlKind::GroupBox, 1153, "处置措施", CRect(400, 6, 636, 296));
  int y = 26;
  for (int b = 0; b < kTreatmentBoxCount; ++b) {
    l.Place(CtlKind::Check, kBoxIds[b], texts[b], CRect(412, y, 630, y + 20));
    if (visible[b]) y += 24;
  }
}

}  // namespace

// ---- subgrade page (126) -------------------------------------------------------------------

CTreatmentPage::CTreatmentPage() : CTreatmentPageBase(IDD) {}

void CTreatmentPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_TABLE, CRect(10, 10, 390, 290));
  static const char* const kTexts[] = {"浅层处置", "砂垫层", "反压护道", "加筋路堤", "超载预压", "竖向排水体预压",
                                       "粒料桩", "加固土桩", "真空预压", "刚性桩", "预应力砼空心方桩"};
  static const bool kVisible[] = {true, true, true, true, true, true, true, true, true, true, false};
  TreatmentBoxes(l, kTexts, kVisible);
}

BOOL CTreatmentPage::OnInitDialog() {
  m_Table.m_pData = m_pItem;
  CTreatmentPageBase::OnInitDialog();
  CreateGrid(&m_Table, IDC_TABLE);
  if (CWnd* w = GetDlgItem(1119)) w->ShowWindow(SW_HIDE);
  return TRUE;
}

// ---- dam and widening page (228) --------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDamTreatmentPage, CTreatmentPageBase)
ON_BN_CLICKED(IDC_WATER, OnWaterLevel)
END_MESSAGE_MAP()

CDamTreatmentPage::CDamTreatmentPage() : CTreatmentPageBase(IDD) {}

void CDamTreatmentPage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  Placeholder(l, IDC_TABLE, CRect(10, 10, 390, 290));
  static const char* const kTexts[] = {"浅层处置", "砂垫层", "反压护道", "水平加筋", "超载预压", "竖向排水体预压",
                                       "粒料桩", "加固土桩", "真空预压", "管桩", "预应力砼空心方桩"};
  static const bool kVisible[] = {true, true, false, true, false, true, true, true, true, true, false};
  TreatmentBoxes(l, kTexts, kVisible);
  l.Place(CtlKind::Check, IDC_FLYASH, "粉煤灰路堤", CRect(412, 250, 630, 270));
  l.Place(CtlKind::Button, IDC_WATER, "水位线", CRect(412, 266, 520, 292));
}

BOOL CDamTreatmentPage::OnInitDialog() {
  if (m_pActiveItem) m_pItem = m_pActiveItem;
  m_Table.m_pData = m_pItem;
  CTreatmentPageBase::OnInitDialog();
  CreateGrid(&m_Table, IDC_TABLE);
  for (int id : {1109, 1113, 1119, static_cast<int>(IDC_FLYASH), static_cast<int>(IDC_WATER)})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  if (CWnd* w = GetDlgItem(IDC_FLYASH)) w->EnableWindow(FALSE);
  if (m_pItem && m_pItem->IsWidening()) {
    CWnd* cushion = GetDlgItem(1107);
    CWnd* surcharge = GetDlgItem(1113);
    if (cushion && surcharge) {
      CRect r;
      cushion->GetWindowRect(&r);
      ScreenToClient(&r);
      cushion->ShowWindow(SW_HIDE);
      surcharge->MoveWindow(r);
      surcharge->ShowWindow(SW_SHOW);
    }
    if (CWnd* rigid = GetDlgItem(1118)) rigid->SetWindowText("刚性桩");
  }
  ShowWaterButton();
  return TRUE;
}

void CDamTreatmentPage::ShowWaterButton() {
  CWnd* button = GetDlgItem(IDC_WATER);
  if (!button) return;
  bool show = false;
  if (m_pItem && m_pItem->IsWidening()) {
    const WideningShapeHooks* h = GetWideningShapeHooks();
    if (h && h->embankmentKind)
      if (int* kind = h->embankmentKind(m_pItem)) show = *kind > 1;
  }
  button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDamTreatmentPage::OnWaterLevel() {
  if (!m_pItem || !m_pItem->IsWidening()) return;
  CWaterLevelDlg dlg(m_pItem, this);
  dlg.DoModal();
}
