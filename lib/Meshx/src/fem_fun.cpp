/*
 * Solves symmetric linear systems whose upper triangle is stored column by column, each column
 * running from its top row down to the diagonal, and cut into blocks that can be kept in a file.
 * Control runs from divide_block and get_blk_free_assist_info, which build the index arrays,
 * through sum_symmetri and gived_disp_symmetri, which fill and constrain the matrix, to
 * tri_symmetri and then back_symmetri. Those steps share d, top, blockEnd and pivots, which count
 * equations from 1 and must stay unchanged between factorisation and substitution. The one-block
 * variants do the same work on a matrix held in memory. Separate routines condense small dense
 * matrices and draw blocks as text.
 */
#include "meshx/fem_fun.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "drawkit3d/dxf.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {

// Dot product with four partial sums: the inner loop of the factorisation.
inline double dot(const double* a, const double* b, int n) {
  // Separate sums let the additions proceed without waiting on one another, but the order of
  // summation differs from a plain loop, so the last digits may too. With n of 0 the result is 0,
  // which columns holding just a diagonal rely on.
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    s0 += a[i] * b[i];
    s1 += a[i + 1] * b[i + 1];
    s2 += a[i + 2] * b[i + 2];
    s3 += a[i + 3] * b[i + 3];
  }
  for (; i < n; ++i) s0 += a[i] * b[i];
  return (s0 + s1) + (s2 + s3);
}

// Column c of a block: rows top(c)..c, 0-based from the block's first place.
struct BlockView {
  double* buf;
  const int* d;
  const int* top;
  // Subtracting base turns a place in the whole matrix into a place in this block's buffer. With d
  // = 0,1,3,6 and a block starting at column 3, base is d[2] = 3 and col(3) is the start of buf.
  int base;  // d(e(b-1))
  // Points at the entry of row top[c], so row r is col(c)[r - top[c]] and the diagonal is col(c)[c
  // - top[c]].
  double* col(int c) const { return buf + (d[c - 1] - base); }
};

}  // namespace

// CheckPivot calls this while pivots[c] still holds the reduced value, before any replacement by
// the tolerance, and ignores the result.
int CFemFun::Out_ErrorU_Msg(int, double*) { return 0; }

// Blocks lie in slots of equal size, so the offset follows from b alone, counted from 1. A short
// read gives 0, so the last block must fill its slot in the file even when its columns use less.
int CFemFun::ReadBlock(FILE* fp, int b, int blockSize, double* buf) {
  // Widening before the multiplication keeps large files addressable: block 40 with 10,000,000
  // values per block starts at byte 3,120,000,000, beyond a 32-bit int.
  const long long at = static_cast<long long>(b - 1) * blockSize * 8;
  if (fseeko(fp, at, SEEK_SET) != 0) return 0;
  return std::fread(buf, sizeof(double), blockSize, fp) == static_cast<size_t>(blockSize) ? 1 : 0;
}

// Writes the whole slot, so buf must hold blockSize values even if the block uses fewer. The seek
// here and in ReadBlock also meets the C rule that a stream opened for update be repositioned
// between reading and writing.
int CFemFun::WriteBlock(FILE* fp, int b, int blockSize, const double* buf) {
  const long long at = static_cast<long long>(b - 1) * blockSize * 8;
  if (fseeko(fp, at, SEEK_SET) != 0) return 0;
  return std::fwrite(buf, sizeof(double), blockSize, fp) == static_cast<size_t>(blockSize) ? 1 : 0;
}

// ---- bookkeeping -------------------------------------------------------------
int CFemFun::divide_block(int N, int blockSize, const int* d, int& B, int*& blockEnd) {
  // ends[b] is the last column of block b and ends[0] = 0, so block b covers ends[b-1]+1..ends[b].
  // With d = 0,1,3,6,8 and blockSize 4 the ends are 0,2,3,4, giving three blocks. A column is not
  // split, so blockSize must be at least the tallest column.
  std::vector<int> ends{0};
  int s = 0;
  for (int c = 1; c <= N; ++c)
    if (d[c] - s > blockSize && c > 1) {
      // Column c would overflow the block, so the block closes at c - 1 and c opens the next one.
      // The test c > 1 keeps the first block from closing empty.
      ends.push_back(c - 1);
      s = d[c - 1];
    }
  ends.push_back(N);
  // Without equations the list would be 0,0 and count as one block; cutting it back gives B = 0.
  if (N == 0) ends.resize(1);
  B = static_cast<int>(ends.size()) - 1;
  // The caller owns this array and releases it with delete[].
  blockEnd = new (std::nothrow) int[B + 1];
  if (!blockEnd) return 0;
  std::copy(ends.begin(), ends.end(), blockEnd);
  return 1;
}

