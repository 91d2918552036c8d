/*
 * Draws the reference pictures for the loss, roughness and viscosity coefficients as ruled tables
 * and small line sketches. DrawCoefficientPicture opens an empty drawing, picks a painter by
 * picture id, closes the drawing and hands it to the caller. The painters build on
 * DrawReferenceTable, whose returned bottom edge tells them where a note can go, and place
 * sketches over cells left empty in the table. Row order, shape order and material order are
 * shared by index between several arrays, so a change to one has to be made in the others.
 */
#include "canalaides/coefficientpictures.h"

#include <cmath>
#include <cstdio>

#include "canalaides/coefficientdialogs.h"
#include "drawkit3d/base_sgt.h"

// The caller owns the drawing and has to call Close once everything is drawn, as
// DrawCoefficientPicture does after its painter returns.
std::unique_ptr<CBase_SGT> NewReferencePicture() {
  auto c = std::make_unique<CBase_SGT>();
  c->New_MemDxf();
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->Add_Default_LineType();
  c->Write_Tables();
  c->SetCurStyle("HZ");
  // Arrow heads as large as the pictures' texts.
  c->m_fArrowLen = 1.5f;
  c->m_fArrowWidth = 0.6f;
  return c;
}

// Here (x, y) is the table's top left corner and the rows run downwards, so y values inside are
// smaller than y. Seven rows of height 12 from y = 0 end at -84, which is returned so that callers
// can place text below the table.
float DrawReferenceTable(CBase_SGT& c, float x, float y, const std::vector<float>& widths,
                         const std::vector<std::vector<const char*>>& rows, float rowHeight) {
  float width = 0;
  for (float w : widths) width += w;
  const float bottom = y - rowHeight * static_cast<float>(rows.size());
  // One line more than there are rows, since the last one closes the table at the bottom.
  for (size_t r = 0; r <= rows.size(); ++r)
    c.Draw_Line(x, y - rowHeight * static_cast<float>(r), x + width, y - rowHeight * static_cast<float>(r));
  float cx = x;
  for (size_t k = 0; k <= widths.size(); ++k) {
    c.Draw_Line(cx, y, cx, bottom);
    // The right border is drawn in the last round, which has no column width left to add.
    if (k < widths.size()) cx += widths[k];
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    cx = x;
    // A row may have fewer cells than there are columns; the rest stay blank.
    for (size_t k = 0; k < widths.size() && k < rows[r].size(); ++k) {
      // Null and empty texts are skipped, which is how the painters reserve a cell for a sketch.
      // The text's base line lies half the spare height above the cell's lower edge, so the text
      // sits centred.
      if (rows[r][k] && *rows[r][k])
        c.Draw_Text(cx + 2, y - rowHeight * static_cast<float>(r + 1) + (rowHeight - kReferenceText) / 2, kReferenceText,
                    0, rows[r][k]);
      cx += widths[k];
    }
  }
  return bottom;
}

