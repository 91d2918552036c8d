// Where lines from the wall meet the slope surface, and the soil (with the
// surcharges as soil) between two such lines. Slope frame; angles in radians
// from the upward vertical, positive toward the fill.
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "murus/dtq_base.h"
#include "murus/slope_sections.h"
#include "murus/wallio.h"

using murus::io::Clamp;

namespace {
// Shared by the crossing tests of the soil and water passes, so both judge a hit with the same
// tolerance.
constexpr float kTol = 0.00001f;

struct Seg {
  float sx, sy, ex, ey;
};

// The slope segments from the polyline start, the last one lengthened to 1000 m.
std::vector<Seg> Segments(CDTQ_Base& m, float stretch) {
  std::vector<Seg> out;
  float sx, sy;
  m.GetPoXianStart(sx, sy);
  // A count of zero or less gives an empty list, which both callers end up reporting as 0.
  const int n = Clamp(m.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  for (int i = 0; i < n; ++i) {
    float dx = m.m_PoXian[i].m_fDx, dy = m.m_PoXian[i].m_fDy;
    if (i == n - 1) {
      // The floor keeps 1000 / len finite for a last segment of zero length. A positive stretch is
      // a factor on the segment's own length instead: 1000 turns 5 m into 5000 m.
      const float len = std::fmax(std::sqrt(dx * dx + dy * dy), 0.001f);
      const float f = stretch > 0 ? stretch : 1000 / len;
      dx *= f, dy *= f;
    }
    out.push_back({sx, sy, sx + dx, sy + dy});
    sx += dx, sy += dy;
  }
  return out;
}

// Area and first moments, accumulated in single precision as the wall model keeps them.
struct Sums {
  float A = 0, Sx = 0, Sy = 0;
  void Add(float a, float x, float y, float sign) {
    A += sign * a, Sx += sign * a * x, Sy += sign * a * y;
  }
  // Callers pass apex, far point and segment start in that order, so the areas share one
  // orientation and a part added with sign 1 can be taken off with -1.
  void Triangle(float x1, float y1, float x2, float y2, float x3, float y3, float sign) {
    const float a = det_tri(x1, y1, x2, y2, x3, y3) / 2;
    const float tx[3] = {x1, x2, x3}, ty[3] = {y1, y2, y3};
    float cx = 0, cy = 0;
    centroid_poli(3, tx, ty, cx, cy);
    Add(a, cx, cy, sign);
  }
};

// The segment's surcharges up to a distance lam from its start, as soil.
void Surcharges(CDTQ_Base& m, int seg, const Seg& s, float lam, float sign, Sums& sum) {
  const CPoMianXianDuan& p = m.m_PoXian[seg];
  const float th = get_line_angle(s.sx, s.sy, s.ex, s.ey);
  const float c = std::cos(th), sn = std::sin(th);
  const bool loads = m.IsDuoPoJuBuChaoZai() != 0;
  const float gama = m.m_fTianTu_Gama > 0.001f ? m.m_fTianTu_Gama : 0.001f;
  for (int j = 0; j < Clamp(p.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
    const CHuanSuanTuZhu& t = p.m_TuZhu[j];
    const float d = t.m_fJuLi;
    // A point load counts in full once lam reaches it and not at all before that.
    if (loads && t.m_nLeiXing == 1) {
      if (lam >= d) sum.Add(t.m_fP / gama, s.sx + d * c, s.sy + d * sn, sign);
      continue;
    }
    float w = t.m_fB0;
    // Cuts the strip at lam. With d 2, width 3 and lam 4, w becomes 2 and its middle lies 3 from
    // the start; with lam 1, w comes out as -1 and is then set to 0.
    if (d + w > lam) w = lam - d;
    if (w < 0) w = 0;
    const float a = loads ? w * t.m_fQ / gama : w * t.m_fH0;
    sum.Add(a, s.sx + (d + w / 2) * c, s.sy + (d + w / 2) * sn, sign);
  }
}

// Covers a first line running level toward negative x along a segment at height zero. The two are
// collinear, with no single crossing point, so the callers take the segment's start as the meeting
// point.
bool LevelAtTop(float a1, const Seg& s, float y0) {
  return std::fabs(a1 + 1.5707964f) < 0.0001f && std::fabs(s.sy) < 0.0001f && std::fabs(s.ey) < 0.0001f &&
         std::fabs(y0) < 0.0001f;
}
}  // namespace

// Returns the 1-based number of the first segment hit, counted from the polyline start, so a hit
// on segs[2] gives 3. On 0, x and y hold no usable point.
int GetJiaoDian_LineSection_PoMianXian(CDTQ_Base* m, float x0, float y0, float a, float& x, float& y) {
  if (!m) return 0;
  const float x1 = x0 + 1000 * std::sin(a), y1 = y0 + 1000 * std::cos(a);
  const std::vector<Seg> segs = Segments(*m, 0);
  for (size_t i = 0; i < segs.size(); ++i) {
    const Seg& s = segs[i];
    if (JH_GetInterPoint_LineSection(s.sx, s.sy, s.ex, s.ey, x0, y0, x1, y1, x, y, kTol)) return static_cast<int>(i) + 1;
  }
  return 0;
}

int Get_AreaCenter_2LineSection_And_PoMianXian(CDTQ_Base* m, float, float x0, float y0, float a1, float a2, float& A,
                                               float& Aw, float& xc, float& yc, float& xw, float& yw) {
  // A dry or unclosed region has no submerged part; callers still weigh its centroid by a zero
  // area, so it must be a number.
  Aw = xw = yw = 0;
  if (!m) return 0;
  const float p1x = x0 + 1000 * std::sin(a1), p1y = y0 + 1000 * std::cos(a1);
  const float p2x = x0 + 1000 * std::sin(a2), p2y = y0 + 1000 * std::cos(a2);
  const std::vector<Seg> segs = Segments(*m, 0);
  Sums sum;
  bool met1 = false, met2 = false;
  for (size_t i = 0; i < segs.size() && !met2; ++i) {
    const Seg& s = segs[i];
    const float len = std::hypot(s.ex - s.sx, s.ey - s.sy);
    if (!met1) {
      float ix, iy;
      bool hit = JH_GetInterPoint_LineSection(s.sx, s.sy, s.ex, s.ey, x0, y0, p1x, p1y, ix, iy, kTol) != 0;
      if (!hit && LevelAtTop(a1, s, y0)) hit = true, ix = s.sx, iy = s.sy;
      if (!hit) continue;
      met1 = true;
      sum.Triangle(x0, y0, ix, iy, s.sx, s.sy, -1);
      Surcharges(*m, static_cast<int>(i), s, std::hypot(ix - s.sx, iy - s.sy), -1, sum);
    }
    float jx, jy;
    if (JH_GetInterPoint_LineSection(s.sx, s.sy, s.ex, s.ey, x0, y0, p2x, p2y, jx, jy, kTol) == 1) {
      sum.Triangle(x0, y0, jx, jy, s.sx, s.sy, 1);
      Surcharges(*m, static_cast<int>(i), s, std::hypot(jx - s.sx, jy - s.sy), 1, sum);
      met2 = true;
    } else {
      sum.Triangle(x0, y0, s.ex, s.ey, s.sx, s.sy, 1);
      Surcharges(*m, static_cast<int>(i), s, len, 1, sum);
    }
  }
  A = sum.A;
  // Without a closing hit the sums are partial, and xc and yc carry undivided moments, so check
  // the return value before using them as a centroid.
  if (!met2) {
    xc = sum.Sx, yc = sum.Sy;
    return 0;
  }
  // Keeps the divisions below finite when the two lines coincide.
  if (A < 1e-5f) A = 1e-5f;
  xc = sum.Sx / A, yc = sum.Sy / A;
  // Brings the water level into the slope frame: 97 less 100 gives -3, which is 3 above an apex at
  // -6.
  const float hw = m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao;
  if (!m->IsJinShui() || !(hw > y0)) return 1;
  const float w1x = x0 + std::tan(a1) * (hw - y0), w2x = x0 + std::tan(a2) * (hw - y0);
  float sx, sy;
  m->GetPoXianStart(sx, sy);
  // With the slope start at or above the water, the wet part is taken as the triangle cut off at
  // the level. For 3 of water above the apex and lines at 0 and 45 degrees it is 3 * 3 / 2 = 4.5.
  if (sy + 0.000001f > hw) {
    Aw = det_tri(x0, y0, w2x, hw, w1x, hw) / 2;
    const float tx[3] = {x0, w2x, w1x}, ty[3] = {y0, hw, hw};
    centroid_poli(3, tx, ty, xw, yw);
    return 1;
  }
  // Below the water the region is bounded by the slope where it lies under the level.
  std::vector<float> px, py;
  const std::vector<Seg> wsegs = Segments(*m, 1000);
  bool in = false;
  for (const Seg& s : wsegs) {
    float ix, iy, wx, wy;
    const bool water = JH_GetInterPoint_LineSection(s.sx, s.sy, s.ex, s.ey, -1000, hw, 1000, hw, wx, wy, kTol) != 0;
    if (!in) {
      bool hit = JH_GetInterPoint_LineSection(s.sx, s.sy, s.ex, s.ey, x0, y0, p1x, p1y, ix, iy, kTol) != 0;
      if (!hit && LevelAtTop(a1, s, y0)) hit = true, ix = s.sx, iy = s.sy;
      if (!hit) continue;
      in = true;
      if (iy < hw) {
        px.push_back(ix), py.push_back(iy);
        if (water) px.push_back(wx), py.push_back(wy);
      } else {
        px.push_back(w1x), py.push_back(hw);
      }
    }
    if (JH_GetInterPoint_LineSection(s.sx, s.sy, s.ex, s.ey, x0, y0, p2x, p2y, ix, iy, kTol)) {
      if (iy < hw) px.push_back(ix), py.push_back(iy);
      else px.push_back(w2x), py.push_back(hw);
      break;
    }
    if (s.ey < hw) px.push_back(s.ex), py.push_back(s.ey);
    else if (water) px.push_back(wx), py.push_back(wy);
  }
  Aw = 0;
  for (size_t k = 0; k + 1 < px.size(); ++k) Aw -= det_tri(x0, y0, px[k], py[k], px[k + 1], py[k + 1]) / 2;
  std::vector<float> cx{x0}, cy{y0};
  cx.insert(cx.end(), px.begin(), px.end());
  cy.insert(cy.end(), py.begin(), py.end());
  centroid_poli(static_cast<int>(cx.size()), cx.data(), cy.data(), xw, yw);
  return 1;
}
