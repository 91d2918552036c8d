// The calculation of an item as its options ask: circle, plane or polyline
// factor (given or searched), residual thrust, anchor design.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "calc/SlipcalCalc.h"
#include "calc/plane_engine.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/parallel.h"
#include "drawkit3d/varscript.h"
#include "framework/resultstaging.h"
#include "mfc/msgbox.h"

namespace slipcal {

RefineQuestion g_AskReduceStep;
CircleProgressOpener g_OpenCircleProgress;
CircleTargetSearch g_CircleTargetSearch;
PolylineSearchWindow g_PolylineSearchWindow;

bool AskReduceStep(float step, const YuanHuJiLu& best) {
  CString text;
  text.Format("注意：\n\n    圆心搜索步长取%.3f时，搜到最不利滑弧参数如下:\n\n圆心：(%.5f,%.5f)\n半径：%.5f\n安全系数：%.5f\n"
              "\n    是否在这一圆心附近缩小步长自动搜索，以进一步\n提高计算精度 ?",
              step, best.x, best.y, best.r, best.k);
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

namespace {
// The search of a circle target: a grid for targets 0 and 1, refined around
// its best circle when the engineer agrees (ask: the question is put; an
// anchor design puts its own), radii about the given centre for 3, exit and
// entry points for 4. Any other target names no circle to search for.
CircleSearchResult SearchOfTarget(CTiaoFenFaBase& e, CSlipcalData& d, const std::atomic<bool>* stop,
                                  const ProgressHook& progress, bool ask) {
  if (g_CircleTargetSearch) return g_CircleTargetSearch(e, stop, progress);
  e.m_pStopSearch = stop;
  e.m_SearchProgress = progress;
  float x = 0, y = 0, r = 0;
  int sideX, sideY;
  if (d.m_nYuanHuMuBiao == 0 || d.m_nYuanHuMuBiao == 1) {
    const float K = d.m_nYuanHuMuBiao == 0 ? e.SearchYuanHu_JuXing(&x, &y, &r)
                                           : e.SearchYuanHu_QuYu(d.m_fSouXMin, d.m_fSouYMin, d.m_fSouXMax,
                                                                 d.m_fSouYMax, &x, &y, &r, &sideX, &sideY);
    // The question ends every search that holds a circle, one the engineer
    // stopped too; a grid with no valid centre has nothing to refine around.
    const SearchStatus ended = e.m_SearchResult.status;
    const bool holds = ended == SearchStatus::Found || (ended == SearchStatus::Stopped && IsResult(K));
    if (ask && holds && e.AskReduceStep(e.m_fYuanXinBuChang, x, y, r, K)) e.ReduceStepSearch(&x, &y, &r);
    return e.m_SearchResult;
  }
  if (d.m_nYuanHuMuBiao == 3) {
    e.SearchBanJing_GeiDingYuanXin(d.m_fYuanXinX, d.m_fYuanXinY, d.m_fBanJingMin, d.m_fBanJingMax, &r, &sideY);
    return e.m_SearchResult;
  }
  if (d.m_nYuanHuMuBiao == 4) {
    e.SearchChuRuKou(d.m_fChuKouX0, d.m_fChuKouX1, d.m_fRuKouX0, d.m_fRuKouX1, &x, &y, &r);
    return e.m_SearchResult;
  }
  CircleSearchResult refused;
  refused.status = SearchStatus::InputRefused;
  refused.message = kCircleTargetText;
  return refused;
}

int Circle(CTiaoFenFaBase& e, CSlipcalData& d, const std::atomic<bool>* stop, const ProgressHook& progress,
           CalcOutcome* out) {
  const bool given = d.m_nYuanHuMuBiao == 2 || d.m_nYuanHuMuBiao == 5;
  const bool complex = dynamic_cast<const CSlipcalData_FuZa*>(&d) != nullptr;
  if (given) {
    // Three points are turned into this circle when they are confirmed; the
    // item's file keeps the circle, not the points.
    const float x = d.m_fYuanXinX, y = d.m_fYuanXinY, r = d.m_fBanJing;
    // Complex layers weigh a given circle as a design does, each strip's
    // pieces held for the whole iteration.
    out->circle = {x, y, r, complex ? e.Cal_AQXS(x, y, r) : e.Get_K(x, y, r)};
    out->status = IsResult(out->circle.k) ? SearchStatus::Found : SearchStatus::NoValidSurface;
    // A given circle whose iteration did not settle has no factor: the run fails in the iteration's words.
    if (!IsResult(out->circle.k) && !e.m_bConverged)
      out->message = "注意：迭代" + std::to_string(std::max(e.m_nMaxPasses, 1)) + "次仍未达到1/100的精度 !";
  } else {
    const CircleSearchResult res = SearchOfTarget(e, d, stop, progress, true);
    out->status = res.status;
    out->circle = res.best;
    out->message = res.message;
    out->curveR = res.curveR, out->curveK = res.curveK;
    out->labels = res.labels;
    out->labelsMarked = res.marked;
    if (res.status == SearchStatus::InputRefused) return 0;
  }
  if (!IsResult(out->circle.k)) {
    if (out->message.empty()) out->message = "没有找到有效的滑动面";
    return out->status == SearchStatus::Stopped ? 101 : 0;
  }
  out->F = out->circle.k;
  // The chosen method once more on the surface it chose, for its convergence.
  e.Get_K(out->circle.x, out->circle.y, out->circle.r);
  out->converged = e.m_bConverged;
  out->passes = e.m_nIterations;
  // A search the engineer stopped after it had found a circle answers with that
  // circle as a finished search does; the book says it was stopped.
  DrawCircleFound(e, d, *out);
  if (complex && given) {
    // Complex layers keep the given circle's factor as the one their anchors
    // stand at, with the anchors' bar areas.
    d.m_fSheJiHouK = e.Get_K(out->circle.x, out->circle.y, out->circle.r);
    d.CalcPeiJinMianJi();
  }
  return 1;
}

namespace {
// What the run keeps of a design's search besides its circle. A search the
// engineer stopped counts with the circle it had found by then: the design
// goes on with it, and the book says the search was stopped.
void KeepLabels(const CircleSearchResult& found, CalcOutcome* out) {
  if (found.status == SearchStatus::Stopped) {
    out->status = found.status;
    out->message = found.message;
  }
  // Each search of a design draws over a wiped drawing and rings nothing: the
  // minima weighed before the refinement went with the labels they ringed. A
  // search ended by a stop before its first centre leaves the drawing bare,
  // while the design keeps the circle it had.
  out->labels = found.labels;
  out->labelsMarked = 0;
}
}  // namespace

namespace {
// The factor after design lets each anchor carry what its anchorage develops
// on the kept circle; its record takes that force as its tensile resistance,
// so that the item calculated again with its anchors has that factor.
void TakeDevelopedForces(CSlipcalData& d) {
  const int n = std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai);
  for (int i = 0; i < n; ++i) {
    CWDMaoGan& s = d.m_JinDai[i];
    // Rounded up to 0.5 kN as the designed forces are.
    s.m_fKangLaLi = std::max(s.m_fKangLaLi, std::ceil(2.0f * s.m_fKangLaLiJiSuan) / 2.0f);
  }
}
}  // namespace

namespace {
// A search's design is stated as the item now stands saved: the target's
// search once more as a plain factor calculation, each anchor held to the
// tensile force just written, names the circle, its factor after design, its
// labels and curve, so that the item calculated again for its factor finds
// the same, on the design's water: under a dam's drawdown, which no design
// weighs, the item calculated for its factor weighs the level before it fell
// as well and finds a factor of its own. The circle the design kept may stand
// higher only because its anchors took forces the records do not allow them.
// The search runs as the design's own do: no question, no repaint per centre,
// no details, the run's stop and progress. A design the engineer stopped, or
// this search stopped, keeps the design's circle, labels and factor, and the
// book says it was stopped.
void SearchAsSaved(CTiaoFenFaBase& e, CSlipcalData& d, const std::atomic<bool>* stop, const ProgressHook& progress,
                   CalcOutcome* out) {
  if (stop && stop->load()) return;
  const int shown = e.m_bShuaXin, detail = e.m_bShowDetail;
  e.m_bShuaXin = 0, e.m_bShowDetail = 0;
  e.ClearDrawing();
  d.m_nMuBiao = 0;
  const CircleSearchResult again = SearchOfTarget(e, d, stop, progress, false);
  d.m_nMuBiao = 2;
  e.m_bShuaXin = shown, e.m_bShowDetail = detail;
  if (again.status == SearchStatus::Stopped) {
    out->status = again.status;
    out->message = again.message;
    return;
  }
  if (again.status != SearchStatus::Found || !IsResult(again.best.k)) return;
  KeepLabels(again, out);
  out->circle = again.best;
  out->F = again.best.k;
  out->curveR = again.curveR, out->curveK = again.curveK;
  e.KeepSheJi(again.best.x, again.best.y, again.best.r, again.best.k);
}

// A given circle is designed at once; a search designs every circle that
// falls short while it runs, and is then run again with the anchors so
// designed to find the circle that now decides.
int DesignCircle(CTiaoFenFaBase& e, CSlipcalData& d, const std::atomic<bool>* stop, const ProgressHook& progress,
                 CalcOutcome* out) {
  const int single = d.m_nYuanHuMuBiao == 2 || d.m_nYuanHuMuBiao == 5;
  e.BeginAnchorDesign();
  CMaoGanSheJi* sj = e.m_pMaoGanSheJi;
  // Only an engine that designs anchors can run a design.
  if (!sj) {
    out->message = "计算失败 !";
    return 0;
  }
  if (single) {
    const float x = d.m_fYuanXinX, y = d.m_fYuanXinY, r = d.m_fBanJing;
    const float K = e.Cal_AQXS(x, y, r);
    out->circle = {x, y, r, K};
    out->kBefore = K;
    if (!IsResult(K)) {
      e.EndAnchorDesign();
      out->message = "没有找到有效的滑动面";
      return 0;
    }
    if (sj->NeedsDesign(d.m_nMuBiao, K)) {
      sj->SetCircle(x, y, r);
      if (const int failed = sj->Design(K)) {
        e.EndAnchorDesign();
        out->message = MaoGanSheJiFailureText(failed);
        return 101;
      }
    }
    d.m_fSheJiQianK = K;
    e.EndAnchorDesign();
    // The factor with the designed anchors is weighed once the result is
    // drawn; the drawing only asks whether there is a factor.
    out->F = K;
    out->status = SearchStatus::Found;
    return 1;
  }
  const CircleSearchResult first = SearchOfTarget(e, d, stop, progress, false);
  out->status = first.status;
  out->circle = first.best;
  out->message = first.message;
  // The design takes the place of the refinement question, so a first search
  // that reaches the target at once has its labels weighed for no minimum.
  out->labels = first.labels;
  out->labelsMarked = 0;
  if (first.status == SearchStatus::InputRefused || !IsResult(first.best.k)) {
    e.EndAnchorDesign();
    if (out->message.empty()) out->message = "没有找到有效的滑动面";
    return first.status == SearchStatus::Stopped ? 101 : 0;
  }
  d.m_fSheJiQianK = first.best.k;
  e.KeepSheJi(first.best.x, first.best.y, first.best.r, first.best.k);
  if (first.best.k >= d.m_fKo) {
    e.EndAnchorDesign();
  } else {
    e.m_DesignSearches = {stop, progress, [out](const CircleSearchResult& found) { KeepLabels(found, out); }};
    const int result = e.DealSearchResult(first.best.k, first.best.x, first.best.y, first.best.r);
    e.m_DesignSearches = {};
    // Only a design the designer gave up on lists its failed circles; a
    // redesign that still falls short says so by its factor alone.
    out->anchorFailed = result == 0;
  }
  out->circle = {e.m_fSheJiX, e.m_fSheJiY, e.m_fSheJiR, e.m_fSheJiK};
  out->kBefore = d.m_fSheJiQianK;
  // Each anchor takes the force its anchorage develops on the kept circle
  // under the design. The design is over: a circle still short is not
  // designed again, which would put every anchor back at its head and grow
  // the designed lengths past those the item keeps.
  out->F = e.Cal_AQXS(out->circle.x, out->circle.y, out->circle.r);
  TakeDevelopedForces(d);
  SearchAsSaved(e, d, stop, progress, out);
  d.m_fSheJiHouK = out->F;
  d.CalcPeiJinMianJi();
  return 1;
}
}  // namespace

// Anchor design on a circle (the routine has refused an item with nothing
// to lengthen). The item keeps the designed lengths and the factors before
// and after the design with them.
int CircleAnchorDesign(CTiaoFenFaBase& e, CSlipcalData& d, const std::atomic<bool>* stop,
                       const ProgressHook& progress, CalcOutcome* out) {
  const KeptDesign kept(d);
  const int code = DesignCircle(e, d, stop, progress, out);
  if (code != 1) {
    kept.GiveBack();
    return code;
  }
  DrawCircleFound(e, d, *out);
  if (d.m_nYuanHuMuBiao == 2 || d.m_nYuanHuMuBiao == 5) {
    // The given circle's factor with its designed anchors, each anchor then
    // taking the force its anchorage develops there, and their bar areas.
    const YuanHuJiLu& k = out->circle;
    out->F = out->circle.k = e.Get_K(k.x, k.y, k.r);
    TakeDevelopedForces(d);
    d.m_fSheJiHouK = out->F;
    d.CalcPeiJinMianJi();
    out->anchorFailed = out->F < d.m_fKo;
  }
  return code;
}

bool KnownPlaneTarget(const CSlipcalData& d);

// Anchor design on a plane: one complex-layer engine carries the search, the
// designer's trial lengths and the designed lengths between the planes.
int PlaneAnchorDesign(CSlipcalData& d, const ProgressHook& progress, CalcOutcome* out, CBase_SGT* canvas) {
  CMaoGanSheJi* sj = &G_MaoGanSheJi;
  // A target the straight line does not know calculates and designs nothing,
  // as for the factor: the anchors stay as stored and no result is written.
  if (!KnownPlaneTarget(d)) return 1;
  const int target = d.m_nZhiXianMuBiao;
  if (target != 2 && (d.m_fJiaoBuChang <= 0.0f || (target == 0 && d.m_fYBuChang <= 0.0f))) {
    out->status = SearchStatus::InputRefused;
    out->message = "搜索步长必须大于0，范围的下限不能大于上限";
    return 0;
  }
  std::unique_ptr<CXiaHuaLiBase> engine = MakePlaneEngine(&d);
  auto* fz = dynamic_cast<CXiaHuaLi_FuZa*>(engine.get());
  if (!fz) return 0;
  fz->m_Progress = progress;
  // The canvas is the engine's for the run: its height searches trace each
  // height, and the result is drawn through it.
  fz->m_pSGT = canvas;
  // The designer giving up on the given plane leaves no result.
  const KeptDesign kept(d);
  fz->BeginAnchorDesign();
  float K = kNoSliding, h = 0.0f, angle = 0.0f;
  int result = 1;
  if (target == 2) {
    h = d.m_fPoLieDianGao, angle = d.m_fPoLieJiao;
    const float x0 = PlaneFaceX(d, h);
    float x = x0, y = h;
    fz->IntersectSlipLine(x0, h, angle, &x, &y);
    K = fz->Cal_K(x0, h, x, y);
    out->kBefore = out->F = K;
    out->planeHeight = h, out->planeAngle = angle;
    if (K >= d.m_fKo) {
      d.m_fSheJiHouK = K;
    } else {
      sj->SetPlanePoints(x0, h, x, y);
      if (const int failed = sj->Design(K)) {
        out->status = SearchStatus::Found;
        out->message = MaoGanSheJiFailureText(failed);
        kept.GiveBack();
        return 101;
      }
    }
    d.m_fSheJiQianK = K;
    fz->EndAnchorDesign();
  } else {
    if (target == 0) {
      K = fz->SearchGaoDu(&h, &angle);
    } else {
      h = fz->m_fPoLieGaoDu;
      K = fz->SearchJiaoDu(h, &angle);
    }
    out->kBefore = out->F = K;
    out->planeHeight = h, out->planeAngle = angle;
    // Each plane of the search has handed its designed lengths to the item.
    if (K >= d.m_fKo) {
      d.m_fSheJiQianK = d.m_fSheJiHouK = K;
    } else {
      result = fz->MaoGanSheJi(K, h, angle);
      // The book names the plane the last search on the designed lengths
      // found, where one found a plane that slides.
      if (fz->m_fSheJiGaoDu != 0.0f || fz->m_fSheJiJiaoDu != 0.0f)
        out->planeHeight = fz->m_fSheJiGaoDu, out->planeAngle = fz->m_fSheJiJiaoDu;
    }
  }
  out->status = SearchStatus::Found;
  // Each anchor takes the force its anchorage develops on the plane the
  // design ended on; a given plane's factor after design is that plane's
  // under the design, as the book's strip table of it shows.
  const float x0 = PlaneFaceX(d, out->planeHeight);
  float x = x0, y = out->planeHeight;
  fz->IntersectSlipLine(x0, out->planeHeight, out->planeAngle, &x, &y);
  out->F = d.m_fSheJiHouK = fz->Cal_K(x0, out->planeHeight, x, y);
  TakeDevelopedForces(d);
  d.m_fSheJiQianK = out->kBefore;
  // Only a search's design the designer gave up on lists its failed planes: a
  // given plane it gives up on ends the run, and a redesign that still falls
  // short says so by its factor alone.
  out->anchorFailed = target != 2 && result == 0;
  if (target == 2) {
    d.CalcPeiJinMianJi();
    DrawPlaneFound(*fz, d, *out);
    return 1;
  }
  // A search's design is stated as the item now stands saved: the search
  // again as a plain factor calculation, each anchor held to the tensile
  // force just written, names the plane, its factor after design and its
  // curve, and draws them, so that the item calculated again for its factor
  // finds the same. A plane the design left behind may stand higher only
  // because its anchors took forces the records do not allow them.
  d.m_nMuBiao = 0;
  if (target == 0) {
    out->F = fz->SearchGaoDu(&out->planeHeight, &out->planeAngle);
    for (int i = 0; i <= fz->m_nGaoDuNum; ++i) out->curveR.push_back(fz->m_fGaoDu[i]), out->curveK.push_back(fz->m_fGaoDuK[i]);
  } else {
    out->planeHeight = fz->m_fPoLieGaoDu;
    out->F = fz->SearchJiaoDu(out->planeHeight, &out->planeAngle);
    for (int i = 0; i < fz->m_nJiaoDuNum; ++i) out->curveR.push_back(fz->m_fJiaoDu[i]), out->curveK.push_back(fz->m_fJiaoDuK[i]);
  }
  d.m_fSheJiHouK = out->F;
  // The drawing is the design's, as a given plane's: it marks the anchors.
  d.m_nMuBiao = 2;
  DrawPlaneFound(*fz, d, *out);
  // The anchors' bar areas belong to the run, as their lengths do: the item
  // keeps them whether or not a book is written.
  d.CalcPeiJinMianJi();
  return 1;
}

bool KnownPlaneTarget(const CSlipcalData& d) { return d.m_nZhiXianMuBiao >= 0 && d.m_nZhiXianMuBiao <= 2; }

PlaneResult PlaneTarget(CXiaHuaLiBase* plane, CSlipcalData& d) {
  PlaneResult res;
  if (!plane) return res;
  if (d.m_nZhiXianMuBiao == 2) {
    CHuaMian line;
    PlaneLine(d, d.m_fPoLieDianGao, d.m_fPoLieJiao, &line);
    res.F = line.xs.size() == 2 ? plane->Cal_K(line.xs[0], line.ys[0], line.xs[1], line.ys[1]) : kNoSliding;
    res.height = d.m_fPoLieDianGao, res.angle = d.m_fPoLieJiao;
    res.status = SearchStatus::Found;
  } else {
    // A step of nothing divides no range.
    if (d.m_fJiaoBuChang <= 0.0f || (d.m_nZhiXianMuBiao == 0 && d.m_fYBuChang <= 0.0f)) {
      res.status = SearchStatus::InputRefused;
      res.message = "搜索步长必须大于0，范围的下限不能大于上限";
      return res;
    }
    float h = 0.0f, angle = 0.0f;
    // The curve shows every height (or angle) the search evaluated, with its factor.
    if (d.m_nZhiXianMuBiao == 0) {
      res.F = plane->SearchGaoDu(&h, &angle);
      for (int i = 0; i <= plane->m_nGaoDuNum; ++i)
        res.curveX.push_back(plane->m_fGaoDu[i]), res.curveK.push_back(plane->m_fGaoDuK[i]);
      res.kMin = plane->m_fKMin, res.kMax = plane->m_fKMax;
    } else {
      h = plane->m_fPoLieGaoDu;
      res.F = plane->SearchJiaoDu(h, &angle);
      for (int i = 0; i < plane->m_nJiaoDuNum; ++i)
        res.curveX.push_back(plane->m_fJiaoDu[i]), res.curveK.push_back(plane->m_fJiaoDuK[i]);
    }
    res.status = SearchStatus::Found;
    res.height = h, res.angle = angle;
  }
  return res;
}

int Plane(CSlipcalData& d, const ProgressHook& progress, CalcOutcome* out, CBase_SGT* canvas) {
  if (d.m_nMuBiao == 2) return PlaneAnchorDesign(d, progress, out, canvas);
  // A target the straight line does not know calculates nothing and writes no result.
  if (!KnownPlaneTarget(d)) return 1;
  // The canvas is the engine's for the run: its height search traces each
  // height, and the result is drawn through it.
  std::unique_ptr<CXiaHuaLiBase> plane = MakePlaneEngine(&d);
  if (plane) plane->m_Progress = progress, plane->m_pSGT = canvas;
  const PlaneResult res = PlaneTarget(plane.get(), d);
  out->status = res.status;
  out->F = res.F;
  out->curveR = res.curveX, out->curveK = res.curveK;
  out->planeHeight = res.height, out->planeAngle = res.angle;
  out->message = res.message;
  if (res.status != SearchStatus::Found) return 0;
  if (!plane) return 1;
  DrawPlaneFound(*plane, d, *out);
  if (dynamic_cast<CSlipcalData_FuZa*>(&d)) {
    // Complex layers keep the plane's factor as the one their anchors stand
    // at, with the anchors' bar areas, designed or not.
    CHuaMian_ZheXian line;
    PlaneLine(d, out->planeHeight, out->planeAngle, &line);
    if (line.xs.size() == 2) d.m_fSheJiHouK = plane->Cal_K(line.xs[0], line.ys[0], line.xs[1], line.ys[1]);
    d.CalcPeiJinMianJi();
  }
  return 1;
}

// The polyline searches run in the program's search window whatever the
// display setting; only a run without that window (a test, a batch) searches
// unattended.
bool SearchWindowShown() { return static_cast<bool>(g_PolylineSearchWindow); }

int BackToInput(CalcOutcome* out) {
  out->status = SearchStatus::Stopped;
  out->message = "返回计算界面";
  return 101;
}

int Polyline(CTiaoFenFaBase& e, CSlipcalData& d, const std::atomic<bool>* stop, const ProgressHook& progress,
             CalcOutcome* out, CBase_SGT* canvas) {
  if (d.m_nZheXianMuBiao == 0) {
    // The given surface is the item's; it is bound to the run's engine, which
    // holds nothing of its own that a slice would read. The local moves start
    // from its points and its solution, on the item.
    CHuaMian_ZheXian h(d);
    h.Bind(e);
    // The one surface the engineer gives tells why it has no factor.
    G_bShowSolveMessages = 1;
    float K, lamda;
    h.Calculate(&K, &lamda);
    const LEResult r = h.m_Solve.r;
    out->polyline = h;
    out->F = r.F;
    out->message = r.message;
    out->converged = r.converged || !IsResult(r.F);
    out->status = IsResult(r.F) ? SearchStatus::Found : SearchStatus::NoValidSurface;
    // A failed solution is no factor: its reason goes out as its own code.
    if (r.error) return 101 + r.error;
    if (!IsResult(r.F)) return 0;
    if (!d.m_ZheXianSouSuo.m_bJuBuSouSuo) {
      // The engineer looks at the solved surface's slices before anything is
      // drawn of it; going back there abandons the run.
      if (g_SliceQueryWindow && !g_SliceQueryWindow(d, out->F, out->circle, out->polyline, nullptr)) return 101;
      DrawPolylineFound(d, *out, canvas);
      return 1;
    }
    // Asked for, the local moves start from the given surface and the most
    // dangerous surface they reach is the result; they try surfaces as a
    // search does, quietly.
    G_bShowSolveMessages = 0;
    PolylineSearchResult l;
    if (SearchWindowShown() && d.m_ZheXianSouSuo.m_nJuBuDieDai >= 1) {
      HuaMianJiLu start;
      start.SetPoints(h.xs, h.ys), start.K = r.F, start.lambda = r.lambda;
      h.MomentCentre(&start.labelX, &start.labelY);
      if (!g_PolylineSearchWindow(h, &start, &l)) return BackToInput(out);
    } else {
      l = LocalSearchPolyline(d, h, stop, progress);
    }
    if (l.status == SearchStatus::InputRefused) {
      out->message = l.message;
      AfxMessageBox(l.message.c_str(), MB_OK | MB_ICONWARNING);
      return 101;
    }
    out->status = l.status;
    out->polyline = l.best;
    out->F = l.F;
    out->localSearch = 1;
    out->searched = l.surfaces;
    out->searchShown = l.shown;
    if (l.status == SearchStatus::Stopped) {
      out->message = l.message;
      return 101;
    }
    DrawPolylineFound(d, *out, canvas);
    return 1;
  }
  // The surfaces a search tries fail without a word: only its result is the engineer's.
  G_bShowSolveMessages = 0;
  PolylineSearchResult r;
  if (SearchWindowShown()) {
    // The window searches through the calculation's surface on the item.
    CHuaMian_ZheXian h(d);
    h.Bind(e);
    if (!g_PolylineSearchWindow(h, nullptr, &r)) return BackToInput(out);
  } else {
    r = SearchPolyline(d, 1, stop, progress);
  }
  out->status = r.status;
  out->polyline = r.best;
  out->F = r.F;
  out->message = r.message;
  out->searched = r.surfaces;
  out->searchShown = r.shown;
  if (r.status == SearchStatus::Stopped) return 101;
  if (r.status != SearchStatus::Found) return 0;
  DrawPolylineFound(d, *out, canvas);
  return 1;
}

const char kDashes[] = "------------------------------------------------------------------------\n";

// The window stores the drawings under the item's base name and its kind's mark.
CString DrawingName(const CSlipcalData& d, const char* what) {
  const char* kind = dynamic_cast<const CSlipcalData_QingXie*>(&d) ? "_WD_QX"
                     : dynamic_cast<const CSlipcalData_FuZa*>(&d)  ? "_WD_FZ"
                                                                    : "_WD_DH";
  const CString base = d.m_strBaseName.IsEmpty() ? d.m_strName : d.m_strBaseName;
  return base + kind + what + ".DXF";
}

void BookHead(FILE* fp, CSlipcalData& d) {
  if (!fp) return;
  fputs(kDashes, fp);
  fprintf(fp, "计算项目： %s\n", static_cast<const char*>(d.m_strTitle));
  fputs(kDashes, fp);
  fputs("[计算简图]\n", fp);
  VarnothScript(fp, CString("InsertDxf=") + DrawingName(d, "_JT"));
  d.Out_TiaoJian(fp);
  fprintf(fp, "\n%s", kDashes);
  fputs("计算结果:\n", fp);
  fputs(kDashes, fp);
  fputs("[计算结果图]\n", fp);
  VarnothScript(fp, CString("InsertDxf=") + DrawingName(d, "_AQXS"));
}

// 101 when the engineer goes back from the slice query.
int CircleBlock(FILE* fp, CSlipcalData& d, const CalcOutcome& o, CTiaoFenFaBase* run) {
  if (d.m_nMuBiao == 2) {
    // The run's engine, which holds the design's circle and its designer.
    auto* fuza = dynamic_cast<CTiaoFenFa_FuZa*>(run);
    return fuza ? fuza->Out_MaoGanSheJi(fp, d.m_fSheJiQianK, o.circle.x, o.circle.y, o.circle.r, o.anchorFailed) : 1;
  }
  if (d.m_nYuanHuMuBiao != 2) fputs("   最不利滑动面:\n", fp);
  fprintf(fp, "      滑动圆心        = (%.3f,%.3f)(m)\n", o.circle.x, o.circle.y);
  fprintf(fp, "      滑动半径        = %.3f(m)\n", o.circle.r);
  fprintf(fp, "      滑动安全系数    = %.3f\n", o.F);
  if (CircleBookSums(fp, d, o.F, o.circle, o.polyline) == 101) return 101;
  return 1;
}

}  // namespace

std::string SearchEdgeNote(const CSlipcalData& d, const CalcOutcome& o) {
  // A plane that slides nowhere lies on no edge of a range.
  if (o.F >= NoResultFor(d) || RunsResidual(d) || (d.m_nHuaMian == 1 && o.F >= kNoPlaneResult)) return "";
  // On an end, or beyond it where a refinement stepped out of the range.
  auto atEnd = [](float v, float lo, float hi) { return v <= lo + 0.001f || v >= hi - 0.001f; };
  const YuanHuJiLu& c = o.circle;
  if (d.m_nHuaMian == 0 && d.m_nYuanHuMuBiao == 1) {
    if (atEnd(c.x, d.m_fSouXMin, d.m_fSouXMax) || atEnd(c.y, d.m_fSouYMin, d.m_fSouYMax))
      return "注意：最危险滑动面的圆心位于圆心搜索范围的边界上，更危险的滑动面可能在此范围之外，请扩大搜索范围后重新计算 !";
  } else if (d.m_nHuaMian == 0 && d.m_nYuanHuMuBiao == 3) {
    if (atEnd(c.r, d.m_fBanJingMin, d.m_fBanJingMax))
      return "注意：最危险滑动面的半径位于半径搜索范围的端点上，更危险的滑动面可能在此范围之外，请扩大搜索范围后重新计算 !";
  } else if (d.m_nHuaMian == 0 && d.m_nYuanHuMuBiao == 4) {
    float x1, y1, x2, y2;
    if (d.GetArcEntryExit(c.x, c.y, c.r, &x1, &y1, &x2, &y2) &&
        (atEnd(x1, d.m_fChuKouX0, d.m_fChuKouX1) || atEnd(x2, d.m_fRuKouX0, d.m_fRuKouX1)))
      return "注意：最危险滑动面的出口或入口位于其搜索范围的端点上，更危险的滑动面可能在此范围之外，请扩大搜索范围后重新计算 !";
  } else if (d.m_nHuaMian == 1 && d.m_nZhiXianMuBiao != 2 && d.m_fJiaoMax - d.m_fJiaoMin > 0.001f &&
             d.m_fJiaoBuChang > 0.0f) {
    // The range ends at the last angle the search tried.
    const int n = PlaneAngleCount(d.m_fJiaoMin, d.m_fJiaoMax, d.m_fJiaoBuChang);
    if (atEnd(o.planeAngle, d.m_fJiaoMin, d.m_fJiaoMin + static_cast<float>(n - 1) * d.m_fJiaoBuChang))
      return "注意：最危险破裂面的仰角位于角度搜索范围的端点上，更危险的破裂面可能在此范围之外，请扩大搜索范围后重新计算 !";
  }
  return "";
}

// The sums of the chosen circle come from a fresh engine, so that the lines
// describe that circle and not the last one a search happened to try.
int CircleBookSums(FILE* fp, CSlipcalData& d, float F, const YuanHuJiLu& circle, const CHuaMian_ZheXian& polyline,
                   int shownMuBiao) {
  EnginePtr e = MakeEngine(&d);
  if (!e) return 1;
  e->m_strText.clear();
  fputs("\n", fp);
  e->Out_TiaoFenBiaoTou(fp);
  // The iteration writes its rows once, at the factor it reaches, so that the
  // table sums to the factor.
  e->m_fpOut = fp;
  e->Get_K(circle.x, circle.y, circle.r);
  e->m_fpOut = nullptr;
  if (d.NeedDrawdownWaterLine()) {
    e->Out_TiaoFenBiaoTou(fp, 1);
    fprintf(fp, "%s\n", e->m_strText.c_str());
  }
  e->m_strText.clear();
  // The slices carry their forces at the factor the book states, which for a
  // design is the one it reached, not this pass's own.
  e->Cal_TiaoJianLi(F);
  // The engineer looks at these very slices before the sums; going back
  // abandons the run with its book unfinished.
  if (g_SliceQueryWindow) {
    const int muBiao = d.m_nMuBiao;
    if (shownMuBiao >= 0) d.m_nMuBiao = shownMuBiao;
    const int goOn = g_SliceQueryWindow(d, F, circle, polyline, e.get());
    d.m_nMuBiao = muBiao;
    if (!goOn) return 101;
  }
  fputs("\n", fp);
  fprintf(fp, "      总的下滑力      = %.3f(kN)\n", e->m_fZongXiaHuaLi);
  fprintf(fp, "      总的抗滑力      = %.3f(kN)\n", e->m_fZongKangLi);
  fprintf(fp, "      土体部分下滑力  = %.3f(kN)\n", e->m_fTuXiaHuaLi);
  fprintf(fp, "      土体部分抗滑力  = %.3f(kN)\n", e->m_fTuKangLi);
  const float ends = e->m_fDuanLi1 + e->m_fDuanLi2;
  if (ends > 0.00001f) {
    fputs("     （注意：土体部分抗滑力  = 土体底部抗滑力 + 土体竖向抗滑力）\n", fp);
    fprintf(fp, "         土体底部抗滑力  = %.3f(kN)\n", e->m_fTuKangLi - ends);
    fprintf(fp, "         土体竖向抗滑力  = %.3f(kN) \n", ends);
  }
  fprintf(fp, "      筋带在滑弧切向产生的抗滑力    = %.3f(kN)\n", e->m_fJinDaiQieXiang);
  fprintf(fp, "      筋带在滑弧法向产生的抗滑力\t= %.3f(kN)\n", e->m_fJinDaiFaXiang);
  return 1;
}

namespace {
void PolylineBlock(FILE* fp, CSlipcalData& d, const CalcOutcome& o) {
  fprintf(fp, "\t      滑动安全系数    = %.3f\n\n", o.F);
  const bool searched = d.m_nZheXianMuBiao != 0 || o.localSearch;
  // The item keeps the stated surface's factor, searched or given, as the one
  // it stands at before any reinforcement is designed for it.
  d.m_fSheJiQianK = o.F;
  fputs(searched ? "\t      最危险滑裂面\n" : "\t      滑裂面\n", fp);
  fputs("\t      线段标号\t  起始坐标(m,m)  \t  终止坐标(m,m)\n", fp);
  const CHuaMian& h = o.polyline;
  for (size_t i = 0; i + 1 < h.xs.size(); ++i)
    fprintf(fp, "\t         %d\t (%.3f,%.3f)\t (%.3f,%.3f)\n", static_cast<int>(i + 1), h.xs[i], h.ys[i], h.xs[i + 1],
            h.ys[i + 1]);
}

// The lines every shape's block opens with: a stopped search says so, and a
// failed one says why and ends there (false). A method that did not settle
// says so above the result.
bool BookOpening(FILE* fp, const CSlipcalData& d, const CalcOutcome& o) {
  if (o.status == SearchStatus::Stopped) fprintf(fp, "    注意：%s\n", o.message.c_str());
  if (o.code == 0 || (o.code >= 102 && o.code <= 107) || o.F >= NoResultFor(d)) {
    fprintf(fp, "    %s\n", o.message.empty() ? "计算失败 !" : o.message.c_str());
    return false;
  }
  if (!o.converged && o.passes > 0) fprintf(fp, "    注意：迭代%d次仍未达到1/100的精度 !\n", o.passes);
  return true;
}

// What a block closes with: the routine's note and a result on the edge of
// its search ranges.
void BookClosing(FILE* fp, const CalcOutcome& o) {
  if (!o.message.empty()) fprintf(fp, "    %s\n", o.message.c_str());
  if (!o.edgeNote.empty()) fprintf(fp, "\n    %s\n", o.edgeNote.c_str());
}
}  // namespace

namespace {
// The kind's own evaluation, movable-segment search and strength back-analysis.
struct ShengYuKind {
  float (*get)(CSlipcalData*, CBase_SGT*, FILE*);
  int (*search)(CSlipcalData*);
  int (*fanSuan)(CSlipcalData*);
};

// What a search or back-analysis told at level 201 when it refused, from the
// lines it added to the calculation information.
std::string RefusalToldSince(size_t before) {
  const std::vector<JsMessage> log = MessageLog();
  for (size_t i = log.size(); i > std::min(before, log.size()); --i)
    if (log[i - 1].level == 201) return log[i - 1].text.GetString();
  return std::string();
}

// Whether the thrust changes sign within the search's own 0.001 of K: where a
// Newton step settled at a root it does; on a flat stretch it does not. A
// nearly level block settles at a factor in the hundred thousands, where 0.001
// is below the factor's own precision and K ± 0.001 is K itself: the
// neighbourhood is then a few of its last digits, and a thrust of exactly
// nothing at K is the root itself.
template <class Thrust>
bool SignChangesNear(const Thrust& E, float K) {
  const float h = std::max(0.001f, 1.0e-6f * std::fabs(K));
  if (E(K) == 0.0f) return true;
  const float below = E(K - h), above = E(K + h);
  return below != above && ((below <= 0.0f && above >= 0.0f) || (below >= 0.0f && above <= 0.0f));
}

// The factor where the thrust changes sign, bracketed from K (the thrust grows
// with the factor under either model) and bisected; false when no factor
// between nothing and a million changes its sign.
template <class Thrust>
bool RootWhereTheThrustChangesSign(const Thrust& E, float K, float* root) {
  float lo = K, hi = K;
  // A thrust of nothing here moves with nothing: a surface with nothing over it.
  const float at = E(K);
  if (at == 0.0f) return false;
  float step = std::max(0.1f * std::fabs(K), 0.01f);
  bool bracketed = false;
  for (int i = 0; i < 64 && !bracketed; ++i, step *= 2.0f) {
    if (at < 0.0f) {
      lo = hi, hi = K + step;
      if (hi > 1.0e6f) break;
      bracketed = E(hi) > 0.0f;
    } else {
      hi = lo, lo = std::max(K - step, 0.00002f);
      bracketed = E(lo) < 0.0f;
      if (!bracketed && lo <= 0.00002f) break;
    }
  }
  if (!bracketed) return false;
  for (int i = 0; i < 60 && hi - lo > 0.00001f * std::max(1.0f, hi); ++i) {
    const float mid = 0.5f * (lo + hi);
    (E(mid) < 0.0f ? lo : hi) = mid;
  }
  *root = 0.5f * (lo + hi);
  return true;
}

// The residual targets of any kind.
int JiSuanXiaHuaLi(CSlipcalData* d, CBase_SGT* canvas, FILE* fp, CalcOutcome* out, const ShengYuKind& kind) {
  const auto get = kind.get;
  CalcOutcome none;
  if (!out) out = &none;
  const int target = d->m_nShengYuMuBiao;
  if (target == 1 || target == 2) {
    // Worked on a copy, gone with the routine: the item keeps the surface and
    // strengths it was given.
    std::unique_ptr<CSlipcalData> copy(d->Clone());
    const size_t told = MessageLog().size();
    const int ok = target == 1 ? kind.search(copy.get()) : kind.fanSuan(copy.get());
    if (!ok) {
      out->message = RefusalToldSince(told);
      return 0;
    }
    const CSlipcalData& c = *copy;
    const int n = std::clamp(c.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments);
    if (fp) {
      fputs("  最不利的滑面数据：\n", fp);
      fprintf(fp, "    滑动面线段数: %d, 起始点坐标: (%.3f,%.3f)\n", c.m_nHuaMianXianShu, c.m_fHuaMianX0, c.m_fHuaMianY0);
      fputs("     段号   投影Dx(m)  投影Dy(m)  粘聚力(kPa) 内摩擦角(度)\n", fp);
      for (int i = 0; i < n; ++i) {
        const CWDHuaMianXianDuan& q = c.m_HuaMianXian[i];
        // The strength back-analysis states only the segment it solved for.
        if (target == 2 && i + 1 != c.m_nKeDongBian) continue;
        if (q.m_bQiangDu || target == 2)
          fprintf(fp, "     %d  %10.3f  %10.3f  %10.3f  %10.3f  \n", i + 1, q.m_fDx, q.m_fDy, q.m_fC, q.m_fFai);
        else
          fprintf(fp, "     %d  %10.3f  %10.3f      ----      ----  \n", i + 1, q.m_fDx, q.m_fDy);
      }
    }
    if (canvas) Draw_JianTu(copy.get(), canvas, 0, 0);
    out->thrust = get(copy.get(), canvas, fp);
    float x = c.m_fHuaMianX0, y = c.m_fHuaMianY0;
    out->polyline.xs.assign(1, x);
    out->polyline.ys.assign(1, y);
    for (int i = 0; i < n; ++i) {
      x += c.m_HuaMianXian[i].m_fDx, y += c.m_HuaMianXian[i].m_fDy;
      out->polyline.xs.push_back(x), out->polyline.ys.push_back(y);
    }
    return 1;
  }
  if (target != 0 && target != 3) {
    out->message = "该剩余下滑力计算目标尚未提供";
    return 0;
  }
  if (canvas) Draw_JianTu(d, canvas, 0, 0);
  if (target == 0) {
    out->thrust = get(d, canvas, fp);
    return 1;
  }
  // Every trial factor is evaluated as the item's own, which it gets back on
  // every path.
  struct FactorHold {
    CSlipcalData* d;
    float K0;
    ~FactorHold() { d->m_fShengYuK = K0; }
  } hold{d, d->m_fShengYuK};
  auto E = [&](float K) {
    d->m_fShengYuK = K;
    return get(d, nullptr, nullptr);
  };
  // Complex-layer ground is seldom smooth enough for a plain Newton step: there
  // the derivative step stays wide once it had to be widened. A step that
  // jumps across zero is held back on every kind: below 0 the strength can no
  // longer be divided by the factor, the thrust stops changing and a slope far
  // below a factor of 1 would be told it has none, as if it were safe.
  const bool complex = dynamic_cast<const CSlipcalData_FuZa*>(d) != nullptr;
  float K = 1.0f, f = 0.1f, found = kNoSliding;
  // A nearly level surface vanishes only at a factor in the ten thousands: it
  // is still the factor, not a sign that none was found.
  bool settled = false;
  int widened = 0;
  // Two successive factors within 0.001 end the iteration; a slope that never
  // settles is given up after this many steps rather than run for ever.
  constexpr int kMaxSteps = 500;
  for (int step = 0; step < kMaxSteps;) {
    const float h = std::max(f * K, 0.001f);
    const float D = (E(K + h) - E(K - h)) / (2.0f * h);
    if (std::fabs(D) < 0.00001f) {
      // A thrust that does not move with the factor has no factor of its own.
      if (widened > 50) break;
      f *= 2.0f;
      ++widened;
      continue;
    }
    if (!complex || widened == 0) f = 0.01f;
    float next = K - E(K) / D;
    if (std::fabs(next - K) <= 0.001f) {
      // A step this short is also what a flat stretch gives: a hair-thin strip
      // at a block's end starts from nothing whatever the block above it
      // pushes, so below the true factor the thrust stays at that strip's own
      // few grams. The factor is only where the thrust changes sign.
      if (!SignChangesNear(E, next)) settled = RootWhereTheThrustChangesSign(E, next, &found);
      else found = next, settled = true;
      break;
    }
    if (K > 0.00001f && next < -0.00001f) {
      next = K / 2.0f;
      if (next > 0.00001f) next /= 2.0f;
      f = std::max(f / 2.0f, 0.001f);
    } else if (K < -0.00001f && next > 0.00001f) {
      next /= 2.0f;
      f = std::max(f / 2.0f, 0.001f);
    }
    K = next;
    ++step;
  }
  // Given up on a derivative that a flat stretch kept at nothing, or on steps
  // that never settle across the kink where a block's thrust turns positive:
  // the factor is still where the thrust changes sign, when it does.
  if (!settled) settled = RootWhereTheThrustChangesSign(E, K, &found);
  out->F = found;
  if (!settled) {
    // No factor makes the thrust vanish: nothing pushes the blocks out.
    out->message = "无法求出安全系数，一般情况下认为此坡安全!";
    tell_error1(102, "无法求出安全系数，一般情况下认为此坡安全!");
    return 0;
  }
  if (fp) fprintf(fp, "\n剩余下滑力为0时的安全系数为：K = %.5f\n\n", found);
  d->m_fShengYuK = found;
  get(d, canvas, fp);
  return 1;
}
template <class D, float (*Get)(D*, CBase_SGT*, FILE*), int (*Search)(D*), int (*FanSuan)(D*)>
constexpr ShengYuKind KindOf() {
  return {[](CSlipcalData* d, CBase_SGT* c, FILE* fp) { return Get(static_cast<D*>(d), c, fp); },
          [](CSlipcalData* d) { return Search(static_cast<D*>(d)); },
          [](CSlipcalData* d) { return FanSuan(static_cast<D*>(d)); }};
}
constexpr ShengYuKind kDengHou =
    KindOf<CSlipcalData_DengHou, Get_ShengYuXiaHuaLi_DengHou, SearchKeDongBian_DengHou, FanSuanCFai_DengHou>();
constexpr ShengYuKind kQingXie =
    KindOf<CSlipcalData_QingXie, Get_ShengYuXiaHuaLi_QingXie, SearchKeDongBian_QingXie, FanSuanCFai_QingXie>();
constexpr ShengYuKind kFuZa =
    KindOf<CSlipcalData_FuZa, Get_ShengYuXiaHuaLi_FuZa, SearchKeDongBian_FuZa, FanSuanCFai_FuZa>();
}  // namespace

bool RunsResidual(const CSlipcalData& d) {
  return d.m_nMuBiao == 1 || (d.m_nMuBiao != 0 && !dynamic_cast<const CSlipcalData_FuZa*>(&d));
}

bool SearchesCircles(const CSlipcalData& d) {
  return (d.m_nMuBiao == 0 || d.m_nMuBiao == 2) && d.m_nHuaMian == 0 &&
         (d.m_nYuanHuMuBiao == 0 || d.m_nYuanHuMuBiao == 1 || d.m_nYuanHuMuBiao == 4);
}

PoreFieldConfirmation g_ConfirmPoreField;
ColumnToleranceQuestion g_AskColumnTolerance;

int PrepareKongXiShuiYaLiChang(CSlipcalData* d) {
  if (!d->NeedPorePressureField() || d->m_bShenTouKongXiShuiYa != 1) {
    // An item that stores the seepage option where its code or period takes
    // no field would read the field an earlier item's run left.
    G_KongXiShuiYaLiChang.Clear();
    return 1;
  }
  if (!d->LoadPorePressureField(G_KongXiShuiYaLiChang, UnstagedWorkPath())) return 0;
  return !g_ConfirmPoreField || g_ConfirmPoreField(*d, G_KongXiShuiYaLiChang) ? 1 : 0;
}

SliceQueryWindow g_SliceQueryWindow;
ProgressHook g_CalcProgress;

RunFollow WindowFollow() {
  RunFollow f;
  f.stop = &G_bStopSearch;
  f.progress = g_CalcProgress;
  return f;
}

namespace {

// The record a routine fills: its follower's, else one of its own that goes
// with the routine.
struct Record {
  CalcOutcome own;
  CalcOutcome* out;
  explicit Record(const RunFollow& f) : out(f.out ? f.out : &own) { *out = CalcOutcome(); }
};

EnginePtr RoutineEngine(CSlipcalData& d, const RunFollow& f) {
  EnginePtr e = MakeEngine(&d);
  if (f.maxPasses > 0) e->m_nMaxPasses = f.maxPasses;
  // The searches say what each surface gave in the calculation information.
  e->m_bSearchLog = 1;
  e->m_nSearchThreads = SearchThreads();
  return e;
}

// How a routine ends once its block is written, or at once on 101 (the run
// was left or refused, the engineer has been told, and no block is written):
// a result on the edge of its ranges is told, in a box as well, since the
// book alone is easily not read; a failure for a reason of its own, not yet told, tells it, so that the
// engineer reads why and not only the driver's summary that it failed.
int Finish(CalcOutcome& out, int code, size_t told) {
  out.code = code;
  if (!out.edgeNote.empty()) {
    tell_error(101, out.edgeNote.c_str());
    AfxMessageBox(out.edgeNote.c_str(), MB_OK | MB_ICONWARNING);
  }
  if (code == 0 && !out.message.empty() && out.message != "计算失败 !") {
    const std::vector<JsMessage> log = MessageLog();
    bool said = false;
    for (size_t i = std::min(told, log.size()); i < log.size() && !said; ++i)
      said = log[i].text == CString(out.message.c_str());
    if (!said) tell_error(201, out.message.c_str());
  }
  return code;
}

// An anchor design with no anchor to lengthen is refused before anything is
// calculated.
bool NoAnchorsToDesign(CSlipcalData& d, CalcOutcome& out) {
  if (!d.CheckMaoGanShu()) return false;
  out.message = "锚杆数为零，请重新输入!";
  return true;
}

// The residual targets write their result and blocks as they run; one that
// was refused or found no factor says why in the calculation information
// alone, and its book ends with the head.
int XiaHuaLi(CSlipcalData* d, CBase_SGT* canvas, FILE* fp, const RunFollow& f, const ShengYuKind& kind) {
  Record rec(f);
  const size_t told = MessageLog().size();
  return Finish(*rec.out, JiSuanXiaHuaLi(d, canvas, fp, rec.out, kind), told);
}

int YuanHu(CSlipcalData& d, CBase_SGT* canvas, FILE* fp, const RunFollow& f) {
  Record rec(f);
  CalcOutcome& out = *rec.out;
  const size_t told = MessageLog().size();
  auto* fuza = dynamic_cast<CSlipcalData_FuZa*>(&d);
  int code = 101;
  // A design's searches again as a plain factor calculation, and the circle
  // its book weighs so, would otherwise take a drawdown the design never
  // weighed: its factor after design would stand on other water than the one
  // before.
  struct DesignWater {
    CSlipcalData& d;
    int kept;
    ~DesignWater() { d.m_bMaoGanSheJiZhong = kept; }
  } water{d, d.m_bMaoGanSheJiZhong};
  if (d.m_nMuBiao == 2) d.m_bMaoGanSheJiZhong = 1;
  // Kept past the run: an anchor design's report is the run's engine's.
  EnginePtr e;
  if (!fuza || !NoAnchorsToDesign(d, out)) {
    // The strips are cut into their pieces by region once, before any circle.
    if (fuza) fuza->PrepareCalc();
    e = RoutineEngine(d, f);
    e->m_bShowDetail = d.m_bSearchDetails;
    // The progress display lives while the circle target runs.
    std::unique_ptr<CSearchDisplay> shown;
    if (d.m_nProcessDisplay != 0 && g_OpenCircleProgress) shown = g_OpenCircleProgress(*e, d.m_nYuanHuMuBiao != 2);
    // The circles tried go to the calculation information unless a progress
    // window shows them; a run drawing nowhere (a script's, a batch's) is not
    // followed circle by circle.
    e->m_bSearchLog = e->m_pWnd == nullptr && canvas != nullptr;
    // The labels, the result and the reinforcement crossings are drawn into
    // the canvas while the engine runs.
    e->m_pSGT = canvas;
    code = d.m_nMuBiao == 2 ? CircleAnchorDesign(*e, d, f.stop, f.progress, &out)
                            : Circle(*e, d, f.stop, f.progress, &out);
    e->m_pSGT = nullptr;
    shown.reset();
    e->m_pWnd = nullptr;
  }
  out.code = code;
  if (code == 101) return Finish(out, code, told);
  if (code == 1) out.edgeNote = SearchEdgeNote(d, out);
  if (fp && BookOpening(fp, d, out)) {
    if (dynamic_cast<CSlipcalData_DengHou*>(&d) && d.m_nGuiFan != 0 && d.m_nGuiFan != 5 && d.m_nGuiFan != 8)
      fprintf(fp, "      坝坡外水位按%.3f(m)计算\n", d.m_fPoWaiShuiWei);
    // Going back from the slices abandons the run with its book unfinished.
    if (CircleBlock(fp, d, out, e.get()) == 101) {
      out.edgeNote.clear();
      return Finish(out, 101, told);
    }
    BookClosing(fp, out);
  }
  return Finish(out, code, told);
}

// 101 when the design's block ends the run.
int PlaneBlock(FILE* fp, CSlipcalData& d, const CalcOutcome& o) {
  const bool fuza = dynamic_cast<CSlipcalData_FuZa*>(&d) != nullptr;
  if (fuza && d.m_nMuBiao == 2) {
    // The design's engine is gone with its run; the book's engine of the
    // kind takes the process's designer, whose failed planes the run left in it.
    CXiaHuaLi_FuZa book(static_cast<CSlipcalData_FuZa*>(&d));
    book.m_pMaoGanSheJi = &G_MaoGanSheJi;
    return book.Out_MaoGanSheJi(fp, o.planeHeight, o.planeAngle, o.anchorFailed);
  }
  if (fuza) fputs("   最不利破裂面:\n", fp);
  else fputs(d.m_nZhiXianMuBiao == 2 ? "破裂面:\n" : "最不利破裂面:\n", fp);
  const char* pad = fuza ? "   " : "";
  fprintf(fp, "%s定位高度: %.3f(m)\n", pad, o.planeHeight);
  fprintf(fp, "%s破裂面仰角: %.3f(度)\n", pad, o.planeAngle);
  fprintf(fp, "%s安全系数 = %.3f\n", pad, o.F);
  // The strips, bars and sums of the plane found, from a second engine of the
  // kind that writes them into the book.
  std::unique_ptr<CXiaHuaLiBase> e = MakePlaneEngine(&d);
  e->m_fpOut = fp;
  CHuaMian line;
  PlaneLine(d, o.planeHeight, o.planeAngle, &line);
  fputs("\n", fp);
  e->Out_TiaoFenBiaoTou(fp);
  if (line.xs.size() == 2) e->Cal_K(line.xs[0], line.ys[0], line.xs[1], line.ys[1]);
  e->m_fpOut = nullptr;
  fputs("\n", fp);
  fprintf(fp, "      总的下滑力      = %.3f(kN)\n", e->m_fZongXiaHuaLi);
  fprintf(fp, "      总的抗滑力      = %.3f(kN)\n", e->m_fZongKangLi);
  fprintf(fp, "      土体部分下滑力  = %.3f(kN)\n", e->m_fTuXiaHuaLi);
  fprintf(fp, "      土体部分抗滑力  = %.3f(kN)\n", e->m_fTuKangLi);
  fprintf(fp, "      筋带在直线轴向产生的抗滑力    = %.3f(kN)\n", e->m_fJinDaiQieXiang);
  fprintf(fp, "      筋带在直线法向产生的抗滑力\t= %.3f(kN)\n", e->m_fJinDaiFaXiang);
  return 1;
}

int ZhiXian(CSlipcalData& d, CBase_SGT* canvas, FILE* fp, const RunFollow& f) {
  Record rec(f);
  CalcOutcome& out = *rec.out;
  const size_t told = MessageLog().size();
  auto* fuza = dynamic_cast<CSlipcalData_FuZa*>(&d);
  int code = 101;
  if (!fuza || !NoAnchorsToDesign(d, out)) {
    if (fuza) fuza->PrepareCalc();
    code = Plane(d, f.progress, &out, canvas);
  }
  out.code = code;
  if (code == 101) return Finish(out, code, told);
  if (code == 1) out.edgeNote = SearchEdgeNote(d, out);
  // A target the straight line does not know writes no result, a design's
  // neither: nothing was calculated for its plane or its factors.
  if (fp && KnownPlaneTarget(d) && BookOpening(fp, d, out)) {
    if (PlaneBlock(fp, d, out) == 101) {
      out.edgeNote.clear();
      return Finish(out, 101, told);
    }
    BookClosing(fp, out);
  }
  return Finish(out, code, told);
}

int ZheXian(CSlipcalData_FuZa& d, CBase_SGT* canvas, FILE* fp, const RunFollow& f) {
  Record rec(f);
  CalcOutcome& out = *rec.out;
  const size_t told = MessageLog().size();
  d.PrepareCalc();
  EnginePtr e = RoutineEngine(d, f);
  const int code = Polyline(*e, d, f.stop, f.progress, &out, canvas);
  out.code = code;
  if (code == 101) return Finish(out, code, told);
  if (code == 1) out.edgeNote = SearchEdgeNote(d, out);
  if (fp && BookOpening(fp, d, out)) {
    PolylineBlock(fp, d, out);
    BookClosing(fp, out);
  }
  return Finish(out, code, told);
}

// The water line as the item has it, put aside for the run (a construction
// period's dike item is calculated on its outer water level) and given back.
struct WaterLineAside {
  CSlipcalData* d;
  int n = 0;
  float x0 = 0, y0 = 0;
  CWDXianDuan first;
  explicit WaterLineAside(CSlipcalData* item) : d(item) { d->GetWaterLineData(&n, &x0, &y0, &first); }
  void Restore() const {
    d->SetWaterLineData(n, x0, y0, first.m_fDx, first.m_fDy, first.m_fX0, first.m_fY0, first.m_fX1, first.m_fY1,
                        first.m_nIndex);
  }
};

// Input no structure can have is refused naming its field, before anything
// of the item is touched.
bool Refused(const CSlipcalData& d, const RunFollow& f) {
  const std::string refused = CheckCalcInput(d);
  if (refused.empty()) return false;
  if (f.out) f.out->message = refused;
  tell_error(201, refused.c_str());
  return true;
}

// The label layer and the pore-pressure field, once the water line is aside.
// False when the run ends there (the water line given back).
bool NotReady(CSlipcalData* d, CBase_SGT* canvas, const WaterLineAside& water) {
  if (canvas && !canvas->FindLayer("XS")) canvas->Add_Layer("XS", 7, "CONTINUOUS");
  // A missing field has been told and a field not confirmed needs no word.
  if (!PrepareKongXiShuiYaLiChang(d)) {
    water.Restore();
    return true;
  }
  return false;
}

// Asked once the book has its head: a run declined here leaves the head
// alone, and the window throws away a book of a run that did not end well.
bool OuterWaterLevelDeclined(const CSlipcalData& d) {
  CString text;
  text.Format("注意：\n    如果采用“堤防工程设计规范”或“碾压土\n石坝设计规范”计算，计算原理为替换容重法，\n"
              "需要输入坝坡外水位，此水位对计算结果影响很\n大，您当前输入的坝坡外水位为：\n      %.3f(m)\n"
              "    如果输入的值不正确，请到“水面”输入页\n手工修改此水位，然后再计算 !\n\n    是否继续?",
              d.m_fPoWaiShuiWei);
  return AfxMessageBox(text, MB_YESNO) != IDYES;
}

bool AsksOuterWaterLevel(const CSlipcalData& d) { return d.m_nGuiFan != 0 && d.m_nGuiFan != 5 && d.m_nGuiFan != 8; }

// The layered kinds' driver: the routines of the kind by target and shape.
template <class Data>
int LayeredDriver(Data* d, CBase_SGT* canvas, FILE* fp, const RunFollow& f,
                  int (*residual)(Data*, CBase_SGT*, FILE*, const RunFollow&),
                  int (*circle)(Data*, CBase_SGT*, FILE*, const RunFollow&),
                  int (*plane)(Data*, CBase_SGT*, FILE*, const RunFollow&)) {
  if (f.out) *f.out = CalcOutcome();
  // Any target but the factor is the residual force for the whole run, checks,
  // book and slice loads alike: a target of anchor design read as it stands
  // would let its bars carry what their anchorage develops beyond their
  // tensile resistance. The item keeps what it stores.
  struct TargetForTheRun {
    CSlipcalData* d;
    int stored;
    ~TargetForTheRun() { d->m_nMuBiao = stored; }
  } target{d, d->m_nMuBiao};
  if (d->m_nMuBiao != 0) d->m_nMuBiao = 1;
  if (Refused(*d, f)) return 0;
  const WaterLineAside water(d);
  if (NotReady(d, canvas, water)) return 0;
  d->m_bPrepared = 0;
  d->Prepare();
  BookHead(fp, *d);
  if (AsksOuterWaterLevel(*d) && OuterWaterLevelDeclined(*d)) {
    water.Restore();
    return 0;
  }
  int code = 0;
  if (d->m_nMuBiao != 0) {
    code = residual(d, canvas, fp, f);
  } else if (d->m_nHuaMian == 0) {
    code = circle(d, canvas, fp, f);
  } else if (d->m_nHuaMian == 1) {
    code = plane(d, canvas, fp, f);
  } else {
    // Polylines are solved on complex layers only.
    tell_error(201, "计算失败 !");
    water.Restore();
    return 0;
  }
  if (code == 1) tell_error(201, "计算成功 !");
  else if (code != 101) tell_error(201, "计算失败 !");
  water.Restore();
  if (f.out) f.out->code = code;
  return code;
}
}  // namespace

int JiSuan_XiaHuaLi_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return XiaHuaLi(d, canvas, fp, follow, kDengHou);
}
int JiSuan_XiaHuaLi_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return XiaHuaLi(d, canvas, fp, follow, kQingXie);
}
int JiSuan_XiaHuaLi_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return XiaHuaLi(d, canvas, fp, follow, kFuZa);
}
int JiSuan_YuanHu_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return YuanHu(*d, canvas, fp, follow);
}
int JiSuan_YuanHu_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return YuanHu(*d, canvas, fp, follow);
}
int JiSuan_YuanHu_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return YuanHu(*d, canvas, fp, follow);
}
int JiSuan_ZhiXian_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return ZhiXian(*d, canvas, fp, follow);
}
int JiSuan_ZhiXian_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return ZhiXian(*d, canvas, fp, follow);
}
int JiSuan_ZhiXian_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return ZhiXian(*d, canvas, fp, follow);
}
int JiSuan_ZheXian_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return ZheXian(*d, canvas, fp, follow);
}


