/*
 * Runs the modal editor for one ground-treatment item: tabbed pages of grids beside a live sketch,
 * with file, template, report and calculation commands. The pages work directly on the caller's
 * CTreatItem, so edits are in the item at once and closing the dialog does not roll them back.
 * Grids post kDataChanged or kSketchChanged to their page, which usually forwards them to the main
 * dialog, and that refreshes the pages or redraws the sketch. Calculation stores the description,
 * produces the results through CalculateItemResults, has FinishTreatBook complete the report, and
 * closes only on success.
 */
#include "dialogs/TreatMainDlg.h"

#include <QWidget>
#include <algorithm>
#include <cstring>
#include <utility>

#include "dialogs/ToolDlgs.h"
#include "dialogs/TreatPictures.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/calculation.h"
#include "grout/treat_limits.h"
#include "framework/bbdoc.h"
#include "framework/mainframe.h"
#include "framework/module.h"
#include "framework/splitterframe.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "mfc/gui/waitcursor.h"
#include "mfc/msgbox.h"

namespace {
// MFC filter form: description and pattern separated by a bar, the whole list closed by two bars.
const char kFilter[] = "地基处理数据文件(*.GQTX)|*.GQTX||";
constexpr int kPageWidth = CTreatMainDlg::kPageRight - CTreatMainDlg::kPageLeft;
constexpr int kPageHeight = CTreatMainDlg::kPageBottom - CTreatMainDlg::kPageTop;

// Does nothing when the control is absent or has no window yet. The text is read as UTF-8, so the
// tip literals have to be stored in that encoding.
void SetTip(CDialog& page, UINT id, const char* tip) {
  if (CWnd* w = page.GetDlgItem(id); w && w->m_hWnd) w->m_hWnd->setToolTip(QString::fromUtf8(tip));
}
}  // namespace

// ---- pages -------------------------------------------------------------------------

void CTreatPage::BeginLayout(CDialogLayout& l) const {
  // Every page's BuildLayout calls this first. The size comes from the main dialog's page
  // rectangle, the same one CreatePages later moves the page to, so a change of those constants is
  // followed in both places.
  l.child = true;
  l.absolute = true;
  l.size = CSize(kPageWidth, kPageHeight);
}

// SendMessage is synchronous: the main dialog has finished its refresh or redraw before the page's
// handler returns. A page without a main dialog answers 0 and the message ends there.
LRESULT CTreatPage::Forward(UINT message, WPARAM wp, LPARAM lp) {
  return m_pMain ? m_pMain->SendMessage(message, wp, lp) : 0;
}

BEGIN_MESSAGE_MAP(CTreatMethodPage, CDialog)
ON_BN_CLICKED(CTreatMethodPage::IDC_CAPACITY, OnCapacity)
ON_BN_CLICKED(CTreatMethodPage::IDC_SPACING, OnSpacing)
ON_BN_CLICKED(CTreatMethodPage::IDC_CUSHION_ANGLE, OnCushionAngle)
ON_BN_CLICKED(CTreatMethodPage::IDC_COMPOSITE_ANGLE, OnCompositeAngles)
ON_BN_CLICKED(CTreatMethodPage::IDC_COMPOSITE_MODULI, OnCompositeModuli)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
ON_MESSAGE(treat_tables::kSketchChanged, OnSketchChanged)
ON_MESSAGE(treat_tables::kCellButton, OnCellButton)
END_MESSAGE_MAP()

void CTreatMethodPage::BuildLayout(CDialogLayout& l) {
  BeginLayout(l);
  l.Place(CtlKind::Frame, IDC_METHOD_GRID, "", CRect(0, 0, 560, 292));
  l.Place(CtlKind::Frame, IDC_LAYER_GRID, "", CRect(0, 298, 560, 502));
  // The buttons stand in the strip from 566 to 620, right of the grid's edge at 560, each level
  // with the grid row it serves. Their vertical positions must therefore follow the grid's row
  // heights.
  l.Place(CtlKind::Button, IDC_CUSHION_ANGLE, ">", CRect(566, 18, 620, 44));
  l.Place(CtlKind::Button, IDC_SPACING, ">", CRect(566, 50, 620, 76));
  l.Place(CtlKind::Button, IDC_CAPACITY, ">", CRect(566, kCapacityTop, 620, kCapacityTop + 26));
  l.Place(CtlKind::Button, IDC_COMPOSITE_MODULI, ">", CRect(566, 312, 620, 338));
  l.Place(CtlKind::Button, IDC_COMPOSITE_ANGLE, ">", CRect(566, 462, 620, 488));
}

