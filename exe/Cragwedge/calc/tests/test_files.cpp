// The planar items' data files and the improved Sarma section file: round
// trips byte for byte, the older forms, and damaged or foreign files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "complex_item.h"
#include "mfc/encoding.h"
#include "drawkit3d/messages.h"
#include "plane_item.h"
#include "sarma_item.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"

namespace {

// Stored files are GBK; the tests look at them as UTF-8.
std::vector<std::string> Lines(const std::string& stored) {
  std::vector<std::string> out;
  std::istringstream in(enc::GbkToUtf8(stored));
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return enc::Utf8ToGbk(s);
}

// Index of the first line containing `part`; -1 when none.
int Find(const std::vector<std::string>& lines, const std::string& part) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(part) != std::string::npos) return int(i);
  return -1;
}

// Drops the last n fields of a comma-separated line.
std::string DropFields(const std::string& line, int n) {
  std::string s = line;
  for (int i = 0; i < n; ++i) s = s.substr(0, s.rfind(','));
  return s;
}

template <class Item>
std::string SaveText(Item& item, const std::string& path) {
  EXPECT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
  return suite_test::ReadFile(path);
}

template <class Item>
int Load(Item& item, const std::string& path) {
  return item.LoadData(const_cast<char*>(path.c_str()));
}

CRockComplexItem EditedComplex() {
  CRockComplexItem item;
  item.m_strName = "复杂平面";
  item.SetFileName("K01");
  item.m_fFsStep = 0.123f;
  item.m_Units[2].fFissureDepth = 7.25f;
  item.m_Units[1].fWaterFactor = 0.8f;
  item.m_bInnerWater = 0;
  item.m_fK = 2.3f;
  item.m_fKb = 1.7f;
  item.m_Anchors[1].bar.nType = 1;
  item.m_Anchors[1].bar.Set(4, 2, 15.2f);
  return item;
}

TEST(ComplexFile, RoundTripsByteForByteAndKeepsEveryField) {
  suite_test::TempDir dir("crag_pkz");
  const std::string a = dir.File("a.PKZ"), b = dir.File("b.PKZ");
  for (CRockComplexItem item : {CRockComplexItem(), EditedComplex()}) {
    const std::string first = SaveText(item, a);
    CRockComplexItem read;
    ASSERT_EQ(Load(read, a), 1);
    EXPECT_EQ(SaveText(read, b), first);
    EXPECT_EQ(read.m_nUnitCount, item.m_nUnitCount);
    EXPECT_FLOAT_EQ(read.m_Units[2].fFissureDepth, item.m_Units[2].fFissureDepth);
    EXPECT_EQ(read.m_Anchors[1].bar.ToString(), item.m_Anchors[1].bar.ToString());
    EXPECT_EQ(read.GetResultNum(), item.GetResultNum());
    EXPECT_EQ(read.m_nSectionCount, 10);
  }
  EXPECT_EQ(Lines(suite_test::ReadFile(a))[0], "CRAGWEDGE_PP_GJ_V10");
}

// The last unit ends the sliding surface on the ground, as the unit grid shows
// it: in the defaults, and in a file that gives it another rise, so that opening
// the item's dialog derives nothing its file does not already hold.
TEST(ComplexFile, TheLastUnitEndsOnTheGroundAsTheGridShowsIt) {
  suite_test::TempDir dir("crag_pkz_last");
  CRockComplexItem item;
  const int last = item.m_nUnitCount - 1;
  float x = 0, y = 0;
  for (int i = 0; i <= last; ++i) x += item.m_Units[i].fDx, y += item.m_Units[i].fDy;
  EXPECT_NEAR(y, item.GetSlopeYAtX(x, 0), 1e-4) << "the defaults end on the ground";
  const float onGround = item.m_Units[last].fDy;
  item.m_Units[last].fDy = onGround - 0.6f;
  const std::string a = dir.File("a.PKZ");
  SaveText(item, a);
  CRockComplexItem read;
  ASSERT_EQ(Load(read, a), 1);
  EXPECT_NEAR(read.m_Units[last].fDy, onGround, 1e-4);
}

