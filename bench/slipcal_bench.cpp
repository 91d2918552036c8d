// Slope calculation: the circle search of the default uniform-layer item by
// Bishop, one Bishop circle beside a plain loop of the same arithmetic, the
// polyline Morgenstern-Price search, the residual thrust of a twenty-slice
// profile, and the whole calculation of each shipped example item.
#include <benchmark/benchmark.h>

#if __has_include("calc/SlipcalCalc.h")
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "bench_work.h"
#include "calc/SlipcalCalc.h"
#include "calc/tests/observed_run.h"
#include "calc/column_replay.h"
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
  e.m_pStopSearch = nullptr;
  long surfaces = 0, slices = 0;
  for (auto _ : state) {
    // The item's range of centres, as the calculation searches it, refined.
    float x = 0, y = 0, rr = 0;
    int sideX, sideY;
    e.SearchYuanHu_QuYu(d.m_fSouXMin, d.m_fSouYMin, d.m_fSouXMax, d.m_fSouYMax, &x, &y, &rr, &sideX, &sideY);
    e.ReduceStepSearch(&x, &y, &rr);
    const slipcal::CircleSearchResult& r = e.m_SearchResult;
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
  d.m_nZheXianFangFa = 0;
  long trials = 0, passes = 0;
  for (auto _ : state) {
    const slipcal::PolylineSearchResult r = slipcal::SearchPolyline(d, 3, nullptr, nullptr, {10, 10});
    trials += r.trials;
    passes += r.localSteps;
    benchmark::DoNotOptimize(r.F);
  }
  state.counters["trials/s"] = benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kIsRate);
  state.counters["passes/s"] = benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsRate);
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
  d.m_fShengYuK = 1.2f, d.m_nAnQuanFangFa = 0;
  // Each evaluation makes its own engines, as every evaluation of the program does.
  for (auto _ : state) benchmark::DoNotOptimize(slipcal::Get_ShengYuXiaHuaLi_DengHou(&d));
  benchmark::DoNotOptimize(y);
}
BENCHMARK(BM_ResidualThrustTwentySlices);

