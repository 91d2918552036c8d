// The column section result, its bar schemes and its result file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calcore/ZhuJMJiSuan.h"
#include "calcore/ZhuJMResult.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"
#include "suite/test_support.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

// Fills row r of one face: the whole text in m_szPaiPJ, the same text split into its one or two
// groups in m_Pai, and a mark for each group. The other values depend on r alone and are not read
// from the text: row 1 gets m_nNum 5, m_fPaiJu 25, m_nExt1 1 and m_nExt2 2, whatever bars it
// names.
void Row(CZongJinOneEdge& e, int r, const char* text, const char* g1, const char* g2, int mark1, int mark2) {
  e.m_szPaiPJ[r] = text;
  e.m_Pai[r].m_szPJ1 = g1, e.m_Pai[r].m_szPJ2 = g2;
  e.m_Pai[r].m_nBianHao1 = mark1, e.m_Pai[r].m_nBianHao2 = mark2;
  e.m_Pai[r].m_nNum = 4 + r;
  e.m_Pai[r].m_fPaiJu = 12.5f * (r + 1);
  e.m_Pai[r].m_nExt1 = r, e.m_Pai[r].m_nExt2 = 2 * r;
  // The row count follows the last call, so the rows of a face must be filled in ascending order;
  // row 0 written after row 1 would set the count back to 1.
  e.m_nPaiShu = r + 1;
}

// A scheme whose every stored part differs from a fresh one's; `v` varies it.
CZhuXuanJinRes Scheme(int v) {
  CZhuXuanJinRes s;
  s.m_vsZongJin.SetVar("Zhu.XuanJin.RTF.AsShang", "上部配筋", "4D%d(1256mm^2~)", 20 + v);
  s.m_vsGuJin.SetVar("Zhu.XuanJin.RTF.Avy", "竖向箍筋", "d8@%d", 100 + v);
  Row(s.m_ZJShang, 0, "4D25", "4D25", "", 1, 0);
  Row(s.m_ZJXia, 0, "2D25+2D20", "2D25", "2D20", 2, 3);
  Row(s.m_ZJXia, 1, "2D20", "2D20", "", 3, 0);
  // Of the bar texts only this one changes with `v`: 1D16 for 0 and 2D18 for anything else. The
  // tests that need two unequal schemes rely on it.
  Row(s.m_ZJZuo, 0, v ? "2D18" : "1D16", v ? "2D18" : "1D16", "", 4, 0);
  Row(s.m_ZJYou, 0, "1D16", "1D16", "", 4, 0);
  s.m_GuJin1.m_nZhiShu = 4, s.m_GuJin1.m_szPJ = "d8@100", s.m_GuJin1.m_nBianHao = 5;
  s.m_GuJin2.m_nZhiShu = 3, s.m_GuJin2.m_szPJ = "d8@150", s.m_GuJin2.m_nBianHao = 6;
  s.m_YYJShang.m_nLeiXing = 1, s.m_YYJShang.m_szGJ = "d6@200", s.m_YYJShang.m_szZJ = "2D12";
  s.m_YYJShang.m_nBianHao1 = 7, s.m_YYJShang.m_nBianHao2 = 8;
  s.m_YYJXia.m_szGJ = "d6@150", s.m_YYJXia.m_szZJ = "2D14";
  return s;
}

// A filled result with two candidates, the second also being the chosen scheme. Values such as
// -100 for m_nXuanJinOK and 0 for m_nLieFengDir differ from what a fresh result saves, so a field
// the loader skips can be noticed. m_pData is not set here, and neither is m_bHaveResult.
CZhuJMResult Designed() {
  CZhuJMResult r;
  r.m_fasXia = 35, r.m_fasShang = 60, r.m_fasZuo = 36.5f, r.m_fasYou = 37;
  r.m_nMianJiOK = 1, r.m_nXuanJinOK = -100, r.m_nDrawMode = 2;
  r.m_fAsShang = 1200.5f, r.m_fAsXia = 980, r.m_fAsZuo = 300, r.m_fAsYou = 310, r.m_fAsvX = 400, r.m_fAsvY = 450;
  r.m_fResReserve1 = 1, r.m_fResReserve2 = 2, r.m_fAsAll = 2500, r.m_fAvt = 77;
  r.m_nResReserve2 = 9, r.m_fLieFeng = 0.213f, r.m_fSigmaSk = 196.7f, r.m_nLieFengDir = 0;
  r.m_arFangAn.Add(Scheme(0));
  r.m_arFangAn.Add(Scheme(1));
  // The count is kept by hand beside the array and has to match the two Add calls above.
  r.m_nFangAnNum = 2;
  r.m_XuanJinRes = Scheme(1);
  r.m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", "大偏心受压");
  r.m_vsJian.SetVar("Zhu.Jian.RTF.Avy", "", "%.1f", 450.0);
  return r;
}

