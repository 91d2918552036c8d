// The slice engine's own bookkeeping: the slice boundaries of a circle.
#include <cmath>
#include <vector>

#include "calc/SlipcalCalc.h"

namespace slipcal {

int CTiaoFenFaBase::AddFenJieX(float x) {
  std::vector<float>& a = m_arrFenJieX;
  const int n = static_cast<int>(a.size());
  int lo = 0, hi = n - 1;
  auto near = [&](int i) { return std::fabs(a[static_cast<size_t>(i)] - x) < 0.00099f; };
  if (hi > 4) {
    for (int step = 0; step < 10 && hi - lo > 1; ++step) {
      const int mid = (lo + hi) / 2;
      if (near(mid)) return 0;
      if (a[static_cast<size_t>(mid)] > x) hi = mid;
      else lo = mid;
    }
  }
  for (int i = lo; i <= hi; ++i)
    if (near(i)) return 0;
  for (int i = lo; i < n; ++i)
    if (a[static_cast<size_t>(i)] > x) {
      a.insert(a.begin() + i, x);
      return 1;
    }
  a.push_back(x);
  return 1;
}

}  // namespace slipcal