namespace {

// A dry uniform-layer slope without loads or strips, as a plain loop reads it:
// the ground polyline (level beyond both ends) and the two stacks of layers
// (thickness, unit weight, cohesion, friction angle in degrees), the last of
// each without end.
struct PlainLayer {
  float h, g, c, f;
  float t = std::tan(f / 57.2957763671875f);  // of the friction angle
};
// A strip surcharge on a ground segment from X0 to X1 (length L along it):
// from d along the segment over w, intensity q1 to q2, direction th.
struct PlainSurcharge {
  float X0, X1, L, d, w, q1, q2, th;
};
struct PlainSlope {
  std::vector<float> gx, gy;
  std::vector<PlainLayer> up, lo;
  std::vector<PlainSurcharge> loads;
  float w = 1, D = 1;
};

PlainSlope ReadPlainSlope(CSlipcalData_DengHou& d) {
  PlainSlope p;
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = d.GetPoMianPoints(px, py);
  p.gx.assign(px, px + n), p.gy.assign(py, py + n);
  for (int i = 0; i < d.m_nShangCengShu; ++i) {
    const CWDTuCeng& t = d.m_ShangCeng[i];
    p.up.push_back({t.m_fHouDu, t.m_fZhongDu, t.m_fC, t.m_fFai});
  }
  for (int i = 0; i < d.m_nXiaCengShu; ++i) {
    const CWDTuCeng& t = d.m_XiaCeng[i];
    p.lo.push_back({t.m_fHouDu, t.m_fZhongDu, t.m_fC, t.m_fFai});
  }
  float X0 = 0;
  for (int i = 0; i < d.m_nPoXianShu; ++i) {
    const CWDPoXian& g = d.m_PoXian[i];
    const float L = std::hypot(g.m_fDx, g.m_fDy);
    for (int k = 0; k < g.m_nChaoZaiShu && g.m_fDx >= 0.0001f; ++k) {
      const CWDChaoZai& q = g.m_ChaoZai[k];
      p.loads.push_back({X0, X0 + g.m_fDx, L, q.m_fJuLi, std::max(std::min(q.m_fKuanDu, L), 0.001f), q.m_fQ1, q.m_fQ2,
                         q.m_fJiaoDu * 3.14159265f / 180.0f});
    }
    X0 += g.m_fDx;
  }
  p.w = std::max(d.m_fTuTiaoKuan, 0.001f);
  p.D = d.m_fAnQuanXiShuChuShu;
  return p;
}

// The ground's height at x: a tenth of a millimetre past a segment's end
// still reads that segment from below (upper 0), and only inside it from above.
float PlainGround(const PlainSlope& p, float x, int upper) {
  const size_t n = p.gx.size();
  if (x < p.gx[1] - 0.0001f) return p.gy[1];
  if (x > p.gx[n - 2] + 0.0001f) return p.gy[n - 2];
  const float d = upper ? -0.0001f : 0.0001f;
  for (size_t k = 1; k + 2 < n; ++k)
    if (x >= p.gx[k] - d && x <= p.gx[k + 1] + d) {
      if (std::fabs(p.gx[k + 1] - p.gx[k]) < 1e-5f) return p.gy[k];
      return p.gy[k] + (p.gy[k + 1] - p.gy[k]) * (x - p.gx[k]) / (p.gx[k + 1] - p.gx[k]);
    }
  for (size_t k = 1; k < n; ++k)
    if (x <= p.gx[k]) return p.gy[k - 1] + (p.gy[k] - p.gy[k - 1]) * (x - p.gx[k - 1]) / (p.gx[k] - p.gx[k - 1]);
  return p.gy.back();
}

// The weight (or, with &PlainLayer::c, the cohesion) of a stack from its top down to depth z.
float PlainDepthWeight(const std::vector<PlainLayer>& t, float z, float PlainLayer::*v = &PlainLayer::g) {
  if (z <= 0) return 0;
  float total = 0, s = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const float h = i + 1 == t.size() ? 10000.0f : t[i].h;
    if (std::fabs(z - s) < 1e-5f) return total;
    if (z > s && z < s + h) return total + (z - s) * (t[i].*v);
    total += h * (t[i].*v);
    s += t[i].h;
  }
  return total;
}

// The soil column standing on (x, y): the upper stack counts up from the
// origin level, the lower one down from it.
float PlainColumn(const PlainSlope& p, float x, float y, int upper) {
  const float s = PlainGround(p, x, upper);
  if (s <= y) return 0;
  if (y >= 0) return PlainDepthWeight(p.up, s) - PlainDepthWeight(p.up, y);
  return PlainDepthWeight(p.up, s) + PlainDepthWeight(p.lo, -y);
}

// The cohesion along a vertical side from (x, y) up to the lower of the
// ground's two readings at x: what the side resists with.
float PlainSideCohesion(const PlainSlope& p, float x, float y) {
  const float s = std::min(PlainGround(p, x, 1), PlainGround(p, x, 0));
  const auto c = &PlainLayer::c;
  if (y >= 0) return PlainDepthWeight(p.up, s, c) - PlainDepthWeight(p.up, y, c);
  return PlainDepthWeight(p.up, s, c) + PlainDepthWeight(p.lo, -y, c);
}

const PlainLayer& PlainLayerAt(const PlainSlope& p, float y) {
  const std::vector<PlainLayer>& t = y > 0 ? p.up : p.lo;
  const float d = std::fabs(y);
  float s = 0;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (std::fabs(d - s) < 1e-5f || (d > s && d < s + t[i].h)) return t[i];
    s += t[i].h;
  }
  return t.back();
}

