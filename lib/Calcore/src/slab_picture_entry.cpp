#include "calcore/JuXingBanResult.h"

// The result pictures' own definition takes the place of this one wherever
// they are built into the library.
[[gnu::weak]] int CJuXingBanResult::Draw_JianTu_Res(float, float, CBase_SGT*, float, int) { return 1; }
