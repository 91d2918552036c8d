/*
 * Builds the three rock item dialogs, fills their tables and live drawings, and runs their
 * calculations. A planar dialog creates its pages first and then lays them on the tab control,
 * while the wedge dialog has no pages and puts its two tables on itself. A change in a page's
 * table reaches the page as a sketch or cells notice; the page rebuilds its own tables or sends
 * the notice through the tab control to the dialog. The dialog then redraws the sketch and picture
 * from the item, or rebuilds the tables from it. Everything shown is derived from the one item
 * that tables, pages and dialog all refer to, so whatever changes the item must be followed by the
 * matching refresh.
 */
#include "dialogs/RockDialogs.h"

#include <cstdio>
#include <iterator>

#include "drawkit3d/globals.h"
#include "framework/bbdoc.h"
#include "framework/calculation.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "mfc/msgbox.h"
#include "planar_run.h"

using rock_tables::kCellsChanged;
using rock_tables::kSketchChanged;

// ============================================================== pages

void CRockPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(kWidth, kHeight);
  for (const Label& lb : m_labels) l.Place(CtlKind::Static, IDC_STATIC, lb.text, lb.rect);
  // Each table gets a disabled button as placeholder, which takes neither clicks nor focus and
  // only carries the rectangle and number that CreateTables reads back.
  for (const Table& t : m_tables) l.Place(CtlKind::Button, t.id, "", t.rect, WS_DISABLED);
}

BOOL CRockPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // A table takes over the number of its placeholder, so the hiding must come first, while
  // GetDlgItem can find nothing but the placeholder under that number.
  HidePlaceholders();
  CreateTables();
  return TRUE;
}

void CRockPage::HidePlaceholders() {
  for (const Table& t : m_tables)
    if (CWnd* ph = GetDlgItem(int(t.id))) ph->ShowWindow(SW_HIDE);
}

void CRockPage::CreateTables() {
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  for (const Table& t : m_tables) {
    CWnd* ph = GetDlgItem(int(t.id));
    // A table that already has a window is passed over, so a second call creates nothing twice.
    if (!ph || t.table->m_hWnd) continue;
    CRect rect;
    ph->GetWindowRect(&rect);
    // From screen to page coordinates: a placeholder at screen (500, 300) on a page whose client
    // corner lies at (480, 280) puts its table at (20, 20), with its size unchanged.
    rect.SetRect(rect.left - client.left, rect.top - client.top, rect.right - client.left, rect.bottom - client.top);
    if (t.table->Create(rect, this, t.id)) t.table->ShowWindow(SW_SHOW);
  }
}

void CRockPage::Refresh() {
  for (const Table& t : m_tables) t.table->UpdateTable();
}

LRESULT CRockPage::PassOn(UINT message, WPARAM wp, LPARAM lp) {
  // The page lies on the tab control, which lies on the item dialog.
  CWnd* tab = GetParent();
  // The two steps up count on AddPage having made the tab control the page's parent; until then
  // the page's parent is the item dialog itself. SendMessage returns only after the dialog has
  // answered, so the table that sent the notice goes on with the dialog already up to date.
  CWnd* dialog = tab ? tab->GetParent() : nullptr;
  return dialog ? dialog->SendMessage(message, wp, lp) : 0;
}

BEGIN_MESSAGE_MAP(CRockBasicPage, CRockPage)
ON_MESSAGE(kSketchChanged, OnSketchChanged)
ON_MESSAGE(kCellsChanged, OnCellsChanged)
END_MESSAGE_MAP()

CRockBasicPage::CRockBasicPage(CRockComplexItem& item) : CRockPage(227), m_pItem(&item) {
  m_method.m_pItem = &item;
  m_faceLine.m_pItem = &item;
  AddLabel("基本参数", CRect(0, 0, 396, 18));
  Host(&m_method, 1103, CRect(0, 20, 396, 306));
  AddLabel("坡线参数", CRect(0, 312, 396, 330));
  Host(&m_faceLine, 1104, CRect(0, 332, 396, 490));
}

BEGIN_MESSAGE_MAP(CRockMassPage, CRockPage)
ON_MESSAGE(kSketchChanged, OnSketchChanged)
ON_MESSAGE(kCellsChanged, OnCellsChanged)
END_MESSAGE_MAP()

