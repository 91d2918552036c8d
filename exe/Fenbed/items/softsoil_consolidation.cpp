// Consolidation of a soft-soil item under its loading history: the stages by
// the improved Terzaghi and Takagi corrections, surcharge preloading, the
// vacuum period, the consolidation profile that the settlement and stability
// read by depth, and the strength gain of consolidated soil.
#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>

#include "drawkit3d/numerics.h"
#include "items/SoftSoilData.h"
#include "items/consol_memo.h"
#include "settlement/Consolidation.h"

namespace {

constexpr float kLeast = 0.00001f;

// The clamp keeps loops over the stages within kMaxStages, whatever count the item holds.
int Stages(const CSoftSoilData& d) { return std::clamp(d.m_nStageCount, 0, kMaxStages); }

using StageLoads = ConsolStageLoads;

// Load added by each stage and their total. By default each fill is stacked on the height reached
// so far, so fills of 2 and 1.5 m are weighed between 0 and 2 and between 2 and 3.5 m.
StageLoads BuildIncrements(CSoftSoilData& d) {
  StageLoads s;
  const int n = Stages(d);
  float h = 0;
  for (int j = 0; j < n; ++j) {
    const float h2 = h + d.m_fStageFill[j];
    const float dp = d.LoadIncrementBetweenHeights(h, h2);
    s.total += dp;
    s.inc[j] = dp;
    h = h2;
  }
  // Here m_fStageLoad holds cumulative loads, which replace the values above: 20, 50, 90 become
  // increments of 20, 30, 40 and a total of 90.
  if (d.m_nLoadIncrement == 1 && n > 0) {
    for (int j = 0; j < n; ++j) s.inc[j] = d.m_fStageLoad[j] - (j > 0 ? d.m_fStageLoad[j - 1] : 0);
    s.total = d.m_fStageLoad[n - 1];
  }
  return s;
}

// The loads kept by the item's memo, or worked out into local.
const StageLoads& Increments(CSoftSoilData& d, StageLoads& local) {
  // The reference returned points into the memo or to local, so local must live as long as it is
  // used. Changes to the fills or stage loads go unnoticed while a memo for the item exists.
  ConsolProfileMemo* memo = ConsolProfileMemo::For(d);
  if (!memo) return local = BuildIncrements(d);
  if (!memo->haveLoads) {
    memo->loads = BuildIncrements(d);
    memo->haveLoads = true;
  }
  return memo->loads;
}

// Innermost memo of this thread; the others hang behind it through m_outer.
thread_local ConsolProfileMemo* g_memo = nullptr;

// Vertical and radial degrees combine through what each leaves unconsolidated: 0.5 and 0.4 give 1
// - 0.5 × 0.6 = 0.7.
float Combined(float uz, float ur) { return 1 - (1 - uz) * (1 - ur); }

}  // namespace

// Construction puts the memo at the head of the thread's chain and destruction restores the former
// head. Memos must therefore end in reverse order of creation, on the thread that made them.
ConsolProfileMemo::ConsolProfileMemo(const CSoftSoilData& item) : m_item(&item), m_outer(g_memo) { g_memo = this; }

ConsolProfileMemo::~ConsolProfileMemo() { g_memo = m_outer; }

CConsolProfileScope::CConsolProfileScope(const CSoftSoilData& item) : m_memo(new ConsolProfileMemo(item)) {}

CConsolProfileScope::~CConsolProfileScope() { delete m_memo; }

// Matches by the address of the item and searches outward, so a nested memo for another item does
// not hide an outer one. A copy of the item finds no memo.
ConsolProfileMemo* ConsolProfileMemo::For(const CSoftSoilData& item) {
  for (ConsolProfileMemo* m = g_memo; m; m = m->m_outer)
    if (m->m_item == &item) return m;
  return nullptr;
}

// Difference of two readings from the fill table; a falling table yields 0 rather than a negative
// load, and an empty one 0.
float CSoftSoilData::LoadIncrementBetweenHeights(float h1, float h2) {
  const int n = std::clamp(m_nWorkCount, 0, kWorkTableSize);
  if (n < 1) return 0;
  const float d = liner_inter(m_fFillLevels, m_fFillWeights, n, h2) - liner_inter(m_fFillLevels, m_fFillWeights, n, h1);
  return d < 0 ? 0 : d;
}

