// Consolidation of the widening item: the old embankment's stages and then
// the new embankment's, each stage's load increment read at the calculation
// abscissa from the key-point load table, with each embankment's surcharge
// and vacuum preloading.
//
// Times are seconds from the start of the old embankment's first stage; the
// stage tables hold months. m_nOutlineMode names the embankment whose values
// are being read (0 old, 1 new) and m_nActivePart the loads the stress
// routines take; the stage passes leave both at 1, where the callers of the
// settlement calculation expect them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/message_capture.h"
#include "drawkit3d/numerics.h"
#include "items/WideningData.h"
#include "settlement/Consolidation.h"

namespace {

// Works out the degree of consolidation under a widened embankment at abscissa x and time t: each
// loading step's load increment is weighted by its own degree, summed over both embankments and
// divided by the total load. BuildPass turns a stage table into the ordered steps that the
// increment, loading-rate and load-ratio routines walk. Vacuum is worked out apart as a share of
// the same total load, and FormVacuumProfilePoint joins it with the loading degree in the profile
// table, whose depths ProfileDepths must have set first. The selectors and vacuum flags are
// switched on the item itself during a calculation, so calls on one item must not overlap.
constexpr float kLeast = 1e-7f;
constexpr float kTiny = 0.00001f;

// The fractions still unconsolidated multiply: uz 0.5 and ur 0.6 leave 0.5 * 0.4 = 0.2, so the
// result is 0.8.
float Combined(float uz, float ur) { return 1 - (1 - uz) * (1 - ur); }

int StageCountOf(const CSoftSoilData& d) { return std::clamp(d.m_nStageCount, 0, kMaxStages); }

// One loading step of a pass: start and end (s) and its load increment (kPa).
struct PassStage {
  // The increment is the rise over the step before, not the cumulative load; the completion step
  // has s equal to e.
  float s = 0, e = 0, inc = 0;
  bool final = false;
};

// How the final (completion) stage of an embankment is placed.
enum class FinalStage { None, AfterEnd, AfterStart };

}  // namespace

// Rows from 100 are the new embankment's stages, so row 102 reads m_fNewStageArea[2]; -1 is the
// final load, 200 and 201 vacuum, 300 and 301 surcharge. An unknown row or an empty table gives 0.
float CWideningData::KeyLoadAt(int row, float x, int clip) {
  const int n = std::clamp(m_nKeyPoints, 0, kMaxKeyPoints);
  if (n == 0) return 0;
  const float* values = nullptr;
  float column[kMaxKeyPoints];
  if (row == -1) {
    values = m_fFinalArea;
  } else if (row >= 0 && row < kKeyStageRows) {
    values = m_fOldStageArea[row];
  } else if (row >= 100 && row < 100 + kKeyStageRows) {
    values = m_fNewStageArea[row - 100];
  } else if (row == 200) {
    values = m_fOldVacuumArea;
  } else if (row == 201) {
    values = m_fNewVacuumArea;
  } else if (row == 300) {
    values = m_fOldSurchargeArea;
  } else if (row == 301) {
    values = m_fNewSurchargeArea;
  } else {
    return 0;
  }
  for (int i = 0; i < n; ++i) column[i] = values[i];
  if (n == 1) return column[0];
  // With clip, an x beyond the key points takes the end point's load. This needs m_fKeyX in
  // ascending order.
  if (clip) x = std::clamp(x, m_fKeyX[0], m_fKeyX[n - 1]);
  return liner_inter(m_fKeyX, column, n, x);
}

float CWideningData::TotalKeyLoad(float x, int clip) {
  float P = 0;
  if (m_nLoadIncrement == 1) {
    const int n = StageCountOf(*this);
    P = n > 0 ? m_fStageLoad[std::min(n, kWorkTableSize) - 1] : 0;
  } else {
    P = KeyLoadAt(-1, x, clip);
  }
  // Callers divide by this load, so it is kept above zero.
  return std::max(P, 1e-6f);
}

