// Calculation sketches: slope profile with dimensions, ratios, hatching and
// surcharges, water lines, the given slip surface, strips and soil boundaries.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "slopemodel/SlipcalSketch.h"

namespace {

// Drawing units per metre: the data are in metres, the canvas in thousandths.
constexpr float kScale = 1000.0f;
constexpr float kPi = 3.14159265f;
constexpr float kUnitsPerKPa = 52.63158f;  // surcharge arrows: 1000/19 units per kPa

// Keeps the canvas state of a routine's caller.
class EnvGuard {
 public:
  // Push and pop are tied to the object's life, so a routine may return early and still restore
  // the state. Copying is disabled because a second object would pop twice.
  explicit EnvGuard(CBase_SGT* c) : m_c(c) { m_c->Push_ENV(); }
  ~EnvGuard() { m_c->Pop_ENV(); }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  // Not owned; the canvas must outlive the guard.
  CBase_SGT* m_c;
};

// Slope points from the origin in drawing units.
void SlopePoints(const CSlipcalData* d, std::vector<float>& xs, std::vector<float>& ys) {
  xs.assign(1, 0.0f);
  ys.assign(1, 0.0f);
  float x = 0, y = 0;
  for (int i = 0; i < std::clamp(d->m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++i) {
    x += d->m_PoXian[i].m_fDx * kScale;
    y += d->m_PoXian[i].m_fDy * kScale;
    xs.push_back(x);
    ys.push_back(y);
  }
}

// The slope polyline the soil boundaries are clipped to: extended level to
// `left` (m) on the left and 5 m beyond the last point on the right.
void ClipPolyline(const CSlipcalData* d, float left, std::vector<float>& xs, std::vector<float>& ys, float* H) {
  SlopePoints(d, xs, ys);
  *H = *std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end());
  xs.insert(xs.begin(), left * kScale);
  ys.insert(ys.begin(), 0.0f);
  xs.push_back(xs.back() + 5 * kScale);
  ys.push_back(ys.back());
}

// Draws one surcharge as a trapezoid of arrows on a segment that starts at (x0, y0), runs along
// the unit vector (ux, uy) and is len units long.
void DrawSurcharge(CBase_SGT* c, float x0, float y0, float ux, float uy, float len, const CWDChaoZai& q, float dx,
                   float dy) {
  if (q.m_fKuanDu < 0.0f) return;
  const float a1 = q.m_fQ1 * kUnitsPerKPa, a2 = q.m_fQ2 * kUnitsPerKPa;
  // Arrows under one drawing unit at both ends would not show, so nothing is drawn.
  if (a1 < 1.0f && a2 < 1.0f) return;
  const float d = std::clamp(q.m_fJuLi * kScale, 0.0f, len);
  // The load is cut to its segment: on 5 m, a load at distance 2 m with width 4 m is drawn 3 m
  // wide. One that starts past the end shrinks to zero width.
  const float w = std::clamp(q.m_fKuanDu * kScale, 0.0f, len - d);
  const float sx = x0 + ux * d, sy = y0 + uy * d, ex = sx + ux * w, ey = sy + uy * w;
  float th = q.m_fJiaoDu * kPi / 180.0f + kPi;
  float t1x = sx + a1 * std::cos(th), t1y = sy + a1 * std::sin(th);
  bool toStretch = false;
  // A positive det_tri means the arrow ends lie on the unwanted side of the segment. They are
  // turned by 180 degrees, and the arrows then run toward the segment instead of away from it,
  // which keeps the load's direction.
  if (det_tri(sx, sy, t1x, t1y, ex, ey) > 0.0f) {
    th += kPi;
    toStretch = true;
    t1x = sx + a1 * std::cos(th);
    t1y = sy + a1 * std::sin(th);
  }
  // Computed after the possible turn, so both ends lie on the same side.
  const float t2x = ex + a2 * std::cos(th), t2y = ey + a2 * std::sin(th);
  c->Draw_Line(t1x + dx, t1y + dy, t2x + dx, t2y + dy);
  // One interval per 400 units and at least one, which also keeps the division by k below valid. A
  // top line of 2100 units gives 5 intervals and 6 arrows.
  const int k = std::clamp(static_cast<int>(0.0025f * std::hypot(t2x - t1x, t2y - t1y)), 1, kMaxStrokesPerSegment);
  for (int i = 0; i <= k; ++i) {
    const float t = static_cast<float>(i) / k;
    const float bx = sx + (ex - sx) * t, by = sy + (ey - sy) * t;
    const float tx = t1x + (t2x - t1x) * t, ty = t1y + (t2y - t1y) * t;
    if (toStretch) {
      c->MoveTo(tx + dx, ty + dy);
      c->ArrowTo(bx + dx, by + dy);
    } else {
      c->MoveTo(bx + dx, by + dy);
      c->ArrowTo(tx + dx, ty + dy);
    }
  }
}

// The part of a search range [r0, r1] (m) that lies on the segment, as a wide polyline.
void DrawRangeOnSegment(CBase_SGT* c, float x0, float y0, float x1, float y1, float r0, float r1, float dx, float dy) {
  // The limits may come in either order; the range is cut to the part over this segment.
  const float a = std::max(std::min(r0, r1) * kScale, x0), b = std::min(std::max(r0, r1) * kScale, x1);
  // Also passes over vertical segments, for which yAt would divide by zero.
  if (b <= a || x1 <= x0) return;
  auto yAt = [&](float x) { return y0 + (y1 - y0) * (x - x0) / (x1 - x0); };
  c->Draw_Pline(a + dx, yAt(a) + dy, b + dx, yAt(b) + dy, 500.0f, 500.0f);
}

}  // namespace

