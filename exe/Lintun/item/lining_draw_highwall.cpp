// The high-wall arch's own drawings: its sketch with sizes and grouting, the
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

// The arch's sizes in section coordinates (m) and its angles in radians.
struct HighWall {
  float R1, a1, R2, a2, hF, hS, hC;  // a1, a2 in radians
  // The same two angles in degrees, kept because the arc and angle-dimension calls are given
  // degrees while the trigonometry here needs radians.
  float a1Deg, a2Deg;
  // Lengths derived by GeometryOf: x0 and y0 are the side arch's run and rise, w the half span at
  // the springing, H the height of the crown's axis. The side centres stand at (xs, 0) and (-xs,
  // 0), the crown's at (0, yc).
  float x0, y0, w, H, xs, yc;
};

// The origin is on the centre line at foot level, and the centres are derived so that the side's
// axis ends where the crown's begins. With R1 = 10, a1 = 30°, R2 = 5 and a2 = 90°, y0 = 5, x0 =
// 1.34, w = 5, H = 10, xs = 3.66 and yc = 5; the left foot is then at xs - R1 = -6.34, which is
// -(x0 + w).
HighWall GeometryOf(const CLiningHighWallArch& sh) {
  HighWall g;
  g.R1 = sh.m_fSideRadius, g.a1Deg = sh.m_fSideAngle, g.R2 = sh.m_fCrownRadius, g.a2Deg = sh.m_fCrownHalfAngle;
  g.hF = sh.m_fFootThickness, g.hS = sh.m_fSpringingThickness, g.hC = sh.m_fCrownThickness;
  g.a1 = g.a1Deg * kRad, g.a2 = g.a2Deg * kRad;
  g.y0 = g.R1 * std::sin(g.a1);
  g.x0 = g.R1 * (1 - std::cos(g.a1));
  g.w = g.R2 * std::sin(g.a2);
  g.H = g.y0 + g.R2 * (1 - std::cos(g.a2));
  g.xs = g.R1 * std::cos(g.a1) - g.w;
  g.yc = g.y0 - g.R2 * std::cos(g.a2);
  return g;
}

// Axis points and outward normals: the side arch by θ (π/2 at the foot), the
// crown by ψ (0 at the crown), on the left half or, mirrored, the right.
Pt SideAxis(const HighWall& g, float th, bool left) {
  // At θ = π/2 the point is the foot (xs - R1, 0); at θ = π/2 - a1 it is (-w, y0), where the
  // crown's axis ends at ψ = a2, so both arches share the springing.
  return left ? Pt{g.xs - g.R1 * std::sin(th), g.R1 * std::cos(th)} : Pt{-g.xs + g.R1 * std::sin(th), g.R1 * std::cos(th)};
}
// A unit vector from the side's centre through the axis point. At the springing it equals the
// crown's normal only when a1 + a2 = 90°; with other angles the axis has a kink there.
Pt SideNormal(float th, bool left) { return {left ? -std::sin(th) : std::sin(th), std::cos(th)}; }
Pt CrownAxis(const HighWall& g, float ps, bool left) {
  return {(left ? -1.0f : 1.0f) * g.R2 * std::sin(ps), g.yc + g.R2 * std::cos(ps)};
}
Pt CrownNormal(float ps, bool left) { return {(left ? -1.0f : 1.0f) * std::sin(ps), std::cos(ps)}; }

}  // namespace

// Angles are in degrees, anticlockwise from the x axis, so the left foot lies at 180° and the
// right one at 0°. A nonzero polyline draws the arcs with the given width; otherwise width is
// ignored. Returns -1 without a context.
int CLiningHighWallArch::DrawCentreLine(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  const HighWall g = GeometryOf(*this);
  const float s = m_fDrawScale;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  auto arc = [&](float cx, float cy, float r, float a0, float a1) {
    if (polyline) c->Draw_PArc(cx * s, cy * s, r * s, a0, a1, width, width);
    else c->Draw_Arc(cx * s, cy * s, r * s, a0, a1, 1.0f);
  };
  arc(g.xs, 0, g.R1, 180 - g.a1Deg, 180);
  arc(-g.xs, 0, g.R1, 0, g.a1Deg);
  arc(0, g.yc, g.R2, 90 - g.a2Deg, 90 + g.a2Deg);
  c->Pop_ENV();
  return 0;
}

