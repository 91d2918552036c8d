// The drawings of the arch on walls with an invert arch: its sketch with its
// own sizes and grouting, the outline with the members' bar areas, the result
// diagrams and the deformed axis by members, and the seismic band.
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

constexpr float kDeg = 3.1415927f / 180.0f;

// The section's figures in metres, as its own operations give them.
struct Shape {
  float b, beta, ti, H, tw, alpha, ts, tc, Ri, Rc, ci, cc, yf, top;
};

Shape ShapeOf(const CLiningArchWallInvert& w) {
  Shape g{};
  g.b = w.m_fInvertHalfWidth, g.beta = w.m_fInvertHalfAngle, g.ti = w.m_fInvertThick, g.H = w.m_fWallHeight;
  g.tw = w.m_fWallThick, g.alpha = w.m_fCrownHalfAngle, g.ts = w.m_fSpringThick, g.tc = w.m_fCrownThick;
  g.Ri = w.GetArcRadius(0), g.Rc = w.GetArcRadius(1);
  float x = 0;
  w.GetArcCentre(&x, &g.ci, 0);
  w.GetArcCentre(&x, &g.cc, 1);
  g.yf = (1 - std::cos(g.beta * kDeg)) * g.Ri;
  g.top = w.GetCrownTop();
  return g;
}

// One line of a diagram, written as one polyline when a new one begins or
// the drawing ends.
struct Pen {
  CBase_SGT& c;
  std::vector<float> xs, ys;
  explicit Pen(CBase_SGT& canvas) : c(canvas) {}
  void Start() { Flush(); }
  void To(double x, double y) { xs.push_back(float(x)), ys.push_back(float(y)); }
  void Flush() {
    if (xs.size() >= 2) c.Draw_Lines(int(xs.size()), xs.data(), ys.data());
    xs.clear(), ys.clear();
  }
  ~Pen() { Flush(); }
};

struct Diagram {
  int kind;
  double scale;
  int sign;     // the half flag: the right half's shear and rotation turn sign
  int outward;  // 1: a positive value on the rock's side
  float s, T;
};

// A node's value as the diagrams tell it: the rotation in degrees, the rock's
// resistance as V·K where the lining presses on the rock.
double NodeValue(const Diagram& a, const double* v, double k) {
  double value = v[0];
  if (!a.sign && (a.kind == 1 || a.kind == 5)) value = -value;
  if (a.kind == 5) value *= 57.295776;
  if (a.kind == 6) value = std::max(0.0, 1000.0 * value * k);
  return value;
}

const char* ValueText(int kind, double value, char* text, size_t size) {
  if (kind <= 2) std::snprintf(text, size, "%.1f", value);
  else if (kind <= 4) std::snprintf(text, size, "%.3f", value * 1000);
  else std::snprintf(text, size, "%.3f", value);
  return text;
}

// The diagram along an arc about (cx, cy) (m): the first point at the angle
// e, the last at d (degrees). Modes 0 and 2 begin a new line, 0 and 1 tell
// both ends, 2 and 5 the first, 0 and 4 close back to the arc at the last
// point; values 2T left of their point and 2T over or under it.
void ArcValues(Pen& pen, const Diagram& a, int n, const double* v, float cx, float cy, float R, float d, float e,
               float k, int mode) {
  if (mode == 0 || mode == 2) pen.Start();
  const double toward = a.outward ? 1.0 : -1.0;
  auto at = [&](int i, double off, double& x, double& y) {
    const double u = (e - float(i) * (e - d) / float(n)) * kDeg;
    x = (cx + (R + off) * std::cos(u)) * a.s, y = (cy + (R + off) * std::sin(u)) * a.s;
  };
  double x, y, ax, ay;
  char text[40];
  for (int i = 0; i <= n; ++i) {
    const double value = NodeValue(a, v + size_t(i) * kStateSize, k);
    at(i, toward * a.scale * value, x, y);
    pen.To(x, y);
    const bool told = (i == 0 && (mode == 0 || mode == 1 || mode == 2 || mode == 5)) ||
                      (i == n && (mode == 0 || mode == 1));
    if (!told) continue;
    at(i, 0, ax, ay);
    pen.c.Draw_Text(float(x - 2 * a.T), float(y >= ay ? y + 2 * a.T : y - 2 * a.T), a.T, 0,
                    ValueText(a.kind, value, text, sizeof text));
  }
  if (mode == 0 || mode == 4) {
    at(n, 0, x, y);
    pen.To(x, y);
  }
}

