/*
 * Runs the input dialog for a precast retaining wall, with a sketch on the left, tabbed pages of
 * grids on the right and a movable bar between. The grid cells are bound to the one wall object
 * the caller passes in, so an edit changes that wall at once. An edited grid messages its page,
 * which refreshes its own grids and passes the message on to the dialog, and the dialog redraws
 * the sketch and updates derived values. Set-up order matters: pages get the wall, then their
 * windows, and the grids are fitted once the frame has its size.
 */
#include "prew/ZpMainDlg.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>

#include "drawkit3d/globals.h"
#include "framework/module.h"
#include "framework/templates.h"
#include "mfc/paths.h"
#include "murus/sketch.h"

namespace {

// Pages take just the size from this, 624 by 610; the layouts below place their grids in page
// coordinates, up to 620 by 606.
const CRect kPageArea(568, 40, 1192, 650);
// InitPages pairs entry i with GetPage(i), so the order here must follow the page constants.
const char* const kPageNames[CZpMainDlg::kPages] = {"基本信息", "荷载信息", "荷载组合", "材料参数", "整体稳定"};
const char kDataFilter[] = "装配式挡土墙数据文件(*.DAT)|*.DAT||";
const char kCombinationNote[] =
    "\n    注意：\n    1. 这里涉及的荷载组合中的各项系数仅对结构计算有影响，而对整体稳定计算不起作用!\n"
    "    2. 墙身自重仅在墙趾板强度验算中用到有利的分项系数，其余情况下均使用不利的分项系数。";

// Looks in the program folder and not in the current directory, which OnReadData sets to the work
// folder.
CString ProgramFile(const char* name) { return paths::FindNoCase(CString(G_strExePath), name); }

// The pictures stand for the library's icon resources; they come from the desktop's
// style, so they look like the other windows' and need no files of their own.
void GiveButtonIcons() {
  QStyle* style = QApplication::style();
  if (!style) return;
  // An icon that is already registered is kept, so opening the dialog again does not replace it.
  if (ButtonIcon(CZpMainDlg::IDI_CALCULATE).isNull())
    RegisterButtonIcon(CZpMainDlg::IDI_CALCULATE, style->standardIcon(QStyle::SP_DialogApplyButton));
  if (ButtonIcon(CZpMainDlg::IDI_RETURN).isNull())
    RegisterButtonIcon(CZpMainDlg::IDI_RETURN, style->standardIcon(QStyle::SP_ArrowBack));
}

}  // namespace

// ---- pages --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZpPage, CDialog)
ON_MESSAGE(prew::kTableUpdate, OnTableUpdate)
ON_MESSAGE(prew::kSketchUpdate, OnSketchUpdate)
ON_MESSAGE(WM_TABLE_CURROW, OnCurrentRow)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

void CZpPage::Host(CZpTable* table, UINT id, const CRect& rect, bool fit) { m_grids.push_back({table, id, rect, fit}); }

// The grids keep a plain pointer, so the wall must outlive the pages. Call this before CreateOver:
// the basic page picks its first figure from the wall while its window is being initialised.
void CZpPage::SetModel(CDTQ_XuanBi_ZP* m) {
  for (Slot& s : m_grids) s.table->m_pData = m;
}

BOOL CZpPage::CreateOver(CWnd* tabs) { return Create(tabs); }

// A page's parent is the tab control and the tab control's parent is the main dialog, hence two
// steps up. The result is null when the page has no parent, and callers test for that.
CWnd* CZpPage::Dialog() const {
  CWnd* tabs = GetParent();
  return tabs ? tabs->GetParent() : nullptr;
}

// Each hosted grid gets an empty frame under its own id. The frame is a placeholder: OnInitDialog
// creates the real grid over it, and FitGrids later moves the grid to wherever the frame has gone.
void CZpPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(m_area.Width(), m_area.Height());
  for (const Slot& s : m_grids) l.Place(CtlKind::Frame, s.id, "", s.rect);
  for (const Text& t : m_labels) l.Place(CtlKind::Static, t.id, t.text, t.rect);
  // Out of sight and out of use: Enter and Escape inside a page find nothing to press.
  l.Place(CtlKind::Button, IDOK, "OK", CRect(0, 0, 1, 1));
  l.Place(CtlKind::Button, IDCANCEL, "Cancel", CRect(0, 0, 1, 1));
}

BOOL CZpPage::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int id : {IDOK, IDCANCEL})
    if (CWnd* b = GetDlgItem(id)) b->EnableWindow(FALSE), b->ShowWindow(SW_HIDE);
  for (const Slot& s : m_grids) {
    // The column edges are set before the grid window is created, so its first filling already
    // uses them.
    if (s.fit) s.table->FitColumns(s.rect.Width() - 4);
    CreateEasyTable(this, &s.table->Grid(), s.id, 5);
  }
  return TRUE;
}

