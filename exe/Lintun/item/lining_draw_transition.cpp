// The transition section's own drawings in its three forms (the standard box
// with four fillets, the vertical oval without floor and roof, the
// horizontal oval without walls): the axis, the outline with the bar areas,
// the sketch, the grouting, the result diagrams and the deformed shape
// (whole halves, or a calculated quarter and its mirror about the wall's
// mid-height) and the bands of the seismic forces.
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

constexpr double kQuarterTurn = 1.5707963705062866;  // π/2 in single precision

// The sizes the drawings are laid out by (m): b, r, the fillet centres' x₀
// and y_c, b′ (b, or 0 in the vertical oval), and which members the form has.
struct Form {
  // b keeps the floor's half-width even in the vertical oval, so a position along x must be taken
  // from bb or x0 there. The right-hand fillet centre is at -x0. h is the wall's height, and tf,
  // tw and tr are the thicknesses of floor, wall and roof.
  double b, bb, r, h, x0, yc, tf, tw, tr;
  bool vertical, horizontal;
};

// The origin is the middle of the floor's axis, with y upwards. With b = 2, r = 0.5 and h = 3 the
// box gets x0 = -2 and yc = 3.5, so its roof axis lies at yc + r = 4. The vertical oval gets x0 =
// 0 with the same yc. A variant other than 1 or 2 is treated as the box.
Form FormOf(const CLiningTransition& t) {
  Form f;
  f.vertical = t.m_nVariant == 1;
  f.horizontal = t.m_nVariant == 2;
  f.b = t.m_fFloorHalfWidth;
  f.bb = f.vertical ? 0.0 : f.b;
  f.r = t.m_fFilletRadius;
  f.h = t.m_fWallHeight;
  f.x0 = -f.bb;
  // Without walls the upper and lower fillets share one centre height. h still holds the stored
  // wall height in that form, so code that uses h has to test horizontal first.
  f.yc = f.horizontal ? f.r : f.r + f.h;
  f.tf = t.m_fFloorThickness;
  f.tw = t.m_fWallThickness;
  f.tr = t.m_fRoofThickness;
  return f;
}

// Where each member's nodes start among the states (−1: the form has none).
struct Members {
  int floor = -1, lower = -1, wall = -1, upper = -1, roof = -1;
};

// The numbering follows the chain from the middle of the floor up to the middle of the roof and
// closes up where a member is missing. The box has 0 to 4; the vertical oval has lower 0, wall 1,
// upper 2; the horizontal one has floor 0, lower 1, upper 2, roof 3. The order must match that of
// the states, since the diagrams index them by it.
Members MembersOf(const Form& f) {
  Members m;
  int j = 0;
  if (!f.vertical) m.floor = j++;
  m.lower = j++;
  if (!f.horizontal) m.wall = j++;
  m.upper = j++;
  if (!f.vertical) m.roof = j++;
  return m;
}

// A diagram's label as its kind tells it: forces to a tenth, displacements
// in mm, rotations and resistances to three places.
void WriteDiagramValue(CBase_SGT& c, int kind, double x, float X, float Y, float h) {
  // The order of the tests carries the meaning: 0 to 2 are forces, 3 and 4 displacements in metres
  // (0.0123 is written as 12.300), and what is left is written as it comes.
  if (kind <= 2) WriteValue(c, X, Y, h, 0, "%.1f", x);
  else if (kind <= 4) WriteValue(c, X, Y, h, 0, "%.3f", x * 1000);
  else WriteValue(c, X, Y, h, 0, "%.3f", x);
}

void WriteDisplacement(CBase_SGT& c, double u, double v, float X, float Y, float h) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", u * 1000, v * 1000);
  c.Draw_Text(X, Y, h, 0, text);
}

}  // namespace

