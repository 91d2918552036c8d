// Degrees of consolidation of a block and of a profile point for one load
// applied at once: Terzaghi's vertical degree under a linearly varying
// stress, partially penetrating drains, Barron's radial degree with smear and
// well resistance, the vacuum-period degrees and the numerical results.
#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "settlement/Consolidation.h"
#include "settlement/SoilColumn.h"

namespace {

constexpr float kPi = 3.1415927f;
// One threshold for lengths, stresses, times and drain sizes alike; what falls below it counts as
// zero before it can reach a division.
constexpr float kLeast = 0.00001f;
constexpr float kFirstSecond = 1.0f;  // no load has acted before this time, s

// Degrees under kLeastDegree, negative ones included, become exactly 0, so callers can compare
// with zero.
float Floor(float v) { return v < kLeastDegree ? 0 : v; }

// A null zone gives false. The widening test is part of the answer because ZoneOwner casts the
// item on the strength of it.
bool IsNewEmbankmentZone(const CSoftSoilData& d, const TreatmentZoneRec* zone) {
  return d.IsWidening() && zone && zone->m_nReserved == 1;
}

// The embankment whose treatment a zone belongs to: a widening item's new
// embankment for its own zones, else the item.
const CSoftSoilData& ZoneOwner(const CSoftSoilData& d, const TreatmentZoneRec* zone) {
  // The downcast holds only because IsNewEmbankmentZone has already tested IsWidening().
  if (IsNewEmbankmentZone(d, zone)) return static_cast<const CWideningData&>(d).m_NewEmbankment;
  return d;
}

// The embankment being calculated: a widening item's new one from the
// active-embankment index 1 on.
const CSoftSoilData& CalculatedEmbankment(const CSoftSoilData& d) {
  if (d.IsWidening() && d.m_nOutlineMode > 0) return static_cast<const CWideningData&>(d).m_NewEmbankment;
  return d;
}

// A block's depths, its range of layers and its drained faces. The other fields mean something
// only while ok is true.
struct BlockInfo {
  float top = 0, bottom = 0;
  int first = 0, last = 0, topDrained = 1, bottomDrained = 1;
  bool ok = false;
};

// Points are numbered through the blocks one after another, so integer division finds the block:
// with 5 points per block, points 5 to 9 belong to block 1. Negative points are refused first,
// because -1 / 5 truncates to 0 and would pass for the top block.
BlockInfo PointBlock(CSoftSoilData& d, int point, float x) {
  BlockInfo b;
  if (point < 0) return b;
  b.ok = d.BlockRange(point / d.ProfilePointsPerBlock(), x, b.top, b.bottom, b.first, b.last, b.topDrained,
                      b.bottomDrained) != 0;
  return b;
}

// Terzaghi's degree of a block under stresses s1 (top) and s2 (bottom) at
// time factor Tfactor (formed with the drainage path).
float BlockDegree(float s1, float s2, float Tfactor, int topDrained, int bottomDrained) {
  // Raising both stresses to kLeast keeps the two quotients finite. A block without stress ends up
  // with alpha 1, the uniform distribution.
  s1 = std::max(s1, kLeast);
  s2 = std::max(s2, kLeast);
  float alpha = s1 / s2;
  // alpha is the stress at the drained face over that at the closed face, so it turns over when
  // only the bottom drains. With s1 = 100 and s2 = 50 it is 2 for top drainage and 0.5 for bottom
  // drainage.
  if (bottomDrained && !topDrained) alpha = s2 / s1;
  // With both faces drained, the average degree under a linear stress equals that under a uniform
  // one, provided the caller has halved the drainage path.
  if (topDrained && bottomDrained) alpha = 1;
  return TerzaghiAverageDegree(Tfactor, alpha);
}

// Vacuum series: sum over M of (2 / M2) e^(-b_i dt) for the block average,
// (2 / M) sin(M r) e^(-b_i dt) at relative depth r for a point.
template <class Beta>
float VacuumSeries(float dt, Beta beta, bool atPoint, float r) {
  double sum = 0;
  // The series converges slowly only at small dt: at dt = 0 a hundred terms still leave a block
  // average of about 0.002 instead of 0. Callers therefore return 0 themselves for dt below
  // kLeast.
  for (int i = 0; i < 100; ++i) {
    const double M = (2 * i + 1) * kPi / 2;
    const double e = std::exp(-beta(M) * dt);
    sum += atPoint ? 2 / M * std::sin(M * r) * e : 2 / (M * M) * e;
  }
  return float(1 - sum);
}

}  // namespace

