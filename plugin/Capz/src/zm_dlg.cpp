#include "capz/ZmDlg.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "capz/FfxDlg.h"
#include "capz/SkhbDlg.h"
#include "capz/ZmCalcModelDlg.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "capz/ZmPictures.h"
#include "framework/calculation.h"

namespace {

const UINT kPageIds[CZmDlg::kPages] = {32516, 32510, 32518, 32506, 32509, 32511, 32512, 32526};
const CSize kLaidOut(1200, 700);
const CRect kPageArea(568, 40, 1192, 650);
// Grid placeholders of the "基本" page, in the page's coordinates.
constexpr UINT kKongZhiId = 2011, kZhuangId = 2012, kTuiLiId = 2011;
const CRect kKongZhiRect(4, 4, 300, 96);
const CRect kZhuangRect(4, 104, 300, 600);
const CRect kTuiLiRect(4, 4, 364, 400);
// The anchor page's changes, known by this tag.
constexpr LPARAM kAnchorPageTag = 0x5a4d;
// The plates-or-wall page's changes, known by this tag.
constexpr LPARAM kPlateWallPageTag = 0x5a42;
constexpr UINT kPlateWallGroup = 2042;
const char* PlateWallGroupCaption(const CCapdesignData& m) { return m.m_nZhiHuType == 1 ? "桩间板配筋参数" : "桩间墙物理参数"; }
const char* WallCombinationCaption(const CCapdesignData& m) { return m.m_nZhiHuType == 1 ? "板荷载组合" : "墙荷载组合"; }
const char kZmFilter[] = "桩锚支护结构分析系统(*.zm)|*.zm||";

CRect RectOf(const QWidget& w) {
  const QRect g = w.geometry();
  return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

// The controls a window had before it was first made larger: children made
// since are where the layout put them still. A pane laid into its frame
// placeholder follows the frame.
void RecordHomes(CWnd& wnd, std::vector<std::pair<CWnd*, CRect>>& homes) {
  for (CWnd* c : wnd.GetChildren()) {
    if (!c || !c->m_hWnd || c->m_hWnd->isWindow() || c->m_hWnd->parentWidget() != wnd.m_hWnd) continue;
    if (std::none_of(homes.begin(), homes.end(), [c](const auto& h) { return h.first == c; }))
      homes.emplace_back(c, RectOf(*c->m_hWnd));
  }
}

CRect Shifted(const CRect& r, int dx, int dy) { return CRect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy); }

void MoveTo(CWnd& c, const CRect& r) {
  const QRect g(r.left, r.top, r.Width(), r.Height());
  if (c.m_hWnd && c.m_hWnd->geometry() != g) c.m_hWnd->setGeometry(g);
}

}  // namespace

// ---- pages -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZmPage, CDialog)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
ON_MESSAGE(capz::kSketchUpdate, OnSketchUpdate)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

LRESULT CZmPage::OnCellButton(WPARAM wp, LPARAM lp) {
  if (m_cellButton) m_cellButton(int(wp >> 16), int(wp & 0xFFFF), int(lp));
  return 0;
}

void CZmPage::SetModel(CCapdesignData* m) {
  for (Slot& s : m_grids)
    if (s.bindModel) s.bindModel(m);
}

BOOL CZmPage::CreateOver(CWnd* dialog) {
  if (!Create(dialog)) return FALSE;
  MoveWindow(m_area);
  return TRUE;
}

void CZmPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(m_area.Width(), m_area.Height());
  for (const Caption& c : m_captions) l.Place(c.kind, c.id, c.text, c.rect);
  for (const Slot& s : m_grids) l.Place(CtlKind::Frame, s.id, "", s.rect);
  for (const Command& c : m_commands) l.Place(CtlKind::Button, c.id, c.text, c.rect);
  for (const auto& [id, rect] : m_frames) l.Place(CtlKind::Frame, id, "", rect);
}

BOOL CZmPage::OnCommand(WPARAM wp, LPARAM lp) {
  for (const Command& c : m_commands)
    if (wp == c.id) {
      c.action();
      return TRUE;
    }
  return CDialog::OnCommand(wp, lp);
}

