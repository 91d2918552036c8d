// Soil queries on a column of horizontal layers: layer lookup, depth sums,
// column weights and strengths at a point.
#include <algorithm>
#include <cmath>

#include "slopemodel/SlipcalData.h"
#include "slopemodel/SoilColumn.h"

namespace slipcal {

namespace {

constexpr float kTol = 0.00001f;
constexpr float kEndless = 10000.0f;  // thickness of the last layer of a table
constexpr float kRad = 3.14159265f / 180.0f;

float Value(const CWDTuCeng& t, int kind) {
  const bool vane = t.m_nQiangDuLeiXing != 0;
  switch (kind) {
    case kGamma: return t.m_fZhongDu;
    case kGammaSat: return t.m_fBaoHeZhongDu;
    case kC: return vane ? t.m_fTao : t.m_fC;
    case kFai: return vane ? t.m_fZengZhang : t.m_fFai;
    case kRu: return t.m_fKongYaXiShu;
    case kCWater: return vane ? t.m_fTao_Shui : t.m_fC_Shui;
    case kFaiWater: return vane ? t.m_fZengZhang_Shui : t.m_fFai_Shui;
    default: return 0.0f;
  }
}

// The depth sum over values already written into the layers.
float SumFilled(const CWDTuCeng* t, int n, float d) {
  if (d <= 0.0f) return 0.0f;
  float total = 0.0f, s = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float h = i == n - 1 ? kEndless : t[i].m_fHouDu;
    if (std::fabs(d - s) < kTol) return total;
    if (d > s && d < s + h) return total + (d - s) * t[i].m_fZhi;
    total += h * t[i].m_fZhi;
    s += t[i].m_fHouDu;
  }
  return total;
}

}  // namespace

int SoilColumn::FindTuCeng(int lower, float d) const {
  const int n = lower ? nLo : nUp;
  const CWDTuCeng* t = lower ? lo : up;
  if (d <= 0.0f || n <= 0) return 0;
  float s = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float e = s + (i == n - 1 ? kEndless : t[i].m_fHouDu);
    if (std::fabs(d - s) < kTol || (d > s && d < e)) return i;
    s += t[i].m_fHouDu;
  }
  return n - 1;
}

CWDTuCeng* SoilColumn::LayerAt(float y) const {
  if (y > 0.0f) return nUp > 0 ? up + FindTuCeng(0, y) : nullptr;
  return nLo > 0 ? lo + FindTuCeng(1, -y) : nullptr;
}

float SoilColumn::SumTuCengValue(int lower, float d, int kind) const {
  const int n = lower ? nLo : nUp;
  CWDTuCeng* t = lower ? lo : up;
  // Every slice asks four of these sums: the kind is chosen once, not per layer.
  auto fill = [&](auto value) {
    for (int i = 0; i < n; ++i) t[i].m_fZhi = value(t[i]);
  };
  switch (kind) {
    case kGamma: fill([](const CWDTuCeng& l) { return l.m_fZhongDu; }); break;
    case kGammaSat: fill([](const CWDTuCeng& l) { return l.m_fBaoHeZhongDu; }); break;
    default: fill([kind](const CWDTuCeng& l) { return Value(l, kind); }); break;
  }
  return SumFilled(t, n, d);
}

float SoilColumn::CalcTuZhuZhong(const CSlipcalData& sd, float x, float y, int saturated, int upper) const {
  const int k = saturated == 1 ? kGammaSat : kGamma;
  const float s = sd.Get_XsY(x, upper);
  if (s <= y) return 0.0f;
  // The second sum reads the values the first has just written: the first is
  // taken in a statement of its own, since the operands of one subtraction may
  // be worked in either order.
  if (y >= 0.0f) {
    const float top = SumTuCengValue(0, s, k);
    return top - SumFilled(up, nUp, y);
  }
  return SumTuCengValue(0, s, k) + SumTuCengValue(1, -y, k);
}

float SoilColumn::GetTuZhuZhong(const CSlipcalData& sd, float x, float y, int upper) const {
  if (sd.m_bKaoLvShui) {
    const float s = sd.Get_XsY(x, upper);
    const float w = sd.Get_ShuiWeiXian_Y(x, upper);
    if (w >= y) {
      if (w > s) return CalcTuZhuZhong(sd, x, y, 1, upper);
      return CalcTuZhuZhong(sd, x, w, 0, upper) + CalcTuZhuZhong(sd, x, y, 1, upper) -
             CalcTuZhuZhong(sd, x, w, 1, upper);
    }
  }
  return CalcTuZhuZhong(sd, x, y, 0, upper);
}

