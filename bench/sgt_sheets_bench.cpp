// Construction sheets of a pile-anchor item: the anchor-cable sheet and the
// plate sheets are redrawn whole on every change of the drawing dialog.
// Reported per sheet drawn, with the entity count it leaves in the pen.
#include <benchmark/benchmark.h>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_set.h"

namespace {

void Sheet(benchmark::State& state, int tab) {
  CCapdesignData model;
  model.m_nMaoGanNum = 3;
  model.m_nZhiHuType = 1;
  model.m_Ban.m_nLeiXing = static_cast<int>(state.range(0));
  model.m_Ban.m_nKindNum = 5;
  CZM_SGT set;
  set.m_pData = &model;
  set.m_nSGTType = tab;
  int entities = 0;
  for (auto _ : state) {
    CPenSGT pen;
    benchmark::DoNotOptimize(set.Draw_SGT(&pen, 0, 0));
    entities = pen.GetEntityCount();
  }
  state.counters["entities"] = entities;
}

void CableSheet(benchmark::State& state) { Sheet(state, 1); }
void PlateSheets(benchmark::State& state) { Sheet(state, 2); }

}  // namespace

BENCHMARK(CableSheet)->Arg(0)->Unit(benchmark::kMillisecond);
// Five plate types, straight (0) and arched (1).
BENCHMARK(PlateSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
