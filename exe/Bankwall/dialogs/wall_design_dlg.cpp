// The design dialog of a building-slope wall.
#include "dialogs/WallDesignDlg.h"
#include "murus/wall_limits.h"

#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <cstdio>
#include <algorithm>
#include <memory>

#include "dialogs/AddedForceDlgs.h"
#include "dialogs/AnchorDesignDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "framework/calculation.h"
#include "framework/mainframe.h"
#include "framework/split_dialog.h"
#include "framework/views.h"
#include "mfc/msgbox.h"
#include "murus/jpdtq_maogan.h"

// The position in this table is m_nTypeIndex, which selects the pages here and the calculation
// object in Calculate, so the order must not change. The number in each entry is the model's own
// m_nType, a different code: the lattice wall is index 6 but type 13.
const CBankwallType kBankwallTypes[7] = {
    {"重力式挡墙", 1, "jpzl"},       {"衡重式挡墙", 2, "jphz"},       {"悬臂式挡墙", 5, "jpxb"},
    {"扶壁式挡墙", 6, "jpfb"},       {"排桩式锚杆挡墙", 14, "jppz"}, {"板肋式锚杆挡墙", 15, "jpbl"},
    {"格构式锚杆挡墙", 13, "jpgg"}};

// The wall's calculation sketch as the model draws it. The model makes itself consistent while
// it draws, so the dialog shows it on a copy: looking at an item is not an edit of it.
std::function<int(CJPDTQ_Base& wall, CBase_SGT& canvas)> g_DrawBankwallSketch = [](CJPDTQ_Base& w, CBase_SGT& c) {
  // The copy lives until this function returns, and it is passed to its own drawing method as
  // well, so whatever the drawing adjusts is dropped with it.
  const std::unique_ptr<CJPDTQ_Base> shown(w.NewDrawingCopy());
  return shown->Draw_HoldfastQiang(shown.get(), &c);
};
// When set, it takes the place of Calculate in OnOK. It receives a null book, and 1 is the one
// result that counts as success.
std::function<int(CWallDesignDlg& dlg, CRTF* book)> CWallDesignDlg::s_calculate;
// When set, it replaces the calculation in both passes of CalculateAnchored; a result other than 1
// ends the run there.
std::function<int(CJPDTQ_JiSuan_MaoGan& calc)> CWallDesignDlg::s_anchoredRun;

namespace {

// Qt stacks override cursors, so each one set needs exactly one restore. The destructor does it on
// every way out of the scope, and copying is forbidden because a copy would restore twice.
struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};



// The item keeps its own file and result names whatever a data file held.
void KeepOwnNames(CJPDTQ_Base& w, const CString& file) {
  // The name is put aside and written back after SetFileName, so whatever that call does to it
  // does not last.
  const CString name = w.m_strName;
  w.SetFileName(file);
  w.m_strName = name;
}

}  // namespace

// Menu and buttons meet in the same handlers: the calculate command runs OnOK and the return
// command OnCancel. Pages and grids report through the two bankwall messages, the first refreshing
// the layout and the second only the sketch.
BEGIN_MESSAGE_MAP(CWallDesignDlg, ETSLayoutDialog)
ON_COMMAND(CWallDesignDlg::ID_READ_FILE, OnReadDataFile)
ON_COMMAND(CWallDesignDlg::ID_SAVE_FILE, OnSaveDataFile)
ON_COMMAND(CWallDesignDlg::ID_CALCULATE, OnOK)
ON_COMMAND(CWallDesignDlg::ID_SAVE_TEMPLATE, OnSaveTemplate)
ON_COMMAND(CWallDesignDlg::ID_RETURN, OnCancel)
ON_COMMAND(CWallDesignDlg::ID_ALLOWABLE, OnAllowableValues)
ON_NOTIFY(TCN_SELCHANGE, CWallDesignDlg::IDC_TAB, OnTabChange)
ON_MESSAGE(bankwall::kTableUpdate, OnPageRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_SPLITTER_MOVED, RelayoutPages)
ON_BN_CLICKED(CWallDesignDlg::IDC_LEGEND, OnSketchPopup)
ON_BN_CLICKED(CWallDesignDlg::IDC_COLUMN_MODEL, OnColumnModelPopup)
END_MESSAGE_MAP()

