// What a repair item's structure can have: its soil, water, earthquake and
// measure values against the bounds its lines and materials allow, in the
// order the dialog shows them.
#pragma once

#include "framework/inputlimits.h"
#include "mender/repair_item.h"

namespace mender {
CInputLimits RepairLimits(const CRepairItem& item);
}  // namespace mender
