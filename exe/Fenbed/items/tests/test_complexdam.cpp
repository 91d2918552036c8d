// The complex dam: surface and additional nodes, region checks, the division
// of the dam body, its soil column, mirroring and the "*.ZQDB" file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "items/ComplexDamData.h"
#include "mfc/msgbox.h"
#include "settlement/SoilColumn.h"
#include "suite/test_support.h"

namespace {

std::string Fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

// Collects message boxes instead of showing them.
struct BoxRecorder {
  std::vector<std::string> texts;
  MessageBoxHandler old;
  BoxRecorder() {
    old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.emplace_back(text.GetString());
      return IDOK;
    });
  }
  ~BoxRecorder() { SetMessageBoxHandler(old); }
};

bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text.Find(text) >= 0) return true;
  return false;
}

std::unique_ptr<CComplexDamData> DefaultDam() {
  auto dam = std::make_unique<CComplexDamData>();
  dam->CacheSurfaceNodes();
  return dam;
}

TEST(ComplexDamNodes, DefaultSurfaceAndAdditionalNodes) {
  auto dam = DefaultDam();
  struct Row {
    int node;
    float x, y;
  };
  const Row rows[] = {{0, 0, 0},      {-1, 12, 8},  {-2, 18, 8},    {-3, 30, 18.7f}, {-4, 50, 18.7f},
                      {-5, 66, 0},    {1, 35, 0},   {2, 55, 0},     {3, 39, 18.7f},  {4, 45, 18.7f},
                      {9, 45, 18.7f}};  // a number beyond the list names the last node
  EXPECT_EQ(dam->SurfaceNodeCount(), 6);
  for (const Row& r : rows) {
    float x = -1, y = -1;
    EXPECT_EQ(dam->GetNodeXY(r.node, &x, &y), 1) << r.node;
    EXPECT_NEAR(x, r.x, 1e-4) << r.node;
    EXPECT_NEAR(y, r.y, 1e-4) << r.node;
  }
  float x, y;
  EXPECT_EQ(dam->GetNodeXY(-6, &x, &y), 0);  // past the cache
}

struct PolygonCase {
  const char* name;
  std::vector<int> nodes;  // replaces region 2 (the core)
  bool ok;
  const char* message;
};

class ComplexDamPolygons : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(ComplexDamPolygons, RegionCheck) {
  const PolygonCase& c = GetParam();
  auto dam = DefaultDam();
  DamRegionRec& core = dam->m_aRegions[1];
  core.m_nNodes = static_cast<int>(c.nodes.size());
  for (size_t i = 0; i < c.nodes.size(); ++i) core.m_aNodes[i] = c.nodes[i];
  ClearMessageLog();
  EXPECT_EQ(dam->CheckPolygons(), c.ok ? 1 : 0);
  if (c.message) {
    EXPECT_TRUE(LogHas(c.message)) << c.message;
  }
}

