#include "nalc/drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf.h"
#include "nalc/classic.h"
#include "nalc/fem.h"
#include "nalc/geo.h"
#include "nalc/slice.h"
#include "nalc/fuhe.h"
#include "drawkit3d/geometry.h"

namespace nalc {
namespace {

void Line(DXF& d, int colour, float x1, float y1, float x2, float y2) {
  if (std::hypot(x2 - x1, y2 - y1) < 1e-3f) return;  // nothing to see, and a zero line upsets readers
  auto* l = new DxfLine;
  l->m_strLayer = "WALL";
  l->m_nColor = colour;
  l->m_fX1 = x1, l->m_fY1 = y1, l->m_fX2 = x2, l->m_fY2 = y2;
  d.AppendEntity(l);
}

void Prepare(DXF& d) {
  d.New_MemDxf();
  d.Add_Layer("WALL", 7);
  d.Add_Layer("TEXT", 7);
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
}
}  // namespace

void Draw_NeiBuSlipcalJianTu(CBase_SGT& d, const CTDQData& w, float ox, float oy) {
  const float s = 1000.0f, H = w.GetNailerQiangDepth(), bottom = H - w.m_fDigDepth, xTop = w.Get_YsX(H, 0);
  auto X = [&](float x) { return ox + s * x; };
  auto Y = [&](float y) { return oy + s * y; };
  d.Push_ENV();
  d.SetCurColor("7");
  d.Draw_TuMianXian(X(-20), Y(bottom), X(0), Y(bottom), 0.03f * H * s);
  d.Draw_TuMianXian(X(xTop), Y(H), X(20), Y(H), 0.03f * H * s);
  std::vector<float> xs{X(0)}, ys{Y(0)};
  float x = 0, y = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    x += w.m_PoXian[i].m_fDx, y += w.m_PoXian[i].m_fDy;
    xs.push_back(X(x)), ys.push_back(Y(y));
  }
  d.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), 0, 0);
  float yl = H;
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) {
    yl -= w.m_TuCengData.m_TuCeng[i].m_fHd;
    d.Draw_Line(X(-20), Y(yl), X(20), Y(yl));
  }
  if (w.m_bWithPile) d.Draw_Pline(X(0), Y(-w.m_fPileBottomDepth), X(0), Y(0), 10, 10);
  if (w.m_bJiaGu) {
    const float t = w.m_JiaGuTu.m_fHd, wd = w.m_fJiaGuWidth;
    d.Draw_Line(X(0), Y(bottom), X(0), Y(bottom - t));
    d.Draw_Line(X(-wd), Y(bottom - t), X(0), Y(bottom - t));
    d.Draw_Line(X(-wd), Y(bottom - t), X(-wd), Y(bottom));
  }
  d.Pop_ENV();
}

namespace {
void Dim(CBase_SGT& d, float x1, float y1, float x2, float y2, float value, float T);
}  // namespace

// The result pictures: the sketch size and text height the engineer set, the scale such
// that the finished pit fills two thirds of the sketch size.
Sheet ResultSheet(const CTDQData& w) {
  const float S = w.m_fDrawScale > 0 ? w.m_fDrawScale : 1000.0f;
  return {S / 1.5f / std::max(w.m_fDigDepth, 0.001f), S, w.m_fTextSize};
}

namespace {
// The layer bottoms from xl to xr (m) in grey: below the pit bottom across the whole
// width down to twice the pit depth under the toe, above it from the face.
void LayerLines(CBase_SGT& d, const CTDQData& w, float k, float xl, float xr, float ox, float oy) {
  const float H = w.GetNailerQiangDepth(), dig = w.m_fDigDepth, bottom = H - dig;
  auto L = [&](float x1, float y1, float x2, float y2) { Line(d, 8, ox + k * x1, oy + k * y1, ox + k * x2, oy + k * y2); };
  float yl = H;
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) {
    yl -= w.m_TuCengData.m_TuCeng[i].m_fHd;
    if (yl < bottom) {
      if (yl < -2 * dig) break;
      L(xl, yl, xr, yl);
    } else {
      L(w.Get_YsX(yl, 1), yl, xr, yl);
    }
  }
}

}  // namespace

// The base of the result pictures at (ox, oy): the finished pit with its depth, the
// face, the pile and the reinforced block, the layers and the pipes. Each stage then
// draws its own excavation level over it.
void DrawBasic(CBase_SGT& d, const CTDQData& w, float ox, float oy, const Sheet& g) {
  w.m_fScale = g.k;
  const float k = w.m_fScale, H = w.GetNailerQiangDepth(), dig = w.m_fDigDepth, T = g.T;
  const float xTop = w.Get_YsX(H, 0), xr = w.Get_YsX(H, 1) + H, bottom = H - dig;
  auto L = [&](int colour, float x1, float y1, float x2, float y2) { Line(d, colour, ox + k * x1, oy + k * y1, ox + k * x2, oy + k * y2); };
  d.Push_ENV();
  d.SetCurLayer("WALL");
  d.SetCurStyle("HZ");
  d.SetCurColor("7");
  L(7, xTop, H, xr, H);
  L(7, -H / 2, bottom, 0, bottom);
  float x = 0, y = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    L(7, x, y, x + w.m_PoXian[i].m_fDx, y + w.m_PoXian[i].m_fDy);
    x += w.m_PoXian[i].m_fDx, y += w.m_PoXian[i].m_fDy;
  }
  const float xd = -H / 2 + 2 * T / k;
  Dim(d, ox + k * xd, oy + k * bottom, ox + k * xd, oy + k * H, dig, T);
  if (w.m_bWithPile) d.Draw_Pline(ox, oy - k * w.m_fPileBottomDepth, ox, oy, 10, 10);
  LayerLines(d, w, k, -H / 2, xr, ox, oy);
  if (w.m_bJiaGu) {
    const float t = w.m_JiaGuTu.m_fHd, wd = w.m_fJiaGuWidth;
    L(7, 0, bottom, 0, bottom - t), L(7, -wd, bottom - t, 0, bottom - t), L(7, -wd, bottom - t, -wd, bottom);
  }
  d.SetCurColor("4");
  for (const auto& [pipes, count] : {std::pair{w.m_HuaGuanIn, w.m_nHuaGuanInNum}, std::pair{w.m_HuaGuanTop, w.m_nHuaGuanTopNum}})
    for (int i = 0; i < count && i < 50; ++i) L(4, pipes[i].m_fX, pipes[i].m_fY, pipes[i].Get_ex(), pipes[i].Get_ey());
  d.Pop_ENV();
}

