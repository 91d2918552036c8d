// One calculation of each lining section type at 10, 100 and 1000 segments
// per member: the resistance trials, the joint solutions and the member
// tables with their bar design, written to a scratch book.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "item/LiningItem.h"
#include "sections/LiningSection.h"

static void BM_LiningSection(benchmark::State& state) {
  const int type = int(state.range(0));
  CLiningItem item;
  item.m_nSegments = int(state.range(1));
  item.m_bIntermediate = 0;
  lining::CLiningSection* s = item.GetSection(type);
  FILE* book = std::tmpfile();
  int trials = 0;
  for (auto _ : state) {
    std::rewind(book);
    // The item empties the kept bar areas before each of its calculations.
    item.m_arrInner.clear();
    item.m_arrOuter.clear();
    benchmark::DoNotOptimize(s->Calculate(book));
    trials = s->m_Result.trials;
  }
  state.counters["trials"] = trials;
  std::fclose(book);
}

BENCHMARK(BM_LiningSection)->ArgsProduct({benchmark::CreateDenseRange(0, 13, 1), {10, 100, 1000}})->Unit(benchmark::kMillisecond);
