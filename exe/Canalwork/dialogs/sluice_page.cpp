#include "dialogs/SluicePage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "canalworkengine/sluice.h"

namespace {

// A page inside the window is no window of its own: Enter and Esc that no grid
// took would go on to the window and end it. They end at the page, as its
// confirm and cancel.
class PageKeys : public QObject {
 public:
  PageKeys(QObject* parent, CSluiceInfoPage* page) : QObject(parent), m_page(page) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(e)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: m_page->OnOK(); return true;
      case Qt::Key_Escape: m_page->OnCancel(); return true;
      default: return false;
    }
  }

 private:
  CSluiceInfoPage* m_page;
};

}  // namespace

BEGIN_MESSAGE_MAP(CSluiceInfoPage, CDialog)
ON_MESSAGE(canal_tables::kRebuild, OnTableNeedRedraw)
ON_MESSAGE(canal_tables::kSketch, OnTuNeedRedraw)
ON_MESSAGE(CSluiceInfoPage::kIgnored, OnIgnored)
END_MESSAGE_MAP()

void CSluiceInfoPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  const CRect page = CDialogLayout::Dlu(0, 0, 385, 167);
  l.size = CSize(page.Width(), page.Height());
  l.Place(CtlKind::Frame, IDC_MAIN, "", CDialogLayout::Dlu(5, 6, 183, 150));
  l.Place(CtlKind::Frame, IDC_COEF, "", CDialogLayout::Dlu(194, 6, 186, 150));
}

BOOL CSluiceInfoPage::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_hWnd) m_hWnd->installEventFilter(new PageKeys(m_hWnd, this));
  m_main.m_pData = m_coef.m_pData = m_pData;
  CreateEasyTable(this, &m_main, IDC_MAIN, 5);
  CreateEasyTable(this, &m_coef, IDC_COEF, 5);
  return TRUE;
}

LRESULT CSluiceInfoPage::OnTableNeedRedraw(WPARAM, LPARAM) {
  if (CWnd* window = GetParent()) window->SendMessage(canal_tables::kRebuild, 0, 0);
  UpdateTable();
  return 0;
}

LRESULT CSluiceInfoPage::OnTuNeedRedraw(WPARAM w, LPARAM) {
  if (CWnd* window = GetParent()) window->SendMessage(canal_tables::kSketch, w, 0);
  return 0;
}

void CSluiceInfoPage::UpdateTable() {
  if (!m_pData) return;
  m_pData->IniData();
  m_main.UpdateTable();
  m_coef.UpdateTable();
  if (m_pData->m_nWeirType == 2 && m_pData->m_nFlowKind == 1) m_pData->m_nSubmergenceMode = m_pData->m_nContractionMode = 1;
}
