// The input check of a pile-anchor item, the stages built from its anchor rows
// and the anchor forces handed to the design.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"

namespace {

using Model = std::unique_ptr<CCapdesignData>;

// A cutting with two anchor rows, spacings 2 and 3, over-excavation 0.5 each.
Model TwoRows() {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nLuJi = 0;
  m->m_nFuTuModel = 1;
  m->m_nMaoGanNum = 2;
  m->m_MaoGan[0].m_fShuJianJu = 2, m->m_MaoGan[0].m_fBaoLiu3 = 0.5f;
  m->m_MaoGan[1].m_fShuJianJu = 3, m->m_MaoGan[1].m_fBaoLiu3 = 0.5f;
  return m;
}

std::string Messages(int level) {
  std::string all;
  for (const JsMessage& m : MessageLog())
    if (m.level == level) all += m.text.GetString();
  return all;
}

TEST(ZmStages, TwoAnchorRowsGiveFiveStages) {
  Model m = TwoRows();
  m->m_fKaiWaShenDu = 3;
  ASSERT_EQ(m->Form_GongKuang(), 1);
  struct Stage {
    int type;
    float depth;
    int row;
  } expected[] = {{0, 2.5f, 0}, {1, 2.5f, 0}, {0, 5.5f, 1}, {1, 5.5f, 1}, {0, 8.0f, 0}};
  ASSERT_EQ(m->m_nGongKuangNum, 5);
  EXPECT_FLOAT_EQ(m->m_fKaiWaShenDu, 8);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m->m_GongKuang[i].m_nLeiXing, expected[i].type) << i;
    EXPECT_FLOAT_EQ(m->m_GongKuang[i].m_fShenDu, expected[i].depth) << i;
    EXPECT_EQ(m->m_GongKuang[i].m_nMaoGan, expected[i].row) << i;
  }
  m->m_nLuJi = 1;  // an embankment has no stages
  m->Form_GongKuang();
  EXPECT_EQ(m->m_nGongKuangNum, 0);
}

TEST(ZmStages, EveryStoredAnchorRowGetsItsStages) {
  Model m = TwoRows();
  m->m_nMaoGanNum = pilex::kZmMaxAnchors;
  for (int i = 0; i < pilex::kZmMaxAnchors; ++i) m->m_MaoGan[i].m_fShuJianJu = 0.1f;
  m->Form_GongKuang();
  ASSERT_EQ(m->m_nGongKuangNum, 2 * pilex::kZmMaxAnchors + 1);
  EXPECT_EQ(m->m_GongKuang[2 * pilex::kZmMaxAnchors - 1].m_nMaoGan, pilex::kZmMaxAnchors - 1);
  EXPECT_FLOAT_EQ(m->m_GongKuang[2 * pilex::kZmMaxAnchors].m_fShenDu, 8);
}

