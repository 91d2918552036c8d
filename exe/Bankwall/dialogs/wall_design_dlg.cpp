// The design dialog of a building-slope wall.
#include "dialogs/WallDesignDlg.h"
#include "murus/wall_limits.h"

#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <algorithm>
#include <memory>

#include "dialogs/AddedForceDlgs.h"
#include "dialogs/AnchorDesignDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "framework/calculation.h"
#include "framework/mainframe.h"
#include "framework/views.h"
#include "mfc/msgbox.h"
#include "murus/jpdtq_maogan.h"

const CBankwallType kBankwallTypes[7] = {
    {"重力式挡墙", 1, "jpzl"},       {"衡重式挡墙", 2, "jphz"},       {"悬臂式挡墙", 5, "jpxb"},
    {"扶壁式挡墙", 6, "jpfb"},       {"排桩式锚杆挡墙", 14, "jppz"}, {"板肋式锚杆挡墙", 15, "jpbl"},
    {"格构式锚杆挡墙", 13, "jpgg"}};

// The wall's calculation sketch as the model draws it. The model makes itself consistent while
// it draws, so the dialog shows it on a copy: looking at an item is not an edit of it.
std::function<int(CJPDTQ_Base& wall, CBase_SGT& canvas)> g_DrawBankwallSketch = [](CJPDTQ_Base& w, CBase_SGT& c) {
  const std::unique_ptr<CJPDTQ_Base> shown(w.NewDrawingCopy());
  return shown->Draw_HoldfastQiang(shown.get(), &c);
};
std::function<int(CWallDesignDlg& dlg, CRTF* book)> CWallDesignDlg::s_calculate;
std::function<int(CJPDTQ_JiSuan_MaoGan& calc)> CWallDesignDlg::s_anchoredRun;

