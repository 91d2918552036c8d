// The preview while the engineer picks the three points of a slip circle on
// the sketch: the points picked (and the pointer as the next one), the chord
// of two, and the circle's arcs through three.
#pragma once

class CDC;
class CDtView;
class CSlipcalData;

// n points of the data's three-point input; withCursor adds the view's
// pointer as the next point while fewer than three are picked. The view's
// drawing is painted first, the preview over it. 1, 0 without a view or dc.
int DrawThreePointArc(const CSlipcalData& d, int n, int withCursor, CDtView* view, CDC* dc);
