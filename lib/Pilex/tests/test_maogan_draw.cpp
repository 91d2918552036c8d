// The anchor design sketch and the pile-anchor analysis' calculator.
#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/khz_models.h"
#include "pilex/maogan.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

using namespace pilex;

void Prepare(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
}

int Entities(const CBase_SGT& c) { return c.GetEntityCount(); }

// A line entity that starts at (x, y), or null.
const DxfLine* LineFrom(const CBase_SGT& c, float x, float y) {
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (const auto* l = dynamic_cast<const DxfLine*>(e))
      if (std::fabs(l->m_fX1 - x) < 0.5f && std::fabs(l->m_fY1 - y) < 0.5f) return l;
  return nullptr;
}

TEST(AnchorSketch, OutlinesPlaneAnchorsAndTheirDimensions) {
  CJP_MaoGanCS cs;
  CJP_MaoGanItem anchors[2];
  CJP_MaoGanSheJi calc;
  calc.SetData(2, anchors, &cs);
  ASSERT_EQ(calc.SheJi(1), 1);
  EXPECT_EQ(calc.Draw_JianTu(nullptr, 1), 0);

  CBase_SGT bare, full;
  Prepare(bare);
  Prepare(full);
  ASSERT_EQ(calc.Draw_JianTu(&bare, 0), 1);
  ASSERT_EQ(calc.Draw_JianTu(&full, 1), 1);
  EXPECT_EQ(bare.GetEnvDepth(), 0);
  EXPECT_EQ(full.GetEnvDepth(), 0);
  EXPECT_GT(Entities(full), Entities(bare));
  EXPECT_NE(full.FindText(anchors[0].m_GangJin.GetString(1).GetString()), nullptr);
  EXPECT_EQ(bare.FindText(anchors[0].m_GangJin.GetString(1).GetString()), nullptr);

  // The failure plane from the member's back at 10 m: 40° runs 10 m and rises tan 40°·10.
  const DxfLine* plane = LineFrom(bare, 1000, -10000);
  ASSERT_NE(plane, nullptr);
  EXPECT_NEAR(plane->m_fX2 - plane->m_fX1, 10000, 1);
  EXPECT_NEAR(plane->m_fY2 - plane->m_fY1, std::tan(40 * 3.14159265 / 180) * 10000, 1);
  for (float theta : {45.0f, 60.0f}) {
    cs.m_fPoLieJiao = theta;
    CBase_SGT c;
    Prepare(c);
    calc.Draw_JianTu(&c, 0);
    const DxfLine* p = LineFrom(c, 1000, -10000);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->m_fY2 - p->m_fY1, 10000, 1) << theta;
    EXPECT_NEAR(p->m_fX2 - p->m_fX1, 10000 / std::tan(theta * 3.14159265 / 180), 1) << theta;
  }

  suite_test::TempDir dir("pilex");
  const std::string path = dir.File("MG.DXF");
  ASSERT_EQ(full.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
}

