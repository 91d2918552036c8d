// The input pages of the calculation windows: their grids, their own buttons
// and what they tell the window.
#include "dialogs/SlopePages.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "dialogs/LoadCalculator.h"
#include "dialogs/SlopeCalcDlg.h"
#include "dialogs/SlopeTools.h"
#include "dialogs/WaterDialogs.h"
#include "drawkit3d/chang.h"
#include "mfc/msgbox.h"
#include "slopemodel/SlipcalData.h"
#include "tables/SlopeCountTables.h"
#include "tables/SlopeLayerTables.h"
#include "tables/SlopeLoadTables.h"
#include "tables/SlopeOptionTables.h"
#include "tables/SlopeRegionTables.h"
#include "tables/SlopeStripTables.h"
#include "tables/SlopeWaterTables.h"

// ---- what every page does ---------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSlopePage, CDialog)
ON_MESSAGE(WM_INPUT_CHANGED, OnInputChanged)
ON_MESSAGE(WM_INPUT_REDRAW, OnInputRedraw)
ON_MESSAGE(WM_TABLE_ROW, OnGridRow)
ON_MESSAGE(WM_PICK_MODE, OnPickMode)
END_MESSAGE_MAP()

CSlopePage::CSlopePage(UINT templateId) : CDialog(templateId) {}
CSlopePage::~CSlopePage() = default;

void CSlopePage::Hold(std::unique_ptr<CEasyTableWnd> table, UINT placeholder, const CRect& at) {
  m_slots.push_back({std::move(table), placeholder, at});
}

CEasyTableWnd* CSlopePage::Table(int slot) const {
  return slot >= 0 && slot < Tables() ? m_slots[static_cast<size_t>(slot)].table.get() : nullptr;
}

CSlopeCalcDlg* CSlopePage::Window() const {
  CWnd* tab = GetParent();
  return tab ? dynamic_cast<CSlopeCalcDlg*>(tab->GetParent()) : nullptr;
}

void CSlopePage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(kWidth, kHeight);
  for (const Slot& s : m_slots) l.Place(CtlKind::Frame, s.placeholder, "", s.at);
  PlaceControls(l);
}

BOOL CSlopePage::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const Slot& s : m_slots) {
    if (CSlipcalData** slope = SlopeDataOf(s.table.get())) *slope = m_pData;
    // The grid goes into its placeholder, which sizes it once laid out: a
    // page made hidden lays its grids out now, not when it is first shown.
    CreateEasyTable(this, s.table.get(), s.placeholder, 5);
    if (CWnd* holder = GetDlgItem(static_cast<int>(s.placeholder)); holder && holder->m_hWnd && holder->m_hWnd->layout())
      holder->m_hWnd->layout()->activate();
    s.table->ShowWindow(SW_SHOW);
  }
  ShowControls();
  return TRUE;
}

void CSlopePage::RefreshTables() {
  for (const Slot& s : m_slots)
    if (s.table->m_hWnd) s.table->UpdateTable();
  ShowControls();
}

void CSlopePage::OnOK() {
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CSlopePage::OnCancel() {
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CSlopePage::TellWindow() {
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_INPUT_CHANGED, 0, 0);
}

LRESULT CSlopePage::OnInputChanged(WPARAM, LPARAM) {
  RefreshTables();
  if (m_bTellsWindow) TellWindow();
  return 0;
}

LRESULT CSlopePage::OnInputRedraw(WPARAM, LPARAM) {
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_INPUT_REDRAW, 0, 0);
  return 0;
}

LRESULT CSlopePage::OnGridRow(WPARAM, LPARAM) { return 0; }
LRESULT CSlopePage::OnPickMode(WPARAM, LPARAM) { return 0; }

// ---- 基本 ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CJiBenPage, CSlopePage)
ON_BN_CLICKED(CJiBenPage::IDC_PICK_POINTS, OnPickPoints)
END_MESSAGE_MAP()

CJiBenPage::CJiBenPage() : CSlopePage(IDD) {
  Hold(std::make_unique<CTabDiZhen>(), IDC_TABLE_A, CRect(0, 0, 487, 560));
  Hold(std::make_unique<CTabJiSuanCanShu>(), IDC_TABLE_D, CRect(493, 0, 980, 526));
  m_bTellsWindow = true;
}

