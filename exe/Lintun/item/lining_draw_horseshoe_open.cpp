// The open horseshoe's own drawings: its sketch with sizes and grouting, the
// outline of the bar-area figure on its two supports, and its result, deformed
// and seismic figures drawn arch by arch from the chain's node states.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "item/LiningItem.h"
#include "item/LiningLoads.h"
#include "item/lining_draw_arches.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {

using namespace archdraw;

// The section's sizes in section coordinates (m), its angles in radians.
struct OpenHorseshoe {
  // Angles are kept twice: al and ph in radians for the trigonometry, alDeg and phDeg for drawing
  // calls that take degrees. csx, csy is the left side arch's centre, mirrored to -csx for the
  // right, and ccy the crown's height on x = 0. tF, tS and tC are the thicknesses at the foot, the
  // joint and the crown's top.
  float R, al, r, ph, tF, tS, tC;
  float alDeg, phDeg;
  float csx, csy, ccy, H;
};

OpenHorseshoe GeometryOf(const CLiningHorseshoeOpen& sh) {
  OpenHorseshoe g;
  g.R = sh.sideRadius, g.alDeg = sh.sideAngle, g.r = sh.crownRadius, g.phDeg = sh.crownHalfAngle;
  g.tF = sh.sideFootThickness, g.tS = sh.crownSpringThickness, g.tC = sh.crownTopThickness;
  g.al = g.alDeg * kRad, g.ph = g.phDeg * kRad;
  float x = 0, y = 0;
  // Centre 1 belongs to the side arch and centre 0 to the crown, whose x is read but not kept.
  sh.GetArcCentre(&x, &y, 1);
  g.csx = x, g.csy = y;
  sh.GetArcCentre(&x, &y, 0);
  g.ccy = y;
  g.H = sh.GetCrownHeight();
  return g;
}

// Axis points and outward normals: the side arch by θ (π/2 − α at the foot,
// π/2 at the joint), the crown by θ (φ at the joint, 0 at the crown), on the
// left half or, mirrored, the right.
Pt SideAxis(const OpenHorseshoe& g, float th, bool left) {
  // The angle is measured from the downward vertical, so at the joint the sine is 1 and the cosine
  // 0: with csx = 1 and R = 5 the left joint lies at x = -4, level with the centre.
  const float x = g.csx - g.R * std::sin(th), y = g.csy - g.R * std::cos(th);
  return {left ? x : -x, y};
}
Pt SideNormal(float th, bool left) { return {(left ? -1.0f : 1.0f) * std::sin(th), -std::cos(th)}; }
Pt CrownAxis(const OpenHorseshoe& g, float th, bool left) {
  return {(left ? -1.0f : 1.0f) * g.r * std::sin(th), g.ccy + g.r * std::cos(th)};
}
Pt CrownNormal(float th, bool left) { return {(left ? -1.0f : 1.0f) * std::sin(th), std::cos(th)}; }

}  // namespace

