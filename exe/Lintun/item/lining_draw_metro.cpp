// The drawings of the three-centre metro section: its sketch with its own
// sizes and grouting, the outline with the members' bar areas, the result
// diagrams, the deformed axis and the seismic band, each half by its own
// arcs and walls.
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
enum MetroValue {
  // The values run 0 to 18 without gaps, so the arrays handed to FillGeometry hold 19 floats. A
  // value added or moved here has to move in ComputeGeometry's arguments and in those array sizes
  // as well.
  kInvertX, kInvertY, kLowerX, kLowerY, kCrownX, kCrownY, kUpperX, kUpperY, kSpringX, kSpringY,
  kFootX, kFootY, kTopX, kTopY, kCrownSpringX, kCrownSpringY, kApexX, kApexY, kUpperR
};

// Degrees to radians. Draw_Arc, Draw_PArc and the dimension calls below are given degrees, while
// DrawArcMember, the intersection search and the sines take radians, so the unit has to be checked
// call by call.
constexpr float kDeg = 3.1415927f / 180.0f;

// g must have room for 19 floats. The fillet centres come back for the left half, and the right
// half is had by negating their x.
void FillGeometry(const CLiningThreeCentreMetro& w, float* g) {
  w.ComputeGeometry(g, g + 1, g + 2, g + 3, g + 4, g + 5, g + 6, g + 7, g + 8, g + 9, g + 10, g + 11, g + 12, g + 13,
                    g + 14, g + 15, g + 16, g + 17, g + 18);
}

}  // namespace

// Draws the axis of both halves, with flag 0 forcing the width to zero whatever w says. The
// invert's centre lies at (0, R1), which puts the axis's lowest point at the origin; the other
// heights are measured from there.
int CLiningThreeCentreMetro::DrawCentreLine(CBase_SGT* c, int flag, float w) const {
  if (!c) return -1;
  if (flag == 0) w = 0;
  float g[19];
  FillGeometry(*this, g);
  const float s = m_fDrawScale, R1 = m_fInvertRadius, a1 = m_fInvertHalfAngle, B = m_fHalfWidth,
              R3 = m_fCrownRadius, a3 = m_fCrownHalfAngle, r2 = m_fLowerFilletRadius, r4 = g[kUpperR];
  const float yf = g[kFootY], yt = g[kTopY];
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->Draw_PArc(0, R1 * s, R1 * s, 270 - a1, 270 + a1, w, w);
  // The fillet sweeps the 90 - a1 degrees that the invert leaves before the vertical: with a1 = 30
  // the left one runs from 180 to 240, where the invert's arc takes over, and the right one from
  // 300 to 360.
  c->Draw_PArc(g[kLowerX] * s, g[kLowerY] * s, r2 * s, (270 - a1) - (90 - a1), 270 - a1, w, w);
  c->Draw_PArc(-g[kLowerX] * s, g[kLowerY] * s, r2 * s, 270 + a1, (270 + a1) + (90 - a1), w, w);
  c->Draw_Pline(-B * s, yf * s, -B * s, yt * s, w, w, 1.0f);
  c->Draw_Pline(B * s, yf * s, B * s, yt * s, w, w, 1.0f);
  c->Draw_PArc(0, g[kCrownY] * s, R3 * s, 90 - a3, 90 + a3, w, w);
  // The upper fillets likewise fill the 90 - a3 degrees between crown and wall: with a3 = 50 the
  // left one runs from 140 to 180, the right one from 0 to 40.
  c->Draw_PArc(g[kUpperX] * s, g[kUpperY] * s, r4 * s, 90 + a3, (90 + a3) + (90 - a3), w, w);
  c->Draw_PArc(-g[kUpperX] * s, g[kUpperY] * s, r4 * s, (90 - a3) - (90 - a3), 90 - a3, w, w);
  c->Pop_ENV();
  return 0;
}

