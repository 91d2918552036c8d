/*
 * Builds the tab pages on which a dam's data are edited. Each page holds one or two grids whose
 * cells are given the addresses of fields in the current CDamData. A grid asks for its contents
 * through OnCommand, and FillTable then lays out the rows and decides which cells apply. Edits
 * come back as kRefresh or kSketch with row, column and sender; the page brings dependent values
 * up to date and passes the message up to the design dialog. Since cells refer to the data by
 * address, a grid must be filled again after its list grows or shrinks or the data set changes.
 */
#include "dialogs/DamPages.h"

#include <algorithm>

#include "dialogs/DamToolDlgs.h"

using dam_tables::IsFillRequest;
using dam_tables::kRefresh;
using dam_tables::React;
using dam_tables::kSketch;
using dam_tables::Where;

namespace {
const char* const kParamHint = "参数意义请点击\n\"参数说明\"按钮\n查看";
const char* const kIncreaseHint = "考虑地震作用\n时的提高系数";

// Column tables give the edges of the columns in ascending order and end with -1. This one makes
// two columns, 0 to 200 for the label and 200 to 340 for the value.
const int kLabelValue[] = {0, 200, 340, -1};
// Four columns, label and value twice: 0 to 120, 120 to 170, 170 to 290 and 290 to 340.
const int kTwoPairs[] = {0, 120, 170, 290, 340, -1};

// A cell that applies only while `on`.
CETCell* OnlyWhile(CETCell* c, bool on) {
  // Only the cell is disabled; the stored value is not touched and shows again when the switch is
  // turned back. The cell is returned, null included, so that calls can be nested.
  if (c && !on) c->SetState(ETCELL_STATE_DISABLE);
  return c;
}

// The buttons under a page's grid, left to right.
CRect ButtonUnderGrid(int i) { return CRect(i * 118, 224, i * 118 + 110, 250); }
// Grids end at 220 and the buttons start at 224. The buttons are 110 wide with a gap of 8, so the
// third runs from 236 to 346.
constexpr int kAboveButtons = 220;

// A message's wParam carries the row in its low word and the column in its high word, as Where
// packs them. Data rows and columns count from 1.
int Row(WPARAM wp) { return static_cast<int>(LOWORD(wp)); }
int Column(WPARAM wp) { return static_cast<int>(HIWORD(wp)); }
// The lParam is only compared with the grid's address and never used as a pointer, so a message
// from another sender is simply not matched.
bool From(const CDamTableWnd& grid, LPARAM lp) { return reinterpret_cast<LPARAM>(&grid) == lp; }

void Reload(CDamTableWnd& grid) { grid.UpdateTable(); }

// The combination grid of every check page: a tick per combination for the page's check kind.
const char* const kCrossTick[] = {"×", "√"};
// The kind picks one of the nine flags of each combination, so each check page edits its own set
// of ticks over the same list. Without data, or with a kind outside 0 to 8, the grid stays empty.
void FillCombinationGrid(CDamTableWnd& t, CDamData* d, int kind) {
  t.ClearEasyTable();
  if (!d || kind < 0 || kind > 8) return;
  static const int columns[] = {0, 25, 200, 230, -1};
  static const char* const titles[] = {"编号", "荷载组合名称", "计算"};
  const int n = static_cast<int>(d->m_arrCombinations.size());
  t.IniEasyTable(n, 0, columns, titles);
  for (int i = 0; i < n; ++i) {
    CDamLoadCombination& c = d->m_arrCombinations[static_cast<size_t>(i)];
    t.AddText(i + 1, 1, "%2d", i + 1);
    // The name goes in as an argument, not as the format, so a percent sign typed by the user is
    // shown and not interpreted.
    t.AddText(i + 1, 2, "%s", c.m_szName.c_str());
    // The cross and the tick are drawn as texts where the grid has no pictures of them.
    t.AddInt(i + 1, 3, &c.m_nCheck[kind], 2, kCrossTick);
  }
  t.SetHangNum(n);
}
}  // namespace

// ---- every page ------------------------------------------------------------------------

void CDamPage::PassOn(UINT message, WPARAM wParam) { SendToDesign(message, wParam, reinterpret_cast<LPARAM>(this)); }

// The way up has two steps, because the design dialog makes the tab control the page's parent.
// SendMessage returns only after the dialog has handled the message, so m_pData may point to
// another data set afterwards. A page that has not been put on a tab sends nothing.
void CDamPage::SendToDesign(UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* tab = GetParent();
  if (CWnd* design = tab ? tab->GetParent() : nullptr) design->SendMessage(message, wParam, lParam);
}

void CDamPage::PageLayout(CDialogLayout& l, int height) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(kWidth, height);
}

// A control that does not exist is ignored, so this may be called before the page has its window
// content.
void CDamPage::EnableControl(UINT id, bool on) {
  if (CWnd* c = GetDlgItem(static_cast<int>(id))) c->EnableWindow(on);
}

// When a tab is chosen, the dialog gives the focus to the page. It is passed to the first child
// grid that has a window, so that typing goes into the table at once.
void CDamPage::OnSetFocus(CWnd*) {
  for (CWnd* c : GetChildren())
    if (auto* grid = dynamic_cast<CDamTableWnd*>(c); grid && grid->m_hWnd) {
      grid->SetFocus();
      return;
    }
}

// ---- basic page ------------------------------------------------------------------------

namespace {
const int kTwoColumns[] = {0, 170, 340, -1};
const char* const kCodes[] = {"电力行业规范", "水利行业规范"};
}  // namespace

BEGIN_MESSAGE_MAP(CBasicPage, CDialog)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CBasicPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kHeight));
}

BOOL CBasicPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CBasicPage::OnCommand(WPARAM wp, LPARAM lp) {
  // Fill requests are picked out before the base class sees the command. FillTable returns 1 even
  // without data, which marks the request as handled.
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

// The rows depend on the code. Under code 0 the safety class and the importance factor take rows 3
// and 4, which puts the height in row 6; under code 1 it is in row 4. HeightRow and the row tests
// in OnDataChanged have to keep to this order.
int CBasicPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  // The code switch is stored in the item and not in the data set, so this page needs both
  // pointers.
  if (!d || !m_pItem) return 1;
  const bool electric = m_pItem->m_nCode == 0;
  t.IniEasyTable(7, 0, kTwoColumns, nullptr);
  int row = 0;
  // Both helpers capture the row by reference and read it when called. They must be called before
  // the next ++row, or the cell would report the wrong row.
  auto refresh = [&](CETCell* c) { React(t, c, kRefresh, Where(row, 2)); };
  auto sketch = [&](CETCell* c) { React(t, c, kSketch, Where(row, 2)); };
  t.AddText(++row, 1, "计算采用的规范");
  refresh(t.AddInt(row, 2, &m_pItem->m_nCode, 2, kCodes));
  t.AddText(++row, 1, "重力坝级别");
  // The grade has five choices under code 0 and three under code 1.
  refresh(t.AddInt(row, 2, &d->m_nDamGrade, electric ? 5 : 3, d->m_strGradeNames));
  if (electric) {
    t.AddText(++row, 1, "结构安全级别");
    refresh(t.AddInt(row, 2, &d->m_nSafetyClass, 3, d->m_strSafetyClassNames));
    t.AddText(++row, 1, "结构重要性系数");
    t.AddFloat(row, 2, &d->m_fImportance, "%.2f");
  }
  t.AddText(++row, 1, "重力坝类型");
  // The dam type is shown but cannot be changed here.
  t.AddInt(row, 2, &d->m_nDamType, 3, d->m_strDamTypeNames)->SetState(ETCELL_STATE_READONLY);
  t.AddText(++row, 1, "坝体高度(m)");
  CETCell* c = t.AddFloat(row, 2, &d->m_fDamHeight, "%.3f");
  // The lower limit keeps the height above zero.
  c->SetLimit(0.001f, 1e9f);
  sketch(c);
  refresh(c);
  t.AddText(++row, 1, "坝顶标高(m)");
  c = t.AddFloat(row, 2, &d->m_fCrestElev, "%.3f");
  sketch(c);
  refresh(c);
  t.AddText(++row, 1, "坝顶宽度(m)");
  c = t.AddFloat(row, 2, &d->m_fCrestWidth, "%.3f");
  c->SetLimit(0.1f, 100000.0f);
  sketch(c);
  t.SetHangNum(row);
  return 1;
}

void CBasicPage::Refresh() { Reload(m_grid); }