// The same along a wall at x = ∓b from the level y0 up over L; mode 0 begins
// on the axis at the foot and closes on it at the top, values 1T right of
// their point or 5T left of it.
void StraightValues(Pen& pen, const Diagram& a, int n, const double* v, float xw, float y0, float L, float k,
                    int mode) {
  const double out = a.sign ? -1.0 : 1.0, toward = a.outward ? 1.0 : -1.0, x0 = out * xw * a.s;
  if (mode == 0 || mode == 2) {
    pen.Start();
    if (mode == 0) pen.To(x0, y0 * a.s);
  }
  char text[40];
  for (int i = 0; i <= n; ++i) {
    const double value = NodeValue(a, v + size_t(i) * kStateSize, k);
    const double x = out * (xw + toward * a.scale * value) * a.s, y = (y0 + float(i) * L / float(n)) * a.s;
    pen.To(x, y);
    const bool told = (i == 0 && (mode == 0 || mode == 1 || mode == 2 || mode == 5)) ||
                      (i == n && (mode == 0 || mode == 1));
    if (told)
      pen.c.Draw_Text(float(x >= x0 ? x + a.T : x - 5 * a.T), float(y), a.T, 0,
                      ValueText(a.kind, value, text, sizeof text));
  }
  if (mode == 0 || mode == 4) pen.To(x0, (y0 + L) * a.s);
}

// The displaced axis of an arc: U along it towards its last point, V along the
// radius; mode 0 begins a new line and tells both ends' moves in mm, 3T left
// of and 2T under their points.
void ArcDeformation(Pen& pen, const double* v, int n, float cx, float cy, float R, float first, float last, double f,
                    float s, float T, int mode) {
  if (mode == 0 || mode == 2) pen.Start();
  const double along = last >= first ? 1.0 : -1.0;
  for (int i = 0; i <= n; ++i) {
    const double* p = v + size_t(i) * kStateSize;
    const double phi = (first + float(i) * (last - first) / float(n)) * kDeg, c = std::cos(phi), sn = std::sin(phi);
    const double r = R + p[1] * f, t = along * p[0] * f;
    const double x = (cx + r * c - t * sn) * s, y = (cy + r * sn + t * c) * s;
    pen.To(x, y);
    if ((i == 0 && (mode == 0 || mode == 1 || mode == 2 || mode == 5)) || (i == n && (mode == 0 || mode == 1))) {
      char text[64];
      std::snprintf(text, sizeof text, "(%.2f, %.2f)", p[0] * 1000, p[1] * 1000);
      pen.c.Draw_Text(float(x - 3 * T), float(y - 2 * T), T, 0, text);
    }
  }
}

// The displaced axis of a wall at ∓x0: V outwards, U upwards; the line runs on.
void StraightDeformation(Pen& pen, const double* v, int n, float x0, float y0, float L, double f, float s, int half) {
  const double out = half ? -1.0 : 1.0;
  for (int i = 0; i <= n; ++i) {
    const double* p = v + size_t(i) * kStateSize;
    pen.To(out * (x0 + p[1] * f) * s, (y0 + float(i) * L / float(n) + p[0] * f) * s);
  }
}

// A face (1 inner, 2 outer) of an arc whose thickness runs from t0 to t1
// (angles in radians, lengths in drawing units), as steps pieces; a true arc
// of the mean thickness where it hardly changes.
void ArcMember(CBase_SGT& c, float cx, float cy, float r, float a0, float a1, float t0, float t1, int steps, int face) {
  const float sign = face == 2 ? 1.0f : -1.0f;
  if (steps < 1 || std::fabs(t1 - t0) < 0.01f) {
    c.Draw_Arc(cx, cy, r + sign * (t0 + t1) / 4, a0 / kDeg, a1 / kDeg, 1.0f);
    return;
  }
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * float(i) / float(steps), t = t0 + (t1 - t0) * float(i) / float(steps);
    const float x = cx + (r + sign * t / 2) * std::cos(a), y = cy + (r + sign * t / 2) * std::sin(a);
    if (i == 0) c.MoveTo(x, y);
    else c.LineTo(x, y);
  }
}