// Sizes are in metres and are multiplied by m_fDrawScale, which the base sketch sets, so a sketch
// has to come first. The width counts only when wide is set. Colour is left to the caller, and -1
// is returned without a canvas.
int CLiningTransition::DrawAxisLine(CBase_SGT* c, int wide, float width) const {
  if (!c) return -1;
  const Form f = FormOf(*this);
  const float s = m_fDrawScale;
  auto S = [&](double v) { return float(v * s); };
  c->Push_ENV();
  c->SetCurStyle("HZ");
  auto line = [&](double x1, double y1, double x2, double y2) {
    if (wide) c->Draw_Pline(S(x1), S(y1), S(x2), S(y2), width, width);
    else c->Draw_Line(S(x1), S(y1), S(x2), S(y2), 1.0f);
  };
  auto arc = [&](double cx, double cy, double a1, double a2) {
    if (wide) c->Draw_PArc(S(cx), S(cy), S(f.r), float(a1), float(a2), width, width);
    else c->Draw_Arc(S(cx), S(cy), S(f.r), float(a1), float(a2));
  };
  if (!f.vertical) line(f.b, 0, -f.b, 0);
  // Angles are in degrees, anticlockwise from the right. In the vertical oval both centres fall on
  // x = 0, so the two quarters join into a half circle.
  arc(f.x0, f.r, 180, 270);
  arc(-f.x0, f.r, 270, 360);
  if (!f.horizontal) {
    line(f.x0 - f.r, f.r, f.x0 - f.r, f.r + f.h);
    line(-(f.x0 - f.r), f.r, -(f.x0 - f.r), f.r + f.h);
  }
  arc(f.x0, f.yc, 90, 180);
  arc(-f.x0, f.yc, 0, 90);
  if (!f.vertical) line(-f.b, f.yc + f.r, f.b, f.yc + f.r);
  c->Pop_ENV();
  return 0;
}

int CLiningTransition::DrawOutline(CBase_SGT* c) const {
  if (!c) return -1;
  const Form f = FormOf(*this);
  const float s = m_fDrawScale;
  auto S = [&](double v) { return float(v * s); };
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  c->SetCurColor("8");
  DrawAxisLine(c, 0, 1.0f);
  c->SetCurColor("7");
  const double r = f.r, x0 = f.x0, yc = f.yc, tf = f.tf, tw = f.tw, tr = f.tr;
  if (!f.vertical)
    for (double y : {-tf / 2, tf / 2}) c->Draw_Line(S(f.b), S(y), S(-f.b), S(y), 1.0f);
  const float pi = kPi;
  // These angles are in radians, unlike the axis arcs. The two thicknesses belong to the start and
  // the end angle, so they swap from left to right: the left lower fillet starts at the wall with
  // tw and ends at the floor with tf, the right one the reverse.
  DrawArcMember(c, S(x0), S(r), S(r), pi, 3 * pi / 2, S(tw), S(tf), 50, 0);
  DrawArcMember(c, S(-x0), S(r), S(r), 3 * pi / 2, 2 * pi, S(tf), S(tw), 50, 0);
  DrawArcMember(c, S(x0), S(yc), S(r), pi / 2, pi, S(tr), S(tw), 50, 0);
  DrawArcMember(c, S(-x0), S(yc), S(r), 0, pi / 2, S(tw), S(tr), 50, 0);
  if (!f.horizontal)
    for (double xw : {x0 - r, -(x0 - r)})
      for (double side : {-1.0, 1.0}) c->Draw_Line(S(xw + side * tw / 2), S(r), S(xw + side * tw / 2), S(r + f.h), 1.0f);
  if (!f.vertical)
    for (double side : {-1.0, 1.0})
      c->Draw_Line(S(f.b), S(yc + r + side * tr / 2), S(-f.b), S(yc + r + side * tr / 2), 1.0f);
  // A quarter calculation designs the floor, the lower fillet and the wall;
  // the roof and the upper fillets are their mirrors and carry their bars,
  // where their own pairs hold nothing.
  const bool quarter = m_Chain.size() == 3 && m_nVariant == 0;
  // Each member has a fixed slot of two values, inner then outer, whatever the form: the wall's
  // are entries 4 and 5. This is not the numbering of MembersOf, which closes up for missing
  // members.
  auto pair = [&](int k) { return &m_fMemberAs[2 * k]; };
  const float* floor = pair(0);
  const float* lower = pair(1);
  const float* wall = pair(2);
  const float* upper = quarter ? lower : pair(3);
  const float* roof = quarter ? floor : pair(4);
  // The middle of a fillet lies at 45°, which is where its values are placed; with r = 0.5 the
  // lower one is 0.146 above the floor's axis.
  const double c45 = std::cos(45 * 3.1415927 / 180), s45 = std::sin(45 * 3.1415927 / 180);
  const float th = m_fTextHeight;
  // DrawMemberValues writes nothing while m_nOutlineDrawn is 0, so the sketch can use this same
  // outline and stay free of bar areas.
  if (!f.vertical) DrawMemberValues(c, 0, floor[0], floor[1], 0, 0, 30, 0);
  DrawMemberValues(c, 1, lower[0], lower[1], x0 - r * s45, r - r * c45, th, 45);
  if (!f.horizontal) DrawMemberValues(c, 1, wall[0], wall[1], x0 - r, r + f.h / 2, 30, 0);
  DrawMemberValues(c, 2, upper[0], upper[1], x0 - r * s45, yc + r * c45, th, 45);
  if (!f.vertical) DrawMemberValues(c, 3, roof[0], roof[1], 0, yc + r, 30, 0);
  DrawMemberValues(c, 2, upper[0], upper[1], -x0 + r * s45, yc + r * c45, th, -45);
  if (!f.horizontal) DrawMemberValues(c, 1, wall[0], wall[1], -(x0 - r), r + f.h / 2, 30, 0);
  DrawMemberValues(c, 0, lower[0], lower[1], -x0 + r * s45, r - r * c45, th, 45);
  c->Pop_ENV();
  return 0;
}

