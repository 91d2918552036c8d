// Drawings of the plane beams: sketch, loads, deformed shape, diagrams.
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "meshx/ele_beam2d.h"
#include "meshx/fem_symbols.h"

namespace {

// Node coordinates and text heights are multiplied by this on the way to drawing units, so a
// coordinate of 2.5 is drawn at 2500.
constexpr float kMm = 1000.0f;
constexpr float kPi = 3.1415927f;
float F(double v) { return static_cast<float>(v); }

// Sketch shared by both plane beams: the member, its number and hinge circles.
void Sketch(CBase_SGT* dxf, const double* xs, const double* ys, int number, const int32_t* jiao, const float* p) {
  const float x1 = F(xs[0] * kMm), y1 = F(ys[0] * kMm), x2 = F(xs[1] * kMm), y2 = F(ys[1] * kMm);
  dxf->Draw_Pline(x1, y1, x2, y2, 50, 50, 1.0f);
  const float h = p[0] * kMm;
  // A height of one drawing unit or less suppresses the number, so p[0] = 0 gives a sketch without
  // text, while 0.25 gives letters 250 high.
  if (h > 1) {
    char t[32];
    std::snprintf(t, sizeof t, "(%d)", number);
    dxf->Draw_Text_Along_Line_Exact(x1, y1, x2, y2, 0.5f, 0, t, h, -1.2f * h);
  }
  const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
  dxf->Push_ENV();
  dxf->SetCurColor("1");
  for (int e = 0; e < 2; ++e) {
    // L is a divisor below, so a member of zero length gets no hinge circle whatever its flags
    // say.
    if (!jiao[e] || L <= 0) continue;
    // The centre lies 0.075 inside the released end, which is the same 75 drawing units that are
    // passed to Draw_Circle. With L = 3 the fractions are 0.025 and 0.975.
    const double t = e == 0 ? 0.075 / L : 1 - 0.075 / L;
    dxf->Draw_Circle(F((xs[0] + t * (xs[1] - xs[0])) * kMm), F((ys[0] + t * (ys[1] - ys[0])) * kMm), 75, 1.0f);
  }
  dxf->Pop_ENV();
}

}  // namespace

// ---- frame beam ---------------------------------------------------------------------
int CEleBeamV2D::DrawDXF(int kind, DXF* target, float* p) {
  // A null target, or one that is not a CBase_SGT, is skipped and still returns 1, as does an
  // unhandled kind. The result therefore does not say whether something was drawn.
  auto* dxf = dynamic_cast<CBase_SGT*>(target);
  if (!dxf) return 1;
  if (kind == 0) return DrawJianTu(dxf, p);
  if (kind == 1 || kind == 2) return DrawHeZai(kind, dxf, p);
  if (kind == 4) return DrawWeiYi(dxf, p);
  // Kind 6 draws nothing for this beam; the grillage beam accepts 6 and leaves out 8 instead.
  if (kind == 5 || kind == 7 || kind == 8) return DrawNeiLi(kind, dxf, p);
  return 1;
}

int CEleBeamV2D::DrawJianTu(CBase_SGT* dxf, float* p) {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  Sketch(dxf, xs, ys, m_nNumber, m_bJiao, p);
  return 1;
}

