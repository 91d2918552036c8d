// The sluice item: its file in both versions, the derived heads, the flow
// classification and the input checks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "canalworkengine/sluice.h"
#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/random_files.h"
#include "suite/test_support.h"

namespace {

int Load(CShuiZhaVOVData& d, const std::string& p) { return d.LoadData(const_cast<char*>(p.c_str())); }
int Save(CShuiZhaVOVData& d, const std::string& p) { return d.SaveData(const_cast<char*>(p.c_str())); }

const char* const kDefaultLines =
    "AQUAVERN_RUANJIAN_ShuiZha_V20\n0,0,0,0,1\n0.650000,0.900000\n10.000000,1.000000\n"
    "96.000000,95.000000,92.000000,91.000000,93.000000\n100.000000,0.950000,0.000000,1.000000\n"
    "10.000000,0.500000,0.800000,1.000000\n0.200000,0.000000,0.190000\n1,1,1,1\n"
    "1.000000,0.900000,1.000000,1.000000,1.000000,1.000000\n0.000000,2.000000,5.000000,2.000000\n0,0,2\n"
    "60.000000,0.100000,60.000000,5.000000,2.000000\n1\n0.500000\n##";

TEST(SluiceFile, NewItemWritesItsDefaultsAndReadsBackEqual) {
  suite_test::TempDir dir;
  CShuiZhaVOVData s;
  ASSERT_EQ(Save(s, dir.File("a.WQC")), 1);
  const std::string text = suite_test::ReadFile(dir.File("a.WQC"));
  EXPECT_EQ(text.rfind(kDefaultLines, 0), 0u);
  CShuiZhaVOVData edited;
  edited.m_nWeirType = 2;
  edited.m_nOutflowState = 0;
  edited.m_fApproachHead = 0;
  edited.m_fDesignHead = 2.5f;
  edited.m_nPierKind = 3;
  ASSERT_EQ(Save(edited, dir.File("e.WQC")), 1);
  CShuiZhaVOVData r;
  ASSERT_EQ(Load(r, dir.File("e.WQC")), 1);
  EXPECT_EQ(r.m_nWeirType, 2);
  EXPECT_EQ(r.m_nOutflowState, 0);
  EXPECT_FLOAT_EQ(r.m_fApproachHead, 0);
  EXPECT_FLOAT_EQ(r.m_fDesignHead, 2.5f);
  EXPECT_EQ(r.m_nPierKind, 3);
  ASSERT_EQ(Load(r, dir.File("a.WQC")), 1);
  ASSERT_EQ(Save(r, dir.File("b.WQC")), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.WQC")), text);
}

// The item's own lines, written and read at a file's position, between the
// identifier line and the base block the whole-file forms add.
TEST(SluiceFile, OwnLinesAtTheFilesPosition) {
  suite_test::TempDir dir;
  const std::string p = dir.File("own.txt");
  CShuiZhaVOVData s;
  FILE* fp = std::fopen(p.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(s.SaveData(const_cast<char*>(p.c_str()), fp), 1);
  std::fclose(fp);
  const std::string own = std::string(kDefaultLines).substr(std::strlen("AQUAVERN_RUANJIAN_ShuiZha_V20\n"));
  EXPECT_EQ(suite_test::ReadFile(p), own.substr(0, own.size() - 2));
  CShuiZhaVOVData r;
  r.m_fQ = 5;
  r.m_fApproachHead = 0.25f;
  fp = std::fopen(p.c_str(), "r");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(r.LoadData1(const_cast<char*>(p.c_str()), fp), 1);  // the older lines only
  std::fclose(fp);
  EXPECT_FLOAT_EQ(r.m_fQ, 100);
  EXPECT_FLOAT_EQ(r.m_fApproachHead, 0.25f);
  fp = std::fopen(p.c_str(), "r");
  EXPECT_EQ(r.LoadData2(const_cast<char*>(p.c_str()), fp), 1);
  std::fclose(fp);
  EXPECT_FLOAT_EQ(r.m_fApproachHead, 0.5f);
}

TEST(SluiceFile, OlderFilesKeepTheOutflowAndTheApproachHead) {
  suite_test::TempDir dir;
  std::string text(kDefaultLines);
  text.replace(0, std::strlen("AQUAVERN_RUANJIAN_ShuiZha_V20"), "AQUAVERN_RUANJIAN_ShuiZha_V10");
  text.replace(text.find("96.000000,"), 9, "97.500000");
  text = text.substr(0, text.find("1\n0.500000\n##")) + "##JsBaseData,1,0\n##Name old\n##Title \n";
  suite_test::WriteFile(dir.File("old.WQC"), text);
  CShuiZhaVOVData s;
  s.m_nOutflowState = 0;
  s.m_fApproachHead = 0.25f;
  ASSERT_EQ(Load(s, dir.File("old.WQC")), 1);
  EXPECT_FLOAT_EQ(s.m_fUpLevel, 97.5f);
  EXPECT_EQ(s.m_nOutflowState, 0);
  EXPECT_FLOAT_EQ(s.m_fApproachHead, 0.25f);
  EXPECT_STREQ(s.m_strName, "old");

  suite_test::BoxRecorder boxes;
  suite_test::WriteFile(dir.File("x.WQC"), "AQUAVERN_RUANJIAN_DaoHongXi_V20\n");
  CShuiZhaVOVData o;
  o.m_fQ = 5;
  EXPECT_EQ(Load(o, dir.File("x.WQC")), 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "文件内容错误!");
  EXPECT_FLOAT_EQ(o.m_fQ, 5);
  EXPECT_EQ(Load(o, dir.File("none.WQC")), 0);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

// The item's file bytes, to tell whether a refused read left it as it was.
std::string Bytes(CShuiZhaVOVData& d, const suite_test::TempDir& dir) {
  const std::string p = dir.File("held.WQC");
  EXPECT_EQ(Save(d, p), 1);
  return suite_test::ReadFile(p);
}

// A line that does not hold the values its format names is damage: the file
// is refused with the system's message and the item keeps what it held.
TEST(SluiceFile, DamagedFilesAreRefusedAndTheItemKept) {
  suite_test::TempDir dir;
  const std::string v20 = kDefaultLines;
  std::string v10 = v20;
  v10.replace(0, std::strlen("AQUAVERN_RUANJIAN_ShuiZha_V20"), "AQUAVERN_RUANJIAN_ShuiZha_V10");
  v10 = v10.substr(0, v10.find("1\n0.500000\n##"));
  std::string shortLine = v20;
  shortLine.replace(shortLine.find("0,0,2\n"), 6, "0,0\n");
  std::string word = v20;
  word.replace(word.find("100.000000,0.950000"), 10, "abc");
  std::vector<std::pair<std::string, std::string>> cases = {
      {"identifier alone", "AQUAVERN_RUANJIAN_ShuiZha_V20\n"},
      {"older identifier alone", "AQUAVERN_RUANJIAN_ShuiZha_V10\n"},
      {"first block cut", v20.substr(0, v20.find("1,1,1,1\n"))},
      {"current file without its last line", v20.substr(0, v20.find("0.500000\n##"))},
      {"older file cut", v10.substr(0, v10.size() - 10)},
      {"a line short of a value", shortLine},
      {"a word for a number", word},
      {"no base block", v20.substr(0, v20.size() - 2)},
      {"base block cut", v20 + "JsBaseData,1,1\n##Name cut\n##Title t\n"},
  };
  int n = 0;
  for (const auto& noise : suite_test::AfterIdentifier("AQUAVERN_RUANJIAN_ShuiZha_V20\n",
                                                       suite_test::RandomInputs(97, 100, 400)))
    cases.emplace_back("noise " + std::to_string(n++), noise);
  for (const auto& noise : suite_test::AfterIdentifier("AQUAVERN_RUANJIAN_ShuiZha_V20\n",
                                                       suite_test::RandomNumberLines(97, 100, 16)))
    cases.emplace_back("numbers " + std::to_string(n++), noise);
  CShuiZhaVOVData held;
  held.m_fQ = 55;
  held.m_nPierKind = 1;
  const std::string before = Bytes(held, dir);
  for (const auto& [what, text] : cases) {
    suite_test::BoxRecorder boxes;
    suite_test::WriteFile(dir.File("bad.WQC"), text);
    EXPECT_EQ(Load(held, dir.File("bad.WQC")), 0) << what;
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"文件内容错误!"}) << what;
    EXPECT_EQ(Bytes(held, dir), before) << what;
  }
}

TEST(SluiceFlow, DerivedHeadsAndClassification) {
  CShuiZhaVOVData s;
  s.IniData();
  EXPECT_FLOAT_EQ(s.m_fH, 3);
  EXPECT_FLOAT_EQ(s.m_fH0, 3.5f);
  EXPECT_FLOAT_EQ(s.m_fHs, 2);
  EXPECT_FLOAT_EQ(s.m_fZ, 1);
  EXPECT_FLOAT_EQ(s.m_fP1, 1);
  EXPECT_FLOAT_EQ(s.m_fP2, 2);
  EXPECT_FLOAT_EQ(s.m_fTotalWidth, 10);
  EXPECT_EQ(s.m_nFlowKind, 1);
  EXPECT_EQ(s.m_nSubmergenceKind, 0);
  EXPECT_NE(std::string(s.m_store[0]["Zha.RTF.ShuiLiuType"]).find("0.333 < 0.650。所以属于孔流"), std::string::npos);

  struct {
    float e;
    int state;
  } cases[] = {{1.4f, 1}, {1.5f, 1}, {1.5003f, 0}, {3.0f, 0}};  // e/H equal to the criterion: orifice
  s.m_fFlowCriterion = 0.5f;
  for (const auto& c : cases) {
    s.PanDuanLiuType(c.e);
    EXPECT_EQ(s.m_nFlowKind, c.state) << c.e;
  }
  s.m_fDownLevel = 96.15f;  // hs/H0 = 3.15/3.5 = 0.9
  s.IniData();
  EXPECT_EQ(s.m_nSubmergenceKind, 1);
}

struct CheckCase {
  const char* what;
  void (*edit)(CShuiZhaVOVData&);
  const char* message;
};

class SluiceCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(SluiceCheck, FirstFailureStops) {
  const CheckCase& c = GetParam();
  suite_test::BoxRecorder boxes;
  CShuiZhaVOVData s;
  c.edit(s);
  s.IniData();
  EXPECT_EQ(s.CheckData(), c.message ? 0 : 1) << c.what;
  if (c.message) {
    ASSERT_EQ(boxes.texts.size(), 1u) << c.what;
    EXPECT_NE(boxes.texts[0].find(c.message), std::string::npos) << c.what;
  } else {
    EXPECT_TRUE(boxes.texts.empty()) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SluiceCheck,
    testing::Values(
        CheckCase{"defaults (r/e 0.2)", [](CShuiZhaVOVData&) {}, nullptr},
        CheckCase{"equal levels pass", [](CShuiZhaVOVData& s) { s.m_fDownLevel = 96; }, nullptr},
        CheckCase{"upstream below downstream", [](CShuiZhaVOVData& s) { s.m_fDownLevel = 96.5f; }, "上游水位小于下游水位"},
        CheckCase{"upstream just above the crest",
                  [](CShuiZhaVOVData& s) {
                    s.m_fUpLevel = 93.0005f;
                    s.m_fDownLevel = 92.5f;
                  },
                  "上游水位等于堰顶高程"},
        CheckCase{"r/e 0.25", [](CShuiZhaVOVData& s) { s.m_fBreastWallRadius = 0.25f; }, nullptr},
        CheckCase{"r/e 0.2502", [](CShuiZhaVOVData& s) { s.m_fBreastWallRadius = 0.2502f; }, "胸墙底圆弧半径与闸门开启高度之比"},
        CheckCase{"closed gate", [](CShuiZhaVOVData& s) { s.m_fE = 0; }, "胸墙底圆弧半径与闸门开启高度之比"},
        CheckCase{"radial gate skips r/e",
                  [](CShuiZhaVOVData& s) {
                    s.m_nGateType = 1;
                    s.m_fBreastWallRadius = 0.5f;
                  },
                  nullptr},
        CheckCase{"opening target skips r/e",
                  [](CShuiZhaVOVData& s) {
                    s.m_nTarget = 2;
                    s.m_fBreastWallRadius = 0.5f;
                  },
                  nullptr},
        CheckCase{"sill: upstream bottom above the crest",
                  [](CShuiZhaVOVData& s) {
                    s.m_nWeirType = 1;
                    s.m_fUpWeirBottom = 93.5f;
                  },
                  "上游堰底高程大于堰顶高程"},
        CheckCase{"WES: downstream bottom above the crest",
                  [](CShuiZhaVOVData& s) {
                    s.m_nWeirType = 2;
                    s.m_fDownWeirBottom = 93.5f;
                  },
                  "下游堰底高程大于堰顶高程"},
        // Divisors of the discharge and width forms, refused before they print
        // infinities.
        CheckCase{"no opening", [](CShuiZhaVOVData& s) { s.m_nOpenings = 0; }, "闸孔数应不小于1"},
        CheckCase{"negative opening count", [](CShuiZhaVOVData& s) { s.m_nOpenings = -3; }, "闸孔数应不小于1"},
        CheckCase{"zero width for a discharge",
                  [](CShuiZhaVOVData& s) {
                    s.m_nWeirType = 1;
                    s.m_fB = 0;
                  },
                  "单孔净宽应大于0"},
        CheckCase{"zero width is searched for", [](CShuiZhaVOVData& s) { s.m_nTarget = 1; s.m_fB = 0; }, nullptr},
        CheckCase{"closed gate on a sill",
                  [](CShuiZhaVOVData& s) {
                    s.m_nWeirType = 1;
                    s.m_fE = 0;
                  },
                  "闸门开启高度应大于0"},
        CheckCase{"no design discharge for a width",
                  [](CShuiZhaVOVData& s) {
                    s.m_nTarget = 1;
                    s.m_fQ = 0;
                  },
                  "设计流量应大于0"},
        CheckCase{"entered discharge coefficient 0",
                  [](CShuiZhaVOVData& s) {
                    s.m_nQCoefMode = 0;
                    s.m_fQCoef = 0;
                  },
                  "交互输入的系数应大于0"},
        CheckCase{"WES entered drowning 1",
                  [](CShuiZhaVOVData& s) {
                    s.m_nWeirType = 2;
                    s.m_nSubmergenceMode = 0;
                    s.m_fSubmergenceCoef = 1;
                  },
                  "淹没系数K淹应在0～1之间"},
        CheckCase{"WES entered pier coefficient may be negative",
                  [](CShuiZhaVOVData& s) {
                    s.m_nWeirType = 2;
                    s.m_nContractionMode = 0;
                    s.m_fPierContraction = -0.01f;
                  },
                  nullptr},
        CheckCase{"WES design head 0",
                  [](CShuiZhaVOVData& s) {
                    s.m_nWeirType = 2;
                    s.m_fDesignHead = 0;
                  },
                  "设计水头应大于0"}));

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(SluiceFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("sluice_floats");
  suite_test::BoxRecorder boxes;
  CShuiZhaVOVData item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 35) << "float fields read back";
}