// The base sketch draws the loads and calls back into DrawShapeLoads; the outline and the
// dimensions are then laid over them.
int CLiningTransition::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  const float th = m_fTextHeight;
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * th;
  c->m_fArrowWidth = 0.2f * th;
  // This call sets m_fDrawScale and clears m_nOutlineDrawn. The outline and the sizes below depend
  // on both, so it has to stay ahead of them, and the scale must not be read earlier.
  CLiningSection::DrawSketch(c);
  // The shape's own sizes are drawn at the sketch's text height, smaller
  // than the loads' figures around them.
  DxfDimStyle& d = c->m_DimStyle;
  d.fTextSize = th;
  d.fArrowSize = th / 2;
  d.fArrowWidth = th / 6;
  d.fExtBeyond = d.fExtOffset = th / 2;
  d.fTextGap = d.fTextClear = th / 4;
  c->m_fArrowLen = th / 2;
  c->m_fArrowWidth = th / 5;
  DrawOutline(c);
  c->SetCurColor("4");
  const Form f = FormOf(*this);
  const float s = m_fDrawScale, a = 2 * th;
  // The offset is a paper distance of five text heights, divided by s because S multiplies it
  // back. With th = 40 and s = 100 it is 2 m, drawn as 200 units.
  const double off = 5.0 * th / s, r = f.r, x0 = f.x0;
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  if (f.vertical) {
    DrawDimension(c, 0, S(f.tf / 2), 0, S(-f.tf / 2), f.tf, a, th, 1);
  } else {
    std::snprintf(text, sizeof text, "%.3f", f.b);
    c->Draw_Dim_Points(S(-f.b), S(-off), 0, S(-off), text, 1, 1);
    DrawDimension(c, S(-f.b / 2), S(f.tf / 2), S(-f.b / 2), S(-f.tf / 2), f.tf, a, th, 0);
  }
  DrawLoadArrow(c, float(x0), float(r), float(r), 225, th, s, 1, 0, 0);
  if (f.horizontal) {
    // With no wall to measure, the thickness is taken across the left end of the fillets, at the
    // height of their centres.
    DrawDimension(c, S(x0 - r - f.tw / 2), S(r), S(x0 - r + f.tw / 2), S(r), f.tw, a, th, 0);
  } else {
    std::snprintf(text, sizeof text, "%.3f", f.h);
    c->Draw_Dim_Points(S(x0 - r - off), S(r + f.h), S(x0 - r - off), S(r), text, 0, 1);
    DrawDimension(c, S(x0 - r - f.tw / 2), S(r + f.h / 2), S(x0 - r + f.tw / 2), S(r + f.h / 2), f.tw, a, th, 0);
  }
  // The vertical oval has no roof slab, so its roof thickness is measured at the crown, on x = 0;
  // the other forms take it halfway along the left half of the roof.
  const double xt = f.vertical ? 0.0 : -f.b / 2, top = f.yc + r;
  DrawDimension(c, S(xt), S(top + f.tr / 2), S(xt), S(top - f.tr / 2), f.tr, a, th, 0);
  c->Pop_ENV();
  return 0;
}

