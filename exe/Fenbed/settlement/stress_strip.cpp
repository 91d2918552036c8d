// Elastic (Boussinesq) vertical stress under strip loads on a half-space.
// x is measured from the strip's first edge, z is the depth; both m, loads kPa.
#include <cmath>

#include "settlement/AdditionalStress.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDegenerate = 0.0001f;  // narrower, shallower or lighter strips give nothing

bool Degenerate(float p, float B, float z) { return B < kDegenerate || z < kDegenerate || std::fabs(p) < kDegenerate; }

}  // namespace

float CAdditionalStress::UniformStripStress(float p, float B, float z, float x) {
  if (Degenerate(p, B, z)) return 0;
  const float u = x - B;
  return p / kPi * (std::atan(x / z) + z * x / (x * x + z * z) - z * u / (u * u + z * z) - std::atan(u / z));
}

// Load rising linearly from 0 at the first edge to p at the far edge.
float CAdditionalStress::TriangularStripStress(float p, float B, float z, float x) {
  if (Degenerate(p, B, z)) return 0;
  const float u = x - B;
  const float z3 = z * z * z;
  return p / (kPi * B) *
         (x * (std::atan(x / z) + x * z / (z * z + x * x)) + z3 / (x * x + z * z) - z3 / (u * u + z * z) -
          x * (std::atan(u / z) + u * z / (z * z + u * u)));
}

float CAdditionalStress::TrapezoidStripStress(float q1, float q2, float B, float z, float x) {
  return UniformStripStress(q1, B, z, x) + TriangularStripStress(q2 - q1, B, z, x);
}
