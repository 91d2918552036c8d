// Drawings of the composite soil-nail wall: the calculation sketch with the parts that
// make the wall composite, the local pull-out pictures of the stages and the
// stability picture of each stage, at the wall's drawing scale.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "drawkit3d/geometry.h"
#include "nalc/classic.h"
#include "nalc/drawings.h"
#include "nalc/fuhe_process.h"
#include "nalc/fem.h"

namespace nalc {
namespace {

constexpr float kPiDraw = 3.1415927f;

void Start(CBase_SGT& d) {
  d.New_MemDxf();
  d.Add_Layer("WALL", 7);
  d.Add_Layer("TEXT", 7);
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  d.SetCurLayer("WALL");
  d.SetCurStyle("HZ");
}

// A line of the model (m) at scale k from the cell origin (drawing units); nothing for a zero length.
void ModelLine(CBase_SGT& d, float k, float ox, float oy, float x1, float y1, float x2, float y2) {
  if (std::hypot(x2 - x1, y2 - y1) * k < 1e-3f) return;
  d.Draw_Line(ox + k * x1, oy + k * y1, ox + k * x2, oy + k * y2, 0);
}

// Where each slope segment starts (model m), the toe at the origin; one more for the crest.
void SlopeCorners(const CTDQData& w, std::vector<double>& sx, std::vector<double>& sy) {
  sx.assign(w.m_nPoXianNum + 1, 0), sy.assign(w.m_nPoXianNum + 1, 0);
  for (int i = 0; i < w.m_nPoXianNum; ++i) sx[i + 1] = sx[i] + w.m_PoXian[i].m_fDx, sy[i + 1] = sy[i] + w.m_PoXian[i].m_fDy;
}

// How far the fixed layer's return runs over the ground behind the crest (m).
constexpr float kCrestReturn = 0.5f;

}  // namespace

void DrawFuHeStabilityStage(CBase_SGT& d, const CFuHeTDQResult& r, int n) {
  if (!r.m_pData || n < 1 || n > static_cast<int>(r.m_GK.size()) || n > CFuHeGongKuangSet::kMax) return;
  const CFuHeTDQData& w = *r.m_pData;
  const CFuHeZTWDRes& z = r.m_GongKuang[n - 1].stab;
  if (d.GetEntityCount() == 0) Start(d);
  StageCircle c{n, z.cx, z.cy, r.m_GK[n - 1].stabDone ? z.r : 0, z.K1};
  // A design draws each nail as long as this stage's design made it.
  if (w.m_bSheJi) c.lengths = z.lengths, c.count = std::min(static_cast<int>(z.nails), CFuHeZTWDRes::kNails);
  DrawStageCircle(d, w, c, 0, 0, true);
}

namespace {
// The earth-pressure diagram of one slope step: its plateau's share of the widest, its
// height dimensioned on the left; h in metres, f drawing units a metre, g and o offsets
// in drawing units.
void PressureDiagram(CBase_SGT& d, float pm, int label, float pmax, float c, float y, float h, float f) {
  constexpr float g = 50, o = 80;
  const float width = std::fabs(pmax) > 0.00001f ? h * f * 0.5f * pm / pmax : 0;
  const float top = y + h * f, x0 = c + o;
  d.Push_ENV();
  d.SetCurColor(7);
  d.SetCurStyle("HZ");
  char t[64];
  std::snprintf(t, sizeof t, "%.3f", h);
  d.Push_ENV();
  d.Draw_Dim_Points(x0, y, x0, top, t, 1, 0);
  d.Pop_ENV();
  const float xl = x0 + g, xr = xl + width;
  d.Push_ENV();
  d.SetCurColor(2);
  d.Draw_Line(xl, y, xr, y, 0);
  d.Draw_Line(xr, y, xr, y + 0.75f * h * f, 0);
  d.Draw_Line(xr, y + 0.75f * h * f, xl, top, 0);
  d.Pop_ENV();
  d.SetCurColor(7);
  d.Draw_Line(xl, top, xl, y, 0);
  std::snprintf(t, sizeof t, " pm = %.1f(KPa)", pm);
  d.Draw_Text(xr, y, 30, 0, t);
  std::snprintf(t, sizeof t, "第%d坡土体土压力", label);
  d.Draw_Text(xr, y + 0.75f * h * f, 30, 0, t);
  d.Pop_ENV();
}

// One stage's local pull-out picture at (ox, oy) on the result base.
void LocalStage(CBase_SGT& d, const CFuHeTDQResult& r, int n, float ox, float oy) {
  const CFuHeTDQData& w = *r.m_pData;
  const CFuHeGongKuangRes& g = r.m_GongKuang[n - 1];
  const Sheet sh = ResultSheet(w);
  DrawBasic(d, w, ox, oy, sh);
  const float k = w.m_fScale, th = sh.T, u = sh.S / k / 100;
  const float H = w.GetNailerQiangDepth(), depth = w.GetGongKuangDigDepth(n), e = std::min(depth, H);
  d.Push_ENV();
  d.SetCurLayer("WALL");
  d.SetCurStyle("HZ");
  // The check shows the stage's real level even below the wall's height.
  DrawLevelAt(d, w, w.m_bSheJi ? e : depth, ox, oy, sh);
  float parts[2][4];
  const int legs = GetPoLieXianParts(w, e, parts);
  d.SetCurColor("2");
  for (int i = 0; i < legs; ++i)
    if (std::fabs(parts[i][2] - parts[i][0]) < 1e5f) ModelLine(d, k, ox, oy, parts[i][0], parts[i][1], parts[i][2], parts[i][3]);
  if (std::fabs(parts[legs - 1][2] - parts[legs - 1][0]) < 1e5f) {
    char t[32];
    std::snprintf(t, sizeof t, "%.1f", w.GetPoLieJiao(e));
    Label(d, ox + k * (parts[legs - 1][0] + u), oy + k * (parts[legs - 1][1] - u), th, 0, t);
  }
  char t[64];
  for (int i = 0; i < g.nailNum; ++i) {
    const CFuHeJBKLRes& x = g.nails[i];
    const CNailer& nl = w.m_Nailer[i];
    // The design picture shows the length the stage needed, the check the nail as given.
    const float L = w.m_bSheJi ? x.length : nl.m_fLength;
    d.SetCurColor("1");
    ModelLine(d, k, ox, oy, nl.m_fX, nl.m_fY, nl.Get_ex(L), nl.Get_ey(L));
    std::snprintf(t, sizeof t, "L = %d R = %.1fkN", MillimetreLabel(L), x.R);
    Label(d, ox + k * (nl.m_fX + 2 * u), oy + k * (nl.m_fY + u), th, -nl.m_fAngle, t);
  }
  if (w.m_bMaoGanKangLa)
    for (int i = 0; i < g.anchorNum; ++i) {
      const CMaoGan& m = w.m_MaoGan[i];
      d.SetCurColor("6");
      ModelLine(d, k, ox, oy, m.m_fX, m.m_fY, m.Get_ex(), m.Get_ey());
      const float wd = m.m_nHoleDia / 1000.0f * k;
      d.Draw_Pline(ox + k * m.Get_mx(), oy + k * m.Get_my(), ox + k * m.Get_ex(), oy + k * m.Get_ey(), wd, wd);
      std::snprintf(t, sizeof t, "L = %d R = %.1fkN", MillimetreLabel(m.m_fMaoGuLength), g.anchors[i].R);
      Label(d, ox + k * (m.m_fX + 2 * u), oy + k * (m.m_fY + u), th, -m.m_fAngle, t);
    }
  d.Pop_ENV();
}
}  // namespace

void Draw_JBKL(CBase_SGT& d, const CFuHeTDQResult& r) {
  if (!r.m_pData) return;
  const CFuHeTDQData& w = *r.m_pData;
  if (d.GetEntityCount() == 0) Start(d);
  const float s = ResultSheet(w).k;
  const int N = std::min(r.m_nGK, CFuHeGongKuangSet::kMax);
  const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(N))));
  float width = w.m_fDigDepth;
  for (int i = 0; i < w.m_nPoXianNum; ++i) width += w.m_PoXian[i].m_fDx;
  const float W = s * width;  // a cell's width; its diagrams stand at its right edge
  const float H = w.GetNailerQiangDepth();
  float a = 0, b = 0, rowBottom = 0;
  int column = 0;
  for (int n = 1; n <= N; ++n) {
    LocalStage(d, r, n, a, b);
    const CFuHeGongKuangRes& g = r.m_GongKuang[n - 1];
    // The stage's steps are the segments of its own dug face.
    const std::unique_ptr<CFuHeTDQData> c(w.CreateGongKuangTDQData(n));
    if (w.m_nKLDrawOption && c) {
      const int steps = std::min(c->m_nPoXianNum, g.slopeNum);
      float pmax = 0;
      int count = 0;
      for (int i = 0; i < steps; ++i)
        if (c->m_PoXian[i].m_fDy >= 0.00001f) pmax = std::max(pmax, g.slopes[i].pm), ++count;
      float depth = 0;
      for (int i = steps - 1, label = count; i >= 0; --i) {
        const float h = c->m_PoXian[i].m_fDy;
        if (h < 0.00001f) continue;  // a berm has no diagram
        depth += h;
        PressureDiagram(d, g.slopes[i].pm, label--, pmax, a + W, b + (H - depth) * s, h, s);
      }
    }
    char t[32];
    std::snprintf(t, sizeof t, "工况%d", n);
    d.Push_ENV();
    d.SetCurColor(7);
    d.Draw_Text(a + s * w.GetPoWidth(), b - 200, 50, 0, t);
    d.Pop_ENV();
    rowBottom = std::min(rowBottom, d.GetFRect().top);
    if (++column >= columns) column = 0, b = rowBottom - (w.m_fDigDepth * s + 10 * s);
    a = 2 * W * column;
  }
}