// Walks the slope once from the origin and draws for each segment its dimension, ratio, line,
// hatching, surcharges and search ranges. Level lines of 5 m extend the ground on both sides.
int DrawPoMian(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  EnvGuard env(c);
  c->SetCurColor("8");
  c->Draw_Line(dx - 5000.0f, dy, dx, dy);
  // All dimensions share one height, 2 m above the highest surface point.
  const float dimY = d->GetMaxSurfaceY() * kScale + 2000.0f;
  c->m_DimStyle.fTextSize *= 0.25f;
  c->m_DimStyle.fArrowSize *= 0.25f;
  const bool arcRanges = d->m_nHuaMian == 0 && d->m_nYuanHuMuBiao == 4;
  const bool polyRanges = d->m_nHuaMian == 2 && d->m_nZheXianMuBiao == 1 && d->m_ZheXianSouSuo.m_bChuRuKouXian;
  float ex0 = d->m_fChuKouX0, ex1 = d->m_fChuKouX1, en0 = d->m_fRuKouX0, en1 = d->m_fRuKouX1;
  // The polyline search keeps its own exit and entry ranges, which replace the general ones here.
  if (polyRanges) {
    ex0 = d->m_ZheXianSouSuo.m_fChuKouX0;
    ex1 = d->m_ZheXianSouSuo.m_fChuKouX1;
    en0 = d->m_ZheXianSouSuo.m_fRuKouX0;
    en1 = d->m_ZheXianSouSuo.m_fRuKouX1;
  }
  float x = 0.0f, y = 0.0f;
  char text[64];
  for (int i = 0; i < std::clamp(d->m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++i) {
    const CWDPoXian& s = d->m_PoXian[i];
    const float sx = s.m_fDx * kScale, sy = s.m_fDy * kScale;
    const float x1 = x + sx, y1 = y + sy;
    snprintf(text, sizeof text, "%.2f", s.m_fDx);
    c->Draw_Dim_Points(x + dx, dimY + dy, x1 + dx, dimY + dy, text, 1, 1);
    c->SetCurColor(0);
    // Level and vertical segments get no ratio, which also avoids dividing by zero. A segment 6 m
    // wide and 4 m high is labelled "1 : 1.5".
    if (std::fabs(s.m_fDy) > 0.00001f && std::fabs(s.m_fDx) > 0.00001f) {
      snprintf(text, sizeof text, "1 : %.1f", std::fabs(s.m_fDx / s.m_fDy));
      c->Draw_Text_Along_Line(x + dx, y + dy, x1 + dx, y1 + dy, 2, 1, text, 600.0f, 100.0f);
    }
    c->SetCurColor("7");
    c->Draw_Line(x + dx, y + dy, x1 + dx, y1 + dy);
    const float len = std::hypot(sx, sy);
    // A segment of zero length has no direction to hatch or load along.
    if (len > 0.0f) {
      const float ux = sx / len, uy = sy / len;
      // The segment's direction plus 225 degrees: below a level segment the strokes lean down and
      // to the left.
      const float a = std::atan2(uy, ux) + 3.926991f;
      // One stroke per 300 units, but never more than a drawing can bear.
      const int n = static_cast<int>(len * 0.0033333f) + 1;
      const int strokes = std::min(n - 1, kMaxStrokesPerSegment);
      const float step = strokes < n - 1 ? len / (strokes + 1) : 300.0f;
      for (int k = 1; k <= strokes; ++k) {
        const float px = x + ux * step * k, py = y + uy * step * k;
        c->Draw_Line(px + dx, py + dy, px + 600.0f * std::cos(a) + dx, py + 600.0f * std::sin(a) + dy);
      }
      c->SetCurColor("1");
      for (int k = 0; k < std::clamp(s.m_nChaoZaiShu, 0, CWDPoXian::kMaxChaoZai); ++k)
        DrawSurcharge(c, x, y, ux, uy, len, s.m_ChaoZai[k], dx, dy);
    }
    c->SetCurColor("1");
    if (arcRanges || polyRanges) {
      c->SetCurColor(1);
      DrawRangeOnSegment(c, x, y, x1, y1, ex0, ex1, dx, dy);
      DrawRangeOnSegment(c, x, y, x1, y1, en0, en1, dx, dy);
      // The part of the exit range left of the toe lies on the level ground, which belongs to no
      // segment. It is drawn once, with the first segment: a range from -3 to 2 gives -3 to 0
      // here, and DrawRangeOnSegment draws the rest.
      if (i == 0 && std::min(ex0, ex1) < 0.0f)
        c->Draw_Pline(std::min(ex0, ex1) * kScale + dx, dy, std::min(std::max(ex0, ex1), 0.0f) * kScale + dx, dy, 500.0f, 500.0f);
    }
    x = x1;
    y = y1;
  }
  c->SetCurColor("8");
  c->Draw_Line(x + dx, y + dy, x + 5000.0f + dx, y + dy);
  return 1;
}

// Draws the water level mark: three shortening bars below the point, with the level written above
// it. A height of 0.001 or less leaves out the text, and the bars then keep the caller's colour
// instead of "4".
int DrawShuiWeiFuHao(CBase_SGT* c, float x, float y, float level, float height) {
  EnvGuard env(c);
  if (height > 0.001f) {
    char text[64];
    snprintf(text, sizeof text, "%.3f", level);
    c->SetCurColor("4");
    const float w = c->GetTextWidth(text, height, 0.0f);
    // Shifted left by half the text width to centre the number over the mark.
    c->Draw_Text(x - 0.5f * w, y + 200.0f, height, 0.0f, text);
  }
  c->Draw_Line(x - 1000.0f, y - 300.0f, x + 1000.0f, y - 300.0f);
  c->Draw_Line(x - 500.0f, y - 600.0f, x + 500.0f, y - 600.0f);
  c->Draw_Line(x - 200.0f, y - 900.0f, x + 200.0f, y - 900.0f);
  return 1;
}

// Returns 0 without drawing when water is not considered. Which of the two water lines is drawn
// depends on m_nShuiXianSel, so the caller sets that first.
int DrawShuiXian(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  if (!d->m_bKaoLvShui) return 0;
  EnvGuard env(c);
  const bool before = d->m_nShuiXianSel == 1;
  if (!((d->IsDiFang98() || d->IsBaPoGuiFan()) && d->m_nGongQi == 1)) {
    c->SetCurColor(before ? "1" : "5");
    float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
    const int n = d->GetShuiXianPoints(px, py);  // with its 300 m extensions
    // The first and last points are the far extensions, so the line proper runs from index 1 to n
    // - 2. Shorter level leads are drawn in their place.
    const float x0 = px[1] * kScale, y0 = py[1] * kScale;
    // The lead on the left is 5 m long, or reaches back to x = 0 if the line starts further right:
    // a start at x = 8 gives 8 m.
    const float L = std::max(5.0f, px[1]) * kScale;
    c->Draw_Line(x0 - L + dx, y0 + dy, x0 + dx, y0 + dy);
    DrawShuiWeiFuHao(c, x0 - 0.5f * L + dx, y0 + dy, py[1], 600.0f);
    for (int i = 1; i + 2 < n; ++i) {
      const float ax = px[i] * kScale, ay = py[i] * kScale, bx = px[i + 1] * kScale, by = py[i + 1] * kScale;
      c->Draw_Line(ax + dx, ay + dy, bx + dx, by + dy);
      const float len = std::hypot(bx - ax, by - ay);
      // No direction can be taken from a segment of zero length, so it gets no water strokes.
      if (len <= 0.0f) continue;
      const float ux = (bx - ax) / len, uy = (by - ay) / len, mx = 0.5f * (ax + bx), my = 0.5f * (ay + by);
      const float D = std::min(2000.0f, len);
      // Three strokes below the middle of the segment at 300, 600 and 900 units, with lengths D,
      // D/2 and D/3. (uy, -ux) points down for a line running right.
      for (int k = 1; k <= 3; ++k) {
        const float off = 300.0f * k, half = 0.5f * D / k;
        const float cx = mx + uy * off, cy = my - ux * off;
        c->Draw_Line(cx - ux * half + dx, cy - uy * half + dy, cx + ux * half + dx, cy + uy * half + dy);
      }
    }
    const float xe = px[n - 2] * kScale, ye = py[n - 2] * kScale;
    c->Draw_Line(xe + dx, ye + dy, xe + 15000.0f + dx, ye + dy);
    DrawShuiWeiFuHao(c, xe + 7500.0f + dx, ye + dy, py[n - 2], 600.0f);
  }
  // The outside water level is drawn independently of the line above, also when that one was left
  // out. It runs 5 m past the slope on both sides.
  if (d->m_nGuiFan != 0 && d->m_nGuiFan != 5 && d->m_nGuiFan != 8) {
    c->SetCurColor("5");
    float X = 0.0f;
    for (int i = 0; i < std::clamp(d->m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++i) X += d->m_PoXian[i].m_fDx;
    const float w = d->m_fPoWaiShuiWei * kScale;
    c->Draw_Line(-5000.0f + dx, w + dy, X * kScale + 5000.0f + dx, w + dy);
    // Marks at the toe, at the far end and halfway between.
    for (float sx : {0.0f, X * kScale, 0.5f * X * kScale}) DrawShuiWeiFuHao(c, sx + dx, w + dy, d->m_fPoWaiShuiWei, 600.0f);
  }
  return 1;
}

// Draws the given slip surface only for settings that use one, and otherwise returns without
// drawing.
int DrawHuaMianXian(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  if (!(d->m_nMuBiao == 1 || (d->m_nHuaMian == 2 && d->m_nZheXianMuBiao == 0))) return 1;
  EnvGuard env(c);
  float x = d->m_fHuaMianX0, y = d->m_fHuaMianY0;
  for (int i = 0; i < std::clamp(d->m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments); ++i) {
    const CWDHuaMianXianDuan& s = d->m_HuaMianXian[i];
    // m_nKeDongBian counts from 1, hence i + 1.
    const bool movable = d->m_nShengYuMuBiao != 0 && d->m_nShengYuMuBiao != 3 && i + 1 == d->m_nKeDongBian;
    c->SetCurColor(movable ? "1" : "2");
    // A vertical from the left end of each piece up to the ground, showing the division into
    // blocks.
    c->Draw_Line(x * kScale + dx, y * kScale + dy, x * kScale + dx, d->Get_XsY(x, 1) * kScale + dy);
    const float x1 = x + s.m_fDx, y1 = y + s.m_fDy;
    const float h = s.m_fShiGao * kScale;
    // A rise below one drawing unit is drawn as a straight chord; the radius below divides by h.
    if (d->m_nMuBiao == 1 && h >= 1.0f) {
      // The arc of rise h over the chord, bulging below it.
      const float cx = 0.5f * (x + x1) * kScale, cy = 0.5f * (y + y1) * kScale;
      const float half = 0.5f * std::hypot(s.m_fDx, s.m_fDy) * kScale;
      // From half chord and rise: a chord of 8 and a rise of 2 give (16 + 4) / 4 = 5. The centre
      // then lies r - h = 3 above the middle of the chord.
      const float r = (half * half + h * h) / (2.0f * h);
      const float nx = -s.m_fDy * kScale / (2.0f * half), ny = s.m_fDx * kScale / (2.0f * half);
      const float ox = cx + nx * (r - h), oy = cy + ny * (r - h);
      float a1 = std::atan2(y * kScale - oy, x * kScale - ox) * 180.0f / kPi;
      float a2 = std::atan2(y1 * kScale - oy, x1 * kScale - ox) * 180.0f / kPi;
      // atan2 jumps from 180 to -180 degrees. Ends at 170 and -60 become 170 and 300, so the
      // angles ascend from the start through the bottom of the arc.
      if (a2 < a1) a2 += 360.0f;
      c->Draw_Arc(ox + dx, oy + dy, r, a1, a2);
    } else {
      c->Draw_Line(x * kScale + dx, y * kScale + dy, x1 * kScale + dx, y1 * kScale + dy);
    }
    x = x1;
    y = y1;
  }
  return 1;
}

// Finds the strip ends by the same formulas as CalcJinDaiDuanDian but does not touch the stored
// arrays.
int DrawJinDai(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  EnvGuard env(c);
  c->SetCurColor("6");
  for (int i = 0; i < std::clamp(d->m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai); ++i) {
    const CWDMaoGan& s = d->m_JinDai[i];
    const float x0 = d->Get_YsX(s.m_fGaoDu, 1), a = s.m_fQingJiao * kPi / 180.0f;
    c->Draw_Line(x0 * kScale + dx, s.m_fGaoDu * kScale + dy, (x0 + s.m_fZongChang * std::cos(a)) * kScale + dx,
                 (s.m_fGaoDu - s.m_fZongChang * std::sin(a)) * kScale + dy);
  }
  return 1;
}

// Draws the parts of the straight line from (x1, y1) to (x2, y2) that lie below the polyline, one
// polyline segment at a time. All coordinates are in drawing units, and the polyline must run from
// left to right. Where the ground dips under the line, a gap is left.
int DrawXianInPo(float dx, float dy, CBase_SGT* c, int n, const float* xs, const float* ys, float x1, float y1,
                 float x2, float y2) {
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // A line with almost no horizontal extent is not drawn; lineY would divide by that extent.
  if (x2 - x1 < 0.001f) return 1;
  auto lineY = [&](float x) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
  for (int i = 0; i + 1 < n; ++i) {
    const float a = std::max(xs[i], x1), b = std::min(xs[i + 1], x2);
    // Skips segments that do not overlap the line, and vertical ones, for which polyY has no
    // single height.
    if (b - a < 0.001f || xs[i + 1] - xs[i] < 0.001f) continue;
    auto polyY = [&](float x) { return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]); };
    // Cut where the line meets the segment; keep the pieces below it.
    std::vector<float> cuts{a};
    const float fa = lineY(a) - polyY(a), fb = lineY(b) - polyY(b);
    // The height difference changes linearly, so its zero follows by proportion: -2 at a = 0 and 6
    // at b = 8 put the cut at 2. A line that only touches the segment is not cut.
    if ((fa < -0.001f && fb > 0.001f) || (fa > 0.001f && fb < -0.001f)) cuts.push_back(a + (b - a) * fa / (fa - fb));
    cuts.push_back(b);
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      // After the cut no piece changes sides, so its midpoint speaks for the whole piece. Pieces
      // lying on the surface itself are not drawn over it.
      const float m = 0.5f * (cuts[k] + cuts[k + 1]);
      if (lineY(m) < polyY(m) - 0.001f)
        c->Draw_Line(cuts[k] + dx, lineY(cuts[k]) + dy, cuts[k + 1] + dx, lineY(cuts[k + 1]) + dy);
    }
  }
  return 1;
}

