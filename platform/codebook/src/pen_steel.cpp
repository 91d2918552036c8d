// Bars, stirrups and bar call-outs of the construction-drawing pen.
#include <algorithm>
#include <cmath>

#include "codebook/pen.h"
#include "pen_internal.h"

using pen_detail::kDeg;

namespace {

// Draws reinforcement: bars as polylines with end hooks, bar dots, stirrups, and call-outs with
// leader, text and mark. The line-bar forms reduce their arguments to point lists and meet in
// DrawSteelPath, which adds the hooks through DrawHook; the stirrup forms build their own
// polylines with m_fBinderSize. The leader call-outs end in one overload that draws the leader
// with Draw_LeaderDim and sets the mark at the end point it gets back. Sizes, bar colour and
// stirrup mode are read from the pen while drawing, so they must be set before the call.
constexpr float kHookPaper = 2.5f;   // hook length
constexpr float kMarkPaper = 3.0f;   // radius of a bar-mark circle
constexpr float kTickPaper = 1.5f;   // tick of a bar row

// Bar colour for the bar forms: the pen's bar colour when one is set.
class SteelColor {
 public:
  SteelColor(CPenJT& pen, int steelColor) : m_pen(pen), m_nKeep(pen.m_nCurColor) {
    // As with dimensions, DXF_BYLAYER means no colour of its own. The guard lives as long as the
    // calling method's scope, so everything drawn there, hooks included, shares the bar colour.
    if (steelColor != DXF_BYLAYER) pen.m_nCurColor = steelColor;
  }
  ~SteelColor() { m_pen.m_nCurColor = m_nKeep; }
  SteelColor(const SteelColor&) = delete;
  SteelColor& operator=(const SteelColor&) = delete;

 private:
  CPenJT& m_pen;
  int m_nKeep;
};

void Rotate(float& x, float& y, float deg) {
  const float c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
  // Both results are worked out before either is written back, since the second still needs the
  // old x. Positive degrees turn counter-clockwise: (1, 0) by 90 gives (0, 1).
  const float rx = x * c - y * s, ry = x * s + y * c;
  x = rx;
  y = ry;
}

}  // namespace

CPenSGT::CPenSGT(const void* options) : CPenJT(options) {}
CPenSGT::~CPenSGT() = default;

void CPenSGT::SetJTState(int on) {
  m_nJTState = on ? 1 : 0;
  // The layer is added only if it is not there yet, so switching on again keeps an existing one.
  // Switching off leaves it in place.
  if (m_nJTState && !FindLayer(m_strJTLayer)) Add_Layer(m_strJTLayer, 7, "CONTINUOUS");
}

// (ux, uy) must be a unit vector pointing out of the bar at its end. Code 1 is a half-round hook,
// 2 a 90° bend and 3 a 135° bend; other codes draw nothing.
void CPenSGT::DrawHook(float x, float y, float ux, float uy, int code, int side, float width) {
  if (code <= 0 || code > 3) return;
  const float L = GetAbsLength(kHookPaper);
  // side must be 1 (left of the outward direction) or -1 (right). It multiplies the normal here
  // and the turning angle below, so another value would distort the hook.
  const float nx = -uy * side, ny = ux * side;
  if (code == 1) {
    // Semicircle of diameter L/2 turning back, then a straight leg.
    const float d = L / 2;
    const float ex = x + nx * d, ey = y + ny * d;
    DxfVertex a{x, y}, b{ex, ey}, c{ex - ux * L, ey - uy * L};
    // A bulge of 1 is a half circle, and its sign sets the turning sense, so it must follow side
    // for the arc to swell outwards. With end (0,0), direction (1,0), side 1 and L = 100, the arc
    // goes to (0,50) and the leg back to (-100,50).
    a.bulge = side > 0 ? 1.0f : -1.0f;
    AddPolyline({a, b, c}, width, false);
    return;
  }
  float dx = ux, dy = uy;
  Rotate(dx, dy, side * (code == 2 ? 90.0f : 135.0f));
  AddPolyline({DxfVertex{x, y}, DxfVertex{x + dx * L, y + dy * L}}, width, false);
}

