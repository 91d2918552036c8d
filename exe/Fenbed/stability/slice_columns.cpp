// The slice data of the slip-circle calculation: the two soil columns under
// the abscissa of interest, the weights, load, water and area of a slice, the
// strength at a point of the slip surface, the water force on a surface
// segment and the two column pressures of the granular-column slices.
//
// The upper column holds the fill of the stage item from the ground up, the
// lower one the ground of the source item from the ground down. Heights above
// the ground belong to the fill, depths below it to the ground; water weighs
// 10 kN/m3.
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "settlement/SoilColumn.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

// The dam's working-water state: whether it is filled to its working level,
// and the two working levels.
struct DamWater {
  int filled = 0;
  float left = 0, right = 0;
};

DamWater WorkingWater(const CSimpleDamData* dam) {
  DamWater w;
  if (dam) {
    w.filled = dam->m_bWorkingWater ? 1 : 0;
    w.left = dam->m_fLeftWaterLevel;
    w.right = dam->m_fRightWaterLevel;
  }
  return w;
}

// One layer of a built column into a row of the calculation's table.
void CopyUpperRow(const SoilLayerRec& r, SoilPropertyRec& row) {
  row.m_fThick = r.fThick;
  row.m_fGama = r.fGama;
  row.m_fGama1 = r.fGamaF + kWater;
  row.m_fC = r.fC;
  row.m_fFai = r.fFai;
  row.m_fC1 = r.fC1;
  row.m_fFai1 = r.fFai1;
}

void CopyLowerRow(const SoilLayerRec& r, SoilPropertyRec& row) {
  row.m_fThick = r.fThick;
  row.m_fGama = r.fGama;
  row.m_fGama1 = r.fGamaF + kWater;
  row.m_fC = r.fC;
  row.m_fFai = r.fFai;
  row.m_fValue[0] = r.fm;
  row.m_fValue[1] = r.fFai_g;
  row.m_fValue[2] = r.fC_g;
  row.m_fValue[3] = r.fmm;
}

// Overlap length of [a, b] with [lo, hi].
float Overlap(float a, float b, float lo, float hi) {
  const float l = std::max(a, lo), h = std::min(b, hi);
  return h > l ? h - l : 0;
}

// The items whose fill column is the item's fill layers with the berm split
// at x and nothing else of x: those that build it the soft-soil way.
bool FillVariesOnlyWithBerm(const CSoftSoilData& item) {
  const std::type_info& t = typeid(item);
  return t == typeid(CSoftSoilData) || t == typeid(CSimpleDamData) || t == typeid(CComplexSubgradeData);
}

}  // namespace

CSlipCircleCalc::KeptItemType CSlipCircleCalc::AskItemType(const CSoftSoilData& item) {
  const KeptItemType k{&item, typeid(item) == typeid(CSoftSoilData) ? 1 : 0, FillVariesOnlyWithBerm(item) ? 1 : 0};
  if (m_bColumnMemo) m_aKeptTypes[m_aKeptTypes[0].item ? 1 : 0] = k;
  return k;
}

CSimpleDamData* CSlipCircleCalc::DamItem(CSoftSoilData* item) {
  if (m_bColumnMemo && m_pDamAsked && m_pDamAsked == item) return m_pDamItem;
  CSimpleDamData* dam = item && item->IsDam() ? dynamic_cast<CSimpleDamData*>(item) : nullptr;
  if (m_bColumnMemo) m_pDamAsked = item, m_pDamItem = dam;
  return dam;
}

int CSlipCircleCalc::ColumnsByZone() {
  if (m_nColumnsByZone >= 0) return m_nColumnsByZone;
  // Known once both columns have been filled in this scope (the lower
  // column's zone span is kept by then).
  if (!m_UpperKey.valid || (!UsesSourceColumn() && !m_LowerKey.valid)) return 0;
  m_nColumnsByZone = 0;
  CSoftSoilData* src = SliceSource();
  if (!m_pItem || !src || !FillVariesOnlyWithBerm(*m_pItem) || m_pItem->HasBermSplit()) return 0;
  if (!UsesSourceColumn()) {
    if (typeid(*src) != typeid(CSoftSoilData)) return 0;
    for (const KeptZoneSpan& k : m_aZoneSpans)
      if (k.item == src) {
        m_pColumnSpan = &k.span;
        break;
      }
    if (!m_pColumnSpan) return 0;
  }
  m_nColumnsByZone = 1;
  return 1;
}

