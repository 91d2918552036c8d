/*
 * Turns an analysis into construction sheets that the engineer can adjust, save as DXF or open in
 * a CAD program. CSgtDlg copies the analysis into m_sgt, binds the grids on its pages to that
 * data, and draws the sheet of the current tab into a CPenSGT, which the view shows and the export
 * functions write out. Grid edits go straight into m_sgt, and kSketchUpdate has the sheet drawn
 * anew. Two modal dialogs edit the same pile object, one its bar layout, one its bar schedule. The
 * data must be filled before the pages are made, since the pile's shape decides their grids.
 */
#include "capz/SgtDlg.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "capz/CutSteelProcessDlg.h"
#include "capz/ZmTables.h"
#include "button_icons.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "pilex/capdesign.h"

namespace {
// Where the pages stand: left of the drawing.
const CRect kPageArea(8, 40, 500, 670);
}  // namespace

BEGIN_MESSAGE_MAP(CSgtPileBarDlg, CDialog)
ON_BN_CLICKED(CSgtPileBarDlg::IDC_SHOW_CUTOFF, OnShowCutOff)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
END_MESSAGE_MAP()

CSgtPileBarDlg::CSgtPileBarDlg(CZM_SGT_Zhuang* pile, CWnd* parent) : CDialog(IDD, parent), m_pPile(pile) {
  // The grids get the caller's pile itself, not a copy, so the pile has to outlive the dialog.
  m_bundles.m_pData = m_stirrups.m_pData = m_cutoff.m_pData = m_round.m_pData = pile;
}

void CSgtPileBarDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "桩布筋数据";
  l.absolute = true;
  l.size = CSize(480, 520);
  l.Place(CtlKind::GroupBox, 0, "桩布筋参数", CRect(4, 4, 476, 290));
  l.Place(CtlKind::Frame, IDC_BUNDLES, "", CRect(10, 22, 470, 160));
  l.Place(CtlKind::Frame, IDC_STIRRUPS, "", CRect(10, 166, 470, 284));
  l.Place(CtlKind::GroupBox, 0, "桩纵筋截断参数", CRect(4, 294, 476, 450));
  l.Place(CtlKind::Frame, IDC_CUTOFF, "", CRect(10, 312, 470, 444));
  l.Place(CtlKind::Check, IDC_SHOW_CUTOFF, "显示截筋过程", CRect(10, 470, 200, 494));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(380, 466, 470, 496));
}

BOOL CSgtPileBarDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The round pile's grid takes the frame of the bundle grid, and the other grids are then not
  // created. Code that goes over the grids has to test m_hWnd first.
  if (m_pPile && m_pPile->IsRound()) {
    CreateEasyTable(this, &m_round, IDC_BUNDLES, 5);
  } else {
    CreateEasyTable(this, &m_bundles, IDC_BUNDLES, 5);
    CreateEasyTable(this, &m_stirrups, IDC_STIRRUPS, 5);
    CreateEasyTable(this, &m_cutoff, IDC_CUTOFF, 5);
  }
  CheckDlgButton(IDC_SHOW_CUTOFF, m_bShowCutOff ? 1 : 0);
  return TRUE;
}

LRESULT CSgtPileBarDlg::OnTableUpdate(WPARAM, LPARAM) {
  for (CEasyTableWnd* t : {static_cast<CEasyTableWnd*>(&m_bundles), static_cast<CEasyTableWnd*>(&m_stirrups),
                           static_cast<CEasyTableWnd*>(&m_round)})
    if (t->m_hWnd) t->UpdateTable();
  return 0;
}

BEGIN_MESSAGE_MAP(CSgtBarTableDlg, CDialog)
ON_BN_CLICKED(CSgtBarTableDlg::IDC_ADD, OnAdd)
ON_BN_CLICKED(CSgtBarTableDlg::IDC_REMOVE, OnRemove)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
END_MESSAGE_MAP()

CSgtBarTableDlg::CSgtBarTableDlg(CZM_SGT_Zhuang* pile, CWnd* parent) : CDialog(IDD, parent), m_pPile(pile) {
  m_grid.m_pData = pile;
}

void CSgtBarTableDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "钢筋规格表";
  l.absolute = true;
  l.size = CSize(420, 360);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(6, 6, 414, 310));
  l.Place(CtlKind::Button, IDC_ADD, "+", CRect(6, 320, 46, 350));
  l.Place(CtlKind::Button, IDC_REMOVE, "-", CRect(52, 320, 92, 350));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(324, 320, 414, 350));
}

BOOL CSgtBarTableDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_grid, IDC_GRID, 5);
  return TRUE;
}

// Numbers the new row one past the present count, so a schedule of 3 rows gains N4. push_back may
// move the whole vector while the grid's cells were made with the addresses of its elements, so
// the refill has to follow at once.
void CSgtBarTableDlg::OnAdd() {
  if (!m_pPile) return;
  COneSteel s;
  s.m_nNo = static_cast<int>(m_pPile->m_arrSteel.size()) + 1;
  m_pPile->m_arrSteel.push_back(s);
  m_grid.UpdateTable();
}

// Takes away the last row, which leaves no gap in the numbers, and keeps at least one row. The
// refill drops the cells made for the removed row.
void CSgtBarTableDlg::OnRemove() {
  if (!m_pPile || m_pPile->m_arrSteel.size() <= 1) return;
  m_pPile->m_arrSteel.pop_back();
  m_grid.UpdateTable();
}

LRESULT CSgtBarTableDlg::OnTableUpdate(WPARAM, LPARAM) {
  m_grid.UpdateTable();
  return 0;
}

BEGIN_MESSAGE_MAP(CSgtDlg, CDialog)
ON_BN_CLICKED(CSgtDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CSgtDlg::IDC_QUIT, OnQuit)
ON_BN_CLICKED(CSgtDlg::IDC_BARS, OnBars)
ON_COMMAND(CSgtDlg::IDC_SAVE_DXF, OnSaveDxf)
ON_BN_CLICKED(CSgtDlg::IDC_CAD, OnInsertCad)
ON_COMMAND(CSgtDlg::ID_MENU_CAD, OnInsertCad)
ON_COMMAND(CSgtDlg::ID_MENU_RETURN, OnReturn)
ON_NOTIFY(TCN_SELCHANGE, CSgtDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(capz::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

CSgtDlg::CSgtDlg(CCapdesignData* model, CWnd* parent) : CDialog(IDD, parent), m_pData(model) {}

CSgtDlg::~CSgtDlg() = default;

void CSgtDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "计算结果施工图";
  l.absolute = true;
  l.size = CSize(1200, 720);
  l.Place(CtlKind::Tab, IDC_TAB, "Tab2", CRect(8, 8, 400, 36));
  l.Place(CtlKind::Frame, IDC_DRAWING, "施工图", CRect(508, 40, 1192, 670));
  l.Place(CtlKind::Button, IDC_BARS, "选筋", CRect(680, 680, 760, 710));
  l.Place(CtlKind::Button, IDC_CAD, "插入AutoCAD", CRect(766, 680, 940, 710));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(1112, 680, 1192, 710));
  l.Place(CtlKind::Button, IDC_QUIT, "退出", CRect(1112, 640, 1192, 670));
}

// Builds the drawing data afresh from the analysis. IniData_FromModel needs the model pointer set
// first, and the grades and lengths below it replace what it filled in, so they cannot move above
// it.
void CSgtDlg::FillPileFromModel() {
  m_sgt.m_pData = m_pData;
  m_sgt.IniData_FromModel();
  CZM_SGT_Zhuang& z = m_sgt.m_Zhuang;
  // Every main bar of the schedule runs the pile's length less 100 mm at each end.
  for (COneSteel& s : z.m_arrSteel) {
    s.m_nGrade = m_pData->m_Zhuang.m_nZhuJinDj;
    // A pile of 15000 mm gets bars of 14800 mm that start 100 mm below the pile top.
    s.m_nExtra1 = static_cast<int>(z.m_fL - 200);
    s.m_nExtra2 = 100;
  }
  // The section height is the pile's h whatever its shape; a round pile's drawing reads its diameter only.
  z.m_fH = m_pData->m_Zhuang.m_fH * 1000;
  // The bar and stirrup texts are written in the analysis's grades as well.
  z.m_nJiBie_ZhuJin = m_pData->m_Zhuang.m_nZhuJinDj;
  z.m_nJiBie_GuJin = m_pData->m_Zhuang.m_nGuJinDj;
  // A side whose bars are those of a later schedule row takes that row's grade and size.
  for (CSteelData* side : {&z.m_sdBei, &z.m_sdMian})
    if (side->m_nIndex > 0 && side->m_nIndex < static_cast<int>(z.m_arrSteel.size())) {
      // m_nIndex counts from 0. With 3 rows in the schedule, indexes 1 and 2 take over their row's
      // grade and diameter; 0, or 3 and up, leaves the side as it was filled.
      side->m_nGrade = z.m_arrSteel[side->m_nIndex].m_nGrade;
      side->m_nDia = z.m_arrSteel[side->m_nIndex].m_nDia;
    }
  m_sgt.Get_PeiJinAs();
}

