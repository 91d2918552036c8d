#include "fem_order.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "meshx/fem_base.h"

namespace {

// Equation graph: equations sharing an element are neighbours.
std::vector<std::vector<int>> EquationGraph(CFemBase& fem, int N) {
  std::vector<std::vector<int>> adj(N + 1);
  std::vector<int> eq(std::max(1, fem.Get_Max_EleFreedomNumber()));
  for (CFemElement* el : fem.m_aElement) {
    const int a = el->Get_ijk_fr(eq.data(), fem.m_nFreedom, fem.m_nFreedomMap);
    for (int i = 0; i < a; ++i) {
      if (eq[i] <= 0) continue;
      for (int j = 0; j < a; ++j)
        if (eq[j] > 0 && eq[j] != eq[i]) adj[eq[i]].push_back(eq[j]);
    }
  }
  for (auto& v : adj) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
  return adj;
}

// Breadth-first levels from a start; returns the last vertex reached with
// the smallest degree, and the depth.
int Farthest(const std::vector<std::vector<int>>& adj, int start, std::vector<int>& level, int& depth) {
  std::fill(level.begin(), level.end(), -1);
  std::vector<int> queue{start};
  level[start] = 0;
  for (size_t h = 0; h < queue.size(); ++h)
    for (int w : adj[queue[h]])
      if (level[w] < 0) {
        level[w] = level[queue[h]] + 1;
        queue.push_back(w);
      }
  depth = level[queue.back()];
  int best = queue.back();
  for (int v : queue)
    if (level[v] == depth && adj[v].size() < adj[best].size()) best = v;
  return best;
}

}  // namespace

long long ProfileOf(CFemBase& fem, const int* relabel) {
  const int N = fem.m_nEquation;
  std::vector<int> height(N + 1, 1);
  std::vector<int> eq(std::max(1, fem.Get_Max_EleFreedomNumber()));
  for (CFemElement* el : fem.m_aElement) {
    const int a = el->Get_ijk_fr(eq.data(), fem.m_nFreedom, fem.m_nFreedomMap);
    int lo = 0;
    for (int i = 0; i < a; ++i)
      if (eq[i] > 0) {
        const int e = relabel ? relabel[eq[i]] : eq[i];
        eq[i] = e;
        lo = lo == 0 ? e : std::min(lo, e);
      }
    for (int i = 0; i < a; ++i)
      if (eq[i] > 0) height[eq[i]] = std::max(height[eq[i]], eq[i] - lo + 1);
  }
  return std::accumulate(height.begin() + 1, height.end(), 0LL);
}

void ReorderEquations(CFemBase& fem, int N) {
  const auto adj = EquationGraph(fem, N);
  std::vector<int> order;  // Cuthill-McKee order of old numbers
  order.reserve(N);
  std::vector<char> placed(N + 1, 0);
  std::vector<int> level(N + 1, -1);
  for (int seed = 1; seed <= N; ++seed) {
    if (placed[seed]) continue;
    // A pseudo-peripheral start: walk to the farthest vertex while the depth grows.
    int start = seed, depth = 0, last = -1;
    for (int it = 0; it < 4; ++it) {
      const int next = Farthest(adj, start, level, depth);
      if (depth <= last) break;
      last = depth;
      start = next;
    }
    const size_t head0 = order.size();
    order.push_back(start);
    placed[start] = 1;
    std::vector<int> nb;
    for (size_t h = head0; h < order.size(); ++h) {
      nb.clear();
      for (int w : adj[order[h]])
        if (!placed[w]) nb.push_back(w);
      std::sort(nb.begin(), nb.end(), [&](int a, int b) {
        return adj[a].size() != adj[b].size() ? adj[a].size() < adj[b].size() : a < b;
      });
      for (int w : nb) {
        placed[w] = 1;
        order.push_back(w);
      }
    }
  }
  std::vector<int> relabel(N + 1, 0);
  for (int i = 0; i < N; ++i) relabel[order[N - 1 - i]] = i + 1;
  if (ProfileOf(fem, relabel.data()) >= ProfileOf(fem, nullptr)) return;
  for (CFemNode* node : fem.m_aNode)
    for (int p = 0; p < fem.m_nFreedom; ++p)
      if (node->m_nEquation[p] > 0) node->m_nEquation[p] = relabel[node->m_nEquation[p]];
}
