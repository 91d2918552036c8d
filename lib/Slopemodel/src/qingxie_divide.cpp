// Slice-division points of inclined layers: no slice may span a change of
// soil, so slices are cut where the slip surface meets a layer line, where
// two lines meet each other or the ground under it, and where the water
// crosses a line.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalQingXie.h"

namespace {

constexpr float kTol = 0.00001f;
constexpr float kRad = 3.14159265f / 180.0f;

struct Seg {
  float x1, y1, x2, y2;
};

// A line through (x, y) falling at `angle` degrees towards +x, from `back`
// before to `ahead` beyond the point, measured along x.
Seg Along(float x, float y, float angle, float back, float ahead) {
  const float t = std::tan(-angle * kRad);
  return {x - back, y - back * t, x + ahead, y + ahead * t};
}

// The same line as a segment of the given length either side of the point,
// measured along the line.
Seg AlongLength(float x, float y, float angle, float half) {
  const float a = half * std::fabs(std::cos(angle * kRad));
  return Along(x, y, angle, a, a);
}

}  // namespace

int CSlipcalData_QingXie::AddWaterLayerIntersections(std::vector<float>& list) {
  if (!m_bKaoLvShui) return 0;
  std::vector<Seg> lines;
  for (int i = 0; i < std::clamp(m_nShangQingXieShu, 0, kMaxDef); ++i) {
    const CWDQingXieTuCeng& d = m_ShangQingXie[i];
    lines.push_back(Along(Get_YsX(d.m_fDingWei, 1), d.m_fDingWei, d.m_fQingJiao, 0.0f, 500.0f));
  }
  for (int i = 0; i < std::clamp(m_nXiaQingXieShu, 0, kMaxDef); ++i)
    lines.push_back(Along(0.0f, -m_XiaQingXie[i].m_fDingWei, m_XiaQingXie[i].m_fQingJiao, 500.0f, 500.0f));
  lines.push_back({-500.0f, 0.0f, 500.0f, 0.0f});
  float wx[kMaxSegments + 3], wy[kMaxSegments + 3];
  const int nw = GetShuiXianPoints(wx, wy);
  for (int k = 0; k + 1 < nw; ++k)
    for (const Seg& l : lines) {
      float x = 0, y = 0;
      if (JH_GetInterPoint_LineSection(wx[k], wy[k], wx[k + 1], wy[k + 1], l.x1, l.y1, l.x2, l.y2, x, y, kTol))
        list.push_back(x);
    }
  return 1;
}

namespace {

// What the arc and the straight slip surface share: the boundaries as
// segments of half-length `reach` around their reference points, and which
// meeting points count.
template <class Cross, class Counts>
void DivideByLines(CSlipcalData_QingXie& d, std::vector<float>& list, float reach, bool surfaceTest, Cross cross,
                   Counts counts) {
  auto onOrBelow = [&](float x, float y) { return y <= d.Get_XsY(x, 1); };
  std::vector<Seg> bounds;
  const int nu = std::clamp(d.m_nShangQingXieShu, 0, CSlipcalData_QingXie::kMaxDef);
  const int nl = std::clamp(d.m_nXiaQingXieShu, 0, CSlipcalData_QingXie::kMaxDef);
  for (int i = 0; i < nu; ++i) {
    const CWDQingXieTuCeng& def = d.m_ShangQingXie[i];
    const float fx = d.Get_YsX(def.m_fDingWei, 1);
    list.push_back(fx);
    cross(Along(fx, def.m_fDingWei, def.m_fQingJiao, reach, reach), [&](float x, float y) {
      if (!surfaceTest || onOrBelow(x, y)) list.push_back(x);
    });
    // Where lines meet each other or the ground, an inclined line reaches as
    // far along itself as a level one does.
    bounds.push_back(AlongLength(fx, def.m_fDingWei, def.m_fQingJiao, reach));
  }
  for (int i = 0; i < nl; ++i) {
    const Seg s = Along(0.0f, -d.m_XiaQingXie[i].m_fDingWei, d.m_XiaQingXie[i].m_fQingJiao, reach, reach);
    cross(s, [&](float x, float y) {
      if (!surfaceTest || onOrBelow(x, y)) list.push_back(x);
    });
  }
  {
    bool first = true;
    cross(Seg{-reach, 0.0f, reach, 0.0f}, [&](float x, float) {
      if (first) list.push_back(x);
      first = false;
    });
  }
  bounds.push_back({-reach, 0.0f, reach, 0.0f});
  for (int i = 0; i < nl; ++i)
    bounds.push_back(AlongLength(0.0f, -d.m_XiaQingXie[i].m_fDingWei, d.m_XiaQingXie[i].m_fQingJiao, reach));
  auto keep = [&](float x, float y) {
    if (counts(x, y) && onOrBelow(x, y)) list.push_back(x);
  };
  for (size_t i = 0; i < bounds.size(); ++i)
    for (size_t j = i + 1; j < bounds.size(); ++j) {
      float x = 0, y = 0;
      const Seg &a = bounds[i], &b = bounds[j];
      if (JH_GetInterPoint_LineSection(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y, kTol)) keep(x, y);
    }
  std::vector<Seg> ground;
  float gx = 0.0f, gy = 0.0f;
  for (int i = 0; i < std::clamp(d.m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++i) {
    ground.push_back({gx, gy, gx + d.m_PoXian[i].m_fDx, gy + d.m_PoXian[i].m_fDy});
    gx += d.m_PoXian[i].m_fDx, gy += d.m_PoXian[i].m_fDy;
  }
  ground.push_back({gx, gy, gx + reach, gy});
  for (const Seg& b : bounds)
    for (const Seg& g : ground) {
      float x = 0, y = 0;
      if (JH_GetInterPoint_LineSection(b.x1, b.y1, b.x2, b.y2, g.x1, g.y1, g.x2, g.y2, x, y, kTol)) keep(x, y);
    }
  d.AddWaterLayerIntersections(list);
  if (d.NeedDrawdownWaterLine()) {
    d.m_nShuiXianSel = 1;
    d.AddWaterLayerIntersections(list);
    d.m_nShuiXianSel = 0;
  }
}

}  // namespace

int CSlipcalData_QingXie::GetArcLayerIntersections(std::vector<float>& list, float x0, float y0, float r, float a0,
                                                  float a1) {
  const float reach = 10.0f * r;
  auto cross = [&](const Seg& s, auto add) {
    float p[4];
    const int m = JH_GetInterPoint_LineSection_Arc(s.x1, s.y1, s.x2, s.y2, x0, y0, r, a0, a1, p[0], p[1], p[2], p[3],
                                                   kTol);
    for (int k = 0; k < m; ++k) add(p[2 * k], p[2 * k + 1]);
  };
  DivideByLines(*this, list, reach, true, cross,
                [&](float x, float y) { return std::hypot(x - x0, y - y0) <= r; });
  return 1;
}

int CSlipcalData_QingXie::GetLineLayerIntersections(std::vector<float>& list, float x1, float y1, float x2,
                                                   float y2) {
  const float reach = std::hypot(x2 - x1, y2 - y1);
  auto cross = [&](const Seg& s, auto add) {
    float x = 0, y = 0;
    if (JH_GetInterPoint_LineSection(s.x1, s.y1, s.x2, s.y2, x1, y1, x2, y2, x, y, kTol)) add(x, y);
  };
  DivideByLines(*this, list, reach, false, cross, [&](float x, float y) { return det_tri(x1, y1, x, y, x2, y2) <= 0; });
  return 1;
}
