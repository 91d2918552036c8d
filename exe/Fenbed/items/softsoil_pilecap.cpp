// Pile-supported embankment: the average unit weight of the fill and the load
// that reaches one pile cap, with or without a soil arch between the caps
// (formulas 5.8.8-1 and 5.8.8-3 of the code, quoted in the report).
//
// Lengths m, unit weights kN/m3, stresses kPa, loads kN. The cap width b of a
// rigid-pile zone is its m_fValue8.
#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "settlement/AdditionalStress.h"

namespace {

constexpr float kTol = 0.01f;        // residual accepted as balanced; step off the singular factors
constexpr int kMaxBisections = 500;
// The bracket is widened upwards at most this often; a residual that keeps
// its sign up to there has no root worth the name.
constexpr int kMaxWidenings = 30;
constexpr float kLeastFactor = 1.0f;  // no arch: the caps carry their own column only
constexpr float kLeastArea = 0.00001f;

const RigidPileZoneRec& Zone(const CSoftSoilData& d, int zone) {
  return d.m_aRigidZones[std::clamp(zone, 0, kMaxTreatmentZones - 1)];
}

// The equation is singular at 1 (the trivial root) and at 1.5 (m's pole).
float OffSingular(float v) {
  if (std::fabs(v - 1.0f) < kTol || std::fabs(v - 1.5f) < kTol) v += kTol;
  return v;
}

// The fill values the equalisation overwrites.
struct FillWeights {
  explicit FillWeights(CSoftSoilData& d)
      : item(d),
        layers(std::clamp(d.m_nEmbLayerCount, 0, kMaxSoilLayers)),
        cushion(d.m_fCushionGamma),
        berm(d.m_fBermGamma),
        flyAsh(d.m_fFlyAshGamma),
        foam(d.m_FoamLayer.m_fGama) {
    for (int i = 0; i < layers; i++) gama[i] = d.m_aEmbLayers[i].m_Sample.m_fGama;
  }
  ~FillWeights() {
    for (int i = 0; i < layers; i++) item.m_aEmbLayers[i].m_Sample.m_fGama = gama[i];
    item.m_fCushionGamma = cushion;
    item.m_fBermGamma = berm;
    item.m_fFlyAshGamma = flyAsh;
    item.m_FoamLayer.m_fGama = foam;
  }
  FillWeights(const FillWeights&) = delete;
  FillWeights& operator=(const FillWeights&) = delete;

  CSoftSoilData& item;
  int layers;
  float gama[kMaxSoilLayers] = {};
  float cushion, berm, flyAsh, foam;
};

}  // namespace

float CSoftSoilData::AverageFillUnitWeight(int whole) {
  auto* widening = IsWidening() ? dynamic_cast<CWideningData*>(this) : nullptr;
  // Geofoam: the resultant of the stack's layers, a widening item's stacks
  // over both widened sides.
  if (m_bEps) return EpsStackLoad(0, 0, nullptr, 0) + (widening ? EpsStackLoad(0, 0, &m_aLoads2, 0) : 0.0f);
  FillWeights saved(*this);
  if (!widening) {
    CAdditionalStress stress;
    stress.EqualiseFillUnitWeights(this);
    return m_fCushionGamma;  // every fill material now holds the average
  }
  // A widening item's piles stand under the new fill: its unit weight is the
  // widened section's load less the old embankment's, over the difference of
  // their areas. The old embankment alone is asked for only while it is the
  // one being calculated.
  const int outline = m_nOutlineMode;
  widening->m_nActivePart = 2;
  float A1 = 0, B1 = 0, A0 = 0, B0 = 0;
  m_nOutlineMode = 1;
  widening->m_bOldOnly = 0;
  IntegrateStressDiagrams(this, A1, B1);
  m_nOutlineMode = 0;
  widening->m_bOldOnly = 1;
  IntegrateStressDiagrams(this, A0, B0);
  // The embankment being calculated is given back; the stresses stay those
  // of the whole widened section, each calculation setting its own.
  m_nOutlineMode = outline;
  widening->m_nActivePart = 2;
  widening->m_bOldOnly = 0;
  if (whole == 0 && outline == 0) return A0 / std::max(B0, kLeastArea);
  float dA = A1 - A0;
  if (dA < kLeastArea) dA = 0;
  return dA / std::max(B1 - B0, kLeastArea);
}

