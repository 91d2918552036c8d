// The slip surface's own geometry: its moment centre, the outline of the mass
// above it, its slice breaks, its heights and the interslice force function.
#include "SlipcalCalc.h"

#include <cmath>

namespace slipcal {

void CHuaMian::SetProfile(const CSlipcalData& d) {
  m_pData = &d;
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = std::min(d.GetPoMianPoints(px, py), kMaxProfile);
  m_nPoMianShu = n;
  for (int k = 0; k < n; ++k) m_fPoMianX[k] = px[k], m_fPoMianY[k] = py[k];
  if (n >= 2) {
    m_fPoMianX[0] = -1000.0f;
    m_fPoMianX[n - 1] = m_fPoMianX[n - 2] + 1000.0f;
  }
}

int CHuaMian::SetPoints(const std::vector<float>& x, const std::vector<float>& y) {
  xs = x, ys = y;
  CalcMomentCentre();
  GetSlidingOutline(m_HuaDongTi);
  return 1;
}

int CHuaMian::CalcMomentCentre() {
  if (xs.empty()) return 0;
  MomentCentre(&m_fXc, &m_fYc);
  return 1;
}

void CHuaMian::MomentCentre(float* cx, float* cy) const {
  // The apex over the chord that sees it under the central angle, on the
  // mass's side: it stays above the surface whatever shape the polyline takes
  // between its ends.
  const float x0 = xs.front(), y0 = ys.front();
  const float d = std::hypot(xs.back() - x0, ys.back() - y0), a = std::atan2(ys.back() - y0, xs.back() - x0);
  const float beta = 1.5707964f - m_fZhongXinJiao * 0.017453292f / 2.0f;
  const float r = 0.5f * d / std::cos(beta);
  *cx = x0 + r * std::cos(a + beta);
  *cy = y0 + r * std::sin(a + beta);
}

int CHuaMian::GetSlidingOutline(std::vector<CFPoint>& outline) const {
  outline.clear();
  for (size_t i = 0; i < xs.size(); ++i) outline.emplace_back(xs[i], ys[i], 0.0f);
  if (xs.empty()) return 1;
  for (int k = m_nPoMianShu - 1; k >= 0; --k)
    if (m_fPoMianX[k] > xs.front() && m_fPoMianX[k] < xs.back()) outline.emplace_back(m_fPoMianX[k], m_fPoMianY[k], 0.0f);
  return 1;
}

int CHuaMian::GetBreaks(std::vector<float>& breaks) const {
  breaks.clear();
  for (float x : xs) AddBreakX(x, breaks);
  if (xs.empty()) return 1;
  for (int k = 0; k < m_nPoMianShu; ++k)
    if (m_fPoMianX[k] > xs.front() && m_fPoMianX[k] < xs.back()) AddBreakX(m_fPoMianX[k], breaks);
  return 1;
}

float CHuaMian::GetYAt(float x, int side) const {
  // A vertical step has two heights at one x: the side says which slice asks.
  return PolylineYAt(xs, ys, x, side);
}

float CHuaMian::Get_fx(float x) const {
  if (xs.empty()) return 1.0f;
  const float x0 = xs.front(), x1 = xs.back();
  if (std::fabs(x0 - x1) <= 0.00001f) return 1.0f;
  if (m_pData && m_pData->m_DieDai.m_nTiaoJianLi == 2) {
    if (x < x0 || x > x1) return 0.0f;
    return std::sin(3.1415927f * (x - x0) / (x1 - x0));
  }
  return 1.0f;
}

float CHuaMian::GetSurfaceHeightRange() const {
  if (m_nPoMianShu <= 0) return -200000.0f;
  float lo = m_fPoMianY[0], hi = m_fPoMianY[0];
  for (int k = 1; k < m_nPoMianShu; ++k) lo = std::min(lo, m_fPoMianY[k]), hi = std::max(hi, m_fPoMianY[k]);
  return hi - lo;
}

}  // namespace slipcal