// Derives from the column heights how far up each column and block reaches. For d = 0,1,3,6,8 and
// ends 0,2,3,4, column 4 has height 2 and top 3; block 3 thus has low 3, which lies in block 2, so
// first[3] = 2. On success the caller owns the three arrays.
int CFemFun::get_blk_free_assist_info(int B, int N, const int* blockEnd, const int* d, int*& top, int*& low,
                                      int*& first) {
  top = new (std::nothrow) int[N + 1];
  low = new (std::nothrow) int[B + 1];
  first = new (std::nothrow) int[B + 1];
  if (!top || !low || !first) {
    // Deleting a null pointer is allowed, so whichever allocations succeeded are released and the
    // caller gets three nulls with the 0.
    delete[] top, delete[] low, delete[] first;
    top = low = first = nullptr;
    return 0;
  }
  top[0] = 0, low[0] = 0, first[0] = 0;
  for (int c = 1; c <= N; ++c) top[c] = c - (d[c] - d[c - 1]) + 1;
  for (int b = 1; b <= B; ++b) {
    int lo = blockEnd[b - 1] + 1;
    for (int c = blockEnd[b - 1] + 1; c <= blockEnd[b]; ++c) lo = std::min(lo, top[c]);
    low[b] = lo;
    // The search ends at b at the latest, since a block's lowest row cannot lie beyond the block
    // itself. Factorisation uses first[b] to pass over blocks that no column of b reaches.
    int j = 1;
    while (j < b && !(blockEnd[j - 1] + 1 <= lo && lo <= blockEnd[j])) ++j;
    first[b] = j;
  }
  return 1;
}

// Equation numbers of 0 or less do not match, because blockEnd starts at 0.
int CFemFun::if_in_this_blk(const int* eq, int count, int b, const int* blockEnd) {
  for (int i = 0; i < count; ++i)
    if (eq[i] > blockEnd[b - 1] && eq[i] <= blockEnd[b]) return 1;
  return 0;
}

// Adds the part of the a×a element matrix ke that falls into the columns of block b, so an element
// must be offered to each block its equations touch. Entries with an equation number of 0 or less
// are skipped, as are those above the stored top of their column.
int CFemFun::sum_symmetri(int b, const double* ke, int a, const int* eq, double* buf, const int* blockEnd,
                          const int* d, const int* top) {
  const int c0 = blockEnd[b - 1], c1 = blockEnd[b], base = d[c0];
  for (int j = 0; j < a; ++j) {
    const int q = eq[j];
    if (q <= c0 || q > c1) continue;
    for (int i = 0; i < a; ++i) {
      const int p = eq[i];
      // p > q belongs to the lower triangle, which symmetry makes redundant. If two element places
      // share an equation, both (i, j) and (j, i) pass and add to the diagonal, as they should.
      if (p <= 0 || p > q || p < top[q]) continue;
      // The diagonal of column q is its last place, d[q] - 1, and row p lies q - p places before
      // it. With d[3] = 6 and base 0, entry (2, 3) goes to place 6 - 1 - 0 - 1 = 4.
      buf[d[q] - (q - p) - base - 1] += ke[static_cast<size_t>(i) * a + j];
    }
  }
  return 1;
}

