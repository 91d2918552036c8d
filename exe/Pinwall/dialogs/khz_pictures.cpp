// The explanatory pictures, drawn as schematic figures in drawing units (mm).
#include "dialogs/KhzPictures.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include <QString>
#include <QWidget>

#include "dialogs/HuaPoDlg.h"
#include "drawkit3d/gui/dxf_render.h"

namespace khz_pictures {

namespace {

// The figures place text with literal offsets, so a new text height changes TextWidth, and with it
// the centred labels and the elevation shoulder, but moves nothing else out of the way.
constexpr float kText = 300;
// The pen colour is state on the canvas. Slip, Water and Load switch to their own colour and go
// back to kSoilColor before returning, so what a caller draws next comes out in the soil colour. A
// new helper that skips the last step recolours whatever follows it.
constexpr int kSoilColor = 7, kSlipColor = 1, kWaterColor = 5, kLoadColor = 3;

void Text(CBase_SGT& c, float x, float y, const char* s) { c.Draw_Text(x, y, kText, 0, s); }

// The drawn width of a text of kText height, for centring it in a cell.
float TextWidth(const char* s) {
  float w = 0;
  // The bytes are read as unsigned because a plain char may be signed, and then the test against
  // 0x80 would never hold. The text must be UTF-8: a lead byte counts as one full-height
  // character, an ASCII byte as 0.6 of it. "frbk值(kPa)" has nine ASCII characters and one wide
  // one: (9 * 180 + 300) * 0.75 = 1440.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
    if ((*p & 0xC0) == 0x80) continue;  // continuation byte
    w += *p >= 0x80 ? kText : kText * 0.6f;
  }
  return w * 0.75f;
}

void Polyline(CBase_SGT& c, std::initializer_list<float> xy, int closed = 0) {
  std::vector<float> xs, ys;
  // The flat list is read as x, y pairs. The second test stops before a lone last value, which is
  // dropped rather than paired with memory past the end.
  for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2) xs.push_back(*it), ys.push_back(*(it + 1));
  c.Draw_Pline(int(xs.size()), xs.data(), ys.data(), 0, closed);
}

// A ground line from left to right with the soil hatched under it.
void Ground(CBase_SGT& c, std::initializer_list<float> xy) {
  c.SetCurColor(kSoilColor);
  // Stepping by two values while reading four makes neighbouring stretches share a point, so the
  // five points of the landslide give four hatched stretches.
  for (auto it = xy.begin(); it + 3 < xy.end(); it += 2) c.Draw_TuMianXian(*it, *(it + 1), *(it + 2), *(it + 3), 250, 1);
}

void Slip(CBase_SGT& c, std::initializer_list<float> xy, float tx, float ty) {
  c.SetCurColor(kSlipColor);
  Polyline(c, xy);
  Text(c, tx, ty, "滑动面");
  c.SetCurColor(kSoilColor);
}

// The water table with its mark; the name beside the mark.
void Water(CBase_SGT& c, float x1, float x2, float y) {
  c.SetCurColor(kWaterColor);
  c.Draw_Line(x1, y, x2, y);
  // The mark stands at 30% of the line from x1, its tip on the water line: from -8000 to 0 it
  // falls at -5600 and the name starts at -5300.
  const float xm = x1 + (x2 - x1) * 0.3f;
  Polyline(c, {xm, y, xm - 180, y + 300, xm + 180, y + 300}, 1);
  Text(c, xm + 300, y + 80, "地下水位");
  c.SetCurColor(kSoilColor);
}

