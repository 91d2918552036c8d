// The drawings of the arch on walls with corner fillets: its centre line, its
// section with the members' bar areas, its sketch with sizes and grouting, its
// result diagrams, its deformed section and its seismic bands.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "item/LiningItem.h"
#include "item/LiningLoads.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {

constexpr double kDegPerRad = 57.295776;
constexpr double kGroutStep = 0.31415927;  // 18° between grouting arrows

// Saves the canvas settings on construction and restores them on destruction, so a method may
// return from any point after creating one and the push and pop still pair up. The pairs nest:
// DrawSketch holds one while DrawOutline and DrawCentreLine open their own. It keeps a reference,
// so it must not outlive the canvas.
struct Pen {
  CBase_SGT& c;
  explicit Pen(CBase_SGT& canvas) : c(canvas) { c.Push_ENV(); }
  ~Pen() { c.Pop_ENV(); }
};

// The format must hold exactly one conversion for a double. Text beyond 47 characters is cut off,
// not written past the buffer.
void Text(CBase_SGT& c, float x, float y, float h, float angle, const char* fmt, double v) {
  char text[48];
  std::snprintf(text, sizeof text, fmt, v);
  c.Draw_Text(x, y, h, angle, text);
}

// The section's sizes in metres with the crown half angle alpha in radians. The section is
// symmetric about x = 0, and y = 0 is the floor's centre line.
struct Geometry {
  double b, tf, r, H, tw, alpha, ts, tc, R, cy;
};
// The initialiser follows the field order of Geometry, so the two must change together. The crown
// centre's x is read but dropped, as the drawings below put that centre on the axis of symmetry.
Geometry GeometryOf(const CLiningArchWallFillet& w) {
  float cx = 0, cy = 0;
  w.GetCrownCentre(&cx, &cy);
  return {w.m_fFloorHalfWidth, w.m_fFloorThick,  w.m_fFilletRadius,  w.m_fWallHeight,   w.m_fWallThick,
          double(w.m_fCrownHalfAngle) * 3.1415927 / 180, w.m_fSpringThick, w.m_fCrownThick, w.GetCrownRadius(), cy};
}

// States lie member by member (0 floor, 1 fillet, 2 wall, 3 arch), n + 1 stations to a member and
// 6 values to a station. With n = 10, station 3 of member 2 starts at (2 * 11 + 3) * 6 = 150. A
// joint between two members therefore has two entries, one from either side.
const double* Point(const double* states, int n, int member, int i) {
  return states + size_t(member * (n + 1) + i) * 6;
}

}  // namespace

// With polyline set, the line is drawn in pieces of the given width; otherwise it is drawn thin
// and width is ignored. The crown half angle stays in degrees here, because the arc calls take
// degrees.
int CLiningArchWallFillet::DrawCentreLine(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  Pen pen(*c);
  c->SetCurStyle("HZ");
  const Geometry g = GeometryOf(*this);
  const float s = m_fDrawScale;
  auto S = [s](double v) { return float(v * s); };
  const double b = g.b, r = g.r, H = g.H, a = m_fCrownHalfAngle;
  if (polyline) {
    c->Draw_Pline(S(b), 0, S(-b), 0, width, width);
    // The fillet's centre is (b, r), so its arc runs from the floor's end (b, 0) at 270° to the
    // wall's foot (b + r, r) at 360°.
    c->Draw_PArc(S(b), S(r), S(r), 270, 360, width, width);
    c->Draw_Pline(S(b + r), S(r), S(b + r), S(r + H), width, width);
    c->Draw_PArc(S(-b), S(r), S(r), 180, 270, width, width);
    c->Draw_Pline(S(-b - r), S(r), S(-b - r), S(r + H), width, width);
    c->Draw_PArc(0, S(g.cy), S(g.R), float(90 - a), float(90 + a), width, width);
    return 0;
  }
  // The floor is drawn in two halves from its middle, and the pen is moved afresh to the foot of
  // each wall instead of relying on where the arc left it.
  c->MoveTo(0, 0);
  c->LineTo(S(-b), 0);
  c->Draw_Arc(S(-b), S(r), S(r), 180, 270);
  c->MoveTo(S(-b - r), S(r));
  c->LineTo(S(-b - r), S(r + H));
  c->MoveTo(0, 0);
  c->LineTo(S(b), 0);
  c->Draw_Arc(S(b), S(r), S(r), 270, 360);
  c->MoveTo(S(b + r), S(r));
  c->LineTo(S(b + r), S(r + H));
  c->Draw_Arc(0, S(g.cy), S(g.R), float(90 - a), float(90 + a));
  return 0;
}

