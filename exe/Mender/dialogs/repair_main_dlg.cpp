#include "dialogs/RepairMainDlg.h"

#include "dialogs/DxfUnitDlg.h"

#include <cstdio>
#include <filesystem>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "framework/resultstaging.h"
#include "framework/views.h"
#include "mender/repair_calc.h"
#include "mender/repair_draw.h"
#include "mfc/msgbox.h"

BEGIN_MESSAGE_MAP(CRepairMainDlg, CDialog)
ON_BN_CLICKED(CRepairMainDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CRepairMainDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CRepairMainDlg::IDC_IMPORT_DXF, OnImportDxf)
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

void CRepairMainDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "滑坡抢修计算";
  l.absolute = true;
  l.size = CSize(740, 520);
  l.Place(CtlKind::Static, IDC_STATIC, "项目说明", CRect(12, 14, 80, 34));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(84, 12, 728, 36));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(12, 44, 728, 74));
  l.Place(CtlKind::Frame, IDC_GRID_CONTROL, "", CRect(12, 78, 366, 468));
  l.Place(CtlKind::Frame, IDC_GRID_BASIC, "", CRect(374, 78, 728, 468));
  l.Place(CtlKind::Frame, IDC_GRID_SLIP_COUNT, "", CRect(12, 78, 366, 104));
  l.Place(CtlKind::Frame, IDC_GRID_SLIP, "", CRect(12, 112, 366, 468));
  l.Place(CtlKind::Frame, IDC_GRID_WATER_COUNT, "", CRect(374, 78, 728, 144));
  l.Place(CtlKind::Frame, IDC_GRID_WATER, "", CRect(374, 152, 728, 468));
  l.Place(CtlKind::Frame, IDC_GRID_SLOPE_COUNT, "", CRect(12, 78, 366, 124));
  l.Place(CtlKind::Frame, IDC_GRID_SLOPE, "", CRect(12, 132, 366, 468));
  l.Place(CtlKind::Frame, IDC_GRID_FORCE, "", CRect(374, 78, 728, 468));
  l.Place(CtlKind::Frame, IDC_GRID_BERM, "", CRect(12, 78, 366, 468));
  l.Place(CtlKind::Frame, IDC_GRID_CUT, "", CRect(12, 78, 366, 468));
  l.Place(CtlKind::Frame, IDC_GRID_CUT_LINE, "", CRect(374, 78, 728, 468));
  l.Place(CtlKind::Button, IDC_IMPORT_DXF, "读入DXF...", CRect(12, 480, 122, 508));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(538, 480, 628, 508));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(638, 480, 728, 508));
}

void CRepairMainDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strTitle);
}

BOOL CRepairMainDlg::OnInitDialog() {
  // A new item's description starts as the name the project's item list gives it.
  m_strTitle = m_item.m_strTitle.IsEmpty() ? m_item.m_strName : m_item.m_strTitle;
  CDialog::OnInitDialog();
  for (int p = 0; p < kPages; ++p) m_tab.InsertItem(p, kPageNames[p]);
  for (CRepairParamTable* t : {static_cast<CRepairParamTable*>(&m_controlModel), static_cast<CRepairParamTable*>(&m_basicModel),
                                static_cast<CRepairParamTable*>(&m_slipCountModel),
                                static_cast<CRepairParamTable*>(&m_waterCountModel),
                                static_cast<CRepairParamTable*>(&m_slopeCountModel),
                                static_cast<CRepairParamTable*>(&m_bermModel), static_cast<CRepairParamTable*>(&m_cutModel)})
    t->m_pItem = &m_item;
  for (CRepairListTable* t : {static_cast<CRepairListTable*>(&m_slipModel), static_cast<CRepairListTable*>(&m_waterModel),
                              static_cast<CRepairListTable*>(&m_slopeModel), static_cast<CRepairListTable*>(&m_forceModel),
                              static_cast<CRepairListTable*>(&m_cutLineModel)})
    t->m_pItem = &m_item;
  const std::pair<CTableWnd*, UINT> grids[] = {
      {&m_gridControl, IDC_GRID_CONTROL},       {&m_gridBasic, IDC_GRID_BASIC},     {&m_gridSlipCount, IDC_GRID_SLIP_COUNT},
      {&m_gridSlip, IDC_GRID_SLIP},             {&m_gridWaterCount, IDC_GRID_WATER_COUNT},
      {&m_gridWater, IDC_GRID_WATER},           {&m_gridSlopeCount, IDC_GRID_SLOPE_COUNT},
      {&m_gridSlope, IDC_GRID_SLOPE},           {&m_gridForce, IDC_GRID_FORCE},
      {&m_gridBerm, IDC_GRID_BERM},             {&m_gridCut, IDC_GRID_CUT},         {&m_gridCutLine, IDC_GRID_CUT_LINE}};
  for (const auto& [grid, id] : grids) CreateEasyTable(this, grid, id, 5);
  ShowPage(0);
  return TRUE;
}

std::vector<CTableWnd*> CRepairMainDlg::PageGrids(int page) {
  switch (page) {
    case 0: return {&m_gridControl, &m_gridBasic};
    case 1: return {&m_gridSlipCount, &m_gridSlip, &m_gridWaterCount, &m_gridWater};
    case 2: return {&m_gridSlopeCount, &m_gridSlope, &m_gridForce};
    case 3: return {&m_gridBerm};
    case 4: return {&m_gridCut, &m_gridCutLine};
    default: return {};
  }
}

void CRepairMainDlg::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  m_nPage = page;
  for (int p = 0; p < kPages; ++p)
    for (CTableWnd* g : PageGrids(p)) g->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
}

void CRepairMainDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_tab.GetCurSel());
  for (CTableWnd* g : PageGrids(m_nPage)) g->UpdateTable();
  if (result) *result = 0;
}

LRESULT CRepairMainDlg::OnDataChanged(WPARAM, LPARAM) {
  // The tables show each other's rows ("---" and locks follow the target, row counts follow the counts).
  for (int p = 0; p < kPages; ++p)
    for (CTableWnd* g : PageGrids(p)) g->UpdateTable();
  return 0;
}

// The Enter key closes nothing: an edit of a grid ends with it.
void CRepairMainDlg::OnOK() {}

void CRepairMainDlg::OnReturn() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strTitle = m_strTitle;
  EndDialog(IDOK);
}

void CRepairMainDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strTitle = m_strTitle;
  if (!m_base.empty()) m_item.SetFileName(m_base.c_str());
  tell_error(-8899, "");
  int r = 0;
  {
    // The new book and drawings replace the item's previous ones only as a whole set.
    CResultStaging staging(m_base.empty() ? m_item.m_strBaseName.GetString() : m_base.c_str());
    std::string folder = G_strWorkPath.GetString();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    r = G_strWorkPath.IsEmpty() ? 0 : mender::CalculateRepairBook(m_item, folder);
    if (r && staging.Active() && !staging.Commit()) r = -2;
  }
  if (r == -2) AfxMessageBox("计算书写不进工作目录!", MB_OK | MB_ICONWARNING);
  if (r != 1) {
    tell_error(0, "");  // the reason stands in the message window
    return;
  }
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
  OnDataChanged(1, 0);
}

int RunRepairMainDialog(CRepairItem& item, const std::string& baseName, CWnd* owner) {
  CRepairMainDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