// A load spread over a face from yTop to yBottom, q the intensities drawn as
// lengths; it pushes towards +x from the left (dir 1) or towards -x from the right.
void Load(CBase_SGT& c, float face, float yTop, float yBottom, float qTop, float qBottom, int dir) {
  c.SetCurColor(kLoadColor);
  // The load is drawn on the side it comes from, opposite to its push. With dir 1, face 0 and
  // intensities 1200 and 2600, the outer corners lie at -1200 and -2600.
  const float s = dir > 0 ? -1.0f : 1.0f;
  Polyline(c, {face, yTop, face + s * qTop, yTop, face + s * qBottom, yBottom, face, yBottom});
  for (int i = 0; i <= 4; ++i) {
    // The arrows sit at about 0.09, 0.27, 0.45, 0.64 and 0.82 of the height, which keeps them off
    // the top and bottom edges of the outline.
    const float t = (i + 0.5f) / 5.5f;
    const float y = yTop + (yBottom - yTop) * t, q = qTop + (qBottom - qTop) * t;
    // A shaft of 150 or less has no room for its arrowhead and is left out. For a load growing
    // from 0 to 1400 the first arrow would be about 127 long and is skipped; the second, about
    // 382, is drawn.
    if (q > 150) c.DrawLineArrow(face + s * q, y, face, y);
  }
  c.SetCurColor(kSoilColor);
}

void Dim(CBase_SGT& c, float x1, float y1, float x2, float y2, const char* text, int side = 1) {
  c.Draw_Dim_Points(x1, y1, x2, y2, text, side, 1);
}

// An elevation mark with its name on the shoulder.
void Elevation(CBase_SGT& c, float x, float y, const char* name) {
  Polyline(c, {x, y, x - 180, y + 300, x + 180, y + 300}, 1);
  // The shoulder is 200 longer than the estimated text, and the text starts 100 after it, so the
  // line reaches past the name by 100 at both ends.
  c.Draw_Line(x + 180, y + 300, x + 180 + TextWidth(name) + 200, y + 300);
  Text(c, x + 280, y + 400, name);
}

// ---- the landslide: it slides to the left, its front edge at abscissa 0 ----------------

void Landslide(CBase_SGT& c) {
  // Ground and slip surface share the abscissas in gx and meet at both ends, (0, 0) and (18000,
  // 7200). The Ground call below spells out the same points as literals, so a changed vertex has
  // to be changed in both places.
  const float gx[] = {0, 5000, 10000, 15000, 18000}, gy[] = {0, 1500, 4000, 6500, 7200};
  const float sy[] = {0, -1500, -1000, 2000, 7200};
  Ground(c, {0, 0, 5000, 1500, 10000, 4000, 15000, 6500, 18000, 7200});
  c.SetCurColor(kSlipColor);
  c.Draw_Lines(5, gx, sy);
  c.SetCurColor(kSoilColor);
  Text(c, 9000, -2000, "滑动面");
  // Dividers stand at the inner vertices alone, since at the two ends the sliding body has no
  // thickness.
  for (int i = 1; i < 4; ++i) c.Draw_Line(gx[i], sy[i], gx[i], gy[i]);
  const char* const names[] = {"1", "2", "3", "4"};
  // The number goes to the mean of the slice's four corners, shifted left by about half a digit.
  // For the second slice that is x = 7500 - 100 = 7400 and y = (1500 + 4000 - 1500 - 1000) / 4 =
  // 750.
  for (int i = 0; i < 4; ++i) Text(c, (gx[i] + gx[i + 1]) / 2 - 100, (gy[i] + gy[i + 1] + sy[i] + sy[i + 1]) / 4, names[i]);
  c.SetCurColor(kLoadColor);
  for (int i = 1; i < 4; ++i) {
    // The arrow starts at mid-height of the divider, 1200 to its right, and ends on it 400 lower,
    // so it points down the slide. At the divider at 10000 it runs from (11200, 1500) to (10000,
    // 1100).
    const float y = (gy[i] + sy[i]) / 2 - 400;
    c.DrawLineArrow(gx[i] + 1200, y + 400, gx[i], y);
  }
  c.DrawLineArrow(10000, 9000, 5000, 9000);
  Text(c, 6000, 9300, "滑动方向");
  c.SetCurColor(kSoilColor);
  Text(c, 0, -3200, "每段滑面为一个条块，剩余下滑力自后缘向前缘传递");
}