void CJiBenPage::PlaceControls(CDialogLayout& l) {
  l.Place(CtlKind::Button, IDC_PICK_POINTS, "点取坐标", CRect(810, 530, 980, 560));
}

BOOL CJiBenPage::OnInitDialog() {
  CSlopePage::OnInitDialog();
  if (CWnd* pick = GetDlgItem(IDC_PICK_POINTS); pick && pick->m_hWnd)
    pick->m_hWnd->setToolTip(QString::fromUtf8("在图形上依次捕捉三个点，确定出滑弧形状。"));
  return TRUE;
}

void CJiBenPage::ShowControls() {
  CWnd* pick = GetDlgItem(IDC_PICK_POINTS);
  if (!pick || !m_pData) return;
  pick->ShowWindow(m_pData->IsSanDianYuanHu() ? SW_SHOW : SW_HIDE);
  pick->EnableWindow(m_pData->m_nSanDianZhuangTai[0] == 0);
}

LRESULT CJiBenPage::OnInputChanged(WPARAM, LPARAM) {
  // The basic page's edits change what other options may be (the Janbu rule
  // follows the shape, the seepage force the method): they are settled now as
  // a load settles them, so the run that follows and the item reopened agree.
  if (m_pData) m_pData->CheckOptions();
  RefreshTables();
  TellWindow();
  return 0;
}

LRESULT CJiBenPage::OnGridRow(WPARAM row, LPARAM grid) {
  // Only the calculation parameters speak of the angle range; the seismic grid's rows say nothing.
  CEasyTableWnd* params = Table(1);
  if (!params || reinterpret_cast<CEasyTableWnd*>(grid) != params) return 0;
  const CString title = params->GetHangLieString(static_cast<int>(row), 1);
  const bool angleRow = title == "交互滑面起始段夹角范围" || title == "与坡线的最小夹角(度)" || title == "与水平线最大夹角(度)";
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_INPUT_REDRAW, 111, angleRow ? 1 : 0);
  return 0;
}

void CJiBenPage::HoldForPicking(bool hold) {
  // Locked, not disabled: the values stay readable and the rows may still be
  // scrolled to while the points are clicked.
  for (int slot = 0; slot < Tables(); ++slot) Table(slot)->SetTableState(hold ? 2 : 1);
  if (CWnd* pick = GetDlgItem(IDC_PICK_POINTS)) pick->EnableWindow(hold ? FALSE : TRUE);
}

void CJiBenPage::OnPickPoints() {
  HoldForPicking(true);
  // Three points picked before are picked anew: the parameters show none yet.
  if (m_pData && m_pData->m_nSanDianZhuangTai[1] == 3) {
    m_pData->m_nSanDianZhuangTai[1] = 0;
    if (CEasyTableWnd* params = Table(1)) params->UpdateTable();
    if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_INPUT_REDRAW, 0, 0);
  }
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_INPUT_CHANGED, kPickPoints, reinterpret_cast<LPARAM>(this));
}

void CJiBenPage::ResetPick() {
  if (m_pData) {
    m_pData->m_nSanDianZhuangTai[0] = 0;
    m_pData->m_nSanDianZhuangTai[1] = 0;
    m_pData->m_nSanDianZhuangTai[2] = 0;
  }
  HoldForPicking(false);
}

// ---- 坡面 ----------------------------------------------------------------------------------

QPixmap DrawLoadCalculatorFace(int bitmap, QSize size) {
  QPixmap face(size);
  face.fill(QColor(212, 208, 200));
  QPainter p(&face);
  const bool pressed = bitmap == CPoMianPage::kFacePressed;
  const QRect r = face.rect();  // its corners are the outermost pixels
  // Raised when up, sunk when pressed: the light edge top left, the shadow bottom right, or the other way.
  const QColor light(255, 255, 255), shadow(128, 128, 128);
  p.setPen(pressed ? shadow : light);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(pressed ? light : shadow);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  // The arrow points from the surcharge row to the calculator; pressed, it sinks a pixel.
  p.setPen(QColor(0, 0, 128));
  QFont font = p.font();
  font.setPixelSize(std::max(8, size.height() - 8));
  font.setBold(true);
  p.setFont(font);
  p.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, QString::fromUtf8("=》"));
  return face;
}

