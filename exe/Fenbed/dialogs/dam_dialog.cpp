// What the two dam design dialogs share: the layout, the menu, the pages on
// the two tab controls, the live sketch and the item commands.
#include <cstring>
#include <memory>

#include "dialogs/DamDialogs.h"
#include "dialogs/design_dialog_parts.h"
#include "framework/querylist.h"
#include "items/SimpleDamData.h"

// ---- sketch window and page lists ------------------------------------------------

void CDamSketchWnd::OnDraw(CDC* dc) {
  CDxfWnd::OnDraw(dc);
  if (m_overlay) m_overlay(dc);
}

int DamPageList::Add(CSoftSoilPage* page, const char* caption) {
  return design_dialog::AppendPage(m_nCount, m_pPages, m_szCaption, page, caption);
}

// ---- construction and layout -------------------------------------------------------

BEGIN_MESSAGE_MAP(CDamDesignDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_TAB1, OnTabChange)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_TAB2, OnTabChange2)
ON_MESSAGE(WM_SKETCH_CHANGED, OnValueChanged)
ON_MESSAGE(WM_ITEMDATA_CHANGED, OnPageChanged)
ON_COMMAND(CDamDesignDlg::IDC_READ, OnReadData)
ON_COMMAND(CDamDesignDlg::IDC_SAVE, OnSaveData)
ON_COMMAND(CDamDesignDlg::IDC_VIEW_DRAWING, OnViewDrawing)
ON_COMMAND(CDamDesignDlg::IDC_VIEW_REPORT, OnViewReport)
ON_COMMAND(CDamDesignDlg::IDC_CALC, OnCalculate)
ON_COMMAND(CDamDesignDlg::ID_ADD_TEMPLATE, OnAddTemplate)
ON_COMMAND(CDamDesignDlg::ID_MIRROR, OnMirror)
ON_COMMAND(CDamDesignDlg::ID_SURVEY_IMPORT, OnSurveyImport)
ON_COMMAND(CDamDesignDlg::IDC_RETURN, OnReturn)
ON_CBN_SELCHANGE(CDamDesignDlg::IDC_TARGET, OnSelChangeTarget)
END_MESSAGE_MAP()

CDamDesignDlg::CDamDesignDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  for (int i = 0; i < 4; ++i) m_ParamPage[i].m_nMode = i;
}

CDamDesignDlg::~CDamDesignDlg() { design_dialog::DropSketch(m_SketchWnd, m_pSketch); }

BOOL CDamDesignDlg::DestroyWindow() {
  m_SketchWnd.SetDxf(nullptr);
  m_SketchWnd.m_overlay = nullptr;
  BOOL r = CDialog::DestroyWindow();
  return r;
}

void CDamDesignDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!m_stretch) m_stretch = std::make_shared<design_dialog::StretchLayout>();
  m_stretch->Apply(*this, m_Tab, m_Tab2, cx, cy, CSize(kDialogWidth, kDialogHeight));
}

void CDamDesignDlg::BuildLayout(CDialogLayout& l) {
  // Pixels, as the subgrade dialogs: the pages are laid out for about 640 x 300
  // pixels and the polygon and treatment pages for the full width below, so
  // the tab controls are sized to hold them with every column and header.
  l.caption = Caption();
  l.absolute = true;
  l.size = CSize(kDialogWidth, kDialogHeight);
  auto at = [](int x, int y, int cx, int cy) { return CRect(x, y, x + cx, y + cy); };
  l.Place(CtlKind::Static, IDC_STATIC, "说明", at(6, 8, 36, 20));
  l.Place(CtlKind::Edit, IDC_DESCRIPTION, "", at(44, 4, 360, 24), ES_AUTOHSCROLL);
  l.Place(CtlKind::Button, IDC_SKETCH, "Button1", at(4, 32, 400, 332), WS_DISABLED);
  l.Place(CtlKind::Tab, IDC_TAB1, "", at(408, 4, 648, 360));
  l.Place(CtlKind::Tab, IDC_TAB2, "", at(4, 368, 1052, 336));
  l.Place(CtlKind::Static, IDC_STATIC, "计算目标", at(6, 714, 60, 20));
  l.Place(CtlKind::ComboList, IDC_TARGET, "", at(70, 710, 240, 26)).items = design_dialog::CalcTargets();
  l.Place(CtlKind::Button, IDC_CALC, "计算", at(830, 708, 100, 30));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", at(950, 708, 100, 30));
  // Hidden buttons that carry the menu's command numbers.
  const UINT hidden[] = {IDC_READ, IDC_SAVE, IDC_VIEW_DRAWING, IDC_VIEW_REPORT, IDC_PICTURE, ID_PLOT_INSTANT, ID_PLOT_STAGED};
  const char* const texts[] = {"读数据", "存数据", "查简图", "查报表", "", "", ""};
  for (int i = 0; i < 7; ++i)
    l.Place(CtlKind::Button, hidden[i], texts[i], at(400 + 2 * i, 714, 1, 1), i >= 4 ? static_cast<DWORD>(WS_DISABLED) : DWORD{0});
}

void CDamDesignDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB1, m_Tab);
  DDX_Control(dx, IDC_TAB2, m_Tab2);
  DDX_Text(dx, IDC_DESCRIPTION, m_strDescription);
  DDX_Control(dx, IDC_PICTURE, m_PictureButton);
  DDX_CBIndex(dx, IDC_TARGET, m_nCalcTarget);
}

void CDamDesignDlg::AddMenuItems(const std::vector<std::pair<const char*, UINT>>& items) {
  design_dialog::AddMenu(*this, items);
}

void CDamDesignDlg::BuildMenu() { AddMenuItems(design_dialog::DamMenu<CDamDesignDlg>(true, {})); }

QAction* CDamDesignDlg::MenuAction(UINT id) const { return FindMenuAction(id); }

BOOL CDamDesignDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  BuildMenu();
  for (UINT id : std::initializer_list<UINT>{IDC_READ, IDC_SAVE, IDC_VIEW_DRAWING, IDC_VIEW_REPORT, IDC_PICTURE,
                                             ID_PLOT_INSTANT, ID_PLOT_STAGED})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  CSimpleDamData* item = Item();
  if (item) item->SetWaterLineStart();
  CreateSketchWindow();
  RedrawSketch();
  m_Tab.SetMinTabWidth(10);
  CreatePages();
  BuildTreatmentTabs();
  m_PictureButton.Invalidate();
  design_dialog::ShowItemTexts(*this, item);
  return TRUE;
}

// ---- pages ---------------------------------------------------------------------------

void CDamDesignDlg::PlacePage(CTabCtrl& tab, CSoftSoilPage* page) {
  if (!page || !page->m_hWnd || !tab.m_hWnd) return;
  design_dialog::PlaceOverTab(*this, tab, *page);
}

void CDamDesignDlg::AddPage(CTabCtrl& tab, DamPageList& list, CSoftSoilPage* page, const char* caption) {
  if (!page) return;
  tab.InsertItem(tab.GetItemCount(), caption);
  list.Add(page, caption);
  PlacePage(tab, page);
}

void CDamDesignDlg::CreatePages() {
  CSimpleDamData* item = Item();
  m_List1.Clear();
  struct {
    CSoftSoilPage* page;
    const char* caption;
  } first[] = {{&m_BasicPage, "基本"},     {&m_SlopePage, "坡线"},     {&m_WaterPage, "水位"},
               {&m_SurchargePage, "超载"}, {&m_StagePage, "施工"},     {&m_ParamPage[0], "参数1"},
               {&m_ParamPage[1], "参数2"}, {&m_ParamPage[2], "参数3"}, {&m_ParamPage[3], "参数4"}};
  for (auto& p : first) design_dialog::CreateHostedPage(*p.page, item, this);
  for (auto& p : first) AddPage(m_Tab, m_List1, p.page, p.caption);
  m_Tab.SetCurSel(0);
  ShowSelectedPage(m_Tab, m_List1);
  for (CSoftSoilPage* p :
       {DamLayerPage(), GroundLayerPage(), static_cast<CSoftSoilPage*>(&m_ShallowPage), static_cast<CSoftSoilPage*>(&m_CushionPage),
        static_cast<CSoftSoilPage*>(&m_FlyAshPage), static_cast<CSoftSoilPage*>(&m_BermPage),
        static_cast<CSoftSoilPage*>(&m_ReinforcePage), static_cast<CSoftSoilPage*>(&m_PreloadPage),
        static_cast<CSoftSoilPage*>(&m_DrainPage), static_cast<CSoftSoilPage*>(&m_GranularPage),
        static_cast<CSoftSoilPage*>(&m_CementPage), static_cast<CSoftSoilPage*>(&m_RigidPage),
        static_cast<CSoftSoilPage*>(&m_VacuumPage)})
    design_dialog::CreateHostedPage(*p, item, this);
}

void CDamDesignDlg::ShowSelectedPage(CTabCtrl& tab, DamPageList& list) {
  if (CSoftSoilPage* page = design_dialog::SelectedPage(tab, list.m_pPages, list.m_nCount)) {
    PlacePage(tab, page);
    design_dialog::ShowAndFocus(*page);
  }
}