// ---- factorisation -----------------------------------------------------------------
void CFemFun::CheckPivot(int c, double reduced, double original, double* pivots, int& warn) {
  // tiny is an absolute test, lost a relative one: with a relative tolerance of 1e-10, a pivot
  // reduced from 1e6 to 1e-5 counts as lost although it may exceed the absolute limit.
  const bool tiny = std::fabs(reduced) < m_dTolerance;
  const bool lost = std::fabs(reduced) <= m_dRelTolerance * std::fabs(original);
  if ((tiny || lost) && m_nSolveStatus != FEM_SOLVE_SINGULAR) {
    // Only the first failing equation is recorded; later ones usually follow from it and must not
    // overwrite it.
    m_nSolveStatus = FEM_SOLVE_SINGULAR;
    m_nSingularEquation = c;
  }
  // The first vanished pivot is warned of, whether it fell below the
  // tolerance or only lost its column's size: either way the solution is
  // refused, and the warning names the position to restrain. The warning
  // quotes the pivot as reduction left it.
  if ((tiny || lost) && warn) {
    warn = 0;
    pivots[c] = reduced;
    Out_ErrorU_Msg(c, pivots);
  }
  // The replacement keeps later divisions by this pivot finite, so the factorisation can run on. A
  // pivot that is merely lost is stored as reduced.
  pivots[c] = tiny ? m_dTolerance : reduced;
}

namespace {

// Four dot products of one source column with four target columns: the
// source is loaded once for all four.
inline void dot4(const double* a, const double* const* b, int n, double* out) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0, t0 = 0, t1 = 0, t2 = 0, t3 = 0;
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    const double x = a[i], y = a[i + 1];
    s0 += x * b[0][i], t0 += y * b[0][i + 1];
    s1 += x * b[1][i], t1 += y * b[1][i + 1];
    s2 += x * b[2][i], t2 += y * b[2][i + 1];
    s3 += x * b[3][i], t3 += y * b[3][i + 1];
  }
  for (; i < n; ++i) s0 += a[i] * b[0][i], s1 += a[i] * b[1][i], s2 += a[i] * b[2][i], s3 += a[i] * b[3][i];
  out[0] = s0 + t0, out[1] = s1 + t1, out[2] = s2 + t2, out[3] = s3 + t3;
}

// Reduces column c against the rows r in [r0, min(r1, c-1)] whose columns
// live in `src` (which may be cur itself): g(r,c) = k(r,c) - Σ g(s,r)·w(s,c),
// w(r,c) = g(r,c)/D(r).
void reduce_one(const BlockView& cur, const BlockView& w, const BlockView& src, int c, int r0, int r1,
                const double* D) {
  // Rows must go upwards in number, because each dot product needs w(s, c) for the rows s < r. The
  // stored g stays undivided. For the matrix 4 2 / 2 3, g(1,2) = 2 and w(1,2) = 2/4 = 0.5.
  const int* top = cur.top;
  const int tc = top[c];
  double* gc = cur.col(c);
  double* wc = w.col(c);
  const int rEnd = std::min(r1, c - 1);
  for (int r = std::max(r0, tc); r <= rEnd; ++r) {
    const int tr = top[r];
    // Only rows that both columns store contribute; above the later top one factor is zero.
    const int s0 = std::max(tr, tc);
    const double g = gc[r - tc] - dot(src.col(r) + (s0 - tr), wc + (s0 - tc), r - s0);
    gc[r - tc] = g;
    wc[r - tc] = g / D[r];
  }
}

// Two source columns against four target columns: eight sums from six loads
// per row s, which keeps the factorisation from waiting on memory.
inline void dot2x4(const double* a0, const double* a1, const double* const* b, int n, double* s0, double* s1) {
  double p0 = 0, p1 = 0, p2 = 0, p3 = 0, q0 = 0, q1 = 0, q2 = 0, q3 = 0;
  for (int i = 0; i < n; ++i) {
    const double x = a0[i], y = a1[i];
    const double w0 = b[0][i], w1 = b[1][i], w2 = b[2][i], w3 = b[3][i];
    p0 += x * w0, p1 += x * w1, p2 += x * w2, p3 += x * w3;
    q0 += y * w0, q1 += y * w1, q2 += y * w2, q3 += y * w3;
  }
  s0[0] = p0, s0[1] = p1, s0[2] = p2, s0[3] = p3;
  s1[0] = q0, s1[1] = q1, s1[2] = q2, s1[3] = q3;
}

