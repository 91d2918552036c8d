// The sublayer walk of the widening item: the loaded, the surcharge-preloading
// and the vacuum-preloading state of the active embankment at one abscissa.
//
// It differs from the soft-soil walk in which treated ground counts as a pile
// zone (both embankments' treatments decide, TreatmentMode), in stopping at the
// compression depth found at the new embankment's centre, and in taking the
// surcharge part as its share of the total stress, Δσs/(Δσ+Δσs), so that the
// surcharge's compression is measured on the curve above the loaded state. The
// new embankment's vacuum load acts on ground the old embankment has already
// compressed: its part is the share Δσv/(Δσold+Δσv) of the compression up to
// both stresses, with the item's own empirical coefficient.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "items/WideningData.h"
#include "settlement/AdditionalStress.h"
#include "settlement/LayerCompression.h"
#include "settlement/WideningSettlement.h"

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kLeast = 1e-7f;
constexpr float kLeastStep = 0.01f;
constexpr float kOnBottom = 0.001f;
constexpr int kMaxSublayers = 10000;
constexpr float kWaterWeight = 10.0f;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 255;

void WriteRatioLine(float dp, float p0, float limit, FILE* fp) {
  if (!fp) return;
  const float r = dp / std::max(p0, 0.0001f);
  char text[200];
  const char* form = r > limit / 100 ? "      最下面分层附加应力与自重应力之比 = %.3f%% >  %.3f%%\n"
                                     : "      最下面分层附加应力与自重应力之比 = %.3f%% <=  %.3f%%\n";
  std::snprintf(text, sizeof text, form, r * 100, limit);
  VarnothScript_Text(fp, text, r > limit / 100 ? kRed : kBlue, 1.0f);
}

// Stress of the active embankment's surcharge strips: the new embankment has
// its left strip as well as the crest one.
float SurchargeStress(CWideningData* d, int which, float z, float x) {
  const CComplexDamData& e = d->Embankment(which);
  const float q = e.m_fPreloadQ;
  float left = 0;
  for (int i = 0; i < std::clamp(e.m_nLeftSlopeCount, 0, kMaxSlopeSegments); ++i) left += e.m_aLeftSlope[i].dx;
  const float x0 = which ? d->m_fNewStartX : d->m_fLeftOffset;
  const float width = std::min(e.m_fPreloadWidth, e.m_fTopWidth);
  const float start = x0 + left + (e.m_fTopWidth - e.m_fPreloadWidth) / 2;
  float sum = 0;
  if (width > kTiny) sum += CAdditionalStress::UniformStripStress(q, width, z, x - start);
  if (which && d->m_fLeftPreloadWidth > kTiny)
    sum += CAdditionalStress::UniformStripStress(q, d->m_fLeftPreloadWidth, z, x - d->m_fLeftPreloadStart);
  return sum;
}

struct WalkResult {
  float final = 0, now = 0;
};

enum class State { kLoaded, kSurcharge, kVacuum };

// The additional stress of the old embankment, standing at its final height
// beside the new embankment's cut; 0 for the old embankment's own vacuum
// state. It is read with the old embankment's outline: the new outline of a
// copy cut before the new fill carries no load at all.
float OldEmbankmentStress(CWideningData* copy, float z, float x) {
  if (copy->m_nActivePart <= 0) return 0;
  const int part = copy->m_nActivePart, outline = copy->m_nOutlineMode;
  copy->m_nActivePart = copy->m_nOutlineMode = 0;
  const float s = ComputeAdditionalStress(copy, z, x);
  copy->m_nActivePart = part;
  copy->m_nOutlineMode = outline;
  return s;
}

