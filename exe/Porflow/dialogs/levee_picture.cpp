// The schematic pictures of the levee cases: the cross-section with its water
// levels and the symbols of the input the case asks for, and the case's name.
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dialogs/PorflowDialogs.h"
#include "framework/schematic.h"

namespace porflow_gui {

namespace {

// Colours of the picture (drawing colour numbers).
constexpr int kOutline = 7, kWater = 5, kSeepage = 6, kSymbol = 2, kGround = 8;
constexpr float kText = 9;

// The levee of every picture, in units of the picture's 370 × 200 frame: the
// foundation's top, the toes and the crest.
constexpr float kBase = 50, kUpToe = 40, kCrestLeft = 150, kCrestRight = 190, kCrest = 140, kDownToe = 330;

float UpSlopeX(float y) { return kUpToe + (y - kBase) / (kCrest - kBase) * (kCrestLeft - kUpToe); }
float DownSlopeX(float y) { return kDownToe - (y - kBase) / (kCrest - kBase) * (kDownToe - kCrestRight); }

struct Case {
  int levee = 0;       // 0 homogeneous, 1 core wall, 2 sloping wall
  int foundation = 0;  // 0 impermeable, 1 permeable
  int drain = 0;       // 0 none or on the slope, 1 pad, 2 prism
};

const int kSteadyPictures[3][2][3] = {{{222, 223, 224}, {225, 226, 227}},
                                      {{235, 236, 240}, {238, 239, 237}},
                                      {{241, 242, 243}, {247, 245, 244}}};

bool SteadyCase(int picture, Case& c) {
  for (int t = 0; t < 3; ++t)
    for (int f = 0; f < 2; ++f)
      for (int p = 0; p < 3; ++p)
        if (kSteadyPictures[t][f][p] == picture) {
          c = {t, f, p};
          return true;
        }
  return false;
}

// Proportions of the levee pictures.
SchematicStyle LeveeStyle() {
  SchematicStyle s;
  s.width = 370;
  s.height = 200;
  s.text = kText;
  s.measureGap = 3;
  s.hatchPitch = 10;
  s.hatchTick = 6;
  s.captionX = 8;
  s.captionY = 186;
  s.captionText = 10;
  s.outline = kOutline;
  s.symbol = kSymbol;
  s.ground = kGround;
  return s;
}

class Picture : public CSchematicPen {
 public:
  explicit Picture(CBase_SGT& d) : CSchematicPen(d, LeveeStyle()) { d.SetCurStyle("HZ"); }

