// Heads in a two-layer foundation, and the phreatic line under rising and
// falling water.
#include <algorithm>
#include <cmath>

#include "LeveeItem.h"
#include "drawkit3d/messages.h"

namespace {

// Every two-layer formula divides by the strong layer's transmissivity and
// the cover's thickness: a zero there gives no heads at all. A tight cover
// (no leakage) is a real state under an unlimited land side, where the head
// then stays at the upstream level; the limited case divides by its factor.
enum class Cover { kSegments, kTightAllowed, kLeaky };

bool CheckTwoLayer(const CPorflowData_GongShi& d, Cover cover) {
  if (d.m_fQiangTouShui_k < 0.00001f) {
    tell_error(10, "计算双层地基中的越流系数A时强透水层渗透系数为零！");
    return false;
  }
  const bool badCover = cover != Cover::kSegments &&
                        (d.m_fRuoTouShui_t <= 0.0f || d.m_fRuoTouShui_k < 0.0f ||
                         (cover == Cover::kLeaky && d.m_fRuoTouShui_k == 0.0f));
  if (d.m_fQiangTouShui_T <= 0.0f || badCover) {
    tell_error(10, "双层地基的土层厚度和弱透水层渗透系数必须大于零！");
    return false;
  }
  return true;
}

// √(k1/(k·T·t)) of a cover over the strong layer.
float LeakageFactor(float k1, float a, float b, float c) {
  return static_cast<float>(std::sqrt(k1 / (static_cast<double>(a) * b * c)));
}

}  // namespace

int CPorflowData_GongShi::Calc_E71(LeveeTwoLayer& out) {
  // This case takes a strong layer of 0.2 m/d for one without permeability
  // and says so; the others cannot.
  if (m_fQiangTouShui_k < 0.00001f) {
    tell_error(1, "计算双层地基中的越流系数A时强透水层渗透系数为零！");
    m_fQiangTouShui_k = 0.2f;
  }
  if (!CheckTwoLayer(*this, Cover::kTightAllowed)) return 0;
  out = {};
  out.A = LeakageFactor(m_fRuoTouShui_k, m_fQiangTouShui_T, m_fQiangTouShui_k, m_fRuoTouShui_t);
  return 1;
}

float CPorflowData_GongShi::HeadE71_Under(const LeveeTwoLayer& r, float xPrime) const {
  const double A = r.A;
  return static_cast<float>(m_fShangYou_H * (1.0 + A * xPrime) /
                            (std::tanh(A * m_fRuoTouShui_L1) + 1.0 + A * m_fTuDi_B));
}

float CPorflowData_GongShi::HeadE71_Land(const LeveeTwoLayer& r, float x) const {
  const double A = r.A;
  return static_cast<float>(m_fShangYou_H * std::exp(-A * x) /
                            (std::tanh(A * m_fRuoTouShui_L1) + 1.0 + A * m_fTuDi_B));
}

int CPorflowData_GongShi::Calc_E72(LeveeTwoLayer& out) const {
  if (!CheckTwoLayer(*this, Cover::kLeaky)) return 0;
  out = {};
  const float T = m_fQiangTouShui_T;
  out.A = LeakageFactor(m_fRuoTouShui_k, T, m_fQiangTouShui_k, m_fRuoTouShui_t);
  out.g = static_cast<float>(0.441f * static_cast<double>(out.A) * T);
  // At g = 1 exactly d' is infinite, but only as far as its hyperbolic
  // tangent goes, which is 1: the heads are still those of the limit.
  if (out.g > 1.0f) return -1;
  out.dPrime = static_cast<float>(0.5 * std::log((1.0 + out.g) / (1.0 - out.g)) / out.A);
  bool found = false;
  CPorflowData_GongShi w(*this);
  w.GetBottomWidth();
  out.zeta = w.BisectRoot(0.0f, m_fRuoTouShui_L2, 4, found);
  if (!found) {
    tell_error(10, "双层地基弱透水层等厚有限长渗流计算中求ζ时区间内无解！");
    return 0;
  }
  out.delta0 = static_cast<float>((static_cast<double>(m_fShangYou_H) - m_fXiaYou_H) * 0.441f * T /
                                  (0.441f * static_cast<double>(T) + out.zeta));
  return 1;
}