CWallDesignDlg::CWallDesignDlg(CWnd* parent) : ETSLayoutDialog(IDD, parent) {}
CWallDesignDlg::~CWallDesignDlg() = default;

// For index 0 this gives "重力式挡墙文件(*.jpzl)|*.jpzl||". Without a type the filter is empty.
CString CWallDesignDlg::Filter() const {
  const CBankwallType* t = Type();
  return t ? CStringFormat("%s文件(*.%s)|*.%s||", t->name, t->ext, t->ext) : CString();
}

namespace {

// The group's buttons from the right: each with its width and its text. All four and their
// gaps fit in the least width the splitter leaves the right column.
struct GroupButton {
  UINT id;
  int width;
  const char* text;
};
// The widths add up to 76 + 76 + 64 + 128 = 344, the three gaps to 120 and the two borders to 12.
// That makes 476, within the 480 given to the splitter; a wider or a fifth button needs that
// minimum raised too.
const GroupButton kGroupButtons[] = {{IDCANCEL, 76, "返回"},
                                     {IDOK, 76, "计算"},
                                     {CWallDesignDlg::IDC_LEGEND, 64, "示意图"},
                                     {CWallDesignDlg::IDC_COLUMN_MODEL, 128, "立柱计算模型示意图"}};
constexpr int kMargin = 12, kGroupHeight = 66, kBarWidth = 2, kTabStrip = 30, kGroupGap = 40, kGroupBorder = 6;

}  // namespace

void CWallDesignDlg::BuildLayout(CDialogLayout& l) {
  l.caption = Type() ? Type()->name : "";
  l.absolute = true;
  l.size = CSize(1200, 640);
  // The first size of every control; the layout keeps the sizes it does not grow.
  l.Place(CtlKind::Static, IDC_PROJECT_LABEL, "工程名称：", CRect(12, 14, 88, 38));
  l.Place(CtlKind::Edit, IDC_PROJECT, "", CRect(92, 12, 444, 38));
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 46, 444, 628));
  l.Place(CtlKind::Static, IDC_SPLITTER, "", CRect(444, 12, 444 + kBarWidth, 628));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(446, 12, 1188, 12 + kTabStrip));
  l.Place(CtlKind::GroupBox, IDC_GROUP, "", CRect(446, 640 - kMargin - kGroupHeight + 4, 1188, 632));
  // Works leftwards from 1182: the first button takes 1106 to 1182, the next starts from 1182 -
  // 116 = 1066, and the last one ends up at 718 to 846.
  int right = 1188 - kGroupBorder;
  for (const GroupButton& b : kGroupButtons) {
    l.Place(CtlKind::Button, b.id, b.text, CRect(right - b.width, 590, right, 618));
    right -= b.width + kGroupGap;
  }
  // Takes the default-button role, so Enter in an edit box does not start the calculation.
  l.Place(CtlKind::Button, IDC_FOCUS, "解决编辑框回车后的焦点问题", CRect(0, 0, 1, 1));
}

void CWallDesignDlg::LayOutColumns() {
  CPane nameRow = NewPane(HORIZONTAL);
  nameRow->Item(IDC_PROJECT_LABEL, KEEP_WIDTH).Space(4).Item(IDC_PROJECT);
  CPane left = NewPane(VERTICAL);
  left->Add(nameRow, KEEP_HEIGHT).Space(8).Item(IDC_SKETCH);
  // The buttons from the right edge leftwards: a flexible gap takes what they leave.
  CPane group = NewPane(HORIZONTAL, kGroupBorder, IDC_GROUP);
  // Listed from left to right, the reverse of kGroupButtons. A button added there has to be added
  // here as well, or it will not follow the column.
  group->Grow().Item(IDC_COLUMN_MODEL, KEEP_SIZE).Space(kGroupGap).Item(IDC_LEGEND, KEEP_SIZE).Space(kGroupGap);
  group->Item(IDOK, KEEP_SIZE).Space(kGroupGap).Item(IDCANCEL, KEEP_SIZE);
  CPane right = NewPane(VERTICAL);
  // The pages are not part of this layout. The gap under the tab strip only keeps room for them,
  // and ResizePages moves them into it.
  right->Item(IDC_TAB, KEEP_HEIGHT).Grow().Add(group, KEEP_HEIGHT);
  // Left column and bar keep their width, so extra window width goes to the right column.
  CreateRoot(HORIZONTAL, kMargin)->Add(left, KEEP_WIDTH).Item(IDC_SPLITTER, KEEP_WIDTH).Add(right);
}