LRESULT CBasicPage::OnDataChanged(WPARAM wp, LPARAM lp) {
  // Only edits in this page's own value column count. Anything else is dropped without being
  // passed on.
  if (!From(m_grid, lp) || Column(wp) != 2 || !m_pData) return 0;
  const int row = Row(wp);
  if (row == 1) {
    // The other code's data set takes over every page.
    SendToDesign(kSketch, 0, 0);
    // PassOn names the page as the sender, which the dialog requires before it accepts a code
    // switch.
    PassOn(kRefresh, dam_tables::kCodeSwitched);
  } else if (row == 2) {
    // The class is set from the grade that was just chosen, and the refresh shows it at once.
    m_pData->SetSafetyClassByGrade();
    Refresh();
  } else if (row == 3 && m_pItem && m_pItem->m_nCode == 0) {
    // The code has to be tested along with the row: row 3 is the safety class under code 0 but the
    // dam type under code 1.
    m_pData->SetImportanceFactorByClass();
    Refresh();
  } else if (row == HeightRow()) {
    // The layers are fitted to the new height before the message goes up, because the dialog
    // refreshes the section page in answer to it.
    m_pData->FitLayersToHeight();
    PassOn(kRefresh, wp);
  }
  return 0;
}

LRESULT CBasicPage::OnRedraw(WPARAM wp, LPARAM lp) {
  // After a code switch the page may still hold the other code's data set, so the pointer is taken
  // from the item again before it is used.
  if (m_pItem) m_pData = &m_pItem->Current();
  if (!From(m_grid, lp)) return 0;
  // The layers are fitted here too. The redraw message and the refresh message come separately,
  // and the sketch should not be drawn from layers that still have the old height.
  if (m_pData && Row(wp) == HeightRow() && Column(wp) == 2) m_pData->FitLayersToHeight();
  PassOn(kSketch, wp);
  return 0;
}

// ---- section page ----------------------------------------------------------------------

namespace {
const int kLayerColumns[] = {0, 40, 140, 240, 340, -1};
const char* const kLayerTitles[] = {"编号", "分层厚度h(m)", "上游坡度m1", "下游坡度m2"};
}  // namespace

BEGIN_MESSAGE_MAP(CSectionPage, CDialog)
ON_BN_CLICKED(CSectionPage::IDC_ADD, OnAddLayer)
ON_BN_CLICKED(CSectionPage::IDC_DELETE, OnDeleteLayer)
ON_BN_CLICKED(CSectionPage::IDC_HELP, OnParamHelp)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CSectionPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kAboveButtons));
  l.Place(CtlKind::Button, IDC_ADD, "添加层", ButtonUnderGrid(0));
  l.Place(CtlKind::Button, IDC_DELETE, "删除层", ButtonUnderGrid(1));
  l.Place(CtlKind::Button, IDC_HELP, "参数说明...", ButtonUnderGrid(2));
}

BOOL CSectionPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  // The button is offered from three layers upwards. The page's refresh applies the same rule.
  EnableControl(IDC_DELETE, m_pData && m_pData->m_arrLayers.size() > 2);
  return TRUE;
}

BOOL CSectionPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CSectionPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  const int n = static_cast<int>(d->m_arrLayers.size());
  t.IniEasyTable(n, 0, kLayerColumns, kLayerTitles);
  for (int i = 0; i < n; ++i) {
    // The cells refer to this element inside the vector. Adding or erasing a layer can move the
    // elements, which is why both commands have the grid filled again.
    CDamLayer& l = d->m_arrLayers[static_cast<size_t>(i)];
    const int row = i + 1;
    t.AddText(row, 1, "  %d", row);
    CETCell* cells[3] = {t.AddFloat(row, 2, &l.m_fThick, "%.3f"), t.AddFloat(row, 3, &l.m_fSlopeUp, "%.2f"),
                         t.AddFloat(row, 4, &l.m_fSlopeDown, "%.2f")};
    // The limits carry the sign convention: thickness and upstream slope run from 0 to 100, while
    // the downstream slope runs from -100 to 0.
    cells[0]->SetLimit(0.0f, 100.0f);
    cells[1]->SetLimit(0.0f, 100.0f);
    cells[2]->SetLimit(-100.0f, 0.0f);
    for (CETCell* c : cells) {
      c->SetTiShi(kParamHint);
      // All three cells of a layer report column 2 and the layer's index counted from 0. This is
      // enough because the page only passes the value on and the dialog's redraw does not read it.
      React(t, c, kSketch, Where(i, 2));
    }
  }
  t.SetHangNum(n);
  return 1;
}

void CSectionPage::Refresh() {
  EnableControl(IDC_DELETE, m_pData && m_pData->m_arrLayers.size() > 2);
  Reload(m_grid);
}

LRESULT CSectionPage::OnRedraw(WPARAM wp, LPARAM) {
  // The total is brought up to date from the layers first, so the sketch and the height agree.
  if (m_pData) m_pData->SumLayerHeights();
  PassOn(kSketch, wp);
  return 0;
}

// The sum comes first, because the dialog answers this page's kRefresh by refreshing the basic
// page, which shows the height.
LRESULT CSectionPage::OnDataChanged(WPARAM wp, LPARAM) {
  if (m_pData) m_pData->SumLayerHeights();
  PassOn(kRefresh, wp);
  Reload(m_grid);
  return 0;
}

void CSectionPage::OnAddLayer() {
  CDamData* d = m_pData;
  if (!d) return;
  // The first layer takes the whole dam height with both slopes zero: a 50 m dam gets one layer of
  // 50 m. Later layers repeat the last one, so the total grows by that layer's thickness until it
  // is edited.
  if (d->m_arrLayers.empty()) d->m_arrLayers.push_back(CDamLayer(d->m_fDamHeight, 0, 0));
  else d->m_arrLayers.push_back(d->m_arrLayers.back());
  const int n = static_cast<int>(d->m_arrLayers.size());
  EnableControl(IDC_DELETE, n > 2);
  // The handler is called directly, as if the grid had reported an edit, so that adding a layer
  // takes the same path as typing a value.
  OnDataChanged(Where(n, 1), reinterpret_cast<LPARAM>(&m_grid));
  // The new row can be made current only now, after the grid has been filled with it.
  m_grid.SetCurRow(n);
  OnRedraw(0, reinterpret_cast<LPARAM>(this));
}

void CSectionPage::OnDeleteLayer() {
  CDamData* d = m_pData;
  if (!d) return;
  const int before = static_cast<int>(d->m_arrLayers.size());
  if (before == 0) {
    EnableControl(IDC_DELETE, false);
    return;
  }
  const int r = m_grid.GetCurHang();
  // The grid's rows count from 1 and the vector from 0. With no layer row current, nothing is
  // erased.
  if (r >= 1 && r <= before) d->m_arrLayers.erase(d->m_arrLayers.begin() + (r - 1));
  const int n = static_cast<int>(d->m_arrLayers.size());
  // Removing the last of four rows reports row 3. Removing the first reports row 0 with column 1,
  // which is still not a zero wParam, so the dialog does not take it for a request to refresh
  // everything.
  OnDataChanged(Where(std::min(r - 1, n), 1), reinterpret_cast<LPARAM>(&m_grid));
  // Deleting from three layers leaves the button for one more deletion down to a single layer.
  EnableControl(IDC_DELETE, before > 2);
  OnRedraw(0, reinterpret_cast<LPARAM>(this));
}

void CSectionPage::OnParamHelp() {
  CSectionHelpDlg help(this);
  help.DoModal();
}

// ---- water-level and factor pages ------------------------------------------------------

namespace {
const int kLevelColumns[] = {0, 100, 180, 260, 340, -1};
const char* const kLevelTitles[] = {"水位状况", "上游水位(m)", "下游水位(m)", "水容重(kN/m³)"};
// The order of these names is the first index of m_fWaterLevel and the index of m_fWaterGamma, so
// it cannot be changed alone.
const char* const kWaterCases[] = {"正常蓄水位", "设计洪水位", "校核洪水位", "冬季库水位"};
const int kFactorColumns[] = {0, 100, 170, 270, 340, -1};
}  // namespace

BEGIN_MESSAGE_MAP(CWaterLevelPage, CDialog)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CWaterLevelPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kHeight));
}

BOOL CWaterLevelPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CWaterLevelPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CWaterLevelPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  t.IniEasyTable(4, 0, kLevelColumns, kLevelTitles);
  // The second index of m_fWaterLevel is the side: 0 for upstream, 1 for downstream.
  for (int c = 0; c < 4; ++c) {
    const int row = c + 1;
    t.AddText(row, 1, "%s", kWaterCases[c]);
    // The levels show in the sketch; the unit weight does not.
    React(t, t.AddFloat(row, 2, &d->m_fWaterLevel[c][0], "%.3f"), kSketch, Where(row, 2));
    React(t, t.AddFloat(row, 3, &d->m_fWaterLevel[c][1], "%.3f"), kSketch, Where(row, 3));
    t.AddFloat(row, 4, &d->m_fWaterGamma[c], "%.3f")->SetLimit(0.0f, 1e9f);
  }
  t.SetHangNum(4);
  return 1;
}

void CWaterLevelPage::Refresh() { Reload(m_grid); }

// This page reports to the sketch only. Its message map has no kRefresh entry, and no cell here
// asks for one.
LRESULT CWaterLevelPage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

void CActionFactorPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kHeight));
}