// Draws one face of one half: invert, lower fillet, crown, upper fillet and last the wall between
// the two points found on the way. The wall's end points are sought on the left half whichever
// half is drawn, and are mirrored when used. g must come from FillGeometry.
int CLiningThreeCentreMetro::DrawHalfFace(CBase_SGT* c, const float* g, int left, int outer) const {
  if (!c) return -1;
  // sigma moves a face half a thickness outward or inward from the axis; lambda keeps the left
  // half's x or mirrors it to the right.
  const float s = m_fDrawScale, sigma = outer ? 1.0f : -1.0f, lambda = left ? 1.0f : -1.0f;
  const int face = outer ? 2 : 1;
  const float R1 = m_fInvertRadius, a1 = m_fInvertHalfAngle, B = m_fHalfWidth, t1 = m_fInvertThickness,
              H = m_fWallHeight, t2 = m_fWallThickness, R3 = m_fCrownRadius, a3 = m_fCrownHalfAngle,
              t3 = m_fCrownThickness, r2 = m_fLowerFilletRadius, r4 = g[kUpperR];
  const float c2x = g[kLowerX], c2y = g[kLowerY], c4x = g[kUpperX], c4y = g[kUpperY], c5y = g[kCrownY],
              yf = g[kFootY], yt = g[kTopY];
  // Each half stops at 270, the lowest point, so the left and right calls meet there without
  // overlapping.
  c->Draw_Arc(0, R1 * s, (R1 + sigma * t1 / 2) * s, left ? 270 - a1 : 270, left ? 270 : 270 + a1, 1.0f);
  // Where the wall's face leaves the lower fillet's face; the tangent point
  // of the exact geometry where the search finds none.
  const float xw = -(B + sigma * t2 / 2);
  // The starting values are the fallback: the wall's foot, and 180 degrees, where the fillet's
  // radius is level.
  float p1x = xw, p1y = yf, qx = 0, qy = 0, phiW = 180;
  // The line starts ten invert thicknesses below the foot, so a crossing under the foot is found
  // too. The fillet's face is searched with the wall's half thickness, which is its offset at the
  // wall end, and within the quarter from 180 to 270 degrees.
  if (JH_GetInterPoint_LineSection_Arc(xw, yf - 10 * t1, xw, yt, c2x, c2y, r2 + sigma * t2 / 2, 3.1415927f,
                                       4.712389f, p1x, p1y, qx, qy, 0.00001f) > 0)
    phiW = JH_GetAngle(c2x, c2y, p1x, p1y) * 57.2957763671875f;
  else
    p1x = xw, p1y = yf;
  // The right half mirrors an angle p to 540 - p, so 180 becomes 360. Angles are passed rising on
  // both halves, which swaps the ends: the thickness runs from t2 to t1 on the left and from t1 to
  // t2 on the right. Angles and thicknesses must be swapped together.
  if (left)
    DrawArcMember(c, c2x * s, c2y * s, r2 * s, phiW * kDeg, (270 - a1) * kDeg, t2 * s, t1 * s, 10, face);
  else
    DrawArcMember(c, -c2x * s, c2y * s, r2 * s, (270 + a1) * kDeg, (540 - phiW) * kDeg, t1 * s, t2 * s, 10, face);
  c->Draw_Arc(0, c5y * s, (R3 + sigma * t3 / 2) * s, left ? 90 : 90 - a3, left ? 90 + a3 : 90, 1.0f);
  float p2x = p1x, p2y = yt, phiW2 = 180;
  // Same search at the wall's head, starting from the foot point just found, so the wall's face
  // keeps one x. The line reaches ten wall heights above the foot, and the quarter is now 90 to
  // 180 degrees.
  if (JH_GetInterPoint_LineSection_Arc(p1x, p1y, p1x, yf + 10 * H, c4x, c4y, r4 + sigma * t2 / 2, 1.5707964f,
                                       3.1415927f, p2x, p2y, qx, qy, 0.00001f) > 0)
    phiW2 = JH_GetAngle(c4x, c4y, p2x, p2y) * 57.2957763671875f;
  else
    p2x = p1x, p2y = yt;
  // Here the mirror is 180 - p, and again the thicknesses change places with the angles: t3
  // belongs to the crown end, t2 to the wall end.
  if (left)
    DrawArcMember(c, c4x * s, c4y * s, r4 * s, (90 + a3) * kDeg, phiW2 * kDeg, t3 * s, t2 * s, 10, face);
  else
    DrawArcMember(c, -c4x * s, c4y * s, r4 * s, (180 - phiW2) * kDeg, (90 - a3) * kDeg, t2 * s, t3 * s, 10, face);
  c->Draw_Line(lambda * p1x * s, p1y * s, lambda * p2x * s, p2y * s, 1.0f);
  return 0;
}