// Called from the base sketch once the scale is set. Without an item there are no loads to read,
// and nothing is drawn.
int CLiningTransition::DrawShapeLoads(CBase_SGT* c) const {
  if (!c || !m_pItem) return 0;
  const CLiningLoads& L = GetLoads();
  const Form f = FormOf(*this);
  const float s = m_fDrawScale, th = m_fTextHeight;
  const double g = m_fLoadScale, r = f.r, x0 = f.x0;
  auto S = [&](double v) { return float(v * s); };
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const double p = L.m_fOtherGrout;
  if (p > 0.001) {
    // The load scale is in hundredths of a metre, so p = 200 with a scale of 0.5 gives arrows 1 m
    // long. The spacing is three text heights turned into metres; it must be above 0, since the
    // arrow loops advance by it.
    const double a = p * g / 100, step = 3.0 * th / s;
    if (!f.vertical) {
      const double y = -f.tf / 2 - a;
      c->Draw_Line(S(-f.b), S(y), S(f.b), S(y));
      // The loop stops short of the right end and the line after it puts an arrow exactly there,
      // so the row is closed whatever the step. With b = 2 and a step of 1.2 the arrows stand at
      // -2, -0.8, 0.4, 1.6 and 2, the last gap being shorter.
      for (double x = -f.b; x < f.b; x += step) c->DrawLineArrow(S(x), S(y), S(x), S(-f.tf / 2));
      c->DrawLineArrow(S(f.b), S(y), S(f.b), S(-f.tf / 2));
      WriteValue(*c, -3 * th, S(y) + 1.5f * th, th, 0, "%.1f", p);
    }
    const double e = r + f.tf / 2;
    DrawGroutArc(*c, -x0, r, e, a, 270, 360, s);
    DrawGroutArc(*c, x0, r, e, a, 180, 270, s);
    // The vertical oval has no floor row to carry the figure, so it is written below the foot of
    // the arcs, at -(tf / 2 + a).
    if (f.vertical) WriteValue(*c, -3 * th, S(r - e - a) + 1.5f * th, th, 0, "%.1f", p);
    if (!f.horizontal) {
      const double face = (f.vertical ? 0.0 : f.b) + r + f.tw / 2;
      for (double side : {1.0, -1.0}) {
        const double x = side * face, tail = x + side * a;
        c->Draw_Line(S(tail), S(r), S(tail), S(r + f.h));
        for (double y = r; y < r + f.h; y += step) c->DrawLineArrow(S(tail), S(y), S(x), S(y));
        c->DrawLineArrow(S(tail), S(r + f.h), S(x), S(r + f.h));
      }
    }
    // The vertical oval's upper half is left to the crown call at the end.
    if (!f.vertical) {
      DrawGroutArc(*c, f.b, f.yc, r + f.tw / 2, a, 0, 90, s);
      DrawGroutArc(*c, -f.b, f.yc, r + f.tw / 2, a, 90, 180, s);
    }
  }
  // This stands outside the test on p, so the roof or crown grouting is drawn even when p is
  // negligible.
  if (f.vertical) DrawCrownGrouting(c, 0, float(r + f.h), float(r + f.tr / 2), 90, 90, 1);
  else DrawRoofGrouting(c, float(f.yc + r + f.tr / 2), float(f.b));
  c->Pop_ENV();
  return 0;
}

namespace {

// The value of a diagram at a node: shear and rotation change sign where
// negate is set, rotations are told in degrees, and the rock's resistance is
// the member's K·V in kPa as the member tables give it (none where the lining
// moves away from the rock).
double TransitionValue(int kind, int component, const double* state, bool negate, double k) {
  // A rotation of 0.01 is told as 0.573°. For the resistance, k = 50 and a displacement of 0.002
  // give 1000 · 50 · 0.002 = 100 kPa, while -0.002 gives 0.
  double x = state[component];
  if ((kind == 1 || kind == 5) && negate) x = -x;
  if (kind == 5) x *= 57.295776;
  if (kind == 6) x = std::max(0.0, 1000.0 * k * x);
  return x;
}

}  // namespace