void CPenSGT::DrawSteelPath(const std::vector<float>& xs, const std::vector<float>& ys, int e1, int e2, float width) {
  // The shorter list decides, so lists of unequal length are never read past their end.
  const size_t n = std::min(xs.size(), ys.size());
  if (n < 2) return;
  SteelColor sc(*this, m_nSteelColor);
  ApplyLineKind(6);
  std::vector<DxfVertex> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = DxfVertex{xs[i], ys[i]};
  AddPolyline(v, width, false);
  auto dir = [&](size_t from, size_t to, float& ux, float& uy) {
    const float L = std::hypot(xs[to] - xs[from], ys[to] - ys[from]);
    // Coinciding points have no direction; (1, 0) stands in for it and avoids a division by zero.
    ux = L > 0 ? (xs[to] - xs[from]) / L : 1;
    uy = L > 0 ? (ys[to] - ys[from]) / L : 0;
  };
  float ux, uy;
  dir(1, 0, ux, uy);  // outwards at the start
  // The outward directions at the two ends are opposite, so the sides are too, which puts both
  // hooks on the same side of the bar. For a bar drawn from left to right that is above; drawn
  // from right to left it is below.
  DrawHook(xs[0], ys[0], ux, uy, e1, -1, width);
  dir(n - 2, n - 1, ux, uy);
  DrawHook(xs[n - 1], ys[n - 1], ux, uy, e2, 1, width);
}

void CPenSGT::Draw_DotSteel(float x, float y, float angle, int n, const float* spacings) {
  SteelColor sc(*this, m_nSteelColor);
  const float r = m_fDotSteelSize / 2;
  const float ux = std::cos(angle * kDeg), uy = std::sin(angle * kDeg);
  Draw_DoNut(x, y, 0, r);
  if (!spacings) return;
  float t = 0;
  for (int i = 0; i < n; ++i) {
    // Spacings are gaps from dot to dot, summed up as they go: 100 and 150 give dots at 0, 100 and
    // 250, so n gaps make n + 1 dots.
    t += spacings[i];
    Draw_DoNut(x + ux * t, y + uy * t, 0, r);
  }
}

void CPenSGT::Draw_DotSteels_Circle(float x, float y, float r, float angle0, int n, const float* steps) {
  SteelColor sc(*this, m_nSteelColor);
  const float rd = m_fDotSteelSize / 2;
  float a = angle0;
  Draw_DoNut(x + r * std::cos(a * kDeg), y + r * std::sin(a * kDeg), 0, rd);
  if (!steps) return;
  for (int i = 0; i < n; ++i) {
    // Steps are angles in degrees, and here too n steps make n + 1 dots. Four dots around a full
    // circle need three steps of 90; a fourth would draw over the first dot.
    a += steps[i];
    Draw_DoNut(x + r * std::cos(a * kDeg), y + r * std::sin(a * kDeg), 0, rd);
  }
}

void CPenSGT::Draw_PLineSteel(float, float x, float y, float a, float b, float, float, int e1, int e2, int byLength,
                              int, int) {
  float x2 = x + a, y2 = y + b;
  // Decides how a and b are read. With a = 1000 and b = 90 the end is (x, y + 1000) when byLength
  // is set, otherwise (x + 1000, y + 90).
  if (byLength) {
    x2 = x + a * std::cos(b * kDeg);
    y2 = y + a * std::sin(b * kDeg);
  }
  DrawSteelPath({x, x2}, {y, y2}, e1, e2, m_fLineSteelSize);
}

void CPenSGT::Draw_PLineSteel(float d, float x, float y, int n, const float* dx, const float* dy, const float*, int e1,
                              int e2, int r3, int r4, int r5) {
  // A whole-number length and a zero angle or step choose this form by the
  // language's rules; without step lists the call means the two-value form.
  if (!dx && !dy) return Draw_PLineSteel(d, x, y, static_cast<float>(n), 0.0f, 0.0f, 0.0f, e1, e2, r3, r4, r5);
  // After the line above, this catches calls with just one of the two lists.
  if (n < 1 || !dx || !dy) return;
  std::vector<float> xs{x}, ys{y};
  for (int i = 0; i < n; ++i) {
    // The lists hold steps, each added to the last point: from (0,0), dx {0, 500} and dy {-100, 0}
    // give (0,0), (0,-100), (500,-100).
    xs.push_back(xs.back() + dx[i]);
    ys.push_back(ys.back() + dy[i]);
  }
  DrawSteelPath(xs, ys, e1, e2, m_fLineSteelSize);
}

// Unlike the form with step lists, xs and ys are absolute points here, so at least two are needed.
void CPenSGT::Draw_PLineSteel(float, int n, const float* xs, const float* ys, const float*, int e1, int e2, int, int) {
  if (n < 2 || !xs || !ys) return;
  DrawSteelPath(std::vector<float>(xs, xs + n), std::vector<float>(ys, ys + n), e1, e2, m_fLineSteelSize);
}