// One face of both walls and of the crown arch, a side at a time: the wall's
// face from the foot level up to where the crown's face leaves its line, then
// the crown's face from there to its top, its thickness running from ts at
// the springing to tc at the top.
void WallAndArch(CBase_SGT& c, const Shape& g, float foot, int face, float s) {
  const float f = face == 2 ? 1.0f : -1.0f, xw = g.b + f * g.tw / 2, a = g.alpha * kDeg;
  auto thick = [&](float psi) { return g.tc + (g.ts - g.tc) * (a > 0 ? psi / a : 0.0f); };
  // The crown face's angle from the vertical where it meets the wall face's
  // line, cut short or carried on past the springing so that the faces
  // close; the springing itself where the two never meet.
  float psi = a;
  for (int k = 0; k < 4; ++k) {
    const float q = xw / (g.Rc + f * thick(psi) / 2);
    if (!(q > 0 && q < 1)) {
      psi = a;
      break;
    }
    psi = std::asin(q);
  }
  const float t = thick(psi), top = g.cc + (g.Rc + f * t / 2) * std::cos(psi);
  for (float side : {-1.0f, 1.0f}) {
    c.Draw_Line(side * xw * s, foot * s, side * xw * s, top * s, 1.0f);
    const float from = side < 0 ? 90 * kDeg + psi : 90 * kDeg - psi;
    ArcMember(c, 0, g.cc * s, g.Rc * s, from, 90 * kDeg, t * s, g.tc * s, 50, face);
  }
}

// A size between two points (drawing units): two arrows onto them from
// outside along the line, the value 0.1f off the line by the first arrow
// (flag set) or the second.
void Dimension(CBase_SGT& c, float x1, float y1, float x2, float y2, double value, float f, float h, int flag) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) return;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  c.DrawLineArrow(float(x1 - ux * f), float(y1 - uy * f), x1, y1);
  c.DrawLineArrow(float(x2 + ux * f), float(y2 + uy * f), x2, y2);
  const bool vertical = std::fabs(x2 - x1) < 0.00001f, level = std::fabs(y2 - y1) < 0.00001f;
  const double angle = vertical ? 90.0 : level ? 0.0 : std::atan2(uy, ux) * 57.295776;
  const double tx = flag ? x1 - ux * f : x2 + ux * f, ty = flag ? y1 - uy * f : y2 + uy * f;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(float(tx - uy * 0.1 * f), float(ty + ux * 0.1 * f), h, float(angle), text);
  c.Pop_ENV();
}

// A radius as a load arrow from its centre (m) along the angle (degrees),
// its value at its middle; with the placement flags a radius longer than the
// section is high starts half the height short of its end, with a break mark.
void LoadArrow(CBase_SGT& c, float& x, float& y, float value, float angle, float h, float s, bool place,
               float height) {
  const float u = angle * kDeg, ux = std::cos(u), uy = std::sin(u);
  const bool moved = place && value > height;
  if (moved) x += (value - height / 2) * ux, y += (value - height / 2) * uy;
  const float len = moved ? height / 2 : value, ex = x + len * ux, ey = y + len * uy;
  c.DrawLineArrow(x * s, y * s, ex * s, ey * s);
  if (moved) {
    const float m = value / 5, bx = x + m * std::cos(u + 25 * kDeg), by = y + m * std::sin(u + 25 * kDeg);
    c.Draw_Line(x * s, y * s, bx * s, by * s);
    c.Draw_Line(bx * s, by * s, (bx - 2 * m * ux) * s, (by - 2 * m * uy) * s);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text((x + ex) / 2 * s, (y + ey) / 2 * s, h, angle, text);
}

// Grout over an arc about (cx, cy) (m) outside the face of radius r, from one
// angle to another (degrees): the line pg out, radial arrows onto the face
// every 18° from its start and one at its end.
void GroutArc(CBase_SGT& c, float cx, float cy, float r, float pg, float from, float to, float s) {
  const float rr = r + pg;
  c.Draw_Arc(cx * s, cy * s, rr * s, from, to);
  auto arrow = [&](float deg) {
    const float u = deg * kDeg;
    c.DrawLineArrow((cx + rr * std::cos(u)) * s, (cy + rr * std::sin(u)) * s, (cx + r * std::cos(u)) * s,
                    (cy + r * std::sin(u)) * s);
  };
  for (float deg = from; deg < to - 1e-4f; deg += 0.31415927f / kDeg) arrow(deg);
  arrow(to);
}

}  // namespace

