// The ring's own drawings: its sketch with its radius, thickness and
// grouting, the outline of the bar-area figure, the result diagrams and the
// deformed axis by halves over the invert and crown arcs, and the bands of the
// seismic forces. All are drawn about the ring's centre (0, R).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {

// Degrees per radian as the rotation diagrams have always told them.
constexpr double kDegreesPerRadian = 57.2957763671875;

// Grout over an arc about (cx, cy) (m) from one angle to another (degrees):
// the line Pg further out than the face of radius `face`, then arrows onto
// the face every 18° from the start and one at the end.
void DrawGroutArrows(CBase_SGT& c, double cx, double cy, double face, double r, double from, double to, float s) {
  auto S = [&](double v) { return float(v * s); };
  auto arrow = [&](double deg) {
    const double u = deg * kPi / 180.0;
    c.DrawLineArrow(S(cx + r * std::cos(u)), S(cy + r * std::sin(u)), S(cx + face * std::cos(u)),
                    S(cy + face * std::sin(u)));
  };
  constexpr double kStep = 0.31415927 * 180.0 / kPi;
  for (double deg = from; deg < to - 1e-6; deg += kStep) arrow(deg);
  arrow(to);
}

// A diagram's label as its kind tells it: forces to a tenth, displacements
// in mm, rotations and resistances to three places.
void WriteDiagramValue(CBase_SGT& c, int kind, double x, float X, float Y, float h) {
  char text[48];
  if (kind <= 2) std::snprintf(text, sizeof text, "%.1f", x);
  else if (kind <= 4) std::snprintf(text, sizeof text, "%.3f", x * 1000);
  else std::snprintf(text, sizeof text, "%.3f", x);
  c.Draw_Text(X, Y, h, 0, text);
}

void WriteDisplacement(CBase_SGT& c, double u, double v, float X, float Y, float h) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", u * 1000, v * 1000);
  c.Draw_Text(X, Y, h, 0, text);
}

}  // namespace

