// The anchor designer of the circular calculation.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/SlipcalCalc.h"
#include "calc/plane_engine.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"

namespace slipcal {

namespace {
constexpr float kPi = 3.14159265f;
}

float CTiaoFenFaBase::Get_K(float xc, float yc, float r) {
  const float K = Cal_AQXS(xc, yc, r);
  if (m_pData->m_nMuBiao == 2) DesignAnchors(K, xc, yc, r, m_fpOut);
  return K;
}

int CTiaoFenFaBase::DesignAnchors(float K, float xc, float yc, float r, FILE* fp) {
  // A search designs every circle that falls short. The book's pass designs
  // nothing, and a given circle is designed by its calculation, once. A
  // rejected or missing circle's mark is no factor to design for.
  const int given = m_pData->m_nYuanHuMuBiao == 2 || m_pData->m_nYuanHuMuBiao == 5;
  if (fp || given || !(K < m_pData->m_fKo) || !m_pMaoGanSheJi || !IsResult(K)) return 1;
  m_pMaoGanSheJi->SetCircle(xc, yc, r);
  if (const int res = m_pMaoGanSheJi->Design(K)) m_nMaoGanSheJiJieGuo = res;
  return 1;
}

void CTiaoFenFa_FuZa::BeginAnchorDesign() {
  CMaoGanSheJi* sj = &G_MaoGanSheJi;
  m_pMaoGanSheJi = sj;
  m_pData->m_fSheJiHouK = 100000.0f;
  sj->Begin(m_pData, this);
  for (int i = 0; i < m_nJinDaiNum; ++i) m_fJinDaiX2[i] = m_fJinDaiX1[i], m_fJinDaiY2[i] = m_fJinDaiY1[i];
}

void CTiaoFenFa_FuZa::EndAnchorDesign() {
  // The designer stays attached: the searches with the designed anchors run
  // as plain factor calculations, under which the hook designs nothing.
  CMaoGanSheJi* sj = m_pMaoGanSheJi;
  if (!sj) return;
  sj->TakeBack();
  // The lines as a fresh engine would draw them from the designed item, so
  // the searches after the design and the drawings agree with a reopened one.
  const int n = std::min(m_nJinDaiNum, sj->Count());
  for (int i = 0; i < n; ++i) {
    const float b = m_pData->m_JinDai[i].m_fQingJiao / 57.2957763671875f, L = m_pData->m_JinDai[i].m_fZongChang;
    m_fJinDaiX2[i] = m_fJinDaiX1[i] + L * std::cos(-b);
    m_fJinDaiY2[i] = m_fJinDaiY1[i] + L * std::sin(-b);
  }
}

void CMaoGanSheJi::Begin(CSlipcalData* d, CTiaoFenFaBase* e) {
  m_pData = d;
  m_pEngine = e;
  m_pPlaneEngine = nullptr;
  m_nYuanHuMuBiao = d->m_nYuanHuMuBiao;
  m_FailedCircles.clear(), m_FailedPlanes.clear();
  const int n = Count();
  std::copy(d->m_JinDai, d->m_JinDai + n, m_Result);
  std::fill(m_Result + n, m_Result + kRecords, CWDMaoGan());
  for (int i = 0; i < n; ++i) {
    d->m_JinDai[i].m_fZongChang = d->m_JinDai[i].m_fMaoGuChang = 0.0f;
    d->m_fJinDaiZuiDaLi[i] = 0.0f;
    m_Result[i].m_fZongChang = m_Result[i].m_fMaoGuChang = 0.0f;
  }
  d->CalcJinDaiDuanDian();
}

void CMaoGanSheJi::BeginPlane(CSlipcalData* d, CXiaHuaLiBase* e) {
  m_pData = d;
  m_pEngine = nullptr;
  m_pPlaneEngine = e;
  m_FailedCircles.clear(), m_FailedPlanes.clear();
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    d->m_JinDai[i].m_fZongChang = d->m_JinDai[i].m_fMaoGuChang = 0.0f;
    d->m_fJinDaiZuiDaLi[i] = 0.0f;
  }
  std::copy(d->m_JinDai, d->m_JinDai + n, m_Result);
  std::fill(m_Result + n, m_Result + kRecords, CWDMaoGan());
  d->CalcJinDaiDuanDian();
}

