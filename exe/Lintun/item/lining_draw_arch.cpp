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
  DrawArcMember(c, cx * s, cy * s, R * s, (90 - aR) * kDeg, 90 * kDeg, tR * s, tc * s, 50, 0);
  DrawArcMember(c, cx * s, cy * s, R * s, 90 * kDeg, (90 + aL) * kDeg, tc * s, tL * s, 50, 0);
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
  DrawDimension(c, left.xi, left.yi, left.xo, left.yo, tL, 2 * h, h, 0);
  DrawDimension(c, cx * s, (cy + R - tc / 2) * s, cx * s, (cy + R + tc / 2) * s, tc, 2 * h, h, 0);
  c->SetCurColor("7");
  DrawSupportSymbol(c, m_nLeftSupport, left.xi, left.yi, left.xo, left.yo, 1, h / 2, 2 * h);
  if (m_nSymmetric) {
    DrawSupportSymbol(c, m_nLeftSupport, -left.xi, left.yi, -left.xo, left.yo, 0, h / 2, 2 * h);
  } else {
    const Foot right = foot(m_fAngleRight, m_fRightFootThickness, 1);
    DrawSupportSymbol(c, m_nRightSupport, right.xi, right.yi, right.xo, right.yo, 0, h / 2, 2 * h);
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
  DrawLoadArrow(c, cx, cy, R, 90 + aL / 2, h, s, 0, 0, 1);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", aL);
  c->Draw_DimJiaoDu(cx * s, cy * s, 90, 90 + aL, text, h / 2);
  if (!m_nSymmetric) {
    const float aR = m_fAngleRight, tR = m_fRightFootThickness;
    std::snprintf(text, sizeof text, "%.1f", aR);
    c->Draw_DimJiaoDu(cx * s, cy * s, 90 - aR, 90, text, h / 2);
    c->SetCurColor("4");
    const float ux = std::sin(aR * kDeg), uy = std::cos(aR * kDeg);
    DrawDimension(c, (cx + (R - tR / 2) * ux) * s, (cy + (R - tR / 2) * uy) * s, (cx + (R + tR / 2) * ux) * s,
                  (cy + (R + tR / 2) * uy) * s, tR, 2 * h, h, 0);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningArch::DrawShapeLoads(CBase_SGT* c) const {
  if (!c || !m_pItem) return 0;
  float cx, cy;
  GetArchCentre(&cx, &cy);
  DrawCrownGrouting(c, cx, cy, m_fRadius + m_fLeftFootThickness / 2, m_fAngleLeft, RightAngle(), 1);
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