BOOL CTreatMethodPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // The tables need the item before CreateEasyTable, which already fills them from it. m_pItem
  // itself has been set by CreatePages before the page was created.
  m_tabMethod.m_pItem = m_tabLayers.m_pItem = m_pItem;
  CreateEasyTable(this, &m_tabMethod, IDC_METHOD_GRID, 5);
  CreateEasyTable(this, &m_tabLayers, IDC_LAYER_GRID, 5);
  // The two-pile method splits its layers by its own rule when it is edited.
  if (m_pItem->m_nMethod != 11) {
    m_pItem->PrepareLayers();
    // The grid was filled from the layers as read; it shows those the
    // calculation will use.
    m_tabLayers.UpdateTable();
  }
  UpdateButtons();
  SetTip(*this, IDC_SPACING, "用于计算桩间距。");
  SetTip(*this, IDC_CAPACITY, "用于计算桩的承载力。");
  SetTip(*this, IDC_COMPOSITE_ANGLE, "用于计算复合地基压力扩散角。");
  SetTip(*this, IDC_COMPOSITE_MODULI, "用于计算复合地基的压缩模量。");
  return TRUE;
}

// Rereads both grids from the item and also runs UpdateButtons, which can write the item's formula
// choice. A refresh of this page is thus not purely a display step.
void CTreatMethodPage::Refresh() {
  m_tabMethod.UpdateTable();
  m_tabLayers.UpdateTable();
  UpdateButtons();
}

// Sets the formula for methods that admit only one: granular methods get 1, methods 3, 4, 5, 6 and
// 12 get 0. The granular test comes first and wins. A method in neither group keeps the formula it
// has, and a missing method object changes nothing.
void CTreatMethodPage::ForceCompositeFormula() {
  CTreatMethod* m = m_pItem->GetMethod();
  if (!m) return;
  const int i = m_pItem->m_nMethod;
  if (treat_tables::IsGranular(i)) m->m_nFormula = 1;
  else if (i == 3 || i == 4 || i == 5 || i == 6 || i == 12) m->m_nFormula = 0;
}

// Shows the helper buttons that suit the current method. Method 0 has the cushion angle alone;
// method 2 has spacing, moduli and composite angle; method 5 has capacity, moduli and composite
// angle.
void CTreatMethodPage::UpdateButtons() {
  const int i = m_pItem->m_nMethod;
  auto show = [&](UINT id, bool on) {
    if (CWnd* b = GetDlgItem(id)) b->ShowWindow(on ? SW_SHOW : SW_HIDE);
  };
  show(IDC_COMPOSITE_MODULI, i != 0);
  ForceCompositeFormula();
  show(IDC_CUSHION_ANGLE, i == 0);
  show(IDC_SPACING, i == 2 || i == 8);
  show(IDC_CAPACITY, i == 3 || i == 5 || i == 6);
  show(IDC_COMPOSITE_ANGLE, i != 0);
  // The single-spacing layout has a row less above the capacity row.
  if (i == 0) return;
  const CTreatMethod* m = m_pItem->GetMethod();
  // With layout 2 the button moves up by kCapacityLift to stay beside its row. The position is
  // worked out from kCapacityTop each time, so repeated refreshes do not add up.
  const int top = kCapacityTop - (m && m->m_nLayout == 2 ? kCapacityLift : 0);
  if (CWnd* b = GetDlgItem(IDC_CAPACITY)) b->MoveWindow(CRect(566, top, 620, top + 26));
}

// code selects the pile kind the dialog works on and pile tells which of the two piles it is for,
// 0 for the first. The dialog's result is not looked at, so callers refresh after a cancel too.
void CTreatMethodPage::RunCapacity(int code, int pile) {
  CPileCapacityDlg dlg(*m_pItem, code, this);
  dlg.m_nPile = pile;
  dlg.DoModal();
}

void CTreatMethodPage::OnCapacity() {
  const int m = m_pItem->m_nMethod;
  // Method 12 is accepted although UpdateButtons shows no capacity button for it: the grid's own
  // cell button, code 1153, leads here as well.
  if (m != 3 && m != 5 && m != 6 && m != 12) return;
  RunCapacity(m, 0);
  SendMessage(treat_tables::kDataChanged, 0, 0);
}

