// Process-wide settings of the drawing and data library.
//
// Folders are held ending in '/', and file names are joined to them by plain
// concatenation, as every caller does.
#pragma once

#include "mfc/cstring.h"

// Work folder of the current project (command line or profile).
extern CString G_strWorkPath;
// Folder of the running program.
extern CString G_strExePath;
// The suite's product title of the running program, which its windows and
// the tools it opens put before their own titles; empty where no program
// installed one.
extern CString G_strProductTitle;
// Show hints of input-grid cells (profile "DispTableTip").
extern int G_Disp_TableTip;
// Scale of drawing texts in the drawing views (0.0001 ... 100000).
extern float G_RatioText;
// Design-code edition: 85, 89, 96, 2002, 2004, 2008 or 2010.
extern int G_guifan;
// Non-zero stops every calculation step; callers clear it before a run.
extern int JS_ERROR_CODE;
// Files opened by the library and not yet closed; the caller decrements after fclose.
extern int JS_OpenFileNum;
