// Drawing services the box-like shapes (the rectangle and the transition)
// draw their sketches and figures with: the thickness arrows, grouting
// figures, the radius arrow and tapered faces. Lengths in drawing units
// unless a line says metres.
#pragma once

class CBase_SGT;
struct CLiningLoads;

namespace lining::services {

// Two arrows pointing at (x1, y1) and (x2, y2) from outside over the arrow
// length and "%.3f" of the value beside the tail of the first (byFirst) or
// of the second; the canvas state is kept.
void DrawDimension(CBase_SGT& c, float x1, float y1, float x2, float y2, double value, float arrow, float h,
                   bool byFirst);

// The crown's grout over a roof slab whose outer face stands at roof (m):
// from the start distance off each end of the half length B (m) a line
// Pd·g above the face, arrows down onto it every three text heights and one
// at the end; in its own state, colour "3". Nothing when B is not beyond the
// start distance or below 0.001 kPa.
void DrawSlabGrouting(CBase_SGT& c, const CLiningLoads& L, double roof, double B, double g, float s, float h);

// Grout round an arc about (cx, cy) (m) from one angle to another (degrees,
// counter-clockwise): the arc pg outside the face of radius face, arrows
// from it onto the face every 18° from the start and one at the end.
void DrawGroutArc(CBase_SGT& c, double cx, double cy, double face, double pg, double from, double to, float s);

// The crown's grout of an arch about (cx, cy) (m) whose outer face has
// radius face: the arc of radius face + Pd·g from 90° − min(αp, right) to
// 90° + min(αp, left), arrows every 18° and at the end, and with label set
// "%.1f" of Pd over the arc; in its own state, colour "3". Nothing below
// 0.001 kPa or 0.01°.
void DrawCrownGrouting(CBase_SGT& c, const CLiningLoads& L, double cx, double cy, double face, double leftDeg,
                       double rightDeg, bool label, double g, float s, float h);

// A radius by an arrow from its centre (m) along the angle (degrees) over its
// length, "%.3f" of it at the arrow's middle turned by the angle, set aside
// two text heights across and one up with aside.
void DrawRadiusArrow(CBase_SGT& c, double cx, double cy, double R, double angleDeg, float h, float s, bool aside);

// The faces of a circular member about (cx, cy) of axis radius R whose
// thickness runs linearly from t0 to t1 between the angles a0 and a1
// (radians): face 0 both, 1 the inner, 2 the outer, each a line of `steps`
// strokes; true arcs at the mean thickness when steps < 1 or the ends differ
// by less than 0.01.
void DrawTaperedArc(CBase_SGT& c, float cx, float cy, float R, float a0, float a1, float t0, float t1, int steps,
                    int face);

// "%.Nf"-style text at (x, y).
void WriteValue(CBase_SGT& c, float x, float y, float h, float angle, const char* format, double value);

}  // namespace lining::services
