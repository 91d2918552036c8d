// The drawing pieces of the lining section base that every shape's sketch,
// outline and result figures are built from.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/frect.h"
#include "item/LiningItem.h"
#include "item/LiningLoads.h"
#include "sections/LiningSection.h"

namespace lining {

namespace {

constexpr float kDeg = kPi / 180.0f;
constexpr float kDegPerRad = 57.295776f;
// The grouting arrows stand this far apart round an arc.
constexpr float kGroutStep = 0.31415927f;

// The format must take exactly one double. snprintf cuts a text too long for the buffer and still
// terminates it.
void Text(CBase_SGT& c, float x, float y, float h, float angle, const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  c.Draw_Text(x, y, h, angle, text);
}

// Which ends of a member a label mode tells.
bool Labelled(int mode, int i, int n) {
  // Points run from 0 to n. Modes 0 and 1 label both ends, 2 and 5 the first alone, other modes
  // neither, so where two members share a joint one can leave the label to the other.
  if (i == 0) return mode == 0 || mode == 1 || mode == 2 || mode == 5;
  return i == n && (mode == 0 || mode == 1);
}

// The strokes of a member face, as the pen goes.
void PenTo(CBase_SGT& c, bool start, float x, float y) {
  if (start) c.MoveTo(x, y);
  else c.LineTo(x, y);
}

// The grout arc about (cx, cy) outside the face of radius R from one angle
// to another (degrees): the arc pg out and arrows from it onto the face every
// 18° from the start and one at the end; the arc's radius.
float GroutArc(CBase_SGT& c, float cx, float cy, float R, float pg, float from, float to, float s) {
  // Centre, radii and offset are in section units and are scaled by s on drawing; the angles are
  // not scaled.
  const float r = R + pg;
  c.Draw_Arc(cx * s, cy * s, r * s, from, to);
  auto arrow = [&](float a) {
    c.DrawLineArrow((cx + r * std::cos(a)) * s, (cy + r * std::sin(a)) * s, (cx + R * std::cos(a)) * s,
                    (cy + R * std::sin(a)) * s);
  };
  const float a0 = from * kDeg, a1 = to * kDeg;
  // The loop stops just short of the end angle, where the last arrow is drawn on its own, so the
  // end gets one arrow and not two. From 0 to 45 degrees the arrows stand at 0, 18, 36 and 45.
  for (float a = a0; a < a1 - 1e-6f; a += kGroutStep) arrow(a);
  arrow(a1);
  return r;
}

// Leaves the environment pushed: the caller has to call Pop_ENV once its grouting is drawn.
void BeginGrout(CBase_SGT& c) {
  c.Push_ENV();
  c.SetCurColor("3");
  c.SetCurStyle("HZ");
  c.SetBiLiChi(10);
}

// A node's value as a diagram tells it.
double DiagramValue(int kind, const double* X, float K, int sign) {
  // Just X[0] is read, so the caller chooses the quantity by where its states pointer starts.
  // Kinds 1 and 5 change sign when sign is 0, and kind 5 goes from radians to degrees. For kind 6,
  // 0.002 m with K 100 gives 200 kPa, and a negative movement gives 0.
  double v = X[0];
  if (!sign && (kind == 1 || kind == 5)) v = -v;
  if (kind == 5) v *= kDegPerRad;
  // The book tells the rock's resistance in kPa (K in MN/m3 by v in m, times
  // 1000); the diagram draws the same figure. The rock cannot pull.
  if (kind == 6) v = std::max(0.0, 1000.0 * v * K);
  return v;
}

// Kinds 3 and 4 are multiplied by 1000 for the text alone, not for the drawn line: 0.00125 reads
// 1.250.
void DiagramLabel(CBase_SGT& c, int kind, double v, float x, float y, float h) {
  if (kind <= 2) Text(c, x, y, h, 0, "%.1f", v);
  else if (kind <= 4) Text(c, x, y, h, 0, "%.3f", v * 1000);
  else Text(c, x, y, h, 0, "%.3f", v);
}

// Both movements are multiplied by 1000 for the text, so 0.0012 and -0.0005 read (1.20, -0.50).
void DeformationLabel(CBase_SGT& c, const double* X, float x, float y, float h) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", X[0] * 1000, X[1] * 1000);
  c.Draw_Text(x - 3 * h, y - 2 * h, h, 0, text);
}

}  // namespace

