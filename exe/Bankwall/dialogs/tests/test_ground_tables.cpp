// The slope-line, slope-load and rock/soil grids: rows by slope kind and wall
// type, derived values, and the rules an edit applies to the wall.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/BankwallTables.h"
#include "suite/box_recorder.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

// Drives the ground, load, stability and material grids on wall models built in memory, with no
// page around them. A test sets fields on a wall, points a grid at it and fills the grid, then
// reads cell text, row counts, editability and the wall's own fields. Edits go in as row, column
// and text, and act on that same wall, so grids bound to one wall see each other's changes once
// they are refilled. The fill is itself under test: it writes derived values into the wall, so the
// order of fills and edits matters.
std::string S(const CString& s) { return s.GetString(); }

// Rows move with slope kind, site and wall type, so tests find them by exact label. The result 0
// means no such row, which cannot clash with a real one because rows count from 1.
template <class Grid>
int RowOf(Grid& g, int lie, const char* label) {
  // The cell is tested for null before its text is read, since a grid can leave a position without
  // a cell.
  for (int r = 1; r <= g.GetHangNum(); ++r)
    if (g.GetCell(r, lie) && S(g.Text(r, lie)) == label) return r;
  return 0;
}

// The model pointer goes in before the fill, which reads the wall and may also write to it. The
// grid keeps the pointer, so the wall must outlive it; later changes to the wall show up after
// another ReSetCellData.
template <class Grid>
void Bind(Grid& g, CJPDTQ_Base& w) {
  g.m_pModel = &w;
  g.ReSetCellData();
}

TEST(BankwallSlopeGrids, SegmentsShowLengthAngleAndLoads) {
  CJPDTQ_ZhongLi w;
  w.m_nPoXianNum = 2;
  // A 3 by 4 segment gives length sqrt(9 + 16) = 5 and angle atan(4/3) = 53.130 degrees, the two
  // texts checked below. The second segment is flat, which matters for the Rankine part.
  w.m_PoXian[0].m_fDx = 3, w.m_PoXian[0].m_fDy = 4, w.m_PoXian[0].m_nTuZhuNum = 2;
  w.m_PoXian[1].m_fDx = 10, w.m_PoXian[1].m_fDy = 0, w.m_PoXian[1].m_nTuZhuNum = 1;
  CWallBackSlopeTable back;
  Bind(back, w);
  EXPECT_EQ(S(back.Text(1, 4)), "5.000");
  EXPECT_EQ(S(back.Text(1, 5)), "53.130");
  CWallSlopeLoadTable loads;
  Bind(loads, w);
  // One row per load and not per segment: two on the first segment plus one on the second. The
  // label is segment number, dash, load number within that segment.
  ASSERT_EQ(loads.GetHangNum(), 3);
  EXPECT_EQ(S(loads.Text(1, 1)), "1-1");
  EXPECT_EQ(S(loads.Text(2, 1)), "1-2");
  EXPECT_EQ(S(loads.Text(3, 1)), "2-1");
  // Under Coulomb only full uniform loads: an edit spreads them over their segment.
  EXPECT_FALSE(loads.CanEdit(1, 2));
  loads.DealChangeData(1, 5, "15");
  EXPECT_FLOAT_EQ(w.m_PoXian[0].m_TuZhu[0].m_fQ, 15.0f);
  // These checks are on the second load while the edit was on the first, so the rule covers both
  // loads of the segment: type 2, start 0, width 5, the sloped length.
  EXPECT_EQ(w.m_PoXian[0].m_TuZhu[1].m_nLeiXing, 2);
  EXPECT_FLOAT_EQ(w.m_PoXian[0].m_TuZhu[1].m_fB0, 5.0f);
  EXPECT_FLOAT_EQ(w.m_PoXian[0].m_TuZhu[1].m_fJuLi, 0.0f);

  // Under Rankine an inclined segment carries no loads; a concentrated load has no width.
  w.m_nTuYaLiMethod = JP_LANGKEN, w.m_nTuYaLiFangFa = 1;
  w.m_PoXian[1].m_TuZhu[0].m_nLeiXing = 1;
  // Editability follows the new pressure method only after a refill. Segment 1 rises by 4 and is
  // locked in column 6; segment 2 has no rise and stays open.
  back.ReSetCellData();
  EXPECT_FALSE(back.CanEdit(1, 6));
  EXPECT_TRUE(back.CanEdit(2, 6));
  back.DealChangeData(2, 2, "12");
  // The edit was on segment 2, yet segment 1 has lost its two loads. A fill alone is enough for
  // that, as EachFillWritesWhatItDerives checks.
  EXPECT_EQ(w.m_PoXian[0].m_nTuZhuNum, 0);
  loads.ReSetCellData();
  // Row numbers are not tied to a load: with segment 1 empty, row 1 is now the load of segment 2.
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
  // Both switches change at once, so the test shows that the pair opens the face line and the
  // locked cell, not which switch opens which.
  soil.m_nBianPoType = JP_YANZHI, soil.m_bZTWD = 1;
  face.ReSetCellData(), count.ReSetCellData();
  EXPECT_NE(S(face.Text(1, 4)), "---");
  EXPECT_TRUE(count.CanEdit(1, 4));

  CJPDTQ_GeGou lattice;
  CWallSlopeCountTable lc;
  Bind(lc, lattice);
  // The lattice wall has just the line-count row. The gravity and pile walls both have a second
  // row, but under different labels.
  EXPECT_EQ(lc.GetHangNum(), 1);
  CJPDTQ_PaiZhuang pile;
  CWallSlopeCountTable pc;
  Bind(pc, pile);
  EXPECT_EQ(S(pc.Text(2, 1)), "嵌固点以上覆土厚(m)");
}

