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

// Overlap length of [a, b] with [lo, hi].
float LeanOverlap(float a, float b, float lo, float hi) {
  const float l = std::max(a, lo), h = std::min(b, hi);
  return h > l ? h - l : 0;
}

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

void CSlipCircleCalc::LeanPreambleFacts(float xc, float yc, float r, float xa, float xb, PreambleFacts& f) {
  CSoftSoilData* item = m_pItem;
  SliceValues& v = f.v;
  m_nLeanSlicesWorked++;
  // The edges as PreambleFactsNow takes them; their sines and cosines are
  // also the corners' (the same angle, as SliceWeightsNow finds them).
  float es[2] = {}, ec[2] = {};
  auto edge = [&](int slot, float x, float& t, float& yb) {
    LastEdge& last = m_LastEdgeAngle;
    if (last.For(x, xc, yc, r)) {
      t = last.out[0], yb = last.out[1];
      es[slot] = last.out[2], ec[slot] = last.out[3];
      m_aSliceAngles[slot] = AngleTrig{std::bit_cast<std::uint32_t>(t + kThreeHalfPi), 1, es[slot], ec[slot]};
      return;
    }
    t = EdgeAngle(x, xc, r);
    FormAngle(slot, t + kThreeHalfPi, es[slot], ec[slot]);
    yb = yc + r * es[slot];
    last = LastEdge{1, {x, xc, yc, r}, {t, yb, es[slot], ec[slot]}};
  };
  edge(kLeftEdge, xa, v.ta, v.yba);
  edge(kRightEdge, xb, v.tb, v.ybb);
  const float tm = (v.ta + v.tb) / 2;
  {
    float s = 0, c = 0;
    FormAngle(kSliceMiddle, tm + kThreeHalfPi, s, c);
    v.ym = yc + r * s;
    v.xm = xc + r * c;
  }
  v.l = r * (v.tb - v.ta);
  v.alpha = m_nSlideDir == 1 ? -tm : tm;

  // The slice data (SliceData with SliceWeightsNow of an item that is neither
  // a dam nor a widening: one water level, the item's own outline and loads).
  float Wo = 0, Wl = 0, Uw = 0, c = 0, phiDeg = 0, U = 0, mc = 0, Cg = 0, phigDeg = 0, Ww = 0, Q = 0, A = 0;
  m_pSliceRecord = nullptr;
  const float a1 = v.ta + kThreeHalfPi, a2 = v.tb + kThreeHalfPi;
  m_nSeisIndex = -1;
  const float hw = -item->m_fWaterDepth;
  // RefreshColumns where its answer is already known: the columns stand for
  // every abscissa of the zone they were filled in.
  auto refresh = [this](float x, float y) {
    if (m_nColumnsByZone == 1) {
      if (!m_pColumnSpan) {
        if (m_bFirstColumn != 1) return;
      } else if (m_pColumnSpan->At(x) == m_LowerKey.zone) {
        AskProfileAt(x);
        return;
      }
    }
    RefreshColumns(x, y);
  };
  {
    // The corners as the last corner kept them, or from the edges' angles.
    auto corner = [&](int slot, float t, float& x, float& y) {
      LastEdge& last = m_LastCorner;
      if (last.For(t, xc, yc, r)) {
        x = last.out[0], y = last.out[1];
        return;
      }
      x = xc + r * ec[slot], y = yc + r * es[slot];
      last = LastEdge{1, {t, xc, yc, r}, {x, y, 0, 0}};
    };
    float xA = 0, yA = 0, xB = 0, yB = 0;
    corner(kLeftEdge, a1, xA, yA);
    corner(kRightEdge, a2, xB, yB);
    const float hA = ItemOutlineHeightAt(xA, 1), hB = ItemOutlineHeightAt(xB, 0);
    auto I = [this](float h, int t) { return h > 0 ? ColumnIntegral(0, h, t) : 0.0f; };
    auto D = [this](float d, int t) { return d > 0 ? ColumnIntegral(1, d, t) : 0.0f; };
    float q = 0, p = 0;
    for (int e = 0; e < 2; e++) {
      const float xe = e == 0 ? xA : xB, ye = e == 0 ? yA : yB, he = e == 0 ? hA : hB;
      refresh(e == 0 ? xA + 0.0001f : xB - 0.0001f, ye);
      KeptCornerTerms& kept = m_KeptCornerTerms;
      if (kept.For(xe, ye, he, m_nUpperFills, m_nLowerFills, 0)) {
        q += kept.q;
        if (kept.hasP) p += kept.p;
        if (kept.hasM) p -= kept.m;
        continue;
      }
      float tq = 0, tp = 0, tmm = 0;
      if (ye >= 0) {
        if (hw - he < kEps) {
          if (hw - ye > kEps) tq = I(he, 0) - I(hw, 0) + I(hw, 1) - I(ye, 1);
          else tq = I(he, 0) - I(ye, 0);
        } else {
          tq = I(he, 1) - I(ye, 1);
        }
      } else {
        if (hw - ye > -kEps && hw < kEps) {
          tq = I(he, 0);
          float dry = 0, wet = 0;
          LowerIntegralsTo(-hw, dry, wet);
          tp = dry + D(-ye, 1) - wet;
        } else if (hw - ye > -kEps) {
          if (hw - he >= kEps) tq = I(he, 1);
          else tq = I(he, 0) - I(hw, 0) + I(hw, 1);
          tp = D(-ye, 1);
        } else {
          tq = I(he, 0);
          tp = D(-ye, 0);
        }
        if (he < 0) tmm = D(-he, 0);
      }
      const int hasP = ye >= 0 ? 0 : 1, hasM = ye < 0 && he < 0 ? 1 : 0;
      q += tq;
      if (hasP) p += tp;
      if (hasM) p -= tmm;
      kept = KeptCornerTerms{1, {xe, ye, he}, m_nUpperFills, m_nLowerFills, 0, tq, tp, tmm, hasP, hasM};
    }
    Wo = (xB - xA) * p / 2;
    Wl = (xB - xA) * q / 2;
    A = (xB - xA) * (std::max(hA - yA, 0.0f) + std::max(hB - yB, 0.0f)) / 2;
    const float xA0 = xA, xB0 = xB;

    // The item's own loads, placed from the origin (a subgrade's SlopeWidth
    // is its own on both sides).
    const float k0 = 0.0f;
    const float sw = item->CSoftSoilData::SlopeWidth();
    const float e0 = k0 + sw, e1 = e0 + item->m_fTopWidth;
    if (std::fabs(xA - e0) < 0.0001f) xA = e0;
    if (std::fabs(xB - e1) < 0.0001f) xB = e1;
    const float eR = e1 + sw;
    if (xA >= k0 && xA <= eR && xB >= k0 && xB <= eR) {
      const int n = std::clamp(item->m_nSurchargeCount, 0, kMaxSurcharges);
      for (int i = 0; i < n; i++) {
        const SurchargeRec& s = item->m_aSurcharges[i];
        if (!s.m_bStability) continue;
        Q += LeanOverlap(xA, xB, e0 + s.m_fOffset, e0 + s.m_fOffset + s.m_fWidth) * s.m_fValue;
      }
    }
    if (item->m_bSurchargePreload && item->m_bPreloadActive) {
      const float c0 = sw + item->m_fLeftOffset;
      const float c1 = c0 + item->m_fTopWidth;
      if (std::fabs(xA - c0) < 0.0001f) xA = c0;
      if (std::fabs(xB - c1) < 0.0001f) xB = c1;
      if (c0 <= xA && xA <= c1 && c0 <= xB && xB <= c1) {
        const float w = std::min(item->m_fPreloadWidth, item->m_fTopWidth);
        const float s0 = c0 + (item->m_fTopWidth - item->m_fPreloadWidth) / 2;
        Q += LeanOverlap(xA, xB, s0, s0 + w) * item->m_fPreloadQ;
      }
    }
    Wl += Q;

    const float xm = (xA0 + xB0) / 2, ym = (yA + yB) / 2, hm = (hA + hB) / 2;
    const float W = Wo + Wl, yG = ym + (hm - ym) / 2;
    // AddWeightSums and AddOuterWater with nothing recorded (the start keeps
    // no slice data) and, off a dam, no outside water.
    if (item->m_bQuake) {
      AddWeightSums(W, xm, yG, yc, r);
    } else {
      m_fSumW += W;
      m_fSumWy += W * yG;
      if (m_nSeisSlices >= 0 && m_nSeisSlices < kMaxSeisEntries)
        m_afSeisQ[m_nSeisSlices] = m_afSeisAmp[m_nSeisSlices] = m_afSeisLever[m_nSeisSlices] = 0;
    }
    if (ym < 0 && item->m_fWaterDepth < -ym) Uw = (-ym - item->m_fWaterDepth) * (xB - xA) * kWater;
    {
      const float Fx = 0, Fy = 0, xP = 0, yP = 0;
      m_fOutWaterH += Fx;
      m_fOutWaterV += Fy;
      m_fOutWaterMomH += (yP - yc) * Fx;
      m_fOutWaterMomV += (xP - xc) * Fy;
    }
  }
  {
    const float am = (a1 + a2) / 2;
    float s = 0, co = 0;
    SinCosOf(am, s, co);
    const float x = xc + r * co, y = yc + r * s;
    if (SurfaceBelow(x, y)) {
    } else if (m_afPassKey[0] != 0) {
      m_bReadDegree = 1;
      BaseStrengthNow(x, y, c, phiDeg, mc, Cg, phigDeg, U);
      if (m_afPassKey[1] != 0) U = 1;
    } else {
      // BaseStrengthNow where the pass reads no degree of consolidation (the
      // slices are kept only then); the pass's key says what it asks of the
      // method: the vane strength's growth, the degree replaced by 1.
      refresh(x, y);
      if (y > 0) {
        if (m_nUpRows > 0) {
          const SoilPropertyRec& row = m_aUpRows[ColumnRowAt(0, y)];
          if (y - hw >= kEps) {
            c = row.m_fC;
            phiDeg = row.m_fFai;
          } else {
            c = row.m_fC1;
            phiDeg = row.m_fFai1;
          }
          mc = row.m_fValue[0];
          phigDeg = row.m_fValue[1];
          Cg = row.m_fValue[2];
        }
      } else if (m_nDownRows > 0) {
        const int k = ColumnRowAt(1, -y);
        const SoilPropertyRec& row = m_aDownRows[k];
        c = row.m_fC;
        phiDeg = row.m_fFai;
        mc = row.m_fValue[0];
        phigDeg = row.m_fValue[1];
        Cg = row.m_fValue[2];
        if (m_afPassKey[2] != 0) {
          float zk = 0;
          for (int i = 0; i < k; i++) zk -= m_aDownRows[i].m_fThick;
          c += row.m_fValue[3] * (zk - y);
        }
      }
      if (m_afPassKey[1] != 0) U = 1;
    }
  }
  v.Wo = Wo, v.Wl = Wl, v.Uw = Uw, v.c = c, v.U = U, v.mc = mc, v.Cg = Cg, v.Ww = Ww, v.Q = Q, v.A = A;
  v.phi = phiDeg * kPi / 180;
  v.phig = phigDeg * kPi / 180;

  // SliceTrig::Form, its tangent from the calculator's own kept ones.
  f.trig.valid = 1;
  f.trig.alpha = v.alpha;
  f.trig.phi = v.phi;
  f.trig.sa = std::sin(v.alpha), f.trig.ca = std::cos(v.alpha);
  f.trig.tp = LeanTanOf(v.phi);
  f.sa = f.trig.sa;
  f.Wo = v.Wo;
  f.Wl = v.Wl;
  const float half = (xb - xa) / 2;
  float Uf = ((hw - v.yba) + (hw - v.ybb)) * kWater * half;
  if (Uf < kEps) Uf = 0;
  f.Uw = Uf;
  v.W = v.Wo + v.Wl - Uf;
  v.Wo -= Uf;
}

