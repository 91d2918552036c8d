// The plain arch's own drawings: its sketch with sizes and crown grouting,
// the outline of the bar-area figure on its supports, the result diagrams and
// the deformed axis (by halves from the half arch or member by member from
// the whole one) and the bands of the seismic forces.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {

constexpr float kDeg = kPi / 180.0f;
// Degrees per radian as the rotation diagrams have always told them.
constexpr double kDegreesPerRadian = 57.2957763671875;

// Two arrows pointing at (x1, y1) and (x2, y2) (drawing units) from outside,
// each arrow long, and the value "%.3f" beside the tail of the first (byFirst)
// or of the second; the text runs along the line.
void DrawDimension(CBase_SGT& c, float x1, float y1, float x2, float y2, double value, float arrow, float h,
                   bool byFirst) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) return;
  c.Push_ENV();
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  c.DrawLineArrow(float(x1 - ux * arrow), float(y1 - uy * arrow), x1, y1);
  c.DrawLineArrow(float(x2 + ux * arrow), float(y2 + uy * arrow), x2, y2);
  const bool vertical = std::fabs(x2 - x1) < 0.00001f, level = std::fabs(y2 - y1) < 0.00001f;
  const double angle = vertical ? 90.0 : level ? 0.0 : std::atan2(uy, ux) * 57.295776;
  const double tx = byFirst ? x1 - ux * arrow : x2 + ux * arrow, ty = byFirst ? y1 - uy * arrow : y2 + uy * arrow;
  const double ox = vertical ? -0.1 * arrow : -uy * 0.1 * arrow, oy = vertical ? 0.0 : level ? 0.1 * arrow : ux * 0.1 * arrow;
  const double bx = vertical ? tx : std::min(tx, byFirst ? double(x1) : double(x2)),
               by = vertical ? std::min(ty, byFirst ? double(y1) : double(y2)) : ty;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(float(bx + ox), float(by + oy), h, float(angle), text);
  c.Pop_ENV();
}

// A support across a foot from (x1, y1) to (x2, y2) (drawing units): the foot
// line, then the symbol on the side away from the member — the left-hand side
// of the line for the left support (side 1), the right-hand side for the right
// one — a hinge's circle on two legs, a fixed foot's ground line reaching
// `reach` past the foot at both ends, an elastic foot's two springs; the
// ground hatched away from the member.
void DrawSupportSymbol(CBase_SGT& c, int kind, float x1, float y1, float x2, float y2, int side, float size,
                       float reach) {
  kind = std::clamp(kind, 0, 2);
  const double cs = std::max(0.01, std::fabs(double(size)));
  const double d = reach < 0 ? cs : double(reach);
  const double r = std::hypot(x2 - x1, y2 - y1);
  if (r <= 0) return;
  const double ax = (x2 - x1) / r, ay = (y2 - y1) / r;
  const double bx = side ? -ay : ay, by = side ? ax : -ax;  // away from the member
  auto line = [&](double u1, double v1, double u2, double v2) {
    c.Draw_Line(float(x1 + ax * u1 + bx * v1), float(y1 + ay * u1 + by * v1), float(x1 + ax * u2 + bx * v2),
                float(y1 + ay * u2 + by * v2));
  };
  line(0, 0, r, 0);
  double groundAt = 0, from = -d, to = r + d;
  if (kind == 0) {
    c.Draw_Circle(float(x1 + ax * r / 2 + bx * cs), float(y1 + ay * r / 2 + by * cs), float(cs));
    line(r / 2 - 0.707 * cs, cs + 0.707 * cs, r / 2 - 3 * cs, 4 * cs);
    line(r / 2 + 0.707 * cs, cs + 0.707 * cs, r / 2 + 3 * cs, 4 * cs);
    groundAt = 4 * cs;
    from = r / 2 - 3 * cs - d;
    to = r / 2 + 3 * cs + d;
  } else if (kind == 2) {
    for (double at : {0.25 * r, 0.75 * r}) {
      double v = 0;
      for (int k = 0; k < 6; ++k, v += 4 * cs / 6)
        line(at + (k % 2 ? 0.8 : -0.8) * cs, v, at + (k % 2 ? -0.8 : 0.8) * cs, v + 4 * cs / 6);
    }
    groundAt = 4 * cs;
  }
  line(from, groundAt, to, groundAt);
  for (double u = from; u <= to + 1e-6; u += cs) line(u, groundAt, u - cs, groundAt + cs);
}

