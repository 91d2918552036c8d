// What the structures of the anti-slide items can have: one table per item
// type, each row naming its field as the item's dialog does, checked when an
// item opens and before it is calculated.
#pragma once

#include "framework/inputlimits.h"

class CHuaPo;
class CKHZ_PinwallZhuang;
class CKHZ_ZhongLi;
class CKHZ_YuYingLi;
class CKHZ_ZhuangBan;
class CCapdesignData;

namespace pilex {

CInputLimits LandslideLimits(const CHuaPo& m);
CInputLimits AntiSlidePileLimits(const CKHZ_PinwallZhuang& m);
CInputLimits GravityWallLimits(const CKHZ_ZhongLi& m);
CInputLimits PrestressedWallLimits(const CKHZ_YuYingLi& m);
CInputLimits PilePlateWallLimits(const CKHZ_ZhuangBan& m);
CInputLimits PileAnchorLimits(const CCapdesignData& m);

}  // namespace pilex