TEST(ZmCheck, FirstFailuresStopWithTheirMessage) {
  struct Case {
    const char* text;
    void (*edit)(CCapdesignData&);
  } cases[] = {
      {"桩内力覆土弹簧模型不能支持多工况", [](CCapdesignData& m) { m.m_nFuTuModel = 0; }},
      {"嵌固点以上桩长为零", [](CCapdesignData& m) { m.m_Zhuang.m_fL1 = 0, m.m_Zhuang.m_fL2 = 0; }},
      {"方桩的宽小于零", [](CCapdesignData& m) { m.m_Zhuang.m_fB = 0, m.m_Zhuang.m_fH = 0; }},
      {"方桩的高度小于零", [](CCapdesignData& m) { m.m_Zhuang.m_fH = 0; }},
      {"圆桩的直径小于零", [](CCapdesignData& m) { m.m_Zhuang.m_nJieMian = 0, m.m_Zhuang.m_fD = 0; }},
      {"桩的中心距小于零", [](CCapdesignData& m) { m.m_Zhuang.m_fJianJu = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Model m = TwoRows();
    m->Form_GongKuang();
    c.edit(*m);
    ClearMessageLog();
    EXPECT_EQ(m->CheckData(), 0);
    EXPECT_NE(Messages(200).find(c.text), std::string::npos);
  }
  Model ok = TwoRows();
  ok->Form_GongKuang();
  ClearMessageLog();
  EXPECT_EQ(ok->CheckData(), 1);
  EXPECT_TRUE(MessageLog().empty());
}

TEST(ZmCheck, StageFindingsAreCollectedIntoOneMessage) {
  Model m = TwoRows();
  m->Form_GongKuang();
  m->m_GongKuang[2].m_fShenDu = 8.0f;  // an intermediate excavation at the road surface
  m->m_GongKuang[4].m_fShenDu = 2.0f;  // the last stage shallower than the one before
  ClearMessageLog();
  EXPECT_EQ(m->CheckData(), 0);
  const std::string text = Messages(5);
  EXPECT_NE(text.find("开挖深度[工况3]位于设计路面以下"), std::string::npos);
  EXPECT_NE(text.find("注意：开挖工况[5]深度小于上一次开挖工况深度"), std::string::npos);
  EXPECT_LT(text.find("工况3"), text.find("注意"));
  int lines = 0;
  for (const JsMessage& msg : MessageLog()) lines += msg.level == 5;
  EXPECT_EQ(lines, 1);

  Model last = TwoRows();
  last->Form_GongKuang();  // the final stage lies exactly at the road surface
  EXPECT_EQ(last->CheckData(), 1);
  last->m_GongKuang[4].m_fShenDu = 8.01f;
  EXPECT_EQ(last->CheckData(), 0);
}

TEST(ZmCheck, AnEmbankmentChecksTheAnchorPositionsInsteadOfStages) {
  Model m = TwoRows();
  m->Form_GongKuang();
  m->m_nLuJi = 1;
  m->m_MaoGan[1].m_fShuJianJu = 6.5f;  // the second row 8.5 m below the top
  ClearMessageLog();
  EXPECT_EQ(m->CheckData(), 0);
  EXPECT_EQ(m->m_nGongKuangNum, 0);
  EXPECT_NE(Messages(5).find("锚杆[2]位于设计路面以下"), std::string::npos);
}

TEST(ZmCheck, ValuesTheCalculationsDivideByAreRefused) {
  Model m = TwoRows();
  m->m_HuaPoData.m_nMoXing = 1, m->m_HuaPoData.m_fK = 0;
  EXPECT_EQ(m->CheckData(), 0);
  m->m_HuaPoData.m_nMoXing = 2;  // any code but 0 divides the resistance by K
  EXPECT_EQ(m->CheckData(), 0);
  // The KT method multiplies the driving forces by K: a K of 0 or below would take them away
  // and give the pile no thrust, so it is refused naming the factor, as is a negative K in R/K.
  // A thrust taken from the slope model (target 4) is never formed with K: a stored item of that
  // kind calculates whatever K it carries.
  struct Row {
    int target, method;
    float K;
    int ok;
  };
  for (const Row& w : {Row{0, 0, 0, 0}, Row{0, 0, -1.1f, 0}, Row{0, 1, -1.1f, 0}, Row{0, 0, 1.15f, 1},
                       Row{1, 0, 0, 0}, Row{1, 1, -1.1f, 0}, Row{4, 0, 0, 1}, Row{4, 0, -1.1f, 1}}) {
    m->m_HuaPoData.m_nMuBiao = w.target, m->m_HuaPoData.m_nMoXing = w.method, m->m_HuaPoData.m_fK = w.K;
    ClearMessageLog();
    EXPECT_EQ(m->CheckData(), w.ok) << w.target << " " << w.method << " " << w.K;
    EXPECT_EQ(Messages(5).find("数据出错：计算滑坡推力时安全系数K必须大于0!") != std::string::npos, w.ok == 0)
        << w.target << " " << w.method << " " << w.K << Messages(5);
  }
  m->m_HuaPoData.m_nMuBiao = 0, m->m_HuaPoData.m_fK = 1.15f;
  m->m_nZhiHuType = 1, m->m_Ban.m_nLeiXing = 1, m->m_Ban.m_nKindNum = 2, m->m_Ban.m_Kind[1].m_fShiGao = 0;
  ClearMessageLog();
  EXPECT_EQ(m->CheckData(), 0);
  EXPECT_NE(Messages(5).find("第2类"), std::string::npos);
  m->m_Ban.m_nLeiXing = 0;  // straight plates have no rise
  EXPECT_EQ(m->CheckData(), 1);
}

TEST(ZmAnchors, DesignForcesFromTheLoadCases) {
  Model m = TwoRows();
  m->m_MaoGanCS.m_fXiShuQ = 1.2f;
  const float f0[4] = {10, 40, 30, 20}, f1[4] = {-5, -2, -1, -7};
  for (int k = 0; k < 4; ++k) m->m_MaoGan[0].m_fNeiLi[k] = f0[k], m->m_MaoGan[1].m_fNeiLi[k] = f1[k];
  m->m_nMaoGanGK = 3;
  m->MaoGan_NeiLi();
  EXPECT_FLOAT_EQ(m->m_MaoGan[0].m_fSheJiLi, 24);
  m->MaoGan_NeiLi2();
  EXPECT_FLOAT_EQ(m->m_MaoGan[0].m_fSheJiLi, 48);
  EXPECT_FLOAT_EQ(m->m_MaoGan[1].m_fSheJiLi, 0);
}

TEST(ZmAnchors, TheDesignReceivesThePileAndBothLayerTables) {
  Model m = TwoRows();
  m->m_Zhuang.m_nJieMian = 0, m->m_Zhuang.m_fD = 1.8f;
  m->m_fHengPoHou = 15;
  m->m_TuCeng[1].m_fMoZu = 150, m->m_QianGu[2].m_fFai = 35;
  m->MaoGanSheJi();
  const pilex::CJP_MaoGanSheJi_ZM& c = m->m_MaoGanSheJi;
  EXPECT_FLOAT_EQ(c.m_fGouJianKuan, 1.8f);
  EXPECT_FLOAT_EQ(c.m_fXuanBiGao, 10);
  EXPECT_FLOAT_EQ(c.m_fMaoGuShen, 6);
  EXPECT_FLOAT_EQ(c.m_fPoMianGao, 2);  // rise of the default slope line
  EXPECT_FLOAT_EQ(c.m_fPoJiao, 15);
  EXPECT_EQ(c.m_TuCeng2.m_nCengShu, 2);
  EXPECT_FLOAT_EQ(c.m_TuCeng2.m_fCengMoZu[1], 150);
  EXPECT_EQ(c.m_TuCeng.m_nCengShu, 3);
  EXPECT_FLOAT_EQ(c.m_TuCeng.m_fCengFai[2], 35);
  EXPECT_EQ(c.m_nMaoGanShu, 2);
  EXPECT_EQ(c.m_pMaoGan, m->m_MaoGan);
}

}  // namespace
