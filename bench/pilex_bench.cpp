// The anti-slide pile: one load case of a 30 m pile with 15 anchors (load
// distribution, elastic-support solution, anchor forces and bars at every
// point), without book or drawing; and the whole three-case run with them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "drawkit3d/globals.h"
#include "pilex/khz_jisuan.h"

namespace {

CKHZ_PinwallZhuang LongPile() {
  CKHZ_PinwallZhuang m;
  m.m_fL = 30, m.m_fQianRu = 10, m.m_fHuaTuHou = 0;
  m.m_nTuiLiFenBu = 2, m.m_fTuiLi = 1500;
  m.m_nTuCengNum = 3;
  m.m_nMaoGanNum = 15;
  for (int i = 0; i < 15; ++i) {
    m.m_MaoGan[i].m_fShuJianJu = m.m_ZhiCheng[i].m_fJianJu = 1.2f;
    m.m_MaoGan[i].m_fYuJiaLi = m.m_ZhiCheng[i].m_fYuJiaLi = 100;
  }
  return m;
}

struct OneCase : CKHZ_JiSuan_PinwallZhuang {
  int Run(CKHZ_PinwallZhuang& m) {
    m_pModel = &m;
    return JiSuan_OneZuhe(0, 0);
  }
};

void PileCase(benchmark::State& state) {
  CKHZ_PinwallZhuang m = LongPile();
  for (auto _ : state) {
    OneCase c;
    benchmark::DoNotOptimize(c.Run(m));
  }
  OneCase c;
  c.Run(m);
  state.counters["points"] = c.PointNum();
}
BENCHMARK(PileCase)->Unit(benchmark::kMillisecond);

void PileRunWithBook(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pilex_bench";
  std::filesystem::create_directories(dir);
  const CString saved = G_strWorkPath;
  G_strWorkPath = (dir.string() + "/").c_str();
  for (auto _ : state) {
    CKHZ_PinwallZhuang m = LongPile();
    m.SetFileName("BENCH");
    m.m_nHuanJing = 2;
    CKHZ_JiSuan_PinwallZhuang c;
    benchmark::DoNotOptimize(c.JiSuan(&m));
  }
  G_strWorkPath = saved;
  std::filesystem::remove_all(dir);
}
BENCHMARK(PileRunWithBook)->Unit(benchmark::kMillisecond);

}  // namespace