CRect CWallDesignDlg::TabArea() {
  // There is no area to give before the tab control has a window.
  if (!m_tab.m_hWnd) return CRect();
  const CRect strip = framework::ChildRect(*this, m_tab);
  int bottom = strip.bottom + 1;
  // The area ends 16 above the button group but never above the strip itself. In the first layout
  // the strip ends at 42 and the group starts at 566, which gives max(43, 550) = 550.
  if (CWnd* g = GetDlgItem(IDC_GROUP); g && g->m_hWnd) bottom = std::max(bottom, framework::ChildRect(*this, *g).top - 16);
  return CRect(strip.left, strip.top, strip.right, bottom);
}

// The project name goes through m_strProject. UpdateData(TRUE) must run before the member is
// copied to the wall's title, and UpdateData(FALSE) after it was set from the title.
void CWallDesignDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_PROJECT, m_strProject);
}

BOOL CWallDesignDlg::OnInitDialog() {
  if (Type()) {
    SetWindowText(Type()->name);
    // Set before the base call below, which puts the member into the edit box; set later, the box
    // would not show the wall's title.
    if (m_pModel) m_strProject = m_pModel->m_strTitle;
  }
  // Also moves the members into the controls.
  ETSLayoutDialog::OnInitDialog();
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读取数据文件...", ID_READ_FILE},
                   {"数据存盘到文件...", ID_SAVE_FILE},
                   {"计算", ID_CALCULATE},
                   {},
                   {"保存为模板...", ID_SAVE_TEMPLATE},
                   {"返回", ID_RETURN}}},
                 {"计算参数", {{"配置容许值和抗震调整系数...", ID_ALLOWABLE}}}});
  // The menu is the dialog's own: its bar stands above every control and page.
  SetMenu(&menu);
  if (CWnd* focus = GetDlgItem(IDC_FOCUS)) {
    focus->ShowWindow(SW_HIDE);
    focus->EnableWindow(FALSE);
    SetDefID(IDC_FOCUS);
  }
  // Its ticks get default processing only.
  m_nTimer = SetTimer(1, 10000);
  // The pages and the sketch window must exist before the splitter and the layout start to move
  // things.
  InitPages();
  m_wndSplitter.BindWithControl(this, IDC_SPLITTER);
  m_wndSplitter.SetMinWidth(50, 480);
  m_wndSplitter.AttachAsLeftPane(IDC_SKETCH);
  m_wndSplitter.AttachAsLeftPane(IDC_PROJECT);
  m_wndSplitter.AttachAsRightPane(IDC_TAB);
  m_wndSplitter.AttachAsRightPane(IDC_GROUP);
  LayOutColumns();
  // Only the pile-row and rib walls (index 4 and 5) have the picture of the column models.
  if (CWnd* b = GetDlgItem(IDC_COLUMN_MODEL)) b->ShowWindow(m_nTypeIndex == 4 || m_nTypeIndex == 5 ? SW_SHOW : SW_HIDE);
  // The window takes its full size first; then the layout, the splitter and the pages are brought
  // to it in that order, since each step measures what the one before has placed.
  ShowWindow(SW_SHOWMAXIMIZED);
  UpdateLayout();
  m_wndSplitter.RecalcLayout();
  RelayoutPages();
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  if (m_hWnd) m_hWnd->setCursor(QCursor(Qt::ArrowCursor));
  return TRUE;
}

LRESULT CWallDesignDlg::DefWindowProc(UINT message, WPARAM wp, LPARAM lp) {
  return ETSLayoutDialog::DefWindowProc(message, wp, lp);
}

BOOL CWallDesignDlg::CreateModeless() { return Create(IDD, nullptr); }

// The sketch window and the pages are made first: BuildTabs places and shows the pages, and
// DrawSketch hands its drawing to the window.
int CWallDesignDlg::InitPages() {
  m_tab.SetMinTabWidth(70);
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, SW_SHOW);
  CreatePages();
  BuildTabs();
  DrawSketch();
  return 1;
}