void CMaoGanSheJi::TakeBack() {
  if (!m_pData) return;
  for (int i = 0, n = Count(); i < n; ++i) {
    CWDMaoGan& s = m_pData->m_JinDai[i];
    s.m_fZongChang = m_Result[i].m_fZongChang;
    s.m_fMaoGuChang = m_Result[i].m_fMaoGuChang;
    s.m_fKangLaLi = std::ceil(2.0f * m_Result[i].m_fKangLaLi) / 2.0f;
  }
  m_pData->CalcJinDaiDuanDian();
}

namespace {
// A plane's inclination in degrees as its messages and the book give it; a
// plane standing upright is 90.
float PlaneInclination(float x1, float y1, float x2, float y2) {
  return std::fabs(x1 - x2) < 0.001f ? 90.0f : std::atan((y2 - y1) / (x2 - x1)) * 180.0f / kPi;
}
}  // namespace

void CMaoGanSheJi::SetPlanePoints(float x1, float y1, float x2, float y2) {
  m_fPlaneX1 = x1, m_fPlaneY1 = y1, m_fPlaneX2 = x2, m_fPlaneY2 = y2;
}

float CMaoGanSheJi::Evaluate() {
  if (OnPlane()) return m_pPlaneEngine ? m_pPlaneEngine->Cal_K(m_fPlaneX1, m_fPlaneY1, m_fPlaneX2, m_fPlaneY2) : kNoSliding;
  return m_pEngine->Cal_AQXS(m_fX, m_fY, m_fR);
}

int CMaoGanSheJi::FindCrossings() {
  CSlipcalData& d = *m_pData;
  const int n = Count();
  m_nCrossing = 0;
  std::fill_n(m_B, kRecords, 0.0f);
  std::fill_n(m_fCrossX, kRecords, 0.0f), std::fill_n(m_fCrossY, kRecords, 0.0f);
  for (int i = 0; i < n; ++i) {
    const CWDMaoGan& s = d.m_JinDai[i];
    const float hy = s.m_fGaoDu, hx = d.Get_YsX(hy, 1), a = s.m_fQingJiao * kPi / 180.0f;
    const float ex = hx + 500.0f * std::cos(a), ey = hy - 500.0f * std::sin(a);
    float px, py;
    if (OnPlane()) {
      if (JH_GetInterPoint_LineSection_LineSection(hx, hy, ex, ey, m_fPlaneX1, m_fPlaneY1, m_fPlaneX2, m_fPlaneY2, px,
                                                   py, 0.00001f) != 1)
        continue;
    } else {
      // The anchor line against the lower half of the circle.
      float q[2][2] = {};
      const int arc = JH_GetInterPoint_LineSection_Arc(hx, hy, ex, ey, m_fX, m_fY, m_fR, kPi, 2 * kPi, q[0][0], q[0][1],
                                                       q[1][0], q[1][1], 0.00001f);
      if (arc == 1) {
        px = q[0][0], py = q[0][1];
      } else {
        // Above the centre the mass ends in the vertical through the rightmost point.
        const float xv = m_fX + m_fR;
        if (xv <= hx || (arc > 0 && xv >= q[0][0])) continue;
        if (JH_GetInterPoint_LineSection_LineSection(hx, hy, ex, ey, xv, m_fY, xv, m_fY + 1000.0f, px, py, 0.00001f) !=
            1)
          continue;
      }
    }
    m_Crossing[m_nCrossing++] = i;
    m_fCrossX[i] = px, m_fCrossY[i] = py;
    m_B[i] = JH_GetDistance(hx, hy, px, py);
  }
  return m_nCrossing;
}

