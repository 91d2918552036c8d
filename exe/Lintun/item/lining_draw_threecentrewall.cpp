// The drawings of the three-centre arch on walls: its sketch with its own
// sizes and grouting, the outline with the members' bar areas, the result
// diagrams, the deformed axis and the seismic band, each half by its own arcs.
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

// The geometry values in the order ComputeGeometry hands them out.
enum GeometryValue {
  // These are indices into the arrays of 19 floats that ComputeGeometry fills, so a new entry
  // needs longer arrays in the methods here as well as a matching place there. The side arcs'
  // centres are those of the left half; the right half takes them with x negated.
  kInvertX, kInvertY, kSideInvertX, kSideInvertY, kCrownX, kCrownY, kSideCrownX, kSideCrownY,
  kInvertEndX, kInvertEndY, kFootX, kFootY, kTopX, kTopY, kCrownEndX, kCrownEndY, kApexX, kApexY, kSideCrownR
};

constexpr float kRadToDeg = 57.295776f;

float Rad(float deg) { return deg * kPi / 180; }

}  // namespace

// Angles are in degrees, counter-clockwise, with 270 pointing down. The invert's centre is at (0,
// Rb), which puts the axis's lowest point at the origin. With wide zero the given width is dropped
// and the line is drawn with width 0.
int CLiningThreeCentreWall::DrawAxisLine(CBase_SGT* c, int wide, float width) const {
  if (!c) return -1;
  float g[19];
  ComputeGeometry(g);
  const float s = m_fDrawScale, ab = m_fInvertHalfAngle, bb = m_fSideInvertAngle, at = m_fCrownHalfAngle,
              bt = m_fSideCrownAngle, Rb = m_fInvertRadius, Rt = m_fCrownRadius, rb = m_fSideInvertRadius,
              rt = g[kSideCrownR], W = m_fHalfWidth;
  if (!wide) width = 0;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->Draw_PArc(0, Rb * s, Rb * s, 270 - ab, 270 + ab, width, width);
  // With ab = 30 and bb = 40 the left side invert covers 200 to 240, the invert 240 to 300 and the
  // right side invert 300 to 340, so the arcs join without a gap.
  c->Draw_PArc(g[kSideInvertX] * s, g[kSideInvertY] * s, rb * s, 270 - ab - bb, 270 - ab, width, width);
  c->Draw_PArc(-g[kSideInvertX] * s, g[kSideInvertY] * s, rb * s, 270 + ab, 270 + ab + bb, width, width);
  c->Draw_Pline(-W * s, g[kFootY] * s, -W * s, g[kTopY] * s, width, width, 1.0f);
  c->Draw_Pline(W * s, g[kFootY] * s, W * s, g[kTopY] * s, width, width, 1.0f);
  // The crown mirrors this about 90: at = 40 and bt = 30 give 50 to 130 for the crown, 130 to 160
  // for the left side arc and 20 to 50 for the right.
  c->Draw_PArc(0, g[kCrownY] * s, Rt * s, 90 - at, 90 + at, width, width);
  c->Draw_PArc(g[kSideCrownX] * s, g[kSideCrownY] * s, rt * s, 90 + at, 90 + at + bt, width, width);
  c->Draw_PArc(-g[kSideCrownX] * s, g[kSideCrownY] * s, rt * s, 90 - at - bt, 90 - at, width, width);
  c->Pop_ENV();
  return 0;
}

