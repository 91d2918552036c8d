// What a building-slope wall can have: its dimensions, sections, anchors and
// ground against what its geometry allows, named as the design dialog names
// them. The frame tells the first value beyond it when an item opens, and the
// design dialog refuses it before a calculation.
#pragma once

#include "framework/inputlimits.h"

class CJPDTQ_Base;

// The table of the wall's own type (gravity, balance-weight, cantilever,
// counterfort, pile-row, plate-rib or lattice wall), in the dialog's order.
CInputLimits BankwallLimits(const CJPDTQ_Base& wall);
