// The flat-floor horseshoe's own drawings: its axis of the floor's line, the
// side arches and the crown, its faces, its sketch sizes and grouting, and
// each half of its result, deformation and seismic figures.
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


// Sizes in section coordinates, shared by the figures below. The floor's axis lies on y = 0 and
// the crown's centre on x = 0. xs, ys is the centre of the left side arch; the right one mirrors
// it at -xs. W is the half width at the springing, and ts, tc and t3 are the thicknesses at the
// foot, the springing and the vertex.
struct FlatShoe {
  float xs, ys, yc, Lf, W, H;
  float tf, kf, R2, a2, k2, R3, a3, k3, ts, tc, t3;  // angles in radians
};

FlatShoe FlatShoeOf(const CLiningHorseshoeFlat& w) {
  FlatShoe g;
  float x0 = 0;
  // Centre 1 is the side arch's and centre 0 the crown's. The crown's x goes into x0 and is
  // dropped, because the figures place the crown on the axis of symmetry.
  w.GetArcCentre(&g.xs, &g.ys, 1);
  w.GetArcCentre(&x0, &g.yc, 0);
  g.Lf = w.GetFloorHalfWidth(), g.H = w.GetTotalHeight();
  g.tf = w.m_fFloorThickness, g.kf = w.m_fFloorResistK;
  // The section keeps its angles in degrees. The trigonometry needs these radians, while drawing
  // calls that take degrees go back to m_fSideAngle and m_fCrownHalfAngle.
  g.R2 = w.m_fSideRadius, g.a2 = w.m_fSideAngle * kPi / 180, g.k2 = w.m_fSideResistK;
  g.R3 = w.m_fCrownRadius, g.a3 = w.m_fCrownHalfAngle * kPi / 180, g.k3 = w.m_fCrownResistK;
  g.ts = w.m_fSideFootThickness, g.tc = w.m_fCrownFootThickness, g.t3 = w.m_fCrownThickness;
  g.W = g.R3 * std::sin(g.a3);
  return g;
}

// One crossing or two count as a hit; the callers use just the first point.
bool Met(int found) { return found == 1 || found == 2; }

// A floor face, carried on to the left, meets the left side arch's face of the radius.
int FloorJoint(const FlatShoe& g, float y, float sideR, float& x, float& yOut) {
  float x2, y2;
  // The line starts at the middle of the floor and runs 20 half widths to the left. The arc is
  // limited to 180 to 270 degrees, its lower left quarter, so a crossing higher up on the same
  // circle is not taken for the foot.
  return JH_GetInterPoint_LineSection_Arc(0, y, -20 * g.Lf, y, g.xs, g.ys, sideR, kPi, 1.5f * kPi, x, yOut, x2, y2,
                                          0.00001f);
}

// The side arch's face meets the crown's face at the springing.
int SpringingJoint(const FlatShoe& g, float sideR, float crownR, float& x, float& y) {
  float x2, y2;
  // The side arch is searched from 162 to 270 degrees and the crown from 90 to 216. The windows
  // reach past the axis joint at 180 degrees, since faces set off by half a thickness cross away
  // from it when the arches share no tangent there.
  return JH_GetInterPoint_Arc_Arc(g.xs, g.ys, sideR, 2.8274333f, 4.712389f, 0, g.yc, crownR, 1.5707964f, 3.7699115f,
                                  x, y, x2, y2, 0.001f);
}

}  // namespace

