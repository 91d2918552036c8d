// What the two subgrade design dialogs share: the layout, the menu, the pages
// on the two tab controls, the live sketch, the change messages of the pages
// and the item commands other than calculating.
#include <cstring>

#include "dialogs/SubgradeDialogs.h"
#include "dialogs/MaterialChecks.h"
#include "dialogs/design_dialog_parts.h"
#include "framework/querylist.h"
#include "items/ComplexSubgradeData.h"

namespace {

// The change codes the dialogs react to beyond the page enum.
constexpr WPARAM kCodeGeometry = 6;
constexpr WPARAM kCodeSettleMethod = 151;
constexpr WPARAM kCodeStages = 152;

}  // namespace

// ---- page lists ------------------------------------------------------------------------

int CTabPageList::Add(const char* text, CSoftSoilPage* page) {
  return design_dialog::AppendPage(m_nCount, m_pPages, m_szText, page, text);
}

int CTabPageList::IndexOf(const CSoftSoilPage* page) const {
  for (int i = 0; i < m_nCount; ++i)
    if (m_pPages[i] == page) return i;
  return -1;
}

// ---- construction and layout ---------------------------------------------------------

BEGIN_MESSAGE_MAP(CSubgradeDesignDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CSubgradeDesignDlg::IDC_TAB_INPUT, OnTabChange)
ON_NOTIFY(TCN_SELCHANGE, CSubgradeDesignDlg::IDC_TAB_TREATMENT, OnTabChange2)
ON_MESSAGE(WM_ITEMDATA_CHANGED, OnItemDataChanged)
ON_MESSAGE(WM_SKETCH_CHANGED, OnSketchChanged)
ON_COMMAND(CSubgradeDesignDlg::IDC_READ, OnReadData)
ON_COMMAND(CSubgradeDesignDlg::IDC_SAVE, OnSaveData)
ON_COMMAND(CSubgradeDesignDlg::IDC_CALC, OnCalculate)
ON_COMMAND(CSubgradeDesignDlg::IDC_VIEW_DRAWING, OnViewDrawing)
ON_COMMAND(CSubgradeDesignDlg::IDC_VIEW_REPORT, OnViewReport)
ON_COMMAND(CSubgradeDesignDlg::ID_ADD_TEMPLATE, OnAddTemplate)
ON_COMMAND(CSubgradeDesignDlg::ID_SURVEY_IMPORT, OnImportSurveySoil)
ON_COMMAND(CSubgradeDesignDlg::IDC_RETURN, OnReturn)
ON_CBN_SELCHANGE(CSubgradeDesignDlg::IDC_TARGET, OnSelChangeTarget)
END_MESSAGE_MAP()

CSubgradeDesignDlg::CSubgradeDesignDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  for (int i = 0; i < 4; ++i) m_ParamPage[i].m_nMode = i;
}

CSubgradeDesignDlg::~CSubgradeDesignDlg() { design_dialog::DropSketch(m_wndSketch, m_pSketch); }

BOOL CSubgradeDesignDlg::DestroyWindow() {
  m_wndSketch.SetDxf(nullptr);
  BOOL r = CDialog::DestroyWindow();
  m_disabled.clear();
  return r;
}

void CSubgradeDesignDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!m_stretch) m_stretch = std::make_shared<design_dialog::StretchLayout>();
  m_stretch->Apply(*this, m_tabInput, m_tabTreatment, cx, cy, CSize(kDialogWidth, kDialogHeight));
}