// A host that takes one back slope line holds the count at 1; the wall-dimension grid of this
// program clears that hold, so every wall here takes 1 to 20 lines.
TEST(BankwallSlopeGrids, BackLineCountUnderTheSingleLineHold) {
  // Each case starts from three lines: a hold of 1 cuts them to 1, a hold of 0 leaves 3. The other
  // fields are what the count cell must then offer as range, tip and list.
  struct Case {
    int hold;
    int count;       // after the fill
    float low, high;
    const char* tip;
    size_t listed;   // suggested counts
  } cases[] = {{1, 1, 1, 1, "背侧坡线数只能为1", 0}, {0, 3, 1, 20, "背侧坡线数：", 10}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi w;
    w.m_nPoXianNum = 3, w.m_bDanPoXian = c.hold;
    CWallSlopeCountTable count;
    Bind(count, w);
    // Checked before any edit, so it is the fill that cuts the stored count.
    EXPECT_EQ(w.m_nPoXianNum, c.count) << c.hold;
    const CETCell* cell = count.GetCell(1, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(S(cell->GetTiShi()), c.tip);
    EXPECT_FLOAT_EQ(cell->GetLow(), c.low);
    EXPECT_FLOAT_EQ(cell->GetHigh(), c.high);
    EXPECT_EQ(cell->GetSelectList().size(), c.listed);
    suite_test::BoxRecorder boxes;
    count.DealChangeData(1, 2, "2");
    // Under the hold "2" lies outside the range 1 to 1 and the count stays 1; without it the count
    // goes from 3 to 2.
    EXPECT_EQ(w.m_nPoXianNum, c.hold ? 1 : 2) << "a second line is refused only under the hold";
  }
  // The hold is set before the fill, and filling the dimension grid is enough to reset it to 0.
  CJPDTQ_ZhongLi w;
  w.m_bDanPoXian = 1;
  CWallDimensionTable dims;
  Bind(dims, w);
  EXPECT_EQ(w.m_bDanPoXian, 0);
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
  // Going from one layer to two turns on the layered-fill flag. The strata grid shares the wall
  // but must be refilled before it is edited, or it would still be laid out for one layer.
  rs.DealChangeData(1, 2, "2");
  rs.ReSetCellData();  // as the page refills its grids after an edit
  EXPECT_EQ(g.m_bFenCengTianTu, 1);
  strata.ReSetCellData();
  strata.DealChangeData(1, 6, "28");
  strata.ReSetCellData();
  EXPECT_FLOAT_EQ(g.m_fTianTu_Fai, 28.0f) << "the fill takes the first layer's values";

  CWallFoundationTable f;
  Bind(f, g);
  // The row count on the first site is the baseline: site kind 1 must add exactly one row to it,
  // the buoyancy factor.
  const int level = f.GetHangNum();
  g.m_nHuanJing = 1;
  f.ReSetCellData();
  EXPECT_GT(RowOf(f, 1, "浮力系数"), 0);
  EXPECT_EQ(f.GetHangNum(), level + 1);
  // A non-zero m_fDiN2 brings in the base-width row, which is looked up by label because its
  // position is not fixed here.
  g.m_fDiN2 = 0.2f;
  f.ReSetCellData();
  EXPECT_GT(RowOf(f, 1, "基底宽度取"), 0);

  g.m_nBianPoType = JP_YANZHI;
  strata.ReSetCellData();
  EXPECT_EQ(strata.GetHangNum(), 1);
  // On a rock slope the strata grid is a single yes/no row until it is answered yes; the refill
  // then opens it to four rows.
  strata.DealChangeData(1, 2, "是");
  strata.ReSetCellData();
  EXPECT_EQ(strata.GetHangNum(), 4);

  CJPDTQ_HengZhong hz;
  hz.m_nBianPoType = JP_YANZHI, hz.m_bQiangBeiJGM = 1;
  CWallStrataTable hs;
  Bind(hs, hz);
  // The typed 1.0 must not leave the plane starting within the upper wall. The check is on the
  // bound alone, so the value that ends up stored is left open.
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
  // The lattice grid has no cell here at all, unlike the pile grid, whose cell exists and is
  // locked or open by method. Code that walks these columns has to expect null.
  EXPECT_EQ(lb.GetCell(1, 8), nullptr);
}

}  // namespace

