// Queries of a trial circle against the slope surface, water heads and the
// temporary water line of the construction period.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalData.h"

namespace {

constexpr float kTol = 0.00001f;
constexpr float kSame = 0.0001f;

struct Pt {
  float x, y;
};

}  // namespace

int CSlipcalData::GetPoXianIndex(float x) const {
  const int n = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  if (x < 0.0f || n == 0) return 0;
  float x0 = 0.0f;
  for (int i = 0; i < std::min(n, 199); ++i) {
    const float x1 = x0 + m_PoXian[i].m_fDx;
    if (x1 - x > kTol && x - x0 >= kTol) return i;
    x0 = x1;
  }
  return n - 1;
}

float CSlipcalData::GetShuiTou(float x, float y, int upper) const {
  if (!m_bKaoLvShui) return 0.0f;
  const float w = Get_ShuiWeiXian_Y(x, upper), g = Get_XsY(x, upper);
  if (w < y) return 0.0f;
  return std::max(std::min(w, g) - y, 0.0f);
}

float CSlipcalData::GetShuiYaLi(float x1, float y1, float x2, float y2) const {
  return (GetShuiTou(x1, y1, 1) + GetShuiTou(x2, y2, 0)) * 0.5f * (x2 - x1) * 10.0f;
}

int CSlipcalData::GetArcEntryExit(float cx, float cy, float r, float* x1, float* y1, float* x2, float* y2) const {
  return ArcEntryExit(cx, cy, r, 0.001f, x1, y1, x2, y2);
}

int CSlipcalData::ArcEntryExit(float cx, float cy, float r, float tol, float* x1, float* y1, float* x2,
                               float* y2) const {
  std::vector<Pt> pts{{-1000.0f, 0.0f}, {0.0f, 0.0f}};
  const int n = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  float x = 0.0f, y = 0.0f;
  for (int i = 0; i < n; ++i) {
    x += m_PoXian[i].m_fDx;
    y += m_PoXian[i].m_fDy;
    pts.push_back({x, y});
  }
  // Beyond the last segment the ground runs on level, as its heights do.
  pts.push_back({x + 1000.0f, y});
  bool entry = false;
  Pt in{0, 0};
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Pt a{0, 0}, b{0, 0};
    int m = JH_GetInterPoint_Circle_LineSection(cx, cy, r, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, a.x, a.y,
                                                b.x, b.y, tol);
    // The query's tolerance also finds the circle where the segment's line would
    // meet it just past a vertex. That point is no crossing of this ground: near a
    // vertex the circle crosses the neighbouring segment a little way off, and the
    // two were taken for an entry and an exit of a slip of no width.
    const double sx = double(pts[i + 1].x) - pts[i].x, sy = double(pts[i + 1].y) - pts[i].y,
                 len = std::hypot(sx, sy);
    auto offSegment = [&](const Pt& p) {
      if (len <= 0.0) return false;
      const double along = ((double(p.x) - pts[i].x) * sx + (double(p.y) - pts[i].y) * sy) / len;
      return along < -kTol || along > len + kTol;
    };
    if (m == 2 && offSegment(b)) m = 1;
    if (m >= 1 && offSegment(a)) {
      a = b;
      --m;
    }
    if (m == 2 && b.x < a.x) std::swap(a, b);
    if (m == 2 && std::fabs(a.x - b.x) <= kSame) {
      m = 1;  // one crossing counted twice
      a = b;
    }
    if (!entry) {
      if (m == 1) {
        in = a;
        entry = true;
      } else if (m == 2 && std::fabs(a.y - b.y) > kSame) {
        *x1 = a.x;
        *y1 = a.y;
        *x2 = b.x;
        *y2 = b.y;
        return 1;
      }
      continue;
    }
    if (m == 2) {
      if (std::fabs(a.x - in.x) > kSame) in = a;
      *x1 = in.x;
      *y1 = in.y;
      *x2 = b.x;
      *y2 = b.y;
      if (*x2 < *x1) {
        std::swap(*x1, *x2);
        std::swap(*y1, *y2);
      }
      return 1;
    }
    if (m == 1 && std::fabs(a.x - in.x) > kSame) {
      // Leaving, when the segment starts within the circle; else the circle left the ground and came back.
      if (std::hypot(pts[i].x - cx, pts[i].y - cy) <= r) {
        *x1 = std::min(in.x, a.x);
        *y1 = in.x < a.x ? in.y : a.y;
        *x2 = std::max(in.x, a.x);
        *y2 = in.x < a.x ? a.y : in.y;
        return 1;
      }
      in = a;
    }
  }
  return 0;
}