void LandslideGround(CBase_SGT& c) {
  // These are the same ground vertices as in Landslide, so that the two pictures show one slope.
  const float gx[] = {0, 5000, 10000, 15000, 18000}, gy[] = {0, 1500, 4000, 6500, 7200};
  Ground(c, {0, 0, 5000, 1500, 10000, 4000, 15000, 6500, 18000, 7200});
  const char* const names[] = {"0", "1", "2", "3", "4"};
  for (int i = 0; i < 5; ++i) {
    c.Draw_Circle(gx[i], gy[i], 120);
    Text(c, gx[i] - 150, gy[i] + 300, names[i]);
  }
  // An added force on the third segment, its place measured along the segment.
  const float t = 0.4f, fx = gx[2] + (gx[3] - gx[2]) * t, fy = gy[2] + (gy[3] - gy[2]) * t;
  // With t = 0.4 the force meets the slope at (12000, 5000). The dimension runs along the slope
  // from vertex 2 to that point, not horizontally, because the distance is entered that way.
  c.Draw_Dim_Points(gx[2], gy[2], fx, fy, "定位距离", 1, 1);
  c.SetCurColor(kLoadColor);
  c.DrawLineArrow(fx, fy + 2500, fx, fy);
  Text(c, fx + 200, fy + 2000, "附加力");
  c.SetCurColor(kSoilColor);
  // This arrow points towards growing abscissas, the order in which the slope is entered and the
  // reverse of the sliding direction in Landslide.
  c.DrawLineArrow(0, -1500, 4000, -1500);
  Text(c, 0, -2200, "横坐标0：滑坡前缘");
  Text(c, 0, -2900, "坡面线自前缘向后缘逐段输入");
}

// ---- the pile seen from the side: the slope behind it to the left -------------------

constexpr float kPileTop = 0, kPileFoot = -14000, kPileWidth = 1000, kSlipAtPile = -6000;

// PileBody and PileThrust both start from this scene. The slip surface meets the back face of the
// pile at kSlipAtPile and the front face at -6300; the load drawn on the front face repeats -6300
// as a literal and must follow any change here.
void PileScene(CBase_SGT& c) {
  c.SetCurColor(kSoilColor);
  c.Draw_Rect_LB(kPileWidth, kPileTop - kPileFoot, 0, kPileFoot, 0, 40);
  Ground(c, {-8000, 3500, 0, kPileTop});
  Ground(c, {kPileWidth, -500, 4000, -1000, 9000, -3000});
  Slip(c, {-8000, -3000, 0, kSlipAtPile, kPileWidth, -6300, 4000, -6900, 9000, -8000}, 5500, -6900);
}

void PileBody(CBase_SGT& c) {
  PileScene(c);
  // The layer lines are drawn in front of the pile and below the slip surface, since the layers
  // entered are those of the embedded length.
  for (float y : {-9000.0f, -11500.0f}) c.Draw_Line(kPileWidth, y, 3500, y);
  Text(c, 1600, -7800, "土层1");
  Text(c, 1600, -10400, "土层2");
  Text(c, 1600, -12900, "土层3");
  Dim(c, -3000, kPileTop, -3000, kPileFoot, "桩总长L", 0);
  Dim(c, -1500, kSlipAtPile, -1500, kPileFoot, "嵌入段长度", 0);
  Dim(c, 2600, -800, 2600, -6550, "桩前滑动土层厚", 1);
  Text(c, 4200, -10200, "嵌入段地基系数：");
  Text(c, 4200, -10800, "M法、C法或K法");
  Text(c, 4200, -11400, "A、A1：初始弹性系数");
}

