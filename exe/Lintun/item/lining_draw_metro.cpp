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
  kInvertX, kInvertY, kLowerX, kLowerY, kCrownX, kCrownY, kUpperX, kUpperY, kSpringX, kSpringY,
  kFootX, kFootY, kTopX, kTopY, kCrownSpringX, kCrownSpringY, kApexX, kApexY, kUpperR
};

constexpr float kDeg = 3.1415927f / 180.0f;

void FillGeometry(const CLiningThreeCentreMetro& w, float* g) {
  w.ComputeGeometry(g, g + 1, g + 2, g + 3, g + 4, g + 5, g + 6, g + 7, g + 8, g + 9, g + 10, g + 11, g + 12, g + 13,
                    g + 14, g + 15, g + 16, g + 17, g + 18);
}

// One line of a diagram or a displaced axis, written as one polyline when a
// new line begins or the drawing ends.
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

// A node's value as the diagrams tell it: the rotation in degrees, the rock's
// resistance as k·v (kPa) where the lining presses on the rock.
double NodeValue(int kind, const double* v, double k) {
  if (kind == 6) return std::max(0.0, 1000.0 * k * v[0]);
  if (kind == 5) return v[0] * 180.0 / kPi;
  return v[0];
}

// Beside its point: over it where the ordinate stands out, under it where it stands in.
void ValueText(CBase_SGT& c, int kind, double value, double x, double y, bool out, float h) {
  char text[40];
  if (kind <= 2) std::snprintf(text, sizeof text, "%.1f", value);
  else if (kind <= 4) std::snprintf(text, sizeof text, "%.3f", value * 1000);
  else std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(float(x - 2 * h), float(out ? y + h : y - 2 * h), h, 0, text);
}

struct Diagram {
  int kind;
  double scale;
  int side;     // 1 the left half, 0 the right
  int outward;  // 1: a positive value on the rock's side
  float s, h;
  // The shear and the rotation turn sign in the mirror image.
  double Sign() const { return !side && (kind == 1 || kind == 5) ? -1.0 : 1.0; }
};

// The diagram along a circular member: node i at the angle e − i·(e − d)/n
// (degrees), offset along the radius. Modes 0 and 2 begin a new line, 0 and 4
// close it back to the axis; values at both ends (0, 1), the first node (2,
// 5) or the last (3, 4).
void ArcValues(Pen& pen, const Diagram& a, int n, const double* v, float cx, float cy, float R, float d, float e,
               float k, int mode) {
  if (mode == 0 || mode == 2) pen.Start();
  const double toward = a.outward ? 1.0 : -1.0;
  auto at = [&](int i, double off, double& x, double& y) {
    const double u = (e - float(i) * (e - d) / float(n)) * kDeg;
    x = (cx + (R + off) * std::cos(u)) * a.s, y = (cy + (R + off) * std::sin(u)) * a.s;
  };
  double x, y;
  for (int i = 0; i <= n; ++i) {
    const double value = a.Sign() * NodeValue(a.kind, v + size_t(i) * kStateSize, k);
    at(i, toward * a.scale * value, x, y);
    pen.To(x, y);
    if ((i == 0 && (mode == 0 || mode == 1 || mode == 2 || mode == 5)) ||
        (i == n && (mode == 0 || mode == 1 || mode == 3 || mode == 4)))
      ValueText(pen.c, a.kind, value, x, y, toward * value >= 0, a.h);
  }
  if (mode == 0 || mode == 4) {
    at(n, 0, x, y);
    pen.To(x, y);
  }
}

// The same along a vertical wall whose axis stands at x (negated for the left
// half), from the height y0 up over L; mode 1 carries the line on without values.
void StraightValues(Pen& pen, const Diagram& a, int n, const double* v, float xw, float y0, float L, float k,
                    int mode) {
  if (mode == 0 || mode == 2) pen.Start();
  const double out = a.side ? -1.0 : 1.0, toward = a.outward ? 1.0 : -1.0;
  for (int i = 0; i <= n; ++i) {
    const double value = a.Sign() * NodeValue(a.kind, v + size_t(i) * kStateSize, k);
    const double x = out * (xw + toward * a.scale * value) * a.s, y = (y0 + float(i) * L / float(n)) * a.s;
    pen.To(x, y);
    if (mode != 1 && (i == 0 || i == n)) ValueText(pen.c, a.kind, value, x, y, toward * value >= 0, a.h);
  }
}

