// The input grids of the beam construction-drawing dialog, edited cell by
// cell without a window (the grid takes typed text as a window would).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calcore/gui/LiangSGTDlg.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"

namespace {

// A beam of n spans of 6 m with bars that pass the section rules.
CLiangSGT Beam(int n = 3, CLiangSGT::LIANG_SGT_TYPE type = CLiangSGT::KJ_ZHU_LIANG, int seismic = 0) {
  // The designation texts are assigned before the Reset calls, so each Reset works on the bars
  // just written. A test that assigns a designation later without Reset, such as "2D20+2D20"
  // below, leaves that work to the grid's fill.
  CLiangSGT b;
  b.SetBaseValue(type, seismic, n, 0, 30, 2, 1, 250, 250, 0, 0, 1, 0, 1, 0, 0);
  for (int i = 0; i < n; ++i) {
    b.SetKuaValue(i, 6000, 250, 500, 100);
    b.m_Kua[i].ZJXia.m_szPaiPJ[0] = "3D20";
    b.m_Kua[i].ZJShang.m_szPaiPJ[0] = "2D14";
    b.m_Kua[i].GJ.m_szPJ = "d8@200";
    b.m_Kua[i].ZJXia.Reset(0);
    b.m_Kua[i].ZJShang.Reset(0);
    b.m_Kua[i].GJ.Reset();
  }
  // A beam of n spans has n + 1 supports, hence the inclusive bound: Beam(3) fills supports 0 to
  // 3. Each gets the label "A", which the numbering tests take as the default label.
  for (int j = 0; j <= n; ++j) {
    b.SetZhiZuoValue(j, 1, 400, 200, "A");
    b.m_ZhiZuo[j].ZJ.m_szPaiPJ[0] = "2D20";
    b.m_ZhiZuo[j].ZJ.Reset(0);
  }
  // Every edit flag starts at 1, so a cell that turns out locked or disabled is so because of the
  // beam's state. Tests of locking clear single entries afterwards.
  std::fill(std::begin(b.m_bEdit), std::end(b.m_bEdit), 1);
  return b;
}

// Types text into (hang, lie) and fills the grid again, as the page does after a change.
template <class Grid>
void Type(Grid& g, int hang, int lie, const char* text) {
  // The order matters: DealChangeData writes the text into the beam, then ReSetCellData rebuilds
  // texts and cell states from it. Without the second call, cells that depend on the edited one
  // would still show their earlier state.
  g.DealChangeData(hang, lie, text);
  g.ReSetCellData();
}

// Rows (hang) and columns (lie) count from 1. In the size and bar grids column 1 is the title,
// column 2 the equal-input tick, and column 3 + i belongs to span or support i, so column 5 is
// item 2.
std::string Shown(CEasyTableWnd& g, int hang, int lie) { return g.GetHangLieString(hang, lie).GetString(); }

// ---- spans and supports ----------------------------------------------------------------

TEST(BeamSizeGrid, SpanLengthIsTypedInMetresAndStoredInMillimetres) {
  CLiangSGT b = Beam();
  CTabSize t(&b);
  t.ReSetCellData();
  EXPECT_EQ(Shown(t, 2, 3), "6.000");
  // Column 4 is span 1, and 4.5 m becomes 4500 mm. Span 0 is checked as well, because without the
  // tick in column 2 an edit must stay in its own column.
  Type(t, 2, 4, "4.5");
  EXPECT_EQ(b.m_Kua[1].fL, 4500);
  EXPECT_EQ(b.m_Kua[0].fL, 6000);
  Type(t, 2, 5, "4.35");
  EXPECT_EQ(b.m_Kua[2].fL, 4350);  // whole millimetres, not 4349.9998
}

// Row 4, the axis labels, is absent from the cases because equal input there continues a sequence
// instead of copying the value; the next test covers it.
TEST(BeamSizeGrid, EqualInputCopiesTheFirstValueToTheOthers) {
  struct Case {
    int row;
    const char* typed;
    int items;  // spans (3) or supports (4) that take the value
    float (*value)(const CLiangSGT&, int);
    float expected;
  };
  const Case cases[] = {
      {2, "7.2", 3, [](const CLiangSGT& b, int i) { return b.m_Kua[i].fL; }, 7200},
      {3, "650", 3, [](const CLiangSGT& b, int i) { return b.m_Kua[i].fH; }, 650},
      {5, "500", 4, [](const CLiangSGT& b, int j) { return b.m_ZhiZuo[j].fKuan; }, 500},
      {6, "150", 4, [](const CLiangSGT& b, int j) { return b.m_ZhiZuo[j].fZuoKuan; }, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    CLiangSGT b = Beam();
    CTabSize t(&b);
    t.ReSetCellData();
    // The tick has to be set before the value is typed, since it is the edit of column 3 that
    // spreads the value to the other columns. The ASSERT stops the case here if the tick did not
    // hold.
    Type(t, c.row, 2, "√");
    ASSERT_EQ(Shown(t, c.row, 2), "√");
    EXPECT_EQ(t.GetCell(c.row, 4)->GetState(), ETCELL_STATE_READONLY);  // only the first takes input
    Type(t, c.row, 3, c.typed);
    for (int i = 0; i < c.items; ++i) EXPECT_EQ(c.value(b, i), c.expected) << "item " << i;
  }
}

TEST(BeamSizeGrid, ContinuousAxisLabels) {
  struct Case {
    const char* first;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"X", {"X", "Y", "Z", "A1"}},
      {"3", {"3", "4", "5", "6"}},
      {"y", {"y", "z", "A1", "B1"}},
  };
  // The sequence counts on from the first label. After Z it goes to A1 and then B1, so "y" + 3
  // gives y, z, A1, B1. Small letters stay small up to the wrap, and digits count as numbers.
  for (const Case& c : cases)
    for (int j = 0; j < static_cast<int>(c.labels.size()); ++j)
      EXPECT_EQ(ContinuedAxisLabel(c.first, j), c.labels[static_cast<size_t>(j)]) << c.first << " + " << j;

  CLiangSGT b = Beam();
  CTabSize t(&b);
  t.ReSetCellData();
  Type(t, 4, 2, "√");
  Type(t, 4, 3, "x");
  const char* expected[] = {"X", "Y", "Z", "A1"};
  for (int j = 0; j <= 3; ++j) EXPECT_STREQ(b.m_ZhiZuo[j].szZhouHao, expected[j]) << j;  // upper-cased on the fill
}

TEST(BeamSizeGrid, DefaultLabelsAreNumberedOnceAndOthersKept) {
  // 26 spans give 27 supports, one more than the alphabet, so support 26 is the first to need a
  // label past Z.
  CLiangSGT b = Beam(26);
  RenumberDefaultAxisLabels(b);
  EXPECT_STREQ(b.m_ZhiZuo[0].szZhouHao, "A");
  EXPECT_STREQ(b.m_ZhiZuo[25].szZhouHao, "Z");
  EXPECT_STREQ(b.m_ZhiZuo[26].szZhouHao, "A1");
  CLiangSGT c = Beam(3);
  // One differing label is enough to stop the numbering for the whole beam: support 1 keeps its
  // "A" and does not become "B".
  std::snprintf(c.m_ZhiZuo[2].szZhouHao, 10, "%s", "7");
  RenumberDefaultAxisLabels(c);
  EXPECT_STREQ(c.m_ZhiZuo[1].szZhouHao, "A");  // an engineer's label: nothing renumbered
}

TEST(BeamSizeGrid, RowsFollowTheBeamKind) {
  CLiangSGT frame = Beam(3, CLiangSGT::KJ_ZHU_LIANG);
  frame.m_bXuanTiaoYou = 1;
  frame.m_ZhiZuo[1].nZhuTou = 2;  // a free end where there is none
  CTabSize t(&frame);
  // The fill also corrects the beam itself. Only the right cantilever is on, so the 2 at support 1
  // goes back to 1 and the last support, number 3, gets the 2. Its cell in column 6 is then
  // disabled, as the cantilever flag decides the value.
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 7);
  EXPECT_EQ(Shown(t, 7, 1), "上部柱头");
  EXPECT_EQ(frame.m_ZhiZuo[1].nZhuTou, 1);
  EXPECT_EQ(frame.m_ZhiZuo[3].nZhuTou, 2);
  EXPECT_EQ(t.GetCell(7, 6)->GetState(), ETCELL_STATE_DISABLE);