int CLiningThreeCentreMetro::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  float g[19];
  FillGeometry(*this, g);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  c->SetCurColor("8");
  // Flag 0 discards the width passed here, so the axis is drawn with zero width.
  DrawCentreLine(c, 0, 1.0f);
  c->SetCurColor("7");
  for (const auto& [left, outer] : {std::pair{1, 1}, std::pair{1, 0}, std::pair{0, 1}, std::pair{0, 0}})
    DrawHalfFace(c, g, left, outer);
  // The members' bar areas belong to the figure of the results, not to the sketch.
  if (m_nOutlineDrawn) {
    const float h = m_fTextHeight, B = m_fHalfWidth, H = m_fWallHeight, r2 = m_fLowerFilletRadius, r4 = g[kUpperR];
    // Angle from the vertical to the middle of a fillet: with a half angle of 30 the fillet covers
    // 30 to 90 and its label sits at 60. The labels turn by the same angle, with opposite signs on
    // the two halves.
    const float b1 = m_fInvertHalfAngle + (90 - m_fInvertHalfAngle) / 2,
                b3 = m_fCrownHalfAngle + (90 - m_fCrownHalfAngle) / 2;
    const float c2x = g[kLowerX], c2y = g[kLowerY], c4x = g[kUpperX], c4y = g[kUpperY], yf = g[kFootY];
    // Pairs in chain order: invert, lower fillet, wall, upper fillet, crown.
    const struct {
      int code, pair;
      float x, y, height, angle;
    } labels[] = {{0, 0, 0, 0, 30.0f, 0},
                  {0, 1, c2x - r2 * std::sin(b1 * kDeg), c2y - r2 * std::cos(b1 * kDeg), h, -b1},
                  {1, 2, -B, yf + H / 2, 30.0f, 0},
                  {1, 3, c4x - r4 * std::sin(b3 * kDeg), c4y + r4 * std::cos(b3 * kDeg), h, b3},
                  {2, 4, 0, g[kApexY], 30.0f, 0},
                  {3, 3, -c4x + r4 * std::sin(b3 * kDeg), c4y + r4 * std::cos(b3 * kDeg), h, -b3},
                  {3, 2, B, yf + H / 2, 30.0f, 0},
                  {0, 1, -c2x + r2 * std::sin(b1 * kDeg), c2y - r2 * std::cos(b1 * kDeg), h, b1}};
    // Pair p reads entries 2p and 2p + 1 of m_fMemberAs, up to 8 and 9 for the crown. The right
    // wall and fillets reuse the left ones' pairs, so the two halves show equal areas.
    for (const auto& l : labels)
      DrawMemberValues(c, l.code, m_fMemberAs[2 * l.pair], m_fMemberAs[2 * l.pair + 1], l.x, l.y, l.height, l.angle);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningThreeCentreMetro::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  float g[19];
  FillGeometry(*this, g);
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
  d.fTextSize = h;
  d.fArrowSize = h;
  d.fArrowWidth = h / 3;
  d.fExtBeyond = d.fExtOffset = h / 2;
  d.fTextGap = d.fTextClear = h / 4;
  // Halving comes after the other sizes are set from h, so the extensions and gaps keep their full
  // h / 2 and h / 4. With h = 6 the text and arrows end at 3 and the arrow width at 1, beside
  // extensions of 3 and gaps of 1.5.
  d.fTextSize /= 2;
  d.fArrowSize /= 2;
  d.fArrowWidth /= 2;
  DrawOutline(c);
  DrawSketchDimensions(c, g);
  c->Pop_ENV();
  return 0;
}

