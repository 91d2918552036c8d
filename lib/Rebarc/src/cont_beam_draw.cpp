// The continuous-beam sketch: loads, dimensions, moment and shear envelopes and
// the bars, each along its own copy of the beam line.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "rebarc/ContBeam.h"

namespace {

constexpr float kScale = 1000.0f;  // drawing units per metre
constexpr float kSym = 1000.0f;    // size of the load symbols
constexpr float kRow = 1400.0f;    // height of one load row

// The clamp keeps the loops over Span inside the array when nSpanNum is out of range.
int Spans(const Box_LXL_STRUCT& m) { return std::clamp(m.nSpanNum, 0, kLxlMaxSpans); }

// Passing the number of spans gives the beam end: spans of 4 m and 5 m start at 0 and 4000, and
// span = 2 gives 9000.
float SpanStart(const Box_LXL_STRUCT& m, int span) {
  float x = 0;
  for (int k = 0; k < span; ++k) x += m.Span[k].fLength * kScale;
  return x;
}

void Value(CBase_SGT* c, float x, float y, float v, float s) { c->Draw_Text(x, y, 0.3f * s, 0, CStringFormat("%.2f", v)); }

// The points are joined in the order given, so callers repeat the first point at the end to close
// the figure.
void Outline(CBase_SGT* c, std::initializer_list<std::pair<float, float>> pts) {
  std::vector<float> xs, ys;
  for (const auto& p : pts) {
    xs.push_back(p.first);
    ys.push_back(p.second);
  }
  c->Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
}

}  // namespace

void Box_LXL_STRUCT::DrawShape(CBase_SGT* c, float x, float y, int single) {
  // Stored before anything is drawn, because Draw_JianTu reads it for the highlight and
  // Get_HeZai_Y for the load height. It keeps its value after the return.
  nSingleView = single;
  if (single) {
    Draw_JianTu(c, 0, 0);
    Draw_HeZai(c, 0, 0);
    return;
  }
  // In the full view the loads stand on a beam line of their own, 3000 higher, which leaves the
  // lower line to the dimensions and section sizes.
  Draw_JianTu(c, x, y + 3000);
  Draw_HeZai(c, x, y + 3000);
  Draw_JianTu(c, x, y);
  Draw_ChiCun(c, x, y);
}

void Box_LXL_STRUCT::Draw_JianTu(CBase_SGT* c, float x, float y) {
  c->SetCurColor("3");
  if (nLeftSupport == 1) Draw_JianZhi(c, x, y);
  else if (nLeftSupport == 2) Draw_GuDing(c, x, y, 1);
  float cx = x;
  for (int k = 0; k < Spans(*this); ++k) {
    // The highlight compares the span's own number nNo with nCurSpan, not the loop index, and
    // applies to the single view only.
    c->SetCurColor(nSingleView && Span[k].nNo == nCurSpan ? "1" : "3");
    const float nx = cx + Span[k].fLength * kScale;
    c->Draw_Pline(cx, y, nx, y, 100, 100);
    cx = nx;
    c->SetCurColor("3");
    // Only nodes between two spans get a support here; the beam ends are drawn from their own
    // codes, and a free end stays bare.
    if (k + 1 < Spans(*this)) Draw_JianZhi(c, cx, y);
  }
  if (nRightSupport == 1) Draw_JianZhi(c, cx, y);
  else if (nRightSupport == 2) Draw_GuDing(c, cx, y, 0);
  c->Set_Default_ENV();
}

void Box_LXL_STRUCT::Draw_JianZhi(CBase_SGT* c, float x, float y) {
  // The first circle touches the beam line from below, the link runs down to the second circle,
  // and the ground line with its four hatch strokes lies 800 under the beam.
  c->Draw_Circle(x, y - 150, 150);
  c->Draw_Line(x, y - 150, x, y - 650);
  c->Draw_Circle(x, y - 650, 150);
  c->Draw_Line(x - 300, y - 800, x + 300, y - 800);
  for (int i = 0; i < 4; ++i) c->Draw_Line(x - 300 + 200 * i, y - 800, x - 500 + 200 * i, y - 1100);
}

void Box_LXL_STRUCT::Draw_GuDing(CBase_SGT* c, float x, float y, int left) {
  c->Draw_Pline(x, y + 400, x, y - 400, 50, 50);
  for (int i = 0; i < 4; ++i) {
    // The hatching lies on the side away from the beam: left of the wall line at the left end,
    // right of it at the right end.
    if (left) c->Draw_Line(x - 300, y - 400 + 200 * i, x, y - 200 + 200 * i);
    else c->Draw_Line(x, y - 400 + 200 * i, x + 300, y - 200 + 200 * i);
  }
}

