// The rectangle's own drawings: its sketch with sizes and grouting, the
// outline of the bar-area figure, the result diagrams and the deformed frame
// (whole halves or, for a calculated quarter, the quarter and its mirror at
// the top) and the bands of the seismic forces.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "item/LiningItem.h"
#include "item/lining_draw_services.h"
#include "sections/LiningShapes.h"

namespace lining {

using namespace services;

namespace {

// Degrees per radian as the rotation diagrams have always told them.
constexpr double kDegreesPerRadian = 57.2957763671875;

// A diagram's label as its kind tells it: forces to a tenth, displacements
// in mm, rotations and resistances to three places.
void WriteDiagramValue(CBase_SGT& c, int kind, double x, float X, float Y, float h) {
  if (kind <= 2) WriteValue(c, X, Y, h, 0, "%.1f", x);
  else if (kind <= 4) WriteValue(c, X, Y, h, 0, "%.3f", x * 1000);
  else WriteValue(c, X, Y, h, 0, "%.3f", x);
}

// The state's metres become millimetres with two places: u = 0.00123 and v = -0.0005 read "(1.23,
// -0.50)". Both keep the member's own directions, so a sign here does not tell left from right on
// the sheet.
void WriteDisplacement(CBase_SGT& c, double u, double v, float X, float Y, float h) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", u * 1000, v * 1000);
  c.Draw_Text(X, Y, h, 0, text);
}

// The value of a diagram at a node of the frame: shear and rotation change
// sign on the mirrored half, rotations are told in degrees, and the rock's
// resistance is the member's K·V in kPa as the member tables give it (the
// rock only pushes: none where the lining moves away from it).
double FrameDiagramValue(int kind, int component, const double* state, bool negate, float k) {
  // state is the first of the node's six values, and component picks one of them.
  double x = state[component];
  if ((kind == 1 || kind == 5) && negate) x = -x;
  if (kind == 5) x *= kDegreesPerRadian;
  // With k = 1.2 an x of 0.002 gives 2.4 and an x of -0.002 gives 0, so this diagram has no
  // ordinates on the other side of the axis.
  if (kind == 6) x = std::max(0.0, 1000.0 * double(k) * x);
  return x;
}

}  // namespace