namespace {

struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

UINT GridId(int page, int slot) { return UINT(CWallDesignDlg::IDC_GRID + CWallDesignDlg::kSlots * page + slot); }


// The item keeps its own file and result names whatever a data file held.
void KeepOwnNames(CJPDTQ_Base& w, const CString& file) {
  const CString name = w.m_strName;
  w.SetFileName(file);
  w.m_strName = name;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWallDesignDlg, CDialog)
ON_COMMAND(CWallDesignDlg::ID_READ_FILE, OnReadDataFile)
ON_COMMAND(CWallDesignDlg::ID_SAVE_FILE, OnSaveDataFile)
ON_COMMAND(CWallDesignDlg::ID_CALCULATE, OnOK)
ON_COMMAND(CWallDesignDlg::ID_SAVE_TEMPLATE, OnSaveTemplate)
ON_COMMAND(CWallDesignDlg::ID_RETURN, OnCancel)
ON_COMMAND(CWallDesignDlg::ID_ALLOWABLE, OnAllowableValues)
ON_NOTIFY(TCN_SELCHANGE, CWallDesignDlg::IDC_TAB, OnTabChange)
ON_MESSAGE(bankwall::kTableUpdate, OnPageRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnDataChanged)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
ON_BN_CLICKED(CWallDesignDlg::IDC_LEGEND, OnSketchPopup)
ON_BN_CLICKED(CWallDesignDlg::IDC_COLUMN_MODEL, OnColumnModelPopup)
END_MESSAGE_MAP()

CWallDesignDlg::CWallDesignDlg(CWnd* parent) : CDialog(IDD, parent) {}
CWallDesignDlg::~CWallDesignDlg() = default;

std::vector<CString> CWallDesignDlg::PageTitles() const {
  std::vector<CString> t{"基本信息"};
  if (m_nTypeIndex == 4 || m_nTypeIndex == 5) t.push_back("锚杆(索)");
  for (const char* s : {"岩土信息", "荷载信息", "整体稳定"}) t.push_back(s);
  return t;
}

CEasyTableWnd* CWallDesignDlg::PageTable(int page, int slot) {
  if (page == 0) {
    // The pile-row wall's basic page has no material grid; only the plate-rib wall lists
    // plate kinds; the lattice wall's anchor rows are on its basic page.
    switch (slot) {
      case 0: return &m_tabGeneral;
      case 1: return &m_tabDimension;
      case 2: return m_nTypeIndex == 4 ? nullptr : &m_tabMaterial;
      case 3: return m_nTypeIndex == 5 ? &m_tabPlate : nullptr;
      case 4: return m_nTypeIndex == 6 ? &m_tabAnchorRows : nullptr;
      default: return nullptr;
    }
  }
  if (page == AnchorPage()) return m_pageAnchor.Grid(slot);
  if (page == RockSoilPage()) return m_pageRockSoil.Grid(slot);
  if (page == StabilityPage() && slot == 0) return &m_pageStability.m_tabStability;
  if (page == LoadsPage()) return m_pageLoads.Grid(slot);
  return nullptr;
}

CRect CWallDesignDlg::SlotRect(int page, int slot) const {
  if (page == StabilityPage()) return slot == 0 ? CRect(452, 48, 1188, 560) : CRect();
  if (page == LoadsPage()) {
    // From the top: the pressure settings, the rest coefficients, the combination count, then
    // the combination list above the loads of the combination chosen in it, sharing the rest.
    const CRect r[] = {CRect(452, 82, 1188, 210), CRect(452, 214, 1188, 290), CRect(452, 294, 1188, 320),
                       CRect(452, 324, 1188, 410), CRect(452, 414, 1188, 560)};
    return slot >= 0 && slot < 5 ? r[slot] : CRect();
  }
  if (page == AnchorPage()) {
    const CRect r[] = {CRect(452, 48, 1188, 76), CRect(452, 80, 1188, 330), CRect(452, 334, 1188, 390),
                       CRect(452, 394, 1188, 560)};
    return slot >= 0 && slot < 4 ? r[slot] : CRect();
  }
  if (page == 0) {
    const CRect r[] = {CRect(452, 48, 1188, 112), CRect(452, 116, 1188, 400), CRect(452, 404, 1188, 480),
                       CRect(452, 484, 1188, 560), CRect(452, 404, 1188, 480)};
    // The plate-rib and lattice walls have a second list under the materials:
    // the dimensions scroll, so that each list below shows its rows.
    if (m_nTypeIndex == 5 || m_nTypeIndex == 6) {
      const CRect upper(452, 324, 1188, 440), lower(452, 444, 1188, 560);
      if (slot == 1) return CRect(452, 116, 1188, 320);
      if (slot == 2) return m_nTypeIndex == 6 ? lower : upper;
      if (slot == 3) return lower;
      if (slot == 4) return upper;
    }
    // The pile-row wall's dimensions take the whole page under its general data; the
    // gravity-type walls' materials the rest under their dimensions.
    if (m_nTypeIndex == 4 && slot == 1) return CRect(452, 116, 1188, 560);
    if (m_nTypeIndex < 4 && slot == 2) return CRect(452, 404, 1188, 560);
    return slot >= 0 && slot < 5 ? r[slot] : CRect();
  }
  // The rock/soil page: the slope lines and loads on the left, the ground on the right.
  const CRect r[] = {CRect(452, 48, 812, 112),  CRect(452, 116, 812, 260), CRect(452, 264, 812, 410),
                     CRect(452, 414, 812, 560), CRect(820, 48, 1188, 140), CRect(820, 144, 1188, 350),
                     CRect(820, 354, 1188, 560)};
  return slot >= 0 && slot < kSlots ? r[slot] : CRect();
}

CString CWallDesignDlg::Filter() const {
  const CBankwallType* t = Type();
  return t ? CStringFormat("%s文件(*.%s)|*.%s||", t->name, t->ext, t->ext) : CString();
}

void CWallDesignDlg::BuildLayout(CDialogLayout& l) {
  l.caption = Type() ? Type()->name : "";
  l.absolute = true;
  l.size = CSize(1200, 640);
  l.Place(CtlKind::Static, IDC_PROJECT_LABEL, "工程名称：", CRect(12, 14, 88, 38));
  l.Place(CtlKind::Edit, IDC_PROJECT, "", CRect(92, 12, 444, 38));
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 46, 444, 600));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(452, 12, 1188, 42));
  for (int page = 0; page < kMaxPages; ++page)
    for (int slot = 0; slot < kSlots; ++slot)
      if (!HasPageWindow(page) && PageTable(page, slot)) l.Place(CtlKind::Frame, GridId(page, slot), "", SlotRect(page, slot));
  // The group holds the pictures and the two ending buttons, from the right; the file,
  // template and allowable-value commands are the menu's.
  l.Place(CtlKind::GroupBox, IDC_GROUP, "", CRect(452, 566, 1188, 632));
  l.Place(CtlKind::Button, IDC_COLUMN_MODEL, "立柱计算模型示意图", CRect(700, 590, 840, 618));
  l.Place(CtlKind::Button, IDC_LEGEND, "示意图", CRect(880, 590, 944, 618));
  l.Place(CtlKind::Button, IDOK, "计算", CRect(984, 590, 1060, 618));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(1100, 590, 1176, 618));
  // Takes the default-button role, so Enter in an edit box does not start the calculation.
  l.Place(CtlKind::Button, IDC_FOCUS, "", CRect(0, 0, 1, 1));
}

void CWallDesignDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_PROJECT, m_strProject);
}

BOOL CWallDesignDlg::OnInitDialog() {
  if (m_pModel && Type()) m_strProject = m_pModel->m_strTitle;
  CDialog::OnInitDialog();
  if (Type()) SetWindowText(Type()->name);
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读取数据文件...", ID_READ_FILE},
                   {"数据存盘到文件...", ID_SAVE_FILE},
                   {"计算", ID_CALCULATE},
                   {},
                   {"保存为模板...", ID_SAVE_TEMPLATE},
                   {"返回", ID_RETURN}}},
                 {"计算参数", {{"配置容许值和抗震调整系数...", ID_ALLOWABLE}}}});
  if (CWnd* focus = GetDlgItem(IDC_FOCUS)) {
    focus->ShowWindow(SW_HIDE);
    focus->EnableWindow(FALSE);
    SetDefID(IDC_FOCUS);
  }
  if (CWnd* b = GetDlgItem(IDC_COLUMN_MODEL)) b->ShowWindow(m_nTypeIndex == 4 || m_nTypeIndex == 5 ? SW_SHOW : SW_HIDE);
  // Its ticks get default processing only.
  m_nTimer = SetTimer(1, 10000);
  m_tab.SetMinTabWidth(70);
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, SW_SHOW);
  const std::vector<CString> titles = PageTitles();
  for (int i = 0; i < static_cast<int>(titles.size()); ++i) m_tab.InsertItem(i, titles[i]);
  for (int page = 0; page < kMaxPages; ++page)
    for (int slot = 0; slot < kSlots; ++slot)
      if (CEasyTableWnd* t = HasPageWindow(page) ? nullptr : PageTable(page, slot)) {
        bankwall::Family(t)->m_pModel = m_pModel;
        CreateEasyTable(this, t, GridId(page, slot), 5);
        t->ShowWindow(SW_HIDE);
      }
  if (AnchorPage() >= 0) {
    CRect anchors[4];
    for (int slot = 0; slot < 4; ++slot) anchors[slot] = SlotRect(AnchorPage(), slot);
    m_pageAnchor.m_pModel = m_pModel;
    m_pageAnchor.CreateOver(this, CRect(452, 48, 1188, 560), anchors);
    m_pageAnchor.ShowWindow(SW_HIDE);
  }
  CRect rockSoil[CRockSoilPage::kGrids];
  for (int slot = 0; slot < CRockSoilPage::kGrids; ++slot) rockSoil[slot] = SlotRect(RockSoilPage(), slot);
  m_pageRockSoil.m_pModel = m_pModel;
  m_pageRockSoil.CreateOver(this, CRect(452, 48, 1188, 560), rockSoil);
  m_pageRockSoil.ShowWindow(SW_HIDE);
  CRect loads[CLoadsPage::kGrids];
  for (int slot = 0; slot < CLoadsPage::kGrids; ++slot) loads[slot] = SlotRect(LoadsPage(), slot);
  m_pageLoads.m_pModel = m_pModel;
  m_pageLoads.CreateOver(this, CRect(452, 48, 1188, 560), loads, {CRect(452, 48, 572, 76), CRect(582, 48, 702, 76)});
  m_pageLoads.ShowWindow(SW_HIDE);
  m_pageStability.m_pModel = m_pModel;
  m_pageStability.CreateOver(this, SlotRect(StabilityPage(), 0));
  m_pageStability.ShowWindow(SW_HIDE);
  // Last: the menu bar moves every window of the dialog down by its height, the pages too.
  SetMenu(&menu);
  m_tab.SetCurSel(0);
  ShowPage(0);
  DrawSketch();
  return TRUE;
}

