// The single-pile capacity calculator.
#include "dialogs/PileCapacityDlg.h"

#include <algorithm>

#include "drawkit3d/rtf.h"
#include "items/WideningData.h"
#include "stability/FoundationBearing.h"
#include "tables/WideningParts.h"

void ZonePointRange(const float* x, int n, float left, float right, int& first, int& count) {
  const float t = 0.001f;
  int k = 0, stop = n;
  for (int i = 0; i < n; ++i) {
    if (x[i] >= left - t && x[i] <= right + t) {
      ++k;
    } else if (i == 0) {
      // A zone left of every point takes the first point.
      if (x[0] > left + t) {
        ++k;
        ++i;
      }
    } else if (x[i - 1] < left - t && x[i] > left + t) {
      // A zone between two points takes both.
      k += 2;
      ++i;
    }
    if (i < n && x[i] > right + t) {
      stop = i;
      break;
    }
  }
  first = stop - k + 1;
  count = k;
}

BEGIN_MESSAGE_MAP(CRigidPileCapacityDlg, CDialog)
ON_BN_CLICKED(IDC_VIEW, OnView)
ON_BN_CLICKED(IDC_POINT1, OnPoint1)
ON_BN_CLICKED(IDC_POINT2, OnPoint2)
ON_BN_CLICKED(IDC_POINT3, OnPoint3)
ON_BN_CLICKED(IDC_POINT4, OnPoint4)
ON_BN_CLICKED(IDC_POINT5, OnPoint5)
ON_MESSAGE(WM_TABLE_CHANGED, OnTableMessage)
ON_MESSAGE(WM_TABLE_REFRESH, OnTableMessage)
END_MESSAGE_MAP()

CRigidPileCapacityDlg::CRigidPileCapacityDlg(CSoftSoilData* item, int zone, CWnd* parent)
    : CDialog(IDD, parent), m_pItem(item), m_nZone(std::clamp(zone, 0, kMaxTreatmentZones - 1)) {
  m_bCementSoil = item && item->m_bCementSoil && !item->m_bRigidPiles ? 1 : 0;
}

void CRigidPileCapacityDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "刚性桩单桩竖向承载力计算";
  l.absolute = true;
  l.size = CSize(760, 430);
  l.Place(CtlKind::Frame, IDC_FACTORS, "", CRect(10, 10, 300, 200));
  l.Place(CtlKind::Frame, IDC_RESISTANCE, "", CRect(310, 10, 750, 380));
  l.Place(CtlKind::GroupBox, IDC_GROUP, "选取单桩承载力", CRect(10, 206, 300, 380));
  l.Place(CtlKind::Radio, IDC_POINT1, "", CRect(20, 250, 40, 270), WS_GROUP);
  l.Place(CtlKind::Radio, IDC_POINT2, "", CRect(20, 270, 40, 290));
  l.Place(CtlKind::Radio, IDC_POINT3, "", CRect(20, 290, 40, 310));
  l.Place(CtlKind::Radio, IDC_POINT4, "", CRect(20, 310, 40, 330));
  l.Place(CtlKind::Radio, IDC_POINT5, "", CRect(20, 330, 40, 350));
  l.Place(CtlKind::Frame, IDC_CAPACITY, "", CRect(44, 228, 292, 372));
  l.Place(CtlKind::Button, IDOK, "计算", CRect(450, 390, 540, 420));
  l.Place(CtlKind::Button, IDC_VIEW, "查看", CRect(555, 390, 645, 420));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(660, 390, 750, 420));
}

void CRigidPileCapacityDlg::DoDataExchange(CDataExchange*) {}

int CRigidPileCapacityDlg::HasPointRange() const {
  return m_pItem && (m_pItem->IsComplexSubgrade() || m_pItem->IsComplexDam() || m_pItem->IsWidening()) ? 1 : 0;
}

void CRigidPileCapacityDlg::ReadZone() {
  if (!m_pActive) return;
  if (m_bCementSoil) {
    const CementSoilZoneRec& z = m_pActive->m_aCementZones[m_nZone];
    m_fPileSize = z.m_fDiameter;
    m_fRa = z.m_fRa;
  } else {
    const RigidPileZoneRec& z = m_pActive->m_aRigidZones[m_nZone];
    m_fPileSize = z.m_fDiameter;
    m_fWallThick = z.m_fWallThick;
    m_nPileKind = z.m_nPileType;
    m_fRa = z.m_fRa;
  }
}

