// What a ground-treatment item's structure can have: its footing, its soil and
// the treatment it takes, against the bounds their geometry and materials
// allow, in the order the dialog shows them.
#pragma once

#include "framework/inputlimits.h"
#include "grout/treat_item.h"

namespace grout {
CInputLimits TreatLimits(const CTreatItem& item);
}  // namespace grout
