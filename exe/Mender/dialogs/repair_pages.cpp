#include "dialogs/RepairPages.h"

#include "dialogs/PileKindDlg.h"
#include "mfc/msgbox.h"

using repair_grid::kDataChanged;
using repair_grid::kSketchChanged;

// The pages share the area right of the sketch: a left and a right column.
namespace {
constexpr int kMid = 354, kRight = 362, kEnd = 716, kBottom = 420;
}

BEGIN_MESSAGE_MAP(CRepairPage, CDialog)
ON_MESSAGE(kDataChanged, OnNeighbourChanged)
ON_MESSAGE(kSketchChanged, OnItemChanged)
END_MESSAGE_MAP()

BOOL CRepairPage::CreateOver(CWnd* dialog, const CRect& area) {
  m_area = area;
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void CRepairPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(m_area.Width(), m_area.Height());
  for (const Table& t : m_tables) l.Place(CtlKind::Frame, t.id, "", t.rect);
}

BOOL CRepairPage::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const Table& t : m_tables) {
    *t.item = m_pItem;
    CreateEasyTable(this, t.grid, t.id, 5);
    t.grid->ShowWindow(SW_SHOW);
  }
  return TRUE;
}

void CRepairPage::RefreshAll() {
  for (const Table& t : m_tables) t.grid->UpdateTable();
}

LRESULT CRepairPage::OnNeighbourChanged(WPARAM param, LPARAM) {
  OnNeighbour(static_cast<int>(param));
  return 0;
}

LRESULT CRepairPage::OnItemChanged(WPARAM, LPARAM) {
  TellItemChanged();
  return 0;
}

void CRepairPage::TellItemChanged() {
  if (CWnd* dialog = GetParent()) dialog->SendMessage(kSketchChanged, 0, 0);
}

// ---------------------------------------------------------------- 控制

CRepairControlPage::CRepairControlPage() : CRepairPage(IDD, "控制") {
  // Every stored change of the targets can open or close rows of the basic table.
  m_gridControl.m_notices.param = 0;
  Hold(m_gridControl, IDC_CONTROL, CRect(0, 0, kMid, kBottom));
  Hold(m_gridBasic, IDC_BASIC, CRect(kRight, 0, kEnd, kBottom));
}

void CRepairControlPage::OnNeighbour(int) { m_gridBasic.UpdateTable(); }

// ---------------------------------------------------------------- 滑面

CRepairSlipPage::CRepairSlipPage() : CRepairPage(IDD, "滑面") {
  Hold(m_gridSlipCount, IDC_SLIP_COUNT, CRect(0, 0, kMid, 26));
  Hold(m_gridSlip, IDC_SLIP, CRect(0, 34, kMid, kBottom));
  Hold(m_gridWaterCount, IDC_WATER_COUNT, CRect(kRight, 0, kEnd, 66));
  Hold(m_gridWater, IDC_WATER, CRect(kRight, 74, kEnd, kBottom));
}

void CRepairSlipPage::OnNeighbour(int param) {
  if (param == 1) m_gridSlip.UpdateTable();
  else m_gridWater.UpdateTable();
}

// ---------------------------------------------------------------- 坡面

CRepairSlopePage::CRepairSlopePage() : CRepairPage(IDD, "坡面") {
  // The slope list has a column more than the force list beside it: it takes
  // the room its headings need, so that none is cut at the frame's edge.
  constexpr int slopeMid = 404;
  Hold(m_gridSlopeCount, IDC_SLOPE_COUNT, CRect(0, 0, slopeMid, 46));
  Hold(m_gridSlope, IDC_SLOPE, CRect(0, 54, slopeMid, kBottom));
  Hold(m_gridForce, IDC_FORCE, CRect(slopeMid + 8, 0, kEnd, kBottom));
}

void CRepairSlopePage::OnNeighbour(int param) {
  if (param == 1) m_gridSlope.UpdateTable();
  // The force list's rows follow both the segment count and each segment's force count.
  if (param == 1 || param == 2) m_gridForce.UpdateTable();
}

// ---------------------------------------------------------------- 抗滑桩

BEGIN_MESSAGE_MAP(CRepairPilePage, CRepairPage)
ON_BN_CLICKED(CRepairPilePage::IDC_PILE_KINDS, OnPileKinds)
END_MESSAGE_MAP()

CRepairPilePage::CRepairPilePage() : CRepairPage(IDD, "抗滑桩") {
  Hold(m_gridPile, IDC_PILE, CRect(0, 0, kMid, 300));
  Hold(m_gridSoil, IDC_SOIL, CRect(kRight, 0, kEnd, 230));
  Hold(m_gridRowFactor, IDC_ROW_FACTOR, CRect(kRight, 238, kRight + 230, kBottom));
}

void CRepairPilePage::BuildLayout(CDialogLayout& l) {
  CRepairPage::BuildLayout(l);
  l.Place(CtlKind::Button, IDC_PILE_KINDS, "桩身参数", CRect(0, 310, 110, 338));
}

// Rows, layers and the method all reach both tables below: the layer table's
// rows and coefficient columns, the row factors' rows.
void CRepairPilePage::OnNeighbour(int) {
  m_gridSoil.UpdateTable();
  m_gridRowFactor.UpdateTable();
}

void CRepairPilePage::OnPileKinds() {
  if (!m_pItem) return;
  if (!m_pItem->m_nYouZhuang) {
    AfxMessageBox("不采用桩 !", MB_OK);
    return;
  }
  // The pile design chooses among candidate kinds; every other calculation uses kind 1.
  if (mender::PileDesign(*m_pItem)) {
    CRepairPileKindsDlg dlg(*m_pItem, this);
    dlg.DoModal();
  } else {
    CRepairPileDlg dlg(*m_pItem, this);
    dlg.DoModal();
  }
  // The kinds' tables told nobody while their dialog ran.
  TellItemChanged();
}

// ---------------------------------------------------------------- 反压码

CRepairBermPage::CRepairBermPage() : CRepairPage(IDD, "反压码") { Hold(m_gridBerm, IDC_BERM, CRect(0, 0, kMid, kBottom)); }

// ---------------------------------------------------------------- 刷方

CRepairCutPage::CRepairCutPage() : CRepairPage(IDD, "刷方") {
  // The segment count is the cut table's one notice, and the line its one neighbour.
  m_gridCut.m_notices.param = 0;
  Hold(m_gridCut, IDC_CUT, CRect(0, 0, kMid, kBottom));
  Hold(m_gridCutLine, IDC_CUT_LINE, CRect(kRight, 0, kEnd, kBottom));
}

void CRepairCutPage::OnNeighbour(int) { m_gridCutLine.UpdateTable(); }