void CZpPage::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  StackToWidth();
}

// Stretches the frames and labels to the page width, keeping the left margin on the right as well:
// with left 4 and a client 800 wide, the right edge is 796. It starts from the stored design
// rectangles, not from the current positions, so repeated calls do not add up. The grids
// themselves are moved by FitGrids.
void CZpPage::StackToWidth() {
  if (!m_bStacked || !m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  auto across = [&](UINT id, CRect r) {
    CWnd* holder = GetDlgItem(static_cast<int>(id));
    // Size messages can come before the child controls exist.
    if (!holder || !holder->m_hWnd) return;
    // At least one unit of width remains when the page is narrower than its margins.
    r.right = std::max(r.left + 1, client.Width() - r.left);
    holder->MoveWindow(r);
  };
  for (const Slot& s : m_grids) across(s.id, s.rect);
  for (const Text& t : m_labels) across(t.id, t.rect);
  for (const Text& t : m_holders) across(t.id, t.rect);
}

void CZpPage::UpdateGrids() {
  for (Slot& s : m_grids) s.table->Grid().UpdateTable();
}

// The order counts: the frames are stretched first, then each grid is moved onto its frame, and
// then the new client width is measured to set the columns. The table is rebuilt last, because
// FitColumns merely stores the edges.
void CZpPage::FitGrids() {
  StackToWidth();
  for (Slot& s : m_grids) {
    CEasyTableWnd& grid = s.table->Grid();
    if (!grid.m_hWnd) continue;
    MoveWndToBtn(s.id, this, &grid);
    // Grids hosted without fitting are moved but keep their own column widths.
    if (!s.fit) continue;
    CRect client;
    grid.GetClientRect(&client);
    s.table->FitColumns(client.Width());
    grid.UpdateTable();
  }
}

// An edit in one grid can change its neighbours; a new soil-column count, for example, changes the
// number of rows in the table below it. The page's grids are therefore refreshed first, and then
// the dialog handles what reaches beyond the page.
LRESULT CZpPage::OnTableUpdate(WPARAM wp, LPARAM lp) {
  UpdateGrids();
  if (CWnd* owner = Dialog()) owner->SendMessage(prew::kTableUpdate, wp, lp);
  return 0;
}

// The sketch belongs to the dialog, so the page just hands the request on.
LRESULT CZpPage::OnSketchUpdate(WPARAM, LPARAM) {
  CWnd* owner = Dialog();
  return owner ? owner->SendMessage(prew::kSketchUpdate, 0, 0) : 0;
}

// RowChanging runs before RowChanged, so a page can finish the edit in progress while the old
// row's data is still shown.
LRESULT CZpPage::OnCurrentRow(WPARAM row, LPARAM grid) {
  RowChanging();
  // The message carries the grid's address as a CTableWnd pointer. The same cast is needed before
  // comparing, since a base-class address may differ from that of the full object.
  for (const Slot& s : m_grids)
    if (reinterpret_cast<LPARAM>(static_cast<CTableWnd*>(&s.table->Grid())) == grid) RowChanged(static_cast<int>(row), s.table);
  return 0;
}

// The code is the one given to the cell with SetButton, as the weld size cell in the material
// table does.
LRESULT CZpPage::OnCellButton(WPARAM, LPARAM code) {
  ButtonPressed(static_cast<int>(code));
  return 0;
}

// The basic-data page and its figure.

const CRect CZpBasicPage::kFigure(4, 392, 620, 606);

// The figure takes the lower part of the page, from 392 down, just below the basic table that ends
// at 388.
void CZpBasicPage::BuildLayout(CDialogLayout& l) {
  CZpPage::BuildLayout(l);
  l.Place(CtlKind::Frame, IDC_FIGURE, "IDC_BTN_DIAOZHUANGTU", kFigure);
}


BOOL CZpBasicPage::OnInitDialog() {
  CZpPage::OnInitDialog();
  CreateDxfWnd(this, &m_figure, IDC_FIGURE, 5);
  // Comes after the pane is created, because ShowFigure fits and repaints the picture only when
  // the window exists.
  ShowFigure("");
  return TRUE;
}

void CZpBasicPage::FitGrids() {
  CZpPage::FitGrids();
  MoveWndToBtn(IDC_FIGURE, this, &m_figure);
}

// The two captions must match, character for character, those that the basic table writes in its
// first column. Rewording one there without changing it here would lose the lifting-point figure.
CString CZpBasicPage::FigureFile(const CDTQ_XuanBi_ZP& m, const CString& caption) {
  if (caption == "吊点距面板两侧边缘距离a1(m)" || caption == "吊点距面板上下边缘距离a2(m)")
    return ProgramFile("wmf/DiaoZhuangTu.wmf");
  // Other rows show the general figure for the wall kind; a kind that is neither of these two gets
  // an empty name and thus an empty pane.
  if (m.m_nType == DTQ_XUANBI_ZP) return ProgramFile("wmf/Tulixuanbi.wmf");
  if (m.m_nType == DTQ_FUBI_ZP) return ProgramFile("wmf/Tulifubi.wmf");
  return CString();
}

void CZpBasicPage::ShowFigure(const CString& caption) {
  if (!m_tabBasic.m_pData) return;
  auto picture = std::make_unique<CVrMetaFile>();
  m_strFigure = FigureFile(*m_tabBasic.m_pData, caption);
  // A missing figure leaves the pane empty.
  if (!m_strFigure.IsEmpty()) picture->LoadData(m_strFigure);
  m_figure.m_crBackground = RGB(255, 255, 255);
  // The pane holds a plain pointer and m_pPicture owns the picture. The new picture is handed over
  // before the old one is freed by the move below, so the pane is not left pointing at a destroyed
  // object.
  m_figure.SetMetaFile(picture.get());
  m_pPicture = std::move(picture);
  if (m_figure.m_hWnd) {
    m_figure.All();
    m_figure.Invalidate();
  }
}

void CZpBasicPage::RowChanged(int row, CZpTable* grid) {
  // The caption in column 1 selects the figure; a row without a cell there gives an empty caption.
  if (grid == &m_tabBasic) ShowFigure(m_tabBasic.Text(row, 1));
}

// The load page.

CZpLoadPage::CZpLoadPage(const CRect& area) : CZpPage(IDD, area) {
  // The last argument of Host tells whether the columns follow the page width. Here the two-column
  // forms do, while the tables with titles keep fixed widths. Each count form stands directly
  // above the table whose rows it controls.
  Label(8017, "车辆荷载：", CRect(4, 4, 200, 22));
  Host(&m_tabSoilColumnCount, 8012, CRect(4, 24, 300, 50), true);
  Host(&m_tabSoilColumns, 8013, CRect(4, 54, 320, 180), false);
  Label(8014, "人群荷载：", CRect(4, 186, 200, 204));
  Host(&m_tabCrowd, 8015, CRect(4, 206, 300, 262), false);
  Label(8016, "墙顶冲击荷载：", CRect(4, 268, 200, 286));
  Host(&m_tabImpactCount, 8008, CRect(4, 288, 300, 314), true);
  Host(&m_tabImpact, 8009, CRect(4, 318, 200, 440), false);
  Label(8011, "地震参数：", CRect(4, 446, 200, 464));
  Host(&m_tabSeismic, 8010, CRect(4, 466, 360, 606), true);
}

CZpStabilityPage::CZpStabilityPage(const CRect& area) : CZpPage(IDD, area, false) {
  // Hosted without fitting, so the page moves this grid but leaves its column edges at their
  // initial values.
  Host(&m_tabStability, 1018, CRect(4, 4, 364, 400), false);
}

// The load-combination page.

CZpLoadCombPage::CZpLoadCombPage(const CRect& area) : CZpPage(IDD, area) {
  Label(IDC_NOTE, kCombinationNote, CRect(4, 4, 620, 90));
  // Control ids need to be unique only within one page: 8008 and 8009 are used on the load and
  // material pages too, and each page looks them up among its own children.
  Host(&m_tabComb, 8008, CRect(4, 96, 420, 240), false);
  Host(&m_tabItems, 8009, CRect(4, 246, 540, 606), false);
}

BOOL CZpLoadCombPage::OnInitDialog() {
  CZpPage::OnInitDialog();
  // The note is what the engineer must not miss: red on light yellow.
  if (CWnd* note = GetDlgItem(IDC_NOTE); note && note->m_hWnd)
    note->m_hWnd->setStyleSheet("color: rgb(255, 0, 0); background-color: rgb(240, 240, 192);");
  return TRUE;
}

// The focus leaves the grids, so a cell still being typed is taken in before the items change.
void CZpLoadCombPage::RowChanging() {
  // This has to happen before m_nCurComb changes, because the item cells point into the
  // combination for which they were built.
  if (CWnd* note = GetDlgItem(IDC_NOTE)) note->SetFocus();
}

void CZpLoadCombPage::RowChanged(int row, CZpTable* grid) {
  // Row 0 is the title and selects nothing. Table rows count from 1 and combinations from 0, so
  // row 2 shows combination index 1.
  if (grid != &m_tabComb || row < 1) return;
  m_tabItems.m_nCurComb = row - 1;
  m_tabItems.UpdateTable();
}

// The weld legend.

void CZpWeldLegendDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "焊缝计算图例";
  l.absolute = true;
  l.size = CSize(400, 300);
  l.Place(CtlKind::Frame, IDC_FIGURE, "IDC_BTN_TULI", CRect(0, 0, 400, 300));
}

