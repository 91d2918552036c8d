// The item file of the soft-soil item ("*.ZQ", "&ZQ_%04d.DAT").
//
// Older files are read by the versions inside the file, not by the tag: the
// section version s (last value of the first line), the drain version p (eighth
// value of the drain line), each sample's own version and the markers that end
// the settlement lines. This writer always produces the newest of each.
#include <cstring>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "items/softsoil_lines.h"
#include "mfc/msgbox.h"

using softsoil_file::kLineSize;
using softsoil_file::NextLine;
using softsoil_file::ReadRow;

namespace {

constexpr const char* kTag = "Fenbed_V40";
constexpr const char* kAcceptedTags[] = {"Fenbed_V10", "Fenbed_V20", "Fenbed_V30", "Fenbed_V40"};
constexpr int kSectionVersion = 6;
constexpr int kDrainVersion = 6;
// An EPS stack of more layers than this is no stack this program builds.
constexpr int kMaxEpsStrips = 1000;

int Cap(int& count, int capacity) {
  if (count < 0) count = 0;
  if (count > capacity) count = capacity;
  return count;
}

// Reads one line into buf; the enclosing reader returns 0 at the end of the stream.
#define NEXT_LINE(fp, buf) \
  if (!NextLine(fp, buf)) return 0

}  // namespace

int CSoftSoilData::IsAcceptedTag(const char* line) {
  if (!line) return 0;
  for (const char* tag : kAcceptedTags)
    if (std::strstr(line, tag)) return 1;
  return 0;
}

int CSoftSoilData::LoadFile(const char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  char line[kLineSize];
  const bool tagged = fgets_skip_comment(line, kLineSize, fp, nullptr) && IsAcceptedTag(line);
  // The sections go into a copy first, so a foreign, cut or damaged file
  // leaves this item as it was.
  CSoftSoilData read(*this);
  const bool ok = tagged && read.ReadSections(fp) && read.CJsBaseData::LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    AfxMessageBox("文件内容错误 !", MB_OK);
    return 0;
  }
  *this = read;
  SetFileName_(path);
  return 1;
}

int CSoftSoilData::SaveFile(const char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  WriteSections(fp);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // The file is put in place only when every write succeeded.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CSoftSoilData::SetResultFiles(const char* baseName) {
  const CString base = baseName ? baseName : "";
  const CString rtf = base + "_ZQ.RTF";
  ClearResults();
  SetFileName(base);
  auto add = [&](const char* title, const char* suffix) { AddResult(title, base + suffix + ".DXF", rtf); };
  if (m_nConsolPlotMode == 1 || m_nConsolPlotMode == 2) {
    add("计算简图", "_ZQ_JT");
    add("地基土超静水压力变化图", "_CJ1_JT");
    add(m_nConsolPlotMode == 1 ? "地基土竖向固结度变化图" : "地基土沉降完成度变化图", "_CJ2_JT");
    return 1;
  }
  add("计算简图", "_ZQ_JT");
  add("給定时间地基各点固结度", "_CJ1_JT");
  if (m_bVacuum) add("真空预压结束时盆形沉降简图", "_CJ9_JT");
  add(m_nPostRefStart == 0 ? "路面施工开始时盆形沉降图" : "路面竣工时盆形沉降简图", "_CJ2_JT");
  add("工后基准期结束时盆形沉降简图", "_CJ5_JT");
  add("工后基准期残余沉降量盆形曲线", "_CJ7_JT");
  add("最终沉降量盆形曲线", "_CJ8_JT");
  const int n = m_nStageCount < 0 ? 0 : m_nStageCount > kMaxStages ? kMaxStages : m_nStageCount;
  CString title, suffix;
  for (int i = 1; i <= n; ++i) {
    title.Format("第%d级荷载稳定图", i);
    suffix.Format("_ZQ_WD_%d", i);
    add(title, suffix);
  }
  bool stabilitySurcharge = false;
  for (int i = 0; i < m_nSurchargeCount && i < kMaxSurcharges; ++i)
    if (m_aSurcharges[i].m_bStability) stabilitySurcharge = true;
  if (stabilitySurcharge && m_bStabAtSurcharge) {
    suffix.Format("_ZQ_WD_%d", n + 3);
    add("施加超载时的稳定图", suffix);
  }
  add("填土--时间--沉降曲线", "_CJ3_JT");
  add("填土--时间--固结度曲线", "_CJ4_JT");
  return 1;
}

