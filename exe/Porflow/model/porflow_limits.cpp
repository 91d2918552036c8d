#include "model/PorflowLimits.h"

#include <algorithm>
#include <vector>

#include "levee/LeveeItem.h"
#include "model/PorflowItem.h"

namespace {

CString Numbered(const char* fmt, int i) {
  CString s;
  s.Format(fmt, i);
  return s;
}

// Whether a region, a face or a point boundary takes node `k`.
bool NodeUsed(const CPorflowData_YXY& d, int k) {
  for (int r = 0; r < std::min(d.m_nRegion, kPorflowMaxRegions); ++r)
    for (int c = 0; c < std::min(d.m_Region[r].m_nCorner, kPorflowMaxCorners); ++c)
      if (d.m_Region[r].m_nNode[c] == k) return true;
  for (int i = 0; i < std::min(d.m_nFace, kPorflowMaxFaces); ++i)
    if (d.m_Face[i].m_nStart == k || d.m_Face[i].m_nEnd == k) return true;
  for (int i = 0; i < std::min(d.m_nPoint, kPorflowMaxPoints); ++i) {
    std::vector<int> ids;
    d.m_Point[i].GetNodeList(ids);
    if (std::find(ids.begin(), ids.end(), k) != ids.end()) return true;
  }
  return false;
}

}  // namespace

CInputLimits PorflowFemLimits(const CPorflowData_YXY& d) {
  CInputLimits t;
  // A water level places its node where it meets the slope line: one above
  // the crest, or below the foot, meets it nowhere and the node is not there.
  const int n = std::clamp(d.m_nSegment, 0, kPorflowMaxSegments);
  if (n > 0) {
    float crest = 0, foot = 0, y = 0;
    for (int i = 0; i < n; ++i) {
      y += d.m_Segment[i].m_fDy;
      crest = std::max(crest, y);
      foot = std::min(foot, y);
    }
    struct Level {
      const char* field;
      float value;
      int node;
      bool left;
    } levels[4] = {{"左侧水位(m)", d.m_fLeftLevel, -(n + 1), true},
                   {"右侧水位(m)", d.m_fRightLevel, -(n + 2), false},
                   {"左侧第二水位(m)", d.m_fLeftLevel2, -(n + 3), true},
                   {"右侧第二水位(m)", d.m_fRightLevel2, -(n + 4), false}};
    for (const Level& l : levels) {
      if (!NodeUsed(d, l.node)) continue;
      t.push_back(AtMost(l.field, l.value, crest, "坡顶高程"));
      // On the right a level below the slope line meets the section's own boundary.
      if (l.left) t.push_back(AtLeast(l.field, l.value, foot, "坡脚高程"));
    }
  }
  const bool unsteady = d.m_nType == 1;
  for (int r = 0; r < std::min(d.m_nRegion, kPorflowMaxRegions); ++r) {
    const CYXYTuCeng& z = d.m_Region[r];
    t.push_back(AtLeast(Numbered("第%d区Kx(m/d)", r + 1), z.m_fKx, 0));
    t.push_back(AtLeast(Numbered("第%d区Ky(m/d)", r + 1), z.m_fKy, 0));
    if (!unsteady) continue;
    t.push_back(Above(Numbered("第%d区孔隙率", r + 1), z.m_fPorosity, 0));
    t.push_back(Below(Numbered("第%d区孔隙率", r + 1), z.m_fPorosity, 1));
    t.push_back(AtLeast(Numbered("第%d区饱和度最小值", r + 1), z.m_fMinSaturation, 0));
    t.push_back(Below(Numbered("第%d区饱和度最小值", r + 1), z.m_fMinSaturation, 1));
    t.push_back(AtLeast(Numbered("第%d区单位储存量(0.001/m)", r + 1), z.m_fStorage, 0));
  }
  t.push_back(Above("有限元网格剖分长度(m)", d.m_fMeshLength, 0));
  t.push_back(Above("迭代收敛判断误差(%)", d.m_fTolerance, 0));
  if (unsteady)
    // Time runs forward: a step of no time, or back, is no analysis.
    for (int i = 0; i < std::clamp(d.m_nTimeSegment, 0, kPorflowMaxTimeSegments); ++i)
      t.push_back(Above(Numbered("第%d段时间增量(天)", i + 1), d.m_Time[i].m_fStep, 0));
  return t;
}

CInputLimits PorflowLeveeLimits(const CPorflowData_GongShi& d) {
  CInputLimits t;
  t.push_back(Above("土堤顶部高度(h)(m)", d.m_fTuDi_h, 0));
  t.push_back(Above("土堤顶部宽度(b)(m)", d.m_fTuDi_b, 0));
  t.push_back(Above("土堤上游坡坡率(1:m1)", d.m_fShangYou_m, 0));
  t.push_back(Above("土堤下游坡坡率(1:m2)", d.m_fXiaYou_m, 0));
  t.push_back(Above("土堤土的渗透系数(k)(m/d)", d.m_fTuDi_k, 0));
  t.push_back(AtLeast("上游水位(H1)(m)", d.m_fShangYou_H, 0));
  t.push_back(AtMost("上游水位(H1)(m)", d.m_fShangYou_H, d.m_fTuDi_h, "土堤顶部高度"));
  const bool general = d.m_nJiSuanMuBiao == 0;
  if (!((general && d.m_nPaiShui == 1) || d.m_nJiSuanMuBiao == 2)) {
    // A prism over a permeable foundation calculates a level below the base as
    // a dry land side.
    if (!(general && d.m_nDiJiType == 1 && d.m_nPaiShui == 2))
      t.push_back(AtLeast("下游水位(H2)(m)", d.m_fXiaYou_H, 0));
    t.push_back(AtMost("下游水位(H2)(m)", d.m_fXiaYou_H, d.m_fShangYou_H, "上游水位"));
  }
  if (general && d.m_nDiJiType == 1) {
    t.push_back(Above("透水地基深度(T0)(m)", d.m_fDiJi_T, 0));
    t.push_back(Above("透水地基渗透系数(k0)(m/d)", d.m_fDiJi_k, 0));
  }
  if (d.m_nJiSuanMuBiao == 1) {
    t.push_back(Above("强透水层的厚度(m)", d.m_fQiangTouShui_T, 0));
    // The unlimited land side takes 0.2 m/d for a strong layer without
    // permeability; the other two cases have no such stand-in.
    if (d.m_nShuangCengType != 0) t.push_back(Above("强透水层的渗透系数(m/d)", d.m_fQiangTouShui_k, 0));
  }
  if (d.m_nJiSuanMuBiao >= 2) {
    t.push_back(Above("土堤土的孔隙率n", d.m_fTuDi_n, 0));
    t.push_back(Below("土堤土的孔隙率n", d.m_fTuDi_n, 1));
    t.push_back(Above("土堤土的给水度u", d.m_fTuDi_u, 0));
    // Water that drains from the pores cannot be more than the pores hold.
    t.push_back(AtMost("土堤土的给水度u", d.m_fTuDi_u, d.m_fTuDi_n, "土堤土的孔隙率n"));
  }
  if (d.m_nJiSuanMuBiao == 3) {
    t.push_back(Above("上游水位下降速度(m/d)", d.m_fShangYou_V, 0));
    t.push_back(AtLeast("上游降到的最低水位(m)", d.m_fShangYou_Hmin, 0));
    t.push_back(Below("上游降到的最低水位(m)", d.m_fShangYou_Hmin, d.m_fShangYou_H, "上游水位"));
  }
  return t;
}