int CLiningArchWallInvert::DrawCentreLine(CBase_SGT* c, int flag, float width) const {
  if (!c) return -1;
  const float w = flag ? width : 0, s = m_fDrawScale;
  const Shape g = ShapeOf(*this);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->Draw_PArc(0, g.ci * s, g.Ri * s, 270 - g.beta, 270 + g.beta, w, w);
  c->Draw_Pline(-g.b * s, g.yf * s, -g.b * s, (g.yf + g.H) * s, w, w);
  c->Draw_Pline(g.b * s, g.yf * s, g.b * s, (g.yf + g.H) * s, w, w);
  c->Draw_PArc(0, g.cc * s, g.Rc * s, 90 - g.alpha, 90 + g.alpha, w, w);
  c->Pop_ENV();
  return 0;
}

int CLiningArchWallInvert::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  const float s = m_fDrawScale;
  const Shape g = ShapeOf(*this);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  c->SetCurColor("8");
  DrawCentreLine(c, 0, 0);
  c->SetCurColor("7");
  for (int outer : {1, 0}) {
    const float f = outer ? 1.0f : -1.0f, xf = -g.b - f * g.tw / 2, rho = g.Ri + f * g.ti / 2;
    float px = xf, py = g.yf, qx = 0, qy = 0, e = 270 - g.beta;
    if (JH_GetInterPoint_LineSection_Arc(xf, -20 * g.ti, xf, 2 * g.Ri, 0, g.ci, rho, 3.1415927f, 4.712389f, px, py,
                                         qx, qy, 0.00001f) > 0) {
      e = JH_GetAngle(0, g.ci, px, py) * 57.2957763671875f;
    } else {
      // The wall's face misses the invert's quarter (an invert near a half
      // circle under a thicker wall): the invert's face ends on its own end
      // radius and the wall's face stands on that end.
      py = g.ci + rho * std::sin(e * kDeg);
    }
    c->Draw_Arc(0, g.ci * s, rho * s, e, 540 - e);
    WallAndArch(*c, g, py, outer ? 2 : 1, s);
  }
  // The members' bar areas belong to the figure of the results, not to the sketch.
  if (m_nOutlineDrawn) {
    DrawMemberValues(c, 0, m_fMemberAs[0], m_fMemberAs[1], 0, 0, 30, 0);
    DrawMemberValues(c, 1, m_fMemberAs[2], m_fMemberAs[3], -g.b, g.yf + g.H / 2, 30, 0);
    DrawMemberValues(c, 2, m_fMemberAs[4], m_fMemberAs[5], 0, g.top, 30, 0);
    DrawMemberValues(c, 3, m_fMemberAs[2], m_fMemberAs[3], g.b, g.yf + g.H / 2, 30, 0);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningArchWallInvert::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * m_fTextHeight;
  c->m_fArrowWidth = 0.2f * m_fTextHeight;
  CLiningSection::DrawSketch(c);
  // The dimensions the drawings size by the text height, at half that size here.
  const float h = m_fTextHeight, s = m_fDrawScale;
  DxfDimStyle& d = c->m_DimStyle;
  d.fTextSize = h;
  d.fArrowSize = h;
  d.fArrowWidth = h / 3;
  d.fExtBeyond = d.fExtOffset = h / 2;
  d.fTextGap = d.fTextClear = h / 4;
  d.fTextSize /= 2;
  d.fArrowSize /= 2;
  d.fArrowWidth /= 2;
  DrawOutline(c);
  c->SetCurColor("4");
  const Shape g = ShapeOf(*this);
  const float A = (1 - std::cos(g.beta * kDeg)) * (g.Ri + g.ti / 2), off = 5 * h / s;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", g.b);
  c->Draw_Dim_Points(-g.b * s, -off * s, 0, -off * s, text, 1, 1);
  float x = 0, y = g.ci;
  LoadArrow(*c, x, y, g.Ri, 270 - g.beta / 2, h, s, true, g.top);
  x = 0, y = g.ci;
  if (g.Ri > g.top) {
    const float u = (270 - g.beta / 2) * kDeg;
    x += (g.Ri - g.top / 2) * std::cos(u), y += (g.Ri - g.top / 2) * std::sin(u);
  }
  std::snprintf(text, sizeof text, "%.1f", g.beta);
  c->Draw_DimJiaoDu(x * s, y * s, 270 - g.beta, 270, text, h / 2);
  const float v = (270 + g.beta / 2) * kDeg;
  Dimension(*c, (g.Ri - g.ti / 2) * std::cos(v) * s, (g.ci + (g.Ri - g.ti / 2) * std::sin(v)) * s,
            (g.Ri + g.ti / 2) * std::cos(v) * s, (g.ci + (g.Ri + g.ti / 2) * std::sin(v)) * s, g.ti, 2 * h, h, 1);
  std::snprintf(text, sizeof text, "%.3f", g.H);
  c->Draw_Dim_Points((-g.b - off) * s, (A + g.H) * s, (-g.b - off) * s, A * s, text, 0, 1);
  Dimension(*c, (-g.b - g.tw / 2) * s, (A + g.H / 2) * s, (-g.b + g.tw / 2) * s, (A + g.H / 2) * s, g.tw, 2 * h, h, 0);
  x = 0, y = g.cc;
  LoadArrow(*c, x, y, g.Rc, 90 + g.alpha / 2, h, s, false, g.top);
  const float sa = std::sin(g.alpha * kDeg), ca = std::cos(g.alpha * kDeg);
  Dimension(*c, -(g.Rc + g.ts / 2) * sa * s, (g.cc + (g.Rc + g.ts / 2) * ca) * s, -(g.Rc - g.ts / 2) * sa * s,
            (g.cc + (g.Rc - g.ts / 2) * ca) * s, g.ts, 2 * h, h, 0);
  std::snprintf(text, sizeof text, "%.1f", g.alpha);
  c->Draw_DimJiaoDu(0, g.cc * s, 90, 90 + g.alpha, text, h / 2);
  Dimension(*c, 0, (g.cc + g.Rc + g.tc / 2) * s, 0, (g.cc + g.Rc - g.tc / 2) * s, g.tc, 2 * h, h, 0);
  c->Pop_ENV();
  return 0;
}

