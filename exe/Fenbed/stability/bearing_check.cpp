// The composite-foundation bearing checks: capacities at a depth, the
// base-pressure table, the layer tables and the bearing section of the book.
#include <algorithm>
#include <cmath>
#include <string>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "items/SoftSoilData.h"
#include "settlement/SettlementCalc.h"
#include "stability/FoundationBearing.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

constexpr float kSame = 0.00001f;
constexpr float kLeastArea = 1e-7f;
// A month of the load stages counts 30 days.
constexpr float kSecondsPerMonth = 24.0f * 30.0f * 3600.0f;
constexpr COLORREF kBlue = 0xFF0000;  // Windows byte order 0x00BBGGRR
constexpr COLORREF kRed = 0x0000FF;

int Millimetres(float metres) { return static_cast<int>(metres * 1000.0f + 0.1f); }

}  // namespace

// ---- where the pile values live ----------------------------------------------------

float& PileImportanceFactor(CSoftSoilData& item) { return item.m_fBearPara1; }
float& PilePlugFactor(CSoftSoilData& item) { return item.m_fBearPara2; }
float& PileResistanceFactor(CSoftSoilData& item) { return item.m_fBearPara6; }
float& PileTipReduction(CSoftSoilData& item) { return item.m_fBearPara10; }
float& PileMaterialStrength(CSoftSoilData& item) { return item.m_fBearPara11; }
float& PileStrengthReduction(CSoftSoilData& item) { return item.m_fBearPara12; }
float& LayerSideResistance(CFenbedTuCeng& layer) { return layer.m_Sample.m_fReserved[1]; }
float& LayerEndResistance(CFenbedTuCeng& layer) { return layer.m_Sample.m_fReserved[2]; }
float& LayerSideSizeFactor(CFenbedTuCeng& layer) { return layer.m_Sample.m_fFactor[0]; }
float& LayerEndSizeFactor(CFenbedTuCeng& layer) { return layer.m_Sample.m_fFactor[1]; }

// ---- small helpers ------------------------------------------------------------------

CSoftSoilData* CFuHeDiJi::CalcItem() const { return m_pCalcItem ? m_pCalcItem : m_pItem; }

int CFuHeDiJi::ConsolidationOption() const { return m_pItem && m_pItem->m_nBearingOption != 0 ? 1 : 0; }

float CFuHeDiJi::ConsolidationFactor(float x, float zneg, float p) {
  // Without the option the strength gain is 1 by definition; asking the copy
  // then would only cost a consolidation query.
  if (!ConsolidationOption()) return 1.0f;
  CSoftSoilData* copy = CalcItem();
  return copy ? copy->StrengthConsolidationFactor(x, zneg, p) : 1.0f;
}

bool CFuHeDiJi::InZone(float x) {
  if (!m_pItem || !m_pZone) return false;
  float x0 = 0, x1 = 0, h = 0;
  if (!m_pItem->GetZoneExtent(m_pZone, x0, x1, h)) return false;
  return x >= x0 && x <= x1;
}

float CFuHeDiJi::LayerCapacity(int i) const {
  return i >= 0 && i < m_Column.m_nCount ? m_Column[i].fFa_CZL : 0.0f;
}

// ---- set-up ---------------------------------------------------------------------------

int CFuHeDiJi::BaseSetup() {
  if (!m_pItem) return 0;
  CSoftSoilData& d = *m_pItem;
  m_fX = 0;
  m_bUseStressRatio = d.m_nCompositeFormula != 0 ? 1 : 0;
  if (!d.IsWidening()) {
    m_aPoints.clear();
    d.CollectOutputAbscissas(m_aPoints);
  }
  m_fGammaR = d.m_fGammaR;
  m_fH0 = d.m_fH0;
  m_fK1 = m_fLambda1 = m_fLambda2 = 1.0f;
  m_fLength = 0;
  m_nDiameter = 0;
  m_nCushion = 0;
  if (!d.IsWidening()) m_bComposite = d.m_bGranular || d.m_bCementSoil || d.m_bRigidPiles ? 1 : 0;
  return 1;
}

int CFuHeDiJi::Setup() { return BaseSetup(); }

