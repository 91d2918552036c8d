/*
 * Runs the calculation of a composite soil-nail wall, as a design or as a check, and prints the
 * results into the book. JiSuan resets the result set, fills in the per-condition basics and hands
 * over to SheJi or YanSuan. These drive the wall's own pull-out and stability routines, whose raw
 * float records the Copy methods translate into named result fields. The Out_Rtf methods then
 * print from those fields and from the wall, so they need a finished run or a loaded result with
 * m_pData set. Conditions are numbered from 1, while the arrays that hold them start at 0.
 */
#include "nalc/fuhe_process.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "codebook/material.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "nalc/classic.h"
#include "nalc/drawings.h"

namespace nalc {
namespace {
// Returns the byte 1 followed by the code 02 for a passed check or 06 for a failed one, the same
// marks the tables write in front of their verdicts. The literal is split because a hex escape
// takes as many hex digits as follow it, so joining the two halves would swallow the 0 and the
// digit after it.
const char* Verdict(bool ok) { return ok ? "\x01" "02" : "\x01" "06"; }

// Writes one drawing with the slip circles of the conditions whose stability was reckoned, then
// one drawing per condition. It has to run after CopyStability has filled the circles and stabDone
// has been set, as conditions without that flag are left out.
void DrawStages(const CFuHeTDQData& w, const CFuHeTDQResult& r) {
  if (w.m_strBaseName.GetLength() == 0) return;  // an item without a name has no result files
  std::vector<StageCircle> c;
  // Bounded twice because the flags sit in a vector sized by the run, while the circles sit in a
  // fixed array of kMax conditions.
  for (int k = 0; k < static_cast<int>(r.m_GK.size()) && k < CFuHeGongKuangSet::kMax; ++k)
    if (r.m_GK[static_cast<size_t>(k)].stabDone) {
      const CFuHeZTWDRes& z = r.m_GongKuang[k].stab;
      c.push_back({k + 1, z.cx, z.cy, z.r, z.K1});
    }
  // A design draws the nails as long as it left them, the check as given.
  CFuHeTDQData shown = w;
  // During a design this runs before SheJi settles m_fLength, so the new lengths are still in
  // m_fCalLength. They are put into a copy, which leaves the wall's own lengths as they were.
  if (w.m_bSheJi)
    for (int i = 0; i < w.m_nNailerNum; ++i) shown.m_Nailer[i].m_fLength = w.m_Nailer[i].m_fCalLength;
  DrawStabilityResult(shown, c.data(), static_cast<int>(c.size()), (G_strWorkPath + w.m_strBaseName + "_TD_ZT.DXF").GetString(), true);
  // The book takes each stage's picture from its own file.
  r.Out_Rtf_ResultTu();
}
}  // namespace

namespace {
// Written at the head of a saved result and compared on loading. Changing the text makes LoadData
// refuse results saved before the change.
constexpr const char* kResultTag = "FuHeNAILER_Result_V1";
}  // namespace

// Saves the result set as text, with the identifier first and the body after it. A null path is
// treated like a file that can't be opened and gives 0.
int CFuHeTDQResult::SaveData(const char* path) const {
  FILE* fp = path ? std::fopen(path, "wt") : nullptr;
  if (!fp) return 0;
  // The base writes through a non-const pointer; the identifier is not changed.
  const_cast<CFuHeTDQResult*>(this)->SetBiaoShi(fp, const_cast<char*>(kResultTag));
  SaveData(fp);
  // Buffered text may reach the disk only when the file is closed, so a full disk can show up here
  // first. That is why the outcome of the close decides the return value.
  return std::fclose(fp) == 0 ? 1 : 0;
}

int CFuHeTDQResult::LoadData(const char* path) {
  FILE* fp = path ? std::fopen(path, "rt") : nullptr;
  if (!fp) return 0;
  // The body is read only after the identifier has matched. A foreign file gives 0 and is still
  // closed below.
  const int ours = CheckBiaoShi(fp, const_cast<char*>(kResultTag)) ? LoadData(fp) : 0;
  std::fclose(fp);
  return ours;
}

// ---- the run ----

int CFuHeTDQ_JiSuan::JiSuan() {
  // Entry point of a run: returns 1 when the design or check went through and 0 when it was
  // refused, broken off or failed. The wall and the result set must both be attached beforehand.
  if (!m_pData || !m_pResult) {
    tell_error(6, "没有计算结果集，无法计算！");
    return 0;
  }
  CFuHeTDQData& w = *m_pData;
  // Validation comes before the result set is cleared, so a refused wall leaves the previous
  // results in place.
  if (w.ValidateData() != 0) return 0;
  w.UpdateInvariants();
  CFuHeTDQResult& r = *m_pResult;
  // Clears everything an earlier run left, the pointer to the wall included, which is why that
  // pointer is set again at once. The book sections return 0 or stop short without it.
  r = CFuHeTDQResult{};
  r.m_pData = m_pData;
  // Two counts of conditions are kept: m_nGK bounds the pull-out tables and m_nGKStab the
  // stability sections. The flag vector takes the larger, so that either count can index it;
  // counts of 3 and 4 give 4 entries.
  r.m_nGK = w.GetNumGongKuang(1), r.m_nGKStab = w.GetNumGongKuang(0), r.m_nNailer = w.m_nNailerNum;
  r.m_GK.resize(std::max(r.m_nGK, r.m_nGKStab));
  const float h = w.GetNailerQiangDepth();
  for (int k = 1; k <= std::min(r.m_nGK, CFuHeGongKuangSet::kMax); ++k) {
    CFuHeGongKuangRes& g = r.m_GongKuang[k - 1];
    // Levels are measured upward from the toe of the face, so the averages run from h down to h
    // minus the dig depth. With h = 6 and a depth of 2 that is from 6 to 4; a depth of 8 ends at
    // -2, below the toe.
    g.digDepth = w.GetGongKuangDigDepth(k);
    // Down to the dig level, which for a wall on piles lies below the face's toe at the end.
    g.fai = w.m_TuCengData.Get_Even_Fai(h, h - g.digDepth), g.gama = w.m_TuCengData.Get_Even_Gama(h, h - g.digDepth, 1);
    // The counts are cut to the size of the fixed arrays here, so later loops over nailNum and
    // anchorNum stay inside them.
    g.nailNum = std::min(w.GetGongKuangNailer(k), CFuHeGongKuangRes::kNails);
    g.anchorNum = std::min(w.GetGongKuangMaoGan(k), CFuHeGongKuangRes::kAnchors);
  }
  // A loop of its own, as the number of stability conditions may differ from the number of
  // pull-out conditions. The nail count is stored as a float and cast back to int where it is
  // used.
  for (int k = 1; k <= std::min(r.m_nGKStab, CFuHeGongKuangSet::kMax); ++k)
    r.m_GongKuang[k - 1].stab.nails = static_cast<float>(w.GetGongKuangNailer(k));
  return w.m_bSheJi ? SheJi() : YanSuan();
}

// Copies the earth-pressure figures of each slope step from the wall's table into the result for
// condition k. The number of steps comes from the wall cut down to that condition, the values from
// d.
void CFuHeTDQ_JiSuan::CopySlopeSteps(const CFuHeTDQData& d, int k) {
  if (k < 1 || k > CFuHeGongKuangSet::kMax) return;
  CFuHeGongKuangRes& out = m_pResult->m_GongKuang[k - 1];
  // The steps are those of the face dug so far, as the pull-out reckoned them.
  const std::unique_ptr<CFuHeTDQData> c(m_pData->CreateGongKuangTDQData(k));
  // If the condition's wall can't be made, the condition is recorded without steps and the book
  // prints no earth pressure for it.
  out.slopeNum = c ? std::min(c->m_nPoXianNum, CFuHeGongKuangRes::kSteps) : 0;
  // The table has rows for the first kSlopeStepConditions conditions. Later ones keep their step
  // count, but their values stay as the reset at the start of the run left them.
  for (int s = 0; s < out.slopeNum && k <= CFuHeTDQData::kSlopeStepConditions; ++s) {
    const float* v = d.m_fPoXianTYL[k - 1][s];
    // The result's field order differs from the record's: the value at position 2 goes last. The
    // initializer is positional, so reordering the struct's members would silently mix up the
    // figures.
    out.slopes[s] = {v[0], v[1], v[3], v[4], v[5], v[2]};
  }
}

// Called back for each condition the pull-out design or check reckons. d is the wall holding that
// condition's records, while w is the whole wall, which supplies the anchor count and gathers the
// maxima across conditions.
void CFuHeTDQ_JiSuan::CopyLocal(const CFuHeTDQData& d, int k) {
  if (k < 1 || k > CFuHeGongKuangSet::kMax) return;
  CFuHeTDQData& w = *m_pData;
  CFuHeGongKuangRes& out = m_pResult->m_GongKuang[k - 1];
  CopySlopeSteps(d, k);
  // Each record of the condition just reckoned goes to the result by its positions: a
  // design's nail record keeps its bond from 12, a check's and an anchor's from 14.
  const bool design = d.m_bSheJi != 0;
  // Unpacks the soil layers a nail crosses. From position at come the first layer and the layer
  // count, then three blocks of 50 indexed by layer: lengths, bond strengths and resistances. For
  // at = 12 these start at 14, 64 and 114. Layers are indexed absolutely, so entries before the
  // first stay untouched, and a negative first layer copies nothing.
  auto layers = [](CFuHeJBKLRes& e, const float* v, int at, float dia) {
    e.first = static_cast<int>(v[at]), e.count = static_cast<int>(v[at + 1]);
    for (int l = e.first; l >= 0 && l < e.first + e.count && l < CFuHeJBKLRes::kLayers; ++l)
      e.qsk[l] = v[at + 52 + l], e.diameter[l] = dia, e.lmi[l] = v[at + 2 + l], e.Ri[l] = v[at + 102 + l];
  };
  // Copies nine single values, pairing the targets listed here with the positions in at by order.
  // Adding or moving a target means changing both position tables in the same way.
  auto scalars = [](CFuHeJBKLRes& e, const float* v, const int (&at)[9]) {
    float* to[] = {&e.Tjk, &e.alpha, &e.pm, &e.pq, &e.pa, &e.p, &e.sx, &e.sy, &e.zeta};
    for (int q = 0; q < 9; ++q) *to[q] = v[at[q]];
  };
  // The two record layouts don't differ by a constant shift: the second value moves from 3 to 6,
  // but the last from 11 to 13. Hence two explicit tables rather than an offset.
  static constexpr int kDesignAt[9] = {0, 3, 4, 5, 6, 7, 8, 9, 11}, kCheckAt[9] = {0, 6, 7, 8, 9, 10, 11, 12, 13};
  for (int j = 0; j < out.nailNum && j < CTDQData::kLocalBars; ++j) {
    CFuHeJBKLRes& e = out.nails[j];
    const CNailer& n = d.m_Nailer[j];
    const CGangGuan& pipe = d.m_GangGuan[j];
    // A pipe bonds on its outer diameter, a bar on the drilled hole. Both are in millimetres.
    const float dia = pipe.m_nFlag == 1 ? pipe.m_fD : static_cast<float>(n.m_nHoleDia);
    // The design's length of this condition and the longest so far; a check names the
    // nail's own length with the design's longest and where it was needed.
    e.length = design ? n.m_fCalLength : n.m_fLength;
    e.maxLength = n.m_fRes7, e.worst = n.m_nRes4;
    if (design) {
      const float* v = d.m_fJBKLSheJi[j];
      layers(e, v, 12, dia);
      // The design's table prints this value in the column headed 1.4Tjk, while a check prints it
      // as the pull-out resistance. A design record supplies no Rs or Ra here, and the design's
      // table shows neither.
      e.R = v[1];
      scalars(e, v, kDesignAt);
    } else {
      const float* v = d.m_fJBKLYanSuan[j];
      layers(e, v, 14, dia);
      e.R = v[1], e.Rs = v[2], e.Ra = v[5];
      scalars(e, v, kCheckAt);
    }
    // Keeps the largest characteristic tension of the nail over the conditions. It is gathered on
    // the whole wall because d speaks for one condition only: tensions of 40, 55 and 50 raise the
    // field to at least 55.
    if (design) w.m_Nailer[j].m_fRes1 = std::max(w.m_Nailer[j].m_fRes1, e.Tjk);
  }
  // Replaces the count JiSuan entered: unless the anchors' pull-out is asked for, the condition
  // reports none.
  out.anchorNum = w.m_bMaoGanKangLa ? std::min(w.GetGongKuangMaoGan(k), CFuHeGongKuangRes::kAnchors) : 0;
  for (int e = 0; e < out.anchorNum && e < CTDQData::kLocalBars; ++e) {
    // An anchor's record names no longest length; its bond is its body in every layer.
    CFuHeJBKLRes& a = out.anchors[e];
    const float* v = d.m_fMaoGanJBKL[e];
    a.length = d.m_MaoGan[e].m_fLength;
    a.first = static_cast<int>(v[14]), a.count = static_cast<int>(v[15]);
    for (int l = 0; l < w.m_TuCengData.m_nNum && l < CFuHeJBKLRes::kLayers; ++l) a.diameter[l] = static_cast<float>(d.m_MaoGan[e].m_nHoleDia);
    // The positions are those a nail's check record has with its layers at 14. The diameter isn't
    // set in this loop, since the line above gave it to all the soil layers and not just the ones
    // crossed.
    for (int l = a.first; l >= 0 && l < a.first + a.count && l < CFuHeJBKLRes::kLayers; ++l)
      a.qsk[l] = v[66 + l], a.lmi[l] = v[16 + l], a.Ri[l] = v[116 + l];
    a.R = v[1], a.Rs = v[2], a.Ra = v[5];
    scalars(a, v, kCheckAt);
  }
}

// Moves one condition's stability record into the result set. The wall must have reckoned
// condition k in the same mode beforehand, since design selects which of its two tables is read.
void CFuHeTDQ_JiSuan::CopyStability(int k, bool design) {
  if (k < 1 || k > CFuHeGongKuangSet::kMax || k > CTDQData::kMaxStageResults) return;
  // The wall keeps what each condition's stability gave; the result set copies it from there.
  CFuHeTDQData& w = *m_pData;
  CFuHeZTWDRes& z = m_pResult->m_GongKuang[k - 1].stab;
  const float* v = (design ? w.m_SheJiJieGuo : w.m_YanSuanJieGuo)[k - 1].v;
  // The two safety factors sit apart in the record, K1 at 0 and K2 at 4, with the circle's centre
  // and radius between them. Positions 5 to 9 hold the five partial factors and 10 to 15 the
  // forces.
  z.cx = v[1], z.cy = v[2], z.r = v[3];
  for (int i = 0; i < 5; ++i) z.Ks[i] = v[5 + i];
  z.Ptu = v[10], z.Ttu = v[11], z.Ttd = v[12], z.Tmg = v[13], z.Twm = v[14], z.Twz = v[15];
  z.K1 = v[0], z.K2 = v[4];
  // Each condition gets its own set of nail lengths, which the book lists below that condition's
  // factors. A check has no designed lengths, so nothing is copied for it.
  if (design)
    for (int j = 0; j < static_cast<int>(z.nails) && j < CFuHeZTWDRes::kNails && j < CTDQData::kMaxStageNails; ++j)
      z.lengths[j] = w.m_fSheJiLength[k - 1][j];
}

// Returns how many conditions were handled, or -1 when a design calculation fails. For a check it
// reckons nothing and returns the full count, because StabilityCheck goes through the conditions
// itself.
int FuHeWizard::StabilitySteps(CFuHeTDQData& w, bool design) {
  const int N = w.GetNumGongKuang(0);
  for (int k = 1; design && k <= N; ++k)
    if (!(w.m_bJiaJin ? w.NeiBuSlipcalSheJi_KOVA(k, nullptr, nullptr) : w.NeiBuSlipcalSheJi(k, nullptr, nullptr))) return -1;
  return N;
}

// Designs the wall in a fixed order: pull-out lengths, stability lengths, final lengths, steel,
// further checks. Each stage uses what the one before left in the wall. A 0 from the wizard's
// opening page or from a failed calculation ends the run.
int CFuHeTDQ_JiSuan::SheJi() {
  CFuHeTDQData& w = *m_pData;
  // Set before anything is reckoned, because CopyLocal reads this flag from the condition's wall
  // to choose between the design and the check record.
  w.m_bSheJi = 1;
  if (m_pWizard && !m_pWizard->Design(w)) return 0;
  // Old result files go before the first drawing is written; any later and this run's own drawings
  // could be removed.
  w.DeleteResultFiles();
  if (w.m_strBaseName.GetLength() > 0) Draw_FuHeJianTu(w, (G_strWorkPath + w.m_strBaseName + "_TD_JT.DXF").GetString());
  const int N = w.GetNumGongKuang(0);
  std::vector<float> stabMax(w.m_nNailerNum, 0.0f), given(w.m_nNailerNum);
  // The given lengths are saved before any design stage can change them. They are put back at the
  // end when the engineer doesn't adopt the designed ones.
  for (int i = 0; i < w.m_nNailerNum; ++i) given[i] = w.m_Nailer[i].m_fLength;
  // Counts the steps switched on, as the base of the overall progress bar. With three steps, the
  // first one finished shows 1 * 100 / 3 = 33. A total of zero is caught where the percentage is
  // taken.
  const int total = w.m_bKangLaSheJi + w.m_bZhengTiSheJi + w.m_bAreaCal + w.m_bCheck[0] + w.m_bCheck[1] + w.m_bCheck[2];
  int done = 0;
  auto step = [&](const char* text) {
    if (m_pWizard) m_pWizard->Progress(text, 0, total ? done * 100 / total : 0);
  };
  auto stepDone = [&](const char* text) {
    ++done;
    if (m_pWizard) m_pWizard->Progress(text, 100, total ? done * 100 / total : 0);
  };
  const bool detail = w.m_bDetailSheJi && m_pWizard;
  if (w.m_bKangLaSheJi) {
    step("局部抗拉设计...");
    if (detail) m_pWizard->LocalSteps(w, true);
    // The callback copies each condition's records into the result set while the design is still
    // on that condition. The drawing below reads the result set, so it has to wait until the
    // design is through.
    const FuHeLocalResult lr = FuHeJuBuKangLaSheJi(w, [this](const CFuHeTDQData& d, int k) { CopyLocal(d, k); });
    if (!lr.ok) return 0;
    if (w.m_strBaseName.GetLength() > 0) Draw_JBKL(*m_pResult, (G_strWorkPath + w.m_strBaseName + "_TD_KL.DXF").GetString());
    stepDone("局部抗拉设计...");
  }
  // Pull-out lengths can serve as a start only if they were asked for and also reckoned in this
  // run; m_fRes7 could otherwise hold an older value.
  const bool fromLocal = w.m_bUseKLLength && w.m_bKangLaSheJi;
  bool stabilityRan = false;
  if (w.m_bZhengTiSheJi) {
    if (w.m_nJsType != 0) AfxMessageBox("虽然程序设定的稳定计算目标不是自动搜索最危险滑裂面，设计过程中采用该计算目标！");
    step("整体稳定设计...");
    // The design grows the working lengths from their initial values: the pull-out
    // lengths when asked for, else the wall's own lengths.
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      CNailer& n = w.m_Nailer[i];
      // With a pull-out length of 8 and an own length of 6 the design starts from 8. If the
      // pull-out design left 0 for the nail, it starts from 6.
      n.m_fCalLength = fromLocal && n.m_fRes7 > 0 ? n.m_fRes7 : n.m_fLength;
    }
    int designed = N;
    bool stepped = false;
    bool go = true;
    if (detail) {
      // Clears what an earlier stability design left. The choice of the final length further down
      // takes any m_fNeiBuLength above zero as a result of this run.
      for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fRes8 = w.m_Nailer[i].m_fNeiBuLength = 0;
      // Without a local design (or under the code that has none) there is no result to start from.
      if (w.m_nInitLengthMode == 1 && (!w.m_bKangLaSheJi || w.m_nMethod == 2)) w.m_nInitLengthMode = 0;
      // Declining here skips the stability design without ending the run: no condition is marked
      // as done, and the final lengths come from the pull-out design or from the wall.
      go = m_pWizard->InitialLengths(w);
      // The steps design each condition from the engineer's lengths; what they leave is the design.
      // The conditions' copies take the wall's mode, so the wall is a design again whatever
      // the earlier steps left.
      if (go) {
        w.m_bSheJi = 1;
        // The steps may stop early. With 5 conditions and 3 reached, the loop below copies and
        // marks three, and the book shows just those. A negative answer means a failed calculation
        // and ends the design.
        const int reached = m_pWizard->StabilitySteps(w, true);
        if (reached < 0) return 0;
        designed = std::clamp(reached, 0, N), stepped = true;
      }
    }
    for (int k = 1; go && k <= designed; ++k) {
      // The steps left each condition they designed in the wall; otherwise it is designed here.
      if (!stepped && !(w.m_bJiaJin ? w.NeiBuSlipcalSheJi_KOVA(k, nullptr, nullptr) : w.NeiBuSlipcalSheJi(k, nullptr, nullptr))) return 0;
      stabilityRan = true;
      // Collects the largest stability force on each nail over the conditions. The steel step
      // needs that maximum, while the wall's table keeps the forces by condition.
      for (int i = 0; i < w.GetGongKuangNailer(k) && i < w.m_nNailerNum && i < CTDQData::kMaxStageNails; ++i)
        stabMax[i] = std::max(stabMax[i], w.m_fSheJiForce[k - 1][i]);
      CopyStability(k, true);
      // Without this flag the drawings and the numbered stability section pass the condition over.
      m_pResult->m_GK[k - 1].stabDone = true;
      // The step bar trails by one condition, so it reaches 100 only when the step is done.
      if (m_pWizard) m_pWizard->Progress("整体稳定设计...", (k - 1) * 100 / std::max(w.m_nStepNum, 1), total ? done * 100 / total : 0);
    }
    if (go) {
      DrawStages(w, *m_pResult);
      tell_error(-9999, " ");
      stepDone("整体稳定设计...");
    }
  }
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    CNailer& n = w.m_Nailer[i];
    // The design length: the longer of the pull-out length and the stability length.
    // A nail the stability design did not reach keeps its working length.
    const float stability = stabilityRan && n.m_fNeiBuLength > 0 ? n.m_fNeiBuLength
                            : stabilityRan                      ? n.m_fCalLength
                            : fromLocal && n.m_fRes7 > 0        ? n.m_fRes7
                                                                : n.m_fLength;
    // A pull-out length of 9 and a stability length of 7.5 give 9. Without a pull-out design in
    // this run the first term is 0, so a stale m_fRes7 can't win.
    n.m_fCalLength = std::max(w.m_bKangLaSheJi ? n.m_fRes7 : 0.0f, stability);
    // The design works on the lengths; without adopting them the wall keeps its own.
    n.m_fLength = w.m_bWriteBackLength ? n.m_fCalLength : given[i];
  }
  if (w.m_bAreaCal) {
    step("计算土钉杆体面积...");
    // Hands the largest stability forces to the steel step. If no stability design ran they are
    // zero, and a detailed design's maximum below falls back to the pull-out tension.
    for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fRes8 = stabMax[i];
    const std::vector<CFuHeAreaRes> steel = JiSuanNailerPeiJin(w);
    std::copy_n(steel.begin(), std::min<size_t>(steel.size(), CFuHeTDQResult::kMaxNails), m_pResult->m_Area);
    // The record gives the tension and the design strength the steel answers to: the pipe's
    // own steel, or the wall's bar grade whatever bar the nail held before; a detailed design
    // also weighs the stability's pull on the nail.
    Rein_Prop bar;
    get_rein_property(w.m_nNailerGrade, &bar);
    for (int i = 0; i < m_pResult->m_nNailer && i < CFuHeTDQResult::kMaxNails; ++i) {
      CFuHeAreaRes& a = m_pResult->m_Area[i];
      const CGangGuan& g = w.m_GangGuan[i];
      const CNailer& n = w.m_Nailer[i];
      a.Nj = detail ? std::max(n.m_fRes3, n.m_fRes8) : n.m_fRes3;
      a.fy = a.kind ? GetGangCaiQiangDu(g.m_fT, g.m_nGrade, 0, 1) : bar.fy;
    }
    // Comes after the area records are complete, as the wizard is given the result set along with
    // the wall.
    if (w.m_bDetailSheJi && m_pWizard) m_pWizard->SelectBars(w, m_pResult);
    stepDone("计算土钉杆体面积...");
  }
  YanSuan_FHTDQ_Item();
  return 1;
}