int CSlipCircleCalc::RefreshColumns(float x, float y) {
  if (m_bColumnMemo && ColumnsByZone()) {
    // What the two fills below would find: the upper column's key is the
    // same everywhere, the lower one's is the zone at x.
    if (!m_pColumnSpan) {
      if (m_bFirstColumn != 1) return 1;
    } else if (m_pColumnSpan->At(x) == m_LowerKey.zone) {
      AskProfileAt(x);
      return 1;
    }
  }
  FillUpperColumn(x, y);
  if (!UsesSourceColumn()) {
    FillLowerColumn(x, y);
  } else if (m_bFirstColumn == 1) {
    FillLowerColumn(x, y);
    m_bFirstColumn = 0;
  }
  return 1;
}

int CSlipCircleCalc::FillUpperColumn(float x, float) {
  ColumnKey key;
  if (m_bColumnMemo && m_pItem && ItemType(*m_pItem).fillByBerm) {
    key.valid = 1;
    key.split = m_pItem->BermSplitAt(x, key.h1, key.hb);
    if (key == m_UpperKey) return 1;
  }
  m_UpperKey = key;
  m_nUpperFills++;
  m_nUpRows = 0;
  if (!m_pItem) {
    FormColumnSums(0);
    return 1;
  }
  CSoilColumn column;
  m_pItem->BuildFillColumnAt(x, &column);
  const int n = std::min(std::max(column.m_nCount, 0), kMaxColumnRows);
  for (int i = 0; i < n; i++) CopyUpperRow(column[i], m_aUpRows[i]);
  m_nUpRows = n;
  FormColumnSums(0);
  column.Free();
  return 1;
}

int CSlipCircleCalc::FillLowerColumn(float x, float) {
  CSoftSoilData* src = SliceSource();
  if (!src) {
    m_nLowerFills++;
    m_nDownRows = 0;
    FormColumnSums(1);
    m_LowerKey = ColumnKey();
    return 1;
  }
  float at = x;
  if (UsesSourceColumn()) {
    // One column stands for the whole section: the one under the treatment
    // whose consolidation the settlement calculation worked out.
    at = src->CentreLineX();
    if (src->m_bGranular) at = src->m_fGranularStartX + src->m_aGranularZones[0].m_fWidth / 2;
    if (src->m_bDrains) at = src->m_fDrainStartX + src->m_aDrainZones[0].m_fWidth / 2;
  }
  ColumnKey key;
  if (m_bColumnMemo && ItemType(*src).plain) {
    key.valid = 1;
    key.zone = ZoneUnder(src, at, 0);
    if (key == m_LowerKey) {
      AskProfileAt(at);
      return 1;
    }
  }
  m_LowerKey = key;
  m_nLowerFills++;
  m_nDownRows = 0;
  CSoilColumn column;
  src->BuildGroundColumnAt(at, &column);
  AskProfileAt(at);
  const int n = std::min(std::max(column.m_nCount, 0), kMaxColumnRows);
  for (int i = 0; i < n; i++) CopyLowerRow(column[i], m_aDownRows[i]);
  m_nDownRows = n;
  // The vane strength of the layer cut by a shallow treatment grows from the
  // layer's own top, which lies above the treatment's bottom.
  if ((src->m_nStabMethod == 0 || src->m_nStabMethod == 1) && n >= 2 && column[0].nLayer < 0)
    m_aDownRows[1].m_fC += m_aDownRows[1].m_fValue[3] * src->m_fTreatedDepth;
  FormColumnSums(1);
  column.Free();
  return 1;
}

const TreatmentZoneRec* CSlipCircleCalc::ZoneUnder(CSoftSoilData* item, float x, int flag) {
  if (!m_bColumnMemo || !ItemType(*item).plain) return item->FindZoneAt(x, flag);
  for (KeptZoneSpan& k : m_aZoneSpans)
    if (k.item == item) return k.span.At(x);
  KeptZoneSpan& k = m_aZoneSpans[m_aZoneSpans[0].item ? 1 : 0];
  k.item = item;
  k.span = item->SimpleZoneSpan();
  return k.span.At(x);
}

// Brings the source item's stored consolidation profile to the stage time at
// the abscissa last asked for; the item does not change during a run, so a
// profile once formed there still holds.
void CSlipCircleCalc::FormAskedProfile() {
  CSoftSoilData* src = SliceSource();
  if (!src || !m_bProfileAsked || m_bProfileFormed) return;
  src->VacuumConsolidationDegree(m_fTime, m_fProfileX, 0);
  m_bProfileFormed = 1;
}