int CSoftSoilData::WriteSections(FILE* fp) {
  std::fprintf(fp, "%f,%f,%f,%d,%d,%d, %d\n", m_fEmbHeight, m_fTopWidth, m_fSlope, m_nCalcTarget, m_nConsolPlotMode,
               m_nSlideDir, kSectionVersion);
  std::fprintf(fp, "%d, %d\n", m_nSurchargeCount, m_nStageCorrection);
  for (int i = 0; i < Cap(m_nSurchargeCount, kMaxSurcharges); ++i) m_aSurcharges[i].Write(fp);
  std::fprintf(fp, "%d\n", m_nEmbLayerCount);
  for (int i = 0; i < Cap(m_nEmbLayerCount, kMaxSoilLayers); ++i) m_aEmbLayers[i].Write(fp);
  std::fprintf(fp, "%d,%d,%f\n", m_nGroundLayerCount, m_nGroundLayerCount, m_fWaterDepth);
  for (int i = 0; i < Cap(m_nGroundLayerCount, kMaxSoilLayers); ++i) m_aGroundLayers[i].Write(fp);
  std::fprintf(fp, "%d,%d\n", m_nRefPeriod, m_nStageCount);
  for (int i = 0; i < Cap(m_nStageCount, kMaxStages); ++i)
    std::fprintf(fp, "%f,%f,%f,%d\n", m_fStageTime[i][0], m_fStageTime[i][1], m_fStageFill[i], m_nStageStability[i]);
  std::fprintf(fp, "%d\n", m_bShallow);
  m_ShallowLayer.Write(fp);
  std::fprintf(fp, "%d,%f,%f,%f,%f\n", m_bCushion, m_fCushionThick, m_fCushionGamma, m_fCushionC, m_fCushionPhi);
  std::fprintf(fp, "%d,%f,%f,%f\n", m_bFlyAsh, m_fFlyAshGamma, m_fFlyAshC, m_fFlyAshPhi);
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f\n", m_bBerm, m_fBermHeight, m_fBermWidth, m_fBermSlope, m_fBermGamma, m_fBermC,
               m_fBermPhi);
  std::fprintf(fp, "%d,%d,%d,%f\n", m_bGeogrid, m_nGeogridMethod, m_nGeogridCount, m_fGridReserved);
  for (int i = 0; i < Cap(m_nGeogridCount, kMaxGeogrids); ++i)
    std::fprintf(fp, "%f,%f,%f,%d,%f,%f,%f\n", m_fGridLevel[i], m_fGridForce[i], m_fGridBond[i], m_nGridExtent[i],
                 m_fGridStart[i], m_fGridEnd[i], m_fGridWidth[i]);
  std::fprintf(fp, "%d,%d,%f,%f,%f,%f\n", m_bSurchargePreload, m_nPreloadStage, m_fPreloadQ, m_fPreloadWidth,
               m_fPreloadTime, m_fPreloadValue2);

  const DrainZoneRec& d0 = m_aDrainZones[0];
  std::fprintf(fp, "%d,%d,%f,%f,%f,%f,%f,%d,%f,%f,%f,%d,%f\n", m_bDrains, d0.m_nPattern, d0.m_fSpacing, d0.m_fLength,
               d0.m_fDiameter, m_fDrainStartX, d0.m_fWidth, kDrainVersion, d0.m_fDrainPerm, d0.m_fSmearRadius,
               d0.m_fSmearPerm, d0.m_nWellMode, d0.m_fRadialFactor);
  // Zone counts stay within 1..10 in the file, whatever the item holds.
  auto zones = [](int n) { return n < 1 ? 1 : n > kMaxTreatmentZones ? kMaxTreatmentZones : n; };
  const int nDrain = zones(m_nDrainZones), nGranular = zones(m_nGranularZones), nCement = zones(m_nCementZones),
            nRigid = zones(m_nRigidZones);
  std::fprintf(fp, "%d,%d,%d,%d\n", nDrain, nGranular, nCement, nRigid);
  for (int i = 1; i < nDrain; ++i) m_aDrainZones[i].Write(fp);

  const GranularZoneRec& g0 = m_aGranularZones[0];
  std::fprintf(fp, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_bGranular, g0.m_nPattern, g0.m_fSpacing,
               g0.m_fLength, g0.m_fStressRatio, g0.m_fDiameter, g0.m_fGamma, g0.m_fReserved1, g0.m_fPhi,
               g0.m_fDrainFactor, m_fGranularStartX, g0.m_fWidth, g0.m_fHeight, g0.m_fPileModulus);
  const CementSoilZoneRec& c0 = m_aCementZones[0];
  std::fprintf(fp, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_bCementSoil, c0.m_nPattern, c0.m_fSpacing,
               c0.m_fLength, c0.m_fStressRatio, c0.m_fDiameter, c0.m_fValue1, c0.m_fShearStrength, c0.m_fValue2,
               m_fCementStartX, c0.m_fWidth, c0.m_fHeight, c0.m_fPileModulus);
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%d,%d,%f,%d,%f\n", m_fGammaR, m_fBearingX, 0.0, m_fShallowSpread, g0.m_fFpk,
               c0.m_fRa, c0.m_fBeta, m_nBearingMode, m_nCompositeFormula, m_fH0, m_nBearingOption, m_fSoilRaise);
  std::fprintf(fp, "%d,1\n", m_bVacuum);
  m_Vacuum.Write(fp);
  const RigidPileZoneRec& r0 = m_aRigidZones[0];
  std::fprintf(fp, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%d,%f,%f\n", m_bRigidPiles, r0.m_nPattern,
               r0.m_fSpacing, r0.m_fLength, r0.m_fStressRatio, r0.m_fDiameter, r0.m_fWallThick, r0.m_fValue1,
               r0.m_fValue2, r0.m_fRa, m_fRigidStartX, r0.m_fValue4, r0.m_fBeta, m_bRigidCap, r0.m_fWidth,
               r0.m_fPileModulus, r0.m_nPileType, r0.m_fShearStrength, r0.m_fValue8);
  std::fprintf(fp, "%f,%f,%f,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fBearPara6, m_fBearPara8, m_fBearPara9,
               m_fBearPara10, m_nBearPara7, m_fBearPara11, m_fBearPara12, c0.m_fBodyStrength, r0.m_fValue5,
               r0.m_fValue3, r0.m_fSpreadAngle, m_fBearPara1, m_fBearPara2, m_fBearPara3, m_fBearPara4);
  for (int i = 1; i < nGranular; ++i) m_aGranularZones[i].Write(fp);
  for (int i = 1; i < nCement; ++i) m_aCementZones[i].WriteShort(fp);
  for (int i = 1; i < nRigid; ++i) m_aRigidZones[i].WriteShort(fp);

  std::fprintf(fp, "%d,%d,%d,%d,%f,%f,%d,%d,%f,%f,%d,%d,%d,%d,%d\n", m_nStabMethod, m_bQuake, m_nQuakeIntensity,
               m_nStabReserved1, m_fStabReserved2[0], m_fStabReserved2[1], m_bBaseDrains, m_nConsolMethod,
               m_fQuakeFactor, m_fQuakeImportance, m_nComplexReserved, m_bRaiseForSettlement, m_nSurchargeStress,
               m_nLoadIncrement, m_nDrainEffect);
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f\n", m_nStabTarget, m_fCentreX, m_fCentreY, m_fRadius, m_fMinX, m_fMinY,
               m_fMaxX, m_fMaxY);
  std::fprintf(fp, "%f,%f,%f,%f,%f,%d,%f,%d\n", m_fMinRadius, m_fMaxRadius, m_fSliceWidth, m_fCentreStep,
               m_fRadiusStep, m_nStabOption1, m_fStabTol, m_bCohesionGain);
  m_bSharedPressures = 0;
  std::fprintf(fp, "%f,%f,%f,%d,%f,%d,%d,1,%d,%d\n", m_fSettleFactor, m_fSliceThick, m_fSettleOutX, m_nSettleMethod,
               m_fStressRatio, m_bSharedPressures, m_nSharedPressureCount, m_bCcColumn, m_nSettleOption);
  std::fprintf(fp, "%d,%d,%d,%f,%d,%f,%f\n", m_bSecondary, m_nBasePressure, m_nTreatedZoneMethod, m_fPileModulus,
               m_nImmediateMethod, m_fImmediatePoisson, m_fImmediateE);
  std::fprintf(fp, "%f,%f,%d,%f,%f,%f,%f,1\n", m_fConsolOutX, m_fConsolOutDepth, m_bConsolMap, m_fConsolMapTime,
               m_fConsolMapStep, m_fConsolMapWidth, m_fConsolMapDepth);
  std::fprintf(fp, "%f,%f,%d,%d,%d,2\n", m_fSurchargeInterval, m_fStabReserved1, m_bStabAtSurcharge, m_bToTotalStress,
               m_bToPhi0);
  std::fprintf(fp, "%f,%f,%f,%f,%f,2\n", m_fQuakeAh[0], m_fQuakeAh[1], m_fQuakeAh[2], m_fQuakeAh[3], m_fQuakeAh[4]);
  std::fprintf(fp, "%d,%f,%f,%d,1\n", m_nDepthFactorMode, m_fDepthFactorEnd, m_fDepthFactorTop, m_nStrengthFormula);
  std::fprintf(fp, "%d,%f,%d,%d\n", m_nPostRefStart, m_fPostReserved, m_nPostReserved, m_bLastStageRaise);

  std::fprintf(fp, "%d, %f, %d, %f, %f, %f, %f, %f, %f, %f, %f, %d, %d, %d, %d\n", m_bEps, m_fEpsStrength,
               m_nSlabInterval, m_fEpsValue1, m_fEpsValue2, m_fEpsValue3, m_fWheelLoad, m_fWheelAngle, m_fImpact,
               m_fFriction, m_fLateralForce, m_aLoads.GetSize(), m_nEpsBlockLayers, m_aLoads2.GetSize(),
               m_bStabConsolidation);
  for (const SoilPropertyRec& r : m_aEpsLayers) r.Write(fp);
  for (int i = 0; i < m_aLoads.GetSize(); ++i) m_aLoads[i].Write(fp);
  for (int i = 0; i < m_aLoads2.GetSize(); ++i) m_aLoads2[i].Write(fp);
  std::fprintf(fp, "%d\n", m_bFoamSoil);
  m_FoamLayer.Write(fp);
  std::fprintf(fp, "%f,%f,%f\n", m_fMsTheta, m_fMsV, m_fMsY);
  for (int i = 1; i < nCement; ++i) m_aCementZones[i].Write(fp);
  for (int i = 1; i < nRigid; ++i) m_aRigidZones[i].Write(fp);
  return 1;
}

