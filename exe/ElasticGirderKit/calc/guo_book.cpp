#include "calc/guo_book.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include "calc/beam_book_tables.h"
#include "calc/guo_rebar.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "mfc/clock.h"

namespace {

CString Format(const char* fmt, double v) {
  char buf[128];
  std::snprintf(buf, sizeof buf, fmt, v);
  return CString(buf);
}

// Every drawing of the method writes its texts, numbers included, in its own style.
void NewDrawing(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  c.SetCurStyle("HZ");
}

void Arrow(CBase_SGT& c, float x, float y, float length, float a) {
  if (std::fabs(length) < 1e-10f) return;
  c.Draw_Line(x, y, x, y + std::fabs(length));
  const float tip = length > 0 ? y : y + std::fabs(length), s = length > 0 ? 1.0f : -1.0f;
  // Four strokes from the tip: back and left, in to the shaft, back and right, and home.
  const float xs[5] = {x, x - a / 2, x, x + a / 2, x};
  const float ys[5] = {tip, tip + s * a, tip + s * 2 * a / 3, tip + s * a, tip};
  for (int k = 0; k < 4; ++k) c.Draw_Line(xs[k], ys[k], xs[k + 1], ys[k + 1]);
}

// A couple's arc of radius 5a about (x, y) with its head at the right end
// (positive) or the left.
void Couple(CBase_SGT& c, float x, float y, float M, float a) {
  if (std::fabs(M) < 1e-10f) return;
  const float r = 5 * a, s = M >= 0 ? 1.0f : -1.0f;
  c.Draw_Arc(x, y, r, -30, 210);
  const float ex = x + s * 0.866f * r, ey = y - 2.5f * a;
  c.Draw_Line(ex, ey, ex + s * 0.65f * r / 3, ey + 0.85f * r / 3);
  c.Draw_Line(ex, ey, ex, ey + r / 3);
}

void Band(CBase_SGT& c, float x, float base, float length, float h1, float h2, float spacing, float a) {
  const int n = spacing > 0 ? static_cast<int>(std::floor(length / spacing)) + 1 : 1;
  for (int i = 0; i <= n; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(n);
    // A load of no length has no ramp: its arrows stand at the mean.
    Arrow(c, x + f * length, base, length < 0.000001f ? (h1 + h2) / 2 : h1 + (h2 - h1) * f, a);
  }
  c.Draw_Line(x, base + h1, x + length, base + h2);
}

const char* const kDash =
    "--------------------------------------------------------------------------------------------------------\n";

}  // namespace

int DrawGuoSketch(CBeamGuoItem& item, CBase_SGT& c) {
  item.fixedSketchSizes = 0;
  item.PrepareSketch();
  const CBeamBaseData& b = item.base;
  const float S = b.drawScale, Lh = b.sketchLength, hb = b.sketchBeamHeight, tH = b.textHeight, tO = b.textOffset;
  const float l = item.span.halfLength, a = b.arrowHeadSize;
  c.Push_ENV();
  c.SetCurColor("7");
  c.SetCurStyle("HZ");
  c.Draw_Text(-tH * 2 * 0.71f * 1.6f, -tO - 7 * tH, 1.6f * tH, 0, "计算简图");
  float reach = 0;
  for (const auto& ld : item.span.loads) {
    const float e = ld->kind == 2 || ld->kind == 3 ? ld->X1 : ld->kind == 4 || ld->kind == 5 ? ld->X1 + ld->X2 : 0;
    if (e - reach > 0.0001f) reach = e;
  }
  const float w = Lh / 2 + S * reach + 0.1f * Lh / 2;
  c.SetCurColor("9");
  c.Draw_TuMianXian(-w, 0, w, 0, (Lh / 2) / 20);
  c.Draw_Text(0, -tO / 2 - 1.5f * tH, tH, 0, Format("E =%.1f", item.span.foundationModulus));
  c.Draw_Text(0.75f * tH, -tO / 2 - 1.5f * tH, tH / 2, 0, "0");
  c.SetCurColor("3");
  const float dims[8] = {tH, 1.3f * tH, 3 * tH, tH, 0.3f * tH, tH, tH, 2 * tH};
  for (int k = 0; k < 8; ++k) c.m_DimStyle[k] = dims[k];
  c.Draw_Dim_Points(-S * l, -tO, 0, -tO, Format("%.3f", l), 0, 1);
  c.Draw_Dim_Points(0, -tO, S * l, -tO, Format("%.3f", l), 0, 1);
  c.SetCurColor("0");
  c.Draw_Rect_LB(2 * S * l, S * item.span.height, -S * l, 0, 0, 0.004f * Lh);
  c.SetCurColor("6");
  const float xEnd = w + b.loadBandHeight;
  c.Draw_Line(-S * l, 0, xEnd, 0);
  c.Draw_Line(xEnd, 0, xEnd - 2 * a, 2 * a / 3);
  c.Draw_Line(xEnd, 0, xEnd - 2 * a, -2 * a / 3);
  c.Draw_Text(xEnd, -tH, tH, 0, "x");
  const float yEnd = hb + b.loadBandHeight + b.forceArrowLength + 2 * a;
  c.Draw_Line(0, 0, 0, yEnd);
  c.Draw_Line(0, yEnd, -2 * a / 3, yEnd - 2 * a);
  c.Draw_Line(0, yEnd, 2 * a / 3, yEnd - 2 * a);
  c.Draw_Text(-tH, -tH, tH, 0, "o");
  if (b.selfWeight == 1 && item.span.unitWeight > 0.000001f) {
    c.SetCurColor("4");
    const float e = std::max(S * item.span.height, 1.0f);
    c.Draw_Line(-Lh / 2, e / 3, Lh / 2, e / 3);
    Band(c, -Lh / 2, e / 3, Lh, e / 2, e / 2, b.loadArrowSpacing, a);
  }
  float top = hb;
  const float perLoad = b.loadBandHeight / b.maxDistributedLoad;
  const bool fullLoads = std::fabs(b.fullDeadLoad + b.fullLiveLoad) > 0.000001f;
  for (int k = 0; k < 2 && fullLoads; ++k) {
    const float q = k == 0 ? b.fullDeadLoad : b.fullLiveLoad;
    if (std::fabs(q) <= 0.000001f) continue;
    c.SetCurColor(k == 0 ? "4" : "2");
    Band(c, -Lh / 2, top, Lh, q * perLoad, q * perLoad, b.loadArrowSpacing, a);
    c.Draw_Text(0.2f * tH, top + q * perLoad, tH, 0, Format("%.1f", q));
    top += q * perLoad;
  }
  for (const auto& ld : item.span.loads) {
    c.SetCurColor(ld->loadClass == 1 ? "4" : "2");
    const bool onBeam = ld->kind == 0 || ld->kind == 1 || ld->kind == 6;
    float base = onBeam ? top + 1.1f * tH : 0;
    if (ld->loadClass == 0) base += b.forceArrowLength;
    float x = onBeam ? S * ld->X1 : ld->kind == 2 || ld->kind == 4 ? -S * ld->X1 - S * l : S * ld->X1 + S * l;
    if (ld->kind == 4) x -= S * ld->X2;
    if (ld->kind <= 3 && std::fabs(ld->P1) > 0.000001f) c.Draw_Text(x, base + 1.1f * tH, tH, 0, Format(" %.1f", ld->P1));
    if (ld->kind == 0 || ld->kind == 2 || ld->kind == 3) {
      Arrow(c, x, base, ld->P1 * b.forceArrowLength / b.maxConcentratedLoad, a);
    } else if (ld->kind == 1) {
      Couple(c, x, base, ld->P1, a);
    } else {
      Band(c, x, base, S * ld->X2, ld->P1 * perLoad, ld->P2 * perLoad, b.loadArrowSpacing, a);
      c.Draw_Text(x - tH, base + ld->P1 * perLoad + 0.1f * tH, tH, 0, Format(" %.1f", ld->P1));
      c.Draw_Text(x + S * ld->X2, base + ld->P2 * perLoad + 0.1f * tH, tH, 0, Format(" %.1f", ld->P2));
    }
  }
  c.Pop_ENV();
  return 0;
}

