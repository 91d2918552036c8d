// The pictures of a box-slab model on a drawing canvas: the outline with its
// edge supports and loads, and the result plans of moments, bar areas and
// crack widths. The panel is drawn centred on x = 0 with its bottom edge on
// y = 0, in millimetres.
#pragma once

#include "calcore/BoxBanData.h"

class CBase_SGT;

// (The outline with its supports and loads, DrawBoxOutline, is declared
// with the model.)
void DrawBoxMoments(const CBoxBanData& box, CBase_SGT* canvas, float x0, float y0);
void DrawBoxCracks(const CBoxBanData& box, CBase_SGT* canvas, float x0, float y0);
void DrawBoxBarAreas(const CBoxBanData& box, CBase_SGT* canvas, float x0, float y0, int topRow, int bottomRow);
// Kind 1 bar areas (below the outline), 2 moments with the loads, 3 crack
// widths; noResults draws the outline only.
void DrawBoxResult(const CBoxBanData& box, CBase_SGT* canvas, int noResults, int topRow, int bottomRow, int kind);
void DrawBoxResultAll(const CBoxBanData& box, CBase_SGT* canvas, int noResults, int topRow, int bottomRow);