// noConsolidation: every degree 1. The surcharge state is its share of the
// total stress; the vacuum state (drain zones and membrane of the active
// embankment) its share above the old embankment's stress, without pile zones.
WalkResult Walk(CWideningSettlementBase& calc, CWideningData* copy, float x, float t, FILE* fp, int noConsolidation,
                State state) {
  WalkResult out;
  CWideningData* item = calc.Item() ? calc.Item() : copy;
  const int which = copy->m_nActivePart > 0 ? 1 : 0;
  const bool surcharge = state == State::kSurcharge, vacuum = state == State::kVacuum;
  const bool loaded = state == State::kLoaded;
  CStressDiagram& diagram = calc.m_StressDiagram;
  const bool record = calc.m_bRecordDiagram != 0;
  if (record) {
    if (vacuum) diagram.FreeAll();
    else diagram.Clear();
  }
  CAdditionalStress stress;
  calc.m_fSumPrimary = calc.m_fSumSecondary = calc.m_fSumInstant = 0;
  if (fp && !copy->UsesFullLayerReport()) fprintf_stored(fp, "    主固结与次固结沉降：\n");

  const TreatmentZoneRec* zone = vacuum ? nullptr : copy->FindZoneAt(x);
  const bool rigid = calc.UsesRigidPileZone(copy, zone, 0.1f) != 0;
  float perMetre = 0;
  if (rigid) {
    const float L = zone ? zone->m_fLength : kTiny;
    float p0 = 0;
    copy->VerticalStressAt(p0, x);
    const float S = calc.PileZoneSettlement(copy, zone, p0, L, fp);
    if (L > kTiny) perMetre = S / L;
  }

  const bool pipe = zone && zone->m_nKind == kZoneRigidPile && !noConsolidation;
  const float placed = pipe ? calc.StagedLoadShare(x, t) : 1;

  const float step = std::max(copy->m_fSliceThick, kLeastStep);
  const float ms = copy->m_fSettleFactor;
  const float limit = copy->m_fStressRatio;
  const float depth = item->m_fCompressDepth;
  const int n = std::clamp(copy->m_nGroundLayerCount, 0, kMaxSoilLayers);
  float sumDpH = 0, sumDpHEs = 0, sumS = 0;
  bool stopped = false;
  float zTop = 0;
  for (int layer = 0; layer < n && !stopped; ++layer) {
    const float zBottom = zTop + copy->m_aGroundLayers[layer].m_fThick;
    if (fp) fprintf_stored(fp, "\n");
    float zLo = zTop;
    for (int i = 0; i < kMaxSublayers; ++i) {
      float zHi = zLo + step;
      bool last = false;
      if (std::fabs(zHi - zBottom) < kOnBottom) {
        last = true;
      } else if (zHi > zBottom) {
        zHi = zBottom;
        last = true;
      }
      const float h = zHi - zLo, m = zLo + h / 2;
      // dp: the state's own additional stress; dps: the stress it adds on top
      // (surcharge) or sits on (the old embankment under the new vacuum).
      float dp = 0, dps = 0;
      if (vacuum) {
        dp = stress.VacuumLoadStressAt(copy, m, x, which);
        dps = OldEmbankmentStress(copy, m, x);
      } else {
        dp = ComputeAdditionalStress(copy, m, x);
        if (surcharge) dps = SurchargeStress(copy, which, m, x);
      }
      float U = noConsolidation ? 1 : std::min(copy->ConsolidationDegreeAtDepth(x, -m), 1.0f);
      if (pipe && m < zone->m_fLength) U = placed;
      const float p0 = CWideningSettlementBase::EffectiveStressBelowGround(copy, x, m);
      const float p1 = p0 + dp + dps;

      float S = 0, Es = 0, value1 = 0, value2 = 0;
      int kind = 0;
      const bool pileLayer = loaded && calc.UsesPileZoneLayers(copy, zone, m);
      if (pileLayer) {
        float Esc = 0;
        S = calc.CompositeModulusSettlement(copy, layer, m, p0, p1, h, Esc);
        Es = Esc;
        value1 = value2 = Esc / 1000;
        kind = 1;
      } else {
        float e1 = 0, e2 = 0, Es1 = 0, Es2 = 0, av = 0;
        S = LayerCompression(copy, layer, p0, p1, h, e1, e2, Es1, Es2, av);
        if (surcharge) S *= dp + dps > kLeast ? dps / (dp + dps) : 0;
        else if (vacuum) S *= dp + dps > kLeast ? dp / (dp + dps) : 0;
        else S *= CompositeStressFactor(copy, x, zHi);
        Es = Es1;
        switch (copy->m_nSettleMethod) {
          case 0:
          case 1:
            value1 = e1, value2 = e2;
            break;
          case 2:
            value1 = copy->LayerTableValueAt(layer, p0), value2 = Es2 / 1000;
            break;
          default:
            value1 = e1, value2 = av * 1000;
            break;
        }
      }
      const bool inRigid = loaded && rigid && zone && m < zone->m_fLength;
      if (inRigid) S = h * perMetre;
      calc.WriteLayerTableHeader(copy, kind, fp);

      sumDpH += dp * h;
      sumDpHEs += dp * h / std::max(Es / 1000, kLeast);
      float S2final = 0;
      const float S2 = surcharge ? 0 : calc.SublayerSecondarySettlement(copy, layer, p0, h, S2final, t);
      sumS += S;
      float C = 0;
      if (U >= kTiny) C = copy->m_nSettleOption == 1 ? S * U * ms : S * (U + ms - 1);
      // With a coefficient below 1 the early part of the first form would be a
      // heave under the load; small positive parts are kept, since thin
      // sub-layers far from the load would otherwise lose all of theirs.
      if (C < 0) C = 0;
      out.final += S;
      out.now += C;

      if (fp) {
        float psi1 = 0, psi2 = 0;
        CSettlementCalc::EmpiricalCoefficients(Es / 1000, psi1, psi2);
        const int method = copy->m_nSettleMethod;
        if (inRigid)
          fprintf_stored(fp, "      %6.3f %6.3f %6.1f(------) %6.1f %6.1f(------) %8.4f %8.4f %8.4f\n", m, h, p0,
                         dp, p1, U, ms * S, C);
        else if (kind == 1 && method <= 2)
          fprintf_stored(fp,
                         "      %6.3f %6.3f %6.1f(------) %6.1f %6.1f(%6.3f) %8.4f %8.4f %8.4f %8.4f %8.4f %8.2f "
                         "%8.3f(%.3f)\n",
                         m, h, p0, dp, p1, Es / 1000, U, ms * S, C, S, sumS, Es / 1000, psi1, psi2);
        else if (kind == 1)
          fprintf_stored(fp, "      %6.3f %6.3f %6.1f(------) %6.1f %6.1f(%6.3f) %8.4f %8.4f %8.4f %8.4f\n", m, h,
                         p0, dp, p1, Es / 1000, U, S, C, S2);
        else if (method == 0 || method == 1)
          fprintf_stored(fp,
                         "      %6.3f %6.3f %6.1f(%6.4f) %6.1f %6.1f(%6.4f) %8.4f %8.4f %8.4f %8.4f %8.4f %8.4f "
                         "%8.3f(%.3f)\n",
                         m, h, p0, value1, dp, p1, value2, U, ms * S, C, S, sumS, Es / 1000, psi1, psi2);
        else
          fprintf_stored(fp, "      %6.3f %6.3f %6.1f(%6.3f) %6.1f %6.1f(%6.3f) %8.4f %8.4f %8.4f\n", m, h, p0,
                         value1, dp, p1, value2, U, ms * S, C);
      }
      if (record) {
        // The ground already settled at the end of vacuum preloading does not come back.
        float Sd = C, Ud = U;
        const size_t at = diagram.m_aList.size();
        if (loaded && copy->m_bVacuum && at < diagram.m_aList2.size() && diagram.m_aList2[at]->fValue5 > Sd) {
          Sd = diagram.m_aList2[at]->fValue5;
          Ud = std::min(diagram.m_aList2[at]->fDegree, 1.0f);
        }
        if (vacuum) diagram.AddSegment2(-m, p0, dp, Ud, Sd, S2);
        else diagram.AddSegment(-m, p0, dp + dps, Ud, Sd, S2);
      }

      // Without a compression depth the stress ratio ends the walk.
      const bool deep = depth > kTiny ? m > depth : dp / p0 < limit / 100;
      if (deep || (last && layer == n - 1)) WriteRatioLine(vacuum ? dp : dp + dps, p0, limit, fp);
      if (deep) {
        stopped = true;
        break;
      }
      if (last) break;
      zLo = zHi;
    }
    zTop = zBottom;
  }
  if (fp) {
    const float EsEq = sumDpH / std::max(sumDpHEs, kLeast);
    float psi1 = 0, psi2 = 0;
    CSettlementCalc::EmpiricalCoefficients(EsEq, psi1, psi2);
    fprintf_stored(fp,
                   "      压缩模量当量值 = %.3fMpa, 按地基规范GB50007-2002表5.3.5 的沉降计算经验系数 = "
                   "%.3f(%.3f)\n",
                   EsEq, psi1, psi2);
  }
  out.final *= ms;
  return out;
}

}  // namespace

