// What the collar's views and its table share: the model's collar sizes in
// millimetres and the places of bars round a circular wall.
#pragma once

#include <vector>

#include "pilex/capdesign_records.h"

namespace pilex {
struct SgtCollarMm {
  float D, L, B, L1, L2, b1, b2, a1, a2, h1, h2;
  explicit SgtCollarMm(const CZM_SuoKouHuBi& s)
      : D(s.m_fD * 1000), L(s.m_fL * 1000), B(s.m_fB * 1000), L1(s.m_fL1 * 1000), L2(s.m_fL2 * 1000),
        b1(s.m_fB1 * 1000), b2(s.m_fB2 * 1000), a1(s.m_fA1 * 1000), a2(s.m_fA2 * 1000), h1(s.m_fH1 * 1000),
        h2(s.m_fH2 * 1000) {}
};

// Angles (radians) of bars at spacing s on a wall circle of radius R: 0, A, 2A,
// ... (A = s / R, summed in single precision) while below `limit`.
inline std::vector<float> SgtCollarAngles(float s, float R, float limit) {
  std::vector<float> v;
  const float A = s / R;
  if (!(A > 0)) return v;
  for (float t = 0; t < limit; t += A) v.push_back(t);
  return v;
}
// The bars round a whole circle: a last one closer than a quarter step to the first is left out.
inline int SgtCollarRing(float s, float R) {
  return static_cast<int>(SgtCollarAngles(s, R, 6.2831855f - s / R / 4).size());
}
}  // namespace pilex