// Contribution of the surcharge, which starts to act when its stage ends. Before that moment it is
// 0.
float CSoftSoilData::SurchargeLoadAt(float x, float t, int point, int verticalOnly) {
  const int n = Stages(*this);
  if (n == 0) return 0;
  // m_nPreloadStage counts from 1; the clamp comes before the subtraction so that k is a valid
  // index.
  const int k = std::clamp(m_nPreloadStage, 1, n) - 1;
  const float Ts = m_fStageTime[k][1] * kConsolMonth;
  const float Te = (m_fStageTime[k][1] + m_fPreloadTime) * kConsolMonth;
  if (t < Ts) return 0;
  // The time acting stops growing when the preload ends. With a stage end at month 6 and 3 months
  // of preload, t = 8 months gives 2 months and t = 12 gives 3, so the degree gained is held
  // afterwards.
  const float tau = std::min(t, Te) - Ts;
  float U = VerticalDegreeAtPoint(point, x, tau);
  if (!verticalOnly) U = Combined(U, RadialDegreeAtPoint(point, x, tau));
  if (m_bConsolSwitch) U *= m_fPreloadQ * (m_nLoadIncrement == 1 ? m_fPreloadWidth : 1);
  return U;
}

float CSoftSoilData::ConsolidationDegree(float x, float t, int point, int verticalOnly) {
  if (m_nStageCorrection == 0) return ConsolidationDegreeByIncrements(x, t, point, verticalOnly);
  return ConsolidationDegreeByLoadingRate(x, t, point, verticalOnly);
}

// Each stage counts as if placed whole at the middle of its period, and the consolidated loads are
// summed and divided by the total. The stages must be in order of time, since the loop ends at the
// first one not yet complete.
float CSoftSoilData::ConsolidationDegreeByIncrements(float x, float t, int point, int verticalOnly) {
  StageLoads local;
  const StageLoads& loads = Increments(*this, local);
  const int n = Stages(*this);
  auto degree = [&](float tau) {
    if (tau <= 0) return 0.0f;
    const float uz = VerticalDegreeAtPoint(point, x, tau);
    return verticalOnly ? uz : Combined(uz, RadialDegreeAtPoint(point, x, tau));
  };
  double sum = 0;
  for (int j = 0; j < n; ++j) {
    const float s = m_fStageTime[j][0] * kConsolMonth, e = m_fStageTime[j][1] * kConsolMonth;
    if (t >= e && std::fabs(t - e) >= 1) {
      // A stage from month 0 to 2 has acted since month 1, so at month 5 its degree is that of 4
      // months.
      sum += degree(t - (s + e) / 2) * loads.inc[j];
      if (j < n - 1) {
        const float next = m_fStageTime[j + 1][0] * kConsolMonth;
        // In the pause before the next stage, or within a second of its start, later stages add
        // nothing.
        if (t < next || std::fabs(t - next) < 1) break;
      }
      continue;
    }
    if (t > s) {
      if (e - s < 1) {
        // A stage without duration is placed whole at its start.
        sum += degree(t - s) * loads.inc[j];
      } else {
        // While a stage is being placed, only the part already there counts, over half the time
        // since its start. For a stage from month 2 to 6 at month 4 that is half the load at the
        // degree of 1 month. The cap at 1 covers times up to a second past the end, where this
        // formula meets the one for finished stages.
        const float part = std::min(1.0f, (t - s) / (e - s));
        sum += degree((t - s) / 2) * part * loads.inc[j];
      }
    }
    break;
  }
  if (m_bSurchargePreload) sum += SurchargeLoadAt(x, t, point, verticalOnly);
  // The divisor is the final load of all stages, so the degree during filling refers to the
  // completed embankment. Without load the result is 0 instead of a division by zero.
  if (loads.total < kLeast) return 0;
  return float(std::min(1.0, sum / loads.total));
}

