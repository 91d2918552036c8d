// Row-major matrix products, Gauss-Jordan solution and the float matrix class.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "drawkit3d/numerics.h"

namespace {

// C(m x p) = op(A) * B(n x p), op(A) = A (m x n) or A^T (A stored n x m).
template <class T>
void Product(T* C, const T* A, const T* B, int m, int n, int p, bool transposeA) {
  // Null pointers or non-positive sizes leave C unwritten, and nothing tells the caller.
  if (!C || !A || !B || m <= 0 || n <= 0 || p <= 0) return;
  std::vector<T> out(static_cast<size_t>(m) * p);  // C may be A or B
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < p; ++j) {
      double s = 0.0;
      // With transposeA, element (i, k) of op(A) is element (k, i) of an array whose rows hold m
      // values, hence k * m + i. Summing in double and narrowing once keeps float rounding from
      // building up over the n terms.
      for (int k = 0; k < n; ++k) s += double(transposeA ? A[k * m + i] : A[i * n + k]) * B[k * p + j];
      out[static_cast<size_t>(i) * p + j] = static_cast<T>(s);
    }
  std::copy(out.begin(), out.end(), C);
}

// C(m x q) = op(A) * B(n x p) * D(p x q), taken left to right through the m x p buffer ab. The
// transpose applies to A alone. C may overlap an input, because ab is complete before C is written
// and Product buffers its own result.
template <class T>
void Triple(T* C, const T* A, const T* B, const T* D, int m, int n, int p, int q, bool transposeA) {
  if (!C || !A || !B || !D || m <= 0 || n <= 0 || p <= 0 || q <= 0) return;
  std::vector<T> ab(static_cast<size_t>(m) * p);
  Product(ab.data(), A, B, m, n, p, transposeA);
  Product(C, ab.data(), D, m, p, q, false);
}

// Inverts a (n x n) in place and replaces the m right-hand columns in b with the solution. The
// work is done on double copies, so a and b change only on success. Returns 1 then, and 0 for
// unusable arguments or a singular matrix. With m zero or negative it just inverts, and b may be
// null.
template <class T>
int GaussJordan(T* a, int n, T* b, int m) {
  if (!a || n <= 0) return 0;
  if (m > 0 && !b) return 0;
  if (m < 0) m = 0;
  std::vector<double> A(a, a + static_cast<size_t>(n) * n), B;
  if (m > 0) B.assign(b, b + static_cast<size_t>(n) * m);
  double largest = 0.0;
  for (double v : A) largest = std::max(largest, std::fabs(v));
  // The pivot floor follows the precision of T, not of the double copies, since the input carries
  // no more digits than that. For float and n = 3 it is 30 * 1.19e-7, about 3.6e-6 of the largest
  // element.
  const double tiny = 10.0 * n * std::numeric_limits<T>::epsilon() * largest;
  if (largest == 0.0) return 0;
  std::vector<int> indxc(n), indxr(n), used(n, 0);
  for (int i = 0; i < n; ++i) {
    double big = -1.0;
    int irow = -1, icol = -1;
    for (int j = 0; j < n; ++j) {
      // One flag covers both row and column: each pivot is moved to the diagonal, so finishing
      // column icol also finishes row icol.
      if (used[j]) continue;
      for (int k = 0; k < n; ++k)
        if (!used[k] && std::fabs(A[j * n + k]) > big) {
          big = std::fabs(A[j * n + k]);
          irow = j;
          icol = k;
        }
    }
    if (icol < 0 || big <= tiny) return 0;  // singular: a and b untouched
    used[icol] = 1;
    if (irow != icol) {
      for (int l = 0; l < n; ++l) std::swap(A[irow * n + l], A[icol * n + l]);
      for (int l = 0; l < m; ++l) std::swap(B[irow * m + l], B[icol * m + l]);
    }
    indxr[i] = irow;
    indxc[i] = icol;
    const double pivinv = 1.0 / A[icol * n + icol];
    // Putting 1 in the pivot's place before scaling builds the inverse in the storage of A. For n
    // = 1 with a = 4 and b = 8, a becomes 1 * 0.25 = 0.25 and b becomes 2.
    A[icol * n + icol] = 1.0;
    for (int l = 0; l < n; ++l) A[icol * n + l] *= pivinv;
    for (int l = 0; l < m; ++l) B[icol * m + l] *= pivinv;
    for (int ll = 0; ll < n; ++ll) {
      if (ll == icol) continue;
      const double dum = A[ll * n + icol];
      A[ll * n + icol] = 0.0;
      for (int l = 0; l < n; ++l) A[ll * n + l] -= A[icol * n + l] * dum;
      for (int l = 0; l < m; ++l) B[ll * m + l] -= B[icol * m + l] * dum;
    }
  }
  // Row swaps made on A show up as column swaps in its inverse, so they are undone in reverse
  // order. For {0, 2; 1, 0} the loop above leaves {1, 0; 0, 0.5}, and swapping the columns gives
  // the inverse {0, 1; 0.5, 0}. B needs no such step, as its rows already stand in the order of
  // the unknowns.
  for (int l = n - 1; l >= 0; --l)
    if (indxr[l] != indxc[l])
      for (int k = 0; k < n; ++k) std::swap(A[k * n + indxr[l]], A[k * n + indxc[l]]);
  for (size_t i = 0; i < A.size(); ++i) a[i] = static_cast<T>(A[i]);
  for (size_t i = 0; i < B.size(); ++i) b[i] = static_cast<T>(B[i]);
  return 1;
}

}  // namespace

