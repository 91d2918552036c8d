#include "dialogs/JiSuanCanShuDlg.h"

#include "mfc/msgbox.h"

namespace {
const CRect kPageArea(8, 40, 392, 452);
const CRect kGridRect(12, 64, 388, 448);
// The load factors' page says under its tab what they act on.
const CRect kNoteRect(12, 44, 388, 62);
}  // namespace

BEGIN_MESSAGE_MAP(CDlgJiSuanCanShu, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CDlgJiSuanCanShu::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(pinwall_tables::kTableUpdate, OnIgnore)
ON_MESSAGE(pinwall_tables::kSketchUpdate, OnIgnore)
END_MESSAGE_MAP()

CDlgJiSuanCanShu::CDlgJiSuanCanShu(CKHZ_Option& option, CWnd* parent)
    : CDialog(IDD, parent), m_option(option) {}

void CDlgJiSuanCanShu::BuildLayout(CDialogLayout& l) {
  l.caption = "计算参数设置";
  l.absolute = true;
  l.size = CSize(400, 500);
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(8, 8, 392, 38));
  l.Place(CtlKind::Button, IDOK, "确  认", CRect(100, 460, 180, 488));
  l.Place(CtlKind::Button, IDCANCEL, "取  消", CRect(220, 460, 300, 488));
}

void CDlgJiSuanCanShu::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TAB, m_tab); }

BOOL CDlgJiSuanCanShu::OnInitDialog() {
  CDialog::OnInitDialog();
  const char* names[2] = {"安全系数", "荷载系数"};
  COptionTableWnd* grids[2] = {&m_tabAnQuan, &m_tabHeZai};
  const int offered[2] = {m_bAnQuan, m_bHeZai};
  for (int p = 0; p < 2; ++p) {
    if (!offered[p]) continue;
    grids[p]->m_pOption = &m_option;
    m_pages[p] = std::make_unique<CPinwallPage>(223 + UINT(p), kPageArea);
    m_pages[p]->Host(grids[p], IDC_GRID, kGridRect);
    if (p == 1) m_pages[p]->Note(IDC_NOTE, "本表中系数只对钢砼内力配筋结果有影响", kNoteRect);
    m_pages[p]->CreateOver(this);
    m_tab.InsertItem(int(m_shown.size()), names[p]);
    m_shown.push_back(p);
  }
  if (!m_shown.empty()) {
    m_tab.SetCurSel(0);
    ShowPage(0);
  }
  return TRUE;
}

void CDlgJiSuanCanShu::ShowPage(int tab) {
  for (size_t t = 0; t < m_shown.size(); ++t) {
    const int p = m_shown[t];
    m_pages[p]->ShowWindow(int(t) == tab ? SW_SHOW : SW_HIDE);
    (p == 0 ? static_cast<COptionTableWnd&>(m_tabAnQuan) : m_tabHeZai).ShowWindow(int(t) == tab ? SW_SHOW : SW_HIDE);
  }
}

void CDlgJiSuanCanShu::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_tab.GetCurSel());
  if (result) *result = 0;
}

int RunSafetyFactors(bool loadFactors, CWnd* owner) {
  CKHZ_Option copy = G_VAV_Option;
  CDlgJiSuanCanShu dlg(copy, owner);
  dlg.m_bAnQuan = 1;
  dlg.m_bHeZai = loadFactors ? 1 : 0;
  if (dlg.DoModal() != IDOK) return 0;
  G_VAV_Option = copy;
  if (!G_VAV_Option.SaveData()) AfxMessageBox("计算参数文件写不进 !", MB_OK | MB_ICONWARNING);
  return 1;
}