namespace {
// Paints the calculator button with its own faces in place of the style's:
// the up face also when focused or disabled, the pressed face while held down.
class CalculatorFaces : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || event->type() != QEvent::Paint) return false;
    QPainter p(button);
    p.drawPixmap(0, 0, DrawLoadCalculatorFace(button->isDown() ? CPoMianPage::kFacePressed : CPoMianPage::kFaceUp,
                                              button->size()));
    return true;
  }
};
}  // namespace

BEGIN_MESSAGE_MAP(CPoMianPage, CSlopePage)
ON_BN_CLICKED(CPoMianPage::IDC_LOAD_CALCULATOR, OnLoadCalculator)
END_MESSAGE_MAP()

CPoMianPage::CPoMianPage() : CSlopePage(IDD) {
  // The page's resource places, in dialog units.
  Hold(std::make_unique<CTabPoMianXianShu>(), IDC_TABLE_A, CDialogLayout::Dlu(6, 7, 177, 13));
  Hold(std::make_unique<CTabPoMianXian>(), IDC_TABLE_B, CDialogLayout::Dlu(6, 24, 162, 95));
  Hold(std::make_unique<CTabChaoZaiCanShu>(), IDC_TABLE_C, CDialogLayout::Dlu(6, 120, 161, 100));
}

void CPoMianPage::PlaceControls(CDialogLayout& l) {
  // Right of the surcharge grid; it follows the grid's current row.
  l.Place(CtlKind::Button, IDC_LOAD_CALCULATOR, " =》", CDialogLayout::Dlu(177, 139, 17, 12));
}

BOOL CPoMianPage::OnInitDialog() {
  CSlopePage::OnInitDialog();
  if (CWnd* calculator = GetDlgItem(IDC_LOAD_CALCULATOR); calculator && calculator->m_hWnd) {
    calculator->m_hWnd->setToolTip(QString::fromUtf8("铁路公路行业荷载自动计算"));
    calculator->m_hWnd->installEventFilter(new CalculatorFaces(calculator->m_hWnd));
  }
  return TRUE;
}

LRESULT CPoMianPage::OnInputChanged(WPARAM, LPARAM) {
  // The window hears of the page's edits by their redraw notice alone.
  for (int slot = 0; slot < Tables(); ++slot) Table(slot)->UpdateTable();
  return 0;
}

LRESULT CPoMianPage::OnGridRow(WPARAM, LPARAM) {
  // A row taken in any grid of the page puts the calculator back by the
  // surcharge row, which may have scrolled since it was placed.
  PlaceLoadCalculator();
  return 0;
}

void CPoMianPage::PlaceLoadCalculator() {
  // The calculator is for the surcharge of the current row, so it follows that row:
  // a fixed 20-pixel step per row shown, counted on the page from its twelfth step.
  // The rows scrolled past count, not the number of the first row shown: the
  // button's own place in the page is beside the first row unscrolled.
  CEasyTableWnd* surcharges = Table(2);
  CWnd* button = GetDlgItem(IDC_LOAD_CALCULATOR);
  if (!surcharges || !button || !surcharges->m_hWnd) return;
  CRect at;
  button->GetWindowRect(&at);
  ScreenToClient(&at);
  const int top = (surcharges->GetCurHang() - (surcharges->GetTopHang() - 1) + 12) * 20;
  button->MoveWindow(at.left, top, at.Width(), at.Height());
  button->UpdateWindow();
}

void CPoMianPage::OnLoadCalculator() {
  auto* grid = dynamic_cast<CTabChaoZaiCanShu*>(Table(2));
  if (!grid || !m_pData || grid->GetChaoZaiShu() == 0) return;
  const int row = grid->GetCurHang();
  int seg = 0, k = 0;
  if (row < 1 || !grid->GetChaoZaiWeiZhi(row - 1, &seg, &k)) return;
  CLoadCalculatorDlg dlg(m_pData->m_PoXian[seg].m_ChaoZai[k], this);
  if (dlg.DoModal() != IDOK) return;
  // The row's cells read the record itself; the window redraws as after the page's edits.
  grid->InvalidateHang(row);
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_INPUT_REDRAW, 0, 0);
}

