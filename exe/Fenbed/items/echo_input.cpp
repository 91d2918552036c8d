// The input echoes at the head of the calculation books of the complex
// subgrade and of the two dam items.
#include <algorithm>
#include <string>

#include "drawkit3d/textfile.h"
#include "items/ComplexDamData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"

namespace {

// A text right-aligned in a field of the given width as the stored (GBK) book
// counts it, so that a column of Chinese words keeps its place in the table.
std::string RightAligned(const char* text, int width) {
  const int stored = static_cast<int>(enc::Utf8ToGbk(text).size());
  return std::string(static_cast<size_t>(std::max(0, width - stored)), ' ') + text;
}

// "    荷载施加级数: %d" and the stage table; it ends the line the caller began.
void WriteStageTable(CSoftSoilData* item, FILE* fp) {
  fprintf_stored(fp, "    荷载施加级数: %d\n", item->m_nStageCount);
  fprintf_stored(fp, "    序号  起始时间 (月)   终止时间(月)\t填土高度(m)  是否作稳定计算\n");
  const int n = std::clamp(item->m_nStageCount, 0, kMaxStages);
  for (int i = 0; i < n; ++i)
    fprintf_stored(fp, " %5d  %9.3f %14.3f %16.3f %s\n", i + 1, item->m_fStageTime[i][0], item->m_fStageTime[i][1],
                   item->m_fStageFill[i], RightAligned(item->m_nStageStability[i] ? "是" : "否", 11).c_str());
  fprintf_stored(fp, "    \n");
}

void WriteSurchargeTable(CSoftSoilData* item, FILE* fp) {
  fprintf_stored(fp,
                 "      超载号    定位距离(m)    分布宽度(m)    超载值(kPa)    沉降计算是否考虑   稳定计算是否考虑\n");
  const int n = std::clamp(item->m_nSurchargeCount, 0, kMaxSurcharges);
  for (int i = 0; i < n; ++i) EchoLayerSummary(item->m_aSurcharges[i], fp, i + 1);
}

int SurchargeRows(const CSoftSoilData* item) { return std::clamp(item->m_nSurchargeCount, 0, kMaxSurcharges); }
int EmbLayerRows(const CSoftSoilData* item) { return std::clamp(item->m_nEmbLayerCount, 0, kMaxSoilLayers); }

// The simple-dam echo; the complex dam writes its node and region tables in
// place of the dam-body layer table.
int WriteDamEcho(CSimpleDamData* dam, CComplexDamData* regions, FILE* fp) {
  if (!fp) return 1;
  fprintf_stored(fp, "    计算目标: %s\n", CalcTargetText(dam->m_nCalcTarget));
  fprintf_stored(fp, "    堤坝设计高度: %.3f(m)\n", dam->m_fEmbHeight);
  fprintf_stored(fp, "    堤坝设计顶宽: %.3f(m)\n", dam->m_fTopWidth);
  fprintf_stored(fp, "    竣工后左侧工作水位高: %.3f(m)\n", dam->m_fLeftWaterLevel);
  fprintf_stored(fp, "    竣工后右侧工作水位高: %.3f(m)\n", dam->m_fRightWaterLevel);
  fprintf_stored(fp, "    竣工后经过 %.3f 个月注水到工作水位\n", dam->m_fFillMonths);

  auto slopes = [fp](const char* title, int count, const DamSlopeSegment* segments) {
    fprintf_stored(fp, title, count);
    fprintf_stored(fp, "      坡面线号  水平投影(m)  竖直投影(m)\n");
    const int n = std::clamp(count, 0, kMaxSlopeSegments);
    for (int i = 0; i < n; ++i) fprintf_stored(fp, "   %8d  %10.3f  %10.3f\n", i + 1, segments[i].dx, segments[i].dy);
  };
  slopes("    堤坝左侧坡面线段数: %d\n", dam->m_nLeftSlopeCount, dam->m_aLeftSlope);
  slopes("    堤坝右侧坡面线段数: %d\n", dam->m_nRightSlopeCount, dam->m_aRightSlope);
  fprintf_stored(fp, "    \n");

  fprintf_stored(fp, "    工后沉降基准期结束时间: %d(月)", dam->m_nPostRefEnd);
  WriteStageTable(dam, fp);

  fprintf_stored(fp, "    堤坝土层数: %d", dam->m_nEmbLayerCount);
  fprintf_stored(fp, "    超载个数: %d\n", dam->m_nSurchargeCount);
  if (regions) {
    regions->WriteNodeReport(fp);
  } else {
    fprintf_stored(fp,
                   "      层号    层厚度(m)   重度(kN/m3)  饱和重度(kN/m3)  内聚力(kPa)   内摩擦角(度)  "
                   "水下内聚力(kPa)  水下内摩擦角(度)\n");
    for (int i = 0; i < EmbLayerRows(dam); ++i) EchoLayerRow(dam->m_aEmbLayers[i], i + 1, fp, 1);
  }
  if (SurchargeRows(dam) > 0) WriteSurchargeTable(dam, fp);
  fprintf_stored(fp, "    \n");

  fprintf_stored(fp, "\n  地基土层数: %d", dam->m_nGroundLayerCount);
  fprintf_stored(fp, "    地下水埋深: %.3f(m)\n", dam->m_fWaterDepth);
  EchoTreatments(dam, fp, dam->m_nBoreholeCount);
  EchoFillMaterials(dam, fp);
  EchoConsolidationParams(dam, fp);
  return 1;
}

}  // namespace

