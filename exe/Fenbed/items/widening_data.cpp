// Construction, copies and the small queries of the widening item.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "items/WideningData.h"

namespace {

void SetFillLayer(CFenbedTuCeng& layer, float thick, float gama, float gama1, float c, float fai) {
  layer.m_fThick = thick;
  layer.m_Sample.m_fGama = gama;
  layer.m_Sample.m_fGama1 = gama1;
  layer.m_Sample.m_fC = c;
  layer.m_Sample.m_fFai = fai;
}

void SetRegion(DamRegionRec& r, std::initializer_list<int> nodes, float gama, float c, float fai) {
  r.m_nNodes = 0;
  for (int n : nodes) r.m_aNodes[r.m_nNodes++] = n;
  r.m_fGama = gama;
  r.m_fC = c;
  r.m_fFai = fai;
}

// What both embankments share of the defaults: one slope segment a side and
// the two fill layers.
void SetCommonDefaults(CComplexDamData& e) {
  e.m_nItemType = kItemWidening;
  e.m_nLeftSlopeCount = 1;
  e.m_aLeftSlope[0].dx = 16.0f;
  e.m_aLeftSlope[0].dy = 18.7f;
  e.m_nRightSlopeCount = 1;
  e.m_aRightSlope[0].dx = 16.0f;
  e.m_aRightSlope[0].dy = 18.7f;
  e.m_nEmbLayerCount = 2;
  SetFillLayer(e.m_aEmbLayers[0], 18.0f, 18.0f, 20.0f, 17.0f, 30.0f);
  SetFillLayer(e.m_aEmbLayers[1], 0.7f, 22.0f, 23.0f, 17.0f, 30.0f);
  e.m_nSurchargeCount = 0;
  e.m_nSurfNodeCount = 0;
}

float SlopeRise(const DamSlopeSegment* seg, int count) {
  float s = 0;
  for (int i = 0; i < std::clamp(count, 0, kMaxSlopeSegments); ++i) s += seg[i].dy;
  return s;
}

}  // namespace

