/*
 * Runs the back analysis dialog on the model's m_FFXData record. The grids on the tab pages are
 * bound to that record, and their change messages make the dialog rebuild its tabs or its sketch;
 * a page for one slip surface handles table messages itself and hands sketch messages up. TakeOver
 * fills the first surface and the common settings from the pile-anchor model. Calculate prints the
 * input, lets the solver add to the report and a drawing, writes both to the work folder and loads
 * them into a result window that is kept for the life of the dialog.
 */
#include <algorithm>

#include "capz/FfxDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "mfc/paths.h"
#include "pilex/zm_ffx.h"

namespace {

// Lies right under the tab strip placed in BuildLayout and shares its left and right edges, so the
// two must be moved together.
const CRect kPageArea(568, 40, 1192, 650);
const char kRule[] = "------------------------------------------------------------------------\n";
// In kN/m³; TakeOver adds it to m_fGamaF to get the saturated unit weight.
constexpr float kWaterUnitWeight = 10.0f;

void PutGrid(CRTF& rtf, CFfxTable& grid) {
  // The cells have to be built before the grid is inserted: the report's grids are separate from
  // those on screen and get their contents only here.
  grid.ReSetCellData();
  rtf.InsertTable(&grid, 4, 60, 1, 0, 1);
  rtf.InsertText("\n");
}

void PutSurface(CRTF& rtf, CFfxSurfaceGrids& g) {
  rtf.InsertText("[坡面信息]\n");
  PutGrid(rtf, g.poShu);
  PutGrid(rtf, g.po);
  PutGrid(rtf, g.poHeZai);
  rtf.InsertText("[土层信息]\n");
  PutGrid(rtf, g.tuShu);
  PutGrid(rtf, g.tu);
  rtf.InsertText("[水面信息]\n");
  PutGrid(rtf, g.shuiShu);
  PutGrid(rtf, g.shui);
  rtf.InsertText("[滑面信息]\n");
  PutGrid(rtf, g.huaShu);
  // Done without PutGrid, as no line break is wanted after the last table of a surface.
  g.hua.ReSetCellData();
  rtf.InsertTable(&g.hua, 4, 60, 1, 0, 1);
}

// Both rectangles are relative to the surface page, which is 624 by 610 as cut from kPageArea;
// that leaves a margin of 4 at the right and at the bottom.
const CRect kLineTabs(4, 4, 620, 30);
const CRect kLineArea(4, 34, 620, 606);

}  // namespace

// ---- one slip surface's page ---------------------------------------------------

BEGIN_MESSAGE_MAP(CFfxSlipDataPage, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CFfxSlipDataPage::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
ON_MESSAGE(capz::kSketchUpdate, OnSketchUpdate)
ON_MESSAGE(WM_DXFWND_MOUSE, OnViewMouse)
END_MESSAGE_MAP()

CFfxSlipDataPage::CFfxSlipDataPage(CFfxSurfaceGrids* g, const CRect& area) : CDialog(IDD), m_area(area) {
  // The pages get pointers to the caller's grids, so g must outlive this object. No windows exist
  // yet; they are made in OnInitDialog. The control ids repeat from page to page, which works
  // because each page is a dialog of its own.
  m_lines[kSlopeLine] = std::make_unique<CZmPage>(32519, kLineArea);
  m_lines[kSlopeLine]->Host(&g->poShu, 2010, CRect(4, 4, 310, 30));
  m_lines[kSlopeLine]->Host(&g->po, 2012, CRect(4, 34, 370, 300));
  m_lines[kSlopeLine]->Host(&g->poHeZai, 2013, CRect(4, 306, 310, 566));
  m_lines[kSoilLayers] = std::make_unique<CZmPage>(32553, kLineArea);
  m_lines[kSoilLayers]->Host(&g->tuShu, 2010, CRect(4, 4, 300, 30));
  m_lines[kSoilLayers]->Host(&g->tu, 2012, CRect(4, 34, 310, 400));
  m_lines[kWaterLine] = std::make_unique<CZmPage>(32521, kLineArea);
  m_lines[kWaterLine]->Host(&g->shuiShu, 2010, CRect(4, 4, 280, 30));
  m_lines[kWaterLine]->Host(&g->shui, 2012, CRect(4, 34, 290, 500));
  m_lines[kSlipLine] = std::make_unique<CZmPage>(32520, kLineArea);
  m_lines[kSlipLine]->Host(&g->huaShu, 2010, CRect(4, 4, 360, 30));
  m_lines[kSlipLine]->Host(&g->hua, 2012, CRect(4, 34, 420, 500));
}

CFfxSlipDataPage::~CFfxSlipDataPage() = default;

// The area is in the parent's client coordinates and can be applied only once the window exists.
BOOL CFfxSlipDataPage::CreateOver(CWnd* dialog) {
  if (!Create(dialog)) return FALSE;
  MoveWindow(m_area);
  return TRUE;
}

void CFfxSlipDataPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(m_area.Width(), m_area.Height());
  l.Place(CtlKind::Tab, IDC_TAB, "", kLineTabs);
}

