// Drawing helpers the arch shapes on supports share: face lines of tapered
// arcs, support symbols, radius arrows, thickness dimensions, the crown's
// grouting, and the value rules of their result diagrams.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/frect.h"
#include "item/LiningItem.h"
#include "item/LiningLoads.h"
#include "sections/LiningSection.h"

namespace lining {
namespace archdraw {

constexpr float kRad = 3.1415927f / 180.0f;
// Degrees of a rotation in radians, as the rotation diagram tells it.
constexpr float kDegPerRad = 57.2957763671875f;

struct Pt {
  float x, y;
};

// The face line or lines of a circular member whose thickness runs linearly
// with the angle; lengths in drawing units, angles in radians. Nearly even
// thicknesses are drawn as true arcs.
inline void DrawTaperedArc(CBase_SGT& c, float cx, float cy, float r, float a0, float a1, float t0, float t1, int steps,
                    int face) {
  const float sides[2] = {-1, 1};
  for (float side : sides) {
    if ((face == 1 && side > 0) || (face == 2 && side < 0)) continue;
    if (steps < 1 || std::fabs(t0 - t1) < 0.01f) {
      const float from = std::min(a0, a1) / kRad, to = std::max(a0, a1) / kRad;
      c.Draw_Arc(cx, cy, r + side * (t0 + t1) / 4, from, to, 1.0f);
      continue;
    }
    for (int i = 0; i <= steps; ++i) {
      const float f = float(i) / float(steps), a = a0 + f * (a1 - a0), rr = r + side * (t0 + f * (t1 - t0)) / 2;
      if (i == 0) c.MoveTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
      else c.LineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
  }
}

// One face of the side arches and the crown, each arch as 50 steps; section
// coordinates and radians in, drawn times s.
inline void DrawArchFaces(CBase_SGT& c, float s, float sx, float sy, float Rs, float cx, float cy, float Rc, float foot,
                   float sideJunction, float crownJunction, float tF, float tS, float tC, int face) {
  DrawTaperedArc(c, sx * s, sy * s, Rs * s, sideJunction, foot, tS * s, tF * s, 50, face);
  DrawTaperedArc(c, -sx * s, sy * s, Rs * s, kPi - sideJunction, kPi - foot, tS * s, tF * s, 50, face);
  DrawTaperedArc(c, cx * s, cy * s, Rc * s, kPi - crownJunction, kPi / 2, tS * s, tC * s, 50, face);
  DrawTaperedArc(c, cx * s, cy * s, Rc * s, kPi / 2, crownJunction, tC * s, tS * s, 50, face);
}

// A support under the segment from its outer to its inner foot point (drawing
// units): hinged a small circle on two legs over a hatched ground, fixed a
// hatched ground line reaching past both ends, elastic two springs over a
// hatched ground; side 0 puts it on the right of the segment's direction.
inline void DrawSupportSymbol(CBase_SGT& c, int kind, float x1, float y1, float x2, float y2, int side, float size,
                       float reach) {
  kind = std::clamp(kind, 0, 2);
  const float cs = std::max(0.01f, std::fabs(size)), d = reach < 0 ? cs : reach;
  const float L = std::hypot(x2 - x1, y2 - y1);
  if (L <= 0) return;
  const float ux = (x2 - x1) / L, uy = (y2 - y1) / L, sg = side ? 1.0f : -1.0f, vx = -uy * sg, vy = ux * sg;
  auto P = [&](float u, float v) { return Pt{x1 + ux * u + vx * v, y1 + uy * u + vy * v}; };
  auto line = [&](float u1, float v1, float u2, float v2) {
    const Pt a = P(u1, v1), b = P(u2, v2);
    c.Draw_Line(a.x, a.y, b.x, b.y);
  };
  float ground = 0, from = -d, to = L + d;
  line(0, 0, L, 0);
  if (kind == 0) {
    const Pt o = P(L / 2, cs);
    c.Draw_Circle(o.x, o.y, cs);
    line(L / 2 - 0.707f * cs, 1.707f * cs, L / 2 - 3 * cs, 4 * cs);
    line(L / 2 + 0.707f * cs, 1.707f * cs, L / 2 + 3 * cs, 4 * cs);
    ground = 4 * cs, from = L / 2 - 3 * cs - d, to = L / 2 + 3 * cs + d;
  } else if (kind == 2) {
    for (float at : {0.25f * L, 0.75f * L}) {
      float v = 0;
      for (int k = 0; k < 6; ++k, v += 4 * cs / 6)
        line(at + (k % 2 ? 0.8f : -0.8f) * cs, v, at + (k % 2 ? -0.8f : 0.8f) * cs, v + 4 * cs / 6);
    }
    ground = 4 * cs;
  }
  if (kind != 1) line(from, ground, to, ground);
  for (float u = from; u <= to + 1e-3f; u += cs) line(u, ground, u - cs, ground + cs);
}

// A radius: an arrow from the centre over its length with "%.3f" of the
// length at its middle, turned with it; section coordinates in.
inline void DrawRadiusArrow(CBase_SGT& c, float x, float y, float len, float angleDeg, float h, float s) {
  const float a = angleDeg * kRad, ex = x + len * std::cos(a), ey = y + len * std::sin(a);
  c.DrawLineArrow(x * s, y * s, ex * s, ey * s);
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", len);
  c.Draw_Text((x + ex) / 2 * s, (y + ey) / 2 * s, h, angleDeg, text);
}

// Moves a point along the angle (degrees) by the length less half the
// section's height, when the switch is set and the length is more than that
// height; whether it moved.
inline bool OffsetBeyondHalfHeight(const CLiningSection& sec, float& x, float& y, float len, float angleDeg,
                                   bool on) {
  CFRect ext;
  sec.GetExtent(ext);
  const float height = std::fabs(ext.Height());
  if (!on || !(len > height)) return false;
  const float a = angleDeg * kRad, d = len - height / 2;
  x += d * std::cos(a), y += d * std::sin(a);
  return true;
}

// A radius too long for the figure: the arrow from where it is shortened to,
// with a break mark at that start, and "%.3f" of the whole radius at the
// middle of what is drawn.
inline void DrawShortenedRadiusArrow(CBase_SGT& c, const CLiningSection& sec, float x, float y, float len,
                                     float angleDeg, float h, float s) {
  float sx = x, sy = y;
  if (!OffsetBeyondHalfHeight(sec, sx, sy, len, angleDeg, true)) {
    DrawRadiusArrow(c, x, y, len, angleDeg, h, s);
    return;
  }
  const float a = angleDeg * kRad, ex = x + len * std::cos(a), ey = y + len * std::sin(a);
  c.DrawLineArrow(sx * s, sy * s, ex * s, ey * s);
  const float mark = len / 5, b = a + 25 * kRad, bx = sx + mark * std::cos(b), by = sy + mark * std::sin(b);
  c.Draw_Line(sx * s, sy * s, bx * s, by * s);
  c.Draw_Line(bx * s, by * s, (bx - 2 * mark * std::cos(a)) * s, (by - 2 * mark * std::sin(a)) * s);
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", len);
  c.Draw_Text((sx + ex) / 2 * s, (sy + ey) / 2 * s, h, angleDeg, text);
}

// A thickness: two arrows at the points from outside and "%.3f" of the value
// beside them, at the first arrow's tail (byFirst) or the second's.
inline void DrawDimension(CBase_SGT& c, float x1, float y1, float x2, float y2, float value, float f, float h, bool byFirst) {
  const float len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) return;
  c.Push_ENV();
  const float ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  c.DrawLineArrow(x1 - ux * f, y1 - uy * f, x1, y1);
  c.DrawLineArrow(x2 + ux * f, y2 + uy * f, x2, y2);
  const bool vertical = std::fabs(x2 - x1) < 0.00001f, level = std::fabs(y2 - y1) < 0.00001f;
  const float angle = vertical ? 90.0f : level ? 0.0f : std::atan2(uy, ux) * kDegPerRad;
  const float tx = byFirst ? x1 - ux * f : x2 + ux * f, ty = byFirst ? y1 - uy * f : y2 + uy * f;
  const float ox = vertical ? -0.1f * f : -uy * 0.1f * f, oy = vertical ? 0.0f : level ? 0.1f * f : ux * 0.1f * f;
  const float bx = vertical ? tx : std::min(tx, byFirst ? x1 : x2), by = vertical ? std::min(ty, byFirst ? y1 : y2) : ty;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(bx + ox, by + oy, h, angle, text);
  c.Pop_ENV();
}

// The crown's grouting about (cx, cy) outside the face of radius r, over its
// range angle but no further than the limits (degrees) on either side.
inline void DrawCrownGrouting(CBase_SGT& c, const CLiningSection& sec, float cx, float cy, float r, float left, float right,
                       bool label) {
  if (!sec.m_pItem) return;
  const CLiningLoads& L = sec.GetLoads();
  const float p = L.m_fCrownGrout, ap = L.m_fGroutAngle;
  if (p < 0.001f || ap < 0.01f) return;
  const float s = sec.m_fDrawScale, h = sec.m_fTextHeight, q = r + p * sec.m_fLoadScale / 100;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  c.SetBiLiChi(10.0f);
  const float from = 90 - std::min(ap, right), to = 90 + std::min(ap, left);
  c.Draw_Arc(cx * s, cy * s, q * s, from, to, 1.0f);
  auto arrow = [&](float deg) {
    const float u = deg * kRad;
    c.DrawLineArrow((cx + q * std::cos(u)) * s, (cy + q * std::sin(u)) * s, (cx + r * std::cos(u)) * s,
                    (cy + r * std::sin(u)) * s);
  };
  const float step = 0.31415927f / kRad;
  for (float deg = from; deg < to - 1e-4f; deg += step) arrow(deg);
  arrow(to);
  if (label) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p);
    c.Draw_Text(cx * s - 2 * h, (cy + q) * s + 0.5f * h, h, 0, text);
  }
  c.Pop_ENV();
}

