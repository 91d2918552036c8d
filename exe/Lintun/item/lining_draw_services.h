// What the box-like shapes (the rectangle and the transition) draw with
// besides the section's own pieces: the grout round their corner arcs and
// their values' texts.
#pragma once

class CBase_SGT;

namespace lining::services {

// Grout round an arc about (cx, cy) (m) from one angle to another (degrees,
// counter-clockwise): the arc pg outside the face of radius face, arrows
// from it onto the face every 18° from the start and one at the end.
void DrawGroutArc(CBase_SGT& c, double cx, double cy, double face, double pg, double from, double to, float s);

// "%.Nf"-style text at (x, y).
void WriteValue(CBase_SGT& c, float x, float y, float h, float angle, const char* format, double value);

}  // namespace lining::services