// The order matters: the pile is filled before MakePages asks its shape, and the anchor block
// before its grids keep copies of its texts.
BOOL CSgtDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The sheet is made from the analysis: no entry reads or writes a data file here.
  // "退出" is kept in the window but not offered.
  if (CWnd* quit = GetDlgItem(IDC_QUIT)) quit->ShowWindow(SW_HIDE);
  m_tab.SetMinTabWidth(20);
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"图形保存为DXF文件", IDC_SAVE_DXF}, {"图形插入到AutoCAD", ID_MENU_CAD}, {}, {"返回", ID_MENU_RETURN}}}});
  SetMenu(&menu);
  FillPileFromModel();
  CreateDxfWnd(this, &m_dxfWnd, IDC_DRAWING, 1);
  m_sgt.m_MaoSuo.m_pModel = m_pData;
  m_sgt.m_MaoSuo.IniData_FromZT();
  m_tab.InsertItem(0, "桩");
  m_tab.InsertItem(1, "锚索");
  // Type 1 makes the third tab the plate tab, any other type the wall tab. Page and MakePages go
  // by the same test, so the three must change together.
  m_tab.InsertItem(2, m_pData->m_nZhiHuType == 1 ? "板" : "墙");
  MakePages();
  // The first tab is set up by hand with the steps OnSelchangeTab takes: sheet type, page and
  // drawing.
  m_tab.SetCurSel(0);
  m_sgt.m_nSGTType = 0;
  ShowPage(0);
  Redraw();
  SetWindowText("计算结果施工图");
  capz::DressButton(m_btnReturn, this, IDC_RETURN, capz::kIconReturn);
  capz::DressButton(m_btnQuit, this, IDC_QUIT, capz::kIconQuit);
  capz::DressButton(m_btnCad, this, IDC_CAD, capz::kIconCad);
  capz::DressButton(m_btnBars, this, IDC_BARS, 0);
  return TRUE;
}

// Draws the sheet chosen by m_nSGTType into a new pen. The view is switched to it before the move
// into m_pPen destroys the former pen; the other way round the view would for a moment point at a
// freed drawing. m_pPen then keeps the sheet alive for the view and both exports.
int CSgtDlg::Redraw() {
  auto pen = std::make_unique<CPenSGT>();
  pen->SetCurStyle("HZ");
  const int drawn = m_sgt.Draw_SGT(pen.get(), 0, 0);
  m_dxfWnd.SetDxf(pen.get());
  m_pPen = std::move(pen);
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  return drawn;
}

void CSgtDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int tab = m_tab.GetCurSel();
  if (CWnd* bars = GetDlgItem(IDC_BARS)) bars->ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
  m_sgt.m_nSGTType = tab;
  Redraw();
  ShowPage(tab);
  if (result) *result = 0;
}

// Gives null for a number outside 0 to 2, such as -1 for no selection; ShowPage then hides the
// pages and shows none.
CZmPage* CSgtDlg::Page(int tab) const {
  switch (tab) {
    case 0:
      return m_pilePage.get();
    case 1:
      return m_anchorPage.get();
    case 2:
      return m_pData->m_nZhiHuType == 1 ? m_platePage.get() : m_wallPage.get();
    default:
      return nullptr;
  }
}

