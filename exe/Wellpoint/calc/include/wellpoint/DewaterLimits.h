// What a dewatering item's structure can have: every length, drawdown,
// radius, permeability, modulus and unit weight the chosen model uses, against
// what the aquifer and the pit allow. A drawdown reaches no deeper than the
// head it is taken from, a well's filter stands inside its aquifer, and a
// settlement layer has a thickness and a modulus. Values the model does not
// use are not looked at.
#pragma once

#include "framework/inputlimits.h"
#include "wellpoint/DewaterItem.h"

namespace wellpoint {

CInputLimits DewaterLimits(const CDewaterItem& item);

}  // namespace wellpoint