int CLiningArchWallFillet::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  Pen pen(*c);
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  const Geometry g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("8");
  DrawCentreLine(c, 0, 0);
  c->SetCurColor("7");
  for (double y : {-g.tf / 2, g.tf / 2}) c->Draw_Line(float(g.b * s), float(y * s), float(-g.b * s), float(y * s));
  auto S = [s](double v) { return float(v * s); };
  // Angles are in radians here, unlike the arcs of the centre line. The two thicknesses follow the
  // angles: the left fillet goes from the wall at 180° to the floor at 270°, so tw comes first;
  // the right one starts at the floor, so tf does.
  DrawArcMember(c, S(-g.b), S(g.r), S(g.r), 3.1415927f, 4.712389f, S(g.tw), S(g.tf), 50, 0);
  DrawArcMember(c, S(g.b), S(g.r), S(g.r), 4.712389f, 6.2831855f, S(g.tf), S(g.tw), 50, 0);
  // Face 1 is the inner one and face 2 the outer. With b = 2, r = 1 and tw = 0.4 the wall faces
  // stand at x = 2.8 and 3.2.
  for (int face : {1, 2}) {
    const double off = face == 1 ? -1.0 : 1.0, xw = g.b + g.r + off * g.tw / 2, top = g.r + g.H;
    DrawWallAndArch(c, S(xw), S(g.r), S(top), S(g.cy), S(g.R), float(g.alpha), S(g.ts), S(g.tc), face);
    // A wall face and the arch's face meet at the springing only where the
    // wall is as thick as the arch there: elsewhere a line joins them.
    const double xs = (g.R + off * g.ts / 2) * std::sin(g.alpha), ys = g.cy + (g.R + off * g.ts / 2) * std::cos(g.alpha);
    if (std::fabs(xs - xw) > 1e-6 || std::fabs(ys - top) > 1e-6)
      for (double side : {-1.0, 1.0}) c->Draw_Line(S(side * xw), S(top), S(side * xs), S(ys));
  }
  // The labels below are for the figure of bar areas; without the flag the outline stays bare, as
  // the sketch needs it.
  if (!m_nOutlineDrawn) return 0;
  struct Label {
    int side;
    double x, y;
    float height, angle;
    int pair;
  };
  const double wallY = (g.tf + g.H) / 2;
  // The last number is a pair counted from 1 in m_fMemberAs: pair 3 reads elements 4 and 5. Both
  // fillets share pair 2 and both walls pair 3, so a symmetric section keeps four pairs for six
  // labels.
  const Label labels[] = {{0, 0, 0, 30, 0, 1},
                          {0, -g.b - g.r / 2, 0.14 * g.r, h, -45, 2},
                          {1, -g.b - g.r, wallY, 30, 0, 3},
                          {2, 0, g.cy + g.R, 30, 0, 4},
                          {3, g.b + g.r, wallY, 30, 0, 3},
                          {0, g.b + g.r / 2, 0.14 * g.r, h, 45, 2}};
  for (const Label& l : labels)
    DrawMemberValues(c, l.side, m_fMemberAs[2 * (l.pair - 1)], m_fMemberAs[2 * (l.pair - 1) + 1], l.x, l.y, l.height,
                     l.angle);
  return 0;
}

