// Numbers as books and drawings print them.
#include <algorithm>
#include <cmath>

#include "drawkit3d/numerics.h"

double PrintedValue(double v, double scale) {
  if (!std::isfinite(v)) return v;
  const double tiny = std::max(1e-9, std::fabs(scale) * 1e-6);
  return std::fabs(v) < tiny ? 0.0 : v;
}
