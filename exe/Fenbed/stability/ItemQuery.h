// The preview of one slip circle over an item's sketch while the mouse rests
// on a factor label of a stability drawing.
#pragma once

class CBase_SGT;

// Reads the item of type `type` (0 to 3) from `file` and draws the circle
// (xc, yc) radius R (m) with its centre label into canvas. The widening type
// and unreadable files draw nothing. Returns 1.
int DrawItemQuery(int type, const char* file, CBase_SGT* canvas, float xc, float yc, float R);
