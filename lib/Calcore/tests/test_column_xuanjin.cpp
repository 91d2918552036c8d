// The bar search of a column face: rows of an area, bar counts along a face
// and the candidate schemes, checked by hand (bar areas d^2 pi / 4, clear
// spacing 50 mm).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcore/ColumnXuanJin.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::LogHas;

namespace {

constexpr float kFullRow = 4 * 1256.6371f;  // 4 bars of 40

// A search over the diameters 12 to 40 with a cover of 25 on a face of a
// non-seismic rectangle designed in one direction.
struct Search {
  Search() {
    for (int d : {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40}) s.m_arrD.Add(d);
    s.m_fBaoHu = 25;
    s.m_nMaxFangAn = 10;
    s.m_ZhuData.m_bDanXiang = 1;
    s.m_ZhuData.m_nZJD = 20, s.m_ZhuData.m_nZJMaxD = 40;
    s.m_pFangAn = &s.m_FangAn[0];
  }
  std::vector<std::string> Schemes() const {
    std::vector<std::string> out;
    for (int i = 0; i < s.m_FangAn[0].GetSize(); ++i) {
      const CZongJin& r = s.m_FangAn[0][i].m_Pai1;
      char t[64];
      if (r.m_bTwoD)
        snprintf(t, sizeof t, "%d/%d+%d/%d %.1f", r.m_nNum1, r.m_nD1, r.m_nNum2, r.m_nD2, r.m_fAs);
      else
        snprintf(t, sizeof t, "%d/%d %.1f", r.m_nNum1, r.m_nD1, r.m_fAs);
      out.emplace_back(t);
    }
    return out;
  }
  bool Has(const std::string& t) const {
    for (const std::string& x : Schemes())
      if (x == t) return true;
    return false;
  }
  CColumnXuanJin s;
};

TEST(ColumnXuanJin, RowsOfAnArea) {
  struct Case {
    float area, depth;
    int result, rows;
    float first;
  } cases[] = {
      {4000, 300, 1, 1, 4000},
      {6000, 300, 1, 2, 4000},           // 1.19 rows: two thirds in the first
      {9000, 300, 1, 2, 4500},           // 1.79 rows: halves
      {11000, 300, 1, 3, kFullRow},      // 2.19 rows: a full first row
      {13000, 300, -100, 3, kFullRow},   // 2.59 rows: beyond three
      {6000, 99.98f, -100, 2, 4000},     // too shallow for a second row
      {6000, 99.99f, 1, 2, 4000},
      {11000, 200.0f, -100, 3, kFullRow},  // too shallow for a third
      {11000, 200.002f, 1, 3, kFullRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    float rows[3];
    int n = 0;
    EXPECT_EQ(CColumnXuanJin::GetPaiShu(rows, n, kFullRow, c.area, c.depth), c.result);
    EXPECT_EQ(n, c.rows);
    EXPECT_NEAR(rows[0], c.first, 0.5f);
  }
}

TEST(ColumnXuanJin, BarsAlongAFace) {
  struct Case {
    float len;
    int legs, s, expected;
  } cases[] = {
      {500, 2, 300, 3},   // 430 between legs > 300: a bar between them
      {400, 2, 300, 3},   // 330 > 300
      {300, 2, 300, 2},   // 230: the legs' bars suffice
      {1000, 3, 200, 6},  // 930 / 200 + 2 = 6.65
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.len);
    EXPECT_EQ(CColumnXuanJin::Get_ZJ_GenShu(c.len, c.legs, c.s), c.expected);
  }
  CColumnXuanJin s;
  s.m_ZhuData.m_nZhuType = 1;
  EXPECT_EQ(s.Get_ZJ_MaxS(), 200);
  s.m_ZhuData.m_nZhuType = 0;
  EXPECT_EQ(s.Get_ZJ_MaxS(), 300);
}

TEST(ColumnXuanJin, FaceOfFourHundredWithOneDiameter) {
  // As 1500 on 400 mm: the smallest diameter whose bars go in one row is 18
  // (5 bars need 340 mm); 3 bars of the needed diameter are 25.2 + 3 = 28.2
  // -> up to 32. Around the current 20: 6/18 needs 408 mm and is not made.
  Search f;
  f.s.m_bManyBars = 1;
  ASSERT_EQ(f.s.XuanZhuOneEdge(1500, 400, 2, 200), 1);
  EXPECT_EQ(f.Schemes(), (std::vector<std::string>{"4/22 1520.5", "5/20 1570.8", "5/22 1900.7"}));
  for (int i = 0; i < f.s.m_FangAn[0].GetSize(); ++i) EXPECT_EQ(f.s.m_FangAn[0][i].m_nPaiShu, 1);
}

TEST(ColumnXuanJin, TwoDiameterSchemesKeepTheirAreaRatioAndFit) {
  Search f;
  ASSERT_EQ(f.s.XuanZhuOneEdge(1500, 400, 2, 200), 1);
  int mixed = 0;
  for (int i = 0; i < f.s.m_FangAn[0].GetSize(); ++i) {
    const CZongJin& r = f.s.m_FangAn[0][i].m_Pai1;
    const int bars = r.m_nNum1 + r.m_nNum2;
    EXPECT_LE(25 * 2 + r.m_nNum1 * r.m_nD1 + r.m_nNum2 * r.m_nD2 + (bars - 1) * 50, 400);
    EXPECT_GE(r.m_fAs, 1500);
    if (!r.m_bTwoD) continue;
    ++mixed;
    const float ratio = static_cast<float>(r.m_nNum2 * r.m_nD2 * r.m_nD2) / (r.m_nNum1 * r.m_nD1 * r.m_nD1);
    EXPECT_GE(ratio, 0.33333f);
    EXPECT_LE(ratio, 3.0f);
    EXPECT_FALSE(r.m_nNum1 % 2 == 1 && r.m_nNum2 % 2 == 1);
    EXPECT_GT(r.m_nD1, r.m_nD2);  // the larger diameter first
  }
  EXPECT_GT(mixed, 0);
  // Sorted by area.
  for (int i = 2; i < f.s.m_FangAn[0].GetSize(); ++i) {
    // The first may be an economical single-diameter scheme moved ahead.
    EXPECT_LE(f.s.m_FangAn[0][i - 1].GetAsAll(), f.s.m_FangAn[0][i].GetAsAll());
  }
}

// Pairs of 16 and 20 for 3000 mm2 on a wide face, up to 200 bars: i bars of
// 16 with j of 20 pass when 1/3 <= 201 i / 314 j <= 3, not both odd, and
// 201 i + 314 j >= 3000. In order: (4, 7), (5, 8), then i = 6 gives j = 6, 7,
// 8, 9, 10: the fifth addition (6, 8) does not yet end that loop, the sixth
// (6, 9) does; every later i adds its first pair, (7, 6), (8, 5), (9, 4),
// until the tenth, (10, 4), ends the search before (11, 4).
TEST(ColumnXuanJin, TwoDiameterSearchCountsItsAdditions) {
  Search f;
  f.s.m_arrD.RemoveAll();
  for (int d : {16, 20}) f.s.m_arrD.Add(d);
  f.s.m_nMaxGenShu = 200;
  f.s.m_nMinNum = 2;
  ASSERT_EQ(f.s.AddZhuFangAn2(3000, 0, 1, 0, 1, 0, 10000), 1);
  struct Pair {
    int n20, n16;
    bool kept;
  } pairs[] = {{7, 4, true}, {8, 5, true}, {6, 6, true}, {7, 6, true}, {8, 6, true},  {9, 6, true},
               {10, 6, false}, {6, 7, true}, {5, 8, true}, {4, 9, true}, {4, 10, true}, {4, 11, false}};
  for (const Pair& p : pairs) {
    char t[64];
    snprintf(t, sizeof t, "%d/20+%d/16 %.1f", p.n20, p.n16, p.n20 * 314.15927f + p.n16 * 201.06194f);
    EXPECT_EQ(f.Has(t), p.kept) << t;
  }
  EXPECT_EQ(f.s.m_FangAn[0].GetSize(), 10);
}

TEST(ColumnXuanJin, OddLegsGiveOddBarCounts) {
  Search f;
  f.s.m_bManyBars = 1;
  ASSERT_EQ(f.s.XuanZhuOneEdge(2000, 600, 3, 200), 1);
  ASSERT_GT(f.s.m_FangAn[0].GetSize(), 0);
  for (int i = 0; i < f.s.m_FangAn[0].GetSize(); ++i) EXPECT_EQ(f.s.m_FangAn[0][i].m_Pai1.m_nNum1 % 2, 1);
}

TEST(ColumnXuanJin, NarrowNonSeismicFaceKeepsToFourBars) {
  Search f;
  f.s.m_bManyBars = 1;
  // 350 mm wide: 1500 mm2 would take 5/20 (350 mm) but a narrow face of a
  // non-seismic column is not given five bars.
  ASSERT_EQ(f.s.XuanZhuOneEdge(1500, 350, 2, 200), 1);
  for (int i = 0; i < f.s.m_FangAn[0].GetSize(); ++i) EXPECT_LT(f.s.m_FangAn[0][i].m_Pai1.m_nNum1, 5);
  EXPECT_TRUE(f.Has("4/22 1520.5"));
}

TEST(ColumnXuanJin, AreaBeyondThreeRowsFallsBackToFiftyMillimetreBars) {
  ClearMessageLog();
  Search f;
  EXPECT_EQ(f.s.XuanZhuOneEdge(20000, 400, 2, 300), -100);
  ASSERT_EQ(f.s.m_FangAn[0].GetSize(), 1);
  const CFangAn& a = f.s.m_FangAn[0][0];
  EXPECT_EQ(a.m_nPaiShu, 3);
  EXPECT_EQ(a.m_Pai1.m_nD1, 50);
  EXPECT_EQ(a.m_Pai1.m_nNum1, 4);  // 20000 / 3 / 1963.5 = 3.4
  EXPECT_EQ(a.m_Pai23[1].m_nNum1, 4);
  EXPECT_TRUE(LogHas("截面宽度400,纵筋最大直径40,三排都放不下!"));
}

TEST(ColumnXuanJin, AreaBelowOneIsSearchedAsOne) {
  // One square millimetre makes no scheme of its own (the selection asks
  // for the detailing area instead): 0.5 and 0 behave exactly as 1.
  for (float area : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(area);
    ClearMessageLog();
    Search f;
    EXPECT_EQ(f.s.XuanZhuOneEdge(area, 400, 2, 200), 0);
    EXPECT_EQ(f.s.m_FangAn[0].GetSize(), 0);
    EXPECT_TRUE(LogHas("未选出合适的第一排钢筋"));
  }
  // 1.5 is an area: the least count along 400 mm is 3 bars.
  Search g;
  ASSERT_EQ(g.s.XuanZhuOneEdge(1.5f, 400, 2, 200), 1);
  EXPECT_GE(g.s.m_FangAn[0][0].m_Pai1.m_nNum1 + g.s.m_FangAn[0][0].m_Pai1.m_nNum2, 3);
}

TEST(ColumnXuanJin, RoundSectionNeedingTwoRingsFails) {
  ClearMessageLog();
  Search f;
  f.s.m_ZhuData.m_nJMType = 2, f.s.m_ZhuData.m_fB = f.s.m_ZhuData.m_fH = 400, f.s.m_ZhuData.m_fBaoHuCeng = 25;
  // Ring (400 - 50 - 40) pi = 973.9 mm: 10 bars of 40, 12566 mm2 a ring.
  EXPECT_EQ(f.s.XuanZhuOneEdge(14000, 0, 2, 200), 0);
  EXPECT_TRUE(LogHas("纵筋受周长限制，按一排考虑不能排下!"));
  ClearMessageLog();
  Search g;
  g.s.m_ZhuData.m_nJMType = 2, g.s.m_ZhuData.m_fB = g.s.m_ZhuData.m_fH = 400, g.s.m_ZhuData.m_fBaoHuCeng = 25;
  g.s.m_bManyBars = 1;
  ASSERT_EQ(g.s.XuanZhuOneEdge(3000, 0, 2, 200), 1);
  ASSERT_GT(g.s.m_FangAn[0].GetSize(), 0);
  for (int i = 0; i < g.s.m_FangAn[0].GetSize(); ++i) {
    const CZongJin& r = g.s.m_FangAn[0][i].m_Pai1;
    EXPECT_GE(r.m_fAs, 3000);
    EXPECT_LE(r.m_nNum1 * (r.m_nD1 + 50), 973.9f);
  }
}

TEST(ColumnXuanJin, EmptyDiameterListIsReportedAndReadsNothing) {
  ClearMessageLog();
  CColumnXuanJin s;
  EXPECT_EQ(s.XuanZhuOneEdge(1500, 400, 2, 200), 0);
  EXPECT_TRUE(LogHas("直径范围错误"));
}

// --- bars between the corner bars --------------------------------------

// A side search whose left and right candidates hold `rows` rows each, with
// corner bars of the given diameters.
struct Side : Search {
  explicit Side(std::vector<std::pair<int, int>> corners, std::vector<int> rows = {}) {
    s.m_ZhuData.m_bDanXiang = 0;
    s.m_ZhuData.m_nZJMinD = 12;
    s.m_ZhuData.m_fBaoHuCeng = 25;
    for (size_t k = 0; k < corners.size(); ++k) {
      CFangAn f;
      f.m_nPaiShu = k < rows.size() ? rows[k] : 1;
      s.m_FangAn[2].Add(f);
      s.m_FangAn[3].Add(f);
      cornerD[0].Add(corners[k].first);
      cornerD[1].Add(corners[k].second);
    }
  }
  CArray<int, int> cornerD[2];
};

TEST(ColumnXuanJin, SideBetweenCorners) {
  struct Case {
    const char* what;
    float area, length;
    int kind, corner;
    int bars, d, rows;
  } cases[] = {
      // Two corners of 25 carry 490.9 mm2: 3 bars along 400 mm, one between.
      {"corners carry the area", 400, 400, 0, 25, 1, 12, 1},
      {"corners carry it on a constructional column", 400, 400, 4, 25, 1, 25, 1},
      {"short side: only the corners", 400, 300, 0, 25, 0, 0, 1},
      // 1500 - 314.2 = 1185.8: 4/18 give 1017.9, 4/20 1256.6 in 230 of 410 mm.
      {"rest in one row", 1500, 600, 0, 20, 4, 20, 1},
      // 300 mm leaves 110 mm: 4/20 take 230, so two rows of 592.9: 2/20.
      {"rest in two rows", 1500, 300, 0, 20, 2, 20, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Side f({{c.corner, c.corner}});
    f.s.m_ZhuData.m_nZhuType = c.kind;
    ASSERT_EQ(f.s.XuanZhuSideEdge(c.area, c.length, 2, f.cornerD, 0), 1);
    for (int list : {0, 1}) {
      ASSERT_EQ(f.s.m_FangAn[list].GetSize(), 1);
      const CFangAn& a = f.s.m_FangAn[list][0];
      EXPECT_EQ(a.m_Pai1.m_nNum1, c.bars);
      EXPECT_EQ(a.m_Pai1.m_nD1, c.d);
      EXPECT_EQ(a.m_nPaiShu, c.rows);
      if (c.rows == 2) {
        EXPECT_EQ(a.m_Pai23[0].m_nNum1, c.bars);
      }
    }
  }
}

TEST(ColumnXuanJin, SideThatCannotBeReinforcedDropsItsCandidate) {
  // The second candidate's corner faces have three rows of 40: 600 mm keeps
  // 10 mm between them.
  Side f({{20, 20}, {40, 40}}, {1, 3});
  ASSERT_EQ(f.s.XuanZhuSideEdge(1500, 600, 2, f.cornerD, 0), 1);
  EXPECT_EQ(f.s.m_FangAn[0].GetSize(), 1);
  EXPECT_EQ(f.s.m_FangAn[1].GetSize(), 1);
  EXPECT_EQ(f.s.m_FangAn[2].GetSize(), 1);
  EXPECT_EQ(f.s.m_FangAn[3].GetSize(), 1);
  ASSERT_EQ(f.cornerD[0].GetSize(), 1);
  EXPECT_EQ(f.cornerD[0][0], 20);
}

TEST(ColumnXuanJin, SideBeyondTwoRowsIsReported) {
  ClearMessageLog();
  // 250 mm leaves 60 mm: not even two rows go in.
  Side f({{20, 20}});
  EXPECT_EQ(f.s.XuanZhuSideEdge(1500, 250, 2, f.cornerD, 0), 0);
  EXPECT_EQ(f.s.m_FangAn[2].GetSize(), 0);
  EXPECT_TRUE(LogHas("截面宽度250,纵筋最大直径40,上下侧纵筋二排都放不下!"));
}

}  // namespace

// A face keeps its bars symmetric: a second or third row takes the parity of
// the first row's count, one bar more where the area alone would leave it
// odd against even (As 5500 on 400 mm: 3 bars of 40 in the first row leave
// 1730 mm2, 1.4 bars, for the second: 3, not 2).
TEST(ColumnXuanJin, FurtherRowsTakeTheFirstRowsParity) {
  struct Case {
    float area, width;
    int first, rows, second, third;  // bars of 40 in each row
  } cases[] = {
      {5500, 400, 3, 2, 3, 0},
      {5500, 400, 4, 2, 2, 0},   // 474 mm2 left: one bar, made even
      {11000, 400, 4, 3, 4, 2},  // a full first and second row, 947 mm2 left
      {11000, 500, 5, 2, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area) + " on " + std::to_string(c.width) + ", " + std::to_string(c.first));
    Search f;
    ASSERT_EQ(f.s.XuanZhuOneEdge(c.area, c.width, 2, 300), 1);
    const CFangAn* found = nullptr;
    for (int i = 0; i < f.s.m_FangAn[0].GetSize(); ++i) {
      const CFangAn& s = f.s.m_FangAn[0][i];
      if (!s.m_Pai1.m_bTwoD && s.m_Pai1.m_nD1 == 40 && s.m_Pai1.m_nNum1 == c.first) found = &s;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_nPaiShu, c.rows);
    EXPECT_EQ(found->m_Pai23[0].m_nNum1, c.second);
    EXPECT_EQ(found->m_Pai23[0].m_nD1, 40);
    EXPECT_EQ(c.rows == 3 ? found->m_Pai23[1].m_nNum1 : 0, c.third);
  }
}
