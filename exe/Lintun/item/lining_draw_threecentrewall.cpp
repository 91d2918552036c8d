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
  kInvertX, kInvertY, kSideInvertX, kSideInvertY, kCrownX, kCrownY, kSideCrownX, kSideCrownY,
  kInvertEndX, kInvertEndY, kFootX, kFootY, kTopX, kTopY, kCrownEndX, kCrownEndY, kApexX, kApexY, kSideCrownR
};

constexpr float kRadToDeg = 57.295776f;

float Rad(float deg) { return deg * kPi / 180; }

// One line of a diagram or a displaced axis, drawn as one polyline when it ends.
struct Pen {
  CBase_SGT& c;
  std::vector<float> xs, ys;
  explicit Pen(CBase_SGT& canvas) : c(canvas) {}
  void Start() {
    Flush();
  }
  void To(double x, double y) {
    xs.push_back(float(x));
    ys.push_back(float(y));
  }
  void Flush() {
    if (xs.size() >= 2) c.Draw_Lines(int(xs.size()), xs.data(), ys.data());
    xs.clear();
    ys.clear();
  }
  ~Pen() { Flush(); }
};

// A diagram's value at a node (its state from the kind's component on) as
// the figures tell it: forces and moments as they are, displacements in metres, the rotation in degrees, the rock's
// resistance as K·v in kPa where the lining presses on the rock.
double DiagramValue(int kind, const double* node, int component, double k) {
  if (kind == 6) return std::max(0.0, 1000.0 * k * node[0]);
  if (component == kW) return node[0] * 180 / kPi;
  return node[0];
}

void DiagramLabel(CBase_SGT& c, int kind, double value, float x, float y, bool outside, float h) {
  char text[40];
  if (kind <= 2) std::snprintf(text, sizeof text, "%.1f", value);
  else if (kind <= 4) std::snprintf(text, sizeof text, "%.3f", value * 1000);
  else std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(x - 2 * h, outside ? y + h : y - 2 * h, h, 0, text);
}

struct DiagramArgs {
  int kind, component;
  double scale;
  int outward;  // 1: a positive value towards the rock
  int side;     // 1 the left half, 0 the right
  float s, h;
};

// A diagram along a circular member: node i at the angle that runs from the
// first node's to the last node's, offset along the radius. Modes 0 and 2
// begin a new line, 0 and 4 close it back to the axis; values stand at both
// ends (0, 1), the first (2, 5) or the last node (3, 4).
void ArcValues(Pen& pen, const DiagramArgs& a, int n, const double* nodes, float cx, float cy, float R, float last,
               float first, float k, int mode) {
  const double toward = a.outward ? 1.0 : -1.0, flip = !a.side && (a.kind == 1 || a.kind == 5) ? -1.0 : 1.0;
  if (mode == 0 || mode == 2) pen.Start();
  auto axis = [&](int i, double off, double& x, double& y) {
    const double u = Rad(first + float(i) * (last - first) / float(n));
    x = (cx + (R + off) * std::cos(u)) * a.s;
    y = (cy + (R + off) * std::sin(u)) * a.s;
  };
  double x, y;
  if (mode == 0) {
    axis(0, 0, x, y);
    pen.To(x, y);
  }
  for (int i = 0; i <= n; ++i) {
    const double v = flip * DiagramValue(a.kind, nodes + size_t(i) * kStateSize, a.component, k);
    axis(i, toward * a.scale * v, x, y);
    pen.To(x, y);
    const bool label = (i == 0 && (mode == 0 || mode == 1 || mode == 2 || mode == 5)) ||
                       (i == n && (mode == 0 || mode == 1 || mode == 3 || mode == 4));
    if (label) DiagramLabel(pen.c, a.kind, v, float(x), float(y), toward * v >= 0, a.h);
  }
  if (mode == 0 || mode == 4) {
    axis(n, 0, x, y);
    pen.To(x, y);
  }
}