// Draws one half; the caller passes the same states for both, and the right half is their mirror
// image. X holds six doubles a node and n + 1 nodes a member, with a joint stored once for each
// member that meets there. For n = 10, node 3 of member 2 starts at (2 · 11 + 3) · 6 = 150.
int CLiningTransition::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* X, int left) const {
  if (!c || !X || n < 1) return -1;
  const float th = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * th);
  // A quarter calculation holds just three members, so it must branch off before MembersOf numbers
  // a whole half.
  if (IsQuarterSymmetric()) {
    DrawResultDiagramQuarter(c, kind, n, X, left, 1);
    DrawResultDiagramQuarter(c, kind, n, X, left, 0);
    return 0;
  }
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const Form f = FormOf(*this);
  const Members mm = MembersOf(f);
  // With out = 1 a positive value is plotted outside the axis, with -1 inside. Each member below
  // applies it along its own outward direction: down for the floor, radially for the fillets,
  // sideways for the wall, up for the roof.
  const double sgn = left ? -1.0 : 1.0, out = p.side ? 1.0 : -1.0, r = f.r, b = f.b;
  auto S = [&](double v) { return float(v * s); };
  auto value = [&](int member, int i, double k) {
    return TransitionValue(kind, p.component, X + size_t(member * (n + 1) + i) * 6, !left, k);
  };
  auto slabLabel = [&](double x, double px, double py, double base) {
    WriteDiagramValue(*c, kind, x, S(px) - 2 * th, py >= base ? S(py) + 2 * th : S(py) - 2 * th, th);
  };
  if (mm.floor >= 0) {
    for (int i = 0; i <= n; ++i) {
      const double x = value(mm.floor, i, m_fFloorResistK), px = sgn * i * b / n, py = -out * x * p.scale;
      if (i == 0) c->MoveTo(S(px), S(py));
      else c->LineTo(S(px), S(py));
    }
    // Node 0 is the middle of the floor and belongs to both halves, so the left half alone writes
    // its value. On the roof the shared node is n, because the chain arrives there at its end.
    for (int i : {0, n}) {
      if (i == 0 && !left) continue;
      const double x = value(mm.floor, i, m_fFloorResistK);
      slabLabel(x, sgn * i * b / n, -out * x * p.scale, 0);
    }
  }
  const double xc = sgn * f.bb;
  // phi runs from 0 at the floor to a quarter turn at the wall, and the value lengthens or
  // shortens the radius. With r = 0.5 and an ordinate of 0.1 outwards, the last node lies 0.6
  // beside the centre, level with it.
  for (int i = 0; i <= n; ++i) {
    const double x = value(mm.lower, i, m_fLowerFilletResistK), phi = i * kQuarterTurn / n, rho = r + out * x * p.scale;
    const double px = xc + sgn * rho * std::sin(phi), py = r - rho * std::cos(phi);
    if (i == 0) c->MoveTo(S(px), S(py));
    else c->LineTo(S(px), S(py));
    if (f.vertical && i == 0)
      WriteDiagramValue(*c, kind, x, S(px) - 3 * th, py >= 0 ? S(py) + 0.5f * th : S(py) - 1.5f * th, th);
    // The wall normally labels this joint; the horizontal oval has none, so the fillet does it.
    if (f.horizontal && i == n) WriteDiagramValue(*c, kind, x, px >= xc ? S(px) + th : S(px) - 5 * th, S(py), th);
  }
  if (mm.wall >= 0) {
    const double xw = sgn * (f.bb + r);
    for (int i = 0; i <= n; ++i) {
      const double x = value(mm.wall, i, m_fWallResistK), px = xw + sgn * out * x * p.scale, py = r + i * f.h / n;
      // There is no MoveTo at the wall's first node: the line goes on from the fillet's end, so a
      // jump in value at the joint shows as a step.
      c->LineTo(S(px), S(py));
      if (i == 0 || i == n) WriteDiagramValue(*c, kind, x, px >= xw ? S(px) + th : S(px) - 6 * th, S(py) - th, th);
    }
  }
  // Here phi starts at the wall, so cosine and sine change places against the lower fillet.
  for (int i = 0; i <= n; ++i) {
    const double x = value(mm.upper, i, m_fUpperFilletResistK), phi = i * kQuarterTurn / n, rho = r + out * x * p.scale;
    const double px = xc + sgn * rho * std::cos(phi), py = f.yc + rho * std::sin(phi);
    if (i == 0) c->MoveTo(S(px), S(py));
    else c->LineTo(S(px), S(py));
    if (f.vertical && i == n && left)
      WriteDiagramValue(*c, kind, x, S(px) - 3 * th, py >= f.yc ? S(py) + 0.5f * th : S(py) - 1.5f * th, th);
  }
  if (mm.roof >= 0) {
    const double top = f.yc + r;
    for (int i = 0; i <= n; ++i) {
      // The roof runs inwards, from the fillet at node 0 to the middle at node n, the reverse of
      // the floor.
      const double x = value(mm.roof, i, m_fRoofResistK), px = sgn * b - sgn * i * b / n, py = top + out * x * p.scale;
      if (i == 0) c->MoveTo(S(px), S(py));
      else c->LineTo(S(px), S(py));
    }
    for (int i : {0, n}) {
      if (i == n && !left) continue;
      const double x = value(mm.roof, i, m_fRoofResistK);
      slabLabel(x, sgn * b - sgn * i * b / n, top + out * x * p.scale, top);
    }
  }
  return 0;
}

