// The interpolation and sequent-depth routines the items share.
#include <gtest/gtest.h>

#include <cmath>

#include "services/HydroServices.h"

namespace {

struct JumpCase {
  const char* what;
  float q, h1, alpha, b1, b2;
  float h2;
  int result;
};

TEST(HydroServices, SequentDepth) {
  const float h2 = 0.5f * (std::sqrt(1 + 800 / 9.8f) - 1);
  const JumpCase cases[] = {
      {"Belanger", 10, 1, 1, 10, 10, h2, 1},
      {"widening jump", 10, 1, 1, 20, 10, h2 * std::pow(2.0f, 0.25f), 1},
      {"no discharge", 0, 1, 1, 10, 10, 0, 1},
      {"no depth before the jump", 10, 0, 1, 10, 10, 0, 0},
      {"no width after the jump", 10, 1, 1, 10, 0, 0, 0},
  };
  for (const JumpCase& k : cases) {
    SCOPED_TRACE(k.what);
    float out = -1;
    EXPECT_EQ(CalcConjugateDepth(k.q, k.h1, k.alpha, k.b1, k.b2, &out), k.result);
    EXPECT_NEAR(out, k.h2, 1e-5f);
    EXPECT_TRUE(std::isfinite(out));
  }
  float out = 0;
  CalcConjugateDepth(10, 1, 1, 10, 10, &out);
  EXPECT_NEAR(out, 4.045f, 1e-3f);
}

TEST(HydroServices, LinearInterpolation) {
  float y = 0;
  EXPECT_EQ(LinearInterp(1, 3, 10, 20, 1, &y), 1);
  EXPECT_EQ(y, 10);
  LinearInterp(1, 3, 10, 20, 2, &y);
  EXPECT_FLOAT_EQ(y, 15);
  LinearInterp(1, 3, 10, 20, 5, &y);
  EXPECT_FLOAT_EQ(y, 30);
  // one x twice: no line, no division by zero
  EXPECT_EQ(LinearInterp(2, 2, 10, 20, 2, &y), 0);
  EXPECT_EQ(y, 10);
}

}  // namespace