void CTreatMethodPage::OnSpacing() {
  if (m_pItem->m_nMethod != 2 && m_pItem->m_nMethod != 8) return;
  CPileSpacingDlg dlg(*m_pItem, this);
  dlg.DoModal();
  // The page's own handlers take both messages and forward them: the first redraws the sketch with
  // the new spacing, the second refreshes the pages and rederives the moduli.
  SendMessage(treat_tables::kSketchChanged, 0, 0);
  SendMessage(treat_tables::kDataChanged, 0, 0);
}

void CTreatMethodPage::OnCushionAngle() {
  if (m_pItem->m_nMethod != 0) return;
  CCushionAngleDlg dlg(*m_pItem, this);
  dlg.DoModal();
  // Only this page is refreshed; nothing goes to the main dialog, so neither the sketch nor the
  // other pages are touched.
  Refresh();
}

void CTreatMethodPage::OnCompositeAngles() {
  CTreatMethod* m = m_pItem->GetMethod();
  if (!m || m_pItem->m_nMethod == 0) return;
  std::array<float, CTreatSoilLayers::kRecords> angles{};
  // Marks the layer table as edited before the values are written, as the main dialog does for
  // changes arriving by message.
  m_tabLayers.m_bEdited = true;
  m->InitCompositeAngles(angles.data(), 1);
  // Starts as an empty range, so the loop copies nothing unless GetTreatedLayerRange sets one. A
  // range of 2 to 4 overwrites the angles of layers 2, 3 and 4 and leaves the others as entered.
  // The bounds are clamped to the method's layer array.
  int top = 0, bottom = -1;
  m->GetTreatedLayerRange(top, bottom);
  for (int i = std::max(top, 0); i <= bottom && i < CTreatMethod::kLayers; ++i)
    m->m_fTheta[static_cast<size_t>(i)] = angles[static_cast<size_t>(i)];
  m_tabLayers.UpdateTable();
}

void CTreatMethodPage::OnCompositeModuli() {
  if (!m_pItem->GetMethod() || m_pItem->m_nMethod == 0) return;
  m_tabLayers.m_bEdited = true;
  // Replaces whatever moduli the layers hold, typed ones included, with freshly derived ones.
  // NoteDerivedModuli then takes these as its reference, so from here on the moduli follow later
  // changes again.
  m_pItem->StoreCompositeModuli(m_pItem->DeriveCompositeModuli());
  if (m_pMain) m_pMain->NoteDerivedModuli();
  m_tabLayers.UpdateTable();
}

// Refreshes this page first, then lets the main dialog see the change. With a main dialog present
// the page is refreshed a second time, through RefreshPages.
LRESULT CTreatMethodPage::OnDataChanged(WPARAM wp, LPARAM lp) {
  Refresh();
  return Forward(treat_tables::kDataChanged, wp, lp);
}

LRESULT CTreatMethodPage::OnSketchChanged(WPARAM wp, LPARAM lp) { return Forward(treat_tables::kSketchChanged, wp, lp); }

// lParam carries the button's code and wParam the pressed cell, its two words giving the cell to
// which the edit returns. Code 1153 is the plain capacity button; codes 1 to 6 count only for the
// two-pile method 11. Other codes are ignored with 0.
LRESULT CTreatMethodPage::OnCellButton(WPARAM wp, LPARAM lp) {
  const int code = static_cast<int>(lp);
  // Every cell button gives the grid back with its edit on the pressed cell.
  auto handBack = [&] {
    if (m_pMain) m_pMain->m_sketchWnd.SetFocus();
    m_tabMethod.PutEditAt(static_cast<int>(HIWORD(wp)), static_cast<int>(LOWORD(wp)));
    m_tabMethod.Invalidate();
  };
  if (code == 1153) {
    OnCapacity();
    handBack();
    return 0;
  }
  if (code < 1 || code > 6 || m_pItem->m_nMethod != 11) return 0;
  static const int kKinds[3] = {3, 5, 6};
  // The codes run through the three kinds for the first pile, then again for the second. Code 3
  // gives kind 6 for pile 0; code 5 gives index 4 % 3 = 1, so kind 5 for pile 1.
  const int kind = kKinds[(code - 1) % 3], pile = code <= 3 ? 0 : 1;
  auto& multi = static_cast<CMultiPileMethod&>(*m_pItem->MethodObject(11));
  // The capacity is worked out on that kind's own object, with this pile's sizes.
  CTreatMethod& target = *m_pItem->MethodObject(kind);
  // This overwrites the sizes held by that kind's own object, so they are no longer the ones last
  // entered for it as a single method. The second pile reads m_nDiameter and m_fLambda1, but its
  // length comes from m_fLength2.
  target.m_nDiameter = pile == 0 ? multi.m_nDiameter1 : multi.m_nDiameter;
  target.m_fLambda1 = pile == 0 ? multi.m_fLambdaP1 : multi.m_fLambda1;
  target.m_fLength = pile == 0 ? multi.m_fLength1 : multi.m_fLength2;
  target.m_nCushionThick = multi.m_nCushionThick;
  // Set before the dialog opens, so that the method object already names the pile being worked on
  // while the capacity is calculated.
  multi.m_nCurrentPile = pile;
  RunCapacity(kind, pile);
  SendMessage(treat_tables::kDataChanged, 0, 0);
  handBack();
  return 0;
}

