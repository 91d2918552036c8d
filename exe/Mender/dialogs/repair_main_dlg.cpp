/*
 * Runs the dialog that edits, draws and calculates one repair item, which the caller owns and
 * which must outlive it. Six tabbed pages share that item, and the tables on them report edits by
 * notices that lead to the sketch being redrawn. The description box is different: its text stays
 * in m_strTitle until TakeControls copies it, so commands that save, calculate or leave call that
 * first. A calculation writes the report book through CalculateRepairBook, opens the results in
 * the main window's views and closes the dialog.
 */
#include "dialogs/RepairMainDlg.h"

#include "dialogs/DxfUnitDlg.h"
#include "dialogs/RepairPictures.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>
#include <filesystem>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "framework/calculation.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "mender/repair_calc.h"
#include "mender/repair_draw.h"
#include "mender/repair_limits.h"
#include "mfc/msgbox.h"

BEGIN_MESSAGE_MAP(CRepairMainDlg, CDialog)
ON_BN_CLICKED(CRepairMainDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CRepairMainDlg::IDC_RETURN, OnReturn)
ON_COMMAND(CRepairMainDlg::IDC_IMPORT_DXF, OnImportDxf)
ON_COMMAND(CRepairMainDlg::IDC_READ, OnReadFile)
ON_COMMAND(CRepairMainDlg::IDC_SAVE, OnSaveFile)
ON_COMMAND(CRepairMainDlg::IDC_SHOW_SKETCH, OnShowSketch)
ON_COMMAND(CRepairMainDlg::IDC_SHOW_REPORT, OnShowReport)
ON_COMMAND(CRepairMainDlg::IDC_TEMPLATE, OnAddTemplate)
ON_MESSAGE(repair_grid::kSketchChanged, OnSketchChanged)
ON_MESSAGE(repair_grid::kDataChanged, OnDataChanged)
ON_NOTIFY(TCN_SELCHANGE, CRepairMainDlg::IDC_TAB, OnSelchangeTab)
END_MESSAGE_MAP()

namespace mender {
// Returns 1 when the finished book is in place and 0 on any failure. The folder must end with a
// separator, because the file name is appended directly.
int CalculateRepairBook(CRepairItem& item, const std::string& folder) {
  if (folder.empty()) return 0;
  CRepairCalc calc;
  if (!RunRepairCalculation(item, folder, calc)) return 0;
  const std::string book = folder + item.GetRtfFileName(0).GetString();
  // The RTF is built beside the book and renamed over it, so a failed conversion never leaves a
  // half-written RTF under the book's name. The rename runs only once Close has succeeded.
  const std::string temp = book + ".rtf.part";
  CRTF rtf;
  const bool ok = rtf.Open(temp.c_str()) && rtf.TransInTextFile(book.c_str()) && rtf.Close();
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, book, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    tell_error1(301, "计算书文件写不进 : %s", book.c_str());
    return 0;
  }
  return 1;
}
}  // namespace mender

// An empty baseName means that the item keeps the base name it already has for its result files.
CRepairMainDlg::CRepairMainDlg(CRepairItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_base(baseName) {}

CRepairMainDlg::~CRepairMainDlg() = default;

namespace {
// Under the tabs, right of the sketch.
const CRect kPageArea(384, 48, 1100, 468);
}  // namespace

// This order is the tab order. ShowPage, m_nPage and the choice of picture all use the index into
// it, so a page moved here also needs its picture mapping checked.
std::array<CRepairPage*, CRepairMainDlg::kPages> CRepairMainDlg::Pages() {
  return {&m_controlPage, &m_slipPage, &m_slopePage, &m_pilePage, &m_bermPage, &m_cutPage};
}

void CRepairMainDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "边坡滑坍抢修计算";
  l.absolute = true;
  l.size = CSize(1112, 520);
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(12, 14, 52, 36));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(56, 12, 372, 36));
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 44, 372, 296));
  l.Place(CtlKind::Button, IDC_PICTURE, "", CRect(12, 302, 372, 468));
  // These four share their ids with menu entries. OnInitDialog hides them, so their tiny
  // rectangles are never seen.
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_SHOW_SKETCH, IDC_SHOW_REPORT}) l.Place(CtlKind::Button, id, "", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(384, 12, 1100, 42));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(910, 480, 1000, 508));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(1010, 480, 1100, 508));
}

