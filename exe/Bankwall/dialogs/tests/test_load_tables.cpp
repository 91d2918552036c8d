// The grids of the loads page: the pressure method's rows and rules, Ko, the
// combinations and their loads, and the earthquake grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/BankwallTables.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

// Checks the loads-page grids against walls built in memory: what each shows, which cells it
// locks, and what it writes back. A wall is prepared, bound to a grid and filled; edits then go
// through the grid, and a refill brings the rows into line with the changed wall. The grids share
// the wall's pressure method, site kind and combination records, so one grid's fill can change
// what another shows.
std::string S(const CString& s) { return s.GetString(); }

// Calling it again moves a grid to another wall, which the tests do with one grid across gravity
// and pile walls. Settings on the grid itself, such as the chosen combination, are not reset here.
template <class Grid>
void Bind(Grid& g, CJPDTQ_Base& w) {
  g.m_pModel = &w;
  g.ReSetCellData();
}

// Returns 0 when the label is absent, so tests can assert that a row has gone as well as that it
// is there.
template <class Grid>
int RowOf(Grid& g, int lie, const char* label) {
  for (int r = 1; r <= g.GetHangNum(); ++r)
    if (g.GetCell(r, lie) && S(g.Text(r, lie)) == label) return r;
  return 0;
}

TEST(BankwallLateralGrid, MethodRowsAndRules) {
  CJPDTQ_PaiZhuang pile;
  // Method 0 is set together with Coulomb, a pair the grid does not accept: the cell shows Rankine
  // and is locked.
  pile.m_LiZhu.m_nMethod = 0, pile.m_nTuYaLiMethod = JP_KULUN;
  CLateralPressureTable t;
  Bind(t, pile);
  EXPECT_EQ(S(t.Text(1, 4)), "朗肯");
  EXPECT_FALSE(t.CanEdit(1, 4));
  // The edit is on a different row, yet the wall must end up with Rankine in both the method and
  // its copy.
  t.DealChangeData(RowOf(t, 3, "被动岩土压力折减系数"), 4, "0.5");
  EXPECT_EQ(pile.m_nTuYaLiMethod, JP_LANGKEN) << "the static-equilibrium column method needs Rankine";
  EXPECT_EQ(pile.m_nTuYaLiFangFa, JP_LANGKEN);

  CJPDTQ_ZhongLi g;
  Bind(t, g);
  EXPECT_GT(RowOf(t, 3, "主动岩土压力增大系数"), 0);
  // Choosing at-rest pressure removes the coefficient rows, but only the refill lays the grid out
  // again; until then the old rows are still there.
  t.DealChangeData(1, 4, "静止");
  t.ReSetCellData();
  EXPECT_EQ(RowOf(t, 3, "主动岩土压力增大系数"), 0);
  EXPECT_EQ(t.GetHangNum(), 1) << "a dry site with the at-rest method has one row";

  // Site kind 3 does not stand on a rock slope. The grid shows the seismic site, and the wall ends
  // up with kind 2.
  g.m_nBianPoType = JP_YANZHI, g.m_nHuanJing = 3;
  t.ReSetCellData();
  EXPECT_EQ(S(t.Text(1, 2)), "一般抗震地区");
  t.DealChangeData(1, 4, "修正");
  EXPECT_EQ(g.m_nHuanJing, 2);
  t.ReSetCellData();
  EXPECT_GT(RowOf(t, 3, "主动岩石压力修正系数β1"), 0);

  CJPDTQ_ZhongLi wet;
  // Top 10, water at 8 and 9.5. Raising the top to 12 moves neither level; lowering it to 9 pulls
  // 9.5 down to 9 and leaves 8, which is already below.
  wet.m_nHuanJing = 1, wet.m_fQiangDingBiaoGao = 10, wet.m_fShuiWei_Nei = 8, wet.m_fShuiWei_Wai = 9.5f;
  Bind(t, wet);
  t.DealChangeData(2, 2, "12");
  EXPECT_FLOAT_EQ(wet.m_fShuiWei_Nei, 8.0f) << "raising the top keeps the water";
  t.DealChangeData(2, 2, "9");
  EXPECT_FLOAT_EQ(wet.m_fShuiWei_Wai, 9.0f) << "lowering it below a level pulls the level down";
  EXPECT_FLOAT_EQ(wet.m_fShuiWei_Nei, 8.0f);
}

