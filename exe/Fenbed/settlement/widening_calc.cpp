// The widening calculation object: construction, the two drivers of the
// calculation book, the compression depth at the new embankment's centre and
// the consolidation records of the key points.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <new>
#include <string>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "items/WideningData.h"
#include "mfc/clock.h"
#include "settlement/AdditionalStress.h"
#include "settlement/Consolidation.h"
#include "settlement/Relayering.h"
#include "settlement/SoilColumn.h"
#include "settlement/WideningSettlement.h"

namespace {

constexpr const char* kBookTitle = "Varnoth软土地基路堤设计软件";
constexpr const char* kRelayerMessage = "高压固结重新分层时土层总数超过最大值 50 !";
constexpr float kLeastStep = 0.01f;
constexpr float kOnBottom = 0.001f;

// Gives the calculation back the item pointer it had on every way out, so it
// never keeps a pointer to the deleted copy.
class CurrentItem {
 public:
  explicit CurrentItem(CSettlementCalc* calc) : m_calc(calc), m_saved(calc->m_pItem) {}
  ~CurrentItem() { m_calc->m_pItem = m_saved; }
  CurrentItem(const CurrentItem&) = delete;
  CurrentItem& operator=(const CurrentItem&) = delete;

 private:
  CSettlementCalc* m_calc;
  CSoftSoilData* m_saved;
};

void WriteElapsed(std::chrono::steady_clock::time_point start) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  tell_error1(0, "计算用时 %d (ms)", static_cast<int>(ms));
}

void WriteHeaderLines(CWideningData* copy, FILE* fp, bool weekdayNumber) {
  if (!fp) return;
  fprintf_stored(fp, "%s\n", kBookTitle);
  fprintf_stored(fp, "计算项目： %s\n", copy->m_strName.GetString());
  if (weekdayNumber) {
    std::tm local = mfc::LocalNow();
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    fprintf_stored(fp, "计算时间： %s 星期%d\n", stamp, local.tm_wday);
  } else {
    WriteCalcTime(fp);
  }
  fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
  fprintf_stored(fp, "原始条件:\n");
  CString sketch;
  sketch.Format("InsertDxf=%s", copy->GetDxfFileName(0).GetString());
  VarnothScript(fp, sketch);
  copy->EchoInput(fp);
}

}  // namespace

CWideningSettlementBase::CWideningSettlementBase() = default;

CWideningSettlementBase::~CWideningSettlementBase() { delete m_pBaseItem; }

CWideningSettlementCalc::CWideningSettlementCalc() = default;
CWideningSettlementCalc::~CWideningSettlementCalc() = default;

CWideningData* CWideningSettlementBase::CopyOf(CWideningData* src) {
  if (!src) return nullptr;
  CSoftSoilData* copy = src->MakeCalcCopy();
  if (copy && !copy->IsWidening()) {
    delete copy;
    return nullptr;
  }
  return static_cast<CWideningData*>(copy);
}

CWideningData* CWideningSettlementBase::CutCopy(float H, float S, int activePart) {
  CWideningData* base = m_pBaseItem ? m_pBaseItem : Item();
  CWideningData* copy = CopyOf(base);
  if (!copy) return nullptr;
  copy->m_nActivePart = activePart;
  base->m_nActivePart = activePart;
  MakeItemAtHeight_Widening(base, copy, H, S);
  copy->m_nActivePart = activePart;
  return copy;
}

// ---- drivers -----------------------------------------------------------------------

int CWideningSettlementBase::Calculate(CWideningData* item, FILE* fp) {
  if (!item) return 0;
  if (item->m_nEmbankmentType == 0) return CalculateLayeredModel(item, fp);
  const auto start = std::chrono::steady_clock::now();
  item->FitSlopesToHeight();
  item->CacheSurfaceNodes();
  if (!item->CheckPolygons() || !item->CheckInput()) return 0;
  std::unique_ptr<CWideningData> copy(CopyOf(item));
  if (!copy) return 0;
  if (!RelayerByConsolidationSamples(item, copy.get())) {
    tell_error(201, kRelayerMessage);
    return 0;
  }
  CurrentItem restore(this);
  copy->PrepareLayers();
  m_pItem = copy.get();
  copy->CheckStageHeights();
  copy->IntegrateKeyPointStresses();
  if (!copy->CheckStages()) return 0;
  if (!ComputeKeyPointConsolidation()) {
    tell_error(201, "固结度计算失败, 计算终止 !");
    return 0;
  }

  WriteHeaderLines(copy.get(), fp, true);
  const int target = copy->m_nCalcTarget;
  WriteSettlementSections(target == 0 || target == 1 ? fp : nullptr);
  if (target == 0 || target == 2) {
    WriteStabilitySection(fp);
    // The result files of the stability now exist for the result list.
    item->m_bStabilityResult = copy->m_bStabilityResult = 1;
  }
  WriteElapsed(start);
  return 1;
}