namespace {

// The stages of embankment `which` as one pass at x.
std::vector<PassStage> BuildPass(CWideningData& d, int which, float x, FinalStage final) {
  CSoftSoilData& e = d.Embankment(which);
  // One row is held back because the completion step reads row n, one past the last stage.
  const int n = std::min(StageCountOf(e), kKeyStageRows - 1);
  std::vector<PassStage> list;
  const int rowBase = which ? 100 : 0;
  auto row = [&](int j) { return d.KeyLoadAt(rowBase + j, x, 1); };
  for (int j = 0; j < n; ++j) {
    PassStage p;
    p.s = e.m_fStageTime[j][0] * kConsolMonth;
    p.e = e.m_fStageTime[j][1] * kConsolMonth;
    if (d.m_nLoadIncrement == 1) {
      // Stage loads are cumulative: 20, 50, 90 give increments of 20, 30, 40.
      p.inc = e.m_fStageLoad[j] - (j > 0 ? e.m_fStageLoad[j - 1] : 0);
    } else if (j > 0) {
      p.inc = row(j) - row(j - 1);
    } else if (which == 0) {
      p.inc = row(0);
    } else {
      // The new fill starts on the old embankment's completed load.
      const int no = std::min(StageCountOf(d), kKeyStageRows - 1);
      // With three old stages, numbered 0 to 2, the base is row 3, the same completion row that
      // ends the old pass.
      p.inc = row(0) - d.KeyLoadAt(no, x, 1);
    }
    list.push_back(p);
  }
  if (final != FinalStage::None && n > 0) {
    PassStage p;
    const float interval = d.CompletionInterval(which) * kConsolMonth;
    // The completion is a step without duration. With a last stage from month 9 to 12 and an
    // interval of 6, it falls at month 18 for AfterEnd and month 15 for AfterStart.
    p.s = p.e = (final == FinalStage::AfterEnd ? list.back().e : list.back().s) + interval;
    // The area-based list ends at the last stage, so the completion adds
    // nothing there; the table has its own completion row.
    p.inc = d.m_nLoadIncrement == 1 ? 0 : row(n) - row(n - 1);
    p.final = true;
    list.push_back(p);
  }
  return list;
}

// Must run before SurchargeLoadAt in a pass, since that picks its embankment from m_nOutlineMode.
void SetSelectors(CWideningData& d, int which) {
  d.m_nOutlineMode = which;
  d.m_nActivePart = which;
}

}  // namespace

// Returns degree times surcharge load when m_bConsolSwitch is set, otherwise the bare degree.
float CWideningData::SurchargeLoadAt(float x, float t, int point, int verticalOnly) {
  const int which = m_nOutlineMode > 0 ? 1 : 0;
  CSoftSoilData& owner = Embankment(which);
  const int n = StageCountOf(owner);
  if (n == 0) return 0;
  // m_nPreloadStage counts from 1; values outside the table fall to the nearest existing stage.
  const int k = std::clamp(owner.m_nPreloadStage, 1, n) - 1;
  const float Ts = owner.m_fStageTime[k][1] * kConsolMonth;
  const float Te = (owner.m_fStageTime[k][1] + owner.m_fPreloadTime) * kConsolMonth;
  if (t < Ts) return 0;
  // Elapsed time stops growing at the end of the preload. With a stage ending at month 10 and 6
  // months of preload, month 20 still uses 6 months.
  const float tau = std::min(t, Te) - Ts;
  float U = VerticalDegreeAtPoint(point, x, tau);
  if (!verticalOnly) U = Combined(U, RadialDegreeAtPoint(point, x, tau));
  if (m_bConsolSwitch) {
    const float load = m_nLoadIncrement == 1 ? owner.m_fPreloadQ * m_fPreloadWidth : KeyLoadAt(300 + which, x, 1);
    U *= load;
  }
  return U;
}

