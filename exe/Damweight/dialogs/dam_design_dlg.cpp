/*
 * Runs the modal window in which one dam item is named, edited, sketched and calculated. The pages
 * sit on three tab controls and share one pointer to the item's current data set;
 * ChooseCurrentData sets that pointer again whenever the design code may have changed. Pages
 * report edits by two messages: kSketch draws the dam anew, kRefresh brings dependent pages up to
 * date. OnCalculate takes the name, has the data set calculate and write its results, then shows
 * them and closes the window. A failed calculation leaves the window open with its input.
 */
#include "dialogs/DamDesignDlg.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "dam_limits.h"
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
// Captions stand in the order of the check tabs, not in the order of the check kinds.
// kCheckKindOfPage gives the kind for the same position.
const char* const kCheckCaptions[9] = {"坝趾抗压", "坝基抗滑", "坝踵抗拉", "深层抗滑", "坝内抗压",
                                       "坝内抗滑", "坝上抗拉", "坝下抗拉", "坝内应力"};
// Where the sixth page of the basic-data tabs stands: shown under the electric-power code only.
constexpr int kMaterialFactorTab = 5;
}  // namespace

// Turns the position of a check tab into the index of its flag in a combination's m_nCheck. For
// example, the second tab, position 1, works on kind 2. The constructor repeats these numbers for
// the combination and section pages, so a change of order has to be made in both places.
const int CDamDesignDlg::kCheckKindOfPage[9] = {0, 2, 5, 4, 1, 3, 6, 7, 8};

BEGIN_MESSAGE_MAP(CDamDesignDlg, CDialog)
ON_BN_CLICKED(CDamDesignDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CDamDesignDlg::IDC_RETURN, OnReturnButton)
ON_BN_CLICKED(CDamDesignDlg::IDC_COMBINATIONS, OnLoadCombinations)
ON_COMMAND(CDamDesignDlg::ID_MENU_RETURN, OnReturn)
ON_COMMAND(CDamDesignDlg::ID_MENU_CALC, OnCalculate)
ON_COMMAND(CDamDesignDlg::ID_SAVE_DATA, OnSaveData)
ON_COMMAND(CDamDesignDlg::ID_READ_DATA, OnReadData)
ON_COMMAND(CDamDesignDlg::ID_VIEW_DRAWING, OnViewDrawing)
ON_COMMAND(CDamDesignDlg::ID_VIEW_REPORT, OnViewReport)
ON_COMMAND(CDamDesignDlg::ID_ADD_TEMPLATE, OnAddTemplate)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_BASIC_TAB, OnBasicTabChange)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_LOAD_TAB, OnLoadTabChange)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_CHECK_TAB, OnCheckTabChange)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnRedraw)
END_MESSAGE_MAP()