// Draws the points gathered by LinePoint as one polyline and empties the store. Several members
// may add to one line, so this has to be called after the last of them. A lone point is dropped,
// since it makes no line.
int CLiningSection::EndDiagramLine() const {
  if (m_pLineCanvas && m_aLineX.size() >= 2)
    m_pLineCanvas->Draw_Lines(int(m_aLineX.size()), m_aLineX.data(), m_aLineY.data());
  m_pLineCanvas = nullptr;
  m_aLineX.clear(), m_aLineY.clear();
  return 0;
}

void CLiningSection::LinePoint(CBase_SGT* c, bool start, float x, float y) const {
  // A line left unended on another canvas is not carried over to this one.
  if (m_pLineCanvas != c) m_pLineCanvas = nullptr, m_aLineX.clear(), m_aLineY.clear();
  // Starting a new line first draws the one before it. EndDiagramLine clears the canvas pointer,
  // so the pointer has to be set after this call.
  if (start) EndDiagramLine();
  m_pLineCanvas = c;
  m_aLineX.push_back(x), m_aLineY.push_back(y);
}

// Draws two arrows that point inward at the ends from a distance f outside them. The text shows
// the value passed in, not the distance between the points. A null canvas gives -1; a zero length
// draws nothing and gives 0.
int CLiningSection::DrawDimension(CBase_SGT* c, float x1, float y1, float x2, float y2, double value, float f,
                                  float h, int flag) const {
  if (!c) return -1;
  const float len = std::hypot(x2 - x1, y2 - y1);
  if (!(len > 0)) return 0;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  const float ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  c->DrawLineArrow(x1 - ux * f, y1 - uy * f, x1, y1);
  c->DrawLineArrow(x2 + ux * f, y2 + uy * f, x2, y2);
  // Level and upright lines get fixed text angles whichever end comes first: a level line given
  // from right to left would otherwise turn its text by 180 degrees, and an upright one given from
  // the top by -90 instead of 90.
  const bool vertical = std::fabs(x2 - x1) < 0.00001f, level = std::fabs(y2 - y1) < 0.00001f;
  const float angle = level ? 0.0f : vertical ? 90.0f : std::atan2(uy, ux) * kDegPerRad;
  // By the chosen arrow's tail, off the line on the side the text's letters
  // stand up to, so they never lie across it.
  const float tx = flag ? x1 - ux * f : x2 + ux * f, ty = flag ? y1 - uy * f : y2 + uy * f;
  const float up = angle / kDegPerRad;
  Text(*c, tx - std::sin(up) * 0.1f * f, ty + std::cos(up) * 0.1f * f, h, angle, "%.3f", value);
  c->Pop_ENV();
  return 0;
}

// Moves the start of a long arrow along its direction so that half the section's height is left to
// draw. With a height of 6 and a length of 10 the start moves by 10 - 3 = 7, leaving 3 up to the
// tip. A length up to the full height stays as it is. Returns 1 if the point moved.
int CLiningSection::OffsetBeyondHalfHeight(float& x, float& y, float length, float angleDeg, int flag) const {
  if (!flag) return 0;
  CFRect ext;
  GetExtent(ext);
  const float H = std::fabs(ext.Height());
  if (!(length > H)) return 0;
  const float a = angleDeg * kDeg, d = length - H / 2;
  x += d * std::cos(a), y += d * std::sin(a);
  return 1;
}

