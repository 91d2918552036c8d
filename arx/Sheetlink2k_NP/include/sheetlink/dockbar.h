// A dockable bar of the host's main window that hosts one window of the
// caller (usually a modeless dialog) and keeps it filling the bar.
#pragma once

#include "objectarx/host.h"

namespace VrShareArxFun {

class CVrAdUiDockControlBar : public arx::DockControlBar {
 public:
  // Child, visible, dialog font and 3-D look; no extended style.
  static constexpr unsigned long kHostedStyle = 0x50000044;

  CVrAdUiDockControlBar() : arx::DockControlBar(1) {}
  // The window becomes the bar's child with the fixed styles; it is fitted
  // at the bar's next size change. Null: no window.
  void SetShowWnd(arx::Window* wnd);
  arx::Window* GetShowWnd() const { return m_pShowWnd; }

 protected:
  void SizeChanged(arx::Rect* content, int floating, int flags) override;
  void ResizeShowWnd(const arx::Rect& rect);

 private:
  void Adopt(arx::Window& wnd) const;
  arx::Window* m_pShowWnd = nullptr;
};

}  // namespace VrShareArxFun
