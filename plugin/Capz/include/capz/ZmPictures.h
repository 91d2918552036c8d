// The schematic pictures of the pile's calculation model and of the anchor
// block, drawn once as drawings: the model dialog shows them as images, the
// book takes them as drawings.
#pragma once

#include <memory>

#include "drawkit3d/base_sgt.h"

namespace zm_pictures {

// Cover soil in front of the pile: springs, load.
constexpr int kCoverSprings = 1011, kCoverLoad = 1004;
// Earth pressure behind the pile (zero, general, rectangular) with springs or with load in front.
constexpr int kSpringPressure[] = {1006, 1007, 1005};
constexpr int kLoadPressure[] = {1009, 1010, 1008};
constexpr int kAnchorBlock = 1012;
constexpr int kFirst = 1004, kLast = 1012;
// The pile's section on its page: T-section, rectangle, circle.
constexpr int kSectionT = 2005, kSectionRect = 2006, kSectionRound = 2007;

// A blank drawing with the text style the books and pictures use.
std::unique_ptr<CBase_SGT> NewCanvas();
// The drawing of a picture; nullptr for an id that is none of the above.
std::unique_ptr<CBase_SGT> Draw(int id);

}  // namespace zm_pictures
