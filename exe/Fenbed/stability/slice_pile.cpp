// The per-slice operation of the slip-circle calculation, which picks the
// slice routine by the treatment zone under the slice, and the slices over a
// cement-soil or rigid-pile zone. Where the base cuts the piles the strength is
// a composite of the pile body's shear strength and the soil between the piles,
// weighted by the area replacement ratio; elsewhere the slice is ordinary.
#include <cmath>

#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

}  // namespace

int CSlipCircleCalc::SliceForces(float xc, float yc, float R, float xa, float xb, float width, float& sliding,
                                 float& resisting) {
  // A kept slice needs no zone lookup. It is taken only without a report,
  // where the zone lines below write nothing. (The start of a circle that
  // keeps its slices for the Bishop passes has none kept yet.)
  const bool starting = m_KeptCircle.recording != 0;
  if (!starting && KeptOrdinarySlice(xc, yc, R, xa, xb, width, sliding, resisting)) return 1;
  if (m_pReport) {
    WriteGranularZoneLine(m_pReport);
    WriteCementZoneLine(m_pReport);
  }
  if (!m_pItem) return 1;
  int kept = 0;
  const TreatmentZoneRec* zone = starting ? nullptr : KeptSliceZone(xc, yc, R, xa, xb, kept);
  if (!kept) zone = ZoneUnder(m_pItem, (xa + xb) * 0.5f, 1);
  m_pDispatchZone = zone;
  const int kind = zone ? zone->m_nKind : 0;
  if (kind == kZoneGranular) {
    GranularZoneSliceForces(xc, yc, R, xa, xb, width, sliding, resisting);
  } else if (kind == kZoneCementSoil || (kind == kZoneRigidPile && m_pItem->IsRoadItem())) {
    PileZoneSliceForces(xc, yc, R, xa, xb, width, sliding, resisting);
  } else {
    // Also a slice over the rigid piles of an item that is not a road item:
    // its circle passes outside the piles (a circle through them is excluded
    // whole), so its weight still drives the slide and its base is soil.
    OrdinarySliceForces(xc, yc, R, xa, xb, width, sliding, resisting);
    // The Bishop passes may take this slice from its kept entry when it has
    // one of its own.
    if (m_KeptCircle.recording) {
      if (m_nSliceChannel == 0 && m_aPreambleMemo[0].entries.size() == m_KeptCircle.slices.size() + 1)
        m_KeptCircle.slices.push_back(KeptSliceStep{xa, width});
      else
        m_KeptCircle.broken = 1;
    }
    return 1;
  }
  m_KeptCircle.broken |= m_KeptCircle.recording;
  return 1;
}

