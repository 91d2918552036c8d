#include "dialogs/RepairMainDlg.h"

#include "dialogs/DxfUnitDlg.h"
#include "dialogs/PileKindDlg.h"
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
ON_BN_CLICKED(CRepairMainDlg::IDC_PILE_KINDS, OnPileKinds)
ON_MESSAGE(repair_grid::kSketchChanged, OnSketchChanged)
ON_MESSAGE(repair_grid::kDataChanged, OnDataChanged)
ON_NOTIFY(TCN_SELCHANGE, CRepairMainDlg::IDC_TAB, OnSelchangeTab)
END_MESSAGE_MAP()

namespace mender {
int CalculateRepairBook(CRepairItem& item, const std::string& folder) {
  if (folder.empty()) return 0;
  CRepairCalc calc;
  if (!RunRepairCalculation(item, folder, calc)) return 0;
  const std::string book = folder + item.GetRtfFileName(0).GetString();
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

CRepairMainDlg::CRepairMainDlg(CRepairItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_base(baseName) {}

CRepairMainDlg::~CRepairMainDlg() = default;

void CRepairMainDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "边坡滑坍抢修计算";
  l.absolute = true;
  l.size = CSize(1112, 520);
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(12, 14, 52, 36));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(56, 12, 372, 36));
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 44, 372, 296));
  l.Place(CtlKind::Button, IDC_PICTURE, "", CRect(12, 302, 372, 468));
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_SHOW_SKETCH, IDC_SHOW_REPORT}) l.Place(CtlKind::Button, id, "", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(384, 12, 1100, 42));
  // The pages share the area right of the sketch: a left and a right column.
  const int left = 384, mid = 738, right = 746, end = 1100, top = 48, bottom = 468;
  l.Place(CtlKind::Frame, IDC_GRID_CONTROL, "", CRect(left, top, mid, bottom));
  l.Place(CtlKind::Frame, IDC_GRID_BASIC, "", CRect(right, top, end, bottom));
  l.Place(CtlKind::Frame, IDC_GRID_SLIP_COUNT, "", CRect(left, top, mid, top + 26));
  l.Place(CtlKind::Frame, IDC_GRID_SLIP, "", CRect(left, top + 34, mid, bottom));
  l.Place(CtlKind::Frame, IDC_GRID_WATER_COUNT, "", CRect(right, top, end, top + 66));
  l.Place(CtlKind::Frame, IDC_GRID_WATER, "", CRect(right, top + 74, end, bottom));
  // The slope list has a column more than the force list beside it: it takes
  // the room its headings need, so that none is cut at the frame's edge.
  const int slopeMid = left + 404;
  l.Place(CtlKind::Frame, IDC_GRID_SLOPE_COUNT, "", CRect(left, top, slopeMid, top + 46));
  l.Place(CtlKind::Frame, IDC_GRID_SLOPE, "", CRect(left, top + 54, slopeMid, bottom));
  l.Place(CtlKind::Frame, IDC_GRID_FORCE, "", CRect(slopeMid + 8, top, end, bottom));
  l.Place(CtlKind::Frame, IDC_GRID_PILE, "", CRect(left, top, mid, top + 300));
  l.Place(CtlKind::Button, IDC_PILE_KINDS, "桩身参数", CRect(left, top + 310, left + 110, top + 338));
  l.Place(CtlKind::Frame, IDC_GRID_SOIL, "", CRect(right, top, end, top + 230));
  l.Place(CtlKind::Frame, IDC_GRID_ROW_FACTOR, "", CRect(right, top + 238, right + 230, bottom));
  l.Place(CtlKind::Frame, IDC_GRID_BERM, "", CRect(left, top, mid, bottom));
  l.Place(CtlKind::Frame, IDC_GRID_CUT, "", CRect(left, top, mid, bottom));
  l.Place(CtlKind::Frame, IDC_GRID_CUT_LINE, "", CRect(right, top, end, bottom));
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
  CDialog::OnInitDialog();
  BuildMenu();
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_SHOW_SKETCH, IDC_SHOW_REPORT})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  for (int p = 0; p < kPages; ++p) m_tab.InsertItem(p, kPageNames[p]);
  for (CRepairParamTable* t : {static_cast<CRepairParamTable*>(&m_controlModel), static_cast<CRepairParamTable*>(&m_basicModel),
                                static_cast<CRepairParamTable*>(&m_slipCountModel),
                                static_cast<CRepairParamTable*>(&m_waterCountModel),
                                static_cast<CRepairParamTable*>(&m_slopeCountModel),
                                static_cast<CRepairParamTable*>(&m_bermModel), static_cast<CRepairParamTable*>(&m_cutModel),
                                static_cast<CRepairParamTable*>(&m_pileModel)})
    t->m_pItem = &m_item;
  for (CRepairListTable* t : {static_cast<CRepairListTable*>(&m_slipModel), static_cast<CRepairListTable*>(&m_waterModel),
                              static_cast<CRepairListTable*>(&m_slopeModel), static_cast<CRepairListTable*>(&m_forceModel),
                              static_cast<CRepairListTable*>(&m_cutLineModel), static_cast<CRepairListTable*>(&m_soilModel),
                              static_cast<CRepairListTable*>(&m_rowFactorModel)})
    t->m_pItem = &m_item;
  const std::pair<CTableWnd*, UINT> grids[] = {
      {&m_gridControl, IDC_GRID_CONTROL},       {&m_gridBasic, IDC_GRID_BASIC},     {&m_gridSlipCount, IDC_GRID_SLIP_COUNT},
      {&m_gridSlip, IDC_GRID_SLIP},             {&m_gridWaterCount, IDC_GRID_WATER_COUNT},
      {&m_gridWater, IDC_GRID_WATER},           {&m_gridSlopeCount, IDC_GRID_SLOPE_COUNT},
      {&m_gridSlope, IDC_GRID_SLOPE},           {&m_gridForce, IDC_GRID_FORCE},
      {&m_gridBerm, IDC_GRID_BERM},             {&m_gridCut, IDC_GRID_CUT},         {&m_gridCutLine, IDC_GRID_CUT_LINE},
      {&m_gridPile, IDC_GRID_PILE},             {&m_gridSoil, IDC_GRID_SOIL},       {&m_gridRowFactor, IDC_GRID_ROW_FACTOR}};
  for (const auto& [grid, id] : grids) CreateEasyTable(this, grid, id, 5);
  CreateDxfWnd(this, &m_sketchWnd, IDC_SKETCH, SW_SHOW);
  ShowPage(0);
  UpdateSketch();
  return TRUE;
}

