// The slip-circle calculation of a soft-soil item: the item's geometry and
// geogrids, the evaluation of one circle by the item's stability method
// (directly or by the simplified Bishop iteration), and the arc-end, seismic,
// outside-water and geogrid contributions.
#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "items/SimpleDamData.h"
#include "items/WideningData.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

constexpr int kMaxPasses = 500;
// The value of a circle that has no factor: searches pass over it.
constexpr float kNotASlide = 10001.0f;
constexpr const char* kNoConvergence = "注意：迭代500次仍未达到1/100的精度 !";

float QuakeCoefficient(const CSoftSoilData* item) {
  const int k = std::clamp(item->m_nQuakeIntensity, 0, 4);
  return item->m_fQuakeFactor * item->m_fQuakeImportance * item->m_fQuakeAh[k];
}

}  // namespace

CSlipCircleCalc::CSlipCircleCalc(CSoftSoilData* item)
    : m_pItem(item),
      m_nUpRows(0),
      m_nDownRows(0),
      m_nRowNo(1),
      m_nHeaderKind(-1),
      m_nHeaderVariant(-1),
      m_bFirstColumn(1),
      m_bAutoDir(0),
      m_fTime(0),
      m_pSourceItem(nullptr) {
  if (item) {
    m_fSliceWidth = item->m_fSliceWidth;
    m_fGridStep = item->m_fCentreStep;
    m_fRadiusStep = item->m_fRadiusStep;
    m_nSlideDir = 0;
    if (item->IsWidening()) {
      m_nSlideDir = item->m_nSlideDir;
      m_bAutoDir = item->m_nSlideDir == 2 ? 1 : 0;
    }
    LoadGeometry(item);
  }
  SelectIterationMode();
}

CSlipCircleCalc::~CSlipCircleCalc() { FormAskedProfile(); }

void CSlipCircleCalc::SelectIterationMode() {
  if (!m_pItem) return;
  const int m = m_pItem->m_nStabMethod;
  if (m == 5) {
    m_nIterMode = 1;
  } else if (m == 6) {
    m_nIterMode = 2;
  } else if (m >= 0 && m <= 4) {
    m_nIterMode = 0;
  }
}

void CSlipCircleCalc::LoadGeometry(CSoftSoilData* item) {
  float px[kMaxOutlinePoints] = {}, py[kMaxOutlinePoints] = {};
  // A widening item shows the widened section (mode 2) unless it is asked to
  // see its old embankment alone.
  auto* widening = item->IsWidening() ? dynamic_cast<CWideningData*>(item) : nullptr;
  const int mode = widening && !widening->m_bOldOnly ? 2 : 0;
  int n = item->GetOutlinePoints(px, py, mode);
  n = std::clamp(n, 0, kMaxSurfPts - 2);
  if (n > 0) {
    for (int i = 0; i < n; i++) {
      m_afSurfX[i + 1] = px[i];
      m_afSurfY[i + 1] = py[i];
    }
    m_afSurfX[0] = -1000;
    m_afSurfY[0] = py[0];
    m_afSurfX[n + 1] = px[n - 1] + 1000;
    m_afSurfY[n + 1] = py[n - 1];
    m_nSurfPts = n + 2;
  }

  m_nReinf = 0;
  if (item->m_bGeogrid) {
    const int count = std::clamp(item->m_nGeogridCount, 0, kMaxGeogrids);
    for (int i = 0; i < count && m_nReinf < kMaxReinf; i++) {
      const float y = item->m_fGridLevel[i];
      float x1 = 0, x2 = 0;
      if (!item->OutlineCrossingsAt(y, x1, x2, 0)) continue;
      if (item->m_nGridExtent[i] == 2) {
        x1 = std::max(x1, item->m_fGridStart[i]);
        x2 = std::min(x2, item->m_fGridEnd[i]);
      } else if (item->m_nGridExtent[i] == 1) {
        x2 = std::min(x2, x1 + item->m_fGridWidth[i]);
      }
      const int k = m_nReinf++;
      m_afReinfX1[k] = x1;
      m_afReinfY1[k] = y;
      m_afReinfX2[k] = x2;
      m_afReinfY2[k] = y;
      m_afReinfTmax[k] = item->m_fGridForce[i];
      m_afReinfPull[k] = item->m_fGridBond[i];
    }
  }
  m_nOwnReinf = m_nReinf;
  if (mode == 2 && widening->m_NewEmbankment.m_bGeogrid) AppendNewEmbankmentGrids(widening);
}

