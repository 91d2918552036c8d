// Zone tables of the widening item's deep treatments in its input echo.
#include <algorithm>
#include <string>

#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "items/WideningEchoPiles.h"
#include "settlement/InputEcho.h"

namespace {

int ZoneRows(int count) { return std::clamp(count, 0, kMaxTreatmentZones); }

std::string Pattern(const TreatmentZoneRec& z) { return StoredField(z.m_nPattern == 1 ? "等边三角形" : "正方形", 5); }

// The last column: with the stress-ratio formula the capacity value takes no
// part in the bearing check, so it is shown as dashes.
void CapacityColumn(FILE* fp, bool stressRatioForm, float value) {
  if (stressRatioForm)
    fprintf_stored(fp, " ---\n");
  else
    fprintf_stored(fp, " %8.3f\n", double(value));
}

void GranularTable(const CSoftSoilData& e, bool ratio, FILE* fp) {
  fprintf_stored(fp, "    粒料桩分区数: %d\n", e.m_nGranularZones);
  fprintf_stored(fp, "    粒料桩布置起始坐标: %.3f(m)\n", double(e.m_fGranularStartX));
  fprintf_stored(fp, "    分区  布置  间距  长度  直径  布置宽度  重度  内摩擦角  桩土  排水体当量 压缩模量 fpk\n");
  fprintf_stored(fp, "    序号  形式  (m)   (m)   (m)     (m)   (kN/m^3) (°)    应力比  折减系数   (MPa)   (kPa)\n");
  for (int i = 0; i < ZoneRows(e.m_nGranularZones); ++i) {
    const GranularZoneRec& z = e.m_aGranularZones[i];
    fprintf_stored(fp, "    %5d  %s  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f", i + 1,
                   Pattern(z).c_str(), double(z.m_fSpacing), double(z.m_fLength), double(z.m_fDiameter),
                   double(z.m_fWidth), double(z.m_fGamma), double(z.m_fPhi), double(z.m_fStressRatio),
                   double(z.m_fDrainFactor), double(z.m_fPileModulus));
    CapacityColumn(fp, ratio, z.m_fFpk);
  }
}

void CementTable(const CSoftSoilData& e, bool ratio, FILE* fp) {
  fprintf_stored(fp, "    加固土桩分区数: %d\n", e.m_nCementZones);
  fprintf_stored(fp, "    加固土桩布置起始坐标: %.3f(m)\n", double(e.m_fCementStartX));
  fprintf_stored(fp, "    分区  布置  间距  长度  直径  布置宽度  抗剪强度  桩土   压缩模量  Ra\n");
  fprintf_stored(fp, "    序号  形式  (m)   (m)   (m)     (m)     (kPa)    应力比   (MPa)   (kN)\n");
  for (int i = 0; i < ZoneRows(e.m_nCementZones); ++i) {
    const CementSoilZoneRec& z = e.m_aCementZones[i];
    fprintf_stored(fp, "    %5d  %s  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f", i + 1, Pattern(z).c_str(),
                   double(z.m_fSpacing), double(z.m_fLength), double(z.m_fDiameter), double(z.m_fWidth),
                   double(z.m_fShearStrength), double(z.m_fStressRatio), double(z.m_fPileModulus));
    CapacityColumn(fp, ratio, z.m_fRa);
  }
}

void RigidTable(const CSoftSoilData& e, bool ratio, FILE* fp) {
  static const char* const kType[5] = {"PTC桩", "PHC桩", "预制砼方桩", "钻孔灌注桩", "PCC桩"};
  fprintf_stored(fp, "    刚性桩分区数: %d\n", e.m_nRigidZones);
  fprintf_stored(fp, "    刚性桩布置起始坐标: %.3f(m)\n", double(e.m_fRigidStartX));
  fprintf_stored(fp, "    分区  布置  桩类型  间距  长度  桩外径或  壁厚  桩帽宽  布置宽度  抗剪强度   桩土  压力扩散 压缩模量  Ra\n");
  fprintf_stored(fp, "    序号  形式           (m)   (m)   边长(m)  (mm)   度(m)    (m)       (kPa)   应力比  角(°)   (MPa)   (kN)\n");
  for (int i = 0; i < ZoneRows(e.m_nRigidZones); ++i) {
    const RigidPileZoneRec& z = e.m_aRigidZones[i];
    const int type = std::clamp(z.m_nPileType, 0, 4);
    // Square and bored piles are solid: they have no wall.
    const bool solid = type == kPileSquare || type == kPileBored;
    char wall[32];
    if (solid)
      snprintf(wall, sizeof wall, "%8s", "---");
    else
      snprintf(wall, sizeof wall, "%8.1f", double(z.m_fWallThick));
    fprintf_stored(fp, "    %5d  %s  %s  %8.3f  %8.3f  %8.3f  %s  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f", i + 1,
                   Pattern(z).c_str(), StoredField(kType[type], 10).c_str(), double(z.m_fSpacing),
                   double(z.m_fLength), double(z.m_fDiameter), wall, double(z.m_fValue8), double(z.m_fWidth),
                   double(z.m_fShearStrength), double(z.m_fStressRatio), double(z.m_fSpreadAngle),
                   double(z.m_fPileModulus));
    CapacityColumn(fp, ratio, z.m_fRa);
  }
}

void PipeTable(const CSoftSoilData& e, bool ratio, FILE* fp) {
  fprintf_stored(fp, "    管桩分区数: %d\n", e.m_nRigidZones);
  fprintf_stored(fp, "    管桩布置起始坐标: %.3f(m)\n", double(e.m_fRigidStartX));
  fprintf_stored(fp, "    分区  布置  间距  长度  管桩壁厚  直径  布置宽度   桩土  压力扩散 压缩模量  Ra\n");
  fprintf_stored(fp, "    序号  形式  (m)   (m)     (mm)     (m)    (m)     应力比  角(°)   (MPa)   (kN)\n");
  for (int i = 0; i < ZoneRows(e.m_nRigidZones); ++i) {
    const RigidPileZoneRec& z = e.m_aRigidZones[i];
    fprintf_stored(fp, "    %5d  %s  %8.3f  %8.3f  %8.1f  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f", i + 1, Pattern(z).c_str(),
                   double(z.m_fSpacing), double(z.m_fLength), double(z.m_fWallThick), double(z.m_fDiameter),
                   double(z.m_fWidth), double(z.m_fStressRatio), double(z.m_fSpreadAngle), double(z.m_fPileModulus));
    CapacityColumn(fp, ratio, z.m_fRa);
  }
}

}  // namespace

int EchoWideningDeepTreatment(const CSoftSoilData& e, bool roadItem, FILE* fp) {
  if (!fp || e.m_bShallow) return 1;
  const bool ratio = e.m_nCompositeFormula == 1;
  if (e.m_bDrains) {
    fprintf_stored(fp, "\n  竖向排水体预压\n");
    EchoDrains(&e, fp);
  } else if (e.m_bGranular) {
    GranularTable(e, ratio, fp);
  } else if (e.m_bCementSoil) {
    CementTable(e, ratio, fp);
  } else if (e.m_bRigidPiles) {
    if (roadItem)
      RigidTable(e, ratio, fp);
    else
      PipeTable(e, ratio, fp);
  }
  return 1;
}
