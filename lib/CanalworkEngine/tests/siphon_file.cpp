// The inverted-siphon item file: the current version read back as written, the
// older version rebuilt into a conduit, and damaged or foreign files refused
// with the item left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canalworkengine/siphon.h"
#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/random_files.h"
#include "suite/test_support.h"

namespace {

int Load(CDaoHongXiHydroData& s, const std::string& path) { return s.LoadData(const_cast<char*>(path.c_str())); }
int Save(CDaoHongXiHydroData& s, const std::string& path) { return s.SaveData(const_cast<char*>(path.c_str())); }

int CountLines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(SiphonFile, DefaultItemWritesItsLinesAndReadsBackEqual) {
  suite_test::TempDir dir;
  const std::string path = dir.File("a.WQA");
  CDaoHongXiHydroData s;
  s.SetFileName("a");
  ASSERT_EQ(Save(s, path), 1);
  const std::string text = suite_test::ReadFile(path);
  EXPECT_EQ(text.rfind("AQUAVERN_RUANJIAN_DaoHongXi_V20\n", 0), 0u);
  const std::string body = text.substr(0, text.find("##"));
  EXPECT_EQ(CountLines(body), 1 + 10 + 2 + 11 * 10 + 2);

  CDaoHongXiHydroData r;
  r.m_nSegmentCount = 3;
  ASSERT_EQ(Load(r, path), 1);
  EXPECT_EQ(r.m_nSegmentCount, 11);
  ASSERT_EQ(Save(r, dir.File("b.WQA")), 1);
  std::string again = suite_test::ReadFile(dir.File("b.WQA"));
  EXPECT_EQ(again, text);
}

TEST(SiphonFile, EditedValuesSurviveARoundTrip) {
  suite_test::TempDir dir;
  CDaoHongXiHydroData s;
  s.m_nTarget = 1;
  s.m_nSectionShape = 1;
  s.m_fWidthHeightRatio = 1.5f;
  s.m_nChezyFormula = 1;
  s.m_fUpWaterLevel = 120.5f;
  s.m_fD75 = 0.3f;
  s.m_nSegmentCount = 12;
  s.m_Segments[11] = s.m_Segments[10];
  s.m_Segments[10].m_nKind = DHX_ZHIGUAN;
  s.m_ZhiGuan[10].m_fLength = 7.5f;
  s.m_WanGuan[5].m_bLeftTurn = 0;
  s.m_LanWuShan[1].m_nShape = 5;
  s.Inlet().m_nKind = 2;
  s.Outlet().m_fWaterLevel = 99.5f;
  ASSERT_EQ(Save(s, dir.File("e.WQA")), 1);
  CDaoHongXiHydroData r;
  ASSERT_EQ(Load(r, dir.File("e.WQA")), 1);
  EXPECT_EQ(r.m_nTarget, 1);
  EXPECT_EQ(r.m_nSectionShape, 1);
  EXPECT_FLOAT_EQ(r.m_fWidthHeightRatio, 1.5f);
  EXPECT_EQ(r.m_nChezyFormula, 1);
  EXPECT_FLOAT_EQ(r.m_fUpWaterLevel, 120.5f);
  EXPECT_FLOAT_EQ(r.m_fD75, 0.3f);
  EXPECT_EQ(r.m_nSegmentCount, 12);
  EXPECT_EQ(r.m_Segments[10].m_nKind, DHX_ZHIGUAN);
  EXPECT_EQ(r.m_Segments[11].m_nKind, DHX_CHUSHUIKOU);
  EXPECT_FLOAT_EQ(r.m_ZhiGuan[10].m_fLength, 7.5f);
  EXPECT_EQ(r.m_WanGuan[5].m_bLeftTurn, 0);
  EXPECT_EQ(r.m_LanWuShan[1].m_nShape, 5);
  EXPECT_EQ(r.Inlet().m_nKind, 2);
  EXPECT_FLOAT_EQ(r.Outlet().m_fWaterLevel, 99.5f);
  EXPECT_STREQ(r.GetFileName(), dir.File("e.WQA").c_str());
}

TEST(SiphonFile, OlderInclinedLayoutBecomesElevenSegments) {
  CDaoHongXiHydroData s;
  s.m_ZhiGuan[4].m_fInclination = 7;  // the older file has no inclination
  s.m_Segments[4].m_nNumber = 5;       // nor segment numbers or a pipe's coefficient
  s.m_Segments[4].m_fXi = 0.3f;
  ASSERT_EQ(Load(s, SUITE_TEST_DATA "inclined_v10.WQA"), 1);
  ASSERT_EQ(s.m_nSegmentCount, 11);
  const int kinds[11] = {DHX_JINSHUIKOU, DHX_LANWUSHAN, DHX_ZHACAO,  DHX_WANGUAN, DHX_ZHIGUAN,   DHX_WANGUAN,
                         DHX_ZHIGUAN,    DHX_WANGUAN,   DHX_ZHIGUAN, DHX_QITA,    DHX_CHUSHUIKOU};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(s.m_Segments[i].m_nKind, kinds[i]) << i;
  // Right, left, left, each starting where the previous part ended.
  EXPECT_EQ(s.m_WanGuan[3].m_bLeftTurn, 0);
  EXPECT_EQ(s.m_WanGuan[5].m_bLeftTurn, 1);
  EXPECT_EQ(s.m_WanGuan[7].m_bLeftTurn, 1);
  EXPECT_FLOAT_EQ(s.m_WanGuan[3].m_fEndDirection, -40);
  EXPECT_FLOAT_EQ(s.m_ZhiGuan[4].m_fStartDirection, -40);
  EXPECT_FLOAT_EQ(s.m_WanGuan[5].m_fEndDirection, 5);
  EXPECT_FLOAT_EQ(s.m_WanGuan[7].m_fEndDirection, 40);
  EXPECT_FLOAT_EQ(s.m_WanGuan[3].m_fR, 15);
  EXPECT_FLOAT_EQ(s.m_WanGuan[5].m_fR, 16);
  EXPECT_FLOAT_EQ(s.m_WanGuan[7].m_fXi, 0.07f);
  EXPECT_FLOAT_EQ(s.m_ZhiGuan[6].m_fLength, 30);
  EXPECT_FLOAT_EQ(s.m_ZhiGuan[4].m_fInclination, 7) << "only the values the older file gives are set";
  EXPECT_EQ(s.m_Segments[4].m_nNumber, 5);
  EXPECT_FLOAT_EQ(s.m_Segments[4].m_fXi, 0.3f);
  // Its last sum of coefficients and Reynolds number come with it.
  EXPECT_FLOAT_EQ(s.m_fSumXi, 1.5f);
  EXPECT_FLOAT_EQ(s.m_fRe, 1e6f);
  EXPECT_FLOAT_EQ(s.m_Segments[9].m_fXi, 0.15f);
  EXPECT_FLOAT_EQ(s.m_LanWuShan[1].m_fXi, 0.3f);  // the file's value, not recomputed
  EXPECT_FLOAT_EQ(s.m_ZhaCao[2].m_fXi, 0.2f);
  EXPECT_EQ(s.Inlet().m_nKind, 1);  // inlet style 0: square-edged
  EXPECT_FLOAT_EQ(s.Inlet().m_fA, 1.5f);
  EXPECT_FLOAT_EQ(s.Inlet().m_fH, 1.2f);
  EXPECT_FLOAT_EQ(s.Inlet().m_fXi, 0.4f);
  EXPECT_FLOAT_EQ(s.Inlet().m_fWaterLevel, 110);
  EXPECT_FLOAT_EQ(s.Outlet().m_fStartDirection, 35);
  EXPECT_FLOAT_EQ(s.Outlet().m_fXi, 0.8f);
  EXPECT_FLOAT_EQ(s.Outlet().m_fWaterLevel, 108);
  EXPECT_FLOAT_EQ(s.m_fDesignQ, 30);
  EXPECT_FLOAT_EQ(s.m_fSize, 1.2f);
  EXPECT_FLOAT_EQ(s.m_fUpBedLevel, 105);
  EXPECT_FLOAT_EQ(s.m_fInletTransitionXi, 0.1f);
  EXPECT_FLOAT_EQ(s.m_fOutletTransitionXi, 0.2f);
  EXPECT_EQ(s.m_nInletTransition, 1);
  EXPECT_EQ(s.m_nOutletTransition, 2);
  EXPECT_EQ(s.m_nChezyFormula, 1);
  EXPECT_EQ(s.m_nLambdaFormula, 1);
  EXPECT_FLOAT_EQ(s.m_fN, 0.015f);
  EXPECT_FLOAT_EQ(s.m_fLambda, 0.025f);
  // The older file gives λ, so the item does not compute it.
  EXPECT_EQ(s.m_bCalcLambda, 0);

  // Written again it is a current file that reads back the same conduit.
  suite_test::TempDir dir;
  ASSERT_EQ(Save(s, dir.File("new.WQA")), 1);
  CDaoHongXiHydroData r;
  ASSERT_EQ(Load(r, dir.File("new.WQA")), 1);
  EXPECT_EQ(r.m_nSegmentCount, 11);
  EXPECT_EQ(r.m_WanGuan[3].m_bLeftTurn, 0);
  EXPECT_FLOAT_EQ(r.m_WanGuan[7].m_fXi, 0.07f);
}

// The older file says whether λ was given: a given λ is kept and used, a
// file without one has the item compute it; a current file keeps the choice.
TEST(SiphonFile, OlderFileKeepsWhetherLambdaWasGiven) {
  const std::string older = suite_test::ReadFile(SUITE_TEST_DATA "inclined_v10.WQA");
  const std::string line = "1.5,1000000.0,1,0.025";
  ASSERT_NE(older.find(line), std::string::npos);
  struct {
    const char* flag;
    int computed;
  } cases[] = {{"1", 0}, {"0", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    suite_test::TempDir dir;
    std::string text = older;
    text.replace(text.find(line), line.size(), std::string("1.5,1000000.0,") + c.flag + ",0.025");
    suite_test::WriteFile(dir.File("old.WQA"), text);
    CDaoHongXiHydroData s;
    s.m_bCalcLambda = 1 - c.computed;  // what the item held before is no guide
    ASSERT_EQ(Load(s, dir.File("old.WQA")), 1);
    EXPECT_EQ(s.m_bCalcLambda, c.computed);
    EXPECT_FLOAT_EQ(s.m_fLambda, 0.025f);
    ASSERT_EQ(Save(s, dir.File("new.WQA")), 1);
    CDaoHongXiHydroData r;
    ASSERT_EQ(Load(r, dir.File("new.WQA")), 1);
    EXPECT_EQ(r.m_bCalcLambda, c.computed);
  }
}

TEST(SiphonFile, OlderShaftLayoutBecomesSevenSegments) {
  CDaoHongXiHydroData s;
  s.m_Segments[3].m_nNumber = 4;  // the older file has no segment numbers
  ASSERT_EQ(Load(s, SUITE_TEST_DATA "shaft_v10.WQA"), 1);
  EXPECT_EQ(s.m_Segments[3].m_nNumber, 4);
  ASSERT_EQ(s.m_nSegmentCount, 7);
  const int kinds[7] = {DHX_JINSHUIKOU, DHX_LANWUSHAN, DHX_ZHACAO, DHX_ZHEGUAN, DHX_ZHEGUAN, DHX_QITA, DHX_CHUSHUIKOU};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s.m_Segments[i].m_nKind, kinds[i]) << i;
  EXPECT_EQ(s.Inlet().m_nKind, 3);
  EXPECT_FLOAT_EQ(s.Inlet().m_fEndDirection, -90);
  EXPECT_FLOAT_EQ(s.m_ZheGuan[3].m_fTheta, 270);
  EXPECT_FLOAT_EQ(s.m_ZheGuan[3].m_fEndDirection, 0);
  EXPECT_FLOAT_EQ(s.m_ZheGuan[4].m_fEndDirection, 90);
  EXPECT_FLOAT_EQ(s.m_ZheGuan[3].m_fA, 20);
  EXPECT_FLOAT_EQ(s.m_ZheGuan[3].m_fB, 15);
  EXPECT_FLOAT_EQ(s.m_ZheGuan[4].m_fA, 15);
  EXPECT_FLOAT_EQ(s.m_ZheGuan[4].m_fB, 25);
  EXPECT_NEAR(s.m_ZheGuan[3].m_fXi, 0.9855f, 1e-4f);  // a right-angle mitre
  EXPECT_FLOAT_EQ(s.m_LanWuShan[1].m_fStartDirection, -90);
  EXPECT_FLOAT_EQ(s.Outlet().m_fStartDirection, 90);
  EXPECT_EQ(s.m_bCalcLambda, 1) << "no λ given: the item computes it";
}

TEST(SiphonFile, SegmentCountsOutsideTheArraysAreRefused) {
  suite_test::TempDir dir;
  CDaoHongXiHydroData s;
  const std::string good = dir.File("good.WQA");
  ASSERT_EQ(Save(s, good), 1);
  const std::string text = suite_test::ReadFile(good);
  for (const char* count : {"0", "-3", "101", "100000"}) {
    std::string bad = text;
    bad.replace(bad.find("0,0,100,11\n"), 11, std::string("0,0,100,") + count + "\n");
    suite_test::WriteFile(dir.File("bad.WQA"), bad);
    suite_test::BoxRecorder boxes;
    CDaoHongXiHydroData r;
    r.m_fDesignQ = 12.5f;
    EXPECT_EQ(Load(r, dir.File("bad.WQA")), 0) << count;
    ASSERT_EQ(boxes.texts.size(), 1u) << count;
    EXPECT_NE(boxes.texts[0].find("1～100"), std::string::npos);
    EXPECT_EQ(r.m_nSegmentCount, 11);
    EXPECT_FLOAT_EQ(r.m_fDesignQ, 12.5f);
  }
  // A full hundred is read.
  CDaoHongXiHydroData full;
  full.m_nSegmentCount = 100;
  for (int i = 11; i < 100; ++i) full.m_Segments[i].m_nKind = DHX_ZHIGUAN;
  ASSERT_EQ(Save(full, dir.File("full.WQA")), 1);
  CDaoHongXiHydroData r;
  ASSERT_EQ(Load(r, dir.File("full.WQA")), 1);
  EXPECT_EQ(r.m_nSegmentCount, 100);
}

std::string Bytes(CDaoHongXiHydroData& s, const suite_test::TempDir& dir) {
  const std::string p = dir.File("held.WQA");
  EXPECT_EQ(Save(s, p), 1);
  return suite_test::ReadFile(p);
}

// A line that does not hold the values its format names is damage, in the
// siphon's lines and in every part record: the file is refused with the
// system's message and the item keeps what it held.
TEST(SiphonFile, DamagedFilesAreRefusedAndTheItemKept) {
  suite_test::TempDir dir;
  CDaoHongXiHydroData good;
  ASSERT_EQ(Save(good, dir.File("good.WQA")), 1);
  const std::string v20 = suite_test::ReadFile(dir.File("good.WQA"));
  const std::string v10 = suite_test::ReadFile(std::string(SUITE_TEST_DATA) + "inclined_v10.WQA");
  auto replaced = [](std::string text, const std::string& what, const std::string& by) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), by);
  };
  const size_t outlet = v20.rfind("\n", v20.find("##JsBaseData") - 2);
  std::vector<std::pair<std::string, std::string>> cases = {
      {"identifier alone", "AQUAVERN_RUANJIAN_DaoHongXi_V20\n"},
      {"older identifier alone", "AQUAVERN_RUANJIAN_DaoHongXi_V10\n"},
      {"a siphon line short of a value", replaced(v20, "0,0,100,11\n", "0,0,100\n")},
      {"a part line short of a value", replaced(v20, "0.200000,0.300000,30.000000\n", "0.200000,0.300000\n")},
      {"cut before the outlet", v20.substr(0, outlet + 1)},
      {"cut before the item's name and results", v20.substr(0, v20.find("##JsBaseData"))},
      {"item's name line damaged", replaced(v20, "##Name", "##Nmae")},
      {"older file cut", v10.substr(0, v10.find("3,9,9,9,1\n"))},
      {"older line short of a value", replaced(v10, "2.0,1.1,0.015\n", "2.0,1.1\n")},
  };
  int n = 0;
  for (const auto& noise : suite_test::AfterIdentifier("AQUAVERN_RUANJIAN_DaoHongXi_V20\n",
                                                       suite_test::RandomInputs(97, 100, 400)))
    cases.emplace_back("noise " + std::to_string(n++), noise);
  for (const auto& noise : suite_test::AfterIdentifier("AQUAVERN_RUANJIAN_DaoHongXi_V10\n",
                                                       suite_test::RandomNumberLines(97, 100, 16)))
    cases.emplace_back("numbers " + std::to_string(n++), noise);
  CDaoHongXiHydroData held;
  held.m_fDesignQ = 12.5f;
  held.m_nSegmentCount = 9;
  const std::string before = Bytes(held, dir);
  for (const auto& [what, text] : cases) {
    suite_test::WriteFile(dir.File("bad.WQA"), text);
    suite_test::BoxRecorder boxes;
    EXPECT_EQ(Load(held, dir.File("bad.WQA")), 0) << what;
    ASSERT_EQ(boxes.texts.size(), 1u) << what;
    EXPECT_EQ(boxes.texts[0].rfind("文件内容错误!", 0), 0u) << what;
    EXPECT_EQ(Bytes(held, dir), before) << what;
  }
}