// The displaced axis of a circular member from the node angles of the
// diagram: u along the member towards its last node, v along the radius.
// Modes 0 and 2 begin a new line; 2 and 5 tell node 0's move in mm.
void ArcDiagram(Pen& pen, const double* v, int n, float cx, float cy, float R, float d, float e, double f, float s,
                float h, int mode) {
  if (mode == 0 || mode == 2) pen.Start();
  const double along = d >= e ? 1.0 : -1.0;
  for (int i = 0; i <= n; ++i) {
    const double* p = v + size_t(i) * kStateSize;
    const double phi = (e - float(i) * (e - d) / float(n)) * kDeg, c = std::cos(phi), sn = std::sin(phi);
    const double r = R + p[1] * f, t = along * p[0] * f;
    const double x = (cx + r * c - t * sn) * s, y = (cy + r * sn + t * c) * s;
    pen.To(x, y);
    if (i == 0 && (mode == 2 || mode == 5)) {
      char text[64];
      std::snprintf(text, sizeof text, "(%.2f, %.2f)", p[0] * 1000, p[1] * 1000);
      pen.c.Draw_Text(float(x - 3 * h), float(y - 2 * h), h, 0, text);
    }
  }
}

// The displaced axis of a wall at ∓x: v outwards, u upwards.
void StraightOffsets(Pen& pen, const double* v, int n, float xw, float y0, float L, double f, float s, int side,
                     int carryOn) {
  if (carryOn != -1) pen.Start();
  const double out = side ? -1.0 : 1.0;
  for (int i = 0; i <= n; ++i) {
    const double* p = v + size_t(i) * kStateSize;
    pen.To(out * (xw + p[1] * f) * s, (y0 + float(i) * L / float(n) + p[0] * f) * s);
  }
}

// A face (1 inner, 2 outer) of a circular member whose thickness runs with
// the angle from t0 to t1 (angles in radians, lengths in drawing units), as
// steps pieces; one true arc where the thickness hardly changes.
void TaperedArc(CBase_SGT& c, float cx, float cy, float r, float a0, float a1, float t0, float t1, int steps,
                int face) {
  const float sign = face == 2 ? 1.0f : -1.0f;
  if (steps < 1 || std::fabs(t0 - t1) < 0.01f) {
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

// A radius arrow from its centre (m) along the angle (degrees) with its length
// at its middle; a radius longer than the section is high starts half the
// height short of the arc, with a break mark there.
void RadiusArrow(CBase_SGT& c, float cx, float cy, float R, float angle, float height, float h, float s,
                 bool shorten, float* startX = nullptr, float* startY = nullptr) {
  const float u = angle * kDeg, ux = std::cos(u), uy = std::sin(u);
  const float moved = shorten && R > height ? R - height / 2 : 0.0f, sx = cx + moved * ux, sy = cy + moved * uy;
  const float ex = cx + R * ux, ey = cy + R * uy;
  c.DrawLineArrow(sx * s, sy * s, ex * s, ey * s);
  if (moved > 0) {
    const float mark = R / 5, bx = sx + mark * std::cos(u + 25 * kDeg), by = sy + mark * std::sin(u + 25 * kDeg);
    c.Draw_Line(sx * s, sy * s, bx * s, by * s);
    c.Draw_Line(bx * s, by * s, (bx - 2 * mark * ux) * s, (by - 2 * mark * uy) * s);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", R);
  c.Draw_Text((sx + ex) / 2 * s, (sy + ey) / 2 * s, h, angle, text);
  if (startX) *startX = sx;
  if (startY) *startY = sy;
}

// A size between two points (drawing units): two arrows from outside onto
// them, the value beside the second.
void Dimension(CBase_SGT& c, float x1, float y1, float x2, float y2, double value, float f, float h) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) return;
  c.Push_ENV();
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  c.DrawLineArrow(float(x1 - ux * f), float(y1 - uy * f), x1, y1);
  c.DrawLineArrow(float(x2 + ux * f), float(y2 + uy * f), x2, y2);
  const double angle = std::fabs(x2 - x1) < 0.00001f ? 90.0 : std::atan2(uy, ux) * 57.295776;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(float(x2 + ux * f - uy * 0.1 * f), float(y2 + uy * f + ux * 0.1 * f), h, float(angle), text);
  c.Pop_ENV();
}

// Grout over an arc about (cx, cy) (m) outside the face of radius r, from one
// angle to another (degrees): the line p·g/100 out, arrows onto the face every
// 18° from its start and one at its end.
void GroutArc(CBase_SGT& c, float cx, float cy, float r, float pg, float from, float to, float s) {
  const float rr = r + pg;
  c.Draw_Arc(cx * s, cy * s, rr * s, from, to);
  auto arrow = [&](float deg) {
    const float u = deg * kDeg;
    c.DrawLineArrow((cx + rr * std::cos(u)) * s, (cy + rr * std::sin(u)) * s, (cx + r * std::cos(u)) * s,
                    (cy + r * std::sin(u)) * s);
  };
  constexpr float kStep = 0.31415927f / kDeg;
  for (float deg = from; deg < to - 1e-4f; deg += kStep) arrow(deg);
  arrow(to);
}

}  // namespace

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
  c->Draw_PArc(g[kLowerX] * s, g[kLowerY] * s, r2 * s, (270 - a1) - (90 - a1), 270 - a1, w, w);
  c->Draw_PArc(-g[kLowerX] * s, g[kLowerY] * s, r2 * s, 270 + a1, (270 + a1) + (90 - a1), w, w);
  c->Draw_Pline(-B * s, yf * s, -B * s, yt * s, w, w, 1.0f);
  c->Draw_Pline(B * s, yf * s, B * s, yt * s, w, w, 1.0f);
  c->Draw_PArc(0, g[kCrownY] * s, R3 * s, 90 - a3, 90 + a3, w, w);
  c->Draw_PArc(g[kUpperX] * s, g[kUpperY] * s, r4 * s, 90 + a3, (90 + a3) + (90 - a3), w, w);
  c->Draw_PArc(-g[kUpperX] * s, g[kUpperY] * s, r4 * s, (90 - a3) - (90 - a3), 90 - a3, w, w);
  c->Pop_ENV();
  return 0;
}

