// The anchor design: area and bars, free and bonded lengths, stiffness, and the settings' lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/maogan.h"
#include "suite/test_support.h"

namespace {

using namespace pilex;

// The calculator works directly on the fixture's settings and anchors: a test changes m_cs or
// m_anchors, runs m_calc again and reads the results from the same array. SetData names two
// anchors, so the rest of the 15 stay outside the design.
class AnchorDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    // The code edition is a global that outlives the test, so TearDown must put it back.
    m_edition = G_guifan;
    G_guifan = 2010;
    m_calc.SetData(2, m_anchors, &m_cs);
  }
  void TearDown() override { G_guifan = m_edition; }
  int m_edition = 0;
  CJP_MaoGanCS m_cs;
  CJP_MaoGanItem m_anchors[15];
  CJP_MaoGanSheJi m_calc;
};

TEST_F(AnchorDesign, AreaAndBarsInBothFactorForms) {
  m_cs.Set_XiShu();
  m_calc.Cal_As();
  EXPECT_NEAR(m_anchors[0].m_fAsXu, 792.0, 0.1);  // 1.8 · 130/cos 10° / 300
  m_calc.Cal_XuanJin();
  EXPECT_EQ(m_anchors[0].m_GangJin.GetNumber(), 1);
  EXPECT_FLOAT_EQ(m_anchors[0].m_GangJin.GetDiameter(), 36);

  // Flag 0 picks the partial-factor form. The earlier Set_XiShu has already put the partial
  // factors to 1.0, so m_fKesi2 is entered again before the next call derives the area factor from
  // it: 130/cos 10° kN at 300 N/mm² needs 440.0 mm², and 440.0/0.69 is 637.7.
  m_cs.m_nFlag[4] = 0;
  m_cs.m_fKesi2 = 0.69f;
  m_cs.Set_XiShu();
  m_calc.Cal_As();
  EXPECT_NEAR(m_anchors[0].m_fAsXu, 637.7, 0.1);
  m_calc.Cal_XuanJin();
  EXPECT_FLOAT_EQ(m_anchors[0].m_GangJin.GetDiameter(), 32);

  // Grade kind 1 allows bars up to 22 mm: a large area is split.
  m_cs.m_nGangJinLeiBie = 1;
  // The area is written by hand, and Cal_As is not run again because it would overwrite it. A 22
  // mm bar has π·121 = 380.1 mm², so 3000 takes at least 8 bars.
  m_anchors[0].m_fAsXu = 3000;
  m_calc.Cal_XuanJin();
  EXPECT_LE(m_anchors[0].m_GangJin.GetDiameter(), 22);
  EXPECT_GE(m_anchors[0].m_GangJin.GetNumber() * 3.14159f * 121, 3000 * 0.999f);

  EXPECT_FLOAT_EQ(CJP_MaoGanItem::Get_GJX_ZhiJing(1, 40), 10.8f);
  // An area no set can carry is refused, not looped over.
  m_anchors[1].m_fAsXu = INFINITY;
  EXPECT_EQ(m_calc.Cal_XuanJin(), 0);
}