CDamDesignDlg::CDamDesignDlg(CDamItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_base(baseName) {
  // The kinds are set before any page has a window, because a section page already uses its kind
  // as an array index in OnInitDialog.
  m_checkCombinationPages[0].m_nKind = 0;
  m_checkCombinationPages[1].m_nKind = 2;
  m_checkCombinationPages[2].m_nKind = 5;
  const int sectionKinds[4] = {1, 3, 6, 7};
  for (int i = 0; i < 4; ++i) m_checkSectionPages[i].m_nKind = sectionKinds[i];
}

CDamDesignDlg::~CDamDesignDlg() {
  // The window lets go of the drawing before it is deleted; otherwise it would hold a pointer to
  // freed memory. The dialog owns m_pSketch.
  m_sketchWnd.SetDxf(nullptr);
  delete m_pSketch;
}

void CDamDesignDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "重力坝计算";
  l.absolute = true;
  l.size = CSize(744, 636);
  // The four areas are equal, 360 wide and 288 high: sketch and basic data above, loads and checks
  // below.
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(8, 8, 368, 296));
  // Each tab control spans its row of tabs and the area its pages are laid on.
  l.Place(CtlKind::Tab, IDC_BASIC_TAB, "", CRect(376, 8, 736, 296));
  l.Place(CtlKind::Tab, IDC_LOAD_TAB, "", CRect(8, 304, 368, 592));
  l.Place(CtlKind::Tab, IDC_CHECK_TAB, "", CRect(376, 304, 736, 592));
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
  // The name is measured in GBK, where a Chinese character takes two bytes, and not in the UTF-8
  // it is held in: four such characters count as 8 bytes, not 12. Failing the exchange makes
  // UpdateData(TRUE) return FALSE, on which the commands stop before storing the name.
  if (dx->m_bSaveAndValidate && !dx->Failed() &&
      enc::Utf8ToGbk(m_strName.GetString()).size() > static_cast<size_t>(kNameBytes)) {
    CString msg;
    msg.Format("当前作业名称最多 %d 个字节(一个汉字占两个字节)。", kNameBytes);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

// The order matters here. The sketch window exists before anything is drawn into it, and the data
// set is chosen before the tabs are filled and the sketch is drawn, since RedrawSketch uses
// m_pData without testing it.
BOOL CDamDesignDlg::OnInitDialog() {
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
  CreateSketchWindow();
  ChooseCurrentData();
  FillBasicTabs();
  FillLoadTabs();
  FillCheckTabs();
  RedrawSketch();
  // An item the framework named before any data set took a name keeps that name.
  m_strName = m_pData->m_strName.IsEmpty() ? m_item.m_strName : m_pData->m_strName;
  UpdateData(FALSE);
  return TRUE;
}

void CDamDesignDlg::CreateSketchWindow() {
  m_sketchWnd.m_nMode = 1;
  CreateDxfWnd(this, &m_sketchWnd, IDC_SKETCH, SW_SHOW);
}

// The drawing is detached while the sketch window still exists. The drawing itself lives on until
// the destructor deletes it.
BOOL CDamDesignDlg::DestroyWindow() {
  m_sketchWnd.SetDxf(nullptr);
  const BOOL r = CDialog::DestroyWindow();
  return r;
}

QAction* CDamDesignDlg::MenuAction(UINT id) const { return FindMenuAction(id); }

// Only the factor page's caption depends on the code. Check pages are counted from
// kFirstCheckPage, so the one right after it gets kCheckCaptions[1]. A number out of range gives
// an empty text, not a null pointer, so the result can go straight into a "%s".
const char* CDamDesignDlg::PageName(int page, int code) {
  static const char* const names[kFirstCheckPage] = {"基本", "断面", "水位", "材料", "作用系数", "材料性能系数", "设备",
                                                     "附加荷载", "扬压", "淤沙", "浪压", "冰压", "土压", "地震"};
  if (page == kFactorPage && code == 1) return "调整系数";
  if (page >= 0 && page < kFirstCheckPage) return names[page];
  if (page >= kFirstCheckPage && page < kPageCount) return kCheckCaptions[page - kFirstCheckPage];
  return "";
}

// The pages keep plain pointers to a data set, so after a code switch they would go on editing the
// old one until this has run.
void CDamDesignDlg::ChooseCurrentData() {
  m_pData = &m_item.Current();
  for (int p = 0; p < kPageCount; ++p)
    if (CDamPage* page = Page(p)) page->m_pData = m_pData;
  m_basicPage.m_pItem = &m_item;
  m_deepSlideDlg.m_pData = m_pData;
}

// The place in this table is the page number. It has to agree with the page constants, with the
// names in PageName and with the ranges the Fill methods run through. A number out of range gives
// null.
CDamPage* CDamDesignDlg::Page(int page) {
  CDamPage* const pages[kPageCount] = {
      &m_basicPage,          &m_sectionPage,           &m_waterLevelPage,           &m_materialPage,
      &m_actionFactorPage,   &m_materialFactorPage,    &m_equipmentPage,            &m_extraLoadPage,
      &m_upliftPage,         &m_siltPage,              &m_wavePage,                 &m_icePage,
      &m_earthPressurePage,  &m_seismicPage,           &m_checkCombinationPages[0], &m_checkCombinationPages[1],
      &m_checkCombinationPages[2], &m_deepSlideCheckPage, &m_checkSectionPages[0],  &m_checkSectionPages[1],
      &m_checkSectionPages[2], &m_checkSectionPages[3], &m_stressGridPage};
  return page >= 0 && page < kPageCount ? pages[page] : nullptr;
}

void CDamDesignDlg::AddPage(CEnTabCtrl& tab, PageList& list, const char* caption, CDamPage* page) {
  // A full list or a missing page is passed over silently, so no tab appears without an entry
  // behind it.
  if (list.count >= 30 || !page) return;
  PageList::Entry& e = list.entries[list.count++];
  // The list keeps its own copy of the caption, cut to the buffer's size. OnDataChanged uses it
  // when it puts a removed tab back.
  std::snprintf(e.caption, sizeof e.caption, "%s", caption);
  e.page = page;
  // Making the tab control the parent is what lets a page reach this dialog: SendToDesign goes up
  // from page to tab and from tab to dialog.
  page->SetParent(&tab);
  tab.InsertItem(tab.GetItemCount(), e.caption);
  CRect client;
  tab.GetClientRect(&client);
  // The check tabs take two rows.
  const int top = &tab == &m_checkTab ? 40 : 30;
  // With a client area of 360 by 288, a page becomes 356 by 254, and a check page 356 by 244.
  page->MoveWindow(2, top, client.Width() - 4, client.Height() - top - 4, FALSE);
}

void CDamDesignDlg::FillBasicTabs() {
  m_basicTab.DeleteAllItems();
  m_basicPages.count = 0;
  const int code = m_item.m_nCode;
  const int pages[] = {kBasicPage, kSectionPage, kLevelPage, kMaterialPage, kFactorPage, kMaterialFactorPage};
  for (int p : pages) {
    CDamPage* page = Page(p);
    page->m_pData = m_pData;
    // A page that already has a window is used again, not created twice.
    if (!page->m_hWnd) page->Create(page->GetTemplateId(), this);
    AddPage(m_basicTab, m_basicPages, PageName(p, code), page);
  }
  // The material partial factors belong to the electric-power code only; the page stays in the list.
  if (code == 1) m_basicTab.DeleteItem(kMaterialFactorTab);
  // The tab taken out under code 1 is the last one, so tabs 0 to 4 still match list entries 0 to
  // 4. The handlers use a tab's position as an index into the list; removing a tab from the middle
  // would show the wrong page.
  m_basicTab.SetCurSel(0);
  ShowTabPage(kBasicTab, 0);
}

void CDamDesignDlg::FillLoadTabs() {
  m_loadTab.DeleteAllItems();
  m_loadPages.count = 0;
  for (int p = kEquipmentPage; p <= kSeismicPage; ++p) {
    CDamPage* page = Page(p);
    page->m_pData = m_pData;
    if (!page->m_hWnd) page->Create(page->GetTemplateId(), this);
    AddPage(m_loadTab, m_loadPages, PageName(p, m_item.m_nCode), page);
  }
  m_loadTab.SetCurSel(0);
  ShowTabPage(kLoadTab, 0);
}

void CDamDesignDlg::FillCheckTabs() {
  m_checkTab.DeleteAllItems();
  m_checkPages.count = 0;
  for (int p = kFirstCheckPage; p < kPageCount; ++p) {
    CDamPage* page = Page(p);
    page->m_pData = m_pData;
    if (!page->m_hWnd) page->Create(page->GetTemplateId(), this);
    AddPage(m_checkTab, m_checkPages, PageName(p, m_item.m_nCode), page);
  }
  m_checkTab.SetCurSel(0);
  ShowTabPage(kCheckTab, 0);
}

// All pages of the list are hidden before one is shown, including a page whose tab has been
// removed. An index out of range therefore leaves the area empty.
void CDamDesignDlg::ShowTabPage(int tab, int index) {
  const PageList& list = Pages(tab);
  for (int i = 0; i < list.count; ++i)
    if (CDamPage* p = list.entries[i].page; p && p->m_hWnd) p->ShowWindow(SW_HIDE);
  if (index < 0 || index >= list.count) return;
  if (CDamPage* p = list.entries[index].page; p && p->m_hWnd) p->ShowWindow(SW_SHOW);
}

// Finds the page number by comparing page addresses, because a tab position counts within one
// control only: position 0 of the load tabs is kEquipmentPage. Returns -1 when nothing is
// selected.
int CDamDesignDlg::CurrentPageOf(int tab) const {
  const PageList& list = Pages(tab);
  const int index = const_cast<CDamDesignDlg*>(this)->Tab(tab).GetCurSel();
  if (index < 0 || index >= list.count) return -1;
  for (int p = 0; p < kPageCount; ++p)
    if (const_cast<CDamDesignDlg*>(this)->Page(p) == list.entries[index].page) return p;
  return -1;
}

void CDamDesignDlg::ShowPageOf(int page) {
  CDamPage* wanted = Page(page);
  for (int tab = 0; tab < 3; ++tab) {
    const PageList& list = Pages(tab);
    // The bound on the tab count matters under code 1: the material factor page is still in the
    // list but has no tab, so asking for it changes nothing.
    for (int i = 0; i < list.count && i < Tab(tab).GetItemCount(); ++i)
      if (list.entries[i].page == wanted) {
        // SetCurSel sends no change notification, so the page has to be shown by a separate call.
        Tab(tab).SetCurSel(i);
        ShowTabPage(tab, i);
        return;
      }
  }
}

void CDamDesignDlg::ChooseTab(int tab, int index) { Tab(tab).UserSelect(index); }

void CDamDesignDlg::OnBasicTabChange(NMHDR*, LRESULT* result) {
  const int index = m_basicTab.GetCurSel();
  ShowTabPage(kBasicTab, index);
  // The page hands the focus on to its first grid in its own OnSetFocus.
  if (index >= 0 && index < m_basicPages.count) m_basicPages.entries[index].page->SetFocus();
  RedrawSketch();
  if (result) *result = 0;
}

void CDamDesignDlg::OnLoadTabChange(NMHDR*, LRESULT* result) {
  const int index = m_loadTab.GetCurSel();
  ShowTabPage(kLoadTab, index);
  if (index >= 0 && index < m_loadPages.count) m_loadPages.entries[index].page->SetFocus();
  if (result) *result = 0;
}

void CDamDesignDlg::OnCheckTabChange(NMHDR*, LRESULT* result) {
  const int index = m_checkTab.GetCurSel();
  ShowTabPage(kCheckTab, index);
  if (index >= 0 && index < m_checkPages.count) m_checkPages.entries[index].page->SetFocus();
  if (result) *result = 0;
}

void CDamDesignDlg::OnLoadCombinations() {
  ChooseCurrentData();
  CDlgJBCS_HZZH_EX dlg(this);
  dlg.m_pData = m_pData;
  dlg.DoModal();
  // A name or a selection changed in the dialog tells nobody while it runs;
  // the check pages would go on showing a combination's old name.
  for (int p = kFirstCheckPage; p < kPageCount; ++p) Page(p)->Refresh();
}

void CDamDesignDlg::RefreshAll() {
  for (int p = 0; p < kPageCount; ++p)
    if (CDamPage* page = Page(p); page->m_hWnd) page->Refresh();
  m_deepSlideDlg.Refresh();
}

// A change on one page shows on the pages that depend on it: a code switch
// re-points every page at the other data set, the basic page's height shows
// on the section pages, the layers' height on the basic page, the fills on
// the earthquake page, the combinations on every check page.
LRESULT CDamDesignDlg::OnDataChanged(WPARAM wParam, LPARAM lParam) {
  // The pointer is renewed first, so that everything refreshed below reads the data set of the
  // code now in force.
  ChooseCurrentData();
  CWnd* sender = reinterpret_cast<CWnd*>(lParam);
  if (wParam == dam_tables::kCodeSwitched && sender == &m_basicPage) {
    const int code = m_item.m_nCode;
    const int sel = m_basicTab.GetCurSel();
    // The factor tab is taken out and put back to change its caption. This works because its page
    // number is also its position among the basic tabs.
    m_basicTab.DeleteItem(kFactorPage);
    m_basicTab.InsertItem(kFactorPage, PageName(kFactorPage, code));
    // The tab count tells whether the tab is there, so a repeated message for the same code does
    // no harm: six tabs are cut to five, and five are left alone.
    if (code == 1 && m_basicTab.GetItemCount() > kMaterialFactorTab) {
      if (CDamPage* p = m_basicPages.entries[kMaterialFactorTab].page; p && p->m_hWnd) p->ShowWindow(SW_HIDE);
      m_basicTab.DeleteItem(kMaterialFactorTab);
    } else if (code == 0 && m_basicTab.GetItemCount() <= kMaterialFactorTab &&
               m_basicPages.count > kMaterialFactorTab) {
      m_basicTab.InsertItem(kMaterialFactorTab, m_basicPages.entries[kMaterialFactorTab].caption);
    }
    if (sel >= 0 && sel < m_basicTab.GetItemCount()) m_basicTab.SetCurSel(sel);
    m_basicTab.Invalidate();
    // From here a code switch is handled like a request to refresh everything.
    wParam = 0;
  }
  // A wParam of zero asks for a full refresh. An ordinary edit carries its row and column there
  // and is sorted by its sender below.
  if (wParam == 0 || !sender) {
    RefreshAll();
    return 0;
  }
  if (sender == &m_basicPage) {
    m_sectionPage.Refresh();
    for (CCheckSectionPage& p : m_checkSectionPages) p.Refresh();
  } else if (sender == &m_sectionPage) {
    m_basicPage.Refresh();
  } else if (sender == &m_earthPressurePage) {
    m_seismicPage.Refresh();
  } else if (dynamic_cast<CDlgJBCS_HZZH_EX*>(sender)) {
    for (int p = kFirstCheckPage; p < kPageCount; ++p) Page(p)->Refresh();
  }
  return 0;
}

// The data set is chosen here as well, since after a code switch the basic page sends kSketch
// before kRefresh.
LRESULT CDamDesignDlg::OnRedraw(WPARAM, LPARAM) {
  ChooseCurrentData();
  RedrawSketch();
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
    m_pData->DrawSketch(m_pSketch);
  }
  // The window gets the new drawing before the old one is deleted, so it does not point at freed
  // memory in between. If no drawing could be made, it gets null.
  m_sketchWnd.SetDxf(m_pSketch);
  delete old;
  if (m_sketchWnd.m_hWnd) m_sketchWnd.All();
}

