// Construction, copying and the small queries of the soft-soil item.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>

#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "mfc/clock.h"

namespace {

// Ground layer thicknesses of a new item at boreholes 1 to 5 (layers 4 and 5
// come into use when the user raises the layer count).
constexpr float kDefaultGroundThick[5][kMaxBoreholes] = {
    {5.0f, 2.0f, 5.0f, 5.0f, 6.0f},
    {6.0f, 8.0f, 6.0f, 8.0f, 6.0f},
    {7.0f, 8.0f, 7.0f, 3.0f, 6.0f},
    {8.0f, 15.0f, 4.0f, 9.0f, 12.0f},
    {12.0f, 6.0f, 20.0f, 9.0f, 12.0f},
};

void SetEmbLayer(CFenbedTuCeng& layer, float thick, float gama, float gama1, float c, float fai) {
  layer.m_fThick = thick;
  layer.m_Sample.m_fGama = gama;
  layer.m_Sample.m_fGama1 = gama1;
  layer.m_Sample.m_fC = c;
  layer.m_Sample.m_fFai = fai;
}

void SetProperty(SoilPropertyRec& r, float thick, float gama, float gama1, float c, float fai) {
  r.m_fThick = thick;
  r.m_fGama = gama;
  r.m_fGama1 = gama1;
  r.m_fC = c;
  r.m_fFai = fai;
  r.m_fC1 = c;
  r.m_fFai1 = fai;
}

}  // namespace

int InsertSortedUnique(std::vector<float>& list, float value) {
  size_t at = list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    if (std::fabs(list[i] - value) < 0.00001f) return 0;
    if (at == list.size() && list[i] > value) at = i;
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), value);
  return 1;
}

int WriteCalcTime(FILE* fp) {
  static const char* const kWeekday[7] = {"日", "一", "二", "三", "四", "五", "六"};
  std::tm local = mfc::LocalNow();
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  fprintf_stored(fp, "计算时间： %s 星期%s\n", stamp, kWeekday[local.tm_wday % 7]);
  return 1;
}

