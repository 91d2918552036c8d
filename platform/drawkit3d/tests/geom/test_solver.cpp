// The row-scaled Gauss-Jordan solver the programs' joint and slice systems
// share: it solves and inverts, and refuses a singular system at any scale.
#include <gtest/gtest.h>

#include "drawkit3d/numerics.h"

TEST(RowScaledGaussJordan, SolvesAndInvertsWithFullPivoting) {
  double a[9] = {0, 2, 1, 1, 1, 1, 2, 1, 0};
  const double a0[9] = {0, 2, 1, 1, 1, 1, 2, 1, 0};
  double b[3] = {5, 4, 4};
  ASSERT_EQ(New_gaussj(a, 3, b, 1), 0);
  EXPECT_NEAR(b[0], 1, 1e-12);
  EXPECT_NEAR(b[1], 2, 1e-12);
  EXPECT_NEAR(b[2], 1, 1e-12);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += a0[r * 3 + k] * a[k * 3 + c];
      EXPECT_NEAR(s, r == c ? 1 : 0, 1e-12);
    }
}

TEST(RowScaledGaussJordan, RefusesASingularSystemInsteadOfInventingAPivot) {
  // A zero column, and a row that is a multiple of another at very different scales.
  double zeroColumn[4] = {1, 0, 2, 0}, b1[2] = {1, 1};
  EXPECT_EQ(New_gaussj(zeroColumn, 2, b1, 1), -1);
  double dependent[4] = {1e6, 2e6, 1, 2}, b2[2] = {1, 1};
  EXPECT_EQ(New_gaussj(dependent, 2, b2, 1), -1);
  // Rows of very different size that are independent still solve.
  double scaled[4] = {1e9, 0, 0, 1e-3}, b3[2] = {1e9, 1e-3};
  ASSERT_EQ(New_gaussj(scaled, 2, b3, 1), 0);
  EXPECT_NEAR(b3[0], 1, 1e-12);
  EXPECT_NEAR(b3[1], 1, 1e-12);
}
