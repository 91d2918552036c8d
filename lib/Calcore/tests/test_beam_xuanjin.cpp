// The bar-arrangement search of a beam edge: clear spacings, rows, the
// minimum bar count, ranking and the worked cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/BeamXuanJin.h"
#include "codebook/gangjin.h"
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

// A preferred diameter that is not a candidate starts the search from the
// smallest diameter whose bars go in the row (16 mm in the worked case),
// whatever value it has.
TEST(BeamXuanJin, PreferredOffTheListStartsFromTheLowestUsable) {
  Edition ed(2010);
  CBeamXuanJin from16 = Search(250, {12, 14, 16, 18, 20, 22, 25}, 16, 3);
  ASSERT_EQ(from16.XuanJinOneEdge(1000, 250, 2, 1, 9), 1);
  for (const int preferred : {19, 8, 40}) {
    CBeamXuanJin s = Search(250, {12, 14, 16, 18, 20, 22, 25}, preferred, 3);
    ASSERT_EQ(s.XuanJinOneEdge(1000, 250, 2, 1, 9), 1) << preferred;
    EXPECT_EQ(s.m_nXiaD, 16) << preferred;
    ASSERT_EQ(s.m_FangAn[0].GetSize(), from16.m_FangAn[0].GetSize()) << preferred;
    for (int i = 0; i < s.m_FangAn[0].GetSize(); ++i) {
      const CZongJin &r = s.m_FangAn[0][i].m_Pai1, &w = from16.m_FangAn[0][i].m_Pai1;
      EXPECT_TRUE(r.m_nD1 == w.m_nD1 && r.m_nNum1 == w.m_nNum1 && r.m_nD2 == w.m_nD2 && r.m_nNum2 == w.m_nNum2)
          << preferred << " scheme " << i;
    }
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

// A width too narrow for three of the largest bars lowers the diameter
// limit for the row count, but the cap on mixed schemes is taken again over
// the whole list: one 32 mm bar beside two 25 mm bars still fits 205 mm.
TEST(BeamXuanJin, DiameterCapReachesPastTheNarrowedLimit) {
  CBeamXuanJin s = Search(205, {12, 14, 16, 18, 20, 22, 25, 28, 32, 36}, 20, 10);
  ASSERT_EQ(s.XuanJinOneEdge(1700, 205, 3, 1, 9), 1);
  ExpectSchemes(s.m_FangAn[0], {{3, 28, 0, 0}, {2, 28, 1, 25}, {1, 32, 2, 25}});
  EXPECT_EQ(s.m_nXiaD, 25);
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

// Areas, pitches and centroids of the rows as the texts give them (rows a
// clear bar diameter and at least 25 mm apart, GB 50010 9.2.1), or by the
// row count when the section does not take the real distances.
TEST(BeamXuanJin, AreasAndCentroidsOfTheRows) {
  constexpr float kA25 = 3.1415927f * 25 * 25 / 4;
  struct Case {
    int real;
    const char* bottom[3];
    const char* top;
    float As, a, pitch1, aTop;  // pitch1 < 0: not looked at
  } const cases[] = {
      {1, {"4E25", "2E25", ""}, "2E16", 6 * kA25, (37.5f * 4 + 87.5f * 2) / 6, 50, 30 + 8},
      {0, {"4E25", "2E25", ""}, "2E16", 6 * kA25, 25 + 35, 50, 30 + 10},
      // A third row after an empty second counts as one row by the row count.
      {0, {"4E25", "", "2E25"}, "2E16", 6 * kA25, 25 + 10, -1, 30 + 10},
      // Rows of 32 stand a bar apart, not 25 mm.
      {1, {"3E32", "2E20", ""}, "", 0, 0, 16 + 10 + 32, 30},
      {0, {"3E32", "2E20", ""}, "", 0, 25 + 35, -1, 30},
  };
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (const Case& k : cases) {
      SCOPED_TRACE(std::to_string(edition) + " " + k.bottom[0] + "/" + k.bottom[1] + "/" + k.bottom[2] +
                   (k.real ? " real" : ""));
      CLiangJMData d;
      d.m_fCXia = 25, d.m_fCShang = 30, d.m_bRealAs = k.real;
      CLiangXuanJinRes x;
      x.m_pData = &d;
      for (int r = 0; r < 3; ++r) x.m_ZongJinXia.m_szPaiPJ[r] = k.bottom[r];
      x.m_ZongJinShang.m_szPaiPJ[0] = k.top;
      EXPECT_EQ(x.Get_A_as(), 1);
      if (k.As > 0) {
        EXPECT_NEAR(x.m_ZongJinXia.m_fAs, k.As, 0.05f);
        EXPECT_NEAR(x.m_ZongJinXia.m_fas, k.a, 0.01f);
      } else {
        // 3E32 at 25 + 16, 2E20 one row further: 41 + 58 apart.
        const float a32 = 3 * 3.1415927f * 32 * 32 / 4, a20 = 2 * 3.1415927f * 20 * 20 / 4;
        const float expected = k.real ? (41 * a32 + (41 + 58) * a20) / (a32 + a20) : k.a;
        EXPECT_NEAR(x.m_ZongJinXia.m_fas, expected, 0.01f);
      }
      if (k.pitch1 >= 0) {
        EXPECT_FLOAT_EQ(x.m_ZongJinXia.m_Pai[0].m_fPaiJu, k.pitch1);
      }
      EXPECT_NEAR(x.m_ZongJinShang.m_fas, k.aTop, 0.01f);
      // b 250, h 500: ratios on the whole section.
      EXPECT_NEAR(x.m_ZongJinXia.m_fPeiJinLv, x.m_ZongJinXia.m_fAs / (250 * 500), 1e-7f);
    }
  }
}

// Each edge keeps the cover its centroid was measured from, whether its
// rows are real, counted or absent; a slab strip's run leaves the edges'
// covers as they were.
TEST(BeamXuanJin, EdgesCarryTheirCovers) {
  struct Case {
    int slab, real;
    const char* bottom;
    const char* top;
    float bottomCover, topCover;  // expected after the run
  } const cases[] = {
      {0, 1, "4E25", "2E16", 25, 30},
      {0, 0, "4E25", "2E16", 25, 30},
      {0, 1, "", "", 25, 30},
      {1, 1, "E10@200", "", -7, -7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.slab) + " " + std::to_string(k.real) + " " + k.bottom + "/" + k.top);
    CLiangJMData d;
    d.m_nGouJian = k.slab, d.m_bRealAs = k.real, d.m_fCXia = 25, d.m_fCShang = 30;
    CLiangXuanJinRes x;
    x.m_pData = &d;
    x.m_ZongJinXia.m_szPaiPJ[0] = k.bottom;
    x.m_ZongJinShang.m_szPaiPJ[0] = k.top;
    x.m_ZongJinXia.m_fBaoHuCeng = x.m_ZongJinShang.m_fBaoHuCeng = -7;
    EXPECT_EQ(x.Get_A_as(), 1);
    EXPECT_FLOAT_EQ(x.m_ZongJinXia.m_fBaoHuCeng, k.bottomCover);
    EXPECT_FLOAT_EQ(x.m_ZongJinShang.m_fBaoHuCeng, k.topCover);
    // A copy of the scheme keeps them.
    const CLiangXuanJinRes copy = x;
    EXPECT_FLOAT_EQ(copy.m_ZongJinXia.m_fBaoHuCeng, k.bottomCover);
  }
}

// An edge without bars: the cover itself, row count 0; the rule of thumb
// still puts its centroid 10 beyond the cover.
TEST(BeamXuanJin, AnEdgeWithoutBars) {
  for (int real : {0, 1}) {
    CLiangJMData d;
    d.m_fCXia = 25, d.m_fCShang = 30, d.m_bRealAs = real;
    CLiangXuanJinRes x;
    x.m_pData = &d;
    x.m_ZongJinXia.m_szPaiPJ[0] = "3E20";
    x.m_ZongJinShang.m_nPaiShu = 2;
    EXPECT_EQ(x.Get_A_as(), 1);
    EXPECT_FLOAT_EQ(x.m_ZongJinShang.m_fAs, 0) << real;
    EXPECT_FLOAT_EQ(x.m_ZongJinShang.m_fas, 30) << real;
    EXPECT_FLOAT_EQ(x.m_ZongJinShang.m_fPeiJinLv, 0) << real;
    if (!real) {
      EXPECT_EQ(x.m_ZongJinShang.m_nPaiShu, 0);
    }
    x.GetOnly_as();
    EXPECT_FLOAT_EQ(x.m_ZongJinShang.m_fas, 40) << real;
  }
}

// Rows of plain (grade 1) bars among ribbed ones carry fy(1)/fy of the
// section's grade of their area in the area and the centroid, all of it in
// the ratio; the result says which edge holds them.
TEST(BeamXuanJin, PlainRowsCountByTheirStrength) {
  constexpr float kA20 = 3.1415927f * 20 * 20 / 4, kA16 = 3.1415927f * 16 * 16 / 4;
  struct Case {
    const char* bottom[2];
    const char* top;
    int result;
  } const cases[] = {
      {{"4E20", ""}, "2E16", 1},
      {{"4E20", "2d20"}, "2E16", -2},
      {{"4E20", ""}, "2d16", -1},
      {{"4d20", ""}, "2d16", -3},
  };
  // GB 50010 table 4.2.3-1: HPB235 210 (2002), HPB300 270 (2010), HRB400 360.
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    const float k = (edition == 2002 ? 210.0f : 270.0f) / 360.0f;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(edition) + " " + c.bottom[0] + "/" + c.bottom[1] + " " + c.top);
      CLiangJMData d;
      d.m_nZJJiBie = 3, d.m_fCXia = 25, d.m_fCShang = 25, d.m_bRealAs = 1;
      CLiangXuanJinRes x;
      x.m_pData = &d;
      x.m_ZongJinXia.m_szPaiPJ[0] = c.bottom[0];
      x.m_ZongJinXia.m_szPaiPJ[1] = c.bottom[1];
      x.m_ZongJinShang.m_szPaiPJ[0] = c.top;
      EXPECT_EQ(x.Get_A_as(), c.result);
      const bool plainRow1 = c.bottom[0][1] == 'd', plainRow2 = c.bottom[1][0] && c.bottom[1][1] == 'd';
      const float a1 = 4 * kA20 * (plainRow1 ? k : 1), a2 = *c.bottom[1] ? 2 * kA20 * (plainRow2 ? k : 1) : 0;
      EXPECT_NEAR(x.m_ZongJinXia.m_fAs, a1 + a2, 0.05f);
      EXPECT_NEAR(x.m_ZongJinXia.m_fas, (35 * a1 + 80 * a2) / (a1 + a2), 0.01f);
      const float raw = 4 * kA20 + (*c.bottom[1] ? 2 * kA20 : 0);
      EXPECT_NEAR(x.m_ZongJinXia.m_fPeiJinLv, raw / (250 * 500), 1e-7f);
      const float top = 2 * kA16 * (c.top[1] == 'd' ? k : 1);
      EXPECT_NEAR(x.m_ZongJinShang.m_fAs, top, 0.05f);
      EXPECT_NEAR(x.m_ZongJinShang.m_fPeiJinLv, 2 * kA16 / (250 * 500), 1e-7f);
    }
  }
}

