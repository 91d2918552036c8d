// Symbols the hydraulics drawings share.
#pragma once

class CPenSGT;

// The water-level mark as the pipe sketches draw it: solid lines on the sketch layer
// in colour 3, the pen's state kept. 0 without a pen.
int Draw_ShuiWei(CPenSGT* pen, float x, float y, float size);