const char* CalcTargetText(int target) {
  static const char* const kText[4] = {"计算沉降、承载力和稳定", "只计算沉降", "只计算稳定", "只计算承载力"};
  return target >= 1 && target <= 3 ? kText[target] : kText[0];
}

int CComplexSubgradeData::EchoInput(FILE* fp) {
  if (!fp) return 1;
  fprintf_stored(fp, "    计算目标: %s\n", CalcTargetText(m_nCalcTarget));
  fprintf_stored(fp, "    路堤设计高度: %.3f(m)\n", m_fEmbHeight);
  fprintf_stored(fp, "    路堤设计顶宽: %.3f(m)\n", m_fTopWidth);
  fprintf_stored(fp, "    路堤边坡坡度: 1:%.3f\n", m_fSlope);
  fprintf_stored(fp, "    \n");

  fprintf_stored(fp, "    工后沉降基准期结束时间: %d(月)", m_nRefPeriod);
  WriteStageTable(this, fp);

  fprintf_stored(fp, "    路堤土层数: %d  ", m_nEmbLayerCount);
  fprintf_stored(fp, "    超载个数: %d\n", m_nSurchargeCount);
  fprintf_stored(fp, "      层号        层厚度(m)    重度(kN/m3)    内聚力(kPa)    内摩擦角(度)\n");
  for (int i = 0; i < EmbLayerRows(this); ++i) EchoLayerRow(m_aEmbLayers[i], i + 1, fp);
  if (SurchargeRows(this) > 0) WriteSurchargeTable(this, fp);

  if (m_bBorrowPit == 1) {
    fprintf_stored(fp, "\n  路堤边缘有取土坑\n");
    fprintf_stored(fp, "    取土坑路基侧缘X坐标 %.3f(m)\n", m_fPitEdgeX);
    fprintf_stored(fp, "    取土坑深度 %.3f(m)\n", m_fPitDepth);
    fprintf_stored(fp, "    取土坑底宽 %.3f(m)\n", m_fPitWidth);
    fprintf_stored(fp, "    取土坑坡度 (1:m) %.3f\n", m_fPitSlope);
  }

  fprintf_stored(fp, "\n    地基土层数: %d", m_nGroundLayerCount);
  fprintf_stored(fp, " 地下水埋深: %.3f(m)\n", m_fWaterDepth);
  const int holes = std::clamp(m_nBoreholeCount, 0, kMaxBoreholes);
  if (holes > 1) {
    fprintf_stored(fp, "    钻孔数: %d\n", m_nBoreholeCount);
    fprintf_stored(fp, "    钻孔位置(m): ");
    for (int i = 0; i < holes; ++i) fprintf_stored(fp, "  %.3f", m_fBoreholeX[i]);
    fprintf_stored(fp, "\n");
  }

  EchoTreatments(this, fp, m_nBoreholeCount);
  EchoFillMaterials(this, fp);
  EchoConsolidationParams(this, fp);
  return 1;
}

int CSimpleDamData::EchoInput(FILE* fp) { return WriteDamEcho(this, nullptr, fp); }

int CComplexDamData::EchoGeneral(FILE* fp) { return WriteDamEcho(this, this, fp); }