// The tension edge of a flanged section takes its ratio over the flange it
// lies in as well; the hydraulic codes take ratios on the effective depth of
// the tension bars.
TEST(BeamXuanJin, RatioDenominators) {
  constexpr float kAs = 4 * 3.1415927f * 20 * 20 / 4;
  struct Case {
    int edition, shape;
    float M;
    float bottomDen, topDen;
  } const cases[] = {
      {2010, 0, 60, 250 * 500, 250 * 500},
      {2010, 2, 60, 250 * 500, 250 * 500},                         // T: the flange is in compression
      {2010, 2, -60, 250 * 500, 250 * 500 + (500 - 250) * 100},    // T hogging: tension flange on top
      {2002, 3, 60, 250 * 500 + (400 - 250) * 100, 250 * 500},     // L: bottom flange in tension
      {2010, 1, -60, 250 * 500, 250 * 500 + (500 - 250) * 100},    // I hogging
      {2008, 0, 60, 250 * (500 - 40), 250 * (500 - 40)},           // a_s 40 of the bottom bars
      {2008, 0, -60, 250 * (500 - 45), 250 * (500 - 45)},          // a_s' 45 of the top bars
      {2008, 3, 60, 250 * (500 - 40) + (400 - 250) * 100, 250 * (500 - 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edition) + " shape " + std::to_string(c.shape) + " M " + std::to_string(c.M));
    Edition ed(c.edition);
    CLiangJMData d;
    d.m_nJieMian = c.shape, d.m_fM = c.M, d.m_fAsXia = 40, d.m_fAsShang = 45;
    CLiangXuanJinRes x;
    x.m_pData = &d;
    x.m_ZongJinXia.m_szPaiPJ[0] = "4E20";
    x.m_ZongJinShang.m_szPaiPJ[0] = "4E20";
    ASSERT_EQ(x.Get_A_as(), 1);
    EXPECT_NEAR(x.m_ZongJinXia.m_fPeiJinLv, kAs / c.bottomDen, 1e-7f);
    EXPECT_NEAR(x.m_ZongJinShang.m_fPeiJinLv, kAs / c.topDen, 1e-7f);
  }
}

