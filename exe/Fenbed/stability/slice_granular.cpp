// Slices over a granular-pile zone. Where the base cuts the columns the base
// strength is a composite: the share 1 - eta of soil between the columns by the
// item's stability method, the share eta of columns by friction under the
// vertical stress on them (the column's own weight plus the fill above its
// top). Where the base misses the columns the slice is an ordinary slice.
#include <algorithm>
#include <cmath>

#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

}  // namespace

// Adds one slice's shear resistance to R for a base that may pass through granular columns, and
// writes a report row for it. The slice is prepared first, then the zone at its middle is looked
// up, and a base without granular columns goes to the ordinary routine. Otherwise the column share
// and the split of fill stress between column and soil are worked out once, and the item's method
// selects the formula. Only the iterative methods 5 and 6 also store a slice term, whose parts can
// be divided again under another trial factor.
float CSlipCircleCalc::ZoneReplacementRatio(const TreatmentZoneRec& zone) {
  const float d = zone.m_fDiameter, s = zone.m_fSpacing;
  // A zone without spacing has no layout to share the base with.
  if (s < kEps) return 0;
  // Pattern 1 is the triangular layout, where each column serves a cell of sqrt(3)/2 * s * s;
  // otherwise the cell is s * s. With d = 0.5 and s = 1.5 the ratios are about 0.101 and 0.087.
  if (zone.m_nPattern == 1) return kPi * d * d / (2 * std::sqrt(3.0f) * s * s);
  return kPi * d * d / (4 * s * s);
}

