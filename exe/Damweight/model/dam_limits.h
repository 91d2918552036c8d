// What a gravity dam's data can hold: the values of its pages against the
// bounds the dam's own geometry and its materials allow, checked before a
// calculation and when an item opens, the field named.
#pragma once

#include "framework/inputlimits.h"

class CDamData;

CInputLimits DamLimits(const CDamData& d);