// The same along a wall standing at ∓x from the height y0 up over L.
void StraightValues(Pen& pen, const DiagramArgs& a, int n, const double* nodes, float xw, float y0, float L, float k,
                    int mode) {
  const double toward = a.outward ? 1.0 : -1.0, flip = !a.side && (a.kind == 1 || a.kind == 5) ? -1.0 : 1.0;
  const double out = a.side ? -1.0 : 1.0;  // the rock lies outside the wall
  const double x0 = out * xw;
  if (mode == 0) {
    pen.Start();
    pen.To(x0 * a.s, y0 * a.s);
  }
  for (int i = 0; i <= n; ++i) {
    const double y = (y0 + float(i) * L / float(n)) * a.s;
    const double v = flip * DiagramValue(a.kind, nodes + size_t(i) * kStateSize, a.component, k);
    const double x = (x0 + out * toward * a.scale * v) * a.s;
    pen.To(x, y);
    if (mode == 0 && (i == 0 || i == n)) DiagramLabel(pen.c, a.kind, v, float(x), float(y), toward * v >= 0, a.h);
  }
  if (mode == 0) pen.To(x0 * a.s, (y0 + L) * a.s);
}

// The displaced axis of a circular member from its states' u and v: u along it the way its nodes run,
// v along the radius. Modes 0 and 2 begin a new line; 2 and 5 tell the first
// node's move.
void ArcDiagram(Pen& pen, int n, const double* nodes, float cx, float cy, float R, float last, float first,
                double scale, int mode, float s, float h) {
  if (mode == 0 || mode == 2) pen.Start();
  const double run = last >= first ? 1.0 : -1.0;
  for (int i = 0; i <= n; ++i) {
    const double* st = nodes + size_t(i) * kStateSize;
    const double a = Rad(first + float(i) * (last - first) / float(n)), ca = std::cos(a), sa = std::sin(a);
    const double r = R + st[1] * scale, t = st[0] * scale * run;
    const double x = (cx + r * ca - t * sa) * s, y = (cy + r * sa + t * ca) * s;
    pen.To(x, y);
    if (i == 0 && (mode == 2 || mode == 5)) {
      char text[64];
      std::snprintf(text, sizeof text, "(%.2f, %.2f)", st[0] * 1000, st[1] * 1000);
      pen.c.Draw_Text(float(x) - 3 * h, float(y) - 2 * h, h, 0, text);
    }
  }
}

// The displaced axis of a wall at ∓x: v outwards, u upwards.
void StraightOffsets(Pen& pen, int n, const double* nodes, float xw, float y0, float L, double scale, int side,
                     int carry, float s) {
  if (carry != -1) pen.Start();
  const double out = side ? -1.0 : 1.0;
  for (int i = 0; i <= n; ++i) {
    const double* st = nodes + size_t(i) * kStateSize;
    pen.To((out * xw + out * st[1] * scale) * s, (y0 + float(i) * L / float(n) + st[0] * scale) * s);
  }
}

// A face of a circular member whose thickness runs linearly with the angle
// (radians; lengths in drawing units): a polyline of the given steps, or a true
// arc where the thickness hardly changes.
void TaperedArc(CBase_SGT& c, float cx, float cy, float R, float from, float to, float t0, float t1, int steps,
                int face) {
  const float sign = face == 2 ? 1.0f : -1.0f;
  if (steps < 1 || std::fabs(t0 - t1) < 0.01f) {
    c.Draw_Arc(cx, cy, R + sign * (t0 + t1) / 4, from * kRadToDeg, to * kRadToDeg, 1.0f);
    return;
  }
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * float(i) / float(steps), t = t0 + (t1 - t0) * float(i) / float(steps);
    const float x = cx + (R + sign * t / 2) * std::cos(a), y = cy + (R + sign * t / 2) * std::sin(a);
    if (i == 0) c.MoveTo(x, y);
    else c.LineTo(x, y);
  }
}

