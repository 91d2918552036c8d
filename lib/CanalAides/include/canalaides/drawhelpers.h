// Symbols the hydraulics drawings share.
#pragma once

class CBase_SGT;

// The water-level mark: a triangle with its tip on the surface at (x, y) and
// three shortening lines from the surface down; s is its size.
void DrawWaterLevelMark(CBase_SGT* canvas, float x, float y, float s);