int DrawShuiPingXianInPo(float dx, float dy, CBase_SGT* c, int n, const float* xs, const float* ys, float x1, float x2,
                         float y) {
  return DrawXianInPo(dx, dy, c, n, xs, ys, x1, y, x2, y);
}

// The heights are running sums of thickness from the level of the toe: upper layers of 3 m and 4 m
// have their tops at 3 and 7. Tops above the ground vanish in the clipping.
int DrawTuCeng_DengHou(CSlipcalData_DengHou* d, CBase_SGT* c, float dx, float dy) {
  EnvGuard env(c);
  c->SetCurColor("8");
  std::vector<float> xs, ys;
  float H = 0.0f;
  ClipPolyline(d, -8.0f, xs, ys, &H);
  const int n = static_cast<int>(xs.size());
  float top = 0.0f;
  for (int i = 0; i < std::clamp(d->m_nShangCengShu, 0, CSlipcalData_DengHou::kMaxCeng); ++i) {
    top += d->m_ShangCeng[i].m_fHouDu * kScale;
    DrawShuiPingXianInPo(dx, dy, c, n, xs.data(), ys.data(), xs.front(), xs.back(), top);
  }
  float bottom = 0.0f;
  for (int i = 0; i < std::clamp(d->m_nXiaCengShu, 0, CSlipcalData_DengHou::kMaxCeng); ++i) {
    bottom -= d->m_XiaCeng[i].m_fHouDu * kScale;
    // Layers add up downward, so once one lies deeper than 1.5 times the slope height, the deeper
    // ones are left out too.
    if (-bottom > 1.5f * H) break;
    DrawShuiPingXianInPo(dx, dy, c, n, xs.data(), ys.data(), xs.front(), xs.back(), bottom);
  }
  c->Draw_Line(-10.0f * kScale + dx, dy, xs.back() + dx, dy);
  return 1;
}

