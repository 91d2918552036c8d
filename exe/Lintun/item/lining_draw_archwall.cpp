// The arch on walls with a floor draws its own sketch, outline, grouting,
// result diagrams, deformed section and seismic bands from its own sizes:
// floor, walls and a crown arch, the left half mirrored onto the right.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {

// Angles stay in degrees for Draw_Arc, Draw_PArc and Draw_DimJiaoDu and are multiplied by this
// just before a sine or cosine, so a local angle's unit must be checked before reuse: 60 degrees
// becomes about 1.0472.
constexpr double kArcDeg = 3.1415927 / 180.0;

// Every operation leaves the canvas as it found it, on every return.
struct PenKept {
  // Held by reference, so the canvas must outlive the guard.
  CBase_SGT& c;
  // Make it a named local: an unnamed temporary would pop at the end of its own statement, and the
  // pen changes after it would stay on the canvas.
  explicit PenKept(CBase_SGT& canvas) : c(canvas) { c.Push_ENV(); }
  ~PenKept() { c.Pop_ENV(); }
};

// The sketch and the outline keep their dimension sizes at half the
// canvas's, so the sizes of a small section stay clear of its faces.
void HalveDimensionSizes(CBase_SGT& c) {
  // The halving works on whatever sizes stand at the moment, so calls add up: two within the same
  // kept state leave a quarter. SketchDimensionSizes sets absolute sizes and therefore has to run
  // before it.
  for (int i = 0; i < 3; ++i) c.m_DimStyle[i] /= 2;
}

// The canvas's dimension sizes for a sketch, in proportion to its texts (the
// canvas's own are for drawings in millimetres): a dimension text twice the
// text height, its arrows half that.
void SketchDimensionSizes(CBase_SGT& c, float T) {
  // With T = 3 the text becomes 6, the arrows 3 long and 1 wide, the extension values 1.5 and the
  // text gaps 0.75.
  DxfDimStyle& d = c.m_DimStyle;
  d.fTextSize = 2 * T;
  d.fArrowSize = T;
  d.fArrowWidth = T / 3;
  d.fExtBeyond = d.fExtOffset = T / 2;
  d.fTextGap = d.fTextClear = T / 4;
}

// One side's face (1 inner, 2 outer) of its wall from y0 up to the springing
// at top and of its half of the crown arch about (0, cy), leaving the wall at
// theta degrees from the vertical (m, drawn times s); side −1 the left.
void WallAndArch(CBase_SGT& c, int side, int face, double y0, double B, double top, double cy, double R,
                 double theta, double ts, double tc, double tw, float s) {
  // The wall's face lies half a thickness off its axis: with B = 3 and tw = 0.4 the outer face is
  // at 3.2 and the inner at 2.8. R stays the axis radius for both faces, the two thicknesses and
  // the face number going along with it.
  const double f = face == 2 ? 1.0 : -1.0;
  // Theta is turned into radians here, so callers pass degrees. Lengths are scaled in double and
  // narrowed to float last.
  CLiningSection::DrawWallAndArch(&c, float((B + f * tw / 2) * s), float(y0 * s), float(top * s), float(cy * s),
                                  float(R * s), float(theta * kArcDeg), float(ts * s), float(tc * s), face, side);
}

// A result value's label: forces to a tenth, displacements in millimetres,
// rotations and resistance to the thousandth.
void ValueLabel(CBase_SGT& c, int kind, double v, float x, float y, float T) {
  char text[40];
  // The value arrives already converted by the caller (degrees for kind 5, kPa for kind 6); just
  // the displacements of kinds 3 and 4 are still in metres, so 0.00123 prints as 1.230.
  if (kind <= 2) std::snprintf(text, sizeof text, "%.1f", v);
  else if (kind <= 4) std::snprintf(text, sizeof text, "%.3f", v * 1000);
  else std::snprintf(text, sizeof text, "%.3f", v);
  c.Draw_Text(x, y, T, 0, text);
}

}  // namespace

// The origin is the middle of the floor's axis, and the other drawings of this shape build on the
// same frame. A nonzero polyline draws strokes of the given width, as the diagrams use for their
// base; zero draws plain lines and ignores the width.
int CLiningArchWall::DrawCentreLine(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  PenKept pen(*c);
  c->SetCurStyle("HZ");
  const float s = m_fDrawScale, B = m_fFloorHalfWidth * s, H = m_fWallHeight * s, R = GetCrownRadius() * s, theta = m_fCrownHalfAngle;
  // The arc's centre is set so that its ends come out at the wall tops: with H = 4, R = 3 and 60
  // degrees it lies at 2.5, and the crown's axis at 5.5. The ends also meet the walls sideways
  // when R times the sine of the angle equals B.
  const float cy = (m_fWallHeight - GetCrownRadius() * std::cos(float(m_fCrownHalfAngle * kArcDeg))) * s;
  if (polyline) {
    c->Draw_Pline(B, 0, -B, 0, width, width);
    c->Draw_Pline(-B, 0, -B, H, width, width);
    c->Draw_Pline(B, 0, B, H, width, width);
    // The arc's angles count from the horizontal while theta counts from the vertical, so a half
    // angle of 60 runs from 30 to 150 degrees.
    c->Draw_PArc(0, cy, R, 90 - theta, 90 + theta, width, width);
  } else {
    // Two strokes start from the middle of the floor, one for each half, and the arc then joins
    // their tops.
    c->MoveTo(0, 0);
    c->LineTo(-B, 0);
    c->LineTo(-B, H);
    c->MoveTo(0, 0);
    c->LineTo(B, 0);
    c->LineTo(B, H);
    c->Draw_Arc(0, cy, R, 90 - theta, 90 + theta);
  }
  return 0;
}