void CSubgradeDesignDlg::BuildLayout(CDialogLayout& l) {
  // Pixels: the pages are laid out for 640 x 300 pixels (the fill pages a
  // little wider), so the tab controls are sized to hold them.
  l.caption = Caption();
  l.absolute = true;
  l.size = CSize(kDialogWidth, kDialogHeight);
  auto at = [](int x, int y, int cx, int cy) { return CRect(x, y, x + cx, y + cy); };
  l.Place(CtlKind::Static, IDC_STATIC, "说明", at(6, 8, 36, 20));
  l.Place(CtlKind::Edit, IDC_DESCRIPTION, "", at(44, 4, 360, 24), ES_AUTOHSCROLL);
  l.Place(CtlKind::Button, IDC_SKETCH, "", at(4, 32, 400, 332), WS_DISABLED);
  l.Place(CtlKind::Tab, IDC_TAB_INPUT, "", at(408, 4, 648, 360));
  l.Place(CtlKind::Tab, IDC_TAB_TREATMENT, "", at(4, 368, 1052, 336));
  l.Place(CtlKind::Static, IDC_STATIC, "计算目标", at(6, 714, 60, 20));
  l.Place(CtlKind::ComboList, IDC_TARGET, "", at(70, 710, 240, 26)).items = design_dialog::CalcTargets();
  l.Place(CtlKind::Button, IDC_CALC, "计算", at(830, 708, 100, 30));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", at(950, 708, 100, 30));
  // Hidden buttons that carry the menu's command numbers.
  const UINT hidden[] = {IDC_READ, IDC_SAVE, IDC_VIEW_DRAWING, IDC_VIEW_REPORT, IDC_LEGEND, ID_PLOT_INSTANT, ID_PLOT_STAGED};
  const char* const texts[] = {"读数据", "存数据", "查简图", "查报表", "", "", ""};
  for (int i = 0; i < 7; ++i)
    l.Place(CtlKind::Button, hidden[i], texts[i], at(400 + 2 * i, 714, 1, 1), i >= 4 ? static_cast<DWORD>(WS_DISABLED) : DWORD{0});
}

void CSubgradeDesignDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB_INPUT, m_tabInput);
  DDX_Control(dx, IDC_TAB_TREATMENT, m_tabTreatment);
  DDX_Text(dx, IDC_DESCRIPTION, m_strDescription);
  DDX_Control(dx, IDC_LEGEND, m_btnLegend);
  DDX_CBIndex(dx, IDC_TARGET, m_nCalcTarget);
}

void CSubgradeDesignDlg::AddMenuItems(const std::vector<std::pair<const char*, UINT>>& items) {
  design_dialog::AddMenu(*this, items);
}

namespace {

// The menu of both subgrade dialogs; extra (the simple subgrade's plots) follows "计算".
design_dialog::MenuItems SubgradeMenu(const design_dialog::MenuItems& extra) {
  using Dlg = CSubgradeDesignDlg;
  design_dialog::MenuItems items = {{"读入数据文件", Dlg::IDC_READ},
                                    {"数据存盘到文件", Dlg::IDC_SAVE},
                                    {"查看计算图形结果", Dlg::IDC_VIEW_DRAWING},
                                    {"查看计算报表结果", Dlg::IDC_VIEW_REPORT},
                                    {"计算", Dlg::IDC_CALC},
                                    {nullptr, 0}};
  items.insert(items.end(), extra.begin(), extra.end());
  items.insert(items.end(), {{"将此例题加入模板库", Dlg::ID_ADD_TEMPLATE},
                             {nullptr, 0},
                             {"读入CORIX岩土数据", Dlg::ID_SURVEY_IMPORT},
                             {nullptr, 0},
                             {"返回", Dlg::IDC_RETURN}});
  return items;
}

}  // namespace

void CSubgradeDesignDlg::BuildMenu() { AddMenuItems(SubgradeMenu({})); }

QAction* CSubgradeDesignDlg::MenuAction(UINT id) const { return FindMenuAction(id); }

BOOL CSubgradeDesignDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  BuildMenu();
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_VIEW_DRAWING, IDC_VIEW_REPORT, IDC_LEGEND, ID_PLOT_INSTANT, ID_PLOT_STAGED})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  m_tabInput.SetMinTabWidth(10);
  CreateSketchWindow();
  CreatePages();
  BuildLowerTabs();
  RedrawSketch();
  ShowLegend();
  design_dialog::ShowItemTexts(*this, m_pItem);
  // An item read with EPS fill opens with the cushion box as EPS requires.
  SyncMaterialChecks();
  return TRUE;
}

// ---- pages ---------------------------------------------------------------------------------

void CSubgradeDesignDlg::InsertTabPage(CTabCtrl& tab, const char* text, CSoftSoilPage* page) {
  if (!page || !tab.m_hWnd) return;
  tab.InsertItem(tab.GetItemCount(), text);
  if (page->m_hWnd) design_dialog::PlaceOverTab(*this, tab, *page);
}

void CSubgradeDesignDlg::AddUpperPage(const char* text, CSoftSoilPage* page) { m_UpperPages.Add(text, page); }

void CSubgradeDesignDlg::AddLowerPage(const char* text, CSoftSoilPage* page) { m_LowerPages.Add(text, page); }

