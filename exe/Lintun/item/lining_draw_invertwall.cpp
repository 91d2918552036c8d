// The drawings of the arch on walls with an invert arch: its sketch with its
// own sizes and grouting, the outline with the members' bar areas, the result
// diagrams and the deformed axis by members, and the seismic band.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "item/LiningItem.h"
#include "item/LiningLoads.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {

constexpr float kDeg = 3.1415927f / 180.0f;

// The section's figures in metres, as its own operations give them.
struct Shape {
  float b, beta, ti, H, tw, alpha, ts, tc, Ri, Rc, ci, cc, yf, top;
};

Shape ShapeOf(const CLiningArchWallInvert& w) {
  Shape g{};
  g.b = w.m_fInvertHalfWidth, g.beta = w.m_fInvertHalfAngle, g.ti = w.m_fInvertThick, g.H = w.m_fWallHeight;
  g.tw = w.m_fWallThick, g.alpha = w.m_fCrownHalfAngle, g.ts = w.m_fSpringThick, g.tc = w.m_fCrownThick;
  g.Ri = w.GetArcRadius(0), g.Rc = w.GetArcRadius(1);
  float x = 0;
  w.GetArcCentre(&x, &g.ci, 0);
  w.GetArcCentre(&x, &g.cc, 1);
  g.yf = (1 - std::cos(g.beta * kDeg)) * g.Ri;
  g.top = w.GetCrownTop();
  return g;
}

// One face of both walls and of the crown arch, a side at a time: the wall's
// face from the foot level up to where the crown's face leaves its line, then
// the crown's face from there to its top, its thickness running from ts at
// the springing to tc at the top.
void WallAndArch(CBase_SGT& c, const Shape& g, float foot, int face, float s) {
  const float f = face == 2 ? 1.0f : -1.0f, xw = g.b + f * g.tw / 2, a = g.alpha * kDeg;
  auto thick = [&](float psi) { return g.tc + (g.ts - g.tc) * (a > 0 ? psi / a : 0.0f); };
  // The crown face's angle from the vertical where it meets the wall face's
  // line, cut short or carried on past the springing so that the faces
  // close; the springing itself where the two never meet.
  float psi = a;
  for (int k = 0; k < 4; ++k) {
    const float q = xw / (g.Rc + f * thick(psi) / 2);
    if (!(q > 0 && q < 1)) {
      psi = a;
      break;
    }
    psi = std::asin(q);
  }
  const float t = thick(psi), top = g.cc + (g.Rc + f * t / 2) * std::cos(psi);
  CLiningSection::DrawWallAndArch(&c, xw * s, foot * s, top * s, g.cc * s, g.Rc * s, psi, t * s, g.tc * s, face);
}

}  // namespace

int CLiningArchWallInvert::DrawCentreLine(CBase_SGT* c, int flag, float width) const {
  if (!c) return -1;
  const float w = flag ? width : 0, s = m_fDrawScale;
  const Shape g = ShapeOf(*this);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->Draw_PArc(0, g.ci * s, g.Ri * s, 270 - g.beta, 270 + g.beta, w, w);
  c->Draw_Pline(-g.b * s, g.yf * s, -g.b * s, (g.yf + g.H) * s, w, w);
  c->Draw_Pline(g.b * s, g.yf * s, g.b * s, (g.yf + g.H) * s, w, w);
  c->Draw_PArc(0, g.cc * s, g.Rc * s, 90 - g.alpha, 90 + g.alpha, w, w);
  c->Pop_ENV();
  return 0;
}