std::vector<CTableWnd*> CRepairMainDlg::PageGrids(int page) {
  switch (page) {
    case 0: return {&m_gridControl, &m_gridBasic};
    case 1: return {&m_gridSlipCount, &m_gridSlip, &m_gridWaterCount, &m_gridWater};
    case 2: return {&m_gridSlopeCount, &m_gridSlope, &m_gridForce};
    case 3: return {&m_gridPile, &m_gridSoil, &m_gridRowFactor};
    case 4: return {&m_gridBerm};
    case 5: return {&m_gridCut, &m_gridCutLine};
    default: return {};
  }
}

void CRepairMainDlg::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  m_nPage = page;
  for (int p = 0; p < kPages; ++p)
    for (CTableWnd* g : PageGrids(p)) g->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  if (CWnd* b = GetDlgItem(IDC_PILE_KINDS)) b->ShowWindow(page == kPilePage ? SW_SHOW : SW_HIDE);
  if (m_tab.m_hWnd && m_tab.GetCurSel() != page) m_tab.SetCurSel(page);
}

void CRepairMainDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_tab.GetCurSel());
  for (CTableWnd* g : PageGrids(m_nPage)) g->UpdateTable();
  UpdateSketch();
  if (result) *result = 0;
}

void CRepairMainDlg::RefreshAll() {
  for (int p = 0; p < kPages; ++p)
    for (CTableWnd* g : PageGrids(p)) g->UpdateTable();
}