void CSubgradeDesignDlg::CreatePages() {
  m_UpperPages.Clear();
  const struct {
    CSoftSoilPage* page;
    const char* text;
  } upper[] = {{&m_BasicPage, "基本"},       {&m_SurchargePage, "超载"}, {&m_StagePage, "施工"},
               {&m_ParamPage[0], "参数1"}, {&m_ParamPage[1], "参数2"}, {&m_ParamPage[2], "参数3"},
               {&m_ParamPage[3], "参数4"}};
  for (const auto& p : upper) {
    design_dialog::CreateHostedPage(*p.page, m_pItem, this);
    AddUpperPage(p.text, p.page);
  }
  for (int i = 0; i < m_UpperPages.m_nCount; ++i) InsertTabPage(m_tabInput, m_UpperPages.m_szText[i], m_UpperPages.m_pPages[i]);
  m_tabInput.SetCurSel(0);
  ShowSelectedPage(m_tabInput, m_UpperPages);
  for (CSoftSoilPage* p : std::initializer_list<CSoftSoilPage*>{
           &FillPage(), &m_FlyAshPage, &m_EpsPage, &m_FoamPage, &GroundPage(), &m_ShallowPage, &m_CushionPage,
           &m_BermPage, &m_ReinforcePage, &m_PreloadPage, &m_DrainPage, &m_GranularPage, &m_CementPage, &m_RigidPage,
           &m_VacuumPage})
    design_dialog::CreateHostedPage(*p, m_pItem, this);
}

void CSubgradeDesignDlg::ShowSelectedPage(CTabCtrl& tab, CTabPageList& list) {
  CSoftSoilPage* page = design_dialog::SelectedPage(tab, list.m_pPages, list.m_nCount);
  if (page && page->m_hWnd) {
    page->m_hWnd->raise();
    design_dialog::ShowAndFocus(*page);
  }
}

void CSubgradeDesignDlg::BuildLowerTabs() {
  design_dialog::HidePages(m_LowerPages.m_pPages, m_LowerPages.m_nCount);
  m_tabTreatment.DeleteAllItems();
  m_LowerPages.Clear();
  CSoftSoilData* item = m_pItem;
  if (!item) return;
  AddLowerPage("路堤土层", &FillPage());
  if (item->m_bFlyAsh) AddLowerPage("粉煤灰", &m_FlyAshPage);
  if (item->m_bEps) AddLowerPage("土工泡沫塑料", &m_EpsPage);
  if (item->m_bFoamSoil) AddLowerPage("泡沫轻质土", &m_FoamPage);
  AddLowerPage("地基土层", &GroundPage());
  if (item->m_bShallow) AddLowerPage("浅层处置", &m_ShallowPage);
  if (item->m_bCushion && !item->IsEpsRoad()) AddLowerPage("砂垫层", &m_CushionPage);
  if (item->m_bBerm) AddLowerPage("反压护道", &m_BermPage);
  if (item->m_bGeogrid) AddLowerPage("加筋路堤", &m_ReinforcePage);
  if (item->m_bSurchargePreload) AddLowerPage("超载预压", &m_PreloadPage);
  if (item->m_bDrains) AddLowerPage("竖向排水体", &m_DrainPage);
  // The simple subgrade lists the vacuum preloading beside the drains it works with.
  if (!IsComplex() && item->m_bVacuum) AddLowerPage("真空预压", &m_VacuumPage);
  if (item->m_bGranular) AddLowerPage("粒料桩", &m_GranularPage);
  if (item->m_bCementSoil) AddLowerPage("加固土桩", &m_CementPage);
  if (item->m_bRigidPiles) AddLowerPage("刚性桩", &m_RigidPage);
  if (IsComplex() && item->m_bVacuum) AddLowerPage("真空预压", &m_VacuumPage);
  for (int i = 0; i < m_LowerPages.m_nCount; ++i)
    InsertTabPage(m_tabTreatment, m_LowerPages.m_szText[i], m_LowerPages.m_pPages[i]);
  m_tabTreatment.SetCurSel(0);
  ShowSelectedPage(m_tabTreatment, m_LowerPages);
}

