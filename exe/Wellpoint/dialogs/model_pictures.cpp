// The pictures beside the sketch. On 基本 the model of the chosen case: a
// section through the pit with its wells, the water level before and after
// pumping and the symbols the case's formula uses; on the other pages a picture
// of what the page asks for.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "dialogs/DewaterDlg.h"
#include "framework/schematic.h"

using namespace wellpoint;

namespace {

constexpr int kOutline = 7, kWater = 5, kLowered = 6, kSymbol = 2, kGround = 8;
constexpr float kText = 8;
constexpr float kWidth = 326, kHeight = 156;

struct ModelCase {
  int picture;
  int water;
  bool full;
  int boundary;
  bool thick;
  const char* figure;  // the 2012 code's figure the picture follows
};

// Every model picture and the case it shows (GetModelBitmap's table read backwards).
const ModelCase kModels[] = {
    {1353, kPhreatic, true, 0, false, nullptr},          {2033, kPhreatic, true, 0, false, "图E.0.1"},
    {180, kPhreatic, true, 1, false, nullptr},           {181, kPhreatic, true, 2, false, nullptr},
    {182, kPhreatic, true, 3, false, nullptr},           {183, kPhreatic, false, 0, false, nullptr},
    {2100, kPhreatic, false, 0, false, "图E.0.2"},       {184, kPhreatic, false, 1, false, nullptr},
    {185, kPhreatic, false, 1, true, nullptr},           {187, kPhreatic, false, 3, false, nullptr},
    {190, kConfined, true, 0, false, nullptr},           {111, kConfined, true, 0, false, "图E.0.3"},
    {191, kConfined, true, 1, false, nullptr},           {192, kConfined, true, 2, false, nullptr},
    {193, kConfined, true, 3, false, nullptr},           {194, kConfined, false, 0, false, nullptr},
    {2122, kConfined, false, 0, false, "图E.0.4"},       {195, kConfined, false, 1, false, nullptr},
    {197, kConfined, false, 3, false, nullptr},          {198, kConfinedPhreatic, true, 0, false, nullptr},
    {2133, kConfinedPhreatic, true, 0, false, "图E.0.5"}, {200, kConfinedPhreatic, true, 3, false, nullptr},
    {199, kConfinedPhreatic, false, 1, false, nullptr},  {201, kConfinedPhreatic, false, 3, false, nullptr},
};

SchematicStyle ModelStyle() {
  SchematicStyle s;
  s.width = kWidth;
  s.height = kHeight;
  s.text = kText;
  s.captionY = kHeight - 12;
  s.outline = kOutline;
  s.symbol = kSymbol;
  s.ground = kGround;
  return s;
}

class Picture : public CSchematicPen {
 public:
  explicit Picture(CBase_SGT& d) : CSchematicPen(d, ModelStyle()) {}
  void LevelMark(float x, float y) {
    Colour(kWater);
    Path({{x - 4, y + 6}, {x + 4, y + 6}, {x, y}, {x - 4, y + 6}});
  }
};

constexpr float kGroundY = 140, kPitLeft = 128, kPitRight = 198, kPitBottom = 112, kCentre = 163;
constexpr float kWellLeft = 122, kWellRight = 204;

void DrawSection(Picture& p, const ModelCase& c, bool code3) {
  const bool confined = c.water != kPhreatic;
  // The aquifer: its bottom (none drawn for a very thick one) and, for confined
  // water, the confining layer's base.
  const float bottom = 22, top = confined ? 92 : kGroundY;
  const float level = confined ? 128 : 118;
  const float wellLevel = c.water == kConfined ? 100 : 68;
  p.Colour(kOutline);
  p.Line(5, kGroundY, kPitLeft, kGroundY);
  p.Line(kPitRight, kGroundY, 321, kGroundY);
  p.Path({{kPitLeft, kGroundY}, {kPitLeft, kPitBottom}, {kPitRight, kPitBottom}, {kPitRight, kGroundY}});
  if (c.thick) {
    p.Colour(kGround);
    for (float x = 20; x < 320; x += 60) p.Path({{x, 18}, {x + 6, 24}, {x + 12, 16}, {x + 18, 22}});
    p.Symbol(230, 26, "含水层很厚");
  } else {
    p.Hatch(5, 321, bottom);
  }
  if (confined) {
    p.Hatch(5, 321, top);
    p.Measure(300, bottom, 300, top, "M");
  }
  // Wells: full ones reach the bottom; partial ones end in the aquifer with their screen l.
  const float wellBottom = c.full ? bottom : (confined ? 52 : 46);
  for (float x : {kWellLeft, kWellRight}) {
    p.Colour(kOutline);
    p.Line(x, kGroundY, x, wellBottom);
    p.Line(x + 2, kGroundY, x + 2, wellBottom);
  }
  if (!c.full) {
    const float screenTop = confined ? 82 : 76;
    p.Colour(kLowered);
    for (float y = wellBottom; y < screenTop; y += 4) p.Line(kWellRight, y, kWellRight + 2, y + 2);
    p.Measure(kWellRight + 6, wellBottom, kWellRight + 6, screenTop, "l");
    if (!c.thick) p.Measure(kWellLeft - 6, bottom, kWellLeft - 6, wellBottom, "T");
  }
  // The water before pumping and the lowered level; each side ends at its boundary.
  const float leftEnd = c.boundary == 0 ? 12 : 44;
  const float rightEnd = c.boundary == 2 ? 282 : 314;
  p.Colour(kWater);
  p.Line(5, level, 321, level);
  p.LevelMark(30, level);
  // The 2012 code calls a confined aquifer's initial head H0.
  p.Measure(20, bottom, 20, level, code3 && confined ? "H0" : "H");
  p.Colour(kLowered);
  auto curve = [&](float from, float to) {
    float px = from, py = level;
    for (int i = 1; i <= 10; ++i) {
      const float t = i / 10.0f;
      const float x = from + t * (to - from), y = level - (level - wellLevel) * t * t;
      p.Line(px, py, x, y);
      px = x, py = y;
    }
  };
  curve(leftEnd, kWellLeft);
  curve(rightEnd, kWellRight + 2);
  p.Line(kWellLeft, wellLevel, kWellRight + 2, wellLevel + 6);
  p.Measure(kCentre, level, kCentre, wellLevel + 3, code3 ? "s_d" : "S");
  p.Measure(kWellRight + 14, level, kWellRight + 14, wellLevel, "s_w");
  if (c.water != kConfined) p.Measure(kWellLeft + 8, bottom, kWellLeft + 8, wellLevel, "h");
  p.Measure(kCentre, kPitBottom - 6, kWellRight, kPitBottom - 6, "r0");
  // The boundaries: the radius of influence, a water body or a barrier.
  auto river = [&](float x1, float x2) {
    p.Colour(kOutline);
    p.Path({{x1, kGroundY}, {x1 + 5, level - 8}, {x2 - 5, level - 8}, {x2, kGroundY}});
    p.Colour(kWater);
    p.Line(x1 + 3, level, x2 - 3, level);
  };
  switch (c.boundary) {
    case 0:
      p.Measure(leftEnd, level + 8, kCentre, level + 8, "R");
      p.Measure(kCentre, level + 8, rightEnd, level + 8, "R");
      break;
    case 1:
      river(16, 44);
      p.Symbol(18, kGroundY + 2, "地表水体");
      p.Measure(44, level + 8, kCentre, level + 8, "b");
      p.Measure(kCentre, level + 8, rightEnd, level + 8, "R");
      break;
    case 2:
      river(16, 44);
      river(282, 310);
      p.Measure(44, level + 8, kCentre, level + 8, "b1");
      p.Measure(kCentre, level + 8, 282, level + 8, "b2");
      break;
    case 3:
      p.Colour(kGround);
      p.Line(44, kGroundY, 44, bottom);
      for (float y = bottom + 6; y < kGroundY; y += 9) p.Line(44, y, 39, y - 5);
      p.Symbol(6, kGroundY + 2, "隔水边界");
      p.Measure(44, level + 8, kCentre, level + 8, "b");
      p.Measure(kCentre, level + 8, rightEnd, level + 8, "R");
      break;
    default: break;
  }
}

}  // namespace

