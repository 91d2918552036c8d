// The landslide's calculation sketch and its remaining-sliding-force curve, in
// mm with the model's abscissa 0 and elevation 0 at the drawing's origin.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "pilex/huapo.h"

using pilex::kHuaPoMaxLoads;
using pilex::kHuaPoMaxSegments;

namespace {
constexpr float kMm = 1000.0f;
constexpr float kStyleWidth = 0.75f;  // width factor of the "HZ" style

// Walks the ground line from its starting elevation, each segment beginning where the last one
// ended, and places the point loads on it. Arrow lengths are relative to the largest load
// component, so they compare within one sketch but not between two.
void Draw_PoMian(CHuaPo* m, CBase_SGT* c, float org) {
  c->Push_ENV();
  const int n = std::clamp(m->m_nPoMianNum, 0, kHuaPoMaxSegments);
  // Starting just above zero keeps the division below defined when there are no loads or all of
  // them are zero.
  float M = 0.00001f;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < std::clamp(m->m_PoMian[i].m_nFuJiaLiNum, 0, kHuaPoMaxLoads); ++j)
      M = std::max({M, std::fabs(m->m_PoMian[i].m_FuJiaLi[j].m_fPx), std::fabs(m->m_PoMian[i].m_FuJiaLi[j].m_fPy)});
  // The largest component is drawn 4000 mm long: if it is 50, f is 80 and a component of 25 comes
  // out 2000 mm long.
  const float f = 4000.0f / M;
  // The loads switch to colour 7, so the caller's colour is kept here and set again before each
  // segment.
  const CString ground = c->GetCurColorText();
  float x = org, y = m->m_fPoMianY0 * kMm;
  for (int i = 0; i < n; ++i) {
    const CHuaMianXianDuan& s = m->m_PoMian[i];
    const float dx = s.m_fDx * kMm, dy = s.m_fDy * kMm;
    c->SetCurColor(ground.GetString());
    c->MoveTo(x, y);
    c->LineTo_Relative(dx, dy);
    const float lg = get_dist(0.0f, 0.0f, dx, dy), th = get_line_angle(0.0f, 0.0f, dx, dy);
    c->SetCurColor("7");
    for (int j = 0; j < std::clamp(s.m_nFuJiaLiNum, 0, kHuaPoMaxLoads); ++j) {
      const CFuJiaLi& load = s.m_FuJiaLi[j];
      // The position is measured along the slope from the segment's start, not horizontally, and
      // is held within the segment's length.
      const float d = std::clamp(load.m_fDingWei * kMm, 0.0f, lg);
      const float bx = x + d * std::cos(th), by = y + d * std::sin(th);
      const float px = load.m_fPx * f, py = load.m_fPy * f;
      if (std::fabs(py) > 0.0001f) {
        const float sg = py >= 0 ? 1.0f : -1.0f;
        // The arrow's tip sits on the load point and the shaft runs back from it, so a positive Py
        // reads as pushing down and, below, a positive Px as pushing towards smaller x.
        c->Draw_Pline(bx, by, bx, by + py, 100, 100, 1.0f);
        c->MoveTo(bx, by);
        c->PlineTo_Relative(-300, 400 * sg, 100, 100);
        c->MoveTo(bx, by);
        c->PlineTo_Relative(300, 400 * sg, 100, 100);
      }
      if (std::fabs(px) > 0.0001f) {
        const float sg = px >= 0 ? 1.0f : -1.0f;
        c->Draw_Pline(bx, by, bx + px, by, 100, 100, 1.0f);
        c->MoveTo(bx, by);
        c->PlineTo_Relative(400 * sg, 300, 100, 100);
        c->MoveTo(bx, by);
        c->PlineTo_Relative(400 * sg, -300, 100, 100);
      }
    }
    x += dx;
    y += dy;
  }
  c->Pop_ENV();
}

