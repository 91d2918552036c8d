#include "item/lining_draw_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "item/LiningLoads.h"
#include "sections/LiningSection.h"

namespace lining::services {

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
  // The text runs beside the tail on the line's left.
  const double tx = byFirst ? x1 - ux * arrow : x2 + ux * arrow, ty = byFirst ? y1 - uy * arrow : y2 + uy * arrow;
  const double ox = vertical ? -0.1 * arrow : -uy * 0.1 * arrow, oy = vertical ? 0.0 : level ? 0.1 * arrow : ux * 0.1 * arrow;
  const double bx = vertical ? tx : std::min(tx, byFirst ? double(x1) : double(x2)),
               by = vertical ? std::min(ty, byFirst ? double(y1) : double(y2)) : ty;
  WriteValue(c, float(bx + ox), float(by + oy), h, float(angle), "%.3f", value);
  c.Pop_ENV();
}

void DrawSlabGrouting(CBase_SGT& c, const CLiningLoads& L, double roof, double B, double g, float s, float h) {
  const double b = B - L.m_fRoofGroutStart, p = L.m_fCrownGrout, step = 3.0 * h / s;
  if (!(b > 0) || p < 0.001) return;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  c.SetBiLiChi(10);
  auto S = [&](double v) { return float(v * s); };
  const double tail = roof + p * g;
  c.Draw_Line(S(-b), S(tail), S(b), S(tail));
  for (double x = -b; x < b; x += step) c.DrawLineArrow(S(x), S(tail), S(x), S(roof));
  c.DrawLineArrow(S(b), S(tail), S(b), S(roof));
  c.Pop_ENV();
}

void DrawGroutArc(CBase_SGT& c, double cx, double cy, double face, double pg, double from, double to, float s) {
  auto S = [&](double v) { return float(v * s); };
  const double r = face + pg;
  c.Draw_Arc(S(cx), S(cy), S(r), float(from), float(to));
  auto arrow = [&](double deg) {
    const double u = deg * kPi / 180.0;
    c.DrawLineArrow(S(cx + r * std::cos(u)), S(cy + r * std::sin(u)), S(cx + face * std::cos(u)),
                    S(cy + face * std::sin(u)));
  };
  constexpr double kStep = 0.31415927 * 180.0 / kPi;
  for (double deg = from; deg < to - 1e-6; deg += kStep) arrow(deg);
  arrow(to);
}

void DrawCrownGrouting(CBase_SGT& c, const CLiningLoads& L, double cx, double cy, double face, double leftDeg,
                       double rightDeg, bool label, double g, float s, float h) {
  const double p = L.m_fCrownGrout, alpha = L.m_fGroutAngle;
  if (p < 0.001 || alpha < 0.01) return;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  c.SetBiLiChi(10);
  DrawGroutArc(c, cx, cy, face, p * g, 90 - std::min(alpha, rightDeg), 90 + std::min(alpha, leftDeg), s);
  if (label) WriteValue(c, float(cx * s) - 2 * h, float((cy + face + p * g) * s) + 0.5f * h, h, 0, "%.1f", p);
  c.Pop_ENV();
}

void DrawRadiusArrow(CBase_SGT& c, double cx, double cy, double R, double angleDeg, float h, float s, bool aside) {
  auto S = [&](double v) { return float(v * s); };
  const double u = angleDeg * kPi / 180, ex = cx + R * std::cos(u), ey = cy + R * std::sin(u);
  c.DrawLineArrow(S(cx), S(cy), S(ex), S(ey));
  WriteValue(c, S((cx + ex) / 2) + (aside ? 2 * h : 0), S((cy + ey) / 2) + (aside ? h : 0), h, float(angleDeg), "%.3f",
             R);
}

void DrawTaperedArc(CBase_SGT& c, float cx, float cy, float R, float a0, float a1, float t0, float t1, int steps,
                    int face) {
  for (int side : {-1, 1}) {
    if ((side < 0 && face == 2) || (side > 0 && face == 1)) continue;
    if (steps < 1 || std::fabs(t0 - t1) < 0.01f) {
      c.Draw_Arc(cx, cy, R + side * (t0 + t1) / 4, a0 * 180 / kPi, a1 * 180 / kPi);
      continue;
    }
    for (int i = 0; i <= steps; ++i) {
      const float a = a0 + (a1 - a0) * float(i) / float(steps), t = t0 + (t1 - t0) * float(i) / float(steps);
      const float r = R + side * t / 2, x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (i == 0) c.MoveTo(x, y);
      else c.LineTo(x, y);
    }
  }
}

void WriteValue(CBase_SGT& c, float x, float y, float h, float angle, const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  c.Draw_Text(x, y, h, angle, text);
}

}  // namespace lining::services