void mut_matrix(float* C, const float* A, const float* B, int m, int n, int p) { Product(C, A, B, m, n, p, false); }
void mut_matrix(double* C, const double* A, const double* B, int m, int n, int p) { Product(C, A, B, m, n, p, false); }
void mut_matrix_1(float* C, const float* A, const float* B, int m, int n, int p) { Product(C, A, B, m, n, p, true); }
void mut_matrix_1(double* C, const double* A, const double* B, int m, int n, int p) { Product(C, A, B, m, n, p, true); }
void mut_matrix_lr(float* C, const float* A, const float* B, const float* D, int m, int n, int p, int q) {
  Triple(C, A, B, D, m, n, p, q, false);
}
void mut_matrix_lr(double* C, const double* A, const double* B, const double* D, int m, int n, int p, int q) {
  Triple(C, A, B, D, m, n, p, q, false);
}
void mut_matrix_lr_1(float* C, const float* L, const float* M, const float* R, int m, int n, int p, int q) {
  Triple(C, L, M, R, m, n, p, q, true);
}
void mut_matrix_lr_1(double* C, const double* L, const double* M, const double* R, int m, int n, int p, int q) {
  Triple(C, L, M, R, m, n, p, q, true);
}
int gaussj(float* a, int n, float* b, int m) { return GaussJordan(a, n, b, m); }

namespace {
// A pivot this much smaller than its row's original size means a dependent row.
constexpr double kRowPivotTol = 1e-12;
}  // namespace