void CSlipCircleCalc::AppendNewEmbankmentGrids(CWideningData* item) {
  const CComplexDamData& N = item->m_NewEmbankment;
  auto add = [this, &N](int i, float x1, float x2, float y) {
    if (m_nReinf >= kMaxReinf) return;
    const int k = m_nReinf++;
    m_afReinfX1[k] = x1;
    m_afReinfY1[k] = y;
    m_afReinfX2[k] = x2;
    m_afReinfY2[k] = y;
    m_afReinfTmax[k] = N.m_fGridForce[i];
    m_afReinfPull[k] = N.m_fGridBond[i];
  };
  const int count = std::clamp(N.m_nGeogridCount, 0, kMaxGeogrids);
  for (int i = 0; i < count; i++) {
    const float y = N.m_fGridLevel[i];
    float x0 = 0, x1 = 0, x2 = 0, x3 = 0;
    // The layer lies in the new fill: from the new outline's crossing to the
    // old one's on each side where they differ.
    const int inOld = item->OutlineCrossingsAt(y, x0, x1, 0);
    if (!item->OutlineCrossingsAt(y, x2, x3, 1)) continue;
    if (!inOld) x0 = x1 = x2;
    switch (N.m_nGridExtent[i]) {
      case 2: add(i, std::max(x2, N.m_fGridStart[i]), std::min(x3, N.m_fGridEnd[i]), y); break;
      case 1: {
        const float start = std::fabs(x2 - x0) < kEps ? x1 : x2;
        add(i, start, std::min(x3, start + N.m_fGridWidth[i]), y);
        break;
      }
      default:
        if (!inOld) {
          add(i, x2, x3, y);
          break;
        }
        if (std::fabs(x2 - x0) > kEps) add(i, x2, x0, y);
        if (std::fabs(x1 - x3) > kEps) add(i, x1, x3, y);
        break;
    }
  }
}

// ---- one circle --------------------------------------------------------------------

float CSlipCircleCalc::CircleFactor(float xc, float yc, float R) {
  m_nSliceTotal = 0;
  m_fKs_Tem = 0;
  if (m_nIterMode == 2) return JanbuCircleFactor(xc, yc, R);
  if (m_nIterMode != 1 || !m_pItem) return EvaluateCircle(xc, yc, R);

  // Simplified Bishop: start from the ordinary total-stress factor, then
  // iterate on the cached slice terms alone; the report pass comes last.
  SliceMemoScope slices(*this);
  FILE* report = m_pReport;
  m_pReport = nullptr;
  const int method = m_pItem->m_nStabMethod;
  m_nIterMode = 0;
  m_pItem->m_nStabMethod = 2;
  m_KeptCircle.complete = m_KeptCircle.broken = 0;
  m_KeptCircle.recording = m_KeptCircle.partless = MayKeepCircle();
  {
    const std::type_info& type = typeid(*m_pItem);
    m_bLeanStart = m_KeptCircle.recording && m_bLeanSlices &&
                           (type == typeid(CSoftSoilData) || type == typeid(CComplexSubgradeData))
                       ? 1
                       : 0;
  }
  m_KeptCircle.lean = m_bLeanStart;
  m_fKs_Tem = EvaluateCircle(xc, yc, R);
  m_bLeanStart = 0;
  m_KeptCircle.recording = 0;
  m_nIterMode = 1;
  m_pItem->m_nStabMethod = method;
  float K = m_fKs_Tem;
  bool converged = false;
  for (int pass = 0; pass < kMaxPasses; pass++) {
    // Only the first pass works the slices; the later ones take its terms.
    K = m_aSliceTerms.GetSize() == 0 ? KeptBishopPass(xc, yc, R) : EvaluateCircle(xc, yc, R);
    const float change = std::fabs(K - m_fKs_Tem);
    m_fKs_Tem = K;
    if (0.01f * K > change) {
      converged = true;
      break;
    }
  }
  m_pReport = report;
  // The report pass is one more full step at the last trial factor (the
  // slice routines rebuild their terms for it, and a term may take another
  // form at that factor than at the start). Without a report the last
  // iterate is the circle's factor.
  if (m_pReport) {
    ClearSliceTerms();
    if (m_KeptCircle.partless) ForgetKeptSlices();
    K = EvaluateCircle(xc, yc, R);
  }
  // Outside this circle the kept entries are read by nothing (the next
  // circle starts its own).
  m_KeptCircle.complete = 0;
  if (!converged) tell_error(0, kNoConvergence);
  return K;
}

int CSlipCircleCalc::MayKeepCircle() const {
  // A calculator of a derived kind may see every slice it is asked for
  // (counting, recording); the slide direction that turns with the circle
  // evaluates some circles twice over.
  return m_bSliceMemo && !m_pReport && !m_bAutoDir && m_nIterMode == 0 && m_pItem &&
                 typeid(*this) == typeid(CSlipCircleCalc)
             ? 1
             : 0;
}