// The excavation level of stage c, from the pit side to the face; DrawStageLevel stands
// a stage deeper than the wall at the wall's foot.
void DrawLevelAt(CBase_SGT& d, const CTDQData& w, float depth, float ox, float oy, const Sheet& g) {
  const float k = w.m_fScale, H = w.GetNailerQiangDepth(), y = H - depth;
  Line(d, 7, ox - k * H / 2, oy + k * y, ox + k * w.Get_YsX(y, 1), oy + k * y);
}
static void DrawStageLevel(CBase_SGT& d, const CTDQData& w, int c, float ox, float oy, const Sheet& g) {
  DrawLevelAt(d, w, std::min(w.GetGongKuangDigDepth(c), w.GetNailerQiangDepth()), ox, oy, g);
}

namespace {

void Dim(CBase_SGT& d, float x1, float y1, float x2, float y2, float value, float T) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", value);
  d.m_DimStyle.fTextSize = T, d.m_DimStyle.fArrowSize = T * 0.6f, d.m_DimStyle.fArrowWidth = T * 0.2f;
  d.m_DimStyle.fExtBeyond = d.m_DimStyle.fExtOffset = d.m_DimStyle.fTextGap = T * 0.4f;
  d.Draw_Dim_Points(x1, y1, x2, y2, t, 1, 1);
}

}  // namespace

namespace {
void DrawSlipCircle(CBase_SGT& d, const CTDQData& w, int kStage, float cx, float cy, float R, float ox, float oy, float th, float k);
}  // namespace

void DrawSketch(CBase_SGT& d, CTDQData& w) {
  // The base data draws the section and its reinforcement first and settles the scale
  // every later line of the sketch is placed at.
  w.CBaseData::Draw_JianTu(&d);
  const float k = w.m_fScale, T = w.m_fTextSize, H = w.GetNailerQiangDepth(), dig = w.m_fDigDepth;
  const float xTop = w.Get_YsX(H, 0), xr = w.Get_YsX(H, 1) + H, xText = xr + 0.1f * H, xDim = xr + 0.3f * H;
  d.Push_ENV();
  d.SetCurLayer("WALL");
  d.SetCurStyle("HZ");
  d.SetCurColor("7");
  // The ground on both sides, hatched, and the sizes of the pit and of each face step.
  d.Draw_TuMianXian(-k * H / 2, k * (H - dig), 0, k * (H - dig), 0.03f * H * k);
  d.Draw_TuMianXian(k * xTop, k * H, k * xr, k * H, 0.03f * H * k);
  Dim(d, -0.4f * H * k, k * (H - dig), -0.4f * H * k, k * H, dig, T);
  float x = 0, y = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    const CPoXian& p = w.m_PoXian[i];
    if (std::fabs(p.m_fDx) > 0.001f) Dim(d, k * x, 1.1f * H * k, k * (x + p.m_fDx), 1.1f * H * k, p.m_fDx, T);
    if (w.m_nPoXianNum > 1 && std::fabs(p.m_fDy) > 0.001f) Dim(d, -0.3f * H * k, k * y, -0.3f * H * k, k * (y + p.m_fDy), p.m_fDy, T);
    x += p.m_fDx, y += p.m_fDy;
  }
  d.SetCurColor("5");
  w.Draw_GroundWater(&d, -H / 2, xDim);
  LayerLines(d, w, k, -H / 2, xText, 0, 0);
  // The layer table beside the section and each layer's thickness.
  d.SetCurColor("7");
  const float xt = xText - (xDim - xText) / 3;
  d.Draw_Text(k * xt, k * H + T, 1.5f * T, 0, "土层参数");
  d.Draw_Line(k * xt, k * H, k * xDim, k * H, 0);
  float yl = H;
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) {
    const CTuCeng& t = w.m_TuCengData.m_TuCeng[i];
    const float bottom = std::max(yl - t.m_fHd, -2 * dig);
    d.Draw_Line(k * xt, k * bottom, k * xDim, k * bottom, 0);
    const float mid = k * (yl + bottom) / 2;
    char c[48];
    d.Draw_Text(k * xt, mid, 1.5f * T, 0, SoilKindName(t.m_nType));
    std::snprintf(c, sizeof c, "c=%.1f", t.m_fC);
    d.Draw_Text(k * xt, mid - T, T, 0, c);
    std::snprintf(c, sizeof c, "fai=%.1f", t.m_fFai);
    d.Draw_Text(k * xt, mid - 2 * T, T, 0, c);
    if (yl - bottom > 0.001f) Dim(d, k * (xDim + 0.1f * H), k * bottom, k * (xDim + 0.1f * H), k * yl, yl - bottom, T);
    yl = bottom;
    if (yl <= -2 * dig) break;
  }
  d.SetCurColor("3");
  w.Draw_Load_JianTu(&d, xr, 0, 0);
  // A check may show what it searches or the given circles; or the nailed block.
  if (w.m_nJianTu == 3 && !w.m_bSheJi) {
    const int last = w.GetNumGongKuang(1);
    d.SetCurColor("2");
    if (w.m_nJsType == 1) {
      const float xs[4] = {k * w.m_fSearchX1, k * w.m_fSearchX2, k * w.m_fSearchX2, k * w.m_fSearchX1};
      const float ys[4] = {k * w.m_fSearchY1, k * w.m_fSearchY1, k * w.m_fSearchY2, k * w.m_fSearchY2};
      d.Draw_Pline(4, xs, ys, 0, 1);
    } else if (w.m_nJsType == 2) {
      w.Draw_YuanHu(last, &d, w.m_fCenterX, w.m_fCenterY, w.m_fRadius, 0, 0);
    } else if (w.m_nJsType == 3) {
      w.Draw_YuanHu(last, &d, w.m_fCenterX, w.m_fCenterY, w.m_fRMin, 0, 0);
      w.Draw_YuanHu(last, &d, w.m_fCenterX, w.m_fCenterY, w.m_fRMax, 0, 0);
    }
  } else if (w.m_nJianTu == 4) {
    Draw_WaiBuSlipcalTuShi(d, w);
  }
  d.SetCurColor("7");
  float total = 0;
  for (int i = 0; i < w.m_nNailerNum; ++i) total += w.m_Nailer[i].m_fLength;
  char t[64];
  std::snprintf(t, sizeof t, "土钉总长度为:%.3f(m)", total);
  d.Draw_Text(300, -200, T, 0, t);
  d.Pop_ENV();
}