// A slab strip: its tension layer over the strip's width, the centroid half
// a bar inside the cover; stirrups and side bars of a beam per metre and
// over the section.
TEST(BeamXuanJin, SlabLayerStirrupsAndSideBars) {
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    SCOPED_TRACE(edition);
    {
      CLiangJMData d;
      d.m_nGouJian = 1, d.m_fB = 1000, d.m_fH = 120, d.m_fCXia = 15, d.m_fCShang = 15, d.m_bRealAs = 1;
      CLiangXuanJinRes x;
      x.m_pData = &d;
      x.m_ZongJinXia.m_szPaiPJ[0] = "E10@200";
      EXPECT_EQ(x.Get_A_as(), 1);
      EXPECT_NEAR(x.m_ZongJinXia.m_fAs, 392.7f, 0.05f);
      EXPECT_FLOAT_EQ(x.m_ZongJinXia.m_fas, 5 + 15);
      EXPECT_NEAR(x.m_ZongJinXia.m_fPeiJinLv, 392.7f / (1000 * 120), 1e-7f);
      x.m_ZongJinXia.m_szPaiPJ[0] = "E10@200+E8@200";
      EXPECT_EQ(x.Get_A_as(), 1);
      EXPECT_NEAR(x.m_ZongJinXia.m_fAs, 392.7f + 251.33f, 0.05f);
      d.m_fM = -5;  // the top layer is the tension one
      x.m_ZongJinShang.m_szPaiPJ[0] = "E12@150";
      d.m_bRealAs = 0;
      EXPECT_EQ(x.Get_A_as(), 1);
      EXPECT_NEAR(x.m_ZongJinShang.m_fAs, 3.1415927f * 36 * 1000 / 150, 0.05f);
      EXPECT_FLOAT_EQ(x.m_ZongJinShang.m_fas, 15 + 5);
    }
    {
      CLiangJMData d;
      CLiangXuanJinRes x;
      x.m_pData = &d;
      x.m_GuJin.m_nZhiShu = 2, x.m_GuJin.m_nGuD = 8, x.m_GuJin.m_nJianJu = 100;
      x.m_YaoJin.m_nNum = 2, x.m_YaoJin.m_nYaoD = 12;
      EXPECT_EQ(x.Get_A_as(), 1);
      EXPECT_NEAR(x.m_GuJin.m_fAsv_s, 1005.31f, 0.01f);
      EXPECT_NEAR(x.m_GuJin.m_fPeiGuLv, 0.00402f, 0.000005f);
      EXPECT_NEAR(x.m_YaoJin.m_fAs, 226.19f, 0.01f);
      EXPECT_NEAR(x.m_YaoJin.m_fPeiJinLv, 226.19f / (250 * 500), 1e-7f);
    }
  }
}