// Where a radius arrow longer than the section is high starts: moved out
// along it so that half the section's height of it is left.
bool OffsetBeyondHalfHeight(const CLiningSection& sec, float& x, float& y, float length, float angleDeg) {
  CFRect ext;
  sec.GetExtent(ext);
  const float height = ext.Height();
  if (!(length > height)) return false;
  const float moved = length - height / 2, u = Rad(angleDeg);
  x += moved * std::cos(u);
  y += moved * std::sin(u);
  return true;
}

// A radius as an arrow from its centre along the angle, its length written at
// the arrow's middle; a long one, where it may be cut, starts nearer its arc
// behind a break mark.
void RadiusArrow(CBase_SGT& c, const CLiningSection& sec, float x, float y, float length, float angleDeg, float h,
                 float s, bool cut) {
  const float u = Rad(angleDeg), ex = x + length * std::cos(u), ey = y + length * std::sin(u);
  float sx = x, sy = y;
  const bool moved = cut && OffsetBeyondHalfHeight(sec, sx, sy, length, angleDeg);
  c.DrawLineArrow(sx * s, sy * s, ex * s, ey * s);
  if (moved) {
    const float mark = length / 5, b = u + Rad(25), bx = sx + mark * std::cos(b), by = sy + mark * std::sin(b);
    c.Draw_Line(sx * s, sy * s, bx * s, by * s);
    c.Draw_Line(bx * s, by * s, (bx - 2 * mark * std::cos(u)) * s, (by - 2 * mark * std::sin(u)) * s);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", length);
  c.Draw_Text((sx + ex) / 2 * s, (sy + ey) / 2 * s, h, angleDeg, text);
}

// A thickness between two points (drawing units): an arrow onto each from
// outside, the value beside the first one's.
void Dimension(CBase_SGT& c, float x1, float y1, float x2, float y2, float value, float arrow, float h) {
  c.Push_ENV();
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len > 0) {
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    c.DrawLineArrow(float(x1 - ux * arrow), float(y1 - uy * arrow), x1, y1);
    c.DrawLineArrow(float(x2 + ux * arrow), float(y2 + uy * arrow), x2, y2);
    const bool vertical = std::fabs(x2 - x1) < 0.00001f, level = std::fabs(y2 - y1) < 0.00001f;
    const double angle = vertical ? 90.0 : level ? 0.0 : std::atan2(uy, ux) * kRadToDeg;
    const double tx = x1 - ux * arrow, ty = y1 - uy * arrow;
    const double ox = vertical ? -0.1 * arrow : -uy * 0.1 * arrow, oy = vertical ? 0.0 : level ? 0.1 * arrow : ux * 0.1 * arrow;
    const double bx = vertical ? tx : std::min(tx, double(x1)), by = vertical ? std::min(ty, double(y1)) : ty;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    c.Draw_Text(float(bx + ox), float(by + oy), h, float(angle), text);
  }
  c.Pop_ENV();
}

// Grout round an arc about (cx, cy) from one angle to another (degrees): the
// line p·g outside the face, arrows onto the face every 18° and at the end.
void GroutArc(CBase_SGT& c, float cx, float cy, float face, float pg, float from, float to, float s) {
  const float r = face + pg;
  c.Draw_Arc(cx * s, cy * s, r * s, from, to);
  auto arrow = [&](float deg) {
    const float u = Rad(deg);
    c.DrawLineArrow((cx + r * std::cos(u)) * s, (cy + r * std::sin(u)) * s, (cx + face * std::cos(u)) * s,
                    (cy + face * std::sin(u)) * s);
  };
  constexpr float kStep = 0.31415927f * 180.0f / kPi;
  for (float deg = from; deg < to - 1e-4f; deg += kStep) arrow(deg);
  arrow(to);
}

