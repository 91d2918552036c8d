#include "dialogs/PinwallPage.h"

BEGIN_MESSAGE_MAP(CPinwallPage, CDialog)
ON_MESSAGE(pinwall_tables::kTableUpdate, OnTableChanged)
ON_MESSAGE(pinwall_tables::kSketchUpdate, ForwardSketch)
ON_MESSAGE(0x1617, OnTableButton)
END_MESSAGE_MAP()

BOOL CPinwallPage::CreateOver(CWnd* dialog) {
  if (!Create(dialog)) return FALSE;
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
  CreateTables();
  return TRUE;
}

void CPinwallPage::CreateTables() {
  for (const Grid& g : m_grids) CreateEasyTable(this, g.table, g.id, 5);
}

void CPlacedGridPage::BuildLayout(CDialogLayout& l) {
  CPinwallPage::BuildLayout(l);
  for (CControlDesc& c : l.controls)
    for (const Grid& g : m_grids)
      if (c.id == g.id && c.kind == CtlKind::Frame) {
        c.kind = CtlKind::Button;
        c.style |= WS_DISABLED;
      }
}

void CPlacedGridPage::CreateTables() {
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  for (const Grid& g : m_grids) {
    CWnd* ph = GetDlgItem(int(g.id));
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
  // Its grids too stand over hidden, disabled buttons, captioned as the template has them.
  for (CControlDesc& c : l.controls)
    for (const Grid& g : m_grids)
      if (c.id == g.id && c.kind == CtlKind::Frame) {
        c.kind = CtlKind::Button;
        c.style |= WS_DISABLED;
        c.text = g.id == 1107 ? "IDC_BTN_NUM" : g.id == 1108 ? "IDC_BTN_MAOSUO" : "";
      }
  l.Place(CtlKind::Button, IDOK, "OK", CDialogLayout::Dlu(4, 24, 50, 14), WS_DISABLED);
  l.Place(CtlKind::Button, IDCANCEL, "Cancel", CDialogLayout::Dlu(60, 24, 50, 14), WS_DISABLED);
}

BOOL CPageMaoGan::OnInitDialog() {
  CPinwallPage::OnInitDialog();
  for (int id : {IDOK, IDCANCEL})
    if (CWnd* b = GetDlgItem(id)) b->ShowWindow(SW_HIDE);
  for (const Grid& g : m_grids)
    for (CWnd* c : GetChildren())
      if (c->m_hWnd && UINT(c->GetDlgCtrlID()) == g.id && c != g.table) c->ShowWindow(SW_HIDE);
  return TRUE;
}

void CPinwallPage::UpdateTables() {
  for (const Grid& g : m_grids) g.table->UpdateTable();
}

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

// Grids of the slope page: 0 header, 1 segments, 2 the thrust in use.
LRESULT CPagePoXianTuiLi::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1) {
    UpdateTable(1);
    UpdateTable(2);
  } else if (wp == 2) {
    UpdateTable(2);
  } else {
    return Forward(kToDialog, 0);
  }
  return 0;
}

// Grids: 0 body, 1 soil layers.
LRESULT CPageZhuangShen::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1 || wp == 2) UpdateTable(1);
  return 0;
}

// Grids: 0 pile, 1 plate types, 2 soil layers.
LRESULT CPageZhuangBanZhuangShen::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1) UpdateTable(1);
  if (wp == 1 || wp == 2) UpdateTable(2);
  return 0;
}

LRESULT CPageMaoGan::OnTableChanged(WPARAM, LPARAM) {
  UpdateTables();
  return ForwardSketch(0, 0);
}

LRESULT CPageWuLiCanShu::OnTableChanged(WPARAM, LPARAM) {
  UpdateTables();
  return Forward(0, 0);
}

LRESULT CPageHuaPoCanShu::OnTableChanged(WPARAM, LPARAM) {
  Forward(0, 0);
  UpdateTables();
  return 0;
}

// Grids: 0 header, 1 segments, 2 loads.
LRESULT CPageHuaPoXian::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1) UpdateTable(1);
  if (wp == 1 || wp == 2) UpdateTable(2);
  return 0;
}

// Grids: 0 header, 1 segments.
LRESULT CPageHuaMian::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1) UpdateTable(1);
  return 0;
}

// Grids: 0 header, 1 segments.
LRESULT CPageShuiWeiMian::OnTableChanged(WPARAM wp, LPARAM) {
  if (wp == 1) UpdateTable(1);
  return 0;
}
