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

struct Pen {
  CBase_SGT& c;
  explicit Pen(CBase_SGT& canvas) : c(canvas) { c.Push_ENV(); }
  ~Pen() { c.Pop_ENV(); }
};

void Text(CBase_SGT& c, float x, float y, float h, float angle, const char* fmt, double v) {
  char text[48];
  std::snprintf(text, sizeof text, fmt, v);
  c.Draw_Text(x, y, h, angle, text);
}

// Two arrows pointing at the points from outside along their line, each f
// long (drawing units), the value by the first arrow or the second, 0.1f off
// the line; upright along a vertical line, level along a level one.
void DrawDimension(CBase_SGT& c, double x1, double y1, double x2, double y2, double value, float f, float h,
                   int byFirst, float s) {
  Pen pen(c);
  c.SetCurStyle("HZ");
  const double X1 = x1 * s, Y1 = y1 * s, X2 = x2 * s, Y2 = y2 * s, len = std::hypot(X2 - X1, Y2 - Y1);
  if (len <= 0) return;
  const double ux = (X2 - X1) / len, uy = (Y2 - Y1) / len;
  c.DrawLineArrow(float(X1 - ux * f), float(Y1 - uy * f), float(X1), float(Y1));
  c.DrawLineArrow(float(X2 + ux * f), float(Y2 + uy * f), float(X2), float(Y2));
  const bool vertical = std::fabs(x2 - x1) < 0.00001, level = std::fabs(y2 - y1) < 0.00001;
  const double angle = vertical ? 90.0 : level ? 0.0 : std::atan2(uy, ux) * kDegPerRad;
  const double tx = byFirst ? X1 - ux * f : X2 + ux * f, ty = byFirst ? Y1 - uy * f : Y2 + uy * f;
  const double ox = vertical ? -0.1 * f : -uy * 0.1 * f, oy = vertical ? 0.0 : level ? 0.1 * f : ux * 0.1 * f;
  const double bx = vertical ? tx : std::fmin(tx, byFirst ? X1 : X2), by = vertical ? std::fmin(ty, byFirst ? Y1 : Y2) : ty;
  Text(c, float(bx + ox), float(by + oy), h, float(angle), "%.3f", value);
}

// A radius arrow from (x, y) (m) along the angle, its length its value, which
// stands at the arrow's middle along it, set off by (2h, h) when asked. Its
// start is never moved.
void DrawLoadArrow(CBase_SGT& c, double x, double y, double value, double angleDeg, float h, float s, int offset) {
  const double u = angleDeg * 3.1415927 / 180, ex = x + value * std::cos(u), ey = y + value * std::sin(u);
  c.DrawLineArrow(float(x * s), float(y * s), float(ex * s), float(ey * s));
  const float ox = offset ? 2 * h : 0, oy = offset ? h : 0;
  Text(c, float((x + ex) / 2 * s) + ox, float((y + ey) / 2 * s) + oy, h, float(angleDeg), "%.3f", value);
}

// The crown's grouting over an arch about (cx, cy) whose outer face has
// radius R: within the grouting angle, no further than the arch's own angles
// d (left) and e (right), degrees.
void DrawCrownGrouting(CBase_SGT& c, const CLiningSection& sec, double cx, double cy, double R, double d, double e,
                       int withValue, float s, float T) {
  const CLiningLoads& L = sec.GetLoads();
  const double p = L.m_fCrownGrout, alpha = L.m_fGroutAngle;
  if (p < 0.001 || alpha < 0.01) return;
  Pen pen(c);
  c.SetCurColor("3");
  c.SetCurStyle("HZ");
  c.SetBiLiChi(10);
  const double r = R + p * sec.m_fLoadScale / 100, from = 90 - std::fmin(alpha, e), to = 90 + std::fmin(alpha, d);
  c.Draw_Arc(float(cx * s), float(cy * s), float(r * s), float(from), float(to));
  if (withValue) Text(c, float(cx * s) - 2 * T, float((cy + r) * s) - 1.5f * T, T, 0, "%.1f", p);
  auto arrow = [&](double u) {
    c.DrawLineArrow(float((cx + r * std::cos(u)) * s), float((cy + r * std::sin(u)) * s),
                    float((cx + R * std::cos(u)) * s), float((cy + R * std::sin(u)) * s));
  };
  const double a0 = from / kDegPerRad, a1 = to / kDegPerRad;
  // A step that lands on the end leaves the end's own arrow to draw it.
  for (double u = a0; u < a1 - 1e-6; u += kGroutStep) arrow(u);
  arrow(a1);
}

