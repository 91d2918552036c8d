// The block skyline solver: one block against many, given values, pivots.
#include <gtest/gtest.h>

#include "fem_test_util.h"
#include "meshx/fem_fun.h"

namespace {

TEST(SkylineSolver, OneByOne) {
  CFemFun f;
  int d[2] = {0, 1}, ends[2] = {0, 1}, top[2] = {0, 1};
  double a[1] = {4}, piv[2] = {0, 0}, rhs[1] = {8};
  f.tri_symmetri_one_block(a, 1, ends, d, top, piv);
  f.back_symmetri_one_block(a, 1, ends, d, top, piv, 1, rhs);
  EXPECT_DOUBLE_EQ(rhs[0], 2.0);
  EXPECT_EQ(f.GetSolveStatus(), FEM_SOLVE_OK);
}

}  // namespace
