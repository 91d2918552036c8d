// Piles, back-analysis and the automatic designs of a repair item.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mender/repair_calc.h"
#include "mender/repair_item.h"
#include "mfc/msgbox.h"
#include "murmsh/ShuJu.h"
#include "mfc/msgbox.h"

namespace {

CRepairItem Planar() {
  CRepairItem it;
  it.m_nYouZhuang = it.m_nYouFanYa = it.m_nYouShuaFang = 0;
  it.m_nShuiMianNum = 0;
  it.m_fShuiMianX0 = 0, it.m_fShuiMianY0 = -10;
  it.m_nHuaMianNum = 1, it.m_HuaMian[0].m_fDx = 10, it.m_HuaMian[0].m_fDy = 5;
  it.m_fPoMianX0 = 0, it.m_nPoMianNum = 2;
  it.m_PoMian[0].m_fDx = 5, it.m_PoMian[0].m_fDy = 10;
  it.m_PoMian[1].m_fDx = 5, it.m_PoMian[1].m_fDy = 0;
  return it;
}

TEST(MenderBackAnalysis, PlanarSlideMeetsTheClosedForm) {
  CRepairItem it = Planar();
  CRepairCalc calc;
  std::string report;
  calc.BackCalcPhi(it, &report);
  EXPECT_NEAR(calc.m_fFound, 20.225, 0.002);
  EXPECT_NE(report.find("已知C反算φ"), std::string::npos);
  EXPECT_NE(report.find("满足要求"), std::string::npos);
  calc.BackCalcC(it, nullptr);
  EXPECT_NEAR(calc.m_fFound, 10.338, 0.002);
  // The item itself keeps its strengths.
  EXPECT_FLOAT_EQ(it.m_HuaMian[0].m_fPhi, 20.0f);
  EXPECT_FLOAT_EQ(it.m_HuaMian[0].m_fC, 10.0f);
}

TEST(MenderBackAnalysis, DefaultItemAndTheBoundsOfTheSearch) {
  CRepairItem it;
  it.m_nYanSuanMuBiao = 3;
  it.AdjustFlags();
  CRepairCalc calc;
  calc.BackCalcPhi(it, nullptr);
  EXPECT_NEAR(calc.m_fFound, 31.201, 0.002);
  EXPECT_EQ(calc.m_nRounds, 19);
  calc.BackCalcC(it, nullptr);
  EXPECT_NEAR(calc.m_fFound, 39.399, 0.002);
  EXPECT_EQ(calc.m_nRounds, 20);

  // Stable with nothing: the value 0 and its negative thrust.
  CRepairItem flat = Planar();
  flat.m_HuaMian[0].m_fC = 500;
  std::string report;
  calc.BackCalcPhi(flat, &report);
  EXPECT_FLOAT_EQ(calc.m_fFound, 0.0f);
  EXPECT_NE(report.find("摩擦角 = 0.000 (度)时"), std::string::npos) << report;
  // Not even the upper bound holds the slope.
  CRepairItem weak = Planar();
  weak.m_HuaMian[0].m_fC = 0;
  weak.m_fMaxPhi = 10;
  report.clear();
  calc.BackCalcPhi(weak, &report);
  EXPECT_NE(report.find("仍然不满足要求"), std::string::npos) << report;
}

TEST(MenderPiles, ResistanceCountsAndRails) {
  CRepairItem it;
  struct Count {
    float spacing;
    int perRow;
  } counts[] = {{2, 250}, {3, 167}};
  for (const Count& c : counts) {
    it.m_fZhuangJianJu = c.spacing;
    CRepairCalc calc;
    calc.WriteQuantities(it, nullptr, 0, 0, 0);
    EXPECT_EQ(calc.m_nLastPiles, c.perRow) << c.spacing;
  }
  it.m_fZhuangJianJu = 2;
  it.m_nZhuangPaiShu = 2;
  it.m_fFaHuiXiShu[1] = 0.8f;
  EXPECT_NEAR(it.GetPileResistance(0), 90.0, 1e-4);
  EXPECT_FLOAT_EQ(it.GetPileResistance(1), 0.0f);  // not a pile kind of the item
  it.m_fZhuangJianJu = 0;
  EXPECT_NEAR(it.GetPileResistance(0), 180000.0, 1);
  it.m_nYouZhuang = 0;
  EXPECT_FLOAT_EQ(it.GetPileResistance(0), 0.0f);

  struct Rail {
    float type, I, width;
    int ok;
  } rails[] = {{33, 821.9f, 110, 1}, {38, 1204.4f, 114, 1}, {43, 1489, 114, 1}, {50, 2037, 132, 1},
               {40, 2037, 132, 0},   {30, 821.9f, 110, 1}};
  for (const Rail& r : rails) {
    float I = 0, w = 0;
    EXPECT_EQ(CRepairCalc::RailSection(r.type, I, w), r.ok) << r.type;
    EXPECT_NEAR(I * 1e8, r.I, 0.01) << r.type;
    EXPECT_NEAR(w * 1000, r.width, 0.001) << r.type;
  }
}

TEST(MenderPiles, InternalForcesThroughThePileOnElasticSupports) {
  CRepairItem it;
  it.m_nYanSuanMuBiao = 2;
  it.AdjustFlags();
  it.m_fTuCengGama[0] = 21.5f;
  struct Case {
    int kind;
    float top, bottom;  // of q = Eh / Lf
  } cases[] = {{0, 1, 1}, {1, 0, 2}, {2, 2.0f / 3, 4.0f / 3}};
  for (const Case& c : cases) {
    it.m_nTuiLiFenBu = c.kind;
    CRepairCalc calc;
    std::string report;
    ASSERT_EQ(calc.CalcPileForces(it, &report), 1) << calc.m_strError;
    const float q = calc.m_fEh / 4;
    EXPECT_NEAR(calc.m_fLoadTop, c.top * q, 1e-3) << c.kind;
    EXPECT_NEAR(calc.m_fLoadBottom, c.bottom * q, 1e-3) << c.kind;
    ASSERT_FALSE(calc.m_PilePoints.empty());
    // The pile carries the thrust on its spacing: the largest shear is of the order
    // of the thrust on one pile, and the pile leans downhill.
    EXPECT_GT(std::fabs(calc.m_fMaxV), 0.5f * calc.m_fEh * 2) << c.kind;
    EXPECT_LT(std::fabs(calc.m_fMaxV), 1.5f * calc.m_fEh * 2) << c.kind;
    for (const auto& p : calc.m_PilePoints) {
      if (p.depth < 4 - 0.01f) {
        EXPECT_FLOAT_EQ(p.react, 0.0f) << p.depth;
      }
    }
    EXPECT_NE(report.find("计算方法: m 法"), std::string::npos);
    // Every layer goes over at 18 kN/m3 whatever the table holds: the thrust
    // is handed over as a load, so the unit weight moves no result.
    ASSERT_NE(calc.Record(), nullptr);
    EXPECT_FLOAT_EQ(calc.Record()->m_Soil[0].m_fGama, 18.0f);
    CRepairItem light(it);
    light.m_fTuCengGama[0] = 12.0f;
    CRepairCalc other;
    ASSERT_EQ(other.CalcPileForces(light, nullptr), 1);
    EXPECT_FLOAT_EQ(other.m_fMaxMIn, calc.m_fMaxMIn) << c.kind;
    EXPECT_FLOAT_EQ(other.m_fTopDisp, calc.m_fTopDisp) << c.kind;
  }
}

// An anchor cable at the pile top is the pile's own top spring in the one
// excavation step; handed over as an anchor record it would be set 0.01 m down
// and installed after a first dig of its own, which shifts the result points
// and lets the top move before the cable holds it.
TEST(MenderPiles, AnchorCableHoldsThePileTop) {
  CRepairItem it;
  it.m_nYanSuanMuBiao = 2;
  it.AdjustFlags();
  CRepairCalc bare;
  ASSERT_EQ(bare.CalcPileForces(it, nullptr), 1);
  for (float k : {50.0f, 1e5f}) {
    it.m_fMaoSuoGangDu = k;
    CRepairCalc calc;
    std::string report;
    ASSERT_EQ(calc.CalcPileForces(it, &report), 1) << k;
    ASSERT_NE(calc.Record(), nullptr);
    EXPECT_EQ(calc.Record()->m_nMaoNum, 0) << k;
    EXPECT_EQ(calc.Record()->m_bCapBeam, 1) << k;
    EXPECT_FLOAT_EQ(calc.Record()->m_fCapStiff, k);
    ASSERT_EQ(calc.m_PilePoints.size(), bare.m_PilePoints.size()) << k;
    for (size_t i = 0; i < calc.m_PilePoints.size(); ++i)
      EXPECT_FLOAT_EQ(calc.m_PilePoints[i].depth, bare.m_PilePoints[i].depth) << k << " " << i;
    // The cable takes part of the thrust: the top moves far less than the free pile's.
    EXPECT_LT(std::fabs(calc.m_fTopDisp), 0.05f * std::fabs(bare.m_fTopDisp)) << k;
    char line[128];
    std::snprintf(line, sizeof line, "    锚索水平拉力 = %.3f(kN)   ", k * calc.m_fTopDisp);
    EXPECT_NE(report.find(line), std::string::npos) << line;
  }
}

// A rail type outside the table is told once in a box the engineer must answer,
// and the pile is still calculated with the 50 kg/m rail.
TEST(MenderPiles, UnknownRailIsToldInABoxAndCalculatedAsTheLargest) {
  struct Case {
    float type;
    int boxes;
  } cases[] = {{40, 1}, {43, 0}, {30, 0}};
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_nYanSuanMuBiao = 2;
    it.AdjustFlags();
    it.m_Zhuang[0].m_nCaiLiao = 1, it.m_Zhuang[0].m_nJieMian = 2, it.m_Zhuang[0].m_fChiCun1 = c.type;
    std::vector<CString> boxes;
    auto old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      boxes.push_back(t);
      return 1;
    });
    CRepairCalc calc;
    const int rc = calc.CalcPileForces(it, nullptr);
    SetMessageBoxHandler(old);
    EXPECT_EQ(rc, 1) << c.type;
    ASSERT_EQ(int(boxes.size()), c.boxes) << c.type;
    if (c.boxes) {
      EXPECT_EQ(std::string(boxes[0].GetString()), "钢轨型号输入错误(本软件接受的型号为 33, 38, 43, 50)");
    }
    ASSERT_NE(calc.Record(), nullptr);
    EXPECT_NEAR(calc.Record()->m_fRectB * 1000, c.type == 40 ? 132 : c.type == 43 ? 114 : 110, 1e-3) << c.type;
  }
}