void CFuHeDiJi::TakePileZone(const TreatmentZoneRec& zone, bool square) {
  m_fLength = zone.m_fLength;
  m_nPattern = zone.m_nPattern;
  m_fSpacing = zone.m_fSpacing;
  m_nDiameter = Millimetres(zone.m_fDiameter);
  const float d2 = static_cast<float>(m_nDiameter) * static_cast<float>(m_nDiameter);
  m_fAp = square ? d2 * 1e-6f : d2 * 0.7853982f * 1e-6f;
  if (m_fAp < kLeastArea) m_fAp = kLeastArea;
  m_fN = zone.m_fStressRatio;
}

int CRigidPileBearing::Setup() {
  if (!BaseSetup()) return 0;
  CSoftSoilData& d = *m_pItem;
  // A widening item's creator hands over the zone under the point.
  if (!d.IsWidening() || !m_pZone) m_pZone = &d.m_aRigidZones[0];
  const RigidPileZoneRec* zone = m_pZone->m_nKind == kZoneRigidPile ? static_cast<RigidPileZoneRec*>(m_pZone)
                                                                      : &d.m_aRigidZones[0];
  TakePileZone(*zone, zone->m_nPileType == kPileSquare);
  m_fRa = zone->m_fRa;
  if (!m_bUseStressRatio) m_fFpk = m_fRa / m_fAp;
  m_fK2 = 1.0f;
  m_fLambda2 = d.m_aRigidZones[0].m_fBeta;
  return 1;
}

int CCementSoilPileBearing::Setup() {
  if (!BaseSetup()) return 0;
  CSoftSoilData& d = *m_pItem;
  if (!d.IsWidening() || !m_pZone) m_pZone = &d.m_aCementZones[0];
  const CementSoilZoneRec* zone = m_pZone->m_nKind == kZoneCementSoil ? static_cast<CementSoilZoneRec*>(m_pZone)
                                                                        : &d.m_aCementZones[0];
  TakePileZone(*zone, false);
  m_fRa = zone->m_fRa;
  if (!m_bUseStressRatio) m_fFpk = m_fRa / m_fAp;
  m_fK2 = 1.0f;
  m_fLambda2 = d.m_aCementZones[0].m_fBeta;
  return 1;
}

int CGranularPileBearing::Setup() {
  if (!BaseSetup()) return 0;
  CSoftSoilData& d = *m_pItem;
  if (!d.IsWidening() || !m_pZone) m_pZone = &d.m_aGranularZones[0];
  const GranularZoneRec* zone = m_pZone->m_nKind == kZoneGranular ? static_cast<GranularZoneRec*>(m_pZone)
                                                                    : &d.m_aGranularZones[0];
  TakePileZone(*zone, false);
  m_fFpk = zone->m_fFpk;
  m_fK2 = m_fLambda2 = 1.0f;
  return 1;
}

int CTreatedLayerBearing::Setup() {
  if (!BaseSetup()) return 0;
  // The treatment bottom is then the bottom of the treated layer, as thick as
  // the engineer gives it (its borehole thicknesses are never edited).
  m_nCushion = Millimetres(m_pItem->m_ShallowLayer.m_fThick);
  return 1;
}

int CNaturalGroundBearing::Setup() {
  if (!BaseSetup()) return 0;
  m_fLength = 0;
  m_fFpk = m_fRa = m_fN = 0;
  m_nDiameter = 0;
  m_nCushion = 0;
  return 1;
}

// ---- the column under the point -------------------------------------------------------

float CFuHeDiJi::ReplacementRatio() {
  if (!m_pItem || !m_pZone) return 0;
  float x0 = 0, x1 = 0, h = 0;
  m_pItem->GetZoneExtent(m_pZone, x0, x1, h);
  if (m_fX < x0 - kSame || m_fX > x1 + kSame) return 0;
  const float dm = static_cast<float>(m_nDiameter) / 1000.0f;
  if (dm < 1e-6f) return 0;
  const bool square = m_pZone->m_nKind == kZoneRigidPile &&
                      static_cast<const RigidPileZoneRec*>(m_pZone)->m_nPileType == kPileSquare;
  const float A = square ? dm * dm : kPi * dm * dm / 4;
  const float Ae = m_nPattern == 0 ? m_fSpacing * m_fSpacing : 0.866f * m_fSpacing * m_fSpacing;
  // A zero spacing is no pile layout at all.
  if (Ae < 1e-10f) return 0;
  return A / Ae;
}

