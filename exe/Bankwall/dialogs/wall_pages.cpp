// The tab pages of the design dialog.
#include "dialogs/WallPages.h"

#include <algorithm>
#include <memory>

#include "dialogs/AddedForceDlgs.h"
#include "dialogs/WallDesignDlg.h"
#include "drawkit3d/gui/easytable.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_lizhu_jd.h"

BEGIN_MESSAGE_MAP(COverallStabilityPage, ETSLayoutDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

namespace {

// The page's own border and its grid pane's, both 5.
constexpr int kBorder = 10;

// A page is a borderless child laid out at absolute places, its grids' panes among them.
void PageFrame(CDialogLayout& l, CSize size, const UINT* ids, int n, const CRect* grids) {
  l.child = true;
  l.absolute = true;
  l.size = size;
  for (int i = 0; i < n; ++i) l.Place(CtlKind::Frame, ids[i], "", grids[i]);
}

// The page's grids on the wall, each made over its pane.
template <class GridOf>
void CreateGrids(CDialog* page, CJPDTQ_Base* model, const UINT* ids, int n, GridOf grid) {
  for (int i = 0; i < n; ++i) {
    bankwall::Family(grid(i))->m_pModel = model;
    CreateEasyTable(page, grid(i), ids[i], 5);
  }
}

// Places the page's grids on their panes, then gives each its two columns half and half.
template <class GridOf>
void LayOutGrids(CDialog* page, const UINT* ids, int n, GridOf grid) {
  for (int i = 0; i < n; ++i) MoveTabToBtn(ids[i], page, grid(i));
  for (int i = 0; i < n; ++i) {
    CEasyTableWnd* t = grid(i);
    if (!t->m_hWnd) continue;
    CRect area;
    t->GetClientRect(&area);
    bankwall::Family(t)->SetLiePos(area.Width() / 2, area.Width());
    t->UpdateTable();
  }
}

// One pane of a page stacked from the top: the gap above it and its own height; a height of
// 0 takes an even share of what the fixed panes leave, the lowest shares a pixel each of the rest.
struct Stacked {
  UINT id;
  int gap;
  int height;
};

// The panes' rectangles down a page of that size, each as wide as the page.
std::vector<CRect> Stack(CSize page, const std::vector<Stacked>& panes) {
  int fixed = 0, shares = 0;
  for (const Stacked& p : panes) fixed += p.gap + p.height, shares += p.height == 0;
  const int room = std::max(0, static_cast<int>(page.cy) - 2 * kBorder - fixed);
  std::vector<CRect> r;
  int y = kBorder, shared = 0;
  for (const Stacked& p : panes) {
    y += p.gap;
    int h = p.height;
    if (h == 0) h = room / shares + (shares - ++shared < room % shares ? 1 : 0);
    r.emplace_back(kBorder, y, std::max(kBorder, static_cast<int>(page.cx) - kBorder), y + h);
    y += h;
  }
  return r;
}

// The page's layout: its panes one under the other, each with the gap above it; a pane with a
// height keeps its placeholder's, the others share the rest.
void StackLayout(ETSLayoutDialog& page, const std::vector<Stacked>& panes) {
  ETSLayoutDialog::CPane root = page.CreateRoot(ETSLayoutDialog::VERTICAL, kBorder);
  for (const Stacked& p : panes) {
    if (p.gap != 0) root->Space(p.gap);
    root->Item(p.id, p.height > 0 ? ETSLayoutDialog::KEEP_HEIGHT : ETSLayoutDialog::GREEDY);
  }
}

// A basic page's grids onto their panes, then their columns from the widths they are shown
// at; the general grid keeps its own columns.
template <class GridOf>
void FitBasicGrids(CDialog* page, const UINT* ids, int n, GridOf grid) {
  for (int i = 0; i < n; ++i)
    if (CEasyTableWnd* t = grid(i); t && t->m_hWnd) MoveTabToBtn(ids[i], page, t);
  for (int i = 0; i < n; ++i) {
    CEasyTableWnd* t = grid(i);
    if (!t || !t->m_hWnd) continue;
    CRect area;
    t->GetClientRect(&area);
    bankwall::Family(t)->SetLiePos(area.Width() / 2, area.Width());
    t->UpdateTable();
  }
}

// The page a size the panes can be stacked in before the dialog places it.
const CSize kPageSize(736, 512);
// The placeholders' own heights of the panes that keep them.
constexpr int kGeneralHeight = 64, kAnchoredDimensionHeight = 204;

// The cell buttons of both basic pages: the footing dialog, or the embedment depth asked for
// and the engineer put back into the depth's cell whether or not the form was confirmed.
template <class Ask>
LRESULT AnswerCellButton(CDialog* page, CJPDTQ_Base* model, CWallDimensionTable& dimension, WPARAM cell,
                         LPARAM button, Ask ask) {
  if (button == bankwall::kFootingButton) {
    if (!model) return 0;
    // The grid edits the wall directly: edits before "取消" stay, only "确定" refreshes.
    CFootingDlg dlg;
    dlg.m_pModel = model;
    if (dlg.DoModal() == IDOK) page->SendMessage(bankwall::kSketchUpdate, 0, 0);
  } else if (button == bankwall::kEmbedmentButton) {
    ask();
    if (dimension.m_hWnd) dimension.MoveEdit(HIWORD(cell), LOWORD(cell));
    page->SendMessage(bankwall::kSketchUpdate, 0, 0);
    dimension.UpdateTable();
  }
  return 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWallBasicPage, ETSLayoutDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

namespace {

constexpr UINT kBasicIds[CWallBasicPage::kGrids] = {CWallBasicPage::IDC_GENERAL, CWallBasicPage::IDC_DIMENSION,
                                                   CWallBasicPage::IDC_MATERIAL};

// General data at its own height, then the dimensions and the materials sharing the rest,
// the materials overlapping the dimensions by 5.
const std::vector<Stacked> kBasicPanes = {{CWallBasicPage::IDC_GENERAL, 0, kGeneralHeight},
                                          {CWallBasicPage::IDC_DIMENSION, 10, 0},
                                          {CWallBasicPage::IDC_MATERIAL, -5, 0}};

}  // namespace

CEasyTableWnd* CWallBasicPage::Grid(int i) {
  CEasyTableWnd* const grids[kGrids] = {&m_tabGeneral, &m_tabDimension, &m_tabMaterial};
  return i >= 0 && i < kGrids ? grids[i] : nullptr;
}

void CWallBasicPage::BuildLayout(CDialogLayout& l) {
  const std::vector<CRect> r = Stack(kPageSize, kBasicPanes);
  PageFrame(l, kPageSize, kBasicIds, kGrids, r.data());
}

BOOL CWallBasicPage::OnInitDialog() {
  ETSLayoutDialog::OnInitDialog();
  CreateGrids(this, m_pModel, kBasicIds, kGrids, [this](int i) { return Grid(i); });
  StackLayout(*this, kBasicPanes);
  UpdateLayout();
  return TRUE;
}

void CWallBasicPage::UpdateTables() {
  for (int i = 0; i < kGrids; ++i) Grid(i)->UpdateTable();
}

LRESULT CWallBasicPage::OnRefresh(WPARAM, LPARAM) {
  UpdateTables();
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kTableUpdate, 0, 0);
  return 0;
}

LRESULT CWallBasicPage::OnDataChanged(WPARAM, LPARAM) {
  UpdateTables();
  if (CWnd* dialog = GetParent()) {
    dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
    dialog->SendMessage(bankwall::kTableUpdate, 0, 0);
  }
  return 0;
}

LRESULT CWallBasicPage::OnCellButton(WPARAM cell, LPARAM button) {
  return AnswerCellButton(this, m_pModel, m_tabDimension, cell, button, [this] {
    CAnchoredBasicPage asker;
    asker.m_pModel = m_pModel;
    asker.AskEmbedmentDepth();
  });
}

void CWallBasicPage::Relayout() {
  // A hidden window hears of its new size only when it is shown: the page lays itself out here.
  UpdateLayout();
  FitBasicGrids(this, kBasicIds, kGrids, [this](int i) { return Grid(i); });
}

BEGIN_MESSAGE_MAP(CAnchoredBasicPage, ETSLayoutDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

namespace {

constexpr UINT kAnchoredIds[CAnchoredBasicPage::kGrids] = {
    CAnchoredBasicPage::IDC_GENERAL, CAnchoredBasicPage::IDC_DIMENSION, CAnchoredBasicPage::IDC_ANCHOR_ROWS,
    CAnchoredBasicPage::IDC_MATERIAL, CAnchoredBasicPage::IDC_PLATE};

// The panes of the wall's type code, from the top: the pile-row wall's dimensions take all
// the room under its general data; the lattice and plate-rib walls keep the dimensions at
// their own height and share the rest between their two lists below.
std::vector<Stacked> AnchoredPanes(int code) {
  using P = CAnchoredBasicPage;
  switch (code) {
    case 13:
      return {{P::IDC_GENERAL, 0, kGeneralHeight}, {P::IDC_DIMENSION, 10, kAnchoredDimensionHeight},
              {P::IDC_ANCHOR_ROWS, -5, 0}, {P::IDC_MATERIAL, -5, 0}};
    case 15:
      return {{P::IDC_GENERAL, 0, kGeneralHeight}, {P::IDC_DIMENSION, 10, kAnchoredDimensionHeight},
              {P::IDC_MATERIAL, -5, 0}, {P::IDC_PLATE, -5, 0}};
    default:
      return {{P::IDC_GENERAL, 0, kGeneralHeight}, {P::IDC_DIMENSION, 10, 0}};
  }
}

}  // namespace

int CAnchoredBasicPage::TypeCode() const { return m_pModel ? m_pModel->m_nType : 0; }

CEasyTableWnd* CAnchoredBasicPage::Grid(int i) {
  const int code = TypeCode();
  switch (i) {
    case 0: return &m_tabGeneral;
    case 1: return &m_tabDimension;
    case 2: return code == 13 ? &m_tabAnchorRows : nullptr;
    case 3: return code == 13 || code == 15 ? &m_tabMaterial : nullptr;
    case 4: return code == 15 ? &m_tabPlate : nullptr;
    default: return nullptr;
  }
}

void CAnchoredBasicPage::BuildLayout(CDialogLayout& l) {
  const std::vector<Stacked> panes = AnchoredPanes(TypeCode());
  const std::vector<CRect> r = Stack(kPageSize, panes);
  std::vector<UINT> ids;
  for (const Stacked& p : panes) ids.push_back(p.id);
  PageFrame(l, kPageSize, ids.data(), static_cast<int>(ids.size()), r.data());
}

BOOL CAnchoredBasicPage::OnInitDialog() {
  ETSLayoutDialog::OnInitDialog();
  for (int i = 0; i < kGrids; ++i)
    if (CEasyTableWnd* t = Grid(i)) CreateGrids(this, m_pModel, &kAnchoredIds[i], 1, [t](int) { return t; });
  StackLayout(*this, AnchoredPanes(TypeCode()));
  UpdateLayout();
  return TRUE;
}

void CAnchoredBasicPage::UpdateTables() {
  for (int i = 0; i < kGrids; ++i)
    if (CEasyTableWnd* t = Grid(i)) t->UpdateTable();
}

LRESULT CAnchoredBasicPage::OnRefresh(WPARAM, LPARAM) {
  UpdateTables();
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kTableUpdate, 0, 0);
  return 0;
}

LRESULT CAnchoredBasicPage::OnDataChanged(WPARAM, LPARAM) {
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  return 0;
}

LRESULT CAnchoredBasicPage::OnCellButton(WPARAM cell, LPARAM button) {
  return AnswerCellButton(this, m_pModel, m_tabDimension, cell, button, [this] { AskEmbedmentDepth(); });
}

void CAnchoredBasicPage::Relayout() {
  UpdateLayout();
  FitBasicGrids(this, kAnchoredIds, kGrids, [this](int i) { return Grid(i); });
}

float CAnchoredBasicPage::CalcEmbedmentDepth(int method) {
  auto* w = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pModel);
  if (!w) return 0.1f;
  w->JPTuCengLayer_to_DTQTuCeng_QGSD();
  // The depth is searched with excavation stages and Rankine pressure, the method standing in
  // the active-pressure flag; the wall gets these three back, its layers stay as converted.
  const int stages = w->m_bKaoLvGongKuang, pressure = w->m_nTuYaLiMethod, active = w->m_nTuYaLiFangFa;
  w->m_bKaoLvGongKuang = 1;
  w->m_nTuYaLiMethod = JP_LANGKEN;
  w->m_nTuYaLiFangFa = method;
  float depth = 0.1f;
  const int n = std::clamp(w->m_nZuHeNum, 0, CDTQ_Base::kMaxZuHe);
  for (int i = 0; i < n; ++i) {
    auto jd = std::make_unique<CJP_LiZhuJiSuan_JD>();
    jd->m_pMaoGan = w;
    jd->Ini_Data();
    jd->SetCalState(1, i, method);
    const float d = jd->Cal_QianGuDeep();
    if (i == 0 || d >= depth) depth = d;
  }
  if (n > 0) depth = std::clamp(depth, 0.1f, 50.0f);
  w->m_bKaoLvGongKuang = stages, w->m_nTuYaLiMethod = pressure, w->m_nTuYaLiFangFa = active;
  return depth;
}

float CAnchoredBasicPage::AskEmbedmentDepth() {
  auto* w = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pModel);
  if (!w) return 0;
  CEasyInput form(120, 130);
  static const char* const kMethods[] = {"静力平衡法", "等值梁法"};
  int& method = w->m_LiZhu.m_nQianGuMethod;
  method = std::clamp(method, 0, 1);
  form.AddText(1, 1, "嵌固深度计算方法");
  form.AddInt(1, 2, &method, 2, kMethods);
  form.AddText(2, 1, "嵌固深度增大系数ξ");
  form.AddText(2, 2, "%.3f", bankwall::EmbedmentFactor(*w));
  if (form.DoInput("嵌固深度计算", 1, 1, 0) == 1) w->m_LiZhu.m_fHd = CalcEmbedmentDepth(method);
  return w->m_LiZhu.m_fHd;
}