// The states hold the floor, the lower fillet and the lower half of the wall as members 0, 1 and
// 2, so the indices are fixed here. It is called once for each of the four quarters.
int CLiningTransition::DrawResultDiagramQuarter(CBase_SGT* c, int kind, int n, const double* X, int left,
                                                int lower) const {
  if (!c || !X || n < 1) return 0;
  const float th = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("3");
  const MemberParams p = GetMemberParams(kind);
  const Form f = FormOf(*this);
  const double sgn = left ? -1.0 : 1.0, out = p.side ? 1.0 : -1.0, r = f.r, b = f.b, h = f.h;
  // The upper half is the lower one mirrored about the wall's mid-height.
  const double mid = r + h / 2;
  // With r = 0.5 and h = 3, mid is 2 and the floor's axis at 0 goes to 4, the roof's axis.
  // Ordinates are passed through it as well, so outwards stays outwards at the top.
  auto Y = [&](double y) { return lower ? y : 2 * mid - y; };
  auto S = [&](double v) { return float(v * s); };
  // The mirrored half's chain runs the other way round, so its shear and
  // rotation change sign once more, as a whole calculation of the same box
  // gives them at the top.
  const bool negate = (!left) != (!lower);
  // The sign changes in the lower right and upper left quarters and stays in the lower left and
  // upper right, where two mirrorings cancel out.
  auto value = [&](int member, int i, double k) {
    return TransitionValue(kind, p.component, X + size_t(member * (n + 1) + i) * 6, negate, k);
  };
  for (int i = 0; i <= n; ++i) {
    const double x = value(0, i, m_fFloorResistK), px = sgn * i * b / n, py = Y(-out * x * p.scale);
    if (i == 0) c->MoveTo(S(px), S(py));
    else c->LineTo(S(px), S(py));
  }
  for (int i : {0, n}) {
    if (i == 0 && !left) continue;
    // The base is mirrored too, so the label still falls on the far side of its ordinate from the
    // axis.
    const double x = value(0, i, m_fFloorResistK), base = Y(0), py = Y(-out * x * p.scale);
    WriteDiagramValue(*c, kind, x, S(sgn * i * b / n) - 2 * th, py >= base ? S(py) + 2 * th : S(py) - 2 * th, th);
  }
  const double xc = sgn * b;
  for (int i = 0; i <= n; ++i) {
    const double x = value(1, i, m_fLowerFilletResistK), phi = i * kQuarterTurn / n, rho = r + out * x * p.scale;
    const double px = xc + sgn * rho * std::sin(phi), py = Y(r - rho * std::cos(phi));
    if (i == 0) c->MoveTo(S(px), S(py));
    else c->LineTo(S(px), S(py));
  }
  const double xw = sgn * (b + r);
  for (int i = 0; i <= n; ++i) {
    // The n steps cover half the wall, hence the 2 * n: with h = 3 and n = 10 the last node is 1.5
    // above the fillet, at mid-height, where the two halves meet.
    const double x = value(2, i, m_fWallResistK), px = xw + sgn * out * x * p.scale, py = Y(r + i * h / (2 * n));
    c->LineTo(S(px), S(py));
    if (i == 0 || i == n) WriteDiagramValue(*c, kind, x, px >= xw ? S(px) + th : S(px) - 6 * th, S(py) - th, th);
  }
  return 0;
}