// Averages cv over the block, takes the stress at its two faces for the shape ratio and turns the
// time into a time factor for BlockDegree. Blocks without thickness and times not after 0 give 0.
float CSoftSoilData::VerticalDegreeOfBlock(float z1, float z2, float t, int topDrained, int bottomDrained, float x) {
  // Outside widening items the stress is taken at CentreLineX(), so x has no influence on the
  // result there.
  const float xs = IsWidening() ? x : CentreLineX();
  float H = z2 - z1;
  if (H < kLeast || t <= 0) return 0;
  float cv = 0, ch = 0;
  AverageConsolidationCoefficients(z1, z2, cv, ch);
  float s1 = 0, s2 = 0;
  if (IsWidening()) {
    // The shape of the stress over the block is that of both embankments
    // completed, whichever embankment is being calculated.
    auto* w = static_cast<CWideningData*>(this);
    // m_nActivePart is state of the item itself, switched only for the two stress calls. A return
    // placed between the switch and the restoring line would leave the item on the wrong
    // selection.
    const int selector = w->m_nActivePart;
    w->m_nActivePart = 2;
    s1 = ComputeAdditionalStress(this, z1, xs);
    s2 = ComputeAdditionalStress(this, z2, xs);
    w->m_nActivePart = selector;
  } else {
    s1 = ComputeAdditionalStress(this, z1, xs);
    s2 = ComputeAdditionalStress(this, z2, xs);
  }
  // Water leaving through both faces travels half the thickness: a 4 m block has a 2 m path and so
  // four times the time factor.
  if (topDrained && bottomDrained) H /= 2;
  float Tv = cv * t / (H * H) / kCoefficientDivisor;
  Tv = LayeredTimeFactor(Tv, t, z1, z2);
  return BlockDegree(s1, s2, Tv, topDrained, bottomDrained);
}

// Method 2 replaces Tv by t / (A B), where A sums a h and B sums h / (cv a) over thin sublayers.
// In uniform soil of thickness h the compressibility a cancels and A B becomes h² / cv, which is
// the usual time factor. Other methods get Tv back unchanged. The layers come from the global
// G_CalcSoilColumn, which must already hold the column being calculated.
float CSoftSoilData::LayeredTimeFactor(float Tv, float t, float z1, float z2) {
  if (m_nConsolMethod != 2) return Tv;
  // A sublayer thinner than 1 cm adds nothing but time.
  const float step = std::max(m_fSliceThick, 0.01f);
  double A = 0, B = 0, top = 0;
  const CSoilColumn& col = G_CalcSoilColumn;
  for (int i = 0; i < col.m_nCount; ++i) {
    const double bottom = top + col[i].fThick;
    // Only the part of the layer inside the block counts: a layer from 2 to 6 m adds the stretch 3
    // to 5 m to a block from 3 to 5 m.
    const double a0 = std::max<double>(top, z1), b0 = std::min<double>(bottom, z2);
    top = bottom;
    if (b0 <= a0) continue;
    // One sublayer more than the whole steps takes up the remainder: 1.2 m in steps of 0.5 m gives
    // 3 sublayers of 0.5, 0.5 and 0.2 m. When the steps fit exactly, the 1 mm tolerance below ends
    // the loop early, so no sliver remains.
    const int count = int((b0 - a0) / step) + 1;
    double from = a0;
    for (int k = 1; k <= count; ++k) {
      double to = a0 + k * step;
      if (to > b0 - 0.001) to = b0;
      const double h = std::max(0.0, to - from);
      if (h > 0) {
        const float zm = float((from + to) / 2);
        float cv = 0, ch = 0;
        ConsolidationCoefficientsAt(zm, cv, ch);
        const float es = ModulusUnderLoadAt(zm);
        // The factor 100 cancels between A and B; only the ratio of a from one sublayer to another
        // affects the result. The large value takes the place of a division by a modulus near
        // zero.
        const double a = es > 1e-10f ? 100.0 / es : 1e12;
        A += a * h;
        const double den = double(cv) * 1e-8 * a;
        // A sublayer with practically no cv makes B so large that the time factor of the whole
        // block drops to nearly 0.
        B += den > 1e-30 ? h / den : 1e30;
      }
      from = to;
      if (to >= b0) break;
    }
  }
  double AB = A * B;
  // If no layer of the column lies between z1 and z2, both sums are 0 and the division would fail
  // without this floor.
  if (AB < 1e-7) AB = 1e-7;
  return float(t / AB);
}