int CSlipcalData::ArcToHuaMian(float cx, float cy, float r, int n) {
  if (n <= 0) return 0;
  float xa, ya, xb, yb;
  if (!GetArcEntryExit(cx, cy, r, &xa, &ya, &xb, &yb)) return 0;
  const bool vertical = yb > cy;
  if (vertical) {
    xb = cx + r;
    yb = cy;
  }
  n = std::min(n, kMaxSegments - (vertical ? 1 : 0));
  auto lowerY = [&](float x) { return cy - std::sqrt(std::max(r * r - (x - cx) * (x - cx), 0.0f)); };
  m_nHuaMianXianShu = n + (vertical ? 1 : 0);
  m_fHuaMianX0 = xa;
  m_fHuaMianY0 = ya;
  const float w = (xb - xa) / n;
  float x = xa, y = ya;
  for (int i = 0; i < n; ++i) {
    const float xe = i == n - 1 ? xb : xa + w * (i + 1);
    const float ye = i == n - 1 ? yb : lowerY(xe);
    m_HuaMianXian[i].m_fDx = xe - x;
    m_HuaMianXian[i].m_fDy = ye - y;
    m_HuaMianXian[i].m_bQiangDu = 0;
    x = xe;
    y = ye;
  }
  if (vertical) {
    m_HuaMianXian[n].m_fDx = 0.0f;
    m_HuaMianXian[n].m_fDy = Get_XsY(cx + r, 1) - cy;
  }
  return 1;
}

int CSlipcalData::GetWaterLineData(int* n, float* x0, float* y0, CWDXianDuan* first) {
  if (!((IsDiFang98() || IsBaPoGuiFan()) && m_nGongQi == 1)) return 1;
  *n = m_nShuiXianShu;
  *x0 = m_fShuiXianX0;
  *y0 = m_fShuiXianY0;
  *first = m_ShuiXian[0];
  m_nShuiXianShu = 1;
  m_fShuiXianX0 = 0.0f;
  m_fShuiXianY0 = m_fPoWaiShuiWei;
  CWDXianDuan& s = m_ShuiXian[0];
  s.m_fDx = 100.0f;
  s.m_fDy = 0.0f;
  s.m_fX0 = 0.0f;
  s.m_fY0 = m_fPoWaiShuiWei;
  s.m_fX1 = 100.0f;
  s.m_fY1 = m_fPoWaiShuiWei;
  return 1;
}

int CSlipcalData::SetWaterLineData(int n, float x0, float y0, float dx, float dy, float ex0, float ey0, float ex1,
                                   float ey1, int index) {
  if (!((IsDiFang98() || IsBaPoGuiFan()) && m_nGongQi == 1)) return 1;
  m_nShuiXianShu = n;
  m_fShuiXianX0 = x0;
  m_fShuiXianY0 = y0;
  CWDXianDuan& s = m_ShuiXian[0];
  s.m_fDx = dx;
  s.m_fDy = dy;
  s.m_fX0 = ex0;
  s.m_fY0 = ey0;
  s.m_fX1 = ex1;
  s.m_fY1 = ey1;
  s.m_nIndex = index;
  return 1;
}