int CLiningArchWallFillet::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  Pen pen(*c);
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  const float T = m_fTextHeight;
  // The canvas's sizes for a sketch: arrow heads and dimensions in proportion
  // to the texts, twice what this sketch draws them at.
  c->m_fArrowLen = 0.5f * T;
  c->m_fArrowWidth = 0.2f * T;
  DxfDimStyle& dim = c->m_DimStyle;
  dim.fTextSize = 2 * T, dim.fArrowSize = T, dim.fArrowWidth = T / 3;
  dim.fExtBeyond = dim.fExtOffset = T / 2;
  dim.fTextGap = dim.fTextClear = T / 4;
  CLiningSection::DrawSketch(c);
  // This must come after the base class has drawn, since that drawing uses the larger values; the
  // ring's worth of dimensions drawn from here on use the halved ones.
  for (int i = 0; i < 3; ++i) dim[i] /= 2;
  DrawOutline(c);
  c->SetCurColor("4");
  c->m_fArrowLen = T / 2;
  c->m_fArrowWidth = T / 5;
  const Geometry g = GeometryOf(*this);
  const float s = m_fDrawScale, h = T;
  auto S = [s](double v) { return float(v * s); };
  // The offset is five text heights. Text heights are already in drawing units, so it is divided
  // by the scale here and S multiplies it back.
  const double b = g.b, r = g.r, H = g.H, off = 5.0 * h / s, a = m_fCrownHalfAngle;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", b);
  c->Draw_Dim_Points(S(-b), S(-off), 0, S(-off), text, 1, 1);
  DrawDimension(c, S(-b / 2), S(g.tf / 2), S(-b / 2), S(-g.tf / 2), g.tf, 2 * h, h, 1);
  // This call takes metres and the scale separately, while the dimension calls around it take
  // scaled points. 225° is the middle of the left fillet's arc.
  DrawLoadArrow(c, float(-b), float(r), float(r), 225, h, s, 1, 0, 1);
  std::snprintf(text, sizeof text, "%.3f", H);
  c->Draw_Dim_Points(S(-b - r - off), S(r + H), S(-b - r - off), S(r), text, 0, 1);
  DrawDimension(c, S(-b - r - g.tw / 2), S(r + H / 2), S(-b - r + g.tw / 2), S(r + H / 2), g.tw, 2 * h, h, 0);
  DrawLoadArrow(c, 0, float(g.cy), float(g.R), float(90 + a / 2), h, s, 0, 0, 1);
  // Unit vector from the crown centre to the left springing. The springing thickness is measured
  // along it, square to the arch's axis, from R + ts / 2 to R - ts / 2.
  const double ux = -std::sin(g.alpha), uy = std::cos(g.alpha);
  DrawDimension(c, S((g.R + g.ts / 2) * ux), S(g.cy + (g.R + g.ts / 2) * uy), S((g.R - g.ts / 2) * ux),
                S(g.cy + (g.R - g.ts / 2) * uy), g.ts, 2 * h, h, 0);
  DrawDimension(c, 0, S(g.cy + g.R + g.tc / 2), 0, S(g.cy + g.R - g.tc / 2), g.tc, 4 * h, h, 0);
  std::snprintf(text, sizeof text, "%.1f", a);
  c->Draw_DimJiaoDu(0, S(g.cy), 90, float(90 + a), text, h / 2);
  return 0;
}