// Checks the wall with its given lengths. The mode flag is cleared first, so the records and book
// sections of a check are used from here on.
int CFuHeTDQ_JiSuan::YanSuan() {
  CFuHeTDQData& w = *m_pData;
  w.m_bSheJi = 0;
  if (m_pWizard && !m_pWizard->Check(w)) return 0;
  w.DeleteResultFiles();
  // A condition this check does not reach shows nothing of an earlier run.
  for (int k = 1; k <= w.GetNumGongKuang(1) && k <= CTDQData::kMaxStageResults; ++k)
    for (int i = 0; i < CTDQData::kMaxStageNails; ++i) w.m_fYanSuanLength[k - 1][i] = w.m_fYanSuanForce[k - 1][i] = 0;
  if (w.m_strBaseName.GetLength() > 0) Draw_FuHeJianTu(w, (G_strWorkPath + w.m_strBaseName + "_TD_JT.DXF").GetString());
  // The largest design tension is this check's alone; the largest characteristic tension
  // stays the design's.
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fRes3 = 0;
  // YanSuan_Detail uses the wizard without testing it, so this condition is what guarantees it
  // one. A detailed check without a wizard falls back to the automatic one.
  return w.m_bDetailYanSuan && m_pWizard ? YanSuan_Detail() : YanSuan_Auto();
}