// Draws one face, outer or inner, of one half, the left one when side is nonzero. The meeting
// points with the wall are found on the left in either case and mirrored by m on drawing. The
// order matters: the side invert fixes p1, the wall's face rises from there, and the side crown is
// then cut at p2.
int CLiningThreeCentreWall::DrawFaceLines(CBase_SGT* c, const float* g, int side, int outer) const {
  if (!c) return -1;
  const float s = m_fDrawScale, sigma = outer ? 1.0f : -1.0f, m = side ? 1.0f : -1.0f;
  const float ab = m_fInvertHalfAngle, bb = m_fSideInvertAngle, at = m_fCrownHalfAngle, bt = m_fSideCrownAngle;
  const float Rb = m_fInvertRadius, Rt = m_fCrownRadius, rb = m_fSideInvertRadius, rt = g[kSideCrownR];
  const float W = m_fHalfWidth, Hb = m_fBottomRise, Hw = m_fWallHeight, yw = g[kTopY];
  const float tb = m_fInvertThickness, tw = m_fWallThickness, ts = m_fSpringThickness, tc = m_fCrownThickness;
  const float bx = g[kSideInvertX], by = g[kSideInvertY], tx = g[kSideCrownX], ty = g[kSideCrownY];
  // Invert arc.
  if (side) c->Draw_Arc(0, Rb * s, (Rb + sigma * tb / 2) * s, 270 - ab, 270, 1.0f);
  else c->Draw_Arc(0, Rb * s, (Rb + sigma * tb / 2) * s, 270, 270 + ab, 1.0f);
  // Side invert arc, up to where it meets the wall's face (found on the left).
  const float rhoB = rb + sigma * tb / 2, xf = -W - sigma * tw / 2;
  float p1x = 0, p1y = 0, qx = 0, qy = 0;
  float footEnd = 270 - ab - bb;
  // Cuts the side invert's face with the vertical line of the wall's face, within the lower left
  // quadrant only (π to 3π/2). There a vertical line meets the arc once at most, so the second
  // point in qx, qy is not used.
  if (JH_GetInterPoint_LineSection_Arc(xf, Hb - 10 * tb, xf, yw, bx, by, rhoB, kPi, 4.712389f, p1x, p1y, qx, qy,
                                       1e-5f)) {
    // The angle comes in radians, while Draw_Arc is given degrees.
    footEnd = JH_GetAngle(bx, by, p1x, p1y) * kRadToDeg;
  } else {
    // The face does not reach the wall's: it ends at its own end and the
    // wall's face starts there.
    p1x = bx + rhoB * std::cos(Rad(footEnd));
    p1y = by + rhoB * std::sin(Rad(footEnd));
  }
  // A point at angle a on the left has its mirror at 540 - a on the right: an end at 200 becomes
  // 340, and the arc then runs upwards from 270 + ab as the drawing order needs.
  if (side) c->Draw_Arc(bx * s, by * s, rhoB * s, footEnd, 270 - ab, 1.0f);
  else c->Draw_Arc(-bx * s, by * s, rhoB * s, 270 + ab, 540 - footEnd, 1.0f);
  // Crown arc.
  if (side) c->Draw_Arc(0, g[kCrownY] * s, (Rt + sigma * tc / 2) * s, 90, 90 + at, 1.0f);
  else c->Draw_Arc(0, g[kCrownY] * s, (Rt + sigma * tc / 2) * s, 90 - at, 90, 1.0f);
  // Side crown arc, from the crown down to where it meets the wall's face.
  const float rhoT = rt + sigma * ts / 2;
  float p2x = 0, p2y = 0;
  float wallEnd = 90 + at + bt;
  // The line stands at p1x and not at the wall's nominal face, so the wall's face starts exactly
  // where the side invert's ended, even when that arc did not reach the wall. Here the upper left
  // quadrant is searched.
  if (JH_GetInterPoint_LineSection_Arc(p1x, p1y, p1x, Hb + 10 * Hw, tx, ty, rhoT, kPi / 2, kPi, p2x, p2y, qx, qy,
                                       1e-5f)) {
    wallEnd = JH_GetAngle(tx, ty, p2x, p2y) * kRadToDeg;
  } else {
    p2x = tx + rhoT * std::cos(Rad(wallEnd));
    p2y = ty + rhoT * std::sin(Rad(wallEnd));
  }
  const int face = outer ? 2 : 1;
  // The side crown tapers from tc at the crown to ts at the wall. Angles are passed in rising
  // order, so the left half starts at the crown and the right half at the wall, and the two
  // thicknesses change places with them.
  if (side)
    DrawArcMember(c, tx * s, ty * s, rt * s, Rad(90 + at), Rad(wallEnd), tc * s, ts * s, 10, face);
  else
    DrawArcMember(c, -tx * s, ty * s, rt * s, Rad(180 - wallEnd), Rad(90 - at), ts * s, tc * s, 10, face);
  // Wall face.
  c->Draw_Line(m * p1x * s, p1y * s, m * p2x * s, p2y * s, 1.0f);
  return 0;
}