void CWallDesignDlg::ShowPage(int page) {
  if (page < 0 || page >= PageCount()) return;
  for (int p = 0; p < kMaxPages; ++p)
    for (int slot = 0; slot < kSlots; ++slot)
      if (CEasyTableWnd* t = HasPageWindow(p) ? nullptr : PageTable(p, slot)) t->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  if (m_pageAnchor.m_hWnd) m_pageAnchor.ShowWindow(page == AnchorPage() ? SW_SHOW : SW_HIDE);
  if (m_pageRockSoil.m_hWnd) m_pageRockSoil.ShowWindow(page == RockSoilPage() ? SW_SHOW : SW_HIDE);
  if (m_pageStability.m_hWnd) m_pageStability.ShowWindow(page == StabilityPage() ? SW_SHOW : SW_HIDE);
  if (m_pageLoads.m_hWnd) m_pageLoads.ShowWindow(page == LoadsPage() ? SW_SHOW : SW_HIDE);
  if (page == LoadsPage()) UpdateSeismicButton();
  if (m_tab.GetCurSel() != page) m_tab.SetCurSel(page);
  FitGridColumns();
}

void CWallDesignDlg::FitGridColumns() {
  // A grid laid out by its width takes its columns from the size it is shown at: measured
  // when it is created, before the dialog is laid out, it is a pixel wide and its label
  // column would have no room at all.
  if (m_pageAnchor.m_hWnd) m_pageAnchor.Relayout();
  if (m_pageRockSoil.m_hWnd) m_pageRockSoil.Relayout();
  if (m_pageLoads.m_hWnd) m_pageLoads.Relayout();
  if (m_pageStability.m_hWnd) m_pageStability.Relayout();
  for (int page = 0; page < kMaxPages; ++page)
    for (int slot = 0; slot < kSlots; ++slot) {
      CEasyTableWnd* t = HasPageWindow(page) ? nullptr : PageTable(page, slot);
      if (!t || !t->m_hWnd) continue;
      CBankwallGridMembers* f = bankwall::Family(t);
      CRect area;
      t->GetClientRect(&area);
      const int w = area.Width();
      if (w <= 1) continue;
      const int first = f->m_nLiePos1, second = f->m_nLiePos2;
      f->SetLiePos(w / 2, w);
      if (f->m_nLiePos1 != first || f->m_nLiePos2 != second) t->UpdateTable();
    }
}

void CWallDesignDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  FitGridColumns();
}

void CWallDesignDlg::OnTabChange(NMHDR*, LRESULT* result) {
  ShowPage(m_tab.GetCurSel());
  DrawSketch();
  if (result) *result = 0;
}

LRESULT CWallDesignDlg::OnPageRefresh(WPARAM w, LPARAM l) {
  for (int page = 0; page < kMaxPages; ++page)
    for (int slot = 0; slot < kSlots; ++slot)
      if (CEasyTableWnd* t = PageTable(page, slot)) t->UpdateTable();
  // The anchor design changed the anchors: show the engineer the page that lists them
  // (the lattice wall keeps its anchor rows on its basic page).
  if (l == CAnchorDesignDlg::IDD && w == bankwall::kAnchorsChanged) {
    const int target = m_nTypeIndex == 6 ? 0 : 1;
    if (m_tab.m_hWnd && m_tab.GetCurSel() != target) ShowPage(target);
  }
  return 0;
}

