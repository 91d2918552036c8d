// The critical polyline: random surfaces grown from an exit point until they
// reach the ground in the entry range, then local moves of the best one's vertices.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/rtf.h"

namespace slipcal {

namespace {
constexpr float kDeg = 57.295776f;
constexpr float kRefused = -1.0f;  // a trial that was not admissible

bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// The slope profile every polyline on the item is cut against: level for
// 1000 m beyond each end of the slope. n: its point count.
struct Profile {
  int n = 0;
  float x[CSlipcalData::kMaxSegments + 3] = {}, y[CSlipcalData::kMaxSegments + 3] = {};
  explicit Profile(const CSlipcalData& d) {
    n = d.GetPoMianPoints(x, y);
    if (n < 2) return;
    x[0] = -1000.0f;
    x[n - 1] = x[n - 2] + 1000.0f;
  }
};

// A surface of the item set to the points: made on the data, sliced and solved there.
CHuaMian_ZheXian OnData(CSlipcalData& d, const std::vector<float>& xs, const std::vector<float>& ys) {
  CHuaMian_ZheXian h(d);
  h.SetPoints(xs, ys);
  return h;
}

// The surface solved: its record (label point, points, factor, lambda), 0 when it has no factor.
int Solved(const CHuaMian_ZheXian& h, HuaMianJiLu* rec) {
  float K, lamda;
  h.Calculate(&K, &lamda);
  const LEResult& r = h.m_Solve.r;
  if (!(r.F < kNoResult)) return 0;
  rec->SetPoints(h.xs, h.ys);
  rec->K = r.F;
  rec->lambda = r.lambda;
  h.MomentCentre(&rec->labelX, &rec->labelY);
  return 1;
}

// A trial's factor that calls for the opposite move: solved, and higher. A move
// that was refused or did not solve says nothing about the other side.
bool Worse(float k, float K) { return k != kRefused && k < kNoResult && k > K + 0.00001f; }

float Inclination(const CHuaMian& h, size_t i) { return std::atan2(h.ys[i + 1] - h.ys[i], h.xs[i + 1] - h.xs[i]); }

}  // namespace

int CHuaMian::AddBreakX(float x, std::vector<float>& breaks) const {
  if (xs.empty() || x < xs.front() || x > xs.back()) return 0;
  for (float e : breaks)
    if (std::fabs(e - x) < 0.001f) return 0;
  breaks.insert(std::upper_bound(breaks.begin(), breaks.end(), x), x);
  return 1;
}

float CHuaMian::GetSearchStep() const {
  float d = 100000.0f;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const float l = std::hypot(xs[i + 1] - xs[i], ys[i + 1] - ys[i]);
    if (d > l) d = 0.1f * l;
  }
  return d < 0.01f ? 0.1f : d;
}

CHuaMianSouSuo_SuiJi::CHuaMianSouSuo_SuiJi(unsigned seed) : m_Random(seed) {}

void CHuaMianSouSuo::Reset() {
  m_nCurrent = m_nBest = 0;
  m_nSelected = -1;
  m_fMaxK = 0.00001f;
  m_fMinK = 100000.0f;
  m_bShowAll = m_bShowAllK = 0;
  m_nTrials = m_nSuccess = 0;
}

int CHuaMianSouSuo::SetData(CSlipcalData& d) {
  m_pData = &d;
  return 1;
}

int CHuaMianSouSuo_GeiDing::Draw(CBase_SGT* c, float, float, float) { return c && m_Points.size() >= 2 ? 1 : 0; }

int CHuaMianSouSuo_GeiDing::Step(float*) { return 0; }

int CHuaMianSouSuo_SuiJi::SetData(CSlipcalData& d) { return InitFromData(d); }