namespace {

// Column 1 from top to bottom, so comparing two lists checks row order and row count as well as
// the labels.
template <class Grid>
std::vector<std::string> Labels(Grid& g) {
  std::vector<std::string> out;
  for (int r = 1; r <= g.GetHangNum(); ++r) out.push_back(S(g.Text(r, 1)));
  return out;
}

TEST(BankwallStabilityGrid, RowsFollowTheTargetAndTheWall) {
  // Target 0 searches with steps for centre and radius, 2 takes a given circle, and 3 takes a
  // given centre and searches radii between two limits. The rows change to match, while the first
  // two and last two stay put.
  struct Case {
    int target;
    std::vector<std::string> rows;
  } cases[] = {
      {0, {"是否计算整体稳定", "稳定计算目标", "条分法的土条宽度(m)", "搜索时的圆心步长(m)", "搜索时的半径步长(m)",
           "土条切向分力与滑动方向反向时", "是否考虑墙前覆土"}},
      {2, {"是否计算整体稳定", "稳定计算目标", "圆心X坐标(m)", "圆心Y坐标(m)", "半径(m)", "条分法的土条宽度(m)",
           "土条切向分力与滑动方向反向时", "是否考虑墙前覆土"}},
      {3, {"是否计算整体稳定", "稳定计算目标", "圆心X坐标(m)", "圆心Y坐标(m)", "条分法的土条宽度(m)", "搜索时的半径步长(m)",
           "搜索范围最小半径R(m)", "搜索范围最大半径R(m)", "土条切向分力与滑动方向反向时", "是否考虑墙前覆土"}},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi w;
    // The stability check must be on: with it off the grid shrinks to one row, as the lattice part
    // below shows.
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = c.target;
    CWallStabilityTable t;
    Bind(t, w);
    EXPECT_EQ(Labels(t), c.rows) << c.target;
    // The tangential-component row is second to last in each list, for example row 6 of 7 for
    // target 0, so it is found by counting from the end.
    EXPECT_FALSE(t.CanEdit(t.GetHangNum() - 1, 2)) << "the 2013 edition fixes the tangential component";
  }
  CJPDTQ_GeGou lattice;
  lattice.m_bZTWD = 1;
  CWallStabilityTable lt;
  Bind(lt, lattice);
  EXPECT_GT(RowOf(lt, 1, "筋带对稳定的作用"), 0);
  EXPECT_EQ(RowOf(lt, 1, "是否考虑墙前覆土"), 0);
  lattice.m_bZTWD = 0;
  lt.ReSetCellData();
  EXPECT_EQ(lt.GetHangNum(), 1);

  CJPDTQ_ZhongLi rock;
  // The plane flag starts at 0, against the rock-slope rule. The fill already sets it to 1, and
  // the edit further down must leave it so.
  rock.m_nBianPoType = JP_YANZHI, rock.m_bZTWD = 1, rock.m_bZhengTiJGM = 0, rock.m_bLieXiMian = 1, rock.m_bLieXiShui = 0;
  CWallStabilityTable rt;
  Bind(rt, rock);
  EXPECT_EQ(rt.GetHangNum(), 11);
  EXPECT_FALSE(rt.CanEdit(3, 2));
  EXPECT_FALSE(rt.CanEdit(11, 2));
  rt.DealChangeData(2, 2, "21");
  EXPECT_EQ(rock.m_bZhengTiJGM, 1) << "a rock slope slides on its outward plane";

  CWallStabilityTable sized;
  // The results fit a limit of 180 between the columns: the first position is held to at most 180
  // (250 gives 180, 75 stays), the second to at least 180 (150 gives 180, 500 stays). No wall is
  // needed for this.
  sized.SetLiePos(250, 500);
  EXPECT_EQ(sized.m_nLiePos1, 180);
  EXPECT_EQ(sized.m_nLiePos2, 500);
  sized.SetLiePos(75, 150);
  EXPECT_EQ(sized.m_nLiePos1, 75);
  EXPECT_EQ(sized.m_nLiePos2, 180);
}

TEST(BankwallAllowableGrids, BasicAndSeismicSets) {
  CJPDTQ_ZhongLi w;
  CWallAllowableTable basic;
  CWallSeismicAllowableTable seismic;
  // Both grids sit on one wall but on separate records: the basic set edits m_RongXu[0], the
  // seismic set m_RongXu[1].
  Bind(basic, w), Bind(seismic, w);
  EXPECT_EQ(basic.GetHangNum(), 4);
  EXPECT_EQ(seismic.GetHangNum(), 8);
  EXPECT_EQ(S(basic.Text(1, 2)), "1.300");
  EXPECT_EQ(S(seismic.Text(1, 2)), "1.100");
  seismic.DealChangeData(8, 2, "1.4");
  EXPECT_FLOAT_EQ(w.m_RongXu[1].m_fKZ_DiJi, 1.4f);
  basic.DealChangeData(1, 2, "0.9");
  EXPECT_FLOAT_EQ(w.m_RongXu[0].m_fK_HuaYi, 1.3f) << "a factor below 1 is refused";
}

}  // namespace