// Runs the pull-out check over the conditions and draws the outcome. A failed calculation gives 0
// and leaves the drawing unwritten, because Draw_JBKL needs the records the callback collects.
int CFuHeTDQ_JiSuan::JBKangLaYanSuan() {
  CFuHeTDQData& w = *m_pData;
  // The first condition's slope steps are those of the wall's own design of it, reckoned
  // once before any condition is checked.
  w.JuBuKangLaSheJi(1, nullptr, nullptr, nullptr);
  CopySlopeSteps(w, 1);
  // The result set takes each condition's records; the steel check takes the largest
  // design tension the wall's own check leaves in each nail.
  if (!FuHeJuBuKangLaYanSuan(w, [this](const CFuHeTDQData& d, int k) { CopyLocal(d, k); }).ok) return 0;
  if (w.m_strBaseName.GetLength() > 0) Draw_JBKL(*m_pResult, (G_strWorkPath + w.m_strBaseName + "_TD_KL.DXF").GetString());
  return 1;
}

// Checks conditions 1 to n in turn and stops with 0 at the first that can't be reckoned, before
// anything is drawn. after is called once a condition is stored and may be empty, as
// YanSuan_Detail passes it.
int CFuHeTDQ_JiSuan::StabilityCheck(int n, const std::function<void(int)>& after) {
  CFuHeTDQData& w = *m_pData;
  for (int k = 1; k <= n; ++k) {
    if (!(w.m_bJiaJin ? w.NeiBuSlipcalYanSuan_KOVA(k, nullptr, nullptr) : w.NeiBuSlipcalYanSuan(k, nullptr, nullptr))) return 0;
    CopyStability(k, false);
    m_pResult->m_GK[k - 1].stabDone = true;
    if (after) after(k);
  }
  DrawStages(w, *m_pResult);
  tell_error(-9999, " ");
  return 1;
}

