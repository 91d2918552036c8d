// The bar-arrangement search of a beam edge: clear spacings, rows, the
// minimum bar count, ranking and the worked cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/BeamXuanJin.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;

namespace {

struct Group {
  int n1, d1, n2, d2;
};

CBeamXuanJin Search(float b, std::vector<int> diameters, int preferred, int maxSchemes) {
  CBeamXuanJin s;
  s.m_Data.m_fB = b;
  s.m_Data.m_nZJPreD = preferred;
  for (int d : diameters) s.m_arrD.Add(d);
  s.m_fBaoHu = 25;
  s.m_nMaxFangAn = maxSchemes;
  s.m_pFangAn = &s.m_FangAn[0];
  return s;
}

void ExpectSchemes(const CArray<CFangAn, const CFangAn&>& list, const std::vector<Group>& want) {
  ASSERT_EQ(list.GetSize(), static_cast<int>(want.size()));
  for (size_t i = 0; i < want.size(); ++i) {
    const CZongJin& r = list[static_cast<int>(i)].m_Pai1;
    EXPECT_EQ(r.m_nNum1, want[i].n1) << i;
    EXPECT_EQ(r.m_nD1, want[i].d1) << i;
    EXPECT_EQ(r.m_nNum2, want[i].n2) << i;
    if (want[i].n2) {
      EXPECT_EQ(r.m_nD2, want[i].d2) << i;
    }
  }
}

}  // namespace

// GB 50010 9.2.1: clear distance at least d and 25 mm below, 1.5d and 30 mm above.
TEST(BeamXuanJin, ClearSpacing) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  struct Case {
    int d, bottom, top;
  };
  for (const Case& c : {Case{16, 25, 30}, Case{25, 25, 37}, Case{28, 28, 42}, Case{12, 25, 30}}) {
    EXPECT_EQ(CBeamXuanJin::JinJu(c.d, 1), c.bottom) << c.d;
    EXPECT_EQ(CBeamXuanJin::JinJu(c.d, 0), c.top) << c.d;
  }
  }
}

TEST(BeamXuanJin, RowsFromTheRowCapacity) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  struct Case {
    float ratio;
    int rows, result;
    float row1;  // share of the area in row 1; < 0: the capacity
  };
  const Case cases[] = {{0.9f, 1, 1, 1.0f},   {1.2f, 2, 1, 2.0f / 3}, {1.6f, 2, 1, 0.5f},
                        {2.2f, 3, 1, -1},     {2.5f, 3, -100, -1}};
  for (const Case& c : cases) {
    float rows[3];
    int n = 0;
    EXPECT_EQ(CBeamXuanJin::GetPai_As(rows, n, 1000, c.ratio * 1000), c.result) << c.ratio;
    EXPECT_EQ(n, c.rows) << c.ratio;
    EXPECT_NEAR(rows[0], c.row1 > 0 ? c.row1 * c.ratio * 1000 : 1000, 0.01f) << c.ratio;
  }
  }
}

// Worked case: b 250, sides 25, bottom edge, two legs, 12-25 with 20
// preferred, 1000 mm2: one row of at most 4 x 25; the three cheapest schemes
// by total area are 1x22+2x20 (1008.4), 4x18 (1017.9), 2x20+2x16 (1030.4), and
// the first single-diameter scheme within 1.2 x 1000 moves to the front.
TEST(BeamXuanJin, WorkedCaseOfAThousandSquareMillimetres) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  CBeamXuanJin s = Search(250, {12, 14, 16, 18, 20, 22, 25}, 20, 3);
  ASSERT_EQ(s.XuanJinOneEdge(1000, 250, 2, 1, 9), 1);
  ExpectSchemes(s.m_FangAn[0], {{4, 18, 0, 0}, {1, 22, 2, 20}, {2, 20, 2, 16}});
  EXPECT_EQ(s.m_FangAn[0][0].m_nPaiShu, 1);
  EXPECT_NEAR(s.m_FangAn[0][1].GetAsAll(), 1008.4f, 0.1f);
  EXPECT_EQ(s.m_nXiaD, 20);
  }
}

// The default section's 376.9 mm2 over the whole 12-50 list.
TEST(BeamXuanJin, DefaultSectionArea) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  CBeamXuanJin s = Search(250, {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}, 20, 3);
  ASSERT_EQ(s.XuanJinOneEdge(376.9f, 250, 2, 1, 9), 1);
  ExpectSchemes(s.m_FangAn[0], {{2, 18, 0, 0}, {2, 20, 0, 0}, {1, 20, 2, 16}});
  EXPECT_EQ(s.m_nXiaD, 20);
  }
}