int CLiningArchWallFillet::DrawShapeLoads(CBase_SGT* c) const {
  if (!c) return 0;
  const Geometry g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const double a = m_fCrownHalfAngle;
  // The crown's grouting is drawn before the test on the other grouting, so it does not depend on
  // that pressure.
  DrawCrownGrouting(c, 0, float(g.cy), float(g.R + g.tc / 2), float(a), float(a), 1);
  const double q = GetLoads().m_fOtherGrout;
  if (q < 0.001) return 0;
  // L is the length in metres that stands for the pressure, and step spaces the arrows three text
  // heights apart on the drawing whatever the scale.
  const double L = q * m_fLoadScale / 100, step = 3 * h / s, b = g.b, r = g.r, H = g.H;
  auto S = [s](double v) { return float(v * s); };
  Pen pen(*c);
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const double yb = -g.tf / 2;
  c->Draw_Line(S(-b), S(yb - L), S(b), S(yb - L));
  // The loop stops short of the far end, and the call after it puts an arrow exactly there, so the
  // load's edge is marked even when the width is no multiple of the step.
  for (double x = -b; x < b; x += step) c->DrawLineArrow(S(x), S(yb - L), S(x), S(yb));
  c->DrawLineArrow(S(b), S(yb - L), S(b), S(yb));
  Text(*c, -2 * h, S(yb - L) + 1.5f * h, h, 0, "%.1f", q);
  const double rho = r + g.tf / 2;
  // The start angle is in radians and is turned to degrees for the arc alone. Six arrows at 18°
  // cover 0° to 90°, so both ends of the quarter circle get one.
  auto fillet = [&](double cx, double from) {
    c->Draw_Arc(S(cx), S(r), S(rho + L), float(from * kDegPerRad), float((from + 1.5707964) * kDegPerRad));
    for (int k = 0; k < 6; ++k) {
      const double u = from + k * kGroutStep;
      c->DrawLineArrow(S(cx + (rho + L) * std::cos(u)), S(r + (rho + L) * std::sin(u)), S(cx + rho * std::cos(u)),
                       S(r + rho * std::sin(u)));
    }
  };
  // The caller gives the sign: the load line lies beyond the face, at xf + L on the right and -xf
  // - L on the left, and the arrows point inwards on both sides.
  auto wall = [&](double face, double line) {
    c->Draw_Line(S(line), S(r), S(line), S(r + H));
    for (double y = r; y < r + H; y += step) c->DrawLineArrow(S(line), S(y), S(face), S(y));
    c->DrawLineArrow(S(line), S(r + H), S(face), S(r + H));
  };
  const double xf = b + r + g.tw / 2;
  fillet(b, 4.712389);
  wall(xf, xf + L);
  wall(-xf, -xf - L);
  fillet(-b, 3.1415927);
  return 0;
}

// Draws one half of the section, the left one when half is set. The pen is set down at the floor's
// middle and carried through fillet, wall and arch, so the members must be drawn in this order.
// Values are plotted square to the centre line, with out choosing whether positive ones go
// outwards or inwards. No states or n below 1 gives -1 before anything is drawn, which also keeps
// the divisions by n valid.
int CLiningArchWallFillet::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  Pen pen(*c);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const Geometry g = GeometryOf(*this);
  const double sx = half ? -1.0 : 1.0, out = p.side ? 1.0 : -1.0;
  // The order must match the member numbers in the states, as value() indexes both with the same
  // number.
  const float K[4] = {m_fFloorK, m_fFilletK, m_fWallK, m_fCrownK};
  // Gives the value both plotted and written. Kinds 1 and 5 change sign on the right half, and
  // kind 5 is also turned from radians to degrees. For kind 6 a displacement of 0.002 with K = 50
  // gives 1000 * 0.002 * 50 = 100, while a negative one gives 0 because the ground does not pull.
  auto value = [&](int member, int i) {
    double v = Point(states, n, member, i)[p.component];
    if (!half && (kind == 1 || kind == 5)) v = -v;
    if (kind == 5) v *= kDegPerRad;
    // kPa, as the member tables and the figure's unit have it.
    if (kind == 6) v = std::fmax(0.0, 1000.0 * v * K[member]);
    return v;
  };
  auto S = [s](double v) { return float(v * s); };
  // The position x, y is in metres and gets scaled; dx and dy are already in drawing units. Kinds
  // 3 and 4 are written in millimetres, so 0.0123 reads 12.300.
  auto label = [&](double x, double y, double dx, double dy, double v) {
    if (kind <= 2) Text(*c, S(x) + float(dx), S(y) + float(dy), h, 0, "%.1f", v);
    else if (kind <= 4) Text(*c, S(x) + float(dx), S(y) + float(dy), h, 0, "%.3f", v * 1000);
    else Text(*c, S(x) + float(dx), S(y) + float(dy), h, 0, "%.3f", v);
  };
  // Puts the text on the far side of the point from the base line, so it does not fall between the
  // curve and the axis.
  auto levelLabel = [&](double x, double y, double base, double v) { label(x, y, -2 * h, y >= base ? 2 * h : -2 * h, v); };
  const double b = g.b, r = g.r, H = g.H, xw = sx * (b + r);
  for (int i = 0; i <= n; ++i) {
    const double v = value(0, i), x = sx * i * b / n, y = -out * v * p.scale;
    if (i == 0) c->MoveTo(S(x), S(y));
    else c->LineTo(S(x), S(y));
    // Both halves start at the same floor middle, so its value is written with the left half
    // alone; the crown's label follows the same rule.
    if ((i == 0 && half) || i == n) levelLabel(x, y, 0, v);
  }
  for (int i = 0; i <= n; ++i) {
    // The angle grows from 0 at the floor's end to 90° at the wall's foot, and the value lengthens
    // or shortens the radius.
    const double th = i * 1.5707964 / n, d = r + out * value(1, i) * p.scale;
    c->LineTo(S(sx * b + d * sx * std::sin(th)), S(r - d * std::cos(th)));
  }
  for (int i = 0; i <= n; ++i) {
    const double v = value(2, i), x = xw + sx * out * v * p.scale, y = r + i * H / n;
    c->LineTo(S(x), S(y));
    if (i == 0 || i == n) {
      if (x >= xw) label(x, y, h, -h, v);
      else label(x, y, -6 * h, -h, v);
    }
  }
  // Brings the curve back to the axis at the wall's top before the arch starts, so a step in value
  // between wall and arch shows as two separate ordinates.
  c->LineTo(S(xw), S(r + H));
  c->MoveTo(S(xw), S(r + H));
  // Stations run from the springing, where the angle is alpha, to the crown, where it is 0.
  for (int i = 0; i <= n; ++i) {
    const double v = value(3, i), th = g.alpha - i * g.alpha / n, d = g.R + out * v * p.scale;
    const double x = d * sx * std::sin(th), y = g.cy + d * std::cos(th);
    c->LineTo(S(x), S(y));
    if (i == n && half) levelLabel(x, y, r + H, v);
  }
  return 0;
}