// A finished step is treated as placed at once at its midpoint; a running step counts only the
// part placed so far, consolidating for half the time since its start.
float CWideningData::ConsolidationDegreeByIncrements(float x, float t, int point, int verticalOnly) {
  auto degree = [&](float tau) {
    if (tau <= 0) return 0.0f;
    const float uz = VerticalDegreeAtPoint(point, x, tau);
    return verticalOnly ? uz : Combined(uz, RadialDegreeAtPoint(point, x, tau));
  };
  const float P = TotalKeyLoad(x, 1);
  // The old completion is reckoned no later than the new embankment's completion.
  const int nn = StageCountOf(m_NewEmbankment);
  const float B = nn > 0 ? (m_NewEmbankment.m_fStageTime[nn - 1][1] + CompletionInterval(0)) * kConsolMonth : 1e30f;
  double sum = 0;
  float oldFinal = 0;
  for (int pass = 0; pass < 2; ++pass) {
    SetSelectors(*this, pass);
    std::vector<PassStage> stages = BuildPass(*this, pass, x, FinalStage::AfterEnd);
    if (pass == 0 && !stages.empty() && stages.back().final) oldFinal = stages.back().inc;
    if (pass == 1 && !stages.empty() && stages.back().final) stages.back().inc += oldFinal;
    for (size_t j = 0; j < stages.size(); ++j) {
      const PassStage& g = stages[j];
      if (pass == 1 && g.s > t - 1) break;
      // A step is finished only a full second after its end. At t equal to e the running formula
      // below gives the same value for an ordinary ramp, so the changeover makes no jump.
      if (t >= g.e && std::fabs(t - g.e) >= 1) {
        // A step from day 0 to day 60, seen at day 100, has consolidated for 70 days.
        float tau = t - (g.s + g.e) / 2;
        if (pass == 0 && g.final && t >= B) tau = B - (g.s + g.e) / 2;
        sum += degree(tau) * g.inc;
        if (j + 1 < stages.size()) {
          const float next = stages[j + 1].s;
          // In the pause before the next step nothing more is loaded, so the pass ends here.
          if (t < next || std::fabs(t - next) < 1) break;
        }
        continue;
      }
      if (t > g.s) {
        // A step shorter than a second is spread over one second instead of its own length, which
        // may be zero.
        if (g.e - g.s < 1) {
          if (t - g.s > 0.001f) sum += degree((t - g.s) / 2) * (t - g.s) * g.inc;
        } else {
          // For a step from day 0 to 60 seen at day 30, half the increment counts, with the degree
          // reached after 15 days.
          sum += degree((t - g.s) / 2) * (t - g.s) * g.inc / (g.e - g.s);
        }
      }
      break;
    }
    if (Embankment(pass).m_bSurchargePreload) sum += SurchargeLoadAt(x, t, point, verticalOnly);
  }
  const float U = float(std::min(1.0, sum / P));
  // A negative sum also ends up as 0 here.
  return U < kLeast ? 0 : U;
}

// Sums each ramp's loading rate times its TakagiStageTerm. Times are in days because
// TakagiAlphaBeta gives its rate per day.
float CWideningData::ConsolidationDegreeByLoadingRate(float x, float t, int point, int verticalOnly) {
  const float P = TotalKeyLoad(x, 1);
  const float td = t / kConsolDay;
  double sum = 0;
  for (int pass = 0; pass < 2; ++pass) {
    SetSelectors(*this, pass);
    const std::vector<PassStage> stages =
        BuildPass(*this, pass, x, pass == 0 ? FinalStage::None : FinalStage::AfterEnd);
    for (size_t j = 0; j < stages.size(); ++j) {
      const float s = stages[j].s / kConsolDay, e = stages[j].e / kConsolDay;
      // Steps without real duration, the completion among them, have no finite rate and add no
      // term.
      const bool ramp = e - s >= 0.001f;
      if (pass == 1 && !(s < td - 0.001f)) break;
      if (td > e && std::fabs(td - e) >= 0.001f) {
        if (ramp) sum += stages[j].inc / (e - s) * TakagiStageTerm(point, x, s, e, td);
        if (j + 1 < stages.size()) {
          const float next = stages[j + 1].s / kConsolDay;
          const bool before = pass == 0 ? td < next : !(td > next);
          if (before || std::fabs(td - next) < 0.001f) break;
        }
        continue;
      }
      // A running ramp is cut at the current time, so only the load placed so far enters.
      if (td > s && ramp) sum += stages[j].inc / (e - s) * TakagiStageTerm(point, x, s, td, td);
      break;
    }
    if (Embankment(pass).m_bSurchargePreload) sum += SurchargeLoadAt(x, t, point, verticalOnly);
  }
  const float U = float(std::clamp(sum / P, 0.0, 1.0));
  return U < kLeast ? 0 : U;
}