// The strength branches below add to R and only read T, which comes from the preamble. Each path
// returns 1, so the return value does not tell which formula ran or whether the slice was skipped.
int CSlipCircleCalc::GranularZoneSliceForces(float xc, float yc, float r, float xa, float xb, float b, float& T,
                                             float& R) {
  SliceValues v;
  if (!SlicePreamble(xc, yc, r, xa, xb, 1, v, T, R)) return 1;
  CSoftSoilData* item = m_pItem;
  const TreatmentZoneRec* found = item->FindZoneAt(v.xm, 1);
  if (!found || found->m_nKind != kZoneGranular) {
    HandToSliceResistance(v, xa, b, T, R);
    return 1;
  }
  // The cast relies on the kind test just above, so it must stay after it.
  const auto& zone = *static_cast<const GranularZoneRec*>(found);

  const float eta = ZoneReplacementRatio(zone);
  const float n = zone.m_fStressRatio;
  // These factors split the fill stress by the ratio n and keep its total: (1 - eta) * mus + eta *
  // muc = 1. With n = 4 and eta = 0.1 the divisor is 1.3, so mus = 0.769 and muc = 3.077, and
  // 0.692 + 0.308 = 1.
  const float mus = 1 / ((n - 1) * eta + 1), muc = n / ((n - 1) * eta + 1);
  const float Lc = zone.m_fLength;
  const float phic = zone.m_fPhi * kPi / 180;
  float xl = 0, xr = 0, ytop = 0;
  if (item->IsSimpleSubgrade()) item->GetTreatmentExtent(xl, xr, ytop);
  else item->GetZoneExtent(found, xl, xr, ytop);
  // The column top is capped at the surface, so where the slope lies lower than the zone top no
  // column weight is counted above ground level there. Both sc and st start from this height and
  // together make up the full vertical stress.
  const float yt = std::min(ytop, SurfaceHeightAt(v.xm, 1));
  const float sc = ColumnPressureBetween((xa + xb) / 2, yt, (v.yba + v.ybb) / 2);
  const float st = FillPressureAbove(v.xm, yt);

  const int method = item->m_nStabMethod;
  // Heights are measured from the original ground at 0, and a base at exactly 0 counts as ground.
  // The column toe is therefore at -Lc: with Lc = 10 a base middle at -8 cuts the columns and one
  // at -12 does not.
  const bool fill = v.ym > 0;
  const bool inside = xl <= v.xm && v.xm <= xr;
  bool cuts = false;
  if (method == 2) cuts = -Lc < v.ym && v.ym < ytop && inside;
  else if (fill) cuts = v.ym < ytop && inside;
  else cuts = -v.ym < Lc && inside;
  // This exit comes before anything is added to R here, so the ordinary routine does not count the
  // slice twice.
  if (!cuts) {
    HandToSliceResistance(v, xa, b, T, R);
    return 1;
  }

  const float c = v.c, l = v.l, W = v.W, Wo = v.Wo, Wl = v.Wl, U = v.U, alpha = v.alpha;
  const float sa = std::sin(alpha), ca = std::cos(alpha), tp = std::tan(v.phi), tc = std::tan(phic);
  const float cl = c * l;
  // C uses the slice width b where R0l uses the base length l, so the two column parts differ on a
  // steep base and cannot be swapped.
  const float C = eta * (st + sc) * b * ca * tc;
  // The total-stress composite every switch falls back to; the column part
  // runs along the base length.
  const float R0l = (1 - eta) * (cl + W * ca * tp) + eta * (st + sc) * l * ca * tc;
  const float xaA = xa, A = v.A, Q = v.Q;
  auto row = [&](int kind, int variant, const char* note, const char* fmt, std::initializer_list<double> values) {
    WriteSliceNote(kind, variant, note);
    WriteSliceRow(fmt, xaA, A, W, Q, values);
  };
  static const char* kSwitchedRow =
      "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f "
      "%8.2f %8.2f\n";
  // T and R are read when the row is written, so R must already hold the switched value at the
  // call.
  auto switchedRow = [&]() {
    row(7, 0, "转为总应力法\n", kSwitchedRow,
        {alpha * kDeg, sa, ca, l, c, v.phi * kDeg, v.phig * kDeg, U, Wl, Wo, v.Uw, sc * l, T, R});
  };
  static const char* kGround0 =
      "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %9.2f %9.2f %9.2f\n";

  switch (method) {
    case 0:
      if (fill) {
        R += (1 - eta) * (cl + W * ca * tp) + C;
        row(12, 0, nullptr, "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %8.2f %8.2f\n",
            {alpha * kDeg, sa, ca, c, v.phi * kDeg, l, T, R});
      } else {
        // In the ground the soil gives cohesion only, while the columns keep their friction under
        // the full stress.
        R += (1 - eta) * cl + C;
        row(13, 0, nullptr, kGround0, {alpha * kDeg, sa, ca, c, phic * kDeg, l, T, R});
      }
      break;

    case 1:
      if (fill) {
        R += (1 - eta) * (cl + W * ca * tp) + C;
        row(2, 0, nullptr, "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %8.2f %8.2f\n",
            {alpha * kDeg, sa, ca, c, v.phi * kDeg, T, R - cl, cl});
      } else {
        // The column's own weight acts in full, but the fill stress counts only by the degree of
        // consolidation U. With muc = 3.077 the column part drops under that of Rz once U is less
        // than about 0.325, and the soil gain may not make up for it.
        const float Ri = (1 - eta) * cl + eta * b * ca * tc * (sc + muc * U * st) + (1 - eta) * mus * U * v.mc * Wl;
        const float Rz = (1 - eta) * cl + C;
        // The margin kEps keeps the consolidated value when the two are practically equal.
        if (item->m_bToPhi0 && Ri - Rz < -kEps) {
          R += Rz;
          row(13, 0, "转为Φ=0法\n", kGround0, {alpha * kDeg, sa, ca, c, phic * kDeg, l, T, R});
        } else {
          R += Ri;
          row(1, 0, nullptr, "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %8.2f %6.4f %6.2f %9.2f %9.2f\n",
              {c, l, Wl, U, v.mc, T, R});
        }
      }
      break;

    case 2:
      // Fill and ground share this formula, and the geogrid test below changes only the printed
      // row, not the resistance.
      R += (1 - eta) * (cl + W * ca * tp) + C;
      if (item->HasRoadGeogrid())
        row(6, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %8.2f %8.2f %8.4f %8.2f %8.2f "
            "%8.2f %8.2f %8.2f %8.2f\n",
            {alpha * kDeg, sa, ca, l, c, v.phi * kDeg, T, CurrentSeismic(0), CurrentSeismic(1), CurrentSeismic(2),
             W * ca * tp, cl, sc * b, st * b, R});
      else
        row(6, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %8.2f "
            "%8.2f\n",
            {alpha * kDeg, sa, ca, l, c, v.phi * kDeg, T, W * ca * tp, cl, sc * b, st * b, R});
      break;

    case 3: {
      static const char* kRow3 =
          "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.4f %8.2f %8.2f %8.2f "
          "%8.2f %8.2f %8.2f\n";
      if (fill) {
        R += (1 - eta) * (cl + W * ca * tp) + C;
        row(7, 0, nullptr, kRow3,
            {alpha * kDeg, sa, ca, l, c, v.phi * kDeg, v.phig * kDeg, U, Wl, Wo, v.Uw, sc * b, T, R});
        break;
      }
      const float tg = std::tan(v.phig);
      // Strength gained from the fill load: the soil share uses its consolidated angle, the
      // columns their own, and both grow with U.
      const float g0 = (1 - eta) * mus * U * Wl * tg + eta * muc * U * st * b * tc;
      float G = 0;
      // The formula choice scales the gain by the base slope. For g0 = 10 and alpha = 60 degrees
      // the results are 5, 10 and 20. In the last form a cosine near zero leaves the gain at 0
      // instead of dividing by it.
      switch (item->m_nStrengthFormula) {
        case 0: G = g0 * ca; break;
        case 1: G = g0; break;
        default:
          if (ca > kEps) G = g0 / ca;
          break;
      }
      // Only the excess of the consolidated cohesion over c is added, so a lower Cg never reduces
      // the strength. For c = 10, Cg = 16 and U = 0.5 the gain per unit length is 3 * (1 - eta) *
      // mus.
      const float Cz = item->m_bCohesionGain && v.Cg > c ? (1 - eta) * mus * U * (v.Cg - c) * l : 0;
      const float Ri = (1 - eta) * (cl + Wo * ca * tp) + eta * sc * b * ca * tc + G + Cz;
      if (item->m_bToTotalStress && Ri - R0l < -kEps) {
        R += R0l;
        switchedRow();
      } else {
        R += Ri;
        row(7, 0, nullptr, kRow3,
            {alpha * kDeg, sa, ca, l, c, v.phi * kDeg, v.phig * kDeg, U, Wl, Wo, v.Uw, sc * b, T, R});
      }
      break;
    }

    case 4: {
      // Soil and columns have different friction angles, so each part needs its own divisor. For
      // phi = 30 degrees the soil one vanishes at alpha = -60 degrees, where 0.5 - 0.866 * 0.577 =
      // 0.
      const float ma0 = ca + sa * tp, mac0 = ca + sa * tc;
      if (std::fabs(ma0) < kEps || std::fabs(mac0) < kEps) {
        // A vanishing quasi-Bishop divisor: the total-stress composite instead
        // of an unbounded value.
        m_nMAlphaFallbacks++;
        R += R0l;
        switchedRow();
        break;
      }
      const float ma = Bounded(ma0), mac = Bounded(mac0);
      if (fill) {
        R += (1 - eta) * (c * b + W * tp) / ma + eta * (st + sc) * b * tc / mac;
        row(7, 1, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.4f %8.2f %8.2f %8.2f "
            "%8.2f %5.2f %8.2f %8.2f\n",
            {alpha * kDeg, sa, ca, l, c, v.phi * kDeg, v.phig * kDeg, U, Wl, Wo, v.Uw, sc * b, ma, T, R});
        break;
      }
      // The soil's own weight counts in full and the fill weight by U and the soil's stress
      // factor; the column moment term follows the same pattern with muc.
      const float Ms = tp * (Wo + mus * Wl * U), Mc = tc * (sc * b + muc * st * b * U);
      const float Ri = (1 - eta) * (c * b + Ms) / ma + eta * Mc / mac;
      if (item->m_bToTotalStress && Ri - R0l < -kEps) {
        R += R0l;
        switchedRow();
      } else {
        R += Ri;
        row(8, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %8.2f %5.2f %5.2f %5.2f "
            "%5.4f %8.2f %8.2f %5.2f %5.2f %8.2f\n",
            {alpha * kDeg, sa, ca, T, Wo, Wl, v.Uw, sc * b, c, v.phi * kDeg, b, U, Ms, Mc, ma, mac, R});
      }
      break;
    }

    case 5:
    case 6: {
      const int janbu = method == 6;
      const float F = TrialFactor();
      const float E = m_fArcEndResistance;
      // Method 5 runs the same formulas with a zero shear difference, which is all that separates
      // it from method 6 in the resistance.
      const float dT = janbu ? ShearDifference(m_nSliceNo) : 0;
      const float ma0 = ca + sa * tp / F, mac0 = ca + sa * tc / F;
      // Unlike R0l this carries the arc end resistance E in the soil share, as Ri does, so the
      // comparison further down is on equal terms.
      const float Rt = (1 - eta) * (cl + W * ca * tp + E) + eta * (st + sc) * l * ca * tc;
      if (std::fabs(ma0) < kEps || std::fabs(mac0) < kEps) {
        // A vanishing Bishop divisor: the total-stress composite, stored so
        // that every later pass reproduces it (phi 0 makes the iteration's
        // divisor cos alpha).
        m_nMAlphaFallbacks++;
        R += Rt;
        switchedRow();
        AppendSliceTerm(R * Bounded(ca), T, alpha, 0, 0, 0, 0, 0);
        break;
      }
      const float ma = Bounded(ma0), mac = Bounded(mac0);
      if (fill) {
        const float N = W + dT;
        // A normal force that is not positive gives no friction: W = 50 with dT = -60 leaves only
        // cohesion and E. Ns and Nc stay undivided because ma and mac depend on the trial factor.
        const float Ns = (1 - eta) * (c * b + E + (N >= kEps ? N * tp : 0));
        const float Nc = eta * (st + sc) * b * tc;
        R += Ns / ma + Nc / mac;
        if (!janbu)
          row(18, 1, nullptr,
              "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %5.2f "
              "%8.2f %8.2f\n",
              {alpha * kDeg, sa, ca, l, c, v.phi * kDeg, Wl, Wo, v.Uw, sc * b, ma, T, R});
        else
          row(19, 1, nullptr,
              "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %8.2f "
              "%5.2f %8.2f %8.2f\n",
              {alpha * kDeg, sa, ca, l, c, v.phi * kDeg, dT, Wl, Wo, v.Uw, sc * b, ma, T, R});
        // A term flagged 1 carries the two numerators and a zero first value; the switched terms
        // are flagged 0 and carry a single value instead.
        AppendSliceTerm(0, T, alpha, v.phi, 1, Ns, Nc, phic);
        break;
      }
      const float N = Wo + mus * Wl * U + dT;
      const float Ms = N >= kEps ? N * tp : 0;
      const float Mc = tc * (muc * st * b * U + sc * b);
      const float Ns = (1 - eta) * (c * b + Ms + E), Nc = eta * Mc;
      const float Ri = Ns / ma + Nc / mac;
      if (item->m_bToTotalStress && Ri - Rt < -kEps) {
        R += Rt;
        switchedRow();
        // Stored as R times the soil divisor, so that the iteration's first
        // pass at this trial factor gives back the switched value.
        AppendSliceTerm(R * ma, T, alpha, v.phi, 0, 0, 0, phic);
        break;
      }
      R += Ri;
      if (!janbu)
        row(18, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %8.2f %5.2f %5.2f %5.2f "
            "%8.2f %8.2f %5.2f %5.2f %8.2f\n",
            {alpha * kDeg, sa, ca, T, Wo, Wl, v.Uw, sc * b, c, v.phi * kDeg, b, Ms, Mc, ma, mac, R});
      else
        row(19, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %8.2f %5.2f %5.2f %5.2f "
            "%8.2f %8.2f %8.2f %5.2f %5.2f %8.2f\n",
            {alpha * kDeg, sa, ca, T, Wo, Wl, v.Uw, sc * b, c, v.phi * kDeg, b, dT, Ms, Mc, ma, mac, R});
      AppendSliceTerm(0, T, alpha, v.phi, 1, Ns, Nc, phic);
      break;
    }

    // An unlisted method adds no resistance and writes no row.
    default:
      break;
  }
  return 1;
}
