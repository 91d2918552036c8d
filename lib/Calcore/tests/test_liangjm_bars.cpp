// Constructional limits, candidate lists, stirrups, side bars and the slab
// strip's shear of the beam section design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "calcore/BeamXuanJin.h"
#include "calcore/JssItem.h"
#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;
using liangjm_test::Section;

// ------------------------------------------------------------ limits (GB 50010 9.2, GB 50011 6.3)

TEST(LiangJMLimits, SmallestDiameters) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  struct Case {
    int gouJian, kangZhen;
    float h, L;
    int zj, gj, jiaLi;
  };
  const Case cases[] = {
      {0, 0, 300, 3.9f, 10, 6, 8},   {0, 0, 299, 4.0f, 8, 6, 10},   {0, 0, 800, 6.0f, 10, 6, 10},
      {0, 0, 801, 6.1f, 10, 8, 12},  {2, 1, 500, 6, 14, 10, 14},    {2, 2, 500, 6, 14, 8, 14},
      {2, 3, 500, 6, 12, 8, 12},     {2, 4, 500, 3, 12, 6, 12},     {2, 0, 299, 3, 8, 6, 8},
  };
  for (const Case& c : cases) {
    Section s;
    s.d.m_nGouJian = c.gouJian, s.d.m_nKangZhen = c.kangZhen, s.d.m_fH = c.h, s.d.m_fL = c.L;
    EXPECT_EQ(s.calc.Get_ZJ_GouZaoMinD(), c.zj) << c.h << " " << c.kangZhen;
    EXPECT_EQ(s.calc.Get_GJ_GouZaoMinD(), c.gj) << c.h << " " << c.kangZhen;
    EXPECT_EQ(s.calc.Get_JiaLiJinMinD(), c.jiaLi) << c.h << " " << c.kangZhen;
  }
  Section slab;
  slab.d.m_nGouJian = 1;
  EXPECT_EQ(slab.calc.Get_ZJ_GouZaoMinD(), 6);
  slab.calc.m_bBoardStrict = 1;
  EXPECT_EQ(slab.calc.Get_ZJ_GouZaoMinD(), 10);
  }
}

TEST(LiangJMLimits, LargestSpacings) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  // C25: 0.7 ft b h0 = 0.7 x 1.27 x 250 x (h - 35); V 10 kN stays below it, 300 kN above.
  struct Case {
    float h, V;
    int s;
  };
  const Case beams[] = {{300, 10, 200}, {301, 10, 300}, {300, 300, 150}, {500, 300, 200}, {800, 10, 350},
                        {801, 300, 300}, {900, 10, 400}};
  for (const Case& c : beams) {
    Section s;
    s.d.m_fH = c.h, s.d.m_fV = c.V;
    EXPECT_EQ(s.calc.Get_GJ_GouZaoMaxS(0, nullptr), c.s) << c.h << " " << c.V;
  }
  const Case slabs[] = {{150, 0, 200}, {160, 0, 240}, {200, 0, 250}};
  for (const Case& c : slabs) {
    Section s;
    s.d.m_nGouJian = 1, s.d.m_fH = c.h;
    EXPECT_EQ(s.calc.Get_Board_ZJ_GouZaoMaxS(), c.s) << c.h;
    EXPECT_EQ(s.calc.Get_GJ_GouZaoMaxS(0, nullptr), c.s) << c.h;
  }
  Section strict;
  strict.d.m_nGouJian = 1, strict.d.m_fH = 160, strict.calc.m_bBoardStrict = 1;
  EXPECT_EQ(strict.calc.Get_Board_ZJ_GouZaoMaxS(), 200);
  }
}

// Densified zone of a frame beam: min(h/4, 6d or 8d, 100 or 150).
TEST(LiangJMLimits, DensifiedZoneSpacing) {
  Edition ed(2010);
  struct Case {
    int kangZhen;
    float h;
    int d, s;
    const char* note;
  };
  const Case cases[] = {
      {1, 600, 20, 100, ""},
      {1, 600, 14, 84, "(框架梁一级抗震，加密区箍筋最大间距=6倍最小纵筋直径)"},
      {2, 600, 12, 96, "(框架梁二级抗震，加密区箍筋最大间距=8倍最小纵筋直径)"},
      {2, 360, 20, 90, ""},
      {3, 800, 16, 128, "(框架梁三四级抗震，加密区箍筋最大间距=8倍最小纵筋直径)"},
      {4, 800, 20, 150, ""},
  };
  for (const Case& c : cases) {
    Section s;
    s.d.m_nGouJian = 2, s.d.m_bJiaMiQu = 1, s.d.m_nKangZhen = c.kangZhen, s.d.m_fH = c.h;
    CString bottom, top;
    bottom.Format("3E%d", c.d), top.Format("2E%d", c.d + 2);
    s.res.m_XuanJin.m_ZongJinXia.m_szPJ = bottom, s.res.m_XuanJin.m_ZongJinShang.m_szPJ = top;
    CString note;
    EXPECT_EQ(s.calc.Get_GJ_GouZaoMaxS(1, &note), c.s) << c.kangZhen << " " << c.d;
    EXPECT_STREQ(note.GetString(), c.note);
    // Without the bars no bar binds the spacing.
    EXPECT_EQ(s.calc.Get_GJ_GouZaoMaxS(0, nullptr), std::min(static_cast<int>(c.h / 4), c.kangZhen <= 2 ? 100 : 150));
  }
}

// The smallest bar is looked for over every row of both edges of the selected
// bars: an inner row's bar binds the first grade's spacing as well.
TEST(LiangJMLimits, DensifiedZoneReadsEveryBarOfBothEdges) {
  Edition ed(2010);
  struct Case {
    const char *bottom, *top;
    int s;
    bool formatNotice;
  };
  const Case cases[] = {
      {"4E25+2E16", "2E25", 96, false},        // the second row's 16: 6 x 16
      {"4E25", "2E25+2E14", 84, false},        // the top edge's inner bar
      {"4E25", "", 100, false},                // an edge without bars binds nothing
      {"2E25+2E20+2E12", "2E25", 100, true},   // three diameters: told, the two read stand
      {"4E25", "2E25", 100, false},
  };
  for (const Case& c : cases) {
    ClearMessageLog();
    Section s;
    s.d.m_nGouJian = 2, s.d.m_bJiaMiQu = 1, s.d.m_nKangZhen = 1, s.d.m_fH = 600;
    s.res.m_XuanJin.m_ZongJinXia.m_szPJ = c.bottom, s.res.m_XuanJin.m_ZongJinShang.m_szPJ = c.top;
    EXPECT_EQ(s.calc.Get_GJ_GouZaoMaxS(1, nullptr), c.s) << c.bottom << " / " << c.top;
    EXPECT_EQ(LogHas("纵筋格式错误"), c.formatNotice) << c.bottom;
  }
}

// A slab strip's stirrup diameters are the grade's within its range, which
// no detailing minimum raises (a beam of the same range starts at 8 mm).
TEST(LiangJMLists, SlabStripStirrupDiametersAreTheRangesOwn) {
  Edition ed(2010);
  Section s;
  s.d.m_nGouJian = 1, s.d.m_fH = 900;
  s.d.m_nGJMinD = 6, s.d.m_nGJPreD = 6, s.d.m_nGJMaxD = 12;
  s.d.m_nGJMinS = 100, s.d.m_nGJMaxS = 200;
  ASSERT_EQ(s.calc.SetGJList(), 1);
  ASSERT_GT(s.calc.m_arrGJD.GetSize(), 1);
  EXPECT_EQ(s.calc.m_arrGJD[0], 6);
  EXPECT_EQ(s.calc.m_arrGJD[s.calc.m_arrGJD.GetSize() - 1], 12);
  EXPECT_EQ(s.d.m_nGJMinD, 6);
  Section beam;
  beam.d.m_fH = 900;
  beam.d.m_nGJMinD = 6, beam.d.m_nGJPreD = 6, beam.d.m_nGJMaxD = 12;
  ASSERT_EQ(beam.calc.SetGJList(), 1);
  EXPECT_EQ(beam.calc.m_arrGJD[0], 8);
}

TEST(LiangJMLists, RangesAreNarrowedByTheLimits) {
  Edition ed(2010);
  Section s;
  s.d.m_fH = 299;
  s.d.m_nZJMinD = 6, s.d.m_nZJPreD = 6, s.d.m_nZJMaxD = 20;
  ASSERT_EQ(s.calc.SetZJList(), 1);
  EXPECT_EQ(s.d.m_nZJMinD, 8);
  EXPECT_EQ(s.d.m_nZJPreD, 8);
  ASSERT_GT(s.calc.m_arrZJD.GetSize(), 0);
  EXPECT_EQ(s.calc.m_arrZJD[0], 8);
  EXPECT_EQ(s.calc.m_arrZJD[s.calc.m_arrZJD.GetSize() - 1], 20);

  // h 301 with a small shear allows 300 mm; a range up to 400 is cut to it.
  s.d.m_fH = 301;
  s.d.m_nGJMinS = 100, s.d.m_nGJMaxS = 400;
  ASSERT_EQ(s.calc.SetGJList(), 1);
  EXPECT_EQ(s.d.m_nGJMaxS, 300);
  EXPECT_EQ(s.calc.m_arrGJS[s.calc.m_arrGJS.GetSize() - 1], 300);
  EXPECT_EQ(s.calc.m_arrGJS[0], 100);
  EXPECT_EQ(s.calc.m_arrGJD[0], 8);

  // A whole range below the constructional minimum is raised to it, with a notice.
  ClearMessageLog();
  s.d.m_fH = 299;
  s.d.m_nZJMinD = 6, s.d.m_nZJPreD = 6, s.d.m_nZJMaxD = 6;
  ASSERT_EQ(s.calc.SetZJList(), 1);
  EXPECT_TRUE(LogHas("按构造要求,纵筋最小直径取8"));
  ASSERT_EQ(s.calc.m_arrZJD.GetSize(), 1);
  EXPECT_EQ(s.calc.m_arrZJD[0], 8);
  // The drawing-driven run narrows silently.
  ClearMessageLog();
  static_cast<CJsDataBase&>(s.d).m_bFrameData = 1;
  s.d.m_nZJMinD = 6, s.d.m_nZJPreD = 6, s.d.m_nZJMaxD = 6;
  ASSERT_EQ(s.calc.SetZJList(), 1);
  EXPECT_FALSE(LogHas("按构造要求,纵筋最小直径取8"));
}