int CEleBeamV2D::DrawHeZai(int kind, CBase_SGT* dxf, float* p) {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  const double L = GetLength();
  // The member's direction from first to second node, in radians. It turns the point load arrows
  // into the member's own axes.
  const float a = get_line_angle(F(xs[0]), F(ys[0]), F(xs[1]), F(ys[1]));
  const float fx[2] = {F(xs[0]), F(xs[1])}, fy[2] = {F(ys[0]), F(ys[1])};
  for (CFemEleLoad* load : m_aLoad) {
    if (auto* c = dynamic_cast<CBeamV2D_JiZhongLoad*>(load); c && kind == 1) {
      // The distance from the first node becomes a fraction of the length: m_fPos = 1 on L = 4
      // gives t = 0.25. A zero length puts the load on the first node. The point stays in model
      // units, unlike in Sketch.
      const double t = L > 0 ? c->m_fPos / L : 0;
      const float qx = F(xs[0] + t * (xs[1] - xs[0])), qy = F(ys[0] + t * (ys[1] - ys[0]));
      // m_fN is drawn along the member and m_fP a quarter turn from it, both with a size that
      // grows with the value through p[0]. The moment takes the fixed size p[2] and no rotation.
      DrawOne2DJiZhongLi(dxf, qx, qy, 0, F(c->m_fN), p[0] * F(c->m_fN), p[1], a);
      DrawOne2DJiZhongLi(dxf, qx, qy, 0, F(c->m_fP), p[0] * F(c->m_fP), p[1], a + kPi / 2);
      DrawOne2DJiZhongLi(dxf, qx, qy, 1, F(c->m_fM), p[2], p[1], 0);
    }
    if (auto* q = dynamic_cast<CBeamV2D_FenBuLoad*>(load); q && kind == 2) {
      // Both node points are passed, so the angle is given without the member's own: a quarter
      // turn for m_fQ1 and m_fQ2, zero for the axial pair. The loaded stretch is passed as start
      // and end, not as start and length.
      DrawOne2DXianLoad(dxf, fx, fy, F(q->m_fQ1), F(q->m_fQ2), F(q->m_fPos), F(q->m_fPos + q->m_fLen), kPi / 2,
                        p[0], p[2], p[1]);
      DrawOne2DXianLoad(dxf, fx, fy, F(q->m_fN1), F(q->m_fN2), F(q->m_fPos), F(q->m_fPos + q->m_fLen), 0, p[0],
                        p[2], p[1]);
    }
  }
  return 1;
}

int CEleBeamV2D::DrawWeiYi(CBase_SGT* dxf, float* p) {
  // Ten intervals need eleven stations, so these sizes must change together with the 10 passed to
  // GetCurveWeiYi.
  double xs[2], ys[2], s[11], ux[11], uy[11];
  GetNodeXY(xs, ys);
  GetCurveWeiYi(10, s, ux, uy);
  const double L = GetLength();
  float dx[11], dy[11];
  for (int i = 0; i <= 10; ++i) {
    const double t = L > 0 ? s[i] / L : 0;
    // Only the displacement is magnified by p[0], before the change to drawing units. A point at 2
    // that moves 0.003 with p[0] = 100 is drawn at 2300.
    dx[i] = F((xs[0] + t * (xs[1] - xs[0]) + p[0] * ux[i]) * kMm);
    dy[i] = F((ys[0] + t * (ys[1] - ys[0]) + p[0] * uy[i]) * kMm);
    if (i > 0) dxf->Draw_Line(dx[i - 1], dy[i - 1], dx[i], dy[i], 1.0f);
  }
  const float h = p[1] * kMm;
  if (h > 1) {
    char t[64];
    for (int i : {0, 5}) {
      // Labels give the real displacement times 1000, without the magnification p[0], and stand at
      // the displaced points. The last station is printed apart because it uses one decimal
      // instead of two.
      std::snprintf(t, sizeof t, "%.2f,%.2f", ux[i] * 1000, uy[i] * 1000);
      dxf->Draw_Text(dx[i], dy[i], h, 0, t);
    }
    std::snprintf(t, sizeof t, "%.1f,%.1f", ux[10] * 1000, uy[10] * 1000);
    dxf->Draw_Text(dx[10], dy[10], h, 0, t);
  }
  return 1;
}

int CEleBeamV2D::DrawNeiLi(int kind, CBase_SGT* dxf, float* p) {
  CArray<float, float> pos, left, right;
  GetCurveNeiLi(kind, 10, pos, left, right);
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  // Kind 7 is the one diagram drawn with its sign reversed; the stored values in left and right
  // stay unchanged.
  return DrawOne2DNeiLi(xs, ys, kind == 7 ? -1.0f : 1.0f, dxf, pos, left, right, p[0], p[1]);
}

// ---- grillage beam ---------------------------------------------------------------------------
int CEleBeamH2D::DrawDXF(int kind, DXF* target, float* p) {
  auto* dxf = dynamic_cast<CBase_SGT*>(target);
  if (!dxf) return 1;
  if (kind == 0) return DrawJianTu(dxf, p);
  if (kind == 1 || kind == 2) return DrawHeZai(kind, dxf, p);
  if (kind == 4) return DrawWeiYi(dxf, p);
  if (kind == 5 || kind == 6 || kind == 7) return DrawNeiLi(kind, dxf, p);
  return 1;
}

