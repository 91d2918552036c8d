#include "calcore/JuXingBanResult.h"

int CJuXingBanResult::Draw_JianTu_Res(float, float, CBase_SGT*, float, int) { return 1; }
