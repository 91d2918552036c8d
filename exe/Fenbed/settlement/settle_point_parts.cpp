// The parts of a point settlement: instant settlement (railway Cd, highway F),
// secondary compression, the composite modulus of column zones and the
// compression of the pile-reinforced ground.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "settlement/SettlementCalc.h"

namespace settle_point {
// Fill load added between fill height 0 and the item's own height (kPa); settle_point.cpp.
float LoadIncrease(CSoftSoilData* item);
}  // namespace settle_point

namespace {

constexpr float kMonth = 2592000.0f;  // s, a 30-day month
constexpr float kTiny = 0.00001f;
constexpr float kLeast = 1e-7f;

float GroundDepth(const CSoftSoilData* item) {
  float H = 0;
  for (int i = 0; i < std::clamp(item->m_nGroundLayerCount, 0, kMaxSoilLayers); i++)
    H += item->m_aGroundLayers[i].m_fThick;
  return H;
}

// Half the sum of base and crest width: the width of the equivalent strip.
float StripWidth(CSoftSoilData* item) { return (item->BaseWidth() + item->m_fTopWidth) / 2; }

// Pile modulus (kPa) and replacement ratio of the active pile block, or of the
// current zone's own piles for a widening item.
void PileValues(const CSettlementCalc& calc, CSoftSoilData* copy, float& Ep, float& m) {
  Ep = copy->m_fPileModulus * 1000;
  m = copy->ActiveReplacementRatio();
  if (copy->IsWidening() && calc.m_pCurrentZone) {
    Ep = calc.m_pCurrentZone->m_fPileModulus * 1000;
    m = copy->ReplacementRatio(calc.m_pCurrentZone);
  }
}

// The rigid piles the shaft formula of dam items reads: the current zone's
// when it is a rigid-pile zone, else the block's first.
const RigidPileZoneRec& RigidZone(const CSettlementCalc& calc, CSoftSoilData* copy) {
  if (calc.m_pCurrentZone && calc.m_pCurrentZone->m_nKind == kZoneRigidPile)
    return *static_cast<const RigidPileZoneRec*>(calc.m_pCurrentZone);
  return copy->m_aRigidZones[0];
}

}  // namespace

float CSettlementCalc::InstantSettlement(CSoftSoilData* copy, float& finalSd, FILE* fp, int vacuum) {
  finalSd = 0;
  if (copy->UsesFullLayerReport()) return 0;
  if (fp) fprintf_stored(fp, "    瞬时沉降:\n");
  CSoftSoilData* main = m_pItem ? m_pItem : copy;
  const float q = settle_point::LoadIncrease(main);
  const float B = StripWidth(copy);
  const float E = copy->m_fImmediateE * 1000;
  float Sd = 0;
  if (copy->m_nImmediateMethod == 1) {
    const float F = InstantFactorFOfItem(copy);
    Sd = F * q * B / E;
    if (fp)
      fprintf_stored(fp, "       F = %.3f  E = %.3f(kPa)  B = %.3f(m) P = %.3f(kPa)  Sd = %.5f(m)\n", F, E, B, q, Sd);
  } else {
    const float mu = copy->m_fImmediatePoisson;
    const float Cd = InstantFactorCd(copy);
    Sd = (1 - mu * mu) / E * Cd * q * B;
    if (fp)
      fprintf_stored(fp, "       μ = %.3f  E = %.3f(kPa)  B = %.3f(m) Cd = %.3f q=%.3f(kPa) Sd = %.5f(m)\n", mu, E, B,
                     Cd, q, Sd);
  }
  finalSd = Sd;

  float p = 0;
  if (vacuum) {
    p = copy->m_Vacuum.m_fPressure;
    if (copy->m_Vacuum.m_bSurcharge) p += copy->m_Vacuum.m_fSurchargeQ;
  } else {
    p = settle_point::LoadIncrease(copy);
  }
  float ratio = q > kLeast ? p / q : 0;
  if (!(ratio > 0)) ratio = 0;
  ratio = std::min(ratio, 1.0f);
  const float now = Sd * ratio;
  if (fp) {
    fprintf_stored(fp, "       考虑逐级加荷修正，当时的荷载值 = %.3f(kPa), 当时瞬时沉降 = %.5f(m)\n", p, now);
    fprintf_stored(fp, "\n");
  }
  return now;
}