CSoftSoilData::CSoftSoilData() {
  // Item state and calculation context.
  m_nItemType = kItemSimpleSubgrade;
  m_nRoadKind = 1;
  m_nOutlineMode = 0;
  m_nSlideDir = 0;
  m_fTreatedDepth = 0;
  m_bPreloadActive = 0;
  m_bStabConsolidation = 1;
  m_nCtxLayerCount = 0;
  m_nCtxPointCount = 0;
  m_pCtxPointX = nullptr;
  m_pCtxLayers = nullptr;
  m_fMakeUpSettlement = 0;
  m_fConsolRatio[0] = m_fConsolRatio[1] = 0;
  m_fMsTheta = 0.85f;
  m_fMsV = 0.05f;
  m_fMsY = 0;
  for (int i = 0; i < kWorkTableSize; ++i) m_fFillLevels[i] = m_fFillWeights[i] = m_fStageArea[i] = m_fStageLoad[i] = 0;
  m_nWorkCount = 0;
  m_bConsolSwitch = 0;
  m_nConsolTableCount = 2;
  std::memset(m_fConsolTable, 0, sizeof m_fConsolTable);
  m_nConsolPlotMode = 0;
  m_nCalcTarget = 0;

  // Geometry, surcharges, layers and stages.
  m_fEmbHeight = 18.7f;
  m_fTopWidth = 24.5f;
  m_fSlope = 1.5f;
  m_fLeftOffset = 0;
  m_nSurchargeCount = 0;
  m_nEmbLayerCount = 2;
  SetEmbLayer(m_aEmbLayers[0], 18.0f, 18.0f, 20.0f, 17.0f, 30.0f);
  SetEmbLayer(m_aEmbLayers[1], 0.7f, 22.0f, 23.0f, 17.0f, 30.0f);
  m_nBoreholeCount = 1;
  for (int b = 0; b < kMaxBoreholes; ++b) m_fBoreholeX[b] = 20.0f * static_cast<float>(b);
  m_nGroundLayerCount = 3;
  m_nGroundLayerCount2 = 3;
  m_fWaterDepth = 1.0f;
  // The layers' own thickness keeps its 2.0 m: a ground column replaces it by the first borehole's.
  for (int i = 0; i < 5; ++i)
    for (int b = 0; b < kMaxBoreholes; ++b) m_aGroundLayers[i].m_fBoreThick[b] = kDefaultGroundThick[i][b];
  m_nRefPeriod = 180;
  m_nStageCount = 2;
  for (int i = 0; i < kMaxStages; ++i) {
    m_fStageTime[i][0] = 0;
    m_fStageTime[i][1] = 6.0f;
    m_fStageFill[i] = 5.0f;
    m_nStageStability[i] = 1;
  }
  m_fStageTime[1][0] = 10.0f;
  m_fStageTime[1][1] = 14.0f;
  m_fStageFill[0] = 18.0f;
  m_fStageFill[1] = 0.7f;
  m_bLastStageRaise = 1;
  m_nPostRefEnd = 166;
  m_nPostRefStart = 1;
  m_fPostReserved = 0;
  m_nPostReserved = 1;

  // Bearing settings and ground treatment.
  m_nBearingOption = 0;
  m_fGammaR = 1.0f;
  m_fBearingX = 0;
  m_nBearingMode = 0;
  m_nCompositeFormula = 0;
  m_fH0 = 0;
  m_fSoilRaise = 1.0f;
  m_ShallowZone.m_nKind = kZoneShallow;
  m_bShallow = 0;
  m_fShallowSpread = 20.0f;
  m_bCushion = 0;
  m_fCushionThick = 3.0f;
  m_fCushionGamma = 20.0f;
  m_fCushionC = 0;
  m_fCushionPhi = 32.0f;
  m_bFlyAsh = 0;
  m_fFlyAshGamma = 15.0f;
  m_fFlyAshC = 10.0f;
  m_fFlyAshPhi = 28.0f;
  m_bBerm = 0;
  m_fBermHeight = 8.0f;
  m_fBermWidth = 10.0f;
  m_fBermSlope = 1.5f;
  m_fBermGamma = 19.0f;
  m_fBermC = 10.0f;
  m_fBermPhi = 30.0f;
  m_bGeogrid = 0;
  m_nGeogridMethod = 0;
  m_nGeogridCount = 1;
  for (int i = 0; i < kMaxGeogrids; ++i) {
    m_fGridLevel[i] = static_cast<float>(i);
    m_fGridForce[i] = 100.0f;
    m_fGridBond[i] = 20.0f;
    m_nGridExtent[i] = 0;
    m_fGridStart[i] = 5.0f;
    m_fGridEnd[i] = 30.0f;
    m_fGridWidth[i] = 30.0f;
  }
  m_fGridReserved = 100.0f;
  m_bSurchargePreload = 0;
  m_nPreloadStage = 1;
  m_fPreloadQ = 100.0f;
  m_fPreloadWidth = 20.0f;
  m_fPreloadTime = 3.0f;
  m_fPreloadValue2 = 12.0f;
  m_bDrains = 0;
  m_fDrainStartX = -5.0f;
  m_nDrainZones = 1;
  m_bGranular = 0;
  m_fGranularStartX = 0;
  m_nGranularZones = 1;
  m_bCementSoil = 0;
  m_fCementStartX = -5.0f;
  m_nCementZones = 1;
  m_bVacuum = 0;
  m_bRigidPiles = 0;
  m_fRigidStartX = 0;
  m_bRigidCap = 0;
  m_nRigidZones = 1;
  m_fBearPara1 = 1.0f;
  m_fBearPara2 = 0.8f;
  m_fBearPara3 = 2.0f;
  m_fBearPara4 = 1.6f;
  m_fBearPara5 = 0;
  m_fBearPara6 = 1.65f;
  m_nBearPara7 = 0;
  m_fBearPara8 = 0.785f;
  m_fBearPara9 = 1000.0f;
  m_fBearPara10 = 0.5f;
  m_fBearPara11 = 200.0f;
  m_fBearPara12 = 0.25f;
  for (int i = 0; i < kLayerTableSize; ++i) {
    m_fLayerSpread[i] = 15.0f;
    m_fLayerRaise[i] = 1.1f;
  }

  // Lightweight fill.
  m_bEps = 0;
  m_nEpsBlockLayers = 10;
  SetProperty(m_aEpsLayers[kEpsPavement], 0.7f, 24.0f, 24.0f, 500.0f, 50.0f);
  SetProperty(m_aEpsLayers[kEpsSubgradeBed], 0.25f, 18.0f, 25.0f, 17.0f, 30.0f);
  SetProperty(m_aEpsLayers[kEpsWrapSoil], 1.2f, 18.0f, 25.0f, 17.0f, 30.0f);
  SetProperty(m_aEpsLayers[kEpsSlab], 0.15f, 28.0f, 28.0f, 600.0f, 50.0f);
  SetProperty(m_aEpsLayers[kEpsBlock], 1.7f, 0.2f, 0.2f, 100.0f, 40.0f);
  SetProperty(m_aEpsLayers[kEpsCushion], 0.3f, 20.0f, 25.0f, 0, 30.0f);
  m_fEpsStrength = 110.0f;
  m_nSlabInterval = 4;
  m_fEpsValue1 = 1.5f;
  m_fEpsValue2 = 0.6f;
  m_fEpsValue3 = 0.2f;
  m_fWheelLoad = 100.0f;
  m_fWheelAngle = 45.0f;
  m_fImpact = 0.3f;
  m_fFriction = 0.5f;
  m_fLateralForce = 20.0f;
  m_bFoamSoil = 0;
  m_FoamLayer.m_fThick = 0.8f;
  m_FoamLayer.m_fGama = 6.0f;
  m_FoamLayer.m_fGama1 = 6.0f;
  m_FoamLayer.m_fC = 200.0f;
  m_FoamLayer.m_fFai = 40.0f;

  // Stability settings.
  m_nStabMethod = 3;
  m_bQuake = 0;
  m_nQuakeIntensity = 1;
  m_nStabReserved1 = 1;
  m_fSurchargeInterval = 1.0f;
  m_fStabReserved1 = 1.0f;
  m_bStabAtSurcharge = 0;
  m_bToTotalStress = 1;
  m_bToPhi0 = 1;
  m_nStrengthFormula = 1;
  m_bRaiseForSettlement = 1;
  m_fStabReserved2[0] = m_fStabReserved2[1] = 1.0f;
  m_bBaseDrains = 0;
  m_nConsolMethod = 0;
  m_fQuakeFactor = 0.25f;
  m_fQuakeImportance = 1.0f;
  const float ah[5] = {0.1f, 0.2f, 0.4f, 0.4f, 0.4f};
  for (int i = 0; i < 5; ++i) m_fQuakeAh[i] = ah[i];
  m_nDepthFactorMode = 0;
  m_fDepthFactorEnd = 2.0f;
  m_fDepthFactorTop = 1.0f;
  m_nComplexReserved = 0;
  m_nSurchargeStress = 0;
  m_nLoadIncrement = 0;
  m_nDrainEffect = 0;
  m_nStabTarget = 2;
  m_fCentreX = -2.0f;
  m_fCentreY = 20.0f;
  m_fRadius = 35.0f;
  m_fMinX = 0;
  m_fMinY = 10.0f;
  m_fMaxX = 8.0f;
  m_fMaxY = 16.0f;
  m_fMinRadius = 22.0f;
  m_fMaxRadius = 55.0f;
  m_fSliceWidth = 1.0f;
  m_fCentreStep = 1.0f;
  m_fRadiusStep = 0.5f;
  m_nStabOption1 = 0;
  m_fStabTol = 0.01f;
  m_bCohesionGain = 0;

  // Settlement settings.
  m_fSettleFactor = 1.2f;
  m_nSettleOption = 0;
  m_fSliceThick = 0.5f;
  m_fSettleOutX = 0;
  m_nSettleMethod = 0;
  m_fStressRatio = 15.0f;
  m_bCcColumn = 0;
  m_bSharedPressures = 0;
  m_nSharedPressureCount = 9;
  const float shared[9] = {0, 50, 100, 200, 300, 400, 600, 800, 1600};
  for (int i = 0; i < kPressureTableSize; ++i) m_fSharedPressure[i] = i < 9 ? shared[i] : 0;
  m_bSecondary = 0;
  m_nBasePressure = 0;
  m_nTreatedZoneMethod = 0;
  m_fPileModulus = 35.0f;
  m_nImmediateMethod = 0;
  m_fImmediatePoisson = 0.3f;
  m_fImmediateE = 4.0f;
  m_fConsolOutX = 0;
  m_fConsolOutDepth = 0;
  m_bConsolMap = 0;
  m_fConsolMapTime = 30.0f;
  m_fConsolMapStep = 2.0f;
  m_fConsolMapWidth = 1.5f;
  m_fConsolMapDepth = 1.0f;
  m_fAppliedBermOffset = 0;  // the berm offset of a new item: no berm
  m_nStageCorrection = 0;
  m_bRebuildLoads = 1;
  m_nSketchMode = 0;

  AddExcerpt("(一) 各级加荷的沉降计算", "最终地基总沉降");
  AddExcerpt("路面竣工时,距路基中线", "压缩模量当量值");
}