CSoftSoilPage* CSubgradeDesignDlg::PageOf(const char* text) {
  const struct {
    const char* text;
    CSoftSoilPage* page;
  } pages[] = {{"基本", &m_BasicPage},         {"超载", &m_SurchargePage},     {"施工", &m_StagePage},
               {"参数1", &m_ParamPage[0]},     {"参数2", &m_ParamPage[1]},     {"参数3", &m_ParamPage[2]},
               {"参数4", &m_ParamPage[3]},     {"路堤土层", &FillPage()},      {"粉煤灰", &m_FlyAshPage},
               {"土工泡沫塑料", &m_EpsPage},   {"泡沫轻质土", &m_FoamPage},    {"地基土层", &GroundPage()},
               {"浅层处置", &m_ShallowPage},   {"砂垫层", &m_CushionPage},     {"反压护道", &m_BermPage},
               {"加筋路堤", &m_ReinforcePage}, {"超载预压", &m_PreloadPage},   {"竖向排水体", &m_DrainPage},
               {"粒料桩", &m_GranularPage},    {"加固土桩", &m_CementPage},    {"刚性桩", &m_RigidPage},
               {"真空预压", &m_VacuumPage}};
  for (const auto& p : pages)
    if (text && std::strcmp(p.text, text) == 0) return p.page;
  return nullptr;
}

void CSubgradeDesignDlg::RefreshPage(const char* text) {
  CSoftSoilPage* page = PageOf(text);
  if (page && page->m_hWnd) page->Refresh();
}

void CSubgradeDesignDlg::RefreshAllPages() {
  RefreshPage("基本");
  for (const char* t : {"超载", "施工", "参数1", "参数2", "参数3", "参数4"}) RefreshPage(t);
  RefreshPage("路堤土层");
  if (FillPage().m_hWnd) FillPage().UpdateData(FALSE);
  for (const char* t : {"地基土层", "浅层处置", "砂垫层", "粉煤灰"}) RefreshPage(t);
  if (!IsComplex()) {
    RefreshPage("土工泡沫塑料");
    RefreshPage("泡沫轻质土");
  }
  for (const char* t : {"超载预压", "反压护道", "加筋路堤", "竖向排水体", "粒料桩", "加固土桩", "刚性桩", "真空预压"})
    RefreshPage(t);
  if (!IsComplex()) {
    RefreshPage("土工泡沫塑料");
    RefreshPage("泡沫轻质土");
  }
}

// ---- sketch ------------------------------------------------------------------------------

void CSubgradeDesignDlg::CreateSketchWindow() { CreateDxfWnd(this, &m_wndSketch, IDC_SKETCH, SW_SHOW); }

void CSubgradeDesignDlg::RedrawSketch() { design_dialog::RedrawItemSketch(m_wndSketch, m_pSketch, m_pItem, 0); }

void CSubgradeDesignDlg::ShowLegend() {
  // The legend picture belongs to the "基本" page; the button is repainted in every case.
  m_btnLegend.Invalidate();
}

// ---- messages of the tabs and pages ----------------------------------------------------------

void CSubgradeDesignDlg::OnTabChange(NMHDR*, LRESULT* result) {
  ShowSelectedPage(m_tabInput, m_UpperPages);
  const int sel = m_tabInput.GetCurSel();
  if (IsComplex()) {
    if (sel == kTabParam1) RefreshPage("参数1");
    if (sel == kTabParam2) RefreshPage("参数2");
    RedrawSketch();
    ShowLegend();
  } else {
    RedrawSketch();
    ShowLegend();
    RefreshPage("参数2");
  }
  if (result) *result = 0;
}

void CSubgradeDesignDlg::OnTabChange2(NMHDR*, LRESULT* result) {
  ShowSelectedPage(m_tabTreatment, m_LowerPages);
  RedrawSketch();
  ShowLegend();
  if (result) *result = 0;
}