int Draw_JBKL(const CFuHeTDQResult& r, const char* path) {
  CBase_SGT d;
  Start(d);
  Draw_JBKL(d, r);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

namespace {
// The crossing of the two lines through the segments, beyond their ends if need be.
bool LineCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x, double& y) {
  const double den = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  if (std::fabs(den) < 1e-12) return false;
  const double t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / den;
  x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
  return true;
}
}  // namespace

bool OffsetSegment(double x1, double y1, double x2, double y2, double dist, double& ox1, double& oy1, double& ox2, double& oy2) {
  const double len2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  if (len2 < 0.000001 || (std::fabs(x1 - x2) < 0.00001 && std::fabs(y1 - y2) < 0.00001)) return false;
  const double k = dist / std::sqrt(len2);
  ox1 = x1 - (y2 - y1) * k, oy1 = y1 + (x2 - x1) * k;
  ox2 = x2 - (y2 - y1) * k, oy2 = y2 + (x2 - x1) * k;
  return true;
}

int Draw_MianCeng(CBase_SGT* d, const CTDQData& w, double t) {
  if (!d || std::fabs(t) < 0.00001) return 0;
  const float s = w.m_fScale;
  d->Push_ENV();
  d->SetCurColor(7);
  auto L = [&](double x1, double y1, double x2, double y2) {
    ModelLine(*d, s, 0, 0, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
  };
  std::vector<double> sx, sy;
  SlopeCorners(w, sx, sy);
  const int last = w.m_nPoXianNum - 1;
  // The layer runs down the lowest segment to the pit floor.
  auto toFloor = [&](double o1x, double o1y, double o2x, double o2y) {
    // A leaning face's lowest offset starts above the floor: the crossing lies beyond it.
    float px, py;
    if (JH_GetInterPoint_Line(static_cast<float>(o1x), static_cast<float>(o1y), static_cast<float>(o2x), static_cast<float>(o2y), 0, 0, -10000, 0, px, py, 0.00001f))
      L(px, py, o1x, o1y);
  };
  // The corner with the segment below: both offset lines carried to where they cross.
  auto corner = [&](int i, double o1x, double o1y, double o2x, double o2y) {
    double q1x, q1y, q2x, q2y, px, py;
    if (OffsetSegment(sx[i - 1], sy[i - 1], sx[i], sy[i], t, q1x, q1y, q2x, q2y) && LineCross(o1x, o1y, o2x, o2y, q1x, q1y, q2x, q2y, px, py))
      L(q1x, q1y, px, py), L(px, py, o2x, o2y);
  };
  for (int i = 0; i <= last; ++i) {
    if (std::fabs(w.m_PoXian[i].m_fDx) < 0.00001f && std::fabs(w.m_PoXian[i].m_fDy) < 0.00001f) continue;
    double o1x, o1y, o2x, o2y;
    if (!OffsetSegment(sx[i], sy[i], sx[i + 1], sy[i + 1], t, o1x, o1y, o2x, o2y)) continue;
    L(o1x, o1y, o2x, o2y);
    if (last == 0) {
      toFloor(o1x, o1y, o2x, o2y);
      L(o2x, o2y, sx[i + 1], o2y);  // the return of the layer at the crest
      L(sx[i + 1], o2y, sx[i + 1], sy[i + 1]);
    } else if (i == last) {
      // The top segment closes its corner too: without it the layer would stand open
      // at the last change of slope.
      if (i > 0) corner(i, o1x, o1y, o2x, o2y);
      L(o2x, o2y, sx[i + 1], o2y);
    } else if (i > 0) {
      corner(i, o1x, o1y, o2x, o2y);
    } else {
      toFloor(o1x, o1y, o2x, o2y);
    }
  }
  d->Pop_ENV();
  return 1;
}

namespace {

void CurtainAndPiles(CBase_SGT& d, const CFuHeTDQData& w) {
  const float H = w.GetNailerQiangDepth(), s = w.m_fScale;
  char t[32];
  d.Push_ENV();
  if (w.m_bJSWM) {
    d.SetCurColor(152);
    const float B = w.m_fJSWMB, L = w.m_fJSWMLength, a = w.m_fJSWMDist, z = w.m_fJSWMTop;
    d.Draw_Rect_C(B * s, L * s, (B / 2 + a) * s, (H + z - L / 2) * s, 0, 1);
    if (a > 0) {
      const float yd = H + z - L < 0 ? H + z - L - 1 : -1;
      std::snprintf(t, sizeof t, "%.3f", a);
      d.Draw_Dim_Points(0, yd * s, std::fabs(a) * s, yd * s, t, 1, 1);
    }
    if (std::fabs(z) > 0.00001f) {
      std::snprintf(t, sizeof t, "%.3f", std::fabs(z));
      d.Draw_Dim_Points(-2 * s, H * s, -2 * s, (H + z) * s, t, 1, 1);
    }
  }
  if (w.m_bWXZ) {
    d.Push_ENV();
    d.SetCurColor(212);
    const float D = w.m_fWXZD / 1000.0f, L = w.m_fWXZLength, a = w.m_fWXZDist, z = w.m_fWXZTop;
    d.Draw_Rect_C(D * s, L * s, (D / 2 + a) * s, (H + z - L / 2) * s, 0, 1);
    Draw_BiaoChi_WXZ(&d, w, (D / 2 + a) * s, (H + z - L - 1) * s, D / 2 * s, w.m_fWXZSpace, 212, 5);
    if (std::fabs(z) > 0.00001f) {
      const float x = (w.m_bJSWM ? -1 : -2) * s;
      std::snprintf(t, sizeof t, "%.3f", std::fabs(z));
      d.Draw_Dim_Points(x, H * s, x, (H + z) * s, t, 1, 1);
    }
    d.Pop_ENV();
  }
  d.Pop_ENV();
}

// The walings of the anchors on the face layer of thickness t, the anchor heads beyond.
void Walings(CBase_SGT& d, const CTDQData& w, float t) {
  const float s = w.m_fScale;
  d.Push_ENV();
  d.SetCurColor("6");
  for (int i = 0; i < w.m_nMaoGanNum; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    const float ra = GetPo_Angle(w, i);
    const float r = ra * kPiDraw / 180, o = m.m_fAngle * kPiDraw / 180;
    const float den = std::sin(r + o);
    if (std::fabs(den) < 1e-5f) continue;  // an anchor along the face has no waling to bear on
    const float lean = std::cos(90 * kPiDraw / 180 - r - o);
    const float px = m.m_fX - t * std::cos(o) / lean, py = m.m_fY + t * std::sin(o) / lean;
    ModelLine(d, s, 0, 0, m.m_fX, m.m_fY, px, py);
    const float E = 0.075f * std::cos(o) / den, h = 0.075f * std::sin(o) / den;
    const float cx = px - E, cy = py + h;
    d.Draw_Rect_C(0.15f * s, 0.3f * s, cx * s, cy * s, 90 - ra, 0.3f);
    ModelLine(d, s, 0, 0, cx - E, cy + h, cx - 3 * E, cy + 3 * h);
  }
  d.Pop_ENV();
}
}  // namespace

int Draw_BiaoChi_WXZ(CBase_SGT* d, const CFuHeTDQData& w, float x, float y, float r, float spacing, int colour, float annotationScale) {
  if (!d) return 0;
  const float s = w.m_fScale;
  d->Push_ENV();
  d->SetCurColor(colour);
  for (int i = 0; i < 3; ++i) d->Draw_Circle(x, y - i * spacing * s, r, 0);
  d->Pop_ENV();
  d->Push_ENV();
  d->SetBiLiChi(annotationScale);
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", w.m_fWXZSpace);
  for (int i = 0; i < 2; ++i) d->Draw_Dim_Points(x - r - 40, y - i * spacing * s, x - r - 40, y - (i + 1) * spacing * s, t, 0, 1);
  d->Pop_ENV();
  return 1;
}

float GetPo_Angle(const CTDQData& w, int i) {
  if (i < 0 || i >= w.m_nMaoGanNum || w.m_nPoXianNum < 1) return 0;
  const float y = w.m_MaoGan[i].m_fY;
  const int seg = y >= 0 ? std::clamp(w.GetPoXianID(y, 1), 0, w.m_nPoXianNum - 1) : 0;
  return w.m_PoXian[seg].Get_Alfa();
}

int Draw_JSWM_WXZ(CBase_SGT* d, const CFuHeTDQData& w) {
  if (!d) return 0;
  CurtainAndPiles(*d, w);
  return 1;
}

int Draw_WeiLin(CBase_SGT* d, const CTDQData& w, float t) {
  if (!d) return 0;
  Walings(*d, w, t);
  return 1;
}

int Draw_MianCeng(CBase_SGT* d, const CTDQData& w) {
  if (!d) return 0;
  constexpr float t = 0.1f;
  const float s = w.m_fScale;
  std::vector<double> sx, sy;
  SlopeCorners(w, sx, sy);
  d->Push_ENV();
  // Each face segment moved horizontally into the pit so that the layer is t thick at
  // right angles to it; a berm keeps its own level.
  float shift = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    const float sa = std::sin(w.m_PoXian[i].Get_Alfa() * kPiDraw / 180);
    shift = std::fabs(sa) >= 0.00001f ? -t / sa : 0;
    ModelLine(*d, s, 0, 0, static_cast<float>(sx[i]) + shift, static_cast<float>(sy[i]), static_cast<float>(sx[i + 1]) + shift,
              static_cast<float>(sy[i + 1]));
  }
  if (w.m_nPoXianNum > 0) {
    const float ex = static_cast<float>(sx[w.m_nPoXianNum]), ey = static_cast<float>(sy[w.m_nPoXianNum]);
    ModelLine(*d, s, 0, 0, ex + shift, ey, ex - t, ey + t);
    ModelLine(*d, s, 0, 0, ex - t, ey + t, ex + kCrestReturn, ey + t);
    ModelLine(*d, s, 0, 0, ex + kCrestReturn, ey + t, ex + kCrestReturn, ey);
  }
  d->Pop_ENV();
  return 1;
}

