// The slip-circle search of the default subgrade item by each stability
// method: one grid of centres, each with its radius search, over the
// centres around the embankment's critical region. Reports circles and
// slices per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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
// alone, and the same circles worked by a plain loop written here, which cuts
// its own slices (where the surface bends, the arc ends, meets a layer
// boundary, the water or a fill top, as the calculation cuts them) and then per slice
// its base corners and angles, the soil column's weight over the ground and
// the fill at both edges (dry above the water, saturated below it), the
// surcharges standing on it, the pore water, the base strength of its layer
// (a fill base below the water takes the saturated strength), each slice
// worked once; then the ordinary start and the Bishop passes to the same
// tolerance (the later ones on the first one's numerators), the last iterate
// being the factor, as the calculation takes them without a book. The plain loop knows the item's columns,
// surface and surcharges as the calculation reads them at the embankment's
// axis and keeps no lookups. It must give the calculation's factor (the
// benchmark fails when one differs by more than 1e-4, relative to factors
// above 1), so "ratio" (the
// calculation's whole circle over the plain loop's, both cutting their slices)
// is what the calculation spends on anything but that arithmetic. "circles
// sliced otherwise" counts the circles whose slices differ by more than 1 mm
// (a sliver the calculation keeps where the arc leaves the surface at a vertex).
namespace {

struct PlainSlice {
  float xa, xb, w;
  bool first;  // the first slice of its interval of the arc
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
    } else if (K < 10000) {
      ++unrecorded;
    }
    return K;
  }
  int SumSlices(float xc, float yc, float R, float xa, float xb, float& s, float& t) override {
    m_bIntervalStarts = true;
    return CSlipCircleCalc::SumSlices(xc, yc, R, xa, xb, s, t);
  }
  int SliceForces(float xc, float yc, float R, float xl, float xr, float w, float& s, float& t) override {
    m_now.slices.push_back(PlainSlice{xl, xr, w, m_bIntervalStarts});
    m_bIntervalStarts = false;
    return CSlipCircleCalc::SliceForces(xc, yc, R, xl, xr, w, s, t);
  }
  std::vector<PlainCircle> circles;
  long unrecorded = 0;  // circles with a factor whose slices could not be told apart

 private:
  PlainCircle m_now;
  bool m_bIntervalStarts = false;
};

// A strip load on the slices that stand wholly within [lo, hi].
struct PlainLoad {
  float x0, x1, q, lo, hi;
};
struct PlainProfile {
  std::vector<float> sx, sy;  // surface
  std::vector<SoilPropertyRec> up, down;
  std::vector<PlainLoad> loads;
  float hw = 0;
  bool leftward = false, toTotalStress = false;
  // Where the slices break: the ground layers' bottoms (levels, running on flat
  // from x0 to x1), the fill layers' tops, and the widest slice.
  std::vector<float> groundBottoms, fillLevels;
  float bottomsX0 = 0, bottomsX1 = 0, sliceWidth = 1;
};

// Surface height at x: side 1 the right-hand value at a vertical step, 0 the left one.
float PlainSurface(const PlainProfile& p, float x, int side) {
  const size_t n = p.sx.size();
  if (x < p.sx[0] || x > p.sx[n - 1]) return 0;
  for (size_t i = 1; i < n; ++i) {
    const float d = p.sx[i] - p.sx[i - 1];
    if (std::fabs(d) < 1e-5f && std::fabs(x - p.sx[i]) < 1e-5f) return side ? p.sy[i] : p.sy[i - 1];
    if (x <= p.sx[i] && d > 1e-5f) return p.sy[i - 1] + (p.sy[i] - p.sy[i - 1]) * (x - p.sx[i - 1]) / d;
  }
  return p.sy[n - 1];
}

void PlainBreak(std::vector<float>& list, float x) {
  for (float v : list)
    if (std::fabs(v - x) < 1e-5f) return;
  list.insert(std::upper_bound(list.begin(), list.end(), x), x);
}

