// The slip-circle search of the default subgrade item by each stability
// method: one grid of centres, each with its radius search, over the
// centres around the embankment's critical region. Reports circles and
// slices per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"

namespace {

// Counts the circles the search tries and the slices they are cut into.
class CountingCalc : public CSlipCircleCalc {
 public:
  using CSlipCircleCalc::CSlipCircleCalc;
  float CircleFactor(float xc, float yc, float R) override {
    ++circles;
    return CSlipCircleCalc::CircleFactor(xc, yc, R);
  }
  int SliceForces(float xc, float yc, float R, float xl, float xr, float w, float& s, float& t) override {
    ++slices;
    return CSlipCircleCalc::SliceForces(xc, yc, R, xl, xr, w, s, t);
  }
  long long circles = 0, slices = 0;
};

void BM_GridAndRadiusSearch(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  CSoftSoilData item;
  item.m_nStabMethod = method;
  item.m_bStabConsolidation = 0;
  // The iterated methods evaluate every trial many times; a coarser grid
  // keeps one benchmark pass within seconds.
  const bool iterated = method >= 5;
  item.m_fCentreStep = iterated ? 4.0f : 2.0f;
  item.m_fRadiusStep = iterated ? 2.0f : 1.0f;
  long long circles = 0, slices = 0;
  for (auto _ : state) {
    CountingCalc calc(&item);
    float xc = 0, yc = 0, R = 0;
    int dx = 0, dy = 0;
    benchmark::DoNotOptimize(calc.SearchOneRectangle(24, 24, 40, 36, xc, yc, R, dx, dy));
    circles += calc.circles;
    slices += calc.slices;
  }
  state.counters["circles/s"] = benchmark::Counter(static_cast<double>(circles), benchmark::Counter::kIsRate);
  state.counters["slices/s"] = benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_GridAndRadiusSearch)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// ---- one Bishop circle beside its plain arithmetic ---------------------------------
//
// The circles of the Bishop search over the default item, each evaluated
// alone, and the same slices worked by a plain loop written here: per slice
// its base corners, the surface height and the soil column's weight at both
// edges, the pore water, the base strength of its layer, then the ordinary
// start, the Bishop passes to the same tolerance and one more full pass, as
// the calculation takes them. The plain loop knows the item's columns and
// surface as the calculation reads them at the embankment's axis and keeps no
// lookups, so "ratio" (the calculation's time over the plain loop's) is what
// the calculation spends on anything but that arithmetic.
namespace {

struct PlainSlice {
  float xa, xb, w;
};
struct PlainCircle {
  float xc, yc, R;
  std::vector<PlainSlice> slices;
};

// Records the slices of each circle's first full pass.
class SliceRecorder : public CSlipCircleCalc {
 public:
  using CSlipCircleCalc::CSlipCircleCalc;
  float CircleFactor(float xc, float yc, float R) override {
    m_now = PlainCircle{xc, yc, R, {}};
    const float K = CSlipCircleCalc::CircleFactor(xc, yc, R);
    // Every full pass cuts the same slices: the first pass is the sequence
    // up to the first slice's return.
    const std::vector<PlainSlice>& all = m_now.slices;
    size_t n = 1;
    while (n < all.size() && !(all[n].xa == all[0].xa && all[n].xb == all[0].xb)) ++n;
    if (K < 10000 && n < all.size() && all.size() % n == 0) {
      m_now.slices.resize(n);
      circles.push_back(m_now);
    }
    return K;
  }
  int SliceForces(float xc, float yc, float R, float xl, float xr, float w, float& s, float& t) override {
    m_now.slices.push_back(PlainSlice{xl, xr, w});
    return CSlipCircleCalc::SliceForces(xc, yc, R, xl, xr, w, s, t);
  }
  std::vector<PlainCircle> circles;

