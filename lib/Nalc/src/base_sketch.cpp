// What every soil-nail picture draws of the base data. Positions are
// worked in metres of the wall and placed at the sketch scale m_fScale; sizes of
// texts and symbols are drawing units of the sketch size m_fDrawScale.
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "nalc/drawings.h"
#include "nalc/wall.h"

namespace nalc {

// The sizes are multiplied in place, so this must run once for a given sheet object: a second run
// would leave the arrows at 4 times and the title height at 36 times their first size. Draw_JianTu
// already calls it.
void CBaseData::SetBiaoZhuCanShu(CBase_SGT* d) const {
  d->SetCurColor("2");
  d->m_DimStyle.fTextSize *= 2;
  d->m_DimStyle.fArrowSize *= 2;
  d->m_DimStyle.nMode = 0;
  d->m_fTitleHeight *= 6;
  d->m_fTitleLineWidth *= 6;
  d->m_fZhouFuSize *= 6;
  d->m_fBiaoGaoSize *= 6;
  d->m_fCutSymSize *= 6;
}

// Sets m_fScale, which Draw_GroundWater and Draw_Load_JianTu read, so it has to run before them.
// The pit depth takes two thirds of the sketch size: with m_fDrawScale 150 and a 10 m pit the
// scale is 150 / 1.5 / 10 = 10 units per metre, and the pit fills 100 units.
int CBaseData::Draw_JianTu(CBase_SGT* d) {
  // A wall without a pit depth keeps the scale it had: its sheet has no height to fill.
  if (m_fDigDepth > 0) m_fScale = m_fDrawScale / 1.5f / m_fDigDepth;
  // Break points and head points are derived from the increments and spacings. Without this
  // refresh an edited spacing would still be drawn at its old place.
  Calculate_PoDianZuoBiao();
  Calculate_NailerZuoBiao();
  d->SetBiLiChi(1);
  SetBiaoZhuCanShu(d);
  const float s = m_fScale, T = m_fTextSize, h = GetNailerQiangDepth(), H = m_fDigDepth;
  d->Push_ENV();
  d->SetCurStyle("HZ");
  d->SetCurColor("7");
  for (int i = 0; i < m_nPoXianNum; ++i) {
    const CPoXian& p = m_PoXian[i];
    d->Draw_Line(p.m_fX * s, p.m_fY * s, (p.m_fX + p.m_fDx) * s, (p.m_fY + p.m_fDy) * s);
  }
  if (m_bWithPile) d->Draw_Pline(0, -m_fPileBottomDepth * s, 0, 0, 10, 10);
  if (m_bJiaGu) {
    // yb is the pit bottom measured from the wall's foot at y = 0. With a 6 m wall over a 9 m pit
    // it is -3, and a block 2 m thick reaches down to -5.
    const float t = m_JiaGuTu.m_fHd, w = m_fJiaGuWidth, yb = h - H;
    d->Draw_Line(0, yb * s, 0, (yb - t) * s);
    d->Draw_Line(-w * s, (yb - t) * s, 0, (yb - t) * s);
    d->Draw_Line(-w * s, (yb - t) * s, -w * s, yb * s);
  }
  for (int i = 0; i < m_nNailerNum; ++i) {
    const CNailer& n = m_Nailer[i];
    d->SetCurColor("1");
    d->Draw_Line(n.m_fX * s, n.m_fY * s, n.Get_ex(n.m_fLength) * s, n.Get_ey(n.m_fLength) * s);
    d->SetCurColor("7");
    char t[32];
    std::snprintf(t, sizeof t, "L = %d", MillimetreLabel(n.m_fLength));
    // T / s metres times s is T drawing units, so the label keeps the same distance from the nail
    // head at any scale.
    d->Draw_Text((n.m_fX + T / s) * s, (n.m_fY + T / s) * s, T, -n.m_fAngle, t);
  }
  d->SetCurColor("4");
  for (int i = 0; i < m_nHuaGuanTopNum; ++i) {
    const CHuaGuan& g = m_HuaGuanTop[i];
    d->Draw_Line(g.m_fX * s, g.m_fY * s, g.Get_ex() * s, g.Get_ey() * s);
  }
  for (int i = 0; i < m_nHuaGuanInNum; ++i) {
    const CHuaGuan& g = m_HuaGuanIn[i];
    d->Draw_Line(g.m_fX * s, g.m_fY * s, g.Get_ex() * s, g.Get_ey() * s);
  }
  d->SetCurColor("6");
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    const CMaoGan& m = m_MaoGan[i];
    d->Draw_Line(m.m_fX * s, m.m_fY * s, m.Get_ex() * s, m.Get_ey() * s);
    d->Draw_Rect_C(m.m_fMaoGuLength * s, m.m_nHoleDia / 1000.0f * s, (m.Get_mx() + m.Get_ex()) / 2 * s,
                   (m.Get_my() + m.Get_ey()) / 2 * s, m.m_fAngle);
  }
  d->Pop_ENV();
  return 1;
}

