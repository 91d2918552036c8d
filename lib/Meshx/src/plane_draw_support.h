// Drawing steps shared by the plane, plate and shell elements. Positions come
// in model metres and are drawn in millimetres; arithmetic is single precision.
#pragma once

#include <cstdio>

#include "drawkit3d/base_sgt.h"

namespace meshx_draw {

constexpr float kMm = 1000.0f;
// Direction away from a loaded line (the drawings' single-precision pi).
constexpr float kPiF = 3.1415927f;
// Degrees of the load records to radians, with pi as the drawings take it;
// multiplied before dividing.
inline float DegToRad(float a) { return a * 3.14f / 180.0f; }

// Closed outline through n points (metres).
void Outline(CBase_SGT* s, int n, const float* x, const float* y);
// The element number inside a circle of size h (mm) about the centroid of the
// first n points.
void NumberInCircle(CBase_SGT* s, int n, const float* x, const float* y, int number, float h);
// "(number)" along the side from point 0 to point 1, height h (mm).
void NumberAlongSide(CBase_SGT* s, const float* x, const float* y, int number, float h);
// Arrow from (x, y) to (x + length cos a, y + length sin a) and the value
// "%.2f" at its end, height h (mm).
void ForceArrow(CBase_SGT* s, float x, float y, float length, float a, float value, float h);
// Value labels of a line load drawn at direction a: tails at q * scale from the
// ends away from the line; two labels, or one at the middle of a uniform load.
void LineLoadLabels(CBase_SGT* s, const float* xs, const float* ys, float q1, float q2, float a, float scale,
                    float h);
void Text(CBase_SGT* s, float x, float y, float h, const char* fmt, double a);
void Text2(CBase_SGT* s, float x, float y, float h, const char* fmt, double a, double b);
void Text3(CBase_SGT* s, float x, float y, float h, double a, double b, double c);
void Centroid(int n, const float* x, const float* y, float& cx, float& cy);

}  // namespace meshx_draw
