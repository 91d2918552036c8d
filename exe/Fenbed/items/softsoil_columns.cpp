// Soil columns of a soft-soil item and the stresses built on them.
//
// The ground column has its top at the ground surface (elevation 0) and a
// depth z is the elevation -z. The fill column uses the same record upside
// down: its top is the ground under the fill and a height h above the ground
// is the elevation -h; its last layer is 1000 m thick so that every height
// finds a layer, and it is taken dry.
#include <algorithm>
#include <cmath>

#include "items/SoftSoilData.h"
#include "settlement/AdditionalStress.h"
#include "settlement/SoilColumn.h"

namespace {

constexpr float kNone = -10000.0f;     // "no such level" of a column
constexpr float kLeastLayer = 0.001f;  // thinner inserted layers are left out
constexpr float kTopLayer = 1000.0f;   // thickness of the fill column's last layer, m
constexpr float kSame = 0.00001f;
constexpr float kWaterWeight = 10.0f;

// A ground-column record from a ground or treated layer's representative
// sample, into a cleared record (written in place: a column is built for
// nearly every slice edge of a slip circle).
void SetGroundRecord(SoilLayerRec& r, const CFenbedTuCeng& layer, int index, float thick) {
  const CFenbedTuCengSample& s = layer.m_Sample;
  r.nLayer = index;
  r.fThick = thick;
  r.bNotDrain = layer.m_bDrainLayer ? 0 : 1;
  r.fGama = s.m_fGama;
  r.fGamaF = s.m_fGama1 - kWaterWeight;
  r.fm = s.m_fm;
  r.fC = s.m_fC;
  r.fFai = s.m_fFai;
  r.fFai_g = s.m_fFai_g;
  r.fC_g = s.m_fC_g;
  r.nItemLayer = index;
  r.fmm = s.m_fmm;
  r.fFa_CZL = s.m_fFa_CZL;
}

SoilLayerRec GroundRecord(const CFenbedTuCeng& layer, int index, float thick) {
  SoilLayerRec r;
  SetGroundRecord(r, layer, index, thick);
  return r;
}

// A fill record of one material, the same strength above and under water.
SoilLayerRec FillRecord(float thick, float gama, float c, float phi) {
  SoilLayerRec r;
  r.nLayer = -1;
  r.fThick = thick;
  r.fGama = gama;
  r.fGamaF = gama - kWaterWeight;
  r.fC = r.fC1 = c;
  r.fFai = r.fFai1 = phi;
  return r;
}

}  // namespace

int CSoftSoilData::BuildGroundColumnAt(float x, CSoilColumn* column) {
  GroundColumnFacts facts;
  const int count = ComposeGroundColumnAt(x, column, facts);
  for (int i = 0; i < facts.layers; i++) m_aGroundLayers[i].m_fThick = facts.thick[i];
  if (facts.hasTreatedDepth) m_fTreatedDepth = facts.treatedDepth;
  return count;
}

int CSoftSoilData::ComposeGroundColumnAt(float x, CSoilColumn* column, GroundColumnFacts& facts, int withShallow) {
  float thick[kMaxSoilLayers];
  for (int i = 0; i < kMaxSoilLayers; i++) thick[i] = m_aGroundLayers[i].m_fBoreThick[0];
  return ComposeLayeredGroundColumn(x, column, thick, facts, withShallow);
}