float CSettlementCalc::InstantFactorCd(CSoftSoilData* copy) {
  static const float kHB[] = {0, 0.1f, 0.25f, 1.0f, 1.5f, 2.5f, 3.5f, 5.0f};
  static const float kCd[] = {0, 0.09f, 0.23f, 0.83f, 1.08f, 1.4f, 1.6f, 1.83f};
  const float B = std::max(StripWidth(copy), kLeast);
  return liner_inter(kHB, kCd, 8, GroundDepth(copy) / B);
}

float CSettlementCalc::InstantFactorFOfItem(CSoftSoilData* copy) {
  float F = 0;
  InstantFactorF(GroundDepth(copy), copy->SlopeWidth(), copy->m_fTopWidth / 2, copy->m_fImmediatePoisson, F);
  return F;
}

int CSettlementCalc::InstantFactorF(float H, float a, float c, float mu, float& F) {
  // F over H/b' (0 ... 6.0 in steps of 0.4) for mu 0.5 at c/b' = 0, 0.1, 0.3,
  // 0.5, 0.7 and for mu 0.45, 0.4, 0.35 at any c/b'.
  static const float kCurves[8][16] = {
      {0, 0.1f, 0.23f, 0.39f, 0.51f, 0.65f, 0.77f, 0.88f, 0.99f, 1.09f, 1.16f, 1.25f, 1.32f, 1.4f, 1.45f, 1.5f},
      {0.001f, 0.101f, 0.24f, 0.41f, 0.55f, 0.69f, 0.81f, 0.93f, 1.04f, 1.15f, 1.23f, 1.31f, 1.39f, 1.45f, 1.51f,
       1.55f},
      {0.002f, 0.102f, 0.25f, 0.45f, 0.59f, 0.72f, 0.84f, 0.97f, 1.09f, 1.19f, 1.28f, 1.35f, 1.42f, 1.5f, 1.55f,
       1.61f},
      {0.003f, 0.103f, 0.251f, 0.451f, 0.591f, 0.75f, 0.89f, 1.0f, 1.11f, 1.22f, 1.31f, 1.4f, 1.48f, 1.55f, 1.62f,
       1.68f},
      {0.004f, 0.104f, 0.252f, 0.452f, 0.61f, 0.78f, 0.91f, 1.03f, 1.15f, 1.28f, 1.37f, 1.45f, 1.52f, 1.61f, 1.68f,
       1.75f},
      {0.005f, 0.12f, 0.3f, 0.5f, 0.7f, 0.88f, 1.02f, 1.16f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.79f, 1.86f, 1.91f},
      {0.006f, 0.13f, 0.35f, 0.56f, 0.76f, 0.95f, 1.13f, 1.39f, 1.4f, 1.54f, 1.65f, 1.76f, 1.85f, 1.94f, 2.02f, 2.1f},
      {0.007f, 0.15f, 0.41f, 0.65f, 0.86f, 1.08f, 1.24f, 1.4f, 1.55f, 1.7f, 1.8f, 1.92f, 2.02f, 2.1f, 2.18f, 2.23f},
  };
  float r1s[16];
  for (int i = 0; i < 16; i++) r1s[i] = 0.4f * static_cast<float>(i);
  const float b = std::max(a / 2 + c, kLeast);
  const float r1 = H / b, r2 = c / b;
  float at[8];
  for (int k = 0; k < 8; k++) at[k] = liner_inter(r1s, kCurves[k], 16, r1);
  static const float kR2[] = {0, 0.1f, 0.3f, 0.5f, 0.7f};
  const float F05 = liner_inter(kR2, at, 5, r2);
  if (mu == 0.5f) {
    F = F05;
  } else {
    static const float kMu[] = {0.35f, 0.4f, 0.45f, 0.5f};
    const float byMu[] = {at[7], at[6], at[5], F05};
    F = liner_inter(kMu, byMu, 4, mu);
  }
  return 1;
}

float CSettlementCalc::SublayerSecondarySettlement(CSoftSoilData* copy, int k, float p0, float h, float& finalSs,
                                                   float t) {
  if (copy->UsesFullLayerReport() || k < 0 || k >= kMaxSoilLayers) return 0;
  const CFenbedTuCeng& layer = copy->m_aGroundLayers[k];
  const float Ca = layer.m_Sample.m_fCa;
  const float t1 = std::max(layer.m_fPrimaryEnd * kMonth, kTiny);
  const float T = static_cast<float>(copy->m_nRefPeriod) * kMonth;
  t = std::min(t, T);
  const float Ss = t > t1 ? Ca / (1 + copy->VoidRatioAt(k, p0)) * std::log10(t / t1) * h : 0;
  const float q = settle_point::LoadIncrease(m_pItem ? m_pItem : copy);
  finalSs = T > t1 ? h * Ca / (1 + copy->VoidRatioAt(k, q)) * std::log10(T / t1) : 0;
  return Ss;
}

