#include "meshx/sparse_cholesky.h"

#include <algorithm>
#include <cmath>

#ifdef MESHX_HAVE_CHOLMOD
#include <cholmod.h>
#include <dlfcn.h>
#endif

bool CSparseCholesky::Available() {
#ifdef MESHX_HAVE_CHOLMOD
  return true;
#else
  return false;
#endif
}

#ifndef MESHX_HAVE_CHOLMOD

struct CSparseCholesky::Impl {};
CSparseCholesky::CSparseCholesky() = default;
CSparseCholesky::~CSparseCholesky() = default;
int CSparseCholesky::SetTriplets(int, const std::vector<int>&, const std::vector<int>&, const std::vector<double>&) {
  return 0;
}
int CSparseCholesky::SetPattern(int, const std::vector<int>&, const std::vector<int>&) { return 0; }
const int* CSparseCholesky::ColumnStarts() const { return nullptr; }
const int* CSparseCholesky::RowIndices() const { return nullptr; }
double* CSparseCholesky::Values() { return nullptr; }
int CSparseCholesky::Position(int, int) const { return -1; }
int CSparseCholesky::Factorize(double, double) {
  m_bFailed = true;
  return 0;
}
int CSparseCholesky::Solve(double*, int) { return 0; }

#else

namespace {

// The dense blocks of these plane meshes are small: the threads of the BLAS
// and of CHOLMOD's own parallel loops cut them into pieces shorter than a
// thread's hand-over, they spin while they wait, and on a busy machine every
// wait for a descheduled thread lands on the wall time (a 20k-node seepage
// item took 2.4 s where one thread takes 0.3 s). One thread factorises and
// solves; the process's own settings come back afterwards. Both runtimes are
// asked by name, so a build with another BLAS or without OpenMP runs as before.
class OneThread {
 public:
  OneThread() {
    static const auto getBlas = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_num_threads"));
    static const auto setBlas = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
    static const auto getLevels = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "omp_get_max_active_levels"));
    static const auto setLevels = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    if (getBlas && setBlas) {
      m_setBlas = setBlas, m_blas = getBlas();
      if (m_blas > 1) m_setBlas(1);
    }
    // No active parallel region: every one runs on the thread that meets it.
    if (getLevels && setLevels) {
      m_setLevels = setLevels, m_levels = getLevels();
      if (m_levels > 0) m_setLevels(0);
    }
  }
  ~OneThread() {
    if (m_blas > 1) m_setBlas(m_blas);
    if (m_levels > 0) m_setLevels(m_levels);
  }
  OneThread(const OneThread&) = delete;
  OneThread& operator=(const OneThread&) = delete;

 private:
  void (*m_setBlas)(int) = nullptr;
  void (*m_setLevels)(int) = nullptr;
  int m_blas = 0, m_levels = 0;
};

}  // namespace

struct CSparseCholesky::Impl {
  cholmod_common c;
  cholmod_sparse* A = nullptr;
  cholmod_factor* F = nullptr;
  // Kept from one solution to the next: an iteration on one mesh solves many
  // times, and fresh buffers each time cost as much as a small solve.
  cholmod_dense *sol = nullptr, *ywork = nullptr, *ework = nullptr;
  std::vector<double> diag;
  Impl() {
    cholmod_start(&c);
    c.print = 0;
    c.error_handler = nullptr;
  }
  ~Impl() {
    Drop();
    cholmod_finish(&c);
  }
  void Drop() {
    cholmod_free_dense(&sol, &c), cholmod_free_dense(&ywork, &c), cholmod_free_dense(&ework, &c);
    if (F) cholmod_free_factor(&F, &c);
    if (A) cholmod_free_sparse(&A, &c);
  }
  const int* P() const { return static_cast<const int*>(A->p); }
  const int* I() const { return static_cast<const int*>(A->i); }
  double* X() const { return static_cast<double*>(A->x); }
};

CSparseCholesky::CSparseCholesky() : m_pImpl(std::make_unique<Impl>()) {}
CSparseCholesky::~CSparseCholesky() = default;

int CSparseCholesky::SetTriplets(int n, const std::vector<int>& rows, const std::vector<int>& cols,
                                 const std::vector<double>& vals) {
  Impl& m = *m_pImpl;
  m.Drop();
  m_nSize = 0;
  m_nSingular = 0;
  m_bFailed = false;
  if (n < 1) return 0;
  const size_t count = std::min({rows.size(), cols.size(), vals.size()});
  cholmod_triplet* T = cholmod_allocate_triplet(n, n, count + n, 1, CHOLMOD_REAL, &m.c);
  if (!T) return 0;
  auto* Ti = static_cast<int*>(T->i);
  auto* Tj = static_cast<int*>(T->j);
  auto* Tx = static_cast<double*>(T->x);
  size_t k = 0;
  for (size_t t = 0; t < count; ++t) {
    if (rows[t] < 0 || cols[t] >= n || rows[t] > cols[t]) continue;
    Ti[k] = rows[t], Tj[k] = cols[t], Tx[k] = vals[t];
    ++k;
  }
  // A diagonal nobody adds to is still a pivot of its own.
  for (int j = 0; j < n; ++j) Ti[k] = Tj[k] = j, Tx[k++] = 0.0;
  T->nnz = k;
  m.A = cholmod_triplet_to_sparse(T, k, &m.c);
  cholmod_free_triplet(&T, &m.c);
  if (!m.A) return 0;
  if (!m.A->sorted) cholmod_sort(m.A, &m.c);
  m_nSize = n;
  return 1;
}

