// Tables, roots, integrals, small matrices and list helpers of the drawing library.
//
// Choices (callers rely on them; keep them):
// - liner_inter: abscissae ascending; OUTSIDE the table the value is CLAMPED
//   to the end value (ys[0] below xs[0], ys[n-1] above xs[n-1]); a table of
//   one point is constant; n <= 0 gives 0.
// - Two-valued profiles (liner_inter_2_left/right, add_segment_function_2):
//   depths ascending; above[i] ends the segment above depth i, below[i] starts
//   the segment below it; between two depths the profile is linear from
//   below[i] to above[i+1]. At a depth equal to a break (within 1e-5) _left
//   gives the value approached from above (above[i]) and _right the value
//   approached from below (below[i]). Above the first depth both give above[0],
//   below the last both give below[n-1].
// - add_segment_function_2 adds two profiles over the union of their break
//   depths (depths closer than 1e-5 are one); a profile counts 0 outside its
//   own depth range.
// - two_divide_equ: bisection on [lo, hi] to 1e-6 relative (at most 200
//   halvings). Without a sign change the 3-argument form sets JS_ERROR_CODE
//   to 1 and returns 0; the 4-argument form returns 0 (root = 0) and leaves
//   JS_ERROR_CODE alone; with a root it returns 1.
// - integeration_romberg: relative accuracy eps (default 1e-6) within 20
//   levels; otherwise JS_ERROR_CODE = 1 and the last estimate is returned.
// - Matrices are row-major. mut_matrix (C, A, B, m, n, p): C(m x p) = A(m x n)
//   * B(n x p). The transposed forms keep C's shape m x p: mut_matrix_1 takes
//   A stored n x m and gives C = A^T * B. mut_matrix_lr (C, A, B, D, m, n, p, q):
//   C(m x q) = A(m x n) * B(n x p) * D(p x q); mut_matrix_lr_1 takes L stored
//   n x m: C = L^T * M * R. C may be one of the inputs.
// - gaussj (a, n, b, m): Gauss-Jordan with full pivoting; on success a holds
//   its inverse, b the solutions, result 1. A singular a (pivot below
//   ~n * epsilon * largest entry) gives 0 and leaves a and b unchanged.
// - Engineering_mode rounds to the NEAREST multiple of the step (halves away
//   from zero); a step <= 0 leaves the value.
// - eq (a, b, t): |a - b| < t + t * min(|a|, |b|).
// - AddOneX2Array: ascending list (flag 0) or descending (flag 1); a value
//   within tol of a listed one is not added (result 0), else it is inserted
//   in order (result 1).
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "mfc/collections.h"

// ---- interpolation ----------------------------------------------------------
float liner_inter(const float* xs, const float* ys, int n, float x);
double liner_inter(const double* xs, const double* ys, int n, double x);
float liner_inter_2_left(int n, const float* depth, const float* above, const float* below, float z);
float liner_inter_2_right(int n, const float* depth, const float* above, const float* below, float z);
// Writes the joined profile into depth/above/below (room for n1 + n2 entries
// each) and returns its point count.
int add_segment_function_2(int n1, const float* depth1, const float* above1, const float* below1, int n2,
                           const float* depth2, const float* above2, const float* below2, float* depth,
                           float* above, float* below);

// ---- roots and integrals ------------------------------------------------------
float two_divide_equ(float (*f)(float), float lo, float hi);
int two_divide_equ(float (*f)(float), float lo, float hi, float& root);
float integeration_romberg(float (*f)(float), float a, float b, float eps = 1e-6f);

// ---- matrices -------------------------------------------------------------------
void mut_matrix(float* C, const float* A, const float* B, int m, int n, int p);
void mut_matrix(double* C, const double* A, const double* B, int m, int n, int p);
void mut_matrix_1(float* C, const float* A, const float* B, int m, int n, int p);
void mut_matrix_1(double* C, const double* A, const double* B, int m, int n, int p);
void mut_matrix_lr(float* C, const float* A, const float* B, const float* D, int m, int n, int p, int q);
void mut_matrix_lr(double* C, const double* A, const double* B, const double* D, int m, int n, int p, int q);
void mut_matrix_lr_1(float* C, const float* L, const float* M, const float* R, int m, int n, int p, int q);
void mut_matrix_lr_1(double* C, const double* L, const double* M, const double* R, int m, int n, int p, int q);
int gaussj(float* a, int n, float* b, int m);
int gaussj(double* a, int n, double* b, int m);
// Gauss-Jordan with full pivoting whose pivots are compared by their share of
// their own row's size, so a row of kilonewtons does not crowd out a row of
// ones: a (n x n) becomes its inverse and b (n x m) the solutions. 0, or -1
// when a pivot is below 1e-12 of its row's size (the system is singular); a
// and b are then unusable.
int New_gaussj(double* a, int n, double* b, int m);