int CLiningSection::DrawLoadArrow(CBase_SGT* c, float x, float y, float value, float angleDeg, float h, float s,
                                  int textOffset, int place, int placeAllowed) const {
  if (!c) return -1;
  const float a = angleDeg * kDeg, ux = std::cos(a), uy = std::sin(a);
  // The tip is taken from the point as given, before the start may be moved, so shortening the
  // arrow leaves its tip in place. The text still shows the full value.
  const float ex = x + value * ux, ey = y + value * uy;
  float sx = x, sy = y;
  const bool moved = OffsetBeyondHalfHeight(sx, sy, value, angleDeg, place == 1 && placeAllowed == 1) == 1;
  c->Push_ENV();
  c->DrawLineArrow(sx * s, sy * s, ex * s, ey * s);
  if (moved) {
    // A shortened arrow gets a break mark at its new start: for a value of 10, a stroke of 2 at 25
    // degrees to the arrow, then one of 4 back parallel to it.
    const float m = value / 5, b = a + 25 * kDeg, bx = sx + m * std::cos(b), by = sy + m * std::sin(b);
    c->Draw_Line(sx * s, sy * s, bx * s, by * s);
    c->Draw_Line(bx * s, by * s, (bx - 2 * m * ux) * s, (by - 2 * m * uy) * s);
  }
  Text(*c, (sx + ex) / 2 * s + (textOffset ? 2 * h : 0), (sy + ey) / 2 * s + (textOffset ? h : 0), h, angleDeg,
       "%.3f", value);
  c->Pop_ENV();
  return 0;
}

int CLiningSection::DrawCrownGrouting(CBase_SGT* c, float cx, float cy, float R, float d, float e, int label) const {
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const float p = L.m_fCrownGrout, alpha = L.m_fGroutAngle;
  if (p < 0.001f || alpha < 0.01f) return 0;
  const float s = m_fDrawScale, T = m_fTextHeight;
  BeginGrout(*c);
  // The arc is centred on the top at 90 degrees and cut to the reach of the crown, e to the right
  // and d to the left. With a grouting angle of 60 and both reaches 45 it runs from 45 to 135.
  const float r = GroutArc(*c, cx, cy, R, p * m_fLoadScale / 100, 90 - std::min(alpha, e), 90 + std::min(alpha, d), s);
  if (label) Text(*c, cx * s - 2 * T, (cy + r) * s - 1.5f * T, T, 0, "%.1f", p);
  c->Pop_ENV();
  return 0;
}

int CLiningSection::DrawOtherGrouting(CBase_SGT* c, float cx, float cy, float R, float d, float e, int label) const {
  if (!c || !m_pItem) return 0;
  const float p = GetLoads().m_fOtherGrout;
  if (p < 0.001f) return 0;
  const float s = m_fDrawScale, T = m_fTextHeight;
  BeginGrout(*c);
  // Centred on the bottom at 270 degrees, again with d to the left and e to the right; the
  // grouting angle plays no part here.
  GroutArc(*c, cx, cy, R, p * m_fLoadScale / 100, 270 - d, 270 + e, s);
  // At one place of the drawing, just under the section's lowest point.
  if (label) Text(*c, -2 * T, -1.5f * T, T, 0, "%.1f", p);
  c->Pop_ENV();
  return 0;
}

int CLiningSection::DrawRoofGrouting(CBase_SGT* c, float roof, float b) const {
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const float start = L.m_fRoofGroutStart, p = L.m_fCrownGrout;
  if (!(b > start) || p < 0.001f) return 0;
  // The arrows stand three text heights apart on the drawing, so the step is divided by s to bring
  // it into section units. With b 3 and start 0.5 the load runs from -2.5 to 2.5.
  const float s = m_fDrawScale, half = b - start, tail = roof + p * m_fLoadScale / 100, step = 3 * m_fTextHeight / s;
  BeginGrout(*c);
  c->Draw_Line(-half * s, tail * s, half * s, tail * s);
  for (float x = -half; x < half - 1e-6f; x += step) c->DrawLineArrow(x * s, tail * s, x * s, roof * s);
  c->DrawLineArrow(half * s, tail * s, half * s, roof * s);
  c->Pop_ENV();
  return 0;
}