void CRigidPileCapacityDlg::WriteDimensions(float size, float wall) {
  if (!m_pActive) return;
  if (m_bCementSoil) {
    m_pActive->m_aCementZones[m_nZone].m_fDiameter = size;
  } else {
    m_pActive->m_aRigidZones[m_nZone].m_fDiameter = size;
    m_pActive->m_aRigidZones[m_nZone].m_fWallThick = wall;
  }
}

BOOL CRigidPileCapacityDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_bCementSoil) SetWindowText("加固土桩单桩竖向承载力计算");
  m_nChoice = 0;
  CheckDlgButton(IDC_POINT1, BST_CHECKED);
  m_pActive = m_pItem;
  // A new embankment on sloping ground keeps its piles in the section item: the
  // pile grids show them there and the bearing check reads them there, so the
  // dialog computes and stores them there too.
  if (m_pItem && m_pItem->IsWidening() && WideningActiveIndex(m_pItem) == 1 && WideningForm(m_pItem) != 1)
    if (CSoftSoilData* fresh = WideningNewEmbankment(m_pItem)) m_pActive = fresh;
  if (m_pActive != m_pItem) {
    // The new embankment's piles stand in the section's ground: its layers and
    // locating points, as edited since the new embankment last took them.
    CWideningData::CopyGroundProfile(m_pActive, m_pItem);
    m_pActive->m_nOutlineMode = WideningActiveIndex(m_pItem);
  }
  ComputeRange();
  // A zone right of every locating point has no range to narrow the choice:
  // every button stays.
  int shown = 1;
  if (HasPointRange()) shown = m_nPointCount == 0 ? 5 : std::clamp(m_nPointCount, 1, 5);
  const UINT radios[] = {IDC_POINT1, IDC_POINT2, IDC_POINT3, IDC_POINT4, IDC_POINT5};
  for (int i = 0; i < 5; ++i)
    if (CWnd* r = GetDlgItem(static_cast<int>(radios[i]))) r->ShowWindow(i < shown ? SW_SHOW : SW_HIDE);
  ReadZone();
  m_FactorTable.m_pData = m_pActive;
  m_FactorTable.m_fPileSize = m_fPileSize;
  m_FactorTable.m_fWallThick = m_fWallThick;
  m_FactorTable.m_nPileKind = m_nPileKind;
  m_ResistanceTable.m_pData = m_pActive;
  m_ResistanceTable.m_nZone = m_nZone;
  m_CapacityTable.m_pData = m_pActive;
  CreateEasyTable(this, &m_FactorTable, IDC_FACTORS, 5);
  CreateEasyTable(this, &m_ResistanceTable, IDC_RESISTANCE, 5);
  CreateEasyTable(this, &m_CapacityTable, IDC_CAPACITY, 5);
  m_fRestoreSize = m_fPileSize;
  m_fRestoreWall = m_fWallThick;
  Calculate(nullptr);
  return TRUE;
}

void CRigidPileCapacityDlg::ZoneEdges(float& left, float& right) const {
  left = right = 0;
  CSoftSoilData* d = m_pActive ? m_pActive : m_pItem;
  if (!d) return;
  if (m_pItem->IsWidening()) {
    right = m_bCementSoil ? d->m_fCementStartX : d->m_fRigidStartX;
    for (int i = 0; i <= m_nZone; ++i) right += m_bCementSoil ? d->m_aCementZones[i].m_fWidth : d->m_aRigidZones[i].m_fWidth;
    left = right - (m_bCementSoil ? d->m_aCementZones[m_nZone].m_fWidth : d->m_aRigidZones[m_nZone].m_fWidth);
  } else if (m_bCementSoil) {
    left = m_pItem->m_fCementStartX;
    right = left + d->m_aCementZones[m_nZone].m_fWidth;
  } else {
    right = d->m_fTopWidth + 2 * d->m_fEmbHeight * d->m_fSlope;
  }
}

int CRigidPileCapacityDlg::ComputeRange() {
  if (!HasPointRange() || !m_pActive) {
    m_nFirstPoint = 1;
    m_nPointCount = 1;
  } else {
    float left = 0, right = 0;
    ZoneEdges(left, right);
    const int n = std::clamp(m_pActive->m_nBoreholeCount, 0, kMaxBoreholes);
    ZonePointRange(m_pActive->m_fBoreholeX, n, left, right, m_nFirstPoint, m_nPointCount);
  }
  m_CapacityTable.m_nFirstPoint = m_nFirstPoint;
  m_CapacityTable.m_nPointCount = m_nPointCount;
  return m_nPointCount > 0;
}