void CWallDesignDlg::CreatePages() {
  // Each page knows the wall before it is made: its grids are made with the page.
  auto create = [this](CDialog& page, CJPDTQ_Base*& model) {
    // The second parameter is a reference to the page's own pointer, so this line sets the page's
    // model before Create builds its grids.
    model = m_pModel;
    page.Create(this);
    page.ShowWindow(SW_HIDE);
  };
  // Made for every type. For the anchored walls it stays hidden without a tab, and
  // m_pageAnchoredBasic takes its place.
  create(m_pageBasic, m_pageBasic.m_pModel);
  if (m_nTypeIndex >= 4 && m_nTypeIndex <= 6) create(m_pageAnchoredBasic, m_pageAnchoredBasic.m_pModel);
  if (m_nTypeIndex == 4 || m_nTypeIndex == 5) {
    m_pageAnchor.m_pModel = m_pModel;
    // The rectangle is provisional; BuildTabs moves the page into the tab area.
    m_pageAnchor.CreateOver(this, CRect(0, 0, 736, 512));
    m_pageAnchor.ShowWindow(SW_HIDE);
  }
  m_pageRockSoil.m_pModel = m_pModel;
  m_pageRockSoil.CreateOver(this, CRect(0, 0, 736, 512));
  m_pageRockSoil.ShowWindow(SW_HIDE);
  create(m_pageLoads, m_pageLoads.m_pModel);
  m_pageStability.m_pModel = m_pModel;
  m_pageStability.CreateOver(this, CRect(0, 0, 736, 512));
  m_pageStability.ShowWindow(SW_HIDE);
}

void CWallDesignDlg::AppendPage(const char* title, CDialog* page) {
  // A page beyond the limit is dropped without notice, so kMaxPages has to cover the longest set
  // of tabs, which is five.
  if (m_nPages >= kMaxPages) return;
  CPageEntry& e = m_pages[m_nPages++];
  // Bounded by the entry's buffer: a longer title is cut off and still terminated.
  std::snprintf(e.title, sizeof e.title, "%s", title);
  e.page = page;
}

// The order in which pages are appended fixes their tab numbers, and other code relies on them.
// The loads page is tab 3 for the pile-row and rib walls, which have an anchor tab, and tab 2 for
// the rest; the anchor page is tab 1. OnTabChange and OnPageRefresh must change along with this
// order.
void CWallDesignDlg::BuildTabs() {
  // Done before the list is emptied, while the old entries are still known; otherwise the page
  // shown last could stay visible under the new one.
  for (int i = 0; i < m_nPages; ++i)
    if (m_pages[i].page && m_pages[i].page->m_hWnd) m_pages[i].page->ShowWindow(SW_HIDE);
  m_tab.DeleteAllItems();
  m_nPages = 0;
  if (m_nTypeIndex >= 4 && m_nTypeIndex <= 6) {
    AppendPage("基本信息", &m_pageAnchoredBasic);
    if (m_nTypeIndex != 6) AppendPage("锚杆(索)", &m_pageAnchor);
  } else {
    AppendPage("基本信息", &m_pageBasic);
  }
  AppendPage("岩土信息", &m_pageRockSoil);
  AppendPage("荷载信息", &m_pageLoads);
  AppendPage("整体稳定", &m_pageStability);
  const CRect area = TabArea();
  for (int i = 0; i < m_nPages; ++i) {
    m_tab.InsertItem(m_tab.GetItemCount(), m_pages[i].title);
    if (CDialog* p = m_pages[i].page; p && p->m_hWnd)
      p->MoveWindow(area.left + 2, area.top + kTabStrip, area.Width() - 4, area.Height() - 34, FALSE);
  }
  m_tab.SetCurSel(0);
  if (m_nPages > 0 && m_pages[0].page && m_pages[0].page->m_hWnd) m_pages[0].page->ShowWindow(SW_SHOW);
}

// Moves all listed pages, hidden ones too, so that a later tab change finds them at the right
// size. Which page is visible does not change.
void CWallDesignDlg::ResizePages() {
  if (m_nPages == 0) return;
  const CRect area = TabArea();
  for (int i = 0; i < m_nPages; ++i)
    if (CDialog* p = m_pages[i].page; p && p->m_hWnd)
      p->MoveWindow(area.left + 2, area.top + kTabStrip, area.Width() - 4, area.Height() - 14, TRUE);
}

