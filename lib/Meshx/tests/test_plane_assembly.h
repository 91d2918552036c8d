// A tiny dense assembly for element-level patch tests: elements are given as
// node lists with their stiffness; prescribed freedoms take given values and
// the rest are solved by Gaussian elimination. Independent of the engine's
// numbering and solver, so that a patch failure points at the element.
#pragma once

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

struct TinyAssembly {
  int freedomsPerNode;
  int nodes;
  std::vector<double> K, F;
  std::vector<int> fixed;  // 1 where the value is prescribed
  std::vector<double> u;

  TinyAssembly(int perNode, int nodeCount)
      : freedomsPerNode(perNode), nodes(nodeCount), K(size_t(perNode * nodeCount) * perNode * nodeCount, 0.0),
        F(perNode * nodeCount, 0.0), fixed(perNode * nodeCount, 0), u(perNode * nodeCount, 0.0) {}

  int n() const { return freedomsPerNode * nodes; }

  void add(const std::vector<int>& elementNodes, const double* Ke, const double* Fe = nullptr) {
    const int m = int(elementNodes.size()) * freedomsPerNode;
    auto global = [&](int local) { return elementNodes[local / freedomsPerNode] * freedomsPerNode + local % freedomsPerNode; };
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < m; ++j) K[size_t(global(i)) * n() + global(j)] += Ke[i * m + j];
      if (Fe) F[global(i)] += Fe[i];
    }
  }

  void prescribe(int node, int freedom, double value) {
    fixed[node * freedomsPerNode + freedom] = 1;
    u[node * freedomsPerNode + freedom] = value;
  }

  // Solves the free freedoms; false when the reduced matrix is singular.
  bool solve() {
    std::vector<int> freeIdx;
    for (int i = 0; i < n(); ++i)
      if (!fixed[i]) freeIdx.push_back(i);
    const int m = int(freeIdx.size());
    std::vector<double> A(size_t(m) * m), b(m);
    for (int a = 0; a < m; ++a) {
      b[a] = F[freeIdx[a]];
      for (int j = 0; j < n(); ++j)
        if (fixed[j]) b[a] -= K[size_t(freeIdx[a]) * n() + j] * u[j];
      for (int c = 0; c < m; ++c) A[size_t(a) * m + c] = K[size_t(freeIdx[a]) * n() + freeIdx[c]];
    }
    double scale = 0;
    for (double v : A) scale = std::max(scale, std::fabs(v));
    for (int c = 0; c < m; ++c) {
      int p = c;
      for (int r = c + 1; r < m; ++r)
        if (std::fabs(A[size_t(r) * m + c]) > std::fabs(A[size_t(p) * m + c])) p = r;
      if (std::fabs(A[size_t(p) * m + c]) < 1e-11 * scale) return false;
      if (p != c) {
        for (int k = 0; k < m; ++k) std::swap(A[size_t(p) * m + k], A[size_t(c) * m + k]);
        std::swap(b[p], b[c]);
      }
      for (int r = c + 1; r < m; ++r) {
        const double f = A[size_t(r) * m + c] / A[size_t(c) * m + c];
        for (int k = c; k < m; ++k) A[size_t(r) * m + k] -= f * A[size_t(c) * m + k];
        b[r] -= f * b[c];
      }
    }
    for (int r = m - 1; r >= 0; --r) {
      double s = b[r];
      for (int k = r + 1; k < m; ++k) s -= A[size_t(r) * m + k] * b[k];
      b[r] = s / A[size_t(r) * m + r];
    }
    for (int a = 0; a < m; ++a) u[freeIdx[a]] = b[a];
    return true;
  }
};