float CPorflowData_GongShi::HeadE72_AB(const LeveeTwoLayer& r, float x) const {
  const double A = r.A, t = m_fRuoTouShui_t, len = static_cast<double>(m_fRuoTouShui_L2) - r.zeta;
  const double s = std::sinh(A * len);
  // A land-side cover that leaks over its whole length leaves AB without length.
  if (s == 0.0) return static_cast<float>(t);
  const double th = std::tanh(A * len);
  return static_cast<float>(t + std::sinh(A * (len - x)) / s * th * (m_fShangYou_H - t) / A /
                                    (th / A + std::tanh(A * (r.dPrime + m_fRuoTouShui_L1)) / A + m_fTuDi_B));
}

float CPorflowData_GongShi::HeadE72_BC(const LeveeTwoLayer& r, float xPrime) const {
  const double T = m_fQiangTouShui_T, t = m_fRuoTouShui_t, H2 = m_fXiaYou_H;
  const float phi = GetPhi(static_cast<float>(xPrime / T));
  return static_cast<float>(H2 + (t - H2) * (xPrime + 0.441 * T) / (r.zeta + 0.441 * T) - phi * r.delta0);
}

int CPorflowData_GongShi::Calc_E73(LeveeTwoLayer& out) const {
  if (!CheckTwoLayer(*this, Cover::kSegments)) return 0;
  out = {};
  const float k = m_fQiangTouShui_k, T = m_fQiangTouShui_T;
  auto equivalent = [&](const CGongShiSeg* seg, int n, std::vector<LeveeTwoLayer::Step>& steps, float& S) {
    S = 0.441f * T;
    for (int i = 0; i < std::clamp(n, 0, kLeveeMaxSegments); ++i) {
      if (seg[i].m_fT <= 0.0f || seg[i].m_fK <= 0.0f) return false;
      const float Ai = LeakageFactor(seg[i].m_fK, k, T, seg[i].m_fT);
      const float beta = static_cast<float>(2.0f * static_cast<double>(Ai) * seg[i].m_fL);
      const double den = 1.0f - static_cast<double>(S) * Ai;
      if (std::fabs(den) < 1e-7f) return false;
      const float Di = static_cast<float>((static_cast<double>(S) * Ai + 1.0f) / den);
      const double e = std::exp(static_cast<double>(beta)) * Di;
      S = static_cast<float>((e - 1.0) / (e + 1.0) / Ai);
      steps.push_back({Ai, beta, Di, S});
    }
    return std::isfinite(S);
  };
  if (!equivalent(m_LinShuiSeg, m_nLinShuiCount, out.water, out.Sw) ||
      !equivalent(m_BeiShuiSeg, m_nBeiShuiCount, out.land, out.Sl)) {
    tell_error(10, "双层地基非均质不等厚弱透水层等效长度计算时分段厚度、渗透系数为零或被零除！");
    return 0;
  }
  CPorflowData_GongShi w(*this);
  if (std::fabs(out.Sl + w.GetBottomWidth() + out.Sw) < 1e-7f) {
    tell_error(10, "双层地基非均质不等厚弱透水层等效长度计算时被零除！");
    return 0;
  }
  float sum = 0.0f;
  for (int i = 0; i < std::clamp(m_nBeiShuiCount, 0, kLeveeMaxSegments); ++i) sum += m_BeiShuiSeg[i].m_fL;
  out.Xe = out.Sl < sum ? out.Sl : sum;
  return 1;
}