TEST(ComplexFile, OlderLinesTakeTheirStatedDefaults) {
  suite_test::TempDir dir("crag_pkz_old");
  const std::string path = dir.File("old.PKZ");
  CRockComplexItem item = EditedComplex();
  std::vector<std::string> lines = Lines(SaveText(item, path));
  const int itemLine = Find(lines, "0.123");
  const int unitLine = Find(lines, "7.25");
  const int blockVersion = 3;
  ASSERT_GT(itemLine, 0);
  ASSERT_GT(unitLine, 0);
  lines[itemLine] = DropFields(lines[itemLine], 3);      // 8 values: before the water choice
  lines[unitLine] = DropFields(lines[unitLine], 1);      // 10 values: before the water factor
  lines[blockVersion] = DropFields(lines[blockVersion], 1) + ",1";  // block version 1
  suite_test::WriteFile(path, Join(lines));
  CRockComplexItem read;
  read.m_bInnerWater = 0;
  ASSERT_EQ(Load(read, path), 1);
  EXPECT_EQ(read.m_bInnerWater, 1);
  EXPECT_FLOAT_EQ(read.m_Units[2].fWaterFactor, 1.0f);
  EXPECT_FLOAT_EQ(read.m_Units[1].fWaterFactor, 0.8f);
  // Version 1 blocks keep their fourth line except the two safety factors.
  EXPECT_FLOAT_EQ(read.m_fK, 2.0f);
  EXPECT_FLOAT_EQ(read.m_fKb, 1.8f);
  EXPECT_FLOAT_EQ(read.m_fXi2, item.m_fXi2);
}

TEST(ComplexFile, CountsOutsideTheirRangesAreClampedAndTheLinesStayInStep) {
  suite_test::TempDir dir("crag_pkz_counts");
  const std::string path = dir.File("c.PKZ");
  const struct {
    int segments, expectSegments, units, expectUnits;
  } cases[] = {{0, 1, 0, 1}, {35, 30, 45, 30}};
  for (const auto& c : cases) {
    CRockComplexItem item;
    item.m_strName = "clamp";
    std::vector<std::string> lines = Lines(SaveText(item, path));
    // Replace the four slope segments by the count asked for.
    const int seg = Find(lines, "30.000000,24.000000");
    ASSERT_GT(seg, 0);
    lines.erase(lines.begin() + seg, lines.begin() + seg + 4);
    lines[seg - 1] = std::to_string(c.segments);
    for (int i = 0; i < c.segments; ++i) lines.insert(lines.begin() + seg, "1.000000,1.000000");
    const int itemLine = Find(lines, "0,5,1,");
    ASSERT_GT(itemLine, 0);
    lines[itemLine].replace(0, 3, "0," + std::to_string(c.units));
    lines.erase(lines.begin() + itemLine + 1, lines.begin() + itemLine + 6);
    for (int i = 0; i < c.units; ++i) lines.insert(lines.begin() + itemLine + 1, "2,1,20,20,0,20,20,1,0,0,1");
    suite_test::WriteFile(path, Join(lines));
    CRockComplexItem read;
    ASSERT_EQ(Load(read, path), 1) << c.segments;
    EXPECT_EQ(read.m_nSegCount, c.expectSegments);
    EXPECT_EQ(read.m_nUnitCount, c.expectUnits);
    EXPECT_EQ(read.m_strName, "clamp");  // the result block after the surplus lines is still found
  }
}