int CFuHeDiJi::Get_TuCeng_id(float z, int upper) {
  if (z < -0.001f) {
    tell_error(301, "土层计算深度在地面以上！");
    return 0;
  }
  const int n = m_Column.m_nCount;
  const double zd = z;
  double top = 0;
  for (int i = 0; i < n; ++i) {
    const double bottom = top + m_Column[i].fThick;
    if (top < zd && zd < bottom) return i;
    if (std::fabs(zd - top) < kSame) return upper && i > 0 ? i - 1 : i;
    if (std::fabs(zd - bottom) < kSame) return !upper && i < n - 1 ? i + 1 : i;
    top = bottom;
  }
  if (n > 0 && zd > top) return n - 1;
  tell_error(301, "CFuHeDiJi::Error in Get_TuCeng_id");
  return -1;
}

int CFuHeDiJi::LayerDepths(int i, float* top, float* bottom) {
  if (i < 0 || i >= m_Column.m_nCount) {
    tell_error(301, "土层号越界！");
    return 0;
  }
  float t = 0;
  for (int k = 0; k < i; ++k) t += m_Column[k].fThick;
  if (top) *top = t;
  if (bottom) *bottom = t + m_Column[i].fThick;
  return 1;
}

int CFuHeDiJi::TreatedLayerRange(int* top, int* bottom) {
  const int t = Get_TuCeng_id(0, 0);
  const int b = Get_TuCeng_id(static_cast<float>(m_nCushion) / 1000.0f + m_fLength, 1);
  if (top) *top = t;
  if (bottom) *bottom = b;
  return 1;
}

// pcz is the soil's own effective pressure: below the water table a layer
// weighs its buoyant weight. Counting the saturated weight under every layer
// that is no drainage layer put the pore water into the soil's pressure (97 kPa
// at 5 m where the soil carries 57) and raised the strength gain with it.
float CFuHeDiJi::SelfWeightStressAt(float z) { return m_Column.SelfWeightStressAt(-z, 0); }

float CFuHeDiJi::SoilCapacityAt(float z, int upper) {
  const int i = Get_TuCeng_id(z, upper);
  const float fak = LayerCapacity(i);
  if (m_bComposite && m_fLength > kSame && InZone(m_fX)) {
    int top = 0, bottom = 0;
    TreatedLayerRange(&top, &bottom);
    if (i >= top && i <= bottom) return m_pItem->m_bShallow ? fak : fak * m_pItem->m_fSoilRaise;
  }
  return fak * ConsolidationFactor(m_fX, -z, SelfWeightStressAt(z));
}

float CFuHeDiJi::CapacityAt(float z, int upper) {
  const float f = SoilCapacityAt(z, upper);
  if (!InZone(m_fX) || !(z < m_fLength)) return f;
  const float m = ReplacementRatio();
  if (m_bUseStressRatio) return ((1 - m) * m_fLambda2 + m_fK1 * m_fLambda1 * m * m_fN) * f;
  return (1 - m) * m_fK2 * m_fLambda2 * f + m * m_fK1 * m_fLambda1 * m_fFpk;
}

float CTreatedLayerBearing::CapacityAt(float z, int) {
  const int i = Get_TuCeng_id(z, 0);
  if (z - m_pItem->m_ShallowLayer.m_fThick >= -kSame) return LayerCapacity(i);
  return m_pItem->m_ShallowLayer.m_Sample.m_fFa_CZL;
}

float CFuHeDiJi::CorrectedCapacityAt(float z, int upper) {
  const float fa = CapacityAt(z, upper);
  if (!(z > m_fH0)) return fa;
  // The mean weight above z as the depth correction takes it: buoyant below the water.
  const float sigma = m_pItem->EffectiveSelfWeightStressAt(m_fX, z);
  return fa + (z - m_fH0) * sigma / z;
}

int CFuHeDiJi::PreparePoint(float x) {
  if (!m_pItem) return 0;
  const CSoftSoilData& d = *m_pItem;
  const int last = std::min(d.m_nStageCount, kMaxStages) - 1;
  const float t = last >= 0 ? d.m_fStageTime[last][1] * kSecondsPerMonth : 0.0f;
  if (m_pSettlement) {
    m_pSettlement->SetCalculationPoint(x);
    m_pSettlement->ConsolidationDegreeAt(x, t, 0);
    m_pSettlement->CopySoilColumn(CalcItem());
    m_pSettlement->CopyConsolidationProfile(CalcItem());
  }
  return 1;
}

// ---- the book --------------------------------------------------------------------------

