// What the anti-slide items' structures can have: every item type's defaults
// (its built-in example) pass its table, and a value no structure can have is
// told with its field, its value and its bound, whichever other values hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pilex/capdesign.h"
#include "pilex/huapo.h"
#include "pilex/input_limits.h"
#include "pilex/khz_models.h"

namespace {

// A row pairs one change with a piece of the refusal it must cause. Check makes a T from its
// defaults, applies spoil, runs the item's limit table over it and searches the message for said,
// so said may be the field with its printed value, the bound, or both. The rows of CheckTaken
// leave said empty, because there no message may come at all.
template <class T>
struct Spoil {
  const char* what;
  std::function<void(T&)> spoil;
  const char* said;  // the field, and the bound where it comes from another field
};

// The defaults go through the table first and must give an empty message. Otherwise a row could
// fail on a default value instead of the one it spoils.
template <class T>
void Check(CInputLimits (*table)(const T&), const std::vector<Spoil<T>>& rows) {
  T fresh;
  EXPECT_EQ(std::string(FirstImpossibleInput(table(fresh)).GetString()), "") << "the defaults";
  for (const Spoil<T>& r : rows) {
    // A new object for each row keeps the changes apart: exactly one row's values are off the
    // defaults when the table is built.
    T m;
    r.spoil(m);
    const std::string why = FirstImpossibleInput(table(m)).GetString();
    // An accepted value gives an empty text, in which no non-empty said can be found, so this line
    // also catches a value that was let through.
    EXPECT_NE(why.find(r.said), std::string::npos) << r.what << ": " << why;
  }
}

TEST(InputLimits, Landslide) {
  // The bounds partly come from other fields: the saturated weight 18 is refused against the moist
  // weight 19 of the defaults. Array places are told counting from 1, so m_HuaMian[2] appears as
  // segment 3.
  Check<CHuaPo>(pilex::LandslideLimits,
                {{"no weight", [](CHuaPo& m) { m.m_fHuaTiGama = 0; }, "滑体土重度(kN/m3) = 0.000"},
                 {"saturated lighter than moist", [](CHuaPo& m) { m.m_fHuaTiGamaSat = 18; }, "不小于 滑体土重度 19.000"},
                 {"more water than the pores hold", [](CHuaPo& m) { m.m_fHuaTiGamaSat = 25; }, "滑体土饱和重度(kN/m3) = 25.000"},
                 {"pores of the whole volume", [](CHuaPo& m) { m.m_fKongXiDu = 1; }, "滑体土的孔隙度"},
                 {"friction of a wall", [](CHuaPo& m) { m.m_HuaMian[2].m_fMoCaJiao = 90; }, "滑面线第3段摩擦角(度)"},
                 {"negative cohesion", [](CHuaPo& m) { m.m_HuaMian[0].m_fNianJuLi = -5; }, "滑面线第1段粘聚力(kPa)"}});
}

TEST(InputLimits, AntiSlidePile) {
  // The section decides which size bounds the spacing. A spacing of 1.2 would clear the square
  // pile's width of 1.0, but with m_nJieMian at 0 the diameter 1.5 counts and it is refused. The
  // embedded depth must stay strictly below the total length, so 16 against 16 is already
  // impossible.
  Check<CKHZ_PinwallZhuang>(
      pilex::AntiSlidePileLimits,
      {{"overlapping square piles", [](CKHZ_PinwallZhuang& m) { m.m_fJianJu = 0.5f; }, "桩中心距(m) = 0.500 不合理，应不小于 桩宽 1.000"},
       {"overlapping round piles", [](CKHZ_PinwallZhuang& m) { m.m_nJieMian = 0, m.m_fJianJu = 1.2f; }, "不小于 桩径 1.500"},
       {"embedded deeper than long", [](CKHZ_PinwallZhuang& m) { m.m_fQianRu = 16; }, "小于 桩总长 16.000"},
       {"cover deeper than the pile", [](CKHZ_PinwallZhuang& m) { m.m_fZhuangBaoHu = 600; }, "桩纵筋合力点到外皮距离(mm)"},
       {"a layer of nothing", [](CKHZ_PinwallZhuang& m) { m.m_fTuCengHou[0] = 0; }, "嵌入段第1层土层厚(m)"},
       {"an anchor of no spacing", [](CKHZ_PinwallZhuang& m) { m.m_MaoGan[1].m_fShuJianJu = 0; }, "锚杆第2道竖向间距(m)"},
       {"no fill weight", [](CKHZ_PinwallZhuang& m) { m.m_fTianTu_Gama = -19; }, "墙后填土容重(kN/m3)"}});
}

TEST(InputLimits, GravityAndPrestressedWalls) {
  // The back slope's bound is derived from the wall's shape: at height 6.5 with top 1.5 and face
  // slope 0.35 the level width is 1.5 + 6.5 * (0.35 + n), which reaches 0 at n = -0.581. The
  // spoiled -0.6 would give -0.125.
  Check<CKHZ_ZhongLi>(
      pilex::GravityWallLimits,
      {{"no top", [](CKHZ_ZhongLi& m) { m.m_fDingKuan = -1; }, "墙顶宽(m) = -1.000"},
       {"a back that closes the base", [](CKHZ_ZhongLi& m) { m.m_fBeiPo = -0.6f; }, "背坡倾斜坡度(1:m) = -0.600 不合理，应大于 墙顶宽与面坡所容许的坡度 -0.581"},
       {"a toe step above the top", [](CKHZ_ZhongLi& m) { m.m_fH1 = 7; }, "墙趾台阶h1(m)"},
       {"a thrust above the wall", [](CKHZ_ZhongLi& m) { m.m_fTuiLiH = 7; }, "不大于 墙身高 6.500"},
       {"no bearing", [](CKHZ_ZhongLi& m) { m.m_fChengZaiLi = 0; }, "修正后地基土容许承载力(kPa)"}});
  Check<CKHZ_YuYingLi>(pilex::PrestressedWallLimits,
                       {{"an anchor off the top", [](CKHZ_YuYingLi& m) { m.m_fMaoGanDingWei = 5; }, "不大于 墙顶宽 1.500"},
                        {"no anchor spacing", [](CKHZ_YuYingLi& m) { m.m_fMaoGanJianJu = 0; }, "锚杆间距(m)"}});
}

TEST(InputLimits, PilePlateWall) {
  // A spacing equal to the pile width would still pass, as the bound reads "not less than"; 0.9
  // against 1.0 does not.
  Check<CKHZ_ZhuangBan>(pilex::PilePlateWallLimits,
                        {{"overlapping piles", [](CKHZ_ZhuangBan& m) { m.m_fJianJu = 0.9f; }, "桩间距(m) = 0.900 不合理，应不小于 桩宽 1.000"},
                         {"a plate of no thickness", [](CKHZ_ZhuangBan& m) { m.m_fBanHou[1] = 0; }, "挡土板第2类板厚(m)"}});
}

TEST(InputLimits, PileAnchorAnalysis) {
  // The support type is set together with the value it makes relevant: type 0 goes with the wall
  // height, held against the cantilever of 10, and type 1 with the plate thickness. For the round
  // pile the diameter is raised instead of the spacing lowered, which still breaks the same
  // relation.
  Check<CCapdesignData>(
      pilex::PileAnchorLimits,
      {{"overlapping piles", [](CCapdesignData& m) { m.m_Zhuang.m_fJianJu = 0.5f; }, "桩中心距(m) = 0.500 不合理，应不小于 桩宽b 1.000"},
       {"overlapping round piles", [](CCapdesignData& m) { m.m_Zhuang.m_nJieMian = 0, m.m_Zhuang.m_fD = 5; }, "不小于 桩径D 5.000"},
       {"a layer of nothing behind", [](CCapdesignData& m) { m.m_TuCeng[1].m_fHou = 0; }, "桩后第2层土层厚(m)"},
       {"negative friction", [](CCapdesignData& m) { m.m_QianGu[0].m_fFai = -5; }, "嵌固段第1层内摩擦角(度)"},
       {"a wall over the cantilever", [](CCapdesignData& m) { m.m_nZhiHuType = 0, m.m_Qiang.m_fH = 12; }, "不大于 悬臂长度 10.000"},
       {"a plate of no thickness", [](CCapdesignData& m) { m.m_nZhiHuType = 1, m.m_Ban.m_Kind[0].m_nHouDu = 0; }, "挡土板第1类板厚(mm)"}});
}

// Values a real structure can have, which the calculation takes as they are: none is refused.
template <class T>
void CheckTaken(CInputLimits (*table)(const T&), const std::vector<Spoil<T>>& rows) {
  // Comparing with the empty text, not just testing for it, prints the whole refusal when a row
  // fails.
  for (const Spoil<T>& r : rows) {
    T m;
    r.spoil(m);
    EXPECT_EQ(std::string(FirstImpossibleInput(table(m)).GetString()), "") << r.what;
  }
}

TEST(InputLimits, WhatTheCalculationTakesIsNotRefused) {
  // Seepage switches the pore checks: with m_nDongShui at 0 even a porosity of 1.5 is taken, since
  // it is left unused. With seepage on, 22 is the edge that still passes, the default 19 plus 0.3
  // times 10 for the water.
  CheckTaken<CHuaPo>(
      pilex::LandslideLimits,
      {{"a heavy saturated soil without seepage", [](CHuaPo& m) { m.m_nDongShui = 0, m.m_fHuaTiGamaSat = 25, m.m_fKongXiDu = 0.1f; }, ""},
       {"a porosity left over without seepage", [](CHuaPo& m) { m.m_nDongShui = 0, m.m_fKongXiDu = 1.5f; }, ""},
       {"the fullest pores with seepage", [](CHuaPo& m) { m.m_nDongShui = 1, m.m_fHuaTiGamaSat = 22, m.m_fKongXiDu = 0.3f; }, ""},
       {"a fine search step", [](CHuaPo& m) { m.m_nMuBiao = 1, m.m_fBuChang = 0.05f; }, ""},
       {"no search step", [](CHuaPo& m) { m.m_nMuBiao = 1, m.m_fBuChang = 0; }, ""}});
  // The same field is refused at -5 above, yet 90 and 120 are taken here, unlike the slip surface
  // of a landslide, where 90 is refused.
  CheckTaken<CCapdesignData>(
      pilex::PileAnchorLimits,
      {{"rock without limit", [](CCapdesignData& m) { m.m_QianGu[0].m_fFai = 90; }, ""},
       {"rock above the limit", [](CCapdesignData& m) { m.m_QianGu[0].m_fFai = 120; }, ""}});
}

}  // namespace
