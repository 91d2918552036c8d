// The explanatory pictures of the finite-element pages: how the slope line is
// entered from the origin, how nodes and regions are numbered, and the colours
// that the sketch gives the kinds of face and point conditions.
#include <string>

#include "dialogs/PorflowDialogs.h"
#include "framework/schematic.h"

namespace porflow_gui {

namespace {

// Drawing colour numbers, as the sketch draws the same things.
constexpr int kOutline = 7, kWater = 5, kExtra = 5, kSlopeNode = 1, kHead = 5, kFlow = 3, kSeep = 1, kAxis = 8;

SchematicStyle PageStyle(float width, float height) {
  SchematicStyle s;
  s.width = width;
  s.height = height;
  s.text = 9;
  s.outline = kOutline;
  s.symbol = kOutline;
  s.ground = kAxis;
  return s;
}

// A slope line from the origin, its segments numbered, and two water levels (picture 137).
void SlopeLine(CSchematicPen& p) {
  p.Colour(kAxis);
  p.Line(20, 20, 280, 20);
  p.Line(20, 20, 20, 115);
  p.Text(282, 16, "X");
  p.Text(14, 118, "Y");
  p.Colour(kOutline);
  p.Text(8, 8, "原点");
  const std::pair<float, float> line[] = {{20, 20}, {60, 20}, {110, 55}, {140, 55}, {200, 100}, {270, 100}};
  for (int i = 0; i + 1 < 6; ++i) {
    p.Line(line[i].first, line[i].second, line[i + 1].first, line[i + 1].second);
    const std::string name = "第" + std::to_string(i + 1) + "段";
    const float mx = (line[i].first + line[i + 1].first) / 2, my = (line[i].second + line[i + 1].second) / 2;
    p.Text(mx - 14, my + 4, name.c_str(), 8);
  }
  p.Colour(kWater);
  p.Line(20, 40, 88, 40);
  p.Line(160, 70, 280, 70);
}

// Additional nodes in blue with positive numbers, slope-line nodes in red with 0
// and negative numbers, the origin and a region between them (picture 136).
void NodesAndRegion(CSchematicPen& p) {
  const std::pair<float, float> slope[] = {{20, 95}, {90, 95}, {150, 50}, {250, 50}};
  const std::pair<float, float> extra[] = {{20, 20}, {90, 20}, {150, 20}, {250, 20}};
  p.Colour(kOutline);
  for (int i = 0; i + 1 < 4; ++i) p.Line(slope[i].first, slope[i].second, slope[i + 1].first, slope[i + 1].second);
  p.Path({{20, 95}, {20, 20}, {250, 20}, {250, 50}});
  p.Line(90, 95, 90, 20);
  p.Line(150, 50, 150, 20);
  p.Text(36, 52, "区域");
  p.Text(8, 106, "原点");
  for (int i = 0; i < 4; ++i) {
    p.Colour(kSlopeNode);
    p.Circle(slope[i].first, slope[i].second, 4);
    p.Text(slope[i].first + 5, slope[i].second + 5, std::to_string(-i).c_str(), 8);
    p.Colour(kExtra);
    p.Circle(extra[i].first, extra[i].second, 4);
    p.Text(extra[i].first + 5, extra[i].second + 5, std::to_string(i + 1).c_str(), 8);
  }
  p.Colour(kExtra);
  p.Circle(180, 112, 4);
  p.Text(188, 108, "附加节点", 8);
  p.Colour(kSlopeNode);
  p.Circle(180, 98, 4);
  p.Text(188, 94, "坡面线节点", 8);
}

// The legend of the boundary kinds as the sketch colours them (pictures 254 and 255).
void Legend(CSchematicPen& p, bool faces) {
  const struct {
    int colour;
    const char* name;
  } rows[] = {{kHead, "已知水头"}, {kFlow, "已知流量"}, {kSeep, faces ? "浸出面" : "浸出点"}};
  float y = 52;
  for (const auto& r : rows) {
    p.Colour(r.colour);
    if (faces) p.Line(6, y + 4, 30, y + 4);
    else p.Circle(18, y + 4, 4);
    p.Text(36, y, r.name);
    y -= 22;
  }
}

}  // namespace

void DrawFemPagePicture(CBase_SGT& d, int picture) {
  d.SetCurStyle("HZ");
  if (picture == 137 || picture == 136) {
    CSchematicPen p(d, PageStyle(300, 125));
    if (picture == 137) SlopeLine(p);
    else NodesAndRegion(p);
    return;
  }
  if (picture == 254 || picture == 255) {
    CSchematicPen p(d, PageStyle(110, 70));
    Legend(p, picture == 254);
  }
}

}  // namespace porflow_gui
