// The back-analysis example file: round trip, the files it refuses, and what
// it keeps when it refuses one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "settlement/BackAnalysisData.h"
#include "suite/test_support.h"

namespace {

const std::string kData = SUITE_TEST_DATA;

class BackAnalysisFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMessageLog();
    m_old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      m_boxes.emplace_back(text.GetString());
      return IDOK;
    });
  }
  void TearDown() override { SetMessageBoxHandler(m_old); }

  suite_test::TempDir m_dir{"backanalysis"};
  std::vector<std::string> m_boxes;
  MessageBoxHandler m_old;
};

TEST_F(BackAnalysisFile, FileRoundTripsByteForByte) {
  const std::string src = kData + "backanalysis_rate.FAN", out = m_dir.File("copy.FAN");
  CBackAnalysisData d;
  ASSERT_EQ(d.LoadFile(src.c_str()), 1);
  EXPECT_STREQ(d.m_strExampleName, "K12+300 路堤中心沉降速率");
  EXPECT_EQ(d.m_nMethod, CBackAnalysisData::kSettlementRate);
  EXPECT_EQ(d.m_nCount, 10);
  EXPECT_FLOAT_EQ(d.m_fTPred, 400);
  EXPECT_FLOAT_EQ(d.m_fP[2], 93.1f);
  EXPECT_FLOAT_EQ(d.m_fS[9], 0.5f);
  EXPECT_STREQ(d.GetFileName(), src.c_str());
  ASSERT_EQ(d.SaveFile(out.c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(out), suite_test::ReadFile(src));
}

TEST_F(BackAnalysisFile, SavedExampleReloadsToTheSameResults) {
  for (int method = 0; method <= 4; ++method) {
    SCOPED_TRACE(method);
    CBackAnalysisData d;
    d.m_nMethod = method;
    d.ResetResults();
    d.SetDefaults();
    d.m_fTPred = 250;
    d.m_strExampleName = "试验段 A";
    d.Calculate();
    const std::string path = m_dir.File("m" + std::to_string(method) + ".FAN");
    ASSERT_EQ(d.SaveFile(path.c_str()), 1);

    CBackAnalysisData e;
    e.m_nMethod = (method + 1) % 5;
    ASSERT_EQ(e.LoadFile(path.c_str()), 1);
    EXPECT_STREQ(e.m_strExampleName, "试验段 A");
    EXPECT_EQ(e.m_nMethod, method);
    EXPECT_EQ(e.m_nCount, d.m_nCount);
    EXPECT_FLOAT_EQ(e.m_fSFinal, 0);  // results are not stored
    e.Calculate();
    EXPECT_FLOAT_EQ(e.m_fSFinal, d.m_fSFinal);
    EXPECT_FLOAT_EQ(e.m_fSPred, d.m_fSPred);
    EXPECT_FLOAT_EQ(e.m_fBeta, d.m_fBeta);
  }
}

TEST_F(BackAnalysisFile, ReadsHandEditedFiles) {
  // CRLF line ends, UTF-8 text, and note lines before the name and between records.
  CBackAnalysisData d;
  ASSERT_EQ(d.LoadFile((kData + "backanalysis_notes.FAN").c_str()), 1);
  EXPECT_STREQ(d.m_strExampleName, "沉降板 3号");
  EXPECT_EQ(d.m_nMethod, CBackAnalysisData::kHoshino);
  ASSERT_EQ(d.m_nCount, 5);
  EXPECT_FLOAT_EQ(d.m_fT0, 10);
  EXPECT_FLOAT_EQ(d.m_fS0, 2.5f);
  EXPECT_FLOAT_EQ(d.m_fT[0], 0);
  EXPECT_FLOAT_EQ(d.m_fS[4], 83.5f);
  EXPECT_TRUE(m_boxes.empty());
}

// Each refused file leaves the example exactly as it was.
TEST_F(BackAnalysisFile, RefusedFilesKeepTheData) {
  struct Case {
    const char* what;
    std::string text;     // file content ("" with a fixture name)
    const char* fixture;  // or nullptr
    const char* box;      // the message shown, nullptr for none
  } cases[] = {
      {"more observations than the arrays", "", "backanalysis_toomany.FAN", "102"},
      {"foreign identifier", "Fenbed_V40\nx\n0,1\n300,0,0,0.3,10,2,0\n0,0,1\n", nullptr, nullptr},
      {"short observation record", "ChengJiangFanSuan_V10\nx\n0,3\n300,0,0,0.3,10,2,0\n0,0,1\n20,0\n40,0,3\n",
       nullptr, "内容错误"},
      {"observations missing at the end", "ChengJiangFanSuan_V10\nx\n0,3\n300,0,0,0.3,10,2,0\n0,0,1\n", nullptr,
       "内容错误"},
      {"unknown method", "ChengJiangFanSuan_V10\nx\n7,1\n300,0,0,0.3,10,2,0\n0,0,1\n", nullptr, "内容错误"},
      {"parameter line cut", "ChengJiangFanSuan_V10\nx\n0,1\n300,0,0\n0,0,1\n", nullptr, "内容错误"},
      {"name only, no line end", "ChengJiangFanSuan_V10\nname", nullptr, "内容错误"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_boxes.clear();
    std::string path;
    if (c.fixture) {
      path = kData + c.fixture;
    } else {
      path = m_dir.File("bad.FAN");
      suite_test::WriteFile(path, c.text);
    }
    CBackAnalysisData d;
    d.m_nMethod = CBackAnalysisData::kPorePressure;
    d.ResetResults();
    d.SetDefaults();
    d.m_strExampleName = "保留";
    d.Calculate();
    const CBackAnalysisData before(d);
    EXPECT_EQ(d.LoadFile(path.c_str()), 0);
    EXPECT_STREQ(d.m_strExampleName, "保留");
    EXPECT_EQ(d.m_nMethod, before.m_nMethod);
    EXPECT_EQ(d.m_nCount, before.m_nCount);
    EXPECT_EQ(0, std::memcmp(d.m_fT, before.m_fT, sizeof d.m_fT));
    EXPECT_EQ(0, std::memcmp(d.m_fS, before.m_fS, sizeof d.m_fS));
    EXPECT_FLOAT_EQ(d.m_fCv, before.m_fCv);
    EXPECT_STREQ(d.GetFileName(), before.GetFileName());
    if (c.box) {
      ASSERT_EQ(m_boxes.size(), 1u);
      EXPECT_NE(m_boxes[0].find(c.box), std::string::npos) << m_boxes[0];
    } else {
      EXPECT_TRUE(m_boxes.empty());
    }
  }
}

TEST_F(BackAnalysisFile, MissingFileAndFailedSave) {
  CBackAnalysisData d;
  EXPECT_EQ(d.LoadFile(m_dir.File("none.FAN").c_str()), 0);
  EXPECT_EQ(d.m_nCount, 5);
  EXPECT_EQ(d.SaveFile(m_dir.File("no/such/folder/x.FAN").c_str()), 0);
  // Through the virtual operations as the window calls them.
  CJsBaseData* base = &d;
  const std::string path = m_dir.File("v.FAN");
  EXPECT_EQ(base->SaveData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(base->LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(base->SetFileName("ignored"), 1);
  EXPECT_STREQ(d.m_strBaseName, "");
}

}  // namespace