int CSlipCircleCalc::OrdinarySliceForces(float xc, float yc, float r, float xa, float xb, float b, float& T,
                                         float& R) {
  // The facts stand until the next slice's preamble: no copy of them is needed.
  const PreambleFacts* f = SlicePreambleFacts(xc, yc, r, xa, xb, 0, T, R);
  if (!f) return 1;
  HandToSliceResistance(f->v, xa, b, T, R);
  return 1;
}

int CSlipCircleCalc::LeanSumSlices(float xc, float yc, float R, float xa, float xb, float& sliding,
                                   float& resisting) {
  sliding = resisting = 0;
  if (!(xa < xb) || !(xb > xc - R + kEps) || !(xa < xc + R - kEps)) return 0;
  CSoftSoilData* item = m_pItem;
  const float w0 = m_fSliceWidth > kEps ? m_fSliceWidth : 0.5f;
  const int n = std::max(1, static_cast<int>(std::ceil((xb - xa) / w0)));
  const float w = (xb - xa) / n;
  const bool roadGrid = item->HasRoadGeogrid() != 0;
  PreambleMemoChannel& ch = m_aPreambleMemo[m_nSliceChannel];
  for (int i = 0; i < n; i++) {
    const float x = xa + i * w;
    const float xr = i == n - 1 ? xb : x + w;
    m_nSliceNo++;
    if (i > 0) m_fArcEndResistance = 0;
    float s = 0, t = 0;
    const TreatmentZoneRec* zone = ZoneUnder(item, (x + xr) * 0.5f, 1);
    const int kind = zone ? zone->m_nKind : 0;
    if (kind == kZoneGranular || kind == kZoneCementSoil || (kind == kZoneRigidPile && item->IsRoadItem()) ||
        R < kEps || m_pReport || item->m_nStabMethod != 2 || !m_bOutlineKept || !m_bColumnMemo || !m_bSliceMemo) {
      SliceForces(xc, yc, R, x, xr, w, s, t);
    } else {
      m_pDispatchZone = zone;
      // SlicePreambleFacts: the entry kept for this slice, else a new one.
      const float in[10] = {xc, yc, R, x, xr, 0.0f, float(m_nSlideDir), m_afPassKey[0], m_afPassKey[1],
                            m_afPassKey[2]};
      const PreambleFacts* f = nullptr;
      const size_t k = ch.next++;
      if (k < ch.entries.size()) {
        PreambleMemoEntry& e = ch.entries[k];
        if (std::equal(in, in + 10, e.in)) {
          m_pSliceRecord = nullptr;
          for (int p = 0; p < e.parts; p++) ReplayKeptSlice(e.part[p], yc, R, xc);
          m_aSliceMemo[m_nSliceChannel].next += e.parts;
          f = &e.facts;
        } else {
          ch.entries.truncate(k);
        }
      }
      const SliceMemoChannel& parts = m_aSliceMemo[m_nSliceChannel];
      if (!f && k == ch.entries.size() && parts.next <= parts.entries.size()) {
        PreambleMemoEntry& e = ch.entries.append_uncleared();
        std::copy(in, in + 10, e.in);
        e.zone = zone;
        e.facts.trig.valid = 0;
        e.facts.Uw = e.facts.H2g = e.facts.H2f = 0;
        e.parts = 0;
        LeanPreambleFacts(xc, yc, R, x, xr, e.facts);
        f = &e.facts;
      } else if (!f) {
        PreambleFacts& scratch = m_ScratchFacts;
        scratch.trig.valid = 0;
        scratch.Uw = scratch.H2g = scratch.H2f = 0;
        LeanPreambleFacts(xc, yc, R, x, xr, scratch);
        f = &scratch;
      }
      // AddSlidingForce and SliceResistance of the ordinary method.
      s += f->sa * (f->Wo + f->Wl);
      if (roadGrid) s += CurrentSeismic(0) * CurrentSeismic(1) * CurrentSeismic(2);
      if (f->trig.For(f->v.alpha, f->v.phi)) {
        m_pKeptTrig = nullptr;
        const float cl = f->v.c * f->v.l;
        const float R0 = cl + f->v.W * f->trig.ca * f->trig.tp;
        t += R0;
      } else {
        m_pKeptTrig = &f->trig;
        HandToSliceResistance(f->v, x, w, s, t);
      }
      if (m_nSliceChannel == 0 && ch.entries.size() == m_KeptCircle.slices.size() + 1)
        m_KeptCircle.slices.push_back(KeptSliceStep{x, w});
      else
        m_KeptCircle.broken = 1;
    }
    sliding += s;
    resisting += t;
  }
  m_nSliceTotal += n;
  return 1;
}

