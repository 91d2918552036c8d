// The sparse direct solution of large models: the same stiffness, loads and
// given displacements as the skyline path, factorised by a supernodal
// Cholesky with a fill-reducing ordering.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/messages.h"
#include "meshx/fem_base.h"

#ifdef MESHX_HAVE_CHOLMOD
#include <cholmod.h>
#endif

bool CFemBase::HaveSparseSolver() {
#ifdef MESHX_HAVE_CHOLMOD
  return true;
#else
  return false;
#endif
}

bool CFemBase::UseSparse() const { return HaveSparseSolver() && m_nEquation >= m_nSparseMin; }

#ifndef MESHX_HAVE_CHOLMOD
int CFemBase::Solve_Sparse() { return 0; }
#else

namespace {

struct Cholmod {
  cholmod_common c;
  Cholmod() {
    cholmod_start(&c);
    c.print = 0;
    c.error_handler = nullptr;
  }
  ~Cholmod() { cholmod_finish(&c); }
};

}  // namespace

int CFemBase::Solve_Sparse() {
  tell_error(-2, "正在集成刚度矩阵....");
  const int N = m_nEquation, n = m_nFreedom, cases = std::max(m_nLoadCaseNum, 1);
  Cholmod cm;
  // Upper triangle as triplets; duplicates are summed by the conversion.
  size_t nz = 0;
  std::vector<int> eq(std::max(1, Get_Max_EleFreedomNumber()));
  for (CFemElement* el : m_aElement) {
    const size_t a = el->GetNumFreedom();
    nz += a * (a + 1) / 2;
  }
  nz += m_aNode.size() * size_t(n) * (n + 1) / 2;
  cholmod_triplet* T = cholmod_allocate_triplet(N, N, nz, 1, CHOLMOD_REAL, &cm.c);
  if (!T) return tell_error(201, "为刚度阵、荷载向量申请内存时出错 !"), 0;
  auto* Ti = static_cast<int*>(T->i);
  auto* Tj = static_cast<int*>(T->j);
  auto* Tx = static_cast<double*>(T->x);
  auto add = [&](const int* e, int a, const double* k) {
    for (int i = 0; i < a; ++i)
      for (int j = 0; j < a; ++j) {
        const int p = e[i], q = e[j];
        if (p <= 0 || q <= 0 || p > q || T->nnz >= T->nzmax) continue;
        Ti[T->nnz] = p - 1, Tj[T->nnz] = q - 1, Tx[T->nnz] = k[static_cast<size_t>(i) * a + j];
        ++T->nnz;
      }
  };
  const int M = static_cast<int>(eq.size());
  std::vector<double> k(static_cast<size_t>(M) * M), L(k.size()), S(k.size());
  for (CFemElement* el : m_aElement) {
    const int a = ElementStiffness(el, eq.data(), k.data(), L.data(), S.data());
    add(eq.data(), a, k.data());
  }
  for (CFemNode* node : m_aNode) {
    double s[36];
    if (NodeSpring(node, s)) add(node->m_nEquation, n, s);
  }
  cholmod_sparse* A = cholmod_triplet_to_sparse(T, T->nnz, &cm.c);
  cholmod_free_triplet(&T, &cm.c);
  if (!A) return tell_error(201, "形成刚度阵时出错 !"), 0;
  if (!Form_Load()) {
    cholmod_free_sparse(&A, &cm.c);
    return tell_error(201, "形成荷载向量时出错 !"), 0;
  }
  // Given displacements: the row and column leave the system for the right-hand sides.
  std::vector<double> given(N + 1, 0.0);
  std::vector<char> isGiven(N + 1, 0);
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < n; ++p)
      if (node->m_nYueShu[p] == FEM_YUESHU_GIVEN && node->m_nEquation[p] > 0)
        isGiven[node->m_nEquation[p]] = 1, given[node->m_nEquation[p]] = node->m_dYueShu[p];
  auto* Ap = static_cast<int*>(A->p);
  auto* Ai = static_cast<int*>(A->i);
  auto* Ax = static_cast<double*>(A->x);
  std::vector<double> diag(N, 0.0);
  for (int j = 0; j < N; ++j)
    for (int t = Ap[j]; t < Ap[j + 1]; ++t) {
      const int i = Ai[t];
      if (i == j) {
        if (isGiven[j + 1]) Ax[t] = 1;
        diag[j] = Ax[t];
        continue;
      }
      if (!isGiven[i + 1] && !isGiven[j + 1]) continue;
      for (int c = 0; c < cases; ++c) {
        double* f = m_aLoad.data() + static_cast<size_t>(c) * N;
        if (isGiven[j + 1] && !isGiven[i + 1]) f[i] -= Ax[t] * given[j + 1];
        if (isGiven[i + 1] && !isGiven[j + 1]) f[j] -= Ax[t] * given[i + 1];
      }
      Ax[t] = 0;
    }
  for (int e = 1; e <= N; ++e)
    if (isGiven[e])
      for (int c = 0; c < cases; ++c) m_aLoad[static_cast<size_t>(c) * N + e - 1] = given[e];
  tell_error(-2, "正在做三角阵分解....");
  cholmod_factor* F = cholmod_analyze(A, &cm.c);
  int ok = F && cholmod_factorize(A, F, &cm.c);
  m_nSolveStatus = FEM_SOLVE_OK;
  int bad = -1;
  if (ok && cm.c.status == CHOLMOD_NOT_POSDEF) bad = static_cast<int>(F->minor);
  if (ok && bad < 0 && F->is_super) {
    // The same relative pivot test as the skyline: D = L(j,j)² against the
    // column's diagonal before reduction.
    const auto* super = static_cast<const int*>(F->super);
    const auto* pi = static_cast<const int*>(F->pi);
    const auto* px = static_cast<const int*>(F->px);
    const auto* Lx = static_cast<const double*>(F->x);
    const auto* perm = static_cast<const int*>(F->Perm);
    for (size_t s = 0; s < F->nsuper && bad < 0; ++s) {
      const int k1 = super[s], k2 = super[s + 1], nsrow = pi[s + 1] - pi[s];
      for (int j = k1; j < k2; ++j) {
        const double l = Lx[px[s] + (j - k1) + static_cast<size_t>(j - k1) * nsrow];
        const double a = std::fabs(diag[perm[j]]);
        if (l * l < m_dTolerance || l * l <= m_dRelTolerance * a) {
          bad = j;
          break;
        }
      }
    }
  }
  if (ok && bad >= 0) {
    const int e = static_cast<const int*>(F->Perm)[std::min<int>(bad, N - 1)] + 1;
    m_nSolveStatus = FEM_SOLVE_SINGULAR;
    m_nSingularEquation = e;
    m_aPivot.assign(N + 1, 0.0);
    m_aPivot[e] = m_dTolerance;
    Out_ErrorU_Msg(e, m_aPivot.data());
  }
  if (ok && m_nSolveStatus == FEM_SOLVE_OK) {
    cholmod_dense* B = cholmod_allocate_dense(N, cases, N, CHOLMOD_REAL, &cm.c);
    ok = B != nullptr;
    if (ok) {
      std::copy(m_aLoad.begin(), m_aLoad.end(), static_cast<double*>(B->x));
      tell_error(-2, "正在做向量向前回代....");
      cholmod_dense* X = cholmod_solve(CHOLMOD_A, F, B, &cm.c);
      ok = X != nullptr;
      if (ok) std::copy(static_cast<double*>(X->x), static_cast<double*>(X->x) + m_aLoad.size(), m_aLoad.begin());
      cholmod_free_dense(&X, &cm.c);
    }
    cholmod_free_dense(&B, &cm.c);
  }
  if (!ok) tell_error(201, "三角分解时出错 !");
  cholmod_free_factor(&F, &cm.c);
  cholmod_free_sparse(&A, &cm.c);
  return ok;
}

#endif