int CFuHeDiJi::WriteVerdict(FILE* f, bool ok, const char* indent) {
  CString text = indent;
  text += ok ? "满足！\n" : "不满足！\n";
  return VarnothScript_Text(f, text, ok ? kBlue : kRed, 1.0f);
}

int CFuHeDiJi::CheckPoints(FILE* f, float x, int index) {
  m_fX = x;
  float pk = 0;
  CalcItem()->VerticalStressAt(pk, x);
  m_pItem->BuildGroundColumnAt(x, &m_Column);
  const float ftg = ConsolidationFactor(x, 0, 0);
  const float m = ReplacementRatio();
  const float fsk = SoilCapacityAt(0, 0);
  const float fa = CapacityAt(0, 0);
  if (!f) return 1;
  const int consol = ConsolidationOption();
  if (index == 0 || index == -1) {
    fprintf_stored(f, "    计算点      m        pk        fsk      %s", m_bComposite ? "fspk" : "fa0");
    fprintf_stored(f, consol ? "    ftg\n" : "\n");
    fprintf_stored(f, "     (m)                (kPa)     (kPa)     (kPa)     \n");
  }
  fprintf_stored(f, "    %6.2f  %6.4f %8.1f %8.1f %8.1f", x, m, pk, fsk, fa);
  if (consol)
    fprintf_stored(f, "   %6.3f\n", ftg);
  else
    fprintf_stored(f, "\n");
  if (index == -1) {
    const bool ok = m_fGammaR * fa >= pk;
    fprintf_stored(f, ok ? "    计算点xi = %.3fm，p ≤ γRfa；此点承载力" : "    计算点xi = %.3fm，p > γRfa；此点承载力", x);
    WriteVerdict(f, ok, "  ");
  }
  return 1;
}

int CTreatedLayerBearing::CheckPoints(FILE* f, float x, int index) {
  m_fX = x;
  float pk = 0;
  CalcItem()->VerticalStressAt(pk, x);
  m_pItem->BuildGroundColumnAt(x, &m_Column);
  const float ftg = ConsolidationFactor(x, 0, 0);
  const float fsk = SoilCapacityAt(0, 0);
  const float fa = CapacityAt(0, 0);
  if (!f) return 1;
  const int consol = ConsolidationOption();
  if (index == 0 || index == -1) {
    fprintf_stored(f, "    计算点      pk        fsk      %s", "fa0");
    fprintf_stored(f, consol ? "    ftg\n" : "\n");
    fprintf_stored(f, "     (m)       (kPa)     (kPa)    (kPa)  \n");
  }
  fprintf_stored(f, "    %6.2f %8.1f %8.1f %8.1f", x, pk, fsk, fa);
  if (consol)
    fprintf_stored(f, "   %6.3f\n", ftg);
  else
    fprintf_stored(f, "\n");
  if (index == -1) {
    const bool ok = m_fGammaR * fa >= pk;
    fprintf_stored(f, ok ? "    计算点xi = %.3fm，p ≤ γRfa；此点承载力" : "    计算点xi = %.3fm，p > γRfa；此点承载力", x);
    WriteVerdict(f, ok, "  ");
  }
  return 1;
}

int CFuHeDiJi::WriteLayerHeader(FILE* f, int index) {
  if (!f) return 0;
  fprintf_stored(f, "    计算点    深度     pz       pcz    pz + pcz");
  if (index == -1)
    fprintf_stored(f, "  γRfaz     是否满足\n");
  else if (ConsolidationOption())
    fprintf_stored(f, "     faz    ftg\n");
  else
    fprintf_stored(f, "     faz  \n");
  fprintf_stored(f, "     (m)      (m)     (kPa)    (kPa)    (kPa)     (kPa)\n");
  return 1;
}

int CFuHeDiJi::WriteLayerRow(FILE* f, float x, float z, float pz, float pcz, float faz, float ftg, int index) {
  if (!f) return 0;
  const float shown = index == -1 ? m_fGammaR * faz : faz;
  fprintf_stored(f, "    %6.2f %6.2f %8.1f %8.1f %8.1f %10.1f", x, z, pz, pcz, pz + pcz, shown);
  if (index == -1)
    WriteVerdict(f, m_fGammaR * faz >= pz + pcz, "    ");
  else if (ConsolidationOption())
    fprintf_stored(f, "  %.3f\n", ftg);
  else
    fprintf_stored(f, " \n");
  return 1;
}

