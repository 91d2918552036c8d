#include "calcore/JuXingBanJiSuan.h"

int CJuXingBanJiSuan::CreateJss(int, CRTF*) { return 1; }
