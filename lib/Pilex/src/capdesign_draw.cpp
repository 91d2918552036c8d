// Sketches of the pile-anchor model: the pile, the wall, the collar and the
// whole calculation sketch, and the water-pressure section of the books.
#include <algorithm>
#include <cmath>

#include "capdesign_io.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/rtf.h"
#include "pilex/capdesign.h"

namespace {
// The model is in metres and the sketches are in millimetres.
constexpr float kMm = 1000.0f;
constexpr float kDeg = 3.1415927f / 180.0f;

CString Num(const char* fmt, float v) {
  CString s;
  s.Format(fmt, v);
  return s;
}

using Pen = pilex::ZmPen;

// A polyline through the segments of a line from (x, y), in mm.
void DrawSegments(CBase_SGT* c, float x, float y, int n, const CHuaMianXianDuan* line) {
  for (int i = 0; i < std::clamp(n, 0, pilex::kZmMaxSegments); ++i) {
    const float xe = x + line[i].m_fDx * kMm, ye = y + line[i].m_fDy * kMm;
    c->Draw_Line(x, y, xe, ye);
    // The end of one segment is the start of the next. The running point is a by-value copy, so a
    // caller that needs the end of the line has to add the segments up itself.
    x = xe, y = ye;
  }
}

// The sum is signed and stays in metres, so falling segments reduce it and callers scale it
// themselves.
float TotalRise(int n, const CHuaMianXianDuan* line) {
  float s = 0;
  for (int i = 0; i < std::clamp(n, 0, pilex::kZmMaxSegments); ++i) s += line[i].m_fDy;
  return s;
}

// A surface load drawn as arrows of 10 mm per kPa from the ground at (xp, yp).
void LoadArrow(CBase_SGT* c, float xp, float yp, float q) {
  // A load of 20 kPa gives a shaft of 200 mm. The two strokes of the head keep their 100 mm
  // whatever the load.
  c->Draw_Line(xp, yp, xp, yp + 10 * q);
  c->Draw_Line(xp, yp, xp - 100, yp + 100);
  c->Draw_Line(xp, yp, xp + 100, yp + 100);
}
}  // namespace

// ---------------------------------------------------------------- pile

int CZM_Zhuang::Draw(CBase_SGT* c, float x, float y, float angle, int mode) const {
  if (!c) return 0;
  Pen pen(c);
  const float lf = m_fL1 * kMm, ld = m_fL2 * kMm, le = m_fLe * kMm;
  // The sketch shows the side view, so a rectangular pile appears with m_fH and a round one with
  // its diameter. The point (x, y) is the top right corner, and the body extends to the left and
  // down.
  const float w = (m_nJieMian == 1 ? m_fH : m_fD) * kMm;
  c->SetCurColor(mode == 0 ? 1 : mode == 4 ? 8 : 7);
  const float xs[] = {x, x - w, x - w, x, x}, ys[] = {y, y, y - lf - ld - le, y - lf - ld - le, y};
  c->Draw_Lines(5, xs, ys);
  c->SetCurColor(3);
  c->Draw_Line(x - w, y - lf - ld, x + 10 * w, y - lf - ld);
  // The ground line in front is eight pile widths long but at most 8 m: a width of 0.8 m gives
  // 6400 mm, one of 1.5 m gives 8000 mm. Draw_PoXian_ZM repeats this rule to put its height
  // dimensions in the same column, so the two must change together.
  const float g = std::min(8 * w, 8000.0f);
  c->SetCurColor(0);
  c->Draw_TuMianXian(x - w - g, y - lf - g * std::tan(angle * kDeg), x - w, y - lf, w / 4);
  const float px = x - w / 2, py = y + w / 4;
  for (int i = 0; i < std::clamp(m_nFuJiaLiNum, 0, pilex::kZmMaxLoads); ++i) {
    const CFuJiaLi_JieGou& f = m_FuJiaLi[i];
    c->SetCurColor(f.m_nLeiXing == 1 ? 2 : 4);
    if (f.m_nXingShi != 0) {
      c->Draw_Arc(px, py, 1000, 30, 150);
      // The offsets 866 and 500 are 1000·cos 30° and 1000·sin 30°, the left end of the arc at
      // 150°, where the two strokes form the arrowhead of the moment.
      c->Draw_Line(px - 866, py + 500, px - 866 + 80, py + 500 + 60);
      c->Draw_Line(px - 866, py + 500, px - 866 + 20, py + 500 + 95);
      c->Draw_Text(px - 846, py + 600, 50, 45, Num("%.3f", f.m_fM));
    } else {
      c->DrawLineArrow(px, py + 1000, px, py);
      c->Draw_Text(px + 50, py, 50, 0, Num("%.3f", f.m_fP));
    }
  }
  c->Draw_Dim_Points(x - w, y + 3000, x, y + 3000, Num("%.2f", w / kMm), 1, 1);
  const float xd = x - w - g / 2;
  c->Draw_Dim_Points(xd, y - lf, xd, y, Num("%.2f", m_fL1), 1, 1);
  c->Draw_Dim_Points(xd, y - lf - ld, xd, y - lf, Num("%.2f", m_fL2), 1, 1);
  c->Draw_Dim_Points(xd, y - lf - ld - le, xd, y - lf - ld, Num("%.2f", m_fLe), 1, 1);
  return 1;
}