void CZmPage::OnSize(UINT, int cx, int cy) {
  if (cx <= 0 || cy <= 0 || m_area.Width() <= 0 || m_area.Height() <= 0) return;
  RecordHomes(*this, m_homes);
  const double fx = std::max(1.0, double(cx) / m_area.Width()), fy = std::max(1.0, double(cy) / m_area.Height());
  for (const auto& [c, home] : m_homes) {
    const int left = int(home.left * fx), top = int(home.top * fy);
    if (qobject_cast<QAbstractButton*>(c->m_hWnd))
      MoveTo(*c, CRect(left, top, left + home.Width(), top + home.Height()));
    else
      MoveTo(*c, CRect(left, top, int(home.right * fx), int(home.bottom * fy)));
  }
  if (fx == m_fWiden) return;
  m_fWiden = fx;
  for (Slot& s : m_grids)
    if (auto* g = dynamic_cast<CCapzWidening*>(s.table)) {
      g->SetWiden(fx);
      if (s.table->m_hWnd) s.table->UpdateTable();
    }
}

BOOL CZmPage::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const Slot& s : m_grids) CreateEasyTable(this, s.table, s.id, 5);
  return TRUE;
}

void CZmPage::UpdateGrids() {
  for (Slot& s : m_grids) s.table->UpdateTable();
  if (m_afterRefresh) m_afterRefresh();
}

LRESULT CZmPage::OnTableUpdate(WPARAM wp, LPARAM lp) {
  const bool forward =
      !m_bKeep && (m_decide ? m_decide(wp, lp)
                            : m_forward.empty() || std::find(m_forward.begin(), m_forward.end(), int(wp)) != m_forward.end());
  CWnd* owner = GetParent();
  if (m_nPassAs >= 0 || m_bRefreshFirst) {
    // Its grids first, then the pages that follow them.
    UpdateGrids();
    if (forward && owner)
      owner->SendMessage(capz::kTableUpdate, m_nPassAs >= 0 ? WPARAM(m_nPassAs) : wp, m_nPassAs >= 0 ? 0 : lp);
    return 0;
  }
  if (forward && owner) owner->SendMessage(capz::kTableUpdate, wp, m_tag ? m_tag : lp);
  UpdateGrids();
  return 0;
}

LRESULT CZmPage::OnSketchUpdate(WPARAM wp, LPARAM) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(capz::kSketchUpdate, wp, 0) : 0;
}

// ---- custom loads ------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZmCustomLoadDlg, CDialog)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
ON_MESSAGE(capz::kSketchUpdate, OnIgnored)
ON_MESSAGE(0x1611, OnIgnored)
END_MESSAGE_MAP()

CZmCustomLoadDlg::CZmCustomLoadDlg(UINT id, CCapdesignData* model, CZmTable& count, CZmTable& loads, CSize size,
                                   CWnd* parent)
    : CDialog(id, parent), m_pData(model), m_pCount(&count), m_pLoads(&loads), m_size(size) {}

void CZmCustomLoadDlg::BuildLayout(CDialogLayout& l) {
  l.caption = Title();
  l.absolute = true;
  l.size = m_size;
  l.Place(CtlKind::Frame, IDC_COUNT, "", CRect(8, 8, 320, 38));
  l.Place(CtlKind::Frame, IDC_LOADS, "", CRect(8, 44, m_size.cx - 8, m_size.cy - 46));
  l.Place(CtlKind::Button, IDOK, "返回", CRect(m_size.cx - 98, m_size.cy - 38, m_size.cx - 8, m_size.cy - 10));
}

BOOL CZmCustomLoadDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pCount->m_pData = m_pLoads->m_pData = m_pData;
  CreateEasyTable(this, m_pCount, IDC_COUNT, 5);
  CreateEasyTable(this, m_pLoads, IDC_LOADS, 5);
  return TRUE;
}

LRESULT CZmCustomLoadDlg::OnTableUpdate(WPARAM, LPARAM) {
  m_pCount->UpdateTable();
  m_pLoads->UpdateTable();
  return 0;
}

CZmPileTopLoadDlg::CZmPileTopLoadDlg(CCapdesignData* model, CWnd* parent)
    : CZmCustomLoadDlg(IDD, model, m_count, m_loads, CSize(420, 300), parent) {}

CZmWallLoadDlg::CZmWallLoadDlg(CCapdesignData* model, CWnd* parent)
    : CZmCustomLoadDlg(IDD, model, m_count, m_loads, CSize(450, 290), parent) {}

CString CZmWallLoadDlg::Title() const {
  return m_pData && m_pData->m_nZhiHuType == 1 ? "板身自定义荷载" : "墙身自定义荷载";
}