int Draw_JianTu(CTDQData& w, const char* path) {
  CBase_SGT d;
  Prepare(d);
  d.Write_Tables();
  DrawSketch(d, w);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

namespace {
constexpr float kPiDraw = 3.1415927f;

}  // namespace

void Label(CBase_SGT& d, float x, float y, float height, float angle, const char* t) {
  d.Push_ENV();
  d.SetCurLayer("TEXT");
  d.SetCurColor("7");
  d.Draw_Text(x, y, height, angle, t);
  d.Pop_ENV();
}

namespace {
// A slip circle of stage k from where it enters the ground to where it leaves (the
// crossings the stability reckons with), with its radius and centre; a circle that does
// not cut the ground twice is shown whole and unlabelled.
void DrawSlipCircle(CBase_SGT& d, const CTDQData& w, int kStage, float cx, float cy, float R, float ox, float oy, float th, float k) {
  auto L = [&](int colour, float x1, float y1, float x2, float y2) { Line(d, colour, ox + k * x1, oy + k * y1, ox + k * x2, oy + k * y2); };
  d.Push_ENV();
  d.SetCurColor(2);
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (w.GetYuanPoXianIntersection(kStage, cx, cy, R, x1, y1, x2, y2) >= 2) {
    if (x2 < x1) std::swap(x1, x2), std::swap(y1, y2);
    // A circle leaving the ground above its centre ends at the centre's level and
    // rises to the ground from there.
    if (y2 > cy) {
      x2 = cx + R, y2 = cy;
      L(2, x2, y2, x2, w.Get_XsY(x2, 1));
    }
    L(2, cx, cy, x1, y1), L(2, cx, cy, x2, y2);
    const float a1 = get_line_angle(cx, cy, x1, y1) * 180 / kPiDraw, a2 = get_line_angle(cx, cy, x2, y2) * 180 / kPiDraw;
    d.Draw_Arc(ox + k * cx, oy + k * cy, k * R, a1, a2, 0);
    char t[64];
    std::snprintf(t, sizeof t, "r = %.3f", R);
    Label(d, ox + k * (cx + x2) / 2 + th, oy + k * (cy + y2) / 2, 1.2f * th, 0, t);
    std::snprintf(t, sizeof t, "(%.3f, %.3f)", cx, cy);
    Label(d, ox + k * cx + th, oy + k * cy, 1.2f * th, 0, t);
  } else {
    d.Draw_Circle(ox + k * cx, oy + k * cy, k * R, 0);
  }
  d.Pop_ENV();
}
}  // namespace

void DrawStageCircle(CBase_SGT& d, const CTDQData& w, const StageCircle& c, float ox, float oy, bool composite) {
  const Sheet g = ResultSheet(w);
  DrawBasic(d, w, ox, oy, g);
  // Every line after the base stands at the scale the base has just stored.
  const float k = w.m_fScale, H = w.GetNailerQiangDepth(), depth = w.GetGongKuangDigDepth(c.k);
  const float th = g.T, u = g.S / 100 / k;  // u in metres
  if (composite) DrawLevelAt(d, w, depth, ox, oy, g);
  else DrawStageLevel(d, w, c.k, ox, oy, g);
  d.Push_ENV();
  d.SetCurLayer("WALL");
  auto L = [&](int colour, float x1, float y1, float x2, float y2) { Line(d, colour, ox + k * x1, oy + k * y1, ox + k * x2, oy + k * y2); };
  const int nails = w.GetGongKuangNailer(c.k);
  for (int i = 0; i < nails; ++i) {
    const CNailer& n = w.m_Nailer[i];
    const float len = c.lengths && i < c.count ? c.lengths[i] : n.m_fLength;
    L(1, n.m_fX, n.m_fY, n.Get_ex(len), n.Get_ey(len));
    char t[48];
    std::snprintf(t, sizeof t, "L = %d", MillimetreLabel(len));
    Label(d, ox + k * (n.m_fX + 2 * u), oy + k * (n.m_fY + u), th, -n.m_fAngle, t);
  }
  // The anchors set above the stage's level, each with its bonded part (the composite
  // wall outlines it with the line width 1).
  d.SetCurColor(6);
  for (int i = 0; i < w.m_nMaoGanNum && i < 50; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    if (m.m_fY < H - depth) break;
    L(6, m.m_fX, m.m_fY, m.Get_ex(), m.Get_ey());
    d.Draw_Rect_C(k * m.m_fMaoGuLength, k * m.m_nHoleDia / 1000.0f, ox + k * (m.Get_mx() + m.Get_ex()) / 2, oy + k * (m.Get_my() + m.Get_ey()) / 2,
                  m.m_fAngle, composite ? 1.0f : 0.0f);
  }
  for (const auto& [pipes, count] : {std::pair{w.m_HuaGuanTop, w.m_nHuaGuanTopNum}, std::pair{w.m_HuaGuanIn, w.m_nHuaGuanInNum}})
    for (int i = 0; i < count && i < 50; ++i) {
      if (H - pipes[i].m_fY > depth + 1e-5f) break;
      L(6, pipes[i].m_fX, pipes[i].m_fY, pipes[i].Get_ex(), pipes[i].Get_ey());
    }
  if (c.R > 0 && c.K < 10000) DrawSlipCircle(d, w, c.k, c.x0, c.y0, c.R, ox, oy, th, k);
  d.Pop_ENV();
}

void DrawLocalStage(CBase_SGT& d, const CTDQData& w, int c, float ox, float oy) {
  if (w.m_bSheJi) w.Draw_JuBuKangLaSheJi(c, &d, ox, oy);
  else w.Draw_JuBuKangLaYanSuan(c, &d, ox, oy);
}

int CTDQData::Draw_JuBuKangLaYanSuan(int n, CBase_SGT* canvas, float ox, float oy) const {
  if (!canvas) return -1;
  DrawLocalStage(*canvas, *this, n, ox, oy, false, nalc::JuBuKangLaYanSuan(*this, n), JuBuKangLaMaoGan(*this, n));
  return 1;
}

int CTDQData::Draw_JuBuKangLaSheJi(int n, CBase_SGT* canvas, float ox, float oy) const {
  if (!canvas) return -1;
  DrawLocalStage(*canvas, *this, n, ox, oy, true, nalc::JuBuKangLaSheJi(*this, n), JuBuKangLaMaoGan(*this, n));
  return 1;
}

int CTDQData::Draw_YuanHu(int n, CBase_SGT* canvas, float cx, float cy, float r, float ox, float oy) const {
  if (!canvas) return -1;
  DrawSlipCircle(*canvas, *this, n, cx, cy, r, ox, oy, m_fTextSize, m_fScale);
  return 1;
}

void DrawLocalStage(CBase_SGT& d, const CTDQData& w, int c, float ox, float oy, bool design, const std::vector<StageNail>& rows,
                    const std::vector<StageNail>& anchors) {
  const Sheet g = ResultSheet(w);
  d.Push_ENV();
  d.SetCurStyle("HZ");
  DrawBasic(d, w, ox, oy, g);
  const float k = w.m_fScale, H = w.GetNailerQiangDepth(), e = std::min(w.GetGongKuangDigDepth(c), H);
  const float S = g.S, th = g.T;
  DrawStageLevel(d, w, c, ox, oy, g);
  d.Push_ENV();
  d.SetCurLayer("WALL");
  auto L = [&](int colour, float x1, float y1, float x2, float y2) { Line(d, colour, ox + k * x1, oy + k * y1, ox + k * x2, oy + k * y2); };
  // The rupture line of the stage; under the two-leg rule both legs.
  float parts[2][4];
  const int legs = GetPoLieXianParts(w, e, parts);
  for (int i = 0; i < legs; ++i)
    if (std::fabs(parts[i][2] - parts[i][0]) < 1e5f) L(2, parts[i][0], parts[i][1], parts[i][2], parts[i][3]);
  const float x1 = parts[0][0], y1 = parts[0][1];  // where the line leaves the pit bottom
  char t[96];
  std::snprintf(t, sizeof t, "%.1f", w.GetPoLieJiao(e));
  Label(d, ox + k * x1 + S / 100, oy + k * y1 - S / 100, th, 0, t);
  // A design shows the length each nail needs at this stage and its design tension; a
  // check its own length with its pull-out factor and resistance.
  for (size_t i = 0; i < rows.size() && i < 50; ++i) {
    const CNailer& n = w.m_Nailer[i];
    const StageNail& r = rows[i];
    const float len = design ? r.length : n.m_fLength;
    L(1, n.m_fX, n.m_fY, n.Get_ex(len), n.Get_ey(len));
    if (design) std::snprintf(t, sizeof t, "L = %d R = %.1fkN", MillimetreLabel(len), r.design);
    else std::snprintf(t, sizeof t, "k = %.3f L = %d R = %.1fkN", r.pullFactor, MillimetreLabel(len), r.pullRes);
    Label(d, ox + k * n.m_fX + 2 * S / 100, oy + k * n.m_fY + S / 100, th, -n.m_fAngle, t);
  }
  // The anchors set by then, only where they take part in the local pull-out: a
  // picture of rows the calculation left out would claim a check that was not made.
  for (size_t i = 0; i < anchors.size() && i < 50; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    const StageNail& r = anchors[i];
    L(6, m.m_fX, m.m_fY, m.Get_ex(), m.Get_ey());
    d.SetCurColor(6);
    const float width = k * m.m_nHoleDia / 1000.0f;
    d.Draw_Pline(ox + k * m.Get_mx(), oy + k * m.Get_my(), ox + k * m.Get_ex(), oy + k * m.Get_ey(), width, width);
    const int bondMm = NailLabelLength(m.m_fMaoGuLength);
    std::snprintf(t, sizeof t, "k = %.3f L = %d R = %.1fkN", r.pullFactor, bondMm, r.pullRes);
    Label(d, ox + k * m.m_fX + 2 * S / 100, oy + k * m.m_fY + S / 100, th, -m.m_fAngle, t);
  }
  d.Pop_ENV();
  d.Pop_ENV();
}

void Draw_WaiBuSlipcalTuShi(CBase_SGT& d, const CTDQData& w) {
  const float k = w.m_fScale, H = w.GetNailerQiangDepth(), B = w.m_fCalWidth;
  const float delta = DEGToRAD(w.m_fJiDiAngle), eps = DEGToRAD(w.m_fQiangAlfa);
  const float bx = B, by = -B * std::sin(delta);
  float tx = B - H * std::cos(eps), ty = H;
  // The back of the block stops where it first meets the face.
  float x = 0, y = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    const CPoXian& p = w.m_PoXian[i];
    double cx, cy;
    if (Geo_SegSeg(bx, by, tx, ty, x, y, x + p.m_fDx, y + p.m_fDy, &cx, &cy, 0.001) == 1) {
      tx = static_cast<float>(cx), ty = static_cast<float>(cy);
      break;
    }
    x += p.m_fDx, y += p.m_fDy;
  }
  Line(d, 2, 0, 0, k * bx, k * by);
  Line(d, 2, k * tx, k * ty, k * bx, k * by);
}