// The axis goes down first in its own colour, then the concrete faces. DrawSketch calls this too,
// so m_nOutlineDrawn decides there as well whether the bar areas appear.
int CLiningArchWall::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  PenKept pen(*c);
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  HalveDimensionSizes(*c);
  c->SetCurColor("8");
  DrawCentreLine(c, 0, 0);
  c->SetCurColor("7");
  const float s = m_fDrawScale;
  const double B = m_fFloorHalfWidth, tf = m_fFloorThick, H = m_fWallHeight, tw = m_fWallThick, theta = m_fCrownHalfAngle, ts = m_fSpringThick, tc = m_fCrownThick, R = GetCrownRadius(),
               cy = H - R * std::cos(theta * kArcDeg);
  // The floor's underside reaches the outer wall faces and its top stops at the inner ones: with B
  // = 3, tw = 0.4 and tf = 0.5 the lower line runs to 3.2 at -0.25 and the upper to 2.8 at 0.25.
  c->Draw_Line(float((B + tw / 2) * s), float(-tf / 2 * s), float(-(B + tw / 2) * s), float(-tf / 2 * s));
  c->Draw_Line(float((B - tw / 2) * s), float(tf / 2 * s), float(-(B - tw / 2) * s), float(tf / 2 * s));
  for (double sx : {-1.0, 1.0}) {
    // The inner face starts on the floor's top and the outer one at its underside, the same levels
    // as the two floor lines, so that the corners close.
    WallAndArch(*c, int(sx), 1, tf / 2, B, H, cy, R, theta, ts, tc, tw, s);
    WallAndArch(*c, int(sx), 2, -tf / 2, B, H, cy, R, theta, ts, tc, tw, s);
  }
  // The bar areas belong to the reinforcement figure, not to the sketch.
  if (m_nOutlineDrawn) {
    DrawMemberValues(c, 0, m_fMemberAs[0], m_fMemberAs[1], 0, 0, 30, 0);
    // Both walls read the same pair of areas, entries 2 and 3, because the right half mirrors the
    // left. Positions are passed in metres, unscaled.
    DrawMemberValues(c, 1, m_fMemberAs[2], m_fMemberAs[3], -B, (tf + H) / 2, 30, 0);
    DrawMemberValues(c, 2, m_fMemberAs[4], m_fMemberAs[5], 0, cy + R, 30, 0);
    DrawMemberValues(c, 3, m_fMemberAs[2], m_fMemberAs[3], B, (tf + H) / 2, 30, 0);
  }
  return 0;
}

int CLiningArchWall::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  PenKept pen(*c);
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * m_fTextHeight;
  c->m_fArrowWidth = 0.2f * m_fTextHeight;
  // Absolute sizes have to be in place before the base sketch draws with them and before they are
  // halved for this shape's own dimensions.
  SketchDimensionSizes(*c, m_fTextHeight);
  CLiningSection::DrawSketch(c);
  HalveDimensionSizes(*c);
  // DrawOutline halves the dimension sizes once more, but inside its own kept state, so the
  // dimensions below still see the sizes set here. The colour is chosen after it for the same
  // dimensions.
  DrawOutline(c);
  c->SetCurColor("4");
  const float s = m_fDrawScale, T = m_fTextHeight;
  const double B = m_fFloorHalfWidth, tf = m_fFloorThick, H = m_fWallHeight, tw = m_fWallThick, theta = m_fCrownHalfAngle, ts = m_fSpringThick, tc = m_fCrownThick, R = GetCrownRadius(),
               th = theta * kArcDeg, cy = H - R * std::cos(th);
  char text[32];
  // T is in canvas units, so dividing by the scale gives metres and the line stands five text
  // heights below the axis at whatever scale: T = 3 and s = 20 give 0.75 m, drawn as 15 units.
  const double yd = -5 * T / s;
  std::snprintf(text, sizeof text, "%.3f", B);
  // The dimension spans the left half of the floor, matching its text, which is the stored half
  // width and not a measured length.
  c->Draw_Dim_Points(float(-B * s), float(yd * s), 0, float(yd * s), text, 1, 1);
  DrawDimension(c, float(-B / 2 * s), float(tf / 2 * s), float(-B / 2 * s), float(-tf / 2 * s), tf, 2 * T, T, 1);
  const double xd = -B - 5 * T / s;
  std::snprintf(text, sizeof text, "%.3f", H);
  c->Draw_Dim_Points(float(xd * s), float(H * s), float(xd * s), 0, text, 0, 1);
  DrawDimension(c, float((-B - tw / 2) * s), float(H / 2 * s), float((-B + tw / 2) * s), float(H / 2 * s), tw,
                     2 * T, T, 0);
  // The arrow points along the radius halfway between the crown and the left springing. Unlike the
  // neighbouring calls, it takes metres and the scale separately.
  DrawLoadArrow(c, 0, float(cy), float(R), float(90 + theta / 2), T, s, 0, 0, 1);
  // Unit vector from the arc's centre to the left springing, about (-0.866, 0.5) at 60 degrees.
  // The thickness is measured along it, half to each side of the axis.
  const double ux = -std::sin(th), uy = std::cos(th);
  DrawDimension(c, float((R + ts / 2) * ux * s), float((cy + (R + ts / 2) * uy) * s), float((R - ts / 2) * ux * s),
                     float((cy + (R - ts / 2) * uy) * s), ts, 2 * T, T, 0);
  std::snprintf(text, sizeof text, "%.1f", theta);
  c->Draw_DimJiaoDu(0, float(cy * s), 90, float(90 + theta), text, T / 2);
  DrawDimension(c, 0, float((cy + R + tc / 2) * s), 0, float((cy + R - tc / 2) * s), tc, 2 * T, T,
                     0);
  return 0;
}