// ---- 土层 ----------------------------------------------------------------------------------

CTuCengPage::CTuCengPage(int kind)
    : CSlopePage(kind == CSlopeCalcDlg::kQingXie ? IDD_QINGXIE : kind == CSlopeCalcDlg::kFuZa ? IDD_FUZA : IDD_DENGHOU) {
  m_bTellsWindow = true;
  if (kind == CSlopeCalcDlg::kDengHou) {
    Hold(std::make_unique<CTabTuCengShu>(), IDC_TABLE_A, CRect(0, 0, 487, 52));
    Hold(std::make_unique<CTabDengHouTuCeng>(), IDC_TABLE_B, CRect(0, 58, 980, 306));
    Hold(std::make_unique<CTabDengHouTuCengXia>(), IDC_TABLE_C, CRect(0, 312, 980, 560));
  } else if (kind == CSlopeCalcDlg::kQingXie) {
    Hold(std::make_unique<CTabTuCengShu_QingXie>(), IDC_TABLE_A, CRect(0, 0, 487, 52));
    Hold(std::make_unique<CTabQingXieTuCeng>(), IDC_TABLE_B, CRect(0, 58, 980, 306));
    Hold(std::make_unique<CTabQingXieTuCengXia>(), IDC_TABLE_C, CRect(0, 312, 980, 560));
  } else {
    // The count grid has four rows: the node and region grids make room.
    Hold(std::make_unique<CTabQuYuShu>(), IDC_TABLE_A, CRect(0, 0, 487, 86));
    Hold(std::make_unique<CTabJieDian>(), IDC_TABLE_B, CRect(0, 92, 980, 320));
    Hold(std::make_unique<CTabQuYu>(), IDC_TABLE_C, CRect(0, 326, 980, 560));
  }
}

CTuCengPage_FuZa::CTuCengPage_FuZa() : CTuCengPage(CSlopeCalcDlg::kFuZa) {}

LRESULT CTuCengPage_FuZa::OnGridRow(WPARAM row, LPARAM grid) {
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_TABLE_ROW, row, grid);
  return 1;
}

LRESULT CTuCengPage_FuZa::OnPickMode(WPARAM cell, LPARAM code) {
  CSlopeCalcDlg* w = Window();
  return w ? w->SendMessage(WM_PICK_MODE, cell, code) : 0;
}

// ---- 水面 ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CShuiMianPage, CSlopePage)
ON_BN_CLICKED(CShuiMianPage::IDC_PORE_FIELD, OnPoreField)
ON_BN_CLICKED(CShuiMianPage::IDC_DRAWDOWN_LINE, OnDrawdownLine)
END_MESSAGE_MAP()

CShuiMianPage::CShuiMianPage() : CSlopePage(IDD) {
  Hold(std::make_unique<CTabShuiCanShu>(), IDC_TABLE_A, CRect(0, 0, 487, 560));
  Hold(std::make_unique<CTabShuiMianXian>(), IDC_TABLE_B, CRect(493, 0, 980, 526));
}

void CShuiMianPage::PlaceControls(CDialogLayout& l) {
  l.Place(CtlKind::Button, IDC_PORE_FIELD, "孔隙水压力场", CRect(810, 530, 892, 560));
  l.Place(CtlKind::Button, IDC_DRAWDOWN_LINE, "降落前水位", CRect(898, 530, 980, 560));
}

bool CShuiMianPage::ShowsPoreFieldButton() const {
  return m_pData && m_pData->NeedPorePressureField() && m_pData->m_bShenTouKongXiShuiYa == 1;
}

void CShuiMianPage::ShowControls() {
  if (!m_pData) return;
  if (CWnd* field = GetDlgItem(IDC_PORE_FIELD)) field->ShowWindow(ShowsPoreFieldButton() ? SW_SHOW : SW_HIDE);
  if (CWnd* before = GetDlgItem(IDC_DRAWDOWN_LINE))
    before->ShowWindow(m_pData->NeedDrawdownWaterLine() ? SW_SHOW : SW_HIDE);
}