// A curved member's faces (face 0 both, 1 inner, 2 outer) about (cx, cy),
// mean radius R, from a0 to a1 (rad): polylines of the given steps where the
// thickness runs from t0 to t1, true arcs of the mean thickness where it does
// not change.
void DrawArcMember(CBase_SGT& c, double cx, double cy, double R, double a0, double a1, double t0, double t1, int steps,
                   int face, float s) {
  for (int f : {1, 2}) {
    if (face != 0 && face != f) continue;
    const double side = f == 1 ? -1.0 : 1.0;
    if (steps < 1 || std::fabs(t1 - t0) < 0.01) {
      c.Draw_Arc(float(cx * s), float(cy * s), float((R + side * (t0 + t1) / 4) * s), float(a0 * kDegPerRad),
                 float(a1 * kDegPerRad));
      continue;
    }
    std::vector<float> xs(size_t(steps) + 1), ys(size_t(steps) + 1);
    for (int k = 0; k <= steps; ++k) {
      const double u = a0 + k * (a1 - a0) / steps, t = t0 + k * (t1 - t0) / steps, r = R + side * t / 2;
      xs[size_t(k)] = float((cx + r * std::cos(u)) * s);
      ys[size_t(k)] = float((cy + r * std::sin(u)) * s);
    }
    c.Draw_Pline(steps + 1, xs.data(), ys.data(), 0, 0);
  }
}

// One face (1 inner, 2 outer) of both walls and the crown arch: each wall's
// face from the foot level up its height, then on to the arch's face at the
// springing, and that side's half of the arch to the crown.
void DrawWallAndArch(CBase_SGT& c, int face, double B, double y0, double H, double cx, double cy, double R,
                     double fromDeg, double toDeg, double ts, double tc, double tw, float s) {
  const double off = face == 1 ? -1.0 : 1.0;
  for (double side : {-1.0, 1.0}) {
    const double xw = side * (B + off * tw / 2), spring = (side < 0 ? toDeg : fromDeg) / kDegPerRad;
    c.Draw_Line(float(xw * s), float(y0 * s), float(xw * s), float((y0 + H) * s));
    const double xs = cx + (R + off * ts / 2) * std::cos(spring), ys = cy + (R + off * ts / 2) * std::sin(spring);
    if (std::fabs(xs - xw) > 1e-6 || std::fabs(ys - y0 - H) > 1e-6)
      c.Draw_Line(float(xw * s), float((y0 + H) * s), float(xs * s), float(ys * s));
    const double top = 90 / kDegPerRad;
    if (side < 0) DrawArcMember(c, cx, cy, R, top, spring, tc, ts, 50, face, s);
    else DrawArcMember(c, cx, cy, R, spring, top, ts, tc, 50, face, s);
  }
}

struct Geometry {
  double b, tf, r, H, tw, alpha, ts, tc, R, cy;
};
Geometry GeometryOf(const CLiningFilletWall& w) {
  float cx = 0, cy = 0;
  w.GetCrownCentre(&cx, &cy);
  return {w.m_fFloorHalfWidth, w.m_fFloorThick,  w.m_fFilletRadius,  w.m_fWallHeight,   w.m_fWallThick,
          double(w.m_fCrownHalfAngle) * 3.1415927 / 180, w.m_fSpringThick, w.m_fCrownThick, w.GetCrownRadius(), cy};
}

const double* Point(const double* states, int n, int member, int i) {
  return states + size_t(member * (n + 1) + i) * 6;
}

}  // namespace

