// Soil-nail wall: slip circles per second of the slice engine, one composite stage
// designed by its circle search, the polygon mesher and one displacement analysis.
#include <benchmark/benchmark.h>

#include "nalc/fem.h"
#include "nalc/fuhe_calc.h"
#include "nalc/slice.h"
#include "nalc/weiyi_jisuan.h"

namespace {
nalc::CFuHeTDQData Wall() {
  nalc::CFuHeTDQData w;
  w.m_fDigDepth = 8;
  w.m_PoXian[0].m_fDx = 0.8f;
  w.m_nLoadNum = 0;
  nalc::CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 30, t.m_fGama = t.m_fGamaSat = 19, t.m_fC = 15, t.m_fFai = 18, t.m_fQsNail = 60, t.m_fE = 10, t.m_fMu = 0.3f;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fSpaceH = 1.5f, w.m_Nailer[i].m_fLength = 4, w.m_Nailer[i].m_nHoleDia = 100;
  w.m_nStepNum = 4;
  for (int i = 0; i < 4; ++i) w.m_fStep[i] = 2;
  w.m_nYuanHuFa = 1, w.m_fSliceWidth = 0.4f, w.m_fMeshSize = 0.8f;
  w.UpdateInvariants();
  return w;
}

void BM_BishopCircle(benchmark::State& st) {
  const nalc::CFuHeTDQData w = Wall();
  nalc::CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  for (auto _ : st) benchmark::DoNotOptimize(e.Cal_AQXS(2, 10, 10.2f));
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BishopCircle);

void BM_CompositeStageDesign(benchmark::State& st) {
  for (auto _ : st) {
    nalc::CFuHeTDQData w = Wall();
    benchmark::DoNotOptimize(nalc::FuHeNeiBuSheJi(w, w.GetNumGongKuang(0)).K1);
  }
}
BENCHMARK(BM_CompositeStageDesign)->Unit(benchmark::kMillisecond);

void BM_MeshRectangle(benchmark::State& st) {
  const double size = 1.0 / st.range(0);
  for (auto _ : st) {
    nalc::CNewTri m;
    nalc::PlaceBoundary(m, {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, size);
    benchmark::DoNotOptimize(m.Form_Mesh());
    st.counters["triangles"] = static_cast<double>(m.m_Tris.size());
  }
}
BENCHMARK(BM_MeshRectangle)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WallDisplacement(benchmark::State& st) {
  nalc::CTDQData w = Wall();  // the classic wall of the same ground
  w.m_nMethod = 1;
  // Both steps as the displacement dialog runs them: before the excavation, then after it.
  for (auto _ : st) {
    nalc::CWeiYiJiSuan calc;
    calc.m_pData = calc.m_pFem->m_pData = &w;
    calc.m_pFem->m_bBeforeDig = 1;
    int ok = calc.Calculate();
    calc.m_pFem->m_bBeforeDig = 0;
    ok = ok && calc.Calculate();
    benchmark::DoNotOptimize(ok);
    st.counters["elements"] = static_cast<double>(calc.m_pFem->m_nEle);
  }
}
BENCHMARK(BM_WallDisplacement)->Unit(benchmark::kMillisecond);
}  // namespace