int CTDQData::Draw_TuTiao(int n, CBase_SGT* canvas) {
  if (!canvas) return 1;
  CBase_SGT& d = *canvas;
  DrawSketch(d, *this);
  const float k = m_fScale, H = GetNailerQiangDepth(), xr = Get_YsX(H, 1) + H;
  Draw_YuanHu(n, &d, m_fCenterX, m_fCenterY, m_fRadius, 0, 0);
  DrawStageLevel(d, *this, n, 0, 0, ResultSheet(*this));
  // The layer bottoms, the face steps and the slices, down to the wall's height below the toe.
  float yl = H;
  for (int i = 0; i < m_TuCengData.m_nNum; ++i) {
    yl -= m_TuCengData.m_TuCeng[i].m_fHd;
    if (yl < -H) break;
    Line(d, 8, k * Get_YsX(std::max(yl, 0.0f), 1), k * yl, k * xr, k * yl);
  }
  float x = 0, y = 0;
  for (int i = 0; i < m_nPoXianNum; ++i) {
    Line(d, 8, k * x, k * y, k * x, -k * H);
    x += m_PoXian[i].m_fDx, y += m_PoXian[i].m_fDy;
  }
  Line(d, 8, k * GetPoWidth(), k * H, k * GetPoWidth(), -k * H);
  // The slices are those of the condition: its own copy, whose toe is its origin, cuts the
  // circle moved into its frame, and each boundary is moved back onto the wall.
  const std::unique_ptr<CTDQData> c(CreateGongKuangTDQData(n));
  if (!c) return 1;
  const float dx = c->m_fGKOffsetX, dy = c->m_fGKOffsetY;
  CTiaoFenFa_Nailer e(*c, n);
  for (float xs : e.SliceEdges(m_fCenterX - dx, m_fCenterY - dy, m_fRadius))
    if (xs + dx > -100 && xs + dx < 100) Line(d, 8, k * (xs + dx), k * (e.Ground(xs) + dy), k * (xs + dx), -k * H);
  return 1;
}

