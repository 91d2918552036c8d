// Edge-load integrals of the half-space and half-plane against their closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "settlement/edge_defo.h"
#include "settlement_fixtures.h"

using settlement::CAL_TXDEFO;
using settlement::EdgeLoad;

namespace {

TEST(EdgeLoadSettlement, HalfSpaceIntegralMatchesItsClosedForm) {
  CAL_TXDEFO calc;
  EdgeLoad uniform{10.0f, 10.0f, 0.5f, 2.0f};
  calc.load = &uniform;
  calc.offset = 0.5;
  for (int side : {0, 1}) {
    calc.farSide = side;
    EXPECT_NEAR(calc.HalfSpaceSettlement(), 10.0 * std::log(3.0), 0.0012);  // q ln((l + d) / d), d = 1
  }
  EdgeLoad rising{0.0f, 10.0f, 0.0f, 2.0f};
  calc.load = &rising;
  calc.offset = 1.0;
  calc.farSide = 0;  // the load grows away from the beam: 5 x / (x + 1)
  EXPECT_NEAR(calc.HalfSpaceSettlement(), 5.0 * (2.0 - std::log(3.0)), 0.0005);
  calc.farSide = 1;  // the load grows towards the beam: 5 x / (3 - x)
  EXPECT_NEAR(calc.HalfSpaceSettlement(), 5.0 * (3.0 * std::log(3.0) - 2.0), 0.0012);
}

TEST(EdgeLoadSettlement, HalfPlaneIntegralTakesTheLargerOfTheTwoRadii) {
  CAL_TXDEFO calc;
  EdgeLoad uniform{10.0f, 10.0f, 0.0f, 2.0f};
  calc.load = &uniform;
  calc.offset = 1.0;
  calc.reference = 0.0;  // R = 100 r everywhere: q l ln 100
  EXPECT_NEAR(calc.HalfPlaneSettlement(), 10.0 * 2.0 * std::log(100.0), 0.005);
  calc.reference = 1000.0;  // R = D = 1000 + x, r = x + 1
  const double expected = 10.0 * ((1002.0 * std::log(1002.0) - 1000.0 * std::log(1000.0)) - 3.0 * std::log(3.0));
  EXPECT_NEAR(calc.HalfPlaneSettlement(), expected, std::fabs(expected) * 0.0002);
}

TEST(EdgeLoadSettlement, NoLoadOrZeroLengthGivesNothing) {
  CAL_TXDEFO calc;
  EXPECT_EQ(calc.HalfSpaceSettlement(), 0.0);
  EXPECT_EQ(calc.HalfPlaneSettlement(), 0.0);
  EdgeLoad point{10.0f, 10.0f, 1.0f, 0.0f};
  calc.load = &point;
  EXPECT_EQ(calc.HalfSpaceSettlement(), 0.0);
  EXPECT_EQ(calc.HalfPlaneSettlement(), 0.0);
}

TEST(EdgeLoadSettlement, RombergExtrapolatesPolynomialsExactly) {
  CAL_TXDEFO calc;
  EXPECT_NEAR(calc.Romberg([](double x) { return x * x * x; }, 0.0, 2.0), 4.0, 1e-12);
  EXPECT_NEAR(calc.Romberg([](double x) { return std::exp(x); }, 0.0, 1.0), std::exp(1.0) - 1.0, 1e-6);
  double y = 0, dy = 0;
  const double xa[3] = {0, 1, 2}, ya[3] = {1, 2, 5};  // 1 + x^2
  calc.polint(xa, ya, 3, 3.0, y, dy);
  EXPECT_NEAR(y, 10.0, 1e-12);
}

}  // namespace
