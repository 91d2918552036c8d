// The calculation object itself: its construction, the consolidation blocks
// of the bore holes, the operations on the current calculation point and the
// order of the settlement sections.
#include <algorithm>
#include <cstring>
#include <new>

#include "drawkit3d/messages.h"
#include "items/WideningData.h"
#include "settlement/Consolidation.h"
#include "settlement/SettlementCalc.h"
#include "settlement/SoilColumn.h"

CSettlementCalc::CSettlementCalc() = default;

CSettlementCalc::~CSettlementCalc() {
  delete[] m_pSectionX;
  delete[] m_pSectionPavement;
  delete[] m_pSectionRefEnd;
  delete[] m_pSectionFinal;
}

CDamSettlementCalc::CDamSettlementCalc() = default;
CComplexDamSettlementCalc::CComplexDamSettlementCalc() = default;

int CSoftSoilData::HasSubgradeOption() const {
  return m_bRaiseForSettlement && (IsSimpleSubgrade() || IsComplexSubgrade() || IsWidening()) ? 1 : 0;
}

float* CSettlementCalc::SectionArray(int k) {
  float** slot = k == 0 ? &m_pSectionX : k == 1 ? &m_pSectionPavement : k == 2 ? &m_pSectionRefEnd
                 : k == 3                       ? &m_pSectionFinal
                                                : nullptr;
  if (!slot) return nullptr;
  if (!*slot) *slot = new (std::nothrow) float[kSectionPoints]();
  return *slot;
}

// ---- the virtual operations -------------------------------------------------------

int CSettlementCalc::PrepareCopy(CSoftSoilData*) { return 1; }

int CSettlementCalc::SetCalculationPoint(float x) {
  if (!m_pItem) return 0;
  m_pItem->BuildGroundColumnAt(x, &G_CalcSoilColumn);
  m_pCurrentZone = m_pItem->FindZoneAt(x);
  return 1;
}

namespace {

int BoreholeCount(const CSoftSoilData* item) { return std::clamp(item->m_nBoreholeCount, 1, kMaxBoreholes); }

}  // namespace

int CSettlementCalc::ConsolidationDegreeAt(float x, float t, int flag) {
  if (!m_pItem) return 0;
  m_pItem->SetCalcContext(BoreholeCount(m_pItem), m_pItem->m_fBoreholeX, m_nBlockCount, m_aBlocks);
  m_pItem->VacuumConsolidationDegree(t, x, flag);
  return 1;
}

int CSettlementCalc::SurchargeProfileAt(float x, float t) {
  if (!m_pItem) return 0;
  m_pItem->SetCalcContext(BoreholeCount(m_pItem), m_pItem->m_fBoreholeX, m_nBlockCount, m_aBlocks);
  m_pItem->FillSurchargeProfile(t, x);
  return 1;
}

int CSettlementCalc::CopySoilColumn(CSoftSoilData* copy) {
  if (!m_pItem || !copy) return 0;
  PrepareCopy(copy);
  const int n = std::clamp(G_CalcSoilColumn.m_nCount, 0, kMaxSoilLayers);
  // The copy may be m_pItem's own twin; read every source layer before any is overwritten.
  std::vector<CFenbedTuCeng> layers(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const SoilLayerRec& rec = G_CalcSoilColumn[i];
    if (rec.nLayer == -1) {
      layers[i] = m_pItem->m_ShallowLayer;
    } else if (rec.nLayer == -2) {
      // The treated top layer under a widening item's new embankment is the new embankment's own.
      const auto* w = m_pItem->IsWidening() ? static_cast<const CWideningData*>(m_pItem) : nullptr;
      layers[i] = w ? w->m_NewEmbankment.m_ShallowLayer : m_pItem->m_ShallowLayer;
    } else {
      const int k = std::clamp(rec.nLayer, 0, std::max(m_pItem->m_nGroundLayerCount - 1, 0));
      layers[i] = m_pItem->m_aGroundLayers[k];
    }
    layers[i].m_fThick = rec.fThick;
    layers[i].m_fBoreThick[0] = rec.fThick;
  }
  for (int i = 0; i < n; ++i) copy->m_aGroundLayers[i] = layers[i];
  copy->m_nGroundLayerCount = n;
  copy->m_nBoreholeCount = 1;
  return 1;
}