class ZhuJMResultFile : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test; clearing the log here keeps messages from an
  // earlier test from satisfying a LogHas check.
  void SetUp() override { ClearMessageLog(); }
  Edition edition{2010};
  suite_test::TempDir dir;
};

TEST_F(ZhuJMResultFile, WriteReadWriteIsIdenticalWithTwoSchemes) {
  const std::string a = dir.File("a.res"), b = dir.File("b.res");
  const CZhuJMResult r = Designed();
  ASSERT_EQ(r.SaveData(a.c_str()), 1);
  CZhuJMResult back;
  ASSERT_EQ(back.LoadData(a.c_str()), 1);
  ASSERT_EQ(back.SaveData(b.c_str()), 1);
  // Equal bytes show that nothing written was lost or altered on the way through the loader. A
  // field that is never written would pass this too, which is why single values are checked below.
  EXPECT_EQ(suite_test::ReadFile(a), suite_test::ReadFile(b));

  // Designed() leaves this flag alone and a refused load leaves it 0, so the 1 here comes from the
  // successful load.
  EXPECT_EQ(back.m_bHaveResult, 1);
  EXPECT_EQ(back.m_nXuanJinOK, -100);
  EXPECT_EQ(back.m_nDrawMode, 2);
  EXPECT_FLOAT_EQ(back.m_fLieFeng, 0.213f);
  EXPECT_EQ(back.m_nLieFengDir, 0);
  ASSERT_EQ(back.m_arFangAn.GetSize(), 2);
  EXPECT_TRUE(back.m_arFangAn[1] == Scheme(1));
  // The counterpart of the line above: the equality must also be able to say no, here because of
  // the left row, 1D16 against 2D18.
  EXPECT_FALSE(back.m_arFangAn[0] == Scheme(1));
  EXPECT_EQ(back.m_XuanJinRes.m_ZJXia.m_Pai[0].m_nBianHao2, 3);
  EXPECT_EQ(back.m_XuanJinRes.m_GuJin2.m_nBianHao, 6);
  EXPECT_EQ(back.m_XuanJinRes.m_YYJShang.m_nBianHao2, 8);
  EXPECT_EQ(std::string(back.m_vsWan["Zhu.Wan.RTF.LaYaType"].GetString()), "大偏心受压");
  EXPECT_EQ(std::string(back.m_XuanJinRes.m_vsGuJin["Zhu.XuanJin.RTF.Avy"].GetString()), "d8@101");
}

// Through the result documents' table: the column result's own file, and an
// extended save that writes nothing.
TEST_F(ZhuJMResultFile, TheResultTableReachesTheResultsOwnFile) {
  std::string a = dir.File("table.res"), ex = dir.File("table_ex.res");
  CZhuJMResult r = Designed();
  // Through a base reference only a virtual call reaches the column's own SaveData. A derived
  // function with a different parameter list would hide the base one instead of overriding it, and
  // the header check below would then fail.
  CJsResultBase& saved = r;
  ASSERT_EQ(saved.SaveData(a.data()), 1);
  // rfind with position 0 looks only at the start of the text, so it gives 0 for a file that
  // begins with this header and npos otherwise.
  EXPECT_EQ(suite_test::ReadFile(a).rfind("ZhuJM20\n", 0), 0u);
  EXPECT_EQ(saved.SaveData_Ex(ex.data()), 0);
  EXPECT_FALSE(std::filesystem::exists(ex));
  EXPECT_EQ(saved.bModified(), r.bModified());
  CZhuJMResult back;
  CJsResultBase& loaded = back;
  ASSERT_EQ(loaded.LoadData(a.data()), 1);
  EXPECT_EQ(back.m_nDrawMode, 2);
  ASSERT_EQ(back.m_arFangAn.GetSize(), 2);
}