BOOL COverallStabilityPage::CreateOver(CWnd* dialog, const CRect& area) {
  m_size = CSize(area.Width(), area.Height());
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void COverallStabilityPage::BuildLayout(CDialogLayout& l) {
  const UINT id = IDC_GRID;
  const CRect pane(kBorder, kBorder, m_size.cx - kBorder, m_size.cy - kBorder);
  PageFrame(l, m_size, &id, 1, &pane);
}

BOOL COverallStabilityPage::OnInitDialog() {
  ETSLayoutDialog::OnInitDialog();
  m_tabStability.m_pModel = m_pModel;
  CreateEasyTable(this, &m_tabStability, IDC_GRID, 5);
  CPane grid = NewPane(VERTICAL, kBorder / 2);
  grid->Item(IDC_GRID);
  CreateRoot(VERTICAL, kBorder / 2)->Add(grid);
  UpdateLayout();
  return TRUE;
}

LRESULT COverallStabilityPage::OnRefresh(WPARAM, LPARAM) {
  m_tabStability.UpdateTable();
  return 0;
}

LRESULT COverallStabilityPage::OnDataChanged(WPARAM, LPARAM) {
  m_tabStability.UpdateTable();
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  return 0;
}

void COverallStabilityPage::Relayout() {
  // A hidden window hears of its new size only when it is shown: the page lays itself out here.
  UpdateLayout();
  MoveTabToBtn(IDC_GRID, this, &m_tabStability);
  if (!m_tabStability.m_hWnd) return;
  CRect area;
  m_tabStability.GetClientRect(&area);
  // The grid itself caps the label column at 180 and keeps the value column at least that wide.
  m_tabStability.SetLiePos(area.Width() / 2, area.Width());
  m_tabStability.UpdateTable();
}

BEGIN_MESSAGE_MAP(CRockSoilPage, ETSLayoutDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
END_MESSAGE_MAP()

CEasyTableWnd* CRockSoilPage::Grid(int i) {
  CEasyTableWnd* const grids[kGrids] = {&m_tabSlopeCount, &m_tabBackSlope, &m_tabSlopeLoad, &m_tabFaceSlope,
                                        &m_tabRockSoil,   &m_tabStrata,    &m_tabFoundation};
  return i >= 0 && i < kGrids ? grids[i] : nullptr;
}

namespace {

// One column down the page: the slope-line count, the back-side slope lines and their loads at
// their own heights, then the face-side slope lines, the rock/soil kind, the strata and the
// foundation sharing the rest; 10 apart between the slope lines and the ground, else
// overlapping by 5.
const std::vector<Stacked> kRockSoilPanes = {
    {CRockSoilPage::kGridIds[0], 0, 48},  {CRockSoilPage::kGridIds[1], -5, 110}, {CRockSoilPage::kGridIds[2], -5, 90},
    {CRockSoilPage::kGridIds[3], -5, 0},  {CRockSoilPage::kGridIds[4], 10, 0},   {CRockSoilPage::kGridIds[5], -5, 0},
    {CRockSoilPage::kGridIds[6], -5, 0}};

}  // namespace

BOOL CRockSoilPage::CreateOver(CWnd* dialog, const CRect& area) {
  m_size = CSize(area.Width(), area.Height());
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void CRockSoilPage::BuildLayout(CDialogLayout& l) {
  const std::vector<CRect> r = Stack(m_size, kRockSoilPanes);
  PageFrame(l, m_size, kGridIds, kGrids, r.data());
}

BOOL CRockSoilPage::OnInitDialog() {
  ETSLayoutDialog::OnInitDialog();
  CreateGrids(this, m_pModel, kGridIds, kGrids, [this](int i) { return Grid(i); });
  StackLayout(*this, kRockSoilPanes);
  UpdateLayout();
  return TRUE;
}

void CRockSoilPage::UpdateTables() {
  for (int i = 0; i < kGrids; ++i) Grid(i)->UpdateTable();
}

LRESULT CRockSoilPage::OnRefresh(WPARAM, LPARAM) {
  UpdateTables();
  return 0;
}

LRESULT CRockSoilPage::OnDataChanged(WPARAM, LPARAM) {
  UpdateTables();
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  return 0;
}

void CRockSoilPage::Relayout() {
  UpdateLayout();
  LayOutGrids(this, kGridIds, kGrids, [this](int i) { return Grid(i); });
}

BEGIN_MESSAGE_MAP(CAnchorPage, ETSLayoutDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
END_MESSAGE_MAP()

namespace {

constexpr UINT kAnchorGridIds[4] = {CAnchorPage::IDC_COUNT, CAnchorPage::IDC_ROWS, CAnchorPage::IDC_STAGE_OPTION,
                                    CAnchorPage::IDC_STAGES};

// The anchor count and the anchor rows at their own heights, the stage options and the stages
// 10 under them sharing the rest.
const std::vector<Stacked> kAnchorPanes = {{CAnchorPage::IDC_COUNT, 0, 28},
                                           {CAnchorPage::IDC_ROWS, -5, 250},
                                           {CAnchorPage::IDC_STAGE_OPTION, 10, 0},
                                           {CAnchorPage::IDC_STAGES, -5, 0}};

}  // namespace

CEasyTableWnd* CAnchorPage::Grid(int i) {
  CEasyTableWnd* const grids[4] = {&m_tabAnchorCount, &m_tabAnchorRows, &m_tabStageOption, &m_tabStages};
  return i >= 0 && i < 4 ? grids[i] : nullptr;
}

BOOL CAnchorPage::CreateOver(CWnd* dialog, const CRect& area) {
  m_size = CSize(area.Width(), area.Height());
  if (!Create(dialog)) return FALSE;
  MoveWindow(area);
  return TRUE;
}

void CAnchorPage::BuildLayout(CDialogLayout& l) {
  const std::vector<CRect> r = Stack(m_size, kAnchorPanes);
  PageFrame(l, m_size, kAnchorGridIds, 4, r.data());
}

BOOL CAnchorPage::OnInitDialog() {
  ETSLayoutDialog::OnInitDialog();
  CreateGrids(this, m_pModel, kAnchorGridIds, 4, [this](int i) { return Grid(i); });
  StackLayout(*this, kAnchorPanes);
  UpdateLayout();
  return TRUE;
}

void CAnchorPage::UpdateTables() {
  m_tabAnchorCount.UpdateTable();
  m_tabStageOption.UpdateTable();
  m_tabStages.UpdateTable();
  m_tabAnchorRows.UpdateTable();
}

LRESULT CAnchorPage::OnRefresh(WPARAM w, LPARAM) {
  // A cell that changes the sketch tells so with 1001: the dialog redraws before the rows move.
  if (w == bankwall::kAnchorsChanged)
    if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, w, reinterpret_cast<LPARAM>(this));
  UpdateTables();
  return 0;
}

LRESULT CAnchorPage::OnDataChanged(WPARAM, LPARAM) {
  if (CWnd* dialog = GetParent()) dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  return 0;
}

void CAnchorPage::Relayout() {
  UpdateLayout();
  LayOutGrids(this, kAnchorGridIds, 4, [this](int i) { return Grid(i); });
}

BEGIN_MESSAGE_MAP(CLoadsPage, ETSLayoutDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_TABLE_CURROW, OnRowSelected)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
ON_BN_CLICKED(CLoadsPage::IDC_CUSTOM_LOADS, OnCustomLoads)
ON_BN_CLICKED(CLoadsPage::IDC_SEISMIC, OnSeismic)
END_MESSAGE_MAP()

CEasyTableWnd* CLoadsPage::Grid(int i) {
  CEasyTableWnd* const grids[kGrids] = {&m_tabLateral, &m_tabKo, &m_tabZuHeCount, &m_tabZuHe, &m_tabZuHeLoads};
  return i >= 0 && i < kGrids ? grids[i] : nullptr;
}

namespace {

// The button row, then the pressure settings, the rest coefficients and the combination count
// at their own heights, the combination list and the loads of the combination chosen in it
// sharing the rest.
constexpr int kButtonHeight = 28, kButtonWidth = 120;
const std::vector<Stacked> kLoadsPanes = {{CLoadsPage::kGridIds[0], kButtonHeight + 5, 128},
                                          {CLoadsPage::kGridIds[1], -5, 76},
                                          {CLoadsPage::kGridIds[2], 10, 26},
                                          {CLoadsPage::kGridIds[3], -5, 0},
                                          {CLoadsPage::kGridIds[4], -5, 0}};
const CRect kCustomLoads(kBorder, kBorder, kBorder + kButtonWidth, kBorder + kButtonHeight);
const CRect kSeismic(kCustomLoads.right + 10, kBorder, kCustomLoads.right + 10 + kButtonWidth, kBorder + kButtonHeight);

}  // namespace

void CLoadsPage::BuildLayout(CDialogLayout& l) {
  const std::vector<CRect> r = Stack(kPageSize, kLoadsPanes);
  PageFrame(l, kPageSize, nullptr, 0, nullptr);
  l.Place(CtlKind::Button, IDC_CUSTOM_LOADS, "自定义荷载", kCustomLoads);
  l.Place(CtlKind::Button, IDC_SEISMIC, "地震参数", kSeismic);
  for (int i = 0; i < kGrids; ++i) l.Place(CtlKind::Frame, kGridIds[i], "", r[static_cast<size_t>(i)]);
}

BOOL CLoadsPage::OnInitDialog() {
  ETSLayoutDialog::OnInitDialog();
  // The custom loads are the gravity-type walls'.
  if (CWnd* b = GetDlgItem(IDC_CUSTOM_LOADS)) b->ShowWindow(m_pModel && !m_pModel->IsMaoGanDTQ() ? SW_SHOW : SW_HIDE);
  UpdateSeismicButton();
  CreateGrids(this, m_pModel, kGridIds, kGrids, [this](int i) { return Grid(i); });
  // The buttons' row keeps its place when the custom loads button is hidden.
  CPane buttons = NewPane(HORIZONTAL);
  buttons->Item(IDC_CUSTOM_LOADS, KEEP_SIZE).Space(10).Item(IDC_SEISMIC, KEEP_SIZE).Grow();
  CPane page = CreateRoot(VERTICAL, kBorder);
  page->Add(buttons, KEEP_HEIGHT).Space(5);
  for (size_t i = 0; i < kLoadsPanes.size(); ++i) {
    if (i > 0) page->Space(kLoadsPanes[i].gap);
    page->Item(kLoadsPanes[i].id, kLoadsPanes[i].height > 0 ? KEEP_HEIGHT : GREEDY);
  }
  UpdateLayout();
  return TRUE;
}

void CLoadsPage::UpdateSeismicButton() {
  if (CWnd* b = GetDlgItem(IDC_SEISMIC)) b->EnableWindow(m_pModel && m_pModel->IsDiZhen() ? TRUE : FALSE);
}

void CLoadsPage::UpdateTables() {
  for (int i = 0; i < kGrids; ++i) Grid(i)->UpdateTable();
}

LRESULT CLoadsPage::OnRefresh(WPARAM, LPARAM) {
  UpdateTables();
  return 0;
}

LRESULT CLoadsPage::OnDataChanged(WPARAM, LPARAM) {
  // The site may have become seismic: the button follows without a change of tab.
  UpdateSeismicButton();
  UpdateTables();
  if (CWnd* dialog = GetParent()) {
    dialog->SendMessage(bankwall::kTableUpdate, 0, 0);
    dialog->SendMessage(bankwall::kSketchUpdate, 0, 0);
  }
  return 0;
}

LRESULT CLoadsPage::OnRowSelected(WPARAM row, LPARAM grid) {
  // Only the combination list selects what the load grid shows.
  if (reinterpret_cast<CEasyTableWnd*>(grid) != static_cast<CEasyTableWnd*>(&m_tabZuHe) || row < 1) return 0;
  SetFocus();
  m_tabZuHeLoads.m_nZuHe = static_cast<int>(row) - 1;
  m_tabZuHeLoads.UpdateTable();
  return 0;
}

void CLoadsPage::OnCustomLoads() {
  if (!m_pModel) return;
  CCustomLoadsDlg dlg(m_pModel);
  if (dlg.DoModal() == IDOK) m_tabZuHe.UpdateTable(), m_tabZuHeLoads.UpdateTable();
}

void CLoadsPage::OnSeismic() {
  if (!m_pModel) return;
  CSeismicDlg dlg(m_pModel);
  if (dlg.DoModal() == IDOK) m_tabZuHeLoads.UpdateTable();
}

void CLoadsPage::Relayout() {
  UpdateLayout();
  LayOutGrids(this, kGridIds, kGrids, [this](int i) { return Grid(i); });
}