TEST(MenderPiles, PileWithoutFreeLengthIsRefused) {
  CRepairItem it;
  it.m_Zhuang[0].m_fZongChang = it.m_Zhuang[0].m_fQianRu;
  CRepairCalc calc;
  EXPECT_EQ(calc.CalcPileForces(it, nullptr), 0);
  EXPECT_FALSE(calc.m_strError.IsEmpty());
  EXPECT_TRUE(calc.m_PilePoints.empty());
}

TEST(MenderDesign, PilesOfTheDefaultItem) {
  CRepairItem it;
  it.m_nJiSuanMuBiao = 1;
  CRepairCalc calc;
  std::string report;
  calc.DesignPiles(it, &report);
  ASSERT_EQ(calc.m_PileDesigns.size(), 1u);
  EXPECT_EQ(calc.m_PileDesigns[0].rows, 3);
  EXPECT_NEAR(calc.m_PileDesigns[0].spacing, 1.10, 1e-5);
  EXPECT_NEAR(calc.m_PileDesigns[0].resistance, 272.727, 0.01);
  EXPECT_EQ(calc.m_PileDesigns[0].piles, 1365);
  EXPECT_NE(report.find("布置 3 排，桩间距 1.100(m)"), std::string::npos) << report;
  // The kind's head stands one blank line below the thrust and straight above its rows.
  EXPECT_NE(report.find("(kN)\n\n    采用第 1 种桩时\n    布置 3 排"), std::string::npos) << report;
}

