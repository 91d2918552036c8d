// Helpers shared by the wall editions.
#pragma once

#include <functional>

namespace wall {

// Smallest area (within 0.5 mm2) that passes `ok`, grown by 20 % from `start`
// and then bisected. After 1000 trials without convergence reports "Can't Find
// value in PianLaYa!" and returns the last trial.
float SearchArea(float start, const std::function<bool(float)>& ok);

// Working axial force kept away from zero by `shift` (tension positive).
inline float ShiftAway(float N, float shift) { return N >= 0 ? N + shift : N - shift; }

}  // namespace wall