int CLiningThreeCentreMetro::DrawSketchDimensions(CBase_SGT* c, const float* g) const {
  const float s = m_fDrawScale, h = m_fTextHeight, R1 = m_fInvertRadius, a1 = m_fInvertHalfAngle, B = m_fHalfWidth,
              t1 = m_fInvertThickness, H = m_fWallHeight, t2 = m_fWallThickness, R3 = m_fCrownRadius,
              a3 = m_fCrownHalfAngle, t3 = m_fCrownThickness, r2 = m_fLowerFilletRadius, r4 = g[kUpperR];
  // Dividing by s cancels the drawing scale applied later, so the dimension lines stand five text
  // heights off at any scale.
  const float yf = g[kFootY], c5y = g[kCrownY], off = 5 * h / s;
  const float b1 = a1 + (90 - a1) / 2, b3 = a3 + (90 - a3) / 2;
  char text[32];
  c->SetCurColor("4");
  std::snprintf(text, sizeof text, "%.3f", B);
  c->Draw_Dim_Points(-B * s, -off * s, 0, -off * s, text, 1, 1);
  DrawLoadArrow(c, 0, R1, R1, 270 - a1 / 2, h, s, 0, 1, 1);
  // The angle is sized where the invert's radius arrow starts.
  float ix = 0, iy = R1;
  OffsetBeyondHalfHeight(ix, iy, R1, 270 - a1 / 2, 1);
  std::snprintf(text, sizeof text, "%.1f", a1);
  c->Draw_DimJiaoDu(ix * s, iy * s, 270 - a1, 270, text, h / 2);
  // 270 - b1 is the middle of the left lower fillet: with a1 = 30, b1 is 60 and the arrow lies at
  // 210, halfway between 180 and 240. The upper fillet's 90 + b3 works the same way.
  DrawLoadArrow(c, g[kLowerX], g[kLowerY], r2, 270 - b1, h, s, 0, 1, 1);
  // The invert's thickness is dimensioned on the right half, as its radius arrow already takes the
  // middle of the left half. Both points lie on one radius, t1 apart.
  const float half = a1 / 2 * kDeg;
  DrawDimension(c, (R1 + t1 / 2) * std::sin(half) * s, (R1 - (R1 + t1 / 2) * std::cos(half)) * s,
            (R1 - t1 / 2) * std::sin(half) * s, (R1 - (R1 - t1 / 2) * std::cos(half)) * s, t1, 2 * h, h, 0);
  std::snprintf(text, sizeof text, "%.3f", H);
  c->Draw_Dim_Points((-B - off) * s, (yf + H) * s, (-B - off) * s, yf * s, text, 0, 1);
  DrawDimension(c, (-B - t2 / 2) * s, (yf + H / 2) * s, (-B + t2 / 2) * s, (yf + H / 2) * s, t2, 2 * h, h, 0);
  DrawLoadArrow(c, g[kUpperX], g[kUpperY], r4, 90 + b3, h, s, 0, 0, 1);
  DrawLoadArrow(c, 0, c5y, R3, 90 + a3 / 2, h, s, 0, 0, 1);
  std::snprintf(text, sizeof text, "%.1f", a3);
  c->Draw_DimJiaoDu(0, c5y * s, 90, 90 + a3, text, h / 2);
  DrawDimension(c, 0, (c5y + R3 - t3 / 2) * s, 0, (c5y + R3 + t3 / 2) * s, t3, 2 * h, h, 0);
  return 0;
}