int DrawGuoLoadKindPicture(CBeamGuoItem& item, CBase_SGT& c, const char* title, int kind) {
  item.fixedSketchSizes = 1;
  const bool edge = kind >= 2 && kind <= 5;
  const float a = c.m_fGF_ZiGao[6] * 1000 / 50 * (edge ? 1.8f : 1.0f);
  const float k = edge ? 1.0f : 0.6f;
  c.Push_ENV();
  c.SetCurColor("7");
  c.SetCurStyle("HZ");
  c.Draw_Text(5000 - 7.5f * a * 0.71f, edge ? -500 - 5 * a : -500 - 7.5f * a, 1.8f * a, 0, title ? title : "");
  c.SetCurColor("9");
  const float r = (edge ? 1.7f : 1.1f) * 5000;
  c.Draw_TuMianXian(5000 - r, 0, 5000 + r, 0, 250);
  // The beam 10000 long and 500 high, dimensioned "l".
  c.SetCurColor("3");
  const float dims[8] = {2 * 500 * k, -2.1f * 500 * k, 3 * 500 * k, 500 * k, 0.3f * 500 * k, 500 * k, 500 * k, 1000 * k};
  for (int i = 0; i < 8; ++i) c.m_DimStyle[i] = dims[i];
  c.Draw_Dim_Points(0, -500, 5000, -500, "l", 0, 1);
  c.Draw_Dim_Points(5000, -500, 10000, -500, "l", 0, 1);
  c.SetCurColor("0");
  c.Draw_Rect_LB(10000, 500, 0, 0, 0, 40);
  // The axes as the sketch draws them for a beam 10000 long: band and arrow
  // lengths a thirtieth of it, heads a two-hundredth, labels a fortieth.
  c.SetCurColor("6");
  const float band30 = 10000.0f / 30, head = 10000.0f / 200, label = 10000.0f / 40;
  const float xEnd = 5000 + (edge ? 0.85f : 0.55f) * 10000 + band30;
  c.Draw_Line(0, 0, xEnd, 0);
  c.Draw_Line(xEnd, 0, xEnd - 2 * head, 2 * head / 3);
  c.Draw_Line(xEnd, 0, xEnd - 2 * head, -2 * head / 3);
  c.Draw_Text(xEnd, -label, label, 0, "x");
  const float yEnd = 500 + band30 + band30 + 2 * head;
  c.Draw_Line(5000, 0, 5000, yEnd);
  c.Draw_Line(5000, yEnd, 5000 - 2 * head / 3, yEnd - 2 * head);
  c.Draw_Line(5000, yEnd, 5000 + 2 * head / 3, yEnd - 2 * head);
  c.Draw_Text(5000 - label, -label, label, 0, "o");
  if (!item.span.loads.empty()) {
    c.SetCurColor("4");
    const float x = kind <= 1 || kind == 6 ? 8000 : kind == 2 || kind == 4 ? -1500 : 11500;
    const float y = kind <= 1 || kind == 6 ? 500 : 0;
    const float force = 1000 * (edge ? 1.4f : 1.0f), band = 1250 * (edge ? 1.4f : 1.0f);
    const float th = 1.6f * 500 * k, head = 250;
    if (kind == 0 || kind == 2 || kind == 3) Arrow(c, x, y, force, head);
    if (kind == 1) Couple(c, x, y, 1, 125);
    if (kind <= 3) c.Draw_Text(x, y + (kind == 1 ? 5 * 125 : force) + 0.2f * th, th, 0, " P1");
    if (kind >= 4) {
      const float x1 = kind == 4 ? x - 1800 : x;
      Band(c, x1, y, 1800, band * 0.6f, band, 500, head);
      c.Draw_Text(x1 - th, y + band * 0.6f + 0.1f * th, th, 0, " P1");
      c.Draw_Text(x1 + 1800, y + band + 0.1f * th, th, 0, " P2");
    }
    c.SetCurColor("3");
    switch (kind) {
      case 0:
      case 1: c.Draw_Dim_Points(5000, -500, 8000, -500, "X1", 0, 1); break;
      case 2: c.Draw_Dim_Points(-1500, -1500, 0, -1500, "X1", 0, 1); break;
      case 3: c.Draw_Dim_Points(10000, -1500, 11500, -1500, "X1", 0, 1); break;
      case 4:
        c.Draw_Dim_Points(-1500, -1500, 0, -1500, "X1", 0, 1);
        c.Draw_Dim_Points(-3300, -1500, -1500, -1500, "X2", 0, 1);
        break;
      case 5:
        c.Draw_Dim_Points(10000, -1500, 11500, -1500, "X1", 0, 1);
        c.Draw_Dim_Points(11500, -1500, 13300, -1500, "X2", 0, 1);
        break;
      default:
        c.Draw_Dim_Points(5000, -500, 8000, -500, "X1", 0, 1);
        c.Draw_Dim_Points(8000, -500, 9800, -500, "X2", 0, 1);
        break;
    }
  }
  c.Pop_ENV();
  item.fixedSketchSizes = 0;
  return 0;
}

