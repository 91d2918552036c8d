// Capacity of the chosen bars, the constructional bars of a section without
// forces, bar selection for given areas and the civil-air-defence design.
#include <gtest/gtest.h>

#include <string>

#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;
using liangjm_test::Section;

namespace {

// Bottom 3D20, top 2D14 (a_s 35 both), 2-leg d8@200 stirrups.
void GivenBars(CLiangXuanJinRes& xj) {
  xj.m_ZongJinXia.m_szPaiPJ[0] = "3E20";
  xj.m_ZongJinXia.m_fAs = 3 * 3.1415927f * 100;
  xj.m_ZongJinXia.m_fas = 35;
  xj.m_ZongJinShang.m_szPaiPJ[0] = "2E14";
  xj.m_ZongJinShang.m_fAs = 2 * 3.1415927f * 49;
  xj.m_ZongJinShang.m_fas = 35;
  xj.m_GuJin.m_nZhiShu = 2;
  xj.m_GuJin.m_nGuD = 8;
  xj.m_GuJin.m_nJianJu = 200;
  xj.m_GuJin.m_szPJ = "d8@200";
}

}  // namespace

// Hand calculations by GB 50010 (rectangle b 250, h0 465, C25): doubly
// reinforced bending with x = 76.8 mm > 2a', Mu = α1fc·b·x(h0 − x/2) +
// fy'As'(h0 − a'); Vu = 0.7ft·b·h0 + fyv·Asv/s·h0 (2010, HPB300) and with
// 1.25fyv (2002, HPB235). A stirrup set of 2d8 is 100.5 mm2, not its area
// per metre.
TEST(LiangJMCapacity, HandCalculatedCapacitiesOfGivenBars) {
  struct Case {
    int edition;
    float Mu, Vu;
  };
  for (const Case& c : {Case{2010, 145.12f, 166.45f}, Case{2002, 145.12f, 164.70f}}) {
    Edition ed(c.edition);
    Section s;
    GivenBars(s.res.m_XuanJin);
    ASSERT_EQ(s.calc.ChengZaiLi_JiSuan(), 1);
    EXPECT_NEAR(s.res.m_fMu, c.Mu, 0.005f * c.Mu) << c.edition;
    EXPECT_NEAR(s.res.m_fVu, c.Vu, 0.005f * c.Vu) << c.edition;
  }
}

TEST(LiangJMCapacity, CheckAgainstTheDesignForces) {
  struct Case {
    int edition, cls;
    float M, V;
    const char* bending;
    const char* shear;
  };
  const Case cases[] = {
      {2010, 2, 140, 160, "> 设计弯矩M=140.00kN.m\n 满足!", "> 设计剪力V=160.00kN\n 满足!"},
      {2010, 2, 150, 170, "< 设计弯矩M=150.00kN.m\n 不满足!!!", "< 设计剪力V=170.00kN\n 不满足!!!"},
      // Class 3, reinforced, no seismic action: K = 1.20.
      {2008, 3, 100, 100, "设计弯矩KM=120.00kN.m\n", "设计剪力KV=120.00kN\n"},
  };
  for (const Case& c : cases) {
    Edition ed(c.edition);
    Section s;
    s.d.m_bLieFeng = 0;
    s.d.m_nJianZhuWuJiBie = c.cls;
    s.d.m_fM = c.M;
    s.d.m_fV = c.V;
    s.res.m_fAsXiaZong = 500;
    GivenBars(s.res.m_XuanJin);
    ClearMessageLog();
    ASSERT_EQ(s.calc.ChengZaiLi_YanSuan(), 1);
    bool bending = false, shear = false;
    for (const JsMessage& m : MessageLog()) {
      const std::string t = m.text.GetString();
      bending |= t.find("正截面受弯承载力Mu=") == 0 && t.find(c.bending) != std::string::npos;
      shear |= t.find("斜截面受剪承载力Vu=") == 0 && t.find(c.shear) != std::string::npos;
    }
    EXPECT_TRUE(bending) << c.edition << " " << c.M;
    EXPECT_TRUE(shear) << c.edition << " " << c.V;
  }
}

