// Slopes the calculation tests share.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "calc/SlipcalCalc.h"
#include "calc/plane_engine.h"
#include "calc/tests/observed_run.h"

namespace slipcal_calc_test {

// A slice base on the circle (xc, r) between x1 and x2 measured along the arc
// in double: its length and its mean inclination, a corner beyond the circle's
// side taken at the side. The tests' own measure of what the engine solves with.
inline double ArcEndAngle(float xc, float r, float x) {
  const double sine = (static_cast<double>(x) - xc) / r;
  return sine >= 1.0 ? M_PI / 2 : sine <= -1.0 ? -M_PI / 2 : std::asin(sine);
}
inline float ArcBaseLength(float xc, float r, float x1, float x2) {
  return static_cast<float>(r * (ArcEndAngle(xc, r, x2) - ArcEndAngle(xc, r, x1)));
}
inline float ArcBaseAngle(float xc, float r, float x1, float x2) {
  return static_cast<float>(0.5 * (ArcEndAngle(xc, r, x1) + ArcEndAngle(xc, r, x2)));
}

// What a calculation wrote to a temporary stream; the stream is closed.
inline std::string StreamText(FILE* fp) {
  std::string text;
  std::rewind(fp);
  char buf[512];
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  std::fclose(fp);
  return text;
}

// The numbers a line of the book holds, in their order: a slice row's
// columns (none on a line of words).
template <class T = double>
std::vector<T> RowNumbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<T> v;
  for (T x; in >> x;) v.push_back(x);
  return v;
}

// The item prepared afresh, so that options just set count, for an engine
// made on it.
template <class Item>
Item* Afresh(Item& d) {
  d.m_bPrepared = 0;
  d.Prepare();
  return &d;
}

// The factor engine `e` finds on circle (xc, yc, r) by its book's pass, which
// leaves in the slices' records the side forces the book prints; the book's
// text in `book` where asked for.
inline float FactorByTheBook(slipcal::CTiaoFenFaBase& e, float xc, float yc, float r, std::string* book = nullptr) {
  e.m_fpOut = std::tmpfile();
  const float K = e.Get_K(xc, yc, r);
  if (book)
    *book = StreamText(e.m_fpOut);
  else
    std::fclose(e.m_fpOut);
  e.m_fpOut = nullptr;
  return K;
}

// Still water at `level` over the whole model, inside the ground and outside
// the face alike; the item prepared afresh so that the water counts.
inline void StillWaterAt(CSlipcalData& d, float level) {
  d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = level;
  d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
  d.m_fPoWaiShuiWei = level;
  d.m_bPrepared = 0;
  d.Prepare();
}

// Water considered on a slope that holds none: the line and the outside
// level far below every surface, and the options the pages hold for the
// item's code and period taken as they hold them (the dike and dam codes'
// pages keep the water on; every item holds a line and a level).
inline void WaterFarBelow(CSlipcalData& d) {
  d.m_bKaoLvShui = 1;
  StillWaterAt(d, -100.0f);
  slipcal::TakeTheOptionsThePagesHold(d);
}

// The water line along the ground of a 20 × 10 face with its toe at the
// origin, the outside level far below it: water in the soil up to the ground
// and none standing outside. The caller prepares the item.
inline void WaterLineAlongTheGround(CSlipcalData& d) {
  d.m_nShuiXianShu = 3;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 0;
  d.m_ShuiXian[0].m_fDx = 100, d.m_ShuiXian[0].m_fDy = 0;
  d.m_ShuiXian[1].m_fDx = 20, d.m_ShuiXian[1].m_fDy = 10;
  d.m_ShuiXian[2].m_fDx = 200, d.m_ShuiXian[2].m_fDy = 0;
  d.m_fPoWaiShuiWei = -100.0f;
}