  CLiangSGT wall = Beam(3, CLiangSGT::QIANG_LIANG);
  CTabSize w(&wall);
  w.ReSetCellData();
  EXPECT_EQ(w.GetHangNum(), 8);
  EXPECT_EQ(Shown(w, 8, 1), "加密宽度(mm)");
  EXPECT_EQ(wall.m_ZhiZuo[0].nZhuTou, 0);
  // Opening width: equal input reaches the other spans, not the supports' columns.
  Type(w, 8, 2, "√");
  Type(w, 8, 3, "1500");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wall.m_Kua[i].fDongKouB, 1500) << i;
  EXPECT_EQ(wall.m_Kua[3].fDongKouB, 0);

  CLiangSGT plain = Beam(3, CLiangSGT::LIANXU_LIANG);
  plain.m_Kua[0].fDongKouB = 800;
  CTabSize p(&plain);
  // A continuous beam has no row for the opening width, so the fill clears the 800 left in the
  // span; otherwise a value nobody can see or edit would stay in the beam.
  p.ReSetCellData();
  EXPECT_EQ(p.GetHangNum(), 6);
  EXPECT_EQ(plain.m_Kua[0].fDongKouB, 0);
}

TEST(BeamSizeGrid, LockedWhereTheCallerAllowsNoEdit) {
  CLiangSGT b = Beam();
  // Entry 0 locks the span lengths in row 2 alone: the typed 3.0 is dropped and 6000 stays, while
  // the height in row 3 still takes input.
  b.m_bEdit[0] = 0;
  CTabSize t(&b);
  t.ReSetCellData();
  suite_test::BoxRecorder boxes;
  Type(t, 2, 3, "3.0");
  EXPECT_EQ(b.m_Kua[0].fL, 6000);
  EXPECT_EQ(t.GetCell(3, 3)->GetState(), ETCELL_STATE_NORMAL);
}

