// Wall calculation core: trial wedges per second of the two Coulomb searches,
// one whole gravity-wall calculation (20 highway combinations, layered fill,
// water) and slip circles per second of the overall-stability search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "murus/jisuan_zhongli.h"
#include "murus/tuyali.h"
#include "murus/walls.h"
#include "murus/ztwd.h"

namespace {
CDTQ_Base Fill() {
  CDTQ_Base m;
  m.m_nType = DTQ_XUANBI;
  m.m_fTianTu_Fai = 30, m.m_fQiangBei_Delta = 15, m.m_fTianTu_Gama = 18, m.m_fTianTu_C = 0;
  m.m_nPoXianNum = 3;
  m.m_fPoQiShiJuLi = 0;
  const float seg[3][2] = {{3, 1.5f}, {2, 0}, {10, 2}};
  for (int i = 0; i < 3; ++i) m.m_PoXian[i].m_fDx = seg[i][0], m.m_PoXian[i].m_fDy = seg[i][1];
  m.m_PoXian[1].m_nTuZhuNum = 1;
  m.m_PoXian[1].m_TuZhu[0].m_fJuLi = 0.5f, m.m_PoXian[1].m_TuZhu[0].m_fB0 = 1, m.m_PoXian[1].m_TuZhu[0].m_fH0 = 0.8f;
  return m;
}

void BM_CoulombFirstAngle(benchmark::State& st) {
  CDTQ_Base m = Fill();
  CMurusTuYaLi e;
  float s, R;
  for (auto _ : st) benchmark::DoNotOptimize(e.Js_TuYaLi1(&m, 6, 0, 0.1f, 0.1f, 0.26f, s, R));
  st.counters["wedges/s"] = benchmark::Counter(static_cast<double>(e.m_nShiYanShu), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CoulombFirstAngle);

void BM_CoulombSecondPlane(benchmark::State& st) {
  CDTQ_Base m = Fill();
  CMurusTuYaLi e;
  float a2, s, R;
  for (auto _ : st) benchmark::DoNotOptimize(e.Js_TuYaLi2(&m, 6, 3, 0, a2, s, R));
  st.counters["wedges/s"] = benchmark::Counter(static_cast<double>(e.m_nShiYanShu), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CoulombSecondPlane)->Unit(benchmark::kMillisecond);

void BM_GravityWall20HighwayCombinations(benchmark::State& st) {
  CDTQ_ZhongLi w;
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nHuanJing = 1, w.m_nTuYaLiFangFa = 1;
  w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 97;
  w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 3;
  for (int i = 0; i < 3; ++i) w.m_TuCeng[i].m_fHou = 2.5f, w.m_TuCeng[i].m_fFai = 30 + 2.0f * i;
  w.m_nZuHeNum = 20;
  for (int i = 0; i < 20; ++i) w.m_ZuHe[i] = w.m_ZuHe[0], w.m_ZuHe[i].m_bCanYu[4] = 1, w.m_ZuHe[i].m_bCanYu[0] = 1;
  for (auto _ : st) {
    CDTQ_JiSuan_ZhongLi j;
    benchmark::DoNotOptimize(j.JiSuan(&w));  // without sizing the model is only read
  }
}
BENCHMARK(BM_GravityWall20HighwayCombinations)->Unit(benchmark::kMillisecond);

void BM_SlipCircleGrid(benchmark::State& st) {
  CDTQ_ZhongLi w;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
  CDTQ_ZTWD z(&w);
  z.m_nFangFa = 1;
  // Every circle of a plain grid of centres and radii, valued one by one.
  std::int64_t circles = 0;
  for (auto _ : st) {
    float best = CDTQ_ZTWD_Base::kNoDriving;
    for (int i = 0; i <= 8; ++i)
      for (int k = 0; k <= 6; ++k)
        for (int r = 6; r <= 16; ++r, ++circles) best = std::min(best, z.Cal_AnQuanXiShu(-4.0f + i, 1.0f * k, 1.0f * r));
    benchmark::DoNotOptimize(best);
  }
  st.counters["circles/s"] = benchmark::Counter(static_cast<double>(circles), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SlipCircleGrid)->Unit(benchmark::kMillisecond);

// The automatic search of a gravity wall as the load-case check runs it (ordinary slices).
void BM_SlipCircleAutomatic(benchmark::State& st) {
  CDTQ_ZhongLi w;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
  w.m_fDiJi_C = 10, w.m_fDiJi_Fai = 25;
  CDTQ_ZTWD z(&w);
  float xc, yc, R;
  for (auto _ : st) benchmark::DoNotOptimize(z.SouSuo_ZiDong(xc, yc, R));
}
BENCHMARK(BM_SlipCircleAutomatic)->Unit(benchmark::kMillisecond);
}  // namespace
