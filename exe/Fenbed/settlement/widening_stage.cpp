// Sections (一) and (二) of the widening book: the old embankment stage by
// stage at its crest centre, then the new one at the middle of the widened
// part, each stage end raised by its settlement when the item makes it up;
// then the settlement at the pavement time, at the end of the reference
// period and at the end, with the troughs across the section.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/WideningData.h"
#include "settlement/StressDiagram.h"
#include "settlement/WideningSettlement.h"
#include "settlement/settle_stage_shared.h"
#include "stability/SlipCircle.h"

namespace {

// Works out the settlement history one state at a time: Measure cuts a copy for a fill height and
// a raise, and the stage loop and the two report methods feed it heights and times and keep the
// results. WriteStageSettlement has to run first, because it builds m_pBaseItem, fills the raises
// per stage and leaves m_fLoadStart and m_fLoadEnd at the new embankment's last computed stage.
// WritePostConstructionSettlement takes the new raises as heights and the load values as lower
// limits, then computes the troughs in an order that their stored arrays depend on, and saves the
// drawings last.
constexpr float kConverged = 0.001f;  // m
// Upper limit on the make-up iterations, so a height and settlement that keep driving each other
// up cannot loop forever.
constexpr int kMaxRounds = 100;

// The clamp keeps a stage index below kMaxStages whatever count the item holds. Zero stays
// possible, so callers test for it before they index with count - 1.
int StageCountOf(const CSoftSoilData& d) { return std::clamp(d.m_nStageCount, 0, kMaxStages); }

void Rule(FILE* fp) {
  if (fp) fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
}

// The last stage of an item that compensates and preloads is raised once, at its start.
bool HoldsLast(const CWideningData* item, const CSoftSoilData& e) {
  return item->HasSubgradeOption() && item->m_bLastStageRaise == 0 && e.m_bSurchargePreload;
}

}  // namespace

namespace widening_stage {

// Settlement now (and final) at x, t (s) of the base item cut at (H, S) with
// the active part given; the layer table into fp when given.
float Measure(CWideningSettlementBase& calc, float x, float t, float H, float S, int part, FILE* fp, int vacuum,
              float* final) {
  std::unique_ptr<CWideningData> copy(calc.CutCopy(H, S, part));
  float now = 0, fin = 0;
  if (copy) {
    calc.Item()->m_nActivePart = part;
    calc.SetCalculationPoint(x);
    calc.ConsolidationDegreeAt(x, t, 0);
    calc.CopySoilColumn(copy.get());
    calc.CopyConsolidationProfile(copy.get());
    calc.SettlementAt(copy.get(), x, now, fin, t, fp, vacuum);
  }
  if (final) *final = fin;
  return now;
}

}  // namespace widening_stage

using widening_stage::Measure;

