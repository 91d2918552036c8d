// Operations on drawing entities the bridge's commands and other modules
// share: undo recording, erasing, redrawing and hiding entities, and dragging
// a set of entities with a live move or turn. Results are 1 for success and 0
// for failure; failures are reported once on the command line.
#pragma once

// The operations themselves are members of the shared helper class.
#include "sheetlink/arx_base_fun.h"
