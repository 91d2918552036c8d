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

namespace {

// A work folder for the results, removed afterwards; the previous work path is restored.
class BenchWork {
 public:
  BenchWork() : m_saved(G_strWorkPath) {
    char tmpl[] = "/tmp/settlement-bench-XXXXXX";
    if (mkdtemp(tmpl)) m_path = tmpl;
    G_strWorkPath = (m_path + "/").c_str();
  }
  ~BenchWork() {
    G_strWorkPath = m_saved;
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  BenchWork(const BenchWork&) = delete;
  BenchWork& operator=(const BenchWork&) = delete;
  bool Ok() const { return !m_path.empty(); }

 private:
  std::string m_path;
  CString m_saved;
};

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
