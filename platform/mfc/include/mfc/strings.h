// The program's string table, standing for the string resources a program
// carries: the program fills it as it starts, and code that loads a string by
// its id finds it here.
#pragma once

#include "mfc/cstring.h"

// Puts text under the id, replacing what the id held.
void AfxSetStringResource(UINT id, const char* text);
// The text under the id: TRUE and the text, or FALSE and an empty text when
// the table has none under it.
BOOL AfxLoadString(UINT id, CString& text);
