#include <cmath>

#include "items/SoftSoilData.h"
#include "settlement/LayerCompression.h"

namespace {

constexpr float kLeast = 1e-7f;        // least ratio, divisor and modulus
constexpr float kLeastP = 0.00001f;    // least pressure under a logarithm, kPa
constexpr float kOnPc = 0.00001f;      // margin of the preconsolidation tests, kPa

float AtLeast(float v) { return v < kLeast ? kLeast : v; }

// e-lgp with the preconsolidation pressure pc, rebound index Cs and the
// over-consolidation judgement factor f of the layer.
float ElgpCompression(CSoftSoilData* item, int k, float p1, float p2, float h, float e1, float e2) {
  if (p1 < kLeastP) p1 = kLeastP;
  if (p2 < kLeastP) p2 = kLeastP;
  float D = std::log10(p2) - std::log10(p1);
  if (std::fabs(D) < kLeast) D = kLeast;
  float Cc = (e1 - e2) / D;
  if (item->m_bCcColumn) Cc = item->m_aGroundLayers[k].m_Sample.m_fCc;
  float pc = 0, Cs = 0, f = 0;
  item->GetLayerValues(k, pc, Cs, f);
  const float kh = h / AtLeast(1 + e1);
  if (p1 <= pc * f - kOnPc) {
    if (p2 <= pc - kOnPc) return kh * Cs * std::log10(AtLeast(p2 / AtLeast(p1)));
    return kh * (Cs * std::log10(AtLeast(pc / AtLeast(p1))) + Cc * std::log10(AtLeast(p2 / AtLeast(pc))));
  }
  return kh * Cc * std::log10(AtLeast(p2 / AtLeast(pc)));
}

}  // namespace

float LayerCompression(CSoftSoilData* item, int k, float p1, float p2, float h, float& e1, float& e2, float& Es,
                       float& Es2, float& av) {
  const float dp = p2 - p1;
  Es = Es2 = 1000 * item->LayerModulusAt(k, p1, p2);  // MPa -> kPa
  switch (item->m_nSettleMethod) {
    case 0:
      e1 = item->VoidRatioAt(k, p1);
      e2 = item->VoidRatioAt(k, p2);
      return (e1 - e2) * h / (1 + e1);
    case 1:
      e1 = item->VoidRatioAt(k, p1);
      e2 = item->VoidRatioAt(k, p2);
      return ElgpCompression(item, k, p1, p2, h, e1, e2);
    case 2:
      Es = 1000 * item->LayerModulusAt(k, p1, p2);
      if (Es < kLeast) Es = kLeast;
      return dp * h / Es;
    default:
      av = 0.001f * item->LayerTableValueAt(k, p2);  // 1/MPa -> 1/kPa
      e1 = item->VoidRatioAt(k, p1);
      return dp * h * av / (1 + e1);
  }
}

float CompositeStressFactor(CSoftSoilData* item, float x, float z) {
  const TreatmentZoneRec* zone = item->FindZoneAt(x);
  if (!zone) return 1;
  if (zone->m_nKind == kZoneRigidPile) return z < zone->m_fLength ? 0.0f : 1.0f;
  if (zone->m_nKind != kZoneGranular && zone->m_nKind != kZoneCementSoil) return 1;
  float x1 = 0, x2 = 0, h = 0;
  item->GetZoneExtent(zone, x1, x2, h);
  if (z >= zone->m_fLength || x < x1 || x > x2) return 1;
  const float m = item->ReplacementRatio(zone);
  return 1 / ((zone->m_fStressRatio - 1) * m + 1);
}
