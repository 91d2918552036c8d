// Weight and centroid of the soil columns that stand between the real wall
// back and the imaginary one; they load the wall in its own checks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "murus/dtq_base.h"
#include "murus/jisuan.h"

namespace {
constexpr float kPi = 3.1415927f;
}

// Weighted mean of two centroids: 10 at x=1 with 30 at x=3 gives 40 at x=2.5. A total at or below
// 0.00001 leaves x and y as they were. The inputs come by value, so a caller may pass its running
// centroid as both input and output, as Get_TuZhu_G does.
float CDTQ_JiSuan::Form_ZuHe_ZhongXin(float W1, float x1, float y1, float W2, float x2, float y2, float& x, float& y) {
  const float W = W1 + W2;
  if (W > 0.00001f) x = (W1 * x1 + W2 * x2) / W, y = (W1 * y1 + W2 * y2) / W;
  return W;
}

// Walks the slope from its start: d is the distance still to cover from the current segment's
// start, e the distance already passed. So xc counts from the slope's start, and yc is 0
// throughout.
float CDTQ_JiSuan::Get_TuZhu_G(CDTQ_Base* m, float distance, float& xc, float& yc, int loads) {
  float W = 0, x = 0, y = 0, d = distance, e = 0;
  auto take = [&](const CHuanSuanTuZhu& t) {
    if (d <= t.m_fJuLi) return;
    float w, xm;
    // The distance ends inside this column, so only its near part weighs: with d=3, a start at 1
    // and a width of 4, a width of 2 counts, centred at e+2.
    if (d < t.m_fJuLi + t.m_fB0) w = m->m_fTianTu_Gama * t.m_fH0 * (d - t.m_fJuLi), xm = e + (d + t.m_fJuLi) / 2;
    else w = m->m_fTianTu_Gama * t.m_fH0 * t.m_fB0, xm = e + t.m_fJuLi + t.m_fB0 / 2;
    W = Form_ZuHe_ZhongXin(W, x, y, w, xm, 0, x, y);
  };
  for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
    const CPoMianXianDuan& seg = m->m_PoXian[i];
    if (loads) {
      for (int j = 0; j < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) take(seg.m_TuZhu[j]);
    } else {
      take(seg.m_RenQun);
    }
    d -= seg.m_fDx, e += seg.m_fDx;
    if (d <= 0.00001f) break;
  }
  xc = x, yc = 0;
  return W;
}

float CDTQ_JiSuan::Get_TuZhu_G_InQB(CDTQ_Base* m, float xEnd, float angle, float& xc, float& yc, float xStart,
                                    int nSeg) {
  // Written as a negated comparison, so that a NaN angle also returns here. This return comes
  // before xc and yc are set; they keep the caller's values.
  if (xEnd < 0.00001f || !(angle < kPi / 2) || xStart > xEnd) return 0;
  xc = yc = 0;
  // Walls whose loads stand on the slope line carry them with their own values up to where the
  // imaginary back of the Rankine route met the slope; the others carry soil columns.
  if (m->IsDuoPoJuBuChaoZai()) return Get_TuZhu_G_InQB_SG(m, xEnd, xc, yc, xStart, nSeg);
  return Get_TuZhu_G_InQB_KuLun(m, xEnd, xc, yc, xStart, nSeg);
}