BOOL CFfxSlipDataPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // A line's grids shape only that line's page; the other lines stay as they are.
  for (auto& p : m_lines) p->KeepChanges(), p->CreateOver(this);
  // Comes after the pages are created, since it shows and hides their windows.
  BuildTabs();
  return TRUE;
}

// Captions and m_lines share one index, so a new line needs its caption at the same place. Each
// rebuild goes back to the first line.
void CFfxSlipDataPage::BuildTabs() {
  static const char* const kCaptions[kLines] = {"坡面线", "土层", "水面线", "滑面线"};
  m_tab.DeleteAllItems();
  for (int i = 0; i < kLines; ++i) {
    m_tab.InsertItem(i, kCaptions[i]);
    m_lines[i]->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
  }
  m_tab.SetCurSel(0);
}

void CFfxSlipDataPage::UpdateGrids() {
  for (auto& p : m_lines) p->UpdateGrids();
}

void CFfxSlipDataPage::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int shown = m_tab.GetCurSel();
  // With no tab selected the index is -1: all pages are hidden and none takes the focus.
  for (int i = 0; i < kLines; ++i) m_lines[i]->ShowWindow(i == shown ? SW_SHOW : SW_HIDE);
  if (shown >= 0 && shown < kLines) m_lines[shown]->SetFocus();
  if (result) *result = 0;
}

// Handled here and not passed on, so a change in one surface's grids does not make the dialog
// rebuild its own tabs.
LRESULT CFfxSlipDataPage::OnTableUpdate(WPARAM, LPARAM) {
  BuildTabs();
  UpdateGrids();
  return 0;
}

// The drawing belongs to the dialog above, so the request goes to the parent; a page without a
// parent drops it.
LRESULT CFfxSlipDataPage::OnSketchUpdate(WPARAM wp, LPARAM) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(capz::kSketchUpdate, wp, 0) : 0;
}

// ---- the dialog --------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFfxDlg, CDialog)
ON_BN_CLICKED(CFfxDlg::IDC_TAKE_OVER, TakeOver)
ON_NOTIFY(TCN_SELCHANGE, CFfxDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
ON_MESSAGE(capz::kSketchUpdate, OnSketchUpdate)
ON_MESSAGE(WM_DXFWND_MOUSE, OnViewMouse)
END_MESSAGE_MAP()

CFfxDlg::CFfxDlg(CCapdesignData* model, CWnd* parent)
    : CDialog(IDD, parent), m_pData(model), m_pFfx(model ? &model->m_FFXData : nullptr) {
  // All grids point into the one record inside the model, so the caller's model has to outlive the
  // dialog. The second argument of Bind, 1 or 2, tells a set of grids which slip surface it
  // serves.
  m_tabJiBen.m_pData = m_pFfx;
  m_surfaces[0].Bind(m_pFfx, 1);
  m_surfaces[1].Bind(m_pFfx, 2);
  m_huaShu2.m_pData = m_hua2.m_pData = m_pFfx;
}

CFfxDlg::~CFfxDlg() {
  // The result window is created without a parent, so closing this dialog would not take it along.
  if (m_result.m_hWnd) m_result.DestroyWindow();
}

void CFfxDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "反分析计算";
  l.absolute = true;
  l.size = CSize(1200, 700);
  l.Place(CtlKind::Frame, IDC_SKETCH, "反分析图形", CRect(8, 8, 560, 650));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(568, 8, 1192, 38));
  l.Place(CtlKind::Button, IDC_TAKE_OVER, "读取数据", CRect(928, 660, 1008, 690));
  l.Place(CtlKind::Button, IDOK, "计算", CRect(1020, 660, 1100, 690));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(1112, 660, 1192, 690));
}

