// The page family: hosting, placeholders and the default message handling.
#include <QWidget>

#include "dialogs/DesignPages.h"
#include "tables/WideningParts.h"

BEGIN_MESSAGE_MAP(CSoftSoilPage, CDialog)
ON_MESSAGE(WM_SKETCH_CHANGED, OnSketchMsg)
ON_MESSAGE(WM_ITEMDATA_CHANGED, OnItemDataMsg)
ON_MESSAGE(WM_CURRENT_ROW_CHANGED, OnCurRowMsg)
ON_MESSAGE(WM_MOVE_EDIT, OnButtonMsg)
END_MESSAGE_MAP()

CSoftSoilPage::CSoftSoilPage(UINT templateId) : CDialog(templateId) {}

CSoftSoilPage::~CSoftSoilPage() = default;

CWnd* CSoftSoilPage::Host() const {
  if (m_pHost) return m_pHost;
  CWnd* parent = GetParent();
  if (!parent) return nullptr;
  if (dynamic_cast<CTabCtrl*>(parent)) return parent->GetParent();
  return parent;
}

LRESULT CSoftSoilPage::SendToHost(UINT message, WPARAM wp, LPARAM lp) {
  CWnd* host = Host();
  if (!host || !host->m_hWnd) return 0;
  return host->SendMessage(message, wp, lp);
}

void CSoftSoilPage::Placeholder(CDialogLayout& l, UINT id, const CRect& rect) {
  l.Place(CtlKind::Button, id, "", rect);
}

int CSoftSoilPage::CreateGrid(CTableWnd* grid, UINT id, int raise) {
  CWnd* ph = GetDlgItem(static_cast<int>(id));
  if (!grid || !ph || ph == grid || !ph->m_hWnd) return 0;
  // The placeholder's geometry is already in the page's client coordinates.
  const QRect g = ph->m_hWnd->geometry();
  CRect r(g.left(), g.top() - raise, g.left() + g.width(), g.top() + g.height());
  ph->ShowWindow(SW_HIDE);
  ph->EnableWindow(FALSE);
  if (!grid->m_hWnd && !grid->Create(r, this, id)) return 0;
  grid->ShowWindow(SW_SHOW);
  return 1;
}

void CSoftSoilPage::OnSize(UINT, int cx, int cy) {
  if (cx <= 0 || cy <= 0) return;
  if (m_gridHomes.empty()) {
    // The page as laid out ends at its outermost control, grid or not.
    for (CWnd* c : GetChildren()) {
      if (!c || !c->m_hWnd) continue;
      const QRect g = c->m_hWnd->geometry();
      m_laidOut = m_laidOut.expandedTo(QSize(g.right() + 1, g.bottom() + 1));
      if (dynamic_cast<CTableWnd*>(c)) m_gridHomes.push_back({c, g});
    }
    if (m_gridHomes.empty()) return;
  }
  constexpr int kEdge = 40;    // a grid this close to the outermost control shares its edge
  constexpr int kMargin = 10;  // and the laid-out page ends this far beyond it
  // Only room beyond the page as laid out is given to the grids.
  const int dx = std::max(0, cx - (m_laidOut.width() + kMargin)), dy = std::max(0, cy - (m_laidOut.height() + kMargin));
  for (const GridHome& h : m_gridHomes) {
    QRect r = h.rect;
    if (r.right() >= m_laidOut.width() - kEdge) r.setWidth(r.width() + dx);
    if (r.bottom() >= m_laidOut.height() - kEdge) r.setHeight(r.height() + dy);
    if (h.grid->m_hWnd && r != h.grid->m_hWnd->geometry()) h.grid->m_hWnd->setGeometry(r);
  }
}

void CSoftSoilPage::ShowGrid(CWnd* grid, bool show) {
  if (grid && grid->m_hWnd) grid->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

LRESULT CSoftSoilPage::OnSketchChanged(WPARAM, LPARAM) {
  SendToHost(WM_SKETCH_CHANGED, 0, 0);
  return 0;
}

LRESULT CSoftSoilPage::OnItemDataChanged(WPARAM, LPARAM) {
  Refresh();
  return 0;
}

LRESULT CSoftSoilPage::OnCurrentRowChanged(WPARAM, LPARAM) { return 0; }

LRESULT CSoftSoilPage::OnCellButton(WPARAM, LPARAM) { return 0; }

void RelabelSlopeGroup(CSoftSoilPage* page, CSoftSoilData* item) {
  if (!page || !item || !item->IsWidening()) return;
  CWnd* group = page->GetDlgItem(1147);
  if (!group) return;
  if (WideningForm(item) == 1) {
    group->SetWindowText("路堤坡线");
    group->ShowWindow(SW_HIDE);
  } else {
    group->SetWindowText(WideningActiveIndex(item) ? "新路堤坡线" : "原路堤坡线");
    group->ShowWindow(SW_SHOW);
  }
}

void PageFrame(CDialogLayout& l, int cx, int cy) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(cx, cy);
}

int CreatePageEasyTable(CWnd* page, CTableWnd* grid, UINT id, int style) {
  if (!page || !CreateEasyTable(page, grid, id, style)) return 0;
  // The grid took the placeholder's id: hide every other child of that id.
  for (CWnd* child : page->GetChildren())
    if (child != grid && child->GetDlgCtrlID() == id && child->m_hWnd) child->ShowWindow(SW_HIDE);
  return 1;
}
