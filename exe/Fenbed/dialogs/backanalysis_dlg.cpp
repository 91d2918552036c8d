// The settlement back-analysis window.
#include "dialogs/BackAnalysisDlg.h"

#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"

namespace {

constexpr const char* kFilter = "沉降观测数据文件(*.FAN)|*.FAN||";


}  // namespace

void CWindowObservationTable::DealChangeData(int hang, int lie, CString str) {
  CommitScope scope(this);
  CObservationTable::DealChangeData(hang, lie, str);
  Notify(WM_TABLE_CHANGED, 0, 0);
}

BEGIN_MESSAGE_MAP(CBackAnalysisDlg, CDialog)
ON_COMMAND(CBackAnalysisDlg::ID_READ_DATA, OnReadData)
ON_COMMAND(CBackAnalysisDlg::ID_SAVE_DATA, OnSaveData)
ON_COMMAND(CBackAnalysisDlg::ID_REMOVE_WORST, OnRemoveWorst)
ON_COMMAND(CBackAnalysisDlg::IDC_RETURN, OnReturn)
ON_EN_KILLFOCUS(CBackAnalysisDlg::IDC_DESCRIPTION, OnKillfocusDescription)
ON_MESSAGE(WM_TABLE_REFRESH, OnTableRefresh)
ON_MESSAGE(WM_TABLE_CHANGED, OnTableChanged)
END_MESSAGE_MAP()

CBackAnalysisDlg::CBackAnalysisDlg(CWnd* parent) : CDialog(IDD, parent) {}

CBackAnalysisDlg::~CBackAnalysisDlg() {
  m_DrawWnd.SetDxf(nullptr);
  delete m_pDrawing;
}

void CBackAnalysisDlg::BuildLayout(CDialogLayout& l) {
  l.caption = kCaption;
  l.absolute = true;
  l.size = CSize(716, 494);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(4, 4, 424, 444));
  l.Place(CtlKind::Frame, IDC_METHOD, "", CRect(430, 4, 712, 204));
  l.Place(CtlKind::Frame, IDC_OBSERVATIONS, "", CRect(430, 208, 712, 444));
  l.Place(CtlKind::Static, IDC_LABEL, "说明", CRect(8, 458, 44, 480));
  l.Place(CtlKind::Edit, IDC_DESCRIPTION, "", CRect(48, 455, 424, 483), ES_AUTOHSCROLL);
  l.Place(CtlKind::Button, IDOK, "计算", CRect(500, 454, 596, 486));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(612, 454, 708, 486));
  // Escape still closes the window through it; it is never shown.
  l.Place(CtlKind::Button, IDCANCEL, "Cancel", CRect(0, 0, 1, 1), WS_DISABLED);
}

void CBackAnalysisDlg::BuildMenu() {
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", ID_READ_DATA},
                   {"数据存盘到文件", ID_SAVE_DATA},
                   {},
                   {"排除误差最大点(排除误差>3倍标准偏差的点)", ID_REMOVE_WORST},
                   {},
                   {"返回", IDC_RETURN}}}});
  SetMenu(&menu);
}

QAction* CBackAnalysisDlg::MenuAction(UINT id) const { return FindMenuAction(id); }

BOOL CBackAnalysisDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  BuildMenu();
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
  SetDefID(IDC_RETURN);
  CreateDxfWnd(this, &m_DrawWnd, IDC_DRAWING, SW_SHOW);
  m_ObservationTable.m_pData = m_pData;
  m_MethodTable.m_pData = m_pData;
  CreateEasyTable(this, &m_ObservationTable, IDC_OBSERVATIONS, 5);
  CreateEasyTable(this, &m_MethodTable, IDC_METHOD, 5);
  Refresh();
  Redraw();
  if (m_pData) m_strDescription = m_pData->m_strExampleName;
  UpdateData(FALSE);
  return TRUE;
}

void CBackAnalysisDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_DESCRIPTION, m_strDescription); }

BOOL CBackAnalysisDlg::DestroyWindow() {
  m_DrawWnd.SetDxf(nullptr);
  BOOL r = CDialog::DestroyWindow();
  delete m_pDrawing;
  m_pDrawing = nullptr;
  return r;
}

void CBackAnalysisDlg::Refresh() {
  Invalidate(TRUE);
  if (m_ObservationTable.m_hWnd) m_ObservationTable.UpdateTable();
  if (m_MethodTable.m_hWnd) m_MethodTable.UpdateTable();
}

void CBackAnalysisDlg::Redraw() {
  CBase_SGT* old = m_pDrawing;
  m_pDrawing = NewBackAnalysisCanvas();
  if (m_pData) m_pData->CalculateAndDraw(m_pDrawing);
  m_DrawWnd.SetDxf(m_pDrawing);
  delete old;
  if (m_DrawWnd.m_hWnd) m_DrawWnd.All();
  // The method grid shows the results of this fit.
  Refresh();
}

void CBackAnalysisDlg::OnOK() {
  Redraw();
  UpdateData(FALSE);
}

void CBackAnalysisDlg::OnCancel() { EndDialog(IDCANCEL); }

CString CBackAnalysisDlg::AskFile(BOOL open) {
  CFileDialog dlg(open, nullptr, "*.FAN", OFN_HIDEREADONLY | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT), kFilter,
                  this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}

void CBackAnalysisDlg::OnReadData() {
  const CString path = AskFile(TRUE);
  if (path.IsEmpty() || !m_pData) return;
  std::string buf(path.GetString());
  if (!m_pData->LoadData(buf.data())) return;
  m_strDescription = m_pData->m_strExampleName;
  Redraw();
  Refresh();
  UpdateData(FALSE);
  SetWindowText(path);
}

void CBackAnalysisDlg::OnSaveData() {
  const CString path = AskFile(FALSE);
  if (path.IsEmpty() || !m_pData) return;
  if (!UpdateData(TRUE)) return;
  m_pData->m_strExampleName = m_strDescription;
  std::string buf(path.GetString());
  if (m_pData->SaveData(buf.data())) SetWindowText(path);
}

void CBackAnalysisDlg::OnRemoveWorst() {
  if (!m_pData) return;
  m_pData->RemoveWorstPoint();
  Refresh();
  Redraw();
}

void CBackAnalysisDlg::OnReturn() {
  UpdateData(TRUE);
  if (m_pData) m_pData->m_strExampleName = m_strDescription;
  if (::MessageBox("退出沉降反算，是否保存数据？", "沉降反算", MB_YESNO) == IDYES) OnSaveData();
  EndDialog(IDOK);
}

void CBackAnalysisDlg::OnKillfocusDescription() {
  if (!m_hWnd || !UpdateData(TRUE) || !m_pData) return;
  m_pData->m_strExampleName = m_strDescription;
}

LRESULT CBackAnalysisDlg::OnTableRefresh(WPARAM, LPARAM) {
  Refresh();
  UpdateData(FALSE);
  return 0;
}

LRESULT CBackAnalysisDlg::OnTableChanged(WPARAM, LPARAM) {
  Redraw();
  UpdateData(FALSE);
  return 0;
}

INT_PTR RunBackAnalysisWindow(CWnd* parent) {
  CBackAnalysisDlg dlg(parent);
  dlg.m_pData = &G_BackAnalysisData;
  return dlg.DoModal();
}