// The share of the load placed by time t, with no consolidation in it: a step from day 0 to 60
// counts a quarter at day 15.
float CWideningData::StageLoadRatio(float x, float t) {
  const float P = TotalKeyLoad(x, 1);
  double sum = 0;
  for (int pass = 0; pass < 2; ++pass) {
    SetSelectors(*this, pass);
    // Steps are taken in order, so even a completion reckoned from the last stage's start is not
    // counted before that stage has finished.
    const std::vector<PassStage> stages = BuildPass(*this, pass, x, FinalStage::AfterStart);
    for (size_t j = 0; j < stages.size(); ++j) {
      const PassStage& g = stages[j];
      if (t >= g.e && std::fabs(t - g.e) >= 1) {
        sum += g.inc;
        if (j + 1 < stages.size()) {
          const float next = stages[j + 1].s;
          if (t < next || std::fabs(t - next) < 1) break;
        }
        continue;
      }
      if (t > g.s) sum += g.e - g.s < 1 ? g.inc : (t - g.s) * g.inc / (g.e - g.s);
      break;
    }
  }
  const float r = float(std::min(1.0, sum / P));
  return r < kLeast ? 0 : r;
}

int CWideningData::UsesDrainConsolidation() {
  // Effect 2 is answered 0 because TakagiAlphaBeta brings the drains into its own rate for that
  // setting.
  if (m_nDrainEffect == 0 || m_nDrainEffect == 2) return 0;
  return m_bDrains || m_bGranular || m_NewEmbankment.m_bDrains || m_NewEmbankment.m_bGranular ? 1 : 0;
}

namespace {

// Start and end (s) of the new embankment's vacuum period.
void NewVacuumPeriod(CWideningData& d, float& start, float& end) {
  const CSoftSoilData& n = d.m_NewEmbankment;
  const float Tf = StageCountOf(n) > 0 ? n.m_fStageTime[0][0] : 0;
  // Counted back from the first new stage: a start at month 24, interval 1 and duration 5 give a
  // vacuum from month 18 to 23.
  start = (Tf - (n.m_Vacuum.m_fDuration + n.m_Vacuum.m_fInterval)) * kConsolMonth;
  end = (Tf - n.m_Vacuum.m_fInterval) * kConsolMonth;
}

// The vacuum degree of the new embankment's preloading: its record and its
// time origin in place of the old one's while the base formulas run.
template <class F>
float WithNewVacuum(CWideningData& d, float& t, F f) {
  const VacuumRec saved = d.m_Vacuum;
  const int flag = d.m_bVacuum;
  const CSoftSoilData& n = d.m_NewEmbankment;
  const float Tf = StageCountOf(n) > 0 ? n.m_fStageTime[0][0] : 0;
  d.m_Vacuum = n.m_Vacuum;
  d.m_bVacuum = 1;
  // The shift is made through the reference so that f, which captures the same variable, sees the
  // new origin. Callers therefore pass a scratch copy; it stays shifted afterwards.
  t -= Tf * kConsolMonth;
  const float U = f();
  d.m_Vacuum = saved;
  d.m_bVacuum = flag;
  return U;
}

int ProfileDepths(CWideningData& d, float x) {
  const int npts = d.ProfilePointsPerBlock();
  int blocks = d.m_nCtxLayerCount > 0 ? d.m_nCtxLayerCount : d.CountConsolidationBlocks(x);
  // Only whole blocks that fit the table are kept.
  blocks = std::min(blocks, kConsolTableSize / npts);
  int count = 0;
  for (int b = 0; b < blocks; ++b) {
    float top = 0, bottom = 0;
    int f = 0, l = 0, td = 1, bd = 1;
    // Stopping at the first failure keeps point index / npts equal to the block number, which
    // TakagiStageTerm relies on.
    if (!d.BlockRange(b, x, top, bottom, f, l, td, bd)) break;
    // Both block ends get a point: top 2, bottom 6 and five points give 2, 3, 4, 5, 6. At least
    // two points per block are needed.
    for (int j = 0; j < npts; ++j) d.m_fConsolTable[0][count++] = top + (bottom - top) * j / (npts - 1);
  }
  d.m_nConsolTableCount = count;
  return count;
}

}  // namespace

