#include "ZoomDialog.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace gx651 {

CZoomDialog::CZoomDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent), m_pParent(parent) {}

CZoomDialog::CZoomDialog(int originX, int originY, UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_pParent(parent), m_ptOrigin(originX, originY) {}

BOOL CZoomDialog::OnInitDialog() {
  const BOOL r = CDialog::OnInitDialog();
  // Effect 10 draws its point from the generator.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (QWidget* w = GetSafeHwnd()) QTimer::singleShot(0, w, [this] { ZoomOpen(); });
  return r;
}

void CZoomDialog::ZoomOpen() {
  QWidget* w = GetSafeHwnd();
  if (!w || !Zooms()) return;
  QRect g = w->geometry();
  if (m_pParent && m_pParent->GetSafeHwnd()) g.moveCenter(m_pParent->GetSafeHwnd()->geometry().center());
  const WindowRect target{g.x(), g.y(), g.width(), g.height()};
  Animate(CollapsedRect(m_nOpenEffect, target, m_ptOrigin.x, m_ptOrigin.y), target);
}

void CZoomDialog::ZoomClosed() {
  QWidget* w = GetSafeHwnd();
  if (!w || !Zooms() || !w->isVisible()) return;
  const QRect g = w->geometry();
  const WindowRect from{g.x(), g.y(), g.width(), g.height()};
  Animate(from, CollapsedRect(m_nCloseEffect, from, m_ptOrigin.x, m_ptOrigin.y));
}

void CZoomDialog::OnOK() {
  ZoomClosed();
  CDialog::OnOK();
}

void CZoomDialog::OnCancel() {
  ZoomClosed();
  CDialog::OnCancel();
}

void CZoomDialog::Animate(const WindowRect& a, const WindowRect& b) {
  QWidget* w = GetSafeHwnd();
  if (!w) return;
  if (m_bSystemAnimation == 1) {
    w->setGeometry(b.x, b.y, std::max(b.w, 1), std::max(b.h, 1));
    return;
  }
  QCoreApplication::processEvents();
  QThread::msleep(50);
  for (int i = 0; i < m_nSteps; ++i) {
    const WindowRect r = ZoomFrame(a, b, i, m_nSteps);
    w->setGeometry(r.x, r.y, std::max(r.w, 1), std::max(r.h, 1));
    w->repaint();
    QCoreApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(std::max(m_nStepDelay, 0)));
  }
  w->setGeometry(b.x, b.y, std::max(b.w, 1), std::max(b.h, 1));
}

}  // namespace gx651
