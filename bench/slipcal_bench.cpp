// Slope calculation: the circle search of the default uniform-layer item by
// Bishop, the polyline Morgenstern-Price search, and the residual thrust of a
// twenty-slice profile.
#include <benchmark/benchmark.h>

#if __has_include("calc/SlipcalCalc.h")
#include "calc/SlipcalCalc.h"

static void BM_CircleSearchBishopDefaultItem(benchmark::State& state) {
  CSlipcalData_DengHou d;
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  long surfaces = 0, slices = 0;
  for (auto _ : state) {
    // The item's range of centres and radii, as the calculation searches it.
    const slipcal::CircleSearchResult r =
        slipcal::SearchYuanHu_QuYu(e, d.m_fSouXMin, d.m_fSouYMin, d.m_fSouXMax, d.m_fSouYMax, d.m_fYuanXinBuChang,
                                   d.m_fBanJingBuChang, nullptr, nullptr, d.m_fBanJingMin, d.m_fBanJingMax);
    surfaces += r.tried;
    slices += r.slices;
    benchmark::DoNotOptimize(r.best.k);
  }
  state.counters["surfaces/s"] = benchmark::Counter(static_cast<double>(surfaces), benchmark::Counter::kIsRate);
  state.counters["slices/s"] = benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CircleSearchBishopDefaultItem)->Unit(benchmark::kMillisecond);

static void BM_PolylineSearchMorgensternPrice(benchmark::State& state) {
  CSlipcalData_DengHou d;
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 1.0f;
  long surfaces = 0;
  for (auto _ : state) {
    const slipcal::PolylineSearchResult r = slipcal::SearchPolyline(e, 0, 3, nullptr, nullptr, {10, 10});
    surfaces += r.tried;
    benchmark::DoNotOptimize(r.F);
  }
  state.counters["surfaces/s"] = benchmark::Counter(static_cast<double>(surfaces), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PolylineSearchMorgensternPrice)->Unit(benchmark::kMillisecond);

static void BM_ResidualThrustTwentySlices(benchmark::State& state) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 40, d.m_PoXian[0].m_fDy = 20, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100, d.m_PoXian[1].m_fDy = 0, d.m_PoXian[1].m_nChaoZaiShu = 0;
  // Twenty straight segments bending up from the toe to the crest.
  d.m_nHuaMianXianShu = 20;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  float y = 0;
  for (int i = 0; i < 20; ++i) {
    const float dy = 0.1f + 0.1f * i;
    d.m_HuaMianXian[i].m_fDx = 2.5f, d.m_HuaMianXian[i].m_fDy = dy, d.m_HuaMianXian[i].m_fShiGao = 0;
    y += dy;
  }
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  for (auto _ : state) benchmark::DoNotOptimize(slipcal::ResidualThrust(e, 1.2f, 0).E);
  benchmark::DoNotOptimize(y);
}
BENCHMARK(BM_ResidualThrustTwentySlices);
#endif
