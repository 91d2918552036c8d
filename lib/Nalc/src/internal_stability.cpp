#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "nalc/classic.h"
#include "nalc/drawings.h"
#include "nalc/slice.h"
#include "drawkit3d/varscript.h"

namespace nalc {
namespace {
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }

float CodeFactor(const CTDQData& w) {
  switch (w.m_nMethod) {
    case 0:
    case 3: return w.m_fGama0 * w.m_fGamaK;
    case 1: return w.m_fFs;
    case 2: return w.m_fGamaRS;
    case 4: return w.m_fKZhengTi_SZ;
    case 5: return w.m_fKNeiBu_W;
    case 6: return w.m_fKZhengTi_B;
    default: return 1.0f;
  }
}

float Length(const CTDQData& w, const CNailer& n) { return w.m_bSheJi ? n.m_fCalLength : n.m_fLength; }

// Pull-out beyond the circle of each installed nail of condition n (kN per nail), as the
// wall reckons its nails.
void NailForces(const CTDQData& w, int n, int m, float x0, float y0, float R, NeiBuResult& r) {
  r.lengths.clear(), r.forces.clear();
  for (int i = 0; i < m; ++i) {
    const float L = Length(w, w.m_Nailer[i]);
    r.lengths.push_back(L), r.forces.push_back(w.GetNailerChengZaiLi(i + 1, n, L, x0, y0, R));
  }
}

CTDQData Unreinforced(const CTDQData& w) {
  CTDQData c = w;
  c.m_nNailerNum = 0, c.m_nMaoGanNum = 0, c.m_nHuaGuanInNum = 0, c.m_nHuaGuanTopNum = 0;
  return c;
}
}  // namespace

float Get_k_NeiBuSlipcalSheJi(const CTDQData& w, int n) {
  if (n < 1) return 1.0f;
  const float f = n == w.GetNumGongKuang(0) ? 1.0f : w.m_fNBZheJian;
  return f * CodeFactor(w);
}

int IncrementNailerLen(CTDQData& w, int installed) {
  // A work condition's wall holds only the nails installed by then: the others keep their lengths.
  const int all = w.m_nNailerNum;
  w.m_nNailerNum = std::clamp(installed, 0, all);
  const int grew = w.IncrementNailerLen();
  w.m_nNailerNum = all;
  return grew;
}

namespace {
// A step too small to move a float length would have the design lengthen for ever: such a
// nail counts as one that could not grow.
int Lengthen(CNailer& nail, float step, float max) {
  const float before = nail.m_fCalLength;
  nail.IncrementLength(step, max);
  return nail.m_fCalLength > before ? 1 : 0;
}
}  // namespace

int CTDQData::IncrementNailerLen() {
  if (m_nZengChangMode == 0) return IncrementNailerLen_DengChang();
  if (m_nZengChangMode == 1) return IncrementNailerLen_BuDengChang();
  return 0;
}

int CTDQData::IncrementNailerLen_DengChang() {
  int s = -1;
  for (int i = m_nNailerNum - 1; i >= 0; --i)
    if (s < 0 || m_Nailer[i].m_fCalLength < m_Nailer[s].m_fCalLength) s = i;
  if (s < 0 || m_fMaxNailerLength - m_Nailer[s].m_fCalLength <= 0.1f) return 0;
  return Lengthen(m_Nailer[s], m_fLengthStep, m_fMaxNailerLength);
}

int CTDQData::IncrementNailerLen_BuDengChang() {
  for (int i = m_nNailerNum - 1; i >= 0; --i)
    if (m_fMaxNailerLength - m_Nailer[i].m_fCalLength > 0.1f) return Lengthen(m_Nailer[i], m_fLengthStep, m_fMaxNailerLength);
  return 0;
}

void AddNeiBuSlipcalHuaHuPoint(const CTDQData& w, int n, CTiaoFenFa& e) { AddNeiBuSlipcalHuaHuPoint(w, w, n, e); }