// What a fill of the loads page's grids derives into the wall, each time it runs.
TEST(BankwallLoadGrids, AFillWritesWhatTheGridDerives) {
  // The set step puts the wall off its rule and holds checks it after the fills. pileWall picks
  // the wall type, which the first case needs because its set step casts to the pile wall and
  // would throw on a gravity wall.
  struct Case {
    const char* what;
    bool pileWall;
    std::function<void(CJPDTQ_Base&)> set;
    std::function<bool(const CJPDTQ_Base&)> holds;
  } cases[] = {
      {"the static-equilibrium column takes Rankine, and the copy follows", true,
       [](CJPDTQ_Base& w) { dynamic_cast<CJPDTQ_PaiZhuang&>(w).m_LiZhu.m_nMethod = 0, w.m_nTuYaLiMethod = JP_KULUN, w.m_nTuYaLiFangFa = 0; },
       [](const CJPDTQ_Base& w) { return w.m_nTuYaLiMethod == JP_LANGKEN && w.m_nTuYaLiFangFa == JP_LANGKEN; }},
      {"the copy follows the method", false, [](CJPDTQ_Base& w) { w.m_nTuYaLiMethod = JP_JINGZHI, w.m_nTuYaLiFangFa = 0; },
       [](const CJPDTQ_Base& w) { return w.m_nTuYaLiFangFa == JP_JINGZHI; }},
      {"modified Coulomb: no wedge search, no finite fill", false,
       [](CJPDTQ_Base& w) { w.m_nTuYaLiMethod = JP_XZ_KULUN, w.m_bKuLunSouSuo = 1, w.m_bYouXianTianTu = 1; },
       [](const CJPDTQ_Base& w) { return w.m_bKuLunSouSuo == 0 && w.m_bYouXianTianTu == 0; }},
      {"Rankine sets the Rankine option", false, [](CJPDTQ_Base& w) { w.m_nTuYaLiMethod = JP_LANGKEN, w.m_nChaoZaiFangFa = 0; },
       [](const CJPDTQ_Base& w) { return w.m_nChaoZaiFangFa == 1; }},
      {"modified Rankine clears it", false, [](CJPDTQ_Base& w) { w.m_nTuYaLiMethod = JP_XZ_LANGKEN, w.m_nChaoZaiFangFa = 1; },
       [](const CJPDTQ_Base& w) { return w.m_nChaoZaiFangFa == 0; }},
      {"a rock slope's submerged seismic site is the seismic one", false,
       [](CJPDTQ_Base& w) { w.m_nBianPoType = JP_YANZHI, w.m_nHuanJing = 3; }, [](const CJPDTQ_Base& w) { return w.m_nHuanJing == 2; }},
      {"a rock slope's submerged site is the general one", false,
       [](CJPDTQ_Base& w) { w.m_nBianPoType = JP_YANZHI, w.m_nHuanJing = 1; }, [](const CJPDTQ_Base& w) { return w.m_nHuanJing == 0; }},
      {"the rock's Ko from its Poisson ratio, at rest", false,
       [](CJPDTQ_Base& w) {
         // 0.2 / (1 - 0.2) = 0.25 must replace the 0.9, which is there only to show that the fill
         // wrote.
         w.m_nBianPoType = JP_YANZHI, w.m_nYanShiYaLiMethod = 1, w.m_YanCeng.m_nK0Type = 0, w.m_YanCeng.m_fMu = 0.2f;
         w.m_YanCeng.m_fK0 = 0.9f;
       },
       [](const CJPDTQ_Base& w) { return w.m_YanCeng.m_fK0 == 0.25f; }},
      {"the rock's Ko stays while the at-rest grid is not in use", false,
       [](CJPDTQ_Base& w) {
         // The same wall with the rock pressure method at 0: now the 0.9 must survive, so a stored
         // Ko is not lost while its grid is idle.
         w.m_nBianPoType = JP_YANZHI, w.m_nYanShiYaLiMethod = 0, w.m_YanCeng.m_nK0Type = 0, w.m_YanCeng.m_fMu = 0.2f;
         w.m_YanCeng.m_fK0 = 0.9f;
       },
       [](const CJPDTQ_Base& w) { return w.m_YanCeng.m_fK0 == 0.9f; }},
      {"the second intensity index follows the intensity, on any site", false,
       [](CJPDTQ_Base& w) { w.m_nHuanJing = 0, w.m_nLieDu = 3, w.m_DiZhen.m_nD = 0; },
       [](const CJPDTQ_Base& w) { return w.m_DiZhen.m_nD == 2; }},
      {"no intensity keeps the second index", false, [](CJPDTQ_Base& w) { w.m_nHuanJing = 2, w.m_nLieDu = 0, w.m_DiZhen.m_nD = 1; },
       [](const CJPDTQ_Base& w) { return w.m_DiZhen.m_nD == 1; }},
      {"the first twenty custom-load records carry their combination's two factors, the rest keep theirs", false,
       [](CJPDTQ_Base& w) {
         // One custom load is in use, yet twenty records must be filled. The 9s mark untouched
         // ones. Mind the crossed names: the combination's m_fZuHeXiShu goes into the load's
         // m_fXiShuA, and its m_fXiShuA into the load's m_fXiShuB.
         w.m_nZuHeNum = 2, w.m_nWaiLiNum = 1;
         w.m_ZuHe[1].m_fZuHeXiShu = 0.7f, w.m_ZuHe[1].m_fXiShuA = 1.6f;
         for (CDTQ_WaiLi& c : w.m_WaiLi) c.m_fXiShuA[1] = 9, c.m_fXiShuB[1] = 9;
       },
       [](const CJPDTQ_Base& w) {
         for (int j = 0; j < CDTQ_Base::kMaxWaiLi; ++j) {
           const CDTQ_WaiLi& c = w.m_WaiLi[j];
           const bool carried = c.m_fXiShuA[1] == 0.7f && c.m_fXiShuB[1] == 1.6f;
           const bool kept = c.m_fXiShuA[1] == 9 && c.m_fXiShuB[1] == 9;
           // Records 0 to 19 must hold 0.7 and 1.6; from index 20 on both 9s must still be there.
           if (j < 20 ? !carried : !kept) return false;
         }
         return true;
       }},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi gravity;
    CJPDTQ_PaiZhuang pile;
    // The cast gives both branches a common base type, so the reference binds to the chosen wall
    // itself and not to a sliced copy.
    CJPDTQ_Base& w = c.pileWall ? static_cast<CJPDTQ_Base&>(pile) : gravity;
    c.set(w);
    CLateralPressureTable lateral;
    CRestPressureCoefTable ko;
    CCombinationTable list;
    CSeismicTable seismic;
    // All four grids are filled for each case, from left to right, so a case states what the wall
    // holds afterwards and not which grid wrote it. The lateral grid goes first and settles the
    // pressure method before the Ko grid runs.
    Bind(lateral, w), Bind(ko, w), Bind(list, w), Bind(seismic, w);
    EXPECT_TRUE(c.holds(w)) << c.what;
  }
}