BOOL CFfxDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, 5);
  RedrawSketch();
  m_basic = std::make_unique<CZmPage>(32503, kPageArea);
  m_basic->Host(&m_tabJiBen, 2010, CRect(4, 4, 344, 400));
  m_basic->CreateOver(this);
  // Both surface pages are created whatever the target is; BuildTabs decides which get a tab, so a
  // change of target needs no new windows.
  for (int k = 0; k < 2; ++k) {
    m_slip[k] = std::make_unique<CFfxSlipDataPage>(&m_surfaces[k], kPageArea);
    m_slip[k]->CreateOver(this);
  }
  m_slipLine2 = std::make_unique<CZmPage>(32520, kPageArea);
  m_slipLine2->Host(&m_huaShu2, 2010, CRect(4, 4, 360, 30));
  m_slipLine2->Host(&m_hua2, 2012, CRect(4, 34, 420, 500));
  m_slipLine2->CreateOver(this);
  m_slipLine2->ShowWindow(SW_HIDE);
  BuildTabs();
  // Created once here; each calculation loads its files into this same window and shows it.
  m_result.Create(CFfxResultDlg::IDD, nullptr);
  return TRUE;
}

// m_shown lists the pages in tab order, so a tab's index is also its page's index there. All pages
// are hidden first, because a page that loses its tab would otherwise stay visible.
void CFfxDlg::BuildTabs() {
  for (CWnd* p : std::initializer_list<CWnd*>{m_basic.get(), m_slip[0].get(), m_slip[1].get()})
    if (p) p->ShowWindow(SW_HIDE);
  m_tab.DeleteAllItems();
  m_shown.clear();
  m_tab.InsertItem(0, "计算参数");
  m_shown.push_back(m_basic.get());
  // Only target 2 works with two slip surfaces; the other targets have a single slip page.
  if (m_pFfx->m_nMuBiao == 2) {
    m_tab.InsertItem(1, "第一滑面数据");
    m_tab.InsertItem(2, "第二滑面数据");
    m_shown.push_back(m_slip[0].get());
    m_shown.push_back(m_slip[1].get());
  } else {
    m_tab.InsertItem(1, "滑面数据");
    m_shown.push_back(m_slip[0].get());
  }
  m_tab.SetCurSel(0);
  // The tab, m_nSelected and the visible page are set together, as OnSelchangeTab does after a
  // click.
  m_nSelected = 0;
  m_basic->ShowWindow(SW_SHOW);
}

void CFfxDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int page = m_tab.GetCurSel();
  for (size_t p = 0; p < m_shown.size(); ++p) m_shown[p]->ShowWindow(int(p) == page ? SW_SHOW : SW_HIDE);
  if (page >= 0 && page < int(m_shown.size())) m_shown[size_t(page)]->SetFocus();
  // RedrawSketch reads m_nSelected, so it is stored before the redraw.
  m_nSelected = page;
  RedrawSketch();
  if (result) *result = 0;
}

LRESULT CFfxDlg::OnTableUpdate(WPARAM, LPARAM) {
  // The target decides whether the second surface has a tab.
  BuildTabs();
  RefreshPages();
  return 0;
}

void CFfxDlg::RefreshPages() {
  m_basic->UpdateGrids();
  for (auto& p : m_slip) p->UpdateGrids();
  m_slipLine2->UpdateGrids();
}

