/*
 * Keeps the levee item's default segments, the names of its result files and its data file. Saving
 * writes an identifier, the inputs as comma-separated lines and then the base class part; loading
 * walks the same sequence, so the two methods must change together. Loading fills a copy and
 * assigns it back at the end, while saving works on the item itself and may lower its segment
 * counts. The bottom width is not in the file and is derived anew after construction and loading.
 */
#include "LeveeItem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "drawkit3d/dataline.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

namespace {

constexpr const char* kTag = "PORFLOW_GONGSHI_V10";
constexpr int kLine = 290;

// Only a count above the arrays is cut; a count below zero stays as written
// and simply reads no segment lines.
int ClampCount(int n) { return std::min(n, kLeveeMaxSegments); }

using LineReader = DataLineReader<kLine>;

}  // namespace

// The three LinShui and two BeiShui segments match the default counts in the class, 3 and 2; the
// other array entries stay at zero. The bottom width comes last, when the members hold their
// defaults.
CPorflowData_GongShi::CPorflowData_GongShi() {
  m_LinShuiSeg[0] = {2.0f, 3.0f, 0.01f};
  m_LinShuiSeg[1] = {3.0f, 2.0f, 0.02f};
  m_LinShuiSeg[2] = {3.0f, 3.0f, 0.015f};
  m_BeiShuiSeg[0] = {1.0f, 1.0f, 0.01f};
  m_BeiShuiSeg[1] = {2.0f, 3.0f, 0.015f};
  GetBottomWidth();
}

int CPorflowData_GongShi::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  const std::string stem = static_cast<const char*>(name);
  // A name of D1 gives the book D1_GJQ.RTF and the drawings D1_GJQ_JT.DXF and D1_GJQ_JG.DXF; both
  // results point to the one book.
  const std::string book = stem + "_GJQ.RTF";
  ClearResults();
  AddResult("计算简图", (stem + "_GJQ_JT.DXF").c_str(), book.c_str());
  AddResult("计算结果", (stem + "_GJQ_JG.DXF").c_str(), book.c_str());
  return 1;
}

int CPorflowData_GongShi::SaveData(char* path) {
  FILE* fp = open_file_no_comment(path, "w");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  fprintf(fp, "%d,%d,%d\n", m_nTuDiType, m_nJiSuanMuBiao, m_nPaiShui);
  fprintf_exact(fp, "%f,%f\n", m_fTuDi_b, m_fTuDi_h);
  fprintf_exact(fp, "%f,%f\n", m_fShangYou_H, m_fXiaYou_H);
  fprintf_exact(fp, "%f,%f\n", m_fShangYou_m, m_fXiaYou_m);
  fprintf_exact(fp, "%f,%f\n", m_fRuDian_h, m_fRuDian_L0);
  fprintf_exact(fp, "%f,%f,%f\n", m_fLengTi_h, m_fLengTi_b, m_fLengTi_m);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fTuDi_k, m_fTuDi_n, m_fTuDi_Sw, m_fTuDi_u);
  fprintf_exact(fp, "%d,%f,%f\n", m_nDiJiType, m_fDiJi_T, m_fDiJi_k);
  fprintf_exact(fp, "%f,%f\n", m_fShangYou_V, m_fShangYou_Hmin);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fXinQiang_B0, m_fXinQiang_B1, m_fXinQiang_B2, m_fXinQiang_k);
  fprintf_exact(fp, "%f,%f,%f\n", m_fXieQiang_B1, m_fXieQiang_B2, m_fXieQiang_k);
  fprintf(fp, "%d\n", m_nShuangCengType);
  fprintf_exact(fp, "%f,%f\n", m_fQiangTouShui_T, m_fQiangTouShui_k);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fRuoTouShui_t, m_fRuoTouShui_k, m_fRuoTouShui_L1, m_fRuoTouShui_L2);
  // The writer keeps the clamped count, so the item shows what its file holds.
  if (m_nLinShuiCount > kLeveeMaxSegments) m_nLinShuiCount = kLeveeMaxSegments;
  // The count has its own line ahead of the segments, since the reader needs it to know how many
  // lines follow.
  fprintf(fp, "%d\n", m_nLinShuiCount);
  for (int i = 0; i < m_nLinShuiCount; ++i)
    fprintf_exact(fp, "%f,%f,%f\n", m_LinShuiSeg[i].m_fL, m_LinShuiSeg[i].m_fT, m_LinShuiSeg[i].m_fK);
  if (m_nBeiShuiCount > kLeveeMaxSegments) m_nBeiShuiCount = kLeveeMaxSegments;
  fprintf(fp, "%d\n", m_nBeiShuiCount);
  for (int i = 0; i < m_nBeiShuiCount; ++i)
    fprintf_exact(fp, "%f,%f,%f\n", m_BeiShuiSeg[i].m_fL, m_BeiShuiSeg[i].m_fT, m_BeiShuiSeg[i].m_fK);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // The close decides the return value, as buffered output can still fail to reach the disk at
  // that point.
  return close_file(fp) == 0 ? 1 : 0;
}