// Same elimination as GaussJordan, but with pivots weighed per row and other return codes: 0 on
// success, -1 when singular. It reduces a and b directly, so after -1 they hold a half-reduced
// system.
int New_gaussj(double* a, int n, double* b, int m) {
  std::vector<int> indxc(static_cast<size_t>(n)), indxr(static_cast<size_t>(n)), ipiv(static_cast<size_t>(n), 0);
  std::vector<double> rowSize(size_t(n), 0.0);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) rowSize[size_t(r)] = std::max(rowSize[size_t(r)], std::fabs(a[r * n + c]));
  for (int step = 0; step < n; ++step) {
    double big = -1.0;
    int irow = -1, icol = -1;
    for (int j = 0; j < n; ++j) {
      if (ipiv[size_t(j)] == 1) continue;
      for (int k = 0; k < n; ++k) {
        if (ipiv[size_t(k)] != 0) continue;
        // Rows are compared by their share of their own size, so a row of
        // kilonewtons does not crowd out a row of ones.
        const double scale = rowSize[size_t(j)] > 0 ? rowSize[size_t(j)] : 1.0;
        const double v = std::fabs(a[j * n + k]) / scale;
        // On a tie the later element wins. With rows {2000, 1000} and {1, 3} the best shares are
        // both 1, so the 3 is the first pivot.
        if (v >= big) {
          big = v;
          irow = j;
          icol = k;
        }
      }
    }
    if (irow < 0 || big <= kRowPivotTol) return -1;
    ++ipiv[size_t(icol)];
    if (irow != icol) {
      for (int l = 0; l < n; ++l) std::swap(a[irow * n + l], a[icol * n + l]);
      for (int l = 0; l < m; ++l) std::swap(b[irow * m + l], b[icol * m + l]);
      // The sizes stay those of the original rows and must travel with them. Rows {1, 2} and {2,
      // 4} show why: after the first step the remaining row has cancelled to 0, which is measured
      // against its old size and ends in -1.
      std::swap(rowSize[size_t(irow)], rowSize[size_t(icol)]);
    }
    indxr[size_t(step)] = irow;
    indxc[size_t(step)] = icol;
    const double pivinv = 1.0 / a[icol * n + icol];
    a[icol * n + icol] = 1.0;
    for (int l = 0; l < n; ++l) a[icol * n + l] *= pivinv;
    for (int l = 0; l < m; ++l) b[icol * m + l] *= pivinv;
    for (int ll = 0; ll < n; ++ll) {
      if (ll == icol) continue;
      const double dum = a[ll * n + icol];
      a[ll * n + icol] = 0.0;
      for (int l = 0; l < n; ++l) a[ll * n + l] -= a[icol * n + l] * dum;
      for (int l = 0; l < m; ++l) b[ll * m + l] -= b[icol * m + l] * dum;
    }
  }
  for (int l = n - 1; l >= 0; --l) {
    if (indxr[size_t(l)] == indxc[size_t(l)]) continue;
    for (int k = 0; k < n; ++k) std::swap(a[k * n + indxr[size_t(l)]], a[k * n + indxc[size_t(l)]]);
  }
  return 0;
}

int gaussj(double* a, int n, double* b, int m) { return GaussJordan(a, n, b, m); }

namespace VrJGFunEx {

// Clears first, so a rejected call leaves an empty matrix rather than the previous contents.
int CFMatrix::Ini(int rows, int cols, const float* data) {
  RemoveAll();
  if (rows <= 0 || cols <= 0 || !data) return 0;
  m_nRow = rows;
  m_nCol = cols;
  m_aData.assign(data, data + static_cast<size_t>(rows) * cols);
  return 1;
}

// Copies columns first to last, both included, to the start of out and returns how many. A last
// outside the matrix means the final column: with 5 columns, first = 1 and last = -1 copy columns
// 1 to 4 and return 4. The caller must provide the room.
int CFMatrix::GetRowData(int row, float* out, int first, int last) const {
  if (row < 0 || row >= m_nRow || !out) return 0;
  if (last < 0 || last >= m_nCol) last = m_nCol - 1;
  if (first < 0 || first > last) return 0;
  for (int j = first; j <= last; ++j) out[j - first] = m_aData[static_cast<size_t>(row) * m_nCol + j];
  return last - first + 1;
}

// An index outside the matrix reads as 0, which cannot be told from a stored 0.
float CFMatrix::GetAt(int row, int col) const {
  if (row < 0 || row >= m_nRow || col < 0 || col >= m_nCol) return 0.0f;
  return m_aData[static_cast<size_t>(row) * m_nCol + col];
}

void CFMatrix::RemoveAll() {
  m_nRow = m_nCol = 0;
  m_aData.clear();
}

}  // namespace VrJGFunEx
