// Material strengths of the wall body from the masonry and concrete tables.
#include <gtest/gtest.h>

#include "codebook/gridtable.h"
#include "murus/materials.h"
#include "murus/walls.h"

TEST(HighwayDesignStrengths, BlockStoneWithZeroMortarIsReduced) {
  CMtrlPara p;
  p.m_nBiaoMoShi = 0;
  // These are table positions, not strengths: the block stone entry at stone 0 and mortar 7 must
  // give 2.10 MPa in compression and nothing in shear.
  p.m_nCaiLiao = 1, p.m_nKuaiCai = 0, p.m_nShaJiangDj = 7;
  p.Get_SheJiCanShu(1);
  EXPECT_FLOAT_EQ(p.m_fQi_fcd, 2.10f);
  // 0.9 x 2.10 MPa x 1000 = 1890 kPa; the flag checked below records that the 0.9 was applied.
  EXPECT_NEAR(p.m_fRongXu_Ya, 1890, 0.01f);
  EXPECT_FLOAT_EQ(p.m_fRongXu_Jian, 0);
  EXPECT_EQ(p.m_bZheJian, 1);
  // The same object is looked up again, so the flag has to be cleared as well as the full 2100 kPa
  // restored.
  p.m_bShuiNiShaJiang = 0;
  p.Get_SheJiCanShu(1);
  EXPECT_NEAR(p.m_fRongXu_Ya, 2100, 0.01f);
  EXPECT_EQ(p.m_bZheJian, 0);
}

TEST(HighwayDesignStrengths, PlainConcreteAndUserValues) {
  CMtrlPara p;
  p.m_nBiaoMoShi = 0;
  p.m_nCaiLiao = 8, p.m_nHNTDj = 2;
  // 7 is a marker that neither outcome of the reduction would write, so finding it afterwards
  // proves the concrete branch leaves the flag alone.
  p.m_bZheJian = 7;
  p.m_fQi_fcd = 2.5f, p.m_fQi_ftmd = 0.3f, p.m_fQi_fvd = 0.4f;
  p.Get_SheJiCanShu(1);
  // Concrete results reach the kPa fields directly (11.73 MPa gives 11730), without passing
  // through the masonry fields preset above.
  EXPECT_NEAR(p.m_fRongXu_Ya, 11730, 0.5f);
  // The masonry strengths the caller holds survive a concrete look-up.
  EXPECT_FLOAT_EQ(p.m_fQi_fcd, 2.5f);
  EXPECT_FLOAT_EQ(p.m_fQi_ftmd, 0.3f);
  EXPECT_FLOAT_EQ(p.m_fQi_fvd, 0.4f);
  EXPECT_NEAR(p.m_fRongXu_Jian, 2090, 0.5f);
  EXPECT_NEAR(p.m_fRongXu_La, 1040, 0.5f);
  EXPECT_EQ(p.m_bZheJian, 7);  // untouched for concrete
  CMtrlPara u;
  u.m_nBiaoMoShi = 0;
  u.m_nCaiLiao = 1, u.m_nShaJiangDj = 2;
  u.m_fQi_fcd = 1.0f, u.m_fQi_ftmd = 0.1f, u.m_fQi_fvd = 0.2f;
  // Argument 0 skips the tables and only converts the caller's own MPa values to kPa, e.g. 0.2
  // becomes 200.
  u.Get_SheJiCanShu(0);
  EXPECT_NEAR(u.m_fRongXu_Ya, 1000, 0.01f);
  EXPECT_NEAR(u.m_fRongXu_Jian, 200, 0.01f);
  EXPECT_NEAR(u.m_fRongXu_La, 100, 0.01f);
}

TEST(HighwayDesignStrengths, CompletedRowsFollowTheCodeTable) {
  // Intermediate rows of the code table (not among the reference rows).
  CMtrlPara p;
  p.m_nBiaoMoShi = 0;
  p.m_nCaiLiao = 5, p.m_nKuaiCai = 2, p.m_nShaJiangDj = 2;  // precast C30, M10
  p.Get_SheJiCanShu(1);
  EXPECT_FLOAT_EQ(p.m_fQi_fcd, 5.06f);
  p.m_nCaiLiao = 0, p.m_nKuaiCai = 3, p.m_nShaJiangDj = 4;  // rubble MU60, M5
  p.Get_SheJiCanShu(1);
  EXPECT_FLOAT_EQ(p.m_fQi_fcd, 0.78f);
  // The previous look-up left 0.78 here, so the 0 expected below shows that a miss overwrites the
  // old strength instead of keeping it.
  p.m_nKuaiCai = 42;  // outside the table
  p.Get_SheJiCanShu(1);
  EXPECT_FLOAT_EQ(p.m_fQi_fcd, 0);
}