namespace {

// The stages of one embankment: load start and load end of every stage, the
// end iterated for the make-up height. which 0 old, 1 new.
void StageRun(CWideningSettlementBase& calc, int which, float x, float Sv, FILE* fp) {
  CWideningData* item = calc.Item();
  CSoftSoilData& e = item->Embankment(which);
  float* table = which ? calc.m_fNewStage : calc.m_fOldStage;
  const int n = StageCountOf(e);
  const bool compensate = item->HasSubgradeOption() != 0;
  float Hprev = 0, Sprev = 0;
  // With vacuum on, the preload paragraph has already taken number (1), so the first load stage of
  // the old embankment prints as (2).
  int counter = which ? 0 : (item->m_bVacuum ? 1 : 0);
  for (int g = 0; g < n; ++g) {
    // Stopping between stages leaves the remaining table entries at the zeros set by
    // WriteStageSettlement, and m_fLoadEnd at the last finished stage.
    if (g_bStopStability) break;
    const float T1 = e.m_fStageTime[g][0], T2 = e.m_fStageTime[g][1], H = e.m_fStageFill[g];
    const bool holds = g == n - 1 && HoldsLast(item, e);
    float Sstart = 0;
    if (holds) {
      float Siter = 0, S = 0;
      // The raise is found at the load start T1, still under the previous fill: each round
      // measures the settlement with the last result as raise until two rounds differ by less than
      // kConverged. The raise then stays fixed, so the load end below needs just one measurement.
      for (int round = 0; round < kMaxRounds; ++round) {
        S = Measure(calc, x, T1 * kWideningMonth, Hprev, Siter, which, nullptr, 1, nullptr);
        if (std::fabs(S - Siter) < kConverged) break;
        Siter = S;
      }
      Sstart = std::max(S, calc.m_fLoadEnd);
      table[g] = Sstart;
      Sprev = Sstart;
    } else {
      Sstart = Measure(calc, x, T1 * kWideningMonth, Hprev, Sprev, which, nullptr, 1, nullptr);
      // Settlement does not go back when load is added, so a start value below the previous
      // stage's end is lifted to it. The first stage has no previous end and uses the vacuum
      // settlement instead.
      Sstart = g == 0 ? std::max(Sstart, Sv) : std::max(Sstart, calc.m_fLoadEnd);
    }
    calc.m_fLoadStart = Sstart;
    float Send = 0, Siter = 0;
    if (holds) {
      Send = std::max(Measure(calc, x, T2 * kWideningMonth, H, Sprev, which, nullptr, 1, nullptr), Sstart);
      Siter = Sprev;
    } else {
      // Only the first stage of a compensated old embankment starts from the vacuum settlement;
      // the others start from 0. Without compensation this stays 0, so the table records no raise.
      Siter = which == 0 && g == 0 && compensate ? Sv : 0;
      // Fixed-point iteration, because the raise adds load and the load adds settlement. If the
      // rounds measure 0.200, 0.212 and 0.2126, the third differs from the raise 0.212 by 0.0006
      // and the loop ends with raise 0.212 and settlement 0.2126. Without compensation the first
      // round is the only one.
      for (int round = 0; round < kMaxRounds; ++round) {
        Send = std::max(Measure(calc, x, T2 * kWideningMonth, H, Siter, which, nullptr, 1, nullptr), Sstart);
        if (!compensate || std::fabs(Send - Siter) < kConverged) break;
        // Unconverged, the stage keeps the fill its settlement was measured for.
        if (round + 1 < kMaxRounds) Siter = Send;
      }
      table[g] = Siter;
    }
    calc.m_fLoadEnd = Send;
    ++counter;
    if (fp) {
      if (which == 0) {
        fprintf_stored(fp, "    (%d) 第%d级加荷，从%.1f~%.1f月\n", counter, g + 1, T1, T2);
        fprintf_stored(fp, "               加载开始时，原路基计算高度 = %.3f(m)，沉降 = %.3f(m)\n", Hprev + Sprev, Sstart);
        fprintf_stored(fp, "               加载结束时，原路基计算高度 = %.3f(m)，沉降 = %.3f(m)\n", H + Siter, Send);
      } else {
        fprintf_stored(fp, "    第%d级加荷，从%.1f~%.1f月\n", g + 1, T1, T2);
        fprintf_stored(fp, "               加载开始时，拓宽路基计算高度 = %.3f(m)，沉降 = %.3f(m)\n", Hprev + Sprev, Sstart);
        fprintf_stored(fp, "               加载结束时，拓宽路基计算高度 = %.3f(m)，沉降 = %.3f(m)\n", H + Siter, Send);
      }
    }
    // The next stage starts from the raise this stage was measured with, not from Send, so the
    // height printed at its start equals the one printed at this stage's end, unless that next
    // stage is a held last one.
    Sprev = Siter;
    Hprev = H;
  }
}

}  // namespace

