// The block skyline solver: one block against many, given values, pivots,
// dense condensation.
#include <gtest/gtest.h>

#include <random>

#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "fem_test_util.h"
#include "meshx/fem_fun.h"

namespace {

// A symmetric skyline system of N equations with a chosen profile, kept both
// packed (for the solver) and dense (for the check).
struct Skyline {
  int N;
  std::vector<int> d, top;
  std::vector<double> packed, dense;
  Skyline(int n, const std::vector<int>& heights, unsigned seed) : N(n), d(n + 1, 0), top(n + 1, 0), dense(n * n, 0) {
    for (int c = 1; c <= N; ++c) d[c] = d[c - 1] + heights[c - 1], top[c] = c - heights[c - 1] + 1;
    packed.assign(d[N], 0.0);
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int c = 1; c <= N; ++c)
      for (int r = top[c]; r < c; ++r) set(r, c, u(g));
    // Diagonal dominance keeps it positive definite.
    for (int c = 1; c <= N; ++c) set(c, c, 2.0 * N);
  }
  void set(int r, int c, double v) {
    packed[d[c] - (c - r) - 1] = v;
    dense[(r - 1) * N + c - 1] = dense[(c - 1) * N + r - 1] = v;
  }
  std::vector<double> times(const std::vector<double>& x) const {
    std::vector<double> y(N, 0.0);
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) y[i] += dense[i * N + j] * x[j];
    return y;
  }
};

// Solves through the block file path with the given block size.
std::vector<double> SolveBlocks(const Skyline& s, int blockSize, const std::vector<double>& f, int* blocks) {
  CFemFun fun;
  int B = 0, *ends = nullptr, *top = nullptr, *low = nullptr, *first = nullptr;
  EXPECT_TRUE(fun.divide_block(s.N, blockSize, s.d.data(), B, ends));
  EXPECT_TRUE(fun.get_blk_free_assist_info(B, s.N, ends, s.d.data(), top, low, first));
  FILE* fp = std::tmpfile();
  std::vector<double> buf(blockSize);
  for (int b = 1; b <= B; ++b) {
    std::fill(buf.begin(), buf.end(), 0.0);
    std::copy(s.packed.begin() + s.d[ends[b - 1]], s.packed.begin() + s.d[ends[b]], buf.begin());
    std::fseek(fp, long(b - 1) * blockSize * 8, SEEK_SET);
    std::fwrite(buf.data(), 8, blockSize, fp);
  }
  std::vector<double> piv(s.N + 1), b1(blockSize), b2(blockSize), x = f;
  fun.tri_symmetri(fp, B, s.N, blockSize, ends, s.d.data(), top, low, first, piv.data(), b1.data(), b2.data());
  fun.back_symmetri(fp, B, s.N, blockSize, ends, s.d.data(), top, low, first, piv.data(), 1, x.data(), b1.data());
  std::fclose(fp);
  *blocks = B;
  delete[] ends, delete[] top, delete[] low, delete[] first;
  return x;
}

TEST(SkylineSolver, OneByOne) {
  CFemFun f;
  int d[2] = {0, 1}, ends[2] = {0, 1}, top[2] = {0, 1};
  double a[1] = {4}, piv[2] = {0, 0}, rhs[1] = {8};
  f.tri_symmetri_one_block(a, 1, ends, d, top, piv);
  f.back_symmetri_one_block(a, 1, ends, d, top, piv, 1, rhs);
  EXPECT_DOUBLE_EQ(rhs[0], 2.0);
  EXPECT_EQ(f.GetSolveStatus(), FEM_SOLVE_OK);
}