// Draws both side arches and the crown whichever half a figure shows. There is no floor line, as
// the section is open between its feet.
int CLiningHorseshoeOpen::DrawAxis(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  const OpenHorseshoe g = GeometryOf(*this);
  const float s = m_fDrawScale;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  auto arc = [&](float cx, float cy, float r, float a0, float a1) {
    if (polyline) c->Draw_PArc(cx * s, cy * s, r * s, a0, a1, width, width);
    else c->Draw_Arc(cx * s, cy * s, r * s, a0, a1, 1.0f);
  };
  arc(g.csx, g.csy, g.R, 180, 180 + g.alDeg);
  arc(-g.csx, g.csy, g.R, -g.alDeg, 0);
  arc(0, g.ccy, g.r, 90 - g.phDeg, 90 + g.phDeg);
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoeOpen::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  const OpenHorseshoe g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  c->SetCurColor("8");
  DrawAxis(c, 0, 0);
  c->SetCurColor("7");
  for (int face : {1, 2}) {
    // Both arches are set off by half the joint's thickness, because this offset is used just to
    // find where their faces cross; DrawSymmetricArcs receives the varying thicknesses.
    const float d = face == 1 ? -g.tS / 2 : g.tS / 2;
    float px, py, qx, qy;
    // If the faces do not cross within the search windows, the arches end at the axis joint: 180
    // degrees about the side centre and 90 + phDeg about the crown's.
    float sideTrim = kPi, crownTrim = kPi / 2 + g.ph;
    if (JH_GetInterPoint_Arc_Arc(g.csx, g.csy, g.R + d, 2.8274333f, 4.712389f, 0, g.ccy, g.r + d, 1.5707964f,
                                 3.7699115f, px, py, qx, qy, 0.001f) > 0) {
      // One crossing point gives two trimming angles, each about its own arch's centre, so the two
      // faces end in the same corner.
      sideTrim = JH_GetAngle(g.csx, g.csy, px, py);
      crownTrim = JH_GetAngle(0, g.ccy, px, py);
    }
    DrawSymmetricArcs(c, s, g.csx, g.csy, g.R, 0, g.ccy, g.r, kPi + g.al, sideTrim, crownTrim, g.tF, g.tS, g.tC, face);
  }
  const float ca = std::cos(g.al), sa = std::sin(g.al);
  // The foot is cut along the radius at 180 + alDeg degrees. With R = 5, tF = 0.4 and an angle of
  // 60 degrees, the outer corner lies 2.6 to the left of the centre and the inner one 2.4.
  const Pt outer{g.csx - (g.R + g.tF / 2) * ca, g.csy - (g.R + g.tF / 2) * sa},
      inner{g.csx - (g.R - g.tF / 2) * ca, g.csy - (g.R - g.tF / 2) * sa};
  DrawSupportSymbol(c, leftSupportKind, outer.x * s, outer.y * s, inner.x * s, inner.y * s, 0, h / 2, 2 * h);
  // The right support mirrors the left one's corners. A symmetric section takes the left kind here
  // too, so rightSupportKind has no effect then.
  DrawSupportSymbol(c, symmetric ? leftSupportKind : rightSupportKind, -outer.x * s, outer.y * s, -inner.x * s,
                    inner.y * s, 1, h / 2, 2 * h);
  // The values stand only in the figure of the member results, never in the sketch.
  if (m_nOutlineDrawn) {
    const float mx = g.csx - g.R * std::cos(g.al / 2), my = g.csy - g.R * std::sin(g.al / 2);
    DrawMemberValues(c, 1, m_fMemberAs[0], m_fMemberAs[1], mx, my, h, g.alDeg / 2);
    DrawMemberValues(c, 2, m_fMemberAs[2], m_fMemberAs[3], 0, g.ccy + g.r, 30.0f, 0);
    // Pair 0 serves both side arches of a symmetric section. Otherwise the right arch has pair 3,
    // which is entries 6 and 7 of m_fMemberAs.
    const size_t right = symmetric ? 0 : 3;
    DrawMemberValues(c, 3, m_fMemberAs[2 * right], m_fMemberAs[2 * right + 1], -mx, my, h, -g.alDeg / 2);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoeOpen::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  // Arrow heads in proportion to the texts, as every sketch has them, so short
  // load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * m_fTextHeight;
  c->m_fArrowWidth = 0.2f * m_fTextHeight;
  CLiningSection::DrawSketch(c);
  DxfDimStyle& dim = c->m_DimStyle;
  // dim refers to the canvas's own style, so the halving acts on the dimensions drawn from here
  // on, after the base class has drawn its part.
  dim[0] /= 2, dim[1] /= 2, dim[2] /= 2;
  DrawOutline(c);
  const OpenHorseshoe g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("4");
  DrawLoadArrow(c, g.csx, g.csy, g.R, 180 + g.alDeg / 2, h, s, 0, 1, 1);
  DrawLoadArrow(c, 0, g.ccy, g.r, 90 + g.phDeg / 2, h, s, 0, 0, 1);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", g.alDeg);
  // The angle's vertex is worked out on copies, since g.csx and g.csy must remain the arch's true
  // centre.
  float vx = g.csx, vy = g.csy;
  OffsetBeyondHalfHeight(vx, vy, g.R, 180 + g.alDeg / 2, 1);
  c->Draw_DimJiaoDu(vx * s, vy * s, 180, 180 + g.alDeg, text, h / 2);
  std::snprintf(text, sizeof text, "%.1f", g.phDeg);
  c->Draw_DimJiaoDu(0, g.ccy * s, 90, 90 + g.phDeg, text, h / 2);
  DrawDimension(c, 0, (g.H - g.tC / 2) * s, 0, (g.H + g.tC / 2) * s, g.tC, 2 * h, h, 0);
  const float ca = std::cos(g.al), sa = std::sin(g.al);
  // The foot's thickness is measured along the radius, between the same two corners that carry the
  // support symbol.
  DrawDimension(c, (g.csx - (g.R + g.tF / 2) * ca) * s, (g.csy - (g.R + g.tF / 2) * sa) * s,
                (g.csx - (g.R - g.tF / 2) * ca) * s, (g.csy - (g.R - g.tF / 2) * sa) * s, g.tF, 2 * h, h, 0);
  // The joint's direction about the crown's centre, counted from the positive x axis: a half angle
  // of 80 degrees gives 170. The thickness is measured along this crown radius, not between the
  // trimmed corners of the outline.
  const float j = kPi / 2 + g.ph;
  DrawDimension(c, (g.r - g.tS / 2) * std::cos(j) * s, (g.ccy + (g.r - g.tS / 2) * std::sin(j)) * s,
                (g.r + g.tS / 2) * std::cos(j) * s, (g.ccy + (g.r + g.tS / 2) * std::sin(j)) * s, g.tS, 2 * h, h, 0);
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoeOpen::DrawShapeLoads(CBase_SGT* c) const {
  const OpenHorseshoe g = GeometryOf(*this);
  DrawCrownGrouting(c, 0, g.ccy, g.r + g.tC / 2, g.phDeg, g.phDeg, 1);
  // GetLoads is reached only when there is an item; without one the crown's call above is all that
  // is made.
  if (!m_pItem) return 0;
  const float p = GetLoads().m_fOtherGrout;
  if (p < 0.001f || !c) return 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  // The arrows' length in section units, so it scales with the drawing: p = 50 and a load scale of
  // 2 give 1.0.
  const float L = p * m_fLoadScale / 100, s = m_fDrawScale, h = m_fTextHeight;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  // The arrows run from radius q inward to face, which takes the joint's thickness for the whole
  // side arch.
  const float face = g.R + g.tS / 2, q = face + L;
  auto arrows = [&](float cx, float from) {
    for (int i = 0; i <= 10; ++i) {
      // Eleven arrows split the arch into ten equal steps; an angle of 60 degrees puts them 6
      // degrees apart, with one at each end.
      const float a = (from + float(i) * g.alDeg / 10) * kRad;
      c->DrawLineArrow((cx + q * std::cos(a)) * s, (g.csy + q * std::sin(a)) * s, (cx + face * std::cos(a)) * s,
                       (g.csy + face * std::sin(a)) * s);
    }
  };
  c->Draw_Arc(-g.csx * s, g.csy * s, q * s, 360 - g.alDeg, 360, 1.0f);
  arrows(-g.csx, 360 - g.alDeg);
  c->Draw_Arc(g.csx * s, g.csy * s, q * s, 180, 180 + g.alDeg, 1.0f);
  arrows(g.csx, 180);
  const float a = (180 + g.alDeg / 2) * kRad;
  // The value is written once, at the middle of the left arch; the right arch carries the same
  // load without a text.
  c->Draw_Text((g.csx + q * std::cos(a)) * s - 3 * h, (g.csy + q * std::sin(a)) * s, h, 0, text);
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoeOpen::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* X, int half) const {
  // A section that is not symmetric has states for both halves, in a longer chain with its own
  // order, so it must not be read by the code below.
  if (!IsSymmetric()) return DrawResultDiagramFull(c, kind, n, X, half);
  if (!c || !X || n < 1) return -1;
  const OpenHorseshoe g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const bool left = half != 0;
  c->SetCurColor("7");
  DrawAxis(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams mp = GetMemberParams(kind);
  const float kd = float(mp.scale), sigma = mp.side ? 1.0f : -1.0f;
  // The right half is drawn from the same states as the left. For kinds 1 and 5 the value changes
  // sign under this mirroring; the other kinds keep theirs.
  const bool negate = !left && (kind == 1 || kind == 5);
  const DiagramValue side{mp.component, kind, negate, sideK}, crown{mp.component, kind, negate, crownK};
  for (int i = 0; i <= n; ++i) {
    const float th = kPi / 2 - g.al + float(i) * g.al / float(n);
    const Pt b = SideAxis(g, th, left);
    const float x = side(X + size_t(i) * kStateSize);
    const Pt p = Ordinate(b, SideNormal(th, left), sigma, kd, kind, x);
    // The pen starts on the axis at the foot, so the first line is the foot's ordinate itself and
    // the diagram is closed there.
    if (i == 0) c->MoveTo(b.x * s, b.y * s);
    c->LineTo(p.x * s, p.y * s);
    if (i == 0 || i == n) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s - h, h);
  }
  // Back to the axis at the joint before the crown begins, so the two arches' ordinates are not
  // joined directly.
  const Pt joint = SideAxis(g, kPi / 2, left);
  c->LineTo(joint.x * s, joint.y * s);
  for (int i = 0; i <= n; ++i) {
    const float th = g.ph - float(i) * g.ph / float(n);
    const Pt b = CrownAxis(g, th, left);
    // The crown's nodes follow the side arch's n + 1. The joint therefore appears twice, as the
    // last side node and the first crown node, and each has its own value and label.
    const float x = crown(X + size_t(n + 1 + i) * kStateSize);
    const Pt p = Ordinate(b, CrownNormal(th, left), sigma, kd, kind, x);
    c->LineTo(p.x * s, p.y * s);
    if (i == 0) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s + h, h);
    // The halves meet at the top, so the left one alone writes the value there.
    if (left && i == n) Label(*c, kind, x, p.x * s - 2 * h, p.y >= b.y ? p.y * s + 2 * h : p.y * s - 2 * h, h);
  }
  return 0;
}

// Reads a chain of four arches from the left foot to the right one: left side, left crown, right
// crown, right side, with n + 1 states each. For n = 10 the blocks start at states 0, 11, 22 and
// 33, and X must hold 44.
int CLiningHorseshoeOpen::DrawResultDiagramFull(CBase_SGT* c, int kind, int n, const double* X, int half) const {
  if (!c || !X || n < 1) return -1;
  const OpenHorseshoe g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const bool left = half != 0;
  c->SetCurColor("7");
  DrawAxis(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams mp = GetMemberParams(kind);
  const float kd = float(mp.scale), sigma = mp.side ? 1.0f : -1.0f;
  // The left resistances also serve the right half when the section is symmetric. Values are not
  // negated here, because the right half has states of its own.
  const bool own = left || symmetric;
  const DiagramValue side{mp.component, kind, false, own ? sideK : sideKRight},
      crown{mp.component, kind, false, own ? crownK : crownKRight};
  for (int i = 0; i <= n; ++i) {
    // On the right the chain descends from the joint to the foot, so the angle starts at 90
    // degrees and falls; the left half climbs the other way.
    const float th = left ? kPi / 2 - g.al + float(i) * g.al / float(n) : kPi / 2 - float(i) * g.al / float(n);
    const Pt b = SideAxis(g, th, left);
    const float x = side(X + size_t(left ? i : 3 * n + 3 + i) * kStateSize);
    const Pt p = Ordinate(b, SideNormal(th, left), sigma, kd, kind, x);
    if (i == 0) c->MoveTo(b.x * s, b.y * s);
    c->LineTo(p.x * s, p.y * s);
    if (i == 0 || i == n) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s - h, h);
    if (i == n) c->LineTo(b.x * s, b.y * s);
  }
  for (int i = 0; i <= n; ++i) {
    const float th = left ? g.ph - float(i) * g.ph / float(n) : float(i) * g.ph / float(n);
    const Pt b = CrownAxis(g, th, left);
    const float x = crown(X + size_t(left ? n + 1 + i : 2 * n + 2 + i) * kStateSize);
    const Pt p = Ordinate(b, CrownNormal(th, left), sigma, kd, kind, x);
    // The right half draws its side arch first and ends at the foot, while its crown starts at the
    // top. Without this move a line would cross the section; the left half simply goes on from the
    // joint.
    if (!left && i == 0) c->MoveTo(p.x * s, p.y * s);
    else c->LineTo(p.x * s, p.y * s);
    if (left && i == 0) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s + h, h);
    // The last crown node is the top on the left half and the joint on the right. Only the right
    // one then returns to the axis, as the left trace is continued by the right half from the top.
    if (i == n) {
      Label(*c, kind, x, p.x * s - 2 * h, p.y >= b.y ? p.y * s + 2 * h : p.y * s - 2 * h, h);
      if (!left) c->LineTo(b.x * s, b.y * s);
    }
  }
  return 0;
}