int CLiningThreeCentreMetro::DrawHalfFace(CBase_SGT* c, const float* g, int left, int outer) const {
  if (!c) return -1;
  const float s = m_fDrawScale, sigma = outer ? 1.0f : -1.0f, lambda = left ? 1.0f : -1.0f;
  const int face = outer ? 2 : 1;
  const float R1 = m_fInvertRadius, a1 = m_fInvertHalfAngle, B = m_fHalfWidth, t1 = m_fInvertThickness,
              H = m_fWallHeight, t2 = m_fWallThickness, R3 = m_fCrownRadius, a3 = m_fCrownHalfAngle,
              t3 = m_fCrownThickness, r2 = m_fLowerFilletRadius, r4 = g[kUpperR];
  const float c2x = g[kLowerX], c2y = g[kLowerY], c4x = g[kUpperX], c4y = g[kUpperY], c5y = g[kCrownY],
              yf = g[kFootY], yt = g[kTopY];
  c->Draw_Arc(0, R1 * s, (R1 + sigma * t1 / 2) * s, left ? 270 - a1 : 270, left ? 270 : 270 + a1, 1.0f);
  // Where the wall's face leaves the lower fillet's face; the tangent point
  // of the exact geometry where the search finds none.
  const float xw = -(B + sigma * t2 / 2);
  float p1x = xw, p1y = yf, qx = 0, qy = 0, phiW = 180;
  if (JH_GetInterPoint_LineSection_Arc(xw, yf - 10 * t1, xw, yt, c2x, c2y, r2 + sigma * t2 / 2, 3.1415927f,
                                       4.712389f, p1x, p1y, qx, qy, 0.00001f) > 0)
    phiW = JH_GetAngle(c2x, c2y, p1x, p1y) * 57.2957763671875f;
  else
    p1x = xw, p1y = yf;
  if (left)
    TaperedArc(*c, c2x * s, c2y * s, r2 * s, phiW * kDeg, (270 - a1) * kDeg, t2 * s, t1 * s, 10, face);
  else
    TaperedArc(*c, -c2x * s, c2y * s, r2 * s, (270 + a1) * kDeg, (540 - phiW) * kDeg, t1 * s, t2 * s, 10, face);
  c->Draw_Arc(0, c5y * s, (R3 + sigma * t3 / 2) * s, left ? 90 : 90 - a3, left ? 90 + a3 : 90, 1.0f);
  float p2x = p1x, p2y = yt, phiW2 = 180;
  if (JH_GetInterPoint_LineSection_Arc(p1x, p1y, p1x, yf + 10 * H, c4x, c4y, r4 + sigma * t2 / 2, 1.5707964f,
                                       3.1415927f, p2x, p2y, qx, qy, 0.00001f) > 0)
    phiW2 = JH_GetAngle(c4x, c4y, p2x, p2y) * 57.2957763671875f;
  else
    p2x = p1x, p2y = yt;
  if (left)
    TaperedArc(*c, c4x * s, c4y * s, r4 * s, (90 + a3) * kDeg, phiW2 * kDeg, t3 * s, t2 * s, 10, face);
  else
    TaperedArc(*c, -c4x * s, c4y * s, r4 * s, (180 - phiW2) * kDeg, (90 - a3) * kDeg, t2 * s, t3 * s, 10, face);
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
  DrawCentreLine(c, 0, 1.0f);
  c->SetCurColor("7");
  for (const auto& [left, outer] : {std::pair{1, 1}, std::pair{1, 0}, std::pair{0, 1}, std::pair{0, 0}})
    DrawHalfFace(c, g, left, outer);
  // The members' bar areas belong to the figure of the results, not to the sketch.
  if (m_nOutlineDrawn) {
    const float h = m_fTextHeight, B = m_fHalfWidth, H = m_fWallHeight, r2 = m_fLowerFilletRadius, r4 = g[kUpperR];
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
  const float yf = g[kFootY], c5y = g[kCrownY], off = 5 * h / s;
  const float b1 = a1 + (90 - a1) / 2, b3 = a3 + (90 - a3) / 2;
  CFRect ext;
  GetExtent(ext);
  const float height = std::fabs(ext.Height());
  char text[32];
  c->SetCurColor("4");
  std::snprintf(text, sizeof text, "%.3f", B);
  c->Draw_Dim_Points(-B * s, -off * s, 0, -off * s, text, 1, 1);
  float ix = 0, iy = R1;
  RadiusArrow(*c, 0, R1, R1, 270 - a1 / 2, height, h, s, true, &ix, &iy);
  std::snprintf(text, sizeof text, "%.1f", a1);
  c->Draw_DimJiaoDu(ix * s, iy * s, 270 - a1, 270, text, h / 2);
  RadiusArrow(*c, g[kLowerX], g[kLowerY], r2, 270 - b1, height, h, s, true);
  const float half = a1 / 2 * kDeg;
  Dimension(*c, (R1 + t1 / 2) * std::sin(half) * s, (R1 - (R1 + t1 / 2) * std::cos(half)) * s,
            (R1 - t1 / 2) * std::sin(half) * s, (R1 - (R1 - t1 / 2) * std::cos(half)) * s, t1, 2 * h, h);
  std::snprintf(text, sizeof text, "%.3f", H);
  c->Draw_Dim_Points((-B - off) * s, (yf + H) * s, (-B - off) * s, yf * s, text, 0, 1);
  Dimension(*c, (-B - t2 / 2) * s, (yf + H / 2) * s, (-B + t2 / 2) * s, (yf + H / 2) * s, t2, 2 * h, h);
  RadiusArrow(*c, g[kUpperX], g[kUpperY], r4, 90 + b3, height, h, s, false);
  RadiusArrow(*c, 0, c5y, R3, 90 + a3 / 2, height, h, s, false);
  std::snprintf(text, sizeof text, "%.1f", a3);
  c->Draw_DimJiaoDu(0, c5y * s, 90, 90 + a3, text, h / 2);
  Dimension(*c, 0, (c5y + R3 - t3 / 2) * s, 0, (c5y + R3 + t3 / 2) * s, t3, 2 * h, h);
  return 0;
}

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
  char text[32];
  // The crown's grout within its angle, over the crown and, where the angle
  // reaches beyond it, over the upper fillets up to 90°.
  const float pd = L.m_fCrownGrout, ap = L.m_fGroutAngle;
  auto crown = [&](float cx, float cy, float r, float leftLimit, float rightLimit, bool label) {
    if (pd < 0.001f || ap < 0.01f) return;
    c->Push_ENV();
    c->SetCurStyle("HZ");
    c->SetCurColor("3");
    c->SetBiLiChi(10);
    GroutArc(*c, cx, cy, r, pd * gs, 90 - std::min(ap, rightLimit), 90 + std::min(ap, leftLimit), s);
    if (label) {
      std::snprintf(text, sizeof text, "%.1f", pd);
      c->Draw_Text(cx * s - 2 * h, (cy + r + pd * gs) * s + 0.5f * h, h, 0, text);
    }
    c->Pop_ENV();
  };
  crown(0, c5y, R3 + t3 / 2, a3, a3, true);
  if (ap - a3 > 0.00001f) {
    crown(c4x, c4y, r4 + t3 / 2, (90 - a3) + a3, -a3, false);
    crown(-c4x, c4y, r4 + t3 / 2, -a3, (90 - a3) + a3, false);
  }
  // The other parts' grout round the invert, with its value under it, and
  // round the lower fillets.
  const float p = L.m_fOtherGrout;
  auto other = [&](float cx, float cy, float r, float leftExt, float rightExt, bool label) {
    if (p < 0.001f) return;
    c->Push_ENV();
    c->SetCurStyle("HZ");
    c->SetCurColor("3");
    c->SetBiLiChi(10);
    GroutArc(*c, cx, cy, r, p * gs, 270 - leftExt, 270 + rightExt, s);
    if (label) {
      std::snprintf(text, sizeof text, "%.1f", p);
      c->Draw_Text(cx * s - 2 * h, (cy - r - p * gs) * s - 1.5f * h, h, 0, text);
    }
    c->Pop_ENV();
  };
  other(0, R1, R1 + t1 / 2, a1, a1, true);
  other(c2x, c2y, r2 + t1 / 2, 90, -a1, false);
  other(-c2x, c2y, r2 + t1 / 2, -a1, 90, false);
  // Beside the walls, right then left.
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  if (p >= 0.001f) {
    const float len = p * gs, step = 3 * h / s;
    for (float side : {1.0f, -1.0f}) {
      const float x0 = side * (B + t2 / 2), x1 = x0 + side * len;
      c->Draw_Line(x1 * s, yf * s, x1 * s, yt * s, 1.0f);
      for (float y = yf; y < yt; y += step) c->DrawLineArrow(x1 * s, y * s, x0 * s, y * s);
      c->DrawLineArrow(x1 * s, yt * s, x0 * s, yt * s);
    }
  }
  c->Pop_ENV();
  return 0;
}