int CSoftSoilData::ReadSections(FILE* fp) {
  char line[kLineSize];

  // Line 1, surcharges, layers, stages.
  int s = 0;
  NEXT_LINE(fp, line);
  vsscanf(line, "%f,%f,%f,%d,%d,%d,%d", &m_fEmbHeight, &m_fTopWidth, &m_fSlope, &m_nCalcTarget, &m_nConsolPlotMode,
          &m_nSlideDir, &s);
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d", &m_nSurchargeCount, &m_nStageCorrection);
  for (int i = 0; i < Cap(m_nSurchargeCount, kMaxSurcharges); ++i)
    if (!m_aSurcharges[i].Read(fp)) return 0;
  NEXT_LINE(fp, line);
  vsscanf(line, "%d", &m_nEmbLayerCount);
  for (int i = 0; i < Cap(m_nEmbLayerCount, kMaxSoilLayers); ++i)
    if (!m_aEmbLayers[i].Read(fp)) return 0;
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d,%f", &m_nGroundLayerCount, &m_nGroundLayerCount2, &m_fWaterDepth);
  for (int i = 0; i < Cap(m_nGroundLayerCount, kMaxSoilLayers); ++i)
    if (!m_aGroundLayers[i].Read(fp)) return 0;
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d", &m_nRefPeriod, &m_nStageCount);
  for (int i = 0; i < Cap(m_nStageCount, kMaxStages); ++i) {
    NEXT_LINE(fp, line);
    vsscanf(line, "%f,%f,%f,%d", &m_fStageTime[i][0], &m_fStageTime[i][1], &m_fStageFill[i], &m_nStageStability[i]);
  }

  // Shallow treatment, cushion, fly ash, berm, reinforcement, preload.
  NEXT_LINE(fp, line);
  vsscanf(line, "%d", &m_bShallow);
  if (!m_ShallowLayer.Read(fp)) return 0;
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%f,%f,%f,%f", &m_bCushion, &m_fCushionThick, &m_fCushionGamma, &m_fCushionC, &m_fCushionPhi);
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%f,%f,%f", &m_bFlyAsh, &m_fFlyAshGamma, &m_fFlyAshC, &m_fFlyAshPhi);
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f", &m_bBerm, &m_fBermHeight, &m_fBermWidth, &m_fBermSlope, &m_fBermGamma,
          &m_fBermC, &m_fBermPhi);
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d,%d,%f", &m_bGeogrid, &m_nGeogridMethod, &m_nGeogridCount, &m_fGridReserved);
  for (int i = 0; i < Cap(m_nGeogridCount, kMaxGeogrids); ++i) {
    NEXT_LINE(fp, line);
    vsscanf(line, "%f,%f,%f,%d,%f,%f,%f", &m_fGridLevel[i], &m_fGridForce[i], &m_fGridBond[i], &m_nGridExtent[i],
            &m_fGridStart[i], &m_fGridEnd[i], &m_fGridWidth[i]);
  }
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d,%f,%f,%f,%f", &m_bSurchargePreload, &m_nPreloadStage, &m_fPreloadQ, &m_fPreloadWidth,
          &m_fPreloadTime, &m_fPreloadValue2);

  // Drains and the zone counts.
  DrainZoneRec& d0 = m_aDrainZones[0];
  int p = 0;
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d,%f,%f,%f,%f,%f,%d,%f,%f,%f,%d,%f", &m_bDrains, &d0.m_nPattern, &d0.m_fSpacing, &d0.m_fLength,
          &d0.m_fDiameter, &m_fDrainStartX, &d0.m_fWidth, &p, &d0.m_fDrainPerm, &d0.m_fSmearRadius, &d0.m_fSmearPerm,
          &d0.m_nWellMode, &d0.m_fRadialFactor);
  if (p < 6) {  // cm/s then
    d0.m_fDrainPerm *= 10000.0f;
    d0.m_fSmearPerm *= 10000.0f;
  }
  if (p > 1) {
    NEXT_LINE(fp, line);
    vsscanf(line, "%d,%d,%d,%d", &m_nDrainZones, &m_nGranularZones, &m_nCementZones, &m_nRigidZones);
    for (int* n : {&m_nDrainZones, &m_nGranularZones, &m_nCementZones, &m_nRigidZones}) {
      if (*n < 1) *n = 1;
      // No item holds more zones; such a count is a damaged file.
      if (*n > kMaxTreatmentZones) return 0;
    }
    for (int i = 1; i < m_nDrainZones; ++i) {
      NEXT_LINE(fp, line);
      m_aDrainZones[i].Read(line);
    }
  }
  if (d0.m_fRadialFactor < 0.001f) d0.m_fRadialFactor = 0.8f;

  // Granular and cement-soil piles, bearing, vacuum, rigid piles.
  GranularZoneRec& g0 = m_aGranularZones[0];
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_bGranular, &g0.m_nPattern, &g0.m_fSpacing,
          &g0.m_fLength, &g0.m_fStressRatio, &g0.m_fDiameter, &g0.m_fGamma, &g0.m_fReserved1, &g0.m_fPhi,
          &g0.m_fDrainFactor, &m_fGranularStartX, &g0.m_fWidth, &g0.m_fHeight, &g0.m_fPileModulus);
  CementSoilZoneRec& c0 = m_aCementZones[0];
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_bCementSoil, &c0.m_nPattern, &c0.m_fSpacing,
          &c0.m_fLength, &c0.m_fStressRatio, &c0.m_fDiameter, &c0.m_fValue1, &c0.m_fShearStrength, &c0.m_fValue2,
          &m_fCementStartX, &c0.m_fWidth, &c0.m_fHeight, &c0.m_fPileModulus);
  m_bVacuum = 0;
  m_bRigidPiles = 0;
  RigidPileZoneRec& r0 = m_aRigidZones[0];
  if (p < 3) {
    m_fGridReserved = 100.0f;
    m_fGammaR = 1.0f;
    m_fBearingX = 0;
    m_fShallowSpread = 20.0f;
    g0.m_fFpk = 500.0f;
    c0.m_fRa = 500.0f;
    c0.m_fBeta = 1.0f;
    c0.m_fBodyStrength = 2000.0f;
    m_fSoilRaise = 1.0f;
    d0.m_fDrainPerm = 0.1f;
    d0.m_fSmearRadius = 1.0f;
    d0.m_fSmearPerm = 0.01f;
    m_nBearingOption = 0;
  } else {
    NEXT_LINE(fp, line);
    vsscanf(line, "%f,%f,%*f,%f,%f,%f,%f,%d,%d,%f,%d,%f", &m_fGammaR, &m_fBearingX, &m_fShallowSpread, &g0.m_fFpk,
            &c0.m_fRa, &c0.m_fBeta, &m_nBearingMode, &m_nCompositeFormula, &m_fH0, &m_nBearingOption, &m_fSoilRaise);
    if (p == 3 || p == 4) {
      for (int i = 0; i < kLayerTableSize; ++i) {
        NEXT_LINE(fp, line);
        vsscanf(line, "%f,%f", &m_fLayerRaise[i], &m_fLayerSpread[i]);
      }
    }
    int vacuumLines = 0;
    NEXT_LINE(fp, line);
    vsscanf(line, "%d,%d", &m_bVacuum, &vacuumLines);
    if (vacuumLines > 0) {
      NEXT_LINE(fp, line);
      m_Vacuum.Read(line);
    }
    NEXT_LINE(fp, line);
    vsscanf(line, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%d,%f,%f", &m_bRigidPiles, &r0.m_nPattern,
            &r0.m_fSpacing, &r0.m_fLength, &r0.m_fStressRatio, &r0.m_fDiameter, &r0.m_fWallThick, &r0.m_fValue1,
            &r0.m_fValue2, &r0.m_fRa, &m_fRigidStartX, &r0.m_fValue4, &r0.m_fBeta, &m_bRigidCap, &r0.m_fWidth,
            &r0.m_fPileModulus, &r0.m_nPileType, &r0.m_fShearStrength, &r0.m_fValue8);
    if (p < 4) {
      r0.m_fWidth = 30.0f;
      r0.m_fPileModulus = 1000.0f;
    }
    NEXT_LINE(fp, line);
    vsscanf(line, "%f,%f,%f,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fBearPara6, &m_fBearPara8, &m_fBearPara9,
            &m_fBearPara10, &m_nBearPara7, &m_fBearPara11, &m_fBearPara12, &c0.m_fBodyStrength, &r0.m_fValue5,
            &r0.m_fValue3, &r0.m_fSpreadAngle, &m_fBearPara1, &m_fBearPara2, &m_fBearPara3, &m_fBearPara4);
  }
  if (p > 3) {
    for (int i = 1; i < m_nGranularZones; ++i) {
      NEXT_LINE(fp, line);
      m_aGranularZones[i].Read(line);
    }
    for (int i = 1; i < m_nCementZones; ++i) {
      NEXT_LINE(fp, line);
      m_aCementZones[i].ReadShort(line);
    }
    for (int i = 1; i < m_nRigidZones; ++i) {
      NEXT_LINE(fp, line);
      m_aRigidZones[i].ReadShort(line);
    }
  }
  if (m_fGridReserved < 0.00001f) m_fGridReserved = 100.0f;

  // Stability lines.
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%d,%d,%d,%f,%f,%d,%d,%f,%f,%d,%d,%d,%d,%d", &m_nStabMethod, &m_bQuake, &m_nQuakeIntensity,
          &m_nStabReserved1, &m_fStabReserved2[0], &m_fStabReserved2[1], &m_bBaseDrains, &m_nConsolMethod,
          &m_fQuakeFactor, &m_fQuakeImportance, &m_nComplexReserved, &m_bRaiseForSettlement, &m_nSurchargeStress,
          &m_nLoadIncrement, &m_nDrainEffect);
  NEXT_LINE(fp, line);
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f", &m_nStabTarget, &m_fCentreX, &m_fCentreY, &m_fRadius, &m_fMinX, &m_fMinY,
          &m_fMaxX, &m_fMaxY);
  NEXT_LINE(fp, line);
  vsscanf(line, "%f,%f,%f,%f,%f,%d,%f,%d", &m_fMinRadius, &m_fMaxRadius, &m_fSliceWidth, &m_fCentreStep,
          &m_fRadiusStep, &m_nStabOption1, &m_fStabTol, &m_bCohesionGain);

  // Settlement lines and the chain of markers.
  int marker = 0;
  NEXT_LINE(fp, line);
  vsscanf(line, "%f,%f,%f,%d,%f,%d,%d,%d,%d,%d", &m_fSettleFactor, &m_fSliceThick, &m_fSettleOutX, &m_nSettleMethod,
          &m_fStressRatio, &m_bSharedPressures, &m_nSharedPressureCount, &marker, &m_bCcColumn, &m_nSettleOption);
  if (m_fStressRatio < 0.001f) m_fStressRatio = 15.0f;
  if (m_nSharedPressureCount == 0) m_nSharedPressureCount = 9;
  if (m_nSharedPressureCount < 2) m_nSharedPressureCount = 2;
  if (m_nSharedPressureCount > kMaxPressureSteps) m_nSharedPressureCount = kMaxPressureSteps;
  if (m_bSharedPressures) {
    NEXT_LINE(fp, line);
    ReadRow(line, m_fSharedPressure, 9);
    for (int i = 0; i < m_nGroundLayerCount; ++i)
      m_aGroundLayers[i].SetSamplePressures(m_nSharedPressureCount, m_fSharedPressure);
  }
  if (marker != 0) {
    NEXT_LINE(fp, line);
    vsscanf(line, "%d,%d,%d,%f,%d,%f,%f", &m_bSecondary, &m_nBasePressure, &m_nTreatedZoneMethod, &m_fPileModulus,
            &m_nImmediateMethod, &m_fImmediatePoisson, &m_fImmediateE);
    NEXT_LINE(fp, line);
    marker = 0;
    vsscanf(line, "%f,%f,%d,%f,%f,%f,%f,%d", &m_fConsolOutX, &m_fConsolOutDepth, &m_bConsolMap, &m_fConsolMapTime,
            &m_fConsolMapStep, &m_fConsolMapWidth, &m_fConsolMapDepth, &marker);
    // Each line of the chain says whether the next one follows; any other
    // marker ends the chain, whatever value it has.
    if (marker == 1) {
      NEXT_LINE(fp, line);
      marker = 0;
      vsscanf(line, "%f,%f,%d,%d,%d,%d", &m_fSurchargeInterval, &m_fStabReserved1, &m_bStabAtSurcharge,
              &m_bToTotalStress, &m_bToPhi0, &marker);
      if (marker == 2) {
        NEXT_LINE(fp, line);
        marker = 0;
        vsscanf(line, "%f,%f,%f,%f,%f,%d", &m_fQuakeAh[0], &m_fQuakeAh[1], &m_fQuakeAh[2], &m_fQuakeAh[3],
                &m_fQuakeAh[4], &marker);
        if (marker == 2) {
          NEXT_LINE(fp, line);
          marker = 0;
          vsscanf(line, "%d,%f,%f,%d,%d", &m_nDepthFactorMode, &m_fDepthFactorEnd, &m_fDepthFactorTop,
                  &m_nStrengthFormula, &marker);
          if (marker == 1) {
            NEXT_LINE(fp, line);
            vsscanf(line, "%d,%f,%d,%d", &m_nPostRefStart, &m_fPostReserved, &m_nPostReserved, &m_bLastStageRaise);
          }
        }
      }
    }
  }

  // Old coefficient tables held av in 1/kPa.
  if (p < 5 && m_nSettleMethod == 3) {
    for (int i = 0; i < m_nGroundLayerCount; ++i) {
      CFenbedTuCeng& layer = m_aGroundLayers[i];
      for (int j = 0; j < layer.m_Sample.m_nPressureNum && j < kPressureTableSize; ++j) {
        layer.m_aSamples[0].m_fav[j] *= 1000.0f;
        layer.m_Sample.m_fav[j] *= 1000.0f;
      }
    }
  }

  // Lightweight fill.
  if (s > 0) {
    int loads = m_aLoads.GetSize(), loads2 = m_aLoads2.GetSize();
    NEXT_LINE(fp, line);
    vsscanf(line, "%d,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d,%d", &m_bEps, &m_fEpsStrength, &m_nSlabInterval,
            &m_fEpsValue1, &m_fEpsValue2, &m_fEpsValue3, &m_fWheelLoad, &m_fWheelAngle, &m_fImpact, &m_fFriction,
            &m_fLateralForce, &loads, &m_nEpsBlockLayers, &loads2, &m_bStabConsolidation);
    if (s < 4) m_nEpsBlockLayers = 10;
    if (s < 5) loads2 = 0;
    if (s < 6) m_bStabConsolidation = 1;
    for (SoilPropertyRec& r : m_aEpsLayers)
      if (!r.Read(fp)) return 0;
    if (loads < 0 || loads > kMaxEpsStrips || loads2 < 0 || loads2 > kMaxEpsStrips) return 0;
    if (s > 2) {
      m_aLoads.SetSize(loads);
      for (int i = 0; i < loads; ++i)
        if (!m_aLoads[i].Read(fp)) return 0;
    }
    if (s > 4) {
      m_aLoads2.SetSize(loads2);
      for (int i = 0; i < loads2; ++i)
        if (!m_aLoads2[i].Read(fp)) return 0;
    }
    NEXT_LINE(fp, line);
    vsscanf(line, "%d", &m_bFoamSoil);
    if (!m_FoamLayer.Read(fp)) return 0;
  }
  if (s > 1) {
    NEXT_LINE(fp, line);
    vsscanf(line, "%f,%f,%f", &m_fMsTheta, &m_fMsV, &m_fMsY);
  }
  if (s > 3) {
    for (int i = 1; i < m_nCementZones; ++i) {
      NEXT_LINE(fp, line);
      m_aCementZones[i].Read(line);
    }
    for (int i = 1; i < m_nRigidZones; ++i) {
      NEXT_LINE(fp, line);
      m_aRigidZones[i].Read(line);
    }
  }
  return 1;
}