int CLiningHorseshoeOpen::DrawDeformation(CBase_SGT* c, int n, const double* X, int half) const {
  if (!IsSymmetric()) return DrawDeformedShapeFull(c, n, X, half);
  if (!c || !X || n < 1) return -1;
  const OpenHorseshoe g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const bool left = half != 0;
  c->SetCurColor("7");
  DrawAxis(c, 1, 0.2f * h);
  c->SetCurColor("3");
  // m mirrors the horizontal displacement alone; the vertical one is the same for both halves.
  const float q = float(GetMemberParams(4).scale), m = left ? 1.0f : -1.0f;
  for (int i = 0; i <= n; ++i) {
    const float th = kPi / 2 - g.al + float(i) * g.al / float(n);
    const double* Y = X + size_t(i) * kStateSize;
    const float u = float(Y[kU]), v = float(Y[kV]);
    const Pt b = SideAxis(g, th, left);
    // u acts along the arch towards the joint and v outward. At the joint, where th is 90 degrees,
    // the left point moves left by v and up by u.
    const Pt d{b.x + m * -(u * std::cos(th) + v * std::sin(th)) * q, b.y + (u * std::sin(th) - v * std::cos(th)) * q};
    if (i == 0) {
      c->MoveTo(d.x * s, d.y * s);
      DeformLabel(*c, Y, d.x >= b.x ? d.x * s + h : d.x * s - 5 * h, d.y * s, h);
    } else {
      c->LineTo(d.x * s, d.y * s);
    }
  }
  for (int i = 0; i <= n; ++i) {
    const float th = g.ph - float(i) * g.ph / float(n);
    const double* Y = X + size_t(n + 1 + i) * kStateSize;
    const float u = float(Y[kU]), v = float(Y[kV]);
    const Pt b = CrownAxis(g, th, left);
    // On the crown u runs towards the top, so at th = 0 the left point moves right by u and up by
    // v.
    const Pt d{b.x + m * (u * std::cos(th) - v * std::sin(th)) * q, b.y + (u * std::sin(th) + v * std::cos(th)) * q};
    c->LineTo(d.x * s, d.y * s);
    if (i == 0) DeformLabel(*c, Y, left ? d.x * s - 5 * h : d.x * s + h, d.y * s, h);
    if (left && i == n) DeformLabel(*c, Y, d.x * s - 5 * h, d.y * s - 2 * h, h);
  }
  return 0;
}