int CWideningSettlementBase::UsesPileZoneLayers(CWideningData* item, const TreatmentZoneRec* zone, float depth) {
  if (!item || !zone) return 0;
  const int m = item->TreatmentMode(), k = item->m_nTreatedZoneMethod;
  if (m == 0 || (m == 1 && k != 1)) return 0;
  const bool column = zone->m_nKind == kZoneGranular || zone->m_nKind == kZoneCementSoil;
  if (!column || depth >= zone->m_fLength) return 0;
  return m == 1 || (m == 2 && zone->m_nKind == kZoneCementSoil) ? 1 : 0;
}

int CWideningSettlementBase::UsesRigidPileZone(CWideningData* item, const TreatmentZoneRec* zone, float depth) {
  if (!item || !zone || zone->m_nKind == 0 || zone->m_nKind == 6) return 0;
  const int m = item->TreatmentMode();
  const int k = zone->m_nKind == kZoneRigidPile ? 2 : item->m_nTreatedZoneMethod;
  if (!(m != 1 || k == 2) || zone->m_nKind == kZoneDrain || depth >= zone->m_fLength) return 0;
  return (m == 1 && k == 2) || (m == 2 && zone->m_nKind == kZoneRigidPile) ? 1 : 0;
}

float CWideningSettlementBase::PileZoneSettlement(CWideningData* item, const TreatmentZoneRec* zone, float p0, float L,
                                                  FILE* fp) {
  if (!item || !zone) return 0;
  const float Ep = zone->m_fPileModulus * 1000;
  const float m = item->ReplacementRatio(zone);
  const bool pipe = zone->m_nKind == kZoneRigidPile;
  float Es = 0, S = 0, E0 = 0;
  if (!pipe) {
    const float len = std::max(L, kTiny);
    float sum = 0, top = 0;
    for (int i = 0; i < std::clamp(item->m_nGroundLayerCount, 0, kMaxSoilLayers) && top < len; ++i) {
      const float bottom = std::min(top + item->m_aGroundLayers[i].m_fThick, len);
      if (bottom > top) sum += item->ModulusUnderLoadAt((top + bottom) / 2) * (bottom - top);
      top = bottom;
    }
    Es = sum / len * 1000;
    E0 = std::max(m * Ep + (1 - m) * Es, kLeast);
    S = p0 * L / (2 * E0);
  }
  if (fp) {
    const float ms = item->m_fSettleFactor;
    if (pipe)
      fprintf_stored(fp, "      刚性桩桩身范围内变形不考虑!\n");
    else if (item->UsesFullLayerReport())
      fprintf_stored(fp, "      桩身范围内的最终主固结沉降 S = %.3f*%.3f = %.3f(m):\n", ms, S, ms * S);
    else
      fprintf_stored(fp, "      桩身范围内的最终主固结沉降 S = %.3f(m):\n", S);
    fprintf_stored(fp, "      其中：\n");
    fprintf_stored(fp, "            桩顶荷载 = %.3f(kPa)   桩长 = %.3f(m)\n", p0, L);
    if (!pipe) {
      fprintf_stored(fp,
                     "            桩的变形模量Ep = %.3f(kPa) 桩长范围内地基土的平均变形模量Es = %.3f(kPa) 置换率m= "
                     "%.3f  \n",
                     Ep, Es, m);
      fprintf_stored(fp, "            E0 = m*Ep + (1-m)*Es = %.3f(kPa)\n", E0);
    }
    fprintf_stored(fp, "            后续计算假定：各小层最终主固结沉降 = S* 小层厚/桩长\n");
  }
  return S;
}