// ---- beam, cantilevers, kind -----------------------------------------------------------

TEST(BeamGrids, OneSpanKeepsOnlyTheLastCantileverSet) {
  CLiangSGT b = Beam(1);
  CTabTiao t(&b);
  t.ReSetCellData();
  Type(t, 1, 2, "1");
  EXPECT_EQ(b.m_bXuanTiaoZuo, 1);
  EXPECT_EQ(b.m_ZhiZuo[0].nZhuTou, 2);
  // fZuoKuan is the part of the support's width left of the axis. At a left free end it is 0, so
  // all 400 lies to the right, the mirror image of the right end below.
  EXPECT_EQ(b.m_ZhiZuo[0].fZuoKuan, 0);
  EXPECT_EQ(t.GetCell(1, 3)->GetState(), ETCELL_STATE_NORMAL);
  Type(t, 2, 2, "1");
  EXPECT_EQ(b.m_bXuanTiaoYou, 1);
  EXPECT_EQ(b.m_bXuanTiaoZuo, 0);
  EXPECT_EQ(b.m_ZhiZuo[0].nZhuTou, 0);
  EXPECT_EQ(b.m_ZhiZuo[1].nZhuTou, 2);
  EXPECT_EQ(b.m_ZhiZuo[1].fZuoKuan, 400);  // the free end lies wholly left of its axis
  EXPECT_EQ(t.GetCell(1, 3)->GetState(), ETCELL_STATE_DISABLE);
  // Switching the cantilever off gives support 1 the left share of support 0 again. The check
  // compares the two supports, so it doesn't depend on a particular width.
  Type(t, 2, 2, "0");
  EXPECT_EQ(b.m_ZhiZuo[1].fZuoKuan, b.m_ZhiZuo[0].fZuoKuan);
  EXPECT_EQ(b.m_ZhiZuo[1].nZhuTou, 0);
}