// The slices of a circle: the arc is cut where the surface bends, at its own
// ends, where it meets a layer boundary or the water, where a fill layer's top
// meets the slopes; each stretch under the surface is cut into equal slices no
// wider than the slice width.
void PlainSlices(const PlainProfile& p, float xc, float yc, float R, std::vector<PlainSlice>& out) {
  out.clear();
  // The breaks' storage is kept from one circle to the next.
  static thread_local std::vector<float> br;
  br.assign(p.sx.begin(), p.sx.end());
  std::sort(br.begin(), br.end());
  PlainBreak(br, xc + R);
  PlainBreak(br, xc - R);
  // A level meets the lower half of the arc twice, where it reaches it at all.
  const auto arcAt = [&](float h, float x0, float x1) {
    if (h > yc || h < yc - R) return;
    const double dz = double(yc) - h, s = std::sqrt(std::max(double(R) * R - dz * dz, 0.0));
    for (double x : {xc - s, xc + s})
      if (x >= x0 && x <= x1) PlainBreak(br, static_cast<float>(x));
  };
  for (float z : p.groundBottoms) arcAt(-z, p.bottomsX0, p.bottomsX1);
  // A level under the outline (above the ground, or the water) where the arc
  // would cross it; the centre itself where the arc stays above it.
  const auto level = [&](float h) {
    if (yc < h) return false;
    const float d = R * R - (yc - h) * (yc - h);
    const float s = d < 0.000001f ? 0 : std::sqrt(d);
    for (float x : {xc + s, xc - s})
      if (h < PlainSurface(p, x, 0)) PlainBreak(br, x);
    return true;
  };
  if (level(0))
    for (float h : p.fillLevels)
      if (!level(h)) break;
  for (float h : p.fillLevels) {
    // The slopes at the level: the first rising and the last falling crossing.
    for (size_t i = 0; i + 1 < p.sx.size(); ++i)
      if (p.sy[i] < h && p.sy[i + 1] >= h) {
        PlainBreak(br, p.sx[i] + (p.sx[i + 1] - p.sx[i]) * (h - p.sy[i]) / (p.sy[i + 1] - p.sy[i]));
        break;
      }
    for (size_t i = p.sx.size() - 1; i > 0; --i)
      if (p.sy[i] < h && p.sy[i - 1] >= h) {
        PlainBreak(br, p.sx[i] + (p.sx[i - 1] - p.sx[i]) * (h - p.sy[i]) / (p.sy[i - 1] - p.sy[i]));
        break;
      }
  }
  level(p.hw);
  // Each stretch: the part where the arc lies under the surface line.
  for (size_t i = 0; i + 1 < br.size(); ++i) {
    const float x1 = br[i], x2 = br[i + 1];
    if (x1 < xc - R - 0.001f || x2 > xc + R + 0.001f) continue;
    const float y1 = PlainSurface(p, x1, 1), y2 = PlainSurface(p, x2, 0);
    // The line's crossings with the circle inside the stretch split it; a
    // piece counts where the arc runs under the line at its middle.
    const float dx = x2 - x1, dy = y2 - y1;
    const double ex = dx, ey = dy, fx = double(x1) - xc, fy = double(y1) - yc;
    const double a = ex * ex + ey * ey, b = 2 * (fx * ex + fy * ey), c = fx * fx + fy * fy - double(R) * R;
    float cut[4] = {x1, 0, 0, 0};
    int nc = 1;
    const double disc = b * b - 4 * a * c;
    if (a > 0 && disc > 0) {
      const double sq = std::sqrt(disc);
      for (double t : {(-b - sq) / (2 * a), (-b + sq) / (2 * a)})
        if (t > 0 && t < 1) cut[nc++] = static_cast<float>(x1 + t * ex);
    }
    cut[nc++] = x2;
    float xa = 0, xb = 0;
    bool any = false;
    for (int k = 0; k + 1 < nc; ++k) {
      const float m = (cut[k] + cut[k + 1]) / 2, q = R * R - (m - xc) * (m - xc);
      const float line = y1 + (dx != 0 ? dy * (m - x1) / dx : 0);
      if (q <= 0 || !(line > yc - std::sqrt(q))) continue;
      if (!any) xa = cut[k];
      xb = cut[k + 1];
      any = true;
    }
    if (!any) continue;
    xa = std::clamp(xa, xc - R, xc + R);
    xb = std::clamp(xb, xc - R, xc + R);
    if (xa <= xc - R + 1e-5f) xa = xc - R;
    if (xb >= xc + R - 1e-5f) xb = xc + R;
    if (!(xa < xb)) continue;
    const int n = std::max(1, static_cast<int>(std::ceil((xb - xa) / p.sliceWidth)));
    const float w = (xb - xa) / n;
    for (int k = 0; k < n; ++k) out.push_back(PlainSlice{xa + k * w, k == n - 1 ? xb : xa + k * w + w, w, k == 0});
  }
}

