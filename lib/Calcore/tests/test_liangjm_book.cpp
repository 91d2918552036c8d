// The summary of the beam section design and the replay of its book lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "suite/recording_rtf.h"
#include "suite/test_support.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::Section;

namespace {

bool Has(const CString& text, const char* part) { return std::string(text.GetString()).find(part) != std::string::npos; }

}  // namespace

// The 1989 and 1996 books show this summary as their results section.
TEST(LiangJMSummary, OlderEditionsSummariseEveryKindOfBars) {
  for (int edition : {89, 96}) {
    Edition ed(edition);
    Section s;
    s.d.m_fM = 150;
    s.d.m_fV = 120;
    s.d.m_fH = 600;
    ASSERT_EQ(s.calc.JiSuan(), 1) << edition;
    s.calc.JiSuan_LieFeng();  // the caller asks for the crack width
    const CString text = s.calc.PromptText();
    EXPECT_TRUE(Has(text, "(1)截面验算:")) << edition;
    EXPECT_TRUE(Has(text, "(2)上部纵筋:")) << edition;
    EXPECT_TRUE(Has(text, "(3)下部纵筋:")) << edition;
    EXPECT_TRUE(Has(text, "(4)箍筋:")) << edition;
    EXPECT_TRUE(Has(text, s.res.m_XuanJin.m_ZongJinXia.m_szPJ.GetString())) << edition;
    EXPECT_FALSE(Has(text, "配筋不足")) << edition;
    EXPECT_FALSE(Has(text, "选筋失败")) << edition;
    EXPECT_TRUE(Has(text, ")裂缝宽度:W`max~=")) << edition;
  }
}

// The summary leaves no margin: bars that provide exactly the required area
// are reported short there, while the reinforcement section of the book
// counts them as sufficient; more than required suffices in both.
TEST(LiangJMSummary, EqualAreasAreShortInTheSummaryOnly) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  const CLiangXuanJinRes& xj = s.res.m_XuanJin;
  struct Case {
    const char* what;
    float* required;
    float provided;
    const char* summaryShort;
  };
  const Case cases[] = {
      {"bottom", &s.res.m_fAsXiaZong, xj.m_ZongJinXia.m_fAs, "下部纵筋:\x01" "06"},
      {"top", &s.res.m_fAsShangZong, xj.m_ZongJinShang.m_fAs, "上部纵筋:\x01" "06"},
      {"stirrups", &s.res.m_fAsvZong, xj.m_GuJin.m_fAsv_s, "箍筋:\x01" "06"},
  };
  for (const Case& c : cases) {
    const float saved = *c.required;
    *c.required = c.provided - 1;
    EXPECT_FALSE(Has(s.calc.PromptText(), c.summaryShort)) << c.what;
    *c.required = c.provided;
    EXPECT_TRUE(Has(s.calc.PromptText(), c.summaryShort)) << c.what;
    suite_test::RecordingRtf rtf;
    s.calc.CreateJss_Res(0, &rtf, 4, 0);
    EXPECT_FALSE(Has(rtf.text.c_str(), "配筋不满足")) << c.what;
    *c.required = saved;
  }
}

// A slab strip's summary names its bars as the selection reports them per
// metre run, on the tension edge only, for either sign of the moment.
TEST(LiangJMSummary, SlabStripShowsTheSelectionsPerMetreText) {
  for (float M : {20.0f, -20.0f}) {
    Edition ed(89);
    Section s;
    s.d.m_nGouJian = 1;
    s.d.m_fB = 1000, s.d.m_fH = 150, s.d.m_fM = M;
    ASSERT_EQ(s.calc.JiSuan(), 1) << M;
    ASSERT_EQ(s.res.m_nXuanJinState, 1) << M;
    const bool sagging = M > 0;
    const CString bars =
        s.res.m_XuanJin.m_vsZongJin.GetValue(sagging ? "XuanJin.RTF.XiaZJ" : "XuanJin.RTF.ShangZJ");
    ASSERT_TRUE(Has(bars, "/m")) << M;
    const CString text = s.calc.PromptText();
    const std::string expected = std::string(sagging ? "(2)下部纵筋:" : "(2)上部纵筋:") + bars.GetString() + " > As=";
    EXPECT_TRUE(Has(text, expected.c_str())) << M << ": " << text.GetString();
    EXPECT_FALSE(Has(text, sagging ? "上部纵筋" : "下部纵筋")) << M;
  }
}

