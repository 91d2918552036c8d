#include "dialogs/NailerPage.h"

#include "drawkit3d/gui/tablewnd.h"

BEGIN_MESSAGE_MAP(CNailerPage, CDialog)
ON_MESSAGE(nailer_tables::kTableUpdate, Forward)
ON_MESSAGE(nailer_tables::kSketchUpdate, ForwardSketch)
ON_MESSAGE(WM_TABLE_BUTTON, ForwardButton)
END_MESSAGE_MAP()

BOOL CNailerPage::CreateOver(CWnd* dialog) {
  if (!Create(dialog)) return FALSE;
  MoveWindow(m_area);
  return TRUE;
}

void CNailerPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(m_area.Width(), m_area.Height());
  for (const Grid& g : m_grids)
    l.Place(CtlKind::Frame, g.id, "",
            CRect(g.rect.left - m_area.left, g.rect.top - m_area.top, g.rect.right - m_area.left, g.rect.bottom - m_area.top));
}

BOOL CNailerPage::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const Grid& g : m_grids) CreateEasyTable(this, g.table, g.id, 5);
  return TRUE;
}

LRESULT CNailerPage::Forward(WPARAM wp, LPARAM lp) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(nailer_tables::kTableUpdate, wp, lp) : 0;
}

LRESULT CNailerPage::ForwardSketch(WPARAM wp, LPARAM lp) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(nailer_tables::kSketchUpdate, wp, lp) : 0;
}

LRESULT CNailerPage::ForwardButton(WPARAM wp, LPARAM lp) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(WM_TABLE_BUTTON, wp, lp) : 0;
}
