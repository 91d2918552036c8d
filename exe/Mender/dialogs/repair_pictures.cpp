/*
 * Draws small schematic DXF drawings of a slope with its slip line, water line and repair works,
 * and renders one as an image on request. A picture id selects a drawing function; a fresh drawing
 * is then set up with text and dimension sizes, and the function adds its lines and labels. The
 * pictures share one geometry held in constant point lists, and the small helpers draw from it, so
 * moving a point moves it in each picture that uses it. The helpers leave their colour set, so a
 * page sets its own colour before drawing something itself.
 */
#include "dialogs/RepairPictures.h"

#include <cmath>

#include "drawkit3d/gui/dxf_render.h"

namespace repair_pictures {

namespace {

constexpr float kH = 9.0f;  // text height of the pictures' names
constexpr float kPi = 3.14159265f;

// One schematic slope for every page; the slip line starts at the origin O.
constexpr int kSlopeN = 4, kSlipN = 5, kWaterN = 4;
// The x values must rise strictly, because At divides by their differences.
const float kSlopeX[kSlopeN] = {0, 70, 180, 300}, kSlopeY[kSlopeN] = {30, 30, 120, 130};
const float kSlipX[kSlipN] = {40, 90, 160, 220, 250}, kSlipY[kSlipN] = {30, 12, 40, 95, 130};
const float kWaterX[kWaterN] = {0, 120, 220, 300}, kWaterY[kWaterN] = {34, 45, 100, 108};

// The height of a polyline at x (its ends outside).
float At(const float* xs, const float* ys, int n, float x) {
  // The first segment ending at or beyond x is interpolated. SlopeAt(130) falls between 70 and 180
  // and gives 30 + 90 * 60 / 110 = 79.09; SlipAt(130) gives 12 + 28 * 40 / 70 = 28.
  for (int i = 0; i + 1 < n; ++i)
    if (x <= xs[i + 1]) return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
  return ys[n - 1];
}
float SlopeAt(float x) { return At(kSlopeX, kSlopeY, kSlopeN, x); }
float SlipAt(float x) { return At(kSlipX, kSlipY, kSlipN, x); }

// Must run before anything is drawn: it creates the drawing, registers the text style ahead of
// writing the tables and only then makes it current. Arrow and gap sizes are fractions of kH, so
// they scale with the text.
void Start(CBase_SGT& d) {
  d.New_MemDxf();
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  d.SetCurStyle("HZ");
  DxfDimStyle& st = d.m_DimStyle;
  st.fTextSize = kH;
  st.fArrowSize = 0.5f * kH;
  st.fArrowWidth = 0.2f * kH;
  st.fExtBeyond = 0.3f * kH;
  st.fExtOffset = 0.3f * kH;
  st.fTextGap = 0.2f * kH;
  st.fTextClear = 0.0f;
  d.m_fTextHeight = kH;
  d.m_fArrowLen = 0.7f * kH;
  d.m_fArrowWidth = 0.3f * kH;
}

// The lines in the colours the DXF import reads them by; a line drawn only
// for orientation is gray.
void Slope(CBase_SGT& d, bool named) {
  d.SetCurColor(named ? "3" : "8");
  d.Draw_Lines(kSlopeN, kSlopeX, kSlopeY);
  if (named) d.Draw_Text(250, 136, kH, 0, "坡面线");
}
void Slip(CBase_SGT& d, bool named) {
  d.SetCurColor(named ? "2" : "8");
  d.Draw_Lines(kSlipN, kSlipX, kSlipY);
  if (named) d.Draw_Text(56, 2, kH, 0, "滑面线");
}
void Water(CBase_SGT& d) {
  d.SetCurColor("5");
  d.Draw_Lines(kWaterN, kWaterX, kWaterY);
  d.Draw_Text(228, 88, kH, 0, "水面线");
}
void Origin(CBase_SGT& d) {
  d.SetCurColor("7");
  d.Draw_Circle(kSlipX[0], kSlipY[0], 2);
  d.Draw_Text(kSlipX[0] - 4, kSlipY[0] + 4, kH, 0, "O");
}
void Name(CBase_SGT& d, float x, float y, const char* text) {
  d.SetCurColor("7");
  d.Draw_Text(x, y, kH, 0, text);
}
// Numbers the n - 1 segments at their midpoints, with dy lifting the digit off the line or, if
// negative, putting it below. Each label is a single character, so at most nine segments can be
// numbered.
void Segments(CBase_SGT& d, const float* xs, const float* ys, int n, float dy) {
  d.SetCurColor("7");
  for (int i = 0; i + 1 < n; ++i) {
    const char text[2] = {static_cast<char>('1' + i), 0};
    d.Draw_Text((xs[i] + xs[i + 1]) / 2, (ys[i] + ys[i + 1]) / 2 + dy, kH, 0, text);
  }
}

// The berm against the toe and the top cut at the crest.
const float kBermX[3] = {30, 45, 88.33f}, kBermY[3] = {30, 45, 45};
// The end points lie on the slope line: at x = 150 it is 30 + 90 * 80 / 110 = 95.45 high, at 225
// it is 123.75. The berm's 88.33 is likewise where the slope reaches height 45. These are fixed
// numbers and must be worked out again if the slope's points change.
const float kCutX[3] = {150, 190, 225}, kCutY[3] = {95.45f, 112, 123.75f};

void Berm(CBase_SGT& d) {
  d.SetCurColor("6");
  const float xs[4] = {kBermX[0], kBermX[1], kBermX[2], kBermX[2]};
  const float ys[4] = {kBermY[0], kBermY[1], kBermY[2], 30};
  d.Draw_Hatch(4, xs, ys, nullptr, nullptr, "ANSI31", 0, 2.0f);
  const float px[4] = {kBermX[0], kBermX[1], kBermX[2], kBermX[0]}, py[4] = {kBermY[0], kBermY[1], kBermY[2], 30};
  d.Draw_Lines(4, px, py);
}

void Cut(CBase_SGT& d) {
  d.SetCurColor("1");
  d.Draw_Lines(3, kCutX, kCutY);
}

// x is the pile's axis, the rectangle reaching 3 to either side, and the head always ends at the
// slope line. Only the foot is chosen by the caller.
void Pile(CBase_SGT& d, float x, float bottom, const char* colour) {
  d.SetCurColor(colour);
  const float top = SlopeAt(x);
  d.Draw_Rect_LB(6, top - bottom, x - 3, bottom);
}

void Control(CBase_SGT& d) {
  Slope(d, true);
  Slip(d, true);
  Water(d);
  Origin(d);
  Berm(d);
  Name(d, 20, 52, "反压码");
  Cut(d);
  Name(d, 150, 128, "刷方");
  Pile(d, 130, 5, "4");
  Name(d, 136, 0, "抗滑桩");
  d.SetCurColor("1");
  // The thrust arrow stops at 126, just short of the pile's left face at 130 - 3 = 127.
  d.DrawLineArrow(95, 55, 126, 55);
  Name(d, 92, 60, "推力");
}

void SlipPage(CBase_SGT& d) {
  Slope(d, false);
  Slip(d, true);
  Water(d);
  Origin(d);
  Segments(d, kSlipX, kSlipY, kSlipN, -11);
  Name(d, 0, 52, "水面线起始点");
  // One segment's projections and its rise.
  d.SetCurColor("7");
  d.Draw_Dim_Points(kSlipX[1], 0, kSlipX[2], 0, "水平投影长", 0, 1);
  d.Draw_Dim_Points(kSlipX[2] + 14, kSlipY[1], kSlipX[2] + 14, kSlipY[2], "竖向投影长", 0, 1);
  // The angle dimension takes degrees, while atan2 gives radians. The second segment rises 28 over
  // 70, which is about 21.8 degrees from the horizontal leg drawn below.
  const float rise = std::atan2(kSlipY[2] - kSlipY[1], kSlipX[2] - kSlipX[1]) * 180.0f / kPi;
  d.Draw_Line(kSlipX[1], kSlipY[1], kSlipX[1] + 40, kSlipY[1]);
  d.Draw_DimJiaoDu(kSlipX[1], kSlipY[1], 0, rise, "仰角", kH);
}

void SlopePage(CBase_SGT& d) {
  Slope(d, true);
  Slip(d, false);
  Origin(d);
  Segments(d, kSlopeX, kSlopeY, kSlopeN, 5);
  d.SetCurColor("7");
  d.Draw_Dim_Points(kSlopeX[0], 18, kSlipX[0], 18, "X0", 0, 1);
  // A load on the slope: its components and its distance from the origin.
  const float x = 250, y = SlopeAt(x);
  d.SetCurColor("1");
  // Both arrows end a little short of the load's point, so their heads stay clear of the slope
  // line.
  d.DrawLineArrow(x, y + 32, x, y + 1);
  d.DrawLineArrow(x - 34, y + 6, x - 2, y + 6);
  Name(d, x + 3, y + 22, "Y分量");
  Name(d, x - 40, y + 10, "X分量");
  Name(d, x - 20, y + 36, "附加荷载");
  d.SetCurColor("7");
  d.Draw_Dim_Points(kSlipX[0], 165, x, 165, "距离", 1, 1);
}

void PilePage(CBase_SGT& d) {
  Slope(d, false);
  Slip(d, true);
  Origin(d);
  const float x1 = 130, x2 = 150, bottom = -12;
  Pile(d, x1, bottom, "4");
  Pile(d, x2, bottom, "8");
  // The thrust on the loaded length above the slip line, q1 at the top, q2 at the slip.
  const float top = SlopeAt(x1), slip = SlipAt(x1);
  d.SetCurColor("1");
  // The trapezoid stands on the pile's left face at x1 - 3, 12 wide at the head and 28 wide at the
  // slip line.
  const float tx[4] = {x1 - 3, x1 - 3 - 12, x1 - 3 - 28, x1 - 3};
  const float ty[4] = {top, top, slip, slip};
  d.Draw_Lines(4, tx, ty);
  for (float y = slip + 8; y < top; y += 12) {
    // The arrow length follows the slanted edge from 12 at the head towards 28 at the slip. With
    // top 79.09 and slip 28 the arrows stand at 36, 48, 60 and 72, the lowest about 25.5 long.
    const float w = 12 + 16 * (top - y) / (top - slip);
    d.DrawLineArrow(x1 - 3 - (w > 28 ? 28 : w), y, x1 - 4, y);
  }
  Name(d, x1 - 26, top + 3, "q1");
  Name(d, x1 - 46, slip + 2, "q2");
  d.SetCurColor("7");
  // Length and embedment are those of the first pile, 79.09 + 12 = 91.09 and 28 + 12 = 40; the
  // dimensions stand right of the second pile to keep clear of both.
  d.Draw_Dim_Points(x2 + 44, top, x2 + 44, bottom, "桩长", 0, 1);
  d.Draw_Dim_Points(x2 + 20, slip, x2 + 20, bottom, "嵌入深度", 0, 1);
  d.Draw_Dim_Points(kSlipX[0], -26, x1, -26, "X", 0, 1);
  d.Draw_Dim_Points(x1, bottom - 4, x2, bottom - 4, "排距", 0, 1);
  Name(d, x1 - 4, top + 14, "抗滑桩");
}

void BermPage(CBase_SGT& d) {
  Slope(d, false);
  Slip(d, false);
  Origin(d);
  Berm(d);
  Name(d, 40, 52, "反压码");
  d.SetCurColor("7");
  d.Draw_Dim_Points(kBermX[0] - 12, 30, kBermX[0] - 12, kBermY[1], "H", 1, 1);
  Name(d, 22, 38, "1:n");
  d.Draw_Dim_Points(kSlipX[0], 4, kBermX[0], 4, "X0", 0, 1);
}

void CutPage(CBase_SGT& d) {
  Slope(d, false);
  Slip(d, false);
  Origin(d);
  // The soil taken off between the slope and the cut line.
  d.SetCurColor("1");
  // The outline runs up along the slope through its corner at 180 and returns along the cut line,
  // so the points must stay in this order to enclose the removed soil.
  const float xs[4] = {kCutX[0], kSlopeX[2], kCutX[2], kCutX[1]}, ys[4] = {kCutY[0], kSlopeY[2], kCutY[2], kCutY[1]};
  d.Draw_Hatch(4, xs, ys, nullptr, nullptr, "ANSI31", 0, 2.0f);
  Cut(d);
  Segments(d, kCutX, kCutY, 3, -11);
  Name(d, 195, 132, "刷方线");
  d.SetCurColor("7");
  // A level line through O, from which the height Y of the cut's first point is measured: 95.45 -
  // 30 = 65.45.
  d.Draw_Line(kSlipX[0], kSlipY[0], kCutX[0] + 40, kSlipY[0]);
  d.Draw_Dim_Points(kCutX[0] - 12, kSlipY[0], kCutX[0] - 12, kCutY[0], "Y", 1, 1);
}

}  // namespace

int PictureOfPage(int page) {
  // The position in this array is the page number, so its order must follow the pages. A number
  // outside 0 to 5 gives the control picture.
  static const int kPictures[6] = {kControl, kSlip, kSlope, kPile, kBerm, kCut};
  return page >= 0 && page < 6 ? kPictures[page] : kControl;
}

// The drawing function is chosen before Start runs, so an unknown id returns false and leaves d
// untouched.
bool DrawPicture(int id, CBase_SGT& d) {
  void (*draw)(CBase_SGT&) = nullptr;
  switch (id) {
    case kControl: draw = Control; break;
    case kSlip: draw = SlipPage; break;
    case kSlope: draw = SlopePage; break;
    case kPile: draw = PilePage; break;
    case kBerm: draw = BermPage; break;
    case kCut: draw = CutPage; break;
    default: return false;
  }
  Start(d);
  draw(d);
  return true;
}

// An unknown id yields a null image, which the caller can recognise with isNull().
QImage PictureImage(int id, QSize size) {
  CBase_SGT d;
  if (!DrawPicture(id, d)) return QImage();
  return DxfToImage(d, size);
}

}  // namespace repair_pictures
