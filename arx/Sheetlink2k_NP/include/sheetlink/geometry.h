// The angle convention every geometric helper of the bridge follows (radians,
// counter-clockwise from +x, in [0, 2π)) and plane matrices built from a
// move, a turn and a scaling.
#pragma once

// The operations themselves are members of the shared helper class.
#include "sheetlink/arx_base_fun.h"