void PrepareResultCanvas(CBase_SGT& d) {
  Prepare(d);
  d.Write_Tables();
}

int CTDQData::DrawNeiBuSlipcalResult(int n, CBase_SGT* canvas) const {
  n = std::min(n, GetNumGongKuang(0));
  if (!canvas || n < 0) return 1;
  const float S = ResultSheet(*this).S, pitch = 1.5f * S;
  canvas->SetCurStyle("HZ");
  const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
  for (int k = 1; k <= n; ++k) {
    const float ox = pitch * ((k - 1) % columns), oy = -pitch * ((k - 1) / columns);
    char t[48];
    std::snprintf(t, sizeof t, "工况%d", k);
    Label(*canvas, ox + S / 2, oy - 0.1f * S, 0.05f * S, 0, t);
    Draw_NeiBuSlipcalSheJiJieGuo(k, canvas, ox, oy);
  }
  return 1;
}

int DrawStabilityResult(const CTDQData& w, const StageCircle* c, int count, const char* path, bool composite) {
  CBase_SGT d;
  Prepare(d);
  d.Write_Tables();
  // Cells row by row, as many columns as the square root of their number; each names its
  // stage only, the factors are in the book.
  const float S = ResultSheet(w).S, pitch = 1.5f * S;
  d.SetCurStyle("HZ");
  const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(count))));
  for (int i = 0; i < count; ++i) {
    const float ox = pitch * (i % columns), oy = -pitch * (i / columns);
    char t[48];
    std::snprintf(t, sizeof t, "工况%d", c[i].k);
    Label(d, ox + S / 2, oy - 0.1f * S, 0.05f * S, 0, t);
    DrawStageCircle(d, w, c[i], ox, oy, composite);
  }
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

int MillimetreLabel(float metres) {
  // The length is cut to its whole millimetres, not rounded. A length typed in
  // whole millimetres is held in single precision a little below itself (8.150 m
  // as 8149.9995 mm); the guard, above that error up to 30 m, below any
  // millimetre a computed length can be cut at, keeps it from losing one.
  return static_cast<int>(std::trunc(double(metres) * 1000.0 + 0.001));
}

int NailLabelLength(float metres) {
  // Whole centimetres plus one: an exact 3 m is labelled 3010, the label never short of the bar.
  return 10 * static_cast<int>(std::floor(100.0f * metres)) + 10;
}