int CSlipCircleCalc::LeanBishopSlice(const PreambleFacts& f, float b, float& T, float& R) {
  const SliceValues& v = f.v;
  const SliceTrig& trig = f.trig;
  if (!trig.For(v.alpha, v.phi)) return 0;
  m_pKeptTrig = nullptr;
  // AddSlidingForce of an effective-stress method on an item without dam water.
  const float W1 = f.Wo + f.Wl - f.Uw;
  T += f.sa * W1;
  // SliceResistance's simplified Bishop, with no interslice shear.
  const float sa = trig.sa, ca = trig.ca, tp = trig.tp;
  const float cl = v.c * v.l;
  const float R0 = cl + v.W * ca * tp;
  const float F = TrialFactor();
  const float E = m_fArcEndResistance;
  const float dT = 0;
  const float ma0 = ca + sa * tp / F;
  const float Rt = R0 + E;
  float numer = 0, phi = v.phi, tanPhi = tp;
  if (std::fabs(ma0) < kEps) {
    m_nMAlphaFallbacks++;
    R += Rt;
    numer = R * Bounded(ca);
    phi = tanPhi = 0;
  } else {
    const float ma = Bounded(ma0);
    const float N = v.ym > 0 ? v.W + dT : v.Wo + v.Wl + dT;
    float Nr = v.c * b + E;
    if (N >= kEps) Nr += N * tp;
    const float Ri = Nr / ma;
    if (m_pItem->m_bToTotalStress && Ri - Rt < -kEps) {
      R += Rt;
      numer = R * ma0;
    } else {
      R += Ri;
      numer = R * ma;
    }
  }
  AppendSliceTerm(numer, T, v.alpha, phi, 0, 0, 0, 0);
  SlipSliceTerm& term = *m_aSliceTerms[m_aSliceTerms.GetSize() - 1];
  term.bTrig = 1;
  term.fSinAlpha = sa, term.fCosAlpha = ca, term.fTanPhi = tanPhi;
  return 1;
}