// Draws the whole axis, both halves at once, either as polylines of the given width or as thin
// lines. The angles passed on are degrees, and lengths are scaled by m_fDrawScale at the call.
int CLiningHorseshoeFlat::DrawAxisLine(CBase_SGT* c, int wide, float width) const {
  if (!c) return -1;
  const FlatShoe g = FlatShoeOf(*this);
  const float s = m_fDrawScale, a2 = m_fSideAngle, a3 = m_fCrownHalfAngle;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  if (wide) c->Draw_Pline(-g.Lf * s, 0, g.Lf * s, 0, width, width, 1.0f);
  else c->Draw_Line(-g.Lf * s, 0, g.Lf * s, 0, 1.0f);
  auto arc = [&](float cx, float cy, float r, float from, float to) {
    if (wide) c->Draw_PArc(cx * s, cy * s, r * s, from, to, width, width);
    else c->Draw_Arc(cx * s, cy * s, r * s, from, to, 1.0f);
  };
  arc(g.xs, g.ys, g.R2, 180, 180 + a2);
  arc(-g.xs, g.ys, g.R2, -a2, 0);
  arc(0, g.yc, g.R3, 90 - a3, 90 + a3);
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoeFlat::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  const FlatShoe g = FlatShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  c->SetCurColor("8");
  DrawAxisLine(c, 0, 0);
  c->SetCurColor("7");
  for (int face : {1, 2}) {
    // Face 1 is the inner face and face 2 the outer. The floor's offset has the opposite sign to
    // the arches', since inward is up for the floor: with tf = 0.4, face 1 lies at y = 0.2 and
    // face 2 at y = -0.2.
    const float k = face == 1 ? -0.5f : 0.5f, y = -k * g.tf;
    float p1x, p1y, p2x, p2y;
    const bool met = Met(FloorJoint(g, y, g.R2 + k * g.ts, p1x, p1y)) &&
                     Met(SpringingJoint(g, g.R2 + k * g.tc, g.R3 + k * g.tc, p2x, p2y));
    // The nominal angles of the axis stand in for the trimmed ones. They are replaced together, so
    // one missing corner sends the whole face back to them.
    float foot = kPi + g.a2, spring = kPi, crown = kPi / 2 + g.a3;
    if (met) {
      foot = JH_GetAngle(g.xs, g.ys, p1x, p1y);
      // The same corner is seen from two centres, so each arch gets its own trimming angle for it.
      spring = JH_GetAngle(g.xs, g.ys, p2x, p2y);
      crown = JH_GetAngle(0, g.yc, p2x, p2y);
    } else {
      // Without the corner the floor's face runs to the side arch's face at its foot.
      const float r = g.R2 + k * g.ts;
      p1x = g.xs + r * std::cos(foot), p1y = g.ys + r * std::sin(foot);
    }
    c->Draw_Line(p1x * s, p1y * s, -p1x * s, p1y * s, 1.0f);
    // Both side arches, running from the foot's thickness to the springing's,
    // then the crown's right half and its left half, from the springing's to the vertex's.
    DrawSymmetricArcs(c, s, g.xs, g.ys, g.R2, 0, g.yc, g.R3, foot, spring, crown, g.ts, g.tc, g.t3, face);
  }
  // The members' bar areas belong to the figure of the results alone.
  if (m_nOutlineDrawn) {
    // Bar areas are stored two to a pair, and ResultPairOf turns a member into its pair; f picks
    // the first or second value.
    auto pair = [&](size_t member, int f) { return m_fMemberAs[2 * ResultPairOf(member) + size_t(f)]; };
    // The middle of the left side arch's axis, at 180 + a2/2 degrees about its centre. The right
    // arch, member 3, mirrors the point and the text's angle and shows the values of member 1.
    const float half2 = g.a2 / 2, midX = g.xs - g.R2 * std::cos(half2), midY = g.ys - g.R2 * std::sin(half2);
    DrawMemberValues(c, 0, pair(0, 0), pair(0, 1), 0, 0, 30, 0);
    DrawMemberValues(c, 1, pair(1, 0), pair(1, 1), midX, midY, h, m_fSideAngle / 2);
    DrawMemberValues(c, 2, pair(2, 0), pair(2, 1), 0, g.yc + g.R3, 30, 0);
    DrawMemberValues(c, 3, pair(1, 0), pair(1, 1), -midX, midY, h, -m_fSideAngle / 2);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningHorseshoeFlat::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  const float h = m_fTextHeight;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * h;
  c->m_fArrowWidth = 0.2f * h;
  // The base class's part of the sketch comes after the arrow sizes are set, so its load arrows
  // are drawn with them.
  CLiningSection::DrawSketch(c);
  shapepen::SketchSizes(*c, h);
  DrawOutline(c);
  const FlatShoe g = FlatShoeOf(*this);
  const float s = m_fDrawScale, a2 = m_fSideAngle, a3 = m_fCrownHalfAngle;
  float fix, fiy, cix, ciy, fox, foy, cox, coy;
  // Both foot points are taken at the height of the floor's top face, tf/2, so the dimension
  // between them is horizontal. The number handed over is the section's own ts, not the distance
  // between the points.
  const bool foot = Met(FloorJoint(g, g.tf / 2, g.R2 - g.ts / 2, fix, fiy)) &&
                    Met(FloorJoint(g, g.tf / 2, g.R2 + g.ts / 2, fox, foy));
  const bool spring = Met(SpringingJoint(g, g.R2 - g.tc / 2, g.R3 - g.tc / 2, cix, ciy)) &&
                      Met(SpringingJoint(g, g.R2 + g.tc / 2, g.R3 + g.tc / 2, cox, coy));
  c->SetCurColor("4");
  DrawLoadArrow(c, g.xs, g.ys, g.R2, 180 + a2 / 2, h, s, 0, 0, 0);
  // The arrow stands at the middle of the crown's left half: with a half angle of 80 degrees it
  // points at 130 degrees.
  DrawLoadArrow(c, 0, g.yc, g.R3, 90 + a3 / 2, h, s, 0, 0, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", a3);
  c->Draw_DimJiaoDu(0, g.yc * s, 90, 90 + a3, text, h / 2);
  std::snprintf(text, sizeof text, "%.1f", a2);
  c->Draw_DimJiaoDu(g.xs * s, g.ys * s, 180, 180 + a2, text, h / 2);
  DrawDimension(c, -g.Lf / 2 * s, g.tf / 2 * s, -g.Lf / 2 * s, -g.tf / 2 * s, g.tf, 2 * h, h, 1);
  DrawDimension(c, 0, (g.H - g.t3 / 2) * s, 0, (g.H + g.t3 / 2) * s, g.t3, 2 * h, h, 0);
  // These two sizes are left out when a corner was not met, because the points then hold no
  // position to measure from.
  if (foot) DrawDimension(c, fix * s, fiy * s, fox * s, foy * s, g.ts, 2 * h, h, 0);
  if (spring) DrawDimension(c, cix * s, ciy * s, cox * s, coy * s, g.tc, 2 * h, h, 0);
  c->Pop_ENV();
  c->Pop_ENV();
  return 0;
}

// The grouting arrows end on each member's own outer face: the floor's
// thickness on the crown and the side arches would set them off the faces of
// any lining whose thicknesses differ.
int CLiningHorseshoeFlat::DrawShapeLoads(CBase_SGT* c) const {
  const FlatShoe g = FlatShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const CLiningLoads& L = GetLoads();
  if (c) {
    DrawCrownGrouting(c, 0, g.yc, g.R3 + g.t3 / 2, m_fCrownHalfAngle, m_fCrownHalfAngle, 1);
  }
  const float p = L.m_fOtherGrout;
  // Below 0.001 no grouting is drawn on the floor and side arches; the crown's has its own call
  // above and is not affected.
  if (p < 0.001f || !c) return 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  // e is the arrows' length in section units, so p = 50 with a load scale of 2 gives 1.0. d turns
  // a spacing of three text heights back into section units: h = 5 and s = 50 give 0.3, which
  // draws as 15. The loop below needs d above zero to advance.
  const float e = p * m_fLoadScale / 100, y = -g.tf / 2 - e, d = 3 * h / s;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  c->Draw_Line(-g.Lf * s, y * s, g.Lf * s, y * s, 1.0f);
  for (float x = -g.Lf; x < g.Lf; x += d) c->DrawLineArrow(x * s, y * s, x * s, -g.tf / 2 * s);
  // The stepping rarely lands on the right end, so the last arrow is set there separately and the
  // row closes the load's line.
  c->DrawLineArrow(g.Lf * s, y * s, g.Lf * s, -g.tf / 2 * s);
  c->Draw_Text(0 - 2 * h, y * s + 1.5f * h, h, 0, text);
  GroutArcOnto(*c, -g.xs, g.ys, g.R2 + g.ts / 2, e, 360 - m_fSideAngle, 360, s);
  GroutArcOnto(*c, g.xs, g.ys, g.R2 + g.ts / 2, e, 180, 180 + m_fSideAngle, s);
  c->Pop_ENV();
  return 0;
}

// Draws one half as a single trace from the floor's middle to the crown's vertex. states holds
// floor, side arch and crown in turn, n + 1 nodes each and 6 values a node, so 18(n + 1) doubles
// must be there. A nonzero half means the left one.
int CLiningHorseshoeFlat::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  const FlatShoe g = FlatShoeOf(*this);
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
  std::vector<Label> labels;
  auto node = [&](const double* st, float k) { return NodeValue(kind, p.component, st, k, half); };
  auto overOrUnder = [&](double value, float px, float py, float ay) {
    labels.push_back({value, px - 2 * h, py >= ay ? py + 2 * h : py - 2 * h});
  };
  auto beside = [&](double value, float px, float py, float ax, float up) {
    labels.push_back({value, px >= ax ? px + h : px - 5 * h, py + up * h});
  };
  for (int i = 0; i <= n; ++i) {
    const double value = node(states + 6 * i, g.kf);
    // Outward is down for the floor, hence the minus sign. The value at the middle is labelled by
    // the left half alone, so that two halves drawn together do not write it twice.
    X.push_back(float(sg * i * g.Lf / n * s)), Y.push_back(float(-out * value * f * s));
    if ((i == 0 && half) || i == n) overOrUnder(value, X.back(), Y.back(), 0);
  }
  // The trace returns to the axis at the floor's end, which keeps the floor's ordinates apart from
  // the side arch's.
  X.push_back(float(sg * g.Lf * s)), Y.push_back(0);
  const double* side = states + 6 * (n + 1);
  for (int i = 0; i <= n; ++i) {
    // phi is measured from the downward vertical and grows from the foot to 90 degrees at the
    // springing: for a2 = 60 degrees and n = 2 it takes 30, 60 and 90.
    const double phi = kPi / 2 - g.a2 + double(i) * g.a2 / n, value = node(side + 6 * i, g.k2);
    const double rho = g.R2 + out * value * f;
    const float ax = float(sg * (g.R2 * std::sin(phi) - g.xs) * s);
    X.push_back(float(sg * (rho * std::sin(phi) - g.xs) * s)), Y.push_back(float((g.ys - rho * std::cos(phi)) * s));
    if (i == 0 || i == n) beside(value, X.back(), Y.back(), ax, -1);
  }
  X.push_back(float(sg * g.W * s)), Y.push_back(g.ys * s);
  const double* crown = states + 12 * (n + 1);
  for (int i = 0; i <= n; ++i) {
    // Here phi is measured from the upward vertical and falls from a3 at the springing to 0 at the
    // vertex, following the order of the nodes.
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

int CLiningHorseshoeFlat::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  const FlatShoe g = FlatShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const double f = GetMemberParams(4).scale, sg = half ? -1.0 : 1.0;
  std::vector<float> X, Y;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i <= n; ++i) {
      // No closing points are added in this figure, so point k of X and Y belongs to node k of
      // states, and LabelDeformedJoints receives arrays that match.
      const double* st = states + 6 * (j * (n + 1) + i);
      const double u = st[kU], v = st[kV];
      if (j == 0) {
        const double x = sg * i * g.Lf / n;
        X.push_back(float((x + sg * u * f) * s)), Y.push_back(float(-v * f * s));
        continue;
      }
      double phi, x, y, dx, dy;
      if (j == 1) {
        phi = kPi / 2 - g.a2 + double(i) * g.a2 / n;
        x = sg * (g.R2 * std::sin(phi) - g.xs), y = g.ys - g.R2 * std::cos(phi);
        // u acts along the member from foot to springing and v outward. At the springing, phi = 90
        // degrees, the right half moves by v to the right and u upward; sg mirrors x alone.
        dx = sg * (u * std::cos(phi) + v * std::sin(phi)) * f, dy = (u * std::sin(phi) - v * std::cos(phi)) * f;
      } else {
        phi = g.a3 - double(i) * g.a3 / n;
        x = sg * g.R3 * std::sin(phi), y = g.yc + g.R3 * std::cos(phi);
        // Along the crown u runs towards the vertex, so at phi = 0 the right half's point moves
        // left by u and up by v.
        dx = -sg * (u * std::cos(phi) - v * std::sin(phi)) * f, dy = (u * std::sin(phi) + v * std::cos(phi)) * f;
      }
      X.push_back(float((x + dx) * s)), Y.push_back(float((y + dy) * s));
    }
  Trace(*c, X, Y);
  LabelDeformedJoints(*c, states, n, X, Y, h, half);
  return 0;
}

int CLiningHorseshoeFlat::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  // The kind is checked before it indexes the stress and scale arrays. This method returns 1 on
  // each path, drawn or not.
  if (!c || n < 1 || kind < 0 || kind > 2) return 1;
  const FlatShoe g = FlatShoeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight, sk = m_fSeismicStress[kind];
  // With t = 0.4 and sk = 100, kinds 0 and 1 give 40 and kind 2 gives 0.16 * 100 / 4 = 4.
  auto value = [&](float t) { return kind == 2 ? t * t * sk / 4 : t * sk; };
  // The floor's own thickness does not set the scale.
  const float tmax = std::max({g.ts, g.tc, g.t3}), V = value(tmax);
  // A wave of no force leaves its band on the axis.
  const float f = tmax > 0.0001f && V != 0 ? g.Lf * m_fDiagScale[kind] / V : 1.0f;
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
    c->Draw_Text(x, y, h, 0, text);
  };
  const float vf = value(g.tf), w = -vf * f;
  c->Draw_Line(sg * g.Lf * s, 0, sg * g.Lf * s, w * s, 1.0f);
  c->Draw_Line(0, w * s, sg * g.Lf * s, w * s, 1.0f);
  label(vf, 0, w * s - h);
  // The first point lies on the axis, so X[1] is the foot's ordinate and X[n + 1] the springing's;
  // the labels below rely on these positions.
  std::vector<float> X(1, sg * g.Lf * s), Y(1, 0), told;
  for (int i = 0; i <= n; ++i) {
    // Thickness varies linearly along the arch: from ts = 0.5 to tc = 0.3 with n = 4, node 1 has
    // 0.45.
    const float phi = kPi / 2 - g.a2 + float(i) * g.a2 / float(n), v = value(g.ts + float(i) * (g.tc - g.ts) / float(n));
    const float rs = g.R2 + v * f;
    X.push_back(sg * (rs * std::sin(phi) - g.xs) * s), Y.push_back((g.ys - rs * std::cos(phi)) * s);
    told.push_back(v);
  }
  X.push_back(sg * g.W * s), Y.push_back(g.ys * s);
  Trace(*c, X, Y);
  label(told.front(), X[1], Y[1] - h);
  label(told.back(), X[size_t(n + 1)], Y[size_t(n + 1)] - h);
  // The crown is a separate trace that starts again on the axis at the springing, which keeps X[1]
  // as its first ordinate.
  X.assign(1, sg * g.R3 * std::sin(g.a3) * s), Y.assign(1, (g.yc + g.R3 * std::cos(g.a3)) * s);
  told.clear();
  for (int i = 0; i <= n; ++i) {
    const float phi = g.a3 - float(i) * g.a3 / float(n), v = value(g.tc + float(i) * (g.t3 - g.tc) / float(n));
    const float rc = g.R3 + v * f;
    X.push_back(sg * rc * std::sin(phi) * s), Y.push_back((g.yc + rc * std::cos(phi)) * s);
    told.push_back(v);
  }
  Trace(*c, X, Y);
  label(told.front(), X[1], Y[1] + h);
  if (half) label(told.back(), X.back(), Y.back() + h);
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