// ---------------------------------------------------------------- wall

int CZM_Qiang::Draw_FuJiaLi(CBase_SGT* c, float x0, float y0, int) const {
  if (!c) return 0;
  Pen pen(c);
  c->SetCurColor("1");
  const int n = std::clamp(m_nFuJiaLiNum, 0, pilex::kZmMaxLoads);
  // The small starting value keeps the scale below from dividing by zero when the wall has no
  // loads.
  float largest = 0.00001f;
  for (int i = 0; i < n; ++i) largest = std::max(largest, m_FuJiaLi[i].m_fP);
  // The largest load gets an arrow of 2000 mm and the others are in proportion: beside a load of
  // 200, one of 50 is drawn 500 mm long.
  const float scale = 2000 / largest;
  for (int i = 0; i < n; ++i) {
    const CFuJiaLi_JieGou& f = m_FuJiaLi[i];
    if (f.m_fP < 0.001f) continue;
    const float xe = x0 + kMm * (f.m_fX + m_fDingKuan), ye = y0 + kMm * f.m_fY;
    const float len = f.m_fP * scale, a = f.m_fJiaoDu * kDeg;
    c->SetCurColor(f.m_nLeiXing == 1 ? "2" : "1");
    // The load point is one end of the arrow and the other lies back along the angle, so 0°
    // extends to the left of the point and 270° extends above it.
    c->DrawLineArrow(xe - len * std::cos(a), ye - len * std::sin(a), xe, ye);
    c->Draw_Text(xe + 100, ye, 200, 0, Num("%.1f", f.m_fP));
  }
  return 1;
}

