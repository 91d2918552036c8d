// Ordinary slices, and the preamble every slice routine starts with: the base
// geometry, the slice data, the water adjustment of the weights and the
// sliding force.
//
// The resisting force always sees the buoyant weights of the current water
// level. The sliding force sees the total weight, except that the effective
// stress methods use buoyant weights too: on dam items those of the lower
// working level (methods 3 and 4), on other items those of the groundwater
// (methods 3 to 6).
#include <algorithm>
#include <bit>
#include <cmath>

#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

float EdgeAngle(float x, float xc, float r) {
  const float q = (x - xc) / r;
  if (std::fabs(q) < 1 - kEps) return std::asin(q);
  return x > xc ? kHalfPi : -kHalfPi;
}

}  // namespace

int CSlipCircleCalc::SlicePreamble(float xc, float yc, float r, float xa, float xb, int arcAngles, SliceValues& v,
                                   float& T, float& R) {
  const PreambleFacts* f = SlicePreambleFacts(xc, yc, r, xa, xb, arcAngles, T, R);
  v = f ? f->v : SliceValues();
  return f ? 1 : 0;
}

const CSlipCircleCalc::PreambleFacts* CSlipCircleCalc::SlicePreambleFacts(float xc, float yc, float r, float xa,
                                                                           float xb, int arcAngles, float& T,
                                                                           float& R) {
  T = 0;
  R = 0;
  if (!m_pItem || r < kEps) return nullptr;

  // The facts come from the kept entry, are worked out into a new entry, or
  // (nothing kept) into the scratch facts; only the last needs its own defaults.
  const PreambleFacts* f = nullptr;
  PreambleMemoEntry* record = nullptr;
  size_t firstPart = 0;
  if (m_bSliceMemo) {
    const float in[10] = {xc, yc, r, xa, xb, float(arcAngles), float(m_nSlideDir), m_afPassKey[0], m_afPassKey[1],
                          m_afPassKey[2]};
    PreambleMemoChannel& ch = m_aPreambleMemo[m_nSliceChannel];
    const size_t i = ch.next++;
    if (i < ch.entries.size()) {
      PreambleMemoEntry& e = ch.entries[i];
      if (std::equal(in, in + 10, e.in)) {
        m_pSliceRecord = nullptr;
        for (int k = 0; k < e.parts; k++) ReplayKeptSlice(e.part[k], yc, r, xc);
        m_aSliceMemo[m_nSliceChannel].next += e.parts;
        f = &e.facts;
      } else {
        ch.entries.truncate(i);  // the pass has left the kept sequence
      }
    }
    if (!f && i == ch.entries.size()) {
      record = &ch.entries.append_uncleared();
      std::copy(in, in + 10, record->in);
      record->zone = m_pDispatchZone;
      // What the facts' routine leaves unset for this kind of item, as for
      // the scratch facts below; it sets everything else.
      record->facts.trig.valid = 0;
      record->facts.Uw = record->facts.H2g = record->facts.H2f = 0;
      record->parts = 0;
      firstPart = m_aSliceMemo[m_nSliceChannel].next;
    }
  }
  if (!f && record) {
    PreambleFactsNow(xc, yc, r, xa, xb, arcAngles, record->facts);
    const SliceMemoChannel& parts = m_aSliceMemo[m_nSliceChannel];
    const size_t last = parts.next;
    if (last >= firstPart && last - firstPart <= 2 && last <= parts.entries.size()) {
      record->parts = static_cast<int>(last - firstPart);
      for (int k = 0; k < record->parts; k++) record->part[k] = parts.entries[firstPart + k];
      f = &record->facts;
    } else {
      m_ScratchFacts = record->facts;
      m_aPreambleMemo[m_nSliceChannel].entries.pop_back();
      f = &m_ScratchFacts;
    }
  } else if (!f) {
    // Every fact the method reads is worked out anew; only the trigonometry
    // is not, and it must not pass for this slice's.
    PreambleFacts& scratch = m_ScratchFacts;
    scratch.trig.valid = 0;
    scratch.Uw = scratch.H2g = scratch.H2f = 0;
    PreambleFactsNow(xc, yc, r, xa, xb, arcAngles, scratch);
    f = &scratch;
  }
  m_pKeptTrig = &f->trig;
  AddSlidingForce(*f, T);
  return f;
}

