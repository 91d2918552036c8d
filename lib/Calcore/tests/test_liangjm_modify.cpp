// An edited bar selection: its placement checks, its edge texts, whether it
// is still the first candidate, and the calculation after the edit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "calcore/BeamXuanJin.h"
#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;
using liangjm_test::Section;

namespace {

bool Has(const CString& text, const char* part) { return std::string(text.GetString()).find(part) != std::string::npos; }

}  // namespace

// Widths by GB 50010 clear distances (bottom rows max(25, d), top rows
// max(30, 1.5d)) with covers of 25 mm; b 250, a T-section's top flange 500.
TEST(LiangJMEditedBars, PlacementChecks) {
  struct Case {
    const char* name;
    int shape, legs;
    const char* bottom1;
    const char* bottom3;
    const char* top1;
    const char* expected;  // nullptr: no finding
  };
  const Case cases[] = {
      {"four bottom bars fit", 0, 2, "4E20", "", "2E14", nullptr},
      {"five 25s need 275 mm", 0, 2, "5E25", "", "2E14", "下部第1排钢筋净距太小，需调整!"},
      {"eight top 20s need 420 mm", 0, 2, "2E20", "", "8E20", "上部第1排钢筋净距太小，需调整!"},
      {"which a T's top flange holds", 2, 2, "2E20", "", "8E20", nullptr},
      {"one leg for two bars", 0, 1, "2E20", "", "2E14", "箍筋肢数不够!"},
      {"a third row too dense", 0, 2, "4E20", "4E20", "2E14", "下部第三排纵筋间距不满足前两排的2倍!"},
      {"a third row of two", 0, 2, "4E20", "2E20", "2E14", nullptr},
  };
  for (const Case& c : cases) {
    Edition ed(2010);
    CLiangJMData d;
    d.m_nJieMian = c.shape;
    CLiangXuanJinRes xj;
    xj.m_pData = &d;
    xj.m_GuJin.m_nZhiShu = c.legs;
    xj.m_ZongJinXia.m_szPaiPJ[0] = c.bottom1;
    xj.m_ZongJinXia.m_szPaiPJ[1] = *c.bottom3 ? "4E20" : "";
    xj.m_ZongJinXia.m_szPaiPJ[2] = c.bottom3;
    xj.m_ZongJinShang.m_szPaiPJ[0] = c.top1;
    const CString found = xj.CheckDataOK();
    if (c.expected)
      EXPECT_TRUE(Has(found, c.expected)) << c.name << ": " << found.GetString();
    else
      EXPECT_TRUE(found.IsEmpty()) << c.name << ": " << found.GetString();
  }
}

// The findings come in the check's order: the clear distances of all six
// rows first (top rows, then bottom rows), the third-row rules after them.
TEST(LiangJMEditedBars, FindingsComeRowsFirstThenTheThirdRowRules) {
  Edition ed(2010);
  CLiangJMData d;
  CLiangXuanJinRes xj;
  xj.m_pData = &d;
  xj.m_GuJin.m_nZhiShu = 2;
  xj.m_ZongJinShang.m_szPaiPJ[0] = "4E20", xj.m_ZongJinShang.m_szPaiPJ[1] = "4E20";
  xj.m_ZongJinShang.m_szPaiPJ[2] = "4E20";
  xj.m_ZongJinXia.m_szPaiPJ[0] = "5E25";
  EXPECT_EQ(xj.CheckDataOK(), CString("下部第1排钢筋净距太小，需调整!\n上部第三排纵筋间距不满足前两排的2倍!\n"));
}

TEST(LiangJMEditedBars, UnreadableRowEndsTheCheck) {
  Edition ed(2010);
  CLiangJMData d;
  CLiangXuanJinRes xj;
  xj.m_pData = &d;
  xj.m_ZongJinXia.m_szPaiPJ[0] = "4E20";
  xj.m_ZongJinShang.m_szPaiPJ[1] = "4X";
  xj.m_GuJin.m_nZhiShu = 1;
  ClearMessageLog();
  // Earlier findings give way to the unreadable text.
  EXPECT_EQ(xj.CheckDataOK(), CString("4X钢筋格式错误!"));
  EXPECT_TRUE(LogHas("钢筋格式错误!"));
}

