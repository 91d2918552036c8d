#include "dialogs/DamDesignDlg.h"

#include "drawkit3d/globals.h"
#include "framework/resultstaging.h"
#include "framework/views.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"

BEGIN_MESSAGE_MAP(CDamDesignDlg, CDialog)
ON_BN_CLICKED(CDamDesignDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CDamDesignDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CDamDesignDlg::IDC_ADD_LAYER, OnAddLayer)
ON_BN_CLICKED(CDamDesignDlg::IDC_DELETE_LAYER, OnDeleteLayer)
ON_NOTIFY(TCN_SELCHANGE, CDamDesignDlg::IDC_BASIC_TAB, OnSelchangeTab)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(dam_tables::kSketch, OnSketchChanged)
END_MESSAGE_MAP()

CDamDesignDlg::CDamDesignDlg(CDamItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_base(baseName) {}

void CDamDesignDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "重力坝计算";
  l.absolute = true;
  l.size = CSize(620, 420);
  l.Place(CtlKind::Tab, IDC_BASIC_TAB, "", CRect(12, 12, 608, 40));
  l.Place(CtlKind::Frame, IDC_BASIC_GRID, "", CRect(12, 44, 608, 326));
  for (UINT id = IDC_SECTION_GRID; id <= IDC_FACTOR_GRID; ++id) l.Place(CtlKind::Frame, id, "", CRect(12, 44, 608, 326));
  l.Place(CtlKind::Button, IDC_ADD_LAYER, "添加层", CRect(12, 334, 102, 362));
  l.Place(CtlKind::Button, IDC_DELETE_LAYER, "删除层", CRect(112, 334, 202, 362));
  l.Place(CtlKind::Static, IDC_STATIC, "当前作业", CRect(12, 378, 76, 398));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(80, 376, 340, 400));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(418, 374, 508, 402));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(518, 374, 608, 402));
}

void CDamDesignDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_BASIC_TAB, m_basicTab);
  DDX_Text(dx, IDC_NAME, m_strName);
  if (dx->m_bSaveAndValidate && !dx->Failed() &&
      enc::Utf8ToGbk(m_strName.GetString()).size() > static_cast<size_t>(kNameBytes)) {
    CString msg;
    msg.Format("当前作业名称最多 %d 个字节(一个汉字占两个字节)。", kNameBytes);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

BOOL CDamDesignDlg::OnInitDialog() {
  m_strName = m_item.m_strName;
  CDialog::OnInitDialog();
  for (int p = 0; p < kPages; ++p) {
    m_basicTab.InsertItem(p, PageName(p, m_item.m_nCode));
    CDamTable* t = Page(p);
    t->m_pItem = &m_item;
    CreateEasyTable(this, t, UINT(IDC_BASIC_GRID + p), 5);
  }
  ShowPage(0);
  return TRUE;
}

CDamTable* CDamDesignDlg::Page(int page) {
  switch (page) {
    case 0: return &m_basic;
    case 1: return &m_section;
    case 2: return &m_levels;
    case 3: return &m_factors;
    default: return nullptr;
  }
}

const char* CDamDesignDlg::PageName(int page, int code) {
  static const char* const names[kPages] = {"基本", "断面", "水位", "作用系数"};
  if (page == kFactorPage && code == 1) return "调整系数";
  return page >= 0 && page < kPages ? names[page] : "";
}

void CDamDesignDlg::UpdateFactorCaption() {
  const char* want = PageName(kFactorPage, m_item.m_nCode);
  if (m_basicTab.GetItemText(kFactorPage) == want) return;
  const int sel = m_basicTab.GetCurSel();
  m_basicTab.DeleteItem(kFactorPage);
  m_basicTab.InsertItem(kFactorPage, want);
  m_basicTab.SetCurSel(sel);
}

void CDamDesignDlg::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  m_nPage = page;
  for (int p = 0; p < kPages; ++p)
    if (CDamTable* t = Page(p)) t->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  for (UINT id : {UINT(IDC_ADD_LAYER), UINT(IDC_DELETE_LAYER)})
    if (CWnd* b = GetDlgItem(id)) b->ShowWindow(page == 1 ? SW_SHOW : SW_HIDE);
  if (CWnd* b = GetDlgItem(IDC_DELETE_LAYER)) b->EnableWindow(m_section.CanDelete());
}

void CDamDesignDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_basicTab.GetCurSel());
  if (CDamTable* t = Page(m_nPage)) t->UpdateTable();
  if (result) *result = 0;
}

void CDamDesignDlg::OnAddLayer() {
  m_section.AddLayer();
  if (CWnd* b = GetDlgItem(IDC_DELETE_LAYER)) b->EnableWindow(m_section.CanDelete());
}

void CDamDesignDlg::OnDeleteLayer() {
  const size_t before = m_item.Current().m_arrLayers.size();
  // Deleting from three layers leaves the button for one more deletion down to a single layer.
  const bool deleted = before > 0 && m_section.DeleteLayer();
  CWnd* b = GetDlgItem(IDC_DELETE_LAYER);
  if (b && (deleted || before == 0)) b->EnableWindow(before > 2);
}

// A change on one page shows on every page that depends on it: a code switch
// re-points every grid at the other data set, a height or layer change shows
// on both the basic and the section page.
LRESULT CDamDesignDlg::OnDataChanged(WPARAM, LPARAM) {
  for (int p = 0; p < kPages; ++p)
    if (CDamTable* t = Page(p)) t->UpdateTable();
  UpdateFactorCaption();
  return 0;
}

LRESULT CDamDesignDlg::OnSketchChanged(WPARAM, LPARAM) {
  ++m_nSketchRedraws;
  // The basic page shows the height the layers now sum to.
  if (m_nPage != 0) m_basic.UpdateTable();
  return 0;
}

void CDamDesignDlg::OnReturn() {
  if (!UpdateData(TRUE)) return;
  m_item.m_strName = m_strName;
  m_item.Current().m_strName = m_strName;
  EndDialog(IDOK);
}

void CDamDesignDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  CDamData& data = m_item.Current();
  const CString name = m_strName;
  if (!m_base.empty()) m_item.SetFileName(m_base.c_str());
  m_item.m_strName = name;
  data.m_strName = name;
  int ok = 0;
  bool written = true;
  {
    // The new book and drawings replace the item's previous ones only as a whole set.
    CResultStaging staging(m_base.empty() ? name.GetString() : m_base.c_str());
    ok = data.Calculate();
    if (ok && staging.Active() && !staging.Commit()) written = false;
  }
  if (!written) {
    AfxMessageBox("计算书写不进工作目录!", MB_OK | MB_ICONWARNING);
    return;
  }
  if (!ok) return;  // the check's reason has been shown; the input stays for correcting
  // The result list now follows the combinations selected for the stress check.
  if (!m_base.empty()) m_item.SetFileName(m_base.c_str());
  m_item.m_strName = name;
  data.m_strName = name;
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + data.GetRtfFileName(0));
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + data.GetDxfFileName(0));
  EndDialog(IDOK);
}

int RunDamDesignDialog(CDamItem& item, const std::string& baseName, CWnd* owner) {
  CDamDesignDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