// ---- printed numbers -----------------------------------------------------------------
// A value computed as a fraction of a range (axis ticks, contour levels): float
// noise below a millionth of the range's scale becomes zero.
double PrintedValue(double v, double scale);

// ---- small helpers ------------------------------------------------------------------
void swap_float(float& a, float& b);
void swap_float(float* a, float* b);
int eq(float a, float b, float t);
float Engineering_mode(float& v, float step);
double Engineering_mode(double& v, double step);
// Ascending selection sort by key; companions (may be null) follow their keys.
void SortFloatArray(int n, float* keys, float* companions);
// Random permutation of 0 ... n-1 into out (seeded by the clock's second); 0.
int RandomArray(int n, int* out);

template <class T, class ARG, class V, class W>
int AddOneX2Array(CArray<T, ARG>& list, V value, int descending, W tol) {
  const double v = static_cast<double>(value), t = std::fabs(static_cast<double>(tol));
  const int n = list.GetSize();
  int at = n;
  for (int i = 0; i < n; ++i) {
    const double e = static_cast<double>(list[i]);
    if (std::fabs(e - v) <= t) return 0;
    if (at == n && (descending ? v > e : v < e)) at = i;
  }
  for (int i = at; i < n; ++i)  // the rest may still hold a near value
    if (std::fabs(static_cast<double>(list[i]) - v) <= t) return 0;
  list.InsertAt(at, static_cast<T>(value));
  return 1;
}
template <class T, class ARG, class V, class W>
int AddOneX2Array(CArray<T, ARG>* list, V value, int descending, W tol) {
  return list ? AddOneX2Array(*list, value, descending, tol) : 0;
}

namespace VrJGFunEx {

// Ordinate at x of the line through (x1, y1) and (x2, y2). With extend 0 the
// end ordinates hold outside [x1, x2]; otherwise the line is extended. A
// vertical pair gives y1. Returns 1.
int JH_GetLinePointY(float x1, float y1, float x2, float y2, float x, float& y, int extend);
// 1 when (x, y) lies on the segment 1-2 within tol.
int JH_IsPointOnLine(float x, float y, float x1, float y1, float x2, float y2, float tol);
// Brings v into [low, high] (the nearer bound). With a message (non-null and
// not empty) a correction is reported through tell_error at level 101.
// 1 when v was already in range, 0 when it was corrected. flag is not used.
int CorrectIndex(int& v, int low, int high, int flag, const char* message);
// The first n values, each written with fmt (an integer conversion such as
// "%d"), joined by sep: "6,8,10". Empty for n <= 0 or no values.
CString Str_FormatList(int n, const int* values, const char* fmt, char sep);

// A matrix of single-precision floats, rows of equal length.
class CFMatrix {
 public:
  CFMatrix() = default;
  // Copies rows x cols values given row by row; 1, or 0 (empty) for bad sizes or null data.
  int Ini(int rows, int cols, const float* data);
  int GetRow() const { return m_nRow; }
  int GetCol() const { return m_nCol; }
  // Number of values held (0 when empty).
  int GetSize() const { return m_nRow * m_nCol; }
  // Copies columns first ... last (last < 0: to the end) of the row into out;
  // the number of values copied, 0 for a row or range that does not exist.
  int GetRowData(int row, float* out, int first = 0, int last = -1) const;
  float GetAt(int row, int col) const;
  void RemoveAll();

 private:
  int m_nRow = 0;
  int m_nCol = 0;
  std::vector<float> m_aData;
};

// Bending moment of a one-span beam strip. Ends: 0 free, 1 simply supported,
// 2 fixed (start at x = 0, end at x = L); a cantilever needs one fixed end
// and a free other end, two free or free/simple ends give 0. Load kind 1:
// uniform q over [0, len]; kind 0: triangular, q at x = 0 falling to 0 at
// len; len < 0 (or beyond L) means the whole span. Writes M(x) (sagging
// positive, hogging at fixed ends negative) and, when spanMoment is not null,
// the largest sagging moment along the span (0 when none). unused and last
// are not used. 1 on success, 0 for L <= 0 or an unstable strip.
int JG_CalOneSpanBeamForce(float L, int startCode, int endCode, float q, float x, float* Mx, float* spanMoment,
                           void* unused, int kind, float len, int last);

}  // namespace VrJGFunEx