int CLiningSection::DrawSupportSymbol(CBase_SGT* target, int kind, float x1, float y1, float x2, float y2, int side,
                                      float c, float d) {
  if (!target) return -1;
  kind = std::clamp(kind, 0, 2);
  // The size must not be 0: the hatching advances by c, and with a zero step its loop would not
  // end.
  c = std::max(0.01f, std::fabs(c));
  if (d < 0) d = c;
  const float r = std::hypot(x2 - x1, y2 - y1);
  // Built along its own x axis and set into the figure at the foot, turned.
  CBase_SGT own;
  own.SetCurStyle("HZ");
  if (DxfStyle* st = own.FindStyle("HZ")) st->font = "txt", st->bigFont = "hztxt", st->widthFactor = 0.75f;
  // Mirrors the symbol across the foot line. The line helper applies it to the second coordinate,
  // so the strokes below are written for one side.
  const float v = side ? 1.0f : -1.0f;
  auto line = [&](float u1, float v1, float u2, float v2) { own.Draw_Line(u1, v * v1, u2, v * v2); };
  auto hatch = [&](float from, float to, float at) {
    for (float u = from; u <= to + 1e-4f; u += c) line(u, at, u - c, at + c);
  };
  if (kind == 1) {
    line(-d, 0, r + d, 0);
    hatch(-d, r + d, 0);
  } else {
    line(0, 0, r, 0);
    float from = -d, to = r + d;
    if (kind == 0) {
      // The circle of radius c touches the middle of the foot line. The legs leave it at 45
      // degrees and end at depth 4 c, which has to agree with the ground line's depth for kind 0
      // below.
      own.Draw_Circle(r / 2, v * c, c);
      line(r / 2 - 0.707f * c, 1.707f * c, r / 2 - 3 * c, 4 * c);
      line(r / 2 + 0.707f * c, 1.707f * c, r / 2 + 3 * c, 4 * c);
      from = r / 2 - 3 * c - d, to = r / 2 + 3 * c + d;
    } else {
      // Two springs of three zigzags each.
      for (const auto& [u0, u1] : {std::pair{0.25f * r, 0.4f * r}, std::pair{0.75f * r, r}}) {
        // The six strokes run across and back in turn, each 0.8 c deep, and end at 4.8 c, the
        // depth of the ground line for kind 2.
        const float mid = (u0 + u1) / 2, rise = 0.8f * c;
        for (int k = 0; k < 6; ++k)
          line(mid + (k % 2 ? 0.5f : -0.5f) * (u1 - u0), k * rise, mid + (k % 2 ? -0.5f : 0.5f) * (u1 - u0),
               (k + 1) * rise);
      }
    }
    if (kind == 2) from = 0.25f * r - d;
    const float ground = kind == 0 ? 4 * c : 6 * 0.8f * c;
    line(from, ground, to, ground);
    hatch(from, to, ground);
  }
  // The symbol was drawn from the origin along x, so inserting it at the first point with this
  // angle lays its foot on the line between the two points.
  const float angle = r > 0 ? std::atan2(y2 - y1, x2 - x1) * kDegPerRad : 0.0f;
  target->Push_ENV();
  target->InsertDxf(&own, x1, y1, angle, 1, 1);
  target->Pop_ENV();
  return 0;
}