// Rounding down to the 50 mm module must not leave the spacing below the
// engineer's minimum, nor at zero when the exact spacing is a few centimetres.
TEST(MenderDesign, PileSpacingNeverBelowItsMinimum) {
  struct Case {
    float smin, capacity;
  } cases[] = {{1.12f, 100}, {0.001f, 1}, {0.03f, 5}};
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_fMinJianJu = c.smin;
    it.m_Zhuang[0].m_fChengZaiLi = c.capacity;
    CRepairCalc calc;
    calc.DesignPiles(it, nullptr);
    ASSERT_GT(calc.m_PileDesigns[0].rows, 0) << c.smin;
    EXPECT_GE(calc.m_PileDesigns[0].spacing, c.smin) << c.smin;
    EXPECT_GT(calc.m_PileDesigns[0].resistance, calc.m_fEh) << c.smin;
  }
}

TEST(MenderDesign, BermAndCutOfTheDefaultItem) {
  CRepairItem it;
  CRepairCalc calc;
  std::string report;
  ASSERT_EQ(calc.DesignBerm(it, &report), 1);
  ASSERT_EQ(calc.m_Trials.size(), 11u);
  EXPECT_NEAR(calc.m_Trials.front().h, 529.458, 0.01);
  EXPECT_NEAR(calc.m_Trials.back().h, 94.996, 0.01);
  // With piles the berm stands on the pile top, so even the height 0 fills the space below it.
  EXPECT_NEAR(calc.m_Trials.front().area, 34.353, 0.01);
  EXPECT_EQ(calc.m_nChosen, -1);
  EXPECT_NE(report.find("均不能满足要求"), std::string::npos);

  report.clear();
  ASSERT_EQ(calc.DesignCut(it, &report), 1);
  ASSERT_EQ(calc.m_Trials.size(), 11u);
  for (const auto& t : calc.m_Trials) {
    EXPECT_GT(t.h, 247.0f) << t.v;
    EXPECT_LT(t.h, 372.6f) << t.v;
  }
  EXPECT_EQ(calc.m_nChosen, -1);

  // Piles strong enough for every trial: the cut removing the least earth is chosen.
  CRepairItem strong;
  strong.m_Zhuang[0].m_fChengZaiLi = 1000;
  report.clear();
  ASSERT_EQ(calc.DesignCut(strong, &report), 1);
  ASSERT_GE(calc.m_nChosen, 0);
  for (const auto& t : calc.m_Trials) EXPECT_GE(t.area, calc.m_Trials[calc.m_nChosen].area) << t.v;
  EXPECT_NE(report.find("满足要求且土方量最少"), std::string::npos);
  EXPECT_NE(report.find("刷方的总体积"), std::string::npos);
}

