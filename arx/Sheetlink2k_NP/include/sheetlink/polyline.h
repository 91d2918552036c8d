// Plane geometry on polylines given as point arrays, on segments and on
// rectangles. Results are 1 for success or yes, 0 otherwise.
#pragma once

// The operations themselves are members of the shared helper class.
#include "sheetlink/arx_base_fun.h"