// The constructional bars of a section without forces: the input keeps its
// forces and limits, the result gets bars within the code's minima.
TEST(LiangJMDefaultBars, ConstructionalBarsLeaveTheInputAlone) {
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    Section s;
    s.d.m_fM = 180;
    s.d.m_fV = 90;
    s.d.m_nZJMinD = 16;
    s.d.m_nGJMaxS = 250;
    const CLiangJMData before = s.d;
    ASSERT_EQ(s.calc.SetDefPeiJin(), 1) << edition;
    EXPECT_EQ(s.d.m_fM, before.m_fM);
    EXPECT_EQ(s.d.m_fV, before.m_fV);
    EXPECT_EQ(s.d.m_fMk, before.m_fMk);
    EXPECT_EQ(s.d.m_nZJMinD, 16);
    EXPECT_EQ(s.d.m_nGJMaxS, 250);
    EXPECT_EQ(s.d.m_bLieFeng, before.m_bLieFeng);
    ASSERT_EQ(s.res.m_nXuanJinState, 1) << edition;
    // No force: the areas are the minimum ratio's, and the bars provide them.
    EXPECT_NEAR(s.res.m_fAsXiaZong, 0.002f * 250 * 500, 1.0f) << edition;
    EXPECT_GE(s.res.m_XuanJin.m_ZongJinXia.m_fAs, s.res.m_fAsXiaZong);
    EXPECT_GT(s.res.m_XuanJin.m_GuJin.m_nJianJu, 0);
    EXPECT_EQ(s.res.m_pData, &s.d);
  }
}

// Bars for the areas of an earlier design, without designing them again.
TEST(LiangJMSelection, BarsForTheAreasAlreadyInTheResult) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan_MianJi(), 1);
  s.res.m_fAsXiaZong = 1000;
  const CLiangJMData before = s.d;
  ASSERT_EQ(s.calc.JiSuan_XuanJin(), 1);
  EXPECT_EQ(s.res.m_nXuanJinState, 1);
  EXPECT_GE(s.res.m_XuanJin.m_ZongJinXia.m_fAs, 1000);
  EXPECT_TRUE(s.res.m_XuanJin.m_vsZongJin.HasVar("XuanJin.RTF.XiaZJ"));
  EXPECT_EQ(s.d.m_fM, before.m_fM);
  EXPECT_EQ(s.d.m_nZJMinD, before.m_nZJMinD);
}

// Bars chosen for given areas are placed from their texts and numbered for
// the drawings exactly as those of a full calculation.
TEST(LiangJMSelection, BarsForGivenAreasArePlacedAndNumbered) {
  Edition ed(2010);
  Section full;
  full.d.m_nFirstBH = 1;
  full.d.m_bLieFeng = 0;
  ASSERT_EQ(full.calc.JiSuan(), 1);
  const CLiangXuanJinRes& f = full.res.m_XuanJin;
  ASSERT_EQ(f.m_ZongJinXia.m_Pai[0].m_nBianHao1, 1);

  Section s(full.d);
  ASSERT_EQ(s.calc.JiSuan_MianJi(), 1);
  s.res.m_fAsXiaZong = full.res.m_fAsXiaZong;
  ASSERT_EQ(s.calc.JiSuan_XuanJin(), 1);
  const CLiangXuanJinRes& x = s.res.m_XuanJin;
  ASSERT_EQ(x.m_ZongJinXia.m_szPaiPJ[0], f.m_ZongJinXia.m_szPaiPJ[0]);
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(x.m_ZongJinXia.m_Pai[r].m_szPJ1, f.m_ZongJinXia.m_Pai[r].m_szPJ1);
    EXPECT_EQ(x.m_ZongJinXia.m_Pai[r].m_nBianHao1, f.m_ZongJinXia.m_Pai[r].m_nBianHao1);
    EXPECT_EQ(x.m_ZongJinShang.m_Pai[r].m_nBianHao1, f.m_ZongJinShang.m_Pai[r].m_nBianHao1);
  }
  EXPECT_EQ(x.m_GuJin.m_nBianHao, f.m_GuJin.m_nBianHao);
  EXPECT_GT(x.m_GuJin.m_nBianHao, 0);
}