TEST(MenderDesign, TrialCountsAndTheRefusedToeSearch) {
  struct Case {
    float min, max, step;
    size_t trials;
  } cases[] = {{3, 3, 1, 2}, {0, 10, 0.001f, 2000}, {0, 10, 0, 2000}, {0, 10, 1, 11}};
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_FanYaH.m_fMin = c.min, it.m_FanYaH.m_fMax = c.max, it.m_FanYaH.m_fStep = c.step;
    CRepairCalc calc;
    ASSERT_EQ(calc.DesignBerm(it, nullptr), 1);
    EXPECT_EQ(calc.m_Trials.size(), c.trials) << c.min << " " << c.max << " " << c.step;
  }
  CRepairItem it;
  it.m_nFanYaSheJi = 1;
  CRepairCalc calc;
  std::string report;
  std::vector<std::string> boxes;
  const MessageBoxHandler previous = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    boxes.emplace_back(text.GetString());
    return IDOK;
  });
  EXPECT_EQ(calc.DesignBerm(it, &report), 0);
  SetMessageBoxHandler(previous);
  EXPECT_EQ(boxes, std::vector<std::string>{"有桩情况下自动设计反压码的定位坐标X0无意义 !"});
  EXPECT_TRUE(calc.m_Trials.empty());
  EXPECT_EQ(report.find("满足要求"), std::string::npos);
}

}  // namespace
