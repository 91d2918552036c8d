#include "dialogs/TreatMainDlg.h"

#include "dialogs/ToolDlgs.h"

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/resultstaging.h"
#include "framework/views.h"
#include "mfc/msgbox.h"

BEGIN_MESSAGE_MAP(CTreatMainDlg, CDialog)
ON_BN_CLICKED(CTreatMainDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CTreatMainDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CTreatMainDlg::IDC_CAPACITY, OnCapacity)
ON_BN_CLICKED(CTreatMainDlg::IDC_ANGLE, OnAngle)
ON_BN_CLICKED(CTreatMainDlg::IDC_SPACING, OnSpacing)
ON_NOTIFY(TCN_SELCHANGE, CTreatMainDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
ON_MESSAGE(treat_tables::kSketchChanged, OnSketchChanged)
END_MESSAGE_MAP()

CTreatMainDlg::CTreatMainDlg(CTreatItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_base(baseName) {}

void CTreatMainDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "地基处理计算";
  l.absolute = true;
  l.size = CSize(720, 560);
  l.Place(CtlKind::Static, IDC_STATIC, "项目说明", CRect(12, 14, 80, 34));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(84, 12, 708, 36));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(12, 44, 708, 74));
  for (int p = 0; p < kPages; ++p) l.Place(CtlKind::Frame, UINT(IDC_GRID + p), "", CRect(12, 78, 708, 508));
  l.Place(CtlKind::Button, IDC_CAPACITY, "单桩承载力", CRect(12, 520, 122, 548));
  l.Place(CtlKind::Button, IDC_ANGLE, "压力扩散角", CRect(132, 520, 242, 548));
  l.Place(CtlKind::Button, IDC_SPACING, "桩间距估算", CRect(252, 520, 362, 548));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(518, 520, 608, 548));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(618, 520, 708, 548));
}

void CTreatMainDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strName);
}

CTreatTable* CTreatMainDlg::Page(int page) {
  switch (page) {
    case 0: return &m_tabMethod;
    case 1: return &m_tabFoundation;
    case 2: return &m_tabSoil;
    case 3: return &m_tabCost;
    default: return nullptr;
  }
}

BOOL CTreatMainDlg::OnInitDialog() {
  m_strName = m_item.m_strName;
  CDialog::OnInitDialog();
  for (int p = 0; p < kPages; ++p) {
    m_tab.InsertItem(p, kPageNames[p]);
    CTreatTable* t = Page(p);
    t->m_pItem = &m_item;
    CreateEasyTable(this, t, UINT(IDC_GRID + p), 5);
  }
  ShowPage(0);
  UpdateToolButtons();
  return TRUE;
}

void CTreatMainDlg::UpdateToolButtons() {
  const int m = m_item.m_nMethod;
  if (CWnd* b = GetDlgItem(IDC_CAPACITY)) b->EnableWindow(m == 3 || m == 5 || m == 6 || m == 12);
  if (CWnd* b = GetDlgItem(IDC_ANGLE)) b->EnableWindow(m == 0);
  if (CWnd* b = GetDlgItem(IDC_SPACING)) b->EnableWindow(m == 2 || m == 8);
}

void CTreatMainDlg::OnCapacity() {
  const int m = m_item.m_nMethod;
  if (m != 3 && m != 5 && m != 6 && m != 12) return;
  CPileCapacityDlg dlg(m_item, m, this);
  dlg.DoModal();
  OnDataChanged(0, 0);
}

void CTreatMainDlg::OnSpacing() {
  if (m_item.m_nMethod != 2 && m_item.m_nMethod != 8) return;
  CPileSpacingDlg dlg(m_item, this);
  dlg.DoModal();
  OnDataChanged(0, 0);
}

void CTreatMainDlg::OnAngle() {
  if (m_item.m_nMethod != 0) return;
  CCushionAngleDlg dlg(m_item, this);
  dlg.DoModal();
  OnDataChanged(0, 0);
}

void CTreatMainDlg::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  m_nPage = page;
  for (int p = 0; p < kPages; ++p)
    if (CTreatTable* t = Page(p)) t->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
}

void CTreatMainDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_tab.GetCurSel());
  if (CTreatTable* t = Page(m_nPage)) t->UpdateTable();
  if (result) *result = 0;
}

LRESULT CTreatMainDlg::OnDataChanged(WPARAM, LPARAM) {
  for (int p = 0; p < kPages; ++p)
    if (CTreatTable* t = Page(p)) t->UpdateTable();
  UpdateToolButtons();
  return 0;
}

void CTreatMainDlg::OnReturn() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  EndDialog(IDOK);
}

void CTreatMainDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  if (!m_base.empty()) {
    const CString name = m_item.m_strName;
    m_item.SetFileName(m_base.c_str());
    m_item.m_strName = name;
  }
  tell_error(-8899, "");
  int r = 0;
  {
    // The new book and drawings replace the item's previous ones only as a whole set.
    CResultStaging staging(m_base.empty() ? m_item.m_strName.GetString() : m_base.c_str());
    r = m_item.Calculate(G_strWorkPath);
    if (r == 0 && staging.Active() && !staging.Commit()) r = -2;
  }
  if (r == -2) AfxMessageBox("计算书写不进工作目录!", MB_OK | MB_ICONWARNING);
  if (r != 0) {
    tell_error(0, "");  // the reason stands in the message window
    return;
  }
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_item.GetDxfFileName(0));
  EndDialog(0);
}

int RunTreatMainDialog(CTreatItem& item, const std::string& baseName, CWnd* owner) {
  CTreatMainDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