float CSlipCircleCalc::KeptBishopPass(float xc, float yc, float R) {
  KeptCircle& kept = m_KeptCircle;
  const auto full = [&] {
    if (kept.partless) ForgetKeptSlices();
    kept.complete = 0;
    return EvaluateCircle(xc, yc, R);
  };
  if (m_pReport || m_nIterMode != 1 || !m_bSliceMemo || !kept.For(xc, yc, R) || m_nSlideDir != kept.slideDir)
    return full();
  StartSlicePass(0);
  PreambleMemoChannel& ch = m_aPreambleMemo[0];
  if (!std::equal(kept.passKey, kept.passKey + 3, m_afPassKey) || ch.entries.size() != kept.slices.size())
    return full();
  m_nSliceTotal = 0;
  ClearSliceTerms();
  m_nSliceNo = 0;
  m_nSeisSlices = 0;
  m_pSliceRecord = nullptr;
  const bool lean = kept.lean && m_pItem->m_nStabMethod == 5 && !m_pItem->IsDam();
  float S = 0, T = 0;
  for (const KeptInterval& iv : kept.intervals) {
    m_fArcEndResistance = iv.E;
    float s = 0, t = 0;
    for (int k = iv.first; k < iv.first + iv.count; k++) {
      m_nSliceNo++;
      if (k > iv.first) m_fArcEndResistance = 0;
      const PreambleMemoEntry& e = ch.entries[static_cast<size_t>(k)];
      m_pDispatchZone = e.zone;
      float sliding = 0, resisting = 0;
      if (!lean || !LeanBishopSlice(e.facts, kept.slices[static_cast<size_t>(k)].b, sliding, resisting)) {
        m_pKeptTrig = &e.facts.trig;
        AddSlidingForce(e.facts, sliding);
        HandToSliceResistance(e.facts.v, kept.slices[static_cast<size_t>(k)].xa,
                              kept.slices[static_cast<size_t>(k)].b, sliding, resisting);
      }
      s += sliding;
      t += resisting;
    }
    m_nSliceTotal += iv.count;
    S += s;
    T += t;
  }
  ch.next = ch.entries.size();
  m_aSliceMemo[0].next = m_aSliceMemo[0].entries.size();
  m_fSumW = kept.sumW, m_fSumWy = kept.sumWy;
  m_fOutWaterH = kept.outH, m_fOutWaterV = kept.outV;
  m_fOutWaterMomH = kept.outMomH, m_fOutWaterMomV = kept.outMomV;
  m_nSeisSlices = kept.seisSlices;
  m_nSeisIndex = kept.seisIndex;
  return CircleTotals(xc, yc, R, S, T);
}

int CSlipCircleCalc::CircleBreakpoints(float xc, float yc, float R) {
  if (m_bSliceMemo && m_bBreaksKept && m_afBreaksFor[0] == xc && m_afBreaksFor[1] == yc && m_afBreaksFor[2] == R)
    return m_aBreakX.GetSize();
  const int n = RebuildBreakpoints(xc, yc, R);
  m_bBreaksKept = m_bSliceMemo && m_pItem && typeid(*m_pItem) == typeid(CSoftSoilData) ? 1 : 0;
  m_afBreaksFor[0] = xc, m_afBreaksFor[1] = yc, m_afBreaksFor[2] = R;
  m_aKeptClips.assign(m_bBreaksKept ? static_cast<size_t>(std::max(n, 0)) : 0, KeptClip());
  return n;
}

int CSlipCircleCalc::ClippedSegment(int i, float xc, float yc, float R, float& xa, float& xb) {
  const bool keep = m_bBreaksKept && i >= 0 && static_cast<size_t>(i) < m_aKeptClips.size();
  if (keep && m_aKeptClips[i].known) {
    const KeptClip& k = m_aKeptClips[i];
    xa = k.xa, xb = k.xb;
    return k.result;
  }
  const float xp = m_aBreakX[i], xq = m_aBreakX[i + 1];
  // Most of the surface lies beyond a circle: its heights are not needed there.
  const int result = SegmentBeyondCircle(xc, R, xp, xq)
                         ? 0
                         : ClipSegmentToCircle(xc, yc, R, xp, SurfaceHeightAt(xp, 1), xq, SurfaceHeightAt(xq, 0), xa, xb);
  if (keep) m_aKeptClips[i] = KeptClip{1, result, xa, xb};
  return result;
}

int CSlipCircleCalc::EntryExitAbscissas(float xc, float yc, float R, float& xe, float& xx) {
  const int n = m_aBreakX.GetSize();
  int found = 0;
  for (int i = 0; i + 1 < n; i++) {
    float xa = 0, xb = 0;
    const float xp = m_aBreakX[i], xq = m_aBreakX[i + 1];
    if (ClipSegmentToCircle(xc, yc, R, xp, SurfaceHeightAt(xp, 1), xq, SurfaceHeightAt(xq, 0), xa, xb)) {
      xe = xa;
      found = 1;
      break;
    }
  }
  if (!found) return 0;
  for (int i = n - 2; i >= 0; i--) {
    float xa = 0, xb = 0;
    const float xp = m_aBreakX[i], xq = m_aBreakX[i + 1];
    if (ClipSegmentToCircle(xc, yc, R, xp, SurfaceHeightAt(xp, 1), xq, SurfaceHeightAt(xq, 0), xa, xb)) {
      xx = xb;
      break;
    }
  }
  return 1;
}