// A profile where block 3 reaches into block 1 while block 2 reaches no row
// above itself: block 3 must read blocks 1 and 2.
TEST(SkylineSolver, ManyBlocksEqualOneBlock) {
  const int N = 200;
  std::vector<int> h(N, 3);
  h[0] = 1, h[1] = 2;
  for (int c = 150; c < N; ++c) h[c] = c - 5;  // the last columns reach up to row 6
  Skyline s(N, h, 7);
  std::vector<double> x0(N);
  for (int i = 0; i < N; ++i) x0[i] = std::sin(i + 1.0);
  const auto f = s.times(x0);
  int B1 = 0, Bn = 0;
  const auto one = SolveBlocks(s, 100000, f, &B1);
  const auto many = SolveBlocks(s, 1000, f, &Bn);  // 1000 entries: several blocks
  ASSERT_EQ(B1, 1);
  ASSERT_GE(Bn, 3);
  for (int i = 0; i < N; ++i) {
    EXPECT_NEAR(one[i], x0[i], 1e-11);
    EXPECT_NEAR(many[i], one[i], 1e-12);
  }
}

TEST(SkylineSolver, ZeroEquationWarnsOnceAndIsMarkedSingular) {
  ClearMessageLog();
  // Two equations without any stiffness among three.
  int d[4] = {0, 1, 2, 3}, ends[2] = {0, 3}, top[4] = {0, 1, 2, 3};
  double a[3] = {0, 5, 0}, piv[4], rhs[3] = {1, 10, 2};
  struct Counting : CFemFun {
    int calls = 0;
    int Out_ErrorU_Msg(int, double*) override { return ++calls; }
  } f;
  f.tri_symmetri_one_block(a, 3, ends, d, top, piv);
  f.back_symmetri_one_block(a, 3, ends, d, top, piv, 1, rhs);
  EXPECT_EQ(f.calls, 0);  // a zero diagonal before reduction becomes the tolerance silently
  EXPECT_DOUBLE_EQ(rhs[0], 1e10);
  EXPECT_DOUBLE_EQ(rhs[1], 2.0);
  // A pivot lost by reduction (a mechanism) warns once and is reported.
  int d2[3] = {0, 1, 3}, ends2[2] = {0, 2}, top2[3] = {0, 1, 1};
  double k[3] = {1, -1, 1}, p2[3], r2[2] = {1, 1};
  f.tri_symmetri_one_block(k, 2, ends2, d2, top2, p2);
  EXPECT_EQ(f.calls, 1);
  EXPECT_EQ(f.GetSolveStatus(), FEM_SOLVE_SINGULAR);
  EXPECT_EQ(f.GetSingularEquation(), 2);
  (void)r2;
}

// The warning shows the pivot that reduction left, not the tolerance put in
// its place nor a value from before the factorisation.
TEST(SkylineSolver, PivotWarningSeesTheReducedPivot) {
  struct Seeing : CFemFun {
    int equation = 0;
    double seen = -1;
    int Out_ErrorU_Msg(int e, double* pivots) override {
      equation = e, seen = pivots[e];
      return 1;
    }
  } f;
  // Two springs in series whose second equation keeps only 1e-12 after reduction.
  int d[3] = {0, 1, 3}, ends[2] = {0, 2}, top[3] = {0, 1, 1};
  double k[3] = {1, -1, 1 + 1e-12}, piv[3] = {7, 7, 7};
  f.tri_symmetri_one_block(k, 2, ends, d, top, piv);
  EXPECT_EQ(f.equation, 2);
  EXPECT_NEAR(f.seen, 1e-12, 1e-15);
  EXPECT_EQ(piv[2], f.m_dTolerance);  // the solution goes on with the tolerance
}

TEST(SkylineSolver, NegativePivotIsKept) {
  CFemFun f;
  int d[2] = {0, 1}, ends[2] = {0, 1}, top[2] = {0, 1};
  double a[1] = {-3}, piv[2], rhs[1] = {6};
  f.tri_symmetri_one_block(a, 1, ends, d, top, piv);
  f.back_symmetri_one_block(a, 1, ends, d, top, piv, 1, rhs);
  EXPECT_DOUBLE_EQ(piv[1], -3);
  EXPECT_DOUBLE_EQ(rhs[0], -2);
  EXPECT_EQ(f.GetSolveStatus(), FEM_SOLVE_OK);
}

