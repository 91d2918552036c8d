// The slope-line, slope-load and rock/soil grids: rows by slope kind and wall
// type, derived values, and the rules an edit applies to the wall.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/BankwallTables.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

int RowOf(CBankwallTable& g, int lie, const char* label) {
  for (int r = 1; r <= g.GetHangNum(); ++r)
    if (g.GetCell(r, lie) && S(g.Text(r, lie)) == label) return r;
  return 0;
}

void Bind(CBankwallTable& g, CJPDTQ_Base& w) {
  g.m_pModel = &w;
  g.ReSetCellData();
}

TEST(BankwallSlopeGrids, SegmentsShowLengthAngleAndLoads) {
  CJPDTQ_ZhongLi w;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 3, w.m_PoXian[0].m_fDy = 4, w.m_PoXian[0].m_nTuZhuNum = 2;
  w.m_PoXian[1].m_fDx = 10, w.m_PoXian[1].m_fDy = 0, w.m_PoXian[1].m_nTuZhuNum = 1;
  CWallBackSlopeTable back;
  Bind(back, w);
  EXPECT_EQ(S(back.Text(1, 4)), "5.000");
  EXPECT_EQ(S(back.Text(1, 5)), "53.130");
  CWallSlopeLoadTable loads;
  Bind(loads, w);
  ASSERT_EQ(loads.GetHangNum(), 3);
  EXPECT_EQ(S(loads.Text(1, 1)), "1-1");
  EXPECT_EQ(S(loads.Text(2, 1)), "1-2");
  EXPECT_EQ(S(loads.Text(3, 1)), "2-1");
  // Under Coulomb only full uniform loads: an edit spreads them over their segment.
  EXPECT_FALSE(loads.CanEdit(1, 2));
  loads.DealChangeData(1, 5, "15");
  EXPECT_FLOAT_EQ(w.m_PoXian[0].m_TuZhu[0].m_fQ, 15.0f);
  EXPECT_EQ(w.m_PoXian[0].m_TuZhu[1].m_nLeiXing, 2);
  EXPECT_FLOAT_EQ(w.m_PoXian[0].m_TuZhu[1].m_fB0, 5.0f);
  EXPECT_FLOAT_EQ(w.m_PoXian[0].m_TuZhu[1].m_fJuLi, 0.0f);

  // Under Rankine an inclined segment carries no loads; a concentrated load has no width.
  w.m_nTuYaLiMethod = JP_LANGKEN, w.m_nTuYaLiFangFa = 1;
  w.m_PoXian[1].m_TuZhu[0].m_nLeiXing = 1;
  back.ReSetCellData();
  EXPECT_FALSE(back.CanEdit(1, 6));
  EXPECT_TRUE(back.CanEdit(2, 6));
  back.DealChangeData(2, 2, "12");
  EXPECT_EQ(w.m_PoXian[0].m_nTuZhuNum, 0);
  loads.ReSetCellData();
  ASSERT_EQ(loads.GetHangNum(), 1);
  EXPECT_EQ(S(loads.Text(1, 2)), "集中荷载");
  EXPECT_FALSE(loads.CanEdit(1, 4));
}

TEST(BankwallSlopeGrids, FaceLinesAndToeRowByWallAndSlope) {
  CJPDTQ_ZhongLi soil;
  CWallFaceSlopeTable face;
  Bind(face, soil);
  EXPECT_EQ(S(face.Text(1, 4)), "---");
  EXPECT_FALSE(face.CanEdit(1, 2));
  CWallSlopeCountTable count;
  Bind(count, soil);
  EXPECT_FALSE(count.CanEdit(1, 4));
  EXPECT_EQ(S(count.Text(2, 1)), "墙趾埋深(m)");
  soil.m_nBianPoType = JP_YANZHI, soil.m_bZTWD = 1;
  face.ReSetCellData(), count.ReSetCellData();
  EXPECT_NE(S(face.Text(1, 4)), "---");
  EXPECT_TRUE(count.CanEdit(1, 4));

  CJPDTQ_GeGou lattice;
  CWallSlopeCountTable lc;
  Bind(lc, lattice);
  EXPECT_EQ(lc.GetHangNum(), 1);
  CJPDTQ_PaiZhuang pile;
  CWallSlopeCountTable pc;
  Bind(pc, pile);
  EXPECT_EQ(S(pc.Text(2, 1)), "嵌固点以上覆土厚(m)");
}

TEST(BankwallGroundGrids, VariantsBySlopeKindAndWallType) {
  CJPDTQ_ZhongLi g;
  g.m_nTuCengNum = 1;
  CWallStrataTable strata;
  Bind(strata, g);
  EXPECT_FALSE(strata.CanEdit(1, 2)) << "a single layer has no thickness";
  EXPECT_FALSE(strata.CanEdit(1, 4)) << "a dry site has no submerged unit weight";
  CWallRockSoilTable rs;
  Bind(rs, g);
  rs.DealChangeData(1, 2, "2");
  EXPECT_EQ(g.m_bFenCengTianTu, 1);
  strata.ReSetCellData();
  strata.DealChangeData(1, 6, "28");
  EXPECT_FLOAT_EQ(g.m_fTianTu_Fai, 28.0f) << "the fill takes the first layer's values";

  CWallFoundationTable f;
  Bind(f, g);
  const int level = f.GetHangNum();
  g.m_nHuanJing = 1;
  f.ReSetCellData();
  EXPECT_GT(RowOf(f, 1, "浮力系数"), 0);
  EXPECT_EQ(f.GetHangNum(), level + 1);
  g.m_fDiN2 = 0.2f;
  f.ReSetCellData();
  EXPECT_GT(RowOf(f, 1, "基底宽度取"), 0);

  g.m_nBianPoType = JP_YANZHI;
  strata.ReSetCellData();
  EXPECT_EQ(strata.GetHangNum(), 1);
  strata.DealChangeData(1, 2, "是");
  strata.ReSetCellData();
  EXPECT_EQ(strata.GetHangNum(), 4);

  CJPDTQ_HengZhong hz;
  hz.m_nBianPoType = JP_YANZHI, hz.m_bQiangBeiJGM = 1;
  CWallStrataTable hs;
  Bind(hs, hz);
  hs.DealChangeData(2, 2, "1.0");
  EXPECT_GT(hz.m_QiangBeiJGM.m_fQiDian, hz.Get_H_Qiang_up()) << "the plane starts below the upper wall";

  CJPDTQ_PaiZhuang pile;
  pile.m_LiZhu.m_nMethod = 2;
  CWallFoundationTable below;
  Bind(below, pile);
  EXPECT_FALSE(below.CanEdit(1, 8)) << "m/c/K apply to the elastic support-point method only";
  pile.m_LiZhu.m_nMethod = 4;
  below.ReSetCellData();
  EXPECT_TRUE(below.CanEdit(1, 8));
  CJPDTQ_GeGou lattice;
  CWallFoundationTable lb;
  Bind(lb, lattice);
  EXPECT_EQ(S(lb.GetTitle(1)), "地面下\n地层序号");
  EXPECT_EQ(lb.GetCell(1, 8), nullptr);
}

}  // namespace