int JiSuan_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return LayeredDriver<CSlipcalData_DengHou>(d, canvas, fp, follow, JiSuan_XiaHuaLi_DengHou, JiSuan_YuanHu_DengHou,
                                             JiSuan_ZhiXian_DengHou);
}
int JiSuan_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  return LayeredDriver<CSlipcalData_QingXie>(d, canvas, fp, follow, JiSuan_XiaHuaLi_QingXie, JiSuan_YuanHu_QingXie,
                                             JiSuan_ZhiXian_QingXie);
}

int JiSuan_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp, const RunFollow& follow) {
  if (follow.out) *follow.out = CalcOutcome();
  if (Refused(*d, follow)) return 0;
  const WaterLineAside water(d);
  if (NotReady(d, canvas, water)) return 0;
  // Columns of an earlier run (another item, other soil) are never reused;
  // only the circle searches reuse a near column, within the tolerance the
  // engineer accepts for this run.
  G_TuCengColumnCache.Clear();
  G_TuCengColumnCache.SetTolerance(0.0f);
  if (SearchesCircles(*d)) {
    float tolerance = d->m_fTuTiaoWuCha;
    if (g_AskColumnTolerance) {
      if (!g_AskColumnTolerance(&tolerance)) {
        water.Restore();
        return 0;
      }
      d->m_fTuTiaoWuCha = tolerance;
      if (tolerance > 0.00001f)
        AfxMessageBox(CString("特别提醒: \n") + "    由于您输入的土条误差 > 0，计算结果只能用来做定性分析。\n" +
                          "定性分析出最不利圆心的大体位置后，再将此参数设为0, 并采用\n" +
                          "“指定圆心范围方法”得出精确结果。\n",
                      MB_OK);
    }
    G_TuCengColumnCache.SetTolerance(tolerance);
  }
  const auto start = std::chrono::steady_clock::now();
  d->m_bPrepared = 0;
  d->Prepare();
  BookHead(fp, *d);
  // A factor of a polyline is not asked about; complex layers count a declined
  // run among the failed ones.
  if (AsksOuterWaterLevel(*d) && !(d->m_nMuBiao == 0 && d->m_nHuaMian == 2) && OuterWaterLevelDeclined(*d)) {
    water.Restore();
    tell_error(201, "计算失败 !");
    return 0;
  }
  int code = 0;
  bool ran = true;
  if (d->m_nMuBiao == 1) {
    d->PrepareCalc();
    code = JiSuan_XiaHuaLi_FuZa(d, canvas, fp, follow);
  } else if (d->m_nHuaMian == 0) {
    code = JiSuan_YuanHu_FuZa(d, canvas, fp, follow);
  } else if (d->m_nHuaMian == 1) {
    code = JiSuan_ZhiXian_FuZa(d, canvas, fp, follow);
  } else if (d->m_nHuaMian == 2) {
    code = JiSuan_ZheXian_FuZa(d, canvas, fp, follow);
  } else {
    ran = false;
  }
  // Only a routine that ran has a time and column counts to tell.
  if (ran && code != 101) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    tell_error1(0, "计算用时 %d (ms)", static_cast<int>(ms));
    tell_error1(0, "缓存状态 Set:%d Get:%d", G_TuCengColumnCache.StoreCount(), G_TuCengColumnCache.HitCount());
  }
  water.Restore();
  static const char* const kSolveFailure[] = {
      "力方程在容许迭代误差内无解，计算失败 !", "力矩方程在容许迭代误差内无解，计算失败 !",
      "力方程和力矩方程曲线找不到交点，方程组无解，计算失败 !", "方程组在容许迭代误差内无解，计算失败 !",
      "安全系数无穷大，计算终止!", "安全系数为0，计算终止!"};
  if (code == 1) {
    // An anchor design's book tells whether the design reached its target.
    if (d->m_nMuBiao != 2) tell_error(201, "计算成功 !");
  } else if (code >= 102 && code <= 107) {
    tell_error(201, kSolveFailure[code - 102]);
    tell_error(-9999, " ");
  } else if (code == 8928) {
    tell_error(-9999, " ");
  } else if (code != 101) {
    tell_error(201, "计算失败 !");
  }
  if (follow.out) follow.out->code = code;
  return code;
}

}  // namespace slipcal

std::atomic<bool> G_bStopSearch{false};