// The crown's grout over an arc about (cx, cy) within the grouting angle of
// the vertical, no further than the limits on either side.
void CrownGrouting(CBase_SGT& c, const CLiningSection& sec, const CLiningLoads& L, float cx, float cy, float face,
                   float left, float right, bool label) {
  const float p = L.m_fCrownGrout, alpha = L.m_fGroutAngle;
  if (p < 0.001f || alpha < 0.01f) return;
  const float s = sec.m_fDrawScale, h = sec.m_fTextHeight, pg = p * sec.m_fLoadScale / 100;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  c.SetBiLiChi(10);
  GroutArc(c, cx, cy, face, pg, 90 - std::min(alpha, right), 90 + std::min(alpha, left), s);
  if (label) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p);
    c.Draw_Text(cx * s - 2 * h, (cy + face + pg) * s + 0.5f * h, h, 0, text);
  }
  c.Pop_ENV();
}

// The other parts' grout round an arc about (cx, cy), from the downward
// vertical so far to the left and to the right.
void ArcGrouting(CBase_SGT& c, const CLiningSection& sec, const CLiningLoads& L, float cx, float cy, float face,
                 float left, float right, bool label) {
  const float p = L.m_fOtherGrout;
  if (p < 0.001f) return;
  const float s = sec.m_fDrawScale, h = sec.m_fTextHeight, pg = p * sec.m_fLoadScale / 100;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  c.SetBiLiChi(10);
  GroutArc(c, cx, cy, face, pg, 270 - left, 270 + right, s);
  if (label) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p);
    c.Draw_Text(cx * s - 2 * h, (cy - face - pg) * s - 1.5f * h, h, 0, text);
  }
  c.Pop_ENV();
}

}  // namespace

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
  c->Draw_PArc(g[kSideInvertX] * s, g[kSideInvertY] * s, rb * s, 270 - ab - bb, 270 - ab, width, width);
  c->Draw_PArc(-g[kSideInvertX] * s, g[kSideInvertY] * s, rb * s, 270 + ab, 270 + ab + bb, width, width);
  c->Draw_Pline(-W * s, g[kFootY] * s, -W * s, g[kTopY] * s, width, width, 1.0f);
  c->Draw_Pline(W * s, g[kFootY] * s, W * s, g[kTopY] * s, width, width, 1.0f);
  c->Draw_PArc(0, g[kCrownY] * s, Rt * s, 90 - at, 90 + at, width, width);
  c->Draw_PArc(g[kSideCrownX] * s, g[kSideCrownY] * s, rt * s, 90 + at, 90 + at + bt, width, width);
  c->Draw_PArc(-g[kSideCrownX] * s, g[kSideCrownY] * s, rt * s, 90 - at - bt, 90 - at, width, width);
  c->Pop_ENV();
  return 0;
}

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
  if (JH_GetInterPoint_LineSection_Arc(xf, Hb - 10 * tb, xf, yw, bx, by, rhoB, kPi, 4.712389f, p1x, p1y, qx, qy,
                                       1e-5f)) {
    footEnd = JH_GetAngle(bx, by, p1x, p1y) * kRadToDeg;
  } else {
    // The face does not reach the wall's: it ends at its own end and the
    // wall's face starts there.
    p1x = bx + rhoB * std::cos(Rad(footEnd));
    p1y = by + rhoB * std::sin(Rad(footEnd));
  }
  if (side) c->Draw_Arc(bx * s, by * s, rhoB * s, footEnd, 270 - ab, 1.0f);
  else c->Draw_Arc(-bx * s, by * s, rhoB * s, 270 + ab, 540 - footEnd, 1.0f);
  // Crown arc.
  if (side) c->Draw_Arc(0, g[kCrownY] * s, (Rt + sigma * tc / 2) * s, 90, 90 + at, 1.0f);
  else c->Draw_Arc(0, g[kCrownY] * s, (Rt + sigma * tc / 2) * s, 90 - at, 90, 1.0f);
  // Side crown arc, from the crown down to where it meets the wall's face.
  const float rhoT = rt + sigma * ts / 2;
  float p2x = 0, p2y = 0;
  float wallEnd = 90 + at + bt;
  if (JH_GetInterPoint_LineSection_Arc(p1x, p1y, p1x, Hb + 10 * Hw, tx, ty, rhoT, kPi / 2, kPi, p2x, p2y, qx, qy,
                                       1e-5f)) {
    wallEnd = JH_GetAngle(tx, ty, p2x, p2y) * kRadToDeg;
  } else {
    p2x = tx + rhoT * std::cos(Rad(wallEnd));
    p2y = ty + rhoT * std::sin(Rad(wallEnd));
  }
  const int face = outer ? 2 : 1;
  if (side)
    TaperedArc(*c, tx * s, ty * s, rt * s, Rad(90 + at), Rad(wallEnd), tc * s, ts * s, 10, face);
  else
    TaperedArc(*c, -tx * s, ty * s, rt * s, Rad(180 - wallEnd), Rad(90 - at), ts * s, tc * s, 10, face);
  // Wall face.
  c->Draw_Line(m * p1x * s, p1y * s, m * p2x * s, p2y * s, 1.0f);
  return 0;
}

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
  RadiusArrow(*c, *this, 0, Rb, Rb, 270 - ab / 2, h, s, true);
  float vx = 0, vy = Rb;
  lining::OffsetBeyondHalfHeight(*this, vx, vy, Rb, 270 - ab / 2);
  angle(vx, vy, 270 - ab, 270, ab);
  RadiusArrow(*c, *this, bx, by, rb, 270 - ab - bb / 2, h, s, true);
  vx = bx, vy = by;
  lining::OffsetBeyondHalfHeight(*this, vx, vy, rb, 270 - ab - bb / 2);
  angle(vx, vy, 270 - ab - bb, 270 - ab, bb);
  const float half = Rad(ab / 2);
  Dimension(*c, (Rb + tb / 2) * std::sin(half) * s, (Rb - (Rb + tb / 2) * std::cos(half)) * s,
            (Rb - tb / 2) * std::sin(half) * s, (Rb - (Rb - tb / 2) * std::cos(half)) * s, tb, 2 * h, h);
  std::snprintf(text, sizeof text, "%.3f", W);
  const float yd = -tb / 2 - 5 * h / s, xd = -W - 5 * h / s;
  c->Draw_Dim_Points(-W * s, yd * s, 0, yd * s, text, 1, 1);
  std::snprintf(text, sizeof text, "%.3f", Hb);
  c->Draw_Dim_Points(xd * s, Hb * s, xd * s, 0, text, 0, 1);
  std::snprintf(text, sizeof text, "%.3f", Hw);
  c->Draw_Dim_Points(xd * s, yw * s, xd * s, Hb * s, text, 0, 1);
  std::snprintf(text, sizeof text, "%.3f", Ht);
  c->Draw_Dim_Points(xd * s, ya * s, xd * s, yw * s, text, 0, 1);
  Dimension(*c, (-W - tw / 2) * s, (Hb + Hw / 2) * s, (-W + tw / 2) * s, (Hb + Hw / 2) * s, tw, 2 * h, h);
  RadiusArrow(*c, *this, tx, ty, rt, 90 + at + bt / 2, h, s, false);
  angle(tx, ty, 90 + at, 90 + at + bt, bt);
  RadiusArrow(*c, *this, 0, cy, Rt, 90 + at / 2, h, s, false);
  angle(0, cy, 90, 90 + at, at);
  Dimension(*c, 0, (ya - tc / 2) * s, 0, (ya + tc / 2) * s, tc, 2 * h, h);
  const float spring = Rad(at + bt);
  Dimension(*c, ((rt + ts / 2) * std::sin(spring) - tx) * s, ((rt + ts / 2) * std::cos(spring) + ty) * s,
            ((rt - ts / 2) * std::sin(spring) - tx) * s, ((rt - ts / 2) * std::cos(spring) + ty) * s, ts, 2 * h, h);
  return 0;
}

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
  DrawFaceLines(c, g, 1, 1);
  DrawFaceLines(c, g, 1, 0);
  DrawFaceLines(c, g, 0, 1);
  DrawFaceLines(c, g, 0, 0);
  // The members' bar areas belong to the figure of the results, not to the sketch.
  if (m_nOutlineDrawn) {
    const float h = m_fTextHeight, W = m_fHalfWidth, Hb = m_fBottomRise, Hw = m_fWallHeight, yw = g[kTopY],
                ya = g[kApexY];
    const float phiB = m_fInvertHalfAngle + m_fSideInvertAngle / 2, phiT = m_fCrownHalfAngle + m_fSideCrownAngle / 2;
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
  CrownGrouting(*c, *this, L, 0, g[kCrownY], m_fCrownRadius + tc / 2, at, at, true);
  if (L.m_fGroutAngle - at > 1e-5f) {
    CrownGrouting(*c, *this, L, g[kSideCrownX], g[kSideCrownY], rt + tc / 2, at + bt, -at, false);
    CrownGrouting(*c, *this, L, -g[kSideCrownX], g[kSideCrownY], rt + tc / 2, -at, at + bt, false);
  }
  ArcGrouting(*c, *this, L, 0, m_fInvertRadius, m_fInvertRadius + tb / 2, ab, ab, true);
  ArcGrouting(*c, *this, L, g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius + tb / 2, ab + bb, -ab, false);
  ArcGrouting(*c, *this, L, -g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius + tb / 2, -ab, ab + bb, false);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const float p = L.m_fOtherGrout;
  if (p >= 0.001f) {
    const float len = p * m_fLoadScale / 100, step = 3 * h / s;
    for (const float out : {1.0f, -1.0f}) {  // the right wall first
      const float face = out * (W + tw / 2), tail = face + out * len;
      c->Draw_Line(tail * s, Hb * s, tail * s, yw * s, 1.0f);
      for (float y = Hb; y < yw; y += step) c->DrawLineArrow(tail * s, y * s, face * s, y * s);
      c->DrawLineArrow(tail * s, yw * s, face * s, yw * s);
    }
  }
  c->Pop_ENV();
  return 0;
}