int CLiningHighWallArch::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  const HighWall g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  c->SetCurColor("8");
  DrawCentreLine(c, 0, 0);
  c->SetCurColor("7");
  for (int face : {1, 2}) {
    // Face 1 is the inner face, face 2 the outer. Half the springing thickness suits the junction
    // alone; the foot and crown thicknesses go to DrawSymmetricArcs separately.
    const float d = face == 1 ? -g.hS / 2 : g.hS / 2;
    float px, py, qx, qy;
    // The axis's own springing angles, seen from the side's and the crown's centre. They stay in
    // force when the face circles do not cross within the upper left quadrant.
    float sideJunction = kPi - g.a1, crownJunction = kPi / 2 + g.a2;
    // The offset faces share the axis's springing ray only when a1 + a2 = 90°. Otherwise they
    // cross elsewhere, so the junction is found for each face and turned into one angle about each
    // centre; without this the side and crown faces would stop short of each other or overrun.
    if (JH_GetInterPoint_Arc_Arc(g.xs, 0, g.R1 + d, kPi / 2, kPi, 0, g.yc, g.R2 + d, kPi / 2, kPi, px, py, qx, qy,
                                 0.001f) > 0) {
      sideJunction = JH_GetAngle(g.xs, 0, px, py);
      crownJunction = JH_GetAngle(0, g.yc, px, py);
    }
    DrawSymmetricArcs(c, s, g.xs, 0, g.R1, 0, g.yc, g.R2, kPi, sideJunction, crownJunction, g.hF, g.hS, g.hC, face);
  }
  // The side's radius is horizontal at the foot, so the foot thickness is laid off along x alone.
  // With the foot axis at -6.34 and hF = 0.5, outer is -6.59 and inner -6.09; the right foot uses
  // the same values negated.
  const float outer = g.xs - g.R1 - g.hF / 2, inner = g.xs - g.R1 + g.hF / 2;
  DrawSupportSymbol(c, m_nLeftSupport, outer * s, 0, inner * s, 0, 0, h / 2, 2 * h);
  DrawSupportSymbol(c, IsShapeSymmetric() ? m_nLeftSupport : m_nRightSupport, -outer * s, 0, -inner * s, 0, 1, h / 2,
                    2 * h);
  // The values stand only in the figure of the member results, never in the sketch.
  if (m_nOutlineDrawn) {
    // The side's values stand a third of its angle above the foot: for a1 = 30° that is 10° up.
    // The right side takes the mirrored x and the opposite text angle.
    const float third = g.a1 / 3, thirdDeg = g.a1Deg / 3;
    const float sx = g.xs - g.R1 * std::cos(third), sy = g.R1 * std::sin(third);
    DrawMemberValues(c, 1, m_fMemberAs[0], m_fMemberAs[1], sx, sy, h, thirdDeg);
    DrawMemberValues(c, 2, m_fMemberAs[2], m_fMemberAs[3], 0, g.yc + g.R2, 30.0f, 0);
    // An unsymmetric shape has its right side's bar areas in entries 6 and 7; a symmetric one
    // repeats the left side's entries 0 and 1.
    const size_t right = IsShapeSymmetric() ? 0 : 3;
    DrawMemberValues(c, 3, m_fMemberAs[2 * right], m_fMemberAs[2 * right + 1], -sx, sy, h, -thirdDeg);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningHighWallArch::DrawSketch(CBase_SGT* c) const {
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
  // dim refers to the context's own style, so the halved sizes reach the dimension calls further
  // down.
  dim[0] /= 2, dim[1] /= 2, dim[2] /= 2;
  DrawOutline(c);
  const HighWall g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("4");
  // Each radius arrow stands at the middle of its arch's angle, for the side at 165° when a1 is
  // 30°, with the crown's on the left half too.
  DrawLoadArrow(c, g.xs, 0, g.R1, 180 - g.a1Deg / 2, h, s, 0, 0, 1);
  DrawLoadArrow(c, 0, g.yc, g.R2, 90 + g.a2Deg / 2, h, s, 0, 0, 1);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", g.a1Deg);
  c->Draw_DimJiaoDu(g.xs * s, 0, 180 - g.a1Deg, 180, text, h / 2);
  std::snprintf(text, sizeof text, "%.1f", g.a2Deg);
  c->Draw_DimJiaoDu(0, g.yc * s, 90, 90 + g.a2Deg, text, h / 2);
  // The crown's thickness is measured vertically, half of it on each side of the axis height H.
  DrawDimension(c, 0, (g.H - g.hC / 2) * s, 0, (g.H + g.hC / 2) * s, g.hC, 2 * h, h, 0);
  DrawDimension(c, (g.xs - g.R1 - g.hF / 2) * s, 0, (g.xs - g.R1 + g.hF / 2) * s, 0, g.hF, 2 * h, h, 1);
  const float ca = std::cos(g.a1), sa = std::sin(g.a1);
  // The springing thickness is laid off along the side arch's radius at angle a1, not along the
  // crown's, so both end points lie on one ray from (xs, 0).
  DrawDimension(c, (g.xs - ca * (g.R1 + g.hS / 2)) * s, sa * (g.R1 + g.hS / 2) * s,
                (g.xs - ca * (g.R1 - g.hS / 2)) * s, sa * (g.R1 - g.hS / 2) * s, g.hS, 2 * h, h, 1);
  c->Pop_ENV();
  return 0;
}

int CLiningHighWallArch::DrawShapeLoads(CBase_SGT* c) const {
  const HighWall g = GeometryOf(*this);
  // The grouting bears on the outer face, hence the crown radius plus half the crown thickness.
  DrawCrownGrouting(c, 0, g.yc, g.R2 + g.hC / 2, g.a2Deg, g.a2Deg, 1);
  // Without an owning item, or with a pressure below 0.001, the figure ends with the crown's
  // grouting and still returns 0.
  if (!m_pItem) return 0;
  const float p = GetLoads().m_fOtherGrout;
  if (p < 0.001f || !c) return 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  // The pressure becomes a length in section metres before the drawing scale is applied: p = 50
  // with a load scale of 2 gives arrows 1 m long.
  const float d = p * m_fLoadScale / 100, s = m_fDrawScale, h = m_fTextHeight;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  // ro is the loaded face, taken with the foot thickness over the whole side even where the
  // springing thickness differs; q is the radius of the load line outside it.
  const float ro = g.R1 + g.hF / 2, q = ro + d;
  c->Draw_Arc(-g.xs * s, 0, q * s, 0, g.a1Deg, 1.0f);
  // Six arrows at equal steps from foot to springing, at 0°, 6°, up to 30° for a1 = 30°, each
  // running from the load line in to the face.
  for (int k = 0; k <= 5; ++k) {
    const float t = float(k) * g.a1 / 5;
    c->DrawLineArrow((-g.xs + q * std::cos(t)) * s, q * std::sin(t) * s, (-g.xs + ro * std::cos(t)) * s,
                     ro * std::sin(t) * s);
  }
  // One text serves both sides. It stands at mid-height of the left load line, moved right by one
  // text height.
  c->Draw_Text((g.xs - q * std::cos(g.a1 / 2)) * s + h, q * std::sin(g.a1 / 2) * s, h, 0, text);
  c->Draw_Arc(g.xs * s, 0, q * s, 180 - g.a1Deg, 180, 1.0f);
  for (int k = 0; k <= 5; ++k) {
    // On the left the angle starts at the springing, π - a1, and ends at the foot, π, so the
    // cosine is negative and the points fall left of the centre.
    const float t = kPi - g.a1 + float(k) * g.a1 / 5;
    c->DrawLineArrow((g.xs + q * std::cos(t)) * s, q * std::sin(t) * s, (g.xs + ro * std::cos(t)) * s,
                     ro * std::sin(t) * s);
  }
  c->Pop_ENV();
  return 0;
}

// X holds the half chain from foot to crown: side nodes 0 to n, then crown nodes n + 1 to 2n + 1,
// so the springing occurs twice. For n = 10 the crown starts at node 11. Both halves read these
// same states, and half chooses the side on which they are drawn.
int CLiningHighWallArch::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* X, int half) const {
  if (!IsSymmetric()) return DrawResultDiagramFull(c, kind, n, X, half);
  if (!c || !X || n < 1) return -1;
  const HighWall g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const bool left = half != 0;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams mp = GetMemberParams(kind);
  const float kd = float(mp.scale), sigma = mp.side ? 1.0f : -1.0f;
  // The right half reuses the left half's states, so kinds 1 and 5 must change sign there; the
  // other kinds keep theirs.
  const bool negate = !left && (kind == 1 || kind == 5);
  const DiagramValue side{mp.component, kind, negate, m_fSideK}, crown{mp.component, kind, negate, m_fCrownK};
  for (int i = 0; i <= n; ++i) {
    const float th = kPi / 2 - float(i) * g.a1 / float(n);
    const Pt b = SideAxis(g, th, left);
    const float x = side(X + size_t(i) * kStateSize);
    const Pt p = Ordinate(b, SideNormal(th, left), sigma, kd, kind, x);
    // Starting on the axis makes the first segment the ordinate at the foot, which closes the band
    // there.
    if (i == 0) c->MoveTo(b.x * s, b.y * s);
    c->LineTo(p.x * s, p.y * s);
    // The text goes to the side of the axis on which the ordinate falls: one text height to the
    // right, or five to the left to leave room for the number.
    if (i == 0 || i == n) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s - h, h);
  }
  // Back to the axis at the springing, which closes the side's band before the crown's values
  // begin on the crown's own normal.
  const Pt spring = SideAxis(g, kPi / 2 - g.a1, left);
  c->LineTo(spring.x * s, spring.y * s);
  for (int i = 0; i <= n; ++i) {
    const float ps = g.a2 - float(i) * g.a2 / float(n);
    const Pt b = CrownAxis(g, ps, left);
    const float x = crown(X + size_t(n + 1 + i) * kStateSize);
    const Pt p = Ordinate(b, CrownNormal(ps, left), sigma, kd, kind, x);
    c->LineTo(p.x * s, p.y * s);
    if (i == 0) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s + h, h);
    // Both halves end at the crown, so the left one alone writes its value, above or below the
    // axis as the ordinate lies.
    if (left && i == n) Label(*c, kind, x, p.x * s - 2 * h, p.y >= b.y ? p.y * s + 2 * h : p.y * s - 2 * h, h);
  }
  return 0;
}