int CLiningArchWallFillet::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  Pen pen(*c);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  // The sign is the reverse of the one in the result diagram because positions here are written
  // for the left half; a set half still means the left. One scale serves both components, so the
  // displacement keeps its direction.
  const double k = GetMemberParams(4).scale, sx = half ? 1.0 : -1.0;
  const Geometry g = GeometryOf(*this);
  const double b = g.b, r = g.r, H = g.H;
  auto S = [s](double v) { return float(v * s); };
  // Left-half positions; the right half mirrors every horizontal component.
  auto draw = [&](bool open, double x, double y) {
    if (open) c->MoveTo(S(sx * x), S(y));
    else c->LineTo(S(sx * x), S(y));
  };
  auto label = [&](double x, double y, double dx, double dy, const double* p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", p[kU] * 1000, p[kV] * 1000);
    c->Draw_Text(S(sx * x) + float(dx), S(y) + float(dy), h, 0, text);
  };
  for (int i = 0; i <= n; ++i) {
    const double* p = Point(states, n, 0, i);
    // On the left half kU points along the member towards the crown and kV outwards. For the floor
    // that is towards -x and downwards.
    const double x = -i * b / n - p[kU] * k, y = -p[kV] * k;
    draw(i == 0, x, y);
    if (i == 0 || i == n) label(x, y, -3 * h, -2 * h, p);
  }
  for (int i = 0; i <= n; ++i) {
    const double* p = Point(states, n, 1, i);
    const double th = i * 1.5707964 / n, U = p[kU] * k, V = p[kV] * k;
    const double x0 = -b - r * std::sin(th), y0 = r - r * std::cos(th);
    // Turns the two components by the station's angle. At 0° it gives the floor's directions, and
    // at 90° kU points up and kV to the left, as for the wall, so the members' ends meet.
    draw(false, x0 - U * std::cos(th) - V * std::sin(th), y0 + U * std::sin(th) - V * std::cos(th));
  }
  for (int i = 0; i <= n; ++i) {
    const double* p = Point(states, n, 2, i);
    const double x = -b - r - p[kV] * k, y = r + i * H / n + p[kU] * k;
    // The wall opens a new line, while the arch below continues from the wall's top.
    draw(i == 0, x, y);
    if (i == 0 || i == n) label(x, y, half ? -5 * h : h, 0, p);
  }
  for (int i = 0; i <= n; ++i) {
    const double* p = Point(states, n, 3, i);
    const double th = g.alpha - i * g.alpha / n, U = p[kU] * k, V = p[kV] * k;
    const double x0 = -g.R * std::sin(th), y0 = g.cy + g.R * std::cos(th);
    const double x = x0 + U * std::cos(th) - V * std::sin(th), y = y0 + U * std::sin(th) + V * std::cos(th);
    draw(false, x, y);
    if (i == n && half) label(x, y, -5 * h, -2 * h, p);
  }
  return 0;
}