// With resistance the picture is the one for the plain pile and shows the load on the front face;
// without it the picture serves the pile-plate wall and shows the embedded length instead. Draw
// makes this choice.
void PileThrust(CBase_SGT& c, bool resistance) {
  PileScene(c);
  Elevation(c, kPileWidth * 0.5f, kPileTop, "桩顶标高");
  Water(c, -8000, 0, -2500);
  // The intensities 1200 and 2600 are drawing lengths for q1 and q2, chosen for the shape of the
  // figure, and are not read from any model.
  Load(c, 0, kPileTop, kSlipAtPile, 1200, 2600, 1);
  Text(c, -4200, -800, "剩余下滑力");
  Text(c, -1800, kPileTop + 200, "q1");
  Text(c, -3200, kSlipAtPile + 300, "q2");
  if (resistance) {
    Load(c, kPileWidth, -500, -6300, 0, 1400, -1);
    Text(c, 2700, -4200, "桩前剩余抗滑力");
    Text(c, -8000, -12500, "矩形、三角形或梯形分布");
  } else {
    Dim(c, -1500, kSlipAtPile, -1500, kPileFoot, "嵌入段长度", 0);
  }
}

// ---- the walls: the slope behind to the left, the toe to the right ----------------

void WallOutline(CBase_SGT& c, bool key) {
  c.SetCurColor(kSoilColor);
  // The key adds four corners to the base line, which falls 450 over 4500 from toe to heel. Its
  // upper corners lie on that slope: -210 at x = 1800 and -270 at x = 1200. If the base is moved,
  // they have to be worked out again.
  if (key)
    Polyline(c, {0, 6000, 1500, 6000, 2700, 1200, 3300, 1200, 3300, 600, 3900, 600, 3900, 0, 1800, -210, 1800, -1100,
                 1200, -1100, 1200, -270, -600, -450},
             1);
  else
    Polyline(c, {0, 6000, 1500, 6000, 2700, 1200, 3300, 1200, 3300, 600, 3900, 600, 3900, 0, -600, -450}, 1);
  // The ground in front starts on the face of the wall: falling from (1500, 6000) to (2700, 1200),
  // the face is at x = 2500 where the height is 2000.
  Ground(c, {2500, 2000, 9000, 2000});
}

// The dimensions repeat the step corners of WallOutline, which are the same with and without the
// key; b1 and h1 belong to the lower, outer step.
void WallSteps(CBase_SGT& c) {
  Dim(c, 2700, 2600, 3300, 2600, "b2");
  Dim(c, 3300, 2600, 3900, 2600, "b1");
  Dim(c, 4400, 1200, 4400, 600, "h2", 0);
  Dim(c, 4400, 600, 4400, 0, "h1", 0);
  Text(c, 300, 6200, "墙顶");
  Text(c, 2300, 4000, "面坡");
}

void Anchor(CBase_SGT& c) {
  c.Draw_Line(800, 6000, 800, -2000);
  c.Draw_Line(800, -2000, 800, -4500, 120);
  c.Draw_Rect_C(500, 200, 800, 6100);
  // The distance is measured from the back edge of the wall's top, at x = 0, to the rod.
  Dim(c, 0, 6900, 800, 6900, "定位距离");
  Text(c, 1100, -3500, "垂直预应力锚杆");
}

// The thrust on the wall's back, at its angle to the horizontal.
void WallThrust(CBase_SGT& c, bool slope) {
  if (slope) {
    Ground(c, {-9000, 8000, -3000, 7500, 0, 6000});
    Text(c, -8000, 8400, "坡面线");
  }
  // The water line stops at -350 because the leaning back of the wall stands at about -326 at this
  // height.
  Water(c, -9000, -350, 2500);
  const float angle = 15, tip = -400, y = 1600, run = 4000;
  // The arrow drops by run * tan(15°), about 1072, from (-4400, 2672) to its tip at (-400, 1600).
  const float start = tip - run, rise = run * std::tan(angle * 3.14159265f / 180);
  c.SetCurColor(kLoadColor);
  c.DrawLineArrow(start, y + rise, tip, y);
  c.Draw_Line(tip, y, start, y);
  // Angles are counted from the +x direction. Seen from the tip, the horizontal line lies at 180
  // degrees and the arrow's shaft at 165, so the arc spans the 15 degrees between them.
  c.Draw_DimJiaoDu(tip, y, 180 - angle, 180, "α", kText);
  Text(c, start - 600, y + rise + 250, "剩余下滑力E");
  c.SetCurColor(kSoilColor);
}

