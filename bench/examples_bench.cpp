// The whole calculation of each shipped example item, as its calculate
// command runs it: the item read from the example project, its sketch and its
// calculation book with the drawings, in a private work folder. Each
// program's items are named after the program; "s/item" is one item's whole
// calculation in seconds of wall time (the circle searches work on the
// machine's cores; SEARCH_THREADS=1 in the environment runs them on one, and
// OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1 keeps the sparse solver's BLAS on one).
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
#include "calc/PorflowCalculate.h"
#include "levee/LeveeItem.h"
#include "model/PorflowItem.h"
#include "mender/repair_calc.h"
#include "mender/repair_draw.h"
#include "mender/repair_item.h"
#include "dam_data.h"

#include "bench_work.h"

namespace {

const std::string kExamples = std::string(SUITE_SOURCE_DIR) + "examples/Fenbed/";
const std::string kPorflowExamples = std::string(SUITE_SOURCE_DIR) + "examples/Porflow/";

void SecondsPerItem(benchmark::State& state) {
  state.counters["s/item"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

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
  SecondsPerItem(state);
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
// The finite-element item: its mesh, the free-surface iteration, the book,
// the result drawings and the field files, all into the work folder.
void BM_PorflowFiniteElementItem(benchmark::State& state) {
  bench::BenchWork work;
  CPorflowData_YXY item;
  if (!work.Ok() || item.LoadData(kPorflowExamples + "&JQ_0001.DAT") != 1) {
    state.SkipWithError("the example item was not read");
    return;
  }
  // The result names from the base name, as the program gives them.
  const CString name = item.m_strName;
  item.SetFileName("&JQ_0001");
  item.m_strName = name;
  for (auto _ : state) {
    ClearMessageLog();
    if (CalculateYXYItem(item, "&JQ_0001") != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
  }
  SecondsPerItem(state);
}
// The formula item of the levee.
void BM_PorflowFormulaItem(benchmark::State& state) {
  bench::BenchWork work;
  CPorflowData_GongShi item;
  if (!work.Ok() || item.LoadData(kPorflowExamples + "&JQ_0002.DAT") != 1) {
    state.SkipWithError("the example item was not read");
    return;
  }
  // The result names from the base name, as the program gives them.
  const CString name = item.m_strName;
  item.SetFileName("&JQ_0002");
  item.m_strName = name;
  for (auto _ : state) {
    ClearMessageLog();
    if (item.Calculate(G_strWorkPath.GetString(), "&JQ_0002") != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
  }
  SecondsPerItem(state);
}

// Mender's item: its selected calculation, the book and the three drawings.
void BM_MenderItem(benchmark::State& state) {
  bench::BenchWork work;
  CRepairItem item;
  std::string path = std::string(SUITE_SOURCE_DIR) + "examples/Mender/&MNDR_0001.DAT";
  if (!work.Ok() || item.LoadData(path.data()) != 1) {
    state.SkipWithError("the example item was not read");
    return;
  }
  item.SetFileName("&MNDR_0001");
  for (auto _ : state) {
    ClearMessageLog();
    CRepairCalc calc;
    if (mender::RunRepairCalculation(item, G_strWorkPath.GetString(), calc) != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
  }
  SecondsPerItem(state);
}

// Damweight's item: the checks of its design code and their book.
void BM_DamweightItem(benchmark::State& state) {
  bench::BenchWork work;
  CDamItem item;
  if (!work.Ok() || item.LoadData(std::string(SUITE_SOURCE_DIR) + "examples/Damweight/&QDWT_0001.DAT") != 1) {
    state.SkipWithError("the example item was not read");
    return;
  }
  item.SetFileName("&QDWT_0001");
  for (auto _ : state) {
    ClearMessageLog();
    if (item.Current().Calculate() != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
  }
  SecondsPerItem(state);
}

BENCHMARK(BM_ExampleSimpleSubgrade)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExampleComplexSubgrade)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExampleSimpleDam)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExampleComplexDam)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExampleWidening)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PorflowFiniteElementItem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PorflowFormulaItem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenderItem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DamweightItem)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