// Equivalent drainage length where the drains end above z2: z2 - xi L, with xi = 1 - sqrt(R / V),
// R the vertical rate and V the vertical plus radial rate. For z2 = 10, L = 6 and R / V = 1/4, xi
// is 0.5 and the length 7. Very effective drains bring it towards z2 - L, useless ones towards z2.
// A result of -1 means there is no such length.
float CSoftSoilData::PartialDrainEquivalentLength(const TreatmentZoneRec* zone, float z1, float z2) {
  if (!zone) return -1;
  const float L = zone->m_fLength;
  const float hb = z2 - L;
  float dw = zone->m_fDiameter;
  if (m_bGranular) dw *= m_aGranularZones[0].m_fDrainFactor;
  // Less than 1 mm of soil between the drain tip and z2 means the drains go through the block, so
  // no equivalent length applies.
  if (hb < 0.001f || dw <= 0.001f) return -1;
  const float de = DrainEquivalentDiameter(zone->m_nPattern, zone->m_fSpacing);
  const float Fn = BarronFn(de / dw);
  float cv = 0, ch = 0;
  AverageConsolidationCoefficients(z1, z2, cv, ch);
  if (z2 < kLeast || Fn <= 0 || de <= 0) return -1;
  const double R = kPi * kPi * cv / (4.0 * z2 * z2);
  const double V = 8.0 * ch / (Fn * de * de) + R;
  if (std::fabs(V) <= 0.001) return -1;
  const double xi = 1 - std::sqrt(std::max(0.0, R / V));
  return float(z2 - xi * L);
}

float CSoftSoilData::PartialDrainVerticalDegree(const TreatmentZoneRec* zone, float z1, float z2, float t,
                                                int topDrained, int bottomDrained, float x) {
  // Only the drainage path is replaced; the averaged coefficients and the face stresses still
  // belong to the real block z1 to z2.
  float H = PartialDrainEquivalentLength(zone, z1, z2);
  // Without an equivalent length the block consolidates as an ordinary one.
  if (H <= kLeast) return VerticalDegreeOfBlock(z1, z2, t, topDrained, bottomDrained, x);
  if (t <= 0) return 0;
  float cv = 0, ch = 0;
  AverageConsolidationCoefficients(z1, z2, cv, ch);
  const float s1 = ComputeAdditionalStress(this, z1, x), s2 = ComputeAdditionalStress(this, z2, x);
  if (topDrained && bottomDrained) H /= 2;
  const float Tv = cv * t / (H * H) / kCoefficientDivisor;
  return BlockDegree(s1, s2, Tv, topDrained, bottomDrained);
}

