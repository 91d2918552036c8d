// The horseshoe's own drawings: its axis of four arcs, its faces, its sketch
// sizes and grouting, and each half of its result, deformation and seismic
// figures, all drawn about the arcs' own centres.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "item/LiningItem.h"
#include "item/lining_draw_horseshoes.h"
#include "item/lining_drawings.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {
using horseshoes::GroutArcOnto;
using horseshoes::LabelDeformedJoints;
using horseshoes::Trace;
using horseshoes::NodeValue;
using horseshoes::WriteValue;

constexpr float kToDegrees = 57.295776f;

struct Shoe {
  // Filled by ComputeGeometry. The figures below use (B, r) as the joint of invert and side on the
  // axis and (D, ys) as the springing, with x negated for the left half.
  float xi, yi, xs, ys, xc, yc, B, r, C, v, D, hc, R3;
  float R1, a1, t1, k1, R2, a2, t2, k2, a3, t3, k3;  // angles in radians
};

Shoe ShoeOf(const CLiningHorseshoe& w) {
  Shoe g;
  w.ComputeGeometry(g.xi, g.yi, g.xs, g.ys, g.xc, g.yc, g.B, g.r, g.C, g.v, g.D, g.hc, g.R3);
  g.R1 = w.m_fInvertRadius, g.a1 = w.m_fInvertHalfAngle * kPi / 180, g.t1 = w.m_fInvertThickness;
  g.k1 = w.m_fInvertResistK;
  g.R2 = w.m_fSideRadius, g.a2 = w.m_fSideAngle * kPi / 180, g.t2 = w.m_fSideThickness, g.k2 = w.m_fSideResistK;
  g.a3 = w.m_fCrownHalfAngle * kPi / 180, g.t3 = w.m_fCrownThickness, g.k3 = w.m_fCrownResistK;
  return g;
}

// One or two crossings count as a joint; the callers then use the first point.
bool Met(int found) { return found == 1 || found == 2; }

// The side arch's face meets the crown's face at the springing.
int SpringingJoint(const Shoe& g, float sideR, float crownR, float& x, float& y) {
  float x2, y2;
  // The search windows are 162° to 270° on the side's circle and 90° to 216° on the crown's. Both
  // reach past 180°, the side axis's springing angle, because a face may cross a little above or
  // below it.
  return JH_GetInterPoint_Arc_Arc(g.xs, g.ys, sideR, 2.8274333f, 4.712389f, g.xc, g.yc, crownR, 1.5707964f, 3.7699115f,
                                  x, y, x2, y2, 0.001f);
}

}  // namespace

