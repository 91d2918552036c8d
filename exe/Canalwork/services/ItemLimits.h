// What each kind of hydraulic structure can have: the values its grids take
// one by one (a cell's own limits) measured against one another, so that a
// depth above its channel, a downstream level above the upstream one or a bend
// tighter than its pipe is refused before a calculation and told when an item
// opens, the field named.
#pragma once

#include "framework/inputlimits.h"

class CDaoHongXiHydroData;
class COpenChannelData;
class CShuiZhaVOVData;
class CHydroTunnelData;
class CEnergyDissipatorData;

CInputLimits SiphonLimits(const CDaoHongXiHydroData& d);
CInputLimits ChannelLimits(const COpenChannelData& d);
CInputLimits SluiceLimits(const CShuiZhaVOVData& d);
CInputLimits TunnelLimits(const CHydroTunnelData& d);
CInputLimits DissipatorLimits(const CEnergyDissipatorData& d);