void CSlipCircleCalc::AddSlidingForce(const PreambleFacts& f, float& T) {
  CSoftSoilData* item = m_pItem;
  const float sa = f.sa;
  const int method = item->m_nStabMethod;
  if (item->IsSimpleDam() || item->IsComplexDam()) {
    if (method == 3 || method == 4) T += sa * (f.Wo - f.H2g + f.Wl - f.H2f);
    else T += sa * (f.Wo + f.Wl);
  } else if (method >= 3 && method <= 6) {
    const float W1 = f.Wo + f.Wl - f.Uw;
    if (method == 6 && item->IsRoadItem()) T += sa * (W1 + ShearDifference(m_nSliceNo));
    else T += sa * W1;
  } else {
    T += sa * (f.Wo + f.Wl);
    if (item->HasRoadGeogrid()) T += CurrentSeismic(0) * CurrentSeismic(1) * CurrentSeismic(2);
  }
}

// Every step the dispatch and the preamble would take for a kept slice, in
// their order, without the lookups that only lead back to the kept entry: the
// kept weights' effects on the circle's sums, then the sliding force and the
// resistance of the facts as kept. The report rows and the other slice
// routines go the full way.
int CSlipCircleCalc::KeptOrdinarySlice(float xc, float yc, float r, float xa, float xb, float b, float& T,
                                       float& R) {
  if (!m_bSliceMemo || m_pReport || !m_pItem || r < kEps) return 0;
  PreambleMemoChannel& ch = m_aPreambleMemo[m_nSliceChannel];
  if (ch.next >= ch.entries.size()) return 0;
  const PreambleMemoEntry& e = ch.entries[ch.next];
  const float in[10] = {xc, yc, r, xa, xb, 0.0f, float(m_nSlideDir), m_afPassKey[0], m_afPassKey[1], m_afPassKey[2]};
  if (!std::equal(in, in + 10, e.in)) return 0;
  const int kind = e.zone ? e.zone->m_nKind : 0;
  if (kind == kZoneGranular || kind == kZoneCementSoil || (kind == kZoneRigidPile && m_pItem->IsRoadItem()))
    return 0;
  m_pDispatchZone = e.zone;
  T = 0;
  R = 0;
  ch.next++;
  m_pSliceRecord = nullptr;
  for (int k = 0; k < e.parts; k++) ReplayKeptSlice(e.part[k], yc, r, xc);
  m_aSliceMemo[m_nSliceChannel].next += e.parts;
  m_pKeptTrig = &e.facts.trig;
  AddSlidingForce(e.facts, T);
  HandToSliceResistance(e.facts.v, xa, b, T, R);
  return 1;
}

