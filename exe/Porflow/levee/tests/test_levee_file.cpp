// The levee item's data file: a new item writes its default body, what is
// written comes back, the segment counts stop at 100 both ways, and a foreign
// or cut file is refused with the item kept.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "levee/LeveeItem.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/random_files.h"
#include "suite/test_support.h"

namespace {

std::string Body(const std::string& text, int lines) {
  std::istringstream in(text);
  std::string line, out;
  std::getline(in, line);  // identifier
  for (int i = 0; i < lines && std::getline(in, line); ++i) out += line + "\n";
  return out;
}

class LeveeFile : public ::testing::Test {
 protected:
  std::string Save(CPorflowData_GongShi& d, const char* name = "a.dat") {
    const std::string path = dir.File(name);
    EXPECT_EQ(d.SaveData(path), 1);
    return suite_test::ReadFile(path);
  }
  suite_test::TempDir dir{"levee_file"};
};

TEST_F(LeveeFile, ANewItemWritesTheDefaultBody) {
  CPorflowData_GongShi d;
  const std::string text = Save(d);
  EXPECT_EQ(text.substr(0, text.find('\n')), "PORFLOW_GONGSHI_V10");
  // Each float in its line's six decimals.
  EXPECT_EQ(Body(text, 21),
            "0,0,0\n6.000000,20.000000\n18.000000,2.000000\n3.000000,2.000000\n2.000000,15.000000\n"
            "5.000000,4.000000,3.000000\n0.150000,0.300000,0.400000,0.150000\n0,4.000000,0.500000\n"
            "3.000000,2.000000\n1.000000,2.000000,3.000000,0.010000\n2.000000,3.000000,0.010000\n0\n"
            "3.000000,2.000000\n3.000000,0.010000,30.000000,50.000000\n3\n2.000000,3.000000,0.010000\n"
            "3.000000,2.000000,0.020000\n3.000000,3.000000,0.015000\n2\n1.000000,1.000000,0.010000\n"
            "2.000000,3.000000,0.015000\n");
  EXPECT_FLOAT_EQ(d.m_fTuDi_B, 106.0f);
}

TEST_F(LeveeFile, EveryStoredValueComesBack) {
  CPorflowData_GongShi d;
  d.m_nTuDiType = 1, d.m_nJiSuanMuBiao = 3, d.m_nPaiShui = 2;
  d.m_fTuDi_b = 7.5f, d.m_fTuDi_h = 12.25f, d.m_fShangYou_H = 10.5f, d.m_fXiaYou_H = 1.5f;
  d.m_fShangYou_m = 2.5f, d.m_fXiaYou_m = 2.25f, d.m_fRuDian_h = 1.5f, d.m_fRuDian_L0 = 9.0f;
  d.m_fLengTi_h = 3.5f, d.m_fLengTi_b = 2.5f, d.m_fLengTi_m = 1.5f;
  d.m_fTuDi_k = 0.25f, d.m_fTuDi_n = 0.35f, d.m_fTuDi_Sw = 0.5f, d.m_fTuDi_u = 0.2f;
  d.m_nDiJiType = 1, d.m_fDiJi_T = 6.0f, d.m_fDiJi_k = 0.75f, d.m_fShangYou_V = 1.5f, d.m_fShangYou_Hmin = 3.0f;
  d.m_fXinQiang_B0 = 1.5f, d.m_fXinQiang_B1 = 2.5f, d.m_fXinQiang_B2 = 3.5f, d.m_fXinQiang_k = 0.02f;
  d.m_fXieQiang_B1 = 2.5f, d.m_fXieQiang_B2 = 3.5f, d.m_fXieQiang_k = 0.03f, d.m_nShuangCengType = 2;
  d.m_fQiangTouShui_T = 4.5f, d.m_fQiangTouShui_k = 3.0f, d.m_fRuoTouShui_t = 2.5f, d.m_fRuoTouShui_k = 0.02f;
  d.m_fRuoTouShui_L1 = 20.0f, d.m_fRuoTouShui_L2 = 40.0f;
  d.m_nLinShuiCount = 1, d.m_LinShuiSeg[0] = {4.0f, 1.25f, 0.005f};
  d.m_nBeiShuiCount = 4;
  for (int i = 0; i < 4; ++i) d.m_BeiShuiSeg[i] = {1.0f + i, 2.0f, 0.01f * (i + 1)};
  const std::string first = Save(d);
  CPorflowData_GongShi back;
  ASSERT_EQ(back.LoadData(dir.File("a.dat")), 1);
  EXPECT_EQ(Save(back), first);
  EXPECT_FLOAT_EQ(back.m_fTuDi_B, (2.5f + 2.25f) * 12.25f + 7.5f);
}

TEST_F(LeveeFile, SegmentCountsStopAtOneHundredBothWays) {
  CPorflowData_GongShi d;
  d.m_nLinShuiCount = 120;
  for (int i = 0; i < 100; ++i) d.m_LinShuiSeg[i] = {1.0f + i, 1.0f, 0.01f};
  const std::string text = Save(d);
  EXPECT_EQ(d.m_nLinShuiCount, 100);
  EXPECT_NE(text.find("\n100\n1.000000,1.000000,0.010000\n"), std::string::npos);
  EXPECT_NE(text.find("\n100.000000,1.000000,0.010000\n2\n"), std::string::npos);

  // A file that says 150 is read as 100 segments, then the land side.
  std::string wide = text;
  wide.replace(wide.find("\n100\n"), 5, "\n150\n");
  suite_test::WriteFile(dir.File("wide.dat"), wide);
  CPorflowData_GongShi back;
  ASSERT_EQ(back.LoadData(dir.File("wide.dat")), 1);
  EXPECT_EQ(back.m_nLinShuiCount, 100);
  EXPECT_FLOAT_EQ(back.m_LinShuiSeg[99].m_fL, 100.0f);
  EXPECT_EQ(back.m_nBeiShuiCount, 2);
  EXPECT_FLOAT_EQ(back.m_BeiShuiSeg[1].m_fT, 3.0f);
}

// A count below zero reads and writes no segment lines, and is saved again as
// it was read: the next count still starts the land side.
TEST_F(LeveeFile, ANegativeCountReadsNoSegmentsAndIsKept) {
  CPorflowData_GongShi d;
  std::string text = Save(d);
  const std::string segments =
      "\n3\n2.000000,3.000000,0.010000\n3.000000,2.000000,0.020000\n3.000000,3.000000,0.015000\n";
  text.replace(text.find(segments), segments.size(), "\n-4\n");
  suite_test::WriteFile(dir.File("neg.dat"), text);
  CPorflowData_GongShi back;
  ASSERT_EQ(back.LoadData(dir.File("neg.dat")), 1);
  EXPECT_EQ(back.m_nLinShuiCount, -4);
  EXPECT_EQ(back.m_nBeiShuiCount, 2);
  EXPECT_FLOAT_EQ(back.m_BeiShuiSeg[1].m_fL, 2.0f);
  EXPECT_EQ(Save(back, "again.dat"), text);
}

TEST_F(LeveeFile, ForeignMissingOrCutFilesLeaveTheItemAsItWas) {
  CPorflowData_GongShi d;
  d.m_fTuDi_h = 33.0f;
  const std::string text = Save(d);
  CPorflowData_GongShi item;
  item.m_fTuDi_b = 9.0f;
  const std::string before = Save(item, "before.dat");

  suite_test::WriteFile(dir.File("fe.dat"), "PORFLOW_YXY_V10" + text.substr(text.find('\n')));
  EXPECT_EQ(item.LoadData(dir.File("fe.dat")), 0);
  EXPECT_EQ(item.LoadData(dir.File("none.dat")), 0);
  // Cut inside the body, before the segments.
  suite_test::WriteFile(dir.File("cut.dat"), text.substr(0, text.find("\n3\n")));
  EXPECT_EQ(item.LoadData(dir.File("cut.dat")), 0);
  EXPECT_EQ(Save(item, "before.dat"), before);
}

// Lines that do not hold the values their formats name are damage, however
// many lines follow: the file is refused, the item kept, nothing left open.
TEST_F(LeveeFile, DamagedLinesAreRefusedAndTheItemKept) {
  CPorflowData_GongShi d;
  const std::string text = Save(d);
  const size_t second = text.find('\n') + 1;
  const std::string head = text.substr(0, second);
  std::vector<std::pair<std::string, std::string>> cases = {
      {"identifier alone", head},
      {"the first line short", head + "0,0\n" + text.substr(text.find('\n', second) + 1)},
      {"a segment short",
       std::string(text).replace(text.find("\n3\n") + 3, std::strlen("2.000000,3.000000,0.010000\n"), "")},
  };
  int n = 0;
  for (const auto& noise : suite_test::AfterIdentifier(head, suite_test::RandomInputs(97, 100, 600)))
    cases.emplace_back("noise " + std::to_string(n++), noise);
  for (const auto& noise : suite_test::AfterIdentifier(head, suite_test::RandomNumberLines(97, 100, 30)))
    cases.emplace_back("numbers " + std::to_string(n++), noise);
  CPorflowData_GongShi item;
  item.m_fTuDi_b = 9.0f;
  const std::string before = Save(item, "before.dat");
  const int open = JS_OpenFileNum;
  for (const auto& [what, bytes] : cases) {
    suite_test::WriteFile(dir.File("bad.dat"), bytes);
    EXPECT_EQ(item.LoadData(dir.File("bad.dat")), 0) << what;
    EXPECT_EQ(Save(item, "before.dat"), before) << what;
    EXPECT_EQ(JS_OpenFileNum, open) << what;
  }
  ClearMessageLog();
}

TEST_F(LeveeFile, ResultEntriesAreNamedAfterTheItem) {
  CPorflowData_GongShi d;
  EXPECT_EQ(d.SetFileName("&GJQ_0001"), 1);
  ASSERT_EQ(d.GetResultNum(), 2);
  EXPECT_EQ(std::string(d.GetResultTitle(0)), "计算简图");
  EXPECT_EQ(std::string(d.GetDxfFileName(0)), "&GJQ_0001_GJQ_JT.DXF");
  EXPECT_EQ(std::string(d.GetRtfFileName(0)), "&GJQ_0001_GJQ.RTF");
  EXPECT_EQ(std::string(d.GetResultTitle(1)), "计算结果");
  EXPECT_EQ(std::string(d.GetDxfFileName(1)), "&GJQ_0001_GJQ_JG.DXF");
  EXPECT_EQ(std::string(d.GetRtfFileName(1)), "&GJQ_0001_GJQ.RTF");
}

// The values the file does not hold are those of the item handled before in
// the same run (the defaults after start-up); everything the file holds is
// read over them.
TEST_F(LeveeFile, UnstoredInputsKeepThePreviousItemsValuesOnLoad) {
  CPorflowData_GongShi saved;
  saved.m_fTuDi_h = 12.5f;
  Save(saved);
  CPorflowData_GongShi fresh;
  EXPECT_FLOAT_EQ(fresh.m_fHongShui_T, 10.0f);
  EXPECT_FLOAT_EQ(fresh.m_fDiJi_ke, 1.0f);
  CPorflowData_GongShi item;
  item.m_fHongShui_T = 50.0f;
  item.m_fDiJi_ke = 0.5f;
  item.m_fTuDi_h = 3.0f;
  ASSERT_EQ(item.LoadData(dir.File("a.dat")), 1);
  EXPECT_FLOAT_EQ(item.m_fHongShui_T, 50.0f);
  EXPECT_FLOAT_EQ(item.m_fDiJi_ke, 0.5f);
  EXPECT_FLOAT_EQ(item.m_fTuDi_h, 12.5f);
}

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(LeveeFloats, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("levee_floats");
  suite_test::BoxRecorder boxes;
  CPorflowData_GongShi item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 47) << "float fields read back";
}