void CRepairMainDlg::BuildMenu() {
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", IDC_READ},
                   {"数据存盘到文件", IDC_SAVE},
                   {"查看计算图形结果", IDC_SHOW_SKETCH},
                   {"查看计算报表结果", IDC_SHOW_REPORT},
                   {"计算", IDC_CALC},
                   {"将此例题加入模板库", IDC_TEMPLATE},
                   {"读入DXF文件自动形成滑面、坡面和水面数据...", IDC_IMPORT_DXF},
                   {"返回", IDC_RETURN}}}});
  SetMenu(&menu);
}

QAction* CRepairMainDlg::MenuAction(UINT id) const { return FindMenuAction(id); }

// The sketch window is handed a plain pointer to the drawing that m_pSketch owns, so it is told to
// let go before the window is taken down.
BOOL CRepairMainDlg::DestroyWindow() {
  m_sketchWnd.SetDxf(nullptr);
  return CDialog::DestroyWindow();
}

void CRepairMainDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strTitle);
}

BOOL CRepairMainDlg::OnInitDialog() {
  // A new item's description starts as the name the project's item list gives it.
  m_strTitle = m_item.m_strTitle.IsEmpty() ? m_item.m_strName : m_item.m_strTitle;
  // The base call runs DoDataExchange, which puts m_strTitle in the edit box and attaches m_tab.
  // The title must be set before it, and the tab control can be used only after it.
  CDialog::OnInitDialog();
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_SHOW_SKETCH, IDC_SHOW_REPORT})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  m_tab.SetMinTabWidth(5);
  CreateDxfWnd(this, &m_sketchWnd, IDC_SKETCH, SW_SHOW);
  // Each page gets its item before its window is created, so that its tables have data to read
  // from the start. The tabs are added in the same loop, which keeps their order equal to that of
  // Pages().
  for (CRepairPage* page : Pages()) {
    page->m_pItem = &m_item;
    page->CreateOver(this, kPageArea);
    m_tab.InsertItem(m_tab.GetItemCount(), page->Title());
  }
  ShowPage(0);
  UpdateSketch();
  // Last, so that the pages placed above move down with the rest.
  BuildMenu();
  return TRUE;
}

// Called for a tab click and from code alike. The tab control is moved only if it shows another
// page, and an index outside the pages, such as -1 for no selection, leaves the current page in
// front.
void CRepairMainDlg::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  m_nPage = page;
  for (CRepairPage* p : Pages()) p->ShowWindow(SW_HIDE);
  CRepairPage* front = Pages()[size_t(page)];
  front->ShowWindow(SW_SHOW);
  front->SetFocus();
  if (m_tab.m_hWnd && m_tab.GetCurSel() != page) m_tab.SetCurSel(page);
}

void CRepairMainDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_tab.GetCurSel());
  // The page in front shows what the other pages' edits made of the item.
  Pages()[size_t(m_nPage)]->RefreshAll();
  UpdateSketch();
  if (result) *result = 0;
}

void CRepairMainDlg::RefreshAll() {
  for (CRepairPage* p : Pages()) p->RefreshAll();
}

// The notice's parameter tells which page has tables depending on the edit; only kRefreshSlopePage
// is acted on here. The sketch is redrawn for any parameter.
LRESULT CRepairMainDlg::OnDataChanged(WPARAM param, LPARAM) {
  if (param == kRefreshSlopePage) m_slopePage.RefreshAll();
  UpdateSketch();
  return 0;
}

