// Heights and abscissae of the ground and the water lines, the surface point
// lists, the three-point arc, the mirror copy and the seismic distribution.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalData.h"

namespace {

constexpr float kTol = 0.00001f;
constexpr float kWideTol = 0.0001f;
constexpr float kNoWater = -100000.0f;
constexpr int kMaxGeneralPoints = 197;  // vertices the general lookup walks

// The polyline of the general lookups: (-1000, y0), (x0, y0), the
// cumulative end points, (x_last + 1000, y_last).
struct GeneralLine {
  float xs[kMaxGeneralPoints + 3], ys[kMaxGeneralPoints + 3];
  size_t n = 0;
};
template <class Seg>
void GeneralPolyline(float x0, float y0, const Seg* segs, int n, GeneralLine& line) {
  size_t k = 0;
  line.xs[k] = -1000.0f, line.ys[k++] = y0;
  line.xs[k] = x0, line.ys[k++] = y0;
  float x = x0, y = y0;
  for (int i = 0; i < std::min(n, kMaxGeneralPoints); ++i) {
    x += segs[i].m_fDx;
    y += segs[i].m_fDy;
    line.xs[k] = x, line.ys[k++] = y;
  }
  line.xs[k] = x + 1000.0f, line.ys[k++] = y;
  line.n = k;
}

// Height at x on a polyline; at a vertical run the top for upper = 1, else the bottom.
float GeneralHeight(const GeneralLine& line, float x, int upper) {
  const float *xs = line.xs, *ys = line.ys;
  const size_t n = line.n;
  for (size_t i = 0; i + 1 < n;) {
    size_t j = i;
    while (j + 1 < n && std::fabs(xs[j + 1] - xs[i]) < kTol) ++j;
    if (j > i && std::fabs(x - xs[i]) < kTol) {
      float lo = ys[i], hi = ys[i];
      for (size_t k = i; k <= j; ++k) {
        lo = std::min(lo, ys[k]);
        hi = std::max(hi, ys[k]);
      }
      return upper ? hi : lo;
    }
    i = j > i ? j : i + 1;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    if (std::fabs(x - xs[i]) < kTol) return ys[i];
    if (std::fabs(x - xs[i + 1]) < kTol) return ys[i + 1];
    if (x > xs[i] && x < xs[i + 1]) return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
  }
  return 0.0f;
}

template <class Seg>
void MirrorLine(const Seg* in, Seg* out, int n, float x0, float y0, float ax, float ay, float& nx0, float& ny0) {
  float xe = x0, ye = y0;
  for (int i = 0; i < n; ++i) {
    xe += in[i].m_fDx;
    ye += in[i].m_fDy;
  }
  nx0 = ax - xe;
  ny0 = ye - ay;
  for (int i = 0; i < n; ++i) {
    out[i] = in[n - 1 - i];
    out[i].m_fDy = -in[n - 1 - i].m_fDy;
  }
}

}  // namespace

int CSlipcalData::GetPoMianPoints(float* xs, float* ys) const {
  const int n = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  xs[0] = -300.0f;
  ys[0] = 0.0f;
  xs[1] = 0.0f;
  ys[1] = 0.0f;
  float x = 0.0f, y = 0.0f;
  for (int i = 0; i < n; ++i) {
    x += m_PoXian[i].m_fDx;
    y += m_PoXian[i].m_fDy;
    xs[i + 2] = x;
    ys[i + 2] = y;
  }
  xs[n + 2] = x + 300.0f;
  ys[n + 2] = y;
  return n + 3;
}

int CSlipcalData::GetShuiXianPoints(float* xs, float* ys) const {
  const bool before = m_nShuiXianSel == 1;
  const int n = std::clamp(before ? m_nShuiXianQianShu : m_nShuiXianShu, 0, kMaxSegments);
  const CWDXianDuan* segs = before ? m_ShuiXianQian : m_ShuiXian;
  float x = before ? m_fShuiXianQianX0 : m_fShuiXianX0;
  float y = before ? m_fShuiXianQianY0 : m_fShuiXianY0;
  xs[0] = x - 300.0f;
  ys[0] = y;
  xs[1] = x;
  ys[1] = y;
  for (int i = 0; i < n; ++i) {
    x += segs[i].m_fDx;
    y += segs[i].m_fDy;
    xs[i + 2] = x;
    ys[i + 2] = y;
  }
  xs[n + 2] = x + 300.0f;
  ys[n + 2] = y;
  return n + 3;
}

int CSlipcalData::GetShuiXianPointsBox(float* xs, float* ys, float box[4]) const {
  const int n = GetShuiXianPoints(xs, ys);
  box[0] = *std::min_element(xs, xs + n);
  box[1] = *std::min_element(ys, ys + n);
  box[2] = *std::max_element(xs, xs + n);
  box[3] = *std::max_element(ys, ys + n);
  return n;
}