void Box_LXL_STRUCT::Draw_HeZai(CBase_SGT* c, float x, float y) {
  // A first pass over the whole beam finds the largest type 6 intensity before any load is drawn,
  // since Draw_JBTXHZ divides by it. The small start value keeps that divisor above zero.
  fMaxQ6 = 0.00001f;
  for (int s = 0; s < Spans(*this); ++s)
    for (int j = 0; j < std::clamp(Span[s].nLoadNum, 0, kLxlMaxLoads); ++j) {
      const LXL_LOAD& l = Span[s].Load[j];
      if (l.nType == 6) fMaxQ6 = std::max({fMaxQ6, l.fV1, l.fV2});
    }
  for (int s = 0; s < Spans(*this); ++s)
    for (int j = 0; j < std::clamp(Span[s].nLoadNum, 0, kLxlMaxLoads); ++j) {
      const LXL_LOAD& l = Span[s].Load[j];
      // Draw_one_Liang_load and Get_HeZai_Y read the current load from these members, so they are
      // set before the call below.
      nDrawType = l.nType;
      nDrawCase = l.nCase;
      nDrawSpan = s;
      nDrawLoad = j;
      fDrawV1 = fDrawV2 = fDrawV3 = fDrawV4 = 0;
      switch (l.nType) {
        // A force goes into the first slot and a moment into the second, which lets Draw_JZHZ
        // serve both types. Positions and lengths are turned into drawing units here; load values
        // are not.
        case 1: fDrawV1 = l.fV1, fDrawV4 = l.fA * kScale; break;
        case 2: fDrawV2 = l.fV1, fDrawV4 = l.fA * kScale; break;
        case 3:
        case 4: fDrawV1 = l.fV1; break;
        case 5: fDrawV1 = l.fV1, fDrawV2 = l.fA * kScale; break;
        case 6: fDrawV1 = l.fV1, fDrawV2 = l.fV2, fDrawV3 = l.fA * kScale, fDrawV4 = l.fB * kScale; break;
        // The continue belongs to the load loop: an unknown type is reported and skipped, and the
        // remaining loads are still drawn.
        default: tell_error(201, "荷载类型错 !"); continue;
      }
      Draw_one_Liang_load(c, s, Span[s].fLength * kScale, x, y);
    }
}

float Box_LXL_STRUCT::Get_HeZai_Y() const {
  const bool permanent = nDrawCase == 1;
  // In the single view permanent loads share one fixed height and the variable ones another, half
  // a row and one and a half rows up.
  if (nSingleView) return permanent ? 700 : 2100;
  // P is the largest number of permanent loads on one span, so the variable rows begin at the same
  // height along the whole beam, above an empty row. With P = 2 the second permanent load sits at
  // 1.5 rows = 2100 and the first variable load at 3.5 rows = 4900.
  int P = 0;
  for (int s = 0; s < Spans(*this); ++s) {
    int n = 0;
    for (int j = 0; j < std::clamp(Span[s].nLoadNum, 0, kLxlMaxLoads); ++j) n += Span[s].Load[j].nCase == 1;
    P = std::max(P, n);
  }
  int before = 0;
  // Counts the earlier loads of this span that belong to the same group; loads of the other group
  // do not use up a row.
  for (int j = 0; j < nDrawLoad; ++j) before += (Span[nDrawSpan].Load[j].nCase == 1) == permanent;
  return permanent ? (before + 0.5f) * kRow : (before + 1.5f + P) * kRow;
}

void Box_LXL_STRUCT::Draw_one_Liang_load(CBase_SGT* c, int span, float, float x, float y) {
  c->SetCurColor(nDrawCase == 1 ? "2" : "4");
  const float xs = x + SpanStart(*this, span), xe = xs + Span[span].fLength * kScale, yl = y + Get_HeZai_Y();
  switch (nDrawType) {
    case 3: Draw_JBHZ(c, fDrawV1, xs, yl, xe, yl, kSym); break;
    case 4: Draw_DYSJXHZ(c, fDrawV1, xs, yl, xe, yl, kSym); break;
    case 5: Draw_DYTXHZ(c, fDrawV1, fDrawV2, xs, yl, xe, yl, kSym); break;
    case 6: Draw_JBTXHZ(c, fDrawV1, fDrawV2, fDrawV3, fDrawV4, xs, yl, xe, yl, kSym); break;
    case 1:
    case 2: Draw_JZHZ(c, fDrawV1, fDrawV2, fDrawV3, fDrawV4, xs, yl, xe, yl, kSym); break;
    default: break;
  }
}