int DrawInteractLoadPicture(CBase_SGT& c, int choice, int kind) {
  const int group = choice <= 1 ? choice : 2;
  if (choice < 0 || kind < 0 || (group < 2 && kind > 1) || kind > 5) return -1;
  static const char* const kEdgeTitles[2][2] = {{"左集中边载示意图", "左分布边载示意图"},
                                                {"右集中边载示意图", "右分布边载示意图"}};
  static const char* const kSpanTitles[6] = {"集中力荷载示意图", "力偶荷载示意图",   "均布荷载示意图",
                                             "三角形荷载示意图", "梯形荷载示意图", "局部分布荷载示意图"};
  const char* title = group < 2 ? kEdgeTitles[group][kind] : kSpanTitles[kind];
  const float L = 10000, h = 500, th = 480, head = 250, force = 1400, band = 1000;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("7");
  c.Draw_Text(L / 2 - 3.5f * th, -2600, th, 0, title);
  // The ground line and the beam, with the origin O at the beam's (or the
  // span's) left end as the distances are measured.
  c.SetCurColor("9");
  c.Draw_TuMianXian(-4500, 0, L + 4500, 0, 250);
  c.SetCurColor("0");
  c.Draw_Rect_LB(L, h, 0, 0, 0, 40);
  c.SetCurColor("3");
  const float dims[8] = {600, -630, 900, 300, 90, 300, 300, 600};
  for (int i = 0; i < 8; ++i) c.m_DimStyle[i] = dims[i];
  c.SetCurColor("4");
  const float y = h;
  if (group < 2) {
    // Edge loads stand on the ground beside the beam's end, X1 out from it.
    const float s = group == 0 ? -1.0f : 1.0f, end = group == 0 ? 0 : L;
    const float x1 = end + s * 1500;
    if (kind == 0) {
      Arrow(c, x1, 0, force, head);
      c.Draw_Text(x1, force + 0.2f * th, th, 0, " P1");
    } else {
      const float from = std::min(x1, x1 + s * 2000);
      Band(c, from, 0, 2000, group == 0 ? band : 0.6f * band, group == 0 ? 0.6f * band : band, 500, head);
      c.Draw_Text(x1 - th, (group == 0 ? 0.6f : 1.0f) * band + 0.2f * th, th, 0, " P1");
      c.Draw_Text(x1 + s * 2000, (group == 0 ? 1.0f : 0.6f) * band + 0.2f * th, th, 0, " P2");
    }
    c.SetCurColor("3");
    c.Draw_Dim_Points(std::min(end, x1), -1200, std::max(end, x1), -1200, "X1", 0, 1);
    if (kind == 1) c.Draw_Dim_Points(std::min(x1, x1 + s * 2000), -1200, std::max(x1, x1 + s * 2000), -1200, "X2", 0, 1);
  } else {
    switch (kind) {
      case 0:
        Arrow(c, 6000, y, force, head);
        c.Draw_Text(6000, y + force + 0.2f * th, th, 0, " P1");
        break;
      case 1:
        Couple(c, 6000, y + 600, 1, 125);
        c.Draw_Text(6000, y + 1400, th, 0, " P1");
        break;
      case 2:
        Band(c, 0, y, L, band, band, 1000, head);
        c.Draw_Text(L / 2, y + band + 0.2f * th, th, 0, " P1");
        break;
      case 3:
        Band(c, 0, y, L / 2, 0, band, 1000, head);
        Band(c, L / 2, y, L / 2, band, 0, 1000, head);
        c.Draw_Text(L / 2, y + band + 0.2f * th, th, 0, " P1");
        break;
      case 4:
        Band(c, 0, y, 2500, 0, band, 1250, head);
        Band(c, 2500, y, L - 5000, band, band, 1000, head);
        Band(c, L - 2500, y, 2500, band, 0, 1250, head);
        c.Draw_Text(L / 2, y + band + 0.2f * th, th, 0, " P1");
        break;
      default:
        Band(c, 3000, y, 4000, 0.6f * band, band, 1000, head);
        c.Draw_Text(3000 - th, y + 0.6f * band + 0.2f * th, th, 0, " P1");
        c.Draw_Text(7000, y + band + 0.2f * th, th, 0, " P2");
        break;
    }
    c.SetCurColor("3");
    if (kind <= 1) c.Draw_Dim_Points(0, -1200, 6000, -1200, "X1", 0, 1);
    if (kind == 4) {
      c.Draw_Dim_Points(0, -1200, 2500, -1200, "X1", 0, 1);
      c.Draw_Dim_Points(L - 2500, -1200, L, -1200, "X1", 0, 1);
    }
    if (kind == 5) {
      c.Draw_Dim_Points(0, -1200, 3000, -1200, "X1", 0, 1);
      c.Draw_Dim_Points(3000, -1200, 7000, -1200, "X2", 0, 1);
    }
  }
  c.SetCurColor("7");
  c.Draw_Text(group == 1 ? L - 2 * th : 0, -th * 1.6f, th, 0, "O");
  c.Pop_ENV();
  return 0;
}

