// Input checks of the soft-soil item, the load stages in time and the item at
// a fill height.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"

namespace {

std::vector<std::string> TakeMessages() {
  std::vector<std::string> out;
  for (const JsMessage& m : MessageLog()) out.push_back(m.text.GetString());
  ClearMessageLog();
  return out;
}

void SetStages(CSoftSoilData& d, std::vector<std::vector<float>> stages) {
  d.m_nStageCount = static_cast<int>(stages.size());
  for (size_t i = 0; i < stages.size(); ++i) {
    d.m_fStageTime[i][0] = stages[i][0];
    d.m_fStageTime[i][1] = stages[i][1];
    d.m_fStageFill[i] = stages[i][2];
  }
}

}  // namespace

TEST(SoftSoilStages, ClipStageHeightsLetsTheLastStageTakeTheRest) {
  struct Case {
    float h;
    std::vector<float> fills, expected;
  };
  const Case cases[] = {
      {18.0f, {18.0f, 0.7f}, {18.0f, 0}},
      {20.0f, {18.0f, 0.7f}, {18.0f, 2.0f}},
      {15.0f, {10, 10, 10}, {10, 5, 0}},
      {-1.0f, {10, 10}, {-1.0f, 0}},
      // A stored last stage a rounding away from the rest is still given the rest.
      {18.0f, {10, 8.000005f}, {10, 8.0f}},
  };
  for (const Case& c : cases) {
    CSoftSoilData d;
    d.m_fEmbHeight = c.h;
    d.m_nStageCount = static_cast<int>(c.fills.size());
    for (size_t i = 0; i < c.fills.size(); ++i) d.m_fStageFill[i] = c.fills[i];
    ASSERT_EQ(d.ClipStageHeights(), 1);
    for (size_t i = 0; i < c.fills.size(); ++i) EXPECT_EQ(d.m_fStageFill[i], c.expected[i]) << c.h << " " << i;
  }
}

