// Dimensions, elevation marks and axis lines of the construction-drawing pen.
// Sizes are on paper: ticks 1.5 mm, extension lines 2 mm clear of the object
// and 2 mm past the dimension line, texts 1 mm above it.
#include <cmath>

#include "codebook/pen.h"
#include "pen_internal.h"

using pen_detail::kDeg;

namespace {

// Draws dimensions, level marks and axis lines as plain lines, arcs, circles and texts. Paper
// sizes pass through GetAbsLength first, while measured lengths are used and printed in the units
// of the coordinates. The length-and-angle form of the aligned dimension works out the far point
// and hands over to the two-point form, which shares DimTick and DimText with the continued
// dimension. Where both guards are used, CallStyle is built before DimColor, so the dimension
// colour is put on last and taken off first, on early returns too.
constexpr float kTickPaper = 1.5f, kClearPaper = 2.0f, kBeyondPaper = 2.0f, kTextGapPaper = 1.0f;
// Measured in coordinate units, not on paper: a shorter part would print as "0" with "%.0f".
constexpr float kMinPart = 0.5f;

// Colour of dimension work: the dimension colour when one is set.
class DimColor {
 public:
  DimColor(CPenJT& pen, int dimColor) : m_pen(pen), m_nKeep(pen.m_nCurColor) {
    // DXF_BYLAYER stands for "no dimension colour set" and leaves the current colour alone. The
    // old colour is already in m_nKeep, as the initialiser list runs before this body.
    if (dimColor != DXF_BYLAYER) pen.m_nCurColor = dimColor;
  }
  ~DimColor() { m_pen.m_nCurColor = m_nKeep; }
  // A copy would put the colour back a second time when it is destroyed, so copying is ruled out.
  DimColor(const DimColor&) = delete;
  DimColor& operator=(const DimColor&) = delete;

 private:
  CPenJT& m_pen;
  int m_nKeep;
};

}  // namespace

void CPenJT::DimTick(float x, float y, float ux, float uy) {
  // Oblique tick at 45° to the dimension line.
  const float h = GetAbsLength(kTickPaper) / 2;
  // Turns the unit direction by 45° using cos 45° = sin 45° = 0.7071. A horizontal line (1, 0)
  // gives dx = dy = 0.7071 h, and drawing to both sides of the point makes the whole tick 2h long.
  const float dx = (ux - uy) * 0.70710678f * h, dy = (uy + ux) * 0.70710678f * h;
  CBase_SGT::Draw_Line(x - dx, y - dy, x + dx, y + dy, 1.0f);
}

void CPenJT::DimText(float x1, float y1, float x2, float y2, const char* text) {
  // The loops below bring the angle to about -90 to 90 so the text is never upside down: 180
  // becomes 0 and -90 becomes 90. The small tolerance keeps a vertical line with rounding noise,
  // say 90.0003, from flipping to -90.
  float a = std::atan2(y2 - y1, x2 - x1) / kDeg;
  while (a > 90.001f) a -= 180;
  while (a <= -89.999f) a += 180;
  const float up = GetAbsLength(kTextGapPaper);
  // Taken from the adjusted angle, so "above" follows the reading direction and not the order of
  // the two points.
  const float nx = -std::sin(a * kDeg), ny = std::cos(a * kDeg);
  Draw_Text(2, (x1 + x2) / 2 + nx * up, (y1 + y2) / 2 + ny * up, a, text, "BC");
}

