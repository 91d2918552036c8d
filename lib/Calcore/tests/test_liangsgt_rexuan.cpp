// Reselecting the top bars beside bars carried over a through span.
#include <gtest/gtest.h>

#include <cstring>

#include "codebook/pen.h"
#include "liangsgt_fixture.h"

namespace {

using namespace liangsgt_test;

struct Bounds {
  CQkEnv old = G_QkEnv;
  Bounds(int minRibbed, int maxPlain) { G_QkEnv.m_nMinRibbedD = minRibbed, G_QkEnv.m_nMaxPlainD = maxPlain; }
  ~Bounds() { G_QkEnv = old; }
};

TEST(LiangSGTRexuan, DiameterSteps) {
  struct Case {
    int minRibbed, maxPlain, d, step, grade, result;
  } cases[] = {
      {10, 14, 25, 1, 3, 28},  {10, 14, 25, 5, 3, 50},  // clamped at the list's end
      {6, 14, 7, 0, 2, 8},     // the first value not below 7
      {10, 14, 7, 0, 2, 10},   // raised to the smallest ribbed diameter
      {10, 14, 16, 1, 1, 14},  // above the largest plain diameter
      {10, 14, 25, -9, 4, 10}, {10, 14, 20, 0, 9, 0},
  };
  CLiangSGT b;
  for (const Case& c : cases) {
    Bounds bounds(c.minRibbed, c.maxPlain);
    EXPECT_EQ(b.GetDiam(c.d, c.step, c.grade), c.result) << c.d << " " << c.step << " grade " << c.grade;
  }
  int aD[10] = {20, 25};
  EXPECT_EQ(b.AddInto_aD(aD, 25), 0);
  EXPECT_EQ(b.AddInto_aD(aD, 16), 1);
  EXPECT_EQ(aD[2], 16);
}

// A three-span beam built and numbered by ids, support 1 with a first
// group of `first` and nothing else.
CLiangSGT Built(const char* first) {
  CLiangSGT b = Beam(3);
  b.m_nZongJinJiBie = 3;
  for (int i = 0; i <= 3; ++i) {
    b.m_ZhiZuo[i].ZJ = CZongJinOneEdge();
    SetRow(b.m_ZhiZuo[i].ZJ, 0, first);
  }
  b.IniZongJinArray();
  return b;
}

TEST(LiangSGTRexuan, SecondGroupBesideTheCarriedFirstGroup) {
  Edition2002 ed;
  Bounds bounds(6, 14);
  struct Case {
    const char* first;
    float need;
    int noWidth;
    const char* second;
    float reach;  // from the axis: 200 of support, then the longer of k Ln and 1.2 la + h0, up to 50
  } cases[] = {
      // 20, 22 and 25 do not fit twice beside two 25s. The 28 anchors in
      // 1.1 * 0.14 * 360 / 1.27 * 28 = 1222 -> 1250: 1.2 * 1250 + (500 - 25 - 14) = 1961 > 0.333 * 5600.
      {"2E25", 600, 0, "1E28", 2200},
      // without the width only the nine bars of a row limit; 1.2 * 1000 + 462 < 1865
      {"2E25", 2000, 1, "7E20", 2100},
      // five of 16 beside three: odd beside odd becomes even
      {"3E20", 942, 1, "6E16", 2100},
      // just over one bar of 16 by the count's pi of 3.14159 (1.001 bars): two
      {"2E20", 201.262817f, 1, "2E16", 2100},
  };
  for (const Case& c : cases) {
    CLiangSGT b = Built(c.first);
    CZongJinOneEdge& e = b.m_ZhiZuo[1].ZJ;
    const int before = b.m_aGangJin.GetSize();
    ASSERT_EQ(b.XuanJin1Pai(e, 1, c.need, 0, c.noWidth), 1);
    EXPECT_STREQ(e.m_Pai[0].m_szPJ2.GetString(), c.second) << c.first << " " << c.need;
    EXPECT_EQ(b.m_aGangJin.GetSize(), before + 1);
    const LiangSGT_GangJin* g = Entry(b, e, 0, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->fX0, -c.reach);
    EXPECT_FLOAT_EQ(g->fDx, 2 * c.reach);
    EXPECT_EQ(e.m_szPaiPJ[0].Find('+'), static_cast<int>(std::strlen(c.first)));  // the row text follows
    // Nothing more needed: the second group goes again.
    ASSERT_EQ(b.XuanJin1Pai(e, 1, 0.0001f, 0, 0), 1);
    EXPECT_TRUE(e.m_Pai[0].m_szPJ2.IsEmpty());
    EXPECT_EQ(e.m_Pai[0].m_nBianHao2, 0);
    EXPECT_EQ(b.m_aGangJin.GetSize(), before);
  }
}

TEST(LiangSGTRexuan, SecondAndThirdRows) {
  Edition2002 ed;
  Bounds bounds(6, 14);
  CLiangSGT b = Built("4E20");
  CZongJinOneEdge& e = b.m_ZhiZuo[1].ZJ;
  // 20 mm bars at a clear 30 in 200: four to a row; seven needed.
  ASSERT_EQ(b.XuanJin23Pai(e, 1, 7 * 314.159f - 1, 0), 1);
  EXPECT_STREQ(e.m_szPaiPJ[1].GetString(), "4E20");
  EXPECT_STREQ(e.m_szPaiPJ[2].GetString(), "3E20");
  ASSERT_NE(Entry(b, e, 1, 0), nullptr);
  ASSERT_NE(Entry(b, e, 2, 0), nullptr);
  EXPECT_EQ(Entry(b, e, 2, 0)->nPai, 3);
  EXPECT_EQ(Entry(b, e, 2, 0)->nNum, 3);
  const int withThree = b.m_aGangJin.GetSize();
  // A need that fits one row clears the third and drops its entry.
  ASSERT_EQ(b.XuanJin23Pai(e, 1, 600, 0), 1);
  EXPECT_STREQ(e.m_szPaiPJ[1].GetString(), "2E20");
  EXPECT_TRUE(e.m_szPaiPJ[2].IsEmpty());
  EXPECT_EQ(e.m_Pai[2].m_nBianHao1, 0);
  EXPECT_EQ(b.m_aGangJin.GetSize(), withThree - 1);
  EXPECT_EQ(Entry(b, e, 1, 0)->nNum, 2);
  EXPECT_EQ(e.m_nPaiShu, 2);
  // Nothing needed: no second row either.
  ASSERT_EQ(b.XuanJin23Pai(e, 1, -5, 0), 1);
  EXPECT_TRUE(e.m_szPaiPJ[1].IsEmpty());
  EXPECT_EQ(b.m_aGangJin.GetSize(), withThree - 2);
  EXPECT_EQ(IdProblems(b).find("ref"), std::string::npos);
}

TEST(LiangSGTRexuan, ThroughRunCoversTheLargestRequiredAreaOfItsSupports) {
  Edition2002 ed;
  CLiangSGT b = Beam(4);
  const float as[] = {500, 900, 1800, 700, 400};
  for (int i = 0; i <= 4; ++i) b.m_ZhiZuo[i].fAs = as[i];
  b.IniZongJinArray();
  b.m_ZhiZuo[1].nShangState = 0, b.m_ZhiZuo[2].nShangState = 1;
  EXPECT_FLOAT_EQ(b.GetZhiZuoLaTongMaxAs(0, 1), 1800);  // rightwards over spans 1 and 2
  EXPECT_FLOAT_EQ(b.GetZhiZuoLaTongMaxAs(4, 3), 1800);  // leftwards
  EXPECT_FLOAT_EQ(b.GetZhiZuoLaTongMaxAs(1, 0), 500);
  EXPECT_EQ(b.AfterModifyZJ(1, 3, 0, 2, 900), 0);  // only first group or first row
}

}  // namespace
