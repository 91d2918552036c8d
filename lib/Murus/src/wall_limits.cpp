#include "murus/wall_limits.h"

#include <algorithm>

#include "murus/jpdtq.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

// The wall's height above its base, from whichever family it belongs to.
void Dimensions(const CJPDTQ_ZhongLi_Base& w, CInputLimits& t) {
  const bool balance = w.m_nType == 2;
  t.push_back(Above("墙身高(m)", w.m_fH, 0));
  t.push_back(AtMost("墙身高(m)", w.m_fH, 100));
  t.push_back(Above("墙顶宽(m)", w.m_fB, 0));
  if (balance) {
    // The platform stands inside the wall: the upper wall is a part of its height.
    t.push_back(Above("上墙高(m)", w.m_fH_up, 0));
    t.push_back(Below("上墙高(m)", w.m_fH_up, w.m_fH, "墙身高"));
    t.push_back(AtLeast("衡重台宽(m)", w.m_fB_Tai, 0));
  }
  if (w.m_bQiangZhongTaiJie) t.push_back(AtLeast("台阶尺寸b3(m)", w.m_fB3, 0));
  if (w.m_bQiangZhiTaiJie) {
    t.push_back(AtLeast("台阶尺寸b1(m)", w.m_fB1, 0));
    t.push_back(AtLeast("台阶尺寸h1(m)", w.m_fH1, 0));
    t.push_back(AtLeast("台阶尺寸b2(m)", w.m_fB2, 0));
    t.push_back(AtLeast("台阶尺寸h2(m)", w.m_fH2, 0));
  }
  if (w.m_bTuSun) {
    t.push_back(Above("宽度BT(m)", w.m_fTuSun_BT, 0));
    t.push_back(Above("高度HT(m)", w.m_fTuSun_HT, 0));
    t.push_back(AtLeast("位置BT1(m)", w.m_fTuSun_BT1, 0));
  }
  t.push_back(Above("墙体容重(kN/m^3~)", w.m_fQiTi_Gama, 0));
}

void Dimensions(const CJPDTQ_XuanBi_Base& w, CInputLimits& t) {
  const bool counterfort = w.m_nType == 6;
  t.push_back(Above("墙身高(m)", w.m_fH, 0));
  t.push_back(AtMost("墙身高(m)", w.m_fH, 100));
  t.push_back(Above("墙顶宽(m)", w.m_fB, 0));
  t.push_back(AtLeast("墙趾悬挑长DL(m)", w.m_fDL, 0));
  if (!counterfort) t.push_back(Above("根部高DH(m)", w.m_fDH, 0));
  else t.push_back(Above("底板高DH(m)", w.m_fDH, 0));
  t.push_back(Above("端部高DH0(m)", w.m_fDH0, 0));
  // The slab stands under the stem: it is lower than the wall it carries.
  t.push_back(Below(counterfort ? "底板高DH(m)" : "根部高DH(m)", w.m_fDH, w.m_fH, "墙身高"));
  t.push_back(AtLeast("墙踵悬挑长DL1(m)", w.m_fDL1, 0));
  if (!counterfort) {
    t.push_back(Above("根部高DH1(m)", w.m_fDH1, 0));
    t.push_back(Below("根部高DH1(m)", w.m_fDH1, w.m_fH, "墙身高"));
  } else {
    // Counterforts stand apart: each is thinner than the distance between two of them.
    t.push_back(Above("扶壁间距(m)", w.m_fFuBiJianJu, 0));
    t.push_back(Above("厚度(m)", w.m_fFuBiHou, 0));
    t.push_back(Below("厚度(m)", w.m_fFuBiHou, w.m_fFuBiJianJu, "扶壁间距"));
  }
  if (w.m_bTuSun) {
    t.push_back(Above("宽度BT(m)", w.m_fTuSun_BT, 0));
    t.push_back(Above("高度HT(m)", w.m_fTuSun_HT, 0));
    t.push_back(AtLeast("位置BT1(m)", w.m_fTuSun_BT1, 0));
  }
  t.push_back(Above("墙体容重(kN/m^3~)", w.m_fGamaQiang, 0));
}