// The invert's centre is at (0, R1), which puts the axis's lowest point at y = 0. The left side
// runs from its springing at 180° down to 180° + a2, the right one is its mirror image about -xs,
// and the crown spans a3 on each side of 90°.
int CLiningHorseshoe::DrawAxisLine(CBase_SGT* c, int wide, float width) const {
  if (!c) return -1;
  const Shoe g = ShoeOf(*this);
  const float s = m_fDrawScale, a1 = m_fInvertHalfAngle, a2 = m_fSideAngle, a3 = m_fCrownHalfAngle;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  auto arc = [&](float cx, float cy, float r, float from, float to) {
    if (wide) c->Draw_PArc(cx * s, cy * s, r * s, from, to, width, width);
    else c->Draw_Arc(cx * s, cy * s, r * s, from, to, 1.0f);
  };
  arc(0, g.R1, g.R1, 270 - a1, 270 + a1);
  arc(g.xs, g.ys, g.R2, 180, 180 + a2);
  arc(-g.xs, g.ys, g.R2, -a2, 0);
  arc(0, g.yc, g.R3, 90 - a3, 90 + a3);
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoe::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  const Shoe g = ShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  c->SetCurColor("8");
  DrawAxisLine(c, 0, 0);
  c->SetCurColor("7");
  for (int face : {1, 2}) {
    const float k = face == 1 ? -0.5f : 0.5f;
    // The crown's face is offset by half the side's thickness, not its own, since at the springing
    // it has the thickness t2.
    const float r1 = g.R1 + k * g.t1, r2 = g.R2 + k * g.t2, r3 = g.R3 + k * g.t2;
    float p1x, p1y, p2x, p2y, qx, qy;
    // The first joint is invert to side, sought in the lower left quadrant. Both joints must be
    // found before any angle changes; if either is missing, this face keeps the axis's angles
    // throughout.
    const bool met = Met(JH_GetInterPoint_Arc_Arc(0, g.R1, r1, 3.1415927f, 4.712389f, g.xs, g.ys, r2, 3.1415927f,
                                                  4.712389f, p1x, p1y, qx, qy, 0.00001f)) &&
                     Met(SpringingJoint(g, r2, r3, p2x, p2y));
    float from = 270 - m_fInvertHalfAngle, to = 270 + m_fInvertHalfAngle;
    float foot = kPi + g.a2, spring = kPi, crown = kPi / 2 + g.a3;
    if (met) {
      from = JH_GetAngle(0, g.R1, p1x, p1y) * kToDegrees;
      // Mirrors the left end about the lowest point at 270°: from = 230 gives to = 310.
      to = 540 - from;
      foot = JH_GetAngle(g.xs, g.ys, p1x, p1y);
      spring = JH_GetAngle(g.xs, g.ys, p2x, p2y);
      crown = JH_GetAngle(g.xc, g.yc, p2x, p2y);
    }
    c->Draw_Arc(0, g.R1 * s, r1 * s, from, to, 1.0f);
    // Both side arches, then the crown's right half and its left half, its
    // thickness running from the side arches' at the springing to its own.
    DrawSymmetricArcs(c, s, g.xs, g.ys, g.R2, g.xc, g.yc, g.R3, foot, spring, crown, g.t2, g.t2, g.t3, face);
  }
  // The members' bar areas belong to the figure of the results alone.
  if (m_nOutlineDrawn) {
    auto pair = [&](size_t member, int f) { return m_fMemberAs[2 * ResultPairOf(member) + size_t(f)]; };
    // The middle of the left side's axis, half its angle below the level of its centre; the right
    // label takes -midX.
    const float half2 = g.a2 / 2, midX = g.xs - g.R2 * std::cos(half2), midY = g.ys - g.R2 * std::sin(half2);
    DrawMemberValues(c, 0, pair(0, 0), pair(0, 1), 0, 0, 30, 0);
    // Both sides show the bar areas of member 1, with opposite text angles.
    DrawMemberValues(c, 1, pair(1, 0), pair(1, 1), midX, midY, h, m_fSideAngle / 2);
    DrawMemberValues(c, 2, pair(2, 0), pair(2, 1), 0, g.yc + g.R3, 30, 0);
    DrawMemberValues(c, 3, pair(1, 0), pair(1, 1), -midX, midY, h, -m_fSideAngle / 2);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoe::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  const float h = m_fTextHeight;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * h;
  c->m_fArrowWidth = 0.2f * h;
  CLiningSection::DrawSketch(c);
  shapepen::SketchSizes(*c, h);
  DrawOutline(c);
  const Shoe g = ShoeOf(*this);
  const float s = m_fDrawScale, a1 = m_fInvertHalfAngle, a2 = m_fSideAngle, a3 = m_fCrownHalfAngle;
  // Height of the crown's axis above the invert's lowest point, the level about which the crown
  // thickness is dimensioned.
  const float H = g.r + g.v + g.hc;
  c->SetCurColor("4");
  // Every radius runs whole from its own centre, however long: the side
  // arch's and the crown's arrows allow a cut, but none of the three asks for one.
  DrawLoadArrow(c, 0, g.R1, g.R1, 270 - a1 / 2, h, s, 0, 1, 0);
  DrawLoadArrow(c, g.xs, g.ys, g.R2, 180 + a2 / 2, h, s, 0, 0, 1);
  DrawLoadArrow(c, g.xc, g.yc, g.R3, 90 + a3 / 2, h, s, 0, 0, 1);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", a1);
  // The invert and crown angles are dimensioned over their left halves alone, because the texts
  // give half angles.
  c->Draw_DimJiaoDu(0, g.R1 * s, 270 - a1, 270, text, h / 2);
  std::snprintf(text, sizeof text, "%.1f", a2);
  c->Draw_DimJiaoDu(g.xs * s, g.ys * s, 180, 180 + a2, text, h / 2);
  std::snprintf(text, sizeof text, "%.1f", a3);
  c->Draw_DimJiaoDu(g.xc * s, g.yc * s, 90, 90 + a3, text, h / 2);
  DrawDimension(c, 0, g.t1 / 2 * s, 0, -g.t1 / 2 * s, g.t1, 2 * h, h, 1);
  DrawDimension(c, 0, (H - g.t3 / 2) * s, 0, (H + g.t3 / 2) * s, g.t3, 2 * h, h, 0);
  float ix, iy, ox, oy;
  // The springing thickness is dimensioned from the inner faces' joint to the outer faces' joint.
  // The dimension is left out unless both are found, as its end points would have no values.
  if (Met(SpringingJoint(g, g.R2 - g.t2 / 2, g.R3 - g.t2 / 2, ix, iy)) &&
      Met(SpringingJoint(g, g.R2 + g.t2 / 2, g.R3 + g.t2 / 2, ox, oy)))
    DrawDimension(c, ix * s, iy * s, ox * s, oy * s, g.t2, 2 * h, h, 0);
  c->Pop_ENV();
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoe::DrawShapeLoads(CBase_SGT* c) const {
  const Shoe g = ShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const CLiningLoads& L = GetLoads();
  if (c) {
    DrawCrownGrouting(c, g.xc, g.yc, g.R3 + g.t3 / 2, m_fCrownHalfAngle, m_fCrownHalfAngle, 1);
  }
  const float p = L.m_fOtherGrout;
  if (p < 0.001f || !c) return 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  // The load's depth in section metres: p = 50 with a load scale of 2 gives 1 m.
  const float e = p * m_fLoadScale / 100;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  GroutArcOnto(*c, 0, g.R1, g.R1 + g.t1 / 2, e, 270 - m_fInvertHalfAngle, 270 + m_fInvertHalfAngle, s);
  // At the centre line the invert's load line lies at -(t1 / 2 + e), and the text is placed 1.5
  // text heights above that level. This one text stands for all three arcs.
  c->Draw_Text(0 - 2 * h, -(g.t1 / 2 + e) * s + 1.5f * h, h, 0, text);
  GroutArcOnto(*c, -g.xs, g.ys, g.R2 + g.t2 / 2, e, 360 - m_fSideAngle, 360, s);
  GroutArcOnto(*c, g.xs, g.ys, g.R2 + g.t2 / 2, e, 180, 180 + m_fSideAngle, s);
  c->Pop_ENV();
  return 0;
}

// The states hold three arches of n + 1 nodes with six doubles each, in the order invert, side,
// crown. For n = 10 the side starts at double 66 and the crown at 132. Either half reads them from
// the start; half sets the sign of x and is passed on to NodeValue.
int CLiningHorseshoe::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  const Shoe g = ShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const double f = p.scale, out = p.side ? 1.0 : -1.0, sg = half ? -1.0 : 1.0;
  std::vector<float> X, Y;
  struct Label {
    double value;
    float x, y;
  };
  // Texts are collected while the points are computed and written after the trace, so that the
  // whole half goes out as one line.
  std::vector<Label> labels;
  auto node = [&](const double* st, float k) { return NodeValue(kind, p.component, st, k, half); };
  auto overOrUnder = [&](double value, float px, float py, float ay) {
    labels.push_back({value, px - 2 * h, py >= ay ? py + 2 * h : py - 2 * h});
  };
  auto beside = [&](double value, float px, float py, float ax, float up) {
    labels.push_back({value, px >= ax ? px + h : px - 5 * h, py + up * h});
  };
  for (int i = 0; i <= n; ++i) {
    // phi is measured from the downward vertical, and the ordinate lengthens or shortens the
    // radius. With R1 = 8, a value of 50 and a scale of 0.01, rho is 8.5 drawn outwards or 7.5
    // inwards; a zero value stays on the axis.
    const double phi = double(i) * g.a1 / n, value = node(states + 6 * i, g.k1), rho = g.R1 + out * value * f;
    const float ay = float((g.R1 - g.R1 * std::cos(phi)) * s);
    X.push_back(float(sg * rho * std::sin(phi) * s)), Y.push_back(float((g.R1 - rho * std::cos(phi)) * s));
    // The lowest point belongs to both halves, so the left one alone labels it.
    if ((i == 0 && half) || i == n) overOrUnder(value, X.back(), Y.back(), ay);
  }
  // Returns to the axis at the joint, so that the invert's band closes before the side's begins
  // with its own value.
  X.push_back(float(sg * g.B * s)), Y.push_back(g.r * s);
  const double* side = states + 6 * (n + 1);
  for (int i = 0; i <= n; ++i) {
    // Still measured from the downward vertical but about the side's centre: phi reaches π/2 at
    // the springing, where the axis height is ys.
    const double phi = kPi / 2 - g.a2 + double(i) * g.a2 / n, value = node(side + 6 * i, g.k2);
    const double rho = g.R2 + out * value * f;
    const float ax = float(sg * (g.R2 * std::sin(phi) - g.xs) * s);
    X.push_back(float(sg * (rho * std::sin(phi) - g.xs) * s)), Y.push_back(float((g.ys - rho * std::cos(phi)) * s));
    if (i == 0 || i == n) beside(value, X.back(), Y.back(), ax, -1);
  }
  X.push_back(float(sg * g.D * s)), Y.push_back(g.ys * s);
  const double* crown = states + 12 * (n + 1);
  for (int i = 0; i <= n; ++i) {
    // In the crown phi is measured from the upward vertical and falls from a3 to 0, hence the plus
    // sign before the cosine in the height.
    const double phi = g.a3 - double(i) * g.a3 / n, value = node(crown + 6 * i, g.k3), rho = g.R3 + out * value * f;
    const float ax = float(sg * g.R3 * std::sin(phi) * s), ay = float((g.yc + g.R3 * std::cos(phi)) * s);
    X.push_back(float(sg * rho * std::sin(phi) * s)), Y.push_back(float((g.yc + rho * std::cos(phi)) * s));
    if (i == 0) beside(value, X.back(), Y.back(), ax, 1);
    if (i == n && half) overOrUnder(value, X.back(), Y.back(), ay);
  }
  Trace(*c, X, Y);
  for (const Label& l : labels) WriteValue(*c, kind, l.value, l.x, l.y, h);
  return 0;
}

int CLiningHorseshoe::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  const Shoe g = ShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const double f = GetMemberParams(4).scale, sg = half ? -1.0 : 1.0;
  std::vector<float> X, Y;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i <= n; ++i) {
      // For n = 10, node 3 of the crown is number 2 * 11 + 3 = 25 and starts at double 150.
      const double* st = states + 6 * (j * (n + 1) + i);
      const double u = st[kU], v = st[kV];
      double phi, x, y, dx, dy;
      if (j == 0) {
        phi = double(i) * g.a1 / n;
        x = sg * g.R1 * std::sin(phi), y = g.R1 - g.R1 * std::cos(phi);
      } else if (j == 1) {
        phi = kPi / 2 - g.a2 + double(i) * g.a2 / n;
        x = sg * (g.R2 * std::sin(phi) - g.xs), y = g.ys - g.R2 * std::cos(phi);
      } else {
        phi = g.a3 - double(i) * g.a3 / n;
        x = sg * g.R3 * std::sin(phi), y = g.yc + g.R3 * std::cos(phi);
      }
      if (j < 2) {
        // u acts along the axis in the direction from invert to crown, v along the outward normal.
        // At the lowest point a positive u moves the right half's node to the right and a positive
        // v moves it down.
        dx = sg * (u * std::cos(phi) + v * std::sin(phi)) * f, dy = (u * std::sin(phi) - v * std::cos(phi)) * f;
      } else {
        // In the crown phi falls along the chain, so the tangent's x part changes sign to keep u
        // pointing towards the crown; v still points outwards.
        dx = -sg * (u * std::cos(phi) - v * std::sin(phi)) * f, dy = (u * std::sin(phi) + v * std::cos(phi)) * f;
      }
      X.push_back(float((x + dx) * s)), Y.push_back(float((y + dy) * s));
    }
  Trace(*c, X, Y);
  LabelDeformedJoints(*c, states, n, X, Y, h, half);
  return 0;
}