BOOL CActionFactorPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CActionFactorPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CActionFactorPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  t.IniEasyTable(10, 0, kFactorColumns, nullptr);
  // The seventeen factors are laid in two blocks. Numbers 0 to 9 fill rows 1 to 10 on the left,
  // and 10 to 16 fill rows 1 to 7 on the right. Factor 12, for example, has its name in row 3,
  // column 3 and its value in column 4.
  for (int a = 0; a < 17; ++a) {
    const int row = a < 10 ? a + 1 : a - 9;
    const int column = a < 10 ? 1 : 3;
    // The name is passed as an argument to "%s", so its characters are never taken for format
    // codes.
    t.AddText(row, column, "%s", d->m_pActionFactorNames[a].c_str());
    t.AddFloat(row, column + 1, &d->m_pActionFactors[a], "%.2f")->SetLimit(0.0f, 1e10f);
  }
  t.SetHangNum(10);
  return 1;
}

void CActionFactorPage::Refresh() { Reload(m_grid); }

// ---- materials -------------------------------------------------------------------------

namespace {
const int kMaterialColumns[] = {0, 100, 160, 220, 280, 340, -1};
// The first index of the title tables is the code, the second the column. The same fields are
// edited under both codes with different headings.
const char* const kStrengthTitles[2][5] = {{"", "混凝土\n标准值", "混凝土\n提高系数", "基岩\n标准值", "基岩\n提高系数"},
                                            {"", "混凝土\n极限值", "混凝土\n提高系数", "基岩\n允许值", "基岩\n提高系数"}};
const char* const kShearTitles[2][5] = {
    {"", "抗剪摩擦系数\n标准值", "抗剪摩擦系数\n提高系数", "抗剪粘聚力(MPa)\n标准值", "抗剪粘聚力(MPa)\n提高系数"},
    {"", "摩擦系数\n指标", "摩擦系数\n提高系数", "凝聚力(MPa)\n指标", "凝聚力(MPa)\n提高系数"}};

// Puts a strength and its factor into neighbouring cells, so the column given is that of the
// strength and the next one must be free. Neither can be negative. Only the factor gets the hint.
void AddMaterialPair(CEasyTableWnd& t, int row, int column, float* value, float* increase) {
  t.AddFloat(row, column, value, "%.2f")->SetLimit(0.0f, 1e9f);
  CETCell* c = t.AddFloat(row, column + 1, increase, "%.2f");
  c->SetLimit(0.0f, 1e9f);
  c->SetTiShi(kIncreaseHint);
}
}  // namespace

void CMaterialPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_STRENGTH_GRID, "", CRect(0, 0, kWidth, 110));
  l.Place(CtlKind::Static, IDC_STATIC, "抗剪断强度:", CRect(0, 116, 200, 134));
  l.Place(CtlKind::Frame, IDC_SHEAR_GRID, "", CRect(0, 136, kWidth, kHeight));
}

BOOL CMaterialPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_strengthGrid.CreateAtControl(this, IDC_STRENGTH_GRID);
  m_shearGrid.CreateAtControl(this, IDC_SHEAR_GRID);
  return TRUE;
}

BOOL CMaterialPage::OnCommand(WPARAM wp, LPARAM lp) {
  // One FillTable serves both grids. The address handed over tells it which one asked.
  for (CDamTableWnd* g : {&m_strengthGrid, &m_shearGrid})
    if (IsFillRequest(*g, wp, lp)) return FillTable(g);
  return CDialog::OnCommand(wp, lp);
}

int CMaterialPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  // Any value other than 1 counts as code 0, so the index into the title and label tables is
  // always 0 or 1.
  const int code = d->m_nCode == 1 ? 1 : 0;
  if (grid == &m_strengthGrid) {
    // Code 0 has three rows. Code 1 leaves out the tensile strength, which moves the unit weight
    // up to row 2; the row counter below takes care of that.
    t.IniEasyTable(code == 0 ? 3 : 2, 0, kMaterialColumns, kStrengthTitles[code]);
    int row = 1;
    t.AddText(row, 1, "抗压强度(MPa)");
    // The first entries of m_fSeismicIncrease belong to strengths: 0 to concrete in compression, 1
    // to concrete in tension and 2 to rock in compression.
    AddMaterialPair(t, row, 2, &d->m_fConcreteCompressive, &d->m_fSeismicIncrease[0]);
    AddMaterialPair(t, row, 4, &d->m_fRockCompressive, &d->m_fSeismicIncrease[2]);
    if (code == 0) {
      t.AddText(++row, 1, "抗拉强度(MPa)");
      AddMaterialPair(t, row, 2, &d->m_fConcreteTensile, &d->m_fSeismicIncrease[1]);
      // Rock has no tensile strength here, so its two cells are filled with empty texts.
      t.AddText(row, 4, "%s", "");
      t.AddText(row, 5, "%s", "");
    }
    t.AddText(++row, 1, "容重(kN/m3)");
    t.AddFloat(row, 2, &d->m_fConcreteGamma, "%.2f")->SetLimit(0.0f, 1e9f);
    for (int c = 3; c <= 5; ++c) t.AddText(row, c, "%s", "");
    t.SetHangNum(row);
  } else {
    t.IniEasyTable(3, 0, kMaterialColumns, kShearTitles[code]);
    static const char* const labels[2][3] = {{"混凝土层面", "坝基面", "基岩"}, {"混凝土层面", "坝基抗剪", "坝基抗剪断"}};
    // The rows are tied to the fields by position. Under code 1 the second and third rows are both
    // labelled for the dam base, yet they still use the base and rock fields.
    float* friction[3] = {&d->m_fJointFriction, &d->m_fBaseFriction, &d->m_fRockFriction};
    float* cohesion[3] = {&d->m_fJointCohesion, &d->m_fBaseCohesion, &d->m_fRockCohesion};
    for (int r = 0; r < 3; ++r) {
      t.AddText(r + 1, 1, "%s", labels[code][r]);
      // The shear factors follow the three strength factors in pairs, friction then cohesion. Row
      // r uses 3 + 2r and 4 + 2r, so the last row, r = 2, takes entries 7 and 8.
      AddMaterialPair(t, r + 1, 2, friction[r], &d->m_fSeismicIncrease[3 + 2 * r]);
      AddMaterialPair(t, r + 1, 4, cohesion[r], &d->m_fSeismicIncrease[4 + 2 * r]);
    }
    t.SetHangNum(3);
  }
  return 1;
}

// Both grids are filled again, since the headings and labels of both depend on the code.
void CMaterialPage::Refresh() {
  Reload(m_strengthGrid);
  Reload(m_shearGrid);
}

void CMaterialFactorPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Static, IDC_STATIC, "抗剪断强度分项系数:", CRect(0, 0, 300, 18));
  l.Place(CtlKind::Frame, IDC_SHEAR_FACTOR_GRID, "", CRect(0, 20, kWidth, 150));
  l.Place(CtlKind::Static, IDC_STATIC, "抗压强度和抗拉强度分项系数:", CRect(0, 158, 300, 176));
  l.Place(CtlKind::Frame, IDC_STRENGTH_FACTOR_GRID, "", CRect(0, 178, kWidth, 250));
}

BOOL CMaterialFactorPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_strengthFactorGrid.CreateAtControl(this, IDC_STRENGTH_FACTOR_GRID);
  m_shearFactorGrid.CreateAtControl(this, IDC_SHEAR_FACTOR_GRID);
  return TRUE;
}

BOOL CMaterialFactorPage::OnCommand(WPARAM wp, LPARAM lp) {
  for (CDamTableWnd* g : {&m_strengthFactorGrid, &m_shearFactorGrid})
    if (IsFillRequest(*g, wp, lp)) return FillTable(g);
  return CDialog::OnCommand(wp, lp);
}

int CMaterialFactorPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  if (grid == &m_shearFactorGrid) {
    static const int columns[] = {0, 110, 225, 340, -1};
    static const char* const titles[] = {"", "抗剪摩擦系数项", "抗剪粘聚力项"};
    static const char* const labels[] = {"混凝土/基岩", "混凝土/混凝土", "基岩/基岩", "软弱结构面"};
    t.IniEasyTable(4, 0, columns, titles);
    // The label's position is the index into both factor arrays, so labels and stored factors have
    // to stay in the same order.
    for (int r = 0; r < 4; ++r) {
      t.AddText(r + 1, 1, "%s", labels[r]);
      // The lower limit of 0.01 keeps a partial factor from being entered as zero or negative. The
      // same limit holds for the other factors on this page.
      t.AddFloat(r + 1, 2, &d->m_fMatFactorFriction[r], "%.2f")->SetLimit(0.01f, 1e10f);
      t.AddFloat(r + 1, 3, &d->m_fMatFactorCohesion[r], "%.2f")->SetLimit(0.01f, 1e10f);
    }
    t.SetHangNum(4);
  } else {
    static const int columns[] = {0, 110, 170, 280, 340, -1};
    // There are three factors for four places in this grid, so the last label and value are left
    // as empty texts.
    t.IniEasyTable(2, 0, columns, nullptr);
    t.AddText(1, 1, "混凝土抗压强度");
    t.AddFloat(1, 2, &d->m_fMatFactorConcreteCompressive, "%.2f")->SetLimit(0.01f, 1e10f);
    t.AddText(1, 3, "混凝土抗拉强度");
    t.AddFloat(1, 4, &d->m_fMatFactorConcreteTensile, "%.2f")->SetLimit(0.01f, 1e10f);
    t.AddText(2, 1, "基岩抗压强度");
    t.AddFloat(2, 2, &d->m_fMatFactorRockCompressive, "%.2f")->SetLimit(0.01f, 1e10f);
    t.AddText(2, 3, "%s", "");
    t.AddText(2, 4, "%s", "");
    t.SetHangNum(2);
  }
  return 1;
}