// Fills one steel record per nail for a check. It runs after the pull-out check because it takes
// over the tension m_fRes3 that check leaves; without one the tension is the zero YanSuan set.
void CFuHeTDQ_JiSuan::AreaCheck() {
  CFuHeTDQData& w = *m_pData;
  if (!w.m_bAreaCal) return;
  for (int i = 0; i < w.m_nNailerNum && i < CFuHeTDQResult::kMaxNails; ++i) {
    CFuHeAreaRes& a = m_pResult->m_Area[i];
    const CGangGuan& g = w.m_GangGuan[i];
    const CNailer& n = w.m_Nailer[i];
    a.Tyj = w.GetNailerKBL_YanShou(i, w.m_fDigDepth);
    // The largest design tension the wall's own check of its conditions left, as a design's
    // steel takes its own.
    a.Nj = n.m_fRes3;
    a.kind = g.IsPipe() ? 1 : 0;
    if (a.kind) {
      a.fy = GetGangCaiQiangDu(g.m_fT, g.m_nGrade, 0, 1);
      const float r = g.m_fD / 2;
      // The ring between the outer radius and the radius less the wall thickness, rounded up. A 48
      // mm pipe with a 3 mm wall has r = 24, so π * (576 - 441) = 424.1 becomes 425.
      a.area = std::ceil(kPi * r * r - kPi * (r - g.m_fT) * (r - g.m_fT));  // whole mm²
    } else {
      // The design strength of the bar's own grade, read from the code's table: a force
      // divided back by its area is off in the last digit for some bars.
      Rein_Prop bar;
      get_rein_property(n.m_GangJin.GetDegree(), &bar);
      a.fy = bar.fy;
      a.area = n.m_GangJin.GetAs();
      a.bar = n.m_GangJin.GetString();
    }
    // A check keeps the section it was given: it needs what it has.
    a.Areq = a.Aprov = a.area;
  }
}

int CFuHeTDQ_JiSuan::YanSuan_Auto() {
  CFuHeTDQData& w = *m_pData;
  // The overall bar counts the external-stability flag too, which the composite wall never runs.
  const int total = w.m_bKangLaYanSuan + w.m_bZhengTiYanSuan + w.m_bWaiBuYanSuan;
  int done = 0;
  auto report = [&](const char* text, int bar) {
    if (m_pWizard) m_pWizard->Progress(text, bar, total ? done * 100 / total : 0);
  };
  if (w.m_bKangLaYanSuan) {
    report("局部抗拉验算...", 0);
    if (!JBKangLaYanSuan()) return 0;
    ++done;
    report("局部抗拉验算...", 100);
  }
  if (w.m_bZhengTiYanSuan) {
    report("整体稳定验算...", 0);
    // The step bar trails by one condition, as the design's does.
    auto after = [&](int k) { report("整体稳定验算...", (k - 1) * 100 / std::max(w.m_nStepNum, 1)); };
    // The step count is kept at 1 or more in the callback above, since it is a divisor. With 4
    // steps the bar shows 0, 25, 50 and 75, and the report after the check brings it to 100.
    if (!StabilityCheck(w.GetNumGongKuang(0), after)) return 0;
    ++done;
    report("整体稳定验算...", 100);
  }
  AreaCheck();
  YanSuan_FHTDQ_Item();
  return 1;
}

int CFuHeTDQ_JiSuan::YanSuan_Detail() {
  CFuHeTDQData& w = *m_pData;
  // Method 2 has no local pull-out check, so both the wizard's steps and the reckoning are left
  // out, whatever the flag says.
  if (w.m_bKangLaYanSuan && w.m_nMethod != 2) {
    m_pWizard->LocalSteps(w, false);
    if (!JBKangLaYanSuan()) return 0;
  }
  // The steps' conditions are checked again in full: a length retyped on the way holds
  // for every condition the book reports.
  if (w.m_bZhengTiYanSuan && !StabilityCheck(std::min(m_pWizard->StabilitySteps(w, false), w.GetNumGongKuang(0)), {})) return 0;
  AreaCheck();
  YanSuan_FHTDQ_Item();
  return 1;
}

// Writes the sections that belong to the last run. The wall's mode flag chooses between the
// design's and the check's switches, so the flags must not be changed between the run and the
// book.
int CFuHeTDQ_JiSuan::WriteBook() {
  if (!m_pRtf || !m_pResult || !m_pData) return 0;
  const CFuHeTDQData& w = *m_pData;
  const int design = w.m_bSheJi;
  const CString p = "  ";
  if (design ? w.m_bKangLaSheJi : w.m_bKangLaYanSuan) {
    // The full workings go before the summary table and are printed only on request; the table
    // comes either way.
    if (w.m_bDetailCZL) m_pResult->Out_Rtf_CZL_GC(m_pRtf, design, p);
    m_pResult->Out_Rtf_CZL_JG(m_pRtf, design, p);
  }
  // The numbers 4 and 2 become the heading's chapter and section, so condition 3 is headed 4.2.3.
  if (design ? w.m_bZhengTiSheJi : w.m_bZhengTiYanSuan) m_pResult->Out_Rtf_ZTWD_New(m_pRtf, design, 4, 2, p);
  if (w.m_bAreaCal) {
    // The derivation of the steel area belongs to a design, which chooses the steel. The
    // acceptance loads below are printed in both modes.
    if (design) m_pResult->Out_Rtf_Area(m_pRtf, design, p);
    m_pResult->Out_Rtf_RYS(m_pRtf, design, p);
  }
  if (w.m_bCheck[0]) m_pResult->Out_Rtf_KLQ(m_pRtf, p);
  if (w.m_bCheck[1]) m_pResult->Out_Rtf_KSL(m_pRtf, p);
  if (w.m_bCheck[2]) m_pResult->Out_Rtf_KTY(m_pRtf, p);
  return 1;
}

// ---- book sections ----

