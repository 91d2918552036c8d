// Closed-form degrees of consolidation shared by the item's operations.
#include <algorithm>
#include <cmath>

#include "items/SoilLayers.h"
#include "settlement/Consolidation.h"

namespace {
constexpr float kPi = 3.1415927f;
}

float TerzaghiAverageDegree(float Tv, float alpha) {
  const double N = 2.4674013 * Tv;
  double s0 = 0, s1 = 0;
  bool done0 = false, done1 = false;
  for (int i = 0; i < 100 && !(done0 && done1); ++i) {
    const double m = 2 * i + 1, e = std::exp(-m * m * N);
    if (!done0) {
      const double term = e / (m * m);
      s0 += term;
      done0 = std::fabs(term) < std::fabs(s0) / 1000;
    }
    if (!done1) {
      const double term = (i % 2 ? -1 : 1) * e / (m * m * m);
      s1 += term;
      done1 = std::fabs(term) < std::fabs(s1) / 1000;
    }
  }
  const double pi = kPi;
  const double U0 = 1 - 8 * s0 / (pi * pi), U1 = 1 - 32 * s1 / (pi * pi * pi);
  return float((2 * alpha * U0 + (1 - alpha) * U1) / (1 + alpha));
}

float DrainEquivalentDiameter(int pattern, float spacing) { return (pattern == 1 ? 1.05f : 1.128f) * spacing; }

float BarronFn(float n) {
  if (n <= 1) return 0;
  const double n2 = double(n) * n;
  return float(n2 * std::log(n) / (n2 - 1) - (3 * n2 - 1) / (4 * n2));
}

float BarronRadialDegree(float Ch, float t, float de, float F) {
  if (F <= 0 || de <= 0 || t <= 0) return 0;
  const double Th = double(Ch) * t / (double(de) * de) / kCoefficientDivisor;
  const float U = float(1 - std::exp(-8 * Th / F));
  return U < kLeastDegree ? 0 : U;
}

float StrengthGainRatio(int method, const CFenbedTuCengSample& soil, float U, float dsigma, float sigman) {
  float tau0 = 0, dtau = 0;
  if (method == 1) {
    tau0 = soil.m_fC;
    dtau = U * dsigma * soil.m_fm;
  } else if (method == 3) {
    const float rad = kPi / 180;
    tau0 = soil.m_fC + sigman * std::tan(soil.m_fFai * rad);
    dtau = U * (soil.m_fC_g - soil.m_fC) + U * dsigma * std::tan(soil.m_fFai_g * rad);
  } else {
    return 1;
  }
  if (tau0 < 0.00001f) return 1;
  return std::max(1.0f, (tau0 + dtau) / tau0);
}

int ConsolidationRecordIndex(int point, int block, int pointCount) {
  if (point < 0 || block < 0) return -1;
  const int perPoint = kMaxConsolidationLayers / std::max(pointCount, 1);
  if (block >= perPoint || point >= std::max(pointCount, 1)) return -1;
  const int index = point * perPoint + block;
  return index < kMaxConsolidationLayers ? index : -1;
}