void AddNeiBuSlipcalHuaHuPoint(const CTDQData& w, const CTDQData& copy, int n, CTiaoFenFa& e) {
  // The points are the copy's, relative to its toe; the dig depth and whether this is
  // the final condition are the wall's (a copy's own conditions end at its own).
  const float h = Hw(copy), d = w.GetGongKuangDigDepth(n), ye = std::max(h - d, 0.0f);
  const float xe = copy.Get_YsX(ye, 1);
  auto add = [&](float x, float y) { e.m_Through.push_back({x - xe, y - ye}); };
  e.m_Through.clear();
  float y = h;
  for (int i = 0; i < copy.m_TuCengData.m_nNum; ++i) {
    y -= copy.m_TuCengData.m_TuCeng[i].m_fHd;
    if (y > ye) add(copy.Get_YsX(y, 1), y);
  }
  for (int i = 0; i < copy.m_nPoXianNum; ++i)
    if (copy.m_PoXian[i].m_fY > ye) add(copy.m_PoXian[i].m_fX, copy.m_PoXian[i].m_fY);
  if (copy.m_fWaterDepthOut <= d) {
    // On piles the circles pass below the piles' feet: water between the wall's toe and
    // the feet starts none, and water at the toe would only repeat the toe.
    const float yw = h - copy.m_fWaterDepthOut;
    if (!copy.m_bWithPile || yw - ye > 0 || yw - ye < -copy.m_fPileBottomDepth) add(copy.Get_YsX(yw, 1), yw);
  }
  e.m_Through.push_back({0.0f, 0.0f});
  const bool last = n == w.GetNumGongKuang(0);
  if (copy.m_bWithPile) {
    // On piles the circles pass below the piles' feet.
    e.m_Through.push_back({0.0f, -copy.m_fPileBottomDepth});
  } else if (last && copy.m_fCutStep > 0.001f && copy.m_fCutDepth > 0) {
    // Circles that pass below the final pit bottom, down to the cut-off depth.
    for (int k = 1; k * copy.m_fCutStep < copy.m_fCutDepth && k < 1000; ++k) e.m_Through.push_back({0.0f, -k * copy.m_fCutStep});
    e.m_Through.push_back({0.0f, -copy.m_fCutDepth});
  }
}

