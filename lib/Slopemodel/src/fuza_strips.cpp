// Reinforcement strips through the soil regions: each strip is cut where it
// crosses a region edge, so its anchorage bonds in the soil it lies in.
#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalFuZa.h"

namespace {

constexpr float kTol = 0.00001f;
constexpr float kPi = 3.1415927f;

struct Head {
  float x, y, dx, dy;
};

Head StripHead(const CSlipcalData& d, const CWDMaoGan& s) {
  const float a = s.m_fQingJiao * kPi / 180.0f;
  return {d.Get_YsX(s.m_fGaoDu, 1), s.m_fGaoDu, std::cos(a), -std::sin(a)};
}

}  // namespace

void CSlipcalData_FuZa::GetBianDuanDian(int a, int b, float* xa, float* ya, float* xb, float* yb) const {
  auto vertex = [this](int k, float* x, float* y) {
    if (k > 0) {
      // The number as written, not clamped to the nodes in use, but never past the table.
      const CFZJieDian& n = m_JieDian[std::min(k, kMaxJieDian) - 1];
      *x = n.m_fX, *y = n.m_fY;
    } else {
      GetPoXianPoint(k, x, y);
    }
  };
  vertex(a, xa, ya);
  vertex(b, xb, yb);
}

int CSlipcalData_FuZa::PrepareCalc() {
  const int strips = std::clamp(m_nJinDaiShu, 0, kMaxJinDai);
  for (int s = 0; s < strips; ++s) {
    const Head h = StripHead(*this, m_JinDai[s]);
    const float fx = h.x + 500.0f * h.dx, fy = h.y + 500.0f * h.dy;
    std::vector<float> dist{0.0f};
    for (int r = 0; r < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++r) {
      const CFZTuCeng& region = m_TuCeng[r];
      const int n = region.DingDianShu();
      for (int k = 0; k < n; ++k) {
        float xa, ya, xb, yb, x = 0, y = 0;
        GetBianDuanDian(region.m_nDingDian[k], region.m_nDingDian[(k + 1) % n], &xa, &ya, &xb, &yb);
        const int m = JH_GetInterPoint_LineSection_LineSection(xa, ya, xb, yb, h.x, h.y, fx, fy, x, y, kTol);
        if (m == 1) AddSortedValue(dist, std::hypot(x - h.x, y - h.y));
        if (m == 2) {
          AddSortedValue(dist, std::hypot(xa - h.x, ya - h.y));
          AddSortedValue(dist, std::hypot(xb - h.x, yb - h.y));
        }
      }
    }
    std::vector<CWDJieGuo>& pieces = m_JieGuoA[s];
    pieces.resize(dist.size() - 1);
    for (size_t j = 1; j < dist.size(); ++j) {
      CFZMaoGanDuan p;
      p.m_fX = h.x + dist[j] * h.dx;
      p.m_fY = h.y + dist[j] * h.dy;
      p.m_fChang = dist[j] - dist[j - 1];
      const float mid = (dist[j] + dist[j - 1]) / 2.0f;
      p.m_nTuCeng = FindTuCengAt(h.x + mid * h.dx, h.y + mid * h.dy);
      pieces[j - 1] = std::bit_cast<CWDJieGuo>(p);
    }
    m_JieGuoB[s] = pieces;
  }
  m_nJinDaiDuanShu = strips;
  return 1;
}

int CSlipcalData_FuZa::GetDuanShu(int strip, float x, float y) const {
  if (strip < 0 || strip >= kTableSize) return 0;
  // A piece is passed when the point lies beyond its far end along the strip's
  // own course: left of and above the point for a strip falling into the slope,
  // and likewise for a level or rising strip.
  const float a = m_JinDai[strip].m_fQingJiao * kPi / 180.0f, dx = std::cos(a), dy = -std::sin(a);
  int n = 0;
  for (size_t j = 0; j < m_JieGuoA[strip].size(); ++j) {
    const CFZMaoGanDuan p = Duan(strip, j);
    if ((x - p.m_fX) * dx + (y - p.m_fY) * dy > 0.0f) ++n;
  }
  return n;
}

float CSlipcalData_FuZa::GetDuanNianJieLi(int strip, int n, float hx, float hy, float x, float y) const {
  if (strip < 0 || strip >= kTableSize || m_JieGuoA[strip].empty()) return 0.0f;
  const CWDMaoGan& s = m_JinDai[strip];
  const float gf = s.m_fMaoGuZhiJing * GetZhouChangXiShu() * GetMaoGuXiShu();
  auto bond = [this](const CFZMaoGanDuan& p) {
    return p.m_nTuCeng >= 0 && p.m_nTuCeng < kMaxTuCeng ? m_TuCeng[p.m_nTuCeng].m_fNianJieQiangDu : 0.0f;
  };
  if (m_nJinDaiLeiXing == 0) return std::hypot(x - hx, y - hy) * gf * s.m_fNianJieQiangDu;
  const int count = static_cast<int>(m_JieGuoA[strip].size());
  n = std::clamp(n, 0, count);
  if (n == 0) return std::hypot(x - hx, y - hy) * gf * bond(Duan(strip, 0));
  float F = 0.0f;
  for (int j = 0; j < n; ++j) {
    const CFZMaoGanDuan p = Duan(strip, size_t(j));
    F += gf * bond(p) * p.m_fChang;
  }
  const CFZMaoGanDuan last = Duan(strip, size_t(n - 1));
  return F + std::hypot(x - last.m_fX, y - last.m_fY) * gf * bond(Duan(strip, size_t(std::min(n, count - 1))));
}

float CSlipcalData_FuZa::GetMaoGuKangBaLi(int strip, float x1, float y1, float x2, float y2) {
  if (strip < 0 || strip >= std::clamp(m_nJinDaiShu, 0, kMaxJinDai)) return 0.0f;
  // The pieces belong to the strips as they stand; a run prepares them, a lone query too.
  if (m_nJinDaiDuanShu != std::clamp(m_nJinDaiShu, 0, kMaxJinDai)) PrepareCalc();
  const Head h = StripHead(*this, m_JinDai[strip]);
  const float F2 = GetDuanNianJieLi(strip, GetDuanShu(strip, x2, y2), h.x, h.y, x2, y2);
  const float F1 = GetDuanNianJieLi(strip, GetDuanShu(strip, x1, y1), h.x, h.y, x1, y1);
  // Anchored toward the head, the stretch held runs from the start back to
  // the head: its bond is what the head's side holds up to the start.
  CalcJinDaiDuanDian();
  if (OuterPointIsHead(strip, x2, y2)) return F1 - F2 >= 0.0001f ? F1 - F2 : 0.0f;
  return F2 - F1 >= 0.0001f ? F2 - F1 : 0.0f;
}
