// The explicit consolidation solver over one month of a 10 m layer at
// growing node counts (the time step shrinks with the square of the spacing).
#include <benchmark/benchmark.h>

#include "settlement/Consolidation.h"

namespace {

void SolveOneMonth(benchmark::State& state) {
  const int nodes = int(state.range(0));
  for (auto _ : state) {
    CConsolidationSolver s;
    s.m_nLayers = 2;
    s.m_fThick[0] = 4, s.m_fCv[0] = 3;
    s.m_fThick[1] = 6, s.m_fCv[1] = 8;
    s.m_bBottomDrained = 0;
    s.m_nNodes = nodes;
    s.Prepare();
    for (int i = 0; i < nodes; ++i) s.m_pU0[i] = 100;
    if (!s.ChooseTimeStep()) {
      state.SkipWithError("no time step");
      break;
    }
    s.Advance(int(86400 / s.m_fdt * 30));
    benchmark::DoNotOptimize(s.m_pD[nodes / 2]);
  }
}

}  // namespace

BENCHMARK(SolveOneMonth)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