// The torsion bars of the design over the faces: above 350 mm of depth a
// share b/(b+h)/2 to each face and h/(b+h) to the sides, below it half to
// each face; stirrups twice the torsion leg plus the shear ones.
TEST(LiangJMResult, TorsionBarsOverTheFaces) {
  struct Case {
    int shape;
    float b, h, Ast, flangeXia, flangeShang;
    float xia, shang, yao;
  } const cases[] = {
      {0, 250, 300, 200, 0, 0, 100, 100, 0},
      {0, 300, 600, 200, 0, 0, 200.0f / 6, 200.0f / 6, 400.0f / 3},
      {0, 300, 600, 0.5f, 0, 0, 0.5f / 6, 0.5f / 6, 77},  // no torsion bars: the side area stays
      {1, 300, 600, 200, 80, 60, 200.0f / 6 + 40, 200.0f / 6 + 30, 400.0f / 3},
      {2, 300, 300, 200, 0, 60, 100, 100 + 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shape) + " " + std::to_string(c.h));
    CLiangJMData d;
    d.m_nJieMian = c.shape, d.m_fB = c.b, d.m_fH = c.h;
    CLiangJMResult r;
    r.m_pData = &d;
    r.m_fAsWanXia = 500, r.m_fAsWanShang = 200, r.m_fAst = c.Ast, r.m_fAsn = 77;
    r.m_fAstXiaYi = c.flangeXia, r.m_fAstShangYi = c.flangeShang;
    r.m_fAvS = 300, r.m_fAst1S = 120, r.m_fGJYiXia = r.m_fGJYiShang = 50;
    EXPECT_EQ(r.SetZJFenPei(), 1);
    EXPECT_NEAR(r.m_fAsXiaZong, 500 + c.xia, 0.01f);
    EXPECT_NEAR(r.m_fAsShangZong, 200 + c.shang, 0.01f);
    EXPECT_NEAR(r.m_fAsn, c.yao, 0.01f);
    EXPECT_FLOAT_EQ(r.m_fAsvZong, 2 * 120 + 300);
    EXPECT_FLOAT_EQ(r.m_fAsYiXia, c.flangeXia / 2);
    EXPECT_FLOAT_EQ(r.m_fAsYiShang, c.flangeShang / 2);
    EXPECT_FLOAT_EQ(r.m_fGJYiXia, 0);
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

// Rows 2 and 3 take what row 1 leaves; the row areas passed in end with that
// split (of the last scheme): row 2's share and the rest for row 3.
TEST(BeamXuanJinRows, RowAreasEndWithTheRestOfRowOne) {
  const float bar20 = 3.1415927f * 20 * 20 / 4, row1 = 4 * bar20;
  struct Case {
    int rows;
    float area, row2, row3;
  } const cases[] = {{2, 1800, 1800 - row1, 0}, {3, 3000, row1, 3000 - 2 * row1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    CBeamXuanJin s = Search(250, {20}, 20, 3);
    CFangAn f;
    f.m_Pai1.m_nD1 = 20, f.m_Pai1.m_nNum1 = 4, f.m_Pai1.m_fAs = row1;
    f.m_nPaiShu = c.rows;
    s.m_FangAn[0].Add(f);
    float rowAreas[3] = {row1, 0, 0};
    ASSERT_EQ(s.Get23Pai(c.rows, rowAreas, c.area), 1);
    EXPECT_FLOAT_EQ(rowAreas[0], row1);
    EXPECT_NEAR(rowAreas[1], c.row2, 0.01f);
    EXPECT_NEAR(rowAreas[2], c.row3, 0.01f);
    const CFangAn& g = s.m_FangAn[0][0];
    EXPECT_EQ(g.m_nPaiShu, c.rows);
    EXPECT_GE(g.GetAsAll() + 0.01f, c.area);
  }
}

// Two schemes into a candidate: the counts, points and areas always; the
// texts only when asked, a lone bar of one group written after the pair of
// the other, and a row without bars left without a text.
TEST(BeamXuanJin, SchemesIntoACandidate) {
  Edition ed(2010);
  CLiangJMData d;
  d.m_nZJJiBie = 3;
  CLiangJMJiSuan calc;
  calc.m_pData = &d;
  CFangAn bottom, top;
  bottom.m_nPaiShu = 2;
  bottom.m_Pai1.m_nNum1 = 3, bottom.m_Pai1.m_nD1 = 20, bottom.m_Pai1.m_fAs = 942.5f;
  bottom.m_Pai23[0].m_nNum1 = 1, bottom.m_Pai23[0].m_nD1 = 18;
  bottom.m_Pai23[0].m_nNum2 = 2, bottom.m_Pai23[0].m_nD2 = 16, bottom.m_Pai23[0].m_fAs = 656.6f;
  for (int j = 0; j < 3; ++j) bottom.m_GangJin[0][j].m_nD = 20, bottom.m_GangJin[0][j].m_fX = -100.0f + 100 * j;
  top.m_nPaiShu = 1;
  top.m_Pai1.m_nNum1 = 2, top.m_Pai1.m_nD1 = 14, top.m_Pai1.m_fAs = 307.9f;

  CLiangXuanJinRes x;
  x.m_ZongJinXia.m_szPaiPJ[0] = "kept";
  ASSERT_EQ(calc.AddIntoRes(bottom, top, x, 0), 1);
  EXPECT_EQ(x.m_ZongJinXia.m_szPaiPJ[0], CString("kept")) << "texts flag 0 writes no text";
  EXPECT_EQ(x.m_ZongJinXia.m_nPaiShu, 2);
  EXPECT_EQ(x.m_ZongJinXia.m_Pai[1].m_nNum, 3);
  EXPECT_NEAR(x.m_ZongJinXia.m_fAs, 942.5f + 656.6f, 0.01f);
  ASSERT_EQ(x.m_ZongJinXia.m_Pai[0].m_arrGangJin.GetSize(), 3);
  EXPECT_FLOAT_EQ(x.m_ZongJinXia.m_Pai[0].m_arrGangJin[2].m_fX, 100);
  EXPECT_EQ(x.m_ZongJinXia.m_Pai[1].m_arrGangJin.GetSize(), 0);
  EXPECT_NEAR(x.m_ZongJinShang.m_fAs, 307.9f, 0.01f);

  ASSERT_EQ(calc.AddIntoRes(bottom, top, x, 1), 1);
  const CString pair = CGangJin(0, 2, 3, 16).ToString(0), lone = CGangJin(0, 1, 3, 18).ToString(0);
  EXPECT_EQ(x.m_ZongJinXia.m_Pai[1].m_szPJ1, pair);
  EXPECT_EQ(x.m_ZongJinXia.m_Pai[1].m_szPJ2, lone);
  EXPECT_EQ(x.m_ZongJinXia.m_szPaiPJ[1], pair + "+" + lone);
  EXPECT_TRUE(x.m_ZongJinXia.m_szPaiPJ[2].IsEmpty());
  EXPECT_EQ(x.m_ZongJinShang.m_szPaiPJ[0], CGangJin(0, 2, 3, 14).ToString(0));
  EXPECT_TRUE(x.m_ZongJinShang.m_Pai[0].m_szPJ2.IsEmpty());
  EXPECT_FALSE(x.m_ZongJinXia.m_szPJ.IsEmpty());
  // The schemes were passed by value: the caller's keep their groups.
  EXPECT_EQ(bottom.m_Pai23[0].m_nNum1, 1);
}