LRESULT CWallDesignDlg::OnDataChanged(WPARAM, LPARAM) {
  // The grids write what they derive only when they are filled: an edit in a grid that
  // tells of changed data alone must still bring every grid, and so the wall, in line.
  OnPageRefresh(0, 0);
  UpdateSeismicButton();
  DrawSketch();
  return 0;
}

LRESULT CWallDesignDlg::OnCellButton(WPARAM cell, LPARAM button) {
  if (button == bankwall::kFootingButton && m_pModel) {
    // The grid edits the wall directly: edits before "取消" stay, only "确定" refreshes.
    CFootingDlg dlg(m_pModel, this);
    if (dlg.DoModal() == IDOK) OnPageRefresh(0, 0), DrawSketch();
  } else if (button == bankwall::kEmbedmentButton) {
    if (auto* a = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pModel)) bankwall::AskEmbedmentDepth(*a);
    // Confirmed or not, the engineer is back in the depth's cell and the grid shows the
    // column as it now stands.
    if (m_tabDimension.m_hWnd) m_tabDimension.MoveEdit(HIWORD(cell), LOWORD(cell));
    OnPageRefresh(0, 0), DrawSketch();
  }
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
  m_tab.m_pModel = m_pModel;
  CreateEasyTable(this, &m_tab, IDC_GRID, 5);
  return TRUE;
}

namespace {

// Opens the picture window beside the dialog, or closes it when it is open.
void TogglePicture(CWallDesignDlg& d, CPictureDlg& p, UINT id, int index, int widthDiv, int widthMul, bool third) {
  if (p.m_hWnd) {
    p.DestroyWindow();
    return;
  }
  p.m_nTypeIndex = index;
  if (!p.Create(id, &d)) {
    AfxMessageBox("Error creating Dialog", MB_OK);
    return;
  }
  CRect r;
  d.GetWindowRect(&r);
  const int w = r.Width(), h = r.Height();
  if (third) p.MoveWindow(r.left, r.top + h / 3, widthMul * w / widthDiv, 2 * h / 3);
  else p.MoveWindow(r.left, r.top + h / 2, widthMul * w / widthDiv, h / 2);
  p.ShowWindow(SW_SHOW);
}

}  // namespace

void CWallDesignDlg::OnSketchPopup() {
  TogglePicture(*this, m_dlgLegend, CLegendDlg::IDD, m_nTypeIndex, 5, 2, m_nTypeIndex >= 4);
}

void CWallDesignDlg::OnColumnModelPopup() {
  TogglePicture(*this, m_dlgColumnMethod, CColumnMethodDlg::IDD, m_nTypeIndex, 2, 1, true);
}

void CWallDesignDlg::UpdateSeismicButton() {
  if (m_pageLoads.m_hWnd) m_pageLoads.UpdateSeismicButton();
}

BEGIN_MESSAGE_MAP(CSeismicDlg, CDialog)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
END_MESSAGE_MAP()

LRESULT CSeismicDlg::OnRefresh(WPARAM, LPARAM) {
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
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Write_Tables();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->SetCurStyle("HZ");
  canvas->SetCurColor(7);
  if (m_pModel) {
    m_pModel->m_bDrawCeMian = 1;
    if (g_DrawBankwallSketch) g_DrawBankwallSketch(*m_pModel, *canvas);
  }
  m_dxfWnd.SetDxf(canvas.get());
  m_pCanvas = std::move(canvas);
  ++m_nSketches;
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  return 1;
}

void CWallDesignDlg::RefreshFromModel() {
  if (m_pModel) m_strProject = m_pModel->m_strTitle;
  UpdateData(FALSE);
  OnPageRefresh(0, 0);
  ShowPage(m_tab.GetCurSel());
  UpdateSeismicButton();
  DrawSketch();
}