int CLiningArchWallInvert::DrawShapeLoads(CBase_SGT* c) const {
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const Shape g = ShapeOf(*this);
  const float s = m_fDrawScale, T = m_fTextHeight, k = m_fLoadScale / 100;
  char text[32];
  // The crown's grout over its angle, no further than the crown goes, its
  // value 2T left of the centre line and 1.5T under the arc's top.
  const float pd = L.m_fCrownGrout, ap = L.m_fGroutAngle;
  if (pd >= 0.001f && ap >= 0.01f) {
    c->Push_ENV();
    c->SetCurColor("3");
    c->SetCurStyle("HZ");
    c->SetBiLiChi(10);
    const float r = g.Rc + g.tc / 2, reach = std::min(ap, g.alpha);
    GroutArc(*c, 0, g.cc, r, pd * k, 90 - reach, 90 + reach, s);
    std::snprintf(text, sizeof text, "%.1f", pd);
    c->Draw_Text(-2 * T, (g.cc + r + pd * k) * s - 1.5f * T, T, 0, text);
    c->Pop_ENV();
  }
  // The other parts' grout round the whole invert, its value at a fixed
  // place of the drawing just under the section's lowest point, whatever the
  // pressure and the load scale.
  const float q = L.m_fOtherGrout;
  if (q < 0.001f) return 0;
  c->Push_ENV();
  c->SetCurColor("3");
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  GroutArc(*c, 0, g.ci, g.Ri + g.ti / 2, q * k, 270 - g.beta, 270 + g.beta, s);
  std::snprintf(text, sizeof text, "%.1f", q);
  c->Draw_Text(-2 * T, -1.5f * T, T, 0, text);
  c->Pop_ENV();
  // Beside the walls, from the invert's outer face at the wall up the wall's height.
  const float len = q * k, step = 3 * T / s, A = (1 - std::cos(g.beta * kDeg)) * (g.Ri + g.ti / 2);
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  for (float side : {1.0f, -1.0f}) {
    const float xf = side * (g.b + g.tw / 2), xl = xf + side * len;
    c->Draw_Line(xl * s, A * s, xl * s, (A + g.H) * s);
    for (float y = A; y < A + g.H; y += step) c->DrawLineArrow(xl * s, y * s, xf * s, y * s);
    c->DrawLineArrow(xl * s, (A + g.H) * s, xf * s, (A + g.H) * s);
  }
  c->Pop_ENV();
  return 0;
}