const PolygonCase kPolygonCases[] = {
    {"Default", {1, 2, 4, 3}, true, nullptr},
    {"TwoNodes", {1, 2}, false, "第2个地层边数少于3!"},
    {"ClosedListAccepted", {1, 2, 4, 3, 1}, true, nullptr},
    {"RepeatedNode", {1, 2, 1, 4}, false, "第2个地层节点号不正确 !"},
    {"AdditionalNodeMissing", {1, 2, 7, 3}, false, "第2个地层节点号不正确 !"},
    {"SurfaceNodeMissing", {1, 2, -9, 3}, false, "第2个地层节点号不正确 !"},
    // 1-4 crosses 2-3 away from any node.
    {"CrossingEdges", {1, 4, 2, 3}, false, "相交!"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ComplexDamPolygons, ::testing::ValuesIn(kPolygonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComplexDamPolygons, CrossingAtANodeIsAccepted) {
  auto dam = DefaultDam();
  // A fifth node where the diagonals of a square cross.
  dam->m_nNodeCount = 9;
  const float pts[5][2] = {{60, 0}, {64, 0}, {64, 4}, {60, 4}, {62, 2}};
  for (int i = 0; i < 5; ++i) dam->m_aNodes[4 + i] = {0, pts[i][0], pts[i][1]};
  dam->m_nRegionCount = 2;
  dam->m_aRegions[0].m_nNodes = 3;
  const int a[3] = {5, 7, 6};
  const int b[3] = {6, 8, 9};
  std::copy(a, a + 3, dam->m_aRegions[0].m_aNodes);
  dam->m_aRegions[1].m_nNodes = 3;
  std::copy(b, b + 3, dam->m_aRegions[1].m_aNodes);
  EXPECT_EQ(dam->CheckPolygons(), 1);
}

TEST(ComplexDamDivision, DefaultAt37) {
  auto dam = DefaultDam();
  ASSERT_EQ(dam->DivideLayers(37.0f), 1);
  ASSERT_EQ(dam->m_nDivAbove, 2);
  EXPECT_NEAR(dam->m_aDivAbove[0].m_fThick, 9.35f, 1e-3);
  EXPECT_EQ(dam->m_aDivAbove[0].m_nLead, 1);  // core below
  EXPECT_NEAR(dam->m_aDivAbove[1].m_fThick, 9.35f, 1e-3);
  EXPECT_EQ(dam->m_aDivAbove[1].m_nLead, 0);  // upstream shell above
  EXPECT_FLOAT_EQ(dam->m_aDivAbove[1].m_fFai, 30.0f);
  EXPECT_FLOAT_EQ(dam->m_aDivAbove[1].m_fReserved, 0.1f);

  CSoilColumn column;
  ASSERT_EQ(dam->BuildFillColumnAt(37.0f, &column), 2);
  EXPECT_NEAR(column[0].fThick, 9.35f, 1e-3);
  EXPECT_FLOAT_EQ(column[1].fThick, 1000.0f);
  EXPECT_FLOAT_EQ(column[0].fGamaF, 10.0f);
  EXPECT_FLOAT_EQ(column[1].fFai1, 25.0f);
}

TEST(ComplexDamDivision, CushionStartsTheColumn) {
  auto dam = DefaultDam();
  dam->m_bCushion = 1;
  dam->m_fCushionThick = 3.0f;
  CSoilColumn column;
  ASSERT_EQ(dam->BuildFillColumnAt(37.0f, &column), 3);
  EXPECT_FLOAT_EQ(column[0].fThick, 3.0f);
  EXPECT_FLOAT_EQ(column[0].fGama, dam->m_fCushionGamma);
  EXPECT_NEAR(column[1].fThick, 6.35f, 1e-3);
  EXPECT_FLOAT_EQ(column[1].fC, 10.0f);
}

TEST(ComplexDamDivision, OutsideTheDamGivesOneDefaultEntry) {
  auto dam = DefaultDam();
  for (float x : {-5.0f, 70.0f}) {
    dam->DivideLayers(x);
    ASSERT_EQ(dam->m_nDivAbove, 1) << x;
    const SoilPropertyRec defaults;
    EXPECT_FLOAT_EQ(dam->m_aDivAbove[0].m_fThick, defaults.m_fThick);
    EXPECT_FLOAT_EQ(dam->m_aDivAbove[0].m_fGama, defaults.m_fGama);
    CSoilColumn column;
    EXPECT_EQ(dam->BuildFillColumnAt(x, &column), 1);
    EXPECT_FLOAT_EQ(column[0].fThick, 1000.0f);
  }
}

TEST(ComplexDamDivision, UncoveredGapTakesNearestRegions) {
  // Only the core remains; above it at x = 37 lies a gap of 9.35 m that no
  // region covers: its pieces take the nearest region (the core) and merge.
  auto dam = DefaultDam();
  dam->m_aRegions[0] = dam->m_aRegions[1];
  dam->m_nRegionCount = 1;
  dam->DivideLayers(37.0f);
  ASSERT_EQ(dam->m_nDivAbove, 1);
  EXPECT_NEAR(dam->m_aDivAbove[0].m_fThick, 18.7f, 1e-3);
  EXPECT_EQ(dam->m_aDivAbove[0].m_nLead, 0);
}

TEST(ComplexDamDivision, NestedRegionWins) {
  auto dam = DefaultDam();
  dam->m_nNodeCount = 8;
  const float pts[4][2] = {{40, 2}, {44, 2}, {44, 6}, {40, 6}};
  for (int i = 0; i < 4; ++i) dam->m_aNodes[4 + i] = {0, pts[i][0], pts[i][1]};
  dam->m_nRegionCount = 4;
  DamRegionRec& inner = dam->m_aRegions[3];
  inner.m_nNodes = 4;
  const int nodes[4] = {5, 6, 7, 8};
  std::copy(nodes, nodes + 4, inner.m_aNodes);
  EXPECT_EQ(dam->RegionAt(42, 4), 3);
  EXPECT_EQ(dam->RegionAt(42, 10), 1);
  EXPECT_EQ(dam->RegionAt(42, 30), -1);
}

TEST(ComplexDamBreakpoints, LoadBreakpointsHoldRegionNodes) {
  auto dam = DefaultDam();
  std::vector<float> list;
  dam->CollectLoadBreakpoints(list);
  for (float x : {0.0f, 12.0f, 18.0f, 30.0f, 35.0f, 39.0f, 45.0f, 50.0f, 55.0f, 66.0f}) {
    bool found = false;
    for (float v : list) found = found || std::fabs(v - x) < 1e-4;
    EXPECT_TRUE(found) << x;
  }
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1], list[i]);
}