namespace {

constexpr float kText = kReferenceText;

// A pipe of diameter d from the wall at x to the right, centred at y: the
// entry's edge as the inlet form shapes it.
void InletSketch(CBase_SGT& c, int form, float x, float y) {
  // Here d is the half opening, not the full diameter: the pipe's walls lie at y + 2.2 and y -
  // 2.2. The headwall ends 4.5 from the axis, so a sketch with a straight pipe takes 9 of the 12
  // units of a row.
  const float r = 1.6f, len = 18, d = 2.2f;
  // Colour and line type changes stay between this and Pop_ENV, so that the next sketch or text
  // doesn't depend on them.
  c.Push_ENV();
  c.SetCurColor("4");
  switch (form) {
    case 0:  // rounded, slightly or fully
    case 1: {
      // The radius also shortens the headwall and the pipe, so that the arcs meet both ends: 0.8
      // for the slight rounding, 1.6 for the full one.
      const float a = form == 0 ? 0.8f : r;
      c.Draw_Line(x, y + d + a, x, y + 4.5f), c.Draw_Line(x, y - d - a, x, y - 4.5f);
      // The upper arc runs from the wall's end at 180 degrees to the pipe's edge at 270 degrees;
      // the lower one mirrors it.
      c.Draw_Arc(x + a, y + d + a, a, 180, 270), c.Draw_Arc(x + a, y - d - a, a, 90, 180);
      c.Draw_Line(x + a, y + d, x + len, y + d), c.Draw_Line(x + a, y - d, x + len, y - d);
      break;
    }
    case 3:  // chamfered
      c.Draw_Line(x, y + d + 1.2f, x, y + 4.5f), c.Draw_Line(x, y - d - 1.2f, x, y - 4.5f);
      c.Draw_Line(x, y + d + 1.2f, x + 1.2f, y + d), c.Draw_Line(x, y - d - 1.2f, x + 1.2f, y - d);
      c.Draw_Line(x + 1.2f, y + d, x + len, y + d), c.Draw_Line(x + 1.2f, y - d, x + len, y - d);
      break;
    case 4: {  // through the headwall at an angle beta to its normal
      // The angle is drawn as 20 degrees whatever the real one is. Over the length of 10 the pipe
      // drops by 10 * 0.364 = 3.64, and the lower edge ends 5.24 below the axis, still inside the
      // half row of 6.
      const float t = std::tan(20.0f * 3.1415927f / 180.0f), l = 10, h = 1.6f;
      c.Draw_Line(x, y - 4.5f, x, y + 4.5f);
      c.Draw_Line(x, y + h, x + l, y + h - l * t), c.Draw_Line(x, y - h, x + l, y - h - l * t);
      // The dashed level line is the headwall's normal, from which β is measured; the line type is
      // set back before the text.
      c.SetCurLType("DASHED");
      c.Draw_Line(x, y, x + len, y);
      c.SetCurLType("CONTINUOUS");
      c.Draw_Text(x + l + 1, y - 3.2f, 3, 0, "β");
      break;
    }
    case 5:  // projecting into the pool
      c.Draw_Line(x, y + d + 0.5f, x, y + 4.5f), c.Draw_Line(x, y - d - 0.5f, x, y - 4.5f);
      c.Draw_Line(x - 6, y + d, x + len, y + d), c.Draw_Line(x - 6, y - d, x + len, y - d);
      c.Draw_Line(x - 6, y + d + 0.5f, x, y + d + 0.5f), c.Draw_Line(x - 6, y - d - 0.5f, x, y - d - 0.5f);
      break;
    // Form 2 arrives here, so its place in the table is the fourth row, after the heading and the
    // two rounded entries.
    default:  // square-edged
      c.Draw_Line(x, y + d, x, y + 4.5f), c.Draw_Line(x, y - d, x, y - 4.5f);
      c.Draw_Line(x, y + d, x + len, y + d), c.Draw_Line(x, y - d, x + len, y - d);
      break;
  }
  c.SetCurColor("3");
  c.DrawLineArrow(x - 8, y, x - 2, y);
  c.Pop_ENV();
}

void InletPicture(CBase_SGT& c) {
  // The headwall stands in the second column; each row sketches its entry.
  const std::vector<std::vector<const char*>> rows{{"进口型式", "示意", "ξ"},
                                                   {"进口修圆(稍加修圆)", "", "0.20~0.25"},
                                                   {"进口修圆(完全修圆)", "", "0.05~0.10"},
                                                   {"进口直角(锐缘)", "", "0.50"},
                                                   {"进口切角", "", "0.25"},
                                                   {"管身直接插入挡土墙", "", "0.5+0.3sinβ+0.2sin²β"},
                                                   {"管身伸入水池", "", "0.80~1.00"}};
  const float rowHeight = 12;
  // The second column spans x = 52 to 92 and is left empty for the sketches.
  const float bottom = DrawReferenceTable(c, 0, 0, {52, 40, 56}, rows, rowHeight);
  // Form k belongs to table row k + 1, because row 0 is the heading. Form 0 is centred at -12 - 6
  // = -18, the middle of the row from -12 to -24. The wall at x = 66 leaves room for the flow
  // arrow from 58 and the pipe up to 84.
  for (int k = 0; k < 6; ++k) InletSketch(c, k, 52 + 14, -rowHeight * static_cast<float>(k + 1) - rowHeight / 2);
  c.Draw_Text(0, bottom - 8, kText, 0, "β为管轴与挡土墙法线的夹角；ξ对应管内流速水头，查得后填入表格。");
}

void OutletPicture(CBase_SGT& c) {
  const float rowHeight = 16;
  const float bottom = DrawReferenceTable(
      c, 0, 0, {56, 52, 40}, {{"出口型式", "示意", "ξ"}, {"流入水池或水库(淹没出流)", "", "1.00"}, {"流入明渠", "", "(1-A/A2)²"}},
      rowHeight);
  c.Push_ENV();
  c.SetCurColor("4");
  for (int k = 0; k < 2; ++k) {
    // With rows of 16, the two sketches are centred at -24 and -40. They run from x = 60 to 104,
    // inside the empty column from 56 to 108.
    const float y = -rowHeight * static_cast<float>(k + 1) - rowHeight / 2, x = 60;
    c.Draw_Line(x, y + 2, x + 22, y + 2), c.Draw_Line(x, y - 2, x + 22, y - 2);
    // A pool takes the jet in wholly; a channel's section A2 receives it.
    const float h = k == 0 ? 6.5f : 4.0f;
    // The step from the pipe's edge to h is the sudden widening. The loss (1-A/A2)² printed for
    // the channel nears the pool's 1.00 as A2 grows: A2 = 10A gives 0.81.
    c.Draw_Line(x + 22, y + 2, x + 22, y + h), c.Draw_Line(x + 22, y - 2, x + 22, y - h);
    c.Draw_Line(x + 22, y + h, x + 44, y + h), c.Draw_Line(x + 22, y - h, x + 44, y - h);
    c.Draw_Text(x + 8, y - 1.2f, 3, 0, "A");
    if (k == 1) c.Draw_Text(x + 32, y - 1.2f, 3, 0, "A2");
  }
  c.Pop_ENV();
  c.Draw_Text(0, bottom - 8, kText, 0, "A为管道出口断面面积，A2为下游渠道过水断面面积。");
}

// The values are texts for reading only; nothing here passes a chosen n back to a calculation. The
// row height is left to the function's default.
void PipeRoughnessPicture(CBase_SGT& c) {
  DrawReferenceTable(c, 0, 0, {80, 36},
                     {{"管道材料及状况", "n"},
                      {"有机玻璃管、塑料管", "0.008~0.010"},
                      {"新焊接钢管", "0.011~0.012"},
                      {"旧钢管", "0.012~0.014"},
                      {"新铸铁管", "0.012~0.013"},
                      {"旧铸铁管", "0.014~0.015"},
                      {"预应力钢筋混凝土管", "0.012~0.013"},
                      {"混凝土管、钢筋混凝土管", "0.013~0.014"},
                      {"水泥砂浆抹面", "0.012~0.013"},
                      {"浆砌块石", "0.020~0.025"}});
}

// The units are chosen so that the two columns differ only by the water's density in t/m3: at 20
// degrees, 1.002 / 0.998 gives 1.004. The flow code takes ν in this same unit of 10^-6 m2/s.
void ViscosityPicture(CBase_SGT& c) {
  DrawReferenceTable(c, 0, 0, {24, 56, 56},
                     {{"温度(℃)", "动力粘滞系数μ(10^-3Pa·s)", "运动粘滞系数ν(10^-6m2/s)"},
                      {"0", "1.787", "1.787"},
                      {"5", "1.519", "1.519"},
                      {"10", "1.307", "1.307"},
                      {"15", "1.139", "1.139"},
                      {"20", "1.002", "1.004"},
                      {"25", "0.890", "0.893"},
                      {"30", "0.798", "0.801"},
                      {"40", "0.653", "0.658"},
                      {"50", "0.547", "0.553"},
                      {"60", "0.466", "0.474"},
                      {"70", "0.404", "0.413"},
                      {"80", "0.354", "0.364"},
                      {"90", "0.315", "0.326"},
                      {"100", "0.282", "0.294"}});
}

// The equivalent roughness heights of one pipe material, by its surface.
struct MaterialTable {
  // The id by which DrawCoefficientPicture finds this table; it has to equal the picture of the
  // same entry in kRoughnessMaterials.
  int picture;
  std::vector<std::vector<const char*>> rows;
};

// Entry k describes the same material as kRoughnessMaterials[k], from which the title is taken. An
// entry moved in one list only would put a wrong title over the values.
const MaterialTable kMaterialTables[kRoughnessMaterialCount] = {
    {2032, {{"玻璃管、拉制的铜管及黄铜管", "0.0015~0.01"}, {"新的无缝钢管", "0.04~0.17"}, {"使用数年后的无缝钢管", "0.15~0.30"}}},
    {2033,
     {{"新的焊接钢管", "0.04~0.10"}, {"使用数年后的焊接钢管", "0.10~0.20"}, {"轻度锈蚀的焊接钢管", "0.40~0.60"},
      {"铆接钢管", "0.9~9.0"}}},
    {2034, {{"新的镀锌钢管", "0.10~0.20"}, {"使用数年后的镀锌钢管", "0.40~0.70"}}},
    {2035, {{"涂沥青的铸铁管", "0.12"}, {"新的铸铁管", "0.25~1.0"}, {"旧的铸铁管", "1.0~1.5"}}},
    {2025,
     {{"钢模浇制、表面光滑的混凝土管", "0.3~0.8"}, {"离心法制成的钢筋混凝土管", "0.3~0.5"}, {"一般混凝土管", "0.8~3.0"}}},
    {2026, {{"新的石棉水泥管", "0.05~0.10"}, {"使用数年后的石棉水泥管", "0.60"}}},
    {2027, {{"刨光的木板管", "0.18~0.30"}, {"未刨光的木板管", "0.30~0.90"}}},
    {2028, {{"光滑的橡胶软管", "0.01~0.03"}, {"帆布水龙带", "0.20~1.0"}}},
    {2029, {{"岩面经修整的泄水管道", "50~150"}, {"岩面未经修整的泄水管道", "150~500"}}},
    {2021,
     {{"新的焊接钢管(压力钢管)", "0.05~0.15"}, {"运行多年的压力钢管", "0.5~1.0"}, {"钢模浇筑的混凝土衬砌", "0.5~1.5"},
      {"喷混凝土衬砌", "3.0~10.0"}}},
};

void MaterialPicture(CBase_SGT& c, int material) {
  const MaterialTable& t = kMaterialTables[material];
  // The table starts at y = 0, so a title at y = 6 stands above it.
  c.Draw_Text(0, 6, 5, 0, kRoughnessMaterials[material].name);
  // The heading is common to all materials and is put in front here, which is why the material
  // tables hold value rows only.
  std::vector<std::vector<const char*>> rows{{"材料及表面状况", "K(mm)"}};
  rows.insert(rows.end(), t.rows.begin(), t.rows.end());
  DrawReferenceTable(c, 0, 0, {84, 36}, rows);
}

// A bar across the flow, its upstream end at (x, y), running right.
void BarShape(CBase_SGT& c, int shape, float x, float y) {
  // The bar is 10 long and 2 thick, and r is half the thickness, so an arc of radius r closes an
  // end exactly.
  const float w = 2.0f, l = 10.0f, r = w / 2;
  switch (shape) {
    case 0:
      c.Draw_Rect_LB(l, w, x, y - r);
      break;
    case 1:  // rounded upstream face
      c.Draw_Arc(x + r, y, r, 90, 270);
      c.Draw_Line(x + r, y + r, x + l, y + r), c.Draw_Line(x + r, y - r, x + l, y - r), c.Draw_Line(x + l, y - r, x + l, y + r);
      break;
    case 2:  // rounded at both ends
      // The second arc goes from 270 through 0 to 90 degrees and closes the downstream end.
      c.Draw_Arc(x + r, y, r, 90, 270), c.Draw_Arc(x + l - r, y, r, 270, 90);
      c.Draw_Line(x + r, y + r, x + l - r, y + r), c.Draw_Line(x + r, y - r, x + l - r, y - r);
      break;
    case 3:  // rounded front, tapering tail
      c.Draw_Arc(x + r, y, r, 90, 270);
      c.Draw_Line(x + r, y + r, x + l, y), c.Draw_Line(x + r, y - r, x + l, y);
      break;
    case 4:  // rounded front, straight then tapering tail
      c.Draw_Arc(x + r, y, r, 90, 270);
      // The sides stay parallel up to half the length, then run together in a point at x + l.
      c.Draw_Line(x + r, y + r, x + l / 2, y + r), c.Draw_Line(x + r, y - r, x + l / 2, y - r);
      c.Draw_Line(x + l / 2, y + r, x + l, y), c.Draw_Line(x + l / 2, y - r, x + l, y);
      break;
    case 5:  // streamlined both ends
      c.Draw_Line(x, y, x + l / 3, y + r), c.Draw_Line(x, y, x + l / 3, y - r);
      c.Draw_Line(x + l / 3, y + r, x + l, y), c.Draw_Line(x + l / 3, y - r, x + l, y);
      break;
    default:  // round bar
      // The circle has radius 2 around x + 3, so it spans x + 1 to x + 5 and looks larger than the
      // bars are thick.
      c.Draw_Circle(x + r + 2, y, r + 1);
      break;
  }
}

// Ordered like the cases of BarShape and the ids in kTrashRackShapePictures; all three are read
// with the same shape index.
const char* const kBeta[7] = {"β=2.42", "β=1.83", "β=1.67", "β=1.035", "β=0.92", "β=0.76", "β=1.79"};

// One bar shape with its number and shape factor, as the shape cell offers it.
void BarShapePicture(CBase_SGT& c, int shape) {
  // The texts go before the bar, so that the bar's end bounds the picture.
  BarShape(c, shape, 0, 0);
  char n[12];
  // Shapes count from 0 in the code and from 1 on the picture, so shape 0 shows "1" and β=2.42.
  std::snprintf(n, sizeof n, "%d", shape + 1);
  c.Draw_Text(-22, -1.5f, 3, 0, n);
  c.Draw_Text(-17, -1.3f, 2.6f, 0, kBeta[shape]);
}

// The seven bar shapes across the flow (from the left) with their shape
// factors, and the loss formula they enter.
void TrashRackPicture(CBase_SGT& c) {
  // A step of 14 leaves a gap of 4 between bars that are 10 long; the last bar starts at 84.
  const float step = 14.0f;
  for (int k = 0; k < 7; ++k) {
    const float x = step * static_cast<float>(k);
    BarShape(c, k, x, 0);
    char n[12];
    std::snprintf(n, sizeof n, "%d", k + 1);
    c.Draw_Text(x + 3, 4, 3, 0, n);
    c.Draw_Text(x, -6, 2.6f, 0, kBeta[k]);
  }
  c.Push_ENV();
  c.SetCurColor("3");
  // The arrow ends 3 before the first bar and shows that the flow comes from the left, where
  // BarShape puts the upstream end.
  c.DrawLineArrow(-12, 0, -3, 0);
  c.Pop_ENV();
  // For a rectangular bar with s = 0.01, b = 0.05 and α = 90 degrees, ξ = 2.42 * 0.2^(4/3) =
  // 0.283.
  c.Draw_Text(0, -16, 4, 0, "ξ = β (s/b)^(4/3) sin α");
  c.Draw_Text(0, -24, 3, 0, "s 栅条宽度，b 栅条间距，α 栅面与水平面的夹角");
}

}  // namespace

// Returns null for an id that belongs to no picture, including the 0 that RoughnessPicture gives
// for a bad selection; the drawing begun for it is freed on the way out.
std::unique_ptr<CBase_SGT> DrawCoefficientPicture(int id) {
  auto c = NewReferencePicture();
  switch (id) {
    case 2036: InletPicture(*c); break;
    case 2037: OutletPicture(*c); break;
    case 231: PipeRoughnessPicture(*c); break;
    case 2038: ViscosityPicture(*c); break;
    case 2040: TrashRackPicture(*c); break;
    default: {
      // Stays -1 until a list holds the id. The materials are searched first, then the bar shapes,
      // and the position found is the index that the painter needs.
      int found = -1;
      for (int k = 0; k < kRoughnessMaterialCount; ++k)
        if (kMaterialTables[k].picture == id) found = k;
      if (found >= 0) {
        MaterialPicture(*c, found);
        break;
      }
      for (int k = 0; k < 7; ++k)
        if (kTrashRackShapePictures[k] == id) found = k;
      // This return comes before Close, so only drawings with content are closed and handed out.
      if (found < 0) return nullptr;
      BarShapePicture(*c, found);
      break;
    }
  }
  c->Close();
  return c;
}