NeiBuResult NeiBuSlipcalSheJi(CTDQData& w, int n, int fixedCircle) {
  NeiBuResult r;
  w.UpdateInvariants();
  const int m = w.GetGongKuangNailer(n);
  r.target = Get_k_NeiBuSlipcalSheJi(w, n);
  const bool fixed = fixedCircle < 0 ? w.m_bJiaJin != 0 : fixedCircle != 0;
  // The condition is reckoned on its own wall, whose toe is its origin; the circle is
  // moved back into the finished wall's frame for the records and the nails' forces.
  float dx = 0, dy = 0;
  const std::unique_ptr<CTDQData> stageCopy(w.CreateGongKuangTDQData(n));
  CTDQData& c = *stageCopy;
  dx = c.m_fGKOffsetX, dy = c.m_fGKOffsetY;
  float x0 = 0, y0 = 0, R = 0;
  if (fixed) {
    // The circle of the unreinforced stage stays while the nails grow.
    const CTDQData bare = Unreinforced(c);
    CTiaoFenFa_Nailer e(bare, n, false);
    AddNeiBuSlipcalHuaHuPoint(w, bare, n, e);
    e.SearchMinK(x0, y0, R);
  }
  // Every pass that goes on has grown a nail towards the maximum, so the loop ends by itself.
  float K = 10001;
  for (;;) {
    CTiaoFenFa_Nailer e(c, n);
    if (fixed) {
      K = e.Cal_AQXS(x0, y0, R);
    } else {
      AddNeiBuSlipcalHuaHuPoint(w, c, n, e);
      K = e.SearchMinK(x0, y0, R);
    }
    if (K >= 10000 || m < 1 || K >= r.target) break;
    if (!IncrementNailerLen(c, m)) break;
  }
  for (int i = 0; i < m && i < c.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = c.m_Nailer[i].m_fCalLength;
  // A stage without an admissible circle keeps the engine's mark (above 10000) in its record.
  r.ok = K < 10000, r.K = K, r.x0 = x0 + dx, r.y0 = y0 + dy, r.R = R, r.cx = x0, r.cy = y0;
  r.reached = K >= r.target;
  NailForces(w, n, m, r.x0, r.y0, R, r);
  return r;
}

NeiBuResult NeiBuSlipcalYanSuan(const CTDQData& src, int n, CBase_SGT* canvas, int fixedCircle) {
  NeiBuResult r;
  const std::unique_ptr<CTDQData> own = OwnCopy(src);
  if (!own) return r;
  CTDQData& w = *own;
  w.UpdateInvariants();
  const int m = w.GetGongKuangNailer(n);
  r.target = Get_k_NeiBuSlipcalSheJi(w, n);
  float dx = 0, dy = 0;
  const std::unique_ptr<CTDQData> stageCopy(w.CreateGongKuangTDQData(n));
  const CTDQData& c = *stageCopy;
  dx = c.m_fGKOffsetX, dy = c.m_fGKOffsetY;
  CTiaoFenFa_Nailer e(c, n);
  e.m_pSGT = canvas;
  // A given circle and the search rectangle are the copy's, moved with its frame.
  float K = 10001, x0 = c.m_fCenterX, y0 = c.m_fCenterY, R = c.m_fRadius;
  const bool fixed = fixedCircle < 0 ? w.m_bJiaJin != 0 : fixedCircle != 0;
  if (fixed) {
    // The reinforced stage is checked on the critical circle of the stage without its
    // reinforcement (the given circle when one is given).
    if (w.m_nJsType != 2) {
      const CTDQData bare = Unreinforced(c);
      CTiaoFenFa_Nailer b(bare, n, false);
      AddNeiBuSlipcalHuaHuPoint(w, bare, n, b);
      b.SearchMinK(x0, y0, R);
    }
    K = e.Cal_AQXS(x0, y0, R);
  } else {
    switch (w.m_nJsType) {
      case 1: K = e.SearchCircles(c.m_fSearchX1, c.m_fSearchY1, c.m_fSearchX2, c.m_fSearchY2, x0, y0, R); break;
      case 2: K = e.Cal_AQXS(x0, y0, R); break;
      case 3: {
        int at;
        K = e.Cal_K_Circle(x0, y0, w.m_fRMin, w.m_fRMax, R, at);
        break;
      }
      default:
        AddNeiBuSlipcalHuaHuPoint(w, c, n, e);
        K = e.SearchMinK(x0, y0, R);
        break;
    }
  }
  const bool found = K < 10000;
  if (w.m_nMethod == 0 || w.m_nMethod == 3) K /= std::max(w.m_fGama0, 0.001f);
  if (canvas) {
    e.ColourKLabels();
    DrawNeiBuSlipcalCheck(e, w, n, false, !fixed && w.m_nJsType == 3, x0, y0, R, true);
  }
  r.ok = found, r.K = K, r.x0 = x0 + dx, r.y0 = y0 + dy, r.R = R, r.cx = x0, r.cy = y0;
  r.reached = K >= r.target - 0.0001f;
  NailForces(w, n, m, r.x0, r.y0, R, r);
  return r;
}

void DrawNeiBuSlipcalCheck(CTiaoFenFa& e, const CTDQData& w, int n, bool stageFirst, bool scan, float x0, float y0, float R,
                           bool onCopy) {
  if (!e.m_pSGT) return;
  CBase_SGT& d = *e.m_pSGT;
  // The picture stands in the condition's own frame, whose toe is the origin: the wall is
  // moved by the condition's shift, the condition not, and so is an engine that reckoned
  // in the finished wall's frame.
  float ox = 0, oy = 0;
  const std::unique_ptr<CTDQData> stageCopy(w.CreateGongKuangTDQData(n));
  const CTDQData& stage = *stageCopy;
  ox = stage.m_fGKOffsetX, oy = stage.m_fGKOffsetY;
  const float dx = -1000 * ox, dy = -1000 * oy;
  if (stageFirst) Draw_NeiBuSlipcalJianTu(d, stage, 0, 0);
  Draw_NeiBuSlipcalJianTu(d, w, dx, dy);
  if (!stageFirst) Draw_NeiBuSlipcalJianTu(d, stage, 0, 0);
  const float ex = onCopy ? 0 : dx, ey = onCopy ? 0 : dy;
  e.Draw_Result(ex, ey, x0, y0, R, 1);
  e.Cal_JinDaiLi(x0, y0, R, 1, ex, ey);
  if (!scan || e.m_ScanR.size() < 2) return;
  // The factor against the radius over the scan, its range widened a tenth each way.
  const auto [lo, hi] = std::minmax_element(e.m_ScanK.begin(), e.m_ScanK.end());
  const float pad = 0.1f * (*hi - *lo);
  d.Push_ENV();
  d.SetCurColor("7");
  d.Draw_Curve(0, -8000, static_cast<int>(e.m_ScanR.size()), e.m_ScanR.data(), e.m_ScanK.data(), e.m_ScanR.front(), e.m_ScanR.back(), *lo - pad,
               *hi + pad, 8000, 5000, 10, 10, "半径(m)", "安全系数", 1, 1, 0);
  d.Pop_ENV();
}

int NeiBuSlipcalSheJiYanSuan(const CTDQData& src, int n, FILE* fp) {
  const std::unique_ptr<CTDQData> own = OwnCopy(src);
  if (!own) return 0;
  CTDQData& w = *own;
  w.m_nJsType = 0;
  w.UpdateInvariants();
  const std::unique_ptr<CTDQData> stageCopy(w.CreateGongKuangTDQData(n));
  const CTDQData& c = *stageCopy;
  CTiaoFenFa_Nailer e(c, n);
  AddNeiBuSlipcalHuaHuPoint(w, c, n, e);
  float x0 = 0, y0 = 0, R = 0;
  const float K = e.SearchMinK(x0, y0, R);
  if (!fp) return 1;
  // The line gives the centre moved by the stage's dig level, which is not held at the pile top.
  const float dy = Hw(w) - w.GetGongKuangDigDepth(n), dx = w.Get_YsX(dy, 1);
  std::fprintf(fp, "%4d %9.3f %9.3f %10.3f %9.3f\n", n, K, x0 + dx, y0 + dy, R);
  return 1;
}

void OutNeiBuSlipcalSlices(CTiaoFenFa& e, float x0, float y0, float R, FILE* fp) {
  if (!fp) return;
  e.m_fp = fp;
  std::fputs("\n", fp);
  e.Out_TuTiaoBiaoTou(fp);
  e.Cal_AQXS(x0, y0, R);
  e.m_fp = nullptr;
  std::fputs("\n", fp);
  std::fprintf(fp, "      总的下滑力            = %.3f(kN)\n", e.m_fDrive);
  std::fprintf(fp, "      总的抗滑力            = %.3f(kN)\n", e.m_fResist);
  std::fprintf(fp, "      土体部分下滑力        = %.3f(kN)\n", e.m_fSoilDrive);
  std::fprintf(fp, "      土体部分抗滑力        = %.3f(kN)\n", e.m_fSoilResist);
  std::fprintf(fp, "      筋带的抗滑力          = %.3f(kN)\n", e.m_fBars);
}

namespace {
float ImportanceFactor(const CTDQData& w) { return (w.m_nMethod == 0 || w.m_nMethod == 3) ? w.m_fGama0 : 1.0f; }

// What a design of condition n leaves in the wall: the circle in its record and, per
// installed nail, the reached length as its stability length, its largest pull-out force
// and the condition's length and force. With a report, the condition's line and its nails.
void KeepDesign(CTDQData& w, int n, const NeiBuResult& r, FILE* fp) {
  if (fp) std::fprintf(fp, "%4d %9.3f %9.3f %10.3f %9.3f\n", n, r.K, r.x0, r.y0, r.R);
  if (n < 1 || n > CTDQData::kMaxStageResults) return;
  float* v = w.m_SheJiJieGuo[n - 1].v;
  v[0] = r.K, v[1] = r.x0, v[2] = r.y0, v[3] = r.R;
  for (size_t i = 0; i < r.lengths.size() && static_cast<int>(i) < w.m_nNailerNum && i < CTDQData::kMaxStageNails; ++i) {
    CNailer& nail = w.m_Nailer[i];
    const float L = r.lengths[i], T = r.forces[i];
    nail.m_fNeiBuLength = nail.m_fCalLength = L;
    if (fp) std::fprintf(fp, "%48s%3d %9.3f\n", "", static_cast<int>(i) + 1, L);
    nail.m_fRes8 = std::max(nail.m_fRes8, T);
    w.m_fSheJiLength[n - 1][i] = L, w.m_fSheJiForce[n - 1][i] = T;
  }
}

// What a check of condition n leaves: each nail's largest pull-out force, the condition's
// lengths and forces and the circle in its check record. With a report, the circle block
// (none for a given circle) and the circle's slices.
void KeepCheck(CTDQData& w, int n, const NeiBuResult& r, FILE* fp) {
  if (fp) {
    if (w.m_nJsType != 2) {
      std::fputs("   最不利滑动面:\n", fp);
      std::fprintf(fp, "      滑动圆心              = (%.3f,%.3f)(m)\n", r.x0, r.y0);
      std::fprintf(fp, "      滑动半径              = %.3f(m)\n", r.R);
      std::fprintf(fp, "      基坑侧壁重要性系数    = %.3f\n", ImportanceFactor(w));
      std::fprintf(fp, "      滑动安全系数          = %.3f\n", r.K);
    }
    const std::unique_ptr<CTDQData> stageCopy(w.CreateGongKuangTDQData(n));
    CTDQData& c = *stageCopy;
    c.UpdateInvariants();
    CTiaoFenFa_Nailer e(c, n);
    OutNeiBuSlipcalSlices(e, r.cx, r.cy, r.R, fp);
  }
  if (n < 1 || n > CTDQData::kMaxStageResults) return;
  for (size_t i = 0; i < r.lengths.size() && static_cast<int>(i) < w.m_nNailerNum && i < CTDQData::kMaxStageNails; ++i) {
    w.m_Nailer[i].m_fRes8 = std::max(w.m_Nailer[i].m_fRes8, r.forces[i]);
    w.m_fYanSuanLength[n - 1][i] = r.lengths[i], w.m_fYanSuanForce[n - 1][i] = r.forces[i];
  }
  float* v = w.m_YanSuanJieGuo[n - 1].v;
  v[0] = r.K, v[1] = r.x0, v[2] = r.y0, v[3] = r.R;
}

// The whole-wall runs lay the conditions' sketches out in rows of trunc(sqrt(N)) cells,
// each labelled by its condition.
struct Cells {
  explicit Cells(const CTDQData& w) : s(ResultSheet(w).S), perRow(std::max(1, static_cast<int>(std::sqrt(static_cast<double>(w.GetNumGongKuang(0)))))) {}
  float x() const { return 1.5f * s * col; }
  float y() const { return -1.5f * s * row; }
  void Label(CBase_SGT* d, int n) const {
    if (!d) return;
    char t[32];
    std::snprintf(t, sizeof t, "工况%d", n);
    d->Push_ENV();
    d->SetCurStyle("HZ");
    d->SetCurColor("7");
    d->Draw_Text(x() + 0.5f * s, y() - 0.1f * s, 0.05f * s, 0, t);
    d->Pop_ENV();
  }
  void Next() {
    if (++col >= perRow) col = 0, ++row;
  }
  float s;
  int perRow, col = 0, row = 0;
};

StageCircle StageOf(const CTDQData& w, int n, bool design) {
  const SWDYSJieGuo& rec = (design ? w.m_SheJiJieGuo : w.m_YanSuanJieGuo)[n - 1];
  StageCircle c{n, rec.v[1], rec.v[2], rec.v[0] < 10000 ? rec.v[3] : 0, rec.v[0]};
  if (design) c.lengths = w.m_fSheJiLength[n - 1], c.count = std::min(w.GetGongKuangNailer(n), CTDQData::kMaxStageNails);
  return c;
}
}  // namespace

NeiBuResult StageKept(const CTDQData& w, int k, bool design) {
  NeiBuResult r;
  if (k < 1 || k > CTDQData::kMaxStageResults) return r;
  const float* v = (design ? w.m_SheJiJieGuo : w.m_YanSuanJieGuo)[k - 1].v;
  r.K = v[0], r.x0 = v[1], r.y0 = v[2], r.R = v[3];
  r.ok = r.K < 10000;
  r.target = w.Get_k_NeiBuSlipcalSheJi(k);
  r.reached = design ? r.K >= r.target : r.K >= r.target - 0.0001f;
  const float* len = design ? w.m_fSheJiLength[k - 1] : w.m_fYanSuanLength[k - 1];
  const float* force = design ? w.m_fSheJiForce[k - 1] : w.m_fYanSuanForce[k - 1];
  for (int i = 0; i < std::min({w.GetGongKuangNailer(k), w.m_nNailerNum, CTDQData::kMaxStageNails}); ++i)
    r.lengths.push_back(len[i]), r.forces.push_back(force[i]);
  return r;
}

float CTDQData::Get_k_NeiBuSlipcalSheJi(int n) const { return nalc::Get_k_NeiBuSlipcalSheJi(*this, n); }

int CTDQData::Draw_NeiBuSlipcalSheJiJieGuo(int n, CBase_SGT* canvas, float ox, float oy) const {
  if (!canvas) return -1;
  if (n >= 1 && n <= kMaxStageResults) DrawStageCircle(*canvas, *this, StageOf(*this, n, m_bSheJi != 0), ox, oy);
  return 1;
}

int CTDQData::NeiBuSlipcalSheJi(int n, FILE* fp, CBase_SGT*) {
  const NeiBuResult r = nalc::NeiBuSlipcalSheJi(*this, n, 0);
  KeepDesign(*this, n, r, fp);
  return 1;
}

int CTDQData::NeiBuSlipcalSheJi_KOVA(int n, FILE* fp, CBase_SGT*) {
  const NeiBuResult r = nalc::NeiBuSlipcalSheJi(*this, n, 1);
  KeepDesign(*this, n, r, fp);
  return 1;
}

int CTDQData::NeiBuSlipcalSheJi(FILE* fp, CBase_SGT* canvas) {
  if (fp) std::fputs("\n[ 内部稳定设计结果 ]\n\n工况号 安全系数 圆心坐标x(m) 圆心坐标y(m) 半径(m) 土钉号 土钉长度\n", fp);
  const int N = std::min(GetNumGongKuang(0), kMaxStageResults);
  Cells cells(*this);
  for (int n = 1; n <= N; ++n) {
    cells.Label(canvas, n);
    if (m_bJiaJin) NeiBuSlipcalSheJi_KOVA(n, fp, canvas);
    else NeiBuSlipcalSheJi(n, fp, canvas);
    if (canvas) Draw_NeiBuSlipcalSheJiJieGuo(n, canvas, cells.x(), cells.y());
    cells.Next();
  }
  for (int i = 0; i < m_nNailerNum; ++i) {
    CNailer& nail = m_Nailer[i];
    nail.m_fRes7 = std::max(nail.m_fRes7, nail.m_fNeiBuLength);
    if (m_bWriteBackLength) nail.m_fLength = std::max(nail.m_fLength, nail.m_fRes7);
  }
  return 1;
}

int CTDQData::AddNeiBuSlipcalHuaHuPoint(CTDQData* copy, int n, CTiaoFenFa_Nailer* engine) {
  if (engine) nalc::AddNeiBuSlipcalHuaHuPoint(*this, copy ? *copy : *this, n, *engine);
  return 1;
}

int CTDQData::NeiBuSlipcalYanSuan(int n, CBase_SGT* canvas, FILE* fp) {
  KeepCheck(*this, n, nalc::NeiBuSlipcalYanSuan(*this, n, canvas, 0), fp);
  return 1;
}

int CTDQData::NeiBuSlipcalYanSuan_KOVA(int n, CBase_SGT* canvas, FILE* fp) {
  KeepCheck(*this, n, nalc::NeiBuSlipcalYanSuan(*this, n, canvas, 1), fp);
  return 1;
}

int CTDQData::NeiBuSlipcalYanSuan(FILE* fp, CBase_SGT* canvas) {
  if (fp) std::fputs("\n[ 内部稳定验算结果 ]\n\n工况号 安全系数 圆心坐标x(m) 圆心坐标y(m) 半径(m)\n", fp);
  const int N = std::min(GetNumGongKuang(0), kMaxStageResults);
  Cells cells(*this);
  for (int n = 1; n <= N; ++n) {
    cells.Label(canvas, n);
    if (m_bSheJi) NeiBuSlipcalSheJiYanSuan(n, fp);
    else NeiBuSlipcalYanSuan(n, nullptr, fp);
    if (canvas) DrawStageCircle(*canvas, *this, StageOf(*this, n, false), cells.x(), cells.y());
    cells.Next();
  }
  return 1;
}

int CTDQData::NeiBuSlipcalSheJiYanSuan(int n, FILE* fp) const { return nalc::NeiBuSlipcalSheJiYanSuan(*this, n, fp); }

int CTDQData::OutNeiBuSlipcalSheJiResult(int count, FILE* fp) const {
  if (!fp || count < 0) return -1;
  std::fputs("\n[ 内部稳定设计结果 ]\n\n工况号 安全系数 圆心坐标x(m) 圆心坐标y(m) 半径(m) 土钉号 土钉长度\n", fp);
  const int N = std::min({count, GetNumGongKuang(0), kMaxStageResults});
  for (int n = 1; n <= N; ++n) {
    const float* v = m_SheJiJieGuo[n - 1].v;
    std::fprintf(fp, "%4d %9.3f %9.3f %10.3f %9.3f\n", n, v[0], v[1], v[2], v[3]);
    for (int j = 0; j < GetGongKuangNailer(n) && j < m_nNailerNum && j < kMaxStageNails; ++j)
      std::fprintf(fp, "%48s%3d %9.3f\n", "", j + 1, m_fSheJiLength[n - 1][j]);
  }
  return 1;
}

int CTDQData::OutNeiBuSlipcalYanSuanResult(int count, FILE* fp) const {
  if (!fp || count < 0) return -1;
  std::fputs("\n[ 内部稳定验算结果 ]\n\n工况号 安全系数 圆心坐标x(m) 圆心坐标y(m) 半径(m)\n", fp);
  // The code's own factor: the checked factor has already been divided by γ0, and the
  // stage factor only steers the design.
  const float code = (m_nMethod == 0 || m_nMethod == 3) ? m_fGamaK : nalc::Get_k_NeiBuSlipcalSheJi(*this, GetNumGongKuang(0));
  const int N = std::min({count, GetNumGongKuang(0), kMaxStageResults});
  for (int n = 1; n <= N; ++n) {
    const float* v = m_YanSuanJieGuo[n - 1].v;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%4d %9.3f %9.3f %10.3f %9.3f\n", n, v[0], v[1], v[2], v[3]);
    if (v[0] < code - 0.0001f) VarnothScript_Text(fp, buf, 255, 1);
    else std::fputs(buf, fp);
  }
  return 1;
}

}  // namespace nalc