TEST(BuildingDesignStrengths, DressedStoneAndConcrete) {
  CMtrlBuild b;
  b.m_nCaiLiao = 1, b.m_nKuaiCai = 0, b.m_nShaJiangDj = 0;
  b.Get_SheJiCanShu(1);
  // 7.588 is 1.4 x 5.42, the dressing factor times the table strength, with no 0.9 reduction at
  // mortar 0.
  EXPECT_NEAR(b.m_fQi_fcd, 7.588f, 1e-4f);
  EXPECT_EQ(b.m_bZheJian, 0);
  b.m_nShaJiangDj = 2;
  b.Get_SheJiCanShu(1);
  // At mortar 2 the 0.9 reduction joins the 1.4 factor: 0.9 x 1.4 x 4.18 MPa = 5266.8 kPa.
  EXPECT_NEAR(b.m_fRongXu_Ya, 0.9f * 1.4f * 4.18f * 1000, 0.05f);
  CMtrlBuild c;
  c.m_nCaiLiao = 5, c.m_nHNTDj = 10;  // C30
  c.Get_SheJiCanShu(1);
  EXPECT_NEAR(c.m_fRongXu_Ya, 14300, 0.5f);
  // Shear is derived from tension: 0.385 x 1430 = 550.55 kPa.
  EXPECT_NEAR(c.m_fRongXu_Jian, 550.55f, 0.05f);
  EXPECT_NEAR(c.m_fRongXu_La, 1430, 0.5f);
}

TEST(BuildingDesignStrengths, ConcreteGradesC80ToC15) {
  // GB 50010-2010 table 4.1.4: fc and ft by grade, C80 first, MPa.
  const float fc[14] = {35.9f, 33.8f, 31.8f, 29.7f, 27.5f, 25.3f, 23.1f, 21.1f, 19.1f, 16.7f, 14.3f, 11.9f, 9.6f, 7.2f};
  const float ft[14] = {2.22f, 2.18f, 2.14f, 2.09f, 2.04f, 1.96f, 1.89f, 1.80f, 1.71f, 1.57f, 1.43f, 1.27f, 1.10f, 0.91f};
  for (int i = 0; i < 14; ++i) {
    // Grades fall by 5 per index, so i = 0 is C80 and i = 13 is C15; the trace names the grade
    // that failed.
    SCOPED_TRACE(testing::Message() << "C" << 80 - 5 * i);
    CMtrlBuild c;
    c.m_nCaiLiao = 5, c.m_nHNTDj = i;
    c.Get_SheJiCanShu(1);
    EXPECT_NEAR(c.m_fHNT_fcd, fc[i], 1e-4f);
    EXPECT_NEAR(c.m_fHNT_ftmd, ft[i], 1e-5f);
    EXPECT_NEAR(c.m_fHNT_fvd, 0.385f * ft[i], 1e-5f);
    EXPECT_NEAR(c.m_fRongXu_La, 1000 * ft[i], 0.01f);
  }
}

TEST(ModelHighwayStrengths, DressedFactorAllowedStressesAndOtherStandards) {
  CDTQ_ZhongLi m;
  m.m_nCaiLiao_GL = 1, m.m_nKuaiCai_GL = 4, m.m_nShaJiang_GL = 2, m.m_nLiaoShi_GL = 0;
  // Kept because the general standard must leave the model's strength exactly as it was, whatever
  // its default.
  const float before = m.m_fSheJi_Ya;
  m.Get_SheJiCanShu();
  EXPECT_FLOAT_EQ(m.m_fSheJi_Ya, before);  // general standard: nothing changes
  m.m_nBiaoZhun = BZ_GONGLU;
  m.Get_SheJiCanShu();
  // The design strength stays in MPa and carries the 1.5 dressing factor, while the allowed stress
  // below is in kPa and does not follow from it.
  EXPECT_NEAR(m.m_fSheJi_Ya, 1.5f * 3.85f, 1e-4f);
  EXPECT_NEAR(m.m_fRongXu_Ya, 3100, 0.5f);  // block stone MU50, M10
  EXPECT_FLOAT_EQ(m.m_fKangLiXiShu, 1.92f);
  m.m_nCaiLiao_GL = 0;
  m.Get_SheJiCanShu();
  EXPECT_NEAR(m.m_fRongXu_Ya, 1500, 0.5f);
  // Material 2 yields no allowed stress here, and the 1500 from the preceding look-up must not
  // linger.
  m.m_nCaiLiao_GL = 2;
  m.Get_SheJiCanShu();
  EXPECT_FLOAT_EQ(m.m_fRongXu_Ya, 0);
}

TEST(MaterialTables, EveryTableNamesItsSource) {
  const char* names[] = {"wall_jtg_block_fcd", "wall_jtg_rubble_fcd", "wall_jtg_precast_fcd",
                         "wall_jtg_smallagg_block_fcd", "wall_jtg_smallagg_rubble_fcd", "wall_jtg_masonry_ft_fv",
                         "wall_jtg_smallagg_ft_fv", "wall_jtg_concrete", "wall_gb50003_stone_f",
                         "wall_highway_allowable", "wall_highway_ultimate", "wall_highway_smallagg_ultimate"};
  for (const char* n : names) {
    const codebook::GridTable* t = codebook::FindGridTable(n);
    // A fatal check, since the next line dereferences the table.
    ASSERT_NE(t, nullptr) << n;
    EXPECT_FALSE(t->Source().empty()) << n;
  }
  int g = 0;
  // The grade index is rewritten in place: 0 becomes 1 and 7 becomes 4.
  ReinDj_GL(&g);
  EXPECT_EQ(g, 1);
  g = 7;
  ReinDj_GL(&g);
  EXPECT_EQ(g, 4);
  // Nothing to compare: a null pointer must simply be tolerated, and the test passes if the call
  // returns.
  ReinDj_GL(nullptr);
}