BEGIN_MESSAGE_MAP(CTreatFoundationPage, CDialog)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
ON_MESSAGE(treat_tables::kSketchChanged, OnSketchChanged)
END_MESSAGE_MAP()

void CTreatFoundationPage::BuildLayout(CDialogLayout& l) {
  BeginLayout(l);
  l.Place(CtlKind::Frame, IDC_FOUNDATION_GRID, "", CRect(0, 0, 620, 302));
  l.Place(CtlKind::Frame, IDC_LAYOUT_PICTURE, "", CRect(0, 308, 620, 502));
}

BOOL CTreatFoundationPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabFoundation.m_pItem = m_pItem;
  CreateEasyTable(this, &m_tabFoundation, IDC_FOUNDATION_GRID, 5);
  CreateDxfWnd(this, &m_layoutWnd, IDC_LAYOUT_PICTURE, SW_SHOW);
  Refresh();
  return TRUE;
}

void CTreatFoundationPage::Refresh() {
  m_tabFoundation.UpdateTable();
  UpdateLayoutPicture();
}

// Builds a new picture, hands it to the window and only then moves it into m_pLayout, which
// deletes the previous one. Moving it earlier would leave the window pointing at a deleted
// drawing. The raw pointer stays valid, since the move changes only the owner.
void CTreatFoundationPage::UpdateLayoutPicture() {
  auto picture = std::make_unique<CBase_SGT>();
  m_pItem->DrawLayoutPicture(*picture);
  treat_pictures::DrawSectionBeside(*m_pItem, *picture, 15.0f);
  m_layoutWnd.SetDxf(picture.get());
  m_pLayout = std::move(picture);
  if (m_layoutWnd.m_hWnd) m_layoutWnd.All();
}

LRESULT CTreatFoundationPage::OnDataChanged(WPARAM, LPARAM) {
  // Only this page depends on the foundation's own choices; the derived moduli still follow them.
  if (m_pMain) m_pMain->NoteDerivedModuli();
  // The message is not forwarded, so the other pages are not refreshed now. They reread the item
  // when their tab is chosen, through OnSelchangeTab.
  Refresh();
  return 0;
}

LRESULT CTreatFoundationPage::OnSketchChanged(WPARAM wp, LPARAM lp) { return Forward(treat_tables::kSketchChanged, wp, lp); }

BEGIN_MESSAGE_MAP(CTreatSoilPage, CDialog)
ON_BN_CLICKED(CTreatSoilPage::IDC_COMPRESS_DEPTH, OnCompressionDepth)
ON_BN_CLICKED(CTreatSoilPage::IDC_CORRECTION_TABLE, OnCorrectionTable)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
ON_MESSAGE(treat_tables::kSketchChanged, OnSketchChanged)
END_MESSAGE_MAP()

void CTreatSoilPage::BuildLayout(CDialogLayout& l) {
  BeginLayout(l);
  l.Place(CtlKind::Frame, IDC_SOIL_GRID, "", CRect(0, 0, 560, 212));
  l.Place(CtlKind::Button, IDC_COMPRESS_DEPTH, ">", CRect(566, 92, 620, 118));
  l.Place(CtlKind::Frame, IDC_SOIL_LAYERS, "", CRect(0, 216, 620, 352));
  l.Place(CtlKind::Frame, IDC_SOIL_BEARING, "", CRect(0, 356, 620, 472));
  l.Place(CtlKind::Button, IDC_CORRECTION_TABLE, "地基承载力修正系数表", CRect(0, 476, 232, 502));
}