int CFuHeDiJi::CheckTreatedLayers(FILE* f, float x, int index) {
  m_fX = x;
  // Without a layer under the point there is nothing to check (and no layer to index).
  if (m_Column.m_nCount <= 0) return 0;
  float H = 0;
  for (int i = 0; i < m_Column.m_nCount; ++i) H += m_Column[i].fThick;
  int top = 0, bottom = 0;
  TreatedLayerRange(&top, &bottom);
  const float zT = static_cast<float>(m_nCushion) / 1000.0f + m_fLength;
  if (top == bottom || top < 0 || bottom < 0) return 1;
  if (index == 0 || index == -1) WriteLayerHeader(f, index);
  const int last = H + 0.001f < zT ? bottom + 1 : bottom;
  for (int i = top; i < last; ++i) {
    float zt = 0, z = 0;
    if (!LayerDepths(i, &zt, &z)) break;
    const float pz = ComputeAdditionalStress(m_pItem, z, x);
    const float pcz = SelfWeightStressAt(z);
    const float faz = CorrectedCapacityAt(z, 0);
    const float ftg = ConsolidationFactor(x, -z, pcz);
    WriteLayerRow(f, x, z, pz, pcz, faz, ftg, index);
  }
  return 1;
}

int CFuHeDiJi::CheckUnderlyingLayers(FILE* f, float x, int index) {
  m_fX = x;
  m_pItem->BuildGroundColumnAt(x, &m_Column);
  if (m_Column.m_nCount <= 0) return 0;
  CSoftSoilData* copy = CalcItem();
  const float zT = static_cast<float>(m_nCushion) / 1000.0f + m_fLength;
  const int k = Get_TuCeng_id(zT, 0);

  float pz = ComputeAdditionalStress(copy, zT, x);
  if (pz < 1e-6f) pz = 0;
  float pcz = SelfWeightStressAt(zT);
  if (index == 0 || index == -1) WriteLayerHeader(f, index);
  WriteLayerRow(f, x, zT, pz, pcz, CorrectedCapacityAt(zT, 0), ConsolidationFactor(x, -zT, pcz), index);

  for (int j = std::max(k, 0); j < m_Column.m_nCount; ++j) {
    float zt = 0, z = 0;
    LayerDepths(j, &zt, &z);
    pz = ComputeAdditionalStress(copy, z, x);
    if (pz < kSame) pz = kSame;
    pcz = SelfWeightStressAt(z);
    WriteLayerRow(f, x, z, pz, pcz, CorrectedCapacityAt(z, 0), ConsolidationFactor(x, -z, pcz), index);
  }
  return 1;
}

int CFuHeDiJi::WriteLayerChecks(FILE* f, int, int) {
  if (!m_pItem) return 0;
  CSoftSoilData& d = *m_pItem;
  int s = m_bComposite || d.m_bShallow ? 2 : 1;
  if (!f) return s;
  if (m_aPoints.empty()) m_aPoints.push_back(d.CentreLineX());
  const float xg = GivenPointX(d);

  if (!d.m_bShallow && !d.m_bDrains && !(d.m_bRigidPiles && d.m_bRigidCap)) {
    for (size_t i = 0; i < m_aPoints.size(); ++i) {
      const float x = m_aPoints[i];
      PreparePoint(x);
      d.BuildGroundColumnAt(x, &m_Column);
      int top = 0, bottom = 0;
      TreatedLayerRange(&top, &bottom);
      if (top != bottom && s == 2) {
        fprintf_stored(f, "\n\n%d. 地基处理深度范围内土层的承载力验算\n\n", 2);
        s = 3;
      }
      CheckTreatedLayers(f, x, static_cast<int>(i));
    }
    if (s > 2) {
      PreparePoint(xg);
      fprintf_stored(f, "\n    验算给定点的承载力\n");
      d.BuildGroundColumnAt(xg, &m_Column);
      CheckTreatedLayers(f, xg, -1);
    }
  }

  fprintf_stored(f, "\n\n%d. 下卧土层承载力验算\n\n", s);
  for (size_t i = 0; i < m_aPoints.size(); ++i) {
    PreparePoint(m_aPoints[i]);
    CheckUnderlyingLayers(f, m_aPoints[i], static_cast<int>(i));
  }
  PreparePoint(xg);
  fprintf_stored(f, "\n     验算给定点下卧土层承载力\n");
  CheckUnderlyingLayers(f, xg, -1);

  fprintf_stored(f, " \n");
  fprintf_stored(f, "    ***pz  -- 下卧层顶面处的附加应力值(kPa)\n");
  fprintf_stored(f, "    ***pcz -- 下卧层顶面处土的自重压力值(kPa)\n");
  fprintf_stored(f, "    ***faz -- 下卧层顶面处经深度修正后的地基承载力值(kPa)\n");
  if (ConsolidationOption()) fprintf_stored(f, "    ***ftg -- 考虑固结引起的地基承载力值提高系数\n");
  fprintf_stored(f, "\n");
  return s;
}