int Draw_Rect(CBase_SGT* d, float x, float y, float w, float h, float e) {
  if (!d) return 0;
  d->Push_ENV();
  d->Draw_Line(x, y, x - w, y, e);
  d->Draw_Line(x - w, y, x - w, y - h, e);
  d->Draw_Line(x - w, y - h, x, y - h, e);
  d->Draw_Line(x, y - h, x, y, e);
  d->Pop_ENV();
  return 1;
}

int dxf_dash_pline(CBase_SGT* d, float x1, float y1, float x2, float y2, float dash, float gap, float width) {
  if (!d) return 0;
  if (!(gap > 0) || !(dash + gap > 0)) {  // no gap to leave: the line is one dash
    d->Draw_Pline(x1, y1, x2, y2, width, width);
    return 0;
  }
  const int n = std::max(static_cast<int>(std::hypot(x2 - x1, y2 - y1) / (dash + gap) / 2), 2);
  const int g = std::max(static_cast<int>((dash + gap) / gap + 0.5f), 2);
  const float sx = (x2 - x1) / static_cast<float>(n * g - 1), sy = (y2 - y1) / static_cast<float>(n * g - 1);
  std::vector<float> xs(g), ys(g);
  for (int i = 0; i < n; ++i) {
    // Each dash g − 1 steps long and one step of gap after it, so that the last ends at P2.
    for (int j = 0; j < g; ++j) {
      const int k = i * g + j;
      xs[j] = x1 + sx * static_cast<float>(k), ys[j] = y1 + sy * static_cast<float>(k);
    }
    d->Draw_Pline(g, xs.data(), ys.data(), width, 0);
  }
  return 0;
}