float CSettlementCalc::CompositeModulusSettlement(CSoftSoilData* copy, int, float z, float p0, float p1, float h,
                                                  float& Esc) {
  float Ep = 0, m = 0;
  PileValues(*this, copy, Ep, m);
  const float Es = copy->LayerModulusAtDepth(z, p0, p1) * 1000;
  Esc = std::max(m * Ep + (1 - m) * Es, kLeast);
  return h * (p1 - p0) / Esc;
}

int CSettlementCalc::UsesCompositeModulus(CSoftSoilData* copy, float z) {
  if (copy->m_nTreatedZoneMethod != 1) return 0;
  float L = 0;
  if (copy->m_bGranular) L = copy->m_aGranularZones[0].m_fLength;
  if (copy->m_bCementSoil) L = copy->m_aCementZones[0].m_fLength;
  return L > z ? 1 : 0;
}

int CSettlementCalc::IsInPileShaft(CSoftSoilData* copy, float z) {
  const bool piles = copy->m_bRigidPiles || copy->m_nTreatedZoneMethod == 2;
  return piles && !copy->m_bDrains && copy->MaxZoneLength() > z ? 1 : 0;
}

float CSettlementCalc::PileShaftSettlement(CSoftSoilData* copy, float P, float L, FILE* fp) {
  L = std::max(L, kTiny);
  float Ep = 0, m = 0;
  PileValues(*this, copy, Ep, m);

  // Mean modulus of the ground over the pile length, by layer thickness.
  float sum = 0, length = 0, top = 0;
  for (int i = 0; i < std::clamp(copy->m_nGroundLayerCount, 0, kMaxSoilLayers) && top < L; i++) {
    const float bottom = std::min(top + copy->m_aGroundLayers[i].m_fThick, L);
    if (bottom > top) {
      sum += copy->ModulusUnderLoadAt((top + bottom) / 2) * (bottom - top);
      length += bottom - top;
    }
    top = bottom;
  }
  const float Es = (length > 0 ? sum / length : 0) * 1000;

  const bool rigid = copy->m_bRigidPiles != 0;
  const bool dam = copy->IsDam() != 0;
  float E0 = 0, S = 0;
  if (rigid) {
    E0 = std::max(m * Ep, kLeast);
    if (dam) {
      const RigidPileZoneRec& zone = RigidZone(*this, copy);
      const float d = zone.m_fDiameter, wall = zone.m_fWallThick / 1000;
      const float ring = 4 * d * wall - 4 * wall * wall;
      S = d * d / ring * L * (P * zone.m_fValue4) / E0;
    }
  } else {
    E0 = std::max(m * Ep + (1 - m) * Es, kLeast);
    S = L * P / (2 * E0);
  }

  if (fp) {
    const float ms = copy->m_fSettleFactor;
    fprintf_stored(fp, "\n");
    if (rigid && !dam)
      fprintf_stored(fp, "      刚性桩桩身范围内不考虑其沉降变形!\n");
    else if (copy->UsesFullLayerReport())
      fprintf_stored(fp, "      桩身范围内的最终主固结沉降 S = %.3f*%.3f = %.3f(m):\n", ms, S, ms * S);
    else
      fprintf_stored(fp, "      桩身范围内的最终主固结沉降 S = %.3f(m):\n", S);
    fprintf_stored(fp, "      其中：\n");
    fprintf_stored(fp, "            桩顶荷载 = %.3f(kPa)   桩长 = %.3f(m)\n", P, L);
    if (rigid && dam) {
      fprintf_stored(fp, "            桩的变形模量Ep = %.3f(kPa) 桩长范围内地基土的平均变形模量Es = %.3f(kPa) 置换率m= %.3f  \n",
                     Ep, Es, m);
      fprintf_stored(fp, "            E0 = m*Ep = %.3f(kPa)\n", E0);
    } else if (!rigid) {
      fprintf_stored(fp, "            桩的变形模量Ep = %.3f(kPa)   = %.3f(kPa) 置换率m= %.3f  \n", Ep, Es, m);
      fprintf_stored(fp, "            E0 = m*Ep + (1-m)*Es = %.3f(kPa)\n", E0);
    }
    fprintf_stored(fp, "            后续计算假定：各小层最终主固结沉降 = S* 小层厚/桩长\n");
    fprintf_stored(fp, "\n");
  }
  return S;
}
