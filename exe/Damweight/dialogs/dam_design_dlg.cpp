#include "dialogs/DamDesignDlg.h"

#include <algorithm>
#include <optional>

#include "dam_limits.h"
#include "dialogs/DamToolDlgs.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "framework/bbdoc.h"
#include "framework/calculation.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "mfc/encoding.h"
#include "mfc/gui/waitcursor.h"
#include "mfc/msgbox.h"

namespace {
constexpr int kPageWidth = 360, kPageHeight = 260;
// The top left corner of each tab control's page area, and its tab bar.
const CPoint kPageOrigin[3] = {CPoint(376, 36), CPoint(8, 332), CPoint(376, 332)};

struct PageCtl {
  int page;
  CtlKind kind;
  UINT id;
  const char* text;
  CRect rect;  // inside the page area
};

const char* const kCheckCaptions[9] = {"坝趾抗压", "坝基抗滑", "坝踵抗拉", "深层抗滑", "坝内抗压",
                                       "坝内抗滑", "坝上抗拉", "坝下抗拉", "坝内应力"};

// Every control of every page, where it sits in its page area.
std::vector<PageCtl> PageLayout() {
  using D = CDamDesignDlg;
  const CRect whole(0, 0, kPageWidth, kPageHeight);
  const CRect aboveButtons(0, 0, kPageWidth, 224);
  auto button = [](int i) { return CRect(i * 120, 230, i * 120 + 112, 256); };
  std::vector<PageCtl> v = {
      {D::kBasicPage, CtlKind::Frame, D::IDC_BASIC_GRID, "", whole},
      {D::kSectionPage, CtlKind::Frame, D::IDC_SECTION_GRID, "", aboveButtons},
      {D::kSectionPage, CtlKind::Button, D::IDC_ADD_LAYER, "添加层", button(0)},
      {D::kSectionPage, CtlKind::Button, D::IDC_DELETE_LAYER, "删除层", button(1)},
      {D::kSectionPage, CtlKind::Button, D::IDC_SECTION_HELP, "参数说明...", button(2)},
      {D::kLevelPage, CtlKind::Frame, D::IDC_LEVEL_GRID, "", whole},
      {D::kMaterialPage, CtlKind::Frame, D::IDC_MATERIAL_GRID, "", CRect(0, 0, kPageWidth, 110)},
      {D::kMaterialPage, CtlKind::Static, D::IDC_SHEAR_LABEL, "抗剪断强度:", CRect(0, 116, 200, 134)},
      {D::kMaterialPage, CtlKind::Frame, D::IDC_SHEAR_GRID, "", CRect(0, 136, kPageWidth, kPageHeight)},
      {D::kFactorPage, CtlKind::Frame, D::IDC_FACTOR_GRID, "", whole},
      {D::kMaterialFactorPage, CtlKind::Static, D::IDC_SHEAR_FACTOR_LABEL, "抗剪断强度分项系数:", CRect(0, 0, 300, 18)},
      {D::kMaterialFactorPage, CtlKind::Frame, D::IDC_SHEAR_FACTOR_GRID, "", CRect(0, 20, kPageWidth, 150)},
      {D::kMaterialFactorPage, CtlKind::Static, D::IDC_STRENGTH_FACTOR_LABEL, "抗压强度和抗拉强度分项系数:",
       CRect(0, 158, 300, 176)},
      {D::kMaterialFactorPage, CtlKind::Frame, D::IDC_STRENGTH_FACTOR_GRID, "", CRect(0, 178, kPageWidth, 250)},
      {D::kEquipmentPage, CtlKind::Frame, D::IDC_EQUIPMENT_GRID, "", aboveButtons},
      {D::kEquipmentPage, CtlKind::Button, D::IDC_ADD_EQUIPMENT, "添加永久设备", button(0)},
      {D::kEquipmentPage, CtlKind::Button, D::IDC_DELETE_EQUIPMENT, "删除永久设备", button(1)},
      {D::kEquipmentPage, CtlKind::Button, D::IDC_EQUIPMENT_HELP, "参数说明...", button(2)},
      {D::kExtraLoadPage, CtlKind::Frame, D::IDC_EXTRA_GRID, "", aboveButtons},
      {D::kExtraLoadPage, CtlKind::Button, D::IDC_ADD_EXTRA, "添加附加荷载", button(0)},
      {D::kExtraLoadPage, CtlKind::Button, D::IDC_DELETE_EXTRA, "删除附加荷载", button(1)},
      {D::kExtraLoadPage, CtlKind::Button, D::IDC_EXTRA_HELP, "参数说明...", button(2)},
      {D::kUpliftPage, CtlKind::Frame, D::IDC_UPLIFT_GRID, "", aboveButtons},
      {D::kUpliftPage, CtlKind::Button, D::IDC_UPLIFT_HELP, "参数说明...", button(0)},
      {D::kSiltPage, CtlKind::Frame, D::IDC_SILT_GRID, "", whole},
      {D::kWavePage, CtlKind::Frame, D::IDC_WIND_GRID, "", CRect(0, 0, kPageWidth, 128)},
      {D::kWavePage, CtlKind::Frame, D::IDC_FETCH_GRID, "", CRect(0, 134, kPageWidth, kPageHeight)},
      {D::kIcePage, CtlKind::Frame, D::IDC_ICE_GRID, "", whole},
      // The fill grid leaves room at its right for ">" beside the row of K
      // (one title row and six rows of 20 pixels above it).
      {D::kEarthPage, CtlKind::Frame, D::IDC_EARTH_GRID, "", CRect(0, 0, 342, 224)},
      {D::kEarthPage, CtlKind::Button, D::IDC_AT_REST, ">", CRect(342, 140, kPageWidth, 160)},
      {D::kSeismicPage, CtlKind::Frame, D::IDC_SEISMIC_GRID, "", whole},
  };
  for (int i = 0; i < 9; ++i) {
    const int kind = D::kCheckKindOfPage[i];
    const int page = D::kFirstCheckPage + i;
    const UINT base = D::CheckGridId(kind);
    const bool sections = kind == 1 || kind == 3 || kind == 6 || kind == 7;
    const bool right = sections || kind == 4 || kind == 8;
    v.push_back({page, CtlKind::Frame, base, "", right ? CRect(0, 0, 236, kPageHeight) : whole});
    if (sections) {
      v.push_back({page, CtlKind::Static, base + 5, "计算截面:", CRect(244, 0, kPageWidth, 18)});
      v.push_back({page, CtlKind::Frame, D::SectionGridId(kind), "", CRect(244, 20, kPageWidth, 224)});
      v.push_back({page, CtlKind::Button, D::AddSectionId(kind), "增加", CRect(244, 230, 298, 256)});
      v.push_back({page, CtlKind::Button, D::DeleteSectionId(kind), "删除", CRect(306, 230, kPageWidth, 256)});
    } else if (kind == 4) {
      v.push_back({page, CtlKind::Static, base + 5, "深层抗滑计算\n采用双滑动面\n计算模式", CRect(244, 0, kPageWidth, 70)});
      v.push_back({page, CtlKind::Button, D::IDC_DEEP_SURFACES, "滑动面参数...", CRect(244, 80, kPageWidth, 106)});
    } else if (kind == 8) {
      v.push_back({page, CtlKind::Static, base + 5, "网格参数:", CRect(244, 0, kPageWidth, 18)});
      v.push_back({page, CtlKind::Frame, D::IDC_STRESS_GRID_TABLE, "", CRect(244, 20, kPageWidth, kPageHeight)});
    }
  }
  return v;
}

int TabOfPage(int page) {
  if (page < CDamDesignDlg::kEquipmentPage) return CDamDesignDlg::kBasicTab;
  return page < CDamDesignDlg::kFirstCheckPage ? CDamDesignDlg::kLoadTab : CDamDesignDlg::kCheckTab;
}

}  // namespace

