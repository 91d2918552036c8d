// Slope calculation: the circle search of the default uniform-layer item by
// Bishop, one Bishop circle beside a plain loop of the same arithmetic, the
// polyline Morgenstern-Price search, the residual thrust of a twenty-slice
// profile, and the whole calculation of each shipped example item.
#include <benchmark/benchmark.h>

#if __has_include("calc/SlipcalCalc.h")
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "bench_work.h"
#include "calc/SlipcalCalc.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"

static void BM_CircleSearchBishopDefaultItem(benchmark::State& state) {
  CSlipcalData_DengHou d;
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  long surfaces = 0, slices = 0;
  for (auto _ : state) {
    // The item's range of centres and radii, as the calculation searches it.
    const slipcal::CircleSearchResult r =
        slipcal::SearchYuanHu_QuYu(e, d.m_fSouXMin, d.m_fSouYMin, d.m_fSouXMax, d.m_fSouYMax, d.m_fYuanXinBuChang,
                                   d.m_fBanJingBuChang, nullptr, nullptr, d.m_fBanJingMin, d.m_fBanJingMax);
    surfaces += r.tried;
    slices += r.slices;
    benchmark::DoNotOptimize(r.best.k);
  }
  state.counters["surfaces/s"] = benchmark::Counter(static_cast<double>(surfaces), benchmark::Counter::kIsRate);
  state.counters["slices/s"] = benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CircleSearchBishopDefaultItem)->Unit(benchmark::kMillisecond);

static void BM_PolylineSearchMorgensternPrice(benchmark::State& state) {
  CSlipcalData_DengHou d;
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 1.0f;
  long surfaces = 0;
  for (auto _ : state) {
    const slipcal::PolylineSearchResult r = slipcal::SearchPolyline(e, 0, 3, nullptr, nullptr, {10, 10});
    surfaces += r.tried;
    benchmark::DoNotOptimize(r.F);
  }
  state.counters["surfaces/s"] = benchmark::Counter(static_cast<double>(surfaces), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PolylineSearchMorgensternPrice)->Unit(benchmark::kMillisecond);

static void BM_ResidualThrustTwentySlices(benchmark::State& state) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 40, d.m_PoXian[0].m_fDy = 20, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100, d.m_PoXian[1].m_fDy = 0, d.m_PoXian[1].m_nChaoZaiShu = 0;
  // Twenty straight segments bending up from the toe to the crest.
  d.m_nHuaMianXianShu = 20;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  float y = 0;
  for (int i = 0; i < 20; ++i) {
    const float dy = 0.1f + 0.1f * i;
    d.m_HuaMianXian[i].m_fDx = 2.5f, d.m_HuaMianXian[i].m_fDy = dy, d.m_HuaMianXian[i].m_fShiGao = 0;
    y += dy;
  }
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  for (auto _ : state) benchmark::DoNotOptimize(slipcal::ResidualThrust(e, 1.2f, 0).E);
  benchmark::DoNotOptimize(y);
}
BENCHMARK(BM_ResidualThrustTwentySlices);