float CPorflowData_GongShi::HeadE73(const LeveeTwoLayer& r, float x) const {
  const double B = (static_cast<double>(m_fShangYou_m) + m_fXiaYou_m) * m_fTuDi_h + m_fTuDi_b;
  return static_cast<float>((static_cast<double>(m_fShangYou_H) - m_fXiaYou_H) * (static_cast<double>(r.Sl) - x) /
                            (r.Sl + B + r.Sw));
}

// ---- rising water -----------------------------------------------------------------------

int CPorflowData_GongShi::Calc_E4(Rise& out) const {
  out = {};
  out.n0 = static_cast<float>((1.0f - static_cast<double>(m_fTuDi_Sw)) * m_fTuDi_n);
  out.bH = static_cast<float>((static_cast<double>(m_fTuDi_h) - m_fShangYou_H) *
                                  (static_cast<double>(m_fShangYou_m) + m_fXiaYou_m) +
                              m_fTuDi_b);
  const double H1 = m_fShangYou_H, k = m_fTuDi_k;
  if (k <= 0.0f || out.n0 <= 0.0f || H1 <= 0.0f) {
    tell_error(10, "水位上升不稳定渗流计算中堤身渗透系数、有效孔隙率和上游水位必须大于零！");
    return 0;
  }
  const double r = static_cast<double>(m_fShangYou_m) + m_fXiaYou_m + out.bH / H1;
  out.t1 = static_cast<float>(out.n0 * H1 * r * r / (4.0f * k));
  return 1;
}

float CPorflowData_GongShi::FrontE4(const Rise& r, float t) const {
  return static_cast<float>(2.0f * std::sqrt(static_cast<double>(m_fTuDi_k) * m_fShangYou_H * t / r.n0));
}

// ---- falling water ----------------------------------------------------------------------

int CPorflowData_GongShi::Calc_E6(Fall& out) const {
  out = {};
  const double H1 = m_fShangYou_H, Hmin = m_fShangYou_Hmin, V = m_fShangYou_V;
  if (m_fTuDi_u * V <= 0.0f) {
    tell_error(10, "水位降落不稳定渗流计算中给水度和水位下降速度必须大于零！");
    return 0;
  }
  // The water may fall to the base itself; below it or not falling at all
  // there is no drawdown to follow.
  if (Hmin < 0.0f || Hmin >= H1) {
    tell_error(10, "水位降落不稳定渗流计算中下降到的最低水位不能低于堤底并须低于上游水位！");
    return 0;
  }
  out.r = static_cast<float>(m_fTuDi_k / (m_fTuDi_u * V));
  out.Td = static_cast<float>((H1 - Hmin) / V);
  if (out.r <= 0.1f || out.r > 60.0f) return 1;
  out.lines = true;
  const double r4 = std::pow(static_cast<double>(out.r), 0.25);
  for (int i = 1; i <= 5; ++i) {
    LeveeFallLine& l = out.line[i - 1];
    const float dh = static_cast<float>((1.0f - r4 * 0.31f * i / 5.0f) * (H1 - Hmin));
    l.t = static_cast<float>(i * static_cast<double>(out.Td) / 5.0f);
    l.top = static_cast<float>(Hmin + dh);
    bool found = false;
    l.he = BisectRoot_He(static_cast<float>(Hmin + 0.00001f), static_cast<float>(Hmin + dh), dh, found);
    if (!found) {
      tell_error(10, "水位降落不稳定渗流计算中求上游坡出渗点高度时区间内无解！");
      return 0;
    }
  }
  return 1;
}

float CPorflowData_GongShi::FallLineY(const LeveeFallLine& l, float X) const {
  const double m1 = m_fShangYou_m, H1 = m_fShangYou_H, top = l.top, he = l.he;
  const double c = (top * top - he * he) / (2.0 * m1 * (H1 - he));
  const double y2 = top * top - 2.0 * c * (m1 * H1 - X);
  return static_cast<float>(std::sqrt(std::max(0.0, y2)));
}