void Draw_ShuiMian(CHuaPo* m, CBase_SGT* c, float org) {
  c->Push_ENV();
  const int n = std::clamp(m->m_nShuiMianNum, 0, kHuaPoMaxSegments);
  float x = org, y = m->m_fShuiMianY0 * kMm;
  for (int i = 0; i < n; ++i) {
    const float dx = m->m_ShuiMian[i].m_fDx * kMm, dy = m->m_ShuiMian[i].m_fDy * kMm;
    c->MoveTo(x, y);
    c->LineTo_Relative(dx, dy);
    const float len = get_dist(0.0f, 0.0f, dx, dy);
    // A segment of zero length has no direction to divide out, so it gets no marks.
    if (len > 0) {
      // Three shortening strokes under the middle of the segment mark the water level.
      const float ux = dx / len, uy = dy / len;
      const float mx = x + dx / 2, my = y + dy / 2;
      const float mark = std::min(len, 2000.0f);
      for (int j = 1; j <= 3; ++j) {
        // (uy, -ux) is the normal that points down for a segment running left to right. Under a
        // level 4 m segment the strokes are 2000, 1000 and 667 mm long, at depths of 300, 600 and
        // 900 mm.
        const float cx = mx + uy * 300 * j, cy = my - ux * 300 * j, half = mark / j / 2;
        c->Draw_Line(cx - ux * half, cy - uy * half, cx + ux * half, cy + uy * half, 1.0f);
      }
    }
    x += dx;
    y += dy;
  }
  c->Pop_ENV();
}

void Draw_HuaMian(CHuaPo* m, CBase_SGT* c, float org) {
  c->Push_ENV();
  const CString own = c->GetCurColorText();
  c->Draw_Line(org, m->m_fPoMianY0 * kMm, org, m->m_fHuaMianY0 * kMm, 1.0f);
  const int n = std::clamp(m->m_nHuaMianNum, 0, kHuaPoMaxSegments);
  // These stay in metres because Get_XsY is asked in model coordinates; the conversion to mm
  // happens in each drawing call.
  float x = 0, y = m->m_fHuaMianY0;
  for (int i = 0; i < n; ++i) {
    const CHuaMianXianDuan& s = m->m_HuaMian[i];
    const float xe = x + s.m_fDx, ye = y + s.m_fDy;
    const float yg = m->Get_XsY(xe, 1, 1);
    c->SetCurColor(own.GetString());
    if (ye < yg) c->Draw_Line(org + xe * kMm, ye * kMm, org + xe * kMm, yg * kMm, 1.0f);
    // Segment numbers count from 1. In back-analysis, number 0 marks the whole surface, matching
    // how FanSuan_C_Fai reads it.
    const bool marked = ((m->m_nMuBiao == 1 || m->m_nMuBiao == 2) && i + 1 == m->m_nBianHao) ||
                        (m->m_nMuBiao == 2 && m->m_nBianHao == 0);
    if (marked) c->SetCurColor("1");
    c->Draw_Line(org + x * kMm, y * kMm, org + xe * kMm, ye * kMm, 1.0f);
    const float len = get_dist(x, y, xe, ye), th = get_line_angle(x, y, xe, ye);
    // Hatch strokes are 1.6 m long and turned 225° from the segment, so under a level one they
    // lean down and to the left.
    const float hx = 1.6f * std::cos(th + 3.14159265f * 1.25f), hy = 1.6f * std::sin(th + 3.14159265f * 1.25f);
    // Rounding down keeps the last stroke on the segment: a length of 2 m gives strokes at 0, 0.8
    // and 1.6 m.
    const int strokes = static_cast<int>(len / 0.8f);
    for (int j = 0; j <= strokes; ++j) {
      const float px = x + j * 0.8f * std::cos(th), py = y + j * 0.8f * std::sin(th);
      c->Draw_Line(org + px * kMm, py * kMm, org + (px + hx) * kMm, (py + hy) * kMm, 1.0f);
    }
    x = xe;
    y = ye;
  }
  c->Pop_ENV();
}
}  // namespace