float CSlipcalData::Get_XsY(float x, int upper) const {
  const int n = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  if (m_bPrepared && n > 0) {
    if (x < m_PoXian[0].m_fX0 - kWideTol) return m_PoXian[0].m_fY0;
    if (x > m_PoXian[n - 1].m_fX1 + kWideTol) return m_PoXian[n - 1].m_fY1;
    const float d = upper ? -kWideTol : kWideTol;
    for (int i = 0; i < n; ++i) {
      const CWDPoXian& s = m_PoXian[i];
      if (x >= s.m_fX0 - d && x <= s.m_fX1 + d) {
        if (std::fabs(s.m_fX1 - s.m_fX0) < kTol) return s.m_fY0;
        return s.m_fY0 + (s.m_fY1 - s.m_fY0) * (x - s.m_fX0) / (s.m_fX1 - s.m_fX0);
      }
    }
  }
  // Slices are cut at the vertices, where the general lookup answers: its
  // polyline is built on the stack, which every slice's lookups find at hand.
  GeneralLine line;
  GeneralPolyline(0.0f, 0.0f, m_PoXian, n, line);
  return GeneralHeight(line, x, upper);
}

float CSlipcalData::Get_YsX(float y, int far) const {
  if (y < kTol) return 0.0f;
  const int n = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  // Benches first: a run of level segments at the asked height.
  float x = 0.0f, h = 0.0f;
  for (int i = 0; i < n;) {
    if (std::fabs(m_PoXian[i].m_fDy) < kWideTol) {
      const float x0 = x;
      int j = i;
      while (j < n && std::fabs(m_PoXian[j].m_fDy) < kWideTol) {
        x += m_PoXian[j].m_fDx;
        h += m_PoXian[j].m_fDy;
        ++j;
      }
      if (std::fabs(y - h) < kWideTol) return far ? x : x0;
      i = j;
    } else {
      x += m_PoXian[i].m_fDx;
      h += m_PoXian[i].m_fDy;
      ++i;
    }
  }
  x = 0.0f;
  h = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float x1 = x + m_PoXian[i].m_fDx, h1 = h + m_PoXian[i].m_fDy;
    if (std::fabs(y - h) < kWideTol) return x;
    if (std::fabs(y - h1) < kWideTol) return x1;
    if ((y > h && y < h1) || (y < h && y > h1)) {
      if (std::fabs(h1 - h) <= kTol) return x1;
      return x + (x1 - x) * (y - h) / (h1 - h);
    }
    x = x1;
    h = h1;
  }
  return 0.0f;
}

float CSlipcalData::Get_ShuiWeiXian_Y(float x, int upper) const {
  if (!m_bKaoLvShui) return kNoWater;
  const int n = std::clamp(m_nShuiXianShu, 0, kMaxSegments);
  if (m_nShuiXianSel == 0 && m_bPrepared && n > 0) {
    if (x < m_ShuiXian[0].m_fX0) return m_ShuiXian[0].m_fY0;
    if (x > m_ShuiXian[n - 1].m_fX1) return m_ShuiXian[n - 1].m_fY1;
    for (int i = 0; i < n; ++i) {
      const CWDXianDuan& s = m_ShuiXian[i];
      if (x < s.m_fX0 || x > s.m_fX1) continue;
      if (std::fabs(s.m_fX1 - s.m_fX0) < kTol) {
        if (!upper) return s.m_fY0;
        int j = i;
        while (j + 1 < n && std::fabs(m_ShuiXian[j + 1].m_fX1 - m_ShuiXian[j + 1].m_fX0) < kTol) ++j;
        return m_ShuiXian[j].m_fY1;
      }
      return s.m_fY0 + (s.m_fY1 - s.m_fY0) * (x - s.m_fX0) / (s.m_fX1 - s.m_fX0);
    }
  }
  const bool before = m_nShuiXianSel == 1;
  GeneralLine line;
  if (before)
    GeneralPolyline(m_fShuiXianQianX0, m_fShuiXianQianY0, m_ShuiXianQian,
                    std::clamp(m_nShuiXianQianShu, 0, kMaxSegments), line);
  else
    GeneralPolyline(m_fShuiXianX0, m_fShuiXianY0, m_ShuiXian, n, line);
  return GeneralHeight(line, x, upper);
}

float CSlipcalData::GetMaxSurfaceY() const {
  float xs[kMaxSegments + 3], ys[kMaxSegments + 3];
  const int n = GetPoMianPoints(xs, ys);
  return *std::max_element(ys, ys + n);
}