int CLiningArchWallFillet::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  if (!c) return 1;
  const Geometry g = GeometryOf(*this);
  const double stress = m_fSeismicStress[std::clamp(kind, 0, 2)];
  // Kind 2 grows with the square of the thickness, the others in proportion to it. The greatest
  // effect is thus found at the greatest thickness, which is why the scale below is taken from
  // tmax.
  auto effect = [&](double t) { return kind == 2 ? t * (t * stress) / 4 : t * stress; };
  const double tmax = std::fmax(std::fmax(g.tw, g.tf), std::fmax(g.ts, g.tc));
  double k = 1;
  // A stress of nothing leaves every band on its member, at scale 1.
  if (tmax > 0.0001 && effect(tmax) != 0) k = g.b * m_fDiagScale[std::clamp(kind, 0, 2)] / effect(tmax);
  Pen pen(*c);
  const float s = m_fDrawScale, h = m_fTextHeight;
  if (half) {
    c->SetCurColor("7");
    DrawCentreLine(c, 1, 0.2f * h);
  }
  c->SetCurColor("3");
  auto S = [s](double v) { return float(v * s); };
  const double sx = half ? -1.0 : 1.0, b = g.b, r = g.r, H = g.H, xw = sx * (b + r);
  // The floor and the wall have one thickness throughout, so their bands are plain rectangles; the
  // fillet and the arch need stations.
  const double ef = effect(g.tf) * k;
  c->Draw_Line(S(sx * b), 0, S(sx * b), S(-ef));
  c->Draw_Line(0, S(-ef), S(sx * b), S(-ef));
  Text(*c, 0, S(-ef) - 2 * h, h, 0, "%.2f", effect(g.tf));
  c->MoveTo(S(sx * b), 0);
  for (int i = 0; i <= n; ++i) {
    // The thickness changes evenly along the fillet from the floor's to the wall's: 0.4 and 0.6
    // give 0.5 at half way.
    const double th = i * 1.5707964 / n, t = g.tf + i * (g.tw - g.tf) / n, d = r + effect(t) * k;
    c->LineTo(S(sx * b + d * sx * std::sin(th)), S(r - d * std::cos(th)));
  }
  c->LineTo(S(xw), S(r));
  const double xe = xw + sx * effect(g.tw) * k;
  c->Draw_Line(S(xw), S(r), S(xe), S(r));
  c->Draw_Line(S(xe), S(r), S(xe), S(r + H));
  c->Draw_Line(S(xe), S(r + H), S(xw), S(r + H));
  Text(*c, S(xe) - h, S(r + H / 2), h, 90, "%.2f", effect(g.tw));
  // Starts on the axis at the wall's top, so the first stroke draws the band's edge at the
  // springing.
  c->MoveTo(S(xw), S(r + H));
  for (int i = 0; i <= n; ++i) {
    const double th = g.alpha - i * g.alpha / n, t = g.ts + i * (g.tc - g.ts) / n, e = effect(t);
    const double d = g.R + e * k, x = d * sx * std::sin(th), y = g.cy + d * std::cos(th);
    c->LineTo(S(x), S(y));
    if (i == 0 || (i == n && half)) Text(*c, S(x), S(y) + h, h, 0, "%.2f", e);
  }
  return 1;
}

}  // namespace lining