// Sums loading rate times TakagiStageTerm over the stages, with times in days and months of 30
// days. Drains enter through TakagiAlphaBeta; verticalOnly reaches only the surcharge part.
float CSoftSoilData::ConsolidationDegreeByLoadingRate(float x, float t, int point, int verticalOnly) {
  StageLoads local;
  const StageLoads& loads = Increments(*this, local);
  const int n = Stages(*this);
  const float td = t / kConsolDay;
  float alpha = 0, beta = 0;
  bool haveAB = false;
  // A stage placed at once: the limit of the ramp term as its duration goes to 0.
  auto instant = [&](float T1) {
    if (td <= T1) return 0.0;
    // alpha and beta depend on the block and not on the stage, so they are formed once, for the
    // first stage that needs them. If the block is not found, beta stays 0 and the stage
    // contributes nothing.
    if (!haveAB) {
      float top = 0, bottom = 0;
      int f = 0, l = 0, tdr = 1, bdr = 1;
      if (BlockRange(point / ProfilePointsPerBlock(), x, top, bottom, f, l, tdr, bdr))
        TakagiAlphaBeta(top, bottom, tdr, bdr, alpha, beta, x);
      haveAB = true;
    }
    if (beta <= 1e-7f) return 0.0;
    return std::max(0.0, 1 - alpha * std::exp(-double(beta) * (td - T1)));
  };
  double sum = 0;
  for (int j = 0; j < n; ++j) {
    const float s = m_fStageTime[j][0] * 30, e = m_fStageTime[j][1] * 30;
    // A stage shorter than one day has no usable rate and goes through instant() with its whole
    // load.
    const bool ramp = e - s >= 1;
    const double q = ramp ? loads.inc[j] / (e - s) : 0;
    if (td >= e && std::fabs(td - e) >= 1) {
      sum += ramp ? q * TakagiStageTerm(point, x, s, e, td) : loads.inc[j] * instant(s);
      if (j < n - 1) {
        const float next = m_fStageTime[j + 1][0] * 30;
        if (td < next || std::fabs(td - next) < 1) break;
      }
      continue;
    }
    // A stage still in progress ends its ramp at td, so only the load placed so far enters.
    if (td > s) sum += ramp ? q * TakagiStageTerm(point, x, s, td, td) : loads.inc[j] * instant(s);
    break;
  }
  if (m_bSurchargePreload) sum += SurchargeLoadAt(x, t, point, verticalOnly);
  if (loads.total < kLeast) return 0;
  return float(std::clamp(sum / loads.total, 0.0, 1.0));
}

float CSoftSoilData::TakagiStageTerm(int point, float x, float T1, float T2, float t) {
  float top = 0, bottom = 0;
  int f = 0, l = 0, tdr = 1, bdr = 1;
  if (!BlockRange(point / ProfilePointsPerBlock(), x, top, bottom, f, l, tdr, bdr)) return 0;
  float alpha = 0, beta = 0;
  TakagiAlphaBeta(top, bottom, tdr, bdr, alpha, beta, x);
  // Soil that does not consolidate (no drains, Cv near 0) carries no consolidated load.
  if (beta <= 1e-7f) return 0;
  const double b = beta;
  // e^(-bt)(e^(bT2) - e^(bT1)) formed without overflow.
  const double e = std::exp(-b * (t - T2)) - std::exp(-b * (t - T1));
  // The result is in days, and the rate q turns it into a load. For alpha = 0.811, b = 0.01, T1 =
  // 0, T2 = 30 and t = 60, e is 0.192 and the term 30 - 15.6 = 14.4, so about 48 % of the stage
  // has consolidated. The exponents stay at or below 0 as long as t is not before T2.
  return float((T2 - T1) - alpha / b * e);
}

