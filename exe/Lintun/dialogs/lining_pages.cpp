// The pages of the lining input dialog and the drawing-scale dialog.
#include "dialogs/LiningPages.h"

#include <QPixmap>

#include "dialogs/LiningPictures.h"
#include "dialogs/RockPressureDlg.h"
#include "item/LiningItem.h"
#include "sections/LiningSection.h"

// ---- what every page does ------------------------------------------------------------

BEGIN_MESSAGE_MAP(CLiningPage, CDialog)
ON_MESSAGE(lining_tables::kSketchChanged, OnSketchChanged)
ON_MESSAGE(lining_tables::kRowsChanged, OnRowsChanged)
END_MESSAGE_MAP()

void CLiningPage::StartLayout(CDialogLayout& l) {
  // The size matches what the dialog's AddPage later gives the page: the tab area is 616 by 552,
  // less 2 on either side gives 612, less the 30 of the tab bar and 4 at the bottom gives 518. A
  // change to kTabArea or kTabBarHeight needs the same change in kWidth and kHeight.
  l.child = true;
  l.absolute = true;
  l.size = CSize(kWidth, kHeight);
}

LRESULT CLiningPage::OnSketchChanged(WPARAM, LPARAM) {
  if (CWnd* dlg = GetParent()) dlg->SendMessage(lining_tables::kSketchChanged, 0, 0);
  return 0;
}

LRESULT CLiningPage::OnRowsChanged(WPARAM, LPARAM) {
  // The dialog answers by refreshing every registered page, so this page's own RefreshTables runs
  // before SendMessage returns.
  if (CWnd* dlg = GetParent()) dlg->SendMessage(lining_tables::kRowsChanged, 0, 0);
  return 0;
}

// ---- 基本 -----------------------------------------------------------------------------

void CLiningBasicPage::BuildLayout(CDialogLayout& l) {
  StartLayout(l);
  l.Place(CtlKind::Frame, IDC_SECTION_TABLE, "基本参数", CRect(0, 2, 304, 516));
  l.Place(CtlKind::Frame, IDC_SEISMIC_TABLE, "地震参数", CRect(308, 2, 612, 516));
}

BOOL CLiningBasicPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // The grids get the item before they are created, since building a grid already works on the
  // item's values.
  m_SectionTable.m_pItem = m_SeismicTable.m_pItem = m_pItem;
  CreateEasyTable(this, &m_SectionTable, IDC_SECTION_TABLE, 5);
  CreateEasyTable(this, &m_SeismicTable, IDC_SEISMIC_TABLE, 5);
  return TRUE;
}

// Also runs while the page is hidden: a rows message refreshes every page, a tab change only the
// one chosen.
void CLiningBasicPage::RefreshTables() {
  m_SectionTable.UpdateTable();
  m_SeismicTable.UpdateTable();
}

// ---- 荷载 -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CLiningLoadPage, CLiningPage)
ON_BN_CLICKED(CLiningLoadPage::IDC_ESTIMATE, OnEstimateRockPressure)
END_MESSAGE_MAP()

void CLiningLoadPage::BuildLayout(CDialogLayout& l) {
  StartLayout(l);
  l.Place(CtlKind::Frame, IDC_ROCK_TABLE, "荷载信息", CRect(0, 2, 269, 516));
  // A narrow button beside the grid, its caption in a column; taller than its
  // dialog units give, as this font's six lines need.
  const CRect button = CDialogLayout::Dlu(0, 0, 14, 54);
  l.Place(CtlKind::Button, IDC_ESTIMATE, "估算围岩压力", CRect(276, 2, 276 + button.Width(), 2 + button.Height() + 24),
          BS_MULTILINE);
  l.Place(CtlKind::Frame, IDC_GROUT_PICTURE, "", CRect(308, 2, 612, 252));
}

BOOL CLiningLoadPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_RockTable.m_pItem = m_pItem;
  CreateEasyTable(this, &m_RockTable, IDC_ROCK_TABLE, 5);
  ShowLoadPicture();
  return TRUE;
}

void CLiningLoadPage::RefreshTables() {
  m_RockTable.UpdateTable();
  ShowLoadPicture();
}

void CLiningLoadPage::ShowLoadPicture() {
  const lining::CLiningSection* sec = m_pItem ? m_pItem->GetSection() : nullptr;
  // Without an item or a section the crown picture is the fallback. The number is stored before
  // the frame is looked up, so LoadPicture() answers even when there is no window to draw in.
  m_nLoadPicture = sec && !sec->HasCrownArch() ? lining_pictures::kRoofGroutPicture : lining_pictures::kCrownGroutPicture;
  CWnd* frame = GetDlgItem(IDC_GROUT_PICTURE);
  if (!frame || !frame->m_hWnd) return;
  // The label is made once; later calls only replace its picture.
  if (!m_pLoadPicture) m_pLoadPicture = new QLabel(frame->m_hWnd);
  const QSize size = frame->m_hWnd->size();
  // Drawn at the frame's present size, so the label shows it without scaling.
  m_pLoadPicture->setPixmap(QPixmap::fromImage(lining_pictures::DrawGroutPicture(m_nLoadPicture, size.width(), size.height())));
  m_pLoadPicture->setGeometry(0, 0, size.width(), size.height());
  // Qt keeps a child added to an already visible parent hidden until it is shown.
  m_pLoadPicture->show();
}

