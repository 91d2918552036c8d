// The interaction method's calculation books: the header, the conditions,
// and the span results, concise or with the table of every result position.
#pragma once

#include "calc/beam_interact_calc.h"
#include "drawkit3d/rtf.h"

// Both books of a finished calculation into the work folder, under the
// names of result entries 1 and 3; nothing without a work folder. 1 when
// both were written.
int WriteInteractBooks(const CBeamInteractItem& item, const CBeamInteractResult& result);