// The whole chain runs from the left foot over the crown to the right foot in four arches of n + 1
// nodes. For n = 10 they start at nodes 0, 11, 22 and 33: left side, left crown, right crown,
// right side. The right half has states of its own, so no kind changes sign.
int CLiningHighWallArch::DrawResultDiagramFull(CBase_SGT* c, int kind, int n, const double* X, int half) const {
  if (!c || !X || n < 1) return -1;
  if (half) {
    // The left half is drawn as the half chain's own left half: its nodes lead the whole chain.
    const HighWall g = GeometryOf(*this);
    const float s = m_fDrawScale, h = m_fTextHeight;
    c->SetCurColor("7");
    DrawCentreLine(c, 1, 0.2f * h);
    c->SetCurColor("3");
    const MemberParams mp = GetMemberParams(kind);
    const float kd = float(mp.scale), sigma = mp.side ? 1.0f : -1.0f;
    const DiagramValue side{mp.component, kind, false, m_fSideK}, crown{mp.component, kind, false, m_fCrownK};
    for (int i = 0; i <= n; ++i) {
      const float th = kPi / 2 - float(i) * g.a1 / float(n);
      const Pt b = SideAxis(g, th, true);
      const float x = side(X + size_t(i) * kStateSize);
      const Pt p = Ordinate(b, SideNormal(th, true), sigma, kd, kind, x);
      if (i == 0) c->MoveTo(b.x * s, b.y * s);
      c->LineTo(p.x * s, p.y * s);
      if (i == 0 || i == n) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s - h, h);
    }
    const Pt spring = SideAxis(g, kPi / 2 - g.a1, true);
    c->LineTo(spring.x * s, spring.y * s);
    for (int i = 0; i <= n; ++i) {
      const float ps = g.a2 - float(i) * g.a2 / float(n);
      const Pt b = CrownAxis(g, ps, true);
      const float x = crown(X + size_t(n + 1 + i) * kStateSize);
      const Pt p = Ordinate(b, CrownNormal(ps, true), sigma, kd, kind, x);
      c->LineTo(p.x * s, p.y * s);
      if (i == 0) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s + h, h);
      if (i == n) Label(*c, kind, x, p.x * s - 2 * h, p.y >= b.y ? p.y * s + 2 * h : p.y * s - 2 * h, h);
    }
    return 0;
  }
  const HighWall g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams mp = GetMemberParams(kind);
  const float kd = float(mp.scale), sigma = mp.side ? 1.0f : -1.0f;
  // The chain can be unsymmetric while the shape is not; the right arches then take the left
  // arches' resistance coefficients.
  const bool sym = IsShapeSymmetric() != 0;
  const DiagramValue side{mp.component, kind, false, sym ? m_fSideK : m_fRightSideK},
      crown{mp.component, kind, false, sym ? m_fCrownK : m_fRightCrownK};
  // The right side is drawn before the right crown although it comes last in the chain. Its nodes
  // run downwards, so θ grows from π/2 - a1 at the springing to π/2 at the foot.
  for (int i = 0; i <= n; ++i) {
    const float th = kPi / 2 - g.a1 + float(i) * g.a1 / float(n);
    const Pt b = SideAxis(g, th, false);
    const float x = side(X + size_t(3 * n + 3 + i) * kStateSize);
    const Pt p = Ordinate(b, SideNormal(th, false), sigma, kd, kind, x);
    if (i == 0) c->MoveTo(b.x * s, b.y * s);
    c->LineTo(p.x * s, p.y * s);
    if (i == 0 || i == n) Label(*c, kind, x, p.x >= b.x ? p.x * s + h : p.x * s - 5 * h, p.y * s - h, h);
  }
  const Pt foot = SideAxis(g, kPi / 2, false);
  c->LineTo(foot.x * s, foot.y * s);
  for (int i = 0; i <= n; ++i) {
    const float ps = float(i) * g.a2 / float(n);
    const Pt b = CrownAxis(g, ps, false);
    const float x = crown(X + size_t(2 * n + 2 + i) * kStateSize);
    const Pt p = Ordinate(b, CrownNormal(ps, false), sigma, kd, kind, x);
    // The line starts at the crown's ordinate rather than on the axis, where the left half ended,
    // and returns to the axis only at the springing.
    if (i == 0) c->MoveTo(p.x * s, p.y * s);
    else c->LineTo(p.x * s, p.y * s);
    if (i == n) {
      const Pt sp = CrownAxis(g, g.a2, false);
      c->LineTo(sp.x * s, sp.y * s);
      Label(*c, kind, x, p.x * s - 2 * h, p.y >= b.y ? p.y * s + 2 * h : p.y * s - 2 * h, h);
    }
  }
  return 0;
}