// Draws grouting pressure on the crown, under the floor and on both walls. A null canvas or a
// missing item gives 0 here, unlike the -1 of the other drawings of this shape.
int CLiningArchWall::DrawShapeLoads(CBase_SGT* c) const {
  if (!c) return 0;
  const float s = m_fDrawScale, T = m_fTextHeight;
  const double B = m_fFloorHalfWidth, tf = m_fFloorThick, H = m_fWallHeight, tw = m_fWallThick, theta = m_fCrownHalfAngle, tc = m_fCrownThick, R = GetCrownRadius(),
               cy = H - R * std::cos(theta * kArcDeg);
  if (!m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  // Stands before the pressure test below, so the crown's grouting is drawn even when the floor
  // and walls have none.
  DrawCrownGrouting(c, 0, float(cy), float(R + tc / 2), float(theta), float(theta), 1);
  PenKept pen(*c);
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const double p = L.m_fOtherGrout;
  if (p < 0.001) return 0;
  // The band's depth in metres follows the pressure: 50 with a load scale of 1 gives 0.5. The
  // arrow step is three text heights turned into metres; it must be above zero, or the loops that
  // add it would not advance.
  const double e = p * m_fLoadScale / 100, step = 3 * T / s, xo = B + tw / 2, yb = -tf / 2 - e;
  auto S = [s](double v) { return float(v * s); };
  c->Draw_Line(S(-xo), S(yb), S(xo), S(yb));
  // The two end arrows are drawn apart from the loop, which starts one step in and stops short of
  // the far end. The band's edges thus carry an arrow even when its width is no multiple of the
  // step.
  c->DrawLineArrow(S(-xo), S(yb), S(-xo), S(-tf / 2));
  for (double x = -xo + step; x < xo; x += step) c->DrawLineArrow(S(x), S(yb), S(x), S(-tf / 2));
  c->DrawLineArrow(S(xo), S(yb), S(xo), S(-tf / 2));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  c->Draw_Text(-2 * T, S(yb) + 1.5f * T, T, 0, text);
  for (double sx : {-1.0, 1.0}) {
    // The load line stands off the wall's outer face by the band's depth, and the arrows run from
    // it to the face. Multiplying both by the side's sign turns the arrows round for the left
    // wall.
    const double line = sx * (xo + e), face = sx * xo;
    c->Draw_Line(S(line), S(-tf / 2), S(line), S(H));
    c->DrawLineArrow(S(line), S(-tf / 2), S(face), S(-tf / 2));
    for (double y = -tf / 2 + step; y < H; y += step) c->DrawLineArrow(S(line), S(y), S(face), S(y));
    c->DrawLineArrow(S(line), S(H), S(face), S(H));
  }
  return 0;
}

// Draws one half per call: nonzero half means the left one. The states hold n + 1 nodes for each
// of the floor, the wall and the arch, in that order, and each member's curve is plotted off its
// axis at the scale of its kind. Bad arguments give -1 before the canvas is touched.
int CLiningArchWall::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  if (!c || !states || n < 1 || kind < 0 || kind > 6) return -1;
  PenKept pen(*c);
  const float s = m_fDrawScale, T = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * T);
  c->SetCurColor("3");
  const MemberParams mp = GetMemberParams(kind);
  // Theta is in radians here, while the outline and sketch keep it in degrees.
  const double B = m_fFloorHalfWidth, H = m_fWallHeight, theta = m_fCrownHalfAngle * kArcDeg, R = GetCrownRadius(), cy = m_fWallHeight - R * std::cos(theta);
  // Indexed by member number, so the order must stay floor, wall, arch as in the states.
  const double K[3] = {m_fFloorK, m_fWallK, m_fCrownK};
  // A nonzero side puts positive values outside the section and zero puts them inside. Mirroring
  // is left to sx, so the two signs stay independent.
  const double sx = half ? -1.0 : 1.0, away = mp.side ? 1.0 : -1.0;
  auto value = [&](int member, int i) {
    // Nodes lie member after member: with n = 10, node 3 of the wall is state 1 * 11 + 3 = 14.
    // Joints between members are stored twice, once as the end of one and once as the start of the
    // next.
    const double* y = states + (size_t(member) * size_t(n + 1) + size_t(i)) * kStateSize;
    double v = y[mp.component];
    // Shear and rotation change sign across the axis of symmetry, so a state of 12.0 shows as
    // -12.0 on the right half.
    if (!half && (kind == 1 || kind == 5)) v = -v;
    if (kind == 5) v *= 57.295776;
    // The rock only pushes back, in kPa: none where the lining moves away from it.
    if (kind == 6) v = std::max(0.0, 1000.0 * y[kV] * K[member]);
    return v;
  };
  std::vector<float> xs, ys;
  // Clearing after each stroke lets the next member begin on its own axis, without a line running
  // over from the previous curve.
  auto flush = [&]() {
    c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
    xs.clear(), ys.clear();
  };
  auto add = [&](double x, double y) { xs.push_back(float(x * s)), ys.push_back(float(y * s)); };
  // Floor: the ordinate down under it for the side away from the section.
  for (int i = 0; i <= n; ++i) {
    // Nodes run from the middle of the floor out to the wall.
    const double x = sx * i * B / n, d = value(0, i) * mp.scale;
    add(x, -away * d);
    // Both halves label the wall end, but the middle is labelled by the left call alone; otherwise
    // its figure would be written twice.
    const bool told = i == n || (i == 0 && half);
    if (told) {
      const float px = xs.back(), py = ys.back();
      ValueLabel(*c, kind, value(0, i), px - 2 * T, py > 0 ? py + 2 * T : py - 2 * T, T);
    }
  }
  // Brings the curve back to the axis at the corner. The middle gets no such closing line, since
  // the other half carries on from there.
  add(sx * B, 0);
  flush();
  // Wall: outwards beside it for the side away from the section.
  add(sx * B, 0);
  for (int i = 0; i <= n; ++i) {
    const double y = i * H / n, d = value(1, i) * mp.scale;
    // The offset is added to B before the side's sign is applied, so an outward 0.2 on B = 3 gives
    // 3.2 on the right and -3.2 on the left.
    add(sx * (B + away * d), y);
    if (i == 0 || i == n) {
      const float px = xs.back(), py = ys.back();
      // The label goes to the curve's side away from larger x or smaller x as the curve lies; to
      // the left it moves five text heights to leave room for the figure's own width.
      ValueLabel(*c, kind, value(1, i), px > float(sx * B * s) ? px + T : px - 5 * T, py, T);
    }
  }
  add(sx * B, H);
  flush();
  // Arch: along its radius from the springing to the crown.
  add(sx * B, H);
  for (int i = 0; i <= n; ++i) {
    // Phi is measured from the vertical and falls from theta at the springing to 0 at the crown:
    // 60 degrees with n = 6 goes down in steps of 10. The value lengthens or shortens the radius.
    const double phi = theta - i * theta / n, r = R + away * value(2, i) * mp.scale;
    add(sx * r * std::sin(phi), cy + r * std::cos(phi));
    if (i == 0 || (i == n && half)) {
      const float px = xs.back(), py = ys.back();
      ValueLabel(*c, kind, value(2, i), px - 2 * T, py > float(H * s) ? py + 2 * T : py - 2 * T, T);
    }
  }
  flush();
  return 0;
}