// A crack width or area six decimals would cut reads back as written; an
// ordinary value keeps its six decimals in the file.
TEST_F(ZhuJMResultFile, ValuesSixDecimalsWouldCutReadBackAsWritten) {
  const std::string a = dir.File("exact.res");
  CZhuJMResult r = Designed();
  // With six decimals 1/3 would come back as 0.333333, a different float, and 0.0000125 as
  // 0.000012 or 0.000013, about four percent off.
  const float third = 1.0f / 3, small = 0.0000125f;
  r.m_fLieFeng = third, r.m_fasZuo = small, r.m_fAvt = third, r.m_fSigmaSk = 180;
  ASSERT_EQ(r.SaveData(a.c_str()), 1);
  // The commas on both sides pin the whole field, so extra digits after the six decimals would not
  // match.
  EXPECT_NE(suite_test::ReadFile(a).find(",180.000000,"), std::string::npos);
  CZhuJMResult back;
  ASSERT_EQ(back.LoadData(a.c_str()), 1);
  EXPECT_EQ(back.m_fLieFeng, third);
  EXPECT_EQ(back.m_fasZuo, small);
  EXPECT_EQ(back.m_fAvt, third);
  EXPECT_EQ(back.m_fSigmaSk, 180);
  EXPECT_EQ(back.m_fAsShang, 1200.5f);
}

TEST_F(ZhuJMResultFile, FreshResultRoundTrips) {
  const std::string a = dir.File("fresh.res");
  ASSERT_EQ(CZhuJMResult().SaveData(a.c_str()), 1);
  // Loading over a filled result shows that old values are replaced and not merged: m_nXuanJinOK
  // has to go from -100 to 1, m_nLieFengDir from 0 to 1, and both schemes have to disappear.
  CZhuJMResult back = Designed();
  ASSERT_EQ(back.LoadData(a.c_str()), 1);
  EXPECT_EQ(back.m_nMianJiOK, 1);
  EXPECT_EQ(back.m_nXuanJinOK, 1);
  EXPECT_EQ(back.m_nFangAnNum, 0);
  EXPECT_EQ(back.m_arFangAn.GetSize(), 0);  // whatever it held before
  EXPECT_EQ(back.m_fLieFeng, 0);
  EXPECT_EQ(back.m_nLieFengDir, 1);
  EXPECT_EQ(back.m_fAsShang, 0);
  EXPECT_TRUE(back.m_vsWan.HasVar("Zhu.Wan.bChaoChangXiBi"));
}

// Each loader has to return 0 for the other's file and leave its object as it was; the 650 set
// beforehand must still be there afterwards.
TEST_F(ZhuJMResultFile, InputAndResultFilesAreNotTakenForEachOther) {
  const std::string res = dir.File("r.res"), in = dir.File("d.dat");
  ASSERT_EQ(Designed().SaveData(res.c_str()), 1);
  CZhuJMData d;
  ASSERT_EQ(d.SaveData(const_cast<char*>(in.c_str())), 1);
  CZhuJMData other;
  other.m_fB = 650;
  EXPECT_EQ(other.LoadData(const_cast<char*>(res.c_str())), 0);
  EXPECT_EQ(other.m_fB, 650);
  CZhuJMResult r;
  EXPECT_EQ(r.LoadData(in.c_str()), 0);
  EXPECT_EQ(r.m_bHaveResult, 0);
}

TEST_F(ZhuJMResultFile, DamagedFilesAreRefusedAndChangeNothing) {
  const std::string good = dir.File("good.res");
  ASSERT_EQ(Designed().SaveData(good.c_str()), 1);
  const std::string text = suite_test::ReadFile(good);
  // Skips three line ends, the header's and those of records 1 and 2, and so lands on the record
  // that begins with the scheme count. For Designed() it reads 2,9,0.213000,196.699997,0, as
  // 196.7f is not exactly 196.7. The cases replace this one line and put `tail` back behind it.
  const size_t third = text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1;  // after record 2
  const std::string tail = text.substr(text.find('\n', third) + 1);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"huge scheme count", text.substr(0, third) + "2000000000,9,0.213000,196.699997,0\n" + tail},
      {"negative scheme count", text.substr(0, third) + "-1,9,0.213000,196.699997,0\n" + tail},
      {"count above the schemes present", text.substr(0, third) + "5,9,0.213000,196.699997,0\n" + tail},
      {"cut short", text.substr(0, text.size() / 2)},
      {"a field missing", text.substr(0, third) + "2,9,0.213000,196.699997\n" + tail},
      {"a bar text too long for its record",
       [&] {
         std::string t = text;
         const size_t at = t.find("4D25,");
         // Only the four characters of the text are replaced and the comma stays, so the record
         // keeps its number of fields and just the length is wrong.
         t.replace(at, 4, std::string(60, 'D'));
         return t;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, otherwise the message from the first one would satisfy the log check
    // of all the others.
    ClearMessageLog();
    const std::string path = dir.File("bad.res");
    suite_test::WriteFile(path, c.bytes);
    CZhuJMResult r;
    // The file holds 1200.5 for this field, so a loader that stored values before it had checked
    // the whole file would be caught by the 123 going missing.
    r.m_fAsShang = 123;
    EXPECT_EQ(r.LoadData(path.c_str()), 0);
    EXPECT_EQ(r.m_fAsShang, 123);
    EXPECT_EQ(r.m_arFangAn.GetSize(), 0);
    EXPECT_EQ(r.m_bHaveResult, 0);
    EXPECT_TRUE(LogHas("柱截面结果文件格式错误!"));
  }
}

