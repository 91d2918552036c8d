// Settlement of the ground under one abscissa: the sublayer loop shared by the
// ordinary and the vacuum-preloading table, the compression-depth stop and the
// layer table of the calculation book.
//
// Depths z are positive downwards from the ground surface; the stress diagram
// stores them as elevations (-z). Stresses kPa, moduli kPa inside formulas and
// MPa in the book, times seconds.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "items/SoftSoilData.h"
#include "settlement/AdditionalStress.h"
#include "settlement/LayerCompression.h"
#include "settlement/SettlementCalc.h"

namespace settle_point {
// Fill load added between fill height 0 and the item's own height (kPa).
float LoadIncrease(CSoftSoilData* item);
}  // namespace settle_point

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kLeast = 1e-7f;
constexpr float kLeastStep = 0.01f;   // m; thinner sublayers are not asked for
constexpr float kOnBottom = 0.001f;   // a sublayer ending this close to the layer bottom ends there
constexpr int kMaxSublayers = 10000;  // per layer
constexpr float kWaterWeight = 10.0f;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 255;

// Every additional stress of the table is taken at its full value.
float StressCoefficient(CSoftSoilData*, float) { return 1.0f; }

int LayerCount(const CSoftSoilData* item) { return std::clamp(item->m_nGroundLayerCount, 0, kMaxSoilLayers); }

// What one sublayer contributes, kept for its row of the table.
struct Sublayer {
  float zLo = 0, zHi = 0, h = 0, z = 0;
  float p0 = 0, dp = 0, U = 0;
  float Sc = 0, S = 0, Ss = 0, SsFinal = 0;
  float value1 = 0, value2 = 0;  // the two bracketed values of the row
  float Es = 0;                  // kPa
  int kind = 0;                  // layer-table kind: 0 by the compression method, 1 composite modulus
  bool inShaft = false;
};

void WriteRow(CSoftSoilData* copy, const Sublayer& s, float ms, float sumSc, float psi1, float psi2, bool vacuum,
              FILE* fp) {
  if (!fp) return;
  const int empirical = vacuum || copy->UsesFullLayerReport();
  const int method = copy->m_nSettleMethod;
  const float EsMPa = s.Es / 1000;
  if (empirical) {
    if (s.inShaft && !vacuum) {
      fprintf_stored(fp, "      %6.3f %6.3f %6.1f(------) %6.1f %6.1f(------) %8.4f %8.4f %8.4f\n", s.zHi, s.h, s.p0,
                     s.dp, s.p0 + s.dp, s.U, ms * s.Sc, s.S);
    } else if (s.kind == 1 && !vacuum) {
      fprintf_stored(fp,
                     "      %6.3f %6.3f %6.1f(------) %6.1f %6.1f(%6.3f) %8.4f %8.4f %8.4f %8.4f %8.4f %8.2f "
                     "%8.3f(%.3f)\n",
                     s.zHi, s.h, s.p0, s.dp, s.p0 + s.dp, s.value2, s.U, ms * s.Sc, s.S, s.Sc, sumSc, EsMPa, psi1,
                     psi2);
    } else if (method == 0 || method == 1) {
      fprintf_stored(fp,
                     "      %6.3f %6.3f %6.1f(%6.3f) %6.1f %6.1f(%6.3f) %8.4f %8.4f %8.4f %8.4f %8.4f %8.2f "
                     "%8.3f(%.3f)\n",
                     s.zHi, s.h, s.p0, s.value1, s.dp, s.p0 + s.dp, s.value2, s.U, ms * s.Sc, s.S, s.Sc, sumSc, EsMPa,
                     psi1, psi2);
    } else {
      fprintf_stored(fp, "      %6.3f %6.3f %6.1f(%6.3f) %6.1f %6.1f(%6.3f) %8.4f %8.4f %8.4f\n", s.zHi, s.h, s.p0,
                     s.value1, s.dp, s.p0 + s.dp, s.value2, s.U, ms * s.Sc, s.S);
    }
    return;
  }
  if (s.inShaft && !vacuum) {
    fprintf_stored(fp, "      %6.3f %6.3f %6.1f(------) %6.1f %6.1f(------) %8.4f   %8.4f   %8.4f   %8.4f\n", s.zHi,
                   s.h, s.p0, s.dp, s.p0 + s.dp, s.U, s.Sc, s.S, s.Ss);
  } else if (s.kind == 1 && !vacuum) {
    fprintf_stored(fp, "      %6.3f %6.3f %6.1f(%6.3f) %6.1f %6.1f(%6.3f) %8.4f %8.4f %8.4f %8.4f\n", s.zHi, s.h,
                   s.p0, s.value1, s.dp, s.p0 + s.dp, s.value2, s.U, s.Sc, s.S, s.Ss);
  } else {
    fprintf_stored(fp, "      %6.3f %6.3f %6.1f(%6.3f) %6.1f %6.1f(%6.3f) %8.4f   %8.4f   %8.4f   %8.4f\n", s.zHi,
                   s.h, s.p0, s.value1, s.dp, s.p0 + s.dp, s.value2, s.U, s.Sc, s.S, s.Ss);
  }
}