// The faces of a circular member whose thickness runs linearly with the
// angle (radians) from t0 to t1: each face a polyline of `steps` pieces at
// r ± t/2; nearly even thicknesses, or no steps, as true arcs at the mean.
// Drawing units; face 0 both, 1 the inner, 2 the outer.
void DrawTaperedArc(CBase_SGT& c, float cx, float cy, float r, float a0, float a1, float t0, float t1, int steps,
                    int face) {
  for (int f : {1, 2}) {
    if (face != 0 && face != f) continue;
    const float sign = f == 1 ? -1.0f : 1.0f;
    if (steps < 1 || std::fabs(t1 - t0) < 0.01f) {
      c.Draw_Arc(cx, cy, r + sign * (t0 + t1) / 4, a0 / kDeg, a1 / kDeg, 1.0f);
      continue;
    }
    for (int i = 0; i <= steps; ++i) {
      const float a = a0 + (a1 - a0) * float(i) / float(steps), t = t0 + (t1 - t0) * float(i) / float(steps);
      const float x = cx + (r + sign * t / 2) * std::cos(a), y = cy + (r + sign * t / 2) * std::sin(a);
      if (i == 0) c.MoveTo(x, y);
      else c.LineTo(x, y);
    }
  }
}

// The crown's grout about (cx, cy) (m) outside the outer face of radius
// `face`: an arc Pd·g/100 further out over the grouting angle, no further on
// either side than the arch reaches, radial arrows onto the face every 18°
// from its start and one at its end, and the value two text heights left of
// the centre line and one and a half under the arc's top. Nothing below
// 0.001 kPa or 0.01°.
void DrawCrownGrouting(CBase_SGT& c, const CLiningLoads& L, float cx, float cy, float face, float left, float right,
                       float g, float s, float h) {
  const double p = L.m_fCrownGrout, alpha = L.m_fGroutAngle;
  if (p < 0.001 || alpha < 0.01) return;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  c.SetBiLiChi(10.0f);
  auto S = [&](double v) { return float(v * s); };
  const double r = face + p * g / 100, from = 90 - std::min(alpha, double(right)), to = 90 + std::min(alpha, double(left));
  c.Draw_Arc(S(cx), S(cy), S(r), float(from), float(to));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  c.Draw_Text(-2 * h, S(cy + r) - 1.5f * h, h, 0, text);
  auto arrow = [&](double deg) {
    const double u = deg * kPi / 180.0;
    c.DrawLineArrow(S(cx + r * std::cos(u)), S(cy + r * std::sin(u)), S(cx + face * std::cos(u)),
                    S(cy + face * std::sin(u)));
  };
  constexpr double kStep = 0.31415927 * 180.0 / kPi;
  for (double deg = from; deg < to - 1e-6; deg += kStep) arrow(deg);
  arrow(to);
  c.Pop_ENV();
}

// An arrow from (x, y) (m) along the angle (degrees) over the length, with
// "%.3f" of the length at its middle turned by the angle.
void DrawRadiusArrow(CBase_SGT& c, float x, float y, float length, float angle, float h, float s) {
  const float u = angle * kDeg, ex = x + length * std::cos(u), ey = y + length * std::sin(u);
  c.DrawLineArrow(x * s, y * s, ex * s, ey * s);
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", length);
  c.Draw_Text((x + ex) / 2 * s, (y + ey) / 2 * s, h, angle, text);
}

void WriteValue(CBase_SGT& c, float x, float y, float h, const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  c.Draw_Text(x, y, h, 0, text);
}

// A diagram's label as its kind tells it: forces to a tenth, displacements
// in mm, rotations and resistances to three places.
void WriteDiagramValue(CBase_SGT& c, int kind, double x, float X, float Y, float h) {
  if (kind <= 2) WriteValue(c, X, Y, h, "%.1f", x);
  else if (kind <= 4) WriteValue(c, X, Y, h, "%.3f", x * 1000);
  else WriteValue(c, X, Y, h, "%.3f", x);
}

