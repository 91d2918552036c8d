// The input echo at the head of a widening item's calculation book.
#include <algorithm>

#include "drawkit3d/textfile.h"
#include "items/WideningData.h"
#include "items/WideningEchoPiles.h"
#include "settlement/InputEcho.h"
#include "settlement/SettlementCalc.h"

namespace {

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

void EchoSlope(FILE* fp, const DamSlopeSegment* seg, int count) {
  fprintf_stored(fp, "      坡面线号  水平投影(m)  竖直投影(m)\n");
  for (int i = 0; i < Clamp(count, 0, kMaxSlopeSegments); ++i)
    fprintf_stored(fp, "   %8d  %10.3f  %10.3f\n", i + 1, double(seg[i].dx), double(seg[i].dy));
}

void EchoFillLayer(FILE* fp, const CFenbedTuCeng& layer, int number) {
  const CFenbedTuCengSample& s = layer.m_Sample;
  fprintf_stored(fp, " %10d  %10.3f %13.3f %13.3f %15.3f\n", number, double(layer.m_fThick), double(s.m_fGama),
                 double(s.m_fC), double(s.m_fFai));
}

bool HasPiles(const CSoftSoilData& e) { return e.m_bRigidPiles || e.m_bCementSoil; }

}  // namespace

int CWideningData::EchoEmbankment(int which, float x0, FILE* fp) {
  if (!fp) return 1;
  CComplexDamData& e = Embankment(which);
  const bool dam = m_nEmbankmentType == 2 || m_nEmbankmentType == 3;
  fprintf_stored(fp, "    路堤设计高度: %.3f(m)\n", double(e.m_fEmbHeight));
  fprintf_stored(fp, "    路堤设计顶宽: %.3f(m)\n", double(e.m_fTopWidth));
  if (dam) {
    fprintf_stored(fp, "    竣工后左侧工作水位高: %.3f(m)\n", double(e.m_fLeftWaterLevel));
    fprintf_stored(fp, "    竣工后右侧工作水位高: %.3f(m)\n", double(e.m_fRightWaterLevel));
    fprintf_stored(fp, "    竣工后经过 %.3f 个月注水到工作水位\n", double(e.m_fFillMonths));
  }
  fprintf_stored(fp, "    路堤左侧坡面线段数: %d\n", e.m_nLeftSlopeCount);
  fprintf_stored(fp, "\t路堤起始点坐标(m): %.3f\n", double(x0));
  EchoSlope(fp, e.m_aLeftSlope, e.m_nLeftSlopeCount);
  fprintf_stored(fp, "    路堤右侧坡面线段数: %d\n", e.m_nRightSlopeCount);
  EchoSlope(fp, e.m_aRightSlope, e.m_nRightSlopeCount);
  fprintf_stored(fp, "    \n");
  if (which == 1) fprintf_stored(fp, "    工后沉降基准期结束时间: %d(月)", m_nPostRefEnd);

  const int n = Clamp(e.m_nStageCount, 0, kMaxStages);
  fprintf_stored(fp, "    荷载施加级数: %d\n", n);
  fprintf_stored(fp, "    序号  起始时间 (月)   终止时间(月)\t填土高度(m)  是否作稳定计算\n");
  // A rebuilt existing embankment's stages are never checked for stability, whatever their flags hold.
  const bool neverChecked = which == 0 && m_nBuildForm == 0;
  for (int i = 0; i < n; ++i)
    fprintf_stored(fp, " %5d  %9.3f %14.3f %16.3f %11s\n", i + 1, double(e.m_fStageTime[i][0]),
                   double(e.m_fStageTime[i][1]), double(e.m_fStageFill[i]),
                   StoredField(YesNo(!neverChecked && e.m_nStageStability[i]), 11).c_str());
  fprintf_stored(fp, "    \n");

  const int layers = Clamp(e.m_nEmbLayerCount, 0, kMaxSoilLayers);
  if (which == 1 && (e.m_bEps || e.m_bFoamSoil)) {
    EchoEps(&e, fp);
    fprintf_stored(fp, "    路面结构层");
    fprintf_stored(fp, "    层厚度(m)    重度(kN/m3)    内聚力(kPa)    内摩擦角(度)\n");
    if (layers > 0) EchoFillLayer(fp, e.m_aEmbLayers[layers - 1], n + 1);
  } else {
    fprintf_stored(fp, "    路堤土层数: %d\n", layers);
    if (m_nEmbankmentType == 0) {
      fprintf_stored(fp, "      层号        层厚度(m)    重度(kN/m3)    内聚力(kPa)    内摩擦角(度)\n");
      for (int i = 0; i < layers; ++i) EchoFillLayer(fp, e.m_aEmbLayers[i], i + 1);
    }
  }

  const int s = Clamp(e.m_nSurchargeCount, 0, kMaxSurcharges);
  fprintf_stored(fp, "\n    超载个数: %d\n", s);
  if (s > 0) {
    fprintf_stored(fp, "      超载号    定位距离(m)    分布宽度(m)    超载值(kPa)    沉降计算是否考虑   稳定计算是否考虑\n");
    for (int i = 0; i < s; ++i) EchoLayerSummary(e.m_aSurcharges[i], fp, i + 1);
  }
  fprintf_stored(fp, "    \n");
  return 1;
}

