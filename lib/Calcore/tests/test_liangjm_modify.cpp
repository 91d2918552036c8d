// An edited bar selection: its placement checks, its edge texts, whether it
// is still the first candidate, and the calculation after the edit.
#include <gtest/gtest.h>

#include <string>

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

TEST(LiangJMEditedBars, UnreadableRowEndsTheCheck) {
  Edition ed(2010);
  CLiangJMData d;
  CLiangXuanJinRes xj;
  xj.m_pData = &d;
  xj.m_ZongJinXia.m_szPaiPJ[0] = "4E20";
  xj.m_ZongJinShang.m_szPaiPJ[1] = "4X";
  xj.m_GuJin.m_nZhiShu = 1;
  MessageLog().clear();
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
  CLiangXuanJinRes a = s.res.m_arrXuanJin[0], b = a;
  a.m_YaoJin.m_nNum = b.m_YaoJin.m_nNum = 0;
  b.m_YaoJin.m_szPJ = "4d12";
  EXPECT_TRUE(a == b);
}

// After an edit the book's texts and the crack width follow the edited bars.
TEST(LiangJMEditedBars, AfterAnEditTheTextsAndTheCrackWidthFollowTheBars) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  const float before = s.res.m_fWmax;
  s.res.m_XuanJin.m_ZongJinXia.m_szPaiPJ[0] = "4E22";
  s.res.m_XuanJin.m_ZongJinXia.m_szPJ = "4E22";
  s.res.m_XuanJin.m_ZongJinXia.m_nNum[0] = 4;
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
