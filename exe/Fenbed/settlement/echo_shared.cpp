// The echo writers that every item type's input echo calls. This file holds
// them and nothing else; their pieces live in the other echo_*.cpp files.
#include <algorithm>

#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "settlement/InputEcho.h"
#include "settlement/SettlementCalc.h"

int EchoLayerRow(const CFenbedTuCeng& layer, int number, FILE* fp, int damBody) {
  if (!fp) return 1;
  const CFenbedTuCengSample& s = layer.m_Sample;
  if (!damBody) {
    fprintf_stored(fp, " %10d  %10.3f %13.3f %13.3f %15.3f\n", number, double(layer.m_fThick), double(s.m_fGama),
                   double(s.m_fC), double(s.m_fFai));
  } else {
    fprintf_stored(fp, " %7d  %10.3f %12.3f %13.3f %13.3f %13.3f %13.3f %13.3f\n", number, double(layer.m_fThick),
                   double(s.m_fGama), double(s.m_fGama1), double(s.m_fC), double(s.m_fFai), double(s.m_fC1),
                   double(s.m_fFai1));
  }
  return 1;
}

int EchoLayerSummary(const SurchargeRec& surcharge, FILE* fp, int number) {
  if (!fp) return 1;
  fprintf_stored(fp, " %7d  %13.3f %13.3f %15.3f %s %s\n", number, double(surcharge.m_fOffset),
                 double(surcharge.m_fWidth), double(surcharge.m_fValue),
                 StoredField(YesNo(surcharge.m_bSettlement), 13).c_str(),
                 StoredField(YesNo(surcharge.m_bStability), 16).c_str());
  return 1;
}

int EchoTreatments(CSoftSoilData* item, FILE* fp, int boreholeCount) {
  return EchoSoilLayers(item, fp, boreholeCount);
}