LRESULT CSubgradeDesignDlg::OnSketchChanged(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

void CSubgradeDesignDlg::SyncMaterialChecks() {
  CSoftSoilData* item = m_pItem;
  if (!item) return;
  CSpecialFillPageBase& fill = FillPage();
  SyncExclusiveMaterialBoxes(m_BasicPage.m_bBox[kBoxReinforced], fill.m_bEps, fill.m_bFoam, *item);
  CWnd* cushion = m_BasicPage.GetDlgItem(static_cast<int>(TreatmentBoxId(kBoxCushion)));
  if (fill.m_bEps) {
    m_BasicPage.m_bBox[kBoxCushion] = 0;
    // The simple subgrade has no cushion under an EPS embankment at all.
    if (!IsComplex()) item->m_bCushion = 0;
    if (cushion) cushion->EnableWindow(FALSE);
  } else if (cushion) {
    cushion->EnableWindow(TRUE);
  }
  if (m_BasicPage.m_hWnd) m_BasicPage.UpdateData(FALSE);
  if (fill.m_hWnd) fill.UpdateData(FALSE);
}

LRESULT CSubgradeDesignDlg::OnItemDataChanged(WPARAM code, LPARAM) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  CSpecialFillPageBase& fill = FillPage();
  const bool complex = IsComplex();

  // The EPS stack follows the embankment, unless EPS was just switched off.
  if (!(fill.m_bEpsRemoved && !fill.m_bEps) && item->m_bEps) {
    item->BuildEpsStack();
    item->ApplyEpsStackToLayers();
    if (m_EpsPage.m_hWnd) m_EpsPage.WriteHeightLabel();
  }
  auto shiftBerm = [&] {
    if (code != kPageCodeBerm) return;
    // The zones and locating points keep their place relative to the embankment.
    const float offset = item->BermOffset();
    item->RaiseLevels(offset - item->m_fAppliedBermOffset);
    item->m_fAppliedBermOffset = offset;
    for (const char* t : {"地基土层", "竖向排水体", "粒料桩", "加固土桩"}) RefreshPage(t);
  };
  auto materials = [&] {
    SyncMaterialChecks();
    if (item->m_bFoamSoil) CSoftSoilData::ApplyFoamSoilToLayers(item);
  };
  if (!complex) {
    shiftBerm();
    materials();
    ShowLegend();
    RedrawSketch();
  }
  RefreshPage("路堤土层");
  if (code == kPageCodeTreatment || code == kPageCodeBerm) BuildLowerTabs();
  if (code == kPageCodeTreatment || code == kCodeGeometry) {
    if (m_BasicPage.m_bBox[kBoxReinforced] && fill.m_hWnd) {
      fill.m_bEps = fill.m_bFoam = 0;
      fill.UpdateData(FALSE);
    }
    for (const char* t : {"路堤土层", "施工", "参数4"}) RefreshPage(t);
    if (!complex) RefreshPage("参数1");
    if (item->m_bDrains) RefreshPage("竖向排水体");
    if (item->m_bRigidPiles) RefreshPage("参数2");
  }
  if (code == kCodeSettleMethod)
    for (const char* t : {"地基土层", "浅层处置", "参数4"}) RefreshPage(t);
  if (code == kCodeStages)
    for (const char* t : {"超载预压", "施工"}) RefreshPage(t);
  if (code == kPageCodeVacuum) {
    for (const char* t : {"真空预压", "施工"}) RefreshPage(t);
    if (!complex) RefreshPage("参数1");
  }
  if (code == kPageCodeDrain && complex) RefreshPage("竖向排水体");
  if (code == kPageCodeShallow) RefreshPage("参数4");
  if (complex) {
    shiftBerm();
    materials();
    ShowLegend();
    RedrawSketch();
  }
  return 0;
}

// ---- commands ------------------------------------------------------------------------------

void CSubgradeDesignDlg::OnReadData() {
  CSoftSoilData* item = m_pItem;
  if (!item || m_bCalculating) return;
  CString path;
  if (!design_dialog::AskDataFile(this, true, FilePattern(), FileFilter(), path)) return;
  if (!design_dialog::ReadKeepingResultFiles(*item, path, [this](const char* p) { return LoadItem(p); })) return;
  design_dialog::ShowItemTexts(*this, item);
  if (item->m_bEps) {
    item->BuildEpsStack();
    item->ApplyEpsStackToLayers();
  }
  RefreshAllPages();
  BuildLowerTabs();
  RedrawSketch();
  ShowLegend();
  SendMessage(WM_ITEMDATA_CHANGED, 0, 0);
}

void CSubgradeDesignDlg::OnSaveData() {
  CSoftSoilData* item = m_pItem;
  if (!item || m_bCalculating) return;
  CString path;
  if (!design_dialog::AskDataFile(this, false, FilePattern(), FileFilter(), path) || !UpdateData(TRUE)) return;
  item->m_strName = m_strDescription;
  design_dialog::SaveKeepingResultFiles(*item, path, [this](const char* p) { return SaveItem(p); });
}