BOOL CTreatSoilPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabSoil.m_pItem = m_tabSoilLayers.m_pItem = m_tabSoilBearing.m_pItem = m_pItem;
  CreateEasyTable(this, &m_tabSoil, IDC_SOIL_GRID, 5);
  CreateEasyTable(this, &m_tabSoilLayers, IDC_SOIL_LAYERS, 5);
  CreateEasyTable(this, &m_tabSoilBearing, IDC_SOIL_BEARING, 5);
  // The compressed zone is the engineer's own in a check.
  if (CWnd* b = GetDlgItem(IDC_COMPRESS_DEPTH)) b->EnableWindow(m_pItem->m_nTarget != 0);
  SetTip(*this, IDC_COMPRESS_DEPTH, "用于计算压缩层深度。");
  return TRUE;
}

void CTreatSoilPage::Refresh() {
  m_tabSoil.UpdateTable();
  m_tabSoilLayers.UpdateTable();
  m_tabSoilBearing.UpdateTable();
  if (CWnd* b = GetDlgItem(IDC_COMPRESS_DEPTH)) {
    b->EnableWindow(m_pItem->m_nTarget != 0);
    b->Invalidate();
  }
}

void CTreatSoilPage::OnCompressionDepth() {
  if (m_pItem->m_nTarget == 0) return;
  m_pItem->CalcCompressionDepth();
  // Only the cell showing the depth is repainted. No message is sent, so the other tables and the
  // main dialog do not react.
  m_tabSoil.InvalidateCell(CTreatSoilTable::kCompress, 2);
}

void CTreatSoilPage::OnCorrectionTable() {
  CBearingCorrectionDlg dlg(this);
  dlg.DoModal();
}

LRESULT CTreatSoilPage::OnDataChanged(WPARAM wp, LPARAM lp) { return Forward(treat_tables::kDataChanged, wp, lp); }
LRESULT CTreatSoilPage::OnSketchChanged(WPARAM wp, LPARAM lp) { return Forward(treat_tables::kSketchChanged, wp, lp); }

BEGIN_MESSAGE_MAP(CTreatCostPage, CDialog)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
ON_MESSAGE(treat_tables::kSketchChanged, OnSketchChanged)
END_MESSAGE_MAP()

void CTreatCostPage::BuildLayout(CDialogLayout& l) {
  BeginLayout(l);
  l.Place(CtlKind::Frame, IDC_COST_GRID, "", CRect(0, 0, 620, 282));
  l.Place(CtlKind::Frame, IDC_DRAWING_GRID, "", CRect(0, 286, 620, 502));
}

BOOL CTreatCostPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // As on the other pages, the item must be in place before the tables are created.
  m_tabCost.m_pItem = m_tabDrawing.m_pItem = m_pItem;
  CreateEasyTable(this, &m_tabCost, IDC_COST_GRID, 5);
  CreateEasyTable(this, &m_tabDrawing, IDC_DRAWING_GRID, 5);
  return TRUE;
}

void CTreatCostPage::Refresh() {
  m_tabCost.UpdateTable();
  m_tabDrawing.UpdateTable();
}

LRESULT CTreatCostPage::OnDataChanged(WPARAM wp, LPARAM lp) { return Forward(treat_tables::kDataChanged, wp, lp); }
LRESULT CTreatCostPage::OnSketchChanged(WPARAM wp, LPARAM lp) { return Forward(treat_tables::kSketchChanged, wp, lp); }

// ---- dialog ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTreatMainDlg, CDialog)
ON_BN_CLICKED(CTreatMainDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CTreatMainDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CTreatMainDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CTreatMainDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CTreatMainDlg::IDC_SHOW_DRAWING, OnShowDrawing)
ON_BN_CLICKED(CTreatMainDlg::IDC_SHOW_REPORT, OnShowReport)
ON_BN_CLICKED(CTreatMainDlg::IDC_TEMPLATE, OnSaveTemplate)
ON_BN_CLICKED(CTreatMainDlg::IDC_COMPOSITE_TOOL, OnCompositeTool)
ON_NOTIFY(TCN_SELCHANGE, CTreatMainDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
ON_MESSAGE(treat_tables::kSketchChanged, OnSketchChanged)
END_MESSAGE_MAP()

CTreatMainDlg::CTreatMainDlg(CTreatItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_base(baseName) {}

void CTreatMainDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "地基处理计算";
  l.absolute = true;
  l.size = CSize(1040, 632);
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(12, 14, 60, 34));
  // The edit is bound to m_strName by DoDataExchange. The text reaches the item only in the
  // handlers that call UpdateData(TRUE) and then copy it.
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(64, 12, 1028, 36));
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 44, 400, 580));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(408, 44, 1028, 74));
  // The menu reaches these; the buttons stay, out of sight, for the keyboard's and the scripts' sake.
  l.Place(CtlKind::Button, IDC_READ, "读数据", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_SAVE, "存数据", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_SHOW_DRAWING, "查简图", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_SHOW_REPORT, "查报表", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_TEMPLATE, "存模板", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_COMPOSITE_TOOL, "桩间距--置换率", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(844, 592, 934, 620));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(940, 592, 1028, 620));
}

void CTreatMainDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strName);
}

BOOL CTreatMainDlg::OnInitDialog() {
  // Copied before the base call, whose data exchange fills the description box from m_strName.
  m_strName = m_item.m_strName;
  CDialog::OnInitDialog();
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_SHOW_DRAWING, IDC_SHOW_REPORT, IDC_TEMPLATE, IDC_COMPOSITE_TOOL})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  treat_pictures::InstallPictures();
  m_tab.SetMinTabWidth(10);
  CreateDxfWnd(this, &m_sketchWnd, IDC_SKETCH, SW_SHOW);
  CreatePages();
  // Last, so that the pages placed above move down with the rest.
  CMenu menu;
  // Each entry uses the id of a button, so a menu choice arrives at the same handler as a click on
  // that button.
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", IDC_READ},
                   {"数据存盘到文件", IDC_SAVE},
                   {"查看计算图形结果", IDC_SHOW_DRAWING},
                   {"查看计算报表结果", IDC_SHOW_REPORT},
                   {"计算", IDC_CALC},
                   {"桩间距--置换率计算", IDC_COMPOSITE_TOOL},
                   {"将此例题加入模板库", IDC_TEMPLATE},
                   {"返回", IDC_RETURN}}}});
  SetMenu(&menu);
  // The reference for NoteDerivedModuli. It is taken after CreatePages because the method page
  // prepares the layers while it is being created.
  m_derivedModuli = m_item.DeriveCompositeModuli();
  RedrawSketch();
  return TRUE;
}

void CTreatMainDlg::CreatePages() {
  for (CTreatPage* p : std::initializer_list<CTreatPage*>{&m_methodPage, &m_foundationPage, &m_soilPage, &m_costPage}) {
    // Item and main dialog are set before Create, since the page's OnInitDialog dereferences
    // m_pItem and hands it to its tables.
    p->m_pItem = &m_item;
    p->m_pMain = this;
    p->Create(this);
    p->ShowWindow(SW_HIDE);
  }
  // The item chooses the tab order: 1 puts foundation and soil before the treatment method, any
  // other value starts with the method. Tab numbers therefore do not identify a page; use Page()
  // or the page members.
  if (m_item.m_nTabOrder == 1) {
    AddPage("基础", &m_foundationPage);
    AddPage("土层", &m_soilPage);
    AddPage("地基处理", &m_methodPage);
  } else {
    AddPage("地基处理", &m_methodPage);
    AddPage("基础", &m_foundationPage);
    AddPage("土层", &m_soilPage);
  }
  AddPage("造价、工期及其它", &m_costPage);
  for (int t = 0; t < m_nPages; ++t) {
    m_tab.InsertItem(t, m_pages[static_cast<size_t>(t)].name);
    m_pages[static_cast<size_t>(t)].page->MoveWindow(CRect(kPageLeft, kPageTop, kPageRight, kPageBottom));
  }
  // The dialog's own controls stand over the pages.
  for (CWnd* c : GetChildren())
    if (c->m_hWnd && !dynamic_cast<CTreatPage*>(c)) c->m_hWnd->raise();
  m_tab.SetCurSel(0);
  // The first page is shown directly here, without counting on SetCurSel to trigger
  // OnSelchangeTab.
  if (CTreatPage* first = Page(0)) first->ShowWindow(SW_SHOW);
}

void CTreatMainDlg::AddPage(const char* name, CTreatPage* page) {
  // Pages beyond kMaxPages are dropped silently, so a new tab may need that limit raised. The
  // terminator is written explicitly because strncpy adds none when the name fills the whole
  // length.
  if (m_nPages >= kMaxPages) return;
  PageEntry& e = m_pages[static_cast<size_t>(m_nPages++)];
  std::strncpy(e.name, name, kPageNameLength);
  e.name[kPageNameLength] = '\0';
  e.page = page;
}

void CTreatMainDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  for (int t = 0; t < m_nPages; ++t) Page(t)->ShowWindow(SW_HIDE);
  const int tab = m_tab.GetCurSel();
  if (CTreatPage* p = Page(tab)) p->ShowWindow(SW_SHOW);
  // The newly shown page is reread because changes on the foundation page do not refresh the
  // others.
  RefreshPage(tab);
  RedrawSketch();
  if (result) *result = 0;
}

void CTreatMainDlg::RefreshPage(int tab) {
  if (CTreatPage* p = Page(tab)) p->Refresh();
}

void CTreatMainDlg::RefreshPages() {
  m_methodPage.Refresh();
  m_soilPage.Refresh();
  m_foundationPage.Refresh();
  m_costPage.Refresh();
}

// Keeps derived moduli up to date without overwriting typed ones. If the layers still hold the
// last derived set, say 8, and the new result is 9, they become 9. If the engineer has typed 10,
// it stays. The reference moves to 9 in both cases.
void CTreatMainDlg::NoteDerivedModuli() {
  const CTreatItem::CompositeModuli now = m_item.DeriveCompositeModuli();
  if (m_item.HoldsCompositeModuli(m_derivedModuli)) m_item.StoreCompositeModuli(now);
  m_derivedModuli = now;
}

LRESULT CTreatMainDlg::OnDataChanged(WPARAM, LPARAM) {
  // Set first, so that the layer table already counts as edited when RefreshPages updates it.
  m_methodPage.m_tabLayers.m_bEdited = true;
  NoteDerivedModuli();
  RefreshPages();
  return 0;
}

LRESULT CTreatMainDlg::OnSketchChanged(WPARAM, LPARAM) {
  m_methodPage.m_tabLayers.m_bEdited = true;
  RedrawSketch();
  return 0;
}

void CTreatMainDlg::RedrawSketch() {
  // The window keeps pointing at the old drawing until the new one is ready.
  auto sketch = std::make_unique<CBase_SGT>();
  sketch->New_MemDxf();
  sketch->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  sketch->Write_Tables();
  SetTreatPenSizes(*sketch);
  m_item.DrawSketch(*sketch);
  m_sketchWnd.SetDxf(sketch.get());
  // Deletes the old drawing, which the window no longer uses. m_pSketch must stay alive while
  // shown, and OnCalculate passes this same drawing on to the report.
  m_pSketch = std::move(sketch);
  ++m_nSketches;
  if (m_sketchWnd.m_hWnd) m_sketchWnd.All();
}

void CTreatMainDlg::OnCompositeTool() {
  CCompositeToolDlg dlg(this);
  dlg.DoModal();
}

void CTreatMainDlg::OnReturn() {
  // A failed exchange keeps the dialog open and leaves the item's description untouched.
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  EndDialog(IDOK);
}

namespace {
// Returns an empty string when the chooser is cancelled, which callers take as nothing to do.
// Opening demands an existing file; saving asks before overwriting one.
CString AskFile(BOOL open, CWnd* owner) {
  CFileDialog dlg(open, nullptr, "*.GQTX", open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  kFilter, owner);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}
}  // namespace

void CTreatMainDlg::OnReadData() {
  const CString path = AskFile(TRUE, this);
  if (path.IsEmpty()) return;
  std::string p = path.GetString();
  if (!m_item.LoadData(p.data())) return;  // the item has said what it refused and kept its values
  m_item.LinkMembers();
  // The item's result files keep the names of the item being edited.
  if (!m_base.empty()) {
    // The description is held across SetFileName and put back, so that only the file names return
    // to the base name and the text just read from the file is kept.
    const CString name = m_item.m_strName;
    m_item.SetFileName(m_base.c_str());
    m_item.m_strName = name;
  }
  m_strName = m_item.m_strName;
  UpdateData(FALSE);
  RefreshPages();
  RedrawSketch();
  if (m_sketchWnd.m_hWnd) m_sketchWnd.All();
}

void CTreatMainDlg::OnSaveData() {
  // A cancelled chooser leaves the item as it was, description too.
  const CString path = AskFile(FALSE, this);
  if (path.IsEmpty()) return;
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  std::string p = path.GetString();
  const int saved = m_item.SaveData(p.data());
  // Done whether or not the save worked, so a failed write does not leave the item tied to the
  // chosen file. The message follows afterwards.
  if (!m_base.empty()) {
    const CString name = m_item.m_strName;
    m_item.SetFileName(m_base.c_str());
    m_item.m_strName = name;
  }
  if (!saved) AfxMessageBox("数据文件写不进 : " + path, MB_OK | MB_ICONWARNING);
}