// Draws the grout that follows this section's shape: crown, upper fillets, invert, lower fillets
// and walls. Without a canvas or an item it draws nothing and still returns 0.
int CLiningThreeCentreMetro::DrawShapeLoads(CBase_SGT* c) const {
  float g[19];
  FillGeometry(*this, g);
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const float s = m_fDrawScale, h = m_fTextHeight, gs = m_fLoadScale / 100, R1 = m_fInvertRadius,
              a1 = m_fInvertHalfAngle, B = m_fHalfWidth, t1 = m_fInvertThickness, t2 = m_fWallThickness,
              R3 = m_fCrownRadius, a3 = m_fCrownHalfAngle, t3 = m_fCrownThickness, r2 = m_fLowerFilletRadius,
              r4 = g[kUpperR];
  const float c2x = g[kLowerX], c2y = g[kLowerY], c4x = g[kUpperX], c4y = g[kUpperY], c5y = g[kCrownY],
              yf = g[kFootY], yt = g[kTopY];
  // The crown's grout within its angle, over the crown and, where the angle
  // reaches beyond it, over the upper fillets up to 90°.
  DrawCrownGrouting(c, 0, c5y, R3 + t3 / 2, a3, a3, 1);
  if (L.m_fGroutAngle - a3 > 0.00001f) {
    // The two angles are extents to the left and right of the vertical, a negative one stopping
    // short of it. With a3 = 50 the left fillet gets 90 and -50, the 40 degrees from 50 to 90 on
    // the left; the right fillet has them exchanged.
    DrawCrownGrouting(c, c4x, c4y, r4 + t3 / 2, (90 - a3) + a3, -a3, 0);
    DrawCrownGrouting(c, -c4x, c4y, r4 + t3 / 2, -a3, (90 - a3) + a3, 0);
  }
  // The other parts' grout round the invert, with its value, and round the
  // lower fillets.
  DrawOtherGrouting(c, 0, R1, R1 + t1 / 2, a1, a1, 1);
  DrawOtherGrouting(c, c2x, c2y, r2 + t1 / 2, 90, -a1, 0);
  DrawOtherGrouting(c, -c2x, c2y, r2 + t1 / 2, -a1, 90, 0);
  const float p = L.m_fOtherGrout;
  // Beside the walls, right then left.
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  if (p >= 0.001f) {
    // The arrow length is the pressure times the load scale, and the spacing is three text heights
    // turned back into section units. The spacing must be above zero for the loop below to end.
    const float len = p * gs, step = 3 * h / s;
    for (float side : {1.0f, -1.0f}) {
      const float x0 = side * (B + t2 / 2), x1 = x0 + side * len;
      c->Draw_Line(x1 * s, yf * s, x1 * s, yt * s, 1.0f);
      for (float y = yf; y < yt; y += step) c->DrawLineArrow(x1 * s, y * s, x0 * s, y * s);
      // The loop stops short of the head, so this arrow closes the row there. On a wall 3.0 high
      // with a step of 0.8 the arrows stand at 0, 0.8, 1.6, 2.4 and 3.0, the last gap being
      // shorter.
      c->DrawLineArrow(x1 * s, yt * s, x0 * s, yt * s);
    }
  }
  c->Pop_ENV();
  return 0;
}