TEST(ComplexDamBreakpoints, CircleBelowTheDamAddsOnlyCrestCrossings) {
  auto dam = DefaultDam();
  std::vector<float> far, none;
  // A circle far below the dam body meets no region edge and no node; the
  // crossings of the region edges with the crest line are added whatever the circle.
  dam->CollectSliceBreakpoints(far, 33.0f, -200.0f, 10.0f);
  dam->m_nSurfNodeCount = 0;  // an empty cache skips the region part
  dam->CollectSliceBreakpoints(none, 33.0f, -200.0f, 10.0f);
  std::vector<float> expected = none;
  for (float x : {30.0f, 39.0f, 45.0f, 50.0f}) InsertSortedUnique(expected, x);
  ASSERT_EQ(far.size(), expected.size());
  for (size_t i = 0; i < far.size(); ++i) EXPECT_NEAR(far[i], expected[i], 1e-4);

  // A circle through the dam body: the core's left edge (35, 0)-(39, 18.7)
  // meets the circle about (33, 40) of radius 35 at x = 36.099 (y = 5.14).
  std::vector<float> cut;
  dam->CacheSurfaceNodes();
  dam->CollectSliceBreakpoints(cut, 33.0f, 40.0f, 35.0f);
  bool found = false;
  for (float v : cut) found = found || std::fabs(v - 36.099f) < 2e-3;
  EXPECT_TRUE(found);
}

TEST(ComplexDamMirror, DefaultItem) {
  auto dam = DefaultDam();
  CComplexDamData mirrored;
  ASSERT_EQ(MirrorDamData(dam.get(), &mirrored), 1);
  EXPECT_FLOAT_EQ(mirrored.m_aNodes[0].m_fX, 31.0f);
  // Region 1 was 0, 1, 3, -3, -2, -1: reversed, with surface node k -> S - 1 - k.
  const int expected[6] = {-4, -3, -2, 3, 1, -5};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(mirrored.m_aRegions[0].m_aNodes[k], expected[k]) << k;
  EXPECT_FLOAT_EQ(mirrored.m_aPhreatic[0].dx, dam->m_aPhreatic[5].dx);
  EXPECT_EQ(mirrored.m_nLeftSlopeCount, 1);
  EXPECT_EQ(mirrored.m_nRightSlopeCount, 3);

  mirrored.CacheSurfaceNodes();
  EXPECT_EQ(mirrored.CheckPolygons(), 1);
  CComplexDamData back;
  MirrorDamData(&mirrored, &back);
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < dam->m_aRegions[r].m_nNodes; ++k)
      EXPECT_EQ(back.m_aRegions[r].m_aNodes[k], dam->m_aRegions[r].m_aNodes[k]);
  EXPECT_FLOAT_EQ(back.m_aNodes[0].m_fX, 35.0f);
}