// The document's drawing switch keeps the stirrup spacing notices silent: a
// range above the detailing maximum is cut to it without a word, and a range
// holding no listed spacing takes its own maximum where an engineer's run is
// told and refused.
TEST(LiangJMLists, StirrupSpacingRangesByTheDocumentsSwitch) {
  Edition ed(2010);
  for (int frame : {0, 1}) {
    SCOPED_TRACE(frame);
    Section s;
    static_cast<CJsDataBase&>(s.d).m_bFrameData = frame;
    s.d.m_fH = 301;  // with a small shear the detailing maximum is 300
    s.d.m_nGJMinS = 310, s.d.m_nGJMaxS = 400;
    ClearMessageLog();
    EXPECT_EQ(s.calc.SetGJList(), 1);
    EXPECT_EQ(LogHas("按构造要求,箍筋最大间距取300"), frame == 0);

    s.d.m_fH = 900;
    s.d.m_nGJMinS = 301, s.d.m_nGJMaxS = 349;  // between the listed 300 and 350
    ClearMessageLog();
    EXPECT_EQ(s.calc.SetGJList(), frame);
    EXPECT_EQ(LogHas("箍筋间距范围不合适!"), frame == 0);
    if (frame) {
      ASSERT_EQ(s.calc.m_arrGJS.GetSize(), 1);
      EXPECT_EQ(s.calc.m_arrGJS[0], 349);
    }
  }
}

TEST(LiangJMCheck, GeneralSettingsBoundTheDiameterRanges) {
  Section s;
  s.d.m_nZJJiBie = 3;
  s.d.m_nZJMinD = G_QkEnv.m_nMinRibbedD - 2;
  s.d.m_nZJPreD = 20;
  ClearMessageLog();
  EXPECT_EQ(s.calc.CheckDataForXuanJin(), 0);
  EXPECT_TRUE(LogHas("纵筋直径范围不符合总设置要求!"));
  s.d.m_nZJMinD = 12;
  s.d.m_nGJJiBie = 1;
  s.d.m_nGJMaxD = G_QkEnv.m_nMaxPlainD + 2;
  EXPECT_EQ(s.calc.CheckDataForXuanJin(), 0);
  EXPECT_TRUE(LogHas("箍筋直径范围不符合总设置要求!"));
}

// ------------------------------------------------------------ stirrups

TEST(LiangJMStirrups, SpacingFromTheRequiredArea) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  Section s;
  s.Lists({8}, {100, 150, 200, 250, 300});
  s.calc.m_Result.m_fAsvZong = 500;
  // 2 x pi x 8^2/4 x 1000 / 500 = 201.06: 200 is taken.
  EXPECT_EQ(s.calc.GuJinMaxS(8, 2), 201);
  ASSERT_EQ(s.calc.XuanGuJin(), 1);
  CGuJin gj;
  ASSERT_EQ(s.calc.XuanGuJin(gj), 1);
  EXPECT_EQ(gj.m_nZhiShu, 2);
  EXPECT_EQ(gj.m_nGuD, 8);
  EXPECT_EQ(gj.m_nJianJu, 200);
  EXPECT_NEAR(gj.m_fAsv_s, 502.65f, 0.01f);
  EXPECT_FALSE(gj.m_szPJ.IsEmpty());
  // One leg of torsion stirrups 300 mm2/m: pi x 64/4 x 1000/300 = 167.55.
  s.calc.m_Result.m_fAst1S = 300;
  EXPECT_EQ(s.calc.GuJinMaxS(8, 2), 167);
  ASSERT_EQ(s.calc.XuanGuJin(gj), 1);
  EXPECT_EQ(gj.m_nJianJu, 150);
  // Nothing required: the largest spacing the search may use.
  s.calc.m_Result.m_fAsvZong = s.calc.m_Result.m_fAst1S = 0;
  EXPECT_EQ(s.calc.GuJinMaxS(8, 2), 10000);
  ASSERT_EQ(s.calc.XuanGuJin(gj), 1);
  EXPECT_EQ(gj.m_nJianJu, 300);
  }
}

TEST(LiangJMStirrups, StartingLegsAndTheirIncrease) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  for (float b : {299.9f, 300.0f}) {
    Section s;
    s.d.m_fB = b;
    s.Lists({8}, {100, 200});
    ASSERT_EQ(s.calc.XuanGuJin(), 1);
    EXPECT_EQ(s.calc.m_nGuJinZhiShu, b < 300 ? 2 : 4) << b;
  }
  // Two legs of 8 mm at 100 carry 1005 mm2/m; 1500 needs four (never three).
  Section s;
  s.Lists({8}, {100, 200});
  s.calc.m_Result.m_fAsvZong = 1500;
  ASSERT_EQ(s.calc.XuanGuJin(), 1);
  EXPECT_EQ(s.calc.m_nGuJinZhiShu, 4);
  s.d.m_bAddZhiShu = 0;
  EXPECT_EQ(s.calc.XuanGuJin(), 0);
  }
}

// Each candidate starts from the legs the one before it left: four legs one
// candidate needed stay for the next, where two would do again. A candidate
// whose stirrups did not fit leaves four, never a fifth leg.
TEST(LiangJMStirrups, LegCountIsCarriedFromCandidateToCandidateUpToFour) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  Section s;
  s.Lists({8}, {100, 200});
  s.calc.m_Result.m_fAsvZong = 500;
  ASSERT_EQ(s.calc.XuanGuJin(), 1);
  ASSERT_EQ(s.calc.m_nGuJinZhiShu, 2);
  EXPECT_EQ(s.res.m_nGuZhi, 2);
  CGuJin gj;
  s.calc.m_Result.m_fAsvZong = 1500;  // two legs of 8 mm at 100 carry 1005 mm2/m
  ASSERT_EQ(s.calc.XuanGuJin(gj), 1);
  EXPECT_EQ(gj.m_nZhiShu, 4);
  EXPECT_EQ(s.calc.m_nGuJinZhiShu, 4);
  s.calc.m_Result.m_fAsvZong = 500;
  CGuJin next;
  ASSERT_EQ(s.calc.XuanGuJin(next), 1);
  EXPECT_EQ(next.m_nZhiShu, 4);
  EXPECT_EQ(next.m_nJianJu, 200);  // four legs of 8 at 200: 1005 >= 500
  s.calc.m_Result.m_fAsvZong = 5000;  // more than four legs of 8 mm at 100 carry
  CGuJin none;
  EXPECT_EQ(s.calc.XuanGuJin(none), 0);
  EXPECT_EQ(none.m_nZhiShu, 4);
  EXPECT_EQ(s.calc.m_nGuJinZhiShu, 4);
  }
}

// A frame beam of the first seismic grade, 600 deep: its densified stirrups
// stand at most 6 d apart, d the candidate's smallest longitudinal bar, which
// here lies in the bottom edge's second row.
TEST(LiangJMStirrups, CandidateSpacingIsBoundByAnInnerRowBar) {
  Edition ed(2010);
  Section s;
  s.d.m_nGouJian = 2, s.d.m_bJiaMiQu = 1, s.d.m_nKangZhen = 1, s.d.m_fH = 600;
  s.d.m_nGJMaxS = 200;
  s.Lists({8, 10}, {80, 90, 100, 150, 200});
  s.calc.m_Result.m_fAsvZong = 300;
  CLiangXuanJinRes xj;
  xj.m_ZongJinXia.m_szPaiPJ[0] = "4E25", xj.m_ZongJinXia.m_szPaiPJ[1] = "2E16";
  xj.m_ZongJinXia.m_szPJ = "4E25+2E16";
  xj.m_ZongJinShang.m_szPaiPJ[0] = "2E25", xj.m_ZongJinShang.m_szPJ = "2E25";
  ASSERT_EQ(s.calc.XuanGuJin(xj), 1);
  EXPECT_EQ(s.d.m_nGJWorkS, 90);  // 6 x 16 = 96, to a multiple of 10
  EXPECT_EQ(xj.m_GuJin.m_nJianJu, 90);
}

// A largest spacing that is not on the list starts the search from the
// listed spacing below it, never above the largest; a start diameter off the
// list (the preferred 11 mm) starts from the smallest diameter, which the
// input then prefers.
TEST(LiangJMStirrups, ValuesOffTheListsStartFromTheSmallestDiameter) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  Section s;
  s.Lists({8, 10, 12}, {100, 150, 200, 250, 300});
  s.d.m_nGJMinD = 8, s.d.m_nGJPreD = 11, s.d.m_nGJMaxD = 12;
  s.d.m_nGJMaxS = 275;
  s.calc.m_Result.m_fAsvZong = 400;
  CGuJin gj;
  ASSERT_EQ(s.calc.XuanGuJin(gj), 1);
  EXPECT_EQ(gj.m_nGuD, 10);
  EXPECT_EQ(gj.m_nJianJu, 250);
  EXPECT_EQ(s.d.m_nGJPreD, 11);
  // 600 mm2/m: d0 = int(sqrt(4 x 600 x 275 / (1000 x 2 x pi))) + 1 = 11, the
  // preferred diameter, which is not listed: 8 mm takes 2 x 50.3 x 1000 / 600
  // = 167 mm at most, so 150.
  s.calc.m_Result.m_fAsvZong = 600;
  CGuJin off;
  ASSERT_EQ(s.calc.XuanGuJin(off), 1);
  EXPECT_EQ(off.m_nGuD, 8);
  EXPECT_EQ(off.m_nJianJu, 150);
  EXPECT_EQ(s.d.m_nGJPreD, 8);
  }
}