// The pages lie on the same area, so they are hidden before the wanted one is shown. A page not
// made for this model is null and is passed over.
void CSgtDlg::ShowPage(int tab) {
  for (CZmPage* p : {m_pilePage.get(), m_anchorPage.get(), m_platePage.get(), m_wallPage.get()})
    if (p && p->m_hWnd) p->ShowWindow(SW_HIDE);
  if (CZmPage* p = Page(tab); p && p->m_hWnd) p->ShowWindow(SW_SHOW), p->SetFocus();
}

// The grids are members of the dialog and the pages host them. Each hosted grid needs its data
// pointer and type before its page is created.
void CSgtDlg::MakePages() {
  CZM_SGT_Zhuang& z = m_sgt.m_Zhuang;
  m_back.m_pData = m_face.m_pData = m_shear.m_pData = m_pileScales.m_pData = m_roundBars.m_pData = &z;
  m_back.m_nType = 0;
  m_face.m_nType = 1;
  m_pilePage = std::make_unique<CZmPage>(32543, kPageArea);
  CZmPage& pile = *m_pilePage;
  if (z.IsRound()) {
    pile.Host(&m_roundBars, 2011, CRect(4, 4, 488, 150));
    pile.Host(&m_pileScales, 2012, CRect(4, 156, 488, 300));
  } else {
    pile.Host(&m_back, 2011, CRect(4, 4, 488, 180));
    pile.Host(&m_face, 2012, CRect(4, 186, 488, 362));
    pile.Host(&m_shear, 2013, CRect(4, 368, 488, 470));
    pile.Host(&m_pileScales, 2014, CRect(4, 476, 488, 580));
    pile.AddCommand(IDC_BAR_TABLE, "主  筋  规  格  表", CRect(4, 590, 200, 620), [this] {
      CSgtBarTableDlg dlg(&m_sgt.m_Zhuang, this);
      if (dlg.DoModal() != IDOK) return;
      m_pilePage->SendMessage(capz::kSketchUpdate, 0, 0);
      m_pilePage->UpdateGrids();
    });
  }
  pile.CreateOver(this);
  m_blockSizes.m_pData = m_blockHead.m_pData = &m_sgt.m_MaoSuo;
  m_blockSizes.m_nType = 0;
  m_blockHead.m_nType = 1;
  // Must come before the grid first fills: a grid of type 0 writes its kept copies over the
  // block's three mesh texts, and copies not yet taken would wipe them out.
  m_blockSizes.TakeLastValid();
  m_blockHead.TakeLastValid();
  m_anchorPage = std::make_unique<CZmPage>(32544, kPageArea);
  m_anchorPage->Host(&m_blockSizes, 2012, CRect(4, 4, 488, 280));
  m_anchorPage->Host(&m_blockHead, 2013, CRect(4, 286, 488, 460));
  m_anchorPage->AddFrame(IDC_CABLE_FIGURE, CRect(4, 466, 488, 626));
  m_anchorPage->CreateOver(this);
  m_figureWnd.m_crBackground = RGB(255, 255, 255);
  CreateDxfWnd(m_anchorPage.get(), &m_figureWnd, IDC_CABLE_FIGURE, 1);
  m_figure.LoadData(paths::FindNoCase(paths::FindNoCase(G_strExePath.GetString(), "wmf").GetString(), "MaoSuo.wmf").GetString());
  m_figureWnd.SetMetaFile(&m_figure);
  if (m_figureWnd.m_hWnd) m_figureWnd.All();
  // The plate page is there for every model: its bar counts follow the analysis each time.
  capz::SeedPlateBars(*m_pData, m_sgt.m_Ban.m_BanData);
  m_plateBars.m_pModel = m_plateSettings.m_pModel = m_plateScales.m_pModel = m_pData;
  m_plateBars.m_pData = m_plateSettings.m_pData = m_plateScales.m_pData = &m_sgt.m_Ban.m_BanData;
  m_platePage = std::make_unique<CZmPage>(32528, kPageArea);
  m_platePage->Host(&m_plateBars, 2063, CRect(4, 4, 488, 300));
  m_platePage->Host(&m_plateSettings, 2065, CRect(4, 306, 488, 520));
  m_platePage->CreateOver(this);
  if (m_pData->m_nZhiHuType != 1) {
    m_wallScales.m_pModel = m_wallSlab.m_pModel = m_pData;
    m_wallScales.m_pData = m_wallSlab.m_pData = &m_sgt.m_Qiang;
    m_wallScales.m_nType = 0;
    m_wallSlab.m_nType = 1;
    m_wallPage = std::make_unique<CZmPage>(32545, kPageArea);
    m_wallPage->Host(&m_wallScales, 2068, CRect(4, 4, 488, 200));
    if (m_pData->m_Qiang.m_nJiChu == 1) m_wallPage->Host(&m_wallSlab, 2069, CRect(4, 206, 488, 420));
    m_wallPage->CreateOver(this);
  }
}