namespace {

// Each grid writes what it derives into the wall when it is filled, so the wall the
// book shows and the calculation reads is the one the grids show, without an edit.
TEST(BankwallGrids, EachFillWritesWhatItDerives) {
  // The closure returns the verdict, so a case can fill more than once or use another wall type
  // and still share one loop.
  struct Case {
    const char* what;
    std::function<bool()> run;  // sets a wall off its rule, fills one grid, checks the wall
  };
  // Taking auto&& lets a case pass a temporary grid. That grid is gone after the call, so what the
  // case checks can have been kept only in the wall.
  auto fill = [](auto&& g, CJPDTQ_Base& w) {
    g.m_pModel = &w;
    g.ReSetCellData();
  };
  const Case cases[] = {
      {"masonry key shears as the masonry",
       [&] {
         CJPDTQ_ZhongLi w;
         w.m_nCaiLiao = 0, w.m_fQiTi_fv = 0.3f, w.m_fTuSun_JianYingLi = 0.99f, w.m_nFlagA = 0;
         fill(CWallMaterialTable(), w);
         // Exact comparison works because 0.3 is copied from the masonry value and not calculated;
         // the 0.99 set before shows that it was overwritten.
         return w.m_fTuSun_JianYingLi == 0.3f && w.m_nFlagA == 1;
       }},
      {"plain concrete's axial term by its check",
       [&] {
         CJPDTQ_ZhongLi w;
         w.m_nCaiLiao = 1, w.m_bJianZhouLi = 1, w.m_fZhouLiXiShu = 0;
         fill(CWallMaterialTable(), w);
         // Both directions are checked on the same wall: 0 becomes 0.07 with the check on, and
         // 0.07 goes back to 0 with it off.
         const bool on = w.m_fZhouLiXiShu == 0.07f;
         w.m_bJianZhouLi = 0;
         fill(CWallMaterialTable(), w);
         return on && w.m_fZhouLiXiShu == 0.0f;
       }},
      {"cantilever's unit weight, no crack check",
       [&] {
         CJPDTQ_XuanBi w;
         w.m_fGamaQiang = 24, w.m_fQiTi_Gama = 19, w.m_nFlagC = 1;
         fill(CWallMaterialTable(), w);
         return w.m_fQiTi_Gama == 24.0f && w.m_nFlagC == 0;
       }},
      {"lattice plates: one kind, 1 m, one block",
       [&] {
         CJPDTQ_GeGou w;
         w.m_Ban.m_bHaveBan = 1, w.m_Ban.m_nBanTypeNum = 3, w.m_Ban.m_BanType[0].m_fKuan = 0.5f, w.m_Ban.m_BanType[0].m_nNum = 4;
         fill(CWallMaterialTable(), w);
         return w.m_Ban.m_nBanTypeNum == 1 && w.m_Ban.m_BanType[0].m_fKuan == 1.0f && w.m_Ban.m_BanType[0].m_nNum == 1;
       }},
      {"rock slope slides on its outward plane",
       [&] {
         CJPDTQ_ZhongLi w;
         w.m_nBianPoType = JP_YANZHI, w.m_bZTWD = 1, w.m_bZhengTiJGM = 0;
         fill(CWallStabilityTable(), w);
         return w.m_bZhengTiJGM == 1;
       }},
      {"lattice anchor rows are its horizontal beams",
       [&] {
         CJPDTQ_GeGou w;
         w.m_nPingLiangNum = 4, w.m_nMaoGanNum = 2;
         fill(CWallAnchorRowTable(), w);
         return w.m_nMaoGanNum == 4;
       }},
      {"a fill slope digs no stages",
       [&] {
         CJPDTQ_PaiZhuang w;
         w.m_nBianPoChengYin = 1, w.m_LiZhu.m_nMethod = 4, w.m_bKaoLvGongKuang = 1, w.m_nGongKuangNum = 5;
         fill(CWallStageOptionTable(), w);
         return w.m_bKaoLvGongKuang == 0 && w.m_nGongKuangNum == 0;
       }},
      {"static equilibrium on an excavation takes the stages",
       [&] {
         CJPDTQ_PaiZhuang w;
         // One anchor row gives three stages here, and the fill also turns the stage option on.
         w.m_nBianPoChengYin = 0, w.m_LiZhu.m_nMethod = 0, w.m_bKaoLvGongKuang = 0, w.m_nMaoGanNum = 1;
         fill(CWallStageOptionTable(), w);
         return w.m_bKaoLvGongKuang == 1 && w.m_nGongKuangNum == 3;
       }},
      {"the cover re-forms the stages; one stage is none",
       [&] {
         CJPDTQ_PaiZhuang w;
         w.m_bKaoLvGongKuang = 0, w.m_nMaoGanNum = 2, w.m_nGongKuangNum = 5;
         fill(CWallSlopeCountTable(), w);
         return w.m_nGongKuangNum == 0;
       }},
      {"Rankine: an inclined segment carries no loads",
       [&] {
         CJPDTQ_ZhongLi w;
         w.m_nTuYaLiMethod = JP_LANGKEN, w.m_nTuYaLiFangFa = 1, w.m_nPoXianNum = 1;
         w.m_PoXian[0].m_fDx = 3, w.m_PoXian[0].m_fDy = 4, w.m_PoXian[0].m_nTuZhuNum = 2;
         fill(CWallBackSlopeTable(), w);
         return w.m_PoXian[0].m_nTuZhuNum == 0;
       }},
      {"Coulomb: a load is a full load over its segment",
       [&] {
         CJPDTQ_ZhongLi w;
         w.m_nTuYaLiMethod = JP_KULUN, w.m_nPoXianNum = 1;
         CPoMianXianDuan& s = w.m_PoXian[0];
         s.m_fDx = 3, s.m_fDy = 4, s.m_nTuZhuNum = 1;
         // Type 0, start 1 and width 2 all break the Coulomb rule; the fill makes them type 2,
         // start 0 and width 5, the length of the 3 by 4 segment.
         s.m_TuZhu[0].m_nLeiXing = 0, s.m_TuZhu[0].m_fJuLi = 1, s.m_TuZhu[0].m_fB0 = 2;
         fill(CWallSlopeLoadTable(), w);
         return s.m_TuZhu[0].m_nLeiXing == 2 && s.m_TuZhu[0].m_fJuLi == 0.0f && s.m_TuZhu[0].m_fB0 == 5.0f;
       }},
      {"two fill layers are a layered fill",
       [&] {
         CJPDTQ_ZhongLi w;
         w.m_nTuCengNum = 2, w.m_bFenCengTianTu = 0;
         fill(CWallRockSoilTable(), w);
         return w.m_bFenCengTianTu == 1;
       }},
      {"one stratum above is no layered fill",
       [&] {
         CJPDTQ_PaiZhuang w;
         // The pile wall counts its layers above in m_nTuCengNum_Up, while the gravity case before
         // it uses m_nTuCengNum.
         w.m_nTuCengNum_Up = 1, w.m_bFenCengTianTu = 1;
         fill(CWallRockSoilTable(), w);
         return w.m_bFenCengTianTu == 0;
       }},
      {"the wall's fill is its first layer",
       [&] {
         CJPDTQ_ZhongLi w;
         // Here the layer wins: 28 and 6 replace the wall's 35 and 0.
         w.m_nTuCengNum = 2, w.m_TuCeng[0].m_fFai = 28, w.m_TuCeng[0].m_fC = 6, w.m_fTianTu_Fai = 35, w.m_fTianTu_C = 0;
         fill(CWallStrataTable(), w);
         return w.m_fTianTu_Fai == 28.0f && w.m_fTianTu_C == 6.0f;
       }},
      {"the first fill layer takes the anchored wall's fill",
       [&] {
         CJPDTQ_PaiZhuang w;
         // The copy runs the other way for this wall: its own fill value 7 goes into the first
         // layer. Swapping the two directions would overwrite what the user entered.
         w.m_fTianTu_C = 7, w.m_TuCeng[0].m_fC = 0;
         fill(CWallStrataTable(), w);
         return w.m_TuCeng[0].m_fC == 7.0f;
       }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.run()) << c.what;
}

}  // namespace