// Barron's degree with the factor F built up in steps: the ideal drain first, then smear and well
// resistance in mode 1. Mode 2 instead scales the finished degree by the zone's own factor. Places
// without drains or granular columns get 0, which leaves a combined degree purely vertical.
float CSoftSoilData::RadialDegreeOfBlock(float x, float z1, float z2, float t) {
  const TreatmentZoneRec* zone = FindZoneAt(x);
  if (!zone || (zone->m_nKind != kZoneDrain && zone->m_nKind != kZoneGranular) || t <= 0) return 0;
  // The new embankment's drains do not act while the old embankment is calculated.
  if (IsNewEmbankmentZone(*this, zone) && m_nOutlineMode < 1) return 0;
  float cv = 0, ch = 0;
  AverageConsolidationCoefficients(z1, z2, cv, ch);
  const float de = DrainEquivalentDiameter(zone->m_nPattern, zone->m_fSpacing);
  float dw = zone->m_fDiameter;
  if (zone->m_nKind == kZoneGranular) dw *= static_cast<const GranularZoneRec*>(zone)->m_fDrainFactor;
  if (dw < kLeast) return 0;
  float F = BarronFn(de / dw);
  int mode = 0;
  if (zone->m_nKind == kZoneDrain) {
    const auto* drain = static_cast<const DrainZoneRec*>(zone);
    // The mode comes from the first drain zone of the owning embankment and so governs all its
    // zones, while sizes and permeabilities come from the zone under x.
    mode = ZoneOwner(*this, zone).m_aDrainZones[0].m_nWellMode;
    if (mode == 1) {
      float kv = 0, kh = 0;
      AveragePermeabilities(z1, z2, kv, kh);
      const float ks = drain->m_fSmearPerm, kw = drain->m_fDrainPerm, rs = drain->m_fSmearRadius;
      // Smear adds ln(s) (kh / ks - 1) with s = 2 rs / dw. For s = 2 and kh / ks = 3 that is 0.693
      // × 2 = 1.386; undisturbed soil, with ks = kh, adds nothing.
      if (ks > kLeast && rs > kLeast) F += std::log(2 * rs / dw) * (kh / ks - 1);
      const float qw = kw * kPi * dw * dw / 4;
      // Well resistance grows with the square of the drain length and falls with the discharge
      // capacity qw, which must be above zero to be divided by.
      if (qw > 1e-12f) F += kPi * kPi * drain->m_fLength * drain->m_fLength / 4 * kh / qw;
    }
  }
  float U = BarronRadialDegree(ch, t, de, F);
  // Mode leaves 0 only inside the drain branch above, so a granular zone cannot reach this cast.
  if (mode == 2) U *= static_cast<const DrainZoneRec*>(zone)->m_fRadialFactor;
  return Floor(U);
}

// Inside the treated extent the degree comes from the vacuum series over the whole block
// thickness. Outside it the ordinary Terzaghi degree is returned, and only there do the two
// drainage flags matter.
float CSoftSoilData::VacuumVerticalDegreeOfBlock(float z1, float z2, float dt, int topDrained, int bottomDrained,
                                                 float x) {
  float x1 = 0, x2 = 0, h = 0;
  if (IsWidening()) {
    const TreatmentZoneRec* zone = FindZoneAt(x);
    if (!zone) return Floor(VerticalDegreeOfBlock(z1, z2, dt, topDrained, bottomDrained, x));
    GetZoneExtent(zone, x1, x2, h);
  } else {
    GetTreatmentExtent(x1, x2, h);
  }
  if (x < x1 || x > x2) return Floor(VerticalDegreeOfBlock(z1, z2, dt, topDrained, bottomDrained, x));
  const float H = z2 - z1;
  if (dt < kLeast || H < kLeast) return 0;
  float cv = 0, ch = 0;
  AverageConsolidationCoefficients(z1, z2, cv, ch);
  const double b = double(cv) / (double(H) * H) / kCoefficientDivisor;
  return Floor(VacuumSeries(dt, [b](double M) { return M * M * b; }, false, 0));
}

