#include "HuaMianDuan.h"

#include "SlipcalCalc.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"

namespace slipcal {

float Slice::RecordAlpha() const {
  CHuaMianDuan base;
  base.m_fBaseX1 = x1, base.m_fBaseY1 = y1, base.m_fBaseX2 = x2, base.m_fBaseY2 = y2;
  return base.GetAlfa();
}

float Slice::RecordLength() const {
  CHuaMianDuan base;
  base.m_fBaseX1 = x1, base.m_fBaseY1 = y1, base.m_fBaseX2 = x2, base.m_fBaseY2 = y2;
  return base.GetBaseLength();
}

float CHuaMianDuan::GetAlfa() const {
  if (m_nBaseKind == 0) {
    float a = get_line_angle(m_fBaseX1, m_fBaseY1, m_fBaseX2, m_fBaseY2);
    if (a > 3.1415927f) a -= 6.2831855f;
    return a;
  }
  if (m_nBaseKind == 1) {
    if (m_fRadius <= 0.00001f) return 0.0f;
    const float s1 = std::clamp((m_fBaseX1 - m_fXc) / m_fRadius, -0.99999f, 0.99999f);
    const float s2 = std::clamp((m_fBaseX2 - m_fXc) / m_fRadius, -0.99999f, 0.99999f);
    return (std::asin(s1) + std::asin(s2)) / 2;
  }
  return get_line_angle(m_fBaseX1, m_fBaseY1, m_fBaseX2, m_fBaseY2);
}

float CHuaMianDuan::GetBaseLength() const {
  if (m_nBaseKind == 0 || m_nBaseKind == 2) return get_dist(m_fBaseX1, m_fBaseY1, m_fBaseX2, m_fBaseY2);
  if (m_nBaseKind == 1) {
    // A right end beyond the circle's vertical diameter stops at its top.
    const float right = (m_fBaseX2 - m_fXc) / m_fRadius;
    const float a2 = right > 1.0f ? 1.5707964f : std::asin(right);
    return m_fRadius * (a2 - std::asin((m_fBaseX1 - m_fXc) / m_fRadius));
  }
  return 0.0f;
}

int CHuaMianDuan::GetResultant(float* magnitude, float* direction) const {
  *magnitude = std::sqrt(m_fPx * m_fPx + m_fPy * m_fPy);
  *direction = get_line_angle(0.0f, 0.0f, m_fPx, -m_fPy);
  return 1;
}

int CHuaMianDuan::HitTest(float x, float y, float scale) const {
  const float xs[4] = {m_fTopX1 * scale, m_fBaseX1 * scale, m_fBaseX2 * scale, m_fTopX2 * scale};
  const float ys[4] = {m_fTopY1 * scale, m_fBaseY1 * scale, m_fBaseY2 * scale, m_fTopY2 * scale};
  return in_domain(4, xs, ys, x, y);
}

CHuaMianDuan ToHuaMianDuan(const Slice& s, float mx, float my) {
  CHuaMianDuan d;
  if (s.r > 0.0f) d.m_nBaseKind = 1, d.m_fRadius = s.r, mx = s.xc, my = s.yc, d.m_fTi = s.Fs;
  d.m_fXc = mx, d.m_fYc = my;
  const float xm = 0.5f * (s.x1 + s.x2);
  d.m_fW_BiLi = d.m_fPy_BiLi = d.m_fQv_BiLi = d.m_fSy_BiLi = xm - mx;
  // A straight base's vertical outside water turns about the centre from the
  // x the model gives its line of action.
  if (s.r <= 0.0f) d.m_fSy_BiLi = s.xSy - mx;
  d.m_fPx_BiLi = my - 0.5f * (s.yt1 + s.yt2);
  // A straight base's horizontal load turns about the centre from its own
  // line: a surcharge on a vertical face acts down the face by Ms / Px.
  if (s.r <= 0.0f && s.Hs != 0.0f) d.m_fPx_BiLi += s.Ms / s.Hs;
  d.m_fQ_BiLi = my - s.yQa;
  d.m_fSx_BiLi = my - s.yPw;
  d.m_fTopX1 = s.x1, d.m_fTopY1 = s.yt1, d.m_fBaseX1 = s.x1, d.m_fBaseY1 = s.y1;
  d.m_fTopX2 = s.x2, d.m_fTopY2 = s.yt2, d.m_fBaseX2 = s.x2, d.m_fBaseY2 = s.y2;
  const float l = s.Length(), ym = 0.5f * (s.y1 + s.y2);
  if (d.m_nBaseKind == 1) {
    // An arc's normal and shear act on its chord: their arms are the centre's
    // offset along the chord from its middle and its distance off the chord.
    if (l > 0.0f) {
      const float ux = (s.x2 - s.x1) / l, uy = (s.y2 - s.y1) / l;
      const float bx = mx - xm, by = my - ym;
      d.m_fN_BiLi = bx * ux + by * uy;
      d.m_fT_BiLi = std::fabs(ux * by - uy * bx);
    }
  } else {
    // The shear acts at the centre's distance off the base line; the normal's
    // arm runs from the base middle to the foot of that perpendicular, its sign
    // read along x (along y on an upright base).
    d.m_fT_BiLi = JH_GetMinDist_PointToLine(mx, my, s.x1, s.y1, s.x2, s.y2);
    float fx = s.x1, fy = s.y1;
    JH_GetCuiZu_PointToLine(mx, my, s.x1, s.y1, s.x2, s.y2, fx, fy, 0.00001f);
    const float a = d.GetAlfa();
    if (a == 0.0f) d.m_fN_BiLi = xm - fx;
    else if (a == -1.5707964f) d.m_fN_BiLi = fy - ym;
    else if (a == 1.5707964f) d.m_fN_BiLi = ym - fy;
    else d.m_fN_BiLi = (xm < fx ? -1.0f : 1.0f) * get_dist(xm, ym, fx, fy);
  }
  d.m_fC = s.c, d.m_fFai = s.fai;
  // The weight is the soil's; the loads on the top have fields of their own,
  // the vertical one without the outside water, which is Sy. A polyline knows
  // no drawdown: its weight before one stays unset.
  d.m_fW = s.Ws;
  d.m_fPx = s.Hs, d.m_fPy = s.Vy - s.Sy;
  d.m_fQ = s.Q, d.m_fQv = s.Fv;
  // The engine holds the base water per width of the slice; the record's is
  // the force on the whole base, as the polyline formed it.
  d.m_fU = d.m_nBaseKind == 0 ? s.Ul : s.U;
  d.m_fJ = s.Jr;
  d.m_fSx = s.Pwx, d.m_fSy = s.Sy;
  d.m_fE1 = s.El, d.m_fE2 = s.Er, d.m_fX1 = s.Xl, d.m_fX2 = s.Xr;
  d.m_fN = s.N, d.m_fT = s.T;
  return d;
}

}  // namespace slipcal