LRESULT CRepairMainDlg::OnSketchChanged(WPARAM, LPARAM) {
  UpdateSketch();
  return 0;
}

// The window receives the new drawing before the move into m_pSketch frees the old one. In the
// reverse order it would briefly point at a deleted drawing.
void CRepairMainDlg::UpdateSketch() {
  auto sketch = std::make_unique<CBase_SGT>();
  DrawRepairSketch(m_item, *sketch);
  m_sketchWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  if (m_sketchWnd.m_hWnd) m_sketchWnd.All();
  UpdatePicture();
}

void CRepairMainDlg::UpdatePicture() {
  CWnd* w = GetDlgItem(IDC_PICTURE);
  auto* button = w ? qobject_cast<QPushButton*>(w->GetSafeHwnd()) : nullptr;
  if (!button) return;
  m_nPicture = repair_pictures::PictureOfPage(m_nPage);
  const QSize size = button->size() - QSize(8, 8);
  // The picture leaves 8 pixels of the button free in each direction. If the button has no usable
  // size yet, the size from the layout is used: 360 by 166 less 8 gives 352 by 158.
  const QImage image = repair_pictures::PictureImage(m_nPicture, size.isValid() && !size.isEmpty() ? size : QSize(352, 158));
  button->setIcon(QIcon(QPixmap::fromImage(image)));
  button->setIconSize(image.size());
  button->setFlat(true);
}

// On failure the item is left unchanged and the caller must stop.
bool CRepairMainDlg::TakeControls() {
  if (!UpdateData(TRUE)) return false;
  m_item.m_strTitle = m_strTitle;
  return true;
}

namespace {
constexpr const char* kItemFilter = "边坡滑坍抢修计算数据文件(*.MQ)|*.MQ||";

// Returns an empty path when the user cancels, which both callers take as nothing to do.
CString AskItemFile(BOOL open, CWnd* owner) {
  CFileDialog dlg(open, "MQ", "*.MQ", open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  kItemFilter, owner);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}
}  // namespace

void CRepairMainDlg::OnReadFile() {
  const CString path = AskItemFile(TRUE, this);
  // Loading replaces the whole item, so the name and the base name are copied first.
  if (path.IsEmpty()) return;
  // The item read from a file stays the project's item: its name and result files are kept.
  const CString name = m_item.m_strName, base = m_item.m_strBaseName;
  std::string p = path.GetString();
  if (!m_item.LoadData(p.data())) {
    const CString why = m_item.m_strLoadError;
    AfxMessageBox("数据文件读不出 : " + path + (why.IsEmpty() ? CString("") : "\n" + why), MB_OK | MB_ICONWARNING);
    return;
  }
  // The dialog's own base name wins over the copied one when it is not empty.
  m_item.SetFileName(m_base.empty() ? base : CString(m_base.c_str()));
  m_item.m_strName = name;
  m_strTitle = m_item.m_strTitle.IsEmpty() ? name : m_item.m_strTitle;
  UpdateData(FALSE);
  RefreshAll();
  UpdateSketch();
}

void CRepairMainDlg::OnSaveFile() {
  const CString path = AskItemFile(FALSE, this);
  // The path is asked for first, so a cancelled file dialog leaves the item's description
  // untouched.
  if (path.IsEmpty() || !TakeControls()) return;
  const CString name = m_item.m_strName, base = m_item.m_strBaseName;
  std::string p = path.GetString();
  const int saved = m_item.SaveData(p.data());
  // The names are put back whether or not the save succeeded, so later results still go to the
  // project's files and not to names taken from the exported file.
  m_item.SetFileName(m_base.empty() ? base : CString(m_base.c_str()));
  m_item.m_strName = name;
  if (!saved) AfxMessageBox("数据文件写不进 : " + path, MB_OK | MB_ICONWARNING);
}