int CLiningThreeCentreMetro::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int side) const {
  if (!c || !states || n <= 0) return -1;
  float g[19];
  FillGeometry(*this, g);
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * m_fTextHeight);
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const Diagram a{kind, p.scale, side, p.side, m_fDrawScale, m_fTextHeight};
  const double* v = states + p.component;
  const size_t per = size_t(n + 1) * kStateSize;
  const float a1 = m_fInvertHalfAngle, a3 = m_fCrownHalfAngle, R1 = m_fInvertRadius, R3 = m_fCrownRadius;
  const float lx = side ? g[kLowerX] : -g[kLowerX], ux = side ? g[kUpperX] : -g[kUpperX];
  Pen pen(*c);
  ArcValues(pen, a, n, v, 0, R1, R1, side ? 270 - a1 : 270 + a1, 270, m_fInvertResistK, 2);
  ArcValues(pen, a, n, v + per, lx, g[kLowerY], m_fLowerFilletRadius, side ? 180 : 360, side ? 270 - a1 : 270 + a1,
            m_fInvertResistK, 3);
  StraightValues(pen, a, n, v + 2 * per, m_fHalfWidth, g[kFootY], m_fWallHeight, m_fWallResistK, 1);
  ArcValues(pen, a, n, v + 3 * per, ux, g[kUpperY], g[kUpperR], side ? 90 + a3 : 90 - a3, side ? 180 : 0,
            m_fCrownResistK, 5);
  ArcValues(pen, a, n, v + 4 * per, 0, g[kCrownY], R3, 90, side ? 90 + a3 : 90 - a3, m_fCrownResistK, 3);
  return 0;
}