// Frame beam, grade 1, densified zone, b 250, covers 25, 8 mm stirrups:
// w = 250 - 50 + 8 = 208 > 160, so three legs; grade 4 allows 300 and keeps two.
TEST(LiangJMStirrups, LegSpacingOfFrameBeamsInTheDensifiedZone) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  for (int grade : {1, 4}) {
    Section s;
    s.d.m_nGouJian = 2, s.d.m_bJiaMiQu = 1, s.d.m_nKangZhen = grade, s.d.m_fB = 250;
    s.Lists({8}, {100, 200});
    ASSERT_EQ(s.calc.XuanGuJin(), 1);
    EXPECT_EQ(s.calc.m_nGuJinZhiShu, grade == 1 ? 3 : 2) << grade;
  }
  }
}

// In the densified zone of a seismic frame beam the stirrups of every
// candidate keep to the spacing its own longitudinal bars allow:
// min(h/4, 100 or 150, 6d or 8d) with d the smallest bar of the edges.
TEST(LiangJMStirrups, DensifiedZoneSpacingFollowsTheCandidatesBars) {
  for (int grade : {1, 3}) {
    SCOPED_TRACE(grade);
    Section s;
    s.d.m_nGouJian = 2, s.d.m_bJiaMiQu = 1, s.d.m_nKangZhen = grade;
    s.d.m_fB = 300, s.d.m_fH = 700, s.d.m_fL = 6, s.d.m_nHNT = 30;
    s.d.m_fM = 120, s.d.m_fMk = 84, s.d.m_fV = 80, s.d.m_bLieFeng = 0;
    s.d.m_nZJMinD = 14, s.d.m_nZJPreD = 14, s.d.m_nZJMaxD = 16;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
    for (int i = 0; i < s.res.m_arrFangAn.GetSize(); ++i) {
      SCOPED_TRACE(i);
      const CLiangXuanJinRes& x = s.res.m_arrFangAn[i];
      int dmin = 50;
      for (const CZongJinOneEdge* e : {&x.m_ZongJinXia, &x.m_ZongJinShang}) {
        CGangJin g;
        ASSERT_EQ(g.FromString(e->m_szPaiPJ[0].GetString()), 1);
        dmin = std::min(dmin, g.m_nDiameter1);
        if (g.m_nDiameter2 > 0) dmin = std::min(dmin, g.m_nDiameter2);
      }
      const int limit = std::min({700 / 4, grade == 1 ? 100 : 150, (grade == 1 ? 6 : 8) * dmin});
      EXPECT_LE(x.m_GuJin.m_nJianJu, limit) << x.m_GuJin.m_szPJ.GetString() << " bars of " << dmin;
    }
  }
}

// ------------------------------------------------------------ side bars

// The web lies between the flanges and their haunches; the tension bars'
// distance comes off only where no flange is.
TEST(LiangJMSideBars, WebHeightOfEveryShape) {
  struct Case {
    int shape;
    float M, expected;
  };
  // h 800, flanges 100 (bottom) / 120 (top), haunches 40 / 60, a_s 40 / 60.
  const Case cases[] = {
      {0, 100, 760},  {0, -100, 740},  // h - a_s of the tension face
      {1, 100, 480},  {1, -100, 480},  // h - hf - dh - hf' - dh'
      {2, 100, 580},  {2, -100, 620},  // h - hf' - dh', less the bottom a_s in sagging
      {4, 100, 580},  {3, 100, 660},   // L: h - hf - dh, less the top a_s in hogging
      {3, -100, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << c.shape << " M " << c.M);
    CLiangJMData d;
    d.m_nJieMian = c.shape, d.m_fM = c.M, d.m_fH = 800;
    d.m_fHfXia = 100, d.m_fDhXia = 40, d.m_fHfShang = 120, d.m_fDhShang = 60;
    CLiangXuanJinRes x;
    x.m_pData = &d;
    x.m_ZongJinXia.m_fas = 40, x.m_ZongJinShang.m_fas = 60;
    EXPECT_FLOAT_EQ(x.Get_hw(), c.expected);
    // The section's own by its input distances gives the same.
    Section s(d);
    s.d.m_fAsXia = 40, s.d.m_fAsShang = 60;
    EXPECT_FLOAT_EQ(s.calc.Get_hw(), c.expected);
  }
}

// A T beam 600 high whose flange has a 50 mm haunch: its web is
// 600 - 100 - 50 - 35 = 415 mm, below 450, so no side bars are needed.
TEST(LiangJMSideBars, HaunchIsNoPartOfTheWeb) {
  Section s;
  s.d.m_nJieMian = 2, s.d.m_fH = 600, s.d.m_fBfShang = 600, s.d.m_fHfShang = 100, s.d.m_fDhShang = 50;
  s.d.m_fM = 80, s.d.m_fMk = 56, s.d.m_bLieFeng = 0;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
  for (int i = 0; i < s.res.m_arrFangAn.GetSize(); ++i)
    EXPECT_TRUE(s.res.m_arrFangAn[i].m_YaoJin.m_szPJ.IsEmpty()) << s.res.m_arrFangAn[i].m_YaoJin.m_szPJ.GetString();
  EXPECT_FLOAT_EQ(s.res.m_fAsn, 0);
}

TEST(LiangJMSideBars, ConstructionalSideBarsOnHighWebs) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  {
    Section s;
    s.d.m_fH = 449 + 35;  // hw 449: none needed
    CYaoJin yj;
    EXPECT_EQ(s.calc.XuanYaoJin(yj), 1);
    EXPECT_TRUE(yj.m_szPJ.IsEmpty());
    EXPECT_EQ(s.res.m_bAsnGouZao, 0);
  }
  {
    Section s;
    s.d.m_fH = 535;  // hw 500 in a 250 wide rectangle: 0.001 x 250 x 500 = 250 mm2
    s.res.m_nXiaD = s.res.m_nShangD = 20;  // as the longitudinal search leaves them
    CYaoJin yj;
    ASSERT_EQ(s.calc.XuanYaoJin(yj), 1);
    EXPECT_FLOAT_EQ(s.res.m_fAsn, 250);
    EXPECT_EQ(s.res.m_bAsnGouZao, 1);
    EXPECT_EQ(yj.m_nNum, 2);  // H = 485: two bars a face at 200
    EXPECT_EQ(yj.m_nJianJu, 200);
    EXPECT_EQ(yj.m_nJiBie, 1);
    EXPECT_GT(2 * yj.m_nYaoD * yj.m_nYaoD * 3.1415927f / 4, 125);
  }
  for (float h : {450.0f, 450.5f}) {
    Section s;
    s.d.m_fH = h;  // H = h - 50: 400 takes one bar a face, 400.5 two at 200
    s.d.m_fAsXia = h - 460;  // hw 460: constructional side bars
    s.res.m_nXiaD = s.res.m_nShangD = 20;
    CYaoJin yj;
    ASSERT_EQ(s.calc.XuanYaoJin(yj), 1);
    EXPECT_EQ(yj.m_nNum, h < 450.2f ? 1 : 2) << h;
    EXPECT_LE(yj.m_nJianJu, 200) << h;
  }
  }
}

// Detailing side bars stay below the thinner edge's preferred bars: an edge
// without one (0) leaves no even diameter under the first two pitches, and
// the third, 125 mm, takes three plain bars of 8 a face (H 485, 125 mm2 a
// face); with 20 and 25 the first pitch takes two of 10 at 200.
TEST(LiangJMSideBars, DetailingBarsBelowTheThinnerEdgesPreferredBars) {
  struct Case {
    int xia, shang, num, pitch, dia;
  } const cases[] = {{0, 20, 3, 125, 8}, {25, 20, 2, 200, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.xia) + "/" + std::to_string(c.shang));
    Section s;
    s.d.m_fH = 535;
    s.res.m_nXiaD = c.xia, s.res.m_nShangD = c.shang;
    CYaoJin yj;
    ASSERT_EQ(s.calc.XuanYaoJin(yj), 1);
    EXPECT_EQ(s.res.m_bAsnGouZao, 1);
    EXPECT_EQ(yj.m_nNum, c.num);
    EXPECT_EQ(yj.m_nJianJu, c.pitch);
    EXPECT_EQ(yj.m_nYaoD, c.dia);
    EXPECT_EQ(yj.m_nJiBie, 1);
  }
}