float SoilColumn::GetTuZhuNianJuLi(const CSlipcalData& sd, float x, float y) const {
  const float w = sd.Get_ShuiWeiXian_Y(x, 1);
  const float s = std::min(sd.Get_XsY(x, 1), sd.Get_XsY(x, 0));
  auto U = [&](float h, int k) { return SumTuCengValue(0, h, k); };
  auto L = [&](float t, int k) { return SumTuCengValue(1, t, k); };
  if (y >= 0.0f) {
    if (w - s > kTol) return U(s, kCWater) - U(y, kCWater);
    if (w < y - kTol) return U(s, kC) - U(y, kC);
    return U(w, kCWater) - U(y, kCWater) + U(s, kC) - U(w, kC);
  }
  if (w > 0.0f) {
    if (w - s > kTol) return L(-y, kCWater) + U(s, kCWater);
    return L(-y, kCWater) + U(w, kCWater) + U(s, kC) - U(w, kC);
  }
  if (w - y >= -kTol) return U(s, kC) + L(-w, kC) + L(-y, kCWater) - L(-w, kCWater);
  return U(s, kC) + L(-y, kC);
}

void SoilColumn::Strength(const CSlipcalData& sd, float x, float y, float* c, float* fai) const {
  *c = 0.0f;
  *fai = 0.0f;
  const CWDTuCeng* t = LayerAt(y);
  if (!t) return;
  const bool under = sd.m_bKaoLvShui && y - sd.Get_ShuiWeiXian_Y(x, 1) <= kTol;
  const float cc = under ? t->m_fC_Shui : t->m_fC;
  const float ff = under ? t->m_fFai_Shui : t->m_fFai;
  auto vane = [&]() {
    // Depth below the top of the soil at this point.
    float z = 0.0f;
    if (y > 0.0f) {
      const int i = FindTuCeng(0, y);
      float top = 0.0f;
      for (int k = 0; k <= i; ++k) top += k == nUp - 1 ? kEndless : up[k].m_fHouDu;
      const float m = 0.5f * (sd.Get_XsY(x, 1) + sd.Get_XsY(x, 0));
      z = std::min(top, m) - y;
    } else {
      const int i = FindTuCeng(1, -y);
      float top = 0.0f;
      for (int k = 0; k < i; ++k) top += lo[k].m_fHouDu;
      z = -top - y;
    }
    z = std::max(z, 0.0f);
    return (under ? t->m_fTao_Shui : t->m_fTao) + z * (under ? t->m_fZengZhang_Shui : t->m_fZengZhang);
  };
  if (t->m_nQiangDuLeiXing == 1) {
    *c = vane();
    return;
  }
  if (t->m_nQiangDuLeiXing != 0) return;
  if (sd.UseZuHeQiangDu() && t->m_nZuHeQiangDu == 1) {
    const float c1 = under ? t->m_fC1_Shui : t->m_fC1;
    const float f1 = under ? t->m_fFai1_Shui : t->m_fFai1;
    const float e = cc + sd.m_fSigma * std::tan(ff * kRad);
    const float e1 = c1 + sd.m_fSigma * std::tan(f1 * kRad);
    if (e1 > e) { *c = cc; *fai = ff; }
    else { *c = c1; *fai = f1; }
    return;
  }
  *c = cc;
  *fai = ff;
}

float SoilColumn::GetC_At(const CSlipcalData& sd, float x, float y) const {
  float c, f;
  Strength(sd, x, y, &c, &f);
  return c;
}

float SoilColumn::GetFai_At(const CSlipcalData& sd, float x, float y) const {
  float c, f;
  Strength(sd, x, y, &c, &f);
  return f;
}

float SoilColumn::SideWeight(const CSlipcalData& sd, float x, float y, float xs, int upper) const {
  // The depth sums count from the origin level: take off the column between
  // a surface below that level and the origin. A corner on such a surface
  // (a plane or arc leaving a channel's bed or bank) has no soil above it, not
  // the air up to the origin level; the surface it is read on may be off the
  // corner by rounding, hence the tolerance, and what is left never goes below 0.
  // Where a bank falls steeper than the offset the column is read at, the
  // surface there is the one to take off from; at the foot of an upright bank
  // from the toe's level the height at the corner is the bank's top, and only
  // the surface at the offset shows the channel.
  float w = GetTuZhuZhong(sd, xs, y, upper);
  const float h = sd.Get_XsY(x, upper);
  if (y >= h + 0.0001f) return w;
  const float s = sd.Get_XsY(xs, upper);
  if (h < 0.0f || s < 0.0f) {
    float top = h - 0.0001f;
    if (s <= top) top = s - 0.0001f;
    w = std::max(0.0f, w - GetTuZhuZhong(sd, xs, top, upper));
  }
  return w;
}

float SoilColumn::SliceWeight(const CSlipcalData& sd, float x1, float y1, float x2, float y2) const {
  const float l = SideWeight(sd, x1, y1, x1 + 0.0001f, 1);
  const float u = SideWeight(sd, x2, y2, x2 - 0.0001f, 0);
  return (x2 - x1) * (l + u) / 2.0f;
}

}  // namespace slipcal