// The safety-factor form has no partial factors: what was entered for them
// becomes 1.0 and the item file keeps 1.00; the partial-factor form keeps them.
TEST_F(AnchorDesign, TheSafetyFactorFormSetsThePartialFactorsToOne) {
  struct Row {
    int form;
    float kesi, gamaQ, xiShuQ, xiShuAs;
    const char* line1;
  };
  const Row rows[] = {{1, 1.0f, 1.0f, 1.0f, 1.8f, "1.00,1.00,1.00,1.00,1.00,"},
                      {0, 1.33f, 1.35f, 1.35f, 1.0f / 1.33f, "1.00,1.33,1.33,1.33,1.35,"}};
  for (const Row& r : rows) {
    CJP_MaoGanCS cs;
    cs.m_nFlag[4] = r.form;
    cs.m_fKesi1 = cs.m_fKesi2 = cs.m_fKesi3 = 1.33f;
    cs.m_fGamaQ = 1.35f;
    cs.Set_XiShu();
    EXPECT_FLOAT_EQ(cs.m_fXiShuQ, r.xiShuQ) << r.form;
    EXPECT_FLOAT_EQ(cs.m_fXiShuAs, r.xiShuAs) << r.form;
    EXPECT_FLOAT_EQ(cs.m_fXiShuMaoGu, r.form ? 2.0f : 1 / 1.33f) << r.form;
    EXPECT_FLOAT_EQ(cs.m_fXiShuJiangTi, r.form ? 2.0f : 1 / 1.33f) << r.form;
    for (float k : {cs.m_fKesi1, cs.m_fKesi2, cs.m_fKesi3}) EXPECT_FLOAT_EQ(k, r.kesi) << r.form;
    EXPECT_FLOAT_EQ(cs.m_fGamaQ, r.gamaQ) << r.form;
    suite_test::TempDir dir{"maogan_cs"};
    const std::string path = dir.File("cs.txt");
    FILE* fp = std::fopen(path.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    cs.SaveData(fp);
    std::fclose(fp);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(suite_test::ReadFile(path).rfind(r.line1, 0), 0u) << r.form << suite_test::ReadFile(path);
  }
}

TEST_F(AnchorDesign, FreeLengthsByTheGivenAndTheComputedFailurePlane) {
  // The free length reaches the failure plane, then adds a 1.5 m margin and the 1 m member
  // measured along the anchor. For the first anchor, with 8 m of height at 10°, that is 8·cos
  // 40°/sin 50° + 1.5 + 1/cos 10° = 10.515; with 6 m the second gets 8.515, up to 9.0.
  ASSERT_EQ(m_calc.SheJi(1), 1);
  EXPECT_FLOAT_EQ(m_anchors[0].m_fZiYouChang, 11.0f);  // 10.515 up to 0.5 m
  EXPECT_FLOAT_EQ(m_anchors[1].m_fZiYouChang, 9.0f);
  EXPECT_FLOAT_EQ(m_cs.m_fPoLieJiao, 40.0f);
  EXPECT_FLOAT_EQ(m_anchors[0].m_fGaoDu, 8.0f);

  // With 0 the computed angle replaces the entered one, here 45 + 15/2 = 52.5°. The steeper plane
  // lies nearer the member: 8·cos 52.5°/sin 62.5° is 5.49, or 8.01 with the same additions, up to
  // 8.5.
  ASSERT_EQ(m_calc.SheJi(0), 1);
  EXPECT_FLOAT_EQ(m_cs.m_fPoLieJiaoJiSuan, 52.5f);
  EXPECT_FLOAT_EQ(m_anchors[0].m_fZiYouChang, 8.5f);
  EXPECT_FLOAT_EQ(m_anchors[1].m_fZiYouChang, 7.0f);
  for (const CJP_MaoGanItem& a : {m_anchors[0], m_anchors[1]}) {
    EXPECT_FLOAT_EQ(std::fmod(a.m_fZiYouChang, 0.5f), 0);
    EXPECT_GE(a.m_fZiYouChang, m_cs.m_fMinZiYouChang + 1 / std::cos(10 * 3.14159f / 180));
  }
}

TEST_F(AnchorDesign, BondedLengthsAndStiffness) {
  m_calc.SheJi(1);
  EXPECT_FLOAT_EQ(m_anchors[0].m_fMaoGuChang, 5.0f);  // the minimum

  m_anchors[0].m_fSheJiLi = 500;
  // 500/cos 10° kN with the factor 1.8 at 300 N/mm² needs 3046 mm². One 50 mm bar has 1963, so two
  // are taken.
  m_calc.SheJi(1);
  EXPECT_FLOAT_EQ(m_anchors[0].m_fMaoGuChang, 7.0f);
  EXPECT_EQ(m_anchors[0].m_GangJin.GetNumber(), 2);
  EXPECT_FLOAT_EQ(m_anchors[0].m_GangJin.GetDiameter(), 50);

  // One 36 mm bar with 11 m free and 5 m bonded.
  CJP_MaoGanItem& a = m_anchors[1];
  // Bar and lengths are set by hand and just Cal_Kt follows, since a full design would replace
  // them. Method 1 stretches the free length alone: 200000·1017.9/11000 N/mm times cos² 10° is
  // 17.95 kN/mm.
  a.m_GangJin = CGangJin_T(1, 36, 2);
  a.m_fZiYouChang = 11;
  a.m_fMaoGuChang = 5;
  m_cs.m_nKtFangFa = 1;
  m_calc.Cal_Kt();
  EXPECT_NEAR(a.m_fKt, 17.95, 0.01);
  m_cs.m_nKtFangFa = 0;
  m_calc.Cal_Kt();
  EXPECT_NEAR(a.m_fKt, 17.81, 0.01);
}

TEST_F(AnchorDesign, AHorizontalAnchorBondsInTheFirstLayerItReaches) {
  // At 0° the anchor keeps its depth along its whole length. The second layer's 200 would need
  // about 3.2 m and end at the 5 m minimum, so using the wrong layer would show.
  m_anchors[0].m_fJiaoDu = 0;
  m_anchors[0].m_fSheJiLi = 400;
  m_calc.m_TuCeng.m_fCengMoZu[0] = 80;
  m_calc.m_TuCeng.m_fCengMoZu[1] = 200;
  m_calc.m_fPoJiao = 0;  // a level boundary line below never meets the anchor: all of it is above the line
  m_calc.m_fMoZuLiShang = 80;
  m_calc.SheJi(1);
  // 400 kN at π·0.4·80/2 kN/m: 7.96 m, up to 8.0.
  EXPECT_FLOAT_EQ(m_anchors[0].m_fMaoGuChang, 8.0f);
}

TEST_F(AnchorDesign, InputThatWouldDivideByZeroIsRefused) {
  // Each row spoils one value of the second anchor and leaves the others usable, so a refusal can
  // be traced to that value.
  struct Case {
    float angle, fb;
    int d;
    float mozu;
  } cases[] = {{90, 2100, 400, 120}, {10, 0, 400, 120}, {10, 2100, 0, 120}, {10, 2100, 400, 0}};
  for (const Case& c : cases) {
    CJP_MaoGanItem anchors[2];
    anchors[1].m_fJiaoDu = c.angle;
    anchors[1].m_fFb = c.fb;
    anchors[1].m_nMaoGuZhiJing = c.d;
    CJP_MaoGanSheJi calc;
    calc.SetData(2, anchors, &m_cs);
    calc.m_TuCeng.m_fCengMoZu[1] = c.mozu;
    ClearMessageLog();
    EXPECT_EQ(calc.SheJi(1), 0);
    EXPECT_FALSE(MessageLog().empty());
    EXPECT_FLOAT_EQ(anchors[1].m_fZiYouChang, 5.0f);  // nothing designed
  }
}

TEST_F(AnchorDesign, LayerLookupAndTheSettingsLines) {
  CJP_MaoGanRows rows;
  // The layers are 5 m thick; a depth on a boundary belongs to the upper layer, and below the last
  // one the lookup gives -1.
  EXPECT_EQ(rows.Get_TuCeng_ID(0), 0);
  EXPECT_EQ(rows.Get_TuCeng_ID(5), 0);
  EXPECT_EQ(rows.Get_TuCeng_ID(5.1f), 1);
  EXPECT_EQ(rows.Get_TuCeng_ID(10.1f), -1);

  suite_test::TempDir dir("pilex");
  const std::string path = dir.File("cs.txt");
  CJP_MaoGanCS cs;
  cs.m_fKb = 2.2f;
  cs.m_fPoLieJiao = 47.5f;
  cs.m_nJiaoXianLeiXing = 1;
  FILE* fp = std::fopen(path.c_str(), "w");
  cs.SaveData(fp);
  CJP_MaoGanItem a;
  a.m_fJiaoDu = 15;
  a.m_nLeiXing = 1;
  a.SaveData(fp);
  std::fclose(fp);
  const std::string text = suite_test::ReadFile(path);
  suite_test::WriteFile(path, text);

  CJP_MaoGanCS r;
  CJP_MaoGanItem ra;
  fp = std::fopen(path.c_str(), "r");
  ASSERT_EQ(r.LoadData(fp), 1);
  ASSERT_EQ(ra.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_FLOAT_EQ(r.m_fKb, 2.2f);
  EXPECT_FLOAT_EQ(r.m_fPoLieJiao, 47.5f);
  EXPECT_EQ(r.m_nJiaoXianLeiXing, 1);
  EXPECT_FLOAT_EQ(ra.m_fJiaoDu, 15);
  EXPECT_EQ(ra.m_nLeiXing, 1);

  // Without the factor flag the fourth line is absent; a bar kind 0 reads as 2.
  suite_test::WriteFile(path, "1.00,1.00,0.69,0.60,1.30,1.00,3.000,0,0\n300.00,1220.00,5.00,4.00,0,2.00,1.95,1.50\n"
                              "0.000,40.00,0\n");
  CJP_MaoGanCS old;
  // Set before loading: a value whose line is absent must keep what the object already holds.
  old.m_fKb = 1.6f;
  fp = std::fopen(path.c_str(), "r");
  ASSERT_EQ(old.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(old.m_nGangJinLeiBie, 2);
  EXPECT_FLOAT_EQ(old.m_fKb, 1.6f);
  EXPECT_EQ(old.SaveData(nullptr), 0);
}

}  // namespace
