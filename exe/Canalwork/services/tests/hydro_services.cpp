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
  };
  for (const JumpCase& k : cases) {
    SCOPED_TRACE(k.what);
    float out = -1;
    EXPECT_EQ(CalcConjugateDepth(k.q, k.h1, k.alpha, k.b1, k.b2, &out), k.result);
    EXPECT_NEAR(out, k.h2, 1e-5f);
  }
  float out = 0;
  CalcConjugateDepth(10, 1, 1, 10, 10, &out);
  EXPECT_NEAR(out, 4.045f, 1e-3f);
}

// The callers keep the depth before the jump and the end width positive (the
// cells and the contracted-depth search see to it). Handed one all the same,
// the routine gives no plausible depth: a 0 would read as "no jump" in a book.
TEST(HydroServices, ASequentDepthFromNoDepthOrWidthIsNoNumber) {
  const JumpCase cases[] = {
      {"no depth before the jump", 10, 0, 1, 10, 10, 0, 1},
      {"no width after the jump", 10, 1, 1, 10, 0, 0, 1},
  };
  for (const JumpCase& k : cases) {
    SCOPED_TRACE(k.what);
    float out = -1;
    EXPECT_EQ(CalcConjugateDepth(k.q, k.h1, k.alpha, k.b1, k.b2, &out), k.result);
    EXPECT_FALSE(std::isfinite(out)) << out;
  }
}

TEST(HydroServices, LinearInterpolation) {
  float y = 0;
  EXPECT_EQ(LinearInterp(1, 3, 10, 20, 1, &y), 1);
  EXPECT_EQ(y, 10);
  LinearInterp(1, 3, 10, 20, 2, &y);
  EXPECT_FLOAT_EQ(y, 15);
  LinearInterp(1, 3, 10, 20, 3, &y);
  EXPECT_FLOAT_EQ(y, 20);
  LinearInterp(1, 3, 10, 20, 5, &y);
  EXPECT_FLOAT_EQ(y, 30);
  // The product comes before the division: (x - x1)·dy/dx, not (x - x1)·(dy/dx).
  const float x = 0.3f;
  LinearInterp(0, 3, 0, 7, x, &y);
  EXPECT_EQ(y, x * 7.0f / 3.0f);
  EXPECT_NE(y, x * (7.0f / 3.0f)) << "the case tells the two orders apart";
  // The sill table never holds one x twice; given one, the line is no number,
  // never the first point's value passed off as read from the table.
  EXPECT_EQ(LinearInterp(2, 2, 10, 20, 2, &y), 1);
  EXPECT_FALSE(std::isfinite(y)) << y;
}

}  // namespace