namespace {
// Dimensions in sheet millimetres, their text "%d".
void SheetDim(CBase_SGT& d, float x1, float y1, float x2, float y2, int value, float h, int side = 1) {
  d.Push_ENV();
  d.SetCurColor("7");
  d.m_DimStyle.fTextSize = 0.8f * h, d.m_DimStyle.fArrowSize = 0.5f * h, d.m_DimStyle.fArrowWidth = 0.15f * h;
  d.m_DimStyle.fExtBeyond = d.m_DimStyle.fExtOffset = 0.4f * h, d.m_DimStyle.fTextGap = 0.3f * h, d.m_DimStyle.fTextClear = 0.1f * h;
  char t[24];
  std::snprintf(t, sizeof t, "%d", value);
  d.Draw_Dim_Points(x1, y1, x2, y2, t, side, 1);
  d.Pop_ENV();
}

// A view's title with its double underline and its scale.
void ViewTitle(CBase_SGT& d, float x, float y, const char* title, int scale, float h) {
  d.Draw_Text(x, y, 1.2f * h, 0, title);
  // The underline pair is measured from the title's point, so both views' titles carry
  // the same pair whatever their length.
  d.Draw_Line(x - 1.5f * h, y - 0.5f * h, x + 5.5f * h, y - 0.5f * h, 0);
  d.Draw_Pline(x - 1.5f * h, y - 0.25f * h, x + 5.5f * h, y - 0.25f * h, 0.1f * h, 0.1f * h);
  char t[24];
  std::snprintf(t, sizeof t, "1:%d", scale);
  d.Draw_Text(x + 6.0f * h, y - 0.5f * h, 0.8f * h, 0, t);
}

// The section mark of a view: two short heavy strokes across the cut with its label.
void SectionMark(CBase_SGT& d, float x, float y1, float y2, const char* label, float h) {
  d.Draw_Pline(x, y1, x, y1 + 0.8f * h, 0.3f * h, 0.3f * h);
  d.Draw_Pline(x, y2 - 0.8f * h, x, y2, 0.3f * h, 0.3f * h);
  d.Draw_Text(x + 0.5f * h, y1, h, 0, label);
  d.Draw_Text(x + 0.5f * h, y2 - h, h, 0, label);
}
}  // namespace

void Draw_SGT_LiMianTu(CBase_SGT& d, const CTDQData& w, float ex, float ey) {
  const float H = w.GetNailerQiangDepth(), k = 1000.0f / std::max(w.m_nScale, 1), h = 3.5f;
  auto X = [&](float m) { return ex + k * m; };
  auto Y = [&](float m) { return ey + k * m; };
  d.SetCurColor("7");
  d.Draw_Line(X(0), Y(0), X(1.2f * H), Y(0), 0), d.Draw_Line(X(0), Y(H), X(1.2f * H), Y(H), 0);
  d.Draw_Line(X(0), Y(0), X(0), Y(H), 0), d.Draw_Line(X(1.2f * H), Y(0), X(1.2f * H), Y(H), 0);
  d.Draw_Cut_Sym(X(0), Y(0), X(0), Y(H));
  d.Draw_Cut_Sym(X(1.2f * H), Y(0), X(1.2f * H), Y(H));
  float yj = 0;
  for (int i = 0; i + 1 < w.m_nPoXianNum; ++i) {
    yj += w.m_PoXian[i].m_fDy;
    if (yj > 0.001f && yj < H) d.Draw_Line(X(0), Y(yj), X(1.2f * H), Y(yj), 0);  // a joint of the face
  }
  // The nail heads row by row, their vertical spacings dimensioned on the left.
  d.SetCurColor("1");
  float y = H;
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& n = w.m_Nailer[i];
    const float top = y;
    y -= n.m_fSpaceV;
    SheetDim(d, ex - 20, Y(top), ex - 20, Y(y), static_cast<int>(std::lround(n.m_fSpaceV * 1000)), h);
    if (n.m_fSpaceH <= 0.001f) continue;  // no spacing, no row to repeat
    const bool shifted = w.m_nBuZhi == 1 && i % 2 == 1;
    const int heads = static_cast<int>(H / n.m_fSpaceH) + 1 - (shifted ? 1 : 0);
    for (int j = 0; j < heads && j < 1000; ++j) d.Draw_Circle(X(0.1f * H + j * n.m_fSpaceH + (shifted ? n.m_fSpaceH / 2 : 0)), Y(y), 1, 0);
  }
  if (w.m_nNailerNum > 0 && y > 0.001f) SheetDim(d, ex - 20, Y(y), ex - 20, Y(0), static_cast<int>(std::lround(y * 1000)), h);
  // The spans of the last row below the strip, the section through the middle one.
  d.SetCurColor("7");
  float markX = X(0.1f * H);
  if (w.m_nNailerNum > 0) {
    const float sh = w.m_Nailer[w.m_nNailerNum - 1].m_fSpaceH;
    const int spans = sh > 0.001f ? static_cast<int>(H / sh) : 0;
    for (int j = 0; j < spans && j < 1000; ++j)
      SheetDim(d, X(0.1f * H + j * sh), ey - 20, X(0.1f * H + (j + 1) * sh), ey - 20, static_cast<int>(std::lround(sh * 1000)), h, 0);
    if (spans > 0) markX = X(0.1f * H + (spans / 2) * sh);
  }
  SectionMark(d, markX, ey - 10, Y(H) + 10, "1", h);
  // The anchor heads.
  d.SetCurColor("6");
  float ya = H;
  for (int i = 0; i < w.m_nMaoGanNum && i < 50; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    ya -= m.m_fSpaceV;
    if (m.m_fSpaceH <= 0.001f) continue;
    const int heads = static_cast<int>(H / m.m_fSpaceH) + 1;
    for (int j = 0; j < heads && j < 1000; ++j) d.Draw_Circle(X(0.1f * H + j * m.m_fSpaceH), Y(ya), 2, 0);
  }
  d.SetCurColor("7");
  ViewTitle(d, markX - 2.4f * h, Y(-H / 2), "正立面图", w.m_nScale, h);
}

