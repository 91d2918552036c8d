// The energy-dissipator item file and the input checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"

namespace {

int Load(CEnergyDissipatorData& d, const std::string& p) { return d.LoadData(const_cast<char*>(p.c_str())); }
int Save(CEnergyDissipatorData& d, const std::string& p) { return d.SaveData(const_cast<char*>(p.c_str())); }

std::vector<std::string> Logged(int level) {
  std::vector<std::string> out;
  for (const JsMessage& m : MessageLog())
    if (m.level == level) out.emplace_back(m.text);
  return out;
}

TEST(DissipatorFile, NewItemWritesItsDefaultsAndReadsBackEqual) {
  suite_test::TempDir dir;
  CEnergyDissipatorData d;
  d.SetFileName("xn");
  ASSERT_EQ(Save(d, dir.File("a.WQE")), 1);
  const std::string text = suite_test::ReadFile(dir.File("a.WQE"));
  EXPECT_EQ(text.rfind("AQUAVERN_RUANJIAN_XIAONENG_V10\n0,0,1\n10.820000,33.959999,30.000000,1.000000,1.000000\n", 0),
            0u);
  CEnergyDissipatorData r;
  ASSERT_EQ(Load(r, dir.File("a.WQE")), 1);
  ASSERT_EQ(Save(r, dir.File("b.WQE")), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.WQE")), text);
  EXPECT_STREQ(r.GetDxfFileName(0), "xn_JT.DXF");
  EXPECT_STREQ(r.GetRtfFileName(0), "xn_JT.RTF");
}

TEST(DissipatorFile, EditedGroupsAndValuesSurvive) {
  suite_test::TempDir dir;
  CEnergyDissipatorData d;
  d.m_nKind = 2;
  d.m_nTarget = 1;
  d.m_nGroupCount = 3;
  d.m_fUnitQ[2] = 7.5f;
  d.m_fDownLevels[1] = 31.25f;
  d.m_fPulsation[2] = 4.0f;
  d.m_nCalcFrontLength = 1;
  d.m_fSillHeight = 0.8f;
  d.m_fBackSlope = 0.3f;
  d.m_fWaterWeight[0] = 55;  // computed, not stored
  ASSERT_EQ(Save(d, dir.File("e.WQE")), 1);
  CEnergyDissipatorData r;
  ASSERT_EQ(Load(r, dir.File("e.WQE")), 1);
  EXPECT_EQ(r.m_nKind, 2);
  EXPECT_EQ(r.m_nTarget, 1);
  EXPECT_EQ(r.m_nGroupCount, 3);
  EXPECT_FLOAT_EQ(r.m_fUnitQ[2], 7.5f);
  EXPECT_FLOAT_EQ(r.m_fDownLevels[1], 31.25f);
  EXPECT_FLOAT_EQ(r.m_fPulsation[2], 4.0f);
  EXPECT_EQ(r.m_nCalcFrontLength, 1);
  EXPECT_FLOAT_EQ(r.m_fSillHeight, 0.8f);
  EXPECT_FLOAT_EQ(r.m_fBackSlope, 0.3f);
  EXPECT_FLOAT_EQ(r.m_fWaterWeight[0], 1.0f);
}

TEST(DissipatorFile, GroupCountsOutsideTheArraysAreRefused) {
  suite_test::TempDir dir;
  CEnergyDissipatorData d;
  ASSERT_EQ(Save(d, dir.File("g.WQE")), 1);
  const std::string text = suite_test::ReadFile(dir.File("g.WQE"));
  for (const char* count : {"0", "-1", "101"}) {
    std::string bad = text;
    bad.replace(bad.find("0,0,1\n"), 6, std::string("0,0,") + count + "\n");
    suite_test::WriteFile(dir.File("bad.WQE"), bad);
    suite_test::BoxRecorder boxes;
    CEnergyDissipatorData r;
    r.m_fUpBottom = 12;
    EXPECT_EQ(Load(r, dir.File("bad.WQE")), 0) << count;
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("1～100"), std::string::npos);
    EXPECT_EQ(r.m_nGroupCount, 1);
    EXPECT_FLOAT_EQ(r.m_fUpBottom, 12);
  }
  CEnergyDissipatorData full;
  full.m_nGroupCount = 100;
  ASSERT_EQ(Save(full, dir.File("full.WQE")), 1);
  CEnergyDissipatorData r;
  ASSERT_EQ(Load(r, dir.File("full.WQE")), 1);
  EXPECT_EQ(r.m_nGroupCount, 100);

  suite_test::WriteFile(dir.File("other.WQE"), "AQUAVERN_RUANJIAN_SUIDONG_V10\n0,0,1\n");
  CEnergyDissipatorData o;
  o.m_fUpBottom = 12;
  EXPECT_EQ(Load(o, dir.File("other.WQE")), 0);
  EXPECT_FLOAT_EQ(o.m_fUpBottom, 12);
}

TEST(DissipatorItem, CopyTakesTheInputsOnly) {
  CEnergyDissipatorData a, b;
  a.m_nGroupCount = 4;
  a.m_fUnitQ[3] = 2;
  a.m_fBucketAngle = 30;
  a.m_nNeedDissipator[0] = 1;
  a.m_fDesignQ = 9;
  b.m_strName = "mine";
  b.CopyFrom(a);
  EXPECT_EQ(b.m_nGroupCount, 4);
  EXPECT_FLOAT_EQ(b.m_fUnitQ[3], 2);
  EXPECT_FLOAT_EQ(b.m_fBucketAngle, 30);
  EXPECT_EQ(b.m_nNeedDissipator[0], -1);
  EXPECT_FLOAT_EQ(b.m_fDesignQ, 0);
  EXPECT_STREQ(b.m_strName, "mine");
}

struct CheckCase {
  const char* what;
  void (*edit)(CEnergyDissipatorData&);
  const char* message;  // nullptr: passes
  bool box;
};

class DissipatorCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(DissipatorCheck, FirstFailureStopsWithItsMessage) {
  const CheckCase& c = GetParam();
  tell_error(-8899, "");
  suite_test::BoxRecorder boxes;
  CEnergyDissipatorData d;
  c.edit(d);
  EXPECT_EQ(d.CheckInput(), c.message ? -1 : 1) << c.what;
  const std::vector<std::string> logged = Logged(300);
  if (!c.message) {
    EXPECT_TRUE(logged.empty() && boxes.texts.empty()) << c.what;
  } else if (c.box) {
    ASSERT_EQ(boxes.texts.size(), 1u) << c.what;
    EXPECT_EQ(boxes.texts[0], c.message);
  } else {
    ASSERT_EQ(logged.size(), 1u) << c.what;
    EXPECT_EQ(logged[0], c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DissipatorCheck,
    testing::Values(
        CheckCase{"defaults", [](CEnergyDissipatorData&) {}, nullptr, false},
        CheckCase{"downstream 0.001 above its bottom", [](CEnergyDissipatorData& d) { d.m_fDownLevels[0] = 27.001f; },
                  nullptr, false},
        CheckCase{"downstream 0.0005 above its bottom",
                  [](CEnergyDissipatorData& d) { d.m_fDownLevels[0] = 27.0005f; },
                  "第1组下游水位小于等于下游底部高程！请重新交互数据。", false},
        CheckCase{"entered front skips the upstream checks",
                  [](CEnergyDissipatorData& d) {
                    d.m_fUpLevels[0] = 27.5f;
                    d.m_fDownLevels[0] = 27.2f;
                  },
                  nullptr, false},
        CheckCase{"tailwater above the upstream level",
                  [](CEnergyDissipatorData& d) {
                    d.m_nGroupCount = 2;
                    d.m_fDownLevels[1] = 34.5f;
                  },
                  "第2组下游水位不低于上游水位！请重新交互数据。", false},
        CheckCase{"tailwater level with the upstream water", [](CEnergyDissipatorData& d) { d.m_fDownLevels[0] = 33.96f; },
                  "第1组下游水位不低于上游水位！请重新交互数据。", false},
        CheckCase{"crest below the downstream bottom",
                  [](CEnergyDissipatorData& d) {
                    d.m_nCalcFrontLength = 1;
                    d.m_fFrontWeirCrest = 26;
                  },
                  "计算消力池前端长度时，宽顶堰堰顶高程小于下游底板高程！请重新交互数据。", true},
        CheckCase{"upstream below its bottom",
                  [](CEnergyDissipatorData& d) {
                    d.m_nCalcFrontLength = 1;
                    d.m_nGroupCount = 2;
                    d.m_fUpLevels[1] = 27.5f;
                  },
                  "第2组上游水位小于上游底部高程！请重新交互数据。", false},
        CheckCase{"upstream below the crest",
                  [](CEnergyDissipatorData& d) {
                    d.m_nCalcFrontLength = 1;
                    d.m_fUpLevels[0] = 28.5f;
                  },
                  "计算消力池前端长度时，第1组上游水位小于等于堰顶高程！请重新交互数据。", false},
        CheckCase{"ski jump: lip below the tail water",
                  [](CEnergyDissipatorData& d) {
                    d.m_nKind = 3;
                    d.m_fUpBottom = 29.5f;
                  },
                  "连续式挑流鼻坎的坎顶高程小于第1组下游水位！请重新交互数据。", false},
        CheckCase{"ski jump: lip above the upstream level",
                  [](CEnergyDissipatorData& d) {
                    d.m_nKind = 3;
                    d.m_fUpBottom = 34;
                  },
                  "第1组上游水位小于挑流鼻坎坎顶高程！请重新交互数据。", false},
        CheckCase{"ski jump: lip level with the upstream level",
                  [](CEnergyDissipatorData& d) {
                    d.m_nKind = 3;
                    d.m_fUpBottom = 33.96f;
                  },
                  "第1组上游水位小于挑流鼻坎坎顶高程！请重新交互数据。", false},
        CheckCase{"ski jump: lip half a millimetre below the upstream level",
                  [](CEnergyDissipatorData& d) {
                    d.m_nKind = 3;
                    d.m_fUpBottom = 33.9595f;
                  },
                  nullptr, false},
        CheckCase{"check mode: sill above the tail water",
                  [](CEnergyDissipatorData& d) {
                    d.m_nTarget = 1;
                    d.m_fSillHeight = 3.5f;
                  },
                  "第1组下游水位小于坎顶高程！请重新交互数据。", false}));

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(DissipatorItem, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("dissipator_floats");
  suite_test::BoxRecorder boxes;
  CEnergyDissipatorData item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 32) << "float fields read back";
}