TEST(LiangJMEditedBars, EdgeTextsAndSecondDiameters) {
  Edition ed(2010);
  CLiangJMData d;
  CLiangXuanJinRes xj;
  xj.m_pData = &d;
  EXPECT_EQ(xj.GetOneEdgeszPJ("3E20+1E18", "2E20", ""), CString("5E20+1E18"));
  EXPECT_EQ(xj.GetOneEdgeszPJ("2E25", "", "2E22+2E25"), CString("4E25+2E22"));
  EXPECT_EQ(xj.GetOneEdgeszPJ("", "", ""), CString(""));
  struct Case {
    int d, other;
  };
  for (const Case& c : {Case{8, 6}, Case{6, 8}, Case{20, 18}, Case{22, 20}}) {
    int other = 0;
    CLiangXuanJinRes::SetVirtualD(c.d, other);
    EXPECT_EQ(other, c.other) << c.d;
  }
}

TEST(LiangJMEditedBars, ModifiedOnlyWhenTheChosenBarsDifferFromTheFirstCandidate) {
  Edition ed(2010);
  Section s;
  EXPECT_EQ(s.res.bModified(), 0);  // no candidates
  ASSERT_EQ(s.calc.JiSuan(), 1);
  EXPECT_EQ(s.res.bModified(), 0);
  s.res.m_XuanJin.m_ZongJinXia.m_szPaiPJ[0] = "4E22";
  EXPECT_EQ(s.res.bModified(), 1);
  // Two selections without side bars are equal whatever their side-bar texts say.
  CLiangXuanJinRes a = s.res.m_arrFangAn[0], b = a;
  a.m_YaoJin.m_nNum = b.m_YaoJin.m_nNum = 0;
  b.m_YaoJin.m_szPJ = "4d12";
  EXPECT_TRUE(a == b);
}

// The full calculation designs and chooses the bars; the crack width of the
// chosen bars is the caller's next request, and its book line comes with it.
TEST(LiangJMEditedBars, TheCrackWidthIsAskedForAfterTheFullCalculation) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  EXPECT_EQ(s.res.m_fWmax, 0);
  EXPECT_FALSE(Has(s.res.m_vsWan.GetValue("Wan.RTF.LieFeng"), "满足"));
  ASSERT_EQ(s.calc.JiSuan_LieFeng(), 1);
  EXPECT_GT(s.res.m_fWmax, 0);
  EXPECT_TRUE(Has(s.res.m_vsWan.GetValue("Wan.RTF.LieFeng"), "满足"));
}

// Under a hogging moment the flange of a T lies in the tension zone: it
// belongs to the effective tension area, so the same top bars crack wider
// than in the web alone would show (rho_te on 0.5bh + (bf'-b)hf').
TEST(LiangJMEditedBars, AHoggingTsTensionFlangeWidensTheCrack) {
  Edition ed(2010);
  Section web, tee;
  for (Section* s : {&web, &tee}) s->d.m_fM = -150, s->d.m_fMk = -120;
  tee.d.m_nJieMian = 2, tee.d.m_fBfShang = 800, tee.d.m_fHfShang = 100;
  ASSERT_EQ(web.calc.JiSuan(), 1);
  tee.res.m_XuanJin = web.res.m_XuanJin;
  tee.res.m_nXuanJinState = 1;
  tee.res.m_XuanJin.m_pData = &tee.d;
  tee.res.m_XuanJin.Get_A_as();
  web.calc.JiSuan_LieFeng();
  tee.calc.JiSuan_LieFeng();
  EXPECT_GT(web.res.m_fWmax, 0);
  EXPECT_GT(tee.res.m_fWmax, web.res.m_fWmax * 1.05f) << web.res.m_fWmax;
}

