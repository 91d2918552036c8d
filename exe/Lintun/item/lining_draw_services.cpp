/*
 * Draws grout round an arc, as an outer arc with arrows onto the face, and writes formatted
 * values; the arc takes metres and scales them by s itself, while the text's place must come
 * already scaled.
 */
#include "item/lining_draw_services.h"

#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "sections/LiningSection.h"

namespace lining::services {

void DrawGroutArc(CBase_SGT& c, double cx, double cy, double face, double pg, double from, double to, float s) {
  auto S = [&](double v) { return float(v * s); };
  const double r = face + pg;
  c.Draw_Arc(S(cx), S(cy), S(r), float(from), float(to));
  auto arrow = [&](double deg) {
    const double u = deg * kPi / 180.0;
    c.DrawLineArrow(S(cx + r * std::cos(u)), S(cy + r * std::sin(u)), S(cx + face * std::cos(u)),
                    S(cy + face * std::sin(u)));
  };
  constexpr double kStep = 0.31415927 * 180.0 / kPi;
  // The margin keeps a step that lands on the end from doubling the closing arrow: 0° to 90° gives
  // arrows at 0, 18, 36, 54 and 72, then the one at 90.
  for (double deg = from; deg < to - 1e-6; deg += kStep) arrow(deg);
  arrow(to);
}

void WriteValue(CBase_SGT& c, float x, float y, float h, float angle, const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  c.Draw_Text(x, y, h, angle, text);
}

}  // namespace lining::services