BOOL CZpWeldLegendDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_figure, IDC_FIGURE, 5);
  auto picture = std::make_unique<CVrMetaFile>();
  const CString file = ProgramFile("wmf/HanFengTuLi.wmf");
  // When the picture cannot be loaded the user is told and the window still opens, with an empty
  // pane.
  if (picture->LoadData(file)) {
    m_figure.m_crBackground = RGB(255, 255, 255);
    m_figure.SetMetaFile(picture.get());
    m_figure.All();
  } else {
    AfxMessageBox(CStringFormat("在%swmf下找不到HanFengTuLi.wmf文件", G_strExePath.GetString()));
  }
  m_pPicture = std::move(picture);
  return TRUE;
}

void CZpWeldLegendDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // The legend's picture takes the whole window, however it was placed.
  CRect client;
  GetClientRect(&client);
  // Both the frame and the pane are moved, and each is tested first, since a size message may
  // arrive before either exists.
  if (CWnd* holder = GetDlgItem(IDC_FIGURE)) holder->MoveWindow(client);
  if (m_figure.m_hWnd) {
    m_figure.MoveWindow(client);
    m_figure.All();
    m_figure.Invalidate();
  }
}

CZpMaterialPage::~CZpMaterialPage() {
  // The window has to go while its C++ object is still alive; the object itself is freed
  // afterwards with m_pLegend.
  if (m_pLegend && m_pLegend->m_hWnd) m_pLegend->DestroyWindow();
}

