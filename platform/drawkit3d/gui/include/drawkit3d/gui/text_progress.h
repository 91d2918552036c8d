// A progress bar that writes how far it has come over itself, in a ground and a
// text colour of its own (a dark ground takes a light text).
#pragma once

#include "mfc/gui/dialog.h"
#include "mfc/types.h"

class CTextProgressCtrl : public CProgressCtrl {
 public:
  // The bar as a child of the parent over the rectangle: range 0 to 100, position 0,
  // the text centred; shown when the style says WS_VISIBLE.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // Each returns the colour it replaces.
  COLORREF SetBkColour(COLORREF ground);
  COLORREF SetTextColour(COLORREF text);
  COLORREF GetBkColour() const { return m_crBk; }
  COLORREF GetTextColour() const { return m_crText; }

 private:
  void Restyle();
  COLORREF m_crBk = RGB(255, 255, 255);
  COLORREF m_crText = RGB(0, 0, 0);
};