// The name is kept both in the item and in its current data set. Callers run UpdateData(TRUE)
// first, or an older name would be stored.
void CDamDesignDlg::TakeJobName() {
  m_item.m_strName = m_strName;
  m_item.Current().m_strName = m_strName;
}

CString CDamDesignDlg::ResultBase() {
  if (!m_base.empty()) return m_base.c_str();
  // The name the result files were formed from: the book's name without its ending.
  std::string rtf = m_item.Current().GetRtfFileName(0).GetString();
  const std::string end = "_JG.RTF";
  // For example, "A_JG.RTF" gives "A". A name without exactly this ending is returned whole.
  if (rtf.size() >= end.size() && rtf.compare(rtf.size() - end.size(), end.size(), end) == 0) rtf.resize(rtf.size() - end.size());
  return rtf.c_str();
}

// Unlike the menu's return command, the button also has the report's document show its query
// entry.
void CDamDesignDlg::OnReturnButton() {
  if (!UpdateData(TRUE)) return;
  if (CBbView* view = CurrentReportView())
    if (CBbDoc* doc = view->GetDoc()) doc->ShowQueryEntry();
  TakeJobName();
  EndDialog(IDOK);
}

void CDamDesignDlg::OnReturn() {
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
  // A failed load stops here, before any names are set or pages refreshed.
  if (!m_item.LoadData(path)) {
    AfxMessageBox(("数据文件读不出 : " + path + (m_item.m_strLastError.empty() ? "" : "\n" + m_item.m_strLastError)).c_str(),
                  MB_OK | MB_ICONWARNING);
    return;
  }
  const CString name = m_item.Current().m_strName.IsEmpty() ? m_item.m_strName : m_item.Current().m_strName;
  // The names are assigned after SetFileName, so the loaded name stands whatever that call does to
  // them.
  m_item.SetFileName(base);
  m_item.m_strName = name;
  m_item.Current().m_strName = name;
  m_strName = name;
  UpdateData(FALSE);
  // The refresh below removes this tab under code 1, so the selection moves to the first tab while
  // the tab still exists.
  if (m_basicTab.GetCurSel() == kMaterialFactorTab && m_item.m_nCode == 1) {
    m_basicTab.SetCurSel(0);
    ShowTabPage(kBasicTab, 0);
    m_basicPage.SetFocus();
  }
  SendMessage(dam_tables::kSketch, 0, 0);
  // The message is sent in the basic page's name because OnDataChanged accepts a code switch from
  // that page only.
  SendMessage(dam_tables::kRefresh, dam_tables::kCodeSwitched, reinterpret_cast<LPARAM>(&m_basicPage));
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
  // SaveData is given a path of the user's choice. The name is set aside, the result files' base
  // is put back, and then the name is restored, whether or not the save worked.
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
  if (CBaseMFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(0);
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
  // Without a base name from the caller, the results are filed under the job name.
  calc.baseName = m_base.empty() ? name.GetString() : m_base.c_str();
  calc.dialog = this;
  calc.limits = [&data] { return DamLimits(data); };
  // The work is handed over as a function. Returning false from it reports that the data set could
  // not be calculated.
  const bool done = CalculateItemResults(calc, [&] {
    // A run under one code leaves no results of the other behind.
    m_item.m_ElectricData.Remove_Result_Files();
    m_item.m_WaterData.Remove_Result_Files();
    const CString file = m_item.m_strFileName;
    // Only the CJsBaseData part of the data set is copied over the item. The item's file name is
    // set aside before and put back after, because it belongs to the part being overwritten.
    static_cast<CJsBaseData&>(m_item) = static_cast<const CJsBaseData&>(data);
    m_item.m_strFileName = file;
    // The book shows the sketch as it is written here.
    RedrawSketch();
    if (m_pSketch) m_pSketch->Write_MemDxf_To_File(G_strWorkPath + data.GetDxfFileName(0));
    // A zero from Calculate ends the run before file names are formed again or contours are drawn.
    if (data.Calculate() == 0) return false;
    // The result list now follows the combinations selected for the stress check.
    data.SetFileName(data.m_strBaseName);
    data.DrawStressContours();
    return true;
  });
  // The wait cursor ends here, not at the end of the method, so it is gone on the failure path
  // too.
  busy.reset();
  if (!done) return;  // the input stays for correcting
  const CString book = G_strWorkPath + data.GetRtfFileName(0);
  // The report is saved back under its own name after its script blocks are expanded, so the file
  // on disk matches what the view shows.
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

// Each command that closes the dialog here ends it with IDOK, so the result does not tell the
// caller whether a calculation was run.
int RunDamDesignDialog(CDamItem& item, const std::string& baseName, CWnd* owner) {
  CDamDesignDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