void CPenJT::Draw_AlignedDim(int, float x1, float y1, float x2, float y2, float dx, float dy, const char*,
                             const char* text, const char* layer, const char* color) {
  const float L = std::hypot(x2 - x1, y2 - y1);
  // Written as a negation so that a NaN length is turned away along with zero, before the
  // divisions by L.
  if (!(L > 0)) return;
  CallStyle st(*this, layer, color);
  DimColor dc(*this, m_nDimColor);
  ApplyLineKind(6);
  const float ux = (x2 - x1) / L, uy = (y2 - y1) / L, nx = -uy, ny = ux;
  // (dx, dy) is a point the dimension line passes through, not an offset. Only its signed distance
  // along the normal counts: for (0,0)-(100,0) and the point (50,-20), off is -20 and the
  // dimension line lies at y = -20.
  const float off = (dx - x1) * nx + (dy - y1) * ny;
  const float qx1 = x1 + off * nx, qy1 = y1 + off * ny, qx2 = x2 + off * nx, qy2 = y2 + off * ny;
  const float sgn = off >= 0 ? 1.0f : -1.0f;
  // Capped at the distance itself, so that with a dimension line nearer than 2 mm the extension
  // line does not start beyond it.
  const float clear = std::fmin(GetAbsLength(kClearPaper), std::fabs(off)), beyond = GetAbsLength(kBeyondPaper);
  if (std::fabs(off) > 0) {
    CBase_SGT::Draw_Line(x1 + sgn * clear * nx, y1 + sgn * clear * ny, qx1 + sgn * beyond * nx,
                         qy1 + sgn * beyond * ny, 1.0f);
    CBase_SGT::Draw_Line(x2 + sgn * clear * nx, y2 + sgn * clear * ny, qx2 + sgn * beyond * nx,
                         qy2 + sgn * beyond * ny, 1.0f);
  }
  const float over = GetAbsLength(kTickPaper);
  CBase_SGT::Draw_Line(qx1 - ux * over, qy1 - uy * over, qx2 + ux * over, qy2 + uy * over, 1.0f);
  DimTick(qx1, qy1, ux, uy);
  DimTick(qx2, qy2, ux, uy);
  CString measured;
  measured.Format("%.0f", static_cast<double>(L));
  // A null text prints the measured length; an empty string is passed on as given.
  DimText(qx1, qy1, qx2, qy2, text ? text : measured.GetString());
}

void CPenJT::Draw_AlignedDim(float x, float y, float length, float angle, const char* key, const char* text) {
  Draw_AlignedDim(0, x, y, length, angle, key, text);
}

void CPenJT::Draw_AlignedDim(int kind, float x, float y, float length, float angle, const char* key,
                             const char* text, const char* layer, const char* color) {
  // Sections are dimensioned along the axes, where float trigonometry would
  // lean the far end a hair off the axis: quarter turns take exact directions.
  float ux = std::cos(angle * kDeg), uy = std::sin(angle * kDeg);
  const float quarters = angle / 90.0f;
  if (quarters == std::round(quarters)) {
    // The second "+ 4) % 4" is needed because % keeps the sign in C++: -90° gives -1, then 3,
    // which is the direction (0, -1).
    const int q = ((static_cast<int>(quarters) % 4) + 4) % 4;
    ux = q == 0 ? 1.0f : (q == 2 ? -1.0f : 0.0f);
    uy = q == 1 ? 1.0f : (q == 3 ? -1.0f : 0.0f);
  }
  // The start point doubles as the point on the dimension line, so off becomes 0: the line runs
  // directly over the measured stretch and gets no extension lines.
  Draw_AlignedDim(kind, x, y, x + length * ux, y + length * uy, x, y, key, text, layer, color);
}

void CPenJT::Draw_ContinueDim(int, int n, const float* xs, const float* ys, float dx, float dy, float angle,
                              const char*, const char* text, const char* layer, const char* color) {
  if (n < 2 || !xs || !ys) return;
  CallStyle st(*this, layer, color);
  DimColor dc(*this, m_nDimColor);
  ApplyLineKind(6);
  const float ux = std::cos(angle * kDeg), uy = std::sin(angle * kDeg), nx = -uy, ny = ux;
  const float s = dx * nx + dy * ny;  // the dimension line's offset along the normal
  const float beyond = GetAbsLength(kBeyondPaper), over = GetAbsLength(kTickPaper);
  float tMin = 0, tMax = 0;
  for (int i = 0; i < n; ++i) {
    // Position along the dimension line, counted from the origin as s is; t and s together give
    // the foot of the point on that line. At angle 0, t is simply xs[i] and s is dy.
    const float t = xs[i] * ux + ys[i] * uy;
    const float qx = t * ux + s * nx, qy = t * uy + s * ny;
    const float off = s - (xs[i] * nx + ys[i] * ny);
    const float sgn = off >= 0 ? 1.0f : -1.0f;
    const float clear = std::fmin(GetAbsLength(kClearPaper), std::fabs(off));
    if (std::fabs(off) > 0)
      CBase_SGT::Draw_Line(xs[i] + sgn * clear * nx, ys[i] + sgn * clear * ny, qx + sgn * beyond * nx,
                           qy + sgn * beyond * ny, 1.0f);
    DimTick(qx, qy, ux, uy);
    tMin = i == 0 ? t : std::fmin(tMin, t);
    tMax = i == 0 ? t : std::fmax(tMax, t);
    if (i == 0) continue;
    // Each part runs between neighbours in the order given: 0, 3000, 7500 prints 3000 and 4500.
    // Points should therefore come in sequence along the line.
    const float t0 = xs[i - 1] * ux + ys[i - 1] * uy;
    const float part = std::fabs(t - t0);
    if (part < kMinPart) continue;
    CString measured;
    measured.Format("%.0f", static_cast<double>(part));
    DimText(t0 * ux + s * nx, t0 * uy + s * ny, qx, qy, text ? text : measured.GetString());
  }
  // Drawn last because its ends are known only after the loop; the minimum and maximum make it
  // span all ticks whatever the order of the points.
  CBase_SGT::Draw_Line((tMin - over) * ux + s * nx, (tMin - over) * uy + s * ny, (tMax + over) * ux + s * nx,
                       (tMax + over) * uy + s * ny, 1.0f);
}