void CMaoGanSheJi::SetAnchorLength(int i) {
  CWDMaoGan& s = m_pData->m_JinDai[i];
  s.m_fZongChang = m_L[i];
  s.m_fMaoGuChang = std::max(m_L[i] - m_B[i], 0.0f);
  const float t = s.m_fQingJiao * kPi / 180.0f;
  if (CXiaHuaLiBase* e = m_pPlaneEngine; e && i < e->m_nJinDaiNum) {
    e->m_fJinDaiX2[i] = e->m_fJinDaiX1[i] + m_L[i] * std::cos(t);
    e->m_fJinDaiY2[i] = e->m_fJinDaiY1[i] - m_L[i] * std::sin(t);
  }
  if (CTiaoFenFaBase* e = m_pEngine; e && i < e->m_nJinDaiNum) {
    e->m_fJinDaiX2[i] = e->m_fJinDaiX1[i] + m_L[i] * std::cos(t);
    e->m_fJinDaiY2[i] = e->m_fJinDaiY1[i] - m_L[i] * std::sin(t);
  }
}

void CMaoGanSheJi::RestoreAnchors() {
  for (int i = 0, n = Count(); i < n; ++i) {
    CWDMaoGan& s = m_pData->m_JinDai[i];
    s.m_fZongChang = s.m_fMaoGuChang = 0.0f;
    // The force the anchorage developed: the one the anchor must carry.
    m_Result[i].m_fKangLaLi = std::max(m_Result[i].m_fKangLaLi, m_pData->m_fJinDaiZuiDaLi[i]);
    if (CXiaHuaLiBase* e = m_pPlaneEngine; e && i < e->m_nJinDaiNum)
      e->m_fJinDaiX2[i] = e->m_fJinDaiX1[i], e->m_fJinDaiY2[i] = e->m_fJinDaiY1[i];
    if (CTiaoFenFaBase* e = m_pEngine; e && i < e->m_nJinDaiNum)
      e->m_fJinDaiX2[i] = e->m_fJinDaiX1[i], e->m_fJinDaiY2[i] = e->m_fJinDaiY1[i];
  }
}

int CMaoGanSheJi::Design(float K0) {
  CSlipcalData& d = *m_pData;
  const float maxL = d.m_fMaoGanMaxChang, target = d.m_fKo;
  const int n = Count();
  std::fill_n(m_L, kRecords, 0.0f);
  if (FindCrossings() == 0) return ReportNoCrossing(K0);
  // Every anchor gets its starting length, a crossing one to the surface and
  // beyond: one that misses still has the free length and the least anchorage.
  // The record takes it at once; the engine holds each anchor's end at its
  // head until the design sets that anchor, so the first evaluation holds the
  // first anchor alone and the others come in as each is lengthened.
  for (int i = 0; i < n; ++i) {
    m_B[i] += d.m_fZiYouChaoChu;
    m_L[i] = std::min(m_B[i] + d.m_fGouZaoChang, maxL);
    d.m_JinDai[i].m_fZongChang = m_L[i];
    if (m_bStartFromData) m_L[i] = d.m_JinDai[i].m_fZongChang;
  }
  int result = 0;
  float K = K0;
  int idx = 0;
  // Each pass lengthens one anchor by a step, never beyond the greatest length:
  // the loop ends once every crossing anchor has it.
  for (;;) {
    SetAnchorLength(idx);
    K = Evaluate();
    float Lmin = maxL;
    for (int c = 0; c < m_nCrossing; ++c) Lmin = std::min(Lmin, m_L[m_Crossing[c]]);
    if (K >= target) break;
    if (Lmin >= maxL) {
      result = ReportMaxLength(Lmin, K, K0);
      break;
    }
    const float L = NextLength(&idx);
    m_L[idx] = L;
  }
  if (d.m_fSheJiHouK > K) d.m_fSheJiHouK = K;
  RestoreAnchors();
  StoreResult();
  return result;
}

float CMaoGanSheJi::NextLength(int* idx) {
  // Shortest first is the only lengthening the data can ask for.
  return LengthenShortest(idx);
}

