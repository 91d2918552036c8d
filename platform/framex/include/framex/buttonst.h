// A push button that shows an icon beside its caption and takes other colours
// while the pointer is over it or it has the focus.
//
// Icons are numbered as resources are: a library registers the picture of each of
// its numbers (RegisterButtonIcon) and its buttons ask for the number. Colours are
// kept per state; OffsetColor moves one of them by the same amount on each of red,
// green and blue, kept within 0..255. Out of the pointer and without the focus the
// button keeps the look of every other button until a colour is set for it.
#pragma once

#include <QIcon>
#include <QPointer>

#include "mfc/gui/afxgui.h"

class QWidget;
class CButtonSTLook;

// The picture that stands for an icon number from now on (a null icon forgets it).
void RegisterButtonIcon(int id, const QIcon& icon);
QIcon ButtonIcon(int id);

class CButtonST : public CButton {
 public:
  enum : BYTE {
    BTNST_COLOR_BK_IN = 0,
    BTNST_COLOR_FG_IN,
    BTNST_COLOR_BK_OUT,
    BTNST_COLOR_FG_OUT,
    BTNST_COLOR_BK_FOCUS,
    BTNST_COLOR_FG_FOCUS,
    BTNST_MAX_COLORS
  };
  enum : DWORD { BTNST_OK = 0, BTNST_INVALIDRESOURCE = 1, BTNST_INVALIDINDEX = 2 };

  CButtonST();
  ~CButtonST() override;

  // The icon of that number; BTNST_INVALIDRESOURCE (and the icon left as it was)
  // for a number no library registered.
  DWORD SetIcon(int iconId);
  int GetIconId() const { return m_nIcon; }
  DWORD SetColor(BYTE index, COLORREF color, BOOL repaint = TRUE);
  DWORD GetColor(BYTE index, COLORREF* color) const;
  DWORD OffsetColor(BYTE index, short offset, BOOL repaint = TRUE);

 private:
  // Puts the icon and the colours on the button's window once it has one.
  void Apply();
  int m_nIcon = 0;
  COLORREF m_colors[BTNST_MAX_COLORS];
  bool m_bSet[BTNST_MAX_COLORS] = {};
  QPointer<CButtonSTLook> m_pLook;
};