int DrawGuoDiagram(const CBeamGuoItem& item, const CGuoTableCalc& calc, float x0, float y0, int combination,
                   int diagram, CBase_SGT& c) {
  const float l = item.span.halfLength;
  if (combination < 0 || combination > 2 || diagram < 0 || diagram > 3 || l < 0.000005f) return -1;
  const float D = 1000 * l;
  c.SetCurColor("0");
  c.Draw_Line(x0 - D, y0, x0 + D, y0);
  c.SetCurColor("2");
  float scale = 0;
  item.DiagramScale(&scale, std::min(diagram, 2), &item.maxima[std::min(combination, 1)]);
  const float s = scale / (D / 3), th = D / 25;
  float px = x0 - D, py = y0;
  const size_t n = item.sections.size();
  // Positive values hang below the base line, so a label under its point
  // keeps clear of the curve where the value is the larger one.
  auto label = [&](float x, float v, bool under) {
    c.Draw_Text(x, y0 - v / s + (under ? -1.1f : 0.1f) * 1.2f * th, th, 0, Format("%.2f", v));
  };
  const float reach = 4.5f * item.characteristicLength;
  float r1 = 0, r2 = 0;  // right values of the two sections before
  bool jump1 = false, drew1 = true;  // the section before: a jump; its step labelled its left or r2
  for (size_t i = 0; i < n; ++i) {
    const GuoSectionValue v = calc.Combined(std::min(combination, 1), i);
    const float left = diagram == 0 ? v.p : diagram == 1 ? v.QL : v.ML;
    const float right = diagram == 0 ? v.p : diagram == 1 ? v.QR : v.MR;
    const float xi = item.sections[i], x = x0 + 1000 * xi;
    c.Draw_Line(px, py, x, y0 - left / s);
    c.Draw_Line(x, y0 - left / s, x, y0 - right / s);
    px = x, py = y0 - right / s;
    const bool jump = std::fabs(left - right) > 0.0001f;
    bool drew = false;
    // The turning points between jumps carry their value; a zero counts
    // only within the reach of the tables.
    if (i >= 1 && !jump && !jump1 && !drew1 && (r1 - r2) * (right - r1) < 0.0001f &&
        (r1 != 0 || (std::fabs(xi) <= reach && std::fabs(xi) + item.span.halfLength <= reach))) {
      label(x0 + 1000 * item.sections[i - 1], r1, left > 0.0001f);
      drew = true;
    }
    if (i == 0 || jump) label(x, left, jump && left - right > 0.0001f), drew = true;
    if (i + 1 == n || jump) label(x, right, jump && right - left > 0.0001f);
    r2 = r1, r1 = right, jump1 = jump, drew1 = drew;
  }
  c.Draw_Line(px, py, x0 + D, y0);
  static const char* const kTitles[3] = {"反力 p (kN)", "剪力 Q (kN)", "弯矩 M (kN.m)"};
  c.Push_ENV();
  c.Draw_Text(x0 - D / 5, y0 - D / 3 - D / 5, D / 10, 0, kTitles[std::min(diagram, 2)]);
  c.Pop_ENV();
  return 1;
}

namespace {

// One load's diagrams as the table method drew them: its coefficient row, the
// reference coefficient of each block (it spans l), the number formats and
// the label under the M block.
struct CoefficientDiagram {
  const std::vector<GuoSectionValue>* row = nullptr;
  float reference[3] = {1, 1, 1};
  const char* format = "%.1f";
  std::string label;
  bool longUniform = false;
  // An infinite-beam load (its position and kind): its rows hold the table's
  // sign left of the load and at it, the diagram the sign of the value.
  const CBeamLoad* infinite = nullptr;
};

// Draws blocks p, Q, M of one diagram in cell k (four cells a row, 7 l s apart).
void DrawCoefficientCell(const CBeamGuoItem& item, const CoefficientDiagram& d, int k, CBase_SGT& c) {
  const float l = item.span.halfLength, s = item.base.spacingFactor, L = item.characteristicLength;
  const float x0 = 3 * l * static_cast<float>(k % 4);
  for (int j = 0; j < 3; ++j) {
    const float y0 = -7 * l * s * static_cast<float>(k / 4) - 2 * l * s * static_cast<float>(j);
    const float r = std::max(1.0f, std::fabs(d.reference[j])), th = l / 15;
    auto y = [&](float coefficient) { return y0 - coefficient / (r / l); };
    c.SetCurColor("0");
    c.Draw_Line(x0 - l, y0, x0 + l, y0, 1.0f);
    c.MoveTo(x0 - l, y0);
    c.SetCurColor("2");
    for (size_t i = 0; i < item.sections.size() && i < d.row->size(); ++i) {
      const float x = item.sections[i];
      // The long beam's curve runs straight across its middle, 3 L or more from both ends.
      if (d.longUniform && l - x >= 3 * L && l + x >= 3 * L) continue;
      const GuoSectionValue& v = (*d.row)[i];
      float left = j == 0 ? v.p : j == 1 ? v.QL : v.ML;
      const float right = j == 0 ? v.p : j == 1 ? v.QR : v.MR;
      float right2 = right;
      if (d.longUniform && j == 1 && x > 0) left = -left;
      if (d.infinite && ((d.infinite->kind == 0 && j == 1) || (d.infinite->kind == 1 && j != 1)) &&
          (x - d.infinite->X1 < -kGuoEpsilon || std::fabs(x - d.infinite->X1) / L < 0.00005f)) {
        const bool jump = std::fabs(x - d.infinite->X1) / L < 0.00005f && j == (d.infinite->kind == 0 ? 1 : 2);
        left = -left;
        if (!jump) right2 = left;
      }
      c.SetCurColor("2");
      c.LineTo(x0 + x, y(left));
      c.SetCurColor("0");
      c.Draw_Text(x0 + x, y(left), th, 0, Format(d.format, left));
      if (std::fabs(right2 - left) > 0.0001f && !d.longUniform) {
        c.SetCurColor("2");
        c.LineTo(x0 + x, y(right2));
        c.SetCurColor("0");
        c.Draw_Text(x0 + x, y(right2), th, 0, Format("%.f", right2));
      }
    }
    c.SetCurColor("2");
    c.LineTo(x0 + l, y0);
    if (j == 2) {
      c.SetCurColor("0");
      c.Draw_Text(x0 - l / 4, y0 - l - l / 2, l / 10, 0, d.label.c_str());
    }
  }
}

}  // namespace

