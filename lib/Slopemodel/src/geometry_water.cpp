// Where a trial slip surface meets the water, so that no slice spans a change
// of water head; and whether a trial circle is too shallow to matter.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalData.h"

namespace {

constexpr float kTol = 0.00001f;

// Codes whose outside water does not stand as a level on the slip surface.
bool NoOutsideLevel(int code) { return code == 0 || code == 5 || code == 8; }

}  // namespace

int CSlipcalData::BuildShuiMianJiaoDian(std::vector<float>& list) const {
  if (!m_bKaoLvShui) return 0;
  AppendWaterCrossings(list);
  return 1;
}

int CSlipcalData::GetArcSurfaceIntersections(std::vector<float>& list, float cx, float cy, float r, float a1,
                                             float a2) const {
  if (!m_bKaoLvShui) return 0;
  auto belowGround = [&](float x, float y) { return y < Get_XsY(x, 1) || y < Get_XsY(x, 0); };
  auto crossArc = [&](float x1, float y1, float x2, float y2) {
    float p[4];
    const int m = JH_GetInterPoint_LineSection_Arc(x1, y1, x2, y2, cx, cy, r, a1, a2, p[0], p[1], p[2], p[3], kTol);
    for (int k = 0; k < m; ++k)
      if (belowGround(p[2 * k], p[2 * k + 1])) list.push_back(p[2 * k]);
  };
  if (!NoOutsideLevel(m_nGuiFan)) crossArc(-1000.0f, m_fPoWaiShuiWei, 10000.0f, m_fPoWaiShuiWei);
  auto waterLine = [&] {
    float wx[kMaxSegments + 3], wy[kMaxSegments + 3];
    const int nw = GetShuiXianPoints(wx, wy);
    for (int k = 0; k + 1 < nw; ++k) {
      const bool overlapX = std::max(wx[k], wx[k + 1]) >= cx - r && std::min(wx[k], wx[k + 1]) <= cx + r;
      const bool overlapY = std::max(wy[k], wy[k + 1]) >= cy - r && std::min(wy[k], wy[k + 1]) <= cy + r;
      if (!overlapX || !overlapY) continue;
      if (k > 0) list.push_back(wx[k]);
      crossArc(wx[k], wy[k], wx[k + 1], wy[k + 1]);
    }
  };
  waterLine();
  if (NeedDrawdownWaterLine()) {
    CSlipcalData& self = const_cast<CSlipcalData&>(*this);
    const int sel = self.m_nShuiXianSel;
    self.m_nShuiXianSel = 1;
    waterLine();
    self.m_nShuiXianSel = sel;
  }
  if (m_bPrepared) {
    for (float x : g_ShuiMianJiaoDian)
      if (x >= cx - r && x <= cx + r) list.push_back(x);
  } else {
    BuildShuiMianJiaoDian(list);
  }
  return 1;
}

int CSlipcalData::GetLineSurfaceIntersections(std::vector<float>& list, float x1, float y1, float x2,
                                              float y2) const {
  if (!m_bKaoLvShui) return 0;
  auto crossLine = [&](float a, float b, float c, float d) {
    float x = 0, y = 0;
    if (JH_GetInterPoint_LineSection(a, b, c, d, x1, y1, x2, y2, x, y, kTol) &&
        (y < Get_XsY(x, 1) || y < Get_XsY(x, 0)))
      list.push_back(x);
  };
  if (!NoOutsideLevel(m_nGuiFan)) crossLine(-1000.0f, m_fPoWaiShuiWei, 10000.0f, m_fPoWaiShuiWei);
  float wx[kMaxSegments + 3], wy[kMaxSegments + 3];
  const int nw = GetShuiXianPoints(wx, wy);
  for (int k = 0; k + 1 < nw; ++k) {
    if (k > 0) list.push_back(wx[k]);
    crossLine(wx[k], wy[k], wx[k + 1], wy[k + 1]);
  }
  BuildShuiMianJiaoDian(list);
  return 1;
}

int CSlipcalData::IsYuanHuTaiQian(float cx, float cy, float r) const {
  if (m_fZuiXiaoShiGao < 0.001f) return 0;
  float xa, ya, xb, yb;
  // A circle that never leaves the ground cuts nothing off: it is no slip.
  if (!ArcEntryExit(cx, cy, r, 0.0001f, &xa, &ya, &xb, &yb)) return 1;
  const float xEnd = cx + r;
  if (yb > cy + kTol) {
    // Above its centre the slip surface goes straight up at the circle's side.
    xb = xEnd;
    yb = Get_XsY(xEnd, 1);
  }
  const double R = r;
  auto lower = [&](double x) { return cy - std::sqrt(std::max(R * R - (x - cx) * (x - cx), 0.0)); };
  const int ia = GetPoXianIndex(xa), ib = GetPoXianIndex(xb);
  double rise = 0.0;
  if (ia == ib && xa >= 0.0f) {
    const double c = std::hypot(double(xb) - xa, double(yb) - ya);
    rise = R - std::sqrt(std::max(R * R - c * c / 4.0, 0.0));
  } else {
    // Area between ground and circle, part by part along the ground: the
    // circular segment under each part's chord and the quadrilateral between
    // that chord and the ground.
    std::vector<double> xs{xa};
    float gx = 0.0f;
    for (int i = 0; i < std::clamp(m_nPoXianShu, 0, kMaxSegments); ++i) {
      gx += m_PoXian[i].m_fDx;
      if (gx > xa && gx < std::min(xb, xEnd)) xs.push_back(gx);
    }
    xs.push_back(std::min(xb, xEnd));
    double A = 0.0;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
      const double u = xs[k], v = xs[k + 1];
      if (v <= u) continue;
      const double cu = lower(u), cv = lower(v);
      const double gu = k == 0 ? ya : Get_XsY(float(u), 0), gv = Get_XsY(float(v), 1);
      const double M = std::min(std::hypot(v - u, cv - cu) / 2.0, R);
      const double segment = R * R * std::asin(M / R) - M * std::sqrt(std::max(R * R - M * M, 0.0));
      const double quad = 0.5 * ((v - u) * ((gu - cu) + (gv - cv)));
      A += segment + quad;
    }
    const double M0 = std::min(std::hypot(double(xb) - xa, double(yb) - ya) / 2.0, R);
    const double N0 = std::sqrt(std::max(R * R - M0 * M0, 0.0));
    const double S = R * R * std::asin(M0 / R) - M0 * N0;
    if (S > kTol) rise = A / S * (R - N0);
    else if (A <= kTol) return 1;
    else rise = R - N0;
  }
  return rise < m_fZuiXiaoShiGao ? 1 : 0;
}
