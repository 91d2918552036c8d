// The landslide search: one trial is a whole block-by-block transfer
// calculation of the trial surface; reported as trials per second.
#include <benchmark/benchmark.h>

#include "drawkit3d/messages.h"
#include "pilex/huapo.h"

namespace {

// A 20-block slip surface under a stepped ground with water and loads.
CHuaPo TwentyBlocks() {
  CHuaPo m;
  m.m_nHuaMianNum = 20;
  for (int i = 0; i < 20; ++i) {
    m.m_HuaMian[i].m_fDx = 3;
    m.m_HuaMian[i].m_fDy = 0.2f + 0.12f * i;
  }
  m.m_nPoMianNum = 12;
  m.m_fPoMianY0 = 4;
  for (int i = 0; i < 12; ++i) {
    m.m_PoMian[i].m_fDx = 6;
    m.m_PoMian[i].m_fDy = i % 3 == 0 ? 0.5f : 3.5f;
  }
  m.m_PoMian[3].m_nFuJiaLiNum = 2;
  m.m_PoMian[7].m_nFuJiaLiNum = 1;
  m.m_nShuiMianNum = 6;
  m.m_fShuiMianY0 = 2;
  for (int i = 0; i < 6; ++i) {
    m.m_ShuiMian[i].m_fDx = 10;
    m.m_ShuiMian[i].m_fDy = 2.5f;
  }
  m.m_nMuBiao = 1;
  m.m_nBianHao = 15;
  m.m_nDianShu = 2;
  m.m_fBuChang = 0.1f;
  return m;
}

void BM_LandslideSearchTwentyBlocks(benchmark::State& state) {
  const CHuaPo m = TwentyBlocks();
  long trials = 0;
  for (auto _ : state) {
    CHuaPo copy = m;
    ClearMessageLog();
    pilex::SouSuo_HuaMian(&copy, nullptr);
    const int h = static_cast<int>(m.m_HuaMian[m.m_nBianHao - 1].m_fDy / m.m_fBuChang);
    trials += static_cast<long>(h) * h;
    benchmark::DoNotOptimize(copy.m_HuaMian[0].m_fDy);
  }
  state.counters["trials/s"] = benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LandslideSearchTwentyBlocks)->Unit(benchmark::kMillisecond);

void BM_LandslideThrustOneSurface(benchmark::State& state) {
  CHuaPo m = TwentyBlocks();
  for (auto _ : state) benchmark::DoNotOptimize(pilex::TuiLi_HuaMian(&m, nullptr));
}
BENCHMARK(BM_LandslideThrustOneSurface)->Unit(benchmark::kMicrosecond);

}  // namespace