TEST(SkylineSolver, GivenValueHoldsAndMovesToRightHandSides) {
  Skyline s(5, {1, 2, 3, 2, 2}, 3);
  std::vector<double> f = {1, 2, 3, 4, 5, 5, 4, 3, 2, 1};  // two cases
  CFemFun fun;
  std::vector<int> ends = {0, 5};
  auto a = s.packed;
  std::vector<double> piv(6);
  EXPECT_EQ(fun.gived_disp_symmetri(1, 0, 1.0, a.data(), 5, ends.data(), s.d.data(), s.top.data(), 2, f.data()), 0);
  fun.gived_disp_symmetri(1, 3, 0.25, a.data(), 5, ends.data(), s.d.data(), s.top.data(), 2, f.data());
  fun.tri_symmetri_one_block(a.data(), 5, ends.data(), s.d.data(), s.top.data(), piv.data());
  fun.back_symmetri_one_block(a.data(), 5, ends.data(), s.d.data(), s.top.data(), piv.data(), 2, f.data());
  EXPECT_DOUBLE_EQ(f[2], 0.25);
  EXPECT_DOUBLE_EQ(f[5 + 2], 0.25);
  // The other equations of case 1 satisfy the original rows.
  std::vector<double> x(f.begin(), f.begin() + 5);
  const auto kx = s.times(x);
  const double rhs[5] = {1, 2, 3, 4, 5};
  for (int i : {0, 1, 3, 4}) EXPECT_NEAR(kx[i], rhs[i], 1e-12);
}

TEST(DenseCondensation, ReleasedRotationGivesZeroEndMoment) {
  // Frame beam, EI = 1, L = 1: condensing the rotation of node 2 (position 5).
  const double k0[36] = {1, 0, 0, -1, 0, 0,  0, 12, -6, 0, -12, -6, 0, -6, 4, 0, 6, 2,
                         -1, 0, 0, 1, 0, 0,  0, -12, 6, 0, 12, 6,  0, -6, 2, 0, 6, 4};
  double k[36];
  std::copy(k0, k0 + 36, k);
  CFemFun f;
  const int list[1] = {5};
  ASSERT_TRUE(f.stiff_load_condense_nxn(6, k, 0, nullptr, 1, list));
  EXPECT_NEAR(k[1 * 6 + 1], 3.0, 1e-12);  // propped cantilever: 3EI/L³
  for (int j = 0; j < 6; ++j) EXPECT_EQ(k[5 * 6 + j], 0.0);
  // Recover the rotation: the end moment of the uncondensed element vanishes.
  double u[6] = {0, 0, 0, 0, 1, 0}, fz[6] = {0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(f.get_sub_struc_ui_nxn(6, k0, 1, fz, 1, list, u));
  double m = 0;
  for (int j = 0; j < 6; ++j) m += k0[5 * 6 + j] * u[j];
  EXPECT_NEAR(m, 0.0, 1e-12);
  const int bad[1] = {6};
  EXPECT_EQ(f.stiff_load_condense_nxn(6, k, 0, nullptr, 1, bad), 0);
  // A zero diagonal only zeroes its row and column.
  double z[4] = {2, 0, 0, 0};
  const int one[1] = {1};
  f.stiff_load_condense_nxn(2, z, 0, nullptr, 1, one);
  EXPECT_EQ(z[0], 2.0);
}

}  // namespace