// Returns 0 without an item or when the base copy fails, otherwise 1. A null fp only suppresses
// the text: the tables and load values are still computed, and the later section depends on them.
int CWideningSettlementBase::WriteStageSettlement(FILE* fp) {
  CWideningData* item = Item();
  if (!item) return 0;
  item->m_nStageReport = 1;
  m_nLayerTableKind = -1;
  const float xo = item->m_fLeftOffset + item->SlopeWidth() + item->m_fTopWidth / 2;
  SetCalculationPoint(xo);
  Rule(fp);
  if (fp) {
    fprintf_stored(fp, "(一) 各级加荷的沉降计算\n");
    fprintf_stored(fp, "\n    1) 原路堤施工过程沉降计算\n");
    fprintf_stored(fp, "\n    计算位置为原路堤顶中心 X = %.3f(m)\n", xo);
  }
  tell_error(0, "原路堤各级加荷的沉降计算");
  item->m_bConsolSwitch = 0;
  item->m_nActivePart = 0;
  // The calculation owns the base item and replaces it on every run, so pointers to the old one
  // must not be kept. If the copy fails the member is left null, which
  // WritePostConstructionSettlement checks for.
  delete m_pBaseItem;
  m_pBaseItem = CopyOf(item);
  if (!m_pBaseItem) return 0;
  m_pBaseItem->m_nActivePart = 0;
  m_pBaseItem->m_nOutlineMode = 0;
  std::fill(std::begin(m_fOldStage), std::end(m_fOldStage), 0.0f);
  std::fill(std::begin(m_fNewStage), std::end(m_fNewStage), 0.0f);
  m_fLoadStart = m_fLoadEnd = m_fOldVacuum = 0;

  float Sv = 0;
  if (item->m_bVacuum) {
    if (fp) fprintf_stored(fp, "    (%d) 原路堤真空预压结束时的沉降计算\n\n", 1);
    tell_error(0, "真空预压结束时的沉降计算");
    std::unique_ptr<CWideningData> v(CopyOf(m_pBaseItem));
    if (v) {
      MakeItemAtTime_Widening(m_pBaseItem, v.get(), 0, 0);
      v->m_nActivePart = 0;
      // Vacuum ends m_fInterval months before month 0 of the time axis, hence the negative time:
      // an interval of 1 gives minus one month in seconds.
      const float t = -item->m_Vacuum.m_fInterval * kWideningMonth;
      ConsolidationDegreeAt(xo, t, 0);
      CopySoilColumn(v.get());
      CopyConsolidationProfile(v.get());
      float fin = 0;
      VacuumSettlementByLayers(v.get(), xo, Sv, fin, t, fp, 0);
    }
    // Also seeds m_fLoadEnd, which is the lower limit a held last stage uses even when it is the
    // first and only stage.
    m_fLoadEnd = m_fOldVacuum = Sv;
    if (fp) fprintf_stored(fp, "    真空预压持续%.3f月后，沉降 = %.3f(m)\n", item->m_Vacuum.m_fDuration, Sv);
  }
  item->m_bConsolSwitch = 1;
  StageRun(*this, 0, xo, Sv, fp);

  // The new embankment stands beside the old one at its final calculation height.
  const int no = StageCountOf(*item);
  const float xn = item->WideningPartX();
  // Must follow the old embankment's StageRun, which fills m_fOldStage. The test on the count
  // keeps no - 1 from becoming -1.
  if (item->HasSubgradeOption() && no > 0) {
    MakeItemAtHeight_Widening(item, m_pBaseItem, item->m_fStageFill[no - 1], m_fOldStage[no - 1]);
  }
  item->m_nActivePart = 1;
  m_pBaseItem->m_nActivePart = 1;
  m_pBaseItem->m_nOutlineMode = 1;
  SetCalculationPoint(xn);
  if (fp) {
    fprintf_stored(fp, "\n    2) 新路堤施工过程沉降计算\n");
    fprintf_stored(fp, "\n    计算位置为路堤X = %.3f(m)\n", xn);
  }
  // The new embankment is measured at another abscissa, so the old one's last settlement must not
  // act as a lower limit for its stages.
  m_fLoadStart = m_fLoadEnd = 0;
  float Svn = 0;
  const CComplexDamData& ne = item->m_NewEmbankment;
  if (ne.m_bVacuum && StageCountOf(ne) > 0) {
    const float Tf = ne.m_fStageTime[0][0];
    // The 0.0001 month keeps the time just short of the vacuum end. With a first load at month 20
    // and an interval of 1, this is month 18.9999. The further second taken off below can vanish
    // in float rounding at such times, so the month fraction is what secures the margin.
    const float t = (Tf - ne.m_Vacuum.m_fInterval - 0.0001f) * kWideningMonth;
    Svn = Measure(*this, xn, t - 1, 0, 0, 1, nullptr, 1, nullptr);
    m_fLoadEnd = Svn;
    if (fp) {
      fprintf_stored(fp, "      %d) 新路堤真空预压结束时的沉降计算\n\n", 1);
      fprintf_stored(fp, "          新路堤真空预压阶段，从%.1f~%.1f月\n", Tf - ne.m_Vacuum.m_fInterval - ne.m_Vacuum.m_fDuration,
                     Tf - ne.m_Vacuum.m_fInterval);
      fprintf_stored(fp, "               真空预压结束时，沉降 = %.3f(m)\n", Svn);
    }
  }
  tell_error(0, "新路堤施工过程沉降计算");
  item->m_bConsolSwitch = 1;
  StageRun(*this, 1, xn, Svn, fp);
  return 1;
}