// Every candidate of one design sees the design's own side-bar area: the
// detailing area the first candidate stores stays a detailing one for the
// next, in the plain run and in the real-distance passes alike, and a new
// selection on the same result does not take it for a calculated one.
TEST(LiangJMSideBars, DetailingBarsStayDetailingOnEveryCandidate) {
  struct Case {
    int real;
    float h, T;
    int constructional;
  } const cases[] = {
      {1, 740, 0, 1}, {0, 740, 0, 1}, {0, 840, 0, 1}, {1, 840, 0, 1}, {0, 740, 10, 0},
  };
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(edition) + " h " + std::to_string(c.h) + (c.real ? " real" : "") +
                   " T " + std::to_string(c.T));
      Section s;
      s.d.m_fH = c.h, s.d.m_bRealAs = c.real, s.d.m_fT = c.T;
      ASSERT_EQ(s.calc.JiSuan(), 1);
      EXPECT_EQ(s.res.m_bAsnGouZao, c.constructional);
      ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
      for (int i = 0; i < s.res.m_arrFangAn.GetSize(); ++i) {
        const CYaoJin& y = s.res.m_arrFangAn[i].m_YaoJin;
        ASSERT_GT(y.m_nNum, 0) << i;
        if (c.constructional) {
          EXPECT_EQ(y.m_nJiBie, 1) << i;
        }
        EXPECT_GE(2 * y.m_nNum * 3.1415927f * y.m_nYaoD * y.m_nYaoD / 4, s.res.m_fAsn - 0.01f) << i;
      }
      // 0.1 % of b hw a face (GB 50010 9.2.13), hw from the design's a_s.
      if (c.constructional) {
        EXPECT_NEAR(s.res.m_fAsn, 2 * 0.001f * 250 * (c.h - s.res.m_fasXia), 0.5f);
      }
      // Bars chosen again for the same areas: a torsion demand stays a
      // demand, a detailing area a detailing one.
      const float stored = s.res.m_fAsn;
      ASSERT_EQ(s.calc.JiSuan_XuanJin(), 1);
      EXPECT_EQ(s.res.m_bAsnGouZao, c.constructional);
      EXPECT_NEAR(s.res.m_fAsn, stored, 0.5f);
      const CYaoJin& y = s.res.m_XuanJin.m_YaoJin;
      EXPECT_GE(2 * y.m_nNum * 3.1415927f * y.m_nYaoD * y.m_nYaoD / 4, stored - 0.01f);
      if (c.constructional) {
        EXPECT_EQ(y.m_nJiBie, 1);
      }
    }
  }
}

// ------------------------------------------------------------ slab strip shear

// GB 50010 (6.3.3): V_c = 0.7 beta_h f_t b h0, beta_h = (800/h0)^(1/4) with
// h0 between 800 and 2000.
TEST(LiangJMSlab, ShearCarriedByTheConcrete) {
  struct Case {
    int concrete;
    float h0, V, Vc;
    int insufficient;
  };
  const Case cases[] = {
      {30, 90, 50, 90.09f, 0}, {30, 970, 50, 925.31f, 0}, {25, 90, 50, 80.01f, 0}, {25, 90, 81, 80.01f, 1}};
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (const Case& c : cases) {
      Section s;
      s.d.m_nGouJian = 1, s.d.m_nHNT = c.concrete, s.d.m_fB = 1000;
      s.d.m_fAsXia = s.d.m_fAsShang = 20, s.d.m_fCXia = s.d.m_fCShang = 15;
      s.d.m_fH = c.h0 + 20, s.d.m_fM = 5, s.d.m_fV = c.V;
      ASSERT_EQ(s.calc.JiSuan_MianJi(), 1);
      EXPECT_NEAR(s.res.m_fVc, c.Vc, 0.01f) << edition << " " << c.h0;
      EXPECT_EQ(s.res.m_vsJianNiu.GetValue("JianNiu.bChaoJM"), c.insufficient ? "1" : "0");
    }
  }
}

// ------------------------------------------------------------ both moments

TEST(LiangJMAreas, SecondMomentIsEnvelopedFaceByFace) {
  Edition ed(2010);
  Section s;
  s.d.m_bDanWanJu = 0;
  s.d.m_fM = 60;
  s.d.m_fM2 = -90;
  ASSERT_EQ(s.calc.JiSuan_MianJi(), 1);
  Section only;
  only.d.m_fM = -90;
  ASSERT_EQ(only.calc.JiSuan_MianJi(), 1);
  EXPECT_NEAR(s.res.m_fAsXiaZong, 376.9f, 0.6f);
  EXPECT_FLOAT_EQ(s.res.m_fAsShangZong, only.res.m_fAsShangZong);
  EXPECT_EQ(s.res.m_bXiaM1, 1);
  EXPECT_EQ(s.res.m_bShangM1, 0);
  EXPECT_FALSE(s.res.m_vsWan2.IsEmpty());
}

// ------------------------------------------------------------ bars of the section

// Every beam shape gets its bars under 2002 and 2010: the tension edge holds at
// least the required area, and the stirrups carry the required Asv.
TEST(LiangJMSelection, EveryBeamShapeGetsBars) {
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (int shape = 0; shape <= 4; ++shape) {
      Section s;
      s.d.m_nJieMian = shape;
      s.d.m_fM = shape % 2 ? 120 : -120;
      s.d.m_fV = 150;
      ASSERT_EQ(s.calc.JiSuan(), 1) << edition << " " << shape;
      const CLiangXuanJinRes& xj = s.res.m_XuanJin;
      const bool sagging = s.d.m_fM > 0;
      const CZongJinOneEdge& t = sagging ? xj.m_ZongJinXia : xj.m_ZongJinShang;
      EXPECT_GE(t.m_fAs, sagging ? s.res.m_fAsXiaZong : s.res.m_fAsShangZong) << edition << " " << shape;
      EXPECT_FALSE(xj.m_ZongJinXia.m_szPJ.IsEmpty());
      EXPECT_FALSE(xj.m_ZongJinShang.m_szPJ.IsEmpty());
      EXPECT_FALSE(xj.m_GuJin.m_szPJ.IsEmpty());
      EXPECT_GE(xj.m_GuJin.m_fAsv_s + 0.01f, s.res.m_fAsvZong) << edition << " " << shape;
      EXPECT_GE(t.m_Pai[0].m_nNum, xj.m_GuJin.m_nZhiShu);
      if (shape != 0) {
        EXPECT_FALSE(xj.m_YiYuanJinInput.m_szGJ.IsEmpty()) << edition << " " << shape;
      }
      EXPECT_EQ(s.res.m_nXuanJinState, 1);
    }
  }
}

// The default section (376.9 mm2 at the bottom) takes 2 x 18 mm, the first
// of its ranked schemes.
TEST(LiangJMSelection, DefaultSectionTakesTwoBarsOfEighteen) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  EXPECT_NEAR(s.res.m_XuanJin.m_ZongJinXia.m_fAs, 2 * 3.1415927f * 81, 0.1f);
  EXPECT_EQ(s.res.m_XuanJin.m_ZongJinXia.m_nPaiShu, 1);
  EXPECT_FLOAT_EQ(s.d.m_fAsXia, 35);  // one row: cover + 10
  EXPECT_EQ(s.res.m_nXiaD, 20);
}

TEST(LiangJMSelection, CompressionEdgeShareOfTheTensionBars) {
  struct Case {
    int gouJian, kangZhen;
    bool sagging;
    float required, tension, expected;
  };
  const Case cases[] = {
      {2, 0, true, 200, 1256, 314},   {0, 0, true, 200, 1256, 200},     {0, 1, true, 200, 1256, 200},
      {0, 1, false, 300, 1900, 950},  {0, 2, false, 300, 1900, 633.33f}, {0, 3, false, 300, 1900, 633.33f},
      {2, 4, false, 300, 1900, 475},  {0, 4, false, 300, 1900, 300},
  };
  for (const Case& c : cases) {
    Section s;
    s.d.m_nGouJian = c.gouJian, s.d.m_nKangZhen = c.kangZhen;
    EXPECT_NEAR(s.calc.CompressionArea(c.required, c.tension, c.sagging), c.expected, 0.01f)
        << c.gouJian << " " << c.kangZhen << " " << c.sagging;
  }
}

// A column's rectangular section with four legs puts its compression bars
// at the legs; under hogging with seismic grade 1 they still carry half of
// the tension bars, as every other section's compression edge does.
TEST(LiangJMSelection, LegMatchedCompressionBarsTakeTheSeismicShare) {
  Edition ed(2010);
  Section s;
  s.d.m_bFromZhu = 1;
  s.d.m_nKangZhen = 1;
  s.d.m_fB = 400, s.d.m_fH = 700;
  s.d.m_fM = -400;
  s.d.m_fV = 100;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
  // The first choice pairs the two best schemes.
  const CLiangXuanJinRes& xj = s.res.m_XuanJin;
  EXPECT_GE(xj.m_ZongJinXia.m_fAs + 0.01f, xj.m_ZongJinShang.m_fAs / 2);
  EXPECT_EQ(xj.m_GuJin.m_nZhiShu, 4);
}

// The bar selection alone, on areas set by hand: one diameter of 25 mm on
// both edges, 1400 mm2 at the bottom, the default 250 x h rectangle.
struct SelectionOnly : Section {
  explicit SelectionOnly(float h) {
    d.m_fH = h;
    d.m_nZJMinD = d.m_nZJMaxD = d.m_nZJPreD = 25;
    calc.SetZJList();
    calc.SetGJList();
    res.m_fAsXiaZong = 1400;
    res.m_fAsShangZong = 100;
    res.m_fAsvZong = 300;
  }
};