const int CDamDesignDlg::kCheckKindOfPage[9] = {0, 2, 5, 4, 1, 3, 6, 7, 8};

BEGIN_MESSAGE_MAP(CDamDesignDlg, CDialog)
ON_BN_CLICKED(CDamDesignDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CDamDesignDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CDamDesignDlg::IDC_COMBINATIONS, OnLoadCombinations)
ON_BN_CLICKED(CDamDesignDlg::IDC_ADD_LAYER, OnAddLayer)
ON_BN_CLICKED(CDamDesignDlg::IDC_DELETE_LAYER, OnDeleteLayer)
ON_BN_CLICKED(CDamDesignDlg::IDC_SECTION_HELP, OnSectionHelp)
ON_BN_CLICKED(CDamDesignDlg::IDC_ADD_EQUIPMENT, OnAddEquipment)
ON_BN_CLICKED(CDamDesignDlg::IDC_DELETE_EQUIPMENT, OnDeleteEquipment)
ON_BN_CLICKED(CDamDesignDlg::IDC_EQUIPMENT_HELP, OnEquipmentHelp)
ON_BN_CLICKED(CDamDesignDlg::IDC_ADD_EXTRA, OnAddExtraLoad)
ON_BN_CLICKED(CDamDesignDlg::IDC_DELETE_EXTRA, OnDeleteExtraLoad)
ON_BN_CLICKED(CDamDesignDlg::IDC_EXTRA_HELP, OnExtraLoadHelp)
ON_BN_CLICKED(CDamDesignDlg::IDC_UPLIFT_HELP, OnUpliftHelp)
ON_BN_CLICKED(CDamDesignDlg::IDC_AT_REST, OnAtRestCoef)
ON_BN_CLICKED(CDamDesignDlg::IDC_DEEP_SURFACES, OnDeepSurfaces)
ON_CONTROL_RANGE(BN_CLICKED, CDamDesignDlg::AddSectionId(0), CDamDesignDlg::DeleteSectionId(7), OnCheckButton)
ON_COMMAND(CDamDesignDlg::ID_MENU_RETURN, OnMenuReturn)
ON_COMMAND(CDamDesignDlg::ID_MENU_CALC, OnCalculate)
ON_COMMAND(CDamDesignDlg::ID_SAVE_DATA, OnSaveData)
ON_COMMAND(CDamDesignDlg::ID_READ_DATA, OnReadData)
ON_COMMAND(CDamDesignDlg::ID_VIEW_DRAWING, OnViewDrawing)
ON_COMMAND(CDamDesignDlg::ID_VIEW_REPORT, OnViewReport)
ON_COMMAND(CDamDesignDlg::ID_ADD_TEMPLATE, OnAddTemplate)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_BASIC_TAB, OnSelchangeTab)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_LOAD_TAB, OnSelchangeLoadTab)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_CHECK_TAB, OnSelchangeCheckTab)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnSketchChanged)
ON_MESSAGE(WM_TABLE_CURROW, OnRowChanged)
END_MESSAGE_MAP()