void CMaterialFactorPage::Refresh() {
  Reload(m_strengthFactorGrid);
  Reload(m_shearFactorGrid);
}

// ---- equipment and additional loads ----------------------------------------------------

BEGIN_MESSAGE_MAP(CEquipmentPage, CDialog)
ON_BN_CLICKED(CEquipmentPage::IDC_ADD, OnAddEquipment)
ON_BN_CLICKED(CEquipmentPage::IDC_DELETE, OnDeleteEquipment)
ON_BN_CLICKED(CEquipmentPage::IDC_HELP, OnParamHelp)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CEquipmentPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kAboveButtons));
  l.Place(CtlKind::Button, IDC_ADD, "添加永久设备", ButtonUnderGrid(0));
  l.Place(CtlKind::Button, IDC_DELETE, "删除永久设备", ButtonUnderGrid(1));
  l.Place(CtlKind::Button, IDC_HELP, "参数说明...", ButtonUnderGrid(2));
}

BOOL CEquipmentPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  // Deleting is offered only while there is something to delete.
  EnableControl(IDC_DELETE, m_pData && !m_pData->m_arrEquipment.empty());
  return TRUE;
}

BOOL CEquipmentPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CEquipmentPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 40, 140, 240, 340, -1};
  static const char* const titles[] = {"编号", "设备重量P(kN)", "x(m)", "y(m)"};
  const int n = static_cast<int>(d->m_arrEquipment.size());
  t.IniEasyTable(n, 0, columns, titles);
  for (int i = 0; i < n; ++i) {
    // A reference is needed here and not a copy, because the cells take the addresses of the
    // element's members.
    CDamEquipment& e = d->m_arrEquipment[static_cast<size_t>(i)];
    const int row = i + 1;
    t.AddText(row, 1, "  %d", row);
    t.AddFloat(row, 2, &e.m_fWeight, "%.2f")->SetTiShi(kParamHint);
    // The weight is not drawn; its position is.
    CETCell* x = t.AddFloat(row, 3, &e.m_fX, "%.3f");
    x->SetTiShi(kParamHint);
    React(t, x, kSketch, Where(row, 3));
    CETCell* y = t.AddFloat(row, 4, &e.m_fY, "%.3f");
    y->SetTiShi(kParamHint);
    React(t, y, kSketch, Where(row, 4));
  }
  t.SetHangNum(n);
  return 1;
}

void CEquipmentPage::Refresh() {
  EnableControl(IDC_DELETE, m_pData && !m_pData->m_arrEquipment.empty());
  Reload(m_grid);
}

LRESULT CEquipmentPage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

void CEquipmentPage::OnAddEquipment() {
  CDamData* d = m_pData;
  if (!d) return;
  // The new item starts with the defaults of CDamEquipment and is then edited in the grid.
  d->m_arrEquipment.push_back(CDamEquipment());
  const int n = static_cast<int>(d->m_arrEquipment.size());
  EnableControl(IDC_DELETE, true);
  // The list may have moved in memory when it grew, so the grid is filled again before its row is
  // selected or anything is drawn.
  Reload(m_grid);
  m_grid.SetCurRow(n);
  // This goes straight to the dialog and names the grid as sender, without passing through the
  // page's own handler. The dialog's redraw reads neither value, so only the message itself
  // matters.
  SendToDesign(kSketch, Where(n, 1), reinterpret_cast<LPARAM>(&m_grid));
}

void CEquipmentPage::OnDeleteEquipment() {
  CDamData* d = m_pData;
  if (!d) return;
  std::vector<CDamEquipment>& list = d->m_arrEquipment;
  // The button goes grey with the last item asked for, whether or not a row was
  // current; the page's refresh offers it again while items remain.
  if (list.size() <= 1) EnableControl(IDC_DELETE, false);
  if (list.empty()) return;
  const int r = m_grid.GetCurHang();
  // Only a current row inside the list is erased. With no row chosen the list stays as it is,
  // while the grid and the sketch are still renewed.
  if (r >= 1 && r <= static_cast<int>(list.size())) list.erase(list.begin() + (r - 1));
  Reload(m_grid);
  SendToDesign(kSketch, Where(static_cast<int>(list.size()), 1), reinterpret_cast<LPARAM>(&m_grid));
}

void CEquipmentPage::OnParamHelp() {
  CEquipmentHelpDlg help(this);
  help.DoModal();
}

BEGIN_MESSAGE_MAP(CExtraLoadPage, CDialog)
ON_BN_CLICKED(CExtraLoadPage::IDC_ADD, OnAddLoad)
ON_BN_CLICKED(CExtraLoadPage::IDC_DELETE, OnDeleteLoad)
ON_BN_CLICKED(CExtraLoadPage::IDC_HELP, OnParamHelp)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CExtraLoadPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kAboveButtons));
  l.Place(CtlKind::Button, IDC_ADD, "添加附加荷载", ButtonUnderGrid(0));
  l.Place(CtlKind::Button, IDC_DELETE, "删除附加荷载", ButtonUnderGrid(1));
  l.Place(CtlKind::Button, IDC_HELP, "参数说明...", ButtonUnderGrid(2));
}

BOOL CExtraLoadPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  EnableControl(IDC_DELETE, m_pData && !m_pData->m_arrExtraLoads.empty());
  return TRUE;
}

BOOL CExtraLoadPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CExtraLoadPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 20, 55, 90, 140, 180, 220, 270, 310, 350, -1};
  static const char* const titles[] = {"编号", "荷载类型", "α", "P1", "x1", "y1", "P2", "x2", "y2"};
  const int n = static_cast<int>(d->m_arrExtraLoads.size());
  t.IniEasyTable(n, 0, columns, titles);
  for (int i = 0; i < n; ++i) {
    CDamExtraLoad& e = d->m_arrExtraLoads[static_cast<size_t>(i)];
    const int row = i + 1;
    // Kind 1 is a distributed load, which needs a second value and a second point. For a
    // concentrated load those three cells are disabled.
    const bool distributed = e.m_nKind == 1;
    t.AddText(row, 1, "%d", row);
    CETCell* cells[8] = {
        t.AddInt(row, 2, &e.m_nKind, 2, d->m_strExtraLoadKindNames),
        t.AddFloat(row, 3, &e.m_fAngle, "%.1f"),
        t.AddFloat(row, 4, &e.m_fQ1, "%.2f"),
        t.AddFloat(row, 5, &e.m_fX1, "%.3f"),
        t.AddFloat(row, 6, &e.m_fY1, "%.3f"),
        OnlyWhile(t.AddFloat(row, 7, &e.m_fQ2, "%.2f"), distributed),
        OnlyWhile(t.AddFloat(row, 8, &e.m_fX2, "%.3f"), distributed),
        OnlyWhile(t.AddFloat(row, 9, &e.m_fY2, "%.3f"), distributed),
    };
    // The hint repeats the current kind in full words, because the column is narrow.
    cells[0]->SetTiShi(distributed ? "分布力" : "集中力");
    cells[1]->SetTiShi("与水平方向的夹角,顺时针为正,单位:度\n详细意义请点击\"参数说明\"按钮查看");
    for (int c = 2; c < 8; ++c) cells[c]->SetTiShi(kParamHint);
    // Every value of a load is drawn; the kind also decides whether the second point applies.
    for (int c = 0; c < 8; ++c) React(t, cells[c], kSketch, Where(row, c + 2));
    // The kind is reported a second time as kRefresh, so that the grid is filled again and the
    // cells of the second point are enabled or disabled.
    React(t, cells[0], kRefresh, Where(row, 2));
  }
  t.SetHangNum(n);
  return 1;
}

void CExtraLoadPage::Refresh() {
  EnableControl(IDC_DELETE, m_pData && !m_pData->m_arrExtraLoads.empty());
  Reload(m_grid);
}

LRESULT CExtraLoadPage::OnDataChanged(WPARAM wp, LPARAM) {
  PassOn(kRefresh, wp);
  // The reload is what applies the changed kind to the row. The dialog refreshes no other page for
  // an edit made here.
  Reload(m_grid);
  return 0;
}

LRESULT CExtraLoadPage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

void CExtraLoadPage::OnAddLoad() {
  CDamData* d = m_pData;
  if (!d) return;
  // The load starts with the defaults of CDamExtraLoad. As with the equipment, the grid is filled
  // again before the new row is made current.
  d->m_arrExtraLoads.push_back(CDamExtraLoad());
  const int n = static_cast<int>(d->m_arrExtraLoads.size());
  EnableControl(IDC_DELETE, true);
  Reload(m_grid);
  m_grid.SetCurRow(n);
  SendToDesign(kSketch, Where(n, 1), reinterpret_cast<LPARAM>(&m_grid));
}