// The common end of a window resize, a splitter move, a tab change and a table update. Pages get
// their new size before their grids measure it, and the sketch is drawn last, into the window
// moved at the start.
LRESULT CWallDesignDlg::RelayoutPages(WPARAM, LPARAM) {
  MoveWndToBtn(IDC_SKETCH, this, &m_dxfWnd);
  ResizePages();
  // A grid takes its columns from the size it is shown at: measured when it is made, before
  // the dialog is laid out, it is a pixel wide and its label column would have no room at all.
  if (m_pageBasic.m_hWnd) m_pageBasic.Relayout();
  if (m_nTypeIndex >= 4 && m_nTypeIndex <= 6 && m_pageAnchoredBasic.m_hWnd) m_pageAnchoredBasic.Relayout();
  if ((m_nTypeIndex == 4 || m_nTypeIndex == 5) && m_pageAnchor.m_hWnd) m_pageAnchor.Relayout();
  if (m_pageRockSoil.m_hWnd) m_pageRockSoil.Relayout();
  if (m_pageLoads.m_hWnd) m_pageLoads.Relayout();
  if (m_pageStability.m_hWnd) m_pageStability.Relayout();
  DrawSketch();
  return 0;
}

void CWallDesignDlg::OnSize(UINT type, int cx, int cy) {
  ETSLayoutDialog::OnSize(type, cx, cy);
  // A size message can come before the controls are made; the handle tests here and in
  // RelayoutPages then pass over what does not exist yet.
  if (m_wndSplitter.m_hWnd) m_wndSplitter.RecalcLayout();
  RelayoutPages();
  ResizePages();
}

BOOL CWallDesignDlg::OnMouseWheel(UINT flags, short delta, CPoint pt) {
  // The wheel goes to the sketch wherever in the dialog it was turned, and to the base class
  // afterwards.
  if (m_dxfWnd.m_hWnd) m_dxfWnd.MouseWheel(flags, delta, pt);
  return ETSLayoutDialog::OnMouseWheel(flags, delta, pt);
}

// All pages are hidden before the number is checked, so an invalid tab leaves none of them
// visible.
void CWallDesignDlg::ShowTabPage(int tab) {
  for (int i = 0; i < m_nPages; ++i)
    if (m_pages[i].page && m_pages[i].page->m_hWnd) m_pages[i].page->ShowWindow(SW_HIDE);
  if (tab < 0 || tab >= m_nPages || !m_pages[tab].page || !m_pages[tab].page->m_hWnd) return;
  m_pages[tab].page->ShowWindow(SW_SHOW);
  m_pages[tab].page->SetFocus();
}

void CWallDesignDlg::OnTabChange(NMHDR*, LRESULT* result) {
  const int tab = m_tab.GetCurSel();
  ShowTabPage(tab);
  const int code = m_pModel ? m_pModel->m_nType : 0;
  // The tab number of the loads page depends on whether there is an anchor tab: 3 for types 14 and
  // 15, 2 otherwise, the lattice wall (13) included.
  if (tab == (code == 14 || code == 15 ? 3 : 2) && m_pageLoads.m_hWnd) m_pageLoads.UpdateSeismicButton();
  DrawSketch();
  RelayoutPages();
  if (result) *result = 0;
}

LRESULT CWallDesignDlg::OnPageRefresh(WPARAM w, LPARAM l) {
  // lParam names the sender. Anything but the anchor design dialog only wants the layout and
  // sketch renewed; CalculateAnchored comes this way too, with zeros.
  if (l != CAnchorDesignDlg::IDD) {
    RelayoutPages();
    return 0;
  }
  if (w == bankwall::kAnchorsChanged && m_pModel) {
    if (m_pModel->m_nType == 14 || m_pModel->m_nType == 15) {
      if (m_pageAnchor.m_hWnd) m_pageAnchor.UpdateTables();
    } else if (m_pModel->m_nType == 13) {
      if (m_pageAnchoredBasic.m_hWnd) m_pageAnchoredBasic.UpdateTables();
    }
  }
  // The anchor design changed the anchors: the engineer is shown the page that lists them
  // (the lattice wall keeps its anchor rows on its basic page).
  const int target = m_nTypeIndex == 6 ? 0 : 1;
  // Nothing to switch when the engineer is already on that page.
  if (!m_tab.m_hWnd || m_tab.GetCurSel() == target) return 0;
  // The page is shown here directly besides moving the tab's selection, so the change does not
  // depend on OnTabChange being called.
  ShowTabPage(target);
  m_tab.SetCurSel(target);
  return 0;
}

