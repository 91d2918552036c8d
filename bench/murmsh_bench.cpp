// Stage solutions of the elastic-support analysis: a strutted wall dug in
// three steps, and one pile-anchor step with springs limited to the soil's
// resistance (25 m pile at 0.2 m elements).
#include <benchmark/benchmark.h>

#include "murmsh/Hpz.h"

namespace {

void one_layer(CLiMian_BaseShuJu& d, float fai, float c) {
  d.m_nSoilNum = 1;
  d.m_Soil[0] = CSoil_Layer{};
  d.m_Soil[0].m_nType = 0;
  d.m_Soil[0].m_fGama = 18;
  d.m_Soil[0].m_fFai = fai;
  d.m_Soil[0].m_fC = c;
  d.m_fWaterOut = d.m_fWaterIn = -100;
}

void active(HPZ& h, float zmax) {
  h.press_num = 2;
  h.press_depth[0] = 0;
  h.press_above[0] = h.press_below[0] = 0;
  h.press_depth[1] = zmax;
  h.press_above[1] = h.press_below[1] = -6.0f * zmax;
}

void BM_WallThreeStages(benchmark::State& state) {
  CWall_ShuJu w;
  one_layer(w, 30, 0);
  w.m_fDepth = 9;
  w.m_fQRCD = 6;
  w.m_nMaoNum = 2;
  w.m_MaoGan[1].m_fPreForce = 150;
  for (auto _ : state) {
    HPZ h;
    h.one_step = 0;
    h.SetData(&w);
    active(h, 15);
    for (int i = 0; i < h.stage_num; ++i) h.calculate_step(i);
    benchmark::DoNotOptimize(h.max_m_neg[0]);
  }
}
BENCHMARK(BM_WallThreeStages);

void BM_PileAnchorStep(benchmark::State& state) {
  CPile_ShuJu p;
  one_layer(p, 20, 5);
  p.m_bRect = 0;
  p.m_nBottom = 0;
  p.m_fDepth = 12;
  p.m_fQRCD = 13;
  p.m_nMaoNum = 0;
  for (auto _ : state) {
    HPZ_ZM h;
    h.SetData(&p);
    h.elem_len = 0.2f;
    h.round_max = 100;
    active(h, 25);
    h.calculate_ZM(0);
    benchmark::DoNotOptimize(h.node[0].disp[0]);
  }
}
BENCHMARK(BM_PileAnchorStep);

}  // namespace
