// Draws the pictures of the design dialog's legend and column-method windows and
// saves them as metafiles into the folder given (the program folder's "wmf"). The
// build runs it, so the pictures always match the wall types' default outlines.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/wmf_file.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

const float kText = 350;  // label height, mm of the wall

// The width a label takes when the window plays it: a Chinese character is as wide as
// the text is high, others a little more than half. The drawing's own estimate is
// narrower than the fonts the windows find, and a picture is fitted to its extent.
float LabelWidth(const char* text, float height) {
  float w = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p < 0x80) w += 0.6f * height;
    else if (*p >= 0xC0) w += height;  // the lead byte of a character
  }
  return w;
}

// A grey frame round the picture, which also gives the picture its extent.
void DrawFrame(CBase_SGT& c, float left, float bottom, float right, float top) {
  const float xs[] = {left, right, right, left}, ys[] = {bottom, bottom, top, top};
  c.SetCurColor(8);
  c.Draw_Pline(4, xs, ys, 0, 1);
  c.SetCurColor(7);
}

void Prepare(CBase_SGT& c) {
  c.New_MemDxf();
  c.Write_Tables();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.SetCurStyle("HZ");
  c.SetCurColor(7);
}

// What a legend shows besides the outline: the anchors of the anchored walls, and the
// column's embedment below the excavation of the pile-row and plate-rib walls.
struct LegendParts {
  int anchors = 0;
  bool embedded = false;
};

// The furthest point into the fill of the outline at height h.
float BackAt(const float* x, const float* y, int n, float h) {
  float best = *std::min_element(x, x + n);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if ((y[i] - h) * (y[j] - h) > 0 || y[i] == y[j]) continue;
    best = std::max(best, x[i] + (x[j] - x[i]) * (h - y[i]) / (y[j] - y[i]));
  }
  return best;
}

// The outline of the type's default wall, its height dimensioned beside it, the fill
// surface behind its top, and the names of its main dimensions to the right.
template <class T>
bool DrawLegend(CBase_SGT& c, std::initializer_list<const char*> labels, LegendParts parts = {}) {
  T w;
  float x[CDTQ_Base::kMaxPoXian + 8], y[CDTQ_Base::kMaxPoXian + 8];
  const int n = std::clamp(w.GetQiangJiaoDian(x, y), 0, CDTQ_Base::kMaxPoXian);
  if (n < 3) return false;
  for (int i = 0; i < n; ++i) x[i] *= 1000, y[i] *= 1000;
  const float left = *std::min_element(x, x + n), right = *std::max_element(x, x + n);
  const float lo = *std::min_element(y, y + n), hi = *std::max_element(y, y + n);
  // The back's top corner: the highest point furthest into the fill.
  int back = 0;
  for (int i = 1; i < n; ++i)
    if (y[i] > y[back] || (y[i] == y[back] && x[i] > x[back])) back = i;
  // The toe: the outermost point of the wall's lowest quarter (a sloped base or a
  // heel may lie lower than the toe itself).
  int toe = -1;
  for (int i = 0; i < n; ++i)
    if (y[i] <= lo + (hi - lo) / 4 && (toe < 0 || x[i] < x[toe])) toe = i;

  c.SetCurColor(7);
  c.Draw_Pline(n, x, y, 0, 1);
  const float fillEnd = std::max(right, x[back]) + 3000;
  c.SetCurColor(3);
  c.Draw_TuMianXian(x[back], y[back], fillEnd, y[back], 300);
  c.SetCurColor(1);
  c.Draw_Dim_Points(left - 1200, lo, left - 1200, hi, "H", 1, 1);
  float bottom = lo;
  if (parts.embedded) {
    // The column goes on below the excavation, with the ground in front of it.
    const float depth = 0.35f * (hi - lo);
    bottom = lo - depth;
    c.SetCurColor(7);
    c.Draw_Line(left, lo, left, bottom, 0);
    c.Draw_Line(right, lo, right, bottom, 0);
    c.Draw_Line(left, bottom, right, bottom, 0);
    c.SetCurColor(3);
    c.Draw_TuMianXian(left - 2000, lo, left, lo, 300);
    c.SetCurColor(1);
    c.Draw_Dim_Points(left - 1200, bottom, left - 1200, lo, "Hd", 1, 1);
  } else {
    c.SetCurColor(7);
    c.Draw_Text(x[toe] - 400, lo - 900, 400, 0, "墙趾");
  }
  // Anchors run down into the fill at 15°, their bonded length drawn wide.
  c.SetCurColor(5);
  for (int k = 1; k <= parts.anchors; ++k) {
    const float h = hi - (hi - lo) * k / (parts.anchors + 1);
    const float x0 = BackAt(x, y, n, h), dx = 0.966f, dy = -0.259f;
    c.Draw_Line(x0, h, x0 + 2500 * dx, h + 2500 * dy, 0);
    c.Draw_Pline(x0 + 2500 * dx, h + 2500 * dy, x0 + 4000 * dx, h + 4000 * dy, 120, 120);
  }
  const float column = std::max(fillEnd, right + (parts.anchors ? 4000 * 0.966f : 0)) + 600;
  c.SetCurColor(7);
  float row = hi - kText, widest = 0;
  for (const char* label : labels) {
    c.Draw_Text(column, row, kText, 0, label);
    widest = std::max(widest, LabelWidth(label, kText));
    row -= 700;
  }
  DrawFrame(c, left - 2400, std::min(bottom - 1500, row), column + widest + 600, hi + 600);
  return true;
}