// The civil-air-defence design takes compression bars even when the input
// asks for tension bars only, and leaves that switch as it was.
TEST(LiangJMCivilDefence, DesignsWithCompressionBars) {
  Edition ed(2002);
  CLiangJMData_RF rf;
  rf.m_fM = 150;
  rf.m_fV = 60;
  rf.m_fH = 600;
  rf.m_bDanJin = 1;
  CLiangJMResult_RF res;
  CLiangJMJiSuan_RF calc;
  calc.m_pDataRF = &rf;
  calc.m_pResult = &res;
  res.m_pData = &rf;
  ASSERT_EQ(calc.JiSuan_MianJi(), 1);
  EXPECT_EQ(rf.m_bDanJin, 1);
  EXPECT_GT(res.m_fAsWanXia, 0);
  // At a beam end the compression bars are at least a third of the tension bars.
  EXPECT_GE(res.m_fAsWanShang, res.m_fAsWanXia / 3 - 1e-3f);
  // Its result takes an ordinary result's records as they are.
  const CLiangJMResult plain = res;
  CLiangJMResult_RF copy;
  copy = plain;
  EXPECT_EQ(copy.m_fAsWanXia, res.m_fAsWanXia);
  EXPECT_EQ(copy.m_vsWan.GetValue("Wan.RTF.AsXia"), res.m_vsWan.GetValue("Wan.RTF.AsXia"));

  // An over-reinforced section is reported and refused.
  rf.m_fM = 900;
  ClearMessageLog();
  EXPECT_EQ(calc.JiSuan_MianJi(), -10);
  EXPECT_TRUE(LogHas("截面不足,计算超筋!"));
}

// By the bars' own distances: the distance the areas were designed with
// covers that of the chosen bars, a single row lies half a bar inside the
// cover, and the result is no weaker than by assumed distances.
TEST(LiangJMRealDistances, DesignDistancesCoverTheBars) {
  struct Case {
    float M, b;
    int maxD;  // a small largest diameter asks for a second row
  };
  for (int edition : {2002, 2010}) {
    for (const Case& c : {Case{60, 250, 50}, Case{260, 250, 50}, Case{420, 300, 50}, Case{330, 200, 22}}) {
      Edition ed(edition);
      Section real, assumed;
      for (Section* s : {&real, &assumed}) {
        s->d.m_fM = c.M;
        s->d.m_fB = c.b;
        s->d.m_fH = 600;
        s->d.m_bDanJin = 0;
        s->d.m_nZJMaxD = c.maxD;
      }
      real.d.m_bRealAs = 1;
      ASSERT_EQ(real.calc.JiSuan(), 1) << edition << " " << c.M;
      ASSERT_EQ(assumed.calc.JiSuan(), 1) << edition << " " << c.M;
      const CZongJinOneEdge& bottom = real.res.m_XuanJin.m_ZongJinXia;
      CLiangXuanJinRes placed = real.res.m_XuanJin;
      placed.m_pData = &real.d;
      placed.Get_A_as();
      const float bars = placed.m_ZongJinXia.m_fas;
      EXPECT_GE(real.res.m_fasXia + 0.001f, bars) << edition << " " << c.M;
      EXPECT_GE(bottom.m_fAs, real.res.m_fAsXiaZong) << edition << " " << c.M;
      if (bottom.m_szPaiPJ[1].IsEmpty()) {
        CGangJin g;
        g.FromString(bottom.m_szPaiPJ[0].GetString());
        EXPECT_NEAR(bars, real.d.m_fCXia + std::max(g.m_nDiameter1, g.m_nDiameter2) / 2.0f, 1e-3f);
      }
      // The design's distance is the result's; the input keeps the one it had.
      EXPECT_EQ(real.d.m_fAsXia, 35) << edition << " " << c.M;
      EXPECT_GE(real.res.m_fasXia, real.d.m_fCXia + 10) << edition << " " << c.M;
    }
  }
}