// Uses the same node layout as DrawResultDiagram. u runs along the chain from floor to roof and v
// points outwards; each member turns that pair into x and y in its own way.
int CLiningTransition::DrawDeformation(CBase_SGT* c, int n, const double* X, int left) const {
  if (!c || !X || n < 1) return -1;
  const float th = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("7");
  DrawAxisLine(c, 1, 0.2f * th);
  if (IsQuarterSymmetric()) {
    DrawDeformedShapeQuarter(c, n, X, left, 1);
    DrawDeformedShapeQuarter(c, n, X, left, 0);
    return 0;
  }
  c->SetCurColor("3");
  // Both components take the scale of kind 4, so the direction of each movement is drawn true.
  const double k = GetMemberParams(4).scale;
  const Form f = FormOf(*this);
  const Members mm = MembersOf(f);
  const double sgn = left ? -1.0 : 1.0, r = f.r, b = f.b;
  auto S = [&](double v) { return float(v * s); };
  auto uv = [&](int member, int i) {
    const double* st = X + size_t(member * (n + 1) + i) * 6;
    return std::pair<double, double>(st[kU], st[kV]);
  };
  auto to = [&](int i, double x, double y) {
    if (i == 0) c->MoveTo(S(x), S(y));
    else c->LineTo(S(x), S(y));
  };
  // Beside a side point: five heights left of it on the left, one right of it on the right.
  auto sideLabel = [&](double u, double v, double x, double y) {
    WriteDisplacement(*c, u, v, left ? S(x) - 5 * th : S(x) + th, S(y), th);
  };
  if (mm.floor >= 0)
    for (int i = 0; i <= n; ++i) {
      const auto [u, v] = uv(mm.floor, i);
      const double x = sgn * i * b / n + sgn * u * k, y = -v * k;
      to(i, x, y);
      if (i == 0 || i == n) WriteDisplacement(*c, u, v, S(x) - 3 * th, S(y) - 2 * th, th);
    }
  const double xc = sgn * f.bb;
  for (int i = 0; i <= n; ++i) {
    const auto [u, v] = uv(mm.lower, i);
    const double phi = i * kQuarterTurn / n, ax = xc + sgn * r * std::sin(phi), ay = r - r * std::cos(phi);
    // The tangent is (cos φ, sin φ) and the outward normal (sin φ, -cos φ). At φ = 0 this gives
    // the floor's (u, -v) and at a quarter turn the wall's (v, u), so members with equal joint
    // displacements meet without a gap.
    const double x = ax + sgn * (u * std::cos(phi) + v * std::sin(phi)) * k,
                 y = ay + (u * std::sin(phi) - v * std::cos(phi)) * k;
    to(i, x, y);
    if (f.vertical && left && i == 0) WriteDisplacement(*c, u, v, S(x) - 3 * th, S(y) - 1.5f * th, th);
    if ((f.vertical || f.horizontal) && i == n) sideLabel(u, v, x, y);
  }
  if (mm.wall >= 0) {
    const double xw = sgn * (f.bb + r);
    for (int i = 0; i <= n; ++i) {
      const auto [u, v] = uv(mm.wall, i);
      const double x = xw + sgn * v * k, y = r + i * f.h / n + u * k;
      to(i, x, y);
      if (i == 0 || i == n) sideLabel(u, v, x, y);
    }
  }
  for (int i = 0; i <= n; ++i) {
    const auto [u, v] = uv(mm.upper, i);
    const double phi = i * kQuarterTurn / n, ax = xc + sgn * r * std::cos(phi), ay = f.yc + r * std::sin(phi);
    // The tangent is now (-sin φ, cos φ) and the normal (cos φ, sin φ): it starts as the wall's
    // (v, u) and ends as the roof's (-u, v). A sign changed here has to be changed in its
    // neighbours too.
    const double x = ax - sgn * (u * std::sin(phi) - v * std::cos(phi)) * k,
                 y = ay + (u * std::cos(phi) + v * std::sin(phi)) * k;
    to(i, x, y);
    if (f.vertical && i == 0) sideLabel(u, v, x, y);
    if (f.vertical && left && i == n) WriteDisplacement(*c, u, v, S(x) - 3 * th, S(y) + 1.5f * th, th);
  }
  if (mm.roof >= 0)
    for (int i = 0; i <= n; ++i) {
      const auto [u, v] = uv(mm.roof, i);
      const double x = sgn * b - sgn * i * b / n - sgn * u * k, y = f.yc + r + v * k;
      to(i, x, y);
      if (i == 0 || (i == n && left)) WriteDisplacement(*c, u, v, S(x) - 3 * th, S(y) - 2 * th, th);
    }
  return 0;
}

// The same geometry as the lower half of DrawDeformation, with the wall ending at mid-height. Y is
// applied to the displaced point, not to the axis point, so an outward move of the floor appears
// as an upward move of the roof.
int CLiningTransition::DrawDeformedShapeQuarter(CBase_SGT* c, int n, const double* X, int left, int lower) const {
  if (!c || !X || n < 1) return 0;
  const float th = m_fTextHeight, s = m_fDrawScale;
  c->SetCurColor("3");
  const double k = GetMemberParams(4).scale;
  const Form f = FormOf(*this);
  const double sgn = left ? -1.0 : 1.0, r = f.r, b = f.b, h = f.h, mid = r + h / 2;
  auto Y = [&](double y) { return lower ? y : 2 * mid - y; };
  auto S = [&](double v) { return float(v * s); };
  auto uv = [&](int member, int i) {
    const double* st = X + size_t(member * (n + 1) + i) * 6;
    return std::pair<double, double>(st[kU], st[kV]);
  };
  auto to = [&](int i, double x, double y) {
    if (i == 0) c->MoveTo(S(x), S(y));
    else c->LineTo(S(x), S(y));
  };
  for (int i = 0; i <= n; ++i) {
    const auto [u, v] = uv(0, i);
    const double x = sgn * i * b / n + sgn * u * k, y = Y(-v * k);
    to(i, x, y);
    if (i == 0 || i == n) WriteDisplacement(*c, u, v, S(x) - 3 * th, S(y) - 2 * th, th);
  }
  const double xc = sgn * b;
  for (int i = 0; i <= n; ++i) {
    const auto [u, v] = uv(1, i);
    const double phi = i * kQuarterTurn / n, ax = xc + sgn * r * std::sin(phi), ay = r - r * std::cos(phi);
    to(i, ax + sgn * (u * std::cos(phi) + v * std::sin(phi)) * k, Y(ay + (u * std::sin(phi) - v * std::cos(phi)) * k));
  }
  const double xw = sgn * (b + r);
  for (int i = 0; i <= n; ++i) {
    const auto [u, v] = uv(2, i);
    to(i, xw + sgn * v * k, Y(r + i * h / (2 * n) + u * k));
  }
  return 0;
}

