// Sections (一) and (二) of the calculation book: the centre settlement at
// every load stage, with the embankment raised by the settlement when the item
// makes it up, and the settlements at the pavement time, at the end of the
// reference period and at the end, with the basins across the section.
//
// Every settlement here is the point settlement of a copy of the calculation
// item built to a fill height; times are months in the book and seconds in
// the point calculation.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/settle_stage_shared.h"

namespace stage_settle {

int Compensates(const CSoftSoilData* item) {
  return item->m_bRaiseForSettlement && (item->IsSimpleSubgrade() || item->IsComplexSubgrade() || item->IsWidening());
}

int StageCount(const CSoftSoilData* item) { return std::clamp(item->m_nStageCount, 0, kMaxStages); }

float CumulativeHeight(const CSoftSoilData* item, int i) {
  if (i < 0) return 0;
  if (item->IsWidening()) return item->m_fStageFill[i];
  float h = 0;
  for (int k = 0; k <= i && k < kMaxStages; ++k) h += item->m_fStageFill[k];
  return h;
}

int PreloadStageIndex(const CSoftSoilData* item) {
  const int n = StageCount(item);
  return n == 0 ? 0 : std::clamp(item->m_nPreloadStage - 1, 0, n - 1);
}

int HoldsLastStage(const CSoftSoilData* item) {
  return Compensates(item) && !item->m_bLastStageRaise && item->m_bSurchargePreload;
}

void SetProfileMode(CSoftSoilData* item, bool vacuum) { item->m_bConsolSwitch = vacuum ? 0 : 1; }

float SettleAt(CSettlementCalc& calc, float x, float t, float h, float dh, unsigned how, FILE* fp, float* final) {
  CSoftSoilData* item = calc.m_pItem;
  const bool vacuumTable = (how & kVacuumTable) != 0;
  SetProfileMode(item, vacuumTable);
  calc.SetCalculationPoint(x);
  calc.ConsolidationDegreeAt(x, t, 0);
  SetProfileMode(item, false);

  std::unique_ptr<CSoftSoilData> copy(item->MakeCalcCopy());
  float now = 0, fin = 0;
  if (copy) {
    MakeItemAtHeight(item, copy.get(), h, dh);
    if (how & kVacuumOff) copy->m_bVacuum = 0;
    if (how & kSurcharge) calc.AddSurchargePreloading(copy.get(), t);
    calc.CopySoilColumn(copy.get());
    calc.CopyConsolidationProfile(copy.get());
    if (vacuumTable)
      calc.WriteSettlementTable2(copy.get(), x, now, fin, t, fp);
    else
      calc.WriteSettlementTable(copy.get(), x, now, fin, t, fp);
  }
  if (final) *final = fin;
  return now;
}

void WriteRule(FILE* fp) {
  if (fp) fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
}

int SaveResultDrawing(CSoftSoilData* item, CBase_SGT* canvas, int entry, const char* title) {
  if (!canvas) return 0;
  DrawSketchTitle(canvas, title);
  const CString name = entry >= 0 && entry < item->GetResultNum() ? item->GetDxfFileName(entry) : CString();
  if (name.IsEmpty()) {
    tell_error1(301, "结果列表中没有第%d项图形文件名, %s图形未保存!", entry + 1, title);
    return 0;
  }
  const CString path = G_strWorkPath + name;
  if (!canvas->Write_MemDxf_To_File(path)) {
    tell_error1(200, "图形文件写不出: %s", path.GetString());
    return 0;
  }
  return 1;
}

}  // namespace stage_settle

using namespace stage_settle;

int CSettlementCalc::AddSurchargePreloading(CSoftSoilData* copy, float t) {
  if (!copy || copy->IsDam()) return 0;
  CSoftSoilData* item = m_pItem ? m_pItem : copy;
  if (!item->m_bSurchargePreload || StageCount(item) == 0) return 1;
  const float ts = item->m_fStageTime[PreloadStageIndex(item)][1] * kMonthSeconds;
  const float te = ts + item->m_fPreloadTime * kMonthSeconds;
  if (t < ts || t >= te) return 1;
  const int n = std::clamp(copy->m_nSurchargeCount, 0, kMaxSurcharges);
  // The record after the last input one is kept free for the preload.
  SurchargeRec& r = copy->m_aSurcharges[n];
  const float crest = copy->m_fTopWidth;
  r.m_fOffset = (crest - item->m_fPreloadWidth) / 2;
  r.m_fWidth = std::min(item->m_fPreloadWidth, crest);
  r.m_fValue = r.m_fValue2 = item->m_fPreloadQ;
  r.m_bSettlement = 1;
  r.m_bStability = 0;
  copy->m_nSurchargeCount = n + 1;
  return 1;
}