CDamDesignDlg::CDamDesignDlg(CDamItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_base(baseName) {
  for (int i = 0; i < 9; ++i) {
    m_checkCombinations[i].m_nKind = i;
    m_checkSections[i].m_nKind = i;
  }
  DescribePages();
}

CDamDesignDlg::~CDamDesignDlg() {
  m_sketchWnd.SetDxf(nullptr);
  delete m_pSketch;
}

void CDamDesignDlg::DescribePages() {
  m_pageControls.assign(kPageCount, PageControls());
  for (int p = 0; p < kPageCount; ++p) m_pageControls[static_cast<size_t>(p)].tab = TabOfPage(p);
  const std::map<UINT, CDamTableWnd*> grids = {
      {IDC_BASIC_GRID, &m_basic},
      {IDC_SECTION_GRID, &m_section},
      {IDC_LEVEL_GRID, &m_levels},
      {IDC_MATERIAL_GRID, &m_material},
      {IDC_SHEAR_GRID, &m_shear},
      {IDC_FACTOR_GRID, &m_factors},
      {IDC_SHEAR_FACTOR_GRID, &m_shearFactors},
      {IDC_STRENGTH_FACTOR_GRID, &m_strengthFactors},
      {IDC_EQUIPMENT_GRID, &m_equipment},
      {IDC_EXTRA_GRID, &m_extraLoads},
      {IDC_UPLIFT_GRID, &m_uplift},
      {IDC_SILT_GRID, &m_silt},
      {IDC_WIND_GRID, &m_wind},
      {IDC_FETCH_GRID, &m_fetch},
      {IDC_ICE_GRID, &m_ice},
      {IDC_EARTH_GRID, &m_earth},
      {IDC_SEISMIC_GRID, &m_seismic},
      {IDC_STRESS_GRID_TABLE, &m_stressGrid},
  };
  for (const PageCtl& c : PageLayout()) {
    PageControls& pc = m_pageControls[static_cast<size_t>(c.page)];
    pc.ids.push_back(c.id);
    if (c.kind != CtlKind::Frame) continue;
    auto it = grids.find(c.id);
    if (it != grids.end()) {
      pc.grids.push_back(it->second);
      continue;
    }
    for (int k = 0; k < 9; ++k) {
      if (c.id == CheckGridId(k)) pc.grids.push_back(&m_checkCombinations[k]);
      else if (c.id == SectionGridId(k) && k != 8) pc.grids.push_back(&m_checkSections[k]);
    }
  }
}

void CDamDesignDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "重力坝计算";
  l.absolute = true;
  l.size = CSize(744, 636);
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(8, 8, 368, 296));
  l.Place(CtlKind::Tab, IDC_BASIC_TAB, "", CRect(376, 8, 736, 34));
  l.Place(CtlKind::Tab, IDC_LOAD_TAB, "", CRect(8, 304, 368, 330));
  l.Place(CtlKind::Tab, IDC_CHECK_TAB, "", CRect(376, 304, 736, 330));
  for (const PageCtl& c : PageLayout()) {
    const CPoint o = kPageOrigin[TabOfPage(c.page)];
    CRect r = c.rect;
    r = CRect(r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y);
    l.Place(c.kind, c.id, c.text, r);
  }
  l.Place(CtlKind::Static, IDC_STATIC, "当前作业", CRect(8, 606, 70, 624));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(74, 602, 368, 628));
  l.Place(CtlKind::Button, IDC_COMBINATIONS, "荷载组合", CRect(436, 600, 532, 628));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(540, 600, 632, 628));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(640, 600, 736, 628));
}

void CDamDesignDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_BASIC_TAB, m_basicTab);
  DDX_Control(dx, IDC_LOAD_TAB, m_loadTab);
  DDX_Control(dx, IDC_CHECK_TAB, m_checkTab);
  DDX_Text(dx, IDC_NAME, m_strName);
  if (dx->m_bSaveAndValidate && !dx->Failed() &&
      enc::Utf8ToGbk(m_strName.GetString()).size() > static_cast<size_t>(kNameBytes)) {
    CString msg;
    msg.Format("当前作业名称最多 %d 个字节(一个汉字占两个字节)。", kNameBytes);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

BOOL CDamDesignDlg::OnInitDialog() {
  m_strName = m_item.m_strName;
  CDialog::OnInitDialog();
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", ID_READ_DATA},
                   {"数据存盘到文件", ID_SAVE_DATA},
                   {"查看计算图形结果", ID_VIEW_DRAWING},
                   {"查看计算报表结果", ID_VIEW_REPORT},
                   {"计算", ID_MENU_CALC},
                   {},
                   {"将此例题加入模板库", ID_ADD_TEMPLATE},
                   {},
                   {"返回", ID_MENU_RETURN}}}});
  SetMenu(&menu);
  m_basicTab.SetMinTabWidth(30);
  m_loadTab.SetMinTabWidth(10);
  m_checkTab.SetMinTabWidth(10);
  m_sketchWnd.m_nMode = 1;
  CreateDxfWnd(this, &m_sketchWnd, IDC_SKETCH, SW_SHOW);
  for (PageControls& pc : m_pageControls)
    for (CDamTableWnd* t : pc.grids) t->m_pItem = &m_item;
  // The grids of a page are created in the order the layout names their placeholders.
  for (size_t p = 0; p < m_pageControls.size(); ++p) {
    size_t g = 0;
    for (UINT id : m_pageControls[p].ids) {
      CWnd* holder = GetDlgItem(id);
      if (!holder || g >= m_pageControls[p].grids.size()) continue;
      bool frame = false;
      for (const PageCtl& c : PageLayout())
        if (c.id == id && c.page == static_cast<int>(p)) frame = c.kind == CtlKind::Frame;
      if (!frame) continue;
      m_pageControls[p].grids[g++]->CreateAtControl(this, static_cast<int>(id));
    }
  }
  if (CWnd* b = GetDlgItem(IDC_AT_REST)) b->EnableWindow(FALSE);
  if (CWnd* b = GetDlgItem(IDC_DELETE_LAYER)) b->EnableWindow(m_section.CanDelete());
  FillTabs();
  RedrawSketch();
  return TRUE;
}

BOOL CDamDesignDlg::DestroyWindow() {
  m_sketchWnd.SetDxf(nullptr);
  const BOOL r = CDialog::DestroyWindow();
  return r;
}

QAction* CDamDesignDlg::MenuAction(UINT id) const { return FindMenuAction(id); }

const char* CDamDesignDlg::PageName(int page, int code) {
  static const char* const names[kFirstCheckPage] = {"基本", "断面", "水位", "材料", "作用系数", "材料性能系数", "设备",
                                                     "附加荷载", "扬压", "淤沙", "浪压", "冰压", "土压", "地震"};
  if (page == kFactorPage && code == 1) return "调整系数";
  if (page >= 0 && page < kFirstCheckPage) return names[page];
  if (page >= kFirstCheckPage && page < kPageCount) return kCheckCaptions[page - kFirstCheckPage];
  return "";
}