CRockMassPage::CRockMassPage(CRockComplexItem& item) : CRockPage(366), m_pItem(&item) {
  m_unitSettings.m_pItem = &item;
  m_units.m_pItem = &item;
  m_innerPlanes.m_pItem = &item;
  m_unitLoads.m_pItem = &item;
  // Created and rebuilt in this order, whatever their places on the page.
  Host(&m_unitSettings, 1103, CRect(0, 2, 396, 48));
  AddLabel("结构面参数", CRect(0, 164, 396, 182));
  Host(&m_units, 1104, CRect(0, 184, 396, 330));
  AddLabel("内部结构面参数", CRect(0, 334, 396, 352));
  Host(&m_innerPlanes, 1019, CRect(0, 354, 396, 490));
  Host(&m_unitLoads, 1105, CRect(0, 52, 396, 160));
}

BEGIN_MESSAGE_MAP(CRockComplexAnchorPage, CRockPage)
ON_MESSAGE(kSketchChanged, OnSketchChanged)
ON_MESSAGE(kCellsChanged, OnCellsChanged)
END_MESSAGE_MAP()

CRockComplexAnchorPage::CRockComplexAnchorPage(CRockComplexItem& item) : CRockPage(369), m_pItem(&item) {
  m_anchorFactors.m_pItem = &item;
  m_anchors.m_pItem = &item;
  Host(&m_anchorFactors, 1104, CRect(0, 2, 396, 110));
  Host(&m_anchors, 1019, CRect(0, 116, 396, 490));
}

// Goes straight to CDialog's initialisation and makes the two tables through CreateEasyTable
// instead of CreateTables. The numbers 1104 and 1019 must therefore agree with those given to Host
// in the constructor, which still supplies the placeholders and the list that Refresh walks.
BOOL CRockComplexAnchorPage::OnInitDialog() {
  CDialog::OnInitDialog();
  HidePlaceholders();
  m_anchorFactors.m_pItem = m_pItem;
  m_anchors.m_pItem = m_pItem;
  CreateEasyTable(this, &m_anchorFactors, 1104, 5);
  CreateEasyTable(this, &m_anchors, 1019, 5);
  return TRUE;
}

BEGIN_MESSAGE_MAP(CRockPlaneBasicPage, CRockPage)
ON_MESSAGE(kSketchChanged, OnSketchChanged)
ON_MESSAGE(kCellsChanged, OnCellsChanged)
END_MESSAGE_MAP()

CRockPlaneBasicPage::CRockPlaneBasicPage(CRockPlaneItem& item) : CRockPage(226), m_pItem(&item) {
  m_basic.m_pItem = &item;
  m_faceLine.m_pItem = &item;
  Host(&m_basic, 1103, CRect(0, 2, 396, 370));
  Host(&m_faceLine, 1104, CRect(0, 376, 396, 490));
}

BEGIN_MESSAGE_MAP(CRockPlaneAnchorPage, CRockPage)
ON_MESSAGE(kSketchChanged, OnSketchChanged)
ON_MESSAGE(kCellsChanged, OnCellsChanged)
END_MESSAGE_MAP()

CRockPlaneAnchorPage::CRockPlaneAnchorPage(CRockPlaneItem& item) : CRockPage(361), m_pItem(&item) {
  m_anchorDesign.m_pItem = &item;
  m_anchors.m_pItem = &item;
  Host(&m_anchorDesign, 1104, CRect(0, 2, 396, 170));
  Host(&m_anchors, 1019, CRect(0, 176, 396, 490));
}

BEGIN_MESSAGE_MAP(CRockLayerPage, CRockPage)
ON_MESSAGE(kSketchChanged, OnSketchChanged)
ON_MESSAGE(kCellsChanged, OnCellsChanged)
ON_BN_CLICKED(CRockLayerPage::IDC_SORT, OnSortSections)
END_MESSAGE_MAP()