int CEleBeamH2D::DrawJianTu(CBase_SGT* dxf, float* p) {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  Sketch(dxf, xs, ys, m_nNumber, m_bJiao, p);
  return 1;
}

int CEleBeamH2D::DrawHeZai(int kind, CBase_SGT* dxf, float* p) {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  const double L = GetLength();
  const float a = get_line_angle(F(xs[0]), F(ys[0]), F(xs[1]), F(ys[1]));
  const float fx[2] = {F(xs[0]), F(xs[1])}, fy[2] = {F(ys[0]), F(ys[1])};
  for (CFemEleLoad* load : m_aLoad) {
    if (auto* c = dynamic_cast<CBeamH2D_JiZhongLoad*>(load); c && kind == 1) {
      const double t = L > 0 ? c->m_fPos / L : 0;
      const float qx = F(xs[0] + t * (xs[1] - xs[0])), qy = F(ys[0] + t * (ys[1] - ys[0]));
      DrawOne2DJiZhongLi(dxf, qx, qy, 0, F(c->m_fP), p[0] * F(c->m_fP), p[1], a + kPi / 2);
      DrawOne2DJiZhongLi(dxf, qx, qy, 1, F(c->m_fT), p[2], p[1], 0);
      DrawOne2DJiZhongLi(dxf, qx, qy, 1, F(c->m_fM), p[2], p[1], 0);
    }
    // Distributed loads here have no axial pair, so one call across the member is enough.
    if (auto* q = dynamic_cast<CBeamH2D_FenBuLoad*>(load); q && kind == 2)
      DrawOne2DXianLoad(dxf, fx, fy, F(q->m_fQ1), F(q->m_fQ2), F(q->m_fPos), F(q->m_fPos + q->m_fLen), kPi / 2,
                        p[0], p[2], p[1]);
  }
  return 1;
}

int CEleBeamH2D::DrawWeiYi(CBase_SGT* dxf, float* p) {
  double xs[2], ys[2], s[11], w[11];
  GetNodeXY(xs, ys);
  GetCurveWeiYi(10, s, w);
  const double a = get_line_angle(xs[0], ys[0], xs[1], ys[1]);
  // The single deflection w has no direction in the plan, so it is laid out along the member's
  // normal (nx, ny). On a member along x, w = 0.002 with p[0] = 100 shows as 200 drawing units in
  // y.
  const double c = std::cos(a), sn = std::sin(a), nx = std::cos(a + M_PI / 2), ny = std::sin(a + M_PI / 2);
  float bx[11], by[11], dx[11], dy[11];
  for (int i = 0; i <= 10; ++i) {
    bx[i] = F((xs[0] + s[i] * c) * kMm), by[i] = F((ys[0] + s[i] * sn) * kMm);
    // bx and by are already in drawing units, so kMm applies to the offset alone.
    dx[i] = F(bx[i] + w[i] * p[0] * nx * kMm), dy[i] = F(by[i] + w[i] * p[0] * ny * kMm);
  }
  // This line and the one after the loop tie the curve's ends to the undeformed member, which
  // closes the figure.
  dxf->Draw_Line(dx[0], dy[0], bx[0], by[0], 1.0f);
  for (int i = 0; i < 10; ++i) dxf->Draw_Line(dx[i], dy[i], dx[i + 1], dy[i + 1], 1.0f);
  dxf->Draw_Line(dx[10], dy[10], bx[10], by[10], 1.0f);
  const float h = p[1] * kMm;
  if (h > 1) {
    char t[32];
    for (int i : {0, 5}) {
      std::snprintf(t, sizeof t, "%.2f", w[i] * 1000);
      // Unlike the frame beam, the values are written on the undeformed axis, not on the curve.
      dxf->Draw_Text(bx[i], by[i], h, 0, t);
    }
    std::snprintf(t, sizeof t, "%.1f", w[10] * 1000);
    dxf->Draw_Text(F(xs[1] * kMm), F(ys[1] * kMm), h, 0, t);
  }
  return 1;
}

int CEleBeamH2D::DrawNeiLi(int kind, CBase_SGT* dxf, float* p) {
  CArray<float, float> pos, left, right;
  GetCurveNeiLi(kind, 10, pos, left, right);
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  return DrawOne2DNeiLi(xs, ys, kind == 7 ? -1.0f : 1.0f, dxf, pos, left, right, p[0], p[1]);
}
