// The channel item file: what it stores, what it refuses, and the zone block.
#include <gtest/gtest.h>

#include <string>

#include "channel/OpenChannel.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"

namespace {

int Load(CJsBaseData& d, const std::string& p) { return d.LoadData(const_cast<char*>(p.c_str())); }
int Save(CJsBaseData& d, const std::string& p) { return d.SaveData(const_cast<char*>(p.c_str())); }

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(ChannelFile, DefaultItemRoundTripsByteForByte) {
  suite_test::TempDir dir;
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_strName = "渠道水力学计算 1";
  ASSERT_EQ(Save(c, dir.File("a.WQB")), 1);
  const std::string text = suite_test::ReadFile(dir.File("a.WQB"));
  EXPECT_EQ(text.rfind("AQUAVERN_RUANJIAN_CanalworkQD_V10\n0,5,0,0,0,0,2,0,1,1\n1.011000,1.800000,0.500000\n"
                       "100.000000,0.500000,5.000000,25.000000,5.000000,0.003000\n",
                       0),
            0u);
  EXPECT_NE(text.find("\n6.000000,500.000000,3.000000,0,1.050000,0.100000,10.000000,0\n5,5\n"), std::string::npos);
  // The zone block follows the base block.
  const std::string tail = "10.000000,10.000000,-10.000000,-10.000000,\n2.000000,1.000000,-1.000000,-2.000000,\n"
                           "30.000000,25.000000,30.000000,\n"
                           "0.025000,0.025000,0.014000,0.014000,0.014000,0.025000,0.025000,\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_LT(text.find("##Name"), text.size() - tail.size());

  COpenChannelData r;
  r.m_fQ = 1;
  r.m_pSection->m_arWidth = {1};
  ASSERT_EQ(Load(r, dir.File("a.WQB")), 1);
  EXPECT_FLOAT_EQ(r.m_fQ, 100);
  EXPECT_EQ(r.m_pSection->m_arWidth.size(), 3u);
  ASSERT_EQ(Save(r, dir.File("b.WQB")), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.WQB")), text);
}

TEST(ChannelFile, EditedValuesAndChoicesRoundTrip) {
  suite_test::TempDir dir;
  COpenChannelData c;
  c.m_nWaterKind = 1;
  c.m_nSectionKind = 3;
  c.m_nFlowKind = 1;
  c.m_nTarget = 5;
  c.m_nProfileKind = 1;
  c.m_nRegion = 1;
  c.m_nFlowRegion = 0;
  c.m_nChezyFormula = 3;
  c.m_nQMethod = 2;
  c.m_nCheckVelocity = 0;
  c.m_nControlSide = 1;
  c.m_nDepthMethod = 1;
  c.m_nStartKind = 2;
  c.m_nEndKind = 2;
  c.m_fSlope = -0.0125f;
  c.m_fEndN6 = 0.033f;
  c.m_fLength = -25;
  ASSERT_EQ(Save(c, dir.File("a.WQB")), 1);
  COpenChannelData r;
  ASSERT_EQ(Load(r, dir.File("a.WQB")), 1);
  EXPECT_EQ(r.m_nSectionKind, 3);
  EXPECT_EQ(r.m_nChezyFormula, 3);
  EXPECT_EQ(r.m_nDepthMethod, 1);
  EXPECT_EQ(r.m_nEndKind, 2);
  EXPECT_FLOAT_EQ(r.m_fSlope, -0.0125f);
  EXPECT_FLOAT_EQ(r.m_fEndN6, 0.033f);
  EXPECT_FLOAT_EQ(r.m_fLength, -25);
  ASSERT_EQ(Save(r, dir.File("b.WQB")), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.WQB")), suite_test::ReadFile(dir.File("a.WQB")));
}

// Six decimals are what the file keeps; the floors keep a profile computable.
TEST(ChannelFile, StoredPrecisionAndFloors) {
  suite_test::TempDir dir;
  COpenChannelData c;
  c.m_fSlope = 4e-7f;
  c.m_fSegLen = 0;
  c.m_fDepthTol = 0;
  ASSERT_EQ(Save(c, dir.File("a.WQB")), 1);
  // A slope of 4e-7 is kept, not cut to 0 by six decimals.
  EXPECT_NE(suite_test::ReadFile(dir.File("a.WQB")).find(",4e-07\n"), std::string::npos);
  COpenChannelData r;
  ASSERT_EQ(Load(r, dir.File("a.WQB")), 1);
  EXPECT_EQ(r.m_fSlope, 4e-7f);
  EXPECT_FLOAT_EQ(r.m_fSegLen, 10);
  EXPECT_FLOAT_EQ(r.m_fDepthTol, 0.1f);
}

TEST(ChannelFile, ResultNamesFollowTheItem) {
  COpenChannelData c;
  EXPECT_EQ(c.SetFileName("&WQH_0003"), 1);
  ASSERT_EQ(c.GetResultNum(), 1);
  EXPECT_EQ(std::string(c.GetResultTitle(0)), "计算结果");
  EXPECT_EQ(std::string(c.GetDxfFileName(0)), "&WQH_0003_JG.DXF");
  EXPECT_EQ(std::string(c.GetRtfFileName(0)), "&WQH_0003_JG.RTF");
}

// A slope-by-slope section of 100 pieces is far longer than any fixed line:
// it must come back whole, not spill into the next list.
TEST(ChannelFile, HundredPieceZoneBlockReadsBackEqual) {
  suite_test::TempDir dir;
  COpenChannelData c;
  CCompoundSection& s = *c.m_pSection;
  s.m_arDepthStep.clear();
  s.m_arSlope.clear();
  s.m_arWidth.clear();
  s.m_arRoughness.clear();
  for (int k = 0; k < 50; ++k) {
    s.m_arDepthStep.push_back(k < 25 ? 1234.5f + k : -1234.5f - k);
    s.m_arSlope.push_back(k < 25 ? 1.5f : -1.5f);
    s.m_arWidth.push_back(1000.0f + k);
  }
  for (int k = 0; k < 100; ++k) s.m_arRoughness.push_back(0.011f + 0.0001f * k);
  ASSERT_EQ(s.IsValid(), 1);
  ASSERT_EQ(Save(c, dir.File("a.WQB")), 1);
  COpenChannelData r;
  ASSERT_EQ(Load(r, dir.File("a.WQB")), 1);
  EXPECT_EQ(r.m_pSection->m_arDepthStep, s.m_arDepthStep);
  EXPECT_EQ(r.m_pSection->m_arSlope, s.m_arSlope);
  EXPECT_EQ(r.m_pSection->m_arWidth, s.m_arWidth);
  ASSERT_EQ(r.m_pSection->m_arRoughness.size(), 100u);
  for (int k = 0; k < 100; ++k) EXPECT_NEAR(r.m_pSection->m_arRoughness[k], s.m_arRoughness[k], 5e-7f);
  ASSERT_EQ(Save(r, dir.File("b.WQB")), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.WQB")), suite_test::ReadFile(dir.File("a.WQB")));
}

// An older file without the zone block rebuilds the lists from the compound
// fields; what is written afterwards carries the block and says so, and so does
// every item copied after it.
TEST(ChannelFile, FileWithoutZoneBlockRebuildsAndIsWrittenWithIt) {
  suite_test::TempDir dir;
  COpenChannelData c;
  c.m_fB = 12;
  ASSERT_EQ(Save(c, dir.File("a.WQB")), 1);
  std::string text = suite_test::ReadFile(dir.File("a.WQB"));
  text = Replace(text, "0,5,0,0,0,0,2,0,1,1\n", "0,5,0,0,0,0,2,0,1,0\n");
  text = text.substr(0, text.rfind("10.000000,10.000000,-10.000000"));
  suite_test::WriteFile(dir.File("old.WQB"), text);
  COpenChannelData r;
  ASSERT_EQ(Load(r, dir.File("old.WQB")), 1);
  EXPECT_EQ(r.m_pSection->m_arDepthStep, (std::vector<float>{2, 3, -3, -2}));
  EXPECT_EQ(r.m_pSection->m_arSlope, (std::vector<float>{2, 2, -2, -2}));
  EXPECT_EQ(r.m_pSection->m_arWidth, (std::vector<float>{8, 12, 8}));
  EXPECT_EQ(r.m_pSection->m_arRoughness.size(), 7u);
  ASSERT_EQ(Save(r, dir.File("b.WQB")), 1);
  EXPECT_NE(suite_test::ReadFile(dir.File("b.WQB")).find("0,5,0,0,0,0,2,0,1,1\n"), std::string::npos);

  COpenChannelData next;
  next.m_pSection->m_arWidth = {1, 2, 3, 4};
  next.m_pSection->m_arDepthStep = {1, 2, 3, 4};
  ASSERT_EQ(Save(next, dir.File("n.WQB")), 1);
  COpenChannelData program;
  ASSERT_EQ(Load(program, dir.File("old.WQB")), 1);
  program.CopyFrom(next);
  EXPECT_EQ(program.m_nSectionBlock, 1);
  EXPECT_EQ(program.m_pSection->m_arWidth, next.m_pSection->m_arWidth);
  ASSERT_EQ(Save(program, dir.File("p.WQB")), 1);
  COpenChannelData back;
  ASSERT_EQ(Load(back, dir.File("p.WQB")), 1);
  EXPECT_EQ(back.m_pSection->m_arWidth, next.m_pSection->m_arWidth);
}

// Every item owns its own zone section: a copy, an assignment or CopyFrom
// hands over the zones, never the object, so editing one item's zones leaves
// the other's as they were and each is deleted once.
TEST(ChannelFile, ItemsNeverShareTheirZoneSection) {
  COpenChannelData program;
  CCompoundSection* const own = program.m_pSection;
  ASSERT_NE(own, nullptr);
  {
    COpenChannelData copy = program;
    EXPECT_NE(static_cast<CCompoundSection*>(copy.m_pSection), own);
    copy.m_pSection->m_arWidth = {1, 2, 3};
    EXPECT_EQ(program.m_pSection->m_arWidth, (std::vector<float>{30, 25, 30}));
    program = copy;
    EXPECT_EQ(static_cast<CCompoundSection*>(program.m_pSection), own);
    EXPECT_EQ(program.m_pSection->m_arWidth, (std::vector<float>{1, 2, 3}));
  }
  // the copy is gone; the zones it handed over stay
  EXPECT_EQ(program.m_pSection->m_arWidth, (std::vector<float>{1, 2, 3}));
  {
    COpenChannelData defaults;
    program.CopyFrom(defaults);
    defaults.m_pSection->m_arWidth = {7};
  }
  EXPECT_EQ(static_cast<CCompoundSection*>(program.m_pSection), own);
  EXPECT_EQ(program.m_pSection->m_arWidth, (std::vector<float>{30, 25, 30}));
}

// Damaged files are refused in the system's words and leave the item as it was.
TEST(ChannelFile, DamagedFilesAreRefusedAndTheItemKept) {
  suite_test::TempDir dir;
  COpenChannelData c;
  ASSERT_EQ(Save(c, dir.File("a.WQB")), 1);
  const std::string text = suite_test::ReadFile(dir.File("a.WQB"));
  struct Case {
    const char* what;
    std::string body;
    const char* message;
  };
  const Case cases[] = {
      {"section kind 6", Replace(text, "0,5,0,0,0,0,2,0,1,1\n", "0,6,0,0,0,0,2,0,1,1\n"), "断面形式的选项为6"},
      {"target -1", Replace(text, "0,5,0,0,0,0,2,0,1,1\n", "0,5,0,-1,0,0,2,0,1,1\n"), "计算目标的选项为-1"},
      {"formula 4", Replace(text, "0,5,0,0,0,0,2,0,1,1\n", "0,5,0,0,0,0,2,4,1,1\n"), "谢才公式的选项为4"},
      {"end kind 7", Replace(text, "\n5,5\n", "\n5,7\n"), "终止断面形式的选项为7"},
      {"more roughness values than pieces",
       Replace(text, "0.025000,0.025000,0.014000,0.014000,0.014000,0.025000,0.025000,\n",
               "0.025000,0.025000,0.014000,0.014000,0.014000,0.025000,0.025000,0.020000,0.020000,\n"),
       "糙率的个数(9)多于断面的段数(7)"},
      {"slopes fewer than depth steps", Replace(text, "2.000000,1.000000,-1.000000,-2.000000,\n", "2.000000,1.000000,\n"),
       "边坡系数的个数(2)应与深度的个数(4)相同"},
      {"no widths", Replace(text, "30.000000,25.000000,30.000000,\n", "\n"), "宽度的个数为0"},
      {"a word in a list", Replace(text, "30.000000,25.000000,30.000000,\n", "30.000000,abc,30.000000,\n"), "宽度数据不完整"},
      {"cut zone block", text.substr(0, text.rfind("30.000000,25.000000,30.000000,")), "宽度数据不完整"},
      {"foreign identifier", Replace(text, "CanalworkQD_V10", "SUIDONG_V10"), ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    suite_test::WriteFile(dir.File("bad.WQB"), k.body);
    COpenChannelData r;
    r.m_fQ = 77;
    r.m_pSection->m_arWidth = {5, 6};
    r.m_pSection->m_arDepthStep = {1, 1, -1};
    r.m_pSection->m_arSlope = {1, 1, -1};
    suite_test::BoxRecorder boxes;
    EXPECT_EQ(Load(r, dir.File("bad.WQB")), 0);
    EXPECT_FLOAT_EQ(r.m_fQ, 77);
    EXPECT_EQ(r.m_pSection->m_arWidth, (std::vector<float>{5, 6}));
    if (*k.message) {
      ASSERT_EQ(boxes.texts.size(), 1u);
      EXPECT_NE(boxes.texts[0].find(k.message), std::string::npos) << boxes.texts[0];
    }
  }
}

// The zone section's own file reads back what it writes, base block included.
TEST(ChannelFile, ZoneSectionFileRoundTrips) {
  suite_test::TempDir dir;
  CCompoundSection s;
  s.m_arWidth = {3, 4, 5};
  s.m_strName = "分区断面";
  ASSERT_EQ(Save(s, dir.File("z.WQB")), 1);
  CCompoundSection r;
  ASSERT_EQ(Load(r, dir.File("z.WQB")), 1);
  EXPECT_EQ(r.m_arWidth, s.m_arWidth);
  EXPECT_EQ(std::string(r.m_strName), "分区断面");
  // and an item file is no zone section file
  COpenChannelData c;
  ASSERT_EQ(Save(c, dir.File("c.WQB")), 1);
  suite_test::BoxRecorder boxes;
  EXPECT_EQ(Load(r, dir.File("c.WQB")), 0);
  EXPECT_EQ(r.m_arWidth, s.m_arWidth);
}

TEST(ChannelFile, ShortFileKeepsTheLaterValues) {
  suite_test::TempDir dir;
  suite_test::WriteFile(dir.File("s.WQB"), "AQUAVERN_RUANJIAN_CanalworkQD_V10\n0,1,0,2,0,0,2,0,1,0\n");
  COpenChannelData r;
  r.m_fQ = 55;
  suite_test::BoxRecorder boxes;
  // The base block is missing: the reader refuses the file rather than take half of it.
  EXPECT_EQ(Load(r, dir.File("s.WQB")), 0);
  EXPECT_FLOAT_EQ(r.m_fQ, 55);
  EXPECT_EQ(r.m_nSectionKind, 5);
}

TEST(ChannelPictures, TaskAndFormulaPictures) {
  struct {
    int water, section, flow, target, profile, start;
    int picture;
  } tasks[] = {
      {0, 0, 0, 0, 0, 5, 3029},  // the compound section given slope by slope
      {0, 0, 0, 1, 0, 5, 3007},  {1, 1, 0, 0, 0, 5, 3009}, {0, 5, 1, 0, 1, 3, 3010},
      {0, 2, 1, 0, 0, 5, 3008},  {0, 1, 0, 5, 0, 5, 3009}, {0, 1, 0, 2, 0, 5, 3012},
      {0, 4, 0, 3, 0, 5, 3011},
  };
  for (const auto& t : tasks) {
    COpenChannelData c;
    c.m_nWaterKind = t.water;
    c.m_nSectionKind = t.section;
    c.m_nFlowKind = t.flow;
    c.m_nTarget = t.target;
    c.m_nProfileKind = t.profile;
    c.m_nStartKind = t.start;
    EXPECT_EQ(c.GetTaskPictureId(), t.picture) << t.water << t.section << t.flow << t.target << t.profile;
  }
  struct {
    int zone, formula, picture;
  } formulas[] = {{0, 3, 3015}, {1, 0, 3014}, {2, 0, 3017}, {2, 1, 3013}, {2, 2, 213}, {2, 3, 3016}};
  for (const auto& f : formulas) {
    COpenChannelData c;
    c.m_nFlowRegion = f.zone;
    c.m_nChezyFormula = f.formula;
    EXPECT_EQ(c.GetChezyFormulaPictureId(), f.picture) << f.zone << " " << f.formula;
  }
}

}  // namespace

// A slope of 0.0000125 used to be stored as 0.000012 (six decimals), and the
// reopened channel carried 2 % less water. Every float of the item now reads
// back to the float that was written.
TEST(ChannelFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("channel_floats");
  suite_test::BoxRecorder boxes;
  COpenChannelData d;
  d.m_fSlope = 0.0000125f;
  ASSERT_EQ(Save(d, dir.File("slope.WQA")), 1);
  COpenChannelData back;
  ASSERT_EQ(Load(back, dir.File("slope.WQA")), 1);
  EXPECT_EQ(back.m_fSlope, 0.0000125f);
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, d);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 40);
}