void CDamDesignDlg::FillTabs() {
  const int code = m_item.m_nCode;
  for (int tab = 0; tab < 3; ++tab) {
    std::vector<int>& pages = m_tabPages[tab];
    pages.clear();
    for (int p = 0; p < kPageCount; ++p) {
      if (TabOfPage(p) != tab) continue;
      // The material partial factors belong to the limit-state code only.
      if (p == kMaterialFactorPage && code == 1) continue;
      pages.push_back(p);
    }
    CEnTabCtrl& t = Tab(tab);
    t.DeleteAllItems();
    for (size_t i = 0; i < pages.size(); ++i) t.InsertItem(static_cast<int>(i), PageName(pages[i], code));
    t.SetCurSel(0);
    ShowTabPage(tab, 0);
  }
}

void CDamDesignDlg::UpdateFactorCaption() {
  const int code = m_item.m_nCode;
  const size_t want = code == 1 ? 5 : 6;
  if (m_basicTab.GetItemCount() == static_cast<int>(want) &&
      m_basicTab.GetItemText(kFactorPage) == PageName(kFactorPage, code))
    return;
  int sel = m_basicTab.GetCurSel();
  if (sel < 0 || sel >= static_cast<int>(want)) sel = 0;
  std::vector<int>& pages = m_tabPages[kBasicTab];
  pages.clear();
  for (int p = 0; p < static_cast<int>(want); ++p) pages.push_back(p);
  m_basicTab.DeleteAllItems();
  for (size_t i = 0; i < pages.size(); ++i) m_basicTab.InsertItem(static_cast<int>(i), PageName(pages[i], code));
  m_basicTab.SetCurSel(sel);
  ShowTabPage(kBasicTab, sel);
}

void CDamDesignDlg::ShowTabPage(int tab, int index) {
  const std::vector<int>& pages = m_tabPages[tab];
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  const int page = pages[static_cast<size_t>(index)];
  m_nPage[tab] = page;
  for (int p = 0; p < kPageCount; ++p) {
    const PageControls& pc = m_pageControls[static_cast<size_t>(p)];
    if (pc.tab != tab) continue;
    for (UINT id : pc.ids)
      if (CWnd* w = GetDlgItem(id)) w->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
    for (CDamTableWnd* t : pc.grids)
      if (t->m_hWnd) t->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  }
  EnableButtons();
}

void CDamDesignDlg::ShowPageOf(int page) {
  if (page < 0 || page >= kPageCount) return;
  const int tab = TabOfPage(page);
  const std::vector<int>& pages = m_tabPages[tab];
  auto it = std::find(pages.begin(), pages.end(), page);
  if (it == pages.end()) return;
  const int index = static_cast<int>(it - pages.begin());
  Tab(tab).SetCurSel(index);
  ShowTabPage(tab, index);
}

void CDamDesignDlg::ChooseTab(int tab, int index) { Tab(tab).UserSelect(index); }

void CDamDesignDlg::EnableButtons() {
  CDamData& d = m_item.Current();
  auto enable = [this](UINT id, bool on) {
    if (CWnd* b = GetDlgItem(id)) b->EnableWindow(on);
  };
  enable(IDC_DELETE_EQUIPMENT, !d.m_arrEquipment.empty());
  enable(IDC_DELETE_EXTRA, !d.m_arrExtraLoads.empty());
  for (int k : {1, 3, 6, 7}) enable(DeleteSectionId(k), !d.m_arrCheckSections[k].empty());
}

CDamTableWnd* CDamDesignDlg::Page(int page) {
  if (page < 0 || page >= kPageCount) return nullptr;
  const PageControls& pc = m_pageControls[static_cast<size_t>(page)];
  return pc.grids.empty() ? nullptr : pc.grids.front();
}

int CDamDesignDlg::PageOfGrid(const CWnd* grid) const {
  for (size_t p = 0; p < m_pageControls.size(); ++p)
    for (const CDamTableWnd* t : m_pageControls[p].grids)
      if (t == grid) return static_cast<int>(p);
  return -1;
}

void CDamDesignDlg::RefreshPage(int page) {
  if (page < 0 || page >= kPageCount) return;
  for (CDamTableWnd* t : m_pageControls[static_cast<size_t>(page)].grids)
    if (t->m_hWnd) t->UpdateTable();
  if (page == kSectionPage)
    if (CWnd* b = GetDlgItem(IDC_DELETE_LAYER)) b->EnableWindow(m_section.CanDelete());
  EnableButtons();
}