int DrawTuCeng_QingXie(CSlipcalData_QingXie* d, CBase_SGT* c, float dx, float dy) {
  EnvGuard env(c);
  c->SetCurColor("8");
  std::vector<float> xs, ys;
  float H = 0.0f;
  ClipPolyline(d, -5.0f, xs, ys, &H);
  const int n = static_cast<int>(xs.size());
  // Back to metres, since LineY takes and returns metres.
  const float right = xs.back() / kScale;
  for (int i = 0; i < std::clamp(d->m_nShangQingXieShu, 0, CSlipcalData_QingXie::kMaxDef); ++i) {
    const CWDQingXieTuCeng& def = d->m_ShangQingXie[i];
    // An upper boundary starts on the slope face, at the height m_fDingWei, and runs to the right
    // edge.
    const float xf = d->Get_YsX(def.m_fDingWei, 1);
    DrawXianInPo(dx, dy, c, n, xs.data(), ys.data(), xf * kScale, d->LineY(def, 1, xf) * kScale, right * kScale,
                 d->LineY(def, 1, right) * kScale);
  }
  for (int i = 0; i < std::clamp(d->m_nXiaQingXieShu, 0, CSlipcalData_QingXie::kMaxDef); ++i) {
    const CWDQingXieTuCeng& def = d->m_XiaQingXie[i];
    const float ya = d->LineY(def, 0, -8.0f), yb = d->LineY(def, 0, right);
    // Passes over just this boundary: with different inclinations the next one may still lie near
    // the slope.
    if (-ya * kScale > 1.5f * H || -yb * kScale > 1.5f * H) continue;
    DrawXianInPo(dx, dy, c, n, xs.data(), ys.data(), -8.0f * kScale, ya * kScale, right * kScale, yb * kScale);
  }
  c->Draw_Line(-10.0f * kScale + dx, dy, xs.back() + dx, dy);
  return 1;
}

