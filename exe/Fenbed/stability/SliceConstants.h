// Constants the stability routines share, and the one guard the slice routines take
// against a vanishing divisor.
#pragma once

#include <cmath>

namespace slice_constants {

inline constexpr float kEps = 0.00001f;
inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = 1.5707964f;
inline constexpr float kThreeHalfPi = 4.712389f;
inline constexpr float kTwoPi = 6.2831855f;
inline constexpr float kDeg = 180.0f / 3.1415927f;
inline constexpr float kWater = 10.0f;

inline float Bounded(float v) { return std::fabs(v) < kEps ? kEps : v; }

}  // namespace slice_constants
