// Calculation sketches of the anti-slide items, in mm with the origin at the
// top of the wall face (the top front corner of a pile), x toward the slide.
#pragma once

#include "pilex/khz_models.h"

class CBase_SGT;

// Each leaves the canvas's pen as it found it; always 1.
int Draw_HoldfastQiang(CKHZ_ZhongLi* m, CBase_SGT* c);
int Draw_HoldfastQiang(CKHZ_YuYingLi* m, CBase_SGT* c);
int Draw_HoldfastQiang(CKHZ_ZhuangBan* m, CBase_SGT* c);
int Draw_HoldfastQiang(CKHZ_PinwallZhuang* m, CBase_SGT* c);