// Needs no states: the forces come from the member thicknesses and the three seismic stresses. The
// axis is drawn with the left half alone, so that half has to be drawn for the figure to have one.
int CLiningTransition::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int left) const {
  if (!c || kind < 0 || kind > 2 || n < 1) return 1;
  const Form f = FormOf(*this);
  const float th = m_fTextHeight, s = m_fDrawScale;
  const double sgn = left ? -1.0 : 1.0, r = f.r;
  // Kinds 0 and 1 are the stress times the thickness, kind 2 the stress times t² / 4. For t = 0.4
  // and a stress of 1000 that is 400 and 40.
  auto force = [&](double t) { return kind == 2 ? t * t / 4 * m_fSeismicStress[2] : t * m_fSeismicStress[kind]; };
  const double tmax = std::max({f.tf, f.tw, f.tr}), vmax = force(tmax);
  double k = 1.0;
  // A reference force of 0 leaves the bands at their forces' own size.
  if (tmax > 0.0001 && vmax != 0) k = f.b * m_fDiagScale[kind] / vmax;
  auto S = [&](double v) { return float(v * s); };
  c->Push_ENV();
  if (left) {
    c->SetCurColor("7");
    DrawAxisLine(c, 1, 0.2f * th);
  }
  c->SetCurColor("3");
  if (!f.vertical) {
    const double y = -force(f.tf) * k;
    c->MoveTo(0, S(y));
    c->LineTo(S(sgn * f.b), S(y));
  }
  // Declared outside the loops because the wall and the closing roof line carry on from the last
  // point reached.
  double x = 0, y = 0;
  for (int i = 0; i <= n; ++i) {
    // The thickness passes evenly from floor to wall along the fillet: from 0.4 to 0.6 it is 0.5
    // at the middle node, and the force follows from that.
    const double v = force(f.tf + i * (f.tw - f.tf) / n), phi = i * kQuarterTurn / n, rho = r + v * k;
    x = sgn * (f.bb + rho * std::sin(phi));
    y = r - rho * std::cos(phi);
    if (i == 0) c->MoveTo(S(x), S(y));
    else c->LineTo(S(x), S(y));
    if ((i == 0 && !(f.vertical && !left)) || i == n) WriteValue(*c, S(x), S(y) + th, th, 0, "%.2f", v);
  }
  if (!f.horizontal) {
    // The wall's thickness is constant, so its band is a single line straight up from the fillet's
    // end.
    c->LineTo(S(x), S(r + f.h));
    WriteValue(*c, S(x), S((2 * r + f.h) / 2), th, 0, "%.2f", force(f.tw));
  }
  for (int i = 0; i <= n; ++i) {
    // phi runs backwards, from the wall to the roof, so sine still gives x and cosine y as in the
    // lower fillet. The first LineTo joins on to the wall, or in the horizontal oval directly to
    // the lower fillet.
    const double v = force(f.tw + i * (f.tr - f.tw) / n), phi = kQuarterTurn - i * kQuarterTurn / n, rho = r + v * k;
    x = sgn * (f.bb + rho * std::sin(phi));
    y = f.yc + rho * std::cos(phi);
    c->LineTo(S(x), S(y));
    if (i == 0 || (i == n && !(f.vertical && !left))) WriteValue(*c, S(x), S(y) + th, th, 0, "%.2f", v);
  }
  // The roof's band is level at the height the fillet ended on. The vertical oval is already at x
  // = 0 there and needs no closing line.
  if (!f.vertical) c->LineTo(0, S(y));
  c->Pop_ENV();
  return 1;
}

}  // namespace lining