// Traces the members' axes, not their faces: the origin is the middle of the floor's axis and the
// roof's axis lies at m_fWallHeight. The colour is the caller's to set beforehand. With polyline
// nonzero the four sides take the given width; otherwise a plain line is drawn and width is not
// used.
int CLiningRectangle::DrawAxisRect(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  const float s = m_fDrawScale, B = m_fHalfWidth * s, H = m_fWallHeight * s;
  if (polyline) {
    c->Draw_Pline(-B, 0, -B, H, width, width, 1.0f);
    c->Draw_Pline(-B, H, B, H, width, width, 1.0f);
    c->Draw_Pline(B, H, B, 0, width, width, 1.0f);
    c->Draw_Pline(B, 0, -B, 0, width, width, 1.0f);
  } else {
    c->MoveTo(-B, 0);
    c->LineTo(-B, H);
    c->LineTo(B, H);
    c->LineTo(B, 0);
    c->LineTo(-B, 0);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningRectangle::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  c->SetCurColor("8");
  DrawAxisRect(c, 0, 1.0f);
  c->SetCurColor("7");
  const float s = m_fDrawScale, B = m_fHalfWidth, H = m_fWallHeight;
  const float tf = m_fFloorThickness, tw = m_fWallThickness, tr = m_fRoofThickness;
  // box takes metres and applies the drawing scale itself, so its arguments must not be scaled
  // before.
  auto box = [&](float x0, float y0, float x1, float y1) {
    c->MoveTo(x0 * s, y0 * s);
    c->LineTo(x0 * s, y1 * s);
    c->LineTo(x1 * s, y1 * s);
    c->LineTo(x1 * s, y0 * s);
    c->LineTo(x0 * s, y0 * s);
  };
  // With B = 3, H = 4, tw = 0.4, tf = 0.6 and tr = 0.5 the outer face runs from (-3.2, -0.3) to
  // (3.2, 4.25) and the inner one from (-2.8, 0.3) to (2.8, 3.75).
  box(-(B + tw / 2), -tf / 2, B + tw / 2, H + tr / 2);
  box(-(B - tw / 2), tf / 2, B - tw / 2, H - tr / 2);
  // A quarter calculation designs the floor and the wall only; the roof is
  // the floor's mirror and carries its bars, where the roof's own pair would
  // still hold an earlier calculation's areas.
  const bool quarter = m_Chain.size() == 2;
  // m_fMemberAs holds one pair per member in the order floor, wall, roof, so a member's pair
  // starts at twice its number.
  const float* floor = &m_fMemberAs[0];
  const float* wall = &m_fMemberAs[2];
  const float* roof = quarter ? floor : &m_fMemberAs[4];
  // Unlike the boxes' corners, these positions are handed over in metres, without the drawing
  // scale. Both walls show the one wall pair, half a floor thickness above mid-height: at 2.3 for
  // H = 4 and tf = 0.6.
  DrawMemberValues(c, 0, floor[0], floor[1], 0, 0, 30.0f, 0);
  DrawMemberValues(c, 1, wall[0], wall[1], -B, (tf + H) / 2, 30.0f, 0);
  DrawMemberValues(c, 2, roof[0], roof[1], 0, H, 30.0f, 0);
  DrawMemberValues(c, 3, wall[0], wall[1], B, (tf + H) / 2, 30.0f, 0);
  c->Pop_ENV();
  return 0;
}

// The base sketch runs with only the arrow heads set. The dimension style is changed after it, so
// that these sizes serve the frame's own dimensions and not what the base class draws.
int CLiningRectangle::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10.0f);
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  const float h = m_fTextHeight;
  c->m_fArrowLen = 0.5f * h;
  c->m_fArrowWidth = 0.2f * h;
  CLiningSection::DrawSketch(c);
  // The frame's own sizes are drawn at the sketch's text height, smaller
  // than the loads' figures around them.
  DxfDimStyle& d = c->m_DimStyle;
  d.fTextSize = h;
  d.fArrowSize = h / 2;
  d.fArrowWidth = h / 6;
  d.fExtBeyond = d.fExtOffset = h / 2;
  d.fTextGap = d.fTextClear = h / 4;
  c->m_fArrowLen = h / 2;
  c->m_fArrowWidth = h / 5;
  DrawOutline(c);
  c->SetCurColor("4");
  // off is six text heights turned back into metres, because S multiplies by the scale again; the
  // dimension lines thus keep their distance on the sheet whatever the scale.
  const float s = m_fDrawScale, B = m_fHalfWidth, H = m_fWallHeight;
  const float tf = m_fFloorThickness, tw = m_fWallThickness, tr = m_fRoofThickness, off = 6 * h / s;
  auto S = [&](float v) { return v * s; };
  char text[32];
  // The text is printed from B itself, since the coordinates carry the drawing scale. Only the
  // left half of the width is measured, and the height further down runs from axis to axis.
  std::snprintf(text, sizeof text, "%.3f", B);
  c->Draw_Dim_Points(S(-B), S(-off), S(0), S(-off), text, 1, 1);
  DrawDimension(c, S(-B / 2), S(tf / 2), S(-B / 2), S(-tf / 2), tf, 2 * h, h, 1);
  DrawDimension(c, S(-B / 2), S(H + tr / 2), S(-B / 2), S(H - tr / 2), tr, 2 * h, h, 0);
  std::snprintf(text, sizeof text, "%.3f", H);
  c->Draw_Dim_Points(S(-B - off), S(H), S(-B - off), S(0), text, 0, 1);
  DrawDimension(c, S(-B - tw / 2), S(H / 2), S(-B + tw / 2), S(H / 2), tw, 2 * h, h, 0);
  c->Pop_ENV();
  return 0;
}