void CRepairMainDlg::OnShowSketch() {
  if (!TakeControls()) return;
  EndDialog(IDOK);
  ShowItemDrawing(&m_item);
}

// Opens the book of the last calculation and leaves the dialog open; edits made since then are not
// in it.
void CRepairMainDlg::OnShowReport() {
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
}

void CRepairMainDlg::OnAddTemplate() {
  if (!TakeControls()) return;
  if (CBaseMFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(0);
}

// The Enter key closes nothing: an edit of a grid ends with it.
void CRepairMainDlg::OnOK() {}

void CRepairMainDlg::OnReturn() {
  if (!TakeControls()) return;
  EndDialog(IDOK);
}

void CRepairMainDlg::OnCalculate() {
  if (!TakeControls()) return;
  if (!m_base.empty()) m_item.SetFileName(m_base.c_str());
  tell_error(-8899, "");
  // The new book and drawings replace the item's previous ones only as a whole set.
  CItemCalculation calc;
  // Uses the same choice of base name as the rest of the dialog, so that the results are handled
  // under the names the item will write.
  calc.baseName = m_base.empty() ? m_item.m_strBaseName.GetString() : m_base.c_str();
  calc.dialog = this;
  calc.limits = [this] { return mender::RepairLimits(m_item); };
  const bool done = CalculateItemResults(calc, [this] {
    // The work path is read when the callback runs, and a missing separator is added for
    // CalculateRepairBook: "/work" becomes "/work/". An empty work path counts as a failed
    // calculation.
    std::string folder = G_strWorkPath.GetString();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return !G_strWorkPath.IsEmpty() && mender::CalculateRepairBook(m_item, folder) == 1;
  });
  // After a failure the dialog stays open with the input as it was, ready to be corrected.
  if (!done) return;
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_item.GetDxfFileName(0));
  // The result 0 tells a completed calculation from OnReturn and OnShowSketch, which end with
  // IDOK.
  EndDialog(0);
}

// The item is not touched until the user has agreed, picked a file and given the drawing unit;
// cancelling at any of these steps changes nothing.
void CRepairMainDlg::OnImportDxf() {
  static constexpr const char* kHowTo =
      "注意：\n    应用此功能可读入 DXF 文件形成滑面线、坡面线、水面线。\n按以下步骤操作即可：\n"
      "  1.在AutoCAD中将滑面线、坡面线、水面线用pline命令分别画出,\n"
      "即画出三条多义线(最好以米为单位画，其他单位请记住绘制的单位)。\n在绘制时，请从左向右绘制相应的三根线。\n"
      "  2.为了区别这三条线，分别将滑面线颜色设置为yellow(黄色)，坡\n面线颜色设置为green(绿色)，水面线颜色设置为blue(蓝色)。\n"
      "  3.在AutoCAD中运行DXFOUT命令，将此图存为DXF文件。\n  4.运行此命令读入DXF文件。\n\n\n\n是否现在就读入？";
  if (AfxMessageBox(kHowTo, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  CFileDialog file(TRUE, "DXF", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "AutoCAD交换文件(*.DXF)|*.DXF||", this);
  if (file.DoModal() != IDOK) return;
  CDxfUnitDlg unit(this);
  if (unit.DoModal() != IDOK) return;
  CString error;
  // The unit's scale goes in with the file. On success every page is refreshed, since the imported
  // lines can change segment counts as well as values.
  if (!mender::ImportRepairLines(m_item, file.GetPathName().GetString(), unit.m_fBiLi, error)) {
    AfxMessageBox(error, MB_OK | MB_ICONWARNING);
    return;
  }
  RefreshAll();
  UpdateSketch();
}

// Blocks until the dialog closes and passes on its end code. The item is edited in place, so
// changes made in the tables remain whatever the code is.
int RunRepairMainDialog(CRepairItem& item, const std::string& baseName, CWnd* owner) {
  CRepairMainDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