LRESULT CWallDesignDlg::OnDataChanged(WPARAM, LPARAM) {
  DrawSketch();
  return 0;
}

void CFootingDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "钢筋混凝土扩展基础";
  l.absolute = true;
  l.size = CSize(380, 300);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(8, 8, 372, 250));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(184, 260, 274, 288));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(282, 260, 372, 288));
}

BOOL CFootingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The grid needs its wall before it is created, because it is filled from it.
  m_tab.m_pModel = m_pModel;
  CreateEasyTable(this, &m_tab, IDC_GRID, 5);
  return TRUE;
}

namespace {

// Opens the picture window beside the dialog, or closes it when it is open.
void TogglePicture(CWallDesignDlg& d, CPictureDlg& p, UINT id, int index, int widthDiv, int widthMul, bool third) {
  // The same button opens and closes: an open picture is destroyed, and the next click makes a new
  // one.
  if (p.m_hWnd) {
    p.DestroyWindow();
    return;
  }
  p.m_nTypeIndex = index;
  if (!p.Create(id, &d)) {
    AfxMessageBox("Error creating Dialog", MB_OK);
    return;
  }
  // The picture covers the lower left of the dialog. For a dialog 1000 wide and 900 high, the
  // ratio 2 to 5 gives a width of 400; with third set it starts 300 down and is 600 high,
  // otherwise it starts 450 down and is 450 high.
  CRect r;
  d.GetWindowRect(&r);
  const int w = r.Width(), h = r.Height();
  if (third) p.MoveWindow(r.left, r.top + h / 3, widthMul * w / widthDiv, 2 * h / 3);
  else p.MoveWindow(r.left, r.top + h / 2, widthMul * w / widthDiv, h / 2);
  p.ShowWindow(SW_SHOW);
  // The picture takes the window's new size before it is first painted.
  p.SendMessage(WM_SIZE, SIZE_RESTORED, 0);
  p.SetForegroundWindow();
}

}  // namespace

void CWallDesignDlg::OnSketchPopup() {
  // The divisor comes before the multiplier: 5, 2 means two fifths of the dialog's width. Anchored
  // walls get the taller window.
  TogglePicture(*this, m_dlgLegend, CLegendDlg::IDD, m_nTypeIndex, 5, 2, m_nTypeIndex >= 4);
}

void CWallDesignDlg::OnColumnModelPopup() {
  TogglePicture(*this, m_dlgColumnMethod, CColumnMethodDlg::IDD, m_nTypeIndex, 2, 1, true);
}


BEGIN_MESSAGE_MAP(CSeismicDlg, CDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
END_MESSAGE_MAP()

LRESULT CSeismicDlg::OnRefresh(WPARAM, LPARAM) {
  // Refreshes this dialog's own grid alone; the wall dialog behind it is not told from here.
  m_tab.UpdateTable();
  return 0;
}

void CSeismicDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "地震参数";
  l.absolute = true;
  l.size = CSize(420, 300);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(8, 8, 412, 250));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(322, 260, 412, 288));
}

BOOL CSeismicDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tab.m_pModel = m_pModel;
  CreateEasyTable(this, &m_tab, IDC_GRID, 5);
  return TRUE;
}

int CWallDesignDlg::DrawSketch() {
  // The window lets go of the old drawing before it goes.
  m_dxfWnd.SetDxf(nullptr);
  m_pCanvas.reset();
  auto canvas = std::make_unique<CBase_SGT>();
  // The sheet and its tables come first, then the text style, which must be added before it can be
  // made the current one.
  canvas->New_MemDxf();
  canvas->Write_Tables();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->SetCurStyle("HZ");
  canvas->SetCurColor(7);
  if (m_pModel) {
    // Set on the wall itself, before the drawing function makes its copy, so that the copy can
    // carry it.
    m_pModel->m_bDrawCeMian = 1;
    if (g_DrawBankwallSketch) g_DrawBankwallSketch(*m_pModel, *canvas);
  }
  // The window gets a plain pointer, while m_pCanvas owns the drawing. Moving the unique_ptr does
  // not move the canvas, so the pointer stays valid until the next call, which first takes it away
  // from the window.
  m_dxfWnd.SetDxf(canvas.get());
  m_pCanvas = std::move(canvas);
  ++m_nSketches;
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  return 1;
}