float CSlipCircleCalc::EvaluateCircle(float xc, float yc, float R) {
  m_nSliceTotal = 0;
  if (!m_pItem) return CSlipCircleBase::CircleFactor(xc, yc, R);
  CSoftSoilData* item = m_pItem;
  CSoftSoilData* source = m_pSourceItem ? m_pSourceItem : m_pItem;
  float S = 0, T = 0;

  if (m_nIterMode == 1 && !m_pReport && m_aSliceTerms.GetSize() > 0) {
    // Cached path of the Bishop iteration: only the trial factor changes.
    if (m_fKs_Tem < kEps) m_fKs_Tem = kEps;
    const auto mOf = [&](float alpha, float phi) {
      float m = std::cos(alpha) + std::sin(alpha) * std::tan(phi) / m_fKs_Tem;
      if (std::fabs(m) < kEps) m = kEps;
      return m;
    };
    const bool granular = source->m_bGranular != 0;
    const bool piles = source->m_bCementSoil != 0 || source->m_bRigidPiles != 0;
    for (int i = 0; i < m_aSliceTerms.GetSize(); i++) {
      const SlipSliceTerm& t = *m_aSliceTerms[i];
      if (t.fComposite != 0 && granular) {
        T += t.fNumer1 / mOf(t.fAlpha, t.fPhi) + t.fNumer2 / mOf(t.fAlpha, t.fPhi2);
      } else if (t.fComposite != 0 && piles) {
        float ca = std::cos(t.fAlpha);
        if (std::fabs(ca) < kEps) ca = kEps;
        T += t.fNumer1 / mOf(t.fAlpha, t.fPhi) + t.fNumer2 / ca;
      } else if (t.bTrig) {
        // mOf of the kept values, term for term.
        float m = t.fCosAlpha + t.fSinAlpha * t.fTanPhi / m_fKs_Tem;
        if (std::fabs(m) < kEps) m = kEps;
        T += t.fNumer / m;
      } else {
        T += t.fNumer / mOf(t.fAlpha, t.fPhi);
      }
      S += t.fSliding;
    }
    m_nSliceTotal = m_aSliceTerms.GetSize();
    m_fSoilSliding = S;
    m_fSoilResisting = T;
    T += m_fReinfResisting;
    float a = 0, b = 0;
    SeismicForce(xc, yc, R, a, b);
    m_fSeismicSliding = a;
    m_fSeismicResisting = b;
    S += a;
    T += b;
    a = b = 0;
    OuterWaterForce(xc, yc, R, a, b);
    m_fOutWaterSliding = a;
    S += a;
    T += b;
    m_fTotalSliding = S;
    m_fTotalResisting = T;
    if (T < 0) T = 0;
    const float K = S >= kEps ? T / S : 10001.0f;
    return std::clamp(K, 0.0f, 10001.0f);
  }

  ColumnMemoScope memo(*this);
  StartSlicePass(0);
  ClearSliceTerms();
  const int nb = CircleBreakpoints(xc, yc, R);

  // A circle through a rigid-pile zone is not checked.
  if (!item->IsRoadItem()) {
    const CFRect zone = ExcludedZone();
    float xe = 0, xx = 0;
    if (zone.Width() > kEps && zone.Height() > kEps && nb >= 2 && EntryExitAbscissas(xc, yc, R, xe, xx)) {
      const float a1 = get_line_angle(xc, yc, xe, SurfaceHeightAt(xe, 1));
      float a2 = get_line_angle(xc, yc, xx, SurfaceHeightAt(xx, 1));
      if (a1 > a2) a2 += kTwoPi;
      TreatmentZoneRec* zones[kMaxPileZoneList] = {};
      int count = 0;
      float start = 0;
      source->GetPileZones(zones, count, start);
      for (int k = 0; k < std::min(count, kMaxPileZoneList); k++) {
        const TreatmentZoneRec* z = zones[k];
        if (!z || z->m_nKind != kZoneRigidPile || z->m_fLength <= kEps) continue;
        float x1 = 0, x2 = 0, h = 0;
        source->GetZoneExtent(z, x1, x2, h);
        const float xs[4] = {x1, x2, x2, x1}, ys[4] = {h, h, -z->m_fLength, -z->m_fLength};
        if (_JH_TestCrossRegon_Arc_TuPolygon(4, xs, ys, xc, yc, R, a1, a2, kEps)) {
          m_fTotalSliding = -10000000.0f;
          m_fTotalResisting = 10000000.0f;
          return 10002.0f;
        }
      }
    }
  }

  m_fOutWaterH = m_fOutWaterV = m_fOutWaterMomH = m_fOutWaterMomV = 0;
  m_fSumW = m_fSumWy = 0;
  if (m_nSlideDir == 2 && item->m_nStabTarget == 2) m_nSlideDir = 0;
  if (nb >= 2 && m_bAutoDir && item->m_nStabTarget != 2) {
    float xe = 0, xx = 0;
    if (EntryExitAbscissas(xc, yc, R, xe, xx))
      m_nSlideDir = SurfaceHeightAt(xe, 1) >= SurfaceHeightAt(xx, 1) ? 1 : 0;
  }

  m_nSliceNo = 0;
  m_nSeisSlices = 0;
  KeptCircle& kept = m_KeptCircle;
  const bool keep = kept.recording != 0;
  if (keep) {
    kept.recording = 0;  // a nested evaluation keeps nothing
    kept.intervals.clear();
    kept.slices.clear();
    kept.xc = xc, kept.yc = yc, kept.R = R;
    kept.slideDir = m_nSlideDir;
    std::copy(m_afPassKey, m_afPassKey + 3, kept.passKey);
  }
  for (int i = 0; i + 1 < m_aBreakX.GetSize(); i++) {
    float xa = 0, xb = 0;
    if (!ClippedSegment(i, xc, yc, R, xa, xb)) continue;
    // Each end face the interval reaches adds its cohesion once: the direct
    // methods add it here, the iterated ones on the interval's first slice
    // (an interval under the surface from side to side carries both).
    m_fArcEndResistance = 0;
    if (xa <= xc - R + kEps) {
      xa = xc - R;
      const float E = EndFaceResistance(xc - R, yc);
      m_fArcEndResistance += E;
      if (m_nIterMode == 0) T += E;
    }
    if (xb >= xc + R - kEps) {
      xb = xc + R;
      const float E = EndFaceResistance(xc + R, yc);
      m_fArcEndResistance += E;
      if (m_nIterMode == 0) T += E;
    }
    float s = 0, t = 0;
    if (keep) {
      kept.intervals.push_back(KeptInterval{static_cast<int>(kept.slices.size()), 0, m_fArcEndResistance});
      kept.recording = 1;
    }
    const int before = m_nSliceTotal;
    if (keep && m_bLeanStart) LeanSumSlices(xc, yc, R, xa, xb, s, t);
    else SumSlices(xc, yc, R, xa, xb, s, t);
    if (keep) {
      kept.recording = 0;
      KeptInterval& iv = kept.intervals.back();
      iv.count = static_cast<int>(kept.slices.size()) - iv.first;
      if (iv.count != m_nSliceTotal - before) kept.broken = 1;
    }
    S += s;
    T += t;
  }
  if (keep) {
    kept.complete = 1;
    kept.sumW = m_fSumW, kept.sumWy = m_fSumWy;
    kept.outH = m_fOutWaterH, kept.outV = m_fOutWaterV;
    kept.outMomH = m_fOutWaterMomH, kept.outMomV = m_fOutWaterMomV;
    kept.seisSlices = m_nSeisSlices;
    kept.seisIndex = m_nSeisIndex;
  }

  float K = CircleTotals(xc, yc, R, S, T);
  if (m_fTotalSliding < -kEps && m_bAutoDir && m_fSumW >= -kEps) {
    // The mass slides the other way: evaluate once more in that direction.
    m_bAutoDir = 0;
    m_nSlideDir = m_nSlideDir == 0 ? 1 : 0;
    K = EvaluateCircle(xc, yc, R);
    m_bAutoDir = 1;
  }
  return K;
}