int CLiningFilletWall::DrawCentreLine(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  Pen pen(*c);
  c->SetCurStyle("HZ");
  const Geometry g = GeometryOf(*this);
  const float s = m_fDrawScale;
  auto S = [s](double v) { return float(v * s); };
  const double b = g.b, r = g.r, H = g.H, a = m_fCrownHalfAngle;
  if (polyline) {
    c->Draw_Pline(S(b), 0, S(-b), 0, width, width);
    c->Draw_PArc(S(b), S(r), S(r), 270, 360, width, width);
    c->Draw_Pline(S(b + r), S(r), S(b + r), S(r + H), width, width);
    c->Draw_PArc(S(-b), S(r), S(r), 180, 270, width, width);
    c->Draw_Pline(S(-b - r), S(r), S(-b - r), S(r + H), width, width);
    c->Draw_PArc(0, S(g.cy), S(g.R), float(90 - a), float(90 + a), width, width);
    return 0;
  }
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

int CLiningFilletWall::DrawOutline(CBase_SGT* c) const {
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
  lining::DrawArcMember(*c, -g.b, g.r, g.r, 3.1415927, 4.712389, g.tw, g.tf, 50, 0, s);
  lining::DrawArcMember(*c, g.b, g.r, g.r, 4.712389, 6.2831855, g.tf, g.tw, 50, 0, s);
  const double a = m_fCrownHalfAngle;
  for (int face : {1, 2}) lining::DrawWallAndArch(*c, face, g.b + g.r, g.r, g.H, 0, g.cy, g.R, 90 - a, 90 + a, g.ts, g.tc, g.tw, s);
  if (!m_nOutlineDrawn) return 0;
  struct Label {
    int side;
    double x, y;
    float height, angle;
    int pair;
  };
  const double wallY = (g.tf + g.H) / 2;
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

int CLiningFilletWall::DrawSketch(CBase_SGT* c) const {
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
  for (int i = 0; i < 3; ++i) dim[i] /= 2;
  DrawOutline(c);
  c->SetCurColor("4");
  c->m_fArrowLen = T / 2;
  c->m_fArrowWidth = T / 5;
  const Geometry g = GeometryOf(*this);
  const float s = m_fDrawScale, h = T;
  auto S = [s](double v) { return float(v * s); };
  const double b = g.b, r = g.r, H = g.H, off = 5.0 * h / s, a = m_fCrownHalfAngle;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", b);
  c->Draw_Dim_Points(S(-b), S(-off), 0, S(-off), text, 1, 1);
  lining::DrawDimension(*c, -b / 2, g.tf / 2, -b / 2, -g.tf / 2, g.tf, 2 * h, h, 1, s);
  lining::DrawLoadArrow(*c, -b, r, r, 225, h, s, 1);
  std::snprintf(text, sizeof text, "%.3f", H);
  c->Draw_Dim_Points(S(-b - r - off), S(r + H), S(-b - r - off), S(r), text, 0, 1);
  lining::DrawDimension(*c, -b - r - g.tw / 2, r + H / 2, -b - r + g.tw / 2, r + H / 2, g.tw, 2 * h, h, 0, s);
  lining::DrawLoadArrow(*c, 0, g.cy, g.R, 90 + a / 2, h, s, 0);
  const double ux = -std::sin(g.alpha), uy = std::cos(g.alpha);
  lining::DrawDimension(*c, (g.R + g.ts / 2) * ux, g.cy + (g.R + g.ts / 2) * uy, (g.R - g.ts / 2) * ux,
                g.cy + (g.R - g.ts / 2) * uy, g.ts, 2 * h, h, 0, s);
  lining::DrawDimension(*c, 0, g.cy + g.R + g.tc / 2, 0, g.cy + g.R - g.tc / 2, g.tc, 4 * h, h, 0, s);
  std::snprintf(text, sizeof text, "%.1f", a);
  c->Draw_DimJiaoDu(0, S(g.cy), 90, float(90 + a), text, h / 2);
  return 0;
}

int CLiningFilletWall::DrawShapeLoads(CBase_SGT* c) const {
  if (!c) return 0;
  const Geometry g = GeometryOf(*this);
  const float s = m_fDrawScale, h = m_fTextHeight;
  const double a = m_fCrownHalfAngle;
  lining::DrawCrownGrouting(*c, *this, 0, g.cy, g.R + g.tc / 2, a, a, 1, s, h);
  const double q = GetLoads().m_fOtherGrout;
  if (q < 0.001) return 0;
  const double L = q * m_fLoadScale / 100, step = 3 * h / s, b = g.b, r = g.r, H = g.H;
  auto S = [s](double v) { return float(v * s); };
  Pen pen(*c);
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const double yb = -g.tf / 2;
  c->Draw_Line(S(-b), S(yb - L), S(b), S(yb - L));
  for (double x = -b; x < b; x += step) c->DrawLineArrow(S(x), S(yb - L), S(x), S(yb));
  c->DrawLineArrow(S(b), S(yb - L), S(b), S(yb));
  Text(*c, -2 * h, S(yb - L) + 1.5f * h, h, 0, "%.1f", q);
  const double rho = r + g.tf / 2;
  auto fillet = [&](double cx, double from) {
    c->Draw_Arc(S(cx), S(r), S(rho + L), float(from * kDegPerRad), float((from + 1.5707964) * kDegPerRad));
    for (int k = 0; k < 6; ++k) {
      const double u = from + k * kGroutStep;
      c->DrawLineArrow(S(cx + (rho + L) * std::cos(u)), S(r + (rho + L) * std::sin(u)), S(cx + rho * std::cos(u)),
                       S(r + rho * std::sin(u)));
    }
  };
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

int CLiningFilletWall::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  Pen pen(*c);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const Geometry g = GeometryOf(*this);
  const double sx = half ? -1.0 : 1.0, out = p.side ? 1.0 : -1.0;
  const float K[4] = {m_fFloorK, m_fFilletK, m_fWallK, m_fCrownK};
  auto value = [&](int member, int i) {
    double v = Point(states, n, member, i)[p.component];
    if (!half && (kind == 1 || kind == 5)) v = -v;
    if (kind == 5) v *= kDegPerRad;
    // kPa, as the member tables and the figure's unit have it.
    if (kind == 6) v = std::fmax(0.0, 1000.0 * v * K[member]);
    return v;
  };
  auto S = [s](double v) { return float(v * s); };
  auto label = [&](double x, double y, double dx, double dy, double v) {
    if (kind <= 2) Text(*c, S(x) + float(dx), S(y) + float(dy), h, 0, "%.1f", v);
    else if (kind <= 4) Text(*c, S(x) + float(dx), S(y) + float(dy), h, 0, "%.3f", v * 1000);
    else Text(*c, S(x) + float(dx), S(y) + float(dy), h, 0, "%.3f", v);
  };
  auto levelLabel = [&](double x, double y, double base, double v) { label(x, y, -2 * h, y >= base ? 2 * h : -2 * h, v); };
  const double b = g.b, r = g.r, H = g.H, xw = sx * (b + r);
  for (int i = 0; i <= n; ++i) {
    const double v = value(0, i), x = sx * i * b / n, y = -out * v * p.scale;
    if (i == 0) c->MoveTo(S(x), S(y));
    else c->LineTo(S(x), S(y));
    if ((i == 0 && half) || i == n) levelLabel(x, y, 0, v);
  }
  for (int i = 0; i <= n; ++i) {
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
  c->LineTo(S(xw), S(r + H));
  c->MoveTo(S(xw), S(r + H));
  for (int i = 0; i <= n; ++i) {
    const double v = value(3, i), th = g.alpha - i * g.alpha / n, d = g.R + out * v * p.scale;
    const double x = d * sx * std::sin(th), y = g.cy + d * std::cos(th);
    c->LineTo(S(x), S(y));
    if (i == n && half) levelLabel(x, y, r + H, v);
  }
  return 0;
}

int CLiningFilletWall::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  Pen pen(*c);
  const float s = m_fDrawScale, h = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * h);
  c->SetCurColor("3");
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
    const double x = -i * b / n - p[kU] * k, y = -p[kV] * k;
    draw(i == 0, x, y);
    if (i == 0 || i == n) label(x, y, -3 * h, -2 * h, p);
  }
  for (int i = 0; i <= n; ++i) {
    const double* p = Point(states, n, 1, i);
    const double th = i * 1.5707964 / n, U = p[kU] * k, V = p[kV] * k;
    const double x0 = -b - r * std::sin(th), y0 = r - r * std::cos(th);
    draw(false, x0 - U * std::cos(th) - V * std::sin(th), y0 + U * std::sin(th) - V * std::cos(th));
  }
  for (int i = 0; i <= n; ++i) {
    const double* p = Point(states, n, 2, i);
    const double x = -b - r - p[kV] * k, y = r + i * H / n + p[kU] * k;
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

int CLiningFilletWall::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  if (!c) return 1;
  const Geometry g = GeometryOf(*this);
  const double stress = m_fSeismicStress[std::clamp(kind, 0, 2)];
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
  const double ef = effect(g.tf) * k;
  c->Draw_Line(S(sx * b), 0, S(sx * b), S(-ef));
  c->Draw_Line(0, S(-ef), S(sx * b), S(-ef));
  Text(*c, 0, S(-ef) - 2 * h, h, 0, "%.2f", effect(g.tf));
  c->MoveTo(S(sx * b), 0);
  for (int i = 0; i <= n; ++i) {
    const double th = i * 1.5707964 / n, t = g.tf + i * (g.tw - g.tf) / n, d = r + effect(t) * k;
    c->LineTo(S(sx * b + d * sx * std::sin(th)), S(r - d * std::cos(th)));
  }
  c->LineTo(S(xw), S(r));
  const double xe = xw + sx * effect(g.tw) * k;
  c->Draw_Line(S(xw), S(r), S(xe), S(r));
  c->Draw_Line(S(xe), S(r), S(xe), S(r + H));
  c->Draw_Line(S(xe), S(r + H), S(xw), S(r + H));
  Text(*c, S(xe) - h, S(r + H / 2), h, 90, "%.2f", effect(g.tw));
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