TEST(BeamGrids, SpanCountOfOneDropsTheLeftOfTwoCantilevers) {
  CLiangSGT b = Beam(2);
  // Both cantilevers are allowed with two spans, but a single span holds only one. Lowering the
  // count to 1 therefore has to settle the conflict, and the right one survives.
  b.m_bXuanTiaoZuo = b.m_bXuanTiaoYou = 1;
  CTabZong z(&b);
  z.ReSetCellData();
  Type(z, 1, 2, "1");
  EXPECT_EQ(b.m_nKua, 1);
  EXPECT_EQ(b.m_bXuanTiaoZuo, 0);
  EXPECT_EQ(b.m_bXuanTiaoYou, 1);
  EXPECT_EQ(b.m_ZhiZuo[0].nZhuTou, 0);
}

TEST(BeamGrids, WidthGoesToEverySpanAndSlabThicknessNeedsASlab) {
  CLiangSGT b = Beam();
  CTabZong z(&b);
  z.ReSetCellData();
  EXPECT_EQ(z.GetCell(5, 2)->GetState(), ETCELL_STATE_DISABLE);
  Type(z, 2, 2, "300");
  // The loop runs past the three spans in use, since the width goes into all 30 entries. Spans
  // added later by raising the count then already have it.
  for (int i = 0; i < 30; ++i) ASSERT_EQ(b.m_Kua[i].fB, 300) << i;
  Type(z, 3, 2, "1");
  EXPECT_EQ(z.GetCell(5, 2)->GetState(), ETCELL_STATE_NORMAL);
}

TEST(BeamGrids, ContinuousBeamHasNoSeismicGradeNorColumnHeads) {
  CLiangSGT b = Beam(3, CLiangSGT::KJ_ZHU_LIANG, 2);
  CTabQiTa q(&b);
  q.ReSetCellData();
  EXPECT_EQ(Shown(q, 2, 2), "二级抗震");
  // Changing the kind resets the grade in the beam, not just in the cell. The size grid opened
  // afterwards on the same beam shows six rows, without the column heads.
  Type(q, 1, 2, "连续梁");
  EXPECT_EQ(b.m_nType, CLiangSGT::LIANXU_LIANG);
  EXPECT_EQ(b.m_nKangZhen, 0);
  EXPECT_EQ(q.GetCell(2, 2)->GetState(), ETCELL_STATE_DISABLE);
  CTabSize t(&b);
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 6);
  for (int j = 0; j <= 3; ++j) EXPECT_EQ(b.m_ZhiZuo[j].nZhuTou, 0) << j;
}

TEST(BeamGrids, StandAloneWallBeamHasNoCantilevers) {
  CLiangSGT b = Beam();
  b.m_bDuLi = 1;
  b.m_bXuanTiaoZuo = 1;
  CTabQiTa q(&b);
  q.ReSetCellData();
  Type(q, 1, 2, "墙梁");
  EXPECT_EQ(b.m_bXuanTiaoZuo, 0);
  EXPECT_EQ(b.m_bEdit[10], 0);
  // Edit flag 10 follows the kind in both directions: 0 for the wall beam, 1 again for the
  // secondary frame beam.
  Type(q, 1, 2, "框架次梁");
  EXPECT_EQ(b.m_bEdit[10], 1);
}

// ---- bars ------------------------------------------------------------------------------

TEST(BeamBarGrid, ShowsEveryEdgeInStandardForm) {
  CLiangSGT b = Beam();
  b.m_Kua[1].ZJXia.m_szPaiPJ[0] = "2D20+2D20";
  CTabGJ g(&b);
  g.ReSetCellData();
  EXPECT_EQ(g.GetHangNum(), 14);
  EXPECT_EQ(Shown(g, 1, 3), "A");
  EXPECT_EQ(Shown(g, 2, 3), "2D20");
  // Row 7 holds the bottom bars by span, and column 4 is span 1. The two equal groups 2D20+2D20
  // are merged into 4D20.
  EXPECT_EQ(Shown(g, 8 - 1, 4), "4D20");
  EXPECT_EQ(Shown(g, 10, 3), "d8@200");
  EXPECT_EQ(Shown(g, 12, 5), "2D14");
  EXPECT_EQ(Shown(g, 5, 3), "构造");
  // Two bars of 20 mm give 2 × π × 10² = 628 mm².
  EXPECT_NE(std::string(g.GetHangLieTiShi(2, 3).GetString()).find("实配As=628"), std::string::npos);
}