TEST(ComplexDamReport, NodeTables) {
  auto dam = DefaultDam();
  suite_test::TempDir dir("zqdb_report");
  const std::string path = dir.File("nodes.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_TRUE(fp);
  dam->WriteNodeReport(fp);
  std::fclose(fp);
  const std::string text = suite_test::ReadFile(path);
  EXPECT_NE(text.find("         -5       66.000       0.000\n"), std::string::npos);
  EXPECT_NE(text.find("          4       45.000      18.700\n"), std::string::npos);
  EXPECT_NE(text.find("       3    18.000    20.000    10.000    30.000    10.000    25.000    (2,-5,-4,4,)\n"),
            std::string::npos);
}

// ---- the *.ZQDB file ----------------------------------------------------------

TEST(ComplexDamFile, DefaultRoundTripsByteForByte) {
  suite_test::TempDir dir("zqdb");
  CComplexDamData dam;
  ASSERT_EQ(dam.SaveFile(dir.File("a.ZQDB").c_str()), 1);
  const std::string first = suite_test::ReadFile(dir.File("a.ZQDB"));
  EXPECT_EQ(first.rfind("DiBa_V40", 0), 0u);
  EXPECT_NE(first.find("\n4,3,1,1\n"), std::string::npos);

  CComplexDamData read;
  read.m_nNodeCount = 0;
  read.m_nRegionCount = 0;
  read.m_bSnapToBoundary = 0;
  ASSERT_EQ(read.LoadFile(dir.File("a.ZQDB").c_str()), 1);
  EXPECT_EQ(read.m_nNodeCount, 4);
  EXPECT_EQ(read.m_nRegionCount, 3);
  EXPECT_EQ(read.m_bSnapToBoundary, 1);
  EXPECT_EQ(read.m_aRegions[2].m_aNodes[1], -5);
  ASSERT_EQ(read.SaveFile(dir.File("b.ZQDB").c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.ZQDB")), first);
}

TEST(ComplexDamFile, FullRegionBlockKeepsAll300Nodes) {
  suite_test::TempDir dir("zqdb");
  CComplexDamData dam;
  for (int k = 0; k < kMaxRegionNodes; ++k) dam.m_aRegions[0].m_aNodes[k] = k - 150;
  dam.SaveFile(dir.File("a.ZQDB").c_str());
  CComplexDamData read;
  ASSERT_EQ(read.LoadFile(dir.File("a.ZQDB").c_str()), 1);
  EXPECT_EQ(read.m_aRegions[0].m_aNodes[299], 149);
  EXPECT_EQ(read.m_aRegions[0].m_aNodes[30], -120);
}

TEST(ComplexDamFile, OlderLayoutLoads) {
  // Count line of two numbers (no complex-subgrade block), four-line region
  // blocks, a dam line ending in 0 (no phreatic block).
  CComplexDamData dam;
  dam.m_bSnapToBoundary = 0;
  dam.m_bBorrowPit = 1;
  dam.m_aRegions[0].m_aNodes[40] = 77;
  dam.m_fPhreaticY0 = 3.25f;
  BoxRecorder boxes;
  ASSERT_EQ(dam.LoadFile(Fixture("zqdb_v30_old_layout.ZQDB").c_str()), 1);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(dam.m_bSnapToBoundary, 0);
  EXPECT_EQ(dam.m_bBorrowPit, 0);
  EXPECT_EQ(dam.m_nNodeCount, 4);
  EXPECT_EQ(dam.m_nRegionCount, 3);
  EXPECT_EQ(dam.m_aRegions[0].m_aNodes[40], 77);  // beyond the 30 of the old block
  EXPECT_FLOAT_EQ(dam.m_fPhreaticY0, 3.25f);
  EXPECT_FLOAT_EQ(dam.m_aNodes[1].m_fX, 56.5f);
}

TEST(ComplexDamFile, OversizeCountsAreCut) {
  CComplexDamData dam;
  ASSERT_EQ(dam.LoadFile(Fixture("zqdb_oversize_counts.ZQDB").c_str()), 1);
  EXPECT_EQ(dam.m_nNodeCount, kMaxDamNodes);
  EXPECT_EQ(dam.m_nRegionCount, kMaxDamRegions);
}

TEST(ComplexDamFile, DamagedFilesAreRefused) {
  suite_test::TempDir dir("zqdb");
  CComplexDamData good;
  good.SaveFile(dir.File("good.ZQDB").c_str());
  const std::string bytes = suite_test::ReadFile(dir.File("good.ZQDB"));
  const size_t counts = bytes.find("\n4,3,1,1\n");
  ASSERT_NE(counts, std::string::npos);
  std::string bigRegion = bytes;
  const size_t region = bigRegion.find("\n6,", counts);  // first region line
  ASSERT_NE(region, std::string::npos);
  bigRegion.replace(region + 1, 1, "301");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut", bytes.substr(0, counts + 40)},
      {"foreign", "DiFang_V40\n" + bytes.substr(bytes.find('\n') + 1)},
      {"region of 301 nodes", bigRegion},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File("bad.ZQDB");
    suite_test::WriteFile(path, c.bytes);
    CComplexDamData dam;
    dam.m_nNodeCount = 2;
    dam.m_fTopWidth = 33.0f;
    BoxRecorder boxes;
    EXPECT_EQ(dam.LoadFile(path.c_str()), 0) << c.name;
    ASSERT_EQ(boxes.texts.size(), 1u) << c.name;
    EXPECT_EQ(boxes.texts[0], "文件内容错误 !");
    EXPECT_EQ(dam.m_nNodeCount, 2) << c.name;
    EXPECT_FLOAT_EQ(dam.m_fTopWidth, 33.0f) << c.name;
  }
}

}  // namespace