int CLiningThreeCentreWall::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int side) const {
  if (!c || !states || n < 1) return -1;
  const float h = m_fTextHeight;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  DiagramArgs a{kind, 0, 1.0, 0, side, m_fDrawScale, h};
  if (kind >= 0 && kind <= 6) {
    const MemberParams p = GetMemberParams(kind);
    a.component = p.component, a.scale = p.scale, a.outward = p.side;
  }
  float g[19];
  ComputeGeometry(g);
  const float ab = m_fInvertHalfAngle, bb = m_fSideInvertAngle, at = m_fCrownHalfAngle, bt = m_fSideCrownAngle;
  const float m = side ? 1.0f : -1.0f;
  const size_t node = size_t(n + 1) * kStateSize;
  const double* x = states + a.component;
  Pen pen(*c);
  if (side) {
    ArcValues(pen, a, n, x, 0, m_fInvertRadius, m_fInvertRadius, 270 - ab, 270, m_fInvertResistK, 2);
    ArcValues(pen, a, n, x + node, g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius, 270 - ab - bb, 270 - ab,
              m_fInvertResistK, 4);
  } else {
    ArcValues(pen, a, n, x, 0, m_fInvertRadius, m_fInvertRadius, 270 + ab, 270, m_fInvertResistK, 2);
    ArcValues(pen, a, n, x + node, -g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius, 270 + ab + bb, 270 + ab,
              m_fInvertResistK, 4);
  }
  StraightValues(pen, a, n, x + 2 * node, m_fHalfWidth, m_fBottomRise, m_fWallHeight, m_fWallResistK, 0);
  ArcValues(pen, a, n, x + 3 * node, m * g[kSideCrownX], g[kSideCrownY], g[kSideCrownR], 90 + m * at,
            90 + m * (at + bt), m_fCrownResistK, 5);
  ArcValues(pen, a, n, x + 4 * node, 0, g[kCrownY], m_fCrownRadius, 90, 90 + m * at, m_fCrownResistK, 3);
  return 0;
}