void CSlipCircleCalc::ForgetKeptSlices() {
  for (SliceMemoChannel& c : m_aSliceMemo) c.entries.clear(), c.next = 0;
  for (PreambleMemoChannel& c : m_aPreambleMemo) c.entries.clear(), c.next = 0;
}

float CSlipCircleCalc::CircleTotals(float xc, float yc, float R, float S, float T) {
  CSoftSoilData* item = m_pItem;
  m_fSoilSliding = S;
  m_fSoilResisting = T;
  m_fReinfResisting = ReinforcementResistance(xc, yc, R, 0, 0, 0);
  const bool roadGrid = item->HasRoadGeogrid() != 0;
  if (roadGrid) {
    const int n = std::clamp(item->m_nGeogridCount, 0, std::min(m_nReinf, kMaxReinf));
    for (int i = 0; i < n; i++) T += m_afReinfForce[i];
  } else {
    T += m_fReinfResisting;
  }
  float a = 0, b = 0;
  SeismicForce(xc, yc, R, a, b);
  m_fSeismicSliding = a;
  m_fSeismicResisting = b;
  if (!roadGrid) {
    S += a;
    T += b;
  }
  a = b = 0;
  OuterWaterForce(xc, yc, R, a, b);
  m_fOutWaterSliding = a;
  S += a;
  T += b;
  m_fTotalSliding = S;
  m_fTotalResisting = T;

  // Slices that weigh less than nothing lie above the ground they stand on:
  // such a circle cuts no sliding mass, and its sums (negative weights, no
  // resistance) say nothing about a slide. It has no factor rather than the
  // factor 0 that would win every search. (A circle without weight has no
  // sliding force either and gets no factor below.)
  if (m_fSumW < -kEps) return kNotASlide;
  float K = T / std::max(S, kEps);
  if (T < kEps) K = 0;
  if (S <= kEps) K = kNotASlide;
  return K;
}

// ---- contributions --------------------------------------------------------------

float CSlipCircleCalc::EndFaceResistance(float x, float yc) {
  RefreshColumns(x, yc);
  const float s = SurfaceHeightAt(x, 1);
  if (yc > s) return 0;
  if (yc >= 0) return ColumnIntegral(0, s, 2) - ColumnIntegral(0, yc, 2);
  return ColumnIntegral(0, s, 2) + ColumnIntegral(1, -yc, 2);
}