// The roof's grouting is drawn first and does not depend on the other grout, which adds a band
// under the floor and one beside each wall once it reaches 0.001. Without a canvas or an item
// there is nothing to draw, and that counts as 0, not as an error.
int CLiningRectangle::DrawShapeLoads(CBase_SGT* c) const {
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const float s = m_fDrawScale, h = m_fTextHeight;
  const double g = m_fLoadScale / 100.0;
  DrawRoofGrouting(c, m_fWallHeight + m_fRoofThickness / 2, m_fHalfWidth);
  const double p = L.m_fOtherGrout;
  if (p < 0.001) return 0;
  // e is the band's depth in metres: a pressure of 50 at a load scale of 2 gives g = 0.02 and e =
  // 1. step is three text heights in metres, so the arrows' spacing on the sheet does not change
  // with the scale.
  const double e = p * g, step = 3.0 * h / s;
  const double xL = -m_fHalfWidth - m_fWallThickness / 2, xR = m_fHalfWidth + m_fWallThickness / 2;
  const double yB = -m_fFloorThickness / 2, yT = m_fWallHeight + m_fRoofThickness / 2;
  auto S = [&](double v) { return float(v * s); };
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  c->Draw_Line(S(xL), S(yB - e), S(xR), S(yB - e), 1.0f);
  // The loop stops short of the far end, whose arrow is drawn separately, so the band ends with an
  // arrow even if its length is no multiple of step.
  for (double x = xL; x < xR; x += step) c->DrawLineArrow(S(x), S(yB - e), S(x), S(yB));
  c->DrawLineArrow(S(xR), S(yB - e), S(xR), S(yB));
  WriteValue(*c, -3 * h, S(yB - e) + 1.5f * h, h, 0, "%.1f", p);
  for (double face : {xR, xL}) {
    // The tail lies outside its face: xR = 3.2 and e = 1 put it at 4.2, the left one at -4.2, and
    // the arrows of both point inwards.
    const double tail = face + (face > 0 ? e : -e);
    c->Draw_Line(S(tail), S(yB), S(tail), S(yT), 1.0f);
    for (double y = yB; y < yT; y += step) c->DrawLineArrow(S(tail), S(y), S(face), S(y));
    c->DrawLineArrow(S(tail), S(yT), S(face), S(yT));
  }
  c->Pop_ENV();
  return 0;
}