// A slab strip's summary ends with its crack width, as a beam's does.
TEST(LiangJMSummary, SlabStripSummaryShowsItsCrackWidth) {
  Edition ed(2010);
  Section s;
  s.d.m_nGouJian = 1;
  s.d.m_fB = 1000, s.d.m_fH = 150, s.d.m_fM = 20, s.d.m_fMk = 14, s.d.m_bLieFeng = 1;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  ASSERT_EQ(s.res.m_nXuanJinState, 1);
  ASSERT_EQ(s.calc.JiSuan_LieFeng(), 1);  // the caller asks for the crack check
  const CString width = s.res.m_vsWan.GetValue("Wan.RTF.LieFeng");
  ASSERT_FALSE(width.IsEmpty());
  ASSERT_NE(width, "0");
  const std::string expected = std::string("\n(3)裂缝宽度:") + width.GetString();
  const CString text = s.calc.PromptText();
  EXPECT_TRUE(Has(text, expected.c_str())) << text.GetString();
  s.d.m_bLieFeng = 0;
  EXPECT_FALSE(Has(s.calc.PromptText(), "裂缝宽度"));
}

TEST(LiangJMSummary, FailedSelectionIsReported) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan_MianJi(), 1);
  s.res.m_nXuanJinState = 0;  // the areas stand, no bars could be chosen
  const CString text = s.calc.PromptText();
  EXPECT_TRUE(Has(text, "选筋失败"));
  EXPECT_TRUE(Has(text, "箍筋:计算Av/s="));
}

TEST(LiangJMSummary, PromptFileOnlyInAWorkFolder) {
  Edition ed(2010);
  const CString saved = G_strWorkPath;
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  G_strWorkPath = "";
  EXPECT_EQ(s.calc.CreatePrompt(), 0);
  suite_test::TempDir dir;
  G_strWorkPath = dir.Folder().c_str();
  EXPECT_EQ(s.calc.CreatePrompt(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.File("Prompt.txt")));
  G_strWorkPath = saved;
}

// A recorded line is replayed whole and as recorded, however long it is and
// whatever percent signs it holds.
TEST(LiangJMBook, RecordedLinesAreReplayedWhole) {
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  const std::string line = "ratio 1.5% " + std::string(1500, 'x') + " end%d";
  G_vsNewJss.AddVar("WAN", "InsertText", "%s", line.c_str());
  G_vsNewJss.AddVar("JIAN", "InsertText", "%s", "other key");
  Section s;
  suite_test::TempDir dir;
  CRTF rtf;
  ASSERT_EQ(rtf.Open(dir.File("book.rtf").c_str()), 1);
  ASSERT_EQ(s.calc.CreateXiangXiJss_(&rtf, "WAN"), 1);
  const std::string text = rtf.GetRtfText();
  EXPECT_NE(text.find(std::string(1500, 'x') + " end%d"), std::string::npos);
  EXPECT_NE(text.find("ratio 1.5%"), std::string::npos);
  EXPECT_EQ(text.find("other key"), std::string::npos);
  rtf.Close();
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// The top-level run starts its own book; trial runs inside it leave it alone.
// A run refused at its input check has no lines of an earlier design either.
TEST(LiangJMBook, TheRunRecordsItsBook) {
  Edition ed(2010);
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused at the input check" : "a good run");
    G_vsNewJss.ClearEx();
    G_vsNewJss.Enable();
    G_vsNewJss.AddVar("WAN", "InsertText", "%s", "an earlier calculation");
    Section s;
    if (refused) s.d.m_fH = 0;
    ASSERT_EQ(s.calc.JiSuan(), refused ? 0 : 1);
    bool earlier = false;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i)
      earlier |= G_vsNewJss.GetEntry(i).GetValue("WAN") == "an earlier calculation";
    EXPECT_FALSE(earlier);
    if (!refused) {
      EXPECT_GT(G_vsNewJss.GetEntryCount(), 0);
    }
  }
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

namespace {

// The book first takes the chosen bars' areas from their texts, whatever the
// selection status: an area left from an edit or an earlier file is not the
// chosen bars'.
TEST(LiangJMBook, ChosenBarsAreasAreTakenFromTheirTextsFirst) {
  Edition ed(2010);
  for (int state : {1, 0}) {
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    s.res.m_nXuanJinState = state;
    CZongJinOneEdge& bottom = s.res.m_XuanJin.m_ZongJinXia;
    bottom.m_szPaiPJ[0] = "3E20", bottom.m_szPaiPJ[1].Empty(), bottom.m_szPaiPJ[2].Empty();
    bottom.m_fAs = 1;
    suite_test::RecordingRtf rtf;
    ASSERT_EQ(s.calc.CreateJss(0, &rtf), 1);
    EXPECT_NEAR(bottom.m_fAs, 3 * 3.1415927f * 100, 0.1f) << state;
  }
}

}  // namespace