// The whole circle plainly: its breaks (the ground's vertices, the circle's
// sides, where the arc meets a layer boundary, where a boundary above the
// origin comes out of the slope), the part of each stretch where the arc runs
// under the ground, that part cut into equal slices no wider than the slice
// width, each slice's weight from the columns at its corners and its strength
// at the arc's midpoint, the cohesion along the closing vertical sides; then the
// ordinary start and the simplified Bishop passes to the 1 % test.
struct PlainSliceTerms {
  float T, R0, N, sa, ca, st;
  float kept;  // the first Bishop pass's resistance times its divisor
};
float PlainCircle(const PlainSlope& p, float xc, float yc, float r, std::vector<float>& br,
                  std::vector<PlainSliceTerms>& terms) {
  br.assign(p.gx.begin(), p.gx.end());
  std::sort(br.begin(), br.end());
  const auto add = [&](float x) {
    for (float v : br)
      if (std::fabs(v - x) < 0.00099f) return;
    br.insert(std::upper_bound(br.begin(), br.end(), x), x);
  };
  add(xc - r), add(xc + r);
  const auto half = [&](float y) {
    const float q = r * r - (yc - y) * (yc - y);
    return q < 1e-5f ? 0.0f : std::sqrt(q);
  };
  // The lists' storage is kept from one circle to the next.
  static thread_local std::vector<float> found, tops, levels;
  found.clear(), tops.clear(), levels.assign(1, 0.0f);
  float level = 0;
  for (const PlainLayer& t : p.lo)
    if (level -= t.h; yc - r <= level) found.push_back(xc - half(level)), found.push_back(xc + half(level));
  level = 0;
  for (const PlainLayer& t : p.up) tops.push_back(level += t.h);
  levels.insert(levels.end(), tops.begin(), tops.end());
  for (float y : levels) {
    if (yc - r > y) continue;
    if (yc < y) break;
    const float dx = half(y);
    if (PlainGround(p, xc + dx, 1) > y) found.push_back(xc + dx);
    if (PlainGround(p, xc - dx, 1) > y) found.push_back(xc - dx);
  }
  for (float y : tops)
    for (size_t k = 1; k + 2 < p.gx.size(); ++k) {
      const float y1 = p.gy[k], y2 = p.gy[k + 1];
      if ((y1 - y) * (y2 - y) > 0 || y1 == y2) continue;
      found.push_back(p.gx[k] + (p.gx[k + 1] - p.gx[k]) * (y - y1) / (y2 - y1));
    }
  for (float x : found) add(x);
  // The pieces under the ground; a circle that leaves the toe outside cuts
  // only the ground in front of it.
  const float toe = std::hypot(xc, yc);
  const float a1 = std::atan2(p.gy[2] - p.gy[1], p.gx[2] - p.gx[1]), a2 = std::atan2(yc, xc);
  const bool rightOfToe = a2 > a1 + (3.14159265f - a1) / 2;
  terms.clear();
  float ends = 0;
  for (size_t j = 0; j + 1 < br.size(); ++j) {
    const float x1 = br[j], x2 = br[j + 1];
    if (x1 > xc + r + 0.001f || x2 > xc + r + 0.001f) break;
    if (x1 < xc - r - 0.001f) continue;
    const float y1 = PlainGround(p, x1, 1), y2 = PlainGround(p, x2, 0);
    // The ground line's crossings with the circle split the stretch; a part
    // counts where the line runs above the lower arc at its middle.
    const double ex = x2 - x1, ey = y2 - y1, fx = double(x1) - xc, fy = double(y1) - yc;
    const double qa = ex * ex + ey * ey, qb = 2 * (fx * ex + fy * ey), qc = fx * fx + fy * fy - double(r) * r;
    float cut[4] = {x1, 0, 0, 0};
    int nc = 1;
    const double disc = qb * qb - 4 * qa * qc;
    if (qa > 0 && disc > 0)
      for (double t : {(-qb - std::sqrt(disc)) / (2 * qa), (-qb + std::sqrt(disc)) / (2 * qa)})
        if (t > 0 && t < 1) cut[nc++] = static_cast<float>(x1 + t * ex);
    cut[nc++] = x2;
    float xa = 0, xb = 0;
    bool any = false;
    for (int k = 0; k + 1 < nc; ++k) {
      const float m = (cut[k] + cut[k + 1]) / 2, q = r * r - (m - xc) * (m - xc);
      const float line = y1 + (ex != 0 ? float(ey) * (m - x1) / float(ex) : 0.0f);
      if (q <= 0 || !(line > yc - std::sqrt(q))) continue;
      if (!any) xa = cut[k];
      xb = cut[k + 1];
      any = true;
    }
    if (!any) continue;
    xa = std::clamp(xa, xc - r, xc + r), xb = std::clamp(xb, xc - r, xc + r);
    if (r < toe + 0.001f && xa < 0.0f && (rightOfToe ? toe - 0.001f > r : xb < 0.0f)) continue;
    if (std::fabs(xa - xb) < 0.001f || xb <= xc - r + 1e-5f || xa >= xc + r - 1e-5f) continue;
    // A slice's soil from the columns just inside its corners; a ground below
    // the origin level leaves out the column between it and that level.
    const auto weight = [&](float x1, float y1, float x2, float y2) {
      float l = PlainColumn(p, x1 + 0.0001f, y1, 1);
      const float h1 = PlainGround(p, x1, 1);
      if (h1 < 0.0f && y1 < h1) l -= PlainColumn(p, x1 + 0.0001f, h1 - 0.0001f, 1);
      float u = PlainColumn(p, x2 - 0.0001f, y2, 0);
      const float h2 = PlainGround(p, x2, 0);
      if (h2 < 0.0f && y2 < h2) u -= PlainColumn(p, x2 - 0.0001f, h2 - 0.0001f, 0);
      return (x2 - x1) * (l + u) / 2.0f;
    };
    if (xa <= xc - r + 1e-5f) ends += PlainSideCohesion(p, xc - r, yc);
    if (xb >= xc + r - 1e-5f) ends += PlainSideCohesion(p, xc + r, yc);
    const int n = std::max(1, static_cast<int>(std::ceil((xb - xa) / p.w)));
    // A side inside the arc is the one the slice before it ends on: its angle
    // and corner are taken once for both.
    float lastX = NAN, lastT = 0, lastCx = 0, lastCy = 0;
    for (int i = 0; i < n; ++i) {
      const float sx1 = i == 0 ? xa : xa + (xb - xa) * i / n, sx2 = i + 1 == n ? xb : xa + (xb - xa) * (i + 1) / n;
      // A surcharge loads a slice that stands wholly on its segment, over
      // the part of its strip above the slice.
      float qx = 0, qy = 0;
      for (const PlainSurcharge& q : p.loads) {
        if (sx1 < q.X0 - 0.0001f || sx1 > q.X1 + 0.0001f || sx2 < q.X0 - 0.0001f || sx2 > q.X1 + 0.0001f) continue;
        const auto along = [&](float x) {
          if (std::fabs(x - q.X0) < 0.001f) x = q.X0;
          if (std::fabs(x - q.X1) < 0.001f) x = q.X1;
          return (x - q.X0) / (q.X1 - q.X0) * q.L;
        };
        const float lo = std::max(q.d, along(sx1)), hi = std::min(q.d + q.w, along(sx2));
        if (hi <= lo) continue;
        const float qa = q.q1 + (q.q2 - q.q1) * (lo - q.d) / q.w, qb = q.q1 + (q.q2 - q.q1) * (hi - q.d) / q.w;
        qx += (hi - lo) * (qa + qb) / 2.0f * std::cos(q.th);
        qy += -(hi - lo) * (qa + qb) / 2.0f * std::sin(q.th);
      }
      // The soil is weighed between the corners as the base's end angles
      // give them back, turned to the x axis in float.
      const float q1 = (sx1 - xc) / r, q2 = (sx2 - xc) / r;
      float t1, c1x, c1y;
      if (sx1 == lastX && std::fabs(q1) <= 0.99999f) {
        t1 = lastT, c1x = lastCx, c1y = lastCy;
      } else {
        t1 = q1 < -0.99999f ? -1.5707963f : std::asin(std::min(q1, 1.0f));
        const float u1 = t1 + 1.5f * 3.14159265f;
        c1x = xc + r * std::cos(u1), c1y = yc + r * std::sin(u1);
      }
      const float t2 = q2 > 0.99999f ? 1.5707963f : std::asin(std::max(q2, -1.0f));
      const float u2 = t2 + 1.5f * 3.14159265f;
      const float c2x = xc + r * std::cos(u2), c2y = yc + r * std::sin(u2);
      lastX = sx2, lastT = t2, lastCx = c2x, lastCy = c2y;
      const float W = weight(c1x, c1y, c2x, c2y) + qy;
      const float a = 0.5f * (t1 + t2), l = r * (t2 - t1), sa = std::sin(a), ca = std::cos(a);
      const PlainLayer& soil = PlainLayerAt(p, yc - r * ca);
      const float st = soil.t;
      // The surcharge's horizontal part by its moment about the centre, from the ground's middle height.
      const float Hm = (yc - 0.5f * (PlainGround(p, sx1, 1) + PlainGround(p, sx2, 0))) * qx / r;
      terms.push_back({W * sa - Hm, soil.c * l + std::max(W * ca + Hm * sa, 0.0f) * st,
                       soil.c * (sx2 - sx1) + std::max(W, 0.0f) * st, sa, ca, st, 0.0f});
    }
  }
  if (terms.empty()) return slipcal::kNoSliding;
  const auto factor = [&](double resist, double slide) {
    resist += ends;
    if (slide < 1e-5) return slipcal::kNoSliding;
    const float D = p.D <= 0.00001f ? 0.0001f : p.D;
    return static_cast<float>(std::clamp(resist / slide / D, 0.0, double(slipcal::kNoSliding)));
  };
  double resist = 0, slide = 0;
  for (const PlainSliceTerms& t : terms) resist += std::max(t.R0, 0.0f), slide += t.T;
  const float K0 = factor(resist, slide);
  if (K0 >= slipcal::kNoResult) return K0;
  float F = K0, K = K0;
  for (int i = 1; i <= 500; ++i) {
    const float Kt = std::max(F, 1e-5f);
    resist = 0;
    // The first pass divides each base's numerator and keeps it times its
    // divisor; the later ones divide what was kept by their own divisor, as
    // the calculation does.
    for (PlainSliceTerms& t : terms) {
      float m = t.ca + t.sa * t.st / Kt;
      if (std::fabs(m) < 1e-5f) m = 1e-5f;
      if (i == 1) {
        const float R = t.N / m;
        t.kept = R * m;
        resist += std::max(R, 0.0f);
      } else {
        resist += std::max(t.kept / m, 0.0f);
      }
    }
    K = factor(resist, slide);
    const float d = std::fabs(K - F);
    F = K;
    if (d < 0.01f * K || d < 0.01f) break;
  }
  return K;
}

}  // namespace