// Draws one half of the frame per call, the left one when flag is nonzero. X holds 3·(n+1) nodes
// of six values: the floor from mid-span to the corner, the wall upwards, the roof from the corner
// back to mid-span. A corner thus has two nodes, one for each member meeting there. In a quarter
// calculation the same X serves both the quarter and its mirror.
int CLiningRectangle::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* X, int flag) const {
  if (!c || !X || n < 1) return -1;
  const float h = m_fTextHeight;
  c->SetCurColor("7");
  DrawAxisRect(c, 1, 0.2f * h);
  if (IsQuarterSymmetric()) {
    DrawQuarterResultDiagram(c, kind, n, X, flag, 1);
    DrawQuarterResultDiagram(c, kind, n, X, flag, 0);
    return 0;
  }
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const float s = m_fDrawScale;
  const double sigma = flag ? -1.0 : 1.0, B = m_fHalfWidth, H = m_fWallHeight;
  // With out = 1 a positive value lies outside the axis on the floor, the wall and the roof alike,
  // with -1 inside. sigma mirrors the x direction only.
  const double out = p.side ? 1.0 : -1.0;
  auto value = [&](int node, float k) { return FrameDiagramValue(kind, p.component, X + size_t(node) * 6, !flag, k); };
  auto S = [&](double v) { return float(v * s); };
  // Above its axis point a floor's or roof's label stands two heights over
  // the ordinate's end, otherwise two under it.
  auto slabLabel = [&](double x, double ax, double ay, double y) {
    WriteDiagramValue(*c, kind, x, S(ax) - 2 * h, y > ay ? S(y) + 2 * h : S(y) - 2 * h, h);
  };
  auto wallLabel = [&](double x, double ax, double px, double y) {
    // A label on the left starts five heights away to leave room for its digits, where one height
    // is enough on the right. A value of zero counts as left.
    WriteDiagramValue(*c, kind, x, px > ax ? S(px) + h : S(px) - 5 * h, S(y), h);
  };
  for (int i = 0; i <= n; ++i) {
    // For the left half with B = 3 and n = 10, node 5 stands at ax = -1.5; a value of 40 at a
    // scale of 0.01 with out = 1 ends at y = -0.4.
    const double x = value(i, m_fFloorResistK), ax = sigma * i * B / n, y = -out * x * p.scale;
    if (i == 0) c->MoveTo(S(ax), S(y));
    else c->LineTo(S(ax), S(y));
  }
  // Returning to the axis at the corner closes the floor's area before the wall's first ordinate
  // starts; the roof's corner is treated the same way.
  c->LineTo(S(sigma * B), 0);
  for (int i = 0; i <= n; ++i) {
    const double x = value(n + 1 + i, m_fWallResistK), px = sigma * B + sigma * out * x * p.scale;
    c->LineTo(S(px), S(i * H / n));
  }
  c->LineTo(S(sigma * B), S(H));
  for (int i = 0; i <= n; ++i) {
    const double x = value(2 * n + 2 + i, m_fRoofResistK), ax = sigma * B - sigma * i * B / n;
    c->LineTo(S(ax), S(H + out * x * p.scale));
  }
  for (int i : {0, n}) {
    // The halves share the mid-span nodes, so only the left half tells the floor's first value and
    // the roof's last; otherwise they would be written twice.
    if (i == 0 && !flag) continue;
    const double x = value(i, m_fFloorResistK), ax = sigma * i * B / n;
    slabLabel(x, ax, 0, -out * x * p.scale);
  }
  for (int i : {0, n}) {
    const double x = value(n + 1 + i, m_fWallResistK);
    wallLabel(x, sigma * B, sigma * B + sigma * out * x * p.scale, i * H / n);
  }
  for (int i : {0, n}) {
    if (i == n && !flag) continue;
    const double x = value(2 * n + 2 + i, m_fRoofResistK), ax = sigma * B - sigma * i * B / n;
    slabLabel(x, ax, H, H + out * x * p.scale);
  }
  return 0;
}

// Draws the floor and the adjoining half of the wall, or with bottom zero their mirror image at
// the roof, from the same nodes. y0 is the axis the quarter hangs on, and down turns the ordinates
// so that out keeps its meaning at both.
int CLiningRectangle::DrawQuarterResultDiagram(CBase_SGT* c, int kind, int n, const double* X, int flag,
                                               int bottom) const {
  if (!c || !X || n < 1) return -1;
  const float h = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const double sigma = flag ? -1.0 : 1.0, B = m_fHalfWidth, H = m_fWallHeight, y0 = bottom ? 0.0 : H;
  const double out = p.side ? 1.0 : -1.0, down = bottom ? -1.0 : 1.0;
  // The top is the bottom's mirror: its chain runs the other way round, so
  // shear and rotation change sign once more.
  const bool negate = (!flag) != (!bottom);
  // negate is true at the bottom right and the top left and false in the other two quarters, so
  // quarters lying diagonally opposite carry the same signs.
  auto value = [&](int node, float k) { return FrameDiagramValue(kind, p.component, X + size_t(node) * 6, negate, k); };
  auto S = [&](double v) { return float(v * s); };
  double floorN = 0, floorNx = 0, floorNy = 0, wall0 = 0, wall0x = 0;
  for (int i = 0; i <= n; ++i) {
    const double x = value(i, m_fFloorResistK), ax = sigma * i * B / n, y = y0 + down * out * x * p.scale;
    if (i == 0) c->MoveTo(S(ax), S(y));
    else c->LineTo(S(ax), S(y));
    // Only the corner is labelled here: the floor's last and the wall's first value are kept until
    // the line is finished.
    if (i == n) floorN = x, floorNx = ax, floorNy = y;
  }
  c->LineTo(S(sigma * B), S(y0));
  for (int i = 0; i <= n; ++i) {
    const double x = value(n + 1 + i, m_fWallResistK), px = sigma * B + sigma * out * x * p.scale;
    // The wall's nodes cover half its height. With H = 4 and n = 10 the last one lies at y = 2
    // from either end, where the bottom and top quarters meet.
    c->LineTo(S(px), S(y0 - down * i * H / (2 * n)));
    if (i == 0) wall0 = x, wall0x = px;
  }
  WriteDiagramValue(*c, kind, floorN, S(floorNx) - 2 * h, floorNy > y0 ? S(floorNy) + 2 * h : S(floorNy) - 2 * h, h);
  WriteDiagramValue(*c, kind, wall0, wall0x > sigma * B ? S(wall0x) + h : S(wall0x) - 5 * h, S(y0), h);
  return 0;
}

