// The small note the drawing panes show beside the pointer: blue text in a
// light-yellow rounded box.
#pragma once

#include "mfc/gui/afxgui.h"

// Draws the text (lines split at '\n'; empty: nothing) with the box's lower
// left corner at the pointer, turned to the other side where it would leave
// the client rectangle.
void DrawNoteBox(CDC* dc, const CString& text, CPoint at, const CRect& client);