void CZpMaterialPage::ButtonPressed(int code) {
  if (code != prew::kWeldLegendButton) return;
  // The button opens the legend and closes it again.
  if (m_pLegend && m_pLegend->m_hWnd) {
    m_pLegend->DestroyWindow();
    m_pLegend.reset();
    return;
  }
  // If the user closed the legend by its own window controls, the object is still here without a
  // window. It is dropped and a new legend is made, so one press is enough to open it again.
  m_pLegend.reset();
  auto legend = std::make_unique<CZpWeldLegendDlg>();
  if (!legend->Create(CZpWeldLegendDlg::IDD, this)) {
    AfxMessageBox("Error creating Dialog");
    return;
  }
  // Left of the tabs, over the sketch, so the cell being typed stays in sight.
  CRect r;
  (GetParent() ? GetParent() : this)->GetWindowRect(&r);
  const int h = r.Height();
  // The legend is as wide as the tabs, half as high, and starts a quarter of the way down. With
  // the tabs at left 800, top 100 and 600 by 800 in size, it lands at 200, 300 and measures 600 by
  // 400.
  legend->MoveWindow(r.left - r.Width(), r.top + h / 4, r.Width(), h / 2);
  legend->ShowWindow(SW_SHOW);
  // Sends the legend through its OnSize once more, now that it is visible and in place, so the
  // picture is fitted to the final size.
  legend->SendMessage(WM_SIZE, 0, 0);
  legend->SetForegroundWindow();
  // Stored only after a successful creation; the failure path above frees the object and leaves
  // m_pLegend empty.
  m_pLegend = std::move(legend);
}

// ---- the dialog ---------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZpMainDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CZpMainDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(prew::kTableUpdate, OnTableUpdate)
ON_MESSAGE(prew::kSketchUpdate, OnSketchUpdate)
ON_MESSAGE(WM_SPLITTER_MOVED, OnSplitterMoved)
END_MESSAGE_MAP()

CZpMainDlg::CZpMainDlg(CDTQ_XuanBi_ZP* wall, int mode, CWnd* parent)
    : CDialog(IDD, parent),
      m_nMode(mode),
      m_pData(wall),
      m_pageBasic(kPageArea),
      m_pageLoad(kPageArea),
      m_pageMaterial(kPageArea),
      m_pageLoadComb(kPageArea),
      m_pageStability(kPageArea) {
  // The basic and material pages have their grids hosted here, whereas the other three do it in
  // their own constructors. The order of the calls is the order in which a page creates and
  // refreshes its grids.
  m_pageBasic.Host(&m_pageBasic.m_tabBasic, 8006, CRect(4, 4, 620, 388), true);
  m_pageMaterial.Host(&m_pageMaterial.m_tabFoundation, 8008, CRect(4, 4, 620, 202), true);
  m_pageMaterial.Host(&m_pageMaterial.m_tabMaterial, 8009, CRect(4, 206, 620, 404), true);
  m_pageMaterial.Host(&m_pageMaterial.m_tabSafety, 8010, CRect(4, 408, 620, 606), true);
}