void CPenJT::Draw_AngularDim(int, float cx, float cy, float a1, float da, float r, float textOffset, const char*,
                             const char* text, const char* layer, const char* color) {
  if (!(r > 0) || da == 0) return;
  CallStyle st(*this, layer, color);
  DimColor dc(*this, m_nDimColor);
  ApplyLineKind(6);
  // A negative sweep is turned round so the arc goes from the lower to the higher angle: a1 = 30
  // with da = -90 gives -60 to 30.
  const float lo = da > 0 ? a1 : a1 + da, hi = da > 0 ? a1 + da : a1;
  CBase_SGT::Draw_Arc(cx, cy, r, lo, hi, 1.0f);
  for (float a : {lo, hi}) {
    const float px = cx + r * std::cos(a * kDeg), py = cy + r * std::sin(a * kDeg);
    DimTick(px, py, -std::sin(a * kDeg), std::cos(a * kDeg));
  }
  CString measured;
  // "%%%%d" leaves "%%d" in the text, the DXF code for the degree sign, so 90 becomes "90%%d".
  measured.Format("%.0f%%%%d", static_cast<double>(std::fabs(da)));
  const float am = (lo + hi) / 2, rt = r + textOffset + GetAbsLength(kTextGapPaper);
  // The text runs along the arc and reads from left to right: below the
  // centre it is turned over, its top then standing at the arc's side so that
  // it still lies outside the arc.
  float along = std::remainder(am - 90.0f, 360.0f);
  // At am = 90 along is 0 and the text stands on its base; at am = 270 it is 180, so it is turned
  // to 0 and hung from its top.
  const bool turned = along > 90.0f || along <= -90.0f;
  if (turned) along = std::remainder(along + 180.0f, 360.0f);
  Draw_Text(2, cx + rt * std::cos(am * kDeg), cy + rt * std::sin(am * kDeg), along, text ? text : measured.GetString(),
            turned ? "TC" : "BC");
}

void CPenJT::Draw_LevelMark(float x, float y, float value, int side, const char* text) {
  DimColor dc(*this, m_nDimColor);
  ApplyLineKind(6);
  const float h = GetAbsLength(3), shoulder = GetAbsLength(12);
  const float xs[4] = {x, x - h, x + h, x}, ys[4] = {y, y + h, y + h, y};
  Draw_PLine(6, 4, xs, ys, nullptr, 0);
  // A non-zero side puts the shoulder on the left; the line then starts at the opposite top corner
  // and covers the top edge of the triangle.
  const float x2 = side ? x - h - shoulder : x + h + shoulder;
  CBase_SGT::Draw_Line(side ? x + h : x - h, y + h, x2, y + h, 1.0f);
  CString v;
  v.Format("%.3f", static_cast<double>(value));
  Draw_Text(2, side ? x2 : x + h, y + h + GetAbsLength(kTextGapPaper), 0, text ? text : v.GetString(), "BL");
}

void CPenJT::Draw_AxisLine(float x, float y, float dx, float dy, const char* label, bool atStart, bool atEnd,
                           const char* layer, const char* color) {
  const float L = std::hypot(dx, dy);
  if (!(L > 0)) return;
  CallStyle st(*this, layer, color);
  Draw_Line(7, x, y, x + dx, y + dy, true);
  const float R = GetAbsLength(4), ux = dx / L, uy = dy / L;
  // The third value is the outward sense along the axis. Shifting the centre by R that way makes
  // the circle touch the line's end instead of crossing it.
  const float ends[2][3] = {{x, y, -1}, {x + dx, y + dy, 1}};
  for (int i = 0; i < 2; ++i) {
    if ((i == 0 && !atStart) || (i == 1 && !atEnd)) continue;
    const float cx = ends[i][0] + ends[i][2] * ux * R, cy = ends[i][1] + ends[i][2] * uy * R;
    Draw_Circle(6, cx, cy, R, true);
    if (label && *label) Draw_Text(0, cx, cy, 0, label, "MC");
  }
}