void GravityBody(CBase_SGT& c) {
  WallOutline(c, true);
  WallSteps(c);
  // BT, HT and BT1 measure the key that WallOutline draws when its flag is true, so these
  // dimensions belong to this wall and are absent from AnchoredBody.
  Dim(c, 1200, -1400, 1800, -1400, "BT");
  Dim(c, 900, -270, 900, -1100, "HT", 0);
  Dim(c, 1800, -1800, 3900, -1800, "BT1");
  Text(c, 2200, -700, "墙底");
  c.SetCurColor(kLoadColor);
  c.DrawLineArrow(-3500, 2000, -400, 2000);
  Text(c, -3800, 2250, "剩余下滑力");
  c.SetCurColor(kSoilColor);
}

void AnchoredBody(CBase_SGT& c) {
  WallOutline(c, false);
  WallSteps(c);
  Anchor(c);
  Text(c, 2200, -700, "墙底");
  c.SetCurColor(kLoadColor);
  c.DrawLineArrow(-3500, 2000, -400, 2000);
  Text(c, -3800, 2250, "剩余下滑力");
  c.SetCurColor(kSoilColor);
}

// ---- the pile-plate wall seen from the front: two piles, the plates between ---------

void PlateBody(CBase_SGT& c) {
  c.SetCurColor(kSoilColor);
  for (float x : {0.0f, 6000.0f}) c.Draw_Rect_LB(1500, 14000, x, -8000, 0, 40);
  // The joints at 1000 to 5000, the top edge at 6000 and the ground at 0 bound six rows of plates
  // between the piles.
  for (int i = 1; i < 6; ++i) c.Draw_Line(1500, 1000.0f * i, 6000, 1000.0f * i);
  c.Draw_Line(1500, 6000, 6000, 6000);
  const char* const kinds[] = {"第一类挡土板", "第二类挡土板", "第三类挡土板"};
  // The labels are centred on 3750, the middle of the opening from 1500 to 6000. A name of six
  // characters is taken as 1350 wide and starts at 3075.
  for (int k = 0; k < 3; ++k) Text(c, 3750 - TextWidth(kinds[k]) / 2, 4850.0f - 2000.0f * k, kinds[k]);
  // The ground comes in three stretches, and the layer lines below likewise, so that nothing is
  // drawn across the two piles.
  Ground(c, {-2000, 0, 0, 0});
  Ground(c, {1500, 0, 6000, 0});
  Ground(c, {7500, 0, 9000, 0});
  for (float y : {-3000.0f, -5500.0f}) {
    c.Draw_Line(-2000, y, 0, y);
    c.Draw_Line(1500, y, 6000, y);
    c.Draw_Line(7500, y, 9000, y);
  }
  Text(c, 3000, -1600, "土层1");
  Text(c, 3000, -4400, "土层2");
  Text(c, 3000, -6900, "土层3");
  Dim(c, 10500, 6000, 10500, -8000, "桩总长L", 0);
  Dim(c, 9300, 0, 9300, -8000, "嵌入段长度", 0);
  Text(c, -2000, -9200, "A、A1：地基系数的初始值");
}

// ---- the bond-strength tables --------------------------------------------------------

// A table of texts; an empty first cell continues the group above (no line between).
void Table(CBase_SGT& c, const char* title, const std::vector<float>& widths,
           const std::vector<std::vector<const char*>>& rows) {
  const float h = 700;
  float total = 0;
  for (float w : widths) total += w;
  Text(c, total / 2 - TextWidth(title) / 2, h * 0.6f, title);
  // Rows run downwards from y = 0, with the title above it, so the bottom is negative and its
  // negation is the height of the frame: six rows give -4200.
  const float bottom = -h * float(rows.size());
  c.Draw_Rect_LB(total, -bottom, 0, bottom, 0, 30);
  for (size_t r = 0; r < rows.size(); ++r) {
    const float top = -h * float(r);
    float x = 0;
    // A row shorter than the list of widths ends early, and cells beyond the widths are ignored.
    for (size_t k = 0; k < widths.size() && k < rows[r].size(); ++k) {
      const char* s = rows[r][k];
      if (k > 0) c.Draw_Line(x, top, x, top - h);
      const bool continues = k == 0 && !*s;
      // The line is left out in the first column alone. In SoilBond the three rows after the first
      // clay row have an empty first cell, so the name stands in one box four rows high while the
      // other columns keep their lines.
      if (r > 0 && !continues) c.Draw_Line(x, top, x + widths[k], top);
      Text(c, x + widths[k] / 2 - TextWidth(s) / 2, top - h * 0.7f, s);
      x += widths[k];
    }
  }
}

