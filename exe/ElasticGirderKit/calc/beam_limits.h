// What a beam of each method can have: one table per item type of the values
// its structure and its ground allow, in the order the windows show them. The
// window refuses the first value beyond its table before a calculation, and
// the frame tells it when the item opens.
#pragma once

#include "calc/beam_interact.h"
#include "calc/beam_winkler.h"
#include "calc/guo_item.h"
#include "framework/inputlimits.h"

CInputLimits WinklerLimits(const CBeamWinklerItem& item);
CInputLimits GuoLimits(const CBeamGuoItem& item);
CInputLimits InteractLimits(const CBeamInteractItem& item);