int CSlipCircleCalc::SeismicForce(float, float yc, float R, float& sliding, float& resisting) {
  sliding = resisting = 0;
  if (!m_pItem || !m_pItem->m_bQuake) return 1;
  const float F = QuakeCoefficient(m_pItem) * m_fSumW;
  if (std::fabs(m_fSumW) > 0.00001f && R > kEps) {
    const float a = std::max(yc - m_fSumWy / m_fSumW, 0.0f);
    sliding = F * a / R;
  }
  return 1;
}

int CSlipCircleCalc::OuterWaterForce(float, float, float R, float& sliding, float& resisting) {
  sliding = resisting = 0;
  const auto* dam = m_pItem && m_pItem->IsDam() ? dynamic_cast<const CSimpleDamData*>(m_pItem) : nullptr;
  if (!dam || !dam->m_bHydrostatic || R < kEps) return 0;
  if (std::fabs(m_fOutWaterH) > kEps) sliding += m_fOutWaterMomH / R;
  if (std::fabs(m_fOutWaterV) > kEps) sliding += m_fOutWaterMomV / R;
  return 1;
}

float CSlipCircleCalc::ReinforcementForce(int i, float xc, float yc, float, float Px, float Py, float Qx,
                                          float Qy) {
  if (i < 0 || i >= kMaxReinf) return 0;
  const float L = get_dist(m_afReinfX1[i], m_afReinfY1[i], m_afReinfX2[i], m_afReinfY2[i]);
  float h = get_dist(Px, Py, Qx, Qy);
  // The shorter anchorage of the two sides of the slip surface holds the layer.
  h = std::min(h, L - h);
  const float t = h < kEps ? 0.0f : m_afReinfPull[i] * h;
  float force = std::min(m_afReinfTmax[i], 2 * t);
  int method = m_pItem ? m_pItem->m_nGeogridMethod : 0;
  // The layers after the item's own are the new embankment's, laid by its rule.
  if (m_pItem && m_pItem->IsWidening() && i >= m_nOwnReinf)
    if (auto* widening = dynamic_cast<CWideningData*>(m_pItem)) method = widening->m_NewEmbankment.m_nGeogridMethod;
  if (method == 1) {
    force *= std::cos(-get_line_angle(Px, Py, Qx, Qy) + (get_line_angle(xc, yc, Px, Py) - kThreeHalfPi));
    if (force < 0) force = 0;
  }
  return force;
}

int CSlipCircleCalc::AddBreakpoints(float xc, float yc, float R) {
  if (!m_pItem) return 1;
  // Every circle of a search asks for its breakpoints: the list keeps its storage.
  std::vector<float>& list = m_aItemBreaks;
  list.clear();
  m_pItem->CollectSliceBreakpoints(list, xc, yc, R);
  for (float x : list) InsertBreakpoint(x);
  auto* widening = m_pItem->IsWidening() ? dynamic_cast<CWideningData*>(m_pItem) : nullptr;
  if (!widening || widening->m_nOutlineMode != 1) return 1;
  // The new fill's layer boundaries meet both slope faces; a slice must not
  // straddle the corner where the new layer leaves the old slope.
  const CComplexDamData& N = widening->m_NewEmbankment;
  const int layers = std::clamp(N.m_nEmbLayerCount, 0, kMaxSoilLayers);
  float z = 0;
  for (int k = 0; k < std::max(layers, 1); k++) {
    if (k > 0) z += N.m_aEmbLayers[k - 1].m_fThick;
    for (int part = 0; part < 2; part++) {
      float xl = 0, xr = 0;
      if (!widening->GetSlopeIntersections(z, xl, xr, part)) continue;
      InsertBreakpoint(xl);
      InsertBreakpoint(xr);
    }
  }
  return 1;
}