// Plots the displaced axis of one half, floor, wall and arch joined into one line. Arguments and
// node order are as in DrawResultDiagram.
int CLiningArchWall::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  PenKept pen(*c);
  const float s = m_fDrawScale, T = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * T);
  c->SetCurColor("3");
  // The scale of kind 4 serves both displacement components, so the deformed shape is enlarged
  // equally in both directions.
  const double g = GetMemberParams(4).scale;
  const double B = m_fFloorHalfWidth, H = m_fWallHeight, theta = m_fCrownHalfAngle * kArcDeg, R = GetCrownRadius(), cy = m_fWallHeight - R * std::cos(theta);
  const double sx = half ? -1.0 : 1.0;
  auto node = [&](int member, int i) { return states + (size_t(member) * size_t(n + 1) + size_t(i)) * kStateSize; };
  std::vector<float> xs, ys;
  struct Told {
    size_t at;
    const double* y;
    float dx, dy;
  };
  // Labels wait until the line has been drawn. Each keeps the index of its point, which stays
  // valid while the vectors grow, where a pointer into them might not.
  std::vector<Told> told;
  auto add = [&](double x, double y) { xs.push_back(float(x * s)), ys.push_back(float(y * s)); };
  for (int i = 0; i <= n; ++i) {
    const double* y = node(0, i);
    // On the floor u runs outwards from the middle and v downwards, away from the section.
    add(sx * i * B / n + sx * y[kU] * g, -y[kV] * g);
    if (i == 0 || i == n) told.push_back({xs.size() - 1, y, -3 * T, -2 * T});
  }
  for (int i = 0; i <= n; ++i) {
    const double* y = node(1, i);
    // On the wall u runs up and v outwards, so the axes turn with the member.
    add(sx * (B + y[kV] * g), i * H / n + y[kU] * g);
  }
  for (int i = 0; i <= n; ++i) {
    const double* y = node(2, i);
    const double phi = theta - i * theta / n;
    // Here u follows the arch towards the crown and v points outwards along the radius. At phi =
    // 90 degrees this would match the wall's directions, and at the crown u is horizontal and v
    // straight up.
    add(sx * (R * std::sin(phi) - (y[kU] * std::cos(phi) - y[kV] * std::sin(phi)) * g),
        cy + R * std::cos(phi) + (y[kU] * std::sin(phi) + y[kV] * std::cos(phi)) * g);
    if (i == 0) told.push_back({xs.size() - 1, y, half ? -5 * T : T, 0});
    if (i == n && half) told.push_back({xs.size() - 1, y, -5 * T, -2 * T});
  }
  c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  for (const Told& t : told) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", t.y[kU] * 1000, t.y[kV] * 1000);
    c->Draw_Text(xs[t.at] + t.dx, ys[t.at] + t.dy, T, 0, text);
  }
  return 0;
}

// Draws the seismic force of each member as a band whose depth follows the thickness. An unusable
// kind or count draws nothing and gives 1, the same as a finished drawing; just a null canvas
// gives -1.
int CLiningArchWall::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  // No canvas is a caller's fault, told as any drawing operation tells it.
  if (!c) return -1;
  if (n < 1 || kind < 0 || kind > 2) return 1;
  PenKept pen(*c);
  const float S = m_fDrawScale, T = m_fTextHeight;
  auto value = [&](double t) {
    // Kinds 0 and 1 grow with the thickness and kind 2 with its square: t = 0.4 and a stress of
    // 100 give 40 and 4.
    return kind == 2 ? t * t * m_fSeismicStress[2] / 4 : t * m_fSeismicStress[kind];
  };
  const double B = m_fFloorHalfWidth, tf = m_fFloorThick, H = m_fWallHeight, tw = m_fWallThick, theta = m_fCrownHalfAngle * kArcDeg, ts = m_fSpringThick, tc = m_fCrownThick,
               R = GetCrownRadius(), cy = H - R * std::cos(theta);
  const double tmax = std::max({tf, tw, ts, tc});
  // A wave of no force at the thickest member leaves every band on its line.
  const double at = value(tmax);
  // Scales the thickest member's band to B times the diagram scale: B = 3 and 0.2 make it 0.6 m,
  // the others in proportion. As g takes the sign of the value, a negative stress still draws on
  // the same side while its label keeps the minus.
  const double g = tmax > 0.0001 && at != 0 ? B * m_fDiagScale[kind] / at : 1.0;
  const double sx = half ? -1.0 : 1.0;
  // The axis covers both halves in one go, so the left call alone draws it.
  if (half) {
    c->SetCurColor("7");
    DrawCentreLine(c, 1, 0.2f * T);
  }
  c->SetCurColor("3");
  char text[32];
  const double vf = value(tf);
  // The floor and wall have a constant thickness, so their bands are plain rectangles, the floor's
  // below the axis and the wall's outwards.
  c->Draw_Line(float(sx * B * S), 0, float(sx * B * S), float(-vf * g * S));
  c->Draw_Line(0, float(-vf * g * S), float(sx * B * S), float(-vf * g * S));
  std::snprintf(text, sizeof text, "%.2f", vf);
  c->Draw_Text(0, float(-vf * g * S) - 2 * T, T, 0, text);
  const double vw = value(tw), xd = sx * B + sx * vw * g;
  c->Draw_Line(float(sx * B * S), 0, float(xd * S), 0);
  c->Draw_Line(float(xd * S), 0, float(xd * S), float(H * S));
  c->Draw_Line(float(sx * B * S), float(H * S), float(xd * S), float(H * S));
  std::snprintf(text, sizeof text, "%.2f", vw);
  c->Draw_Text(float(xd * S) - T, float(H / 2 * S), T, 90, text);
  // Starting on the axis at the springing closes the arch's band at that end.
  std::vector<float> xs{float(sx * B * S)}, ys{float(H * S)};
  for (int i = 0; i <= n; ++i) {
    // Thickness goes evenly from springing to crown, 0.5 to 0.3 passing 0.4 halfway, and the force
    // is worked out at each node, so kind 2 varies with the square along the arch.
    const double phi = theta - i * theta / n, v = value(ts + i * (tc - ts) / n), r = R + v * g;
    xs.push_back(float(sx * r * std::sin(phi) * S)), ys.push_back(float((cy + r * std::cos(phi)) * S));
    if (i == 0 || (i == n && half)) {
      std::snprintf(text, sizeof text, "%.2f", v);
      c->Draw_Text(xs.back(), ys.back() + T, T, 0, text);
    }
  }
  c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  return 1;
}

// ------------------------------------------------------------ without floor

float CLiningArchWallOpen::GetRightSpringLevel() const {
  // The greater of the two heights is taken as the crown's level, and the rise of the right part
  // of the arch comes off it: height 6, radius 3 and 60 degrees give 4.5.
  return std::max(GetHeight(1), GetHeight(0)) - GetCrownRadius() * (1 - std::cos(float(RightCrownAngle() * kArcDeg)));
}