int CSlipCircleCalc::PileZoneSliceForces(float xc, float yc, float r, float xa, float xb, float b, float& T,
                                         float& R) {
  SliceValues v;
  if (!SlicePreamble(xc, yc, r, xa, xb, 1, v, T, R)) return 1;
  CSoftSoilData* item = m_pItem;
  const TreatmentZoneRec* zone = item->FindZoneAt(v.xm, 1);
  if (!zone || (zone->m_nKind != kZoneCementSoil && zone->m_nKind != kZoneRigidPile))
    return HandToSliceResistance(v, xa, b, T, R);

  const float L = zone->m_fLength, tau = zone->m_fShearStrength;
  float xl = 0, xr = 0, ytop = 0;
  if (item->IsSimpleSubgrade()) item->GetTreatmentExtent(xl, xr, ytop);
  else item->GetZoneExtent(zone, xl, xr, ytop);
  const float m = ZoneReplacementRatio(*zone);
  const float n = zone->m_fStressRatio;
  const float mus = 1 / (1 + (n - 1) * m);

  const int method = item->m_nStabMethod;
  const bool below = v.ym <= 0;
  const bool inside = xl <= v.xm && v.xm <= xr;
  bool cuts = false;
  if (method == 2) cuts = -L < v.ym && v.ym < ytop && inside;
  else if (below) cuts = -v.ym < L && inside;
  else cuts = v.ym < ytop && inside;
  if (!cuts) {
    HandToSliceResistance(v, xa, b, T, R);
    return 1;
  }

  const float c = v.c, l = v.l, W = v.W, Wo = v.Wo, Wl = v.Wl, U = v.U, alpha = v.alpha;
  const float sa = std::sin(alpha), ca = std::cos(alpha), tp = std::tan(v.phi);
  const float cl = c * l;
  const float P = m * tau * l;
  const float R0 = P + (1 - m) * (cl + W * ca * tp);  // total-stress composite
  const float A = v.A, Q = v.Q, ad = alpha * kDeg, pd = v.phi * kDeg, gd = v.phig * kDeg;
  auto row = [&](int kind, int variant, const char* note, const char* fmt, std::initializer_list<double> values) {
    WriteSliceNote(kind, variant, note);
    WriteSliceRowAlpha(fmt, xa, A, W, Q, ad, values);
  };
  static const char* kRowBelow01 = "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %9.2f %9.2f\n";
  static const char* kRowAbove01 =
      "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %8.2f %8.2f\n";
  static const char* kRowSwitched =
      "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f\n";
  auto switchedRow = [&]() {
    row(10, 0, "转为总应力法\n", kRowSwitched, {ca, sa, l, c, pd, gd, U, Wl, Wo, T, R});
  };

  switch (method) {
    case 0:
    case 1: {
      const char* note = nullptr;
      if (method == 0 || !below) {
        R += P + (1 - m) * cl;
      } else {
        const float Ri = l * (m * tau + (1 - m) * (c + (b > kEps ? Wl / b : 0) * mus * U * v.mc));
        const float Rz = P + (1 - m) * cl;
        if (item->m_bToPhi0 && Ri - Rz < -kEps) {
          R += Rz;
          note = "转为Φ=0法\n";
        } else {
          R += Ri;
        }
      }
      if (below) {
        WriteSliceNote(0, 0, note);
        WriteSliceRow(kRowBelow01, xa, A, W, Q, {c, l, T, R});
      } else {
        row(method == 0 ? 14 : 15, 0, nullptr, kRowAbove01, {sa, ca, c, pd, l, T, R});
      }
      break;
    }

    case 2:
      R += R0;
      if (item->HasRoadGeogrid())
        row(9, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %9.2f %8.2f %8.4f %7.2f %9.2f %9.2f "
            "%9.2f %9.2f\n",
            {sa, ca, c, pd, T, CurrentSeismic(0), CurrentSeismic(1), CurrentSeismic(2), W * ca * tp, cl, l * tau,
             R});
      else
        row(9, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n",
            {sa, ca, c, pd, T, W * ca * tp, cl, l * tau, R});
      break;

    case 3: {
      static const char* kRow3 =
          "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.4f %8.2f %8.2f %8.2f "
          "%8.2f\n";
      if (!below) {
        R += R0;
        row(10, 0, nullptr, kRow3, {ca, sa, l, c, pd, gd, U, Wl, Wo, T, R});
        break;
      }
      const float k = (1 - m) * mus * std::tan(v.phig);
      float G = 0;
      switch (item->m_nStrengthFormula) {
        case 0: G = k * Wl * U * ca; break;
        case 1: G = k * Wl * U; break;
        default:
          if (ca > kEps) G = k * Wl * U / ca;
          break;
      }
      const float Cz = item->m_bCohesionGain && v.Cg > c ? (1 - m) * mus * U * (v.Cg - c) * l : 0;
      const float Ri = P + (1 - m) * (cl + Wo * ca * tp) + G + Cz;
      if (item->m_bToTotalStress && Ri - R0 < -kEps) {
        R += R0;
        switchedRow();
      } else {
        R += Ri;
        row(10, 0, nullptr, kRow3, {ca, sa, l, c, pd, gd, U, Wl, Wo, T, R});
      }
      break;
    }

    case 4: {
      const float ma0 = ca + sa * tp;
      if (std::fabs(ma0) < kEps || (below && std::fabs(ca) < kEps)) {
        // A vanishing divisor: the total-stress composite instead of an
        // unbounded value.
        m_nMAlphaFallbacks++;
        R += R0;
        switchedRow();
        break;
      }
      const float ma = Bounded(ma0), cb = Bounded(ca);
      if (!below) {
        R += (1 - m) * (c * b + W * tp) / ma + m * tau * b;
        row(10, 1, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.4f %8.2f %8.2f %5.2f "
            "%8.2f %8.2f\n",
            {ca, sa, l, c, pd, gd, U, Wl, Wo, T, ma, R});
        break;
      }
      const float Fs = tp * (mus * Wl * U + Wo);
      const float Ri = m * tau * b / cb + (1 - m) * (c * b + Fs) / ma;
      if (item->m_bToTotalStress && Ri - R0 < -kEps) {
        R += R0;
        switchedRow();
      } else {
        R += Ri;
        row(11, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %5.2f %5.2f %5.2f %5.4f "
            "%8.2f %8.2f %5.2f %5.2f %8.2f\n",
            {ca, sa, T, Wo, Wl, v.Uw, c, pd, b, U, Fs, c * b, ma, cb, R});
      }
      break;
    }

    case 5:
    case 6: {
      const int janbu = method == 6;
      const float Fk = TrialFactor();
      const float E = m_fArcEndResistance;
      const float dT = janbu ? ShearDifference(m_nSliceNo) : 0;
      const float ma0 = ca + sa * tp / Fk;
      const float Rt = P + (1 - m) * (cl + W * ca * tp + E);
      if (std::fabs(ma0) < kEps || (below && std::fabs(ca) < kEps)) {
        // A vanishing divisor: the total-stress composite, stored so that
        // every later pass reproduces it (phi 0 makes the iteration's divisor
        // cos alpha).
        m_nMAlphaFallbacks++;
        R += Rt;
        switchedRow();
        AppendSliceTerm(R * Bounded(ca), T, alpha, 0, 0, 0, 0, 0);
        break;
      }
      const float ma = Bounded(ma0), cb = Bounded(ca);
      const float pile = m * tau * b;
      if (!below) {
        const float N = W + dT;
        const float F = N >= kEps ? tp * N : 0;
        const float Ns = (1 - m) * (c * b + F + E);
        R += Ns / ma + pile;
        if (!janbu)
          row(20, 1, nullptr,
              "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %8.2f %8.2f %5.2f %8.2f "
              "%8.2f\n",
              {ca, sa, l, c, pd, Wl, Wo, T, ma, R});
        else
          row(21, 1, nullptr,
              "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %5.2f %5.2f %5.2f %8.2f %8.2f %8.2f %5.2f "
              "%8.2f %8.2f\n",
              {ca, sa, l, c, pd, dT, Wl, Wo, T, ma, R});
        AppendSliceTerm(R * ma0, T, alpha, v.phi, 1, Ns, pile, 0);
        break;
      }
      const float N = mus * Wl + Wo + dT;
      const float F = N >= kEps ? tp * N : 0;
      const float Ns = (1 - m) * (c * b + F + E);
      const float Ri = pile / cb + Ns / ma;
      if (item->m_bToTotalStress && Ri - Rt < -kEps) {
        R += Rt;
        switchedRow();
        // Stored as R times the soil divisor, so that the iteration's first
        // pass at this trial factor gives back the switched value.
        AppendSliceTerm(R * ma, T, alpha, v.phi, 0, 0, 0, 0);
        break;
      }
      R += Ri;
      if (!janbu)
        row(20, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %5.2f %5.2f %5.2f %8.2f "
            "%8.2f %5.2f %5.2f %8.2f\n",
            {ca, sa, T, Wo, Wl, v.Uw, c, pd, b, F, tau * b, ma, cb, R});
      else
        row(21, 0, nullptr,
            "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %8.2f %8.2f %8.2f %5.2f %5.2f %5.2f %8.2f "
            "%8.2f %8.2f %5.2f %5.2f %8.2f\n",
            {ca, sa, T, Wo, Wl, v.Uw, c, pd, b, dT, F, tau * b, ma, cb, R});
      AppendSliceTerm(R * ma, T, alpha, v.phi, 1, Ns, pile, 0);
      break;
    }

    default:
      break;
  }
  return 1;
}
