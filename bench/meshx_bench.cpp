// The finite-element solvers on regular meshes of about 10k, 50k and 200k
// equations: the skyline in memory, the skyline out of core (block files),
// the engine's sparse path, the engine's defaults (the skyline blocks in node
// order; a model whose N exceeds the block size is refused, and its case is
// skipped) and CHOLMOD on the same matrices. The two skyline routes time the
// reordered skyline (reverse Cuthill-McKee where it narrows the profile).
// Every one is timed from the same built model: checks, numbering, assembly,
// ordering and analysis, factorisation and solution. CHOLMOD solves last,
// with the model's own loads (its idle BLAS threads would otherwise load the
// engine's processor times); every engine route that solved must have given
// its node displacements, or CHOLMOD's case fails. Each case runs as many
// times as --benchmark_repetitions asks; at the end the ratios of the medians
// of the wall and the processor times to CHOLMOD's are printed.
//
// The engine factorises on one thread. The plain CHOLMOD case takes the BLAS
// and OpenMP threads the process is given; they spin while they wait, and on
// a machine busy with other work that spinning, not the factorisation,
// decides its times. So it runs one thread against one (see one_thread.h:
// OMP_THREAD_LIMIT=1 as well, which OMP_NUM_THREADS=1 alone does not give);
// BENCH_ALL_THREADS=1 gives CHOLMOD the machine's threads again.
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

#include "meshx/fem_analysis.h"

#include "one_thread.h"

#if __has_include(<cholmod.h>)
#include <cholmod.h>
#define BENCH_HAVE_CHOLMOD 1
#endif

namespace {

const bench::OneThreadStart kOneThread;

// Bilinear plane-stress quadrilateral (2x2 Gauss) on a square of side h,
// E = 1e4 kPa, ν = 0.3, unit thickness: 8×8 stiffness, node order
// counter-clockwise from the lower left, (u, v) per node.
void PlaneQ4(double h, double* k) {
  const double E = 1e4, nu = 0.3, c = E / (1 - nu * nu);
  const double D[3][3] = {{c, c * nu, 0}, {c * nu, c, 0}, {0, 0, c * (1 - nu) / 2}};
  const double xi[4] = {-1, 1, 1, -1}, et[4] = {-1, -1, 1, 1}, g = 1 / std::sqrt(3.0);
  std::fill(k, k + 64, 0.0);
  for (double a : {-g, g})
    for (double b : {-g, g}) {
      double B[3][8] = {};
      for (int n = 0; n < 4; ++n) {
        const double dx = xi[n] * (1 + b * et[n]) / 4 * 2 / h, dy = et[n] * (1 + a * xi[n]) / 4 * 2 / h;
        B[0][2 * n] = dx, B[1][2 * n + 1] = dy, B[2][2 * n] = dy, B[2][2 * n + 1] = dx;
      }
      const double w = h * h / 4;
      for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
          double s = 0;
          for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q) s += B[p][i] * D[p][q] * B[q][j];
          k[i * 8 + j] += s * w;
        }
    }
}

// A mesh element with nf freedoms per node; the plate-like one has the graph
// of a plate quadrilateral (w, θx, θy per node): the membrane matrix on the
// rotations and a diffusion matrix on w.
class MeshQuad : public CFemElement {
 public:
  MeshQuad(int nf, double h, const int* nodes) : m_nf(nf), m_h(h) {
    m_nType = 9100;
    m_aNodeNumber.assign(nodes, nodes + 4);
  }
  int LoadData(FILE*) override { return 0; }
  int SaveData(FILE*) override { return 0; }
  int GetNodeFreeNum() override { return m_nf; }
  int GetNodeFreeMap(int* kinds) override {
    for (int i = 0; i < m_nf; ++i) kinds[i] = i;
    return 1;
  }
  int GetEleStiff(double* k) override {
    double q[64];
    PlaneQ4(m_h, q);
    const int N = 4 * m_nf;
    std::fill(k, k + N * N, 0.0);
    const int off = m_nf == 3 ? 1 : 0;
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j) k[((i / 2) * m_nf + off + i % 2) * N + (j / 2) * m_nf + off + j % 2] = q[i * 8 + j];
    if (m_nf == 3) {
      const double lap[4][4] = {{4, -1, -2, -1}, {-1, 4, -1, -2}, {-2, -1, 4, -1}, {-1, -2, -1, 4}};
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) k[(i * 3) * N + j * 3] = 1e3 * lap[i][j] / 6;
    }
    return 1;
  }
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int, DXF*, float*) override { return 1; }

 private:
  int m_nf;
  double m_h;
};