// The same for the four columns c..c+3 against rows r1 < c: pairs of rows
// that all four columns reach go through the 2×4 kernel, rows that only some
// of them reach one by one.
void reduce_four(const BlockView& cur, const BlockView& w, const BlockView& src, int c, int r0, int r1,
                 const double* D) {
  // Requires columns c..c+3 to exist and the rows r0..r1 of src to be finished, with their pivots
  // in D.
  const int* top = cur.top;
  int tc[4], tmax = 0, tmin = 1 << 30;
  double *gc[4], *wc[4];
  for (int i = 0; i < 4; ++i) {
    tc[i] = top[c + i], gc[i] = cur.col(c + i), wc[i] = w.col(c + i);
    tmax = std::max(tmax, tc[i]), tmin = std::min(tmin, tc[i]);
  }
  // g(r, c_i) from the sum of the earlier rows; w(r, c_i) = g / D(r).
  auto finish = [&](int r, int i, double sum) {
    const double g = gc[i][r - tc[i]] - sum;
    gc[i][r - tc[i]] = g;
    wc[i][r - tc[i]] = g / D[r];
  };
  // Σ g(s, r)·w(s, c_i) over s in [from, to).
  auto part = [&](const double* gr, int tr, int i, int from, int to) {
    return to > from ? dot(gr + (from - tr), wc[i] + (from - tc[i]), to - from) : 0.0;
  };
  int r = std::max(r0, tmin);
  while (r <= r1) {
    const int tr = top[r];
    const double* gr = src.col(r);
    // With tops 3, 5, 4, 3 the rows 3 and 4 go singly and pairs start at row 5. The second test
    // handles a last row without a partner.
    if (r < tmax || r + 1 > r1) {
      for (int i = 0; i < 4; ++i)
        if (r >= tc[i]) finish(r, i, part(gr, tr, i, std::max(tr, tc[i]), r));
      ++r;
      continue;
    }
    const int tr1 = top[r + 1];
    const double* gr1 = src.col(r + 1);
    // From S0 on, both source columns and all four targets hold entries, so the 2×4 kernel needs
    // no bounds checks. The shorter stretch above S0 is added by part, column by column.
    const int S0 = std::max({tr, tr1, tmax});
    double s0[4], s1[4];
    const double* b[4];
    for (int i = 0; i < 4; ++i) b[i] = wc[i] + (S0 - tc[i]);
    if (r > S0) {
      dot2x4(gr + (S0 - tr), gr1 + (S0 - tr1), b, r - S0, s0, s1);
    } else {
      std::fill(s0, s0 + 4, 0.0), std::fill(s1, s1 + 4, 0.0);
    }
    // S0 may lie past r when column r+1 holds no row above its diagonal.
    for (int i = 0; i < 4; ++i) finish(r, i, s0[i] + part(gr, tr, i, std::max(tr, tc[i]), std::min(S0, r)));
    for (int i = 0; i < 4; ++i) {
      double sum = s1[i] + part(gr1, tr1, i, std::max(tr1, tc[i]), std::min(S0, r));
      // The kernel sums stop at row r - 1, because w(r, c_i) exists only once finish has run for
      // row r. The term is left out if column r+1 does not reach up to row r.
      if (tr1 <= r) sum += gr1[r - tr1] * wc[i][r - tc[i]];  // the row just finished
      finish(r + 1, i, sum);
    }
    r += 2;
  }
}

// Columns c0..c1 against the finished rows [r0, r1] (r1 < c0).
void reduce_against(const BlockView& cur, const BlockView& w, const BlockView& src, int c0, int c1, int r0, int r1,
                    const double* D) {
  // Groups of four take the fast path and up to three leftover columns go singly.
  int c = c0;
  for (; c + 3 <= c1; c += 4) reduce_four(cur, w, src, c, r0, r1, D);
  for (; c <= c1; ++c) reduce_one(cur, w, src, c, r0, r1, D);
}

}  // namespace