// The web the side bars fill is the candidate's own: under the real-distance
// flag its distances come from its bars (25 mm: 25 + 12.5), else from the
// rule of thumb (25 + 10). At h 486 the web is 448.5 mm, too low for
// detailing side bars, by the bars and 451 mm by the rule.
TEST(LiangJMSelection, CandidateDistancesFollowTheRealDistanceFlag) {
  for (int real : {0, 1}) {
    SCOPED_TRACE(real);
    SelectionOnly s(486);
    s.d.m_bRealAs = real;
    ASSERT_EQ(s.calc.XuanZongJin(s.res), 1);
    ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
    for (int i = 0; i < s.res.m_arrFangAn.GetSize(); ++i) {
      const CLiangXuanJinRes& c = s.res.m_arrFangAn[i];
      ASSERT_EQ(c.m_ZongJinXia.m_nPaiShu, 1) << i;
      EXPECT_FLOAT_EQ(c.m_ZongJinXia.m_fas, real ? 37.5f : 35.0f) << i;
      EXPECT_EQ(c.m_YaoJin.m_nNum > 0, real == 0) << i;
    }
  }
}

// A from-column flag that is neither a beam's (0) nor a column's (1) puts no
// bars on either edge: nothing is selected and no edge reports a failure.
TEST(LiangJMSelection, UnknownFromColumnFlagSelectsNothing) {
  SelectionOnly s(600);
  ASSERT_EQ(s.calc.XuanZongJin(s.res), 1);
  s.d.m_bFromZhu = 2;
  ClearMessageLog();
  EXPECT_EQ(s.calc.XuanZongJin(s.res), 0);
  EXPECT_FALSE(LogHas("下部受拉钢筋未选出！"));
  EXPECT_FALSE(LogHas("上部受压钢筋未选出！"));
  EXPECT_GT(s.res.m_arrFangAn.GetSize(), 0);  // the list was left as it was
}

TEST(LiangJMSelection, StirrupLegsNeedAsManyBarsInRowOne) {
  Section s;
  CLiangXuanJinRes xj;
  xj.m_GuJin.m_nZhiShu = 4;
  xj.m_ZongJinXia.m_Pai[0].m_nNum = 4;
  xj.m_ZongJinShang.m_Pai[0].m_nNum = 2;
  EXPECT_EQ(s.calc.TestLeague(xj, 0), 0);
  EXPECT_EQ(s.calc.TestLeague(xj, 1), 1);
  EXPECT_EQ(xj.m_GuJin.m_nZhiShu, 2);  // the default legs of a 250 mm web
  xj.m_GuJin.m_nZhiShu = 4;
  s.d.m_bCheckPeiJin = 0;
  EXPECT_EQ(s.calc.TestLeague(xj, 0), 1);
}

// The legs a corrected selection gets: a web too narrow for two legs with a
// single bar at each face takes one.
TEST(LiangJMSelection, DefaultStirrupLegs) {
  struct Case {
    float b;
    int bottomRow1, topRow1, legs;
  };
  const Case cases[] = {{90, 1, 1, 1}, {90, 1, 2, 2}, {99.9f, 2, 1, 2}, {100, 1, 1, 2},
                        {299.9f, 1, 1, 2}, {300, 1, 1, 4}, {300, 4, 4, 4}};
  for (const Case& c : cases) {
    Section s;
    s.d.m_fB = c.b;
    CLiangXuanJinRes xj;
    xj.m_ZongJinXia.m_Pai[0].m_nNum = c.bottomRow1;
    xj.m_ZongJinShang.m_Pai[0].m_nNum = c.topRow1;
    xj.m_GuJin.m_nZhiShu = 3;
    EXPECT_EQ(s.calc.SetGuJinZhi(xj), 1);
    EXPECT_EQ(xj.m_GuJin.m_nZhiShu, c.legs) << c.b << " " << c.bottomRow1 << " " << c.topRow1;
  }
  // One leg over two bars in the top row is corrected to the default.
  Section s;
  s.d.m_fB = 90;
  CLiangXuanJinRes xj;
  xj.m_GuJin.m_nZhiShu = 1;
  xj.m_ZongJinXia.m_Pai[0].m_nNum = 1;
  xj.m_ZongJinShang.m_Pai[0].m_nNum = 2;
  EXPECT_EQ(s.calc.TestLeague(xj, 1), 1);
  EXPECT_EQ(xj.m_GuJin.m_nZhiShu, 2);
}

// The inner legs of a beam's four-leg stirrups stand at widths drawn at the
// input's own drawing scale: at 1:40 the bar dots and pen offsets are those
// of that scale, not of 1:20.
TEST(LiangJMSelection, InnerLegWidthsFollowTheDrawingScale) {
  for (float scale : {20.0f, 40.0f}) {
    Section s;
    s.d.m_fB = 400;
    s.d.m_fDrawScale = scale;
    CLiangXuanJinRes xj;
    xj.m_GuJin.m_nZhiShu = 4;
    xj.m_ZongJinXia.m_szPaiPJ[0] = CGangJin(0, 6, 2, 20).ToString(0);
    xj.m_ZongJinXia.m_Pai[0].m_nNum = 6;
    ASSERT_EQ(s.calc.SetGuJinWei(xj, 1), 1);
    float a, v, c, unused;
    GetDrawGangJin(a, v, c, unused, scale);
    const float u = 400 - 2 * c + v;
    EXPECT_EQ(xj.m_GuJin.m_nNeiZhi1, 3);
    EXPECT_EQ(xj.m_GuJin.m_nNeiZhi2, 2);
    EXPECT_FLOAT_EQ(xj.m_GuJin.m_fDuanKuan[0], u / 3) << scale;
    EXPECT_FLOAT_EQ(xj.m_GuJin.m_fDuanKuan[1], u / 3 - a - v) << scale;
    EXPECT_FLOAT_EQ(xj.m_GuJin.m_fDuanKuan[2], u / 3) << scale;
  }
}

// The wide mode looks at the web and both flange widths, whatever the shape:
// a rectangle keeping a 700 mm flange width from an earlier T is wide too.
TEST(LiangJMSelection, WideModeByWebAndFlangeWidths) {
  struct Case {
    int shape;
    float b, bfXia, bfShang;
    int zjMin, zjMax, wide;
  };
  const Case cases[] = {
      {2, 250, 700, 500, 12, 50, 1}, {3, 250, 700, 500, 12, 50, 1}, {0, 250, 700, 700, 12, 50, 1},
      {2, 250, 400, 600, 12, 50, 1}, {0, 600, 400, 500, 12, 50, 1}, {0, 250, 400, 500, 20, 20, 1},
      {1, 250, 599.999f, 599.999f, 12, 50, 0}, {0, 599.999f, 400, 500, 12, 50, 0},
  };
  for (const Case& c : cases) {
    Section s;
    s.d.m_nJieMian = c.shape, s.d.m_fB = c.b, s.d.m_fBfXia = c.bfXia, s.d.m_fBfShang = c.bfShang;
    s.d.m_nZJMinD = c.zjMin, s.d.m_nZJMaxD = c.zjMax;
    EXPECT_EQ(s.calc.IsWide(), c.wide) << c.shape << " " << c.b;
  }
}

// 2008 hydraulic code: K by the structure class, without and with seismic
// action; plain-concrete values when no bars are needed.
TEST(LiangJMSafetyFactor, HydraulicStructureClasses) {
  struct Case {
    int cls, diZhen;
    bool reinforced;
    float K;
  };
  const Case cases[] = {{1, 0, true, 1.35f}, {1, 1, true, 1.15f}, {2, 0, true, 1.20f}, {3, 1, true, 1.00f},
                        {4, 0, true, 1.15f}, {5, 1, true, 1.00f}, {1, 0, false, 2.2f}, {1, 1, false, 1.9f},
                        {3, 0, false, 2.0f}, {2, 1, false, 1.7f}, {4, 0, false, 1.9f}, {5, 1, false, 1.6f},
                        {6, 0, true, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CLiangJMJiSuan::SafetyFactorK(c.cls, c.diZhen, c.reinforced), c.K) << c.cls << " " << c.diZhen;
}

// A hogging section needs bars at the top, not at the bottom: it is
// reinforced and takes the reinforced K.
TEST(LiangJMSafetyFactor, TheTensionFaceDecides) {
  Edition ed(2008);
  Section s;
  s.d.m_fM = -80;
  s.d.m_nJianZhuWuJiBie = 3;
  s.res.m_fAsXiaZong = 0;
  s.res.m_fAsShangZong = 600;
  EXPECT_FLOAT_EQ(s.calc.GetK2008(), 1.2f);
  s.d.m_fM = 80;
  s.res.m_fAsXiaZong = 600;
  EXPECT_FLOAT_EQ(s.calc.GetK2008(), 1.2f);
  s.res.m_fAsXiaZong = 0;
  EXPECT_FLOAT_EQ(s.calc.GetK2008(), 2.0f);
}

// The member kind handed to the design: a kind the program does not know
// is designed as a frame beam.
TEST(LiangJMAreas, BeamKindForTheDesign) {
  const struct {
    int gouJian;
    BEAM_TYPE type;
  } cases[] = {{0, BEAM_ORDINARY}, {1, BEAM_SLAB},  {2, BEAM_FRAME}, {3, BEAM_ORDINARY},
               {4, BEAM_ORDINARY}, {5, BEAM_FRAME}, {-1, BEAM_FRAME}};
  for (const auto& c : cases) EXPECT_EQ(BeamTypeOf(c.gouJian), c.type) << c.gouJian;
}

// ------------------------------------------------------------ slab strip bars

TEST(LiangJMSlabBars, BarsAtASpacingOnTheTensionFace) {
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (float M : {12.0f, -12.0f}) {
      Section s;
      s.d.m_nGouJian = 1, s.d.m_fB = 1000, s.d.m_fH = 120, s.d.m_fM = M, s.d.m_fMk = M * 0.7f;
      s.d.m_fCXia = s.d.m_fCShang = 15;
      s.d.m_nZJMinD = 10, s.d.m_nZJPreD = 10, s.d.m_nZJMaxD = 16;
      s.d.m_nGJMinS = 70, s.d.m_nGJMaxS = 300;
      ASSERT_EQ(s.calc.JiSuan(), 1) << edition << " " << M;
      const CLiangXuanJinRes& xj = s.res.m_XuanJin;
      const CZongJinOneEdge& t = M > 0 ? xj.m_ZongJinXia : xj.m_ZongJinShang;
      const float required = M > 0 ? s.res.m_fAsXiaZong : s.res.m_fAsShangZong;
      EXPECT_GE(t.m_fAs, required) << edition << " " << M;
      EXPECT_FALSE(t.m_szPJ.IsEmpty());
      EXPECT_TRUE((M > 0 ? xj.m_ZongJinShang : xj.m_ZongJinXia).m_szPaiPJ[0].IsEmpty());
      ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
      ASSERT_LE(s.res.m_arrFangAn.GetSize(), 10);
      for (int i = 0; i < s.res.m_arrFangAn.GetSize(); ++i) {
        const CZongJinOneEdge& e = M > 0 ? s.res.m_arrFangAn[i].m_ZongJinXia : s.res.m_arrFangAn[i].m_ZongJinShang;
        // A 120 mm slab allows bars at 200 mm at most; a_s is half a bar inside the cover.
        EXPECT_GE(e.m_fAs, required) << i;
        CGangJin g;
        ASSERT_EQ(g.FromString(e.m_szPJ.GetString()), 1) << e.m_szPJ.GetString();
        EXPECT_LE(g.m_nSpacing, 200) << i;
        EXPECT_FLOAT_EQ(e.m_fas, static_cast<float>(g.m_nDiameter1 / 2) + 15) << i;
        // Every scheme offered carries its ratio to the whole 1000 x 120 strip.
        const double perMetre = 3.14159265 * g.m_nDiameter1 * g.m_nDiameter1 / 4 * 1000 / g.m_nSpacing;
        EXPECT_NEAR(e.m_fPeiJinLv, perMetre / 1000 / 120, 1e-6) << i;
      }
    }
  }
}