// states holds five members in the order invert, lower fillet, wall, upper fillet, crown, with n +
// 1 nodes of kStateSize doubles each. A nonzero side draws the left half.
int CLiningThreeCentreMetro::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int side) const {
  if (!c || !states || n <= 0) return -1;
  float g[19];
  FillGeometry(*this, g);
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * m_fTextHeight);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const double* v = states + p.component;
  const size_t per = size_t(n + 1) * kStateSize;
  const double f = p.scale;
  const float a1 = m_fInvertHalfAngle, a3 = m_fCrownHalfAngle, R1 = m_fInvertRadius, R3 = m_fCrownRadius;
  // The left centres are used as they are and mirrored for the right half. The arcs' angles mirror
  // with them: they rise on the left, as 180 to 270 - a1, and fall on the right, as 360 to 270 +
  // a1.
  const float lx = side ? g[kLowerX] : -g[kLowerX], ux = side ? g[kUpperX] : -g[kUpperX];
  DrawArcValues(c, kind, n, v, 0, R1, R1, side ? 270 - a1 : 270 + a1, 270, f, m_fInvertResistK, side, p.side, 2);
  // The fillets have no resistance of their own: the lower one takes the invert's, the upper one
  // the crown's.
  DrawArcValues(c, kind, n, v + per, lx, g[kLowerY], m_fLowerFilletRadius, side ? 180 : 360, side ? 270 - a1 : 270 + a1,
                f, m_fInvertResistK, side, p.side, 3);
  DrawStraightValues(c, kind, n, v + 2 * per, m_fHalfWidth, g[kFootY], m_fWallHeight, f, m_fWallResistK, side, p.side,
                     1);
  DrawArcValues(c, kind, n, v + 3 * per, ux, g[kUpperY], g[kUpperR], side ? 90 + a3 : 90 - a3, side ? 180 : 0, f,
                m_fCrownResistK, side, p.side, 5);
  DrawArcValues(c, kind, n, v + 4 * per, 0, g[kCrownY], R3, 90, side ? 90 + a3 : 90 - a3, f, m_fCrownResistK, side,
                p.side, 3);
  return EndDiagramLine();
}

// Walks the same five blocks with the same centres and angles as DrawResultDiagram, so a change to
// the chain's order or geometry has to be made in both. The scale is the one kept for kind 4.
int CLiningThreeCentreMetro::DrawDeformation(CBase_SGT* c, int n, const double* states, int side) const {
  if (!c || !states || n <= 0) return -1;
  float g[19];
  FillGeometry(*this, g);
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * m_fTextHeight);
  c->SetCurColor("3");
  const double f = GetMemberParams(4).scale;
  const double* v = states + kU;
  const size_t per = size_t(n + 1) * kStateSize;
  const float a1 = m_fInvertHalfAngle, a3 = m_fCrownHalfAngle, R1 = m_fInvertRadius, R3 = m_fCrownRadius;
  const float lx = side ? g[kLowerX] : -g[kLowerX], ux = side ? g[kUpperX] : -g[kUpperX];
  DrawArcDeformation(c, v, n, 0, R1, R1, side ? 270 - a1 : 270 + a1, 270, f, side, 2);
  DrawArcDeformation(c, v + per, n, lx, g[kLowerY], m_fLowerFilletRadius, side ? 180 : 360, side ? 270 - a1 : 270 + a1,
                     f, side, 4);
  DrawStraightDeformation(c, v + 2 * per, n, m_fHalfWidth, g[kFootY], m_fWallHeight, f, side, 3);
  DrawArcDeformation(c, v + 3 * per, n, ux, g[kUpperY], g[kUpperR], side ? 90 + a3 : 90 - a3, side ? 180 : 0, f, side, 5);
  DrawArcDeformation(c, v + 4 * per, n, 0, g[kCrownY], R3, 90, side ? 90 + a3 : 90 - a3, f, side, 3);
  return EndDiagramLine();
}