int CZM_Qiang::Draw_QiangTi(CBase_SGT* c, float x0, float y0, int mode) {
  if (!c) return 0;
  Pen pen(c);
  CZM_Qiang& w = *this;
  // This writes to the wall itself, which is why the method is not const, and it must come before
  // GetQiangJiaoDian so that the corners are formed with the zeroed value.
  if (w.m_nJiChu == 1) w.m_fJiDiQingXie = 0;
  w.Draw_FuJiaLi(c, x0, y0, mode);
  c->SetCurColor(mode == 0 ? 8 : mode == 4 ? 1 : 7);
  float x[11], y[11];
  const int n = w.GetQiangJiaoDian(x, y);
  // One place more than the eleven corners, for the first point repeated to close the outline.
  float px[12], py[12];
  for (int i = 0; i < n; ++i) px[i] = x0 + kMm * x[i], py[i] = y0 + kMm * y[i];
  px[n] = px[0], py[n] = py[0];
  c->Draw_Lines(n + 1, px, py);
  // Corners 2 and 5 are joined by a dashed line: of seven equal parts, parts 0, 2, 4 and 6 are
  // drawn. This and the key below rely on the corner numbering of GetQiangJiaoDian.
  for (int k = 0; k < 7; k += 2) {
    const float t1 = k / 7.0f, t2 = (k + 1) / 7.0f;
    c->Draw_Line(px[2] + (px[5] - px[2]) * t1, py[2] + (py[5] - py[2]) * t1, px[2] + (px[5] - px[2]) * t2,
                 py[2] + (py[5] - py[2]) * t2);
  }
  if (w.m_nJiChu == 0 && w.m_nTuQi == 1 && w.m_fBT > 0.001f && w.m_fHT > 0.001f && w.m_fBT1 > 0) {
    // The key hangs from the base line at BT1 beyond the toe corner.
    const float dx = px[5] - px[6], dy = py[5] - py[6];
    const float len = std::hypot(dx, dy);
    // The unit direction of the base line runs from corner 6 to corner 5. A base of zero length is
    // taken as horizontal, which avoids a division by zero.
    const float ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
    const float ax = px[6] + ux * w.m_fBT1 * kMm, ay = py[6] + uy * w.m_fBT1 * kMm;
    const float bx = ax + ux * w.m_fBT * kMm, by = ay + uy * w.m_fBT * kMm;
    // Both sides drop vertically by the same height, so the underside stays parallel to an
    // inclined base. On a level base with BT1 = 0.5, BT = 0.4 and HT = 0.3 the key spans 500 to
    // 900 mm from corner 6 and is 300 mm deep.
    const float kx[] = {ax, ax, bx, bx}, ky[] = {ay, ay - w.m_fHT * kMm, by - w.m_fHT * kMm, by};
    c->Draw_Lines(4, kx, ky);
  }
  if (w.m_nJiChu == 1) {
    float cx = x0 - kMm * w.m_fH * w.m_fMianPo;
    if (w.m_nTaiJie) cx -= kMm * (w.m_fB1 + w.m_fB2);
    const float by = y0 - kMm * w.m_fH, rx = x0 + kMm * (w.m_fH * w.m_fBeiPo + w.m_fDingKuan);
    Pen slab(c);
    c->SetCurColor("3");
    c->MoveTo(cx, by);
    // The vertical steps of the slab add up to zero. With 0.4 at the free end and 0.6 at the root
    // they are -200, -400 and +600 mm, which brings the outline back to the level of the wall
    // base.
    c->PlineTo_Relative(-w.m_fBanTiaoChu * kMm, (w.m_fBanDuanGao - w.m_fBanGenGao) * kMm, 0, 0);
    c->PlineTo_Relative(0, -w.m_fBanDuanGao * kMm, 0, 0);
    c->PlineTo_Relative(w.m_fBanTiaoChu * kMm + (rx - cx) + kMm * (w.m_fB3 - w.m_fH3 * w.m_fBeiPo), 0, 0, 0);
    c->PlineTo_Relative(0, w.m_fBanGenGao * kMm, 0, 0);
    if (w.m_fSunKuan > 0.001f && w.m_fSunGao > 0.001f) {
      c->MoveTo(cx, by);
      c->PlineTo_Relative(w.m_fSunGao * w.m_fMianPo * kMm, w.m_fSunGao * kMm, 0, 0);
      // The first stroke has already moved sideways along the sloping face, so that part is taken
      // off. With a width of 1.0, a height of 0.8 and a face slope of 0.25 the strokes are 200 and
      // 800 mm.
      c->PlineTo_Relative((w.m_fSunKuan - w.m_fSunGao * w.m_fMianPo) * kMm, 0, 0, 0);
      c->PlineTo_Relative(0, -w.m_fSunGao * kMm, 0, 0);
      c->PlineTo_Relative(rx - cx - w.m_fSunKuan * kMm, 0, 0, 0);
    }
  }
  return 1;
}

// ---------------------------------------------------------------- collar and lining

