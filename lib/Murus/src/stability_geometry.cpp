// What the overall-stability analysis takes from a wall: the ground line over the
// whole section, the soil column at a slice boundary and the foundation soil.
// Outline frame; at most 200 ground points.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/FRegion.h"
#include "drawkit3d/geometry.h"
#include "murus/prefab.h"
#include "murus/slipcal.h"
#include "murus/walls.h"
#include "murus/wallio.h"

using murus::io::Clamp;

namespace {
// Callers of Get_PoXian_ZTWD must offer at least this many floats for x and y.
constexpr int kMaxPts = 200;

// Writes straight into the caller's arrays. Add stops storing at 199 points, which keeps the last
// slot free for the closing point of SlopeFrom, while lx and ly go on moving so that later
// relative steps start from the right place.
struct Line {
  float* x;
  float* y;
  int n = 0;
  float lx = 0, ly = 0;  // the last point, also when it was not stored
  void Add(float px, float py) {
    if (n < kMaxPts - 1) x[n] = px, y[n] = py, ++n;
    lx = px, ly = py;
  }
};

// The slope polyline from the current last point, the last segment run on for 1000 m.
void SlopeFrom(CDTQ_Base& m, Line& l) {
  const int n = Clamp(m.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  for (int i = 0; i < n; ++i) {
    float dx = m.m_PoXian[i].m_fDx, dy = m.m_PoXian[i].m_fDy;
    if (i == n - 1 && std::fabs(dx) > 0.00001f) {
      // dy is stretched first because it needs the unstretched dx. A last segment of 2 across and
      // 1 up becomes 1002 across and 501 up, the same gradient; a vertical one stays as it is,
      // since it cannot be divided by dx.
      dy += dy * 1000 / dx;
      dx += 1000;
    }
    l.Add(l.lx + dx, l.ly + dy);
  }
  // The closing point is always kept.
  const float ex = l.lx + 1000, ey = l.ly;
  if (l.n < kMaxPts) l.x[l.n] = ex, l.y[l.n] = ey, ++l.n;
}

// (0, 0), the wall top, the slope start and the slope: the part every ground line shares.
void Tail(CDTQ_Base& m, float B, Line& l) {
  l.Add(0, 0);
  // x = 0 is the front edge of the wall top and B its back edge. A slope starting on the top
  // begins m_fPoQiShiJuLi in front of the back edge, held at 0.001 or more so that x still
  // increases.
  if (!m.m_bPoQiQiangBei && m.m_fPoQiShiJuLi > 0.0001f) l.Add(std::fmax(B - m.m_fPoQiShiJuLi, 0.001f), 0);
  else l.Add(B, 0);
  if (m.m_bPoQiQiangBei && m.m_fPoQiShenDu > 0.0001f) l.Add(B + m.Get_X0Po(m.m_fPoQiShenDu), l.ly - m.m_fPoQiShenDu);
  SlopeFrom(m, l);
}

// The toe and its steps in front of a masonry wall.
void SteppedFace(Line& l, float H, float m, float s, int on, float b1, float h1, float b2, float h2) {
  l.Add(-1000, -H);
  if (!on) {
    l.Add(-H * m, -H);
  } else if (h2 >= 0.001f && b2 >= 0.001f) {
    // The toe is found by going back from the face, then the four steps lead up to it again. With
    // H = 5, m = 0.1, s = 0 and two steps 0.3 wide and 0.5 high, px starts at -1.0 and the walk
    // ends on the face at (-0.4, -4).
    float px = -(H - h1 - h2) * m - b2 - h2 * s - b1 - h1 * s, py = -H;
    l.Add(px, py);
    const float d[4][2] = {{h1 * s, h1}, {b1, 0}, {h2 * s, h2}, {b2, 0}};
    for (const auto& st : d) px += st[0], py += st[1], l.Add(px, py);
  } else {
    const float f = -(H - h1) * m;
    l.Add(f - b1 - h1 * s, -H);
    l.Add(f - b1, -(H - h1));
    l.Add(f, -(H - h1));
  }
}

// A toe buried De deep: the ground in front starts at that depth.
int Embed(CDTQ_Base& m, float H, float* x, float* y, int n, bool sloped) {
  if (!m.m_bMaiShen || m.m_fMaiShen <= 0.00001f) return n;
  const float yE = -(H - m.m_fMaiShen);
  // The result is written over x and y, and inserted points can run ahead of the reading position,
  // so the old line is read from copies.
  std::vector<float> ox(x, x + n), oy(y, y + n);
  float xE = 0;
  if (sloped) {
    for (int i = 0; i + 1 < std::min(6, n); ++i) {
      const float x1 = ox[i], y1 = oy[i], x2 = ox[i + 1], y2 = oy[i + 1];
      if (std::fabs(y1 - yE) < 0.00001f) { xE = x1; break; }
      if (std::fabs(y2 - yE) < 0.00001f) { xE = x2; break; }
      const bool lower1 = y1 < y2;
      const float ylo = lower1 ? y1 : y2, yhi = lower1 ? y2 : y1, xlo = lower1 ? x1 : x2, xhi = lower1 ? x2 : x1;
      // Interpolates where the face passes yE. With H = 6 and a burial of 1, yE is -5; a face from
      // (-0.55, -5.5) to (0, 0) gives xE = -0.5.
      if (ylo < yE && yhi >= yE) xE = std::fabs(yhi - ylo) < 1e-9f ? xlo : xlo + (xhi - xlo) * (yE - ylo) / (yhi - ylo);
    }
  }
  int k = 0;
  x[k] = -1000, y[k++] = yE;
  bool first = true;
  for (int i = 0; i < n && k < kMaxPts; ++i) {
    // Points below the buried ground level are dropped in front of the wall but kept for x > 0,
    // where the ground behind may lie lower. The first kept point gets a partner at yE, so the
    // line climbs the face from there.
    if (!(oy[i] >= yE - 0.00001f || ox[i] > 0.00001f)) continue;
    if (first) {
      x[k] = sloped ? xE : ox[i], y[k++] = yE;
      first = false;
    }
    if (k < kMaxPts) x[k] = ox[i], y[k++] = oy[i];
  }
  return k;
}
}  // namespace

int CDTQ_Base::Get_PoXian_ZTWD(float* x, float* y) {
  float ox[40], oy[40];
  GetQiangJiaoDian(ox, oy);
  Line l{x, y};
  l.Add(-1000, m_fZhiY);
  l.Add(0, m_fZhiY);
  l.Add(0, 0);
  l.Add(ox[1], 0);
  SlopeFrom(*this, l);
  return l.n;
}

// m_bTaiJieMianPoTong gives the steps the slope of the face. The next three overrides have the
// same body, so a change here may be needed there too.
int CDTQ_ZhongLi::Get_PoXian_ZTWD(float* x, float* y) {
  Line l{x, y};
  SteppedFace(l, m_fH, m_fMianPo, m_bTaiJieMianPoTong ? m_fMianPo : m_fTaiJieMianPo, m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2);
  Tail(*this, m_fB_Ding, l);
  return l.n;
}

int CDTQ_HengZhong::Get_PoXian_ZTWD(float* x, float* y) {
  Line l{x, y};
  SteppedFace(l, m_fH, m_fMianPo, m_bTaiJieMianPoTong ? m_fMianPo : m_fTaiJieMianPo, m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2);
  Tail(*this, m_fB_Ding, l);
  return l.n;
}

int CDTQ_XieHeBan::Get_PoXian_ZTWD(float* x, float* y) {
  Line l{x, y};
  SteppedFace(l, m_fH, m_fMianPo, m_bTaiJieMianPoTong ? m_fMianPo : m_fTaiJieMianPo, m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2);
  Tail(*this, m_fB_Ding, l);
  return l.n;
}

int CDTQ_YuYingLi::Get_PoXian_ZTWD(float* x, float* y) {
  Line l{x, y};
  SteppedFace(l, m_fH, m_fMianPo, m_bTaiJieMianPoTong ? m_fMianPo : m_fTaiJieMianPo, m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2);
  Tail(*this, m_fB_Ding, l);
  return l.n;
}

int CDTQ_BanZhongLi::Get_PoXian_ZTWD(float* x, float* y) {
  Line l{x, y};
  const float fx = -(m_fH - m_fDH) * m_fMianPo;
  l.Add(-1000, -m_fH);
  l.Add(fx - m_fDL, -m_fH);
  l.Add(fx - m_fDL, -m_fH + m_fDH0);
  l.Add(fx, -(m_fH - m_fDH));
  Tail(*this, m_fB_Ding, l);
  return l.n;
}

int CDTQ_XuanBi::Get_PoXian_ZTWD(float* x, float* y) {
  Line l{x, y};
  const float a = -(m_fH - m_fDH) * m_fMianPo;
  l.Add(-1000, -m_fH);
  l.Add(a - m_fDL, -m_fH);
  l.Add(a - m_fDL, -m_fH + m_fDH0);
  l.Add(a, -(m_fH - m_fDH));
  Tail(*this, m_fB_Ding, l);
  // The face leans, so Embed must work out where it meets the buried ground; the upright faces of
  // the next two walls pass false.
  return Embed(*this, m_fH, x, y, l.n, true);
}

int CDTQ_FuBi::Get_PoXian_ZTWD(float* x, float* y) {
  Line l{x, y};
  l.Add(-1000, -m_fH);
  l.Add(-m_fDL, -m_fH);
  l.Add(-m_fDL, -m_fH + m_fDH0);
  l.Add(0, -(m_fH - m_fDH));
  Tail(*this, m_fB, l);
  return Embed(*this, m_fH, x, y, l.n, false);
}

int CDTQ_XuanBi_ZP::Get_PoXian_ZTWD(float* x, float* y) {
  Fill_Added_Variant();
  Line l{x, y};
  l.Add(-1000, -m_fH);
  l.Add(-m_fB1, -m_fH);
  l.Add(-m_fB1, -m_fH + m_fZhiDuanGao);
  l.Add(0, -(m_fH - m_fZhiGenGao));
  Tail(*this, m_fT, l);
  return Embed(*this, m_fH, x, y, l.n, false);
}

int CDTQ_Base::Form_DiJiTu(float, int& n, CSlipcalTuCeng* rec) {
  n = 1;
  if (!rec) return 1;
  rec->m_fHou = 1000;
  rec->m_fGama = m_fDiJi_Gama;
  rec->m_fGama_Bao = m_fDiJi_GamaF + 10;
  rec->m_fC = m_fDiJi_C;
  rec->m_fFai = m_fDiJi_Fai;
  return 1;
}

// Cuts the wall, ground and fill with a vertical line at X. The heights found go into levels, and
// the strip between two neighbouring heights becomes one record, its material taken at the strip's
// midpoint.
int CDTQ_Base::Form_TuZhu_ZTWD(float X, int& nDiJi, CSlipcalTuCeng* diji, int& nTuZhu, CSlipcalTuCeng* tuzhu) {
  Form_DiJiTu(X, nDiJi, diji);
  float ox[40], oy[40], gx[kMaxPts], gy[kMaxPts];
  const int no = GetQiangJiaoDian(ox, oy);
  const float toeX = m_fZhiX, toeY = m_fZhiY, heelX = m_fZhongX, heelY = m_fZhongY;
  const int ng = Get_PoXian_ZTWD(gx, gy);
  std::vector<float> levels;
  auto add = [&](float v) {
    for (float u : levels)
      if (std::fabs(u - v) < 0.0001f) return;
    levels.push_back(v);
  };
  const float tol = 0.00001f;
  float yTop = no > 1 ? oy[1] : 0, cx, cy;
  bool front = false;
  if (ng > 1 && X < gx[1] && gy[1] > toeY &&
      JH_GetInterPoint_LineSection_New(gx[0], toeY, gx[1], toeY, X, 10000, X, -10000, cx, cy, tol)) {
    add(cy), yTop = cy, front = true;
  }
  for (int k = 0; k + 1 < ng; ++k) {
    if (!(gx[k] <= X && X <= gx[k + 1] && gx[k] < gx[k + 1])) continue;
    float h;
    if (std::fabs(X - gx[k]) < tol) h = gy[k];
    else if (std::fabs(X - gx[k + 1]) < tol) h = gy[k + 1];
    else h = gy[k] + (gy[k + 1] - gy[k]) * (X - gx[k]) / (gx[k + 1] - gx[k]);
    add(h), yTop = h;
    if (k == 0) front = true;
  }
  for (int i = 0; i < no; ++i) {
    const int j = (i + 1) % no;
    if (JH_GetInterPoint_LineSection_New(ox[i], oy[i], ox[j], oy[j], X, 10000, X, -10000, cx, cy, tol)) add(cy);
  }
  float yF = heelY;
  if (X >= heelX) {
    const float a = m_fHengPoJiao * 3.1415927f / 180;
    // Behind the heel the base falls away at m_fHengPoJiao: 10 m behind it at 5 degrees, yF is
    // about 0.87 lower.
    if (JH_GetInterPoint_LineSection_New(heelX, heelY, heelX + 1000 * std::cos(a), heelY - 1000 * std::sin(a), X, 10000,
                                         X, -10000, cx, cy, tol))
      add(cy), yF = cy;
  }
  const float back = std::min({heelX, no > 1 ? ox[1] : 0.0f, toeX});
  const int nLayers = Clamp(m_nTuCengNum, 1, kMaxTuCeng);
  if (X >= back && m_bFenCengTianTu) {
    float b = 0;
    for (int i = 0; i < nLayers; ++i) {
      b -= m_TuCeng[i].m_fHou;
      if (b < yF) break;
      add(b);
    }
  }
  // The wall body as a region in millimetres, its vertices in reverse order.
  float rx[40], ry[40];
  for (int i = 0; i < no; ++i) rx[i] = 1000 * ox[no - 1 - i], ry[i] = 1000 * oy[no - 1 - i];
  CFRegion region;
  region.Init(rx, ry, no);
  std::sort(levels.begin(), levels.end(), [](float a, float b) { return a > b; });
  // n heights enclose n - 1 strips. tuzhu needs room for up to 20 records; a null tuzhu yields the
  // count alone.
  nTuZhu = levels.empty() ? 0 : std::min(static_cast<int>(levels.size()) - 1, 20);
  for (int i = 0; i < nTuZhu && tuzhu; ++i) {
    // The caller's leading value stays; every other field is this column's.
    CSlipcalTuCeng& r = tuzhu[i];
    const CSlipcalTuCeng defaults;
    r.m_fHou = defaults.m_fHou, r.m_fGama = defaults.m_fGama, r.m_fGama_Bao = defaults.m_fGama_Bao;
    r.m_fC = defaults.m_fC, r.m_fFai = defaults.m_fFai, r.m_nLeiXing = -1;
    const float ym = (levels[i] + levels[i + 1]) / 2;
    if (region.InRegion(CFPoint(1000 * X, 1000 * ym, 0))) {
      r.m_fGama = Get_QiangTi_Gama(0), r.m_fGama_Bao = Get_QiangTi_Gama(1) + 10;
      r.m_fC = m_fQiangTi_C, r.m_fFai = m_fQiangTi_Fai, r.m_nLeiXing = 1;
    } else if (!m_bFenCengTianTu) {
      r.m_fGama = m_fTianTu_Gama, r.m_fGama_Bao = m_fTianTu_GamaF + 10, r.m_fC = m_fTianTu_C, r.m_fFai = m_fTianTu_Fai;
      r.m_nLeiXing = front ? 3 : 0;
    } else {
      float b = 0;
      int hit = -1;
      for (int k = 0; k < nLayers; ++k) {
        b -= m_TuCeng[k].m_fHou;
        // Layers are counted down from y = 0. With thicknesses 2 and 3, ym = -2.5 falls in the
        // second, whose bottom is -5; a deeper midpoint still takes the last layer. Once a bottom
        // reaches yF without a match, hit stays -1 and the strip gets zero weight and strength.
        if (b < ym) { hit = k; break; }
        if (b - yF < 0.0001f) break;
        if (k == nLayers - 1) hit = k;
      }
      if (hit >= 0) {
        const CDTQ_TuCeng& t = m_TuCeng[hit];
        r.m_fGama = t.m_fGama, r.m_fGama_Bao = t.m_fGamaF + 10, r.m_fC = t.m_fC, r.m_fFai = t.m_fFai;
        r.m_nLeiXing = front ? 3 : 0;
      } else {
        r.m_fGama = r.m_fGama_Bao = r.m_fC = r.m_fFai = 0;
      }
    }
    // A strip above the ground surface keeps its record but gets no thickness, so the count stays
    // in step with levels.
    r.m_fHou = levels[i + 1] > yTop - 0.00001f ? 0 : levels[i] - levels[i + 1];
  }
  return 1;
}