// The closing line of the table: the ratio of additional to self-weight
// stress of the last sublayer against the compression-depth ratio.
void WriteClosingLine(float dp, float p0, float ratio, FILE* fp) {
  if (!fp) return;
  const float r = dp / std::max(p0, 0.0001f);
  char text[200];
  if (r > ratio / 100)
    std::snprintf(text, sizeof text, "      最下面分层附加应力与自重应力之比 = %.3f%% >  %.3f%%\n", r * 100, ratio);
  else
    std::snprintf(text, sizeof text, "      最下面分层附加应力与自重应力之比 = %.3f%% <=  %.3f%%\n", r * 100, ratio);
  VarnothScript_Text(fp, text, r > ratio / 100 ? kRed : kBlue, 1.0f);
}

// The point settlement, ordinary (vacuum false) or under vacuum preloading.
int PointSettlement(CSettlementCalc& calc, CSoftSoilData* copy, float x, float& now, float& final, float t, FILE* fp,
                    bool vacuum) {
  CStressDiagram& diagram = calc.m_StressDiagram;
  if (vacuum) diagram.FreeAll();
  else diagram.Clear();
  calc.m_fSumPrimary = calc.m_fSumSecondary = calc.m_fSumInstant = 0;
  CSoftSoilData* main = calc.m_pItem ? calc.m_pItem : copy;

  const int empirical = vacuum || copy->UsesFullLayerReport() ? 1 : 0;
  const int formula = copy->UsesFullLayerReport() ? 0 : 1;  // instant settlement and the formula's sums
  float SdFinal = 0, SdNow = 0;
  if (formula) {
    SdNow = calc.InstantSettlement(copy, SdFinal, fp, vacuum ? 1 : 0);
    calc.m_fSumInstant = SdNow;
    if (fp) fprintf_stored(fp, "    主固结与次固结沉降：\n");
  }
  now = 0;
  final = 0;

  const float step = std::max(copy->m_fSliceThick, kLeastStep);
  const float k = StressCoefficient(copy, x);
  const float ms = vacuum ? copy->m_Vacuum.m_fSettleFactor : copy->m_fSettleFactor;
  const float ratio = copy->m_fStressRatio;

  // Inside the pile shaft the compression of the reinforced ground is spread
  // evenly over the pile length.
  const TreatmentZoneRec* zone = vacuum ? nullptr : copy->FindZoneAt(x);
  float sL = 1;
  if (zone && calc.IsInPileShaft(copy, 0.1f)) {
    const float L = std::max(zone->m_fLength, kTiny);
    const float P = k * ComputeAdditionalStress(copy, 0.001f, x);
    sL = calc.PileShaftSettlement(copy, P, L, fp) / L;
  }

  // The rigid-pile rule for the degree: the load carried so far against the full load.
  float rx1 = 0, rx2 = 0, rh = 0;
  if (!vacuum && copy->m_bRigidPiles) copy->GetTreatmentExtent(rx1, rx2, rh);
  const float mainLoad = settle_point::LoadIncrease(main);
  const float copyLoad = settle_point::LoadIncrease(copy);

  CAdditionalStress stress;
  FillLoadMemo fillLoads(copy);
  float sumDpH = 0, sumDpHEs = 0, sumSc = 0;
  const int n = LayerCount(copy);
  bool stopped = false;
  float zTop = 0;
  for (int layer = 0; layer < n && !stopped; layer++) {
    const float zBottom = zTop + copy->m_aGroundLayers[layer].m_fThick;
    const bool inShaft = zone && calc.IsInPileShaft(copy, (zTop + zBottom) / 2);
    if (fp) fprintf_stored(fp, "\n");
    float zLo = zTop;
    for (int i = 0; i < kMaxSublayers; i++) {
      Sublayer s;
      s.zLo = zLo;
      s.zHi = zLo + step;
      bool last = false;
      if (std::fabs(s.zHi - zBottom) < kOnBottom) {
        last = true;
      } else if (s.zHi > zBottom) {
        s.zHi = zBottom;
        last = true;
      }
      s.h = s.zHi - s.zLo;
      s.z = s.zLo + s.h / 2;
      const float z = s.z;

      s.dp = vacuum ? stress.VacuumLoadStressAt(copy, z, x, 0) : k * ComputeAdditionalStress(copy, z, x);

      s.U = copy->ConsolidationDegreeAtDepth(x, -z);
      if (!vacuum && copy->m_bRigidPiles && zone && z <= zone->m_fLength && x >= rx1 && x <= rx2)
        s.U = mainLoad < kTiny ? 1 : copyLoad / mainLoad;
      s.U = std::min(s.U, 1.0f);

      const float water = copy->m_fWaterDepth;
      float dw = z - water;
      if (copy->IsDam() && water < 0) dw = z;
      dw = std::max(dw, 0.0f);
      s.p0 = std::max(copy->SelfWeightStressAt(x, z) - kWaterWeight * dw, kTiny);
      const float p1 = s.p0 + s.dp;

      if (!vacuum && zone && calc.UsesCompositeModulus(copy, z)) {
        float Esc = 0;
        s.Sc = calc.CompositeModulusSettlement(copy, layer, z, s.p0, p1, s.h, Esc);
        s.Es = Esc;
        s.value1 = s.value2 = Esc / 1000;
        s.kind = 1;
      } else {
        float e1 = 0, e2 = 0, Es = 0, Es2 = 0, av = 0;
        s.Sc = LayerCompression(copy, layer, s.p0, p1, s.h, e1, e2, Es, Es2, av);
        if (!vacuum) s.Sc *= CompositeStressFactor(copy, x, s.zHi);
        s.Es = Es;
        switch (copy->m_nSettleMethod) {
          case 0:
          case 1:
            s.value1 = e1, s.value2 = e2;
            break;
          case 2:
            s.value1 = copy->LayerTableValueAt(layer, s.p0), s.value2 = Es2 / 1000;
            break;
          default:
            s.value1 = e1, s.value2 = av * 1000;
            break;
        }
        if (inShaft && !vacuum) {
          s.Sc = s.h * sL;
          s.inShaft = true;
        }
      }
      calc.WriteLayerTableHeader(copy, s.kind, fp);

      sumDpH += s.dp * s.h;
      sumDpHEs += s.dp * s.h / std::max(s.Es / 1000, kLeast);
      if (!vacuum) s.Ss = calc.SublayerSecondarySettlement(copy, layer, s.p0, s.h, s.SsFinal, t);
      sumSc += s.Sc;

      float psi1 = 0, psi2 = 0;
      CSettlementCalc::EmpiricalCoefficients(s.Es / 1000, psi1, psi2);
      if (empirical) {
        if (s.U < kTiny) s.S = 0;
        else s.S = copy->m_nSettleOption == 1 ? s.Sc * s.U * ms : s.Sc * (s.U + ms - 1);
        if (s.S < kTiny) s.S = 0;
        WriteRow(copy, s, ms, sumSc, psi1, psi2, vacuum, fp);
        final += s.Sc;
        now += s.S;
      } else {
        s.S = s.U < kTiny ? 0 : s.U * s.Sc;
        WriteRow(copy, s, ms, sumSc, psi1, psi2, vacuum, fp);
        final += s.Sc + s.SsFinal;
        now += s.S + s.Ss;
        calc.m_fSumPrimary += s.Sc;
        calc.m_fSumSecondary += s.Ss;
      }

      // The ground already settled at the end of vacuum preloading does not come back.
      float S = s.S, U = s.U;
      if (!vacuum && copy->m_bVacuum) {
        const size_t at = diagram.m_aList.size();
        if (at < diagram.m_aList2.size() && diagram.m_aList2[at]->fValue5 > S) {
          S = diagram.m_aList2[at]->fValue5;
          U = std::min(diagram.m_aList2[at]->fDegree, 1.0f);
        }
      }
      if (vacuum) diagram.AddSegment2(-z, s.p0, s.dp, U, S, 0);
      else diagram.AddSegment(-z, s.p0, s.dp, U, S, s.Ss);

      const bool deep = s.dp / s.p0 < ratio / 100;
      if (deep || (last && layer == n - 1)) WriteClosingLine(s.dp, s.p0, ratio, fp);
      if (deep) {
        stopped = true;
        break;
      }
      if (last) break;
      zLo = s.zHi;
    }
    zTop = zBottom;
  }

  if ((empirical || vacuum) && fp) {
    const float EsEq = sumDpH / std::max(sumDpHEs, kLeast);
    float psi1 = 0, psi2 = 0;
    CSettlementCalc::EmpiricalCoefficients(EsEq, psi1, psi2);
    fprintf_stored(fp,
                   "      压缩模量当量值 = %.3fMpa, 按地基规范GB50007-2002表5.3.5 的沉降计算经验系数 = "
                   "%.3f(%.3f)\n",
                   EsEq, psi1, psi2);
  }
  if (empirical) {
    final *= ms;
  } else {
    final += SdFinal;
    now += SdNow;
  }
  return 1;
}

}  // namespace