int CLiningRectangle::DrawDeformation(CBase_SGT* c, int n, const double* X, int flag) const {
  if (!c || !X || n < 1) return -1;
  const float h = m_fTextHeight;
  c->SetCurColor("7");
  DrawAxisRect(c, 1, 0.2f * h);
  if (IsQuarterSymmetric()) {
    DrawQuarterDeformedShape(c, n, X, flag, 1);
    DrawQuarterDeformedShape(c, n, X, flag, 0);
    return 0;
  }
  c->SetCurColor("3");
  const double m = GetMemberParams(4).scale, sigma = flag ? -1.0 : 1.0, B = m_fHalfWidth, H = m_fWallHeight;
  const float s = m_fDrawScale;
  auto S = [&](double v) { return float(v * s); };
  auto uv = [&](int node) { return std::pair<double, double>(X[size_t(node) * 6 + kU], X[size_t(node) * 6 + kV]); };
  for (int i = 0; i <= n; ++i) {
    const auto [u, v] = uv(i);
    // On the floor u runs away from mid-span and v outwards, that is down. With m = 100, u = 0.002
    // and v = 0.003 the corner at 3 is drawn at x = 3.2, y = -0.3, on the left half at x = -3.2.
    const double x = sigma * i * B / n + sigma * u * m, y = -v * m;
    if (i == 0) c->MoveTo(S(x), S(y));
    else c->LineTo(S(x), S(y));
  }
  for (int i = 0; i <= n; ++i) {
    const auto [u, v] = uv(n + 1 + i);
    // On the wall u points up and v outwards, so the two change places against the floor.
    c->LineTo(S(sigma * B + sigma * v * m), S(i * H / n + u * m));
  }
  for (int i = 0; i <= n; ++i) {
    const auto [u, v] = uv(2 * n + 2 + i);
    // The roof's nodes run from the corner towards mid-span, so a positive u moves a point inwards
    // and is subtracted. Its line starts anew instead of running on from the wall.
    const double x = sigma * B - sigma * i * B / n - sigma * u * m, y = H + v * m;
    if (i == 0) c->MoveTo(S(x), S(y));
    else c->LineTo(S(x), S(y));
  }
  for (int i : {0, n}) {
    const auto [u, v] = uv(i);
    // The place follows the magnified displacement, while the figure tells the calculated one. The
    // walls get no figures of their own.
    WriteDisplacement(*c, u, v, S(sigma * i * B / n + sigma * u * m) - 3 * h, S(-v * m) - 2 * h, h);
  }
  for (int i : {0, n}) {
    const auto [u, v] = uv(2 * n + 2 + i);
    WriteDisplacement(*c, u, v, S(sigma * B - sigma * i * B / n - sigma * u * m) - 3 * h, S(H + v * m) - 2 * h, h);
  }
  return 0;
}