// Relies on DrawSketch for the canvas check, the dimension style and the geometry in g. Colour 4
// set here stays in force until DrawSketch restores its environment. Radii and angles are told on
// the left half only.
int CLiningThreeCentreWall::DrawSketchDimensions(CBase_SGT* c, const float* g) const {
  const float s = m_fDrawScale, h = m_fTextHeight;
  const float ab = m_fInvertHalfAngle, bb = m_fSideInvertAngle, at = m_fCrownHalfAngle, bt = m_fSideCrownAngle;
  const float Rb = m_fInvertRadius, Rt = m_fCrownRadius, rb = m_fSideInvertRadius, rt = g[kSideCrownR];
  const float W = m_fHalfWidth, Hb = m_fBottomRise, Hw = m_fWallHeight, Ht = m_fTopRise, yw = g[kTopY],
              ya = g[kApexY];
  const float tb = m_fInvertThickness, tw = m_fWallThickness, ts = m_fSpringThickness, tc = m_fCrownThickness;
  const float bx = g[kSideInvertX], by = g[kSideInvertY], tx = g[kSideCrownX], ty = g[kSideCrownY],
              cy = g[kCrownY];
  char text[32];
  auto angle = [&](float x, float y, float from, float to, float value) {
    std::snprintf(text, sizeof text, "%.1f", value);
    c->Draw_DimJiaoDu(x * s, y * s, from, to, text, h / 2);
  };
  c->SetCurColor("4");
  DrawLoadArrow(c, 0, Rb, Rb, 270 - ab / 2, h, s, 0, 1, 1);
  float vx = 0, vy = Rb;
  OffsetBeyondHalfHeight(vx, vy, Rb, 270 - ab / 2, 1);
  angle(vx, vy, 270 - ab, 270, ab);
  DrawLoadArrow(c, bx, by, rb, 270 - ab - bb / 2, h, s, 0, 1, 1);
  vx = bx, vy = by;
  OffsetBeyondHalfHeight(vx, vy, rb, 270 - ab - bb / 2, 1);
  angle(vx, vy, 270 - ab - bb, 270 - ab, bb);
  // The invert's thickness is measured across the arc on the right half, at half of ab from the
  // vertical. With Rb = 5, tb = 0.4 and ab = 60 the outer point is (2.6, 0.497) and the inner one
  // (2.4, 0.843).
  const float half = Rad(ab / 2);
  DrawDimension(c, (Rb + tb / 2) * std::sin(half) * s, (Rb - (Rb + tb / 2) * std::cos(half)) * s,
                (Rb - tb / 2) * std::sin(half) * s, (Rb - (Rb - tb / 2) * std::cos(half)) * s, tb, 2 * h, h, 1);
  std::snprintf(text, sizeof text, "%.3f", W);
  // The text height is a size on the sheet, so it is divided by s before it is added to metres.
  // The bottom rise, wall height and top rise then stack on one line at xd, each starting where
  // the last one ended.
  const float yd = -tb / 2 - 5 * h / s, xd = -W - 5 * h / s;
  c->Draw_Dim_Points(-W * s, yd * s, 0, yd * s, text, 1, 1);
  std::snprintf(text, sizeof text, "%.3f", Hb);
  c->Draw_Dim_Points(xd * s, Hb * s, xd * s, 0, text, 0, 1);
  std::snprintf(text, sizeof text, "%.3f", Hw);
  c->Draw_Dim_Points(xd * s, yw * s, xd * s, Hb * s, text, 0, 1);
  std::snprintf(text, sizeof text, "%.3f", Ht);
  c->Draw_Dim_Points(xd * s, ya * s, xd * s, yw * s, text, 0, 1);
  DrawDimension(c, (-W - tw / 2) * s, (Hb + Hw / 2) * s, (-W + tw / 2) * s, (Hb + Hw / 2) * s, tw, 2 * h, h, 1);
  DrawLoadArrow(c, tx, ty, rt, 90 + at + bt / 2, h, s, 0, 0, 1);
  angle(tx, ty, 90 + at, 90 + at + bt, bt);
  DrawLoadArrow(c, 0, cy, Rt, 90 + at / 2, h, s, 0, 0, 1);
  angle(0, cy, 90, 90 + at, at);
  DrawDimension(c, 0, (ya - tc / 2) * s, 0, (ya + tc / 2) * s, tc, 2 * h, h, 1);
  // The thickness at the springing is measured on the right half, with the angle taken from the
  // vertical; subtracting tx moves the point to the mirrored centre.
  const float spring = Rad(at + bt);
  DrawDimension(c, ((rt + ts / 2) * std::sin(spring) - tx) * s, ((rt + ts / 2) * std::cos(spring) + ty) * s,
                ((rt - ts / 2) * std::sin(spring) - tx) * s, ((rt - ts / 2) * std::cos(spring) + ty) * s, ts, 2 * h, h,
                1);
  return 0;
}

