// The settlement back-analysis of 100 observations by each method, with and
// without its drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "settlement/BackAnalysisData.h"

namespace {

// 100 observations of a point consolidating with a small scatter (a fixed
// pattern, so every run fits the same data).
CBackAnalysisData Record(int method) {
  CBackAnalysisData d;
  d.m_nMethod = method;
  d.ResetResults();
  d.SetDefaults();
  if (method == CBackAnalysisData::kThreePoint) return d;
  d.m_nCount = 100;
  for (int i = 0; i < 100; ++i) {
    const float t = 5.0f + 4.0f * i, wobble = 0.02f * static_cast<float>((i * 7) % 5 - 2);
    d.m_fT[i] = t;
    switch (method) {
      case CBackAnalysisData::kSettlementRate:
        d.m_fP[i] = i < 20 ? 10.0f + 6.0f * i : 130.0f;
        d.m_fS[i] = 8.0f * std::exp(-0.01f * t) + wobble + 0.1f;
        break;
      case CBackAnalysisData::kPorePressure:
        d.m_fS[i] = 80.0f * std::exp(-0.02f * t) + wobble + 0.5f;
        break;
      default:
        d.m_fS[i] = 40.0f + t / (0.01f * t + 3.0f) + wobble;
        break;
    }
  }
  return d;
}

void BM_BackAnalysis(benchmark::State& state) {
  CBackAnalysisData d = Record(static_cast<int>(state.range(0)));
  if (!CBackAnalysisData(d).Calculate()) {
    state.SkipWithError("the record gives no valid fit");
    return;
  }
  for (auto _ : state) {
    CBackAnalysisData run(d);
    benchmark::DoNotOptimize(run.Calculate());
    benchmark::DoNotOptimize(run.m_fSFinal);
  }
}
BENCHMARK(BM_BackAnalysis)->DenseRange(0, 4)->ArgName("method");

void BM_BackAnalysisDrawing(benchmark::State& state) {
  CBackAnalysisData d = Record(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CBackAnalysisData run(d);
    std::unique_ptr<CBase_SGT> canvas(NewBackAnalysisCanvas());
    benchmark::DoNotOptimize(run.CalculateAndDraw(canvas.get()));
  }
}
BENCHMARK(BM_BackAnalysisDrawing)->DenseRange(0, 4)->ArgName("method");

}  // namespace