float CSoftSoilData::PileCapLoad(float gamma, int zone, CRTF* report) {
  const RigidPileZoneRec& z = Zone(*this, zone);
  const float S = z.m_fSpacing, b = z.m_fValue8, H = m_fEmbHeight;
  if (report) {
    report->InsertText("路堤土面积加权平均容重为%.3f。\n", gamma);
    report->InsertText("因为路堤高度H=%.3f,桩间距S=%.3f, 桩帽宽度b=%.3f。\n", H, S, b);
  }
  float aKp = kLeastFactor;
  if (H - 1.4f * (S - b) >= 0.001f) {
    // Only an arch needs the factor; without one the search would only report its absence.
    aKp = SolveArchingFactor(gamma, 1, 20, zone);
    if (aKp < kLeastFactor) {
      // No factor balances the cell: the cap is taken to carry the whole fill of its cell.
      const float Fcap = gamma * H * S * S;
      if (report) {
        report->InsertText("因为H>1.4(S-b),则可以生成土拱，但在α*Kp≥1的范围内公式5.8.8-3无解。\n");
        report->InsertText("桩顶荷载按一个桩间距范围内的全部路堤荷载计算，Fcap = γHS² = %.3f。\n", Fcap);
      }
      return Fcap;
    }
    if (report) report->InsertText("因为H>1.4(S-b),则可以生成土拱，α*Kp = %.3f。\n", aKp);
  } else if (report) {
    report->InsertText("因为H<1.4(S-b)，则不能生成土拱，α*Kp = 1.0。\n");
  }
  const float Fcap = PileCapLoadEquation(gamma, aKp, zone, 0, report);
  if (report) report->InsertText("将α*Kp代入公式5.8.8-1，桩顶荷载Fcap = %.3f。\n", Fcap);
  return Fcap;
}

float CSoftSoilData::PileCapLoadEquation(float gamma, float aKp, int zone, int residualOnly, CRTF* report) {
  const RigidPileZoneRec& z = Zone(*this, zone);
  const float S = z.m_fSpacing, b = z.m_fValue8, H = m_fEmbHeight, K = aKp;
  float delta = S > 0.001f ? b / S : 0;
  if (delta - 1 > -0.001f) {
    tell_error1(6, "桩帽宽度大于或等于桩间距, 将桩帽宽度赋为间距的0.5倍!");
    delta = 0.5f;
  }
  const float m = std::fabs(2 * K - 3) > 0.001f ? (K - 1) / (2 * K - 3) : 0;
  const float sigma = gamma * 1.414f * (S - b) * m +
                      gamma * std::max(std::pow(1 - delta, 2 * K - 2), 0.001f) * (H - 1.414f * S * m);
  float A = std::pow(1 - delta, 1 - K) - (1 - delta) * (1 + K * delta);
  if (std::fabs(K + 1) > 0.001f) A = A * 2 * K * S * S * sigma / (K + 1);
  const float R = gamma * H * S * S - (S * S - b * b) * sigma - A;
  if (residualOnly == 1) return R;
  tell_error1(6, "待定系数α*Kp为%f", K);
  tell_error1(6, "桩顶荷载为%f", A);
  tell_error1(6, "桩间土应力为%f", sigma);
  tell_error1(6, "公式5.8.8-3，左边减右边得到%f", R);
  if (report) report->InsertText("路堤填料重度γ=%.3fkN/m3, 桩间土上的应力σcu=%.3fkPa。", gamma, sigma);
  return A;
}

float CSoftSoilData::SolveArchingFactor(float gamma, float low, float high, int zone) {
  // Below 1 there is no arch: the search keeps to factors of 1 and more.
  low = OffSingular(std::max(low, kLeastFactor));
  high = OffSingular(std::max(high, low + kTol));
  auto R = [&](float K) { return PileCapLoadEquation(gamma, K, zone, 1, nullptr); };
  int bisections = 0, widenings = 0;
  for (;;) {
    const float rl = R(low), rh = R(high);
    if (!std::isfinite(rl) || !std::isfinite(rh)) break;
    if (std::fabs(rl) < kTol) return low;
    if (std::fabs(rh) < kTol) return high;
    if ((rl > kTol && rh > kTol) || (rl < -kTol && rh < -kTol)) {
      if (++widenings > kMaxWidenings) break;
      low = OffSingular(std::max(low - 1, kLeastFactor));
      high = OffSingular(high + 1);
      continue;
    }
    bisections++;
    const float mid = OffSingular((low + high) / 2);
    if (rl * R(mid) > 0) low = mid;
    else high = mid;
    if (bisections >= kMaxBisections) {
      tell_error1(6, "迭代次数为%d", kMaxBisections);
      return low;
    }
  }
  tell_error1(200, "在α*Kp≥1的范围内公式5.8.8-3无解，不能形成土拱!");
  return 0;
}