// A loaded result drawn or checked at once needs its chosen bars placed:
// with the section attached they are rebuilt from the stored texts, without
// it they stay as a fresh scheme has them.
TEST_F(ZhuJMResultFile, LoadingRebuildsTheChosenBarsOfTheAttachedSection) {
  CZhuJMData d;
  d.m_nGuiFan = 2010;
  CZhuJMResult r;
  CZhuJMJiSuan calc;
  calc.m_pData = &d, calc.m_pResult = &r;
  r.m_pData = &d;
  ASSERT_EQ(calc.JiSuan(), 1);
  ASSERT_EQ(r.m_nXuanJinOK, 1);
  // An empty text means the bars were placed. This has to come before the comparison below,
  // because `top` refers into this result and serves as the reference.
  ASSERT_STREQ(r.m_XuanJinRes.ResetGangJinPos(1).GetString(), "");  // as the drawing places them
  const CZongJinOneEdge& top = r.m_XuanJinRes.m_ZJShang;
  ASSERT_GT(top.m_Pai[0].m_arrGangJin.GetSize(), 0);
  const std::string path = dir.File("designed.res");
  ASSERT_EQ(r.SaveData(path.c_str()), 1);

  CZhuJMResult attached;
  // Must be set before LoadData, since the rebuilding happens during the load and needs the
  // section then.
  attached.m_pData = &d;
  ASSERT_EQ(attached.LoadData(path.c_str()), 1);
  const CZongJinOneEdge& back = attached.m_XuanJinRes.m_ZJShang;
  EXPECT_EQ(std::string(back.m_szPJ.GetString()), top.m_szPJ.GetString());
  // An ASSERT and not an EXPECT, because the loop below indexes both arrays by the size of one.
  ASSERT_EQ(back.m_Pai[0].m_arrGangJin.GetSize(), top.m_Pai[0].m_arrGangJin.GetSize());
  for (int i = 0; i < top.m_Pai[0].m_arrGangJin.GetSize(); ++i)
    EXPECT_FLOAT_EQ(back.m_Pai[0].m_arrGangJin[i].m_fX, top.m_Pai[0].m_arrGangJin[i].m_fX);

  CZhuJMResult alone;
  ASSERT_EQ(alone.LoadData(path.c_str()), 1);
  // The same file without a section gives no bars, so the positions above came from the rebuilding
  // and not from the file.
  EXPECT_EQ(alone.m_XuanJinRes.m_ZJShang.m_Pai[0].m_arrGangJin.GetSize(), 0);
}