void Column(const CJPDTQ_MaoGan_Base& w, CInputLimits& t) {
  const CJP_LiZhu& z = w.m_LiZhu;
  t.push_back(Above("嵌固点以上立柱高(m)", z.m_fH1, 0));
  t.push_back(Above("立柱嵌入深度(m)", z.m_fHd, 0));
  const bool rect = z.m_nShape == 1;
  const float width = rect ? z.m_fB : z.m_fD;
  if (rect) {
    t.push_back(Above("宽b(m)", z.m_fB, 0));
    t.push_back(Above("高h(m)", z.m_fH, 0));
  } else {
    t.push_back(Above("直径D(m)", z.m_fD, 0));
  }
  // Columns in a row stand side by side: their centres are at least a column apart.
  t.push_back(AtLeast("立柱中心距(m)", z.m_fJianJu, width, rect ? "立柱宽b" : "立柱直径D"));
  t.push_back(Above("立柱容重(kN/m^3~)", z.m_fGama, 0));
}

void Lattice(const CJPDTQ_GeGou& w, CInputLimits& t) {
  t.push_back(Above("墙高(m)", w.m_fQiangGao, 0));
  t.push_back(AtLeast("坡度(1：m)", w.m_fPoDu, 0));
  t.push_back(Above("截面宽(m)", w.m_fShuLiangB, 0));
  t.push_back(Above("截面高(m)", w.m_fShuLiangH, 0));
  // Vertical beams stand apart: more than a beam's width between two centres.
  if (w.m_nShuLiangNum > 1) t.push_back(Above("间距(m)", w.m_fShuLiangJianJu, w.m_fShuLiangB, "竖梁截面宽"));
  t.push_back(Above("截面宽(m)", w.m_fPingLiangB, 0));
  t.push_back(Above("截面高(m)", w.m_fPingLiangH, 0));
  t.push_back(AtLeast("左悬长度(m)", w.m_fZuoXuanL, 0));
  t.push_back(AtLeast("右悬长度(m)", w.m_fYouXuanL, 0));
  t.push_back(Above("梁容重(kN/m^3~)", w.m_fGamaLiang, 0));
}

void Anchors(const CJPDTQ_MaoGan_Base& w, float height, CInputLimits& t) {
  const int n = std::clamp(w.m_nMaoGanNum, 0, int(CJPDTQ_MaoGan_Base::kMaxMaoGan));
  float depth = 0;
  for (int i = 0; i < n; ++i) {
    const CJP_MaoGanItem& a = w.m_MaoGan[i];
    const CString row = CStringFormat("第%d道锚杆", i + 1);
    t.push_back(Above(row + "竖向间距(m)", a.m_fJianJu, 0));
    depth += a.m_fJianJu;
    // Every anchor head lies on the wall, above its foot.
    t.push_back(Below(row + "竖向间距(m)", depth, height, "墙高"));
    t.push_back(AtLeast(row + "入射角(度)", a.m_fJiaoDu, 0));
    t.push_back(Below(row + "入射角(度)", a.m_fJiaoDu, 90));
    t.push_back(AtLeast(row + "自由段长度(m)", a.m_fZiYouL, 0));
    t.push_back(AtLeast(row + "锚固段长度(m)", a.m_fMaoGuL, 0));
  }
}

