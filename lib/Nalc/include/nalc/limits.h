// What a nailed wall can have: every size, spacing, unit weight and angle
// against what the pit and its soil allow, nails and anchors by their row.
#pragma once

#include "framework/inputlimits.h"

namespace nalc {

class CTDQData;
class CFuHeTDQData;

// The classic wall's rows, in its dialog's order.
CInputLimits ClassicLimits(const CTDQData& w);
// The composite wall's rows: its curtain and micro-piles, then those of the wall.
CInputLimits CompositeLimits(const CFuHeTDQData& w);

}  // namespace nalc
