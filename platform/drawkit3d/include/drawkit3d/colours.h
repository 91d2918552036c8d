// Colour ramps of the field pictures.
#pragma once

#include "mfc/types.h"

// Colour of step 0 .. 1280 of the result ramp: blue, cyan, green, yellow, red,
// magenta at the steps 0, 256, 512, 768, 1024, 1280 (steps outside are clamped).
COLORREF Get_RGB(int step);
// Red, green and blue (0 .. 255) of an AutoCAD colour number as the drawings
// print it on white paper (7 black).
void Get_AcadRGB(int aci, int& r, int& g, int& b);