void CRigidPileCapacityDlg::RefreshGrids() {
  for (CTableWnd* t : std::initializer_list<CTableWnd*>{&m_FactorTable, &m_CapacityTable})
    if (t->m_hWnd) t->UpdateTable();
}

int CRigidPileCapacityDlg::Calculate(CRTF* book) {
  if (!m_pItem || !m_pActive) return 0;
  m_fPileSize = m_FactorTable.m_fPileSize;
  m_fWallThick = m_FactorTable.m_fWallThick;
  const int ok = m_bCementSoil ? CalculateCementSoil(book) : CalculateRigid(book);
  RefreshGrids();
  return ok;
}

int CRigidPileCapacityDlg::CalculateRigid(CRTF* book) {
  ComputeRange();
  m_fRestoreSize = m_fPileSize;
  m_fRestoreWall = m_fWallThick;
  CRigidPileBearing bearing;
  bearing.m_pItem = m_pItem;
  WriteDimensions(m_fPileSize, m_fWallThick);
  if (book) book->InsertText("(一)桩顶荷载Fcap计算：\n");
  const float gamma = m_pItem->AverageFillUnitWeight(0);
  const float fcap = m_pActive->PileCapLoad(gamma, m_nZone, book);
  const float load = PileImportanceFactor(*m_pActive) * fcap;
  m_fLastLoad = load;
  if (book) book->InsertText("(二)单桩承载力计算\n");
  const float factor = PileResistanceFactor(*m_pActive);
  auto verdict = [&](float R, bool ranged) {
    if (!book) return;
    if (R - load > -0.001f)
      book->InsertText(ranged ? "桩顶压力γ0*Fcap = %.3f < R=%.3f。满足规范要求！\n"
                              : "桩顶压力γ0*Fcap = %.3f < %.3f。满足规范要求！\n",
                       double(load), double(R));
    else
      book->InsertText(ranged ? "桩顶压力γ0*Fcap = %.3f > R=%.3f。不满足规范要求！\n"
                              : "桩顶压力γ0*Fcap = %.3f > %.3f。不满足规范要求！\n",
                       double(load), double(R));
  };
  if (!HasPointRange()) {
    const float R = bearing.PileCapacity(m_nZone, 0, 0, book);
    const float Ra = R * factor;
    m_fLastR = R;
    m_fSingle = Ra;
    m_CapacityTable.m_fCapacity[0] = Ra;
    if (book) {
      book->InsertText("根据《公路软土地基路堤设计与施工技术细则 JTG/T D31-02-2013》式5.8.12,\n");
      book->InsertText("桩的承载力设计值：R = Qsk/γs +Qpk/γp = %.3f。\n ", double(R));
    }
    verdict(R, false);
    if (book) book->InsertText("单桩承载力特征值Ra = %.3f。", double(Ra));
    return 1;
  }
  if (m_nPointCount < 1) return 0;
  const int last = std::min(m_nFirstPoint + m_nPointCount - 1, kMaxBoreholes);
  for (int p = m_nFirstPoint; p <= last; ++p) {
    const float R = bearing.PileCapacity(m_nZone, p - 1, 1, book);
    const float Ra = R * factor;
    m_fLastR = R;
    m_CapacityTable.m_fCapacity[p - 1] = Ra;
    if (book) {
      book->InsertText("根据《公路软土地基路堤设计与施工技术细则 JTG/T D31-02-2013》式5.8.12,\n");
      book->InsertText("桩的承载力设计值：R = Qsk/γs +Qpk/γp = %.3f。\n ", double(R));
    }
    verdict(R, true);
    if (book) book->InsertText("单桩承载力特征值Ra = %.3f(kN)。", double(Ra));
  }
  return 1;
}

