/*
 * Runs the window that calculates levee seepage by formula, around one item owned by the caller.
 * Both parameter pages, the sketch and the explanatory picture read that item, and a change in a
 * grid redraws the latter two. Reading, saving and calculating go through the same item, after
 * which its result names are set back to the base name of the window. A successful calculation
 * shows the drawing and the report in the main window's views and closes the dialog.
 */
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cmath>

#include "dialogs/PorflowDialogs.h"
#include "model/PorflowLimits.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/bbdoc.h"
#include "framework/calculation.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "mfc/gui/waitcursor.h"
#include "mfc/msgbox.h"

namespace porflow_gui {

namespace {

const char kFilter[] = "渗流公式计算数据文件(*.GJQ)|*.GJQ||";
// The tab control takes the whole right-hand column; the pages stand inside it
// below its tabs, 2 pixels in and 30 down, 4 by 34 pixels smaller.
const CRect kTab = CDialogLayout::Dlu(205, 0, 173, 254);
struct HiddenButton {
  UINT id;
  const char* text;
};
const HiddenButton kHiddenButtons[] = {
    {1028, "读数据"}, {1027, "存数据"}, {1030, "查简图"}, {1031, "查报表"}, {1033, "读数据"}};

}  // namespace

// Finds the case from its picture number by searching the table, because the numbers do not follow
// the indices in order. Picture 239 stands at [1][1][1], which gives 心墙式土堤, 透水堤基 and 褥垫式排水. No
// number occurs twice, so the first match is the only one.
CString LeveePictureCaption(int picture) {
  static const char* const levee[] = {"均质土堤", "心墙式土堤", "斜墙式土堤"};
  static const char* const base[] = {"不透水堤基", "透水堤基"};
  static const char* const drain[] = {"无排水设备或有贴坡式排水", "褥垫式排水", "棱体排水"};
  // Indexed by levee type, foundation and drainage. PictureOf holds the same table for the
  // opposite direction, so the two must be changed together.
  static const int table[3][2][3] = {{{222, 223, 224}, {225, 226, 227}},
                                     {{235, 236, 240}, {238, 239, 237}},
                                     {{241, 242, 243}, {247, 245, 244}}};
  for (int t = 0; t < 3; ++t)
    for (int f = 0; f < 2; ++f)
      for (int p = 0; p < 3; ++p)
        if (table[t][f][p] == picture) return CString(levee[t]) + "  " + base[f] + "  " + drain[p];
  switch (picture) {
    case 230: return "双层地基  等厚背水侧无限长";
    case 231: return "双层地基  等厚背水侧有限长";
    case 232: return "双层地基  不等厚非均质";
    case 228: return "水位上升过程中不稳定渗流";
    case 229: return "水位降落过程中浸润线";
    case 201: return "土堤  上游水位  下游水位";
    default: return "";
  }
}

// Chooses the picture for the item's current settings. A result of 0 means the settings match no
// case, and ShowPicture then keeps the picture it has.
int CPorflowGongShiDlg::PictureOf(const CPorflowData_GongShi& d) {
  static const int table[3][2][3] = {{{222, 223, 224}, {225, 226, 227}},
                                     {{235, 236, 240}, {238, 239, 237}},
                                     {{241, 242, 243}, {247, 245, 244}}};
  switch (d.m_nJiSuanMuBiao) {
    case 0:
      // Type and drainage are used as indices below, so values outside 0 to 2 must be turned away
      // first. The foundation needs no test, as anything but 1 counts as 0.
      if (d.m_nTuDiType < 0 || d.m_nTuDiType > 2 || d.m_nPaiShui < 0 || d.m_nPaiShui > 2) return 0;
      // Type 2 with foundation 1 and drainage 0 gives picture 247.
      return table[d.m_nTuDiType][d.m_nDiJiType == 1 ? 1 : 0][d.m_nPaiShui];
    // The three double-layer cases are numbered in sequence: types 0, 1 and 2 give 230, 231 and
    // 232.
    case 1: return d.m_nShuangCengType >= 0 && d.m_nShuangCengType <= 2 ? 230 + d.m_nShuangCengType : 0;
    case 2: return 228;
    case 3: return 229;
    default: return 201;
  }
}

// Buttons and menu entries share identifiers, so one entry here serves both. The two grid messages
// lead to the same handler, so either one refreshes sketch and picture.
BEGIN_MESSAGE_MAP(CPorflowGongShiDlg, CDialog)
ON_BN_CLICKED(CPorflowGongShiDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CPorflowGongShiDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CPorflowGongShiDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CPorflowGongShiDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CPorflowGongShiDlg::IDC_VIEW_DRAWING, OnViewDrawing)
ON_BN_CLICKED(CPorflowGongShiDlg::IDC_VIEW_REPORT, OnViewReport)
ON_BN_CLICKED(CPorflowGongShiDlg::IDC_TEMPLATE, OnAddTemplate)
ON_NOTIFY(TCN_SELCHANGE, CPorflowGongShiDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(WM_GRID_RELOAD, OnInputChanged)
ON_MESSAGE(WM_GRID_REDRAW, OnInputChanged)
END_MESSAGE_MAP()

namespace {
// Turns a page size in dialog units into the size the page constructor takes, using the same
// conversion as the hosted tables.
CSize PageSize(int cx, int cy) {
  const CRect r = CDialogLayout::Dlu(0, 0, cx, cy);
  return CSize(r.Width(), r.Height());
}
}  // namespace

CPorflowGongShiJiBenPage::CPorflowGongShiJiBenPage() : CPorflowPage(225, PageSize(175, 238)) {
  Host(&m_levee, 1103, CDialogLayout::Dlu(4, 1, 165, 119));
  Host(&m_params, 1104, CDialogLayout::Dlu(4, 123, 165, 97));
}

BOOL CPorflowGongShiJiBenPage::OnInitDialog() {
  // The tables need their item before the base class initialises the page. The owner must
  // therefore set m_pLevee before it calls Create.
  m_levee.m_pItem = m_params.m_pItem = m_pLevee;
  return CPorflowPage::OnInitDialog();
}

CPorflowGongShiShuangCengPage::CPorflowGongShiShuangCengPage() : CPorflowPage(226, PageSize(164, 238)) {
  Host(&m_landCount, 1103, CDialogLayout::Dlu(4, 2, 147, 13));
  Host(&m_land, 1104, CDialogLayout::Dlu(4, 16, 147, 95));
  Host(&m_waterCount, 1019, CDialogLayout::Dlu(4, 113, 147, 13));
  Host(&m_water, 1105, CDialogLayout::Dlu(4, 127, 147, 95));
}

BOOL CPorflowGongShiShuangCengPage::OnInitDialog() {
  // The two counts and the two tables work on the same item, so a count and its table refer to the
  // same data.
  m_landCount.m_pItem = m_land.m_pItem = m_waterCount.m_pItem = m_water.m_pItem = m_pLevee;
  return CPorflowPage::OnInitDialog();
}

CPorflowGongShiDlg::CPorflowGongShiDlg(const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_strBase(baseName) {}

CPorflowGongShiDlg::~CPorflowGongShiDlg() = default;

void CPorflowGongShiDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "渗流问题公式计算";
  l.absolute = true;
  const CRect area = CDialogLayout::Dlu(0, 0, 380, 272);
  l.size = CSize(area.Width(), area.Height());
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CDialogLayout::Dlu(0, 0, 204, 153));
  l.Place(CtlKind::Frame, IDC_PICTURE, "", CDialogLayout::Dlu(0, 154, 205, 100));
  l.Place(CtlKind::Tab, IDC_TAB, "", kTab);
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CDialogLayout::Dlu(3, 258, 21, 10));
  l.Place(CtlKind::Edit, IDC_NAME, "", CDialogLayout::Dlu(30, 256, 166, 13));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CDialogLayout::Dlu(236, 255, 39, 15));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CDialogLayout::Dlu(318, 255, 39, 15));
  // The other commands are the menu's; these small buttons only carry their
  // identifiers and stay hidden.
  for (const HiddenButton& b : kHiddenButtons) l.Place(CtlKind::Button, b.id, b.text, CDialogLayout::Dlu(0, 0, 6, 6));
}

void CPorflowGongShiDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tabPages);
  DDX_Text(dx, IDC_NAME, m_strShuoMing);
}

BOOL CPorflowGongShiDlg::OnInitDialog() {
  // The names are set first, then the description is copied, and only then does the base class
  // run, because its initial data exchange fills the edit field from m_strShuoMing.
  KeepResultNames();
  m_strShuoMing = m_pItem->m_strName;
  CDialog::OnInitDialog();
  for (const HiddenButton& b : kHiddenButtons)
    if (CWnd* button = GetDlgItem(b.id)) button->ShowWindow(SW_HIDE);
  // The menu is the one the finite-element window has; its entries for the
  // slope file, the DXF import and the flow net do nothing here.
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", IDC_READ},
                   {"数据存盘到文件", IDC_SAVE},
                   {"查看计算图形结果", IDC_VIEW_DRAWING},
                   {"查看计算报表结果", IDC_VIEW_REPORT},
                   {"计算", IDC_CALC},
                   {"读入Varnoth“边坡稳定”数据文件", 32848},
                   {"读入DXF文件自动形成坡面、节点、土层数据", 32849},
                   {"生成准流网图", 32850},
                   {"将此例题加入模板库", IDC_TEMPLATE},
                   {"返回", IDC_RETURN}}}});
  SetMenu(&menu);
  CreateDxfWnd(this, &m_wndSketch, IDC_SKETCH, SW_SHOW);
  CreateDxfWnd(this, &m_btnPicture, IDC_PICTURE, SW_SHOW);
  // The picture is a disabled control: it only shows the case.
  m_btnPicture.EnableWindow(FALSE);
  m_pageJiBen.m_pOwner = m_pageShuangCeng.m_pOwner = this;
  // The item is passed on before Create, since the page hands it to its tables while it is being
  // initialised. The same order holds for the second page.
  m_pageJiBen.m_pLevee = m_pItem;
  m_pageJiBen.Create(this);
  AddPage("基本参数", &m_pageJiBen);
  m_pageShuangCeng.m_pLevee = m_pItem;
  m_pageShuangCeng.Create(this);
  AddPage("双层地基参数", &m_pageShuangCeng);
  CRect tab;
  // The rectangle comes in screen coordinates, but the pages are children of this dialog and are
  // placed in its client coordinates.
  m_tabPages.GetWindowRect(&tab);
  ScreenToClient(&tab);
  for (int p = 0; p < m_nPageCount; ++p) {
    m_tabPages.InsertItem(p, m_szPageNames[p]);
    m_pPages[p]->MoveWindow(CRect(tab.left + 2, tab.top + 30, tab.right - 2, tab.bottom - 4), FALSE);
    // Pages start hidden so that they do not cover one another; the first is shown once the tabs
    // are complete.
    m_pPages[p]->ShowWindow(SW_HIDE);
  }
  // The other controls are lifted above the tab control and the pages, which are left out here so
  // that they keep their own stacking order.
  for (CWnd* c : GetChildren())
    if (c->m_hWnd && c->GetDlgCtrlID() != IDC_TAB && !dynamic_cast<CPorflowPage*>(c)) c->m_hWnd->raise();
  m_tabPages.SetCurSel(0);
  if (m_nPageCount > 0) m_pPages[0]->ShowWindow(SW_SHOWNORMAL);
  RedrawSketch();
  ShowPicture();
  return TRUE;
}