void Box_LXL_STRUCT::Draw_JZHZ(CBase_SGT* c, float P, float M, float, float a, float xs, float y, float, float,
                               float s) {
  const float ax = xs + a;
  // Types 1 and 2 both arrive here with the other value at zero, and the threshold leaves that
  // symbol out. The arrow tip sits on the load line at distance a.
  if (std::fabs(P) > 0.0001f) {
    c->Draw_Line(ax, y, ax, y + 0.8f * s);
    c->Draw_Line(ax, y, ax + 0.3f * s, y + 0.3f * s);
    c->Draw_Line(ax, y, ax - 0.3f * s, y + 0.3f * s);
    Value(c, ax, y + 0.8f * s, P, s);
  }
  if (std::fabs(M) > 0.0001f) {
    c->Draw_Arc(ax, y, s / 2, 0, 180);
    c->Draw_Line(ax + s / 2, y, ax + s / 2 + s / 4, y + s / 4);
    c->Draw_Line(ax + s / 2, y, ax + s / 2 - s / 4, y + s / 4);
    Value(c, ax, y + 0.8f * s, M, s);
  }
}

void Box_LXL_STRUCT::Draw_JBHZ(CBase_SGT* c, float q, float x1, float y1, float x2, float y2, float s) {
  // The height is 0.8 s whatever q is, so only the printed value tells the size of the load.
  Outline(c, {{x1, y1}, {x2, y2}, {x2, y2 + 0.8f * s}, {x1, y2 + 0.8f * s}, {x1, y1}});
  Value(c, x1, y1 + 0.8f * s, q, s);
}

void Box_LXL_STRUCT::Draw_DYSJXHZ(CBase_SGT* c, float q, float x1, float y1, float x2, float y2, float s) {
  Outline(c, {{x1, y1}, {x2, y2}, {(x1 + x2) / 2, y2 + 0.8f * s}, {x1, y1}});
  Value(c, x1, y1 + 0.8f * s, q, s);
}

void Box_LXL_STRUCT::Draw_DYTXHZ(CBase_SGT* c, float q, float a, float x1, float y1, float x2, float y2, float s) {
  // a is the length of each sloping end in drawing units, so the top side runs from x1 + a to x2 -
  // a.
  Outline(c, {{x1, y1}, {x2, y2}, {x2 - a, y2 + 0.8f * s}, {x1 + a, y2 + 0.8f * s}, {x1, y1}});
  Value(c, x1, y1 + 0.8f * s, q, s);
}

// The heights scale with the largest partial trapezoid of the beam, so that
// their outlines compare with one another.
void Box_LXL_STRUCT::Draw_JBTXHZ(CBase_SGT* c, float q1, float q2, float a, float b, float xs, float y1, float,
                                 float y2, float s) {
  const float m1 = std::fabs(q1), m2 = std::fabs(q2);
  // With q1 = 10, q2 = 20, a beam maximum of 40 and s = 1000, H is 800 * 20 / 40 = 400.
  const float H = 0.8f * s * std::max({m1, m2, 0.0001f}) / fMaxQ6;
  // The end with the larger load takes H and the other end its share, in that example 400 * 10 /
  // 20 = 200 at the left. The added 0.0001 avoids 0 / 0 when both loads are zero.
  const float hs = m1 < m2 ? H * m1 / (m2 + 0.0001f) : H, he = m1 < m2 ? H : H * m2 / (m1 + 0.0001f);
  const float xa = xs + a, xb = xa + b;
  Outline(c, {{xa, y1}, {xb, y2}, {xb, y2 + he}, {xa, y2 + hs}, {xa, y1}});
  Value(c, xb + 0.5f, y1 + 0.8f * s, q2, s);
}

