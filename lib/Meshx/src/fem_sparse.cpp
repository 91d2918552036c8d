// The sparse direct solution of large models: the same stiffness, loads and
// given displacements as the skyline path, factorised by a supernodal
// Cholesky with a fill-reducing ordering.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/messages.h"
#include "meshx/fem_base.h"

#include "meshx/sparse_cholesky.h"

bool CFemBase::HaveSparseSolver() { return CSparseCholesky::Available(); }

bool CFemBase::UseSparse() const { return HaveSparseSolver() && m_nEquation >= m_nSparseMin; }

int CFemBase::Solve_Sparse() {
  if (!HaveSparseSolver()) return 0;
  tell_error(-2, "正在集成刚度矩阵....");
  const int N = m_nEquation, n = m_nFreedom, cases = std::max(m_nLoadCaseNum, 1);
  // The pattern of the upper triangle first, from the equation numbers alone;
  // then every stiffness goes straight to its places, in the order the
  // elements come: no triplet list to sort and convert.
  const int M = std::max(1, Get_Max_EleFreedomNumber());
  std::vector<int> eq(M);
  std::vector<double> k(static_cast<size_t>(M) * M), L(k.size()), S(k.size());
  auto pairs = [N](const int* e, int a, auto&& visit) {
    for (int i = 0; i < a; ++i)
      for (int j = 0; j < a; ++j) {
        const int p = e[i], q = e[j];
        if (p > 0 && p <= q && q <= N) visit(p - 1, q - 1, static_cast<size_t>(i) * a + j);
      }
  };
  // Every pair of one element's (or one sprung node's) equations, and every diagonal.
  auto eachSource = [&](auto&& visit) {
    for (CFemElement* el : m_aElement) visit(eq.data(), el->Get_ijk_fr(eq.data(), n, m_nFreedomMap));
    for (CFemNode* node : m_aNode)
      for (int p = 0; p < n; ++p)
        if (node->m_nYueShu[p] == FEM_YUESHU_SPRING) {
          visit(node->m_nEquation, n);
          break;
        }
  };
  std::vector<int> starts(N + 1, 1), rows;
  starts[0] = 0;
  eachSource([&](const int* e, int a) { pairs(e, a, [&](int r, int c, size_t) { starts[c + 1] += r < c; }); });
  for (int c = 0; c < N; ++c) starts[c + 1] += starts[c];
  rows.assign(static_cast<size_t>(starts[N]), 0);
  {
    std::vector<int> fill(starts.begin(), starts.end() - 1);
    for (int c = 0; c < N; ++c) rows[fill[c]++] = c;
    eachSource([&](const int* e, int a) {
      pairs(e, a, [&](int r, int c, size_t) {
        if (r < c) rows[fill[c]++] = r;
      });
    });
  }
  // Each column sorted, the rows several sources share once.
  int kept = 0;
  for (int c = 0; c < N; ++c) {
    int* b = rows.data() + starts[c];
    int* e = rows.data() + starts[c + 1];
    std::sort(b, e);
    e = std::unique(b, e);
    const int begin = kept;
    for (int* r = b; r < e; ++r) rows[kept++] = *r;
    starts[c] = begin;
  }
  starts[N] = kept;
  rows.resize(static_cast<size_t>(kept));
  CSparseCholesky solver;
  const int formed = solver.SetPattern(N, starts, rows);
  rows = {}, starts = {};
  if (!formed) return tell_error(201, "形成刚度阵时出错 !"), 0;
  const int* Ap = solver.ColumnStarts();
  const int* Ai = solver.RowIndices();
  double* Ax = solver.Values();
  auto add = [&](const int* e, int a, const double* km) {
    pairs(e, a, [&](int r, int c, size_t at) {
      const int* place = std::lower_bound(Ai + Ap[c], Ai + Ap[c + 1], r);
      Ax[place - Ai] += km[at];
    });
  };
  for (CFemElement* el : m_aElement) {
    const int a = ElementStiffness(el, eq.data(), k.data(), L.data(), S.data());
    if (a < 0) return tell_error(201, "形成刚度阵时出错 !"), 0;
    add(eq.data(), a, k.data());
  }
  for (CFemNode* node : m_aNode) {
    double sp[36];
    if (NodeSpring(node, sp)) add(node->m_nEquation, n, sp);
  }
  if (!Form_Load()) return tell_error(201, "形成荷载向量时出错 !"), 0;
  // Given displacements: the row and column leave the system for the right-hand sides.
  std::vector<double> given(N + 1, 0.0);
  std::vector<char> isGiven(N + 1, 0);
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < n; ++p)
      if (node->m_nYueShu[p] == FEM_YUESHU_GIVEN && node->m_nEquation[p] > 0)
        isGiven[node->m_nEquation[p]] = 1, given[node->m_nEquation[p]] = node->m_dYueShu[p];
  for (int j = 0; j < N; ++j)
    for (int t = Ap[j]; t < Ap[j + 1]; ++t) {
      const int i = Ai[t];
      if (i == j) {
        if (isGiven[j + 1]) Ax[t] = 1;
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
  int ok = solver.Factorize(m_dTolerance, m_dRelTolerance);
  m_nSolveStatus = FEM_SOLVE_OK;
  if (!ok && !solver.Failed()) {
    const int e = solver.SingularEquation();
    m_nSolveStatus = FEM_SOLVE_SINGULAR;
    m_nSingularEquation = e;
    m_aPivot.assign(N + 1, 0.0);
    m_aPivot[e] = m_dTolerance;
    Out_ErrorU_Msg(e, m_aPivot.data());
    // A singular system reports its equation and is not solved.
    return 1;
  }
  if (ok) {
    tell_error(-2, "正在做向量向前回代....");
    ok = solver.Solve(m_aLoad.data(), cases);
  }
  if (!ok) tell_error(201, "三角分解时出错 !");
  return ok;
}
