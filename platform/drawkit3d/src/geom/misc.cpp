// Index correction, random permutations and the one-span strip moments.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

int RandomArray(int n, int* out) {
  if (n <= 0 || !out) return 0;
  for (int i = 0; i < n; ++i) out[i] = i;
  std::mt19937 gen(static_cast<unsigned>(std::time(nullptr)));
  // Picking from 0 to i inclusive lets an entry stay where it is, which a uniform shuffle needs.
  for (int i = n - 1; i > 0; --i) {
    std::uniform_int_distribution<int> pick(0, i);
    std::swap(out[i], out[pick(gen)]);
  }
  return 0;
}

namespace VrJGFunEx {

// Returns 1 if v was already in range. Otherwise it moves v to the nearer limit, reports any
// non-empty message and returns 0: 12 in 0..9 becomes 9.
int CorrectIndex(int& v, int low, int high, int, const char* message) {
  if (low > high) std::swap(low, high);
  if (v >= low && v <= high) return 1;
  v = v < low ? low : high;
  if (message && *message) tell_error(101, message);
  return 0;
}

// fmt must consume exactly one int. Separators go only between items, so {1, 2, 3} with "%d" and
// ',' gives "1,2,3".
CString Str_FormatList(int n, const int* values, const char* fmt, char sep) {
  CString text, one;
  if (!values || !fmt) return text;
  for (int i = 0; i < n; ++i) {
    if (i > 0) text += sep;
    one.Format(fmt, values[i]);
    text += one;
  }
  return text;
}

namespace {

enum { kFree = 0, kSimple = 1, kFixed = 2 };

// Load on [0, a]: uniform q, or triangular from q at 0 to 0 at a.
struct StripLoad {
  bool triangular;
  double q, a;
  double Total() const { return triangular ? q * a / 2.0 : q * a; }
  // The triangle's resultant q * a / 2 acts at a / 3 from the start, hence q * a * a / 6.
  double MomentAboutStart() const { return triangular ? q * a * a / 6.0 : q * a * a / 2.0; }
  // G(x) = integral over [0, x] of w(s) (x - s) ds: the load's moment about x from its left part.
  double LeftMoment(double x) const {
    // Past the loaded length only the load up to a counts. With a triangular q = 6, a = 3 and x =
    // 3, g = 4.5 - 1.5 = 3 and the result is 18, the total 9 times its arm 2.
    const double b = std::clamp(x, 0.0, a);
    double g = x * b - b * b / 2.0;
    if (triangular) g -= (x * b * b / 2.0 - b * b * b / 3.0) / a;
    return q * g;
  }
};

// Integral of f over [lo, hi] by 3-point Gauss, exact for the polynomial pieces here.
template <class F>
double Gauss3(F f, double lo, double hi) {
  // An empty range adds nothing, as happens beyond a load that fills the span.
  if (hi <= lo) return 0.0;
  const double c = 0.5 * (lo + hi), h = 0.5 * (hi - lo), r = std::sqrt(0.6);
  return h * (5.0 / 9.0 * f(c - h * r) + 8.0 / 9.0 * f(c) + 5.0 / 9.0 * f(c + h * r));
}

}  // namespace

int JG_CalOneSpanBeamForce(float Lf, int startCode, int endCode, float q, float xf, float* Mx, float* spanMoment,
                           void*, int kind, float len, int) {
  const double L = Lf;
  if (!(L > 0.0) || (kind != 0 && kind != 1)) return 0;
  const bool cantileverFromStart = startCode == kFixed && endCode == kFree;
  const bool cantileverFromEnd = startCode == kFree && endCode == kFixed;
  const bool supported = (startCode == kSimple || startCode == kFixed) && (endCode == kSimple || endCode == kFixed);
  if (!cantileverFromStart && !cantileverFromEnd && !supported) return 0;
  // Kind 0 is triangular and 1 uniform. A len of zero, below zero or beyond the span loads all of
  // it.
  const StripLoad load{kind == 0, q, (len < 0.0f || len > Lf || len == 0.0f) ? L : double(len)};
  const double W = load.Total(), Mw0 = load.MomentAboutStart();

  // Simply supported moment, then the end moments that fixed ends add.
  const double RA = (W * L - Mw0) / L;
  auto M0 = [&](double x) { return RA * x - load.LeftMoment(x); };
  double MA = 0.0, MB = 0.0;
  if (supported && (startCode == kFixed || endCode == kFixed)) {
    auto w1 = [&](double x) { return M0(x) * (1.0 - x / L); };
    auto w2 = [&](double x) { return M0(x) * x / L; };
    // M0 follows a different polynomial on each side of load.a, so each piece is integrated
    // separately to stay exact.
    const double I1 = Gauss3(w1, 0.0, load.a) + Gauss3(w1, load.a, L);
    const double I2 = Gauss3(w2, 0.0, load.a) + Gauss3(w2, load.a, L);
    // The end moments are those that cancel the end rotations. For uniform q = 12 and L = 1, I1 =
    // I2 = 0.5, so MA = MB = -1, while a single fixed end gets -1.5.
    if (startCode == kFixed && endCode == kFixed) {
      MA = (-4.0 * I1 + 2.0 * I2) / L;
      MB = (2.0 * I1 - 4.0 * I2) / L;
    } else if (startCode == kFixed) {
      MA = -3.0 * I1 / L;
    } else {
      MB = -3.0 * I2 / L;
    }
  }
  auto M = [&](double x) {
    // Moment about x of the load to the right of x: -Mw0 at the support, 0 at the free end.
    if (cantileverFromStart) return -(Mw0 - x * W + load.LeftMoment(x));
    if (cantileverFromEnd) return -load.LeftMoment(x);
    return M0(x) + MA * (1.0 - x / L) + MB * x / L;
  };
  if (Mx) *Mx = static_cast<float>(M(std::clamp(double(xf), 0.0, L)));
  if (spanMoment) {
    // Starting from 0 reports only sagging (positive) moment, so a cantilever under positive q
    // yields 0.
    double best = 0.0;
    constexpr int kStations = 400;
    for (int i = 0; i <= kStations; ++i) best = std::max(best, M(L * i / kStations));
    *spanMoment = static_cast<float>(best);
  }
  return 1;
}

}  // namespace VrJGFunEx
