// The slip-circle search of the default subgrade item by each stability
// method: one grid of centres, each with its radius search, over the
// centres around the embankment's critical region. Reports circles and
// slices per second.
#include <benchmark/benchmark.h>

#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"

namespace {

// Counts the circles the search tries and the slices they are cut into.
class CountingCalc : public CSlipCircleCalc {
 public:
  using CSlipCircleCalc::CSlipCircleCalc;
  float CircleFactor(float xc, float yc, float R) override {
    ++circles;
    return CSlipCircleCalc::CircleFactor(xc, yc, R);
  }
  int SliceForces(float xc, float yc, float R, float xl, float xr, float w, float& s, float& t) override {
    ++slices;
    return CSlipCircleCalc::SliceForces(xc, yc, R, xl, xr, w, s, t);
  }
  long long circles = 0, slices = 0;
};

void BM_GridAndRadiusSearch(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  CSoftSoilData item;
  item.m_nStabMethod = method;
  item.m_bStabConsolidation = 0;
  // The iterated methods evaluate every trial many times; a coarser grid
  // keeps one benchmark pass within seconds.
  const bool iterated = method >= 5;
  item.m_fCentreStep = iterated ? 4.0f : 2.0f;
  item.m_fRadiusStep = iterated ? 2.0f : 1.0f;
  long long circles = 0, slices = 0;
  for (auto _ : state) {
    CountingCalc calc(&item);
    float xc = 0, yc = 0, R = 0;
    int dx = 0, dy = 0;
    benchmark::DoNotOptimize(calc.SearchOneRectangle(24, 24, 40, 36, xc, yc, R, dx, dy));
    circles += calc.circles;
    slices += calc.slices;
  }
  state.counters["circles/s"] = benchmark::Counter(static_cast<double>(circles), benchmark::Counter::kIsRate);
  state.counters["slices/s"] = benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_GridAndRadiusSearch)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