void Box_LXL_STRUCT::Draw_ChiCun(CBase_SGT* c, float x, float y) {
  // The dimension line needs one point more than there are spans: the beam start and then the end
  // of each span.
  std::vector<float> xs(1, x), ys(1, y - 3000);
  for (int k = 0; k < Spans(*this); ++k) {
    const float x0 = x + SpanStart(*this, k), x1 = x0 + Span[k].fLength * kScale;
    c->Draw_Text_Along_Line(x0, y, x1, y, 10, 4, CStringFormat("%d*%d", Span[k].nWidth, Span[k].nHeight), 350, 125);
    xs.push_back(x1);
    ys.push_back(y - 3000);
  }
  c->Push_ENV();
  // The smaller dimension text is set between Push_ENV and Pop_ENV so that it applies to this
  // dimension line only.
  c->m_DimStyle.fTextSize = 0.6f * c->m_fTextHeight;
  c->Draw_Dim_Points(static_cast<int>(xs.size()), xs.data(), ys.data(), 0, 1, 1);
  c->Pop_ENV();
}

namespace {

// One envelope curve of a quantity q at the envelope points, drawn at
// y0 + sign * scale * q. The first and the last point are labelled when they
// carry more than 0.1; between them the local extremes of q (maxima for the
// upper curve, minima for the lower), except at the start of the last segment,
// whose label belongs to the last point.
void EnvelopeCurve(CBase_SGT* c, float x0, float y0, const LXL_FEM& fem, float scale, float sign,
                   float (*quantity)(const LXL_POINT&), float (*label)(const LXL_POINT&), float labelDy, bool maxima) {
  const int n = fem.m_nPoints;
  if (n < 2) return;
  auto q = [&](int j) { return quantity(fem.m_Points[j]); };
  auto px = [&](int j) { return x0 + kScale * fem.m_Points[j].x; };
  auto py = [&](int j) { return y0 + sign * scale * q(j); };
  auto text = [&](float x, float y, float v) { c->Draw_Text(x, y + labelDy, 500, 0, CStringFormat("%.1f", v)); };
  for (int j = 0; j + 1 < n; ++j) {
    c->Draw_Line(px(j), py(j), px(j + 1), py(j + 1));
    if (j == 0) {
      // A vertical line from the axis closes the figure at the beam start; the last segment does
      // the same at the beam end.
      c->Draw_Line(x0, y0, px(0), py(0));
      if (std::fabs(q(0)) > 0.1f) text(px(0), py(0), label(fem.m_Points[0]));
    } else if (j == n - 2) {
      c->Draw_Line(px(n - 1), py(n - 1), px(n - 1), y0);
      if (std::fabs(q(n - 1)) > 0.1f) text(px(j), py(n - 1), label(fem.m_Points[n - 1]));
    } else {
      const float a = q(j - 1), v = q(j), b = q(j + 1);
      // One neighbour has to differ, so in the run 5, 8, 8, 8, 5 the first and the last 8 count as
      // maxima and the middle one gets no label.
      const bool extreme = maxima ? (v >= a && v >= b && (v > a || v > b)) : (v <= a && v <= b && (v < a || v < b));
      // Differences up to 0.001 on both sides are taken as rounding noise and not labelled.
      if (extreme && (std::fabs(v - a) > 0.001f || std::fabs(v - b) > 0.001f)) text(px(j), py(j), label(fem.m_Points[j]));
    }
  }
}

float Largest(const LXL_FEM& fem, bool moment) {
  // The start value keeps the divisor of the scale above zero for a beam without any forces.
  float m = 0.00001f;
  for (const LXL_POINT& p : fem.m_Points)
    m = std::max({m, std::fabs(moment ? p.Mmax : p.Vmax), std::fabs(moment ? p.Mmin : p.Vmin)});
  return m;
}

}  // namespace

// Positive moments below the axis, as the face side of the beam.
void Draw_LXL_WanJu(CBase_SGT* c, float x, float y, const LXL_FEM* fem, float H) {
  if (!c || !fem) return;
  // Both curves share one scale, so the larger of them just reaches H: with H = 3000 and a largest
  // moment of 150, one kN-m is 20 units and a moment of 60 is drawn 1200 below the axis.
  const float scale = H / Largest(*fem, true);
  EnvelopeCurve(c, x, y, *fem, scale, -1, [](const LXL_POINT& p) { return p.Mmax; },
                [](const LXL_POINT& p) { return p.Mmax; }, -650, true);
  EnvelopeCurve(c, x, y, *fem, scale, -1, [](const LXL_POINT& p) { return p.Mmin; },
                [](const LXL_POINT& p) { return p.Mmin; }, 100, false);
}

