// The explicit consolidation solver over one month of a 10 m layer at
// growing node counts (the time step shrinks with the square of the spacing),
// timed beside a plain loop of the same arithmetic written here: the same
// node factors, the same steps, two arrays that change places. "ratio" is
// the solver's time over the plain loop's; "same" is 1 when both ended with
// the same pressures bit for bit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

#include "settlement/Consolidation.h"

namespace {

using Clock = std::chrono::steady_clock;

void Configure(CConsolidationSolver& s, int nodes) {
  s.m_nLayers = 2;
  s.m_fThick[0] = 4, s.m_fCv[0] = 3;
  s.m_fThick[1] = 6, s.m_fCv[1] = 8;
  s.m_bBottomDrained = 0;
  s.m_nNodes = nodes;
  s.Prepare();
  for (int i = 0; i < nodes; ++i) s.m_pU0[i] = 100;
}

// The textbook step for a drained top and an undrained bottom, capped by the
// applied pressure; the first step still sees the applied pressure on top.
std::vector<float> PlainSolve(const CConsolidationSolver& s, int steps) {
  const int n = s.m_nNodes;
  const double div = double(s.m_fUnitDivisor) * s.m_fUnitDivisor, dz2 = double(s.m_fDZ) * s.m_fDZ;
  std::vector<double> a(n);
  for (int j = 0; j < n; ++j) a[j] = s.m_fdt * s.m_pC[j] / dz2 / div;
  std::vector<float> prev(s.m_pU0, s.m_pU0 + n), next(n, 0.0f);
  const float* u0 = s.m_pU0;
  for (int k = 0; k < steps; ++k) {
    if (k > 0) next[0] = prev[0] = 0;
    for (int j = 1; j <= n - 2; ++j) {
      const float u = float(a[j] * (prev[j - 1] + prev[j + 1]) + (1 - 2 * a[j]) * prev[j]);
      next[j] = u > u0[j] ? u0[j] : u;
    }
    next[0] = next[0] > u0[0] ? u0[0] : next[0];
    const float b = float(2 * a[n - 1] * prev[n - 2] + (1 - 2 * a[n - 1]) * prev[n - 1]);
    next[n - 1] = b > u0[n - 1] ? u0[n - 1] : b;
    std::swap(next, prev);
  }
  return prev;
}

void SolveOneMonth(benchmark::State& state) {
  const int nodes = int(state.range(0));
  double solverTime = 0, plainTime = 0;
  bool same = true;
  for (auto _ : state) {
    CConsolidationSolver s;
    Configure(s, nodes);
    if (!s.ChooseTimeStep()) {
      state.SkipWithError("no time step");
      break;
    }
    const int steps = int(86400 / s.m_fdt * 30);
    const auto t0 = Clock::now();
    s.Advance(steps);
    const auto t1 = Clock::now();
    CConsolidationSolver fresh;
    Configure(fresh, nodes);
    fresh.ChooseTimeStep();
    const auto t2 = Clock::now();
    const std::vector<float> plain = PlainSolve(fresh, steps);
    const auto t3 = Clock::now();
    benchmark::DoNotOptimize(plain.data());
    benchmark::DoNotOptimize(s.m_pD[nodes / 2]);
    solverTime += std::chrono::duration<double>(t1 - t0).count();
    plainTime += std::chrono::duration<double>(t3 - t2).count();
    same = same && std::memcmp(plain.data(), s.m_pU, sizeof(float) * size_t(nodes)) == 0;
  }
  state.counters["ratio"] = plainTime > 0 ? solverTime / plainTime : 0;
  state.counters["same"] = same ? 1 : 0;
}

}  // namespace

BENCHMARK(SolveOneMonth)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
