// The lightweight-fill, ground-treatment and bearing parts of the input echo.
#include <algorithm>

#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "settlement/InputEcho.h"

namespace {

const char* PatternName(int pattern) { return pattern == 1 ? "等边三角形" : "正方形"; }

int ZoneRows(int count) { return std::clamp(count, 0, kMaxTreatmentZones); }

// The zone table of a widening item's granular or cement-soil piles.
template <class Zone>
void PileZoneTable(FILE* fp, const char* countLine, const char* startLine, int count, float start, const Zone* zones) {
  fprintf_stored(fp, countLine, count);
  fprintf_stored(fp, startLine, double(start));
  fprintf_stored(fp, "    分区序号  布置形式  间距(m)  长度(m)  直径(m)  布置宽度(m)\n");
  for (int i = 0; i < ZoneRows(count); ++i) {
    const TreatmentZoneRec& z = zones[i];
    fprintf_stored(fp, "    %5d  %s  %8.3f  %8.3f  %8.3f  %10.3f\n", i + 1, StoredField(PatternName(z.m_nPattern), 5).c_str(),
                   double(z.m_fSpacing), double(z.m_fLength), double(z.m_fDiameter), double(z.m_fWidth));
  }
}

void GranularPiles(const CSoftSoilData* item, FILE* fp) {
  if (item->IsWidening()) {
    PileZoneTable(fp, "    粒料桩分区数: %d\n", "    粒料桩布置起始坐标: %.3f(m)\n", item->m_nGranularZones,
                  item->m_fGranularStartX, item->m_aGranularZones);
    return;
  }
  const GranularZoneRec& z = item->m_aGranularZones[0];
  fprintf_stored(fp, "\n  粒料桩\n");
  fprintf_stored(fp, "    粒料桩布置形式:%s\n", PatternName(z.m_nPattern));
  fprintf_stored(fp, "    粒料桩间距: %.3f(m)\n", double(z.m_fSpacing));
  fprintf_stored(fp, "    粒料桩的长度: %.3f(m)\n", double(z.m_fLength));
  fprintf_stored(fp, "    粒料桩桩土应力比: %.3f\n", double(z.m_fStressRatio));
  fprintf_stored(fp, "    粒料桩直径: %.3f(m)\n", double(z.m_fDiameter));
  fprintf_stored(fp, "    粒料桩的重度: %.3f(kN/m3)\n", double(z.m_fGamma));
  fprintf_stored(fp, "    粒料桩的内摩擦角: %.3f(度)\n", double(z.m_fPhi));
  fprintf_stored(fp, "    排水体当量直径折减系数: %.3f\n", double(z.m_fDrainFactor));
  if (!item->IsSimpleSubgrade()) {
    fprintf_stored(fp, "    粒料桩布置起始坐标: %.3f(m)\n", double(item->m_fGranularStartX));
    fprintf_stored(fp, "    粒料桩布置宽度:  %.3f(m)\n", double(z.m_fWidth));
  }
  if (item->IsDam()) fprintf_stored(fp, "    粒料桩超出地面的高度: %.3f(m)\n", double(z.m_fHeight));
}

void CementSoilPiles(const CSoftSoilData* item, FILE* fp) {
  if (item->IsWidening()) {
    PileZoneTable(fp, "    加固土桩分区数: %d\n", "    加固土桩布置起始坐标: %.3f(m)\n", item->m_nCementZones,
                  item->m_fCementStartX, item->m_aCementZones);
    return;
  }
  const CementSoilZoneRec& z = item->m_aCementZones[0];
  fprintf_stored(fp, "\n  加固土桩\n");
  fprintf_stored(fp, "    加固土桩布置形式:%s\n", PatternName(z.m_nPattern));
  fprintf_stored(fp, "    加固土桩间距: %.3f(m)\n", double(z.m_fSpacing));
  fprintf_stored(fp, "    加固土桩的长度 %.3f(m)\n", double(z.m_fLength));
  fprintf_stored(fp, "    加固土桩桩土应力比: %.3f\n", double(z.m_fStressRatio));
  fprintf_stored(fp, "    加固土桩直径: %.3f(m)\n", double(z.m_fDiameter));
  fprintf_stored(fp, "    加固土桩的抗剪强度: %.3f(kPa)\n", double(z.m_fShearStrength));
  if (!item->IsSimpleSubgrade()) {
    fprintf_stored(fp, "    加固土桩布置起始坐标: %.3f(m)\n", double(item->m_fCementStartX));
    fprintf_stored(fp, "    加固土桩布置宽度:  %.3f(m)\n", double(z.m_fWidth));
  }
  if (item->IsDam()) fprintf_stored(fp, "    加固土桩超出地面的高度: %.3f(m)\n", double(z.m_fHeight));
}

void RigidPiles(const CSoftSoilData* item, FILE* fp) {
  static const char* const kType[5] = {"预应力混凝土薄壁管桩(PTC桩)", "预应力高强混凝土管桩(PHC桩)", "预制混凝土方桩",
                                       "钻孔灌注桩", "现浇混凝土大直径管桩(PCC桩)"};
  const RigidPileZoneRec& z = item->m_aRigidZones[0];
  if (!item->IsRoadItem()) {
    fprintf_stored(fp, "\n  管桩\n");
    fprintf_stored(fp, "    是否存在刚性承台:%s", StoredField(YesNo(item->m_bRigidCap), 6).c_str());
    if (item->m_bRigidCap) fprintf_stored(fp, "    桩基础压力扩散角θ: %.3f(°)\n", double(z.m_fSpreadAngle));
    fprintf_stored(fp, "    管布置形式:%s\n", PatternName(z.m_nPattern));
    return;
  }
  const int type = std::clamp(z.m_nPileType, 0, 4);
  fprintf_stored(fp, "\n  刚性桩\n");
  fprintf_stored(fp, "    刚性桩类型:%s\n", StoredField(kType[type], 6).c_str());
  fprintf_stored(fp, "    是否存在刚性承台:%s\n", StoredField(YesNo(item->m_bRigidCap), 6).c_str());
  if (item->m_bRigidCap) fprintf_stored(fp, "    桩基础压力扩散角θ: %.3f(°)\n", double(z.m_fSpreadAngle));
  fprintf_stored(fp, "    桩布置形式:%s\n", PatternName(z.m_nPattern));
  fprintf_stored(fp, "    桩间距: %.3f(m)\n", double(z.m_fSpacing));
  fprintf_stored(fp, "    桩长度 %.3f(m)\n", double(z.m_fLength));
  if (type == kPileSquare) {
    fprintf_stored(fp, "    方桩边长: %.3f(m)\n", double(z.m_fDiameter));
  } else if (type == kPileBored) {
    fprintf_stored(fp, "    桩直径: %.3f(m)\n", double(z.m_fDiameter));
  } else {
    fprintf_stored(fp, "    桩直径: %.3f(m)\n", double(z.m_fDiameter));
    fprintf_stored(fp, "    桩壁厚: %.f(mm)\n", double(z.m_fWallThick));
  }
  fprintf_stored(fp, "    刚性桩的抗剪强度:%.3f(kPa)\n", double(z.m_fShearStrength));
}

}  // namespace

