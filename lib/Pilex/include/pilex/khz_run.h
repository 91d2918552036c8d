// The calculate command of the anti-slide walls and the pile without its
// window: the pile's supports from its anchors, the calculation of the item's
// type with its book, and its sketch.
#pragma once

class CBase_SGT;
class CDTQ_Wall;
class CKHZ_PinwallZhuang;

namespace pilex {

// The pile stands on the supports of its anchors: spacing, stiffness and
// pre-force as the anchor rows give them.
void SyncSupports(CKHZ_PinwallZhuang& pile);
// The calculation of the item's type, its book in the work folder; 1 when it
// came to its end, 0 when it failed or the item is of no calculated type.
int RunKhzCalculation(CDTQ_Wall& m);
// The item's calculation sketch.
void DrawKhzSketch(CDTQ_Wall& m, CBase_SGT& canvas);

}  // namespace pilex