// Forms the constants of the one-term solution 1 - alpha e^(-beta t). Lengths are in centimetres
// and times in seconds until the last step.
int CSoftSoilData::TakagiAlphaBeta(float z1, float z2, int topDrained, int bottomDrained, float& alpha, float& beta,
                                   float x) {
  constexpr float kPi2 = 9.869605f;
  float cv = 0, ch = 0;
  AverageConsolidationCoefficients(z1, z2, cv, ch);
  cv /= 10000;
  ch /= 10000;
  float H = (z2 - z1) * 100;
  if (topDrained && bottomDrained) H /= 2;
  // beta is read as well as written: a block too thin for the formula keeps the value passed in,
  // so callers must initialise it.
  float bv = beta;
  alpha = 8 / kPi2;
  if (H > 0.01f) bv = kPi2 * cv / (4 * H * H);
  beta = bv;
  const TreatmentZoneRec* zone = nullptr;
  // Drains change the constants only when m_nDrainEffect is 2; otherwise vertical flow alone
  // decides.
  if ((m_bDrains || m_bGranular) && m_nDrainEffect == 2) zone = DrainZoneAt(x);
  if (zone) {
    float dw = zone->m_fDiameter * 100;
    if (m_bGranular) dw *= m_aGranularZones[0].m_fDrainFactor;
    const float de = DrainEquivalentDiameter(zone->m_nPattern, zone->m_fSpacing) * 100;
    float Fde2 = 0;
    if (dw > 0.01f) {
      float F = BarronFn(de / dw);
      if (m_bDrains && m_aDrainZones[0].m_nWellMode == 1) {
        const DrainZoneRec& d0 = m_aDrainZones[0];
        float kv = 0, kh = 0;
        AveragePermeabilities(z1, z2, kv, kh);
        if (d0.m_fSmearPerm > kLeast && d0.m_fSmearRadius > kLeast)
          F += (kh / d0.m_fSmearPerm - 1) * std::log(2 * d0.m_fSmearRadius * 100 / dw);
        const float L = zone->m_fLength;
        const float qw = 3.1415927f * dw * dw * d0.m_fDrainPerm / 4;
        // L is in metres here, and 1e4 converts its square to square centimetres to match dw.
        if (qw > 1e-12f) F += kPi2 * L * L * 1e4f * 0.25f * kh / qw;
      }
      Fde2 = F * de * de;
    }
    const float radial = Fde2 > 0.01f ? 8 * ch / Fde2 : 0;
    const float L = zone->m_fLength;
    // The depth of the drain tip against the block decides the rate, within 1 cm. A block drained
    // to its bottom adds the radial rate to the vertical one.
    if (L - z2 > -0.01f) {
      beta = bv + radial;
    } else if (z1 - L > 0.01f) {
      beta = bv;
    } else if (std::fabs(z1 - L) < 0.01f) {
      // For a block starting at the tip, alpha shrinks by the drained share of the depth: L = 10
      // and a block from 10 to 15 m give 0.811 × 10 / 15 = 0.54.
      alpha = 8 / kPi2 * L / (L + (z2 - z1));
      beta = radial > 0 ? radial : beta;
    } else {
      beta = bv;
    }
  }
  // Turns the rate per second into one per day, the unit in which the stage terms count time.
  beta *= 86400;
  return 1;
}

// Vacuum degree of the point scaled by the quotient of the two m_fConsolRatio values. A first
// value near zero leaves it unscaled, and the cap keeps a quotient above 1 from giving more than
// full consolidation.
float CSoftSoilData::CombinedConsolidationDegree(float x, float t, int point, int verticalOnly) {
  float U = VacuumVerticalDegree(point, x, t);
  if (!verticalOnly) U = Combined(U, VacuumRadialDegree(point, x, t));
  if (m_fConsolRatio[0] > kLeast) U *= m_fConsolRatio[1] / m_fConsolRatio[0];
  return std::min(U, 1.0f);
}

namespace {

// Depths of the profile at x; the count of points.
int ProfileDepths(CSoftSoilData& d, float x) {
  const int npts = d.ProfilePointsPerBlock();
  int blocks = d.m_nCtxLayerCount > 0 ? d.m_nCtxLayerCount : d.CountConsolidationBlocks(x);
  // Limits the blocks so that their points fit the columns of m_fConsolTable.
  blocks = std::min(blocks, kConsolTableSize / npts);
  int count = 0;
  for (int b = 0; b < blocks; ++b) {
    float top = 0, bottom = 0;
    int f = 0, l = 0, td = 1, bd = 1;
    // Stopping at the first missing block, rather than skipping it, keeps point / npts equal to
    // the block number, on which the degree methods rely.
    if (!d.BlockRange(b, x, top, bottom, f, l, td, bd)) break;
    // A block from 2 to 6 m with 5 points gives 2, 3, 4, 5 and 6 m. Where blocks touch, the depth
    // is entered twice, once for each, so the degree can jump there. The division needs at least
    // two points per block.
    for (int j = 0; j < npts; ++j) d.m_fConsolTable[0][count++] = top + (bottom - top) * j / (npts - 1);
  }
  d.m_nConsolTableCount = count;
  return count;
}

}  // namespace