// The chosen slab scheme knows its input, as a beam's does, so that its
// derived values can be recomputed from it at once.
TEST(LiangJMSlabBars, ChosenSchemeIsLinkedToItsInput) {
  Edition ed(2010);
  Section s;
  s.d.m_nGouJian = 1, s.d.m_fB = 1000, s.d.m_fH = 120, s.d.m_fM = 12;
  s.d.m_fCXia = s.d.m_fCShang = 15;
  s.d.m_nZJMinD = 10, s.d.m_nZJPreD = 10, s.d.m_nZJMaxD = 16;
  s.d.m_nGJMinS = 70, s.d.m_nGJMaxS = 300;
  s.res.m_fAsXiaZong = 400;
  s.res.m_XuanJin.m_pData = nullptr;
  ASSERT_EQ(s.calc.BoardJMFangAn(s.res), 1);
  EXPECT_EQ(s.res.m_XuanJin.m_pData, &s.d);
}

// A strip's candidate is one bar spacing on its tension face: the schemes
// count no rows, so the assumed-distance passes take them all at once.
TEST(LiangJMSlabBars, CandidatesCountNoRows) {
  Edition ed(2010);
  for (float M : {12.0f, -12.0f}) {
    Section s;
    s.d.m_nGouJian = 1, s.d.m_fB = 1000, s.d.m_fH = 120, s.d.m_fM = M;
    s.d.m_fCXia = s.d.m_fCShang = 15;
    s.d.m_nZJMinD = 10, s.d.m_nZJPreD = 10, s.d.m_nZJMaxD = 16;
    s.d.m_nGJMinS = 70, s.d.m_nGJMaxS = 300;
    (M > 0 ? s.res.m_fAsXiaZong : s.res.m_fAsShangZong) = 400;
    ASSERT_EQ(s.calc.BoardJMFangAn(s.res), 1) << M;
    ASSERT_GT(s.res.m_arrFangAn.GetSize(), 1);
    for (int i = 0; i < s.res.m_arrFangAn.GetSize(); ++i) {
      const CLiangXuanJinRes& c = s.res.m_arrFangAn[i];
      EXPECT_EQ(c.m_ZongJinXia.m_nPaiShu + c.m_ZongJinShang.m_nPaiShu, 0) << M << " " << i;
      EXPECT_FALSE((M > 0 ? c.m_ZongJinXia : c.m_ZongJinShang).m_szPaiPJ[0].IsEmpty());
    }
  }
}

// The strip's shear check is the book's first numbered item after its
// bending: it takes number 1 and leaves the shared counter at 2.
TEST(LiangJMSlabBars, ShearCheckNumbersItsBookItem) {
  Edition ed(2010);
  Section s;
  s.d.m_nGouJian = 1, s.d.m_fB = 1000, s.d.m_fH = 120, s.d.m_fM = 12, s.d.m_fV = 20;
  s.d.m_fCXia = s.d.m_fCShang = 15;
  s.d.m_nZJMinD = 10, s.d.m_nZJPreD = 10, s.d.m_nZJMaxD = 16;
  s.d.m_nGJMinS = 70, s.d.m_nGJMaxS = 300;
  s.d.m_bLieFeng = 0;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  EXPECT_EQ(g_nJssItem, 2);
  bool found = false;
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i)
    found |= G_vsNewJss.GetEntry(i).GetValue("JIAN") == "　(1)截面验算，按混凝土规范公式(6.3.3)";
  EXPECT_TRUE(found);
}

// Each pass designs again; the book carries the shear check of the last
// design once, not one copy per pass.
TEST(LiangJMSlabBars, BookTellsTheShearCheckOnceAfterManyPasses) {
  Edition ed(2010);
  for (int real : {0, 1}) {
    SCOPED_TRACE(real);
    Section s;
    s.d.m_nGouJian = 1, s.d.m_fB = 1000, s.d.m_fH = 120, s.d.m_fM = 12, s.d.m_fV = 20;
    s.d.m_fCXia = s.d.m_fCShang = 15;
    s.d.m_bLieFeng = 0;
    s.d.m_bRealAs = real;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    int copies = 0;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i)
      copies += G_vsNewJss.GetEntry(i).GetValue("JIAN") == "　(1)截面验算，按混凝土规范公式(6.3.3)";
    EXPECT_EQ(copies, 1);
  }
}

// A slab strip goes through the same loop as a beam: by the assumed distance
// its schemes are all taken in the first pass, as many as are kept; by the
// real one the areas end designed for the centroid of the bars chosen.
TEST(LiangJMSlabBars, DistancesOfBothModes) {
  for (int real : {0, 1}) {
    for (float M : {20.0f, -20.0f}) {
      SCOPED_TRACE(testing::Message() << "real " << real << " M " << M);
      Section s;
      s.d.m_nGouJian = 1, s.d.m_fB = 1000, s.d.m_fH = 120, s.d.m_fM = M, s.d.m_fMk = M * 0.7f;
      s.d.m_fCXia = s.d.m_fCShang = 15;
      s.d.m_nZJMinD = 12, s.d.m_nZJPreD = 12, s.d.m_nZJMaxD = 16;
      s.d.m_nGJMinS = 70, s.d.m_nGJMaxS = 300;
      s.d.m_bRealAs = real;
      ASSERT_EQ(s.calc.JiSuan(), 1);
      ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
      EXPECT_LE(s.res.m_arrFangAn.GetSize(), s.calc.m_nMaxFangAn);
      const bool sagging = M > 0;
      const CZongJinOneEdge& t = sagging ? s.res.m_XuanJin.m_ZongJinXia : s.res.m_XuanJin.m_ZongJinShang;
      const float designed = sagging ? s.res.m_fasXia : s.res.m_fasShang;
      CGangJin g;
      ASSERT_EQ(g.FromString(t.m_szPaiPJ[0].GetString()), 1);
      // Bars of 12 mm at least: half a bar inside the 15 mm cover is 21 mm or more.
      EXPECT_FLOAT_EQ(designed, real ? static_cast<float>(g.m_nDiameter1 / 2) + 15 : 20.0f);
    }
  }
}

// ------------------------------------------------------------ constructional checks

// Every shape and the slab strip, designed through the driver, meet the
// constructional rules with the bars they got.
TEST(LiangJMCheckGouZao, DesignedBarsMeetTheRules) {
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (int shape = 0; shape <= 5; ++shape) {
      Section s;
      if (shape == 5) {
        s.d.m_nGouJian = 1, s.d.m_fB = 1000, s.d.m_fH = 120, s.d.m_fM = 12, s.d.m_fMk = 8;
        s.d.m_fCXia = s.d.m_fCShang = 15;
        s.d.m_nZJMinD = 10, s.d.m_nZJPreD = 10;
      } else {
        s.d.m_nJieMian = shape;
        s.d.m_fH = shape % 2 ? 600 : 500;
        s.d.m_fM = shape % 2 ? 150 : -110;
        s.d.m_fV = 120;
        s.d.m_fT = shape == 2 ? 4 : 0;
      }
      ASSERT_EQ(s.calc.JiSuan(), 1) << edition << " " << shape;
      CString notices;
      EXPECT_EQ(s.calc.CheckGouZao(&notices), 1) << edition << " " << shape << ": " << notices.GetString();
      EXPECT_TRUE(notices.IsEmpty()) << notices.GetString();
    }
  }
}