// ---- the dialog --------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZmDlg, CDialog)
ON_BN_CLICKED(CZmDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CZmDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CZmDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CZmDlg::IDC_COLLAR, OnCollar)
ON_BN_CLICKED(CZmDlg::IDC_STORE_EXAMPLE, OnStoreExample)
ON_BN_CLICKED(CZmDlg::IDC_BACK_ANALYSIS, OnBackAnalysis)
ON_BN_CLICKED(CZmDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CZmDlg::IDC_VIEW_DRAWING, OnViewResult)
ON_BN_CLICKED(CZmDlg::IDC_VIEW_REPORT, OnViewResult)
ON_NOTIFY(TCN_SELCHANGE, CZmDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
ON_MESSAGE(capz::kSketchUpdate, OnSketchUpdate)
ON_MESSAGE(WM_DXFWND_MOUSE, OnSketchMouse)
END_MESSAGE_MAP()

CString CZmDlg::PageTitle(int page, const CCapdesignData& m) {
  static const char* const kTitles[kPages] = {"基本", "土层", "下滑力", "锚索", "", "荷载", "其他", "锚墩"};
  if (page == kBanQiang) return m.m_nZhiHuType == 1 ? "桩间板" : "桩间墙";
  return page >= 0 && page < kPages ? kTitles[page] : "";
}

CZmDlg::CZmDlg(CCapdesignData* model, CWnd* parent) : CDialog(IDD, parent), m_pData(model) {}

CZmDlg::~CZmDlg() = default;

void CZmDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "抗滑桩综合分析";
  l.absolute = true;
  l.size = kLaidOut;
  l.Place(CtlKind::Frame, IDC_SKETCH, "IDC_BTN_DXF", CRect(8, 8, 560, 650));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(568, 8, 1192, 38));
  l.Place(CtlKind::Static, IDC_STATIC, "当前作业", CRect(8, 662, 72, 688));
  l.Place(CtlKind::Edit, IDC_JOB, "", CRect(76, 660, 226, 688));
  // The file, example, result and tool commands are the menu's; the two that run and end
  // the dialog have buttons as well.
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(1082, 660, 1134, 690));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(1140, 660, 1192, 690));
}

void CZmDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_JOB, m_strJob);
}