template <class Layer>
void Layers(const Layer* layers, int count, int most, const char* head, CInputLimits& t) {
  const int n = std::clamp(count, 0, most);
  for (int i = 0; i < n; ++i) {
    const Layer& l = layers[i];
    const CString row = CStringFormat("%s第%d层", head, i + 1);
    if (n > 1) t.push_back(Above(row + "土层厚(m)", l.m_fHou, 0));
    t.push_back(Above(row + "重度(kN/m3)", l.m_fGama, 0));
    t.push_back(AtLeast(row + "粘聚力(kPa)", l.m_fC, 0));
    t.push_back(AtLeast(row + "内摩擦角(度)", l.m_fFai, 0));
    t.push_back(Below(row + "内摩擦角(度)", l.m_fFai, 90));
  }
}

void Ground(const CJPDTQ_Base& w, float height, CInputLimits& t) {
  // The toe is buried less deep than the wall is high, or there is no wall in front of the slope.
  if (!w.IsMaoGanDTQ()) {
    t.push_back(AtLeast("墙趾埋深(m)", w.m_fMaiShen, 0));
    t.push_back(Below("墙趾埋深(m)", w.m_fMaiShen, height, "墙身高"));
  } else if (w.m_nType != 13) {
    t.push_back(AtLeast("嵌固点以上覆土厚(m)", w.m_fMaiShen, 0));
    t.push_back(Below("嵌固点以上覆土厚(m)", w.m_fMaiShen, height, "嵌固点以上立柱高"));
  }
  if (w.m_nBianPoType == JP_YANZHI) {
    t.push_back(Above("岩层重度(kN/m^3~)", w.m_YanCeng.m_fGama, 0));
    t.push_back(AtLeast("岩层粘聚力(kPa)", w.m_YanCeng.m_fC, 0));
    t.push_back(AtLeast("岩层内摩擦角(度)", w.m_YanCeng.m_fFai, 0));
    t.push_back(Below("岩层内摩擦角(度)", w.m_YanCeng.m_fFai, 90));
  } else if (w.IsMaoGanDTQ()) {
    Layers(w.m_TuCeng_Up, w.m_nTuCengNum_Up, CJPDTQ_Base::kMaxJPTuCeng, "", t);
  } else {
    Layers(w.m_TuCeng, w.m_nTuCengNum, 5, "墙后土层", t);
  }
  if (!w.IsMaoGanDTQ()) t.push_back(Above("修正后承载力特征值(kPa)", w.m_fChengZaiLi, 0));
}

// The slip-circle search cuts the soil into slices and steps its centre and radius: a width or a
// step of nothing never ends. Only what the chosen target uses is asked for.
void Stability(const CJPDTQ_Base& w, CInputLimits& t) {
  if (!w.m_bZTWD || w.m_nBianPoType == JP_YANZHI) return;
  const int target = w.m_nZTWD_MuBiao;
  t.push_back(Above("条分法的土条宽度(m)", w.m_fZTWD_CanShu1, 0));
  if (target == 0 || target == 1) t.push_back(Above("搜索时的圆心步长(m)", w.m_fYuanXinBuChang, 0));
  if (target != 2) t.push_back(Above("搜索时的半径步长(m)", w.m_fBanJingBuChang, 0));
}

}  // namespace

CInputLimits BankwallLimits(const CJPDTQ_Base& wall) {
  CInputLimits t;
  float height = 0;
  if (const auto* g = dynamic_cast<const CJPDTQ_ZhongLi_Base*>(&wall)) {
    Dimensions(*g, t);
    height = g->m_fH;
  } else if (const auto* c = dynamic_cast<const CJPDTQ_XuanBi_Base*>(&wall)) {
    Dimensions(*c, t);
    height = c->m_fH;
  } else if (const auto* l = dynamic_cast<const CJPDTQ_GeGou*>(&wall)) {
    Lattice(*l, t);
    height = l->m_fQiangGao;
    Anchors(*l, height, t);
  } else if (const auto* a = dynamic_cast<const CJPDTQ_MaoGan_Base*>(&wall)) {
    Column(*a, t);
    height = a->m_LiZhu.m_fH1;
    Anchors(*a, height, t);
  }
  Ground(wall, height, t);
  Stability(wall, t);
  return t;
}