// One simplified Bishop circle of a dry uniform-layer slope without loads or
// strips, over the circles of the search range the search keeps: "us/circle"
// the calculation's whole circle (slices built and passes), "plain us/circle"
// a plain loop that builds the same slices and takes the same passes,
// "ratio" the one beside the other; "build us/circle" what building the
// slices takes of the calculation's circle, "same" 1 when every plain factor
// is the calculation's to the last digit. Arg 0 the default item, arg 1 a
// benched slope on layers of their own. The benchmark fails when a plain
// factor stands more than 1e-4 from the calculation's on any circle: its
// ratio would compare different arithmetic.
static void BM_SlipcalBishopCircle(benchmark::State& state) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 0;  // the plain loop has no strips
  if (state.range(0) == 1) {
    d.m_nPoXianShu = 4;
    const float seg[4][2] = {{8, 6}, {4, 0}, {10, 7}, {12, 0}};
    for (int i = 0; i < 4; ++i) d.m_PoXian[i].m_fDx = seg[i][0], d.m_PoXian[i].m_fDy = seg[i][1], d.m_PoXian[i].m_nChaoZaiShu = 0;
    d.m_nShangCengShu = 3, d.m_nXiaCengShu = 3;
    const float up[3][4] = {{5, 19.5f, 18, 22}, {4, 18, 8, 28}, {50, 17, 12, 20}};
    const float lo[3][4] = {{3, 19, 25, 15}, {6, 20, 5, 32}, {40, 21, 30, 26}};
    for (int i = 0; i < 3; ++i) {
      d.m_ShangCeng[i].m_fHouDu = up[i][0], d.m_ShangCeng[i].m_fZhongDu = up[i][1];
      d.m_ShangCeng[i].m_fC = up[i][2], d.m_ShangCeng[i].m_fFai = up[i][3];
      d.m_XiaCeng[i].m_fHouDu = lo[i][0], d.m_XiaCeng[i].m_fZhongDu = lo[i][1];
      d.m_XiaCeng[i].m_fC = lo[i][2], d.m_XiaCeng[i].m_fFai = lo[i][3];
    }
  }
  d.Prepare();
  slipcal::CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  d.m_nYuanHuMuBiao = 0;  // the circles of a search: shallow arcs are turned away
  if (d.m_nJinDaiShu != 0 || e.DamRules() || d.m_bKaoLvShui || d.m_nLieDu > 0 || e.m_nFanXiang) {
    state.SkipWithError("the plain loop knows no strips, water, seismic force or dam rules");
    return;
  }
  const PlainSlope plain = ReadPlainSlope(d);
  struct Circle {
    float xc, yc, r;
  };
  std::vector<Circle> circles;
  std::vector<float> br;
  std::vector<PlainSliceTerms> terms;
  size_t slices = 0;
  int same = 1;
  double worst = 0;
  const int steps = 8;
  for (int ix = 0; ix <= steps; ++ix)
    for (int iy = 0; iy <= steps; ++iy)
      for (int ir = 0; ir <= steps; ++ir) {
        const float xc = d.m_fSouXMin + (d.m_fSouXMax - d.m_fSouXMin) * ix / steps,
                    yc = d.m_fSouYMin + (d.m_fSouYMax - d.m_fSouYMin) * iy / steps,
                    r = d.m_fBanJingMin + (d.m_fBanJingMax - d.m_fBanJingMin) * ir / steps;
        // A circle the search rejects (too shallow) or that finds no factor has no passes to compare.
        const float K = e.Cal_AQXS(xc, yc, r);
        if (K >= slipcal::kNoResult || K == slipcal::kRejected) continue;
        circles.push_back({xc, yc, r});
        slices += e.m_vecTiao.size();  // the working slices: the book's records are made only for a book
        const float k = PlainCircle(plain, xc, yc, r, br, terms);
        same &= k == K;
        worst = std::max(worst, std::fabs(double(k) - double(K)) / std::max(1.0, std::fabs(double(K))));
      }
  state.counters["largest difference"] = worst;
  if (circles.empty()) {
    state.SkipWithError("no circle to compare");
    return;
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
    for (const Circle& c : circles) sink += e.Cal_AQXS(c.xc, c.yc, c.r);
    const auto t1 = Clock::now();
    for (const Circle& c : circles) sink += static_cast<float>(e.BuildSlices(c.xc, c.yc, c.r).size());
    const auto t2 = Clock::now();
    for (const Circle& c : circles) sink += PlainCircle(plain, c.xc, c.yc, c.r, br, terms);
    const auto t3 = Clock::now();
    wholeTime += std::chrono::duration<double>(t1 - t0).count();
    buildTime += std::chrono::duration<double>(t2 - t1).count();
    plainTime += std::chrono::duration<double>(t3 - t2).count();
  }
  benchmark::DoNotOptimize(sink);
  const double n = double(state.iterations()) * double(circles.size());
  state.counters["circles"] = double(circles.size());
  state.counters["slices/circle"] = double(slices) / double(circles.size());
  state.counters["us/circle"] = wholeTime / n * 1e6;
  state.counters["plain us/circle"] = plainTime / n * 1e6;
  state.counters["build us/circle"] = buildTime / n * 1e6;
  state.counters["ratio"] = plainTime > 0 ? wholeTime / plainTime : 0;
  state.counters["same"] = same;
}
BENCHMARK(BM_SlipcalBishopCircle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace {

// The force and moment balances of a polyline's slices marched plainly from
// the left end without interslice shear, and the same secant on the factor
// from 1.5, as the calculation's force and moment methods run them.
struct PlainMarch {
  double En, moment;
};
PlainMarch PlainRun(const std::vector<slipcal::Slice>& s, double F, double mx, double my) {
  double En = 0, R = 0, D = 0;
  for (const slipcal::Slice& q : s) {
    const double a = std::atan2(q.y2 - q.y1, q.x2 - q.x1), l = std::hypot(q.x2 - q.x1, q.y2 - q.y1),
                 t = std::tan(double(q.fai));
    const double b = std::max(double(q.x2 - q.x1), 1e-9), Ub = double(q.U) * l / b;
    const double ca = std::cos(a), sa = std::sin(a);
    const double Wv = q.W + q.J * std::sin(q.thJ), Qx = q.Q - q.Hs - q.Pwx + q.J * std::cos(q.thJ);
    // The base's vertical balance, its divisor bounded below and the base
    // never pressed less than its water pushes, as the calculation bounds them.
    double m = ca + t / F * sa;
    if (std::fabs(m) < 0.00001) m = 0.00001;
    m = std::max(m, 0.2);
    const double N = std::max((Wv - (q.c * l + q.Jr - Ub * t) * sa / F) / m, Ub);
    const double S = q.c * l + q.Jr + (N - Ub < 0.00001 ? 0.0 : (N - Ub) * t);
    En += S * ca / F - N * sa - Qx;
    const double xm = 0.5 * (q.x1 + q.x2), ym = 0.5 * (q.y1 + q.y2);
    R += S * ((xm - mx) * sa - (ym - my) * ca);
    D += Wv * (xm - mx) - N * ((xm - mx) * ca + (ym - my) * sa) + q.Q * (my - q.yQa) +
         q.J * std::cos(q.thJ) * (my - ym) - q.Hs * (my - q.yHs) - q.Pwx * (my - q.yPw) + q.Ms;
  }
  return {En, F * D - R};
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
  std::vector<slipcal::CHuaMian_ZheXian> lines;
  for (int ix = 0; ix <= 4; ++ix)
    for (int ir = 0; ir <= 6; ++ir) {
      const float xc = d.m_fSouXMin + (d.m_fSouXMax - d.m_fSouXMin) * ix / 4, yc = d.m_fSouYMax,
                  r = d.m_fBanJingMin + (d.m_fBanJingMax - d.m_fBanJingMin) * ir / 6;
      slipcal::CHuaMian arc;
      if (!slipcal::CHuaMian::FromArc(d, xc, yc, r, 8, &arc)) continue;
      slipcal::CHuaMian_ZheXian h(d);
      h.Bind(e);
      h.SetPoints(arc.xs, arc.ys);
      Surface sf{h.Slices(e), 0, 0};
      if (sf.slices.empty()) continue;
      h.MomentCentre(&sf.mx, &sf.my);
      surfaces.push_back(std::move(sf));
      lines.push_back(h);
    }
  if (surfaces.empty()) {
    state.SkipWithError("no surface");
    return;
  }
  // Each surface's solution holds its slices and moment centre, as a surface
  // cut on its engine holds them, so that one balance's own solve runs on them.
  std::vector<slipcal::CHuaMian> held(surfaces.size());
  for (size_t i = 0; i < surfaces.size(); ++i) {
    slipcal::CHuaMian::SolveState& v = held[i].m_Solve;
    v.s = surfaces[i].slices, v.mx = surfaces[i].mx, v.my = surfaces[i].my, v.method = method;
  }
  auto calc = [&](const Surface& sf) {
    const slipcal::CHuaMian& h = held[size_t(&sf - surfaces.data())];
    float F = 0;
    const int ok = method == 1 ? h.SolveForceK(0.0f, 1.5f, &F) : h.SolveMomentK(0.0f, 1.5f, &F);
    return ok ? F : slipcal::kNoSliding;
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
    for (const slipcal::CHuaMian_ZheXian& h : lines) sink += float(e.BuildSlices(h).size());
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
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    canvas.Write_Tables();
    slipcal::CalcOutcome out;
    const int code = slipcal::RunObserved(&d, fp, nullptr, nullptr, &out, 0, &canvas);
    if (fp) std::fclose(fp);
    if constexpr (std::is_same_v<Item, CSlipcalData_FuZa>) d.FreeCalcStorage();
    if (code != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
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

// The complex-layer example's column lookups, in the order its one-core run
// makes them, replayed on the cache's keys alone: the serial part of a search
// that shares its circles among threads. "ns/lookup" is the replay's cost;
// every answer, the counts and the kept keys must be the cache's, else the
// run is an error.
static void BM_SlipcalComplexColumnKeyReplay(benchmark::State& state) {
  bench::BenchWork work;
  CSlipcalData_FuZa item;
  std::string path = kSlipcalExamples + "&WD_0003.DAT";
  if (!work.Ok() || item.LoadData(path.data()) != 1) {
    state.SkipWithError("the example item was not read");
    return;
  }
  item.SetFileName("&WD_0003");
  struct Lookup {
    float x, tolerance, key;
  };
  std::vector<Lookup> lookups;
  G_TuCengColumnCache.TellLookups([&](float x, float t, float key) { lookups.push_back({x, t, key}); });
  item.m_bPrepared = 0;
  item.Prepare();
  FILE* fp = std::tmpfile();
  slipcal::CalcOutcome out;
  const int code = item.ValidateData() && slipcal::CheckCalcInput(item).empty()
                       ? slipcal::RunObserved(&item, fp, nullptr, nullptr, &out)
                       : 0;
  if (fp) std::fclose(fp);
  G_TuCengColumnCache.TellLookups({});
  if (code != 1) {
    state.SkipWithError("the calculation stopped");
    return;
  }
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  long differ = 0;
  slipcal::ColumnKeyReplay replay;
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    replay.Clear();
    differ = 0;
    for (const Lookup& l : lookups) {
      const float answer = replay.Ask(l.x, l.tolerance);
      differ += std::isnan(l.key) ? !std::isnan(answer) : bits(answer) != bits(l.key);
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  bool same = differ == 0 && !replay.Lost() && replay.StoreCount() == G_TuCengColumnCache.StoreCount() &&
              replay.HitCount() == G_TuCengColumnCache.HitCount() &&
              size_t(replay.Size()) == G_TuCengColumnCache.Size();
  for (int i = 0; same && i < replay.Size(); ++i) same = bits(replay.KeyAt(i)) == bits(G_TuCengColumnCache.KeyAt(i));
  if (!same) state.SkipWithError("the keys answered otherwise than the cache");
  state.counters["lookups"] = double(lookups.size());
  state.counters["ns/lookup"] = seconds * 1e9 / double(state.iterations()) / double(std::max<size_t>(lookups.size(), 1));
  state.counters["differ"] = double(differ);
}
BENCHMARK(BM_SlipcalComplexColumnKeyReplay)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
