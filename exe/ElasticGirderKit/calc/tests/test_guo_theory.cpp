// The half-plane beam behind the coefficient tables, against closed forms:
// the rigid beam (a rigid punch) and the infinite beam.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/guo_theory.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rigid beam under a uniform load: p/q = 2 / (pi sqrt(1 - xi^2)),
// M(0) = (2/pi - 1/2) q l^2; under a central force p(0) = P / (pi l),
// M(0) = P l / pi.
TEST(HalfPlaneBeam, RigidBeamIsTheRigidPunch) {
  GuoHalfPlaneBeam u(0, 40);
  u.AddUniform(1);
  ASSERT_TRUE(u.Solve());
  for (double xi : {0.0, 0.5, 0.9, -0.5})
    EXPECT_NEAR(u.Pressure(xi), 2 / (kPi * std::sqrt(1 - xi * xi)), 1e-9) << xi;
  EXPECT_NEAR(100 * u.Pressure(0), 63.66, 0.01);
  EXPECT_NEAR(100 * u.Pressure(0.5), 73.51, 0.01);
  EXPECT_NEAR(100 * u.Pressure(0.9), 146.1, 0.05);
  EXPECT_NEAR(100 * u.Moment(0), 13.66, 0.01);
  EXPECT_NEAR(u.Shear(0), 0, 1e-12);
  EXPECT_NEAR(u.Shear(1), 0, 1e-9);
  EXPECT_NEAR(u.Moment(1), 0, 1e-9);
  GuoHalfPlaneBeam f(0, 40);
  f.AddForce(0, 1);
  ASSERT_TRUE(f.Solve());
  EXPECT_NEAR(100 * f.Pressure(0), 31.83, 0.01);
  EXPECT_NEAR(100 * f.Moment(0), 31.83, 0.01);
  EXPECT_NEAR(f.Shear(0) - f.Shear(1e-9), 1, 1e-6) << "the shear drops by the force";
}

// The infinite beam: p(0) = 2 / (3 sqrt 3) P / L, M(0) the same times P L
// (from its Fourier solution p^(k) = P / (1 + (kL)^3)). A beam of 2 x 12 L
// stands for it: t = pi/2 (l/L)^3.
TEST(HalfPlaneBeam, LongBeamIsTheInfiniteBeam) {
  const double lambda = 12, t = kPi / 2 * lambda * lambda * lambda;
  GuoHalfPlaneBeam b(t, 240);
  b.AddForce(0, 1);
  ASSERT_TRUE(b.Solve());
  const double peak = 2 / (3 * std::sqrt(3.0));
  EXPECT_NEAR(b.Pressure(0) / lambda, peak, 0.002);
  EXPECT_NEAR(b.Moment(0) * lambda, peak, 0.002);
  EXPECT_NEAR(b.Shear(1e-9), -0.5, 1e-3);
}

// A flexible beam lies between the rigid one and the loads: under a
// uniform load the pressure evens out as t grows, always carrying the load.
TEST(HalfPlaneBeam, FlexibleBeamsCarryTheirLoads) {
  double previous = 0.6366;
  for (double t : {1.0, 3.0, 10.0, 50.0}) {
    GuoHalfPlaneBeam u(t, 60);
    u.AddUniform(1);
    ASSERT_TRUE(u.Solve());
    EXPECT_GT(u.Pressure(0), previous) << t;
    EXPECT_LT(u.Pressure(0), 1.0) << t;
    previous = u.Pressure(0);
    EXPECT_NEAR(u.Shear(1), 0, 1e-9);
    EXPECT_NEAR(u.Moment(1), 0, 1e-9);
  }
  // A couple: the moment rises by it at the load and the ends are free.
  GuoHalfPlaneBeam c(5, 60);
  c.AddCouple(0.3, 1);
  ASSERT_TRUE(c.Solve());
  EXPECT_NEAR(c.Moment(0.3 + 1e-9) - c.Moment(0.3), 1, 1e-6);
  EXPECT_NEAR(c.Moment(1), 0, 1e-9);
  EXPECT_NEAR(c.Shear(1), 0, 1e-9);
}

}  // namespace
