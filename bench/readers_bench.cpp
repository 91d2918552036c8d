// The file readers on damaged counts and on the largest files they take: a wall
// file claiming two thousand million columns or combinations is refused at
// once, and each format's largest legitimate file is read in time linear in its
// size (the easy 2D model, which has no limit, over a range of sizes).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_work.h"
#include "meshx/easy2d_model.h"
#include "model/SlipcalFuZa.h"
#include "murmsh/DydFile.h"
#include "murmsh/ShuJu.h"
#include "murus/walls.h"
#include "nalc/exports.h"
#include "nalc/wall.h"
#include "pilex/khz_models.h"
#include "rebarc/Scheme.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::string s;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

void WriteAll(const std::string& path, const std::string& s) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(s.data(), 1, s.size(), f);
    std::fclose(f);
  }
}

std::string Work(const char* name) { return std::string(G_strWorkPath.GetString()) + name; }

// The gravity wall with every list at its capacity.
CDTQ_ZhongLi FullWall() {
  CDTQ_ZhongLi w;
  w.m_nPoXianNum = CDTQ_Base::kMaxPoXian;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    w.m_PoXian[i].m_fDx = 1 + 0.01f * i, w.m_PoXian[i].m_fDy = 0.5f;
    w.m_PoXian[i].m_nTuZhuNum = CPoMianXianDuan::kMaxTuZhu;
  }
  w.m_nZuHeNum = CDTQ_Base::kMaxZuHe;
  w.m_bFenCengTianTu = 1;
  w.m_nTuCengNum = CDTQ_Base::kMaxTuCengStored;
  w.m_nWaiLiNum = CDTQ_Base::kMaxWaiLiStored;
  w.m_fTianTu_Fai = 33.25f;
  return w;
}

void BM_WallFileClaiming2e9Columns(benchmark::State& st) {
  bench::BenchWork work;
  CDTQ_ZhongLi w = FullWall();
  std::string path = Work("count.dat");
  w.SaveData(path.data());
  std::string text = ReadAll(path);
  // The first segment's column count.
  const std::string seg = "1.00000,0.50000," + std::to_string(CPoMianXianDuan::kMaxTuZhu) + ",";
  text.replace(text.find(seg), seg.size(), "1.00000,0.50000,2000000000,");
  WriteAll(path, text);
  for (auto _ : st) {
    CDTQ_ZhongLi r;
    benchmark::DoNotOptimize(r.LoadData(path.data()));
  }
  st.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_WallFileClaiming2e9Columns)->Unit(benchmark::kMillisecond);

void BM_WallFileClaiming2e9Combinations(benchmark::State& st) {
  bench::BenchWork work;
  CDTQ_ZhongLi w;
  std::string path = Work("combos.dat");
  w.SaveData(path.data());
  std::string text = ReadAll(path);
  const std::string count = "\n" + std::to_string(w.m_nZuHeNum) + "\n";
  text.replace(text.find(count), count.size(), "\n2000000000\n");
  WriteAll(path, text);
  for (auto _ : st) {
    CDTQ_ZhongLi r;
    benchmark::DoNotOptimize(r.LoadData(path.data()));
  }
}
BENCHMARK(BM_WallFileClaiming2e9Combinations)->Unit(benchmark::kMillisecond);

void BM_LargestWallFile(benchmark::State& st) {
  bench::BenchWork work;
  CDTQ_ZhongLi w = FullWall();
  std::string path = Work("full.dat");
  w.SaveData(path.data());
  for (auto _ : st) {
    CDTQ_ZhongLi r;
    benchmark::DoNotOptimize(r.LoadData(path.data()));
  }
  st.counters["bytes"] = static_cast<double>(ReadAll(path).size());
}
BENCHMARK(BM_LargestWallFile)->Unit(benchmark::kMillisecond);

void BM_LargestAntiSlidePileFile(benchmark::State& st) {
  bench::BenchWork work;
  CKHZ_PinwallZhuang p;
  p.m_nTuCengNum = CKHZ_PinwallZhuang::kMaxCeng;
  p.m_nMaoGanNum = 15;
  std::string path = Work("pile.dat");
  p.SaveData(path.data());
  for (auto _ : st) {
    CKHZ_PinwallZhuang r;
    benchmark::DoNotOptimize(r.LoadData(path.data()));
  }
  st.counters["bytes"] = static_cast<double>(ReadAll(path).size());
}
BENCHMARK(BM_LargestAntiSlidePileFile)->Unit(benchmark::kMillisecond);

// The soil-nail wall with every list at its capacity, and its exchange file.
nalc::CTDQData FullNailWall() {
  nalc::CTDQData w;
  w.m_nPoXianNum = 10;
  w.m_TuCengData.m_nNum = nalc::CTuCengData::kMaxLayers;
  w.m_nLoadNum = 10;
  w.m_nNailerNum = w.m_nHuaGuanTopNum = w.m_nHuaGuanInNum = w.m_nMaoGanNum = w.m_nStepNum = 50;
  return w;
}

void BM_LargestNailFile(benchmark::State& st) {
  bench::BenchWork work;
  nalc::CTDQData w = FullNailWall();
  std::string path = Work("full.TD");
  w.SaveData(path.data());
  for (auto _ : st) {
    nalc::CTDQData r;
    benchmark::DoNotOptimize(r.LoadData(path.data()));
  }
  st.counters["bytes"] = static_cast<double>(ReadAll(path).size());
}
BENCHMARK(BM_LargestNailFile)->Unit(benchmark::kMillisecond);