// A square plate of n×n cells clamped along one side, loaded at the far corner.
std::unique_ptr<CFemModel> Mesh(int nf, int n) {
  const int kinds[3] = {0, 1, 2};
  auto fem = std::make_unique<CFemModel>(nf, kinds);
  const double h = 1.0 / n;
  fem->m_dMinNodeDist = h / 10;  // the fine meshes are closer than the default spacing warning
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      auto* node = new CFemNode(static_cast<int8_t>(nf));
      node->m_dX = i * h, node->m_dY = j * h;
      if (i == 0)
        for (int p = 0; p < nf; ++p) node->AddYueShu(p, FEM_YUESHU_FIXED, 0);
      fem->m_aNode.push_back(node);
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const int a = j * (n + 1) + i + 1, nodes[4] = {a, a + 1, a + n + 2, a + n + 1};
      fem->m_aElement.push_back(new MeshQuad(nf, h, nodes));
    }
  const double P[6] = {1, -1, 0.5, 0, 0, 0};
  fem->m_aNode.back()->AddLoad(1, P);
  fem->SetNodeInElement();
  return fem;
}

// Cells per side for about 10k, 50k and 200k equations.
int Cells(int nf, int size) {
  static const int plane[3] = {70, 157, 315}, plate[3] = {57, 128, 257};
  return (nf == 2 ? plane : plate)[size];
}

// Wall time and the process's processor time (all threads): on a busy
// machine the second still tells the work apart.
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

// Seconds of every run by case ("plane/0/chosen").
std::map<std::string, std::vector<double>> g_seconds, g_cpu;
// The engine's displacements by case, per node and freedom.
std::map<std::string, std::vector<double>> g_solution;

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

struct Report {
  ~Report() {
    if (g_seconds.empty()) return;
    for (auto* table : {&g_seconds, &g_cpu}) {
      std::printf("\nMedian %s times against CHOLMOD (ratio = time / CHOLMOD time):\n",
                  table == &g_seconds ? "wall" : "processor");
      for (const char* mesh : {"plane", "plate"})
        for (int s = 0; s < 3; ++s) {
          const std::string key = std::string(mesh) + "/" + std::to_string(s);
          auto ref = table->find(key + "/cholmod");
          if (ref == table->end()) continue;
          const double r = Median(ref->second);
          std::printf("  %s size %d (%zu runs):", mesh, s, ref->second.size());
          for (const char* mode : {"chosen", "skyline", "outofcore", "sparse"}) {
            auto t = table->find(key + "/" + mode);
            if (t == table->end()) continue;
            const double m = Median(t->second);
            std::printf("  %s %.3f s (x%.2f)", mode, m, r > 0 ? m / r : 0.0);
          }
          std::printf("  cholmod %.3f s\n", r);
        }
    }
  }
} g_report;

// The displacements per node and freedom (0 where restrained) of a solution
// indexed by equation: the routes number their equations differently.
template <class Solution>
std::vector<double> NodeDisplacements(const CFemModel& fem, Solution&& at) {
  std::vector<double> u;
  u.reserve(fem.m_aNode.size() * fem.m_nFreedom);
  for (const CFemNode* node : fem.m_aNode)
    for (int p = 0; p < fem.m_nFreedom; ++p) u.push_back(node->m_nEquation[p] > 0 ? at(node->m_nEquation[p]) : 0.0);
  return u;
}

// The largest difference from CHOLMOD's displacements over the largest of
// them; infinite for another count.
double Disagreement(const std::vector<double>& u, const std::vector<double>& ref) {
  if (u.size() != ref.size() || ref.empty()) return INFINITY;
  double worst = 0, scale = 0;
  for (size_t i = 0; i < u.size(); ++i) {
    worst = std::max(worst, std::fabs(u[i] - ref[i]));
    scale = std::max(scale, std::fabs(ref[i]));
  }
  return scale > 0 ? worst / scale : worst;
}

const char* kModes[] = {"skyline", "outofcore", "sparse", "cholmod", "chosen"};

#ifdef BENCH_HAVE_CHOLMOD
// CHOLMOD on the model's matrix and loads from the same starting point as the
// engine: the model's checks and numbering, assembly from the elements,
// ordering and analysis, factorisation and solution. The displacements go to u.
Stopwatch SolveWithCholmod(CFemModel& fem, double& wall, double& cpu, std::vector<double>& u) {
  fem.m_nSparseMin = 1;
  const Stopwatch t0;
  fem.CheckData();
  fem.Prepare();
  const int N = fem.m_nEquation, nf = fem.m_nFreedom;
  cholmod_common c;
  cholmod_start(&c);
  const size_t per = 4 * nf;
  cholmod_triplet* T = cholmod_allocate_triplet(N, N, fem.m_aElement.size() * per * per, 1, CHOLMOD_REAL, &c);
  std::vector<int> eq(per);
  std::vector<double> k(per * per);
  for (CFemElement* el : fem.m_aElement) {
    el->Get_ijk_fr(eq.data(), nf, fem.m_nFreedomMap);
    el->GetEleStiff(k.data());
    for (size_t i = 0; i < per; ++i)
      for (size_t j = 0; j < per; ++j)
        if (eq[i] > 0 && eq[j] >= eq[i]) {
          static_cast<int*>(T->i)[T->nnz] = eq[i] - 1;
          static_cast<int*>(T->j)[T->nnz] = eq[j] - 1;
          static_cast<double*>(T->x)[T->nnz++] = k[i * per + j];
        }
  }
  cholmod_sparse* A = cholmod_triplet_to_sparse(T, T->nnz, &c);
  // The one load of the model: the far corner's node load in its freedoms.
  cholmod_dense* B = cholmod_zeros(N, 1, CHOLMOD_REAL, &c);
  const CFemNode* corner = fem.m_aNode.back();
  for (CFemNodeLoad* load : corner->m_aLoad)
    for (int p = 0; p < nf; ++p)
      if (corner->m_nEquation[p] > 0) static_cast<double*>(B->x)[corner->m_nEquation[p] - 1] += load->m_dLoad[p];
  cholmod_factor* L = cholmod_analyze(A, &c);
  cholmod_factorize(A, L, &c);
  cholmod_dense* X = cholmod_solve(CHOLMOD_A, L, B, &c);
  wall = t0.Wall(), cpu = t0.Processor();
  const double* x = X ? static_cast<const double*>(X->x) : nullptr;
  u = x ? NodeDisplacements(fem, [x](int e) { return x[e - 1]; }) : std::vector<double>{};
  cholmod_free_dense(&X, &c), cholmod_free_dense(&B, &c), cholmod_free_factor(&L, &c);
  cholmod_free_sparse(&A, &c), cholmod_free_triplet(&T, &c);
  cholmod_finish(&c);
  return t0;
}
#endif