// After an edit the book's texts and the crack width follow the edited bars.
TEST(LiangJMEditedBars, AfterAnEditTheTextsAndTheCrackWidthFollowTheBars) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.calc.JiSuan_LieFeng();
  const float before = s.res.m_fWmax;
  s.res.m_XuanJin.m_ZongJinXia.m_szPaiPJ[0] = "4E22";
  s.res.m_XuanJin.m_ZongJinXia.m_szPJ = "4E22";
  s.res.m_XuanJin.m_ZongJinXia.m_Pai[0].m_nNum = 4;
  ASSERT_EQ(s.calc.JiSuan_AfterModify(), 1);
  EXPECT_NEAR(s.res.m_XuanJin.m_ZongJinXia.m_fAs, 4 * 3.1415927f * 121, 0.5f);
  EXPECT_TRUE(Has(s.res.m_XuanJin.m_vsZongJin.GetValue("XuanJin.RTF.XiaZJ"), "4E22(1521mm^2~"));
  EXPECT_LT(s.res.m_fWmax, before);
}

// Reinforcement for the crack width: the bars grow until the width keeps
// within its limit, and the book says so.
TEST(LiangJMEditedBars, CrackControlledReinforcement) {
  Edition ed(2010);
  Section s;
  s.d.m_fM = 150;
  s.d.m_fMk = 120;
  s.d.m_fWlim = 0.2f;
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.calc.JiSuan_LieFeng();
  ASSERT_GT(s.res.m_fWmax, 0.2f);
  const float area = s.res.m_XuanJin.m_ZongJinXia.m_fAs;
  EXPECT_EQ(s.calc.JiSuan_LieFengPeiJin(), 2);
  EXPECT_LT(s.res.m_fWmax, 0.2f);
  EXPECT_GT(s.res.m_XuanJin.m_ZongJinXia.m_fAs, area);
  EXPECT_TRUE(Has(s.res.m_vsWan.GetValue("Wan.RTF.LieFeng"), "满足(按裂缝控制配筋)"));
  int verdicts = 0;
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
    const CString line = G_vsNewJss.GetEntry(i).GetValue("LIEFENG");
    if (Has(line, "满足")) {
      ++verdicts;
      EXPECT_TRUE(Has(line, "按裂缝控制配筋")) << line.GetString();
    }
  }
  EXPECT_EQ(verdicts, 1);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// Rebuilding a selection from edited texts.
