#include <algorithm>
#include <cmath>

#include "nalc/classic.h"

namespace nalc {
namespace {
constexpr float kTol = 0.00001f;
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }
float WaterLevel(const CTDQData& w) { return Hw(w) - w.m_fWaterDepthOut; }

// Mean unit weight over the wall: natural above the outside water, below it
// buoyant when water and soil are taken apart, else saturated.
float MeanGama(const CTDQData& w) {
  const CTuCengData& p = w.m_TuCengData;
  const float h = Hw(w), yw = std::clamp(WaterLevel(w), 0.0f, h);
  if (h <= kTol) return 0;
  float sum = (h - yw) * p.Get_Even_Gama_TianRan(h, yw);
  if (yw > kTol) sum += yw * (p.Get_Even_Gama_BaoHe(yw, 0) - ((w.m_bFenSuan && WaterLevel(w) > 0) ? 10.0f : 0.0f));
  return sum / h;
}

float KaOf(float faiDeg) {
  const float t = std::tan(DegToRad(45.0f - faiDeg / 2.0f));
  return t * t;
}

float FaceX(const CTDQData& w, float y, int s) { return w.Get_YsX(y, s); }

// Highest height where the 45° line from (x0, y0) toward the pit meets the slope line.
float Hit45(const CTDQData& w, float x0, float y0) {
  auto f = [&](float y) { return (y0 - y) - (x0 - FaceX(w, y, 1)); };
  if (f(0) < 0) return -1;  // the line passes the toe
  float lo = 0, hi = y0;
  for (int i = 0; i < 60; ++i) {
    const float mid = (lo + hi) / 2;
    (f(mid) >= 0 ? lo : hi) = mid;
  }
  return lo;
}
}  // namespace

float Get_qajk_Tu(const CTDQData& w, float y, float depth, int s) {
  const int i = w.GetPoXianID(y, s);
  float top = i < 0 ? Hw(w) : w.m_PoXian[i].m_fY + w.m_PoXian[i].m_fDy;
  top = std::max(top, Hw(w) - depth);
  if (top <= y) return 0;
  return w.m_TuCengData.Get_TuZhong(top, y, 1, 1);
}

float Get_qajk_Ld(const CTDQData& w, float y, int s) {
  const float h = Hw(w);
  if (y > h) return 0;
  const float crest = w.Get_YsX(h, 0), xf = FaceX(w, y, s);
  float sum = 0;
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    const CLoad& l = w.m_Load[i];
    if (l.m_nType == 0) {
      sum += l.m_fValue;
      continue;
    }
    const float a = crest + l.m_fDistance - xf;
    const float yt = h - l.m_fDepth - a, yb = yt - 2 * a - l.m_fWidth;
    float v = std::fabs(yt - yb) < kTol ? l.m_fValue : l.m_fValue * l.m_fWidth / (yt - yb);
    if (y - yb <= -0.001f || y - yt >= 0.0001f || (s == 1 && std::fabs(y - yt) < 0.0001f) || (s == 0 && std::fabs(y - yb) < 0.0001f)) v = 0;
    if (v == 0) continue;
    switch (l.m_nType) {
      case 1:
        if (l.m_nForm == 0) sum += (l.m_fLength + 2 * a) < 0.000001f ? 0 : v * l.m_fLength / (l.m_fLength + 2 * a);
        else sum += v;
        break;
      case 2: sum += v * (y - yb) / (yt - yb); break;
      case 3: sum += v * (yt - y) / (yt - yb); break;
      default: break;
    }
  }
  return sum;
}

float Get_qajk_Po(const CTDQData& w, float y, int s) {
  if (w.m_nPoXianNum <= 1) return 0;
  const int seg = w.GetPoXianID(y, s);
  if (seg < 0 || seg == w.m_nPoXianNum - 1) return 0;
  const float xf = FaceX(w, y, s);
  float sum = 0;
  for (int i = w.m_nPoXianNum - 1; i > seg; --i) {
    const CPoXian& p = w.m_PoXian[i];
    if (p.m_fDy <= kTol) continue;
    const float wi = w.m_TuCengData.Get_TuZhong(p.m_fY + p.m_fDy, p.m_fY, 1, 1);
    const float t = p.m_fY - (p.m_fX - xf), v = t - p.m_fDx;
    if (p.m_fDx >= kTol) {
      if (y < v) sum += wi;
      else if (y <= t && t - v > kTol) sum += wi * (t - y) / (t - v);
    } else if (std::fabs(y - t) < kTol) {
      if (s == 0) sum += wi;
    } else if (y < t) {
      sum += wi;
    }
  }
  return sum;
}

float Get_eajk_JGJ120_99(const CTDQData& w, float y, float depth, int s, int clamp, float etaWater) {
  const CTuCengData& p = w.m_TuCengData;
  const int i = p.Get_TuCeng_id(y, s);
  if (i < 0) return 0;
  const CTuCeng& t = p.m_TuCeng[i];
  const float sigma = Get_qajk_Ld(w, y, s) + Get_qajk_Po(w, y, s) + Get_qajk_Tu(w, y, depth, s);
  const float ka = t.Get_Ka();
  float e = sigma * ka - 2.0f * t.m_fC * std::sqrt(ka);
  if (clamp && e < 0) e = 0;
  const float yw = WaterLevel(w);
  if (y < yw && !t.m_bHeSuan) e += etaWater * 10.0f * (yw - y) * (1.0f - ka);
  return e;
}

