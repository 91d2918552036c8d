// What a seepage section can hold: a water level that meets its slope line
// nowhere is refused naming the level and the crest (its node would not be
// there and the face boundaries on it would be refused naming only a node),
// soils hold their water within their pores, and a levee's levels stand
// within its height.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "levee/LeveeItem.h"
#include "model/PorflowItem.h"
#include "model/PorflowLimits.h"

namespace {

std::string Refusal(const CInputLimits& t) { return FirstImpossibleInput(t).GetString(); }

float Crest(const CPorflowData_YXY& d) {
  float y = 0, top = 0;
  for (int i = 0; i < d.m_nSegment; ++i) top = std::max(top, y += d.m_Segment[i].m_fDy);
  return top;
}

TEST(PorflowLimits, TheDefaultItemsKeepEveryBound) {
  EXPECT_EQ(Refusal(PorflowFemLimits(CPorflowData_YXY())), "");
  EXPECT_EQ(Refusal(PorflowLeveeLimits(CPorflowData_GongShi())), "");
}

TEST(PorflowLimits, AWaterLevelOverTheCrestIsRefusedNamingTheLevelAndTheCrest) {
  CPorflowData_YXY d;
  const int left = -(d.m_nSegment + 1);
  bool used = false;
  for (int i = 0; i < d.m_nFace; ++i) used = used || d.m_Face[i].m_nStart == left || d.m_Face[i].m_nEnd == left;
  ASSERT_TRUE(used) << "the default item bounds a face at the left water line";
  const float crest = Crest(d);
  d.m_fLeftLevel = crest + 12;
  const std::string why = Refusal(PorflowFemLimits(d));
  char expected[120];
  std::snprintf(expected, sizeof expected, "左侧水位(m) = %.3f 不合理，应不大于 坡顶高程 %.3f", crest + 12, crest);
  EXPECT_NE(why.find(expected), std::string::npos) << why;
  // At the crest itself the level meets the slope line at its top point.
  d.m_fLeftLevel = crest;
  EXPECT_EQ(Refusal(PorflowFemLimits(d)), "");
  // A level no boundary is tied to places nothing and is not measured.
  d.m_fLeftLevel2 = crest + 50;
  EXPECT_EQ(Refusal(PorflowFemLimits(d)), "");
}

TEST(PorflowLimits, SoilsAndLeveesHoldWhatTheyCan) {
  struct Case {
    const char* name;
    std::function<void(CPorflowData_YXY&)> change;
    const char* said;
  } fem[] = {
      {"porosity above one",
       [](CPorflowData_YXY& d) {
         d.m_nType = 1;
         d.m_Region[1].m_fPorosity = 1.5f;
       },
       "第2区孔隙率 = 1.500 不合理，应小于 1.000"},
      {"saturation of one as its least",
       [](CPorflowData_YXY& d) {
         d.m_nType = 1;
         d.m_Region[0].m_fMinSaturation = 1;
       },
       "第1区饱和度最小值"},
      {"negative permeability", [](CPorflowData_YXY& d) { d.m_Region[0].m_fKy = -1; }, "第1区Ky(m/d)"},
      {"no mesh length", [](CPorflowData_YXY& d) { d.m_fMeshLength = 0; }, "有限元网格剖分长度(m)"},
      {"a time step back",
       [](CPorflowData_YXY& d) {
         d.m_nType = 1;
         d.m_nTimeSegment = 2;
         d.m_Time[1].m_fStep = -1;
       },
       "第2段时间增量(天) = -1.000 不合理，应大于 0.000"},
  };
  for (const Case& c : fem) {
    SCOPED_TRACE(c.name);
    CPorflowData_YXY d;
    c.change(d);
    EXPECT_NE(Refusal(PorflowFemLimits(d)).find(c.said), std::string::npos) << Refusal(PorflowFemLimits(d));
  }
  struct LeveeCase {
    const char* name;
    std::function<void(CPorflowData_GongShi&)> change;
    const char* said;
  } levee[] = {
      {"pool over the levee", [](CPorflowData_GongShi& d) { d.m_fShangYou_H = 25; },
       "上游水位(H1)(m) = 25.000 不合理，应不大于 土堤顶部高度 20.000"},
      {"tailwater over the pool", [](CPorflowData_GongShi& d) { d.m_fXiaYou_H = 19; },
       "下游水位(H2)(m) = 19.000 不合理，应不大于 上游水位 18.000"},
      {"a levee of no height", [](CPorflowData_GongShi& d) { d.m_fTuDi_h = 0; }, "土堤顶部高度(h)(m)"},
      {"more water given than the pores hold",
       [](CPorflowData_GongShi& d) {
         d.m_nJiSuanMuBiao = 3;
         d.m_fTuDi_u = 0.4f;
       },
       "土堤土的给水度u = 0.400 不合理，应不大于 土堤土的孔隙率n 0.300"},
      {"a strong layer without permeability over a limited land side",
       [](CPorflowData_GongShi& d) {
         d.m_nJiSuanMuBiao = 1;
         d.m_nShuangCengType = 1;
         d.m_fQiangTouShui_k = 0;
       },
       "强透水层的渗透系数(m/d)"},
  };
  for (const LeveeCase& c : levee) {
    SCOPED_TRACE(c.name);
    CPorflowData_GongShi d;
    c.change(d);
    EXPECT_NE(Refusal(PorflowLeveeLimits(d)).find(c.said), std::string::npos) << Refusal(PorflowLeveeLimits(d));
  }
  // Under an unlimited land side the calculation itself takes 0.2 m/d for it.
  CPorflowData_GongShi d;
  d.m_nJiSuanMuBiao = 1;
  d.m_fQiangTouShui_k = 0;
  EXPECT_EQ(Refusal(PorflowLeveeLimits(d)), "");
  // A prism over a permeable foundation calculates a level below the base as
  // a dry land side; over an impermeable one the level is refused.
  CPorflowData_GongShi prism;
  prism.m_nDiJiType = 1, prism.m_nPaiShui = 2, prism.m_fXiaYou_H = -1;
  EXPECT_EQ(Refusal(PorflowLeveeLimits(prism)), "");
  prism.m_nDiJiType = 0;
  EXPECT_NE(Refusal(PorflowLeveeLimits(prism)).find("下游水位(H2)(m)"), std::string::npos);
}

}  // namespace