// Looking at the results takes nothing typed into the dialog: only 返回, the
// saves and 计算 take the description.
void CTreatMainDlg::OnShowDrawing() {
  EndDialog(IDOK);
  ShowItemDrawing(&m_item);
}

void CTreatMainDlg::OnShowReport() {
  // The report is opened before the dialog ends; without a report pane the dialog simply closes.
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
  EndDialog(IDOK);
}

void CTreatMainDlg::OnSaveTemplate() {
  if (!UpdateData(TRUE)) return;
  // Stored first, so that the item carries the current description when the frame adds it to the
  // library. The dialog stays open.
  m_item.m_strName = m_strName;
  if (CBaseMFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(0);
}

void CTreatMainDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  if (m_item.m_nMethod == 11) {
    auto& multi = static_cast<CMultiPileMethod&>(*m_item.MethodObject(11));
    // The two-pile method takes the longer of its piles as its overall length: 12 and 8 give 12.
    // It is refreshed here because either length may have been edited since the last run.
    multi.m_fLength = std::max(multi.m_fLength1, multi.m_fLength2);
  }
  if (!m_base.empty()) {
    const CString name = m_item.m_strName;
    m_item.SetFileName(m_base.c_str());
    m_item.m_strName = name;
  }
  tell_error(-8899, "");
  // The new book and drawings replace the item's previous ones only as a whole set.
  CItemCalculation calc;
  // Without a base name the results are named after the description just taken from the dialog.
  calc.baseName = m_base.empty() ? m_item.m_strName.GetString() : m_base.c_str();
  calc.dialog = this;
  calc.limits = [this] { return grout::TreatLimits(m_item); };
  const bool done = CalculateItemResults(calc, [this] {
    CWaitCursor wait;
    // The sketch the engineer looked at is the one the book shows.
    if (m_item.Calculate(G_strWorkPath, m_pSketch.get()) != 0) return false;
    return FinishTreatBook(G_strWorkPath + m_item.GetRtfFileName(0));
  });
  // After a failed run the dialog stays open with the entries intact, so the engineer can correct
  // them and try again.
  if (!done) return;
  // The finished book from the item's own folder, where the set now stands.
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
  // The item's window offers its book first again, without acting on the choice.
  if (CBaseMFrame* frame = GetMainFrame())
    if (auto* child = dynamic_cast<CSplitterFrame*>(frame->MDIGetActive()))
      if (auto* results = dynamic_cast<CComboBox*>(child->m_wndBar.GetDlgItem(static_cast<int>(Module().contentComboId))))
        results->SetCurSel(0);
  // Ends with 0, not IDOK, so the caller of RunTreatMainDialog can tell a completed calculation
  // from a plain return.
  EndDialog(0);
}

// Opens the calculated book, expands its script blocks and saves it back to the same path. Returns
// false if the book cannot be read or written, which makes the whole calculation count as failed.
bool FinishTreatBook(const CString& path) {
  auto finish = [&path](CBbView& view) {
    if (!view.OpenReportFile(path)) {
      tell_error1(301, "错误：计算书%s读不出！", path.GetString());
      return false;
    }
    view.ExpandScriptBlocks();
    return view.SaveReportFile(path) != 0;
  };
  if (CBbView* view = CurrentReportView()) return finish(*view);
  // No report pane open (a script's run): a pane of its own does the same.
  // The view goes with its holder's window and leaves the document before it is deleted.
  auto doc = std::make_unique<CBbDoc>();
  CWnd holder;
  holder.Create(nullptr, "book", 0, CRect(0, 0, 600, 400), nullptr, 0);
  CCreateContext ctx;
  ctx.m_pCurrentDoc = doc.get();
  auto* view = new CBbView;
  view->Create(nullptr, "", WS_CHILD, CRect(0, 0, 600, 400), &holder, 1, &ctx);
  const bool done = finish(*view);
  // A view makes itself the current report pane; this one is gone with its holder.
  G_pBbView = nullptr;
  return done;
}

// Blocks until the dialog closes. The item is edited in place, so the caller must keep it alive
// throughout and finds the changes in it whatever the result.
int RunTreatMainDialog(CTreatItem& item, const std::string& baseName, CWnd* owner) {
  CTreatMainDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
