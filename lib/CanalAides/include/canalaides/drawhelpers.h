// Symbols the hydraulics drawings share.
#pragma once

class CBase_SGT;
class CPenSGT;

// The water-level mark: a triangle with its tip on the surface at (x, y) and
// three shortening lines from the surface down; s is its size.
void DrawWaterLevelMark(CBase_SGT* canvas, float x, float y, float s);

// The same mark as the pipe sketches draw it: solid lines on the sketch layer
// in colour 3, the pen's state kept. 0 without a pen.
int Draw_ShuiWei(CPenSGT* pen, float x, float y, float size);
