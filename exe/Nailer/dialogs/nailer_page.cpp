#include "dialogs/NailerPage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "drawkit3d/gui/tablewnd.h"

namespace {
// Enter and Esc do nothing on a page, as its empty OK and Cancel say: a key the
// page's grids leave is kept here rather than pressing the dialog's default
// button or closing the dialog.
class PageKeys : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
  }
};
}  // namespace

BEGIN_MESSAGE_MAP(CNailerPage, CDialog)
ON_MESSAGE(nailer_tables::kTableUpdate, Forward)
ON_MESSAGE(nailer_tables::kSketchUpdate, ForwardSketch)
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
  if (m_hWnd) m_hWnd->installEventFilter(new PageKeys(m_hWnd));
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