int CLiningHorseshoeOpen::DrawDeformedShapeFull(CBase_SGT* c, int n, const double* X, int half) const {
  if (!c || !X || n < 1) return -1;
  const OpenHorseshoe g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const bool left = half != 0;
  c->SetCurColor("7");
  DrawAxis(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const float q = float(GetMemberParams(4).scale);
  for (int i = 0; i <= n; ++i) {
    const float th = left ? kPi / 2 - g.al + float(i) * g.al / float(n) : kPi / 2 - float(i) * g.al / float(n);
    // The same block order as in DrawResultDiagramFull: state 0 onwards on the left, 3n + 3
    // onwards on the right.
    const double* Y = X + size_t(left ? i : 3 * n + 3 + i) * kStateSize;
    const float u = float(Y[kU]), v = float(Y[kV]), ct = std::cos(th), st = std::sin(th);
    const Pt b = SideAxis(g, th, left);
    // The right side arch runs from its joint down to its foot: along the
    // chain its tangent is (−cos θ, −sin θ), its outward normal (sin θ, −cos θ).
    const Pt d = left ? Pt{b.x - (u * ct + v * st) * q, b.y + (u * st - v * ct) * q}
                      : Pt{b.x + (-u * ct + v * st) * q, b.y - (u * st + v * ct) * q};
    if (i == 0) c->MoveTo(d.x * s, d.y * s);
    else c->LineTo(d.x * s, d.y * s);
    if (i == 0 || i == n) DeformLabel(*c, Y, d.x >= b.x ? d.x * s + h : d.x * s - 5 * h, d.y * s, h);
  }
  for (int i = 0; i <= n; ++i) {
    const float th = left ? g.ph - float(i) * g.ph / float(n) : float(i) * g.ph / float(n);
    const double* Y = X + size_t(left ? n + 1 + i : 2 * n + 2 + i) * kStateSize;
    const float u = float(Y[kU]), v = float(Y[kV]), ct = std::cos(th), st = std::sin(th);
    const Pt b = CrownAxis(g, th, left);
    // The right crown is passed from the top down to the joint, so u's direction there is (cos θ,
    // -sin θ), while v still points outward.
    const Pt d = left ? Pt{b.x + (u * ct - v * st) * q, b.y + (u * st + v * ct) * q}
                      : Pt{b.x + (u * ct + v * st) * q, b.y + (-u * st + v * ct) * q};
    // The right half's crown starts a new line at the top and writes the label there; the left
    // half leaves that point unlabelled. The joint's label comes from the side arch's loop in both
    // halves.
    if (!left && i == 0) {
      c->MoveTo(d.x * s, d.y * s);
      DeformLabel(*c, Y, d.x * s + h, d.y * s, h);
    } else {
      c->LineTo(d.x * s, d.y * s);
    }
  }
  return 0;
}

int CLiningHorseshoeOpen::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  if (!c || n < 1) return 1;
  const OpenHorseshoe g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  // A kind out of range is drawn as the nearest valid one, so -1 becomes 0 and 5 becomes 2, and
  // the array indexes below stay within 0 to 2.
  const int k = std::clamp(kind, 0, 2);
  const float tmax = std::max({g.tF, g.tS, g.tC}), ck = m_fSeismicStress[k];
  auto value = [&](float t) { return k == 2 ? t * t / 4 * ck : t * ck; };
  const float B = g.r * std::sin(g.ph);
  // Without a seismic value there is no band to scale: it lies on the axis.
  const float f = tmax > 0.0001f && value(tmax) != 0 ? B * m_fDiagScale[k] / value(tmax) : 1.0f;
  const bool left = half != 0;
  // For the right half the centre changes sign together with the direction, so one formula for p
  // serves both halves.
  const float sigma = left ? -1.0f : 1.0f, csx = left ? g.csx : -g.csx;
  c->Push_ENV();
  // DrawAxis covers the whole section, so the left half's call draws it and the right half adds
  // just its bands.
  if (left) {
    c->SetCurColor("7");
    DrawAxis(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  char text[32];
  const Pt foot = SideAxis(g, kPi / 2 - g.al, left);
  c->MoveTo(foot.x * s, foot.y * s);
  for (int i = 0; i <= n; ++i) {
    // Thickness runs linearly from foot to joint, and the crown's loop goes on from tS to tC, so
    // both bands have the same value at the joint.
    const float t = g.tF + float(i) * (g.tS - g.tF) / float(n), w = value(t);
    const float th = kPi / 2 - g.al + float(i) * g.al / float(n);
    const Pt p{csx + sigma * (g.R + w * f) * std::sin(th), g.csy - (g.R + w * f) * std::cos(th)};
    c->LineTo(p.x * s, p.y * s);
    if (i == 0 || i == n) {
      std::snprintf(text, sizeof text, "%.2f", w);
      c->Draw_Text(p.x * s, p.y * s - h, h, 0, text);
    }
  }
  const Pt joint = SideAxis(g, kPi / 2, left);
  // The side band closes on the axis at the joint, and the crown's band sets out from the same
  // point.
  c->LineTo(joint.x * s, joint.y * s);
  c->MoveTo(joint.x * s, joint.y * s);
  for (int i = 0; i <= n; ++i) {
    const float t = g.tS + float(i) * (g.tC - g.tS) / float(n), w = value(t);
    const float th = g.ph - float(i) * g.ph / float(n);
    const Pt p{sigma * (g.r + w * f) * std::sin(th), g.ccy + (g.r + w * f) * std::cos(th)};
    c->LineTo(p.x * s, p.y * s);
    if (i == 0 || (left && i == n)) {
      std::snprintf(text, sizeof text, "%.2f", w);
      c->Draw_Text(p.x * s, p.y * s + h, h, 0, text);
    }
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
