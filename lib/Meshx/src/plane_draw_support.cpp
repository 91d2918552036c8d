/*
 * Turns model geometry and load values into lines, arrows and text on a CBase_SGT drawing. The
 * helpers for outlines, numbers and loads take positions in metres and scale them by kMm at the
 * drawing call. The Text functions expect millimetres, so the helpers that end in Text scale
 * first.
 */
#include "plane_draw_support.h"

#include <cmath>

#include "drawkit3d/geometry.h"

namespace meshx_draw {

void Outline(CBase_SGT* s, int n, const float* x, const float* y) {
  for (int i = 0; i < n; ++i) {
    // The modulo joins the last point back to the first: with n = 4, i = 3 gives j = 0.
    const int j = (i + 1) % n;
    s->Draw_Line(x[i] * kMm, y[i] * kMm, x[j] * kMm, y[j] * kMm, 1);
  }
}

void Centroid(int n, const float* x, const float* y, float& cx, float& cy) { centroid_poli(n, x, y, cx, cy); }

void NumberInCircle(CBase_SGT* s, int n, const float* x, const float* y, int number, float h) {
  float cx, cy;
  Centroid(n, x, y, cx, cy);
  s->Draw_Circle(cx * kMm, cy * kMm, h, 1);
  char text[32];
  std::snprintf(text, sizeof text, "%d", number);
  const float w = s->GetTextWidth(text, h, 0.75f);
  // Half the width and half the height are taken off to centre the text: w = 300 and h = 200 start
  // it at 150 less in x and 100 less in y.
  s->Draw_Text(cx * kMm - w / 2, cy * kMm - h / 2, h, 0, text);
}

void NumberAlongSide(CBase_SGT* s, const float* x, const float* y, int number, float h) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d)", number);
  s->Draw_Text_Along_Line_Exact(x[0] * kMm, y[0] * kMm, x[1] * kMm, y[1] * kMm, 0.5f, 0, text, h, -1.2f * h);
}

void ForceArrow(CBase_SGT* s, float x, float y, float length, float a, float value, float h) {
  const float ex = x + length * std::cos(a), ey = y + length * std::sin(a);
  s->DrawLineArrow(x * kMm, y * kMm, ex * kMm, ey * kMm);
  Text(s, ex * kMm, ey * kMm, h, "%.2f", value);
}

void LineLoadLabels(CBase_SGT* s, const float* xs, const float* ys, float q1, float q2, float a, float scale,
                    float h) {
  // Adding pi measures the tails back against the load direction: q1 = 10 with scale = 0.1 puts
  // the first tail 1 m from its end. A negative q lands on the other side.
  const float d = a + kPiF;
  const float t1x = xs[0] + q1 * scale * std::cos(d), t1y = ys[0] + q1 * scale * std::sin(d);
  const float t2x = xs[1] + q2 * scale * std::cos(d), t2y = ys[1] + q2 * scale * std::sin(d);
  if (std::fabs(q1 - q2) >= 0.00001f) {
    Text(s, t1x * kMm, t1y * kMm, h, "%.2f", q1);
    Text(s, t2x * kMm, t2y * kMm, h, "%.2f", q2);
  } else {
    Text(s, (t1x + t2x) / 2 * kMm, (t1y + t2y) / 2 * kMm, h, "%.2f", q1);
  }
}

void Text(CBase_SGT* s, float x, float y, float h, const char* fmt, double a) {
  // snprintf cuts text that exceeds the buffer; fmt must contain exactly one conversion for a
  // double.
  char text[64];
  std::snprintf(text, sizeof text, fmt, a);
  s->Draw_Text(x, y, h, 0, text);
}

void Text2(CBase_SGT* s, float x, float y, float h, const char* fmt, double a, double b) {
  char text[96];
  std::snprintf(text, sizeof text, fmt, a, b);
  s->Draw_Text(x, y, h, 0, text);
}

void Text3(CBase_SGT* s, float x, float y, float h, double a, double b, double c) {
  char text[128];
  std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", a, b, c);
  s->Draw_Text(x, y, h, 0, text);
}

}  // namespace meshx_draw
