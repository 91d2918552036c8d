// The water levels of a widening section of dam type.
#include "dialogs/WaterLevelDlg.h"

#include "tables/WideningParts.h"

BEGIN_MESSAGE_MAP(CWaterLevelDlg, CDialog)
ON_MESSAGE(WM_ITEMDATA_CHANGED, OnItemData)
ON_MESSAGE(WM_SKETCH_CHANGED, OnSketch)
ON_NOTIFY(TCN_SELCHANGE, CWaterLevelDlg::IDC_TAB, OnSelchangeTab)
END_MESSAGE_MAP()

CWaterLevelDlg::CWaterLevelDlg(CSoftSoilData* item, CWnd* parent) : CDialog(IDD, parent), m_pItem(item) {}

void CWaterLevelDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "水位信息";
  l.absolute = true;
  l.size = CSize(420, 400);
  l.Place(CtlKind::Tab, IDC_TAB, "Tab1", CRect(8, 8, 412, 350));
  l.Place(CtlKind::Button, IDOK, "确认", CRect(322, 360, 412, 390));
  l.Place(CtlKind::Button, IDCANCEL, "Cancel", CRect(222, 360, 312, 390));
}

void CWaterLevelDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TAB, m_tabLevels); }

BOOL CWaterLevelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) {
    cancel->ShowWindow(SW_HIDE);
    cancel->EnableWindow(FALSE);
  }
  m_tabLevels.SetMinTabWidth(10);
  m_Pages.clear();
  m_Captions.clear();
  m_pageOwn.m_pItem = m_pItem;
  m_pageOwn.m_pHost = this;
  m_pageOwn.Create(this);
  if (WideningForm(m_pItem) != 0) {
    m_Pages.push_back(&m_pageOwn);
    m_Captions.push_back("路堤水位");
  } else {
    // The existing embankment's water levels are not edited here.
    CSoftSoilData* fresh = WideningNewEmbankment(m_pItem);
    m_pageNew.m_pItem = fresh ? fresh : m_pItem;
    m_pageNew.m_pHost = this;
    m_pageNew.Create(this);
    m_Pages.push_back(&m_pageNew);
    m_Captions.push_back("新路堤水位");
    m_pageOwn.ShowWindow(SW_HIDE);
  }
  CRect rc;
  m_tabLevels.GetWindowRect(&rc);
  ScreenToClient(&rc);
  for (size_t i = 0; i < m_Pages.size(); ++i) {
    m_tabLevels.InsertItem(static_cast<int>(i), m_Captions[i]);
    m_Pages[i]->MoveWindow(rc.left + 2, rc.top + 30, rc.Width() - 4, rc.Height() - 34);
  }
  m_tabLevels.SetCurSel(0);
  ShowPage(0);
  UpdateData(FALSE);
  return TRUE;
}

void CWaterLevelDlg::ShowPage(int i) {
  for (CWaterLinePage* p : m_Pages) p->ShowWindow(SW_HIDE);
  if (i >= 0 && i < static_cast<int>(m_Pages.size())) {
    m_Pages[static_cast<size_t>(i)]->ShowWindow(SW_SHOW);
    m_Pages[static_cast<size_t>(i)]->SetFocus();
  }
}

LRESULT CWaterLevelDlg::OnItemData(WPARAM, LPARAM) {
  if (m_pageOwn.m_hWnd) m_pageOwn.Refresh();
  if (m_pageNew.m_hWnd) m_pageNew.Refresh();
  return 0;
}

void CWaterLevelDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_tabLevels.GetCurSel());
  if (result) *result = 0;
}