// xEnd and nSeg are ignored: the range ends at the segment and offset held in m_TuYaLi_LangKen,
// which must already belong to this wall when this is called.
float CDTQ_JiSuan::Get_TuZhu_G_InQB_SG(CDTQ_Base* m, float, float& xc, float& yc, float xStart, int) {
  const int nSeg = std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  const int last = std::clamp(m_TuYaLi_LangKen.m_nPoJX, 0, std::max(nSeg - 1, 0));
  const float D = m_TuYaLi_LangKen.m_fPoJX_Dx, eps = 0.00001f;
  if (nSeg == 0) return 0;
  // Segment start points up to the one the imaginary back meets.
  std::vector<float> px(last + 2), py(last + 2);
  m->GetPoXianStart(px[0], py[0]);
  for (int g = 0; g <= last; ++g) px[g + 1] = px[g] + m->m_PoXian[g].m_fDx, py[g + 1] = py[g] + m->m_PoXian[g].m_fDy;
  int g0 = 0;
  float e0 = 0;
  if (!m->m_bPoQiQiangBei) {
    for (int g = 0; g <= last; ++g) {
      if (std::fabs(px[g] - xStart) < eps) {
        g0 = g, e0 = 0;
        break;
      }
      // The last segment has no upper bound here. An xStart matching no segment leaves the start
      // at the first one, offset 0.
      if (px[g] < xStart - eps && (g == last || xStart + eps < px[g + 1])) {
        g0 = g, e0 = xStart - px[g];
        break;
      }
    }
  }
  float W = 0, mx = 0, my = 0;
  auto add = [&](float w, float x, float y) { W += w, mx += w * x, my += w * y; };
  for (int g = g0; g <= last; ++g) {
    const CPoMianXianDuan& seg = m->m_PoXian[g];
    const float L = std::max(std::hypot(seg.m_fDx, seg.m_fDy), eps), c = seg.m_fDx / L, sn = seg.m_fDy / L;
    const float t = seg.m_fDy / (std::fabs(seg.m_fDx) < eps ? eps : seg.m_fDx);
    // The horizontal range of the segment that counts: from e0 on the first, up to D on the last.
    const float lo = g == g0 ? e0 : 0;
    const float hi = g == last ? D : 1e30f;
    for (int j = 0; j < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
      const CHuanSuanTuZhu& it = seg.m_TuZhu[j];
      // A load of kind 1 acts at a point with its own m_fP. It is tested only on the first and
      // last segments, and one lying on a limit is left out.
      if (it.m_nLeiXing == 1) {
        const float u = c * it.m_fJuLi;
        const bool in = (g == g0 ? u > lo + eps : true) && (g == last ? u < hi - eps : true);
        if (in) add(it.m_fP, px[g] + u, py[g] + sn * it.m_fJuLi);
        continue;
      }
      // Distances run along the slope, so the width is cut at the segment's sloping length; a load
      // starting beyond it gets width 0.
      const float Bp = std::max(std::min(it.m_fB0, L - it.m_fJuLi), 0.0f);
      const float u1 = c * it.m_fJuLi, u2 = c * (it.m_fJuLi + Bp);
      const bool clipped = (g == g0 && u1 <= lo) || (g == last && u2 > hi);
      if (!clipped) {
        add(it.m_fQ * c * Bp, px[g] + c * (it.m_fJuLi + Bp / 2), py[g] + sn * (it.m_fJuLi + Bp / 2));
        continue;
      }
      // With limits 0 and 5, a load from 3 to 7 keeps 3 to 5: width 2, centred at 4.
      const float a = std::max(u1, lo), b = std::min(u2, hi);
      if (b <= a + eps) continue;
      const float w = b - a, um = a + w / 2;
      add(it.m_fQ * w, px[g] + um, py[g] + um * t);
    }
  }
  // Keeps the sign of W while avoiding division by zero.
  const float d = std::fabs(W) < eps ? (W < 0 ? -eps : eps) : W;
  xc = mx / d, yc = my / d;
  return W;
}

// Sums column areas and applies the unit weight once at the end, since it cancels out of the
// centroid. xStart trims only segment k and xEnd only segment n; those between count whole.
float CDTQ_JiSuan::Get_TuZhu_G_InQB_KuLun(CDTQ_Base* m, float xEnd, float& xc, float& yc, float xStart, int nSeg) {
  const int n = std::min(nSeg, std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian));
  if (n <= 0) {
    xc = yc = 0;
    return 0;
  }
  float sx, sy;
  m->GetPoXianStart(sx, sy);
  // The start segment holds xStart (the last one counted as a long ray).
  int k = 1;
  {
    float px = sx;
    for (int i = 0; i < n; ++i) {
      // The stretched length serves this search only; px advances by the real one.
      const float dx = m->m_PoXian[i].m_fDx * (i == m->m_nPoXianNum - 1 ? 1000 : 1);
      if (px - 0.00001f < xStart && xStart < px + dx) {
        k = i + 1;
        break;
      }
      px += m->m_PoXian[i].m_fDx;
    }
  }
  float area = 0, mx = 0, my = 0, xs = sx, ys = sy;
  for (int i = 1; i <= n; ++i) {
    const CPoMianXianDuan& seg = m->m_PoXian[i - 1];
    if (i >= k) {
      const float L = std::max(std::hypot(seg.m_fDx, seg.m_fDy), 0.00001f), c = seg.m_fDx / L;
      const float t = std::fabs(seg.m_fDx) < 0.00001f ? 0 : seg.m_fDy / seg.m_fDx;
      for (int j = 0; j < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
        const CHuanSuanTuZhu& it = seg.m_TuZhu[j];
        const float Bp = std::max(std::min(it.m_fB0, L - it.m_fJuLi), 0.0f);
        const float x1 = xs + c * it.m_fJuLi, x2 = xs + c * (it.m_fJuLi + Bp);
        // g is the width that counts and l its left edge; a column outside the limits keeps g at
        // 0.
        float g = 0, l = x1;
        if (i == k && k == n) {
          if (!(x2 <= xStart || x1 >= xEnd)) l = std::max(x1, xStart), g = std::min(x2, xEnd) - l;
        } else if (i == k) {
          if (x2 > xStart) l = std::max(x1, xStart), g = x2 - l;
        } else if (i == n) {
          g = x2 <= xEnd ? c * Bp : (x1 <= xEnd ? xEnd - x1 : 0);
        } else {
          g = c * Bp;
        }
        if (std::fabs(seg.m_fDx) < 0.00001f) g = 0;
        const float a = g * it.m_fH0;
        // The moment's height is taken on the slope line under the middle of the counted width,
        // not at half the column's height.
        area += a, mx += a * (l + g / 2), my += a * (ys + (l - xs + g / 2) * t);
      }
    }
    xs += seg.m_fDx, ys += seg.m_fDy;
  }
  const float d = std::max(area, 0.00001f);
  xc = mx / d, yc = my / d;
  return m->m_fTianTu_Gama * area;
}