// Weight of the column from 0 to z of one stack (dry or saturated; with
// cohesion set its cohesion instead), the last row without end.
float PlainColumn(const std::vector<SoilPropertyRec>& rows, float z, bool wet, bool cohesion = false) {
  if (z <= 0) return 0;
  float sum = 0, start = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (std::fabs(z - start) < 1e-5f) break;
    const float thick = k + 1 == rows.size() ? 10000.0f : rows[k].m_fThick;
    const float g = cohesion ? rows[k].m_fC : wet ? rows[k].m_fGama1 : rows[k].m_fGama;
    if (z < start + thick) {
      sum += g * (z - start);
      break;
    }
    sum += g * thick;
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
  float W, Wb, c, phi, alpha, b, l;
  float E = 0;  // the end faces' cohesion the slice carries in the Bishop passes
  float sa = 0, ca = 0, tp = 0, R0 = 0;  // taken once for every pass
};

float PlainEdgeAngle(float x, float xc, float r) {
  const float q = (x - xc) / r;
  if (std::fabs(q) < 1 - 1e-5f) return std::asin(q);
  return x > xc ? 1.5707964f : -1.5707964f;
}

// A slice side on the arc: where it stands and the fill (q) and ground (g)
// columns above it, shared by the two slices that meet there.
struct PlainEdge {
  float t, x, y, q, g;  // t the side's angle from the downward vertical
};

PlainEdge PlainEdgeAt(const PlainProfile& p, const PlainCircle& k, float xe) {
  const float hw = p.hw, eps = 1e-5f;
  const float t = PlainEdgeAngle(xe, k.xc, k.R);
  // The side's corner as the calculation finds it, the angle turned to the x
  // axis in float: corners a last digit away move some factors by 2e-4.
  const float tx = t + 4.712389f;
  const float x = k.xc + k.R * std::cos(tx), y = k.yc + k.R * std::sin(tx);
  const auto I = [&](float h, bool wet) { return h > 0 ? PlainColumn(p.up, h, wet) : 0.0f; };
  const auto D = [&](float d, bool wet) { return d > 0 ? PlainColumn(p.down, d, wet) : 0.0f; };
  float q = 0, g = 0;
  const float h = PlainSurface(p, x, 1);
  if (y >= 0) {
    if (hw - h < eps) q = hw - y > eps ? I(h, false) - I(hw, false) + I(hw, true) - I(y, true) : I(h, false) - I(y, false);
    else q = I(h, true) - I(y, true);
  } else {
    if (hw - y > -eps && hw < eps) {
      q = I(h, false);
      g = D(-hw, false) + D(-y, true) - D(-hw, true);
    } else if (hw - y > -eps) {
      q = hw - h >= eps ? I(h, true) : I(h, false) - I(hw, false) + I(hw, true);
      g = D(-y, true);
    } else {
      q = I(h, false);
      g = D(-y, false);
    }
    if (h < 0) g -= D(-h, false);
  }
  return {t, x, y, q, g};
}