int CSlipCircleCalc::SearchBounds(int first, int skip, float& xmin, float& xmax, float& ymin, float& ymax) {
  if (!m_pItem || !m_pItem->IsWidening()) return CSlipCircleBase::SearchBounds(first, skip, xmin, xmax, ymin, ymax);
  // Negative abscissas of a widening section count from the leftmost toe of
  // its two embankments.
  float floorX = m_pItem->m_fLeftOffset;
  if (auto* widening = dynamic_cast<CWideningData*>(m_pItem)) floorX = std::min(floorX, widening->m_fNewStartX);
  const int last = std::min(m_nSurfPts, kMaxSurfPts) - skip - 1;
  int used = 0;
  for (int i = std::max(first, 0); i <= last; i++) {
    const float x = m_afSurfX[i] < 0 ? floorX : m_afSurfX[i], y = m_afSurfY[i];
    if (used++ == 0) {
      xmin = xmax = x;
      ymin = ymax = y;
    } else {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
  }
  if (used == 0) return 0;
  if (xmax - xmin < 2) {
    xmin -= 1;
    xmax += 1;
  }
  return 1;
}

float CSlipCircleCalc::SearchRectangles(float& xc, float& yc, float& R) {
  if (!m_pItem || !m_pItem->IsWidening()) return CSlipCircleBase::SearchRectangles(xc, yc, R);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  if (!SearchBounds(1, 1, xmin, xmax, ymin, ymax)) {
    m_nSearchState = kSlipSearchNone;
    return 0;
  }
  if (xmax < ymax) xmax = ymax;
  const int setting = m_pItem->m_nSlideDir;
  if (xmax - xmin > 2 * ymax) {
    if (setting == 0) xmax = xmin + 2 * ymax;
    if (setting == 1) xmin = xmax - 2 * ymax;
  }
  const float K = SearchRectanglesFrom(xmin, xmax, ymin, ymax, xc, yc, R);
  if (m_nSearchState == kSlipSearchFound && m_bAutoDir) {
    // The direction belongs to the best circle, not to the last one tried.
    FILE* report = m_pReport;
    m_pReport = nullptr;
    CircleFactor(xc, yc, R);
    m_pReport = report;
  }
  return K;
}

int CSlipCircleCalc::IsCancelled() {
  // A worker only hears of the stop from the calculator it works for: the
  // poll belongs to the program's own thread.
  if (m_pSearchParent) return m_pSearchParent->m_bSearchStopSeen.load(std::memory_order_relaxed) ? 1 : 0;
  if (g_pfnStabilityPoll) g_pfnStabilityPoll();
  // The widening dialog never stops its search; a stop left over from another
  // design dialog must not end it either.
  if (m_pItem && m_pItem->IsWidening()) {
    g_bStopStability = 0;
    return 0;
  }
  const int stop = g_bStopStability != 0;
  if (stop) m_bSearchStopSeen.store(true, std::memory_order_relaxed);
  return stop;
}

CSlipCircleBase* CSlipCircleCalc::SearchWorker(int w) {
  // A calculator of a derived kind does more with its circles than this one
  // (counting, recording): it works its centres alone.
  if (w < 1 || m_pSearchParent || !m_pItem || typeid(*this) != typeid(CSlipCircleCalc)) return nullptr;
  if (static_cast<size_t>(w) > m_aSearchWorkers.size()) m_aSearchWorkers.resize(static_cast<size_t>(w));
  std::unique_ptr<SearchWorkerRec>& rec = m_aSearchWorkers[static_cast<size_t>(w) - 1];
  if (!rec) {
    // Made on the calling thread between circles, when the items stand as
    // the search found them.
    rec = std::make_unique<SearchWorkerRec>();
    rec->item.reset(m_pItem->MakeCalcCopy());
    if (m_pSourceItem && m_pSourceItem != m_pItem) rec->source.reset(m_pSourceItem->MakeCalcCopy());
    rec->calc = std::make_unique<CSlipCircleCalc>(rec->item.get());
    CSlipCircleCalc& c = *rec->calc;
    c.m_pSourceItem = m_pSourceItem == m_pItem ? rec->item.get() : rec->source.get();
    c.m_fTime = m_fTime;
    c.m_nIterMode = m_nIterMode;
    c.m_nSlideDir = m_nSlideDir;
    c.m_bAutoDir = m_bAutoDir;
    c.m_pSearchParent = this;
  }
  CSlipCircleCalc& c = *rec->calc;
  // What a search may change between its grids.
  c.m_fRadiusStep = m_fRadiusStep;
  c.m_fGridStep = m_fGridStep;
  return &c;
}

CFRect CSlipCircleCalc::ExcludedZone() {
  CSoftSoilData* source = m_pSourceItem ? m_pSourceItem : m_pItem;
  if (!source) return CFRect();
  if (!source->IsWidening() && !source->m_bRigidPiles) return CFRect();
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = 0;
  source->GetPileZones(zones, count, start);
  for (int k = 0; k < std::min(count, kMaxPileZoneList); k++) {
    const TreatmentZoneRec* z = zones[k];
    if (!z || z->m_nKind != kZoneRigidPile || z->m_fLength <= kEps) continue;
    float x1 = 0, x2 = 0, h = 0;
    source->GetZoneExtent(z, x1, x2, h);
    return CFRect(x1, -z->m_fLength, x2, h);
  }
  return CFRect();
}

// ---- soil columns and slice data --------------------------------------------------

namespace {

float RowProperty(const SoilPropertyRec& r, int property) {
  switch (property) {
    case 0: return r.m_fGama;
    case 1: return r.m_fGama1;
    case 2: return r.m_fC;
    case 3: return r.m_fFai;
    default: return 0;
  }
}

}  // namespace

void CSlipCircleCalc::FormColumnSums(int lower) {
  const SoilPropertyRec* rows = lower ? m_aDownRows : m_aUpRows;
  const int n = std::clamp(lower ? m_nDownRows : m_nUpRows, 0, kMaxColumnRows);
  ColumnSums& cs = m_aColumnSums[lower ? 1 : 0];
  cs.n = n;
  cs.top[0] = 0;
  for (int p = 0; p < 4; p++) cs.sum[p][0] = 0;
  for (int k = 0; k < n; k++) {
    const float thick = k == n - 1 ? 10000.0f : rows[k].m_fThick;
    for (int p = 0; p < 4; p++) cs.sum[p][k + 1] = cs.sum[p][k] + RowProperty(rows[k], p) * thick;
    cs.top[k + 1] = cs.top[k] + thick;
  }
}

float CSlipCircleCalc::ColumnIntegral(int lower, float z, int property) {
  if (z <= 0) return 0;
  if (property >= 0 && property < 4) {
    // The loop below, with the sums of the whole rows read off the kept ones.
    const ColumnSums& cs = m_aColumnSums[lower ? 1 : 0];
    const SoilPropertyRec* rows = lower ? m_aDownRows : m_aUpRows;
    const float* sum = cs.sum[property];
    for (int k = 0; k < cs.n; k++) {
      const float start = cs.top[k];
      if (std::fabs(z - start) < kEps) return sum[k];
      if (z < cs.top[k + 1]) return sum[k] + RowProperty(rows[k], property) * (z - start);
    }
    return sum[cs.n];
  }
  const SoilPropertyRec* rows = lower ? m_aDownRows : m_aUpRows;
  const int n = std::clamp(lower ? m_nDownRows : m_nUpRows, 0, kMaxColumnRows);
  float sum = 0, start = 0;
  for (int k = 0; k < n; k++) {
    if (std::fabs(z - start) < kEps) break;
    // The last row reaches on without end.
    const float thick = k == n - 1 ? 10000.0f : rows[k].m_fThick;
    const float v = RowProperty(rows[k], property);
    if (z < start + thick) {
      sum += v * (z - start);
      break;
    }
    sum += v * thick;
    start += thick;
  }
  return sum;
}

int CSlipCircleCalc::RowIndexAt(int lower, float z) {
  if (z <= 0) return 0;
  const SoilPropertyRec* rows = lower ? m_aDownRows : m_aUpRows;
  const int n = std::clamp(lower ? m_nDownRows : m_nUpRows, 0, kMaxColumnRows);
  if (n <= 0) return 0;
  float start = 0;
  for (int k = 0; k < n - 1; k++) {
    const float end = start + rows[k].m_fThick;
    if (z < end - kEps) return k;
    start = end;
  }
  return n - 1;
}

int CSlipCircleCalc::SliceData(float xc, float yc, float R, float a1, float a2, float& Wo, float& Wl, float& Uw,
                               float& c, float& phi, float& U, float& mc, float& Cg, float& phig, float& Ww,
                               float& Q, float& A) {
  Wo = Wl = Uw = c = phi = U = mc = Cg = phig = Ww = Q = A = 0;
  // A start that keeps its slices for the Bishop passes keeps nothing of
  // the slice data itself (and is only taken by this class, see MayKeepCircle).
  const bool direct = m_KeptCircle.recording != 0;
  if (direct) m_pSliceRecord = nullptr;
  if (direct) SliceWeightsNow(xc, yc, R, a1, a2, Wo, Wl, Uw, Ww, Q, A);
  else SliceWeights(xc, yc, R, a1, a2, Wo, Wl, Uw, Ww, Q, A);
  const float am = (a1 + a2) / 2;
  float s = 0, co = 0;
  SinCosOf(am, s, co);
  const float x = xc + R * co, y = yc + R * s;
  if (SurfaceBelow(x, y)) return 0;
  m_bReadDegree = m_bSliceMemo ? int(m_afPassKey[0]) : SliceReadsDegree();
  if (direct) BaseStrengthNow(x, y, c, phi, mc, Cg, phig, U);
  else BaseStrength(x, y, c, phi, mc, Cg, phig, U);
  m_bReadDegree = 1;
  if (m_pItem && m_pItem->UsesConsolidationStrength() && !m_pItem->m_bStabConsolidation) U = 1;
  return 1;
}

int CSlipCircleCalc::StoreSeismicSlice(float W, float x, float yG, float yc, float R) {
  // Bounded by the arrays, not by a smaller count: every slice of a circle
  // keeps its own entry, so no slice silently loses its seismic term.
  if (m_nSeisSlices < 0 || m_nSeisSlices >= kMaxSeisEntries || !m_pItem || R < kEps) return 0;
  const int i = m_nSeisSlices;
  m_afSeisQ[i] = QuakeCoefficient(m_pItem) * W;
  const float H = m_pItem->m_fEmbHeight;
  float amp = 1;
  if (H >= 20.00001f) amp = std::max(1.0f, (ItemOutlineHeightAt(x, 0) - 20) * 0.6f / (H - 20) + 1);
  m_afSeisAmp[i] = amp;
  m_afSeisLever[i] = std::fabs(yG - yc) / R;
  return 1;
}

float CSlipCircleCalc::ShearDifference(int i) {
  if (i < 1 || !m_pInterShear || i > m_nInterShearCount) return 0;
  return m_pInterShear[i] - m_pInterShear[i - 1];
}

float CSlipCircleCalc::InclinedProduct(float a, float b, float c, float d) {
  float v = a * b * c;
  if (m_pItem && m_pItem->IsRoadItem()) v *= std::cos(d);
  return v;
}

int CSlipCircleCalc::UsesSourceColumn() {
  return m_pSourceItem && m_pSourceItem->m_nCtxPointCount == 1 && !m_pSourceItem->IsWidening() ? 1 : 0;
}
