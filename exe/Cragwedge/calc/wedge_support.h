// Small helpers shared by the wedge calculation's files.
#pragma once

#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace wedge {
// The degree-to-radian turn of the calculation, with its single-precision pi.
constexpr float kRad = 3.1415927f / 180.0f;
constexpr float kZero = 1e-6f;

inline float Sgn(float x) { return x < 0 ? -1.0f : 1.0f; }
inline float TanDeg(float deg) { return std::tan(deg * kRad); }
inline float Deg(float rad) { return rad / kRad; }
inline float MN(float kN) { return kN / 1000.0f; }
inline float Clamp1(float x) { return std::fmax(-1.0f, std::fmin(1.0f, x)); }

// The trend of a direction from its east and north parts. atan(x/y) alone is
// the trend only of a direction north of east-west; one pointing south lies a
// half turn on, or the book would name the opposite way to its own vector.
inline float Trend(float x, float y) {
  const float a = Deg(std::atan(x / y));
  return std::signbit(y) ? a + 180.0f : a;
}

// A calculation error: the message, the error code cleared so the program goes on, -1.
inline int Refuse(const char* text) {
  tell_error(301, text);
  JS_ERROR_CODE = 0;
  return -1;
}

// A value below 1e-6 in size becomes 1e-6 after a warning, and the work goes on.
inline void Guard(float& v, const char* warning) {
  if (std::fabs(v) < kZero) {
    tell_error(1, warning);
    v = kZero;
  }
}
}  // namespace wedge
