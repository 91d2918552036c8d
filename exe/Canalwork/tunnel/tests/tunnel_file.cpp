// The hydraulic-tunnel item file, its counts and the segment checks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"
#include "tunnel/HydroTunnel.h"

namespace {

int Load(CHydroTunnelData& d, const std::string& p) { return d.LoadData(const_cast<char*>(p.c_str())); }
int Save(CHydroTunnelData& d, const std::string& p) { return d.SaveData(const_cast<char*>(p.c_str())); }

int CountLines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

TEST(TunnelFile, DefaultItemReadsBackEqual) {
  suite_test::TempDir dir;
  CHydroTunnelData t;
  ASSERT_EQ(Save(t, dir.File("a.WQD")), 1);
  const std::string text = suite_test::ReadFile(dir.File("a.WQD"));
  EXPECT_EQ(text.rfind("AQUAVERN_RUANJIAN_SUIDONG_V10\n0\n0,0,0,0\n", 0), 0u);
  EXPECT_NE(text.find("\n1.000000,0.700000,1\n1.000000\n10.000000,0.240000,0.150000,1.000000\n"), std::string::npos);
  EXPECT_NE(text.find("\n0.200000,0.000001,1.400000,1.300000\n"), std::string::npos);
  // identifier, 9 lines, one opening, 8 lines, 10 segments of 4, 3 lines
  EXPECT_EQ(CountLines(text.substr(0, text.find("##"))), 1 + 9 + 1 + 8 + 10 * 4 + 3);
  CHydroTunnelData r;
  r.m_Segments.resize(3);
  ASSERT_EQ(Load(r, dir.File("a.WQD")), 1);
  EXPECT_EQ(r.m_Segments.size(), 10u);
  EXPECT_FLOAT_EQ(r.m_fTol, 1e-6f);
  EXPECT_FLOAT_EQ(r.m_Segments[5].m_fTurnAngle, 45);
  EXPECT_FLOAT_EQ(r.m_Segments[9].m_fHeight, 5);
  ASSERT_EQ(Save(r, dir.File("b.WQD")), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.WQD")), text);
}

TEST(TunnelFile, OpeningsAndEditedValues) {
  suite_test::TempDir dir;
  CHydroTunnelData t;
  t.m_nFlowRegime = 2;
  t.m_nOpeningCount = 3;
  t.m_fOpenings[0] = 0.5f;
  t.m_fOpenings[1] = 1.5f;
  t.m_fOpenings[2] = 2.5f;
  t.m_nSectionType = 0;
  t.m_fSubmergence = 0.8f;
  t.m_fDrawWidth = 800;
  t.m_Segments.insert(t.m_Segments.begin() + 3, t.m_Segments[2]);
  t.m_Segments[3].m_fLength = 12.5f;
  ASSERT_EQ(Save(t, dir.File("e.WQD")), 1);
  const std::string text = suite_test::ReadFile(dir.File("e.WQD"));
  EXPECT_NE(text.find("\n1.000000,0.700000,3\n0.500000\n1.500000\n2.500000\n10.000000,"), std::string::npos);
  CHydroTunnelData r;
  ASSERT_EQ(Load(r, dir.File("e.WQD")), 1);
  EXPECT_EQ(r.m_nFlowRegime, 2);
  EXPECT_EQ(r.m_nOpeningCount, 3);
  EXPECT_FLOAT_EQ(r.m_fOpenings[2], 2.5f);
  EXPECT_EQ(r.m_nSectionType, 0);
  EXPECT_FLOAT_EQ(r.m_fSubmergence, 0.8f);
  EXPECT_FLOAT_EQ(r.m_fDrawWidth, 800);
  ASSERT_EQ(r.m_Segments.size(), 11u);
  EXPECT_FLOAT_EQ(r.m_Segments[3].m_fLength, 12.5f);
}

TEST(TunnelFile, CountsOutsideTheirListsAreRefused) {
  suite_test::TempDir dir;
  CHydroTunnelData t;
  ASSERT_EQ(Save(t, dir.File("g.WQD")), 1);
  const std::string text = suite_test::ReadFile(dir.File("g.WQD"));
  struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {{"\n1.000000,0.700000,1\n", "\n1.000000,0.700000,101\n", "闸门开度的个数为101"},
               {"\n1.000000,0.700000,1\n", "\n1.000000,0.700000,0\n", "闸门开度的个数为0"},
               {"\n100,10\n", "\n100,101\n", "隧洞的段数为101"},
               {"\n100,10\n", "\n100,1\n", "隧洞的段数为1"},
               {"\n100,10\n", "\n100,-5\n", "隧洞的段数为-5"},
               // Names the books print: an index beyond their list reads outside it.
               {"SUIDONG_V10\n0\n", "SUIDONG_V10\n3\n", "水工隧洞中的水流流态为3，不在可选范围内。"},
               {"SUIDONG_V10\n0\n", "SUIDONG_V10\n-1\n", "水工隧洞中的水流流态为-1"},
               {"\n0,2,6", "\n0,3,6", "隧洞断面类型为3，不在可选范围内。"},
               {"\n0,2,6", "\n0,-2,6", "隧洞断面类型为-2"}};
  for (const auto& c : cases) {
    std::string bad = text;
    ASSERT_NE(bad.find(c.from), std::string::npos);
    bad.replace(bad.find(c.from), std::strlen(c.from), c.to);
    suite_test::WriteFile(dir.File("bad.WQD"), bad);
    suite_test::BoxRecorder boxes;
    CHydroTunnelData r;
    r.m_fDesignQ = 55;
    EXPECT_EQ(Load(r, dir.File("bad.WQD")), 0) << c.to;
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(c.message), std::string::npos) << boxes.texts[0];
    EXPECT_FLOAT_EQ(r.m_fDesignQ, 55);
    EXPECT_EQ(r.m_Segments.size(), 10u);
  }
  suite_test::WriteFile(dir.File("x.WQD"), "AQUAVERN_RUANJIAN_XIAONENG_V10\n0,0,1\n");
  CHydroTunnelData r;
  EXPECT_EQ(Load(r, dir.File("x.WQD")), 0);
  EXPECT_EQ(Load(r, dir.File("none.WQD")), 0);
}

// A segment record keeps its four lines of numbers, its shape and its kind
// naming one of their lists; any other record refuses the file with the
// segment named, the item kept.
TEST(TunnelFile, SegmentRecordOutOfItsLayoutIsRefused) {
  suite_test::TempDir dir;
  CHydroTunnelData t;
  ASSERT_EQ(Save(t, dir.File("g.WQD")), 1);
  const std::string text = suite_test::ReadFile(dir.File("g.WQD"));
  // The first segment's record follows the segment count.
  const size_t first = text.find("\n100,10\n") + std::strlen("\n100,10\n");
  const size_t afterFirst = [&] {
    size_t at = first;
    for (int i = 0; i < 4; ++i) at = text.find('\n', at) + 1;
    return at;
  }();
  const std::string incomplete = "文件内容错误!\n隧洞第1段的数据不完整或不是数值。";
  const std::string shape = "文件内容错误!\n隧洞第1段的断面类型不在可选范围内。";
  const std::string kind = "文件内容错误!\n隧洞第1段的隧洞段名称不在可选范围内。";
  struct {
    const char* what;
    std::string record;
    const std::string& message;
  } cases[] = {
      {"letters for the shape", "x,0\n6,6,0\n0,0,0,0\n0.1,0.2\n", incomplete},
      {"a line short of values", "1,0\n6,6\n0,0,0,0\n0.1,0.2\n", incomplete},
      {"a shape beyond the list", "3,0\n6,6,0\n0,0,0,0\n0.1,0.2\n", shape},
      {"a shape of -1", "-1,0\n6,6,0\n0,0,0,0\n0.1,0.2\n", shape},
      {"a kind of 2147483647", "1,2147483647\n6,6,0\n0,0,0,0\n0.1,0.2\n", kind},
      {"a kind of -1", "1,-1\n6,6,0\n0,0,0,0\n0.1,0.2\n", kind},
      {"a kind of 7", "1,7\n6,6,0\n0,0,0,0\n0.1,0.2\n", kind},
      {"a shape beyond the list with a line short", "3,0\n6,6\n0,0,0,0\n0.1,0.2\n", incomplete},
      {"noise", "\x01\xFF\xFE garbage\n", incomplete},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bad = text;
    bad.replace(first, afterFirst - first, c.record);
    suite_test::WriteFile(dir.File("bad.WQD"), bad);
    suite_test::BoxRecorder boxes;
    CHydroTunnelData r;
    r.m_fDesignQ = 55;
    EXPECT_EQ(Load(r, dir.File("bad.WQD")), 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], c.message);
    EXPECT_FLOAT_EQ(r.m_fDesignQ, 55);
    EXPECT_EQ(r.m_Segments.size(), 10u);
  }
  // The record as written reads.
  std::string same = text;
  same.replace(first, afterFirst - first, text.substr(first, afterFirst - first));
  suite_test::WriteFile(dir.File("same.WQD"), same);
  CHydroTunnelData r;
  EXPECT_EQ(Load(r, dir.File("same.WQD")), 1);
}

