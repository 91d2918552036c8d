// The library's button icons and the hover colour its result and drawing windows share.
#pragma once

#include "framex/buttonst.h"

namespace capz {

enum : int { kIconReturn = 32580, kIconCad = 32581, kIconQuit = 32582 };

// Takes over the parent's button of that id: its icon (none for 0) and a background
// 30 lighter while the pointer is over it.
void DressButton(CButtonST& button, CWnd* parent, UINT id, int icon);

}  // namespace capz