namespace {

struct RecordedCircle {
  float xc, yc, r;
  std::vector<slipcal::Slice> slices;
  float ends[2];  // the columns standing on vertical sides that close the mass
};

// The ordinary start and the simplified Bishop passes to the same 1 % test,
// written plainly over slices already built: the sums of the calculation's
// circle factor for an item without dam rules and without strips.
float PlainBishop(const RecordedCircle& k, float D, bool dzCentroid, bool dzNormal) {
  const auto pass = [&](int bishop, float K) {
    double resist = 0, slide = 0;
    for (const slipcal::Slice& s : k.slices) {
      // The base runs along the arc between its ends' angles from the downward
      // vertical (a hair short of a quarter turn is the quarter turn).
      const float q1 = (s.x1 - k.xc) / k.r, q2 = (s.x2 - k.xc) / k.r;
      const float t1 = q1 < -0.99999f ? -1.5707963f : std::asin(std::min(q1, 1.0f));
      const float t2 = q2 > 0.99999f ? 1.5707963f : std::asin(std::max(q2, -1.0f));
      const float a = 0.5f * (t1 + t2), b = s.x2 - s.x1, l = k.r * (t2 - t1), t = std::tan(s.fai),
                  sa = std::sin(a), ca = std::cos(a);
      const float Ft = dzCentroid ? s.Q * (k.yc - s.yQ) / k.r : s.Q * ca, Fn = dzNormal ? 0.0f : s.Q * sa;
      const float Hm = ((k.yc - s.yHs) * s.Hs + s.Ms + (k.yc - s.yPw) * s.Pwx) / k.r;
      const float Wp = s.W - s.U - s.Pwy;
      const float T = s.Fs + s.W * sa - Hm + s.J * std::cos(s.thJ - a) + Ft;
      float R;
      if (!bishop) {
        R = s.c * l + std::max(s.J * std::sin(s.thJ - a) + Wp * ca - Fn + Hm * sa, 0.0f) * t;
      } else {
        float m = ca + sa * t / K;
        if (std::fabs(m) < 1e-5f) m = 1e-5f;
        R = (s.c * b + std::max(Wp + s.J * std::sin(s.thJ) - Fn, 0.0f) * t) / m;
      }
      resist += std::max(R, 0.0f);
      slide += T;
    }
    resist += k.ends[0] + k.ends[1];
    if (slide < 1e-5) return slipcal::kNoSliding;
    return static_cast<float>(std::clamp(resist / slide / D, 0.0, double(slipcal::kNoSliding)));
  };
  const float K0 = pass(0, 1.0f);
  if (K0 >= slipcal::kNoResult) return K0;
  float F = K0, K = K0;
  for (int i = 1; i <= 500; ++i) {
    K = pass(1, std::max(F, 1e-5f));
    const float d = std::fabs(K - F);
    F = K;
    if (d < 0.01f * K || d < 0.01f) break;
  }
  return K;
}

}  // namespace