LRESULT CRepairMainDlg::OnDataChanged(WPARAM, LPARAM) {
  // The tables show each other's rows ("---" and locks follow the target, row counts follow the counts).
  RefreshAll();
  UpdateSketch();
  return 0;
}

LRESULT CRepairMainDlg::OnSketchChanged(WPARAM, LPARAM) {
  UpdateSketch();
  return 0;
}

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
  const QImage image = repair_pictures::PictureImage(m_nPicture, size.isValid() && !size.isEmpty() ? size : QSize(352, 158));
  button->setIcon(QIcon(QPixmap::fromImage(image)));
  button->setIconSize(image.size());
  button->setFlat(true);
}

bool CRepairMainDlg::TakeControls() {
  if (!UpdateData(TRUE)) return false;
  m_item.m_strTitle = m_strTitle;
  return true;
}

namespace {
constexpr const char* kItemFilter = "边坡滑坍抢修计算数据文件(*.MQ)|*.MQ||";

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
  if (path.IsEmpty()) return;
  // The item read from a file stays the project's item: its name and result files are kept.
  const CString name = m_item.m_strName, base = m_item.m_strBaseName;
  std::string p = path.GetString();
  if (!m_item.LoadData(p.data())) {
    AfxMessageBox("数据文件读不出 : " + path, MB_OK | MB_ICONWARNING);
    return;
  }
  m_item.SetFileName(m_base.empty() ? base : CString(m_base.c_str()));
  m_item.m_strName = name;
  m_strTitle = m_item.m_strTitle.IsEmpty() ? name : m_item.m_strTitle;
  UpdateData(FALSE);
  RefreshAll();
  UpdateSketch();
}

void CRepairMainDlg::OnSaveFile() {
  const CString path = AskItemFile(FALSE, this);
  if (path.IsEmpty() || !TakeControls()) return;
  const CString name = m_item.m_strName, base = m_item.m_strBaseName;
  std::string p = path.GetString();
  const int saved = m_item.SaveData(p.data());
  m_item.SetFileName(m_base.empty() ? base : CString(m_base.c_str()));
  m_item.m_strName = name;
  if (!saved) AfxMessageBox("数据文件写不进 : " + path, MB_OK | MB_ICONWARNING);
}

void CRepairMainDlg::OnShowSketch() {
  if (!TakeControls()) return;
  EndDialog(IDOK);
  ShowItemDrawing(&m_item);
}

void CRepairMainDlg::OnShowReport() {
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
}

void CRepairMainDlg::OnAddTemplate() {
  if (!TakeControls()) return;
  if (CMainFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(0);
}

void CRepairMainDlg::OnPileKinds() {
  if (!m_item.m_nYouZhuang) {
    AfxMessageBox("不采用桩 !", MB_OK);
    return;
  }
  // The pile design chooses among candidate kinds; every other calculation uses kind 1.
  if (mender::PileDesign(m_item)) {
    CRepairPileKindsDlg dlg(m_item, this);
    dlg.DoModal();
  } else {
    CRepairPileDlg dlg(m_item, this);
    dlg.DoModal();
  }
  UpdateSketch();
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
  calc.baseName = m_base.empty() ? m_item.m_strBaseName.GetString() : m_base.c_str();
  calc.dialog = this;
  const bool done = CalculateItemResults(calc, [this] {
    std::string folder = G_strWorkPath.GetString();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return !G_strWorkPath.IsEmpty() && mender::CalculateRepairBook(m_item, folder) == 1;
  });
  if (!done) return;
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_item.GetDxfFileName(0));
  EndDialog(0);
}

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
  if (!mender::ImportRepairLines(m_item, file.GetPathName().GetString(), unit.m_fBiLi, error)) {
    AfxMessageBox(error, MB_OK | MB_ICONWARNING);
    return;
  }
  RefreshAll();
  UpdateSketch();
}

int RunRepairMainDialog(CRepairItem& item, const std::string& baseName, CWnd* owner) {
  CRepairMainDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