int CSoftSoilData::ComposeLayeredGroundColumn(float x, CSoilColumn* column, const float* thick,
                                              GroundColumnFacts& facts, int withShallow) {
  column->free();
  column->m_fTop = 0;
  column->m_fWater = -m_fWaterDepth;
  column->m_fLower = kNone;
  const int n = std::min(std::max(m_nGroundLayerCount, 0), kMaxSoilLayers);
  column->Prepare_Memery(n);
  facts.layers = 0;
  for (int i = 0; i < n && i < column->m_nCount; i++) {
    SetGroundRecord((*column)[i], m_aGroundLayers[i], i, thick[i]);  // cleared by Prepare_Memery
    facts.thick[i] = thick[i];
    facts.layers = i + 1;
  }

  const float t = m_ShallowLayer.m_fThick;
  if (withShallow && m_bShallow && t > kLeastLayer && t < kTopLayer) {
    // How far the treated layer reaches into the ground layer that holds its bottom.
    facts.hasTreatedDepth = true;
    facts.treatedDepth = t;
    float sum = 0;
    for (int i = 0; i < column->m_nCount; i++) {
      const float above = sum;
      sum += (*column)[i].fThick;
      if (std::fabs(sum - t) < kSame) {
        facts.treatedDepth = 0;
        break;
      }
      if (sum > t + kSame) {
        facts.treatedDepth = t - above;
        break;
      }
    }
    column->InsertLevel(GroundRecord(m_ShallowLayer, -1, t), 0);
  }
  // The treatment bottom becomes a layer boundary.
  const TreatmentZoneRec* zone = FindZoneAt(x);
  if (zone || m_bDrains || m_bGranular || m_bCementSoil || m_bRigidPiles) {
    float b = 0;
    if (zone) {
      b = zone->m_fLength;
    } else {
      b = m_aDrainZones[0].m_fLength;
      if (m_bGranular) b = m_aGranularZones[0].m_fLength;
      if (m_bCementSoil) b = m_aCementZones[0].m_fLength;
      if (m_bRigidPiles) b = m_aRigidZones[0].m_fLength;
    }
    column->SplitAtLevel(-b);
  }
  return column->m_nCount;
}

int CSoftSoilData::BuildFillColumnAt(float x, CSoilColumn* column) {
  column->free();
  column->m_fTop = 0;
  column->m_fWater = kNone;
  column->m_fLower = kNone;
  const int n = std::min(std::max(m_nEmbLayerCount, 0), kMaxSoilLayers);
  column->Prepare_Memery(n);
  for (int i = 0; i < n && i < column->m_nCount; i++) {
    SoilLayerRec& r = (*column)[i];
    r.nLayer = i;
    r.nItemLayer = i;
    r.fThick = i == n - 1 ? kTopLayer : m_aEmbLayers[i].m_fThick;
    FillLayerProperties(i, x, &r, &m_aEmbLayers[i]);
  }

  float h1 = 0, hb = 0;
  if (BermSplitAt(x, h1, hb) && hb - h1 > kLeastLayer && hb - h1 < kTopLayer)
    column->InsertLevel(FillRecord(hb - h1, m_fBermGamma, m_fBermC, m_fBermPhi), -h1);

  if (m_bCushion && m_fCushionThick > kLeastLayer && m_fCushionThick < kTopLayer)
    column->InsertLevel(FillRecord(m_fCushionThick, m_fCushionGamma, m_fCushionC, m_fCushionPhi), 0);
  return column->m_nCount;
}

int CSoftSoilData::UsesFlyAshLayer(int i, float) {
  if (!m_bFlyAsh || IsDam()) return 0;
  if (IsSimpleSubgrade()) return i == 0 ? 1 : 0;  // the fill below the pavement
  return IsComplexSubgrade() ? 1 : 0;
}

int CSoftSoilData::UsesFoamSoilLayer(int i, float) {
  return m_bFoamSoil && !IsDam() && i != m_nEmbLayerCount - 1 ? 1 : 0;
}

