// What the two closed horseshoes draw alike: a diagram's value at a node, its
// text, and grout arrows laid from an arc onto a face.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "sections/LiningSection.h"

namespace lining::horseshoes {

constexpr float kToDegrees = 57.295776f;

// The kind's component, the shear and the rotation turned with the chain's
// direction on the right half, the rotation in degrees, the rock resistance
// k·v in kPa (the figure's unit) where the lining presses on the rock.
inline double NodeValue(int kind, int component, const double* st, float k, int half) {
  double v = st[component];
  if ((kind == 1 || kind == 5) && !half) v = -v;
  if (kind == 5) v *= kToDegrees;
  if (kind == 6) v = std::max(0.0, v * k * 1000.0);
  return v;
}

inline void WriteValue(CBase_SGT& c, int kind, double value, float x, float y, float h) {
  char text[40];
  if (kind <= 2)
    std::snprintf(text, sizeof text, "%.1f", value);
  else if (kind <= 4)
    std::snprintf(text, sizeof text, "%.3f", value * 1000);
  else
    std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(x, y, h, 0, text);
}

// Eleven arrows over ten equal steps from an arc e outside a face onto it.
inline void GroutArcOnto(CBase_SGT& c, float cx, float cy, float face, float e, float from, float to, float s) {
  const float r = face + e;
  c.Draw_Arc(cx * s, cy * s, r * s, from, to, 1.0f);
  for (int k = 0; k <= 10; ++k) {
    const float u = (from + float(k) * (to - from) / 10) * kPi / 180;
    c.DrawLineArrow((cx + r * std::cos(u)) * s, (cy + r * std::sin(u)) * s, (cx + face * std::cos(u)) * s,
                    (cy + face * std::sin(u)) * s);
  }
}

// One line through the points, drawn with MoveTo/LineTo as the drawing runs.
inline void Trace(CBase_SGT& c, const std::vector<float>& X, const std::vector<float>& Y) {
  if (X.empty()) return;
  c.MoveTo(X[0], Y[0]);
  for (size_t i = 1; i < X.size(); ++i) c.LineTo(X[i], Y[i]);
}

// The deformed shape's joint labels, "(u, v)" in mm: the invert's both ends,
// the crown's springing beside the point (left of it on the left half), and on
// the left half the crown's top.
inline void LabelDeformedJoints(CBase_SGT& c, const double* states, int n, const std::vector<float>& X,
                                const std::vector<float>& Y, float h, int half) {
  auto label = [&](int j, int i, float x, float y) {
    const double* st = states + 6 * (j * (n + 1) + i);
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", st[kU] * 1000, st[kV] * 1000);
    c.Draw_Text(x, y, h, 0, text);
  };
  auto at = [&](int j, int i) { return size_t(j * (n + 1) + i); };
  for (int i : {0, n}) label(0, i, X[at(0, i)] - 3 * h, Y[at(0, i)] - 2 * h);
  label(2, 0, half ? X[at(2, 0)] - 5 * h : X[at(2, 0)] + h, Y[at(2, 0)]);
  if (half) label(2, n, X[at(2, n)] - 5 * h, Y[at(2, n)] - 2 * h);
}

}  // namespace lining::horseshoes
