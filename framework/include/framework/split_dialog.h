// The two-column item dialogs: a sketch column, a bar the engineer drags
// between the columns, and a column of pages over a group of buttons. Where
// such a dialog finds its children is placed here, so every one measures alike.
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

}  // namespace framework