// One simplified Bishop circle of the default uniform-layer item, over the
// circles of its search range: "us/circle" the calculation's whole circle
// (slices built and passes), "build us/circle" what building the slices
// (ground, layers, surcharges) takes of it, "passes us/circle" the rest (its
// passes), "plain us/circle" a plain loop of the same passes over the same
// slices; "ratio" the whole circle beside the plain loop (what a circle of the
// search costs against its arithmetic), "passes ratio" the passes alone beside
// it; "same" 1 when every plain factor equals the calculation's. The benchmark
// fails when a plain factor stands more than 1e-4 from the calculation's: its
// ratio would compare different arithmetic.
static void BM_SlipcalBishopCircle(benchmark::State& state) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 0;  // the plain loop has no strips
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_bSearch = 1;
  std::vector<RecordedCircle> circles;
  const int steps = 6;
  for (int ix = 0; ix <= steps; ++ix)
    for (int iy = 0; iy <= steps; ++iy)
      for (int ir = 0; ir <= steps; ++ir) {
        const float xc = d.m_fSouXMin + (d.m_fSouXMax - d.m_fSouXMin) * ix / steps,
                    yc = d.m_fSouYMin + (d.m_fSouYMax - d.m_fSouYMin) * iy / steps,
                    r = d.m_fBanJingMin + (d.m_fBanJingMax - d.m_fBanJingMin) * ir / steps;
        // A circle the search rejects (too shallow) or that finds no factor has no passes to compare.
        const float K = e.Cal_AQXS(xc, yc, r);
        if (K >= slipcal::kNoResult || K == slipcal::kRejected) continue;
        circles.push_back({xc, yc, r, e.m_vecTuTiao, {e.m_fDuanLi1, e.m_fDuanLi2}});
      }
  if (circles.empty() || d.m_nJinDaiShu != 0 || e.DamRules()) {
    state.SkipWithError("no plain circle to compare");
    return;
  }
  const float D = d.m_fAnQuanXiShuChuShu;
  const bool dzC = d.m_bDZZhiXin != 0, dzN = d.m_bDZFaXiang != 0;
  size_t slices = 0;
  int same = 1;
  std::vector<float> calcK;
  double worst = 0;
  for (const RecordedCircle& c : circles) {
    slices += c.slices.size();
    calcK.push_back(e.Cal_AQXS(c.xc, c.yc, c.r));
    const float plain = PlainBishop(c, D, dzC, dzN);
    same &= plain == calcK.back();
    worst = std::max(worst, std::fabs(double(plain) - double(calcK.back())));
  }
  if (worst > 1e-4) {
    char text[128];
    std::snprintf(text, sizeof text, "the plain loop's factors differ from the calculation's by up to %.6f", worst);
    state.SkipWithError(text);
    return;
  }
  using Clock = std::chrono::steady_clock;
  double wholeTime = 0, buildTime = 0, plainTime = 0;
  float sink = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const RecordedCircle& c : circles) sink += e.Cal_AQXS(c.xc, c.yc, c.r);
    const auto t1 = Clock::now();
    for (const RecordedCircle& c : circles) sink += static_cast<float>(e.BuildSlices(c.xc, c.yc, c.r).size());
    const auto t2 = Clock::now();
    for (const RecordedCircle& c : circles) sink += PlainBishop(c, D, dzC, dzN);
    const auto t3 = Clock::now();
    wholeTime += std::chrono::duration<double>(t1 - t0).count();
    buildTime += std::chrono::duration<double>(t2 - t1).count();
    plainTime += std::chrono::duration<double>(t3 - t2).count();
  }
  const double passTime = wholeTime - buildTime;
  benchmark::DoNotOptimize(sink);
  const double n = double(state.iterations()) * double(circles.size());
  state.counters["circles"] = double(circles.size());
  state.counters["slices/circle"] = double(slices) / double(circles.size());
  state.counters["us/circle"] = wholeTime / n * 1e6;
  state.counters["passes us/circle"] = passTime / n * 1e6;
  state.counters["plain us/circle"] = plainTime / n * 1e6;
  state.counters["build us/circle"] = buildTime / n * 1e6;
  state.counters["ratio"] = plainTime > 0 ? wholeTime / plainTime : 0;
  state.counters["passes ratio"] = plainTime > 0 ? passTime / plainTime : 0;
  state.counters["same"] = same;
  state.counters["largest difference"] = worst;
}
BENCHMARK(BM_SlipcalBishopCircle)->Unit(benchmark::kMillisecond);

namespace {

// The force and moment balances of a polyline's slices marched plainly from
// the left end without interslice shear, and the same secant on the factor
// from 1.5, as the calculation's force and moment methods run them.
struct PlainMarch {
  double En, moment;
};
PlainMarch PlainRun(const std::vector<slipcal::Slice>& s, double F, double mx, double my) {
  double E = 0, moment = 0;
  for (const slipcal::Slice& q : s) {
    const double a = std::atan2(q.y2 - q.y1, q.x2 - q.x1), l = std::hypot(q.x2 - q.x1, q.y2 - q.y1),
                 t = std::tan(double(q.fai));
    const double b = std::max(double(q.x2 - q.x1), 1e-9);
    const double A = (q.c * l - (q.U + q.Pwy) * l / b * t) / F, B = t / F;
    const double ca = std::cos(a), sa = std::sin(a);
    const double Wv = q.W + q.J * std::sin(q.thJ), Qx = q.Q - q.Hs - q.Pwx + q.J * std::cos(q.thJ);
    double den = ca + B * sa;
    if (std::fabs(den) < 1e-9) den = den < 0 ? -1e-9 : 1e-9;
    const double N = (Wv - A * sa) / den, S = A + B * N;
    const double xm = 0.5 * (q.x1 + q.x2), ym = 0.5 * (q.y1 + q.y2);
    moment += (xm - mx) * (-Wv) + (ym - my) * (q.Q + q.J * std::cos(q.thJ)) - (q.yHs - my) * q.Hs -
              (q.yPw - my) * q.Pwx - q.Ms + (xm - mx) * (S * sa + N * ca) - (ym - my) * (S * ca - N * sa);
    E = E + S * ca - N * sa - Qx;
  }
  return {E, moment};
}
template <class G>
float PlainSecant(G g) {
  double a = 1.5, b = a * 1.1, ga = g(a), gb = g(b);
  for (int i = 0; i < 100; ++i) {
    if (std::fabs(gb - ga) < 1e-12) break;
    double c = b - gb * (b - a) / (gb - ga);
    if (!std::isfinite(c)) break;
    c = std::clamp(c, 0.01, 1000.0);
    a = b, ga = gb, b = c, gb = g(b);
    if (std::fabs(b - a) < 1e-6 * std::max(1.0, b)) return b <= 0.01 || b >= 1000.0 ? slipcal::kNoSliding : float(b);
  }
  return slipcal::kNoSliding;
}

}  // namespace