CWideningData::CWideningData() {
  m_nItemType = kItemWidening;
  m_nOutlineMode = 0;
  m_fLeftOffset = 0;
  m_nSlideDir = 1;
  m_nSettleOption = 1;

  // Old embankment (the item's own data).
  SetCommonDefaults(*this);
  m_fTopWidth = 20.0f;
  m_fLeftWaterLevel = 14.0f;
  m_fRightWaterLevel = 8.0f;
  m_fFillMonths = 2.0f;
  m_nStageCount = 2;
  m_fStageTime[0][0] = 0.0f;
  m_fStageTime[0][1] = 6.0f;
  m_fStageFill[0] = 16.0f;
  m_fStageTime[1][0] = 10.0f;
  m_fStageTime[1][1] = 14.0f;
  m_fStageFill[1] = 18.7f;
  m_aSurcharges[0].m_fOffset = 4.0f;
  m_aSurcharges[0].m_fWidth = 12.0f;
  m_aSurcharges[0].m_fValue = 80.0f;
  m_nNodeCount = 4;
  const float nodes[4][2] = {{35.0f, 2.0f}, {55.0f, 2.0f}, {39.0f, 18.7f}, {45.0f, 18.7f}};
  for (int i = 0; i < 4; ++i) {
    m_aNodes[i].m_fX = nodes[i][0];
    m_aNodes[i].m_fY = nodes[i][1];
  }
  m_nRegionCount = 3;
  SetRegion(m_aRegions[0], {0, -7, -6, 1, 3, -3, -2, -1}, 18.0f, 10.0f, 30.0f);
  SetRegion(m_aRegions[1], {1, 2, 4, 3}, 18.0f, 10.0f, 30.0f);
  SetRegion(m_aRegions[2], {2, -5, -4, 4}, 18.0f, 10.0f, 30.0f);
  m_fSliceWidth = 3.0f;
  m_fCentreStep = 3.0f;
  m_fRadiusStep = 3.0f;
  m_nStabOption1 = 0;
  m_fStabTol = 0.01f;
  m_nBoreholeCount = 5;
  const float boreholes[5] = {-10.0f, 10.0f, 30.0f, 50.0f, 70.0f};
  std::copy(boreholes, boreholes + 5, m_fBoreholeX);

  // New embankment.
  CComplexDamData& e = m_NewEmbankment;
  SetCommonDefaults(e);
  e.m_fEmbHeight = 18.7f;
  e.m_fTopWidth = 45.0f;
  e.m_nStageCount = 2;
  for (int i = 0; i < kMaxStages; ++i) {
    e.m_fStageTime[i][0] = 120.0f;
    e.m_fStageTime[i][1] = 126.0f;
    e.m_fStageFill[i] = 5.0f;
    e.m_nStageStability[i] = 1;
  }
  e.m_fStageTime[0][0] = 74.0f;
  e.m_fStageTime[0][1] = 80.0f;
  e.m_fStageFill[0] = 16.0f;
  e.m_fStageTime[1][0] = 90.0f;
  e.m_fStageTime[1][1] = 94.0f;
  e.m_fStageFill[1] = 18.7f;
  e.m_nRefPeriod = 180;
  e.m_aSurcharges[0].m_fOffset = 4.0f;
  e.m_aSurcharges[0].m_fWidth = 38.0f;
  e.m_aSurcharges[0].m_fValue = 80.0f;
  e.m_nNodeCount = 0;
  e.m_nRegionCount = 1;
  SetRegion(e.m_aRegions[0], {-5, -4, -8, -9}, 18.0f, 15.0f, 35.0f);
  e.m_fDrainStartX = e.m_fGranularStartX = e.m_fCementStartX = 66.0f;
  e.m_aDrainZones[0].m_fWidth = e.m_aGranularZones[0].m_fWidth = e.m_aCementZones[0].m_fWidth = 20.0f;
  e.m_nDrainZones = 1;
  // The zones of the new embankment say so (the zone lists of both
  // embankments are joined for the calculation).
  for (int i = 0; i < kMaxTreatmentZones; ++i) {
    e.m_aDrainZones[i].m_nReserved = 1;
    e.m_aGranularZones[i].m_nReserved = 1;
    e.m_aCementZones[i].m_nReserved = 1;
    e.m_aRigidZones[i].m_nReserved = 1;
  }

  // Ground line: one level segment; the records behind it are ready for the
  // table to offer them.
  m_nGroundSegs = 1;
  m_GroundLine[0].dx = 50.0f;
  m_GroundLine[0].dy = 0.0f;
  m_GroundLine[1].dx = 25.0f;
  m_GroundLine[1].dy = -1.5f;
  for (int i = 2; i < kMaxGroundSegments; ++i) m_GroundLine[i].dy = -5.0f;
  for (int i = 0; i < kMaxGroundSegments; ++i)
    m_GroundLine[i].angle = SegmentAngleDegrees(m_GroundLine[i].dx, -m_GroundLine[i].dy);

  m_GapZone.m_nKind = 0;
  m_GapZone.m_fLength = 0;
  m_GapZone.m_fWidth = 0;

  for (int i = 0; i < kMaxRegionSchedule; ++i) {
    m_fOldRegionStart[i] = 0.0f;
    m_fOldRegionEnd[i] = 10.0f;
    m_fNewRegionStart[i] = 130.0f;
    m_fNewRegionEnd[i] = 140.0f;
  }
}

CWideningData::~CWideningData() = default;

CSoftSoilData* CWideningData::MakeCalcCopy() {
  // Copied as it is built: a default item first would set up every default
  // only for the copy to overwrite it (a calculation copies items hundreds of times).
  return new CWideningData(*this);
}

CSoftSoilData* CWideningData::ActiveItem() {
  if (m_nBuildForm == 0 && m_nOutlineMode == 1) return &m_NewEmbankment;
  return this;
}