// The pane lets go of the drawing before the drawing goes.
CZpMainDlg::~CZpMainDlg() {
  m_dxfWnd.SetDxf(nullptr);
  m_pSketch.reset();
}

LRESULT CZpMainDlg::DefWindowProc(UINT message, WPARAM wp, LPARAM lp) { return CDialog::DefWindowProc(message, wp, lp); }

// An unknown number gives the basic page, so the result can be used without a test; a caller that
// must tell a bad index apart checks the range itself, as OnSelchangeTab does.
CZpPage& CZpMainDlg::GetPage(int page) {
  switch (page) {
    case kLoads: return m_pageLoad;
    case kCombinations: return m_pageLoadComb;
    case kMaterials: return m_pageMaterial;
    case kStability: return m_pageStability;
    default: return m_pageBasic;
  }
}

// These are design positions for a 1200 by 700 window. LayOutFrame and PlacePages compute the
// running positions, so a control moved here has to be moved there as well.
void CZpMainDlg::BuildLayout(CDialogLayout& l) {
  l.caption = Counterfort() ? "装配式扶壁挡土墙" : "装配式悬臂挡土墙";
  l.absolute = true;
  l.size = CSize(1200, 700);
  l.Place(CtlKind::Static, IDC_NAME_LABEL, "说明", CRect(8, 10, 48, 32));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(52, 8, 560, 34));
  l.Place(CtlKind::Frame, IDC_SKETCH, "IDC_BTN_TU", CRect(8, 40, 560, 690));
  l.Place(CtlKind::Static, IDC_SPLITTER, "", CRect(561, 8, 567, 690));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(568, 8, 1192, 650));
  l.Place(CtlKind::GroupBox, IDC_BUTTONS, "", CRect(568, 652, 1192, 696));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(1016, 660, 1100, 690));
  l.Place(CtlKind::Button, IDC_CALCULATE, "计算", CRect(1108, 660, 1192, 690));
}

// The description is the one value exchanged this way. The rest of the wall's data is written
// directly by the grid cells.
void CZpMainDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_RETURN, m_btnReturn);
  DDX_Control(dx, IDC_CALCULATE, m_btnCalculate);
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strDescription);
}

BOOL CZpMainDlg::OnInitDialog() {
  // Must come before the base call, which copies m_strDescription into the edit box.
  m_strDescription = m_pData->m_strTitle;
  CDialog::OnInitDialog();
  m_nTimer = SetTimer(1, 10000);
  // The two commands light up under the pointer and when they hold the focus, and the pointer
  // over them says they can be pressed.
  GiveButtonIcons();
  m_btnCalculate.SetIcon(IDI_CALCULATE);
  m_btnReturn.SetIcon(IDI_RETURN);
  for (CButtonST* b : {&m_btnCalculate, &m_btnReturn}) {
    b->SetColor(CButtonST::BTNST_COLOR_BK_IN, RGB(192, 192, 255));
    b->SetColor(CButtonST::BTNST_COLOR_BK_FOCUS, RGB(150, 150, 255));
    if (b->m_hWnd) b->m_hWnd->setCursor(Qt::PointingHandCursor);
  }
  InitPages();
  m_wndSplitter.BindWithControl(this, IDC_SPLITTER);
  // LayOutFrame applies the same two limits when the window is resized, so change them together.
  m_wndSplitter.SetMinWidth(20, kMinPagesWidth);
  m_wndSplitter.AttachAsLeftPane(IDC_NAME);
  m_wndSplitter.AttachAsLeftPane(IDC_SKETCH);
  m_wndSplitter.AttachAsRightPane(IDC_TAB);
  m_wndSplitter.AttachAsRightPane(IDC_BUTTONS);
  // Last, so that the controls placed above move down with the rest.
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读取数据文件...", ID_READ},
                   {"数据存盘到文件...", ID_SAVE},
                   {"计算", ID_CALCULATE},
                   {"保存为模板...", ID_TEMPLATE},
                   {"返回", ID_RETURN}}}});
  SetMenu(&menu);
  ShowWindow(SW_SHOWMAXIMIZED);
  // Measured after the menu is attached and the window maximised, since both change the space to
  // be shared out. Then the controls are placed, the bar settles its panes, and the grids are
  // fitted to the pages.
  CRect client;
  GetClientRect(&client);
  LayOutFrame(client.Width(), client.Height());
  m_wndSplitter.RecalcLayout();
  Relayout();
  // The drawing was first fitted in InitPages, when the pane still had its design size.
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  return TRUE;
}