int CBaseData::Draw_GroundWater(CBase_SGT* d, float xLeft, float xRight) const {
  const float s = m_fScale, S = m_fDrawScale, h = GetNailerQiangDepth(), H = m_fDigDepth;
  // A water level at twice the pit depth or deeper is left out of the picture. For a 6 m pit a
  // depth of 8 m is drawn and one of 12 m is not.
  if (m_fWaterDepthIn < 2 * H) {
    const float y = h - m_fWaterDepthIn;
    // Get_YsX gives 0 at or below the wall's foot, so a level down there ends under the toe and a
    // higher one ends on the slope face.
    d->Draw_Line(xLeft * s, y * s, Get_YsX(y, 0) * s, y * s);
    Draw_ShuiWei(d, -0.375f * h * s, y * s, S / 100, m_fWaterDepthIn);
  }
  if (m_fWaterDepthOut < 2 * H) {
    const float y = h - m_fWaterDepthOut, x0 = (y >= 0 && y <= H) ? Get_YsX(y, 1) : 0;
    d->Draw_Line(xRight * s, y * s, x0 * s, y * s);
    Draw_ShuiWei(d, 0.75f * xRight * s, y * s, S / 100, m_fWaterDepthOut);
  }
  return 1;
}

// Takes x, y and c in drawing units already scaled by the caller, unlike the metre coordinates
// elsewhere. The triangle's tip rests on the level, and the strokes below it shorten from 3c to c
// to c / 2 on each side.
int CBaseData::Draw_ShuiWei(CBase_SGT* d, float x, float y, float c, float depth) const {
  const float S = m_fDrawScale;
  d->Push_ENV();
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", depth);
  d->Draw_Text(x - S / 75, y + S / 50, S / 80, 0, t);
  d->MoveTo(x, y);
  d->LineTo(x - c, y + c);
  d->LineTo(x + c, y + c);
  d->LineTo(x, y);
  d->Draw_Line(x - 3 * c, y - c / 2, x + 3 * c, y - c / 2);
  d->Draw_Line(x - c, y - c, x + c, y - c);
  d->Draw_Line(x - c / 2, y - 1.5f * c, x + c / 2, y - 1.5f * c);
  d->Pop_ENV();
  return 1;
}

int CBaseData::Draw_Load_JianTu(CBase_SGT* d, float xRight, float, float) const {
  const float s = m_fScale, S = m_fDrawScale, T = m_fTextSize, h = GetNailerQiangDepth();
  // Dividing by s turns fixed drawing sizes into metres, because the helpers below multiply by s
  // again. A band is thus S / 40 units high at any scale.
  const float u = S / 40 / s, th = S / 80 / s, x0 = Get_YsX(h, 0);
  float y0 = h;
  auto line = [&](float x1, float y1, float x2, float y2) { d->Draw_Line(x1 * s, y1 * s, x2 * s, y2 * s); };
  auto arrow = [&](float x, float top, float base) { d->DrawLineArrow(x * s, top * s, x * s, base * s); };
  auto number = [&](int i, float x, float y) {
    char t[16];
    std::snprintf(t, sizeof t, "%d", i + 1);
    d->Draw_Text(x * s, y * s, th * s, 0, t);
  };
  d->Push_ENV();
  d->SetCurStyle("HZ");
  d->m_fArrowLen = 0.4f * T;
  d->m_fArrowWidth = 0.2f * T;
  for (int i = 0; i < m_nLoadNum && i < 10; ++i) {
    const CLoad& q = m_Load[i];
    if (q.m_nType == 0) {
      line(x0, y0, xRight, y0);
      line(x0, y0 + u, xRight, y0 + u);
      number(i, x0 - u / 2, y0 + 0.3f * u);
      // Stopping u short of the end keeps the closing arrow from crowding its neighbour. On a band
      // 3.5u long the arrows stand at 0, u, 2u and 3.5u.
      for (float x = x0; x < xRight - u; x += u) arrow(x, y0 + u, y0);
      arrow(xRight, y0 + u, y0);
      y0 += u;
      continue;
    }
    const float a = x0 + q.m_fDistance, b = a + q.m_fWidth, wd = q.m_fWidth;
    // The band's height over x: level (kind 1), falling to the far side (kind 2) or rising (kind 3).
    auto rise = [&](float x) {
      if (wd <= 0) return u;  // a band of no width has no slope to follow
      if (q.m_nType == 2) return u - u * (x - a) / wd;
      if (q.m_nType == 3) return u * (x - a) / wd;
      return u;
    };
    const bool surface = q.m_fDepth < 0.00001f;
    const float base = surface ? y0 : h - q.m_fDepth;
    line(a, base, b, base);
    line(a, base + rise(a), b, base + rise(b));
    if (surface) number(i, x0 - u / 2, y0 + 0.3f * u);
    else number(i, a - u / 2, y0 - q.m_fDepth - u / 2);
    auto mark = [&](float x, bool last) {
      const float top = base + rise(x);
      if (surface || (q.m_nType == 1 && last)) return arrow(x, top, base);
      line(x, top, x, base);
      if (q.m_nType == 1) return;  // a buried strip is hatched with plain strokes
      line(x, base, x - u / 10, base + u / 5);
      line(x, base, x + u / 10, base + u / 5);
    };
    for (float x = a; x < b - u; x += u) mark(x, false);
    mark(b, true);
    // Surface loads are stacked, each on top of the one before. A buried load is drawn at its own
    // depth and leaves the stack where it was.
    if (surface) y0 += u;
  }
  d->Pop_ENV();
  return 1;
}

}  // namespace nalc
