// Interpolation, roots, integrals, matrices and the small list helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {

// One query of a piecewise-linear table: the point x and the value wanted there; name labels a
// failed case.
struct InterCase {
  const char* name;
  float x, expected;
};

// The table has slope 10 up to x = 1 and 15 after it, so x = 2 gives 10 + 15 = 25. Beyond either
// end the end value holds: 5 gives 40, with no extrapolation.
TEST(LinerInter, InsideAtTheEndsAndClampedOutside) {
  const float xs[] = {0, 1, 3}, ys[] = {0, 10, 40};
  const InterCase cases[] = {{"inside first", 0.5f, 5},  {"at a break", 1, 10},    {"inside second", 2, 25},
                             {"first end", 0, 0},        {"last end", 3, 40},      {"below", -1, 0},
                             {"above", 5, 40}};
  for (const InterCase& c : cases) EXPECT_FLOAT_EQ(liner_inter(xs, ys, 3, c.x), c.expected) << c.name;
  const double dx[] = {28, 35}, dy[] = {1.0, 0.98};
  EXPECT_NEAR(liner_inter(dx, dy, 2, 31.5), 0.99, 1e-12);
  EXPECT_FLOAT_EQ(liner_inter(xs, ys, 1, 7.0f), 0.0f);
  // An empty table gives 0 instead of failing, so a caller cannot tell it from a real 0.
  EXPECT_FLOAT_EQ(liner_inter(xs, ys, 0, 7.0f), 0.0f);
}

// Segment i runs from below[i] to above[i+1]: 0 to 10, then 20 to 40's partner 30, so depth 3
// gives 25. The two forms differ just at a break, where left takes above[] and right takes
// below[]. Past the bottom both hold the last below[] value, 40.
TEST(LinerInter2, SidesOfAJumpInATwoValuedProfile) {
  // Depths 0, 2, 4: the profile jumps from 10 to 20 at depth 2.
  const float d[] = {0, 2, 4}, above[] = {0, 10, 30}, below[] = {0, 20, 40};
  const struct {
    const char* name;
    float z, left, right;
  } cases[] = {{"first segment", 1, 5, 5},  {"at the jump", 2, 10, 20},  {"second segment", 3, 25, 25},
               {"last point", 4, 30, 40},   {"above the top", -1, 0, 0}, {"below the bottom", 5, 40, 40}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(liner_inter_2_left(3, d, above, below, c.z), c.left) << c.name;
    EXPECT_FLOAT_EQ(liner_inter_2_right(3, d, above, below, c.z), c.right) << c.name;
  }
}

// A function adds nothing outside its own breaks: depth 0 gives 0 + 0, depth 2 gives 4 + 1, depth
// 4 gives 8 + 1 and depth 6 gives 0 + 1. The outputs need room for the breaks of both inputs, here
// 2 + 2.
TEST(AddSegmentFunction, SumOverTheUnionOfBreaks) {
  const float d1[] = {0, 4}, a1[] = {0, 8}, b1[] = {0, 8};      // 0 .. 8 linearly over 0 .. 4
  const float d2[] = {2, 6}, a2[] = {1, 1}, b2[] = {1, 1};      // 1 over 2 .. 6
  float d[4], a[4], b[4];
  ASSERT_EQ(add_segment_function_2(2, d1, a1, b1, 2, d2, a2, b2, d, a, b), 4);
  const float depth[] = {0, 2, 4, 6}, value[] = {0, 5, 9, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(d[i], depth[i]) << i;
    EXPECT_FLOAT_EQ(a[i], value[i]) << i;
  }
}

// Root2 changes sign over 0 .. 2, from -2 to 2, which bisection needs; NoRoot stays at 1 or more,
// so no bracket exists.
float Root2(float x) { return x * x - 2.0f; }
float NoRoot(float x) { return x * x + 1.0f; }

