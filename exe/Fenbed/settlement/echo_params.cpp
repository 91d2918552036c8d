// The stability parameters of the input echo.
#include <algorithm>

#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "settlement/InputEcho.h"

const char* StabilityMethodName(const CSoftSoilData* item, int method) {
  static const char* const kRoad[6] = {"Φ=0法",          "改进总强度法",   "总应力法(瑞典条分法)",
                                       "有效固结应力法", "简化Bishop法", "Janbu普遍条分法"};
  static const char* const kGeneral[5] = {"Φ=0法", "改进的Φ=0法", "总应力法(瑞典条分法)", "有效固结应力法",
                                          "有效应力法(准Bishop法)"};
  if (method < 0) return nullptr;
  if (item->IsRoadItem()) {
    // Road items have no quasi-Bishop method; codes 5 and 6 follow code 3 in their list.
    if (method <= 3) return kRoad[method];
    if (method == 4 || method > 6) return nullptr;
    return kRoad[method - 1];
  }
  return method <= 4 ? kGeneral[method] : nullptr;
}

int EchoStabilityParams(const CSoftSoilData* item, FILE* fp) {
  if (!fp || !item) return 1;
  fprintf_stored(fp, "\n  稳定计算参数:\n");
  // A reinforced embankment is checked by its own method, named with the reinforcement.
  if (item->IsDam() || !item->m_bGeogrid) {
    if (const char* name = StabilityMethodName(item, item->m_nStabMethod))
      fprintf_stored(fp, "    稳定计算方法: %s\n", name);
  }
  if (!AnySurchargeCounts(item, 1))
    fprintf_stored(fp, "    稳定计算不考虑超载\n");
  else
    fprintf_stored(fp, "    加载与路堤竣工的间隔时间(月): %.0f\n", double(item->m_fSurchargeInterval));

  if (item->m_bQuake) {
    const int index = std::clamp(item->m_nQuakeIntensity, 0, 4);
    fprintf_stored(fp, "    稳定计算考虑地震力\n");
    fprintf_stored(fp, "    地震烈度: %d度\n", item->m_nQuakeIntensity + 7);
    fprintf_stored(fp, "    地震作用综合系数: %.3f\n", double(item->m_fQuakeFactor));
    fprintf_stored(fp, "    地震作用重要性系数: %.3f\n", double(item->m_fQuakeImportance));
    fprintf_stored(fp, "    水平向Ah(g): %.3f\n", double(item->m_fQuakeAh[index]));
  } else {
    fprintf_stored(fp, "    稳定计算不考虑地震力\n");
  }

  static const char* const kTarget[4] = {"自动搜索最危险滑裂面", "指定范围搜索最危险滑裂面", "给定圆心、半径计算安全系数",
                                         "给定圆心计算安全系数"};
  const int target = item->m_nStabTarget;
  fprintf_stored(fp, "    稳定计算目标: %s\n", kTarget[std::clamp(target, 0, 3)]);
  auto searchSteps = [&] {
    fprintf_stored(fp, "    条分法的土条宽度: %.3f(m)\n", double(item->m_fSliceWidth));
    fprintf_stored(fp, "    搜索时的圆心步长: %.3f(m)\n", double(item->m_fCentreStep));
    fprintf_stored(fp, "    搜索时的半径步长: %.3f(m)\n", double(item->m_fRadiusStep));
  };
  switch (target) {
    case 0: searchSteps(); break;
    case 1:
      fprintf_stored(fp, "    搜索范围最小X: %.3f(m)\n", double(item->m_fMinX));
      fprintf_stored(fp, "    搜索范围最大X: %.3f(m)\n", double(item->m_fMaxX));
      fprintf_stored(fp, "    搜索范围最小Y: %.3f(m)\n", double(item->m_fMinY));
      fprintf_stored(fp, "    搜索范围最大Y: %.3f(m)\n", double(item->m_fMaxY));
      searchSteps();
      break;
    case 2:
      fprintf_stored(fp, "    圆心X坐标: %.3f(m)\n", double(item->m_fCentreX));
      fprintf_stored(fp, "    圆心Y坐标: %.3f(m)\n", double(item->m_fCentreY));
      fprintf_stored(fp, "    半径: %.3f(m)\n", double(item->m_fRadius));
      fprintf_stored(fp, "    条分法的土条宽度: %.3f(m)\n", double(item->m_fSliceWidth));
      break;
    case 3:
      fprintf_stored(fp, "    圆心X坐标: %.3f(m)\n", double(item->m_fCentreX));
      fprintf_stored(fp, "    圆心Y坐标: %.3f(m)\n", double(item->m_fCentreY));
      fprintf_stored(fp, "    条分法的土条宽度: %.3f(m)\n", double(item->m_fSliceWidth));
      fprintf_stored(fp, "    搜索时的半径步长: %.3f(m)\n", double(item->m_fRadiusStep));
      fprintf_stored(fp, "    搜索范围最小半径为: %.3f(m)\n", double(item->m_fMinRadius));
      fprintf_stored(fp, "    搜索范围最大半径为: %.3f(m)\n", double(item->m_fMaxRadius));
      break;
    default: break;
  }
  return 1;
}
