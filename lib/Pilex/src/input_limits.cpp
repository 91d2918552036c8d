/*
 * Turns the stored inputs of a design into a list of range checks, one row per bound, each pairing
 * a captioned value with the limit it must keep. A public function takes one kind of model,
 * appends rows in a fixed order and returns the list; it judges and reports nothing itself.
 * File-local helpers add the groups of rows that several models share, and read members by name so
 * that unrelated classes can use them. Rows for optional parts are added only when the switch for
 * that part is on, so values left over in a disabled part are not held to a range.
 */
#include "pilex/input_limits.h"

#include <algorithm>

#include "pilex/capdesign.h"
#include "pilex/huapo.h"
#include "pilex/khz_models.h"

namespace pilex {

namespace {

constexpr double kWater = 10.0;  // kN/m³, as the calculations take it

// Builds the caption of an indexed value, turning the zero-based index into the number shown: head
// "锚杆", i = 0 and tail "道竖向间距(m)" give "锚杆第1道竖向间距(m)".
CString Numbered(const char* head, int i, const char* tail) {
  CString s;
  s.Format("%s第%d%s", head, i + 1, tail);
  return s;
}

// A soil: a unit weight above 0, a friction angle from 0 up to (not reaching) 90°, no negative cohesion.
void Soil(CInputLimits& t, const CString& gamma, double g, const CString& phi, double f, const CString& c, double cv) {
  t.push_back(Above(gamma, g, 0));
  t.push_back(AtLeast(phi, f, 0));
  t.push_back(Below(phi, f, 90));
  // A soil without a cohesion caption gets no cohesion row, so cv is then ignored.
  if (!c.IsEmpty()) t.push_back(AtLeast(c, cv, 0));
}

// A masonry wall's body: its height and top, and a back slope that leaves the base a width.
void WallBody(CInputLimits& t, float H, float top, float face, float back, float base) {
  t.push_back(Above("墙身高(m)", H, 0));
  t.push_back(Above("墙顶宽(m)", top, 0));
  t.push_back(AtLeast("面坡倾斜坡度(1:m)", face, 0));
  // The base width is top + face * H + back * H, and it must stay above 0, which gives the lowest
  // back slope. With H = 5, top = 1 and face = 0.2 the bound is -(1 + 1) / 5 = -0.4, where the
  // base would shrink to nothing. The test on H avoids a division by zero; a height of 0 or less
  // is already caught by its own row.
  if (H > 0) t.push_back(Above("背坡倾斜坡度(1:m)", back, -(top + face * H) / H, "墙顶宽与面坡所容许的坡度"));
  t.push_back(AtLeast("墙底倾斜坡率(m:1)", base, 0));
}

// Used for both masonry walls. Friction between masonry courses may be 0, while friction on the
// foundation soil must be above 0.
template <class W>
void Masonry(CInputLimits& t, const W& w) {
  t.push_back(Above("圬工砌体容重(kN/m3)", w.m_fGama, 0));
  t.push_back(Above("墙身砌体容许压应力(kPa)", w.m_fYaYingLi, 0));
  t.push_back(Above("墙身砌体容许剪应力(kPa)", w.m_fJianYingLi, 0));
  t.push_back(AtLeast("圬工之间摩擦系数", w.m_fMoCa_WuGong, 0));
  t.push_back(Above("地基土摩擦系数", w.m_fMoCa_DiJi, 0));
}

// Takes the common base class, so walls and piles alike can pass themselves. The friction angle of
// the backfill is held below 90° through Soil.
void Ground(CInputLimits& t, const CDTQ_Base& w) {
  Soil(t, "墙后填土容重(kN/m3)", w.m_fTianTu_Gama, "墙后填土内摩擦角(度)", w.m_fTianTu_Fai, "", 0);
  t.push_back(Above("地基土容重(kN/m3)", w.m_fDiJi_Gama, 0));
  t.push_back(Above("修正后地基土容许承载力(kPa)", w.m_fChengZaiLi, 0));
}

// The point of action is measured down from the wall top, so it lies between 0 and the wall
// height, both ends allowed.
template <class W>
void Thrust(CInputLimits& t, const W& w) {
  t.push_back(AtLeast("剩余下滑力(kN/m)", w.m_fTuiLi, 0));
  t.push_back(AtLeast("推力作用点距离墙顶的距离(m)", w.m_fTuiLiH, 0));
  t.push_back(AtMost("推力作用点距离墙顶的距离(m)", w.m_fTuiLiH, w.m_fH, "墙身高"));
}

// A pile and the soil it is embedded in, as both pile types' dialogs have them.
template <class P>
void PileAndSoil(CInputLimits& t, const P& p, const char* embedCaption, const char* spacingCaption) {
  t.push_back(Above("桩总长(m)", p.m_fL, 0));
  t.push_back(Above(embedCaption, p.m_fQianRu, 0));
  // Strictly below the total length, so that some part of the pile stands above the embedded part.
  t.push_back(Below(embedCaption, p.m_fQianRu, p.m_fL, "桩总长"));
  // A section code other than 1 is treated as round, here and in the choice of width and least
  // dimension below.
  const bool square = p.m_nJieMian == 1;
  if (square) {
    t.push_back(Above("桩宽(m)", p.m_fZhuangKuan, 0));
    t.push_back(Above("桩高(m)", p.m_fZhuangGao, 0));
  } else {
    t.push_back(Above("桩径(m)", p.m_fZhuangJing, 0));
  }
  // Piles closer than their own width would overlap.
  const float width = square ? p.m_fZhuangKuan : p.m_fZhuangJing;
  // The bound itself is accepted, so piles that just touch pass.
  t.push_back(AtLeast(spacingCaption, p.m_fJianJu, width, square ? "桩宽" : "桩径"));
  const float least = square ? std::min(p.m_fZhuangKuan, p.m_fZhuangGao) : p.m_fZhuangJing;
  t.push_back(Above("桩纵筋合力点到外皮距离(mm)", p.m_fZhuangBaoHu, 0));
  // The cover is in millimetres and the section in metres, hence the factor 1000. Half the smaller
  // side is the limit: a 1.5 m by 2.0 m pile allows less than 750 mm, since from there on the bars
  // would reach the middle of the section.
  t.push_back(Below("桩纵筋合力点到外皮距离(mm)", p.m_fZhuangBaoHu, least * 1000 / 2, "桩截面的一半"));
  t.push_back(Above("桩箍筋间距(mm)", p.m_fGuJinJianJu, 0));
  // The stored count is clamped before it drives the loop, so a count outside the range cannot
  // index past the layer arrays. The other loops over layers, anchors, plates and slip segments
  // follow the same rule.
  for (int i = 0; i < std::clamp(p.m_nTuCengNum, 0, P::kMaxCeng); ++i) {
    t.push_back(Above(Numbered("嵌入段", i, "层土层厚(m)"), p.m_fTuCengHou[i], 0));
    t.push_back(Above(Numbered("嵌入段", i, "层重度(kN/m3)"), p.m_fTuCengGama[i], 0));
  }
}

}  // namespace

CInputLimits LandslideLimits(const CHuaPo& m) {
  CInputLimits t;
  t.push_back(Above("滑体土重度(kN/m3)", m.m_fHuaTiGama, 0));
  // A saturated soil weighs at least what it weighs moist. The porosity is read only with seepage
  // and buoyancy on; only then does it bound the water the pores can still take.
  t.push_back(AtLeast("滑体土饱和重度(kN/m3)", m.m_fHuaTiGamaSat, m.m_fHuaTiGama, "滑体土重度"));
  if (m.m_nDongShui == 1) {
    t.push_back(AtLeast("滑体土的孔隙度", m.m_fKongXiDu, 0));
    t.push_back(Below("滑体土的孔隙度", m.m_fKongXiDu, 1));
    // Together with the row for the moist weight this closes the range from both sides: a moist
    // weight of 19 and a porosity of 0.3 allow a saturated weight from 19 to 19 + 10 * 0.3 = 22
    // kN/m³.
    t.push_back(AtMost("滑体土饱和重度(kN/m3)", m.m_fHuaTiGamaSat, m.m_fHuaTiGama + kWater * m.m_fKongXiDu,
                       "滑体土重度加孔隙度所容的水重"));
  }
  // With target 3 the safety factor is left unchecked.
  if (m.m_nMuBiao != 3) t.push_back(Above("安全系数K", m.m_fAnQuanXiShu, 0));
  // The automatic search takes a step below 0.1 m as 0.1 m, so no step is refused.
  for (int i = 0; i < std::clamp(m.m_nHuaMianNum, 0, kHuaPoMaxSegments); ++i) {
    t.push_back(AtLeast(Numbered("滑面线", i, "段粘聚力(kPa)"), m.m_HuaMian[i].m_fNianJuLi, 0));
    t.push_back(AtLeast(Numbered("滑面线", i, "段摩擦角(度)"), m.m_HuaMian[i].m_fMoCaJiao, 0));
    t.push_back(Below(Numbered("滑面线", i, "段摩擦角(度)"), m.m_HuaMian[i].m_fMoCaJiao, 90));
  }
  return t;
}

// Adds to the shared pile rows what this pile has of its own: the friction angle of the embedded
// layers, the soil in front of the pile and the anchors.
CInputLimits AntiSlidePileLimits(const CKHZ_PinwallZhuang& m) {
  CInputLimits t;
  PileAndSoil(t, m, "嵌入段长度(m)", "桩中心距(m)");
  for (int i = 0; i < std::clamp(m.m_nTuCengNum, 0, CKHZ_PinwallZhuang::kMaxCeng); ++i) {
    t.push_back(AtLeast(Numbered("嵌入段", i, "层内摩擦角(度)"), m.m_fFai[i], 0));
    t.push_back(Below(Numbered("嵌入段", i, "层内摩擦角(度)"), m.m_fFai[i], 90));
  }
  t.push_back(AtLeast("桩前嵌入面以上土层厚(m)", m.m_fHuaTuHou, 0));
  // The soil in front cannot rise above the pile top: a 20 m pile embedded by 8 m leaves at most
  // 12 m.
  t.push_back(AtMost("桩前嵌入面以上土层厚(m)", m.m_fHuaTuHou, m.m_fL - m.m_fQianRu, "桩总长减嵌入段长度"));
  for (int i = 0; i < std::clamp(m.m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan); ++i) {
    t.push_back(Above(Numbered("锚杆", i, "道竖向间距(m)"), m.m_MaoGan[i].m_fShuJianJu, 0));
    // A stiffness of 0 is accepted, unlike a spacing of 0.
    t.push_back(AtLeast(Numbered("锚杆", i, "道水平刚度(MN/m)"), m.m_MaoGan[i].m_fShuiPingGangDu, 0));
  }
  Ground(t, m);
  return t;
}

CInputLimits GravityWallLimits(const CKHZ_ZhongLi& m) {
  CInputLimits t;
  WallBody(t, m.m_fH, m.m_fDingKuan, m.m_fMianPo, m.m_fBeiPo, m.m_fDiPo);
  // Toe step sizes count only when the step is switched on. They may be 0, but the step must stay
  // lower than the wall.
  if (m.m_nTaiJie == 1) {
    t.push_back(AtLeast("墙趾台阶b1(m)", m.m_fB1, 0));
    t.push_back(AtLeast("墙趾台阶h1(m)", m.m_fH1, 0));
    t.push_back(Below("墙趾台阶h1(m)", m.m_fH1, m.m_fH, "墙身高"));
  }
  // A key that is switched on needs a real width and depth, so 0 is refused here.
  if (m.m_nTuSun == 1) {
    t.push_back(Above("防滑凸榫尺寸BT(m)", m.m_fBT, 0));
    t.push_back(Above("防滑凸榫尺寸HT(m)", m.m_fHT, 0));
  }
  Masonry(t, m);
  Thrust(t, m);
  Ground(t, m);
  return t;
}

CInputLimits PrestressedWallLimits(const CKHZ_YuYingLi& m) {
  CInputLimits t;
  WallBody(t, m.m_fH, m.m_fDingKuan, m.m_fMianPo, m.m_fBeiPo, m.m_fDiPo);
  t.push_back(Above("锚杆间距(m)", m.m_fMaoGanJianJu, 0));
  t.push_back(AtLeast("锚杆有效预拉力(kN)", m.m_fYuLaLi, 0));
  // The anchor passes through the wall's top.
  t.push_back(AtLeast("锚杆定位距离(m)", m.m_fMaoGanDingWei, 0));
  // Measured across the top, so both 0 and the full top width are accepted.
  t.push_back(AtMost("锚杆定位距离(m)", m.m_fMaoGanDingWei, m.m_fDingKuan, "墙顶宽"));
  Masonry(t, m);
  Thrust(t, m);
  Ground(t, m);
  return t;
}

// Shares the pile rows with the anti-slide pile but passes this dialog's own captions, so that a
// row names the field as the user sees it.
CInputLimits PilePlateWallLimits(const CKHZ_ZhuangBan& m) {
  CInputLimits t;
  PileAndSoil(t, m, "嵌入深度(m)", "桩间距(m)");
  for (int i = 0; i < std::clamp(m.m_nBanNum, 0, CKHZ_ZhuangBan::kMaxBan); ++i) {
    t.push_back(Above(Numbered("挡土板", i, "类板厚(m)"), m.m_fBanHou[i], 0));
    t.push_back(Above(Numbered("挡土板", i, "类板宽(m)"), m.m_fBanKuan[i], 0));
  }
  Ground(t, m);
  return t;
}

CInputLimits PileAnchorLimits(const CCapdesignData& m) {
  CInputLimits t;
  const CZM_Zhuang& z = m.m_Zhuang;
  t.push_back(Above("桩前地面以上长度(m)", z.m_fL1, 0));
  // This length may be 0, whereas the length above it and the fixed length must both be positive.
  t.push_back(AtLeast("嵌固点深度(m)", z.m_fL2, 0));
  t.push_back(Above("嵌固长度(m)", z.m_fLe, 0));
  const bool rectangular = z.m_nJieMian == 1;
  if (rectangular) {
    t.push_back(Above("桩宽b(m)", z.m_fB, 0));
    t.push_back(Above("桩高h(m)", z.m_fH, 0));
  } else {
    t.push_back(Above("桩径D(m)", z.m_fD, 0));
  }
  // Piles closer than their own width would overlap.
  const float width = rectangular ? z.m_fB : z.m_fD;
  t.push_back(AtLeast("桩中心距(m)", z.m_fJianJu, width, rectangular ? "桩宽b" : "桩径D"));
  for (int i = 0; i < std::clamp(m.m_nTuCengNum, 0, kZmMaxLayers); ++i) {
    const CZM_TuCengLayer& L = m.m_TuCeng[i];
    // Layers behind the pile go through Soil and so keep their friction angle below 90°, unlike
    // the layers of the fixed part further down.
    t.push_back(Above(Numbered("桩后", i, "层土层厚(m)"), L.m_fHou, 0));
    Soil(t, Numbered("桩后", i, "层重度(kN/m3)"), L.m_fGama, Numbered("桩后", i, "层内摩擦角(度)"), L.m_fFai,
         Numbered("桩后", i, "层粘聚力(kPa)"), L.m_fC);
  }
  for (int i = 0; i < std::clamp(m.m_nQianGuNum, 0, kZmMaxLayers); ++i) {
    const CZM_TuCengLayer& L = m.m_QianGu[i];
    t.push_back(Above(Numbered("嵌固段", i, "层土层厚(m)"), L.m_fHou, 0));
    // The pile's soil resistance reads a friction angle of 90° or more as a layer without limit.
    t.push_back(Above(Numbered("嵌固段", i, "层重度(kN/m3)"), L.m_fGama, 0));
    t.push_back(AtLeast(Numbered("嵌固段", i, "层内摩擦角(度)"), L.m_fFai, 0));
    t.push_back(AtLeast(Numbered("嵌固段", i, "层粘聚力(kPa)"), L.m_fC, 0));
  }
  for (int i = 0; i < std::clamp(m.m_nMaoGanNum, 0, kZmMaxAnchors); ++i)
    t.push_back(Above(Numbered("锚杆", i, "道竖向间距(m)"), m.m_MaoGan[i].m_fShuJianJu, 0));
  // The retaining structure is either plates (type 1) or a wall (type 0), and only the chosen one
  // is checked.
  if (m.m_nZhiHuType == 1) {
    const CZM_Ban& b = m.m_Ban;
    for (int i = 0; i < std::clamp(b.m_nKindNum, 0, kZmMaxBanKinds); ++i) {
      // Plate thickness is held in millimetres here, while the pile-plate wall above holds it in
      // metres.
      t.push_back(Above(Numbered("挡土板", i, "类板厚(mm)"), b.m_Kind[i].m_nHouDu, 0));
      t.push_back(Above(Numbered("挡土板", i, "类板宽(m)"), b.m_Kind[i].m_fKuan, 0));
      // Only plates of shape 1 have a rise to check.
      if (b.m_nLeiXing == 1) t.push_back(Above(Numbered("挡土板", i, "类板矢高(m)"), b.m_Kind[i].m_fShiGao, 0));
    }
  }
  if (m.m_nZhiHuType == 0) {
    const CZM_Qiang& q = m.m_Qiang;
    t.push_back(Above("墙身高(m)", q.m_fH, 0));
    // The wall may be as high as the two pile lengths above the fixed part together, but no
    // higher.
    t.push_back(AtMost("墙身高(m)", q.m_fH, z.m_fL1 + z.m_fL2, "悬臂长度"));
    t.push_back(Above("墙顶宽(m)", q.m_fDingKuan, 0));
    t.push_back(AtLeast("面坡倾斜坡度(1:m)", q.m_fMianPo, 0));
    // The same bound as in WallBody, again skipped when the height would make the division
    // meaningless.
    if (q.m_fH > 0)
      t.push_back(Above("背坡倾斜坡度(1:m)", q.m_fBeiPo, -(q.m_fDingKuan + q.m_fMianPo * q.m_fH) / q.m_fH,
                        "墙顶宽与面坡所容许的坡度"));
    t.push_back(Above("圬工砌体容重(kN/m3)", q.m_fQiTiGama, 0));
    t.push_back(Above("修正后地基土容许承载力(kPa)", q.m_fChengZai, 0));
  }
  return t;
}

}  // namespace pilex