namespace {

constexpr const char* kSurchargeNote =
    "[当该处的沉降值小于超载预压结束时的沉降值时，盆式沉降曲线采用超载预压结束时的沉降值绘制。]\n";
constexpr int kFirstTroughEntry = 2;

using CanvasPtr = std::unique_ptr<CBase_SGT>;

CanvasPtr NewDrawing() { return CanvasPtr(CreateSketchDxf()); }

// The layers under x at t for the fill state (H, S) into the stress diagram
// (no report), drawn on the drawing at x. asBuilt re-cuts the copy to the
// section as it stands at H, the one the trough drawing shows beside it.
void DrawLayerDiagram(CWideningSettlementBase& calc, CBase_SGT* drawing, float x, float t, float H, float S, int part,
                      float scale, bool asBuilt = false) {
  if (!drawing) return;
  std::unique_ptr<CWideningData> copy(calc.CutCopy(H, S, part));
  if (!copy) return;
  if (asBuilt) MakeItemAtTime_Widening(calc.m_pBaseItem ? calc.m_pBaseItem : calc.Item(), copy.get(), H, S);
  copy->m_nStageReport = 0;
  calc.Item()->m_nActivePart = part;
  calc.SetCalculationPoint(x);
  calc.ConsolidationDegreeAt(x, t, 0);
  calc.CopySoilColumn(copy.get());
  calc.CopyConsolidationProfile(copy.get());
  float fin = 0, now = 0;
  calc.SettlementByLayers(copy.get(), x, fin, now, t, nullptr, 0);
  drawing->Add_Default_LineType();
  calc.m_StressDiagram.Draw(drawing, x * 1000, 0, scale * 1000);
}

}  // namespace

