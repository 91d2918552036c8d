// What the interaction item's drawings share beyond the item's own pieces.
#pragma once

#include "calc/beam_interact.h"

class CBase_SGT;

// A new in-memory drawing with the text style the drawings use.
void NewInteractDrawing(CBase_SGT& c);