int CSettlementCalc::CopyConsolidationProfile(CSoftSoilData* copy) {
  if (!m_pItem || !copy) return 0;
  copy->m_nConsolTableCount = m_pItem->m_nConsolTableCount;
  if (copy != m_pItem) std::memcpy(copy->m_fConsolTable, m_pItem->m_fConsolTable, sizeof copy->m_fConsolTable);
  return 1;
}

int CSettlementCalc::ReservedCheck(int) { return 1; }

// ---- consolidation blocks -------------------------------------------------------------

int CSettlementCalc::BuildConsolidationBlocks() {
  CSoftSoilData* d = m_pItem;
  if (!d) return 0;
  for (ConsolidationBlockRecord& r : m_aBlocks) {
    r.Clear();
    r.m_fTop = r.m_fBottom = 0;
  }
  // The blocks are those of the ground under the full load; the vacuum period
  // is reckoned separately by the item.
  const int vacuum = d->m_bVacuum;
  d->m_bVacuum = 0;
  const int bores = BoreholeCount(d);
  const int months = static_cast<int>(1.5f * static_cast<float>(d->m_nRefPeriod));
  int ok = 1;
  for (int s = 0; s < bores && ok; ++s) {
    if (bores == 1)
      tell_error1(0, "计算固结度");
    else
      tell_error1(0, "计算钻孔：%d固结度", s + 1);
    const float x = d->m_fBoreholeX[s];
    d->BuildGroundColumnAt(x, &G_CalcSoilColumn);
    m_nBlockCount = d->CountConsolidationBlocks(x);
    for (int k = 0; k < m_nBlockCount; ++k) {
      const int index = ConsolidationRecordIndex(s, k, bores);
      if (index < 0) {
        tell_error1(201, "钻孔%d的固结计算分块数%d超过最大值 !", s + 1, m_nBlockCount);
        ok = 0;
        break;
      }
      ConsolidationBlockRecord& rec = m_aBlocks[index];
      float top = 0, bottom = 0;
      int first = 0, last = 0, topDrained = 1, bottomDrained = 1;
      d->BlockRange(k, x, top, bottom, first, last, topDrained, bottomDrained);
      if (d->m_nConsolMethod != 0) {
        rec.m_fTop = top;
        rec.m_fBottom = bottom;
        tell_error1(6, "第%d层, 层顶%.3f, 层底%.3f!", k, top, bottom);
        continue;
      }
      if (months <= 0) {
        ok = 0;
        break;
      }
      rec.m_nMonths = months;
      rec.m_fTop = top;
      rec.m_fBottom = bottom;
      for (float*& curve : rec.m_pValues) curve = new (std::nothrow) float[months]();
      const bool allocated = std::all_of(std::begin(rec.m_pValues), std::end(rec.m_pValues),
                                         [](const float* p) { return p != nullptr; });
      if (!allocated) tell_error(301, "固结度计算内存不足 !");
      // A curve that could not be formed must never be read as zero consolidation.
      if (!allocated || !ComputeNumericalDegreeCurves(d, months, rec.m_pValues, k, x)) {
        rec.Clear();
        ok = 0;
        break;
      }
    }
  }
  d->m_bVacuum = vacuum;
  return ok;
}

// ---- the settlement part of the book ----------------------------------------------------

int CSettlementCalc::WriteReportBody(FILE* fp) {
  if (!m_pItem) return 0;
  WriteStageSettlement(fp);
  WritePostConstructionSettlement(fp);
  WriteFillTimeSettlementCurve(fp);
  WriteFillTimeConsolidationCurve(fp);
  if (m_pItem->m_bConsolMap) WriteConsolidationAtTime(fp);
  if (m_pItem->m_bVacuum) m_StressDiagram.FreeAll();
  return 1;
}