LRESULT CSgtDlg::OnSketchUpdate(WPARAM, LPARAM) {
  Redraw();
  // The two anchor-block grids share the block's sizes: an edit in one shows in both.
  if (m_tab.GetCurSel() == 1 && m_anchorPage) m_anchorPage->UpdateGrids();
  return 0;
}

// The dialog changes the pile itself, so Get_PeiJinAs runs again before m_nSchemeOK is read. The
// cutting process is shown only when both sides have a scheme. Grids and sheet are refreshed last
// and so show the new result.
void CSgtDlg::OnBars() {
  CSgtPileBarDlg dlg(&m_sgt.m_Zhuang, this);
  if (dlg.DoModal() != IDOK) return;
  m_sgt.Get_PeiJinAs();
  if (dlg.m_bShowCutOff) {
    if (m_sgt.m_nSchemeOK[0] && m_sgt.m_nSchemeOK[1]) {
      CCutSteelProcessDlg process(m_pData, &m_sgt.m_CutBei, &m_sgt.m_CutMian, this);
      process.DoModal();
    } else {
      AfxMessageBox("纵筋布筋不成功，无法显示截筋过程!", MB_OK);
    }
  }
  if (m_pilePage) m_pilePage->UpdateGrids();
  SendMessage(capz::kSketchUpdate, 0, 0);
}

void CSgtDlg::OnSaveDxf() { capz::SaveSheetAs(this, m_pPen.get()); }

void CSgtDlg::OnInsertCad() { capz::InsertDrawingIntoCad(this, m_pPen.get()); }

void capz::InsertDrawingIntoCad(CWnd* owner, CPenSGT* pen) {
  if (!pen || pen->GetEntityCount() <= 0) return;
  // A folder of its own in the temporary folder, open to this user only: never a fixed name
  // that another user could have put there first.
  std::string folder = std::string(paths::TempFolder().GetString()) + "capz-sheet-XXXXXX";
  if (!mkdtemp(folder.data())) return;
  const std::string path = folder + "/sheet.dxf";
  // By the ShellExecute convention a result above 32 means success. The file is then left in
  // place, as the program that was started still has to read it.
  if (pen->Write_MemDxf_To_File(path.c_str()) && ShellExecute(owner, "open", path.c_str()) > 32) return;
  // Asked before the file is removed; afterwards a failed write and a missing program would look
  // the same.
  const bool written = access(path.c_str(), F_OK) == 0;
  unlink(path.c_str());
  rmdir(folder.c_str());
  // Nothing is said when the file could not be written, as with the system's own insertion.
  if (written) AfxMessageBox("本机没有安装可以打开DXF图形文件的程序，请用\"图形保存为DXF文件\"保存后查看。", MB_OK);
}

void capz::SaveSheetAs(CWnd* owner, CPenSGT* pen) {
  CFileDialog dlg(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "AutoCAD交换文件(*.DXF)|*.DXF||", owner);
  if (dlg.DoModal() != IDOK) return;
  CString path = dlg.GetPathName();
  // The search for a dot starts at the last slash, so one in a folder name does not count:
  // "/jobs.v2/sheet" gets ".dxf", "/jobs/sheet.dxf" stays. Without a slash ReverseFind gives -1,
  // which max turns into 0.
  if (path.Find('.', std::max(0, path.ReverseFind('/'))) < 0) path += ".dxf";
  if (pen && pen->GetEntityCount() > 0) pen->Write_MemDxf_To_File(path);
}