int CWideningData::EchoEmbankmentTreatments(int which, FILE* fp) {
  if (!fp) return 1;
  CComplexDamData& e = Embankment(which);
  if (e.m_bCushion) {
    fprintf_stored(fp, "\n  砂垫层\n");
    fprintf_stored(fp, "    砂垫层厚度: %.3f(m)\n", double(e.m_fCushionThick));
    fprintf_stored(fp, "    砂垫层的重度: %.3f(kN/m3)\n", double(e.m_fCushionGamma));
    fprintf_stored(fp, "    砂垫层的C: %.3f(kPa)\n", double(e.m_fCushionC));
    fprintf_stored(fp, "    砂垫层的Φ: %.3f(度)\n", double(e.m_fCushionPhi));
  }
  if (e.m_bFlyAsh) {
    fprintf_stored(fp, "\n  粉煤灰路堤\n");
    fprintf_stored(fp, "    粉煤灰的重度: %.3f(kN/m3)\n", double(e.m_fFlyAshGamma));
    fprintf_stored(fp, "    粉煤灰的C: %.3f(kPa)\n", double(e.m_fFlyAshC));
    fprintf_stored(fp, "    粉煤灰的Φ: %.3f(度)\n", double(e.m_fFlyAshPhi));
  }
  if (e.m_bBerm) {
    fprintf_stored(fp, "\n  反压护道\n");
    fprintf_stored(fp, "    反压护道的设计高度: %.3f(m)\n", double(e.m_fBermHeight));
    fprintf_stored(fp, "    反压护道的设计单侧顶宽度: %.3f(m)\n", double(e.m_fBermWidth));
    fprintf_stored(fp, "    反压护道的边坡比例系数: %.3f\n", double(e.m_fBermSlope));
    fprintf_stored(fp, "    反压护道的重度: %.3f(kN/m3)\n", double(e.m_fBermGamma));
    fprintf_stored(fp, "    反压护道的C: %.3f(kPa)\n", double(e.m_fBermC));
    fprintf_stored(fp, "    反压护道的Φ: %.3f(度)\n", double(e.m_fBermPhi));
  }
  if (e.m_bGeogrid) {
    fprintf_stored(fp, "\n  加筋处置\n");
    fprintf_stored(fp, "    筋带计算方法: %s", e.m_nGeogridMethod ? "筋带力作用于切向方向\n" : "筋带力作用于筋带方向\n");
    const int n = Clamp(e.m_nGeogridCount, 0, kMaxGeogrids);
    fprintf_stored(fp, "    筋带层数: %d\n", n);
    fprintf_stored(fp, "    序号  离地高度(m)  设计拉力(kN)  与土粘结强度(kPa)  横向布置方式  起始位置(m)  结束位置(m)  宽度(m)\n");
    for (int i = 0; i < n; ++i) {
      const double lv = e.m_fGridLevel[i], f = e.m_fGridForce[i], b = e.m_fGridBond[i];
      const std::string dash10 = StoredField("---", 10), dash9 = StoredField("---", 9);
      switch (e.m_nGridExtent[i]) {
        case 1:
          fprintf_stored(fp, " %5d %10.3f  %12.3f  %11.3f  %s  %s  %s  %9.3f\n", i + 1, lv, f, b,
                         StoredField("指定筋带宽度", 10).c_str(), dash10.c_str(), dash10.c_str(),
                         double(e.m_fGridWidth[i]));
          break;
        case 2:
          fprintf_stored(fp, " %5d %10.3f  %12.3f  %11.3f  %s  %10.3f  %10.3f  %9.3f\n", i + 1, lv, f, b,
                         StoredField("指定筋带范围", 10).c_str(), double(e.m_fGridStart[i]), double(e.m_fGridEnd[i]),
                         double(e.m_fGridEnd[i] - e.m_fGridStart[i]));
          break;
        default:
          fprintf_stored(fp, " %5d %10.3f  %12.3f  %11.3f  %s  %s  %s  %s\n", i + 1, lv, f, b,
                         StoredField("通长布置", 10).c_str(), dash10.c_str(), dash10.c_str(), dash9.c_str());
      }
    }
  }
  if (e.m_bSurchargePreload) {
    fprintf_stored(fp, "\n  超载预压\n");
    fprintf_stored(fp, "    在第 %d 级荷载结束后，进行超载预压\n", e.m_nPreloadStage);
    fprintf_stored(fp, "    超载预压强度: %.3f(kPa)\n", double(e.m_fPreloadQ));
    fprintf_stored(fp, "    超载预压宽度: %.3f(m)\n", double(e.m_fPreloadWidth));
    fprintf_stored(fp, "    超载预压持续时间: %.3f(月)\n", double(e.m_fPreloadTime));
  }
  if (e.m_bVacuum) {
    const VacuumRec& v = e.m_Vacuum;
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
  EchoWideningDeepTreatment(e, IsRoadItem(), fp);

  if (which == 1) {
    fprintf_stored(fp, "\n  承载力计算参数:\n");
    fprintf_stored(fp, "\t承载力验算公式:  p ≤γR[fa]\n");
    fprintf_stored(fp, "\t验算点距离中线距离:  %.3f(m)\n", double(m_fBearingX));
    fprintf_stored(fp, "\t承载力抗力系数γR: %.2f\n", double(m_fGammaR));
    fprintf_stored(fp, "\t承载力修正公式: [fa] = [fa0] + γ2(h-h0)\n");
    fprintf_stored(fp, "\t基准深度h0: %.3f(m)\n", double(m_fH0));
    bool printed = false;
    for (int k = 0; k < 2; ++k) {
      CSoftSoilData& p = Embankment(k);
      const char* lead = k == 0 ? "\t原路堤复合地基计算公式: " : "\t新路堤复合地基计算公式: ";
      const bool ratio = p.m_nCompositeFormula == 1;
      if (HasPiles(p)) {
        fprintf_stored(fp, "%s%s", lead, ratio ? " fspk = [mn + β(1-m)]fsk\n" : " fspk = mRa/Ap + β(1-m)fsk\n");
        printed = true;
      }
      if (p.m_bGranular) {
        fprintf_stored(fp, "%s%s", lead, ratio ? " fspk = [(1 + m(n-1)]fsk\n" : " fspk = mfpk + (1-m)fsk\n");
        printed = true;
      }
      if (HasPiles(p)) {
        const float beta = p.m_bRigidPiles ? p.m_aRigidZones[0].m_fBeta : p.m_aCementZones[0].m_fBeta;
        fprintf_stored(fp, k == 0 ? "\t原路堤桩间土承载力折减系数β: %.2f\n" : "\t新路堤桩间土承载力折减系数β: %.2f\n",
                       double(beta));
      }
    }
    if (printed) fprintf_stored(fp, "\t桩间土承载力提高系数: %.2f\n", double(m_fSoilRaise));
  }
  return 1;
}

int CWideningData::EchoCalcSettings(FILE* fp) {
  if (!fp) return 1;
  auto stressMethod = [](const CSoftSoilData& e) { return e.m_nSurchargeStress ? "虚拟三角菱体法\n" : "直接法\n"; };
  if (!AnySurchargeCounts(this, 0)) {
    fprintf_stored(fp, "    原路堤沉降计算不考虑超载\n");
  } else {
    fprintf_stored(fp, "    原路堤沉降计算考虑超载\n");
    fprintf_stored(fp, "    原路堤超载产生的地基附加应力采用：%s", stressMethod(*this));
  }
  if (!AnySurchargeCounts(&m_NewEmbankment, 0)) {
    fprintf_stored(fp, "    新路堤沉降计算不考虑超载\n");
  } else {
    fprintf_stored(fp, "    拓宽后路堤沉降计算考虑超载\n");
    fprintf_stored(fp, "    拓宽后超载产生的地基附加应力采用：%s", stressMethod(m_NewEmbankment));
  }

  fprintf_stored(fp, "\n  固结度计算参数:\n");
  fprintf_stored(fp, "    地基土层底面: %s", m_bBaseDrains ? "是排水层\n" : "不是排水层\n");
  if (m_nStageCorrection != 1) {
    const char* method = m_nConsolMethod == 0   ? "    固结度计算采用方法:  微分方程数值解法\n"
                         : m_nConsolMethod == 1 ? "    固结度计算采用方法:  规范平均固结度法\n"
                                                : "    固结度计算采用方法:  西南交大平均固结度法\n";
    fprintf_stored(fp, "%s", method);
  }
  fprintf_stored(fp, "%s", m_nStageCorrection == 1 ? "    平均固结度修正方法:  改进的高木俊介法\n"
                                                   : "    平均固结度修正方法:  改进的太沙基法\n");
  fprintf_stored(fp, "    多级加荷固结度修正时的荷载增量定义为“新增荷载在计算深度内产生的附加应力面积和”。\n");
  if (UsesDrainConsolidation()) fprintf_stored(fp, "    采用Orvane粒料桩固结度算法\n");
  fprintf_stored(fp, "    填土-时间-固结度输出位置距离中线距离: %.3f(m)\n", double(m_fConsolOutX));
  fprintf_stored(fp, "    填土-时间-固结度输出位置深度: %.3f(m)\n", double(m_fConsolOutDepth));

  const bool full = UsesFullLayerReport();
  fprintf_stored(fp, "\n  沉降计算参数:\n");
  fprintf_stored(fp, "    地基总沉降计算方法: %s", full ? "经验系数法\n" : "公式法\n");
  const char* methods[] = {" e-p曲线法\n", " e-lgp曲线法\n", " 压缩模量法\n", " 压缩系数法\n"};
  fprintf_stored(fp, "    主固结沉降计算方法: %s", methods[Clamp(m_nSettleMethod, 0, 3)]);
  if (full) fprintf_stored(fp, "    沉降修正系数: %.3f\n", double(m_fSettleFactor));
  fprintf_stored(fp, "    沉降计算的分层厚度: %.3f(m)\n", double(m_fSliceThick));
  fprintf_stored(fp, "    分层沉降输出点距中线距离: %.3f(m)\n", double(m_fSettleOutX));
  fprintf_stored(fp, "    压缩层厚度判断应力比 = %.3f%%\n", double(m_fStressRatio));
  fprintf_stored(fp, "    基底压力计算方法:%s", m_nBasePressure ? "按多层土实际容重计算\n" : "按土层平均容重计算\n");

  const int mode = TreatmentMode();
  if (mode == 1) {
    const char* m = m_nTreatedZoneMethod == 0   ? "公路软基桩土应力比法\n"
                    : m_nTreatedZoneMethod == 1 ? "复合模量Es法\n"
                                                : "复合地基桩身压缩量法\n";
    fprintf_stored(fp, "    加固区主固结沉降计算方法：%s", m);
  } else if (mode == 2) {
    const CSoftSoilData& e = m_NewEmbankment;
    fprintf_stored(fp, "    加固区主固结沉降计算方法：公路行业规范法\n");
    if (m_bGranular || e.m_bGranular) fprintf_stored(fp, "    粒料桩主固结沉降按桩土应力法计算\n");
    if (m_bCementSoil || e.m_bCementSoil) fprintf_stored(fp, "    加固土桩主固结沉降按复合模量Es法计算\n");
    if (m_bRigidPiles || e.m_bRigidPiles)
      fprintf_stored(fp, "%s", IsRoadItem() ? "    刚性桩主固结沉降按复合地基桩身压缩量法计算\n"
                                            : "    管桩主固结沉降按复合地基桩身压缩量法计算\n");
  }
  if (!full) {
    fprintf_stored(fp, "    瞬时沉降计算方法：%s", m_nImmediateMethod ? "铁路路基手册法\n" : "公路软基规范法\n");
    fprintf_stored(fp, "    计算瞬时沉降时地基土的弹性模量 : %.3f(MPa)\n", double(m_fImmediateE));
    fprintf_stored(fp, "    计算瞬时沉降时地基土的泊松比: %.3f\n", double(m_fImmediatePoisson));
  }
  fprintf_stored(fp, "%s", m_bRaiseForSettlement ? "    计算时考虑弥补地基沉降引起的路堤增高量\n"
                                                 : "    计算时不考虑弥补地基沉降引起的路堤增高量\n");
  fprintf_stored(fp, "%s", m_nPostRefStart ? "    工后基准期起算时间: 最后一级加载(路面施工)结束时\n"
                                           : "    工后基准期起算时间: 最后一级加载(路面施工)开始时\n");
  EchoStabilityParams(this, fp);
  return 1;
}

int CWideningData::EchoInput(FILE* fp) {
  if (!fp) return 1;
  // A reinforced road section is calculated, and so echoed, with method 2.
  const int method = m_nStabMethod;
  const bool reinforced = IsRoadItem() && (m_bGeogrid || m_NewEmbankment.m_bGeogrid);
  if (reinforced) m_nStabMethod = 2;
  fprintf_stored(fp, "    计算目标: %s\n", CalcTargetText(m_nCalcTarget));
  fprintf_stored(fp, "\n    1) 原路堤相关条件:\n\n");
  EchoEmbankment(0, m_fLeftOffset, fp);
  EchoEmbankmentTreatments(0, fp);
  fprintf_stored(fp, "\n    2) 新路堤相关条件:\n\n");
  EchoEmbankment(1, m_fNewStartX, fp);
  EchoEmbankmentTreatments(1, fp);
  EchoCalcSettings(fp);
  fprintf_stored(fp, "\n  地基土层数: %d", m_nGroundLayerCount);
  fprintf_stored(fp, "    地下水埋深: %.3f(m)\n", double(m_fWaterDepth));
  EchoTreatments(this, fp, m_nBoreholeCount);
  m_nStabMethod = method;
  return 1;
}