// Finishes columns whose effects from earlier blocks are already removed; rows from first onwards
// are reduced here. Pivots are written in rising column order, since each column divides by the
// pivots of the rows above it.
template <class View, class Original>
void CFemFun::FactorColumns(const View& cur, const View& w, int c0, int c1, int first, double* pivots,
                            Original original, int& warn) {
  const int* top = cur.top;
  auto pivot = [&](int c) {
    const int tc = top[c];
    double* gc = cur.col(c);
    // Subtracts the sum of g·w over the column from the diagonal: for 4 2 / 2 3 the second pivot
    // is 3 - 2·0.5 = 2.
    const double D = gc[c - tc] - dot(gc, w.col(c), c - tc);
    gc[c - tc] = D;
    CheckPivot(c, D, original(c), pivots, warn);
  };
  int c = c0;
  for (; c + 3 <= c1; c += 4) {
    // The four columns against every finished row, then their own triangle.
    if (c > first) reduce_four(cur, w, cur, c, first, c - 1, pivots);
    // The four columns also depend on one another, so each needs the pivot of the one before it
    // and they cannot be reduced together here.
    for (int i = 0; i < 4; ++i) {
      reduce_one(cur, w, cur, c + i, c, c + i - 1, pivots);
      pivot(c + i);
    }
  }
  for (; c <= c1; ++c) {
    reduce_one(cur, w, cur, c, first, c - 1, pivots);
    pivot(c);
  }
}

// Factorises the matrix in place, block by block, leaving g in the blocks and the divisors in
// pivots. Without a file buf1 must already hold the matrix as a single block. A return of 1 means
// the run completed, not that the matrix was regular: the caller must also look at m_nSolveStatus.
int CFemFun::tri_symmetri(FILE* fp, int B, int N, int blockSize, const int* blockEnd, const int* d, const int* top,
                          const int* low, const int* first, double* pivots, double* buf1, double* buf2) {
  int warn = 1;
  m_nSolveStatus = FEM_SOLVE_OK;
  m_nSingularEquation = 0;
  tell_error(-2, "正在做三角阵分解....");
  // Holds g/D for the current block. It is not saved, since substitution works from g and pivots.
  std::vector<double> wbuf(blockSize);
  for (int b = 1; b <= B; ++b) {
    tell_error1(0, "正在分解 : %d/%d块", b, B);
    if (fp && !ReadBlock(fp, b, blockSize, buf1)) return 0;
    const int c0 = blockEnd[b - 1] + 1, c1 = blockEnd[b];
    const BlockView cur{buf1, d, top, d[c0 - 1]}, w{wbuf.data(), d, top, d[c0 - 1]};
    std::vector<double> original(c1 - c0 + 1);
    for (int c = c0; c <= c1; ++c) {
      double& diag = cur.col(c)[c - top[c]];
      if (std::fabs(diag) < m_dTolerance) diag = m_dTolerance;
      diag *= GetKey();
      // Taken after the adjustments above, so that CheckPivot compares the pivot with the value
      // reduction really started from.
      original[c - c0] = diag;
    }
    // Earlier blocks must come in rising order, because rows of a later block need the w values
    // found from the earlier ones.
    for (int a = first[b]; a < b; ++a) {
      if (fp && !ReadBlock(fp, a, blockSize, buf2)) return 0;
      const BlockView src{buf2, d, top, d[blockEnd[a - 1]]};
      reduce_against(cur, w, src, c0, c1, blockEnd[a - 1] + 1, blockEnd[a], pivots);
    }
    FactorColumns(cur, w, c0, c1, c0, pivots, [&](int c) { return original[c - c0]; }, warn);
    // The finished block must be on file before the next one starts, which may read it back as a
    // source through buf2.
    if (fp && !WriteBlock(fp, b, blockSize, buf1)) return 0;
  }
  (void)N, (void)low;
  return 1;
}

