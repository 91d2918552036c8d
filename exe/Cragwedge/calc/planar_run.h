// One calculation of a planar item without a window: the sketch, the book and
// the intermediate results are written into a staging folder of the work
// folder, the books are expanded into RTF there, and the whole set replaces
// the previous one only when the calculation has finished. A calculation
// that fails, or has no work folder, leaves the work folder as it was.
#pragma once

#include "complex_item.h"
#include "plane_item.h"
#include "wedge_item.h"

// 0 on success; the calculation's own negative result on failure. The item's
// result names must be set (SetFileName) before.
int RunSimplePlanar(CRockPlaneItem& item, const char* workPath);
// The complex item by its method; the improved Sarma method runs in a
// temporary CRockSarmaItem on the item's input.
int RunComplexPlanar(CRockComplexItem& item, const char* workPath);
// The wedge: the crack-distance and wedge checks first, then the 3-D sketch
// and the book, both under the item's first result names.
int RunWedge(CRockWedgeItem& item, const char* workPath);