// Where every slice base has a column of its own, its profile is read once:
// the base then works out only the points around its depth. A profile asked
// again at the same abscissa (one column for the whole section) is formed
// whole and read from then on.
float CSlipCircleCalc::DegreeAtBase(CSoftSoilData* src, float x, float y) {
  if (m_bProfileAsked && !m_bProfileFormed && !(m_bPointsRead && m_fPointsReadX == m_fProfileX)) {
    // The item does not change during a run: whether its points could leave
    // a note at the run's time is asked once.
    if (m_pNoteAskedOf != src || !SameBits(m_fNoteAskedAt, m_fTime)) {
      m_pNoteAskedOf = src;
      m_fNoteAskedAt = m_fTime;
      m_bMayLeaveNote = src->ProfileMayLeaveNote(m_fTime);
    }
    float U = 0;
    if (!m_bMayLeaveNote && src->DegreeAtDepthOfProfile(m_fTime, m_fProfileX, x, y, U, 1)) {
      m_bPointsRead = 1;
      m_fPointsReadX = m_fProfileX;
      return U;
    }
  }
  FormAskedProfile();
  return src->ConsolidationDegreeAtDepth(x, y);
}

int CSlipCircleCalc::SliceReadsDegree() {
  if (!m_pItem) return 1;
  if (m_pItem->UsesConsolidationStrength() && !m_pItem->m_bStabConsolidation) return 0;
  const int method = m_pItem->m_nStabMethod;
  if (method == 1 || method == 3 || method == 4) return 1;
  // The column and pile slices read it under every method.
  if (m_nCompositeZones < 0) {
    TreatmentZoneRec* zones[kMaxPileZoneList] = {};
    int count = 0;
    float start = 0;
    m_pItem->GetPileZones(zones, count, start);
    m_nCompositeZones = 0;
    for (int k = 0; k < count; k++) {
      const int kind = zones[k] ? zones[k]->m_nKind : 0;
      if (kind == kZoneGranular || kind == kZoneCementSoil || kind == kZoneRigidPile) m_nCompositeZones = 1;
    }
  }
  return m_nCompositeZones;
}

void CSlipCircleCalc::KeepOutline() {
  m_bOutlineKept = 0;
  // Every item's outline height is the one of its outline profile; only the
  // widening item changes its outline between its parts.
  if (!m_pItem || m_pItem->IsWidening()) return;
  m_pItem->FormOutlineProfile(m_KeptOutline);
  m_bOutlineKept = 1;
}

void CSlipCircleCalc::KeepDamWater(int keep) {
  // The widening item changes its outline between its parts; it keeps nothing.
  if (!m_pItem || !m_pItem->IsDam() || m_pItem->IsWidening()) return;
  if (auto* dam = dynamic_cast<CSimpleDamData*>(m_pItem)) dam->KeepWaterLevels(keep);
}

void CSlipCircleCalc::KeepItemLayout(int keep) {
  // The widening item changes its outline and zones between its parts; it keeps nothing.
  for (CSoftSoilData* item : {m_pItem, SliceSource()}) {
    if (!item || item->IsWidening()) continue;
    item->KeepZoneList(keep);
    if (auto* lines = dynamic_cast<CComplexSubgradeData*>(item)) lines->KeepLayerLines(keep);
  }
}

CSlipCircleCalc::SliceMemoScope::SliceMemoScope(CSlipCircleCalc& calc) : m_calc(calc), m_outer(calc.m_bSliceMemo) {
  if (m_outer) return;
  // Only where every slice routine reads no more than the kept values: the
  // column and pile slices also read the columns themselves.
  calc.m_bSliceMemo = calc.m_pItem && !calc.m_pItem->m_bEps && calc.SliceReadsDegree() == 0 ? 1 : 0;
  if (calc.m_pItem && calc.m_nCompositeZones != 0) calc.m_bSliceMemo = 0;
  for (SliceMemoChannel& c : calc.m_aSliceMemo) c.entries.clear(), c.next = 0;
  for (PreambleMemoChannel& c : calc.m_aPreambleMemo) c.entries.clear(), c.next = 0;
  calc.m_bBreaksKept = 0;
}

CSlipCircleCalc::SliceMemoScope::~SliceMemoScope() {
  if (m_outer) return;
  m_calc.m_bSliceMemo = 0;
  m_calc.m_bBreaksKept = 0;
  m_calc.m_pSliceRecord = nullptr;
}