LRESULT CFfxDlg::OnSketchUpdate(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

// Builds a new canvas each time instead of adding to the old one, so nothing is drawn twice. Index
// 2 is the second surface's tab, which exists only for target 2.
void CFfxDlg::RedrawSketch() {
  auto sketch = std::make_unique<CBase_SGT>();
  sketch->New_MemDxf();
  sketch->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  sketch->Write_Tables();
  sketch->SetCurStyle("HZ");
  if (m_nSelected == 2) {
    m_pFfx->Draw_HuaPo2(sketch.get());
    ++m_nSecondSketches;
  } else {
    m_pFfx->Draw_HuaPo(sketch.get());
  }
  // The view takes the new canvas before the move below frees the old one; in the other order it
  // would point to a deleted drawing for a moment.
  m_dxfWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
}

// Fills the first surface and the common settings from the model; the second surface is left
// alone. Elevations move down by m_fL1 so that the slope starts at 0: with m_fL1 = 6 and m_fL2 =
// 10, a water line starting at 4 goes to -2 and the soil starts at -16.
void CFfxDlg::TakeOver() {
  CCapdesignData& m = *m_pData;
  CFFXData& d = *m_pFfx;
  CFFXData::Surface& s = d.m_S1;
  const float a = m.m_Zhuang.m_fL1;
  const float below = a + m.m_Zhuang.m_fL2;
  s.m_fPoY0 = 0;
  s.m_fShuiY0 = m.m_fShuiXianY0 - a;
  s.m_fHuaY0 = m.m_fHuaXianY0 - a;
  s.m_fTuCengY0 = -below;
  // The counts index fixed arrays below, so each is held between 0 and kZmMaxSegments.
  s.m_nPoNum = std::clamp(m.m_nPoXianNum, 0, pilex::kZmMaxSegments);
  s.m_nShuiNum = std::clamp(m.m_nShuiXianNum, 0, pilex::kZmMaxSegments);
  s.m_nHuaNum = std::clamp(m.m_nHuaXianNum, 0, pilex::kZmMaxSegments);
  // Slope segments bring only their projections; the load counts already in the record stay.
  for (int i = 0; i < s.m_nPoNum; ++i) s.m_Po[i].m_fDx = m.m_PoXian[i].m_fDx, s.m_Po[i].m_fDy = m.m_PoXian[i].m_fDy;
  // Water and slip segments come over whole but for their loads: projections and load count.
  for (int i = 0; i < s.m_nShuiNum; ++i) {
    CHuaMianXianDuan& w = s.m_Shui[i];
    const CHuaMianXianDuan& o = m.m_ShuiXian[i];
    w.m_fDx = o.m_fDx, w.m_fDy = o.m_fDy, w.m_nFuJiaLiNum = o.m_nFuJiaLiNum;
  }
  for (int i = 0; i < s.m_nHuaNum; ++i) {
    CHuaMianXianDuan& h = s.m_Hua[i];
    const CHuaMianXianDuan& o = m.m_HuaXian[i];
    h.m_fDx = o.m_fDx, h.m_fDy = o.m_fDy, h.m_nFuJiaLiNum = o.m_nFuJiaLiNum;
    h.m_fNianJuLi = o.m_fNianJuLi, h.m_fMoCaJiao = o.m_fMoCaJiao;
  }
  const CHuaPoData& h = m.m_HuaPoData;
  d.m_nBianHao = h.m_nBianHao;
  d.m_fK = h.m_fK;
  d.m_nDongShui = h.m_nDongShui;
  d.m_fKongXiDu = h.m_fKongXiDu;
  d.m_nJingShui = h.m_nJingShui;
  d.m_nChengYaShui = h.m_nChengYaShui;
  d.m_fChengYaShuiTou = h.m_fChengYaShuiTou;
  // Has to follow the copies above: it replaces the water line just taken and needs the shifted
  // start of the slip line. A slip line starting at -4 puts the water at -5.
  if (m.m_nDiQu == 0 || m.m_nDiQu == 2) {
    // A dry slope: one level water line under the slip line's start.
    s.m_nShuiNum = 1;
    s.m_Shui[0].m_fDx = 10;
    s.m_Shui[0].m_fDy = 0;
    s.m_fShuiY0 = s.m_fHuaY0 - 1;
  }
  // The record holds fewer layers than the model may have: the first ones are taken, and told.
  const int layers = std::max(0, m.m_nTuCengNum);
  s.m_nTuCengNum = std::min(layers, pilex::kFfxMaxLayers);
  float sum = 0;
  for (int i = 0; i < s.m_nTuCengNum; ++i) {
    const CZM_TuCengLayer& l = m.m_TuCeng[i];
    CZM_FFX_TuCeng& t = s.m_TuCeng[i];
    // Layers are added up from the bottom: with below = 16 and thicknesses of 4 and 3, m_fBaoLiu
    // becomes -12 and then -9, the elevation of each layer's top.
    sum += l.m_fHou;
    t.m_fGama = l.m_fGama;
    t.m_fGamaSat = l.m_fGamaF + kWaterUnitWeight;
    t.m_fHou = l.m_fHou;
    t.m_fBaoLiu = sum - below;
  }
  // The same regions count as seismic as in the bar cut-off dialog. For the others intensity 0 is
  // enough, since the basic grid then shows both coefficients as "---".
  if (m.m_nDiQu == 2 || m.m_nDiQu == 3) {
    d.m_nLieDu = m.m_nLieDu;
    d.m_fZongHe = m.m_DiZhen.m_fCz;
    d.m_fZhongYao = m.m_DiZhen.m_fZhongYao;
  } else {
    d.m_nLieDu = 0;
  }
  RefreshPages();
  RedrawSketch();
  // Told last, when the grids and the sketch behind the message already show the shortened soil.
  if (layers > pilex::kFfxMaxLayers) {
    CString text;
    text.Format("反分析最多取%d层土，已取前%d层（共%d层）。", pilex::kFfxMaxLayers, pilex::kFfxMaxLayers, layers);
    MessageBox(text, "提示", MB_ICONINFORMATION);
  }
}

// The names are fixed, so each calculation writes to the same two paths in the work folder.
CString CFfxDlg::FileName(const char* name) { return paths::AsFolder(G_strWorkPath) + name; }

// Returns 1 only when the report and the drawing are both written and handed to the result window.
// The report is opened first, so a folder that cannot be written to is noticed before any
// calculation.
int CFfxDlg::Calculate() {
  CCapdesignData& m = *m_pData;
  const CString book = FileName("&FFX.rtf");
  CRTF rtf;
  if (!rtf.Open(book)) {
    MessageBox("计算书文件无法创建：" + book, "提示", MB_ICONWARNING);
    return 0;
  }
  rtf.InsertText("反分析计算\n");
  rtf.InsertText("计算项目： %s\n", m.m_strName.GetString());
  rtf.InsertText("%s", kRule);
  rtf.InsertText("原始条件:\n");
  rtf.InsertText("1. 基本信息\n");
  CFfxJiBenTableWnd basic;
  basic.m_pData = m_pFfx;
  PutGrid(rtf, basic);
  // Separate grids are bound for printing, so the cells of the grids on screen are not rebuilt by
  // the report.
  std::array<CFfxSurfaceGrids, 2> print;
  print[0].Bind(m_pFfx, 1);
  print[1].Bind(m_pFfx, 2);
  if (m_pFfx->m_nMuBiao == 2) {
    rtf.InsertText("2. 第一滑坡数据\n");
    PutSurface(rtf, print[0]);
    rtf.InsertText("%s", kRule);
    rtf.InsertText("3. 第二滑坡数据\n");
    PutSurface(rtf, print[1]);
  } else {
    rtf.InsertText("2. 滑坡数据\n");
    PutSurface(rtf, print[0]);
  }
  rtf.InsertText("%s%s\n", kRule, kRule);
  auto drawing = std::make_unique<CBase_SGT>();
  drawing->New_MemDxf();
  drawing->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  drawing->Write_Tables();
  drawing->SetCurStyle("HZ");
  CZM_JiSuan_FanFenXi calc;
  calc.m_pData = &m;
  // The solver gets the report while it is still open and writes after the input. When it returns
  // 0, the report is closed and the result window keeps what it showed before.
  const int ok = calc.Cal_FFX(&rtf, drawing.get());
  if (!ok) {
    rtf.Close();
    return 0;
  }
  const CString sketch = FileName("&FFX.dxf");
  const int written = drawing->Write_MemDxf_To_File(sketch);
  // Close stands first so that it runs even when the drawing could not be written; with the
  // operands swapped, a failed drawing would leave the report open. Loading below needs both files
  // finished.
  if (!rtf.Close() || !written) {
    MessageBox("计算结果文件无法写入：" + book, "提示", MB_ICONWARNING);
    return 0;
  }
  m_result.LoadReport(book);
  m_result.LoadDxf(sketch);
  m_result.ShowWindow(SW_SHOWMAXIMIZED);
  return 1;
}
