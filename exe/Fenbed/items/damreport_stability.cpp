// The stability section of the dam calculations: the stage-by-stage
// stability, then the dam filled to its working water levels and, when they
// come after the filling, the surcharges at their application.
#include <algorithm>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/SimpleDamData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/StressDiagram.h"

namespace {

constexpr float kSecondsPerMonth = 30.0f * 24 * 3600;

// Runs one stability of a dam copy with the working water acting as the
// drawing of result entry `entry` of the item. The entries are those of the
// dam result list, whose stability drawings follow each other without a
// vacuum-preloading entry, so the index does not move with vacuum preloading.
void RunWaterStability(CSettlementCalc* calc, std::unique_ptr<CSoftSoilData> copy, float months, const char* title,
                       int entry, FILE* fp) {
  std::unique_ptr<CBase_SGT> drawing(CreateSketchDxf());
  calc->RunStageStability(entry, copy.get(), months * kSecondsPerMonth, drawing.get(), fp, title);
}

}  // namespace

int CDamSettlementCalc::WriteFillingStability(FILE* fp) {
  const int n = CSettlementCalc::WriteStabilitySection(fp);
  auto* dam = dynamic_cast<CSimpleDamData*>(m_pItem);
  if (!dam) return 1;

  const int stages = std::clamp(dam->m_nStageCount, 0, kMaxStages);
  const float end = stages > 0 ? dam->m_fStageTime[stages - 1][1] : 0.0f;
  const float height = dam->m_fEmbHeight;
  const float settle = stages > 0 ? m_fCompensation[stages - 1] : 0.0f;

  tell_error1(0, "堤坝注水到工作水位稳定计算");
  const float tf = end + dam->m_fFillMonths;
  if (fp) {
    if (dam->m_bRaiseForSettlement)
      fprintf_stored(fp, "(%d)  在%.1f月堤坝注水到工作水位,堤坝设计高度%.3f(m)，计算高度%.3f(m), 此时稳定结果\n",
                     stages + n, tf, height, height + settle);
    else
      fprintf_stored(fp, "(%d)  在%.1f月堤坝注水到工作水位,堤坝设计高度%.3f(m), 此时稳定结果\n", stages + n, tf,
                     height);
  }
  {
    std::unique_ptr<CSoftSoilData> copy(dam->MakeCalcCopy());
    static_cast<CSimpleDamData*>(copy.get())->m_bWorkingWater = 1;
    MakeItemAtHeight(dam, copy.get(), height, settle);
    if (dam->m_fFillMonths < dam->m_fSurchargeInterval) copy->m_nSurchargeCount = 0;
    RunWaterStability(this, std::move(copy), tf, "堤坝注水到工作水位稳定计算", stages + n + 5, fp);
  }

  const float ts = end + dam->m_fSurchargeInterval;
  if (dam->IsDam() && tf <= ts && CountActiveSurcharges(dam) > 0 && dam->m_bStabAtSurcharge) {
    if (fp)
      fprintf_stored(fp,
                     "\n(%d)  第%.1f月施加超载,路基设计高度%.3f(m), 路基计算高度(考虑沉降影响)%.3f(m)，加载时稳定结果\n",
                     stages + 2, ts, height, height + settle);
    tell_error1(0, "施加超载时刻稳定计算");
    std::unique_ptr<CSoftSoilData> copy(dam->MakeCalcCopy());
    static_cast<CSimpleDamData*>(copy.get())->m_bWorkingWater = 1;
    MakeItemAtHeight(dam, copy.get(), height, settle);
    copy->m_nSurchargeCount = dam->m_nSurchargeCount;
    if (dam->m_nPreloadStage == stages) copy->m_bPreloadActive = 1;
    RunWaterStability(this, std::move(copy), ts, "施加超载时刻稳定计算", stages + 7, fp);
  }
  return 1;
}