void CSlipCircleCalc::StartSlicePass(int channel) {
  m_nSliceChannel = channel;
  m_aSliceMemo[channel].next = 0;
  m_aPreambleMemo[channel].next = 0;
  // The method and the source item do not change within a pass, so neither
  // do these key parts; only a kept-slice pass reads them.
  if (!m_bSliceMemo || !m_pItem) return;
  const CSoftSoilData* src = SliceSource();
  m_afPassKey[0] = float(SliceReadsDegree());
  m_afPassKey[1] = m_pItem->UsesConsolidationStrength() && !m_pItem->m_bStabConsolidation ? 1.0f : 0.0f;
  m_afPassKey[2] = src && (src->m_nStabMethod == 0 || src->m_nStabMethod == 1) ? 1.0f : 0.0f;
}

const TreatmentZoneRec* CSlipCircleCalc::KeptSliceZone(float xc, float yc, float r, float xa, float xb,
                                                       int& found) {
  found = 0;
  if (!m_bSliceMemo) return nullptr;
  const PreambleMemoChannel& ch = m_aPreambleMemo[m_nSliceChannel];
  if (ch.next >= ch.entries.size()) return nullptr;
  const PreambleMemoEntry& e = ch.entries[ch.next];
  const float in[5] = {xc, yc, r, xa, xb};
  if (!std::equal(in, in + 5, e.in)) return nullptr;
  found = 1;
  return e.zone;
}

// The effects of a kept slice entry, as the kept paths of SliceWeights and
// BaseStrength have them.
void CSlipCircleCalc::ReplayKeptSlice(const SliceMemoEntry& e, float yc, float R, float xc) {
  if (e.kind == 0) m_nSeisIndex = -1;
  for (int i = 0; i < e.asks; i++) AskProfileAt(e.askAt[i]);
  if (e.kind != 0) return;
  AddWeightSums(e.W, e.xm, e.yG, yc, R);
  AddOuterWater(e.Fx, e.Fy, e.xP, e.yP, xc, yc);
}

CSlipCircleCalc::SliceMemoEntry* CSlipCircleCalc::KeptSlice(int kind, std::initializer_list<float> in) {
  m_pSliceRecord = nullptr;
  // The start of a Bishop circle that keeps its slices for the later passes
  // keeps their outcome alone (see KeptCircle).
  if (!m_bSliceMemo || m_KeptCircle.recording) return nullptr;
  SliceMemoChannel& ch = m_aSliceMemo[m_nSliceChannel];
  const size_t i = ch.next++;
  if (i < ch.entries.size()) {
    SliceMemoEntry& e = ch.entries[i];
    if (e.kind == kind && std::equal(in.begin(), in.end(), e.in)) return &e;
    ch.entries.resize(i);  // the pass has left the kept sequence
  }
  if (i != ch.entries.size()) return nullptr;
  ch.entries.emplace_back();
  m_pSliceRecord = &ch.entries.back();
  m_pSliceRecord->kind = kind;
  std::copy(in.begin(), in.end(), m_pSliceRecord->in);
  return nullptr;
}

int CSlipCircleCalc::BaseStrength(float x, float y, float& c, float& phi, float& mc, float& Cg, float& phig,
                                  float& U) {
  if (!m_bSliceMemo) {
    m_pSliceRecord = nullptr;
    return BaseStrengthNow(x, y, c, phi, mc, Cg, phig, U);
  }
  // The strength depends on the method only through the vane-strength growth
  // of methods 0 and 1.
  const float vane = m_bSliceMemo ? m_afPassKey[2] : 0.0f;  // a key part only
  if (SliceMemoEntry* kept = KeptSlice(1, {x, y, float(m_bReadDegree), vane})) {
    for (int i = 0; i < kept->asks; i++) AskProfileAt(kept->askAt[i]);
    c = kept->out[0], phi = kept->out[1], mc = kept->out[2], Cg = kept->out[3], phig = kept->out[4];
    U = kept->out[5];
    return kept->result;
  }
  SliceMemoEntry* record = m_pSliceRecord;
  const int result = BaseStrengthNow(x, y, c, phi, mc, Cg, phig, U);
  if (record) {
    record->out[0] = c, record->out[1] = phi, record->out[2] = mc, record->out[3] = Cg, record->out[4] = phig;
    record->out[5] = U;
    record->result = result;
  }
  m_pSliceRecord = nullptr;
  return result;
}

