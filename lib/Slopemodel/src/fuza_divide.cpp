// Where slices of a complex-layer slope must be divided: nodes inside the
// slip circle, crossings of the slip surface and of the water line with the
// region edges.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalFuZa.h"

namespace {

constexpr float kTol = 0.00001f;

// An edge wholly to one side of the box cannot meet what lies in it; one that
// only touches it can.
bool WhollyOutside(const CFRect& box, float ax, float ay, float bx, float by) {
  // In these boxes top holds the smaller y and bottom the larger, so an edge is below the box when
  // its larger y is under box.top.
  return std::max(ax, bx) < box.left || std::min(ax, bx) > box.right || std::max(ay, by) < box.top ||
         std::min(ay, by) > box.bottom;
}

}  // namespace

// An edge shared by two regions is visited once for each, so callers can append the same abscissa
// twice.
template <class Edge>
void CSlipcalData_FuZa::ForEachEdge(Edge edge) const {
  std::vector<float> xs, ys;
  for (int r = 0; r < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++r) {
    RegionPoints(m_TuCeng[r], xs, ys);
    const size_t n = xs.size();
    for (size_t i = 0; i < n; ++i) {
      // The modulo closes the outline: with four vertices, i = 3 pairs with j = 0.
      const size_t j = (i + 1) % n;
      edge(xs[i], ys[i], xs[j], ys[j]);
    }
  }
}

// Appends abscissas to the list without clearing or sorting it. A null box turns off both
// rejection tests, the one against the water line's own extent included.
void CSlipcalData_FuZa::WaterEdgeCrossings(std::vector<float>& list, const CFRect* box) {
  float wx[kMaxSegments + 3], wy[kMaxSegments + 3];
  float b[4];
  const int n = GetShuiXianPointsBox(wx, wy, b);
  const CFRect water(b[0], b[1], b[2], b[3]);
  ForEachEdge([&](float ax, float ay, float bx, float by) {
    if (box && (WhollyOutside(*box, ax, ay, bx, by) || WhollyOutside(water, ax, ay, bx, by))) return;
    for (int k = 0; k + 1 < n; ++k) {
      float x = 0, y = 0;
      if (JH_GetInterPoint_LineSection(ax, ay, bx, by, wx[k], wy[k], wx[k + 1], wy[k + 1], x, y, kTol)) list.push_back(x);
    }
  });
}

int CSlipcalData_FuZa::AddWaterLayerIntersections(std::vector<float>& list) {
  if (!m_bKaoLvShui) return 0;
  WaterEdgeCrossings(list, nullptr);
  return 1;
}

int CSlipcalData_FuZa::AddArcWaterLayerIntersections(std::vector<float>& list, float x0, float y0, float r) {
  if (!m_bKaoLvShui) return 0;
  const CFRect square(x0 - r, y0 - r, x0 + r, y0 + r);
  WaterEdgeCrossings(list, &square);
  return 1;
}

// Nodes are tested against the whole circle, and one exactly at distance r is left out; a0 and a1
// go only to the edge crossings.
int CSlipcalData_FuZa::GetArcLayerIntersections(std::vector<float>& list, float x0, float y0, float r, float a0, float a1) {
  for (int i = 0; i < std::clamp(m_nJieDianShu, 0, kMaxJieDian); ++i)
    if (std::hypot(m_JieDian[i].m_fX - x0, m_JieDian[i].m_fY - y0) < r) list.push_back(m_JieDian[i].m_fX);
  const CFRect square(x0 - r, y0 - r, x0 + r, y0 + r);
  ForEachEdge([&](float ax, float ay, float bx, float by) {
    if (WhollyOutside(square, ax, ay, bx, by)) return;
    float p1x, p1y, p2x, p2y;
    const int m = JH_GetInterPoint_LineSection_Arc(ax, ay, bx, by, x0, y0, r, a0, a1, p1x, p1y, p2x, p2y, kTol);
    if (m >= 1) list.push_back(p1x);
    if (m >= 2) list.push_back(p2x);
  });
  // Prepare() has already gathered the crossings of the water lines in use, so only a filter by
  // abscissa remains: x0 = 10 and r = 4 keep 6 to 14, at whatever height the crossing lies.
  if (m_bPrepared) {
    for (float x : g_ShuiMianJiaoDian)
      if (x >= x0 - r && x <= x0 + r) list.push_back(x);
  } else {
    AddArcWaterLayerIntersections(list, x0, y0, r);
    if (NeedDrawdownWaterLine()) {
      m_nShuiXianSel = 1;
      AddArcWaterLayerIntersections(list, x0, y0, r);
      // The selector is a member and outlives the call, so it must return to 0 or later water line
      // queries would run with the second line's setting.
      m_nShuiXianSel = 0;
    }
  }
  return 1;
}

// A zero determinant means the node lies on the line, and such nodes are kept.
int CSlipcalData_FuZa::GetLineLayerIntersections(std::vector<float>& list, float x1, float y1, float x2, float y2) {
  for (int i = 0; i < std::clamp(m_nJieDianShu, 0, kMaxJieDian); ++i)
    if (det_tri(x1, y1, m_JieDian[i].m_fX, m_JieDian[i].m_fY, x2, y2) <= 0.0f) list.push_back(m_JieDian[i].m_fX);
  ForEachEdge([&](float ax, float ay, float bx, float by) {
    float x = 0, y = 0;
    if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, ax, ay, bx, by, x, y, kTol)) list.push_back(x);
  });
  // With water switched off, this call and the one below add nothing.
  AddWaterLayerIntersections(list);
  if (NeedDrawdownWaterLine()) {
    m_nShuiXianSel = 1;
    AddWaterLayerIntersections(list);
    m_nShuiXianSel = 0;
  }
  return 1;
}