// A slice's terms from its two sides: weight, base water, base strength at the
// arc's midpoint, and the base's angle functions, each taken once.
PlainTerms PlainSliceTerms(const PlainProfile& p, const PlainCircle& k, const PlainSlice& s, const PlainEdge& ea,
                           const PlainEdge& eb) {
  const float hw = p.hw, eps = 1e-5f;
  float load = 0;
  for (const PlainLoad& l : p.loads) {
    if (ea.x < l.lo || ea.x > l.hi || eb.x < l.lo || eb.x > l.hi) continue;
    const float lo = std::max(ea.x, l.x0), hi = std::min(eb.x, l.x1);
    if (hi > lo) load += (hi - lo) * l.q;
  }
  const float W = (eb.x - ea.x) * (ea.g + eb.g) / 2 + (eb.x - ea.x) * (ea.q + eb.q) / 2 + load;
  float Uw = ((hw - ea.y) + (hw - eb.y)) * 10.0f * ((s.xb - s.xa) / 2);
  if (Uw < eps) Uw = 0;
  const float tm = (ea.t + eb.t) / 2;
  const float sm = std::sin(tm), cm = std::cos(tm);
  const float ym = k.yc - k.R * cm;
  PlainTerms t;
  t.c = t.phi = 0;
  if (PlainSurface(p, k.xc + k.R * sm, 1) >= ym) {
    if (ym > 0) {
      const SoilPropertyRec& row = PlainRow(p.up, ym);
      const bool dry = ym - hw >= eps;
      t.c = dry ? row.m_fC : row.m_fC1;
      t.phi = (dry ? row.m_fFai : row.m_fFai1) * 3.1415927f / 180;
    } else {
      const SoilPropertyRec& row = PlainRow(p.down, -ym);
      t.c = row.m_fC;
      t.phi = row.m_fFai * 3.1415927f / 180;
    }
  }
  t.W = W;
  t.Wb = W - Uw;
  t.alpha = p.leftward ? -tm : tm;
  t.sa = p.leftward ? -sm : sm, t.ca = cm, t.tp = std::tan(t.phi);
  t.b = s.w;
  t.l = k.R * (eb.t - ea.t);
  return t;
}

// The cohesion over the vertical face at an arc end x, from the centre's level up.
float PlainEndFace(const PlainProfile& p, float x, float yc) {
  const float s = PlainSurface(p, x, 1);
  if (yc > s) return 0;
  if (yc >= 0) return PlainColumn(p.up, s, false, true) - PlainColumn(p.up, yc, false, true);
  return PlainColumn(p.up, s, false, true) + PlainColumn(p.down, -yc, false, true);
}

