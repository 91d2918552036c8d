// The stage stability section: the embankment at the end of every load stage
// that asks for it and at the application of the surcharges, each checked on
// its own copy, drawn into its entry of the result list and kept as that
// entry's query file beside the book.
#include <algorithm>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/SimpleDamData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/StressDiagram.h"
#include "stability/SlipCircle.h"

namespace {

constexpr float kSecondsPerMonth = 2592000.0f;

// Base name of the item's result files: the one its result list was named by,
// else its file name without folder and extension.
CString ItemBaseName(const CSoftSoilData* item) {
  if (!item->m_strBaseName.IsEmpty()) return item->m_strBaseName;
  std::string name = item->GetFileName().GetString();
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name = name.substr(0, dot);
  return CString(name.c_str());
}

// Writes the canvas to the drawing of result entry `entry`; a list without
// that entry or a file that cannot be written is reported.
void WriteResultDrawing(CSoftSoilData* item, CBase_SGT* canvas, int entry, const char* title) {
  if (!canvas) return;
  const CString name = entry >= 0 && entry < item->GetResultNum() ? item->GetDxfFileName(entry) : CString();
  if (name.IsEmpty()) {
    tell_error1(301, "结果列表中没有第%d项图形文件名, %s图形未保存!", entry + 1, title);
    return;
  }
  const CString path = G_strWorkPath + name;
  if (!canvas->Write_MemDxf_To_File(path)) tell_error1(200, "图形文件写不出: %s", path.GetString());
}

}  // namespace

float CSettlementCalc::RunStageStability(int entry, CSoftSoilData* copy, float t, CBase_SGT* canvas, FILE* fp,
                                        const char* title) {
  if (!copy || !m_pItem) return 0;
  float xc = 0, yc = 0, r = 0, fs = 0;
  ReportCriticalSlipSurface(copy, m_pItem, t, canvas, fp, xc, yc, r, fs);
  if (canvas) DrawSketchTitle(canvas, title);
  WriteResultDrawing(m_pItem, canvas, entry, title);
  copy->SaveFile(G_strWorkPath + CJsBaseData::QueryFileName(ItemBaseName(m_pItem), entry));
  return fs;
}

int CSettlementCalc::WriteStabilitySection(FILE* fp) {
  CSoftSoilData* d = m_pItem;
  if (!d) return 0;
  if (fp) {
    fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
    fprintf_stored(fp, d->m_nCalcTarget == 0 ? "(五) 稳定计算\n\n" : "稳定计算\n\n");
  }
  // The vacuum basin takes an entry before the stage drawings; a dam's list has none.
  const int base = d->m_bVacuum && !d->IsDam() ? 7 : 6;
  const int stages = std::clamp(d->m_nStageCount, 0, kMaxStages);
  const char* heightKind = d->m_bRaiseForSettlement ? "考虑沉降影响" : "不考虑沉降影响";
  // The preload label is shown on the copy of the stage after which the preload is applied.
  const auto preloadAfter = [d](int i) { return d->m_bSurchargePreload && d->m_nPreloadStage == i + 1; };

  float h = 0;
  for (int i = 0; i < stages; ++i) {
    h += d->m_fStageFill[i];
    const float dh = m_fCompensation[i];
    const float start = d->m_fStageTime[i][0], end = d->m_fStageTime[i][1];
    if (fp) {
      CString line;
      line.Format("\n(%d)  第%d级加荷,从%.1f~%.1f月,路基设计高度%.3f(m), 路基计算高度(%s)%.3f(m)，加载结束时稳定结果\n",
                  i + 1, i + 1, start, end, h, heightKind, h + dh);
      fprintf_stored(fp, "%s", line.GetString());
    }
    if (!d->m_nStageStability[i]) {
      if (fp) fprintf_stored(fp, "      用户不要求作稳定计算\n");
      continue;
    }
    tell_error1(0, "第 %d 级加荷稳定计算", i + 1);
    std::unique_ptr<CSoftSoilData> copy(d->MakeCalcCopy());
    MakeItemAtHeight(d, copy.get(), h, dh);
    copy->m_nSurchargeCount = 0;
    if (preloadAfter(i)) copy->m_bPreloadActive = 1;
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    CString title;
    title.Format("第 %d 级加荷稳定计算", i + 1);
    RunStageStability(base + i, copy.get(), end * kSecondsPerMonth, canvas.get(), fp, title);
  }

  if (stages == 0) return 1;
  const int last = stages - 1;
  const float lastEnd = d->m_fStageTime[last][1];
  const float ts = lastEnd + d->m_fSurchargeInterval;
  // A dam filled before the surcharges come has them checked with its working water.
  if (const auto* dam = dynamic_cast<const CSimpleDamData*>(d))
    if (dam->IsDam() && !(ts < lastEnd + dam->m_fFillMonths)) return 1;
  // The surcharges that act on a slip circle decide, as they decide the
  // surcharge entry of the result list that receives this drawing.
  if (CountActiveSurcharges(d) == 0 || !d->m_bStabAtSurcharge) return 1;

  const float dh = m_fCompensation[last];
  if (fp) {
    CString line;
    line.Format("\n(%d)  第%.1f月施加超载,路基设计高度%.3f(m), 路基计算高度(%s)%.3f(m)，加载结束时稳定结果\n",
                last + 2, ts, h, heightKind, h + dh);
    fprintf_stored(fp, "%s", line.GetString());
  }
  tell_error1(0, "施加超载时刻稳定计算");
  std::unique_ptr<CSoftSoilData> copy(d->MakeCalcCopy());
  MakeItemAtHeight(d, copy.get(), h, dh);
  copy->m_nSurchargeCount = d->m_nSurchargeCount;
  if (preloadAfter(last)) copy->m_bPreloadActive = 1;
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  RunStageStability(base + last + 1, copy.get(), ts * kSecondsPerMonth, canvas.get(), fp, "施加超载时刻稳定计算");
  return 2;
}