int CLiningThreeCentreWall::DrawDeformation(CBase_SGT* c, int n, const double* states, int side) const {
  if (!c || !states || n < 1) return -1;
  const float h = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const double scale = GetMemberParams(4).scale;
  float g[19];
  ComputeGeometry(g);
  const float ab = m_fInvertHalfAngle, bb = m_fSideInvertAngle, at = m_fCrownHalfAngle, bt = m_fSideCrownAngle;
  const float m = side ? 1.0f : -1.0f;
  const size_t node = size_t(n + 1) * kStateSize;
  const double* x = states + kU;
  Pen pen(*c);
  ArcDiagram(pen, n, x, 0, m_fInvertRadius, m_fInvertRadius, 270 - m * ab, 270, scale, 2, s, h);
  ArcDiagram(pen, n, x + node, m * g[kSideInvertX], g[kSideInvertY], m_fSideInvertRadius, 270 - m * (ab + bb),
             270 - m * ab, scale, 4, s, h);
  StraightOffsets(pen, n, x + 2 * node, m_fHalfWidth, m_fBottomRise, m_fWallHeight, scale, side, -1, s);
  ArcDiagram(pen, n, x + 3 * node, m * g[kSideCrownX], g[kSideCrownY], g[kSideCrownR], 90 + m * at,
             90 + m * (at + bt), scale, 5, s, h);
  ArcDiagram(pen, n, x + 4 * node, 0, g[kCrownY], m_fCrownRadius, 90, 90 + m * at, scale, 3, s, h);
  return 0;
}