 private:
  PlainCircle m_now;
};

struct PlainProfile {
  std::vector<float> sx, sy;  // surface
  std::vector<SoilPropertyRec> up, down;
  float hw = 0;
  bool leftward = false;
};

float PlainSurface(const PlainProfile& p, float x) {
  const size_t n = p.sx.size();
  if (x <= p.sx[0]) return p.sy[0];
  for (size_t i = 1; i < n; ++i)
    if (x <= p.sx[i]) {
      const float d = p.sx[i] - p.sx[i - 1];
      return d > 1e-5f ? p.sy[i - 1] + (p.sy[i] - p.sy[i - 1]) * (x - p.sx[i - 1]) / d : p.sy[i];
    }
  return p.sy[n - 1];
}

// Weight of the column from 0 to depth z of one stack (dry or saturated).
float PlainColumn(const std::vector<SoilPropertyRec>& rows, float z, bool wet) {
  float sum = 0, start = 0;
  for (size_t k = 0; k < rows.size() && z > start; ++k) {
    const float thick = k + 1 == rows.size() ? 10000.0f : rows[k].m_fThick;
    const float g = wet ? rows[k].m_fGama1 : rows[k].m_fGama;
    sum += g * (std::min(z, start + thick) - start);
    start += thick;
  }
  return sum;
}

const SoilPropertyRec& PlainRow(const std::vector<SoilPropertyRec>& rows, float z) {
  float start = 0;
  for (size_t k = 0; k + 1 < rows.size(); ++k) {
    start += rows[k].m_fThick;
    if (z < start) return rows[k];
  }
  return rows.back();
}

struct PlainTerms {
  float W, U, c, phi, alpha, b;
};

PlainTerms PlainSliceTerms(const PlainProfile& p, const PlainCircle& k, const PlainSlice& s) {
  const float hw = p.hw;
  float q = 0, ub = 0;
  float yb[2];
  for (int e = 0; e < 2; ++e) {
    const float x = e == 0 ? s.xa : s.xb;
    const float t = std::asin(std::clamp((x - k.xc) / k.R, -1.0f, 1.0f));
    const float y = k.yc - k.R * std::cos(t);
    yb[e] = y;
    const float h = PlainSurface(p, x);
    // Fill above the ground, the ground below it; wet under the water.
    const auto col = [&](float top, float bottom) {
      float v = 0;
      const auto part = [&](float a, float b, bool wet) {
        if (a <= b) return;
        if (b >= 0) v += PlainColumn(p.up, a, wet) - PlainColumn(p.up, b, wet);
        else if (a <= 0) v += PlainColumn(p.down, -b, wet) - PlainColumn(p.down, -a, wet);
        else v += PlainColumn(p.up, a, wet) + PlainColumn(p.down, -b, wet);
      };
      part(top, std::max(bottom, hw), false);
      part(std::min(top, hw), bottom, true);
      return v;
    };
    q += col(h, y);
    ub += hw - y;
  }
  const float xm = (s.xa + s.xb) / 2, ym = k.yc - std::sqrt(std::max(0.0f, k.R * k.R - (xm - k.xc) * (xm - k.xc)));
  const SoilPropertyRec& row = ym >= 0 ? PlainRow(p.up, ym) : PlainRow(p.down, -ym);
  const bool wet = ym < hw;
  PlainTerms t;
  t.W = q * s.w / 2;
  t.U = std::max(0.0f, ub * 10.0f * s.w / 2);
  t.c = wet ? row.m_fC1 : row.m_fC;
  t.phi = (wet ? row.m_fFai1 : row.m_fFai) * 3.1415927f / 180;
  t.alpha = std::atan2(yb[1] - yb[0], s.xb - s.xa) * (p.leftward ? -1.0f : 1.0f);
  t.b = s.w;
  return t;
}

// The ordinary start, the Bishop passes (the first works its slices afresh,
// the later ones their kept terms) and the last full pass.
float PlainBishop(const PlainProfile& p, const PlainCircle& k, std::vector<PlainTerms>& terms) {
  const auto sums = [&](float K, bool bishop, float& S, float& T, const PlainTerms& t) {
    const float sa = std::sin(t.alpha), ca = std::cos(t.alpha), tp = std::tan(t.phi);
    // The ordinary start weighs the slices whole, the Bishop passes buoyant.
    const float W = bishop ? t.W - t.U : t.W;
    S += W * sa;
    if (bishop) T += (t.c * t.b + std::max(0.0f, W) * tp) / std::max(1e-5f, ca + sa * tp / K);
    else T += t.c * t.b / std::max(1e-5f, ca) + W * ca * tp;
  };
  const auto factor = [](float S, float T) { return S > 1e-5f ? T / S : 10001.0f; };
  const auto full = [&](float K, bool bishop) {
    float S = 0, T = 0;
    terms.clear();
    for (const PlainSlice& s : k.slices) {
      terms.push_back(PlainSliceTerms(p, k, s));
      sums(K, bishop, S, T, terms.back());
    }
    return factor(S, T);
  };
  float K = full(1, false);
  for (int pass = 0; pass < 100; ++pass) {
    float next = 0;
    if (pass == 0) {
      next = full(K, true);
    } else {
      float S = 0, T = 0;
      for (const PlainTerms& t : terms) sums(K, true, S, T, t);
      next = factor(S, T);
    }
    const bool done = 0.01f * next > std::fabs(next - K);
    K = next;
    if (done) break;
  }
  return full(K, true);
}

void BM_BishopCircle(benchmark::State& state) {
  CSoftSoilData item;
  item.m_nStabMethod = 5;
  item.m_bStabConsolidation = 0;
  item.m_fCentreStep = 4.0f;
  item.m_fRadiusStep = 2.0f;
  SliceRecorder recorder(&item);
  {
    float xc = 0, yc = 0, R = 0;
    int dx = 0, dy = 0;
    recorder.SearchOneRectangle(24, 24, 40, 36, xc, yc, R, dx, dy);
  }
  if (recorder.circles.empty()) {
    state.SkipWithError("the search tried no circle");
    return;
  }
  PlainProfile profile;
  profile.sx.assign(recorder.m_afSurfX, recorder.m_afSurfX + recorder.m_nSurfPts);
  profile.sy.assign(recorder.m_afSurfY, recorder.m_afSurfY + recorder.m_nSurfPts);
  recorder.RefreshColumns(0.0f, 0.0f);
  profile.up.assign(recorder.m_aUpRows, recorder.m_aUpRows + std::clamp(recorder.m_nUpRows, 0, kMaxColumnRows));
  profile.down.assign(recorder.m_aDownRows,
                      recorder.m_aDownRows + std::clamp(recorder.m_nDownRows, 0, kMaxColumnRows));
  if (profile.down.empty()) profile.down.push_back(SoilPropertyRec());
  if (profile.up.empty()) profile.up.push_back(SoilPropertyRec());
  profile.hw = item.WaterLevel(0.0f);
  profile.leftward = recorder.m_nSlideDir == 1;
  const std::vector<PlainCircle>& circles = recorder.circles;
  size_t slices = 0;
  for (const PlainCircle& c : circles) slices += c.slices.size();

  using Clock = std::chrono::steady_clock;
  double calcTime = 0, plainTime = 0;
  float sink = 0;
  std::vector<PlainTerms> terms;
  CSlipCircleCalc calc(&item);
  // How near the plain factors come to the calculation's, as the middle of
  // their quotients: the plain loop leaves out the strength the soft layers
  // gain with depth and consolidation, so the deep circles stand apart.
  std::vector<double> quotients;
  for (const PlainCircle& c : circles) quotients.push_back(PlainBishop(profile, c, terms) / calc.CircleFactor(c.xc, c.yc, c.R));
  std::nth_element(quotients.begin(), quotients.begin() + quotients.size() / 2, quotients.end());
  state.counters["plain K/K"] = quotients[quotients.size() / 2];
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const PlainCircle& c : circles) sink += calc.CircleFactor(c.xc, c.yc, c.R);
    const auto t1 = Clock::now();
    for (const PlainCircle& c : circles) sink += PlainBishop(profile, c, terms);
    const auto t2 = Clock::now();
    calcTime += std::chrono::duration<double>(t1 - t0).count();
    plainTime += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(sink);
  const double n = double(state.iterations()) * double(circles.size());
  state.counters["us/circle"] = calcTime / n * 1e6;
  state.counters["plain us/circle"] = plainTime / n * 1e6;
  state.counters["slices/circle"] = double(slices) / double(circles.size());
  state.counters["ratio"] = plainTime > 0 ? calcTime / plainTime : 0;
}

BENCHMARK(BM_BishopCircle)->Unit(benchmark::kMillisecond);

}  // namespace