float CMaoGanSheJi::LengthenShortest(int* idx) {
  const float maxL = m_pData->m_fMaoGanMaxChang;
  // The item's step as it holds it, however fine. A step of 0 or less is
  // refused before a run; a caller that skips that check still gets a design
  // that ends, at the least step the grid offers.
  const float held = m_pData->m_fMaoGuBuChang;
  const float step = held > 0 ? held : 0.01f;
  // The shortest anchor (the later one of equal ones) grows by a step.
  int k = m_Crossing[0];
  for (int c = 0; c < m_nCrossing; ++c)
    if (m_L[m_Crossing[c]] <= m_L[k]) k = m_Crossing[c];
  *idx = k;
  if (m_L[k] >= maxL - 0.0001f) return maxL;
  const float L = AddStep(m_L[k], maxL, step);
  // A step too fine for a float to add to this length would lengthen by
  // nothing for ever: the length moves at least to the next float, so every
  // pass still brings the greatest length nearer.
  return L > m_L[k] ? L : std::nextafter(m_L[k], maxL);
}

void CMaoGanSheJi::StoreResult() {
  for (int i = 0, n = Count(); i < n; ++i) {
    if (OnGivenSurface()) SetResult(i);
    else MergeResult(i);
  }
}

void CMaoGanSheJi::SetResult(int i) {
  CWDMaoGan& r = m_Result[i];
  r.m_fZongChang = m_L[i];
  r.m_fMaoGuChang = std::max(m_L[i] - m_B[i], m_pData->m_fGouZaoChang);
}

void CMaoGanSheJi::MergeResult(int i) {
  // A search keeps the longest any of its surfaces needed.
  CWDMaoGan& r = m_Result[i];
  r.m_fZongChang = std::max(r.m_fZongChang, m_L[i]);
  r.m_fMaoGuChang = std::max(r.m_fMaoGuChang, m_L[i] - m_B[i]);
}

const char* MaoGanSheJiFailureText(int code) {
  return code == 1 ? "锚杆与滑面不相交，请修改相关参数!"
                   : "锚杆长度已达到锚杆允许的最大长度,仍达不到安全系数要求，请修改相关参数!";
}

int CMaoGanSheJi::ReportNoCrossing(float K) {
  if (OnGivenSurface()) {
    tell_error1(201, "%s", MaoGanSheJiFailureText(1));
    return 1;
  }
  if (OnPlane()) tell_error1(0, "高%.3f---角%.3f K=%.3f的滑弧与锚杆不相交，设计失败!", m_fPlaneY1,
                           PlaneInclination(m_fPlaneX1, m_fPlaneY1, m_fPlaneX2, m_fPlaneY2), K);
  else tell_error1(6, "圆心(%.3f,%.3f) 半径:%.3f的滑弧与锚杆不相交，设计失败!", m_fX, m_fY, m_fR);
  RecordFailure(1, K);
  return 1;
}

int CMaoGanSheJi::ReportMaxLength(float /*Lmin*/, float K, float K0) {
  if (OnGivenSurface()) {
    tell_error1(201, "%s", MaoGanSheJiFailureText(2));
    return 2;
  }
  if (OnPlane()) tell_error1(0, "高%.3f---角%.3f K=%.3f的滑面", m_fPlaneY1,
                           PlaneInclination(m_fPlaneX1, m_fPlaneY1, m_fPlaneX2, m_fPlaneY2), K);
  else tell_error1(6, "圆心(%.3f,%.3f) 半径:%.3f K=%.3f的滑弧", m_fX, m_fY, m_fR, K);
  tell_error1(6, "锚杆长度已达到允许最大长度,仍达不到安全系数要求，设计失败!");
  RecordFailure(2, K0);
  return 2;
}

void CMaoGanSheJi::RecordFailure(int code, float K) {
  if (OnPlane())
    m_FailedPlanes.push_back({code, m_fPlaneX1, m_fPlaneY1, m_fPlaneX2, m_fPlaneY2, K});
  else
    m_FailedCircles.push_back({code, m_fX, m_fY, m_fR, K});
}