float CSlipcalData::GetCrestX() const {
  float xs[kMaxSegments + 3], ys[kMaxSegments + 3];
  const int n = GetPoMianPoints(xs, ys) - 1;  // the right extension is no crest
  int best = 0;
  for (int i = 1; i < n; ++i)
    if (ys[i] > ys[best]) best = i;
  return std::max(xs[best], 0.0f);
}

int CSlipcalData::GetHuaMianPoint(int i, float* x, float* y) const {
  const int n = std::clamp(m_nHuaMianXianShu, 0, kMaxSegments);
  i = std::clamp(i, 0, std::max(n - 1, 0));
  *x = m_fHuaMianX0;
  *y = m_fHuaMianY0;
  for (int k = 0; k <= i && k < n; ++k) {
    *x += m_HuaMianXian[k].m_fDx;
    *y += m_HuaMianXian[k].m_fDy;
  }
  return i + 1;
}

int CSlipcalData::GetArcFromThreePoints(float* cx, float* cy, float* r) const {
  *cx = *cy = *r = 0.0f;
  const float x1 = m_fSanDianX[0], y1 = m_fSanDianY[0], x2 = m_fSanDianX[1], y2 = m_fSanDianY[1];
  const float x3 = m_fSanDianX[2], y3 = m_fSanDianY[2];
  const float a = get_two_line_angle(x1, y1, x2, y2, x3, y3);
  const float pi = 3.14159265f;
  if (std::fabs(a) < kTol || std::fabs(a - pi) < kTol || std::fabs(a - 2 * pi) < kTol) return 0;
  // Perpendicular bisectors: (x2-x1)x + (y2-y1)y = ((x2²+y2²)-(x1²+y1²))/2.
  const float a1 = x2 - x1, b1 = y2 - y1, c1 = -0.5f * (x2 * x2 + y2 * y2 - x1 * x1 - y1 * y1);
  const float a2 = x3 - x2, b2 = y3 - y2, c2 = -0.5f * (x3 * x3 + y3 * y3 - x2 * x2 - y2 * y2);
  float x = 0, y = 0;
  if (!line_func_inter(a1, b1, c1, a2, b2, c2, x, y)) return 0;
  *cx = x;
  *cy = y;
  *r = std::hypot(x - x1, y - y1);
  return 1;
}

int CSlipcalData::MirrorSlope(CSlipcalData* out, float ax, float ay) const {
  const int n = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  for (int i = 0; i < n; ++i) {
    const CWDPoXian& src = m_PoXian[n - 1 - i];
    CWDPoXian& dst = out->m_PoXian[i];
    dst = src;
    dst.m_fDy = -src.m_fDy;
    const float len = std::hypot(src.m_fDx, src.m_fDy);
    for (int k = 0; k < std::clamp(src.m_nChaoZaiShu, 0, CWDPoXian::kMaxChaoZai); ++k) {
      CWDChaoZai& q = dst.m_ChaoZai[k];
      q.m_fJuLi = std::max(len - src.m_ChaoZai[k].m_fJuLi - src.m_ChaoZai[k].m_fKuanDu, 0.0f);
      std::swap(q.m_fQ1, q.m_fQ2);
      q.m_fJiaoDu = 180.0f - src.m_ChaoZai[k].m_fJiaoDu;
      if (q.m_fJiaoDu < 0.0f) q.m_fJiaoDu += 360.0f;
    }
  }
  MirrorLine(m_ShuiXian, out->m_ShuiXian, std::clamp(m_nShuiXianShu, 0, kMaxSegments), m_fShuiXianX0, m_fShuiXianY0,
             ax, ay, out->m_fShuiXianX0, out->m_fShuiXianY0);
  // The line before drawdown belongs to the same slope: left as it was it would
  // stand on the other side of the mirrored section.
  MirrorLine(m_ShuiXianQian, out->m_ShuiXianQian, std::clamp(m_nShuiXianQianShu, 0, kMaxSegments), m_fShuiXianQianX0,
             m_fShuiXianQianY0, ax, ay, out->m_fShuiXianQianX0, out->m_fShuiXianQianY0);
  MirrorLine(m_HuaMianXian, out->m_HuaMianXian, std::clamp(m_nHuaMianXianShu, 0, kMaxSegments), m_fHuaMianX0,
             m_fHuaMianY0, ax, ay, out->m_fHuaMianX0, out->m_fHuaMianY0);
  // The given circle, its three points and the search ranges go with the
  // slope: left where they were, a calculation of the mirror would take a
  // circle or search a region on the far side of it.
  out->m_fYuanXinX = ax - m_fYuanXinX;
  out->m_fYuanXinY = m_fYuanXinY - ay;
  for (int k = 0; k < 3; ++k) {
    out->m_fSanDianX[k] = ax - m_fSanDianX[k];
    out->m_fSanDianY[k] = m_fSanDianY[k] - ay;
  }
  out->m_fSouXMin = ax - m_fSouXMax;
  out->m_fSouXMax = ax - m_fSouXMin;
  out->m_fSouYMin = m_fSouYMin - ay;
  out->m_fSouYMax = m_fSouYMax - ay;
  out->m_fHuDiShang = m_fHuDiShang - ay;
  out->m_fHuDiXia = m_fHuDiXia - ay;
  // A surface leaves the section at its left end (the exit) and enters it at
  // its right end. The mirror turns left into right, so each end's range, with
  // its step, becomes the other end's; kept in their places the exit would lie
  // right of the entry and the search refuse the ranges.
  out->m_fChuKouX0 = ax - m_fRuKouX1;
  out->m_fChuKouX1 = ax - m_fRuKouX0;
  out->m_fRuKouX0 = ax - m_fChuKouX1;
  out->m_fRuKouX1 = ax - m_fChuKouX0;
  out->m_fChuKouBuChang = m_fRuKouBuChang;
  out->m_fRuKouBuChang = m_fChuKouBuChang;
  const CWDZheXianSouSuo& s = m_ZheXianSouSuo;
  CWDZheXianSouSuo& t = out->m_ZheXianSouSuo;
  t.m_fChuKouX0 = ax - s.m_fRuKouX1;
  t.m_fChuKouX1 = ax - s.m_fRuKouX0;
  t.m_fRuKouX0 = ax - s.m_fChuKouX1;
  t.m_fRuKouX1 = ax - s.m_fChuKouX0;
  return 1;
}