// Pages are numbered in the order they are added, and that number is also the tab index. A null
// page or a full table is refused and changes nothing.
BOOL CPorflowGongShiDlg::AddPage(const char* name, CWnd* page) {
  if (m_nPageCount >= kMaxPages || !page) return FALSE;
  // Names longer than the buffer are cut off and still terminated; a null name becomes an empty
  // one.
  std::snprintf(m_szPageNames[m_nPageCount], kPageNameSize, "%s", name ? name : "");
  m_pPages[m_nPageCount++] = page;
  return TRUE;
}

void CPorflowGongShiDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int page = m_tabPages.GetCurSel();
  // Hiding the pages first means no earlier page has to be remembered. If no tab is selected, they
  // all stay hidden.
  for (int p = 0; p < m_nPageCount; ++p) m_pPages[p]->ShowWindow(SW_HIDE);
  if (page >= 0 && page < m_nPageCount) {
    m_pPages[page]->ShowWindow(SW_SHOWNORMAL);
    m_pPages[page]->SetFocus();
  }
  // The first page rereads the shared item each time it comes forward, so its tables show the
  // item's current values.
  if (page == 0) m_pageJiBen.RefreshTables();
  RedrawSketch();
  ShowPicture();
  if (result) *result = 0;
}

LRESULT CPorflowGongShiDlg::OnInputChanged(WPARAM, LPARAM) {
  ShowPicture();
  RedrawSketch();
  return 0;
}