void CSubgradeDesignDlg::OnViewDrawing() {
  if (m_bCalculating) return;
  if (UpdateData(TRUE) && m_pItem) m_pItem->m_strName = m_strDescription;
  EndDialog(IDOK);
  ShowItemDrawing(m_pItem);
}

void CSubgradeDesignDlg::OnViewReport() {
  if (m_pItem && !m_bCalculating) design_dialog::OpenItemReport(*m_pItem);
}

void CSubgradeDesignDlg::OnAddTemplate() {
  if (!m_pItem || m_bCalculating || !UpdateData(TRUE)) return;
  design_dialog::AddItemToTemplates(*m_pItem, m_strDescription, TemplateType());
}

void CSubgradeDesignDlg::OnImportSurveySoil() {
  if (m_pItem && !m_bCalculating) design_dialog::ImportSurveySoil(*this, m_wndSketch, *m_pItem);
}

void CSubgradeDesignDlg::OnSelChangeTarget() { design_dialog::ApplyCalcTarget(*this, m_pItem); }

void CSubgradeDesignDlg::OnReturn() {
  if (design_dialog::DeferClose(m_bCalculating, m_nCloseAfterCalc, IDOK) || !UpdateData(TRUE)) return;
  if (m_pItem) m_pItem->m_strName = m_strDescription;
  CDialog::OnOK();
}

void CSubgradeDesignDlg::OnCancel() {
  if (!design_dialog::DeferClose(m_bCalculating, m_nCloseAfterCalc, IDCANCEL)) CDialog::OnCancel();
}

void CSubgradeDesignDlg::SetBusy(bool busy) {
  if (busy) {
    m_disabled.clear();
    for (CWnd* c : GetChildren()) {
      if (!c || !c->m_hWnd || c->GetDlgCtrlID() == IDC_RETURN) continue;
      m_disabled.emplace_back(c, c->IsWindowEnabled());
      c->EnableWindow(FALSE);
    }
  } else {
    for (const auto& [c, enabled] : m_disabled)
      if (c->m_hWnd) c->EnableWindow(enabled);
    m_disabled.clear();
  }
  if (QMenuBar* bar = GetMenuBar())
    for (QAction* head : bar->actions())
      if (QMenu* popup = head->menu())
        for (QAction* a : popup->actions()) a->setEnabled(!busy || a->data().toUInt() == IDC_RETURN);
}

// ---- the twins -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSimpleSubgradeDlg, CSubgradeDesignDlg)
ON_COMMAND(CSubgradeDesignDlg::ID_PLOT_INSTANT, OnPlotInstantLoading)
ON_COMMAND(CSubgradeDesignDlg::ID_PLOT_STAGED, OnPlotStagedLoading)
END_MESSAGE_MAP()

CSimpleSubgradeDlg::CSimpleSubgradeDlg(CWnd* parent) : CSubgradeDesignDlg(IDD, parent) {}

BOOL CSimpleSubgradeDlg::OnInitDialog() {
  CSubgradeDesignDlg::OnInitDialog();
  RefreshPage("路堤土层");
  return TRUE;
}

void CSimpleSubgradeDlg::BuildMenu() {
  AddMenuItems(SubgradeMenu({{"多层土超静水压力与竖向固结度计算(瞬时加载)", ID_PLOT_INSTANT},
                             {"多层土超静水压力与沉降完成程度计算(多级均匀加载)", ID_PLOT_STAGED},
                             {nullptr, 0}}));
}

CComplexSubgradeDlg::CComplexSubgradeDlg(CWnd* parent) : CSubgradeDesignDlg(IDD, parent) {}

CComplexSubgradeData* CComplexSubgradeDlg::ComplexItem() const { return dynamic_cast<CComplexSubgradeData*>(m_pItem); }

int RunSimpleSubgradeDialog(CSoftSoilData& item, CWnd* owner) {
  CSimpleSubgradeDlg dlg(owner);
  dlg.m_pItem = &item;
  return static_cast<int>(dlg.DoModal());
}

int RunComplexSubgradeDialog(CComplexSubgradeData& item, CWnd* owner) {
  CComplexSubgradeDlg dlg(owner);
  dlg.m_pItem = &item;
  return static_cast<int>(dlg.DoModal());
}
