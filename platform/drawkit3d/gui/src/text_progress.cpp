#include "drawkit3d/gui/text_progress.h"

#include <QProgressBar>
#include <QString>

BOOL CTextProgressCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (m_hWnd || !parent || !parent->m_hWnd) return FALSE;
  auto* bar = new QProgressBar(parent->m_hWnd);
  bar->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(true);
  bar->setAlignment(Qt::AlignCenter);
  // The widget is the parent's child: it goes with the parent window.
  Attach(bar, false);
  SetDlgCtrlID(id);
  Restyle();
  if (style & WS_VISIBLE) bar->show();
  return TRUE;
}

COLORREF CTextProgressCtrl::SetBkColour(COLORREF ground) {
  const COLORREF old = m_crBk;
  m_crBk = ground;
  Restyle();
  return old;
}

COLORREF CTextProgressCtrl::SetTextColour(COLORREF text) {
  const COLORREF old = m_crText;
  m_crText = text;
  Restyle();
  return old;
}

void CTextProgressCtrl::Restyle() {
  auto* bar = qobject_cast<QProgressBar*>(m_hWnd);
  if (!bar) return;
  auto rgb = [](COLORREF c) {
    return QString("rgb(%1, %2, %3)").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c));
  };
  // What has been done fills the ground in the highlight colour.
  bar->setStyleSheet(QString("QProgressBar { color: %1; background-color: %2; border: none; } "
                             "QProgressBar::chunk { background-color: palette(highlight); }")
                         .arg(rgb(m_crText), rgb(m_crBk)));
}