int EchoEps(const CSoftSoilData* item, FILE* fp) {
  if (!fp || !item) return 1;
  if (item->m_bEps) {
    static const char* const kRow[kEpsMaterialCount] = {
        "    路面结构层   %6.3f       %6.3f       %6.3f         %6.3f\n",
        "    路床层       %6.3f       %6.3f       %6.3f         %6.3f\n",
        "    包边土       %6.3f       %6.3f       %6.3f         %6.3f\n",
        "    现浇砼板     %6.3f       %6.3f       %6.3f         %6.3f\n",
        "    EPS块体      %6.3f       %6.3f       %6.3f         %6.3f\n",
        "    砂砾垫层     %6.3f       %6.3f       %6.3f         %6.3f\n"};
    fprintf_stored(fp, "\n  土工泡沫塑料(EPS)路堤\n");
    fprintf_stored(fp, "      名称      层厚(m)    重度(kN/m3)    内聚力(kPa)    内摩擦角(°)\n");
    for (int k = 0; k < kEpsMaterialCount; ++k) {
      const SoilPropertyRec& r = item->m_aEpsLayers[k];
      fprintf_stored(fp, kRow[k], double(r.m_fThick), double(r.m_fGama), double(r.m_fC), double(r.m_fFai));
    }
    fprintf_stored(fp, "\n    EPS容许抗压强度(kPa): %.3f\n", double(item->m_fEpsStrength));
    fprintf_stored(fp, "    轮压荷载(kN): %.3f\n", double(item->m_fWheelLoad));
    fprintf_stored(fp, "    车轮荷载扩散角(°): %.3f\n", double(item->m_fWheelAngle));
    fprintf_stored(fp, "    冲击系数: %.3f\n", double(item->m_fImpact));
    fprintf_stored(fp, "    侧向总压力(kN/m): %.3f\n", double(item->m_fLateralForce));
    fprintf_stored(fp, "    摩擦系数: %.3f\n", double(item->m_fFriction));
    fprintf_stored(fp, "    现浇板布置间隔层数: %.d\n", item->m_nSlabInterval);
    fprintf_stored(fp, "    EPS层数: %.d\n", item->m_nEpsBlockLayers);
  }
  if (item->m_bFoamSoil) {
    const SoilPropertyRec& f = item->m_FoamLayer;
    fprintf_stored(fp, "\n  现浇泡沫轻质土路堤\n");
    fprintf_stored(fp, "        重度: %.3f(kN/m3)\n", double(f.m_fGama));
    fprintf_stored(fp, "        C: %.3f(kPa)\n", double(f.m_fC));
    fprintf_stored(fp, "        Φ: %.3f(度)\n", double(f.m_fFai));
    fprintf_stored(fp, "        侧向总压力: %.3f(kN/m)\n", double(item->m_fLateralForce));
    fprintf_stored(fp, "        摩擦系数: %.3f\n", double(item->m_fFriction));
  }
  return 1;
}

