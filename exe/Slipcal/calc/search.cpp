// Polyline surfaces, the input check and the critical-surface searches.
#include <algorithm>
#include <cmath>
#include <random>

#include "calc/SlipcalCalc.h"

namespace slipcal {

namespace {
bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// Values lo, lo + step, ... up to and including hi (the last within a rounding of it).
std::vector<float> Range(float lo, float hi, float step) {
  std::vector<float> v;
  if (step <= 0.0f || hi < lo) return v;
  const long n = static_cast<long>(std::floor((hi - lo) / step + 1e-4));
  for (long i = 0; i <= n && i < 100000; ++i) v.push_back(lo + step * i);
  if (hi - v.back() > 1e-4f * std::max(1.0f, std::fabs(hi))) v.push_back(hi);
  return v;
}

// The ground's extent: the farthest ground point the circles may reach.
float GroundExtent(const CSlipcalData& d, float xc, float yc) {
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = d.GetPoMianPoints(px, py);
  float far = 0.0f;
  float xmax = 0.0f, ymax = 0.0f;
  for (int i = 1; i + 1 < n; ++i) {
    xmax = std::max(xmax, px[i]);
    ymax = std::max(ymax, py[i]);
  }
  for (float x : {-ymax - xmax, 2.0f * xmax + ymax})
    for (float y : {0.0f, ymax}) far = std::max(far, std::hypot(x - xc, y - yc));
  return far;
}

const char* kNoSurfaceText = "没有找到有效的滑动面";
const char* kStoppedText = "搜索已中止，结果为中止前找到的最危险滑动面";
}  // namespace

std::string CheckCalcInput(const CSlipcalData& d) {
  if (d.m_fAnQuanXiShuChuShu <= 0.0f) return "安全系数除数必须大于0";
  if (d.m_fTuTiaoKuan <= 0.0f) return "土条宽度必须大于0";
  if (d.m_fYuanXinBuChang <= 0.0f || d.m_fBanJingBuChang <= 0.0f) return "圆心和半径搜索步长必须大于0";
  if (d.m_fChuKouBuChang <= 0.0f || d.m_fRuKouBuChang <= 0.0f) return "出口和入口搜索步长必须大于0";
  if (d.m_fYBuChang <= 0.0f || d.m_fJiaoBuChang <= 0.0f) return "高度和角度搜索步长必须大于0";
  if (d.m_fHuTuTiaoKuan <= 0.0f || d.m_fShengYuBuChang <= 0.0f) return "剩余下滑力计算的土条宽度和步长必须大于0";
  if (d.m_fSouXMin > d.m_fSouXMax || d.m_fSouYMin > d.m_fSouYMax) return "圆心搜索范围的下限大于上限";
  if (d.m_fJiaoMin > d.m_fJiaoMax) return "角度搜索范围的下限大于上限";
  return "";
}

LEResult CHuaMian::Solve(CTiaoFenFaBase& engine, int method, int messages) const {
  LEResult r;
  const std::vector<Slice> s = engine.BuildSlices(xs, ys);
  if (s.empty()) {
    r.message = "滑动面上没有土条";
    return r;
  }
  // Moment centre: the circle through the ends and the middle point, else above the surface.
  const size_t m = xs.size() / 2;
  float cx = 0.5f * (xs.front() + xs.back()), cy = std::max(ys.front(), ys.back()) + std::fabs(xs.back() - xs.front());
  {
    const double ax = xs.front(), ay = ys.front(), bx = xs[m], by = ys[m], qx = xs.back(), qy = ys.back();
    const double dd = 2 * (ax * (by - qy) + bx * (qy - ay) + qx * (ay - by));
    if (std::fabs(dd) > 1e-6 && xs.size() > 2) {
      const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, q2 = qx * qx + qy * qy;
      const double ux = (a2 * (by - qy) + b2 * (qy - ay) + q2 * (ay - by)) / dd;
      const double uy = (a2 * (qx - bx) + b2 * (ax - qx) + q2 * (bx - ax)) / dd;
      if (uy > std::max(ay, qy)) {
        cx = static_cast<float>(ux);
        cy = static_cast<float>(uy);
      }
    }
  }
  switch (method) {
    case 1:
      r.F = ForceFactor(s, 0.0f, 0, 1.5f);
      r.converged = r.F < kNoResult;
      break;
    case 2:
      r.F = MomentFactor(s, 0.0f, 0, cx, cy, 1.5f);
      r.converged = r.F < kNoResult;
      break;
    case 3:
      return JanbuGeneralised(s);
    default:
      r = MorgensternPrice(s, engine.HalfSine(), cx, cy, engine.SolverSettings(messages));
      if (r.converged) r.slices = SliceForces(s, r.F, r.lambda, engine.HalfSine());
      return r;
  }
  if (r.converged) r.slices = SliceForces(s, r.F, 0.0f, 0);
  return r;
}

int CHuaMian::FromArc(const CSlipcalData& d, float xc, float yc, float r, int n, CHuaMian* out) {
  float xa, ya, xb, yb;
  if (n < 1 || !d.GetArcEntryExit(xc, yc, r, &xa, &ya, &xb, &yb)) return 0;
  xb = std::min(xb, xc + r);
  xa = std::max(xa, xc - r);
  out->xs.clear();
  out->ys.clear();
  // Equal angles keep the chords close to the arc where it is steep.
  const float a0 = std::atan2(ya - yc, xa - xc), a1 = std::atan2(std::min(yb, yc) - yc, xb - xc);
  for (int i = 0; i <= n; ++i) {
    const float a = a0 + (a1 - a0) * i / n;
    out->xs.push_back(xc + r * std::cos(a));
    out->ys.push_back(yc + r * std::sin(a));
  }
  out->xs.front() = xa;
  out->ys.front() = ya;
  return 1;
}

CircleSearchResult SearchCircle(CTiaoFenFaBase& engine, const CircleSearch& p, const std::atomic<bool>* stop,
                                const ProgressHook& progress) {
  CircleSearchResult res;
  if (p.step <= 0.0f || p.rstep <= 0.0f || p.xmax < p.xmin || p.ymax < p.ymin) {
    res.status = SearchStatus::InputRefused;
    res.message = "搜索步长必须大于0，范围的下限不能大于上限";
    return res;
  }
  engine.m_bSearch = 1;
  const std::vector<float> xs = Range(p.xmin, p.xmax, p.step), ys = Range(p.ymin, p.ymax, p.step);
  const long total = static_cast<long>(xs.size() * ys.size());
  long centres = 0;
  auto consider = [&](float x, float y, float r) {
    if (p.useEnds) {
      float x1, y1, x2, y2;
      if (!engine.m_pData->GetArcEntryExit(x, y, r, &x1, &y1, &x2, &y2) || x1 < p.exit0 || x1 > p.exit1 ||
          x2 < p.entry0 || x2 > p.entry1)
        return;
    }
    const float k = engine.Get_K(x, y, r);
    ++res.tried;
    res.slices += engine.m_nTuTiaoNum;
    if (k < kNoResult && k < res.best.k) res.best = {x, y, r, k};
  };
  for (float x : xs) {
    for (float y : ys) {
      const float rmax = p.rmax > 0.0f ? p.rmax : GroundExtent(*engine.m_pData, x, y);
      for (float r : Range(p.rmin, rmax, p.rstep)) {
        if (Stopped(stop)) {
          res.status = SearchStatus::Stopped;
          res.message = kStoppedText;
          engine.m_bSearch = 0;
          return res;
        }
        consider(x, y, r);
      }
      if (progress) progress(++centres, total, res.best.k);
    }
  }
  // Pattern moves around the best grid circle, halving the step.
  if (p.refine && res.best.k < kNoResult) {
    float d = p.step * 0.5f, dr = p.rstep * 0.5f;
    for (int pass = 0; pass < 200 && d > 0.001f; ++pass) {
      const YuanHuJiLu b = res.best;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          for (int drr = -1; drr <= 1; ++drr) {
            if (!dx && !dy && !drr) continue;
            if (Stopped(stop)) {
              res.status = SearchStatus::Stopped;
              res.message = kStoppedText;
              engine.m_bSearch = 0;
              return res;
            }
            consider(b.x + dx * d, b.y + dy * d, b.r + drr * dr);
          }
      if (res.best.k >= b.k) {
        d *= 0.5f;
        dr *= 0.5f;
      }
    }
  }
  engine.m_bSearch = 0;
  if (res.best.k < kNoResult) {
    res.status = SearchStatus::Found;
  } else {
    res.status = SearchStatus::NoValidSurface;
    res.message = kNoSurfaceText;
  }
  return res;
}

CircleSearchResult SearchBanJing_GeiDingYuanXin(CTiaoFenFaBase& engine, float xc, float yc, float rmin, float rmax,
                                                float rstep, const std::atomic<bool>* stop) {
  CircleSearchResult res;
  const CSlipcalData& d = *engine.m_pData;
  if (rstep <= 0.0f || rmax < rmin) {
    res.status = SearchStatus::InputRefused;
    res.message = "半径搜索步长必须大于0，范围的下限不能大于上限";
    return res;
  }
  if (yc <= d.Get_XsY(xc, 1) || yc <= d.Get_XsY(xc, 0)) {
    res.message = kNoSurfaceText;
    return res;
  }
  engine.m_bSearch = 1;
  auto tryRadius = [&](float r, bool curve) {
    const float k = engine.Get_K(xc, yc, r);
    ++res.tried;
    res.slices += engine.m_nTuTiaoNum;
    if (k >= kNoResult) return;
    if (curve) res.curveR.push_back(r), res.curveK.push_back(k);
    if (k < res.best.k) res.best = {xc, yc, r, k};
  };
  const float toe = std::hypot(xc, yc);
  float r = rmax;
  for (int i = 0; i < 1000 && r > 1.0f && r >= rmin - 0.00001f; ++i) {
    if (Stopped(stop)) {
      res.status = SearchStatus::Stopped;
      res.message = kStoppedText;
      engine.m_bSearch = 0;
      return res;
    }
    tryRadius(r, true);
    float next = r - rstep;
    if (r > toe && next < toe) next = toe;  // the circle through the toe is always tried
    r = next;
  }
  // Two finer passes around the best radius when it lies inside the range.
  if (res.best.k < kNoResult && res.best.r < rmax - 0.00001f) {
    for (float o : {rstep, rstep / 10}) {
      const float centre = res.best.r;
      for (int k = 1; k <= 11; ++k) tryRadius(centre - o / 2 + k * o / 10, false);
    }
  }
  engine.m_bSearch = 0;
  res.status = res.best.k < kNoResult ? SearchStatus::Found : SearchStatus::NoValidSurface;
  if (res.status == SearchStatus::NoValidSurface) res.message = kNoSurfaceText;
  return res;
}

namespace {
// Whether the circle meets the ground's lower-half crossings anywhere but at its
// exit and entry: such a circle cuts the slope a second time.
bool CutsGroundElsewhere(const CSlipcalData& d, float x1, float x2, float xc, float yc, float r) {
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = d.GetPoMianPoints(px, py);
  for (int i = 0; i + 1 < n; ++i) {
    const float dx = px[i + 1] - px[i], dy = py[i + 1] - py[i];
    const float A = dx * dx + dy * dy, B = 2 * (dx * (px[i] - xc) + dy * (py[i] - yc));
    const float C = (px[i] - xc) * (px[i] - xc) + (py[i] - yc) * (py[i] - yc) - r * r;
    const float disc = B * B - 4 * A * C;
    if (A <= 1e-12f || disc < 0.0f) continue;
    for (float t : {(-B - std::sqrt(disc)) / (2 * A), (-B + std::sqrt(disc)) / (2 * A)}) {
      if (t < 0.0f || t > 1.0f) continue;
      const float x = px[i] + t * dx, y = py[i] + t * dy;
      if (y < yc && std::fabs(x - x1) >= 0.001f && std::fabs(x - x2) >= 0.001f) return true;
    }
  }
  return false;
}
}  // namespace

CircleSearchResult SearchChuRuKou(CTiaoFenFaBase& engine, float exit0, float exit1, float exitStep, float entry0,
                                  float entry1, float entryStep, float centreStep, const std::atomic<bool>* stop,
                                  const ProgressHook& progress) {
  CircleSearchResult res;
  const CSlipcalData& d = *engine.m_pData;
  if (exitStep <= 0.0f || entryStep <= 0.0f || centreStep <= 0.0f || exit1 < exit0 || entry1 < entry0) {
    res.status = SearchStatus::InputRefused;
    res.message = "出口和入口搜索步长必须大于0，范围的下限不能大于上限";
    return res;
  }
  engine.m_bSearch = 1;
  const std::vector<float> exits = Range(exit0, exit1, exitStep), entries = Range(entry0, entry1, entryStep);
  const long total = static_cast<long>(exits.size() * entries.size());
  long pairs = 0;
  for (float xa : exits)
    for (float xb : entries) {
      const float ya = d.Get_XsY(xa, 1), yb = d.Get_XsY(xb, 0);
      // The circles through both points, their centres walked out along the chord's
      // perpendicular bisector until the arc grows too shallow.
      if (xb > xa) {
        const float mx = 0.5f * (xa + xb), my = 0.5f * (ya + yb), half = 0.5f * std::hypot(xb - xa, yb - ya);
        const float nx = -(yb - ya) / (2 * half), ny = (xb - xa) / (2 * half);
        for (int i = 0; i <= 1000; ++i) {
          if (Stopped(stop)) {
            res.status = SearchStatus::Stopped;
            res.message = kStoppedText;
            engine.m_bSearch = 0;
            return res;
          }
          const float xc = mx + nx * centreStep * i, yc = my + ny * centreStep * i;
          const float r = std::hypot(xa - xc, ya - yc);
          if (r - centreStep * i < engine.m_fMinShiGao) break;  // the sagitta
          if (CutsGroundElsewhere(d, xa, xb, xc, yc, r)) break;
          const float bottom = yc - r;
          if (bottom < d.m_fHuDiXia || yc < std::min(d.Get_XsY(xc, 1), d.Get_XsY(xc, 0))) continue;
          if (bottom > d.m_fHuDiShang) break;
          const float k = engine.Get_K(xc, yc, r);
          ++res.tried;
          res.slices += engine.m_nTuTiaoNum;
          if (k < kNoResult && k < res.best.k) res.best = {xc, yc, r, k};
        }
      }
      if (progress) progress(++pairs, total, res.best.k);
    }
  engine.m_bSearch = 0;
  if (res.best.k < kNoResult) {
    res.status = SearchStatus::Found;
  } else {
    res.status = SearchStatus::NoValidSurface;
    res.message = kNoSurfaceText;
  }
  return res;
}

// ---- planes --------------------------------------------------------------------------
int PlaneLine(const CSlipcalData& d, float h, float theta, CHuaMian* out) {
  const float x0 = h <= 0.0f ? 0.0f : d.Get_YsX(h, 0);
  const float t = std::tan(theta / 57.2957763671875f);
  auto g = [&](float x) { return d.Get_XsY(x, 1) - (h + (x - x0) * t); };
  float a = x0 + 0.001f, fa = g(a);
  if (fa <= 0.0f) return 0;
  for (float b = a + 0.1f; b < x0 + 2000.0f; b += 0.1f) {
    const float fb = g(b);
    if (fb <= 0.0f) {
      for (int i = 0; i < 40; ++i) {
        const float m = 0.5f * (a + b);
        (g(m) > 0.0f ? a : b) = m;
      }
      out->xs = {x0, b};
      out->ys = {h, h + (b - x0) * t};
      return 1;
    }
    a = b;
  }
  return 0;
}

float PlaneFactor(CTiaoFenFaBase& engine, float h, float theta, int method) {
  CHuaMian line;
  if (!PlaneLine(*engine.m_pData, h, theta, &line)) return kNoSliding;
  if (method != 1) return line.Solve(engine, method, 0).F;
  const float K = PlaneStripFactor(engine, line);
  // A search under anchor design designs every plane that falls short.
  if (CMaoGanSheJi* sj = engine.m_pMaoGanSheJi; sj && K < kNoResult && sj->NeedsDesign(K)) {
    sj->SetPlane(h, theta);
    if (const int res = sj->Design(K)) engine.m_nMaoGanSheJiJieGuo = res;
  }
  return K;
}

float PlaneStripFactor(CTiaoFenFaBase& engine, const CHuaMian& line) {
  CSlipcalData& d = *engine.m_pData;
  engine.m_fTuXiaHuaLi = engine.m_fTuKangLi = engine.m_fJinDaiQieXiang = engine.m_fJinDaiFaXiang = 0.0f;
  engine.m_fZongXiaHuaLi = engine.m_fZongKangLi = 0.0f;
  if (line.xs.size() != 2) return kNoSliding;
  const float x1 = line.xs[0], y1 = line.ys[0], x2 = line.xs[1], y2 = line.ys[1];
  const std::vector<Slice> strips = engine.BuildSlices(line.xs, line.ys);
  const float a = std::atan2(y2 - y1, x2 - x1), ca = std::cos(a), sa = std::sin(a);
  const int total = d.IsJianZhuBianPo2013();
  double T = 0, R = 0;
  // A rigid wedge: every strip's forces resolved along and across the one plane.
  for (const Slice& q : strips) {
    const float U = d.m_bZongYingLi ? 0.0f : q.U, Px = q.Hs + q.Pwx, t = std::tan(q.fai);
    const float Wn = total ? q.W : q.W - U, Un = total ? (std::fabs(ca) > 0.00001f ? U / ca : 0.0f) : 0.0f;
    const float N = std::max(q.J * std::sin(q.thJ - a) + Wn * ca - q.Q * sa + Px * sa - Un, 0.0f);
    float r = q.c * q.Length() + N * t, s = 0.0f;
    // A horizontal load into the slope holds the wedge; one out of it drives.
    if (Px * ca > 0.0f) r += Px * ca;
    else s -= Px * ca;
    s += q.J * std::cos(q.thJ - a) + q.W * sa + q.Q * ca;
    T += s;
    R += std::max(r, 0.0f);
  }
  float Pt = 0.0f, Pn = 0.0f;
  engine.Cal_JinDaiLi_Line(x1, y1, x2, y2, &Pt, &Pn);
  float c = 0.0f, fai = 0.0f;
  engine.GetCFai(0.5f * (x1 + x2), 0.5f * (y1 + y2), &c, &fai);
  engine.m_fTuXiaHuaLi = engine.m_fZongXiaHuaLi = static_cast<float>(T);
  engine.m_fTuKangLi = static_cast<float>(R);
  engine.m_fJinDaiQieXiang = Pt;
  engine.m_fJinDaiFaXiang = Pn * std::tan(fai / 57.2957763671875f);
  engine.m_fZongKangLi = engine.m_fJinDaiFaXiang + engine.m_fTuKangLi + engine.m_fJinDaiQieXiang;
  if (T < 0.00001) return kNoSliding;
  const double k = std::max(static_cast<double>(engine.m_fZongKangLi), 0.0) / T / d.m_fAnQuanXiShuChuShu;
  return k > kNoSliding ? kNoSliding : static_cast<float>(k);
}

PlaneResult SearchPlane(CTiaoFenFaBase& engine, float hmax, float hstep, float amin, float amax, float astep,
                        int method, const std::atomic<bool>* stop, const ProgressHook& progress) {
  return SearchPlane(engine, 0.0f, hmax, hstep, amin, amax, astep, method, stop, progress);
}

PlaneResult SearchPlane(CTiaoFenFaBase& engine, float hmin, float hmax, float hstep, float amin, float amax,
                        float astep, int method, const std::atomic<bool>* stop, const ProgressHook& progress) {
  PlaneResult res;
  if (hstep <= 0.0f || astep <= 0.0f || amax < amin) {
    res.status = SearchStatus::InputRefused;
    res.message = "搜索步长必须大于0，范围的下限不能大于上限";
    return res;
  }
  hmin = std::max(hmin, 0.0f);
  const std::vector<float> hs = Range(hmin, std::max(hmax, hmin), hstep), as = Range(amin, amax, astep);
  long tried = 0;
  const long total = static_cast<long>(hs.size() * as.size());
  for (float h : hs)
    for (float a : as) {
      if (Stopped(stop)) {
        res.status = SearchStatus::Stopped;
        res.message = kStoppedText;
        return res;
      }
      const float F = PlaneFactor(engine, h, a, method);
      if (F < kNoResult && F < res.F) {
        res.F = F;
        res.height = h;
        res.angle = a;
      }
      if (progress) progress(++tried, total, res.F);
    }
  res.status = res.F < kNoResult ? SearchStatus::Found : SearchStatus::NoValidSurface;
  if (res.status == SearchStatus::NoValidSurface) res.message = kNoSurfaceText;
  return res;
}

// ---- polylines -------------------------------------------------------------------------
PolylineSearchResult SearchPolyline(CTiaoFenFaBase& engine, int method, int segments, int surfaces, unsigned seed,
                                    const std::atomic<bool>* stop, const ProgressHook& progress) {
  PolylineSearchResult res;
  const CSlipcalData& d = *engine.m_pData;
  if (segments < 2 || segments > 100 || surfaces < 1 || d.m_fChuKouX1 < d.m_fChuKouX0 ||
      d.m_fRuKouX1 < d.m_fRuKouX0) {
    res.status = SearchStatus::InputRefused;
    res.message = "折线段数应为2至100，出入口范围的下限不能大于上限";
    return res;
  }
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> u01(0.0f, 1.0f);
  auto evaluate = [&](const CHuaMian& h) {
    ++res.tried;
    for (size_t i = 1; i + 1 < h.xs.size(); ++i)
      if (h.ys[i] >= d.Get_XsY(h.xs[i], 1)) return kNoSliding;  // an inner point above the ground
    const float F = h.Solve(engine, method, 0).F;
    return F > 0.00001f && F <= 10.0f ? F : kNoSliding;
  };
  for (int k = 0; k < surfaces; ++k) {
    if (Stopped(stop)) {
      res.status = SearchStatus::Stopped;
      res.message = kStoppedText;
      return res;
    }
    // Random exit and entry, the inner points on a sagging curve below the chord.
    const float xa = d.m_fChuKouX0 + (d.m_fChuKouX1 - d.m_fChuKouX0) * u01(rng);
    const float xb = d.m_fRuKouX0 + (d.m_fRuKouX1 - d.m_fRuKouX0) * u01(rng);
    if (xb <= xa + 0.1f) continue;
    const float ya = d.Get_XsY(xa, 1), yb = d.Get_XsY(xb, 1);
    const float depth = (0.05f + 0.3f * u01(rng)) * (xb - xa);
    CHuaMian h;
    for (int i = 0; i <= segments; ++i) {
      const float t = static_cast<float>(i) / segments;
      const float x = xa + (xb - xa) * t;
      h.xs.push_back(x);
      h.ys.push_back(ya + (yb - ya) * t - depth * std::sin(3.14159265f * t));
    }
    float F = evaluate(h);
    // Local moves of the inner points while the factor falls.
    float step = 0.05f * depth;
    for (int it = 0; it < 60 && step > 0.005f && F < kNoResult; ++it) {
      bool better = false;
      for (int i = 0; i <= segments; ++i)
        for (float dv : {-step, step}) {
          if (Stopped(stop)) break;
          CHuaMian t = h;
          if (i == 0 || i == segments) {
            // The ends slide along the ground within their ranges.
            const float lo = i == 0 ? d.m_fChuKouX0 : d.m_fRuKouX0, hi = i == 0 ? d.m_fChuKouX1 : d.m_fRuKouX1;
            t.xs[i] = std::clamp(t.xs[i] + dv, lo, hi);
            if (t.xs[i] == h.xs[i] || t.xs[0] >= t.xs[1] || t.xs[segments - 1] >= t.xs[segments]) continue;
            t.ys[i] = d.Get_XsY(t.xs[i], 1);
          } else {
            t.ys[i] += dv;
          }
          const float Ft = evaluate(t);
          if (Ft < F) {
            F = Ft;
            h = t;
            better = true;
          }
        }
      if (!better) step *= 0.5f;
    }
    if (F < res.F) {
      res.F = F;
      res.best = h;
    }
    if (progress) progress(k + 1, surfaces, res.F);
  }
  res.status = res.F < kNoResult ? SearchStatus::Found : SearchStatus::NoValidSurface;
  if (res.status == SearchStatus::NoValidSurface) res.message = kNoSurfaceText;
  return res;
}

}  // namespace slipcal