// Turns a vacuum degree into a share of the total load. U 0.8 with q 80 and P 160 gives 0.4;
// settlement factors of 0.6 for the vacuum and 1.2 for the item then make it 0.2. Outside both
// vacuum periods the result is 0.
float CWideningData::CombinedConsolidationDegree(float x, float t, int point, int verticalOnly) {
  const float P = TotalKeyLoad(x, 0);
  float start = 0, end = 0;
  NewVacuumPeriod(*this, start, end);
  float q = 0, k = 1, U = 0;
  if (t < 1 && m_bVacuum) {
    q = KeyLoadAt(200, x, 0);
    k = m_Vacuum.m_fSettleFactor;
    U = VacuumVerticalDegree(point, x, t);
    if (!verticalOnly) U = Combined(U, VacuumRadialDegree(point, x, t));
  } else if (m_NewEmbankment.m_bVacuum && t >= start && t < end + m_NewEmbankment.m_Vacuum.m_fInterval * kConsolMonth + 1) {
    q = KeyLoadAt(201, x, 0);
    k = m_NewEmbankment.m_Vacuum.m_fSettleFactor;
    float tt = t;
    U = WithNewVacuum(*this, tt, [&] {
      float u = VacuumVerticalDegree(point, x, tt);
      if (!verticalOnly) u = Combined(u, VacuumRadialDegree(point, x, tt));
      return u;
    });
  }
  float r = U * q / P;
  if (m_fSettleFactor > kTiny) r *= k / m_fSettleFactor;
  return std::min(r, 1.0f);
}

// The results go into the table, row 1 vertical and row 2 vertical with radial; the return value
// carries no degree.
float CWideningData::VacuumConsolidationDegree(float t, float x, int keepVacuumMax) {
  const int n = ProfileDepths(*this, x);
  for (int i = 0; i < n; ++i) m_fConsolTable[1][i] = m_fConsolTable[2][i] = 0;
  for (int i = 0; i < n; ++i) FormVacuumProfilePoint(t, x, i, keepVacuumMax);
  return 1;
}

int CWideningData::FormProfilePointsRead(float t, float at, float z) {
  // Must stand before the calculations so that messages they raise are caught; any message turns
  // the result into 0.
  CMessageCapture capture;
  ProfileDepths(*this, at);
  int lo = 0, hi = 0;
  if (ProfilePointsRead(z, lo, hi)) {
    FormVacuumProfilePoint(t, at, lo, 0);
    // A depth read from a single point needs only one calculation.
    if (hi != lo) FormVacuumProfilePoint(t, at, hi, 0);
  }
  return capture.Take().empty() ? 1 : 0;
}