// The matrix lies in a without gaps, so base is 0 and all columns count as one block. As with
// tri_symmetri, a singular matrix shows in m_nSolveStatus, not in the return value.
int CFemFun::tri_symmetri_one_block(double* a, int N, const int* blockEnd, const int* d, const int* top,
                                    double* pivots) {
  int B = 1, first[2] = {0, 1}, low[2] = {0, 1};
  const int blockSize = std::max(d[N], 1);
  (void)blockEnd;
  const int ends[2] = {0, N};
  // The one-block variant is the blocked one without a file; it stays silent.
  int warn = 1;
  m_nSolveStatus = FEM_SOLVE_OK;
  m_nSingularEquation = 0;
  std::vector<double> wbuf(blockSize);
  const BlockView cur{a, d, top, 0}, w{wbuf.data(), d, top, 0};
  for (int c = 1; c <= N; ++c) {
    double& diag = cur.col(c)[c - top[c]];
    if (std::fabs(diag) < m_dTolerance) diag = m_dTolerance;
    diag *= GetKey();
  }
  std::vector<double> original(N + 1);
  for (int c = 1; c <= N; ++c) original[c] = cur.col(c)[c - top[c]];
  FactorColumns(cur, w, 1, N, 1, pivots, [&](int c) { return original[c]; }, warn);
  (void)B, (void)first, (void)low, (void)ends;
  return 1;
}

// ---- substitution ----------------------------------------------------------------------
namespace {

// Removes the effect of earlier unknowns from f[c] for each of the m right-hand sides, so columns
// must come in rising order. f keeps the undivided value and z the divided one. For 4 2 / 2 3 with
// load 8, 7: z1 = 8/4 = 2 and f2 = 7 - 2·2 = 3.
void forward_column(const BlockView& v, int c, const double* D, int N, int m, double* rhs, std::vector<double>& z) {
  const int tc = v.top[c];
  const double* gc = v.col(c);
  for (int k = 0; k < m; ++k) {
    double* f = rhs + static_cast<size_t>(k) * N - 1;  // 1-based
    double* zk = z.data() + static_cast<size_t>(k) * (N + 1);
    f[c] -= dot(gc, zk + tc, c - tc);
    zk[c] = f[c] / D[c];
  }
}

// Columns must come in falling order: f[c] is final once divided, and its share is then taken from
// the rows above. Continuing the example, x2 = 3/2 = 1.5 and x1 = (8 - 2·1.5)/4 = 1.25.
void backward_column(const BlockView& v, int c, const double* D, int N, int m, double* rhs) {
  const int tc = v.top[c];
  const double* gc = v.col(c);
  for (int k = 0; k < m; ++k) {
    double* f = rhs + static_cast<size_t>(k) * N - 1;
    f[c] /= D[c];
    const double x = f[c];
    for (int s = c - 1; s >= tc; --s) f[s] -= gc[s - tc] * x;
  }
}

}  // namespace

// Overwrites the m right-hand sides, each N values long and stored one after another, with the
// solutions. It needs the blocks and pivots as tri_symmetri left them.
int CFemFun::back_symmetri(FILE* fp, int B, int N, int blockSize, const int* blockEnd, const int* d,
                           const int* top, const int* low, const int* first, double* pivots, int m, double* rhs,
                           double* buf) {
  (void)low, (void)first;
  std::vector<double> z(static_cast<size_t>(m) * (N + 1));
  tell_error(-2, "正在做向量向前回代....");
  for (int b = 1; b <= B; ++b) {
    tell_error1(0, "正在回代 ->: %d/%d块", b, B);
    if (fp && !ReadBlock(fp, b, blockSize, buf)) return 0;
    const BlockView v{buf, d, top, d[blockEnd[b - 1]]};
    for (int c = blockEnd[b - 1] + 1; c <= blockEnd[b]; ++c) forward_column(v, c, pivots, N, m, rhs, z);
  }
  tell_error(-2, "正在做向量向后回代....");
  for (int b = B; b >= 1; --b) {
    tell_error1(0, "正在回代 <- : %d/%d块", b, B);
    // The last block is still in the buffer from the forward pass.
    if (fp && b != B && !ReadBlock(fp, b, blockSize, buf)) return 0;
    const BlockView v{buf, d, top, d[blockEnd[b - 1]]};
    for (int c = blockEnd[b]; c > blockEnd[b - 1]; --c) backward_column(v, c, pivots, N, m, rhs);
  }
  return 1;
}