void CPorflowGongShiDlg::RedrawSketch() {
  auto sketch = std::make_unique<CBase_SGT>();
  StartDialogCanvas(*sketch);
  m_pItem->DrawSketch(*sketch);
  // The window switches to the new sketch before the assignment below releases the old one, so it
  // does not point at a deleted drawing. ShowPicture keeps the same order.
  m_wndSketch.SetDxf(sketch.get());
  m_pSketchDxf = std::move(sketch);
  if (m_wndSketch.m_hWnd) m_wndSketch.All();
}

void CPorflowGongShiDlg::ShowPicture() {
  // Choices beyond the cases leave the picture as it was.
  const int number = PictureOf(*m_pItem);
  if (number == 0) return;
  // Records the number of the picture on display; it is not touched when the settings match no
  // case.
  m_nPicture = number;
  auto picture = std::make_unique<CBase_SGT>();
  StartDialogCanvas(*picture);
  DrawLeveePicture(*picture, number);
  m_btnPicture.SetDxf(picture.get());
  m_pPicture = std::move(picture);
  if (m_btnPicture.m_hWnd) m_btnPicture.All();
}

// Brings the item up to date with the edit field. Commands that save, calculate or return call it
// first, otherwise they would work with the old description.
void CPorflowGongShiDlg::TakeControls() {
  UpdateData(TRUE);
  m_pItem->m_strName = m_strShuoMing;
  // The book heads itself with the title: the description is that title too.
  m_pItem->m_strTitle = m_strShuoMing;
}

// Ties the result file names to the base name of this window. The description is set aside around
// SetFileName so that it survives the call. Without a base name nothing changes.
void CPorflowGongShiDlg::KeepResultNames() {
  if (m_strBase.empty()) return;
  const CString name = m_pItem->m_strName;
  m_pItem->SetFileName(m_strBase.c_str());
  m_pItem->m_strName = name;
}

void CPorflowGongShiDlg::OnOK() {
  // Enter, Esc and the close box end the window without taking the description.
  UpdateData(TRUE);
  EndDialog(IDOK);
}

void CPorflowGongShiDlg::OnReturn() {
  TakeControls();
  EndDialog(IDOK);
}

CString CPorflowGongShiDlg::AskFile(BOOL open) {
  // Both boxes let any typed name through: a name that is not there is read as
  // nothing. The help bit asks for a button this platform's box does not have.
  constexpr DWORD kShowHelp = 0x0010;
  CFileDialog dlg(open, nullptr, "*.GJQ", OFN_OVERWRITEPROMPT | kShowHelp, kFilter, this);
  // An empty result stands for a cancelled box, and the callers test for that.
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}

void CPorflowGongShiDlg::OnReadData() {
  const CString path = AskFile(TRUE);
  if (path.IsEmpty()) return;
  // The local copy provides a character buffer that can be written to, which the constant text of
  // the CString does not.
  std::string p = path.GetString();
  // A file that cannot be read ends the command here, before the controls, tables and drawings are
  // refreshed.
  if (!m_pItem->LoadData(p.data())) return;
  // The names go back to this window's base name rather than following the file just read. After
  // that the description, the tables and both drawings are refreshed from the item.
  KeepResultNames();
  m_strShuoMing = m_pItem->m_strName;
  UpdateData(FALSE);
  m_pageJiBen.RefreshTables();
  m_pageShuangCeng.RefreshTables();
  RedrawSketch();
  ShowPicture();
  SetWindowText(path);
}

void CPorflowGongShiDlg::OnSaveData() {
  const CString path = AskFile(FALSE);
  if (path.IsEmpty()) return;
  // Done only after a file has been chosen, so cancelling the box leaves the item's description
  // and title as they were.
  TakeControls();
  std::string p = path.GetString();
  const int saved = m_pItem->SaveData(p.data());
  KeepResultNames();
  SetWindowText(path);
  if (!saved) AfxMessageBox("数据文件写不进 : " + path, MB_OK | MB_ICONWARNING);
}