TEST(LiangJMEditedBars, RebuiltFromItsTexts) {
  struct Case {
    const char* name;
    void (*edit)(CLiangJMData&, CLiangXuanJinRes&);
    const char* message;
    void (*expect)(const CLiangXuanJinRes&);
  };
  const Case cases[] = {
      {"row counts shown from the top down",
       [](CLiangJMData& d, CLiangXuanJinRes& x) {
         d.m_bShowPaiShu = 1;
         x.m_ZongJinXia.m_szPaiPJ[0] = "4E20", x.m_ZongJinXia.m_szPaiPJ[1] = "2E20", x.m_ZongJinXia.m_nPaiShu = 2;
         x.m_ZongJinShang.m_szPaiPJ[0] = "4E16", x.m_ZongJinShang.m_szPaiPJ[1] = "2E16",
         x.m_ZongJinShang.m_nPaiShu = 2;
         x.m_GuJin.m_nZhiShu = 4;
       },
       "",
       [](const CLiangXuanJinRes& x) {
         EXPECT_EQ(x.m_ZongJinXia.m_szPJ, CString("6E20 2/4"));
         EXPECT_EQ(x.m_ZongJinShang.m_szPJ, CString("6E16 4/2"));
         EXPECT_EQ(x.m_ZongJinXia.m_nPaiShu, 2);
       }},
      {"seven side bars become eight",
       [](CLiangJMData&, CLiangXuanJinRes& x) { x.m_YaoJin.m_szPJ = "7d10"; },
       "",
       [](const CLiangXuanJinRes& x) {
         EXPECT_EQ(x.m_YaoJin.m_nNum, 4);
         EXPECT_EQ(x.m_YaoJin.m_szPJ, CString("8d10"));
         EXPECT_NEAR(x.m_YaoJin.m_fAs, 4 * 3.1415927f * 25, 0.01f);
       }},
      {"first group of one bar",
       [](CLiangJMData&, CLiangXuanJinRes& x) { x.m_ZongJinXia.m_szPaiPJ[0] = "1E20+2E18"; },
       "第一种钢筋不得少于2根!", nullptr},
      {"three flange bars",
       [](CLiangJMData& d, CLiangXuanJinRes& x) {
         d.m_nJieMian = 2;
         d.m_bCheckPeiJin = 0;  // the rectangle's design left the flange records empty
         x.m_YiYuanJinInput.m_szZJ = "3E12";
         x.m_YiYuanJinInput.m_szGJ = "d8@200";
       },
       "翼缘纵筋根数目前只能2根", nullptr},
      {"two flange bars reach the top flange",
       [](CLiangJMData& d, CLiangXuanJinRes& x) {
         d.m_nJieMian = 2;
         d.m_bCheckPeiJin = 0;  // the rectangle's design left the flange records empty
         x.m_YiYuanJinInput.m_szZJ = "2E12";
         x.m_YiYuanJinInput.m_szGJ = "d8@150";
       },
       "",
       [](const CLiangXuanJinRes& x) {
         EXPECT_EQ(x.m_YiYuanJinShang.m_szZJ, CString("2E12"));
         EXPECT_EQ(x.m_YiYuanJinShang.m_nGJ_JianJu, 150);
         // Two legs of 8 mm at 150: 2 x 50.27 x 1000 / 150.
         EXPECT_NEAR(x.m_YiYuanJinShang.m_fGJAsv_s, 670.21f, 0.01f);
         EXPECT_NEAR(x.m_YiYuanJinInput.m_fGJAsv_s, 670.21f, 0.01f);
         EXPECT_TRUE(x.m_YiYuanJinXia.m_szZJ.IsEmpty());
         EXPECT_EQ(x.m_YiYuanJinXia.m_fGJAsv_s, 0);
       }},
      {"flange stirrups without a spacing",
       [](CLiangJMData& d, CLiangXuanJinRes& x) {
         d.m_nJieMian = 2;
         d.m_bCheckPeiJin = 0;  // the rectangle's design left the flange records empty
         x.m_YiYuanJinInput.m_szZJ = "2E12";
         x.m_YiYuanJinInput.m_szGJ = "d8";
       },
       "下翼缘箍筋错误", nullptr},
      {"kept groups make the row texts",
       [](CLiangJMData& d, CLiangXuanJinRes& x) {
         d.m_bKeepInputZJ = 1;
         x.m_ZongJinXia.m_szPaiPJ[0] = "2E16";  // stale: the groups are what was entered
         x.m_ZongJinXia.m_Pai[0].m_szPJ1 = "3E20";
         x.m_ZongJinXia.m_Pai[0].m_szPJ2 = "2E18";
       },
       "",
       [](const CLiangXuanJinRes& x) {
         EXPECT_EQ(x.m_ZongJinXia.m_szPaiPJ[0], CString("3E20+2E18"));
         EXPECT_EQ(x.m_ZongJinXia.m_Pai[0].m_nNum, 5);
         EXPECT_EQ(x.m_ZongJinXia.m_Pai[0].m_arrGangJin.GetSize(), 5);
       }},
      {"the drawing check comes before the placement",
       [](CLiangJMData&, CLiangXuanJinRes& x) {
         x.m_GuJin.m_nZhiShu = 4;
         x.m_ZongJinXia.m_szPaiPJ[0] = "4E20";
         x.m_ZongJinShang.m_szPaiPJ[0] = "3E14";
       },
       "上部纵筋小于4根~四肢箍 不匹配!", nullptr},
      {"stirrup text without a spacing",
       [](CLiangJMData&, CLiangXuanJinRes& x) { x.m_GuJin.m_szPJ = "d8"; }, "d8钢筋格式错误!", nullptr},
      {"stirrups closer than their diameter",
       [](CLiangJMData&, CLiangXuanJinRes& x) { x.m_GuJin.m_szPJ = "d10@8"; }, "箍筋间距太小!", nullptr},
      {"side bars spaced within the web the edges' own covers and row pitches leave",
       [](CLiangJMData& d, CLiangXuanJinRes& x) {
         d.m_fH = 500;
         x.m_YaoJin.m_szPJ = "4d10";  // two a side
         x.m_YaoJin.m_nJianJu = 200;
         // As the last arrangement left them: two bottom rows 60 apart over a
         // 40 mm cover, one top row over 30: H = 500 - 100 - 30 = 370.
         x.m_ZongJinXia.m_szPaiPJ[0] = "3E20", x.m_ZongJinXia.m_szPaiPJ[1] = "2E20";
         x.m_ZongJinXia.m_fBaoHuCeng = 40, x.m_ZongJinXia.m_Pai[0].m_fPaiJu = 60;
         x.m_ZongJinShang.m_fBaoHuCeng = 30;
       },
       "",
       [](const CLiangXuanJinRes& x) { EXPECT_EQ(x.m_YaoJin.m_nJianJu, 123) << "370 / 3"; }},
      {"bars placed across the section",
       [](CLiangJMData&, CLiangXuanJinRes& x) { x.m_ZongJinXia.m_szPaiPJ[0] = "4E20"; },
       "",
       [](const CLiangXuanJinRes& x) {
         const auto& row = x.m_ZongJinXia.m_Pai[0].m_arrGangJin;
         ASSERT_EQ(row.GetSize(), 4);
         EXPECT_NEAR(row[0].m_fX, -row[3].m_fX, 1e-3f);
         EXPECT_LT(row[0].m_fX, row[1].m_fX);
         EXPECT_EQ(row[2].m_nD, 20);
       }},
  };
  for (const Case& c : cases) {
    Edition ed(2010);
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1) << c.name;
    CLiangXuanJinRes& x = s.res.m_XuanJin;
    x.m_pData = &s.d;
    c.edit(s.d, x);
    EXPECT_EQ(x.ResetGangJinPos(1), CString(c.message)) << c.name;
    if (c.expect) c.expect(x);
  }
}

