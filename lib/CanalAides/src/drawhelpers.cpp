#include "canalaides/drawhelpers.h"

#include "drawkit3d/base_sgt.h"

void DrawWaterLevelMark(CBase_SGT* c, float x, float y, float s) {
  if (!c) return;
  const float xs[4] = {x, x - s, x + s, x}, ys[4] = {y, y + s, y + s, y};
  c->Draw_Lines(4, xs, ys);
  c->Draw_Line(x - 3 * s, y, x + 3 * s, y);
  c->Draw_Line(x - s, y - 0.5f * s, x + s, y - 0.5f * s);
  c->Draw_Line(x - 0.5f * s, y - s, x + 0.5f * s, y - s);
}