  // A water surface from x1 to x2 with its level mark.
  void Water(float x1, float x2, float y) {
    Colour(kWater);
    Line(x1, y, x2, y);
    const float m = x1 + 0.3f * (x2 - x1);
    Path({{m - 4, y + 6}, {m + 4, y + 6}, {m, y}, {m - 4, y + 6}});
    Line(m - 3, y - 3, m + 3, y - 3);
  }
  void Arrow(float x1, float y1, float x2, float y2) {
    Colour(kSymbol);
    Line(x1, y1, x2, y2);
    const float dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    if (l <= 0) return;
    const float ux = dx / l * 5, uy = dy / l * 5;
    Path({{x2 - ux - uy / 2, y2 - uy + ux / 2}, {x2, y2}, {x2 - ux + uy / 2, y2 - uy - ux / 2}});
  }
};

// The levee's outline, crest width and slopes, and its soil's k.
void DrawLevee(Picture& p, bool crestHeight = true) {
  p.Colour(kOutline);
  p.Path({{kUpToe, kBase}, {kCrestLeft, kCrest}, {kCrestRight, kCrest}, {kDownToe, kBase}});
  p.Measure(kCrestLeft, kCrest + 6, kCrestRight, kCrest + 6, "b");
  p.Symbol(UpSlopeX(95) - 40, 98, "1:m1");
  p.Symbol(DownSlopeX(95) + 10, 98, "1:m2");
  p.Symbol(215, 72, "k");
  if (crestHeight) p.Measure(358, kBase, 358, kCrest, "h");
}

void DrawFoundation(Picture& p, int foundation) {
  if (foundation == 0) {
    p.Hatch(5, 365, kBase);
    return;
  }
  p.Colour(kGround);
  p.Line(5, kBase, 365, kBase);
  p.Hatch(5, 365, 18);
  p.Measure(345, 18, 345, kBase, "T");
  p.Symbol(60, 30, "k0");
}

void DrawSteady(Picture& p, const Case& c) {
  DrawFoundation(p, c.foundation);
  DrawLevee(p);
  const float h1 = 120, h2 = 64;
  p.Water(5, UpSlopeX(h1), h1);
  p.Measure(14, kBase, 14, h1, "H1");
  // Where the seepage leaves: the slope above the tail water, the pad's
  // upstream end or the prism's face.
  float exitX = DownSlopeX(82), exitY = 82;
  if (c.drain == 1) {
    p.Colour(kOutline);
    p.Path({{250, kBase}, {250, kBase + 5}, {DownSlopeX(kBase + 5), kBase + 5}});
    p.Measure(250, kBase - 7, kDownToe, kBase - 7, "L0");
    exitX = 250, exitY = kBase + 5;
  } else if (c.drain == 2) {
    p.Colour(kOutline);
    p.Path({{280, kBase}, {298, 78}, {312, 78}, {345, kBase}});
    p.Symbol(262, 66, "1:m3");
    exitX = 291, exitY = 67;
  }
  // The wall that holds the water back, and the line's drop across it.
  std::vector<std::pair<float, float>> line = {{UpSlopeX(h1), h1}};
  if (c.levee == 1) {
    p.Colour(kOutline);
    p.Path({{160, kBase}, {166, kCrest}, {174, kCrest}, {180, kBase}});
    p.Measure(kCrestLeft, kCrest + 17, 166, kCrest + 17, "B0");
    p.Measure(166, kCrest + 28, 174, kCrest + 28, "B1");
    p.Measure(160, kBase + 6, 180, kBase + 6, "B2");
    p.Symbol(182, 112, "k'");
    line = {{UpSlopeX(h1), h1}, {163, h1 - 1}, {177, 96}};
  } else if (c.levee == 2) {
    p.Colour(kOutline);
    p.Path({{kUpToe + 28, kBase}, {kCrestLeft + 10, kCrest}});
    p.Measure(kCrestLeft, kCrest + 17, kCrestLeft + 10, kCrest + 17, "B1");
    p.Measure(kUpToe, kBase + 6, kUpToe + 28, kBase + 6, "B2");
    p.Symbol(UpSlopeX(70) + 4, 62, "k'");
    line = {{UpSlopeX(h1), h1}, {UpSlopeX(h1) + 11, 100}};
  } else {
    p.Measure(UpSlopeX(h1) - 30, h1 + 5, UpSlopeX(h1), h1 + 5, "ΔL");
  }
  // The phreatic line: a parabola down to the exit.
  const auto [sx, sy] = line.back();
  for (int i = 1; i <= 8; ++i) {
    const float t = i / 8.0f;
    line.push_back({sx + t * (exitX - sx), exitY + (sy - exitY) * std::sqrt(1 - t)});
  }
  p.Colour(kSeepage);
  for (size_t i = 1; i < line.size(); ++i) p.Line(line[i - 1].first, line[i - 1].second, line[i].first, line[i].second);
  // The height at which the line leaves the levee.
  p.Measure(exitX - 8, kBase, exitX - 8, exitY, "h0");
  p.Measure(kUpToe, 36, exitX, 36, "L");
  if (c.drain != 1) {
    const float tail = c.drain == 2 ? 300 : DownSlopeX(h2);
    p.Water(tail, 365, h2);
    p.Measure(364, kBase, 364, h2, "H2");
    if (c.drain == 0) {
      p.Symbol(UpSlopeX(h1) - 9, h1 - 11, "A");
      p.Symbol(exitX + 3, exitY + 2, "B");
      p.Symbol(tail + 3, h2 + 2, "C");
    }
  }
}

void DrawTwoLayer(Picture& p, int kind) {
  DrawLevee(p, false);
  const float h1 = 120, h2 = 62, weakBottom = 34;
  p.Water(5, UpSlopeX(h1), h1);
  p.Measure(14, kBase, 14, h1, "H1");
  p.Colour(kGround);
  p.Hatch(5, 365, 10);
  if (kind == 0) {
    p.Line(5, weakBottom, 365, weakBottom);
    p.Symbol(330, 40, "T1 k1");
    p.Symbol(330, 18, "T0 k0");
    p.Measure(5, 26, UpSlopeX(kBase), 26, "L1");
    p.Symbol(kUpToe - 4, kBase + 3, "B");
    p.Symbol(kDownToe - 4, kBase + 3, "C");
    p.Symbol(352, kBase + 3, "D");
    p.Arrow(336, 44, 360, 44);
    p.Symbol(352, 30, "∞");
    return;
  }
  if (kind == 1) {
    p.Path({{40, kBase}, {40, weakBottom}, {300, weakBottom}, {300, kBase}});
    p.Symbol(150, 40, "T1 k1");
    p.Symbol(300, 18, "T0 k0");
    p.Measure(40, 26, 170, 26, "L1");
    p.Measure(170, 26, 300, 26, "L2");
    p.Water(DownSlopeX(h2), 365, h2);
    p.Measure(364, kBase, 364, h2, "H2");
    return;
  }
  // Segments of their own thickness and permeability.
  p.Path({{40, kBase}, {40, 40}, {140, 40}, {140, 32}, {240, 32}, {240, 42}, {320, 42}, {320, kBase}});
  p.Symbol(70, 42, "t1 k1");
  p.Symbol(170, 36, "t2 k2");
  p.Symbol(262, 43, "tn kn");
  p.Measure(40, 24, 140, 24, "L1");
  p.Measure(140, 24, 240, 24, "L2");
  p.Measure(240, 24, 320, 24, "Ln");
  p.Symbol(300, 14, "T0 k0");
}

}  // namespace

void DrawLeveePicture(CBase_SGT& d, int picture) {
  Picture p(d);
  p.Frame();
  p.Caption(LeveePictureCaption(picture));
  Case c;
  if (SteadyCase(picture, c)) {
    DrawSteady(p, c);
    return;
  }
  switch (picture) {
    case 228: {
      // The water rises on a dry levee: the wetted front runs in from the slope.
      p.Hatch(5, 365, kBase);
      DrawLevee(p);
      p.Water(5, UpSlopeX(120), 120);
      p.Measure(14, kBase, 14, 120, "H1");
      p.Arrow(60, 124, 60, 140);
      p.Colour(kSeepage);
      p.Path({{UpSlopeX(120), 120}, {150, 106}, {190, 84}, {225, kBase}});
      p.Symbol(240, 110, "n  Sw");
      return;
    }
    case 229: {
      // The water falls: the line inside still stands high and runs out to the lowered level.
      p.Hatch(5, 365, kBase);
      DrawLevee(p, false);
      p.Water(5, UpSlopeX(120), 120);
      p.Water(5, UpSlopeX(75), 75);
      p.Measure(14, kBase, 14, 120, "H1");
      p.Measure(30, kBase, 30, 75, "H2");
      p.Arrow(60, 116, 60, 82);
      p.Colour(kSeepage);
      p.Path({{UpSlopeX(75), 75}, {120, 96}, {170, 112}, {230, 104}, {DownSlopeX(70), 70}});
      return;
    }
    case 230:
    case 231:
    case 232: DrawTwoLayer(p, picture - 230); return;
    default: {
      p.Hatch(5, 365, kBase);
      DrawLevee(p, false);
      p.Water(5, UpSlopeX(120), 120);
      p.Water(DownSlopeX(64), 365, 64);
      p.Symbol(20, 126, "上游水位 H1");
      p.Symbol(290, 70, "下游水位 H2");
      return;
    }
  }
}

}  // namespace porflow_gui