// The item's water line at `level` in front of the slope, stepping up by
// `rise` where the ground begins (x 0) and level beyond: the water outside
// still at `level`, the water in the slope flowing to it. The item is
// prepared afresh.
inline void WaterLineRisenAtTheToe(CSlipcalData& d, float level, float rise) {
  d.m_nShuiXianShu = 3;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = level;
  d.m_ShuiXian[0].m_fDx = 100, d.m_ShuiXian[0].m_fDy = 0;
  d.m_ShuiXian[1].m_fDx = 0, d.m_ShuiXian[1].m_fDy = rise;
  d.m_ShuiXian[2].m_fDx = 400, d.m_ShuiXian[2].m_fDy = 0;
  d.m_fPoWaiShuiWei = level;
  d.m_bPrepared = 0;
  d.Prepare();
}

// A homogeneous dry slope: toe at the origin, one face segment (dx, dy), a flat
// crest, the same soil above and below the toe.
inline CSlipcalData_DengHou Homogeneous(float dx, float dy, float gamma, float c, float fai) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = dx;
  d.m_PoXian[0].m_fDy = dy;
  d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100.0f;
  d.m_PoXian[1].m_fDy = 0.0f;
  d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_bKaoLvShui = 0;
  d.m_nLieDu = 0;
  d.m_nJinDaiShu = 0;
  d.m_nShangCengShu = 1;
  d.m_nXiaCengShu = 1;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) {
    l->m_fHouDu = 200.0f;
    l->m_fZhongDu = gamma;
    l->m_fBaoHeZhongDu = gamma;
    l->m_fC = l->m_fC_Shui = c;
    l->m_fFai = l->m_fFai_Shui = fai;
    l->m_nQiangDuLeiXing = 0;
  }
  d.Prepare();
  return d;
}

