#include "dialogs/JiSuanCanShuDlg.h"

#include "mfc/msgbox.h"

namespace {
// The tab control in dialog units; a page stands in it 2 pixels in and 30 down,
// as wide as it less 4 and as high less 34. The pages' own places are in their
// templates' dialog units, from the page's corner.
const CRect kTab = CDialogLayout::Dlu(0, 0, 175, 235);
const CRect kPageArea(kTab.left + 2, kTab.top + 30, kTab.right - 2, kTab.bottom - 4);
CRect OnPage(int x, int y, int cx, int cy) {
  const CRect r = CDialogLayout::Dlu(x, y, cx, cy);
  return CRect(r.left + kPageArea.left, r.top + kPageArea.top, r.right + kPageArea.left, r.bottom + kPageArea.top);
}
const CRect kGridRects[2] = {OnPage(6, 16, 153, 197), OnPage(6, 14, 153, 199)};
// The load factors' page says above its grid what they act on.
const CRect kNoteRect = OnPage(7, 2, 155, 11);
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
  const CRect whole = CDialogLayout::Dlu(0, 0, 175, 252);
  l.size = CSize(whole.Width(), whole.Height());
  // The tab bar is the control's strip; the pages stand below it in the control's rectangle.
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(kTab.left, kTab.top, kTab.right, kPageArea.top));
  l.Place(CtlKind::Button, IDOK, "确  认", CDialogLayout::Dlu(44, 236, 35, 15));
  l.Place(CtlKind::Button, IDCANCEL, "取  消", CDialogLayout::Dlu(97, 236, 36, 15));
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
    m_pages[p]->Host(grids[p], IDC_GRID, kGridRects[p]);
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
  // Typing goes to the chosen page at once.
  if (tab >= 0 && tab < int(m_shown.size())) m_pages[size_t(m_shown[size_t(tab)])]->SetFocus();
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