void CDamDesignDlg::BuildTreatmentTabs() {
  design_dialog::HidePages(m_List2.m_pPages, m_List2.m_nCount);
  m_Tab2.DeleteAllItems();
  m_List2.Clear();
  AddPage(m_Tab2, m_List2, DamLayerPage(), "堤坝土层");
  AddPage(m_Tab2, m_List2, GroundLayerPage(), "地基土层");
  if (CSimpleDamData* item = Item()) {
    const struct {
      int on;
      CSoftSoilPage* page;
      const char* caption;
    } measures[] = {{item->m_bShallow, &m_ShallowPage, "浅层处置"},
                    {item->m_bCushion, &m_CushionPage, "砂垫层"},
                    {item->m_bFlyAsh, &m_FlyAshPage, "粉煤灰"},
                    {item->m_bBerm, &m_BermPage, "反压护道"},
                    {item->m_bGeogrid, &m_ReinforcePage, "水平加筋"},
                    {item->m_bSurchargePreload, &m_PreloadPage, "超载预压"},
                    {item->m_bDrains, &m_DrainPage, "竖向排水体"},
                    {item->m_bGranular, &m_GranularPage, "粒料桩"},
                    {item->m_bCementSoil, &m_CementPage, "加固土桩"},
                    {item->m_bRigidPiles, &m_RigidPage, "管桩"},
                    {item->m_bVacuum, &m_VacuumPage, "真空预压"}};
    for (const auto& m : measures)
      if (m.on) AddPage(m_Tab2, m_List2, m.page, m.caption);
  }
  m_Tab2.SetCurSel(0);
  ShowSelectedPage(m_Tab2, m_List2);
}

CSoftSoilPage* CDamDesignDlg::PageOf(const char* caption) {
  const struct {
    const char* caption;
    CSoftSoilPage* page;
  } pages[] = {{"基本", &m_BasicPage},         {"坡线", &m_SlopePage},        {"水位", &m_WaterPage},
               {"超载", &m_SurchargePage},     {"施工", &m_StagePage},        {"参数1", &m_ParamPage[0]},
               {"参数2", &m_ParamPage[1]},     {"参数3", &m_ParamPage[2]},    {"参数4", &m_ParamPage[3]},
               {"堤坝土层", DamLayerPage()},   {"地基土层", GroundLayerPage()}, {"浅层处置", &m_ShallowPage},
               {"砂垫层", &m_CushionPage},     {"粉煤灰", &m_FlyAshPage},     {"反压护道", &m_BermPage},
               {"水平加筋", &m_ReinforcePage}, {"超载预压", &m_PreloadPage},  {"竖向排水体", &m_DrainPage},
               {"粒料桩", &m_GranularPage},    {"加固土桩", &m_CementPage},   {"管桩", &m_RigidPage},
               {"真空预压", &m_VacuumPage}};
  for (const auto& p : pages)
    if (std::strcmp(p.caption, caption) == 0) return p.page;
  return nullptr;
}

void CDamDesignDlg::RefreshPage(const char* caption) {
  CSoftSoilPage* page = PageOf(caption);
  if (page && page->m_hWnd) page->Refresh();
}

void CDamDesignDlg::RefreshAllPages() {
  // Every page, listed or not: a page the read switches on must show the new item too.
  for (const char* c : {"基本", "坡线", "水位", "超载", "施工", "参数1", "参数2", "参数3", "参数4", "堤坝土层",
                        "地基土层", "浅层处置", "砂垫层", "粉煤灰", "反压护道", "水平加筋", "超载预压", "竖向排水体",
                        "粒料桩", "加固土桩", "管桩", "真空预压"})
    RefreshPage(c);
}

// ---- sketch ------------------------------------------------------------------------------

void CDamDesignDlg::CreateSketchWindow() {
  // The window keeps the engineer's zoom and pan between repaints; RedrawSketch fits it.
  m_SketchWnd.m_nMode = 1;
  CreateDxfWnd(this, &m_SketchWnd, IDC_SKETCH, SW_SHOW);
}

void CDamDesignDlg::RedrawSketch() {
  design_dialog::RedrawItemSketch(m_SketchWnd, m_pSketch, Item(), SketchWithWater(), [this] { BeforeSketch(); });
}

// ---- messages of the tabs and pages ----------------------------------------------------------

void CDamDesignDlg::OnTabChange(NMHDR*, LRESULT* result) {
  ShowSelectedPage(m_Tab, m_List1);
  const int sel = m_Tab.GetCurSel();
  if ((sel == kTabSlope || sel == kTabParam1 || sel == kTabParam2) && sel < m_List1.m_nCount && m_List1.m_pPages[sel])
    m_List1.m_pPages[sel]->Refresh();
  RedrawSketch();
  m_PictureButton.Invalidate();
  if (result) *result = 0;
}

