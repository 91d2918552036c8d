#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "nalc/slice.h"

namespace nalc {
namespace {
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }
float PitBottom(const CTDQData& w) { return Hw(w) - w.m_fDigDepth; }
float WaterOut(const CTDQData& w) { return Hw(w) - w.m_fWaterDepthOut; }
float WaterIn(const CTDQData& w) { return Hw(w) - w.m_fWaterDepthIn; }
float Dist(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

// Bond of `len` of a bar running down at `angleDeg` from height y (kN).
float Bond(const CTDQData& w, float y, float angleDeg, float len, int holeMm, float CTuCeng::*q) {
  return BondAlong(w.m_TuCengData, y, std::sin(DEGToRAD(angleDeg)), len, kPi * holeMm / 1000.0f, q);
}

// Where the circle meets the segment from (ax, ay) to (bx, by), in the order along it.
int CircleSegment(float xc, float yc, float R, float ax, float ay, float bx, float by, float tol, float pts[2][2]) {
  const float dx = bx - ax, dy = by - ay, fx = ax - xc, fy = ay - yc;
  const float a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - R * R;
  if (a < 1e-12f) return 0;
  const float disc = b * b - 4 * a * c;
  if (disc < 0) return 0;
  const float r = std::sqrt(disc);
  int n = 0;
  for (float t : {(-b - r) / (2 * a), (-b + r) / (2 * a)}) {
    if (t < -tol || t > 1 + tol) continue;
    if (n == 1 && disc == 0) break;  // a tangent is one point
    pts[n][0] = ax + t * dx, pts[n][1] = ay + t * dy;
    ++n;
  }
  return n;
}

// Points of the arc from angle a1 to a2 (radians, counter-clockwise) on the segment.
void ArcSegment(std::vector<float>& xs, float xc, float yc, float R, float a1, float a2, float ax, float ay, float bx, float by) {
  float p[2][2];
  // The tolerance is a length: on the long water lines a share of the parameter would
  // take crossings a tenth of a metre beyond the line's end.
  const float len = Dist(ax, ay, bx, by);
  const int n = len > 0 ? CircleSegment(xc, yc, R, ax, ay, bx, by, 0.0001f / len, p) : 0;
  for (int i = 0; i < n; ++i) {
    float a = std::atan2(p[i][1] - yc, p[i][0] - xc);
    if (a < a1 - 1e-6f) a += 2 * kPi;
    if (a >= a1 - 1e-6f && a <= a2 + 1e-6f) xs.push_back(p[i][0]);
  }
}

// Where the horizontal from (x1, y) to (x2, y) crosses the slope segment i.
bool HorizontalOnSegment(const CTDQData& w, int i, float y, float x1, float x2, float& x) {
  const CPoXian& s = w.m_PoXian[i];
  if (std::fabs(s.m_fDy) < 0.00001f) return false;  // runs along it
  const float t = (y - s.m_fY) / s.m_fDy;
  if (t < -0.00001f || t > 1.00001f) return false;
  x = s.m_fX + t * s.m_fDx;
  return x >= std::min(x1, x2) - 0.00001f && x <= std::max(x1, x2) + 0.00001f;
}
}  // namespace

float CTDQData::Get_JinDai_Ti_Nailer(int i, float x1, float y1, float x2, float y2) const {
  if (i < 0 || i >= m_nNailerNum) return 0;
  const CNailer& n = m_Nailer[i];
  float T = Bond(*this, y1, n.m_fAngle, Dist(x1, y1, x2, y2), n.m_nHoleDia, &CTuCeng::m_fQsNail);
  // Bars still to be chosen in a design; a checked nail holds no more than its own.
  if (!m_bSheJi) T = std::min(T, n.m_GangJin.GetTy(m_nMethod == 1 ? 0 : 1));
  return n.m_fSpaceH > 0 ? T / n.m_fSpaceH : 0;
}

float CTDQData::Get_JinDai_Ti_HuaGuan(int j, float x1, float y1, float x2, float y2) const {
  if (j < 0 || j >= m_nHuaGuanInNum + m_nHuaGuanTopNum) return 0;
  const CHuaGuan& g = j < m_nHuaGuanInNum ? m_HuaGuanIn[j] : m_HuaGuanTop[j - m_nHuaGuanInNum];
  const float len = Dist(x1, y1, x2, y2);
  if (len <= 0 || g.m_fSpaceL <= 0) return 0;
  const float T = std::min(Bond(*this, y1, g.m_fAngle, len, g.m_nHoleDia, &CTuCeng::m_fQsNail), g.m_fTy) * g.m_fXiShu;
  return T / g.m_fSpaceL;
}

float CTDQData::Get_JinDai_Ti_MaoGan(int j, float x1, float y1, float x2, float y2) const {
  if (j < 0 || j >= m_nMaoGanNum) return 0;
  const CMaoGan& m = m_MaoGan[j];
  const float L = m.m_fLength, Lf = L - m.m_fMaoGuLength;
  const float d1 = Dist(m.m_fX, m.m_fY, x1, y1), d2 = Dist(m.m_fX, m.m_fY, x2, y2);
  if (d2 <= Lf || d1 >= L) return 0;  // the cut misses the bonded part
  float sx = x1, sy = y1, ex = x2, ey = y2;
  if (d1 < Lf) sx = m.Get_mx(), sy = m.Get_my();
  if (d2 > L) ex = m.Get_ex(), ey = m.Get_ey();
  float T = Bond(*this, sy, m.m_fAngle, Dist(sx, sy, ex, ey), m.m_nHoleDia, &CTuCeng::m_fQsMaoGan);
  // The composite wall takes the limit from the anchor's bars unless it gives the forces.
  const bool composite = std::string_view(GetClassNameA()) == "CFuHeTDQData";
  T = std::min(T, composite ? m.GetTy(0, m_bMaoGanPeiJin == 0 ? 1 : 0) : m.m_fTy);
  return m.m_fSpaceH > 0 ? T / m.m_fSpaceH : 0;
}

float CTDQData::Get_JinDai_Ti(int k, float x1, float y1, float x2, float y2) const {
  if (k < 0) return 0;
  if (k < m_nNailerNum) return Get_JinDai_Ti_Nailer(k, x1, y1, x2, y2);
  k -= m_nNailerNum;
  const int pipes = m_nHuaGuanInNum + m_nHuaGuanTopNum;
  if (k < pipes) return Get_JinDai_Ti_HuaGuan(k, x1, y1, x2, y2);
  return Get_JinDai_Ti_MaoGan(k - pipes, x1, y1, x2, y2);
}

float CTDQData::Get_ZiZhong(float x, float yb, int side) const {
  const CTuCengData& p = m_TuCengData;
  const float h = Get_XsY(x, side);
  if (h < yb) return 0;
  if (x >= 0.0001f || (std::fabs(x) < 0.0001f && side == 1)) return p.Get_TuZhong(h, yb, 1, 1);
  if (!m_bJiaGu || x <= -m_fJiaGuWidth) return p.Get_TuZhong(h, yb, 1, 0);
  // The reinforced soil in front of the toe, wet below the pit's water.
  const CTuCeng& r = m_JiaGuTu;
  const float g = WaterIn(*this), rb = PitBottom(*this) - r.m_fHd;
  auto block = [&](float top, float bottom) {
    if (g >= top) return (top - bottom) * r.m_fGamaSat;
    if (g <= bottom) return (top - bottom) * r.m_fGama;
    return (top - g) * r.m_fGama + (g - bottom) * r.m_fGamaSat;
  };
  if (yb >= rb) return block(h, yb);
  return block(h, rb) + p.Get_TuZhong(rb, yb, 1, 0);
}

int CTDQData::Get_ChaoZai(float x1, float y1, float x2, float /*y2*/, float& /*unused*/, float& Q) const {
  const float h = Hw(*this), crest = Get_YsX(h, 0);
  for (int k = 0; k < m_nLoadNum; ++k) {
    const CLoad& L = m_Load[k];
    if (L.m_nType == 0) {
      if (crest < x2) Q += L.m_fValue * (x2 - std::max(x1, crest));
      continue;
    }
    const float xn = crest + L.m_fDistance, xf = xn + L.m_fWidth;
    if (!(y1 < h - L.m_fDepth) || !(xn < x2 && x1 < xf) || L.m_nType > 3) continue;
    const float a = std::max(x1, xn), b = std::min(x2, xf), v = L.m_fValue;
    if (L.m_nType == 1 || L.m_fWidth < 0.00001f) Q += v * (b - a);
    else if (L.m_nType == 2) Q += v / L.m_fWidth * ((xf - a) * (xf - a) - (xf - b) * (xf - b)) / 2;
    else Q += v / L.m_fWidth * ((b - xn) * (b - xn) - (a - xn) * (a - xn)) / 2;
  }
  return 1;
}

int CTDQData::Get_Wi(float x1, float y1, float x2, float y2, float& W, float& zero, float& Q) const {
  W = (Get_ZiZhong(x1, y1, 1) + Get_ZiZhong(x2, y2, 0)) * (x2 - x1) / 2;
  zero = 0, Q = 0;
  float unused = 0;
  return Get_ChaoZai(x1, y1, x2, y2, unused, Q);
}

float CTDQData::Get_Shui_FuLi(float x1, float y1, float x2, float y2) const {
  const float hi = std::max(y1, y2), lo = std::min(y1, y2), yo = WaterOut(*this), yi = WaterIn(*this);
  float head = 0;
  if (x1 >= 0) {
    const float g1 = Get_XsY(x1, 1), g2 = Get_XsY(x2, 0);
    if (yo >= g2) head = (std::max(g1 - y1, 0.0f) + std::max(g2 - y2, 0.0f)) / 2;
    else if (yo >= hi) head = (std::max(yo - y1, 0.0f) + std::max(yo - y2, 0.0f)) / 2;
  } else if (yi > hi) {
    head = ((yi - hi) + (yi - lo)) / 2;
  }
  return head * std::fabs(x2 - x1) * 10.0f;
}

int CTDQData::Get_Wi_FuJiaLi(float x1, float y1, float x2, float y2, float out[7]) const {
  std::fill(out, out + 7, 0.0f);
  float zero = 0;
  Get_Wi(x1, y1, x2, y2, out[0], zero, out[6]);
  // Under total stresses the pore water is in the soil's strength already.
  out[1] = m_nZongYingLi == 1 ? 0.0f : Get_Shui_FuLi(x1, y1, x2, y2);
  return 1;
}

float CTDQData::Get_ShuXiang_CiLi(float x, float yb) const {
  return m_TuCengData.Get_CiLi(std::min(Get_XsY(x, 1), Get_XsY(x, 0)), yb);
}

int CTDQData::Get_DiCengXianJiaoDianX(std::vector<float>& xs, float xc, float yc, float R, float, float) const {
  std::vector<float> bottoms;
  float y = Hw(*this);
  for (int i = 0; i < m_TuCengData.m_nNum; ++i) bottoms.push_back(y -= m_TuCengData.m_TuCeng[i].m_fHd);
  for (float yl : bottoms) {
    if (yc - R > yl || yc < yl) continue;
    const float dx = std::sqrt(std::max(R * R - (yc - yl) * (yc - yl), 0.0f));
    xs.push_back(xc + dx);
    // The left crossing counts only where that boundary runs in the soil.
    if (yl <= PitBottom(*this) || Get_YsX(yl, 1) < xc - dx) xs.push_back(xc - dx);
  }
  for (float yl : bottoms)
    for (int i = 0; i < m_nPoXianNum; ++i) {
      float x;
      if (HorizontalOnSegment(*this, i, yl, -500, 500, x)) xs.push_back(x);
    }
  return 1;
}

int CTDQData::Get_ShuiMianXianJiaoDianX(std::vector<float>& xs, float xc, float yc, float R, float a1, float a2) const {
  const float yo = WaterOut(*this), yi = WaterIn(*this);
  xs.push_back(Get_YsX(yo, 1));
  if (m_fWaterDepthOut < 0 || m_fWaterDepthIn < 0) return -1;
  ArcSegment(xs, xc, yc, R, a1, a2, 0, yo, 1000, yo);
  ArcSegment(xs, xc, yc, R, a1, a2, 0, yi, -1000, yi);
  return 1;
}

int CTDQData::Get_JiaGuTuJiaoDianX(std::vector<float>& xs, float xc, float yc, float R, float a1, float a2) const {
  const float wr = m_fJiaGuWidth, tr = m_JiaGuTu.m_fHd;
  xs.push_back(-wr);
  std::vector<float> hits;
  ArcSegment(hits, xc, yc, R, a1, a2, 0, 0, -wr, 0);
  ArcSegment(hits, xc, yc, R, a1, a2, 0, -tr, -wr, -tr);
  for (float x : hits)
    if (x > -wr && x < 0) xs.push_back(x);
  return 1;
}

int CTDQData::GetYuanPoXianIntersection(int n, float xc, float yc, float R, float& x1, float& y1, float& x2, float& y2) const {
  const float h = Hw(*this), yn = std::max(h - GetGongKuangDigDepth(n), 0.0f);
  bool entry = false, exit = false;
  const int first = std::max(GetPoXianID(yn, 1), 0);
  for (int i = first; i < m_nPoXianNum; ++i) {
    const CPoXian& s = m_PoXian[i];
    float p[2][2];
    int k = CircleSegment(xc, yc, R, s.m_fX, s.m_fY, s.m_fX + s.m_fDx, s.m_fY + s.m_fDy, 0.0001f, p);
    if (i == first) {
      // The face below the stage's floor is still buried: a circle crossing it there comes
      // out through the floor, which the floor's own crossing below finds. A circle through
      // the stage's toe keeps the toe, though the float crossing may fall a hair below it.
      int kept = 0;
      for (int j = 0; j < k; ++j)
        if (p[j][1] >= yn - 0.0001f) p[kept][0] = p[j][0], p[kept][1] = p[j][1], ++kept;
      k = kept;
    }
    if (k == 1) {
      if (entry) {
        x2 = p[0][0], y2 = p[0][1], exit = true;
      } else if (!(std::fabs(p[0][0] - (s.m_fX + s.m_fDx)) < 0.00001f && std::fabs(p[0][1] - (s.m_fY + s.m_fDy)) < 0.00001f)) {
        // A hit on the segment's upper end is the next segment's to find.
        x1 = p[0][0], y1 = p[0][1], entry = true;
      }
    } else if (k == 2) {
      if (!entry) x1 = p[0][0], y1 = p[0][1], entry = true;
      x2 = p[1][0], y2 = p[1][1];
      return 2;
    }
  }
  float p[2][2];
  if (!entry && CircleSegment(xc, yc, R, -1000, yn, Get_YsX(yn, 0), yn, 0.0001f, p) > 0) x1 = p[0][0], y1 = p[0][1], entry = true;
  if (!exit && CircleSegment(xc, yc, R, Get_YsX(h, 0), h, 1000, h, 0.0001f, p) > 0) x2 = p[0][0], y2 = p[0][1], exit = true;
  return static_cast<int>(entry) + static_cast<int>(exit);
}

}  // namespace nalc
