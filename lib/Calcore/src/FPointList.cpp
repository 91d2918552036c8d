#include "calcore/FPointList.h"

#include <cmath>

int AddOneCFPoint2Array(CFPointArray* list, const CFPoint& p, int bDescend, float tol) {
  if (!list) return 0;
  const int n = list->GetSize();
  for (int i = 0; i < n; ++i) {
    const CFPoint& q = list->ElementAt(i);
    if (std::fabs(q.x - p.x) <= tol && std::fabs(q.y - p.y) <= tol) return 0;
  }
  int at = n;
  for (int i = 0; i < n; ++i) {
    const float qx = list->ElementAt(i).x;
    if (bDescend ? p.x > qx : p.x < qx) {
      at = i;
      break;
    }
  }
  CFPoint copy(p);
  list->InsertAt(at, copy);
  return 1;
}