// The angle of the failure plane and the inclination of each anchor are marked
// at their vertex with their own sizes, 10 and 5, whatever the dimension style;
// each anchor's bars are named at the start of its bonded body.
TEST(AnchorSketch, MarksOfThePlaneAndTheAnchors) {
  CJP_MaoGanCS cs;
  CJP_MaoGanItem anchors[2];
  anchors[1].m_fJiaoDu = 25;
  CJP_MaoGanSheJi calc;
  calc.SetData(2, anchors, &cs);
  ASSERT_EQ(calc.SheJi(1), 1);
  CBase_SGT c;
  Prepare(c);
  c.m_DimStyle.fTextSize = 300;
  ASSERT_EQ(calc.Draw_JianTu(&c, 1), 1);
  struct Row {
    const char* text;
    float height;
  };
  for (const Row& r : {Row{"40.00%%d", 10}, Row{"10.00%%d", 5}, Row{"25.00%%d", 5}}) {
    const DxfText* t = c.FindText(r.text);
    ASSERT_NE(t, nullptr) << r.text;
    EXPECT_FLOAT_EQ(t->m_fHeight, r.height) << r.text;
  }
  // Each anchor's bars are named where its bonded body starts, along the anchor.
  float e = 0;
  for (const CJP_MaoGanItem& a : anchors) {
    e += a.m_fShuJianJu;
    const float al = a.m_fJiaoDu * 3.14159265f / 180;
    const DxfText* t = c.FindText(a.m_GangJin.GetString(1).GetString());
    if (&a == &anchors[1] && anchors[1].m_GangJin.GetString(1) == anchors[0].m_GangJin.GetString(1))
      t = c.FindText(a.m_GangJin.GetString(1).GetString(), const_cast<DxfText*>(t));
    ASSERT_NE(t, nullptr) << a.m_fJiaoDu;
    EXPECT_NEAR(t->m_fX, std::cos(al) * a.m_fZiYouChang * 1000, 1) << a.m_fJiaoDu;
    EXPECT_NEAR(t->m_fY, -e * 1000 - std::sin(al) * a.m_fZiYouChang * 1000, 1) << a.m_fJiaoDu;
    EXPECT_FLOAT_EQ(t->m_fAngle, -a.m_fJiaoDu);
    EXPECT_FLOAT_EQ(t->m_fHeight, 200);
  }
  // The anchors are all drawn before the first of their texts.
  const DxfLine* second = LineFrom(c, 0, -4000);
  ASSERT_NE(second, nullptr);
  bool lineSeen = false;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    if (x == second) lineSeen = true;
    if (x == c.FindText(anchors[0].m_GangJin.GetString(1).GetString())) {
      EXPECT_TRUE(lineSeen) << "the second anchor after the first one's texts";
      break;
    }
  }
}

TEST(AnchorSketch, ThePileDrawsItsSlopeAndTheDesignedAnchors) {
  CKHZ_PinwallZhuang pile;
  pile.m_nPoXianNum = 2;
  pile.MaoGanSheJi();
  CBase_SGT c;
  Prepare(c);
  EXPECT_EQ(pile.Draw_MGJianTu(nullptr, 1), 0);
  ASSERT_EQ(pile.Draw_MGJianTu(&c, 1), 1);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  suite_test::TempDir dir("pilex");
  const std::string path = dir.File("VAV_MG.DXF");
  ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
}

// The pile's sketch sets its dimension style before the designed anchors are
// drawn: their dimensions' end lines reach 250 to either side of the line.
TEST(AnchorSketch, ThePilesDimensionStyleHoldsForTheDesignedAnchors) {
  CKHZ_PinwallZhuang pile;
  pile.MaoGanSheJi();
  CBase_SGT c;
  Prepare(c);
  const DxfDimStyle before = c.m_DimStyle;
  ASSERT_EQ(pile.Draw_MGJianTu(&c, 1), 1);
  int ends = 0, others = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (const auto* l = dynamic_cast<const DxfLine*>(e)) {
      if (std::fabs(l->m_fY1 - l->m_fY2) > 0.01f) continue;
      const float len = std::fabs(l->m_fX2 - l->m_fX1);
      if (std::fabs(len - 500) < 0.5f) ++ends;
      if (std::fabs(len - (before.fExtBeyond + before.fExtOffset)) < 0.5f) ++others;
    }
  EXPECT_GE(ends, 2 * pile.m_nMaoGanNum);
  EXPECT_EQ(others, 0);
  EXPECT_EQ(c.m_DimStyle.fExtBeyond, before.fExtBeyond);
  EXPECT_EQ(c.m_DimStyle.fExtOffset, before.fExtOffset);
}

class PileAnchorCalculator : public ::testing::Test {
 protected:
  void SetUp() override {
    m_edition = G_guifan;
    G_guifan = 2010;
    m_calc.SetData(2, m_anchors, &m_cs);
  }
  void TearDown() override { G_guifan = m_edition; }
  int m_edition = 0;
  CJP_MaoGanCS m_cs;
  CJP_MaoGanItem m_anchors[2];
  CJP_MaoGanSheJi_ZM m_calc;
};

