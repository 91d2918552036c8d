// The input echo of the simple-subgrade item.
#include <algorithm>

#include "drawkit3d/textfile.h"
#include "items/ComplexSubgradeData.h"
#include "items/SoftSoilData.h"
#include "settlement/InputEcho.h"
#include "settlement/SettlementCalc.h"

int EchoSimpleSubgradeInput(CSoftSoilData* item, FILE* fp) {
  if (!fp) return 0;
  if (!item) return 1;
  // The reinforced road subgrade is calculated with total-stress strengths, so
  // its layers are echoed with them.
  const int method = item->m_nStabMethod;
  if (item->HasRoadGeogrid()) item->m_nStabMethod = 2;

  fprintf_stored(fp, "    计算目标: %s\n", CalcTargetText(item->m_nCalcTarget));
  fprintf_stored(fp, "    路堤设计高度: %.3f(m)\n", double(item->m_fEmbHeight));
  fprintf_stored(fp, "    路堤设计顶宽: %.3f(m)\n", double(item->m_fTopWidth));
  fprintf_stored(fp, "    路堤边坡坡度: 1:%.3f\n", double(item->m_fSlope));
  fprintf_stored(fp, "    \n");
  fprintf_stored(fp, "    工后沉降基准期结束时间: %d(月)", item->m_nPostRefEnd);
  fprintf_stored(fp, "    荷载施加级数: %d\n", item->m_nStageCount);

  const bool compensates =
      item->m_bRaiseForSettlement && (item->IsSimpleSubgrade() || item->IsComplexSubgrade() || item->IsWidening());
  if (compensates && item->m_bSurchargePreload)
    fprintf_stored(fp, item->m_bLastStageRaise ? "    最后一级加载(路面施工)可以考虑增高\n"
                                               : "    最后一级加载(路面施工)不可以考虑增高\n");

  fprintf_stored(fp, "    序号  起始时间 (月)   终止时间(月)\t填土高度(m)  是否作稳定计算\n");
  const int stages = std::clamp(item->m_nStageCount, 0, kMaxStages);
  for (int i = 0; i < stages; ++i)
    fprintf_stored(fp, " %5d  %9.3f %14.3f %16.3f %s\n", i + 1, double(item->m_fStageTime[i][0]),
                   double(item->m_fStageTime[i][1]), double(item->m_fStageFill[i]),
                   StoredField(YesNo(item->m_nStageStability[i]), 11).c_str());

  fprintf_stored(fp, "    \n");
  fprintf_stored(fp, "    路堤土层数: %d", item->m_nEmbLayerCount);
  fprintf_stored(fp, "    超载个数: %d\n", item->m_nSurchargeCount);
  fprintf_stored(fp, "      层号        层厚度(m)    重度(kN/m3)    内聚力(kPa)    内摩擦角(度)\n");
  const int fills = std::clamp(item->m_nEmbLayerCount, 0, kMaxSoilLayers);
  for (int i = 0; i < fills; ++i) EchoLayerRow(item->m_aEmbLayers[i], i + 1, fp);

  const int surcharges = std::clamp(item->m_nSurchargeCount, 0, kMaxSurcharges);
  if (surcharges > 0) {
    fprintf_stored(fp,
                   "      超载号    定位距离(m)    分布宽度(m)    超载值(kPa)    沉降计算是否考虑   稳定计算是否考虑\n");
    for (int i = 0; i < surcharges; ++i) EchoLayerSummary(item->m_aSurcharges[i], fp, i + 1);
  }

  fprintf_stored(fp, "\n    地基土层数: %d", item->m_nGroundLayerCount);
  fprintf_stored(fp, "  地下水埋深: %.3f(m)", double(item->m_fWaterDepth));
  fprintf_stored(fp, "\n");

  EchoSoilLayers(item, fp, 1);
  EchoFillMaterials(item, fp);
  EchoConsolidationParams(item, fp);
  item->m_nStabMethod = method;
  return 1;
}
