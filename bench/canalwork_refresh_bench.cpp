// The hydraulics windows' refresh after an edit on their largest grids: the
// tunnel's 100 segments, the siphon's 100 structure segments and the
// dissipator's 100 groups. One iteration is an accepted cell whose change
// rebuilds every grid of the window and redraws the sketch, then the window
// painted again, as the engineer sees it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QWidget>
#include <functional>

#include "canalworkengine/siphon.h"
#include "dialogs/CanalCalcDlg.h"
#include "dissipator/EnergyDissipator.h"
#include "tunnel/HydroTunnel.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(argc, argv);
  return app;
}

template <class T>
T* Find(CCanalCalcDlg& w) {
  for (CCanalTable* g : w.Grids())
    if (auto* t = dynamic_cast<T*>(g)) return t;
  return nullptr;
}

// Runs the window and times `edit` followed by a full repaint.
void TimeWindow(benchmark::State& state, const std::function<int(CJsBaseData&, CWnd*)>& run, CJsBaseData& data,
                const std::function<void(CCanalCalcDlg&, int)>& edit) {
  App();
  ModalHook old = SetModalHook([&](CDialog& d) {
    auto* w = dynamic_cast<CCanalCalcDlg*>(&d);
    if (!w) return static_cast<int>(IDCANCEL);
    w->m_hWnd->show();
    const int sketches = w->SketchRedraws();
    int i = 0;
    for (auto _ : state) {
      edit(*w, i++);
      w->m_hWnd->repaint();
      for (QWidget* c : w->m_hWnd->findChildren<QWidget*>())
        if (c->isVisible()) c->repaint();
    }
    // Every edit redrew the sketch (the check that the edits were taken).
    state.counters["sketches"] = i ? double(w->SketchRedraws() - sketches) / i : 0;
    return static_cast<int>(IDCANCEL);
  });
  run(data, nullptr);
  SetModalHook(old);
}

void BM_TunnelSegments(benchmark::State& state) {
  CHydroTunnelData d;
  while (d.m_Segments.size() < 100) d.m_Segments.insert(d.m_Segments.begin() + 5, d.m_Segments[5]);
  TimeWindow(state, RunTunnelWindow, d, [](CCanalCalcDlg& w, int i) {
    // A bend's angle: its length, the segment list and the sketch follow.
    Find<CTunnelSegmentTable>(w)->DealChangeData(6, 9, i % 2 ? "30" : "40");
  });
  state.counters["rows"] = static_cast<double>(d.m_Segments.size());
}

void BM_SiphonSegments(benchmark::State& state) {
  CDaoHongXiHydroData d;
  TimeWindow(state, RunSiphonWindow, d, [&](CCanalCalcDlg& w, int i) {
    if (i == 0) Find<CSiphonSegmentCountTable>(w)->DealChangeData(1, 2, "100");
    Find<CSiphonFlowTable>(w)->DealChangeData(3, 2, i % 2 ? "1.1" : "1.2");
  });
  state.counters["rows"] = d.m_nSegmentCount;
}

void BM_DissipatorGroups(benchmark::State& state) {
  CEnergyDissipatorData d;
  d.m_nGroupCount = 100;
  TimeWindow(state, RunDissipatorWindow, d, [](CCanalCalcDlg& w, int i) {
    // A level of the last group, then the rebuild a count or option change makes.
    Find<CDissipatorGroupTable>(w)->DealChangeData(100, 3, i % 2 ? "33.5" : "34.0");
    w.SendMessage(canal_tables::kRebuild, 0, 0);
  });
  state.counters["rows"] = d.m_nGroupCount;
}

}  // namespace

BENCHMARK(BM_TunnelSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SiphonSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DissipatorGroups)->Unit(benchmark::kMillisecond);