// Index 1 means the left side and 0 the right in the size getters. The arc's centre is fixed by
// the left wall, and both parts of the arch share it; the right wall hangs down from its springing
// by its own height.
int CLiningArchWallOpen::DrawCentreLine(CBase_SGT* c, int polyline, float width) const {
  if (!c) return -1;
  PenKept pen(*c);
  c->SetCurStyle("HZ");
  const bool sym = IsShapeSymmetric();
  const float s = m_fDrawScale, B = m_fHalfSpan, H = m_fWallHeight, yl = GetFootLevel(1), R = GetCrownRadius();
  const float cy = yl + H - R * std::cos(float(m_fCrownHalfAngle * kArcDeg));
  const float BR = GetHalfWidth(0), top = sym ? H : GetRightSpringLevel(), foot = sym ? 0 : top - m_fRightWallHeight;
  // Unequal angles make the arc lopsided about the vertical: 50 on the right and 60 on the left
  // run from 40 to 150 degrees.
  const float from = float(90 - RightCrownAngle()), to = float(90 + m_fCrownHalfAngle);
  if (polyline) {
    c->Draw_Pline(-B * s, yl * s, -B * s, (yl + H) * s, width, width);
    c->Draw_PArc(0, cy * s, R * s, from, to, width, width);
    c->Draw_Pline(BR * s, top * s, BR * s, foot * s, width, width);
  } else {
    c->Draw_Line(-B * s, yl * s, -B * s, (yl + H) * s);
    c->Draw_Arc(0, cy * s, R * s, from, to);
    c->Draw_Line(BR * s, top * s, BR * s, foot * s);
  }
  return 0;
}

int CLiningArchWallOpen::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  PenKept pen(*c);
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  c->SetCurColor("8");
  DrawCentreLine(c, 0, 0);
  c->SetCurColor("7");
  const bool sym = IsShapeSymmetric();
  const float s = m_fDrawScale, T = m_fTextHeight;
  const double B = m_fHalfSpan, H = m_fWallHeight, tw = m_fWallThick, thL = m_fCrownHalfAngle, ts = m_fSpringThick, tc = m_fCrownThick, R = GetCrownRadius(),
               yl = GetFootLevel(1), cy = yl + H - R * std::cos(thL * kArcDeg);
  // While the shape is symmetric, the left sizes stand in for the right ones, whose own fields are
  // then not read.
  const double BR = GetHalfWidth(0), HR = sym ? H : m_fRightWallHeight, twR = sym ? tw : m_fRightWallThick, thR = RightCrownAngle(),
               tsR = sym ? ts : m_fRightSpringThick, yr = GetFootLevel(0);
  for (int face : {1, 2}) {
    // Both halves get the same centre, radius and crown thickness, so their faces meet at the
    // crown even when angles, walls and springings differ.
    WallAndArch(*c, -1, face, yl, B, yl + H, cy, R, thL, ts, tc, tw, s);
    WallAndArch(*c, 1, face, yr, BR, yr + HR, cy, R, thR, tsR, tc, twR, s);
  }
  // Each foot on its support, the left kind on both while symmetric.
  c->Draw_Line(float((-B - tw / 2) * s), float(yl * s), float((-B + tw / 2) * s), float(yl * s));
  DrawSupportSymbol(c, m_nSupport, float((-B - tw / 2) * s), float(yl * s), float((-B + tw / 2) * s), float(yl * s), 0,
                    T / 2, 2 * T);
  c->Draw_Line(float((BR - twR / 2) * s), float(yr * s), float((BR + twR / 2) * s), float(yr * s));
  DrawSupportSymbol(c, sym ? m_nSupport : m_nRightSupport, float((BR - twR / 2) * s), float(yr * s),
                    float((BR + twR / 2) * s), float(yr * s), 0, T / 2, 2 * T);
  if (m_nOutlineDrawn) {
    // Half of each side's angle, in radians, places the arch values midway between springing and
    // crown.
    const double hl = thL / 2 * kArcDeg, hr = thR / 2 * kArcDeg;
    DrawMemberValues(c, 1, m_fMemberAs[0], m_fMemberAs[1], -B, H / 2, 30, 0);
    DrawMemberValues(c, 2, m_fMemberAs[2], m_fMemberAs[3], -R * std::sin(hl), cy + R * std::cos(hl), T, thL / 2);
    // Areas come in pairs: left wall, left arch, right arch, right wall. A symmetric shape has its
    // right side read the left pairs, entries 2 and 3 for the arch and 0 and 1 for the wall;
    // otherwise these are 4 and 5, and 6 and 7.
    const int arch = sym ? 1 : 2, wall = sym ? 0 : 3;
    DrawMemberValues(c, 3, m_fMemberAs[2 * arch], m_fMemberAs[2 * arch + 1], R * std::sin(hr), cy + R * std::cos(hr), T,
                     thR / 2 + 90);
    DrawMemberValues(c, 3, m_fMemberAs[2 * wall], m_fMemberAs[2 * wall + 1], sym ? B : BR,
                     sym ? H / 2 : GetRightSpringLevel() - HR / 2, 30, 0);
  }
  return 0;
}

int CLiningArchWallOpen::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  PenKept pen(*c);
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * m_fTextHeight;
  c->m_fArrowWidth = 0.2f * m_fTextHeight;
  // This shape keeps these sizes for its dimensions as well, with no halving as in the shape with
  // a floor.
  SketchDimensionSizes(*c, m_fTextHeight);
  CLiningSection::DrawSketch(c);
  DrawOutline(c);
  c->SetCurColor("4");
  const bool sym = IsShapeSymmetric();
  const float s = m_fDrawScale, T = m_fTextHeight;
  const double B = m_fHalfSpan, H = m_fWallHeight, tw = m_fWallThick, thL = m_fCrownHalfAngle, ts = m_fSpringThick, tc = m_fCrownThick, R = GetCrownRadius(),
               yl = GetFootLevel(1), cy = yl + H - R * std::cos(thL * kArcDeg), th = thL * kArcDeg;
  char text[32];
  const double xd = -B - 5 * T / s;
  std::snprintf(text, sizeof text, "%.3f", H);
  c->Draw_Dim_Points(float(xd * s), float((yl + H) * s), float(xd * s), float(yl * s), text, 0, 1);
  DrawDimension(c, float((-B - tw / 2) * s), float((yl + H / 2) * s), float((-B + tw / 2) * s),
                     float((yl + H / 2) * s), tw, 2 * T, T, 0);
  DrawLoadArrow(c, 0, float(cy), float(R), float(90 + thL / 2), T, s, 0, 0, 1);
  const double ux = -std::sin(th), uy = std::cos(th);
  DrawDimension(c, float((R + ts / 2) * ux * s), float((cy + (R + ts / 2) * uy) * s), float((R - ts / 2) * ux * s),
                     float((cy + (R - ts / 2) * uy) * s), ts, 2 * T, T, 1);
  DrawDimension(c, 0, float((cy + R + tc / 2) * s), 0, float((cy + R - tc / 2) * s), tc, 2 * T, T,
                     sym ? 1 : 0);
  std::snprintf(text, sizeof text, "%.1f", thL);
  c->Draw_DimJiaoDu(0, float(cy * s), 90, float(90 + thL), text, T / 2);
  // The left dimensions already describe a symmetric shape. The canvas is still restored on this
  // way out.
  if (sym) return 0;
  // The angle is turned to count from the horizontal, giving the unit vector to the right
  // springing: 60 degrees from the vertical becomes 30, so about (0.866, 0.5).
  const double thR = m_fRightCrownAngle, HR = m_fRightWallHeight, twR = m_fRightWallThick, tsR = m_fRightSpringThick, BR = GetHalfWidth(0), top = GetRightSpringLevel(),
               u = (90 - thR) * kArcDeg, vx = std::cos(u), vy = std::sin(u);
  std::snprintf(text, sizeof text, "%.1f", thR);
  c->Draw_DimJiaoDu(0, float(cy * s), float(90 - thR), 90, text, T / 2);
  DrawDimension(c, float((R + tsR / 2) * vx * s), float((cy + (R + tsR / 2) * vy) * s),
                     float((R - tsR / 2) * vx * s), float((cy + (R - tsR / 2) * vy) * s), tsR, 2 * T, T, 0);
  const double xr = BR + 5 * T / s;
  std::snprintf(text, sizeof text, "%.3f", HR);
  c->Draw_Dim_Points(float(xr * s), float((top - HR) * s), float(xr * s), float(top * s), text, 0, 1);
  DrawDimension(c, float((BR - twR / 2) * s), float((top - HR / 2) * s), float((BR + twR / 2) * s),
                     float((top - HR / 2) * s), twR, 2 * T, T, 0);
  return 0;
}