TEST(ZhuJMResult, AssignmentKeepsTheTargetsCrackValuesAndDrawingSizes) {
  CZhuJMResult target;
  target.m_fLieFeng = 0.1f, target.m_fSigmaSk = 50, target.m_nLieFengDir = 0, target.m_fDrawZongJinD = 33;
  target.m_bHaveResult = 0;
  const CZhuJMResult src = Designed();
  // This assignment yields 1 and not the target, unlike that of CZhuJMResult_RF below, which
  // returns the object itself. The target's 0.1 and 50 must survive the source's 0.213 and 196.7.
  EXPECT_EQ(target = src, 1);
  EXPECT_FLOAT_EQ(target.m_fLieFeng, 0.1f);
  EXPECT_EQ(target.m_fSigmaSk, 50);
  EXPECT_EQ(target.m_nLieFengDir, 0);
  EXPECT_EQ(target.m_fDrawZongJinD, 33);
  EXPECT_EQ(target.m_bHaveResult, 0);
  EXPECT_EQ(target.m_fAsShang, src.m_fAsShang);
  EXPECT_EQ(target.m_arFangAn.GetSize(), 2);
  EXPECT_EQ(target.m_nXuanJinOK, -100);
  // The civil-air-defence result copies as the ordinary one does.
  CZhuJMResult_RF rf, rfSrc;
  rf.m_fLieFeng = 0.1f;
  rfSrc.m_fAsShang = 1234, rfSrc.m_fLieFeng = 0.3f;
  EXPECT_EQ(&(rf = rfSrc), &rf);
  EXPECT_EQ(rf.m_fAsShang, 1234);
  EXPECT_FLOAT_EQ(rf.m_fLieFeng, 0.1f);
}