TEST(BankwallKoGrid, InUseOnlyForTheAtRestFamily) {
  CJPDTQ_ZhongLi g;
  CRestPressureCoefTable k;
  Bind(k, g);
  EXPECT_EQ(S(k.Text(1, 3)), "---");
  EXPECT_FALSE(k.CanEdit(1, 2));
  // With an effective friction angle of 30 degrees, 1 - sin 30 = 0.5, shown as 0.500. On the
  // default method the same cell shows dashes and is locked.
  g.m_nTuYaLiMethod = JP_JINGZHI, g.m_TuCeng[0].m_nK0 = 0, g.m_TuCeng[0].m_fFaiYouXiao = 30;
  k.ReSetCellData();
  EXPECT_EQ(S(k.Text(1, 3)), "0.500");
  g.m_nBianPoType = JP_YANZHI, g.m_nYanShiYaLiMethod = 1, g.m_YanCeng.m_nK0Type = 0, g.m_YanCeng.m_fMu = 0.2f;
  k.ReSetCellData();
  EXPECT_FLOAT_EQ(g.m_YanCeng.m_fK0, 0.25f) << "the fill stores ν/(1-ν)";
  // 0.5 / (1 - 0.5) = 1, and the new Ko is checked after the refill.
  k.DealChangeData(1, 2, "0.5");
  k.ReSetCellData();  // as the page does after an edit
  EXPECT_FLOAT_EQ(g.m_YanCeng.m_fK0, 1.0f);
  EXPECT_EQ(S(k.Text(1, 3)), "1.000");
  // A ratio of 1 would make 1 - ν zero and the quotient undefined, so the entry is refused and 0.5
  // stays.
  k.DealChangeData(1, 2, "1");
  EXPECT_FLOAT_EQ(g.m_YanCeng.m_fMu, 0.5f) << "ν stays below 1";
}

