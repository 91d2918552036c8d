// The non-symmetric block factorisation and its block files.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "drawkit3d/messages.h"
#include "meshx/fem_fun.h"

// The error_code form keeps remove_all from throwing file system errors out of the destructor; a
// folder that cannot be removed is left behind.
CFemFun::~CFemFun() {
  if (m_strBlockDir.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(m_strBlockDir, ec);
}

// Creates the folder on first use and returns an empty string if that fails. m_strBlockDir then
// stays empty, so the next call tries again.
std::string CFemFun::BlockFilePath(int number) {
  if (m_strBlockDir.empty()) {
    // A folder of this object's own, so two solutions never share a file.
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    std::string pattern = (dir / "meshx_lu_XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why it gets the string's own writable buffer.
    if (!mkdtemp(pattern.data())) return std::string();
    m_strBlockDir = pattern;
  }
  return m_strBlockDir + "/vr_tmp" + std::to_string(number) + ".stf";
}

int CFemFun::ReadStiffFile(double* buf, int count, int number) {
  if (number < 1 || count < 0) return 0;
  const std::string path = BlockFilePath(number);
  FILE* fp = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!fp) return 0;
  const size_t got = std::fread(buf, sizeof(double), count, fp);
  std::fclose(fp);
  return got == static_cast<size_t>(count) ? 1 : 0;
}

// Returns the number of values written, unlike ReadStiffFile, which returns 1 or 0, so callers
// compare it with count. Any earlier contents of the file are replaced.
int CFemFun::WriteStiffFile(const double* buf, int count, int number) {
  if (number < 1 || count < 0) return 0;
  const std::string path = BlockFilePath(number);
  FILE* fp = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
  if (!fp) return 0;
  const size_t put = std::fwrite(buf, sizeof(double), count, fp);
  // Buffered data may fail to reach the disk until the close, so a failed close counts as nothing
  // written.
  return std::fclose(fp) == 0 ? static_cast<int>(put) : 0;
}

namespace {

// Serves both triangles: in U a column c holds U(top[c]..c, c), in L it holds row c, L(c,
// top[c]..c).
struct Tri {
  double* buf;
  const int* d;
  int base;
  double* col(int c) const { return buf + (d[c - 1] - base); }
};

double dot(const double* a, const double* b, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

}  // namespace

// Both triangles share one profile, so L(r, c) sits in column r at place c. Diagonal terms go to
// both buffers, but the factorisation takes them from U.
int CFemFun::sum_not_symmetri(int b, const double* ke, int a, const int* eq, double* bufU, double* bufL,
                              const int* blockEnd, const int* d, const int* top) {
  const int c0 = blockEnd[b - 1], c1 = blockEnd[b], base = d[c0];
  for (int i = 0; i < a; ++i)
    for (int j = 0; j < a; ++j) {
      const int r = eq[i], c = eq[j];
      if (r <= 0 || c <= 0) continue;
      const double v = ke[static_cast<size_t>(i) * a + j];
      if (c >= r && c > c0 && c <= c1 && r >= top[c]) bufU[d[c] - (c - r) - base - 1] += v;
      if (r >= c && r > c0 && r <= c1 && c >= top[r]) bufL[d[r] - (r - c) - base - 1] += v;
    }
  return 1;
}

// Splits the matrix into L with a unit diagonal, which is not stored as such, and U, whose
// diagonal goes to pivots. For 4 2 / 6 5: L(2,1) = 6/4 = 1.5 and U(2,2) = 5 - 1.5·2 = 2. If either
// file is null, the object's own numbered files are used and must already hold the assembled
// blocks.
int CFemFun::tri_not_symmetri(FILE* fileU, FILE* fileL, int B, int N, int blockSize, const int* blockEnd,
                              const int* d, const int* top, const int* low, const int* first, double* pivots,
                              double* bufU, double* bufL, double* bufU2, double* bufL2) {
  (void)low, (void)N;
  const bool own = !fileU || !fileL;
  auto read = [&](int b, double* U, double* L) {
    // Block b keeps U under the odd number 2b - 1 and L under the even 2b; back_not_symmetri
    // relies on the same numbering.
    if (own) return ReadStiffFile(U, blockSize, 2 * b - 1) && ReadStiffFile(L, blockSize, 2 * b);
    return ReadBlock(fileU, b, blockSize, U) && ReadBlock(fileL, b, blockSize, L);
  };
  auto write = [&](int b, const double* U, const double* L) {
    if (own) return WriteStiffFile(U, blockSize, 2 * b - 1) == blockSize && WriteStiffFile(L, blockSize, 2 * b) == blockSize;
    return WriteBlock(fileU, b, blockSize, U) && WriteBlock(fileL, b, blockSize, L);
  };
  m_nSolveStatus = FEM_SOLVE_OK;
  m_nSingularEquation = 0;
  for (int b = 1; b <= B; ++b) {
    Show_JsProgress(100.0 * (b - 1) / B);
    if (!read(b, bufU, bufL)) return 0;
    const int c0 = blockEnd[b - 1] + 1, c1 = blockEnd[b];
    const Tri U{bufU, d, d[c0 - 1]}, L{bufL, d, d[c0 - 1]};
    for (int a = first[b]; a < b; ++a) {
      if (!read(a, bufU2, bufL2)) return 0;
      const int a0 = blockEnd[a - 1] + 1, a1 = blockEnd[a];
      const Tri U2{bufU2, d, d[a0 - 1]}, L2{bufL2, d, d[a0 - 1]};
      // Rows must rise, since each dot product uses the U and L values just finished for smaller
      // r.
      for (int r = a0; r <= a1; ++r)
        for (int c = c0; c <= c1; ++c) {
          if (r < top[c]) continue;
          const int s0 = std::max(top[r], top[c]);
          // U(r, c): L(r, s) from column r of block a, U(s, c) from column c here.
          U.col(c)[r - top[c]] -= dot(L2.col(r) + (s0 - top[r]), U.col(c) + (s0 - top[c]), r - s0);
          // L(c, r): L(c, s) from column c here, U(s, r) from column r of block a.
          L.col(c)[r - top[c]] = (L.col(c)[r - top[c]] -
                                  dot(L.col(c) + (s0 - top[c]), U2.col(r) + (s0 - top[r]), r - s0)) /
                                 pivots[r];
        }
    }
    // Step h finishes row h of U, then the pivot, then column h of L, which divides by that pivot.
    for (int h = c0; h <= c1; ++h) {
      for (int c = h; c <= c1; ++c) {
        if (h < top[c]) continue;
        const int s0 = std::max(top[h], top[c]);
        U.col(c)[h - top[c]] -= dot(L.col(h) + (s0 - top[h]), U.col(c) + (s0 - top[c]), h - s0);
      }
      double D = U.col(h)[h - top[h]];
      if (std::fabs(D) < m_dTolerance) {
        if (m_nSolveStatus != FEM_SOLVE_SINGULAR) m_nSolveStatus = FEM_SOLVE_SINGULAR, m_nSingularEquation = h;
        // Keeps the divisions finite after a vanished pivot; the status keeps the first such
        // equation, and the function still returns 1.
        D = m_dTolerance;
      }
      // The replaced value goes to pivots only, so substitution must divide by pivots and not by
      // U's stored diagonal.
      pivots[h] = D;
      for (int r = h + 1; r <= c1; ++r) {
        if (h < top[r]) continue;
        const int s0 = std::max(top[r], top[h]);
        L.col(r)[h - top[r]] =
            (L.col(r)[h - top[r]] - dot(L.col(r) + (s0 - top[r]), U.col(h) + (s0 - top[h]), h - s0)) / D;
      }
    }
    if (!write(b, bufU, bufL)) return 0;
  }
  Show_JsProgress(100);
  return 1;
}

// Needs the same choice of files as the factorisation. For 4 2 / 6 5 with load 8, 13: forward
// gives 13 - 1.5·8 = 1, then x2 = 1/2 = 0.5 and x1 = (8 - 2·0.5)/4 = 1.75.
int CFemFun::back_not_symmetri(FILE* fileU, FILE* fileL, int B, int N, int blockSize, const int* blockEnd,
                               const int* d, const int* top, const double* pivots, int m, double* rhs, double* bufU,
                               double* bufL) {
  const bool own = !fileU || !fileL;
  auto read = [&](int b) {
    if (own) return ReadStiffFile(bufU, blockSize, 2 * b - 1) && ReadStiffFile(bufL, blockSize, 2 * b);
    return ReadBlock(fileU, b, blockSize, bufU) && ReadBlock(fileL, b, blockSize, bufL);
  };
  for (int b = 1; b <= B; ++b) {
    if (!read(b)) return 0;
    const Tri L{bufL, d, d[blockEnd[b - 1]]};
    for (int c = blockEnd[b - 1] + 1; c <= blockEnd[b]; ++c)
      for (int k = 0; k < m; ++k) {
        double* f = rhs + static_cast<size_t>(k) * N - 1;
        // No division follows, because L's diagonal is one; the dot product stops before the
        // diagonal place.
        f[c] -= dot(L.col(c), f + top[c], c - top[c]);
      }
  }
  for (int b = B; b >= 1; --b) {
    if (!read(b)) return 0;
    const Tri U{bufU, d, d[blockEnd[b - 1]]};
    for (int c = blockEnd[b]; c > blockEnd[b - 1]; --c)
      for (int k = 0; k < m; ++k) {
        double* f = rhs + static_cast<size_t>(k) * N - 1;
        f[c] /= pivots[c];
        for (int s = c - 1; s >= top[c]; --s) f[s] -= U.col(c)[s - top[c]] * f[c];
      }
  }
  return 1;
}
