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

void KeepPageKeys(CWnd* page) {
  if (page && page->m_hWnd) page->m_hWnd->installEventFilter(new PageKeys(page->m_hWnd));
}

LRESULT CNailerPage::Forward(WPARAM wp, LPARAM lp) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(nailer_tables::kTableUpdate, wp, lp) : 0;
}

LRESULT CNailerPage::ForwardSketch(WPARAM wp, LPARAM lp) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(nailer_tables::kSketchUpdate, wp, lp) : 0;
}
