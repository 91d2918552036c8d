#include <algorithm>
#include <cmath>

#include "nalc/fem.h"

namespace nalc {

std::vector<FePointLoad> CondenseLineLoad(int type, double x1, double y1, double x2, double y2, double q, double h, double alpha) {
  std::vector<FePointLoad> out;
  if (type < 0 || type > 3) return out;
  const double L = std::hypot(x2 - x1, y2 - y1);
  const int n = 10 * std::max(1, static_cast<int>((L + 0.005) / h));
  const double dL = L / n, dx = (x2 - x1) / (2 * n), dy = (y2 - y1) / (2 * n);
  const double c = std::cos(alpha), s = std::sin(alpha);
  for (int i = 0; i < n; ++i) {
    double x, y, P;
    if (type <= 1) {
      x = x1 + (2 * i + 1) * dx, y = y1 + (2 * i + 1) * dy, P = q * dL;
    } else {
      // Counted from the zero end, each load sits toward the heavier side of its part
      // and carries the part's share of the triangle.
      const double f = 2 * i + i / (i + 0.5);
      const double sign = type == 2 ? -1.0 : 1.0;
      const double ox = type == 2 ? x2 : x1, oy = type == 2 ? y2 : y1;
      x = ox + sign * f * dx, y = oy + sign * f * dy, P = q * dL * (i + 0.5) / n;
    }
    out.push_back({x, y, P * c, P * s});
  }
  return out;
}

}  // namespace nalc
