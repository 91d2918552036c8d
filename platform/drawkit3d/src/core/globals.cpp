#include "drawkit3d/globals.h"

CString G_strWorkPath;
CString G_strExePath;
CString G_strProductTitle;
int G_Disp_TableTip = 1;
float G_RatioText = 1.0f;
int G_guifan = 2010;
int JS_ERROR_CODE = 0;
int JS_OpenFileNum = 0;