namespace {

// A non-symmetric system with a symmetric profile, solved block by block
// through the object's own block files and through open files.
TEST(NonSymmetricSolver, BlocksSolveTheSystem) {
  const int N = 120;
  std::vector<int> h(N);
  for (int c = 0; c < N; ++c) h[c] = std::min(c + 1, c < 90 ? 4 : c - 10);
  std::vector<int> d(N + 1, 0), top(N + 1, 0);
  for (int c = 1; c <= N; ++c) d[c] = d[c - 1] + h[c - 1], top[c] = c - h[c - 1] + 1;
  std::mt19937 g(11);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<double> A(N * N, 0.0);
  for (int c = 1; c <= N; ++c)
    for (int r = top[c]; r <= c; ++r) {
      A[(r - 1) * N + c - 1] = r == c ? 3.0 * N : u(g);
      A[(c - 1) * N + r - 1] = r == c ? 3.0 * N : u(g);
    }
  std::vector<double> x0(N), f(N, 0.0);
  for (int i = 0; i < N; ++i) x0[i] = std::cos(0.3 * i);
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) f[i] += A[i * N + j] * x0[j];
  for (bool ownFiles : {true, false}) {
    CFemFun fun;
    const int bs = 1000;
    int B = 0, *ends = nullptr, *tp = nullptr, *low = nullptr, *first = nullptr;
    ASSERT_TRUE(fun.divide_block(N, bs, d.data(), B, ends));
    ASSERT_TRUE(fun.get_blk_free_assist_info(B, N, ends, d.data(), tp, low, first));
    ASSERT_GE(B, 2);
    FILE* fu = ownFiles ? nullptr : std::tmpfile();
    FILE* fl = ownFiles ? nullptr : std::tmpfile();
    std::vector<double> U(bs), L(bs), U2(bs), L2(bs), piv(N + 1), x = f;
    // Assemble the whole matrix as one element with the equations 1..N.
    std::vector<int> eq(N);
    for (int i = 0; i < N; ++i) eq[i] = i + 1;
    for (int b = 1; b <= B; ++b) {
      std::fill(U.begin(), U.end(), 0.0), std::fill(L.begin(), L.end(), 0.0);
      fun.sum_not_symmetri(b, A.data(), N, eq.data(), U.data(), L.data(), ends, d.data(), tp);
      if (ownFiles) {
        ASSERT_EQ(fun.WriteStiffFile(U.data(), bs, 2 * b - 1), bs);
        ASSERT_EQ(fun.WriteStiffFile(L.data(), bs, 2 * b), bs);
      } else {
        std::fseek(fu, long(b - 1) * bs * 8, SEEK_SET), std::fwrite(U.data(), 8, bs, fu);
        std::fseek(fl, long(b - 1) * bs * 8, SEEK_SET), std::fwrite(L.data(), 8, bs, fl);
      }
    }
    ASSERT_TRUE(fun.tri_not_symmetri(fu, fl, B, N, bs, ends, d.data(), tp, low, first, piv.data(), U.data(),
                                     L.data(), U2.data(), L2.data()));
    ASSERT_TRUE(fun.back_not_symmetri(fu, fl, B, N, bs, ends, d.data(), tp, piv.data(), 1, x.data(), U.data(),
                                      L.data()));
    for (int i = 0; i < N; ++i) EXPECT_NEAR(x[i], x0[i], 1e-12) << (ownFiles ? "own files" : "open files");
    EXPECT_EQ(fun.GetSolveStatus(), FEM_SOLVE_OK);
    if (fu) std::fclose(fu), std::fclose(fl);
    delete[] ends, delete[] tp, delete[] low, delete[] first;
  }
  CFemFun fresh;
  double buf[4];
  EXPECT_EQ(fresh.ReadStiffFile(buf, 4, 3), 0);  // a missing file is no success
  EXPECT_EQ(fresh.WriteStiffFile(buf, 4, 0), 0);
}

}  // namespace

