// The cross-section editor's export read into the complex-layer slope: a file
// that is not such an export, or is damaged, is refused and the slope kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slopemodel/SlipcalFuZa.h"
#include "suite/random_files.h"
#include "suite/test_support.h"

namespace {

std::string Fixture() { return suite_test::ReadFile(SUITE_TEST_DATA "toslipcal.wd3"); }

// Reads `text` over a slope whose segment count and first node mark it.
void ExpectRefusedAndKept(const suite_test::TempDir& dir, const std::string& text, const std::string& what) {
  const std::string path = dir.File("toslipcal.wd3");
  suite_test::WriteFile(path, text);
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 4;
  d.m_JieDian[0].m_fX = -7.5f;
  EXPECT_EQ(d.ReadModelerFile(path.c_str()), 0) << what;
  EXPECT_EQ(d.m_nPoXianShu, 4) << what;
  EXPECT_FLOAT_EQ(d.m_JieDian[0].m_fX, -7.5f) << what;
}

std::string ReplaceLine(std::string text, const std::string& line, const std::string& by) {
  const size_t at = text.find("\n" + line + "\n");
  EXPECT_NE(at, std::string::npos) << line;
  if (at != std::string::npos) text.replace(at + 1, line.size(), by);
  return text;
}

}  // namespace

TEST(ModelerImport, DamagedOrForeignExportsAreRefused) {
  suite_test::TempDir dir("slipcal_modeler");
  const std::string good = Fixture();
  const std::string body = good.substr(good.find('\n') + 1);
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"identifier only", "##Slipcal_FZ_TX_V10\n"},
      {"without the identifier lines", body.substr(body.find('\n') + 1)},
      {"a data file's identifier, no comment", "Slipcal_FZ_V10\n" + body},
      {"digits only", "2\n1,1,0\n2,2,0\n"},
      {"a count that is no number", ReplaceLine(good, "2", "two")},
      {"a node line cut short", ReplaceLine(good, "12.000000,4.000000,3", "12.000000")},
      {"truncated", good.substr(0, good.size() / 2)},
  };
  for (const Case& c : cases) ExpectRefusedAndKept(dir, c.text, c.name);
  CSlipcalData_FuZa d;
  const std::string path = dir.File("good.wd3");
  suite_test::WriteFile(path, good);
  EXPECT_EQ(d.ReadModelerFile(path.c_str()), 1);
  // The editor's comment lines are passed over whatever they say.
  CSlipcalData_FuZa e;
  suite_test::WriteFile(path, "## section editor 3.1\n" + body);
  EXPECT_EQ(e.ReadModelerFile(path.c_str()), 1);
  EXPECT_EQ(e.m_nPoXianShu, d.m_nPoXianShu);
  EXPECT_FLOAT_EQ(e.m_JieDian[0].m_fX, d.m_JieDian[0].m_fX);
}

namespace {

// The fixture's lines cut into its sections, so a section can be given any
// number of whole records.
struct Sections {
  std::string head, segments, nodes, regions, water, strips;
};

Sections Cut(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at + 1));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  auto join = [&](size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to && i < lines.size(); ++i) s += lines[i];
    return s;
  };
  return {join(0, 2), join(2, 6), join(6, 10), join(10, 43), join(43, 47), join(47, 50)};
}

std::string Times(const std::string& record, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += record;
  return s;
}

}  // namespace

// The editor never exports more than the slope's tables hold (it refuses
// instead), so a larger count marks a damaged file, even with every record
// there: the slope is kept whole rather than cut down to a model nobody drew.
TEST(ModelerImport, CountsBeyondTheTablesAreRefusedAndTheSlopeKept) {
  suite_test::TempDir dir("slipcal_modeler");
  const Sections f = Cut(Fixture());
  ASSERT_EQ(f.water.substr(0, 2), "2\n");
  ASSERT_EQ(f.strips.substr(0, 2), "1,");
  const std::string segment = "1.000000,0.000000,0\n", node = "1.000000,1.000000,1\n", reach = "0.100000,0.000000\n";
  const std::string region = f.regions.substr(f.regions.find('\n') + 1);
  const std::string strip = f.strips.substr(f.strips.find('\n') + 1);
  auto file = [&](int segments, int nodes, int regions, int reaches, int strips) {
    return f.head + std::to_string(segments) + "\n" + Times(segment, segments) + std::to_string(nodes) + "\n" +
           Times(node, nodes) + std::to_string(regions) + "\n" + Times(region, regions) + std::to_string(reaches) +
           "\n-5.000000,1.000000\n" + Times(reach, reaches) + std::to_string(strips) + ",2.000000,0.000000\n" +
           Times(strip, strips);
  };
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"101 slope segments", file(101, 3, 1, 2, 1)}, {"201 nodes", file(2, 201, 1, 2, 1)},
      {"101 regions", file(2, 3, 101, 2, 1)},        {"101 water-line segments", file(2, 3, 1, 101, 1)},
      {"101 strips", file(2, 3, 1, 2, 101)},
  };
  for (const Case& c : cases) ExpectRefusedAndKept(dir, c.text, c.name);
  // The tables' own sizes read whole.
  const std::string path = dir.File("full.wd3");
  suite_test::WriteFile(path, file(100, 200, 100, 100, 100));
  CSlipcalData_FuZa d;
  ASSERT_EQ(d.ReadModelerFile(path.c_str()), 1);
  EXPECT_EQ(d.m_nPoXianShu, 100);
  EXPECT_EQ(d.m_nJieDianShu, 200);
  EXPECT_EQ(d.m_nTuCengShu, 100);
  EXPECT_EQ(d.m_nShuiXianShu, 100);
  EXPECT_EQ(d.m_nJinDaiShu, 100);
  EXPECT_FLOAT_EQ(d.m_JinDai[99].m_fGaoDu, 3.0f);
  EXPECT_FLOAT_EQ(d.m_ShuiXian[99].m_fDx, 0.1f);
}