void CDamDesignDlg::FocusPage(int page) {
  // A page takes the keyboard in its first grid, where its first value is typed.
  if (CDamTableWnd* grid = Page(page))
    if (grid->m_hWnd) grid->SetFocus();
}

void CDamDesignDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowTabPage(kBasicTab, m_basicTab.GetCurSel());
  RefreshPage(m_nPage[kBasicTab]);
  FocusPage(m_nPage[kBasicTab]);
  RedrawSketch();
  if (result) *result = 0;
}

void CDamDesignDlg::OnSelchangeLoadTab(NMHDR*, LRESULT* result) {
  ShowTabPage(kLoadTab, m_loadTab.GetCurSel());
  RefreshPage(m_nPage[kLoadTab]);
  FocusPage(m_nPage[kLoadTab]);
  if (result) *result = 0;
}

void CDamDesignDlg::OnSelchangeCheckTab(NMHDR*, LRESULT* result) {
  ShowTabPage(kCheckTab, m_checkTab.GetCurSel());
  RefreshPage(m_nPage[kCheckTab]);
  FocusPage(m_nPage[kCheckTab]);
  if (result) *result = 0;
}

void CDamDesignDlg::OnAddLayer() {
  m_section.AddLayer();
  if (CWnd* b = GetDlgItem(IDC_DELETE_LAYER)) b->EnableWindow(m_section.CanDelete());
}

void CDamDesignDlg::OnDeleteLayer() {
  const size_t before = m_item.Current().m_arrLayers.size();
  // Deleting from three layers leaves the button for one more deletion down to a single layer.
  const bool deleted = before > 0 && m_section.DeleteLayer();
  CWnd* b = GetDlgItem(IDC_DELETE_LAYER);
  if (b && (deleted || before == 0)) b->EnableWindow(before > 2);
}

void CDamDesignDlg::OnAddEquipment() {
  m_equipment.AddEquipment();
  EnableButtons();
}

void CDamDesignDlg::OnDeleteEquipment() {
  // The button goes grey with the last item asked for, whether or not a row was
  // current; the page's refresh offers it again while items remain.
  if (m_item.Current().m_arrEquipment.size() <= 1)
    if (CWnd* b = GetDlgItem(IDC_DELETE_EQUIPMENT)) b->EnableWindow(FALSE);
  m_equipment.DeleteEquipment();
}

void CDamDesignDlg::OnAddExtraLoad() {
  m_extraLoads.AddLoad();
  EnableButtons();
}

void CDamDesignDlg::OnDeleteExtraLoad() {
  m_extraLoads.DeleteLoad();
  EnableButtons();
}

void CDamDesignDlg::OnCheckButton(UINT id) {
  const int offset = static_cast<int>(id) - static_cast<int>(IDC_CHECK_BASE);
  const int kind = offset / 10;
  if (kind < 0 || kind > 7 || m_checkSections[kind].m_nKind != kind) return;
  if (id == AddSectionId(kind)) m_checkSections[kind].AddSection();
  else if (id == DeleteSectionId(kind)) m_checkSections[kind].DeleteSection();
  EnableButtons();
}

void CDamDesignDlg::OnAtRestCoef() {
  CAtRestCoefDlg dlg(m_item, m_earth.CurrentSide(), this);
  if (dlg.DoModal() != IDOK) return;
  CDamData& d = m_item.Current();
  d.m_fEarthPressureCoef[dlg.Side()] = d.m_fAtRestCoef[dlg.Side()];
  m_earth.UpdateTable();
}

void CDamDesignDlg::OnDeepSurfaces() {
  // The surfaces are edited in place: the dialog's result adds nothing.
  CDeepSlideDlg dlg(m_item, this);
  dlg.DoModal();
}

void CDamDesignDlg::OnSectionHelp() { CDamPictureDlg::SectionHelp(this).DoModal(); }
void CDamDesignDlg::OnEquipmentHelp() { CEquipmentHelpDlg(this).DoModal(); }
void CDamDesignDlg::OnExtraLoadHelp() { CDamPictureDlg::ExtraLoadHelp(this).DoModal(); }
void CDamDesignDlg::OnUpliftHelp() { CUpliftHelpDlg(this).DoModal(); }

void CDamDesignDlg::OnLoadCombinations() {
  CDlgJBCS_HZZH_EX dlg(m_item, this);
  dlg.DoModal();
  // Names and selections may have changed under every check page.
  for (int p = kFirstCheckPage; p < kPageCount; ++p) RefreshPage(p);
}