void WriteDisplacement(CBase_SGT& c, double u, double v, float X, float Y, float h) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", u * 1000, v * 1000);
  c.Draw_Text(X, Y, h, 0, text);
}

// A label beside a springing's ordinate: to its right when the ordinate
// runs out to the right of the axis point (or not at all), else to its left.
void WriteBesideSpringing(CBase_SGT& c, int kind, double x, float X, float Y, float Xa, float h) {
  WriteDiagramValue(c, kind, x, X >= Xa ? X + h : X - 5 * h, Y, h);
}

}  // namespace

int CLiningArch::DrawAxisArc(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  float cx, cy;
  GetArchCentre(&cx, &cy);
  const float s = m_fDrawScale, R = m_fRadius * s;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  const float right = 90 - RightAngle(), left = 90 + m_fAngleLeft;
  if (polyline) {
    c->Draw_PArc(cx * s, cy * s, R, right, 90, width, width);
    c->Draw_PArc(cx * s, cy * s, R, 90, left, width, width);
  } else {
    c->Draw_Arc(cx * s, cy * s, R, right, 90, 1.0f);
    c->Draw_Arc(cx * s, cy * s, R, 90, left, 1.0f);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningArch::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  c->SetCurColor("8");
  DrawAxisArc(c, 0, 1.0f);
  float cx, cy;
  GetArchCentre(&cx, &cy);
  const float s = m_fDrawScale, h = m_fTextHeight, R = m_fRadius;
  const float aL = m_fAngleLeft, aR = RightAngle(), tL = m_fLeftFootThickness, tR = RightFoot(),
              tc = m_fCrownThickness;
  c->SetCurColor("7");
  DrawTaperedArc(*c, cx * s, cy * s, R * s, (90 - aR) * kDeg, 90 * kDeg, tR * s, tc * s, 50, 0);
  DrawTaperedArc(*c, cx * s, cy * s, R * s, 90 * kDeg, (90 + aL) * kDeg, tc * s, tL * s, 50, 0);
  // The springing's inner and outer face points in drawing units, − for the left side.
  struct Foot {
    float xi, yi, xo, yo;
  };
  auto foot = [&](float angle, float t, float sign) {
    const float ux = sign * std::sin(angle * kDeg), uy = std::cos(angle * kDeg);
    return Foot{(cx + (R - t / 2) * ux) * s, (cy + (R - t / 2) * uy) * s, (cx + (R + t / 2) * ux) * s,
                (cy + (R + t / 2) * uy) * s};
  };
  const Foot left = foot(aL, tL, -1);
  c->SetCurColor("4");
  lining::DrawDimension(*c, left.xi, left.yi, left.xo, left.yo, tL, 2 * h, h, false);
  lining::DrawDimension(*c, cx * s, (cy + R - tc / 2) * s, cx * s, (cy + R + tc / 2) * s, tc, 2 * h, h, false);
  c->SetCurColor("7");
  lining::DrawSupportSymbol(*c, m_nLeftSupport, left.xi, left.yi, left.xo, left.yo, 1, h / 2, 2 * h);
  if (m_nSymmetric) {
    lining::DrawSupportSymbol(*c, m_nLeftSupport, -left.xi, left.yi, -left.xo, left.yo, 0, h / 2, 2 * h);
  } else {
    const Foot right = foot(m_fAngleRight, m_fRightFootThickness, 1);
    lining::DrawSupportSymbol(*c, m_nRightSupport, right.xi, right.yi, right.xo, right.yo, 0, h / 2, 2 * h);
  }
  // The members' bar areas belong to the figure of bar areas alone; the
  // sketch draws the same outline bare.
  if (m_nOutlineDrawn) {
    auto label = [&](float angle, float sign, int code, int pair, float textAngle) {
      const float half = angle / 2 * kDeg;
      DrawMemberValues(c, code, m_fMemberAs[2 * pair], m_fMemberAs[2 * pair + 1], cx + sign * R * std::sin(half),
                       cy + R * std::cos(half), h, textAngle);
    };
    label(aL, -1, 1, 0, aL / 2);
    if (m_nSymmetric) label(aL, 1, 3, 0, -aL / 2);
    else label(m_fAngleRight, 1, 3, 1, -m_fAngleRight / 2);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningArch::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  const float h = m_fTextHeight;
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * h;
  c->m_fArrowWidth = 0.2f * h;
  CLiningSection::DrawSketch(c);
  // The arch's own sizes are drawn at the sketch's text height, smaller than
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
  float cx, cy;
  GetArchCentre(&cx, &cy);
  const float s = m_fDrawScale, R = m_fRadius, aL = m_fAngleLeft;
  c->SetCurColor("4");
  // The radius from the centre half-way over the left side, whole, however
  // far below the springing the centre lies: it is the arch's only radius.
  DrawRadiusArrow(*c, cx, cy, R, 90 + aL / 2, h, s);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", aL);
  c->Draw_DimJiaoDu(cx * s, cy * s, 90, 90 + aL, text, h / 2);
  if (!m_nSymmetric) {
    const float aR = m_fAngleRight, tR = m_fRightFootThickness;
    std::snprintf(text, sizeof text, "%.1f", aR);
    c->Draw_DimJiaoDu(cx * s, cy * s, 90 - aR, 90, text, h / 2);
    c->SetCurColor("4");
    const float ux = std::sin(aR * kDeg), uy = std::cos(aR * kDeg);
    lining::DrawDimension(*c, (cx + (R - tR / 2) * ux) * s, (cy + (R - tR / 2) * uy) * s, (cx + (R + tR / 2) * ux) * s,
                  (cy + (R + tR / 2) * uy) * s, tR, 2 * h, h, false);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningArch::DrawShapeLoads(CBase_SGT* c) const {
  if (!c || !m_pItem) return 0;
  float cx, cy;
  GetArchCentre(&cx, &cy);
  lining::DrawCrownGrouting(*c, GetLoads(), cx, cy, m_fRadius + m_fLeftFootThickness / 2, m_fAngleLeft, RightAngle(),
                    m_fLoadScale, m_fDrawScale, m_fTextHeight);
  return 0;
}

int CLiningArch::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* X, int side) const {
  if (!c || !X || n < 1) return -1;
  if (!IsSymmetric()) return DrawResultDiagramWhole(c, kind, n, X, side);
  const float h = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("7");
  DrawAxisArc(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  float cx, cy;
  GetArchCentre(&cx, &cy);
  const double R = m_fRadius, sigma = side ? -1.0 : 1.0, out = p.side ? 1.0 : -1.0, aL = m_fAngleLeft * kDeg;
  float X0 = 0, Y0 = 0, Xa0 = 0, Xn = 0, Yn = 0, Yan = 0;
  double x0 = 0, xn = 0;
  for (int i = 0; i <= n; ++i) {
    const double phi = float(aL - i * aL / n);
    float x = float(X[size_t(i) * 6 + size_t(p.component)]);
    // The mirror half tells the right side's own shear and rotation, which
    // turn over with the side, as the whole arch's right member gives them.
    if ((kind == 1 || kind == 5) && !side) x = -x;
    if (kind == 5) x = float(x * kDegreesPerRadian);
    // The rock only pushes: none where the lining moves away from it; the
    // resistance in kPa, as the member tables give it.
    if (kind == 6) x = std::max(0.0f, 1000.0f * m_fLeftResistK * x);
    const double nx = sigma * std::sin(phi), ny = std::cos(phi);
    const double ax = cx + R * nx, ay = cy + R * ny;
    const double px = ax + out * x * p.scale * nx, py = ay + out * x * p.scale * ny;
    if (i == 0) {
      c->MoveTo(float(ax * s), float(ay * s));
      X0 = float(px * s), Y0 = float(py * s), Xa0 = float(ax * s), x0 = x;
    }
    if (i == n) Xn = float(px * s), Yn = float(py * s), Yan = float(ay * s), xn = x;
    c->LineTo(float(px * s), float(py * s));
  }
  WriteBesideSpringing(*c, kind, x0, X0, Y0, Xa0, h);
  if (side) WriteDiagramValue(*c, kind, xn, Xn - h, Yn >= Yan ? Yn + h : Yn - 2 * h, h);
  return 0;
}

int CLiningArch::DrawResultDiagramWhole(CBase_SGT* c, int kind, int n, const double* X, int side) const {
  if (!c || !X || n < 1) return -1;
  const float h = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("7");
  DrawAxisArc(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  float cx, cy;
  GetArchCentre(&cx, &cy);
  const double R = m_fRadius, out = p.side ? 1.0 : -1.0;
  const double sigma = side ? -1.0 : 1.0, alpha = (side ? m_fAngleLeft : RightAngle()) * kDeg;
  const float K = side ? m_fLeftResistK : RightResistK();
  const int first = side ? 0 : n + 1;
  struct Point {
    float X, Y, Xa, Ya;
    double x;
  } ends[2] = {};
  for (int i = 0; i <= n; ++i) {
    const double phi = side ? float(alpha - i * alpha / n) : float(i * alpha / n);
    float x = float(X[size_t(first + i) * 6 + size_t(p.component)]);
    if (kind == 5) x = float(x * kDegreesPerRadian);
    if (kind == 6) x = std::max(0.0f, 1000.0f * K * x);
    const double nx = sigma * std::sin(phi), ny = std::cos(phi);
    const double ax = cx + R * nx, ay = cy + R * ny;
    const double px = ax + out * x * p.scale * nx, py = ay + out * x * p.scale * ny;
    if (i == 0 && side) c->MoveTo(float(ax * s), float(ay * s));
    c->LineTo(float(px * s), float(py * s));
    if (i == 0 || i == n) ends[i ? 1 : 0] = {float(px * s), float(py * s), float(ax * s), float(ay * s), x};
    if (i == n && !side) c->LineTo(float(ax * s), float(ay * s));
  }
  if (side) {
    WriteBesideSpringing(*c, kind, ends[0].x, ends[0].X, ends[0].Y, ends[0].Xa, h);
    const Point& e = ends[1];
    if (e.Y >= e.Ya) WriteDiagramValue(*c, kind, e.x, e.X + h, e.Y + h, h);
    else WriteDiagramValue(*c, kind, e.x, e.X - h, e.Y - 2 * h, h);
  } else {
    WriteBesideSpringing(*c, kind, ends[1].x, ends[1].X, ends[1].Y, ends[1].Xa, h);
  }
  return 0;
}

int CLiningArch::DrawDeformation(CBase_SGT* c, int n, const double* X, int side) const {
  if (!c || !X || n < 1) return -1;
  if (!IsSymmetric()) return DrawDeformedShapeWhole(c, n, X, side);
  const float h = m_fTextHeight, s = m_fDrawScale, m = m_fDiagScale[kV];
  c->SetCurColor("7");
  DrawAxisArc(c, 1, 0.2f * h);
  c->SetCurColor("3");
  float cx, cy;
  GetArchCentre(&cx, &cy);
  const double R = m_fRadius, sigma = side ? -1.0 : 1.0, aL = m_fAngleLeft * kDeg;
  for (int i = 0; i <= n; ++i) {
    const double phi = float(aL - i * aL / n), sn = std::sin(phi), cs = std::cos(phi);
    const float u = float(X[size_t(i) * 6 + kU]), v = float(X[size_t(i) * 6 + kV]);
    const double ax = cx + sigma * R * sn, ay = cy + R * cs;
    const double dx = side ? m * (u * cs - v * sn) : m * (-u * cs + v * sn), dy = m * (u * sn + v * cs);
    const float Xp = float((ax + dx) * s), Yp = float((ay + dy) * s), Xa = float(ax * s), Ya = float(ay * s);
    if (i == 0) c->MoveTo(Xp, Yp);
    else c->LineTo(Xp, Yp);
    if (i == 0) WriteDisplacement(*c, u, v, Xp >= Xa ? Xp + h : Xp - 5 * h, Yp, h);
    if (i == n && side) WriteDisplacement(*c, u, v, Xp - 5 * h, Yp > Ya ? Yp + h : Yp - 2 * h, h);
  }
  return 0;
}

int CLiningArch::DrawDeformedShapeWhole(CBase_SGT* c, int n, const double* X, int side) const {
  if (!c || !X || n < 1) return -1;
  const float h = m_fTextHeight, s = m_fDrawScale, m = m_fDiagScale[kV];
  c->SetCurColor("7");
  DrawAxisArc(c, 1, 0.2f * h);
  c->SetCurColor("3");
  float cx, cy;
  GetArchCentre(&cx, &cy);
  const double R = m_fRadius, alpha = (side ? m_fAngleLeft : RightAngle()) * kDeg;
  const int first = side ? 0 : n + 1;
  for (int i = 0; i <= n; ++i) {
    const double phi = side ? float(alpha - i * alpha / n) : float(i * alpha / n), sn = std::sin(phi),
                 cs = std::cos(phi);
    const float u = float(X[size_t(first + i) * 6 + kU]), v = float(X[size_t(first + i) * 6 + kV]);
    double ax, ay, dx, dy;
    if (side) {
      ax = cx - R * sn, ay = cy + R * cs, dx = m * (u * cs - v * sn), dy = m * (u * sn + v * cs);
    } else {
      ax = cx + R * sn, ay = cy + R * cs, dx = m * (u * cs + v * sn), dy = m * (-u * sn + v * cs);
    }
    const float Xp = float((ax + dx) * s), Yp = float((ay + dy) * s), Xa = float(ax * s), Ya = float(ay * s);
    if (i == 0) c->MoveTo(Xp, Yp);
    else c->LineTo(Xp, Yp);
    if (side && i == 0) WriteDisplacement(*c, u, v, Xp >= Xa ? Xp + h : Xp - 5 * h, Yp, h);
    if (side && i == n) WriteDisplacement(*c, u, v, Xp - 5 * h, Yp >= Ya ? Yp + h : Yp - 2 * h, h);
    if (!side && i == n) WriteDisplacement(*c, u, v, Xp >= Xa ? Xp + h : Xp - 5 * h, Yp, h);
  }
  return 0;
}

int CLiningArch::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int side) const {
  if (!c || n < 1 || kind < 0 || kind > 2) return -1;
  const bool two = !m_nSymmetric;
  const float tL = m_fLeftFootThickness, tc = m_fCrownThickness, tR = m_fRightFootThickness, R = m_fRadius;
  const float tm = two ? std::max({tL, tc, tR}) : std::max(tL, tc);
  const float am = two ? std::max(m_fAngleLeft, m_fAngleRight) : m_fAngleLeft;
  const float* cst = m_fSeismicStress;
  auto value = [&](float t) { return kind == 2 ? t * (t / 4) * cst[2] : t * cst[kind]; };
  const float xm = value(tm);
  // A force of nothing leaves the band on the axis, its labels reading 0.00.
  float ks = 1;
  if (tm > 0.0001f && xm != 0) ks = R * std::sin(am * kDeg) * m_fDiagScale[kind] / xm;
  const float sigma = side ? -1.0f : 1.0f;
  const bool ownRight = two && !side;
  const float alpha = ownRight ? m_fAngleRight : m_fAngleLeft, ts = ownRight ? tR : tL;
  const float h = m_fTextHeight, s = m_fDrawScale;
  float cx, cy;
  GetArchCentre(&cx, &cy);
  c->Push_ENV();
  if (side) {
    c->SetCurColor("7");
    DrawAxisArc(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  const float a = alpha * kDeg;
  c->MoveTo((cx + sigma * R * std::sin(a)) * s, (cy + R * std::cos(a)) * s);
  for (int i = 0; i <= n; ++i) {
    const float phi = a - float(i) * a / float(n), t = ts + float(i) * (tc - ts) / float(n), x = value(t);
    const float rho = x * ks + R;
    const float X = (cx + sigma * rho * std::sin(phi)) * s, Y = (cy + rho * std::cos(phi)) * s;
    c->LineTo(X, Y);
    if (i == 0 || i == n) WriteValue(*c, X, Y + h, h, "%.2f", x);
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
