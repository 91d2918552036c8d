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
  // Upper triangle as triplets; duplicates are summed by the solver.
  size_t nz = 0;
  std::vector<int> eq(std::max(1, Get_Max_EleFreedomNumber()));
  for (CFemElement* el : m_aElement) {
    const size_t a = el->GetNumFreedom();
    nz += a * (a + 1) / 2;
  }
  nz += m_aNode.size() * size_t(n) * (n + 1) / 2;
  std::vector<int> Ti, Tj;
  std::vector<double> Tx;
  Ti.reserve(nz), Tj.reserve(nz), Tx.reserve(nz);
  auto add = [&](const int* e, int a, const double* k) {
    for (int i = 0; i < a; ++i)
      for (int j = 0; j < a; ++j) {
        const int p = e[i], q = e[j];
        if (p <= 0 || q <= 0 || p > q) continue;
        Ti.push_back(p - 1), Tj.push_back(q - 1), Tx.push_back(k[static_cast<size_t>(i) * a + j]);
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
  CSparseCholesky solver;
  const int formed = solver.SetTriplets(N, Ti, Tj, Tx);
  Ti = {}, Tj = {}, Tx = {};
  if (!formed) return tell_error(201, "形成刚度阵时出错 !"), 0;
  if (!Form_Load()) return tell_error(201, "形成荷载向量时出错 !"), 0;
  // Given displacements: the row and column leave the system for the right-hand sides.
  std::vector<double> given(N + 1, 0.0);
  std::vector<char> isGiven(N + 1, 0);
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < n; ++p)
      if (node->m_nYueShu[p] == FEM_YUESHU_GIVEN && node->m_nEquation[p] > 0)
        isGiven[node->m_nEquation[p]] = 1, given[node->m_nEquation[p]] = node->m_dYueShu[p];
  const int* Ap = solver.ColumnStarts();
  const int* Ai = solver.RowIndices();
  double* Ax = solver.Values();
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