void CExtraLoadPage::OnDeleteLoad() {
  CDamData* d = m_pData;
  if (!d) return;
  std::vector<CDamExtraLoad>& list = d->m_arrExtraLoads;
  // This looks at the list before the deletion: with one load left, the button is disabled even if
  // no row turns out to be current. Refresh enables it again while loads remain.
  if (list.size() <= 1) EnableControl(IDC_DELETE, false);
  if (list.empty()) return;
  const int r = m_grid.GetCurHang();
  if (r >= 1 && r <= static_cast<int>(list.size())) list.erase(list.begin() + (r - 1));
  Reload(m_grid);
  SendToDesign(kSketch, Where(static_cast<int>(list.size()), 1), reinterpret_cast<LPARAM>(&m_grid));
}

void CExtraLoadPage::OnParamHelp() {
  CExtraLoadHelpDlg help(this);
  help.DoModal();
}

// ---- uplift, silt and waves ------------------------------------------------------------

namespace {
// Seepage and uplift coefficients are fractions of the head.
CETCell* Coefficient(CETCell* c) {
  // Null is passed through, and the cell is returned so that the call can be wrapped around
  // OnlyWhile.
  if (c) c->SetLimit(0.0f, 1.0f);
  return c;
}
// The base drains lie downstream of the heel; the calculation's input check
// holds them inside the base.
CETCell* Drain(CETCell* c) {
  if (!c) return c;
  // A drain's position cannot be negative.
  c->SetLimit(0.0f, 1e9f);
  c->SetTiShi(kParamHint);
  return c;
}
}  // namespace

BEGIN_MESSAGE_MAP(CUpliftPage, CDialog)
ON_BN_CLICKED(CUpliftPage::IDC_HELP, OnParamHelp)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CUpliftPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kAboveButtons));
  l.Place(CtlKind::Button, IDC_HELP, "参数说明...", ButtonUnderGrid(0));
}

BOOL CUpliftPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CUpliftPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CUpliftPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  t.IniEasyTable(7, 0, kTwoPairs, nullptr);
  const bool curtain = d->m_bCurtainDrain != 0;
  // Pumping counts only together with the curtain. If the curtain is switched off, a stored
  // pumping flag of 1 has no effect on the cells, but it is kept and applies again when the
  // curtain returns.
  const bool pumped = curtain && d->m_bPumpedDrain != 0;
  const bool pipes = d->m_bDrainPipe != 0;
  // A switch changes the drains drawn and the cells that apply; every drain is
  // drawn where its position puts it.
  auto sketch = [&t](CETCell* c, int row, int column) { React(t, c, kSketch, Where(row, column)); };
  // The switches report twice: kSketch for the drains in the drawing and kRefresh to have the
  // cells enabled or disabled anew.
  auto both = [&t](CETCell* c, int row) {
    React(t, c, kSketch, Where(row, 2));
    React(t, c, kRefresh, Where(row, 2));
  };
  t.AddText(1, 1, "防渗帷幕和排水孔");
  both(t.AddInt(1, 2, &d->m_bCurtainDrain, 2, d->m_strUpliftOptionNames), 1);
  t.AddText(2, 1, "排水孔位置d(m)");
  // The calls are nested from inside out: the cell is made, disabled if it does not apply, limited
  // and given its hint, and then connected to the sketch.
  sketch(Drain(OnlyWhile(t.AddFloat(2, 2, &d->m_fMainDrainPos, "%.3f"), curtain)), 2, 2);
  t.AddText(2, 3, "渗透压力系数α");
  // This coefficient holds for a curtain without pumping. With pumping on, the two coefficients of
  // row 5 apply instead, so they are never enabled together with this one.
  Coefficient(OnlyWhile(t.AddFloat(2, 4, &d->m_fSeepageCoef, "%.2f"), curtain && !pumped));
  t.AddText(3, 1, "坝基抽排系统");
  // The pumping switch depends on the curtain alone. If it depended on pumping as well, it could
  // not be turned on.
  both(OnlyWhile(t.AddInt(3, 2, &d->m_bPumpedDrain, 2, d->m_strUpliftOptionNames), curtain), 3);
  t.AddText(4, 1, "副排水孔位置d1(m)");
  sketch(Drain(OnlyWhile(t.AddFloat(4, 2, &d->m_fAuxDrainPos1, "%.3f"), pumped)), 4, 2);
  t.AddText(4, 3, "副排水孔位置d2(m)");
  sketch(Drain(OnlyWhile(t.AddFloat(4, 4, &d->m_fAuxDrainPos2, "%.3f"), pumped)), 4, 4);
  t.AddText(5, 1, "主扬压力系数α1");
  Coefficient(OnlyWhile(t.AddFloat(5, 2, &d->m_fMainUpliftCoef, "%.2f"), pumped));
  t.AddText(5, 3, "残余扬压力系数α2");
  Coefficient(OnlyWhile(t.AddFloat(5, 4, &d->m_fResidualUpliftCoef, "%.2f"), pumped));
  t.AddText(6, 1, "坝内排水管");
  both(t.AddInt(6, 2, &d->m_bDrainPipe, 2, d->m_strUpliftOptionNames), 6);
  t.AddText(7, 1, "坝内排水管位置d3(m)");
  // The pipe inside the dam has its own switch and does not depend on the curtain or on pumping.
  CETCell* pipe = OnlyWhile(t.AddFloat(7, 2, &d->m_fDrainPipePos, "%.3f"), pipes);
  pipe->SetTiShi(kParamHint);
  sketch(pipe, 7, 2);
  t.AddText(7, 3, "坝内渗透压力系数α3");
  Coefficient(OnlyWhile(t.AddFloat(7, 4, &d->m_fPipeSeepageCoef, "%.2f"), pipes));
  t.SetHangNum(7);
  return 1;
}

void CUpliftPage::Refresh() { Reload(m_grid); }

LRESULT CUpliftPage::OnDataChanged(WPARAM wp, LPARAM) {
  PassOn(kRefresh, wp);
  // Changing a switch alters which cells apply, and only a new fill shows that.
  Reload(m_grid);
  return 0;
}

LRESULT CUpliftPage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

void CUpliftPage::OnParamHelp() {
  CUpliftHelpDlg help(this);
  help.DoModal();
}

BEGIN_MESSAGE_MAP(CSiltPage, CDialog)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CSiltPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kHeight));
}

BOOL CSiltPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CSiltPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CSiltPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  t.IniEasyTable(6, 0, kLabelValue, nullptr);
  // One switch governs the five rows below it.
  const bool silt = d->m_bSilt != 0;
  t.AddText(1, 1, "上游有无淤沙");
  CETCell* c = t.AddInt(1, 2, &d->m_bSilt, 2, d->m_strSiltOptionNames);
  // The switch changes both the drawing and the cells that apply, so it is connected to both
  // messages.
  React(t, c, kSketch, Where(1, 2));
  React(t, c, kRefresh, Where(1, 2));
  t.AddText(2, 1, "淤沙上表面标高(m)");
  React(t, OnlyWhile(t.AddFloat(2, 2, &d->m_fSiltTopElev, "%.3f"), silt), kSketch, Where(2, 2));
  t.AddText(3, 1, "淤沙厚度(m)");
  React(t, OnlyWhile(t.AddFloat(3, 2, &d->m_fSiltThickness, "%.3f"), silt), kSketch, Where(3, 2));
  t.AddText(4, 1, "淤沙天然容重(kN/m3)");
  // The weights and the friction angle are not connected to any message: they change neither the
  // sketch nor another cell.
  OnlyWhile(t.AddFloat(4, 2, &d->m_fSiltGamma, "%.3f"), silt);
  t.AddText(5, 1, "淤沙浮容重(kN/m3)");
  OnlyWhile(t.AddFloat(5, 2, &d->m_fSiltGammaBuoyant, "%.3f"), silt);
  t.AddText(6, 1, "淤沙的内摩擦角(度)");
  // The angle is in degrees and held between 0 and 90. The limit can be set on the cell whether or
  // not it is disabled.
  OnlyWhile(t.AddFloat(6, 2, &d->m_fSiltPhi, "%.3f"), silt)->SetLimit(0.0f, 90.0f);
  t.SetHangNum(6);
  return 1;
}

void CSiltPage::Refresh() { Reload(m_grid); }

LRESULT CSiltPage::OnDataChanged(WPARAM wp, LPARAM) {
  PassOn(kRefresh, wp);
  Reload(m_grid);
  return 0;
}

LRESULT CSiltPage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

BEGIN_MESSAGE_MAP(CWavePage, CDialog)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CWavePage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_WIND_GRID, "", CRect(0, 0, kWidth, 128));
  l.Place(CtlKind::Frame, IDC_FETCH_GRID, "", CRect(0, 134, kWidth, kHeight));
}

BOOL CWavePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_windGrid.CreateAtControl(this, IDC_WIND_GRID);
  m_fetchGrid.CreateAtControl(this, IDC_FETCH_GRID);
  return TRUE;
}