int EchoFillMaterials(CSoftSoilData* item, FILE* fp) {
  if (!fp || !item) return 1;
  if (item->m_bCushion) {
    fprintf_stored(fp, "\n  砂垫层\n");
    fprintf_stored(fp, "    砂垫层厚度: %.3f(m)\n", double(item->m_fCushionThick));
    fprintf_stored(fp, "    砂垫层的重度: %.3f(kN/m3)\n", double(item->m_fCushionGamma));
    fprintf_stored(fp, "    砂垫层的C: %.3f(kPa)\n", double(item->m_fCushionC));
    fprintf_stored(fp, "    砂垫层的Φ: %.3f(度)\n", double(item->m_fCushionPhi));
  }
  if (item->m_bFlyAsh) {
    fprintf_stored(fp, "\n  粉煤灰路堤\n");
    fprintf_stored(fp, "    粉煤灰的重度: %.3f(kN/m3)\n", double(item->m_fFlyAshGamma));
    fprintf_stored(fp, "    粉煤灰的C: %.3f(kPa)\n", double(item->m_fFlyAshC));
    fprintf_stored(fp, "    粉煤灰的Φ: %.3f(度)\n", double(item->m_fFlyAshPhi));
  }
  EchoEps(item, fp);
  if (item->m_bBerm) {
    fprintf_stored(fp, "\n  反压护道\n");
    fprintf_stored(fp, "    反压护道的设计高度: %.3f(m)\n", double(item->m_fBermHeight));
    fprintf_stored(fp, "    反压护道的设计单侧顶宽度: %.3f(m)\n", double(item->m_fBermWidth));
    fprintf_stored(fp, "    反压护道的边坡比例系数: %.3f\n", double(item->m_fBermSlope));
    fprintf_stored(fp, "    反压护道的重度: %.3f(kN/m3)\n", double(item->m_fBermGamma));
    fprintf_stored(fp, "    反压护道的C: %.3f(kPa)\n", double(item->m_fBermC));
    fprintf_stored(fp, "    反压护道的Φ: %.3f(度)\n", double(item->m_fBermPhi));
  }
  if (item->m_bGeogrid) {
    fprintf_stored(fp, "\n  加筋处置\n");
    fprintf_stored(fp, "    筋带计算方法: %s", item->m_nGeogridMethod ? "筋带力作用于筋带方向\n" : "筋带力作用于切向方向\n");
    fprintf_stored(fp, "    筋带层数: %d\n", item->m_nGeogridCount);
    fprintf_stored(fp,
                   "    序号  离地高度(m)  设计拉力(kN)  与土粘结强度(kPa)  横向布置方式  起始位置(m)  结束位置(m)  "
                   "宽度(m)\n");
    const int n = std::clamp(item->m_nGeogridCount, 0, kMaxGeogrids);
    for (int i = 0; i < n; ++i) {
      const double h = item->m_fGridLevel[i], t = item->m_fGridForce[i], b = item->m_fGridBond[i];
      switch (item->m_nGridExtent[i]) {
        case 1:
          fprintf_stored(fp, " %5d %10.3f  %12.3f  %11.3f  %s  %s  %s  %9.3f\n", i + 1, h, t, b,
                         StoredField("指定筋带宽度", 10).c_str(), StoredField("---", 10).c_str(),
                         StoredField("---", 10).c_str(), double(item->m_fGridWidth[i]));
          break;
        case 2:
          fprintf_stored(fp, " %5d %10.3f  %12.3f  %11.3f  %s  %10.3f  %10.3f  %9.3f\n", i + 1, h, t, b,
                         StoredField("指定筋带范围", 10).c_str(), double(item->m_fGridStart[i]),
                         double(item->m_fGridEnd[i]), double(item->m_fGridEnd[i] - item->m_fGridStart[i]));
          break;
        default:
          fprintf_stored(fp, " %5d %10.3f  %12.3f  %11.3f  %s  %s  %s  %s\n", i + 1, h, t, b,
                         StoredField("通长布置", 10).c_str(), StoredField("---", 10).c_str(),
                         StoredField("---", 10).c_str(), StoredField("---", 9).c_str());
          break;
      }
    }
  }
  if (item->m_bSurchargePreload) {
    fprintf_stored(fp, "\n  超载预压\n");
    fprintf_stored(fp, "    在第 %d 级荷载结束后，进行超载预压\n", item->m_nPreloadStage);
    fprintf_stored(fp, "    超载预压强度: %.3f(kPa)\n", double(item->m_fPreloadQ));
    fprintf_stored(fp, "    超载预压宽度: %.3f(m)\n", double(item->m_fPreloadWidth));
    fprintf_stored(fp, "    超载预压持续时间: %.3f(月)\n", double(item->m_fPreloadTime));
  }
  if (item->m_bVacuum) {
    const VacuumRec& v = item->m_Vacuum;
    fprintf_stored(fp, "\n 真空预压处理\n");
    fprintf_stored(fp, "    真空膜压(kPa): %.3f\n", double(v.m_fPressure));
    fprintf_stored(fp, "    真空预压持续时间(月): %.3f\n", double(v.m_fDuration));
    fprintf_stored(fp, "    路堤间隔时间(月): %.3f\n", double(v.m_fInterval));
    if (v.m_bSurcharge) {
      fprintf_stored(fp, "    堆载联合作用: 是\n");
      fprintf_stored(fp, "    堆载强度(kPa): %.3f(kPa)\n", double(v.m_fSurchargeQ));
    } else {
      fprintf_stored(fp, "    堆载联合作用: 否\n");
    }
    fprintf_stored(fp, "    沉降经验系数: %.3f\n", double(v.m_fSettleFactor));
  }
  EchoGroundTreatment(item, fp);
  EchoBearingParams(item, fp);
  return 1;
}