void CSoftSoilData::FillLayerProperties(int i, float x, SoilLayerRec* rec, CFenbedTuCeng* layer) {
  if (!rec || !layer) return;
  if (UsesFlyAshLayer(i, x)) {
    rec->fGama = m_fFlyAshGamma;
    rec->fGamaF = m_fFlyAshGamma - kWaterWeight;
    rec->fC = rec->fC1 = m_fFlyAshC;
    rec->fFai = rec->fFai1 = m_fFlyAshPhi;
  } else if (UsesFoamSoilLayer(i, x)) {
    rec->fGama = m_FoamLayer.m_fGama;
    rec->fGamaF = m_FoamLayer.m_fGama1 - kWaterWeight;
    rec->fC = m_FoamLayer.m_fC;
    rec->fFai = m_FoamLayer.m_fFai;
    rec->fC1 = m_FoamLayer.m_fC1;
    rec->fFai1 = m_FoamLayer.m_fFai1;
  } else {
    const CFenbedTuCengSample& s = layer->m_Sample;
    rec->fGama = s.m_fGama;
    rec->fGamaF = s.m_fGama1 - kWaterWeight;
    rec->fC = s.m_fC;
    rec->fFai = s.m_fFai;
    rec->fC1 = s.m_fC1;
    rec->fFai1 = s.m_fFai1;
  }
}

void CSoftSoilData::GetLayerPropertiesAt(int i, float x, SoilPropertyRec* out, CFenbedTuCeng* layer) {
  if (!out || !layer) return;
  SoilLayerRec r;
  FillLayerProperties(i, x, &r, layer);
  out->m_fGama = r.fGama;
  out->m_fGama1 = r.fGamaF + kWaterWeight;
  out->m_fC = r.fC;
  out->m_fFai = r.fFai;
  out->m_fC1 = r.fC1;
  out->m_fFai1 = r.fFai1;
}

float CSoftSoilData::SelfWeightStressAt(float x, float z) {
  CSoilColumn column;
  GroundColumnFacts facts;
  ComposeGroundColumnAt(x, &column, facts);
  return column.SelfWeightStressAt(-z, 1);
}

// Total stress without the treated layer; below the water the saturated
// weight counts unless the soil under z drains.
float CSoftSoilData::TotalSelfWeightStressAt(float x, float z) {
  CSoilColumn column;
  GroundColumnFacts facts;
  ComposeGroundColumnAt(x, &column, facts, 0);
  const int j = column.LayerIndexAt(-z - 0.000001f);
  int saturated = m_bBaseDrains ? 0 : 1;
  if (j >= 0 && j + 1 < column.m_nCount) saturated = column[j + 1].bNotDrain;
  return column.SelfWeightStressAt(-z, saturated);
}

// The effective stress without the treated layer: below the water the soil
// weighs its buoyant weight, whatever drains, since the water carries itself.
float CSoftSoilData::EffectiveSelfWeightStressAt(float x, float z) {
  CSoilColumn column;
  GroundColumnFacts facts;
  ComposeGroundColumnAt(x, &column, facts, 0);
  return column.SelfWeightStressAt(-z, 0);
}

float CSoftSoilData::FillLoadAtHeight(float h) {
  CSoftSoilData* copy = MakeCalcCopy();
  if (!copy) return 0;
  CSoilColumn column;
  copy->BuildFillColumnAt(copy->BaseWidth() / 2, &column);
  const float q = column.SelfWeightStressAt(-h, 1);
  delete copy;
  return q;
}

// Vertical stress of the embankment on the ground surface at x, kPa.
int CSoftSoilData::VerticalStressAt(float& out, float x) {
  TreatmentZoneRec* zone = FindZoneAt(x);
  float v = 0;
  if (!HasRigidPileCaps(zone)) {
    v = ComputeAdditionalStress(this, 0, x);
  } else if (!IsWidening()) {
    float x1 = 0, x2 = 0, h = 0;
    GetTreatmentExtent(x1, x2, h);
    if (x >= x1 - kSame && x <= x2 + kSame) StressDiagramArea(this, v);
  } else {
    float a = 0, b = 0, h = 0;
    GetZoneExtent(zone, a, b, h);
    v = StripLoadStress(this, zone, a, b, 0, x);
  }
  if (v < kSame) v = 0;
  out = v;
  return 1;
}