namespace {

TEST(Substructure, CondensedSystemGivesTheFullSolution) {
  const int N = 200, nb = 25, bs = 1000;
  std::vector<int> h(N);
  for (int c = 0; c < N; ++c) h[c] = std::min(c + 1, c % 7 == 0 ? 40 : 8);
  Skyline s(N, h, 5);
  std::vector<double> x0(N);
  for (int i = 0; i < N; ++i) x0[i] = 1.0 + 0.01 * i * i;
  const auto f = s.times(x0);
  CFemFun fun;
  int B = 0, *ends = nullptr;
  ASSERT_TRUE(fun.divide_block(N, bs, s.d.data(), B, ends));
  ASSERT_GE(B, 2);
  FILE* fp = std::tmpfile();
  std::vector<double> buf(bs);
  for (int b = 1; b <= B; ++b) {
    std::fill(buf.begin(), buf.end(), 0.0);
    std::copy(s.packed.begin() + s.d[ends[b - 1]], s.packed.begin() + s.d[ends[b]], buf.begin());
    std::fseek(fp, long(b - 1) * bs * 8, SEEK_SET);
    std::fwrite(buf.data(), 8, bs, fp);
  }
  ASSERT_TRUE(fun.stiff_condense_muti_block_prepare(fp, B, N, bs, ends, s.d.data(), nb, nullptr));
  std::vector<double> S(nb * nb), g(nb);
  ASSERT_TRUE(fun.stiff_load_condense_muti_block(1, f.data(), S.data(), g.data()));
  ASSERT_TRUE(gaussj(S.data(), nb, g.data(), 1));
  std::vector<double> u(N, 0.0);
  std::copy(g.begin(), g.end(), u.begin());
  for (int i = 0; i < nb; ++i) EXPECT_NEAR(u[i], x0[i], 1e-10);
  ASSERT_TRUE(fun.get_sub_struc_ui_muti_block(1, f.data(), u.data()));
  for (int i = 0; i < N; ++i) EXPECT_NEAR(u[i], x0[i], 1e-10);
  // The internal part as blocks of its own: K(nb+3, nb+5) of the whole system.
  FILE* out = std::tmpfile();
  int *dIn = nullptr, BIn = 0, *endsIn = nullptr;
  ASSERT_TRUE(fun.get_sub_struc_kii(out, bs, dIn, BIn, endsIn));
  std::vector<double> blk(bs);
  std::fseek(out, 0, SEEK_SET);
  ASSERT_EQ(std::fread(blk.data(), 8, bs, out), size_t(bs));
  const int r = 3, c = 5;
  if (c - r < dIn[c] - dIn[c - 1]) {
    EXPECT_EQ(blk[dIn[c] - (c - r) - 1], s.dense[(nb + r - 1) * N + nb + c - 1]);
  }
  EXPECT_EQ(blk[dIn[1] - 1], s.dense[nb * N + nb]);
  std::fclose(out), std::fclose(fp);
  delete[] dIn, delete[] endsIn, delete[] ends;
}

}  // namespace

namespace {

// Profiles with every kind of column next to each other (height 1, short,
// long, reaching into earlier blocks) against the dense solution, in one
// block and in many.
TEST(SkylineSolver, IrregularProfilesMatchTheDenseSolution) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const int N = 150;
    std::mt19937 g(seed);
    std::vector<int> h(N);
    for (int c = 0; c < N; ++c) {
      const int kind = static_cast<int>(g() % 4);
      h[c] = std::min(c + 1, kind == 0 ? 1 : kind == 1 ? 2 + int(g() % 3) : kind == 2 ? 10 : 60);
    }
    Skyline s(N, h, seed + 10);
    std::vector<double> x0(N);
    for (int i = 0; i < N; ++i) x0[i] = std::sin(0.7 * i) + 2;
    const auto f = s.times(x0);
    int B = 0;
    for (int bs : {100000, 1000}) {
      const auto x = SolveBlocks(s, bs, f, &B);
      for (int i = 0; i < N; ++i) ASSERT_NEAR(x[i], x0[i], 1e-11) << "seed " << seed << " block size " << bs;
    }
  }
}

}  // namespace