CRockLayerPage::CRockLayerPage(CPlanarRockBase& item) : CRockPage(269), m_item(item) {
  // The four tables differ in type, so each is cast to their common base to give the loop a list
  // of one pointer type.
  for (CRockGeometryTable* t : {static_cast<CRockGeometryTable*>(&m_layerCount), static_cast<CRockGeometryTable*>(&m_layers),
                                static_cast<CRockGeometryTable*>(&m_sectionCount),
                                static_cast<CRockGeometryTable*>(&m_sections)})
    t->m_pItem = &item;
  Host(&m_layerCount, 1103, CRect(0, 2, 396, 26));
  Host(&m_layers, 1104, CRect(0, 30, 396, 214));
  Host(&m_sectionCount, 1019, CRect(0, 222, 396, 246));
  Host(&m_sections, 1105, CRect(0, 250, 396, 456));
}

void CRockLayerPage::BuildLayout(CDialogLayout& l) {
  CRockPage::BuildLayout(l);
  l.Place(CtlKind::Button, IDC_SORT, "对控制截面按位置排序", CRect(0, 462, 396, 490));
}

// Being virtual, this also runs when the cells notice rebuilds the page, so the sort button
// follows the section count at once: disabled at 1, enabled again at 2.
void CRockLayerPage::Refresh() {
  CRockPage::Refresh();
  if (CWnd* b = GetDlgItem(IDC_SORT)) b->EnableWindow(m_item.m_nSectionCount >= 2);
}

void CRockLayerPage::OnSortSections() {
  m_item.SortSections(1);
  // The sort reorders the item, not the tables' rows, so they are rebuilt to show the new order.
  Refresh();
}

// ============================================================== the dialogs' common share

BEGIN_MESSAGE_MAP(CRockItemDlg, CDialog)
ON_BN_CLICKED(CRockItemDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CRockItemDlg::IDC_RETURN, OnReturn)
ON_MESSAGE(kSketchChanged, OnSketchChanged)
ON_MESSAGE(kCellsChanged, OnCellsChanged)
ON_MESSAGE(0x1680, OnSketchMouse)
ON_NOTIFY(TCN_SELCHANGE, CRockItemDlg::IDC_TAB, OnSelchangeTab)
ON_BN_CLICKED(CRockItemDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CRockItemDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CRockItemDlg::IDC_SHOW_DRAWING, OnShowDrawing)
ON_BN_CLICKED(CRockItemDlg::IDC_SHOW_BOOK, OnShowBook)
ON_BN_CLICKED(CRockItemDlg::IDC_TEMPLATE, OnStoreTemplate)
ON_BN_CLICKED(CRockItemDlg::IDC_SETTINGS, OnSettings)
END_MESSAGE_MAP()

void CRockItemDlg::PlaceCommon(CDialogLayout& l, const char* caption, bool tabs) {
  l.caption = caption;
  l.absolute = true;
  l.size = CSize(808, 580);
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(6, 6, 396, 355));
  l.Place(CtlKind::Frame, IDC_PICTURE, "", CRect(6, 362, 396, 530));
  // The tab control spans its row of tabs and the pages laid on it below the row.
  if (tabs) l.Place(CtlKind::Tab, IDC_TAB, "", CRect(402, 6, 402 + CRockPage::kWidth + 4, 40 + CRockPage::kHeight));
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(8, 544, 44, 566));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(48, 540, 240, 568));
  // The menu reaches these; the buttons stay, out of sight, for the keyboard's and the scripts' sake.
  const struct {
    UINT id;
    const char* text;
  } tools[] = {{IDC_READ, "读数据"}, {IDC_SAVE, "存数据"}, {IDC_SHOW_DRAWING, "查简图"}, {IDC_SHOW_BOOK, "查报表"},
               {IDC_TEMPLATE, "存模板"}};
  // The buttons lie on top of one another in the corner; OnInitDialog hides them.
  for (const auto& t : tools) l.Place(CtlKind::Button, t.id, t.text, CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(628, 540, 706, 568));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(714, 540, 800, 568));
}

void CRockItemDlg::DoDataExchange(CDataExchange* dx) {
  // The wedge dialog has no tab control to attach. With no pages the exchange leaves m_tab without
  // a window, which the code using it tests through m_hWnd.
  if (!m_pages.empty()) DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strName);
}