// The polyline force and moment methods over the slices of polylines laid on
// the default uniform-layer item's circles: "us/surface" the calculation's
// factor over slices already built, "plain us/surface" a plain march of the
// same balances with the same secant, "ratio" the one beside the other,
// "build us/surface" building the slices; "same" 1 when every factor agrees.
static void BM_SlipcalPolylineForceAndMoment(benchmark::State& state) {
  const int method = int(state.range(0));  // 1 force, 2 moment
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 0;
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  struct Surface {
    std::vector<slipcal::Slice> slices;
    float mx, my;
  };
  std::vector<Surface> surfaces;
  std::vector<slipcal::CHuaMian> lines;
  for (int ix = 0; ix <= 4; ++ix)
    for (int ir = 0; ir <= 6; ++ir) {
      const float xc = d.m_fSouXMin + (d.m_fSouXMax - d.m_fSouXMin) * ix / 4, yc = d.m_fSouYMax,
                  r = d.m_fBanJingMin + (d.m_fBanJingMax - d.m_fBanJingMin) * ir / 6;
      slipcal::CHuaMian h;
      if (!slipcal::CHuaMian::FromArc(d, xc, yc, r, 8, &h)) continue;
      Surface sf{e.BuildSlices(h.xs, h.ys), 0, 0};
      if (sf.slices.empty()) continue;
      h.MomentCentre(&sf.mx, &sf.my);
      surfaces.push_back(std::move(sf));
      lines.push_back(h);
    }
  if (surfaces.empty()) {
    state.SkipWithError("no surface");
    return;
  }
  auto calc = [&](const Surface& sf) {
    return method == 1 ? slipcal::ForceFactor(sf.slices, 0.0f, 0, 1.5f)
                       : slipcal::MomentFactor(sf.slices, 0.0f, 0, sf.mx, sf.my, 1.5f);
  };
  auto plain = [&](const Surface& sf) {
    return PlainSecant([&](double F) {
      const PlainMarch m = PlainRun(sf.slices, F, sf.mx, sf.my);
      return method == 1 ? m.En : m.moment;
    });
  };
  int same = 1;
  size_t slices = 0;
  double worst = 0;
  for (const Surface& sf : surfaces) {
    const float a = calc(sf), b = plain(sf);
    same &= a == b;
    if (a < slipcal::kNoResult || b < slipcal::kNoResult) worst = std::max(worst, std::fabs(double(a) - double(b)));
    slices += sf.slices.size();
  }
  if (worst > 1e-4) {
    state.SkipWithError("the plain march's factors differ from the calculation's");
    return;
  }
  using Clock = std::chrono::steady_clock;
  double calcTime = 0, plainTime = 0, buildTime = 0;
  float sink = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const Surface& sf : surfaces) sink += calc(sf);
    const auto t1 = Clock::now();
    for (const Surface& sf : surfaces) sink += plain(sf);
    const auto t2 = Clock::now();
    for (const slipcal::CHuaMian& h : lines) sink += float(e.BuildSlices(h.xs, h.ys).size());
    const auto t3 = Clock::now();
    calcTime += std::chrono::duration<double>(t1 - t0).count();
    plainTime += std::chrono::duration<double>(t2 - t1).count();
    buildTime += std::chrono::duration<double>(t3 - t2).count();
  }
  benchmark::DoNotOptimize(sink);
  const double n = double(state.iterations()) * double(surfaces.size());
  state.counters["surfaces"] = double(surfaces.size());
  state.counters["slices/surface"] = double(slices) / double(surfaces.size());
  state.counters["us/surface"] = calcTime / n * 1e6;
  state.counters["plain us/surface"] = plainTime / n * 1e6;
  state.counters["build us/surface"] = buildTime / n * 1e6;
  state.counters["ratio"] = plainTime > 0 ? calcTime / plainTime : 0;
  state.counters["same"] = same;
}
BENCHMARK(BM_SlipcalPolylineForceAndMoment)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

