// Calculation sketch of the classic wall types: wall bodies, back slope,
// ground and water, fill layers, added forces, dimensions, stability picture
// and the composition of them all.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/shx.h"
#include "murus/prefab.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "murus/ztwd.h"
#include "murus/ztwd_jiajintu.h"
#include "sketch_util.h"

using murus::sketch::DimScale;
using murus::sketch::Fmt2;
using murus::sketch::Rad;

namespace {

// Serves as the smallest ground angle, as the tolerance for line crossings, and as the floor that
// keeps the load scales from dividing by zero.
constexpr float kTol = 0.00001f;

// Finds the first point of the slope line in drawing units. It lies either on the wall back at
// depth d below the top, or level with the top at the stored distance from (x0, y0).
void SlopeStart(CDTQ_Base* w, float x0, float y0, float& sx, float& sy) {
  if (w->m_bPoQiQiangBei) {
    const float d = w->m_fPoQiShenDu;
    sx = x0 + 1000 * w->Get_X0Po(d), sy = y0 - 1000 * d;
  } else {
    sx = x0 - 1000 * w->m_fPoQiShiJuLi, sy = y0;
  }
}

CString Fmt(const char* f, float v) { return CStringFormat(f, v); }

}  // namespace

void murus::sketch::AlongCentred(CBase_SGT& c, float ax, float ay, float bx, float by, const char* t) {
  // The start is given in hundredths of the line, truncated: the text sits within 1% of the middle.
  // A line shorter than a drawing unit is measured as one, so the start stays a number.
  const float len = std::max(static_cast<float>(get_dist(ax, ay, bx, by)), 1.0f);
  // A text 600 wide on a line of 3000 starts at 50 - 10 = 40 hundredths. A text wider than its
  // line gives a negative start and overhangs both ends.
  const int pos = static_cast<int>(50 - 50 * G_ShapeFont.GetTxtWidth(t, 200, 0.75f) / len);
  c.Draw_Text_Along_Line(ax, ay, bx, by, 100, pos, t, 200, 100);
}

void murus::sketch::RatioText(CBase_SGT& c, float ax, float ay, float bx, float by, float n, int base, int fixed) {
  // The limit is about 0.000045. A negative ratio is printed without its sign, and the line is
  // then followed from a to b instead of from b to a, which sets the reading direction. The flag
  // fixed forces a to b for any ratio.
  const bool neg = n < std::exp(-10.0f);
  const CString t = CStringFormat(base ? "%.2f:1" : "1:%.2f", neg ? -n : n);
  if (neg || fixed)
    AlongCentred(c, ax, ay, bx, by, t);
  else
    AlongCentred(c, bx, by, ax, ay, t);
}

// ---------------------------------------------------------------- back slope, ground, water