TEST(ComplexFile, DamagedOrForeignFilesAreRefusedAndTheItemIsKept) {
  suite_test::TempDir dir("crag_pkz_bad");
  const std::string path = dir.File("bad.PKZ");
  CRockComplexItem item = EditedComplex();
  const std::string text = SaveText(item, path);
  CRockComplexItem held;
  held.m_fFsTo = 7.5f;
  held.m_nUnitCount = 3;
  // A file cut in the middle of its unit lines.
  suite_test::WriteFile(path, text.substr(0, text.find("7.25")));
  ClearMessageLog();
  EXPECT_EQ(Load(held, path), 0);
  EXPECT_FLOAT_EQ(held.m_fFsTo, 7.5f);
  EXPECT_EQ(held.m_nUnitCount, 3);
  ASSERT_FALSE(MessageLog().empty());
  // A simple planar file in place of a complex one.
  CRockPlaneItem plane;
  SaveText(plane, path);
  EXPECT_EQ(Load(held, path), 0);
  EXPECT_FLOAT_EQ(held.m_fFsTo, 7.5f);
}

// A method no program offers can only come from a damaged file: refused naming
// the field, the item as it was; each of the three methods is read.
TEST(ComplexFile, AMethodOutsideTheThreeIsRefusedNamingTheField) {
  suite_test::TempDir dir("crag_pkz_method");
  const std::string path = dir.File("m.PKZ");
  CRockComplexItem item = EditedComplex();
  const std::vector<std::string> lines = Lines(SaveText(item, path));
  const int itemLine = Find(lines, "0.123");
  ASSERT_GT(itemLine, 0);
  ASSERT_EQ(lines[itemLine].substr(0, 2), "0,");
  const struct {
    const char* method;
    int loaded;
  } cases[] = {{"0", 1}, {"1", 1}, {"2", 1}, {"3", 0}, {"-1", 0}, {"7", 0}};
  for (const auto& c : cases) {
    std::vector<std::string> changed = lines;
    changed[itemLine] = c.method + changed[itemLine].substr(1);
    suite_test::WriteFile(path, Join(changed));
    CRockComplexItem held;
    held.m_nMethod = 1;
    held.m_fFsTo = 7.5f;
    ClearMessageLog();
    ASSERT_EQ(Load(held, path), c.loaded) << c.method;
    if (c.loaded) {
      EXPECT_EQ(held.m_nMethod, std::stoi(c.method));
      EXPECT_FLOAT_EQ(held.m_fFsTo, item.m_fFsTo);
      continue;
    }
    EXPECT_EQ(held.m_nMethod, 1) << c.method;
    EXPECT_FLOAT_EQ(held.m_fFsTo, 7.5f);
    ASSERT_FALSE(MessageLog().empty()) << c.method;
    const std::string said = MessageLog().back().text.GetString();
    EXPECT_NE(said.find("“计算方法”为 " + std::string(c.method)), std::string::npos) << said;
  }
}

TEST(PlaneFile, RoundTripsByteForByteAndTheSeventhLineGivesTheSeismicAngle) {
  suite_test::TempDir dir("crag_skz");
  const std::string a = dir.File("a.SKZ"), b = dir.File("b.SKZ");
  CRockPlaneItem item;
  item.m_strName = "简单平面";
  item.SetFileName("S01");
  item.m_nMethod = 2;
  item.m_nPressureTarget = 1;
  item.m_fWallDelta = 5.5f;
  item.m_fSeisAngle = 2.5f;
  const std::string first = SaveText(item, a);
  CRockPlaneItem read;
  ASSERT_EQ(Load(read, a), 1);
  EXPECT_EQ(SaveText(read, b), first);
  EXPECT_EQ(read.m_nMethod, 2);
  EXPECT_FLOAT_EQ(read.m_fWallDelta, 5.5f);
  EXPECT_EQ(Lines(first)[0], "CRAGWEDGE_SP_GJ_V10");
  // The angle in the item's own lines wins over the one of the common block.
  std::vector<std::string> lines = Lines(first);
  const int own = Find(lines, "0.250000,1.000000,25.600000");
  ASSERT_GT(own, 0);
  lines[own] = DropFields(lines[own], 1) + ",3.250000";
  suite_test::WriteFile(a, Join(lines));
  ASSERT_EQ(Load(read, a), 1);
  EXPECT_FLOAT_EQ(read.m_fSeisAngle, 3.25f);
}