void CWideningData::FormVacuumProfilePoint(float t, float x, int i, int keepVacuumMax) {
  // The stage passes overwrite both selectors, so the caller's values are kept for restore and for
  // the phase tests.
  const int selector = m_nActivePart;
  const int outline = m_nOutlineMode;
  float start = 0, end = 0;
  NewVacuumPeriod(*this, start, end);
  const int oldVacuum = m_bVacuum, newVacuum = m_NewEmbankment.m_bVacuum;
  // The profile is asked for one fill state; the geometry must still see it.
  auto restore = [&] {
    m_nActivePart = selector;
    m_nOutlineMode = outline;
  };

  // Vacuum phase.
  float vacUv = 0, vacUt = 0;
  const bool oldPhase = selector == 0 && oldVacuum && t < 1;
  const bool newPhase = selector > 0 && newVacuum && t >= start && t < end + 1;
  if (oldPhase || newPhase) {
    // Time is held at least a second inside the vacuum period, so a t just past its end still
    // reads the vacuum.
    const float tt = oldPhase ? std::min(t, -1.0f) : std::min(t, end - 1);
    float uv = 0, ut = 0;
    if (m_bConsolSwitch) {
      uv = CombinedConsolidationDegree(x, tt, i, 1);
      ut = CombinedConsolidationDegree(x, tt, i, 0);
    } else if (oldPhase) {
      uv = VacuumVerticalDegree(i, x, tt);
      ut = Combined(uv, VacuumRadialDegree(i, x, tt));
    } else {
      float t2 = tt;
      uv = WithNewVacuum(*this, t2, [&] { return VacuumVerticalDegree(i, x, t2); });
      float t3 = tt;
      ut = Combined(uv, WithNewVacuum(*this, t3, [&] { return VacuumRadialDegree(i, x, t3); }));
    }
    m_fConsolTable[1][i] = vacUv = uv;
    m_fConsolTable[2][i] = vacUt = ut;
    // With the load switch on and the new part active, the vacuum share is only one part; the
    // loading phase below adds the rest and overwrites these entries.
    if (!(m_bConsolSwitch && selector > 0)) {
      restore();
      return;
    }
  }

  // Loading phase.
  m_bVacuum = 0;
  // Both flags are off while the loading degrees are formed, as the vacuum share is added
  // separately; they are put back before returning.
  m_NewEmbankment.m_bVacuum = 0;
  float uv = ConsolidationDegree(x, t, i, 1);
  float ut = ConsolidationDegree(x, t, i, 0);
  m_nActivePart = selector;
  if (newVacuum && selector > 0) {
    if (t > end) {
      // The state a second before the vacuum ended serves as a floor: 0.55 then and 0.40 now keeps
      // 0.55 if keepVacuumMax is set.
      const float f = end - 1;
      float uv2 = ConsolidationDegree(x, f, i, 1), ut2 = ConsolidationDegree(x, f, i, 0);
      m_nActivePart = selector;
      // CombinedConsolidationDegree gives no new-vacuum share while this flag is off.
      m_NewEmbankment.m_bVacuum = 1;
      uv2 += CombinedConsolidationDegree(x, f, i, 1);
      ut2 += CombinedConsolidationDegree(x, f, i, 0);
      if (keepVacuumMax) {
        uv = std::max(uv, uv2);
        ut = std::max(ut, ut2);
      }
    } else {
      uv += vacUv;
      ut += vacUt;
    }
  }
  m_NewEmbankment.m_bVacuum = newVacuum;
  if (oldVacuum) {
    m_bVacuum = 1;
    if (keepVacuumMax) {
      // One second before the old embankment's first stage is the last state under the old vacuum
      // alone.
      uv = std::max(uv, CombinedConsolidationDegree(x, -1, i, 1));
      ut = std::max(ut, CombinedConsolidationDegree(x, -1, i, 0));
    }
  }
  m_bVacuum = oldVacuum;
  // Shares are added, so 0.7 from loading and 0.4 from vacuum must be cut to 1.
  m_fConsolTable[1][i] = std::min(uv, 1.0f);
  m_fConsolTable[2][i] = std::min(ut, 1.0f);
  restore();
}

