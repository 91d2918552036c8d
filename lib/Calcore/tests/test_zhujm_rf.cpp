// The civil-air-defence column calculation.
#include <gtest/gtest.h>

#include <memory>

#include "calcore/ZhuJMJiSuan.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

struct Column {
  Column() : ed(2002) {
    d.m_nGuiFan = 2002;
    calc = std::make_unique<CZhuJMJiSuan_RF>();
    res.m_pData = &d;
    calc->m_pDataRF = &d;
    calc->m_pResult = &res;
  }
  CZhuJMResult Areas(int expect = 1) {
    CZhuJMResult r;
    r.m_pData = &d;
    EXPECT_EQ(calc->BindData(), 1);
    EXPECT_EQ(calc->CalColumn(d.m_nJMType == 2 ? COLUMN_ROUND : COLUMN_RECT, r), expect);
    return r;
  }
  Edition ed;
  CZhuJMData_RF d;
  CZhuJMResult res;
  std::unique_ptr<CZhuJMJiSuan_RF> calc;
};

TEST(ZhuJMCivilDefence, DesignsFromItsOwnDocument) {
  Column c;
  ASSERT_EQ(c.calc->JiSuan(), 1);
  EXPECT_EQ(c.calc->m_pData, &c.d);
  EXPECT_EQ(c.res.m_nMianJiOK, 1);
  EXPECT_GE(c.res.m_XuanJinRes.m_ZJShang.m_fAs, c.res.m_fAsShang);
  // Without its document nothing is designed.
  Column none;
  none.calc->m_pDataRF = nullptr;
  EXPECT_EQ(none.calc->JiSuan(), 0);
  EXPECT_EQ(none.calc->JiSuan_MianJi_XuanJin(), -1000);
  EXPECT_EQ(none.calc->JiSuan_MianJi(), -1000);
  EXPECT_EQ(none.calc->JiSuan_XuanJin(), -1000);
}

// The cases outside this design are refused: no bars are chosen for the
// areas of an earlier design.
TEST(ZhuJMCivilDefence, UncoveredCasesAreRefused) {
  struct Case {
    const char* what;
    int shape;
    float My;
    const char* message;
    bool designRuns;  // the refusal comes from the area design, not the input check
  } cases[] = {{"biaxial", 0, 60, "人防柱计算不能用于双向偏心受力构件!", true},
               {"I-section", 1, 0, "人防柱计算不能用于工字形截面!", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column c;
    c.d.m_nJMType = k.shape, c.d.m_fMy = k.My;
    CZhuJMResult r;
    r.m_fAsShang = 777;
    ClearMessageLog();
    EXPECT_EQ(c.calc->CalColumn(COLUMN_RECT, r), 0);
    EXPECT_FLOAT_EQ(r.m_fAsShang, 777);
    EXPECT_TRUE(LogHas(k.message));
    ClearMessageLog();
    EXPECT_EQ(c.calc->JiSuan(), 0);
    EXPECT_EQ(c.res.m_nMianJiOK, 0);
    // The design's failure exit: the bars are told as not chosen too.
    EXPECT_EQ(c.res.m_nXuanJinOK, 0);
    if (k.designRuns) {
      EXPECT_TRUE(LogHas(k.message));
    }
    EXPECT_EQ(LogHas("选筋失败"), k.designRuns);
  }
}

TEST(ZhuJMCivilDefence, FacesBySymmetryAndMomentSign) {
  Column sym;
  sym.d.m_fMx = 0;
  const CZhuJMResult s = sym.Areas();
  EXPECT_EQ(sym.d.m_bDanXiang, 0);
  EXPECT_FLOAT_EQ(s.m_fAsShang, s.m_fAsXia);
  EXPECT_FLOAT_EQ(s.m_fAsZuo, s.m_fAsYou);
  EXPECT_FLOAT_EQ(s.m_fAsAll, 2 * s.m_fAsShang + 2 * s.m_fAsZuo);
  Column gz;
  gz.d.m_fMx = 0, gz.d.m_nZhuType = 4;
  gz.Areas();
  EXPECT_EQ(gz.d.m_bDanXiang, 1);

  // Unequal bars: a negative My puts the right face in tension.
  Column pos, neg;
  for (Column* c : {&pos, &neg}) c->d.m_bDuiCheng = 0, c->d.m_fMx = 0, c->d.m_fN = 300;
  pos.d.m_fMy = 150, neg.d.m_fMy = -150;
  const CZhuJMResult a = pos.Areas(), b = neg.Areas();
  EXPECT_GT(a.m_fAsZuo, a.m_fAsYou + 1);
  EXPECT_FLOAT_EQ(a.m_fAsZuo, b.m_fAsYou);
  EXPECT_FLOAT_EQ(a.m_fAsYou, b.m_fAsZuo);
  EXPECT_FLOAT_EQ(a.m_fAsShang, b.m_fAsShang);
}

// Above the tension-bar limit the areas are kept, the bars chosen and the
// status says -10.
TEST(ZhuJMCivilDefence, TensionBarLimitExceeded) {
  Column c;
  c.d.m_bDuiCheng = 0, c.d.m_fB = 300, c.d.m_fH = 400, c.d.m_fN = 300, c.d.m_fMx = 420, c.d.m_nHNTDengJi = 30;
  c.d.m_nZJJiBie = 2;
  const CZhuJMResult r = c.Areas(-10);
  EXPECT_GT(r.m_fAsShang / (300 * 400), 0.025f);
  Column again;
  again.d = c.d;
  ClearMessageLog();
  again.calc->JiSuan();
  EXPECT_EQ(again.res.m_nMianJiOK, -10);
}

}  // namespace

namespace {

// Shear in both directions: the combined design belongs to a compressed
// column under the 2002 edition; a column in tension is told that each
// direction is designed alone, and the 2010 edition designs each alone
// without a word, in compression or in tension.
TEST(ZhuJMCivilDefence, ShearInBothDirections) {
  struct Case {
    int edition;
    float N;
    bool combined, told;
  } cases[] = {{2002, 800, true, false}, {2002, -200, false, true}, {2010, 800, false, false}, {2010, -200, false, false}};
  const char* told = "双向受剪受拉构件，规范无双向受剪承载力公式;\n  此处按两个方向分别进行抗剪计算。";
  for (const Case& k : cases) {
    for (int sym : {1, 0}) {
      SCOPED_TRACE(testing::Message() << k.edition << " N " << k.N << " symmetric " << sym);
      auto make = [&](float Vx, float Vy) {
        auto c = std::make_unique<Column>();
        c->d.m_nGuiFan = k.edition;
        c->d.m_bDuiCheng = sym, c->d.m_fMx = 120, c->d.m_fMy = 0, c->d.m_fN = k.N;
        c->d.m_fVx = Vx, c->d.m_fVy = Vy;
        return c;
      };
      auto both = make(400, 400), alone = make(400, 0);
      Edition edition(k.edition);
      ClearMessageLog();
      const CZhuJMResult b = both->Areas();
      EXPECT_EQ(LogHas(told), k.told);
      const CZhuJMResult a = alone->Areas();
      ASSERT_GT(a.m_fAsvX, 0);
      if (k.combined)
        EXPECT_GT(b.m_fAsvX, a.m_fAsvX * 1.01f);
      else
        EXPECT_FLOAT_EQ(b.m_fAsvX, a.m_fAsvX);
      EXPECT_GT(b.m_fAsvY, 0);
    }
  }
}

}  // namespace