// The const_cast only satisfies BlockView; both column routines read the matrix without changing
// it.
int CFemFun::back_symmetri_one_block(const double* a, int N, const int* blockEnd, const int* d, const int* top,
                                     const double* pivots, int m, double* rhs) {
  (void)blockEnd;
  std::vector<double> z(static_cast<size_t>(m) * (N + 1));
  const BlockView v{const_cast<double*>(a), d, top, 0};
  for (int c = 1; c <= N; ++c) forward_column(v, c, pivots, N, m, rhs, z);
  for (int c = N; c >= 1; --c) backward_column(v, c, pivots, N, m, rhs);
  return 1;
}

// Fixes unknown e to value within block b: its known share moves to the loads, its row and column
// become zero and its diagonal one. It must run before factorisation, for e's own block and each
// later block that reaches row e. For 4 2 / 2 3 with load 8, 7 and x2 = 1.5, the first load
// becomes 8 - 1.5·2 = 5. Taking fixed equations in rising order within a block clears their
// coupling first, so a value already set stays intact.
int CFemFun::gived_disp_symmetri(int b, int e, double value, double* buf, int N, const int* blockEnd, const int* d,
                                 const int* top, int m, double* rhs) {
  if (e < 1) return 0;
  const int c0 = blockEnd[b - 1] + 1, c1 = blockEnd[b];
  const BlockView v{buf, d, top, d[c0 - 1]};
  auto f = [&](int k, int r) -> double& { return rhs[static_cast<size_t>(k) * N + r - 1]; };
  if (c0 <= e && e <= c1) {
    double* ge = v.col(e);
    for (int r = top[e]; r < e; ++r) {
      for (int k = 0; k < m; ++k) f(k, r) -= value * ge[r - top[e]];
      ge[r - top[e]] = 0;
    }
    ge[e - top[e]] = 1;
    for (int k = 0; k < m; ++k) f(k, e) = value;
  }
  // Row e right of the diagonal is spread over the later columns; those whose top lies below e
  // store nothing for it.
  for (int c = std::max(e + 1, c0); c <= c1; ++c) {
    if (top[c] > e) continue;
    double& kec = v.col(c)[e - top[c]];
    for (int k = 0; k < m; ++k) f(k, c) -= value * kec;
    kec = 0;
  }
  return 1;
}

// ---- dense condensation ----------------------------------------------------------------
int CFemFun::stiff_load_condense_nxn(int a, double* K, int m, double* f, int count, const int* list) {
  // Eliminates the listed places, counted from 0, from the others by Gauss steps, then zeroes
  // their rows and columns. For 4 2 / 2 3 with load 8, 7, eliminating place 0 leaves 3 - 2·2/4 = 2
  // and 7 - 2·8/4 = 3. An index out of range returns 0 with the earlier steps already applied.
  auto at = [&](int i, int j) -> double& { return K[static_cast<size_t>(i) * a + j]; };
  std::vector<char> done(a, 0);
  for (int i = 0; i < count; ++i) {
    const int r = list[i];
    if (r < 0 || r >= a) return 0;
    done[r] = 1;
    const double krr = at(r, r);
    // A place without stiffness cannot be divided by, so it is cleared without changing the
    // others.
    if (std::fabs(krr) > m_dTolerance) {
      for (int j = 0; j < a; ++j) {
        if (done[j]) continue;
        const double c = at(j, r);
        for (int k = 0; k < a; ++k)
          if (!done[k]) at(j, k) -= c * at(r, k) / krr;
        if (f)
          for (int v = 0; v < m; ++v) f[static_cast<size_t>(v) * a + j] -= c * f[static_cast<size_t>(v) * a + r] / krr;
      }
    }
    for (int j = 0; j < a; ++j) at(r, j) = at(j, r) = 0;
    if (f)
      for (int v = 0; v < m; ++v) f[static_cast<size_t>(v) * a + r] = 0;
  }
  return 1;
}