BOOL CRockItemDlg::OnInitDialog() {
  // Set before the base call, because that call runs the data exchange that fills the description
  // field and attaches the tab control. The pages can be added only after that.
  m_strName = m_data.m_strName;
  CDialog::OnInitDialog();
  // Narrow tabs keep every page's tab in the row of a narrow control.
  if (m_tab.m_hWnd) m_tab.SetMinTabWidth(10);
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_SHOW_DRAWING, IDC_SHOW_BOOK, IDC_TEMPLATE})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  // The sketch is fitted by each redraw, not by every paint.
  m_sketchWnd.m_nMode = 1;
  CreateDxfWnd(this, &m_sketchWnd, IDC_SKETCH, SW_SHOW);
  CreateDxfWnd(this, &m_pictureWnd, IDC_PICTURE, SW_SHOW);
  m_pictureWnd.m_crBackground = RGB(255, 255, 255);
  CreatePages();
  // CreatePages makes the pages as children of the dialog, and AddPage then moves them onto the
  // tab control in list order. For the wedge dialog the list is empty and this does nothing.
  for (int p = 0; p < m_pageList.count; ++p) AddPage(p);
  if (m_pageList.count > 0) {
    m_nPage = 0;
    m_tab.SetCurSel(0);
    for (int p = 1; p < m_pageList.count; ++p) m_pageList.entries[p].page->ShowWindow(SW_HIDE);
    m_pageList.entries[0].page->ShowWindow(SW_SHOW);
  }
  RedrawSketch();
  UpdatePicture();
  // Last, so that the pages placed above move down with the rest.
  SetItemMenu();
  return TRUE;
}

void CRockItemDlg::SetItemMenu() {
  CMenuTable table = {{"辅助功能",
                       {{"读入数据文件", IDC_READ},
                        {"数据存盘到文件", IDC_SAVE},
                        {"查看计算图形结果", IDC_SHOW_DRAWING},
                        {"查看计算报表结果", IDC_SHOW_BOOK},
                        {"计算", IDC_CALC},
                        {},
                        {"将此例题加入模板库", IDC_TEMPLATE},
                        {},
                        {"返回", IDC_RETURN}}}};
  if (m_bSettingsMenu) table.push_back({"计算设置", {{"计算过程迭代方法设置", IDC_SETTINGS}}});
  CMenu menu;
  menu.LoadMenu(table);
  SetMenu(&menu);
}

// The first UpdatePicture in OnInitDialog can arrive here before there is a menu bar. Then only
// the flag is kept, and SetItemMenu reads it when it builds the menu. Later changes rebuild the
// whole menu, and an unchanged state returns early so that the menu isn't rebuilt at every picture
// update.
void CRockItemDlg::ShowSettingsMenu(bool show) {
  if (show == m_bSettingsMenu) return;
  m_bSettingsMenu = show;
  if (GetMenuBar()) SetItemMenu();  // else OnInitDialog sets it with the popup
}

void CRockItemDlg::RegisterPage(const char* caption, CRockPage* page) {
  if (!page || m_pageList.count >= int(std::size(m_pageList.entries))) return;
  PageList::Entry& e = m_pageList.entries[m_pageList.count++];
  // A caption longer than 49 bytes is cut to fit the 50-byte field with its terminator.
  std::snprintf(e.caption, sizeof e.caption, "%s", caption);
  e.page = page;
}

void CRockItemDlg::AddPage(int index) {
  if (index < 0 || index >= m_pageList.count || !m_tab.m_hWnd) return;
  PageList::Entry& e = m_pageList.entries[index];
  m_tab.InsertItem(m_tab.GetItemCount(), e.caption);
  e.page->SetParent(&m_tab);
  CRect client;
  m_tab.GetClientRect(&client);
  // These margins undo the ones PlaceCommon adds: a tab control 400 wide and 524 high leaves a
  // page 396 by 490 when its client area fills it, which is kWidth by kHeight.
  e.page->MoveWindow(2, 30, client.Width() - 4, client.Height() - 34, FALSE);
}

// The index counts in m_pages, while the tabs come from m_pageList, so the two must hold the same
// pages in the same order. An index outside the list, such as the -1 of a tab control without a
// selection, changes nothing.
void CRockItemDlg::ShowPage(int page) {
  if (page < 0 || page >= int(m_pages.size())) return;
  m_nPage = page;
  for (size_t p = 0; p < m_pages.size(); ++p) m_pages[p]->ShowWindow(int(p) == page ? SW_SHOW : SW_HIDE);
  // Typing goes on in the page just chosen.
  m_pages[size_t(page)]->SetFocus();
  if (m_tab.m_hWnd && m_tab.GetCurSel() != page) m_tab.SetCurSel(page);
  // A page may have been out of view while another page changed the item, and several pages answer
  // a cells notice by rebuilding only their own tables. Refreshing on display brings this one up
  // to date.
  m_pages[size_t(page)]->Refresh();
}

void CRockItemDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  // ShowPage comes first because it sets m_nPage, from which UpdatePicture chooses the picture.
  ShowPage(m_tab.GetCurSel());
  RedrawSketch();
  UpdatePicture();
  if (result) *result = 0;
}

// The planar dialogs have pages and keep the empty RefreshTables; the wedge dialog has no pages
// and overrides it. One call thus serves both kinds.
void CRockItemDlg::RefreshAllTables() {
  for (CRockPage* p : m_pages) p->Refresh();
  RefreshTables();
}

LRESULT CRockItemDlg::OnSketchChanged(WPARAM, LPARAM) {
  UpdatePicture();
  RedrawSketch();
  return 0;
}

LRESULT CRockItemDlg::OnCellsChanged(WPARAM, LPARAM) {
  // The planar dialogs leave the picture alone here, since theirs depends on the page shown and
  // not on the cells.
  if (IsSpatial()) UpdatePicture();
  RefreshAllTables();
  return 0;
}

void CRockItemDlg::RedrawSketch() {
  // The window holds a plain pointer to the drawing, so it must let go of it before the old
  // drawings are destroyed.
  m_sketchWnd.SetDxf(nullptr);
  m_pShown.reset();
  m_pSketch = std::make_unique<CDXF_3D>();
  m_pSketch->New_MemDxf();
  m_pSketch->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  m_pSketch->Write_Tables();
  DrawSketch(*m_pSketch);
  DXF* shown = m_pSketch.get();
  // A spatial sketch is drawn in 3-D first and then projected into a second drawing, which the
  // window shows. Both stay members because the window goes on using the shown one after this
  // returns. A planar sketch is shown directly and m_pShown stays empty.
  if (IsSpatial()) {
    m_pShown = std::make_unique<CBase_SGT>();
    m_pShown->New_MemDxf();
    m_pShown->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    m_pShown->Write_Tables();
    ProjectSpaceDrawing(*m_pSketch, *m_pShown);
    shown = m_pShown.get();
  }
  m_sketchWnd.SetDxf(shown);
  if (m_sketchWnd.m_hWnd) m_sketchWnd.All();
}

void CRockItemDlg::UpdatePicture() {
  // Without pages the picture is that of page 0, so m_nPage matters only to the planar dialogs.
  m_nPicture = m_pages.empty() ? PictureOfPage(0) : PictureOfPage(m_nPage);
  m_pictureWnd.SetDxf(nullptr);
  m_pPictureDrawing = std::make_unique<CBase_SGT>();
  m_pPictureDrawing->New_MemDxf();
  m_pPictureDrawing->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  m_pPictureDrawing->Write_Tables();
  DrawRockPicture(m_nPicture, *m_pPictureDrawing);
  m_pictureWnd.SetDxf(m_pPictureDrawing.get());
  if (m_pictureWnd.m_hWnd) m_pictureWnd.All();
  // The hook runs after every picture update, which lets the complex dialog adjust its settings
  // popup on a tab change, a sketch notice or a data file read.
  AfterPictureUpdate();
}

void CRockItemDlg::OnReturn() {
  if (!UpdateData(TRUE)) return;
  // The description reaches the item only here, at a calculation, a save or a template store.
  // Leaving by Esc skips this line and so drops what was typed.
  m_data.m_strName = m_strName;
  EndDialog(IDOK);
}

namespace {
// The item window of an item type: the one the engineer works in when it shows
// that type, else the type's own window.
CBbDoc* ItemWindowOf(int type) {
  if (CBbView* view = CurrentReportView())
    if (auto* doc = dynamic_cast<CBbDoc*>(view->GetDocument()); doc && doc->m_nItemType == type) return doc;
  // The first open document of the type is taken; documents that aren't a CBbDoc fail the cast and
  // are passed over. With none open the caller gets null and leaves the window's position alone.
  if (CWinApp* app = AfxGetApp())
    for (CDocTemplate* t : app->GetDocTemplates())
      for (CDocument* d : t->GetDocuments())
        if (auto* doc = dynamic_cast<CBbDoc*>(d); doc && doc->m_nItemType == type) return doc;
  return nullptr;
}
}  // namespace

void CRockItemDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  // Without a work folder there is nowhere to write the results, so nothing starts. The test
  // stands before the button is disabled, so the early return leaves it usable.
  if (G_strWorkPath.IsEmpty()) return;
  if (CWnd* b = GetDlgItem(IDC_CALC)) b->EnableWindow(FALSE);
  CItemCalculation calc;
  calc.baseName = m_data.m_strBaseName;
  calc.dialog = this;
  // The limits are asked for through a function, so they are worked out from the item's state when
  // the calculation calls for them.
  calc.limits = [this] { return InputLimits(); };
  // A refused input touches no file; the route says why.
  const bool done =
      CalculateItemResults(calc, [this] {
        // CheckInput and Calculate both report success as 0, while the step itself answers true
        // for success. The order matters: check, then take the description, then calculate, so
        // that the results carry the new description.
        if (CheckInput() != 0) return false;
        // A refused input leaves the item's name as it was: Esc still forgets the typed description.
        m_data.m_strName = m_strName;
        return Calculate(G_strWorkPath.GetString()) == 0;
      });
  // Enabled again on both outcomes, since a refused or failed calculation leaves the dialog open
  // for another try.
  if (CWnd* b = GetDlgItem(IDC_CALC)) b->EnableWindow(TRUE);
  if (!done) return;
  // The item's window offers the calculation's own result next; a new item's
  // list is still empty, and the position holds for when the item is chosen.
  if (CBbDoc* doc = ItemWindowOf(TemplateType())) {
    // Position 1 exists only when the list holds at least two entries.
    if (CComboBox* content = doc->ContentCombo(); content && content->GetCount() > 1) content->SetCurSel(1);
    doc->m_nContentPos = 1;
  }
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_data.GetRtfFileName(0));
  EndDialog(0);
}

namespace {
// Joins text and pattern in the form the file dialog expects: for "*.SKZ" the result is the text,
// a bar, "*.SKZ" and two closing bars.
CString Filter(const char* name, const char* pattern) { return CString(name) + "|" + pattern + "||"; }
// Reading and saving ask alike, help button and overwrite question included.
constexpr DWORD kDataFileFlags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP;
}  // namespace

void CRockItemDlg::OnReadData() {
  CFileDialog file(TRUE, nullptr, FilePattern(), kDataFileFlags, Filter(FileFilterName(), FilePattern()),
                   this);
  file.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (file.DoModal() != IDOK) return;
  // The base name is held across the load and put back afterwards, because the result files are
  // named by the item and not by the data file read.
  const CString base = m_data.m_strBaseName;
  // LoadData is given a writable character buffer, so the path is copied into a string of its own.
  std::string path = file.GetPathName().GetString();
  if (!m_data.LoadData(path.data())) return;
  m_data.SetFileName(base);
  // The description from the file replaces the one being typed, and UpdateData(FALSE) puts it into
  // the field. Without these two lines the old text would go back into the item at 返回.
  m_strName = m_data.m_strName;
  UpdateData(FALSE);
  RefreshAfterReading();
  RedrawSketch();
  UpdatePicture();
}

void CRockItemDlg::OnSaveData() {
  CFileDialog file(FALSE, nullptr, FilePattern(), kDataFileFlags, Filter(FileFilterName(), FilePattern()),
                   this);
  file.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (file.DoModal() != IDOK) return;
  if (!UpdateData(TRUE)) return;
  // The file is to carry the description as typed, so it goes into the item before the save.
  // Cancelling the file dialog returns earlier and leaves the item's description alone.
  m_data.m_strName = m_strName;
  const CString base = m_data.m_strBaseName;
  std::string path = file.GetPathName().GetString();
  if (!m_data.SaveData(path.data())) AfxMessageBox(("数据文件写不进 : " + path).c_str(), MB_OK | MB_ICONWARNING);
  // The item's own base name is put back whether or not the save went through.
  m_data.SetFileName(base);
}

