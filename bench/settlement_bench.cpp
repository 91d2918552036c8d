// The whole settlement calculation of an item, as a calculate command runs it:
// the default simple subgrade and a complex dam, each into a book with its
// drawings in a private work folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "items/ComplexDamData.h"
#include "settlement/SettlementCalc.h"

#include "bench_work.h"

namespace {

using bench::BenchWork;

template <class Item, class Calc>
void RunBook(benchmark::State& state, const char* base, void (*prepare)(Item&)) {
  BenchWork work;
  if (!work.Ok()) {
    state.SkipWithError("no work folder");
    return;
  }
  Item item;
  if (prepare) prepare(item);
  item.SetResultFiles(base);
  const std::string book = std::string(base) + "_ZQ.txt";
  for (auto _ : state) {
    ClearMessageLog();
    Calc calc;
    const int ok = WriteCalculationBook(&calc, &item, book.c_str());
    benchmark::DoNotOptimize(ok);
    if (!ok) {
      state.SkipWithError("the book was not written");
      break;
    }
  }
}

void BM_SimpleSubgradeBook(benchmark::State& state) {
  RunBook<CSoftSoilData, CSettlementCalc>(state, "&ZQ_0001", nullptr);
}
BENCHMARK(BM_SimpleSubgradeBook)->Unit(benchmark::kMillisecond);

// The complex dam with every stage checked and the surcharge at its application.
void BM_ComplexDamBook(benchmark::State& state) {
  RunBook<CComplexDamData, CComplexDamSettlementCalc>(state, "&ZQ_0004", [](CComplexDamData& d) {
    for (int i = 0; i < d.m_nStageCount; ++i) d.m_nStageStability[i] = 1;
    d.m_bStabAtSurcharge = 1;
  });
}
BENCHMARK(BM_ComplexDamBook)->Unit(benchmark::kMillisecond);

}  // namespace
