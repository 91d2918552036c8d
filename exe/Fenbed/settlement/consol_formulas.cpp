// Closed-form degrees of consolidation shared by the item's operations.
#include <algorithm>
#include <cmath>

#include "items/SoilLayers.h"
#include "settlement/Consolidation.h"

namespace {
constexpr float kPi = 3.1415927f;
}

namespace {

// Below this time factor the Fourier series of the uniform load needs more
// terms than it is worth; the image series converges there in a term or two.
constexpr double kSmallTimeFactor = 0.01;
// A term this small no longer moves a degree held in single precision.
constexpr double kNegligibleTerm = 1e-12;
constexpr int kSeriesTerms = 100;

// Repeated integral of the complementary error function, i erfc(x).
double Ierfc(double x) { return std::exp(-x * x) / std::sqrt(M_PI) - x * std::erfc(x); }

// Degree under a uniform excess pressure, U0 = 1 - 8/pi^2 sum e^(-m^2 N)/m^2
// over odd m. Near Tv = 0 the same value comes from the images of the drained
// face, U0 = 2 sqrt(Tv/pi) + 4 sqrt(Tv) sum (-1)^k ierfc(k / sqrt(Tv)).
double UniformDegree(double Tv, double pi) {
  if (Tv < kSmallTimeFactor) {
    const double r = std::sqrt(Tv);
    double U = 2 * r / std::sqrt(M_PI);
    for (int k = 1; k < kSeriesTerms; ++k) {
      const double term = 4 * r * Ierfc(k / r);
      U += k % 2 ? -term : term;
      if (term < kNegligibleTerm) break;
    }
    return U;
  }
  const double N = 2.4674013 * Tv;
  double s0 = 0;
  for (int i = 0; i < kSeriesTerms; ++i) {
    const double m = 2 * i + 1, term = std::exp(-m * m * N) / (m * m);
    s0 += term;
    if (term < kNegligibleTerm) break;
  }
  return 1 - 8 * s0 / (pi * pi);
}

// Degree under a pressure growing linearly from 0 at the drained face,
// U1 = 1 - 32/pi^3 sum (-1)^i e^(-m^2 N)/m^3. The terms alternate and shrink,
// so the hundred terms leave less than 2e-7 even at Tv = 0.
double TriangularDegree(double Tv, double pi) {
  const double N = 2.4674013 * Tv;
  double s1 = 0;
  for (int i = 0; i < kSeriesTerms; ++i) {
    const double m = 2 * i + 1, term = std::exp(-m * m * N) / (m * m * m);
    s1 += i % 2 ? -term : term;
    if (term < kNegligibleTerm) break;
  }
  return 1 - 32 * s1 / (pi * pi * pi);
}

}  // namespace

float TerzaghiAverageDegree(float Tv, float alpha) {
  if (!(Tv > 0)) return 0;
  const double pi = kPi;
  const double U0 = UniformDegree(Tv, pi), U1 = TriangularDegree(Tv, pi);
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