BOOL CZmDlg::OnInitDialog() {
  m_strJob = m_pData->m_strName;
  m_pData->m_nCurPage = 0;
  CDialog::OnInitDialog();
  SetWindowText(m_pData->m_strTitle);
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"计算", IDC_CALC},
                   {"读入数据文件", IDC_READ},
                   {"数据存盘到文件", IDC_SAVE},
                   {},
                   {"查看计算图形结果", IDC_VIEW_DRAWING},
                   {"查看计算报表结果", IDC_VIEW_REPORT},
                   {"将此例题加入模板库", IDC_STORE_EXAMPLE},
                   {},
                   {"返回", IDC_RETURN}}},
                 {"工具箱", {{"反分析", IDC_BACK_ANALYSIS}, {"锁口护壁", IDC_COLLAR}}}});
  SetMenu(&menu);
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, SW_SHOW);
  RedrawSketch();
  for (int page = 0; page < kPages; ++page) {
    // The "基本" page passes on only the control grid's changes and the anchor
    // page only its count; the soil page only its ground slopes' (below), the
    // plates-or-wall page every change, and the dialog refreshes what depends on it.
    std::vector<int> forward;
    if (page == kJiBen) forward = {capz::kAreaTypeChanged, capz::kSupportTypeChanged, capz::kRoadFormChanged};
    if (page == kMaoSuo) forward = {capz::kAnchorsChanged};
    const LPARAM tag = page == kMaoSuo ? kAnchorPageTag : page == kBanQiang ? kPlateWallPageTag : 0;
    m_pages[page] = std::make_unique<CZmPage>(kPageIds[page], kPageArea, forward, tag);
    // The thrust, load and anchor-block pages keep their changes; the seismic and
    // reinforcement page has every page follow its own.
    if (page == kXiaHuaLi || page == kHeZai || page == kMaoDun) m_pages[page]->KeepChanges();
    if (page == kQiTa) m_pages[page]->PassChangesAs(0);
    m_tab.InsertItem(page, PageTitle(page, *m_pData));
  }
  m_pages[kJiBen]->AddCommand(IDC_CALC_MODEL, "桩内力计算模型", CRect(308, 560, 440, 590), [this] { OnCalcModel(); });
  m_pages[kJiBen]->Host(&m_tabKongZhi, kKongZhiId, kKongZhiRect);
  m_pages[kJiBen]->Host(&m_tabZhuang, kZhuangId, kZhuangRect);
  m_pages[kJiBen]->Host(&m_tabPoXian, 2013, CRect(308, 4, 620, 300));
  m_pages[kJiBen]->Host(&m_tabPoXianHeZai, 2014, CRect(308, 308, 620, 440));
  m_pages[kJiBen]->AddFrame(IDC_SECTION, CRect(308, 446, 620, 552));
  m_pages[kXiaHuaLi]->Host(&m_tabTuiLi, kTuiLiId, kTuiLiRect);
  m_tabHuaXianShu.m_nType = m_tabHuaXian.m_nType = 1;
  m_pages[kXiaHuaLi]->Host(&m_tabHuaXianShu, 2012, CRect(4, 408, 364, 440));
  m_pages[kXiaHuaLi]->Host(&m_tabHuaXian, 2013, CRect(4, 444, 420, 600));
  m_tabMaoGan.m_nType = m_tabGongKuang.m_nType = 1;
  m_pages[kMaoSuo]->AddCommand(IDC_WITH_STAGES, "考虑工况", CRect(160, 338, 240, 368), [this] { OnWithStages(); });
  m_pages[kMaoSuo]->AddCommand(IDC_WITHOUT_STAGES, "不考虑工况", CRect(246, 338, 336, 368), [this] { OnWithoutStages(); });
  m_pages[kMaoSuo]->Host(&m_tabMaoGanShu, 2011, CRect(4, 4, 200, 36));
  m_pages[kMaoSuo]->Host(&m_tabMaoGan, 2012, CRect(4, 40, 600, 330));
  m_pages[kMaoSuo]->Host(&m_tabGongKuangShu, 2013, CRect(4, 338, 150, 370));
  m_pages[kMaoSuo]->Host(&m_tabGongKuang, 2014, CRect(4, 374, 310, 600));
  // The water line and the water level in front of the pile sit with the soil layers.
  m_tabShuiXianShu.m_nType = m_tabShuiXian.m_nType = 2;
  m_tabShuiWei.m_nType = 3;
  m_pages[kTuCeng]->AddCaption(IDC_STATIC, CtlKind::Static, "嵌固段以上地层", CRect(206, 66, 420, 88));
  m_pages[kTuCeng]->AddCaption(IDC_STATIC, CtlKind::Static, "嵌固段地层", CRect(206, 260, 420, 282));
  m_pages[kTuCeng]->AddCaption(IDC_STATIC, CtlKind::Static, "水位信息", CRect(380, 470, 560, 492));
  m_pages[kTuCeng]->Host(&m_tabHengPo, 2011, CRect(4, 4, 430, 56));
  m_pages[kTuCeng]->Host(&m_tabTuCengShu, 2012, CRect(4, 62, 200, 90));
  m_pages[kTuCeng]->Host(&m_tabTuCeng, 2013, CRect(4, 94, 620, 250));
  m_pages[kTuCeng]->Host(&m_tabQianGuShu, 2014, CRect(4, 256, 200, 284));
  m_pages[kTuCeng]->Host(&m_tabQianGu, 2015, CRect(4, 288, 620, 430));
  m_pages[kTuCeng]->Host(&m_tabShuiXianShu, 2016, CRect(4, 436, 374, 462));
  m_pages[kTuCeng]->Host(&m_tabShuiXian, 2017, CRect(4, 466, 374, 600));
  m_pages[kTuCeng]->Host(&m_tabShuiWei, 2018, CRect(380, 436, 560, 462));
  // The soil page keeps its grids' changes to itself, but for the ground slopes': with
  // them the work conditions are made again, and the dialog hears of it.
  m_pages[kTuCeng]->OnChanges([this](WPARAM, LPARAM sender) {
    if (sender != capz::kFromGroundSlopes) return false;
    m_pData->Form_GongKuang();
    return true;
  });
  // The plates' grids and the wall's share their places; the support type in use shows its own.
  m_pages[kBanQiang]->Host(&m_tabQiangBan, 2011, CRect(4, 4, 364, 400));
  m_pages[kBanQiang]->Host(&m_tabQiangBanWall, 2016, CRect(4, 4, 364, 600));
  m_pages[kBanQiang]->Host(&m_tabBanLeiXing, 2014, CRect(4, 406, 364, 600));
  m_pages[kBanQiang]->AddCaption(kPlateWallGroup, CtlKind::GroupBox, PlateWallGroupCaption(*m_pData), CRect(366, 0, 622, 604));
  m_pages[kBanQiang]->Host(&m_tabBanPeiJin, 2012, CRect(370, 20, 618, 600));
  // Over the bars' place: a placeholder holds one grid.
  m_pages[kBanQiang]->Host(&m_tabQiangCaiLiao, 2013, CRect(370, 20, 618, 600));
  // The bearing cell's button takes the capacity of the layer under the wall.
  m_pages[kBanQiang]->OnCellButtons([this](int row, int col, int code) {
    if (code != CZmQiangCaiLiaoTableWnd::kBearingButton) return;
    m_pData->m_Qiang.m_fChengZai = m_pData->Get_ChengZai_Qiang();
    // The cell being typed in ends before the value it held is replaced.
    m_dxfWnd.SetFocus();
    m_tabQiangCaiLiao.MoveEdit(row, col);
    m_tabQiangCaiLiao.UpdateTable();
  });
  m_tabMaoDun.m_nType = 2;
  m_tabMaoDunCanShu.m_nType = 3;
  // The control values over the block's sizes, each grid on its own placeholder.
  m_pages[kMaoDun]->Host(&m_tabMaoDunCanShu, 2012, CRect(4, 4, 354, 200));
  m_pages[kMaoDun]->Host(&m_tabMaoDun, 2011, CRect(4, 206, 504, 262));
  m_pages[kMaoDun]->AddFrame(IDC_ANCHOR_BLOCK, CRect(4, 268, 504, 600));
  m_pages[kQiTa]->Host(&m_tabDiZhen, 2011, CRect(4, 4, 304, 300));
  m_pages[kQiTa]->Host(&m_tabPeiJin, 2012, CRect(310, 4, 610, 160));
  m_pages[kHeZai]->AddCommand(IDC_PILE_TOP_LOADS, "桩顶荷载", CRect(4, 4, 94, 32), [this] { OnPileTopLoads(); });
  m_pages[kHeZai]->AddCommand(IDC_WALL_LOADS, "墙身荷载", CRect(100, 4, 190, 32), [this] { OnWallLoads(); });
  m_pages[kHeZai]->AddCaption(IDC_STATIC, CtlKind::Static, "桩荷载组合", CRect(4, 40, 370, 60));
  m_pages[kHeZai]->AddCaption(IDC_WALL_COMBINATION, CtlKind::Static, WallCombinationCaption(*m_pData),
                              CRect(376, 40, 620, 60));
  m_tabZuHeQiang.m_nTable = 1;
  m_pages[kHeZai]->AddCommand(IDC_PILE_ORDINARY, "普通组合", CRect(4, 64, 94, 90), [this] { ChooseCombination(0, 0); });
  m_pages[kHeZai]->AddCommand(IDC_PILE_SEISMIC, "地震组合", CRect(98, 64, 188, 90), [this] { ChooseCombination(0, 1); });
  m_pages[kHeZai]->AddCommand(IDC_WALL_ORDINARY, "普通组合", CRect(376, 64, 466, 90), [this] { ChooseCombination(1, 0); });
  m_pages[kHeZai]->AddCommand(IDC_WALL_SEISMIC, "地震组合", CRect(470, 64, 560, 90), [this] { ChooseCombination(1, 1); });
  m_pages[kHeZai]->Host(&m_tabZuHeZhuang, 2011, CRect(4, 94, 370, 600));
  m_pages[kHeZai]->Host(&m_tabZuHeQiang, 2012, CRect(376, 94, 620, 600));
  for (auto& p : m_pages) {
    p->SetModel(m_pData);
    p->CreateOver(this);
    p->ShowWindow(SW_HIDE);
  }
  m_pAnchorBlock = zm_pictures::Draw(zm_pictures::kAnchorBlock);
  m_anchorBlockWnd.m_crBackground = 0xFFFFFF;
  if (CreateDxfWnd(m_pages[kMaoDun].get(), &m_anchorBlockWnd, IDC_ANCHOR_BLOCK, SW_SHOW)) {
    m_anchorBlockWnd.SetDxf(m_pAnchorBlock.get());
    m_anchorBlockWnd.All();
  }
  m_sectionWnd.m_crBackground = 0xFFFFFF;
  CreateDxfWnd(m_pages[kJiBen].get(), &m_sectionWnd, IDC_SECTION, SW_SHOW);
  UpdateSectionFigure();
  m_pages[kJiBen]->AfterRefresh([this] { UpdateSectionFigure(); });
  ShowPlateWallKind();
  ChooseCombination(0, 0);
  ChooseCombination(1, 0);
  UpdateCombinationButtons();
  m_tab.SetCurSel(0);
  ShowPage(0);
  // Maximised as it is shown, once its pages have laid out their grids; on a screen smaller than
  // the laid-out dialog it keeps that size, so that no command falls outside the screen's window.
  const QScreen* screen = m_hWnd ? m_hWnd->screen() : nullptr;
  if (screen && screen->availableSize().width() >= m_hWnd->width() && screen->availableSize().height() >= m_hWnd->height())
    m_hWnd->setWindowState(m_hWnd->windowState() | Qt::WindowMaximized);
  return TRUE;
}

void CZmDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (cx <= 0 || cy <= 0) return;
  RecordHomes(*this, m_homes);
  // The menu bar took its room on top of the laid-out size.
  const int menu = GetMenuBar() ? GetMenuBar()->height() : 0;
  const int dx = std::max(0, cx - kLaidOut.cx), dy = std::max(0, cy - kLaidOut.cy - menu);
  const int half = dx / 2;
  for (const auto& [c, home] : m_homes) {
    CRect r = home;
    if (home.top >= kPageArea.bottom + menu) {
      // The row below: the left-hand part stays at the left, the rest goes right.
      r = Shifted(home, home.left >= kPageArea.left ? dx : 0, dy);
    } else if (home.left >= kPageArea.left) {
      // The tabs and their pages: the right-hand half of the room.
      r = Shifted(home, half, 0);
      r.right += dx - half;
      if (dynamic_cast<CZmPage*>(c)) r.bottom += dy;
    } else {
      // The sketch: the left-hand half.
      r.right += half;
      r.bottom += dy;
    }
    MoveTo(*c, r);
  }
}

void CZmDlg::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  for (int p = 0; p < kPages; ++p)
    if (m_pages[p]) m_pages[p]->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  if (m_tab.GetCurSel() != page) m_tab.SetCurSel(page);
}