// Draws one region with all slope points and nodes around it. Slope points are labelled 0, -1, -2
// and so on, nodes from 1, so the sign tells them apart. `region` counts from 0 and is not checked
// here; the caller must pass a valid index.
int DrawQuYu(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy, int region) {
  EnvGuard env(c);
  const float s = d->m_fBiaoZhuBiLi;
  char text[32];
  c->SetCurColor("1");
  for (int k = 0; k <= std::clamp(d->m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++k) {
    float x, y;
    d->GetPoXianPoint(-k, &x, &y);
    c->Draw_Circle(x * kScale + dx, y * kScale + dy, 300.0f * s);
    snprintf(text, sizeof text, "%d", -k);
    c->Draw_Text(x * kScale + 300.0f * s + dx, y * kScale + 300.0f * s + dy, 400.0f * s, 0.0f, text);
  }
  c->SetCurColor("2");
  for (int i = 0; i < std::clamp(d->m_nJieDianShu, 0, CSlipcalData_FuZa::kMaxJieDian); ++i) {
    const float x = d->m_JieDian[i].m_fX * kScale, y = d->m_JieDian[i].m_fY * kScale;
    c->Draw_Circle(x + dx, y + dy, 250.0f * s);
    snprintf(text, sizeof text, "%d", i + 1);
    c->Draw_Text(x + 250.0f * s + dx, y + 250.0f * s + dy, 300.0f * s, 0.0f, text);
  }
  const CFZTuCeng& r = d->m_TuCeng[region];
  const int n = r.DingDianShu();
  std::vector<float> xs(n), ys(n);
  for (int k = 0; k < n; ++k) {
    // Corner numbers are resolved by the same lookup as the slope points above.
    d->GetPoXianPoint(r.m_nDingDian[k], &xs[k], &ys[k]);
    xs[k] *= kScale;
    ys[k] *= kScale;
  }
  c->SetCurColor("3");
  // The modulo joins the last corner back to the first.
  for (int k = 0; k < n; ++k)
    c->Draw_Line(xs[k] + dx, ys[k] + dy, xs[(k + 1) % n] + dx, ys[(k + 1) % n] + dy);
  // A centroid needs an area, so a region with fewer than three corners gets no number.
  if (n >= 3) {
    float cx = 0, cy = 0;
    centroid_poli(n, xs.data(), ys.data(), cx, cy);
    c->SetCurColor("2");
    c->SetBiLiChi(160.0f * s);
    c->m_fZhouFuSize *= 1.8f;
    snprintf(text, sizeof text, "%d", region + 1);
    c->Draw_ZhouFu(cx + dx, cy + dy, cx + dx, cy + dy, text);
  }
  return 1;
}

int DrawTuCeng_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy) {
  EnvGuard env(c);
  c->SetCurColor("8");
  for (int i = 0; i < std::clamp(d->m_nTuCengShu, 0, CSlipcalData_FuZa::kMaxTuCeng); ++i) DrawQuYu(d, c, dx, dy, i);
  // Needed only for the x of the last slope point, where the base line ends 5 m further on.
  std::vector<float> xs, ys;
  SlopePoints(d, xs, ys);
  c->SetCurColor("8");
  c->Draw_Line(-10.0f * kScale + dx, dy, xs.back() + 5.0f * kScale + dx, dy);
  return 1;
}