// Every member copies by value: the layers' sample lists and the EPS stacks
// element by element, the consolidation-context pointers as they are (they
// belong to the settlement calculation).
CSoftSoilData::CSoftSoilData(const CSoftSoilData& other) = default;
CSoftSoilData& CSoftSoilData::operator=(const CSoftSoilData& other) = default;
CSoftSoilData::~CSoftSoilData() = default;

CSoftSoilData* CSoftSoilData::MakeCalcCopy() {
  // Copied as it is built: a default item first would set up every default
  // only for the copy to overwrite it (a calculation copies items hundreds of times).
  return new CSoftSoilData(*this);
}

// The total-settlement method is stored in m_bSecondary (1: the formula with
// its secondary part); m_nConsolMethod is the consolidation-degree method and
// must not switch the settlement formula.
int CSoftSoilData::UsesFullLayerReport() const {
  return m_bSecondary == 0 || m_bVacuum || m_bRigidPiles || IsWidening();
}

int CSoftSoilData::HasRoadGeogrid() {
  return IsRoadItem() && (IsSimpleSubgrade() || IsComplexSubgrade()) && m_bGeogrid;
}

int CSoftSoilData::IsEpsRoad() { return IsRoadItem() && m_bEps; }

int CSoftSoilData::WideningCheckValues(float&, float&, int, int) { return 1; }

int CSoftSoilData::SetCalcContext(int pointCount, float* pointX, int layerCount, ConsolidationBlockRecord* records) {
  m_nCtxPointCount = pointCount;
  m_pCtxPointX = pointX;
  m_nCtxLayerCount = layerCount;
  m_pCtxLayers = records;
  return 1;
}

int CSoftSoilData::RaiseLevels(float dx) {
  m_fCentreX += dx;
  m_fDrainStartX += dx;
  m_fGranularStartX += dx;
  m_fCementStartX += dx;
  if (IsComplexSubgrade())
    for (int b = 0; b < kMaxBoreholes; ++b) m_fBoreholeX[b] += dx;
  return 1;
}

int CountActiveSurcharges(CSoftSoilData* item) {
  if (!item) return 0;
  int n = 0;
  for (int i = 0; i < item->m_nSurchargeCount && i < kMaxSurcharges; ++i)
    if (item->m_aSurcharges[i].m_bStability) ++n;
  return n;
}