TEST(BeamBarGrid, TooLittleSteelIsShownInRed) {
  CLiangSGT b = Beam();
  b.m_ZhiZuo[2].fAs = 1000;  // 2D20 gives 628
  b.m_Kua[0].fAsXia = 500;   // 3D20 gives 942
  CTabGJ g(&b);
  g.ReSetCellData();
  // 255 is red as a Windows colour value, with red in the lowest byte. Support 2 has 628 against
  // 1000 needed and turns red; span 0 has 942 against 500 and does not.
  EXPECT_EQ(g.GetHangLieTextColor(2, 5), 255u);
  EXPECT_NE(g.GetHangLieTextColor(2, 4), 255u);
  EXPECT_NE(g.GetHangLieTextColor(7, 3), 255u);
  EXPECT_NE(std::string(g.GetHangLieTiShi(2, 5).GetString()).find("计算As=1000"), std::string::npos);
}

TEST(BeamBarGrid, RefusedDesignationIsPutBackWithTheReason) {
  struct Case {
    int row, lie;
    const char* typed;
    std::string (*now)(const CLiangSGT&);
    const char* before;
  };
  const Case cases[] = {
      {2, 4, "2Q", [](const CLiangSGT& b) { return std::string(b.m_ZhiZuo[1].ZJ.m_szPaiPJ[0].GetString()); }, "2D20"},
      {7, 3, "3D20+", [](const CLiangSGT& b) { return std::string(b.m_Kua[0].ZJXia.m_szPaiPJ[0].GetString()); }, "3D20"},
      {10, 5, "d8@x", [](const CLiangSGT& b) { return std::string(b.m_Kua[2].GJ.m_szPJ.GetString()); }, "d8@200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CLiangSGT b = Beam();
    CTabGJ g(&b);
    g.ReSetCellData();
    // DealChangeData is called without the refill that Type adds, so the reason and the restored
    // text are read as the edit itself left them.
    g.DealChangeData(c.row, c.lie, c.typed);
    EXPECT_FALSE(g.m_strIllegal.IsEmpty());
    EXPECT_EQ(c.now(b), c.before);
  }
  CLiangSGT b = Beam();
  CTabGJ g(&b);
  g.ReSetCellData();
  g.DealChangeData(7, 3, "4D22");
  EXPECT_TRUE(g.m_strIllegal.IsEmpty()) << g.m_strIllegal.GetString();
  EXPECT_EQ(b.m_Kua[0].ZJXia.m_szPaiPJ[0], "4D22");
  // Four bars of 22 mm give 4 × π × 11² = 1520.5 mm², so an accepted text also renews the stored
  // steel area.
  EXPECT_NEAR(b.m_Kua[0].ZJXia.m_fAs, 1520.5, 0.5);
}

TEST(BeamBarGrid, EqualInputCopiesSpanAndSupportZero) {
  CLiangSGT b = Beam();
  CTabGJ g(&b);
  g.ReSetCellData();
  Type(g, 7, 2, "√");
  Type(g, 7, 3, "4D22");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.m_Kua[i].ZJXia.m_szPaiPJ[0], "4D22") << i;
  Type(g, 2, 2, "√");
  Type(g, 2, 3, "3D20");
  for (int j = 0; j <= 3; ++j) EXPECT_EQ(b.m_ZhiZuo[j].ZJ.m_szPaiPJ[0], "3D20") << j;
  Type(g, 5, 2, "√");
  Type(g, 5, 3, "搭接");
  // The top bar mode belongs to a span although it is kept in the support array: entry i serves
  // span i. That is why three entries are checked here and four for the support bars above.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.m_ZhiZuo[i].nShangMode, -2) << i;
}

