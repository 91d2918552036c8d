// The two-column item dialogs: a sketch column, a bar the engineer drags
// between the columns, and a column of pages over a group of buttons. What the
// two columns share is placed here, so every such dialog follows a resize alike.
#pragma once

#include <algorithm>

#include "mfc/gui/afxgui.h"

namespace framework {

// A child's rectangle in its dialog's client coordinates.
inline CRect ChildRect(CWnd& dlg, CWnd& child) {
  CRect r;
  child.GetWindowRect(&r);
  dlg.ScreenToClient(&r);
  return r;
}

// Moves a child when the dialog has it.
inline void MoveChild(CWnd& dlg, UINT id, const CRect& r) {
  if (CWnd* w = dlg.GetDlgItem(static_cast<int>(id))) w->MoveWindow(r);
}

// Stretches the bar from top to bottom where the engineer left it. False before
// the bar's window exists; else `bar` is where it now stands.
inline bool StretchSplitBar(CWnd& dlg, UINT id, int top, int bottom, int width, CRect& bar) {
  CWnd* w = dlg.GetDlgItem(static_cast<int>(id));
  if (!w || !w->m_hWnd) return false;
  const CRect b = ChildRect(dlg, *w);
  bar = CRect(b.left, top, b.left + width, bottom);
  w->MoveWindow(bar);
  return true;
}

// The pages column from left to right: the tab strip along its top, the group
// along its foot, and the group's buttons from its right edge leftwards, each
// after its gap (`buttons` holds items with id, gap and width).
template <class Buttons>
void PlacePagesColumn(CWnd& dlg, int left, int right, int top, int bottom, UINT tab, int tabHeight, UINT group,
                      int groupHeight, const Buttons& buttons) {
  const CRect g(left, bottom - groupHeight, right, bottom);
  MoveChild(dlg, tab, CRect(left, top, right, top + tabHeight));
  MoveChild(dlg, group, g);
  int x = right;
  for (const auto& b : buttons) {
    x -= b.gap;
    MoveChild(dlg, b.id, CRect(x - b.width, g.top + 24, x, g.top + 52));
    x -= b.width;
  }
}

}  // namespace framework
