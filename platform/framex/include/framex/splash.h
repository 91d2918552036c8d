// The start-up statement window: a frameless box with a text in the middle of a
// given screen rectangle, gone by itself after its display time.
//
// Choices: the object stays when the window goes (the program may keep a pointer
// to it); IsClosed tells. A click on it closes it at once. Flags are kept and
// not used.
#pragma once

#include "mfc/gui/afxgui.h"

class CVrSplashWnd : public CWnd {
 public:
  CVrSplashWnd(int x, int y, int width, int height, int flags, const char* text, UINT displayMs);
  ~CVrSplashWnd() override;

  BOOL Create();
  BOOL IsClosed() const { return m_bCreated && !m_hWnd; }
  const CString& GetText() const { return m_strText; }
  UINT GetDisplayTime() const { return m_nDisplayMs; }
  int GetFlags() const { return m_nFlags; }

  void OnPaint() override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint p) override;

 private:
  CRect m_rect;
  int m_nFlags;
  CString m_strText;
  UINT m_nDisplayMs;
  bool m_bCreated = false;
};