int CWideningSettlementBase::CalculateLayeredModel(CWideningData* item, FILE* fp) {
  if (!item) return 0;
  if (item->m_NewEmbankment.m_fEmbHeight - item->m_fEmbHeight > 0.1f && item->m_bRaiseForSettlement) {
    tell_error(201, "新路堤超过旧路堤软件无法考虑增高!");
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  item->FitSlopesToHeight();
  item->CacheSurfaceNodes();
  if (item->m_nEmbankmentType >= 1 && !item->CheckPolygons()) return 0;
  if (!item->CheckInput()) return 0;
  std::unique_ptr<CWideningData> copy(CopyOf(item));
  if (!copy) return 0;
  if (!RelayerByConsolidationSamples(item, copy.get())) {
    tell_error(201, kRelayerMessage);
    return 0;
  }
  CurrentItem restore(this);
  copy->PrepareLayers();
  m_pItem = copy.get();
  ComputeCompressionDepth();
  copy->CheckStageHeights();
  copy->IntegrateKeyPointStresses();
  if (!copy->CheckStages()) return 0;
  // A key point whose consolidation could not be formed must not be read as
  // unconsolidated ground: the run stops.
  if (!ComputeKeyPointConsolidation()) {
    tell_error(201, "固结度计算失败, 计算终止 !");
    return 0;
  }

  WriteHeaderLines(copy.get(), fp, false);
  const int target = copy->m_nCalcTarget;
  if (target == 0 || target == 1)
    WriteSettlementSections(fp);
  else
    WriteStageSettlement(nullptr);
  if (target == 0 || target == 2) {
    WriteStabilitySection(fp);
    // The result files of the stability now exist for the result list.
    item->m_bStabilityResult = copy->m_bStabilityResult = 1;
  }
  if (target == 0 || target == 3) WriteBearingCapacity(fp);
  // The lightweight fill is the new embankment's.
  if (copy->m_NewEmbankment.m_bEps)
    WriteEpsChecks(0, fp);
  else if (copy->m_NewEmbankment.m_bFoamSoil)
    WriteEpsChecks(1, fp);
  WriteElapsed(start);
  return 1;
}

int CWideningSettlementBase::WriteSettlementSections(FILE* fp) {
  CWideningData* item = Item();
  if (!item) return 0;
  WriteStageSettlement(fp);
  WritePostConstructionSettlement(fp);
  WriteFillTimeSettlementCurve(fp);
  WriteFillTimeConsolidationCurve(fp);
  if (item->m_bConsolMap) WriteConsolidationAtTime(fp);
  if (item->m_bVacuum) m_StressDiagram.FreeAll();
  return 1;
}

// ---- compression depth and key-point consolidation -------------------------------------

int CWideningSettlementBase::ComputeCompressionDepth() {
  CWideningData* item = Item();
  if (!item) return 0;
  item->m_nActivePart = 2;
  item->m_fCompressDepth = 0;
  item->m_fStressArea = 0;
  const float x = item->CentreLineX();
  item->BuildGroundColumnAt(x, &G_CalcSoilColumn);
  const float h = std::max(item->m_fSliceThick, kLeastStep);
  const float limit = item->m_fStressRatio / 100;
  const int n = std::clamp(G_CalcSoilColumn.m_nCount, 0, kMaxSoilLayers);
  // Depths below the ground at x: the column starts at the ground line.
  float top = 0;
  bool reached = false;
  for (int layer = 0; layer < n && !reached; ++layer) {
    const float d = G_CalcSoilColumn[layer].fThick;
    const float bottom = top + d;
    float cur = top;
    const int steps = static_cast<int>(d / h) + 1;
    for (int i = 0; i < steps; ++i) {
      float next = cur + h;
      bool last = false;
      if (std::fabs(next - bottom) < kOnBottom) {
        last = true;
      } else if (next > bottom) {
        next = bottom;
        last = true;
      }
      const float m = (cur + next) / 2;
      const float dp = ComputeAdditionalStress(item, m, x);
      item->m_fStressArea += dp * (next - cur);
      const float p0 = EffectiveStressBelowGround(item, x, m);
      item->m_fCompressDepth = m;
      if (dp / p0 < limit) {
        reached = true;
        break;
      }
      if (last) break;
      cur = next;
    }
    top = bottom;
  }
  return 1;
}

int CWideningSettlementBase::ComputeKeyPointConsolidation() {
  CWideningData* d = Item();
  if (!d) return 0;
  for (ConsolidationBlockRecord& r : m_aBlocks) {
    r.Clear();
    r.m_fTop = r.m_fBottom = 0;
  }
  d->m_nActivePart = 2;
  const int points = std::clamp(d->m_nKeyPoints, 1, kMaxKeyPoints);
  if (d->m_nKeyPoints <= 0) {
    // Without key points the new embankment's centre stands for the section.
    d->m_nKeyPoints = 1;
    d->m_fKeyX[0] = d->CentreLineX();
  }
  // Each key point owns its own run of records (ConsolidationRecordIndex), so
  // no two points write the same record.
  m_nKeyStride = kMaxConsolidationLayers / points;
  const int months = static_cast<int>(1.5f * static_cast<float>(d->m_nRefPeriod));
  // The blocks are those of the ground under the full load; the vacuum
  // periods are reckoned separately by the item.
  const int vacuum = d->m_bVacuum, newVacuum = d->m_NewEmbankment.m_bVacuum;
  d->m_bVacuum = d->m_NewEmbankment.m_bVacuum = 0;
  int ok = 1;
  for (int i = 0; i < points && ok; ++i) {
    const float x = d->m_fKeyX[i];
    if (points == 1)
      tell_error1(0, "计算固结度");
    else
      tell_error1(0, "计算关键点：第%d点 X=%.3f固结度", i + 1, x);
    d->BuildGroundColumnAt(x, &G_CalcSoilColumn);
    const int blocks = d->CountConsolidationBlocks(x);
    m_nBlockCount = blocks;
    if (blocks > m_nKeyStride) {
      tell_error1(201, "关键点%d的固结计算分块数%d超过最大值%d !", i + 1, blocks, m_nKeyStride);
      ok = 0;
      break;
    }
    for (int k = 0; k < blocks; ++k) {
      const int index = ConsolidationRecordIndex(i, k, points);
      if (index < 0) {
        ok = 0;
        break;
      }
      ConsolidationBlockRecord& rec = m_aBlocks[index];
      float top = 0, bottom = 0;
      int first = 0, last = 0, topDrained = 1, bottomDrained = 1;
      d->BlockRange(k, x, top, bottom, first, last, topDrained, bottomDrained);
      rec.m_fTop = top;
      rec.m_fBottom = bottom;
      if (d->m_nConsolMethod != 0) continue;
      if (months <= 0) {
        ok = 0;
        break;
      }
      rec.m_nMonths = months;
      for (float*& curve : rec.m_pValues) curve = new (std::nothrow) float[months]();
      const bool allocated = std::all_of(std::begin(rec.m_pValues), std::end(rec.m_pValues),
                                         [](const float* p) { return p != nullptr; });
      if (!allocated) tell_error(301, "固结度计算内存不足 !");
      if (!allocated || !ComputeNumericalDegreeCurves(d, months, rec.m_pValues, k, x)) {
        rec.Clear();
        ok = 0;
        break;
      }
    }
  }
  d->m_bVacuum = vacuum;
  d->m_NewEmbankment.m_bVacuum = newVacuum;
  return ok;
}

int CWideningSettlementBase::ConsolidationDegreeAt(float x, float t, int flag) {
  CWideningData* d = Item();
  if (!d) return 0;
  const int points = std::clamp(d->m_nKeyPoints, 1, kMaxKeyPoints);
  const int blocks = std::min(d->CountConsolidationBlocks(x), kMaxConsolidationLayers / points);
  m_nBlockCount = blocks;
  d->SetCalcContext(points, d->m_fKeyX, blocks, m_aBlocks);
  d->VacuumConsolidationDegree(t, x, flag);
  return 1;
}

int CWideningSettlementBase::SurchargeProfileAt(float x, float t) {
  CWideningData* d = Item();
  if (!d) return 0;
  const int points = std::clamp(d->m_nKeyPoints, 1, kMaxKeyPoints);
  const int blocks = std::min(d->CountConsolidationBlocks(x), kMaxConsolidationLayers / points);
  m_nBlockCount = blocks;
  d->SetCalcContext(points, d->m_fKeyX, blocks, m_aBlocks);
  d->FillSurchargeProfile(t, x);
  return 1;
}