namespace wellpoint_gui {

CString ModelPictureCaption(int picture) {
  if (picture == kNoModelBitmap) return "规范无此模型";
  static const char* const kWater[] = {"承压水", "潜水", "承压--潜水"};
  static const char* const kBoundary[] = {"基坑远离边界", "岸边降水", "基坑在两地表水体间", "基坑靠近隔水边界"};
  for (const ModelCase& c : kModels) {
    if (c.picture != picture) continue;
    CString text = kWater[c.water];
    text += c.full ? "完整井  " : "非完整井  ";
    text += kBoundary[c.boundary];
    if (c.thick) text += "  含水层很厚";
    if (c.figure) text += CString("  (JGJ 120-2012 ") + c.figure + ")";
    return text;
  }
  return "";
}

void DrawModelPicture(CBase_SGT& d, int picture, int code) {
  Picture p(d);
  p.Frame();
  p.Caption(ModelPictureCaption(picture));
  if (picture == kNoModelBitmap) {
    p.Colour(kSymbol);
    p.Text(90, 70, "所选规范没有此计算模型", 12);
    return;
  }
  for (const ModelCase& c : kModels)
    if (c.picture == picture) {
      DrawSection(p, c, code == kJGJ120_2012);
      return;
    }
}

void DrawPagePicture(CBase_SGT& d, int page) {
  Picture p(d);
  p.Frame();
  switch (page) {
    case CDewaterDlg::kSoil: {
      p.Caption("地基土层：各层厚度与压缩模量");
      p.Colour(kOutline);
      p.Line(20, 130, 306, 130);
      const float ys[] = {130, 100, 72, 48, 22};
      const char* const names[] = {"第1层  厚度h1  Es1", "第2层  厚度h2  Es2", "……", "第n层  厚度hn  Esn"};
      for (int i = 0; i < 4; ++i) {
        p.Colour(kGround);
        p.Line(20, ys[i + 1], 306, ys[i + 1]);
        p.Symbol(120, (ys[i] + ys[i + 1]) / 2 - 4, names[i]);
      }
      p.Colour(kWater);
      p.Line(20, 112, 306, 112);
      p.LevelMark(40, 112);
      p.Symbol(250, 114, "地下水位");
      return;
    }
    case CDewaterDlg::kPit:
    case CDewaterDlg::kWells: {
      p.Caption("基坑轮廓点与降水井平面布置");
      const float xs[] = {100, 230, 250, 190, 110, 80}, ys[] = {30, 30, 90, 120, 120, 75};
      p.Colour(kOutline);
      char label[8];
      for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        p.Line(xs[i], ys[i], xs[j], ys[j]);
        std::snprintf(label, sizeof label, "%d", i + 1);
        p.Symbol(xs[i] - 10, ys[i] - 10, label);
      }
      // The wells stand outside the outline.
      p.Colour(kWater);
      const float wx[] = {90, 165, 240, 262, 190, 100, 68}, wy[] = {20, 18, 20, 92, 132, 132, 75};
      for (int i = 0; i < 7; ++i) p.Circle(wx[i], wy[i], 3);
      p.Symbol(270, 20, "降水井");
      p.Colour(kSymbol);
      p.Path({{20, 14}, {60, 14}});
      p.Path({{20, 14}, {20, 54}});
      p.Text(62, 10, "X");
      p.Text(16, 56, "Y");
      return;
    }
    case CDewaterDlg::kBuilding: {
      p.Caption("基坑旁建筑物轮廓与沉降计算剖面");
      p.Colour(kOutline);
      p.Path({{40, 40}, {130, 40}, {130, 110}, {40, 110}, {40, 40}});
      p.Symbol(60, 72, "基坑");
      p.Path({{180, 50}, {290, 50}, {290, 120}, {180, 120}, {180, 50}});
      p.Symbol(215, 82, "建筑物");
      p.Colour(kSymbol);
      p.Line(150, 85, 310, 85);
      p.Text(144, 88, "1");
      p.Text(310, 88, "1");
      p.Text(236, 124, "计算剖面1-1");
      return;
    }
    case CDewaterDlg::kOther: {
      p.Caption("线性补给边界与降深计算范围");
      p.Colour(kOutline);
      p.Path({{90, 20}, {300, 20}, {300, 125}, {90, 125}, {90, 20}});
      p.Colour(kGround);
      for (float x = 125; x < 300; x += 35) p.Line(x, 20, x, 125);
      for (float y = 41; y < 125; y += 21) p.Line(90, y, 300, y);
      p.Symbol(94, 8, "左下角(Xmin,Ymin)");
      p.Symbol(226, 128, "右上角(Xmax,Ymax)");
      p.Colour(kWater);
      p.Line(30, 15, 56, 122);
      p.Symbol(6, 6, "始点(X1,Y1)");
      p.Symbol(36, 126, "终点(X2,Y2)");
      p.Symbol(66, 70, "补给边界");
      return;
    }
    default: return;
  }
}

void DrawHeavePicture(CBase_SGT& d, int code) {
  // The pit over a confined aquifer: the soil left under the pit bottom, and
  // the head of the aquifer above its top, named as the chosen code names them.
  const bool code3 = code == kJGJ120_2012;
  Picture p(d);
  p.Frame();
  p.Caption("坑底突涌验算");
  const float top = 60, bottom = 24, head = 128;
  p.Colour(kOutline);
  p.Line(5, kGroundY, kPitLeft, kGroundY);
  p.Line(kPitRight, kGroundY, 321, kGroundY);
  p.Path({{kPitLeft, kGroundY}, {kPitLeft, kPitBottom}, {kPitRight, kPitBottom}, {kPitRight, kGroundY}});
  p.Hatch(5, 321, top);
  p.Hatch(5, 321, bottom);
  p.Symbol(20, (top + bottom) / 2, "承压含水层");
  p.Colour(kWater);
  p.Line(220, head, 314, head);
  p.LevelMark(290, head);
  p.Measure(kCentre, top, kCentre, kPitBottom, code3 ? "D" : "hp");
  p.Measure(250, top, 250, head, code3 ? "hw" : "H");
}

}  // namespace wellpoint_gui