void CZpMainDlg::InitPages() {
  m_tab.SetMinTabWidth(10);
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, SW_SHOW);
  for (int page = 0; page < kPages; ++page) {
    // The wall goes in before the window is created, because creating the page already fills its
    // grids.
    GetPage(page).SetModel(m_pData);
    GetPage(page).CreateOver(&m_tab);
    AddPage(kPageNames[page], &GetPage(page));
  }
  // Runs over the tabs AddPage accepted, which can be fewer than the pages offered. Every page is
  // hidden first and then the first one is shown, to match the selected tab.
  for (int page = 0; page < m_nTabs; ++page) {
    m_tab.InsertItem(m_tab.GetItemCount(), m_szTabNames[page]);
    m_pTabPages[page]->ShowWindow(SW_HIDE);
  }
  m_tab.SetCurSel(0);
  if (m_nTabs > 0) m_pTabPages[0]->ShowWindow(SW_SHOW);
  PlacePages();
  RedrawSketch();
}

// The sketch window fills its placeholder and has followed it already.
LRESULT CZpMainDlg::OnSplitterMoved(WPARAM, LPARAM) {
  Relayout();
  return 0;
}

void CZpMainDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // Size messages arrive before the controls are bound, and LayOutFrame needs them to exist.
  if (!m_tab.m_hWnd) return;
  LayOutFrame(cx, cy);
  if (m_wndSplitter.m_hWnd) m_wndSplitter.RecalcLayout();
  // A resize goes through the same handler as a dragged bar, so the pages are fitted in one place.
  SendMessage(WM_SPLITTER_MOVED, type, MAKELPARAM(cx, cy));
  PlacePages();
}

// Recomputes the frame from the client size and the bar's current position. Without a menu and
// with cy 700 it gives the design heights of BuildLayout: sketch 40 to 690, tabs 8 to 650, button
// box 652 to 696.
void CZpMainDlg::LayOutFrame(int cx, int cy) {
  const QMenuBar* menu = GetMenuBar();
  // The menu bar takes its height from the client area, so the upper controls start below it.
  const int top = menu ? menu->height() : 0;
  auto place = [&](UINT id, const CRect& r) {
    if (CWnd* w = GetDlgItem(static_cast<int>(id))) w->MoveWindow(r);
  };
  // The bar stays where the engineer left it; the sketch and the tabs take what the size gives.
  CRect bar;
  GetDlgItem(IDC_SPLITTER)->GetWindowRect(&bar);
  ScreenToClient(&bar);
  // The panes meet the bar's edges, as the bar itself puts them after a move.
  const int x = std::clamp(static_cast<int>(bar.left), 52 + 20, std::max(72, cx - 8 - kMinPagesWidth - 6));
  const int bottom = cy - 10;
  place(IDC_NAME_LABEL, CRect(8, top + 10, 48, top + 32));
  place(IDC_NAME, CRect(52, top + 8, x, top + 34));
  place(IDC_SKETCH, CRect(8, top + 40, x, bottom));
  place(IDC_SPLITTER, CRect(x, top + 8, x + 6, bottom));
  place(IDC_TAB, CRect(x + 6, top + 8, cx - 8, cy - 50));
  place(IDC_BUTTONS, CRect(x + 6, cy - 48, cx - 8, cy - 4));
  // Just the height changes here; PlacePages sets the horizontal position.
  for (UINT id : {IDC_CALCULATE, IDC_RETURN}) {
    CWnd* b = GetDlgItem(static_cast<int>(id));
    CRect r;
    b->GetWindowRect(&r);
    ScreenToClient(&r);
    b->MoveWindow(CRect(r.left, cy - 40, r.right, cy - 10));
  }
}

// Puts the pages inside the tab control, starting 30 units down so the tab strip stays uncovered,
// and then aligns the two buttons. Hidden pages are placed too, so they have the right size when
// they are shown.
void CZpMainDlg::PlacePages() {
  CRect client;
  m_tab.GetClientRect(&client);
  for (int p = 0; p < kPages; ++p)
    if (GetPage(p).m_hWnd) GetPage(p).MoveWindow(CRect(2, 30, client.Width() - 2, client.Height() - 14 + 30));
  // The buttons keep their order and widths, right-aligned in their box.
  CRect box;
  GetDlgItem(IDC_BUTTONS)->GetWindowRect(&box);
  ScreenToClient(&box);
  // Works from the right edge inwards with a gap of 8. With the box ending at 1192 and buttons 84
  // wide, the first takes 1108 to 1192 and the second 1016 to 1100.
  int right = box.right;
  for (UINT id : {IDC_CALCULATE, IDC_RETURN}) {
    CWnd* b = GetDlgItem(static_cast<int>(id));
    CRect r;
    b->GetWindowRect(&r);
    ScreenToClient(&r);
    b->MoveWindow(CRect(right - r.Width(), r.top, right, r.bottom));
    right -= r.Width() + 8;
  }
}

void CZpMainDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int page = m_tab.GetCurSel();
  PlacePages();
  // Sets the visibility of every page, so the previously shown one need not be remembered.
  for (int p = 0; p < kPages; ++p)
    if (GetPage(p).m_hWnd) GetPage(p).ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  // Follows the showing, because a hidden window cannot take the focus.
  if (page >= 0 && page < kPages && GetPage(page).m_hWnd) GetPage(page).SetFocus();
  RedrawSketch();
  Relayout();
  if (result) *result = 0;
}

// An edit on one page changes what others show (the standard, the earth-pressure method, the
// combinations calculated, the stability switch): the page coming into view reads the wall again.
void CZpMainDlg::Relayout() {
  PlacePages();
  PlacePages();
  for (int p = 0; p < kPages; ++p) GetPage(p).FitGrids();
  const int page = m_tab.GetCurSel();
  // A selection of -1 means no tab. The stability page is left out here; OnReadData refreshes its
  // table explicitly.
  if (page >= 0 && page < kStability) GetPage(page).UpdateGrids();
  for (int p = 0; p < kPages; ++p) GetPage(p).FitGrids();
}

// Which combinations are calculated names the result drawings.
LRESULT CZpMainDlg::OnTableUpdate(WPARAM, LPARAM) {
  m_pData->SetFileName(m_pData->m_strBaseName);
  // The crowd's layer follows the load, the fill and the road the engineer has edited.
  Loads().m_tabCrowd.m_bSettle = true;
  // The flag has to be set before this update, since the table stores the layer while it is being
  // filled. It is needed for edits on other pages too: a new fill weight on the material page
  // changes the layer's height.
  if (Loads().m_tabCrowd.m_hWnd) Loads().m_tabCrowd.UpdateTable();
  return 0;
}