int CMaoGanSheJi::WriteFailedSurfaces(FILE* fp) const {
  // A given circle or plane was told at once; only a search lists its failures.
  if (!fp || (OnPlane() ? m_pData->m_nZhiXianMuBiao == 2 : m_nYuanHuMuBiao == 2 || m_nYuanHuMuBiao == 5))
    return 1;
  // The failed surface of a code with the least factor, the first of equal ones.
  auto least = [](const auto& list, int code) {
    const auto* best = decltype(&list[0]){nullptr};
    for (const auto& f : list)
      if (f.code == code && (!best || f.K < best->K)) best = &f;
    return best;
  };
  if (OnPlane()) {
    if (m_FailedPlanes.empty()) return 1;
    // The break point's height and the plane's inclination, as the messages give them.
    auto angle = [](const FailedPlane& p) { return PlaneInclination(p.x1, p.y1, p.x2, p.y2); };
    fputs("\n   锚杆设计失败的滑面:\n", fp);
    if (const FailedPlane* none = least(m_FailedPlanes, 1))
      fprintf(fp, "   高%.3f---角%.3f K=%.3f的滑面与锚杆不相交、安全系数最小!\n", none->y1, angle(*none), none->K);
    fputs("\n", fp);
    if (const FailedPlane* longest = least(m_FailedPlanes, 2))
      fprintf(fp, "   高%.3f---角%.3f K=%.3f的滑面,锚杆长度达到最大允许长度、安全系数最小!\n", longest->y1,
              angle(*longest), longest->K);
    return 1;
  }
  if (m_FailedCircles.empty()) return 1;
  fputs("\n   锚杆设计失败的滑面:\n", fp);
  if (const FailedCircle* none = least(m_FailedCircles, 1))
    fprintf(fp, "   与锚杆不相交、安全系数最小的滑弧:圆心(%.3f,%.3f) 半径:%.3f K = %.3f\n", none->x, none->y, none->r,
            none->K);
  fputs("\n", fp);
  if (const FailedCircle* longest = least(m_FailedCircles, 2))
    fprintf(fp, "   锚杆长度达到最大允许长度、安全系数最小的滑弧:圆心(%.3f,%.3f) 半径:%.3f K = %.3f\n", longest->x,
            longest->y, longest->r, longest->K);
  return 1;
}

void CTiaoFenFaBase::Draw_MaoGan(CBase_SGT* c, float dx, float dy) const {
  const CMaoGanSheJi* sj = m_pMaoGanSheJi;
  if (!c || !sj) return;
  const CSlipcalData& d = *m_pData;
  c->Push_ENV();
  c->SetCurColor("2");
  const int n = std::min(m_nJinDaiNum, sj->Count());
  for (int i = 0; i < n; ++i) {
    const float hx = m_fJinDaiX1[i], hy = m_fJinDaiY1[i], t = d.m_JinDai[i].m_fQingJiao / 57.2957763671875f;
    const float L = sj->m_Result[i].m_fZongChang;
    c->Draw_Line(hx * 1000 + dx, hy * 1000 + dy, (hx + L * std::cos(t)) * 1000 + dx, (hy - L * std::sin(t)) * 1000 + dy);
  }
  c->Pop_ENV();
}


CMaoGanSheJi G_MaoGanSheJi;

void CTiaoFenFaBase::ClearDrawing() {
  if (m_pSGT) m_pSGT->ClearAllEntity();
}

float CTiaoFenFaBase::SearchWithoutMaoGan(float* xc, float* yc, float* r) {
  CSlipcalData& d = *m_pData;
  const int t = d.m_nYuanHuMuBiao;
  if (t != 0 && t != 1 && t != 3 && t != 4) return *r;
  ClearDrawing();
  // As a plain factor calculation: an anchor then carries no more than the
  // tensile force designed for it, however much its anchorage could hold.
  d.m_nMuBiao = 0;
  EndAnchorDesign();
  const DesignSearches& s = m_DesignSearches;
  // A design's searches never refine by themselves: the design asks once, after
  // its first search, and refines where it stands then.
  CircleSearchResult res;
  if (t == 1) ClearObjects();
  if (t == 4) m_vecHouXuan1.clear();
  if (g_CircleTargetSearch) {
    res = g_CircleTargetSearch(*this, s.stop, s.progress);
  } else {
    const DesignRun run(*this);
    float x = *xc, y = *yc, rr = *r;
    int sideX, sideY;
    if (t == 0) SearchYuanHu_JuXing(&x, &y, &rr);
    else if (t == 1)
      SearchYuanHu_QuYu(d.m_fSouXMin, d.m_fSouYMin, d.m_fSouXMax, d.m_fSouYMax, &x, &y, &rr, &sideX, &sideY);
    else if (t == 3)
      SearchBanJing_GeiDingYuanXin(d.m_fYuanXinX, d.m_fYuanXinY, d.m_fBanJingMin, d.m_fBanJingMax, &rr, &sideY);
    else SearchChuRuKou(d.m_fChuKouX0, d.m_fChuKouX1, d.m_fRuKouX0, d.m_fRuKouX1, &x, &y, &rr);
    res = m_SearchResult;
  }
  d.m_nMuBiao = 2;
  if (s.found) s.found(res);
  // A search stopped before it found a circle leaves the design where it was.
  if (!IsResult(res.best.k)) return m_fSheJiK;
  *xc = res.best.x, *yc = res.best.y, *r = res.best.r;
  return res.best.k;
}