int CHuaMianSouSuo_SuiJi::InitFromData(CSlipcalData& d) {
  m_pData = &d;
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = d.GetPoMianPoints(px, py);
  const CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  float H = py[0], xHigh = px[0], xMax = px[0];
  for (int i = 1; i + 1 < n; ++i) {
    if (py[i] > H) H = py[i], xHigh = px[i];
    xMax = std::max(xMax, px[i]);
  }
  m_fPoXianMinJiao = s.m_bJiaoDuXian ? s.m_fJiaoDuShang : 5.0f;
  m_fShuiPingMaxJiao = s.m_bJiaoDuXian ? s.m_fJiaoDuXia : 45.0f;
  m_fDuanChangMin = s.m_bDuanChangXian ? s.m_fDuanChangMin : H / 3.0f;
  m_fDuanChangMax = s.m_bDuanChangXian ? s.m_fDuanChangMax : 2.0f * H / 3.0f;
  if (s.m_bChuRuKouXian) {
    m_fChuKouX0 = s.m_fChuKouX0, m_fChuKouX1 = s.m_fChuKouX1, m_fRuKouX0 = s.m_fRuKouX0, m_fRuKouX1 = s.m_fRuKouX1;
  } else {
    m_fChuKouX0 = -H, m_fChuKouX1 = xHigh, m_fRuKouX0 = 0.0f, m_fRuKouX1 = xMax;
  }
  return 1;
}

float CHuaMianSouSuo_SuiJi::RandomBetween(float a, float b) {
  const float lo = std::min(a, b), hi = std::max(a, b);
  const int r = std::uniform_int_distribution<int>(0, 32767)(m_Random);
  return lo + static_cast<float>(r) * (hi - lo) / 32767.0f;
}

float CHuaMianSouSuo_SuiJi::GetSurfaceAngle(float x, int strict) const {
  if (!m_pData) return 0.0f;
  const Profile p(*m_pData);
  for (int i = 0; i + 1 < p.n; ++i) {
    const float a = p.x[i], b = p.x[i + 1];
    const bool in = strict ? a + 0.00001f <= x && x <= b - 0.00001f : a - 0.00001f <= x && x <= b + 0.00001f;
    if (in) return std::atan2(p.y[i + 1] - p.y[i], b - a);
  }
  return 0.0f;
}

int CHuaMianSouSuo_SuiJi::CrossSurface(float x1, float y1, float x2, float y2, float* x, float* y) const {
  if (!m_pData) return 0;
  const Profile p(*m_pData);
  for (int i = 0; i + 1 < p.n; ++i)
    if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, p.x[i], p.y[i], p.x[i + 1], p.y[i + 1], *x, *y, 0.00001f))
      return 1;
  return 0;
}

void CHuaMianSouSuo_SuiJi::CheckVertex(int O, CHuaMian& p, float oldX, float oldY, int* valid) const {
  if (!*valid) return;
  const int last = static_cast<int>(p.xs.size()) - 1;
  bool bad = false;
  if (O == last && O >= 2) {
    bad = Inclination(p, O - 2) > Inclination(p, O - 1);
  } else if (O == 1 && O < last) {  // a chord's entry has no bend after it
    bad = Inclination(p, 0) > GetSurfaceAngle(p.xs[0], 0) || GetSurfaceAngle(p.xs[1], 0) < Inclination(p, 1) ||
          Inclination(p, 0) > Inclination(p, 1);
  } else if (O == 0) {
    bad = Inclination(p, 0) > GetSurfaceAngle(p.xs[0], 0);
  }
  // An inner vertex moved on its own can bend the surface back down anywhere:
  // under a vertical scarp topped by a flat run, the generalised Janbu solution
  // of such a kink gives a 2:1 slope, safe at 1.37, a factor of 0.63. The
  // inclinations around the moved vertex keep rising from the exit to the entry.
  for (int i = std::max(O - 2, 0); !bad && i + 1 < last && i <= O; ++i)
    bad = Inclination(p, i) > Inclination(p, i + 1) + 0.00001f;
  if (bad) {
    p.xs[O] = oldX, p.ys[O] = oldY;
    *valid = 0;
  }
}

void CHuaMianSouSuo_SuiJi::Log(const char* fmt, ...) {
  if (!m_pLog) return;
  char line[256];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(line, sizeof line, fmt, args);
  va_end(args);
  // A styled line (its style's two digits first, "~" ending it) goes to the
  // report writer behind the mark that starts a style.
  const bool styled = line[0] == '0' && (line[1] == '6' || line[1] == '2');
  m_pLog->InsertText("%s%s", styled ? "\x01" : "", line);
}