int Draw_PoXian(CDTQ_Base* w, CBase_SGT* c, float x0, float y0, int bSymbolicLoad) {
  if (!w || !c) return 0;
  c->Push_ENV();
  float sx, sy;
  // The segments form a chain: sx, sy is the start of the current one and moves on by its full dx,
  // dy at the end of each pass, whatever loads were skipped.
  SlopeStart(w, x0, y0, sx, sy);
  // Decides how loads look on the whole slope: as arrows scaled by their intensity, or as blocks
  // with the height of the equivalent soil column.
  const bool arrows = w->IsDuoPoJuBuChaoZai();
  auto arrow = [&](float ax, float ay, float v) {
    c->Draw_Line(ax, ay, ax, ay + v, 1.0f);
    c->Draw_Line(ax, ay, ax + 40, ay + 200, 1.0f);
    c->Draw_Line(ax, ay, ax - 40, ay + 200, 1.0f);
  };
  const int n = std::clamp(w->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  for (int i = 0; i < n; ++i) {
    const CPoMianXianDuan& p = w->m_PoXian[i];
    const float dx = 1000 * p.m_fDx, dy = 1000 * p.m_fDy;
    const float len = get_dist(0.f, 0.f, dx, dy), th = get_line_angle(0.f, 0.f, dx, dy);
    const float ct = std::cos(th), st = std::sin(th);
    c->SetCurColor("4");
    c->Draw_Line(sx, sy, sx + dx, sy + dy, 1.0f);
    c->SetCurColor("1");
    auto at = [&](float s, float& x, float& y) { x = sx + s * ct, y = sy + s * st; };
    for (int k = 0; k < std::clamp(p.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++k) {
      const CHuanSuanTuZhu& z = p.m_TuZhu[k];
      float s = std::clamp(1000 * z.m_fJuLi, 0.f, len), wd = 1000 * z.m_fB0;
      // Trims the load to its segment. With len = 5000, s = 3000 and wd = 4000 the width becomes
      // 2000. It changes wd in place, so it has to run after the last assignment to wd and before
      // the end points are computed.
      auto cut = [&] {
        wd = std::min(wd, len);
        if (s + wd > len) wd = len - s;
      };
      float ax, ay, bx, by;
      if (arrows) {
        if (z.m_nLeiXing == 0 || z.m_nLeiXing == 2) {
          // Arrows are 50 mm long per unit of load, so 10 gives 500. Loads that would come out
          // under 1 mm are left out.
          const float v = 50 * z.m_fQ;
          if (v < 1 || wd < 0) continue;
          cut();
          for (int j = 0; j <= 4; ++j) {
            at(s + j * wd / 4, ax, ay);
            arrow(ax, ay, v);
          }
          at(s, ax, ay);
          at(s + wd, bx, by);
          c->Draw_Line(ax, ay + v, bx, by + v, 1.0f);
        } else {
          const float v = 50 * z.m_fP;
          if (v < 1) continue;
          c->SetCurColor("2");
          at(s, ax, ay);
          arrow(ax, ay, v);
          // Puts back the colour of the distributed loads for the next load on this segment.
          c->SetCurColor("1");
        }
        continue;
      }
      float hc = 1000 * z.m_fH0;
      c->SetCurColor("1");
      if (w->m_nBiaoZhun == BZ_GONGLU && z.m_nGongLu < 12) {
        c->SetCurColor(z.m_nGongLu <= 3 ? "3" : "2");
        // The symbolic width is far longer than a slope segment, and cut() brings it down to the
        // segment's end. The height only tells the load codes apart: code 3 gives 700 and code 4
        // gives 800.
        if (bSymbolicLoad) wd = 1000 * 1000, hc = (0.4f + 0.1f * z.m_nGongLu) * 1000;
      }
      if (hc < 1 || wd < 0) continue;
      cut();
      at(s, ax, ay);
      at(s + wd, bx, by);
      c->Draw_Line(ax, ay, ax, ay + hc, 1.0f);
      c->Draw_Line(bx, by, bx, by + hc, 1.0f);
      c->Draw_Line(ax, ay + hc, bx, by + hc, 1.0f);
    }
    sx += dx, sy += dy;
  }
  c->Pop_ENV();
  return 1;
}

int Draw_HengPo_ShuiWei(CDTQ_Base* w, CBase_SGT* c, float xHeel, float yHeel, float h, float xToe, float) {
  if (!w || !c) return 0;
  c->Push_ENV();
  float x = xHeel;
  if (w->m_nJiChuLeiXing == 2) x -= 1000 * w->m_JcTaiJie.m_fD2;
  float y = yHeel + 100;
  // A zero or negative ground angle is drawn as practically level.
  const float th = std::max(Rad(w->m_fHengPoJiao), kTol), ct = std::cos(th), st = std::sin(th);
  c->Draw_Line(x, y, x + 0.6f * h * ct, y + 0.6f * h * st, 1.0f);
  // One hatch mark for each full 500 along the line. For h = 6000 the line is 3600 long and gets 7
  // marks.
  const int ticks = static_cast<int>(std::floor(0.6f * h / 500));
  // The constant is 135 degrees in radians, so on level ground the marks point down and to the
  // left.
  const float tt = th - 2.3561945f;
  for (int k = 0; k < ticks; ++k) {
    x += 500 * ct, y += 500 * st;
    c->Draw_Line(x, y, x + 300 * std::cos(tt), y + 300 * std::sin(tt), 1.0f);
  }
  if (w->IsJinShui()) {
    auto level = [&](float yw, float xs, float dir) {
      // Levels arrive relative to the wall top, which is y = 0. One deeper than one and a half
      // times h is not shown.
      if (yw <= -1.5f * h) return;
      c->SetCurColor("2");
      c->Draw_Line(xs + dir * 2000, yw, xs + dir * 4000, yw, 1.0f);
      c->Draw_Line(xs + dir * 2500, yw - 200, xs + dir * 3500, yw - 200, 1.0f);
      c->Draw_Line(xs + dir * 2900, yw - 400, xs + dir * 3100, yw - 400, 1.0f);
    };
    // Stored water levels are elevations, so the wall top's elevation is subtracted first. The
    // last argument mirrors the symbol: towards +x from the heel, towards -x from the toe.
    level(1000 * (w->m_fShuiWei_Nei - w->m_fQiangDingBiaoGao), xHeel, 1);
    level(1000 * (w->m_fShuiWei_Wai - w->m_fQiangDingBiaoGao), xToe, -1);
  }
  c->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- layers and added forces

int Draw_TuCeng_DTQ(CDTQ_Base* w, CBase_SGT* c, float ox, float oy) {
  if (!w || !c || !w->m_bFenCengTianTu) return 0;
  c->Push_ENV();
  c->SetCurColor("3");
  float x[kSketchMaxPoints], y[kSketchMaxPoints];
  const int n = std::clamp(w->GetQiangJiaoDian(x, y), 0, kSketchMaxPoints);
  if (n > 0) {
    const float xmin = *std::min_element(x, x + n), xmax = *std::max_element(x, x + n);
    const float h = *std::max_element(y, y + n) - *std::min_element(y, y + n);
    // Layer lines reach a third of the outline's height beyond its left side and two thirds beyond
    // its right side.
    const float xl = xmin - h / 3, xr = xmax + h / 1.5f;
    float z = 0;
    // Only boundaries between layers are drawn, so three layers give two lines and a single layer
    // gives none.
    for (int k = 0; k < std::clamp(w->m_nTuCengNum, 0, CDTQ_Base::kMaxTuCeng) - 1; ++k) {
      z -= w->m_TuCeng[k].m_fHou;
      if (-z > 2 * h) break;
      float xs = xl;
      for (int i = 0; i + 1 < n; ++i) {
        float ix, iy;
        // The first outline edge in corner order that meets the layer line sets its start, so the
        // order returned by GetQiangJiaoDian matters. Below the wall nothing is met and the line
        // starts at xl.
        if (JH_GetInterPoint_LineSection(x[i], y[i], x[i + 1], y[i + 1], xl, z, xr, z, ix, iy, kTol)) {
          xs = ix;
          break;
        }
      }
      c->Draw_Line(ox + 1000 * xs, oy + 1000 * z, ox + 1000 * xr, oy + 1000 * z, 1.0f);
    }
  }
  c->Pop_ENV();
  return 1;
}

int Draw_WaiLi_DTQ(CDTQ_Base* w, CBase_SGT* c, float ox, float oy) {
  if (!w || !c || !w->bCanFuJiaLi()) return 0;
  c->Push_ENV();
  c->SetCurColor("1");
  const int nc = std::clamp(w->m_nWaiLiNum, 0, CDTQ_Base::kMaxWaiLi);
  float pmax = kTol;
  for (int i = 0; i < nc; ++i) pmax = std::max(pmax, w->m_WaiLi[i].m_fP);
  for (int i = 0; i < nc; ++i) {
    const CDTQ_WaiLi& f = w->m_WaiLi[i];
    if (f.m_fP < 0.001f) continue;
    // Forces are scaled to the largest one, which is 2000 long: beside a force of 100, one of 50
    // gets 1000. The arrow's tip is on the point of application and its tail lies against the
    // direction of the force.
    const float ax = ox + 1000 * f.m_fX, ay = oy + 1000 * f.m_fY, l = f.m_fP * 2000 / pmax, th = Rad(f.m_fJiao);
    c->DrawLineArrow(ax - l * std::cos(th), ay - l * std::sin(th), ax, ay);
    c->Draw_Text(ax + 100, ay, 200, 0, Fmt("%.1f", f.m_fP));
  }
  c->SetCurColor("2");
  const int nd = std::clamp(w->m_nWaiLiFenBuNum, 0, CDTQ_Base::kMaxWaiLi);
  float qmax = kTol;
  for (int i = 0; i < nd; ++i) qmax = std::max(qmax, w->m_WaiLiFenBu[i].m_fQ2);
  for (int i = 0; i < nd; ++i) {
    const CDTQ_WaiLi_FenBu& f = w->m_WaiLiFenBu[i];
    if (f.m_fQ2 < 0.001f) continue;
    const float k = 2000 / qmax, th = Rad(f.m_fJiao), dx = std::cos(th), dy = std::sin(th);
    const float sx = ox + 1000 * f.m_fX1, sy = oy + 1000 * f.m_fY1, ex = ox + 1000 * f.m_fX2, ey = oy + 1000 * f.m_fY2;
    // The tail line is the loaded line moved back against the load direction, by Q1 at one end and
    // Q2 at the other, so it shows the shape of the load.
    const float s2x = sx - f.m_fQ1 * k * dx, s2y = sy - f.m_fQ1 * k * dy;
    const float e2x = ex - f.m_fQ2 * k * dx, e2y = ey - f.m_fQ2 * k * dy;
    c->Draw_Line(s2x, s2y, e2x, e2y, 1.0f);
    for (int j = 0; j <= 4; ++j) {
      const float fx = s2x + j * (e2x - s2x) / 4, fy = s2y + j * (e2y - s2y) / 4;
      const float tx = sx + j * (ex - sx) / 4, ty = sy + j * (ey - sy) / 4;
      // Where the intensity falls to zero both ends coincide, as at the start of a triangular
      // load, and that arrow is left out.
      if (get_dist(fx, fy, tx, ty) > 0.001f) c->DrawLineArrow(fx, fy, tx, ty);
    }
    if (std::fabs(f.m_fQ1) > 0.001f) c->Draw_Text(s2x - 500, s2y, 200, 0, Fmt("%.1f", f.m_fQ1));
    if (std::fabs(f.m_fQ2) > 0.001f) c->Draw_Text(e2x - 500, e2y, 200, 0, Fmt("%.1f", f.m_fQ2));
  }
  c->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- overall stability

int Draw_Axis(CDTQ_Base* w, CBase_SGT* c) {
  if (!w || !c) return 0;
  c->Push_ENV();
  c->m_fArrowLen *= 0.8f;
  c->m_fArrowWidth *= 0.8f;
  // All sizes follow the wall height. A wall of 6 m gives axes of 1200, lettering of 240 and a dot
  // of 80.
  const float L = 0.2f * w->Get_H_Qiang() * 1000;
  c->Draw_DoNut(0, 0, 0, L / 15);
  c->DrawLineArrow(0, 0, L, 0);
  c->Draw_Text(L, 200, 0.2f * L, 0, "X");
  c->DrawLineArrow(0, 0, 0, L);
  c->Draw_Text(200, L - 0.2f * L, 0.2f * L, 0, "Y");
  c->Pop_ENV();
  return 1;
}

namespace {

// The stability target drawn by the wall's own engine: the search range, the given circle or
// the two circles of a radius range, then the reinforcement lines with the parts the circle
// cuts (a circle far outside the wall cuts none).
template <class Engine>
void Slip(Engine& e, CBase_SGT* c, int mode, float X, float Y, float R, float xmin, float ymin, float xmax,
          float ymax, float rmin, float rmax) {
  // Has to come before the calls below, because the engine draws on this canvas. It only borrows
  // the pointer.
  e.m_pSGT = c;
  switch (mode) {
    case 1:
      c->MoveTo(1000 * xmin, 1000 * ymin);
      c->LineTo(1000 * xmax, 1000 * ymin);
      c->LineTo(1000 * xmax, 1000 * ymax);
      c->LineTo(1000 * xmin, 1000 * ymax);
      c->LineTo(1000 * xmin, 1000 * ymin);
      [[fallthrough]];
    case 0: e.Cal_JinDaiLi(-10000, 10000, 0.1f, 1, 0, 0); break;
    case 2:
      e.Draw_HuaDongMian(0, 0, X, Y, R);
      e.Cal_JinDaiLi(X, Y, R, 1, 0, 0);
      break;
    case 3:
      e.Draw_HuaDongMian(0, 0, X, Y, rmin);
      e.Draw_HuaDongMian(0, 0, X, Y, rmax);
      // The reinforcement cuts are shown for the larger circle only.
      e.Cal_JinDaiLi(X, Y, rmax, 1, 0, 0);
      break;
    default: break;
  }
}

}  // namespace

int Draw_Slipcal_DTQ(CDTQ_Base* wall, CBase_SGT* c) {
  if (!wall || !c || !wall->m_bZTWD) return 0;
  CDTQ_Base& w = *wall;
  c->Push_ENV();
  // The axes and the slip circles are placed from the wall top, so the vertical origin has to be
  // zero before either is drawn.
  c->m_fOrgY = 0;
  c->SetCurColor("6");
  Draw_Axis(&w, c);
  const int mode = w.m_nZTWD_MuBiao;
  // Any other target value leaves just the axes, and no engine is built.
  if (mode >= 0 && mode <= 3) {
    CDTQ_ZTWD e(&w);
    Slip(e, c, mode, w.m_fYuanXinX, w.m_fYuanXinY, w.m_fBanJing, w.m_fXMin, w.m_fYMin, w.m_fXMax, w.m_fYMax, w.m_fRMin,
         w.m_fRMax);
  }
  c->m_fOrgY = 0;
  c->Pop_ENV();
  return 1;
}

int Draw_Slipcal(CDTQ_JiaJinTu* wall, CBase_SGT* c) {
  if (!wall || !c) return 0;
  CDTQ_JiaJinTu& w = *wall;
  c->Push_ENV();
  // Its stability frame has the origin at the wall foot, the wall height below the sketch's.
  c->m_fOrgY = -1000 * w.m_fH;
  c->SetCurColor("6");
  const int mode = w.m_nNeiBuMuBiao;
  if (mode >= 0 && mode <= 3) {
    CDTQ_ZTWD_JiaJinTu e(w);
    // Slip takes a long row of plain floats, centre, radius, then the range and its radii. A
    // swapped pair would still compile, so keep this order the same as in Draw_Slipcal_DTQ.
    Slip(e, c, mode, w.m_fNeiBu_X0, w.m_fNeiBu_Y0, w.m_fNeiBu_R, w.m_fNeiBu_Xmin, w.m_fNeiBu_Ymin, w.m_fNeiBu_Xmax,
         w.m_fNeiBu_Ymax, w.m_fNeiBu_Rmin, w.m_fNeiBu_Rmax);
  }
  c->m_fOrgY = 0;
  c->Pop_ENV();
  return 1;
}
