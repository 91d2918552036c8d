// The preview while the engineer picks the three points of a slip circle on
// the sketch: the points picked (and the pointer as the next one), the chord
// of two, and the circle through three.
#pragma once

class CDC;
class CDtView;
class CDxfWnd;
class CSlipcalData;

// n points of the data's three-point input; withCursor adds the view's
// pointer as the next point while fewer than three are picked. The view's
// drawing is painted first, the preview over it. 1, 0 without a view or dc.
int DrawThreePointArc(const CSlipcalData& d, int n, int withCursor, CDtView* view, CDC* dc);

// The same preview on a calculation window's pane, drawn by the pane's own
// painting after its drawing (a widget is painted only from its paint event).
// The pointer is the point the window wrote as the next one, in metres.
int DrawThreePointArc(const CSlipcalData& d, int n, int withCursor, CDxfWnd* pane, CDC* dc);