int EchoConsolidationParams(CSoftSoilData* item, FILE* fp) {
  if (!fp || !item) return 1;
  fprintf_stored(fp, "\n  固结度计算参数:\n");
  fprintf_stored(fp, "    地基土层底面: %s", item->m_bBaseDrains ? "是排水层\n" : "不是排水层\n");
  if (item->m_nStageCorrection != 1) {
    switch (item->m_nConsolMethod) {
      case 0: fprintf_stored(fp, "    固结度计算采用方法:  微分方程数值解法\n"); break;
      case 1: fprintf_stored(fp, "    固结度计算采用方法:  规范平均固结度法\n"); break;
      case 2: fprintf_stored(fp, "    固结度计算采用方法:  西南交大平均固结度法\n"); break;
      default: break;
    }
  }
  fprintf_stored(fp, item->m_nStageCorrection == 1 ? "    平均固结度修正方法:  改进的高木俊介法\n"
                                                   : "    平均固结度修正方法:  改进的太沙基法\n");
  fprintf_stored(fp, item->m_nLoadIncrement == 1 ? "    多级加荷固结度修正时的荷载增量定义为“填土面积*容重”\n"
                                                 : "    多级加荷固结度修正时的荷载增量定义为“填土高*容重”\n");
  if (item->UsesDrainConsolidation()) fprintf_stored(fp, "    采用Orvane粒料桩固结度算法\n");
  fprintf_stored(fp, "    填土-时间-固结度输出位置距离中线距离: %.3f(m)\n", double(item->m_fConsolOutX));
  fprintf_stored(fp, "    填土-时间-固结度输出位置深度: %.3f(m)\n", double(item->m_fConsolOutDepth));

  const bool empirical = item->UsesFullLayerReport() != 0;
  fprintf_stored(fp, "\n  沉降计算参数:\n");
  fprintf_stored(fp, "    地基总沉降计算方法: %s", empirical ? "经验系数法\n" : "公式法\n");
  static const char* const kMethod[4] = {" e-p曲线法\n", " e-lgp曲线法\n", " 压缩模量法\n", " 压缩系数法\n"};
  fprintf_stored(fp, "    主固结沉降计算方法: %s", kMethod[std::clamp(item->m_nSettleMethod, 0, 3)]);
  if (!AnySurchargeCounts(item, 0)) {
    fprintf_stored(fp, "    沉降计算不考虑超载\n");
  } else {
    fprintf_stored(fp, "    沉降计算考虑超载\n");
    fprintf_stored(fp, "    超载产生的地基附加应力采用：%s", item->m_nSurchargeStress == 1 ? "虚拟三角菱体法\n" : "直接法\n");
  }
  if (empirical) fprintf_stored(fp, "    沉降修正系数: %.3f\n", double(item->m_fSettleFactor));
  fprintf_stored(fp, "    沉降计算的分层厚度: %.3f(m)\n", double(item->m_fSliceThick));
  fprintf_stored(fp, "    分层沉降输出点距中线距离: %.3f(m)\n", double(item->m_fSettleOutX));
  fprintf_stored(fp, "    压缩层厚度判断应力比 = %.3f%%\n", double(item->m_fStressRatio));
  fprintf_stored(fp, "    基底压力计算方法:%s", item->m_nBasePressure == 1 ? "按土层平均容重计算\n" : "按多层土实际容重计算\n");

  if (item->m_bGranular || item->m_bCementSoil) {
    fprintf_stored(fp, "    加固区主固结沉降计算方法：");
    switch (item->m_nTreatedZoneMethod) {
      case 1:
        fprintf_stored(fp, "复合模量Es法\n");
        fprintf_stored(fp, "    桩身压缩模量:   %.3f(MPa)\n", double(item->m_fPileModulus));
        break;
      case 2:
        fprintf_stored(fp, "复合地基桩身压缩量法\n");
        fprintf_stored(fp, "    桩身变形模量:   %.3f(MPa)\n", double(item->m_fPileModulus));
        break;
      default: fprintf_stored(fp, "公路软基桩土应力比法\n"); break;
    }
  } else if (item->m_bRigidPiles) {
    fprintf_stored(fp, "    加固区主固结沉降计算方法：");
    fprintf_stored(fp, "复合地基桩身压缩量法\n");
    fprintf_stored(fp, "    桩身变形模量:   %.3f(MPa)\n", double(item->m_fPileModulus));
  }
  if (!empirical) {
    fprintf_stored(fp, "    瞬时沉降计算方法：%s", item->m_nImmediateMethod == 1 ? "公路软基规范法\n" : "铁路路基手册法\n");
    fprintf_stored(fp, "    计算瞬时沉降时地基土的弹性模量 : %.3f(MPa)\n", double(item->m_fImmediateE));
    fprintf_stored(fp, "    计算瞬时沉降时地基土的泊松比: %.3f\n", double(item->m_fImmediatePoisson));
  }
  fprintf_stored(fp, item->m_bRaiseForSettlement ? "    计算时考虑弥补地基沉降引起的路堤增高量\n"
                                                 : "    计算时不考虑弥补地基沉降引起的路堤增高量\n");
  fprintf_stored(fp, item->m_nPostRefStart ? "    工后基准期起算时间: 最后一级加载(路面施工)结束时\n"
                                           : "    工后基准期起算时间: 最后一级加载(路面施工)开始时\n");
  EchoStabilityParams(item, fp);
  return 1;
}