int CLiningHighWallArch::DrawDeformation(CBase_SGT* c, int n, const double* X, int half) const {
  if (!IsSymmetric()) return DrawDeformedShapeFull(c, n, X, half);
  if (!c || !X || n < 1) return -1;
  const HighWall g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const bool left = half != 0;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  // The displacements are magnified by the scale of kind 4.
  const float ku = float(GetMemberParams(4).scale);
  // The left half's displaced point; the right half is its mirror image.
  auto moved = [&](Pt b, Pt t, Pt e, const double* Y) {
    // u acts along the tangent, which runs from foot to crown, and v along the outward normal. At
    // the foot, with a scale of 100, u = 0.002 and v = 0.001 move the left point 0.2 up and 0.1
    // outwards; the mirrored right point moves 0.2 up and 0.1 the other way.
    const float u = float(Y[kU]), v = float(Y[kV]);
    Pt d{b.x + ku * (u * t.x + v * e.x), b.y + ku * (u * t.y + v * e.y)};
    if (!left) d.x = -d.x;
    return d;
  };
  for (int i = 0; i <= n; ++i) {
    const float th = kPi / 2 - float(i) * g.a1 / float(n);
    const double* Y = X + size_t(i) * kStateSize;
    // The point is computed on the left half whatever half is asked for, and moved mirrors it; b
    // below follows the half drawn and serves to place the label.
    const Pt d = moved(SideAxis(g, th, true), {std::cos(th), std::sin(th)}, SideNormal(th, true), Y);
    const Pt b = SideAxis(g, th, left);
    if (i == 0) {
      c->MoveTo(d.x * s, d.y * s);
      DeformLabel(*c, Y, d.x >= b.x ? d.x * s + h : d.x * s - 5 * h, d.y * s, h);
    } else {
      c->LineTo(d.x * s, d.y * s);
    }
  }
  for (int i = 0; i <= n; ++i) {
    const float ps = g.a2 - float(i) * g.a2 / float(n);
    const double* Y = X + size_t(n + 1 + i) * kStateSize;
    const Pt d = moved(CrownAxis(g, ps, true), {std::cos(ps), std::sin(ps)}, CrownNormal(ps, true), Y);
    c->LineTo(d.x * s, d.y * s);
    if (i == 0) DeformLabel(*c, Y, left ? d.x * s - 5 * h : d.x * s + h, d.y * s, h);
    if (left && i == n) DeformLabel(*c, Y, d.x * s - 5 * h, d.y * s - 2 * h, h);
  }
  return 0;
}