int CWideningData::TreatmentMode() {
  auto kinds = [](const CSoftSoilData& e, int& granular, int& cement, int& rigid) {
    granular = e.m_bGranular ? 1 : 0;
    cement = e.m_bCementSoil ? 1 : 0;
    rigid = e.m_bRigidPiles ? 1 : 0;
  };
  int g0, c0, r0, g1, c1, r1;
  kinds(*this, g0, c0, r0);
  kinds(m_NewEmbankment, g1, c1, r1);
  const int any0 = g0 || c0 || r0, any1 = g1 || c1 || r1;
  if (!any0 && !any1) return 0;
  if (r0 || r1) return 2;
  const int kinds0 = g0 + c0, kinds1 = g1 + c1;
  if (kinds0 > 1 || kinds1 > 1) return 2;
  if (!any0 || !any1) return 1;
  return (g0 == g1 && c0 == c1) ? 1 : 2;
}

void CWideningData::CopyGroundProfile(CSoftSoilData* dst, const CSoftSoilData* src) {
  if (!dst || !src || dst == src) return;
  dst->m_nGroundLayerCount = src->m_nGroundLayerCount;
  dst->m_nGroundLayerCount2 = src->m_nGroundLayerCount2;
  dst->m_nBoreholeCount = src->m_nBoreholeCount;
  std::copy(src->m_fBoreholeX, src->m_fBoreholeX + kMaxBoreholes, dst->m_fBoreholeX);
  const int n = std::clamp(src->m_nGroundLayerCount, 0, kMaxSoilLayers);
  for (int k = 0; k < n; ++k) {
    const CFenbedTuCeng& s = src->m_aGroundLayers[k];
    CFenbedTuCeng& d = dst->m_aGroundLayers[k];
    d.m_fThick = s.m_fThick;
    std::copy(s.m_fBoreThick, s.m_fBoreThick + kMaxBoreholes, d.m_fBoreThick);
    // The five values a soil profile carries for the single-pile tools: unit
    // weight, cohesion, consolidated quick-shear friction angle, bearing
    // capacity and its depth-correction coefficient.
    d.m_Sample.m_fGama = s.m_Sample.m_fGama;
    d.m_Sample.m_fC = s.m_Sample.m_fC;
    d.m_Sample.m_fFai_g = s.m_Sample.m_fFai_g;
    d.m_Sample.m_fFa_CZL = s.m_Sample.m_fFa_CZL;
    d.m_Sample.m_fk2_CZL = s.m_Sample.m_fk2_CZL;
  }
}

float CWideningData::BaseWidth() {
  auto width = [](CComplexDamData& e) { return e.SlopeWidth() + e.SlopeWidthRight() + e.m_fTopWidth; };
  // The new embankment's own BaseWidth is the dam's (it is not a widening item).
  const float oldW = width(*this), newW = width(m_NewEmbankment);
  switch (m_nOutlineMode) {
    case 0: return oldW;
    case 1:
    case 2: return newW;
    default: return std::max(oldW, newW);
  }
}

float CWideningData::CentreLineX() {
  const float w = m_NewEmbankment.SlopeWidth() + m_NewEmbankment.SlopeWidthRight() + m_NewEmbankment.m_fTopWidth;
  return m_fNewStartX + w / 2;
}

int CWideningData::SurfaceNodeCount() {
  return m_nOutlineMode == 1 ? std::clamp(m_NewEmbankment.m_nSurfNodeCount, 0, kMaxSurfaceNodes)
                             : std::clamp(m_nSurfNodeCount, 0, kMaxSurfaceNodes);
}

float CWideningData::GroundLineLength() const {
  float s = 0;
  for (int i = 0; i < std::clamp(m_nGroundSegs, 0, kMaxGroundSegments); ++i) s += m_GroundLine[i].dx;
  return s;
}

float CWideningData::GroundLineRise() const {
  float s = 0;
  for (int i = 0; i < std::clamp(m_nGroundSegs, 0, kMaxGroundSegments); ++i) s -= m_GroundLine[i].dy;
  return s;
}

float CWideningData::LeftRiseSum() const {
  const CComplexDamData& e = m_nOutlineMode == 1 ? m_NewEmbankment : *this;
  return SlopeRise(e.m_aLeftSlope, e.m_nLeftSlopeCount);
}

float CWideningData::RightRiseSum() const { return SlopeRise(m_aRightSlope, m_nRightSlopeCount); }