int CLiningCircle::DrawAxisCircle(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  const float s = m_fDrawScale, R = m_fRadius * s;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  if (!polyline) {
    c->Draw_Circle(0, R, R, 1.0f);
  } else {
    c->Draw_PArc(0, R, R, 0, 180, width, width);
    c->Draw_PArc(0, R, R, 180, 360, width, width);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningCircle::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  const float s = m_fDrawScale, R = m_fRadius, t = m_fThickness, h = m_fTextHeight;
  c->SetCurColor("8");
  c->Draw_Circle(0, R * s, R * s, 1.0f);
  c->SetCurColor("7");
  c->Draw_Circle(0, R * s, (R + t / 2) * s, 1.0f);
  c->Draw_Circle(0, R * s, (R - t / 2) * s, 1.0f);
  // The arcs' bar areas belong to the figure of bar areas alone; the sketch
  // draws the same outline bare.
  if (m_nOutlineDrawn) {
    const float cs = R * std::cos(kPi / 4), sn = R * std::sin(kPi / 4);
    const float* invert = &m_fMemberAs[0];
    const float* crown = &m_fMemberAs[2];
    DrawMemberValues(c, 1, invert[0], invert[1], -cs, R - sn, h, -45);
    DrawMemberValues(c, 1, crown[0], crown[1], -cs, R + sn, h, 45);
    DrawMemberValues(c, 3, crown[0], crown[1], cs, R + sn, h, -45);
    DrawMemberValues(c, 3, invert[0], invert[1], cs, R - sn, h, 45);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningCircle::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  const float h = m_fTextHeight;
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * h;
  c->m_fArrowWidth = 0.2f * h;
  CLiningSection::DrawSketch(c);
  // The ring's own sizes are drawn at the sketch's text height, smaller than
  // the loads' figures around them.
  DxfDimStyle& d = c->m_DimStyle;
  d.fTextSize = h;
  d.fArrowSize = h / 2;
  d.fArrowWidth = h / 6;
  d.fExtBeyond = d.fExtOffset = h / 2;
  d.fTextGap = d.fTextClear = h / 4;
  c->m_fArrowLen = h / 2;
  c->m_fArrowWidth = h / 5;
  DrawOutline(c);
  const float s = m_fDrawScale, R = m_fRadius, t = m_fThickness;
  c->SetCurColor("4");
  DrawLoadArrow(c, 0, R, R, 45, h, s, 0, 0, 1);
  const float k = 0.707f;
  DrawDimension(c, -k * (R - t / 2) * s, (R - k * (R - t / 2)) * s, -k * (R + t / 2) * s, (R - k * (R + t / 2)) * s, t,
                2 * h, h, 0);
  c->Pop_ENV();
  return 0;
}

int CLiningCircle::DrawShapeLoads(CBase_SGT* c) const {
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const float R = m_fRadius, face = R + m_fThickness / 2, s = m_fDrawScale, h = m_fTextHeight;
  DrawCrownGrouting(c, 0, R, face, 90.0f, 90.0f, 1);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const double p = L.m_fOtherGrout;
  if (p < 0.001) {
    c->Pop_ENV();
    return 0;
  }
  const double r2 = face + p * m_fLoadScale / 100;
  c->Draw_Arc(0, R * s, float(r2 * s), -180, 0, 1.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  c->Draw_Text(-2 * h, float((R - r2) * s) + 1.5f * h, h, 0, text);
  DrawGroutArrows(*c, 0, R, face, r2, -180, 0, s);
  c->Pop_ENV();
  return 0;
}

int CLiningCircle::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* X, int side) const {
  if (!c || !X || n < 1) return -1;
  const float h = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("7");
  DrawAxisCircle(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const double R = m_fRadius, sigma = side ? -1.0 : 1.0, out = p.side ? 1.0 : -1.0;
  const double step = kPi / (2 * n);
  for (int arc = 0; arc < 2; ++arc)
    for (int i = 0; i <= n; ++i) {
      double x = X[size_t(arc * (n + 1) + i) * 6 + size_t(p.component)];
      if ((kind == 1 || kind == 5) && !side) x = -x;
      if (kind == 5) x *= kDegreesPerRadian;
      // The rock only pushes: none where the ring moves away from it; the
      // resistance in kPa, as the member tables give it.
      if (kind == 6) x = std::max(0.0, 1000.0 * m_fResistK * x);
      const double a = arc == 0 ? i * step : kPi / 2 - i * step, sn = std::sin(a), cs = std::cos(a);
      const double ax = sigma * R * sn, ay = arc == 0 ? R - R * cs : R + R * cs;
      const double nx = sigma * sn, ny = arc == 0 ? -cs : cs;
      const float Xp = float((ax + out * x * p.scale * nx) * s), Yp = float((ay + out * x * p.scale * ny) * s);
      const float Xa = float(ax * s), Ya = float(ay * s);
      if (arc == 0 && i == 0) c->MoveTo(Xp, Yp);
      else c->LineTo(Xp, Yp);
      const bool bottom = arc == 0 && i == 0, crown = arc == 1 && i == n;
      if ((bottom || crown) && side) WriteDiagramValue(*c, kind, x, Xp - 2 * h, Yp >= Ya ? Yp + 2 * h : Yp - 2 * h, h);
      if (arc == 0 && i == n) WriteDiagramValue(*c, kind, x, Xp >= Xa ? Xp + 2 * h : Xp - 5 * h, Yp - h, h);
    }
  return 0;
}

int CLiningCircle::DrawDeformation(CBase_SGT* c, int n, const double* X, int side) const {
  if (!c || !X || n < 1) return -1;
  const float h = m_fTextHeight, s = m_fDrawScale, m = m_fDiagScale[kV];
  c->SetCurColor("7");
  DrawAxisCircle(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const double R = m_fRadius, sigma = side ? -1.0 : 1.0, step = kPi / (2 * n);
  for (int arc = 0; arc < 2; ++arc)
    for (int i = 0; i <= n; ++i) {
      const double* st = X + size_t(arc * (n + 1) + i) * 6;
      const double u = st[kU], v = st[kV];
      const double a = arc == 0 ? i * step : kPi / 2 - i * step, sn = std::sin(a), cs = std::cos(a);
      double ax, ay, dx, dy;
      if (arc == 0) {
        ax = sigma * R * sn, ay = R - R * cs;
        dx = sigma * (u * cs + v * sn) * m, dy = (u * sn - v * cs) * m;
      } else {
        ax = sigma * R * sn, ay = R + R * cs;
        dx = -sigma * (u * cs - v * sn) * m, dy = (u * sn + v * cs) * m;
      }
      const float Xp = float((ax + dx) * s), Yp = float((ay + dy) * s);
      if (arc == 0 && i == 0) c->MoveTo(Xp, Yp);
      else c->LineTo(Xp, Yp);
      if (arc == 0 && (i == 0 || i == n)) WriteDisplacement(*c, u, v, Xp - 3 * h, Yp - 2 * h, h);
      if (arc == 1 && i == n && side) WriteDisplacement(*c, u, v, Xp - 5 * h, Yp - 2 * h, h);
    }
  return 0;
}

int CLiningCircle::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int side) const {
  if (!c || n < 1 || kind < 0 || kind > 2) return -1;
  const float R = m_fRadius, t = m_fThickness, q = m_fSeismicStress[kind];
  const float x = kind == 2 ? t * (t / 4) * q : t * q;
  // A force of nothing leaves the band on the axis, its labels reading 0.00.
  float ks = 1;
  if (t > 0.0001f && x != 0) ks = R * m_fDiagScale[kind] / x;
  const float rho = x * ks + R, sigma = side ? -1.0f : 1.0f, step = kPi / float(2 * n);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->Push_ENV();
  if (side) {
    c->SetCurColor("7");
    DrawAxisCircle(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", x);
  for (int quarter = 0; quarter < 2; ++quarter)
    for (int i = 0; i <= n; ++i) {
      const float a = quarter == 0 ? float(i) * step : kPi / 2 - float(i) * step;
      const float X = sigma * rho * std::sin(a) * s,
                  Y = (quarter == 0 ? R - rho * std::cos(a) : R + rho * std::cos(a)) * s;
      if (i == 0) c->MoveTo(X, Y);
      else c->LineTo(X, Y);
      if (quarter == 0 && (i == 0 || i == n)) c->Draw_Text(X, Y + h, h, 0, text);
      if (quarter == 1 && i == n && side) c->Draw_Text(X, Y + h, h, 0, text);
    }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