TEST(TwoDivideEqu, RootAndNoRoot) {
  // The error code is global and keeps its value between calls, so it is cleared before each
  // stretch that reads it.
  JS_ERROR_CODE = 0;
  EXPECT_NEAR(two_divide_equ(Root2, 0.0f, 2.0f), std::sqrt(2.0f), 1e-5);
  EXPECT_EQ(JS_ERROR_CODE, 0);
  EXPECT_NEAR(two_divide_equ(Root2, 2.0f, 0.0f), std::sqrt(2.0f), 1e-5);  // a reversed bracket works too

  // Starts at a value that is no root, to show that a failed search overwrites it with 0.
  float root = 5;
  EXPECT_EQ(two_divide_equ(NoRoot, 0.0f, 2.0f, root), 0);
  EXPECT_FLOAT_EQ(root, 0.0f);
  EXPECT_EQ(JS_ERROR_CODE, 0);  // the out-parameter form leaves the code alone
  // The form that returns the root also gives 0 on failure; since 0 could be a genuine root, the
  // error code is what tells them apart.
  EXPECT_FLOAT_EQ(two_divide_equ(NoRoot, 0.0f, 2.0f), 0.0f);
  EXPECT_NE(JS_ERROR_CODE, 0);
  JS_ERROR_CODE = 0;
  EXPECT_EQ(two_divide_equ(Root2, 0.0f, 2.0f, root), 1);
  EXPECT_NEAR(root, 1.4142135f, 1e-5);
}

float Sine(float x) { return std::sin(x); }
// Unbounded at 0, and its integral over 0 .. 1 diverges, so refinement cannot settle.
float Inverse(float x) { return 1.0f / x; }

TEST(Romberg, ConvergesOrReportsThroughTheErrorCode) {
  JS_ERROR_CODE = 0;
  EXPECT_NEAR(integeration_romberg(Sine, 0.0f, 3.1415927f), 2.0f, 1e-5);
  EXPECT_EQ(JS_ERROR_CODE, 0);
  integeration_romberg(Inverse, 0.0f, 1.0f);
  EXPECT_NE(JS_ERROR_CODE, 0);
  JS_ERROR_CODE = 0;
}

// Matrices are flat and row by row; the sizes are rows, inner size, columns. The first entry is
// 1*7 + 2*9 + 3*11 = 58.
TEST(Matrix, ProductsAgainstAHandProduct) {
  const double A[] = {1, 2, 3, 4, 5, 6};       // 2 x 3
  const double B[] = {7, 8, 9, 10, 11, 12};    // 3 x 2
  const double AB[] = {58, 64, 139, 154};
  double C[4];
  mut_matrix(C, A, B, 2, 3, 2);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(C[i], AB[i]);
  // The same product from A stored transposed (3 x 2).
  const double At[] = {1, 4, 2, 5, 3, 6};
  mut_matrix_1(C, At, B, 2, 3, 2);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(C[i], AB[i]);
  // (A B) D with D = [1 0; 1 1], and L^T M R with L^T = A, M = B, R = D.
  const double D[] = {1, 0, 1, 1}, ABD[] = {122, 64, 293, 154};
  mut_matrix_lr(C, A, B, D, 2, 3, 2, 2);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(C[i], ABD[i]);
  mut_matrix_lr_1(C, At, B, D, 2, 3, 2, 2);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(C[i], ABD[i]);
  // The result may overwrite an input.
  float S[] = {1, 2, 3, 4};
  // T swaps the columns of S. Writing straight into S would spoil the second entry: S[0] is
  // already 2 when S[1] needs the old 1.
  const float T[] = {0, 1, 1, 0};
  mut_matrix(S, S, T, 2, 2, 2);
  EXPECT_FLOAT_EQ(S[0], 2.0f);
  EXPECT_FLOAT_EQ(S[1], 1.0f);
  EXPECT_FLOAT_EQ(S[2], 4.0f);
}

// Both arguments are overwritten, a by its inverse and b by the solution, hence the copy in keep
// for the product check.
TEST(Gaussj, SolvesAndInvertsAndRefusesSingular) {
  double a[] = {2, 1, -1, -3, -1, 2, -2, 1, 2};
  const double keep[] = {2, 1, -1, -3, -1, 2, -2, 1, 2};
  double b[] = {8, -11, -3};
  ASSERT_EQ(gaussj(a, 3, b, 1), 1);
  EXPECT_NEAR(b[0], 2.0, 1e-12);
  EXPECT_NEAR(b[1], 3.0, 1e-12);
  EXPECT_NEAR(b[2], -1.0, 1e-12);
  double I[9];
  mut_matrix(I, keep, a, 3, 3, 3);  // a now holds the inverse
  // In a flat 3 x 3 matrix the diagonal sits at 0, 4 and 8, the multiples of 4.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(I[i], i % 4 == 0 ? 1.0 : 0.0, 1e-12) << i;

  // The second row is twice the first, so no inverse exists; a refusal must leave both arrays
  // unchanged.
  float s[] = {1, 2, 3, 2, 4, 6, 1, 1, 1};
  float r[] = {1, 2, 3};
  EXPECT_EQ(gaussj(s, 3, r, 1), 0);
  EXPECT_FLOAT_EQ(r[0], 1.0f);  // left as it was
  EXPECT_FLOAT_EQ(s[3], 2.0f);
}