TEST(LiangJMCheckGouZao, BrokenRulesAreReported) {
  Edition ed(2010);
  struct Case {
    const char* what;
    void (*edit)(CLiangJMData&, CLiangXuanJinRes&);
    const char* notice;
  };
  const Case cases[] = {
      {"stirrup below 8 mm in an 801 mm beam",
       [](CLiangJMData& d, CLiangXuanJinRes& x) {
         d.m_fH = 801;
         x.m_GuJin.m_szPJ = CGangJin(2, 1, 1, 6).ToString(0);
         CGangJin g(2, 1, 1, 6);
         g.m_nSpacing = 150;
         x.m_GuJin.m_szPJ = g.ToString(0);
       },
       "箍筋直径小于构造要求最小直径8"},
      {"one bar in row 1", [](CLiangJMData&, CLiangXuanJinRes& x) { x.m_ZongJinShang.m_Pai[0].m_nNum = 1; },
       "梁宽b>=100,纵筋根数小于构造要求根数2根"},
      {"bottom ratio above 2.5%", [](CLiangJMData&, CLiangXuanJinRes& x) { x.m_ZongJinXia.m_fPeiJinLv = 0.0251f; },
       "下部纵筋配筋率 > 2.5%"},
      {"a web of 450 without side bars",
       [](CLiangJMData& d, CLiangXuanJinRes& x) {
         d.m_fH = 485;
         x.m_YaoJin.m_szPJ.Empty();
       },
       "hw=450,无腰筋,按规范hw>=450需配腰筋"},
  };
  for (const Case& c : cases) {
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    c.edit(s.d, s.res.m_XuanJin);
    ClearMessageLog();
    CString notices;
    EXPECT_EQ(s.calc.CheckGouZao(&notices), 0) << c.what;
    EXPECT_TRUE(LogHas(c.notice)) << c.what << ": " << notices.GetString();
  }
  // An unreadable bar text stops the check at once.
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.res.m_XuanJin.m_ZongJinShang.m_szPaiPJ[0] = "??";
  ClearMessageLog();
  CString notices;
  EXPECT_EQ(s.calc.CheckGouZao(&notices), 0);
  EXPECT_STREQ(notices.GetString(), "钢筋格式错误!");
  // So do stirrups at no spacing: a text error, never a division by zero.
  Section z;
  ASSERT_EQ(z.calc.JiSuan(), 1);
  CGangJin g(2, 1, 1, 8);
  g.m_nSpacing = 0;
  z.res.m_XuanJin.m_GuJin.m_szPJ = g.ToString(0);
  notices.Empty();
  EXPECT_EQ(z.calc.CheckGouZao(&notices), 0);
  EXPECT_STREQ(notices.GetString(), "钢筋格式错误!");
  // And an unreadable flange stirrup text of either flange, before any later rule.
  for (int shape : {2, 3}) {
    Section f;
    f.d.m_nJieMian = shape, f.d.m_fH = 600, f.d.m_fM = 150, f.d.m_fV = 120;
    ASSERT_EQ(f.calc.JiSuan(), 1) << shape;
    (shape == 2 ? f.res.m_XuanJin.m_YiYuanJinShang : f.res.m_XuanJin.m_YiYuanJinXia).m_szGJ = "d8@";
    CGangJin wide(2, 1, 1, 8);  // web stirrups too far apart: a later rule would speak
    wide.m_nSpacing = 900;
    f.res.m_XuanJin.m_GuJin.m_szPJ = wide.ToString(0);
    notices.Empty();
    EXPECT_EQ(f.calc.CheckGouZao(&notices), 0) << shape;
    EXPECT_STREQ(notices.GetString(), "钢筋格式错误!") << shape;
  }
}

// The 2.5 % limits read the ratio the bars carry, which counts a tension
// flange: 3000 mm2 in an L beam of 200 x 500 with a 600 x 100 bottom flange
// is 2.14 % of its 140000 mm2, though 3.0 % of the web's b*h.
TEST(LiangJMCheckGouZao, RatioLimitsReadTheBarsOwnRatio) {
  Edition ed(2010);
  Section s;
  s.d.m_nJieMian = 3;
  s.d.m_fB = 200, s.d.m_fH = 500;
  s.d.m_fBfXia = 600, s.d.m_fHfXia = 100;
  s.d.m_fM = 150;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  CLiangXuanJinRes& x = s.res.m_XuanJin;
  x.m_ZongJinXia.m_fAs = 3000;
  x.m_ZongJinXia.m_fPeiJinLv = 3000.0f / 140000;
  ClearMessageLog();
  CString notices;
  s.calc.CheckGouZao(&notices);
  EXPECT_FALSE(LogHas("下部纵筋配筋率 > 2.5%")) << notices.GetString();
  // A slab strip's limit reads its stored ratio the same way.
  Section slab;
  slab.d.m_nGouJian = 1, slab.d.m_fB = 1000, slab.d.m_fH = 120, slab.d.m_fM = 12;
  slab.d.m_fCXia = slab.d.m_fCShang = 15;
  ASSERT_EQ(slab.calc.JiSuan(), 1);
  slab.res.m_XuanJin.m_ZongJinXia.m_fPeiJinLv = 0.026f;
  ClearMessageLog();
  EXPECT_EQ(slab.calc.CheckGouZao(), 0);
  EXPECT_TRUE(LogHas("下部纵筋配筋率 > 2.5%"));
}

// The web of the side-bar rules is that of the bars checked: their own
// distance from the face, not the one the last design pass assumed.
TEST(LiangJMCheckGouZao, WebOfTheCheckedBars) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  CLiangXuanJinRes& x = s.res.m_XuanJin;
  x.m_YaoJin.m_szPJ.Empty();
  x.m_pData = nullptr;
  const float as = x.m_ZongJinXia.m_fas;
  s.d.m_fH = as + 460;
  // The design's distance would leave a web of 440 and no rule to break.
  s.d.m_fAsXia = as + 20;
  ClearMessageLog();
  CString notices;
  EXPECT_EQ(s.calc.CheckGouZao(&notices), 0);
  EXPECT_TRUE(LogHas("hw=460,无腰筋,按规范hw>=450需配腰筋")) << notices.GetString();
  EXPECT_EQ(x.m_pData, &s.d);
}

// The torsion limit on hw/b reads the same web: a section the chosen bars
// leave over six widths high is told so.
TEST(LiangJMResetPeiJinMsg, TorsionWebOfTheChosenBars) {
  Edition ed(2010);
  Section s;
  s.d.m_fT = 5;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  CLiangXuanJinRes& x = s.res.m_XuanJin;
  const float as = x.m_ZongJinXia.m_fas;
  s.d.m_fH = as + 6 * s.d.m_fB + 10;
  s.d.m_fAsXia = as + 20;
  s.res.m_vsJianNiu.SetVar("JianNiu.RTF.JieMian", "", "%s", "V<0.25fcbh0");
  ASSERT_EQ(s.calc.ResetPeiJinMsg(), 1);
  EXPECT_STREQ(s.res.m_vsJianNiu.GetValue("JianNiu.RTF.JieMian").GetString(),
               "\x01" "06hw/b > 6 抗扭截面超出规范要求!~ V<0.25fcbh0。");
}

// ------------------------------------------------------------ crack width

// d_eq = sum(n d^2) / sum(n nu d). GB 50010 (2002, 2010) takes nu = 0.7 for
// plain bars and 1.0 for ribbed ones into the diameter; 1989 and 1996 scale
// the width by the bond instead, so their diameter carries none.
TEST(LiangJMCrack, EquivalentDiameter) {
  struct Case {
    int edition, grade;
    CString row1, row2;
    float deq;
  } cases[] = {
      {2010, 3, "", "", 0},
      {2010, 3, CGangJin(0, 2, 3, 20).ToString(0) + "+" + CGangJin(0, 2, 3, 16).ToString(0), "", 1312.0f / 72},
      {2010, 1, CGangJin(0, 3, 1, 20).ToString(0), "", 20 / 0.7f},
      {2002, 1, CGangJin(0, 2, 1, 20).ToString(0), CGangJin(0, 2, 1, 16).ToString(0), 1312.0f / (0.7f * 72)},
      {2002, 3, CGangJin(0, 2, 3, 20).ToString(0), CGangJin(0, 3, 3, 20).ToString(0), 20},
      {2008, 1, CGangJin(0, 3, 1, 20).ToString(0), "", 20 / 0.7f},
      {89, 3, CGangJin(0, 2, 3, 20).ToString(0) + "+" + CGangJin(0, 2, 3, 16).ToString(0), "", 1312.0f / 72},
      {96, 1, CGangJin(0, 3, 1, 20).ToString(0), "", 20},
  };
  for (const Case& c : cases) {
    Edition ed(c.edition);
    CZongJinOneEdge e;
    e.m_szPaiPJ[0] = c.row1;
    e.m_szPaiPJ[1] = c.row2;
    e.m_nPaiShu = c.row1.IsEmpty() ? 0 : c.row2.IsEmpty() ? 1 : 2;
    EXPECT_NEAR(CLiangJMJiSuan::GetDengXiaD(e, c.grade), c.deq, 0.01f) << c.edition << " " << c.row1.GetString();
  }
}

// The selection answers for the edge it is asked about, each with the bond
// of its own bars.
TEST(LiangJMCrack, EquivalentDiameterOfAnEdgeOfTheSelection) {
  Edition ed(2010);
  CLiangJMData d;
  d.m_nZJJiBie = 1;
  CLiangXuanJinRes x;
  x.m_pData = &d;
  x.m_ZongJinXia.m_szPaiPJ[0] = CGangJin(0, 2, 3, 20).ToString(0) + "+" + CGangJin(0, 2, 3, 16).ToString(0);
  x.m_ZongJinXia.m_nPaiShu = 1;
  EXPECT_NEAR(x.GetDengXiaD(1), 1312.0f / 72, 0.01f);
  EXPECT_EQ(x.GetDengXiaD(0), 0) << "the top edge has no bars";
  x.m_ZongJinShang.m_szPaiPJ[0] = CGangJin(0, 3, 1, 20).ToString(0);
  x.m_ZongJinShang.m_nPaiShu = 1;
  EXPECT_NEAR(x.GetDengXiaD(0), 20 / 0.7f, 0.01f);
}