int Draw_TuYaLi_Base(CBase_SGT* d, const CTDQData& w, float x, float y) {
  if (!d) return 0;
  d->Push_ENV();
  d->SetCurColor(7);
  d->Add_STyle("HZ1", "宋体", "", 0, 0.75f);
  d->SetCurStyle("HZ1");
  const float W = 0.6f * w.m_fDigDepth * w.m_fScale, V = w.m_fDigDepth * w.m_fScale;
  Draw_Rect(d, x + W, y + V, W, V, 1);
  for (int k = 1; k <= 3; ++k) {
    dxf_dash_pline(d, x + k * W / 4, y + V, x + k * W / 4, y, 15, 10, 0.1f);
    dxf_dash_pline(d, x, y + k * V / 4, x + W, y + k * V / 4, 15, 10, 0.1f);
  }
  d->Draw_Text(x, y + V + 10, 50, 0, "土压力分布(kPa)");
  d->Draw_Text(x - 10, y + 1.5f * V / 4, 50, 90, "高度(m)");
  d->Pop_ENV();
  return 1;
}

void Draw_FuHeJianTu(CBase_SGT& d, CFuHeTDQData& w) {
  if (d.GetEntityCount() == 0) Start(d);
  // The sketch is drawn at the wall's drawing scale on a canvas of its own and placed in
  // the target at the inverse scale, so that the target holds model metres.
  CBase_SGT sketch;
  Start(sketch);
  d.Push_ENV();
  w.m_fTextSize = 20;
  DrawSketch(sketch, w);
  d.SetCurColor(7);
  const float t = w.m_fDigDepth / w.m_fTextSize / 5;
  sketch.Push_ENV();
  sketch.SetCurLayer("WALL");
  Draw_MianCeng(&sketch, w, t);
  Draw_JSWM_WXZ(&sketch, w);
  Draw_WeiLin(&sketch, w, t);
  sketch.Pop_ENV();
  const float back = 1.5f * w.m_fDigDepth / w.m_fDrawScale;
  d.InsertDxf(&sketch, 0, 0, 0, back, back);
  d.Pop_ENV();
}

int Draw_FuHeJianTu(CFuHeTDQData& w, const char* path) {
  CBase_SGT d;
  Start(d);
  Draw_FuHeJianTu(d, w);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

}  // namespace nalc
