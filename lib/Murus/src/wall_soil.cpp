// Ground line and soil bodies on the wall, shared by the shelf walls and the
// walls that carry fill on their back.
#include "murus/wall_soil.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "murus/dtq_base.h"

// Builds the ground surface behind the wall as a polyline and measures the soil between it and a
// bottom line. Murus_GroundY reads heights off that line, and Murus_SoilOver closes it over the
// bottom into an outline with area and centroid. Murus_SoilWeight takes such an outline, cuts it
// at a level with Murus_PolyBelow and weighs the two parts differently. Heights count upward, so a
// start below the wall top has a negative y.
MurusLine Murus_GroundLine(CDTQ_Base* m, float topBackX) {
  MurusLine g;
  float x = m->m_bPoQiQiangBei ? topBackX + m->Get_X0Po(m->m_fPoQiShenDu) : topBackX - m->m_fPoQiShiJuLi;
  float y = m->m_bPoQiQiangBei ? -m->m_fPoQiShenDu : 0;
  g.emplace_back(x, y);
  const int n = std::clamp(m->m_nPoXianNum, 0, std::min(CDTQ_Base::kMaxPoXian, 99));
  for (int i = 0; i < n; ++i) {
    float dx = m->m_PoXian[i].m_fDx, dy = m->m_PoXian[i].m_fDy;
    // The last segment is stretched to a width of 1000 at its own slope: dx 2, dy 1 becomes dx
    // 1000, dy 500. A vertical one stays as it is.
    if (i == n - 1 && dx > 1e-5f) dy *= 1000 / dx, dx = 1000;
    x += dx, y += dy;
    g.emplace_back(x, y);
  }
  if (n == 0) g.emplace_back(x + 1000, y);
  return g;
}

float Murus_GroundY(const MurusLine& g, float x) {
  // The first segment whose right end reaches x decides. Left of the start that segment is
  // extended backwards; past the end the last height holds.
  for (size_t i = 1; i < g.size(); ++i)
    if (x <= g[i].first + 1e-6f) {
      const float dx = g[i].first - g[i - 1].first;
      return std::fabs(dx) < 1e-6f ? g[i].second
                                   : g[i - 1].second + (x - g[i - 1].first) * (g[i].second - g[i - 1].second) / dx;
    }
  return g.back().second;
}

float Murus_SoilOver(const MurusLine& g, const MurusLine& bottom, float& cx, float& cy) {
  std::vector<float> x, y;
  return Murus_SoilOver(g, bottom, cx, cy, x, y);
}

float Murus_SoilOver(const MurusLine& g, const MurusLine& bottom, float& cx, float& cy, std::vector<float>& x,
                     std::vector<float>& y) {
  x.clear(), y.clear();
  for (const auto& p : bottom) x.push_back(p.first), y.push_back(p.second);
  const float x0 = bottom.front().first, x1 = bottom.back().first;
  x.push_back(x1), y.push_back(Murus_GroundY(g, x1));
  // Ground points are walked right to left to close the loop, so bottom must run left to right:
  // (0,-3) to (2,-3) under flat ground at 0 adds (2,0) and (0,0), area 6.
  for (auto it = g.rbegin(); it != g.rend(); ++it)
    if (it->first > x0 + 1e-6f && it->first < x1 - 1e-6f) x.push_back(it->first), y.push_back(it->second);
  if (std::fabs(Murus_GroundY(g, x0) - bottom.front().second) > 1e-6f) x.push_back(x0), y.push_back(Murus_GroundY(g, x0));
  const int n = static_cast<int>(x.size());
  cx = cy = 0;
  if (n < 3) return 0;
  const float a = std::fabs(area_poli(n, x.data(), y.data()));
  if (a < 1e-8f) return 0;
  centroid_poli(n, x.data(), y.data(), cx, cy);
  return a;
}

float Murus_MeanGama(const CDTQ_Base* m, float depth, bool buoyant) {
  if (!m->m_bFenCengTianTu || m->m_nTuCengNum < 1 || depth <= 1e-5f) return buoyant ? m->m_fTianTu_GamaF : m->m_fTianTu_Gama;
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  float top = 0, s = 0;
  for (int i = 0; i < n && top < depth; ++i) {
    // The last layer reaches 1000 deeper than entered: 2 thick at 18 over 3 at 20, for depth 6,
    // gives (2*18 + 4*20)/6 = 19.33.
    const float t = std::min(m->m_TuCeng[i].m_fHou + (i == n - 1 ? 1000.0f : 0.0f), depth - top);
    s += t * (buoyant ? m->m_TuCeng[i].m_fGamaF : m->m_TuCeng[i].m_fGama), top += t;
  }
  return s / depth;
}

MurusLine Murus_PolyBelow(const std::vector<float>& x, const std::vector<float>& y, float w) {
  MurusLine out;
  const size_t n = std::min(x.size(), y.size());
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    // A point on w counts as below, so a crossing edge has two different heights and the division
    // below cannot be by zero.
    const bool in1 = y[i] <= w, in2 = y[j] <= w;
    if (in1) out.emplace_back(x[i], y[i]);
    if (in1 != in2) {
      const float t = (w - y[i]) / (y[j] - y[i]);
      out.emplace_back(x[i] + t * (x[j] - x[i]), w);
    }
  }
  return out;
}

float Murus_SoilWeight(const std::vector<float>& x, const std::vector<float>& y, float gd, float gf, float level,
                       float& cx, float& cy) {
  cx = cy = 0;
  const int n = static_cast<int>(std::min(x.size(), y.size()));
  if (n < 3) return 0;
  std::vector<float> px(x.begin(), x.begin() + n), py(y.begin(), y.begin() + n);
  const float a = std::fabs(area_poli(n, px.data(), py.data()));
  if (a < 1e-8f) return 0;
  centroid_poli(n, px.data(), py.data(), cx, cy);
  // Starts with gd everywhere, then takes off (gd - gf) for the part below level: area 6 with 2
  // below, gd 18 and gf 10, gives 108 - 16 = 92.
  float W = a * gd, mx = W * cx, my = W * cy;
  const MurusLine w = Murus_PolyBelow(x, y, level);
  if (w.size() >= 3) {
    std::vector<float> wx, wy;
    for (const auto& q : w) wx.push_back(q.first), wy.push_back(q.second);
    const float aw = std::fabs(area_poli(static_cast<int>(wx.size()), wx.data(), wy.data()));
    if (aw > 1e-6f) {
      float wcx, wcy;
      centroid_poli(static_cast<int>(wx.size()), wx.data(), wy.data(), wcx, wcy);
      const float d = (gd - gf) * aw;
      W -= d, mx -= d * wcx, my -= d * wcy;
    }
  }
  if (std::fabs(W) > 1e-6f) cx = mx / W, cy = my / W;
  return W;
}