int CSlipCircleCalc::BaseStrengthNow(float x, float y, float& c, float& phi, float& mc, float& Cg, float& phig,
                                     float& U) {
  RefreshColumns(x, y);
  c = phi = mc = Cg = phig = U = 0;
  if (!m_pItem) return 1;
  const float hw = m_pItem->WaterLevel(x);
  if (y > 0) {
    if (m_nUpRows <= 0) return 1;
    const SoilPropertyRec& row = m_aUpRows[ColumnRowAt(0, y)];
    if (y - hw >= kEps) {
      c = row.m_fC;
      phi = row.m_fFai;
    } else {
      c = row.m_fC1;
      phi = row.m_fFai1;
    }
    mc = row.m_fValue[0];
    phig = row.m_fValue[1];
    Cg = row.m_fValue[2];
    U = 0;
    return 1;
  }
  if (m_nDownRows <= 0) return 1;
  const int k = ColumnRowAt(1, -y);
  const SoilPropertyRec& row = m_aDownRows[k];
  c = row.m_fC;
  phi = row.m_fFai;
  mc = row.m_fValue[0];
  phig = row.m_fValue[1];
  Cg = row.m_fValue[2];
  CSoftSoilData* src = SliceSource();
  if (src && m_bReadDegree) U = DegreeAtBase(src, x, y);
  if (src && (src->m_nStabMethod == 0 || src->m_nStabMethod == 1)) {
    float zk = 0;
    for (int i = 0; i < k; i++) zk -= m_aDownRows[i].m_fThick;
    c += row.m_fValue[3] * (zk - y);
  }
  return 1;
}

int CSlipCircleCalc::SliceWeights(float xc, float yc, float R, float t1, float t2, float& Wo, float& Wl,
                                  float& Uw, float& Ww, float& Q, float& A) {
  if (!m_bSliceMemo) {
    m_pSliceRecord = nullptr;
    return SliceWeightsNow(xc, yc, R, t1, t2, Wo, Wl, Uw, Ww, Q, A);
  }
  // The weights do not depend on the method, but the lower column's vane
  // strength (which they leave behind) does.
  const float vane = m_bSliceMemo ? m_afPassKey[2] : 0.0f;  // a key part only
  if (SliceMemoEntry* kept = KeptSlice(0, {xc, yc, R, t1, t2, vane})) {
    m_nSeisIndex = -1;
    for (int i = 0; i < kept->asks; i++) AskProfileAt(kept->askAt[i]);
    Wo = kept->out[0], Wl = kept->out[1], Uw = kept->out[2], Ww = kept->out[3], Q = kept->out[4], A = kept->out[5];
    AddWeightSums(kept->W, kept->xm, kept->yG, yc, R);
    AddOuterWater(kept->Fx, kept->Fy, kept->xP, kept->yP, xc, yc);
    return kept->result;
  }
  SliceMemoEntry* record = m_pSliceRecord;
  const int result = SliceWeightsNow(xc, yc, R, t1, t2, Wo, Wl, Uw, Ww, Q, A);
  if (record) {
    record->out[0] = Wo, record->out[1] = Wl, record->out[2] = Uw, record->out[3] = Ww, record->out[4] = Q;
    record->out[5] = A;
    record->result = result;
  }
  m_pSliceRecord = nullptr;
  return result;
}

void CSlipCircleCalc::LowerIntegralsTo(float depth, float& dry, float& wet) {
  KeptWaterDepth& k = m_KeptWaterDepth;
  if (m_bColumnMemo && k.valid && k.fills == m_nLowerFills && SameBits(k.depth, depth)) {
    dry = k.dry, wet = k.wet;
    return;
  }
  dry = depth > 0 ? ColumnIntegral(1, depth, 0) : 0.0f;
  wet = depth > 0 ? ColumnIntegral(1, depth, 1) : 0.0f;
  k = KeptWaterDepth{m_bColumnMemo, m_nLowerFills, depth, dry, wet};
}

void CSlipCircleCalc::AddWeightSums(float W, float xm, float yG, float yc, float R) {
  if (m_pSliceRecord) m_pSliceRecord->W = W, m_pSliceRecord->xm = xm, m_pSliceRecord->yG = yG;
  m_fSumW += W;
  m_fSumWy += W * yG;
  // The slice's own seismic entry; its index is kept so that the slice routine
  // reads back this slice's values and no other.
  if (m_pItem->m_bQuake) {
    const int at = m_nSeisSlices;
    if (StoreSeismicSlice(W, xm, yG, yc, R)) {
      m_nSeisIndex = at;
      m_nSeisSlices += 1;
    }
  } else if (m_nSeisSlices >= 0 && m_nSeisSlices < kMaxSeisEntries) {
    m_afSeisQ[m_nSeisSlices] = m_afSeisAmp[m_nSeisSlices] = m_afSeisLever[m_nSeisSlices] = 0;
  }
}