// The consolidated part of a ramp, in days. With alpha 0.8, beta 0.01, a ramp from 0 to 50 and t
// 150, the loss is 80 * (0.368 - 0.223) = 11.6, leaving 38.4 of 50.
float CWideningData::TakagiStageTerm(int point, float x, float T1, float T2, float t) {
  float top = 0, bottom = 0;
  int f = 0, l = 0, tdr = 1, bdr = 1;
  if (!BlockRange(point / ProfilePointsPerBlock(), x, top, bottom, f, l, tdr, bdr)) return 0;
  float alpha = 0, beta = 0;
  TakagiAlphaBeta(top, bottom, tdr, bdr, alpha, beta, x);
  if (beta <= kLeast) return 0;
  const double b = beta;
  const double e = std::exp(-b * (t - T2)) - std::exp(-b * (t - T1));
  return float((T2 - T1) - alpha / b * e);
}

int CWideningData::TakagiAlphaBeta(float z1, float z2, int topDrained, int bottomDrained, float& alpha, float& beta,
                                   float x) {
  // The widening's blocks are cut at both embankments' drain tips, which lie
  // closer together than the soft-soil tolerance would tell apart.
  constexpr float kTol = 0.001f;
  constexpr float kPi2 = 9.869605f;
  float cv = 0, ch = 0;
  AverageConsolidationCoefficients(z1, z2, cv, ch);
  cv /= 10000;
  ch /= 10000;
  // Lengths are in centimetres from here on. A 4 m block gives 400, halved to 200 when it drains
  // at both faces.
  float H = (z2 - z1) * 100;
  if (topDrained && bottomDrained) H /= 2;
  // The caller's beta is the fallback when the block is too thin for a rate of its own.
  float bv = beta;
  alpha = 8 / kPi2;
  if (H > kTol) bv = kPi2 * cv / (4 * H * H);
  beta = bv;
  const TreatmentZoneRec* zone = nullptr;
  if ((m_bDrains || m_bGranular) && m_nDrainEffect == 2) zone = DrainZoneAt(x);
  if (zone) {
    float dw = zone->m_fDiameter * 100;
    if (m_bGranular) dw *= m_aGranularZones[0].m_fDrainFactor;
    const float de = DrainEquivalentDiameter(zone->m_nPattern, zone->m_fSpacing) * 100;
    float Fde2 = 0;
    if (dw > kTol) {
      float F = BarronFn(de / dw);
      if (m_bDrains && m_aDrainZones[0].m_nWellMode == 1) {
        const DrainZoneRec& d0 = m_aDrainZones[0];
        float kv = 0, kh = 0;
        AveragePermeabilities(z1, z2, kv, kh);
        // Smear adds resistance only where its permeability is below kh; at equal values the term
        // is 0.
        if (d0.m_fSmearPerm > kTiny && d0.m_fSmearRadius > kTiny)
          F += (kh / d0.m_fSmearPerm - 1) * std::log(2 * d0.m_fSmearRadius * 100 / dw);
        const float L = zone->m_fLength;
        const float qw = 3.1415927f * dw * dw * d0.m_fDrainPerm / 4;
        // Well resistance grows with the square of the drain length; without discharge capacity
        // the term is left out.
        if (qw > 1e-12f) F += kPi2 * L * L * 1e4f * 0.25f * kh / qw;
      }
      Fde2 = F * de * de;
    }
    const float radial = Fde2 > 0.01f ? 8 * ch / Fde2 : 0;
    const float L = zone->m_fLength;
    // The drains pass through the whole block, so vertical and radial rates add up.
    if (L - z2 > -kTol) {
      beta = bv + radial;
    } else if (z1 - L > kTol) {
      beta = bv;
    } else if (std::fabs(z1 - L) < kTol) {
      // For the block starting at the drain tip, alpha is scaled by the drained share of the
      // depth: L 10 over a 5 m block gives 0.81 * 10 / 15 = 0.54.
      alpha = 8 / kPi2 * L / (L + (z2 - z1));
      beta = radial > 0 ? radial : beta;
    } else {
      beta = bv;
    }
  }
  // From per second to per day, to match the times given to TakagiStageTerm.
  beta *= 86400;
  return 1;
}