int CLiningArchWallInvert::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  const Shape g = ShapeOf(*this);
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * m_fTextHeight);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const Diagram a{kind, p.scale, half, p.side, m_fDrawScale, m_fTextHeight};
  const double* v = states + p.component;
  const size_t per = size_t(n + 1) * kStateSize;
  Pen pen(*c);
  ArcValues(pen, a, n, v, 0, g.ci, g.Ri, half ? 270 - g.beta : 270 + g.beta, 270, m_fInvertK, 0);
  StraightValues(pen, a, n, v + per, g.b, g.yf, g.H, m_fWallK, 0);
  ArcValues(pen, a, n, v + 2 * per, 0, g.cc, g.Rc, 90, half ? 90 + g.alpha : 90 - g.alpha, m_fCrownK, 1);
  return 0;
}

int CLiningArchWallInvert::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  const Shape g = ShapeOf(*this);
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * m_fTextHeight);
  c->SetCurColor("3");
  const double f = GetMemberParams(4).scale;
  const float s = m_fDrawScale, T = m_fTextHeight;
  const double* v = states + kU;
  const size_t per = size_t(n + 1) * kStateSize;
  Pen pen(*c);
  ArcDeformation(pen, v, n, 0, g.ci, g.Ri, 270, half ? 270 - g.beta : 270 + g.beta, f, s, T, 0);
  StraightDeformation(pen, v + per, n, g.b, g.yf, g.H, f, s, half);
  ArcDeformation(pen, v + 2 * per, n, 0, g.cc, g.Rc, half ? 90 + g.alpha : 90 - g.alpha, 90, f, s, T, 0);
  return 0;
}

int CLiningArchWallInvert::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  if (!c || n < 1 || kind < 0 || kind > 2) return 1;
  const Shape g = ShapeOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight, q = m_fSeismicStress[kind];
  auto effect = [&](float t) { return kind == 2 ? t * (t * q) / 4 : t * q; };
  const float tmax = std::max({g.ti, g.tw, g.ts, g.tc});
  // A wave of no force leaves the band on the axis rather than dividing by it.
  float r = 1;
  if (tmax > 0.0001f && effect(tmax) != 0) r = g.b * m_fDiagScale[kind] / effect(tmax);
  const float sigma = half ? -1.0f : 1.0f;
  char text[32];
  c->Push_ENV();
  if (half) {
    c->SetCurColor("7");
    DrawCentreLine(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  {
    std::vector<float> xs, ys;
    const float ei = r * effect(g.ti);
    for (int i = 0; i <= n; ++i) {
      const float psi = float(i) * g.beta / float(n) * kDeg;
      xs.push_back(sigma * (g.Ri + ei) * std::sin(psi) * s), ys.push_back((g.ci - (g.Ri + ei) * std::cos(psi)) * s);
    }
    if (half) {
      std::snprintf(text, sizeof text, "%.2f", effect(g.ti));
      c->Draw_Text(xs.front(), ys.front() + h, h, 0, text);
    }
    xs.push_back(sigma * g.b * s), ys.push_back(g.yf * s);
    c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  }
  const float ew = r * effect(g.tw), xe = sigma * (g.b + ew), top = g.yf + g.H;
  c->Draw_Line(sigma * g.b * s, g.yf * s, xe * s, g.yf * s);
  c->Draw_Line(xe * s, g.yf * s, xe * s, top * s);
  c->Draw_Line(xe * s, top * s, sigma * g.b * s, top * s);
  std::snprintf(text, sizeof text, "%.2f", effect(g.tw));
  c->Draw_Text(xe * s - h, (g.yf + g.H / 2) * s, h, 90, text);
  {
    std::vector<float> xs = {sigma * g.b * s}, ys = {top * s};
    for (int i = 0; i <= n; ++i) {
      const float theta = (g.alpha - float(i) * g.alpha / float(n)) * kDeg;
      const float t = g.ts + float(i) * (g.tc - g.ts) / float(n), rho = g.Rc + r * effect(t);
      xs.push_back(sigma * rho * std::sin(theta) * s), ys.push_back((g.cc + rho * std::cos(theta)) * s);
      if (i == 0 || (i == n && half)) {
        std::snprintf(text, sizeof text, "%.2f", effect(t));
        c->Draw_Text(xs.back(), ys.back() + h, h, 0, text);
      }
    }
    c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