TEST(Helpers, RoundingEqualityAndSortedLists) {
  // Rounds to the nearest multiple, with halves going up: 1250 / 100 = 12.5 becomes 13. -1260 / 50
  // = -25.2 becomes -25, and a step of 0 leaves the value alone.
  const struct {
    float v, step, expected;
  } rounds[] = {{1234, 100, 1200}, {1250, 100, 1300}, {1249, 100, 1200}, {-1260, 50, -1250}, {17, 0, 17}};
  for (const auto& c : rounds) {
    float v = c.v;
    Engineering_mode(v, c.step);
    EXPECT_FLOAT_EQ(v, c.expected) << c.v << " by " << c.step;
  }
  EXPECT_TRUE(eq(1000.0f, 1000.5f, 0.001f));  // relative slack
  EXPECT_FALSE(eq(1.0f, 1.5f, 0.001f));

  CArray<float, float> xs;
  // 1.000001 lies within the tolerance of 1 and is dropped, so five values leave four. Mode 0
  // keeps the list ascending, mode 1 descending.
  for (float v : {3.0f, 1.0f, 2.0f, 1.000001f, 0.0f}) AddOneX2Array(xs, v, 0, 0.00001);
  ASSERT_EQ(xs.GetSize(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(xs[i], float(i));
  CArray<int, int> mm;
  EXPECT_EQ(AddOneX2Array(&mm, 300, 0, 0.00001), 1);
  EXPECT_EQ(AddOneX2Array(&mm, 100, 0, 0.00001), 1);
  // The result is 1 for an inserted value and 0 for one already listed.
  EXPECT_EQ(AddOneX2Array(&mm, 300, 0, 0.00001), 0);
  EXPECT_EQ(mm[0], 100);
  CArray<float, float> down;
  for (float v : {1.0f, 3.0f, 2.0f}) AddOneX2Array(down, v, 1, 0.001f);
  EXPECT_FLOAT_EQ(down[0], 3.0f);
  EXPECT_FLOAT_EQ(down[2], 1.0f);

  // The companion array is reordered along with the keys, so each pair stays together.
  float keys[] = {3, 1, 2}, comp[] = {30, 10, 20};
  SortFloatArray(3, keys, comp);
  EXPECT_FLOAT_EQ(keys[0], 1.0f);
  EXPECT_FLOAT_EQ(comp[0], 10.0f);
  EXPECT_FLOAT_EQ(comp[2], 30.0f);

  int perm[50];
  EXPECT_EQ(RandomArray(50, perm), 0);
  int seen[50] = {0};
  // Counting each value shows a permutation of 0 .. 49: none missing, none twice.
  for (int v : perm) ++seen[v];
  for (int c : seen) EXPECT_EQ(c, 1);
}

TEST(VrJGFunEx, LineOrdinateIndexAndMatrix) {
  float y = 0;
  const struct {
    float x, expected;
  } beta[] = {{3, 0.25f}, {4, 0.25f}, {5, 0.225f}, {6, 0.20f}, {7, 0.20f}};
  for (const auto& c : beta) {
    EXPECT_EQ(VrJGFunEx::JH_GetLinePointY(4, 0.25f, 6, 0.2f, c.x, y, 0), 1);
    EXPECT_FLOAT_EQ(y, c.expected) << c.x;
  }
  // The last argument set to 1 extends the line instead of holding its end values: 0.2 - 2 * 0.025
  // = 0.15.
  VrJGFunEx::JH_GetLinePointY(4, 0.25f, 6, 0.2f, 8, y, 1);
  EXPECT_FLOAT_EQ(y, 0.15f);

  int grade = 7;
  // Returns 0 when the index had to be moved to the nearest limit, 1 when it was already in range.
  EXPECT_EQ(VrJGFunEx::CorrectIndex(grade, 0, 5, 1, nullptr), 0);
  EXPECT_EQ(grade, 5);
  grade = -2;
  VrJGFunEx::CorrectIndex(grade, 1, 4, 0, nullptr);
  EXPECT_EQ(grade, 1);
  EXPECT_EQ(VrJGFunEx::CorrectIndex(grade, 1, 4, 0, nullptr), 1);
  // Emptied first, so that the counts below cover these calls alone.
  ClearMessageLog();
  grade = 9;
  VrJGFunEx::CorrectIndex(grade, 0, 5, 1, "grade out of range");
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_STREQ(MessageLog()[0].text, "grade out of range");
  VrJGFunEx::CorrectIndex(grade, 0, 5, 1, "grade out of range");  // in range now: silent
  EXPECT_EQ(MessageLog().size(), 1u);

  const float data[] = {0.25f, 0.5f, 1.0f, 0.1f, 0.2f, 0.3f};
  VrJGFunEx::CFMatrix m;
  EXPECT_EQ(m.GetSize(), 0);
  ASSERT_EQ(m.Ini(2, 3, data), 1);
  EXPECT_EQ(m.GetRow(), 2);
  float row[3] = {0, 0, 0};
  // Rows count from 0 and the result is the number of values copied; row 2 of two rows gives 0.
  EXPECT_EQ(m.GetRowData(1, row, 0, -1), 3);
  EXPECT_FLOAT_EQ(row[2], 0.3f);
  EXPECT_EQ(m.GetRowData(2, row, 0, -1), 0);
}

// The list text is read back value by value by the bar-list builders.
TEST(VrJGFunEx, FormatListJoinsWithTheSeparator) {
  const int dims[] = {6, 8, 10, 12};
  EXPECT_STREQ(VrJGFunEx::Str_FormatList(4, dims, "%d", ',').GetString(), "6,8,10,12");
  EXPECT_STREQ(VrJGFunEx::Str_FormatList(2, dims, "%03d", ';').GetString(), "006;008");
  EXPECT_STREQ(VrJGFunEx::Str_FormatList(1, dims, "%d", ',').GetString(), "6");
  EXPECT_TRUE(VrJGFunEx::Str_FormatList(0, dims, "%d", ',').IsEmpty());
  EXPECT_TRUE(VrJGFunEx::Str_FormatList(-1, dims, "%d", ',').IsEmpty());
  EXPECT_TRUE(VrJGFunEx::Str_FormatList(3, nullptr, "%d", ',').IsEmpty());
}

// End codes act as 0 free, 1 pinned, 2 fixed; hogging is negative. With qL^2 = 160, a simple span
// gives 160/8 = 20 and a cantilever root -160/2 = -80.
TEST(VrJGFunEx, OneSpanStripMomentsAgainstClosedForms) {
  const float L = 4, q = 10;  // qL^2 = 160
  const struct {
    const char* name;
    int s, e;
    float x, M, span;
  } cases[] = {{"simple", 1, 1, 2, 20, 20},        {"fixed-fixed support", 2, 2, 0, -160.0f / 12, 160.0f / 24},
               {"fixed-fixed midspan", 2, 2, 2, 160.0f / 24, 160.0f / 24},
               {"propped fixed end", 2, 1, 0, -20, 9.0f / 128 * 160}, {"propped the other way", 1, 2, 4, -20, 9.0f / 128 * 160},
               {"cantilever root", 2, 0, 0, -80, 0},   {"cantilever from the end", 0, 2, 4, -80, 0}};
  for (const auto& c : cases) {
    // No case expects 99, so an output left unwritten fails the check.
    float M = 99, span = 99;
    ASSERT_EQ(VrJGFunEx::JG_CalOneSpanBeamForce(L, c.s, c.e, q, c.x, &M, &span, nullptr, 1, -1, 0), 1) << c.name;
    EXPECT_NEAR(M, c.M, 1e-3) << c.name;
    EXPECT_NEAR(span, c.span, 2e-3) << c.name;
  }
  // Triangular load on a simple span: reaction at the loaded end qL/3, peak at x = L(1 - 1/sqrt 3).
  float M = 0, span = 0;
  // The 0 after the null pointer selects the triangular load, where the uniform cases pass 1. The
  // peak is 160 / (9 * 1.732), about 10.26.
  VrJGFunEx::JG_CalOneSpanBeamForce(L, 1, 1, q, 0, &M, &span, nullptr, 0, -1, 0);
  EXPECT_NEAR(span, q * L * L / (9 * std::sqrt(3.0f)), 1e-2);
  EXPECT_EQ(VrJGFunEx::JG_CalOneSpanBeamForce(L, 0, 1, q, 0, &M, &span, nullptr, 1, -1, 0), 0);  // unstable
}

}  // namespace