BOOL CWavePage::OnCommand(WPARAM wp, LPARAM lp) {
  for (CDamTableWnd* g : {&m_windGrid, &m_fetchGrid})
    if (IsFillRequest(*g, wp, lp)) return FillTable(g);
  return CDialog::OnCommand(wp, lp);
}

int CWavePage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  // This switch governs the cells of both grids, although it stands in the wind grid only.
  const bool wave = d->m_bWave != 0;
  if (grid == &m_windGrid) {
    t.IniEasyTable(5, 0, kLabelValue, nullptr);
    t.AddText(1, 1, "是否风浪作用");
    // The switch asks for a refresh and not for a sketch, since it changes only which cells apply.
    React(t, t.AddInt(1, 2, &d->m_bWave, 2, d->m_strWaveOptionNames), kRefresh, Where(1, 2));
    t.AddText(2, 1, "坝体位置类型");
    OnlyWhile(t.AddInt(2, 2, &d->m_nDamSite, 3, d->m_strDamSiteNames), wave);
    t.AddText(3, 1, "计算风速(50年一遇)(m/s)");
    OnlyWhile(t.AddFloat(3, 2, &d->m_fWindSpeed50, "%.3f"), wave);
    t.AddText(4, 1, "计算风速(多年平均最大)(m/s)");
    OnlyWhile(t.AddFloat(4, 2, &d->m_fWindSpeedMean, "%.3f"), wave);
    t.AddText(5, 1, "底坡");
    OnlyWhile(t.AddFloat(5, 2, &d->m_fBottomSlope, "%.3f"), wave)->SetTiShi("采用建筑物迎水面前一定距离内的平均值");
    t.SetHangNum(5);
  } else {
    static const int columns[] = {0, 80, 200, 340, -1};
    static const char* const titles[] = {"水位状况", "风区长度(m)", "风区内平均水深(m)"};
    t.IniEasyTable(3, 0, columns, titles);
    // Fetch and depth are given for three water cases, while the water-level page has four. The
    // names come from the shared table, whose order has to match the index of m_fFetch and
    // m_fFetchDepth.
    for (int c = 0; c < 3; ++c) {
      t.AddText(c + 1, 1, "%s", G_strWaterCaseNames[c]);
      OnlyWhile(t.AddFloat(c + 1, 2, &d->m_fFetch[c], "%.3f"), wave);
      OnlyWhile(t.AddFloat(c + 1, 3, &d->m_fFetchDepth[c], "%.3f"), wave);
    }
    t.SetHangNum(3);
  }
  return 1;
}

void CWavePage::Refresh() {
  Reload(m_windGrid);
  Reload(m_fetchGrid);
}

LRESULT CWavePage::OnDataChanged(WPARAM wp, LPARAM) {
  PassOn(kRefresh, wp);
  // Both grids are filled again. Reloading the wind grid alone would leave the fetch cells in
  // their old state.
  Refresh();
  return 0;
}

LRESULT CWavePage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

// ---- ice, fills and earthquake ---------------------------------------------------------

BEGIN_MESSAGE_MAP(CIcePage, CDialog)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CIcePage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kHeight));
}

BOOL CIcePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CIcePage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CIcePage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  t.IniEasyTable(9, 0, kLabelValue, nullptr);
  // Rows 2 to 4 belong to kind 1 and rows 5 to 9 to kind 2. For any other kind all eight are
  // disabled.
  const bool still = d->m_nIceKind == 1, moving = d->m_nIceKind == 2;
  t.AddText(1, 1, "冰作用");
  React(t, t.AddInt(1, 2, &d->m_nIceKind, 3, d->m_strIceKindNames), kRefresh, Where(1, 2));
  t.AddText(2, 1, "静冰冰层厚度(m)");
  CETCell* c = OnlyWhile(t.AddFloat(2, 2, &d->m_fIceThickness, "%.3f"), still);
  c->SetLimit(0.0f, 1e10f);
  // The thickness is reported because the static pressure is looked up from it. The pressure cell
  // itself reports nothing, so a value typed there is not replaced at once.
  React(t, c, kRefresh, Where(2, 2));
  t.AddText(3, 1, "静冰压力标准值(kN/m)");
  c = OnlyWhile(t.AddFloat(3, 2, &d->m_fStaticIcePressure, "%.3f"), still);
  c->SetLimit(0.0f, 1e20f);
  c->SetTiShi("静冰压力标准值与静冰冰层厚度有关");
  t.AddText(4, 1, "静冰容重(kN/m3)");
  OnlyWhile(t.AddFloat(4, 2, &d->m_fIceGamma, "%.3f"), still)->SetLimit(0.0f, 1e10f);
  t.AddText(5, 1, "动冰冰块流速(m/s)");
  OnlyWhile(t.AddFloat(5, 2, &d->m_fIceFloeSpeed, "%.3f"), moving)->SetLimit(0.0f, 1e10f);
  t.AddText(6, 1, "动冰冰块厚度(m)");
  OnlyWhile(t.AddFloat(6, 2, &d->m_fIceFloeThickness, "%.3f"), moving)->SetLimit(0.0f, 1e10f);
  t.AddText(7, 1, "动冰冰块面积(m2)");
  OnlyWhile(t.AddFloat(7, 2, &d->m_fIceFloeArea, "%.3f"), moving)->SetLimit(0.0f, 1e10f);
  t.AddText(8, 1, "动冰作用宽度(m)");
  // The width has to be above zero, unlike the other values of moving ice, which may be zero.
  OnlyWhile(t.AddFloat(8, 2, &d->m_fIceActionLength, "%.3f"), moving)->SetLimit(0.01f, 1e10f);
  t.AddText(9, 1, "动冰的抗压强度(MPa)");
  OnlyWhile(t.AddFloat(9, 2, &d->m_fIceStrength, "%.3f"), moving)->SetLimit(0.0f, 1e20f);
  t.SetHangNum(9);
  return 1;
}

void CIcePage::Refresh() { Reload(m_grid); }

LRESULT CIcePage::OnDataChanged(WPARAM wp, LPARAM lp) {
  PassOn(kRefresh, wp);
  // A pressure typed in its own row stays until the thickness is edited again.
  if (m_pData && From(m_grid, lp) && Row(wp) == 2 && Column(wp) == 2) m_pData->LookupStaticIcePressure();
  // The reload comes after the lookup, so that the new pressure is shown in row 3 as well as any
  // change in the cells that apply.
  Reload(m_grid);
  return 0;
}

LRESULT CIcePage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

BEGIN_MESSAGE_MAP(CEarthPressurePage, CDialog)
ON_BN_CLICKED(CEarthPressurePage::IDC_AT_REST, OnAtRestCoef)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
ON_MESSAGE(WM_TABLE_CURROW, OnRowChanged)
END_MESSAGE_MAP()

void CEarthPressurePage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  // The grid leaves room at its right for ">" beside the row of K (one title
  // row and six rows of 20 pixels above it).
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, 340, kAboveButtons));
  l.Place(CtlKind::Button, IDC_AT_REST, ">", CRect(340, 140, kWidth, 160));
}

BOOL CEarthPressurePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  // The button starts disabled, because OnRowChanged offers it only on the row of K.
  EnableControl(IDC_AT_REST, false);
  return TRUE;
}

BOOL CEarthPressurePage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CEarthPressurePage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 140, 240, 340, -1};
  static const char* const titles[] = {"", "上游土", "下游土"};
  t.IniEasyTable(10, 0, columns, titles);
  static const char* const labels[] = {"是否有填土",          "土层上表面标高(m)",    "土层厚度(m)",
                                       "土层是否透水",        "土的天然容重(kN/m3)",  "土的浮容重(kN/m3)",
                                       "土压力系数K",         "土压力修正系数",       "土的外摩擦角δ(度)",
                                       "土的内摩擦角φ(度)"};
  for (int r = 0; r < 10; ++r) t.AddText(r + 1, 1, "%s", labels[r]);
  // Side 0 is upstream and stands in column 2; side 1 is downstream and stands in column 3. Each
  // side has its own fill switch, so one column can be disabled while the other is in use.
  for (int s = 0; s < 2; ++s) {
    const int col = 2 + s;
    const bool fill = d->m_bFill[s] != 0;
    // The array starts with null pointers and entry 3 stays null, because the permeability cell is
    // shown but not reported. The loop that connects the cells has to test for that.
    CETCell* cells[10] = {};
    cells[0] = t.AddInt(1, col, &d->m_bFill[s], 2, d->m_strEarthOptionNames);
    cells[1] = OnlyWhile(t.AddFloat(2, col, &d->m_fFillTopElev[s], "%.3f"), fill);
    cells[2] = OnlyWhile(t.AddFloat(3, col, &d->m_fFillThickness[s], "%.3f"), fill);
    // Shown only: the earth pressure is worked out for the kind of fill the sketch shows.
    t.AddInt(4, col, &d->m_nFillPermeable[s], 2, d->m_strPermeableNames)
        ->SetState(fill ? ETCELL_STATE_READONLY : ETCELL_STATE_DISABLE);
    cells[4] = OnlyWhile(t.AddFloat(5, col, &d->m_fFillGamma[s], "%.3f"), fill);
    cells[5] = OnlyWhile(t.AddFloat(6, col, &d->m_fFillGammaBuoyant[s], "%.3f"), fill);
    cells[6] = OnlyWhile(t.AddFloat(7, col, &d->m_fEarthPressureCoef[s], "%.3f"), fill);
    cells[6]->SetTiShi("静止土压力系数\n按右侧按钮可以\n选择静止土压力\n系数的计算方式");
    cells[7] = OnlyWhile(t.AddFloat(8, col, &d->m_fEarthPressureCorr[s], "%.2f"), fill);
    cells[8] = OnlyWhile(t.AddFloat(9, col, &d->m_fFillDelta[s], "%.2f"), fill);
    // Both friction angles are in degrees and held between 0 and 90.
    cells[8]->SetLimit(0.0f, 90.0f);
    cells[9] = OnlyWhile(t.AddFloat(10, col, &d->m_fFillPhi[s], "%.2f"), fill);
    cells[9]->SetLimit(0.0f, 90.0f);
    // The fill's extent is drawn; every value but the shown-only one is reported.
    for (int r = 0; r < 3; ++r) React(t, cells[r], kSketch, Where(r + 1, col));
    // Rows count from 1, so entry 6, the coefficient K, reports row 7.
    for (int r = 0; r < 10; ++r)
      if (cells[r]) React(t, cells[r], kRefresh, Where(r + 1, col));
  }
  t.SetHangNum(10);
  return 1;
}