int EchoDrains(const CSoftSoilData* item, FILE* fp) {
  if (!fp || !item) return 1;
  const DrainZoneRec& z0 = item->m_aDrainZones[0];
  const int mode = z0.m_nWellMode;  // the first zone's mode stands for the item
  const bool single =
      !item->IsWidening() && (item->IsSimpleSubgrade() || item->IsSimpleDam() || item->m_bVacuum);
  if (single) {
    fprintf_stored(fp, "    排水体布置形式:");
    fprintf_stored(fp, "%s\n", PatternName(z0.m_nPattern));
    fprintf_stored(fp, "    竖向排水体间距: %.3f(m)\n", double(z0.m_fSpacing));
    fprintf_stored(fp, "    竖向排水体的长度: %.3f(m)\n", double(z0.m_fLength));
    fprintf_stored(fp, "    竖向排水体直径: %.3f(m)\n", double(z0.m_fDiameter));
    if (!item->IsSimpleSubgrade()) {
      fprintf_stored(fp, "    竖向排水体布置起始坐标: %.3f(m)\n", double(item->m_fDrainStartX));
      fprintf_stored(fp, "    竖向排水体布置宽度:  %.3f(m)\n", double(z0.m_fWidth));
    }
    if (mode == 1) {
      fprintf_stored(fp, "    竖向排水体考虑井阻\n");
      // The drain permeability is held in 1e-4 cm/s like every permeability of the item.
      fprintf_stored(fp, "    竖向排水体的渗透系数: %.3f(10^-4cm/s)\n", double(z0.m_fDrainPerm));
      fprintf_stored(fp, "    涂抹区半径: %.3f(m)\n", double(z0.m_fSmearRadius));
      fprintf_stored(fp, "    涂抹区的渗透系数: %.3f(10^-4cm/s)\n", double(z0.m_fSmearPerm));
    } else if (mode == 2) {
      fprintf_stored(fp, "    竖向排水体考虑井阻\n");
      fprintf_stored(fp, "    径向固结度折减系数: %.3f\n", double(z0.m_fRadialFactor));
    } else {
      fprintf_stored(fp, "    竖向排水体不考虑井阻\n");
    }
    return 1;
  }

  fprintf_stored(fp, "    竖向排水体分区数: %d\n", item->m_nDrainZones);
  fprintf_stored(fp, "    竖向排水体布置起始坐标: %.3f(m)\n", double(item->m_fDrainStartX));
  const int n = ZoneRows(item->m_nDrainZones);
  if (mode == 1 || mode == 2) {
    fprintf_stored(fp, "    竖向排水体考虑井阻\n");
    if (mode == 1) {
      fprintf_stored(fp, "    分区序号  布置形式   间距   长度   直径   布置宽度   渗透系数  涂抹区半径 涂抹区渗透系数\n");
      fprintf_stored(fp, "                         (m)    (m)    (m)     (m)     (10^-4cm/s)   (m)     (10^-4cm/s))\n");
    } else {
      fprintf_stored(fp, "    分区序号  布置形式   间距   长度   直径   布置宽度   径向固结度\n");
      fprintf_stored(fp, "                         (m)    (m)    (m)     (m)         折减系数\n");
    }
    for (int i = 0; i < n; ++i) {
      const DrainZoneRec& z = item->m_aDrainZones[i];
      fprintf_stored(fp, "    %5d  %s  %8.3f %8.3f %5.3f  %8.3f", i + 1, StoredField(PatternName(z.m_nPattern), 5).c_str(),
                     double(z.m_fSpacing), double(z.m_fLength), double(z.m_fDiameter), double(z.m_fWidth));
      if (mode == 1)
        fprintf_stored(fp, "  %8.3f  %8.3f  %8.3f\n", double(z.m_fDrainPerm), double(z.m_fSmearRadius),
                       double(z.m_fSmearPerm));
      else
        fprintf_stored(fp, "  %8.3f\n", double(z.m_fRadialFactor));
    }
    return 1;
  }
  fprintf_stored(fp, "    竖向排水体不考虑井阻\n");
  fprintf_stored(fp, "    分区序号  布置形式  间距(m)  长度(m)  直径(m)  布置宽度(m)\n");
  for (int i = 0; i < n; ++i) {
    const DrainZoneRec& z = item->m_aDrainZones[i];
    fprintf_stored(fp, "    %5d  %s  %8.3f %8.3f %8.3f  %10.3f", i + 1, StoredField(PatternName(z.m_nPattern), 5).c_str(),
                   double(z.m_fSpacing), double(z.m_fLength), double(z.m_fDiameter), double(z.m_fWidth));
    fprintf_stored(fp, "\n");
  }
  return 1;
}