// The ordinary start (the whole weight slides, the buoyant weight presses)
// and the Bishop passes (the later ones on the first one's numerators), all
// on the slices' terms worked once; the last iterate is the factor. A slice's
// angle functions, its ordinary resistance and the driving sum do not change
// with the trial factor: they are taken once, so a pass is one divisor and one
// division a slice.
float PlainBishop(const PlainProfile& p, const PlainCircle& k, std::vector<PlainTerms>& terms,
                  std::vector<float>& numer) {
  const float eps = 1e-5f;
  terms.clear();
  PlainEdge left{}, right{};
  float rightX = 0;
  for (const PlainSlice& s : k.slices) {
    left = !terms.empty() && s.xa == rightX ? right : PlainEdgeAt(p, k, s.xa);
    right = PlainEdgeAt(p, k, rightX = s.xb);
    terms.push_back(PlainSliceTerms(p, k, s, left, right));
  }
  // Each end face of the circle below the surface counts once: the ordinary
  // start adds it, the Bishop passes hand it to the first slice of the interval
  // of the arc that reaches that side.
  float endLeft = 0, endRight = 0;
  for (size_t i = 0; i < k.slices.size(); ++i) {
    if (!k.slices[i].first) continue;
    size_t last = i;
    while (last + 1 < k.slices.size() && !k.slices[last + 1].first) ++last;
    if (k.slices[i].xa <= k.xc - k.R + eps) {
      endLeft = PlainEndFace(p, k.xc - k.R, k.yc);
      terms[i].E += endLeft;
    }
    if (k.slices[last].xb >= k.xc + k.R - eps) {
      endRight = PlainEndFace(p, k.xc + k.R, k.yc);
      terms[i].E += endRight;
    }
  }
  float S0 = 0, T0 = endLeft + endRight, Sb = 0;
  for (PlainTerms& t : terms) {
    t.R0 = t.c * t.l + t.Wb * t.ca * t.tp;
    S0 += t.sa * t.W;
    T0 += t.R0;
    Sb += t.sa * t.Wb;
  }
  const float K0 = T0 < eps ? 0.0f : S0 <= eps ? 10001.0f : T0 / std::max(S0, eps);
  // The first Bishop pass: each slice's numerator, or its total-stress value
  // where the divisor vanishes (kept so in the later passes, with tan phi 0).
  numer.resize(terms.size());
  float T = 0;
  {
    const float F = std::max(K0, eps);
    for (size_t i = 0; i < terms.size(); ++i) {
      PlainTerms& t = terms[i];
      const float m0 = t.ca + t.sa * t.tp / F;
      float Nr = t.c * t.b + t.E;
      if (t.Wb >= eps) Nr += t.Wb * t.tp;
      const float Rt = t.R0 + t.E;
      if (std::fabs(m0) < eps) {
        T += Rt;
        numer[i] = Rt * (std::fabs(t.ca) < eps ? eps : t.ca);
        t.tp = 0;
        continue;
      }
      const float Ri = Nr / m0;
      if (p.toTotalStress && Ri - Rt < -eps) {
        T += Rt;
        numer[i] = Rt * m0;
        continue;
      }
      T += Ri;
      numer[i] = Nr;
    }
  }
  float next = T < eps ? 0.0f : Sb <= eps ? 10001.0f : T / std::max(Sb, eps);
  float K = next;
  if (0.01f * next > std::fabs(next - K0)) return K;
  for (int pass = 1; pass < 500; ++pass) {
    const float F = std::max(K, eps);
    T = 0;
    for (size_t i = 0; i < terms.size(); ++i) {
      const PlainTerms& t = terms[i];
      float m = t.ca + t.sa * t.tp / F;
      if (std::fabs(m) < eps) m = eps;
      T += numer[i] / m;
    }
    if (T < 0) T = 0;
    next = std::clamp(Sb >= eps ? T / Sb : 10001.0f, 0.0f, 10001.0f);
    const bool done = 0.01f * next > std::fabs(next - K);
    K = next;
    if (done) break;
  }
  return K;
}

