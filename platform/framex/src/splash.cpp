#include "framex/splash.h"

#include <QWidget>

CVrSplashWnd::CVrSplashWnd(int x, int y, int width, int height, int flags, const char* text, UINT displayMs)
    : m_rect(x, y, x + width, y + height), m_nFlags(flags), m_strText(text ? text : ""), m_nDisplayMs(displayMs) {}

CVrSplashWnd::~CVrSplashWnd() { DestroyWindow(); }

BOOL CVrSplashWnd::Create() {
  if (m_hWnd || m_bCreated) return FALSE;
  if (!CWnd::Create(nullptr, "", 0, m_rect, nullptr, 0)) return FALSE;
  m_bCreated = true;
  m_hWnd->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  m_hWnd->setGeometry(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height());
  m_hWnd->show();
  SetTimer(1, m_nDisplayMs > 0 ? m_nDisplayMs : 1);
  return TRUE;
}

void CVrSplashWnd::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  dc.FillSolidRect(r, RGB(255, 255, 240));
  CPen frame(PS_SOLID, 1, RGB(0, 0, 128));
  CPen* old = dc.SelectObject(&frame);
  dc.SelectObject(CBrush::Null());
  dc.Rectangle(r);
  dc.SelectObject(old);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 128));
  CRect text(r.left + 8, r.top + 4, r.right - 8, r.bottom - 4);
  dc.DrawText(m_strText.GetString(), &text, DT_CENTER | DT_VCENTER);
}

void CVrSplashWnd::OnTimer(UINT_PTR id) {
  if (id != 1) return;
  KillTimer(1);
  DestroyWindow();
}

void CVrSplashWnd::OnLButtonDown(UINT, CPoint) {
  KillTimer(1);
  DestroyWindow();
}