namespace {
// The finer grids around a circle; the circle around when they find none.
YuanHuJiLu ReduceAround(CTiaoFenFaBase& e, const YuanHuJiLu& around) {
  const CTiaoFenFaBase::DesignSearches& s = e.m_DesignSearches;
  {
    const CTiaoFenFaBase::DesignRun run(e);
    // The design's finer grids are a search of their own: the last search's
    // counts and labels are the design's already.
    e.m_SearchResult = {};
    float x = around.x, y = around.y, r = around.r;
    e.ReduceStepSearch(&x, &y, &r);
  }
  const CircleSearchResult& res = e.m_SearchResult;
  if (s.found) s.found(res);
  return IsResult(res.best.k) ? res.best : around;
}
}  // namespace

int CTiaoFenFaBase::MaoGanSheJiYuanHu(float K, float xc, float yc, float r, int refine) {
  CSlipcalData& d = *m_pData;
  CMaoGanSheJi* sj = m_pMaoGanSheJi;
  if (!sj) return 0;
  sj->SetCircle(xc, yc, r);
  sj->m_bStartFromData = 1;
  if (sj->Design(K)) {
    // The designer leaves the anchors at their heads: the data takes back the
    // lengths it holds, the failed circle's included, or the item would keep
    // no anchors at all.
    EndAnchorDesign();
    KeepSheJi(xc, yc, r, K);
    return 0;
  }
  YuanHuJiLu found{xc, yc, r, K};
  if (refine) {
    ClearDrawing();
    d.m_nMuBiao = 0;
    EndAnchorDesign();
    // The centres met so far hold the factors of the anchors before this design.
    ClearObjects();
    found = ReduceAround(*this, found);
    d.m_nMuBiao = 2;
  } else {
    found.k = SearchWithoutMaoGan(&found.x, &found.y, &found.r);
  }
  KeepSheJi(found.x, found.y, found.r, found.k);
  if (found.k >= d.m_fKo) return 1;
  d.m_fSheJiHouK = found.k;
  return 11;
}

int CTiaoFenFaBase::MaoGanSheJiRefine(float K, float xc, float yc, float r) {
  CSlipcalData& d = *m_pData;
  // Unasked, the design stands on its searches.
  if (!g_AskReduceStep || !AskReduceStep(d.m_fYuanXinBuChang, xc, yc, r, K)) return 1;
  ClearDrawing();
  // With the designer still attached, so that the circles the finer grids
  // meet are designed too; their factor is the one before design.
  const YuanHuJiLu before = ReduceAround(*this, {xc, yc, r, K});
  d.m_fSheJiQianK = before.k;
  ClearDrawing();
  d.m_nMuBiao = 0;
  EndAnchorDesign();
  ClearObjects();
  const YuanHuJiLu after = ReduceAround(*this, before);
  d.m_nMuBiao = 2;
  KeepSheJi(after.x, after.y, after.r, after.k);
  if (m_nMaoGanSheJiJieGuo) {
    if (after.k >= d.m_fKo) return 1;
    d.m_fSheJiHouK = after.k;
    return 0;
  }
  return after.k < d.m_fKo ? MaoGanSheJiYuanHu(after.k, after.x, after.y, after.r, 1) : 1;
}