int CSettlementCalc::WriteStageSettlement(FILE* fp) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  const float x = item->CentreLineX();
  SetCalculationPoint(x);
  const int comp = Compensates(item);

  float Sv = 0;
  m_fVacuumEnd = 0;
  if (item->m_bVacuum) {
    WriteRule(fp);
    if (fp) fprintf_stored(fp, "真空预压结束时的沉降计算\n\n");
    tell_error(0, "真空预压结束时的沉降计算");
    float Svf = 0;
    Sv = SettleAt(*this, x, -item->m_Vacuum.m_fInterval * kMonthSeconds, 0, 0, kVacuumTable, fp, &Svf);
    m_fVacuumEnd = m_fLastStageEnd = Sv;
    item->m_fConsolRatio[1] = Svf;
    if (fp) {
      fprintf_stored(fp, "    注意：上面真空预压期的固结度是相对于真空预压对应的最终沉降而言，未进行修正。\n");
      fprintf_stored(fp, "    真空预压措施对应的最终沉降  = %.3f(m)\n", Svf);
      fprintf_stored(fp, "    真空预压持续%.3f月后，沉降 = %.3f(m)\n", item->m_Vacuum.m_fDuration, Sv);
    }
  }

  m_nLayerTableKind = -1;
  WriteRule(fp);
  if (fp) fprintf_stored(fp, "(一) 各级加荷的沉降计算\n\n");
  tell_error(0, "各级加荷的沉降计算");

  const int n = StageCount(item);
  float dhb = 0, dh = 0, prevEnd = Sv, lastFinal = 0;
  for (int i = 0; i < n; ++i) {
    const float start = item->m_fStageTime[i][0], end = item->m_fStageTime[i][1];
    const float hb = CumulativeHeight(item, i - 1), he = CumulativeHeight(item, i);
    const bool held = HoldsLastStage(item) && i == n - 1;

    float Ss = 0;
    if (i == 0) {
      Ss = SettleAt(*this, x, start * kMonthSeconds, hb, dhb, kVacuumOff, nullptr, &lastFinal);
      if (comp) dh = Sv;
      Ss = std::max(Ss, Sv);
    } else {
      // The pause before the stage, in ten steps; without a pause every step
      // is the stage start, computed once.
      const float from = item->m_fStageTime[i - 1][1];
      const int steps = start - from > kTiny ? 10 : 1;
      Ss = prevEnd;
      for (int k = 1; k <= steps; ++k) {
        const float tk = k == steps ? start : from + (start - from) * static_cast<float>(k) / 10;
        Ss = std::max(Ss, SettleAt(*this, x, tk * kMonthSeconds, hb, dhb, kSurcharge, nullptr, &lastFinal));
        if (held && k == steps) {
          // The pavement may not be raised: the fill under it is made up at
          // its start, once and for all.
          const float before = Ss;
          float d = dh;
          for (int round = 0; round < kMaxRounds; ++round) {
            Ss = std::max(before, SettleAt(*this, x, tk * kMonthSeconds, hb, d, kSurcharge, nullptr, &lastFinal));
            if (std::fabs(Ss - d) < kConverged) break;
            d = Ss;
          }
          m_fCompensation[i] = Ss;
          dhb = Ss;
        }
      }
    }

    float Se = 0;
    if (held) {
      Se = std::max(Ss, SettleAt(*this, x, end * kMonthSeconds, he, dhb, kVacuumOff, nullptr, &lastFinal));
      dh = dhb;
    } else {
      for (int round = 0; round < kMaxRounds; ++round) {
        Se = std::max(Ss, SettleAt(*this, x, end * kMonthSeconds, he, dh, kVacuumOff | kSurcharge, nullptr,
                                   &lastFinal));
        if (!comp || std::fabs(Se - dh) < kConverged) break;
        dh = Se;
      }
    }
    m_fCompensation[i] = dh;

    m_fLastStageStart = Ss;
    m_fLastStageEnd = Se;
    prevEnd = Se;
    if (fp) {
      fprintf_stored(fp, "    第%d级加荷，从%.1f~%.1f月\n", i + 1, start, end);
      fprintf_stored(fp, "               加载开始时，路基计算高度 = %.3f(m)，沉降 = %.3f(m)\n", hb + dhb, Ss);
      fprintf_stored(fp, "               加载结束时，路基计算高度 = %.3f(m)，沉降 = %.3f(m)\n", he + dh, Se);
    }
    dhb = dh;
  }
  // The full-load final settlement scales the vacuum-period degrees.
  item->m_fConsolRatio[0] = lastFinal;
  return 1;
}