TEST(SoftSoilStages, CheckStagesInTheSystemsWords) {
  struct Case {
    const char* what;
    std::function<void(CSoftSoilData&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"defaults", [](CSoftSoilData&) {}, nullptr},
      {"zero-duration stage starting at the previous end",
       [](CSoftSoilData& d) { SetStages(d, {{0, 6, 9}, {6, 6, 9}}); }, nullptr},
      {"start after end", [](CSoftSoilData& d) { SetStages(d, {{0, 6, 9}, {14, 10, 9}}); },
       "第2级荷载起始时间 > 终止时间, 请改正 !"},
      {"overlap", [](CSoftSoilData& d) { SetStages(d, {{0, 6, 9}, {5, 10, 9}}); },
       "第2级荷载起始时间 < 第1级荷载终止时间, 请改正 !"},
      {"reference period equal to the end", [](CSoftSoilData& d) { SetStages(d, {{0, 6, 9}, {10, 180.0f, 9}}); },
       nullptr},
      {"reference period too short", [](CSoftSoilData& d) { SetStages(d, {{0, 6, 9}, {10, 180.5f, 9}}); },
       "沉降基准期 < 加载终止时间, 请改正 !"},
      {"preload after the last stage, however long",
       [](CSoftSoilData& d) {
         d.m_bSurchargePreload = 1;
         d.m_nPreloadStage = 2;
         d.m_fPreloadTime = 500;
       },
       nullptr},
      {"preload stage 0",
       [](CSoftSoilData& d) {
         d.m_bSurchargePreload = 1;
         d.m_nPreloadStage = 0;
       },
       "超载预压从第几级荷载起施加错误，超出范围，请改正 !"},
      {"preload stage beyond the stages",
       [](CSoftSoilData& d) {
         d.m_bSurchargePreload = 1;
         d.m_nPreloadStage = 3;
       },
       "超载预压从第几级荷载起施加错误，超出范围，请改正 !"},
      {"preload into the next stage",
       [](CSoftSoilData& d) {
         d.m_bSurchargePreload = 1;
         d.m_fPreloadTime = 4.5f;  // 6 + 4.5 > 10
       },
       "超载预压持续时间太长，超过了下一级的加载时间，请改正 !"},
  };
  for (const Case& c : cases) {
    CSoftSoilData d;
    c.change(d);
    ClearMessageLog();
    EXPECT_EQ(d.CheckStages(), c.message ? 0 : 1) << c.what;
    EXPECT_EQ(TakeMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.what;
  }
}

TEST(SoftSoilChecks, CheckInputInTheSystemsWords) {
  struct Case {
    const char* what;
    std::function<void(CSoftSoilData&)> change;
    const char* message;
    bool goesOn = false;  // the message is told and the check passes
  };
  const Case cases[] = {
      {"defaults", [](CSoftSoilData&) {}, nullptr},
      // The stages reach the height before the last one, which then places nothing:
      // a section that can be built, calculated with the stages clipped.
      {"stages that leave the last one nothing", [](CSoftSoilData& d) { d.m_fEmbHeight = 18.0f; }, nullptr},
      {"vacuum with draining ground bottom",
       [](CSoftSoilData& d) {
         d.m_bVacuum = 1;
         d.m_bBaseDrains = 1;
       },
       "所给定的地基土层底面排水，真空预压不能计算 !"},
      {"vacuum over a drainage layer",
       [](CSoftSoilData& d) {
         d.m_bVacuum = 1;
         d.m_aGroundLayers[1].m_bDrainLayer = 1;
       },
       "所给定的地基第2土层存在排水层，真空预压不能计算 !"},
      {"shallow layer deeper than the profile",
       [](CSoftSoilData& d) {
         d.m_bShallow = 1;
         d.m_ShallowLayer.m_fThick = 17.995f;  // profile 18 m
       },
       "所给定的地基土层深度不够，浅层处置不能计算 !"},
      {"drains longer than the profile",
       [](CSoftSoilData& d) {
         d.m_bDrains = 1;
         d.m_aDrainZones[0].m_fLength = 18.5f;
       },
       "所给定的地基土层深度不够，竖向排水体不能计算 !"},
      {"rigid piles longer than the profile",
       [](CSoftSoilData& d) {
         d.m_bRigidPiles = 1;
         d.m_aRigidZones[0].m_fLength = 20.0f;
       },
       "所给定的地基土层深度不够，刚性桩不能计算 !"},
      {"boreholes too close",
       [](CSoftSoilData& d) {
         d.m_nBoreholeCount = 2;
         d.m_fBoreholeX[1] = 0.0005f;
       },
       "钻孔位置未按递增顺序交互，不能计算 !"},
      {"boreholes 0.002 apart",
       [](CSoftSoilData& d) {
         d.m_nBoreholeCount = 2;
         d.m_fBoreholeX[1] = 0.002f;
       },
       nullptr},
      {"one borehole out of order is no order",
       [](CSoftSoilData& d) { d.m_fBoreholeX[0] = 50; }, nullptr},
      {"a ground layer without curve samples: told, and its stored curve calculated with",
       [](CSoftSoilData& d) { d.m_aGroundLayers[2].m_aSamples[0].m_nPressureNum = 1; },
       "第3层土取样压力级别输入错误(至少一个样压力级数应>1)，请改正 !", true},
      {"e-lgp sample outside its layer",
       [](CSoftSoilData& d) {
         d.m_nSettleMethod = 1;
         CFenbedTuCeng& g = d.m_aGroundLayers[1];
         g.m_aSamples.Add(g.m_aSamples[0]);
         g.m_aSamples[1].m_fP[8] = 900;  // own table
         g.m_aSamples[0].m_fDepth = 3.0f;  // layer 2 spans 5..11
         g.m_aSamples[1].m_fDepth = 6.0f;
       },
       "采用e-logp法计算沉降时，第2层土第1个取样的取样深度不正确(正确范围:5.000~11.000)，请改正 !"},
      {"the same with the modulus method: no borehole check",
       [](CSoftSoilData& d) {
         d.m_nSettleMethod = 2;
         CFenbedTuCeng& g = d.m_aGroundLayers[1];
         g.m_aSamples.Add(g.m_aSamples[0]);
         g.m_aSamples[0].m_fDepth = 3.0f;
       },
       nullptr},
      {"a sample label with a comma",
       [](CSoftSoilData& d) { d.m_aGroundLayers[0].m_aSamples[0].m_strLabel = "A,B"; },
       "第1层土第1个取样的编号中不能有逗号，请改正 !"},
      {"EPS stack equal to H within 0.001",
       [](CSoftSoilData& d) {
         d.m_bEps = 1;
         d.BuildEpsStack();
         d.m_fEmbHeight += 0.0009f;
       },
       nullptr},
      {"EPS stack not the design height",
       [](CSoftSoilData& d) {
         d.m_bEps = 1;
         d.BuildEpsStack();
         d.m_fEmbHeight = 19.0f;
       },
       "EPS路堤各层厚度之和不等于路堤设计高度，不能计算！"},
  };
  for (const Case& c : cases) {
    CSoftSoilData d;
    c.change(d);
    ClearMessageLog();
    EXPECT_EQ(d.CheckInput(), c.message && !c.goesOn ? 0 : 1) << c.what;
    EXPECT_EQ(TakeMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.what;
  }
}

// ---- the load in time ------------------------------------------------------------

TEST(SoftSoilStages, FillHeightAndPreloadInTime) {
  CSoftSoilData d;
  const float times[] = {3, 8, 12, 20, -1, 6, 10, 14};
  const float heights[] = {9.0f, 18.0f, 18.35f, 18.7f, 0, 18.0f, 18.0f, 18.7f};
  for (size_t i = 0; i < sizeof times / sizeof times[0]; ++i)
    EXPECT_NEAR(d.LoadAtTime(times[i]), heights[i], 1e-5f) << times[i];

  // A stage of no duration is in place at its time (no division by zero).
  SetStages(d, {{2, 2, 10}, {5, 8, 5}});
  EXPECT_FLOAT_EQ(d.LoadAtTime(1), 0.0f);
  EXPECT_FLOAT_EQ(d.LoadAtTime(2), 10.0f);
  EXPECT_FLOAT_EQ(d.LoadAtTime(4), 10.0f);
  EXPECT_FLOAT_EQ(d.LoadAtTime(6.5f), 12.5f);

  CSoftSoilData p;
  p.m_bSurchargePreload = 1;
  for (float t : {5.9f, 6.0f, 7.5f, 9.0f, 9.1f})
    EXPECT_FLOAT_EQ(p.PreloadAt(t), t >= 6.0f && t <= 9.0f ? 100.0f : 0.0f) << t;
  p.m_nPreloadStage = 7;  // lowered to the last stage, which ends at 14
  EXPECT_FLOAT_EQ(p.PreloadAt(15), 100.0f);
}

TEST(SoftSoilStages, EmbankmentLayerTops) {
  CSoftSoilData d;
  EXPECT_FLOAT_EQ(d.EmbLayerTop(-1, 1), 18.0f);
  EXPECT_FLOAT_EQ(d.EmbLayerTop(0, 0), 18.0f);
  EXPECT_FLOAT_EQ(d.EmbLayerTop(-1, 0), 18.7f);
  d.m_nEmbLayerCount = 0;
  EXPECT_FLOAT_EQ(d.EmbLayerTop(-1, 0), 0.0f);
}

TEST(SoftSoilStages, ItemAtAFillHeight) {
  CSoftSoilData d;
  d.m_nSurchargeCount = 2;
  d.m_bGeogrid = 1;
  d.m_nGeogridCount = 20;  // levels 0, 1, 2, ...
  std::unique_ptr<CSoftSoilData> copy(d.MakeCalcCopy());
  ASSERT_EQ(MakeItemAtHeight(&d, copy.get(), 9.0f, 0.5f), 1);
  EXPECT_FLOAT_EQ(copy->m_fEmbHeight, 9.5f);
  EXPECT_EQ(copy->m_nEmbLayerCount, 1);
  EXPECT_FLOAT_EQ(copy->m_fTopWidth, 53.6f);
  EXPECT_NEAR(copy->m_fSlope, 1.42105f, 1e-5f);
  EXPECT_FLOAT_EQ(copy->m_fBermSlope, 1.5f - (13.5f / 9.5f - 1.5f));
  EXPECT_EQ(copy->m_nSurchargeCount, 0);
  EXPECT_EQ(copy->m_nGeogridCount, 10);  // levels 0..9 lie within 9.5 m
  EXPECT_FLOAT_EQ(copy->m_fMakeUpSettlement, 0.5f);
  EXPECT_FLOAT_EQ(copy->m_fCushionThick, 3.0f);
  EXPECT_FLOAT_EQ(copy->m_fBermHeight, 8.0f);

  // At the design height: top width and surcharges stay; the make-up is capped at H.
  std::unique_ptr<CSoftSoilData> top(d.MakeCalcCopy());
  MakeItemAtHeight(&d, top.get(), 18.7f, 30.0f);
  EXPECT_FLOAT_EQ(top->m_fEmbHeight, 18.7f * 2);
  EXPECT_FLOAT_EQ(top->m_fTopWidth, 24.5f);
  EXPECT_EQ(top->m_nSurchargeCount, 2);
  EXPECT_EQ(top->m_nEmbLayerCount, 2);
  EXPECT_FLOAT_EQ(top->m_aEmbLayers[0].m_fThick, 18.0f + 18.7f);

  // A height on the layer boundary belongs to the lower layer.
  std::unique_ptr<CSoftSoilData> boundary(d.MakeCalcCopy());
  MakeItemAtHeight(&d, boundary.get(), 18.0f, 0);
  EXPECT_EQ(boundary->m_nEmbLayerCount, 1);
}

TEST(SoftSoilStages, AnItemTypeWithoutAFillHeightCutGivesNone) {
  CSoftSoilData d;
  d.m_nItemType = 7;
  std::unique_ptr<CSoftSoilData> copy(d.MakeCalcCopy());
  EXPECT_EQ(MakeItemAtHeight(&d, copy.get(), 9.0f, 0.5f), 0);
  EXPECT_FLOAT_EQ(copy->m_fMakeUpSettlement, 0.5f);  // the extra height is set all the same
  EXPECT_FLOAT_EQ(copy->m_fEmbHeight, d.m_fEmbHeight);
}

TEST(SoftSoilStages, StageLoadTablesDescribeTheFill) {
  CSoftSoilData d;
  ASSERT_EQ(d.PrepareStageLoads(), 1);
  ASSERT_EQ(d.m_nWorkCount, 3);
  EXPECT_FLOAT_EQ(d.m_fFillLevels[1], 18.0f);
  EXPECT_FLOAT_EQ(d.m_fFillWeights[1], 18.0f * 18.0f);
  EXPECT_GT(d.m_fStageLoad[0], 0);
  EXPECT_GT(d.m_fStageLoad[1], d.m_fStageLoad[0]);
  EXPECT_GT(d.m_fStageArea[1], d.m_fStageArea[0]);
}
