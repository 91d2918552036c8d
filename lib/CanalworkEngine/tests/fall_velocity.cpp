// Fall velocity of sediment grains by grain class, against Stokes' law for
// the fine grains.
#include <gtest/gtest.h>

#include "canalworkengine/siphon.h"

namespace {

TEST(SedimentFallVelocity, GrainClasses) {
  struct {
    float d;  // mm
    float omega;  // cm/s
  } cases[] = {{0.05f, 0.2227f}, {1.0f, 10.972f}, {2.0f, 19.015f}};
  for (const auto& c : cases) {
    CDaoHongXiHydroData s;
    s.m_fSedimentD = c.d;
    s.JiSuanW0();
    EXPECT_NEAR(s.m_fOmega, c.omega, 2e-4f * c.omega) << c.d;
  }
  // Stokes: w = (gamma_s - gamma)/gamma g d^2 / (18 nu), water near 20 degrees
  CDaoHongXiHydroData s;
  s.m_fSedimentD = 0.05f;
  s.JiSuanW0();
  EXPECT_NEAR(s.m_fOmega, 1.65 * 9.8 * 0.05e-3 * 0.05e-3 / (18 * 1.01e-6) * 100, 0.005);
}

}  // namespace