LRESULT CZpMainDlg::OnSketchUpdate(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

BOOL CZpMainDlg::OnCommand(WPARAM wp, LPARAM lp) {
  // Compares the whole parameter, whose high word is zero for a menu choice; anything that matches
  // no menu id goes to the base class.
  switch (wp) {
    case ID_READ: OnReadData(); return TRUE;
    case ID_SAVE: OnSaveData(); return TRUE;
    case ID_TEMPLATE: OnSaveTemplate(); return TRUE;
    case ID_CALCULATE: OnOK(); return TRUE;
    case ID_RETURN: OnCancel(); return TRUE;
    default: return CDialog::OnCommand(wp, lp);
  }
}

// Builds a complete new drawing from the wall and swaps it in. Called after edits, a change of tab
// and a file load.
void CZpMainDlg::RedrawSketch() {
  // The pane keeps the old drawing until the new one is complete.
  auto sketch = std::make_unique<CBase_SGT>();
  // Text styles and line types are declared first and written with Write_Tables, as the entities
  // drawn afterwards refer to them by name.
  sketch->New_MemDxf();
  sketch->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  const CString lin = ProgramFile("acad.lin");
  sketch->Add_LType(lin, "DASHED");
  sketch->Add_LType(lin, "CENTER2");
  sketch->Write_Tables();
  // Works on a copy because the next step changes the size unit, which must not reach the wall
  // that is edited and saved.
  std::unique_ptr<CDTQ_Wall> copy(m_pData->NewCopy());
  auto* drawn = static_cast<CDTQ_XuanBi_ZP*>(copy.get());
  // The sketch routines take the size in millimetres; files hold it in metres.
  if (drawn->m_fTextH < 100) drawn->m_fTextH *= 1000;
  drawn->Draw_JianTu(sketch.get(), 0, 0, 1000.0f);
  // The function is chosen by the pointer's static type, so a counterfort wall has to be cast to
  // its own class to get its own drawing.
  if (auto* f = dynamic_cast<CDTQ_FuBi_ZP*>(drawn)) Draw_HoldfastQiang_ZTWD(f, sketch.get());
  else Draw_HoldfastQiang_ZTWD(drawn, sketch.get());
  // The pane gets the new drawing before the old one is freed on the next line.
  m_dxfWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  ++m_nSketches;
  if (m_dxfWnd.m_hWnd) {
    m_dxfWnd.All();
    m_dxfWnd.Invalidate();
  }
}

// Used after a file has replaced the wall's contents. The description box is overwritten from the
// wall, so text typed there and not yet taken is lost.
void CZpMainDlg::RefreshPages() {
  m_strDescription = m_pData->m_strTitle;
  UpdateData(FALSE);
  for (int p = 0; p < kStability; ++p) GetPage(p).UpdateGrids();
  PlacePages();
  RedrawSketch();
}

// The typed title reaches the wall only through here, so this runs before the wall is saved or the
// dialog is left.
void CZpMainDlg::TakeDescription() {
  UpdateData(TRUE);
  m_pData->m_strTitle = m_strDescription;
}

// Leaving this way undoes nothing: the grids have already changed the wall, and the title is
// stored as well.
void CZpMainDlg::OnCancel() {
  TakeDescription();
  EndDialog(IDCANCEL);
}

// An empty string means the user cancelled.
CString CZpMainDlg::AskDataFile(BOOL open) {
  CFileDialog dlg(open, "DAT", "*.DAT", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kDataFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}

// Pages beyond kMaxTabs are ignored. A long name is cut to fit its buffer, terminator included.
void CZpMainDlg::AddPage(const char* name, CZpPage* page) {
  if (m_nTabs >= kMaxTabs) return;
  std::snprintf(m_szTabNames[m_nTabs], sizeof m_szTabNames[m_nTabs], "%s", name);
  m_pTabPages[m_nTabs++] = page;
}

BOOL CZpMainDlg::Create() { return CDialog::Create(IDD, nullptr); }

BOOL CZpMainDlg::OnMouseWheel(UINT flags, short delta, CPoint point) {
  // The sketch gets the wheel whichever control is in use, and the base class still handles the
  // message afterwards.
  if (m_dxfWnd.m_hWnd) m_dxfWnd.MouseWheel(flags, delta, point);
  return CDialog::OnMouseWheel(flags, delta, point);
}

void CZpMainDlg::OnReadData() {
  // Moving the focus makes a cell that is still being typed hand in its value first.
  if (m_dxfWnd.m_hWnd) m_dxfWnd.SetFocus();
  // The wall keeps the names under which the calling program knows it. Reading a file may change
  // them, so they are put back below, whether or not a file was read.
  const CString item = m_pData->m_strBaseName, file = m_pData->m_strFileName;
  const CString path = AskDataFile(TRUE);
  // A file that cannot be read is told by the reader and leaves the wall as it was.
  CString p = path;
  // A result other than 1 counts as failure, and the pages are then left as they are.
  if (!path.IsEmpty() && m_pData->LoadData(p.GetBuffer()) == 1) RefreshPages();
  Stability().m_tabStability.UpdateTable();
  m_pData->m_strFileName = file;
  m_pData->SetFileName(item);
  // The retaining-wall program names its files relative to the work folder, wherever the
  // choice of a file went.
  std::error_code ec;
  // The error code overload is used so that a missing work folder does not throw.
  std::filesystem::current_path(G_strWorkPath.GetString(), ec);
}

void CZpMainDlg::OnSaveData() {
  // Only the two precast kinds have a data file of their own.
  if (m_dxfWnd.m_hWnd) m_dxfWnd.SetFocus();
  if (m_nMode != 0 && m_nMode != 1) return;
  const CString path = AskDataFile(FALSE);
  if (path.IsEmpty()) return;
  // Taken after the file is chosen, so a cancelled save leaves the wall's title alone.
  TakeDescription();
  // Saving under another name must not rename the wall for the calling program, so both names are
  // restored after SaveData.
  const CString item = m_pData->m_strBaseName, file = m_pData->m_strFileName;
  CString p = path;
  m_pData->SaveData(p.GetBuffer());
  m_pData->m_strFileName = file;
  m_pData->SetFileName(item);
}

void CZpMainDlg::OnSaveTemplate() {
  // Runs before the question, so the title is updated even when the answer is no.
  TakeDescription();
  if (AfxMessageBox("是否要将当前的数据存入模板库 ?", MB_YESNO) != IDYES) return;
  // The example library of the retaining-wall program that shows this dialog. Its settings live in
  // this library's own copy of the template code, so the calling program keeps its own.
  static CModuleSettings holdfast = [] {
    CModuleSettings m;
    m.programName = "Holdfast";
    m.templateIndex = "Holdfast.MB";
    m.templateHeader = "Varnoth Holdfast MoBan v1.0";
    // The number is padded to four digits, so 7 is written as 0007.
    m.templateFile = "Holdfast_%04d.DAT";
    return m;
  }();
  // The settings are passed by address; being static, they stay valid after this function returns.
  SetModuleSettings(&holdfast);
  CTemplateLibrary library;
  // The library chooses the path and calls back to have the wall written there. A result of zero
  // means nothing was stored; otherwise the wall's title is shown as the template's name.
  const int number = library.StoreExample(
      m_nMode == 1 ? 12 : 11, [&](CString path) { return m_pData->SaveData(path.GetBuffer()) != 0; });
  if (!number) {
    AfxMessageBox("不能保存模板 !");
    return;
  }
  AfxMessageBox("保存模板成功，此例题对应的模板名字为：\n     " + m_pData->m_strTitle);
}