int CSparseCholesky::SetPattern(int n, const std::vector<int>& columnStarts, const std::vector<int>& rows) {
  Impl& m = *m_pImpl;
  m.Drop();
  m_nSize = 0;
  m_nSingular = 0;
  m_bFailed = false;
  if (n < 1 || columnStarts.size() != static_cast<size_t>(n) + 1 || columnStarts[0] != 0 ||
      columnStarts[n] < 0 || rows.size() != static_cast<size_t>(columnStarts[n]))
    return 0;
  for (int c = 0; c < n; ++c) {
    const int b = columnStarts[c], e = columnStarts[c + 1];
    if (e <= b || e > columnStarts[n] || rows[e - 1] != c || rows[b] < 0) return 0;
    for (int t = b + 1; t < e; ++t)
      if (rows[t] <= rows[t - 1]) return 0;
  }
  m.A = cholmod_allocate_sparse(n, n, rows.size(), 1, 1, 1, CHOLMOD_REAL, &m.c);
  if (!m.A) return 0;
  std::copy(columnStarts.begin(), columnStarts.end(), static_cast<int*>(m.A->p));
  std::copy(rows.begin(), rows.end(), static_cast<int*>(m.A->i));
  std::fill(m.X(), m.X() + rows.size(), 0.0);
  m_nSize = n;
  return 1;
}

const int* CSparseCholesky::ColumnStarts() const { return m_pImpl->A ? m_pImpl->P() : nullptr; }
const int* CSparseCholesky::RowIndices() const { return m_pImpl->A ? m_pImpl->I() : nullptr; }
double* CSparseCholesky::Values() { return m_pImpl->A ? m_pImpl->X() : nullptr; }

int CSparseCholesky::Position(int r, int c) const {
  if (!m_pImpl->A || c < 0 || c >= m_nSize || r < 0 || r > c) return -1;
  const int* p = m_pImpl->P();
  const int* i = m_pImpl->I();
  const int* at = std::lower_bound(i + p[c], i + p[c + 1], r);
  return at != i + p[c + 1] && *at == r ? static_cast<int>(at - i) : -1;
}

int CSparseCholesky::Factorize(double tolerance, double relTolerance) {
  Impl& m = *m_pImpl;
  m_nSingular = 0;
  m_bFailed = false;
  if (!m.A) {
    m_bFailed = true;
    return 0;
  }
  const int N = m_nSize;
  const int* Ap = m.P();
  const int* Ai = m.I();
  const double* Ax = m.X();
  std::vector<double>& diag = m.diag;
  diag.assign(N, 0.0);
  for (int j = 0; j < N; ++j)
    if (Ap[j + 1] > Ap[j] && Ai[Ap[j + 1] - 1] == j) diag[j] = Ax[Ap[j + 1] - 1];
  const OneThread oneThread;
  if (!m.F) m.F = cholmod_analyze(m.A, &m.c);
  if (!m.F || !cholmod_factorize(m.A, m.F, &m.c)) {
    // The analysis is formed afresh next time.
    if (m.F) cholmod_free_factor(&m.F, &m.c);
    m_bFailed = true;
    return 0;
  }
  const cholmod_factor* F = m.F;
  const auto* perm = static_cast<const int*>(F->Perm);
  int bad = -1;
  if (m.c.status == CHOLMOD_NOT_POSDEF) bad = static_cast<int>(F->minor);
  // The skyline's pivot is D = L(j,j)² of the LLᵀ form, or the LDLᵀ form's D(j).
  const auto fails = [&](int j, double D) {
    return std::fabs(D) < tolerance || std::fabs(D) <= relTolerance * std::fabs(diag[perm[j]]);
  };
  if (bad < 0 && F->is_super) {
    const auto* super = static_cast<const int*>(F->super);
    const auto* pi = static_cast<const int*>(F->pi);
    const auto* px = static_cast<const int*>(F->px);
    const auto* Lx = static_cast<const double*>(F->x);
    for (size_t s = 0; s < F->nsuper && bad < 0; ++s) {
      const int k1 = super[s], k2 = super[s + 1], nsrow = pi[s + 1] - pi[s];
      for (int j = k1; j < k2; ++j) {
        const double l = Lx[px[s] + (j - k1) + static_cast<size_t>(j - k1) * nsrow];
        if (fails(j, l * l)) {
          bad = j;
          break;
        }
      }
    }
  } else if (bad < 0) {
    const auto* Lp = static_cast<const int*>(F->p);
    const auto* Lx = static_cast<const double*>(F->x);
    for (int j = 0; j < N && bad < 0; ++j) {
      const double l = Lx[Lp[j]];
      if (fails(j, F->is_ll ? l * l : l)) bad = j;
    }
  }
  if (bad >= 0) {
    m_nSingular = perm[std::min(bad, N - 1)] + 1;
    // A factor that stopped short is analysed afresh next time.
    cholmod_free_factor(&m.F, &m.c);
    return 0;
  }
  return 1;
}

int CSparseCholesky::Solve(double* rhs, int cases) {
  Impl& m = *m_pImpl;
  if (!m.F || !rhs || cases < 1) return 0;
  const int N = m_nSize;
  // The right-hand sides are read where they are.
  cholmod_dense B{};
  B.nrow = B.d = static_cast<size_t>(N);
  B.ncol = static_cast<size_t>(cases);
  B.nzmax = B.nrow * B.ncol;
  B.x = rhs;
  B.xtype = CHOLMOD_REAL;
  B.dtype = CHOLMOD_DOUBLE;
  const OneThread oneThread;
  if (!cholmod_solve2(CHOLMOD_A, m.F, &B, nullptr, &m.sol, nullptr, &m.ywork, &m.ework, &m.c) || !m.sol) return 0;
  const auto* x = static_cast<const double*>(m.sol->x);
  std::copy(x, x + B.nzmax, rhs);
  return 1;
}

#endif