int CHuaMianSouSuo_SuiJi::Step(float* K) {
  if (!m_pData) return 0;
  ++m_nTrials;
  Log("06--------------第%d次搜索---------------~\n", m_nTrials);
  Log("02搜索总数%d，成功%d，成功概率%.3f~\n", m_nTrials, m_nSuccess, double(m_nSuccess) / double(m_nTrials));
  const float x0 = RandomBetween(m_fChuKouX0, m_fChuKouX1), y0 = m_pData->Get_XsY(x0, 0);
  const float s = GetSurfaceAngle(x0, 1) * kDeg;
  const float upper = s - m_fPoXianMinJiao, lower = -m_fShuiPingMaxJiao;
  Log("起始点位置：x = %.3fm, y = %.3fm\n", x0, y0);
  Log("起始点所在坡坡角： %.3f°, 起始段角度范围：(%.3f°,%.3f°)\n", s, upper, lower);
  // The points grown so far; the surface is set once they reach the entry.
  struct {
    std::vector<float> xs, ys;
  } h;
  h.xs.push_back(x0), h.ys.push_back(y0);
  float th = RandomBetween(lower, upper), L = RandomBetween(m_fDuanChangMin, m_fDuanChangMax);
  Log("[起始段]  倾角：%.3f°, 段长：%.3fm\n", th, L);
  float px = x0 + L * std::cos(th / kDeg), py = y0 + L * std::sin(th / kDeg);
  for (int k = 2;; ++k) {
    h.xs.push_back(px), h.ys.push_back(py);
    if (k >= 103) {  // a hundred and one bends and still under the ground: no entry
      Log("06搜索100次未找到入口点，搜索失败!~\n");
      return 0;
    }
    const float th2 = RandomBetween(th, th >= 45.0f ? 89.0f : th + 45.0f);
    L = RandomBetween(m_fDuanChangMin, m_fDuanChangMax);
    Log("[第%d段]  偏折角：%.3f°, 段长：%.3fm\n", k, th2 - th, L);
    const float nx = px + L * std::cos(th2 / kDeg), ny = py + L * std::sin(th2 / kDeg);
    th = th2;
    float zx, zy;
    if (!CrossSurface(px, py, nx, ny, &zx, &zy)) {
      if (nx > m_fRuKouX1) {  // past the entry range
        Log("06入口点超出指定范围，搜索失败!~\n");
        return 0;
      }
      px = nx, py = ny;
      continue;
    }
    if (zx < m_fRuKouX0 || zx > m_fRuKouX1) {
      Log("06入口点超出指定范围，搜索失败!~\n");
      return 0;
    }
    Log("找到入口点，入口点坐标为(%.3fm,%.3fm)!\n", zx, zy);
    h.xs.push_back(zx), h.ys.push_back(zy);
    break;
  }
  HuaMianJiLu rec;
  if (!Solved(OnData(*m_pData, h.xs, h.ys), &rec) || rec.K < 0.00001f || rec.K > 10.0f) {
    Log("06滑面稳定计算未成功，搜索失败!~");
    return 0;
  }
  ++m_nSuccess;
  Log("02搜索成功!~\n");
  for (size_t i = 0; i < h.xs.size(); ++i) Log("x：%.3f°, y：%.3fm\n", h.xs[i], h.ys[i]);
  m_List.push_back(rec);
  *K = rec.K;
  return 1;
}