TEST(BeamXuanJin, ThreeLegsGiveOddCounts) {
  CBeamXuanJin s = Search(300, {12, 14, 16, 18, 20, 22, 25}, 20, 10);
  ASSERT_EQ(s.XuanJinOneEdge(1500, 300, 3, 1, 9), 1);
  const CArray<CFangAn, const CFangAn&>& list = s.m_FangAn[0];
  ASSERT_GT(list.GetSize(), 0);
  for (int i = 0; i < list.GetSize(); ++i)
    EXPECT_EQ((list[i].m_Pai1.m_nNum1 + list[i].m_Pai1.m_nNum2) % 2, 1) << i;
}

TEST(BeamXuanJin, RankingPutsTheFirstEconomicalSingleDiameterFirst) {
  CBeamXuanJin s = Search(250, {16, 20}, 20, 3);
  CArray<CFangAn, const CFangAn&> list;
  auto add = [&](float area, int n2) {
    CFangAn f;
    f.m_nPaiShu = 1;
    f.m_Pai1.m_nD1 = 20, f.m_Pai1.m_nNum1 = 3, f.m_Pai1.m_nD2 = n2 ? 16 : 0, f.m_Pai1.m_nNum2 = n2;
    f.m_Pai1.m_fAs = area;
    list.Add(f);
  };
  add(1700, 0);
  add(1600, 2);
  add(1650, 0);
  ASSERT_EQ(s.SortArray(list, 1500), 1);
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_FLOAT_EQ(list[0].GetAsAll(), 1650);
  EXPECT_FLOAT_EQ(list[1].GetAsAll(), 1600);
  EXPECT_FLOAT_EQ(list[2].GetAsAll(), 1700);
}

TEST(BeamXuanJin, AreaBeyondThreeRowsIsRefused) {
  ClearMessageLog();
  CBeamXuanJin s = Search(250, {12, 16, 20, 25}, 20, 3);
  // Four 25 mm bars a row: 1963.5 mm2; 2.5 rows or more cannot be placed.
  EXPECT_EQ(s.XuanJinOneEdge(2.6f * 1963.5f, 250, 2, 1, 9), -100);
  bool told = false;
  for (const JsMessage& m : MessageLog()) told |= std::string(m.text.GetString()) == "下部钢筋三排都放不下";
  EXPECT_TRUE(told);
  ASSERT_EQ(s.m_FangAn[0].GetSize(), 1);
  EXPECT_EQ(s.m_FangAn[0][0].m_Pai1.m_nD1, 50);
}

TEST(BeamXuanJin, SecondRowsFollowTheFirst) {
  CBeamXuanJin s = Search(250, {16, 18, 20, 22, 25}, 25, 3);
  // 1.6 row capacities of 4 x 25: two rows, half the area in the first.
  ASSERT_EQ(s.XuanJinOneEdge(1.6f * 1963.5f, 250, 2, 1, 9), 1);
  const CArray<CFangAn, const CFangAn&>& list = s.m_FangAn[0];
  ASSERT_GT(list.GetSize(), 0);
  for (int i = 0; i < list.GetSize(); ++i) {
    EXPECT_EQ(list[i].m_nPaiShu, 2) << i;
    EXPECT_GE(list[i].GetAsAll(), 1.6f * 1963.5f - 0.5f) << i;
  }
}

// The rule of thumb for the bar centroids: 10, 35 or 60 beyond the cover by
// the last row a text fills (a third row counts even after an empty second);
// a slab's layer lies 5 inside its cover.
TEST(BeamXuanJin, CentroidsByTheRuleOfThumb) {
  struct Case {
    int slab;
    const char* rows[3];
    float bottom, top;  // covers 25 (bottom) and 30 (top)
  } const cases[] = {
      {0, {"4E25", "2E25", ""}, 25 + 35, 30 + 10},
      {0, {"4E25", "", "2E25"}, 25 + 60, 30 + 10},
      {0, {"", "", ""}, 25 + 10, 30 + 10},
      {0, {"4E25", "4E25", "2E25"}, 25 + 60, 30 + 10},
      {1, {"E10@200", "", ""}, 25 + 5, 30 + 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rows[0] + std::string("/") + k.rows[1] + "/" + k.rows[2]);
    CLiangJMData d;
    d.m_nGouJian = k.slab;
    d.m_fCXia = 25, d.m_fCShang = 30;
    CLiangXuanJinRes x;
    x.m_pData = &d;
    for (int r = 0; r < 3; ++r) x.m_ZongJinXia.m_szPaiPJ[r] = k.rows[r];
    x.m_ZongJinShang.m_szPaiPJ[0] = "2E16";
    EXPECT_EQ(x.GetOnly_as(), 1);
    EXPECT_FLOAT_EQ(x.m_ZongJinXia.m_fas, k.bottom);
    EXPECT_FLOAT_EQ(x.m_ZongJinShang.m_fas, k.top);
  }
}