// Draws a member whose thickness goes from t0 at angle a0 to t1 at a1, half of it to either side
// of R, with the angles in radians. Face 1 draws the inner face alone, face 2 the outer, other
// values both.
int CLiningSection::DrawArcMember(CBase_SGT* c, float cx, float cy, float R, float a0, float a1, float t0, float t1,
                                  int steps, int face) {
  if (!c) return -1;
  c->Push_ENV();
  for (const float side : {1.0f, -1.0f}) {
    if ((side > 0 && face == 1) || (side < 0 && face == 2)) continue;
    if (steps < 1 || std::fabs(t1 - t0) < 0.01f) {
      // An even thickness needs no polyline. A quarter of the sum is half the mean thickness, so
      // 0.4 and 0.4 give 0.2. The smaller angle goes first even when the member runs clockwise.
      c->Draw_Arc(cx, cy, R + side * (t0 + t1) / 4, std::min(a0, a1) / kDeg, std::max(a0, a1) / kDeg);
      continue;
    }
    for (int i = 0; i <= steps; ++i) {
      // Angle and thickness change together in even steps: halfway from 0.4 to 0.8 the face stands
      // 0.3 off R.
      const float f = float(i) / float(steps), a = a0 + f * (a1 - a0), r = R + side * (t0 + f * (t1 - t0)) / 2;
      PenTo(*c, i == 0, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  c->Pop_ENV();
  return 0;
}

// No scale is applied here, so the lengths have to come in drawing units. The angle psi is in
// radians from the top, t belongs to the springing and tc to the crown. With only at 0 both sides
// are drawn, at -1 the left, at 1 the right.
int CLiningSection::DrawWallAndArch(CBase_SGT* c, float xw, float foot, float top, float cy, float Rc, float psi,
                                    float t, float tc, int face, int only) {
  if (!c) return -1;
  c->Push_ENV();
  for (const float side : {-1.0f, 1.0f}) {
    if (only && float(only) != side) continue;
    c->Draw_Line(side * xw, foot, side * xw, top);
    DrawArcMember(c, 0, cy, Rc, side < 0 ? kPi / 2 + psi : kPi / 2 - psi, kPi / 2, t, tc, 50, face);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningSection::DrawSymmetricArcs(CBase_SGT* c, float s, float sx, float sy, float Rs, float cx, float cy,
                                      float Rc, float foot, float sideJunction, float crownJunction, float tF,
                                      float tS, float tC, int face) {
  if (!c) return -1;
  c->Push_ENV();
  DrawArcMember(c, sx * s, sy * s, Rs * s, sideJunction, foot, tS * s, tF * s, 50, face);
  // The mirror image of the arc before: the centre's x changes sign and an angle a becomes pi - a,
  // so 30 degrees becomes 150.
  DrawArcMember(c, -sx * s, sy * s, Rs * s, kPi - sideJunction, kPi - foot, tS * s, tF * s, 50, face);
  // The crown is drawn in two halves because its thickness goes from tS to tC at the top and back,
  // while DrawArcMember changes it evenly from end to end.
  DrawArcMember(c, cx * s, cy * s, Rc * s, kPi - crownJunction, kPi / 2, tS * s, tC * s, 50, face);
  DrawArcMember(c, cx * s, cy * s, Rc * s, kPi / 2, crownJunction, tC * s, tS * s, 50, face);
  c->Pop_ENV();
  return 0;
}

// Plots n + 1 states at even angles from e down to d degrees. Modes 0 and 2 begin a new line, 0
// and 4 close it on the arc, and the others carry on the pending line, so the members of one line
// have to be drawn in order.
int CLiningSection::DrawArcValues(CBase_SGT* c, int kind, int n, const double* states, float cx, float cy, float R,
                                  float d, float e, double scale, float K, int sign, int side, int mode) const {
  if (!c || !states || n < 1) return -1;
  const float s = m_fDrawScale, T = m_fTextHeight, toward = side ? 1.0f : -1.0f;
  c->Push_ENV();
  float x = 0, y = 0;
  auto at = [&](int i, double off) {
    const float u = (e - float(i) * (e - d) / float(n)) * kDeg, r = float(R + off);
    x = (cx + r * std::cos(u)) * s, y = (cy + r * std::sin(u)) * s;
  };
  for (int i = 0; i <= n; ++i) {
    const double v = DiagramValue(kind, states + size_t(i) * kStateSize, K, sign);
    at(i, toward * scale * v);
    LinePoint(c, i == 0 && (mode == 0 || mode == 2), x, y);
    if (!Labelled(mode, i, n)) continue;
    // The at helper overwrites x and y, so the diagram point is kept before the point on the arc
    // is worked out. The text goes above the diagram point if that is level with or above the arc
    // point, and below it otherwise.
    const float px = x, py = y;
    at(i, 0);
    DiagramLabel(*c, kind, v, px - 2 * T, py >= y ? py + 2 * T : py - 2 * T, T);
  }
  if (mode == 0 || mode == 4) {
    at(n, 0);
    LinePoint(c, false, x, y);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningSection::DrawStraightValues(CBase_SGT* c, int kind, int n, const double* states, float x, float y0, float L,
                                       double scale, float K, int sign, int side, int mode) const {
  if (!c || !states || n < 1) return -1;
  // A nonzero sign also mirrors a wall given at positive x to the left, besides its part in
  // DiagramValue.
  const float s = m_fDrawScale, T = m_fTextHeight, toward = side ? 1.0f : -1.0f, out = sign ? -1.0f : 1.0f;
  const float axis = out * x * s;
  c->Push_ENV();
  // A new line of a closed diagram rises from the axis at the foot.
  if (mode == 0) LinePoint(c, true, axis, y0 * s);
  for (int i = 0; i <= n; ++i) {
    const double v = DiagramValue(kind, states + size_t(i) * kStateSize, K, sign);
    const float px = float(out * (x + toward * scale * v) * s), py = (y0 + float(i) * L / float(n)) * s;
    // Mode 0 has already begun its line on the axis, so just mode 2 starts one here.
    LinePoint(c, i == 0 && mode == 2, px, py);
    // A wall that only carries a line on between two arcs tells nothing: its
    // ends are the arcs' to tell.
    if (mode != 1 && Labelled(mode, i, n)) DiagramLabel(*c, kind, v, px >= axis ? px + T : px - 5 * T, py, T);
  }
  if (mode == 0 || mode == 4) LinePoint(c, false, axis, (y0 + L) * s);
  c->Pop_ENV();
  return 0;
}

int CLiningSection::DrawArcDeformation(CBase_SGT* c, const double* states, int n, float cx, float cy, float R, float d,
                                       float e, double scale, int direction, int mode) const {
  if (!c || !states || n < 1) return -1;
  const float s = m_fDrawScale, T = m_fTextHeight;
  // U runs clockwise with direction 1 (a left half's chain), counter-clockwise
  // with 0 (its mirror).
  const double along = direction ? -1.0 : 1.0;
  c->Push_ENV();
  for (int i = 0; i <= n; ++i) {
    const double* X = states + size_t(i) * kStateSize;
    const double u = (e - float(i) * (e - d) / float(n)) * kDeg, cu = std::cos(u), su = std::sin(u);
    // X[1] moves the point away from the arc's centre, X[0] along the arc.
    const double r = R + scale * X[1], t = along * scale * X[0];
    // Turns the radial part r and the tangential part t into x and y. At the top, with u at 90
    // degrees, a positive t moves the point left, which is why direction 1 negates it to go
    // clockwise.
    const float x = float((cx + r * cu - t * su) * s), y = float((cy + r * su + t * cu) * s);
    LinePoint(c, i == 0 && (mode == 0 || mode == 2), x, y);
    if (Labelled(mode, i, n)) DeformationLabel(*c, X, x, y, T);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningSection::DrawStraightDeformation(CBase_SGT* c, const double* states, int n, float x0, float y0, float L,
                                            double scale, int side, int mode) const {
  if (!c || !states || n < 1) return -1;
  const float s = m_fDrawScale, T = m_fTextHeight, out = side ? -1.0f : 1.0f;
  c->Push_ENV();
  for (int i = 0; i <= n; ++i) {
    const double* X = states + size_t(i) * kStateSize;
    // X[1] moves the wall outward and X[0] moves it up. Mirroring comes last, so outward holds on
    // both sides: with x0 3, X[1] 0.01 and scale 100 the point lies at 4 or -4, times s.
    const float x = float(out * (x0 + scale * X[1]) * s), y = float((y0 + float(i) * L / float(n) + scale * X[0]) * s);
    LinePoint(c, i == 0 && (mode == 0 || mode == 2), x, y);
    if (Labelled(mode, i, n)) DeformationLabel(*c, X, x, y, T);
  }
  c->Pop_ENV();
  return 0;
}

}  // namespace lining
