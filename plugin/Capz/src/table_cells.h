// Small cell settings the input grids of this library share.
#pragma once

#include "drawkit3d/gui/easytable.h"

namespace capz {

inline CETCell* Limited(CETCell* c, float low, float high) {
  if (c) c->SetLimit(low, high);
  return c;
}

inline CETCell* Hinted(CETCell* c, const char* hint) {
  if (c) c->SetTiShi(hint);
  return c;
}

inline CETCell* ReadOnly(CETCell* c) {
  if (c) c->SetState(ETCELL_STATE_READONLY);
  return c;
}

}  // namespace capz