void CZmDlg::RefreshPage(int page) {
  if (page == kHeZai) UpdateCombinationButtons();
  if (page == kBanQiang) return ShowPlateWallKind();
  if (page >= 0 && page < kPages && m_pages[page]) m_pages[page]->UpdateGrids();
}

void CZmDlg::ShowPlateWallKind() {
  CZmPage& page = *m_pages[kBanQiang];
  const bool plates = m_pData->m_nZhiHuType == 1;
  for (CEasyTableWnd* g : {static_cast<CEasyTableWnd*>(&m_tabQiangBan), static_cast<CEasyTableWnd*>(&m_tabBanLeiXing),
                           static_cast<CEasyTableWnd*>(&m_tabBanPeiJin)}) {
    g->ShowWindow(plates ? SW_SHOW : SW_HIDE);
    if (plates) g->UpdateTable();
  }
  for (CEasyTableWnd* g : {static_cast<CEasyTableWnd*>(&m_tabQiangBanWall), static_cast<CEasyTableWnd*>(&m_tabQiangCaiLiao)}) {
    g->ShowWindow(plates ? SW_HIDE : SW_SHOW);
    if (!plates) g->UpdateTable();
  }
  if (CWnd* group = page.GetDlgItem(kPlateWallGroup)) group->SetWindowText(PlateWallGroupCaption(*m_pData));
}

void CZmDlg::ChooseCombination(int grid, int seismic) {
  CZmPage& page = *m_pages[kHeZai];
  const UINT ordinary = grid == 0 ? IDC_PILE_ORDINARY : IDC_WALL_ORDINARY;
  const UINT quake = grid == 0 ? IDC_PILE_SEISMIC : IDC_WALL_SEISMIC;
  // Push-like radios: the pressed one stays in, its partner comes out.
  if (auto* b = dynamic_cast<CButton*>(page.GetDlgItem(ordinary))) b->SetCheck(seismic ? BST_UNCHECKED : BST_CHECKED);
  if (auto* b = dynamic_cast<CButton*>(page.GetDlgItem(quake))) b->SetCheck(seismic ? BST_CHECKED : BST_UNCHECKED);
  CZmHeZaiZuHeTableWnd& table = grid == 0 ? m_tabZuHeZhuang : m_tabZuHeQiang;
  table.m_nZuHe = seismic ? 1 : 0;
  if (table.m_hWnd) table.UpdateTable();
}