int CLiningHighWallArch::DrawDeformedShapeFull(CBase_SGT* c, int n, const double* X, int half) const {
  if (!c || !X || n < 1) return -1;
  const HighWall g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const bool left = half != 0;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const float ku = float(GetMemberParams(4).scale);
  auto moved = [&](Pt b, Pt t, Pt e, const double* Y) {
    const float u = float(Y[kU]), v = float(Y[kV]);
    return Pt{b.x + ku * (u * t.x + v * e.x), b.y + ku * (u * t.y + v * e.y)};
  };
  for (int i = 0; i <= n; ++i) {
    const float th = left ? kPi / 2 - float(i) * g.a1 / float(n) : kPi / 2 - g.a1 + float(i) * g.a1 / float(n);
    const double* Y = X + size_t(left ? i : 3 * n + 3 + i) * kStateSize;
    const Pt b = SideAxis(g, th, left);
    // On the right the tangent points down towards the foot, following the chain's direction, so u
    // keeps its sense across the crown, where both halves' tangents are (1, 0).
    const Pt t = left ? Pt{std::cos(th), std::sin(th)} : Pt{std::cos(th), -std::sin(th)};
    const Pt d = moved(b, t, SideNormal(th, left), Y);
    if (i == 0) c->MoveTo(d.x * s, d.y * s);
    else c->LineTo(d.x * s, d.y * s);
    if (i == 0 || i == n) DeformLabel(*c, Y, d.x >= b.x ? d.x * s + h : d.x * s - 5 * h, d.y * s, h);
  }
  for (int i = 0; i <= n; ++i) {
    const float ps = left ? g.a2 - float(i) * g.a2 / float(n) : float(i) * g.a2 / float(n);
    const double* Y = X + size_t(left ? n + 1 + i : 2 * n + 2 + i) * kStateSize;
    const Pt b = CrownAxis(g, ps, left);
    const Pt t = left ? Pt{std::cos(ps), std::sin(ps)} : Pt{std::cos(ps), -std::sin(ps)};
    const Pt d = moved(b, t, CrownNormal(ps, left), Y);
    // The right side has just ended at the foot, so the right crown needs a fresh start at its top
    // node. The left crown carries straight on from the springing.
    if (!left && i == 0) {
      c->MoveTo(d.x * s, d.y * s);
      DeformLabel(*c, Y, d.x * s + h, d.y * s, h);
    } else {
      c->LineTo(d.x * s, d.y * s);
    }
  }
  return 0;
}