// The values a diagram draws at a node of one member.
struct DiagramValue {
  int component, kind;
  bool negate;
  float k;
  float operator()(const double* X) const {
    float x = float(X[component]);
    if (negate) x = -x;
    if (kind == 5) x *= kDegPerRad;
    // The book tells the rock's resistance in kPa (k in MN/m3 times v in m, by 1000);
    // the diagram tells the same figure.
    if (kind == 6) x = std::max(0.0f, x * k * 1000.0f);
    return x;
  }
};

inline void Label(CBase_SGT& c, int kind, float x, float X, float Y, float h) {
  char text[40];
  if (kind <= 2) std::snprintf(text, sizeof text, "%.1f", x);
  else if (kind == 3 || kind == 4) std::snprintf(text, sizeof text, "%.3f", x * 1000);
  else std::snprintf(text, sizeof text, "%.3f", x);
  c.Draw_Text(X, Y, h, 0, text);
}

inline void DeformLabel(CBase_SGT& c, const double* X, float px, float py, float h) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", float(X[kU]) * 1000, float(X[kV]) * 1000);
  c.Draw_Text(px, py, h, 0, text);
}

// The ordinate of a diagram value over an axis point; the rock resistance's
// value is in kPa, its ordinate per kN/m2 of k·v.
inline Pt Ordinate(Pt b, Pt e, float sigma, float kd, int kind, float x) {
  const float o = kind == 6 ? x / 1000.0f : x;
  return {b.x + sigma * kd * o * e.x, b.y + sigma * kd * o * e.y};
}

}  // namespace archdraw
}  // namespace lining
