// Cost of writing and reading large drawings; both should grow linearly with
// the number of entities. The drawings of many blocks and layers show that
// looking them up by name stays flat per entity from 1k to 50k.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "drawkit3d/dxf.h"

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

// n blocks of one line each, each on a layer of its own, and one insert of
// each block on that layer: every entity read or walked looks a name up.
void FillBlocks(DXF& d, int n) {
  d.New_MemDxf();
  char name[32];
  for (int i = 0; i < n; ++i) {
    std::snprintf(name, sizeof name, "Layer_%d", i);
    d.Add_Layer(name, 1 + i % 7);
    std::snprintf(name, sizeof name, "Block_%d", i);
    auto* l = new DxfLine;
    l->m_strLayer = "0";
    l->m_fX2 = 1.5f, l->m_fY2 = 0.5f;
    d.Add_Block(name)->Append(l);
  }
  for (int i = 0; i < n; ++i) {
    auto* in = new DxfInsert;
    std::snprintf(name, sizeof name, "BLOCK_%d", n - 1 - i);  // another letter case than defined
    in->m_strBlock = name;
    std::snprintf(name, sizeof name, "layer_%d", i);
    in->m_strLayer = name;
    in->m_fX = static_cast<float>(i % 1000) * 2, in->m_fY = static_cast<float>(i / 1000) * 2;
    d.AppendEntity(in);
  }
}

// Seconds per entity (inserts and block lines), which should stay flat.
void PerEntity(benchmark::State& state, int n) {
  state.SetItemsProcessed(state.iterations() * 2 * n);
  state.counters["per_entity"] =
      benchmark::Counter(2.0 * n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}

void BM_ReadDxfBlocks(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = BenchPath("dxf_bench_blocks.dxf");
  {
    DXF d;
    FillBlocks(d, n);
    d.Write_MemDxf_To_File(path.c_str());
  }
  DXF d;
  for (auto _ : state) benchmark::DoNotOptimize(d.Read_FileDxf_To_Mem(path.c_str()));
  if (d.GetEntityCount() != n || static_cast<int>(d.m_aBlock.size()) != n) state.SkipWithError("not read whole");
  PerEntity(state, n);
  std::remove(path.c_str());
}

void BM_ExtentsDxfBlocks(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  DXF d;
  FillBlocks(d, n);
  for (auto _ : state) benchmark::DoNotOptimize(d.GetFRect());
  PerEntity(state, n);
}

}  // namespace

BENCHMARK(BM_ReadDxfBlocks)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ExtentsDxfBlocks)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_WriteDxf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadDxf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
