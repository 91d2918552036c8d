// A dialog that zooms open from a point or an edge to its place, centred on
// its parent, and shrinks back there when it closes.
//
// Choices:
// - The frames move the dialog's own window, one rectangle after another;
//   nothing is drawn on the screen outside it (no display server here lets a
//   program draw over the others' windows).
// - The desktop has no caption animation to ask for: with the system animation
//   chosen the window goes straight to its end rectangle, without frames.
// - A dialog window here is made just before its initialisation and is not on
//   the screen yet: the opening is taken at initialisation and runs once the
//   window stands on the screen; the closing runs as OK or Cancel ends the
//   dialog, while the window can still be seen.
#pragma once

#include <cstdint>

#include "ShellCore.h"
#include "mfc/gui/afxgui.h"

namespace gx651 {

class CZoomDialog : public CDialog {
 public:
  CZoomDialog(UINT templateId, CWnd* parent = nullptr);
  CZoomDialog(int originX, int originY, UINT templateId, CWnd* parent = nullptr);

  CPoint GetOrigin() const { return m_ptOrigin; }
  void SetOrigin(int x, int y) { m_ptOrigin = CPoint(x, y); }
  int GetFrameDelay() const { return m_nStepDelay; }
  void SetFrameDelay(int ms) { m_nStepDelay = ms; }
  int GetFrameCount() const { return m_nSteps; }
  void SetFrameCount(int frames) { m_nSteps = frames; }
  uint16_t GetSystemAnimation() const { return m_bSystemAnimation; }
  void SetSystemAnimation(uint16_t on) { m_bSystemAnimation = on; }
  void SetAnimate(int on) { m_bAnimate = on; }
  uint16_t GetOpenEffect() const { return m_nOpenEffect; }
  uint16_t GetCloseEffect() const { return m_nCloseEffect; }
  void SetEffects(uint16_t openEffect, uint16_t closeEffect) {
    m_nOpenEffect = openEffect;
    m_nCloseEffect = closeEffect;
  }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  CWnd* m_pParent = nullptr;
  int m_bAnimate = 1;
  CPoint m_ptOrigin{0, 0};
  int m_nStepDelay = 10;
  int m_nSteps = 25;
  uint16_t m_nOpenEffect = 0;
  uint16_t m_nCloseEffect = 0;
  uint16_t m_bSystemAnimation = 0;

 private:
  bool Zooms() const { return m_bAnimate != 0 && m_nStepDelay != 0 && m_nSteps != 0; }
  void ZoomOpen();
  void ZoomClosed();
  void Animate(const WindowRect& a, const WindowRect& b);
};

}  // namespace gx651