// Goes from the wall to the screen only. It must run after the wall's data was replaced as a
// whole, or the boxes and grids would go on showing the old values.
void CWallDesignDlg::RefreshFromModel() {
  if (m_pModel) m_strProject = m_pModel->m_strTitle;
  UpdateData(FALSE);
  if (m_nTypeIndex >= 4 && m_nTypeIndex <= 6) {
    if (m_pageAnchoredBasic.m_hWnd) m_pageAnchoredBasic.UpdateTables();
    if (m_nTypeIndex != 6 && m_pageAnchor.m_hWnd) m_pageAnchor.UpdateTables();
  } else if (m_pageBasic.m_hWnd) {
    m_pageBasic.UpdateTables();
  }
  if (m_pageRockSoil.m_hWnd) m_pageRockSoil.UpdateTables();
  if (m_pageLoads.m_hWnd) m_pageLoads.UpdateTables();
  if (m_pageStability.m_hWnd) m_pageStability.OnRefresh(0, 0);
  ResizePages();
  DrawSketch();
}

void CWallDesignDlg::OnReadDataFile() {
  if (!m_pModel || !Type()) return;
  // The focus leaving a grid hands its open edit to the wall first.
  if (m_dxfWnd.m_hWnd) m_dxfWnd.SetFocus();
  // The base name is taken before the load, which can overwrite it with what the file holds.
  const CString own = m_pModel->m_strBaseName;
  const CString initial = CStringFormat("*.%s", Type()->ext);
  CFileDialog dlg(TRUE, nullptr, initial, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, Filter(), this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() == IDOK) {
    std::string p = dlg.GetPathName().GetString();
    if (m_pModel->LoadData(p.data())) {
      KeepOwnNames(*m_pModel, own);
      RefreshFromModel();
      RelayoutPages();
      DrawSketch();
      if (m_pageLoads.m_hWnd) m_pageLoads.UpdateSeismicButton();
    } else {
      AfxMessageBox(("数据文件读不出 : " + p).c_str(), MB_OK | MB_ICONWARNING);
    }
  }
  // Repeated on all paths: a cancelled dialog changes nothing by it, and a load that failed
  // halfway may already have touched the names.
  KeepOwnNames(*m_pModel, own);
  // Returns to the work folder, whatever directory was made current in the meantime.
  if (chdir(G_strWorkPath) != 0) {
    // The work folder is gone; the next file dialog starts where it can.
  }
}

void CWallDesignDlg::OnSaveDataFile() {
  if (!m_pModel || !Type()) return;
  // As when reading, an open grid edit has to reach the wall first; the project name follows
  // through UpdateData, so the file gets both.
  if (m_dxfWnd.m_hWnd) m_dxfWnd.SetFocus();
  UpdateData(TRUE);
  m_pModel->m_strTitle = m_strProject;
  const CString own = m_pModel->m_strBaseName;
  CFileDialog dlg(FALSE, nullptr, CStringFormat("*.%s", Type()->ext), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, Filter(),
                  this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() == IDOK) {
    CString path = dlg.GetPathName();
    // Runs on the chosen path before it is used, with the type's extension.
    ConfirmFileExt(path, Type()->ext);
    std::string p = path.GetString();
    if (!m_pModel->SaveData(p.data())) AfxMessageBox(("数据文件写不进 : " + p).c_str(), MB_OK | MB_ICONWARNING);
  }
  // Saving under another path must not rename the item, whose results are stored under its own
  // base name.
  KeepOwnNames(*m_pModel, own);
}

void CWallDesignDlg::OnSaveTemplate() {
  if (!UpdateData(TRUE) || !m_pModel) return;
  m_pModel->m_strTitle = m_strProject;
  // Templates go by the index of the type, not by the wall's type code.
  if (CBaseMFrame* frame = GetMainFrame()) frame->Save_MoBan(m_nTypeIndex);
}