int CZM_SuoKouHuBi::Draw(CBase_SGT* c) const {
  if (!c) return 0;
  Pen pen(c);
  const float W = (m_nXingZhuang == 0 ? m_fD : m_fL) * kMm;
  // Without a lining b2 and l2 become zero, so the lower part shrinks to nothing. The dimensions
  // further down use these values and not the members, and so read 0.000.
  const float b1 = m_fB1 * kMm, b2 = m_nHuBi ? m_fB2 * kMm : 0, l1 = m_fL1 * kMm, l2 = m_nHuBi ? m_fL2 * kMm : 0;
  const float a1 = m_fA1 * kMm, a2 = m_fA2 * kMm, h1 = m_fH1 * kMm, h2 = m_fH2 * kMm, d = h1 + h2;
  // One wall of the hole; `s` mirrors it about x = −W/2.
  auto wall = [&](float s) {
    // The mirrored wall starts at the other side of the hole: with W = 2000 a point at 300 goes to
    // -2300.
    auto X = [&](float x) { return s > 0 ? x : -W - x; };
    const float rx[] = {0, a1, a1, a1 + a2, a1 + a2, b1}, ry[] = {0, 0, -h1, -h1, -d, -d};
    float px[6];
    for (int i = 0; i < 6; ++i) px[i] = X(rx[i]);
    c->Draw_Lines(6, px, ry);
    c->Draw_Line(X(b1), -d, X(b1), -d - l1);
    c->Draw_Line(X(b1), -d - l1, X(b2), -d - l1);
    c->Draw_Line(X(b2), -d - l1, X(b2), -d - l1 - l2);
    c->Draw_Line(X(0), -d - l1, X(b2), -d - l1);
    c->Draw_Line(X(0), 0, X(0), -d - l1 - l2);
  };
  wall(1);
  wall(-1);
  c->Draw_Line(-W - b2, -(d + l1 + l2), b2, -(d + l1 + l2));
  c->Draw_TuMianXian(b1, -d, 2 * (a1 + a2), -d, 40);
  c->Draw_TuMianXian(-W - 2 * (a1 + a2), -d, -W - b1, -d, 40);
  c->m_DimStyle[2] = c->m_DimStyle[3] = c->m_DimStyle[4] = c->m_DimStyle[6] = 100;
  c->m_DimStyle[5] = 10;
  auto dim = [&](float x1, float y1, float x2, float y2, float m) {
    c->Draw_Dim_Points(x1, y1, x2, y2, Num("%.3f", m), 1, 1);
  };
  dim(0, -(l1 + l2) - 1000, -W, -(l1 + l2) - 1000, W / kMm);
  dim(0, d, a1, d, m_fA1);
  dim(a1, d, a1 + a2, d, m_fA2);
  // The two dimension columns are placed from the collar widths so that they stay apart: a1 = 300
  // and a2 = 200 put them at 1000 and 1600.
  const float xh = 2 * (a1 + a2), xl = 4 * a1 + 2 * a2;
  dim(xh, -h1, xh, 0, m_fH1);
  dim(xh, -d, xh, -h1, m_fH2);
  dim(xl, -d - l1, xl, -d, m_fL1);
  dim(xl, -d - l1 - l2, xl, -d - l1, l2 / kMm);
  dim(0, -d - l1, b1, -d - l1, m_fB1);
  dim(0, -d - l1 - l2, b2, -d - l1 - l2, b2 / kMm);
  return 1;
}

int CZM_SuoKouHuBi::Draw_PingMianTu(CBase_SGT* c) const {
  if (!c) return 0;
  Pen pen(c);
  const float r = (m_nXingZhuang == 0 ? m_fD : m_fL) * kMm / 2;
  c->Draw_Circle(0, 0, r);
  c->Draw_Circle(0, 0, r + m_fA1 * kMm);
  c->Draw_Circle(0, 0, r + m_fA2 * kMm);
  c->SetCurColor(1);
  c->Draw_Circle(0, 0, r + m_fB1 * kMm);
  c->Draw_Circle(0, 0, r + (m_nHuBi ? m_fB2 : 0) * kMm);
  return 1;
}

// ---------------------------------------------------------------- the model's sketch

int CCapdesignData::Draw_ZM(CBase_SGT* c, float, float) {
  if (!c) return 0;
  Pen pen(c);
  c->m_DimStyle[2] = c->m_DimStyle[3] = 1200;
  // Height zero is the lower end of L1, and x = 0 is the back face of the pile. With L1 = 6 and L2
  // = 2 the head is at 6000 and the top of the embedded part at -2000; the helpers below are
  // handed one of these levels or a line's own starting height.
  const float top = m_Zhuang.m_fL1 * kMm, fix = -m_Zhuang.m_fL2 * kMm;
  m_Zhuang.Draw(c, 0, top, m_fHengPoQian, m_nCurPage);
  Draw_MGJT_ZM(c, 0, 0);
  Draw_HengPo_ZM(c, 0, fix);
  if (m_nZhiHuType == 1)
    Draw_Ban_ZM(c, 0, top);
  else
    m_Qiang.Draw_QiangTi(c, (m_Qiang.m_fZhuangQiangJu - m_Zhuang.m_fH) * kMm, top, m_nCurPage);
  Draw_PoXian_ZM(c, 0, top);
  if (m_nDiQu == 1 || m_nDiQu == 3) Draw_ShuiXian_ZM(c, 0, m_fShuiXianY0 * kMm);
  Draw_HuaXian_ZM(c, 0, m_fHuaXianY0 * kMm);
  Draw_TuCeng_ZM(c, 0, fix);
  return 1;
}

