// The steady free-surface solution of a seepage item (a dam 80 m long and
// 16 m high, water 12 m and 2 m, a seepage face above the tailwater) on meshes
// of about 5k, 20k and 80k nodes, built before the timing: by the program's
// own route (the sparse solver where the build has it, from 10k nodes), by
// the skyline alone,
// and CHOLMOD doing the same number of factorisations and solutions of the
// final system. At the end the ratios of the wall and the processor times to
// CHOLMOD's are printed.
//
// The wall time is what a person waits for; CHOLMOD's BLAS may work on
// several cores, so on a busy machine read the processor times beside it (or
// run as OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1 to compare one thread each).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "calc/PorflowFem.h"
#include "calc/tests/porflow_fixtures.h"
#include "drawkit3d/messages.h"

#if __has_include(<cholmod.h>)
#include <cholmod.h>
#define BENCH_HAVE_CHOLMOD 1
#endif

namespace {

// Mesh lengths for about 5k, 20k and 80k nodes on the 1280 m² section (the
// mesher keeps at least 0.1 m).
const float kMesh[3] = {0.455f, 0.228f, 0.114f};

std::unique_ptr<CPorflowData_YXY> Dam(float mesh) {
  auto d = porflow_test::Block(80.0f, 16.0f, 1.0f, mesh);
  d->m_fLeftLevel = 12.0f, d->m_fRightLevel = 2.0f;
  porflow_test::AddFace(*d, kBoundHead, 0, -4, 12.0f, 12.0f);
  porflow_test::AddFace(*d, kBoundHead, -5, -3, 2.0f, 2.0f);
  porflow_test::AddFace(*d, kBoundSeepage, -2, -5, 0.0f, 0.0f);
  d->m_nMaxIter = 100;
  d->m_fTolerance = 0.01f;
  return d;
}

const char* const kModes[] = {"program", "cholmod", "skyline"};
// Wall and processor seconds by size and mode.
std::map<int, double> g_wall[3], g_cpu[3];
std::map<int, int> g_nodes;

struct Report {
  ~Report() {
    if (g_wall[1].empty()) return;
    for (int table = 0; table < 2; ++table) {
      std::printf("\nSteady free surface against CHOLMOD, %s times (ratio = time / CHOLMOD time):\n",
                  table == 0 ? "wall" : "processor");
      for (const auto& [size, ref] : (table == 0 ? g_wall : g_cpu)[1]) {
        std::printf("  %6d nodes:", g_nodes[size]);
        for (int mode : {0, 2}) {
          const auto& t = (table == 0 ? g_wall : g_cpu)[mode];
          if (auto it = t.find(size); it != t.end())
            std::printf("  %s %.3f s (x%.2f)", kModes[mode], it->second, ref > 0 ? it->second / ref : 0.0);
        }
        std::printf("  cholmod %.3f s\n", ref);
      }
    }
  }
} g_report;

// Wall time and the process's processor time (all threads).
struct Stopwatch {
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  double cpu = Cpu();
  static double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
  }
  double Wall() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(); }
  double Processor() const { return Cpu() - cpu; }
};

// Arg 0: size index; arg 1: 0 the program's route, 1 CHOLMOD, 2 the skyline alone.
void BM_PorflowSteady(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), mode = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto item = Dam(kMesh[size]);
    CPorflowFem fem;
    fem.m_bSkylineOnly = mode == 2;
    fem.Form_Model(item.get());
    g_nodes[size] = static_cast<int>(fem.m_aNode.size());
    ClearMessageLog();
    state.ResumeTiming();
    const Stopwatch t0;
    if (!fem.Calculate_Steady()) state.SkipWithError("not solved");
    if (mode != 1) {
      state.SetIterationTime(t0.Wall());
      g_wall[mode][size] = t0.Wall();
      g_cpu[mode][size] = t0.Processor();
    } else {
#ifdef BENCH_HAVE_CHOLMOD
      // The same number of factorisations and solutions of the final system.
      std::vector<int> r, c;
      std::vector<double> v;
      fem.SystemTriplets(r, c, v);
      const int N = static_cast<int>(fem.m_aNode.size()), solves = fem.m_nIterations;
      const Stopwatch t1;
      cholmod_common cc;
      cholmod_start(&cc);
      cholmod_triplet* T = cholmod_allocate_triplet(N, N, v.size(), 1, CHOLMOD_REAL, &cc);
      for (size_t k = 0; k < v.size(); ++k) {
        static_cast<int*>(T->i)[k] = r[k];
        static_cast<int*>(T->j)[k] = c[k];
        static_cast<double*>(T->x)[k] = v[k];
      }
      T->nnz = v.size();
      cholmod_sparse* A = cholmod_triplet_to_sparse(T, T->nnz, &cc);
      cholmod_dense* B = cholmod_ones(N, 1, CHOLMOD_REAL, &cc);
      cholmod_factor* L = cholmod_analyze(A, &cc);
      for (int k = 0; k < solves; ++k) {
        cholmod_factorize(A, L, &cc);
        cholmod_dense* X = cholmod_solve(CHOLMOD_A, L, B, &cc);
        cholmod_free_dense(&X, &cc);
      }
      const double t = t1.Wall(), cpu = t1.Processor();
      cholmod_free_dense(&B, &cc), cholmod_free_factor(&L, &cc);
      cholmod_free_sparse(&A, &cc), cholmod_free_triplet(&T, &cc);
      cholmod_finish(&cc);
      state.SetIterationTime(t);
      g_wall[1][size] = t;
      g_cpu[1][size] = cpu;
#else
      state.SkipWithError("built without CHOLMOD");
#endif
    }
    state.counters["nodes"] = static_cast<double>(fem.m_aNode.size());
    state.counters["solves"] = fem.m_nIterations;
    state.counters["profile"] = static_cast<double>(fem.StoreSize());
  }
}

}  // namespace

BENCHMARK(BM_PorflowSteady)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