TEST(ZhuJMResult, EveryEditOfTheChosenSchemeCounts) {
  CZhuJMData d;
  CZhuJMResult r;
  r.m_pData = &d;
  r.m_XuanJinRes = Scheme(0);
  EXPECT_EQ(r.bModified(), 0);  // no candidates: nothing to differ from
  r.m_arFangAn.Add(Scheme(0));
  EXPECT_EQ(r.bModified(), 0);
  // The test never sets the scheme's own m_pData, so the calls on `r` must have passed its pointer
  // on.
  EXPECT_EQ(r.m_XuanJinRes.m_pData, &d);
  struct Edit {
    const char* what;
    // Lambdas without captures convert to plain function pointers, so each table entry can carry
    // its own edit.
    void (*apply)(CZhuXuanJinRes&);
  } edits[] = {
      {"top row", [](CZhuXuanJinRes& s) { s.m_ZJShang.m_szPaiPJ[0] = "5D25"; }},
      {"bottom row 2", [](CZhuXuanJinRes& s) { s.m_ZJXia.m_szPaiPJ[1] = "3D20"; }},
      {"left row", [](CZhuXuanJinRes& s) { s.m_ZJZuo.m_szPaiPJ[0] = "2D16"; }},
      {"right row", [](CZhuXuanJinRes& s) { s.m_ZJYou.m_szPaiPJ[0] = "2D16"; }},
      {"first stirrup", [](CZhuXuanJinRes& s) { s.m_GuJin1.m_szPJ = "d10@100"; }},
      {"second stirrup legs", [](CZhuXuanJinRes& s) { s.m_GuJin2.m_nZhiShu = 2; }},
      // These three once compared equal, so an edit was designed over.
      {"second stirrup text", [](CZhuXuanJinRes& s) { s.m_GuJin2.m_szPJ = "d10@150"; }},
      {"top flange", [](CZhuXuanJinRes& s) { s.m_YYJShang.m_szZJ = "2D16"; }},
      {"ring", [](CZhuXuanJinRes& s) { s.m_ZJAll.m_szPaiPJ[0] = "12D20"; }},
      {"bottom flange stirrups", [](CZhuXuanJinRes& s) { s.m_YYJXia.m_szGJ = "d8@150"; }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    // Starts each edit from the unedited scheme; otherwise the first edit would remain and make
    // every later case pass.
    r.m_XuanJinRes = Scheme(0);
    e.apply(r.m_XuanJinRes);
    EXPECT_EQ(r.bModified(), 1);
  }
  // Marks and derived values are not edits.
  r.m_XuanJinRes = Scheme(0);
  r.m_XuanJinRes.m_ZJXia.m_Pai[0].m_nBianHao1 = 42;
  r.m_XuanJinRes.m_ZJXia.m_fAs = 999;
  // The mark went from 2 to 42 and the comparison still sees no change: texts and leg counts
  // decide, while marks and computed areas do not.
  EXPECT_EQ(r.bModified(), 0);
}

TEST(ZhuXuanJinRes, AssignmentKeepsTheOwner) {
  CZhuJMResult owner;
  CZhuXuanJinRes s;
  s.m_pResult = &owner;
  CZhuXuanJinRes src = Scheme(1);
  // A null owner in the source makes a copied pointer visible, as `s` would lose `owner`. The
  // equality at the end then holds although the two owners differ.
  src.m_pResult = nullptr;
  s = src;
  EXPECT_EQ(s.m_pResult, &owner);
  EXPECT_TRUE(s == src);
}

// Bars of equal diameter are added up across the three rows: 4D25 with 2D25+2D20 gives 6D25+2D20.
// The summary holds six diameters; in the third case the seventh, 2D8, is left out without any
// message.
TEST(ZhuXuanJinRes, FaceSummaryByDiameter) {
  struct Case {
    const char* r1;
    const char* r2;
    const char* r3;
    const char* expected;
  } cases[] = {
      {"4D25", "2D25+2D20", "", "6D25+2D20"},
      {"2D20+2D18", "2D16+2D14", "2D12+2D10", "2D20+2D18+2D16+2D14+2D12+2D10"},
      {"2D20+2D18", "2D16+2D14", "2D12+2D10+2D8", "2D20+2D18+2D16+2D14+2D12+2D10"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(std::string(CZhuXuanJinRes::GetOneEdgeszPJ(c.r1, c.r2, c.r3).GetString()), c.expected);
  }
}

// An empty answer means the texts passed. The limit of 200 bars in a row is inclusive: 100 + 100
// passes and 150 + 51 = 201 is reported. An empty bottom row is an error for shape 0 but not for
// shape 2.
TEST(ZhuXuanJinRes, TextChecks) {
  CZhuJMData d;
  d.m_nZJJiBie = 3;
  struct Case {
    const char* what;
    int shape, direction;
    const char* row;  // row 1 of the bottom face
    const char* expected;
  } cases[] = {
      {"sound", 0, 1, "2D25+2D20", ""},
      {"150 and 51 bars", 0, 1, "150D20+51D18", "一排钢筋根数超过200根! 超出程序目前可处理范围."},
      {"100 and 100 bars", 0, 1, "100D20+100D18", ""},
      {"unreadable", 0, 1, "2X20", "2X20钢筋格式错误!"},
      {"no bottom bars", 0, 1, "", "下部无钢筋,错误!"},
      {"round sections are not checked", 2, 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.m_nJMType = c.shape, d.m_nFangXiang = c.direction;
    // A new scheme for each case, with only row 1 of the bottom face replaced, so the answer can
    // be traced to that text.
    CZhuXuanJinRes s = Scheme(0);
    s.m_pData = &d;
    s.m_ZJXia.m_szPaiPJ[0] = c.row;
    EXPECT_EQ(std::string(s.CheckszPJ().GetString()), c.expected);
  }
}

// CheckszPJ does more than report: when the first row of a face is empty it also clears the rows
// behind it, both their texts and their split groups. Callers must expect the scheme to change.
TEST(ZhuXuanJinRes, EmptyFirstRowEmptiesTheRowsBehindIt) {
  CZhuJMData d;
  d.m_nFangXiang = 0;
  CZhuXuanJinRes s = Scheme(0);
  s.m_pData = &d;
  Row(s.m_ZJYou, 1, "2D20", "2D20", "", 1, 0);
  Row(s.m_ZJYou, 2, "2D18", "2D18", "", 1, 0);
  // Only the row text is emptied while m_Pai[0] still holds 1D16, so the check goes by m_szPaiPJ.
  s.m_ZJYou.m_szPaiPJ[0] = "";
  EXPECT_EQ(std::string(s.CheckszPJ().GetString()), "右侧无钢筋,错误!");
  for (int r : {1, 2}) {
    EXPECT_TRUE(s.m_ZJYou.m_szPaiPJ[r].IsEmpty());
    EXPECT_TRUE(s.m_ZJYou.m_Pai[r].m_szPJ1.IsEmpty());
  }
  CZhuXuanJinRes unbound;
  // With no section data attached the check answers with a message, so an unbound scheme is not
  // mistaken for a sound one.
  EXPECT_FALSE(unbound.CheckszPJ().IsEmpty());
}

TEST(ZhuXuanJinRes, LegsWord) {
  char buf[32] = "keep";
  // There is no word for six legs, and the buffer is then left as it was. A caller that reads it
  // afterwards has to fill it beforehand.
  CZhuXuanJinRes::GetGJZhiString(6, buf, sizeof buf);
  EXPECT_STREQ(buf, "keep");
  CZhuXuanJinRes::GetGJZhiString(4, buf, sizeof buf);
  EXPECT_STREQ(buf, "四肢箍");
}

}  // namespace
