// Stirrup legs of a column section, counted by hand.
#include <gtest/gtest.h>

#include "calcore/ZhuJMJiSuan.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::LogHas;

namespace {

struct Column {
  Column() {
    calc.m_pData = &d;
    d.m_fasXia = d.m_fasShang = d.m_fasZuo = d.m_fasYou = 35;
    d.m_nKangZhen = 0, d.m_nZhuType = 0, d.m_bDanXiang = 0, d.m_nFangXiang = 1, d.m_bDuoZhiGu = 1;
    for (int v : {8, 10, 12}) calc.m_arGJD.Add(v);
    for (int v : {100, 150, 200}) calc.m_arGJS.Add(v);
    calc.m_WorkResult.m_fAsvX = calc.m_WorkResult.m_fAsvY = 300;
  }
  CZhuJMData d;
  CZhuJMJiSuan calc;
};

TEST(ZhuJMStirrups, LegsOfARectangle) {
  struct Case {
    const char* what;
    float b, h;
    int seismic, oneDirection, direction;
    int legs1, legs2;  // along the main faces, along the others
  } cases[] = {
      // b 400 non-seismic: 3; h 600: (600 - 70) / 300 + 2 = 3.77 -> 3.
      {"400 x 600", 400, 600, 0, 0, 1, 3, 3},
      {"b 390", 390, 600, 0, 0, 1, 2, 3},
      {"b 390, seismic", 390, 600, 2, 0, 1, 3, 3},  // (390 - 70) / 300 + 2 = 3.07
      {"one direction, h 800", 400, 800, 0, 1, 1, 3, 3},
      {"one direction, h 1200", 400, 1200, 0, 1, 1, 3, 4},
      // Along h: (1200 - 70) / 300 + 2 = 5.77 -> 5; across, b 400 by size: 2.
      {"main faces left and right", 400, 1200, 0, 1, 0, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Column col;
    col.d.m_fB = c.b, col.d.m_fH = c.h, col.d.m_nKangZhen = c.seismic, col.d.m_bDanXiang = c.oneDirection;
    col.d.m_nFangXiang = c.direction;
    EXPECT_EQ(col.calc.XuanGuJin(), 1);
    EXPECT_EQ(col.calc.m_nGJZhi1, c.legs1);
    EXPECT_EQ(col.calc.m_nGJZhi2, c.legs2);
    EXPECT_EQ(col.d.m_nGJS, col.d.m_nGJMaxS);
  }
}

TEST(ZhuJMStirrups, MoreLegsWhenTheStirrupsCannotCover) {
  // 3 legs of 12 at 100 give 3393 mm2/m; 4000 needs a fourth leg (4524).
  Column col;
  col.d.m_fB = 400, col.d.m_fH = 600;
  col.calc.m_WorkResult.m_fAsvY = 4000, col.calc.m_WorkResult.m_fAsvX = 100;
  EXPECT_EQ(col.calc.XuanGuJin(), 1);
  EXPECT_EQ(col.calc.m_nGJZhi1, 4);
  col.d.m_bDuoZhiGu = 0;
  EXPECT_EQ(col.calc.XuanGuJin(), 0);
}

// The web's largest spacing squares the diameter first: 22 mm with 2 legs
// over 8944.3 mm2/m allows 84.99999 -> 84 mm, so 85 mm needs a third leg
// (the other order rounds to 85.0 and would pass with two).
TEST(ZhuJMStirrups, WebSpacingKeepsItsOrderOfProducts) {
  Column col;
  col.d.m_nJMType = 1, col.d.m_fB = 200, col.d.m_fH = 800;
  col.calc.m_arGJD.RemoveAll(), col.calc.m_arGJS.RemoveAll();
  col.calc.m_arGJD.Add(22), col.calc.m_arGJS.Add(85);
  col.calc.m_WorkResult.m_fAsvY = 8944.3f;
  EXPECT_EQ(col.calc.XuanGuJin(), 1);
  EXPECT_EQ(col.calc.m_nGJZhi1, 3);
  EXPECT_EQ(col.calc.m_nGJZhi2, 2);
}

// A scheme's stirrups take the same order: 2 legs of 22 over 8944.3 mm2/m
// allow 84 mm, so 85 is passed over for 80.
TEST(ZhuJMStirrups, SchemeSpacingSquaresTheDiameterFirst) {
  Column col;
  col.d.m_nJMType = 1, col.d.m_fB = 200, col.d.m_fH = 800, col.d.m_nGJD = 22, col.d.m_nGJMaxS = 85;
  col.calc.m_arGJD.RemoveAll(), col.calc.m_arGJS.RemoveAll();
  col.calc.m_arGJD.Add(22), col.calc.m_arGJS.Add(80), col.calc.m_arGJS.Add(85);
  col.calc.m_WorkResult.m_fAsvY = 8944.3f;
  col.calc.m_nGJZhi1 = col.calc.m_nGJZhi2 = 2;
  CZhuXuanJinRes res;
  res.m_pData = &col.d;
  ASSERT_EQ(col.calc.XuanGuJin(res), 1);
  EXPECT_EQ(res.m_GuJin1.m_nGuD, 22);
  EXPECT_EQ(res.m_GuJin1.m_nJianJu, 80);
}

TEST(ZhuJMStirrups, WideSectionWarns) {
  ClearMessageLog();
  Column col;
  col.d.m_fB = 2000, col.d.m_fH = 600;
  col.calc.XuanGuJin();
  EXPECT_TRUE(LogHas("警告!截面b太大，Y向箍筋肢距可能不满足规范要求!"));
  EXPECT_LE(col.calc.m_nGJZhi1, 5);
}

TEST(ZhuJMStirrups, RoundSectionCountsItsRing) {
  Column col;
  col.d.m_nJMType = 2, col.d.m_fB = col.d.m_fH = 600, col.d.m_fBaoHuCeng = 30;
  col.calc.m_arZJD.Add(25);
  // (600 - 60 - 20) pi / 300 + 1 = 6.4 -> 6, raised to 8 for D 600.
  EXPECT_EQ(col.calc.XuanGuJin(), 1);
  EXPECT_EQ(col.calc.m_nGJZhi1, 8);
  EXPECT_EQ(col.calc.m_nGJZhi2, 8);
  // 6000 mm2 of bars of 25 need 13 of them.
  col.calc.m_WorkResult.m_fAsAll = 6000;
  col.calc.XuanGuJin();
  EXPECT_EQ(col.calc.m_nGJZhi1, 13);
}

TEST(ZhuJMStirrups, LegSpacingByKindAndSeismicGrade) {
  struct Case {
    int kind, seismic, intensity, site, densified, g;
  } cases[] = {
      {0, 1, 0, 2, 0, 300}, {1, 1, 0, 2, 0, 200}, {1, 2, 0, 2, 0, 250}, {1, 3, 0, 2, 0, 250}, {1, 4, 0, 2, 0, 300},
      {2, 0, 7, 2, 0, 300}, {2, 0, 7, 3, 0, 250}, {2, 0, 8, 4, 0, 200}, {2, 0, 9, 1, 0, 200}, {3, 0, 0, 2, 1, 250},
      {3, 0, 0, 2, 0, 300},
  };
  for (const Case& c : cases) {
    Column col;
    col.d.m_nZhuType = c.kind, col.d.m_nKangZhen = c.seismic, col.d.m_nLieDu = c.intensity;
    col.d.m_nChangDi = c.site, col.d.m_bJiaMi = c.densified;
    EXPECT_EQ(col.calc.GetGuJinMaxZhiJu(), c.g) << c.kind << "/" << c.seismic << "/" << c.intensity;
  }
}

TEST(ZhuJMStirrups, LargestSpacingOfADiameter) {
  EXPECT_EQ(CZhuJMJiSuan::GuJinMaxS(8, 2, 1000), 100);  // 2 x 50.27 x 1000 / 1000
  EXPECT_GT(CZhuJMJiSuan::GuJinMaxS(8, 2, 0), 100000);   // nothing required: no limit, no overflow
}

// The densified zone of a seismic column (GB 50010 9.3.2): spacing at most
// 400, the least side and 15 d; 200 and 10 d only when the bars exceed 3 % of
// the gross section, flanges counted for an I-section.
TEST(ZhuJMStirrups, DensifiedSpacingFollowsTheWholeSectionRatio) {
  struct Case {
    const char* what;
    int shape;
    float b, h, faceAs;  // each face of a rectangle, each flange of an I
    const char* faceBars;
    int spacing;
  } cases[] = {
      // 4 x 942 / (400 x 400) = 2.4 %: 15 x 20 = 300.
      {"rectangle at 2.4 %", 0, 400, 400, 942, "3D20", 300},
      // 4 x 1885 / 160000 = 4.7 %: 200 and 10 x 20 = 200.
      {"rectangle at 4.7 %", 0, 400, 400, 1885, "6D20", 200},
      // 2 x 1963 / (200 x 600 + 2 x 200 x 100) = 2.45 % (3.3 % of the web
      // alone): min(400, 400, 15 x 25 = 375) = 375, listed 350.
      {"I-section at 2.45 %", 1, 200, 600, 1963, "4D25", 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Column col;
    CZhuJMData& d = col.d;
    d.m_nJMType = c.shape, d.m_fB = c.b, d.m_fH = c.h;
    d.m_fBf = d.m_fBf1 = 400, d.m_fHf = d.m_fHf1 = 100;
    d.m_nKangZhen = 2, d.m_bJiaMi = 1;
    d.m_nGJD = 8, d.m_nGJMaxS = 400;
    col.calc.m_arGJS.RemoveAll();
    for (int v : {100, 150, 200, 250, 300, 350, 400}) col.calc.m_arGJS.Add(v);
    col.calc.m_WorkResult.m_fAsvX = col.calc.m_WorkResult.m_fAsvY = 100;
    col.calc.m_nGJZhi1 = col.calc.m_nGJZhi2 = 2;
    CZhuXuanJinRes res;
    res.m_pData = &d;
    CZongJinOneEdge* faces[4] = {&res.m_ZJShang, &res.m_ZJXia, &res.m_ZJZuo, &res.m_ZJYou};
    for (int i = 0; i < (c.shape == 1 ? 2 : 4); ++i) faces[i]->m_fAs = c.faceAs, faces[i]->m_szPaiPJ[0] = c.faceBars;
    ASSERT_EQ(col.calc.XuanGuJin(res), 1);
    EXPECT_EQ(res.m_GuJin1.m_nJianJu, c.spacing);
  }
}

// A grade-one frame column densifies at min(6 d, 100) (GB 50011 6.3.7) with
// d the smallest longitudinal bar of the column: main bars of 25 and the
// other faces' bars of 16 give 6 x 16 = 96, listed 90, whichever pair is main.
TEST(ZhuJMStirrups, DensifiedSpacingTakesTheSmallestBarOfTheColumn) {
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    Column col;
    CZhuJMData& d = col.d;
    d.m_nZhuType = 1, d.m_nKangZhen = 1, d.m_bJiaMi = 1, d.m_nFangXiang = direction;
    d.m_fB = d.m_fH = 500;
    d.m_nGJD = 8, d.m_nGJMaxS = 200;
    col.calc.m_arGJS.RemoveAll();
    for (int v : {80, 90, 100, 150, 200}) col.calc.m_arGJS.Add(v);
    col.calc.m_WorkResult.m_fAsvX = col.calc.m_WorkResult.m_fAsvY = 100;
    col.calc.m_nGJZhi1 = col.calc.m_nGJZhi2 = 2;
    CZhuXuanJinRes res;
    res.m_pData = &d;
    const bool tb = direction == 1;
    for (CZongJinOneEdge* e : {&res.m_ZJXia, &res.m_ZJShang}) e->m_szPaiPJ[0] = tb ? "4D25" : "3D16";
    for (CZongJinOneEdge* e : {&res.m_ZJZuo, &res.m_ZJYou}) e->m_szPaiPJ[0] = tb ? "3D16" : "4D25";
    ASSERT_EQ(col.calc.XuanGuJin(res), 1);
    EXPECT_EQ(res.m_GuJin1.m_nJianJu, 90);
  }
}

// Every column, seismic or not, with more than 3 % of bars takes stirrups at
// 200 mm at most (GB 50010 9.3.2); the range it tightens holds for the
// candidates after it in the same run, a lighter one too. 400 x 400 with four faces of 25 mm bars: 5 + 5 + 3 + 3
// bars = 7854 mm2 = 4.9 %; 3 + 3 + 2 + 2 = 4909 mm2 = 3.07 %; 2 + 2 + 2 + 2
// = 3927 mm2 = 2.45 %.
TEST(ZhuJMStirrups, HeavilyReinforcedCandidatesTakeCloserStirrups) {
  liangjm_test::Edition ed(2010);
  CZhuJMData d;
  d.m_nGuiFan = 2010;
  d.m_nKangZhen = 0, d.m_nZhuType = 0, d.m_bJiaMi = 0;
  d.m_nGJMinS = 100, d.m_nGJMaxS = 400, d.m_nGJS = 400;
  CZhuJMResult r;
  CZhuJMJiSuan calc;
  calc.m_pData = &d, calc.m_pResult = &r;
  r.m_pData = &d;
  ASSERT_EQ(calc.SetZJList(), 1);
  ASSERT_EQ(calc.SetGJList(), 1);
  calc.m_nGJZhi1 = calc.m_nGJZhi2 = 3;
  calc.m_WorkResult.m_fAsvX = calc.m_WorkResult.m_fAsvY = 300;
  auto scheme = [](int n) {
    CFangAn f;
    f.m_nPaiShu = 1;
    f.m_Pai1.m_nNum1 = n, f.m_Pai1.m_nD1 = 25, f.m_Pai1.m_fAs = n * 490.87f;
    return f;
  };
  CArray<CFangAn, const CFangAn&> lists[4];  // bottom, top, left, right
  const int main[3] = {5, 3, 2}, side[3] = {3, 2, 2};
  for (int i = 0; i < 3; ++i) {
    lists[0].Add(scheme(main[i])), lists[1].Add(scheme(main[i]));
    lists[2].Add(scheme(side[i])), lists[3].Add(scheme(side[i]));
  }
  CArray<CZhuXuanJinRes, const CZhuXuanJinRes&> out;
  ASSERT_EQ(calc.DataTransfer(lists, out), 1);
  ASSERT_EQ(out.GetSize(), 3);
  EXPECT_EQ(out[0].m_GuJin1.m_nJianJu, 200);
  EXPECT_EQ(out[1].m_GuJin1.m_nJianJu, 200);
  EXPECT_EQ(out[2].m_GuJin1.m_nJianJu, 200);
  EXPECT_EQ(d.m_nGJMaxS, 200);
}

// The lightest candidate first tightens nothing; the heavy one after it
// still takes its 200 mm.
TEST(ZhuJMStirrups, ALightFirstCandidateLeavesTheRangeOpen) {
  liangjm_test::Edition ed(2010);
  CZhuJMData d;
  d.m_nGuiFan = 2010;
  d.m_nKangZhen = 0, d.m_nZhuType = 0, d.m_bJiaMi = 0;
  d.m_nGJMinS = 100, d.m_nGJMaxS = 400, d.m_nGJS = 400;
  CZhuJMResult r;
  CZhuJMJiSuan calc;
  calc.m_pData = &d, calc.m_pResult = &r;
  r.m_pData = &d;
  ASSERT_EQ(calc.SetZJList(), 1);
  ASSERT_EQ(calc.SetGJList(), 1);
  calc.m_nGJZhi1 = calc.m_nGJZhi2 = 3;
  calc.m_WorkResult.m_fAsvX = calc.m_WorkResult.m_fAsvY = 300;
  auto scheme = [](int n) {
    CFangAn f;
    f.m_nPaiShu = 1;
    f.m_Pai1.m_nNum1 = n, f.m_Pai1.m_nD1 = 25, f.m_Pai1.m_fAs = n * 490.87f;
    return f;
  };
  CArray<CFangAn, const CFangAn&> lists[4];
  const int main[2] = {2, 5}, side[2] = {2, 3};
  for (int i = 0; i < 2; ++i) {
    lists[0].Add(scheme(main[i])), lists[1].Add(scheme(main[i]));
    lists[2].Add(scheme(side[i])), lists[3].Add(scheme(side[i]));
  }
  CArray<CZhuXuanJinRes, const CZhuXuanJinRes&> out;
  ASSERT_EQ(calc.DataTransfer(lists, out), 1);
  ASSERT_EQ(out.GetSize(), 2);
  EXPECT_EQ(out[0].m_GuJin1.m_nJianJu, 400);
  EXPECT_EQ(out[1].m_GuJin1.m_nJianJu, 200);
}

}  // namespace