int CPorflowData_GongShi::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "r");
  if (!fp) return 0;
  // The scans write straight into this copy, so the early returns below have no half-read members
  // to undo.
  auto item = std::make_unique<CPorflowData_GongShi>(*this);
  CPorflowData_GongShi& d = *item;
  if (!d.CheckBiaoShi(fp, kTag)) {
    close_file(fp);
    return 0;
  }
  LineReader in{fp, {}};
  in.Scan("%d,%d,%d", &d.m_nTuDiType, &d.m_nJiSuanMuBiao, &d.m_nPaiShui);
  in.Scan("%f,%f", &d.m_fTuDi_b, &d.m_fTuDi_h);
  in.Scan("%f,%f", &d.m_fShangYou_H, &d.m_fXiaYou_H);
  in.Scan("%f,%f", &d.m_fShangYou_m, &d.m_fXiaYou_m);
  in.Scan("%f,%f", &d.m_fRuDian_h, &d.m_fRuDian_L0);
  in.Scan("%f,%f,%f", &d.m_fLengTi_h, &d.m_fLengTi_b, &d.m_fLengTi_m);
  in.Scan("%f,%f,%f,%f", &d.m_fTuDi_k, &d.m_fTuDi_n, &d.m_fTuDi_Sw, &d.m_fTuDi_u);
  in.Scan("%d,%f,%f", &d.m_nDiJiType, &d.m_fDiJi_T, &d.m_fDiJi_k);
  in.Scan("%f,%f", &d.m_fShangYou_V, &d.m_fShangYou_Hmin);
  in.Scan("%f,%f,%f,%f", &d.m_fXinQiang_B0, &d.m_fXinQiang_B1, &d.m_fXinQiang_B2, &d.m_fXinQiang_k);
  in.Scan("%f,%f,%f", &d.m_fXieQiang_B1, &d.m_fXieQiang_B2, &d.m_fXieQiang_k);
  in.Scan("%d", &d.m_nShuangCengType);
  in.Scan("%f,%f", &d.m_fQiangTouShui_T, &d.m_fQiangTouShui_k);
  in.Scan("%f,%f,%f,%f", &d.m_fRuoTouShui_t, &d.m_fRuoTouShui_k, &d.m_fRuoTouShui_L1,
          &d.m_fRuoTouShui_L2);
  in.Scan("%d", &d.m_nLinShuiCount);
  // Cut before the loop, because the count is the loop's bound and the array has 100 entries: 250
  // in the file would index past its end.
  d.m_nLinShuiCount = ClampCount(d.m_nLinShuiCount);
  for (int i = 0; i < d.m_nLinShuiCount; ++i)
    in.Scan("%f,%f,%f", &d.m_LinShuiSeg[i].m_fL, &d.m_LinShuiSeg[i].m_fT, &d.m_LinShuiSeg[i].m_fK);
  in.Scan("%d", &d.m_nBeiShuiCount);
  d.m_nBeiShuiCount = ClampCount(d.m_nBeiShuiCount);
  for (int i = 0; i < d.m_nBeiShuiCount; ++i)
    in.Scan("%f,%f,%f", &d.m_BeiShuiSeg[i].m_fL, &d.m_BeiShuiSeg[i].m_fT, &d.m_BeiShuiSeg[i].m_fK);
  if (!in.ok) {
    close_file(fp);
    tell_error1(201, "文件格式错误 !");
    return 0;
  }
  d.CJsBaseData::LoadData(fp);
  close_file(fp);
  // The name is set on the copy and reaches the item with the assignment below, so a refused file
  // does not rename it.
  d.SetFileName_(path);
  // What the file does not hold (effective-depth coefficient, flood duration,
  // sketch size, results) stays as the engineer last set it in this run: the
  // grids show it and the book prints it with the item it is used for.
  d.GetBottomWidth();
  *this = d;
  return 1;
}