int DrawWaterLines(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  DrawShuiXian(d, c, dx, dy);
  if (d->NeedDrawdownWaterLine()) {
    // Selects the drawdown line for the second pass. The selection is left at 0, which
    // SetWaterLineFromPoints and DrawShuiXian take as the normal line.
    d->m_nShuiXianSel = 1;
    DrawShuiXian(d, c, dx, dy);
    d->m_nShuiXianSel = 0;
  }
  return 1;
}

// Draws slope, water, slip surface and soil in that order. Strips are not part of it; a caller
// that wants them calls DrawJinDai as well. With no data or canvas nothing is drawn, and the
// result is still 1.
int Draw_JianTu_Basic(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  if (!d || !c) return 1;
  DrawPoMian(d, c, dx, dy);
  DrawWaterLines(d, c, dx, dy);
  DrawHuaMianXian(d, c, dx, dy);
  // The boundaries by the kind the data say they are; data of another class
  // than their kind draw none rather than be read as the wrong kind.
  switch (d->m_nDataKind) {
    case 0:
      if (auto* u = dynamic_cast<CSlipcalData_DengHou*>(d)) DrawTuCeng_DengHou(u, c, dx, dy);
      break;
    case 1:
      if (auto* q = dynamic_cast<CSlipcalData_QingXie*>(d)) DrawTuCeng_QingXie(q, c, dx, dy);
      break;
    case 2:
      if (auto* f = dynamic_cast<CSlipcalData_FuZa*>(d)) DrawTuCeng_FuZa(f, c, dx, dy);
      break;
    default:
      break;
  }
  return 1;
}