int CTiaoFenFaBase::DealSearchResult(float K, float xc, float yc, float r) {
  CSlipcalData& d = *m_pData;
  // The searches again with the designed anchors only confirm the design:
  // the display keeps the first search as it stood and collects no details.
  const int shown = m_bShuaXin, detail = m_bShowDetail;
  m_bShuaXin = 0, m_bShowDetail = 0;
  KeepSheJi(xc, yc, r, K);
  int result = 1;
  if (m_nMaoGanSheJiJieGuo) {
    // The designer gave up on a circle during the search: what it designed is
    // searched once more, no more.
    float x = xc, y = yc, rr = r;
    const float K2 = SearchWithoutMaoGan(&x, &y, &rr);
    KeepSheJi(x, y, rr, K2);
    if (K2 < d.m_fKo) d.m_fSheJiHouK = K2, result = 0;
  } else {
    if (d.m_nYuanHuMuBiao == 0 || d.m_nYuanHuMuBiao == 1) {
      MarkJuBuZuiXiao();
      result = MaoGanSheJiRefine(K, xc, yc, r);
    }
    float x = m_fSheJiX, y = m_fSheJiY, rr = m_fSheJiR;
    const float K2 = SearchWithoutMaoGan(&x, &y, &rr);
    // Every circle the searches tried reaches the target now, yet the search
    // found one it never tried: that one is designed as well, then searched again.
    if (K2 >= d.m_fKo) KeepSheJi(x, y, rr, K2);
    else result = MaoGanSheJiYuanHu(K2, x, y, rr, 0);
  }
  m_bShuaXin = shown, m_bShowDetail = detail;
  return result;
}

int CTiaoFenFa_FuZa::Out_MaoGanSheJi(FILE* fp, float kBefore, float xc, float yc, float r, int failed) {
  if (!fp) return 1;
  CSlipcalData& d = *m_pData;
  float K = d.m_fSheJiHouK;
  if (d.m_nYuanHuMuBiao == 2 || d.m_nYuanHuMuBiao == 5) {
    // A given circle reaching the target was not designed.
    if (!(kBefore < d.m_fKo)) K = kBefore;
  } else {
    xc = m_fSheJiX, yc = m_fSheJiY, r = m_fSheJiR;
  }
  if (d.m_nYuanHuMuBiao != 2) fputs("   最不利滑动面:\n", fp);
  fprintf(fp, "      滑动圆心        = (%.3f,%.3f)(m)\n", xc, yc);
  fprintf(fp, "      滑动半径        = %.3f(m)\n", r);
  fprintf(fp, "      设计前安全系数  = %.3f\n", kBefore);
  fprintf(fp, "      交 互 安全系数  = %.3f\n", d.m_fKo);
  if (K >= d.m_fKo) {
    fprintf(fp, "      设计后安全系数  = %.3f\n", K);
  } else {
    // A design that falls short stands out in the book.
    char line[128];
    std::snprintf(line, sizeof line, "      设计后安全系数  = %.3f, 锚杆设计失败!\n", K);
    VarnothScript_Text(fp, line, 255, 1.0f);
  }
  if (failed && m_pMaoGanSheJi) m_pMaoGanSheJi->WriteFailedSurfaces(fp);
  const CHuaMian_ZheXian none;
  // A search's circle is weighed as its factor after design was, a plain
  // factor calculation of the item as saved on the design's water (no
  // drawdown); a given circle's under the design, which its written forces
  // hold alike.
  const int muBiao = d.m_nMuBiao;
  if (d.m_nYuanHuMuBiao != 2 && d.m_nYuanHuMuBiao != 5) d.m_nMuBiao = 0;
  const int sums = CircleBookSums(fp, d, K, {xc, yc, r, K}, none, muBiao);
  d.m_nMuBiao = muBiao;
  if (sums == 101) return 101;
  d.Out_MaoGanSheJi(fp, failed, kBefore);
  return 1;
}

}  // namespace slipcal