// The base sketch comes before the dimension style is set, so that these sizes do not reach it. g
// is computed once here and passed on, but DrawOutline computes its own, as it is also usable
// alone.
int CLiningThreeCentreWall::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  float g[19];
  ComputeGeometry(g);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * m_fTextHeight;
  c->m_fArrowWidth = 0.2f * m_fTextHeight;
  CLiningSection::DrawSketch(c);
  // The dimensions the drawings size by the text height, at half that size here.
  const float h = m_fTextHeight;
  DxfDimStyle& d = c->m_DimStyle;
  // After the halving below, the text is h/2, the arrow 0.75·h long and h/4 wide. The extension
  // lines and gaps keep the values set here and are not halved.
  d.fTextSize = h;
  d.fArrowSize = 1.5f * h;
  d.fArrowWidth = h / 2;
  d.fExtBeyond = d.fExtOffset = h / 2;
  d.fTextGap = d.fTextClear = h / 4;
  d.fTextSize /= 2;
  d.fArrowSize /= 2;
  d.fArrowWidth /= 2;
  DrawOutline(c);
  DrawSketchDimensions(c, g);
  c->Pop_ENV();
  return 0;
}

int CLiningThreeCentreWall::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  c->SetCurColor("8");
  DrawAxisLine(c, 0, 1.0f);
  c->SetCurColor("7");
  float g[19];
  ComputeGeometry(g);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Left outer, left inner, right outer, right inner: each call draws its face from the invert up
  // to the crown.
  DrawFaceLines(c, g, 1, 1);
  DrawFaceLines(c, g, 1, 0);
  DrawFaceLines(c, g, 0, 1);
  DrawFaceLines(c, g, 0, 0);
  // The members' bar areas belong to the figure of the results, not to the sketch.
  if (m_nOutlineDrawn) {
    const float h = m_fTextHeight, W = m_fHalfWidth, Hb = m_fBottomRise, Hw = m_fWallHeight, yw = g[kTopY],
                ya = g[kApexY];
    // These angles point at the middle of the side arcs, measured from the vertical: 30 and 40
    // give phiB = 50. The labels are turned by them, with opposite signs left and right.
    const float phiB = m_fInvertHalfAngle + m_fSideInvertAngle / 2, phiT = m_fCrownHalfAngle + m_fSideCrownAngle / 2;
    // member selects the pair at 2·member in m_fMemberAs: 0 invert, 1 side invert, 2 wall, 3 side
    // crown, 4 crown. Five members fill eight labels, because the three side members appear on
    // both halves with the same areas. The positions are in metres.
    const struct {
      int code, member;
      float x, y, height, angle;
    } labels[] = {{0, 0, 0, 0, 30.0f, 0},       {0, 1, W, Hb, h, -phiB},  {1, 2, -W, Hb + Hw / 2, 30.0f, 0},
                  {2, 3, -W, yw, h, phiT},      {3, 4, 0, ya, 30.0f, 0},  {2, 3, W, yw, h, -phiT},
                  {1, 2, W, Hb + Hw / 2, 30.0f, 0}, {0, 1, -W, Hb, h, phiB}};
    for (const auto& l : labels)
      DrawMemberValues(c, l.code, m_fMemberAs[2 * l.member], m_fMemberAs[2 * l.member + 1], l.x, l.y, l.height,
                       l.angle);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningThreeCentreWall::DrawShapeLoads(CBase_SGT* c) const {
  float g[19];
  ComputeGeometry(g);
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const float s = m_fDrawScale, h = m_fTextHeight;
  const float ab = m_fInvertHalfAngle, bb = m_fSideInvertAngle, at = m_fCrownHalfAngle, bt = m_fSideCrownAngle;
  const float rt = g[kSideCrownR], tb = m_fInvertThickness, tw = m_fWallThickness, tc = m_fCrownThickness;
  const float W = m_fHalfWidth, Hb = m_fBottomRise, yw = g[kTopY];
  // The crown's own arc is grouted in any case; the side arcs join in only if the grout angle goes
  // beyond the crown's half angle.
  DrawCrownGrouting(c, 0, g[kCrownY], m_fCrownRadius + tc / 2, at, at, 1);
  if (L.m_fGroutAngle - at > 1e-5f) {
    // The two angles are the reaches to the left and right of the vertical, so a negative one
    // leaves out what the neighbouring arc covers. With at = 40 and bt = 30 the left arc gets 70
    // and -40, which is the stretch from 40 to 70 on the left.
    DrawCrownGrouting(c, g[kSideCrownX], g[kSideCrownY], rt + tc / 2, at + bt, -at, 0);
    DrawCrownGrouting(c, -g[kSideCrownX], g[kSideCrownY], rt + tc / 2, -at, at + bt, 0);
  }
  DrawOtherGrouting(c, 0, m_fInvertRadius, m_fInvertRadius + tb / 2, ab, ab, 1);
  DrawOtherGrouting(c, g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius + tb / 2, ab + bb, -ab, 0);
  DrawOtherGrouting(c, -g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius + tb / 2, -ab, ab + bb, 0);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const float p = L.m_fOtherGrout;
  if (p >= 0.001f) {
    // A grout of 50 at a load scale of 2 gives a band 1 m deep. Below 0.001 the walls get no band
    // at all.
    const float len = p * m_fLoadScale / 100, step = 3 * h / s;
    for (const float out : {1.0f, -1.0f}) {  // the right wall first
      const float face = out * (W + tw / 2), tail = face + out * len;
      c->Draw_Line(tail * s, Hb * s, tail * s, yw * s, 1.0f);
      // The arrow at the wall's top is drawn after the loop, which stops short of it, so the band
      // ends with an arrow whatever the spacing.
      for (float y = Hb; y < yw; y += step) c->DrawLineArrow(tail * s, y * s, face * s, y * s);
      c->DrawLineArrow(tail * s, yw * s, face * s, yw * s);
    }
  }
  c->Pop_ENV();
  return 0;
}

// states holds five members in the order invert, side invert, wall, side crown, crown, each with n
// + 1 nodes of kStateSize values. The calls below must keep this order, because each one continues
// the line of the one before.
int CLiningThreeCentreWall::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int side) const {
  if (!c || !states || n < 1) return -1;
  const float h = m_fTextHeight;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  float g[19];
  ComputeGeometry(g);
  const float ab = m_fInvertHalfAngle, bb = m_fSideInvertAngle, at = m_fCrownHalfAngle, bt = m_fSideCrownAngle;
  // m mirrors angles and centres: ab = 30 turns 270 - m·ab into 240 on the left and 300 on the
  // right.
  const float m = side ? 1.0f : -1.0f;
  const size_t node = size_t(n + 1) * kStateSize;
  // Starting at the wanted component lets the members step by whole states; node is one member's
  // length in doubles, so 2·node is the wall's first value.
  const double* x = states + p.component;
  const double f = p.scale;
  DrawArcValues(c, kind, n, x, 0, m_fInvertRadius, m_fInvertRadius, 270 - m * ab, 270, f, m_fInvertResistK, side,
                p.side, 2);
  DrawArcValues(c, kind, n, x + node, m * g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius, 270 - m * (ab + bb),
                270 - m * ab, f, m_fInvertResistK, side, p.side, 4);
  // The wall gets its half-width without m, since the side is passed along. It also uses its own
  // resistance factor, while both lower arcs share the invert's and both upper arcs the crown's.
  DrawStraightValues(c, kind, n, x + 2 * node, m_fHalfWidth, m_fBottomRise, m_fWallHeight, f, m_fWallResistK, side,
                     p.side, 0);
  DrawArcValues(c, kind, n, x + 3 * node, m * g[kSideCrownX], g[kSideCrownY], g[kSideCrownR], 90 + m * at,
                90 + m * (at + bt), f, m_fCrownResistK, side, p.side, 5);
  DrawArcValues(c, kind, n, x + 4 * node, 0, g[kCrownY], m_fCrownRadius, 90, 90 + m * at, f, m_fCrownResistK, side,
                p.side, 3);
  return EndDiagramLine();
}

