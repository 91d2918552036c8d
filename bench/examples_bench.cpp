// The whole calculation of each shipped example item, as its calculate
// command runs it: the item read from the example project, its sketch and its
// calculation book with the drawings, in a private work folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/WideningData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/WideningSettlement.h"

#include "bench_work.h"

namespace {

const std::string kExamples = std::string(SUITE_SOURCE_DIR) + "examples/Fenbed/";

template <class Item>
void RunExample(benchmark::State& state, const char* base, const std::function<int(Item&, FILE*)>& book) {
  bench::BenchWork work;
  Item item;
  if (!work.Ok() || item.LoadFile((kExamples + base + ".DAT").c_str()) != 1) {
    state.SkipWithError("the example item was not read");
    return;
  }
  item.m_strBaseName = base;
  item.SetResultFiles(base);
  for (auto _ : state) {
    ClearMessageLog();
    CBase_SGT canvas;
    canvas.New_MemDxf();
    item.DrawSketch(&canvas);
    FILE* fp = std::tmpfile();
    const int ok = fp ? book(item, fp) : 0;
    if (fp) std::fclose(fp);
    if (ok != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
  }
}

void BM_ExampleSimpleSubgrade(benchmark::State& state) {
  RunExample<CSoftSoilData>(state, "&ZQ_0001", [](CSoftSoilData& d, FILE* fp) {
    return CSettlementCalc().WriteHeader(&d, fp);
  });
}
void BM_ExampleComplexSubgrade(benchmark::State& state) {
  RunExample<CComplexSubgradeData>(state, "&ZQ_0002", [](CComplexSubgradeData& d, FILE* fp) {
    return CComplexSubgradeSettlementCalc().WriteHeader_ComplexSubgrade(&d, fp);
  });
}
void BM_ExampleSimpleDam(benchmark::State& state) {
  RunExample<CSimpleDamData>(state, "&ZQ_0003", [](CSimpleDamData& d, FILE* fp) {
    return CDamSettlementCalc().WriteHeader_SimpleDam(&d, fp);
  });
}
void BM_ExampleComplexDam(benchmark::State& state) {
  RunExample<CComplexDamData>(state, "&ZQ_0004", [](CComplexDamData& d, FILE* fp) {
    return CComplexDamSettlementCalc().WriteHeader_ComplexDam(&d, fp);
  });
}
void BM_ExampleWidening(benchmark::State& state) {
  RunExample<CWideningData>(state, "&ZQ_0005", [](CWideningData& d, FILE* fp) {
    return CWideningSettlementCalc().Calculate(&d, fp);
  });
}
BENCHMARK(BM_ExampleSimpleSubgrade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExampleComplexSubgrade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExampleSimpleDam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExampleComplexDam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExampleWidening)->Unit(benchmark::kMillisecond);

}  // namespace
