// The explanation pictures beside the rock grids: what each input means on the
// slope, drawn as lines and words rather than shipped as bitmaps.
#include <cstdio>

#include "dialogs/RockDialogs.h"

namespace {

constexpr float kText = 3.5f;

void Label(CBase_SGT& c, float x, float y, const char* text, float h = kText) { c.Draw_Text(x, y, h, 0, text); }

// The simple planar slope: face segments, structural plane, crack, water, loads, an anchor.
void PlanarSlope(CBase_SGT& c) {
  c.SetCurColor(7);
  const float xs[] = {-20, 0, 12, 20, 32, 60};
  const float ys[] = {0, 0, 14, 20, 30, 30};
  c.Draw_Lines(6, xs, ys);
  Label(c, 3, 6, "1");
  Label(c, 14, 16, "2");
  Label(c, 24, 24, "3");
  c.SetCurColor(1);
  c.Draw_Line(0, 0, 44, 30);
  Label(c, 8, 1.5f, "结构面倾角");
  c.SetCurColor(5);
  c.Draw_Line(42, 30, 42, 28.6f);
  c.Draw_Line(40, 24, 44, 24);
  Label(c, 45, 20.5f, "裂隙水深度");
  c.SetCurColor(3);
  c.Draw_Line(32, 33, 42, 33);
  Label(c, 35, 34, "L");
  c.Draw_Line(50, 36, 50, 31);
  Label(c, 51, 34, "竖向外荷载");
  c.Draw_Line(56, 26, 61, 26);
  Label(c, 62, 25, "水平外荷载");
  c.SetCurColor(2);
  c.Draw_Line(16, 17, 30, 12);
  Label(c, 22, 9, "锚杆入射角");
  c.SetCurColor(7);
  c.Draw_Line(-18, 0, -18, 30);
  Label(c, -24, 15, "坡高H");
  Label(c, -2, -4, "原点");
}

// Three rock layers with their control points and three control sections.
void Layers(CBase_SGT& c) {
  c.SetCurColor(7);
  const float xs[] = {-10, 0, 20, 50};
  const float ys[] = {0, 0, 30, 30};
  c.Draw_Lines(4, xs, ys);
  const float level[] = {24, 14, 4};
  for (int i = 0; i < 3; ++i) {
    c.SetCurColor(3);
    c.Draw_Line(level[i] * 20 / 30, level[i], 50, level[i] - 6 + 2.0f * float(i));
    c.Draw_Circle(level[i] * 20 / 30, level[i], 0.8f);
    char t[8] = {char('1' + i), 0};
    Label(c, 40, level[i] - 4.0f + 2.0f * float(i), t);
    c.SetCurColor(1);
    const float x = 25.0f + 10.0f * float(i);
    c.Draw_Line(x, -4, x, 30);
    char s[16];
    std::snprintf(s, sizeof s, "截面%d", i + 1);
    Label(c, x - 3, -8, s);
  }
  c.SetCurColor(7);
  Label(c, -8, 26, "控制点");
}

// Two structural units with the forces on them.
void Units(CBase_SGT& c) {
  c.SetCurColor(7);
  const float xs[] = {0, 20, 40, 40, 0};
  const float ys[] = {0, 6, 16, 30, 30};
  c.Draw_Pline(5, xs, ys, 0, 1);
  c.SetCurColor(1);
  c.Draw_Line(20, 6, 24, 30);
  Label(c, 21, 18, "δ");
  c.SetCurColor(3);
  Label(c, 8, 14, "W");
  Label(c, 10, 10, "KcW");
  Label(c, 9, 4, "N");
  Label(c, 14, 1, "T");
  Label(c, 24, 12, "E");
  Label(c, 26, 8, "X");
  Label(c, 30, 22, "P");
  Label(c, 32, 8, "α");
  c.SetCurColor(7);
  Label(c, 44, 10, "— 结构面");
  Label(c, 44, 6, "— 内部结构面");
}

// The face segments with anchors and the positive incidence angle.
void FaceAnchors(CBase_SGT& c) {
  c.SetCurColor(7);
  const float xs[] = {-10, 0, 10, 18, 30, 50};
  const float ys[] = {0, 0, 12, 18, 30, 30};
  c.Draw_Lines(6, xs, ys);
  Label(c, 2, 7, "1");
  Label(c, 12, 16, "2");
  Label(c, 22, 25, "3");
  c.SetCurColor(2);
  c.Draw_Line(6, 7, 22, 3);
  c.Draw_Line(14, 15, 30, 11);
  c.Draw_Line(22, 24, 38, 20);
  c.SetCurColor(3);
  c.Draw_Line(22, 24, 32, 24);
  Label(c, 30, 21, "+入射角");
}

// The wedge block: planes A and B, face, top, crack, H and L, dip direction and dip.
void Wedge(CBase_SGT& c) {
  c.SetCurColor(7);
  const float fx[] = {0, 30, 38, 8}, fy[] = {0, 0, 22, 22};
  c.Draw_Pline(4, fx, fy, 0, 1);
  c.SetCurColor(1);
  c.Draw_Line(15, -8, 0, 0);
  c.Draw_Line(15, -8, 30, 0);
  c.Draw_Line(15, -8, 23, 22);
  Label(c, 4, -6, "平面A");
  Label(c, 24, -6, "平面B");
  c.SetCurColor(3);
  c.Draw_Line(8, 22, 20, 32);
  c.Draw_Line(38, 22, 50, 32);
  c.Draw_Line(20, 32, 50, 32);
  Label(c, 26, 27, "坡顶面");
  Label(c, 12, 10, "坡面");
  c.SetCurColor(5);
  c.Draw_Line(16, 28, 44, 28);
  Label(c, 44, 29, "张裂隙");
  c.SetCurColor(7);
  c.Draw_Line(-4, -8, -4, 22);
  Label(c, -10, 7, "H");
  c.Draw_Line(8, 24, 16, 30);
  Label(c, 9, 28, "L");
  Label(c, 40, 8, "倾向/倾角");
}

}  // namespace

void DrawRockPicture(int picture, CBase_SGT& canvas) {
  canvas.SetCurStyle("HZ");
  switch (picture) {
    case 272: return Layers(canvas);
    case 278: return Units(canvas);
    case 377: return Wedge(canvas);
    case 378: return FaceAnchors(canvas);
    default: return PlanarSlope(canvas);
  }
}