// One column model: the column, its supports (springs where they are elastic), the
// earth pressure triangle behind it and the resisting ground below the excavation.
void DrawColumn(CBase_SGT& c, float x0, const char* title, int supports, bool springs) {
  const float h = 8000;
  c.SetCurColor(7);
  c.Draw_Line(x0, 0, x0, -h, 0);
  c.SetCurColor(1);
  c.Draw_Line(x0, 0, x0 + 1500, -h * 0.6f, 0);
  c.Draw_Line(x0 + 1500, -h * 0.6f, x0, -h * 0.6f, 0);
  c.SetCurColor(5);
  for (int i = 1; i <= supports; ++i) {
    const float y = -h * 0.6f * i / (supports + 1);
    c.Draw_Line(x0, y, x0 - 1200, y, 0);
    if (springs) c.Draw_Circle(x0 - 1200, y, 150, 0);
  }
  c.SetCurColor(3);
  for (int i = 0; i < 5; ++i) c.Draw_Line(x0, -h * (0.65f + 0.07f * i), x0 - 500, -h * (0.65f + 0.07f * i) - 200, 0);
  c.SetCurColor(7);
  c.Draw_Text(x0 - 1500, -h - 900, kText, 0, title);
}

const char* const kColumnModels[] = {"静力平衡法", "等值梁法", "连续梁法(刚性支座)", "连续梁法(弹性支座)",
                                     "弹性支点法"};

// The five models side by side: static equilibrium with one support, then the
// equivalent beam and the continuous beams on rigid and on elastic supports, and the
// elastic support method.
bool DrawColumnModels(CBase_SGT& c) {
  float right = 0;
  for (int i = 0; i < 5; ++i) {
    const float x0 = 5000.0f * i;
    DrawColumn(c, x0, kColumnModels[i], i == 0 ? 1 : 2, i >= 3);
    right = std::max({right, x0 + 1500, x0 - 1500 + LabelWidth(kColumnModels[i], kText)});
  }
  DrawFrame(c, -2200, -8000 - 1500, right + 600, 600);
  return true;
}

struct Picture {
  const char* file;
  bool (*draw)(CBase_SGT&);
};

const Picture kPictures[] = {
    {"ZhongLI.wmf",
     [](CBase_SGT& c) {
       return DrawLegend<CJPDTQ_ZhongLi>(c, {"H  墙身高", "B  墙顶宽", "1:m 面坡、背坡", "m:1 墙底坡度",
                                             "b1,h1,b2,h2 墙趾台阶"});
     }},
    {"HengZhong.wmf",
     [](CBase_SGT& c) {
       return DrawLegend<CJPDTQ_HengZhong>(c, {"H  墙身高", "H1 上墙高", "B1 衡重台宽", "1:m 上、下墙背坡"});
     }},
    {"XuanBi.wmf",
     [](CBase_SGT& c) {
       return DrawLegend<CJPDTQ_XuanBi>(c, {"H  墙身高", "B  墙顶宽", "DL,DH,DH0 墙趾", "DL1,DH1,DH2 墙踵"});
     }},
    {"FuBi.wmf",
     [](CBase_SGT& c) {
       return DrawLegend<CJPDTQ_FuBi>(c, {"H  墙身高", "B  面板厚", "DL,DH0 墙趾", "DL1 墙踵", "扶壁间距、厚度"});
     }},
    {"PaiZhuang.wmf",
     [](CBase_SGT& c) {
       return DrawLegend<CJPDTQ_PaiZhuang>(c, {"H  嵌固点以上立柱高", "Hd 立柱嵌入深度", "锚杆(索)竖向间距",
                                               "立柱截面、中心距"},
                                              {3, true});
     }},
    {"BanLei.wmf",
     [](CBase_SGT& c) {
       return DrawLegend<CJPDTQ_BanLei>(c, {"H  嵌固点以上立柱高", "Hd 立柱嵌入深度", "锚杆(索)竖向间距",
                                            "立柱截面、中心距"},
                                           {3, true});
     }},
    {"GeGou.wmf",
     [](CBase_SGT& c) {
       return DrawLegend<CJPDTQ_GeGou>(c, {"H  墙高", "1:m 坡度", "竖梁、平梁道数及间距", "锚杆(索)道数等于平梁道数"},
                                          {3, false});
     }},
    {"LiZhuJiSuanMoXing_CK.wmf", DrawColumnModels},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <picture folder>\n", argv[0]);
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int failed = 0;
  for (const Picture& p : kPictures) {
    CBase_SGT canvas;
    Prepare(canvas);
    // 120 × 105 mm: the proportions of the windows' client areas.
    if (!p.draw(canvas) || !SaveDxfWmfFile(canvas, 120, 105, (folder + p.file).c_str())) {
      std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), p.file);
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