int CLiningThreeCentreMetro::DrawDeformation(CBase_SGT* c, int n, const double* states, int side) const {
  if (!c || !states || n <= 0) return -1;
  float g[19];
  FillGeometry(*this, g);
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * m_fTextHeight);
  c->SetCurColor("3");
  const double f = GetMemberParams(4).scale;
  const float s = m_fDrawScale, h = m_fTextHeight;
  const double* v = states + kU;
  const size_t per = size_t(n + 1) * kStateSize;
  const float a1 = m_fInvertHalfAngle, a3 = m_fCrownHalfAngle, R1 = m_fInvertRadius, R3 = m_fCrownRadius;
  const float lx = side ? g[kLowerX] : -g[kLowerX], ux = side ? g[kUpperX] : -g[kUpperX];
  Pen pen(*c);
  ArcDiagram(pen, v, n, 0, R1, R1, side ? 270 - a1 : 270 + a1, 270, f, s, h, 2);
  ArcDiagram(pen, v + per, n, lx, g[kLowerY], m_fLowerFilletRadius, side ? 180 : 360, side ? 270 - a1 : 270 + a1, f,
             s, h, 4);
  StraightOffsets(pen, v + 2 * per, n, m_fHalfWidth, g[kFootY], m_fWallHeight, f, s, side, -1);
  ArcDiagram(pen, v + 3 * per, n, ux, g[kUpperY], g[kUpperR], side ? 90 + a3 : 90 - a3, side ? 180 : 0, f, s, h, 5);
  ArcDiagram(pen, v + 4 * per, n, 0, g[kCrownY], R3, 90, side ? 90 + a3 : 90 - a3, f, s, h, 3);
  return 0;
}