void CShuiMianPage::OnPoreField() {
  if (!m_pData) return;
  CChang field;
  if (!field.LoadData(m_pData->PorePressureFieldPath())) {
    AfxMessageBox("找不到孔隙水压力场的数据，请运行“辅助功能”中的菜单命令读入孔隙水压力场 !", MB_OK);
    return;
  }
  CKongXiShuiYaLiDlg dlg(*m_pData, field, 0, Window());
  dlg.DoModal();
}

void CShuiMianPage::OnDrawdownLine() {
  if (!m_pData) return;
  CDrawdownLineDlg dlg(*m_pData, Window());
  if (dlg.DoModal() == IDOK)
    if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_INPUT_REDRAW, 0, 0);
}

// ---- 加筋 ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CJiaJinPage, CSlopePage)
ON_BN_CLICKED(CJiaJinPage::IDC_ROW_COPY, OnRowCopy)
END_MESSAGE_MAP()

CJiaJinPage::CJiaJinPage() : CSlopePage(IDD) {
  Hold(std::make_unique<CTabJinDaiCanShu>(), IDC_TABLE_A, CRect(0, 0, 980, 190));
  Hold(std::make_unique<CTabJinDai>(), IDC_TABLE_C, CRect(0, 226, 980, 560));
  m_bTellsWindow = true;
}

void CJiaJinPage::PlaceControls(CDialogLayout& l) {
  l.Place(CtlKind::Check, IDC_ROW_COPY, "输入某道筋带数据时，后续筋带数据自动相等", CRect(0, 196, 980, 220));
}

BOOL CJiaJinPage::OnInitDialog() {
  CSlopePage::OnInitDialog();
  if (auto* copy = static_cast<CButton*>(GetDlgItem(IDC_ROW_COPY))) copy->SetCheck(g_bJinDaiZiDongXiangDeng ? 1 : 0);
  if (auto* rows = dynamic_cast<CTabJinDai*>(Table(1))) rows->m_bZiDongXiangDeng = g_bJinDaiZiDongXiangDeng;
  return TRUE;
}

void CJiaJinPage::OnRowCopy() {
  auto* copy = static_cast<CButton*>(GetDlgItem(IDC_ROW_COPY));
  g_bJinDaiZiDongXiangDeng = copy && copy->GetCheck() ? 1 : 0;
  if (auto* rows = dynamic_cast<CTabJinDai*>(Table(1))) rows->m_bZiDongXiangDeng = g_bJinDaiZiDongXiangDeng;
}

LRESULT CJiaJinPage::OnPickMode(WPARAM, LPARAM code) {
  if (code != kLayOutStripsButton || !m_pData) return 0;
  if (CWnd* tab = GetParent()) tab->SetFocus();  // a cell being edited takes its value first
  LayOutStrips(*m_pData);
  // A cancel redraws too.
  RefreshTables();
  TellWindow();
  return 1;
}

// ---- 滑面 ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CHuaMianPage, CSlopePage)
ON_BN_CLICKED(CHuaMianPage::IDC_ARC_TO_POLYLINE, OnArcToPolyline)
END_MESSAGE_MAP()

CHuaMianPage::CHuaMianPage() : CSlopePage(IDD) {
  Hold(std::make_unique<CTabHuaMianXiaHuaLi>(), IDC_TABLE_A, CRect(0, 0, 487, 120));
  Hold(std::make_unique<CTabHuaMian>(), IDC_TABLE_B, CRect(0, 126, 980, 560));
}

void CHuaMianPage::PlaceControls(CDialogLayout& l) {
  l.Place(CtlKind::Button, IDC_ARC_TO_POLYLINE, "圆弧转\n为折线", CRect(493, 0, 593, 60));
}

void CHuaMianPage::OnArcToPolyline() {
  if (CWnd* tab = GetParent()) tab->SetFocus();  // a cell being edited takes its value first
  if (!m_pData || !ConvertArcToPolyline(*m_pData)) return;
  RefreshTables();
  if (CSlopeCalcDlg* w = Window()) w->SendMessage(WM_INPUT_REDRAW, 0, 0);
}