void Draw_SGT_PouMianTu(CBase_SGT& d, const CTDQData& w, float sx, float sy) {
  const float H = w.GetNailerQiangDepth(), dig = w.m_fDigDepth, k = 1000.0f / std::max(w.m_nScale, 1), h = 3.5f, t = w.m_nMianCengHd / 1000.0f;
  const float xTop = w.Get_YsX(H, 0), xr = w.Get_YsX(H, 1) + H;
  auto X = [&](float m) { return sx + k * m; };
  auto Y = [&](float m) { return sy + k * m; };
  d.SetCurColor("7");
  d.Draw_TuMianXian(X(xTop), Y(H), X(xr), Y(H), 0.03f * H * k);
  d.Draw_TuMianXian(sx - 50, Y(H - dig), X(0), Y(H - dig), 0.03f * H * k);
  d.Draw_BiaoGao(X(0.75f * (xTop + xr)), Y(H), 0);
  d.Draw_BiaoGao(sx - 48, Y(H - dig), -dig);
  SheetDim(d, sx - 40, Y(H - dig), sx - 40, Y(H), static_cast<int>(std::lround(dig * 1000)), h);
  // The face, the back of the shotcrete and each step's sizes.
  float px = 0, py = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    const CPoXian& p = w.m_PoXian[i];
    Line(d, 7, X(px), Y(py), X(px + p.m_fDx), Y(py + p.m_fDy));
    Line(d, 8, X(px + t), Y(py), X(px + p.m_fDx + t), Y(py + p.m_fDy));
    if (std::fabs(p.m_fDx) > 0.001f) SheetDim(d, X(px), Y(H) + 10, X(px + p.m_fDx), Y(H) + 10, static_cast<int>(std::lround(p.m_fDx * 1000)), h);
    if (w.m_nPoXianNum > 1 && std::fabs(p.m_fDy) > 0.001f)
      SheetDim(d, sx - 35, Y(py), sx - 35, Y(py + p.m_fDy), static_cast<int>(std::lround(p.m_fDy * 1000)), h);
    px += p.m_fDx, py += p.m_fDy;
  }
  Line(d, 7, X(px), Y(H), X(xr), Y(H));
  Line(d, 7, sx - 50, Y(H - dig), X(0), Y(H - dig));
  if (w.m_bWithPile) {
    d.Draw_Pline(X(0), Y(0), X(0), Y(-w.m_fPileBottomDepth), 0.3f * h, 0.5f * h);
    SheetDim(d, sx - 35, Y(-w.m_fPileBottomDepth), sx - 35, Y(0), static_cast<int>(std::lround(w.m_fPileBottomDepth * 1000)), h);
  }
  if (w.m_bJiaGu) {
    const float yb = H - dig, tj = w.m_JiaGuTu.m_fHd, wd = w.m_fJiaGuWidth;
    Line(d, 7, X(0), Y(yb), X(0), Y(yb - tj)), Line(d, 7, X(-wd), Y(yb - tj), X(0), Y(yb - tj)), Line(d, 7, X(-wd), Y(yb - tj), X(-wd), Y(yb));
  }
  // The nails with their bars and lengths.
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& n = w.m_Nailer[i];
    Line(d, 1, X(n.m_fX), Y(n.m_fY), X(n.Get_ex(n.m_fLength)), Y(n.Get_ey(n.m_fLength)));
    char text[64];
    // The bar set holds the grade code the bar selection designed with (1 is d): the
    // label takes it unshifted, or a d18 nail would be drawn as a D18 one.
    const CGangJin_T& bar = n.m_GangJin;
    std::snprintf(text, sizeof text, "%sL%d",
                  d.FormString_GJ_nqd(bar.GetNumber(), bar.GetDegree(), bar.GetDiameter()).GetString(),
                  NailLabelLength(n.m_fLength));
    d.SetCurColor("7");
    d.Draw_Text(X(n.m_fX) + 2 * h, Y(n.m_fY) + h, h, -n.m_fAngle, text);
  }
  // The callout of the face detail at the middle nail's head.
  if (w.m_nNailerNum > 0) {
    const CNailer& n = w.m_Nailer[w.m_nNailerNum / 2];
    const float cx = X(n.m_fX), cy = Y(n.m_fY);
    d.SetCurColor("7");
    d.Draw_Circle(cx, cy, 5, 0);
    const float lx = cx - 5 * 0.7071f, ly = cy + 5 * 0.7071f, mx = lx - 20 * 0.7071f, my = ly + 20 * 0.7071f;
    d.Draw_Line(lx, ly, mx, my, 0), d.Draw_Line(mx, my, mx - 20, my, 0);
    d.Draw_Circle(mx - 25, my, 5, 0);
    d.Draw_Text(mx - 26.5f, my - 1.5f, h, 0, "2");
    d.Draw_Line(mx - 28, my - 2, mx - 22, my - 2, 0);
  }
  char mesh[160];
  std::snprintf(mesh, sizeof mesh, "钢筋网: 水平方向%s 竖向%s", w.m_GuJinH.GetString().GetString(), w.m_GuJinV.GetString().GetString());
  d.Draw_Text(sx - 30, Y(0.9f * H), h, 0, mesh);
  Line(d, 7, sx - 30, Y(0.9f * H), X(w.Get_YsX(0.9f * H, 1) + t), Y(0.9f * H) - 1);
  for (const auto& [pipes, count] : {std::pair{w.m_HuaGuanIn, w.m_nHuaGuanInNum}, std::pair{w.m_HuaGuanTop, w.m_nHuaGuanTopNum}})
    for (int i = 0; i < count && i < 50; ++i) Line(d, 3, X(pipes[i].m_fX), Y(pipes[i].m_fY), X(pipes[i].Get_ex()), Y(pipes[i].Get_ey()));
  for (int i = 0; i < w.m_nMaoGanNum && i < 50; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    Line(d, 6, X(m.m_fX), Y(m.m_fY), X(m.Get_ex()), Y(m.Get_ey()));
    d.SetCurColor("6");
    d.Draw_Rect_C(k * m.m_fMaoGuLength, k * m.m_nHoleDia / 1000.0f, X((m.Get_mx() + m.Get_ex()) / 2), Y((m.Get_my() + m.Get_ey()) / 2), m.m_fAngle, 0);
    char text[64];
    std::snprintf(text, sizeof text, "锚杆 L = %d", static_cast<int>(std::lround(m.m_fLength * 1000.0f)));
    d.SetCurColor("7");
    d.Draw_Text(X((m.m_fX + m.Get_ex()) / 2), Y((m.m_fY + m.Get_ey()) / 2) + h, h, -m.m_fAngle, text);
  }
  d.SetCurColor("7");
  ViewTitle(d, sx + 12 * h, Y(-H / 2), "剖面图1-1", w.m_nScale, h);
}