// Arg 0 the default item (fill on three ground layers, the water a metre
// down); arg 1 the same embankment dry on two ground layers.
void BM_BishopCircle(benchmark::State& state) {
  CSoftSoilData item;
  if (state.range(0) == 1) {
    item.m_fWaterDepth = 200.0f;
    item.m_nGroundLayerCount = item.m_nGroundLayerCount2 = 2;
  }
  item.m_nStabMethod = 5;
  item.m_bStabConsolidation = 0;
  item.m_fCentreStep = 2.0f;
  item.m_fRadiusStep = 1.0f;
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
  {
    float z = 0;
    for (int k = 0; k < std::clamp(item.m_nGroundLayerCount, 0, kMaxSoilLayers); ++k)
      profile.groundBottoms.push_back(z += item.m_aGroundLayers[k].m_fBoreThick[0]);
    profile.bottomsX0 = item.m_fBoreholeX[0] - 100;
    profile.bottomsX1 = item.m_fBoreholeX[std::clamp(item.m_nBoreholeCount, 1, kMaxBoreholes) - 1] + 100;
    float h = 0;
    for (int k = 0; k + 1 < std::clamp(item.m_nEmbLayerCount, 0, kMaxSoilLayers); ++k)
      profile.fillLevels.push_back(h += item.m_aEmbLayers[k].m_fThick);
    profile.sliceWidth = item.m_fSliceWidth > 1e-5f ? item.m_fSliceWidth : 0.5f;
  }
  profile.leftward = recorder.m_nSlideDir == 1;
  profile.toTotalStress = item.m_bToTotalStress != 0;
  {
    const float e0 = item.SlopeWidth(), e1 = e0 + item.m_fTopWidth, eR = e1 + item.SlopeWidthRight();
    for (int i = 0; i < std::clamp(item.m_nSurchargeCount, 0, kMaxSurcharges); ++i) {
      const SurchargeRec& s = item.m_aSurcharges[i];
      if (s.m_bStability)
        profile.loads.push_back({e0 + s.m_fOffset, e0 + s.m_fOffset + s.m_fWidth, s.m_fValue, 0.0f, eR});
    }
    if (item.m_bSurchargePreload && item.m_bPreloadActive) {
      const float c0 = item.SlopeWidth() + item.m_fLeftOffset, c1 = c0 + item.m_fTopWidth;
      const float w = std::min(item.m_fPreloadWidth, item.m_fTopWidth);
      const float s0 = c0 + (item.m_fTopWidth - item.m_fPreloadWidth) / 2;
      profile.loads.push_back({s0, s0 + w, item.m_fPreloadQ, c0, c1});
    }
  }
  const std::vector<PlainCircle>& circles = recorder.circles;
  size_t slices = 0;
  for (const PlainCircle& c : circles) slices += c.slices.size();

  using Clock = std::chrono::steady_clock;
  double calcTime = 0, plainTime = 0;
  float sink = 0;
  std::vector<PlainTerms> terms;
  std::vector<float> numer;
  CSlipCircleCalc calc(&item);
  // The plain loop must cut the calculation's slices and find its factor on
  // every circle (to 1e-4 of the factor where it is above 1).
  double worst = 0;
  size_t sliceMismatches = 0;
  PlainCircle own;
  for (const PlainCircle& c : circles) {
    own.xc = c.xc, own.yc = c.yc, own.R = c.R;
    PlainSlices(profile, c.xc, c.yc, c.R, own.slices);
    bool same = own.slices.size() == c.slices.size();
    for (size_t i = 0; same && i < c.slices.size(); ++i)
      same = std::fabs(own.slices[i].xa - c.slices[i].xa) < 1e-3f && std::fabs(own.slices[i].xb - c.slices[i].xb) < 1e-3f &&
             own.slices[i].first == c.slices[i].first;
    if (!same) ++sliceMismatches;
    const double plain = PlainBishop(profile, own, terms, numer), K = calc.CircleFactor(c.xc, c.yc, c.R);
    worst = std::max(worst, std::fabs(plain - K) / std::max(1.0, std::fabs(K)));
  }
  state.counters["largest difference"] = worst;
  state.counters["circles sliced otherwise"] = double(sliceMismatches);
  if (worst > 1e-4) {
    char text[128];
    std::snprintf(text, sizeof text, "the plain loop's factors differ from the calculation's by up to %.6f", worst);
    state.SkipWithError(text);
    return;
  }
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const PlainCircle& c : circles) sink += calc.CircleFactor(c.xc, c.yc, c.R);
    const auto t1 = Clock::now();
    for (const PlainCircle& c : circles) {
      own.xc = c.xc, own.yc = c.yc, own.R = c.R;
      PlainSlices(profile, c.xc, c.yc, c.R, own.slices);
      sink += PlainBishop(profile, own, terms, numer);
    }
    const auto t2 = Clock::now();
    calcTime += std::chrono::duration<double>(t1 - t0).count();
    plainTime += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(sink);
  const double n = double(state.iterations()) * double(circles.size());
  state.counters["circles"] = double(circles.size());
  state.counters["circles not compared"] = double(recorder.unrecorded);
  state.counters["us/circle"] = calcTime / n * 1e6;
  state.counters["plain us/circle"] = plainTime / n * 1e6;
  state.counters["slices/circle"] = double(slices) / double(circles.size());
  state.counters["ratio"] = plainTime > 0 ? calcTime / plainTime : 0;
}

BENCHMARK(BM_BishopCircle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