void CPorflowGongShiDlg::OnViewDrawing() {
  UpdateData(TRUE);
  // EndDialog only marks the dialog for closing and the handler runs on. The item belongs to the
  // caller, so it can still be used for the drawing.
  EndDialog(IDOK);
  ShowItemDrawing(m_pItem);
}

void CPorflowGongShiDlg::OnViewReport() {
  // The window stays open while the report is shown; without a report view nothing happens.
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_pItem->GetRtfFileName(0));
}

void CPorflowGongShiDlg::OnAddTemplate() {
  // The item takes over the current description first, so the template is stored with it.
  TakeControls();
  SaveItemToMoBan(GetMainFrame(), 1);
}

void CPorflowGongShiDlg::OnCalculate() {
  TakeControls();
  // Until the command ends, whichever way it ends.
  CWaitCursor wait;
  KeepResultNames();
  // Equal levels drive no seepage: nothing is calculated and the previous results stay.
  if (std::fabs(static_cast<double>(m_pItem->m_fShangYou_H) - static_cast<double>(m_pItem->m_fXiaYou_H)) < 0.001) {
    // Levels less than 0.001 apart count as equal: 5.0 and 5.0005 stop here, while 5.0 and 5.002
    // are calculated.
    AfxMessageBox("上下游水位相等，计算没有意义！", MB_OK);
    return;
  }
  // The results need both a folder and a base name. This is tested before the button is disabled,
  // so the early returns have nothing to restore.
  if (G_strWorkPath.IsEmpty() || m_strBase.empty()) {
    AfxMessageBox("没有工作目录，不能计算 !", MB_OK | MB_ICONWARNING);
    return;
  }
  CWnd* button = GetDlgItem(IDC_CALC);
  // The button is off while the calculation runs, so it cannot be started a second time from
  // there.
  if (button) button->EnableWindow(FALSE);
  CItemCalculation calc;
  calc.baseName = m_strBase.c_str();
  calc.dialog = this;
  calc.book = m_pItem->GetRtfFileName(0);
  // The limits are worked out when the function is called, from the item as it is at that moment.
  calc.limits = [this] { return PorflowLeveeLimits(*m_pItem); };
  const bool done = CalculateItemResults(calc, [this] {
    // Only a return of 1 counts as success. The step as a whole also needs the book to be
    // expanded, and a failure there is reported with the file's path.
    if (m_pItem->Calculate(G_strWorkPath.GetString(), m_strBase.c_str()) != 1) return false;
    // The path is put together from the work path in force while this step runs; the path for the
    // report view is built anew after the calculation has ended.
    const CString staged = G_strWorkPath + m_pItem->GetRtfFileName(0);
    if (ExpandBook(staged)) return true;
    tell_error1(201, "计算书文件写不出 : %s", staged.GetString());
    return false;
  });
  // Restored before the result is looked at, so a failed calculation leaves a window that can be
  // used again with its input intact.
  if (button) button->EnableWindow(TRUE);
  if (!done) return;
  // The item's window offers the result drawing next, the one just shown.
  if (CBbView* view = CurrentReportView())
    if (CBbDoc* doc = view->GetDoc()) {
      // Entry 1 matches the drawing shown below, which is also number 1. It is selected only if
      // the list has a second entry, while the document's position is set in either case.
      if (CComboBox* content = doc->ContentCombo(); content && content->GetCount() > 1) content->SetCurSel(1);
      doc->m_nContentPos = 1;
    }
  const CString book = G_strWorkPath + m_pItem->GetRtfFileName(0);
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_pItem->GetDxfFileName(1));
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(book);
  // Ends with 0, which differs from the IDOK of the other ways out, and RunGongShiDialog passes
  // this value to its caller.
  EndDialog(0);
}

int RunGongShiDialog(CPorflowData_GongShi& item, const std::string& baseName, CWnd* owner) {
  CPorflowGongShiDlg dlg(baseName, owner);
  // The item must be set before DoModal, because initialising the window already reads it. The
  // dialog keeps only a pointer, so changes go straight into the caller's item and remain after
  // the window closes.
  dlg.m_pItem = &item;
  return static_cast<int>(dlg.DoModal());
}

}  // namespace porflow_gui
