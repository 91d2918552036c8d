#include "mender/repair_limits.h"

#include <algorithm>

namespace mender {
namespace {

// A design range: a step that moves and an end not before its start.
void AddRange(CInputLimits& t, const CRepairRange& r, const char* minName, const char* maxName, const char* stepName) {
  t.push_back(AtLeast(maxName, r.m_fMax, r.m_fMin, minName));
  t.push_back(Above(stepName, r.m_fStep, 0));
}

}  // namespace

CInputLimits RepairLimits(const CRepairItem& m) {
  CInputLimits t;
  t.push_back(Above("滑坍边坡纵向长度(m)", m.m_fZongXiangChangDu, 0));
  // A soil weighs something and no more than rock (peat can weigh less than
  // water); saturated it is no lighter than natural.
  t.push_back(Above("滑体土重度(kN/m3)", m.m_fGama, 0));
  t.push_back(AtMost("滑体土重度(kN/m3)", m.m_fGama, 30));
  t.push_back(AtLeast("滑体土饱和重度(kN/m3)", m.m_fGamaSat, m.m_fGama, "滑体土重度"));
  t.push_back(AtMost("滑体土饱和重度(kN/m3)", m.m_fGamaSat, 30));
  t.push_back(Above("计算滑坡推力时的安全系数", m.m_fAnQuanXiShu, 0));
  if (m.m_nDongShuiYaLi) {
    t.push_back(Above("滑体土的孔隙度", m.m_fKongXiDu, 0));
    t.push_back(Below("滑体土的孔隙度", m.m_fKongXiDu, 1));
  }
  if (m.m_nChengYaShui) t.push_back(AtLeast("承压水水头高(m)", m.m_fChengYaShuiTou, 0));
  if (m.m_nDiZhen) {
    t.push_back(Above("地震力计算综合影响系数", m.m_fDiZhenZongHe, 0));
    t.push_back(Above("地震力计算重要性修正系数", m.m_fDiZhenZhongYao, 0));
  }
  const bool design = m.m_nJiSuanMuBiao == 1;
  if (!design && m.m_nYanSuanMuBiao == 3) {
    t.push_back(Above("最大的φ值(度)", m.m_fMaxPhi, 0));
    t.push_back(Below("最大的φ值(度)", m.m_fMaxPhi, 90));
  }
  if (!design && m.m_nYanSuanMuBiao == 4) t.push_back(Above("最大的C值(kPa)", m.m_fMaxC, 0));

  const int slips = std::clamp(m.m_nHuaMianNum, 0, kMaxSegments);
  for (int i = 0; i < slips; ++i) {
    const CRepairSegment& s = m.m_HuaMian[i];
    const CString n = CString("滑面线第") + CString(std::to_string(i + 1).c_str()) + "段";
    t.push_back(AtLeast(n + "粘聚力(kPa)", s.m_fC, 0));
    t.push_back(AtLeast(n + "摩擦角(度)", s.m_fPhi, 0));
    t.push_back(Below(n + "摩擦角(度)", s.m_fPhi, 90));
  }

  if (m.m_nYouZhuang) {
    // The piles stand on the slip line, whose points run from its start (x = 0) to its end.
    const float start = m.GetLineStartX(kSlipLine), end = m.GetLineEndX(kSlipLine);
    t.push_back(AtLeast("第一排桩的定位坐标X(m)", m.m_fZhuangX0, start, "滑面线起点"));
    t.push_back(AtMost("第一排桩的定位坐标X(m)", m.m_fZhuangX0, end, "滑面线终点"));
    t.push_back(Above("桩的间距(m)", m.m_fZhuangJianJu, 0));
    t.push_back(AtLeast("桩的排数", m.m_nZhuangPaiShu, 1));
    if (m.m_nZhuangPaiShu > 1) t.push_back(Above("桩的排距(m)", m.m_fZhuangPaiJu, 0));
    t.push_back(Above("最小桩间距(m)", m.m_fMinJianJu, 0));
    const int layers = std::clamp(m.m_nTuCengNum, 0, kMaxLayers);
    for (int i = 0; i < layers; ++i) {
      const CString n = CString("嵌入段第") + CString(std::to_string(i + 1).c_str()) + "层土";
      t.push_back(Above(n + "土层厚(m)", m.m_fTuCengHou[i], 0));
      t.push_back(Above(n + "重度(kN/m3)", m.m_fTuCengGama[i], 0));
    }
    const int kinds = std::clamp(m.m_nZhuangZhongNum, 0, kMaxPileKinds);
    for (int i = 0; i < kinds; ++i) {
      const CRepairPile& p = m.m_Zhuang[i];
      const CString n = CString("第") + CString(std::to_string(i + 1).c_str()) + "种桩";
      t.push_back(Above(n + "尺寸参数1", p.m_fChiCun1, 0));
      if (p.m_nJieMian != 0) t.push_back(Above(n + "尺寸参数2", p.m_fChiCun2, 0));
      t.push_back(Above(n + "桩长(m)", p.m_fZongChang, 0));
      t.push_back(Above(n + "嵌入深度(m)", p.m_fQianRu, 0));
      t.push_back(Below(n + "嵌入深度(m)", p.m_fQianRu, p.m_fZongChang, "桩长"));
    }
  }

  if (m.m_nYouFanYa) {
    t.push_back(Above("反压码高度(m)", m.m_fFanYaH, 0));
    t.push_back(Above("反压码坡度(1:xxx)", m.m_fFanYaPoDu, 0));
    t.push_back(Within("反压码容重(kN/m3)", m.m_fFanYaGama, 10, 30));
    t.push_back(AtLeast("反压码饱和容重(kN/m3)", m.m_fFanYaGamaSat, m.m_fFanYaGama, "反压码容重"));
    t.push_back(AtMost("反压码饱和容重(kN/m3)", m.m_fFanYaGamaSat, 30));
    // A berm design searches one range, the height's or the toe position's; the other is not read.
    if (design && m.m_nSheJiMuBiao == 1 && m.m_nFanYaSheJi == 1) {
      AddRange(t, m.m_FanYaX0, "自动设计X0的最小值", "自动设计X0的最大值(m)", "自动设计X0的每步增量(m)");
    } else if (design && m.m_nSheJiMuBiao == 1) {
      t.push_back(AtLeast("自动设计H的最小值(m)", m.m_FanYaH.m_fMin, 0));
      AddRange(t, m.m_FanYaH, "自动设计H的最小值", "自动设计H的最大值(m)", "自动设计H的每步增量(m)");
    }
  }
  if (m.m_nYouShuaFang && design && m.m_nSheJiMuBiao == 2) {
    // A cut starts on the slope line: a start height above its crest or below
    // its foot is no cut, and the sketch would mark every step of it.
    float xs[kMaxSegments + 3], ys[kMaxSegments + 3];
    const int n = m.GetLinePoints(kSlopeLine, xs, ys);
    const float low = n > 0 ? *std::min_element(ys, ys + n) : 0, high = n > 0 ? *std::max_element(ys, ys + n) : 0;
    t.push_back(AtLeast("最小的起始定位坐标Y(m)", m.m_ShuaFangY.m_fMin, low, "坡面线最低点"));
    AddRange(t, m.m_ShuaFangY, "最小的起始定位坐标Y", "最大的起始定位坐标Y(m)", "Y坐标的变化步长(m)");
    t.push_back(AtMost("最大的起始定位坐标Y(m)", m.m_ShuaFangY.m_fMax, high, "坡面线最高点"));
  }
  return t;
}

}  // namespace mender