int CFuHeTDQResult::Out_Rtf_CZL_GC(CRTF* r, int design, const CString& prefix) const {
  if (!r || !m_pData) return 0;
  const CString P = prefix + "  ", Q = P + "    ";
  char buf[256];
  for (int k = 1; k <= m_nGK && k <= CFuHeGongKuangSet::kMax; ++k) {
    const CFuHeGongKuangRes& gk = m_GongKuang[k - 1];
    r->InsertText("%s  [工况%d]--------------------------------------------------------\n", prefix.GetString(), k);
    r->InsertText("%s开挖深度：%.3f(m)\n", P.GetString(), gk.digDepth);
    r->InsertText("\n");
    r->InsertText("%s(1) 土压力计算\n", P.GetString());
    gk.m_pData = m_pData;
    int steps = 0;
    // Steps without height are neither printed nor numbered, so the real ones are counted first.
    // With heights 2, 0 and 4 the loop below prints the third as number 2, skips the second and
    // prints the first as number 1.
    for (int i = 0; i < gk.slopeNum; ++i) steps += gk.slopes[i].h >= 0.00001f ? 1 : 0;
    for (int i = gk.slopeNum - 1, num = steps; i >= 0; --i) {
      const CFuHeTYLRes& s = gk.slopes[i];
      if (s.h < 0.00001f) continue;
      r->InsertText("%s  第%d坡土压力\n", P.GetString(), num--);
      // The friction angle is stored in radians and turned into degrees for the formula.
      std::snprintf(buf, sizeof buf, "k`a=tg^2*(45-greek(j)`ak/2)=tg^2*(45-%.3f/2)=%.3f", s.fai * 180 / kPi, s.ka);
      r->InsertText("%s   ", Q.GetString());
      r->InsertFormula(buf);
      std::snprintf(buf, sizeof buf, "E`a=k`a/2*greek(g)`(m*1)*H^2=%.3f/2**%.3f**%.3f^2=%.3f(kN)", s.ka, s.gama, s.h, s.ea);
      r->InsertText("%s   ", Q.GetString());
      r->InsertFormula(buf);
      // For ka = 0.333, a unit weight of 18 and a height of 6, Ea is 0.333 / 2 * 18 * 36 = 107.9
      // and the peak pressure 8 * 107.9 / (7 * 6) = 20.6. The printed results are the stored ones;
      // nothing is reckoned again here.
      std::snprintf(buf, sizeof buf, "p`mmax=8*E`a/(7*H)=8**%.3f/(7**%.3f)=%.3f(kPa)", s.ea, s.h, s.pm);
      r->InsertText("%s   ", Q.GetString());
      r->InsertFormula(buf);
    }
    r->InsertText("\n");
    r->InsertText("%s(2) 土钉承载力计算\n", P.GetString());
    if (gk.nailNum == 0) r->InsertText("%s    无\n", P.GetString());
    r->InsertText("\n");
    for (int j = 0; j < gk.nailNum; ++j) {
      const CFuHeJBKLRes& x = gk.nails[j];
      const CGangGuan& gg = m_pData->m_GangGuan[j];
      r->InsertText("%s  %d)土钉%d\n", P.GetString(), j + 1, j + 1);
      // A design prints the nail's final length from the wall, not x.length, which is the length
      // this one condition called for.
      r->InsertText("%s  土钉长度：%.3f(m)\n", P.GetString(), design ? m_pData->m_Nailer[j].m_fCalLength : m_pData->m_Nailer[j].m_fLength);
      r->InsertText("%s  土钉直径：%.0f(mm)\n", P.GetString(), gg.IsPipe() ? gg.m_fD : static_cast<float>(m_pData->m_Nailer[j].m_nHoleDia));
      r->InsertText("%s  ", P.GetString());
      r->InsertFormula("T`jk=1/(cos(greek(a)`j))*greek(z)*p*S`xj*S`yj");
      if (x.pa > 0) std::snprintf(buf, sizeof buf, "p = p`m + p`q + p`a = %.3f + %.3f + %.3f = %.3f", x.pm, x.pq, x.pa, x.p);
      else std::snprintf(buf, sizeof buf, "p = p`m + p`q = %.3f + %.3f = %.3f", x.pm, x.pq, x.p);
      r->InsertText("%s   ", P.GetString());
      r->InsertFormula(buf);
      std::snprintf(buf, sizeof buf, "greek(z) = %.3f", x.zeta);
      r->InsertText("%s   ", P.GetString());
      r->InsertFormula(buf);
      // At 10 degrees, with a reduction of 0.8, a pressure of 30 and spacings of 1.5 by 1.5, this
      // shows 1 / cos(10) * 0.8 * 30 * 2.25 = 54.8. The angle is stored in radians.
      std::snprintf(buf, sizeof buf, "T`jk=1/(cos(%.3f))**%.3f**%.3f**%.3f**%.3f=%.3f", x.alpha * 180 / kPi, x.zeta, x.p, x.sx, x.sy, x.Tjk);
      r->InsertText("%s  ", P.GetString());
      r->InsertFormula(buf);
      r->InsertText("%s  土钉抗拔承载力：", P.GetString());
      r->InsertFormula("R=greek(p)*d`j*sum(q`sik*l`(mij))>=1.4*T`jk");
      r->InsertText("\n%s  土层号 破裂面外土钉 粘结强度标准值 抗拔承载力  累计抗拔承载力\n", P.GetString());
      r->InsertText("%s            长度(m)      qsik(kPa)     (kN)          (kN)    \n", P.GetString());
      float sum = 0;
      for (int l = x.first; l < x.first + x.count && l < CFuHeJBKLRes::kLayers; ++l) {
        // The last column is a running sum over the layers, so its final row is the nail's whole
        // resistance, to be compared with 1.4 times the tension.
        sum += x.Ri[l];
        r->InsertText("%s  %4d %9.3f %14.3f %11.3f %14.3f\n", P.GetString(), l + 1, x.lmi[l], x.qsk[l], x.Ri[l], sum);
      }
      r->InsertText("\n");
    }
    r->InsertText("\n");
  }
  return 1;
}

int CFuHeTDQResult::Out_Rtf_CZL_JG(CRTF* r, int design, const CString& prefix) const {
  if (!r || !m_pData) return 0;
  const char* s = prefix.GetString();
  if (design) {
    r->InsertText("%s工况 开挖深度 破裂角 土钉号 设计长度 最大长度(工况) 拉力标准值  1.4T`jk~\n", s);
    r->InsertText("%s        (m)    (度)            (m)         (m)        T`jk~(kN)    (kN)\n", s);
  } else {
    r->InsertText("%s工况 开挖深度 破裂角 土钉号 土钉长度  轴力  抗拔承载力  轴力  抗拉承载力 是否\n", s);
    r->InsertText("%s                                     标准值   标准值   设计值   设计值   满足\n", s);
    r->InsertText("%s        (m)    (度)            (m)    (kN)    R(kN)     (kN)    Rs(kN)       \n", s);
  }
  // Both factors multiply the characteristic tension to give the design tension. Factors of 1.25
  // and 1.0 turn 40 kN into 50 kN. They are shared by the nail and the anchor table.
  const float g0 = m_pData->GetZYXXS_KangBa(), gf = m_pData->GetFXXS_KangBaHZ();
  const int last = std::min(m_nGK, CFuHeGongKuangSet::kMax);
  for (int k = 1; k <= last; ++k) {
    const CFuHeGongKuangRes& g = m_GongKuang[k - 1];
    r->InsertText("%s%3d %7.3f %7.1f ", s, k, g.digDepth, m_pData->GetPoLieJiao(g.digDepth));
    // The condition's number, depth and angle are printed once. Further nails of the same
    // condition start with blanks of the same width, so the columns stay aligned.
    bool first = true;
    for (int j = 0; j < g.nailNum; ++j) {
      const CFuHeJBKLRes& x = g.nails[j];
      if (!first) r->InsertText("%s                    ", s);
      first = false;
      const float N = gf * g0 * x.Tjk;
      if (design) {
        r->InsertText("%5d %8.3f %10.3f(%d) %10.3f %10.3f\n", j + 1, x.length, x.maxLength, x.worst, x.Tjk, x.R);
      } else if (!(1.4f * x.Tjk > x.R) && !(N > x.Rs)) {
        r->InsertText("%5d %8.3f %8.3f %8.3f %8.3f %8.3f  \x01" "02满足~\n", j + 1, x.length, x.Tjk, x.R, N, x.Rs);
      } else {
        // In a failing row the mark stands before the resistance that falls short. With a tension
        // of 40 and R = 50, 1.4 * 40 = 56 exceeds 50 and R is marked. If the steel strength holds,
        // the mark before the verdict is added separately.
        if (1.4f * x.Tjk > x.R) r->InsertText("%5d %8.3f %8.3f \x01" "06%8.3f ", j + 1, x.length, x.Tjk, x.R);
        else r->InsertText("%5d %8.3f %8.3f %8.3f ", j + 1, x.length, x.Tjk, x.R);
        if (N > x.Rs) r->InsertText("%8.3f \x01" "06%8.3f 不满足~\n", N, x.Rs);
        else r->InsertText("%8.3f %8.3f \x01" "06不满足~\n", N, x.Rs);
      }
    }
    // A condition without nails still has to end its line. A check prints 0 as the nail number;
    // the design's format takes no argument, and the extra one is ignored.
    if (first) r->InsertText(design ? "\n" : "%5d\n", 0);
  }
  if (m_pData->m_bMaoGanKangLa && m_pData->m_nMaoGanNum > 0) {
    r->InsertText("\n%s锚杆局部抗拉结果：\n", s);
    r->InsertText("%s工况 开挖深度 破裂角 锚杆号 锚杆长度 受拉荷载 抗拔承载力 受拉荷载 抗拉承载力 是否 \n", s);
    r->InsertText("%s                                      标准值    标准值    设计值    设计值   满足 \n", s);
    r->InsertText("%s        (m)    (度)           (m)     T`jk~(kN)    R(kN)     N(kN)     Rs(kN)        \n", s);
    for (int k = 1; k <= last; ++k) {
      const CFuHeGongKuangRes& g = m_GongKuang[k - 1];
      r->InsertText("%s%3d %7.3f %7.1f ", s, k, g.digDepth, m_pData->GetPoLieJiao(g.digDepth));
      bool first = true;
      for (int j = 0; j < g.anchorNum; ++j) {
        const CFuHeJBKLRes& x = g.anchors[j];
        const float N = x.Tjk * g0 * gf;
        // Both comparisons allow 0.0001 kN, so a load of 70.00005 against a resistance of 70 still
        // passes. The nails' table above compares without this allowance.
        const bool ok = !(1.4f * x.Tjk - 0.0001f > x.R) && !(N - 0.0001f > x.Rs);
        if (first) {
          r->InsertText(ok ? "%5d %8.3f %8.3f %8.3f %8.3f %8.3f  \x01" "02满足~\n" : "%5d %8.3f %9.3f %9.3f %9.3f %9.3f  \x01" "06不满足~\n", j + 1,
                        x.length, x.Tjk, x.R, N, x.Rs);
        } else {
          r->InsertText(ok ? "%s                    %5d %8.3f %9.3f %9.3f %9.3f %9.3f  \x01" "02满足~\n"
                           : "%s                    %5d %8.3f %9.3f %9.3f %9.3f %9.3f  \x01" "06不满足~\n",
                        s, j + 1, x.length, x.Tjk, x.R, N, x.Rs);
        }
        first = false;
      }
      if (first) r->InsertText("%5d\n", 0);
    }
  }
  return 1;
}