void CEarthPressurePage::Refresh() { Reload(m_grid); }

LRESULT CEarthPressurePage::OnDataChanged(WPARAM wp, LPARAM) {
  // The dialog answers by refreshing the earthquake page, where the last row applies only while
  // there is a downstream fill.
  PassOn(kRefresh, wp);
  Reload(m_grid);
  return 0;
}

LRESULT CEarthPressurePage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

LRESULT CEarthPressurePage::OnRowChanged(WPARAM wp, LPARAM lp) {
  // The button works on K alone, so it is enabled while that row is current and disabled on any
  // other. Messages from another grid are ignored.
  if (From(m_grid, lp)) EnableControl(IDC_AT_REST, Row(wp) == kCoefRow);
  return 0;
}

void CEarthPressurePage::OnAtRestCoef() {
  if (!m_pData) return;
  // The current column decides the side: column 3 means downstream, and any other column counts as
  // upstream.
  const int side = m_grid.GetCurLie() == 3 ? 1 : 0;
  CAtRestCoefDlg dlg(this);
  dlg.m_pData = m_pData;
  dlg.m_nSide = side;
  // Without IDOK the coefficient in use stays as it was.
  if (dlg.DoModal() != IDOK) return;
  // The at-rest value has its own field. It is copied into the coefficient in use, which can still
  // be overtyped in the grid afterwards.
  m_pData->m_fEarthPressureCoef[side] = m_pData->m_fAtRestCoef[side];
  Reload(m_grid);
}

BEGIN_MESSAGE_MAP(CSeismicPage, CDialog)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
END_MESSAGE_MAP()

void CSeismicPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, kWidth, kHeight));
}

BOOL CSeismicPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CSeismicPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CSeismicPage::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  t.IniEasyTable(9, 0, kLabelValue, nullptr);
  const bool on = d->m_bSeismic != 0;
  t.AddText(1, 1, "是否考虑地震作用影响");
  // The earthquake switch is reported so that the rows below are enabled or disabled. Nothing on
  // this page is connected to the sketch.
  React(t, t.AddInt(1, 2, &d->m_bSeismic, 2, d->m_strYesNoNames), kRefresh, Where(1, 2));
  t.AddText(2, 1, "设计烈度");
  CETCell* c = OnlyWhile(t.AddInt(2, 2, &d->m_nIntensity, 3, d->m_strIntensityNames), on);
  c->SetTiShi("不计算竖向地震惯性力影响");
  // The intensity is reported because the design acceleration is set from it in OnDataChanged.
  React(t, c, kRefresh, Where(2, 2));
  t.AddText(3, 1, "水平向地震设计加速度(g)");
  c = OnlyWhile(t.AddFloat(3, 2, &d->m_fSeismicAccel, "%.2f"), on);
  // The acceleration is a fraction of gravity, so 0.1 means a tenth of g; the limit allows at most
  // 1.
  c->SetLimit(0.0f, 1.0f);
  c->SetTiShi("水平向设计地震\n加速度与重力加\n速度的比值");
  t.AddText(4, 1, "地震作用效应折减系数");
  OnlyWhile(t.AddFloat(4, 2, &d->m_fSeismicReduction, "%.2f"), on)->SetLimit(0.01f, 1e10f);
  t.AddText(5, 1, "分层厚度(m)");
  c = OnlyWhile(t.AddFloat(5, 2, &d->m_fSeismicLayerThickness, "%.3f"), on);
  c->SetLimit(1.0f, 100.0f);
  c->SetTiShi("计算动态分布系数时的分层厚度,会影响分布系数的精度");
  t.AddText(6, 1, "最大分层数");
  c = OnlyWhile(t.AddInt(6, 2, &d->m_nSeismicMaxLayers), on);
  // Fewer than one layer leaves the distribution of the inertia forces undefined.
  c->SetLimit(1.0f, 10000.0f);
  c->SetTiShi("计算动态分布系数时的最大分层数,会影响分布系数的精度");
  t.AddText(7, 1, "地震主动土压力的计算系数");
  OnlyWhile(t.AddFloat(7, 2, &d->m_fSeismicEarthCoef, "%.2f"), on)->SetLimit(0.01f, 1e10f);
  t.AddText(8, 1, "地震主动土压力的修正系数");
  OnlyWhile(t.AddFloat(8, 2, &d->m_fSeismicEarthCorr, "%.2f"), on)->SetLimit(0.01f, 1e10f);
  t.AddText(9, 1, "下游地震主动土压力的计算方法");
  // Two conditions have to hold: the earthquake is considered and there is a downstream fill,
  // whose flag is m_bFill[1]. That flag is edited on another page, so this page has to be
  // refreshed when it changes.
  OnlyWhile(t.AddInt(9, 2, &d->m_nDownSeismicEarth, 2, d->m_strDownSeismicEarthNames), on && d->m_bFill[1] != 0);
  t.SetHangNum(9);
  return 1;
}

void CSeismicPage::Refresh() { Reload(m_grid); }

LRESULT CSeismicPage::OnDataChanged(WPARAM wp, LPARAM lp) {
  // The dialog is told of each change, but the steps below are only for edits in this page's own
  // grid.
  PassOn(kRefresh, wp);
  if (!From(m_grid, lp)) return 0;
  if (Row(wp) == 2 && Column(wp) == 2) {
    // A typed acceleration stays until the intensity is chosen again.
    if (m_pData) m_pData->SetSeismicAccelByIntensity();
    Reload(m_grid);
  } else if (Row(wp) == 1) {
    // Row 1 is the switch, so the other rows have to be enabled or disabled anew. For the
    // remaining rows a reload would change nothing.
    Reload(m_grid);
  }
  return 0;
}

// ---- checks ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CCheckCombinationPage, CDialog)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CCheckCombinationPage::BuildLayout(CDialogLayout& l) {
  // Check pages get their own height, since the two rows of check tabs leave less room than the
  // single row of the other tabs.
  PageLayout(l, kCheckPageHeight);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, 236, kCheckPageHeight));
  // Where the dam's heel, base and toe are, in words where the picture used to be.
  l.Place(CtlKind::Static, IDC_PICTURE, "坝踵\n坝基面\n坝趾", CRect(244, 0, kWidth, 70));
}

BOOL CCheckCombinationPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CCheckCombinationPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CCheckCombinationPage::FillTable(CDamTableWnd* grid) {
  // The page does no work of its own: its kind, set by the dialog's constructor, picks the flags
  // to be ticked.
  FillCombinationGrid(*grid, m_pData, m_nKind);
  return 1;
}

void CCheckCombinationPage::Refresh() { Reload(m_grid); }

LRESULT CCheckCombinationPage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

BEGIN_MESSAGE_MAP(CCheckSectionPage, CDialog)
ON_BN_CLICKED(CCheckSectionPage::IDC_ADD, OnAddSection)
ON_BN_CLICKED(CCheckSectionPage::IDC_DELETE, OnDeleteSection)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CCheckSectionPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l, kCheckPageHeight);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, 236, kCheckPageHeight));
  l.Place(CtlKind::Static, IDC_STATIC, "计算截面:", CRect(244, 0, kWidth, 18));
  l.Place(CtlKind::Frame, IDC_SECTION_GRID, "", CRect(244, 20, kWidth, 210));
  l.Place(CtlKind::Button, IDC_ADD, "增加", CRect(244, 214, 296, 240));
  l.Place(CtlKind::Button, IDC_DELETE, "删除", CRect(302, 214, kWidth, 240));
}