TEST(TunnelItem, ResultNamesCopiesAndTransitions) {
  CHydroTunnelData t;
  t.SetFileName("sd");
  ASSERT_EQ(t.GetResultNum(), 2);
  EXPECT_STREQ(t.GetDxfFileName(1), "sd_STX.DXF");
  t.m_nFlowRegime = 1;
  t.SetFileName("sd");
  EXPECT_EQ(t.GetResultNum(), 1);
  EXPECT_STREQ(t.GetRtfFileName(0), "sd_JT.RTF");

  CHydroTunnelData other;
  other.m_Segments.resize(4);
  other.m_fDesignQ = 7;
  t.m_strName = "mine";
  t.CopyFrom(other);
  EXPECT_EQ(t.m_Segments.size(), 4u);
  EXPECT_FLOAT_EQ(t.m_fDesignQ, 7);
  EXPECT_STREQ(t.m_strName, "mine");
  // Of the gate openings only those in use are copied: the rest stay for
  // when the count is raised again.
  CHydroTunnelData three, one;
  three.m_nOpeningCount = 3;
  for (int k = 0; k < 3; ++k) three.m_fOpenings[k] = 5;
  one.m_fOpenings[0] = 2;
  one.m_fOpenings[1] = 1.5f;
  three.CopyFrom(one);
  EXPECT_EQ(three.m_nOpeningCount, 1);
  EXPECT_FLOAT_EQ(three.m_fOpenings[0], 2);
  EXPECT_FLOAT_EQ(three.m_fOpenings[1], 5);
  EXPECT_FLOAT_EQ(three.m_fOpenings[2], 5);

  suite_test::BoxRecorder boxes;
  CHydroTunnelData d;
  EXPECT_EQ(d.CheckTransitions(), 1);
  d.m_Segments.front().m_nKind = 3;
  EXPECT_EQ(d.CheckTransitions(), -1);
  d.m_Segments.front().m_nKind = 0;
  d.m_Segments.back().m_nKind = 3;
  EXPECT_EQ(d.CheckTransitions(), -1);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_NE(boxes.texts[1].find("第10段为渐变段"), std::string::npos);
}

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(TunnelFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("tunnel_floats");
  suite_test::BoxRecorder boxes;
  CHydroTunnelData item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 138) << "float fields read back";
}