int CFuHeTDQResult::Out_Rtf_ZTWD_One(CRTF* r, int design, int k, const CString& prefix) const {
  if (!r || k < 1 || k > CFuHeGongKuangSet::kMax || !m_pData) return 0;
  const CFuHeZTWDRes& z = m_GongKuang[k - 1].stab;
  const char* s = prefix.GetString();
  r->InsertText("%s%s滑动圆心：（%.3f, %.3f）m\n", s, s, z.cx, z.cy);
  r->InsertText("%s%s滑动半径：%.3f m\n", s, s, z.r);
  r->InsertText("%s%s土体下滑力：%.3f kN/m\n", s, s, z.Ptu);
  r->InsertText("%s%s土体抗滑力：%.3f kN/m\n", s, s, z.Ttu);
  r->InsertText("%s%s土钉抗滑力：%.3f kN/m\n", s, s, z.Ttd);
  r->InsertText("%s%s锚杆抗滑力：%.3f kN/m\n", s, s, z.Tmg);
  r->InsertText("%s%s截水帷幕抗滑力：%.3f kN/m\n", s, s, z.Twm);
  r->InsertText("%s%s微型桩抗滑力：%.3f kN/m\n", s, s, z.Twz);
  r->InsertText("%s%s整体稳定安全系数K1：%.3f\n", s, s, z.K1);
  r->InsertText("%s%s整体稳定安全系数K2：%.3f\n", s, s, z.K2);
  // Both factors must hold, K1 against the wall's required value and K2 against a fixed 1.0. With
  // 1.3 required, a K1 of 1.2995 passes and 1.298 fails.
  const float Ks = m_pData->m_fKZhengTi;
  r->InsertText("%s%s要求安全系数Ks：%.3f\n", s, s, Ks);
  // Within a thousandth counts as reached: the factors are printed to three places.
  const bool ok = (z.K1 > Ks || std::fabs(z.K1 - Ks) < 0.001f) && (z.K2 > 1.0f || std::fabs(z.K2 - 1.0f) < 0.001f);
  r->InsertText(ok ? "\x01" "02%s%s满足要求！\n" : "\x01" "06%s%s不满足要求！\n", s, s);
  r->InsertText("\n");
  if (design) {
    const int n = std::min(static_cast<int>(z.nails), CFuHeZTWDRes::kNails);
    if (n != 0) {
      r->InsertText("%s%s%s 土钉号 土钉设计长度(m)\n", s, s, s);
      for (int i = 0; i < n; ++i) r->InsertText("%s%s%s%5d %10.3f\n", s, s, s, i + 1, z.lengths[i]);
    }
    r->InsertText("\n\n");
  }
  return 1;
}

namespace {
// The clause, the two factors' formulas and their symbols, shared by both forms of
// the overall-stability section.
void StabilityLegend(CRTF* r, const char* s) {
  r->InsertText("%s根据《土钉规范》5.3.2条~5.3.5条，验算基坑整体稳定性：\n", s);
  r->InsertText("%s  ", s);
  r->InsertFormula("K`1 = K`(s*0) + greek(h)`1*K`(s*1) + greek(h)`2*K`(s*2) + greek(h)`3*K`(s*3) + greek(h)`4*K`(s*4) >= K`s");
  r->InsertText("%s  ", s);
  r->InsertFormula("K`2 = K`(s*0) + K`(s*1) + 0.5*K`(s*2) >= 1.0");
  r->InsertText("%s式中:\n", s);
  r->InsertText("%s     K`s~——整体稳定性安全系数\n", s);
  r->InsertText("%sK`s0~、K`s1~、K`s2~、\n", s);
  r->InsertText("%sK`s3~、K`s4~——整体稳定性分项抗力系数，分别为土、土钉、预应力\n", s);
  r->InsertText("%s                锚杆、截水帷幕及微型桩产生的抗滑力矩与土体下\n", s);
  r->InsertText("%s                滑力矩比；\n", s);
  r->InsertText("%sη`1~、η`2~、\n", s);
  r->InsertText("%sη`3~、η`4~——土钉、预应力锚杆、截水帷幕及微型桩组合作用折减数\n", s);
}
}  // namespace

// Builds the file name of a condition's drawing from a zero-based index: index 0, which is
// condition 1, ends in _TD_ZT0.DXF. The writer and the book both go through here, so the names
// can't drift apart.
CString CFuHeTDQResult::StageDrawingName(int i) const {
  CString name;
  if (m_pData) name.Format("%s_TD_ZT%d.DXF", m_pData->m_strBaseName.GetString(), i);
  return name;
}

// Writes one drawing file for each condition marked as reckoned. The index is zero-based for the
// name and the flag, but the drawing routine takes the condition's number, hence i + 1.
int CFuHeTDQResult::Out_Rtf_ResultTu() const {
  if (!m_pData) return 0;
  for (int i = 0; i < m_nGKStab && i < static_cast<int>(m_GK.size()); ++i) {
    const CString name = StageDrawingName(i);
    // An item without a name has no result files; its book still names them.
    if (m_pData->m_strBaseName.GetLength() == 0 || !m_GK[i].stabDone) continue;
    CBase_SGT d;
    DrawFuHeStabilityStage(d, *this, i + 1);
    d.Write_MemDxf_To_File((G_strWorkPath + name).GetString());
  }
  return 1;
}

int CFuHeTDQResult::Out_Rtf_ZTWD_New(CRTF* r, int design, int chapter, int section, const CString& prefix) const {
  if (!r || !m_pData) return 0;
  const char* s = prefix.GetString();
  StabilityLegend(r, s);
  r->InsertText("\n\n");
  // The drawings are written again just before they are inserted, so the pictures belong to the
  // results held in this object.
  Out_Rtf_ResultTu();
  for (int k = 1; k <= m_nGKStab && k <= static_cast<int>(m_GK.size()); ++k) {
    if (!m_GK[k - 1].stabDone) continue;
    r->InsertText("%s%s%d.%d.%d 工况%d: 开挖至%.2fm\n", s, s, chapter, section, k, k, m_pData->GetGongKuangDigDepth(k));
    r->InsertText("%s%s", s, s);
    r->InsertDXF(G_strWorkPath + StageDrawingName(k - 1), 100, 100);
    r->InsertText("\n");
    Out_Rtf_ZTWD_One(r, design, k, prefix);
  }
  return 1;
}

int CFuHeTDQResult::Out_Rtf_ZTWD(CRTF* r, int design, const CString& prefix) const {
  if (!r || !m_pData) return 0;
  const CFuHeTDQData& w = *m_pData;
  const char* s = prefix.GetString();
  StabilityLegend(r, s);
  r->InsertText("\n");
  r->InsertText("%s其中: K`s~ = %.3f\n", s, w.m_fKZhengTi);
  // A reduction factor is listed only when the wall has the support it applies to: nails, anchors,
  // curtain or micro piles.
  if (w.m_nNailerNum > 0) r->InsertText("%s     η`1~ = %.3f\n", s, w.m_fEta[0]);
  if (w.m_nMaoGanNum > 0) r->InsertText("%s     η`2~ = %.3f\n", s, w.m_fEta[1]);
  if (w.m_bJSWM) r->InsertText("%s     η`3~ = %.3f\n", s, w.m_fEta[2]);
  if (w.m_bWXZ) r->InsertText("%s     η`4~ = %.3f\n", s, w.m_fEta[3]);
  r->InsertText("\n");
  r->InsertText("%s中间结果:\n%sPtu—土体下滑力\n%sTtu—土体抗滑力\n%sTtd—土钉抗滑力\n%sTmg—锚杆抗滑力\n%sTwm—截水帷幕抗滑力\n%sTwz—微型桩抗滑力\n", s, s, s, s,
                s, s, s);
  r->InsertText("%s工况 圆心坐标 圆心坐标 半 径    Ptu     Ttu     Ttd     Tmg     Twm     Twz\n", s);
  r->InsertText("%s       x(m)     y(m)    (m)                                               \n", s);
  const int n = std::min(m_nGKStab, CFuHeGongKuangSet::kMax);
  for (int k = 1; k <= n; ++k) {
    const CFuHeZTWDRes& z = m_GongKuang[k - 1].stab;
    r->InsertText("%s%3d %7.3f %8.3f %7.3f %7.3f %7.3f %7.3f %7.3f %7.3f %7.3f\n", s, k, z.cx, z.cy, z.r, z.Ptu, z.Ttu, z.Ttd, z.Tmg, z.Twm,
                  z.Twz);
  }
  r->InsertText("%s-----------------------------------------------------:\n", s);
  r->InsertText("\n");
  if (design) {
    r->InsertText("%s工况   K1     K2    圆心坐标 圆心坐标  半 径  土钉号 土钉长度\n", s);
    r->InsertText("%s                      x(m)     y(m)     (m)             (m)  \n", s);
    for (int k = 1; k <= n; ++k) {
      const CFuHeZTWDRes& z = m_GongKuang[k - 1].stab;
      // The row is left open on purpose: the first nail completes it and the others get rows of
      // their own. With no nails the newline below closes it.
      r->InsertText("%s%3d %6.3f %6.3f %8.3f %8.3f %8.3f", s, k, z.K1, z.K2, z.cx, z.cy, z.r);
      const int nails = std::min(static_cast<int>(z.nails), CFuHeZTWDRes::kNails);
      if (nails == 0) r->InsertText("\n");
      for (int i = 0; i < nails; ++i) {
        if (i == 0) r->InsertText("%5d %10.3f\n", 1, z.lengths[0]);
        else r->InsertText("%s                                            %5d %10.3f\n", s, i + 1, z.lengths[i]);
      }
    }
  } else {
    r->InsertText("%s工况 圆心坐标 圆心坐标 半 径   Ks0    Ks1    Ks2    Ks3    Ks4     K1    K2    是否满足\n", s);
    r->InsertText("%s       x(m)     y(m)    (m)                                               \n", s);
    for (int k = 1; k <= n; ++k) {
      const CFuHeZTWDRes& z = m_GongKuang[k - 1].stab;
      r->InsertText("%s%3d %7.3f %8.3f %7.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f", s, k, z.cx, z.cy, z.r, z.Ks[0], z.Ks[1], z.Ks[2], z.Ks[3],
                    z.Ks[4], z.K1, z.K2);
      r->InsertText(z.K1 >= w.m_fKZhengTi && z.K2 >= 1.0f ? "   \x01" "02满足~\n" : "   \x01" "06不满足~\n");
    }
  }
  return 1;
}