int CCapdesignData::Draw_MGJT_ZM(CBase_SGT* c, float, float) const {
  // Page 4 shows no anchors; the 0 returned for it is not an error, and Draw_ZM ignores it.
  if (!c || m_nCurPage == 4) return 0;
  Pen pen(c);
  c->SetCurColor(1);
  const float H = m_Zhuang.m_fL1 * kMm;
  float y = H;
  // A tangent of magnitude above 5, about 79° and steeper, becomes +5 whatever its sign, so a
  // nearly vertical anchor cannot run off the sketch.
  auto clamp5 = [](float t) { return std::fabs(t) > 5 ? 5.0f : t; };
  for (int i = 0; i < std::clamp(m_nMaoGanNum, 0, pilex::kZmMaxAnchors); ++i) {
    const pilex::CJP_MaoGanItem& a = m_MaoGan[i];
    // The spacing is counted from the row above, the first from the pile head: spacings of 2 and 3
    // put the rows 2 m and 5 m down.
    y -= a.m_fShuJianJu * kMm;
    const float t = clamp5(std::tan(a.m_fJiaoDu * kDeg));
    const float tx = H / 2, ty = y - t * H / 2;
    c->Draw_Pline(0, y, tx, ty, 100, 100);
    // The two short strokes lie 30° to either side of the anchor's axis. At 15° they end 300 mm
    // above and about 80 mm below the anchor's end.
    const float up = clamp5(std::tan((a.m_fJiaoDu + 30) * kDeg));
    c->Draw_Pline(tx, ty, tx - 300, ty + 300 * up, 100, 100);
    c->Draw_Pline(tx, ty, tx - 300, ty - 300 * std::tan((30 - a.m_fJiaoDu) * kDeg), 100, 100);
  }
  return 1;
}

int CCapdesignData::Draw_HengPo_ZM(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  Pen pen(c);
  c->SetCurColor(7);
  const float g = (m_Zhuang.m_fL1 + m_Zhuang.m_fL2) * kMm;
  const float w = (m_Zhuang.m_nJieMian == 1 ? m_Zhuang.m_fB : m_Zhuang.m_fD) * kMm;
  c->Draw_TuMianXian(x0, y0, x0 + g, y0 + g * std::tan(m_fHengPoHou * kDeg), w / 4);
  if (m_nDiQu == 1 || m_nDiQu == 3) {
    c->SetCurColor(5);
    // The front water level is measured from the lower end of L1, while y0 is the top of the
    // embedded part, so L2 is added back. With L2 = 2 and a level of -0.5 the line is 1500 mm
    // above y0.
    const float yw = y0 + (m_Zhuang.m_fL2 + m_fShuiWeiQian) * kMm;
    c->Draw_Line(x0 - w, yw, x0 - 6 * w, yw);
    const float xm = x0 - 3.5f * w;
    c->Draw_Line(xm - 200, yw - 200, xm + 200, yw - 200);
    c->Draw_Line(xm - 100, yw - 400, xm + 100, yw - 400);
  }
  return 1;
}

int CCapdesignData::Draw_Ban_ZM(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  Pen pen(c);
  c->SetCurColor(m_nCurPage == 4 ? 2 : m_nCurPage == 0 ? 8 : 7);
  float y = y0;
  for (int k = 0; k < std::clamp(m_Ban.m_nKindNum, 0, pilex::kZmMaxBanKinds); ++k) {
    const CZM_BanShuJu& b = m_Ban.m_Kind[k];
    for (int i = 0; i < b.m_nShu; ++i) {
      // The height is lowered first because the rectangle is given by its lower left corner. From
      // a top of 6000 three plates 0.5 m wide start at 5500, 5000 and 4500. The thickness is used
      // unscaled, since it is held in millimetres.
      y -= b.m_fKuan * kMm;
      c->Draw_Rect_LB(static_cast<float>(b.m_nHouDu), b.m_fKuan * kMm, x0, y);
    }
  }
  return 1;
}