// A change on one page shows on the pages that depend on it: a code switch
// re-points every grid at the other data set, the basic page's height shows
// on the section pages, the layers' height on the basic page, the fills on
// the earthquake page, the combinations on every check page.
LRESULT CDamDesignDlg::OnDataChanged(WPARAM wParam, LPARAM lParam) {
  CWnd* sender = reinterpret_cast<CWnd*>(lParam);
  if (sender == &m_basic && wParam == dam_tables::kCodeSwitched) {
    UpdateFactorCaption();
    wParam = 0;
  }
  if (wParam == 0 || !sender) {
    for (int p = 0; p < kPageCount; ++p) RefreshPage(p);
    return 0;
  }
  if (sender == &m_basic) {
    RefreshPage(kSectionPage);
    for (int i = 0; i < 9; ++i) {
      const int kind = kCheckKindOfPage[i];
      if (kind == 1 || kind == 3 || kind == 6 || kind == 7) RefreshPage(kFirstCheckPage + i);
    }
  } else if (sender == &m_section) {
    RefreshPage(kBasicPage);
  } else if (sender == &m_earth) {
    RefreshPage(kSeismicPage);
  } else if (sender == &m_wind) {
    RefreshPage(kWavePage);  // the fetch grid follows the wave switch
  } else if (sender == &m_stressGrid) {
    RefreshPage(PageOfGrid(&m_stressGrid));
  } else if (dynamic_cast<CDlgJBCS_HZZH_EX*>(sender)) {
    for (int p = kFirstCheckPage; p < kPageCount; ++p) RefreshPage(p);
  }
  return 0;
}

LRESULT CDamDesignDlg::OnSketchChanged(WPARAM, LPARAM lParam) {
  RedrawSketch();
  // The basic page shows the height the layers now sum to.
  if (reinterpret_cast<CWnd*>(lParam) == &m_section || m_nPage[kBasicTab] != kBasicPage) m_basic.UpdateTable();
  return 0;
}

BOOL CDamDesignDlg::OnCommand(WPARAM wp, LPARAM lp) {
  for (const PageControls& pc : m_pageControls)
    if (CDamTableWnd::AnswerFillRequest(pc.grids, wp, lp)) return TRUE;
  return CDialog::OnCommand(wp, lp);
}

LRESULT CDamDesignDlg::OnRowChanged(WPARAM wParam, LPARAM lParam) {
  if (reinterpret_cast<CWnd*>(lParam) == &m_earth)
    if (CWnd* b = GetDlgItem(IDC_AT_REST)) b->EnableWindow(static_cast<int>(wParam & 0xFFFF) == CEarthTable::kCoefRow);
  return 0;
}

void CDamDesignDlg::RedrawSketch() {
  ++m_nSketchRedraws;
  CBase_SGT* old = m_pSketch;
  m_pSketch = NewMemDxf();
  if (m_pSketch) {
    m_pSketch->New_MemDxf();
    m_pSketch->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    m_pSketch->Write_Tables();
    m_item.Current().DrawSketch(m_pSketch);
  }
  m_sketchWnd.SetDxf(m_pSketch);
  delete old;
  if (m_sketchWnd.m_hWnd) m_sketchWnd.All();
}

void CDamDesignDlg::TakeJobName() {
  m_item.m_strName = m_strName;
  m_item.Current().m_strName = m_strName;
}

CString CDamDesignDlg::ResultBase() {
  if (!m_base.empty()) return m_base.c_str();
  // The name the result files were formed from: the book's name without its ending.
  std::string rtf = m_item.Current().GetRtfFileName(0).GetString();
  const std::string end = "_JG.RTF";
  if (rtf.size() >= end.size() && rtf.compare(rtf.size() - end.size(), end.size(), end) == 0) rtf.resize(rtf.size() - end.size());
  return rtf.c_str();
}

void CDamDesignDlg::OnReturn() {
  if (!UpdateData(TRUE)) return;
  if (CBbView* view = CurrentReportView())
    if (CBbDoc* doc = view->GetDoc()) doc->ShowQueryEntry();
  TakeJobName();
  EndDialog(IDOK);
}

void CDamDesignDlg::OnMenuReturn() {
  if (!UpdateData(TRUE)) return;
  TakeJobName();
  EndDialog(IDOK);
}

namespace {
const char* const kDataFilter = "重力坝数据文件(*.QDW)|*.QDW||";
}