float Get_pm(const CTDQData& w) {
  const CTuCengData& p = w.m_TuCengData;
  const float h = Hw(w), g = MeanGama(w), c = p.Get_Even_C(h, 0), ka = KaOf(p.Get_Even_Fai(h, 0));
  if (g * h <= kTol) return 0;
  const float cap = 0.55f * ka * g * h;
  if (c / (g * h) <= 0.05f) return cap;
  float pm = ka * g * h * (1.0f - 2.0f * (c / (g * h)) / std::sqrt(ka));
  pm = std::min(pm, cap);
  return std::max(pm, 0.2f * g * h);
}

float Get_p1(const CTDQData& w, float y) {
  const float h = Hw(w);
  if (y > h) return 0;
  const float pm = Get_pm(w);
  return y < 0.75f * h ? pm : pm * (h - y) / (0.25f * h);
}

namespace {
float SeparateWater(const CTDQData& w, float y) {
  const float yw = WaterLevel(w);
  return (y < yw && w.m_bFenSuan) ? 10.0f * (yw - y) : 0.0f;
}
float MeanKa(const CTDQData& w) { return KaOf(w.m_TuCengData.Get_Even_Fai(Hw(w), 0)); }
}  // namespace

float Get_p(const CTDQData& w, float y, int s) {
  return (Get_qajk_Ld(w, y, s) * MeanKa(w) + Get_p1(w, y) + SeparateWater(w, y)) * w.m_fPoJiaoZheJian;
}

float Get_q0_WangBuYunFa(const CTDQData& w) {
  const float h = Hw(w), f = w.m_TuCengData.Get_Even_Fai(h, 0);
  return w.m_fWorkFactor_W * 0.25f * ((1.0f - std::sin(DegToRad(f))) + KaOf(f)) * MeanGama(w) * h;
}

float Get_q_WangBuYunFa(const CTDQData& w, float y, int s) {
  const float h = Hw(w);
  float q = 0;
  if (y <= h) q = y <= 0.5f * h ? Get_q0_WangBuYunFa(w) : Get_q0_WangBuYunFa(w) * 2.0f * (h - y) / h;
  return (q + Get_qajk_Ld(w, y, s) * MeanKa(w) + SeparateWater(w, y)) * w.m_fPoJiaoZheJian;
}

float Get_Aita_wa(const CTDQData& w) {
  if (!w.m_bWithPile || !w.m_bQiangDiSeep || w.m_nMethod != 3) return 1.0f;
  const float t = Hw(w) + w.m_fPileBottomDepth - w.m_fWaterDepthIn, dh = w.m_fWaterDepthIn - w.m_fWaterDepthOut;
  if (t < 0 || dh + 2 * t < 0.000001f) return 1.0f;
  return std::clamp(2 * t / (dh + 2 * t), 0.0f, 1.0f);
}

float Get_eajk(const CTDQData& w, float y, float depth, int s, int clamp) {
  switch (w.m_nMethod) {
    case 1: return Get_p(w, y, s);
    case 5: return Get_q_WangBuYunFa(w, y, s);
    case 0:
    case 2:
    case 4: return Get_eajk_JGJ120_99(w, y, depth, s, clamp);
    case 3: return Get_eajk_JGJ120_99(w, y, depth, s, clamp, Get_Aita_wa(w));
    default: return 0;  // the sliding-wedge method balances its wedge instead
  }
}

int Get_TYL_Points(const CTDQData& w, std::vector<float>& ys) {
  const float h = Hw(w);
  for (int i = w.m_nPoXianNum - 1; i >= 0; --i) {
    const CPoXian& p = w.m_PoXian[i];
    CBaseData::Add_One_Item(ys, p.m_fY);
    if (i > 0 && p.m_fDy > 0.0001f) {
      // Where the slope's weight starts and ends to press on the face below.
      for (float x0 : {p.m_fX, p.m_fX + p.m_fDx}) {
        const float y = Hit45(w, x0, p.m_fY);
        if (y >= 0) CBaseData::Add_One_Item(ys, y);
      }
    }
  }
  CBaseData::Add_One_Item(ys, h);
  const CTuCengData& t = w.m_TuCengData;
  float y = h;
  for (int i = 0; i < t.m_nNum; ++i) {
    y -= t.m_TuCeng[i].m_fHd;
    if (y < 0) break;
    CBaseData::Add_One_Item(ys, y);
  }
  if (WaterLevel(w) >= 0 && WaterLevel(w) <= h) CBaseData::Add_One_Item(ys, WaterLevel(w));
  const float crest = w.Get_YsX(h, 0);
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    const CLoad& l = w.m_Load[i];
    if (l.m_nType == 0) continue;
    const float yl = h - l.m_fDepth, xn = crest + l.m_fDistance;
    const float yh = Hit45(w, xn, yl);
    if (yh < 0) continue;
    const float a = xn - FaceX(w, yh, 1);
    CBaseData::Add_One_Item(ys, yh);
    if (yh - 2 * a - l.m_fWidth >= 0) CBaseData::Add_One_Item(ys, yh - 2 * a - l.m_fWidth);
  }
  if (w.m_nMethod == 1) CBaseData::Add_One_Item(ys, 0.75f * h);
  if (w.m_nMethod == 5) CBaseData::Add_One_Item(ys, 0.5f * h);
  return static_cast<int>(ys.size());
}

int Get_TYL_Points_Result(const CTDQData& w, std::vector<float>& depth, std::vector<float>& above, std::vector<float>& below) {
  std::vector<float> ys;
  Get_TYL_Points(w, ys);
  const float h = Hw(w);
  depth.clear(), above.clear(), below.clear();
  for (auto it = ys.rbegin(); it != ys.rend() && depth.size() < 300; ++it) {
    if (*it < 0) continue;
    depth.push_back(h - *it);
    above.push_back(Get_eajk(w, *it, h, 1, 0));
    below.push_back(Get_eajk(w, *it, h, 0, 0));
  }
  return 1;
}

}  // namespace nalc