int CLiningArchWallOpen::DrawShapeLoads(CBase_SGT* c) const {
  if (!c || !m_pItem) return 0;
  const bool sym = IsShapeSymmetric();
  const float s = m_fDrawScale, T = m_fTextHeight;
  const double B = m_fHalfSpan, H = m_fWallHeight, tw = m_fWallThick, thL = m_fCrownHalfAngle, tc = m_fCrownThick, R = GetCrownRadius(), yl = GetFootLevel(1),
               cy = yl + H - R * std::cos(thL * kArcDeg);
  const CLiningLoads& L = GetLoads();
  // Each side passes its own angle. As in the shape with a floor, this comes before the test that
  // may end the drawing for want of other grouting.
  DrawCrownGrouting(c, 0, float(cy), float(R + tc / 2), float(thL), float(RightCrownAngle()), 1);
  const double p = L.m_fOtherGrout;
  if (p < 0.001) return 0;
  PenKept pen(*c);
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  c->SetBiLiChi(10);
  const double e = p * m_fLoadScale / 100, step = 3 * T / s;
  auto S = [s](double v) { return float(v * s); };
  // Takes the wall's outer face and the load line as positions across, so one routine serves both
  // sides: the arrows run from line to face whichever is the larger.
  auto wall = [&](double face, double line, double y0, double top) {
    c->Draw_Line(S(line), S(y0), S(line), S(top));
    c->DrawLineArrow(S(line), S(y0), S(face), S(y0));
    for (double y = y0 + step; y < top; y += step) c->DrawLineArrow(S(line), S(y), S(face), S(y));
    c->DrawLineArrow(S(line), S(top), S(face), S(top));
  };
  const double left = -B - tw / 2 - e;
  wall(-B - tw / 2, left, yl, yl + H);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  c->Draw_Text(S(left) + T, S(yl + H / 2), T, 0, text);
  const double BR = sym ? B : GetHalfWidth(0), twR = sym ? tw : m_fRightWallThick, yr = GetFootLevel(0), HR = sym ? H : m_fRightWallHeight;
  wall(BR + twR / 2, BR + twR / 2 + e, yr, yr + HR);
  return 0;
}

namespace {

// The values of one open side's diagram: its state component (the rotation
// in degrees, the resistance in kPa and never negative), the mirror half's
// shear and rotation turned over.
struct SideValues {
  // Borrowed from the caller, not copied.
  const double* states;
  int n, kind, component;
  bool flip;
  // The coefficient is passed in because it depends on the member and, for unequal sides, on the
  // side. It matters for kind 6 alone, where the result replaces the component and its turned
  // sign.
  double value(int member, int i, double K) const {
    const double* y = states + (size_t(member) * size_t(n + 1) + size_t(i)) * kStateSize;
    double v = y[component];
    if (flip && (kind == 1 || kind == 5)) v = -v;
    if (kind == 5) v *= 57.295776;
    if (kind == 6) v = std::max(0.0, 1000.0 * y[kV] * K);
    return v;
  }
};

}  // namespace

int CLiningArchWallOpen::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  if (!c || !states || n < 1 || kind < 0 || kind > 6) return -1;
  // IsSymmetric picks the way of drawing, while IsShapeSymmetric speaks for the sizes. The full
  // version checks the latter again for itself and can therefore serve equal sides too.
  if (!IsSymmetric()) return DrawResultDiagramFull(c, kind, n, states, half);
  PenKept pen(*c);
  const float s = m_fDrawScale, T = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * T);
  c->SetCurColor("3");
  const MemberParams mp = GetMemberParams(kind);
  const SideValues sv{states, n, kind, mp.component, !half};
  const double B = m_fHalfSpan, H = m_fWallHeight, theta = m_fCrownHalfAngle * kArcDeg, R = GetCrownRadius(), cy = H - R * std::cos(theta);
  const double sx = half ? -1.0 : 1.0, away = mp.side ? 1.0 : -1.0;
  std::vector<float> xs, ys;
  auto add = [&](double x, double y) { xs.push_back(float(x * s)), ys.push_back(float(y * s)); };
  add(sx * B, 0);
  for (int i = 0; i <= n; ++i) {
    // Without a floor the wall is member 0 and the arch member 1, one lower than in the shape with
    // a floor.
    const double v = sv.value(0, i, m_fWallK);
    add(sx * (B + away * v * mp.scale), i * H / n);
    if (i == 0 || i == n) ValueLabel(*c, kind, v, xs.back() > float(sx * B * s) ? xs.back() + T : xs.back() - 5 * T, ys.back(), T);
  }
  add(sx * B, H);
  c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  xs.clear(), ys.clear();
  add(sx * B, H);
  for (int i = 0; i <= n; ++i) {
    const double v = sv.value(1, i, m_fCrownK), phi = theta - i * theta / n, r = R + away * v * mp.scale;
    add(sx * r * std::sin(phi), cy + r * std::cos(phi));
    // The axis point at this node, against which the curve is compared to put the label on its
    // outer side.
    const float ax = float(sx * R * std::sin(phi) * s), ay = float((cy + R * std::cos(phi)) * s);
    if (i == 0) ValueLabel(*c, kind, v, xs.back() > ax ? xs.back() + T : xs.back() - 5 * T, ys.back() + 2 * T, T);
    if (i == n && half) ValueLabel(*c, kind, v, xs.back() - 2 * T, ys.back() < ay ? ys.back() - 2 * T : ys.back() + 2 * T, T);
  }
  c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  return 0;
}

