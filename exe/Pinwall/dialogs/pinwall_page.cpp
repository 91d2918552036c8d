/*
 * Hosts tables on child pages placed over a dialog and passes their changes on. Creating a page
 * builds its layout from the list of grids, then binds the data and creates the tables, so the
 * grids must be known before the window is created. An edit reaches the page as a table update
 * whose WPARAM tells how far the change goes. Depending on the page, it refreshes its own
 * dependent tables, tells its parent, or does both.
 */
#include "dialogs/PinwallPage.h"

BEGIN_MESSAGE_MAP(CPinwallPage, CDialog)
ON_MESSAGE(pinwall_tables::kTableUpdate, OnTableChanged)
ON_MESSAGE(pinwall_tables::kSketchUpdate, ForwardSketch)
ON_MESSAGE(0x1617, OnTableButton)
END_MESSAGE_MAP()

BOOL CPinwallPage::CreateOver(CWnd* dialog) {
  if (!Create(dialog)) return FALSE;
  // The area is applied again once the window exists; the layout itself uses only its width and
  // height.
  MoveWindow(m_area);
  return TRUE;
}

void CPinwallPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(m_area.Width(), m_area.Height());
  for (const Grid& g : m_grids) l.Place(CtlKind::Frame, g.id, "", Local(g.rect));
  for (const Line& n : m_notes) l.Place(CtlKind::Static, n.id, n.text, Local(n.rect));
}

BOOL CPinwallPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // Binding comes first, so the tables already have their data when they are created.
  BindTables();
  CreateTables();
  return TRUE;
}

// The template's placeholders under the grids are disabled buttons that the
// grids hide, so nothing of them shows or takes a click.
void CPinwallPage::PlaceholdersAsButtons(CDialogLayout& l) const {
  // Matches on both id and kind, so a note that shares an id with a grid keeps its kind. Only
  // controls already in the layout are changed, so the grids must have been placed before this
  // runs.
  for (CControlDesc& c : l.controls)
    for (const Grid& g : m_grids)
      if (c.id == g.id && c.kind == CtlKind::Frame) {
        c.kind = CtlKind::Button;
        c.style |= WS_DISABLED;
      }
}

void CPinwallPage::CreateTables() {
  for (const Grid& g : m_grids) CreateEasyTable(this, g.table, g.id, 5);
}

void CPlacedGridPage::BuildLayout(CDialogLayout& l) {
  CPinwallPage::BuildLayout(l);
  PlaceholdersAsButtons(l);
}

// Takes each position from the placeholder as it really stands, not from the grid's own rectangle.
// Screen positions are turned into client ones by subtraction: a placeholder at 120 in a client
// area starting at 100 gives 20.
void CPlacedGridPage::CreateTables() {
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  for (const Grid& g : m_grids) {
    CWnd* ph = GetDlgItem(int(g.id));
    // A grid without a placeholder is passed over, and a table that already has a window is not
    // created twice.
    if (!ph || g.table->m_hWnd) continue;
    ph->ShowWindow(SW_HIDE);
    CRect r;
    ph->GetWindowRect(&r);
    r.SetRect(r.left - client.left, r.top - client.top, r.right - client.left, r.bottom - client.top);
    if (g.table->Create(r, this, g.id)) g.table->ShowWindow(SW_SHOW);
  }
}

void CPageMaoGan::BuildLayout(CDialogLayout& l) {
  CPinwallPage::BuildLayout(l);
  PlaceholdersAsButtons(l);
  // Both buttons are placed disabled, and OnInitDialog hides them.
  l.Place(CtlKind::Button, IDOK, "OK", CDialogLayout::Dlu(4, 24, 50, 14), WS_DISABLED);
  l.Place(CtlKind::Button, IDCANCEL, "Cancel", CDialogLayout::Dlu(60, 24, 50, 14), WS_DISABLED);
}

BOOL CPageMaoGan::OnInitDialog() {
  CPinwallPage::OnInitDialog();
  for (int id : {IDOK, IDCANCEL})
    if (CWnd* b = GetDlgItem(id)) b->ShowWindow(SW_HIDE);
  // The grids stand over their placeholders; the buttons under them are never seen.
  for (const Grid& g : m_grids)
    for (CWnd* c : GetChildren())
      if (c != g.table && c->m_hWnd && UINT(c->GetDlgCtrlID()) == g.id) c->ShowWindow(SW_HIDE);
  return TRUE;
}

void CPinwallPage::UpdateTables() {
  for (const Grid& g : m_grids) g.table->UpdateTable();
}

// Sends the change to the parent as a table update and returns its answer, or 0 when there is no
// parent.
LRESULT CPinwallPage::Forward(WPARAM wp, LPARAM lp) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(pinwall_tables::kTableUpdate, wp, lp) : 0;
}

LRESULT CPinwallPage::ForwardSketch(WPARAM, LPARAM) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(pinwall_tables::kSketchUpdate, 0, 0) : 0;
}

LRESULT CPinwallPage::ForwardButton(WPARAM wp, LPARAM lp) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(0x1617, wp, lp) : 0;
}