namespace {

// Vacuum radial degree of a block [top, top + H] (point: at depth z).
float VacuumRadial(CSoftSoilData& d, const DrainZoneRec& zone, float ch, float kh, float H, float dt, bool atPoint,
                   float r) {
  // The mode follows the embankment being calculated, not the owner of the zone as in
  // RadialDegreeOfBlock.
  const int mode = CalculatedEmbankment(d).m_aDrainZones[0].m_nWellMode;
  const float dw = zone.m_fDiameter;
  if (dw < kLeast || H < kLeast || dt < kLeast) return 0;
  const double de = DrainEquivalentDiameter(zone.m_nPattern, zone.m_fSpacing);
  const double n = de / dw, n2 = n * n;
  // At n = 1 the drain fills its whole cell, and the divisions by n2 - 1 below would fail.
  if (n <= 1) return 0;
  double s = 2 * zone.m_fSmearRadius / dw, ks = zone.m_fSmearPerm;
  // Setting s = 1 and ks = kh makes ratio 1, so the smear terms vanish and F is that of an ideal
  // drain, about 1.578 for n = 10.
  if (mode != 1 || s < 1 || ks < kLeast) s = 1, ks = kh;
  const double ratio = ks > 0 ? kh / ks : 1;
  const double F = (std::log(n / s) + ratio * std::log(s) - 0.75) * n2 / (n2 - 1) + s * s / (n2 - 1) * (1 - ratio) +
                   ratio / (n2 - 1) * (1 - 1 / (4 * n2));
  if (F <= 0) return 0;
  const double kw = zone.m_fDrainPerm;
  // Without mode 1 lambda is 0, M cancels in the decay rate and each term decays at the same rate
  // bh. A drain with practically no permeability gets a huge lambda, which brings the rates close
  // to 0.
  const double lambda = mode == 1 ? (kw > 1e-12 ? 8 * kh * (n2 - 1) / (de * de * kw * F) : 1e30) : 0;
  const double bh = 8 * ch / (F * de * de) / kCoefficientDivisor;
  const double H2 = double(H) * H;
  float U = VacuumSeries(dt, [&](double M) { return bh * M * M / (lambda * H2 + M * M); }, atPoint, r);
  if (mode == 2) U *= zone.m_fRadialFactor;
  return U < kLeastDegree ? 0 : U;
}

}  // namespace

namespace {

// The drains of the vacuum radial degree: the item's first drain zone; for a
// widening item, whose two embankments have their own drains, the zone under x.
const DrainZoneRec* VacuumDrain(CSoftSoilData& d, float x) {
  if (d.IsWidening()) {
    const TreatmentZoneRec* zone = d.FindZoneAt(x);
    // The kind must be tested before the cast, since the zone under x may be a granular or piled
    // one. A null result means no radial vacuum degree.
    return zone && zone->m_nKind == kZoneDrain ? static_cast<const DrainZoneRec*>(zone) : nullptr;
  }
  return d.m_bDrains && d.m_nDrainZones >= 1 ? &d.m_aDrainZones[0] : nullptr;
}

}  // namespace

float CSoftSoilData::VacuumRadialDegreeOfBlock(float x, float z1, float z2, float dt) {
  const DrainZoneRec* drain = VacuumDrain(*this, x);
  if (!drain || dt < kLeast) return 0;
  float x1 = 0, x2 = 0, h = 0;
  GetTreatmentExtent(x1, x2, h);
  if (x < x1 || x > x2) return 0;
  float cv = 0, ch = 0, kv = 0, kh = 0;
  AverageConsolidationCoefficients(z1, z2, cv, ch);
  AveragePermeabilities(z1, z2, kv, kh);
  return VacuumRadial(*this, *drain, ch, kh, z2 - z1, dt, false, 0);
}

// The degree at the point's own depth, with the coefficients and permeabilities found there rather
// than block averages. Its place in the series is the relative depth: 6 m in a block from 4 to 8 m
// gives r = 0.5. Points beneath the drain tip get 0.
float CSoftSoilData::VacuumRadialDegreeAtPoint(int point, float x, float dt) {
  const DrainZoneRec* drain = VacuumDrain(*this, x);
  if (!drain || dt < kLeast) return 0;
  const BlockInfo b = PointBlock(*this, point, x);
  if (!b.ok) return 0;
  const float z = ProfilePointDepth(point, x);
  if (z > drain->m_fLength) return 0;
  float cv = 0, ch = 0, kv = 0, kh = 0;
  ConsolidationCoefficientsAt(z, cv, ch);
  PermeabilitiesAt(z, kv, kh);
  const float H = b.bottom - b.top;
  return VacuumRadial(*this, *drain, ch, kh, H, dt, true, H > kLeast ? (z - b.top) / H : 0);
}

float CSoftSoilData::VacuumVerticalDegreeAtPoint(int point, float x, float dt) {
  const BlockInfo b = PointBlock(*this, point, x);
  const float H = b.bottom - b.top;
  if (!b.ok || dt < kLeast || H < kLeast) return 0;
  const float z = ProfilePointDepth(point, x);
  float cv = 0, ch = 0;
  ConsolidationCoefficientsAt(z, cv, ch);
  const double k = double(cv) / (double(H) * H) / kCoefficientDivisor;
  return Floor(VacuumSeries(dt, [k](double M) { return M * M * k; }, true, (z - b.top) / H));
}