void CDamDesignDlg::OnTabChange2(NMHDR*, LRESULT* result) {
  OnSecondTabChanging();
  ShowSelectedPage(m_Tab2, m_List2);
  RedrawSketch();
  m_PictureButton.Invalidate();
  if (result) *result = 0;
}

LRESULT CDamDesignDlg::OnValueChanged(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

LRESULT CDamDesignDlg::OnPageChanged(WPARAM wp, LPARAM) {
  CSimpleDamData* item = Item();
  if (!item) return 0;
  const WPARAM code = wp;
  if (code == kPageCodeTreatment) BuildTreatmentTabs();
  if (code == kPageCodeTreatment || code == 6) {
    for (const char* c : {"基本", "堤坝土层", "施工", "坡线", "参数4"}) RefreshPage(c);
    if (item->m_bDrains) RefreshPage("竖向排水体");
  }
  if (code == 151)
    for (const char* c : {"地基土层", "浅层处置", "参数4"}) RefreshPage(c);
  if (code == kPageCodeVacuum)
    for (const char* c : {"真空预压", "施工"}) RefreshPage(c);
  if (code == kPageCodeSlopeLine) RefreshPage("堤坝土层");
  if (code == kPageCodeDrain) RefreshPage("竖向排水体");
  if (code == kPageCodeShallow) RefreshPage("参数4");
  item->SetWaterLineStart();
  item->NormaliseWaterLine();
  RefreshPage("水位");
  m_PictureButton.Invalidate();
  RedrawSketch();
  return 0;
}

// ---- commands ------------------------------------------------------------------------------

void CDamDesignDlg::OnReadData() {
  CSimpleDamData* item = Item();
  if (!item) return;
  CString filter, name, path;
  FileTypes(filter, name, true);
  if (!design_dialog::AskDataFile(this, true, name, filter, path)) return;
  if (!design_dialog::ReadKeepingResultFiles(*item, path, [this](const char* p) { return LoadItem(p); })) return;
  item->SetWaterLineStart();
  item->NormaliseWaterLine();
  design_dialog::ShowItemTexts(*this, item);
  RefreshAllPages();
  BuildTreatmentTabs();
  RedrawSketch();
}

void CDamDesignDlg::OnSaveData() {
  CSimpleDamData* item = Item();
  if (!item) return;
  CString filter, name, path;
  SaveFileTypes(filter, name);
  if (!design_dialog::AskDataFile(this, false, name, filter, path) || !UpdateData(TRUE)) return;
  item->m_strName = m_strDescription;
  design_dialog::SaveKeepingResultFiles(*item, path, [item](const char* p) { return item->SaveFile(p); });
}

void CDamDesignDlg::OnViewDrawing() {
  UpdateData(TRUE);
  EndDialog(IDOK);
  ShowItemDrawing(Item());
}

void CDamDesignDlg::OnViewReport() {
  if (CSimpleDamData* item = Item()) design_dialog::OpenItemReport(*item);
}

void CDamDesignDlg::OnAddTemplate() {
  CSimpleDamData* item = Item();
  if (!item || !UpdateData(TRUE)) return;
  design_dialog::AddItemToTemplates(*item, m_strDescription, TemplateType());
}

void CDamDesignDlg::OnMirror() {
  std::unique_ptr<CSimpleDamData> mirrored(NewMirroredItem());
  if (!mirrored) return;
  CString filter, name, path;
  FileTypes(filter, name, false);
  if (!design_dialog::AskDataFile(this, false, name, filter, path) || !UpdateData(TRUE)) return;
  mirrored->m_strName = m_strDescription;
  if (!mirrored->SaveFile(path)) design_dialog::ReportUnwritable(path);
}

void CDamDesignDlg::OnSurveyImport() {
  if (CSimpleDamData* item = Item()) design_dialog::ImportSurveySoil(*this, m_SketchWnd, *item);
}

void CDamDesignDlg::OnSelChangeTarget() { design_dialog::ApplyCalcTarget(*this, Item()); }

void CDamDesignDlg::OnReturn() {
  if (design_dialog::DeferClose(m_bCalculating, m_nCloseAfterCalc, IDOK, StopsSearch()) || !UpdateData(TRUE)) return;
  if (CSimpleDamData* item = Item()) item->m_strName = m_strDescription;
  EndDialog(IDOK);
}

void CDamDesignDlg::OnCancel() {
  if (!design_dialog::DeferClose(m_bCalculating, m_nCloseAfterCalc, IDCANCEL, StopsSearch())) EndDialog(IDCANCEL);
}

bool CDamDesignDlg::StopsSearch() const {
  const CSimpleDamData* item = Item();
  return !item || !item->IsWidening();
}