// The default section with 3 plain 20 mm bars under GB 50010-2010, by hand:
// sigma_sk = 42.86e6 / (0.87 x 465 x 942.48) = 112.41 N/mm2, rho_te = 942.48 /
// 62500 = 0.01508, psi = 1.1 - 0.65 x 1.78 / (0.01508 x 112.41) = 0.4175,
// d_eq = 20 / 0.7 = 28.57 mm, w = 1.9 psi sigma / Es (1.9 x 25 + 0.08 d_eq /
// rho_te) = 0.0845 mm with Es 2.1e5. The ribbed bars' width (d_eq 20) would
// be 0.0739 mm.
TEST(LiangJMCrack, PlainBarsUnderGB50010) {
  Edition ed(2010);
  Con_Prop con;
  Rein_Prop rein;
  ASSERT_TRUE(get_rc_property(25, &con));
  ASSERT_TRUE(get_rein_property(1, &rein));
  ASSERT_FLOAT_EQ(con.ftk, 1.78f);
  ASSERT_FLOAT_EQ(rein.Es, 2.1e5f);
  Section s;
  s.d.m_nZJJiBie = 1;
  CZongJinOneEdge& e = s.res.m_XuanJin.m_ZongJinXia;
  e.m_nPaiShu = 1;
  e.m_szPaiPJ[0] = CGangJin(0, 3, 1, 20).ToString(0);
  e.m_fAs = 3 * 3.1415927f * 100;
  e.m_fas = 35;
  ASSERT_EQ(s.calc.JiSuan_LieFeng(), 1);
  EXPECT_NEAR(s.res.m_fSigmaSk, 112.41f, 0.02f);
  EXPECT_NEAR(s.res.m_fWmax, 0.0845f, 0.0005f);
}

// Where the width is scaled by the bond (1989: plain 1.0, ribbed 0.7; 1996:
// plain 1.4, ribbed 1.0), plain and ribbed bars of one section at one stress
// differ only by nu / Es: 1.0 / 2.1e5 against 0.7 / 2.0e5 is 1.3605, and 1.4 /
// 2.1e5 against 1.0 / 2.0e5 is 1.3333.
TEST(LiangJMCrack, BondScalesTheWidthUnderTheOldEditions) {
  for (auto [edition, ratio] : {std::pair{89, 1.3605f}, std::pair{96, 1.3333f}}) {
    Edition ed(edition);
    float w[2] = {0, 0};
    for (int plain = 0; plain < 2; ++plain) {
      const int grade = plain ? 1 : 2;
      Rein_Prop rein;
      ASSERT_TRUE(get_rein_property(grade, &rein)) << edition;
      ASSERT_FLOAT_EQ(rein.Es, plain ? 2.1e5f : 2.0e5f) << edition;
      Section s;
      s.d.m_nZJJiBie = grade;
      s.d.m_fMk = 80;
      CZongJinOneEdge& e = s.res.m_XuanJin.m_ZongJinXia;
      e.m_nPaiShu = 1;
      e.m_szPaiPJ[0] = CGangJin(0, 3, grade, 20).ToString(0);
      e.m_fAs = 3 * 3.1415927f * 100;
      e.m_fas = 35;
      ASSERT_EQ(s.calc.JiSuan_LieFeng(), 1);
      w[plain] = s.res.m_fWmax;
    }
    ASSERT_GT(w[0], 0) << edition;
    EXPECT_NEAR(w[1] / w[0], ratio, 0.002f) << edition;
  }
}

// GB 50010: sigma_sk = Mk / (0.87 h0 As) = 42.86e6 / (0.87 x 465 x 942.5) = 112.4 N/mm2
// for the default section with 3 x 20 mm at a_s 35.
TEST(LiangJMCrack, BarStressOfTheDefaultSection) {
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    Section s;
    s.d.m_fAsXia = 35;
    CZongJinOneEdge& e = s.res.m_XuanJin.m_ZongJinXia;
    e.m_nPaiShu = 1;
    e.m_szPaiPJ[0] = CGangJin(0, 3, 3, 20).ToString(0);
    e.m_fAs = 3 * 3.1415927f * 100;
    e.m_fas = 35;
    ASSERT_EQ(s.calc.JiSuan_LieFeng(), 1);
    EXPECT_NEAR(s.res.m_fSigmaSk, 42.86e6f / (0.87f * 465 * e.m_fAs), 0.05f) << edition;
    EXPECT_GT(s.res.m_fWmax, 0) << edition;
    EXPECT_TRUE(s.res.m_vsWan.HasVar("Wan.RTF.LieFeng"));
    EXPECT_EQ(s.res.m_vsWan.GetValue("Wan.bChaoStress"), "0");
  }
}

// A doubly reinforced 250 x 500 beam whose first scheme fits in two rows
// and whose second needs three.
TEST(LiangJMSelection, SchemeNeedingMoreRowsSendsTheDesignRoundAgain) {
  liangjm_test::Section s;
  s.d.m_fM = 390;
  s.d.m_fMk = 273;
  s.d.m_bLieFeng = 0;
  s.d.m_bDanJin = 0;
  s.d.m_nZJMaxD = 22;
  const CLiangJMData input = s.d;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  ASSERT_EQ(s.res.m_arrFangAn.GetSize(), 3);

  // The areas and the chosen scheme are those of two rows (a_s = 25 + 35).
  EXPECT_EQ(s.res.m_arrFangAn[0].m_ZongJinXia.m_nPaiShu, 2);
  EXPECT_FLOAT_EQ(s.res.m_fasXia, 60);
  EXPECT_EQ(s.res.m_XuanJin.m_ZongJinXia.m_szPaiPJ[0], s.res.m_arrFangAn[0].m_ZongJinXia.m_szPaiPJ[0]);

  // The others come from the areas designed again for three rows
  // (a_s = 25 + 60), so each carries what its own rows need.
  liangjm_test::Section three(input);
  three.d.m_fAsXia = 85;
  ASSERT_NE(three.calc.JiSuan_MianJi(), 0);
  const float need = three.res.m_fAsXiaZong;
  // By hand: h0 = 415, the compression zone at its limit (xi_b = 0.518)
  // takes fc*b*xi_b*h0/fy and the rest of the moment goes to the
  // compression bars over h0 - a_s' = 380 mm (C25, bars of 360 N/mm2).
  const double h0 = 415, xb = 0.518, fc = 11.9, fy = 360;
  const double mLimit = xb * (1 - 0.5 * xb) * fc * 250 * h0 * h0;
  const double byHand = xb * fc * 250 * h0 / fy + (390e6 - mLimit) / (fy * 380);
  EXPECT_NEAR(need, byHand, 2.0);
  EXPECT_GT(need, s.res.m_fAsXiaZong);
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.res.m_arrFangAn[i].m_ZongJinXia.m_nPaiShu, 3);
    EXPECT_GE(s.res.m_arrFangAn[i].m_ZongJinXia.m_fAs + 0.5f, need);
  }
}

// Bars of an earlier run must not outlive a run whose selection failed: the
// book and the drawings would show them as the section's.
TEST(LiangJMSelection, FailedSelectionLeavesNoBars) {
  liangjm_test::Section f;
  f.d.m_bLieFeng = 0;
  ASSERT_EQ(f.calc.JiSuan(), 1);
  ASSERT_FALSE(f.res.m_XuanJin.m_ZongJinXia.m_szPJ.IsEmpty());
  // No bar of at most 12 mm gives 300 kNm in a 250 mm web.
  f.d.m_fM = 300;
  f.d.m_bDanJin = 0;
  f.d.m_nZJMaxD = 12;
  f.calc.JiSuan();
  EXPECT_TRUE(liangjm_test::LogHas("选筋失败"));
  EXPECT_NE(f.res.m_nXuanJinState, 1);
  EXPECT_EQ(f.res.m_arrFangAn.GetSize(), 0);
  for (const CZongJinOneEdge* e : {&f.res.m_XuanJin.m_ZongJinXia, &f.res.m_XuanJin.m_ZongJinShang}) {
    EXPECT_TRUE(e->m_szPJ.IsEmpty()) << e->m_szPJ.GetString();
    for (const CString& row : e->m_szPaiPJ) EXPECT_TRUE(row.IsEmpty()) << row.GetString();
  }
}


// A slab strip of a flanged shape under torsion has its torsion texts by
// face like a beam of that shape: the book reads the bottom/top names.
TEST(LiangJMResetPeiJinMsg, FlangedSlabStripTorsionTextsByFace) {
  Edition ed(2010);
  Section s;
  s.d.m_nGouJian = 1, s.d.m_nJieMian = 2, s.d.m_fT = 5, s.d.m_fM = 12;
  s.res.m_vsJianNiu.SetVar("JianNiu.RTF.Avt3", "", "%s", "top flange stirrups");
  s.res.m_vsJianNiu.SetVar("JianNiu.RTF.Ast2", "", "%s", "web bars");
  ASSERT_EQ(s.calc.ResetPeiJinMsg(), 1);
  EXPECT_EQ(s.res.m_vsJianNiu.GetValue("JianNiu.RTF.AvtShang"), "top flange stirrups");
  EXPECT_EQ(s.res.m_vsJianNiu.GetValue("JianNiu.RTF.Ast"), "web bars");
  EXPECT_FALSE(s.res.m_vsJianNiu.HasVar("JianNiu.RTF.Avt3"));
}