void CPenSGT::Draw_RectBinder(float x, float y, float w, float h, float angle, float, int) {
  // A zero side has no outline to draw; refusing it also keeps the diagonal d below from being
  // zero.
  if (w == 0 || h == 0) return;
  SteelColor sc(*this, m_nSteelColor);
  ApplyLineKind(6);
  const float lx[4] = {0, w, w, 0}, ly[4] = {0, 0, h, h};
  std::vector<DxfVertex> v;
  for (int i = 0; i < 4; ++i) {
    float px = lx[i], py = ly[i];
    // The corners are turned about the first one before (x, y) is added, so (x, y) stays fixed and
    // is also where the hooks sit.
    Rotate(px, py, angle);
    v.push_back(DxfVertex{x + px, y + py});
  }
  AddPolyline(v, m_fBinderSize, true);
  // Only mode 0 draws hooks; in other modes the closed outline is all.
  if (m_nBinderMode != 0) return;
  // The pair of 135° hooks points from the closing corner into the stirrup.
  float dx = w, dy = h;
  Rotate(dx, dy, angle);
  // Capped at 40% of the shorter side so the hooks stay inside a small stirrup: for 200 by 600
  // they are at most 80 long. The absolute values allow for negative w or h.
  const float L = std::min(GetAbsLength(kHookPaper), 0.4f * std::min(std::fabs(w), std::fabs(h)));
  const float d = std::hypot(dx, dy);
  // The two strokes spread 8° to either side of the diagonal, so they show as a pair and not as
  // one line.
  for (float turn : {-8.0f, 8.0f}) {
    float ux = dx / d, uy = dy / d;
    Rotate(ux, uy, turn);
    AddPolyline({DxfVertex{x, y}, DxfVertex{x + ux * L, y + uy * L}}, m_fBinderSize, false);
  }
}

void CPenSGT::Draw_PolygonBinder(int n, const float* xs, const float* ys, int hookAt, int) {
  if (n < 3 || !xs || !ys) return;
  SteelColor sc(*this, m_nSteelColor);
  ApplyLineKind(6);
  std::vector<DxfVertex> v;
  float cx = 0, cy = 0;
  for (int i = 0; i < n; ++i) {
    v.push_back(DxfVertex{xs[i], ys[i]});
    // Running mean of the corners, the point the hooks aim at; in a convex outline it lies inside.
    cx += xs[i] / n, cy += ys[i] / n;
  }
  AddPolyline(v, m_fBinderSize, true);
  // A hookAt outside 0 to n - 1 is a way to ask for the outline without hooks.
  if (m_nBinderMode != 0 || hookAt < 0 || hookAt >= n) return;
  const float x = xs[hookAt], y = ys[hookAt];
  const float dx = cx - x, dy = cy - y, d = std::hypot(dx, dy);
  if (!(d > 0)) return;
  const float L = std::min(GetAbsLength(kHookPaper), 0.4f * d);
  for (float turn : {-8.0f, 8.0f}) {
    float ux = dx / d, uy = dy / d;
    Rotate(ux, uy, turn);
    AddPolyline({DxfVertex{x, y}, DxfVertex{x + ux * L, y + uy * L}}, m_fBinderSize, false);
  }
}

void CPenSGT::Draw_CircularBinder(float x, float y, float r) {
  if (!(r > 0)) return;
  SteelColor sc(*this, m_nSteelColor);
  ApplyLineKind(6);
  DxfVertex a{x - r, y}, b{x + r, y};
  // A circle made of two half circles, as a bulge of 1 spans 180°. The polyline is closed, so the
  // bulge of b carries the arc back to a, and the line can have the stirrup width.
  a.bulge = b.bulge = 1.0f;
  AddPolyline({a, b}, m_fBinderSize, true);
}