void Draw_LXL_JianLi(CBase_SGT* c, float x, float y, const LXL_FEM* fem, float H) {
  if (!c || !fem) return;
  const float scale = H / Largest(*fem, false);
  EnvelopeCurve(c, x, y, *fem, scale, 1, [](const LXL_POINT& p) { return p.Vmax; },
                [](const LXL_POINT& p) { return p.Vmax; }, 100, true);
  // The lower curve is drawn with its sign, but its label shows -Vmin, so the printed number is
  // the size of the shear.
  EnvelopeCurve(c, x, y, *fem, scale, 1, [](const LXL_POINT& p) { return p.Vmin; },
                [](const LXL_POINT& p) { return -p.Vmin; }, -650, false);
}

void Draw_LXL_PeiJin(const Box_LXL_STRUCT* model, CBase_SGT* c, float x, float y, const LXL_PJ_RESULT* results) {
  if (!model || !c || !results) return;
  const int n = Spans(*model);
  for (int i = 0; i < n; ++i) {
    const float L = model->Span[i].fLength;
    float h = 450, r = 100;
    if (L < 4) {
      // Text and row spacing shrink on short spans down to a lower limit: L = 3 gives h = 270 and
      // r = 60.
      h = std::max(450 * L / 5, 100.0f);
      r = std::max(100 * L / 5, 20.0f);
    }
    int codes[3] = {1, 4, 8};
    // The outer text of a first or last span under 3 m uses another placement code; a single short
    // span gets both changes.
    if (i == 0 && L < 3) codes[0] = -3;
    if (i == n - 1 && L < 3) codes[2] = 10;
    const float x0 = x + SpanStart(*model, i), x1 = x0 + L * kScale;
    const float* rows[3] = {results[i].back, results[i].face, results[i].stirrup};
    // The offsets leave r between two rows of height h. For L = 3 they are 100, -430 and -760.
    const float gaps[3] = {100, -(100 + r + h), -(100 + 2 * (r + h))};
    for (int row = 0; row < 3; ++row)
      for (int at = 0; at < 3; ++at)
        c->Draw_Text_Along_Line(x0, y, x1, y, 10, codes[at], CStringFormat("%.0f", rows[row][at]), h, gaps[row]);
  }
}

void Draw_LXL_JiSuanJianTu(Box_LXL_STRUCT* model, const LXL_FEM* fem, const LXL_PJ_RESULT* results, CBase_SGT* c) {
  if (!model || !fem || !c) return;
  model->DrawShape(c, 0, 0, 0);
  c->Draw_TuMing(-3000, 3000, "荷载", 1, 1);
  c->Draw_TuMing(-3000, 0, "尺寸", 1, 1);
  // The diagrams are stacked by fixed heights: this one reaches at most 3000 below -7000, which is
  // exactly where the shear diagram around -13000 can begin.
  Draw_LXL_WanJu(c, 0, -7000, fem, 3000);
  model->Draw_JianTu(c, 0, -7000);
  c->Draw_TuMing(-3000, -7000, "弯矩", 1, 1);
  Draw_LXL_JianLi(c, 0, -13000, fem, 3000);
  model->Draw_JianTu(c, 0, -13000);
  c->Draw_TuMing(-3000, -13000, "剪力", 1, 1);
  model->Draw_JianTu(c, 0, -18000);
  Draw_LXL_PeiJin(model, c, 0, -18000, results);
  c->Draw_TuMing(-3000, -18000, "配筋", 1, 1);
  // The extent is taken after the figures are drawn, so the title ends up centred below them all.
  const CFRect box = c->GetFRect();
  // CFRect holds {x-min, y-min, x-max, y-max} as left, top, right, bottom.
  const float cx = (box.left + box.right) / 2, by = box.top - 1500;
  c->Draw_TuMing(cx, by, "立柱计算简图", 1, 1);
  // The title settings are saved here and put back at the end, because the smaller size is meant
  // for the units line alone.
  const float height = c->m_fTitleHeight, width = c->m_fTitleLineWidth;
  c->m_fTitleHeight *= 0.5f;
  c->m_fTitleLineWidth *= 0.1f;
  c->Draw_TuMing(cx, by - 1000, "单位: 荷载(kN) 尺寸(mm) 弯矩(kN-m) 剪力(kN) 配筋(mm2)", 1, 1);
  c->m_fTitleHeight = height;
  c->m_fTitleLineWidth = width;
}