TEST(BankwallCombinationGrids, CountsFactorsAndLoads) {
  CJPDTQ_ZhongLi g;
  CCombinationCountTable count;
  CCombinationTable list;
  CCombinationLoadTable loads;
  Bind(count, g), Bind(list, g), Bind(loads, g);
  // 8 is the largest count taken: the 9 that follows leaves it as it was.
  count.DealChangeData(1, 2, "8");
  EXPECT_EQ(g.m_nZuHeNum, 8);
  count.DealChangeData(1, 2, "9");
  EXPECT_EQ(g.m_nZuHeNum, 8);
  list.ReSetCellData();
  EXPECT_FALSE(list.CanEdit(3, 3)) << "no custom loads: no combination factor";
  // Grid rows count from 1 and the arrays from 0, so m_nZuHeZhi[2] belongs to row 3. Row 2 stays
  // locked because the custom load has no such entry for that combination.
  g.m_nWaiLiNum = 1, g.m_WaiLi[0].m_nZuHeZhi[2] = 2;
  list.ReSetCellData();
  EXPECT_TRUE(list.CanEdit(3, 3));
  EXPECT_FALSE(list.CanEdit(2, 3));

  // General site: loads 6 to 9 are left out and the rows close up.
  g.m_nHuanJing = 0;
  // The combination is an index from 0, chosen on the grid before the refill, so the edits below
  // land in m_ZuHe[1].
  loads.m_nZuHe = 1;
  loads.ReSetCellData();
  std::vector<std::string> names;
  for (int r = 1; r <= loads.GetHangNum(); ++r) names.push_back(S(loads.Text(r, 2)));
  EXPECT_EQ(std::count(names.begin(), names.end(), "地震作用力"), 0);
  ASSERT_GT(loads.m_nLoad4Row, 0);
  // m_nLoad4Row is a grid row counted from 1, hence the minus one into the vector.
  EXPECT_EQ(names[loads.m_nLoad4Row - 1], "墙背侧岩土侧压力");
  loads.DealChangeData(loads.m_nLoad4Row, 5, "1.35");
  // One visible factor feeds two stored ones, indexes 5 and 9; writing just one would leave the
  // other at its old value.
  EXPECT_FLOAT_EQ(g.m_ZuHe[1].m_fFenXiang[5], 1.35f);
  EXPECT_FLOAT_EQ(g.m_ZuHe[1].m_fFenXiang[9], 1.35f);
  EXPECT_FLOAT_EQ(g.m_ZuHe[0].m_fFenXiang[5], 1.0f) << "other combinations keep theirs";
  // A built-in load's type is a list the engineer reads, not edits, on the record's own text.
  g.m_ZuHe[1].m_aLeiXing[4] = "可变荷载";
  loads.ReSetCellData();
  ASSERT_NE(loads.GetCell(loads.m_nLoad4Row, 3), nullptr);
  EXPECT_TRUE(loads.GetCell(loads.m_nLoad4Row, 3)->IsDropDown());
  EXPECT_EQ(S(loads.Text(loads.m_nLoad4Row, 3)), "可变荷载");
  EXPECT_FALSE(loads.CanEdit(loads.m_nLoad4Row, 3));
  // The book builds a grid for every combination: one on another combination leaves the types
  // this grid shows as they are.
  CCombinationLoadTable other;
  Bind(other, g);
  // Bind has already filled this grid on its initial combination, so choosing another takes a
  // second fill.
  other.m_nZuHe = 0;
  other.ReSetCellData();
  EXPECT_EQ(S(other.Text(other.m_nLoad4Row, 3)), "永久荷载");
  // Read without refilling the first grid, so a list shared between the two would show up here as
  // the other grid's type.
  EXPECT_EQ(S(loads.Text(loads.m_nLoad4Row, 3)), "可变荷载");

  CJPDTQ_PaiZhuang pile;
  pile.m_LiZhu.m_nMethod = 1;
  Bind(loads, pile);
  const int passive = RowOf(loads, 2, "墙面侧被动岩土压力");
  ASSERT_GT(passive, 0);
  EXPECT_FALSE(loads.CanEdit(passive, 4));
}