void CPenSGT::Draw_PLineBinder(float, int n, const float* xs, const float* ys, const float* bulges, float hook1,
                               float hook2, int) {
  if (n < 2 || !xs || !ys) return;
  SteelColor sc(*this, m_nSteelColor);
  ApplyLineKind(6);
  std::vector<DxfVertex> v;
  for (int i = 0; i < n; ++i) {
    DxfVertex p{xs[i], ys[i]};
    p.bulge = bulges ? bulges[i] : 0;
    v.push_back(p);
  }
  AddPolyline(v, m_fBinderSize, false);
  // The hook turns 135° from the outward direction, found from the neighbouring point; the
  // straight chord is used even if that piece has a bulge. Its length is taken as given, not as a
  // paper size, and zero or less means no hook.
  auto hook = [&](int at, int from, float len, int side) {
    if (!(len > 0)) return;
    const float L = std::hypot(xs[at] - xs[from], ys[at] - ys[from]);
    if (!(L > 0)) return;
    float ux = (xs[at] - xs[from]) / L, uy = (ys[at] - ys[from]) / L;
    Rotate(ux, uy, side * 135.0f);
    AddPolyline({DxfVertex{xs[at], ys[at]}, DxfVertex{xs[at] + ux * len, ys[at] + uy * len}}, m_fBinderSize, false);
  };
  // Opposite sides at the two ends bring both hooks to the same side of the path, as in
  // DrawSteelPath.
  hook(0, 1, hook1, -1);
  hook(n - 1, n - 2, hook2, 1);
}

void CPenSGT::Draw_StrainSteel(float x1, float y1, float x2, float y2) {
  // A tie with 135° hooks (code 3) at both ends, drawn in the stirrup width instead of the bar
  // width.
  DrawSteelPath({x1, x2}, {y1, y2}, 3, 3, m_fBinderSize);
}

void CPenSGT::Draw_SlabSteel(float x, float y, float length, float angle, int e1, int e2) {
  // The 1 after e1 and e2 is byLength: without it length and angle would be read as x and y
  // offsets.
  Draw_PLineSteel(0, x, y, length, angle, 0, 0, e1, e2, 1, 0, 2);
}

void CPenSGT::DrawMark(float x, float y, int mark) {
  // A negative mark draws nothing, 0 leaves an empty circle, and a positive one is written inside
  // it.
  if (mark <= -1) return;
  const float r = GetAbsLength(kMarkPaper);
  Draw_Circle(6, x, y, r, true);
  if (mark > 0) {
    CString t;
    t.Format("%d", mark);
    Draw_Text(1, x, y, 0, t, "MC");
  }
}

// The angle is in radians here, unlike the other calls, and is converted to degrees only for the
// text.
void CPenSGT::Draw_SlabSteelDim(float x, float y, float angleRad, const char* text, int mark) {
  const float a = angleRad / kDeg;
  DxfText* t = Draw_Text(1, x, y + GetAbsLength(1), a, text, "BC");
  if (mark <= -1) return;
  // Without a text entry half is 0, and the mark moves up close to the anchor point.
  const float half = t ? GetTextWidth(t->m_strText, t->m_fHeight, t->m_fWidthFactor) / 2 / m_fScale : 0;
  // Circle radius plus 1 mm, so the circle's edge keeps 1 mm clear of the end of the text.
  const float d = half + GetAbsLength(kMarkPaper + 1);
  DrawMark(x + d * std::cos(angleRad), y + GetAbsLength(1) + d * std::sin(angleRad) + GetAbsLength(1.2f), mark);
}

void CPenSGT::Draw_LeaderDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                             const char*, const char* layer, const char* color, float* endX, float* endY) {
  CallStyle st(*this, layer, color);
  const float ux = std::cos(angle * kDeg), uy = std::sin(angle * kDeg);
  // (p1, p2) is the offset from the bar to the knee, and p3 the signed length of the shoulder
  // along the angle. From (0,0) with 300, 500, 800 and angle 0 the knee is (300,500), the end
  // (1100,500), and the text is centred at x = 700.
  const float kx = x + p1, ky = y + p2;
  const float ex = kx + p3 * ux, ey = ky + p3 * uy;
  if (kx != x || ky != y) Draw_Line(6, x, y, kx, ky, true);
  if (p3 != 0) Draw_Line(6, kx, ky, ex, ey, true);
  if (text && *text) {
    // Centred above the shoulder, read from left to right.
    float a = std::atan2(ey - ky, ex - kx) / kDeg;
    if (p3 == 0) a = 0;
    while (a > 90.001f) a -= 180;
    while (a <= -89.999f) a += 180;
    const float up = GetAbsLength(1);
    Draw_Text(1, (kx + ex) / 2 - std::sin(a * kDeg) * up, (ky + ey) / 2 + std::cos(a * kDeg) * up, a, text, "BC");
  }
  // The end point is handed back even if no line or text was drawn, as callers place the mark by
  // it.
  if (endX) *endX = ex;
  if (endY) *endY = ey;
}