int CFuHeTDQResult::Out_Rtf_Area(CRTF* r, int design, const CString& prefix) const {
  if (!r) return 0;
  const char* s = prefix.GetString();
  r->InsertText("%s根据《建筑基坑支护技术规程》JGJ120-2012 5.2.5-4条，计算土钉杆体截面积：\n", s);
  r->InsertText("%sN`j~ <= f`y~A`s1~:\n", s);
  r->InsertText("%sR`k,j~ <= f`yk~A`s2~:\n", s);
  r->InsertText("%s式中:\n", s);
  r->InsertText("%s   N`j~——第j层土钉的轴向拉力设计值(kN)；\n", s);
  r->InsertText("%s   f`y~——土钉杆体的抗拉强度设计值；\n", s);
  r->InsertText("%s   R`k,j~——抗拔承载力(kN)；\n", s);
  r->InsertText("%s   f`yk~——土钉杆体的抗拉强度标准值；\n", s);
  r->InsertText("%s   A`s1~、A`s2~、A`s~——土钉杆体的截面面积(mm^2~)；\n", s);
  r->InsertText("%s         其中计算面积A`s~等于A`s1~,A`s2~两值中的较大值。\n", s);
  r->InsertText("\n");
  // A check gets the clause and symbols but no table, and that still counts as success.
  if (!design || !m_pData) return 1;
  const CFuHeTDQData& w = *m_pData;
  const int n = std::min(m_nNailer, kMaxNails);
  std::vector<int> bars, pipes;
  // Bars and pipes are split because their tables have different columns. The nails keep their own
  // numbers, so a mixed wall may list 1 and 3 in one table and 2 in the other.
  for (int i = 0; i < n; ++i) (m_Area[i].kind ? pipes : bars).push_back(i);
  auto demand = [&](int i) {
    float N1 = 0, A1 = 0, N2 = 0, A2 = 0, fd = 0, fk = 0;
    // The demand is worked out anew from the wall, not read from the stored record. The two
    // strengths come back as well but aren't printed.
    FuHeNailDemand(w, i, N1, A1, N2, A2, fd, fk);
    r->InsertText("%s%4d   %s %8.3f %7.0f %10.3f %7.0f", s, i + 1, m_Area[i].kind ? "钢管" : "钢筋", N1, A1, N2, A2);
  };
  if (!bars.empty()) {
    r->InsertText("%s土钉号 材料  轴向拉力    As1    抗拔承载    As2    计算钢筋   配筋   实配钢筋\n", s);
    r->InsertText("%s              设计值            力标准值             面积              面积\n", s);
    r->InsertText("%s               (kN)     (mm2)    (kN)      (mm2)     (mm2)             (mm2)   \n", s);
    for (int i : bars) {
      const CFuHeAreaRes& a = m_Area[i];
      demand(i);
      r->InsertText(a.Areq > a.Aprov ? " %8.0f %9s \x01" "06%8.0f\n" : " %8.0f %9s %8.0f\n", a.Areq, a.bar.GetString(), a.Aprov);
    }
  }
  if (!pipes.empty()) {
    static const char* const grades[] = {"Q235", "Q345", "Q390", "Q420"};
    r->InsertText("\n");
    r->InsertText("%s土钉号 材料  轴向拉力    As1    抗拔承载    As2    钢管  计算钢管   壁厚   实配\n", s);
    r->InsertText("%s              设计值            力标准值           牌号    面积            面积\n", s);
    r->InsertText("%s               (kN)     (mm2)     (kN)     (mm2)           (mm2)    (mm)   (mm2)\n", s);
    for (int i : pipes) {
      const CFuHeAreaRes& a = m_Area[i];
      const CGangGuan& g = w.m_GangGuan[i];
      const float t = g.m_fT;  // as the design left the pipe
      // The pipe's ring area as π * t * (D - t): 48 mm with a 3 mm wall gives π * 3 * 45 = 424.1,
      // not rounded up here. The mark appears when this falls below the required area.
      const float A = 3.1415927f * t * (g.m_fD - t);
      demand(i);
      r->InsertText(A >= a.Areq ? " %7s %7.0f %7.1f %7.0f \n" : " %7s %7.0f %7.1f \x01" "06%7.0f\n", grades[std::clamp(g.m_nGrade, 0, 3)], a.Areq, t, A);
    }
  }
  return 1;
}

int CFuHeTDQResult::Out_Rtf_RYS(CRTF* r, int /*design: both modes print the same*/, const CString& prefix) const {
  if (!r || !m_pData) return 0;
  const char* s = prefix.GetString();
  r->InsertText("%s土钉的工作系数ψ = %.3f\n%s土钉号 验收抗拔力\n%s         T`yj~(kN)\n", s, m_pData->m_fPsi, s, s);
  // The acceptance loads come from the area records, which is why WriteBook prints this section
  // under the same switch as the area step.
  for (int i = 0; i < m_nNailer && i < kMaxNails; ++i) r->InsertText("%s%4d %9.3f\n", s, i + 1, m_Area[i].Tyj);
  return 1;
}

int CFuHeTDQResult::Out_Rtf_KLQ(CRTF* r, const CString& prefix) const {
  if (!r) return 0;
  m_KLQ.Out_Rtf(r, prefix);
  return 1;
}

int CFuHeTDQResult::Out_Rtf_KSL(CRTF* r, const CString& prefix) const {
  if (!r) return 0;
  m_KSL.Out_Rtf(r, prefix);
  return 1;
}

int CFuHeTDQResult::Out_Rtf_KTY(CRTF* r, const CString& prefix) const {
  if (!r) return 0;
  const char* s = prefix.GetString();
  const CFuHeKTYRes& t = m_KTY;
  r->InsertText("%s根据《土钉规范》5.3.10条，验算抗突涌稳定性：\n%s", s, s);
  r->InsertFormula("(greek(g)`(m*2)~*h`c/P`w>=K`(w*2)");
  r->InsertText("%s式中:γ`m2~——不透水土层平均饱和重度；\n", s);
  r->InsertText("%s      h`c~ ——承压水层顶面至基坑底面的距离；\n", s);
  r->InsertText("%s      P`w~ ——承压水水头压力；\n", s);
  r->InsertText("%s      K`w2~——抗突涌稳定性安全系数，宜取1.1。\n", s);
  // The average unit weight is recovered from the weight of the layer: W = 60 over hc = 3 gives
  // 20. With Pw = 50 the line then reads 20 * 3 / 50 = 1.20.
  const float gm2 = t.hc > 0.00001f ? t.W / t.hc : 0;  // a zero thickness leaves no soil to weigh
  // A factor equal to the required one within 0.00001 passes, so rounding in the last digits
  // doesn't turn an exact match into a failure.
  const bool ok = std::fabs(t.Ky - t.Kw2) < 0.00001f || t.Ky > t.Kw2;
  r->InsertText(ok ? "%sK`y~ = %.2f×%.2f / %.2f = %.2f ≥ %.2f\n" : "%sK`y~ = %.2f×%.2f / %.2f = %.2f < %.2f\n", s, gm2, t.hc, t.Pw, t.Ky, t.Kw2);
  r->InsertText(ok ? "    %s\x01" "02抗突涌稳定性计算满足！\n" : "    %s\x01" "06抗突涌稳定性计算不满足！\n", s);
  return 1;
}

