// Where slices of a uniform-layer slope must be divided: the crossings of the
// slip surface with the layer boundaries, and of the water line with them.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalDengHou.h"

namespace {

constexpr float kTol = 0.00001f;

// A table's levels on the stack: every circle a search tries asks them.
struct Levels {
  float v[CSlipcalData_DengHou::kMaxCeng + 1];
  int n = 0;
  void push_back(float x) { v[n++] = x; }
  const float* begin() const { return v; }
  const float* end() const { return v + n; }
};

// Bottoms of the lower layers (m, negative), from the top down.
template <class Out = std::vector<float>>
Out LowerBottoms(const CSlipcalData_DengHou& d) {
  Out out;
  float b = 0.0f;
  for (int i = 0; i < std::clamp(d.m_nXiaCengShu, 0, CSlipcalData_DengHou::kMaxCeng); ++i) out.push_back(b -= d.m_XiaCeng[i].m_fHouDu);
  return out;
}

// Tops of the upper layers (m), from the bottom up.
template <class Out = std::vector<float>>
Out UpperTops(const CSlipcalData_DengHou& d) {
  Out out;
  float t = 0.0f;
  for (int i = 0; i < std::clamp(d.m_nShangCengShu, 0, CSlipcalData_DengHou::kMaxCeng); ++i) out.push_back(t += d.m_ShangCeng[i].m_fHouDu);
  return out;
}

void CrossLevel(std::vector<float>& list, float x1, float y1, float x2, float y2, float level) {
  float x = 0, y = 0;
  if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, -500.0f, level, 500.0f, level, x, y, kTol)) list.push_back(x);
}

}  // namespace

int CSlipcalData_DengHou::GetArcLayerIntersections(std::vector<float>& list, float x0, float y0, float r, float, float) {
  auto half = [&](float yb) {
    const float q = r * r - (y0 - yb) * (y0 - yb);
    return q < kTol ? 0.0f : std::sqrt(q);
  };
  for (float yb : LowerBottoms<Levels>(*this))
    if (y0 - r <= yb) {
      list.push_back(x0 - half(yb));
      list.push_back(x0 + half(yb));
    }
  const Levels tops = UpperTops<Levels>(*this);
  Levels levels;
  levels.push_back(0.0f);
  for (float t : tops) levels.push_back(t);
  for (float yb : levels) {
    if (y0 - r > yb) continue;
    if (y0 < yb) break;
    const float dx = half(yb);
    if (Get_XsY(x0 + dx, 1) > yb) list.push_back(x0 + dx);
    if (Get_XsY(x0 - dx, 1) > yb) list.push_back(x0 - dx);
  }
  float px[kMaxSegments + 3], py[kMaxSegments + 3];
  const int n = GetPoMianPoints(px, py);
  for (float yb : tops)
    for (int k = 1; k + 2 < n; ++k) CrossLevel(list, px[k], py[k], px[k + 1], py[k + 1], yb);
  AddWaterLayerIntersections(list);
  if (NeedDrawdownWaterLine()) {
    m_nShuiXianSel = 1;
    AddWaterLayerIntersections(list);
    m_nShuiXianSel = 0;
  }
  return 1;
}

int CSlipcalData_DengHou::GetLineLayerIntersections(std::vector<float>& list, float x1, float y1, float x2, float y2) {
  for (float yb : LowerBottoms(*this)) CrossLevel(list, x1, y1, x2, y2, yb);
  CrossLevel(list, x1, y1, x2, y2, 0.0f);
  const std::vector<float> tops = UpperTops(*this);
  for (float yb : tops) CrossLevel(list, x1, y1, x2, y2, yb);
  float px[kMaxSegments + 3], py[kMaxSegments + 3];
  const int n = GetPoMianPoints(px, py);
  for (float yb : tops)
    for (int k = 1; k + 2 < n; ++k) CrossLevel(list, px[k], py[k], px[k + 1], py[k + 1], yb);
  AddWaterLayerIntersections(list);
  if (NeedDrawdownWaterLine()) {
    m_nShuiXianSel = 1;
    AddWaterLayerIntersections(list);
    m_nShuiXianSel = 0;
  }
  return 1;
}

int CSlipcalData_DengHou::AddWaterLayerIntersections(std::vector<float>& list) {
  if (!m_bKaoLvShui) return 0;
  float wx[kMaxSegments + 3], wy[kMaxSegments + 3];
  const int n = GetShuiXianPoints(wx, wy);
  std::vector<float> levels = UpperTops(*this);
  levels.push_back(0.0f);
  const std::vector<float> bottoms = LowerBottoms(*this);
  // The lower interfaces one per lower layer, the first being the origin level.
  for (size_t i = 0; i + 1 < bottoms.size(); ++i) levels.push_back(bottoms[i]);
  for (int k = 0; k + 1 < n; ++k)
    for (float level : levels) CrossLevel(list, wx[k], wy[k], wx[k + 1], wy[k + 1], level);
  return 1;
}