int DrawGuoCoefficients(const CBeamGuoItem& item, const CGuoTableCalc& calc, CBase_SGT& c) {
  const GuoTables* t = calc.Tables();
  const float l = item.span.halfLength;
  if (!t || l < 0.000005f) return -1;
  int lower = 0, upper = 1;
  float weight = 0;
  BracketFlexibility(std::clamp(item.adoptedT, 0.0f, 10.0f), lower, upper, weight);
  c.Push_ENV();
  c.SetCurStyle("HZ");
  int counter = 0;
  // The uniform loads share their coefficients: the self-weight row stands for them.
  float q[3] = {0, item.base.fullDeadLoad, item.base.fullLiveLoad};
  if (item.base.selfWeight == 1) item.span.SelfWeightPerMetre(&q[0]);
  if ((std::fabs(q[0]) > kGuoEpsilon || std::fabs(q[1]) > kGuoEpsilon || std::fabs(q[2]) > kGuoEpsilon) &&
      !item.coefficients.empty()) {
    CoefficientDiagram d;
    d.row = &item.coefficients[0];
    d.label = "匀布荷载";
    if (item.base.beamType == 1) {
      d.longUniform = true;
      d.reference[0] = t->longUniform[0][0], d.reference[1] = t->longUniform[1][3], d.reference[2] = t->longUniform[2][15];
    } else {
      d.reference[0] = t->uniform[0][0][10], d.reference[1] = t->uniform[1][0][6], d.reference[2] = t->uniform[2][0][0];
    }
    DrawCoefficientCell(item, d, 0, c);
    counter = 1;
  }
  const auto& loads = item.span.loads;
  for (size_t k = 0; k < loads.size() && 3 + k < item.coefficients.size(); ++k) {
    const CBeamLoad& ld = *loads[k];
    if (ld.kind != 0 && ld.kind != 1) continue;
    CoefficientDiagram d;
    d.row = &item.coefficients[3 + k];
    const bool couple = ld.kind == 1;
    switch (ld.beamLengthKind) {
      case 1:
        d.infinite = &ld;
        if (couple) d.reference[0] = t->longCouple[0][3], d.reference[1] = t->longCouple[1][0], d.reference[2] = t->longCouple[2][0];
        else d.reference[0] = t->longForce[0][1], d.reference[1] = t->longForce[1][0], d.reference[2] = t->longForce[2][0];
        break;
      case 2:
        if (couple) d.reference[0] = t->semiCouple[0][0][0], d.reference[1] = 53, d.reference[2] = t->semiCouple[2][0][1];
        else d.reference[0] = t->semiForce[0][0][0], d.reference[1] = 55, d.reference[2] = 39;
        break;
      default:
        if (couple) d.reference[0] = t->couple[lower][0][0][20], d.reference[1] = t->couple[lower][1][0][11], d.reference[2] = 100;
        else d.reference[0] = t->force[lower][0][10][20], d.reference[1] = t->force[lower][1][0][11], d.reference[2] = t->force[lower][2][0][11];
        break;
    }
    const char* label = !couple ? "集中力P=%.2f,X=%.3f" : ld.beamLengthKind == 2 ? "集中力偶P=%.2f,X=%.3f" : "集中力偶M=%.2f,X=%.3f";
    char text[96];
    std::snprintf(text, sizeof text, label, static_cast<double>(ld.P1), static_cast<double>(ld.X1));
    d.label = text;
    DrawCoefficientCell(item, d, counter++, c);
  }
  // The concentrated edge loads, the left ones first; one beyond 1.9 l is not counted.
  for (int kind : {2, 3})
    for (size_t k = 0; k < loads.size() && 3 + k < item.coefficients.size(); ++k) {
      const CBeamLoad& ld = *loads[k];
      if (ld.kind != kind) continue;
      const float X = kind == 2 ? (ld.X1 < -kGuoEpsilon ? 0 : ld.X1) : (ld.X1 < kGuoEpsilon ? 0 : ld.X1);
      if (1 + X / l - 2.9f > 0.00001f) continue;
      CoefficientDiagram d;
      d.row = &item.coefficients[3 + k];
      d.format = "%.2f";
      d.reference[0] = t->edge[lower][0][0][20], d.reference[1] = t->edge[lower][1][0][18], d.reference[2] = t->edge[lower][2][0][11];
      char text[96];
      std::snprintf(text, sizeof text, kind == 2 ? "左集中边载P=%.2f,X=%.3f" : "右集中边载P=%.2f,X=%.3f",
                    static_cast<double>(ld.P1), static_cast<double>(ld.X1));
      d.label = text;
      DrawCoefficientCell(item, d, counter++, c);
    }
  c.Pop_ENV();
  return 1;
}