// The drawing check belongs to a rebuild that places the bars, and only when
// the input asks for it.
// A rebuild without the placement check writes its unplaced rows back, so
// an edited row never keeps the positions of the bars it held before.
TEST(LiangJMEditedBars, AnUncheckedRebuildKeepsNoPositionsOfEarlierBars) {
  Edition ed(2010);
  Section s;
  s.d.m_fM = 120, s.d.m_fV = 90;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  CLiangXuanJinRes& x = s.res.m_XuanJin;
  ASSERT_EQ(x.ResetGangJinPos(1), CString(""));
  ASSERT_GT(x.m_ZongJinXia.m_Pai[0].m_arrGangJin.GetSize(), 0) << "placed bars to begin with";
  x.m_ZongJinXia.m_szPaiPJ[0] = "5E20";
  x.m_ZongJinXia.m_Pai[0].m_szPJ1.Empty(), x.m_ZongJinXia.m_Pai[0].m_szPJ2.Empty();
  EXPECT_EQ(x.ResetGangJinPos(0), CString(""));
  EXPECT_EQ(x.m_ZongJinXia.m_Pai[0].m_nNum, 5);
  EXPECT_EQ(x.m_ZongJinXia.m_Pai[0].m_arrGangJin.GetSize(), 0) << "positions of the bars before the edit";
  EXPECT_NEAR(x.m_ZongJinXia.m_fAs, 5 * 3.1415927f * 400 / 4, 0.05f) << "the edited row's area";
  // Placing again gives the edited row its own positions.
  EXPECT_EQ(x.ResetGangJinPos(1), CString(""));
  EXPECT_EQ(x.m_ZongJinXia.m_Pai[0].m_arrGangJin.GetSize(), 5);
}

TEST(LiangJMEditedBars, DrawingCheckOnlyWhenAskedFor) {
  for (auto [checkPeiJin, check, message] :
       {std::tuple{1, 1, "上部纵筋小于4根~四肢箍 不匹配!"}, std::tuple{0, 1, ""}, std::tuple{1, 0, ""}}) {
    Edition ed(2010);
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    CLiangXuanJinRes& x = s.res.m_XuanJin;
    s.d.m_bCheckPeiJin = checkPeiJin;
    x.m_GuJin.m_nZhiShu = 4;
    x.m_ZongJinXia.m_szPaiPJ[0] = "4E20";
    x.m_ZongJinShang.m_szPaiPJ[0] = "3E14";
    const CString found = x.ResetGangJinPos(check);
    if (*message)
      EXPECT_EQ(found, CString(message));
    else
      EXPECT_NE(found, CString("上部纵筋小于4根~四肢箍 不匹配!")) << checkPeiJin << " " << check;
  }
}