// Writes one column of the profile: row 1 the vertical degree, row 2 the total. Times after the
// first second, and items without vacuum, follow the loading history; earlier times follow the
// vacuum.
void CSoftSoilData::FormProfilePoint(float t, float x, int i, int keepVacuumMax) {
  float uv, ut;
  if (!m_bVacuum || t > 1) {
    uv = ConsolidationDegree(x, t, i, 1);
    ut = ConsolidationDegree(x, t, i, 0);
    // The vacuum degree one second before time 0 serves as a lower bound, so the total does not
    // fall back when loading begins. The vertical row is left without it.
    if (m_bVacuum && keepVacuumMax) ut = std::max(ut, CombinedConsolidationDegree(x, -1, i, 0));
  } else if (m_bConsolSwitch) {
    uv = CombinedConsolidationDegree(x, t, i, 1);
    ut = CombinedConsolidationDegree(x, t, i, 0);
  } else {
    uv = VacuumVerticalDegree(i, x, t);
    ut = Combined(uv, VacuumRadialDegree(i, x, t));
  }
  m_fConsolTable[1][i] = uv;
  m_fConsolTable[2][i] = ut;
}

float CSoftSoilData::VacuumConsolidationDegree(float t, float x, int keepVacuumMax) {
  // A memo is made only if no outer one serves this item, so that the stage loads are worked out
  // once for all points. ProfileDepths must then run before the loop, as it sets the depths and
  // the count.
  std::optional<ConsolProfileMemo> memo;
  if (!ConsolProfileMemo::For(*this)) memo.emplace(*this);
  const int n = ProfileDepths(*this, x);
  for (int i = 0; i < n; ++i) FormProfilePoint(t, x, i, keepVacuumMax);
  return 1;
}

// Gives the degree at one depth by forming just the points the reader will use. A return of 0
// leaves U untouched and means the full profile is needed; noteChecked says the caller has already
// ruled out notes. The height y is negative below ground, hence -y.
int CSoftSoilData::DegreeAtDepthOfProfile(float t, float at, float x, float y, float& U, int noteChecked) {
  // A profile point that would leave a note must be formed with all the
  // others, so that the notes stay as many as a full profile leaves.
  if (!noteChecked && ProfileMayLeaveNote(t)) return 0;
  if (!FormProfilePointsRead(t, at, -y)) return 0;
  U = ConsolidationDegreeAtDepth(x, y);
  return 1;
}

int CSoftSoilData::ProfilePointsRead(float z, int& lo, int& hi) {
  // The tests are the reader's own, so that even a depth that is not a
  // number reads a formed point.
  const float* depth = m_fConsolTable[0];
  const int n = std::clamp(m_nConsolTableCount, 0, kConsolTableSize);
  // These refusals mirror ProfileAt, where such depths give a fixed 0 or 1 without reading a
  // point. A change in one must be made in the other.
  if (z < 0 || IsInDrainageLayer(z) || n == 0 || z > depth[n - 1]) return 0;
  if (n == 1 || z <= depth[0]) {
    lo = hi = 0;
  } else if (z >= depth[n - 1]) {
    lo = hi = n - 1;
  } else {
    // For depths 0, 2, 4 and z = 3 the search stops at i = 1 and the points read are 1 and 2.
    int i = 0;
    while (i + 1 < n && !(z <= depth[i + 1])) ++i;
    lo = i;
    hi = std::min(i + 1, n - 1);
  }
  return 1;
}

int CSoftSoilData::FormProfilePointsRead(float t, float at, float z) {
  std::optional<ConsolProfileMemo> memo;
  if (!ConsolProfileMemo::For(*this)) memo.emplace(*this);
  ProfileDepths(*this, at);
  int lo = 0, hi = 0;
  if (ProfilePointsRead(z, lo, hi)) {
    // Only the columns around z are renewed. The others keep values of an earlier profile, so the
    // table may afterwards be read at this depth only.
    FormProfilePoint(t, at, lo, 0);
    if (hi != lo) FormProfilePoint(t, at, hi, 0);
  }
  return 1;
}

// Fills the same rows with the surcharge contribution alone, replacing whatever profile the table
// held.
int CSoftSoilData::FillSurchargeProfile(float t, float x) {
  ConsolProfileMemo memo(*this);
  const int n = ProfileDepths(*this, x);
  for (int i = 0; i < n; ++i) {
    m_fConsolTable[1][i] = SurchargeLoadAt(x, t, i, 1);
    m_fConsolTable[2][i] = SurchargeLoadAt(x, t, i, 0);
  }
  return 1;
}

namespace {

// Reads row 1 or 2 of the profile formed last. A drainage layer counts as fully consolidated,
// while depths above ground or below the last point give 0.
float ProfileAt(CSoftSoilData& d, float z, int row) {
  if (z < 0) return 0;
  if (d.IsInDrainageLayer(z)) return 1;
  const int n = std::clamp(d.m_nConsolTableCount, 0, kConsolTableSize);
  if (n == 0 || z > d.m_fConsolTable[0][n - 1]) return 0;
  return liner_inter(d.m_fConsolTable[0], d.m_fConsolTable[row], n, z);
}

}  // namespace