void CRockItemDlg::OnShowDrawing() {
  // EndDialog only marks the modal loop to end once this handler returns, so the dialog and its
  // item still exist for the next call. The typed description isn't taken over on this way out.
  EndDialog(IDOK);
  ShowItemDrawing(&m_data);
}

void CRockItemDlg::OnShowBook() {
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_data.GetRtfFileName(0));
  EndDialog(IDOK);
}

void CRockItemDlg::OnStoreTemplate() {
  if (!UpdateData(TRUE)) return;
  m_data.m_strName = m_strName;
  if (CBaseMFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(TemplateType());
}

// ============================================================== simple planar

CRockPlaneDlg::CRockPlaneDlg(CRockPlaneItem& item, CWnd* parent)
    : CRockItemDlg(IDD, item, parent), m_item(item), m_basicPage(item), m_layerPage(item), m_anchorPage(item) {
  // Tab order: ShowPage and PictureOfPage count by it, so it must match the order of registration
  // in CreatePages. The list must also be filled before OnInitDialog, where a list that isn't
  // empty tells the data exchange that there is a tab control.
  m_pages = {&m_basicPage, &m_layerPage, &m_anchorPage};
}

void CRockPlaneDlg::BuildLayout(CDialogLayout& l) { PlaceCommon(l, "简单平面稳定分析", true); }

BOOL CRockPlaneDlg::OnInitDialog() { return CRockItemDlg::OnInitDialog(); }

void CRockPlaneDlg::CreatePages() {
  m_basicPage.m_pItem = &m_item;
  m_basicPage.Create(this);
  RegisterPage("基本", &m_basicPage);
  // The layer page is bound to its item as it is made.
  m_layerPage.Create(this);
  RegisterPage("岩层", &m_layerPage);
  m_anchorPage.m_pItem = &m_item;
  m_anchorPage.Create(this);
  RegisterPage("锚杆", &m_anchorPage);
}

int CRockPlaneDlg::Calculate(const char* workPath) { return RunSimplePlanar(m_item, workPath); }

// ============================================================== complex planar

CRockComplexDlg::CRockComplexDlg(CRockComplexItem& item, CWnd* parent)
    : CRockItemDlg(IDD, item, parent),
      m_item(item),
      m_basicPage(item),
      m_layerPage(item),
      m_massPage(item),
      m_anchorPage(item) {
  m_pages = {&m_basicPage, &m_layerPage, &m_massPage, &m_anchorPage};
}

void CRockComplexDlg::BuildLayout(CDialogLayout& l) { PlaceCommon(l, "复杂平面稳定分析", true); }

BOOL CRockComplexDlg::OnInitDialog() { return CRockItemDlg::OnInitDialog(); }

void CRockComplexDlg::CreatePages() {
  m_basicPage.m_pItem = &m_item;
  m_basicPage.Create(this);
  RegisterPage("基本", &m_basicPage);
  // The layer page is bound to its item as it is made.
  m_layerPage.Create(this);
  RegisterPage("岩层", &m_layerPage);
  m_massPage.m_pItem = &m_item;
  m_massPage.Create(this);
  RegisterPage("岩体结构", &m_massPage);
  m_anchorPage.m_pItem = &m_item;
  m_anchorPage.Create(this);
  RegisterPage("锚杆", &m_anchorPage);
}

int CRockComplexDlg::PictureOfPage(int page) const {
  // One picture for each page in tab order: the third page, index 2, shows 278. An index outside 0
  // to 3 falls back to 271.
  static const int kPictures[] = {378, 272, 278, 378};
  return page >= 0 && page < 4 ? kPictures[page] : 271;
}

int CRockComplexDlg::Calculate(const char* workPath) { return RunComplexPlanar(m_item, workPath); }

void CRockComplexDlg::AfterPictureUpdate() {
  // Kept in step only while the first page is shown, as the picture is.
  if (m_nPage != 0) return;
  // The popup needs both conditions: method 2 with target 0 offers it, while method 2 with target
  // 1, or method 0, takes it away.
  ShowSettingsMenu(m_item.m_nMethod == 2 && m_item.m_nTarget == 0);
}

void CRockComplexDlg::RefreshAfterReading() {
  // An anchor page passed over here isn't left behind for good, since ShowPage refreshes it when
  // its tab is next chosen.
  for (CRockPage* p : m_pages)
    if (p != &m_anchorPage || m_item.m_nMethod == 0) p->Refresh();
}

void CRockComplexDlg::OnSettings() {
  CIterationMethodDlg dlg(this);
  // The radio buttons start from the item's present choice, and only 确定 copies the new one back;
  // 取消 leaves the item untouched. The basic page is then rebuilt from the changed item.
  dlg.m_nMethod = m_item.m_nIterScheme;
  if (dlg.DoModal() != IDOK) return;
  m_item.m_nIterScheme = dlg.m_nMethod;
  m_basicPage.Refresh();
}

BEGIN_MESSAGE_MAP(CIterationMethodDlg, CDialog)
ON_BN_CLICKED(CIterationMethodDlg::IDC_BISECTION, OnBisection)
ON_BN_CLICKED(CIterationMethodDlg::IDC_NEWTON, OnNewton)
END_MESSAGE_MAP()

void CIterationMethodDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "计算设置";
  l.absolute = true;
  l.size = CSize(200, 130);
  // As wide as their texts: a click beside a radio's text chooses nothing.
  l.Place(CtlKind::Radio, IDC_BISECTION, "二分法", CRect(40, 14, 130, 36), WS_GROUP);
  // Second in the group that WS_GROUP opens on the button before it, so DDX_Radio counts it as 1
  // and the bisection as 0. The two handlers store the same values, so the order of the buttons
  // must not change alone.
  l.Place(CtlKind::Radio, IDC_NEWTON, "牛顿迭代法", CRect(40, 44, 150, 66));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(20, 86, 90, 114));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(110, 86, 180, 114));
}