TEST(BeamBarGrid, TopBarModeFollowsTheSeismicFrame) {
  CLiangSGT b = Beam(3, CLiangSGT::KJ_ZHU_LIANG, 2);
  CTabGJ g(&b);
  g.ReSetCellData();
  for (int i = 0; i < 3; ++i) {
    // With a seismic grade the fill sets the mode to 0 and makes row 5 read-only, so the mode
    // can't be changed by typing.
    EXPECT_EQ(b.m_ZhiZuo[i].nShangMode, 0) << i;
    EXPECT_EQ(g.GetCell(5, i + 3)->GetState(), ETCELL_STATE_READONLY) << i;
    EXPECT_EQ(g.GetCell(11, i + 3)->GetState(), ETCELL_STATE_NORMAL) << i;  // densified at the supports
  }
  CLiangSGT c = Beam(3, CLiangSGT::LIANXU_LIANG);
  CTabGJ h(&c);
  h.ReSetCellData();
  EXPECT_EQ(h.GetCell(11, 3)->GetState(), ETCELL_STATE_DISABLE);  // nothing to densify
  Type(h, 5, 4, "拉通");
  EXPECT_EQ(c.m_ZhiZuo[1].nShangMode, 0);
  // The mode is 0 for the seismic frame too, so nLaTongKind is checked as well to see that the
  // typed choice was stored.
  EXPECT_EQ(c.m_ZhiZuo[1].nLaTongKind, 1);
}

TEST(BeamBarGrid, DensifiedRowsEqualInputNeedsEverySpan) {
  CLiangSGT b = Beam(3, CLiangSGT::QIANG_LIANG);
  b.m_Kua[1].fDongKouB = 1000;  // only the middle span has an opening
  CTabGJ g(&b);
  g.ReSetCellData();
  EXPECT_EQ(g.GetCell(11, 4)->GetState(), ETCELL_STATE_NORMAL);
  EXPECT_EQ(g.GetCell(11, 3)->GetState(), ETCELL_STATE_DISABLE);
  EXPECT_EQ(g.GetCell(11, 2)->GetState(), ETCELL_STATE_DISABLE);  // not every span takes the value
  // The widths are written straight into the beam, so the grid shows the change only after the
  // next fill. With an opening in all three spans, the tick cell becomes available.
  for (int i = 0; i < 3; ++i) b.m_Kua[i].fDongKouB = 1000;
  g.ReSetCellData();
  EXPECT_NE(g.GetCell(11, 2)->GetState(), ETCELL_STATE_DISABLE);
}

TEST(BeamBarGrid, AreaTips) {
  CLiangSGT b = Beam();
  CTabGJ g(&b);
  g.ReSetCellData();
  // Only the first rows carry the two-diameter note and end with blank lines.
  const std::string first = g.GetHangLieTiShi(7, 3).GetString();
  // rfind with position 0 can match only at the very start, which makes it a starts-with test.
  EXPECT_EQ(first.rfind("只允许两种直径组合,9根以上只允许一种直径\n", 0), 0u) << first;
  EXPECT_EQ(first.substr(first.size() - 2), "\n\n");
  for (int hang : {10, 12}) {
    const std::string tip = g.GetHangLieTiShi(hang, 3).GetString();
    EXPECT_EQ(tip.rfind("    实配A", 0), 0u) << tip;
    EXPECT_EQ(tip.find('\n'), std::string::npos) << tip;
    EXPECT_NE(tip.find("  计算A"), std::string::npos) << tip;
  }
}

TEST(BeamSettingsGrid, MaterialRowsOnlyStandAlone) {
  CLiangSGT b = Beam();
  CTabHuiTu h(&b);
  h.ReSetCellData();
  EXPECT_EQ(h.GetHangNum(), 8);
  EXPECT_EQ(h.GetCell(4, 2)->GetState(), ETCELL_STATE_READONLY);
  Type(h, 1, 2, "KL-3");
  EXPECT_STREQ(b.m_szName, "KL-3");
  b.m_bDuLi = 1;
  h.ReSetCellData();
  // The grid reads the beam through its pointer, so a refill picks up the changed flag. Three rows
  // are added, and the last of them is the beam's top level.
  EXPECT_EQ(h.GetHangNum(), 11);
  EXPECT_EQ(Shown(h, 11, 1), "梁顶标高(m)");
}

}  // namespace

SUITE_GUI_TEST_MAIN()
