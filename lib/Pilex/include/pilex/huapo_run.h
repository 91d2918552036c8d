// The landslide's calculate command without its window: the sketch, the thrust
// of the item's target with its book, and the drawing of the surface the run
// worked on with its remaining-force curve.
#pragma once

#include "mfc/cstring.h"

class CHuaPo;

namespace pilex {

// Everything the calculate command writes into the work folder before the book
// is laid out: the sketch, the book of the item's target and the result
// drawing, which the engineer opens from the item's results (the book is the
// calculation's own and ends with its last block). The item's own surface stays
// as it was: a search or back-analysis works on a copy. An empty text when the
// run came to its end, else what stopped it in the system's words (the last
// message the calculation left, or the drawing that could not be written).
CString RunLandslideCalculation(CHuaPo& m);

}  // namespace pilex