int CLiningThreeCentreWall::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int side) const {
  if (!c || n < 1) return 1;
  const int k = std::clamp(kind, 0, 2);
  auto value = [&](float t) { return k == 2 ? (t / 4) * t * m_fSeismicStress[2] : t * m_fSeismicStress[k]; };
  const float tb = m_fInvertThickness, tw = m_fWallThickness, ts = m_fSpringThickness, tc = m_fCrownThickness;
  float tmax = tb;
  for (float t : {tw, ts, tc}) tmax = std::max(tmax, t);
  const float W = m_fHalfWidth;
  float f = 1.0f;
  if (tmax > 0.0001f) f = W * m_fDiagScale[k] / value(tmax);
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
    const float phi = float(i) * ab / float(n), rho = Rb + vb * f;
    const float x = d * rho * std::sin(phi) * s, y = (Rb - rho * std::cos(phi)) * s;
    if (i == 0) c->MoveTo(x, y);
    else c->LineTo(x, y);
    if (i == 0 && side) told(vb, x, y + h, 0);
  }
  for (int i = 0; i <= n; ++i) {
    const float phi = ab + float(i) * bb / float(n), rho = rb + vb * f;
    c->LineTo((d * rho * std::sin(phi) + bx) * s, (by - rho * std::cos(phi)) * s);
  }
  c->LineTo(d * W * s, Hb * s);
  const float vw = value(tw), xv = d * W + d * vw * f;
  c->Draw_Line(d * W * s, Hb * s, xv * s, Hb * s, 1.0f);
  c->Draw_Line(xv * s, Hb * s, xv * s, yw * s, 1.0f);
  c->Draw_Line(d * W * s, yw * s, xv * s, yw * s, 1.0f);
  told(vw, xv * s - h, (Hb + yw) / 2 * s, 90);
  c->MoveTo(d * W * s, yw * s);
  for (int i = 0; i <= n; ++i) {
    const float t = ts + (tc - ts) * float(i) / float(n), v = value(t);
    const float phi = (at + bt) - float(i) * bt / float(n), rho = rt + v * f;
    const float x = (d * rho * std::sin(phi) + tx) * s, y = (rho * std::cos(phi) + ty) * s;
    c->LineTo(x, y);
    if (i == 0) told(v, x, y + h, 0);
  }
  const float vc = value(tc);
  for (int i = 0; i <= n; ++i) {
    const float phi = at - float(i) * at / float(n), rho = Rt + vc * f;
    const float x = d * rho * std::sin(phi) * s, y = (ya - Rt + rho * std::cos(phi)) * s;
    c->LineTo(x, y);
    if (i == n && side) told(vc, x, y + h, 0);
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