int CLiningThreeCentreWall::DrawDeformation(CBase_SGT* c, int n, const double* states, int side) const {
  if (!c || !states || n < 1) return -1;
  const float h = m_fTextHeight;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  // The scale is that of kind 4 and serves both directions of the displacement, so the shape is
  // magnified without distortion.
  const double scale = GetMemberParams(4).scale;
  float g[19];
  ComputeGeometry(g);
  const float ab = m_fInvertHalfAngle, bb = m_fSideInvertAngle, at = m_fCrownHalfAngle, bt = m_fSideCrownAngle;
  const float m = side ? 1.0f : -1.0f;
  const size_t node = size_t(n + 1) * kStateSize;
  const double* x = states + kU;
  DrawArcDeformation(c, x, n, 0, m_fInvertRadius, m_fInvertRadius, 270 - m * ab, 270, scale, side, 2);
  DrawArcDeformation(c, x + node, n, m * g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius, 270 - m * (ab + bb),
                     270 - m * ab, scale, side, 4);
  // The wall runs on from the side invert's line and tells nothing.
  DrawStraightDeformation(c, x + 2 * node, n, m_fHalfWidth, m_fBottomRise, m_fWallHeight, scale, side, -1);
  DrawArcDeformation(c, x + 3 * node, n, m * g[kSideCrownX], g[kSideCrownY], g[kSideCrownR], 90 + m * at,
                     90 + m * (at + bt), scale, side, 5);
  DrawArcDeformation(c, x + 4 * node, n, 0, g[kCrownY], m_fCrownRadius, 90, 90 + m * at, scale, side, 3);
  return EndDiagramLine();
}

