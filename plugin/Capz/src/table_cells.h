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

class CHuaMianXianDuan;

namespace capz {

// Columns 1 to 5 of a line segment's row: its number, its two projections and,
// shown only, its length and inclination.
void AddSegmentRow(CEasyTableWnd& grid, int row, CHuaMianXianDuan& s);
// One row per load of each segment ("segment-load"); the loads end on their
// segment, the typed width bound along it (a wider stored width is narrowed to
// the plan) or, with `horizontalSpan`, over its horizontal projection (the
// back-analysis places its loads in plan). The number of rows.
int AddSegmentLoads(CEasyTableWnd& grid, CHuaMianXianDuan* segments, int count, bool horizontalSpan = false);

}  // namespace capz