int WriteGuoForceTable(CBeamGuoItem& item, const CGuoTableCalc& calc, CRTF& rtf, int combination, int row) {
  if (combination < 0 || combination > 2) return -1;
  if (combination == 2 && (row < 0 || static_cast<size_t>(row) >= item.values.size())) return -1;
  const bool design = combination == 0 && item.base.reinforce == 1;
  // A single load's table shows each value beside its coefficient, except
  // for distributed loads, whose coefficients are sums over their pieces.
  const bool distributed = combination == 2 && row >= 3 && static_cast<size_t>(row - 3) < item.span.loads.size() &&
                           item.span.loads[static_cast<size_t>(row - 3)]->kind >= 4;
  const bool coefficients = combination == 2 && !distributed && static_cast<size_t>(row) < item.coefficients.size();
  if (coefficients) {
    rtf.InsertText("截面i    Xi     pi         p       QLi      QL       QRi       QR      MLi       ML       MRi      MR\n");
  } else {
    rtf.InsertText("截面i    Xi       p        QL       QR       ML       MR");
    if (design) {
      rtf.InsertText("    As(上侧)   As(下侧)");
      if (item.reinforcement.stirrups == 1) rtf.InsertText("   Av");
      rtf.InsertText("   截面验算\n");
      rtf.InsertText("        (m)      (kN)     (kN)     (kN)     (kN.m)   (kN.m)   (mm^2~)     (mm^2~)");
      rtf.InsertText(item.reinforcement.stirrups == 1 ? "    (mm^2~)\n" : "  \n");
    } else {
      rtf.InsertText("\n");
    }
  }
  // Every design table starts the reinforcement afresh, designed or not: the
  // record's maxima and section check are this table's, and the code edition
  // set here stays for what follows.
  std::unique_ptr<CGuoRebarDesign> rebar;
  if (combination == 0) rebar = std::make_unique<CGuoRebarDesign>(item);
  GuoMaximum& extremes = item.maxima[combination];
  extremes = GuoMaximum();
  bool hashes = false, dashes = false;
  for (size_t i = 0; i < item.sections.size(); ++i) {
    const GuoSectionValue v = combination == 2 ? item.values[static_cast<size_t>(row)][i] : calc.Combined(combination, i);
    item.UpdateMaxima(v.p, v.QL, v.QR, v.ML, v.MR, &extremes);
    if (coefficients) {
      const GuoSectionValue& k = item.coefficients[static_cast<size_t>(row)][i];
      rtf.InsertText("%4d %7.3f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f\n", static_cast<int>(i + 1),
                     item.sections[i], k.p, v.p, k.QL, v.QL, k.QR, v.QR, k.ML, v.ML, k.MR, v.MR);
      continue;
    }
    rtf.InsertText("%4d %7.3f %8.2f %8.2f %8.2f %8.2f %8.2f", static_cast<int>(i + 1), item.sections[i], v.p, v.QL, v.QR,
                   v.ML, v.MR);
    if (!design) {
      rtf.InsertText("\n");
      continue;
    }
    const GuoSectionRebar r = rebar->Design(v.ML, v.QL, v.MR, v.QR);
    if (item.reinforcement.arrangement == 0) {
      for (float area : {r.upper, r.lower}) {
        if (area >= 0.001f && (r.rhoOver || r.over)) {
          rtf.SetCurColor(6), rtf.InsertText(" %8s ", "###"), rtf.SetCurColor(0), hashes = true;
        } else if (area >= 0.001f) {
          rtf.InsertText(" %9.1f ", area);
        } else {
          rtf.InsertText(" %8s ", "---"), dashes = true;
        }
      }
    } else if (r.over) {
      rtf.SetCurColor(6), rtf.InsertText(" %8s %8s", "###", "###"), rtf.SetCurColor(0), hashes = true;
    } else {
      rtf.InsertText(" %9.1f %9.1f ", r.upper, r.lower);
    }
    rtf.InsertText(item.reinforcement.stirrups == 1 ? " %7.1f" : "  ", r.Av);
    if (!r.shearFail) rtf.InsertText("    满足\n");
    else rtf.SetCurColor(6), rtf.InsertText("    不足\n"), rtf.SetCurColor(0);
  }
  if (combination == 0) {
    int note = 0;
    rtf.InsertText("注：\n");
    if (item.base.codeKind == 1) rtf.InsertText("  %d. 输出的内力值不包括“结构重要性系数γ`0~”", ++note);
    else rtf.InsertText("  %d. 输出的内力值不包括“承载力安全系数K”", ++note);
    rtf.InsertText("\n");
    if (design) rtf.InsertText("  %d. 计算配筋时，已经将此系数考虑进去\n", ++note);
    if (hashes) rtf.InsertText("  %d. 配筋面积中红色字体“###”表示ξ > ξb 超筋\n", ++note);
    if (dashes) rtf.InsertText("  %d. 单筋计算时，配筋面积中“---”表示应该构造配筋\n", ++note);
    rtf.InsertText("\n设计值组合内力:\n");
    rtf.InsertText("最大弯矩设计值M`max~= %.2f(kN.m)\n", extremes.M);
    rtf.InsertText("最大剪力设计值Q`max~= %.2f(kN)\n", extremes.Q);
  } else if (combination == 1) {
    rtf.InsertText("\n标准值组合内力:\n");
    rtf.InsertText("最大弯矩标准值M`max~= %.2f(kN.m)\n", extremes.M);
    rtf.InsertText("最大剪力标准值Q`max~= %.2f(kN)\n", extremes.Q);
  } else {
    rtf.InsertText("最大弯矩值M`max~= %.2f(kN.m)\n", extremes.M);
    rtf.InsertText("最大剪力值Q`max~= %.2f(kN)\n", extremes.Q);
  }
  if (design && !hashes) {
    const CBeamReinforceData& r = item.reinforcement;
    rtf.InsertText("梁截面上侧纵筋最大面积As1 = %.1fmm^2~ \n梁截面下侧纵筋最大面积As  = %.1fmm^2~\n", r.maxUpperAs,
                   r.maxLowerAs);
    if (r.stirrups == 1) rtf.InsertText("箍筋最大面积Av = %.1fmm^2~\n", r.maxAv);
    rtf.InsertText("截面尺寸抗剪验算：");
    // Seven columns as the stored book counts them, two a character.
    if (r.shearSectionOk == 1) rtf.InsertText("%*s\n", StoredFieldWidth(7, "满足\n"), "满足\n");
    else rtf.SetCurColor(6), rtf.InsertText("%*s\n", StoredFieldWidth(7, "不满足\n"), "不满足\n"), rtf.SetCurColor(0);
  }
  return 1;
}