void Draw_SGT_XiangTu(CBase_SGT& d, const CTDQData& w, float x0, float y0) {
  const float k = 1000.0f / std::max(w.m_nDetailScale, 1), h = 3.5f, t = w.m_nMianCengHd / 1000.0f;
  d.SetCurColor("7");
  d.Draw_Line(x0, y0, x0, y0 + k, 0), d.Draw_Line(x0 + k * t, y0, x0 + k * t, y0 + k, 0);
  d.Draw_Cut_Sym(x0 - 2, y0, x0 + k * t + 2, y0);
  d.Draw_Cut_Sym(x0 - 2, y0 + k, x0 + k * t + 2, y0 + k);
  SheetDim(d, x0, y0 - 0.1f * k, x0 + k * t, y0 - 0.1f * k, w.m_nMianCengHd, h, 0);
  // The mesh in the middle of the layer: the vertical bar, the horizontal ones as dots.
  const float xm = x0 + k * t / 2;
  d.Draw_Line(xm, y0, xm, y0 + k, 0);
  // The mesh's grade is read as the section's mesh text reads it, so the two views agree.
  const CGuJin_TD &V = w.m_GuJinV, &Hz = w.m_GuJinH;
  d.Draw_GangJin_BiaoZhu(xm, y0 + 0.1f * k, 15, -8, h,
                         CBase_SGT::FormString_GJ_qdas(V.m_GangJin.m_nDegree, V.m_GangJin.m_nDiameter, V.m_nJianJu).GetString());
  const float sp = Hz.m_nJianJu / 1000.0f;
  int dots = 0;
  for (float y = 0; sp > 0 && y <= 1.0f + 1e-4f && dots < 100; y += sp, ++dots) d.Draw_YuanDian(xm, y0 + k * y, 0.6f);
  d.Draw_GangJin_BiaoZhu(xm, y0 + 0.5f * k, 15, 8, h,
                         CBase_SGT::FormString_GJ_qdas(Hz.m_GangJin.m_nDegree, Hz.m_GangJin.m_nDiameter, Hz.m_nJianJu).GetString());
  // The reinforcing bar at the nail head, its length dimensioned.
  const float L = w.m_nJiaQiangLength / 1000.0f, xb = xm - 2;
  d.Draw_Line(xb, y0 + k * (0.5f - L / 2), xb, y0 + k * (0.5f + L / 2), 0);
  SheetDim(d, xb - 20, y0 + k * (0.5f - L / 2), xb - 20, y0 + k * (0.5f + L / 2), w.m_nJiaQiangLength, h);
  d.Draw_YuanDian(xb, y0 + k * 0.5f + 1.5f, 0.6f), d.Draw_YuanDian(xb, y0 + k * 0.5f - 1.5f, 0.6f);
  // The nail from the face at mid height.
  const float a = w.m_nNailerNum > 0 ? DEGToRAD(w.m_Nailer[0].m_fAngle) : 0;
  Line(d, 1, x0, y0 + 0.5f * k, x0 + k * 0.8f * std::cos(a), y0 + k * (0.5f - 0.8f * std::sin(a)));
  d.SetCurColor("7");
  d.Draw_Circle(x0 + 0.5f * k, y0 - 0.2f * k, 10, 0);
  d.Draw_Text(x0 + 0.5f * k - 2, y0 - 0.2f * k - 3, 6, 0, "2");
}

void Draw_SGT(CBase_SGT& d, const CTDQData& w) {
  static const float sheets[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};
  const bool known = w.m_nTuFu >= 0 && w.m_nTuFu < 5;
  const float W = known ? sheets[w.m_nTuFu][0] : 0, Ht = known ? sheets[w.m_nTuFu][1] : 0;
  d.Push_ENV();
  d.SetCurLayer("WALL");
  d.SetCurStyle("HZ");
  d.SetBiLiChi(1);
  if (known) d.Draw_TuKuang(0, 0, w.m_nTuFu);
  // The toe of the elevation and of the section stands at 0.7 of the sheet's height,
  // which leaves the lower part of the sheet's left half to the face detail.
  Draw_SGT_LiMianTu(d, w, 0.15f * W, 0.7f * Ht);
  Draw_SGT_PouMianTu(d, w, 0.5f * W, 0.7f * Ht);
  Draw_SGT_XiangTu(d, w, 0.15f * W, 0.15f * Ht);
  d.Pop_ENV();
}

int Draw_SGT(const CTDQData& w, const char* path) {
  CBase_SGT d;
  Prepare(d);
  d.Write_Tables();
  Draw_SGT(d, w);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

}  // namespace nalc