TEST(SiphonFile, ForeignAndMissingFiles) {
  suite_test::TempDir dir;
  suite_test::WriteFile(dir.File("x.WQA"), "AQUAVERN_RUANJIAN_ShuiZha_V20\n1,2,3\n");
  suite_test::BoxRecorder boxes;
  CDaoHongXiHydroData s;
  s.m_fDesignQ = 7;
  EXPECT_EQ(Load(s, dir.File("x.WQA")), 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "文件内容错误!");
  EXPECT_FLOAT_EQ(s.m_fDesignQ, 7);
  boxes.texts.clear();
  EXPECT_EQ(Load(s, dir.File("none.WQA")), 0);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(SiphonItem, CopiesOwnTheirPartsAndResultNamesFollowTheItem) {
  CDaoHongXiHydroData a;
  a.Inlet().m_fA = 3;
  a.m_nSegmentCount = 9;
  CDaoHongXiHydroData b(a);
  b.Inlet().m_fA = 4;
  EXPECT_FLOAT_EQ(a.Inlet().m_fA, 3);
  CDaoHongXiHydroData c;
  c.m_fOutletLevel = 5;
  c = a;
  EXPECT_FLOAT_EQ(c.Inlet().m_fA, 3);
  EXPECT_EQ(c.m_nSegmentCount, 9);
  EXPECT_FLOAT_EQ(c.m_fOutletLevel, 5);  // results are not copied

  a.SetFileName("dhx");
  ASSERT_EQ(a.GetResultNum(), 2);
  EXPECT_STREQ(a.GetDxfFileName(0), "dhx_JG.DXF");
  EXPECT_STREQ(a.GetDxfFileName(1), "dhx_STX.DXF");
  EXPECT_STREQ(a.GetRtfFileName(1), "dhx_JG.RTF");
}

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(SiphonFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("siphon_floats");
  suite_test::BoxRecorder boxes;
  CDaoHongXiHydroData item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 404) << "float fields read back";
}
