// Local loss coefficients of the conduit parts, their file records, and the
// compact text of number lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canalaides/numberlist.h"
#include "canalaides/pipeparts.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"

namespace {

TEST(PartLoss, MitreBend) {
  // With s = sin²((180 - theta)/2), the expected values follow 0.946·s + 2.05·s². Theta is the
  // angle between the legs, so 180 is straight and costs nothing. At 90, s = 0.5 and 0.473 +
  // 0.5125 = 0.9855; at 150 the pipe deflects by 30 and s = sin²(15°) = 0.0669873.
  struct {
    float theta, xi;
  } cases[] = {{180, 0}, {90, 0.9855f}, {150, 0.946f * 0.0669873f + 2.05f * 0.0669873f * 0.0669873f}};
  for (const auto& c : cases) {
    CZheGuan p;
    p.m_fTheta = c.theta;
    p.JiSuanXiLocal();
    EXPECT_NEAR(p.m_fXi, c.xi, 1e-5f) << c.theta;
  }
}

TEST(PartLoss, CurvedBendTrashRackAndGivenCoefficients) {
  CWanGuan bend;
  bend.m_fTheta = 90;
  bend.m_fD = 10;
  bend.m_fR = 20;
  bend.JiSuanXiLocal();
  // At 90 degrees with D/R = 10/20 the value agrees with 0.131 + 0.1632·0.5^3.5 = 0.14543.
  EXPECT_NEAR(bend.m_fXi, 0.14543f, 2e-5f);
  bend.JiSuanL();
  EXPECT_NEAR(bend.m_fLength, 20 * 3.1415927f / 2, 1e-4f);

  CLanWuShan rack;  // computed at construction
  EXPECT_NEAR(rack.m_fXi, 0.7047f, 1e-4f);
  rack.m_nShape = 9;  // unknown shape keeps beta
  rack.JiSuanXiLocal();
  EXPECT_FLOAT_EQ(rack.m_fBeta, 2.42f);
  rack.m_nShape = 3;
  rack.JiSuanXiLocal();
  // Shape 3 replaces beta 2.42 with 1.035 while the other factors stay, so the loss falls from
  // 0.7047 to about 0.3014.
  EXPECT_NEAR(rack.m_fXi, 1.035f * std::pow(2.0f / 3.0f, 4.0f / 3.0f) * 0.5f, 1e-5f);

  CJinShuiKou inlet;
  inlet.m_fXi = 0.3f;
  // An inlet's coefficient is given, not derived: the call must leave 0.3 alone.
  inlet.JiSuanXiLocal();
  EXPECT_FLOAT_EQ(inlet.m_fXi, 0.3f);
  inlet.JiSuanLocalHL(2.0f);
  // Head loss is xi·v²/2g with g = 9.8, here 0.3·2²/19.6 = 0.0612.
  EXPECT_NEAR(inlet.m_fLocalHL, 0.3 * 4 / 19.6, 1e-6);
  EXPECT_NE(std::string(inlet.m_store["LocalHeadLoss.Xi.JinShuiKou"]).find("0.30000"), std::string::npos);
}

TEST(PartDirections, EndDirectionsFollowThePartsGeometry) {
  CZheGuan mitre;
  mitre.m_fStartDirection = -90;
  mitre.m_fTheta = 270;
  // A mitre adds theta - 180 to the start direction: -90 + 270 - 180 = 0. A theta above 180
  // therefore turns the axis upwards.
  mitre.GetEndDirection();
  EXPECT_FLOAT_EQ(mitre.m_fEndDirection, 0);
  CWanGuan right;
  right.m_bLeftTurn = 0;
  right.m_fStartDirection = 0;
  right.m_fTheta = 30;
  right.GetEndDirection();
  EXPECT_FLOAT_EQ(right.m_fEndDirection, -30);
  CJinShuiKou shaft;
  shaft.m_nKind = 3;
  shaft.m_fInsertAngle = -90;
  // For kind 3 the insert angle itself becomes the end direction.
  shaft.GetEndDirection();
  EXPECT_FLOAT_EQ(shaft.m_fEndDirection, -90);
}

TEST(PartRecords, EveryPartReadsBackWhatItWrote) {
  suite_test::TempDir dir;
  const std::string path = dir.File("parts.txt");
  CJinShuiKou inlet;
  inlet.m_nKind = 2;
  inlet.m_fH = 1.25f;
  inlet.m_fXi = 0.35f;
  CZheGuan mitre;
  mitre.m_fA = 3.5f;
  mitre.m_fLength = 7.0f;
  CWanGuan bend;
  bend.m_bLeftTurn = 0;
  bend.m_fR = 12.5f;
  CLanWuShan rack;
  rack.m_nShape = 4;
  rack.m_fAlpha = 60;
  CZhaCao slot;
  slot.m_fXi = 0.15f;
  CJianBianDuan transition;
  transition.m_nValue = 7;
  CChuShuiKou outlet;
  outlet.m_fWaterLevel = 101.5f;
  {
    FILE* fp = std::fopen(path.c_str(), "w");
    for (CBaseStructureData* p : std::initializer_list<CBaseStructureData*>{&inlet, &mitre, &bend, &rack, &slot,
                                                                             &transition, &outlet})
      p->SaveData(fp);
    // Closing flushes the records before the same path is opened for reading.
    std::fclose(fp);
  }
  CJinShuiKou inlet2;
  CZheGuan mitre2;
  CWanGuan bend2;
  CLanWuShan rack2;
  CZhaCao slot2;
  CJianBianDuan transition2;
  CChuShuiKou outlet2;
  FILE* fp = std::fopen(path.c_str(), "r");
  // The records lie one after another in one file, so the parts must load in the order they were
  // saved. A part that read more or less than it wrote would also spoil the parts after it.
  for (CBaseStructureData* p : std::initializer_list<CBaseStructureData*>{&inlet2, &mitre2, &bend2, &rack2, &slot2,
                                                                           &transition2, &outlet2})
    p->LoadData(fp);
  std::fclose(fp);
  EXPECT_EQ(inlet2.m_nKind, 2);
  EXPECT_FLOAT_EQ(inlet2.m_fH, 1.25f);
  EXPECT_FLOAT_EQ(inlet2.m_fXi, 0.35f);
  EXPECT_FLOAT_EQ(mitre2.m_fA, 3.5f);
  EXPECT_FLOAT_EQ(mitre2.m_fLength, 7.0f);
  EXPECT_EQ(bend2.m_bLeftTurn, 0);
  EXPECT_FLOAT_EQ(bend2.m_fR, 12.5f);
  EXPECT_EQ(rack2.m_nShape, 4);
  EXPECT_FLOAT_EQ(rack2.m_fAlpha, 60);
  EXPECT_FLOAT_EQ(slot2.m_fXi, 0.15f);
  EXPECT_EQ(transition2.m_nValue, 7);
  EXPECT_FLOAT_EQ(outlet2.m_fWaterLevel, 101.5f);
}

CArray<float, float> List(std::initializer_list<float> v) {
  CArray<float, float> a;
  for (float x : v) a.Add(x);
  return a;
}

TEST(NumberList, CompactText) {
  // A run of equal values becomes count*value. A single value is followed by a comma even at the
  // end, a run that ends the text is not. 1.0001 and 1.0004 both print as 1.000 and count as one
  // run, so their difference is lost.
  struct {
    std::initializer_list<float> values;
    const char* text;
  } cases[] = {{{1, 2, 3}, "1.000,2.000,3.000,"},
               {{1, 1, 2}, "2*1.000,2.000,"},
               {{1, 2, 2}, "1.000,2*2.000"},
               {{5}, "5.000,"},
               {{1.0001f, 1.0004f}, "2*1.000"}};
  for (const auto& c : cases) {
    CString text;
    auto a = List(c.values);
    EXPECT_EQ(GatherData1(text, a), 1);
    EXPECT_STREQ(text, c.text);
  }
  CString kept("kept");
  CArray<float, float> empty;
  EXPECT_EQ(GatherData1(kept, empty), 0);
  EXPECT_STREQ(kept, "kept");

  auto a = List({1, 2, 3});
  auto b = List({4, 5});
  CString both;
  // The lists are interleaved, and the longer one's remaining values follow alone.
  GatherData2(both, a, b);
  EXPECT_STREQ(both, "1.000,4.000,2.000,5.000,3.000,");
}

TEST(NumberList, ReadingTheCompactText) {
  // A missing value reads as 0, so "3*" gives three zeros; a missing or zero count reads as 1.
  // Blanks separate numbers too, but the one after a comma adds no entry.
  struct {
    const char* text;
    std::initializer_list<float> values;
  } cases[] = {{"2*1.5,3", {1.5f, 1.5f, 3}}, {"3*", {0, 0, 0}},   {"*2", {2}},
               {"0*4", {4}},                 {"1*4", {4}},         {"1 2,, -3.5", {1, 2, 0, -3.5f}},
               {"", {}}};
  for (const auto& c : cases) {
    CArray<float, float> v;
    // Starting at -1 shows that the empty text, too, succeeds and sets the count to 0.
    int count = -1;
    ASSERT_EQ(ExplodeData(v, count, c.text), 1) << c.text;
    std::vector<float> want(c.values);
    ASSERT_EQ(count, static_cast<int>(want.size())) << c.text;
    ASSERT_EQ(v.GetSize(), count) << c.text;
    for (int i = 0; i < count; ++i) EXPECT_FLOAT_EQ(v[i], want[static_cast<size_t>(i)]) << c.text;
  }
}

TEST(NumberList, RefusedTextsSayWhy) {
  suite_test::BoxRecorder boxes;
  std::vector<std::string>& shown = boxes.texts;
  struct {
    std::string text;
    const char* message;
  } cases[] = {{"1.5.2", "一个数中包含多个'.'"},
               {"1;2", "非法字符"},
               {std::string(1000, '1'), "太长"},
               {"999999999*1", "个数太多"},
               {"5000*1,5001*2", "个数太多"}};
  for (const auto& c : cases) {
    // The recorder outlives the cases, so earlier messages must go before exactly one is expected.
    shown.clear();
    CArray<float, float> v;
    // A refused text is no list: the count the caller had stays.
    int count = 7;
    EXPECT_EQ(ExplodeData(v, count, c.text.c_str()), 0) << c.text.substr(0, 10);
    EXPECT_EQ(count, 7) << c.text.substr(0, 10);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(c.message), std::string::npos) << shown[0];
  }
  CArray<float, float> v;
  int count = 0;
  // 999 characters are the longest text accepted here. The number is far beyond float's range, so
  // only the count is checked.
  EXPECT_EQ(ExplodeData(v, count, std::string(999, '1').c_str()), 1);
  EXPECT_EQ(count, 1);
  // The limit applies to the expanded total: 10000 passes, while 5000 + 5001 above is refused. The
  // entry left in v by the previous call is not counted.
  EXPECT_EQ(ExplodeData(v, count, "5000*1,5000*2"), 1);
  EXPECT_EQ(count, 10000);
}

}  // namespace