int CCapdesignData::Draw_PoXian_ZM(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  Pen pen(c);
  const int n = std::clamp(m_nPoXianNum, 0, pilex::kZmMaxSegments);
  const float d = m_Zhuang.Get_JieMianGao() * kMm, s = std::min(8 * d, 8000.0f);
  float ymax = y0, yy = y0;
  // A first pass finds the highest point, since the horizontal dimensions are all placed 2 m above
  // it and the first is drawn before the rest of the line has been walked.
  for (int i = 0; i < n; ++i) ymax = std::max(ymax, yy += m_PoXian[i].m_fDy * kMm);
  float x = x0, y = y0;
  for (int i = 0; i < n; ++i) {
    const CHuaMianXianDuan& g = m_PoXian[i];
    const float xe = x + g.m_fDx * kMm, ye = y + g.m_fDy * kMm;
    c->SetCurColor(4);
    c->Draw_Line(x, y, xe, ye);
    c->SetCurColor("1");
    c->Draw_Dim_Points(x0 - d - s / 2, y, x0 - d - s / 2, ye, Num("%.2f", std::fabs(g.m_fDy)), 1, 1);
    c->Draw_Dim_Points(x, ymax + 2000, xe, ymax + 2000, Num("%.2f", g.m_fDx), 1, 1);
    c->SetCurColor(1);
    // Load heights are interpolated by dividing by the run of the segment, so a vertical segment
    // gets no loads drawn. On a segment of 10 by 5 a load 4 m along stands 2000 mm above the
    // start.
    if (g.m_fDx * kMm >= 0.001f) {
      for (int k = 0; k < std::clamp(g.m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads); ++k) {
        const CFuJiaLi& f = g.m_FuJiaLi[k];
        const float p = f.m_fDingWei, q = p + f.m_fChangDu;
        const float xp = x + p * kMm, yp = y + kMm * g.m_fDy * p / g.m_fDx;
        LoadArrow(c, xp, yp, f.m_fQ1);
        if (f.m_nLeiXing == 1) {
          const float xq = x + q * kMm, yq = y + kMm * g.m_fDy * q / g.m_fDx;
          LoadArrow(c, xq, yq, f.m_fQ2);
          c->Draw_Line(xp, yp + 10 * f.m_fQ1, xq, yq + 10 * f.m_fQ2);
        }
      }
    }
    x = xe, y = ye;
  }
  return 1;
}

int CCapdesignData::Draw_ShuiXian_ZM(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  const int n = std::clamp(m_nShuiXianNum, 0, pilex::kZmMaxSegments);
  // This exit also protects the reading of the last segment, n - 1, further down.
  if (n == 0) return 1;
  Pen pen(c);
  c->SetCurColor(5);
  DrawSegments(c, x0, y0, n, m_ShuiXian);
  float X = x0, Y = y0;
  for (int i = 0; i < n; ++i) X += m_ShuiXian[i].m_fDx * kMm, Y += m_ShuiXian[i].m_fDy * kMm;
  const float dx = m_ShuiXian[n - 1].m_fDx, dy = m_ShuiXian[n - 1].m_fDy;
  const float k = std::fabs(dx) > 0.00001f ? dy / dx : 0;
  // 500·dx is half the last segment in millimetres, so the water mark sits below the middle of
  // that segment and parallel to it. For a last segment of 5 by 1 the slope is 0.2 and the mark
  // starts 2900 mm left of the line's end and 820 mm below it.
  const float sx = X - 500 * dx - 400, sy = Y - 500 * dy - 200 - 600 * k;
  c->Draw_Line(sx, sy, sx + 600, sy + 600 * k);
  const float mx = sx + 300, my = sy + 300 * k - (200 + 200 * k);
  c->Draw_Line(mx, my, mx + 200, my + 200 * k);
  return 1;
}

int CCapdesignData::Draw_HuaXian_ZM(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  Pen pen(c);
  c->SetCurColor(2);
  DrawSegments(c, x0, y0, m_nHuaXianNum, m_HuaXian);
  return 1;
}