void BM_LargestExchangeFile(benchmark::State& st) {
  bench::BenchWork work;
  nalc::CTDQData w = FullNailWall();
  const std::string path = Work("full.DYD");
  nalc::Write_kova(w, path.c_str());
  for (auto _ : st) {
    CLiMian_BaseShuJu* read = nullptr;
    benchmark::DoNotOptimize(Read_DYD_File(&read, path.c_str()));
    delete read;
  }
  st.counters["bytes"] = static_cast<double>(ReadAll(path).size());
}
BENCHMARK(BM_LargestExchangeFile)->Unit(benchmark::kMillisecond);

// The editor's export at every capacity of the complex-layer slope.
void BM_LargestModelerExport(benchmark::State& st) {
  bench::BenchWork work;
  const std::string path = Work("toslipcal.wd3");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fprintf(f, "##Slipcal_FZ_TX_V10\n##Slipcal_FZ_TX_V10\n%d\n", CSlipcalData_FuZa::kMaxSegments);
  CWDPoXian seg;
  seg.m_nChaoZaiShu = CWDPoXian::kMaxChaoZai;
  for (int i = 0; i < CSlipcalData_FuZa::kMaxSegments; ++i) seg.SaveData(f);
  std::fprintf(f, "%d\n", CSlipcalData_FuZa::kMaxJieDian);
  for (int i = 0; i < CSlipcalData_FuZa::kMaxJieDian; ++i) std::fprintf(f, "%f,%f,%d\n", 0.1 * i, -0.05 * i, i + 1);
  std::fprintf(f, "%d\n", CSlipcalData_FuZa::kMaxTuCeng);
  CFZTuCeng region;
  region.m_nDingDianShu = 4;
  for (int i = 0; i < CSlipcalData_FuZa::kMaxTuCeng; ++i) region.SaveData(f);
  std::fprintf(f, "%d\n0.000000,1.000000\n", CSlipcalData_FuZa::kMaxSegments);
  CWDXianDuan water;
  for (int i = 0; i < CSlipcalData_FuZa::kMaxSegments; ++i) water.SaveData(f);
  std::fprintf(f, "%d,1.000000,0.000000\n", CSlipcalData_FuZa::kMaxJinDai);
  CWDMaoGan strip;
  for (int i = 0; i < CSlipcalData_FuZa::kMaxJinDai; ++i) strip.SaveData(f);
  std::fclose(f);
  int ok = 0;
  for (auto _ : st) {
    auto d = std::make_unique<CSlipcalData_FuZa>();
    benchmark::DoNotOptimize(ok = d->ReadModelerFile(path.c_str()));
  }
  st.counters["read"] = ok;
  st.counters["bytes"] = static_cast<double>(ReadAll(path).size());
}
BENCHMARK(BM_LargestModelerExport)->Unit(benchmark::kMillisecond);

void BM_BarDataRecords(benchmark::State& st) {
  FILE* f = std::tmpfile();
  CSteelData d;
  for (int i = 0; i < 1000; ++i) d.SaveData(f);
  for (auto _ : st) {
    std::rewind(f);
    CSteelData r;
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(r.LoadData(f));
  }
  std::fclose(f);
  st.SetItemsProcessed(st.iterations() * 1000);
}
BENCHMARK(BM_BarDataRecords);

// An easy 2D model of n nodes, n lines, n/10 line members with a load each.
std::string Easy2DText(int n) {
  CFemDataEasy2D d;
  for (int i = 0; i < n; ++i) {
    auto* node = new CJsNode;
    node->m_nID = i + 1, node->m_fx = 0.5 * i, node->m_fy = 0.25 * (i % 7);
    d.m_cNode.push_back(node);
    auto* line = new CJsLine;
    line->m_nID = i + 1, line->m_nNodeID[0] = i + 1, line->m_nNodeID[1] = (i + 1) % n + 1;
    d.m_cLine.push_back(line);
    if (i % 10 == 0) {
      auto* m = new CJsLineGouJian;
      m->m_nID = i + 1, m->m_nJsLineID = i + 1, m->m_fE = 2e8;
      auto* l = new CJsLineLoad;
      l->m_nID = 1, l->m_fP[1] = -5;
      m->m_cLoad.push_back(l);
      d.m_cLineGJ.push_back(m);
    }
  }
  FILE* f = std::tmpfile();
  d.SaveData(f);
  std::string s;
  std::rewind(f);
  char buf[65536];
  size_t k;
  while ((k = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, k);
  std::fclose(f);
  return s;
}

void BM_Easy2DModelFile(benchmark::State& st) {
  const std::string text = Easy2DText(static_cast<int>(st.range(0)));
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  for (auto _ : st) {
    std::rewind(f);
    CFemDataEasy2D d;
    benchmark::DoNotOptimize(d.LoadData(f));
  }
  std::fclose(f);
  st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(text.size()));
  st.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Easy2DModelFile)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_Easy2DFileClaiming2e9Nodes(benchmark::State& st) {
  const std::string text = "##Varnoth有限元内部数据文件\n0,60,130,0,0\n2000000000,0,0,0,0,\n";
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  for (auto _ : st) {
    std::rewind(f);
    CFemDataEasy2D d;
    benchmark::DoNotOptimize(d.LoadData(f));
  }
  std::fclose(f);
}
BENCHMARK(BM_Easy2DFileClaiming2e9Nodes);

}  // namespace
