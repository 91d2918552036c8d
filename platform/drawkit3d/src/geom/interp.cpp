// Table interpolation, two-valued profiles and small list helpers.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/numerics.h"

namespace {

constexpr double kDepthTol = 1e-5;  // a depth equal to a break

template <class T>
T Interp(const T* xs, const T* ys, int n, T x) {
  if (n <= 0 || !xs || !ys) return T(0);
  if (n == 1 || x <= xs[0]) return ys[0];
  if (x >= xs[n - 1]) return ys[n - 1];
  for (int i = 0; i + 1 < n; ++i) {
    if (x <= xs[i + 1]) {
      const double dx = double(xs[i + 1]) - xs[i];
      if (dx <= 0.0) return ys[i + 1];
      return static_cast<T>(ys[i] + (double(ys[i + 1]) - ys[i]) * (double(x) - xs[i]) / dx);
    }
  }
  return ys[n - 1];
}

// Value of a two-valued profile at z; fromAbove picks the side at a break.
double Profile(int n, const float* d, const float* above, const float* below, double z, bool fromAbove) {
  if (n <= 0 || !d || !above || !below) return 0.0;
  if (fromAbove) {
    for (int i = 0; i < n; ++i)
      if (std::fabs(z - d[i]) <= kDepthTol) return above[i];
  } else {
    for (int i = n - 1; i >= 0; --i)
      if (std::fabs(z - d[i]) <= kDepthTol) return below[i];
  }
  if (z < d[0]) return above[0];
  if (z > d[n - 1]) return below[n - 1];
  for (int i = 0; i + 1 < n; ++i) {
    if (z < d[i + 1]) {
      const double dz = double(d[i + 1]) - d[i];
      if (dz <= 0.0) return below[i];
      return below[i] + (double(above[i + 1]) - below[i]) * (z - d[i]) / dz;
    }
  }
  return below[n - 1];
}

// A profile's contribution to a sum: 0 outside its own depth range.
double Part(int n, const float* d, const float* above, const float* below, double z, bool fromAbove) {
  if (n <= 0 || !d) return 0.0;
  if (z < d[0] - kDepthTol || z > d[n - 1] + kDepthTol) return 0.0;
  return Profile(n, d, above, below, z, fromAbove);
}

}  // namespace

float liner_inter(const float* xs, const float* ys, int n, float x) { return Interp(xs, ys, n, x); }
double liner_inter(const double* xs, const double* ys, int n, double x) { return Interp(xs, ys, n, x); }

float liner_inter_2_left(int n, const float* depth, const float* above, const float* below, float z) {
  return static_cast<float>(Profile(n, depth, above, below, z, true));
}
float liner_inter_2_right(int n, const float* depth, const float* above, const float* below, float z) {
  return static_cast<float>(Profile(n, depth, above, below, z, false));
}

int add_segment_function_2(int n1, const float* depth1, const float* above1, const float* below1, int n2,
                           const float* depth2, const float* above2, const float* below2, float* depth,
                           float* above, float* below) {
  std::vector<float> all;
  for (int i = 0; i < n1 && depth1; ++i) all.push_back(depth1[i]);
  for (int i = 0; i < n2 && depth2; ++i) all.push_back(depth2[i]);
  std::sort(all.begin(), all.end());
  std::vector<float> joined;
  for (float z : all)
    if (joined.empty() || z - joined.back() > kDepthTol) joined.push_back(z);
  if (!depth || !above || !below) return static_cast<int>(joined.size());
  for (size_t k = 0; k < joined.size(); ++k) {
    const double z = joined[k];
    depth[k] = joined[k];
    above[k] = static_cast<float>(Part(n1, depth1, above1, below1, z, true) + Part(n2, depth2, above2, below2, z, true));
    below[k] = static_cast<float>(Part(n1, depth1, above1, below1, z, false) + Part(n2, depth2, above2, below2, z, false));
  }
  return static_cast<int>(joined.size());
}

// ---- small helpers -------------------------------------------------------------------

void swap_float(float& a, float& b) { std::swap(a, b); }
void swap_float(float* a, float* b) {
  if (a && b) std::swap(*a, *b);
}

int eq(float a, float b, float t) {
  return std::fabs(a - b) < t + t * std::min(std::fabs(a), std::fabs(b)) ? 1 : 0;
}

float Engineering_mode(float& v, float step) {
  if (step > 0.0f) v = static_cast<float>(std::round(double(v) / step) * step);
  return v;
}
double Engineering_mode(double& v, double step) {
  if (step > 0.0) v = std::round(v / step) * step;
  return v;
}

void SortFloatArray(int n, float* keys, float* companions) {
  if (!keys) return;
  for (int i = 0; i + 1 < n; ++i) {
    int least = i;
    for (int j = i + 1; j < n; ++j)
      if (keys[j] < keys[least]) least = j;
    if (least != i) {
      std::swap(keys[i], keys[least]);
      if (companions) std::swap(companions[i], companions[least]);
    }
  }
}

namespace VrJGFunEx {

int JH_GetLinePointY(float x1, float y1, float x2, float y2, float x, float& y, int extend) {
  if (x1 == x2) {
    y = y1;
    return 1;
  }
  if (!extend) {
    const bool ascending = x1 < x2;
    const float lo = ascending ? x1 : x2, hi = ascending ? x2 : x1;
    if (x <= lo) {
      y = ascending ? y1 : y2;
      return 1;
    }
    if (x >= hi) {
      y = ascending ? y2 : y1;
      return 1;
    }
  }
  y = static_cast<float>(y1 + (double(y2) - y1) * (double(x) - x1) / (double(x2) - x1));
  return 1;
}

int JH_IsPointOnLine(float x, float y, float x1, float y1, float x2, float y2, float tol) {
  return JH_TestPointIn_LineSection(x, y, x1, y1, x2, y2, tol);
}

}  // namespace VrJGFunEx