// ============================================================== wedge

CRockWedgeDlg::CRockWedgeDlg(CRockWedgeItem& item, CWnd* parent) : CRockItemDlg(IDD, item, parent), m_item(item) {
  // m_pages stays empty for this dialog, and the common code takes that as the sign that there are
  // no tabs.
  m_table.m_pItem = &item;
  m_planes.m_pItem = &item;
}

void CRockWedgeDlg::BuildLayout(CDialogLayout& l) {
  PlaceCommon(l, "三维楔形体稳定分析", false);
  l.Place(CtlKind::Frame, IDC_TABLE, "", CRect(404, 6, 800, 316));
  l.Place(CtlKind::Frame, IDC_PLANES, "", CRect(404, 322, 800, 530));
  // The projection is the main window's command; the button stays out of use.
  l.Place(CtlKind::Button, IDC_PROJECTION, "投影图", CRect(550, 540, 620, 568));
}

BOOL CRockWedgeDlg::OnInitDialog() {
  // The common part draws sketch and picture before the two tables exist, which works because both
  // come from the item and not from the cells.
  CRockItemDlg::OnInitDialog();
  if (CWnd* b = GetDlgItem(IDC_PROJECTION)) {
    b->EnableWindow(FALSE);
    b->ShowWindow(SW_HIDE);
  }
  CreateEasyTable(this, &m_table, IDC_TABLE, 5);
  CreateEasyTable(this, &m_planes, IDC_PLANES, 5);
  return TRUE;
}

void CRockWedgeDlg::RefreshTables() {
  m_table.UpdateTable();
  m_planes.UpdateTable();
}

int CRockWedgeDlg::Calculate(const char* workPath) { return RunWedge(m_item, workPath); }

// ============================================================== running them

int RunRockPlaneDialog(CRockPlaneItem& item, CWnd* owner) {
  // The item is edited in place through the reference, so table edits last whatever the result: 0
  // after a completed calculation, IDOK after 返回 or after showing the drawing or the book,
  // IDCANCEL after Esc. The other two functions below work alike.
  CRockPlaneDlg dlg(item, owner);
  return int(dlg.DoModal());
}

int RunRockComplexDialog(CRockComplexItem& item, CWnd* owner) {
  CRockComplexDlg dlg(item, owner);
  return int(dlg.DoModal());
}

int RunRockWedgeDialog(CRockWedgeItem& item, CWnd* owner) {
  CRockWedgeDlg dlg(item, owner);
  return int(dlg.DoModal());
}
