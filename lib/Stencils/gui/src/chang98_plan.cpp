/*
 * Turns node values and triangles into a gradient-fill plan without drawing anything. PlanCaiSeTu
 * finds the value span, projects the corners to device pixels, drops triangles outside the output
 * area and asks ValueColour for the colour at each kept corner. NodeValue picks the one quantity
 * that both the span and the colours use.
 */
#include "stencils/chang98.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/colours.h"

float CChang98::NodeValue(const CChangNode& n) const {
  const int k = std::clamp(m_nValueIndex, 0, 9);
  return n.v[k];
}

COLORREF CChang98::ValueColour(double v, double vmin, double range) const {
  // A field of equal values has no spread: every corner takes the lowest
  // step instead of a division by zero.
  auto step = [&](int steps) { return range > 0 ? static_cast<int>(std::trunc((v - vmin) * steps / range)) : 0; };
  int r, g, b;
  if (m_bAcadColor) {
    // Gives 1 to 20, so colour numbers run from 10 to 200; only the maximum reaches 200.
    const int k = step(19) + 1;
    Get_AcadRGB(10 * k, r, g, b);
    return RGB(r, g, b);
  }
  const int s = step(1280);
  const bool custom = m_clrLow != 0 || m_clrHigh != 0xffffff;
  COLORREF c;
  if (custom) {
    // 1280 / 6 is 213, so the grey stops short of 255 and the maximum value lands about 84 % of
    // the way to m_clrHigh.
    const int grey = s / 6;
    c = RGB(grey, grey, grey);
  } else {
    c = Get_RGB(s);
  }
  auto map = [](int ch, int lo, int hi) {
    return static_cast<int>(std::trunc(static_cast<float>(hi - lo) / 255.0f * static_cast<float>(ch) + lo));
  };
  return RGB(map(GetRValue(c), GetRValue(m_clrLow), GetRValue(m_clrHigh)),
             map(GetGValue(c), GetGValue(m_clrLow), GetGValue(m_clrHigh)),
             map(GetBValue(c), GetBValue(m_clrLow), GetBValue(m_clrHigh)));
}

int CChang98::PlanCaiSeTu(const CFCoor& coor, int width, int height, FieldGradient& out) const {
  out = FieldGradient{};
  double vmin = 1e10, vmax = -1e10;
  // The span covers nodes outside the area too, so colours don't shift when the view moves.
  for (const auto& n : m_aNode) {
    vmin = std::min<double>(vmin, NodeValue(n));
    vmax = std::max<double>(vmax, NodeValue(n));
  }
  const double range = vmax - vmin;
  out.vmin = vmin, out.vmax = vmax;
  // One slot per node keeps triangle indices equal to node indices; nodes of no kept triangle stay
  // zero.
  out.vertices.resize(m_aNode.size());
  const int nodes = static_cast<int>(m_aNode.size());
  for (const auto& t : m_aTri) {
    bool valid = true;
    for (int k : t.n) valid = valid && k >= 1 && k <= nodes;
    if (!valid) continue;
    CPoint d[3];
    for (int i = 0; i < 3; ++i) {
      const CChangNode& n = m_aNode[static_cast<size_t>(t.n[i] - 1)];
      d[i] = coor.FPtoDP(CFPoint(n.x * 1000, n.y * 1000, 0));
    }
    const int xlo = std::min({d[0].x, d[1].x, d[2].x}), xhi = std::max({d[0].x, d[1].x, d[2].x});
    const int ylo = std::min({d[0].y, d[1].y, d[2].y}), yhi = std::max({d[0].y, d[1].y, d[2].y});
    // Compares bounding boxes, so a triangle passing just outside a corner of the area may still
    // be kept.
    if (xlo > width || xhi < 0 || ylo > height || yhi < 0) continue;
    std::array<std::uint32_t, 3> idx;
    for (int i = 0; i < 3; ++i) {
      const auto k = static_cast<std::uint32_t>(t.n[i] - 1);
      const COLORREF c = ValueColour(NodeValue(m_aNode[k]), vmin, range);
      FieldVertex& v = out.vertices[k];
      v.x = d[i].x, v.y = d[i].y;
      v.red = static_cast<std::uint16_t>(GetRValue(c) << 8);
      v.green = static_cast<std::uint16_t>(GetGValue(c) << 8);
      v.blue = static_cast<std::uint16_t>(GetBValue(c) << 8);
      v.alpha = 0;
      idx[static_cast<size_t>(i)] = k;
    }
    out.tris.push_back(idx);
  }
  return out.tris.empty() ? 0 : 1;
}