int CHuaMianSouSuo_SuiJi::LocalSearch(const HuaMianJiLu& R, HuaMianJiLu& C, float* K) {
  if (!m_pData) return 0;
  // The pass moves a surface made from the record's points on the item as it
  // stands now.
  CHuaMian_ZheXian p = OnData(*m_pData, C.Xs(), C.Ys());
  const int last = static_cast<int>(p.xs.size()) - 1;
  int accepted = 0;
  // One trial: the vertex placed at (x, y) under the surface's rules and solved;
  // kept when it lowers the factor and the vertex keeps its order (0 a repeated
  // move, 1 forward, -1 back, 2 a height move). A step that overtakes its
  // neighbour is still solved: its factor tells whether the other side is worth
  // a try. *solvedK: its factor, kRefused when the placement was not admissible.
  auto trial = [&](int O, float x, float y, int order, float* solvedK) {
    *solvedK = kRefused;
    const float ox = p.xs[O], oy = p.ys[O];
    bool inOrder = true;
    if (order == 0) {  // a repeated move: clear of both neighbours
      inOrder = !((O > 0 && x < p.xs[O - 1] + 0.001f) || (O < last && x > p.xs[O + 1] - 0.001f));
    } else if (order > 0) {
      inOrder = !(O < last && x > p.xs[O + 1] - 0.00001f);
    } else if (order < 0) {
      inOrder = !(O > 0 && x < p.xs[O - 1] + 0.00001f);
    }
    if (O == 0 || O == last) {
      y = m_pData->Get_XsY(x, 1);
    } else if (m_pData->Get_XsY(x, 1) - 0.001f < y) {
      return false;  // an inner vertex must stay under the ground
    }
    // The surface as it stood, slices and last solution with it, for a move that is not kept.
    const CHuaMian_ZheXian was = p;
    p.xs[O] = x, p.ys[O] = y;
    int valid = 1;
    CheckVertex(O, p, ox, oy, &valid);
    if (!valid) return false;
    p.SetPoints(std::vector<float>(p.xs), std::vector<float>(p.ys));
    HuaMianJiLu rec;
    *solvedK = Solved(p, &rec) ? rec.K : kNoSliding;
    if (inOrder && *solvedK < *K - 0.00001f) {
      *K = *solvedK;
      ++accepted;
      return true;
    }
    p = was;
    return false;
  };
  for (int O = 0; O <= last; ++O) {
    float k1;
    bool moved = false;
    const float xr = R.points.size() == p.xs.size() ? R.points[size_t(O)].x : p.xs[O];
    if (std::fabs(p.xs[O] - xr) > 0.00001f) moved = trial(O, 2 * p.xs[O] - xr, p.ys[O], 0, &k1);
    // Back is tried only when forward solved higher.
    if (!moved && !trial(O, p.xs[O] + m_fStep, p.ys[O], 1, &k1) && Worse(k1, *K))
      trial(O, p.xs[O] - m_fStep, p.ys[O], -1, &k1);
    if (O == 0 || O == last) continue;
    const float yr = R.points.size() == p.ys.size() ? R.points[size_t(O)].y : p.ys[O];
    const float ground = m_pData->Get_XsY(p.xs[O], 1) - 0.001f;
    if (std::fabs(p.ys[O] - yr) > 0.00001f && 2 * p.ys[O] - yr <= ground)
      trial(O, p.xs[O], 2 * p.ys[O] - yr, 2, &k1);
    // The height steps follow the repeated move whether it was kept or not: a
    // kept one has only shown the way, the step may still go further.
    k1 = kRefused;
    if (p.ys[O] + m_fStep <= ground && !trial(O, p.xs[O], p.ys[O] + m_fStep, 2, &k1) && Worse(k1, *K))
      trial(O, p.xs[O], p.ys[O] - m_fStep, 2, &k1);
  }
  HuaMianJiLu rec;
  if (!Solved(p, &rec)) return 0;
  if (rec.K < 0.00001f) return -1;
  C = rec;
  m_List.push_back(C);
  *K = C.K;
  return accepted;
}

namespace {
// The surface C moved vertex by vertex, the step halved whenever a whole pass
// finds no lower factor, while the step stays at 0.001 or more and fewer than
// maxLocal passes were made; res keeps the lowest factor. 1 when stopped.
int LocalPasses(CHuaMianSouSuo_SuiJi& search, HuaMianJiLu C, int maxLocal, long progressBase,
                const std::atomic<bool>* stop, const ProgressHook& progress, PolylineSearchResult* res) {
  CSlipcalData& d = *search.m_pData;
  HuaMianJiLu R = C;
  search.m_fStep = OnData(d, C.Xs(), C.Ys()).GetSearchStep();
  float K = C.K;
  for (int counter = 1; counter < maxLocal && search.m_fStep >= 0.001f; ++counter) {
    if (Stopped(stop)) return 1;
    const HuaMianJiLu before = C;
    float k = K;
    const int n = search.LocalSearch(R, C, &k);
    if (Stopped(stop)) return 1;
    if (n < 0) break;
    if (n == 0) {
      search.m_fStep *= 0.5f;
    } else {
      K = k;
      if (C.K < res->F) res->F = C.K, res->lambda = C.lambda, res->best = OnData(d, C.Xs(), C.Ys());
    }
    R = before;
    ++res->localSteps;
    if (progress) progress(progressBase + counter, progressBase + maxLocal, res->F);
  }
  return 0;
}

}  // namespace