int CCapdesignData::Draw_TuCeng_ZM(CBase_SGT* c, float x0, float y0) {
  if (!c) return 0;
  Pen pen(c);
  c->SetCurColor(8);
  // Drawing writes this height into the item, and SaveData stores it, so the slope line's start
  // follows L1 after a sketch.
  m_fPoXianY0 = m_Zhuang.m_fL1;
  const float top = (m_Zhuang.m_fL1 + m_Zhuang.m_fL2 + TotalRise(m_nPoXianNum, m_PoXian)) * kMm;
  float h = 0;
  for (int i = 0; i < std::clamp(m_nTuCengNum, 0, pilex::kZmMaxLayers); ++i) {
    h += m_TuCeng[i].m_fHou * kMm;
    c->Draw_Line(x0, y0 + h, x0 + 12000, y0 + h);
    // The layers behind the pile are stacked upwards from the top of the embedded part. The
    // boundary that reaches the ground is still drawn and the rest are dropped: with a top at 6 m,
    // layers of 3, 4 and 5 give lines at 3 and 7.
    if (h >= top) break;
  }
  h = 0;
  for (int i = 0; i < std::clamp(m_nQianGuNum, 0, pilex::kZmMaxLayers); ++i) {
    h += m_QianGu[i].m_fHou * kMm;
    c->Draw_Line(x0, y0 - h, x0 + 12000, y0 - h);
  }
  return 1;
}

int CCapdesignData::Draw_MGJianTu(CBase_SGT* c, int flag) {
  if (!c) return 0;
  Pen pen(c);
  c->SetBiLiChi((m_Zhuang.m_fL1 + m_Zhuang.m_fL2 + m_Zhuang.m_fLe) * kMm / 100);
  c->SetCurColor(4);
  const float d = m_Zhuang.Get_JieMianGao() * kMm;
  DrawSegments(c, d, 0, m_nPoXianNum, m_PoXian);
  c->m_DimStyle[1] = 0, c->m_DimStyle[2] = 250, c->m_DimStyle[3] = 250, c->m_DimStyle[5] = 50, c->m_DimStyle[6] = 100;
  const int n = std::clamp(m_nPoXianNum, 0, pilex::kZmMaxSegments);
  const float end = TotalRise(n, m_PoXian) * kMm;
  float x = d, y = 0;
  for (int i = 0; i < n; ++i) {
    const CHuaMianXianDuan& g = m_PoXian[i];
    c->Draw_Dim_Points(-2000, y, -2000, y + g.m_fDy * kMm, Num("%.2f", std::fabs(g.m_fDy)), 1, 1);
    c->Draw_Dim_Points(x, end + 1000, x + g.m_fDx * kMm, end + 1000, Num("%.2f", g.m_fDx), 1, 1);
    x += g.m_fDx * kMm, y += g.m_fDy * kMm;
  }
  // The calculator's sketch needs the pile's lengths, the slope angle and the bound rows even when
  // MaoGanSheJi has not run, so they are all set before Draw_JianTu.
  m_MaoGanSheJi.m_fXuanBiGao = m_Zhuang.m_fL1 + m_Zhuang.m_fL2;
  m_MaoGanSheJi.m_fMaoGuShen = m_Zhuang.m_fLe;
  m_MaoGanSheJi.m_fPoJiao = m_fHengPoHou;
  Bind();
  m_MaoGanSheJi.Draw_JianTu(c, flag);
  return 1;
}

int CCapdesignData::OutJSS_SYL(CRTF* rtf) const {
  if (!rtf) return 0;
  if (m_nDiQu != 1 && m_nDiQu != 3) return 1;
  const bool fromToe = m_nZhuangHouModel != 0;
  // Levels count from the lower end of L1, so the reference is negative: with L2 = 2 and Le = 4 it
  // is -6 for the pile toe and -2 for the top of the embedded part.
  const float r = fromToe ? -(m_Zhuang.m_fLe + m_Zhuang.m_fL2) : -m_Zhuang.m_fL2;
  rtf->InsertText(fromToe ? "\n    [水压力计算] 地下水作用水头及压强(水头相对于桩底)\n"
                          : "\n    [水压力计算] 地下水作用水头及压强(水头相对于嵌固段顶端)\n");
  rtf->InsertText("            水头高(m)     桩底水压(kPa)\n");
  // Water below the reference counts as no head. A front level of -0.5 against a reference of -2
  // gives 1.5 m, printed with 15 kPa, since the pressure is taken as 10 kPa per metre.
  const float front = std::max(0.0f, m_fShuiWeiQian - r), back = std::max(0.0f, m_fShuiXianY0 - r);
  rtf->InsertText("    墙面坡侧：%.3f        %.3f\n", front, 10 * front);
  rtf->InsertText("    墙背坡侧：%.3f        %.3f\n\n", back, 10 * back);
  return 1;
}
