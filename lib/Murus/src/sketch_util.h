// Small pieces shared by the sketch routines.
#pragma once

#include "drawkit3d/base_sgt.h"

namespace murus::sketch {

// Degrees to radians in the order the sketches write it: the degrees times pi, then over 180.
inline float Rad(float degrees) { return degrees * 3.1415927f / 180; }

inline CString Fmt2(float v) { return CStringFormat("%.2f", v); }

// Scales the dimension text and arrow sizes together (inside a saved pen state).
inline void DimScale(CBase_SGT& c, float k) {
  c.m_DimStyle.fTextSize *= k;
  c.m_DimStyle.fArrowSize *= k;
  c.m_DimStyle.fArrowWidth *= k;
}

// A batter "1:n" (or a base slope "n:1" with `base`) laid along A-B; a value
// that is not positive is shown by its magnitude and laid the other way round
// so that it reads along the face.
// An anchor from its head A: the part back toward the face (length `back`),
// the bonded axis (Lb) at the inclination a (rad, downward positive) and, in
// magenta, the drilled hole of diameter D around the bonded part.
void Anchor(CBase_SGT& c, float ax, float ay, float back, float Lb, float a, float D);

// A label laid along A-B, centred by the start position the canvas is given.
void AlongCentred(CBase_SGT& c, float ax, float ay, float bx, float by, const char* t);

void RatioText(CBase_SGT& c, float ax, float ay, float bx, float by, float n, int base, int fixed = 0);

}  // namespace murus::sketch
