// Roots by bisection and integrals by Romberg's method.
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/numerics.h"

namespace {

constexpr int kMaxHalvings = 200;
constexpr double kRootRelTol = 1e-6;
constexpr int kRombergLevels = 20;

template <class T, class F>
int Bisect(F f, T lo, T hi, T& root) {
  root = T(0);
  if (!f) return 0;
  T flo = f(lo), fhi = f(hi);
  if (!std::isfinite(double(flo)) || !std::isfinite(double(fhi))) return 0;
  if (flo == T(0)) {
    root = lo;
    return 1;
  }
  if (fhi == T(0)) {
    root = hi;
    return 1;
  }
  if ((flo > T(0)) == (fhi > T(0))) return 0;
  for (int i = 0; i < kMaxHalvings; ++i) {
    const T mid = static_cast<T>(0.5 * (double(lo) + double(hi)));
    if (mid == lo || mid == hi) break;  // no representable point left between them
    const T fm = f(mid);
    if (fm == T(0)) {
      root = mid;
      return 1;
    }
    if ((fm > T(0)) == (flo > T(0))) {
      lo = mid;
      flo = fm;
    } else {
      hi = mid;
    }
    if (std::fabs(double(hi) - double(lo)) <= kRootRelTol * std::fmax(1.0, std::fabs(double(mid)))) break;
  }
  root = static_cast<T>(0.5 * (double(lo) + double(hi)));
  return 1;
}

}  // namespace

int two_divide_equ(float (*f)(float), float lo, float hi, float& root) { return Bisect(f, lo, hi, root); }

float two_divide_equ(float (*f)(float), float lo, float hi) {
  float root = 0.0f;
  if (!Bisect(f, lo, hi, root)) {
    JS_ERROR_CODE = 1;
    return 0.0f;
  }
  return root;
}

float integeration_romberg(float (*f)(float), float a, float b, float eps) {
  if (!f) {
    JS_ERROR_CODE = 1;
    return 0.0f;
  }
  if (a == b) return 0.0f;
  const double h0 = double(b) - a;
  double prev[kRombergLevels + 1], cur[kRombergLevels + 1];
  prev[0] = 0.5 * h0 * (double(f(a)) + double(f(b)));
  double best = prev[0];
  long pieces = 1;
  for (int k = 1; k <= kRombergLevels; ++k) {
    // Trapezoid rule with twice the pieces: the new midpoints only.
    const double h = h0 / (2.0 * pieces);
    double s = 0.0;
    for (long i = 0; i < pieces; ++i) s += f(static_cast<float>(a + (2.0 * i + 1.0) * h));
    pieces *= 2;
    cur[0] = 0.5 * prev[0] + h * s;
    double p4 = 1.0;
    for (int j = 1; j <= k; ++j) {
      p4 *= 4.0;
      cur[j] = cur[j - 1] + (cur[j - 1] - prev[j - 1]) / (p4 - 1.0);
    }
    if (!std::isfinite(cur[k])) break;
    best = cur[k];
    if (k >= 4 && std::fabs(cur[k] - prev[k - 1]) <= std::fabs(double(eps)) * std::fabs(cur[k]) + 1e-30)
      return static_cast<float>(cur[k]);
    for (int j = 0; j <= k; ++j) prev[j] = cur[j];
  }
  JS_ERROR_CODE = 1;
  return std::isfinite(best) ? static_cast<float>(best) : 0.0f;
}
