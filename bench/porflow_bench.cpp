// The steady free-surface solution of a seepage item (a dam 80 m long and
// 16 m high, water 12 m and 2 m, a seepage face above the tailwater) on meshes
// of about 5k, 20k and 80k nodes, built before the timing: by the program
// (every system on its skyline) and by a plain CHOLMOD loop over the same
// number of iterations on the final system. The plain loop does per iteration what any
// solution of the free surface has to: it forms the system from the element
// matrices, converts it to compressed columns, factorises it (the analysis
// kept from the first) and solves it; its factorisations and solutions alone
// are timed beside it. Its solution must agree with the program's heads, or
// the benchmark fails. Each case runs several times; at the end the medians'
// ratios of the wall and the processor times to the plain loop's are printed.
//
// The wall time is what a person waits for. The program factorises on one
// thread; the plain loop takes the BLAS and OpenMP threads the process is
// given, which on a busy machine spin and wait far longer than they work:
// so it runs one thread against one (see one_thread.h: OMP_THREAD_LIMIT=1 as
// well, which OMP_NUM_THREADS=1 alone does not give); BENCH_ALL_THREADS=1
// gives the plain loop the machine's threads again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/PorflowFem.h"
#include "calc/tests/porflow_fixtures.h"
#include "drawkit3d/messages.h"

#include "one_thread.h"

#if __has_include(<cholmod.h>)
#include <cholmod.h>
#define BENCH_HAVE_CHOLMOD 1
#endif

namespace {

const bench::OneThreadStart kOneThread;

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

const char* const kModes[] = {"program", "cholmod", "factor+solve"};
// Wall and processor seconds of every run by mode and size; mode 2 is the
// plain loop's factorisations and solutions alone.
std::map<int, std::vector<double>> g_wall[3], g_cpu[3];
std::map<int, int> g_nodes;

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

struct Report {
  ~Report() {
    if (g_wall[1].empty()) return;
    for (int table = 0; table < 2; ++table) {
      const auto& times = table == 0 ? g_wall : g_cpu;
      std::printf("\nSteady free surface against the plain CHOLMOD loop, median %s times"
                  " (ratio = time / plain loop's time):\n",
                  table == 0 ? "wall" : "processor");
      for (const auto& [size, runs] : times[1]) {
        const double ref = Median(runs);
        std::printf("  %6d nodes (%zu runs):", g_nodes[size], runs.size());
        for (int mode : {0, 2}) {
          const auto it = times[mode].find(size);
          if (it == times[mode].end()) continue;
          const double t = Median(it->second);
          std::printf("  %s %.3f s (x%.2f)", kModes[mode], t, ref > 0 ? t / ref : 0.0);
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

// Arg 0: size index; arg 1: 0 the program, 1 CHOLMOD.
void BM_PorflowSteady(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), mode = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto item = Dam(kMesh[size]);
    CPorflowFem fem;
    fem.Form_Model(item.get());
    g_nodes[size] = static_cast<int>(fem.m_aNode.size());
    ClearMessageLog();
    state.ResumeTiming();
    const Stopwatch t0;
    if (!fem.Calculate_Steady()) state.SkipWithError("not solved");
    if (mode != 1) {
      state.SetIterationTime(t0.Wall());
      g_wall[mode][size].push_back(t0.Wall());
      g_cpu[mode][size].push_back(t0.Processor());
    } else {
#ifdef BENCH_HAVE_CHOLMOD
      const int N = static_cast<int>(fem.m_aNode.size()), solves = fem.m_nIterations;
      std::vector<int> r, c;
      std::vector<double> v, b;
      cholmod_common cc;
      cholmod_start(&cc);
      cholmod_factor* L = nullptr;
      cholmod_dense* X = nullptr;
      double solverWall = 0, solverCpu = 0;
      const Stopwatch t1;
      for (int k = 0; k < solves; ++k) {
        fem.SystemTriplets(r, c, v, &b);
        cholmod_triplet* T = cholmod_allocate_triplet(N, N, v.size(), 1, CHOLMOD_REAL, &cc);
        std::copy(r.begin(), r.end(), static_cast<int*>(T->i));
        std::copy(c.begin(), c.end(), static_cast<int*>(T->j));
        std::copy(v.begin(), v.end(), static_cast<double*>(T->x));
        T->nnz = v.size();
        cholmod_sparse* A = cholmod_triplet_to_sparse(T, T->nnz, &cc);
        cholmod_free_triplet(&T, &cc);
        cholmod_dense* B = cholmod_allocate_dense(N, 1, N, CHOLMOD_REAL, &cc);
        std::copy(b.begin(), b.end(), static_cast<double*>(B->x));
        const Stopwatch t2;
        if (!L) L = cholmod_analyze(A, &cc);
        cholmod_factorize(A, L, &cc);
        cholmod_free_dense(&X, &cc);
        X = cholmod_solve(CHOLMOD_A, L, B, &cc);
        solverWall += t2.Wall(), solverCpu += t2.Processor();
        cholmod_free_dense(&B, &cc), cholmod_free_sparse(&A, &cc);
      }
      const double t = t1.Wall(), cpu = t1.Processor();
      // The two routes solved the same system: the same heads.
      double worst = X ? 0 : INFINITY, scale = 1;
      for (int i = 0; X && i < N; ++i) {
        worst = std::max(worst, std::fabs(static_cast<double*>(X->x)[i] - fem.m_dH[i]));
        scale = std::max(scale, std::fabs(fem.m_dH[i]));
      }
      cholmod_free_dense(&X, &cc), cholmod_free_factor(&L, &cc);
      cholmod_finish(&cc);
      if (!(worst <= 1e-7 * scale)) {
        const std::string text = "CHOLMOD's heads differ from the program's by " + std::to_string(worst) + " m";
        state.SkipWithError(text.c_str());
      }
      state.counters["max_dh"] = worst;
      state.SetIterationTime(t);
      g_wall[1][size].push_back(t), g_cpu[1][size].push_back(cpu);
      g_wall[2][size].push_back(solverWall), g_cpu[2][size].push_back(solverCpu);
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
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