void CSlipCircleCalc::AddOuterWater(float Fx, float Fy, float xP, float yP, float xc, float yc) {
  if (m_pSliceRecord) m_pSliceRecord->Fx = Fx, m_pSliceRecord->Fy = Fy, m_pSliceRecord->xP = xP, m_pSliceRecord->yP = yP;
  m_fOutWaterH += Fx;
  m_fOutWaterV += Fy;
  m_fOutWaterMomH += (yP - yc) * Fx;
  m_fOutWaterMomV += (xP - xc) * Fy;
}

int CSlipCircleCalc::SliceWeightsNow(float xc, float yc, float R, float t1, float t2, float& Wo, float& Wl,
                                     float& Uw, float& Ww, float& Q, float& A) {
  Wo = Wl = Uw = Ww = Q = A = 0;
  m_nSeisIndex = -1;
  if (!m_pItem) return 1;
  CSoftSoilData* item = m_pItem;
  const DamWater dam = WorkingWater(DamItem(item));
  const bool isDam = item->IsDam();

  auto corner = [&](float t, float& x, float& y) {
    LastEdge& last = m_LastCorner;
    if (last.For(t, xc, yc, R)) {
      x = last.out[0], y = last.out[1];
      return;
    }
    float s = 0, c = 0;
    SinCosOf(t, s, c);
    x = xc + R * c, y = yc + R * s;
    last = LastEdge{1, {t, xc, yc, R}, {x, y, 0, 0}};
  };
  float xA = 0, yA = 0, xB = 0, yB = 0;
  corner(t1, xA, yA);
  corner(t2, xB, yB);
  // The slice's own top corners, and the height just right of its right edge
  // (a vertical step of the surface there carries water against the slice).
  // A widening item's slice stands on its old embankment where that is higher
  // than the outline in use (the new embankment alone while it is built).
  auto* widening = item->IsWidening() ? dynamic_cast<CWideningData*>(item) : nullptr;
  auto height = [this, widening](float x, int side) {
    const float h = ItemOutlineHeightAt(x, side);
    return widening ? std::max(h, widening->OldSurfaceElevation(x, side)) : h;
  };
  const float hA = height(xA, 1), hB = height(xB, 0);
  float hB2 = height(xB, 1);
  if (hB2 < yB) hB2 = yB;

  auto I = [this](float h, int t) { return h > 0 ? ColumnIntegral(0, h, t) : 0.0f; };
  auto D = [this](float d, int t) { return d > 0 ? ColumnIntegral(1, d, t) : 0.0f; };

  // What a corner adds to the fill (q) and ground (p) pressures: a pure
  // function of its place and of the columns there, so the left corner that
  // is the last slice's right one with the same columns takes its terms.
  const bool keepCorner = m_bColumnMemo && !widening;
  float q = 0, p = 0;
  for (int e = 0; e < 2; e++) {
    const float xe = e == 0 ? xA : xB, ye = e == 0 ? yA : yB, he = e == 0 ? hA : hB;
    RefreshColumns(e == 0 ? xA + 0.0001f : xB - 0.0001f, ye);
    KeptCornerTerms& kept = m_KeptCornerTerms;
    if (keepCorner && kept.For(xe, ye, he, m_nUpperFills, m_nLowerFills, dam.filled)) {
      q += kept.q;
      if (kept.hasP) p += kept.p;
      if (kept.hasM) p -= kept.m;
      continue;
    }
    float tq = 0, tp = 0, tm = 0;
    const float hw = item->WaterLevel(xe);
    if (ye >= 0) {
      if (isDam && dam.filled) {
        if (ye - hw < kEps) {
          if (hw - he <= kEps) tq = I(he, 0) - I(hw, 0) + I(hw, 1) - I(ye, 1);
          else tq = I(he, 1) - I(ye, 1);
        } else {
          tq = I(he, 0) - I(ye, 0);
        }
      } else {
        if (hw - he < kEps) {
          if (hw - ye > kEps) tq = I(he, 0) - I(hw, 0) + I(hw, 1) - I(ye, 1);
          else tq = I(he, 0) - I(ye, 0);
        } else {
          tq = I(he, 1) - I(ye, 1);
        }
      }
    } else {
      if (isDam && dam.filled) {
        if (hw > -kEps) {
          if (hw - he <= kEps) tq = I(he, 0) - I(hw, 0) + I(hw, 1);
          else tq = I(he, 1);
        } else {
          tq = I(he, 0);
        }
        tp = D(-ye, 1);
      } else if (hw - ye > -kEps && hw < kEps) {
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
      // An excavated surface: the ground above it is gone.
      if (he < 0) tm = D(-he, 0);
    }
    const int hasP = ye >= 0 ? 0 : 1, hasM = ye < 0 && he < 0 ? 1 : 0;
    q += tq;
    if (hasP) p += tp;
    if (hasM) p -= tm;
    if (keepCorner)
      kept = KeptCornerTerms{1, {xe, ye, he}, m_nUpperFills, m_nLowerFills, dam.filled, tq, tp, tm, hasP, hasM};
  }
  Wo = (xB - xA) * p / 2;
  Wl = (xB - xA) * q / 2;
  A = (xB - xA) * (std::max(hA - yA, 0.0f) + std::max(hB - yB, 0.0f)) / 2;
  const float xA0 = xA, xB0 = xB;

  // Load. A widening item's loads are placed by its new embankment K. Once K
  // is completed (active part 2) K's own surcharges act, measured from K's
  // toe; before that the item's own records are placed from the origin.
  CSoftSoilData* K = widening ? static_cast<CSoftSoilData*>(&widening->m_NewEmbankment) : item;
  const float k0 = widening && widening->m_nActivePart == 2 ? widening->m_fNewStartX : 0.0f;
  const float e0 = k0 + K->SlopeWidth(), e1 = e0 + K->m_fTopWidth;
  if (std::fabs(xA - e0) < 0.0001f) xA = e0;
  if (std::fabs(xB - e1) < 0.0001f) xB = e1;
  const float eR = e1 + K->SlopeWidthRight();
  const CSoftSoilData* loads = widening && widening->m_nActivePart == 2 ? K : item;
  if (xA >= k0 && xA <= eR && xB >= k0 && xB <= eR) {
    const int n = std::clamp(loads->m_nSurchargeCount, 0, kMaxSurcharges);
    for (int i = 0; i < n; i++) {
      const SurchargeRec& s = loads->m_aSurcharges[i];
      if (!s.m_bStability) continue;
      Q += Overlap(xA, xB, e0 + s.m_fOffset, e0 + s.m_fOffset + s.m_fWidth) * s.m_fValue;
    }
  }
  if (K->m_bSurchargePreload && K->m_bPreloadActive) {
    const float c0 = K->SlopeWidth() + (widening ? widening->m_fNewStartX : item->m_fLeftOffset);
    const float c1 = c0 + K->m_fTopWidth;
    if (std::fabs(xA - c0) < 0.0001f) xA = c0;
    if (std::fabs(xB - c1) < 0.0001f) xB = c1;
    if (c0 <= xA && xA <= c1 && c0 <= xB && xB <= c1) {
      if (!widening) {
        const float w = std::min(K->m_fPreloadWidth, K->m_fTopWidth);
        const float s0 = c0 + (K->m_fTopWidth - K->m_fPreloadWidth) / 2;
        Q += Overlap(xA, xB, s0, s0 + w) * K->m_fPreloadQ;
      } else {
        // Two strips: the left one placed by the widening item, the right one by K.
        const float s1 = c0 + widening->m_fLeftPreloadStart;
        Q += Overlap(xA, xB, s1, s1 + widening->m_fLeftPreloadWidth) * K->m_fPreloadQ;
        const float s2 = c0 + K->m_fPreloadValue2;
        Q += Overlap(xA, xB, s2, s2 + K->m_fPreloadWidth) * K->m_fPreloadQ;
      }
    }
  }
  Wl += Q;

  // Weight sums for the seismic force of the circle.
  const float xm = (xA0 + xB0) / 2, ym = (yA + yB) / 2, hm = (hA + hB) / 2;
  const float W = Wo + Wl, yG = ym + (hm - ym) / 2;
  AddWeightSums(W, xm, yG, yc, R);

  float Fx = 0, Fy = 0, xP = 0, yP = 0;
  if (!isDam) {
    if (ym < 0 && item->m_fWaterDepth < -ym) Uw = (-ym - item->m_fWaterDepth) * (xB - xA) * kWater;
  } else {
    float hw = item->WaterLevel(xm);
    const bool step = hw - hB2 > kEps && std::fabs(hB - hB2) > kEps;
    if (hw - hm > kEps || step) {
      bool force = false;
      float head = -1;
      if (item->m_nStabMethod == 3 || item->m_nStabMethod == 4) {
        if (dam.filled) {
          const float Hmax = std::max(dam.left, dam.right), Hmin = std::min(dam.left, dam.right);
          if (std::fabs(hw - Hmax) <= kEps || step) {
            force = true;
            if (Hmin - hm > kEps) {
              Ww = (xB - xA) * (hw - Hmin) * kWater;
              head = hw - Hmin;
            } else {
              Ww = (xB - xA) * (hw - hm) * kWater;
            }
          }
        }
      } else {
        Ww = (xB - xA) * (hw - hm) * kWater;
        force = true;
      }
      if (force) {
        WaterForceOnSegment(xA, xB, hA, hB, hw, Fx, Fy, xP, yP, head);
        if (std::fabs(hB - hB2) > kEps) {
          float Fx2 = 0, Fy2 = 0, xP2 = 0, yP2 = 0;
          WaterForceOnSegment(xB, xB, hB, hB2, item->WaterLevel(xB), Fx2, Fy2, xP2, yP2, -1);
          const float Fx1 = Fx, Fy1 = Fy;
          Fx = Fx1 + Fx2;
          Fy = Fy1 + Fy2;
          if (std::fabs(Fx) > kEps) yP = yc + ((yP - yc) * Fx1 + (yP2 - yc) * Fx2) / Fx;
          if (std::fabs(Fy) > kEps) xP = xc + ((xP - xc) * Fy1 + (xP2 - xc) * Fy2) / Fy;
        }
      }
      // The free water above the surface is the slope's outside water; the
      // base sees the pore pressure up to the surface.
      hw = hm;
    }
    if (Ww < kEps) Ww = 0;
    if (ym - hw < kEps) Uw = (hw - ym) * (xB - xA) * kWater;
  }
  AddOuterWater(Fx, Fy, xP, yP, xc, yc);
  return 1;
}

int CSlipCircleCalc::WaterForceOnSegment(float x1, float x2, float y1, float y2, float hw, float& Fx, float& Fy,
                                         float& xP, float& yP, float head) {
  Fx = Fy = xP = yP = 0;
  const float L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  float p1 = kWater * (hw - y1), p2 = kWater * (hw - y2);
  if (head > -kEps) p1 = p2 = kWater * head;
  p1 = std::max(p1, 0.0f);
  p2 = std::max(p2, 0.0f);
  const float S = p1 + p2;
  if (std::fabs(x2 - x1) > kEps) {
    const float E = S * L / 2;
    const float Dd = S > kEps ? L * (2 * p1 + p2) / (3 * S) : 0;
    const float b = std::atan((y2 - y1) / (x2 - x1));
    Fx = E * std::sin(b);
    Fy = E * std::cos(b);
    xP = x2 - Dd * std::cos(b);
    yP = y2 - Dd * std::sin(b);
  } else if (y1 - y2 < -kEps) {
    if (hw > y1) {
      const float t = std::min(hw, y2);
      Fx = S * (t - y1) / 2;
      xP = x1;
      yP = S > kEps ? t - (t - y1) * (2 * p1 + p2) / (3 * S) : t;
    }
  } else if (hw > y2) {
    const float t = std::min(hw, y1);
    Fx = -S * (t - y2) / 2;
    xP = x2;
    yP = S > kEps ? t - (t - y2) * (2 * p2 + p1) / (3 * S) : t;
  }
  return 1;
}

float CSlipCircleCalc::FillPressureAbove(float x, float y) {
  RefreshColumns(x, y);
  if (!m_pItem) return 0;
  const float hs = ItemOutlineHeightAt(x, 0);
  const float hw = m_pItem->WaterLevel(x);
  auto I = [this](float h, int t) { return h > 0 ? ColumnIntegral(0, h, t) : 0.0f; };
  if (m_pItem->IsDam() && WorkingWater(DamItem(m_pItem)).filled) {
    if (y - hw >= kEps) return I(hs, 0) - I(y, 0);
    if (hw - hs > kEps) return I(hs, 1) - I(y, 1) - kWater * (hs - y);
    return I(hs, 0) - I(hw, 0) + I(hw, 1) - I(y, 1) - kWater * (hw - y);
  }
  if (hw - hs >= kEps) return I(hs, 1) - I(y, 1) - kWater * (hs - y);
  if (hw - y > kEps) return I(hs, 0) - I(hw, 0) + I(hw, 1) - I(y, 1) - kWater * (hw - y);
  return I(hs, 0) - I(y, 0);
}

float CSlipCircleCalc::ColumnPressureBetween(float x, float top, float bottom) {
  if (!m_pItem) return 0;
  const TreatmentZoneRec* zone = m_pItem->FindZoneAt(x, 1);
  // Only granular columns have a column weight of their own; elsewhere there
  // is no column to weigh.
  if (!zone || zone->m_nKind != kZoneGranular) return 0;
  const float gc = static_cast<const GranularZoneRec*>(zone)->m_fGamma;
  float v = (top - bottom) * gc;
  const float hw = m_pItem->WaterLevel(x);
  if (bottom - hw < kEps) v -= top - hw < kEps ? kWater * (top - bottom) : kWater * (hw - bottom);
  return v;
}