float CSoftSoilData::ProfileVerticalDegreeAt(float z) { return ProfileAt(*this, z, 1); }

float CSoftSoilData::ProfileTotalDegreeAt(float z) {
  const float U = ProfileAt(*this, z, 2);
  return U < kLeast ? 0 : U;
}

// Picks the row to read: the total degree inside a treated zone, the vertical one outside zones,
// beyond their extent or beneath the drain tip. The profile for the wanted time and place must
// have been formed before.
float CSoftSoilData::ConsolidationDegreeAtDepth(float x, float y) {
  const float z = -y;
  const TreatmentZoneRec* zone = FindZoneAt(x);
  bool vertical = zone == nullptr;
  if (zone && (zone->m_nKind == kZoneDrain || zone->m_nKind == kZoneGranular)) {
    float x1 = 0, x2 = 0, h = 0;
    GetZoneExtent(zone, x1, x2, h);
    if (z > zone->m_fLength || x < x1 || x > x2) vertical = true;
  }
  const float U = vertical ? ProfileVerticalDegreeAt(z) : ProfileTotalDegreeAt(z);
  return U < kLeast ? 0 : U;
}

// Ratio by which consolidation raises the strength of the soil; 1 means no gain and is returned
// unless the stability method is 1 or 3. The degree comes from the profile formed last, so forming
// it is up to the caller.
float CSoftSoilData::StrengthConsolidationFactor(float x, float zneg, float p) {
  if (!m_bStabConsolidation || (m_nStabMethod != 1 && m_nStabMethod != 3)) return 1;
  const float z = -zneg;
  if (const TreatmentZoneRec* zone = FindZoneAt(x)) {
    const int k = zone->m_nKind;
    if (k == kZoneGranular || k == kZoneCementSoil || k == kZoneRigidPile) {
      float x1 = 0, x2 = 0, h = 0;
      GetZoneExtent(zone, x1, x2, h);
      // The piles carry the load above their tip; the soil there gains nothing.
      if (x >= x1 && x <= x2 && z < zone->m_fLength) return 1;
    }
  }
  // Points above ground, and depths for which no layer is found, use the sample of the top layer.
  int layer = z >= 0 ? Get_TuCeng_id(z, 0, 0) : 0;
  if (layer < 0) layer = 0;
  const float ds = ComputeAdditionalStress(this, z, x);
  const float U = ConsolidationDegreeAtDepth(x, zneg);
  return StrengthGainRatio(m_nStabMethod, m_aGroundLayers[layer].m_Sample, U, ds, p);
}

int CSoftSoilData::CountActiveSurcharges2() {
  int n = 0;
  for (int i = 0; i < std::clamp(m_nSurchargeCount, 0, kMaxSurcharges); ++i)
    if (m_aSurcharges[i].m_bSettlement) ++n;
  return n;
}

// Finds the embankment layer in which the surcharge begins, from the fill height h reached at the
// preload stage. Fills of 2 and 1.5 m with stage 2 give 3.5 m, which lies in the second of two
// layers 3 and 2 m thick. A widening item takes the fill of that stage alone.
float CSoftSoilData::SurchargeFillUnitWeight() {
  const int n = Stages(*this);
  // The inner max keeps the clamp bounds in order when there are no stages.
  const int k = std::clamp(m_nPreloadStage, 1, std::max(n, 1)) - 1;
  float h = 0;
  if (IsWidening()) {
    h = n > 0 ? m_fStageFill[k] : 0;
  } else {
    for (int j = 0; j <= k && j < n; ++j) h += m_fStageFill[j];
  }
  float sum = 0;
  for (int i = 0; i < std::clamp(m_nEmbLayerCount, 0, kMaxSoilLayers); ++i) {
    sum += m_aEmbLayers[i].m_fThick;
    // A height exactly on a boundary belongs to the next layer. The small floor keeps the unit
    // weight above zero.
    if (sum > h) return std::max(m_aEmbLayers[i].m_Sample.m_fGama, 0.0001f);
  }
  // Used when the fill reaches the top of the listed layers or beyond, or when none are listed.
  return 18.0f;
}