// Recovers the listed unknowns from the remaining ones, which u must already hold. K and f must be
// the values from before condensation, as that zeroes the very rows needed here. With u1 = 1.5 in
// the example, u0 = (8 - 2·1.5)/4 = 1.25. A repeated index would make two rows equal and the
// system singular.
int CFemFun::get_sub_struc_ui_nxn(int a, const double* K, int m, const double* f, int count, const int* list,
                                  double* u) {
  if (count <= 0) return 0;
  std::vector<char> listed(a, 0);
  for (int i = 0; i < count; ++i) {
    if (list[i] < 0 || list[i] >= a) return 0;
    listed[list[i]] = 1;
  }
  std::vector<double> A(static_cast<size_t>(count) * count), b(static_cast<size_t>(count) * m);
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < count; ++j) A[static_cast<size_t>(i) * count + j] = K[static_cast<size_t>(list[i]) * a + list[j]];
  for (int v = 0; v < m; ++v)
    for (int i = 0; i < count; ++i) {
      const int p = list[i];
      double s = f[static_cast<size_t>(v) * a + p];
      for (int k = 0; k < a; ++k)
        if (!listed[k]) s -= K[static_cast<size_t>(p) * a + k] * u[static_cast<size_t>(v) * a + k];
      b[static_cast<size_t>(v) * count + i] = s;
    }
  // gaussj takes the right-hand sides as columns of an n×m matrix.
  std::vector<double> bm(static_cast<size_t>(count) * m);
  for (int v = 0; v < m; ++v)
    for (int i = 0; i < count; ++i) bm[static_cast<size_t>(i) * m + v] = b[static_cast<size_t>(v) * count + i];
  // u is written only after the solve succeeds, so a failure leaves it as it was.
  if (!gaussj(A.data(), count, bm.data(), m)) return 0;
  for (int v = 0; v < m; ++v)
    for (int i = 0; i < count; ++i) u[static_cast<size_t>(v) * a + list[i]] = bm[static_cast<size_t>(i) * m + v];
  return 1;
}

// Copies just the used places of each block and drops the padding, so columns follow one another
// at the offsets d gives with base 0, as the one-block routines expect.
int CFemFun::to_one_block(FILE* fp, const char* path, int B, int blockSize, const int* blockEnd, const int* d,
                          double* buf) {
  FILE* out = std::fopen(path, "wb");
  if (!out) return 0;
  int ok = 1;
  for (int b = 1; b <= B && ok; ++b) {
    if (fp && !ReadBlock(fp, b, blockSize, buf)) ok = 0;
    const size_t used = static_cast<size_t>(d[blockEnd[b]] - d[blockEnd[b - 1]]);
    if (ok && std::fwrite(buf, sizeof(double), used, out) != used) ok = 0;
  }
  // Closing comes first in the expression, so the file is closed on failure too, and an error
  // while flushing also gives 0.
  return std::fclose(out) == 0 && ok;
}

namespace {

// Texts of one triangle of block b: entry (r, c) of column c at (x, y) = place(r, c).
template <class Place>
int StiffTexts(FILE* fp, int b, const double* buf, const int* blockEnd, const int* d, const int* top, Place place) {
  const int base = d[blockEnd[b - 1]];
  for (int c = blockEnd[b - 1] + 1; c <= blockEnd[b]; ++c)
    for (int r = top[c]; r <= c; ++r) {
      char t[64];
      std::snprintf(t, sizeof t, "%.1f", buf[d[c] - (c - r) - base - 1]);
      float x, y;
      place(r, c, x, y);
      if (!acad_text(fp, x, y, 0.1f, t)) return 0;
    }
  return 1;
}

}  // namespace

int CFemFun::draw_stiff_sym(FILE* fp, int b, const double* buf, const int* blockEnd, const int* d, const int* top,
                            const int*) {
  // Negating the row puts row 1 at the top, as a matrix is written.
  return StiffTexts(fp, b, buf, blockEnd, d, top, [](int r, int c, float& x, float& y) { x = float(c), y = -float(r); });
}

int CFemFun::draw_stiff_not_sym(FILE* fp, int b, const double* bufU, const double* bufL, const int* blockEnd,
                                const int* d, const int* top, const int*) {
  // L(r, c) sits in column r at row c: it is drawn at column c, row r.
  return StiffTexts(fp, b, bufU, blockEnd, d, top, [](int r, int c, float& x, float& y) { x = float(c), y = -float(r); }) &&
         StiffTexts(fp, b, bufL, blockEnd, d, top, [](int r, int c, float& x, float& y) { x = float(r), y = -float(c); });
}