PolylineSearchResult SearchPolyline(CSlipcalData& d, unsigned seed, const std::atomic<bool>* stop,
                                    const ProgressHook& progress, const PolylineSearchLimits& limits) {
  PolylineSearchResult res;
  const CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  const int target = limits.surfaces > 0 ? limits.surfaces : s.m_nYouXiaoShu;
  const int maxLocal = limits.localSteps >= 0 ? limits.localSteps : (s.m_bJuBuSouSuo ? s.m_nJuBuDieDai : 0);
  CHuaMianSouSuo_SuiJi search(seed);
  search.Reset();
  search.SetData(d);
  if (target < 1 || search.m_fChuKouX1 < search.m_fChuKouX0 || search.m_fRuKouX1 < search.m_fRuKouX0 ||
      search.m_fDuanChangMin <= 0.0f || search.m_fDuanChangMax < search.m_fDuanChangMin) {
    res.status = SearchStatus::InputRefused;
    res.message = "有效滑面数应大于0，段长应大于0，出入口范围的下限不能大于上限";
    return res;
  }
  auto finish = [&](SearchStatus st) {
    // The outcome's surface is made from the best record's points; solved
    // again it holds that record's solution, as the book and the query read it.
    if (res.F < kNoResult) {
      float K, lamda;
      res.best.Calculate(&K, &lamda);
    }
    res.trials = search.m_nTrials;
    res.found = search.m_nSuccess;
    res.status = st;
    if (st == SearchStatus::Stopped) res.message = "搜索已中止，结果为中止前找到的最危险滑动面";
    if (st == SearchStatus::NoValidSurface) res.message = "没有找到有效的滑动面";
    return res;
  };
  auto keep = [&](const HuaMianJiLu& r) {
    if (r.K < res.F) res.F = r.K, res.lambda = r.lambda, res.best = OnData(d, r.Xs(), r.Ys());
  };
  // Most random surfaces miss the entry range; the trials are bounded so that a
  // slope whose ranges admit no surface still ends.
  const long maxTrials = 1000L * target;
  while (search.m_nSuccess < target && search.m_nTrials < maxTrials) {
    if (Stopped(stop)) return finish(SearchStatus::Stopped);
    float K;
    if (search.Step(&K)) {
      keep(search.m_List.back());
      if (progress) progress(search.m_nSuccess, target + maxLocal, res.F);
    }
  }
  res.randomF = res.F;
  if (res.F >= kNoResult) return finish(SearchStatus::NoValidSurface);
  HuaMianJiLu C;
  C.SetPoints(res.best.xs, res.best.ys), C.K = res.F, C.lambda = res.lambda;
  const int stopped = LocalPasses(search, C, maxLocal, target, stop, progress, &res);
  return finish(stopped ? SearchStatus::Stopped : SearchStatus::Found);
}

PolylineSearchResult LocalSearchPolyline(CSlipcalData& d, const CHuaMian& start, const std::atomic<bool>* stop,
                                         const ProgressHook& progress, int localSteps) {
  PolylineSearchResult res;
  const CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  const int maxLocal = localSteps >= 0 ? localSteps : s.m_nJuBuDieDai;
  if (maxLocal < 1) {
    res.status = SearchStatus::InputRefused;
    res.message = "局部搜索迭代次数不足！";
    return res;
  }
  CHuaMianSouSuo_SuiJi search(1);
  search.Reset();
  search.SetData(d);
  const CHuaMian_ZheXian given = OnData(d, start.xs, start.ys);
  HuaMianJiLu C;
  if (!Solved(given, &C)) {
    res.message = "没有找到有效的滑动面";
    return res;
  }
  // The given surface is the first of the list, as the random surfaces are in a search.
  search.m_List.push_back(C);
  res.F = res.randomF = C.K, res.lambda = C.lambda, res.best = given;
  const int stopped = LocalPasses(search, C, maxLocal, 0, stop, progress, &res);
  float K, lamda;
  res.best.Calculate(&K, &lamda);
  res.status = stopped ? SearchStatus::Stopped : SearchStatus::Found;
  if (stopped) res.message = "搜索已中止，结果为中止前找到的最危险滑动面";
  return res;
}

}  // namespace slipcal