void RockBond(CBase_SGT& c) {
  Table(c, "岩石与锚固体极限粘结强度标准值", {3000, 3600},
        {{"岩石类别", "frbk值(kPa)"},
         {"极软岩", "270~360"},
         {"软岩", "360~760"},
         {"较软岩", "760~1200"},
         {"较硬岩", "1200~1800"},
         {"坚硬岩", "1800~2600"}});
}

void SoilBond(CBase_SGT& c) {
  Table(c, "土体与锚固体极限粘结强度标准值", {2400, 3000, 2800},
        {{"土体类别", "土的状态或密实度", "frbk值(kPa)"},
         {"黏性土", "坚硬", "65~100"},
         {"", "硬塑", "50~65"},
         {"", "可塑", "40~50"},
         {"", "软塑", "20~40"},
         {"砂土", "松散", "30~50"},
         {"", "稍密", "50~70"},
         {"", "中密", "70~105"},
         {"", "密实", "105~140"},
         {"碎石土", "稍密", "60~90"},
         {"", "中密", "80~110"},
         {"", "密实", "110~150"}});
}

}  // namespace

// The wall's back as a vertical line of height H, the seismic action drawn as
// arrows onto it: all alike (φiw = 1) or growing from b at the foot to a at the top.
void SeismicFigure(CBase_SGT& c, bool trapezoid) {
  constexpr float kH = 6000, kTop = 3000;
  // A foot as wide as the top makes the outline a rectangle; 1000 against 3000 makes it narrow
  // towards the foot.
  const float kFoot = trapezoid ? 1000.0f : 3000.0f;
  c.SetCurColor(kSoilColor);
  c.Draw_Line(0, 0, 0, kH);
  c.Draw_Line(-300, 0, 300, 0);
  c.SetCurColor(kLoadColor);
  Polyline(c, {0, 0, -kFoot, 0, -kTop, kH, 0, kH});
  for (int i = 0; i <= 5; ++i) {
    // Six arrows run from foot to top, both edges included, with lengths taken along the sloping
    // outline: for the trapezoid, i = 2 gives y = 2400 and w = 1800.
    const float y = kH * float(i) / 5.0f, w = kFoot + (kTop - kFoot) * float(i) / 5.0f;
    c.Draw_Line(-w, y, -150, y);
    Polyline(c, {-150, y, -450, y + 120, -450, y - 120}, 1);
  }
  c.SetCurColor(kSoilColor);
  Text(c, trapezoid ? -kTop - 200 : -kTop + 600, kH + 250, trapezoid ? "a" : "φiw=1");
  if (trapezoid) Text(c, -kFoot - 200, -600, "b");
}

// The result tells whether the number is known: an unknown one returns 0 and leaves the canvas as
// it came. A new picture needs a case here and one in Caption.
int Draw(int picture, CBase_SGT& c) {
  switch (picture) {
    case kLandslide: Landslide(c); break;
    case kLandslideGround: LandslideGround(c); break;
    case kPileBody: PileBody(c); break;
    case kPileThrust: PileThrust(c, true); break;
    case kGravityBody: GravityBody(c); break;
    case kGravitySlope: WallOutline(c, true), WallThrust(c, true); break;
    case kAnchoredBody: AnchoredBody(c); break;
    case kAnchoredThrust: WallOutline(c, false), Anchor(c), WallThrust(c, false); break;
    case kPlateBody: PlateBody(c); break;
    case kPlateThrust: PileThrust(c, false); break;
    case kRockBond: RockBond(c); break;
    case kSoilBond: SoilBond(c); break;
    case kSeismicUniform: SeismicFigure(c, false); break;
    case kSeismicTrapezoid: SeismicFigure(c, true); break;
    default: return 0;
  }
  return 1;
}