// Draws one side per call from states of four members that run round the section: left wall up,
// left arch to the crown, right arch down, right wall down to its foot.
int CLiningArchWallOpen::DrawResultDiagramFull(CBase_SGT* c, int kind, int n, const double* states, int side) const {
  if (!c || !states || n < 1 || kind < 0 || kind > 6) return -1;
  PenKept pen(*c);
  const float s = m_fDrawScale, T = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * T);
  c->SetCurColor("3");
  const MemberParams mp = GetMemberParams(kind);
  // Each side's states stand in its own members' frames: told as they are.
  const SideValues sv{states, n, kind, mp.component, false};
  const bool sym = IsShapeSymmetric(), left = side != 0;
  const double R = GetCrownRadius(), yl = GetFootLevel(1), cy = yl + m_fWallHeight - R * std::cos(m_fCrownHalfAngle * kArcDeg);
  // Sizes and rock coefficients come from the side drawn, a symmetric shape lending the left ones
  // to the right. The arc's centre above stays tied to the left wall for both.
  const double B = left ? m_fHalfSpan : GetHalfWidth(0), H = left || sym ? m_fWallHeight : m_fRightWallHeight, y0 = GetFootLevel(left ? 1 : 0),
               theta = (left ? m_fCrownHalfAngle : RightCrownAngle()) * kArcDeg, Kw = left || sym ? m_fWallK : m_fRightWallK,
               Kc = left || sym ? m_fCrownK : m_fRightCrownK, sx = left ? -1.0 : 1.0, away = mp.side ? 1.0 : -1.0;
  const int wallMember = left ? 0 : 3, archMember = left ? 1 : 2;
  std::vector<float> xs, ys;
  auto add = [&](double x, double y) { xs.push_back(float(x * s)), ys.push_back(float(y * s)); };
  auto flush = [&]() {
    c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
    xs.clear(), ys.clear();
  };
  // The wall: the left one upwards from its foot, the right one downwards from its springing.
  add(sx * B, left ? y0 : y0 + H);
  for (int i = 0; i <= n; ++i) {
    // Node 0 is the foot on the left but the springing on the right, so the right level counts
    // down from the top.
    const double v = sv.value(wallMember, i, Kw), y = left ? y0 + i * H / n : y0 + H - i * H / n;
    add(sx * (B + away * v * mp.scale), y);
    if (i == 0 || i == n) ValueLabel(*c, kind, v, xs.back() > float(sx * B * s) ? xs.back() + T : xs.back() - 5 * T, ys.back(), T);
  }
  add(sx * B, left ? y0 + H : y0);
  // The left wall's closing point is the springing, where the arch goes on in the same stroke. The
  // right wall ends at its foot, so its line must be finished before the arch starts at the crown.
  if (!left) flush();
  // The arch: the left one on from its wall, springing to crown; the right
  // one anew from the crown back to its springing on the centre line.
  for (int i = 0; i <= n; ++i) {
    const double v = sv.value(archMember, i, Kc), phi = left ? theta - i * theta / n : i * theta / n,
                 r = R + away * v * mp.scale;
    add(sx * r * std::sin(phi), cy + r * std::cos(phi));
    const float ax = float(sx * R * std::sin(phi) * s), ay = float((cy + R * std::cos(phi)) * s);
    if (i == 0 && left) ValueLabel(*c, kind, v, xs.back() > ax ? xs.back() + T : xs.back() - 5 * T, ys.back() + 2 * T, T);
    // The last node is the crown on the left and the springing on the right, so the crown's value
    // is written by the left call alone.
    if (i == n) ValueLabel(*c, kind, v, ys.back() > ay ? xs.back() + T : xs.back() - T, ys.back() > ay ? ys.back() + T : ys.back() - 2 * T, T);
  }
  if (!left) add(sx * R * std::sin(theta), cy + R * std::cos(theta));
  flush();
  return 0;
}

int CLiningArchWallOpen::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  if (!c || !states || n < 1) return -1;
  if (!IsSymmetric()) return DrawDeformationFull(c, n, states, half);
  PenKept pen(*c);
  const float s = m_fDrawScale, T = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * T);
  c->SetCurColor("3");
  const double g = GetMemberParams(4).scale;
  const double B = m_fHalfSpan, H = m_fWallHeight, theta = m_fCrownHalfAngle * kArcDeg, R = GetCrownRadius(), cy = H - R * std::cos(theta);
  const double sx = half ? -1.0 : 1.0;
  auto node = [&](int member, int i) { return states + (size_t(member) * size_t(n + 1) + size_t(i)) * kStateSize; };
  std::vector<float> xs, ys;
  auto add = [&](double x, double y) { xs.push_back(float(x * s)), ys.push_back(float(y * s)); };
  auto label = [&](const double* y, float x, float yy) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", y[kU] * 1000, y[kV] * 1000);
    c->Draw_Text(x, yy, T, 0, text);
  };
  // The line begins at the undisplaced foot, so a foot that has moved shows as a short stroke from
  // the axis.
  add(sx * B, 0);
  for (int i = 0; i <= n; ++i) {
    const double* y = node(0, i);
    add(sx * (B + y[kV] * g), i * H / n + y[kU] * g);
    if (i == 0 || i == n) label(y, xs.back() > float(sx * B * s) ? xs.back() + T : xs.back() - 5 * T, ys.back());
  }
  for (int i = 0; i <= n; ++i) {
    const double* y = node(1, i);
    const double phi = theta - i * theta / n;
    // The same turning of u and v as in the shape with a floor: u along the arch to the crown, v
    // outwards.
    add(sx * (R * std::sin(phi) - (y[kU] * std::cos(phi) - y[kV] * std::sin(phi)) * g),
        cy + R * std::cos(phi) + (y[kU] * std::sin(phi) + y[kV] * std::cos(phi)) * g);
    if (i == n && half) label(y, xs.back() - 5 * T, ys.back() - 2 * T);
  }
  c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  return 0;
}

