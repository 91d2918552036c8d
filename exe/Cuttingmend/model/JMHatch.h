// The hatch fill of the soil regions on screen.
#pragma once

#include <cstdint>

#include "mfc/gui/afxgui.h"

// Fills the polygon (device pixels) with an 8 x 8 pattern in the colour and
// ANDs it onto what is drawn: the pattern's pixels darken the drawing, the rest
// leaves it. Each pattern row is XORed with the mask first, so 0xFFFF paints
// the pattern's set bits and 0 (a selected region) the others. Numbers from 13
// on give the grey striped picture, whatever the colour. Only the part inside
// 0..width and 0..height of the device is touched.
int FillPolygonPattern(CDC* dc, const CPoint* pts, int count, int pattern, COLORREF colour, uint16_t mask);
