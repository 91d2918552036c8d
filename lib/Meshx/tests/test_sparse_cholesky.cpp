// The sparse Cholesky: a pattern handed over column by column, its refusals,
// and the thread settings of the process around a factorisation.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <vector>

#include "meshx/sparse_cholesky.h"

namespace {

// The upper triangle of a 5×5 system with a hole in column 4 (rows 0 and 2
// only touch it through others), strongly diagonal.
struct Small {
  // Column c owns entries starts[c] up to but not including starts[c + 1] of rows and vals, its
  // diagonal last. Column 3 owns 5 to 7: rows 0, 2, 3 with values 0.5, -3, 11.
  std::vector<int> starts = {0, 1, 3, 5, 8, 11};
  std::vector<int> rows = {0, 0, 1, 1, 2, 0, 2, 3, 1, 3, 4};
  std::vector<double> vals = {10, -1, 12, -2, 9, 0.5, -3, 11, 1.5, -1, 8};
  std::vector<double> rhs = {1, -2, 3, 0.25, -1};
};

// Spells the columns out as (row, column) pairs in storage order, so vals goes in unchanged. The
// checks are EXPECT because ASSERT can't be used in a function that returns a value.
std::vector<double> SolveByTriplets(const Small& m) {
  std::vector<int> r, c;
  for (int col = 0; col < 5; ++col)
    for (int t = m.starts[col]; t < m.starts[col + 1]; ++t) r.push_back(m.rows[t]), c.push_back(col);
  CSparseCholesky s;
  EXPECT_EQ(s.SetTriplets(5, r, c, m.vals), 1);
  EXPECT_EQ(s.Factorize(1e-7, 0.0), 1);
  // Solve overwrites its argument, so the right-hand side goes in as a copy and comes back as the
  // solution.
  std::vector<double> x = m.rhs;
  EXPECT_EQ(s.Solve(x.data(), 1), 1);
  return x;
}

TEST(SparseCholesky, AGivenPatternSolvesAsTheTripletsDo) {
  if (!CSparseCholesky::Available()) GTEST_SKIP() << "built without the sparse solver";
  const Small m;
  CSparseCholesky s;
  ASSERT_EQ(s.SetPattern(5, m.starts, m.rows), 1);
  ASSERT_EQ(s.Size(), 5);
  for (int col = 0; col < 5; ++col) {
    ASSERT_EQ(s.ColumnStarts()[col], m.starts[col]);
    for (int t = m.starts[col]; t < m.starts[col + 1]; ++t) {
      EXPECT_EQ(s.RowIndices()[t], m.rows[t]);
      EXPECT_EQ(s.Values()[t], 0.0) << "a fresh pattern holds zeros";
    }
  }
  // Position turns a row and column into an index into Values(). Row 3 of column 4 sits at index 9
  // and takes -1.
  for (int col = 0; col < 5; ++col)
    for (int t = m.starts[col]; t < m.starts[col + 1]; ++t) s.Values()[s.Position(m.rows[t], col)] = m.vals[t];
  // Column 4 holds rows 1, 3 and 4 only; -1 marks an entry outside the pattern and must not be
  // used as an index.
  EXPECT_EQ(s.Position(0, 4), -1);
  ASSERT_EQ(s.Factorize(1e-7, 0.0), 1);
  std::vector<double> x = m.rhs;
  ASSERT_EQ(s.Solve(x.data(), 1), 1);
  // The same pattern gives the same ordering and so the same digits.
  const std::vector<double> byTriplets = SolveByTriplets(m);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(x[i], byTriplets[i]) << "equation " << i + 1;
}

TEST(SparseCholesky, AMalformedPatternIsRefused) {
  if (!CSparseCholesky::Available()) GTEST_SKIP() << "built without the sparse solver";
  struct Case {
    const char* what;
    int n;
    std::vector<int> starts, rows;
  } cases[] = {
      {"a column without its diagonal", 2, {0, 1, 2}, {0, 0}},
      {"rows out of order", 2, {0, 1, 3}, {0, 1, 0}},
      {"a row twice", 2, {0, 1, 4}, {0, 0, 0, 1}},
      {"a row below the diagonal", 2, {0, 2, 3}, {0, 1, 1}},
      {"a negative row", 2, {0, 1, 3}, {0, -1, 1}},
      {"an empty column", 2, {0, 1, 1}, {0}},
      {"starts of another size", 2, {0, 1}, {0}},
      {"more rows than the starts say", 2, {0, 1, 2}, {0, 1, 1}},
      {"no equations", 0, {0}, {}},
  };
  for (const Case& c : cases) {
    // A new object for each case, so no state carries over from the one before.
    CSparseCholesky s;
    EXPECT_EQ(s.SetPattern(c.n, c.starts, c.rows), 0) << c.what;
    EXPECT_EQ(s.Size(), 0) << c.what;
    EXPECT_EQ(s.Factorize(1e-7, 0.0), 0) << c.what;
    EXPECT_TRUE(s.Failed()) << c.what;
  }
}

// The factorisation runs on one thread, but what the process had set for its
// other work is there again afterwards.
TEST(SparseCholesky, TheProcessThreadSettingsComeBack) {
  if (!CSparseCholesky::Available()) GTEST_SKIP() << "built without the sparse solver";
  // dlsym gives null when no loaded library has the symbol, so every pointer is tested before its
  // call.
  const auto getBlas = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_num_threads"));
  const auto setBlas = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
  const auto getLevels = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "omp_get_max_active_levels"));
  const auto setLevels = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
  if (!(getBlas && setBlas) && !(getLevels && setLevels)) GTEST_SKIP() << "neither runtime is asked for threads";
  const int blas = getBlas ? getBlas() : 0, levels = getLevels ? getLevels() : 0;
  // Neither 3 nor 2 is the factorisation's single thread, so a setting left behind would show.
  if (setBlas) setBlas(3);
  if (setLevels) setLevels(2);
  const Small m;
  const std::vector<double> x = SolveByTriplets(m);
  if (getBlas) {
    EXPECT_EQ(getBlas(), 3);
  }
  if (getLevels) {
    EXPECT_EQ(getLevels(), 2);
  }
  // The checks above are EXPECT, so a mismatch still reaches this restoring of the saved values.
  if (setBlas) setBlas(blas);
  if (setLevels) setLevels(levels);
  // Equation 1 of the symmetric system, from the row 0 entries of columns 0, 1 and 3; its
  // right-hand side is 1.
  EXPECT_NEAR(10 * x[0] - x[1] + 0.5 * x[3], 1.0, 1e-12);
}

}  // namespace