void CDamDesignDlg::OnReadData() {
  CFileDialog dlg(TRUE, nullptr, "*.QDW", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kDataFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  const std::string path = dlg.GetPathName().GetString();
  // The results keep the edited item's names, whatever the file was saved as.
  const CString base = ResultBase();
  if (!m_item.LoadData(path)) {
    AfxMessageBox(("数据文件读不出 : " + path + (m_item.m_strLastError.empty() ? "" : "\n" + m_item.m_strLastError)).c_str(),
                  MB_OK | MB_ICONWARNING);
    return;
  }
  const CString name = m_item.Current().m_strName.IsEmpty() ? m_item.m_strName : m_item.Current().m_strName;
  m_item.SetFileName(base);
  m_item.m_strName = name;
  m_item.Current().m_strName = name;
  m_strName = name;
  UpdateData(FALSE);
  if (m_nPage[kBasicTab] == kMaterialFactorPage && m_item.m_nCode == 1) {
    ShowPageOf(kBasicPage);
    FocusPage(kBasicPage);
  }
  SendMessage(dam_tables::kSketch, 0, 0);
  SendMessage(dam_tables::kRefresh, dam_tables::kCodeSwitched, reinterpret_cast<LPARAM>(&m_basic));
}

void CDamDesignDlg::OnSaveData() {
  CFileDialog dlg(FALSE, nullptr, "*.QDW", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kDataFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  if (!UpdateData(TRUE)) return;
  TakeJobName();
  const std::string path = dlg.GetPathName().GetString();
  const CString base = ResultBase();
  const int saved = m_item.SaveData(path);
  const CString name = m_item.m_strName;
  m_item.SetFileName(base);
  m_item.m_strName = name;
  if (!saved) AfxMessageBox(("数据文件写不进 : " + path).c_str(), MB_OK | MB_ICONWARNING);
}

void CDamDesignDlg::OnViewDrawing() {
  EndDialog(IDOK);
  ShowItemDrawing(&m_item.Current());
}

void CDamDesignDlg::OnViewReport() {
  CDamData& data = m_item.Current();
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + data.GetRtfFileName(0));
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + data.GetDxfFileName(0));
  EndDialog(IDOK);
}

void CDamDesignDlg::OnAddTemplate() {
  if (!UpdateData(TRUE)) return;
  TakeJobName();
  if (CMainFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(0);
}

void CDamDesignDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  CDamData& data = m_item.Current();
  const CString name = m_strName;
  if (!m_base.empty()) m_item.SetFileName(m_base.c_str());
  m_item.m_strName = name;
  data.m_strName = name;
  std::optional<CWaitCursor> busy(std::in_place);
  // The new book and drawings replace the item's previous ones only as a whole set.
  CItemCalculation calc;
  calc.baseName = m_base.empty() ? name.GetString() : m_base.c_str();
  calc.dialog = this;
  calc.limits = [&data] { return DamLimits(data); };
  const bool done = CalculateItemResults(calc, [&] {
    // A run under one code leaves no results of the other behind.
    m_item.m_ElectricData.Remove_Result_Files();
    m_item.m_WaterData.Remove_Result_Files();
    const CString file = m_item.m_strFileName;
    static_cast<CJsBaseData&>(m_item) = static_cast<const CJsBaseData&>(data);
    m_item.m_strFileName = file;
    // The book shows the sketch as it is written here.
    RedrawSketch();
    if (m_pSketch) m_pSketch->Write_MemDxf_To_File(G_strWorkPath + data.GetDxfFileName(0));
    if (data.Calculate() == 0) return false;
    // The result list now follows the combinations selected for the stress check.
    data.SetFileName(data.m_strBaseName);
    data.DrawStressContours();
    return true;
  });
  busy.reset();
  if (!done) return;  // the input stays for correcting
  const CString book = G_strWorkPath + data.GetRtfFileName(0);
  if (CBbView* view = CurrentReportView()) {
    view->OpenReportFile(book);
    view->ExpandScriptBlocks();
    view->SaveReportFile(book);
  }
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + data.GetDxfFileName(0));
  // The item window's result list names what is shown: the book and the sketch
  // (set without a notification, which would show that entry once more).
  if (CBbView* view = CurrentReportView())
    if (CBbDoc* doc = view->GetDoc())
      if (CComboBox* content = doc->ContentCombo()) content->SetCurSel(0);
  UpdateData(TRUE);
  TakeJobName();
  EndDialog(IDOK);
}

int RunDamDesignDialog(CDamItem& item, const std::string& baseName, CWnd* owner) {
  CDamDesignDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