namespace {

// dt into the vacuum period for time t, or a negative value when no vacuum acts at x.
float VacuumElapsed(CSoftSoilData& d, float x, float t) {
  const TreatmentZoneRec* zone = d.FindZoneAt(x);
  // The value -1 says that no vacuum acts, as distinct from 0 for a vacuum that has not yet begun;
  // the callers test dt < 0.
  if (!d.m_bVacuum || !zone || zone->m_nKind != kZoneDrain) return -1;
  // The vacuum lies before time 0. With a duration of 3 months and an interval of 1 it runs from
  // month -4 to month -1, so t = -5, -2 and 0 months give 0, 2 and 3 months of vacuum.
  const float start = -(d.m_Vacuum.m_fDuration + d.m_Vacuum.m_fInterval) * kConsolMonth;
  const float end = -d.m_Vacuum.m_fInterval * kConsolMonth;
  // std::clamp needs its bounds in order; the max keeps them so even for a negative duration.
  return std::clamp(t, start, std::max(start, end)) - start;
}

}  // namespace

// Method 0 gives each point its own degree, the other methods one average for the whole block.
float CSoftSoilData::VacuumVerticalDegree(int point, float x, float t) {
  const float dt = VacuumElapsed(*this, x, t);
  if (dt < 0) return 0;
  if (m_nConsolMethod == 0) return Floor(VacuumVerticalDegreeAtPoint(point, x, dt));
  const BlockInfo b = PointBlock(*this, point, x);
  if (!b.ok) return 0;
  return Floor(VacuumVerticalDegreeOfBlock(b.top, b.bottom, dt, b.topDrained, b.bottomDrained, x));
}

float CSoftSoilData::VacuumRadialDegree(int point, float x, float t) {
  const float dt = VacuumElapsed(*this, x, t);
  if (dt < 0) return 0;
  if (m_nConsolMethod == 0) return Floor(VacuumRadialDegreeAtPoint(point, x, dt));
  const BlockInfo b = PointBlock(*this, point, x);
  if (!b.ok) return 0;
  return Floor(VacuumRadialDegreeOfBlock(x, b.top, b.bottom, dt));
}

// Reads the stored solver results, one record per borehole and block. The quotient of point by
// kSolverNodes picks the block and the remainder picks the node. A missing record, no stored
// months or a time not after 0 gives 0.
float CSoftSoilData::NumericalDegreeAtTime(int point, float t, int borehole) {
  if (!m_pCtxLayers || point < 0) return 0;
  const int index = ConsolidationRecordIndex(borehole, point / kSolverNodes, m_nCtxPointCount);
  if (index < 0) return 0;
  const ConsolidationBlockRecord& rec = m_pCtxLayers[index];
  const float* values = rec.m_pValues[point % kSolverNodes];
  const int months = rec.m_nMonths;
  if (!values || months <= 0 || t <= 0) return 0;
  // Entry q holds the degree after q + 1 months; nothing has consolidated at 0.
  const float m = t / kConsolMonth;
  const int k = int(m);
  // The note appears exactly when the time reaches or passes the last stored month, the same case
  // in which the last value is held below.
  if (k > months - 1) tell_error1(0, "注意：固结度计算时间%d个月超出了工后沉降基准期结束时间%d个月。", k, months);
  float v;
  if (m >= months) {
    v = values[months - 1];
  } else {
    // At m = 2.5, k is 2 and the result lies halfway between values[1], after 2 months, and
    // values[2], after 3.
    const float lo = k == 0 ? 0 : values[k - 1];
    v = lo + (values[k] - lo) * (m - k);
  }
  return std::clamp(v, 0.0f, 1.0f);
}

// Tells in advance whether NumericalDegreeAtTime could leave its note for times up to t. The
// answer errs towards 1, since it looks at all records and not only those a point would read.
int CSoftSoilData::ProfileMayLeaveNote(float t) {
  if (m_nConsolMethod != 0 || !m_pCtxLayers) return 0;
  // Every time a profile point asks for lies between 0 and t while no stage
  // starts or ends before 0; otherwise nothing is promised.
  for (int j = 0; j < std::clamp(m_nStageCount, 0, kMaxStages); ++j)
    if (!(m_fStageTime[j][0] >= 0) || !(m_fStageTime[j][1] >= 0)) return 1;
  const float m = t / kConsolMonth;
  for (int i = 0; i < kMaxConsolidationLayers; ++i) {
    const int months = m_pCtxLayers[i].m_nMonths;
    // The negated comparison also gives 1 when the time is not a number.
    if (months > 0 && !(m < float(months))) return 1;
  }
  return 0;
}