void CSlipCircleCalc::PreambleFactsNow(float xc, float yc, float r, float xa, float xb, int arcAngles,
                                       PreambleFacts& f) {
  CSoftSoilData* item = m_pItem;
  SliceValues& v = f.v;
  if (arcAngles) {
    ArcAngleAt(xa, xb, xc, r, v.ta, v.tb);
    float s = 0, c = 0;
    FormAngle(kLeftEdge, v.ta + kThreeHalfPi, s, c);
    v.yba = yc + r * s;
    FormAngle(kRightEdge, v.tb + kThreeHalfPi, s, c);
    v.ybb = yc + r * s;
  } else {
    // The corner on the circle at an edge takes the cosine too.
    auto edge = [&](int slot, float x, float& t, float& yb) {
      LastEdge& last = m_LastEdgeAngle;
      if (last.For(x, xc, yc, r)) {
        t = last.out[0], yb = last.out[1];
        m_aSliceAngles[slot] = AngleTrig{std::bit_cast<std::uint32_t>(t + kThreeHalfPi), 1, last.out[2], last.out[3]};
        return;
      }
      t = EdgeAngle(x, xc, r);
      float s = 0, c = 0;
      FormAngle(slot, t + kThreeHalfPi, s, c);
      yb = yc + r * s;
      last = LastEdge{1, {x, xc, yc, r}, {t, yb, s, c}};
    };
    edge(kLeftEdge, xa, v.ta, v.yba);
    edge(kRightEdge, xb, v.tb, v.ybb);
  }
  const float tm = (v.ta + v.tb) / 2;
  {
    float s = 0, c = 0;
    FormAngle(kSliceMiddle, tm + kThreeHalfPi, s, c);
    v.ym = yc + r * s;
    v.xm = xc + r * c;
  }
  v.l = r * (v.tb - v.ta);
  v.alpha = m_nSlideDir == 1 ? -tm : tm;

  float phiDeg = 0, phigDeg = 0;
  SliceData(xc, yc, r, v.ta + kThreeHalfPi, v.tb + kThreeHalfPi, v.Wo, v.Wl, v.Uw, v.c, phiDeg, v.U, v.mc, v.Cg,
            phigDeg, v.Ww, v.Q, v.A);
  v.phi = phiDeg * kPi / 180;
  v.phig = phigDeg * kPi / 180;

  if (m_bSliceMemo) {
    f.trig.Form(v.alpha, v.phi);
    f.sa = f.trig.sa;
  } else {
    f.sa = std::sin(v.alpha);
  }
  f.Wo = v.Wo;
  f.Wl = v.Wl;
  const float half = (xb - xa) / 2;
  if (item->IsSimpleDam() || item->IsComplexDam()) {
    int filled = 0;
    float low = 0;
    if (const CSimpleDamData* dam = DamItem(item)) {
      filled = dam->m_bWorkingWater ? 1 : 0;
      low = std::min(dam->m_fLeftWaterLevel, dam->m_fRightWaterLevel);
    }
    float H1f = 0, H2f = 0, H1g = 0, H2g = 0;
    for (int e = 0; e < 2; e++) {
      const float x = e == 0 ? xa : xb;
      const float ys = ItemOutlineHeightAt(x, e == 0 ? 1 : 0);
      const float yb = e == 0 ? v.yba : v.ybb;
      float w1 = item->WaterLevel(x);
      float w2 = filled ? low : w1;
      if (w1 - ys > kEps) w1 = ys;
      if (w2 - ys > kEps) w2 = ys;
      auto aboveBase = [yb](float w) { return yb - w < kEps; };
      if (yb >= kEps) {
        if (aboveBase(w1)) {
          H1f += w1 - yb;
          if (aboveBase(w2)) H2f += w2 - yb;
        }
      } else if (w1 < kEps) {
        if (aboveBase(w1)) {
          H1g += w1 - yb;
          if (aboveBase(w2)) H2g += w2 - yb;
        }
      } else {
        H1f += w1;
        H1g += -yb;
        if (w2 < kEps) {
          if (aboveBase(w2)) H2g += w2 - yb;
        } else {
          H2f += w2;
          H2g += -yb;
        }
      }
    }
    H1f *= kWater * half;
    H2f *= kWater * half;
    H1g *= kWater * half;
    H2g *= kWater * half;
    f.H2g = H2g;
    f.H2f = H2f;
    v.W = v.Wo - H1g + v.Wl - H1f;
    v.Wo -= H1g;
    v.Wl -= H1f;
  } else {
    float Uw = ((item->WaterLevel(xa) - v.yba) + (item->WaterLevel(xb) - v.ybb)) * kWater * half;
    if (Uw < kEps) Uw = 0;
    f.Uw = Uw;
    v.W = v.Wo + v.Wl - Uw;
    v.Wo -= Uw;
  }
}

int CSlipCircleCalc::OrdinarySliceForces(float xc, float yc, float r, float xa, float xb, float b, float& T,
                                         float& R) {
  // The facts stand until the next slice's preamble: no copy of them is needed.
  const PreambleFacts* f = SlicePreambleFacts(xc, yc, r, xa, xb, 0, T, R);
  if (!f) return 1;
  HandToSliceResistance(f->v, xa, b, T, R);
  return 1;
}