int CRigidPileCapacityDlg::CalculateCementSoil(CRTF* book) {
  ComputeRange();
  m_fRestoreSize = m_fPileSize;
  if (m_pActive != m_pItem) {
    // What the dialog's grids changed in the new embankment's ground is the section's too.
    m_pActive->m_nGroundLayerCount = m_pItem->m_nGroundLayerCount;
    CWideningData::CopyGroundProfile(m_pItem, m_pActive);
  }
  CCementSoilPileBearing bearing;
  bearing.m_pItem = m_pActive;
  WriteDimensions(m_fPileSize, m_fWallThick);
  if (book) book->InsertText("单桩承载力计算：\n");
  if (!HasPointRange()) {
    m_fSingle = bearing.PileCapacity(m_nZone, 0, 0, book);
    m_CapacityTable.m_fCapacity[0] = m_fSingle;
    return 1;
  }
  if (m_nPointCount < 1) return 0;
  const int last = std::min(m_nFirstPoint + m_nPointCount - 1, kMaxBoreholes);
  for (int p = m_nFirstPoint; p <= last; ++p) m_CapacityTable.m_fCapacity[p - 1] = bearing.PileCapacity(m_nZone, p - 1, 1, book);
  return 1;
}

float CRigidPileCapacityDlg::ChosenCapacity() const {
  if (!HasPointRange()) return m_fSingle;
  if (m_nPointCount < 1) return m_fRa;
  const int point = std::min(m_nFirstPoint + std::min(m_nChoice, m_nPointCount - 1), kMaxBoreholes);
  return m_CapacityTable.m_fCapacity[point - 1];
}

void CRigidPileCapacityDlg::OnOK() { Calculate(nullptr); }

void CRigidPileCapacityDlg::OnCancel() {
  m_fPileSize = m_FactorTable.m_fPileSize;
  m_fWallThick = m_FactorTable.m_fWallThick;
  if (m_pActive) {
    // An empty range has no capacity to take: the zone keeps its Ra.
    const bool offer = !HasPointRange() || (ComputeRange() && m_nPointCount > 0);
    WriteDimensions(m_fPileSize, m_fWallThick);
    if (offer && ::MessageBox("是否接受计算结果？", "单桩承载力计算", MB_YESNO) == IDYES) {
      Calculate(nullptr);
      const float Ra = ChosenCapacity();
      if (m_bCementSoil) m_pActive->m_aCementZones[m_nZone].m_fRa = Ra;
      else m_pActive->m_aRigidZones[m_nZone].m_fRa = Ra;
      WriteDimensions(m_fPileSize, m_fWallThick);
    } else {
      WriteDimensions(m_fRestoreSize, m_fRestoreWall);
    }
  }
  EndDialog(IDCANCEL);
}

int CRigidPileCapacityDlg::WriteBook(const char* path) {
  CRTF book;
  if (!book.Open(path)) return 0;
  book.SetCurTextStyle(0, 18, 1, 0, 0, 0);
  book.InsertText("单桩承载力计算书\n");
  book.InsertText("\n********************************************\n");
  m_fPileSize = m_FactorTable.m_fPileSize;
  m_fWallThick = m_FactorTable.m_fWallThick;
  if (m_pActive) {
    if (!m_bCementSoil) {
      book.InsertText(" 建筑物桩基重要性系数： %.3f\n", double(PileImportanceFactor(*m_pActive)));
      book.InsertText(" 侧、端阻抗力分项系数： %.3f\n", double(PileResistanceFactor(*m_pActive)));
      book.InsertText(" 桩端土塞效应系数：     %.3f\n", double(PilePlugFactor(*m_pActive)));
      if (m_nPileKind == kPileSquare) {
        book.InsertText(" 桩边长(m)：            %f\n", double(m_fPileSize));
      } else if (m_nPileKind == kPileBored) {
        book.InsertText(" 桩直径(m)：            %f\n", double(m_fPileSize));
      } else {
        book.InsertText(" 桩外径(m)：            %f\n", double(m_fPileSize));
        book.InsertText(" 桩壁厚(mm)：           %f\n", double(m_fWallThick));
      }
    } else {
      book.InsertText(" fcu(kPa)：             %.3f\n", double(PileMaterialStrength(*m_pActive)));
      book.InsertText(" 加固土桩直径(m)：      %.3f\n", double(m_fPileSize));
      book.InsertText(" 桩身强度折减系数η：   %.3f\n", double(PileStrengthReduction(*m_pActive)));
      book.InsertText(" 桩端承载力折减系数α： %.3f\n", double(PileTipReduction(*m_pActive)));
    }
  }
  Calculate(&book);
  return book.Close();
}

void CRigidPileCapacityDlg::OnView() {
  CFileDialog dlg(FALSE, ".rtf", "单桩承载力计算信息.rtf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  "RTF文件 (*.rtf)|*.rtf||", this);
  if (dlg.DoModal() != IDOK) return;
  WriteBook(dlg.GetPathName());
}