int CLiningArchWallInvert::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  const float s = m_fDrawScale;
  const Shape g = ShapeOf(*this);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  c->SetCurColor("8");
  DrawCentreLine(c, 0, 0);
  c->SetCurColor("7");
  for (int outer : {1, 0}) {
    const float f = outer ? 1.0f : -1.0f, xf = -g.b - f * g.tw / 2, rho = g.Ri + f * g.ti / 2;
    float px = xf, py = g.yf, qx = 0, qy = 0, e = 270 - g.beta;
    if (JH_GetInterPoint_LineSection_Arc(xf, -20 * g.ti, xf, 2 * g.Ri, 0, g.ci, rho, 3.1415927f, 4.712389f, px, py,
                                         qx, qy, 0.00001f) > 0) {
      e = JH_GetAngle(0, g.ci, px, py) * 57.2957763671875f;
    } else {
      // The wall's face misses the invert's quarter (an invert near a half
      // circle under a thicker wall): the invert's face ends on its own end
      // radius and the wall's face stands on that end.
      py = g.ci + rho * std::sin(e * kDeg);
    }
    c->Draw_Arc(0, g.ci * s, rho * s, e, 540 - e);
    WallAndArch(*c, g, py, outer ? 2 : 1, s);
  }
  // The members' bar areas belong to the figure of the results, not to the sketch.
  if (m_nOutlineDrawn) {
    DrawMemberValues(c, 0, m_fMemberAs[0], m_fMemberAs[1], 0, 0, 30, 0);
    DrawMemberValues(c, 1, m_fMemberAs[2], m_fMemberAs[3], -g.b, g.yf + g.H / 2, 30, 0);
    DrawMemberValues(c, 2, m_fMemberAs[4], m_fMemberAs[5], 0, g.top, 30, 0);
    DrawMemberValues(c, 3, m_fMemberAs[2], m_fMemberAs[3], g.b, g.yf + g.H / 2, 30, 0);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningArchWallInvert::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * m_fTextHeight;
  c->m_fArrowWidth = 0.2f * m_fTextHeight;
  CLiningSection::DrawSketch(c);
  // The dimensions the drawings size by the text height, at half that size here.
  const float h = m_fTextHeight, s = m_fDrawScale;
  DxfDimStyle& d = c->m_DimStyle;
  d.fTextSize = h;
  d.fArrowSize = h;
  d.fArrowWidth = h / 3;
  d.fExtBeyond = d.fExtOffset = h / 2;
  d.fTextGap = d.fTextClear = h / 4;
  d.fTextSize /= 2;
  d.fArrowSize /= 2;
  d.fArrowWidth /= 2;
  DrawOutline(c);
  c->SetCurColor("4");
  const Shape g = ShapeOf(*this);
  const float A = (1 - std::cos(g.beta * kDeg)) * (g.Ri + g.ti / 2), off = 5 * h / s;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", g.b);
  c->Draw_Dim_Points(-g.b * s, -off * s, 0, -off * s, text, 1, 1);
  DrawLoadArrow(c, 0, g.ci, g.Ri, 270 - g.beta / 2, h, s, 0, 1, 1);
  float x = 0, y = g.ci;
  OffsetBeyondHalfHeight(x, y, g.Ri, 270 - g.beta / 2, 1);
  std::snprintf(text, sizeof text, "%.1f", g.beta);
  c->Draw_DimJiaoDu(x * s, y * s, 270 - g.beta, 270, text, h / 2);
  const float v = (270 + g.beta / 2) * kDeg;
  DrawDimension(c, (g.Ri - g.ti / 2) * std::cos(v) * s, (g.ci + (g.Ri - g.ti / 2) * std::sin(v)) * s,
            (g.Ri + g.ti / 2) * std::cos(v) * s, (g.ci + (g.Ri + g.ti / 2) * std::sin(v)) * s, g.ti, 2 * h, h, 1);
  std::snprintf(text, sizeof text, "%.3f", g.H);
  c->Draw_Dim_Points((-g.b - off) * s, (A + g.H) * s, (-g.b - off) * s, A * s, text, 0, 1);
  DrawDimension(c, (-g.b - g.tw / 2) * s, (A + g.H / 2) * s, (-g.b + g.tw / 2) * s, (A + g.H / 2) * s, g.tw, 2 * h, h, 0);
  DrawLoadArrow(c, 0, g.cc, g.Rc, 90 + g.alpha / 2, h, s, 0, 0, 1);
  const float sa = std::sin(g.alpha * kDeg), ca = std::cos(g.alpha * kDeg);
  DrawDimension(c, -(g.Rc + g.ts / 2) * sa * s, (g.cc + (g.Rc + g.ts / 2) * ca) * s, -(g.Rc - g.ts / 2) * sa * s,
            (g.cc + (g.Rc - g.ts / 2) * ca) * s, g.ts, 2 * h, h, 0);
  std::snprintf(text, sizeof text, "%.1f", g.alpha);
  c->Draw_DimJiaoDu(0, g.cc * s, 90, 90 + g.alpha, text, h / 2);
  DrawDimension(c, 0, (g.cc + g.Rc + g.tc / 2) * s, 0, (g.cc + g.Rc - g.tc / 2) * s, g.tc, 2 * h, h, 0);
  c->Pop_ENV();
  return 0;
}

