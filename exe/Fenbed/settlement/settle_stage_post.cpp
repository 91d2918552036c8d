// Section (二): the settlement at the pavement time, at the end of the
// reference period and at the end, the basins across the section at those
// times, the layered settlement at the output point and the five (six with
// vacuum preloading) basin drawings.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/StressDiagram.h"
#include "settlement/settle_stage_shared.h"

using namespace stage_settle;

namespace {

constexpr const char* kSurchargeNote =
    "[当该处的沉降值小于超载预压结束时的沉降值时，盆式沉降曲线采用超载预压结束时的沉降值绘制。]\n";

// The first result entry of the basin drawings: entry 0 is the calculation
// sketch and entry 1 the given-time consolidation picture.
constexpr int kFirstBasinEntry = 2;

}  // namespace

int CSettlementCalc::WritePostConstructionSettlement(FILE* fp) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  const int fromEnd = item->m_nPostRefStart != 0;
  const int comp = Compensates(item);
  WriteRule(fp);
  if (fromEnd) {
    if (fp) fprintf_stored(fp, "(二) 路面竣工时及以后的沉降计算\n\n");
    tell_error(0, "竣工时及以后的沉降计算");
  } else {
    if (fp) fprintf_stored(fp, "(二) 路面施工开始时及以后的沉降计算\n\n");
    tell_error(0, "路面施工开始时及以后的沉降计算");
  }

  const int n = StageCount(item);
  const int last = std::max(n - 1, 0);
  const float x = item->CentreLineX();
  const float H = item->m_fEmbHeight;
  const float lastStart = n > 0 ? item->m_fStageTime[last][0] : 0;
  const float lastEnd = n > 0 ? item->m_fStageTime[last][1] : 0;
  const float lastFill = n > 0 ? item->m_fStageFill[last] : 0;
  const float tp = fromEnd ? lastEnd : lastStart;
  const float hp = fromEnd ? H : H - lastFill;
  const float lastComp = n > 0 ? m_fCompensation[last] : 0;

  float Sp = 0, Spf = 0;
  if (HoldsLastStage(item)) {
    Sp = SettleAt(*this, x, tp * kMonthSeconds, hp, lastComp, 0, nullptr, &Spf);
  } else if (fromEnd) {
    float d = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
      Sp = SettleAt(*this, x, tp * kMonthSeconds, hp, d, 0, nullptr, &Spf);
      if (!comp || std::fabs(Sp - d) < kConverged) break;
      d = Sp;
    }
  } else {
    Sp = SettleAt(*this, x, tp * kMonthSeconds, hp, 0, 0, nullptr, &Spf);
  }
  const float dh = lastComp;
  Sp = std::max(Sp, fromEnd ? m_fLastStageEnd : m_fLastStageStart);
  Spf = std::max(Spf, Sp);

  if (fp) {
    fprintf_stored(fp, fromEnd ? "基准期开始时刻: 最后一级加载(路面施工)结束时刻\n"
                               : "基准期开始时刻: 最后一级加载(路面施工)开始时刻\n");
    fprintf_stored(fp, comp ? "考虑沉降影响后，路堤的实际计算高度为 = %.3f(m)\n"
                            : "不考虑沉降影响，路堤的实际计算高度为 = %.3f(m)\n",
                   H + dh);
    fprintf_stored(fp, fromEnd ? "路面竣工时,地基沉降 = %.3f(m)\n" : "路面开始施工时,地基沉降 = %.3f(m)\n", Sp);
  }

  const float tT = static_cast<float>(item->m_nRefPeriod) * kMonthSeconds;
  float Sf = 0;
  float ST = SettleAt(*this, x, tT, H, dh, 0, nullptr, &Sf);
  ST = std::max(ST, m_fLastStageEnd);
  Sf = std::max(Sf, ST);
  // The final settlement raises the final state of a compensating item.
  item->m_fMakeUpSettlement = comp ? Sf : 0;

  if (fp) {
    fprintf_stored(fp, "路面竣工后,基准期内的残余沉降 = %.3f(m)\n", ST - Sp);
    fprintf_stored(fp, "基准期结束时,地基沉降 = %.3f(m)\n", ST);
    if (item->UsesFullLayerReport()) {
      const float ms = item->m_fSettleFactor;
      if (ms > kTiny)
        fprintf_stored(fp, "最终地基总沉降 = %.3f*%.3f = %.3f(m)\n", ms, Sf / ms, Sf);
      else
        fprintf_stored(fp, "最终地基总沉降 = %.3f(m)\n", Sf);
    } else {
      fprintf_stored(fp, "最终地基总沉降 = Sd + Sc + Ss = %.3f + %.3f + %.3f = %.3f(m) \n", m_fSumInstant,
                     m_fSumPrimary, m_fSumSecondary, Sf);
    }
  }

  const bool preload = item->m_bSurchargePreload != 0;
  std::unique_ptr<CBase_SGT> canvasA(CreateSketchDxf()), canvasV, canvasP(CreateSketchDxf()),
      canvasR(CreateSketchDxf()), canvasF(CreateSketchDxf());

  tell_error(0, "计算工后基准期结束时盆形沉降曲线");
  m_nCrossSectionMode = 2;
  WriteCrossSectionSettlement(H, dh, tT, canvasA.get(), nullptr);

  if (item->m_bVacuum) {
    canvasV.reset(CreateSketchDxf());
    tell_error(0, "计算真空预压结束时盆形沉降曲线");
    m_nCrossSectionMode = 0;
    WriteCrossSectionSettlement(0, 0, -item->m_Vacuum.m_fInterval * kMonthSeconds, canvasV.get(), nullptr);
  }

  {
    float h = H, d = dh, t = lastEnd;
    if (fromEnd) {
      if (fp) fprintf_stored(fp, "\n路面竣工时,路基横断面各点的沉降(中线为原点)\n");
      tell_error(0, "计算路面竣工时盆形沉降曲线");
    } else {
      if (fp) fprintf_stored(fp, "\n路面施工开始时,路基横断面各点的沉降(中线为原点)\n");
      tell_error(0, "计算路面施工开始时盆形沉降曲线");
      h = H - lastFill;
      d = n >= 2 ? m_fCompensation[n - 2] : dh;
      t = lastStart;
    }
    if (fp) {
      if (preload) fprintf_stored(fp, "%s", kSurchargeNote);
      fprintf_stored(fp, "\n");
    }
    m_nCrossSectionMode = 1;
    WriteCrossSectionSettlement(h, d, t * kMonthSeconds, canvasP.get(), fp);
  }

  if (fp) {
    fprintf_stored(fp, "\n基准期结束时,路基横断面各点的沉降(中线为原点)\n");
    fprintf_stored(fp, preload ? "%s\n" : "%s", preload ? kSurchargeNote : "\n");
  }
  tell_error(0, "计算工后基准期残余沉降量盆形曲线");
  WriteCrossSectionAt(0, H, dh, canvasR.get(), fp);

  if (fp) {
    fprintf_stored(fp, "\n路基横断面各点的最终沉降(中线为原点)\n");
    fprintf_stored(fp, preload ? "%s\n" : "%s", preload ? kSurchargeNote : "\n");
  }
  tell_error(0, "计算最终沉降量盆形曲线");
  WriteCrossSectionAt(1, H, dh, canvasF.get(), fp);

  // The layers under the output point at the pavement time.
  const float xo = x + item->m_fSettleOutX;
  if (fp) {
    fprintf_stored(fp, fromEnd ? "\n路面竣工时,距路基中线%.3f(m)处各层的沉降\n"
                               : "\n路面施工开始时,距路基中线%.3f(m)处各层的沉降\n",
                   item->m_fSettleOutX);
    if (preload) fprintf_stored(fp, "%s", kSurchargeNote);
    fprintf_stored(fp, "\n");
  }
  SettleAt(*this, xo, tp * kMonthSeconds, hp, dh, 0, fp);

  const float s = item->BaseWidth() / 6;
  int entry = kFirstBasinEntry;
  if (canvasP) m_StressDiagram.Draw(canvasP.get(), xo * 1000, 0, s * 1000);
  // The dam result lists hold no vacuum entry; the basins keep their own entries there.
  if (canvasV && !item->IsDam()) SaveResultDrawing(item, canvasV.get(), entry++, "真空预压结束时盆形沉降图");
  SaveResultDrawing(item, canvasP.get(), entry++, fromEnd ? "路面竣工时盆形沉降图" : "路面施工开始时盆形沉降图");

  SettleAt(*this, xo, tT, H, dh, 0, nullptr);
  if (canvasA) m_StressDiagram.Draw(canvasA.get(), xo * 1000, 0, s * 1000);
  SaveResultDrawing(item, canvasA.get(), entry++, "工后基准期结束时盆形沉降简图");
  if (canvasR) m_StressDiagram.Draw(canvasR.get(), xo * 1000, 0, s * 1000);
  SaveResultDrawing(item, canvasR.get(), entry++, "工后基准期残余沉降量盆形曲线");
  if (canvasF) {
    const int saved = m_StressDiagram.m_bAllConsolidated;
    m_StressDiagram.m_bAllConsolidated = 1;
    m_StressDiagram.Draw(canvasF.get(), xo * 1000, 0, s * 1000);
    m_StressDiagram.m_bAllConsolidated = saved;
  }
  SaveResultDrawing(item, canvasF.get(), entry++, "最终沉降量盆形曲线");
  return 1;
}