void CZmDlg::UpdateCombinationButtons() {
  const bool seismic = m_pData && m_pData->IsDiZhen();
  CZmPage& page = *m_pages[kHeZai];
  // Plates carry no custom loads of their own: their combination has the caption of the plates.
  if (CWnd* caption = page.GetDlgItem(IDC_WALL_COMBINATION)) caption->SetWindowText(WallCombinationCaption(*m_pData));
  if (CWnd* wall = page.GetDlgItem(IDC_WALL_LOADS)) wall->ShowWindow(m_pData->m_nZhiHuType == 1 ? SW_HIDE : SW_SHOW);
  for (UINT id : {IDC_PILE_SEISMIC, IDC_WALL_SEISMIC})
    if (CWnd* b = page.GetDlgItem(id)) b->EnableWindow(seismic);
  if (seismic) return;
  if (m_tabZuHeZhuang.m_nZuHe == 1) ChooseCombination(0, 0);
  if (m_tabZuHeQiang.m_nZuHe == 1) ChooseCombination(1, 0);
}

void CZmDlg::OnPileTopLoads() {
  CZmPileTopLoadDlg dlg(m_pData, this);
  if (dlg.DoModal() == IDOK) SendMessage(capz::kSketchUpdate, 0, 0);
}

void CZmDlg::OnWallLoads() {
  CZmWallLoadDlg dlg(m_pData, this);
  if (dlg.DoModal() == IDOK) SendMessage(capz::kSketchUpdate, 0, 0);
}

void CZmDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int page = m_tab.GetCurSel();
  m_pData->m_nCurPage = page;
  RedrawSketch();
  ShowPage(page);
  if (page >= 0 && page < kPages && m_pages[page]) m_pages[page]->SetFocus();
  RefreshPage(page);
  if (result) *result = 0;
}

LRESULT CZmDlg::OnTableUpdate(WPARAM code, LPARAM sender) {
  if (sender == kPlateWallPageTag) {
    // Concrete is no masonry of a wall on a base slab: such a wall starts again
    // from the first kind, and the design values follow what the page now holds.
    CZM_Qiang& q = m_pData->m_Qiang;
    const int concrete = m_pData->m_nBiaoZhun == 1 ? 5 : m_pData->m_nBiaoZhun == 2 ? 8 : -1;
    if (q.m_nJiChu == 1 && concrete >= 0 && q.m_nQiTiLeiXing == concrete) q.m_nQiTiLeiXing = 0;
    ShowPlateWallKind();
    m_pData->Set_ShuZhi(0);
    // Nothing on the other pages follows the plates or the wall. The page refreshes its
    // grids once more after this, so that they show the design values just written.
    Invalidate();
    return 0;
  }
  if (sender == kAnchorPageTag || sender == capz::kFromGroundSlopes) {
    // The work conditions follow the anchor rows.
    m_pData->Form_GongKuang();
    m_tabGongKuangShu.UpdateTable();
    m_tabGongKuang.UpdateTable();
  } else if (code == capz::kAreaTypeChanged) {
    // The anchor design tells its changes of the anchors under this code too.
    for (int p : {kTuCeng, kQiTa, kHeZai, kBanQiang, kMaoSuo}) RefreshPage(p);
  } else if (code == capz::kSupportTypeChanged) {
    // Only the caption changes: the page and its grids stay as they are.
    const int selected = m_tab.GetCurSel();
    m_tab.DeleteItem(kBanQiang);
    m_tab.InsertItem(kBanQiang, PageTitle(kBanQiang, *m_pData));
    m_tab.SetCurSel(selected);
    for (int p : {kBanQiang, kHeZai, kXiaHuaLi, kTuCeng}) RefreshPage(p);
  } else if (code == capz::kRoadFormChanged) {
    // No construction stages on an embankment.
    if (m_pData->m_nLuJi == 1) m_pData->m_nGongKuangNum = 0;
    for (int p : {kTuCeng, kMaoSuo}) RefreshPage(p);
  } else {
    for (int p = 0; p < kPages; ++p)
      if (p != kMaoDun || m_tab.GetCurSel() == kMaoDun) RefreshPage(p);
  }
  Invalidate();
  return 0;
}