TEST(ModelerImport, RandomAndIdentifierPlusRandomFilesAreRefused) {
  suite_test::TempDir dir("slipcal_modeler");
  const std::string head = "##Slipcal_FZ_TX_V10\n##Slipcal_FZ_TX_V10\n";
  const std::vector<std::string> inputs = suite_test::RandomInputs(5403u, 60, 800);
  const auto headed = suite_test::AfterIdentifier(head, inputs);
  const auto digits = suite_test::RandomNumberLines(5404u, 60, 30);
  const auto headedDigits = suite_test::AfterIdentifier(head, digits);
  for (const auto* set : {&inputs, &headed, &digits, &headedDigits})
    for (size_t i = 0; i < set->size(); ++i) ExpectRefusedAndKept(dir, (*set)[i], "input " + std::to_string(i));
}

// The editor says how many water-line segments it drew; with none, the rest of
// the slope's water line and its water options are the slope's own.
TEST(ModelerImport, WaterLineCountIsTakenAndNoLineChangesNothingElseOfTheWater) {
  suite_test::TempDir dir("slipcal_modeler");
  const std::string good = Fixture();
  const std::string water = "\n2\n-5.000000,1.000000\n10.000000,1.000000\n15.000000,2.000000\n";
  ASSERT_NE(good.find(water), std::string::npos);
  const std::string path = dir.File("toslipcal.wd3");
  for (const int count : {0, -3}) {
    std::string text = good;
    text.replace(text.find(water), water.size(), "\n" + std::to_string(count) + "\n");
    suite_test::WriteFile(path, text);
    CSlipcalData_FuZa d;
    d.m_nShuiXianShu = 4;
    d.m_fShuiXianX0 = -2.5f, d.m_fShuiXianY0 = 3.5f;
    d.m_ShuiXian[0].m_fDx = 7.25f;
    d.m_bKaoLvShui = 0;
    d.m_fPoWaiShuiWei = -1.5f;
    ASSERT_EQ(d.ReadModelerFile(path.c_str()), 1) << count;
    EXPECT_EQ(d.m_nShuiXianShu, count);
    EXPECT_FLOAT_EQ(d.m_fShuiXianX0, -2.5f) << count;
    EXPECT_FLOAT_EQ(d.m_fShuiXianY0, 3.5f) << count;
    EXPECT_FLOAT_EQ(d.m_ShuiXian[0].m_fDx, 7.25f) << count;
    EXPECT_EQ(d.m_bKaoLvShui, 0) << count;
    EXPECT_FLOAT_EQ(d.m_fPoWaiShuiWei, -1.5f) << count;
    // The strips after the water line still read: the count ended the section.
    EXPECT_EQ(d.m_nJinDaiShu, 1) << count;
  }
  // Two drawn segments replace the line and turn water on at the start's level.
  suite_test::WriteFile(path, good);
  CSlipcalData_FuZa d;
  d.m_bKaoLvShui = 0;
  ASSERT_EQ(d.ReadModelerFile(path.c_str()), 1);
  EXPECT_EQ(d.m_nShuiXianShu, 2);
  EXPECT_FLOAT_EQ(d.m_fShuiXianX0, -5.0f);
  EXPECT_FLOAT_EQ(d.m_ShuiXian[1].m_fDx, 15.0f);
  EXPECT_EQ(d.m_bKaoLvShui, 1);
  EXPECT_FLOAT_EQ(d.m_fPoWaiShuiWei, 1.0f);
}