int CLiningHorseshoe::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  // An unknown kind is refused here because it indexes the stress and scale tables below; the
  // return value is 1 either way.
  if (!c || n < 1 || kind < 0 || kind > 2) return 1;
  const Shoe g = ShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight, sk = m_fSeismicStress[kind];
  auto value = [&](float t) { return kind == 2 ? t * t * sk / 4 : t * sk; };
  // The thickest member sets the scale: its ordinate becomes the set fraction of B, 0.4 m for B =
  // 4 and a fraction of 0.1, and thinner members stay in proportion.
  const float tmax = std::max({g.t1, g.t2, g.t3}), V = value(tmax);
  // A wave of no force leaves its band on the axis.
  const float f = tmax > 0.0001f && V != 0 ? g.B * m_fDiagScale[kind] / V : 1.0f;
  const float sg = half ? -1.0f : 1.0f;
  c->Push_ENV();
  if (half) {
    c->SetCurColor("7");
    DrawAxisLine(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  char text[32];
  auto label = [&](float v, float x, float y) {
    std::snprintf(text, sizeof text, "%.2f", v);
    c->Draw_Text(x, y + h, h, 0, text);
  };
  std::vector<float> X, Y;
  // The invert has one thickness throughout, so its band is an arc of a single radius; the same
  // holds for the side below.
  const float vi = value(g.t1), ri = g.R1 + vi * f;
  for (int i = 0; i <= n; ++i) {
    const float phi = float(i) * g.a1 / float(n);
    X.push_back(sg * ri * std::sin(phi) * s), Y.push_back((g.R1 - ri * std::cos(phi)) * s);
  }
  X.push_back(sg * g.B * s), Y.push_back(g.r * s);
  Trace(*c, X, Y);
  if (half) label(vi, X[0], Y[0]);
  // Each arch is traced by itself, and this one starts on the axis at the joint where the invert's
  // trace ended.
  X.assign(1, sg * g.B * s), Y.assign(1, g.r * s);
  const float vs = value(g.t2), rs = g.R2 + vs * f;
  for (int i = 0; i <= n; ++i) {
    const float phi = kPi / 2 - g.a2 + float(i) * g.a2 / float(n);
    X.push_back(sg * (rs * std::sin(phi) - g.xs) * s), Y.push_back((g.ys - rs * std::cos(phi)) * s);
  }
  X.push_back(sg * g.D * s), Y.push_back(g.ys * s);
  Trace(*c, X, Y);
  // Entry 0 is the axis point, so the middle ordinate is one further on: entry 6 for n = 10.
  label(vs, X[size_t(1 + n / 2)], Y[size_t(1 + n / 2)]);
  X.assign(1, sg * g.R3 * std::sin(g.a3) * s), Y.assign(1, (g.yc + g.R3 * std::cos(g.a3)) * s);
  std::vector<float> told;
  for (int i = 0; i <= n; ++i) {
    // The crown's thickness runs linearly from the side's t2 at the springing to its own t3 at the
    // top, so the radius has to be computed at each node.
    const float phi = g.a3 - float(i) * g.a3 / float(n), v = value(g.t2 + float(i) * (g.t3 - g.t2) / float(n));
    const float rc = g.R3 + v * f;
    X.push_back(sg * rc * std::sin(phi) * s), Y.push_back((g.yc + rc * std::cos(phi)) * s);
    told.push_back(v);
  }
  Trace(*c, X, Y);
  // told has no entry for the starting point on the axis, so its first value belongs to X[1].
  label(told.front(), X[1], Y[1]);
  if (half) label(told.back(), X.back(), Y.back());
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