int CLiningRectangle::DrawQuarterDeformedShape(CBase_SGT* c, int n, const double* X, int flag, int bottom) const {
  if (!c || !X || n < 1) return -1;
  const float h = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("3");
  const double m = GetMemberParams(4).scale, sigma = flag ? -1.0 : 1.0, B = m_fHalfWidth, H = m_fWallHeight;
  const double y0 = bottom ? 0.0 : H, up = bottom ? 1.0 : -1.0;
  auto S = [&](double v) { return float(v * s); };
  for (int i = 0; i <= n; ++i) {
    const double u = X[size_t(i) * 6 + kU], v = X[size_t(i) * 6 + kV];
    // up turns only the vertical parts: v moves the floor down and its mirror at the roof up,
    // while the sideways movement is the same in both.
    const double x = sigma * i * B / n + sigma * u * m, y = y0 - up * v * m;
    if (i == 0) c->MoveTo(S(x), S(y));
    else c->LineTo(S(x), S(y));
    if (i == 0 || i == n) WriteDisplacement(*c, u, v, S(x) - 3 * h, S(y) - 2 * h, h);
  }
  for (int i = 0; i <= n; ++i) {
    const double u = X[size_t(n + 1 + i) * 6 + kU], v = X[size_t(n + 1 + i) * 6 + kV];
    c->LineTo(S(sigma * B + sigma * v * m), S(y0 + up * i * H / (2 * n) + up * u * m));
  }
  return 0;
}

// Each band has one depth along its whole member, which is why n plays no part. The result is 1
// whether or not anything was drawn.
int CLiningRectangle::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int flag) const {
  (void)n;
  if (!c || kind < 0 || kind > 2) return 1;
  const float h = m_fTextHeight, s = m_fDrawScale;
  const double B = m_fHalfWidth, H = m_fWallHeight, sigma = flag ? -1.0 : 1.0;
  // Kinds 0 and 1 grow with the thickness, kind 2 with its square: t = 0.4 gives 0.04 times the
  // stress.
  auto force = [&](double t) { return kind == 2 ? t * (t / 4) * m_fSeismicStress[2] : t * m_fSeismicStress[kind]; };
  const double tmax = std::max({double(m_fFloorThickness), double(m_fWallThickness), double(m_fRoofThickness)});
  // The thickest member's band gets the depth B·m_fDiagScale[kind], for instance 0.6 for B = 3 and
  // 0.2. A member half as thick then gets 0.3, or 0.15 for kind 2.
  double ks = 1;
  // A reference force of 0 leaves the bands at their forces' own size.
  if (tmax > 0.0001 && force(tmax) != 0) ks = B * m_fDiagScale[kind] / force(tmax);
  auto S = [&](double v) { return float(v * s); };
  c->Push_ENV();
  // The axis and the mid-span figures belong to both halves, so they come with the left one alone.
  if (flag) {
    c->SetCurColor("7");
    DrawAxisRect(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  const double vf = force(m_fFloorThickness), vw = force(m_fWallThickness), vr = force(m_fRoofThickness);
  const double yf = -vf * ks;
  c->MoveTo(0, S(yf));
  c->LineTo(S(sigma * B), S(yf));
  c->LineTo(S(sigma * B), 0);
  if (flag) WriteValue(*c, 0, S(yf) - 2 * h, h, 0, "%.2f", vf);
  const double xw = sigma * B + sigma * vw * ks;
  c->MoveTo(S(sigma * B), 0);
  c->LineTo(S(xw), 0);
  c->LineTo(S(xw), S(H));
  c->LineTo(S(sigma * B), S(H));
  WriteValue(*c, S(xw) - h, S(H / 2), h, 90, "%.2f", vw);
  const double yr = H + vr * ks;
  c->MoveTo(S(sigma * B), S(H));
  c->LineTo(S(sigma * B), S(yr));
  c->LineTo(0, S(yr));
  if (flag) WriteValue(*c, 0, S(yr) + h, h, 0, "%.2f", vr);
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
