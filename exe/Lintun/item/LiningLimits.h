// What a lining section can have: its sizes against the room the shape leaves
// them, and its materials and loads against what any lining has.
#pragma once

#include "framework/inputlimits.h"

class CLiningItem;

// The rows of the item's current section, in the order the section table shows
// them, then the lining's own values and the loads.
CInputLimits LiningLimits(const CLiningItem& item);