TEST(LiangJMEditedBars, RowTextsFromTheirGroups) {
  Edition ed(2010);
  CLiangJMData d;
  CLiangXuanJinRes x;
  x.m_pData = &d;
  CZongJinOneEdge e;
  e.m_Pai[0].m_szPJ1 = "4E20";
  e.m_Pai[1].m_szPJ1 = "2E18", e.m_Pai[1].m_szPJ2 = "1E16";
  e.m_szPaiPJ[2] = "1E12";  // no groups: the row goes
  int n1[3], n2[3], d1[3], d2[3];
  EXPECT_EQ(x.SetZongJinOneEdge(e, n1, n2, d1, d2), CString(""));
  EXPECT_EQ(e.m_szPaiPJ[0], CString("4E20"));
  EXPECT_EQ(e.m_szPaiPJ[1], CString("2E18+1E16"));
  EXPECT_TRUE(e.m_szPaiPJ[2].IsEmpty());
  EXPECT_EQ((std::array{n1[0], d1[0], n2[0], d2[0]}), (std::array{4, 20, 0, 0}));
  EXPECT_EQ((std::array{n1[1], d1[1], n2[1], d2[1]}), (std::array{2, 18, 1, 16}));
  // A second group of another grade is named; an unreadable row keeps its text for the checks.
  e.m_Pai[1].m_szPJ2 = "1D16";
  e.m_Pai[2].m_szPJ1.Empty();
  e.m_szPaiPJ[2] = "??";
  EXPECT_EQ(x.SetZongJinOneEdge(e, n1, n2, d1, d2), CString("纵筋级别不匹配"));
  EXPECT_EQ(e.m_szPaiPJ[2], CString("??"));
  EXPECT_EQ(n1[2], 0);
}

TEST(LiangJMEditedBars, TextAndDrawingChecks) {
  struct Case {
    const char* name;
    int grade, shape, legs;
    const char* bottom1;
    const char* top1;
    const char* szPJ;     // CheckszPJ
    const char* gangJin;  // CheckGangJin
    const char* draw;     // CheckDrawSGTData
  };
  const Case cases[] = {
      {"good bars", 3, 0, 2, "4E20", "2E14", "", "", ""},
      {"empty bottom, ribbed bars", 3, 0, 2, "", "2E14", "下部无钢筋,错误!", "钢筋直径与总设置不匹配!",
       "下部无钢筋,错误!"},
      {"empty bottom, plain bars", 1, 0, 2, "", "2d14", "下部无钢筋,错误!", "下部无钢筋,错误!", "下部无钢筋,错误!"},
      {"200 bars a row", 3, 0, 2, "200E20", "2E14", "", "", ""},
      {"201 bars a row", 3, 0, 2, "201E20", "2E14", "一排钢筋根数超过200根! 超出程序目前可处理范围.", "",
       "一排钢筋根数超过200根! 超出程序目前可处理范围."},
      {"four legs over three bars", 3, 0, 4, "4E20", "3E14", "", "", "上部纵筋小于4根~四肢箍 不匹配!"},
      {"one bar on two legs", 3, 0, 2, "2E20", "1E14", "", "", "上部纵筋1根~非单肢箍 不匹配!"},
      {"an L's bottom row", 3, 3, 2, "2E20", "2E14", "", "", "下部纵筋小于3根 不匹配!"},
  };
  for (const Case& c : cases) {
    Edition ed(2010);
    CLiangJMData d;
    d.m_nZJJiBie = c.grade;
    d.m_nJieMian = c.shape;
    CLiangXuanJinRes x;
    x.m_pData = &d;
    x.m_GuJin.m_nZhiShu = c.legs;
    x.m_GuJin.m_szPJ = "d8@200";
    x.m_YiYuanJinShang.m_szZJ = x.m_YiYuanJinXia.m_szZJ = "2E12";
    x.m_YiYuanJinShang.m_szGJ = x.m_YiYuanJinXia.m_szGJ = "d8@200";
    auto fresh = [&] {
      x.m_ZongJinXia.m_szPaiPJ[0] = c.bottom1;
      x.m_ZongJinXia.m_szPaiPJ[1] = "2E20";
      x.m_ZongJinXia.m_szPaiPJ[2] = "";
      x.m_ZongJinShang.m_szPaiPJ[0] = c.top1;
    };
    fresh();
    EXPECT_EQ(x.CheckszPJ(), CString(c.szPJ)) << c.name;
    if (!*c.bottom1) {
      EXPECT_TRUE(x.m_ZongJinXia.m_szPaiPJ[1].IsEmpty()) << c.name << ": rows behind an empty row go";
    }
    fresh();
    EXPECT_EQ(x.CheckGangJin(), CString(c.gangJin)) << c.name;
    fresh();
    EXPECT_EQ(x.CheckDrawSGTData(), CString(c.draw)) << c.name;
  }
}