// Interpolates linearly in x between the two neighbouring boreholes and holds the end values
// outside them; m_pCtxPointX must ascend. With boreholes at 0 and 20, x = 5 takes v0 plus a
// quarter of the difference. Both neighbours are evaluated, so each may leave its own note.
float CSoftSoilData::NumericalDegreeAt(int point, float x, float t) {
  const int bores = m_nCtxPointCount;
  if (bores <= 1 || !m_pCtxPointX) return NumericalDegreeAtTime(point, t, 0);
  if (x <= m_pCtxPointX[0]) return NumericalDegreeAtTime(point, t, 0);
  for (int b = 1; b < bores; ++b) {
    if (x <= m_pCtxPointX[b]) {
      const float x0 = m_pCtxPointX[b - 1], x1 = m_pCtxPointX[b];
      const float v0 = NumericalDegreeAtTime(point, t, b - 1), v1 = NumericalDegreeAtTime(point, t, b);
      return x1 - x0 > kLeast ? v0 + (v1 - v0) * (x - x0) / (x1 - x0) : v1;
    }
  }
  return NumericalDegreeAtTime(point, t, bores - 1);
}

// Chooses between three ways: stored numerical results for method 0, the ordinary block degree, or
// the partial drain degree when the drain tip cuts the block.
float CSoftSoilData::VerticalDegreeAtPoint(int point, float x, float t) {
  const BlockInfo b = PointBlock(*this, point, x);
  if (!b.ok) return 0;
  const TreatmentZoneRec* zone = FindZoneAt(x);
  if (!zone && t < kFirstSecond) return 0;
  if (m_nConsolMethod == 0) return NumericalDegreeAt(point, x, t);
  if (!(m_bDrains || m_bGranular) || (m_nDrainEffect != 2 && m_nStageCorrection != 1))
    return VerticalDegreeOfBlock(b.top, b.bottom, t, b.topDrained, b.bottomDrained, x);
  const TreatmentZoneRec* drain = nullptr;
  if (m_bDrains) {
    // Drain zones lie side by side from m_fDrainStartX. With a start of 0 and widths of 10 and 8,
    // x = 12 is in the second; at the shared edge x = 10 the first match, the left zone, wins.
    float left = m_fDrainStartX;
    for (int k = 0; k < std::clamp(m_nDrainZones, 0, kMaxTreatmentZones); ++k) {
      if (x > left - 0.001f && x < left + m_aDrainZones[k].m_fWidth + 0.001f) {
        drain = &m_aDrainZones[k];
        break;
      }
      left += m_aDrainZones[k].m_fWidth;
    }
  } else {
    drain = &m_aGranularZones[0];
  }
  if (!drain) return VerticalDegreeOfBlock(b.top, b.bottom, t, b.topDrained, b.bottomDrained, x);
  const float L = drain->m_fLength;
  // For L = 10 a block from 2 to 10 m is above and one from 12 to 15 m below, and both are treated
  // as ordinary blocks. Blocks from 8 to 14 m and from 10 to 14 m are neither and take the partial
  // degree.
  const bool above = L - b.top > 0.001f && L - b.bottom > -0.001f;
  const bool below = b.top - L > 0.001f;
  if (above || below) return VerticalDegreeOfBlock(b.top, b.bottom, t, b.topDrained, b.bottomDrained, x);
  return PartialDrainVerticalDegree(drain, b.top, b.bottom, t, b.topDrained, b.bottomDrained, x);
}

// The radial degree is a block value, so all points of one block share it.
float CSoftSoilData::RadialDegreeAtPoint(int point, float x, float t) {
  const BlockInfo b = PointBlock(*this, point, x);
  if (!b.ok) return 0;
  return RadialDegreeOfBlock(x, b.top, b.bottom, t);
}