TEST(PlaneFile, ForeignAndCutFilesAreRefused) {
  suite_test::TempDir dir("crag_skz_bad");
  const std::string path = dir.File("x.SKZ");
  CRockComplexItem complex;
  SaveText(complex, path);
  CRockPlaneItem held;
  held.m_fTheta = 33.0f;
  EXPECT_EQ(Load(held, path), 0);
  CRockPlaneItem plane;
  const std::string text = SaveText(plane, path);
  suite_test::WriteFile(path, text.substr(0, text.find("30.000000,48.599998")));
  EXPECT_EQ(Load(held, path), 0);
  EXPECT_FLOAT_EQ(held.m_fTheta, 33.0f);
}

TEST(SectionFile, RoundTripsByteForByteWithItsCommentLines) {
  suite_test::TempDir dir("crag_sec");
  const std::string a = dir.File("a.txt"), b = dir.File("b.txt");
  CRockSarmaItem item;
  item.m_nUnitCount = 5;
  item.SetFileName("M01");
  const std::string first = SaveText(item, a);
  EXPECT_EQ(Lines(first)[0], "//质点地震惯性力参数//");
  CRockSarmaItem read;
  ASSERT_EQ(Load(read, a), 1);
  EXPECT_EQ(SaveText(read, b), first);
  EXPECT_FLOAT_EQ(read.m_Units[3].cs, 0.42f);
  // One unit: no side lines at all.
  CRockSarmaItem one;
  one.m_nUnitCount = 1;
  const std::vector<std::string> lines = Lines(SaveText(one, a));
  const int sides = Find(lines, "//条块侧面参数//");
  ASSERT_GT(sides, 0);
  EXPECT_EQ(lines[size_t(sides) + 1].substr(0, 2), "##");
}

TEST(SectionFile, ShortLinesAndCountsReadAsStated) {
  suite_test::TempDir dir("crag_sec_old");
  const std::string path = dir.File("s.txt");
  CRockSarmaItem item;
  item.m_nUnitCount = 2;
  std::vector<std::string> lines = Lines(SaveText(item, path));
  const int load = Find(lines, "//条块外荷载参数//") + 1;
  const int base = Find(lines, "//条块底面参数//") + 1;
  const int side = Find(lines, "//条块侧面参数//") + 1;
  const int settings = Find(lines, "//方法,") + 1;
  lines[size_t(load)] = DropFields(lines[size_t(load)], 1);
  lines[size_t(base)] = DropFields(lines[size_t(base)], 1);
  lines[size_t(side)] = DropFields(lines[size_t(side)], 1);
  lines[size_t(settings)] = DropFields(lines[size_t(settings)], 2);
  suite_test::WriteFile(path, Join(lines));
  CRockSarmaItem read;
  ASSERT_EQ(Load(read, path), 1);
  EXPECT_FLOAT_EQ(read.m_Loads[0].V, 1.0f);
  EXPECT_FLOAT_EQ(read.m_Units[0].u, 1.0f);
  EXPECT_FLOAT_EQ(read.m_Units[0].us, 1.0f);

  for (const auto& [count, expect] : {std::pair{0, 1}, std::pair{25, 20}}) {
    CRockSarmaItem big;
    big.m_nUnitCount = 20;
    std::vector<std::string> l = Lines(SaveText(big, path));
    const int n = Find(l, "//条块个数//") + 1;
    l[size_t(n)] = std::to_string(count);
    // Each section holds as many lines as the count says, a count below one a unit's.
    auto resize = [&](const char* heading, int want, const char* line) {
      const int at = Find(l, heading) + 1;
      int have = 0;
      while (l[size_t(at + have)].substr(0, 2) != "//" && l[size_t(at + have)].substr(0, 2) != "##") ++have;
      l.erase(l.begin() + at, l.begin() + at + have);
      for (int i = 0; i < want; ++i) l.insert(l.begin() + at, line);
    };
    // Loads of 7 kN/m: a base read from a load line past the twentieth would show it.
    resize("//条块外荷载参数//", std::max(count, 1), "7.000000,7.000000,7.000000");
    resize("//条块底面参数//", std::max(count, 1), "1.000000,1.000000,1.000000,1.000000,1.000000");
    resize("//条块侧面参数//", std::max(count - 1, 0), "1.000000,1.000000,1.000000,1.000000,1.000000");
    suite_test::WriteFile(path, Join(l));
    CRockSarmaItem r;
    r.m_strName = "";
    ASSERT_EQ(Load(r, path), 1) << count;
    EXPECT_EQ(r.m_nUnitCount, expect);
    // The first unit is the file's, not the example the object starts with.
    EXPECT_FLOAT_EQ(r.m_Loads[0].W, 7.0f) << count;
    EXPECT_FLOAT_EQ(r.m_Units[0].b, 1.0f) << count;
    EXPECT_FLOAT_EQ(r.m_Units[expect - 1].c, 1.0f) << count;
    if (expect > 1) {
      EXPECT_FLOAT_EQ(r.m_Units[0].d, 1.0f) << count;
    }
  }
}