// The (20, 10) slope of unit weight 18, saturated 20, c 10, phi 25, with water
// flowing parallel to the face a metre below the ground; the seepage force
// considered or not.
inline CSlipcalData_DengHou SeepingSlope(bool force) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 18, 10, 25);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 20.0f;
  d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bShenTouKongXiShuiYa = 0;
  d.m_bBuKaoLvShenTouLi = force ? 0 : 1;
  d.m_nShuiXianShu = 3;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = -1;
  d.m_ShuiXian[0].m_fDx = 100, d.m_ShuiXian[0].m_fDy = 0;
  d.m_ShuiXian[1].m_fDx = 20, d.m_ShuiXian[1].m_fDy = 10;
  d.m_ShuiXian[2].m_fDx = 100, d.m_ShuiXian[2].m_fDy = 0;
  return d;
}
// The same slope as complex layers: one region under the whole profile, the
// slope's own points on its top and a box far below and behind.
inline CSlipcalData_FuZa HomogeneousComplex(float dx, float dy, float gamma, float c, float fai) {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = dx, d.m_PoXian[0].m_fDy = dy, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100.0f, d.m_PoXian[1].m_fDy = 0.0f, d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_bKaoLvShui = 0, d.m_nLieDu = 0, d.m_nJinDaiShu = 0;
  const float nodes[][2] = {{dx + 100.0f, dy}, {dx + 100.0f, -200.0f}, {-100.0f, -200.0f}, {-100.0f, 0.0f}};
  d.m_nJieDianShu = 4;
  for (int i = 0; i < 4; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  // 0 and the negatives are the slope's own points, the positives the nodes.
  const int region[] = {0, -1, -2, 1, 2, 3, 4};
  d.m_nTuCengShu = 1;
  d.m_TuCeng[0].m_nDingDianShu = 7;
  for (int i = 0; i < 7; ++i) d.m_TuCeng[0].m_nDingDian[i] = region[i];
  CFZTuCeng& t = d.m_TuCeng[0];
  t.m_fZhongDu = t.m_fBaoHeZhongDu = gamma, t.m_fC = t.m_fC_Shui = c, t.m_fFai = t.m_fFai_Shui = fai;
  t.m_nQiangDuLeiXing = 0, t.m_nZuHeQiangDu = 0;
  d.Prepare();
  return d;
}

// The same slope as inclined layers, every layer the same soil.
inline CSlipcalData_QingXie HomogeneousInclined(float dx, float dy, float gamma, float c, float fai) {
  CSlipcalData_QingXie d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = dx, d.m_PoXian[0].m_fDy = dy, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100.0f, d.m_PoXian[1].m_fDy = 0.0f, d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_bKaoLvShui = 0, d.m_nLieDu = 0, d.m_nJinDaiShu = 0;
  // The lines between the layers part nothing.
  for (int up : {1, 0}) {
    CWDQingXieTuCeng* t = up ? d.m_ShangQingXie : d.m_XiaQingXie;
    for (int i = 0, n = up ? d.m_nShangQingXieShu : d.m_nXiaQingXieShu; i < n; ++i)
      t[i].m_fZhongDu = t[i].m_fBaoHeZhongDu = gamma, t[i].m_fC = t[i].m_fC_Shui = c,
      t[i].m_fFai = t[i].m_fFai_Shui = fai;
  }
  d.Prepare();
  return d;
}

// The item's surface bound to the engine and set to the polyline (xs, ys):
// its breaks, slices, loads and bars as a run or a search sets a surface.
inline slipcal::CHuaMian_ZheXian OnItem(CSlipcalData& d, slipcal::CTiaoFenFaBase& e, const std::vector<float>& xs,
                                        const std::vector<float>& ys) {
  slipcal::CHuaMian_ZheXian h(d);
  h.Bind(e);
  h.SetPoints(xs, ys);
  return h;
}
// The item's given surface, so set on the engine.
inline slipcal::CHuaMian_ZheXian OnItem(CSlipcalData& d, slipcal::CTiaoFenFaBase& e) {
  const slipcal::CHuaMian_ZheXian given = slipcal::CHuaMian::Given(d);
  return OnItem(d, e, given.xs, given.ys);
}
// The same for the chords of a circle between its ground crossings (n segments); none when it misses the ground.
inline slipcal::CHuaMian_ZheXian OnItem(CSlipcalData& d, slipcal::CTiaoFenFaBase& e, float xc, float yc, float r,
                                        int n) {
  slipcal::CHuaMian arc;
  if (!slipcal::CHuaMian::FromArc(d, xc, yc, r, n, &arc)) return {};
  return OnItem(d, e, arc.xs, arc.ys);
}

// The solve-message switch as a test sets it, put back as it was however the
// test leaves its scope (an ASSERT too), so that no later test runs under it.
class SolveMessagesSet {
 public:
  explicit SolveMessagesSet(int on) : said_(slipcal::G_bShowSolveMessages) { slipcal::G_bShowSolveMessages = on; }
  ~SolveMessagesSet() { slipcal::G_bShowSolveMessages = said_; }
  SolveMessagesSet(const SolveMessagesSet&) = delete;
  SolveMessagesSet& operator=(const SolveMessagesSet&) = delete;

 private:
  int said_;
};

// A surface whose solution holds the given slices, moment centre and solver
// settings (st.balance the method), as a surface cut on an engine holds them,
// so that its own steps run on slices made by hand or by a circle's engine.
inline slipcal::CHuaMian Holding(const std::vector<slipcal::Slice>& s, float mx, float my,
                                 const slipcal::SolveSettings& st = {}, int halfSine = 0) {
  slipcal::CHuaMian h;
  slipcal::CHuaMian::SolveState& v = h.m_Solve;
  v.s = s, v.st = st, v.mx = mx, v.my = my, v.halfSine = halfSine;
  v.method = st.balance >= 1 && st.balance <= 3 ? st.balance : 0;
  // Both balances are tried far out at two thirds of the ground's height range, as a surface on its ground does.
  if (v.st.probeLambda == 0.0f && !s.empty()) {
    float lo = s.front().yt1, hi = lo;
    for (const slipcal::Slice& q : s) lo = std::min({lo, q.yt1, q.yt2}), hi = std::max({hi, q.yt1, q.yt2});
    v.st.probeLambda = 2.0f / 3.0f * (hi - lo);
  }
  return h;
}
// The surface solved by the polyline method given, as its item would ask for
// it, with the message switch as given; the item's method and the switch are
// put back after. Its whole solution, as Calculate leaves it.
inline slipcal::LEResult SolvedBy(const slipcal::CHuaMian& h, int method, int messages = 1) {
  // The test's own data, which the surface reads through its const pointer.
  CSlipcalData* d = const_cast<CSlipcalData*>(h.m_pData);
  const int was = d ? d->m_nZheXianFangFa : 0, said = slipcal::G_bShowSolveMessages;
  if (d) d->m_nZheXianFangFa = method;
  slipcal::G_bShowSolveMessages = messages;
  float K, lamda;
  h.Calculate(&K, &lamda);
  if (d) d->m_nZheXianFangFa = was;
  slipcal::G_bShowSolveMessages = said;
  return h.m_Solve.r;
}
// Its whole solution, as Calculate leaves it.
inline slipcal::LEResult Solved(const slipcal::CHuaMian& h) {
  float K, lamda;
  h.Calculate(&K, &lamda);
  return h.m_Solve.r;
}
// One balance's factor at lambda from a start of 1.5 (kNoSliding when it finds none).
inline float ForceK(const slipcal::CHuaMian& h, float lamda) {
  float F = 0;
  return h.SolveForceK(lamda, 1.5f, &F) ? F : slipcal::kNoSliding;
}
inline float MomentK(const slipcal::CHuaMian& h, float lamda) {
  float F = 0;
  return h.SolveMomentK(lamda, 1.5f, &F) ? F : slipcal::kNoSliding;
}

// A given plane as the run works it out: the item's straight-line engine of
// its kind on the plane from the face point at height h rising at theta. The
// engine is handed back with the plane's sums.
struct GivenPlaneResult {
  std::unique_ptr<slipcal::CXiaHuaLiBase> engine;
  float K = slipcal::kNoSliding;
};
inline GivenPlaneResult GivenPlane(CSlipcalData& d, float h, float theta) {
  GivenPlaneResult r;
  r.engine = slipcal::MakePlaneEngine(&d);
  slipcal::CHuaMian line;
  slipcal::PlaneLine(d, h, theta, &line);
  if (r.engine && line.xs.size() == 2) r.K = r.engine->Cal_K(line.xs[0], line.ys[0], line.xs[1], line.ys[1]);
  return r;
}
inline float GivenPlaneK(CSlipcalData& d, float h, float theta) { return GivenPlane(d, h, theta).K; }

// The engine's searches with steps, stop and progress of the test's own; the
// engine keeps its own after, and the search's whole outcome is handed back.
class SearchSettings {
 public:
  SearchSettings(slipcal::CTiaoFenFaBase& e, float step, float rstep, const std::atomic<bool>* stop,
                 slipcal::ProgressHook progress)
      : m_e(e), m_step(e.m_fYuanXinBuChang), m_rstep(e.m_fBanJingBuChang), m_stop(e.m_pStopSearch),
        m_progress(std::move(e.m_SearchProgress)) {
    e.m_fYuanXinBuChang = step, e.m_fBanJingBuChang = rstep;
    e.m_pStopSearch = stop;
    e.m_SearchProgress = std::move(progress);
  }
  ~SearchSettings() {
    m_e.m_fYuanXinBuChang = m_step, m_e.m_fBanJingBuChang = m_rstep;
    m_e.m_pStopSearch = m_stop;
    m_e.m_SearchProgress = std::move(m_progress);
  }
  SearchSettings(const SearchSettings&) = delete;
  SearchSettings& operator=(const SearchSettings&) = delete;

 private:
  slipcal::CTiaoFenFaBase& m_e;
  float m_step, m_rstep;
  const std::atomic<bool>* m_stop;
  slipcal::ProgressHook m_progress;
};

inline slipcal::CircleSearchResult GridSearch(slipcal::CTiaoFenFaBase& e, float x1, float y1, float x2, float y2, float step,
                                              float rstep, const std::atomic<bool>* stop,
                                              const slipcal::ProgressHook& progress) {
  const SearchSettings s(e, step, rstep, stop, progress);
  float x = 0, y = 0, r = 0;
  int sideX, sideY;
  e.SearchYuanHu_QuYu(x1, y1, x2, y2, &x, &y, &r, &sideX, &sideY);
  return e.m_SearchResult;
}

inline slipcal::CircleSearchResult AutomaticSearch(slipcal::CTiaoFenFaBase& e, float step, float rstep,
                                                   const std::atomic<bool>* stop,
                                                   const slipcal::ProgressHook& progress) {
  const SearchSettings s(e, step, rstep, stop, progress);
  float x = 0, y = 0, r = 0;
  e.SearchYuanHu_JuXing(&x, &y, &r);
  return e.m_SearchResult;
}

// The finer grids as the found search's continuation (nothing unless it found a circle).
inline void FinerGrids(slipcal::CTiaoFenFaBase& e, slipcal::CircleSearchResult& found, float step, float rstep,
                       const std::atomic<bool>* stop, const slipcal::ProgressHook& progress) {
  if (found.status != slipcal::SearchStatus::Found) return;
  const SearchSettings s(e, step, rstep, stop, progress);
  e.m_SearchResult = found;
  float x = found.best.x, y = found.best.y, r = found.best.r;
  e.ReduceStepSearch(&x, &y, &r);
  found = e.m_SearchResult;
}

// The finer grids afresh around a circle, as an anchor design runs them.
inline slipcal::CircleSearchResult FinerGridsAround(slipcal::CTiaoFenFaBase& e, const slipcal::YuanHuJiLu& around, float step,
                                                    float rstep, const std::atomic<bool>* stop,
                                                    const slipcal::ProgressHook& progress) {
  const SearchSettings s(e, step, rstep, stop, progress);
  e.m_SearchResult = {};
  float x = around.x, y = around.y, r = around.r;
  e.ReduceStepSearch(&x, &y, &r);
  return e.m_SearchResult;
}

inline slipcal::CircleSearchResult GivenCentreSearch(slipcal::CTiaoFenFaBase& e, float xc, float yc, float rmin, float rmax,
                                                     float rstep, const std::atomic<bool>* stop) {
  const SearchSettings s(e, e.m_fYuanXinBuChang, rstep, stop, nullptr);
  float r = 0;
  int atTop;
  e.SearchBanJing_GeiDingYuanXin(xc, yc, rmin, rmax, &r, &atTop);
  return e.m_SearchResult;
}

inline slipcal::CircleSearchResult PairSearch(slipcal::CTiaoFenFaBase& e, float exit0, float exit1, float exitStep,
                                              float entry0, float entry1, float entryStep, float centreStep,
                                              const std::atomic<bool>* stop, const slipcal::ProgressHook& progress) {
  const SearchSettings s(e, centreStep, e.m_fBanJingBuChang, stop, progress);
  const float kept0 = e.m_fChuKouBuChang, kept1 = e.m_fRuKouBuChang;
  e.m_fChuKouBuChang = exitStep, e.m_fRuKouBuChang = entryStep;
  float x = 0, y = 0, r = 0;
  e.SearchChuRuKou(exit0, exit1, entry0, entry1, &x, &y, &r);
  e.m_fChuKouBuChang = kept0, e.m_fRuKouBuChang = kept1;
  return e.m_SearchResult;
}

// The slope drowned at 16 m, Bishop's circle at (5, 25) with radius 27 given
// by `method` on metre slices, under `code` and `period` (the older editions
// where `older`) with the options the pages leave for them.
inline CSlipcalData_DengHou DrownedAsThePagesLeaveIt(int code, int period, int method, bool older) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
  d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0;
  StillWaterAt(d, 16.0f);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = method;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 27, d.m_fTuTiaoKuan = 1.0f;
  d.m_nGuiFan = code, d.m_nGongQi = period;
  if (older) d.m_nGuiFanBan[1] = d.m_nGuiFanBan[5] = 0;
  d.UpdateOptionFlags();
  d.CheckOptions();
  return d;
}

}  // namespace slipcal_calc_test
