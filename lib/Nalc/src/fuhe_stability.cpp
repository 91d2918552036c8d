#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "nalc/fuhe_calc.h"
#include "nalc/classic.h"
#include "nalc/slice.h"

namespace nalc {
namespace {
// The nail's length on the slice engine: a design grows its working length, which
// starts from the stability design's initial length; a check takes the given one.
float NailLength(const CNailer& nl, bool design) { return design ? nl.m_fCalLength : nl.m_fLength; }

// Force per metre of wall of the part of nail i from (ax, ay) on the slip surface to
// (bx, by): its bond there, held to its steel outside a design.
float NailPart(const CFuHeTDQData& w, int i, float ax, float ay, float bx, float by, bool design) {
  const CNailer& nl = w.m_Nailer[i];
  float T = BondAlong(w.m_TuCengData, ay, std::sin(DEGToRAD(nl.m_fAngle)), std::hypot(bx - ax, by - ay), kPi * FuHeBondDiameter(w, i),
                      &CTuCeng::m_fQsNail);
  if (!design) {
    const CGangGuan& g = w.m_GangGuan[i];
    T = std::min(T, g.IsPipe() ? g.GetKangLaChengZaiLi(0) : nl.m_GangJin.GetTy(0));
  }
  return T / nl.m_fSpaceH;
}

// The circle block of a check and its slices.
int WriteCircle(const CFuHeTDQData& copy, const FuHeStability& s, float x0, float y0, FILE* fp);
}  // namespace

namespace {
// Work condition k of the wall: its copy, whose toe is its origin, and the shift that
// takes the copy's circles back into the finished wall. The copy is in the wall's own
// design or check mode, which the run set before it came here; the engine reads it there.
struct Stage {
  std::unique_ptr<CFuHeTDQData> c;
  float dx = 0, dy = 0;
};
Stage Cut(const CFuHeTDQData& w, int k) {
  Stage s;
  s.c.reset(w.CreateGongKuangTDQData(k));
  if (!s.c) return s;
  s.c->UpdateInvariants();
  s.dx = s.c->m_fGKOffsetX, s.dy = s.c->m_fGKOffsetY;
  return s;
}
}  // namespace

float CFuHeTDQData::Get_K_535(CFuHeTDQData* copy, CTiaoFenFa_Nailer* engine, float x0, float y0, float R) {
  // The second factor counts the nails whole and the anchors by half, the curtain and the
  // piles not; the engine reads the copy's factors as it evaluates.
  float saved[4];
  std::copy(copy->m_fEta, copy->m_fEta + 4, saved);
  copy->m_fEta[0] = 1.0f, copy->m_fEta[1] = 0.5f, copy->m_fEta[2] = 0.0f, copy->m_fEta[3] = 0.0f;
  const float K2 = engine->Cal_AQXS(x0, y0, R);
  std::copy(saved, saved + 4, copy->m_fEta);
  return K2;
}

float CFuHeTDQData::Get_k_NeiBuSlipcalSheJi(int n) const { return n < 1 ? 1.0f : m_fKZhengTi; }

float CFuHeTDQData::GetNailerChengZaiLi(int j, int n, float L, float x0, float y0, float R) const {
  // The crossing is the classic wall's; the force beyond it is this wall's own element force.
  return CTDQData::GetNailerChengZaiLi(j, n, L, x0, y0, R);
}

float CFuHeTDQData::Get_JinDai_Ti_Nailer(int i, float x1, float y1, float x2, float y2) const {
  if (i < 0 || i >= m_nNailerNum) return 0;
  return NailPart(*this, i, x1, y1, x2, y2, m_bSheJi != 0);
}

float CFuHeTDQData::Get_JinDai_Ti(int e, float x1, float y1, float x2, float y2) const {
  const int nails = m_nNailerNum, pipes = m_nHuaGuanInNum + m_nHuaGuanTopNum, anchors = m_nMaoGanNum;
  if (e < 0) return 0;
  if (e < nails) return m_fEta[0] * Get_JinDai_Ti_Nailer(e, x1, y1, x2, y2);
  if ((e -= nails) < pipes) return 1.0f * Get_JinDai_Ti_HuaGuan(e, x1, y1, x2, y2);
  if ((e -= pipes) < anchors) return m_fEta[1] * Get_JinDai_Ti_MaoGan(e, x1, y1, x2, y2);
  // The piles and the curtain shear where the circle cuts them, whatever the point.
  if ((e -= anchors) < m_bWXZ) return m_fEta[3] * GetWXZ_As(0) * m_fWXZTau * 1000.0f / m_fWXZSpace;
  if ((e -= m_bWXZ) < m_bJSWM) return m_fEta[2] * m_fJSWMTau * m_fJSWMB;
  return 0;
}

void CFuHeTDQData::SetNeiBuSlipcalResult(SWDYSJieGuo* rec, CTiaoFenFa_Nailer* e) const {
  if (!rec || !e) return;
  float* v = rec->v;
  const float drive = e->m_fSoilDrive;
  v[10] = drive, v[11] = e->m_fSoilResist;
  for (int i = 0; i < 4; ++i) v[12 + i] = m_fEta[i] > 1e-6f ? e->m_fJinDaiSum[i] / m_fEta[i] : 0;  // a factor of 0 removed the part
  for (int i = 0; i < 5; ++i) v[5 + i] = drive > 1e-5f ? v[11 + i] / drive : 999.0f;
}

namespace {
// A search that found no circle passes its factor (above 10000) on as the condition's
// result, the way the slice engine marks it.
FuHeStability NoCircle(const CFuHeTDQData& w, int k, float K) {
  FuHeStability s;
  s.ok = 1;
  s.K1 = s.K2 = std::max(K, 10001.0f);
  s.rec.v[0] = s.rec.v[4] = s.K1;
  CTiaoFenFa_Nailer none(w, k);  // evaluated nothing: no slice drives, the ratios are 999
  w.SetNeiBuSlipcalResult(&s.rec, &none);
  s.reached = true;
  for (int i = 0; i < w.GetGongKuangNailer(k); ++i) s.lengths.push_back(NailLength(w.m_Nailer[i], w.m_bSheJi != 0)), s.forces.push_back(0);
  return s;
}

// The factors of one circle on condition k's copy w, the circle in the copy's frame, and
// its record with the circle in the finished wall's (cx + dx, cy + dy); the record takes
// the sums of K1 before K2 is evaluated on the same engine.
FuHeStability OnCircle(CFuHeTDQData& w, int k, float cx, float cy, float r) {
  FuHeStability s;
  if (r <= 0) return NoCircle(w, k, 10001);
  CTiaoFenFa_Nailer e(w, k);
  s.ok = 1;
  s.K1 = e.Cal_AQXS(cx, cy, r), s.cx = cx, s.cy = cy, s.r = r;
  w.SetNeiBuSlipcalResult(&s.rec, &e);
  s.K2 = w.Get_K_535(&w, &e, cx, cy, r);
  float* v = s.rec.v;
  v[0] = s.K1, v[1] = cx + w.m_fGKOffsetX, v[2] = cy + w.m_fGKOffsetY, v[3] = r, v[4] = s.K2;
  s.reached = s.K1 >= w.Get_k_NeiBuSlipcalSheJi(k) && s.K2 >= 1.0f;
  for (int i = 0; i < w.GetGongKuangNailer(k); ++i) {
    const float L = NailLength(w.m_Nailer[i], w.m_bSheJi != 0);
    s.lengths.push_back(L);
    s.forces.push_back(w.GetNailerChengZaiLi(i + 1, k, L, cx, cy, r));
  }
  return s;
}

// The most dangerous circle through the points of condition k's copy w, in its frame; on
// the copy without its nails, pipes and anchors (the curtain and piles stay) when `bare`.
// The wall says which condition is its last.
bool Critical(const CTDQData& wall, const CFuHeTDQData& w, int k, bool bare, float& cx, float& cy, float& r) {
  // The bare copy is the condition's copy whole, of the wall's own class, less its nails.
  std::unique_ptr<CFuHeTDQData> own;
  if (bare) {
    own.reset(w.NewMe(&w));
    if (!own) return cx = cy = r = 0, false;
    *own = w;
    own->m_nNailerNum = own->m_nMaoGanNum = own->m_nHuaGuanInNum = own->m_nHuaGuanTopNum = 0;
  }
  const CFuHeTDQData& c = own ? *own : w;
  CTiaoFenFa_Nailer e(c, k);
  AddNeiBuSlipcalHuaHuPoint(wall, c, k, e);
  if (e.SearchMinK(cx, cy, r) < 10000) return true;
  cx = cy = r = 0;
  return false;
}
}  // namespace

void CFuHeTDQData::AfterNeiBuSlipcalSheJi(const CFuHeTDQData& copy, int m, int n, float x, float y, float R, float K1, float K2, FILE* fp) {
  if (n < 1 || n > kMaxStageResults) return;
  if (fp) std::fprintf(fp, "%4d %9.3f %9.3f %10.3f %9.3f\n", n, K1, x, y, R);
  float* v = m_SheJiJieGuo[n - 1].v;
  v[0] = K1, v[1] = x, v[2] = y, v[3] = R, v[4] = K2;
  for (int i = 0; i < m && i < m_nNailerNum && i < kMaxStageNails; ++i) {
    const float L = copy.m_Nailer[i].m_fCalLength;
    m_Nailer[i].m_fNeiBuLength = m_Nailer[i].m_fCalLength = L;
    if (fp) std::fprintf(fp, "%48s%3d %9.3f\n", "", i + 1, L);
    // The wall answers for its nail at this condition, on the circle where it stands in the
    // wall, in the mode the run has set on it.
    const float T = GetNailerChengZaiLi(i + 1, n, L, x, y, R);
    m_Nailer[i].m_fRes8 = std::max(m_Nailer[i].m_fRes8, T);
    m_fSheJiLength[n - 1][i] = L, m_fSheJiForce[n - 1][i] = T;
  }
}

void CFuHeTDQData::AfterNeiBuSlipcalYanSuan(const CFuHeTDQData& copy, int m, int n, float dx, float dy, float x0, float y0, float R, float K1,
                                            float K2, FILE* fp) {
  if (n < 1 || n > kMaxStageResults) return;
  if (fp) {
    FuHeStability c;
    c.ok = 1, c.K1 = K1, c.K2 = K2, c.cx = x0 + dx, c.cy = y0 + dy, c.r = R;
    WriteCircle(copy, c, x0, y0, fp);
  }
  for (int i = 0; i < m && i < m_nNailerNum && i < kMaxStageNails; ++i) {
    const float L = copy.m_Nailer[i].m_fLength;
    // As in the design: the wall's own force of the nail on the circle moved back into it.
    const float T = GetNailerChengZaiLi(i + 1, n, L, x0 + dx, y0 + dy, R);
    m_Nailer[i].m_fRes8 = std::max(m_Nailer[i].m_fRes8, T);
    m_fYanSuanLength[n - 1][i] = L, m_fYanSuanForce[n - 1][i] = T;
  }
  float* v = m_YanSuanJieGuo[n - 1].v;
  v[0] = K1, v[1] = x0 + dx, v[2] = y0 + dy, v[3] = R, v[4] = K2;
}

namespace {
// The forces of the circle's evaluation go into the condition's record first; the
// circle, the factors and the nails follow from what the run leaves.
void KeepForces(SWDYSJieGuo* records, int k, const FuHeStability& s) {
  if (k < 1 || k > CTDQData::kMaxStageResults) return;
  std::copy(s.rec.v + 5, s.rec.v + 16, records[k - 1].v + 5);
}

// What the wall keeps of condition k after a run: its record, the circle and both factors,
// and each installed nail's length and force.
FuHeStability StabilityKept(const CFuHeTDQData& w, int k, bool design) {
  FuHeStability s;
  if (k < 1 || k > CTDQData::kMaxStageResults) return s;
  s.ok = 1;
  s.rec = (design ? w.m_SheJiJieGuo : w.m_YanSuanJieGuo)[k - 1];
  const float* v = s.rec.v;
  s.K1 = v[0], s.cx = v[1], s.cy = v[2], s.r = v[3], s.K2 = v[4];
  s.reached = s.K1 >= w.Get_k_NeiBuSlipcalSheJi(k) && s.K2 >= 1.0f;
  const float* len = design ? w.m_fSheJiLength[k - 1] : w.m_fYanSuanLength[k - 1];
  const float* force = design ? w.m_fSheJiForce[k - 1] : w.m_fYanSuanForce[k - 1];
  for (int i = 0; i < w.GetGongKuangNailer(k) && i < CTDQData::kMaxStageNails; ++i) s.lengths.push_back(len[i]), s.forces.push_back(force[i]);
  return s;
}

int DesignCondition(CFuHeTDQData& wall, int k, bool fixedCircle, FILE* fp) {
  CFuHeTDQData& w = wall;
  // No wall lengthens its nails by nothing or backwards; any step above 0 designs.
  if (w.m_fLengthStep <= 0) {
    tell_error(6, "土钉长度增加步长必须大于0！");
    return 0;
  }
  if (w.m_fCenterStep <= 0.001f || w.m_fSliceWidth <= 0.001f) {
    tell_error(6, "圆心步长和土条宽度必须大于0.001！");
    return 0;
  }
  wall.UpdateInvariants();
  // The design lengthens the condition's copy's nails; the wall takes what the last pass
  // leaves. In a design run the bars are still to be chosen: their steel limits no nail.
  Stage stage = Cut(wall, k);
  if (!stage.c) return 0;
  CFuHeTDQData& c = *stage.c;
  const int m = c.GetGongKuangNailer(k);
  // With the fixed circle the stage's own critical circle stays while the nails grow.
  float cx = 0, cy = 0, r = 0;
  if (fixedCircle) Critical(wall, c, k, true, cx, cy, r);
  auto evaluate = [&] {
    if (fixedCircle) return OnCircle(c, k, cx, cy, r);
    float sx, sy, sr;
    Critical(wall, c, k, false, sx, sy, sr);
    return OnCircle(c, k, sx, sy, sr);
  };
  FuHeStability s = evaluate();
  // Every pass that goes on has grown a nail towards the maximum, so the loop ends by itself.
  while (s.ok && !s.reached && m >= 1) {
    // One nail a step, by the wall's lengthening mode (the shortest, or the lowest first).
    if (!IncrementNailerLen(c, m)) break;
    s = evaluate();
  }
  if (!s.ok) return 0;
  KeepForces(wall.m_SheJiJieGuo, k, s);
  wall.AfterNeiBuSlipcalSheJi(c, m, k, s.cx + stage.dx, s.cy + stage.dy, s.r, s.K1, s.K2, fp);
  return 1;
}

FuHeStability CheckOnCopy(const CFuHeTDQData& wall, CFuHeTDQData& w, int k, CBase_SGT* canvas, bool fixedCircle);

int CheckCondition(CFuHeTDQData& wall, int k, bool fixedCircle, CBase_SGT* canvas, FILE* fp) {
  wall.UpdateInvariants();
  if (wall.m_fCenterStep <= 0.001f || wall.m_fSliceWidth <= 0.001f) {
    tell_error(6, "圆心步长和土条宽度必须大于0.001！");
    return 0;
  }
  Stage stage = Cut(wall, k);
  if (!stage.c) return 0;
  CFuHeTDQData& c = *stage.c;
  const FuHeStability s = CheckOnCopy(wall, c, k, canvas, fixedCircle);
  if (!s.ok) return 0;
  KeepForces(wall.m_YanSuanJieGuo, k, s);
  wall.AfterNeiBuSlipcalYanSuan(c, c.GetGongKuangNailer(k), k, stage.dx, stage.dy, s.cx, s.cy, s.r, s.K1, s.K2, fp);
  return 1;
}
}  // namespace

int CFuHeTDQData::NeiBuSlipcalSheJi(int n, FILE* fp, CBase_SGT*) { return DesignCondition(*this, n, false, fp); }
int CFuHeTDQData::NeiBuSlipcalSheJi_KOVA(int n, FILE* fp, CBase_SGT*) { return DesignCondition(*this, n, true, fp); }
int CFuHeTDQData::NeiBuSlipcalYanSuan(int n, CBase_SGT* canvas, FILE* fp) { return CheckCondition(*this, n, false, canvas, fp); }
int CFuHeTDQData::NeiBuSlipcalYanSuan_KOVA(int n, CBase_SGT* canvas, FILE* fp) { return CheckCondition(*this, n, true, canvas, fp); }

FuHeStability FuHeNeiBuSheJi(CFuHeTDQData& w, int k) {
  const int done = w.m_bJiaJin ? w.NeiBuSlipcalSheJi_KOVA(k, nullptr, nullptr) : w.NeiBuSlipcalSheJi(k, nullptr, nullptr);
  return done ? StabilityKept(w, k, true) : FuHeStability{};
}

FuHeStability FuHeNeiBuYanSuan(CFuHeTDQData& w, int k, CBase_SGT* canvas) {
  const int done = w.m_bJiaJin ? w.NeiBuSlipcalYanSuan_KOVA(k, canvas, nullptr) : w.NeiBuSlipcalYanSuan(k, canvas, nullptr);
  return done ? StabilityKept(w, k, false) : FuHeStability{};
}

namespace {
// The check of condition k on its copy w, whose frame the circle and the search's
// rectangle and given circle stand in; `wall` is the checked wall whose picture it draws.
FuHeStability CheckOnCopy(const CFuHeTDQData& wall, CFuHeTDQData& w, int k, CBase_SGT* canvas, bool fixedCircle) {
  float cx = w.m_fCenterX, cy = w.m_fCenterY, r = w.m_fRadius;
  CTiaoFenFa_Nailer e(w, k);
  e.m_pSGT = canvas;
  // With the fixed circle every target but the given circle takes the critical circle of
  // the stage without its nails, pipes and anchors.
  const int target = fixedCircle && w.m_nJsType != 2 ? 0 : w.m_nJsType;
  switch (target) {
    case 1:
      // The composite wall's circles between the two given points also pass its through points.
      AddNeiBuSlipcalHuaHuPoint(wall, w, k, e);
      if (e.SearchCircles(w.m_fSearchX1, w.m_fSearchY1, w.m_fSearchX2, w.m_fSearchY2, cx, cy, r) >= 10000) return NoCircle(w, k, 10001);
      break;
    case 2: break;  // the given circle
    case 3: {
      int at;
      if (e.Cal_K_Circle(cx, cy, w.m_fRMin, w.m_fRMax, r, at) >= 10000) return NoCircle(w, k, 10001);
      break;
    }
    default:
      if (fixedCircle) {
        Critical(wall, w, k, true, cx, cy, r);
      } else {
        // The search runs on the engine that draws, as the check's picture takes it.
        AddNeiBuSlipcalHuaHuPoint(wall, w, k, e);
        if (e.SearchMinK(cx, cy, r) >= 10000) cx = cy = r = 0;
      }
      break;
  }
  FuHeStability s = OnCircle(w, k, cx, cy, r);
  if (canvas) {
    e.ColourKLabels();
    // After a search of its own the condition's section comes first, else the wall's.
    DrawNeiBuSlipcalCheck(e, wall, k, target == 0 && !fixedCircle, target == 3, cx, cy, r, true);
  }
  return s;
}
}  // namespace

int CFuHeTDQData::NeiBuSlipcalSheJiYanSuan(int n, FILE* fp) const {
  const CFuHeTDQData& w = *this;
  const std::unique_ptr<CFuHeTDQData> stage(w.CreateGongKuangTDQData(n));
  if (!stage) return 1;
  CFuHeTDQData& c = *stage;
  c.m_nJsType = 0;
  c.UpdateInvariants();
  CTiaoFenFa_Nailer e(c, n);
  nalc::AddNeiBuSlipcalHuaHuPoint(w, c, n, e);
  float cx = 0, cy = 0, r = 0;
  const float K1 = e.SearchMinK(cx, cy, r);
  // Also after a search that found no circle: the engine marks the circle it left.
  const float K2 = c.Get_K_535(&c, &e, cx, cy, r);
  // The line gives the centre moved by the stage's dig level, which is not held at the pile top.
  const float dy = w.GetNailerQiangDepth() - w.GetGongKuangDigDepth(n), dx = w.Get_YsX(dy, 1);
  if (fp) std::fprintf(fp, "%4d %9.3f %9.3f %9.3f %10.3f %9.3f\n", n, K1, K2, cx + dx, cy + dy, r);
  return 1;
}

namespace {
// The circle block of a check, its centre s.cx, s.cy in the finished wall's frame, and the
// slices of its circle (x0, y0 in the frame of the condition's copy w).
int WriteCircle(const CFuHeTDQData& copy, const FuHeStability& s, float x0, float y0, FILE* fp) {
  if (!fp || !s.ok) return -1;
  const CFuHeTDQData& w = copy;
  if (w.m_nJsType != 2) {
    std::fputs("   最不利滑动面:\n", fp);
    std::fprintf(fp, "      滑动圆心              = (%.3f,%.3f)(m)\n", s.cx, s.cy);
    std::fprintf(fp, "      滑动半径              = %.3f(m)\n", s.r);
    std::fprintf(fp, "      滑动安全系数1          = %.3f\n", s.K1);
    std::fprintf(fp, "      滑动安全系数2          = %.3f\n", s.K2);
  }
  // The slices are those of K1: the wall's own reduction factors, the copy's own mode.
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  OutNeiBuSlipcalSlices(e, x0, y0, s.r, fp);
  return 1;
}
}  // namespace

namespace {
const char* const kClauses = "“安全系数1”对应《土钉规范》5.3.2条规定\n“安全系数2”对应《土钉规范》5.3.5条规定\n";
}  // namespace

int CFuHeTDQData::OutNeiBuSlipcalSheJiResult(int count, FILE* fp) const {
  if (!fp) return -1;
  std::fprintf(fp, "\n[ 内部稳定设计结果 ]\n%s\n工况号 安全系数1 安全系数2 圆心坐标x(m) 圆心坐标y(m) 半径(m) 土钉号 土钉长度\n", kClauses);
  if (count < 0) return -1;
  const int N = std::min({count, GetNumGongKuang(0), kMaxStageResults});
  for (int n = 1; n <= N; ++n) {
    const float* v = m_SheJiJieGuo[n - 1].v;
    std::fprintf(fp, "%4d %9.3f %9.3f %9.3f %10.3f %9.3f\n", n, v[0], v[4], v[1], v[2], v[3]);
    for (int j = 0; j < GetGongKuangNailer(n) && j < kMaxStageNails; ++j) std::fprintf(fp, "%48s%3d %9.3f\n", "", j + 1, m_fSheJiLength[n - 1][j]);
  }
  return 1;
}

int CFuHeTDQData::OutNeiBuSlipcalYanSuanResult(int count, FILE* fp) const {
  if (!fp) return -1;
  std::fprintf(fp, "\n[ 内部稳定验算结果 ]\n%s\n工况号 安全系数1 安全系数2 圆心坐标x(m) 圆心坐标y(m) 半径(m)\n", kClauses);
  if (count < 0) return -1;
  const int N = std::min({count, GetNumGongKuang(0), kMaxStageResults});
  for (int n = 1; n <= N; ++n) {
    const float* v = m_YanSuanJieGuo[n - 1].v;
    char line[160];
    std::snprintf(line, sizeof line, "%4d %9.3f %9.3f %9.3f %10.3f %9.3f\n", n, v[0], v[4], v[1], v[2], v[3]);
    // The first condition is held to 1.0 only, the later ones to the wall's factor.
    if (v[0] < Get_k_NeiBuSlipcalSheJi(n - 1) - 0.0001f || v[4] < 0.9999f) VarnothScript_Text(fp, line, 255, 1);
    else std::fputs(line, fp);
  }
  return 1;
}

}  // namespace nalc