int CLiningThreeCentreMetro::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int flag) const {
  if (!c || n < 1 || kind < 0 || kind > 2) return 1;
  float g[19];
  FillGeometry(*this, g);
  const float s = m_fDrawScale, h = m_fTextHeight, q = m_fSeismicStress[kind];
  const float t1 = m_fInvertThickness, t2 = m_fWallThickness, t3 = m_fCrownThickness, R1 = m_fInvertRadius,
              a1 = m_fInvertHalfAngle, a3 = m_fCrownHalfAngle, R3 = m_fCrownRadius, B = m_fHalfWidth,
              r2 = m_fLowerFilletRadius, r4 = g[kUpperR];
  const float c2x = g[kLowerX], c2y = g[kLowerY], c4x = g[kUpperX], c4y = g[kUpperY], c5y = g[kCrownY];
  auto value = [&](float t) { return kind == 2 ? (t / 4) * t * q : t * q; };
  const float tmax = std::max({t1, t2, t3});
  // A wave of no force leaves the band on the axis rather than dividing by it.
  float r = 1;
  if (tmax > 0.0001f && value(tmax) != 0) r = B * m_fDiagScale[kind] / value(tmax);
  const float sigma = flag ? -1.0f : 1.0f;
  char text[32];
  c->Push_ENV();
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
  for (int i = 0; i <= n; ++i) {
    const float phi = (a1 + float(i) * (90 - a1) / float(n)) * kDeg, t = t1 + float(i) * (t2 - t1) / float(n);
    const float rho = r2 + r * value(t);
    c->LineTo((-sigma * c2x + sigma * rho * std::sin(phi)) * s, (c2y - rho * std::cos(phi)) * s);
  }
  std::snprintf(text, sizeof text, "%.2f", value(t2));
  c->Draw_Text(sigma * (B + r * value(t2)) * s - h, (g[kFootY] + m_fWallHeight / 2) * s, h, 90, text);
  for (int i = 0; i <= n; ++i) {
    const float phi = (90 - float(i) * (90 - a3) / float(n)) * kDeg, t = t2 + float(i) * (t3 - t2) / float(n);
    const float rho = r4 + r * value(t);
    c->LineTo((-sigma * c4x + sigma * rho * std::sin(phi)) * s, (c4y + rho * std::cos(phi)) * s);
  }
  const float v = value(t3);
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
