// The value rules the arch shapes on supports share in their own result
// diagrams: a node's value, its label and its ordinate off the axis.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "sections/LiningSection.h"

namespace lining {
namespace archdraw {

constexpr float kRad = 3.1415927f / 180.0f;
// Degrees of a rotation in radians, as the rotation diagram tells it.
constexpr float kDegPerRad = 57.2957763671875f;

struct Pt {
  float x, y;
};

// The values a diagram draws at a node of one member.
struct DiagramValue {
  int component, kind;
  bool negate;
  float k;
  float operator()(const double* X) const {
    float x = float(X[component]);
    if (negate) x = -x;
    if (kind == 5) x *= kDegPerRad;
    // The book tells the rock's resistance in kPa (k in MN/m3 times v in m, by 1000);
    // the diagram tells the same figure.
    if (kind == 6) x = std::max(0.0f, x * k * 1000.0f);
    return x;
  }
};

inline void Label(CBase_SGT& c, int kind, float x, float X, float Y, float h) {
  char text[40];
  if (kind <= 2) std::snprintf(text, sizeof text, "%.1f", x);
  else if (kind == 3 || kind == 4) std::snprintf(text, sizeof text, "%.3f", x * 1000);
  else std::snprintf(text, sizeof text, "%.3f", x);
  c.Draw_Text(X, Y, h, 0, text);
}

inline void DeformLabel(CBase_SGT& c, const double* X, float px, float py, float h) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", float(X[kU]) * 1000, float(X[kV]) * 1000);
  c.Draw_Text(px, py, h, 0, text);
}

// The ordinate of a diagram value over an axis point; the rock resistance's
// value is in kPa, its ordinate per kN/m2 of k·v.
inline Pt Ordinate(Pt b, Pt e, float sigma, float kd, int kind, float x) {
  const float o = kind == 6 ? x / 1000.0f : x;
  return {b.x + sigma * kd * o * e.x, b.y + sigma * kd * o * e.y};
}

}  // namespace archdraw
}  // namespace lining
