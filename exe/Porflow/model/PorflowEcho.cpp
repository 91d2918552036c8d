// The echo of a seepage item's input in its calculation book.
#include "PorflowItem.h"
#include "drawkit3d/textfile.h"

namespace {

// Both kinds of boundary record name their kind alike; a kind beyond the three writes no line.
void KindLine(FILE* fp, int number, int kind) {
  static const char* const kKinds[3] = {"已知水头", "已知流量", "可能的浸出点"};
  if (kind >= 0 && kind <= 2) fprintf_stored(fp, "    编号%d,  边界类型: %s\n", number, kKinds[kind]);
}

}  // namespace

void CYXYPoXian::Report(int number, FILE* fp) const {
  fprintf_stored(fp, "   %8d  %10.3f  %10.3f\n", number, m_fDx, m_fDy);
}

void CYXYTuCeng::Report(int number, FILE* fp, int unsteady) const {
  const char* soil = PorflowSoilName(m_nSoilType);
  if (unsteady)
    fprintf_stored(fp, "   %5d     %*s %10.5f %10.5f %8.3f %8.3f %8.3f %8.3f (", number, StoredFieldWidth(4, soil), soil,
                   m_fKx, m_fKy, m_fAngle, m_fPorosity, m_fMinSaturation, m_fStorage);
  else
    fprintf_stored(fp, "   %5d     %*s %10.5f %10.5f %8.3f (", number, StoredFieldWidth(4, soil), soil, m_fKx, m_fKy,
                   m_fAngle);
  for (int k = 0; k < m_nCorner; ++k) fprintf_stored(fp, "%d,", m_nNode[k]);
  fprintf_stored(fp, ")\n");
}

void CYXYMianBianJie::Report(int number, FILE* fp, int unsteady) const {
  KindLine(fp, number, m_nKind);
  fprintf_stored(fp, "            节点号: %d --- %d\n", m_nStart, m_nEnd);
  if (!m_nTime || !unsteady) {
    if (m_nKind == 0) fprintf_stored(fp, "            节点水头高度 %.3f --- %.3f (m)\n", m_fStart, m_fEnd);
    if (m_nKind == 1) fprintf_stored(fp, "            节点已知流量 %.3f --- %.3f (m3/天)\n", m_fStart, m_fEnd);
  } else if (m_nKind == 1) {
    fprintf_stored(fp, "            时间   \t节点已知流量(m3/天)  节点已知流量(m3/天)\n");
    for (int k = 0; k < m_nCurve; ++k)
      fprintf_stored(fp, "       %10.3f    %12.3f    %12.3f\n", m_fTime[k], m_fValue1[k], m_fValue2[k]);
  } else if (m_nKind == 0) {
    fprintf_stored(fp, "            时间   \t节点水位升降值(m)\n");
    fprintf_stored(fp, "            初始节点水头高度 %.3f --- %.3f (m)\n", m_fStart, m_fEnd);
    for (int k = 0; k < m_nCurve; ++k) fprintf_stored(fp, "       %10.3f    %12.3f\n", m_fTime[k], m_fValue1[k]);
  }
}

void CYXYDianBianJie::Report(int number, FILE* fp, int unsteady) const {
  KindLine(fp, number, m_nKind);
  fprintf_stored(fp, "        节点编号描述: %s\n", m_szNodes);
  if (m_nTime && unsteady) {
    if (m_nKind == 0) fprintf_stored(fp, "        时间   \t节点水头高度(m)\n");
    if (m_nKind == 1) fprintf_stored(fp, "        时间   \t节点已知流量(m3/天)\n");
    for (int k = 0; k < m_nCurve; ++k) fprintf_stored(fp, "         %10.3f  %10.3f\n", m_fTime[k], m_fValues[k]);
  } else {
    if (m_nKind == 0) fprintf_stored(fp, "        节点水头高度 %.3f(m)\n", m_fValue);
    if (m_nKind == 1) fprintf_stored(fp, "        节点已知流量 %.3f(m3/天)\n", m_fValue);
  }
}