// Needs a completed WriteStageSettlement on the same object. Returns 0 with a message in the
// report when the item or base item is absent, and 0 after the heading when the new embankment has
// no stages.
int CWideningSettlementBase::WritePostConstructionSettlement(FILE* fp) {
  CWideningData* item = Item();
  const int fromEnd = item ? item->m_nPostRefStart : 0;
  Rule(fp);
  if (fp)
    fprintf_stored(fp, fromEnd ? "(二) 新路堤路面竣工时及以后的沉降计算\n\n" : "(二) 新路堤路面施工开始时及以后的沉降计算\n\n");
  tell_error(0, fromEnd ? "竣工时及以后的沉降计算" : "路面施工开始时及以后的沉降计算");
  if (!item || !m_pBaseItem) {
    if (fp) fprintf_stored(fp, "    准备数据出现错误，无法继续计算\n\n");
    return 0;
  }
  CComplexDamData& ne = item->m_NewEmbankment;
  const int nn = StageCountOf(ne);
  if (nn == 0) return 0;
  item->m_bConsolSwitch = 1;
  const float xn = item->WideningPartX();
  if (fp) fprintf_stored(fp, "\n    计算位置为新路堤拓宽部分 X = %.3f(m)\n", xn);
  item->m_nActivePart = m_pBaseItem->m_nActivePart = 1;
  m_pBaseItem->m_nOutlineMode = 1;

  const float T1 = ne.m_fStageTime[nn - 1][0], T2 = ne.m_fStageTime[nn - 1][1], Hlast = ne.m_fStageFill[nn - 1];
  // The reference moment is the end or the start of the last stage: for a stage from month 10 to
  // 12 it is month 12 with fromEnd set and month 10 otherwise.
  const float tr = (fromEnd ? T2 : T1) * kWideningMonth;
  const float Hd = ne.m_fEmbHeight;
  const bool compensate = item->HasSubgradeOption() != 0;
  float Sv = 0;
  if (ne.m_bVacuum) {
    // The section as it stands in the base item, vacuum state included.
    item->m_nActivePart = 1;
    SetCalculationPoint(xn);
    ConsolidationDegreeAt(xn, tr, 0);
    float fin = 0;
    SettlementAt(m_pBaseItem, xn, Sv, fin, tr, nullptr, 1);
  }
  const float H = fromEnd ? Hd : Hlast;
  SetCalculationPoint(xn);

  float Sr = 0, Fr = 0;
  // A raise held since the start of the last stage is taken from the table. Otherwise the end of
  // the stage is iterated as in StageRun, from 0, and the start of the stage is measured once with
  // no raise.
  if (compensate && !item->m_bLastStageRaise && item->m_bSurchargePreload) {
    Sr = Measure(*this, xn, tr, H, m_fNewStage[nn - 1], 1, nullptr, 1, &Fr);
  } else if (fromEnd) {
    float Siter = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
      Sr = Measure(*this, xn, tr, H, Siter, 1, nullptr, 1, &Fr);
      if (!compensate || std::fabs(Sr - Siter) < kConverged) break;
      Siter = Sr;
    }
  } else {
    Sr = Measure(*this, xn, tr, H, 0, 1, nullptr, 1, &Fr);
  }
  Sr = std::max(Sr, Sv);
  // Ties this value to the stage section, so the settlement at the reference moment is not below
  // the one reported there. A measured 0.310 with a load end of 0.330 becomes 0.330, and the
  // residual settlement is counted from that.
  Sr = std::max(Sr, fromEnd ? m_fLoadEnd : m_fLoadStart);
  Fr = std::max(Fr, Sr);
  const float Sc = m_fNewStage[nn - 1];
  if (fp) {
    fprintf_stored(fp, fromEnd ? "基准期开始时刻: 最后一级加载(路面施工)结束时刻\n" : "基准期开始时刻: 最后一级加载(路面施工)开始时刻\n");
    fprintf_stored(fp, compensate ? "考虑沉降影响后，新路堤的实际计算高度为 = %.3f(m)\n" : "不考虑沉降影响，新路堤的实际计算高度为 = %.3f(m)\n",
                   Sc + Hd);
    fprintf_stored(fp, fromEnd ? "路面竣工时,地基沉降 = %.3f(m)\n" : "路面开始施工时,地基沉降 = %.3f(m)\n", Sr);
  }

  // The reference period ends at the reference month on the common time axis
  // (the post-construction period beside it counts from the end of construction).
  const float te = static_cast<float>(item->m_nRefPeriod) * kWideningMonth;
  float Fe = 0;
  float Se = Measure(*this, xn, te, Hd, Sc, 2, nullptr, 1, &Fe);
  Se = std::max({Se, Sv, m_fLoadEnd});
  // A compensated embankment ends raised by its final settlement: the
  // lightweight-fill stack rebuilt from the item carries it.
  item->m_fMakeUpSettlement = compensate ? Fe : 0;
  const float F = std::max(Fe, Se);
  if (fp) {
    fprintf_stored(fp, "路面竣工后,基准期内的残余沉降 = %.3f(m)\n", Se - Sr);
    fprintf_stored(fp, "基准期结束时,地基沉降 = %.3f(m)\n", Se);
    const float psi = item->m_fSettleFactor;
    // F already contains the factor, so the printed product is worked backwards: F = 0.600 with
    // psi = 1.200 prints as 1.200*0.500 = 0.600. The test avoids dividing by a factor of zero.
    if (psi > 0.00001f)
      fprintf_stored(fp, "最终地基总沉降 = %.3f*%.3f = %.3f(m)\n", psi, F / psi, F);
    else
      fprintf_stored(fp, "最终地基总沉降 = %.3f(m)\n", F);
  }
  const float scale = item->BaseWidth() / 6;

  // Troughs across the section.
  const float Tf = ne.m_fStageTime[0][0];
  // The order of the troughs matters. Mode 0 runs come first because they store m_aTrough0, the
  // lower limit for every later trough. Modes 2 and 1 then fill the arrays that WriteFinalTrough
  // subtracts or draws. The base item's active part is set before each run, since
  // WriteDifferentialSettlement reads it to choose the embankment.
  CanvasPtr oldVac, newVac, start, refStart, refEnd, residual, finalTrough;
  const int preload = item->m_bSurchargePreload;
  if (item->m_bVacuum) {
    oldVac = NewDrawing();
    m_pBaseItem->m_nActivePart = 0;
    m_nTroughMode = 0;
    WriteDifferentialSettlement(0, 0, -item->m_Vacuum.m_fInterval * kWideningMonth, oldVac.get(), nullptr);
    item->m_bConsolSwitch = 1;
  }
  if (ne.m_bVacuum) {
    newVac = NewDrawing();
    m_pBaseItem->m_nActivePart = 1;
    m_nTroughMode = 0;
    // The margin puts this time before the first load, so WriteDifferentialSettlement drops the
    // fill and passes 1 as SettlementAt's last argument.
    WriteDifferentialSettlement(0, 0, (Tf - ne.m_Vacuum.m_fInterval - 0.0001f) * kWideningMonth - 2, newVac.get(),
                                nullptr);
  }
  if (item->m_nBuildForm == 0) {
    start = NewDrawing();
    m_pBaseItem->m_nActivePart = 1;
    tell_error(0, "计算新路堤开始修建时盆形沉降曲线");
    m_nTroughMode = 0;
    // Exactly at the first load the fill still counts as zero, but SettlementAt gets 0 as its last
    // argument, unlike in the vacuum trough above.
    WriteDifferentialSettlement(0, 0, Tf * kWideningMonth, start.get(), nullptr);
  }
  refEnd = NewDrawing();
  m_pBaseItem->m_nActivePart = 2;
  tell_error(0, "计算工后基准期结束时盆形沉降曲线");
  m_nTroughMode = 2;
  WriteDifferentialSettlement(Hd, Sc, te, refEnd.get(), nullptr);

  refStart = NewDrawing();
  if (fp) {
    fprintf_stored(fp, fromEnd ? "\n路面竣工时,路基横断面各点的沉降(中线为原点)\n" : "\n路面施工开始时,路基横断面各点的沉降(中线为原点)\n");
    if (preload) fprintf_stored(fp, "%s", kSurchargeNote);
    fprintf_stored(fp, "\n");
  }
  tell_error(0, fromEnd ? "计算路面竣工时盆形沉降曲线" : "计算路面施工开始时盆形沉降曲线");
  m_pBaseItem->m_nActivePart = 1;
  m_nTroughMode = 1;
  WriteDifferentialSettlement(fromEnd ? Hd : Hlast, Sc, tr, refStart.get(), fp);

  residual = NewDrawing();
  if (fp) {
    fprintf_stored(fp, "\n基准期结束时,路基横断面各点的沉降(中线为原点)\n");
    fprintf_stored(fp, "%s", preload ? kSurchargeNote : "");
    fprintf_stored(fp, "\n");
  }
  tell_error(0, "计算工后基准期残余沉降量盆形曲线");
  // Table and curve differ here: the table lists the settlements at the end of the reference
  // period, while the curve shows their growth since the reference moment. A point with 0.420 and
  // 0.350 is listed as 0.420 and drawn as 0.070. A null drawing makes the call return before it
  // writes the table.
  WriteFinalTrough(0, Hd, Sc, residual.get(), fp);

  finalTrough = NewDrawing();
  if (fp) {
    fprintf_stored(fp, "\n路基横断面各点的最终沉降(中线为原点)\n");
    fprintf_stored(fp, "%s", preload ? kSurchargeNote : "");
    fprintf_stored(fp, "\n");
  }
  tell_error(0, "计算最终沉降量盆形曲线");
  // Uses the values stored by the mode 2 run, where each point holds the larger of its final
  // settlement and its settlement at te.
  WriteFinalTrough(1, Hd, Sc, finalTrough.get(), fp);

  // Layers and stress diagrams at the report point.
  const float xp = item->CentreLineX() + item->m_fSettleOutX;
  SetCalculationPoint(xp);
  if (item->m_nBuildForm == 0) DrawLayerDiagram(*this, start.get(), xp, Tf * kWideningMonth, 0, 0, 1, scale);
  if (fp) {
    fprintf_stored(fp,
                   fromEnd ? "\n路面竣工时,距路基中线%.3f(m)（即X=%.3f(m)处）处各层的沉降\n"
                           : "\n路面施工开始时,距路基中线%.3f(m)（即X=%.3f(m)处）处各层的沉降\n",
                   item->m_fSettleOutX, xp);
    if (preload) fprintf_stored(fp, "%s", kSurchargeNote);
    fprintf_stored(fp, "\n");
  }
  {
    // Done here and not through DrawLayerDiagram because that passes no stream, while this
    // calculation has to write the layer table to fp.
    std::unique_ptr<CWideningData> copy(CutCopy(H, Sc, 1));
    if (copy) {
      item->m_nActivePart = 1;
      ConsolidationDegreeAt(xp, tr, 0);
      CopySoilColumn(copy.get());
      CopyConsolidationProfile(copy.get());
      float fin = 0, now = 0;
      m_nLayerTableKind = -1;
      SettlementByLayers(copy.get(), xp, fin, now, tr, fp, 0);
    }
  }
  DrawLayerDiagram(*this, refStart.get(), xp, tr, H, Sc, 1, scale, true);
  DrawLayerDiagram(*this, refEnd.get(), xp, te, Hd, Sc, 2, scale, true);
  // Draws the diagram left by the call for refEnd just above, so no layer calculation may be put
  // between them.
  if (residual) {
    residual->Add_Default_LineType();
    m_StressDiagram.Draw(residual.get(), xp * 1000, 0, scale * 1000);
  }

  // Numbers are given only to drawings that exist, so they stay consecutive. With an old vacuum
  // and a start trough but no new vacuum, those two get 2 and 3 and the reference start gets 4.
  int entry = kFirstTroughEntry;
  if (oldVac) stage_settle::SaveResultDrawing(item, oldVac.get(), entry++, "原路堤真空预压结束时盆形沉降图");
  if (newVac) stage_settle::SaveResultDrawing(item, newVac.get(), entry++, "新路堤真空预压结束时盆形沉降图");
  if (start) stage_settle::SaveResultDrawing(item, start.get(), entry++, "新路堤开始修建时盆形沉降图");
  stage_settle::SaveResultDrawing(item, refStart.get(), entry++, fromEnd ? "路面竣工时盆形沉降图" : "路面施工开始时盆形沉降图");
  stage_settle::SaveResultDrawing(item, refEnd.get(), entry++, "工后基准期结束时盆形沉降简图");
  stage_settle::SaveResultDrawing(item, residual.get(), entry++, "工后基准期残余沉降量盆形曲线");
  m_bFinalTroughStyle = 1;
  if (finalTrough) {
    // The same stress diagram is drawn once more with the flag forced on for this drawing, then
    // restored so that later drawings keep their own setting.
    const int saved = m_StressDiagram.m_bAllConsolidated;
    m_StressDiagram.m_bAllConsolidated = 1;
    finalTrough->Add_Default_LineType();
    m_StressDiagram.Draw(finalTrough.get(), xp * 1000, 0, scale * 1000);
    m_StressDiagram.m_bAllConsolidated = saved;
  }
  stage_settle::SaveResultDrawing(item, finalTrough.get(), entry++, "最终沉降量盆形曲线");
  m_bFinalTroughStyle = 0;
  return 1;
}
