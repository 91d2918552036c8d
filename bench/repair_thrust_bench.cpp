// The repair item's thrust recursion, on which every design trial and every
// back-analysis round rests: the default item, and lines of 100 segments each.
#include <benchmark/benchmark.h>

#include "mender/repair_calc.h"

namespace {

CRepairItem HundredSegments() {
  CRepairItem it;
  it.m_nHuaMianNum = it.m_nPoMianNum = it.m_nShuiMianNum = 100;
  for (int i = 0; i < 100; ++i) {
    it.m_HuaMian[i].m_fDx = 0.6f, it.m_HuaMian[i].m_fDy = 0.35f;
    it.m_PoMian[i].m_fDx = 0.5f, it.m_PoMian[i].m_fDy = i % 2 ? 0.5f : 0.2f;
    it.m_ShuiMian[i].m_fDx = 0.6f, it.m_ShuiMian[i].m_fDy = 0.25f;
  }
  it.m_fPoMianX0 = 5, it.m_fZhuangX0 = 6, it.m_fShuaFangY0 = 20;
  return it;
}

void BM_RepairThrustDefaultItem(benchmark::State& state) {
  CRepairItem it;
  CRepairCalc calc;
  float a, ab, ac;
  for (auto _ : state) benchmark::DoNotOptimize(calc.CalcThrust(it, nullptr, a, ab, ac));
}
BENCHMARK(BM_RepairThrustDefaultItem)->Unit(benchmark::kMicrosecond);

void BM_RepairThrustHundredSegments(benchmark::State& state) {
  CRepairItem it = HundredSegments();
  CRepairCalc calc;
  float a, ab, ac;
  for (auto _ : state) benchmark::DoNotOptimize(calc.CalcThrust(it, nullptr, a, ab, ac));
}
BENCHMARK(BM_RepairThrustHundredSegments)->Unit(benchmark::kMillisecond);

}  // namespace