namespace {

// The settlement calculation a report runs its points through: the creator's,
// or one made for the report and deleted with it.
class ReportSettlement {
 public:
  ReportSettlement(CFuHeDiJi& check) : m_check(check) {
    if (!m_check.m_pSettlement) {
      m_check.m_pSettlement = new CSettlementCalc;
      m_check.m_pSettlement->m_pItem = m_check.m_pItem;
      m_owned = true;
    }
    m_check.m_pSettlement->BuildConsolidationBlocks();
  }
  ~ReportSettlement() {
    if (!m_owned) return;
    delete m_check.m_pSettlement;
    m_check.m_pSettlement = nullptr;
  }
  ReportSettlement(const ReportSettlement&) = delete;
  ReportSettlement& operator=(const ReportSettlement&) = delete;

 private:
  CFuHeDiJi& m_check;
  bool m_owned = false;
};

void WriteTitle(FILE* f) {
  fprintf_stored(f, "%s\n", std::string(76, '=').c_str());
  fprintf_stored(f, "地基承载力计算\n");
}

}  // namespace

int CFuHeDiJi::WriteBearingCapacity(FILE* f) {
  if (!f) return -1;
  if (!Setup()) return 0;
  CSoftSoilData& d = *m_pItem;
  WriteTitle(f);
  fprintf_stored(f, "\n1. 基础底面处地基承载力计算\n");
  if (m_aPoints.empty()) m_aPoints.push_back(d.CentreLineX());
  fprintf_stored(f, "\n1) 基础底面处各点地基承载力计算\n");
  ReportSettlement settlement(*this);
  for (size_t i = 0; i < m_aPoints.size(); ++i) {
    PreparePoint(m_aPoints[i]);
    CheckPoints(f, m_aPoints[i], static_cast<int>(i));
  }
  fprintf_stored(f, "\n2) 验算给定点基础底面处承载力\n");
  const float xg = GivenPointX(d);
  PreparePoint(xg);
  CheckPoints(f, xg, -1);

  fprintf_stored(f, " \n");
  fprintf_stored(f, "    ***m  -- 桩土面积置换率\n");
  fprintf_stored(f, "    ***pk -- 基础底部压应力(kPa)\n");
  fprintf_stored(f, "    ***fsk -- 地基土的地基承载力值(kPa)\n");
  if (m_bComposite)
    fprintf_stored(f, "    ***fspk -- 复合地基的地基承载力值(kPa)\n");
  else if (d.m_bShallow)
    fprintf_stored(f, "    ***fa0 -- 浅层处置换填土的地基承载力值(kPa)\n");
  else
    fprintf_stored(f, "    ***fa0 -- 计算时的地基承载力值(kPa)\n");
  if (ConsolidationOption()) fprintf_stored(f, "    ***ftg -- 考虑固结引起的地基承载力值提高系数\n");

  WriteLayerChecks(f, 0, 0);
  return 1;
}

int CNaturalGroundBearing::WriteBearingCapacity(FILE* f) {
  if (!f) return -1;
  if (!Setup()) return 0;
  WriteTitle(f);
  ReportSettlement settlement(*this);
  WriteLayerChecks(f, 0, 0);
  return 1;
}

float GivenPointX(CSoftSoilData& item) { return item.CentreLineX() + item.m_fBearingX; }

CFuHeDiJi* CreateBearingCheck(CSoftSoilData* item, CSoftSoilData* calcItem) {
  if (!item) return nullptr;
  CFuHeDiJi* check = nullptr;
  if (item->m_bRigidPiles)
    check = new CRigidPileBearing;
  else if (item->m_bCementSoil)
    check = new CCementSoilPileBearing;
  else if (item->m_bGranular)
    check = new CGranularPileBearing;
  else if (item->m_bShallow)
    check = new CTreatedLayerBearing;
  else
    check = new CNaturalGroundBearing;
  check->m_pItem = item;
  check->m_pCalcItem = calcItem;
  return check;
}