// The embedment of a column under static equilibrium or the equivalent beam rests on
// the passive pressure in front; a data file that left it out of a combination gets it
// back in the combination the grid shows, the others as they are stored until shown.
TEST(BankwallCombinationGrids, PassivePressureAlwaysTakesPartUnderTheEmbedmentMethods) {
  // Methods 0 and 1 get the passive load back, methods 2 and 4 leave it out as stored.
  struct Case {
    int method;
    int expected;
  } cases[] = {{0, 1}, {1, 1}, {2, 0}, {4, 0}};
  for (const Case& c : cases) {
    CJPDTQ_PaiZhuang pile;
    pile.m_LiZhu.m_nMethod = c.method, pile.m_nZuHeNum = 3;
    for (int i = 0; i < 3; ++i) pile.m_ZuHe[i].m_bCanYu[10] = 0;
    CCombinationLoadTable loads;
    // Chosen before Bind, because the fill restores the load in whichever combination is selected.
    // A first fill on another one would break the check that combinations 0 and 2 still hold 0.
    loads.m_nZuHe = 1;
    Bind(loads, pile);
    const int passive = RowOf(loads, 2, "墙面侧被动岩土压力");
    ASSERT_GT(passive, 0) << "method " << c.method;
    EXPECT_EQ(pile.m_ZuHe[1].m_bCanYu[10], c.expected) << "the combination shown, method " << c.method;
    EXPECT_EQ(loads.CanEdit(passive, 5), c.expected == 1) << "its factor is editable when it takes part";
    for (int i : {0, 2}) EXPECT_EQ(pile.m_ZuHe[i].m_bCanYu[10], 0) << "combination " << i + 1 << ", method " << c.method;
    // Moving the same grid on shows that the restoring happens at each fill and for the
    // combination then selected.
    loads.m_nZuHe = 2;
    loads.ReSetCellData();
    EXPECT_EQ(pile.m_ZuHe[2].m_bCanYu[10], c.expected) << "shown next, method " << c.method;
  }
}

TEST(BankwallSeismicGrid, RowsFollowSiteIntensityAndForm) {
  CJPDTQ_ZhongLi g;
  CSeismicTable t;
  Bind(t, g);
  EXPECT_EQ(t.GetHangNum(), 1);
  EXPECT_FALSE(t.CanEdit(1, 2));
  // Intensity 2 reads the coefficient at index 1, so row 4 shows 0.200. Choosing 9度 moves the
  // index to 2 and the row to 0.400, which is why the two entries are given different values.
  g.m_nHuanJing = 2, g.m_nLieDu = 2;
  g.m_DiZhen.m_fKh[1] = 0.2f, g.m_DiZhen.m_fKh[2] = 0.4f;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 7);
  EXPECT_EQ(S(t.Text(4, 2)), "0.200");
  t.DealChangeData(1, 2, "9度");
  t.ReSetCellData();
  EXPECT_EQ(S(t.Text(4, 2)), "0.400");
  EXPECT_EQ(g.m_DiZhen.m_nD, 2);
  // The inverted trapezoid form needs two more rows than the form before it, taking the grid from
  // 7 to 9 after the refill.
  t.DealChangeData(7, 2, "倒梯形");
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 9);
}

}  // namespace