void CPenSGT::Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                                  const char* key, int mark, int, const char* text2, const char* layer,
                                  const char* color) {
  CallStyle st(*this, layer, color);
  float ex = 0, ey = 0;
  Draw_LeaderDim(x, y, p1, p2, p3, angle, text, key, nullptr, nullptr, &ex, &ey);
  const float r = GetAbsLength(kMarkPaper);
  // A negative p3 runs the shoulder backwards, so the direction is flipped too. The circle then
  // continues the shoulder and touches its end instead of lying over it.
  const float sgn = p3 < 0 ? -1.0f : 1.0f;
  const float ux = std::cos(angle * kDeg) * sgn, uy = std::sin(angle * kDeg) * sgn;
  DrawMark(ex + ux * r, ey + uy * r, mark);
  if (text2 && *text2) {
    float a = std::atan2(uy, ux) / kDeg;
    while (a > 90.001f) a -= 180;
    while (a <= -89.999f) a += 180;
    const float dn = GetAbsLength(1);
    // Middle of the shoulder, moved against the reading normal; with "TC" the second text hangs 1
    // mm below the line while the first stands above it.
    Draw_Text(1, x + p1 + (ex - x - p1) / 2 + std::sin(a * kDeg) * dn, y + p2 + (ey - y - p2) / 2 - std::cos(a * kDeg) * dn,
              a, text2, "TC");
  }
}

void CPenSGT::DrawRow(float x, float y, float angle, int n, const float* spacings) {
  // Null spacings draw no row, so a caller may leave out the second set.
  if (n < 1 || !spacings) return;
  const float ux = std::cos(angle * kDeg), uy = std::sin(angle * kDeg);
  float t = 0;
  for (int i = 0; i < n; ++i) t += spacings[i];
  Draw_Line(6, x, y, x + ux * t, y + uy * t, true);
  const float h = GetAbsLength(kTickPaper) / 2;
  float s = 0;
  for (int i = 0; i <= n; ++i) {
    const float px = x + ux * s, py = y + uy * s;
    float dx = ux, dy = uy;
    Rotate(dx, dy, 45);
    CBase_SGT::Draw_Line(px - dx * h, py - dy * h, px + dx * h, py + dy * h, 1.0f);
    // There is one tick more than there are spacings, so the last pass must not read another.
    if (i < n) s += spacings[i];
  }
}

void CPenSGT::Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, int n,
                                  const float* spacings, const char* text, const char* key, int mark, int rowLine,
                                  int flag2, const char* text2, const char* layer, const char* color) {
  Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, n, spacings, nullptr, text, key, mark, rowLine, flag2, text2, layer,
                      color);
}

void CPenSGT::Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, int n,
                                  const float* spacings, const float* spacings2, const char* text, const char* key,
                                  int mark, int rowLine, int flag2, const char* text2, const char* layer,
                                  const char* color) {
  CallStyle st(*this, layer, color);
  // Without rowLine the spacings are not used and just the leader call-out is drawn.
  if (rowLine) {
    DrawRow(x, y, angle, n, spacings);
    DrawRow(x, y, angle, n, spacings2);
  }
  Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, text, key, mark, flag2, text2);
}

void CPenSGT::Draw_LeaderSteelDimList(float x, float y, float p1, float p2, float p3, float angle, int n,
                                      const float* xs, const float* ys, const char* text, const char* key, int mark,
                                      int flag2, const char* text2, const char* layer, const char* color) {
  CallStyle st(*this, layer, color);
  if (n > 0 && xs && ys) {
    // The leader line runs through (x + p1, y + p2) along the angle; each
    // further bar is joined to it square to that line.
    const float ux = std::cos(angle * kDeg), uy = std::sin(angle * kDeg);
    const float ox = x + p1, oy = y + p2;
    for (int i = 0; i < n; ++i) {
      // Foot of the bar on the leader line: with the knee at (0,500) and angle 0, a bar at (200,0)
      // is joined to (200,500). The foot is not limited to the shoulder's length, so it can fall
      // beyond either end.
      const float t = (xs[i] - ox) * ux + (ys[i] - oy) * uy;
      Draw_Line(6, xs[i], ys[i], ox + ux * t, oy + uy * t, true);
    }
  }
  // The bar at (x, y) gets its line from the leader itself, so the lists need to hold just the
  // others.
  Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, text, key, mark, flag2, text2);
}