void CWallDesignDlg::OnReadDataFile() {
  if (!m_pModel || !Type()) return;
  // The focus leaving a grid hands its open edit to the wall first.
  if (m_dxfWnd.m_hWnd) m_dxfWnd.SetFocus();
  const CString own = m_pModel->m_strBaseName;
  const CString initial = CStringFormat("*.%s", Type()->ext);
  CFileDialog dlg(TRUE, nullptr, initial, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, Filter(), this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() == IDOK) {
    std::string p = dlg.GetPathName().GetString();
    if (m_pModel->LoadData(p.data())) {
      KeepOwnNames(*m_pModel, own);
      RefreshFromModel();
    } else {
      AfxMessageBox(("数据文件读不出 : " + p).c_str(), MB_OK | MB_ICONWARNING);
    }
  }
  KeepOwnNames(*m_pModel, own);
  if (chdir(G_strWorkPath) != 0) {
    // The work folder is gone; the next file dialog starts where it can.
  }
}

void CWallDesignDlg::OnSaveDataFile() {
  if (!m_pModel || !Type()) return;
  if (m_dxfWnd.m_hWnd) m_dxfWnd.SetFocus();
  UpdateData(TRUE);
  m_pModel->m_strTitle = m_strProject;
  const CString own = m_pModel->m_strBaseName;
  CFileDialog dlg(FALSE, nullptr, CStringFormat("*.%s", Type()->ext), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, Filter(),
                  this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() == IDOK) {
    CString path = dlg.GetPathName();
    ConfirmFileExt(path, Type()->ext);
    std::string p = path.GetString();
    if (!m_pModel->SaveData(p.data())) AfxMessageBox(("数据文件写不进 : " + p).c_str(), MB_OK | MB_ICONWARNING);
  }
  KeepOwnNames(*m_pModel, own);
}

void CWallDesignDlg::OnSaveTemplate() {
  if (!UpdateData(TRUE) || !m_pModel) return;
  m_pModel->m_strTitle = m_strProject;
  if (CMainFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(m_nTypeIndex);
}

void CWallDesignDlg::OnCancel() {
  UpdateData(TRUE);
  if (m_pModel) m_pModel->m_strTitle = m_strProject;
  EndDialog(IDCANCEL);
}

void CWallDesignDlg::OnOK() {
  if (!UpdateData(TRUE) || !m_pModel || !Type()) return;
  m_pModel->m_strTitle = m_strProject;
  CWnd* buttons[] = {GetDlgItem(IDOK), GetDlgItem(IDCANCEL)};
  for (CWnd* b : buttons)
    if (b) b->EnableWindow(FALSE);
  bool ok = false;
  {
    WaitCursor wait;
    CItemCalculation calc;
    calc.baseName = m_pModel->m_strBaseName;
    calc.dialog = this;
    calc.limits = [this] { return BankwallLimits(*m_pModel); };
    ok = CalculateItemResults(calc, [this] { return (s_calculate ? s_calculate(*this, nullptr) : Calculate()) == 1; });
  }
  for (CWnd* b : buttons)
    if (b) b->EnableWindow(TRUE);
  // A run that only designed the shear key leaves its book on disk and the dialog open, and shows
  // nothing more: the wall is not calculated yet.
  if (ok && m_bKeyDesigned) return;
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
  m_tabBasic.m_pModel = m_pModel, m_tabSeismic.m_pModel = m_pModel;
  CreateEasyTable(this, &m_tabBasic, IDC_BASIC, 5);
  CreateEasyTable(this, &m_tabSeismic, IDC_SEISMIC, 5);
  // The defaults button has no defaults to give yet: kept out of reach.
  if (CWnd* b = GetDlgItem(IDC_DEFAULTS)) b->ShowWindow(SW_HIDE), b->EnableWindow(FALSE);
  return TRUE;
}

int RunWallDesignDialog(int index, CJPDTQ_Base* model, CWnd* owner) {
  if (index < 0 || index >= 7 || !model) return 1;
  (void)owner;  // made without a parent window, as the frame runs every type's dialog
  CWallDesignDlg dlg;
  dlg.m_nTypeIndex = index;
  dlg.m_pModel = model;
  dlg.DoModal();
  return 1;
}