QImage Image(int picture, QSize size) {
  CBase_SGT canvas;
  NewCalcDrawing(canvas);
  // An unknown picture gives a null QImage, which a caller can tell by isNull().
  if (!Draw(picture, canvas)) return QImage();
  return DxfToImage(canvas, size);
}

// The texts are literals, so the pointer stays valid and needs no freeing. An unknown number gives
// an empty string rather than null, so the result can go straight into QString::fromUtf8.
const char* Caption(int picture) {
  switch (picture) {
    case kSeismicUniform: return "水平地震作用沿墙高均匀分布，φiw = 1。";
    case kSeismicTrapezoid: return "水平地震作用沿墙高呈倒梯形分布，墙顶系数a，墙底系数b。";
    case kLandslide: return "滑体向左（横坐标减小方向）滑动；滑面每段为一个条块，自后缘向前缘传递剩余下滑力。";
    case kLandslideGround: return "坡面线自滑坡前缘（左端，横坐标0）向后缘逐段输入；附加力的定位距离沿该段坡面量取。";
    case kPileBody: return "桩总长L、桩前滑动土层厚、嵌入段长度及各土层参数；嵌入段地基系数按M法、C法或K法，A、A1为初始弹性系数。";
    case kPileThrust: return "桩顶标高、地下水位、滑动面；桩后剩余下滑力与桩前剩余抗滑力按矩形、三角形或梯形(q1/q2)分布于滑面以上桩身。";
    case kGravityBody: return "墙顶、面坡、墙底，墙趾台阶b1、h1、b2、h2，防滑凸榫BT1、BT、HT，墙后的剩余下滑力。";
    case kGravitySlope: return "墙后坡面线、剩余下滑力及其与水平面的夹角、地下水位。";
    case kAnchoredBody: return "墙顶宽、面坡、墙高、墙趾及墙底，垂直预应力锚杆及其定位距离，剩余下滑力，墙趾台阶b1、h1、b2、h2。";
    case kAnchoredThrust: return "剩余下滑力作用于墙背，地下水位，推力与水平面夹角。";
    case kPlateBody: return "桩与第一、二、三类挡土板，桩总长、嵌入段长度及各土层，地基系数的初始值A、A1。";
    case kPlateThrust: return "桩顶标高、地下水位、滑动面、嵌入段长度；剩余下滑力自桩顶q1至滑面q2分布。";
    case kRockBond: return "岩石与锚固体极限粘结强度标准值(kPa)，按岩石类别。";
    case kSoilBond: return "土体与锚固体极限粘结强度标准值(kPa)，按土体类别及其状态或密实度。";
    default: return "";
  }
}

// The caller's held owns the drawing while the pane works with a plain pointer to it, so held must
// live as long as the pane shows it.
int Show(CDxfWnd& pane, std::unique_ptr<CBase_SGT>& held, int picture) {
  auto canvas = std::make_unique<CBase_SGT>();
  NewCalcDrawing(*canvas);
  const int drawn = Draw(picture, *canvas);
  // The pane keeps pointing at the drawing it shows: the old one goes only after the swap.
  pane.SetDxf(canvas.get());
  held = std::move(canvas);
  // Fitting the view and setting the tip need the window; without one the pane just gets its
  // drawing.
  if (pane.m_hWnd) {
    pane.All();
    pane.m_hWnd->setToolTip(QString::fromUtf8(Caption(picture)));
  }
  // With an unknown number the pane has already changed to a canvas without a figure, and 0
  // reports it.
  return drawn;
}

}  // namespace khz_pictures