TEST_F(PileAnchorCalculator, FailurePlaneAngleAveragesBothTables) {
  m_calc.m_TuCeng2.m_fCengFai[0] = 20;
  m_calc.m_TuCeng2.m_fCengFai[1] = 30;
  m_cs.m_fPoLieShen = 2;
  m_calc.Cal_PoLJ();
  // (5·20 + 5·30 + 2·15) / 12 = 23.33°.
  EXPECT_NEAR(m_cs.m_fPoLieJiaoJiSuan, 45 + (280.0f / 12) / 2, 1e-4);
  // A thin upper table: the rest of the height counts with its last layer.
  m_calc.m_TuCeng2.m_nCengShu = 1;
  m_cs.m_fPoLieShen = 0;
  m_calc.Cal_PoLJ();
  EXPECT_NEAR(m_cs.m_fPoLieJiaoJiSuan, 45 + 20.0f / 2, 1e-4);
}

TEST_F(PileAnchorCalculator, BondedLengthsByTable) {
  // A steep boundary line: every free end lies below it, so the upper table is never used.
  m_calc.m_fPoJiao = 80;
  for (float upperBond : {1.0f, 1000.0f}) {
    m_calc.m_TuCeng2.m_fCengMoZu[0] = m_calc.m_TuCeng2.m_fCengMoZu[1] = upperBond;
    m_anchors[0].m_fSheJiLi = m_anchors[1].m_fSheJiLi = 600;
    ASSERT_EQ(m_calc.SheJi(1), 1);
    // 600/cos 10° at π·0.4·120/2 per metre, in the first lower layer: 8.11 m, up to 8.5.
    EXPECT_FLOAT_EQ(m_anchors[1].m_fMaoGuChang, 8.5f) << upperBond;
  }

  // An anchor rising from the member stops the design of it and of the ones after it.
  CJP_MaoGanItem rising[2];
  rising[0].m_fJiaoDu = -5;
  rising[0].m_fMaoGuChangJS = 3.25f;
  rising[1].m_fMaoGuChangJS = 4.75f;
  CJP_MaoGanSheJi_ZM calc;
  calc.SetData(2, rising, &m_cs);
  m_cs.Set_XiShu();
  calc.Cal_MaoGuL();
  EXPECT_FLOAT_EQ(rising[0].m_fMaoGuChangJS, 3.25f);
  EXPECT_FLOAT_EQ(rising[1].m_fMaoGuChangJS, 4.75f);
  // The whole design, as the pile-anchor analysis runs it, still sizes their steel and free
  // lengths; only the bonded lengths stay, from the rising anchor on.
  for (int first : {0, 1}) {
    CJP_MaoGanItem two[2];
    two[first].m_fJiaoDu = -5;
    two[0].m_fMaoGuChangJS = two[1].m_fMaoGuChangJS = 3.25f;
    two[0].m_fSheJiLi = two[1].m_fSheJiLi = 600;
    CJP_MaoGanSheJi_ZM whole;
    whole.SetData(2, two, &m_cs);
    whole.m_fPoJiao = 80;
    ASSERT_EQ(whole.SheJi(1), 1) << first;
    for (int i = 0; i < 2; ++i) {
      EXPECT_NE(two[i].m_fZiYouChang, 5.0f) << first << " " << i;
      EXPECT_GT(two[i].m_fAsXu, 0.0f) << first << " " << i;
      EXPECT_FLOAT_EQ(two[i].m_fMaoGuChang, i >= first ? 3.25f : 8.5f) << first << " " << i;
    }
  }

  // A gentle boundary line: the bonded part starts above it in the upper table's ground.
  CJP_MaoGanItem above[1];
  above[0].m_fSheJiLi = 400;
  above[0].m_fShuJianJu = 1;
  CJP_MaoGanSheJi_ZM gentle;
  gentle.SetData(1, above, &m_cs);
  gentle.m_fPoJiao = 5;
  gentle.m_TuCeng2.m_fCengMoZu[0] = gentle.m_TuCeng2.m_fCengMoZu[1] = 40;
  CJP_MaoGanSheJi_ZM strong = gentle;
  CJP_MaoGanItem above2[1] = {above[0]};
  strong.SetData(1, above2, &m_cs);
  strong.m_TuCeng2.m_fCengMoZu[0] = strong.m_TuCeng2.m_fCengMoZu[1] = 400;
  ASSERT_EQ(gentle.SheJi(1), 1);
  ASSERT_EQ(strong.SheJi(1), 1);
  EXPECT_GT(above[0].m_fMaoGuChang, above2[0].m_fMaoGuChang);
}

}  // namespace
