#include "sheetlink/dockbar.h"

namespace VrShareArxFun {

void CVrAdUiDockControlBar::Adopt(arx::Window& wnd) const {
  wnd.parent = this;
  wnd.style = kHostedStyle;
  wnd.exStyle = 0;
}

void CVrAdUiDockControlBar::SetShowWnd(arx::Window* wnd) {
  m_pShowWnd = wnd;
  if (wnd) Adopt(*wnd);
}

void CVrAdUiDockControlBar::SizeChanged(arx::Rect* content, int, int) {
  if (!content) return;
  // The hosted window keeps clear of the bar's top edge.
  arx::Rect r = *content;
  r.top += 2;
  ResizeShowWnd(r);
}

void CVrAdUiDockControlBar::ResizeShowWnd(const arx::Rect& rect) {
  if (!IsVisible() || !m_pShowWnd) return;
  Adopt(*m_pShowWnd);
  m_pShowWnd->shown = true;
  m_pShowWnd->left = rect.left;
  m_pShowWnd->top = rect.top;
  m_pShowWnd->width = rect.right - rect.left;
  m_pShowWnd->height = rect.bottom - rect.top;
}

}  // namespace VrShareArxFun