TEST(LiangJMEditedBars, BarMarks) {
  struct Case {
    int shape;
    float bfXia, bfShang;
    int next;  // first free mark
    int topFlangeZJ, topFlangeGJ, bottomFlangeZJ, bottomFlangeGJ;
  };
  // Marks from 1: bottom row 1 (1), top row 1 (2), stirrups (3), then the flanges.
  const Case cases[] = {
      {0, 400, 500, 4, 0, 0, 0, 0},
      {2, 500, 500, 6, 4, 5, 0, 0},  // a T with equal flanges is not numbered as an I
      {1, 500, 500, 6, 4, 5, 4, 5},  // equal flanges share their stirrup mark
      {1, 400, 500, 7, 4, 6, 4, 5},
      {3, 400, 500, 6, 0, 0, 4, 5},
  };
  for (const Case& c : cases) {
    CLiangJMData d;
    d.m_nFirstBH = 1;
    d.m_nJieMian = c.shape;
    d.m_fBfXia = c.bfXia;
    d.m_fBfShang = c.bfShang;
    d.m_fHfXia = d.m_fHfShang = 100;
    CLiangXuanJinRes x;
    x.m_pData = &d;
    x.m_ZongJinXia.m_Pai[0].m_szPJ1 = "4E20";
    x.m_ZongJinShang.m_Pai[0].m_szPJ1 = "2E14";
    EXPECT_EQ(x.GetGangJinBianHao(), c.next) << c.shape;
    EXPECT_EQ(x.m_ZongJinXia.m_Pai[0].m_nBianHao1, 1);
    EXPECT_EQ(x.m_ZongJinShang.m_Pai[0].m_nBianHao1, 2);
    EXPECT_EQ(x.m_GuJin.m_nBianHao, 3);
    EXPECT_EQ(x.m_YiYuanJinShang.m_nBianHao1, c.topFlangeZJ) << c.shape;
    EXPECT_EQ(x.m_YiYuanJinShang.m_nBianHao2, c.topFlangeGJ) << c.shape;
    EXPECT_EQ(x.m_YiYuanJinXia.m_nBianHao1, c.bottomFlangeZJ) << c.shape;
    EXPECT_EQ(x.m_YiYuanJinXia.m_nBianHao2, c.bottomFlangeGJ) << c.shape;
  }
  CLiangJMData off;
  CLiangXuanJinRes x;
  x.m_pData = &off;
  x.m_GuJin.m_nBianHao = 9;
  EXPECT_EQ(x.GetGangJinBianHao(), 0);
  EXPECT_EQ(x.m_GuJin.m_nBianHao, 9);  // numbering off: nothing changes
}