namespace settle_point {

float LoadIncrease(CSoftSoilData* item) {
  if (!item) return 0;
  const float h = item->m_fEmbHeight;
  float dq = 0;
  const int n = std::clamp(item->m_nWorkCount, 0, kWorkTableSize);
  if (n > 0)
    dq = liner_inter(item->m_fFillLevels, item->m_fFillWeights, n, h) -
         liner_inter(item->m_fFillLevels, item->m_fFillWeights, n, 0);
  else
    dq = item->FillLoadAtHeight(h) - item->FillLoadAtHeight(0);
  return dq < 0 ? 0 : dq;
}

}  // namespace settle_point

int CSettlementCalc::WriteSettlementTable(CSoftSoilData* copy, float x, float& now, float& final, float t, FILE* fp) {
  return PointSettlement(*this, copy, x, now, final, t, fp, false);
}

int CSettlementCalc::WriteSettlementTable2(CSoftSoilData* copy, float x, float& now, float& final, float t,
                                           FILE* fp) {
  now = final = 0;
  if (!copy->m_bVacuum) return 0;
  return PointSettlement(*this, copy, x, now, final, t, fp, true);
}

int CSettlementCalc::WriteLayerTableHeader(CSoftSoilData* copy, int kind, FILE* fp) {
  if (!fp || kind == m_nLayerTableKind) return 0;
  m_nLayerTableKind = kind;
  const int empirical = copy->UsesFullLayerReport();
  const int method = copy->m_nSettleMethod;
  const char* first = nullptr;
  const char* second = nullptr;
  if (kind == 1) {
    if (empirical) {
      first = "      层底深  层厚    自重应力(kPa)  附加应力   全应力(kPa)   固结度   层最终    层当前  分层主固  "
              "层累计主    压缩模      沉降经\n";
      second = "        (m)   (m)   (Ecs(MPa))       (kPa )    (Ecs(MPa))           沉降mSc(m) 沉降(m)  结沉降(m)  "
               "固结沉降(m) 量(MPa) 验系数\n";
    } else {
      first = "      层底深  层厚   自重应力(kPa ) 附加应力  全应力(kPa)  固结度    层最终        层当前      层当前次\n";
      second = "        (m)   (m)   (Ecs(MPa))      (kPa )   (Ecs(MPa))            主固结沉降(m) 主固结沉降(m) "
               "固结沉降(m)\n";
    }
  } else if (empirical) {
    if (method == 0 || method == 1) {
      first = "      层底深  层厚   自重应力(kPa ) 附加应力  全应力(kPa)    固结度   层最终    层当前     分层主固  "
              "层累计主    压缩模    沉降经\n";
      second = "        (m)   (m)    (孔隙比)       (kPa)     (孔隙比)            沉降mSc(m)  沉降(m)  结沉降(m)  "
               "固结沉降(m)  量(MPa)   验系数\n";
    } else {
      first = "      层底深  层厚   自重应力(kPa ) 附加应力  全应力(kPa)    固结度   层最终    层当前\n";
      second = method == 2 ? "        (m)   (m)    (Es(MPa))      (kPa )    (Es(MPa))           沉降mSc(m)  沉降(m)\n"
                           : "        (m)   (m)    (孔隙比)       (kPa)     压缩系数av          沉降mSc(m)  沉降(m)\n";
    }
  } else {
    first = "      层底深  层厚   自重应力(kPa ) 附加应力  全应力(kPa)  固结度    层最终        层当前      层当前次\n";
    if (method == 0 || method == 1)
      second = "        (m)   (m)    (孔隙比)       (kPa)     (孔隙比)            主固结沉降(m) 主固结沉降(m) "
               "固结沉降(m)\n";
    else if (method == 2)
      second = "        (m)   (m)    (Es(MPa))      (kPa )    (Es(MPa))            主固结沉降(m) 主固结沉降(m) "
               "固结沉降(m)\n";
    else
      second = "        (m)   (m)    (孔隙比)       (kPa)     压缩系数av            主固结沉降(m) 主固结沉降(m) "
               "固结沉降(m)\n";
  }
  fprintf_stored(fp, "%s", first);
  fprintf_stored(fp, "%s", second);
  return 1;
}

void CSettlementCalc::EmpiricalCoefficients(float Es, float& psi1, float& psi2) {
  static const float kEs[] = {2.0f, 2.5f, 4.0f, 7.0f, 15.0f, 20.0f, 30.0f};
  static const float kPsi1[] = {1.4f, 1.4f, 1.3f, 1.0f, 0.4f, 0.2f, 0.2f};
  static const float kPsi2[] = {1.1f, 1.1f, 1.0f, 0.7f, 0.4f, 0.2f, 0.2f};
  psi1 = std::clamp(liner_inter(kEs, kPsi1, 7, Es), 0.2f, 1.4f);
  psi2 = std::clamp(liner_inter(kEs, kPsi2, 7, Es), 0.2f, 1.1f);
}