float CWideningSettlementBase::StagedLoadShare(float x, float t) {
  CWideningData* item = Item();
  if (!item) return 1;
  // The stage passes leave the selectors at the new embankment.
  const int part = item->m_nActivePart, outline = item->m_nOutlineMode;
  const float share = item->StageLoadRatio(x, t);
  item->m_nActivePart = part;
  item->m_nOutlineMode = outline;
  return std::clamp(share, 0.0f, 1.0f);
}

float CWideningSettlementBase::EffectiveStressBelowGround(CWideningData* d, float x, float depth) {
  const float level = d->GroundElevationAt(x, 1) - depth;
  float u = -d->m_fWaterDepth - level;
  // Water standing over a dam's ground loads the soil and its pores alike:
  // the head is counted from the ground.
  if (d->m_nEmbankmentType >= 2 && d->m_fWaterDepth < 0) u = std::min(u, depth);
  u = std::max(u, 0.0f);
  return std::max(d->SelfWeightStressAt(x, -level) - kWaterWeight * u, kTiny);
}

int CWideningSettlementBase::SettlementByLayers(CWideningData* copy, float x, float& final, float& now, float t,
                                                FILE* fp, int noConsolidation) {
  final = now = 0;
  if (!copy) return 0;
  const int part = copy->m_nActivePart;
  if (noConsolidation || copy->m_nStageReport) copy->m_nActivePart = 2;
  const WalkResult r = Walk(*this, copy, x, t, fp, noConsolidation, State::kLoaded);
  copy->m_nActivePart = part;
  final = r.final;
  now = r.now;
  return 1;
}

int CWideningSettlementBase::SurchargeSettlementByLayers(CWideningData* copy, float x, float& now, float& final,
                                                         float t, FILE* fp) {
  now = final = 0;
  if (!copy) return 0;
  const int which = copy->m_nActivePart > 0 ? 1 : 0;
  if (!copy->Embankment(which).m_bSurchargePreload) return 0;
  const int recording = m_bRecordDiagram;
  m_bRecordDiagram = 0;
  const WalkResult r = Walk(*this, copy, x, t, fp, 0, State::kSurcharge);
  m_bRecordDiagram = recording;
  now = r.now;
  final = r.final;
  return 1;
}

int CWideningSettlementBase::VacuumSettlementByLayers(CWideningData* copy, float x, float& now, float& final, float t,
                                                      FILE* fp, int flag) {
  now = final = 0;
  if (!copy) return 0;
  const int which = copy->m_nActivePart > 0 ? 1 : 0;
  if (!copy->Embankment(which).m_bVacuum) return 0;
  // The active part stays: it names the embankment whose membrane loads.
  const WalkResult r = Walk(*this, copy, x, t, fp, flag, State::kVacuum);
  now = r.now;
  final = r.final;
  return 1;
}