TEST(SectionFile, ACutFileLeavesTheObjectAsItWas) {
  suite_test::TempDir dir("crag_sec_bad");
  const std::string path = dir.File("cut.txt");
  CRockSarmaItem item;
  item.m_nUnitCount = 4;
  const std::string text = SaveText(item, path);
  suite_test::WriteFile(path, text.substr(0, text.find(enc::Utf8ToGbk("//条块底面参数//"))));
  CRockSarmaItem held;
  held.m_nUnitCount = 3;
  EXPECT_EQ(Load(held, path), 0);
  EXPECT_EQ(held.m_nUnitCount, 3);
}

}  // namespace

namespace {

TEST(ComplexFile, VersionZeroBlocksLackTheFactorLineAndTheAnchorStrengths) {
  suite_test::TempDir dir("crag_pkz_v0");
  const std::string path = dir.File("v0.PKZ");
  CRockComplexItem item;
  item.m_Anchors[0].fFy = 400.0f;
  std::vector<std::string> lines = Lines(SaveText(item, path));
  lines[3] = DropFields(lines[3], 1) + ",0";
  lines.erase(lines.begin() + 4);  // the line of the importance and safety factors
  const int anchors = Find(lines, "3,2");
  ASSERT_GT(anchors, 0);
  lines[size_t(anchors)] = "3,0";
  for (int a = 0; a < 3; ++a) lines.erase(lines.begin() + anchors + 2 + a);  // each anchor's fy, fb line
  suite_test::WriteFile(path, Join(lines));
  CRockComplexItem read;
  read.m_fXi2 = 0.5f;
  read.m_fK = 3.0f;
  read.m_Anchors[0].fFy = 250.0f;
  ASSERT_EQ(Load(read, path), 1);
  EXPECT_FLOAT_EQ(read.m_fXi2, 0.5f);  // not in the file: kept
  EXPECT_FLOAT_EQ(read.m_fK, 2.0f);
  EXPECT_FLOAT_EQ(read.m_fKb, 1.8f);
  EXPECT_FLOAT_EQ(read.m_Anchors[0].fFy, 250.0f);
  EXPECT_EQ(read.m_nAnchorCount, 3);
  EXPECT_EQ(read.m_nUnitCount, 5);
}

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(RockFiles, EveryRockPlaneItemFloatReadsBack) {
  suite_test::TempDir dir("plane_floats");
  suite_test::BoxRecorder boxes;
  CRockPlaneItem item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 66) << "float fields read back";
}

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(RockFiles, EveryRockSarmaItemFloatReadsBack) {
  suite_test::TempDir dir("sarma_floats");
  suite_test::BoxRecorder boxes;
  CRockSarmaItem item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 30) << "float fields read back";
}

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(RockFiles, EveryRockComplexItemFloatReadsBack) {
  suite_test::TempDir dir("complex_floats");
  suite_test::BoxRecorder boxes;
  CRockComplexItem item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 170) << "float fields read back";
}