namespace {

const std::string kSlipcalExamples = std::string(SUITE_SOURCE_DIR) + "examples/Slipcal/";

// A shipped example item's whole calculation as its calculate command runs it
// without its windows: the item read from the example project, the run with its
// book and the result drawing, in a private work folder. The sketch and the
// book's pictures, which the window draws, are left out. "s/item" is one
// item's whole calculation in seconds of wall time (SEARCH_THREADS=1: the
// searches on one core). A column tolerance of 0 or more replaces the
// complex-layer item's own.
template <class Item>
void RunSlipcalExample(benchmark::State& state, const char* base, float columnTolerance = -1.0f) {
  bench::BenchWork work;
  Item item;
  std::string path = kSlipcalExamples + base + ".DAT";
  if (!work.Ok() || item.LoadData(path.data()) != 1) {
    state.SkipWithError("the example item was not read");
    return;
  }
  item.SetFileName(base);
  if constexpr (std::is_same_v<Item, CSlipcalData_FuZa>)
    if (columnTolerance >= 0.0f) item.m_fTuTiaoWuCha = columnTolerance;
  for (auto _ : state) {
    ClearMessageLog();
    Item d = item;
    if constexpr (std::is_same_v<Item, CSlipcalData_FuZa>) {
      // The window checks the regions before it calculates; the run sets up its column cache itself.
      d.m_bPrepared = 0;
      d.Prepare();
      if (!d.ValidateData()) {
        state.SkipWithError("the example item was refused");
        break;
      }
    }
    if (!slipcal::CheckCalcInput(d).empty()) {
      state.SkipWithError("the example item was refused");
      break;
    }
    FILE* fp = std::tmpfile();
    slipcal::CalcOutcome out;
    const int code = slipcal::JiSuan(&d, fp, nullptr, nullptr, &out);
    if (fp) std::fclose(fp);
    if constexpr (std::is_same_v<Item, CSlipcalData_FuZa>) d.FreeCalcStorage();
    if (code != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    canvas.Write_Tables();
    slipcal::DrawCalcResult(d, out, &canvas);
    benchmark::DoNotOptimize(out.F);
  }
  state.counters["s/item"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

static void BM_SlipcalExampleUniformLayers(benchmark::State& state) {
  RunSlipcalExample<CSlipcalData_DengHou>(state, "&WD_0001");
}
BENCHMARK(BM_SlipcalExampleUniformLayers)->Unit(benchmark::kMillisecond)->UseRealTime();
static void BM_SlipcalExampleInclinedLayers(benchmark::State& state) {
  RunSlipcalExample<CSlipcalData_QingXie>(state, "&WD_0002");
}
BENCHMARK(BM_SlipcalExampleInclinedLayers)->Unit(benchmark::kMillisecond)->UseRealTime();
static void BM_SlipcalExampleComplexLayers(benchmark::State& state) {
  RunSlipcalExample<CSlipcalData_FuZa>(state, "&WD_0003");
}
BENCHMARK(BM_SlipcalExampleComplexLayers)->Unit(benchmark::kMillisecond)->UseRealTime();
// The same item as the engineer is told to calculate it for the exact result:
// no column reused for a near abscissa, so the centres go to the threads.
static void BM_SlipcalExampleComplexLayersExactColumns(benchmark::State& state) {
  RunSlipcalExample<CSlipcalData_FuZa>(state, "&WD_0003", 0.0f);
}
BENCHMARK(BM_SlipcalExampleComplexLayersExactColumns)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