int CLiningThreeCentreWall::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int side) const {
  if (!c || n < 1) return 1;
  // A kind outside 0 to 2 is moved to the nearest one: -1 is drawn as 0 and 7 as 2.
  const int k = std::clamp(kind, 0, 2);
  // Kinds 0 and 1 grow with the thickness, kind 2 with a quarter of its square.
  auto value = [&](float t) { return k == 2 ? (t / 4) * t * m_fSeismicStress[2] : t * m_fSeismicStress[k]; };
  const float tb = m_fInvertThickness, tw = m_fWallThickness, ts = m_fSpringThickness, tc = m_fCrownThickness;
  float tmax = tb;
  for (float t : {tw, ts, tc}) tmax = std::max(tmax, t);
  const float W = m_fHalfWidth;
  float f = 1.0f;
  // f turns forces into metres so that the thickest member's band is W·m_fDiagScale[k] deep, and
  // the others stand in proportion to it. With hardly any thickness f stays 1.
  if (tmax > 0.0001f) f = W * m_fDiagScale[k] / value(tmax);
  // d is the x direction itself, -1 on the left, and so has the opposite sign to m in the methods
  // above. The angles further down are in radians from the vertical, not degrees from the x axis.
  const float d = side ? -1.0f : 1.0f, s = m_fDrawScale, h = m_fTextHeight;
  float g[19];
  ComputeGeometry(g);
  const float ab = Rad(m_fInvertHalfAngle), bb = Rad(m_fSideInvertAngle), at = Rad(m_fCrownHalfAngle),
              bt = Rad(m_fSideCrownAngle);
  const float Rb = m_fInvertRadius, rb = m_fSideInvertRadius, Rt = m_fCrownRadius, rt = g[kSideCrownR];
  const float Hb = m_fBottomRise, yw = g[kTopY], ya = g[kApexY];
  const float bx = d * -g[kSideInvertX], by = g[kSideInvertY], tx = d * -g[kSideCrownX], ty = g[kSideCrownY];
  char text[32];
  auto told = [&](float value, float x, float y, float angle) {
    std::snprintf(text, sizeof text, "%.2f", value);
    c->Draw_Text(x, y, h, angle, text);
  };
  c->Push_ENV();
  if (side) {
    c->SetCurColor("7");
    DrawAxisLine(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  const float vb = value(tb);
  for (int i = 0; i <= n; ++i) {
    // The invert starts at its lowest point, phi = 0, where the halves meet; that is why its
    // figure is written for the left half only.
    const float phi = float(i) * ab / float(n), rho = Rb + vb * f;
    const float x = d * rho * std::sin(phi) * s, y = (Rb - rho * std::cos(phi)) * s;
    if (i == 0) c->MoveTo(x, y);
    else c->LineTo(x, y);
    if (i == 0 && side) told(vb, x, y + h, 0);
  }
  for (int i = 0; i <= n; ++i) {
    // The side invert takes the invert's thickness, so vb serves both and the line runs on without
    // a step in depth.
    const float phi = ab + float(i) * bb / float(n), rho = rb + vb * f;
    c->LineTo((d * rho * std::sin(phi) + bx) * s, (by - rho * std::cos(phi)) * s);
  }
  // Back to the axis at the wall's foot; the wall's band is then drawn as three separate lines,
  // open towards the axis.
  c->LineTo(d * W * s, Hb * s);
  const float vw = value(tw), xv = d * W + d * vw * f;
  c->Draw_Line(d * W * s, Hb * s, xv * s, Hb * s, 1.0f);
  c->Draw_Line(xv * s, Hb * s, xv * s, yw * s, 1.0f);
  c->Draw_Line(d * W * s, yw * s, xv * s, yw * s, 1.0f);
  told(vw, xv * s - h, (Hb + yw) / 2 * s, 90);
  c->MoveTo(d * W * s, yw * s);
  for (int i = 0; i <= n; ++i) {
    // Thickness runs evenly from ts at the springing to tc at the crown, and the force is taken
    // anew at each node: ts = 0.5, tc = 0.3 and n = 10 give t = 0.4 at node 5. The band's depth
    // therefore changes along this arc.
    const float t = ts + (tc - ts) * float(i) / float(n), v = value(t);
    const float phi = (at + bt) - float(i) * bt / float(n), rho = rt + v * f;
    const float x = (d * rho * std::sin(phi) + tx) * s, y = (rho * std::cos(phi) + ty) * s;
    c->LineTo(x, y);
    if (i == 0) told(v, x, y + h, 0);
  }
  const float vc = value(tc);
  for (int i = 0; i <= n; ++i) {
    // phi falls from at to 0, so the line ends at the apex. ya - Rt is the height of the crown's
    // centre, and the apex figure again comes with the left half only.
    const float phi = at - float(i) * at / float(n), rho = Rt + vc * f;
    const float x = d * rho * std::sin(phi) * s, y = (ya - Rt + rho * std::cos(phi)) * s;
    c->LineTo(x, y);
    if (i == n && side) told(vc, x, y + h, 0);
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