int CLiningArchWallInvert::DrawShapeLoads(CBase_SGT* c) const {
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const Shape g = ShapeOf(*this);
  const float s = m_fDrawScale, T = m_fTextHeight, k = m_fLoadScale / 100;
  DrawCrownGrouting(c, 0, g.cc, g.Rc + g.tc / 2, g.alpha, g.alpha, 1);
  DrawOtherGrouting(c, 0, g.ci, g.Ri + g.ti / 2, g.beta, g.beta, 1);
  // Beside the walls; their grout's value stands under the invert.
  const float q = L.m_fOtherGrout;
  if (q < 0.001f) return 0;
  const float len = q * k, step = 3 * T / s, A = (1 - std::cos(g.beta * kDeg)) * (g.Ri + g.ti / 2);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  for (float side : {1.0f, -1.0f}) {
    const float xf = side * (g.b + g.tw / 2), xl = xf + side * len;
    c->Draw_Line(xl * s, A * s, xl * s, (A + g.H) * s);
    for (float y = A; y < A + g.H; y += step) c->DrawLineArrow(xl * s, y * s, xf * s, y * s);
    c->DrawLineArrow(xl * s, (A + g.H) * s, xf * s, (A + g.H) * s);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningArchWallInvert::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  const Shape g = ShapeOf(*this);
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * m_fTextHeight);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const double* v = states + p.component;
  const size_t per = size_t(n + 1) * kStateSize;
  DrawArcValues(c, kind, n, v, 0, g.ci, g.Ri, half ? 270 - g.beta : 270 + g.beta, 270, p.scale, m_fInvertK, half, p.side,
                0);
  DrawStraightValues(c, kind, n, v + per, g.b, g.yf, g.H, p.scale, m_fWallK, half, p.side, 0);
  DrawArcValues(c, kind, n, v + 2 * per, 0, g.cc, g.Rc, 90, half ? 90 + g.alpha : 90 - g.alpha, p.scale, m_fCrownK,
                half, p.side, 1);
  return EndDiagramLine();
}

int CLiningArchWallInvert::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  const Shape g = ShapeOf(*this);
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * m_fTextHeight);
  c->SetCurColor("3");
  const double f = GetMemberParams(4).scale;
  const double* v = states + kU;
  const size_t per = size_t(n + 1) * kStateSize;
  DrawArcDeformation(c, v, n, 0, g.ci, g.Ri, half ? 270 - g.beta : 270 + g.beta, 270, f, half, 0);
  // The wall's line runs on from the invert's, without values of its own.
  DrawStraightDeformation(c, v + per, n, g.b, g.yf, g.H, f, half, 3);
  DrawArcDeformation(c, v + 2 * per, n, 0, g.cc, g.Rc, 90, half ? 90 + g.alpha : 90 - g.alpha, f, half, 0);
  return EndDiagramLine();
}

int CLiningArchWallInvert::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  if (!c || n < 1 || kind < 0 || kind > 2) return 1;
  const Shape g = ShapeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight, q = m_fSeismicStress[kind];
  auto effect = [&](float t) { return kind == 2 ? t * (t * q) / 4 : t * q; };
  const float tmax = std::max({g.ti, g.tw, g.ts, g.tc});
  // A wave of no force leaves the band on the axis rather than dividing by it.
  float r = 1;
  if (tmax > 0.0001f && effect(tmax) != 0) r = g.b * m_fDiagScale[kind] / effect(tmax);
  const float sigma = half ? -1.0f : 1.0f;
  char text[32];
  c->Push_ENV();
  if (half) {
    c->SetCurColor("7");
    DrawCentreLine(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  {
    std::vector<float> xs, ys;
    const float ei = r * effect(g.ti);
    for (int i = 0; i <= n; ++i) {
      const float psi = float(i) * g.beta / float(n) * kDeg;
      xs.push_back(sigma * (g.Ri + ei) * std::sin(psi) * s), ys.push_back((g.ci - (g.Ri + ei) * std::cos(psi)) * s);
    }
    if (half) {
      std::snprintf(text, sizeof text, "%.2f", effect(g.ti));
      c->Draw_Text(xs.front(), ys.front() + h, h, 0, text);
    }
    xs.push_back(sigma * g.b * s), ys.push_back(g.yf * s);
    c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  }
  const float ew = r * effect(g.tw), xe = sigma * (g.b + ew), top = g.yf + g.H;
  c->Draw_Line(sigma * g.b * s, g.yf * s, xe * s, g.yf * s);
  c->Draw_Line(xe * s, g.yf * s, xe * s, top * s);
  c->Draw_Line(xe * s, top * s, sigma * g.b * s, top * s);
  std::snprintf(text, sizeof text, "%.2f", effect(g.tw));
  c->Draw_Text(xe * s - h, (g.yf + g.H / 2) * s, h, 90, text);
  {
    std::vector<float> xs = {sigma * g.b * s}, ys = {top * s};
    for (int i = 0; i <= n; ++i) {
      const float theta = (g.alpha - float(i) * g.alpha / float(n)) * kDeg;
      const float t = g.ts + float(i) * (g.tc - g.ts) / float(n), rho = g.Rc + r * effect(t);
      xs.push_back(sigma * rho * std::sin(theta) * s), ys.push_back((g.cc + rho * std::cos(theta)) * s);
      if (i == 0 || (i == n && half)) {
        std::snprintf(text, sizeof text, "%.2f", effect(t));
        c->Draw_Text(xs.back(), ys.back() + h, h, 0, text);
      }
    }
    c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