// Each colour is set just before its helper, because Draw_PoMian and Draw_HuaMian read the current
// colour back as their base.
int Draw_HuaPo(CHuaPo* m, CBase_SGT* c) {
  c->Push_ENV();
  c->SetCurColor("3");
  Draw_PoMian(m, c, 0);
  c->SetCurColor("4");
  Draw_ShuiMian(m, c, 0);
  c->SetCurColor("2");
  Draw_HuaMian(m, c, 0);
  c->Pop_ENV();
  return 1;
}

// Plots the forces that TuiLi_OneKuai stored in the model, so a thrust run on this same object has
// to come first.
int Draw_LeftE_QuXian(CHuaPo* m, CBase_SGT* c) {
  float x[kHuaPoMaxSegments + 3], y[kHuaPoMaxSegments + 3];
  const int n = m->Get_ZuoBiao(x, y, 0);
  if (n < 2) return 1;
  c->Push_ENV();
  const float* R = m->m_fShengYuXiaHuaLi;
  const float X = x[n - 1], h = 1000.0f;
  float M = 0;
  for (int i = 0; i < n; ++i) M = std::max(M, std::fabs(R[i]));
  const float H = std::fabs(y[n - 1]) * kMm / 3;
  // The force axis ends at a whole number V drawn at height H. With H = 10000 and a largest force
  // of 243.2, V is 244 and e about 41 mm per kN. If all forces are near zero, V could be 0, hence
  // the fixed scale.
  const float V = std::ceil(M);
  const float e = M > 0.00001f ? H / V : 10.0f;
  char text[64];
  const float w = c->GetTextWidth("单位(kN)", h, kStyleWidth);
  c->Draw_Text(X * kMm + w, V * e, h, 0, "单位(kN)");
  for (int k = 0; k <= 10; ++k) {
    const float v = V - k * V / 5;
    c->Draw_Line(X * kMm, v * e, -x[0] * kMm, v * e, 1.0f);
    std::snprintf(text, sizeof text, "%.0f", v);
    c->Draw_Text(X * kMm + h, v * e, h, 0, text);
  }
  const float wm = c->GetTextWidth("单位(m)", h, kStyleWidth);
  c->Draw_Text(-wm, 0, h, 0, "单位(m)");
  for (int k = 0; k <= 10; ++k) {
    // Grid lines run left to right, but their labels give the distance back from the right-hand
    // end, where the slide begins.
    const float u = k * X / 10;
    c->Draw_Line(u * kMm, H, u * kMm, -H, 1.0f);
    if (k < 10) {
      std::snprintf(text, sizeof text, "%.0f", X - u);
      c->Draw_Text(u * kMm, 0, h, 0, text);
    }
  }
  for (int k = 0; k + 1 < n; ++k) {
    c->SetCurColor(1);
    // Forces are stored from the top down and coordinates from the toe up, so the indices run in
    // opposite directions: with n = 4 the first stroke joins R[0] at x[3] to R[1] at x[2].
    const float x2 = x[n - 2 - k] * kMm, y2 = e * R[k + 1];
    c->Draw_Line(x[n - 1 - k] * kMm, e * R[k], x2, y2, 1.0f);
    c->SetCurColor(2);
    std::snprintf(text, sizeof text, "(%.2f,%.2f)", X - x[n - 2 - k], R[k + 1]);
    c->Draw_Text(x2, y2, h / 10, 0, text);
  }
  c->SetCurColor(2);
  const char* title = "剩余下滑力曲线";
  const float wt = c->GetTextWidth(title, 2 * h, kStyleWidth);
  c->Draw_Text((X - x[0]) / 2 * kMm - wt / 2, -H - 4 * h, 2 * h, 0, title);
  c->Pop_ENV();
  return 1;
}