// Draws the band as one line from the invert's lowest point up to the crown's top, offset outside
// the axis by the scaled stress value. It returns 1 both when it has drawn and when it refuses its
// arguments; kind indexes the stress and scale arrays.
int CLiningThreeCentreMetro::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int flag) const {
  if (!c || n < 1 || kind < 0 || kind > 2) return 1;
  float g[19];
  FillGeometry(*this, g);
  const float s = m_fDrawScale, h = m_fTextHeight, q = m_fSeismicStress[kind];
  const float t1 = m_fInvertThickness, t2 = m_fWallThickness, t3 = m_fCrownThickness, R1 = m_fInvertRadius,
              a1 = m_fInvertHalfAngle, a3 = m_fCrownHalfAngle, R3 = m_fCrownRadius, B = m_fHalfWidth,
              r2 = m_fLowerFilletRadius, r4 = g[kUpperR];
  const float c2x = g[kLowerX], c2y = g[kLowerY], c4x = g[kUpperX], c4y = g[kUpperY], c5y = g[kCrownY];
  // Kind 2 grows with the square of the thickness, the others linearly: for t = 0.4 and q = 100 it
  // gives 4, the others 40.
  auto value = [&](float t) { return kind == 2 ? (t / 4) * t * q : t * q; };
  const float tmax = std::max({t1, t2, t3});
  // A wave of no force leaves the band on the axis rather than dividing by it.
  float r = 1;
  // The thickest member gets an offset of B times the diagram scale: with B = 3 and a scale of 0.1
  // that is 0.3. A negative stress makes r negative too, so the offset keeps its side and the sign
  // shows in the text alone.
  if (tmax > 0.0001f && value(tmax) != 0) r = B * m_fDiagScale[kind] / value(tmax);
  const float sigma = flag ? -1.0f : 1.0f;
  char text[32];
  c->Push_ENV();
  // The left half's call also draws the axis and writes the values at the lowest point and the
  // top, which both halves share; the right half's call leaves them out so they appear once.
  if (flag) {
    c->SetCurColor("7");
    DrawCentreLine(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  for (int i = 0; i <= n; ++i) {
    const float phi = float(i) * a1 / float(n) * kDeg, rho = R1 + r * value(t1);
    const float x = sigma * rho * std::sin(phi), y = R1 - rho * std::cos(phi);
    if (i == 0) {
      c->MoveTo(x * s, y * s);
      if (flag) {
        std::snprintf(text, sizeof text, "%.2f", value(t1));
        c->Draw_Text(x * s, y * s + h, h, 0, text);
      }
    } else {
      c->LineTo(x * s, y * s);
    }
  }
  // Angle and thickness move together from the invert's end to the wall's: with a1 = 30 and n =
  // 10, node 5 lies at 60 degrees with the mean of t1 and t2. The value is taken from that
  // thickness, so for kind 2 the offset does not change linearly.
  for (int i = 0; i <= n; ++i) {
    const float phi = (a1 + float(i) * (90 - a1) / float(n)) * kDeg, t = t1 + float(i) * (t2 - t1) / float(n);
    const float rho = r2 + r * value(t);
    c->LineTo((-sigma * c2x + sigma * rho * std::sin(phi)) * s, (c2y - rho * std::cos(phi)) * s);
  }
  std::snprintf(text, sizeof text, "%.2f", value(t2));
  c->Draw_Text(sigma * (B + r * value(t2)) * s - h, (g[kFootY] + m_fWallHeight / 2) * s, h, 90, text);
  // The first point here, level with the upper fillet's centre, is joined to the lower fillet's
  // last one; that stroke is the wall's band, which is why the wall has no loop.
  for (int i = 0; i <= n; ++i) {
    const float phi = (90 - float(i) * (90 - a3) / float(n)) * kDeg, t = t2 + float(i) * (t3 - t2) / float(n);
    const float rho = r4 + r * value(t);
    c->LineTo((-sigma * c4x + sigma * rho * std::sin(phi)) * s, (c4y + rho * std::cos(phi)) * s);
  }
  const float v = value(t3);
  // The angle falls from a3 to 0, so the last node is the crown's top, where the left half writes
  // the value.
  for (int i = 0; i <= n; ++i) {
    const float phi = (a3 - float(i) * a3 / float(n)) * kDeg, rho = R3 + r * v;
    const float x = sigma * rho * std::sin(phi), y = c5y + rho * std::cos(phi);
    c->LineTo(x * s, y * s);
    if (i == n && flag) {
      std::snprintf(text, sizeof text, "%.2f", v);
      c->Draw_Text(x * s, y * s + h, h, 0, text);
    }
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