// Args: freedoms per node (2 plane, 3 plate), size index, mode index (the
// engine's own choice, mode 4, leaves the model as it is built).
void BM_MeshxSolve(benchmark::State& state) {
  const int nf = static_cast<int>(state.range(0)), size = static_cast<int>(state.range(1));
  const int mode = static_cast<int>(state.range(2));
  const std::string mesh = std::string(nf == 2 ? "plane" : "plate") + "/" + std::to_string(size);
  const std::string key = mesh + "/" + kModes[mode];
  double last = 0, lastCpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fem = Mesh(nf, Cells(nf, size));
    state.ResumeTiming();
    if (mode == 3) {
#ifdef BENCH_HAVE_CHOLMOD
      state.PauseTiming();
      std::vector<double> u;
      SolveWithCholmod(*fem, last, lastCpu, u);
      // Every engine route timed before solved this system: the same displacements.
      std::string differ;
      double worst = u.empty() ? INFINITY : 0;
      for (const char* route : {"chosen", "skyline", "outofcore", "sparse"}) {
        const auto it = g_solution.find(mesh + "/" + route);
        if (it == g_solution.end()) continue;
        const double off = Disagreement(it->second, u);
        worst = std::max(worst, off);
        if (!(off <= 1e-7)) differ += std::string(differ.empty() ? "" : ", ") + route + " by " + std::to_string(off);
      }
      state.counters["max_du"] = worst;
      if (u.empty()) {
        state.SkipWithError("CHOLMOD did not solve");
      } else if (!differ.empty()) {
        const std::string text = "the displacements differ from CHOLMOD's (of the largest): " + differ;
        state.SkipWithError(text.c_str());
      }
      state.SetIterationTime(last);
      g_seconds[key].push_back(last), g_cpu[key].push_back(lastCpu);
      state.ResumeTiming();
#else
      state.SkipWithError("built without CHOLMOD");
#endif
      continue;
    }
    if (mode != 4) {
      fem->m_nSparseMin = mode == 2 ? 1 : 1 << 30;
      fem->m_bReorder = mode != 2;
      // Out of core: blocks of the smallest allowed size that still holds a
      // column; the sparse solver has no blocks.
      fem->m_nBlockSize = mode == 2 ? 1 << 30 : 250000;
      if (mode == 0) {
        // In memory: one block exactly the model's profile, found by numbering
        // the model once outside the timing.
        state.PauseTiming();
        fem->CheckData();
        fem->Prepare();
        fem->m_nBlockSize = std::max(fem->m_aDiag.empty() ? 0 : fem->m_aDiag.back(), 1000);
        state.ResumeTiming();
      }
    }
    const Stopwatch t0;
    if (!fem->Calculate()) {
      // Only a solved route is timed and compared with CHOLMOD.
      state.SkipWithError("not solved");
      continue;
    }
    last = t0.Wall(), lastCpu = t0.Processor();
    state.SetIterationTime(last);
    g_seconds[key].push_back(last), g_cpu[key].push_back(lastCpu);
    const CFemModel& solved = *fem;
    g_solution[key] = NodeDisplacements(solved, [&solved](int e) { return solved.GetSolution(1, e); });
    state.counters["equations"] = fem->m_nEquation;
    state.counters["blocks"] = fem->m_nBlock;
    state.counters["profile"] = fem->m_aDiag.empty() ? 0 : fem->m_aDiag.back();
  }
  state.counters["cpu_s"] = lastCpu;
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int nf : {2, 3})
    for (int size : {0, 1, 2})
      for (int mode : {4, 0, 1, 2, 3}) b->Args({nf, size, mode});
}

}  // namespace

BENCHMARK(BM_MeshxSolve)->Apply(Sizes)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
