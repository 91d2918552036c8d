// Ordered point lists along a section line.
#pragma once

#include "calcore/FPoint.h"
#include "mfc/collections.h"

using CFPointArray = CArray<CFPoint, CFPoint&>;

// Puts p into the list, which is kept ordered by x (descending when bDescend is
// non-zero), unless a listed point lies within tol of p in both x and y.
// Returns 1 when p was inserted, 0 when a near point was already there (or the
// list is null). Points of equal x keep the order in which they came.
int AddOneCFPoint2Array(CFPointArray* list, const CFPoint& p, int bDescend, float tol);
inline int AddOneCFPoint2Array(CFPointArray& list, const CFPoint& p, int bDescend, float tol) {
  return AddOneCFPoint2Array(&list, p, bDescend, tol);
}
