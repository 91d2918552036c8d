// Where the controls of the soil-nail dialogs stand, in dialog units as their
// templates give them.
#pragma once

#include "mfc/gui/dialog.h"

namespace nalc {

struct DluBox {
  int x = 0, y = 0, cx = 0, cy = 0;
};

inline CRect DluRect(const DluBox& b) { return CDialogLayout::Dlu(b.x, b.y, b.cx, b.cy); }

// An absolute layout of cx × cy dialog units.
inline void DluDialog(CDialogLayout& l, int cx, int cy) {
  l.absolute = true;
  const CRect all = CDialogLayout::Dlu(0, 0, cx, cy);
  l.size = CSize(all.Width(), all.Height());
}

inline CControlDesc& DluPlace(CDialogLayout& l, CtlKind kind, UINT id, const char* text, const DluBox& b, DWORD style = 0) {
  return l.Place(kind, id, text, DluRect(b), style);
}

}  // namespace nalc