// Both thrust tables are bound to the data, but only the one for the wall type is hosted. Layout
// and refreshing go through here so that they agree on which one it is.
CTableWnd& CPagePoXianTuiLi::ThrustInUse() {
  if (m_pData && m_pData->m_nType == KHZ_PINWALLZHUANG) return m_tabZhuangTuiLi;
  return m_tabTuiLi;
}

void CPagePoXianTuiLi::BuildLayout(CDialogLayout& l) {
  // The thrust table depends on the wall type, so it is added at layout time and m_pData must be
  // set by then. The count keeps a second layout from adding it again.
  if (m_grids.size() < 3) HostAt(&ThrustInUse(), kThrustId, 2, 152, 183, 67);
  CPlacedGridPage::BuildLayout(l);
}

void CPagePoXianTuiLi::BindTables() {
  m_tabPoXianCanShu.m_pData = m_tabPoXian.m_pData = m_tabZhuangTuiLi.m_pData = m_tabTuiLi.m_pData = m_pData;
}

void CPagePoXianTuiLi::UpdateTables() {
  m_tabPoXianCanShu.UpdateTable();
  m_tabPoXian.UpdateTable();
  ThrustInUse().UpdateTable();
}

LRESULT CPagePoXianTuiLi::OnTableChanged(WPARAM wp, LPARAM) {
  // Code 1 refreshes the slope line and the thrust, code 2 the thrust alone. Anything else is
  // passed to the dialog as kToDialog.
  if (wp == 1) {
    m_tabPoXian.UpdateTable();
    ThrustInUse().UpdateTable();
  } else if (wp == 2) {
    ThrustInUse().UpdateTable();
  } else {
    return Forward(kToDialog, 0);
  }
  return 0;
}

LRESULT CPageZhuangShen::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1 || wp == 2) m_tabTuCeng.UpdateTable();
  return 0;
}

LRESULT CPageZhuangBanZhuangShen::OnTableChanged(WPARAM wp, LPARAM) {
  // The codes cascade: 1 refreshes the slab and the soil layers, 2 the soil layers only.
  if (wp == 1) m_tabBan.UpdateTable();
  if (wp == 1 || wp == 2) m_tabTuCeng.UpdateTable();
  return 0;
}

LRESULT CPageMaoGan::OnTableChanged(WPARAM, LPARAM) {
  UpdateTables();
  return ForwardSketch(0, 0);
}

CTableWnd* CPageWuLiCanShu::SecondTable() {
  switch (m_pData ? m_pData->m_nType : 0) {
    case KHZ_ZHONGLI: return &m_tabZhongLiCaiLiao;
    case KHZ_YUYINGLI: return &m_tabYuYingLiCaiLiao;
    case KHZ_ZHUANGBAN: return &m_tabZhuangBanPeiJin;
    case KHZ_PINWALLZHUANG: return &m_tabZhuangPeiJin;
    default: return nullptr;
  }
}

void CPageWuLiCanShu::BuildLayout(CDialogLayout& l) {
  // The grids are added once; a later layout uses those already there.
  if (m_grids.empty()) {
    // The template has a pair of places for the masonry walls and another for the piles.
    const bool pile = m_pData && (m_pData->m_nType == KHZ_PINWALLZHUANG || m_pData->m_nType == KHZ_ZHUANGBAN);
    m_nFirstId = pile ? 1020 : 1018;
    m_nSecondId = pile ? 1021 : 1019;
    // Both pairs fill the page down to 221: 164 + 57 for the masonry walls, 91 + 130 for the
    // piles. A change to one height has to be balanced in its partner.
    if (pile) HostAt(&m_tabWuLi, m_nFirstId, 12, 2, 162, 87);
    else HostAt(&m_tabWuLi, m_nFirstId, 8, 1, 162, 163);
    if (CTableWnd* second = SecondTable()) {
      if (pile) HostAt(second, m_nSecondId, 12, 91, 162, 130);
      else HostAt(second, m_nSecondId, 8, 164, 162, 57);
    }
  }
  CPinwallPage::BuildLayout(l);
}

LRESULT CPageWuLiCanShu::OnTableChanged(WPARAM, LPARAM) {
  UpdateTables();
  return Forward(0, 0);
}

LRESULT CPageHuaPoCanShu::OnTableChanged(WPARAM, LPARAM) {
  // The parent is told first here, unlike on the page above, so the tables are refreshed after it
  // has dealt with the change.
  Forward(0, 0);
  UpdateTables();
  return 0;
}

LRESULT CPageHuaPoXian::OnTableChanged(WPARAM wp, LPARAM) {
  // Code 1 refreshes the slope line and the additional forces, code 2 the forces only, and other
  // codes nothing.
  if (wp == 1) m_tabPoXian.UpdateTable();
  if (wp == 1 || wp == 2) m_tabFuJiaLi.UpdateTable();
  return 0;
}

LRESULT CPageHuaMian::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1) m_tabHuaMian.UpdateTable();
  return 0;
}

LRESULT CPageShuiWeiMian::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1) m_tabShuiMian.UpdateTable();
  return 0;
}