LRESULT CZmDlg::OnSketchUpdate(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

void CZmDlg::RedrawSketch() {
  // The pane keeps the old drawing until the new one is complete.
  auto sketch = std::make_unique<CBase_SGT>();
  sketch->New_MemDxf();
  sketch->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  const CString lin = paths::FindNoCase(G_strExePath, "acad.lin");
  sketch->Add_LType(lin, "DASHED");
  sketch->Add_LType(lin, "CENTER2");
  sketch->Write_Tables();
  sketch->SetCurStyle("HZ");
  // The sketch settles the slope-line start and clears the wall's unused values as it
  // draws; both are put back, so a dialog left without an edit leaves the model as it was.
  const float slopeStart = m_pData->m_fPoXianY0;
  const CZM_Qiang wall = m_pData->m_Qiang;
  m_pData->Draw_ZM(sketch.get(), 0, 0);
  m_pData->m_fPoXianY0 = slopeStart;
  m_pData->m_Qiang = wall;
  m_dxfWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  ++m_nSketches;
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
}

void CZmDlg::OnWithStages() {
  m_pData->Form_GongKuang();
  // The spring model of the cover soil knows one work condition only.
  if (m_pData->IsFuTuTanHuang()) m_pData->m_nGongKuangNum = 0;
  m_tabGongKuangShu.UpdateTable();
  m_tabGongKuang.UpdateTable();
}

void CZmDlg::OnWithoutStages() {
  m_pData->m_nGongKuangNum = 0;
  m_tabGongKuangShu.UpdateTable();
  m_tabGongKuang.UpdateTable();
}

CString CZmDlg::AskModelFile(BOOL open) {
  CFileDialog dlg(open, nullptr, "*.zm", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kZmFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}

void CZmDlg::OnReadData() {
  const CString path = AskModelFile(TRUE);
  if (path.IsEmpty()) return;
  const CString item = m_pData->m_strBaseName;
  CString p = path;
  if (!m_pData->LoadData(p.GetBuffer())) return;
  m_pData->SetFileName(item);
  m_strJob = m_pData->m_strName;
  UpdateData(FALSE);
  SendMessage(capz::kSketchUpdate, 0, 0);
  SendMessage(capz::kTableUpdate, 0, 0);
}

void CZmDlg::OnSaveData() {
  const CString path = AskModelFile(FALSE);
  if (path.IsEmpty()) return;
  if (!UpdateData(TRUE)) return;
  m_pData->m_strName = m_strJob;
  const CString item = m_pData->m_strBaseName;
  CString p = path;
  m_pData->SaveData(p.GetBuffer());
  m_pData->SetFileName(item);
}

void CZmDlg::OnCollar() {
  CSkhbDlg dlg(m_pData, this);
  dlg.DoModal();
}

void CZmDlg::OnBackAnalysis() {
  CFfxDlg dlg(m_pData, this);
  dlg.DoModal();
}

void CZmDlg::OnCalcModel() {
  // A value no cell would take (one read from a file) is refused before anything runs.
  if (RefuseValuesBeyondLimits(this)) return;
  CZmCalcModelDlg dlg(m_pData, this);
  if (dlg.DoModal() != IDOK) return;
  m_pData->m_nFuTuModel = dlg.m_nFuTu;
  m_pData->m_nZhuangHouModel = dlg.m_nZhuangHou;
  // The spring model of the cover soil knows one work condition only.
  if (m_pData->IsFuTuTanHuang()) {
    m_pData->m_nGongKuangNum = 0;
    m_pData->m_GongKuang[0].m_fShenDu = m_pData->m_Zhuang.m_fL1;
  }
  m_tabZhuang.UpdateTable();
  SendMessage(capz::kSketchUpdate, 0, 0);
}

void CZmDlg::UpdateSectionFigure() {
  m_nSection = SectionFigure(*m_pData);
  auto figure = zm_pictures::Draw(m_nSection);
  m_sectionWnd.SetDxf(figure.get());
  m_pSection = std::move(figure);
  if (m_sectionWnd.m_hWnd) m_sectionWnd.All();
}

int CZmDlg::SectionFigure(const CCapdesignData& m) {
  if (m.m_Zhuang.m_nJieMian != 1) return 2007;
  return m.m_nZhiHuType == 1 && m.m_Zhuang.m_nTXing ? 2005 : 2006;
}
