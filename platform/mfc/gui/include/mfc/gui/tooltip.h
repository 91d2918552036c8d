// The tool-tip control of a dialog or a page.
//
// Choices:
// - Qt shows a widget's own tip text itself, so the control opens no window: it
//   keeps its owner, whether it is active, and the messages relayed to it, which is
//   what a window asks of it when its tips follow the mouse and the keys.
// - Create on an already created control takes the new owner; an inactive control
//   still counts what it is given, as relaying is the window's business, not the tip's.
#pragma once

#include "mfc/gui/wnd.h"

class CToolTipCtrl {
 public:
  BOOL Create(CWnd* owner, DWORD style = 0) {
    m_pOwner = owner;
    m_dwStyle = style;
    m_bCreated = TRUE;
    return TRUE;
  }
  // TTM_ACTIVATE: wparam 1 shows the tips, 0 keeps them back.
  void Activate(BOOL active) { m_bActive = active ? TRUE : FALSE; }
  void RelayEvent(const MSG* msg) {
    if (!msg) return;
    m_lastRelayed = *msg;
    ++m_nRelayed;
  }

  BOOL IsCreated() const { return m_bCreated; }
  BOOL IsActive() const { return m_bActive; }
  CWnd* GetOwner() const { return m_pOwner; }
  int RelayedCount() const { return m_nRelayed; }
  const MSG& LastRelayed() const { return m_lastRelayed; }

 private:
  CWnd* m_pOwner = nullptr;
  DWORD m_dwStyle = 0;
  BOOL m_bCreated = FALSE;
  BOOL m_bActive = FALSE;
  int m_nRelayed = 0;
  MSG m_lastRelayed;
};