BOOL CCheckSectionPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  m_sectionGrid.CreateAtControl(this, IDC_SECTION_GRID);
  // The kind is used as an index without a test here, so it must be set before the window is
  // created.
  EnableControl(IDC_DELETE, m_pData && !m_pData->m_arrCheckSections[m_nKind].empty());
  return TRUE;
}

BOOL CCheckSectionPage::OnCommand(WPARAM wp, LPARAM lp) {
  for (CDamTableWnd* g : {&m_grid, &m_sectionGrid})
    if (IsFillRequest(*g, wp, lp)) return FillTable(g);
  return CDialog::OnCommand(wp, lp);
}

int CCheckSectionPage::FillTable(CDamTableWnd* grid) {
  // The combination grid is the same as on the other check pages. The rest of the method fills the
  // list of sections that belongs to this kind.
  if (grid == &m_grid) {
    FillCombinationGrid(*grid, m_pData, m_nKind);
    return 1;
  }
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d || m_nKind < 0 || m_nKind > 8) return 1;
  // Each kind keeps its own list of sections, so adding one here does not affect the other section
  // pages.
  std::vector<float>& list = d->m_arrCheckSections[m_nKind];
  static const int columns[] = {0, 25, 80, -1};
  static const char* const titles[] = {"编号", "截面与坝顶\n距离(m)"};
  const int n = static_cast<int>(list.size());
  t.IniEasyTable(n, 0, columns, titles);
  for (int j = 0; j < n; ++j) {
    t.AddText(j + 1, 1, "%2d\n", j + 1);
    // A section's distance is measured down from the crest and cannot exceed the dam's height. The
    // limit is fixed when the grid is filled, which is why the dialog refreshes these pages after
    // an edit on the basic page.
    t.AddFloat(j + 1, 2, &list[static_cast<size_t>(j)], "%.3f")->SetLimit(0.0f, d->m_fDamHeight);
  }
  t.SetHangNum(n);
  return 1;
}

void CCheckSectionPage::Refresh() {
  EnableControl(IDC_DELETE, m_pData && !m_pData->m_arrCheckSections[m_nKind].empty());
  Reload(m_grid);
  Reload(m_sectionGrid);
}

LRESULT CCheckSectionPage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}

void CCheckSectionPage::OnAddSection() {
  CDamData* d = m_pData;
  if (!d) return;
  std::vector<float>& list = d->m_arrCheckSections[m_nKind];
  float depth = 10.0f;
  if (!list.empty()) {
    // Each new section lies 5 m below the last one in the list, but not below the base. In a dam
    // 48 m high with a last section at 45 m, the next would be at 50 m and is set to 48 m. An
    // empty list starts at 10 m.
    depth = list.back() + 5.0f;
    if (depth >= d->m_fDamHeight) depth = d->m_fDamHeight;
  }
  list.push_back(depth);
  EnableControl(IDC_DELETE, !list.empty());
  // Only the section grid is filled again. The combinations do not depend on the sections.
  Reload(m_sectionGrid);
  m_sectionGrid.SetCurRow(static_cast<int>(list.size()));
}

void CCheckSectionPage::OnDeleteSection() {
  CDamData* d = m_pData;
  if (!d) return;
  std::vector<float>& list = d->m_arrCheckSections[m_nKind];
  const int r = m_sectionGrid.GetCurHang();
  // The row is checked against the list, so pressing the button with no section current removes
  // nothing.
  if (r >= 1 && r <= static_cast<int>(list.size())) list.erase(list.begin() + (r - 1));
  EnableControl(IDC_DELETE, !list.empty());
  Reload(m_sectionGrid);
}

BEGIN_MESSAGE_MAP(CDeepSlideCheckPage, CDialog)
ON_BN_CLICKED(CDeepSlideCheckPage::IDC_SURFACES, OnSurfaceParams)
END_MESSAGE_MAP()

void CDeepSlideCheckPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l, kCheckPageHeight);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, 236, kCheckPageHeight));
  l.Place(CtlKind::Static, IDC_STATIC, "深层抗滑计算\n采用双滑动面\n计算模式", CRect(244, 0, kWidth, 70));
  l.Place(CtlKind::Button, IDC_SURFACES, "滑动面参数...", CRect(244, 80, kWidth, 106));
}

BOOL CDeepSlideCheckPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  return TRUE;
}

BOOL CDeepSlideCheckPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  return CDialog::OnCommand(wp, lp);
}

int CDeepSlideCheckPage::FillTable(CDamTableWnd* grid) {
  FillCombinationGrid(*grid, m_pData, m_nKind);
  return 1;
}

void CDeepSlideCheckPage::Refresh() { Reload(m_grid); }

void CDeepSlideCheckPage::OnSurfaceParams() {
  if (!m_pData) return;
  // The surfaces are edited in place: the dialog's result adds nothing.
  CDeepSlideDlg dlg(this);
  // The dialog gets the same data set as the page, and it must have it before DoModal starts.
  dlg.m_pData = m_pData;
  dlg.DoModal();
}

BEGIN_MESSAGE_MAP(CStressGridPage, CDialog)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

void CStressGridPage::BuildLayout(CDialogLayout& l) {
  PageLayout(l, kCheckPageHeight);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(0, 0, 236, kCheckPageHeight));
  l.Place(CtlKind::Static, IDC_STATIC, "网格参数:", CRect(244, 0, kWidth, 18));
  l.Place(CtlKind::Frame, IDC_PARAMETER_GRID, "", CRect(244, 20, kWidth, kCheckPageHeight));
}

BOOL CStressGridPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.CreateAtControl(this, IDC_GRID);
  m_parameterGrid.CreateAtControl(this, IDC_PARAMETER_GRID);
  return TRUE;
}

BOOL CStressGridPage::OnCommand(WPARAM wp, LPARAM lp) {
  for (CDamTableWnd* g : {&m_grid, &m_parameterGrid})
    if (IsFillRequest(*g, wp, lp)) return FillTable(g);
  return CDialog::OnCommand(wp, lp);
}

int CStressGridPage::FillTable(CDamTableWnd* grid) {
  // The first grid ticks the combinations for the stress field, and the second holds the settings
  // of the mesh and the contour drawing.
  if (grid == &m_grid) {
    FillCombinationGrid(*grid, m_pData, m_nKind);
    return 1;
  }
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 65, 105, -1};
  t.IniEasyTable(7, 0, columns, nullptr);
  t.AddText(1, 1, "网格高度");
  // A grid step of zero or less would never reach the base.
  CETCell* c = t.AddFloat(1, 2, &d->m_fGridHeight, "%.1f");
  c->SetLimit(0.1f, 1e10f);
  c->SetTiShi("计算网格高度(m)");
  t.AddText(2, 1, "网格宽度");
  c = t.AddFloat(2, 2, &d->m_fGridWidth, "%.1f");
  c->SetLimit(0.1f, 1e10f);
  c->SetTiShi("计算网格宽度(m)");
  t.AddText(3, 1, "最大行数");
  c = t.AddInt(3, 2, &d->m_nGridMaxRows);
  // At least one row of the mesh is required, and the upper limit bounds the number of rows.
  c->SetLimit(1.0f, 100000.0f);
  c->SetTiShi("网格最大划分行数");
  t.AddText(4, 1, "网格");
  t.AddInt(4, 2, &d->m_bDrawGrid, 2, d->m_strDrawNames)->SetTiShi("应力云图中是否\n绘制网格");
  t.AddText(5, 1, "标注应力值");
  t.AddInt(5, 2, &d->m_bLabelStress, 2, d->m_strLabelNames)->SetTiShi("应力云图中是否\n标注网格点的应\n力值,单位kPa");
  t.AddText(6, 1, "应力等值线");
  c = t.AddInt(6, 2, &d->m_bDrawContours, 2, d->m_strDrawNames);
  c->SetTiShi("应力云图中是否\n绘制应力等值线");
  // Only this switch is connected to a message, because the spacing in the next row depends on it.
  React(t, c, kRefresh, Where(6, 2));
  t.AddText(7, 1, "等高值间距");
  // The format "%.f" shows the spacing without decimals.
  c = OnlyWhile(t.AddFloat(7, 2, &d->m_fContourStep, "%.f"), d->m_bDrawContours != 0);
  // A spacing of at least 1 keeps zero and negative steps out of the contour drawing.
  c->SetLimit(1.0f, 1e20f);
  c->SetTiShi("应力云图中应力\n等高值的间距\n单位kPa");
  t.SetHangNum(7);
  return 1;
}

void CStressGridPage::Refresh() {
  Reload(m_grid);
  Reload(m_parameterGrid);
}

LRESULT CStressGridPage::OnDataChanged(WPARAM wp, LPARAM) {
  PassOn(kRefresh, wp);
  // Both grids are filled again, though the switch changes only the state of the spacing cell.
  Refresh();
  return 0;
}

LRESULT CStressGridPage::OnRedraw(WPARAM wp, LPARAM) {
  PassOn(kSketch, wp);
  return 0;
}