int CFuHeKLQRes::Out_Rtf(CRTF* r, const CString& prefix) const {
  if (!r) return 0;
  const CFuHeKLQRes& k = *this;
  const char* s = prefix.GetString();
  char buf[256];
  auto formula = [&](const char* f) {
    r->InsertText("%s", s);
    r->InsertFormula(f);
  };
  r->InsertText("\n");
  r->InsertText("%s  参考基坑规范，按如下公式计算：\n", s);
  r->InsertText("%s依据《基坑规范》5.1.2:\n", s);
  formula("(greek(g)`(m*2)*DN`q+cN`c)/((q`1*b`1+q`2*b`2+sum(q`i*b`i))**(1/(b`1+b`2)))>=K`b");
  // The two pressures are reckoned here for printing; the factor K itself is taken as stored. With
  // gm1 = 18, h = 6, gm2 = 19, D = 4 and q0 = 20, q1 is 54 + 76 = 130 and q2 is 108 + 76 + 20 =
  // 204.
  const float q1 = 0.5f * k.gm1 * k.h + k.gm2 * k.D, q2 = k.gm1 * k.h + k.gm2 * k.D + k.q0;
  formula("q`1=0.5*greek(g)`(m*1)*h+greek(g)`(m*2)*D");
  r->InsertText("%s  ", s);
  r->InsertText(" = 0.5×%.3f×%.3f+%.3f×%.3f = %.3f (KPa)\n", k.gm1, k.h, k.gm2, k.D, q1);
  formula("q`2=greek(g)`(m*1)*h+greek(g)`(m*2)*D+q`0");
  r->InsertText("%s  ", s);
  r->InsertText(" = %.3f×%.3f+%.3f×%.3f+%.3f = %.3f (KPa)\n", k.gm1, k.h, k.gm2, k.D, k.q0, q2);
  r->InsertText("%s式中：\n", s);
  r->InsertText("%s  γ`m1~——地面至坑底土层加权平均重度(kN/m3)（注意：多级放坡时，指第一级坡顶至坑底的加权平均重度）\n", s);
  r->InsertText("%s  γ`m2~——坑底至抗隆起计算面土层加权平均重度(kN/m^3~)\n", s);
  r->InsertText("%s   h ——基坑开挖深度(m)\n", s);
  r->InsertText("%s   D ——坑底至抗隆起计算面的距离(m)\n", s);
  r->InsertText("%s   q`0~ --地面荷加均载(kPa) 注:特指满布荷载\n", s);
  r->InsertText("%s   c ——抗隆起计算面处土体的粘聚力(kPa)\n", s);
  r->InsertText("%s  φ ——抗隆起计算面处土体的内摩擦角(度)\n", s);
  r->InsertText("%s   b`1~——斜坡宽度(m)\n", s);
  r->InsertText("%s   b`2~——地面均布荷载的计算宽度(m),可取b`2~等于h\n", s);
  r->InsertText("%s   ∑q`i~b`i~——各局部荷载和放坡等效荷载\n", s);
  r->InsertText("%s   K`b~——抗隆起安全系数\n", s);
  r->InsertText("\n");
  // A factor as its formula, the formula with the values and the result, side by side.
  auto factor = [&](const char* symbolic, const char* filled, float value) {
    formula(symbolic);
    r->InsertText("   ");
    formula(filled);
    r->InsertText("   ");
    char v[32];
    std::snprintf(v, sizeof v, "=%.3f", value);
    formula(v);
  };
  std::snprintf(buf, sizeof buf, "=tg^2*(45+%.3f/2)*e^(greek(p)*tan(%.3f)", k.fai, k.fai);
  factor("N`q=tg^2*(45+greek(j)/2)*e^(greek(p)*tan(greek(j)))", buf, k.Nq);
  r->InsertText("\n");
  // The general formula divides by tan(φ), so a zero angle needs its own text. For φ = 30 and Nq =
  // 18.401, Nc is 17.401 / 0.577 = 30.14. For φ = 0 the stored value decides which note is
  // printed: above zero the limit, otherwise zero. The angle is in degrees here.
  if (k.fai > 0) {
    std::snprintf(buf, sizeof buf, "=(%.3f-1)/tan(%.3f)", k.Nq, k.fai);
    factor("N`c=(N`q-1)/tan(greek(j))", buf, k.Nc);
  } else if (k.Nc > 0) {
    // A frictionless bottom takes the undrained limit of the factor, not nothing.
    std::snprintf(buf, sizeof buf, "N`c=greek(p)+2=%.3f", k.Nc);
    formula(buf);
    r->InsertText("   ");
    r->InsertText("  (内摩擦角φ=0，N`c~取其极限值π+2)\n");
  } else {
    formula("N`c=(N`q-1)/tan(greek(j))=0.000");
    r->InsertText("   ");
    r->InsertText("  (由于内摩擦角φ<=0，故N`c~为零！)\n");
  }
  r->InsertText("\n");
  formula("(greek(g)`(m*2)*DN`q+cN`c)/((q`1*b`1+q`2*b`2+sum(q`i*b`i))**(1/(b`1+b`2)))");
  const bool ok = k.K >= k.Kb;
  // The surcharge and slope sums are kept apart in the record but share one symbol in the formula,
  // so they are added here. snprintf cuts the text at the buffer's end rather than running over
  // it.
  std::snprintf(buf, sizeof buf, "=(%.3f**%.3f**%.3f+%.3f**%.3f)/((%.3f**%.3f+%.3f**%.3f+%.3f)/(%.3f+%.3f))=%.3f%s%.3f", k.gm2, k.D, k.Nq, k.c,
                k.Nc, q1, k.b1, q2, k.b2, k.sumLoad + k.sumSlope, k.b1, k.b2, k.K, ok ? ">=" : "<", k.Kb);
  formula(buf);
  r->InsertText("%s    %s%s~\n", s, Verdict(ok), ok ? "抗隆起稳定性计算满足！" : "抗隆起稳定性计算不满足！");
  r->InsertText("\n");
  return 1;
}

int CFuHeKSLRes::Out_Rtf(CRTF* r, const CString& prefix) const {
  if (!r) return 0;
  const CFuHeKSLRes& k = *this;
  const char* s = prefix.GetString();
  // When no seepage check is needed the section gives the reason and returns 1, since an item that
  // doesn't apply isn't a failure.
  if (!k.needed) {
    r->InsertText("\n");
    r->InsertText("%sMax(坑内水深,坑外水深) > 基坑深度和截水帷幕深,\n%s或\n%s坑外水深≥坑内水深,\n%s不需要计算抗渗流！\n\n", s, s, s, s);
    return 1;
  }
  char buf[256];
  auto formula = [&](const char* f) {
    r->InsertText("%s", s);
    r->InsertFormula(f);
  };
  r->InsertText("\n");
  r->InsertText("%s依据《土钉规范》5.3.9:\n", s);
  formula("i`c/i>=K`wl");
  formula("i`c=(d`s-1)/(e+1)");
  formula("i=h`w/(h`w+2*t+B)");
  r->InsertText("%s式中：\n", s);
  r->InsertText("%s  i`c~——基坑底面土体的临界水力梯度\n", s);
  r->InsertText("%s   i ——渗流水力梯度\n", s);
  r->InsertText("%s  d`s~——坑底土颗粒的相对密度\n", s);
  r->InsertText("%s   e ——坑底土的孔隙比\n", s);
  r->InsertText("%s   h`w~——基坑内外的水位差(m)\n", s);
  r->InsertText("%s   t ——截水帷幕在基坑底以下长度(m)\n", s);
  // The legend names the curtain's width and its distance from the edge only when they aren't
  // zero. The filled-in gradient below still shows the width term, as 0.000 in that case.
  if (std::fabs(k.B) > 0.00001f) r->InsertText("%s   B ——截水帷幕宽度(m)\n", s);
  if (std::fabs(k.a) > 0.00001f) r->InsertText("%s   a ——截水帷幕左边距坑边距离(m)\n", s);
  r->InsertText("%s   K`wl~——抗渗稳定安全系数，对应基坑安全等级一、二、三级时宜分别取1.50、1.35、1.20\n", s);
  r->InsertText("\n");
  std::snprintf(buf, sizeof buf, "i`c=(%.3f-1)/(%.3f+1)=%.3f", k.ds, k.e, k.ic);
  formula(buf);
  // For a head of 6, an embedment of 4 and no width the gradient is 6 / (6 + 8) = 0.429. With ds =
  // 2.7 and e = 0.7 the critical gradient is 1.7 / 1.7 = 1, which makes the factor about 2.33.
  std::snprintf(buf, sizeof buf, "i=%.3f/(%.3f+2.0**%.3f+%.3f)=%.3f", k.hw, k.hw, k.t, k.B, k.i);
  formula(buf);
  const bool ok = k.K >= k.Kwl;
  std::snprintf(buf, sizeof buf, "i`c/i=%.3f/%.3f=%.3f%s%.3f", k.ic, k.i, k.K, ok ? ">=" : "<", k.Kwl);
  formula(buf);
  r->InsertText("%s    %s%s~\n", s, Verdict(ok), ok ? "抗渗流稳定性计算满足！" : "抗渗流稳定性计算不满足！");
  r->InsertText("\n");
  return 1;
}

}  // namespace nalc
