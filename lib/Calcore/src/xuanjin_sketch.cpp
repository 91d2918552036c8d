#include "calcore/XuanJinTool.h"
#include "drawkit3d/base_sgt.h"

namespace {

// A dimension mark of width w at height y: the line with ticks at both ends.
void Mark(CBase_SGT& c, float x1, float x2, float y) {
  c.Draw_Line(x1, y, x2, y);
  c.Draw_Line(x1, y - 4, x1, y + 4);
  c.Draw_Line(x2, y - 4, x2, y + 4);
}

void BeamSection(CBase_SGT& c) {
  const float B = 250, H = 300, cover = 25, d = 20, gap = 30;
  c.Draw_Rect_LB(B, H, 0, 0);
  const int n = 4;
  for (int i = 0; i < n; ++i) c.Draw_Circle(cover + d / 2 + i * (d + gap), cover + d / 2, d / 2);
  Mark(c, 0, B, -20);                               // D
  Mark(c, cover + d, cover + d + gap, -45);         // a1
  Mark(c, 0, cover, -70);                           // c
}

void SlabStrip(CBase_SGT& c) {
  const float L = 600, h = 120, cover = 20, d = 12, s = 100;
  c.Draw_Rect_LB(L, h, 0, 0);
  for (float x = 50; x < L; x += s) c.Draw_Circle(x, cover + d / 2, d / 2);
  Mark(c, 50, 50 + s, -20);
}

void Stirrup(CBase_SGT& c, int legs) {
  const float B = 300, H = 400, inset = 30;
  c.Draw_Rect_LB(B, H, 0, 0);  // the section
  if (legs == 1) {
    c.Draw_Line(B / 2, inset, B / 2, H - inset);  // a single tie
    return;
  }
  c.Draw_Rect_LB(B - 2 * inset, H - 2 * inset, inset, inset);  // the outer hoop: two legs
  // Further legs stand evenly between the hoop's sides.
  const int inner = legs - 2;
  for (int i = 1; i <= inner; ++i) {
    const float x = inset + (B - 2 * inset) * i / (inner + 1);
    c.Draw_Line(x, inset, x, H - inset);
  }
}

}  // namespace

int DrawXuanJinSketch(CBase_SGT& canvas, int kind, int legs) {
  switch (kind) {
    case 0: BeamSection(canvas); return 1;
    case 2: SlabStrip(canvas); return 1;
    case 1:
      if (legs < 1 || legs > 5) return 0;
      Stirrup(canvas, legs);
      return 1;
    default: return 0;
  }
}