void CLiningLoadPage::OnEstimateRockPressure() {
  if (!m_pItem) return;
  CRockPressureDlg dlg(m_pItem, this);
  // This is the item's own record, not a copy: what is set below stays in it even if the dialog is
  // cancelled. It must be set before DoModal, which builds the grids from it.
  CRockPressureEstimate& estimate = m_pItem->m_Loads.m_RockEstimate;
  estimate.m_pItem = m_pItem;
  // The excavation is measured from the lining as it now stands.
  estimate.InitFromOutline();
  // Every opening starts from the hydraulic code, the program's home ground.
  estimate.m_nClassify = CRockPressureEstimate::kByIndustry;
  estimate.m_nIndustry = CRockPressureEstimate::kHydraulic;
  if (dlg.DoModal() != IDOK) return;
  // As any grid's edit would: the sketch first, then every page's grids.
  SendMessage(lining_tables::kSketchChanged, 0, 0);
  // Both messages go to this page itself, whose base class map hands them on to the dialog. The
  // refresh then comes back to RefreshTables here, so the rock grid shows the applied loads.
  SendMessage(lining_tables::kRowsChanged, 0, 0);
}

// ---- 荷载组合 -------------------------------------------------------------------------

void CLiningCombinationPage::BuildLayout(CDialogLayout& l) {
  StartLayout(l);
  l.Place(CtlKind::Frame, IDC_CODE_TABLE, "", CRect(0, 2, 304, 74));
  l.Place(CtlKind::Static, IDC_STATIC, "水位参数", CRect(308, 2, 612, 20));
  l.Place(CtlKind::Frame, IDC_WATER_TABLE, "", CRect(308, 22, 612, 94));
  l.Place(CtlKind::Static, IDC_STATIC, "荷载：", CRect(0, 100, 304, 118));
  l.Place(CtlKind::Frame, IDC_LOAD_TABLE, "", CRect(0, 120, 304, 516));
}

BOOL CLiningCombinationPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_CodeTable.m_pItem = m_WaterHeadTable.m_pItem = m_LoadTable.m_pItem = m_pItem;
  CreateEasyTable(this, &m_CodeTable, IDC_CODE_TABLE, 5);
  CreateEasyTable(this, &m_WaterHeadTable, IDC_WATER_TABLE, 5);
  CreateEasyTable(this, &m_LoadTable, IDC_LOAD_TABLE, 5);
  return TRUE;
}

void CLiningCombinationPage::RefreshTables() {
  m_CodeTable.UpdateTable();
  m_WaterHeadTable.UpdateTable();
  m_LoadTable.UpdateTable();
}

// ---- 其它 -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CLiningOtherPage, CLiningPage)
ON_BN_CLICKED(CLiningOtherPage::IDC_SCALES, OnDrawingScale)
END_MESSAGE_MAP()

void CLiningOtherPage::BuildLayout(CDialogLayout& l) {
  StartLayout(l);
  l.Place(CtlKind::Frame, IDC_REINFORCEMENT_TABLE, "配筋裂缝参数", CRect(0, 2, 304, 516));
  l.Place(CtlKind::Static, IDC_STATIC, "控制参数", CRect(308, 2, 612, 20));
  l.Place(CtlKind::Frame, IDC_CONTROL_TABLE, "", CRect(308, 22, 612, 262));
  l.Place(CtlKind::Button, IDC_SCALES, "绘 图 比 例", CRect(308, 272, 448, 300));
}

BOOL CLiningOtherPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // Creating the reinforcement grid can change the item's concrete class to fit the code. The
  // input dialog compares the class before and after CreatePages for this reason, so the grid
  // should not be created later than that.
  m_ReinforcementTable.m_pItem = m_ControlTable.m_pItem = m_pItem;
  CreateEasyTable(this, &m_ReinforcementTable, IDC_REINFORCEMENT_TABLE, 5);
  CreateEasyTable(this, &m_ControlTable, IDC_CONTROL_TABLE, 5);
  return TRUE;
}

void CLiningOtherPage::RefreshTables() {
  m_ReinforcementTable.UpdateTable();
  m_ControlTable.UpdateTable();
}

void CLiningOtherPage::OnDrawingScale() {
  if (!m_pItem) return;
  CDrawingScaleDlg dlg(*m_pItem, this);
  // After Esc the typed scales are already in the item but no message is sent; the sketch takes
  // them up at its next redraw, for instance on a tab change.
  if (dlg.DoModal() != IDOK) return;
  // Goes straight to the dialog instead of through this page's handler, with the same effect. Only
  // the sketch is redrawn; no grid is rebuilt.
  if (CWnd* inputDlg = GetParent()) inputDlg->SendMessage(lining_tables::kSketchChanged, 0, 0);
}

// ---- 绘图比例 -------------------------------------------------------------------------

void CDrawingScaleDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "绘图比例";
  l.absolute = true;
  // Dlu takes a position and a size, unlike the edges CRect takes on the pages. The button below
  // thus ends at 128 + 50 = 178 of 185 units across and 136 + 14 = 150 of 157 down, a margin of 7
  // both ways.
  const CRect area = CDialogLayout::Dlu(0, 0, 185, 157);
  l.size = CSize(area.Width(), area.Height());
  l.Place(CtlKind::Frame, IDC_TABLE, "绘图比例", CDialogLayout::Dlu(7, 7, 172, 123));
  // OnOK is not overridden, so this button ends the dialog with IDOK, the one result on which
  // OnDrawingScale redraws.
  l.Place(CtlKind::Button, IDOK, "确定", CDialogLayout::Dlu(128, 136, 50, 14));
}

BOOL CDrawingScaleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_ScaleTable.m_pItem = &m_item;
  CreateEasyTable(this, &m_ScaleTable, IDC_TABLE, 5);
  return TRUE;
}