namespace {

void WriteBook(CBeamGuoItem& item, CGuoTableCalc& calc, CRTF& rtf, const CString& sketch) {
  WriteBeamBookHead(rtf, "郭氏表法");
  rtf.InsertText("%s[ 计算简图 ]\n%s", kDash, kDash);
  rtf.InsertDXF(sketch, 150, 80);
  rtf.InsertText("\n%s[ 计算条件 ]\n%s\n[基本信息]\n", kDash, kDash);
  const CBeamGuoSpan& s = item.span;
  CRtfTable basic;
  basic.headerRows = 1;
  basic.rows.push_back({"半跨长l(m)", "梁高h(m)", "梁宽b(m)", "梁弹性模量E(10^4~MPa)", "地基压缩模量E`0~(MPa)",
                        "重度(kN/m^3~)", "计算分段数"});
  basic.rows.push_back({Format("%.3f", s.halfLength), Format("%.3f", s.height), Format("%.3f", s.width),
                        Format("%.3f", s.beamModulus), Format("%.3f", s.foundationModulus), Format("%.3f", s.unitWeight),
                        Format("%.0f", s.segmentCount)});
  rtf.InsertTable(basic, 5, 150, 0, 1, 1);
  rtf.InsertText("\n");
  if (item.base.reinforce == 1) {
    const CBeamReinforceData& r = item.reinforcement;
    rtf.InsertText("[配筋信息]\n");
    CRtfTable t;
    t.headerRows = 1;
    t.rows.push_back({"选用混凝土规范", "混凝土等级", "纵筋级别", "箍筋级别", "配筋方式", "配筋计算as(mm)", "配筋调整系数"});
    t.rows.push_back({kBeamCodeNames[item.base.codeKind == 1 ? 1 : 0], Format("C%.0f", r.concreteGrade),
                      Format("%.0f", r.mainBarGrade), Format("%.0f", r.stirrupGrade), r.arrangement ? "双筋" : "单筋",
                      Format("%.1f", r.cover), Format("%.2f", r.adjustFactor)});
    rtf.InsertTable(t, 5, 80, 0, 1, 1);
    rtf.InsertText("\n");
  }
  rtf.InsertText("[荷载信息]\n");
  CRtfTable full;
  full.headerRows = 1;
  full.rows.push_back({"满布恒载(kN/m)", "满布活载(kN/m)", "恒载分项系数", "活载分项系数", "计算自重"});
  full.rows.push_back({Format("%.2f", item.base.fullDeadLoad), Format("%.2f", item.base.fullLiveLoad),
                       Format("%.2f", item.base.deadFactor), Format("%.2f", item.base.liveFactor),
                       item.base.selfWeight == 1 ? "是" : "否"});
  rtf.InsertTable(full, 5, 150, 0, 1, 1);
  rtf.InsertText("\n");
  if (!s.loads.empty()) {
    CRtfTable loads;
    loads.headerRows = 1;
    loads.rows.push_back({"序号", "荷载类型", "荷载类别", "P1", "P2", "X1(m)", "X2(m)"});
    for (size_t i = 0; i < s.loads.size(); ++i) {
      const CBeamLoad& ld = *s.loads[i];
      loads.rows.push_back({Format("%.0f", static_cast<double>(i + 1)), kGuoLoadKindNames[std::clamp(ld.kind, 0, 6)],
                            kBeamLoadClassNames[ld.loadClass == 1 ? 1 : 0], Format("%.3f", ld.P1), Format("%.3f", ld.P2),
                            Format("%.3f", ld.X1), Format("%.3f", ld.X2)});
    }
    rtf.InsertTable(loads, 5, 155, 1, 1, 1);
    rtf.InsertText("\n注：\n   P1、P2----对集中力单位为kN\n             对集中力偶单位为kN.m\n             对分布荷载单位为kN/m\n");
  }
  bool noted = false;
  for (size_t i = 0; i < s.loads.size(); ++i) {
    const CBeamLoad& ld = *s.loads[i];
    if (ld.kind < 2 || ld.kind > 5) continue;
    const float r = ld.X1 / s.halfLength + 1;
    const bool beyond = r - 2.9f > 0.00001f, part = !beyond && ld.kind >= 4 && r + ld.X2 / s.halfLength - 2.9f > 0.00001f;
    if (!beyond && !part) continue;
    if (!noted) rtf.InsertText("边荷载作用注释:\n"), noted = true;
    if (beyond)
      rtf.InsertText(ld.kind <= 3 ? "   荷载编号%d的集中边载作用点超过梁半跨长的2.9倍长，此荷载的影响忽略不计\n"
                                  : "   荷载编号%d的分布边载作用范围超过梁半跨长的2.9倍长，此荷载的影响忽略不计\n",
                     static_cast<int>(i + 1));
    else
      rtf.InsertText("   荷载编号%d的分布边载有部分超过梁半跨长的2.9倍长，超出部分的影响忽略不计\n", static_cast<int>(i + 1));
  }
  float t = 0;
  item.ComputeFlexibility(&t);
  rtf.InsertText("%s[ 梁柔度参数计算结果 ]\n%s计算公式：\n", kDash, kDash);
  rtf.InsertFormula("t = 10 (E`0~/E)(l/h)^3~");
  rtf.InsertText("\n计算值：t=%.3f\n", t);
  if (s.userT == 1) {
    rtf.InsertText("实际采用值：t=%.3f\n", item.adoptedT);
    if (std::fabs(t - item.adoptedT) > 0.0001f) rtf.InsertText("实际采用值与计算值不同");
  }
  rtf.InsertText("\n%s[ 梁的特征长度计算结果 ]\n%s计算公式：\n", kDash, kDash);
  rtf.InsertFormula("L = h (E/(6E`0~))^1/3~");
  rtf.InsertText("\n计算值：L=%.3fm\n", item.characteristicLength);
  rtf.InsertText("\n%s[ 梁内力计算结果 ]\n%s", kDash, kDash);
  if (item.base.reportKind == 1) {
    rtf.InsertText("[单个荷载内力标准值]\n\n");
    static const char* const kLength[3] = {" 按短梁计算\n", " 按无限长梁计算\n", " 按半无限长梁计算\n"};
    float q0 = 0;
    s.SelfWeightPerMetre(&q0);
    const float full[3] = {item.base.selfWeight == 1 ? q0 : 0.0f, item.base.fullDeadLoad, item.base.fullLiveLoad};
    static const char* const kFull[3][2] = {{"[自重应力产生的内力]\n", "梁自重(kN) = %.2f"},
                                            {"[满布恒荷载产生的内力]\n", "满布恒载(kN) = %.2f"},
                                            {"[满布活荷载产生的内力]\n", "满布活载(kN) = %.2f"}};
    for (int r = 0; r < 3; ++r) {
      if (full[r] == 0) continue;
      rtf.InsertText("%s", kFull[r][0]);
      rtf.InsertText(kFull[r][1], full[r]);
      rtf.InsertText(item.base.beamType == 1 ? " 按长梁计算\n" : " 按短梁计算\n");
      WriteGuoForceTable(item, calc, rtf, 2, r);
      rtf.InsertText("\n\n");
    }
    static const char* const kTitles[7] = {"[集中力荷载产生的内力]\n", "[集中力偶产生的内力]\n",
                                           "[左集中边荷载产生的内力]\n", "[右集中边荷载产生的内力]\n",
                                           "[左分布边荷载产生的内力]\n", "[右分布边荷载产生的内力]\n",
                                           "[梁上分布荷载产生的内力]\n"};
    static const char* const kLines[7] = {
        "荷载%d 集中力(kN) = %.2f  作用点(m) = %0.2f", "荷载%d 集中力偶(kN.m) = %.2f  作用点(m) = %0.2f",
        "荷载%d 左集中边荷载(kN) = %.2f  作用点(m) = %0.2f", "荷载%d 右集中边荷载(kN) = %.2f  作用点(m) = %0.2f",
        "荷载%d 左分布边荷载(kN/m)  fP1 = %.2f fP2 = %0.2f  作用点(m) = %0.2f  分布长度(m) = %0.2f",
        "荷载%d 右分布边荷载(kN/m) fP1 = %.2f fP2 = %0.2f  作用点(m) = %0.2f  分布长度(m) = %0.2f",
        "荷载%d, 梁上分布荷载(kN/m) fP1 = %.2f  fP2 = %0.2f  作用点(m) = %0.2f  分布长度(m) = %0.2f"};
    for (size_t i = 0; i < s.loads.size(); ++i) {
      const CBeamLoad& ld = *s.loads[i];
      const int kind = std::clamp(ld.kind, 0, 6);
      rtf.InsertText("%s", kTitles[kind]);
      if (kind <= 3) rtf.InsertText(kLines[kind], static_cast<int>(i + 1), ld.P1, ld.X1);
      else rtf.InsertText(kLines[kind], static_cast<int>(i + 1), ld.P1, ld.P2, ld.X1, ld.X2);
      rtf.InsertText("%s", kind == 6 ? "\n" : kLength[std::clamp(ld.beamLengthKind, 0, 2)]);
      WriteGuoForceTable(item, calc, rtf, 2, static_cast<int>(3 + i));
      if (kind >= 4) rtf.InsertText("注：\n 分布荷载简化为若干个集中力，查表系数为叠加值，因此只列出内力值\n");
      rtf.InsertText("\n\n");
    }
    rtf.InsertText("注：\n   1.pi----截面i的地基反力系数\n   2.QLi---截面i的左端剪力系数\n   3.QRi---截面i的右端剪力系数\n"
                   "   4.MLi---截面i的左端弯矩系数\n   5.MRi---截面i的右端弯矩系数\n");
    rtf.InsertText("%s", kDash);
  }
  rtf.InsertText("\n[设计值荷载组合内力]\n\n");
  WriteGuoForceTable(item, calc, rtf, 0);
  rtf.InsertText("\n[标准值荷载组合内力]\n\n");
  WriteGuoForceTable(item, calc, rtf, 1);
  rtf.InsertText(
      "\n注：\n   1.Xi----截面i的x坐标(m)\n   2.p-----截面i的地基反力(kN)\n   3.QL----截面i左端剪力(kN)\n"
      "   4.QR----截面i右端剪力(kN)\n   5.ML----截面i左端弯矩(kN.m)\n   6.MR----截面i右端弯矩(kN.m)\n"
      "   7.x坐标以梁中心点为原点，水平向右为正方向\n   8.地基反力以地基受压为正，受拉为负\n"
      "     弯矩以梁的下缘受拉为正\n     剪力以使梁截面左侧产生顺时针转动为正\n");
  rtf.InsertText("%s", kDash);
}

}  // namespace