// Leaving is not an undo: the project name is still copied to the wall, and the dialog works on
// the caller's wall directly.
void CWallDesignDlg::OnCancel() {
  UpdateData(TRUE);
  if (m_pModel) m_pModel->m_strTitle = m_strProject;
  EndDialog(IDCANCEL);
}

void CWallDesignDlg::OnOK() {
  if (!UpdateData(TRUE) || !m_pModel || !Type()) return;
  m_pModel->m_strTitle = m_strProject;
  // Disabled for the length of the run, because the anchored walls open a dialog of their own in
  // the middle of it and a second start or a close must not come in between.
  CWnd* buttons[] = {GetDlgItem(IDOK), GetDlgItem(IDCANCEL)};
  for (CWnd* b : buttons)
    if (b) b->EnableWindow(FALSE);
  bool ok = false;
  {
    // The inner braces end the wait cursor before the buttons come back and the results open.
    WaitCursor wait;
    CItemCalculation calc;
    calc.baseName = m_pModel->m_strBaseName;
    calc.dialog = this;
    // Handed over as a function, so the limits are worked out from the wall when the helper asks
    // for them, not at this point.
    calc.limits = [this] { return BankwallLimits(*m_pModel); };
    ok = CalculateItemResults(calc, [this] { return (s_calculate ? s_calculate(*this, nullptr) : Calculate()) == 1; });
  }
  for (CWnd* b : buttons)
    if (b) b->EnableWindow(TRUE);
  // A run that only designed the shear key leaves its book on disk and the dialog open, and shows
  // nothing more: the wall is not calculated yet.
  if (ok && m_bKeyDesigned) return;
  // A failed run skips this and leaves the dialog open, with the buttons already enabled again.
  if (ok) {
    // The item opens showing its book and its sketch.
    if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_pModel->GetRtfFileName(0));
    if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_pModel->GetDxfFileName(0));
    UpdateData(TRUE);
    m_pModel->m_strTitle = m_strProject;
    EndDialog(IDOK);
  }
}

void CWallDesignDlg::OnAllowableValues() {
  if (!m_pModel) return;
  CAllowableValuesDlg dlg(m_pModel, this);
  dlg.DoModal();
}

void CAllowableValuesDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "容许值和抗震调整系数";
  l.absolute = true;
  l.size = CSize(600, 420);
  l.Place(CtlKind::GroupBox, IDC_STATIC, "基本组合", CRect(8, 8, 592, 140));
  l.Place(CtlKind::Frame, IDC_BASIC, "", CRect(16, 28, 584, 132));
  l.Place(CtlKind::GroupBox, IDC_STATIC, "地震组合", CRect(8, 148, 592, 370));
  l.Place(CtlKind::Frame, IDC_SEISMIC, "", CRect(16, 168, 584, 362));
  l.Place(CtlKind::Button, IDC_DEFAULTS, "默认值", CRect(306, 380, 396, 408));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(404, 380, 494, 408));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(502, 380, 592, 408));
}

BOOL CAllowableValuesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Both grids work on the same wall, each for its own set of load combinations, and need it
  // before they are created.
  m_tabBasic.m_pModel = m_pModel, m_tabSeismic.m_pModel = m_pModel;
  CreateEasyTable(this, &m_tabBasic, IDC_BASIC, 5);
  CreateEasyTable(this, &m_tabSeismic, IDC_SEISMIC, 5);
  // The defaults button has no defaults to give yet: kept out of reach.
  if (CWnd* b = GetDlgItem(IDC_DEFAULTS)) b->ShowWindow(SW_HIDE), b->EnableWindow(FALSE);
  return TRUE;
}

int RunWallDesignDialog(int index, CJPDTQ_Base* model, CWnd* owner) {
  // The limit 7 is the number of entries in kBankwallTypes. The result is 1 here too, so a caller
  // cannot tell from it whether the dialog ran or how it was closed.
  if (index < 0 || index >= 7 || !model) return 1;
  (void)owner;  // made without a parent window, as the frame runs every type's dialog
  CWallDesignDlg dlg;
  // Index and wall must be in place before DoModal, since the layout, the menu title and the pages
  // are made from them. The wall stays the caller's and is edited in place.
  dlg.m_nTypeIndex = index;
  dlg.m_pModel = model;
  dlg.DoModal();
  return 1;
}
