// The whole calculation of each shipped example item of the hydraulics
// program, as "calculate every item" runs it: the item read from the example
// project, its sketch, book and drawings in a private work folder, through the
// windowless run of the kind's calculation window (the dissipator's basin-slab
// dialog confirmed as it stands). "s/item" is one item's whole calculation in
// seconds of wall time, the files written into the item's result set and moved
// over the last set as the program does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <memory>
#include <string>

#include "canalworkengine/siphon.h"
#include "canalworkengine/sluice.h"
#include "channel/OpenChannel.h"
#include "dialogs/CanalCalcDlg.h"
#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/messages.h"
#include "framework/resultstaging.h"
#include "mfc/gui/dialog.h"
#include "tunnel/HydroTunnel.h"

#include "bench_work.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(argc, argv);
  return app;
}

template <class Item>
void RunKind(benchmark::State& state, int kind, const char* base) {
  App();
  bench::BenchWork work;
  auto item = std::make_unique<Item>();
  std::string path = std::string(SUITE_SOURCE_DIR) + "examples/Canalwork/" + base + ".DAT";
  if (!work.Ok() || item->LoadData(path.data()) != 1) {
    state.SkipWithError("the example item was not read");
    return;
  }
  const CString name = item->m_strName;
  item->SetFileName(base);
  item->m_strName = name;
  ModalHook old = SetModalHook([](CDialog&) { return static_cast<int>(IDOK); });
  for (auto _ : state) {
    ClearMessageLog();
    // Into the item's result set, moved over the last one as the program does.
    CResultStaging staging(base);
    if (CalculateKindItem(kind, *item) != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
    if (!staging.Commit()) {
      state.SkipWithError("the result set was not moved in");
      break;
    }
  }
  SetModalHook(old);
  state.counters["s/item"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CanalworkSiphon(benchmark::State& s) { RunKind<CDaoHongXiHydroData>(s, 0, "&WQH_0001"); }
void BM_CanalworkChannel(benchmark::State& s) { RunKind<COpenChannelData>(s, 1, "&WQH_0002"); }
void BM_CanalworkSluice(benchmark::State& s) { RunKind<CShuiZhaVOVData>(s, 2, "&WQH_0003"); }
void BM_CanalworkTunnel(benchmark::State& s) { RunKind<CHydroTunnelData>(s, 3, "&WQH_0004"); }
void BM_CanalworkDissipator(benchmark::State& s) { RunKind<CEnergyDissipatorData>(s, 4, "&WQH_0005"); }

BENCHMARK(BM_CanalworkSiphon)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanalworkChannel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanalworkSluice)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanalworkTunnel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanalworkDissipator)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