int WriteGuoResults(CBeamGuoItem& item, CGuoTableCalc& calc) {
  if (G_strWorkPath.IsEmpty() || item.GetResultNum() < 3) return 0;
  const CString dir = G_strWorkPath;
  // Every drawing is made before the first file is written.
  CBase_SGT middle, sketch, diagrams[2];
  NewDrawing(middle);
  DrawGuoCoefficients(item, calc, middle);
  NewDrawing(sketch);
  DrawGuoSketch(item, sketch);
  const float gap = 1000 * item.span.halfLength / 4 * item.base.spacingFactor;
  for (int comb = 0; comb < 2; ++comb) {
    CBase_SGT& first = diagrams[comb];
    CBase_SGT second;
    NewDrawing(first);
    DrawGuoDiagram(item, calc, 0, 0, comb, 0, first);
    NewDrawing(second);
    DrawGuoDiagram(item, calc, 0, 0, comb, 1, second);
    const float y1 = first.GetFRect().top - (std::fabs(second.GetFRect().bottom) + gap);
    first.InsertDxf(&second, 0, y1, 0, 1, 1);
    second.ClearAllEntity();
    DrawGuoDiagram(item, calc, 0, 0, comb, 2, second);
    const CFRect r = second.GetFRect();
    const float y2 = y1 - (std::fabs(r.bottom - r.top) + gap);
    first.InsertDxf(&second, 0, y2, 0, 1, 1);
  }
  int ok = middle.Write_MemDxf_To_File(dir + item.GetDxfFileName(3));
  ok &= sketch.Write_MemDxf_To_File(dir + item.GetDxfFileName(0));
  for (int comb = 0; comb < 2; ++comb) ok &= diagrams[comb].Write_MemDxf_To_File(dir + item.GetDxfFileName(1 + comb));
  CRTF rtf;
  if (!rtf.Open(dir + item.GetRtfFileName(0))) return 0;
  WriteBook(item, calc, rtf, dir + item.GetDxfFileName(0));
  ok &= rtf.Close();
  return ok ? 1 : 0;
}