void CSlipcalData::AppendWaterCrossings(std::vector<float>& out, bool withDrawdown) const {
  float px[kMaxSegments + 3], py[kMaxSegments + 3];
  const int np = GetPoMianPoints(px, py);
  auto crossSurface = [&](float x1, float y1, float x2, float y2) {
    for (int k = 0; k + 1 < np; ++k) {
      float x = 0, y = 0;
      if (JH_GetInterPoint_LineSection_LineSection(x1, y1, x2, y2, px[k], py[k], px[k + 1], py[k + 1], x, y, kTol) == 1)
        out.push_back(x);
    }
  };
  float wx[kMaxSegments + 3], wy[kMaxSegments + 3];
  const int nw = GetShuiXianPoints(wx, wy);
  for (int k = 0; k + 1 < nw; ++k) {
    if (k == 0) crossSurface(wx[1] - 10000.0f, wy[1], wx[1], wy[1]);
    else if (k == nw - 2) crossSurface(wx[nw - 2], wy[nw - 2], wx[nw - 2] + 10000.0f, wy[nw - 2]);
    else crossSurface(wx[k], wy[k], wx[k + 1], wy[k + 1]);
  }
  if (withDrawdown && NeedDrawdownWaterLine()) {
    CSlipcalData& self = const_cast<CSlipcalData&>(*this);
    self.m_nShuiXianSel = 1;
    const int nq = GetShuiXianPoints(wx, wy);
    for (int k = 0; k + 1 < nq; ++k) {
      if (k == nq - 2) crossSurface(-10000.0f, m_fPoWaiShuiWei, 10000.0f, m_fPoWaiShuiWei);
      else crossSurface(wx[k], wy[k], wx[k + 1], wy[k + 1]);
    }
    self.m_nShuiXianSel = 0;
  }
}

float CSlipcalData::GetJiaSuDuXiShu(float h, float H) const {
  if (m_nJiaSuDuFenBu == 0 || h < 0.0f) return 1.0f;
  const float T = m_fJiaSuDuDing, B = m_fJiaSuDuDi;
  if (h > H) return T;
  // A slope without height has only its toe: the distribution's foot value,
  // where the ratio h/H would be 0/0.
  if (H <= 0.0f) return B;
  if (m_nJiaSuDuFenBu == 1) return B + h * (T - B) / H;
  const float Hm = (T - 1.0f) / 3.0f + B;
  if (h - 0.6f * H >= kTol) return Hm + (T - Hm) * (h - 0.6f * H) / (0.4f * H);
  return B + h * (Hm - B) / (0.6f * H);
}

float CSlipcalData::GetDiZhenLi(float c1, float c2, float a, float kh, float W, float aw) const {
  if (m_nGuiFanBan[5] != 0 && m_nGuiFan == 5) return W * aw;
  return c1 * c2 * a * kh * W;
}

float CSlipcalData::GetShuXiangXiShu() const {
  switch (m_nLieDu) {
    case 2: return 0.1f;
    case 3: return 0.25f;
    default: return 0.0f;
  }
}