int CPorflowData_YXY::Out_ShuRuShuJu(FILE* fp) const {
  if (!fp) return 0;
  const bool unsteady = m_nType == 1;
  fprintf_stored(fp, unsteady ? "分析类型:  不稳定流\n" : "分析类型:  稳定流\n");
  fprintf_stored(fp, "\n[坡面信息]\n");
  fprintf_stored(fp, "    左侧水位高:  %.3f(m)\n", m_fLeftLevel);
  fprintf_stored(fp, "    右侧水位高:  %.3f(m)\n", m_fRightLevel);
  fprintf_stored(fp, "    左侧水位高2:  %.3f(m)\n", m_fLeftLevel2);
  fprintf_stored(fp, "    右侧水位高2:  %.3f(m)\n", m_fRightLevel2);
  fprintf_stored(fp, "    坡面线段数 %d\n", m_nSegment);
  fprintf_stored(fp, "      坡面线号  水平投影(m)  竖直投影(m)\n");
  for (int i = 0; i < m_nSegment; ++i) m_Segment[i].Report(i + 1, fp);
  fprintf_stored(fp, "\n");
  fprintf_stored(fp, "\n[土层信息]\n");
  const int m = GetNodeCountWithExtra();
  fprintf_stored(fp, "    坡面节点数 = %d\n", m);
  fprintf_stored(fp, "        编号        X(m)      Y(m)\n");
  for (int i = 0; i < m; ++i) {
    float x, y;
    GetPoXianPoint(-i, x, y);
    fprintf_stored(fp, "      %5d   %10.3f  %10.3f\n", -i, x, y);
  }
  if (m_nNode > 0) {
    fprintf_stored(fp, "    附加节点数 = %d\n", m_nNode);
    fprintf_stored(fp, "        编号        X(m)      Y(m)\n");
    for (int i = 0; i < m_nNode; ++i) fprintf_stored(fp, "      %5d   %10.3f  %10.3f\n", i + 1, m_Node[i].m_fx, m_Node[i].m_fy);
  }
  fprintf_stored(fp, "    不同土性区域数 = %d\n", m_nRegion);
  if (unsteady) {
    fprintf_stored(fp, "     区号  土类型       Kx        Ky        Alfa    孔隙率  饱和度   单位储存  节点编号\n");
    fprintf_stored(fp, "                      (m/d)     (m/d)      (度)                    量1/m*0.001\n");
  } else {
    fprintf_stored(fp, "     区号  土类型       Kx        Ky        Alfa     节点编号\n");
    fprintf_stored(fp, "                      (m/d)     (m/d)      (度)\n");
  }
  for (int r = 0; r < m_nRegion; ++r) m_Region[r].Report(r + 1, fp, unsteady);
  if (m_nFace > 0) {
    fprintf_stored(fp, "\n[面边界数据]\n");
    fprintf_stored(fp, "    面边界数 = %d\n", m_nFace);
    for (int i = 0; i < m_nFace; ++i) m_Face[i].Report(i + 1, fp, unsteady);
  }
  if (m_nPoint > 0) {
    fprintf_stored(fp, "\n[点边界数据]\n");
    fprintf_stored(fp, "    点边界数 = %d\n", m_nPoint);
    for (int i = 0; i < m_nPoint; ++i) m_Point[i].Report(i + 1, fp, unsteady);
  }
  fprintf_stored(fp, "\n[计算参数]\n");
  fprintf_stored(fp, "    剖分长度 = %.3f(m)\n", m_fMeshLength);
  fprintf_stored(fp, "    收敛判断误差(两次计算的相对变化) = %.3f%%\n", m_fTolerance);
  fprintf_stored(fp, "    最大的迭代次数 = %d\n", m_nMaxIter);
  if (unsteady) {
    fprintf_stored(fp, "    时间增量的段数 = %d\n", m_nTimeSegment);
    fprintf_stored(fp, "    时间步    时间增量(天)  重复次数  累计时间(天)\n");
    for (int i = 0; i < m_nTimeSegment; ++i)
      fprintf_stored(fp, "    %5d    %12.3f     %d     %12.3f\n", i + 1, m_Time[i].m_fStep, m_Time[i].m_nRepeat,
                     GetLeiJiShiJian(i));
    if (m_nInitMethod == 0) {
      fprintf_stored(fp, "    初始压力水头：由原始水面线计算\n");
      fprintf_stored(fp, "    初始水面线段数 = %d\n", m_nInitSegment);
      fprintf_stored(fp, "    初始水面线起始坐标X = %.3f(m)\n", m_fInitX);
      fprintf_stored(fp, "    初始水面线起始坐标Y = %.3f(m)\n", m_fInitY);
      fprintf_stored(fp, "      水面线号  水平投影(m)  竖直投影(m)\n");
      for (int i = 0; i < m_nInitSegment; ++i) m_InitSegment[i].Report(i + 1, fp);
    } else if (m_nInitMethod == 1) {
      fprintf_stored(fp, "    初始压力水头：取稳定渗流的结果\n");
    } else if (m_nInitMethod == 2) {
      fprintf_stored(fp, "    初始压力水头：读压力水头场文件 %s\n", m_szInitField);
    }
  }
  fprintf_stored(fp, "\n[输出内容]\n");
  if (m_nFlux) {
    fprintf_stored(fp, "    计算流量:\n");
    fprintf_stored(fp, "    流量计算截面的点数 = %d\n", m_nFluxPoint);
    fprintf_stored(fp, "        编号        X(m)      Y(m)\n");
    for (int i = 0; i < m_nFluxPoint; ++i) fprintf_stored(fp, "    %5d %10.3f %10.3f\n", i + 1, m_fFluxX[i], m_fFluxY[i]);
  }
  if (m_nCurve) {
    fprintf_stored(fp, "    画分析曲线:\n");
    fprintf_stored(fp, "    分析曲线截面始点坐标: (%.3f,%.3f)\n", m_fCurveX1, m_fCurveY1);
    fprintf_stored(fp, "    分析曲线截面终点坐标: (%.3f,%.3f)\n", m_fCurveX2, m_fCurveY2);
  }
  return 1;
}