int CLiningHighWallArch::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  if (!c || n < 1) return 1;
  const HighWall g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const float tmax = std::max({g.hF, g.hS, g.hC}), gk = m_fSeismicStress[std::clamp(kind, 0, 2)];
  // Kind 2 grows with the square of the thickness, the others linearly: a stress of 8 at t = 0.5
  // gives 0.5 for kind 2 and 4 otherwise.
  auto value = [&](float t) { return kind == 2 ? t * t * gk / 4 : t * gk; };
  // Scaled so that the thickest section's ordinate is the set fraction of the half span at the
  // foot, x0 + w: 6.34 m with a fraction of 0.1 gives 0.634 m. The next line replaces the quotient
  // with 1 where the divisor is zero or the thickness negligible.
  float d = (g.x0 + g.w) * m_fDiagScale[std::clamp(kind, 0, 2)] / value(tmax);
  if (tmax <= 0.0001f || value(tmax) == 0) d = 1;
  const bool left = half != 0;
  c->Push_ENV();
  // DrawCentreLine draws the whole axis, so one half is enough to bring it into the figure.
  if (left) {
    c->SetCurColor("7");
    DrawCentreLine(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  const float sigma = left ? -1.0f : 1.0f, xs = left ? g.xs : -g.xs;
  char text[32];
  // The band leaves the axis at the foot, as the other diagrams do.
  c->MoveTo((xs + sigma * g.R1) * s, 0);
  for (int i = 0; i <= n; ++i) {
    // The thickness runs linearly with the angle: from 0.6 at the foot to 0.4 at the springing
    // with n = 4, node 1 has 0.55.
    const float th = kPi / 2 - float(i) * g.a1 / float(n), t = g.hF + float(i) * (g.hS - g.hF) / float(n);
    const float r = g.R1 + d * value(t);
    const Pt p{xs + sigma * std::sin(th) * r, std::cos(th) * r};
    c->LineTo(p.x * s, p.y * s);
    if (i == 0 || i == n) {
      std::snprintf(text, sizeof text, "%.2f", value(t));
      c->Draw_Text(p.x * s, p.y * s + h, h, 0, text);
    }
  }
  const Pt spring{xs + sigma * g.R1 * std::sin(kPi / 2 - g.a1), g.R1 * std::cos(kPi / 2 - g.a1)};
  c->LineTo(spring.x * s, spring.y * s);
  c->MoveTo(spring.x * s, spring.y * s);
  for (int i = 0; i <= n; ++i) {
    // The crown begins with the thickness at which the side ended, so the springing's value,
    // already written there, is not written again.
    const float ps = g.a2 - float(i) * g.a2 / float(n), t = g.hS + float(i) * (g.hC - g.hS) / float(n);
    const float r = g.R2 + d * value(t);
    const Pt p{sigma * std::sin(ps) * r, g.yc + std::cos(ps) * r};
    c->LineTo(p.x * s, p.y * s);
    if (left && i == n) {
      std::snprintf(text, sizeof text, "%.2f", value(t));
      c->Draw_Text(p.x * s, p.y * s + h, h, 0, text);
    }
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
