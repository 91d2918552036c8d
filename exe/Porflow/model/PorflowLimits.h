// What a seepage section can hold: its water levels against the slope line
// they must meet, its soils' permeabilities, porosities and saturations, the
// levee's widths, heights and levels against one another; checked before a
// calculation and when an item opens, the field named.
#pragma once

#include "framework/inputlimits.h"

class CPorflowData_YXY;
class CPorflowData_GongShi;

CInputLimits PorflowFemLimits(const CPorflowData_YXY& d);
CInputLimits PorflowLeveeLimits(const CPorflowData_GongShi& d);