int EchoGroundTreatment(CSoftSoilData* item, FILE* fp) {
  if (!fp || !item || item->m_bShallow) return 1;
  if (item->m_bDrains) {
    fprintf_stored(fp, "\n  竖向排水体预压\n");
    EchoDrains(item, fp);
  } else if (item->m_bGranular) {
    GranularPiles(item, fp);
  } else if (item->m_bCementSoil) {
    CementSoilPiles(item, fp);
  } else if (item->m_bRigidPiles) {
    RigidPiles(item, fp);
  }
  return 1;
}

int EchoBearingParams(const CSoftSoilData* item, FILE* fp) {
  if (!fp || !item) return 1;
  const bool stressRatioForm = item->m_nCompositeFormula != 0;
  fprintf_stored(fp, "\n  承载力计算参数:\n");
  fprintf_stored(fp, "\t承载力验算公式:  p ≤γR[fa]\n");
  fprintf_stored(fp, "\t验算点距离中线距离:  %.3f(m)\n", double(item->m_fBearingX));
  fprintf_stored(fp, "\t承载力抗力系数γR: %.2f\n", double(item->m_fGammaR));
  bool composite = false;
  if (item->m_bRigidPiles || item->m_bCementSoil) {
    fprintf_stored(fp, "\t复合地基计算公式: %s",
                   stressRatioForm ? " fspk = [mn + β(1-m)]fsk\n" : " fspk = mRa/Ap + β(1-m)fsk\n");
    composite = true;
  } else if (item->m_bGranular) {
    fprintf_stored(fp, "\t复合地基计算公式: %s", stressRatioForm ? " fspk = [(1 + m(n-1)]fsk\n" : " fspk = mfpk + (1-m)fsk\n");
    composite = true;
  }
  auto pileValues = [&](float n, float ra, float beta) {
    if (stressRatioForm)
      fprintf_stored(fp, "\t桩土应力比n: %.2f\n", double(n));
    else
      fprintf_stored(fp, "\t单桩承载力Ra: %.2f(kN)\n", double(ra));
    fprintf_stored(fp, "\t桩间土承载力折减系数β: %.2f\n", double(beta));
  };
  if (item->m_bRigidPiles) {
    const RigidPileZoneRec& z = item->m_aRigidZones[0];
    pileValues(z.m_fStressRatio, z.m_fRa, z.m_fBeta);
  } else if (item->m_bCementSoil) {
    const CementSoilZoneRec& z = item->m_aCementZones[0];
    pileValues(z.m_fStressRatio, z.m_fRa, z.m_fBeta);
  } else if (item->m_bGranular && !stressRatioForm) {
    fprintf_stored(fp, "\t桩体承载力fpk: %.2f(kPa)\n", double(item->m_aGranularZones[0].m_fFpk));
  }
  if (composite) fprintf_stored(fp, "\t桩间土承载力提高系数: %.2f\n", double(item->m_fSoilRaise));
  fprintf_stored(fp, "\t承载力修正公式: [fa] = [fa0] + γ2(h-h0)\n");
  fprintf_stored(fp, "\t基准深度h0: %.3f(m)\n", double(item->m_fH0));
  return 1;
}
