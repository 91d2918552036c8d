// Cost of writing and reading large drawings; both should grow linearly with
// the number of entities.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "mfc/paths.h"

namespace {

// n entities: lines, texts (some Chinese), polylines and arcs in turn.
void FillDrawing(CBase_SGT& c, int n) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Add_Layer("JT", 1, "CONTINUOUS");
  c.Write_Tables();
  c.SetCurLayer("JT");
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(i % 1000) * 10.0f, y = static_cast<float>(i / 1000) * 10.0f;
    switch (i % 4) {
      case 0: c.Draw_Line(x, y, x + 7.5f, y + 3.25f); break;
      case 1: c.Draw_Text(x, y, 2.5f, 0, (i % 8 == 1) ? "软土地基" : "1.234"); break;
      case 2: c.Draw_Pline(x, y, x + 5, y, 0.5f, 0.5f); break;
      default: c.Draw_Arc(x, y, 3, 0, 90); break;
    }
  }
}

std::string BenchPath(const char* name) { return std::string(paths::TempFolder()) + name; }

void BM_WriteDxf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CBase_SGT c;
  FillDrawing(c, n);
  const std::string path = BenchPath("dxf_bench_write.dxf");
  for (auto _ : state) benchmark::DoNotOptimize(c.Write_MemDxf_To_File(path.c_str()));
  state.SetItemsProcessed(state.iterations() * n);
  state.SetComplexityN(n);
  std::remove(path.c_str());
}

void BM_ReadDxf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = BenchPath("dxf_bench_read.dxf");
  {
    CBase_SGT c;
    FillDrawing(c, n);
    c.Write_MemDxf_To_File(path.c_str());
  }
  DXF d;
  for (auto _ : state) benchmark::DoNotOptimize(d.Read_FileDxf_To_Mem(path.c_str()));
  if (d.GetEntityCount() != n) state.SkipWithError("the drawing did not read back whole");
  state.SetItemsProcessed(state.iterations() * n);
  state.SetComplexityN(n);
  std::remove(path.c_str());
}

}  // namespace

BENCHMARK(BM_WriteDxf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadDxf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