// The bars every shape designs are consistent with their own texts: the
// rebuild finds nothing, and every bar lies within its edge's width.
TEST(LiangJMEditedBars, DesignedBarsRebuildCleanly) {
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (int shape = 0; shape <= 5; ++shape) {
      Section s;
      if (shape == 5) {
        s.d.m_nGouJian = 1;
        s.d.m_fB = 1000, s.d.m_fH = 150, s.d.m_fM = 20;
      } else {
        s.d.m_nJieMian = shape;
        s.d.m_fM = shape % 2 ? 120 : -120;
        s.d.m_fV = 90;
      }
      ClearMessageLog();
      ASSERT_EQ(s.calc.JiSuan(), 1) << edition << " shape " << shape;
      for (const JsMessage& m : MessageLog()) ADD_FAILURE() << edition << " shape " << shape << ": " << m.text.GetString();
      CLiangXuanJinRes& x = s.res.m_XuanJin;
      EXPECT_EQ(x.ResetGangJinPos(1), CString("")) << edition << " shape " << shape;
      if (shape == 5) continue;
      for (int bottom = 0; bottom < 2; ++bottom) {
        const bool flange = bottom ? (shape == 1 || shape == 3) : (shape == 1 || shape == 2 || shape == 4);
        const float width = flange ? (bottom ? s.d.m_fBfXia : s.d.m_fBfShang) : s.d.m_fB;
        const auto& row = (bottom ? x.m_ZongJinXia : x.m_ZongJinShang).m_Pai[0].m_arrGangJin;
        ASSERT_GT(row.GetSize(), 1) << edition << " shape " << shape;
        // One-sided flanges reach out to one side of the web only.
        const float left = (shape == 3 || shape == 4) && flange ? -s.d.m_fB / 2 : -width / 2;
        const float right = left + width;
        for (int j = 0; j < row.GetSize(); ++j) {
          EXPECT_GT(row[j].m_fX, left) << edition << " shape " << shape << " bottom " << bottom << " bar " << j;
          EXPECT_LT(row[j].m_fX, right) << edition << " shape " << shape << " bottom " << bottom << " bar " << j;
          EXPECT_GT(row[j].m_nD, 0);
        }
      }
    }
  }
}

// Sections taken over from a column: corner bars at the flange ends and the
// stirrup legs, the rest shared over the zones.
TEST(LiangJMFromColumn, ZonedBarsOfEveryShape) {
  struct Case {
    int shape;
    float M;
  };
  for (const Case& c : {Case{0, 150}, Case{1, 150}, Case{2, 150}, Case{2, -150}, Case{3, 150}, Case{4, -150}}) {
    Edition ed(2010);
    Section s;
    s.d.m_bFromZhu = 1;
    s.d.m_nJieMian = c.shape;
    s.d.m_fM = c.M;
    s.d.m_fV = 80;
    ASSERT_EQ(s.calc.JiSuan(), 1) << c.shape << " " << c.M;
    const CLiangXuanJinRes& x = s.res.m_XuanJin;
    const bool sagging = c.M > 0;
    EXPECT_GE((sagging ? x.m_ZongJinXia : x.m_ZongJinShang).m_fAs, sagging ? s.res.m_fAsXiaZong : s.res.m_fAsShangZong);
    // A flanged edge has its corners: two flange ends and the web's two
    // sides, or one flange end with the web's sides.
    for (int bottom = 0; bottom < 2; ++bottom) {
      const int shape = c.shape;
      const bool flange = bottom ? (shape == 1 || shape == 3) : (shape == 1 || shape == 2 || shape == 4);
      if (!flange) continue;
      const int corners = (shape == 3 || shape == 4) ? 3 : 4;
      EXPECT_GE((bottom ? x.m_ZongJinXia : x.m_ZongJinShang).m_Pai[0].m_nNum, corners) << shape << " bottom " << bottom;
    }
  }
}

TEST(LiangJMFromColumn, ZoneCapacities) {
  struct Case {
    int d1, d2;
    float zone;
    int bottom, n;
  };
  // Clear distances max(25, d) at the bottom, max(30, 1.5d) at the top.
  for (const Case& c : {Case{20, 20, 200, 1, 3}, Case{20, 20, 180, 0, 2}, Case{20, 20, 180, 1, 3}, Case{20, 16, 40, 1, -1}, Case{25, 25, 50, 1, 0}})
    EXPECT_EQ(CBeamXuanJin::GetMaxNum(c.d1, c.d2, c.zone, c.bottom), c.n) << c.d1 << " " << c.zone;

  CBeamXuanJin search;
  search.m_Data.m_fB = 300;
  CFangAn f;
  f.m_Pai1.m_nNum1 = 6;
  f.m_Pai1.m_nD1 = 20;
  float zones[3];
  ASSERT_EQ(search.Get3B(zones, f), 1);
  const float h = (300 - 2 * 25 - 20) / 5.0f;
  EXPECT_NEAR(zones[0], 2 * h, 1e-3f);
  EXPECT_NEAR(zones[1], h, 1e-3f);
  EXPECT_NEAR(zones[2], 2 * h, 1e-3f);
  f.m_Pai1.m_nNum1 = 3;
  EXPECT_EQ(search.Get3B(zones, f), 0);
}
