// Shared double-precision helpers of the geometry area.
#pragma once

#include <algorithm>
#include <cmath>

namespace dk_geom {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

inline double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Angle folded into [0, 2*pi).
inline double Fold(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  if (!(a < kTwoPi)) a = 0.0;
  return a;
}

// Parameter of the foot of P on the line 1-2 (0 for a segment without length).
inline double FootParam(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  return len2 > 0.0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0.0;
}

inline double SegmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
  const double t = std::clamp(FootParam(px, py, x1, y1, x2, y2), 0.0, 1.0);
  return std::hypot(px - (x1 + t * (x2 - x1)), py - (y1 + t * (y2 - y1)));
}

// Whether the direction a lies on the counter-clockwise arc aStart..aEnd,
// with the angular slack tolA at both ends.
inline bool OnArc(double a, double aStart, double aEnd, double tolA) {
  double span = aEnd - aStart;
  if (span < 0.0) span = Fold(span);
  if (span >= kTwoPi - tolA) return true;
  const double d = Fold(a - aStart);
  return d <= span + tolA || d >= kTwoPi - tolA;
}

// Crossings of the segment 1-2 with the circle (xc, yc, R) as segment
// parameters, ascending; a tangent (or two points closer than tol) is one.
// Points within tol beyond the ends count. Returns the count (0..2).
int SegmentCircle(double x1, double y1, double x2, double y2, double xc, double yc, double R, double tol,
                  double t[2]);

}  // namespace dk_geom