// Plots one side from the same four members as DrawResultDiagramFull, the wall and the arch as
// separate strokes.
int CLiningArchWallOpen::DrawDeformationFull(CBase_SGT* c, int n, const double* states, int side) const {
  if (!c || !states || n < 1) return -1;
  PenKept pen(*c);
  const float s = m_fDrawScale, T = m_fTextHeight;
  c->SetCurColor("7");
  DrawCentreLine(c, 1, 0.2f * T);
  c->SetCurColor("3");
  const double g = GetMemberParams(4).scale;
  const bool sym = IsShapeSymmetric(), left = side != 0;
  const double R = GetCrownRadius(), yl = GetFootLevel(1), cy = yl + m_fWallHeight - R * std::cos(m_fCrownHalfAngle * kArcDeg);
  const double B = left ? m_fHalfSpan : GetHalfWidth(0), H = left || sym ? m_fWallHeight : m_fRightWallHeight, y0 = GetFootLevel(left ? 1 : 0),
               theta = (left ? m_fCrownHalfAngle : RightCrownAngle()) * kArcDeg;
  auto node = [&](int member, int i) { return states + (size_t(member) * size_t(n + 1) + size_t(i)) * kStateSize; };
  auto label = [&](const double* y, float x, float yy) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", y[kU] * 1000, y[kV] * 1000);
    c->Draw_Text(x, yy, T, 0, text);
  };
  std::vector<float> xs, ys;
  auto add = [&](double x, double y) { xs.push_back(float(x * s)), ys.push_back(float(y * s)); };
  auto flush = [&]() {
    c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
    xs.clear(), ys.clear();
  };
  for (int i = 0; i <= n; ++i) {
    const double* y = node(left ? 0 : 3, i);
    // V points outwards on both sides, but u follows the member's run: up the left wall and down
    // the right one, hence its opposite sign in the right wall's level.
    if (left) add(-B - y[kV] * g, y0 + i * H / n + y[kU] * g);
    else add(B + y[kV] * g, y0 + H - i * H / n - y[kU] * g);
    if (left && i == n) label(y, xs.back() - 5 * T, ys.back());
  }
  flush();
  for (int i = 0; i <= n; ++i) {
    const double* y = node(left ? 1 : 2, i);
    const double phi = left ? theta - i * theta / n : i * theta / n, ax = (left ? -1 : 1) * R * std::sin(phi),
                 ay = cy + R * std::cos(phi);
    // On the left u leads up to the crown and on the right down from it, with v outwards on both.
    // At phi = 0 both forms reduce to u across and v up, so equal crown states put the two halves
    // at one point.
    if (left)
      add(ax + (y[kU] * std::cos(phi) - y[kV] * std::sin(phi)) * g,
          ay + (y[kU] * std::sin(phi) + y[kV] * std::cos(phi)) * g);
    else
      add(ax + (y[kU] * std::cos(phi) + y[kV] * std::sin(phi)) * g,
          ay - (y[kU] * std::sin(phi) - y[kV] * std::cos(phi)) * g);
    if (left && i == 0) label(y, xs.back() - 5 * T, ys.back());
    if (i == n) {
      const bool above = ys.back() > float(ay * s);
      label(y, above ? xs.back() + T : xs.back() - T, above ? ys.back() + T : ys.back() - 2 * T);
    }
  }
  flush();
  return 0;
}

int CLiningArchWallOpen::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  // No canvas is a caller's fault, told as any drawing operation tells it.
  if (!c) return -1;
  if (n < 1 || kind < 0 || kind > 2) return 1;
  PenKept pen(*c);
  const float S = m_fDrawScale, T = m_fTextHeight;
  auto value = [&](double t) {
    return kind == 2 ? t * t * m_fSeismicStress[2] / 4 : t * m_fSeismicStress[kind];
  };
  const bool sym = IsShapeSymmetric(), left = half != 0;
  const double tc = m_fCrownThick, R = GetCrownRadius(), yl = GetFootLevel(1), cy = yl + m_fWallHeight - R * std::cos(m_fCrownHalfAngle * kArcDeg);
  // The thickest member is sought over both sides, so the left and right calls arrive at the same
  // scale and their bands can be compared.
  double tmax = std::max({double(m_fWallThick), double(m_fSpringThick), tc});
  if (!sym) tmax = std::max({tmax, double(m_fRightWallThick), double(m_fRightSpringThick)});
  const double at = value(tmax);
  // A wave of no force at the thickest member leaves every band on its line.
  const double g = tmax > 0.0001 && at != 0 ? m_fHalfSpan * m_fDiagScale[kind] / at : 1.0;
  const double sx = left ? -1.0 : 1.0, B = GetHalfWidth(left ? 1 : 0), y0 = GetFootLevel(left ? 1 : 0),
               H = left || sym ? m_fWallHeight : m_fRightWallHeight, tw = left || sym ? m_fWallThick : m_fRightWallThick, ts = left || sym ? m_fSpringThick : m_fRightSpringThick,
               theta = (left ? m_fCrownHalfAngle : RightCrownAngle()) * kArcDeg, top = y0 + H;
  if (left) {
    c->SetCurColor("7");
    DrawCentreLine(c, 1, 0.2f * T);
  }
  c->SetCurColor("3");
  char text[32];
  // The wall's band stands outwards from the axis, from this side's own foot level up to its
  // springing.
  const double vw = value(tw), xd = sx * B + sx * vw * g;
  c->Draw_Line(float(sx * B * S), float(y0 * S), float(xd * S), float(y0 * S));
  c->Draw_Line(float(xd * S), float(y0 * S), float(xd * S), float(top * S));
  c->Draw_Line(float(sx * B * S), float(top * S), float(xd * S), float(top * S));
  std::snprintf(text, sizeof text, "%.2f", vw);
  c->Draw_Text(float(xd * S) - T, float((y0 + H / 2) * S), T, 90, text);
  std::vector<float> xs{float(sx * B * S)}, ys{float(top * S)};
  for (int i = 0; i <= n; ++i) {
    // Thickness runs from this side's springing to the common crown thickness, so both bands have
    // the same depth at the crown.
    const double phi = theta - i * theta / n, v = value(ts + i * (tc - ts) / n), r = R + v * g;
    xs.push_back(float(sx * r * std::sin(phi) * S)), ys.push_back(float((cy + r * std::cos(phi)) * S));
    if (i == 0 || (i == n && left)) {
      std::snprintf(text, sizeof text, "%.2f", v);
      c->Draw_Text(xs.back(), ys.back() + T, T, 0, text);
    }
  }
  c->Draw_Lines(int(xs.size()), xs.data(), ys.data());
  return 1;
}

}  // namespace lining
