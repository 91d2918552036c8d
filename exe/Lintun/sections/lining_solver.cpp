// The lining's own Gauss–Jordan solve of the joint system: the pivot is the
// largest absolute value left, as the lining has always solved it, so that a
// section's results do not move with another program's choice of pivot.
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "drawkit3d/messages.h"
#include "sections/LiningSection.h"

namespace lining {

namespace {
constexpr const char* kSingularWarning = "警告：求逆时发现矩阵有奇异性，计算结果可能有一定误差 !";
// A pivot this small against its row's first size is rounding left of a
// dependent row: the system has no unique solution.
constexpr double kDependentRow = 1e-12;
}  // namespace

int New_gaussj(double* a, int n, double* b, int m) {
  std::vector<int> indxc, indxr, ipiv;
  std::vector<double> rowSize;
  try {
    indxc.assign(size_t(n), 0);
    indxr.assign(size_t(n), 0);
    ipiv.assign(size_t(n), 0);
    rowSize.assign(size_t(n), 0.0);
  } catch (const std::bad_alloc&) {
    tell_error(301, "Out of memery in New_gaussj");
    return -2;
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) rowSize[size_t(r)] = std::max(rowSize[size_t(r)], std::fabs(a[r * n + c]));
  for (int step = 0; step < n; ++step) {
    double big = 0.0;
    int irow = -1, icol = -1;
    for (int j = 0; j < n; ++j) {
      if (ipiv[size_t(j)] == 1) continue;
      for (int k = 0; k < n; ++k) {
        if (ipiv[size_t(k)] == 0) {
          // An equal value takes the pivot over: the later position wins.
          if (std::fabs(a[j * n + k]) >= big) {
            big = std::fabs(a[j * n + k]);
            irow = j;
            icol = k;
          }
        } else if (ipiv[size_t(k)] > 1) {
          tell_error(0, kSingularWarning);
        }
      }
    }
    // A solution made up from a replaced zero pivot would be reported as a
    // lining in equilibrium; the caller refuses the run instead.
    if (irow < 0 || big == 0.0 || big <= kDependentRow * rowSize[size_t(irow)]) return -1;
    ++ipiv[size_t(icol)];
    if (irow != icol) {
      for (int l = 0; l < n; ++l) std::swap(a[irow * n + l], a[icol * n + l]);
      for (int l = 0; l < m; ++l) std::swap(b[irow * m + l], b[icol * m + l]);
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

}  // namespace lining
