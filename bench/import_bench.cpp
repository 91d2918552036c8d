// Reading drawings whose tables are as long as their entity lists: Mender's
// import of slip, slope and water lines (one layer per polyline, colours by
// layer) and the stand-in CAD host (one block and one layer per reference).
// Each name is looked up once, so the time per entity stays flat: 40k
// entities take about four times as long as 10k, not sixteen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "mender/repair_draw.h"
#include "mfc/paths.h"
#include "objectarx/host.h"

namespace {

std::string BenchPath(const char* name) { return std::string(paths::TempFolder()) + name; }

// n layers and n two-point polylines drawn in their layer's colour; the
// layers' colours are none of the import's but the last, which is yellow.
std::string LayeredPolylines(int n) {
  std::string s = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n" + std::to_string(n) + "\n";
  for (int i = 0; i < n; ++i)
    s += "0\nLAYER\n2\nSLOPE_" + std::to_string(i) + "\n70\n0\n62\n" + (i + 1 == n ? "2" : "7") + "\n6\nCONTINUOUS\n";
  s += "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < n; ++i) {
    const std::string x = std::to_string(i % 100), y = std::to_string(i / 100);
    s += "0\nPOLYLINE\n8\nSLOPE_" + std::to_string(i) + "\n66\n1\n70\n0\n";
    s += "0\nVERTEX\n8\n0\n10\n" + x + "\n20\n" + y + "\n";
    s += "0\nVERTEX\n8\n0\n10\n" + x + ".5\n20\n" + y + ".25\n0\nSEQEND\n8\n0\n";
  }
  return s + "0\nENDSEC\n0\nEOF\n";
}

void BM_MenderDxfImport(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = BenchPath("mender_import_bench.dxf");
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    const std::string text = LayeredPolylines(n);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  for (auto _ : state) {
    CRepairItem item;
    CString error;
    if (!mender::ImportRepairLines(item, path.c_str(), 1.0f, error)) state.SkipWithError("the lines were not imported");
    benchmark::DoNotOptimize(item);
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.SetComplexityN(n);
  std::remove(path.c_str());
}
BENCHMARK(BM_MenderDxfImport)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// n blocks of one line each, every one on a layer of its own and placed once.
void BM_HostDxfIn(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = BenchPath("host_dxfin_bench.dxf");
  {
    arx::Database db;
    for (int i = 0; i < n; ++i) {
      arx::Entity line;
      line.layer = "LAYER_" + std::to_string(i);
      line.p1 = {1, 0, 0};
      db.AppendToBlock("BLOCK_" + std::to_string(i), line);
      arx::Entity ref;
      ref.kind = arx::EntityKind::BlockRef;
      ref.block = "BLOCK_" + std::to_string(i);
      ref.layer = line.layer;
      ref.p0 = {static_cast<double>(i % 100), static_cast<double>(i / 100), 0};
      db.Append(ref);
    }
    if (db.DxfOut(path) != arx::ErrorStatus::eOk) state.SkipWithError("the drawing was not written");
  }
  for (auto _ : state) {
    arx::Database db;
    if (db.DxfIn(path) != arx::ErrorStatus::eOk || db.SpaceIds().size() != static_cast<size_t>(n))
      state.SkipWithError("the drawing did not read back whole");
    benchmark::DoNotOptimize(db);
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.SetComplexityN(n);
  std::remove(path.c_str());
}
BENCHMARK(BM_HostDxfIn)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
